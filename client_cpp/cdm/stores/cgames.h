#pragma once

#include "cdm/stores/cgameposition.h"
#include "cdm/stores/cgamestatistics.h"
#include "cdm/stores/cstoredgame.h"
#include "cdm/stores/igameshost.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker::cdm
{

// The data model's store of games: for every game id the client game states the game servers
// sent, in arrival order, each with the animation events leading to it, and a summary of the
// game. Written on the data-model thread, read on the GUI thread; one recursive mutex guards it.
//
// Memory stays bounded over a long session: the states of at most m_maxGamesWithStates games are
// kept, dropping those of the game updated least recently first, but never the newest two games
// of a table and player entry among the m_maxGamesWithStates / 2 entries updated most recently
// (what the table views show). A game whose states were dropped keeps its summary and replays
// from the server, as one never stored. At most m_maxGames summaries are kept, the oldest
// created dropped first.
class CGames
{
public:
    struct CLimits
    {
        size_t m_maxGamesWithStates = 256;
        size_t m_maxGames = 20000;
    };

    explicit CGames(IGamesHost& host, const lum::base::IClock& clock = lum::base::systemClock());
    CGames(IGamesHost& host, const CLimits& limits,
           const lum::base::IClock& clock = lum::base::systemClock());
    ~CGames();
    CGames(const CGames&) = delete;
    CGames& operator=(const CGames&) = delete;

    // Readers that walk stored records lock this, then use find and copy what they need.
    lum::base::system::CRecursiveMutex& mutex() const { return m_mutex; }

    // No lock taken: the caller holds the mutex while it uses the pointer.
    CStoredGame* find(uint32_t gameId);
    const CStoredGame* find(uint32_t gameId) const;
    // Creates an empty game, its start now, when unknown. Called with the mutex held.
    CStoredGame& getOrCreate(uint32_t gameId);

    // A copy; the default summary for an unknown game.
    CStoredGameSummary getSummary(uint32_t gameId) const;
    // True for an unknown game, one without states, or one whose states are all waiting.
    bool hasNoDealtState(uint32_t gameId) const;

    // Stores one received state with the events leading to it. A state of game 0 is ignored.
    void addGameState(const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state);
    // Keeps the seats of a "ClientSeatsForReplay" for a game with states; applyReplaySeats folds
    // the cards of each seat that mucked into the revealed variants of the records from the muck on.
    // Seats that do not fit (std::out_of_range) change no record and are dropped.
    void storeReplaySeats(uint32_t gameId, const std::vector<CClientSeat>& seats);
    void applyReplaySeats(uint32_t gameId);
    // Replaces the game's states by the replay's; waiting states of the same game stored before
    // stay after them (notification 81). Snapshots of another game, and a replay of game 0, are
    // ignored.
    void applyGameReplay(uint32_t gameId, const std::vector<CGameReplayInfo::CSnapshot>& snapshots);
    void applyHandHistoryRecord(const CHandHistoryRec& record);
    // Unknown games are ignored.
    void markHandHistoryStarted(uint32_t gameId, const lum::base::CStringUtf8& text);
    void markHandHistoryDone(uint32_t gameId);
    void clearHandHistoryStarted(uint32_t gameId);
    // The time of day for the first-seen times of games; the system clock unless set.
    void setWallClock(const lum::base::IClock& clock) { m_wallClock = &clock; }

    // Positions and frames. The builders return false, changing nothing, for an unknown game or
    // one without states.
    CGamePosition getLastPosition(uint32_t gameId) const;
    bool buildStateAtPosition(CGamePosition& position, CAnimationFrame& frame, bool withRevealed);
    bool buildStateBeforePosition(CGamePosition& position, CAnimationFrame& frame, bool withRevealed);

    // The logged-in player's counters for one game; all zero for an unknown game.
    CGameStatistics getStatistics(uint32_t gameId) const;
    // The sum over a table's games (ascending ids) from the game startGameId on (from the first for
    // 0); all zero when the list does not hold startGameId. Only the games dealt as dealtGameType
    // count unless it is 0 (a mixed table deals several games). Locks once per game.
    CGameStatistics sumStatistics(const std::vector<uint32_t>& tableGames, uint32_t startGameId,
                                  int32_t dealtGameType = 0) const;

    size_t gameCount() const;
    size_t gamesWithStatesCount() const;

private:
    struct CTableReads;

    void post(std::unique_ptr<CNotification> notification);
    // Whether the host's queue takes notifications of the kind (none is built otherwise).
    bool wanted(int kind);
    void announceGame(const CClientGameStateBase& state, const CGamePosition& position);
    void postTransition(const CClientGameStateBase& previous, const CClientGameStateBase& next,
                        const CGamePosition& position);
    void postPhase(const CClientGameStateBase& state, const CGamePosition& position);
    void postAvatar(const CClientGameStateBase& state, size_t seat, const CGamePosition& position);
    // Fills the frame for event e of record w: before with events 0..e-1 applied, during with the
    // first half of e too, after with all of e (the stored state itself for w's last event when
    // lastIsTarget is set). Frames share the cached states; no stored or cached state is changed.
    void buildEventFrame(const CStoredGame& game, uint64_t w, uint64_t e, bool withRevealed,
                         bool lastIsTarget, CAnimationFrame& frame);
    // base with the first `count` events applied towards target, from the stepping cache.
    CGameStatePtr appliedState(const CGameStatePtr& base, const CGameStatePtr& target,
                               const std::vector<CAnimationEvent>& events, size_t count, bool hideRake);

    CTableReads readTables(const CClientGameStateBase& state) const;
    // addGameState with the mutex held and the other stores already read.
    void addLocked(const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state,
                   const CTableReads& reads);
    void updateSummary(CStoredGame& game, const CTableReads& reads,
                       const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state);
    static void addWinner(CStoredGameSummary& summary, const CClientGameStateBase& state, uint64_t seat,
                          bool useDisplayNames);
    // Keeps the client's own hole cards of the state in the summary.
    static void noteHandCards(CStoredGameSummary& summary, const CClientGameStateBase& state);

    void touch(CStoredGame& game, uint32_t gameId);
    void syncTouched(CStoredGame& game, uint32_t gameId);
    void noteTableGame(const CClientGameStateBase& state);
    void enforceLimits();
    void dropStates(CStoredGame& game, uint32_t gameId);
    void eraseGame(uint32_t gameId);
    // utcNowString(m_clock), formatted once a second.
    const lum::base::CStringUtf8& receivedNow();

    IGamesHost& m_host;
    const lum::base::IClock& m_clock;
    const lum::base::IClock* m_wallClock = &lum::base::systemClock();
    CLimits m_limits;
    int64_t m_receivedSecond = 0;
    lum::base::CStringUtf8 m_receivedText;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::unordered_map<uint32_t, std::unique_ptr<CStoredGame>> m_games;
    std::unordered_map<uint32_t, std::vector<CClientSeat>> m_replaySeats;

    // The stepping cache: for the records viewers stepped through lately, the states after each
    // prefix of the record's events, so that a step costs the same whatever its event's index.
    // Keyed by the (never changed) base and target states it holds; most recent first.
    struct CAppliedEvents
    {
        CGameStatePtr m_base;
        CGameStatePtr m_target;
        bool m_hideRake = false;
        // m_states[i]: the base with events 0..i-1 applied; m_states[0] is the base.
        std::vector<CGameStatePtr> m_states;
    };
    static constexpr size_t kMaxCachedStates = 2048;
    static constexpr size_t kMaxCachedRecords = 8;
    std::list<CAppliedEvents> m_applied;
    size_t m_appliedStates = 0;

    // The memory bound: games with states by when they were last updated, games by creation,
    // and the newest two games of each table and player entry, for the table entries updated
    // most recently (at most half as many entries as games with states).
    uint64_t m_serial = 0;
    std::set<std::pair<uint64_t, uint32_t>> m_byTouched;
    std::map<uint64_t, uint32_t> m_byCreated;
    struct CNewestGames
    {
        uint32_t m_newest = 0;
        uint32_t m_second = 0;
        uint64_t m_touched = 0;
    };
    std::map<std::pair<uint32_t, uint64_t>, CNewestGames> m_newestOfEntry;
};

} // namespace Poker::cdm
