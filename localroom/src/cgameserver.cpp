#include "cgameserver.h"

#include "croom.h"

#include "records/room/cchatmessageinfo.h"
#include "records/table/cinsuranceoffer.h"
#include "records/table/ctableevent.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/datetime.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

constexpr std::size_t kMaxChatBytes = 512;
constexpr int kTableClosedEvent = 1;
// The tournament's end for the player with a prize (a box that closes the window), a server
// notice (an information box) and an end without prize (kept so that no table-closed box follows).
constexpr int kTournamentEndWithPrizeEvent = 5;
constexpr int kTournamentEndEvent = 6;
constexpr int kServerNoticeEvent = 8;
constexpr int kCommandSitOut = 13;
constexpr int kCommandDeclineAddOn = 6;
constexpr int kCommandAutoBlindsOn = 10;
constexpr int kCommandAutoBlindsOff = 11;
constexpr std::uint32_t kBuyInRangeSeconds = 60;
constexpr int kStepsPerTick = 4;
// "GoToTable" for a player without a seat: the client reads 255 as "no seat of his own".
constexpr int kGoToNoSeat = 255;
// A table's due time when it waits for nothing.
constexpr std::int64_t kNothingDue = std::numeric_limits<std::int64_t>::max();
constexpr int kCommandPoolParticipation = 14;

bool dealtByTheRoom(int gameType)
{
    return gameType == 'H' || gameType == '6' || gameType == 'O' || gameType == 'P' || gameType == 'X' ||
           gameType == 'S' || gameType == 'R' || gameType == 'D' || gameType == 'B';
}

} // namespace

CGameServer::CGameServer(CRoom& room, const CGameServerSettings& settings)
    : m_room(room), m_settings(settings), m_random(room.chance()), m_gameCounter(settings.lastGameId)
{
    m_insuranceOdds.load(room.miniConfigXml());
    for (const Poker::CTableInfo& info : room.description().tables())
    {
        if (!openCashTable(info))
            openRummyTable(info);
    }
    for (const Poker::CTournamentInfo& info : room.description().tournaments())
    {
        if (info.m_tournamentType != 'G' || !dealtByTheRoom(info.m_gameType))
            continue;
        m_sitAndGos.emplace(info.m_id, newSitAndGo(info));
    }
}

bool CGameServer::openCashTable(const Poker::CTableInfo& info)
{
    if (!dealtByTheRoom(info.m_gameType) || info.m_tour != 0 || info.m_seats < 2 || info.m_seats > 10 ||
        m_tables.count(info.m_tableId) != 0)
        return false;
    CGameTableSettings base;
    base.botDelayUs = m_settings.botDelayMs * 1000;
    base.secPerMove = m_settings.secPerMove;
    base.handPauseUs = m_settings.handPauseMs * 1000;
    base.offerSec = m_settings.offerSeconds;
    {
        CGameTableSettings s = base;
        s.info = info;
        s.rules.gameType = info.m_gameType;
        s.rules.potType = info.m_potType == 'F' || info.m_potType == 'P' ? info.m_potType : 'U';
        s.rules.smallBlind = std::max(1LL, info.m_smallBlind);
        s.rules.bigBlind = std::max(s.rules.smallBlind, info.m_bigBlind);
        s.rules.ante = std::max(0LL, info.m_ante);
        // Real money tables take 5% of pots that saw a flop, up to three big blinds.
        s.rules.rakePerMille = info.m_moneyType == 'P' ? 0 : 50;
        s.rules.rakeCap = 3 * s.rules.bigBlind;
        auto table =
            std::make_unique<CGameTable>(s, m_random, lum::base::systemClock(), *this, m_gameCounter);
        // The players the lobby shows at the table are bots.
        const std::size_t bots = std::min<std::size_t>(info.m_plrs, info.m_seats);
        table->addBots(bots, (table->minBuyIn() + table->maxBuyIn()) / 2);
        const auto placed = m_tables.emplace(info.m_tableId, std::move(table));
        if (placed.second)
            indexTable(info.m_tableId, placed.first->second.get());
    }
    return true;
}

bool CGameServer::toTableWatchers(std::uint32_t tableId,
                                  const std::function<std::unique_ptr<Poker::CMessage>()>& make)
{
    const auto it = m_tables.find(tableId);
    if (it == m_tables.end() || it->second->closed())
        return false;
    CHold hold(*this);
    for (int subscriber : it->second->subscribers())
        deliver(subscriber, make());
    return true;
}

std::vector<std::pair<std::uint32_t, Poker::CTableInfo>>
CGameServer::tablesOfNick(const std::string& nick) const
{
    std::vector<std::pair<std::uint32_t, Poker::CTableInfo>> found;
    for (const auto& [id, table] : m_tables)
    {
        if (table->closed())
            continue;
        for (const Poker::CTablePlayerInfo& p : table->seatedPlayers())
        {
            if (p.m_playerNick.c_str() == nick)
                found.emplace_back(p.m_playerId, table->info());
        }
    }
    return found;
}

std::vector<std::pair<std::uint32_t, std::string>> CGameServer::seatedNicks() const
{
    std::map<std::string, std::uint32_t> nicks;
    for (const auto& [id, table] : m_tables)
    {
        if (table->closed())
            continue;
        for (const Poker::CTablePlayerInfo& p : table->seatedPlayers())
            nicks.emplace(p.m_playerNick.c_str(), p.m_playerId);
    }
    std::vector<std::pair<std::uint32_t, std::string>> result;
    for (const auto& [nick, id] : nicks)
        result.emplace_back(id, nick);
    return result;
}

bool CGameServer::openRummyTable(const Poker::CTableInfo& info)
{
    if ((info.m_gameType != 'A' && info.m_gameType != 'V' && info.m_gameType != 'W') || info.m_tour != 0 ||
        info.m_seats < 2 || info.m_seats > 6 || m_rummyTables.count(info.m_tableId) != 0 ||
        m_tables.count(info.m_tableId) != 0)
        return false;
    CRummyTableSettings s;
    s.info = info;
    s.botDelayUs = m_settings.botDelayMs * 1000;
    s.secPerMove = m_settings.secPerMove;
    // A pool or deals seat has as long to take part as a waiting player has to take an offered seat.
    s.confirmSec = m_settings.offerSeconds;
    s.quickBots = m_settings.quickBots;
    s.rules.gameType = info.m_gameType;
    // Points tables play for the big blind per point; a pool's or a deals match's entry is the
    // table's least buy-in, the amount its participation question names.
    s.rules.pointValue = std::max(1LL, info.m_bigBlind);
    s.rules.poolEntry = std::max({1LL, info.m_bigBlind, info.m_minBuyinAmount});
    s.rules.pauseSec =
        static_cast<std::uint32_t>(std::max<std::int64_t>(1, m_settings.handPauseMs / 1000 + 3));
    auto table = std::make_unique<CRummyTable>(s, m_random, lum::base::systemClock(), *this, m_gameCounter);
    const std::size_t bots = std::min<std::size_t>(info.m_plrs, info.m_seats);
    table->addBots(bots, table->maxBuyIn());
    m_rummyTables.emplace(info.m_tableId, std::move(table));
    return true;
}

void CGameServer::rummyGameState(CRummyTable&, int subscriber, const Poker::CRummyClientGameState& state,
                                 const std::vector<Poker::CAnimationEvent>& events)
{
    auto m = m_room.create("RummyGameState");
    m->set("gameState", state);
    for (const auto& e : events)
        m->append("events", e);
    deliver(subscriber, std::move(m));
}

void CGameServer::rummyReplayFailed(CRummyTable& table, int subscriber, const std::string& what)
{
    ++m_mismatches;
    m_room.log().event(subscriber, "game", "replay-mismatch",
                       "rummy table " + std::to_string(table.id()) + ": " + what + " (state not sent)");
}

void CGameServer::rummyChipsReturned(CRummyTable& table, std::uint32_t playerId, long long amount)
{
    m_room.book(playerId, table.settings().info.m_moneyType, amount, CRoom::mvFromTable,
                table.settings().info.m_name.c_str());
    tellBalance(playerId);
}

void CGameServer::tellBalance(std::uint32_t playerId)
{
    m_room.forEachConnection(ERole::Lobby,
                             [this, playerId](CRoomConnection& other)
                             {
                                 if (other.session().loggedIn && other.session().playerId == playerId)
                                     sendUserDetails(m_room, other, 0);
                             });
}

bool CGameServer::handleRummy(CRoomConnection& c, const Poker::CMessage& m)
{
    const auto it = m_rummyTables.find(m.get<unsigned int>("tableId"));
    if (it == m_rummyTables.end())
        return false;
    CRummyTable& table = *it->second;
    const std::string type = m.type().name().c_str();
    const bool loggedIn = c.session().loggedIn;
    const std::uint32_t player = c.session().playerId;
    CHold hold(*this);
    if (type == "SelectTable")
    {
        if (!m_room.tablePasswordMatches(table.id(), m.get<CStringUtf8>("password").c_str()))
        {
            m_room.sendResult(c, m, 1, "wrong password for this table");
            return true;
        }
        auto reply = m_room.replyTo(m, "GoToTable");
        reply->set("info", table.info());
        const std::size_t seat = loggedIn ? table.dealer().seatOf(player) : CRummyDealer::kNoSeat;
        reply->set<int>("seatIdx", seat == CRummyDealer::kNoSeat ? kGoToNoSeat : static_cast<int>(seat));
        reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
        m_room.send(c, std::move(reply));
    }
    if (type == "SelectTable" || type == "GetTableState")
    {
        auto state = m_room.create("TableState");
        state->set<unsigned int>("srcMsgId", type == "GetTableState" ? m.messageId() : 0);
        state->set<unsigned int>("tableId", table.id());
        for (const auto& p : table.seatedPlayers())
            state->append("seats", p);
        state->set<unsigned int>("playerEntryIdx", 0);
        state->set<bool>("isRealTable", true);
        state->set<unsigned int>("summaryState", 0);
        deliver(c.id(), std::move(state));
        if (type == "SelectTable")
        {
            table.subscribe(c.id(), loggedIn ? player : 0);
            m_watched[c.id()].insert(table.id());
        }
        return true;
    }
    if (type == "TableSitDownBuyInRangeRequest")
    {
        auto reply = m_room.replyTo(m, "SitDownBuyInRangeResponse");
        reply->set<long long>("minAmount", table.minBuyIn());
        reply->set<long long>("maxAmount", table.maxBuyIn());
        reply->set<unsigned int>("secondsRangeValid", kBuyInRangeSeconds);
        deliver(c.id(), std::move(reply));
        return true;
    }
    if (!loggedIn)
    {
        if (type == "LeaveTable" || type == "LeaveTableWithoutUnsubsribe")
        {
            if (type == "LeaveTable")
                table.unsubscribe(c.id());
            m_room.sendResult(c, m, 0, "OK");
        }
        else
            m_room.sendResult(c, m, 1, "log in first");
        return true;
    }
    std::string reason;
    bool ok = true;
    if (type == "ReserveSeat" || type == "UnreserveSeat" || type == "JoinWaitList")
    {
        // Rummy seats are taken at once: a reservation holds nothing.
        ok = type != "JoinWaitList";
        reason = "a rummy table has no wait list";
    }
    else if (type == "SitDown")
    {
        const long long cash = m.get<long long>("cash");
        auto& balance = m_room.purse(player)[table.settings().info.m_moneyType];
        if (!m_room.tablePasswordMatches(table.id(), m.get<CStringUtf8>("password").c_str()))
            ok = false, reason = "wrong password for this table";
        else if (cash < 0 || cash > balance)
            ok = false, reason = "not enough money";
        else if ((ok = table.sitDown(player, c.session().login, m.get<int>("seatIdx"), cash, reason)))
            m_room.book(player, table.settings().info.m_moneyType, -cash, CRoom::mvToTable,
                        table.settings().info.m_name.c_str());
    }
    else if (type == "Play" || type == "PlayEx")
    {
        const std::vector<int> cardIndexes =
            m.type().hasField("cardIndexes") ? m.elements<int>("cardIndexes").values() : std::vector<int>();
        ok = table.act(player, m.get<int>("action"), cardIndexes, reason);
    }
    else if (type == "PlayerCommand")
    {
        const int command = m.get<int>("command");
        if (command == kCommandPoolParticipation)
            ok = table.confirmParticipation(player, reason);
        else if (command == kCommandSitOut)
            table.setAway(player, true);
    }
    else if (type == "GoToAway" || type == "ReturnFromAway")
    {
        ok = table.setAway(player, type == "GoToAway");
        reason = "not seated";
    }
    else if (type == "LeaveTable" || type == "LeaveTableWithoutUnsubsribe")
    {
        table.standUp(player);
        if (type == "LeaveTable")
            table.unsubscribe(c.id());
    }
    else
        return false;
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
    return true;
}

std::unique_ptr<CSitAndGo> CGameServer::newSitAndGo(const Poker::CTournamentInfo& info) const
{
    return std::make_unique<CSitAndGo>(info, m_settings.sitAndGoChips, m_settings.handsPerLevel,
                                       m_room.description().extras(listedId(info.m_id)).rebuyLevels);
}

CGameTable* CGameServer::tableOfPlayer(std::uint32_t tournamentId, std::uint32_t playerId)
{
    for (const auto& [tableId, tournament] : m_tournamentOfTable)
    {
        if (tournament != tournamentId)
            continue;
        CGameTable& table = *m_tables.at(tableId);
        if (!table.closed() && table.dealer().seatOf(playerId) != CDealer::kNoSeat)
            return &table;
    }
    return nullptr;
}

CGameServer::~CGameServer() = default;

void CGameServer::tick()
{
    CHold hold(*this);
    runSchedule();
    // The insurance knob switches the offers of a cash table on and off; a stacked deck of a cash
    // table deals its next hand.
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind != EFault::StackTable)
            continue;
        const auto table = m_tables.find(static_cast<std::uint32_t>(std::stoul(f.argument)));
        if (table != m_tables.end() && !table->second->dealer().handRunning() &&
            m_room.takeKnob(EFault::StackTable, f.argument))
        {
            table->second->dealer().stackDeck(f.cards);
            m_room.log().event(0, "game", "fault", CFaultKnobs::describe(f));
            m_scanAll = true;
        }
    }
    applyInsuranceKnobs();
    // A few steps per table with something due, then the connections are served again. Only the
    // tables found waiting for something are looked at, unless anything may have changed the
    // others since the last look at all of them.
    const std::int64_t now = lum::base::systemClock().nowMicroseconds();
    if (m_tables.size() + m_rummyTables.size() != m_tableCount)
        m_scanAll = true;
    if (m_scanAll)
    {
        m_scanAll = false;
        m_tableCount = m_tables.size() + m_rummyTables.size();
        tickAll(m_tables, m_awake, now);
        tickAll(m_rummyTables, m_awakeRummy, now);
    }
    else
    {
        tickAwake(m_tables, m_awake, now);
        tickAwake(m_rummyTables, m_awakeRummy, now);
    }
    // Tables of finished tournaments go once their news is out.
    for (auto it = m_tournamentOfTable.begin(); it != m_tournamentOfTable.end();)
    {
        const auto table = m_tables.find(it->first);
        if (table != m_tables.end() && table->second->closed())
        {
            indexTable(table->first, nullptr);
            m_peopledTables.erase(table->first);
            m_tables.erase(table);
            it = m_tournamentOfTable.erase(it);
        }
        else
            ++it;
    }
}

template <typename Tables>
void CGameServer::tickAll(Tables& tables, std::vector<std::uint32_t>& awake, std::int64_t nowUs)
{
    awake.clear();
    for (auto& [id, table] : tables)
    {
        // A table does nothing before its due time: it is not even asked.
        const std::int64_t due = table->nextDueUs();
        if (due <= nowUs)
        {
            table->tick(kStepsPerTick);
            if (table->nextDueUs() != due)
                m_scanAll = true;
        }
        if (table->nextDueUs() != kNothingDue)
            awake.push_back(id);
    }
}

template <typename Tables>
void CGameServer::tickAwake(Tables& tables, std::vector<std::uint32_t>& awake, std::int64_t nowUs)
{
    std::size_t kept = 0;
    for (const std::uint32_t id : awake)
    {
        const auto it = tables.find(id);
        if (it == tables.end())
            continue;
        const std::int64_t due = it->second->nextDueUs();
        if (due <= nowUs)
        {
            it->second->tick(kStepsPerTick);
            // A table that took a step may have changed others (a tournament's tables, a
            // player's seats): the next tick looks at all of them.
            if (it->second->nextDueUs() != due)
                m_scanAll = true;
        }
        if (it->second->nextDueUs() != kNothingDue)
            awake[kept++] = id;
    }
    awake.resize(kept);
}

void CGameServer::applyInsuranceKnobs()
{
    // The insurance knob switches the offers of a cash table on and off.
    std::set<std::uint32_t> wanted;
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind != EFault::Insurance)
            continue;
        char* end = nullptr;
        const unsigned long id = std::strtoul(f.argument.c_str(), &end, 10);
        if (end != f.argument.c_str() && *end == '\0' && std::to_string(id) == f.argument)
            wanted.insert(static_cast<std::uint32_t>(id));
    }
    if (wanted.empty() && m_insured.empty())
        return;
    std::set<std::uint32_t> touched = wanted;
    touched.insert(m_insured.begin(), m_insured.end());
    for (const std::uint32_t id : touched)
    {
        const auto it = m_tables.find(id);
        if (it == m_tables.end())
            continue;
        const bool on = wanted.count(id) != 0;
        if (on != it->second->insuranceOn() && !it->second->settings().tournament)
        {
            it->second->setInsurance(on ? &m_insuranceOdds : nullptr);
            m_scanAll = true;
        }
    }
    m_insured = std::move(wanted);
}

int CGameServer::msUntilDue(int limitMs) const
{
    if (m_scanAll || m_tables.size() + m_rummyTables.size() != m_tableCount)
        return 0; // the next tick looks at every table
    std::int64_t due = kNothingDue;
    for (const std::uint32_t id : m_awake)
    {
        const auto it = m_tables.find(id);
        if (it != m_tables.end())
            due = std::min(due, it->second->nextDueUs());
    }
    for (const std::uint32_t id : m_awakeRummy)
    {
        const auto it = m_rummyTables.find(id);
        if (it != m_rummyTables.end())
            due = std::min(due, it->second->nextDueUs());
    }
    if (due == kNothingDue)
        return limitMs;
    const std::int64_t wait = (due - lum::base::systemClock().nowMicroseconds() + 999) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, limitMs));
}

Poker::CTableInfo CGameServer::liveInfo(const Poker::CTableInfo& table) const
{
    Poker::CTableInfo info;
    liveInfoInto(table, info);
    return info;
}

void CGameServer::liveInfoInto(const Poker::CTableInfo& table, Poker::CTableInfo& out) const
{
    if (!m_rummyTables.empty())
    {
        const auto rummy = m_rummyTables.find(table.m_tableId);
        if (rummy != m_rummyTables.end())
        {
            rummy->second->infoInto(out);
            return;
        }
    }
    if (const CGameTable* found = tableById(table.m_tableId))
        found->infoInto(out);
    else
        out = table;
}

std::uint64_t CGameServer::livePlayers(const Poker::CTableInfo& table) const
{
    return livePlayers(table.m_tableId, table.m_plrs);
}

std::uint64_t CGameServer::livePlayers(std::uint32_t tableId, std::uint64_t described) const
{
    if (!m_rummyTables.empty())
    {
        const auto rummy = m_rummyTables.find(tableId);
        if (rummy != m_rummyTables.end())
            return rummy->second->playerCount();
    }
    const CGameTable* found = tableById(tableId);
    return found != nullptr ? found->playerCount() : described;
}

void CGameServer::indexTable(std::uint32_t tableId, CGameTable* table)
{
    if (tableId >= kIndexedIds)
        return;
    if (tableId >= m_tableAt.size())
    {
        if (table == nullptr)
            return;
        m_tableAt.resize(tableId + 1, nullptr);
    }
    m_tableAt[tableId] = table;
}

const CGameTable* CGameServer::tableById(std::uint32_t tableId) const
{
    if (tableId < kIndexedIds)
        return tableId < m_tableAt.size() ? m_tableAt[tableId] : nullptr;
    const auto it = m_tables.find(tableId);
    return it == m_tables.end() ? nullptr : it->second.get();
}

Poker::CTournamentInfo CGameServer::liveInfo(const Poker::CTournamentInfo& tournament) const
{
    const auto it = m_sitAndGos.find(runOf(tournament.m_id));
    if (it != m_sitAndGos.end())
        return it->second->info();
    Poker::CTournamentInfo info = tournament;
    info.m_numPlayersRegistered = scheduledEntryCount(tournament);
    return info;
}

Poker::CTournamentInfo CGameServer::liveInfo(const Poker::CTournamentInfo& tournament,
                                             std::uint32_t playerId) const
{
    Poker::CTournamentInfo info = liveInfo(tournament);
    if (playerId == 0)
        return info;
    const auto sng = m_sitAndGos.find(runOf(tournament.m_id));
    if (sng != m_sitAndGos.end())
        info.m_playerRegistered = sng->second->isRegistered(playerId) && !sng->second->finished();
    else
    {
        const auto entries = m_scheduledEntries.find(tournament.m_id);
        info.m_playerRegistered = entries != m_scheduledEntries.end() && entries->second.count(playerId) != 0;
    }
    return info;
}

bool CGameServer::registerByKnob(std::uint32_t tournamentId, const std::string& login, std::string& reason)
{
    const auto it = m_sitAndGos.find(runOf(tournamentId));
    const CAccount* account = m_room.accounts().find(login);
    if (it == m_sitAndGos.end() || m_spins.count(tournamentId) != 0)
    {
        reason = "no such sit-and-go";
        return false;
    }
    if (account == nullptr)
    {
        reason = "no such account";
        return false;
    }
    CSitAndGo& sng = *it->second;
    const auto& info = sng.info();
    auto& balance = m_room.purse(account->playerId)[info.m_moneyType];
    const long long price = info.m_buyIn + std::max(0LL, info.m_fee);
    if (price > balance)
    {
        reason = "not enough money";
        return false;
    }
    if (!sng.registerPlayer(account->playerId, account->login, reason))
        return false;
    m_room.book(account->playerId, info.m_moneyType, -price, CRoom::mvTournamentEntry,
                CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
    sng.notePaid(account->playerId, price);
    if (!startsNow(sng))
        return true;
    // The seats that no person takes go to bots: the tournament starts now.
    CHold hold(*this);
    startSitAndGo(sng);
    return true;
}

std::map<std::uint32_t, std::map<std::int32_t, long long>> CGameServer::chipsAtCashTables() const
{
    std::map<std::uint32_t, std::map<std::int32_t, long long>> chips;
    for (const std::uint32_t id : m_peopledTables)
    {
        const auto found = m_tables.find(id);
        if (found == m_tables.end())
            continue;
        const CGameTable* table = found->second.get();
        if (table->closed() || table->settings().tournament)
            continue;
        // By seat, without making each player's record.
        const CDealer& dealer = table->dealer();
        for (std::size_t seat = 0; seat < dealer.seatCount(); ++seat)
        {
            // Bots hold no money of the room's: their seats are not looked up.
            const std::uint32_t player = dealer.playerAt(seat);
            if (player == 0 || table->isBot(player))
                continue;
            // The hand under way counts as not dealt: the stack it began with.
            const long long stack = table->stackOf(player) - dealer.betAt(seat) + dealer.committedAt(seat);
            if (stack > 0)
                chips[player][table->settings().info.m_moneyType] += stack;
        }
    }
    return chips;
}

void CGameServer::personSeated(CGameTable& table, std::uint32_t /*playerId*/)
{
    m_peopledTables.insert(table.id());
}

bool CGameServer::closeTable(std::uint32_t tableId)
{
    // A tournament's table ends with its tournament.
    const auto it = m_tables.find(tableId);
    if (it == m_tables.end() || it->second->closed() || it->second->settings().tournament)
        return false;
    CHold hold(*this);
    CGameTable& table = *it->second;
    for (int subscriber : table.subscribers())
    {
        Poker::CTableEvent event;
        event.m_tableId = tableId;
        event.m_eventType = kTableClosedEvent;
        auto m = m_room.create("TableEvent");
        m->set("event", event);
        deliver(subscriber, std::move(m));
    }
    table.close();
    m_room.forEachConnection(ERole::Lobby,
                             [&](CRoomConnection& c)
                             {
                                 if (!c.session().loggedIn)
                                     return;
                                 auto m = m_room.create("TableClosed");
                                 m->set<unsigned int>("tableId", tableId);
                                 deliver(c.id(), std::move(m));
                             });
    return true;
}

void CGameServer::connectionClosed(int connectionId)
{
    // Only the tables the connection subscribed to: a room of many tables is not walked per close.
    const auto watched = m_watched.find(connectionId);
    if (watched == m_watched.end())
        return;
    for (const std::uint32_t tableId : watched->second)
    {
        const auto table = m_tables.find(tableId);
        if (table != m_tables.end())
            table->second->unsubscribe(connectionId);
        const auto rummy = m_rummyTables.find(tableId);
        if (rummy != m_rummyTables.end())
            rummy->second->unsubscribe(connectionId);
    }
    m_watched.erase(watched);
}

void CGameServer::playerLoggedIn(CRoomConnection& c)
{
    const std::uint32_t playerId = c.session().playerId;
    for (const auto& [tableId, tournamentId] : m_tournamentOfTable)
    {
        const CGameTable& table = *m_tables.at(tableId);
        if (table.closed() || table.dealer().seatOf(playerId) == CDealer::kNoSeat)
            continue;
        auto m = m_room.create("TournamentSeatedDown");
        m->set<unsigned int>("tournamentId", tournamentId);
        m->set<unsigned int>("playerEntryIdx", 0);
        m->set("info", table.info());
        deliver(c.id(), std::move(m));
    }
}

void CGameServer::deliver(int connectionId, std::unique_ptr<Poker::CMessage> message)
{
    if (m_holding)
    {
        m_held.emplace_back(connectionId, std::move(message));
        return;
    }
    if (CRoomConnection* c = m_room.connection(connectionId))
        m_room.send(*c, std::move(message));
}

void CGameServer::release()
{
    m_holding = false;
    auto held = std::move(m_held);
    m_held.clear();
    for (auto& [id, message] : held)
        deliver(id, std::move(message));
}

void CGameServer::gameState(CGameTable&, int subscriber, const Poker::CClientGameState& state,
                            const std::vector<Poker::CAnimationEvent>& events)
{
    auto m = m_room.create("GameState");
    m->set("gameState", state);
    for (const auto& e : events)
        m->append("events", e);
    m->set<unsigned int>("fastFoldRealTableId", 0);
    deliver(subscriber, std::move(m));
}

void CGameServer::replayFailed(CGameTable& table, int subscriber, const std::string& what)
{
    ++m_mismatches;
    m_room.log().event(subscriber, "game", "replay-mismatch",
                       "table " + std::to_string(table.id()) + ": " + what + " (state not sent)");
}

void CGameServer::seatReserved(CGameTable& table, std::uint32_t playerId, int seat, int timeoutSec)
{
    const Poker::CTableInfo info = table.info();
    // Wherever the player waits: the game server, or else the application server that also serves
    // tables; one offer, so the client asks once.
    bool delivered = false;
    for (ERole role : {ERole::Game, ERole::App})
    {
        m_room.forEachConnection(role,
                                 [&](CRoomConnection& c)
                                 {
                                     if (delivered || !c.session().loggedIn ||
                                         c.session().playerId != playerId)
                                         return;
                                     delivered = true;
                                     auto m = m_room.create("SeatReserved");
                                     m->set<unsigned int>("tableId", table.id());
                                     m->set<int>("seatIdx", seat);
                                     m->set("tableName", info.m_name);
                                     m->set<int>("timeout", timeoutSec);
                                     m->set<unsigned int>("playerEntryIdx", 0);
                                     deliver(c.id(), std::move(m));
                                 });
    }
}

void CGameServer::chipsReturned(CGameTable& table, std::uint32_t playerId, long long amount)
{
    if (table.settings().tournament || amount <= 0)
        return;
    m_room.book(playerId, table.settings().info.m_moneyType, amount, CRoom::mvFromTable,
                table.settings().info.m_name.c_str());
    tellBalance(playerId);
}

Poker::CTournamentInfoEx CGameServer::tournamentInfo(const CSitAndGo& sng) const
{
    Poker::CTournamentInfoEx info;
    static_cast<Poker::CTournamentInfo&>(info) = sng.info();
    info.m_lvl = sng.level();
    info.m_startFunds = m_settings.sitAndGoChips;
    info.m_lateRegistrationTimeLimit =
        m_room.description().extras(listedId(sng.id())).lateRegistrationSeconds;
    const auto spin = m_spins.find(sng.id());
    if (spin != m_spins.end())
    {
        info.m_spinTotalPrizeAmount = spin->second.pool;
        info.m_spinSelectedPrizeItemIndex = spin->second.index;
    }
    return info;
}

void CGameServer::announceToPlayer(std::uint32_t playerId, bool lobby,
                                   const std::function<std::unique_ptr<Poker::CMessage>()>& make)
{
    for (ERole role : {ERole::Lobby, ERole::Game})
    {
        if ((role == ERole::Lobby) != lobby)
            continue;
        m_room.forEachConnection(role,
                                 [&](CRoomConnection& c)
                                 {
                                     if (c.session().loggedIn && c.session().playerId == playerId)
                                         deliver(c.id(), make());
                                 });
    }
}

std::int64_t CGameServer::tournamentNowS() const
{
    return lum::base::systemClock().nowMicroseconds() / 1000000 + m_room.clockOffsetS();
}

void CGameServer::runSchedule()
{
    const std::int64_t now = tournamentNowS();
    // The listed tournaments are read again only when the earliest start is due (or the clock knob
    // moved the clock back before the last look).
    if (now >= m_nextScheduledS || now < m_scheduleCheckedS)
    {
        m_nextScheduledS = std::numeric_limits<std::int64_t>::max();
        for (const Poker::CTournamentInfo& t : m_room.description().tournaments())
        {
            std::int64_t start = 0;
            if (t.m_tournamentType == 'G' || !dealtByTheRoom(t.m_gameType) ||
                m_sitAndGos.count(t.m_id) != 0 || (t.m_state != 'A' && t.m_state != 'G') ||
                !utcSeconds(t.m_start.c_str(), start))
                continue;
            if (start > now)
                m_nextScheduledS = std::min(m_nextScheduledS, start);
            else
            {
                startScheduled(t, start);
                m_scanAll = true;
            }
        }
    }
    m_scheduleCheckedS = now;
    for (const auto& [id, end] : m_lateRegistrationEnds)
    {
        CSitAndGo& sng = *m_sitAndGos.at(id);
        const bool open = now < end && !sng.finished();
        if (sng.info().hasFlag(Poker::CTournamentInfo::flagLateRegistration) == open)
            continue;
        sng.setFlag(Poker::CTournamentInfo::flagLateRegistration, open);
        m_room.log().event(0, "game", "tournament", std::to_string(id) + ": late registration over");
    }
}

void CGameServer::startScheduled(const Poker::CTournamentInfo& t, std::int64_t startSeconds)
{
    auto sng = newSitAndGo(t);
    // The entries take their seats; those the table cannot seat get their entry back.
    std::vector<std::uint32_t> unseated;
    for (const auto& [player, paid] : m_scheduledEntries[t.m_id])
    {
        const CAccount* account = m_room.accounts().findByPlayerId(player);
        std::string reason;
        if (account != nullptr && sng->registerPlayer(player, account->login, reason))
            sng->notePaid(player, paid);
        else
            unseated.push_back(player);
    }
    for (std::uint32_t player : unseated)
    {
        unregisterScheduled(player, t.m_id);
        m_room.log().event(0, "game", "tournament",
                           std::to_string(t.m_id) + ": no seat for player " + std::to_string(player) +
                               ", the entry is given back");
    }
    const std::uint32_t lateSeconds = m_room.description().extras(t.m_id).lateRegistrationSeconds;
    m_lateRegistrationEnds[t.m_id] = startSeconds + lateSeconds;
    if (lateSeconds > 0)
        sng->setFlag(Poker::CTournamentInfo::flagLateRegistration,
                     tournamentNowS() < startSeconds + lateSeconds);
    CSitAndGo& started = *sng;
    m_sitAndGos[t.m_id] = std::move(sng);
    m_room.log().event(0, "game", "tournament",
                       std::to_string(t.m_id) + ": started with " + std::to_string(started.players().size()) +
                           " entries");
    startSitAndGo(started, lateSeconds > 0 ? 1 : 0);
}

void CGameServer::lateRegister(CRoomConnection& c, const Poker::CMessage& m, CSitAndGo& sng)
{
    const Poker::CTournamentInfo& info = sng.info();
    const std::uint32_t player = c.session().playerId;
    const std::uint32_t ticketId = m.get<unsigned int>("grantTicketId");
    CTicket* ticket = ticketId == 0 ? nullptr : usableTicket(player, ticketId, sng.id());
    const long long price = ticket != nullptr ? 0 : info.m_buyIn + std::max(0LL, info.m_fee);
    CEntryPayment payment;
    CGameTable* table = nullptr;
    for (const auto& [tableId, tournament] : m_tournamentOfTable)
    {
        if (tournament == sng.id() && !m_tables.at(tableId)->closed())
            table = m_tables.at(tableId).get();
    }
    std::string reason;
    if (sng.finished() || table == nullptr)
        reason = "the tournament is over";
    else if (tournamentNowS() >= m_lateRegistrationEnds.at(sng.id()))
        reason = "late registration is over";
    else if (sng.isRegistered(player) && sng.entriesOf(player) >= info.m_maxEntries)
        reason = info.m_maxEntries > 1 ? "no more re-entries" : "already registered";
    else if (ticketId != 0 && ticket == nullptr)
        reason = "this ticket cannot be used for this tournament";
    else if (std::string limit = entryLimitRefusal(player, info); !limit.empty())
        reason = limit;
    else if (m_room.takeKnob(EFault::RefuseEntry, std::to_string(sng.id())))
        reason = "the room refused this entry";
    else if (std::string unpaid = entryPayment(player, m, info, price, payment); !unpaid.empty())
        reason = unpaid;
    CHold hold(*this);
    if (reason.empty() && sng.lateEntry(*table, player, c.session().login, info.m_maxEntries, reason))
    {
        m_room.book(player, payment.moneyType, -payment.amount,
                    ticket != nullptr ? CRoom::mvTicketUsed : CRoom::mvTournamentEntry,
                    CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
        sng.notePaid(player, ticket != nullptr ? ticket->info.m_amount : price);
        if (ticket != nullptr)
            ticket->info.m_status = 'U';
        m_room.log().event(c.id(), "game", "tournament",
                           std::to_string(sng.id()) + ": entry " + std::to_string(sng.entriesOf(player)) +
                               " of player " + std::to_string(player));
    }
    m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
    if (!reason.empty())
        return;
    const Poker::CTableInfo seat = table->info();
    const std::uint32_t entryIdx = sng.entriesOf(player) - 1;
    announceToPlayer(player, false,
                     [&]
                     {
                         auto n = m_room.create("TournamentSeatedDown");
                         n->set<unsigned int>("tournamentId", sng.id());
                         n->set<unsigned int>("playerEntryIdx", entryIdx);
                         n->set("info", seat);
                         return n;
                     });
}

bool CGameServer::startsNow(const CSitAndGo& sng) const
{
    return m_room.description().extras(listedId(sng.id())).botsFill || sng.players().size() >= sng.seats();
}

void CGameServer::startSitAndGo(CSitAndGo& sng, std::size_t freeSeats)
{
    CGameTableSettings base;
    base.botDelayUs = m_settings.botDelayMs * 1000;
    base.secPerMove = m_settings.secPerMove;
    base.handPauseUs = m_settings.handPauseMs * 1000;
    base.offerSec = m_settings.offerSeconds;
    const std::uint32_t tableId = m_nextTournamentTable++;
    auto table = std::make_unique<CGameTable>(sng.tableSettings(tableId, base), m_random,
                                              lum::base::systemClock(), *this, m_gameCounter);
    CGameTable& t = *table;
    if (m_tables.emplace(tableId, std::move(table)).second)
        indexTable(tableId, &t);
    m_tournamentOfTable[tableId] = sng.id();
    // A stacked deck (a test knob) deals the table's first hand.
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind == EFault::StackDeck && f.argument == std::to_string(sng.id()) &&
            m_room.takeKnob(EFault::StackDeck, f.argument))
        {
            t.dealer().stackDeck(f.cards);
            m_room.log().event(0, "game", "fault", CFaultKnobs::describe(f));
        }
    }
    sng.start(t, m_room.nowString(), freeSeats);
    const Poker::CTableInfo info = t.info();
    for (const auto& [player, nick] : sng.players())
    {
        announceToPlayer(player, true,
                         [&]
                         {
                             auto m = m_room.create("TournamentStarted");
                             // Sent to the registered players only: each is told it plays.
                             auto started = tournamentInfo(sng);
                             started.m_playerRegistered = true;
                             m->set("info", started);
                             m->set("address", CStringUtf8("127.0.0.1"));
                             m->set<unsigned int>("port", static_cast<unsigned>(m_room.gamePort()));
                             return m;
                         });
        announceToPlayer(player, false,
                         [&]
                         {
                             auto m = m_room.create("TournamentSeatedDown");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<unsigned int>("playerEntryIdx", 0);
                             m->set("info", info);
                             return m;
                         });
    }
}

void CGameServer::insuranceOffered(CGameTable& table, std::uint32_t playerId,
                                   const Poker::CInsuranceOffer& offer)
{
    m_room.log().event(0, "game", "insurance",
                       std::to_string(table.id()) + ": offered to player " + std::to_string(playerId) +
                           " with " + std::to_string(offer.m_outs.size()) + " outs");
    for (int subscriber : table.subscribers())
    {
        CRoomConnection* c = m_room.connection(subscriber);
        if (c == nullptr || !c->session().loggedIn || c->session().playerId != playerId)
            continue;
        auto m = m_room.create("InsuranceOffer");
        m->set<unsigned int>("tableId", table.id());
        m->set("offer", offer);
        deliver(subscriber, std::move(m));
    }
}

bool CGameServer::prolongInsurance(std::uint32_t playerId, std::uint32_t tableId, std::uint32_t seconds)
{
    const auto it = m_tables.find(tableId);
    if (it == m_tables.end() || !it->second->prolongOffer(playerId, seconds))
        return false;
    m_room.log().event(0, "game", "insurance",
                       std::to_string(tableId) + ": player " + std::to_string(playerId) + " bought " +
                           std::to_string(seconds) + " s");
    return true;
}

void CGameServer::insurancePaid(CGameTable& table, std::uint32_t playerId, long long amount)
{
    m_room.book(playerId, table.settings().info.m_moneyType, amount, CRoom::mvInsurance,
                table.settings().info.m_name.c_str());
    m_room.log().event(0, "game", "insurance",
                       std::to_string(table.id()) + ": player " + std::to_string(playerId) + " paid " +
                           std::to_string(amount));
}

bool CGameServer::keptReplay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out)
{
    std::string report;
    std::string bytes;
    if (!m_room.database().handView(gameId, playerId, report, bytes))
        return false;
    try
    {
        std::istringstream in(bytes);
        out.read(in);
        return true;
    }
    catch (const std::exception& e)
    {
        m_room.log().event(0, "game", "replay-unreadable", std::to_string(gameId) + ": " + e.what());
        return false;
    }
}

void CGameServer::handFinished(CGameTable& table, CHandRecord&& hand)
{
    const std::uint32_t gameId = hand.gameId;
    std::vector<std::uint32_t> persons;
    for (const CHandRecord::CPlayer& p : hand.players)
    {
        if (!table.isBot(p.playerId))
            persons.push_back(p.playerId);
    }
    m_hands.add(std::move(hand));
    for (const std::uint32_t playerId : persons)
    {
        CHandView view;
        view.gameId = gameId;
        view.playerId = playerId;
        view.tableId = table.id();
        Poker::CGameReplayInfo replay;
        if (!m_hands.report(gameId, playerId, view.report) || !m_hands.replay(gameId, playerId, replay))
            continue;
        std::ostringstream bytes;
        replay.write(bytes);
        view.replay = bytes.str();
        m_handViews.push_back(std::move(view));
    }
}

std::unique_ptr<Poker::CMessage> CGameServer::tournamentStateFor(const CGameTable& table) const
{
    const auto of = m_tournamentOfTable.find(table.id());
    if (of == m_tournamentOfTable.end())
        return nullptr;
    const CSitAndGo& sng = *m_sitAndGos.at(of->second);
    auto m = m_room.create("TournamentState");
    m->set<unsigned int>("tournamentId", sng.id());
    m->set<int>("level", static_cast<int>(sng.level()));
    m->set<long long>("currentBlind", sng.blinds().smallBlind);
    m->set<long long>("currentAnte", 0);
    m->set<long long>("nextBlind", sng.nextBlinds().smallBlind);
    m->set<long long>("nextAnte", 0);
    return m;
}

void CGameServer::bustBotOnKnob(CGameTable& table, const CSitAndGo& sng)
{
    if (!m_room.faults().has(EFault::Bust))
        return;
    // A bot's chips go to another seat; with fewer than three stacks the tournament would end.
    CDealer& dealer = table.dealer();
    std::size_t bot = CDealer::kNoSeat;
    std::size_t heir = CDealer::kNoSeat;
    std::size_t stacks = 0;
    for (std::size_t i = 0; i < dealer.seatCount(); ++i)
    {
        if (!dealer.isOccupied(i) || dealer.cashAt(i) <= 0)
            continue;
        ++stacks;
        if (bot == CDealer::kNoSeat && table.isBot(dealer.playerAt(i)))
            bot = i;
        else if (heir == CDealer::kNoSeat)
            heir = i;
    }
    const std::string id = std::to_string(sng.id());
    if (stacks < 3 || bot == CDealer::kNoSeat || heir == CDealer::kNoSeat ||
        !m_room.takeKnob(EFault::Bust, id))
        return;
    const long long chips = dealer.cashAt(bot);
    dealer.takeCash(bot, chips);
    dealer.addCash(heir, chips);
    m_room.log().event(0, "game", "fault", "bust@" + id + ": seat " + std::to_string(bot));
}

void CGameServer::betweenHands(CGameTable& table)
{
    const auto of = m_tournamentOfTable.find(table.id());
    if (of == m_tournamentOfTable.end())
        return;
    CSitAndGo& sng = *m_sitAndGos.at(of->second);
    bustBotOnKnob(table, sng);
    const CSitAndGo::CNews news = sng.betweenHands(table);
    for (const auto& [player, place] : news.eliminated)
    {
        m_room.log().event(0, "game", "tournament",
                           std::to_string(sng.id()) + ": player " + std::to_string(player) +
                               " out in place " + std::to_string(place));
        // The winner hears of his place once the prizes are paid.
        if (!news.finishedNow)
            tellFinish(table, sng, player, place);
    }
    if (news.levelChanged)
    {
        for (int subscriber : table.subscribers())
            deliver(subscriber, tournamentStateFor(table));
    }
    if (!news.finishedNow)
        return;
    m_room.log().event(0, "game", "tournament", std::to_string(sng.id()) + ": finished");
    // Prizes go to the persons' purses; every person gets a line in the tournament history.
    for (const auto& [player, place] : sng.places())
    {
        const long long prize = sng.prizeFor(place);
        if (table.isBot(player))
        {
            m_room.log().event(0, "game", "tournament",
                               std::to_string(sng.id()) + ": bot " + std::to_string(player) + " place " +
                                   std::to_string(place) + " prize " + std::to_string(prize));
            continue;
        }
        if (prize > 0)
            m_room.book(player, sng.info().m_moneyType, prize, CRoom::mvPrize,
                        CRoom::tournamentNote(sng.info().m_name.c_str(), sng.info().m_id));
        const bool outNow = std::find(news.eliminated.begin(), news.eliminated.end(),
                                      std::make_pair(player, place)) != news.eliminated.end();
        if (place == 1 || outNow)
            tellFinish(table, sng, player, place);
        Poker::CHistoryPlayerInTournamentRec item;
        item.m_tournamentId = sng.id();
        item.m_startDate = sng.startedAt();
        item.m_tournamentName = sng.info().m_name;
        item.m_tournamentType = sng.info().m_tournamentType;
        item.m_moneyType = sng.info().m_moneyType;
        item.m_totalBuyIn = sng.paidBy(player);
        item.m_mainPrizeAmount = prize;
        // The sit-and-go counts places from 1, the history from 0 (the winner).
        item.m_placeFrom = item.m_placeTo = static_cast<std::int32_t>(place) - 1;
        m_tournamentHistory[player].push_back(item);
        m_room.log().event(0, "game", "tournament",
                           std::to_string(sng.id()) + ": player " + std::to_string(player) + " place " +
                               std::to_string(place) + " prize " + std::to_string(prize));
    }
    for (int subscriber : table.subscribers())
    {
        Poker::CTableEvent event;
        event.m_tableId = table.id();
        event.m_eventType = kTableClosedEvent;
        auto m = m_room.create("TableEvent");
        m->set("event", event);
        deliver(subscriber, std::move(m));
    }
    for (const auto& [player, nick] : sng.players())
    {
        announceToPlayer(player, false,
                         [&]
                         {
                             auto m = m_room.create("TournamentStateChanged");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<int>("state", 'D');
                             return m;
                         });
        announceToPlayer(player, true,
                         [&]
                         {
                             auto m = m_room.create("TournamentClosed");
                             m->set("info", tournamentInfo(sng));
                             return m;
                         });
    }
    table.close();
    // A fresh run opens for registration under an id of its own, listed in the finished one's
    // place, which keeps its results; a spin or a scheduled tournament is played once.
    if (m_spins.count(sng.id()) != 0 || m_lateRegistrationEnds.count(sng.id()) != 0)
        return;
    Poker::CTournamentInfo next = sng.info();
    next.m_start = sng.givenStart();
    const std::uint32_t listed = listedId(sng.id());
    next.m_id = m_nextRunId++;
    m_runs[listed] = next.m_id;
    m_listedOf[next.m_id] = listed;
    m_room.log().event(0, "game", "tournament",
                       std::to_string(listed) + ": next run " + std::to_string(next.m_id) + " open");
    m_sitAndGos[next.m_id] = newSitAndGo(next);
}

void CGameServer::tellFinish(CGameTable& table, const CSitAndGo& sng, std::uint32_t player,
                             std::uint32_t place)
{
    if (table.isBot(player))
        return;
    const long long prize = sng.prizeFor(place);
    std::string text = std::string(sng.info().m_name.c_str()) + ": you finished in place " +
                       std::to_string(place) + " of " + std::to_string(sng.info().m_numPlayersRegistered) +
                       ".";
    if (prize > 0)
    {
        // Real money in dollars and cents, play money in chips.
        const std::string cents = std::to_string(prize % 100);
        text += " Your prize: " +
                (sng.info().m_moneyType == 'R'
                     ? "$" + std::to_string(prize / 100) + "." + std::string(2 - cents.size(), '0') + cents
                     : std::to_string(prize) + " play chips") +
                ".";
    }
    // At the table the player watches the table's event says it; without one his lobby hears it.
    bool told = false;
    for (int subscriber : table.subscribers())
    {
        CRoomConnection* c = m_room.connection(subscriber);
        if (c == nullptr || !c->session().loggedIn || c->session().playerId != player)
            continue;
        told = true;
        for (int type : prize > 0 ? std::vector<int>{kTournamentEndWithPrizeEvent}
                                  : std::vector<int>{kServerNoticeEvent, kTournamentEndEvent})
        {
            Poker::CTableEvent event;
            event.m_tableId = table.id();
            event.m_eventType = type;
            event.m_text = CStringUtf8(text);
            auto m = m_room.create("TableEvent");
            m->set("event", event);
            deliver(subscriber, std::move(m));
        }
    }
    if (!told)
        announceToPlayer(player, true,
                         [&]
                         {
                             auto m = m_room.create("TournamentResultAfterLateRegistrationFinished");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<unsigned int>("playerEntryIdx", 0);
                             m->set<bool>("withPrize", prize > 0);
                             m->set("text", CStringUtf8(text));
                             return m;
                         });
    m_room.log().event(0, "game", "tournament",
                       std::to_string(sng.id()) + ": told player " + std::to_string(player) + " \"" + text +
                           "\"");
}

std::uint32_t CGameServer::runOf(std::uint32_t listed) const
{
    const auto it = m_runs.find(listed);
    return it == m_runs.end() ? listed : it->second;
}

std::uint32_t CGameServer::listedId(std::uint32_t run) const
{
    const auto it = m_listedOf.find(run);
    return it == m_listedOf.end() ? run : it->second;
}

CGameTable* CGameServer::tableFor(CRoomConnection& c, const Poker::CMessage& m, bool mustLogIn)
{
    if (handleRummy(c, m))
        return nullptr;
    if (mustLogIn && !c.session().loggedIn)
    {
        m_room.sendResult(c, m, 1, "log in first");
        return nullptr;
    }
    const auto it = m_tables.find(m.get<unsigned int>("tableId"));
    if (it == m_tables.end() || it->second->closed())
    {
        m_room.sendResult(c, m, 1, "no such table on this server");
        return nullptr;
    }
    return it->second.get();
}

void CGameServer::sendTableState(CRoomConnection& c, CGameTable& table, std::uint32_t srcMsgId)
{
    auto m = m_room.create("TableState");
    m->set<unsigned int>("srcMsgId", srcMsgId);
    m->set<unsigned int>("tableId", table.id());
    for (const auto& p : table.seatedPlayers())
        m->append("seats", p);
    for (const auto& p : table.waitListPlayers())
        m->append("waitList", p);
    m->set<unsigned int>("playerEntryIdx", 0);
    m->set<bool>("isRealTable", true);
    m->set<unsigned int>("summaryState", 0);
    deliver(c.id(), std::move(m));
}

void CGameServer::registerTableHandlers(CHandlerTable& handlers)
{
    handlers.add("SelectTable",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, false);
                     if (table == nullptr)
                         return;
                     if (!m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
                     {
                         m_room.sendResult(c, m, 1, "wrong password for this table");
                         return;
                     }
                     CHold hold(*this);
                     auto reply = m_room.replyTo(m, "GoToTable");
                     reply->set("info", table->info());
                     // The player's seat, else the seat held for him, so the window takes it;
                     // else no seat.
                     const std::size_t seat = table->dealer().seatOf(c.session().playerId);
                     const int reserved = table->reservedSeatOf(c.session().playerId);
                     reply->set<int>("seatIdx", seat != CDealer::kNoSeat ? static_cast<int>(seat)
                                                : reserved >= 0          ? reserved
                                                                         : kGoToNoSeat);
                     reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
                     m_room.send(c, std::move(reply));
                     sendTableState(c, *table, 0);
                     // A tournament table's new watcher learns the level it plays at.
                     if (auto level = tournamentStateFor(*table))
                         deliver(c.id(), std::move(level));
                     table->subscribe(c.id(), c.session().loggedIn ? c.session().playerId : 0);
                     m_watched[c.id()].insert(table->id());
                 });

    handlers.add("TableSitDownBuyInRangeRequest",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, false);
                     if (table == nullptr)
                         return;
                     auto reply = m_room.replyTo(m, "SitDownBuyInRangeResponse");
                     reply->set<long long>("minAmount", table->minBuyIn());
                     reply->set<long long>("maxAmount", table->maxBuyIn());
                     reply->set<unsigned int>("secondsRangeValid", kBuyInRangeSeconds);
                     deliver(c.id(), std::move(reply));
                 });

    handlers.add("UnreserveSeat",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     CHold hold(*this);
                     const bool ok = table->unreserveSeat(c.session().playerId);
                     m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "no seat is reserved for you here");
                 });

    handlers.add("GetTableState",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (CGameTable* table = tableFor(c, m, false))
                         sendTableState(c, *table, m.messageId());
                 });

    handlers.add(
        "JoinWaitList",
        [this](CRoomConnection& c, const Poker::CMessage& m)
        {
            CGameTable* table = tableFor(c, m, true);
            if (table == nullptr)
                return;
            CHold hold(*this);
            std::string reason;
            if (!m.get<bool>("join"))
                table->leaveWaitList(c.session().playerId);
            else if (!m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
            {
                m_room.sendResult(c, m, 1, "wrong password for this table");
                return;
            }
            else if (!table->joinWaitList(c.session().playerId, c.session().login, reason))
            {
                m_room.sendResult(c, m, 1, reason);
                return;
            }
            m_room.sendResult(c, m, 0, "OK");
        });

    handlers.add("ReserveSeat",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     CHold hold(*this);
                     std::string reason;
                     const bool ok = table->reserveSeat(c.session().playerId, m.get<int>("seatIdx"), reason);
                     m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
                 });

    handlers.add(
        "SitDown",
        [this](CRoomConnection& c, const Poker::CMessage& m)
        {
            CGameTable* table = tableFor(c, m, true);
            if (table == nullptr)
                return;
            if (table->settings().tournament)
            {
                m_room.sendResult(c, m, 1, "tournament seats are given by the tournament");
                return;
            }
            // A top-up of a held seat comes without the password.
            if (table->dealer().seatOf(c.session().playerId) == CDealer::kNoSeat &&
                !m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
            {
                m_room.sendResult(c, m, 1, "wrong password for this table");
                return;
            }
            const long long cash = m.get<long long>("cash");
            const Poker::CTableInfo& info = table->settings().info;
            auto& balance = m_room.purse(c.session().playerId)[info.m_moneyType];
            // The limits the player set hold for a new seat at a real-money table.
            if (info.m_moneyType == 'R' && table->dealer().seatOf(c.session().playerId) == CDealer::kNoSeat)
            {
                const std::string limit = m_room.limitRefusal(
                    c.session().playerId, CRoom::ELimitedMove::CashSeat, info.m_smallBlind, info.m_potType);
                if (!limit.empty())
                {
                    m_room.sendResult(c, m, 1, limit);
                    return;
                }
            }
            if (cash < 0 || cash > balance)
            {
                m_room.sendResult(c, m, 1, "not enough money");
                return;
            }
            CHold hold(*this);
            std::string reason;
            if (!table->sitDown(c.session().playerId, c.session().login, m.get<int>("seatIdx"), cash, reason))
            {
                m_room.sendResult(c, m, 1, reason);
                return;
            }
            m_room.book(c.session().playerId, table->settings().info.m_moneyType, -cash, CRoom::mvToTable,
                        table->settings().info.m_name.c_str());
            m_room.sendResult(c, m, 0, "OK");
        });

    // Chips above the minimum buy-in back to the account; the client waits for no reply.
    handlers.add("TableMoneyReturn",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     const std::uint32_t player = c.session().playerId;
                     const long long amount = m.get<long long>("amount");
                     CHold hold(*this);
                     std::string reason;
                     if (m.get<unsigned int>("playerId") != player)
                         reason = "another player's seat";
                     else if (table->returnCash(player, amount, reason))
                         m_room.book(player, table->settings().info.m_moneyType, amount, CRoom::mvFromTable,
                                     table->settings().info.m_name.c_str());
                     m_room.log().event(c.id(), "game", "money-return",
                                        std::to_string(table->id()) + ": player " + std::to_string(player) +
                                            " " + std::to_string(amount) +
                                            (reason.empty() ? " returned" : ": " + reason));
                 });

    auto play = [this](CRoomConnection& c, const Poker::CMessage& m)
    {
        CGameTable* table = tableFor(c, m, true);
        if (table == nullptr)
            return;
        CHold hold(*this);
        std::string reason;
        // "PlayEx" names the cards a draw changes.
        const std::vector<int> cardIndexes =
            m.type().hasField("cardIndexes") ? m.elements<int>("cardIndexes").values() : std::vector<int>();
        const bool ok = table->act(c.session().playerId, m.get<int>("action"), m.get<long long>("funds"),
                                   reason, cardIndexes);
        m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
    };
    handlers.add("PlayEx", play);
    handlers.add("Play", play);

    handlers.add("InsuranceDecision",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     CHold hold(*this);
                     const std::uint32_t player = c.session().playerId;
                     const long long amount = m.get<long long>("insuranceAmount");
                     std::vector<int> outs;
                     for (unsigned int card : m.elements<unsigned int>("outs").values())
                         outs.push_back(card < 52 ? static_cast<int>(card) : -1);
                     auto& balance = m_room.purse(player)[table->settings().info.m_moneyType];
                     std::string reason;
                     long long payout = 0;
                     if (amount > balance)
                         reason = "not enough money";
                     else if (table->insure(player, amount, outs, reason, payout))
                     {
                         // The premium is paid from the account; an out that came has paid into it.
                         if (amount > 0)
                             m_room.book(player, table->settings().info.m_moneyType, -amount,
                                         CRoom::mvInsurance, table->settings().info.m_name.c_str());
                         if (amount > 0)
                             m_room.log().event(c.id(), "game", "insurance",
                                                std::to_string(table->id()) + ": player " +
                                                    std::to_string(player) + " insured " +
                                                    std::to_string(amount) + " to win " +
                                                    std::to_string(payout));
                     }
                     m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
                 });

    handlers.add("PlayerCommand",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     CHold hold(*this);
                     const std::uint32_t player = c.session().playerId;
                     switch (m.get<int>("command"))
                     {
                     case kCommandSitOut:
                         table->setAway(player, true);
                         break;
                     case kCommandAutoBlindsOn:
                     case kCommandAutoBlindsOff:
                         table->setAutoBlinds(player, m.get<int>("command") == kCommandAutoBlindsOn);
                         break;
                     case kCommandDeclineAddOn:
                     {
                         const auto of = m_tournamentOfTable.find(table->id());
                         if (of != m_tournamentOfTable.end())
                             m_sitAndGos.at(of->second)->declineAddOn(player);
                         break;
                     }
                     default:
                         break;
                     }
                     m_room.sendResult(c, m, 0, "OK");
                 });

    auto away = [this](bool toAway)
    {
        return [this, toAway](CRoomConnection& c, const Poker::CMessage& m)
        {
            CGameTable* table = tableFor(c, m, true);
            if (table == nullptr)
                return;
            CHold hold(*this);
            const bool ok = table->setAway(c.session().playerId, toAway);
            m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "not seated");
        };
    };
    handlers.add("GoToAway", away(true));
    handlers.add("ReturnFromAway", away(false));

    auto leave = [this](bool unsubscribe)
    {
        return [this, unsubscribe](CRoomConnection& c, const Poker::CMessage& m)
        {
            CGameTable* table = tableFor(c, m, false);
            if (table == nullptr)
                return;
            CHold hold(*this);
            if (c.session().loggedIn)
            {
                table->standUp(c.session().playerId);
                table->leaveWaitList(c.session().playerId);
            }
            if (unsubscribe)
                table->unsubscribe(c.id());
            m_room.sendResult(c, m, 0, "OK");
        };
    };
    handlers.add("LeaveTable", leave(true));
    handlers.add("LeaveTableWithoutUnsubsribe", leave(false));

    handlers.add("Chat",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     CGameTable* table = tableFor(c, m, true);
                     if (table == nullptr)
                         return;
                     const auto& lines = m.elements<Poker::CChatMessageInfo>("chatMessage");
                     if (lines.count() != 1 || lines.at(0).m_message.empty() ||
                         lines.at(0).m_message.size() > kMaxChatBytes)
                     {
                         m_room.sendResult(c, m, 1, "one line of 1 to 512 bytes");
                         return;
                     }
                     Poker::CChatMessageInfo line;
                     line.m_creationTime = lum::base::utcNowString();
                     line.m_authorId = c.session().playerId;
                     line.m_author = CStringUtf8(c.session().login);
                     line.m_message = lines.at(0).m_message;
                     line.m_mColor = lines.at(0).m_mColor;
                     m_room.sendResult(c, m, 0, "OK");
                     for (int subscriber : table->subscribers())
                     {
                         auto chat = m_room.create("Chat");
                         chat->set<unsigned int>("tableId", table->id());
                         chat->append("chatMessage", line);
                         chat->set<bool>("history", false);
                         deliver(subscriber, std::move(chat));
                     }
                 });
}

void CGameServer::registerHistoryHandlers(CHandlerTable& handlers)
{
    auto loggedIn = [this](CRoomConnection& c, const Poker::CMessage& m)
    {
        if (c.session().loggedIn)
            return true;
        m_room.sendResult(c, m, 1, "log in first");
        return false;
    };
    handlers.add("GetHandsHistory",
                 [this, loggedIn](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!loggedIn(c, m))
                         return;
                     auto reply = m_room.replyTo(m, "HandsHistory");
                     for (const auto& r :
                          m_hands.history(c.session().playerId, m.get<unsigned int>("tableId")))
                         reply->append("recs", r);
                     deliver(c.id(), std::move(reply));
                 });
    handlers.add("GetGameReplay",
                 [this, loggedIn](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!loggedIn(c, m))
                         return;
                     Poker::CGameReplayInfo replay;
                     if (!m_hands.replay(m.get<unsigned int>("gameId"), c.session().playerId, replay) &&
                         !keptReplay(m.get<unsigned int>("gameId"), c.session().playerId, replay))
                     {
                         m_room.sendResult(c, m, 1, "no hand of yours with this game id");
                         return;
                     }
                     auto reply = m_room.replyTo(m, "GameReplay");
                     reply->set("replay", replay);
                     deliver(c.id(), std::move(reply));
                 });
    handlers.add("GetGameReport",
                 [this, loggedIn](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!loggedIn(c, m))
                         return;
                     std::string html;
                     std::string replay;
                     if (!m_hands.report(m.get<unsigned int>("gameId"), c.session().playerId, html) &&
                         !m_room.database().handView(m.get<unsigned int>("gameId"), c.session().playerId,
                                                     html, replay))
                     {
                         m_room.sendResult(c, m, 1, "no hand of yours with this game id");
                         return;
                     }
                     auto reply = m_room.replyTo(m, "GameReport");
                     reply->set("html", CStringUtf8(html));
                     deliver(c.id(), std::move(reply));
                 });
    handlers.add("HistoryPlayerInTournamentReqest",
                 [this, loggedIn](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!loggedIn(c, m))
                         return;
                     auto reply = m_room.replyTo(m, "HistoryPlayerInTournamentResponse");
                     const auto it = m_tournamentHistory.find(c.session().playerId);
                     if (it != m_tournamentHistory.end())
                     {
                         for (const auto& item : it->second)
                             reply->append("items", item);
                     }
                     deliver(c.id(), std::move(reply));
                 });
    handlers.add("PlayerStatisticRequest",
                 [this, loggedIn](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!loggedIn(c, m))
                         return;
                     auto reply = m_room.replyTo(m, "PlayerStatisticResponse");
                     for (const auto& s :
                          m_hands.statistics(c.session().playerId, m.get<unsigned int>("playerId")))
                         reply->append("playerStatisticsByGameTypes", s);
                     deliver(c.id(), std::move(reply));
                 });
}

void CGameServer::registerTournamentHandlers(CHandlerTable& handlers)
{
    handlers.add("RegisterInTournament",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     if (!c.session().loggedIn)
                     {
                         m_room.sendResult(c, m, 1, "log in first");
                         return;
                     }
                     const auto it = m_sitAndGos.find(m.get<unsigned int>("tournamentId"));
                     if (it != m_sitAndGos.end() && m_lateRegistrationEnds.count(it->first) != 0)
                     {
                         lateRegister(c, m, *it->second);
                         return;
                     }
                     if (it == m_sitAndGos.end())
                     {
                         if (const Poker::CTournamentInfo* t = scheduled(m.get<unsigned int>("tournamentId")))
                             registerScheduled(c, m, *t);
                         else
                             m_room.sendResult(c, m, 1, "no such tournament");
                         return;
                     }
                     CSitAndGo& sng = *it->second;
                     const auto& info = sng.info();
                     const std::uint32_t player = c.session().playerId;
                     const std::uint32_t ticketId = m.get<unsigned int>("grantTicketId");
                     CTicket* ticket = ticketId == 0 ? nullptr : usableTicket(player, ticketId, sng.id());
                     const long long price = ticket != nullptr ? 0 : info.m_buyIn + std::max(0LL, info.m_fee);
                     CEntryPayment payment;
                     std::string reason;
                     if (m_spins.count(sng.id()) != 0)
                         reason = "a Spin & Go is entered by its own registration";
                     else if (ticketId != 0 && ticket == nullptr)
                         reason = "this ticket cannot be used for this tournament";
                     else if (std::string limit = entryLimitRefusal(player, info); !limit.empty())
                         reason = limit;
                     else if (m_room.takeKnob(EFault::RefuseEntry, std::to_string(sng.id())))
                         reason = "the room refused this entry";
                     else if (std::string unpaid = entryPayment(player, m, info, price, payment);
                              !unpaid.empty())
                         reason = unpaid;
                     else if (sng.registerPlayer(player, c.session().login, reason))
                     {
                         // A ticket is used up by the entry; money is taken.
                         m_room.book(player, payment.moneyType, -payment.amount,
                                     ticket != nullptr ? CRoom::mvTicketUsed : CRoom::mvTournamentEntry,
                                     CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
                         sng.notePaid(player, ticket != nullptr ? ticket->info.m_amount : price);
                         if (ticket != nullptr)
                         {
                             ticket->info.m_status = 'U';
                             m_entryTickets[{sng.id(), player}] = ticketId;
                         }
                     }
                     m_room.sendResult(c, m, reason.empty() ? 0 : 1, reason.empty() ? "OK" : reason);
                     if (!reason.empty() || !startsNow(sng))
                         return;
                     // The seats that no person takes go to bots: the tournament starts now.
                     CHold hold(*this);
                     startSitAndGo(sng);
                 });

    handlers.add(
        "RebuyRequest",
        [this](CRoomConnection& c, const Poker::CMessage& m)
        {
            const std::uint32_t tournamentId = m.get<unsigned int>("tournamentId");
            const int type = m.get<int>("type");
            auto reply = m_room.replyTo(m, "RebuyNotification");
            reply->set<unsigned int>("tournamentId", tournamentId);
            reply->set<int>("type", type);
            reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
            reply->set<int>("cause", 0);
            std::string reason;
            const auto it = m_sitAndGos.find(tournamentId);
            if (!c.session().loggedIn)
                reason = "log in first";
            else if (it == m_sitAndGos.end())
                reason = "no such tournament";
            CGameTable* table = reason.empty() ? tableOfPlayer(tournamentId, c.session().playerId) : nullptr;
            long long chips = 0;
            long long price = 0;
            if (reason.empty())
            {
                CSitAndGo& sng = *it->second;
                const std::uint32_t player = c.session().playerId;
                chips = sng.rebuyChips(player, type, table == nullptr ? -1 : table->stackOf(player), reason);
                price = chips / std::max(1LL, sng.startChips()) * sng.info().m_buyIn;
                auto& balance = m_room.purse(player)[sng.info().m_moneyType];
                if (reason.empty() && price > balance)
                    reason = "not enough money";
                if (reason.empty())
                {
                    m_room.book(player, sng.info().m_moneyType, -price,
                                type == 'A' ? CRoom::mvAddOn : CRoom::mvRebuy,
                                CRoom::tournamentNote(sng.info().m_name.c_str(), sng.info().m_id));
                    sng.noteRebuy(player, type, price);
                    table->addChips(player, chips);
                    m_room.log().event(c.id(), "game", "rebuy",
                                       std::to_string(tournamentId) + ": player " + std::to_string(player) +
                                           " bought " + std::to_string(chips) + " chips for " +
                                           std::to_string(price));
                }
            }
            reply->set<bool>("success", reason.empty());
            reply->set("text", CStringUtf8(reason.empty() ? "OK" : reason));
            deliver(c.id(), std::move(reply));
        });

    handlers.add("UnregisterInTournament",
                 [this](CRoomConnection& c, const Poker::CMessage& m)
                 {
                     const std::uint32_t id = m.get<unsigned int>("tournamentId");
                     if (c.session().loggedIn && m_lateRegistrationEnds.count(id) != 0)
                     {
                         m_room.sendResult(c, m, 1, "the tournament has started");
                         return;
                     }
                     if (c.session().loggedIn && scheduled(id) != nullptr)
                     {
                         const bool done = unregisterScheduled(c.session().playerId, id);
                         m_room.sendResult(c, m, done ? 0 : 1, done ? "OK" : "not registered");
                         return;
                     }
                     const auto it = m_sitAndGos.find(id);
                     const bool ok = c.session().loggedIn && it != m_sitAndGos.end() &&
                                     it->second->unregisterPlayer(c.session().playerId);
                     if (ok)
                     {
                         // What paid the entry goes back: the ticket, else the money.
                         const auto& info = it->second->info();
                         const auto entry = m_entryTickets.find({info.m_id, c.session().playerId});
                         if (entry != m_entryTickets.end())
                         {
                             for (CTicket& t : ticketsOf(c.session().playerId))
                             {
                                 if (t.info.m_id == entry->second)
                                     t.info.m_status = 'A';
                             }
                             m_entryTickets.erase(entry);
                         }
                         else
                             m_room.book(c.session().playerId, info.m_moneyType,
                                         info.m_buyIn + std::max(0LL, info.m_fee), CRoom::mvEntryRefund,
                                         CRoom::tournamentNote(info.m_name.c_str(), info.m_id));
                     }
                     m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "not registered");
                 });
}

} // namespace localroom
