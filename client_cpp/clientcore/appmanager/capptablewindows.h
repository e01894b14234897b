#pragma once

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/ctablesarrangement.h"
#include "clientcore/appmanager/iapptabledialogs.h"

#include "lum/base/cstringutf8.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Poker::cc
{

// The manager's windows in which the player plays: the dialog registry (ordered by id), opening
// and counting table windows under the limit and the tag rule, tile, cascade and named layouts,
// the coloured frames and the sit-out commands for every table. GUI thread only.
class CAppTableWindows
{
public:
    enum LayoutKind
    {
        layoutNone = 0,
        layoutTile = 1,
        layoutCascade = 2,
        layoutNamed = 3
    };
    static constexpr int kNoSeat = 255;
    static constexpr unsigned kMaxLayoutTables = 100;

    struct OpenTableEntry
    {
        uint32_t tableId = 0;
        uint32_t entryIndex = 0;
        bool replay = false;
    };

    CAppTableWindows(IAppTableDialogsUi* ui, IAppTableRequests* requests, const void* requester);

    // --- registry ---
    void registerPokerDialog(IAppPokerDialog* dialog, const lum::base::CStringUtf8& id);
    // Checks the arrangement, forgets the dialog and announces a closed table window (kind 67).
    void unregisterPokerDialog(IAppPokerDialog* dialog, const lum::base::CStringUtf8& id);
    // The dialog's registration moves to the new id (its old id given back); false when the dialog
    // is not registered or another dialog has the id.
    bool changePokerDialogId(IAppPokerDialog* dialog, const lum::base::CStringUtf8& newId,
                             lum::base::CStringUtf8& oldId);
    IAppPokerDialog* findPokerDialog(const lum::base::CStringUtf8& id, bool activate) const;
    // Registered dialogs in id order.
    std::vector<IAppPokerDialog*> dialogs() const;
    // Closes the first dialog (result 7) until none is left (true) or one stays (false).
    bool closeAllDialogs();

    // --- counting ---
    unsigned countTableDialogs(bool withoutCasinoGames) const;
    unsigned countCashTableDialogs() const;
    unsigned countAllTournamentTableDialogs() const;
    unsigned countTournamentTableDialogs(uint32_t tournamentId) const;
    std::vector<OpenTableEntry> getOpenTables() const;

    // --- limit ---
    void setServerTableLimit(int32_t limit) { m_maxTableDialogs[1] = limit; }
    // Reads the two limits (the client's, the server's) from the owner's pair from now on.
    void bindLimits(const int32_t* limits) { m_boundLimits = limits; }
    int32_t tableDialogsLimit() const;

    // --- opening ---
    // True when a join was sent (or the password accepted); false when a window came forward or
    // the request was refused.
    bool requestTableDlgShow(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                             IAppPokerDialog* owner, bool openAtOnce);
    IAppPokerDialog* openTableDialog(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                                     bool activate, int seat, const QRect* place, bool flag);
    // The replay window of the table and entry with the hand loaded; null (and an error box) when
    // the table, its game type or the hand is unknown.
    IAppPokerDialog* showTableReplayDialog(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                                           uint32_t gameId);
    // The casino game window registered under the game's dialog id, made by create (which registers
    // it) when absent, shown and fitted into the arrangement; null when no player is logged in.
    IAppPokerDialog* openCasinoGame(const lum::base::CStringUtf8& dialogId,
                                    const std::function<IAppPokerDialog*()>& create);
    // Opens the window of a table at once (the manager's go-to-table handler with -666).
    std::function<void(uint32_t tableId, uint32_t entryIndex)> m_goToTable;
    // Told of every table window (table or replay) that joins or leaves the registry.
    std::function<void(IAppPokerDialog* dialog, bool registered)> m_tableWindowRegistration;
    // Tells the notification pump the id of a window just opened.
    std::function<void(const lum::base::CStringUtf8& id)> m_tableWindowOpened;
    // The lobby's menu bar where it lies on the screen (empty: none); a new table window keeps clear
    // of it.
    std::function<QRect()> m_lobbyMenuBar;
    // The platform kind ("desktop").
    lum::base::CStringUtf8 m_platformKind = "desktop";

    // --- arranging ---
    void arrangeTablesTile();
    void arrangeTablesCascade();
    void saveTablesLayout(const lum::base::CStringUtf8& name);
    void applyTablesLayout(const lum::base::CStringUtf8& name);
    void placeNewTableDialog(IAppPokerDialog* dialog);
    void checkTablesLayout(IAppPokerDialog* ignored);
    int tablesLayoutKind() const { return m_tablesLayoutKind; }
    const std::vector<QRect>& tablesLayoutRects() const { return m_tablesLayoutRects; }
    const lum::base::CStringUtf8& tablesLayoutName() const { return m_tablesLayoutName; }
    // No arrangement is kept any more (the player logged out).
    void forgetLayout();

    // --- frames ---
    void setFrameColors(const CFrameColors& colors);
    // The switch and the three colours of the hot-key settings.
    void setFrameColors(const CTableHotKeys& hotKeys);
    void setTableAttention(uint32_t tableId, int32_t count);
    void setActiveTable(uint32_t tableId, bool active);
    void updateTableFrameColors();
    uint32_t activeTableId() const { return m_activeTableId; }

    // --- messages: asynchronous boxes over the active form (the main dialog with onMainDialog) ---
    void showErrorMessage(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                          bool onMainDialog);
    void showWarningMessage(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                            bool onMainDialog);
    void showInformationMessage(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                                bool onMainDialog);

    // --- sit-out ---
    bool hasTableWithSitOutNextBigBlind() const;
    bool hasTableInPlay() const;
    IAppPokerDialog* findSittingOutTable(bool first) const;
    void sitOutNextBigBlindAtAllTables();
    void sitOutAtAllTables();
    void clearSitOutAtAllTables();

    // Player game commands of the sit-out-next-big-blind box.
    static constexpr int32_t kCommandSitOutNextBigBlind = 19;
    static constexpr int32_t kCommandClearSitOutNextBigBlind = 20;

private:
    void requestTableJoin(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                          IAppPokerDialog* owner, bool openAtOnce, const lum::base::CStringUtf8& password);
    std::vector<IAppPokerDialog*> tableWindows() const;
    std::vector<IAppPokerDialog*> commonWindows() const;
    void startLayout(int kind, const lum::base::CStringUtf8& currentLayout);
    CTableWindowMetrics metricsOf(const IAppPokerDialog* dialog) const;

    IAppTableDialogsUi* m_ui;
    IAppTableRequests* m_requests;
    const void* m_requester;
    std::map<std::string, IAppPokerDialog*> m_registry;
    int32_t m_maxTableDialogs[2] = {2147483647, 2147483647};
    const int32_t* m_boundLimits = nullptr;
    int m_tablesLayoutKind = layoutNone;
    std::vector<QRect> m_tablesLayoutRects;
    lum::base::CStringUtf8 m_tablesLayoutName;
    CTableAttention m_tableAttention;
    uint32_t m_activeTableId = 0;
    CFrameColors m_frameColors;
};

} // namespace Poker::cc
