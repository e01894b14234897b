#pragma once
// The base of the table's information lists: a captioned list of keyed rows (each a caption on the
// left and a value on the right) over an optional text background, with a close button. Each row
// names the cell description it asks for by its key; the rows are rebuilt on every EnableControls.
// A press outside the text background closes the panel with 0, the close button with its id.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"

#include <functional>
#include <memory>
#include <vector>

namespace Poker::forms
{

class CTableDialogCommon;

class CTableRowsPanel : public gui::CWidgetPokerPanel,
                        public scl::ITouchedListViewEvents,
                        public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    // One row: its key (also its cell description), what it writes into a cell and what a click
    // on it does besides clearing the selection (nothing when unset).
    struct ItemHandler
    {
        lum::base::CStringUtf8 key;
        std::function<void(scl::CTouchedListViewCellData&)> fill;
        std::function<void()> click;
    };

    ~CTableRowsPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    // The rows are filled at once, before the first notification.
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    lum::base::CStringUtf8 listViewCellDescName(scl::ITouchedListView* view, int row, int col) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    void buttonClicked(scl::IButton* button) override;

    const std::vector<ItemHandler>& rows() const { return m_itemHandlers; }
    scl::ITouchedListView& list() const { return *m_list; }
    scl::IButton& closeButton() const { return *m_closeButton; }
    scl::IStatic& textBackground() const { return *m_textBackground; }
    // The rows' keys and texts as "key: left = right", one per row (filled now).
    std::vector<lum::base::CStringUtf8> rowTexts();

protected:
    // closeOptional: the close button only where the skin has it.
    CTableRowsPanel(CTableDialogCommon* tableDialog, const char* basePath, bool closeOptional);

    virtual void initItemHandlers() = 0;
    // A row whose caption is the skin text of the id and whose value the function gives.
    void addRow(const char* key, const lum::base::CStringUtf8& captionId,
                std::function<lum::base::CStringUtf8()> value, std::function<void()> click = nullptr);

    CTableDialogCommon* m_tableDialog;
    const char* m_basePath;
    bool m_closeOptional;
    std::unique_ptr<scl::IStatic> m_textBackground;
    std::unique_ptr<scl::ITouchedListView> m_list;
    std::unique_ptr<scl::IButton> m_closeButton;
    std::vector<ItemHandler> m_itemHandlers;
};

} // namespace Poker::forms
