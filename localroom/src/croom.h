#pragma once

#include "caccountstore.h"
#include "cconversationlog.h"
#include "cfaultknobs.h"
#include "cgameserver.h"
#include "chandlertable.h"
#include "cloginthrottle.h"
#include "cmoneystore.h"
#include "cregistrationbound.h"
#include "croomconnection.h"
#include "croomdatabase.h"
#include "croomdescription.h"
#include "cworkerpool.h"

#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/room/clobbystatdetail.h"
#include "records/room/cserverinfo.h"
#include "serializer/cmessage.h"

#include "lum/Net/csslcontext.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace localroom
{

class CWebBridge;

struct CRoomSettings
{
    std::string dir;        // certificates, accounts, Client.ini, conversation log
    std::string dataDir;    // reference documents and the default room description
    std::string contentDir; // a second place for Client.ini and ca.pem (the client's content folder)
    std::string roomFile;   // room description; empty: dataDir/room.xml
    bool generate = false;
    std::size_t tables = 0;
    std::size_t tournaments = 0;
    // Chance is secure unless a seed (a replay) or a fixed value is given; a generated room's
    // description is drawn from the seed (1 when none is given).
    std::optional<std::uint64_t> seed;
    std::int64_t fixedChance = -1; // >= 0: every draw of the room's chance gives it
    int lobbyPort = 0;             // 0: a free port
    int appPort = 0;
    int gamePort = 0;
    std::int64_t botDelayMs = 700;      // how long a bot thinks
    std::uint32_t moveSeconds = 20;     // a player's time to act
    std::int64_t moveGraceMs = 0;       // the poker timer's wait after it, beyond the time shown
    std::int64_t handPauseMs = 2000;    // between two hands
    std::int64_t scoringPauseMs = 6000; // after a Chinese hand's scoring, before the next
    std::uint32_t handsPerLevel = 6;    // sit-and-go blind levels
    std::uint32_t offerSeconds = 30;    // a seat offered to a waiting player is kept this long
    std::uint32_t antibotPrompts = 1;   // anti-bot prompts a run of the client shows (0: switched off)
    std::uint32_t antibotSeconds = 60;  // seconds in play before a table asks
    bool quickBots = false;             // bots never wait out a time meant for people (tests)
    CFaultKnobs faults;
    std::string controlFile;                         // fault lines, re-read when the file changes
    bool echo = false;                               // conversation also on standard output
    bool logConversation = true;                     // the conversation log file in dir
    std::uint64_t logRollBytes = 16u << 20;          // the conversation log rolls over past this size
    int loginFreeTries = CLoginThrottle::kFreeTries; // wrong logins before the throttle (0: none)
    CFlowLimits flow;                                // per-connection read budget, back-pressure and log rate
};

// What the player told the room about himself; kept while the room runs.
struct CPlayerProfile
{
    std::string firstName;
    std::string familyName;
    std::string middleName;
    std::string country = "GB";
    std::string state;
    std::string zipCode;
    std::string city = "Local";
    std::string phoneNumber;
    std::string eMail;
    std::string address;
    std::string dob;
    std::string displayName;
    std::string notificationLang = "en";
    std::string groupActivity;
    std::int32_t gender = '_';
    // The picture's id: the room's web side serves "avatars/<id % 1000>/<id>.png".
    std::uint32_t avatar = 0;
    bool sendInfoNotifications = true;
    bool sendSystemNotifications = true;
};

// The local room: a lobby, an application and a game server on loopback, one thread, sockets
// polled; the game server's tables run on the same thread between polls.
// Every message is handled by the handler table of the role of the port it came in on.
class CRoom
{
public:
    static constexpr unsigned kProtocolVersion = 135;
    static constexpr std::uint32_t kAppServerId = 1;
    static constexpr std::uint32_t kGameServerId = 2;
    static constexpr long long kSlowRequestMs = 20;

    // Reads the configuration documents, the accounts and the room description, and makes the
    // certificates that are missing. Throws std::runtime_error with the reason.
    explicit CRoom(const CRoomSettings& settings);
    ~CRoom();

    // Binds the lobby, app and game ports (once). Called before the HTTP side takes its free
    // ports, so that none of them can be a port this room was asked for.
    void listen();
    // Listens (if not yet), writes Client.ini and prints where the room is.
    void start();
    // Points the configuration's web addresses at the HTTP side's HTTPS port.
    void useHttpPorts(int httpPort, int httpsPort);
    // Waits up to the time for traffic, then serves every connection once.
    void runOnce(int timeoutMs);
    // From any thread: ends the wait of runOnce at once (work for the loop is waiting).
    void wake();
    // Threads beside the loop for work too slow for it; their completions run in runOnce.
    CWorkerPool& workers() { return m_workers; }
    // Connections whose request waits for its slow work (queued or on a worker).
    std::size_t waitingForWorkers() const { return m_offloaded.size(); }
    // Closes every connection and writes out their last lines: the end of serving, before the
    // conversation is summed up.
    void closeConnections();
    // The message handled as come in on a new connection of the role with the session, which has
    // no peer: its replies are dropped with it once handled (the handlers' fuzz target). The
    // room must have been started.
    void handleDetached(ERole role, const CSession& session, const Poker::CMessage& message);
    // The type ids the role's handler table serves, in ascending order.
    std::vector<int> handledTypes(ERole role) const;

    int lobbyPort() const { return m_lobbyPort; }
    int appPort() const { return m_appPort; }
    int gamePort() const { return m_gamePort; }

    // For handlers.
    std::unique_ptr<Poker::CMessage> create(const char* typeName) const;
    // A message of the type whose "srcMsgId" names the request.
    std::unique_ptr<Poker::CMessage> replyTo(const Poker::CMessage& request, const char* typeName) const;
    // Queues a message; the replies of a stalled request type wait their stall out.
    void send(CRoomConnection& connection, std::unique_ptr<Poker::CMessage> message);
    // The same with the message's size() taken already.
    void send(CRoomConnection& connection, std::unique_ptr<Poker::CMessage> message, std::uint64_t size);
    void sendResult(CRoomConnection& connection, const Poker::CMessage& request, int code,
                    const std::string& text);
    // A reply made over several steps of the loop (a long list): the call makes one part and is
    // true once the reply is complete and queued. The connection reads no further request until
    // then; its turn's budget is charged as for a request.
    using CContinuation = std::function<bool(CRoomConnection&)>;
    void continueLater(CRoomConnection& connection, CContinuation next);
    // Work too slow for the loop (a password's hash) for a request: it runs on a worker while the
    // connection reads no further request, and then the continuation runs on the loop as a
    // request's handler does (its replies held by a stall knob, its changes committed), unless the
    // connection has closed. At most kHashesPerAddress of one address's works run at once and a
    // connection's works start at least kHashSpacingMs apart; the others wait their turn in order.
    static constexpr int kHashesPerAddress = 1;
    static constexpr std::int64_t kHashSpacingMs = 300;
    using CSlowWork = std::function<void()>;
    using CSlowContinuation = std::function<void(CRoomConnection&, const Poker::CMessage&)>;
    void offload(CRoomConnection& connection, const Poker::CMessage& request, CSlowWork work,
                 CSlowContinuation then);
    // For a request's change that needs no sync on the loop (a new account): what earlier steps
    // left is committed first, then the change in a commit of its own that a worker syncs; the
    // confirmation runs on the loop once it is synced, as offload's continuation does (the
    // connection reads nothing meanwhile). A commit that fails is told instead, nothing of it kept.
    void commitSyncedBeside(CRoomConnection& connection, const Poker::CMessage& request,
                            const std::function<void()>& change, CSlowContinuation confirm);
    // "LobbyState" and "ConfigureClient" after an accepted version.
    void welcome(CRoomConnection& connection);
    std::unique_ptr<Poker::CMessage> lobbyState() const;
    std::unique_ptr<Poker::CMessage> configureClient() const;
    Poker::CServerInfo appServerInfo() const;
    Poker::CServerInfo gameServerInfo() const;
    // The open connection with the id, or null.
    CRoomConnection* connection(int id);
    CGameServer& gameServer() { return *m_gameServer; }
    // The chance of the tables and bots, and the casino's, apart so that a seed replays both.
    IRandomSource& chance() { return *m_chance; }
    IRandomSource& casinoChance() { return *m_casinoChance; }
    void forEachConnection(ERole role, const std::function<void(CRoomConnection&)>& visit);

    CAccountStore& accounts() { return m_accounts; }
    const CRoomDescription& description() const { return m_description; }
    const CFaultKnobs& faults() const { return m_faults; }
    // The room's clock: the system's, moved by the clock knob while it is set.
    std::int64_t clockOffsetS() const;
    lum::base::CStringUtf8 nowString() const;
    const CFlowLimits& flow() const { return m_settings.flow; }
    const std::string& miniConfigXml() const { return m_miniConfigXml; }
    // The fee a player-to-player transfer of real money costs the sender on top of the amount:
    // the part and cap the configuration tells the client's transfer dialog (0 when it is off).
    long long transferFee(long long amount) const;
    // The mini configuration's anti-bot switch and pace from the settings.
    void applyAntibotPace();
    CConversationLog& log() { return m_log; }
    // The player's balance per money type; every player starts with the same purse. Every change
    // of a purse reaches the player's ledger: those made through book() with their own type and
    // notes, any other once the request or the tables' step that made it is over.
    std::map<std::int32_t, long long>& purse(std::uint32_t playerId);
    // The types moves are booked under, what the history rows name them by; the notes carry
    // what a move refers to (the table, the tournament with its id, the other player's nick).
    enum EMoveType : std::int32_t
    {
        mvDeposit = 'D',
        mvWithdrawal = 'W',
        mvToTable = 'T',
        mvFromTable = 'F',
        mvTournamentEntry = 'B',
        mvEntryRefund = 'C',
        mvPrize = 'P',
        mvRebuy = 'R',
        mvAddOn = 586,
        mvToPlayer = 'M',
        mvFromPlayer = 'O',
        mvTicketUsed = 't',
        mvTicketToMoney = 520,
        mvInsurance = 'Y',
        mvAdjustment = 550,
        mvTransferFee = 612,
        mvCasinoWin = 607,
        mvCasinoStake = 608,
        mvRefill = 609,
        // What a restart gives back, and the purse a new account opens with (no deposit).
        mvSeatChipsReturned = 611,
        mvRunCancelled = 613,
        mvOpeningBalance = 614,
        // A casino round's stakes given back at a restart (the round was left open).
        mvCasinoStakeReturned = 615,
    };
    // "Name (#id)": how a move names its tournament.
    static std::string tournamentNote(const std::string& name, std::uint32_t id)
    {
        return name + " (#" + std::to_string(id) + ")";
    }
    // Adds the amount (negative: takes it) and notes it in the ledger; the new balance.
    long long book(std::uint32_t playerId, std::int32_t moneyType, long long amount, std::int32_t type,
                   const std::string& notes);
    // The player's transactions, oldest first, read from the records with the ones not yet
    // committed. Opens no purse: a player who never had one has none.
    std::vector<Poker::CTransHistoryRec> ledger(std::uint32_t playerId);
    // Only the rows the request asks for (the records are read by need, never held whole).
    std::vector<Poker::CTransHistoryRec> history(std::uint32_t playerId,
                                                 const CRoomDatabase::CHistoryQuery& query);
    // How many rows the player's history holds.
    std::size_t historySize(std::uint32_t playerId);
    // The player's lobbies were told the purse as it is now (by "UserDetails").
    void purseTold(std::uint32_t playerId);
    // The player's profile; made from the account's login on first use.
    CPlayerProfile& profile(std::uint32_t playerId);
    // Whether a player's shown name is the nickname (given in lower case; any letter case).
    bool displayNameTaken(const std::string& loweredNick) const;
    // The login whose profile holds the e-mail address (any case); empty when none does.
    std::string loginByEMail(const std::string& eMail);
    // The player's responsible-gaming limits (real money), kept in the room's database.
    Poker::CPlayerLimitsInfo& limits(std::uint32_t playerId);
    // Writes every change of money and records made since the last commit (purses, history, seat
    // chips, tournament entries and tickets, limits, id counters) and commits it: a move is
    // confirmed only after this. False when the commit failed: it is logged with the cause and
    // rolled back, and money moves that touched only purses, history and limits are undone in
    // memory too; a failed commit of table or tournament state stops the room (what it confirmed
    // stays committed, the rest is given back at the next start).
    bool commitRecords(const std::string& cause);
    // The same for a move of money alone, which changes no tournament's entries or tickets (a
    // deposit, a casino round): the tournaments' records are left to their next look, so the
    // commit costs what the move changed, whatever the room holds.
    bool commitMoney(const std::string& cause) { return commitChanges(cause, false); }
    CRoomDatabase& database() { return m_db; }
    // The text a move refused for a failed commit gets.
    static const char* const kNotSavedText;
    enum class ELimitedMove
    {
        CashSeat,       // amount: the table's small blind
        SitAndGoEntry,  // amount: buy-in and fee
        ScheduledEntry, // amount: buy-in and fee
        Deposit,        // amount: the deposit
        CasinoStake     // amount: what a casino round or move stakes
    };
    // Why the limits the room confirmed to the player refuse the real-money move (empty: they
    // allow it), in the language ("de" or "en"). A self-restriction in force refuses every move;
    // potType: the cash table's.
    std::string limitRefusal(std::uint32_t playerId, ELimitedMove move, long long amount,
                             std::int32_t potType = 'N', const std::string& lang = "en");
    // Issues a new activation code for the login: stored hashed with the account, noted in the
    // owner-only code file of the room's folder. False when there is no such account.
    bool issueActivationCode(const std::string& login);
    // The same with the code and its hash made beside the loop, for the password hash the
    // request's password matched there; false when the account no longer holds that hash.
    bool issueCheckedActivationCode(const std::string& login, const std::string& checkedPasswordHash,
                                    const std::string& code, const std::string& codeHash);
    // A new account (the password hashed beforehand, the e-mail in its profile) committed in one
    // move before this returns: empty, or why not: "invalid-login", "login-taken" or "not-saved"
    // (nothing of it is then kept). With syncLater the commit is not synced on the room's loop:
    // *syncLater is its number (0 when it was synced here), which the caller syncs beside the
    // loop before he confirms the account (CRoomDatabase::syncCommitted, then noteSynced).
    std::string createAccount(const std::string& login, const std::string& passwordHash,
                              const std::string& eMail, long long* syncLater = nullptr);
    // A private table made by a player: listed and dealt like the described ones; its password
    // is kept as a keyed hash (the key the run's own). The new table's id.
    std::uint32_t addPrivateTable(Poker::CTableInfo info, const std::string& password);
    // Whether the password opens the table (any password opens a table without one).
    bool tablePasswordMatches(std::uint32_t tableId, const std::string& password) const;
    const std::string& dir() const { return m_settings.dir; }
    // The address of the room's web pages ("https://127.0.0.1:port/"; a placeholder host without
    // the HTTP side).
    std::string webBase() const;
    // The player's server-held options (key to value), kept in the room's folder.
    std::map<std::string, std::string>& playerOptions(std::uint32_t playerId)
    {
        return m_playerOptions[playerId];
    }
    const std::map<std::uint32_t, std::map<std::string, std::string>>& allPlayerOptions() const
    {
        return m_playerOptions;
    }
    std::string newToken() const;
    // Whether a lobby connection holds a logged-in session of login with that "auth" token: the
    // session a game server's login may stand on in place of the second factor.
    bool lobbySessionHolds(const std::string& login, const std::string& token) const;
    // Where the sessions' "auth" tokens are shared with the HTTP side; null without one.
    // The bridge's tasks wake the loop.
    void setWebBridge(CWebBridge* bridge);
    CWebBridge* webBridge() const { return m_webBridge; }
    // Wrong logins by account and address, on the room's clock (moved by the clock knob).
    CLoginThrottle& loginThrottle() { return m_loginThrottle; }
    // Registrations without a login, counted once per address whether they come over the protocol
    // or through the room's page, on the room's clock. Safe to use from the web side's threads.
    CRegistrationBound& registrationBound() { return m_registrationBound; }
    // A room-event knob of the kind and argument that has not yet been used: true once, then
    // it is spent.
    bool takeKnob(EFault kind, const std::string& argument);

private:
    struct CEndpoint
    {
        ERole role;
        std::shared_ptr<lum::base::net::ISocket> listener;
        bool tls;
        CHandlerTable handlers;
    };

    void openEndpoint(ERole role, int port);
    void acceptAll(CEndpoint& endpoint);
    // Accepting failed for want of descriptors: pauses the listeners and notes it (once a while).
    void descriptorsShort(const CEndpoint& endpoint, const std::string& what);
    // Reads, handles and writes every connection once within the room's step budget.
    void serveConnections();
    // A connection's turn (its requests handled, its replies written) that held the room's loop
    // for kSlowRequestMs or longer is noted in the log with the last request's type.
    void noteSlow(CRoomConnection& connection, const std::string& request,
                  std::chrono::steady_clock::duration took, std::int64_t cpuUs);
    void handle(CRoomConnection& connection, const Poker::CMessage& message);
    // Runs a request's handling and what follows it: the changes reconciled and committed (a
    // refused commit drops the replies made since the mark), the purses told, the stall ended.
    void runRequest(CRoomConnection& connection, const Poker::CMessage& message,
                    const std::function<void()>& body);
    // Hands the slow works whose turn has come to the workers; the ms until the next one's turn
    // (limitMs when none waits for a time).
    int startSlowWorks(int limitMs);
    bool applyTriggeredFault(CRoomConnection& connection, const Poker::CMessage& message);
    void reloadControlFile();
    // Carries out the room-event knobs that have not been carried out yet.
    void applyRoomEvents();
    void writeClientSettings(const std::string& dir) const;
    // Notes in the ledgers every purse change made since the last call. Only the purses handed
    // out since the last tellChangedPurses can have changed.
    void reconcileLedger(const std::string& cause);
    // Sends "UserDetails" to the lobbies of every logged-in player whose purse changed since they
    // were last told, as a room does after every money move. Called between steps, when no
    // purse handed out is held any more: the purses handed out are forgotten.
    void tellChangedPurses();
    // Opens the room's database (refusing a damaged one), imports the money file of earlier
    // versions into a new one, and reads back what an earlier start kept: the chips left on cash
    // seats return to the purses, the tournaments cut off are cancelled with their entries given back.
    void openRecords();
    // A new database takes the money file (and the game id file) once; the files are renamed.
    void importOldFiles();
    // Reads the accounts and profiles from the database (a database without accounts takes
    // accounts.txt once, renamed then) and keeps every later change of them there.
    void openAccounts();
    // The tournament part of the records as rows of their tables.
    void tournamentRows(std::array<std::map<CSqlRow, CSqlRow>, CRoomDatabase::tTableCount>& rows,
                        CStoredMoney& counters) const;
    // Writes the changed rows into the database's open transaction; whether table or tournament
    // state was among them. tournaments: also look at the tournaments' records.
    bool stageRecords(bool tournaments);
    // Whether a move booked since the last commit may belong to a tournament (an entry, a prize,
    // a ticket, an unbooked change): only then must the tournaments' records be looked at with it.
    bool tournamentMoneyMoved() const;
    // Puts the purses, ledgers and limits of the players touched back as last committed.
    void undoUncommitted();
    // commitRecords; tournaments: also the tournaments' records (else only money, limits and seats).
    bool commitChanges(const std::string& cause, bool tournaments);
    // Whether the player's money is kept: accounts' are, bots' are not (accounts are never removed,
    // so a player found once is remembered).
    bool keptPlayer(std::uint32_t playerId) const
    {
        if (m_keptPlayers.count(playerId) != 0)
            return true;
        if (m_accounts.findByPlayerId(playerId) == nullptr)
            return false;
        m_keptPlayers.insert(playerId);
        return true;
    }
    void addLedgerEntry(std::uint32_t playerId, std::int32_t moneyType, long long before, long long after,
                        std::int32_t type, const std::string& notes);
    std::uint32_t reserveGameIds();
    std::int64_t nowMs() const;

    CRoomSettings m_settings;
    CFaultKnobs m_faults;
    CAccountStore m_accounts;
    CRoomDescription m_description;
    CConversationLog m_log;
    std::string m_convertersXml;
    std::string m_miniConfigXml;
    std::unique_ptr<lum::base::net::CSSLContext> m_context;
    std::unique_ptr<IRandomSource> m_chance;
    std::unique_ptr<IRandomSource> m_casinoChance;
    std::vector<CEndpoint> m_endpoints;
    bool m_listening = false;
    std::vector<std::unique_ptr<CRoomConnection>> m_connections;
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_purses;
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_bookedPurses; // as the ledger knows them
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_toldPurses;   // as the lobbies know them
    // The players whose purses purse() handed out (or a failed commit put back) since the last
    // tellChangedPurses: the only purses that may differ from the booked and the told.
    std::set<std::uint32_t> m_handedPurses;
    // Per player the history rows not yet committed (the rest are read from the records by need).
    std::map<std::uint32_t, std::vector<Poker::CTransHistoryRec>> m_ledgers;
    CRoomDatabase m_db;
    // What the database holds as last committed, for the rows a commit writes: per player the
    // purses, the seat chips, the limits, the tournament rows.
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_savedPurses;
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_savedSeatChips;
    std::map<std::uint32_t, Poker::CPlayerLimitsInfo> m_savedLimits;
    std::array<std::map<CSqlRow, CSqlRow>, CRoomDatabase::tTableCount> m_savedRows;
    std::map<std::string, long long> m_savedCounters;
    std::uint32_t m_savedTransactionId = 0;
    // Staged by the commit under way.
    std::map<std::uint32_t, std::map<std::int32_t, long long>> m_pendingSeatChips;
    std::array<std::map<CSqlRow, CSqlRow>, CRoomDatabase::tTableCount> m_pendingRows;
    std::map<std::string, long long> m_pendingCounters;
    bool m_pendingRowsSet = false;
    bool m_stagedBeyondMoney = false;
    mutable std::set<std::uint32_t> m_keptPlayers;
    // Touched since the last commit (kept players only).
    std::set<std::uint32_t> m_touchedPurses;
    std::set<std::uint32_t> m_touchedLimits;
    std::set<std::string> m_touchedAccounts;   // logins
    std::set<std::uint32_t> m_touchedProfiles; // handed out for a change since the last commit
    std::map<std::uint32_t, CSqlRow> m_savedProfiles;
    std::int64_t m_tournamentsCheckedMs = 0;
    std::uint32_t m_nextTransactionId = 1;
    std::map<std::uint32_t, std::map<std::string, std::string>> m_playerOptions;
    std::map<std::uint32_t, CPlayerProfile> m_profiles;
    std::map<std::uint32_t, Poker::CPlayerLimitsInfo> m_limits;
    std::string tablePasswordHash(const std::string& password) const;
    std::map<std::uint32_t, std::string> m_tablePasswords; // table id to the password's keyed hash
    unsigned char m_tablePasswordKey[32] = {};
    int m_nextConnectionId = 1;
    std::size_t m_serveFrom = 0; // the connection a step serves first
    struct CUnfinished
    {
        CContinuation next;
        int typeId;       // of the request
        std::size_t cost; // so far, as charged against the room's step budget
    };
    std::map<int, CUnfinished> m_unfinished;                    // by connection id
    std::map<int, std::unique_ptr<Poker::CMessage>> m_deferred; // by connection id
    std::map<int, std::size_t> m_typeCost; // what a request of the type cost the last time
    int m_httpsPort = 0;
    int m_lobbyPort = 0;
    int m_appPort = 0;
    int m_gamePort = 0;
    std::unique_ptr<CGameServer> m_gameServer;
    // The lobby's statistics over the tables: players seated, tables with players, and a line
    // per game family and money type.
    struct CTableStats
    {
        int seated = 0;
        int nonEmpty = 0;
        std::vector<std::pair<std::pair<int, std::int32_t>, Poker::CLobbyStatDetail>> details;
        std::size_t last = 0; // the line the last table went to
        void add(const CRoomDescription::STableCounts& table, std::uint64_t players);
    };
    CTableStats tableStatsNow() const;
    // Tables of the lobby's statistics walked in one step.
    static constexpr std::size_t kStatsSlice = 10000;
    // A room of more tables than one slice walks them a slice a step into m_statsWalk and reads
    // the last whole walk (m_stats, at most a second and a walk old): a session's opening does
    // not walk every table. A smaller room walks them when asked.
    void walkTableStats(std::size_t slice);
    CTableStats m_stats;
    CTableStats m_statsWalk;
    std::size_t m_statsAt = 0;
    std::int64_t m_statsBeganMs = 0;
    std::int64_t m_startMs = 0;
    std::int64_t m_stallMs = 0; // delay for the replies of the message being handled
    std::int64_t m_controlCheckedMs = 0;
    std::int64_t m_acceptResumeMs = 0;    // listeners rest until then (descriptors short)
    std::int64_t m_shortageLoggedMs = -1; // the shortage last noted
    std::size_t m_acceptFailures = 0;     // since then
    std::int64_t m_controlStamp = -1;
    std::set<std::string> m_spentKnobs;
    CLoginThrottle m_loginThrottle;
    CRegistrationBound m_registrationBound;
    // The clock knob's offset as the web side's threads read it (set on the loop with the knobs).
    std::atomic<std::int64_t> m_sharedClockOffsetS{0};
    CWebBridge* m_webBridge = nullptr;
    int m_wakeFd = -1; // an eventfd in the loop's poll
    struct CSlowJob
    {
        int connectionId = 0;
        std::string address;
        std::int64_t notBeforeMs = 0;
        std::function<void()> start; // submits the work
    };
    std::deque<CSlowJob> m_slowWaiting;          // in the order they came
    std::map<std::string, int> m_slowRunning;    // by address
    std::map<int, std::int64_t> m_slowStartedMs; // by connection: its last work's start
    std::set<int> m_offloaded;                   // connections that wait for a work
    // Last, so that its threads end before anything their jobs were given from goes.
    CWorkerPool m_workers;
};

// The handlers of each role (croomhandlers.cpp).
void registerSessionHandlers(CRoom& room, CHandlerTable& table);
void registerLobbyHandlers(CRoom& room, CHandlerTable& table);
void registerListHandlers(CRoom& room, CHandlerTable& table);
void registerClubHandlers(CRoom& room, CHandlerTable& table);
// The rates the room changes money at: one each way between its dollar and its euro.
std::vector<Poker::CCurrencyExchangeRateInfo> exchangeRates();
// The player's server-held options (croomoptions.cpp).
void registerOptionHandlers(CRoom& room, CHandlerTable& table);
// Registration, activation and the account's changes and limits (croomaccounts.cpp).
void registerAccountHandlers(CRoom& room, CHandlerTable& table);
// Private tables, player look-up, balances, transfers and transactions (croomlobbyservices.cpp).
void registerLobbyServiceHandlers(CRoom& room, CHandlerTable& table);
// Sends what a message knob stands for (croomlobbyservices.cpp); false when its table is not open.
bool sendKnobMessage(CRoom& room, const CFault& knob);
// "UserDetails" of the connection's player; srcMsgId names the request it answers (0: pushed).
// The first letter of the mail box and the domain ("a***@example.org"); "***" for anything else.
std::string maskedEMail(const std::string& eMail);
void sendUserDetails(CRoom& room, CRoomConnection& connection, std::uint32_t srcMsgId = 0);
// Pushes "UserDetails" to each open lobby connection of the player.
void sendUserDetailsToLobbies(CRoom& room, std::uint32_t playerId);

} // namespace localroom
