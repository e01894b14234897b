/*
 * Runs the room's tables and sit-and-gos: the constructor opens them from the room's description,
 * tick lets those that are due take steps, and the tables report back through calls such as
 * gameState, seatReserved and chipsReturned. Messages to clients go through deliver, which queues
 * them while a hold is on and sends them from release. m_tables and m_rummyTables hold the tables;
 * m_tableAt, m_awake, m_awakeRummy, m_watched and m_peopledTables refer to them by pointer or id
 * and must be kept in step. The liveInfo methods put the running state in place of the described
 * one.
 */
#include "cgameserver.h"

#include "cgameservercodes.h"
#include "croom.h"

#include "logic/cgameparameters.h"
#include "records/table/ctableevent.h"

#include "lum/base/datetime.h"

#include <algorithm>

namespace localroom
{

namespace
{

// Bounds the work of one table per tick, so that a busy table cannot keep the others and the
// connections waiting.
constexpr int kStepsPerTick = 4;
// A table's due time when it waits for nothing.
constexpr std::int64_t kNothingDue = std::numeric_limits<std::int64_t>::max();

} // namespace

CGameServer::CGameServer(CRoom& room, const CGameServerSettings& settings)
    : m_room(room), m_settings(settings), m_random(room.chance()), m_gameCounter(settings.lastGameId)
{
    m_insuranceOdds.load(room.miniConfigXml());
    for (const Poker::CTableInfo& info : room.description().tables())
    {
        // What openCashTable turns down is offered to the rummy tables.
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

// Opens one described table with its bots. False, with nothing changed, when the game is neither
// dealt by the room nor a named mix, the table belongs to a tour, its seats are outside 2 to 10,
// or its id is already open.
bool CGameServer::openCashTable(const Poker::CTableInfo& info)
{
    const bool mixed = info.m_gameType == '#' && !info.m_mixedGameTypeName.empty();
    if ((!dealtByTheRoom(info.m_gameType) && !mixed) || info.m_tour != 0 || info.m_seats < 2 ||
        info.m_seats > 10 || m_tables.count(info.m_tableId) != 0)
        return false;
    CGameTableSettings base;
    // The settings are in milliseconds and the table counts in microseconds: 1500 becomes 1500000.
    // secPerMove and offerSec stay in seconds.
    base.botDelayUs = m_settings.botDelayMs * 1000;
    base.secPerMove = m_settings.secPerMove;
    base.moveGraceUs = m_settings.moveGraceMs * 1000;
    base.handPauseUs = m_settings.handPauseMs * 1000;
    base.scoringPauseUs = m_settings.scoringPauseMs * 1000;
    base.offerSec = m_settings.offerSeconds;
    {
        CGameTableSettings s = base;
        s.info = info;
        s.rules.gameType = info.m_gameType;
        // A Chinese table's pot type names its scoring.
        s.rules.potType = info.m_potType == 'F' || info.m_potType == 'P' ||
                                  Poker::CGameParameters::isChineseFamilyGame(info.m_gameType)
                              ? info.m_potType
                              : 'U';
        // Blinds are at least 1 and the big one is never below the small one: a described 0/0
        // becomes 1/1, and 5/2 becomes 5/5.
        s.rules.smallBlind = std::max(1LL, info.m_smallBlind);
        s.rules.bigBlind = std::max(s.rules.smallBlind, info.m_bigBlind);
        s.rules.ante = std::max(0LL, info.m_ante);
        // Real money tables take 5% of pots that saw a flop, up to three big blinds.
        s.rules.rakePerMille = info.m_moneyType == 'P' ? 0 : 50;
        // The rate is per mille, so 50 takes 200 from a pot of 4000. With a big blind of 100 the
        // cap is 300, which a pot of 10000 reaches instead of paying 500.
        s.rules.rakeCap = 3 * s.rules.bigBlind;
        if (mixed)
        {
            // A mix starts with the first game of its rotation, which replaces the game and pot
            // type set above; blinds, ante and rake stay as they are.
            s.rotation = mixedRotationOf(info, m_room.miniConfigXml(),
                                         m_room.description().mixedHandsPerGame(info.m_tableId));
            s.rules.gameType = s.rotation.gameOf(0).gameType;
            s.rules.potType = s.rotation.gameOf(0).potType;
        }
        auto table =
            std::make_unique<CGameTable>(s, m_random, lum::base::systemClock(), *this, m_gameCounter);
        // The players the lobby shows at the table are bots.
        const std::size_t bots = std::min<std::size_t>(info.m_plrs, info.m_seats);
        // The described player count is cut to the seats, and each bot is given the middle of the
        // buy-in range: 400 to 1000 gives 700.
        table->addBots(bots, (table->minBuyIn() + table->maxBuyIn()) / 2);
        const auto placed = m_tables.emplace(info.m_tableId, std::move(table));
        // The index keeps a raw pointer. It stays valid while the map entry lives, because the
        // table itself does not move when the map changes.
        if (placed.second)
            indexTable(info.m_tableId, placed.first->second.get());
    }
    return true;
}

// Sends a message to each subscriber of an open table. make is called once per subscriber, since
// deliver takes ownership of what it is given. True means that the table was found open, even if
// nobody watches it.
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
        // One entry per seat, so a nick seated at two tables is returned twice, each time with
        // that table's info.
        for (const Poker::CTablePlayerInfo& p : table->seatedPlayers())
        {
            if (p.m_playerNick.c_str() == nick)
                found.emplace_back(p.m_playerId, table->info());
        }
    }
    for (const auto& [id, table] : m_rummyTables)
    {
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
    // Keyed by nick: a player at several tables counts once, with the id met first, cash tables
    // before rummy tables. The result comes out sorted by nick.
    std::map<std::string, std::uint32_t> nicks;
    for (const auto& [id, table] : m_tables)
    {
        if (table->closed())
            continue;
        for (const Poker::CTablePlayerInfo& p : table->seatedPlayers())
            nicks.emplace(p.m_playerNick.c_str(), p.m_playerId);
    }
    for (const auto& [id, table] : m_rummyTables)
    {
        for (const Poker::CTablePlayerInfo& p : table->seatedPlayers())
            nicks.emplace(p.m_playerNick.c_str(), p.m_playerId);
    }
    std::vector<std::pair<std::uint32_t, std::string>> result;
    for (const auto& [nick, id] : nicks)
        result.emplace_back(id, nick);
    return result;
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

CGameServer::~CGameServer() = default;

void CGameServer::tick()
{
    // Messages made by the schedule and the tables are queued during the tick, so no send can
    // change connections or subscriptions in the middle of the loops below.
    CHold hold(*this);
    runSchedule();
    // The insurance knob switches the offers of a cash table on and off; a stacked deck of a cash
    // table deals its next hand.
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind != EFault::StackTable)
            continue;
        const auto table = m_tables.find(static_cast<std::uint32_t>(std::stoul(f.argument)));
        // takeKnob comes last in the condition: while the table is absent or a hand is running the
        // knob is not taken, and a later tick tries again.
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
    // A different number of tables means that some were opened or removed since the last full
    // look, and the awake lists do not know of them yet.
    if (m_tables.size() + m_rummyTables.size() != m_tableCount)
        m_scanAll = true;
    if (m_scanAll)
    {
        // Cleared before the tables tick, because tickAll may set it again to ask for another full
        // look on the next tick.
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
            // The index entry goes first, so tableById cannot return a pointer to a destroyed
            // table. The entry in m_tournamentOfTable goes together with the table, since
            // playerLoggedIn looks up each of its ids with at().
            indexTable(table->first, nullptr);
            m_peopledTables.erase(table->first);
            m_tables.erase(table);
            it = m_tournamentOfTable.erase(it);
        }
        else
            ++it;
    }
}

// Looks at all tables and rebuilds the awake list from those that still wait for something. A
// changed due time counts as a sign that the table took a step, which may have woken others, so
// another full look follows.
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
    // The list is compacted in place: of 4, 7 and 9, if 7 has nothing due any more, 9 moves to the
    // second position and the resize leaves 4 and 9. The write position never passes the read
    // position.
    std::size_t kept = 0;
    for (const std::uint32_t id : awake)
    {
        const auto it = tables.find(id);
        // The table was removed since the list was made; its id drops out.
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

// The time the caller may wait before the next tick, from 0 to limitMs. The limit must not be
// negative, since clamp needs its bounds in order.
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
    // Rounded up so that the wait does not end before the due time: 1500 microseconds ahead gives
    // 2 ms, not 1. A due time already past gives 0.
    const std::int64_t wait = (due - lum::base::systemClock().nowMicroseconds() + 999) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, limitMs));
}

Poker::CTableInfo CGameServer::liveInfo(const Poker::CTableInfo& table) const
{
    Poker::CTableInfo info;
    liveInfoInto(table, info);
    return info;
}

// Tries the rummy tables, then the cash and tournament tables. A table the room does not run keeps
// its description unchanged.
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

// Enters a table in the index, or clears its entry when given null. Each new table in m_tables has
// to pass here: it also receives its avatar source, which is set before the id check so that
// tables with large ids get one too.
void CGameServer::indexTable(std::uint32_t tableId, CGameTable* table)
{
    // The seats show the avatars of the room's accounts; bots have none.
    if (table != nullptr)
        table->setAvatarSource(avatarSource());
    if (tableId >= kIndexedIds)
        return;
    if (tableId >= m_tableAt.size())
    {
        if (table == nullptr)
            return;
        // Id 12 in an empty index makes 13 slots, the unused ones null. Clearing an id beyond the
        // end needs no slot, hence the return above.
        m_tableAt.resize(tableId + 1, nullptr);
    }
    m_tableAt[tableId] = table;
}

std::function<std::uint32_t(std::uint32_t playerId)> CGameServer::avatarSource()
{
    return [this](std::uint32_t playerId)
    {
        // The account is checked before the profile is asked for, so ids without an account, such
        // as those of bots, show avatar 0.
        const bool account = m_room.accounts().findByPlayerId(playerId) != nullptr;
        return account ? m_room.profile(playerId).avatar : 0u;
    };
}

void CGameServer::avatarChanged(std::uint32_t playerId)
{
    for (auto& [id, table] : m_tables)
        table->avatarChanged(playerId);
    for (auto& [id, table] : m_rummyTables)
        table->avatarChanged(playerId);
}

const CGameTable* CGameServer::tableById(std::uint32_t tableId) const
{
    // For ids below the limit the index alone decides: a table missing from it is not found even
    // if m_tables has it. Larger ids go through the map. A closed table is still returned until it
    // is removed.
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
    // A tournament without a sit-and-go run shows the entries taken so far in place of the
    // described count.
    info.m_numPlayersRegistered = scheduledEntryCount(tournament);
    return info;
}

Poker::CTournamentInfo CGameServer::liveInfo(const Poker::CTournamentInfo& tournament,
                                             std::uint32_t playerId) const
{
    Poker::CTournamentInfo info = liveInfo(tournament);
    // Player 0 stands for no particular player, so the registered flag stays as liveInfo left it.
    if (playerId == 0)
        return info;
    const auto sng = m_sitAndGos.find(runOf(tournament.m_id));
    // A finished sit-and-go no longer counts as registered, even for those who played in it.
    if (sng != m_sitAndGos.end())
        info.m_playerRegistered = sng->second->isRegistered(playerId) && !sng->second->finished();
    else
    {
        const auto entries = m_scheduledEntries.find(tournament.m_id);
        info.m_playerRegistered = entries != m_scheduledEntries.end() && entries->second.count(playerId) != 0;
    }
    return info;
}

// Adds up the money that people have on tables, per player and money type, as if hands under way
// had not been dealt. Chips at several tables with the same money type are summed.
std::map<std::uint32_t, std::map<std::int32_t, long long>> CGameServer::chipsAtCashTables() const
{
    std::map<std::uint32_t, std::map<std::int32_t, long long>> chips;
    // Only tables where personSeated noted a person are visited, which spares the tables of bots
    // alone.
    for (const std::uint32_t id : m_peopledTables)
    {
        const auto found = m_tables.find(id);
        if (found == m_tables.end())
            continue;
        const CGameTable* table = found->second.get();
        // Tournament chips are not money of the room and must not enter the sums.
        if (table->closed() || table->settings().tournament)
            continue;
        // By seat, without making each player's record.
        const CDealer& dealer = table->dealer();
        for (std::size_t seat = 0; seat < dealer.seatCount(); ++seat)
        {
            // Bots hold no money of the room's: their seats are not looked up.
            const std::uint32_t player = dealer.playerAt(seat);
            const std::uint32_t left = dealer.leaverAt(seat);
            if (left != 0 && !table->isBot(left) && dealer.committedAt(seat) > 0)
            {
                // He left the hand under way with his stack; what he put in is his while it is
                // not dealt to the end.
                chips[left][table->settings().info.m_moneyType] += dealer.committedAt(seat);
                continue;
            }
            if (player == 0 || table->isBot(player))
                continue;
            // The hand under way counts as not dealt: the stack it began with.
            const long long stack = table->stackOf(player) - dealer.betAt(seat) + dealer.committedAt(seat);
            if (stack > 0)
                chips[player][table->settings().info.m_moneyType] += stack;
        }
    }
    // A rummy seat's chips change only as a deal is scored: those on the seat are the player's.
    for (const auto& [id, table] : m_rummyTables)
    {
        const CRummyDealer& dealer = table->dealer();
        for (std::size_t seat = 0; seat < dealer.seatCount(); ++seat)
        {
            const std::uint32_t player = dealer.playerAt(seat);
            if (player == 0 || table->isBot(player))
                continue;
            const long long stack = dealer.cashAt(seat);
            if (stack > 0)
                chips[player][table->settings().info.m_moneyType] += stack;
        }
    }
    return chips;
}

void CGameServer::personSeated(CGameTable& table, std::uint32_t /*playerId*/)
{
    // chipsAtCashTables visits only the tables in this set, so a table missing here would have its
    // players' chips left out. Adding an id again changes nothing.
    m_peopledTables.insert(table.id());
    tellListReaders(table);
}

// False for an unknown id as well, so false does not prove that the table is open.
bool CGameServer::tableClosed(std::uint32_t tableId) const
{
    const auto it = m_tables.find(tableId);
    return it != m_tables.end() && it->second->closed();
}

// Closes a cash table and tells its watchers and the logged-in lobbies. False when the id is
// unknown, the table is already closed or it belongs to a tournament. The closed table stays in
// m_tables, where tableClosed finds it; tick removes only tournament tables.
bool CGameServer::closeTable(std::uint32_t tableId)
{
    // A tournament's table ends with its tournament.
    const auto it = m_tables.find(tableId);
    if (it == m_tables.end() || it->second->closed() || it->second->settings().tournament)
        return false;
    CHold hold(*this);
    CGameTable& table = *it->second;
    // The watchers' events are queued before close, so they go out ahead of anything that closing
    // sends, and the lobbies' messages follow last.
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
    // The list readers come first, because the part for watched tables returns early when the
    // connection watched none.
    const auto listed = m_listedTables.find(connectionId);
    if (listed != m_listedTables.end())
    {
        for (const std::uint32_t tableId : listed->second)
            dropListReader(connectionId, tableId);
        m_listedTables.erase(listed);
    }
    // Only the tables the connection subscribed to: a room of many tables is not walked per close.
    const auto watched = m_watched.find(connectionId);
    if (watched == m_watched.end())
        return;
    for (const std::uint32_t tableId : watched->second)
    {
        const auto table = m_tables.find(tableId);
        // The id does not say which kind of table it names, so both maps are tried.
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
    // Tables watched before the login are dealt from the player's seat from now on.
    const auto watched = m_watched.find(c.id());
    if (watched != m_watched.end())
    {
        for (const std::uint32_t tableId : watched->second)
        {
            const auto table = m_tables.find(tableId);
            // A table the connection no longer subscribes to must not be subscribed again by the
            // login.
            if (table != m_tables.end() && table->second->isSubscribed(c.id()))
                table->second->subscribe(c.id(), playerId);
            const auto rummy = m_rummyTables.find(tableId);
            if (rummy != m_rummyTables.end() && rummy->second->isSubscribed(c.id()))
                rummy->second->subscribe(c.id(), playerId);
        }
    }
    // A seat in a tournament outlives the connection: a player who logs in again is told of each
    // open tournament table where he still sits, with its current info.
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

void CGameServer::playerLoggingOut(CRoomConnection& c)
{
    if (!c.session().loggedIn)
        return;
    const std::uint32_t playerId = c.session().playerId;
    // standUp can call back into chipsReturned and seatReserved; what they deliver waits until the
    // loop is done.
    CHold hold(*this);
    for (const auto& [tableId, table] : m_tables)
    {
        // Only cash seats are given up. A tournament seat stays, and playerLoggedIn announces it
        // at the next login.
        if (table->closed() || table->settings().tournament)
            continue;
        table->standUp(playerId);
        table->leaveWaitList(playerId);
    }
}

// Takes ownership of the message. The connection is looked up only when the message is sent, so
// one that closed while messages were held simply loses them.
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
    // The flag is cleared first, or deliver would put each message back in the queue. The queue is
    // moved out before the loop, so a send that leads to new messages cannot disturb the one being
    // walked. The order of delivery is kept.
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
    // Game connections are asked before App ones, and the flag is shared by both passes: a player
    // logged in to both gets the offer on the game connection only.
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

// Books the chips of a player who stood up to his account. The list readers are told before the
// early return, because the freed seat shows also for tournaments and for players who leave with
// nothing.
void CGameServer::chipsReturned(CGameTable& table, std::uint32_t playerId, long long amount)
{
    // A player stood up: the seat is free already.
    tellListReaders(table);
    if (table.settings().tournament || amount <= 0)
        return;
    // Booked before tellBalance, so that the details sent to the lobby already include the amount.
    m_room.book(playerId, table.settings().info.m_moneyType, amount, CRoom::mvFromTable,
                table.settings().info.m_name.c_str());
    tellBalance(playerId);
}

} // namespace localroom
