/*
 * Keeps what servers announce about tables in one map by table id, guarded by m_mutex: fixed data,
 * changing state, seats, wait list, password and the games seen at the table. Incoming lists first
 * drop the cash tables they no longer name and then go record by record through applyRecord, which
 * creates entries as far as the cap allows. Readers hand out copies, or run a callback under the
 * lock. Game searches walk a sorted list of game and entry pairs, optionally filtered by a
 * readiness test that runs without the lock. Server references are kept in a separate map and are
 * resolved outside the lock.
 */
#include "cdm/stores/ctablesstore.h"

#include "cdm/inotificationqueue.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/cservercb.h"

#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_tablesStoreLogger("CDM.Tables");

// The order of a table's games: by game id, then entry index.
bool refLess(const CTableGameRef& a, const CTableGameRef& b)
{
    // For example {5,1} comes before {7,0}, which comes before {7,2}. Insertion and findRef both
    // rely on this order.
    return a.gameId != b.gameId ? a.gameId < b.gameId : a.playerEntryIdx < b.playerEntryIdx;
}

// The reference's place in the ordered games, or end.
std::vector<CTableGameRef>::const_iterator findRef(const std::vector<CTableGameRef>& games,
                                                   const CTableGameRef& ref)
{
    auto it = std::lower_bound(games.begin(), games.end(), ref, refLess);
    // lower_bound stops at the first pair not less than ref, which may be a different one, so
    // equality is checked before it counts as found.
    return it != games.end() && *it == ref ? it : games.end();
}

bool sameEntry(const Poker::CTablePlayerInfo& a, const Poker::CTablePlayerInfo& b)
{
    // One player can hold several entries at a table, so the player id alone does not identify a
    // seat record.
    return a.m_playerId == b.m_playerId && a.hasEntriesLeft() == b.hasEntriesLeft() &&
           a.m_playerEntryIdx == b.m_playerEntryIdx;
}

} // namespace

// The queue may be null; clearPlayers then sends no notification.
CTablesStore::CTablesStore(INotificationQueue* queue) : m_queue(queue) {}

CTablesStore::~CTablesStore()
{
    CMutexGuard guard(m_mutex);
    m_tables.clear();
    m_serverRefs.clear();
}

// While no registry is set, holdServerRef does nothing.
void CTablesStore::setServerRegistry(CGameServers* registry)
{
    CMutexGuard guard(m_mutex);
    m_registry = registry;
}

void CTablesStore::holdServerRef(uint32_t tableId)
{
    CGameServers* registry = nullptr;
    {
        CMutexGuard guard(m_mutex);
        if (m_serverRefs.count(tableId) != 0 || m_registry == nullptr)
            return;
        registry = m_registry;
    }
    // Resolved without the store's lock: the registry may ask the lobby for its servers.
    CServerRef ref = registry->referenceFor(tableId, 0);
    CMutexGuard guard(m_mutex);
    // Another thread may have stored a reference for this table while the lock was open. emplace
    // then keeps that one, and the reference resolved here is given up on return.
    m_serverRefs.emplace(tableId, ref);
}

void CTablesStore::releaseServerRef(uint32_t tableId, int64_t seconds)
{
    std::shared_ptr<CServerCB> server;
    {
        CMutexGuard guard(m_mutex);
        auto it = m_serverRefs.find(tableId);
        if (it == m_serverRefs.end())
            return;
        // The shared pointer is taken before the erase, so the server outlives the dropped
        // reference and keepAliveFor can be called on it after the lock is released.
        server = it->second.server();
        m_serverRefs.erase(it);
    }
    if (server)
        server->keepAliveFor(seconds);
}

void CTablesStore::releaseAllServerRefs()
{
    // Declared outside the locked block so that the references are destroyed after m_mutex is
    // released. Each destructor takes the process-wide reference mutex and calls into its server.
    std::unordered_map<uint32_t, CServerRef> refs;
    {
        CMutexGuard guard(m_mutex);
        refs.swap(m_serverRefs);
    }
}

bool CTablesStore::holdsServerRef(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    return m_serverRefs.count(tableId) != 0;
}

void CTablesStore::setGameReadyTest(GameReadyTest test)
{
    CMutexGuard guard(m_mutex);
    m_gameReady = std::move(test);
}

// Takes no lock itself: the caller holds m_mutex and may use the pointer only that long, since
// removeTable destroys the entry.
CTableEntry* CTablesStore::find(uint32_t tableId) const
{
    auto it = m_tables.find(tableId);
    return it == m_tables.end() ? nullptr : it->second.get();
}

// Lowering the limit removes nothing. With 100 tables and a new limit of 60, all 100 stay and no
// new id is taken until fewer than 60 are left.
void CTablesStore::setCapacity(size_t maxTables)
{
    CMutexGuard guard(m_mutex);
    m_cap.setLimit(maxTables);
}

// Counts attempts, not distinct tables: a refused table that is announced again is counted again.
size_t CTablesStore::refusedTables() const
{
    CMutexGuard guard(m_mutex);
    return m_cap.refusals();
}

// Never fails: a table refused by the cap gets the scratch entry m_refused, which callers can
// write to without effect on the map. Callers that must know the difference compare the address,
// as applyRecord does. The caller holds m_mutex.
CTableEntry& CTablesStore::getOrCreate(uint32_t tableId)
{
    if (CTableEntry* entry = find(tableId))
        return *entry;
    if (!m_cap.admits(m_tables.size(), tableId))
    {
        // Blanked each time, so nothing written for an earlier refused table shows through.
        m_refused = CTableEntry();
        return m_refused;
    }
    // The map holds entries by pointer, so a returned reference stays good when the map grows.
    auto& slot = m_tables[tableId];
    if (!slot)
    {
        slot = std::make_unique<CTableEntry>();
        slot->tableId = tableId;
        slot->state.m_tableId = tableId;
    }
    return *slot;
}

// Decides which tables count as part of a list. Hidden and tournament tables never do, game type 0
// matches every type, and without clubOnly the club tables are included as well.
bool CTablesStore::isListed(const CTableEntry& entry, int32_t gameType, bool clubOnly, uint32_t clubId)
{
    const Poker::CTableInfoPermanent& p = entry.permanent;
    if (entry.hidden || p.m_tour != 0 || (gameType != 0 && p.m_gameType != gameType))
        return false;
    return !clubOnly || (p.m_isClubTable && p.m_club == clubId);
}

// Overwrites the records the caller passes in, appends when they run out and cuts off the rest.
// With five old records and three matching tables, the first three are rewritten and the last two
// erased. The caller holds m_mutex.
void CTablesStore::listedTables(int32_t gameType, bool clubOnly, uint32_t clubId,
                                std::vector<Poker::CTableInfo>& tables) const
{
    static const int32_t kListedState = Poker::CTableInfo().m_changeState;
    size_t count = 0;
    for (const auto& [id, entry] : m_tables)
    {
        if (!isListed(*entry, gameType, clubOnly, clubId))
            continue;
        if (count < tables.size())
        {
            // Assigned part by part: the record's strings keep their buffers.
            Poker::CTableInfo& table = tables[count];
            static_cast<Poker::CTableInfoPermanent&>(table) = entry->permanent;
            static_cast<Poker::CTableInfoState&>(table) = entry->state;
            static_cast<Poker::CTableInfoGroupActivity&>(table) = entry->groupActivity;
            table.m_tableId = entry->tableId;
            // The three part assignments do not touch this field, so a reused record would
            // otherwise keep its old value.
            table.m_changeState = kListedState;
        }
        else
        {
            tables.push_back(composeInfo(*entry));
        }
        ++count;
    }
    tables.erase(tables.begin() + static_cast<std::ptrdiff_t>(count), tables.end());
}

// Removes the tables that belong to this list by isListed but are missing from it. If 4, 7 and 9
// are stored and the list names 4 and 9, table 7 goes; an empty list removes all three. Records
// flagged unchanged still count as named, because only their id is looked at.
void CTablesStore::removeUnlisted(const std::vector<Poker::CTableInfo>& tables, int32_t gameType,
                                  bool clubOnly, uint32_t clubId, bool log)
{
    // A new mark value makes the marks of earlier lists stale at once, without a pass to clear
    // them.
    ++m_listMark;
    for (const Poker::CTableInfo& table : tables)
    {
        if (CTableEntry* entry = find(table.m_tableId))
            entry->listMark = m_listMark;
    }
    size_t existing = 0;
    // The ids are collected first, because erasing inside the loop would invalidate the iterator
    // it stands on.
    std::vector<uint32_t> unlisted;
    for (const auto& [id, entry] : m_tables)
    {
        if (!isListed(*entry, gameType, clubOnly, clubId))
            continue;
        ++existing;
        if (entry->listMark != m_listMark)
            unlisted.push_back(id);
    }
    if (log)
        LUM_LOG_DEBUG(s_tablesStoreLogger,
                      "Checking existing cash tables, size = " + CStringUtf8::fromUInt64(existing));
    for (uint32_t id : unlisted)
    {
        if (log)
            LUM_LOG_WARN(s_tablesStoreLogger,
                         "Cash table with ID = " + CStringUtf8::fromUInt32(id) + " removed");
        removeTable(id);
    }
}

void CTablesStore::applyTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType,
                               bool isTournament)
{
    LUM_LOG_DEBUG(s_tablesStoreLogger, "Applying tables, size = " + CStringUtf8::fromUInt64(tables.size()) +
                                           ", game type = " + CStringUtf8::fromInt32(gameType) +
                                           ", is tournament = " + (isTournament ? "1" : "0"));
    CMutexGuard guard(m_mutex);
    // Runs before the new records are applied, so the places of vanished tables are free again
    // when the cap is checked. A tournament list removes nothing.
    if (!isTournament)
        removeUnlisted(tables, gameType, false, 0, true);
    // A first list fills the map without growing it step by step.
    m_tables.reserve(std::max(m_tables.size(), tables.size()));
    for (const Poker::CTableInfo& table : tables)
    {
        // Being named in a list makes a table visible again, even when its record is flagged
        // unchanged.
        if (CTableEntry* entry = applyRecord(table))
            entry->hidden = false;
    }
}

// Works like applyTables, but the removal is limited to tables of this club, so the lists of other
// clubs and the plain cash tables stay.
void CTablesStore::applyClubTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType,
                                   uint32_t clubId, bool isTournament)
{
    CMutexGuard guard(m_mutex);
    if (!isTournament)
        removeUnlisted(tables, gameType, true, clubId, false);
    for (const Poker::CTableInfo& table : tables)
    {
        if (CTableEntry* entry = applyRecord(table))
            entry->hidden = false;
    }
}

// The common path for an announced table. Returns null when the record is flagged unchanged but
// the table is unknown, or when the cap refused it. The hidden flag is left to the callers, who
// hold m_mutex.
CTableEntry* CTablesStore::applyRecord(const Poker::CTableInfo& table)
{
    if (table.isUnchanged())
        return find(table.m_tableId);
    CTableEntry& entry = getOrCreate(table.m_tableId);
    if (&entry == &m_refused)
        return nullptr;
    // Takes only the permanent part of the record; state and group activity are stored separately
    // below.
    entry.permanent = table;
    storeState(entry, table);
    entry.groupActivity.m_gaFlags = table.m_gaFlags;
    entry.groupActivity.m_gactivities = table.m_gactivities;
    // Only a plain cash table takes its buy-in range from the list's cash figures.
    if (table.m_tour == 0 && table.m_club == 0)
    {
        entry.buyInMin = table.m_minCash;
        entry.buyInMax = table.m_maxCash;
    }
    return &entry;
}

// Replaces the state except for the three cash figures, which setTableCash supplies. If 100 is
// stored as m_minCash and a record arrives with 40, the state still says 100 afterwards.
void CTablesStore::storeState(CTableEntry& entry, const Poker::CTableInfoState& state)
{
    const int64_t minCash = entry.state.m_minCash;
    const int64_t maxCash = entry.state.m_maxCash;
    const int64_t avgCash = entry.state.m_avgCash;
    entry.state = state;
    entry.state.m_minCash = minCash;
    entry.state.m_maxCash = maxCash;
    entry.state.m_avgCash = avgCash;
}

// Leaves the hidden flag as it was, unlike the list methods.
void CTablesStore::applyTableInfo(const Poker::CTableInfo& table)
{
    CMutexGuard guard(m_mutex);
    applyRecord(table);
}

void CTablesStore::applyTableInfoHidden(const Poker::CTableInfo& table, bool hidden)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = applyRecord(table))
        entry->hidden = hidden;
}

// Makes the table of a replayed game known without showing it in lists. A table that already has a
// game type keeps its data and its visibility and only gains the game.
void CTablesStore::storeReplayTable(uint32_t gameId, const Poker::CTableInfo& table)
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* stored = find(table.m_tableId);
    if (stored == nullptr || stored->permanent.m_gameType == 0)
    {
        // Locks m_mutex a second time on this thread, which works only because the mutex is
        // recursive.
        applyTableInfo(table);
        if (CTableEntry* entry = find(table.m_tableId))
            entry->hidden = true;
    }
    // Comes last because addTableGame ignores tables that have no entry. If the cap refused the
    // table, the game is not recorded either.
    addTableGame(table.m_tableId, 0, gameId);
}

void CTablesStore::setTableInfoPermanent(const Poker::CTableInfoPermanent& permanent)
{
    CMutexGuard guard(m_mutex);
    // Creates the entry when it is missing, whereas the state, cash and seat setters skip unknown
    // tables. For a refused table the write lands in m_refused.
    CTableEntry& entry = getOrCreate(permanent.m_tableId);
    entry.permanent = permanent;
}

void CTablesStore::setTableInfoState(const Poker::CTableInfoState& state)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(state.m_tableId))
        storeState(*entry, state);
}

// Figures set here survive later table records, see storeState, until clearPlayers resets the
// state.
void CTablesStore::setTableCash(uint32_t tableId, int64_t minCash, int64_t maxCash, int64_t avgCash)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
    {
        entry->state.m_minCash = minCash;
        entry->state.m_maxCash = maxCash;
        entry->state.m_avgCash = avgCash;
    }
}

void CTablesStore::setGroupActivity(const Poker::CTableInfoGroupActivity& groupActivity, uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
    {
        entry->groupActivity.m_gaFlags = groupActivity.m_gaFlags;
        entry->groupActivity.m_gactivities = groupActivity.m_gactivities;
    }
}

void CTablesStore::setBuyInRange(uint32_t tableId, int64_t minimum, int64_t maximum)
{
    CMutexGuard guard(m_mutex);
    CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return;
    entry->buyInMin = minimum;
    entry->buyInMax = maximum;
    // getBuyInRange reads a club table's range from the permanent part, so the new values must be
    // written there too.
    if (entry->permanent.m_club != 0)
    {
        entry->permanent.m_minBuyinAmount = minimum;
        entry->permanent.m_maxBuyinAmount = maximum;
    }
}

void CTablesStore::setSeatedPlayers(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
        entry->seats = players;
}

// Updates known seats and appends new ones; it never removes a player who is missing from the
// incoming list. That takes one of the setters, which replace the list as a whole.
void CTablesStore::mergeSeatedPlayers(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players)
{
    CMutexGuard guard(m_mutex);
    CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return;
    if (entry->seats.empty())
    {
        entry->seats = players;
        return;
    }
    for (const Poker::CTablePlayerInfo& incoming : players)
    {
        // Appended entries are searched as well, so a duplicate later in the same list updates the
        // first copy.
        auto it = std::find_if(entry->seats.begin(), entry->seats.end(),
                               [&](const Poker::CTablePlayerInfo& s) { return sameEntry(s, incoming); });
        if (it == entry->seats.end())
        {
            entry->seats.push_back(incoming);
            continue;
        }
        // Only these fields are refreshed; the rest of the seat record keeps its stored values.
        it->m_displayName = incoming.m_displayName;
        it->m_entryState = incoming.m_entryState;
        it->m_entryCnt = incoming.m_entryCnt;
        it->m_extraEntryIdx = incoming.m_extraEntryIdx;
        it->m_playerAvatar = incoming.m_playerAvatar;
        it->m_playerCity = incoming.m_playerCity;
        it->m_playerCountry = incoming.m_playerCountry;
        it->m_playerNick = incoming.m_playerNick;
        it->m_playerRate = incoming.m_playerRate;
        it->m_playerLevel = incoming.m_playerLevel;
        it->m_pro = incoming.m_pro;
        it->m_proColor = incoming.m_proColor;
    }
}

// For an unknown table the argument is not moved from, so the caller still has the list.
void CTablesStore::setSeatedPlayers(uint32_t tableId, std::vector<Poker::CTablePlayerInfo>&& players)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
        entry->seats = std::move(players);
}

// Gives the caller the previous seats in exchange, with no copying. For an unknown table the
// caller's list stays as it was.
void CTablesStore::swapSeatedPlayers(uint32_t tableId, std::vector<Poker::CTablePlayerInfo>& players)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
        entry->seats.swap(players);
}

void CTablesStore::setWaitList(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
        entry->waitList = players;
}

void CTablesStore::addToWaitList(uint32_t tableId, uint32_t playerId, const CStringUtf8& nick,
                                 const CStringUtf8& displayName, const CStringUtf8& city)
{
    CMutexGuard guard(m_mutex);
    CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return;
    const bool present =
        std::any_of(entry->waitList.begin(), entry->waitList.end(),
                    [&](const Poker::CTablePlayerInfo& p) { return p.m_playerId == playerId; });
    // Checked before the size limit, so a player already waiting on a full list is not logged as
    // refused.
    if (present)
        return;
    if (entry->waitList.size() >= kMaxWaitList)
    {
        LUM_LOG_WARN(s_tablesStoreLogger, "Wait list of table ID = " + CStringUtf8::fromUInt32(tableId) +
                                              " is full: player ID = " + CStringUtf8::fromUInt32(playerId) +
                                              " refused");
        return;
    }
    Poker::CTablePlayerInfo player;
    player.m_playerId = playerId;
    player.m_playerNick = nick;
    player.m_displayName = displayName;
    player.m_playerCity = city;
    entry->waitList.push_back(player);
}

void CTablesStore::removeFromWaitList(uint32_t tableId, uint32_t playerId)
{
    CMutexGuard guard(m_mutex);
    CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return;
    auto it = std::find_if(entry->waitList.begin(), entry->waitList.end(),
                           [&](const Poker::CTablePlayerInfo& p) { return p.m_playerId == playerId; });
    if (it != entry->waitList.end())
        entry->waitList.erase(it);
}

void CTablesStore::setTablePassword(uint32_t tableId, const CStringUtf8& password)
{
    CMutexGuard guard(m_mutex);
    if (CTableEntry* entry = find(tableId))
        entry->password = password;
}

// Inserts at the sorted place and ignores a pair already there. With {5,0} and {9,0} stored, {7,1}
// goes between them, and adding it again changes nothing.
void CTablesStore::addTableGame(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId)
{
    // 0 is what the game searches return for no result, so it must not be stored as a game id.
    if (tableId == 0 || gameId == 0)
        return;
    CMutexGuard guard(m_mutex);
    CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return;
    const CTableGameRef ref{gameId, playerEntryIdx};
    auto it = std::lower_bound(entry->games.begin(), entry->games.end(), ref, refLess);
    if (it != entry->games.end() && *it == ref)
        return;
    entry->games.insert(it, ref);
}

// Also forgets the sit-down currency, so a table that later gets the same id starts without one. A
// held server reference stays until it is released.
void CTablesStore::removeTable(uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    m_tables.erase(tableId);
    m_sitDownCurrencies.erase(tableId);
}

// Resets seats, wait lists and state, including the cash figures, but keeps the permanent data,
// games and passwords.
void CTablesStore::clearPlayers()
{
    CMutexGuard guard(m_mutex);
    for (auto& [id, entry] : m_tables)
    {
        entry->seats.clear();
        entry->waitList.clear();
        // Saved across the reset so that the table still names its game server.
        const uint32_t serverId = entry->state.m_gameServerId;
        entry->state = Poker::CTableInfoState();
        entry->state.m_tableId = id;
        entry->state.m_gameServerId = serverId;
    }
    // One notification covers the whole pass, and none is sent when there were no tables.
    if (!m_tables.empty() && m_queue != nullptr)
        m_queue->pushKind(CNotification::ntTablesListUpdated);
}

// Keyed by table id alone, so it is stored even when the table has no entry. A later call replaces
// the earlier choice.
void CTablesStore::setSitDownCurrency(uint32_t tableId, bool useCurrencyConversion, uint32_t srcCurrencyId,
                                      int64_t acceptedExchangeRate, uint32_t acceptedPrecision)
{
    CMutexGuard guard(m_mutex);
    m_sitDownCurrencies[tableId] =
        CSitDownCurrency{useCurrencyConversion, srcCurrencyId, acceptedExchangeRate, acceptedPrecision};
}

void CTablesStore::forgetSitDownCurrency(uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    m_sitDownCurrencies.erase(tableId);
}

// Drops what belongs to the account, the passwords and currency choices, and keeps the tables
// themselves.
void CTablesStore::clearAccountData()
{
    CMutexGuard guard(m_mutex);
    m_sitDownCurrencies.clear();
    for (auto& [id, entry] : m_tables)
        entry->password.clear();
}

// --- readers -----------------------------------------------------------------------------

Poker::CTableInfo CTablesStore::composeInfo(const CTableEntry& entry)
{
    Poker::CTableInfo info(entry.permanent, entry.state, entry.groupActivity);
    // The parts may carry table ids of their own; the entry's id decides.
    info.m_tableId = entry.tableId;
    return info;
}

bool CTablesStore::hasTable(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    return find(tableId) != nullptr;
}

bool CTablesStore::isHidden(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr && entry->hidden;
}

Poker::CTableInfo CTablesStore::getTableInfo(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? composeInfo(*entry) : Poker::CTableInfo();
}

Poker::CTableInfoPermanent CTablesStore::getTableInfoPermanent(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? entry->permanent : Poker::CTableInfoPermanent();
}

Poker::CTableInfoState CTablesStore::getTableInfoState(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? entry->state : Poker::CTableInfoState();
}

std::vector<Poker::CTableInfo> CTablesStore::getTables(int32_t gameType) const
{
    std::vector<Poker::CTableInfo> tables;
    getTables(gameType, tables);
    return tables;
}

// Pass the same vector again to reuse its records and their string buffers. Its old contents are
// overwritten, not added to.
void CTablesStore::getTables(int32_t gameType, std::vector<Poker::CTableInfo>& tables) const
{
    CMutexGuard guard(m_mutex);
    if (tables.empty())
        tables.reserve(m_tables.size());
    listedTables(gameType, false, 0, tables);
}

std::vector<Poker::CTableInfo> CTablesStore::getClubTables(uint32_t clubId, int32_t gameType) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CTableInfo> tables;
    listedTables(gameType, true, clubId, tables);
    return tables;
}

// Includes hidden and tournament tables, which the list readers leave out. The order is not
// defined.
std::vector<uint32_t> CTablesStore::getAllTableIds() const
{
    CMutexGuard guard(m_mutex);
    std::vector<uint32_t> ids;
    ids.reserve(m_tables.size());
    for (const auto& [id, entry] : m_tables)
        ids.push_back(id);
    return ids;
}

std::vector<Poker::CTablePlayerInfo> CTablesStore::getSeatedPlayers(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? entry->seats : std::vector<Poker::CTablePlayerInfo>();
}

// The callback runs with m_mutex held and sees the stored list itself, so it must not keep the
// reference after it returns. An unknown table gives an empty list.
void CTablesStore::readSeatedPlayers(
    uint32_t tableId, const std::function<void(const std::vector<Poker::CTablePlayerInfo>&)>& read) const
{
    CMutexGuard guard(m_mutex);
    static const std::vector<Poker::CTablePlayerInfo> none;
    const CTableEntry* entry = find(tableId);
    // In place: a conditional between the list and a temporary would copy the list.
    read(entry != nullptr ? entry->seats : none);
}

std::vector<Poker::CTablePlayerInfo> CTablesStore::getWaitList(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? entry->waitList : std::vector<Poker::CTablePlayerInfo>();
}

bool CTablesStore::isPlayerSeated(uint32_t tableId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr &&
           std::any_of(entry->seats.begin(), entry->seats.end(),
                       [&](const Poker::CTablePlayerInfo& p) { return p.m_playerId == playerId; });
}

bool CTablesStore::isPlayerInWaitList(uint32_t tableId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr &&
           std::any_of(entry->waitList.begin(), entry->waitList.end(),
                       [&](const Poker::CTablePlayerInfo& p) { return p.m_playerId == playerId; });
}

std::vector<CTableGameRef> CTablesStore::getTableGames(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? entry->games : std::vector<CTableGameRef>();
}

std::vector<uint32_t> CTablesStore::getGameIdsForEntry(uint32_t tableId, uint32_t playerEntryIdx) const
{
    std::vector<uint32_t> ids;
    // Works on a copy, so the loop needs no lock. The ids come out in ascending order.
    for (const CTableGameRef& ref : getTableGames(tableId))
    {
        if (ref.playerEntryIdx == playerEntryIdx)
            ids.push_back(ref.gameId);
    }
    return ids;
}

// The test is copied under the lock but called without it, so it is free to take locks of its own.
// If readiness is required and no test is set, no game passes.
bool CTablesStore::passes(uint32_t gameId, bool requireReady) const
{
    if (!requireReady)
        return true;
    GameReadyTest test;
    {
        CMutexGuard guard(m_mutex);
        test = m_gameReady;
    }
    return test && test(gameId);
}

// Runs a search over a table's games. With requireReady it searches a copy, so that the readiness
// test runs unlocked; otherwise it searches the stored list in place under the lock and saves the
// copy. An unknown table gives 0.
template <typename Search>
uint32_t CTablesStore::searchGames(uint32_t tableId, bool requireReady, Search search) const
{
    if (requireReady)
        return search(getTableGames(tableId));
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    return entry != nullptr ? search(entry->games) : 0;
}

// Walks from the end, so the highest game id wins. With {5,0}, {7,1} and {9,0}, entry 0 gives 9,
// or 5 when 9 is not ready.
uint32_t CTablesStore::getGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, bool requireReady) const
{
    return searchGames(tableId, requireReady,
                       [&](const std::vector<CTableGameRef>& games) -> uint32_t
                       {
                           for (auto it = games.rbegin(); it != games.rend(); ++it)
                           {
                               if (it->playerEntryIdx == playerEntryIdx && passes(it->gameId, requireReady))
                                   return it->gameId;
                           }
                           return 0;
                       });
}

// The same search from the front: for those games, entry 0 gives 5.
uint32_t CTablesStore::getFirstGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx,
                                              bool requireReady) const
{
    return searchGames(tableId, requireReady,
                       [&](const std::vector<CTableGameRef>& games) -> uint32_t
                       {
                           for (const CTableGameRef& ref : games)
                           {
                               if (ref.playerEntryIdx == playerEntryIdx && passes(ref.gameId, requireReady))
                                   return ref.gameId;
                           }
                           return 0;
                       });
}

// The given game must itself be recorded for this entry, otherwise the result is 0. With {5,0},
// {7,1} and {9,0}, the game after 5 for entry 0 is 9, because 7 belongs to entry 1.
uint32_t CTablesStore::getNextGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                             bool requireReady) const
{
    return searchGames(tableId, requireReady,
                       [&](const std::vector<CTableGameRef>& games) -> uint32_t
                       {
                           auto it = findRef(games, CTableGameRef{gameId, playerEntryIdx});
                           if (it == games.end())
                               return 0;
                           for (++it; it != games.end(); ++it)
                           {
                               if (it->playerEntryIdx == playerEntryIdx && it->gameId != gameId &&
                                   passes(it->gameId, requireReady))
                                   return it->gameId;
                           }
                           return 0;
                       });
}

uint32_t CTablesStore::getPreviousGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                                 bool requireReady) const
{
    return searchGames(tableId, requireReady,
                       [&](const std::vector<CTableGameRef>& games) -> uint32_t
                       {
                           auto it = findRef(games, CTableGameRef{gameId, playerEntryIdx});
                           if (it == games.end())
                               return 0;
                           while (it != games.begin())
                           {
                               // Steps back before reading, since the iterator starts on the given
                               // game. If that is the first pair, the loop never runs and the
                               // result is 0.
                               --it;
                               if (it->playerEntryIdx == playerEntryIdx && it->gameId != gameId &&
                                   passes(it->gameId, requireReady))
                                   return it->gameId;
                           }
                           return 0;
                       });
}

CStringUtf8 CTablesStore::getText(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    // Returns the password kept by setTablePassword; an unknown table and one without a password
    // both give an empty string.
    return entry != nullptr ? entry->password : CStringUtf8();
}

// Club tables answer from their permanent data, others from the entry's own range, which
// applyRecord or setBuyInRange filled.
Poker::CTableBuyInRange CTablesStore::getBuyInRange(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTableEntry* entry = find(tableId);
    if (entry == nullptr)
        return Poker::CTableBuyInRange();
    if (entry->permanent.m_club != 0)
        return Poker::CTableBuyInRange{entry->permanent.m_minBuyinAmount, entry->permanent.m_maxBuyinAmount};
    return Poker::CTableBuyInRange{entry->buyInMin, entry->buyInMax};
}

void CTablesStore::getSitDownCurrency(uint32_t tableId, bool& useCurrencyConversion, uint32_t& srcCurrencyId,
                                      int64_t& acceptedExchangeRate, uint32_t& acceptedPrecision) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_sitDownCurrencies.find(tableId);
    // Without a stored choice the output arguments are left untouched, so callers must set them
    // beforehand.
    if (it == m_sitDownCurrencies.end())
        return;
    useCurrencyConversion = it->second.useCurrencyConversion;
    srcCurrencyId = it->second.srcCurrencyId;
    acceptedExchangeRate = it->second.acceptedExchangeRate;
    acceptedPrecision = it->second.acceptedPrecision;
}

} // namespace Poker::cdm
