#include "cdm/stores/ctournamentsstore.h"

#include "cdm/inotificationqueue.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <unordered_set>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_tournamentsStoreLogger("CDM.Tournaments");

// Flag bits a list record never clears while the tournament is live.
constexpr uint32_t kStickyFlags = Poker::CTournamentInfo::flagBr | Poker::CTournamentInfo::flagAp |
                                  Poker::CTournamentInfo::flagLateRegistration |
                                  Poker::CTournamentInfo::flagRebuy | Poker::CTournamentInfo::flagRebuy2 |
                                  Poker::CTournamentInfo::flagAddon | Poker::CTournamentInfo::flag400000;

// A prize row wider than this is damaged; walking it would exhaust memory.
constexpr uint32_t kMaxPlacesPerRow = 1000000;

int stateRank(int32_t state)
{
    switch (state)
    {
    case 'A':
        return 1;
    case 'G':
        return 2;
    case 'S':
        return 3;
    case 'R':
        return 4;
    case 'D':
        return 5;
    default:
        return 0;
    }
}

bool isClosedState(int32_t state)
{
    return state == 'C' || state == 'D';
}

struct PlayerKeyHash
{
    size_t operator()(const std::pair<uint32_t, uint64_t>& key) const noexcept
    {
        return std::hash<uint64_t>()(key.second * 0x9E3779B97F4A7C15ull ^ key.first);
    }
};

double percentValue(const CStringUtf8& text)
{
    if (text.empty())
        return 0.0;
    try
    {
        return text.toDouble();
    }
    catch (const lum::base::EException&)
    {
        return 0.0;
    }
}

} // namespace

CTournamentsStore::CTournamentsStore(INotificationQueue* queue, const lum::base::IClock& clock)
    : m_queue(queue), m_clock(clock)
{
}

CTournamentsStore::~CTournamentsStore()
{
    CMutexGuard guard(m_mutex);
    m_tournaments.clear();
}

CTournamentEntry* CTournamentsStore::find(uint32_t tournamentId) const
{
    auto it = m_tournaments.find(tournamentId);
    return it == m_tournaments.end() ? nullptr : it->second.get();
}

void CTournamentsStore::setCapacity(size_t maxTournaments)
{
    CMutexGuard guard(m_mutex);
    m_cap.setLimit(maxTournaments);
}

size_t CTournamentsStore::refusedTournaments() const
{
    CMutexGuard guard(m_mutex);
    return m_cap.refusals();
}

CTournamentEntry& CTournamentsStore::getOrCreate(uint32_t tournamentId)
{
    if (CTournamentEntry* entry = find(tournamentId))
        return *entry;
    if (!m_cap.admits(m_tournaments.size(), tournamentId))
    {
        m_refused = CTournamentEntry();
        return m_refused;
    }
    auto& slot = m_tournaments[tournamentId];
    if (!slot)
    {
        slot = std::make_unique<CTournamentEntry>();
        slot->info.m_id = tournamentId;
    }
    return *slot;
}

void CTournamentsStore::normalizeColorMark(CStringUtf8& colorMark)
{
    if (colorMark.empty())
        return;
    const char* hash = colorMark.find(static_cast<uint32_t>('#'));
    if (hash == colorMark.end())
        return;
    const CStringUtf8 prefix(colorMark.begin(), hash);
    const CStringUtf8 suffix(hash + 1, colorMark.end());
    colorMark.clear();
    if (!prefix.empty() && prefix.toUInt32(10) != 0)
    {
        colorMark = prefix;
        colorMark += "#";
    }
    if (!suffix.empty() && suffix != "000000" && suffix != "00000000")
    {
        if (colorMark.empty())
            colorMark = "#";
        colorMark += suffix;
    }
}

void CTournamentsStore::normalizeEntryMark(CTournamentEntry& entry)
{
    const CStringUtf8 original = entry.info.m_colorMark;
    try
    {
        normalizeColorMark(entry.info.m_colorMark);
    }
    catch (const lum::base::EException& e)
    {
        entry.info.m_colorMark.clear();
        LUM_LOG_WARN(s_tournamentsStoreLogger, "Tournament " + CStringUtf8::fromUInt32(entry.info.m_id) +
                                                   ": colour mark dropped, '" + original +
                                                   "': " + e.message());
    }
}

void CTournamentsStore::applyListInfo(const Poker::CTournamentInfo& record)
{
    if (record.isUnchanged())
        return;
    CMutexGuard guard(m_mutex);
    CTournamentEntry& entry = getOrCreate(record.m_id);
    if (entry.infoReceived && entry.info.m_state != 'C' && record.m_state != 'C')
    {
        const int storedRank = stateRank(entry.info.m_state);
        const int newRank = stateRank(record.m_state);
        if (storedRank != 0 && newRank != 0 && storedRank > newRank)
        {
            entry.hidden = false;
            return;
        }
    }
    const CStringUtf8 ticketName = entry.info.m_grantTicketTName;
    const uint32_t stickyBits = entry.infoReceived ? (entry.info.m_flags & kStickyFlags) : 0;
    static_cast<Poker::CTournamentInfo&>(entry.info) = record;
    if (entry.info.m_grantTicketTName.empty() && !ticketName.empty())
        entry.info.m_grantTicketTName = ticketName;
    if (!isClosedState(record.m_state))
        entry.info.m_flags |= stickyBits;
    normalizeEntryMark(entry);
    entry.hidden = false;
}

void CTournamentsStore::applyTournamentsList(const std::vector<Poker::CTournamentInfo>& records,
                                             uint32_t clubId, const std::vector<uint32_t>* clubTournamentIds)
{
    CMutexGuard guard(m_mutex);
    std::unordered_set<uint32_t> listed;
    listed.reserve(records.size());
    for (const Poker::CTournamentInfo& record : records)
    {
        applyListInfo(record);
        unhideTournament(record.m_id);
        listed.insert(record.m_id);
    }
    const std::vector<uint32_t> scope =
        (clubId != 0 && clubTournamentIds != nullptr) ? *clubTournamentIds : getTournamentIds();
    for (uint32_t id : scope)
    {
        if (listed.count(id) != 0)
            continue;
        const CTournamentEntry* entry = find(id);
        if (entry != nullptr && entry->info.m_club == clubId)
            removeTournament(id);
    }
}

void CTournamentsStore::setTournamentInfo(const Poker::CTournamentInfoEx& record)
{
    if (record.isUnchanged())
        return;
    CMutexGuard guard(m_mutex);
    CTournamentEntry& entry = getOrCreate(record.m_id);
    const CStringUtf8 ticketName = entry.info.m_grantTicketTName;
    entry.info = record;
    entry.infoReceived = true;
    if (entry.info.m_grantTicketTName.empty() && !ticketName.empty())
        entry.info.m_grantTicketTName = ticketName;
    normalizeEntryMark(entry);
}

void CTournamentsStore::setState(uint32_t tournamentId, int32_t state)
{
    CMutexGuard guard(m_mutex);
    getOrCreate(tournamentId).info.m_state = state;
}

void CTournamentsStore::setLevel(uint32_t tournamentId, const CTournamentLevelInfo& level)
{
    CMutexGuard guard(m_mutex);
    getOrCreate(tournamentId).levelState = level;
}

void CTournamentsStore::setEntryStatus(uint32_t tournamentId, uint32_t entryIdx,
                                       const CTournamentEntryStatus& status)
{
    CMutexGuard guard(m_mutex);
    getOrCreate(tournamentId).entryStates[entryIdx].status = status;
}

void CTournamentsStore::setEntryConfirmed(uint32_t tournamentId, uint32_t entryIdx, bool confirmed)
{
    CMutexGuard guard(m_mutex);
    getOrCreate(tournamentId).entryStates[entryIdx].confirmed = confirmed;
}

void CTournamentsStore::setTableIds(uint32_t tournamentId, const std::vector<uint32_t>& tableIds)
{
    CMutexGuard guard(m_mutex);
    getOrCreate(tournamentId).tableIds = tableIds;
}

void CTournamentsStore::addTableId(uint32_t tournamentId, uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return;
    if (std::find(entry->tableIds.begin(), entry->tableIds.end(), tableId) == entry->tableIds.end())
        entry->tableIds.push_back(tableId);
}

uint32_t CTournamentsStore::removeTableId(uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    for (auto& [id, entry] : m_tournaments)
    {
        auto it = std::find(entry->tableIds.begin(), entry->tableIds.end(), tableId);
        if (it != entry->tableIds.end())
        {
            entry->tableIds.erase(it);
            return id;
        }
    }
    return 0;
}

void CTournamentsStore::setPlayers(uint32_t tournamentId,
                                   const std::vector<Poker::CPlayerInTournamentInfo>& incoming)
{
    CMutexGuard guard(m_mutex);
    CTournamentEntry& entry = getOrCreate(tournamentId);

    // Stored records by (player, entry index): unchanged records take them over.
    std::unordered_map<std::pair<uint32_t, uint64_t>, size_t, PlayerKeyHash> stored;
    stored.reserve(entry.players.size());
    for (size_t i = 0; i < entry.players.size(); ++i)
        stored.emplace(std::make_pair(entry.players[i].m_id, entry.players[i].m_plEntryIdx), i);

    std::vector<Poker::CPlayerInTournamentInfo> working;
    working.reserve(incoming.size());
    for (const Poker::CPlayerInTournamentInfo& record : incoming)
    {
        if (!record.isUnchanged())
        {
            working.push_back(record);
            continue;
        }
        auto it = stored.find(std::make_pair(record.m_id, record.m_plEntryIdx));
        if (it != stored.end())
            working.push_back(entry.players[it->second]);
    }
    entry.players = std::move(working);

    entry.playersById.clear();
    for (size_t i = entry.players.size(); i-- > 0;)
        entry.playersById[entry.players[i].m_id].push_back(i);

    std::unordered_set<uint32_t> incomingIds;
    incomingIds.reserve(incoming.size());
    for (const Poker::CPlayerInTournamentInfo& record : incoming)
        incomingIds.insert(record.m_id);
    auto holders = m_registeredPlayers.find(tournamentId);
    if (holders != m_registeredPlayers.end())
    {
        const std::set<uint32_t> previous = holders->second;
        for (uint32_t playerId : previous)
        {
            if (incomingIds.count(playerId) == 0)
                indexRemove(playerId, tournamentId, false);
        }
    }
    for (uint32_t playerId : incomingIds)
        indexAdd(playerId, tournamentId);
}

void CTournamentsStore::setAwaitingRebuy(uint32_t tournamentId, const CAwaitingRebuyInfo& info)
{
    CMutexGuard guard(m_mutex);
    CTournamentEntry& entry = getOrCreate(tournamentId);
    auto it = std::find_if(entry.awaitingRebuy.begin(), entry.awaitingRebuy.end(),
                           [&](const CAwaitingRebuyInfo& r) { return r.tableId == info.tableId; });
    if (it == entry.awaitingRebuy.end())
    {
        entry.awaitingRebuy.push_back(info);
        entry.awaitingRebuy.back().startedAt = lum::base::utcNowAsString(m_clock);
    }
    else if (it->players.empty())
    {
        it->tableId = info.tableId;
        it->secondsLeft = info.secondsLeft;
        it->players = info.players;
        it->startedAt = lum::base::utcNowAsString(m_clock);
    }
    else
    {
        it->players = info.players;
    }
}

void CTournamentsStore::setSatelliteIds(uint32_t tournamentId, const std::vector<uint32_t>& ids)
{
    CMutexGuard guard(m_mutex);
    if (CTournamentEntry* entry = find(tournamentId))
        entry->satelliteIds = ids;
}

void CTournamentsStore::setPrizeDistribution(
    uint32_t tournamentId, const std::vector<Poker::CTournamentPrizeDistribution>& prizes,
    const std::vector<Poker::CTournamentFuturePrizeDistribution>& future)
{
    CMutexGuard guard(m_mutex);
    if (CTournamentEntry* entry = find(tournamentId))
    {
        entry->prizeDistribution = prizes;
        entry->futurePrizeDistribution = future;
    }
}

bool CTournamentsStore::unhideTournament(uint32_t tournamentId)
{
    CMutexGuard guard(m_mutex);
    CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return false;
    entry->hidden = false;
    return true;
}

void CTournamentsStore::removeTournament(uint32_t tournamentId)
{
    CMutexGuard guard(m_mutex);
    auto it = m_tournaments.find(tournamentId);
    if (it == m_tournaments.end())
        return;
    if (isInUse(tournamentId, *it->second))
        it->second->hidden = true;
    else
        m_tournaments.erase(it);
}

void CTournamentsStore::setInUseCheck(std::function<bool(uint32_t)> check)
{
    CMutexGuard guard(m_mutex);
    m_inUseCheck = std::move(check);
}

bool CTournamentsStore::isInUse(uint32_t tournamentId, const CTournamentEntry& entry) const
{
    return entry.infoReceived || entry.info.m_playerRegistered || !entry.tableIds.empty() ||
           !entry.players.empty() || !entry.entryStates.empty() ||
           m_registeredPlayers.count(tournamentId) != 0 || (m_inUseCheck && m_inUseCheck(tournamentId));
}

bool CTournamentsStore::indexHolds(uint32_t playerId, uint32_t tournamentId) const
{
    auto it = m_registeredPlayers.find(tournamentId);
    return it != m_registeredPlayers.end() && it->second.count(playerId) != 0;
}

void CTournamentsStore::indexAdd(uint32_t playerId, uint32_t tournamentId)
{
    std::vector<uint32_t>& list = m_registrations[playerId];
    if (indexHolds(playerId, tournamentId))
        return;
    list.push_back(tournamentId);
    m_registeredPlayers[tournamentId].insert(playerId);
}

void CTournamentsStore::indexRemove(uint32_t playerId, uint32_t tournamentId, bool dropEmpty)
{
    auto listIt = m_registrations.find(playerId);
    if (listIt == m_registrations.end())
        return;
    std::vector<uint32_t>& list = listIt->second;
    auto it = std::find(list.begin(), list.end(), tournamentId);
    if (it == list.end())
        return;
    list.erase(it);
    if (std::find(list.begin(), list.end(), tournamentId) == list.end())
    {
        auto holders = m_registeredPlayers.find(tournamentId);
        if (holders != m_registeredPlayers.end())
        {
            holders->second.erase(playerId);
            if (holders->second.empty())
                m_registeredPlayers.erase(holders);
        }
    }
    if (dropEmpty && list.empty())
        m_registrations.erase(listIt);
}

void CTournamentsStore::indexReplace(uint32_t playerId, const std::vector<uint32_t>& tournamentIds)
{
    std::vector<uint32_t>& list = m_registrations[playerId];
    for (uint32_t tournamentId : list)
    {
        auto holders = m_registeredPlayers.find(tournamentId);
        if (holders != m_registeredPlayers.end())
        {
            holders->second.erase(playerId);
            if (holders->second.empty())
                m_registeredPlayers.erase(holders);
        }
    }
    list = tournamentIds;
    for (uint32_t tournamentId : list)
        m_registeredPlayers[tournamentId].insert(playerId);
}

void CTournamentsStore::setPlayerRegistrations(uint32_t playerId, const std::vector<uint32_t>& tournamentIds)
{
    CMutexGuard guard(m_mutex);
    indexReplace(playerId, tournamentIds);
}

void CTournamentsStore::addRegistration(uint32_t playerId, uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexGuard guard(m_mutex);
    indexAdd(playerId, tournamentId);
}

void CTournamentsStore::removeRegistration(uint32_t playerId, uint32_t tournamentId)
{
    if (playerId == 0 || tournamentId == 0)
        return;
    CMutexGuard guard(m_mutex);
    indexRemove(playerId, tournamentId, true);
}

void CTournamentsStore::clearPlayerData()
{
    CMutexGuard guard(m_mutex);
    bool cleared = false;
    for (auto& [id, entry] : m_tournaments)
    {
        if (entry->levelState.isZero() && entry->entryStates.empty() && entry->players.empty() &&
            entry->tableIds.empty() && entry->awaitingRebuy.empty())
            continue;
        entry->levelState = CTournamentLevelInfo();
        entry->players.clear();
        entry->playersById.clear();
        entry->tableIds.clear();
        entry->awaitingRebuy.clear();
        entry->entryStates.clear();
        cleared = true;
    }
    if (cleared && m_queue != nullptr)
        m_queue->pushKind(CNotification::ntTournamentsListUpdated);
}

void CTournamentsStore::clearRegistrations()
{
    CMutexGuard guard(m_mutex);
    bool cleared = !m_registrations.empty();
    m_registrations.clear();
    m_registeredPlayers.clear();
    for (auto& [id, entry] : m_tournaments)
    {
        if (!entry->info.m_playerRegistered && !entry->info.m_playerReEntryPossible &&
            entry->entryStates.empty())
            continue;
        entry->info.m_playerRegistered = false;
        entry->info.m_playerReEntryPossible = false;
        entry->entryStates.clear();
        cleared = true;
    }
    if (cleared && m_queue != nullptr)
        m_queue->pushKind(CNotification::ntTournamentsListUpdated);
}

// --- readers -----------------------------------------------------------------------------

Poker::CTournamentInfoEx CTournamentsStore::getTournamentInfo(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->info : Poker::CTournamentInfoEx();
}

std::vector<Poker::CTournamentInfo> CTournamentsStore::getTournaments() const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CTournamentInfo> result;
    result.reserve(m_tournaments.size());
    for (const auto& [id, entry] : m_tournaments)
    {
        if (!entry->hidden)
            result.push_back(static_cast<const Poker::CTournamentInfo&>(entry->info));
    }
    return result;
}

std::vector<uint32_t> CTournamentsStore::getTournamentIds() const
{
    CMutexGuard guard(m_mutex);
    std::vector<uint32_t> result;
    result.reserve(m_tournaments.size());
    for (const auto& [id, entry] : m_tournaments)
    {
        if (!entry->hidden)
            result.push_back(id);
    }
    return result;
}

std::vector<Poker::CTournamentInfoEx> CTournamentsStore::getTournamentsEx() const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CTournamentInfoEx> result;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (entry->infoReceived && !entry->hidden)
            result.push_back(entry->info);
    }
    return result;
}

bool CTournamentsStore::isHidden(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr && entry->hidden;
}

CTournamentLevelInfo CTournamentsStore::getLevel(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->levelState : CTournamentLevelInfo();
}

CTournamentEntryStatus CTournamentsStore::getEntryStatus(uint32_t tournamentId, uint32_t entryIdx) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return CTournamentEntryStatus();
    auto it = entry->entryStates.find(entryIdx);
    return it != entry->entryStates.end() ? it->second.status : CTournamentEntryStatus();
}

bool CTournamentsStore::isEntryConfirmed(uint32_t tournamentId, uint32_t entryIdx) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return false;
    auto it = entry->entryStates.find(entryIdx);
    return it != entry->entryStates.end() && it->second.confirmed;
}

bool CTournamentsStore::areAllEntriesConfirmed(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return false;
    return std::all_of(entry->entryStates.begin(), entry->entryStates.end(),
                       [](const auto& state) { return state.second.confirmed; });
}

std::vector<uint32_t> CTournamentsStore::getIntList(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->tableIds : std::vector<uint32_t>();
}

std::vector<Poker::CPlayerInTournamentInfo> CTournamentsStore::getList(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->players : std::vector<Poker::CPlayerInTournamentInfo>();
}

std::vector<Poker::CPlayerInTournamentInfo> CTournamentsStore::getPlayerRecords(uint32_t tournamentId,
                                                                                uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CPlayerInTournamentInfo> result;
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return result;
    auto it = entry->playersById.find(playerId);
    if (it == entry->playersById.end())
        return result;
    result.reserve(it->second.size());
    for (size_t index : it->second)
        result.push_back(entry->players[index]);
    return result;
}

size_t CTournamentsStore::countPlayerEntries(uint32_t tournamentId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return 0;
    auto it = entry->playersById.find(playerId);
    return it == entry->playersById.end() ? 0 : it->second.size();
}

CAwaitingRebuyInfo CTournamentsStore::getAwaitingRebuy(uint32_t tournamentId, uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    if (entry != nullptr)
    {
        for (const CAwaitingRebuyInfo& info : entry->awaitingRebuy)
        {
            if (info.tableId == tableId)
                return info;
        }
    }
    return CAwaitingRebuyInfo();
}

std::vector<Poker::CTournamentInfo> CTournamentsStore::getSatelliteTournaments(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CTournamentInfo> result;
    const CTournamentEntry* entry = find(tournamentId);
    if (entry == nullptr)
        return result;
    for (uint32_t id : entry->satelliteIds)
    {
        const CTournamentEntry* satellite = find(id);
        if (satellite != nullptr && !satellite->hidden)
            result.push_back(static_cast<const Poker::CTournamentInfo&>(satellite->info));
    }
    return result;
}

std::vector<Poker::CTournamentPrizeDistribution>
CTournamentsStore::getPrizeDistribution(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->prizeDistribution : std::vector<Poker::CTournamentPrizeDistribution>();
}

std::vector<Poker::CTournamentFuturePrizeDistribution>
CTournamentsStore::getFuturePrizeDistribution(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr ? entry->futurePrizeDistribution
                            : std::vector<Poker::CTournamentFuturePrizeDistribution>();
}

bool CTournamentsStore::isReEntryPossible(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr && entry->info.m_playerReEntryPossible;
}

bool CTournamentsStore::isPlayerRegistered(uint32_t tournamentId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    if (indexHolds(playerId, tournamentId))
        return true;
    const CTournamentEntry* entry = find(tournamentId);
    return entry != nullptr && (entry->info.m_playerRegistered || entry->playersById.count(playerId) != 0);
}

std::vector<uint32_t> CTournamentsStore::getPlayerRegistrations(uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_registrations.find(playerId);
    return it != m_registrations.end() ? it->second : std::vector<uint32_t>();
}

std::vector<Poker::CTournamentInfo> CTournamentsStore::getPlayerTournaments(uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CTournamentInfo> result;
    for (const auto& [id, entry] : m_tournaments)
    {
        if (entry->hidden)
            continue;
        if (indexHolds(playerId, id) || entry->playersById.count(playerId) != 0)
            result.push_back(static_cast<const Poker::CTournamentInfo&>(entry->info));
    }
    return result;
}

std::set<uint32_t>
CTournamentsStore::paidPlaces(const std::vector<Poker::CTournamentPrizeDistribution>& prizes)
{
    std::set<uint32_t> places;
    for (const Poker::CTournamentPrizeDistribution& row : prizes)
    {
        const bool pays = row.m_mainPrizeAmount > 0 || row.m_secondPrizeAmount > 0 || row.m_satteliteTicket ||
                          row.m_specialPrize || percentValue(row.m_mainPrizePercent) > 0.0 ||
                          percentValue(row.m_secondPrizePercent) > 0.0;
        if (!pays || row.m_placeFrom > row.m_placeTo)
            continue;
        if (row.m_placeTo - row.m_placeFrom >= kMaxPlacesPerRow)
        {
            LUM_LOG_WARN(s_tournamentsStoreLogger,
                         "Prize row for places " + CStringUtf8::fromUInt32(row.m_placeFrom) + " to " +
                             CStringUtf8::fromUInt32(row.m_placeTo) + " ignored: range too wide");
            continue;
        }
        for (uint64_t place = row.m_placeFrom; place <= row.m_placeTo; ++place)
            places.insert(static_cast<uint32_t>(place));
    }
    return places;
}

} // namespace Poker::cdm
