#pragma once
// The points of a Chinese-poker batch on the table: one column per dealt seat and, collapsed, the
// row of the last finished hand, or, expanded, one row per finished hand with its number first.
// The table window keeps the panel while its skin lasts and refreshes its rows after each redraw;
// the expanded form comes from a skin node of its own. GUI thread only.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/itouchedlistview.h"

#include <memory>

namespace Poker
{
class CClientGameState;
class CClientSeat;
} // namespace Poker

namespace Poker::gui
{
class CGameDataHelper;
class CTableDialogBase;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableDialog;
struct CTableWindowFactory;

class CTableChineseHandsResultsPanel : public gui::CWidgetPokerPanel,
                                       public scl::ITouchedListViewEvents,
                                       public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kListId = 18001;
    static constexpr int kExpandId = 18002;

    CTableChineseHandsResultsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   gui::CTableDialogBase& owner, const gui::CGameDataHelper& gameData);
    ~CTableChineseHandsResultsPanel() override;

    bool isExpanded() const { return m_expanded; }
    // Refreshes every cell (after each redraw of the table).
    void refreshRows();
    // The list as the player sees it: its cells, columns and texts; color receives the points
    // colour (unchanged for the cell's own colour).
    int cellCount() const;
    int columnCount() const;
    lum::base::CStringUtf8 cellText(int row, int column, scl::CColor* color) const;
    lum::base::CStringUtf8 headerText(int column) const;
    scl::ITouchedListView* list() const { return m_list.get(); }
    scl::IButton* expandButton() const { return m_expandButton.get(); }
    // Expands or collapses: the panel loads again from the node that then applies.
    void toggleExpanded();

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    int listViewColumnCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    bool listViewHasHeader(scl::ITouchedListView*) override { return true; }
    void listViewHeaderCellData(scl::ITouchedListView* view, int col,
                                scl::CTouchedListViewHeaderCellData& data) override;

private:
    const CClientGameState& state() const;
    // The number of hands started in the batch (0: none).
    int handNumber() const;
    // The k-th seat dealt into the hand, in seat order (null: none).
    const CClientSeat* dealtSeat(int k) const;

    gui::CTableDialogBase& m_owner;
    const gui::CGameDataHelper& m_gameData;
    bool m_expanded = false;
    std::unique_ptr<scl::ITouchedListView> m_list;
    std::unique_ptr<scl::IButton> m_expandButton;
    scl::CColor m_positivePointsColor;
    scl::CColor m_negativePointsColor;
};

// The Chinese-poker panels the poker table window makes for a Chinese-poker game.
void registerChinesePanels(CTableWindowFactory& factory);

} // namespace Poker::forms
