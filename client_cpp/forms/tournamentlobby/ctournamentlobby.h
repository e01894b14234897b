/*
 * Declares a window that is at once the dialog, the container of its banners and the listener of
 * its buttons, check box and grids. The grids hold no data of their own here: they ask for it
 * through the grid callbacks, which read the vectors kept as members. The refresh methods bring
 * those vectors up to date from the stores, driven by notifications and timers. A few function
 * members stand in for dialogs, questions and the random delay, so that they can be replaced.
 */
#pragma once

#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ctableplayerinfoex.h"
#include "utils/ctournamentlobbyinfotablehelper.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::scl
{
// Forward declarations are enough for the owning pointers below because the constructor and
// destructor are defined in the source file, where both types are complete.
class IBanner;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

class CRegisterForTournamentDialog;
class CTournamentInfoDialog;

// The classic tournament lobby: one top-level window per tournament with its details, tables and
// their players, players with prizes and bounties, prize lines and satellites, and the buttons to
// register, unregister, re-enter, take a seat or go to a table.
class CTournamentLobby : public gui::CWidgetPokerDialog,
                         public gui::CBannerContainer,
                         public scl::IButtonEvents,
                         public scl::ICheckBoxEvents,
                         public scl::IGridEvents
{
public:
    // These ids are the link between a control and its handling: button() and grid() search by
    // them, and the two colour maps use the grid ids as keys.
    enum ControlId
    {
        idClose = 7,
        idTables = 11701,
        idDetails = 11702,
        idPlayers = 11703,
        idGoTo = 11704,
        idRegister = 11705,
        idLobby = 11706,
        idUnregister = 11718,
        idTakeSeat = 11719,
        idTournamentInfo = 11721,
        idPlayerInfo = 11722,
        idSatellitesInReg = 11723,
        idSatellites = 11724,
        idCashier = 11725,
        idReentry = 11726,
        idPrize = 117215,
        idPrizeDistribution = 117216,
        idInfo = 117217,
        idPrizeBounty = 117218,
        idBannerAnonce = 117214,
        idBannerOne = 117218,
        idBannerTwo = 117219,
        idSatelliteButtonBase = 12000
    };
    // timerUpdate and timerClock repeat for as long as the window is open. timerTableState and
    // timerPlayerTables kill themselves when they fire, and timerReconnected is set as a single
    // shot.
    enum TimerId
    {
        timerUpdate = 5001,
        timerTableState = 5002,
        timerPlayerTables = 5003,
        timerClock = 5004,
        timerReconnected = 5005
    };
    static constexpr int kSinkCode = 5120;

    CTournamentLobby(cdm::IClientSessionState* session, cc::CNotificationPump* pump, uint32_t tournamentId,
                     gui::CPokerDialogsHolder* holder);
    ~CTournamentLobby() override;

    // Finds the tournament's window in the holder (brought forward) or builds, creates and shows
    // one; null when its window could not be made.
    static gui::IPokerDialog* open(uint32_t tournamentId, gui::CPokerDialogsHolder& holder);

    uint32_t tournamentId() const { return m_tournamentId; }
    lum::base::CStringUtf8 skinPath() const override { return "/tournlobby"; }
    lum::base::CStringUtf8 placementKey() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override { return buildCaption(); }
    void InitDialog() override;
    void ReloadSkin(bool updateScale) override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void onTimerFired(scl::CTimer* timer) override;
    void formClosed(int result) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* checkBox) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& columnId) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    // The answer is the same for all grids, which leaves the height of each row to
    // gridRowHeight().
    bool gridHasRowHeights(scl::CGrid* /*grid*/) override { return true; }
    int gridRowHeight(scl::CGrid* grid, int row, int defaultHeight) override;
    bool gridIsSortable(scl::CGrid* grid) override;
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    lum::base::CStringUtf8 gridRowColToolTip(scl::CGrid* grid, int row,
                                             const lum::base::CStringUtf8& columnId) override;

    // --- refresh
    void refreshTournament();
    // Called when a table that is listed in m_tables has changed.
    void refreshAll();
    void refreshTournamentDetails();
    void refreshTableCounters();
    void refreshTablesList();
    void refreshTablePlayers();
    // Also called when the players of another tournament change, since that one may be a satellite
    // of this one.
    void refreshSatellitesList();
    void showPlayersList();
    lum::base::CStringUtf8 buildCaption() const;
    bool isEntryOpen() const;
    bool usesBountyPrizeList() const;
    bool usesPrizeList() const;
    // Must not give null: onPlayersListUpdated() calls into the result without testing it. It is
    // asked after showPlayersList() has chosen the grid.
    scl::CGrid* visiblePlayersGrid() const;
    // One of the three grids of the tournament's players.
    bool isPlayersGrid(const scl::CGrid* grid) const;
    // Gives 0 when no player is selected, and the player tables timer then sends no request.
    uint32_t selectedPlayerId() const;

    // --- cells
    lum::base::CStringUtf8 tableCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 tablePlayerCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 playerCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 prizePlayerCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 bountyPlayerCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 prizeCellText(int row, const lum::base::CStringUtf8& column) const;
    lum::base::CStringUtf8 satelliteCellText(int row, const lum::base::CStringUtf8& column) const;

    // --- grid images and tips
    // The player label squares and the country flags the players grids draw by key.
    void loadGridImages();
    // Moves the tip picture beside the grid's cell, vertically centred on it.
    void placeTipImage(scl::CGrid& grid, int row, const lum::base::CStringUtf8& columnId, scl::IStatic& tip);
    // The rebuy, stacks and progressive-knockout tips beside their rows of the information grid.
    void placeInformationTips();

    // --- actions
    void onRegisterClicked();
    void onUnregisterClicked();
    void onTakeSeatClicked();
    void onGoToClicked();
    void onCashierClicked();
    void onSatelliteButtonClicked(uint32_t satelliteId);
    void showTournamentInfo();

    // --- for the tests
    scl::IButton* button(int controlId) const;
    // Null for an unknown id and also for a grid that the skin did not load.
    scl::CGrid* grid(int controlId) const;
    scl::IStatic* label(const char* path) const;
    const std::vector<Poker::CTableInfo>& tables() const { return m_tables; }
    const std::vector<utils::CTablePlayerInfoEx>& tablePlayers() const { return m_tablePlayers; }
    const std::vector<Poker::CPlayerInTournamentInfo>& players() const { return m_players; }
    const std::vector<Poker::CTournamentPrizeDistribution>& prizes() const { return m_prizes; }
    std::vector<Poker::CTournamentInfo> listedSatellites() const;
    uint32_t selectedTableId() const { return m_selectedTableId; }
    const std::vector<std::unique_ptr<scl::IButton>>& satelliteButtons() const { return m_satelliteControls; }
    scl::IBanner* announcementBanner() const { return m_bannerAnonce.get(); }
    // How the registration dialog runs (a test answers it instead).
    std::function<int(CRegisterForTournamentDialog&)> m_runRegistration;
    // How a question box is answered (a test answers it instead); true for Yes.
    std::function<bool(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption)>
        m_askQuestion;
    // How the information dialog runs (a test answers it instead).
    std::function<void(CTournamentInfoDialog&)> m_runInfoDialog;
    // The random seconds of the reconnection refresh (2..5).
    std::function<int()> m_reconnectDelaySeconds;

protected:
    // Banners are loaded from the same skin as the rest of the window.
    gui::CResLoader& bannerResLoader() const override { return resLoader(); }

private:
    void loadGridWithTitles(scl::CGrid& grid, int id, const char* path, unsigned flags, const char* titles);
    // With inactiveToo the colour of inactive rows is read as well; the tables and details grids
    // are loaded without it.
    void readItemColors(const char* path, int id, bool inactiveToo);
    void setVisible(scl::IWindow* window, bool visible);
    void showGroupPosition(int position, bool enabled);
    bool reEntryMark(const Poker::CTournamentInfoEx& info) const;
    bool entriesInPlay() const;
    std::vector<Poker::CPlayerInTournamentInfo> myEntries() const;
    Poker::CTournamentInfoEx storeRecord() const;
    // May be null when no table is selected, so callers test it before asking for a table's state.
    const Poker::CTableInfo* selectedTable() const;
    void askForLoginAndRetry(scl::IButton* button);
    void registerWithDialog(const Poker::CTournamentInfoEx& info);
    // Reached only for a response whose requester is this window and whose request was for the
    // ticket list.
    void onTicketListResponse(const cdm::CNotification* notification);
    void onPrizeDistribution();
    void onPlayerTablesFound(const cdm::CNotification* notification);
    void onConfigUpdated();
    void onPlayersListUpdated(uint32_t tournamentId);
    // Takes a table id and not a row number; scrolling to the row is a separate step for the
    // caller.
    void selectTableRow(uint32_t tableId);
    void sortPlayers(scl::CGrid* grid);
    void rebuildSatelliteButtons();
    // Has to run before the satellites grid is loaded again or destroyed, so both LoadSkin() and
    // destroyWindow() begin with it.
    void releaseSatelliteButtons();
    bool ask(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption);
    lum::base::CStringUtf8 money(int64_t amount, int32_t moneyType) const;
    lum::base::CStringUtf8 nameWithEntry(const lum::base::CStringUtf8& nick,
                                         const lum::base::CStringUtf8& display, uint64_t entryIdx,
                                         uint64_t entryCnt) const;

    uint32_t m_tournamentId;
    // Milliseconds, taken from the configuration at construction and read again when the
    // configuration changes.
    int m_updateInterval;
    // True between taking hold of the tournament server in InitDialog() and releasing it. Whoever
    // releases it looks here first, so that each hold is matched by one release.
    bool m_holdingServer = false;
    Poker::CTournamentInfoEx m_tournamentInfo;
    bool m_refreshing = false;
    // Worked out from the skin's rectangles in LoadSkin(), where both the prize pool label and its
    // picture must have been loaded for the test to run.
    bool m_prizePoolImgOverlaps = false;
    // In the order of the grid's rows: a position found here is passed straight to the grid as a
    // row number.
    std::vector<Poker::CTableInfo> m_tables;
    std::vector<utils::CTablePlayerInfoEx> m_tablePlayers;
    // Replaced as a whole by the store's list on each update and then sorted again, so positions
    // and references into it do not last beyond an update.
    std::vector<Poker::CPlayerInTournamentInfo> m_players;
    // Holds only the lines that award something, so it can be shorter than the store's
    // distribution.
    std::vector<Poker::CTournamentPrizeDistribution> m_prizes;
    std::vector<Poker::CTournamentInfo> m_satellites;
    std::vector<size_t> m_satelliteOrder;
    utils::CTournamentLobbyInfoTableHelper m_infoTable;
    // Keyed by the grid's control id. An id without an entry means that the skin names no colour
    // for it.
    std::unordered_map<int, scl::CColor> m_userItemColors;
    std::unordered_map<int, scl::CColor> m_inactiveItemColors;
    std::vector<std::unique_ptr<scl::IButton>> m_satelliteControls;
    std::unordered_map<int, uint32_t> m_satelliteButtonIds;
    std::vector<QPointer<QWidget>> m_satelliteCells;
    uint32_t m_selectedTableId = 0;
    uint32_t m_selectedPlayerKey = 0;
    // Tells onPlayerTablesFound() whether to open the table it finds or only to select it. It
    // belongs to the request in m_playerTablesRequestId and has to be set along with it.
    bool m_openFoundTable = false;
    // Id of the latest search for a player's tables, 0 while none has been made. Answers with
    // another id are dropped.
    uint32_t m_playerTablesRequestId = 0;
    uint32_t m_playerTablesPlayerId = 0;
    // Which of the player's entries to look for, counted from 0, as one player can sit in the
    // tournament with several.
    uint64_t m_playerTablesEntryIdx = 0;
    uint32_t m_pendingTicketEntries = 0;

    // Created in the constructor and not null from then on. Whether a grid can be used depends on
    // its isWindow(), because a skin may lack the satellites or the bounty grid.
    std::unique_ptr<scl::CGrid> m_lstTables, m_lstDetails, m_lstSatellites, m_lstPlayers, m_lstPrize,
        m_lstPrizeBounty, m_lstPrizeDistribution, m_lstInfo;
    std::unique_ptr<scl::IButton> m_btnGoTo, m_btnRegister, m_btnUnregister, m_btnTakeSeat, m_btnReentry,
        m_btnCashier, m_btnLobby, m_btnPlayerInfo, m_btnTournamentInfo, m_btnClose;
    std::unique_ptr<scl::ICheckBox> m_chkSatellitesInReg;
    std::unique_ptr<scl::IBanner> m_bannerAnonce;
    // The statics by their path below the skin node.
    std::vector<std::pair<const char*, std::unique_ptr<scl::IStatic>>> m_statics;
};

} // namespace Poker::forms
