/*
 * Holds what the client knows of clubs and unions: their records, table and tournament ids,
 * members, balances and open requests. Clubs and unions come into being only through updateClub
 * and updateUnion, or the list forms built on them; the other setters look an entry up and do
 * nothing when it is unknown. Readers hand out copies made under the mutex, and public methods
 * call each other while holding it, so it must allow the same thread to lock again. Hiding keeps
 * an entry's data, and only clear() and the destructor drop entries. Notifications are posted by
 * clear() and applyClubsList() alone; after other changes the caller has to announce them.
 */
#include "cdm/stores/cclubsstore.h"

#include "cdm/inotificationqueue.h"

#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <unordered_set>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{

// A money type that is not listed reads as 0, the same as a listed amount of 0. The lookup uses
// find because the list is const and reading must not add entries. The lists are keyed by signed
// numbers, hence the cast.
int64_t amountOf(const Poker::CBalanceList& list, uint32_t moneyType)
{
    auto it = list.find(static_cast<int32_t>(moneyType));
    return it == list.end() ? 0 : it->second;
}

// Changes the money type's amount; adds it when told to, else only an amount already listed.
void changeAmount(Poker::CBalanceList& list, uint32_t moneyType, int64_t amount, bool addMissing)
{
    auto it = list.find(static_cast<int32_t>(moneyType));
    if (it != list.end())
        it->second = amount;
    else if (addMissing)
        list[static_cast<int32_t>(moneyType)] = amount;
}

// Copies the requests out in the map's order, so the result stays valid after the caller's lock is
// gone. Without includeReviewed, requests marked as reviewed are left out.
template <typename Map> auto selectRequests(const Map& map, bool includeReviewed)
{
    std::vector<typename Map::mapped_type> result;
    for (const auto& [key, request] : map)
    {
        if (includeReviewed || !request.m_reviewed)
            result.push_back(request);
    }
    return result;
}

// Uses the same filter as selectRequests, so the count equals the size of the list returned there
// for the same flag. With three requests of which one is reviewed, it gives 3 with includeReviewed
// and 2 without.
template <typename Map> uint32_t countRequests(const Map& map, bool includeReviewed)
{
    uint32_t count = 0;
    for (const auto& [key, request] : map)
    {
        if (includeReviewed || !request.m_reviewed)
            ++count;
    }
    return count;
}

// Removes a record and hands it to the caller. A missing key gives a default record and leaves the
// map as it was.
template <typename Map> typename Map::mapped_type takeFrom(Map& map, uint32_t key)
{
    auto it = map.find(key);
    if (it == map.end())
        return typename Map::mapped_type();
    // The copy has to come before the erase, which destroys the element that the iterator points
    // to.
    typename Map::mapped_type record = it->second;
    map.erase(it);
    return record;
}

// Replaces a nested request map wholesale; an empty list removes it.
template <typename Outer, typename Request>
void replaceRequests(Outer& outer, uint32_t key, const std::vector<Request>& requests)
{
    if (requests.empty())
    {
        outer.erase(key);
        return;
    }
    // The index operator creates the inner map on first use; a map that was there is emptied, so
    // requests absent from the new list disappear.
    auto& map = outer[key];
    map.clear();
    // Records are keyed by player, so when the list names a player twice the later record wins.
    for (const Request& request : requests)
        map[request.m_playerId] = request;
}

} // namespace

// The queue is not owned and may be null, in which case nothing is posted. When given, it must
// live as long as clear() or applyClubsList() can be called.
CClubsStore::CClubsStore(INotificationQueue* queue) : m_queue(queue) {}

// Drops the entries without posting anything, unlike clear(), so the queue is not touched at this
// point.
CClubsStore::~CClubsStore()
{
    CMutexGuard guard(m_mutex);
    m_clubs.clear();
    m_unions.clear();
}

// Takes no lock: the caller must hold m_mutex for as long as it uses the pointer. Hidden clubs are
// found too, so callers that care must test the flag themselves. Null means the club is unknown.
CClubsStore::CClubEntry* CClubsStore::findClub(uint32_t clubId) const
{
    auto it = m_clubs.find(clubId);
    return it == m_clubs.end() ? nullptr : it->second.get();
}

void CClubsStore::setCapacity(size_t maxClubs)
{
    CMutexGuard guard(m_mutex);
    // Clubs and unions get the same limit but are checked apart, each against the size of its own
    // map.
    m_clubCap.setLimit(maxClubs);
    m_unionCap.setLimit(maxClubs);
}

// Never fails from the caller's view: it returns the known entry, a new one, or a scratch entry
// when the cap refuses. The caller must hold m_mutex while using the reference.
CClubsStore::CClubEntry& CClubsStore::getOrCreateClub(uint32_t clubId)
{
    if (CClubEntry* entry = findClub(clubId))
        return *entry;
    // The cap is asked only for ids not yet stored, so known clubs can be updated even when the
    // store is full.
    if (!m_clubCap.admits(m_clubs.size(), clubId))
    {
        // The scratch entry is reset on each refusal, so nothing written for an earlier refused
        // club shows up in it. It is not part of m_clubs, so what the caller writes there is not
        // found by later lookups.
        m_refusedClub = CClubEntry();
        return m_refusedClub;
    }
    auto& slot = m_clubs[clubId];
    if (!slot)
    {
        slot = std::make_unique<CClubEntry>();
        // The id is set at once, because clear() and removeId() report a club by info.m_id and not
        // by the map key.
        slot->info.m_id = clubId;
    }
    return *slot;
}

// The counterpart of findClub for unions, with the same terms: lock held by the caller, hidden
// entries included, null when unknown.
CClubsStore::CUnionEntry* CClubsStore::findUnion(uint32_t unionId) const
{
    auto it = m_unions.find(unionId);
    return it == m_unions.end() ? nullptr : it->second.get();
}

CClubsStore::CUnionEntry& CClubsStore::getOrCreateUnion(uint32_t unionId)
{
    if (CUnionEntry* entry = findUnion(unionId))
        return *entry;
    // Works as for clubs: known unions bypass the cap, and a refused one is written to a scratch
    // entry outside m_unions.
    if (!m_unionCap.admits(m_unions.size(), unionId))
    {
        m_refusedUnion = CUnionEntry();
        return m_refusedUnion;
    }
    auto& slot = m_unions[unionId];
    if (!slot)
    {
        slot = std::make_unique<CUnionEntry>();
        slot->info.m_id = unionId;
    }
    return *slot;
}

void CClubsStore::clear()
{
    CMutexGuard guard(m_mutex);
    static const int kClubKinds[] = {
        CNotification::ntClubUpdated,
        CNotification::ntClubMembersUpdated,
        CNotification::ntClubMembershipRequestsUpdated,
        CNotification::ntClubTablesUpdated,
        CNotification::ntClubTableParticipationRequestsUpdated,
        CNotification::ntClubTournamentsUpdated,
        CNotification::ntClubTournamentRegistrationRequestsUpdated,
    };
    for (auto& [id, entry] : m_clubs)
    {
        if (entry->tableIds.empty() && entry->members.empty() && entry->membershipRequests.empty() &&
            entry->tableParticipationRequests.empty())
            continue;
        entry->tableIds.clear();
        entry->tournamentIds.clear();
        entry->members.clear();
        entry->membershipRequests.clear();
        entry->tableParticipationRequests.clear();
        entry->tournamentRegistrationRequests.clear();
        if (m_queue != nullptr)
        {
            // The id is read from the entry, so this has to run before m_clubs.clear(). Each club
            // that gets here is offered to the queue under all seven kinds: two such clubs make 14
            // notifications, and the one for the clubs list follows. Kinds the queue does not want
            // are skipped by pushObject.
            for (int kind : kClubKinds)
                m_queue->pushObject(kind, entry->info.m_id);
        }
    }
    m_clubs.clear();
    // Posted even when no club was stored, whereas the unions list below is announced only when
    // there was a union to drop.
    if (m_queue != nullptr)
        m_queue->pushKind(CNotification::ntClubsListUpdated);
    // The payment choices live outside the club entries, so dropping the clubs does not remove
    // them.
    m_tablePaymentClubs.clear();
    m_tournamentPaymentClubs.clear();
    if (!m_unions.empty())
    {
        m_unions.clear();
        if (m_queue != nullptr)
            m_queue->pushKind(CNotification::ntClubUnionsListUpdated);
    }
}

// --- clubs ---------------------------------------------------------------------------------

void CClubsStore::updateClub(const Poker::CClubInfo& info)
{
    CMutexGuard guard(m_mutex);
    CClubEntry& entry = getOrCreateClub(info.m_id);
    // The whole record is replaced, including its balances and the player's role. Table and
    // tournament ids, members and requests sit beside it in the entry and stay as they are.
    entry.info = info;
    // A club that is received again becomes visible, even if an earlier list had hidden it.
    entry.hidden = false;
}

void CClubsStore::applyClubsList(const std::vector<Poker::CClubInfo>& clubs, bool ownerList,
                                 uint32_t playerId)
{
    {
        CMutexGuard guard(m_mutex);
        // Remembers the ids of this list, so that the second loop can tell which stored clubs it
        // no longer names.
        std::unordered_set<uint32_t> received;
        for (const Poker::CClubInfo& club : clubs)
        {
            updateClub(club);
            received.insert(club.m_id);
        }
        // getClubs returns a copy, so hiding entries does not disturb the loop. Clubs already
        // hidden are not in it.
        for (const Poker::CClubInfo& club : getClubs(true))
        {
            // A list speaks only for its own half: the owner list for clubs owned by playerId, the
            // other list for the rest. Say player 7 owns clubs 1 and 2 but not 3; an owner list
            // with only club 1 hides club 2 and leaves club 3 alone. Without this test each list
            // would hide the clubs of the other.
            const bool owned = club.m_ownerPlayerId == playerId;
            if (owned == ownerList && received.count(club.m_id) == 0)
                hideClub(club.m_id);
        }
        // One notification covers the whole list and is posted even if nothing changed.
        if (m_queue != nullptr)
            m_queue->pushKind(CNotification::ntClubsListUpdated);
    }
}

std::vector<Poker::CClubInfo> CClubsStore::getClubs(bool includeAllRoles) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CClubInfo> result;
    result.reserve(m_clubs.size());
    for (const auto& [id, entry] : m_clubs)
    {
        // Hidden clubs are left out whatever the flag says; includeAllRoles only decides about
        // clubs where the player's role is 'U'.
        if (entry->hidden || (!includeAllRoles && entry->info.m_playerRole == 'U'))
            continue;
        result.push_back(entry->info);
    }
    return result;
}

Poker::CClubInfo CClubsStore::getClubInfo(uint32_t clubId) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    // Hidden clubs are returned as well. An unknown club gives a default record, which
    // getUnionRoles below recognises by its id of 0.
    return entry != nullptr ? entry->info : Poker::CClubInfo();
}

bool CClubsStore::hasClub(uint32_t clubId) const
{
    CMutexGuard guard(m_mutex);
    // A hidden club still counts as known.
    return findClub(clubId) != nullptr;
}

void CClubsStore::hideClub(uint32_t clubId)
{
    CMutexGuard guard(m_mutex);
    // Only the flag changes, so unhideClub brings the club back with its members, ids and requests
    // intact.
    if (CClubEntry* entry = findClub(clubId))
        entry->hidden = true;
}

bool CClubsStore::unhideClub(uint32_t clubId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    entry->hidden = false;
    // True means that the club is known, not that it was hidden before.
    return true;
}

// --- table and tournament ids ------------------------------------------------------------

std::vector<uint32_t> CClubsStore::collectIds(uint32_t clubId, bool wholeUnion,
                                              std::vector<uint32_t> CClubEntry::*list) const
{
    CMutexGuard guard(m_mutex);
    std::vector<uint32_t> result;
    // Club id 0 asks for the lists of all visible clubs joined together. The member pointer picks
    // tableIds or tournamentIds, so both kinds share this code.
    if (clubId == 0)
    {
        for (const auto& [id, entry] : m_clubs)
        {
            if (!entry->hidden)
                result.insert(result.end(), ((*entry).*list).begin(), ((*entry).*list).end());
        }
        return result;
    }
    const CClubEntry* club = findClub(clubId);
    if (club == nullptr)
        return result;
    const uint32_t unionId = club->info.m_unionId;
    // A club outside any union falls through to its own list even when the whole union is asked
    // for; otherwise all clubs with union id 0 would be taken for one union.
    if (wholeUnion && unionId != 0)
    {
        for (const auto& [id, entry] : m_clubs)
        {
            // With clubs 1 and 2 in union 5 holding {10, 11} and {12}, asking for either club
            // gives all three ids. An id listed by two clubs appears twice, as nothing is filtered
            // here.
            if (!entry->hidden && entry->info.m_unionId == unionId)
                result.insert(result.end(), ((*entry).*list).begin(), ((*entry).*list).end());
        }
        return result;
    }
    // A club asked for by its own id gives its list even while it is hidden.
    return (*club).*list;
}

std::vector<uint32_t> CClubsStore::getClubTableIds(uint32_t clubId, bool wholeUnion) const
{
    return collectIds(clubId, wholeUnion, &CClubEntry::tableIds);
}

std::vector<uint32_t> CClubsStore::getClubTournamentIds(uint32_t clubId, bool wholeUnion) const
{
    return collectIds(clubId, wholeUnion, &CClubEntry::tournamentIds);
}

// Replaces the whole list as given, without looking for duplicates. False means that the club is
// unknown and the ids were not kept.
bool CClubsStore::setClubTableIds(uint32_t clubId, const std::vector<uint32_t>& ids)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    entry->tableIds = ids;
    return true;
}

bool CClubsStore::setClubTournamentIds(uint32_t clubId, const std::vector<uint32_t>& ids)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    entry->tournamentIds = ids;
    return true;
}

// Adding an id twice has no effect, so a repeated announcement is harmless. An unknown club is
// ignored, not created.
void CClubsStore::addClubTableId(uint32_t clubId, uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry != nullptr &&
        std::find(entry->tableIds.begin(), entry->tableIds.end(), tableId) == entry->tableIds.end())
        entry->tableIds.push_back(tableId);
}

// Follows the same rules as addClubTableId, on the tournament list.
void CClubsStore::addClubTournamentId(uint32_t clubId, uint32_t tournamentId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry != nullptr && std::find(entry->tournamentIds.begin(), entry->tournamentIds.end(),
                                      tournamentId) == entry->tournamentIds.end())
        entry->tournamentIds.push_back(tournamentId);
}

// Searches every club, hidden ones too, because the caller knows only the table or tournament. It
// removes the first occurrence it meets and returns that club's id, or 0 when no club lists the
// id.
uint32_t CClubsStore::removeId(uint32_t id, std::vector<uint32_t> CClubEntry::*list)
{
    CMutexGuard guard(m_mutex);
    for (auto& [clubId, entry] : m_clubs)
    {
        std::vector<uint32_t>& ids = (*entry).*list;
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it != ids.end())
        {
            // The erase invalidates iterators into the vector, so the search ends here and does
            // not go on with this list.
            ids.erase(it);
            return entry->info.m_id;
        }
    }
    return 0;
}

uint32_t CClubsStore::removeTableId(uint32_t tableId)
{
    return removeId(tableId, &CClubEntry::tableIds);
}

uint32_t CClubsStore::removeTournamentId(uint32_t tournamentId)
{
    return removeId(tournamentId, &CClubEntry::tournamentIds);
}

// --- balances ------------------------------------------------------------------------------

int64_t CClubsStore::getClubBalance(uint32_t clubId, uint32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    // An unknown club and a money type that is not listed both read as 0.
    return entry != nullptr ? amountOf(entry->info.m_balanceList, moneyType) : 0;
}

// The amount replaces the old one and is not added to it. If only money type 1 is listed, setting
// type 2 changes nothing unless addMissing is true, when type 2 is added.
void CClubsStore::setClubBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing)
{
    CMutexGuard guard(m_mutex);
    if (CClubEntry* entry = findClub(clubId))
        changeAmount(entry->info.m_balanceList, moneyType, amount, addMissing);
}

// This amount comes from the club's own record, so the union itself need not be known.
int64_t CClubsStore::getClubUnionBalance(uint32_t clubId, uint32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? amountOf(entry->info.m_unionBalanceList, moneyType) : 0;
}

void CClubsStore::setClubUnionBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing)
{
    CMutexGuard guard(m_mutex);
    if (CClubEntry* entry = findClub(clubId))
        changeAmount(entry->info.m_unionBalanceList, moneyType, amount, addMissing);
}

int64_t CClubsStore::getPlayerBalance(uint32_t clubId, uint32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? amountOf(entry->info.m_playerBalanceList, moneyType) : 0;
}

void CClubsStore::setPlayerBalance(uint32_t clubId, uint32_t moneyType, int64_t amount, bool addMissing)
{
    CMutexGuard guard(m_mutex);
    if (CClubEntry* entry = findClub(clubId))
        changeAmount(entry->info.m_playerBalanceList, moneyType, amount, addMissing);
}

// Gives the player's highest balance among the stored clubs of the club's union, not their sum.
// With balances of 200 and 350 in two clubs of one union the result is 350 for either club.
int64_t CClubsStore::getPlayerBalanceInUnion(uint32_t clubId, uint32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* club = findClub(clubId);
    if (club == nullptr)
        return 0;
    const uint32_t unionId = club->info.m_unionId;
    // Without a union there is nothing to compare, so the club's own balance is the answer.
    if (unionId == 0)
        return amountOf(club->info.m_playerBalanceList, moneyType);
    // The club may name a union whose record has not been stored; the result is then 0 whatever
    // the clubs hold.
    if (findUnion(unionId) == nullptr)
        return 0;
    // Starting at 0 means that a union result is never negative, and that clubs without this money
    // type do not count.
    int64_t result = 0;
    for (const auto& [id, entry] : m_clubs)
    {
        // Only the union id is compared, so hidden clubs count here, unlike in collectIds.
        if (entry->info.m_unionId != unionId)
            continue;
        auto it = entry->info.m_playerBalanceList.find(static_cast<int32_t>(moneyType));
        if (it != entry->info.m_playerBalanceList.end())
            result = std::max<int64_t>(result, it->second);
    }
    return result;
}

// --- payment clubs -------------------------------------------------------------------------

void CClubsStore::setTablePaymentClub(uint32_t tableId, int32_t clubId)
{
    CMutexGuard guard(m_mutex);
    // The choice is kept by table id apart from the clubs, so neither the table nor the club has
    // to be known. A later call overwrites it, and it stays until clear().
    m_tablePaymentClubs[tableId] = clubId;
}

void CClubsStore::setTournamentPaymentClub(uint32_t tournamentId, int32_t clubId)
{
    CMutexGuard guard(m_mutex);
    m_tournamentPaymentClubs[tournamentId] = clubId;
}

int32_t CClubsStore::getTablePaymentClub(uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_tablePaymentClubs.find(tableId);
    // 0 means that no club was recorded for the table.
    return it == m_tablePaymentClubs.end() ? 0 : it->second;
}

int32_t CClubsStore::getTournamentPaymentClub(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_tournamentPaymentClubs.find(tournamentId);
    return it == m_tournamentPaymentClubs.end() ? 0 : it->second;
}

// --- members -------------------------------------------------------------------------------

std::vector<Poker::CClubTablePlayerInfoEx> CClubsStore::getClubMembers(uint32_t clubId) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CClubTablePlayerInfoEx> result;
    if (const CClubEntry* entry = findClub(clubId))
    {
        result.reserve(entry->members.size());
        // The result is a copy in the map's order. An empty one can mean an unknown club as well
        // as a club without members.
        for (const auto& [id, member] : entry->members)
            result.push_back(member);
    }
    return result;
}

bool CClubsStore::setClubMembers(uint32_t clubId, const std::vector<Poker::CClubTablePlayerInfoEx>& members)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    // The list is taken as complete: members it does not name are gone afterwards, and a player
    // named twice keeps the later record.
    entry->members.clear();
    for (const Poker::CClubTablePlayerInfoEx& member : members)
        entry->members[member.m_playerId] = member;
    return true;
}

void CClubsStore::updateClubMember(uint32_t clubId, const Poker::CClubTablePlayerInfoEx& member)
{
    CMutexGuard guard(m_mutex);
    // Adds the member or replaces the whole record, so fields set earlier by the single setters
    // are overwritten too.
    if (CClubEntry* entry = findClub(clubId))
        entry->members[member.m_playerId] = member;
}

// Removes the member and returns the record, so the caller can still use its data. The result is a
// default record when the club or the player is unknown.
Poker::CClubTablePlayerInfoEx CClubsStore::takeClubMember(uint32_t clubId, uint32_t playerId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? takeFrom(entry->members, playerId) : Poker::CClubTablePlayerInfoEx();
}

// Lets the single-field setters work before the member's full record has arrived: a missing member
// is created with only the player id filled in. Null is returned only for an unknown club. The
// caller must hold m_mutex and must not keep the pointer after releasing it.
Poker::CClubTablePlayerInfoEx* CClubsStore::memberOrDefault(uint32_t clubId, uint32_t playerId)
{
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return nullptr;
    auto it = entry->members.find(playerId);
    if (it == entry->members.end())
    {
        Poker::CClubTablePlayerInfoEx member;
        member.m_playerId = playerId;
        it = entry->members.emplace(playerId, member).first;
    }
    return &it->second;
}

// 'X' stands for no known role, whether the club or the member is missing. It is the same mark
// that the union role methods below use.
char CClubsStore::getMemberRole(uint32_t clubId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return 'X';
    auto it = entry->members.find(playerId);
    return it == entry->members.end() ? 'X' : static_cast<char>(it->second.m_clubPlayerRole);
}

void CClubsStore::setMemberRole(uint32_t clubId, uint32_t playerId, char role)
{
    CMutexGuard guard(m_mutex);
    Poker::CClubTablePlayerInfoEx* member = memberOrDefault(clubId, playerId);
    if (member == nullptr)
        return;
    // This tests the old role, so it has to run before the new one is written. A player who had
    // role 'A' may be named as agent by other members, and those links are cut.
    if (member->m_clubPlayerRole == 'A')
    {
        // findClub cannot return null here, since memberOrDefault found the club under the same
        // lock. The loop changes members but adds or removes none, so the member pointer stays
        // valid.
        for (auto& [id, other] : findClub(clubId)->members)
        {
            if (other.m_clubAgentPlayerId == playerId)
            {
                // If player 7 had role 'A' and members 8 and 9 name 7 as their agent, both end
                // with agent id 0 and an empty nick. Id and nick are cleared together so that they
                // do not disagree.
                other.m_clubAgentPlayerId = 0;
                other.m_clubAgentPlayerNick.clear();
            }
        }
    }
    member->m_clubPlayerRole = static_cast<uint8_t>(role);
}

bool CClubsStore::canMemberApproveRequests(uint32_t clubId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    auto it = entry->members.find(playerId);
    // A missing club or member counts as not allowed.
    return it != entry->members.end() && it->second.m_clubCanApproveMemberRequests;
}

void CClubsStore::setMemberCanApproveRequests(uint32_t clubId, uint32_t playerId, bool value)
{
    CMutexGuard guard(m_mutex);
    // Like the role, the flag can be stored before the member's record is known; memberOrDefault
    // then creates the member.
    if (Poker::CClubTablePlayerInfoEx* member = memberOrDefault(clubId, playerId))
        member->m_clubCanApproveMemberRequests = value;
}

uint32_t CClubsStore::getMemberAgentId(uint32_t clubId, uint32_t playerId) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return 0;
    auto it = entry->members.find(playerId);
    // 0 stands for no agent, the value that setMemberRole writes when it cuts the link.
    return it == entry->members.end() ? 0 : it->second.m_clubAgentPlayerId;
}

void CClubsStore::setMemberAgent(uint32_t clubId, uint32_t playerId, uint32_t agentId,
                                 const lum::base::CStringUtf8& agentNick)
{
    CMutexGuard guard(m_mutex);
    if (Poker::CClubTablePlayerInfoEx* member = memberOrDefault(clubId, playerId))
    {
        // The agent is stored as given, without checking that such a member exists or which role
        // it has.
        member->m_clubAgentPlayerId = agentId;
        member->m_clubAgentPlayerNick = agentNick;
    }
}

int64_t CClubsStore::getMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return 0;
    auto it = entry->members.find(playerId);
    return it == entry->members.end() ? 0 : amountOf(it->second.m_balanceList, moneyType);
}

// Needs a member that is already stored, unlike the role and agent setters, which create one. The
// addMissing flag concerns only the money type within the member's list.
void CClubsStore::setMemberBalance(uint32_t clubId, uint32_t playerId, uint32_t moneyType, int64_t amount,
                                   bool addMissing)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return;
    auto it = entry->members.find(playerId);
    if (it != entry->members.end())
        changeAmount(it->second.m_balanceList, moneyType, amount, addMissing);
}

// --- membership requests ----------------------------------------------------------------

uint32_t CClubsStore::countMembershipRequests(uint32_t clubId, bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? countRequests(entry->membershipRequests, includeReviewed) : 0;
}

std::vector<Poker::CClubMembershipRequestInfo> CClubsStore::getMembershipRequests(uint32_t clubId,
                                                                                  bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? selectRequests(entry->membershipRequests, includeReviewed)
                            : std::vector<Poker::CClubMembershipRequestInfo>();
}

// Replaces the club's requests as a whole. An empty list just clears them, and false means that
// the club is unknown.
bool CClubsStore::setMembershipRequests(uint32_t clubId,
                                        const std::vector<Poker::CClubMembershipRequestInfo>& requests)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    entry->membershipRequests.clear();
    for (const Poker::CClubMembershipRequestInfo& request : requests)
        entry->membershipRequests[request.m_playerId] = request;
    return true;
}

// The club is taken from the request itself. There is one request per player and club, so a newer
// one replaces the older, along with its reviewed mark.
void CClubsStore::updateMembershipRequest(const Poker::CClubMembershipRequestInfo& request)
{
    CMutexGuard guard(m_mutex);
    if (CClubEntry* entry = findClub(request.m_clubId))
        entry->membershipRequests[request.m_playerId] = request;
}

// Used to take a request off the list while still getting its data; a second call for the same
// player finds nothing and returns a default record.
Poker::CClubMembershipRequestInfo CClubsStore::takeMembershipRequest(uint32_t clubId, uint32_t playerId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    return entry != nullptr ? takeFrom(entry->membershipRequests, playerId)
                            : Poker::CClubMembershipRequestInfo();
}

// --- participation and registration requests --------------------------------------------

std::vector<Poker::CClubTableParticipationRequestInfo>
CClubsStore::getTableParticipationRequests(uint32_t clubId, uint32_t tableId, bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry != nullptr)
    {
        // Requests are nested by table and then by player. Looking the table up with find keeps a
        // read from creating an empty inner map.
        auto it = entry->tableParticipationRequests.find(tableId);
        if (it != entry->tableParticipationRequests.end())
            return selectRequests(it->second, includeReviewed);
    }
    return {};
}

bool CClubsStore::hasPendingTableParticipationRequests(uint32_t clubId, uint32_t tableId) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    auto it = entry->tableParticipationRequests.find(tableId);
    // Only requests not yet reviewed count as pending, so a table whose requests have all been
    // reviewed gives false.
    return it != entry->tableParticipationRequests.end() && countRequests(it->second, false) > 0;
}

bool CClubsStore::setTableParticipationRequests(
    uint32_t clubId, uint32_t tableId, const std::vector<Poker::CClubTableParticipationRequestInfo>& requests)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    // An empty list removes the table's inner map altogether; other tables of the club are not
    // touched.
    replaceRequests(entry->tableParticipationRequests, tableId, requests);
    return true;
}

void CClubsStore::updateTableParticipationRequest(const Poker::CClubTableParticipationRequestInfo& request)
{
    CMutexGuard guard(m_mutex);
    // The first index creates the table's map when this is its first request, the second adds or
    // replaces the player's request.
    if (CClubEntry* entry = findClub(request.m_clubId))
        entry->tableParticipationRequests[request.m_tableId][request.m_playerId] = request;
}

Poker::CClubTableParticipationRequestInfo
CClubsStore::takeTableParticipationRequest(uint32_t clubId, uint32_t tableId, uint32_t playerId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry != nullptr)
    {
        auto it = entry->tableParticipationRequests.find(tableId);
        // Only the player's request is removed. The table's inner map stays even when it becomes
        // empty, which the readers treat like a table without requests.
        if (it != entry->tableParticipationRequests.end())
            return takeFrom(it->second, playerId);
    }
    return Poker::CClubTableParticipationRequestInfo();
}

std::vector<Poker::CClubTournamentRegistrationRequestInfo>
CClubsStore::getTournamentRegistrationRequests(uint32_t clubId, uint32_t tournamentId,
                                               bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CClubEntry* entry = findClub(clubId);
    if (entry != nullptr)
    {
        // Same nesting as for tables, with the tournament id as the outer key.
        auto it = entry->tournamentRegistrationRequests.find(tournamentId);
        if (it != entry->tournamentRegistrationRequests.end())
            return selectRequests(it->second, includeReviewed);
    }
    return {};
}

bool CClubsStore::setTournamentRegistrationRequests(
    uint32_t clubId, uint32_t tournamentId,
    const std::vector<Poker::CClubTournamentRegistrationRequestInfo>& requests)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry == nullptr)
        return false;
    // Acts on this one tournament; an empty list drops its inner map.
    replaceRequests(entry->tournamentRegistrationRequests, tournamentId, requests);
    return true;
}

void CClubsStore::updateTournamentRegistrationRequest(
    const Poker::CClubTournamentRegistrationRequestInfo& request)
{
    CMutexGuard guard(m_mutex);
    // A player has at most one request per tournament, and a request for an unknown club is
    // dropped.
    if (CClubEntry* entry = findClub(request.m_clubId))
        entry->tournamentRegistrationRequests[request.m_tournamentId][request.m_playerId] = request;
}

Poker::CClubTournamentRegistrationRequestInfo
CClubsStore::takeTournamentRegistrationRequest(uint32_t clubId, uint32_t tournamentId, uint32_t playerId)
{
    CMutexGuard guard(m_mutex);
    CClubEntry* entry = findClub(clubId);
    if (entry != nullptr)
    {
        // The tournament is looked up first, so that taking from an unknown one does not create an
        // entry for it.
        auto it = entry->tournamentRegistrationRequests.find(tournamentId);
        if (it != entry->tournamentRegistrationRequests.end())
            return takeFrom(it->second, playerId);
    }
    return Poker::CClubTournamentRegistrationRequestInfo();
}

// --- unions --------------------------------------------------------------------------------

std::vector<Poker::CClubUnionInfo> CClubsStore::getUnions() const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CClubUnionInfo> result;
    result.reserve(m_unions.size());
    for (const auto& [id, entry] : m_unions)
    {
        // Hidden unions are left out of this list only; getUnionInfo below still returns them.
        if (!entry->hidden)
            result.push_back(entry->info);
    }
    return result;
}

Poker::CClubUnionInfo CClubsStore::getUnionInfo(uint32_t unionId) const
{
    CMutexGuard guard(m_mutex);
    const CUnionEntry* entry = findUnion(unionId);
    return entry != nullptr ? entry->info : Poker::CClubUnionInfo();
}

void CClubsStore::updateUnion(const Poker::CClubUnionInfo& info)
{
    CMutexGuard guard(m_mutex);
    // Replaces the record alone: requests, member clubs and the hidden flag stay as they were.
    // When the cap refuses a new union, the record goes to the scratch entry and is not kept.
    getOrCreateUnion(info.m_id).info = info;
}

bool CClubsStore::applyUnionsList(const std::vector<Poker::CClubUnionInfo>& unions)
{
    CMutexGuard guard(m_mutex);
    for (const Poker::CClubUnionInfo& info : unions)
    {
        // A record with id 0 ends the run; those before it have already been stored and remain so.
        // Unions that the list does not name are neither hidden nor removed.
        if (info.m_id == 0)
            return false;
        updateUnion(info);
    }
    return true;
}

void CClubsStore::hideUnion(uint32_t unionId)
{
    CMutexGuard guard(m_mutex);
    // The union's requests and member clubs are kept, so unhideUnion restores it as it was.
    if (CUnionEntry* entry = findUnion(unionId))
        entry->hidden = true;
}

bool CClubsStore::unhideUnion(uint32_t unionId)
{
    CMutexGuard guard(m_mutex);
    CUnionEntry* entry = findUnion(unionId);
    if (entry == nullptr)
        return false;
    entry->hidden = false;
    return true;
}

uint32_t CClubsStore::countUnionMembershipRequests(uint32_t unionId, bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CUnionEntry* entry = findUnion(unionId);
    // Hidden unions are counted as well, and an unknown union gives 0.
    return entry != nullptr ? countRequests(entry->membershipRequests, includeReviewed) : 0;
}

std::vector<Poker::CClubUnionMembershipRequestInfo>
CClubsStore::getUnionMembershipRequests(uint32_t unionId, bool includeReviewed) const
{
    CMutexGuard guard(m_mutex);
    const CUnionEntry* entry = findUnion(unionId);
    return entry != nullptr ? selectRequests(entry->membershipRequests, includeReviewed)
                            : std::vector<Poker::CClubUnionMembershipRequestInfo>();
}

bool CClubsStore::setUnionMembershipRequests(
    uint32_t unionId, const std::vector<Poker::CClubUnionMembershipRequestInfo>& requests)
{
    CMutexGuard guard(m_mutex);
    CUnionEntry* entry = findUnion(unionId);
    if (entry == nullptr)
        return false;
    entry->membershipRequests.clear();
    // The key is the club id, since here it is a club that asks to join and not a player. Two
    // records for one club leave the later one.
    for (const Poker::CClubUnionMembershipRequestInfo& request : requests)
        entry->membershipRequests[request.m_clubId] = request;
    return true;
}

void CClubsStore::updateUnionMembershipRequest(const Poker::CClubUnionMembershipRequestInfo& request)
{
    CMutexGuard guard(m_mutex);
    // The union is taken from the request, and a request for an unknown union is dropped.
    if (CUnionEntry* entry = findUnion(request.m_unionId))
        entry->membershipRequests[request.m_clubId] = request;
}

Poker::CClubUnionMembershipRequestInfo CClubsStore::takeUnionMembershipRequest(uint32_t unionId,
                                                                               uint32_t clubId)
{
    CMutexGuard guard(m_mutex);
    CUnionEntry* entry = findUnion(unionId);
    return entry != nullptr ? takeFrom(entry->membershipRequests, clubId)
                            : Poker::CClubUnionMembershipRequestInfo();
}

std::vector<Poker::CClubInfo> CClubsStore::getUnionMembers(uint32_t unionId) const
{
    CMutexGuard guard(m_mutex);
    std::vector<Poker::CClubInfo> result;
    // Member clubs are records held by the union entry itself, apart from m_clubs. A club listed
    // here may therefore be unknown to getClubInfo, and a change to one record does not reach the
    // other.
    if (const CUnionEntry* entry = findUnion(unionId))
    {
        result.reserve(entry->memberClubs.size());
        for (const auto& [id, club] : entry->memberClubs)
            result.push_back(club);
    }
    return result;
}

bool CClubsStore::setUnionMembers(uint32_t unionId, const std::vector<Poker::CClubInfo>& clubs)
{
    CMutexGuard guard(m_mutex);
    CUnionEntry* entry = findUnion(unionId);
    if (entry == nullptr)
        return false;
    // Clubs missing from the new list leave the union's list, but an entry of the same club in
    // m_clubs is untouched.
    entry->memberClubs.clear();
    for (const Poker::CClubInfo& club : clubs)
        entry->memberClubs[club.m_id] = club;
    return true;
}

void CClubsStore::updateUnionMember(uint32_t unionId, const Poker::CClubInfo& club)
{
    CMutexGuard guard(m_mutex);
    // Adds the club or replaces its whole record, and does nothing for an unknown union.
    if (CUnionEntry* entry = findUnion(unionId))
        entry->memberClubs[club.m_id] = club;
}

// Takes the club off the union's list only; the club's own entry, and the union id stored in it,
// do not change.
Poker::CClubInfo CClubsStore::takeUnionMember(uint32_t unionId, uint32_t clubId)
{
    CMutexGuard guard(m_mutex);
    CUnionEntry* entry = findUnion(unionId);
    return entry != nullptr ? takeFrom(entry->memberClubs, clubId) : Poker::CClubInfo();
}

// Reports the player's role in the club that owns the union, and the highest role the union sets
// for its members. The two getters lock one after the other and return copies, so no lock is held
// between them.
void CClubsStore::getUnionRoles(uint32_t unionId, char& ownerClubRole, char& maxRole) const
{
    const Poker::CClubUnionInfo info = getUnionInfo(unionId);
    maxRole = static_cast<char>(info.m_maxRoleForUnionMembers);
    // 'X' is set first and stays when the union or its owner club is unknown.
    ownerClubRole = 'X';
    if (info.m_id == 0)
        return;
    const Poker::CClubInfo owner = getClubInfo(info.m_unionOwnerClubId);
    if (owner.m_id != 0)
        ownerClubRole = static_cast<char>(owner.m_playerRole);
}

void CClubsStore::getUnionRolesForClub(uint32_t clubId, char& ownerClubRole, char& maxRole) const
{
    // Both results are set before anything can go wrong, so a club that is unknown or in no union
    // leaves 'X' in each. Otherwise getUnionRoles writes both anew.
    ownerClubRole = 'X';
    maxRole = 'X';
    const Poker::CClubInfo club = getClubInfo(clubId);
    if (club.m_unionId != 0)
        getUnionRoles(club.m_unionId, ownerClubRole, maxRole);
}

} // namespace Poker::cdm
