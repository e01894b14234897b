/*
 * Feeds table states and animation events into the games store and checks the per-game records and
 * summary that come out. Most tests use the fixture's feed, where successive messages arrive one
 * second apart, and then read the records or getSummary. Message 0 of the sample hand is a deal
 * and stores two extra records ahead of its own, so with the previous hand known, message n ends
 * up as record n + 2. Later groups lay replay seats, server replays and hand-history records over
 * games already stored, so the order of calls matters there. The last test builds its own store
 * with small limits to watch old games being dropped.
 */
#include "gamesstoretest.h"

#include "gamestate/crummyclientgamestate.h"

#include "lum/base/eexception.h"
#include "lum/system/cmutexguard.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace Poker::cdm::test
{
namespace
{

using lum::base::utcStringFromSeconds;

// Reduces events to their type numbers, so an expectation can compare kind and order in one go and
// leave the arguments to separate checks.
std::vector<int32_t> typesOf(const std::vector<CAnimationEvent>& events)
{
    std::vector<int32_t> types;
    for (const auto& e : events)
    {
        types.push_back(e.m_type);
    }
    return types;
}

// Casts to a reference, so a state of another kind throws std::bad_cast and fails the test instead
// of being misread. The result points into the state and lives only as long as it does.
const CClientGameState& poker(const CGameStatePtr& state)
{
    return dynamic_cast<const CClientGameState&>(*state);
}

// A deal that follows a known earlier game is stored as three records: a waiting table, a table in
// state 1, and the deal itself. The deal's events stay on the third record, so the two added ones
// have none.
TEST_F(GamesStoreTest, NewHandOpensWithTwoPreludeRecordsTimedBeforeIt)
{
    feed({previousHand(), {}});
    // The previous hand takes second kStart, so the deal lands one second later. The prelude
    // records are stamped backwards from it, which puts the first at kStart - 1.
    const int64_t dealt = kStart + 1;
    feed(holdemHand()[0]);

    const auto& records = game(kGameId).m_states;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->m_received, utcStringFromSeconds(dealt - 2));
    EXPECT_EQ(records[1]->m_received, utcStringFromSeconds(dealt - 1));
    EXPECT_EQ(records[2]->m_received, utcStringFromSeconds(dealt));
    EXPECT_TRUE(records[0]->m_events.empty());
    EXPECT_TRUE(records[1]->m_events.empty());
    EXPECT_EQ(typesOf(records[2]->m_events),
              (std::vector<int32_t>{atChangeDealer, atChangeBet, atCardToPlayer, atCardToPlayer}));

    // The waiting record already has the new hand's dealer, while its seats still hold their full
    // 1000 and no cards, as before any blind or card.
    const auto& waiting = poker(records[0]->m_state);
    EXPECT_EQ(waiting.m_tableState, 0);
    EXPECT_EQ(waiting.m_dealerIdx, 2u);
    EXPECT_EQ(poker(records[1]->m_state).m_tableState, 1);
    for (const auto& seat : waiting.m_seats)
    {
        EXPECT_EQ(seat.m_cash, 1000);
        EXPECT_TRUE(seat.m_cards.empty());
    }
    // The summary ends at the second prelude record.
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_EQ(summary.m_gameStart, utcStringFromSeconds(dealt));
    EXPECT_EQ(summary.m_gameEnd, utcStringFromSeconds(dealt - 1));
}

TEST_F(GamesStoreTest, WholeHandIsStoredWithMergedEventsAndItsSummary)
{
    storeHand();
    const auto& records = game(kGameId).m_states;
    ASSERT_EQ(records.size(), 7u);
    // Record 3 is message 1 of the hand, after the two prelude records and the deal. The exact
    // list, with its two atChangeActive entries in a row, pins both the order and the number of
    // the merged events.
    EXPECT_EQ(typesOf(records[3]->m_events),
              (std::vector<int32_t>{atPlayerAction, atChangeBet, atChangeActive, atChangeActive,
                                    atPlayerAction, atBetsToPot}));
    EXPECT_EQ(records[3]->m_events[0].m_args, (std::vector<uint64_t>{kCall, 1, 5, 0}));
    EXPECT_EQ(records[3]->m_events[2].m_args, (std::vector<uint64_t>{0}));
    EXPECT_EQ(typesOf(records[4]->m_events), (std::vector<int32_t>{atCardToTable, atChangeActive}));
    EXPECT_EQ(records[4]->m_events[0].m_args, (std::vector<uint64_t>{0, 0}));
    EXPECT_EQ(typesOf(records[6]->m_events), (std::vector<int32_t>{atPotToPlayer, atPotToCash, atPlayerWin}));
    // The winner is paid 70, the same amount the summary gives as the pot below.
    EXPECT_EQ(records[6]->m_events[0].m_args, (std::vector<uint64_t>{0, 70, 0, 0}));
    EXPECT_EQ(records[6]->m_events[1].m_args, (std::vector<uint64_t>{0, 70, 0}));

    const auto summary = m_games.getSummary(kGameId);
    EXPECT_EQ(summary.m_gameId, kGameId);
    EXPECT_EQ(summary.m_playerId, kClientPlayerId);
    // The largest pot (110) less the uncalled bet that went back.
    EXPECT_EQ(summary.m_gamePot, 70);
    EXPECT_TRUE(summary.m_replayReady);
    EXPECT_TRUE(summary.m_played);
    EXPECT_EQ(summary.m_winners, std::vector<lum::base::CStringUtf8>{"player0"});
    EXPECT_EQ(summary.m_gameEnd, utcStringFromSeconds(kStart + 5));
    EXPECT_FALSE(m_games.hasNoDealtState(kGameId));
}

// Game id 0 stands for no game: such a state creates no entry, and asking for its summary gives
// one whose id is 0, as for any id that is not stored.
TEST_F(GamesStoreTest, StateOfGameZeroIsIgnored)
{
    auto message = holdemHand()[0];
    message.state.m_gameId = 0;
    feed(message);
    EXPECT_EQ(m_games.gameCount(), 0u);
    EXPECT_EQ(m_games.getSummary(0).m_gameId, 0u);
}

// Message 2 is no deal, so no prelude is made and the events that came with it are dropped. Tests
// that need events counted therefore store some state first. With a single record, start and end
// of the summary are the same time.
TEST_F(GamesStoreTest, FirstStateThatIsNoDealKeepsNoEvents)
{
    feed(holdemHand()[2]);
    const auto& records = game(kGameId).m_states;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0]->m_events.empty());
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_EQ(summary.m_gameEnd, summary.m_gameStart);
}

// The store does not sort by round: a state of round 0 that arrives after the whole hand becomes
// the eighth record, and its time, kStart + 6, becomes the end of the game.
TEST_F(GamesStoreTest, StatesAreAppendedInArrivalOrder)
{
    storeHand();
    auto late = holdemHand()[0];
    late.events.clear();
    feed(late);
    const auto& records = game(kGameId).m_states;
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records.back()->m_state->m_roundN, 0u);
    EXPECT_EQ(m_games.getSummary(kGameId).m_gameEnd, utcStringFromSeconds(kStart + 6));
}

// A seat sent as unchanged is filled in from the state before it. For the first record of a game
// that is the previous game's state, for later ones the record before in the same game.
TEST_F(GamesStoreTest, UnchangedSeatIsTakenFromThePreviousState)
{
    auto previous = previousHand();
    // An amount that the sample hand does not give this seat, so finding 777 later proves that the
    // seat came from the previous game.
    previous.m_seats[1].m_cash = 777;
    feed({previous, {}});
    auto first = holdemHand()[2];
    first.state.m_seats[1] = CClientSeat();
    first.state.m_seats[1].m_playerId = CClientSeat::kUnchangedPlayerId;
    first.state.m_seats[1].setUnchanged(true);
    feed(first);
    EXPECT_EQ(game(kGameId).m_states[0]->m_state->m_seats[1].m_cash, 777);

    auto next = holdemHand()[3];
    next.state.m_seats[2] = CClientSeat();
    next.state.m_seats[2].m_playerId = CClientSeat::kUnchangedPlayerId;
    next.state.m_seats[2].setUnchanged(true);
    feed(next);
    EXPECT_EQ(game(kGameId).m_states[1]->m_state->m_seats[2], holdemHand()[2].state.m_seats[2]);
}

// Nothing is stored to copy the seat from, so the marker id stays in the record. Readers of a
// first record must be ready to meet it.
TEST_F(GamesStoreTest, UnchangedSeatStaysWhenThePreviousGameIsNotStored)
{
    auto first = holdemHand()[2];
    first.state.m_seats[1].m_playerId = CClientSeat::kUnchangedPlayerId;
    first.state.m_seats[1].setUnchanged(true);
    feed(first);
    EXPECT_EQ(game(kGameId).m_states[0]->m_state->m_seats[1].m_playerId, CClientSeat::kUnchangedPlayerId);
}

// One table state with the two summary flags expected after a single message carrying it.
struct CTableStateCase
{
    const char* name;
    int32_t tableState;
    bool replayReady;
    bool played;
};

class TableStateFlags : public GamesStoreTest, public ::testing::WithParamInterface<CTableStateCase>
{
};

TEST_P(TableStateFlags, SetReplayReadyAndPlayed)
{
    auto message = holdemHand()[2];
    message.state.m_tableState = GetParam().tableState;
    feed(message);
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_EQ(summary.m_replayReady, GetParam().replayReady);
    EXPECT_EQ(summary.m_played, GetParam().played);
}

// Any state past waiting counts as played, but only state 3 makes the replay ready.
const CTableStateCase kTableStates[] = {
    {"Waiting", 0, false, false},
    {"Deal", 1, false, true},
    {"ShowDown", 2, false, true},
    {"ShowResults", 3, true, true},
};

INSTANTIATE_TEST_SUITE_P(Summary, TableStateFlags, ::testing::ValuesIn(kTableStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Winners gather over all records of a game. Seat 0 wins in the stored hand and again in the added
// message, yet is listed once and keeps its first place, although seat 1's win comes first in the
// new events.
TEST_F(GamesStoreTest, WinnerIsNamedOnceInFirstSeenOrder)
{
    storeHand();
    auto again = holdemHand()[4];
    again.state.m_seats[1].m_displayName = "Second";
    again.events = {CAnimationEvent::playerWin(1, 5), CAnimationEvent::playerWin(0, 5)};
    m_host.m_useDisplayNames = true;
    feed(again);
    EXPECT_EQ(m_games.getSummary(kGameId).m_winners,
              (std::vector<lum::base::CStringUtf8>{"player0", "Second"}));
}

// With the table missing from the host, the flags are still set, since they follow from the state,
// but no winner is named.
TEST_F(GamesStoreTest, UnknownTableCountsThePlayWithoutWinners)
{
    m_host.m_tables.clear();
    storeHand();
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_TRUE(summary.m_played);
    EXPECT_TRUE(summary.m_replayReady);
    EXPECT_TRUE(summary.m_winners.empty());
}

// For game type 'F' the summary holds the client's own net and not the size of a pot. Seat 0
// receives 50, pays 30 to seat 1 and 5 in rake, which leaves 15. The points are added up the same
// way: 4 won from one player less 1 lost to another gives 3.
TEST_F(GamesStoreTest, ChineseTableTakesPointsAndTheClientsNetFromBetsToWinner)
{
    m_host.m_tables[kTableId].m_gameType = 'F';
    auto message = holdemHand()[4];
    message.state.m_chineseP2PResults = {CChineseP2PResult(101, 102, 4), CChineseP2PResult(103, 101, 1)};
    message.events = {CAnimationEvent::betToWinner(0, 1, 30), CAnimationEvent::betToWinner(2, 0, 50),
                      CAnimationEvent::betToRake(0, 5)};
    // Stored first because a game's opening state keeps no events; otherwise the bets in the next
    // message would not be counted.
    feed(holdemHand()[2]);
    feed(message);
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_EQ(summary.m_chinesePoints, 3);
    EXPECT_EQ(summary.m_gamePot, 50 - 30 - 5);
}

// Bets paid by seat 0 are subtracted from the net. Taking the smallest long long from 0 would give
// one more than the largest, so the sum must stop at the maximum, and the second such bet must
// leave it there.
TEST_F(GamesStoreTest, ExtremeFundsSaturateInsteadOfOverflowing)
{
    m_host.m_tables[kTableId].m_gameType = 'F';
    feed(holdemHand()[2]);
    auto message = holdemHand()[4];
    message.events = {CAnimationEvent::potToPlayer(0, std::numeric_limits<long long>::min(), 0, true),
                      CAnimationEvent::potToPlayer(0, std::numeric_limits<long long>::min(), 0, true),
                      CAnimationEvent::betToWinner(0, 1, std::numeric_limits<long long>::min()),
                      CAnimationEvent::betToWinner(0, 1, std::numeric_limits<long long>::min())};
    feed(message);
    EXPECT_EQ(m_games.getSummary(kGameId).m_gamePot, std::numeric_limits<long long>::max());
}

// The level is read from the host when the game is first stored. The host moves on to level 5
// before the second message, and the summary still has to say 4.
TEST_F(GamesStoreTest, TournamentLevelIsKeptFromTheDeal)
{
    CTournamentLevelInfo level;
    level.level = 4;
    level.receivedAt = 99;
    m_host.m_levels[9] = level;
    auto deal = holdemHand()[2];
    deal.state.m_tournId = 9;
    feed(deal);
    m_host.m_levels[9].level = 5;
    feed(deal);
    EXPECT_EQ(m_games.getSummary(kGameId).m_tournamentLevel.level, 4);
}

// True for a game that is unknown as well as for one with nothing but waiting states, and the
// first state past waiting turns it false for good order of records or not.
TEST_F(GamesStoreTest, NoDealtStateUntilAStateLeavesWaiting)
{
    EXPECT_TRUE(m_games.hasNoDealtState(kGameId));
    auto waiting = holdemHand()[2];
    waiting.state.m_tableState = 0;
    feed(waiting);
    feed(waiting);
    EXPECT_TRUE(m_games.hasNoDealtState(kGameId));
    feed(holdemHand()[2]);
    EXPECT_FALSE(m_games.hasNoDealtState(kGameId));
}

// The table has three seats, so a blind event for seat 9 makes the store throw while it takes in
// the deal. No prelude record may remain from the failed attempt, and the same game must accept
// the next state normally.
TEST_F(GamesStoreTest, BadBlindSeatLeavesTheGameWithoutRecords)
{
    feed({previousHand(), {}});
    auto deal = holdemHand()[0];
    deal.events[1].m_seatIdx = 9;
    EXPECT_THROW(feed(deal), std::out_of_range);
    EXPECT_TRUE(game(kGameId).m_states.empty());
    feed(holdemHand()[2]);
    EXPECT_EQ(game(kGameId).m_states.size(), 1u);
}

// ---- replay seats ----

std::vector<CClientSeat> replaySeats()
{
    // Three seats to match the table, with cards for seat 1 alone, the seat that mucks.
    std::vector<CClientSeat> seats(3);
    seats[1].m_cards.setCards({20, 21});
    return seats;
}

// The hand with seat 1 mucking in the record of the flop actions (record 5).
void storeHandWithMuck(const std::function<void(const CHandMessage&)>& feed)
{
    feed({previousHand(), {}});
    auto hand = holdemHand();
    hand[3].events.push_back(CAnimationEvent::playerAction(1, kMuck, 0));
    for (const auto& message : hand)
    {
        feed(message);
    }
}

// Revealed cards go into a separate copy of the state, and only from the muck onwards, here
// records 5 and 6. The plain state stays as it was, so stateFor can serve either view.
TEST_F(GamesStoreTest, MuckedCardsAreRevealedFromTheMuckOn)
{
    storeHandWithMuck([this](const CHandMessage& m) { feed(m); });
    m_games.storeReplaySeats(kGameId, replaySeats());
    m_games.applyReplaySeats(kGameId);

    const auto& records = game(kGameId).m_states;
    for (size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE("record " + std::to_string(i));
        const auto& plainCards = records[i]->m_state->m_seats[1].m_cards.cards();
        if (i < 5)
        {
            EXPECT_FALSE(records[i]->m_revealedState);
            continue;
        }
        ASSERT_TRUE(records[i]->m_revealedState);
        auto expected = plainCards;
        // The mucked cards are appended to whatever the seat still holds in the plain state; they
        // do not replace it.
        expected.insert(expected.end(), {20, 21});
        EXPECT_EQ(records[i]->m_revealedState->m_seats[1].m_cards.cards(), expected);
        EXPECT_NE(records[i]->m_revealedState->m_seats[1].m_stateFlags & CBaseSeat::kChanged, 0u);
        EXPECT_EQ(records[i]->stateFor(false), records[i]->m_state);
        EXPECT_EQ(records[i]->stateFor(true), records[i]->m_revealedState);
    }
    // Applied once: a second call finds nothing to apply.
    const auto revealed = records[6]->m_revealedState;
    m_games.applyReplaySeats(kGameId);
    // Compares the pointers and not the contents, so building the revealed state anew would fail
    // here even if the result were equal.
    EXPECT_EQ(records[6]->m_revealedState, revealed);
}

// Seats handed over while the game has no records are not kept for it: after the hand is stored,
// applying them reveals nothing. They have to be stored after the records they belong to.
TEST_F(GamesStoreTest, ReplaySeatsWaitForTheGamesRecords)
{
    m_games.storeReplaySeats(kGameId, replaySeats());
    storeHandWithMuck([this](const CHandMessage& m) { feed(m); });
    m_games.applyReplaySeats(kGameId);
    EXPECT_FALSE(game(kGameId).m_states[6]->m_revealedState);
}

// A single replay seat cannot cover a muck by seat 1, so applying it throws before any record has
// been altered. The seats are used up by the failed call, which is why the second one finds
// nothing and does not throw.
TEST_F(GamesStoreTest, ReplaySeatsThatDoNotFitChangeNothingAndAreDropped)
{
    storeHandWithMuck([this](const CHandMessage& m) { feed(m); });
    m_games.storeReplaySeats(kGameId, std::vector<CClientSeat>(1));
    EXPECT_THROW(m_games.applyReplaySeats(kGameId), std::out_of_range);
    for (const auto& record : game(kGameId).m_states)
    {
        EXPECT_FALSE(record->m_revealedState);
    }
    EXPECT_NO_THROW(m_games.applyReplaySeats(kGameId));
}

// ---- server replays ----

std::vector<CGameReplayInfo::CSnapshot> snapshotsOf(const std::vector<CHandMessage>& hand)
{
    std::vector<CGameReplayInfo::CSnapshot> snapshots;
    for (const auto& message : hand)
    {
        snapshots.push_back({message.state, message.events});
    }
    return snapshots;
}

// Five snapshots give seven records again, because the deal gets its two prelude records on a
// rebuild too.
TEST_F(GamesStoreTest, ReplayRebuildsTheRecordsAndKeepsTheTimes)
{
    storeHand();
    const auto before = m_games.getSummary(kGameId);
    // Moves the clock well away from the hand, so a rebuild that stamped records with the current
    // time would shift the start and end and be noticed.
    m_clock.advance(100);
    m_games.applyGameReplay(kGameId, snapshotsOf(holdemHand()));
    EXPECT_EQ(game(kGameId).m_states.size(), 7u);
    const auto after = m_games.getSummary(kGameId);
    EXPECT_EQ(after.m_gameStart, before.m_gameStart);
    EXPECT_EQ(after.m_gameEnd, before.m_gameEnd);
    EXPECT_EQ(after.m_gamePot, 70);
    EXPECT_EQ(m_host.m_queue.size(), 0u);
}

// A replay may carry snapshots of other games. The one slipped in here is skipped: the previous
// game keeps its single record and this game gets no additional one. A replay for game 0 creates
// nothing.
TEST_F(GamesStoreTest, ReplayTouchesNoOtherGame)
{
    storeHand();
    auto snapshots = snapshotsOf(holdemHand());
    snapshots.insert(snapshots.begin() + 2, {previousHand(), {}});
    m_games.applyGameReplay(kGameId, snapshots);
    EXPECT_EQ(game(kPreviousGameId).m_states.size(), 1u);
    EXPECT_EQ(game(kGameId).m_states.size(), 7u);
    m_games.applyGameReplay(0, snapshots);
    EXPECT_EQ(m_games.find(0), nullptr);
}

// When only waiting states are stored, the replay goes in front and the last waiting state is kept
// behind it. Two prelude records, five snapshots and that state make eight, six more than the two
// there were, and the notice to the table carries this 6.
TEST_F(GamesStoreTest, ReplayOverWaitingStatesKeepsTheLastAfterItAndTellsHowManyCame)
{
    feed({previousHand(), {}});
    auto waiting = holdemHand()[2];
    waiting.state.m_tableState = 0;
    // A round number that marks the waiting state, so it can be recognised at the end of the
    // rebuilt records.
    waiting.state.m_roundN = 9;
    feed(waiting);
    feed(waiting);
    m_games.applyGameReplay(kGameId, snapshotsOf(holdemHand()));

    const auto& records = game(kGameId).m_states;
    ASSERT_EQ(records.size(), 8u);
    EXPECT_EQ(records.back()->m_state->m_roundN, 9u);
    ASSERT_EQ(m_host.m_queue.size(), 1u);
    const auto& notice = m_host.m_queue.at(0);
    EXPECT_EQ(notice.kind(), CNotification::ntGameStatesRebuilt);
    EXPECT_EQ(notice.getObjectId(), kTableId);
    EXPECT_EQ(notice.getParam("gameId"), lum::base::CStringUtf8("77"));
    EXPECT_EQ(notice.getIntParam(), 6);
}

// Hold'em snapshots cannot be joined with a stored rummy state. The call throws, and the cast
// below checks that the old record is still there with its own type.
TEST_F(GamesStoreTest, ReplayOverWaitingRummyStatesFailsAndChangesNothing)
{
    CRummyClientGameState rummy(2);
    rummy.m_gameId = kGameId;
    rummy.m_tableId = kTableId;
    m_games.addGameState({}, rummy);
    EXPECT_THROW(m_games.applyGameReplay(kGameId, snapshotsOf(holdemHand())), lum::base::ELogicError);
    ASSERT_EQ(game(kGameId).m_states.size(), 1u);
    EXPECT_NE(dynamic_cast<const CRummyClientGameState*>(game(kGameId).m_states[0]->m_state.get()), nullptr);
}

// ---- hand-history records ----

CHandHistoryRec historyRecord(bool replayReady)
{
    // The times and the pot of 321 differ from what the sample hand produces, so a test can tell
    // whether a value was taken from this record or from the stored states.
    CHandHistoryRec record;
    record.m_gameId = kGameId;
    record.m_gameStart = "2026-01-02 03:04:05";
    record.m_gameEnd = "2026-01-02 03:05:00";
    record.m_gamePot = 321;
    record.m_replayReady = replayReady;
    record.m_tableCards.setCards({1, 2, 3});
    record.m_handCards.setCards({4, 5});
    return record;
}

// The record alone is enough to create a game and mark it played, but it brings no table states,
// so the game still has no dealt state.
TEST_F(GamesStoreTest, HistoryRecordCreatesAnUnknownGameAsPlayed)
{
    m_games.applyHandHistoryRecord(historyRecord(false));
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_TRUE(summary.m_played);
    EXPECT_FALSE(summary.m_replayReady);
    EXPECT_EQ(summary.m_gameStart, lum::base::CStringUtf8("2026-01-02 03:04:05"));
    EXPECT_EQ(summary.m_gameEnd, lum::base::CStringUtf8("2026-01-02 03:05:00"));
    EXPECT_EQ(summary.m_gamePot, 321);
    EXPECT_EQ(summary.m_handCards.cards(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(m_games.hasNoDealtState(kGameId));
}

// For a game already stored, a record whose replay is not ready is ignored altogether.
TEST_F(GamesStoreTest, HistoryRecordNotReadyChangesNothingForAKnownGame)
{
    feed(holdemHand()[2]);
    const auto before = m_games.getSummary(kGameId);
    m_games.applyHandHistoryRecord(historyRecord(false));
    const auto after = m_games.getSummary(kGameId);
    EXPECT_EQ(after.m_replayReady, before.m_replayReady);
    EXPECT_EQ(after.m_gamePot, before.m_gamePot);
    EXPECT_EQ(after.m_gameStart, before.m_gameStart);
}

// Once a game has dealt states, its own start and pot win over the record's, and just the ready
// flag is taken over.
TEST_F(GamesStoreTest, HistoryRecordOnlyMarksADealtGameReady)
{
    storeHand();
    const auto before = m_games.getSummary(kGameId);
    m_games.applyHandHistoryRecord(historyRecord(true));
    const auto after = m_games.getSummary(kGameId);
    EXPECT_TRUE(after.m_replayReady);
    EXPECT_EQ(after.m_gamePot, before.m_gamePot);
    EXPECT_EQ(after.m_gameStart, before.m_gameStart);
}

// Waiting states say nothing about the hand, so the record supplies the start, pot and cards. The
// end stays the one the stored states gave.
TEST_F(GamesStoreTest, HistoryRecordFillsAGameOfWaitingStates)
{
    auto waiting = holdemHand()[2];
    waiting.state.m_tableState = 0;
    feed(waiting);
    const auto end = m_games.getSummary(kGameId).m_gameEnd;
    m_games.applyHandHistoryRecord(historyRecord(true));
    const auto after = m_games.getSummary(kGameId);
    EXPECT_TRUE(after.m_played);
    EXPECT_EQ(after.m_gameStart, lum::base::CStringUtf8("2026-01-02 03:04:05"));
    EXPECT_EQ(after.m_gameEnd, end);
    EXPECT_EQ(after.m_gamePot, 321);
    EXPECT_EQ(after.m_tableCards.cards(), (std::vector<int>{1, 2, 3}));
}

// Marks for an unknown game are dropped without creating an entry, so they have to be set again
// once the game is stored.
TEST_F(GamesStoreTest, HandHistoryMarksApplyToKnownGamesOnly)
{
    m_games.markHandHistoryStarted(kGameId, "text");
    m_games.markHandHistoryDone(kGameId);
    EXPECT_EQ(m_games.gameCount(), 0u);
    feed(holdemHand()[2]);
    m_games.markHandHistoryStarted(kGameId, "text");
    m_games.markHandHistoryDone(kGameId);
    const auto summary = m_games.getSummary(kGameId);
    EXPECT_TRUE(summary.m_handHistoryStarted);
    EXPECT_EQ(summary.m_handHistoryText, lum::base::CStringUtf8("text"));
    EXPECT_TRUE(summary.m_handHistoryDone);
}

// ---- reading records ----

TEST_F(GamesStoreTest, RecordReadersFallBackToTheEmptyState)
{
    feed(holdemHand()[2]);
    // find returns a pointer into the store, so the mutex is held for as long as the records
    // behind it are read.
    lum::base::system::CMutexGuard guard(m_games.mutex());
    const auto* stored = m_games.find(kGameId);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(lastState(*stored, false), stored->m_states[0]->m_state);
    // One stored record has no predecessor, so the shared empty state is returned in place of a
    // null pointer.
    EXPECT_EQ(previousState(*stored, false), emptyGameState());
    EXPECT_EQ(lastState(CStoredGame(), true), emptyGameState());
    EXPECT_EQ(m_games.find(1), nullptr);
}

// Refuses an empty record and a rummy state for a poker target. The same rummy state can be copied
// into the base type, which takes the part common to both. The revealed and plain states come from
// different messages, so a mix-up of the flag would show.
TEST(CopyGameState, CopiesTheChosenStateOrRefusesWhatIsNotThere)
{
    CStoredGameState record;
    CClientGameState target;
    CClientGameStateBase base;
    EXPECT_THROW(copyGameState(record, base, false), lum::base::ELogicError);

    auto rummy = std::make_shared<CRummyClientGameState>(2);
    rummy->m_gameId = 5;
    record.m_state = rummy;
    EXPECT_THROW(copyGameState(record, target, false), lum::base::ELogicError);
    copyGameState(record, base, false);
    EXPECT_EQ(base.m_gameId, 5u);

    auto plain = std::make_shared<CClientGameState>(holdemHand()[0].state);
    auto revealed = std::make_shared<CClientGameState>(holdemHand()[1].state);
    record.m_state = plain;
    record.m_revealedState = revealed;
    copyGameState(record, target, true);
    EXPECT_EQ(target, *revealed);
    copyGameState(record, target, false);
    EXPECT_EQ(target, *plain);
}

// ---- the memory bound ----

TEST(GamesStoreLimits, OldGamesLoseStatesThenSummariesButRecentTablesKeepTheirNewestTwo)
{
    // Table 6 gets games 100 and 101 first, then kTableId gets 1 to 6. The two on table 6 are the
    // oldest but protected as its newest, which leaves room for three more games, 4 to 6, and for
    // the states of two of them, 5 and 6.
    CFakeGamesHost host;
    host.m_previousGames.clear();
    CTestClock clock(kClockStart);
    CGames::CLimits limits;
    limits.m_maxGamesWithStates = 4;
    limits.m_maxGames = 5;
    CGames games(host, limits, clock);

    auto stateOf = [](uint32_t tableId, uint32_t gameId)
    {
        auto state = tableOfThree(gameId);
        state.m_tableId = tableId;
        return state;
    };
    games.addGameState({}, stateOf(6, 100));
    games.addGameState({}, stateOf(6, 101));
    for (uint32_t id = 1; id <= 6; ++id)
    {
        games.addGameState({}, stateOf(kTableId, id));
    }

    // Games 1 to 3 were created first and are gone; game 4 lost its states; the newest two of each
    // table keep theirs even beyond the limit.
    EXPECT_EQ(games.gameCount(), 5u);
    EXPECT_EQ(games.gamesWithStatesCount(), 4u);
    for (uint32_t id : {1u, 2u, 3u})
    {
        EXPECT_EQ(games.getSummary(id).m_gameId, 0u) << id;
    }
    EXPECT_EQ(games.getSummary(4).m_gameId, 4u);
    EXPECT_TRUE(games.hasNoDealtState(4));
    EXPECT_EQ(games.getLastPosition(4).m_stateIndex, 0u);
    for (uint32_t id : {5u, 6u, 100u, 101u})
    {
        // The guard ends with each pass of the loop, so the mutex is free again before the next
        // game is added.
        lum::base::system::CMutexGuard guard(games.mutex());
        EXPECT_EQ(games.find(id)->m_states.size(), 1u) << id;
    }

    // Two table entries are protected at this limit: a third table takes the place of the one
    // updated longest ago, whose older game then goes.
    games.addGameState({}, stateOf(7, 200));
    // Game 200 brings a fifth game with states and a sixth game overall. Game 100, no longer
    // protected and created first, goes, and that alone brings both counts back to their limits,
    // so 101 keeps its states.
    EXPECT_EQ(games.gamesWithStatesCount(), 4u);
    EXPECT_EQ(games.getSummary(100).m_gameId, 0u);
    EXPECT_EQ(games.gameCount(), 5u);
    lum::base::system::CMutexGuard guard(games.mutex());
    for (uint32_t id : {101u, 5u, 6u, 200u})
    {
        EXPECT_EQ(games.find(id)->m_states.size(), 1u) << id;
    }
}

} // namespace
} // namespace Poker::cdm::test
