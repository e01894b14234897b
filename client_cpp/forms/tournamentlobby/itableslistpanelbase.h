#pragma once

#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "lum/base/cstringutf8.h"
#include "records/table/ctableinfo.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/itouchedlistview.h"
#include "utils/ttcontainer.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The logic of a panel listing poker tables under an items list header: one cell per row
// with the name, stakes, game, players, feature icons or a seat-count thumbnail and the
// buy-in; a tap opens the table. A derived list chooses the tables and searches them.
class ITablesListPanelBase : public IItemsListHeaderPanelDataProcessor, public scl::ITouchedListViewEvents
{
public:
    static constexpr int kListId = 22801;

    // --- IItemsListHeaderPanelDataProcessor ---
    lum::base::CStringUtf8 columnTitle(const lum::base::CStringUtf8& column) override;
    void sortableColumns(std::vector<lum::base::CStringUtf8>& columns) override;
    void sortItems(const lum::base::CStringUtf8& column, bool ascending) override;
    // searchItems: the derived list's.

    ~ITablesListPanelBase() override;

    // Entries of the filtered order of m_tables.
    virtual int rowCount();
    // Builds the one cell of a row of m_list; other lists are ignored.
    virtual void fillRow(scl::ITouchedListView* list, int row, int column, bool selected,
                         scl::CTouchedListViewCellData& cell);
    // Clears the selection and opens the row's table on a later turn.
    virtual void rowClicked(scl::ITouchedListView* list, int row, int column, const scl::CPoint& point);
    virtual void openTableAtRow(int row);
    virtual bool hasMoneyColumn() { return false; }
    virtual bool hasInfoLabel() { return true; }
    virtual bool hasPotColumn();
    virtual bool showsPlayersOnly() { return false; }
    virtual lum::base::CStringUtf8 infoBarPath() { return "info-bar-tables"; }
    virtual lum::base::CStringUtf8 infoText();
    // The game type letter of the listed tables; 0 for any type.
    virtual int listGameType() { return 0; }
    virtual void updateInfoLabel();
    // Refreshes the rows of m_list while its window exists.
    void refreshRows();
    // Empties m_tables and fills it again from the stores; the base never calls it.
    virtual void reloadTables() = 0;

    // --- ITouchedListViewEvents ---
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    // The buy-in caption drawn into the cell's right image.
    void drawBuyIn(scl::CTouchedListViewCellData& cell, const Poker::CTableInfo& table, bool selected,
                   bool styleSetColours);

    Poker::utils::TTContainer<Poker::CTableInfo>& tables() { return m_tables; }
    scl::ITouchedListView* list() const { return m_list.get(); }
    scl::IStatic* infoBar() const { return m_infoBar.get(); }
    scl::IStatic* infoLabel() const { return m_infoLabel.get(); }
    gui::IPokerPanel* headerPanelWindow() const { return m_headerPanel; }
    IItemsListHeaderPanel* header() const;
    const scl::CImageMatrix& tableThumbs() const { return m_tableThumbs; }
    const scl::CImageMatrix& buyInImages() const { return m_buyInImages; }
    const std::unordered_map<std::string, std::shared_ptr<scl::CImage>>& icons() const { return m_icons; }
    int spaceBetweenIcons() const { return m_spaceBetweenIcons; }
    scl::CColor activatedItemColor() const { return m_activatedItemColor; }

protected:
    ITablesListPanelBase(int subsystem, cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    // The panel as a dialog (the template's own object).
    virtual gui::IPokerDialog& listDialog() = 0;
    // LoadSkin after the base's: header, images, icons, list, info bar and label.
    void loadListSkin();
    // The two table notifications; false when the panel went away while handling them.
    bool handleTableNotification(const cdm::CNotification* notification);
    void destroyListControls();

    Poker::utils::TTContainer<Poker::CTableInfo> m_tables;
    std::unique_ptr<scl::IStatic> m_infoBar;
    std::unique_ptr<scl::IStatic> m_infoLabel;
    std::unique_ptr<scl::ITouchedListView> m_list;
    scl::CImageMatrix m_tableThumbs;
    scl::CColor m_activatedItemColor{0xFFFFFFFFu};
    scl::CImageMatrix m_buyInImages;
    std::unordered_map<std::string, std::shared_ptr<scl::CImage>> m_icons;
    int m_spaceBetweenIcons = 5;
    gui::IPokerPanel* m_headerPanel = nullptr;
    cdm::IClientSessionState* m_dataModel;
    cc::CNotificationPump* m_pump;

private:
    void loadIcons();
    void fitListToInfoBar();
    // Strip of the record's feature icons; empty when none applies.
    scl::CImage iconStrip(const Poker::CTableInfo& table) const;
};

} // namespace Poker::forms
