/*
 * Answers the manager's questions from public members that a test fills in beforehand, and turns
 * what the manager asks for into text lines. The model, the UI and the windows hold a reference to
 * one Log, so their lines interleave in call order and the Log has to outlive them. Sending a
 * request does not change later answers; a test sets the matching state itself. The UI owns the
 * windows, and closing one only clears its flag, so a pointer handed out earlier stays usable. Box
 * callbacks run before the box call returns, so a whole question and answer fits into one
 * notification.
 */
#pragma once

// A recording data model and fake windows for the manager's login, seating, tournament-entry
// and server-message handlers. Everything asked of them goes as one line into a shared log,
// so a test can check what happened and in which order.

#include "clientcore/appmanager/iappsession.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace sessiontest
{

using lum::base::CStringUtf8;

using Log = std::vector<std::string>;

// Copies up to the first null character, which is enough for the short texts compared in the log.
inline std::string str(const CStringUtf8& text)
{
    return text.c_str();
}

// Queries read the members at the moment of the call, so a test can change the login, a table or a
// token between two notifications. The request methods mostly just log: sending a tournament
// request, for instance, does not make it pending.
class CRecordingSessionModel : public Poker::cc::IAppSessionModel
{
public:
    explicit CRecordingSessionModel(Log& log) : m_log(log) {}

    bool authorized = true;
    uint32_t id = 77;
    CStringUtf8 tag;
    bool configured = true;
    CStringUtf8 auth = "token-1";
    CStringUtf8 login = "alice";
    std::map<std::string, uint32_t> uints;
    // Returned whatever key and default the manager passes. Zero is the value that the tests use
    // for a request without an update interval.
    int32_t interval = 30;
    std::map<std::string, std::string> endpoints;
    int64_t clockOffset = 0;
    int authorizationMarks = 0;
    std::map<uint32_t, Poker::CTableInfoPermanent> tables;
    std::set<uint32_t> playerTables;
    // Pairs of a table and the player's entries at it. A vector keeps the given order, which
    // matters when the open-table limit runs out partway through the list.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> found;
    std::set<uint32_t> pendingSelect;
    std::map<uint32_t, Poker::cc::CSessionSeat> seats;
    std::map<uint32_t, Poker::CTournamentInfoEx> tournaments;
    std::map<uint32_t, uint32_t> entries;
    std::map<uint32_t, uint32_t> clubs;
    // Tournaments whose game server counts as connected. Being in the tournaments map does not
    // imply being here, so a test can have an unknown tournament on a connected server.
    std::set<uint32_t> connected;
    // (request, tournament, game)
    std::set<std::tuple<int, uint32_t, bool>> pending;
    bool conversionNeeded = false;
    std::map<int32_t, uint32_t> currencies;
    // '_' is also the value the filter test expects in a filter when no currency fits its family.
    int32_t ringDefault = '_';
    int32_t tournamentDefault = '_';
    // The id handed out for the first request for the player's tables. Tests feed the found-tables
    // notification with 500 to match it and with 499 to miss it.
    uint32_t nextRequestId = 500;

    bool isAuthorized() override { return authorized; }
    uint32_t playerId() override { return id; }
    CStringUtf8 accountTag() override { return tag; }
    bool isConfigurationApplied() override { return configured; }
    CStringUtf8 sessionAuth() override { return auth; }
    CStringUtf8 lastLogin() override { return login; }
    uint32_t configUInt(const char* key, uint32_t defaultValue) override
    {
        const auto it = uints.find(key);
        // A key the test did not set yields the caller's own default, so the default passed by the
        // manager stays in force.
        return it == uints.end() ? defaultValue : it->second;
    }
    int32_t updateInterval(const char*, int32_t) override { return interval; }
    CStringUtf8 endpointUrl(const char* key) override
    {
        const auto it = endpoints.find(key);
        // An endpoint that is not set reads as an empty text, as on a room without that service.
        return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second);
    }
    int64_t serverClockOffset() override { return clockOffset; }
    void markAuthorizationRequired() override
    {
        ++authorizationMarks;
        m_log.push_back("markAuthorizationRequired");
    }

    bool tableInfo(uint32_t tableId, Poker::CTableInfoPermanent& table) override
    {
        const auto it = tables.find(tableId);
        // An unknown table returns false and leaves the caller's record untouched. Adding the
        // table to the map later is how a test lets it become known.
        if (it == tables.end())
            return false;
        table = it->second;
        return true;
    }
    bool tableFromNotification(const Poker::cdm::CNotification*, uint32_t,
                               Poker::CTableInfoPermanent&) override
    {
        // No notification carries a table here, so a test makes a table known by filling the
        // tables map.
        return false;
    }
    bool isInPlayerTables(uint32_t tableId) override { return playerTables.count(tableId) != 0; }
    CStringUtf8 tablePassword(uint32_t) override { return "tpw"; }
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> playerFoundTables(uint32_t) override
    {
        return found;
    }
    bool hasPendingSelectTable(uint32_t tableId) override { return pendingSelect.count(tableId) != 0; }
    Poker::cc::CSessionSeat ownSeat(uint32_t tableId, uint32_t) override
    {
        const auto it = seats.find(tableId);
        // A table without a listed seat gives a default-constructed seat rather than an error.
        return it == seats.end() ? Poker::cc::CSessionSeat() : it->second;
    }

    Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) override
    {
        const auto it = tournaments.find(tournamentId);
        // An unknown tournament comes back as a default-constructed record, so the manager has to
        // tell from the record itself that nothing was found.
        return it == tournaments.end() ? Poker::CTournamentInfoEx() : it->second;
    }
    uint32_t countPlayerEntries(uint32_t tournamentId, uint32_t) override
    {
        const auto it = entries.find(tournamentId);
        return it == entries.end() ? 0 : it->second;
    }
    uint32_t payingClub(uint32_t tournamentId) override
    {
        const auto it = clubs.find(tournamentId);
        return it == clubs.end() ? 0 : it->second;
    }
    bool isTournamentServerConnected(uint32_t tournamentId) override
    {
        return connected.count(tournamentId) != 0;
    }
    bool hasPendingTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game) override
    {
        // The route is part of the key. A request pending at the lobby does not match a question
        // about the game server for the same tournament.
        return pending.count({request, tournamentId, game}) != 0;
    }
    bool needsCurrencyConversion(const Poker::CTournamentInfoEx&,
                                 Poker::cc::CTournamentConversion& c) override
    {
        // The three values are written even when the answer is false. That is why the expected
        // registration lines carry 3/250000/6 with conv=0 as well as with conv=1.
        c.srcCurrencyId = 3;
        c.exchangeRate = 250000;
        c.precision = 6;
        return conversionNeeded;
    }
    std::map<int32_t, uint32_t> currencyFlags() override { return currencies; }
    int32_t defaultMoneyType(uint32_t familyFlag) override
    {
        // The flag 0x2 selects the ring default, and any other flag gets the tournament default.
        return familyFlag == 0x2 ? ringDefault : tournamentDefault;
    }

    void sendTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game,
                               const void*) override
    {
        // The suffix tells which route was chosen. A request kind other than lobbyTournamentInfo
        // is logged as PrizeDistribution.
        m_log.push_back(
            std::string(request == lobbyTournamentInfo ? "GetLobbyTournamentInfo " : "PrizeDistribution ") +
            std::to_string(tournamentId) + (game ? " game" : " lobby"));
    }
    void registerInTournament(const Poker::cc::CTournamentRegistration& r, const void* requester) override
    {
        // The address is kept beside the log because it differs from run to run and could not
        // stand in an expected line.
        lastRegistrationRequester = requester;
        // The three conversion values and the flag are joined by slashes. The flag prints as 0 or
        // 1, so a converted entry reads conv=1/3/250000/6.
        m_log.push_back("RegisterInTournament " + std::to_string(r.tournamentId) + " pw=" + str(r.password) +
                        " ticket=" + std::to_string(r.grantTicketId) +
                        " entry=" + std::to_string(r.playerEntryIdx) +
                        " conv=" + std::to_string(r.useCurrencyConversion) + "/" +
                        std::to_string(r.srcCurrencyId) + "/" + std::to_string(r.acceptedExchangeRate) + "/" +
                        std::to_string(r.acceptedPrecision) + " club=" + std::to_string(r.paymentClubId));
    }
    void requestLobbyState(const void*) override { m_log.push_back("GetLobbyState"); }
    void setPlayerOption(const CStringUtf8& key, const CStringUtf8& value, const void*) override
    {
        m_log.push_back("CustomOptionsQuery " + str(key) + "=" + str(value));
    }
    void requestFullPlayerOptionsList(const void*) override { m_log.push_back("GetFullPlayerOptionsList"); }
    void requestPlayerLimits(const void*) override { m_log.push_back("GetPlayerLimits"); }
    void requestBalance(const void*) override { m_log.push_back("GetBalance"); }
    uint32_t requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous, const void*) override
    {
        // The word "synchronous" appears only when it was asked for, so a test can tell the two
        // kinds of call apart by the line alone.
        m_log.push_back("GetPlayerTablesByPlayerId " + std::to_string(playerId) +
                        (synchronous ? " synchronous" : ""));
        // Returns the current id and then advances it: 500 at the first call, 501 at the second.
        return nextRequestId++;
    }
    void requestPlayerTournaments(uint32_t playerId, const void*) override
    {
        m_log.push_back("GetPlayerTournaments " + std::to_string(playerId));
    }
    void requestTablesList(int32_t gameType, const void*) override
    {
        m_log.push_back("GetTablesList " + std::to_string(gameType));
    }
    void requestTournamentConfirm(uint32_t tournamentId, uint32_t entry, const void*) override
    {
        m_log.push_back("TournamentConfirm " + std::to_string(tournamentId) + "/" + std::to_string(entry));
    }
    void requestLeaveWaitList(uint32_t tableId, const void*) override
    {
        m_log.push_back("LeaveWaitList " + std::to_string(tableId));
    }
    void requestSubscribeTable(uint32_t tableId, uint32_t entry, const CStringUtf8& password,
                               const void*) override
    {
        m_log.push_back("SubscribeTable " + std::to_string(tableId) + "/" + std::to_string(entry) + " " +
                        str(password));
    }
    void requestSitDown(uint32_t tableId, int32_t seat, const CStringUtf8&, const void*) override
    {
        m_log.push_back("SitDown " + std::to_string(tableId) + " seat " + std::to_string(seat));
    }
    void requestReturnFromAway(uint32_t tableId, uint32_t entry, const void*) override
    {
        m_log.push_back("ReturnFromAway " + std::to_string(tableId) + "/" + std::to_string(entry));
    }
    void requestPlayerGameCommand(uint32_t tableId, uint32_t entry, int32_t command, const void*) override
    {
        m_log.push_back("PlayerCommand " + std::to_string(tableId) + "/" + std::to_string(entry) + " " +
                        std::to_string(command));
    }
    void postNotification(int kind) override { m_log.push_back("post " + std::to_string(kind)); }
    CStringUtf8 updateAddresses() override { return updates; }
    CStringUtf8 updates;

    const void* lastRegistrationRequester = nullptr;

private:
    Log& m_log;
};

// Stands for one table window, identified by table and entry. It records what it is told and gives
// back fixed or preset choices.
class CFakeSessionTableWindow : public Poker::cc::IAppSessionTableWindow
{
public:
    // The parameters share the members' names. In the initializers the name in parentheses is the
    // parameter, so each member is set from its argument.
    CFakeSessionTableWindow(Log& log, uint32_t table, uint32_t entry, uint32_t tournament)
        : m_log(log), table(table), entry(entry), tournament(tournament)
    {
    }
    uint32_t tableId() const override { return table; }
    uint32_t playerEntryIdx() const override { return entry; }
    void takeSeat(int32_t seat, bool ask) override
    {
        m_log.push_back("takeSeat " + name() + " " + std::to_string(seat) + (ask ? " ask" : ""));
    }
    void closeDialog(int result) override
    {
        // The object stays in the UI's list and only the flag changes. The searches skip closed
        // windows, while a pointer the manager still holds remains valid.
        open = false;
        m_log.push_back("close " + name() + " " + std::to_string(result));
    }
    CRect windowRect() const override { return rect; }
    // Reappears at the end of the "open" line when a moved entry's new window takes over the old
    // one's settings.
    CStringUtf8 autoActionOptions() const override { return "fold"; }
    void setSkipLeaveCommand(bool skip) override
    {
        m_log.push_back("skipLeave " + name() + " " + std::to_string(skip));
    }
    void switchEntry(uint32_t newEntry) override
    {
        // Only logs. The entry itself changes in rekeyTableWindow, so a following "rekey" line
        // still shows the old name.
        m_log.push_back("switchEntry " + name() + " -> " + std::to_string(newEntry));
    }
    void setSpinPrizes(int64_t total, const std::vector<int64_t>& pools) override
    {
        std::string line = "spinPrizes " + name() + " " + std::to_string(total);
        for (int64_t pool : pools)
            line += " " + std::to_string(pool);
        m_log.push_back(line);
    }
    void showTournamentResult(const CStringUtf8& text, bool withPrize) override
    {
        m_log.push_back("result " + name() + (withPrize ? " prize " : " out ") + str(text));
    }
    bool muckLosingHand() const override { return muck; }
    bool runItTwice() const override { return twice; }
    // Built from the current members at each call, so the name changes as soon as the window is
    // re-keyed.
    std::string name() const { return std::to_string(table) + "/" + std::to_string(entry); }
    bool muck = false;
    bool twice = false;

    Log& m_log;
    uint32_t table;
    uint32_t entry;
    uint32_t tournament;
    bool open = true;
    CRect rect{10, 20, 810, 620};
};

// Plays the application's windows. Flags decide whether dialogs open and what the player answers,
// and the list of table windows gives the manager something to find, count and close.
class CFakeSessionUi : public Poker::cc::IAppSessionUi
{
public:
    explicit CFakeSessionUi(Log& log) : m_log(log) {}

    // Held by pointer, so adding a window does not move the others, and addresses returned earlier
    // survive the vector's growth. Clearing the vector destroys the windows.
    std::vector<std::unique_ptr<CFakeSessionTableWindow>> windows;
    bool mainWindow = true;
    bool mainVisible = true;
    bool mainActive = true;
    bool confirmRegistration = true;
    bool passwordGiven = true;
    CStringUtf8 password = "secret";
    bool lacksTfaDialog = false;
    bool lobbyCreated = true;
    std::set<uint32_t> lobbies;
    CStringUtf8 analytics = "alice";
    // Passed to the callback of the next box of either kind. The tests set 5 for the answer that
    // goes ahead and 6 for one that does not.
    int boxAnswer = 1;
    // requestTableDlgShow opens the window at once.
    bool showOpens = true;
    // Says which tournament a window opened through requestTableDlgShow belongs to. A table
    // missing here reads as 0 and counts as a cash table.
    std::map<uint32_t, uint32_t> tournamentOfTable;

    // Writes no line, so windows a test sets up in advance do not show in the log. The list keeps
    // ownership of the returned window.
    CFakeSessionTableWindow* add(uint32_t table, uint32_t entry, uint32_t tournament = 0)
    {
        windows.push_back(std::make_unique<CFakeSessionTableWindow>(m_log, table, entry, tournament));
        return windows.back().get();
    }
    CFakeSessionTableWindow* find(uint32_t table, uint32_t entry) const
    {
        // Needs an open window with both numbers equal. Skipping closed ones lets the same table
        // and entry be opened again later.
        for (const auto& w : windows)
            if (w->open && w->table == table && w->entry == entry)
                return w.get();
        return nullptr;
    }

    Poker::cc::IAppSessionTableWindow* findTableWindow(uint32_t table, uint32_t entry, bool activate) override
    {
        CFakeSessionTableWindow* w = find(table, entry);
        // The "front" line appears only when a window exists and was to be activated; a plain
        // lookup stays silent.
        if (w != nullptr && activate)
            m_log.push_back("front " + w->name());
        return w;
    }
    Poker::cc::IAppSessionTableWindow* findAnyTableWindow(uint32_t table, bool) override
    {
        // Ignores the entry and returns the open window of this table that was added first.
        for (const auto& w : windows)
            if (w->open && w->table == table)
                return w.get();
        return nullptr;
    }
    Poker::cc::IAppSessionTableWindow* openTableDialog(const Poker::CTableInfoPermanent& table,
                                                       const Poker::cc::CTableWindowOpening& o) override
    {
        // Looked up before anything is added, because an existing window is reused. The "open"
        // line is written in both cases, so the line alone does not mean that a new window was
        // made.
        CFakeSessionTableWindow* w = find(table.m_tableId, o.playerEntryIdx);
        std::string line = "open " + std::to_string(table.m_tableId) + "/" +
                           std::to_string(o.playerEntryIdx) + " seat " + std::to_string(o.seatIdx) +
                           (o.activate ? " activate" : "");
        // The position and the automatic actions are logged together, and only when the manager
        // hands over an old window's place.
        if (o.hasRect)
            line += " rect " + std::to_string(o.rect.left) + "," + std::to_string(o.rect.top) + " " +
                    str(o.autoActionOptions);
        if (o.spinStart)
            line += " spin";
        m_log.push_back(line);
        return w != nullptr ? w : add(table.m_tableId, o.playerEntryIdx, table.m_tour);
    }
    int countCashTableDialogs() override
    {
        // Closed windows and those with a tournament number do not count, so two added cash
        // windows fill a limit of two.
        return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                              [](const auto& w) { return w->open && w->tournament == 0; }));
    }
    std::vector<Poker::cc::IAppSessionTableWindow*> tournamentTableWindows(uint32_t tournamentId) override
    {
        std::vector<Poker::cc::IAppSessionTableWindow*> found;
        for (const auto& w : windows)
            if (w->open && w->tournament == tournamentId)
                found.push_back(w.get());
        return found;
    }
    bool requestTableDlgShow(uint32_t table, uint32_t entry, bool withMainOwner, bool activate) override
    {
        m_log.push_back("show " + std::to_string(table) + "/" + std::to_string(entry) +
                        (withMainOwner ? " main" : "") + (activate ? " activate" : ""));
        if (showOpens)
            add(table, entry, tournamentOfTable[table]);
        // The result follows the same flag that decides whether the window is added, so the
        // manager is told the truth about it.
        return showOpens;
    }
    void rekeyTableWindow(Poker::cc::IAppSessionTableWindow* window, uint32_t entry) override
    {
        // The cast holds because the windows handed to the manager are created by add. The line is
        // written before the entry changes and therefore shows the old key first.
        auto* w = static_cast<CFakeSessionTableWindow*>(window);
        m_log.push_back("rekey " + w->name() + " -> " + std::to_string(entry));
        w->entry = entry;
    }
    void bringTournamentDialogForward(uint32_t tournamentId) override
    {
        m_log.push_back("tournamentDialog " + std::to_string(tournamentId));
    }
    bool hasMainWindow() override { return mainWindow; }
    bool isMainWindowVisible() override { return mainVisible; }
    bool isMainWindowActive() override { return mainActive; }
    void requestUserAttention() override { m_log.push_back("attention"); }
    void showBox(BoxKind kind, const CStringUtf8& caption, const CStringUtf8& text,
                 std::function<void(int)> done) override
    {
        // Indexed by the box kind, so the four words must stay in the order of that enumeration's
        // values.
        static const char* const kinds[] = {"error", "warning", "information", "question"};
        m_log.push_back(std::string("box ") + kinds[kind] + " [" + str(caption) + "] " + str(text));
        // Runs the callback inside the call, after the line is logged, so whatever the answer
        // triggers follows the box in the log. An empty callback is skipped.
        if (done)
            done(boxAnswer);
    }
    void showSkinnedBox(BoxKind kind, const CStringUtf8& caption, const CStringUtf8& text,
                        std::function<void(int)> done) override
    {
        static const char* const kinds[] = {"error", "warning", "information", "question"};
        // Differs from showBox only by its prefix, which lets a test check which of the two kinds
        // of box was used.
        m_log.push_back(std::string("skinned box ") + kinds[kind] + " [" + str(caption) + "] " + str(text));
        if (done)
            done(boxAnswer);
    }
    void closeMainWindow(int result) override { m_log.push_back("closeMain " + std::to_string(result)); }
    void showTournamentMessageBox(uint32_t tournamentId, const CStringUtf8& caption,
                                  const CStringUtf8& text) override
    {
        m_log.push_back("tournamentBox " + std::to_string(tournamentId) + " [" + str(caption) + "] " +
                        str(text));
    }
    void quitApplication() override { m_log.push_back("quit"); }
    void openExternalUrl(const CStringUtf8& url) override { m_log.push_back("url " + str(url)); }
    bool confirmTournamentRegistration(const Poker::CTournamentInfoEx& t) override
    {
        m_log.push_back("confirmRegistration " + std::to_string(t.m_id));
        return confirmRegistration;
    }
    bool askTournamentPassword(const Poker::CTournamentInfoEx& t, CStringUtf8& typed) override
    {
        m_log.push_back("askPassword " + std::to_string(t.m_id));
        // When the prompt is cancelled the caller's text is left as it was, and only the result
        // reports the refusal.
        if (passwordGiven)
            typed = password;
        return passwordGiven;
    }
    void showActivateAccountDialog() override { m_log.push_back("activateAccount"); }
    void showRestorePasswordDialog(const CStringUtf8& nick, bool mode) override
    {
        m_log.push_back("restorePassword " + str(nick) + " " + std::to_string(mode));
    }
    void showLoginTfaCodeDialog() override { m_log.push_back("tfaCodeDialog"); }
    bool lacksLoginTfaCodeDialog() override { return lacksTfaDialog; }
    bool createTournamentLobby(uint32_t tournamentId, bool registered) override
    {
        m_log.push_back("tournamentLobby " + std::to_string(tournamentId) + " " + std::to_string(registered));
        // A lobby that could not be created is logged as asked for but not remembered, so
        // hasTournamentLobby keeps answering false.
        if (lobbyCreated)
            lobbies.insert(tournamentId);
        return lobbyCreated;
    }
    bool hasTournamentLobby(uint32_t tournamentId) override { return lobbies.count(tournamentId) != 0; }
    void showWaitListConfirmation(uint32_t table, int32_t seat, int32_t timeout) override
    {
        m_log.push_back("waitListDialog " + std::to_string(table) + " seat " + std::to_string(seat) + " " +
                        std::to_string(timeout));
    }
    bool showNewAccountDialog(const void*, const CStringUtf8& a, const CStringUtf8& b) override
    {
        m_log.push_back("newAccount " + str(a) + "," + str(b));
        // The dialog counts as opened only while there is a main window. The line is logged either
        // way.
        return mainWindow;
    }
    void sendAnalyticsEvent(const CStringUtf8& category, const CStringUtf8& action) override
    {
        m_log.push_back("event " + str(category) + "/" + str(action));
    }
    void sendAnalyticsScreenView(const CStringUtf8& screen) override
    {
        m_log.push_back("screen " + str(screen));
    }
    CStringUtf8 analyticsName() override { return analytics; }
    void sendAnalyticsException(const CStringUtf8& text) override
    {
        m_log.push_back("analytics " + str(text));
    }

private:
    Log& m_log;
};

} // namespace sessiontest
