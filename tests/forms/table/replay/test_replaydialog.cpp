// The hand replay window: playback states, speeds, steps, neighbour games and closing.
#include "gamereplayfixture.h"

#include "table/cgamedatahelperbase.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/itrackbar.h"

namespace replaytest
{

using Poker::testsupport::fireTimer;

namespace
{

// The table state of the position now drawn. In these tests 3 is the state of a finished hand, so
// it serves as the sign that the final state is shown.
int32_t tableState(const CTableReplayDialog& window)
{
    return window.dataHelper()->drawingStateBase().m_tableState;
}

// The position of the replay within the stored states of its game, counted from 1 for the first
// one.
uint64_t stateIndex(const CTableReplayDialog& window)
{
    return window.dataHelper()->position().m_stateIndex;
}

} // namespace

TEST_F(GameReplayTest, ANewReplayShowsTheFinalStateWithRepeatInsteadOfPlay)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->shownGameId(), 9001u);
    EXPECT_TRUE(replay->isAtEnd());
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_EQ(tableState(*replay), 3);
    // Repeat, play and pause stand in for one another: at the end only repeat is shown, during
    // playback only pause, and after a pause play comes back.
    EXPECT_TRUE(shown(replay->button(CTableReplayDialog::kRepeatId)));
    EXPECT_FALSE(shown(replay->button(CTableReplayDialog::kPlayId)));
    EXPECT_FALSE(shown(replay->button(CTableReplayDialog::kPauseId)));
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kStopId)));
    // The window opens at the end, so there is nothing to stop and no later state to step to;
    // going back is the only step offered.
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kNextStepId)));
    EXPECT_TRUE(enabled(replay->button(CTableReplayDialog::kPrevStepId)));
    EXPECT_EQ(replay->speedSlider()->value(), 1);
    EXPECT_EQ(replay->decorateCaption("Fixture table"), "Replay: Fixture table");
}

TEST_F(GameReplayTest, PlayFromTheEndRewindsAndEachStepWaitsTheStepPeriod)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    // Starting from the end means starting over: the replay goes back to the first state and moves
    // to the second at once, without waiting for the timer. Hence index 2 below.
    replay->startPlayback();
    EXPECT_TRUE(replay->isPlaying());
    EXPECT_FALSE(replay->isAtEnd());
    EXPECT_EQ(stateIndex(*replay), 2u) << "the first state shown, the next one animated";
    EXPECT_LT(tableState(*replay), 3);
    // The period belongs to slider position 1, where the slider of a new window stands.
    EXPECT_EQ(timerPeriod(*replay), 1000);
    EXPECT_TRUE(shown(replay->button(CTableReplayDialog::kPauseId)));
    EXPECT_FALSE(shown(replay->button(CTableReplayDialog::kPlayId)));
    EXPECT_TRUE(enabled(replay->button(CTableReplayDialog::kStopId)));
    // Fires the timer by hand instead of waiting a second. ASSERT also makes sure that the timer
    // exists, so a playback that failed to start one ends the test here.
    ASSERT_TRUE(fireTimer(*replay, CTableReplayDialog::kPlaybackTimer));
    EXPECT_EQ(stateIndex(*replay), 3u);
    // To the end: the window stays on the game.
    for (int i = 0; i < 200 && replay->isPlaying(); ++i)
        ASSERT_TRUE(fireTimer(*replay, CTableReplayDialog::kPlaybackTimer));
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_TRUE(replay->isAtEnd());
    EXPECT_EQ(tableState(*replay), 3);
    EXPECT_EQ(replay->shownGameId(), 9001u);
    // At the end the timer is removed too, so no further step can fire on a finished replay.
    EXPECT_EQ(replay->findTimer(CTableReplayDialog::kPlaybackTimer), nullptr);
}

TEST_F(GameReplayTest, PlayAfterPauseContinuesWhereThePlaybackStood)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    replay->startPlayback();
    fireTimer(*replay, CTableReplayDialog::kPlaybackTimer);
    // The position is noted after one timer step. The index at + 1 expected later shows that play
    // goes on from here: a rewind would end at index 2 again.
    const uint64_t at = stateIndex(*replay);
    replay->pausePlayback();
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_FALSE(replay->isAtEnd());
    EXPECT_EQ(replay->findTimer(CTableReplayDialog::kPlaybackTimer), nullptr);
    EXPECT_TRUE(shown(replay->button(CTableReplayDialog::kPlayId)));
    replay->startPlayback();
    EXPECT_EQ(stateIndex(*replay), at + 1);
}

TEST_F(GameReplayTest, PauseAfterStepHoldsAfterEveryStepWithPauseHidden)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    Poker::scl::ICheckBox* box = replay->pauseAfterStepBox();
    ASSERT_TRUE(Poker::scl::WIN(box)->isWindow());
    box->setCheckState(true, false);
    replay->startPlayback();
    // startPlayback() has moved on by one state and then held by itself, so the window is not
    // playing although play was just pressed.
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_FALSE(replay->isAtEnd());
    EXPECT_EQ(replay->findTimer(CTableReplayDialog::kPlaybackTimer), nullptr);
    // There is no running playback to pause, so the pause button stays away.
    EXPECT_FALSE(shown(replay->button(CTableReplayDialog::kPauseId)));
    const uint64_t at = stateIndex(*replay);
    replay->startPlayback();
    // With the box checked, each press on play is worth exactly one state.
    EXPECT_EQ(stateIndex(*replay), at + 1);
    EXPECT_FALSE(replay->isPlaying());
}

TEST_F(GameReplayTest, StopShowsTheFinalState)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    replay->startPlayback();
    // Unlike a pause, which keeps the position, stop jumps to the final state, the one a new
    // replay opens with.
    replay->stopPlayback();
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_TRUE(replay->isAtEnd());
    EXPECT_EQ(tableState(*replay), 3);
    EXPECT_EQ(replay->findTimer(CTableReplayDialog::kPlaybackTimer), nullptr);
}

TEST_F(GameReplayTest, StepsMoveOneStoredStateAndDoNothingAtTheFirstAndLastStop)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    // The window opens at the last state, so this index also tells how many steps the loops below
    // need at most.
    const uint64_t end = stateIndex(*replay);
    replay->stepState(true);
    EXPECT_EQ(stateIndex(*replay), end) << "at the last stop";
    replay->stepState(false);
    EXPECT_EQ(stateIndex(*replay), end - 1);
    EXPECT_FALSE(replay->isAtEnd());
    EXPECT_TRUE(enabled(replay->button(CTableReplayDialog::kNextStepId)));
    // More steps than there are states: the extra ones have to stop at the first state and must
    // not run below it.
    for (uint64_t i = 0; i < end + 3; ++i)
        replay->stepState(false);
    // The lowest index is 1, not 0, and the previous step button is disabled there.
    EXPECT_EQ(stateIndex(*replay), 1u) << "the first stored state";
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kPrevStepId)));
    replay->stepState(false);
    EXPECT_EQ(stateIndex(*replay), 1u);
    replay->stepState(true);
    EXPECT_EQ(stateIndex(*replay), 2u);
    for (uint64_t i = 0; i < end + 3; ++i)
        replay->stepState(true);
    // Stepping forward by hand to the last state counts as being at the end, exactly as if the
    // playback had arrived there.
    EXPECT_EQ(tableState(*replay), 3);
    EXPECT_TRUE(replay->isAtEnd());
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kNextStepId)));
}

TEST_F(GameReplayTest, TheFourSpeedsSetTheSharedPeriodAndRestartAWaitingStep)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    // Indexed by slider position: a higher position means a shorter wait, from 1500 at 0 to 500 at
    // 3.
    const int periods[] = {1500, 1000, 750, 500};
    for (int position = 0; position < 4; ++position)
    {
        replay->trackBarValueChanged(replay->speedSlider(), position);
        EXPECT_EQ(CTableReplayDialog::stepPeriod(), periods[position]);
    }
    // Position 7 is past the last one and is taken as position 3, so the period stays at 500.
    replay->trackBarValueChanged(replay->speedSlider(), 7);
    EXPECT_EQ(CTableReplayDialog::stepPeriod(), 500);
    replay->trackBarValueChanged(replay->speedSlider(), 0);
    replay->startPlayback();
    EXPECT_EQ(timerPeriod(*replay), 1500);
    // The timer is already waiting with 1500. The change has to restart it with the new period, or
    // the faster speed would begin only after the old wait.
    replay->trackBarValueChanged(replay->speedSlider(), 3);
    EXPECT_EQ(timerPeriod(*replay), 500);
    // A later window keeps the period; its slider starts at 1.
    CTableReplayDialog* second = openReplay(m_table, 1, 9001);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->speedSlider()->value(), 1);
    // The period is shared by the windows and not reset by opening one. The second slider
    // therefore stands at 1, the place of 1000, while the period in use is still 500.
    EXPECT_EQ(CTableReplayDialog::stepPeriod(), 500);
}

TEST_F(GameReplayTest, PreviousAndNextGameSkipUnfinishedGamesAndStayAtTheEnds)
{
    addGame(9001);
    CGameMarks unfinished;
    // An end equal to the start marks 9002 as unfinished, which puts a game that cannot be shown
    // between two that can.
    unfinished.end = unfinished.begin;
    addGame(9002, unfinished);
    addGame(9003);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kPrevGameId)));
    EXPECT_TRUE(enabled(replay->button(CTableReplayDialog::kNextGameId)));
    // From 9001 the step passes over 9002 and lands on 9003, which opens at its final state like a
    // newly opened replay.
    replay->stepGame(true);
    EXPECT_EQ(replay->shownGameId(), 9003u);
    EXPECT_TRUE(replay->isAtEnd());
    EXPECT_EQ(tableState(*replay), 3);
    EXPECT_FALSE(enabled(replay->button(CTableReplayDialog::kNextGameId)));
    replay->stepGame(true);
    EXPECT_EQ(replay->shownGameId(), 9003u);
    replay->startPlayback();
    // Changing the game while playing ends the playback and removes its timer; otherwise the steps
    // would go on in the other game.
    replay->stepGame(false);
    EXPECT_EQ(replay->shownGameId(), 9001u);
    EXPECT_FALSE(replay->isPlaying());
    EXPECT_EQ(replay->findTimer(CTableReplayDialog::kPlaybackTimer), nullptr);
}

TEST_F(GameReplayTest, ANeighbourGameWithoutStatesIsAskedOfTheServer)
{
    addGame(9001);
    CGameMarks m;
    m.withStates = false;
    addGame(9002, m);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    replay->stepGame(true);
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetGameReplay 9002"}));
    // The window keeps showing the old game while the states of the neighbour are only being asked
    // for.
    EXPECT_EQ(replay->shownGameId(), 9001u);
}

TEST_F(GameReplayTest, ClosingBringsTheLiveTableForwardElseTheLobby)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    m_services.liveTableOpen = true;
    replay->closeDialog(0);
    runPosted();
    // The live table is looked up by table and player entry, and since it is open the lobby is not
    // asked for.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"table 31 0"}));
    m_services.requests.clear();
    m_services.liveTableOpen = false;
    CTableReplayDialog* second = openReplay(9001);
    ASSERT_NE(second, nullptr);
    second->closeDialog(0);
    runPosted();
    // The live table is tried first here as well. The lobby follows only because that table is not
    // open, so both requests appear, in this order.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"table 31 0", "lobby"}));
}

TEST_F(GameReplayTest, TheSelectGameButtonOpensTheSelectorForTheReplaysTable)
{
    addGame(9001);
    CTableReplayDialog* replay = openReplay(9001);
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(Poker::scl::WIN(replay->button(CTableReplayDialog::kSelectGameId))->isWindow());
    replay->buttonClicked(replay->button(CTableReplayDialog::kSelectGameId));
    // The selector has one shared instance, so the test can pick up the window that the button
    // opened.
    CTableGameSelectorDialog* selector = CTableGameSelectorDialog::instance();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->data().m_tableId, kTableId);
    EXPECT_EQ(selector->cellText(0, "game_id"), "9001");
}

} // namespace replaytest
