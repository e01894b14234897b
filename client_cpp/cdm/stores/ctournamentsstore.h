#pragma once

#include "cdm/stores/cstorecap.h"
#include "cdm/stores/ctournamententrystatus.h"

#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Poker::cdm
{

class INotificationQueue;

// The logged-in player's state of one tournament entry.
struct CPlayerEntryState
{
    bool confirmed = false;
    CTournamentEntryStatus status;
};

// Everything known of one tournament.
struct CTournamentEntry
{
    Poker::CTournamentInfoEx info;
    bool infoReceived = false;
    bool hidden = false;
    CTournamentLevelInfo levelState;
    std::vector<uint32_t> tableIds;
    std::map<uint32_t, CPlayerEntryState> entryStates;
    std::vector<Poker::CPlayerInTournamentInfo> players;
    // Player id -> positions in players, last position first.
    std::unordered_map<uint32_t, std::vector<size_t>> playersById;
    std::vector<CAwaitingRebuyInfo> awaitingRebuy;
    std::vector<uint32_t> satelliteIds;
    std::vector<Poker::CTournamentPrizeDistribution> prizeDistribution;
    std::vector<Poker::CTournamentFuturePrizeDistribution> futurePrizeDistribution;
};

// The client's tournaments: lobby records merged with full records, per tournament its
// tables, players, the player's entries, level and prizes, and per player the tournaments
// he is registered in. Every operation runs under the store's recursive mutex; readers
// return copies.
class CTournamentsStore
{
public:
    explicit CTournamentsStore(INotificationQueue* queue,
                               const lum::base::IClock& clock = lum::base::systemClock());
    ~CTournamentsStore();
    CTournamentsStore(const CTournamentsStore&) = delete;
    CTournamentsStore& operator=(const CTournamentsStore&) = delete;

    // --- writers ---
    // Merges one lobby-list record. A colour mark that does not parse is dropped and logged.
    void applyListInfo(const Poker::CTournamentInfo& record);
    // A whole lobby list: applyListInfo and unhideTournament for every record, then the
    // tournaments of the list's scope that it no longer names go to removeTournament. The
    // scope is every stored tournament of club 0, or for a club the given club's ids; only
    // tournaments whose club is the list's club are removed.
    void applyTournamentsList(const std::vector<Poker::CTournamentInfo>& records, uint32_t clubId = 0,
                              const std::vector<uint32_t>* clubTournamentIds = nullptr);
    void setTournamentInfo(const Poker::CTournamentInfoEx& record);
    void setState(uint32_t tournamentId, int32_t state);
    void setLevel(uint32_t tournamentId, const CTournamentLevelInfo& level);
    void setEntryStatus(uint32_t tournamentId, uint32_t entryIdx, const CTournamentEntryStatus& status);
    void setEntryConfirmed(uint32_t tournamentId, uint32_t entryIdx, bool confirmed);
    void setTableIds(uint32_t tournamentId, const std::vector<uint32_t>& tableIds);
    void addTableId(uint32_t tournamentId, uint32_t tableId);
    // The tournament whose table list held the table, 0 when none.
    uint32_t removeTableId(uint32_t tableId);
    void setPlayers(uint32_t tournamentId, const std::vector<Poker::CPlayerInTournamentInfo>& players);
    void setAwaitingRebuy(uint32_t tournamentId, const CAwaitingRebuyInfo& info);
    void setSatelliteIds(uint32_t tournamentId, const std::vector<uint32_t>& ids);
    void setPrizeDistribution(uint32_t tournamentId,
                              const std::vector<Poker::CTournamentPrizeDistribution>& prizes,
                              const std::vector<Poker::CTournamentFuturePrizeDistribution>& future);
    bool unhideTournament(uint32_t tournamentId);
    // Erases the tournament, or only marks it removed (hidden from the lists) while it is in
    // use: its full record was received, it has tables, players or the player's entries,
    // somebody is registered in it, or the in-use check names it.
    void removeTournament(uint32_t tournamentId);
    // The owner's part of "in use" (subscriptions, a game server serving the tournament). It is
    // called with the store's mutex held: it must not call back into the store.
    void setInUseCheck(std::function<bool(uint32_t)> check);
    void setPlayerRegistrations(uint32_t playerId, const std::vector<uint32_t>& tournamentIds);
    void addRegistration(uint32_t playerId, uint32_t tournamentId);
    void removeRegistration(uint32_t playerId, uint32_t tournamentId);
    // Drops the live player data of every tournament (level, players, tables, entries,
    // awaiting rebuys); posts the tournaments-list kind when anything was dropped.
    void clearPlayerData();
    // At logout: forgets which tournaments anybody is registered in, the registered and
    // re-entry flags of the records and the player's entry states, so none of it shows to
    // the next account. Posts the tournaments-list kind when anything was dropped.
    void clearRegistrations();

    // --- readers ---
    Poker::CTournamentInfoEx getTournamentInfo(uint32_t tournamentId) const;
    std::vector<Poker::CTournamentInfo> getTournaments() const;
    std::vector<uint32_t> getTournamentIds() const;
    std::vector<Poker::CTournamentInfoEx> getTournamentsEx() const;
    bool isHidden(uint32_t tournamentId) const;
    CTournamentLevelInfo getLevel(uint32_t tournamentId) const;
    CTournamentEntryStatus getEntryStatus(uint32_t tournamentId, uint32_t entryIdx) const;
    // Older names, kept while callers move to the ones above.
    CTournamentLevelInfo getSubRecord(uint32_t tournamentId) const { return getLevel(tournamentId); }
    CTournamentEntryStatus getEntryRecord(uint32_t tournamentId, uint32_t entryIdx) const
    {
        return getEntryStatus(tournamentId, entryIdx);
    }
    bool isEntryConfirmed(uint32_t tournamentId, uint32_t entryIdx) const;
    bool areAllEntriesConfirmed(uint32_t tournamentId) const;
    std::vector<uint32_t> getIntList(uint32_t tournamentId) const;
    std::vector<Poker::CPlayerInTournamentInfo> getList(uint32_t tournamentId) const;
    // The player's records in the tournament, last received first; empty when unknown.
    std::vector<Poker::CPlayerInTournamentInfo> getPlayerRecords(uint32_t tournamentId,
                                                                 uint32_t playerId) const;
    size_t countPlayerEntries(uint32_t tournamentId, uint32_t playerId) const;
    CAwaitingRebuyInfo getAwaitingRebuy(uint32_t tournamentId, uint32_t tableId) const;
    std::vector<Poker::CTournamentInfo> getSatelliteTournaments(uint32_t tournamentId) const;
    std::vector<Poker::CTournamentPrizeDistribution> getPrizeDistribution(uint32_t tournamentId) const;
    std::vector<Poker::CTournamentFuturePrizeDistribution>
    getFuturePrizeDistribution(uint32_t tournamentId) const;
    bool isReEntryPossible(uint32_t tournamentId) const;
    bool isPlayerRegistered(uint32_t tournamentId, uint32_t playerId) const;
    std::vector<uint32_t> getPlayerRegistrations(uint32_t playerId) const;
    std::vector<Poker::CTournamentInfo> getPlayerTournaments(uint32_t playerId) const;

    static std::set<uint32_t> paidPlaces(const std::vector<Poker::CTournamentPrizeDistribution>& prizes);
    // Normalises "<number>#<colour>" as the lobby shows it; throws EConversionException
    // when the number part is not a whole decimal number (the mark is then empty).
    static void normalizeColorMark(lum::base::CStringUtf8& colorMark);

    // At most this many tournaments are kept; records of further ones are refused and logged.
    static constexpr size_t kMaxTournaments = 50000;
    void setCapacity(size_t maxTournaments);
    size_t refusedTournaments() const;

private:
    CTournamentEntry* find(uint32_t tournamentId) const;
    bool isInUse(uint32_t tournamentId, const CTournamentEntry& entry) const;
    // A store at its cap returns a scratch entry that no reader sees.
    CTournamentEntry& getOrCreate(uint32_t tournamentId);
    // Normalises the entry's mark; a bad one is dropped and logged.
    void normalizeEntryMark(CTournamentEntry& entry);
    void indexAdd(uint32_t playerId, uint32_t tournamentId);
    // Removes every occurrence; dropEmpty removes a list left empty.
    void indexRemove(uint32_t playerId, uint32_t tournamentId, bool dropEmpty);
    void indexReplace(uint32_t playerId, const std::vector<uint32_t>& tournamentIds);
    bool indexHolds(uint32_t playerId, uint32_t tournamentId) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    INotificationQueue* m_queue;
    const lum::base::IClock& m_clock;
    std::unordered_map<uint32_t, std::unique_ptr<CTournamentEntry>> m_tournaments;
    CStoreCap m_cap{"Tournaments", kMaxTournaments};
    CTournamentEntry m_refused;
    // Player id -> tournaments he is registered in, in insertion order.
    std::unordered_map<uint32_t, std::vector<uint32_t>> m_registrations;
    // Tournament id -> players whose registration list holds it (reverse of the above).
    std::unordered_map<uint32_t, std::set<uint32_t>> m_registeredPlayers;
    std::function<bool(uint32_t)> m_inUseCheck;
};

} // namespace Poker::cdm
