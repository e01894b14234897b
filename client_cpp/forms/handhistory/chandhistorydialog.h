/*
 * Declares a dialog that listens to its own buttons, grids and date pickers, so what the user does
 * in them comes back to its overrides. The grids pull row counts, cell texts and icons from it
 * through callbacks that name the asking grid, and the answers come from row vectors kept here.
 * New records enter through the set...Rows and setCashTablesHistory methods, which makes the
 * vectors the state shared by display, sorting, selection and replay. Panels built into rows are
 * tracked by raw pointer beside the vectors, and the grid cells must let go of them before they
 * are deleted.
 */
#pragma once
// The player's hand history window: the hands played at cash tables and the tournaments played,
// on three tabs, with a date range, a filter of the cash hands, sorting by any column, card
// pictures, a replay button per hand row, and the report, replay and tournament lobby of a row.
// One window at a time; GUI thread only.

#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/game/chandhistoryrec.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/idatetimepicker.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker::utils
{
class TTFilter;
}

namespace Poker::forms
{

// Forward declarations are enough here because both types appear in this header only as pointers.
class IFilterPanel;
class IHandHistoryServices;

class CHandHistoryDialog : public gui::CWidgetPokerDialog,
                           public gui::CPokerDialogsHolder,
                           public scl::IButtonEvents,
                           public scl::IGridEvents,
                           public scl::IDateTimePickerEvents
{
public:
    static constexpr int kCashGridId = 13801;
    static constexpr int kScheduledGridId = 13802;
    static constexpr int kSngGridId = 13803;
    static constexpr int kTournamentHandsGridId = 13804;
    // Tab ids share one number range with the grid and button ids, so a new control needs a number
    // not yet taken. currentTab() hands back the pushed button's id, and selectHistoryType() takes
    // an id of the same kind.
    static constexpr int kCashTabId = 13805;
    static constexpr int kScheduledTabId = 13806;
    static constexpr int kSngTabId = 13807;
    static constexpr int kViewId = 13809;
    static constexpr int kReplayId = 13810;
    static constexpr int kDateFromId = 13811;
    static constexpr int kDateToId = 13812;
    static constexpr int kRequestId = 13813;
    // Lies outside the 138xx range of the other control ids, so a test for a nonzero id would miss
    // this button.
    static constexpr int kCloseId = 0;
    static constexpr int kTournamentHandsTimerId = 78348;
    // In milliseconds, so half a second.
    static constexpr int kTournamentHandsDelayMs = 500;

    using gui::CSkinLS::getText;

    CHandHistoryDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CHandHistoryDialog() override;

    // The one dialog, built on first use and its window created whenever it has none.
    static CHandHistoryDialog* instance(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    // Takes neither session nor pump, unlike instance(), so use it where a dialog should be looked
    // up without being created.
    static CHandHistoryDialog* existing();

    lum::base::CStringUtf8 skinPath() const override { return "/handshistory"; }
    // The key is the skin path itself, so changing "/handshistory" changes the placement key along
    // with it.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void ReloadSkin(bool updateScale) override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void onTimerFired(scl::CTimer* timer) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    // --- listeners
    void buttonClicked(scl::IButton* button) override;
    // The row count and the cell texts are asked for in separate calls, so both must be answered
    // from the same vector. After a vector changes, its grid has to be refreshed, or it may go on
    // using row numbers that no longer fit.
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    // Holds for all four grids alike; the chosen column and direction then arrive in
    // gridSortChanged.
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& columnId) override;
    void gridRowColIconInfo(scl::CGrid* grid, int row, const lum::base::CStringUtf8& columnId,
                            scl::CGridIconInfo& info) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridColumnToolTip(scl::CGrid* grid,
                                             const lum::base::CStringUtf8& columnId) override;
    void dateChanged(scl::IDateTimePicker* picker) override;
    void dateTimeChanged(scl::IDateTimePicker* picker) override;

    // --- operations
    void selectHistoryType(int tabId);
    void requestHistory();
    // Takes hands for the cash tab, while setTournamentTableRows takes the same record type for
    // the hands of a tournament. The two feed separate vectors, so calling the wrong one compiles
    // but fills the wrong grid.
    void setCashTablesHistory(const std::vector<CHandHistoryRec>& records);
    void applyCashTablesFilter();
    void setTournamentRows(const std::vector<CHistoryPlayerInTournamentRec>& records);
    void setTournamentTableRows(const std::vector<CHandHistoryRec>& records);
    void viewRow(int row);
    void replayHand(const CHandHistoryRec& hand);
    void destroyCashTablesPanels();
    void destroyTournamentTablesPanels();
    void clearCashTablesRows();
    void clearTournamentTablesRows();
    // The card pictures of a hand row's "hand_cards" cell (null without pictures or cards).
    QImage handCardsImage(scl::CGrid* grid, int row);

    // --- state
    int currentTab() const { return m_historyTypeTabs.getPushedID(); }
    // The row accessors return references to the live vectors, not copies. An iterator or element
    // reference taken from them may dangle once new records are set or the rows are cleared, so
    // copy a record that must outlive such a call.
    const std::vector<CHandHistoryRec>& allCashTablesRows() const { return m_allCashTablesRows; }
    const std::vector<CHandHistoryRec>& cashTablesRows() const { return m_cashTablesRows; }
    const std::vector<CHistoryPlayerInTournamentRec>& allTournamentRows() const
    {
        return m_allTournamentRows;
    }
    const std::vector<CHistoryPlayerInTournamentRec>& scheduledRows() const { return m_scheduledRows; }
    const std::vector<CHistoryPlayerInTournamentRec>& sngRows() const { return m_sngRows; }
    const std::vector<CHandHistoryRec>& tournamentTableRows() const { return m_tournamentTableRows; }
    uint32_t selectedTournamentId() const { return m_selectedTournamentId; }
    const std::map<uint32_t, gui::IPokerPanel*>& cashTablesPanels() const { return m_cashTablesPanels; }
    const std::map<uint32_t, gui::IPokerPanel*>& tournamentTablesPanels() const
    {
        return m_tournamentTablesPanels;
    }
    gui::IPokerPanel* filterPanel() const { return m_filterPanel; }
    const scl::CImageMatrix& cardImages() const { return m_cardImages; }

    // --- controls
    scl::CGrid* cashGrid() const { return m_lstCashTables.get(); }
    scl::CGrid* scheduledGrid() const { return m_lstScheduled.get(); }
    scl::CGrid* sngGrid() const { return m_lstSng.get(); }
    scl::CGrid* tournamentHandsGrid() const { return m_lstTournTables.get(); }
    scl::IButton* tabButton(int tabId) const;
    scl::IButton* viewButton() const { return m_btnView.get(); }
    scl::IButton* replayButton() const { return m_btnReplay.get(); }
    scl::IButton* requestButton() const { return m_btnRequest.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }
    scl::IDateTimePicker* dateFrom() const { return m_dateFrom.get(); }
    scl::IDateTimePicker* dateTo() const { return m_dateTo.get(); }

private:
    IHandHistoryServices* services();
    static bool exists(const scl::IWindow* window);
    // The null test comes first, so exists() is reached only with a real pointer. A grid object
    // can be there while its window is not, and both are needed for a true result.
    bool hasGrid(const scl::CGrid* grid) const { return grid != nullptr && exists(grid); }
    static bool hasColumn(const scl::CGrid* grid, const char* columnId);
    scl::CGrid* currentTabGrid() const;
    bool isTournamentTab() const;
    // The hand list and the panels behind a hand grid (null for other grids).
    std::vector<CHandHistoryRec>* handRows(const scl::CGrid* grid);
    // Counterpart of handRows() for the tournament lists, but read-only: callers can look up a row
    // through it and cannot reorder or edit the list.
    const std::vector<CHistoryPlayerInTournamentRec>* tournamentRows(const scl::CGrid* grid) const;
    bool mayReplay(const CHandHistoryRec& hand) const;
    void refreshGrid(scl::CGrid* grid);
    void selectFirstRow(scl::CGrid* grid, bool reportSelection);
    // The rows and the panel map come in as parameters, so one routine can serve both hand grids.
    // Pass a matching pair: cash rows with m_cashTablesPanels, tournament hands with
    // m_tournamentTablesPanels.
    void createTablesListBuiltInPanel(scl::CGrid* grid, int row, const char* panelPath,
                                      std::vector<CHandHistoryRec>& rows,
                                      std::map<uint32_t, gui::IPokerPanel*>& panels);
    void destroyPanels(std::map<uint32_t, gui::IPokerPanel*>& panels);
    void loadFilterPanel();
    void filterLayoutChanged(IFilterPanel* panel);
    void destroyFilterPanel();
    // The picked range (UTC dates "YYYY-MM-DD"; empty: open).
    bool inPickedRange(const lum::base::CStringUtf8& serverTime) const;
    void loadDatePicker(const char* path, int id, const char* labelPath, const char* labelTextId,
                        scl::IDateTimePicker& picker, scl::IStatic& label);

    // Holds the current tab, as currentTab() reads the pushed button from here and no second field
    // has to be kept in step.
    scl::CButtonsGroup m_historyTypeTabs;
    std::unique_ptr<scl::IButton> m_tabCash, m_tabScheduled, m_tabSng;
    std::unique_ptr<scl::IDateTimePicker> m_dateFrom, m_dateTo;
    std::unique_ptr<scl::IStatic> m_lblFrom, m_lblTo;
    std::unique_ptr<scl::IButton> m_btnRequest, m_btnView, m_btnReplay, m_btnClose;
    // Members are destroyed in reverse order, so the row vectors declared below are gone before
    // these grids. No grid callback may therefore read rows once the destructor body has finished.
    std::unique_ptr<scl::CGrid> m_lstCashTables, m_lstScheduled, m_lstSng, m_lstTournTables;
    scl::CImageMatrix m_cardImages;
    gui::IPokerPanel* m_filterPanel = nullptr;

    // The last hands answer of the cash tab, as it came.
    std::vector<CHandHistoryRec> m_cashAnswer;
    // Kept apart from m_cashTablesRows, so that a changed filter can be applied again without
    // losing the hands it hid before.
    std::vector<CHandHistoryRec> m_allCashTablesRows;
    std::vector<CHandHistoryRec> m_cashTablesRows;
    std::vector<CHistoryPlayerInTournamentRec> m_allTournamentRows;
    std::vector<CHistoryPlayerInTournamentRec> m_scheduledRows;
    std::vector<CHistoryPlayerInTournamentRec> m_sngRows;
    std::vector<CHandHistoryRec> m_tournamentTableRows;
    // Is 0 until a tournament has been selected.
    uint32_t m_selectedTournamentId = 0;
    lum::base::CStringUtf8 m_lastDateFrom;
    lum::base::CStringUtf8 m_lastDateTo;
    // The map holds plain pointers, so erasing an entry or clearing the map deletes no panel.
    // Deletion has to be done explicitly, after the cells in m_cashPanelCells have released
    // theirs.
    std::map<uint32_t, gui::IPokerPanel*> m_cashTablesPanels;
    std::map<uint32_t, gui::IPokerPanel*> m_tournamentTablesPanels;
    // Per grid, the cells whose row panel the view must let go of before the panels are deleted.
    std::vector<std::function<void()>> m_cashPanelCells;
    // Separate from the cash list so that the panels of one hand grid can be taken down while
    // those of the other stay.
    std::vector<std::function<void()>> m_tournamentPanelCells;
};

} // namespace Poker::forms
