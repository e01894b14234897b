#pragma once

#include "cdm/stores/cserverref.h"
#include "cdm/stores/cstorecap.h"

#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker
{

// The buy-in range of a table, in minor units.
struct CTableBuyInRange
{
    int64_t min = 0;
    int64_t max = 0;
};

} // namespace Poker

namespace Poker::cdm
{

class CGameServers;
class INotificationQueue;

// A game played at a table under one of the player's entries.
struct CTableGameRef
{
    uint32_t gameId = 0;
    uint32_t playerEntryIdx = 0;
    bool operator==(const CTableGameRef& o) const
    {
        return gameId == o.gameId && playerEntryIdx == o.playerEntryIdx;
    }
};

// The currency choice of the last sit-down request at a table.
struct CSitDownCurrency
{
    bool useCurrencyConversion = false;
    uint32_t srcCurrencyId = 0;
    int64_t acceptedExchangeRate = 0;
    uint32_t acceptedPrecision = 0;
};

// Everything known of one table.
struct CTableEntry
{
    uint32_t tableId = 0;
    // Kept but left out of the lobby lists (known only from a replay, a history or a
    // play-now answer) until a tables list names it.
    bool hidden = false;
    Poker::CTableInfoPermanent permanent;
    Poker::CTableInfoState state;
    Poker::CTableInfoGroupActivity groupActivity;
    std::vector<Poker::CTablePlayerInfo> seats;
    std::vector<Poker::CTablePlayerInfo> waitList;
    // Ascending by game id, then entry index; no pair twice.
    std::vector<CTableGameRef> games;
    lum::base::CStringUtf8 password;
    int64_t buyInMin = 0;
    int64_t buyInMax = 0;
    // The store's list count when a list last named the table.
    uint64_t listMark = 0;
};

// The client's tables: cash, club, tournament and replay tables with their seats, wait
// lists, games and buy-in ranges. Entries are created only by writers that carry the
// table's record (a list, a table record, a replay); messages about tables the store does
// not know (seats, wait lists, passwords, cash) change nothing. Every operation runs under
// the store's recursive mutex; readers return copies.
class CTablesStore
{
public:
    // Whether a game is ready (played and replay-ready); the ready-only game queries use it.
    using GameReadyTest = std::function<bool(uint32_t gameId)>;

    explicit CTablesStore(INotificationQueue* queue);
    ~CTablesStore();
    CTablesStore(const CTablesStore&) = delete;
    CTablesStore& operator=(const CTablesStore&) = delete;

    // Called without the store's lock held.
    void setGameReadyTest(GameReadyTest test);
    // The registry that the wait-list references resolve through.
    void setServerRegistry(CGameServers* registry);

    // --- wait-list server references ---
    // Keeps the table's game server wanted while the player waits on its wait list.
    void holdServerRef(uint32_t tableId);
    // Drops the held reference, then keeps the server alive for the seconds given.
    void releaseServerRef(uint32_t tableId, int64_t seconds);
    void releaseAllServerRefs();
    bool holdsServerRef(uint32_t tableId) const;

    // --- writers ---
    void applyTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType, bool isTournament);
    void applyClubTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType, uint32_t clubId,
                         bool isTournament);
    void applyTableInfo(const Poker::CTableInfo& table);
    void applyTableInfoHidden(const Poker::CTableInfo& table, bool hidden);
    void storeReplayTable(uint32_t gameId, const Poker::CTableInfo& table);
    void setTableInfoPermanent(const Poker::CTableInfoPermanent& permanent);
    // Keeps the stored cash amounts.
    void setTableInfoState(const Poker::CTableInfoState& state);
    void setTableCash(uint32_t tableId, int64_t minCash, int64_t maxCash, int64_t avgCash);
    void setGroupActivity(const Poker::CTableInfoGroupActivity& groupActivity, uint32_t tableId);
    void setBuyInRange(uint32_t tableId, int64_t minimum, int64_t maximum);
    void setSeatedPlayers(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players);
    void setSeatedPlayers(uint32_t tableId, std::vector<Poker::CTablePlayerInfo>&& players);
    // The table's seated list becomes players and players the list before; an unknown table
    // leaves both as they are.
    void swapSeatedPlayers(uint32_t tableId, std::vector<Poker::CTablePlayerInfo>& players);
    void mergeSeatedPlayers(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players);
    void setWaitList(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& players);
    void addToWaitList(uint32_t tableId, uint32_t playerId, const lum::base::CStringUtf8& nick,
                       const lum::base::CStringUtf8& displayName, const lum::base::CStringUtf8& city);
    void removeFromWaitList(uint32_t tableId, uint32_t playerId);
    void setTablePassword(uint32_t tableId, const lum::base::CStringUtf8& password);
    void addTableGame(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId);
    void removeTable(uint32_t tableId);
    // Empties every table's seats and wait list and resets its state (keeping the game
    // server id); posts the tables-list kind when the store holds a table.
    void clearPlayers();
    void setSitDownCurrency(uint32_t tableId, bool useCurrencyConversion, uint32_t srcCurrencyId,
                            int64_t acceptedExchangeRate, uint32_t acceptedPrecision);
    void forgetSitDownCurrency(uint32_t tableId);
    // At logout: forgets every table's sit-down currency choice and password.
    void clearAccountData();

    // --- readers ---
    bool hasTable(uint32_t tableId) const;
    bool isHidden(uint32_t tableId) const;
    Poker::CTableInfo getTableInfo(uint32_t tableId) const;
    Poker::CTableInfoPermanent getTableInfoPermanent(uint32_t tableId) const;
    Poker::CTableInfoState getTableInfoState(uint32_t tableId) const;
    // Visible cash tables (no tournament) of the game type (0 = any).
    std::vector<Poker::CTableInfo> getTables(int32_t gameType) const;
    // The same in place of the vector's records, reusing their storage (a list filled again).
    void getTables(int32_t gameType, std::vector<Poker::CTableInfo>& tables) const;
    std::vector<Poker::CTableInfo> getClubTables(uint32_t clubId, int32_t gameType) const;
    std::vector<uint32_t> getAllTableIds() const;
    std::vector<Poker::CTablePlayerInfo> getSeatedPlayers(uint32_t tableId) const;
    // Calls read with the table's seated players (none for an unknown table) under the store's
    // lock; read must not call back into the stores.
    void
    readSeatedPlayers(uint32_t tableId,
                      const std::function<void(const std::vector<Poker::CTablePlayerInfo>&)>& read) const;
    std::vector<Poker::CTablePlayerInfo> getWaitList(uint32_t tableId) const;
    bool isPlayerSeated(uint32_t tableId, uint32_t playerId) const;
    bool isPlayerInWaitList(uint32_t tableId, uint32_t playerId) const;
    std::vector<CTableGameRef> getTableGames(uint32_t tableId) const;
    std::vector<uint32_t> getGameIdsForEntry(uint32_t tableId, uint32_t playerEntryIdx) const;
    // Game-id queries: the store's lock is released before any game is tested.
    uint32_t getGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, bool requireReady = false) const;
    uint32_t getFirstGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx,
                                    bool requireReady = false) const;
    uint32_t getNextGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                   bool requireReady = false) const;
    uint32_t getPreviousGameIdForEntry(uint32_t tableId, uint32_t playerEntryIdx, uint32_t gameId,
                                       bool requireReady = false) const;
    lum::base::CStringUtf8 getText(uint32_t tableId) const;
    Poker::CTableBuyInRange getBuyInRange(uint32_t tableId) const;
    // Fills the four values from the stored choice; leaves them when there is none.
    void getSitDownCurrency(uint32_t tableId, bool& useCurrencyConversion, uint32_t& srcCurrencyId,
                            int64_t& acceptedExchangeRate, uint32_t& acceptedPrecision) const;

    // At most this many tables are kept; records of further tables are refused and logged.
    static constexpr size_t kMaxTables = 50000;
    // At most this many players wait at one table.
    static constexpr size_t kMaxWaitList = 10000;
    void setCapacity(size_t maxTables);
    size_t refusedTables() const;

private:
    CTableEntry* find(uint32_t tableId) const;
    // A store at its cap returns a scratch entry that no reader sees.
    CTableEntry& getOrCreate(uint32_t tableId);
    // Removes the listed tables of the scope (isListed) that the list does not name.
    void removeUnlisted(const std::vector<Poker::CTableInfo>& tables, int32_t gameType, bool clubOnly,
                        uint32_t clubId, bool log);
    // A cash table of the game type (0 = any) shown in the lobby lists; of the club only if asked.
    static bool isListed(const CTableEntry& entry, int32_t gameType, bool clubOnly, uint32_t clubId);
    // The listed tables into the vector, reusing its records; the rest erased.
    void listedTables(int32_t gameType, bool clubOnly, uint32_t clubId,
                      std::vector<Poker::CTableInfo>& tables) const;
    // Stores a list's or record's table (nothing for one marked unchanged); the entry, or
    // nullptr when the table is neither known nor admitted.
    CTableEntry* applyRecord(const Poker::CTableInfo& table);
    // The state, keeping the stored cash amounts.
    static void storeState(CTableEntry& entry, const Poker::CTableInfoState& state);
    bool passes(uint32_t gameId, bool requireReady) const;
    // The search over the table's games (0 for an unknown table): under the lock, or over a copy
    // when games are tested for readiness (tested without the lock).
    template <typename Search> uint32_t searchGames(uint32_t tableId, bool requireReady, Search search) const;
    static Poker::CTableInfo composeInfo(const CTableEntry& entry);

    mutable lum::base::system::CRecursiveMutex m_mutex;
    INotificationQueue* m_queue;
    GameReadyTest m_gameReady;
    std::unordered_map<uint32_t, std::unique_ptr<CTableEntry>> m_tables;
    CStoreCap m_cap{"Tables", kMaxTables};
    CTableEntry m_refused;
    uint64_t m_listMark = 0;
    std::unordered_map<uint32_t, CSitDownCurrency> m_sitDownCurrencies;
    CGameServers* m_registry = nullptr;
    std::unordered_map<uint32_t, CServerRef> m_serverRefs;
};

} // namespace Poker::cdm
