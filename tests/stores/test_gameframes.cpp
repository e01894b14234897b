/*
 * Steps a viewer through stored games and checks the frame each step returns, the notifications it
 * posts and where it leaves the position. A position names a game, a record (m_stateIndex) and an
 * event within it (m_eventIndex); a forward step shows that event and advances, a backward step
 * returns towards the start. A frame holds the pictures before, during and after its event. Most
 * tests use the fixture hand, which is stored as seven records. The last one runs a viewer against
 * a thread that stores hands while old states are dropped.
 */
#include "gamesstoretest.h"

#include <atomic>
#include <string>
#include <thread>
#include <utility>

namespace Poker::cdm::test
{
namespace
{

using Kinds = std::vector<int>;

class GameFramesTest : public GamesStoreTest
{
protected:
    // Kinds posted since the last call; each must name the table and carry the position.
    Kinds takeKinds(const CGamePosition& position)
    {
        Kinds kinds;
        for (size_t i = 0; i < m_host.m_queue.size(); ++i)
        {
            const auto& n = m_host.m_queue.at(i);
            EXPECT_EQ(n.getObjectId(), kTableId);
            // Compared by address: the test has to pass the very position object it stepped with,
            // not a copy.
            EXPECT_EQ(n.requester(), &position);
            kinds.push_back(n.kind());
        }
        // Emptied so that the next call reports the kinds of the next step alone.
        m_host.m_queue.clear();
        return kinds;
    }

    // Returns the stored pointer itself. Comparing a frame's pointer with it asks for the same
    // object, while comparing the dereferenced states asks only for equal content.
    const CGameStatePtr& stored(size_t record) { return game(kGameId).m_states.at(record)->m_state; }
};

// One forward step as the walk sees it: the frame's event and the kinds the step posted.
struct CStep
{
    int32_t event;
    Kinds kinds;
};

bool operator==(const CStep& a, const CStep& b)
{
    return a.event == b.event && a.kinds == b.kinds;
}

std::ostream& operator<<(std::ostream& os, const CStep& s)
{
    os << "{event " << s.event << ", kinds";
    for (int k : s.kinds)
    {
        os << ' ' << k;
    }
    return os << '}';
}

// A failed step must leave its arguments alone: the index stays 3, the first-step flag stays set
// and the frame stays empty.
TEST_F(GameFramesTest, UnknownGameBuildsNoFrame)
{
    CGamePosition position(kGameId);
    position.m_stateIndex = 3;
    CAnimationFrame frame;
    EXPECT_FALSE(m_games.buildStateAtPosition(position, frame, false));
    EXPECT_FALSE(m_games.buildStateBeforePosition(position, frame, false));
    EXPECT_EQ(position.m_stateIndex, 3u);
    EXPECT_TRUE(position.m_firstStep);
    EXPECT_FALSE(frame.m_after);
    EXPECT_TRUE(m_host.m_queue.kinds().empty());
}

// Every frame of the fixture hand forward, with the notifications in order: the announcement on
// the first step, then each record's changes when the step shows it.
TEST_F(GameFramesTest, ForwardWalkAnimatesEveryEventAndAnnouncesEachRecord)
{
    storeHand();
    m_host.m_queue.clear();
    CGamePosition position(kGameId);
    std::vector<CStep> steps;
    CAnimationFrame frame;
    // The limit of 100 steps ends the loop if the end marker never comes.
    do
    {
        ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
        steps.push_back({frame.m_event.m_type, takeKinds(position)});
    } while (frame.m_event.m_type != atEndData && steps.size() < 100);

    using N = CNotification;
    // A record gives one step per event and then an atEndState step, and only these closing steps
    // post anything. Records 0 and 1 have no events and take one step each; record 2 has four and
    // takes five. Together with the final atEndData the walk has 31 steps.
    const std::vector<CStep> expected = {
        {atEndState,
         {N::ntGameNew, N::ntGameNewRound, N::ntGameActionsChanged, N::ntGameAvatarChanged,
          N::ntGameAvatarChanged, N::ntGameAvatarChanged, N::ntGameWaitStarted}},
        {atEndState, {N::ntGameDealStarted}},
        {atChangeDealer, {}},
        {atChangeBet, {}},
        {atCardToPlayer, {}},
        {atCardToPlayer, {}},
        {atEndState, {N::ntGameActionsChanged}},
        {atPlayerAction, {}},
        {atChangeBet, {}},
        {atChangeActive, {}},
        {atChangeActive, {}},
        {atPlayerAction, {}},
        {atBetsToPot, {}},
        {atEndState, {N::ntGameActionsChanged}},
        {atCardToTable, {}},
        {atChangeActive, {}},
        {atEndState, {N::ntGameNewRound, N::ntGameActionsChanged}},
        {atPlayerAction, {}},
        {atChangeBet, {}},
        {atChangeActive, {}},
        {atPlayerAction, {}},
        {atChangeActive, {}},
        {atPlayerAction, {}},
        {atChangeActive, {}},
        {atBetsToPot, {}},
        {atEndState, {}},
        {atPotToPlayer, {}},
        {atPotToCash, {}},
        {atPlayerWin, {}},
        {atEndState, {N::ntGameShowResultsStarted}},
        {atEndData, {}},
    };
    EXPECT_EQ(steps, expected);
    // One past the last record, whose index is 6. The end marker still shows the state of that
    // record.
    EXPECT_EQ(position.m_stateIndex, 7u);
    EXPECT_EQ(position.m_eventIndex, 0u);
    EXPECT_EQ(frame.m_after, stored(6));
}

TEST_F(GameFramesTest, AnnouncementParametersNameRoundAndSeats)
{
    storeHand();
    m_host.m_queue.clear();
    CGamePosition position(kGameId);
    CAnimationFrame frame;
    m_games.buildStateAtPosition(position, frame, false);
    const auto& q = m_host.m_queue;
    // The seven notifications of the first step are the new game, the round, the actions, one
    // avatar change for each of three seats, and the start of waiting. The avatar entries are
    // therefore at 3, 4 and 5.
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q.at(1).getIntParam(), 0);
    for (int seat = 0; seat < 3; ++seat)
    {
        EXPECT_EQ(q.at(3 + seat).getIntParam(), seat);
        EXPECT_TRUE(q.at(3 + seat).hasParam("tag"));
        EXPECT_EQ(q.at(3 + seat).getTag(), lum::base::CStringUtf8(""));
    }
    // The first step uses up the flag, so later steps do not repeat the opening announcement.
    EXPECT_FALSE(position.m_firstStep);
}

// Within a record each frame starts where the one before ended, the first from the record before,
// and the step that animates the last event ends on the stored state itself.
TEST_F(GameFramesTest, FramesChainFromTheRecordBeforeToTheStoredState)
{
    storeHand();
    // Starts at 1 because the first frame of a record is compared with the state of the record
    // before it.
    for (size_t w = 1; w < 7; ++w)
    {
        SCOPED_TRACE("record " + std::to_string(w));
        const auto& events = game(kGameId).m_states[w]->m_events;
        CGamePosition position(kGameId);
        // Walking single records should post nothing, as the check at the end confirms.
        position.m_notify = false;
        position.m_stateIndex = w;
        CGameStatePtr last = stored(w - 1);
        for (size_t e = 0; e < events.size(); ++e)
        {
            CAnimationFrame frame;
            ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
            EXPECT_EQ(frame.m_event, events[e]);
            EXPECT_EQ(*frame.m_before, *last);
            // The end of this frame becomes the expected start of the next. Starts are compared by
            // content, since they need not be the same object.
            last = frame.m_after;
        }
        // A record without events never enters the loop, so last would still point to the record
        // before.
        if (!events.empty())
        {
            EXPECT_EQ(last, stored(w));
        }
    }
    EXPECT_TRUE(m_host.m_queue.kinds().empty());
}

TEST_F(GameFramesTest, BlindsFrameShowsTheBetsHalfway)
{
    storeHand();
    CGamePosition position(kGameId);
    // Record 2 is the deal and its event 1 holds both blinds, because events are merged when they
    // are stored. Event 0, the button change, is skipped here, yet its effect must be visible: the
    // button is already at seat 0.
    position.m_stateIndex = 2;
    position.m_eventIndex = 1;
    CAnimationFrame frame;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
    EXPECT_EQ(frame.m_event.m_type, atChangeBet);
    // The first half takes the chips from the stacks, the second puts them in front of the seats.
    EXPECT_EQ(frame.m_before->m_seats[2].m_cash, 1000);
    // Seat 2 goes from 1000 to 990 while its bet is still 0, and the bet of 10 appears only in the
    // closing picture.
    EXPECT_EQ(frame.m_during->m_seats[2].m_cash, 990);
    EXPECT_EQ(frame.m_during->m_seats[2].m_bet, 0);
    EXPECT_EQ(frame.m_after->m_seats[1].m_bet, 5);
    EXPECT_EQ(frame.m_after->m_seats[2].m_bet, 10);
    EXPECT_EQ(frame.m_after->m_dealerIdx, 0u);
    EXPECT_EQ(position.m_eventIndex, 2u);
}

// The pot of 110 includes a rake of 10. Once seat 0 has been paid 100, the 10 left equals the
// rake, so the pot reads 0 with the rake hidden and 10 with it shown.
TEST_F(GameFramesTest, HiddenRakeLeavesThePotWhenOnlyTheRakeIsLeft)
{
    auto base = holdemHand()[3];
    base.state.m_desk.m_pot = 110;
    base.state.m_desk.m_rake = 10;
    base.events.clear();
    feed(base);
    auto paid = base;
    paid.state.m_desk.m_pot = 0;
    paid.state.m_seats[0].m_cash += 100;
    // The pause gives the record a second step, whose opening picture must show the same pot as
    // the middle of the first.
    paid.events = {CAnimationEvent::potToPlayer(0, 100, 0), CAnimationEvent::pause(100)};
    feed(paid);

    // Going back to false at the end shows that the setting is read again for each walk and that
    // hiding the rake has not altered the stored states.
    for (bool hide : {false, true, false})
    {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        m_host.m_hideRake = hide;
        CGamePosition position(kGameId);
        position.m_notify = false;
        position.m_stateIndex = 1;
        CAnimationFrame frame;
        ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
        EXPECT_EQ(frame.m_during->m_desk.m_pot, hide ? 0 : 10);
        ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
        EXPECT_EQ(frame.m_before->m_desk.m_pot, hide ? 0 : 10);
    }
}

// Record 9 is beyond the seven stored ones. The step still succeeds, returns the end marker on the
// last state and leaves the position where it was, so a loop that waits for a false result would
// not end here.
TEST_F(GameFramesTest, StepPastTheEndStaysOnTheLastState)
{
    storeHand();
    CGamePosition position(kGameId);
    position.m_firstStep = false;
    position.m_stateIndex = 9;
    position.m_eventIndex = 4;
    CAnimationFrame frame;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
    EXPECT_EQ(frame.m_event.m_type, atEndData);
    EXPECT_EQ(frame.m_event.m_seatIdx, CAnimationEvent::kNoSeat);
    EXPECT_EQ(frame.m_before, stored(6));
    EXPECT_EQ(frame.m_after, stored(6));
    EXPECT_EQ(position.m_stateIndex, 9u);
    EXPECT_EQ(position.m_eventIndex, 4u);
}

// Ten steps go past the point where the opening announcement would be posted. With notifications
// off, the flag for it is not used up either.
TEST_F(GameFramesTest, WithoutNotificationsNothingIsPostedAndTheFirstStepStays)
{
    storeHand();
    m_host.m_queue.clear();
    CGamePosition position(kGameId);
    position.m_notify = false;
    CAnimationFrame frame;
    for (int i = 0; i < 10; ++i)
    {
        m_games.buildStateAtPosition(position, frame, false);
    }
    EXPECT_EQ(m_host.m_queue.size(), 0u);
    EXPECT_TRUE(position.m_firstStep);
}

TEST_F(GameFramesTest, RoundChangeAloneAnnouncesRoundAndActions)
{
    auto waiting = holdemHand()[2];
    waiting.state.m_tableState = 0;
    feed(waiting);
    waiting.state.m_roundN = 2;
    // Without events the second record consists of its closing step alone, the one that posts
    // changes.
    waiting.events.clear();
    feed(waiting);
    CGamePosition position(kGameId);
    // Set to false so that the announcement of a new game does not mix with the change under test.
    position.m_firstStep = false;
    position.m_stateIndex = 1;
    CAnimationFrame frame;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
    // Both records have table state 0 and differ only in the round, so neither a new game nor the
    // start of a deal is expected.
    EXPECT_EQ(takeKinds(position),
              (Kinds{CNotification::ntGameNewRound, CNotification::ntGameActionsChanged}));
    EXPECT_EQ(m_host.m_queue.size(), 0u);
}

// Two different causes lead to the same kind of notification: seat 1 gets another avatar, seat 2
// another state flag. They arrive in seat order, and the tag tells them apart, being "!" only for
// the flag.
TEST_F(GameFramesTest, SeatChangesAnnounceTheirAvatar)
{
    auto first = holdemHand()[2];
    feed(first);
    auto next = first;
    next.events.clear();
    next.state.m_seats[1].m_avatarId = 7;
    next.state.m_seats[2].m_stateFlags |= 0x400;
    feed(next);
    CGamePosition position(kGameId);
    position.m_firstStep = false;
    position.m_stateIndex = 1;
    CAnimationFrame frame;
    m_games.buildStateAtPosition(position, frame, false);
    const auto& q = m_host.m_queue;
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q.at(0).kind(), CNotification::ntGameAvatarChanged);
    EXPECT_EQ(q.at(0).getIntParam(), 1);
    EXPECT_EQ(q.at(0).getTag(), lum::base::CStringUtf8(""));
    EXPECT_EQ(q.at(1).getIntParam(), 2);
    EXPECT_EQ(q.at(1).getTag(), lum::base::CStringUtf8("!"));
}

// Backward from the last position: the events of the last record, then one record per step, down
// to the start and the end-data marker there.
TEST_F(GameFramesTest, BackwardWalkReturnsToTheStart)
{
    storeHand();
    // The last position is the last event of the last record, here event 2 of record 6.
    CGamePosition position = m_games.getLastPosition(kGameId);
    EXPECT_EQ(position.m_stateIndex, 6u);
    EXPECT_EQ(position.m_eventIndex, 2u);

    struct CBack
    {
        int32_t event;
        uint64_t w;
        uint64_t e;
        int shownRecord; // -1: an animated frame
    };
    // Only the record that the walk starts in is played back event by event. After that each step
    // goes to the start of a record and shows the state that precedes it: at record 5 that is
    // stored state 4. Record 0 has none before it, so it shows its own state twice, and the next
    // step returns the end marker.
    const std::vector<CBack> expected = {
        {atPotToCash, 6, 1, -1}, {atPotToPlayer, 6, 0, -1}, {atEndState, 5, 0, 4},
        {atEndState, 4, 0, 3},   {atEndState, 3, 0, 2},     {atEndState, 2, 0, 1},
        {atEndState, 1, 0, 0},   {atEndState, 0, 0, 0},     {atEndData, 0, 0, 0},
    };
    for (const auto& step : expected)
    {
        SCOPED_TRACE("step to " + std::to_string(step.w) + "," + std::to_string(step.e));
        CAnimationFrame frame;
        ASSERT_TRUE(m_games.buildStateBeforePosition(position, frame, false));
        EXPECT_EQ(frame.m_event.m_type, step.event);
        EXPECT_EQ(position.m_stateIndex, step.w);
        EXPECT_EQ(position.m_eventIndex, step.e);
        // Animated frames are built for the step, so only the atEndState and atEndData steps are
        // checked for a stored object.
        if (step.shownRecord >= 0)
        {
            EXPECT_EQ(frame.m_after, stored(static_cast<size_t>(step.shownRecord)));
        }
    }
    // No backward step posts anything.
    EXPECT_EQ(m_host.m_queue.size(), 0u);
}

TEST_F(GameFramesTest, ForwardThenBackShowsTheSameEventAgain)
{
    storeHand();
    CGamePosition position(kGameId);
    position.m_notify = false;
    position.m_stateIndex = 5;
    // Event 7 is the last of record 5, which is why the forward step ends on the stored state.
    position.m_eventIndex = 7;
    CAnimationFrame forward;
    CAnimationFrame back;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, forward, false));
    ASSERT_TRUE(m_games.buildStateBeforePosition(position, back, false));
    EXPECT_EQ(back.m_event, forward.m_event);
    EXPECT_EQ(*back.m_before, *forward.m_before);
    EXPECT_EQ(*back.m_during, *forward.m_during);
    // Forward ends the record on the stored state, backward on its own copy of the same picture.
    EXPECT_EQ(forward.m_after, stored(5));
    EXPECT_NE(back.m_after, stored(5));
    // The backward step undoes the advance exactly and returns to event 7 of record 5.
    EXPECT_EQ(position.m_stateIndex, 5u);
    EXPECT_EQ(position.m_eventIndex, 7u);
}

TEST_F(GameFramesTest, LastPositionOfGamesWithAndWithoutRecords)
{
    // An unknown game gives a position with game id 0.
    EXPECT_EQ(m_games.getLastPosition(kGameId).m_gameId, 0u);
    // A hand history record creates the game without any states. Its last position is then a valid
    // start position, but no frame can be built from it.
    CHandHistoryRec record;
    record.m_gameId = kGameId;
    m_games.applyHandHistoryRecord(record);
    const auto empty = m_games.getLastPosition(kGameId);
    EXPECT_EQ(empty.m_gameId, kGameId);
    EXPECT_EQ(empty.m_stateIndex, 0u);
    EXPECT_TRUE(empty.m_firstStep && empty.m_notify);
    CGamePosition position = empty;
    CAnimationFrame frame;
    EXPECT_FALSE(m_games.buildStateAtPosition(position, frame, false));

    auto first = holdemHand()[2];
    feed(first);
    EXPECT_EQ(m_games.getLastPosition(kGameId).m_eventIndex, 0u);
}

TEST_F(GameFramesTest, RevealedCardsAreShownOnlyWhenAsked)
{
    feed({previousHand(), {}});
    auto hand = holdemHand();
    // Added behind the three events the last record already has, this action becomes event 3.
    hand[3].events.push_back(CAnimationEvent::playerAction(1, kMuck, 0));
    for (const auto& message : hand)
    {
        feed(message);
    }
    CGamePosition position(kGameId);
    position.m_notify = false;
    position.m_stateIndex = 6;
    CAnimationFrame early;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, early, true));
    // Revealed cards are asked for before any have been supplied, so the step falls back to the
    // ordinary stored state.
    EXPECT_EQ(early.m_before, stored(5));

    std::vector<CClientSeat> seats(3);
    seats[1].m_cards.setCards({20, 21});
    // Storing only hands the seats over; applying them to the game's records is a separate call
    // that has to follow.
    m_games.storeReplaySeats(kGameId, seats);
    m_games.applyReplaySeats(kGameId);

    position.m_stateIndex = 6;
    position.m_eventIndex = 3;
    CAnimationFrame frame;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, true));
    // Event 3 is the last of the record, so this step ends on a stored object, which is the
    // revealed variant when asked for and the ordinary state otherwise.
    EXPECT_EQ(frame.m_after, game(kGameId).m_states[6]->m_revealedState);
    // Each step advances the position, so it is set again before the same event is requested.
    position.m_stateIndex = 6;
    position.m_eventIndex = 3;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, false));
    EXPECT_EQ(frame.m_after, stored(6));
    // Animated frames start from the revealed variant of the record before, once there is one.
    position.m_stateIndex = 6;
    position.m_eventIndex = 0;
    ASSERT_TRUE(m_games.buildStateAtPosition(position, frame, true));
    EXPECT_EQ(frame.m_before, game(kGameId).m_states[5]->m_revealedState);
    // The revealed cards 20 and 21 follow the two entries of -1 that the seat already had; they do
    // not replace them.
    EXPECT_EQ(frame.m_after->m_seats[1].m_cards.cards(), (std::vector<int>{-1, -1, 20, 21}));
}

} // namespace
} // namespace Poker::cdm::test

namespace Poker::cdm::test
{
namespace
{

// A viewer steps through the newest games while the data-model thread stores new hands and the
// memory bound drops the states of old ones: every frame a step returns holds its states.
TEST(GamesStoreThreads, ViewerStepsWhileHandsArriveAndOldStatesGo)
{
    CFakeGamesHost host;
    host.m_previousGames.clear();
    CTestClock clock(kClockStart);
    CGames::CLimits limits;
    // Small limits against 40 hands keep the store dropping states and whole games while the
    // viewer reads.
    limits.m_maxGamesWithStates = 2;
    limits.m_maxGames = 4;
    CGames games(host, limits, clock);
    constexpr uint32_t kHands = 40;
    std::atomic<uint32_t> stored{0};

    std::thread writer(
        [&]
        {
            for (uint32_t id = 1; id <= kHands; ++id)
            {
                // Every hand names the one before it as its previous game: 2 refers to 1, and 1
                // refers to 0.
                host.m_previousGames[id] = id - 1;
                for (auto message : holdemHand())
                {
                    // The fixture messages all carry the same game id. Without this line the
                    // rounds would add to one game instead of making 40.
                    message.state.m_gameId = id;
                    games.addGameState(message.events, message.state);
                }
                // Published only after all messages of the hand are in, so the viewer never takes
                // a half-stored hand for the newest.
                stored = id;
            }
        });
    while (stored.load() < kHands)
    {
        const uint32_t newest = stored.load();
        // The newest hand should still have its states, while the one two before it is about to
        // lose them or already has. Early on the id is 0, an unknown game, for which the loops
        // below do nothing.
        for (uint32_t id : {newest, newest > 2 ? newest - 2 : 0})
        {
            CGamePosition position(id);
            position.m_notify = false;
            CAnimationFrame frame;
            // The limit is needed because a step beyond the end still returns true. A false result
            // is fine here too, since the states may be dropped between two steps.
            for (int step = 0; step < 40 && games.buildStateAtPosition(position, frame, true); ++step)
            {
                ASSERT_TRUE(frame.m_before && frame.m_during && frame.m_after);
                EXPECT_EQ(frame.m_after->m_gameId, id);
            }
            // Stops at record 0 by its own check, as a backward step at the start also succeeds.
            while (position.m_stateIndex > 0 && games.buildStateBeforePosition(position, frame, false))
            {
                ASSERT_TRUE(frame.m_after);
            }
            EXPECT_GE(games.getSummary(id).m_gamePot, 0);
        }
    }
    // The counts below are read only once no more hands can arrive. At most two games may still
    // have states, and exactly four of the 40 remain.
    writer.join();
    EXPECT_LE(games.gamesWithStatesCount(), 2u);
    EXPECT_EQ(games.gameCount(), 4u);
}

} // namespace
} // namespace Poker::cdm::test
