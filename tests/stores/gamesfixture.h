#pragma once

#include "capturingqueue.h"

#include "cdm/stores/igameshost.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm::test
{

// Player actions the hands use.
constexpr int32_t kFold = 1;
constexpr int32_t kCheck = 2;
constexpr int32_t kCall = 3;
constexpr int32_t kSmallBlind = 6;
constexpr int32_t kBigBlind = 7;
constexpr int32_t kBet = 8;
constexpr int32_t kRaise = 9;
constexpr int32_t kShowCards = 10;
constexpr int32_t kMuck = 11;

constexpr uint32_t kTableId = 5;
constexpr uint32_t kPreviousGameId = 76;
constexpr uint32_t kGameId = 77;
constexpr uint32_t kClientPlayerId = 101;
// The second the test clocks start at.
constexpr int64_t kClockStart = 1700000000;

// A clock the test sets.
class CTestClock : public lum::base::IClock
{
public:
    explicit CTestClock(int64_t seconds) : m_micros(seconds * 1000000) {}
    int64_t nowMicroseconds() const override { return m_micros; }
    void advance(int64_t seconds) { m_micros += seconds * 1000000; }

private:
    int64_t m_micros;
};

// The games store's owner: known tables, previous games, tournament levels and the player, with
// a queue that keeps what is posted.
class CFakeGamesHost : public IGamesHost
{
public:
    CFakeGamesHost();

    CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const override;
    uint32_t previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                    uint32_t gameId) const override;
    CTournamentLevelInfo tournamentLevel(uint32_t tournamentId) const override;
    uint32_t playerId() const override { return m_playerId; }
    bool hideRakeAtTable() const override { return m_hideRake; }
    bool useDisplayNames() const override { return m_useDisplayNames; }
    INotificationQueue& notificationQueue() override { return m_queue; }

    std::map<uint32_t, CTableInfoPermanent> m_tables;
    std::map<uint32_t, uint32_t> m_previousGames;
    std::map<uint32_t, CTournamentLevelInfo> m_levels;
    uint32_t m_playerId = kClientPlayerId;
    bool m_hideRake = false;
    bool m_useDisplayNames = false;
    CCapturingQueue m_queue;
};

// One "GameState" message: the state and the events that lead to it.
struct CHandMessage
{
    CClientGameState state;
    std::vector<CAnimationEvent> events;
};

// Three players (ids 101 to 103, stacks 1000) at table 5, the client at seat 0.
CClientGameState tableOfThree(uint32_t gameId);

// The hand before game 77 at the table: finished, the button at seat 2.
CClientGameState previousHand();

// Game 77, no-limit Hold'em seen from seat 0:
//  0. the button moves to seat 0, seats 1 and 2 post 5 and 10, two rounds of hole cards;
//  1. seat 0 calls, seat 1 calls, seat 2 checks, the bets go to the pot (30);
//  2. the flop;
//  3. seat 1 bets 20, seat 2 folds, seat 0 raises to 60, seat 1 folds; the bets go to the pot (110);
//  4. the uncalled 40 go back to seat 0, seat 0 wins the pot of 70.
std::vector<CHandMessage> holdemHand();

} // namespace Poker::cdm::test
