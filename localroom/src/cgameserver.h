#pragma once

#include "chandlertable.h"
#include "csqlite.h"

#include "cgametable.h"
#include "chandstore.h"
#include "crandomsource.h"
#include "crummytable.h"
#include "csitandgo.h"

#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace localroom
{

class CRoom;
class CRoomConnection;
struct CStoredMoney;

struct CGameServerSettings
{
    std::int64_t botDelayMs = 700;
    std::uint32_t secPerMove = 20;
    std::int64_t moveGraceMs = 0; // the timer's wait after a person's move time
    std::int64_t handPauseMs = 2000;
    std::int64_t scoringPauseMs = 6000; // a scored Chinese hand stays up this long
    long long sitAndGoChips = 1500;
    std::uint32_t handsPerLevel = 6;
    std::uint32_t offerSeconds = 30; // a seat offered to a waiting player is kept this long
    bool quickBots = false;          // bots never wait out a time meant for people
    // Game ids go on from here (the first hand gets the next one).
    std::uint32_t lastGameId = 0;
};

// The game server of the local room: the cash tables of the room description that deal Hold'em,
// Omaha and Omaha high-low, with bots in the seats the description fills, and the sit-and-go
// tournaments. Connections are its subscribers, known by their connection id. A game state that
// does not replay from the one before is logged and never sent.
class CGameServer : public ITableSink, public IRummyTableSink
{
public:
    CGameServer(CRoom& room, const CGameServerSettings& settings);
    ~CGameServer() override;

    // Handlers of the table and play requests, and of the tournament requests.
    void registerTableHandlers(CHandlerTable& table);
    void registerTournamentHandlers(CHandlerTable& table);
    // Hand histories, replays, reports, tournament history and statistics (lobby).
    void registerHistoryHandlers(CHandlerTable& table);
    // Tournament details, prizes, levels, subscriptions, the player's tournaments and tables,
    // tickets and spin-and-go registration (lobby and game; ctournamentservices.cpp).
    void registerServiceHandlers(CHandlerTable& table);
    // "ClientPlayNowRequest" (application server).
    void registerPlayNowHandler(CHandlerTable& table);
    // Opens a cash table of the room's lobby (dealt games only); false when it is not dealt here
    // or already open.
    bool openCashTable(const Poker::CTableInfo& info);
    // Sends a message made for each watcher of the open table; false when there is none.
    bool toTableWatchers(std::uint32_t tableId,
                         const std::function<std::unique_ptr<Poker::CMessage>()>& make);
    // The open tables where a player of the nick sits (poker, then rummy), with the player's id.
    std::vector<std::pair<std::uint32_t, Poker::CTableInfo>> tablesOfNick(const std::string& nick) const;
    // Every nick seated at an open poker or rummy table (bots too), each once with its id.
    std::vector<std::pair<std::uint32_t, std::string>> seatedNicks() const;
    // Runs what the tables have due.
    void tick();
    // Something outside the tables' own steps (a request, a knob) may have changed any table:
    // the next tick looks at every table, not only those with something due.
    void wake() { m_scanAll = true; }
    // Milliseconds until something is due (at most the limit).
    int msUntilDue(int limitMs) const;
    void connectionClosed(int connectionId);
    // Closes a cash table: "TableEvent" 1 to its watchers, the chips back to their owners,
    // "TableClosed" to every logged-in lobby. False when there is no such open cash table.
    bool closeTable(std::uint32_t tableId);
    // The account enters the sit-and-go as its own registration would (the buy-in taken) and the
    // tournament starts; false with the reason when it cannot.
    bool registerByKnob(std::uint32_t tournamentId, const std::string& login, std::string& reason);
    // The player's open insurance offer at the cash table runs the seconds longer (bought time);
    // false when there is no such table or offer.
    bool prolongInsurance(std::uint32_t playerId, std::uint32_t tableId, std::uint32_t seconds);
    // A game connection logged in: tells it the seats its player holds in running tournaments.
    void playerLoggedIn(CRoomConnection& c);
    // A game connection's player logs out: he stands up at every cash table and leaves its wait
    // list, the chips going back to his balance (a lost connection keeps the seat).
    void playerLoggingOut(CRoomConnection& c);
    std::size_t mismatches() const { return m_mismatches; }
    // A finished hand as one person saw it, for the room's records (the hand-by-number look-up
    // after a restart).
    struct CHandView
    {
        std::uint32_t gameId = 0;
        std::uint32_t playerId = 0;
        std::uint32_t tableId = 0;
        std::string report;       // in English
        std::string germanReport; // in German
        std::string replay;       // the replay record's bytes
        // The hand with this person's seat alone (no moves, awards or replays): his list row.
        CHandRecord listed;
    };
    // Card codes as the records keep them ("12,-1,40"; empty for none) and back; the reading
    // throws std::runtime_error for a text that is no such list.
    static std::string cardsText(const std::vector<int>& cards);
    static std::vector<int> cardsOfText(const std::string& text);
    // The views of the hands finished since the last call.
    std::vector<CHandView> takeHandViews() { return std::move(m_handViews); }
    // Per player (bots aside) and money type, the chips on the seats of open cash tables (what
    // the room owes back when the tables go with it); a hand under way counts as not dealt, so the
    // figure changes at a hand's end, a buy-in or a top-up.
    std::map<std::uint32_t, std::map<std::int32_t, long long>> chipsAtCashTables() const;
    // What the room keeps of the tournaments' money across starts, for the players kept: the
    // entries into scheduled tournaments, the tickets, the tickets that paid entries, the
    // registrations in sit-and-gos that have not started (by their listed ids), the entries of the
    // runs under way, the runs played and the next ids.
    void keptTournamentMoney(CStoredMoney& into, const std::function<bool(std::uint32_t)>& kept) const;
    // Puts back what an earlier start kept. A sit-and-go registration that no longer fits (the
    // sit-and-go gone from the room, started or full) gets its money or ticket back, noted in the log;
    // so does every entry of a run that was under way (the run is cancelled). Listed sit-and-gos
    // whose first run was played open under fresh run ids.
    void restoreTournamentMoney(CStoredMoney& money);
    // The lobby records with what the server's tables and tournaments have now.
    Poker::CTableInfo liveInfo(const Poker::CTableInfo& table) const;
    // The table's record written over out (a list's element, filled in place).
    void liveInfoInto(const Poker::CTableInfo& table, Poker::CTableInfo& out) const;
    // Whether the table was closed while the room runs (its record stays in the description).
    bool tableClosed(std::uint32_t tableId) const;
    // The players the table's live record shows, without making the record.
    std::uint64_t livePlayers(const Poker::CTableInfo& table) const;
    // The same for the table of the id, described with that many players.
    std::uint64_t livePlayers(std::uint32_t tableId, std::uint64_t described) const;
    Poker::CTournamentInfo liveInfo(const Poker::CTournamentInfo& tournament) const;
    // The same, marked registered when the player (0: none) holds an entry that is still live.
    Poker::CTournamentInfo liveInfo(const Poker::CTournamentInfo& tournament, std::uint32_t playerId) const;
    // The spin tournaments registrations made, of the type (0: any), for the tournament lists.
    std::vector<Poker::CTournamentInfo> spinTournaments(std::int32_t tournamentType) const;

    // ITableSink
    void gameState(CGameTable& table, int subscriber, const Poker::CClientGameState& state,
                   const std::vector<Poker::CAnimationEvent>& events) override;
    void replayFailed(CGameTable& table, int subscriber, const std::string& what) override;
    void seatReserved(CGameTable& table, std::uint32_t playerId, int seat, int timeoutSec) override;
    void chipsReturned(CGameTable& table, std::uint32_t playerId, long long amount) override;
    void personSeated(CGameTable& table, std::uint32_t playerId) override;
    void betweenHands(CGameTable& table) override;
    void handFinished(CGameTable& table, CHandRecord&& hand) override;
    void insuranceOffered(CGameTable& table, std::uint32_t playerId,
                          const Poker::CInsuranceOffer& offer) override;
    void insurancePaid(CGameTable& table, std::uint32_t playerId, long long amount) override;

    // IRummyTableSink
    void rummyGameState(CRummyTable& table, int subscriber, const Poker::CRummyClientGameState& state,
                        const std::vector<Poker::CAnimationEvent>& events) override;
    void rummyReplayFailed(CRummyTable& table, int subscriber, const std::string& what) override;
    void rummyChipsReturned(CRummyTable& table, std::uint32_t playerId, long long amount) override;
    void rummySeatsMayHaveChanged(CRummyTable& table) override;

    // The player's avatar changed: the tables he sits at show it.
    void avatarChanged(std::uint32_t playerId);

private:
    // The handlers the registrations' tables name, one for each message type.
    // The table and play requests (ctablerequests.cpp).
    void onSelectTable(CRoomConnection& c, const Poker::CMessage& m);
    void onTableSitDownBuyInRangeRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onUnreserveSeat(CRoomConnection& c, const Poker::CMessage& m);
    void onGetTableState(CRoomConnection& c, const Poker::CMessage& m);
    void onJoinWaitList(CRoomConnection& c, const Poker::CMessage& m);
    void onReserveSeat(CRoomConnection& c, const Poker::CMessage& m);
    void onSitDown(CRoomConnection& c, const Poker::CMessage& m);
    void onTableMoneyReturn(CRoomConnection& c, const Poker::CMessage& m);
    void onPlayerCommand(CRoomConnection& c, const Poker::CMessage& m);
    void onChat(CRoomConnection& c, const Poker::CMessage& m);
    void onPlay(CRoomConnection& c, const Poker::CMessage& m);
    void setAway(CRoomConnection& c, const Poker::CMessage& m, bool toAway);
    void onGoToAway(CRoomConnection& c, const Poker::CMessage& m);
    void onReturnFromAway(CRoomConnection& c, const Poker::CMessage& m);
    void leaveTable(CRoomConnection& c, const Poker::CMessage& m, bool unsubscribe);
    void onLeaveTable(CRoomConnection& c, const Poker::CMessage& m);
    void onLeaveTableWithoutUnsubscribe(CRoomConnection& c, const Poker::CMessage& m);
    // The insurance decision (ctableinsurance.cpp).
    void onInsuranceDecision(CRoomConnection& c, const Poker::CMessage& m);
    // Hand histories, replays, reports and statistics (chandhistoryrequests.cpp); a request
    // of a player not logged in is refused.
    bool checkLoggedIn(CRoomConnection& c, const Poker::CMessage& m);
    void onGetHandsHistory(CRoomConnection& c, const Poker::CMessage& m);
    void onGetGameReplay(CRoomConnection& c, const Poker::CMessage& m);
    void onGetGameReport(CRoomConnection& c, const Poker::CMessage& m);
    void onHistoryPlayerInTournamentReqest(CRoomConnection& c, const Poker::CMessage& m);
    void onPlayerStatisticRequest(CRoomConnection& c, const Poker::CMessage& m);
    // Tournament registrations and rebuys (ctournamententries.cpp).
    void onRegisterInTournament(CRoomConnection& c, const Poker::CMessage& m);
    void onRebuyRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onUnregisterInTournament(CRoomConnection& c, const Poker::CMessage& m);
    // Tournament details, the player's tournaments and tables, tickets and spins
    // (ctournamentservices.cpp); a request naming no known tournament is refused.
    bool checkKnownTournament(CRoomConnection& c, const Poker::CMessage& m, Poker::CTournamentInfoEx& info);
    void onTournamentSubscription(CRoomConnection& c, const Poker::CMessage& m);
    void onGetLobbyTournamentInfo(CRoomConnection& c, const Poker::CMessage& m);
    void onTournamentPrizeDistributionRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onRulesConfigRequest(CRoomConnection& c, const Poker::CMessage&);
    void onPlayerInTournamentStatusRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onTournamentConfirm(CRoomConnection& c, const Poker::CMessage& m);
    void onGetPlayerTournaments(CRoomConnection& c, const Poker::CMessage& m);
    void onGetPlayerTables(CRoomConnection& c, const Poker::CMessage& m);
    void onGrantTicketListRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onGrantTicketListForTournamentRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onGetTournamentsListForGrantTicket(CRoomConnection& c, const Poker::CMessage& m);
    void onGrantTicketTournamentSatteliteRequest(CRoomConnection& c, const Poker::CMessage& m);
    void onConvertGrantTicketToMoney(CRoomConnection& c, const Poker::CMessage& m);
    void onRegisterInSpinTournamentsRequest(CRoomConnection& c, const Poker::CMessage& m);

    // The player's lobbies get "UserDetails" with the new money list, as after any balance change.
    void tellBalance(std::uint32_t playerId);
    // A request about a rummy table of this server, handled; false for any other table.
    bool handleRummy(CRoomConnection& c, const Poker::CMessage& m);
    bool openRummyTable(const Poker::CTableInfo& info);
    // The avatar id a seat shows for a player: the account's picture, none for bots.
    std::function<std::uint32_t(std::uint32_t playerId)> avatarSource();
    // Notes the table (null: none) under the id in m_tableAt.
    void indexTable(std::uint32_t tableId, CGameTable* table);
    const CGameTable* tableById(std::uint32_t tableId) const;
    CGameTable* tableFor(CRoomConnection& c, const Poker::CMessage& m, bool mustLogIn);
    void sendTableState(CRoomConnection& c, CGameTable& table, std::uint32_t srcMsgId);
    // "TableState": the seats with each one's chips as they stood when the running hand began (what a
    // seat put into it counted back), so that the figures change when a hand ends, a player buys in
    // or leaves, not with every bet; then the wait list.
    std::unique_ptr<Poker::CMessage> tableState(const CGameTable& table, std::uint32_t srcMsgId);
    // A connection that asked for a table's state (the lobby's list of its players) hears of the
    // seats again whenever they change; it reads at most kMostListedTables tables, the oldest gives
    // way to a new one.
    void addListReader(int connectionId, std::uint32_t tableId);
    // The connection no longer reads the table's list; a table without readers forgets what it told.
    void dropListReader(int connectionId, std::uint32_t tableId);
    // The seated players with each one's chips as the running hand began (what the seat put into it
    // counted back).
    std::vector<Poker::CTablePlayerInfo> listedSeats(const CGameTable& table) const;
    // The table's seats may have changed (a hand ended, a person took a seat or left, the chips
    // added for the next hand arrived): its readers get a "TableState" when it lists other players
    // or other chips than the one they had last.
    void tellListReaders(const CGameTable& table);
    // The same at a rummy table, whose seats hold their chips between payouts.
    void tellListReaders(const CRummyTable& table);
    // The readers of the table's list when the seats differ from what they were told last (noted
    // as told now); null when there is nobody to tell.
    const std::set<int>* readersToTell(std::uint32_t tableId,
                                       const std::vector<Poker::CTablePlayerInfo>& seats);
    // "TableState" of a rummy table: its seats as its window shows them; it has no wait list.
    std::unique_ptr<Poker::CMessage> rummyTableState(const CRummyTable& table, std::uint32_t srcMsgId);
    // The level of the tournament playing at the table: its number and the blinds now and next
    // (null: not a tournament table).
    std::unique_ptr<Poker::CMessage> tournamentStateFor(const CGameTable& table) const;
    // Game states made while a request is handled wait for its reply: they go out when the
    // outermost hold ends, also when the handler throws.
    class CHold
    {
    public:
        explicit CHold(CGameServer& server) : m_server(server), m_outer(!server.m_holding)
        {
            server.m_holding = true;
        }
        ~CHold()
        {
            if (m_outer)
                m_server.release();
        }
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;

    private:
        CGameServer& m_server;
        bool m_outer;
    };
    void release();
    // Ticks the tables with something due and notes those still waiting for something.
    template <typename Tables>
    void tickAll(Tables& tables, std::vector<std::uint32_t>& awake, std::int64_t nowUs);
    template <typename Tables>
    void tickAwake(Tables& tables, std::vector<std::uint32_t>& awake, std::int64_t nowUs);
    void applyInsuranceKnobs();
    void deliver(int connectionId, std::unique_ptr<Poker::CMessage> message);
    // A registration starts the sit-and-go unless it waits for people and has free seats.
    bool startsNow(const CSitAndGo& sng) const;
    // freeSeats: kept from the bots for late entries.
    void startSitAndGo(CSitAndGo& sng, std::size_t freeSeats = 0);
    // Scheduled tournaments start when the tournaments' clock passes their start: the entries take
    // seats, bots fill the table but for a seat for late entries; the "Lr" flag lasts while late
    // registration does.
    void runSchedule();
    void startScheduled(const Poker::CTournamentInfo& t, std::int64_t startSeconds);
    // The tournaments' clock: the system's, moved by the clock knob; seconds since 1970 (UTC).
    std::int64_t tournamentNowS() const;
    // A registration or re-entry in a running scheduled tournament.
    void lateRegister(CRoomConnection& c, const Poker::CMessage& m, CSitAndGo& sng);
    // A message made for each of the player's lobby (or game) connections; the second form makes
    // it for the connection it goes to (its language, say).
    void announceToPlayer(std::uint32_t playerId, bool lobby,
                          const std::function<std::unique_ptr<Poker::CMessage>()>& make);
    void
    announceToPlayer(std::uint32_t playerId, bool lobby,
                     const std::function<std::unique_ptr<Poker::CMessage>(const CRoomConnection&)>& make);
    Poker::CTournamentInfoEx tournamentInfo(const CSitAndGo& sng) const;
    std::unique_ptr<CSitAndGo> newSitAndGo(const Poker::CTournamentInfo& info) const;
    struct CTicket
    {
        Poker::CGrantTicketInfo info;
        std::uint32_t tournamentId = 0;
    };
    struct CSpinPrizeItem
    {
        long long buyIn = 0;
        long long entryFee = 0;
        std::uint32_t maxMultiplier = 0;
    };
    struct CSpin
    {
        std::vector<long long> pools; // every pool the draw could give, smallest first
        long long pool = 0;           // the one drawn
        std::int32_t index = -1;      // its place in pools
    };
    // The player's tickets; the room's tickets are given on the first call.
    std::vector<CTicket>& ticketsOf(std::uint32_t playerId);
    // The ticket as a connection in the language given reads it: the room's German name for "de"
    // where the room names the ticket so, else the name it holds.
    Poker::CGrantTicketInfo ticketShown(const CTicket& ticket, const std::string& locale) const;
    // A usable ticket of the player for the tournament, or null.
    CTicket* usableTicket(std::uint32_t playerId, std::uint32_t ticketId, std::uint32_t tournamentId);
    // The record of a sit-and-go or of a listed tournament; false when there is none.
    bool findTournament(std::uint32_t tournamentId, Poker::CTournamentInfoEx& out) const;
    const std::vector<CSpinPrizeItem>& spinPrizeItems();
    // Registers the player in a new spin bought at the item; its id.
    std::uint32_t startSpin(CRoomConnection& c, const CSpinPrizeItem& item);
    // The running table of the tournament where the player sits, or null.
    CGameTable* tableOfPlayer(std::uint32_t tournamentId, std::uint32_t playerId);

    CRoom& m_room;
    CGameServerSettings m_settings;
    IRandomSource& m_random; // the room's
    std::uint32_t m_gameCounter = 0;
    std::map<std::uint32_t, std::unique_ptr<CGameTable>> m_tables;
    // The same tables by id for ids below kIndexedIds (the listed ones; tournament tables count up
    // from there): a list of many tables finds each without a walk down the map.
    static constexpr std::uint32_t kIndexedIds = 500000;
    std::vector<CGameTable*> m_tableAt;
    // The tables each connection subscribed to (by connection id), for its close.
    std::map<int, std::set<std::uint32_t>> m_watched;
    // The readers of each table's players list (connection ids), the tables each connection reads
    // (oldest first), and what the readers of a table were told last: player, seat and chips.
    static constexpr std::size_t kMostListedTables = 4;
    struct CListedSeat
    {
        std::uint32_t playerId = 0;
        std::uint64_t seat = 0;
        long long cash = 0;
        bool operator==(const CListedSeat& o) const
        {
            return playerId == o.playerId && seat == o.seat && cash == o.cash;
        }
    };
    std::map<std::uint32_t, std::set<int>> m_listReaders;
    std::map<int, std::vector<std::uint32_t>> m_listedTables;
    std::map<std::uint32_t, std::vector<CListedSeat>> m_listTold;
    std::map<std::uint32_t, std::unique_ptr<CRummyTable>> m_rummyTables;
    std::map<std::uint32_t, std::unique_ptr<CSitAndGo>> m_sitAndGos;
    std::map<std::uint32_t, std::uint32_t> m_tournamentOfTable;
    std::vector<std::pair<int, std::unique_ptr<Poker::CMessage>>> m_held;
    bool m_holding = false;
    std::size_t m_mismatches = 0;
    // The tables with something due, as the last look at every table found them; an idle room's
    // loop costs nothing per table.
    std::vector<std::uint32_t> m_awake;
    std::vector<std::uint32_t> m_awakeRummy;
    bool m_scanAll = true;
    std::size_t m_tableCount = 0;
    std::set<std::uint32_t> m_insured; // cash tables the insurance knob switched on
    // The tables a person has sat at since they opened: the only ones whose seats can hold
    // money of the room's (the others hold bots).
    std::set<std::uint32_t> m_peopledTables;
    // The earliest start of a listed tournament still to start (tournament clock), and the clock
    // at the last look.
    std::int64_t m_nextScheduledS = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_scheduleCheckedS = std::numeric_limits<std::int64_t>::min();
    CHandStore m_hands;
    std::vector<CHandView> m_handViews;
    // The replay of a hand an earlier start kept; false when there is none.
    bool keptReplay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out);
    // A row of the records' hand list as a hand with the player's seat alone; false (logged) for a
    // row that cannot be read.
    bool keptHandRow(const CSqlRow& row, CHandRecord& hand);

    CInsuranceOddsTable m_insuranceOdds; // of the mini configuration

    std::map<std::uint32_t, std::vector<Poker::CHistoryPlayerInTournamentRec>> m_tournamentHistory;
    std::uint32_t m_nextTournamentTable = kIndexedIds;
    std::map<std::uint32_t, std::vector<CTicket>> m_tickets;
    std::uint32_t m_nextTicketId = 1;
    // The ticket that paid an entry: (tournament, player) to ticket id.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> m_entryTickets;
    std::map<std::uint32_t, CSpin> m_spins;
    // Entries in scheduled tournaments (which the room lists but does not run): tournament to
    // player to the money paid (0 for a ticket entry).
    std::map<std::uint32_t, std::map<std::uint32_t, long long>> m_scheduledEntries;
    // The room's own named entrants of a listed scheduled tournament (its "registered" count, up to
    // a limit), and the k-th of them; the entries counted with the people's.
    std::uint32_t roomEntrantCount(std::uint32_t tournamentId) const;
    Poker::CPlayerInTournamentInfo roomEntrant(const Poker::CTournamentInfo& t, std::uint32_t k) const;
    std::uint32_t scheduledEntryCount(const Poker::CTournamentInfo& t) const;
    // The country name a players list shows for the player (a bot's by its id).
    std::string countryOf(std::uint32_t playerId) const;
    // A listed scheduled tournament open for entries, or null.
    const Poker::CTournamentInfo* scheduled(std::uint32_t tournamentId) const;
    bool registerScheduled(CRoomConnection& c, const Poker::CMessage& m, const Poker::CTournamentInfo& t);
    // Why the player's limits refuse an entry into the tournament (empty: they allow it).
    std::string entryLimitRefusal(std::uint32_t playerId, const Poker::CTournamentInfo& info);
    // What an entry costs the player: the price in the tournament's money, or, when the request
    // asks for a change at the room's rate and that money falls short, the change's amount in the
    // source money. Why it cannot be paid (empty: it can).
    struct CEntryPayment
    {
        std::int32_t moneyType = 0;
        long long amount = 0;
    };
    std::string entryPayment(std::uint32_t playerId, const Poker::CMessage& m,
                             const Poker::CTournamentInfo& info, long long price, CEntryPayment& payment);
    bool unregisterScheduled(std::uint32_t playerId, std::uint32_t tournamentId);
    // Scheduled tournaments that started: id to the end of their late registration (clock seconds).
    std::map<std::uint32_t, std::int64_t> m_lateRegistrationEnds;
    std::vector<CSpinPrizeItem> m_spinItems;
    bool m_spinItemsRead = false;
    std::uint32_t m_nextSpinId = 700000;
    // A listed sit-and-go's first run plays under the listed id, every later run under an id of
    // its own: listed id to its open run, and a later run to its listed id.
    std::map<std::uint32_t, std::uint32_t> m_runs;
    std::map<std::uint32_t, std::uint32_t> m_listedOf;
    std::uint32_t m_nextRunId = 400000;
    std::uint32_t runOf(std::uint32_t listed) const;
    // The player's place and prize: the table's event to him at the table, else his lobby's
    // tournament result.
    void tellFinish(CGameTable& table, const CSitAndGo& sng, std::uint32_t player, std::uint32_t place);
    // The bust knob of the sit-and-go (a test's): one of its bots' stacks passed to another seat.
    void bustBotOnKnob(CGameTable& table, const CSitAndGo& sng);
    std::uint32_t listedId(std::uint32_t run) const;
};

} // namespace localroom
