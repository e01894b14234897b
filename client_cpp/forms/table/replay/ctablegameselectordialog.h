#pragma once
// The game selector: one top-level window per process listing the finished games of one player
// entry at one table in a sortable grid; the chosen game opens in the hand replay window, or is
// asked of the server first when the games store holds no usable state of it. GUI thread only.

#include "forms/table/replay/ctablegameselectordata.h"

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>

namespace Poker::forms
{

class CTableGameSelectorDialog : public gui::CWidgetPokerDialog,
                                 public scl::IGridEvents,
                                 public scl::IButtonEvents
{
public:
    static constexpr int kGridId = 11501;
    static constexpr int kShowId = 1;
    static constexpr int kCloseId = 0;
    static constexpr int kHandsHistoryType = 138;

    using gui::CSkinLS::getText;

    CTableGameSelectorDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             uint32_t tableId, int32_t playerEntryIdx, int32_t drawingStep);
    ~CTableGameSelectorDialog() override;

    // The one window, built and created on first use, else re-targeted to the table.
    static CTableGameSelectorDialog* showGameSelector(cdm::IClientSessionState* dataModel,
                                                      cc::CNotificationPump* pump, uint32_t tableId,
                                                      int32_t playerEntryIdx, int32_t drawingStep);
    static CTableGameSelectorDialog* instance();

    // The caller's table, entry and drawing step; the Chinese flag and the list are read again and
    // the table's hands history asked for, so that no row of another table stays.
    void setTable(uint32_t tableId, int32_t playerEntryIdx, int32_t drawingStep);
    void resortList();
    void reloadList();
    // The cell text of a listed game (row) in a column.
    lum::base::CStringUtf8 cellText(int row, const lum::base::CStringUtf8& columnId) const;

    CTableGameSelectorData& data() { return m_data; }
    // The grid in use (the Chinese one at a Chinese-poker table).
    scl::CGrid& grid() const { return m_data.m_isChinese ? *m_chineseGrid : *m_plainGrid; }
    scl::IButton* showButton() const { return m_showButton.get(); }
    scl::IButton* closeButton() const { return m_closeButton.get(); }

    lum::base::CStringUtf8 skinPath() const override { return "/tablegameselector"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    void buttonClicked(scl::IButton* button) override;

private:
    void requestHistory();
    void openGame(uint32_t gameId);

    CTableGameSelectorData m_data;
    std::unique_ptr<scl::CGrid> m_plainGrid;
    std::unique_ptr<scl::CGrid> m_chineseGrid;
    std::unique_ptr<scl::IButton> m_showButton;
    std::unique_ptr<scl::IButton> m_closeButton;
    // The player's chosen game: a reload or re-sort of the list keeps it selected, not its row.
    uint32_t m_selectedGameId = 0;
    bool m_gridUpdating = false;
};

} // namespace Poker::forms
