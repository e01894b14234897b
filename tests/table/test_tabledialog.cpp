// The table window base: its ids and backgrounds, the step machine over the recorded Hold'em hand,
// sounds, action texts and their clock, turn clocks, captions, pause texts, seats, avatars, hover,
// orientation, skin changes and closing.
#include "dialogfixture.h"

#include "config/clocalizedstringbundle.h"

#include "cdm/cnotificationqueue.h"
#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "recordingbannerview.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cwidgetbanner.h"

#include <QDir>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <regex>
#include <set>

namespace dialogtest
{
namespace
{

using Poker::CClientSeat;
using Poker::CTableInfoPermanent;
using Poker::cdm::CNotification;
using Poker::gui::CGameDataHelperBase;

// The caller owns the result. The tests pass `.get()` of the returned temporary, which is
// destroyed at the end of that statement, so the pointer is good for the duration of the call and
// no longer.
std::unique_ptr<CNotification> notice(int kind, uint32_t objectId, int32_t intParam = 0)
{
    auto n = std::make_unique<CNotification>(kind);
    n->setObjectId(objectId);
    n->setIntParam(intParam);
    return n;
}

// A game notification of the helper's own walk through the table's games.
std::unique_ptr<CNotification> gameNotice(int kind, const CGameDataHelperBase& helper, int32_t intParam = 0)
{
    // The notice is bound to the cash table of the fixtures, whatever table the helper belongs to.
    auto n = notice(kind, CTableFixtures::kCashTableId, intParam);
    // The requester is the address of the helper's own position, not of a copy, so the
    // notification must not outlive the helper.
    n->setRequester(&helper.position());
    return n;
}

// A null label and one without a live window both give an empty string, so the callers can compare
// texts without checking the pointer first.
CStringUtf8 labelText(Poker::scl::IStatic* label)
{
    return label != nullptr && Poker::scl::WIN(label)->isWindow() ? Poker::scl::WIN(label)->text()
                                                                  : CStringUtf8();
}

// False stands for three cases: no label, no live window, or a window that is hidden. A test that
// expects a hidden label therefore compares its text with labelText() as well.
bool labelShown(Poker::scl::IStatic* label)
{
    return label != nullptr && Poker::scl::WIN(label)->isWindow() && Poker::scl::WIN(label)->isVisible();
}

// --- ids and backgrounds -------------------------------------------------------------------

struct IdCase
{
    // Decides whether `entry` becomes part of the id. In the rows with false the entry is 0 and
    // leaves no trace in the expected text.
    bool withEntry;
    uint32_t table;
    bool replay;
    int entry;
    const char* id;
};

TEST(TableDialogIdTest, IdsByEntryFlagAndReplay)
{
    // The parts come in a fixed order: table, `_p` for a replay, `_e`, then the entry number.
    // Table 7 as a replay with entry 2 gives 7, _p, _e, _2, that is "7_p_e_2".
    for (const IdCase& c :
         {IdCase{false, 12345, false, 0, "12345_e"}, IdCase{true, 12345, false, 3, "12345_e_3"},
          IdCase{false, 12345, true, 0, "12345_p_e"}, IdCase{true, 7, true, 2, "7_p_e_2"}})
        EXPECT_EQ(CTableDialogBase::makeTableDialogId(c.withEntry, c.table, c.replay, c.entry).toStdString(),
                  c.id)
            << c.id;
}

TEST_F(DialogTest, WindowRegistersUnderItsIdAndBackground)
{
    CTableInfoPermanent rapid = m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    // The flag is set on the copy that is handed to open(). This window's key ends in its entry
    // number, "31_e_0", while the tournament window below has a key without one, "41_e".
    rapid.m_flags |= CTableInfoPermanent::flagFastFold;
    CTestTableDialog& cash = open(rapid);
    EXPECT_EQ(cash.placementKey().toStdString(), "31_e_0");
    EXPECT_EQ(cash.backgroundName().toStdString(), "background");
    EXPECT_EQ(cash.imagesPath().toStdString(), "/table/img[name=background]");

    CTestTableDialog& tournament = open(m_fixtures.addTournamentTable());
    EXPECT_EQ(tournament.placementKey().toStdString(), "41_e");
    EXPECT_EQ(tournament.backgroundName().toStdString(), "background_tournament");
}

// --- the step machine ------------------------------------------------------------------------

TEST_F(DialogTest, WithoutAnimationOneCallWalksTheHandAndPlaysOnlyActionSounds)
{
    // The first argument switches the animation: with false the whole hand goes by in one call,
    // while the tests that pass true find the scene animating after it.
    CTestTableDialog& d = openHoldem(false, true);
    const std::vector<Poker::testsupport::CRecordedMessage> hand = m_fixtures.recordHoldemHand();
    size_t events = 0;
    for (const auto& message : hand)
        events += message.events.size();
    // Guards the lower bound below: with a nearly empty recording, the count of steps would prove
    // little.
    ASSERT_GE(events, 10u);

    d.moveToNextStep(false);

    // At least one step for each recorded event. The comparison is not an equality, so steps that
    // carry no event may be counted too.
    EXPECT_GE(d.steps, int(events));
    EXPECT_EQ(d.helper().drawingState().m_gameId, hand.back().state.m_gameId);
    EXPECT_EQ(d.helper().drawingState().m_tableState, hand.back().state.m_tableState);
    EXPECT_FALSE(d.scene()->isAnimating());
    // An empty list would let the loop below pass without checking anything, hence the expectation
    // before it.
    const std::vector<int> ids = playedIds(d);
    EXPECT_FALSE(ids.empty());
    // The sound of a player's action has the id action + 12, so a bet, action 8, plays 20. Ids
    // above 12 are thus action sounds, and the congratulation is the one exception let through.
    // The low ids that go with animations must not turn up here.
    for (int id : ids)
        EXPECT_TRUE(id == CTableDialogBase::kCongratulationSound || id > 12) << id;

    // Nothing newer: another call only redraws.
    m_played.clear();
    d.moveToNextStep(false);
    EXPECT_EQ(d.helper().drawingState().m_tableState, hand.back().state.m_tableState);
    EXPECT_TRUE(m_played.empty());
}

TEST_F(DialogTest, WithAnimationTheFirstAnimatedEventEndsTheCall)
{
    CTestTableDialog& d = openHoldem(true, true);
    m_fixtures.recordHoldemHand();

    d.moveToNextStep(false);
    ASSERT_TRUE(d.scene()->isAnimating())
        << ::testing::PrintToString(d.prepared) << " animation " << d.isAnimationEnabled();
    // Remembered so that the next two checks can tell a call that did nothing from one that moved
    // on.
    const int first = d.steps;
    d.moveToNextStep(false);
    EXPECT_EQ(d.steps, first) << "a call while the scene animates does nothing";

    // finish() ends the running animation and makes the scene report it. That report alone carries
    // the steps on, since the test does not call moveToNextStep() here.
    d.scene()->finish();
    EXPECT_GT(d.steps, first) << "the scene's report continues the steps";
    // The rest of the hand is driven by ending one animation after another. The bound of 12 keeps
    // the loop finite if the scene should go on animating.
    for (int i = 0; i < 12 && d.scene()->isAnimating(); ++i)
        d.scene()->finish();
    const std::vector<int> ids = playedIds(d);
    EXPECT_TRUE(d.soundFiles().count(CTableDialogBase::kMoveCardSound)) << "the scheme has the card sound";
    // One sound with an id from 2 to 10 is enough, but 5 does not count. These ids lie below the
    // action sounds, so the match must come from the animated events.
    EXPECT_TRUE(std::find_if(ids.begin(), ids.end(), [](int id) { return id >= 2 && id <= 10 && id != 5; }) !=
                ids.end())
        << ::testing::PrintToString(ids) << " active " << d.isActiveForm(false) << " sound "
        << d.isSoundEnabled() << " files " << m_played.size();

    // Closing mid-animation stops it and leaves the turn-time list.
    if (!d.scene()->isAnimating())
        d.moveToNextStep(false);
    // Closing has to meet a running animation, or the checks after it would hold without any
    // stopping having taken place.
    ASSERT_TRUE(d.scene()->isAnimating());
    // Emptied so that front() below is the first value reported by the closing itself and not one
    // left from the play.
    d.turnTimes.clear();
    d.closeForm(0);
    // Closing may leave the window without a scene or with one at rest; both count as stopped.
    EXPECT_FALSE(d.scene() != nullptr && d.scene()->isAnimating());
    ASSERT_FALSE(d.turnTimes.empty());
    EXPECT_EQ(d.turnTimes.front(), 0);
    EXPECT_FALSE(d.inPlay.back());
}

TEST_F(DialogTest, FarBehindTheRoomTheWindowCatchesUpWithoutAnimationsThenAnimates)
{
    CTestTableDialog& d = openHoldem(true, true);
    d.catchUp = CTableDialogBase::kCatchUpStates;
    const std::vector<Poker::testsupport::CRecordedMessage> hand = m_fixtures.recordHoldemHand();
    // The hand must be longer than the catch-up limit by more than two states. Otherwise the
    // window would start within reach of the newest state and have nothing to skip.
    ASSERT_GT(hand.size(), size_t(CTableDialogBase::kCatchUpStates) + 2);

    d.moveToNextStep(false);

    // The states far behind the newest went by unanimated; the first animation starts within reach.
    ASSERT_TRUE(d.scene()->isAnimating());
    // When the first animation starts, catching up must be over: no more than kCatchUpStates lie
    // ahead, and the state index shows that states before this one have already gone by.
    EXPECT_FALSE(d.isCatchingUp());
    EXPECT_LE(d.helper().statesAhead(), CTableDialogBase::kCatchUpStates);
    EXPECT_GT(d.helper().position().m_stateIndex, 1u);
}

// The player watched a hand and the room seats him in it: the drawing, behind the room with the
// animations of the moves before, goes to the state that seats him at once, so that his seat shows
// then and not with the next hand (to which the window would jump past the rest of this one).
TEST_F(DialogTest, TheStateThatSeatsThePlayerIsDrawnAtOnce)
{
    constexpr uint32_t kTable = CTableFixtures::kCashTableId;
    constexpr uint32_t kGame = CTableFixtures::kHoldemGameId;
    // The bots' hand as a watcher sees it: no seat is the player's.
    std::vector<Poker::testsupport::CRecordedMessage> hand =
        CTableFixtures::dealHoldemHand(kTable, kGame, CTableFixtures::kClientPlayerId + 100);
    ASSERT_GT(hand.size(), 6u);
    // Only the first five states are played to the watcher. The state that seats the player comes
    // later as the sixth, which is the `hand.size() + 1` in the failure text below.
    hand.resize(5);
    // The client's seat index has to be wiped in every state, since a single state with a seat
    // would already count as the player sitting.
    for (auto& message : hand)
        message.state.m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
    CTestTableDialog& d = openHoldem(true, true);
    for (const auto& message : hand)
        m_model.m_games.addGameState(message.events, message.state);
    // The game is listed at the table after its states are stored, so the step that follows finds
    // the game with its states in place.
    m_model.m_tables.addTableGame(kTable, 0, kGame);
    d.moveToNextStep(false);
    ASSERT_TRUE(d.scene()->isAnimating()) << "the watched hand animates";
    // Five states are few enough to be drawn one by one. The jump expected later must therefore
    // come from the seating and not from a window that was catching up already.
    EXPECT_FALSE(d.isCatchingUp());

    // The room's next state of the hand seats the player at seat 5.
    Poker::testsupport::CRecordedMessage seated = hand.back();
    // The new state is a copy of the last one without its events, so it differs from it in the
    // seat and the client index alone and brings nothing to animate.
    seated.events.clear();
    Poker::CClientSeat& seat = seated.state.m_seats[5];
    // Reset to a blank seat first, so that nothing of the seat's former occupant, such as a bet or
    // flags, stays beside the player's own values.
    seat = Poker::CClientSeat();
    seat.m_playerId = CTableFixtures::kClientPlayerId;
    seat.m_nick = "me";
    seat.m_cash = 1000;
    // The index must name the seat filled above; the seat's player id and this index together
    // describe the seated player.
    seated.state.m_clientIdx = 5;
    m_model.m_games.addGameState(seated.events, seated.state);

    // The move being drawn ends; what is left up to the seat goes by at once.
    d.scene()->finish();
    EXPECT_TRUE(d.isPlayerSeated()) << "drawn at state " << d.helper().position().m_stateIndex << " of "
                                    << hand.size() + 1;
    EXPECT_EQ(d.helper().drawingState().m_clientIdx, 5u);
    EXPECT_EQ(d.helper().drawingState().m_gameId, kGame);
}

TEST_F(DialogTest, AnUnknownGameStartsAtTheListedGamesFirstState)
{
    const auto hand = m_fixtures.recordHoldemHand();
    CTestTableDialog& d = openHoldem();
    // No game 4242 is listed at the table, so the helper stands at a position that leads nowhere
    // until the next step corrects it.
    d.helper().positionAtGame(4242);

    d.moveToNextStep(false);

    // The step moves the position to the listed game and then walks on in the same call, so the
    // drawing ends at the last recorded state and not at the first.
    EXPECT_EQ(d.helper().position().m_gameId, CTableFixtures::kHoldemGameId);
    EXPECT_EQ(d.helper().drawingState().m_gameId, CTableFixtures::kHoldemGameId);
    EXPECT_EQ(d.helper().drawingState().m_tableState, hand.back().state.m_tableState);
}

TEST_F(DialogTest, PausedReplayStepsAreAppliedMuteAndUnanimated)
{
    std::vector<Poker::testsupport::CRecordedMessage> hand = CTableFixtures::dealHoldemHand(
        CTableFixtures::kCashTableId, CTableFixtures::kHoldemGameId, CTableFixtures::kClientPlayerId);
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CTestTableDialog& d = open(table, true, true, true);
    d.jumpToNewGame = false;
    for (auto& message : hand)
    {
        // Every state is marked as paused before it is stored, so whichever state the step reaches
        // is a paused one.
        message.state.m_tablePauseType = 'P';
        m_model.m_games.addGameState(message.events, message.state);
    }
    m_model.m_tables.addTableGame(CTableFixtures::kCashTableId, 0, CTableFixtures::kHoldemGameId);
    // Makes the hand's first state the drawn one, so that the step starts from inside the paused
    // hand.
    draw(d.helper(), hand.front().state);

    // This is the call with true; the other tests of the step machine pass false.
    d.moveToNextStep(true);

    EXPECT_FALSE(d.scene()->isAnimating());
    EXPECT_TRUE(m_played.empty());
    EXPECT_EQ(d.helper().drawingState().m_gameId, CTableFixtures::kHoldemGameId);
}

TEST_F(DialogTest, ASeatCountChangeReloadsTheWindowOnce)
{
    CTestTableDialog& d = openHoldem();
    // A baseline, because opening the window has loaded the skin already; what counts below is the
    // difference.
    const int loads = d.skinLoads;
    // The model now lists nine seats for a table whose window is already open. The window learns
    // of it when a state is drawn, not from this call.
    m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 9);
    CClientGameState nine = scenetest::SceneTest::holdem(9);
    draw(d.helper(), nine);
    // Takes out what has been logged so far, so that the search below sees the messages of the
    // next call alone.
    tabletest::takeLog();

    d.onDrawingGameStateChanged(false);
    EXPECT_NE(
        tabletest::takeLog().find("onDrawingGameStateChanged: number of seats mismatch, re-create dialog!"),
        std::string::npos);
    EXPECT_EQ(d.skinLoads, loads) << "the reload is posted";
    // Drawn a second time because the mismatch has given the window a new helper, which needs a
    // state of its own before the reload runs.
    draw(d.helper(), nine);
    runPosted();

    // Exactly one load more: a reload asked for twice would show as loads + 2.
    EXPECT_EQ(d.skinLoads, loads + 1);
    EXPECT_EQ(d.data().maxPlayers(), 9);
    EXPECT_EQ(d.helper().tableInfo().m_seats, 9u);
}

TEST_F(DialogTest, ASecondSeatCountChangeLeavesTheDrawingDataItsHelperUntilTheReload)
{
    CTestTableDialog& d = openHoldem();
    m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 9);
    const CClientGameState nine = scenetest::SceneTest::holdem(9);
    draw(d.helper(), nine);
    // The first round, from six seats to nine, runs through completely, so that the second one
    // starts from a helper that a reload has made.
    d.onDrawingGameStateChanged(false);
    draw(d.helper(), nine);
    runPosted();
    ASSERT_EQ(d.data().maxPlayers(), 9);

    // The drawing data and the scene now refer to the helper made by that reload; it is replaced
    // in turn, and they keep using it until the next reload has run.
    m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    const CClientGameState six = scenetest::SceneTest::holdem(6);
    draw(d.helper(), six);
    d.onDrawingGameStateChanged(false);
    // The new table has six seats, yet the drawing data still answers nine. The replaced helper
    // must stay alive until the posted reload has run; freed earlier, it would leave the drawing
    // data and the scene with a dangling reference.
    EXPECT_EQ(d.data().dataHelper().tableInfo().m_seats, 9u);
    draw(d.helper(), six);
    runPosted();
    EXPECT_EQ(d.data().maxPlayers(), 6);
    EXPECT_EQ(d.helper().tableInfo().m_seats, 6u);
}

TEST_F(DialogTest, ACombinationOnTheOwnSeatCongratulatesWithTimerAndSound)
{
    CTestTableDialog& d = openHoldem();
    draw(d.helper(), holdem(6));
    // Two events of the same kind that differ in the seat alone: 0 is the player's own seat in the
    // states of holdem(), 3 is somebody else's.
    CAnimationEvent own(10);
    own.m_seatIdx = 0;
    CAnimationEvent other(10);
    other.m_seatIdx = 3;

    // The other seat goes first. After the own event the timer and the sound would exist, and
    // their absence could no longer be shown.
    EXPECT_FALSE(d.handleEventWithoutAnimation(other));
    EXPECT_EQ(d.findTimer(CTableDialogBase::kCongratulationTimer), nullptr);
    EXPECT_TRUE(playedIds(d).empty());

    // The result is false for both seats, so it does not tell whether a congratulation was
    // started; the timer, the flag and the sound do.
    EXPECT_FALSE(d.handleEventWithoutAnimation(own));
    EXPECT_NE(d.findTimer(CTableDialogBase::kCongratulationTimer), nullptr);
    EXPECT_TRUE(d.helper().m_seatEventFlag);
    EXPECT_EQ(playedIds(d), std::vector<int>{CTableDialogBase::kCongratulationSound});
    EXPECT_TRUE(d.data().isCombinationHighlighted(0));

    // One firing ends the congratulation: it clears the flag and removes the timer, so the timer
    // does not repeat.
    Poker::testsupport::fireTimer(d, CTableDialogBase::kCongratulationTimer);
    EXPECT_FALSE(d.helper().m_seatEventFlag);
    EXPECT_EQ(d.findTimer(CTableDialogBase::kCongratulationTimer), nullptr);
}

// The plate of a won hand goes once the next hand is dealt, though its four seconds are not up;
// the plate of a won tournament stays.
TEST_F(DialogTest, TheCongratulationPlateOfAWonHandGoesWithTheNextHand)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState won = holdem(6);
    draw(d.helper(), won);
    CAnimationEvent own(10);
    own.m_seatIdx = 0;
    EXPECT_FALSE(d.handleEventWithoutAnimation(own));
    // The event sets up the congratulation, and the plate is looked for once the graphics have
    // been parsed. The same call follows each state change below, so that the scene reflects the
    // new state.
    d.parseGraphicData(true);
    ASSERT_NE(d.scene()->m_congratulationItem, nullptr);

    // Between hands the plate stays.
    CClientGameState idle = holdem(6);
    // Game 0 in table state 0 stands for the time between hands. The id differs from that of the
    // won hand, yet it must not be taken for a next hand.
    idle.m_gameId = 0;
    idle.m_tableState = 0;
    draw(d.helper(), idle);
    d.parseGraphicData(true);
    EXPECT_NE(d.scene()->m_congratulationItem, nullptr);

    CClientGameState next = holdem(6);
    // A different id that is not 0 is what makes this state the next hand.
    next.m_gameId = won.m_gameId + 1;
    draw(d.helper(), next);
    d.parseGraphicData(true);
    // The timer is still there, which shows that the new hand took the plate away and not the end
    // of its time.
    EXPECT_NE(d.findTimer(CTableDialogBase::kCongratulationTimer), nullptr);
    EXPECT_EQ(d.scene()->m_congratulationItem, nullptr) << "the plate lasts into the next hand";

    d.showTournamentWinPlate();
    // The id goes up once more, since a state with the same id would not be a new hand and the
    // plate would stay for that reason alone.
    next.m_gameId += 1;
    draw(d.helper(), next);
    d.parseGraphicData(true);
    EXPECT_NE(d.scene()->m_congratulationItem, nullptr) << "the tournament's plate is kept";
}

// --- actions ---------------------------------------------------------------------------------

TEST_F(DialogTest, AnActionTextLastsFiveTicksBesideTheName)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    // Seat 4 is on turn, so the action of seat 2 below belongs to a player whose turn is over.
    s.m_activeIdx = 4;
    draw(d.helper(), s);
    d.parseGraphicData(false);
    constexpr int kBet = 8;

    d.onPlayerActionEvent(s, CAnimationEvent::playerAction(2, kBet, 40));
    // The sound of an action is its number plus 12, here 8 + 12 = 20.
    EXPECT_EQ(playedIds(d), std::vector<int>{kBet + 12});
    EXPECT_TRUE(d.actionTextsShown());
    EXPECT_EQ(d.data().m_nickTexts[2].toStdString(), scenetest::kNicks[2])
        << "the name stays while the action shows";
    EXPECT_EQ(d.data().actionText(2).action, kBet);
    EXPECT_FALSE(d.data().actionText(2).text.empty());

    // The text holds through four firings of its timer, and the fifth, after the loop, clears it.
    // The name is compared at each tick because action and name are shown side by side, without
    // one replacing the other.
    for (int tick = 1; tick <= 4; ++tick)
    {
        ASSERT_TRUE(Poker::testsupport::fireTimer(d, CTableDialogBase::kActionTextTimer));
        EXPECT_EQ(d.data().actionText(2).action, kBet) << tick;
        EXPECT_EQ(d.data().m_nickTexts[2].toStdString(), scenetest::kNicks[2]) << tick;
    }
    ASSERT_TRUE(Poker::testsupport::fireTimer(d, CTableDialogBase::kActionTextTimer));
    EXPECT_EQ(d.data().actionText(2).action, 0);
    EXPECT_EQ(d.data().m_nickTexts[2].toStdString(), scenetest::kNicks[2]);
    // With no text left to show, the timer goes too.
    EXPECT_EQ(d.findTimer(CTableDialogBase::kActionTextTimer), nullptr);
    EXPECT_FALSE(d.actionTextsShown());
}

TEST_F(DialogTest, ActionTwentySixIsRecordedWithoutTextTimerOrSound)
{
    CTestTableDialog& d = openHoldem();
    const CClientGameState s = holdem(6);
    draw(d.helper(), s);
    d.parseGraphicData(false);

    d.onPlayerActionEvent(s, CAnimationEvent::playerAction(3, 26, 0));

    // The action is still stored in the helper. It is the text, the timer and the sound that are
    // left out; by the rule for the other actions the sound would have been 38.
    EXPECT_EQ(d.helper().m_seatActions[3].action, 26);
    EXPECT_TRUE(d.data().actionText(3).text.empty());
    EXPECT_EQ(d.findTimer(CTableDialogBase::kActionTextTimer), nullptr);
    EXPECT_TRUE(m_played.empty());
    EXPECT_EQ(d.data().m_nickTexts[3].toStdString(), scenetest::kNicks[3]);
}

TEST_F(DialogTest, HandActionsSurviveUntilTheWaitStarts)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    s.m_seats.resize(6);
    draw(d.helper(), s);
    d.parseGraphicData(false);
    // The actions that clearSeatAction() must leave alone. Of those tried below, 2, 3, 8 and 20
    // are not in the set and have to be cleared, for which the call returns true.
    const std::set<int> kept{1, 4, 5, 6, 7, 14, 17, 25};
    for (int action : {1, 2, 3, 4, 5, 6, 7, 8, 14, 17, 20, 25})
    {
        // Stored anew in each round, because a successful clearing has wiped the action of the
        // round before.
        d.helper().m_seatActions[1] = {action, 0};
        EXPECT_EQ(d.clearSeatAction(s, 1, false), kept.count(action) == 0) << action;
    }
    // Both values, 25 for seat 0 and 7 for the others, are among the kept actions. An ordinary
    // clearing would leave them, so their disappearance must come from the notice of the wait.
    for (uint64_t seat = 0; seat < 6; ++seat)
        d.helper().m_seatActions[seat] = {int32_t(seat == 0 ? 25 : 7), 0};
    d.queueNotification(gameNotice(CNotification::ntGameWaitStarted, d.helper()).get());
    for (uint64_t seat = 0; seat < 6; ++seat)
        EXPECT_EQ(d.helper().m_seatActions[seat].action, 0) << seat;
}

TEST_F(DialogTest, APendingPlayRequestKeepsTheOwnAction)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    // The player's own seat is on turn, the situation in which a stored action of his would
    // normally be dropped.
    s.m_activeIdx = 0;
    draw(d.helper(), s);
    d.parseGraphicData(false);
    d.helper().m_seatActions[0] = {4, 0};

    // The counter-case first: without a pending request the same state change clears the action.
    d.onDrawingGameStateChanged(false);
    EXPECT_EQ(d.helper().m_seatActions[0].action, 0);

    // Stored again because the call above has cleared it; otherwise the last check would have
    // nothing to keep.
    d.helper().m_seatActions[0] = {4, 0};
    // The request names this table, so the player's answer is still under way and the state drawn
    // meanwhile must not wipe his action.
    m_model.addPendingRequest(307, "tableId", CTableFixtures::kCashTableId);
    d.onDrawingGameStateChanged(false);
    EXPECT_EQ(d.helper().m_seatActions[0].action, 4);
}

// --- turn clock ------------------------------------------------------------------------------

TEST_F(DialogTest, AnExpiredTurnRestartsWithTheTimeBankOrEnds)
{
    // Each round opens a window of its own, so the counters and timers of the first do not reach
    // into the second.
    for (const bool timeBank : {true, false})
    {
        CTestTableDialog& d = openHoldem();
        CClientGameState s = holdem(6);
        s.m_activeIdx = 2;
        // Two seconds are left of a move of 15, with 30 more in the time bank.
        s.m_secRemains = 2;
        s.m_secPerMove = 15;
        s.m_secTimeBank = 30;
        // This bit in the seat's flags is the one difference between the two rounds. The 30
        // seconds of the bank are in the state both times, but without the bit the turn ends
        // instead of drawing on them.
        if (timeBank)
            s.m_seats[2].m_stateFlags |= 0x40000000u;
        draw(d.helper(), s);
        d.parseGraphicData(false);
        d.onDrawingGameStateChanged(false);
        ASSERT_NE(d.findTimer(CTableDialogBase::kTurnBlinkTimer), nullptr);
        EXPECT_TRUE(d.data().m_turnTimerActive);

        // Three seconds against the two that remain put the turn past its end. The timer does not
        // follow the test clock by itself, so it is fired by hand afterwards.
        m_clock.advanceSeconds(3);
        Poker::testsupport::fireTimer(d, CTableDialogBase::kTurnBlinkTimer);

        if (timeBank)
        {
            // The bank moves over whole: 30 seconds become the remaining time, 0 stay in the bank,
            // and the clock goes on running with no expiry counted.
            EXPECT_EQ(d.helper().drawingState().m_secRemains, 30u);
            EXPECT_EQ(d.helper().drawingState().m_secTimeBank, 0u);
            EXPECT_NE(d.findTimer(CTableDialogBase::kTurnBlinkTimer), nullptr);
            EXPECT_TRUE(d.data().m_turnTimerActive);
            EXPECT_EQ(d.expiries, 0);
        }
        else
        {
            EXPECT_EQ(d.findTimer(CTableDialogBase::kTurnBlinkTimer), nullptr);
            EXPECT_FALSE(d.data().m_turnTimerActive);
            // Counted once, and the blink timer is gone, so the same turn cannot expire a second
            // time through it.
            EXPECT_EQ(d.expiries, 1);
        }
    }
}

TEST_F(DialogTest, TheTurnClockCountsFromTheMomentTheRoomGaveTheTurn)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    s.m_activeIdx = 2;
    s.m_secRemains = 20;
    s.m_secPerMove = 20;
    s.m_secTimeBank = 30;
    // Stamped before the clock moves on, which makes the state nine seconds old when it is drawn.
    // Stamped after the advance, it would leave the full 18 seconds to count.
    s.m_receivedTime = m_clock.utcText();
    // The moves before the turn were animated meanwhile.
    m_clock.advanceSeconds(9);
    draw(d.helper(), s);
    d.parseGraphicData(false);
    d.onDrawingGameStateChanged(false);
    // 20 s less the 2 s margin, less the 9 s since the turn came.
    EXPECT_EQ(d.helper().m_turnTimeTotalMs, 9000);
    EXPECT_TRUE(d.data().m_turnTimerActive);
}

// --- captions --------------------------------------------------------------------------------

TEST_F(DialogTest, CaptionsOfCashMixedAndTournamentTables)
{
    // Known English patterns are loaded before the window opens, so that the words searched for in
    // the captions come from here.
    addSkinTexts(
        {"dlg.table.window-caption.base.stakes:=Stakes %1", "dlg.table.window-caption.base.ante:=Ante %1"});
    CTableInfoPermanent plain = m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    plain.m_name = "Vega";
    CTestTableDialog& cash = open(plain);
    // rfind() with position 0 looks at the start of the text alone, so a result of 0 means that
    // the caption begins with these words.
    EXPECT_EQ(cash.windowCaption().toStdString().rfind("Vega - Hold'em NL Stakes ", 0), 0u)
        << cash.windowCaption().toStdString();
    EXPECT_EQ(cash.windowCaption().toStdString().find("Ante"), std::string::npos);

    CTableInfoPermanent ante = plain;
    // A second table under its own id, so that its window stands beside the first one, which is
    // needed again further down.
    ante.m_tableId = 32;
    ante.m_ante = 2;
    m_model.m_tables.setTableInfoPermanent(ante);
    CTestTableDialog& withAnte = open(ante);
    EXPECT_NE(withAnte.windowCaption().toStdString().find("Ante"), std::string::npos);
    // The title bar holds one line, so the longer caption with the ante must not bring in a line
    // break.
    EXPECT_EQ(withAnte.windowCaption().toStdString().find('\n'), std::string::npos);

    CTestTableDialog& mixed = open(m_fixtures.addMixedTable(33));
    // A mixed table shows its name but no stakes.
    EXPECT_EQ(mixed.windowCaption().toStdString().find("Stakes"), std::string::npos);
    EXPECT_NE(mixed.windowCaption().toStdString().find(mixed.helper().tableInfo().m_name.toStdString()),
              std::string::npos)
        << mixed.windowCaption().toStdString();

    // Set only when it changes: a text set meanwhile stays.
    cash.setText("kept");
    cash.updateWindowCaption();
    EXPECT_EQ(cash.text().toStdString(), "kept");

    addSkinTexts({"dlg.table.window-caption.table-name-extended:=%1 | %2",
                  "dlg.table.window-caption.table-current-blind:=Blinds",
                  "dlg.table.window-caption.table-next-blind:=next"});
    CTestTableDialog& tournament = open(m_fixtures.addTournamentTable());
    // The pattern "%1 | %2" takes the table's name and the blinds part, which is made of the two
    // other texts: "Blinds 10/20", then "next 20/40" after a semicolon.
    EXPECT_EQ(tournament.windowCaption().toStdString(),
              tournament.helper().tableInfo().m_name.toStdString() + " | Blinds 10/20; next 20/40");
}

// --- pauses ----------------------------------------------------------------------------------

struct PauseCase
{
    // Used in the failure messages; the remaining fields are put into the state or compared with
    // the label.
    const char* name;
    int32_t type;
    int32_t seconds;
    // Goes into the desk's m_rh. With it set, the rabbit-hunting text is still written to the
    // label, but the label stays hidden.
    bool rabbitFlag;
    const char* key;
    bool shown;
};

TEST_F(DialogTest, PauseTextsByType)
{
    CTestTableDialog& d = open(m_fixtures.addTournamentTable());
    for (const PauseCase& c :
         {PauseCase{"P", 'P', 0, false, "info-message.table.paused.pre-tournament-break", true},
          PauseCase{"admin", 'Z', -1, false, "info-message.table.paused.admin", true},
          PauseCase{"rabbit", 'r', 0, false, "info-message.table.paused.rabbit-hunting-break", true},
          PauseCase{"rabbit-hidden", 'r', 0, true, "info-message.table.paused.rabbit-hunting-break", false},
          PauseCase{"B", 'B', 0, false, "info-message.table.paused.pre-addon-break", true}})
    {
        CClientGameState s = holdem(6);
        s.m_tablePauseType = c.type;
        s.m_pausedSec = c.seconds;
        s.m_desk.m_rh = c.rabbitFlag;
        // One window serves all the cases, so each call has to undo what the one before left: the
        // hidden label after the shown one with the same text, and the shown one again after that.
        d.showPauseInfo(s);
        EXPECT_EQ(labelText(d.pauseInfoLabel()).toStdString(), d.getText(c.key).toStdString()) << c.name;
        EXPECT_EQ(labelShown(d.pauseInfoLabel()), c.shown) << c.name;
        // None of these cases carries a positive number of seconds, so there is nothing to count
        // down and no timer may run.
        EXPECT_EQ(d.findTimer(CTableDialogBase::kPauseTimer), nullptr) << c.name;
    }
    // 'B' falls back when the skin lacks the add-on text.
    std::vector<CStringUtf8> lines;
    addSkinTexts({});
    {
        CClientGameState s = holdem(6);
        s.m_tablePauseType = 'B';
        // The bundle is given the tournament-break text and nothing for the add-on break, so type
        // 'B' must end up with this line.
        m_skinStrings->loadLines({"info-message.table.paused.pre-tournament-break:=Break soon"});
        d.showPauseInfo(s);
        EXPECT_EQ(labelText(d.pauseInfoLabel()).toStdString(), "Break soon");
    }
}

TEST_F(DialogTest, ASittingPauseCountsDown)
{
    CTestTableDialog& d = open(m_fixtures.addTournamentTable());
    CClientGameState s = holdem(6);
    s.m_tablePauseType = 'S';
    s.m_pausedSec = 90;
    // The state goes into the helper first, because the timer firings below pass no state along
    // and the countdown has to find it there.
    draw(d.helper(), s);
    d.showPauseInfo(d.helper().drawingState());
    const std::string key = d.getText("info-message.table.paused.tournament.sitting").toStdString();
    // Builds the expected line from the skin's own text with the time put in, so the test does not
    // depend on its wording. 90 seconds read "00:01:30".
    const auto expected = [&](const char* time)
    { return lum::base::formatPlaceholders(CStringUtf8(key), CStringUtf8(time)).toStdString(); };
    EXPECT_EQ(labelText(d.pauseInfoLabel()).toStdString(), expected("00:01:30"));
    ASSERT_NE(d.findTimer(CTableDialogBase::kPauseTimer), nullptr);

    // Clock and timer are moved separately. The label follows the clock: one second later 90 has
    // become 89, "00:01:29".
    m_clock.advanceSeconds(1);
    Poker::testsupport::fireTimer(d, CTableDialogBase::kPauseTimer);
    EXPECT_EQ(labelText(d.pauseInfoLabel()).toStdString(), expected("00:01:29"));
    // Together with the second before, 91 of the 90 seconds have passed. The firing finds the
    // pause over and removes its timer.
    m_clock.advanceSeconds(90);
    Poker::testsupport::fireTimer(d, CTableDialogBase::kPauseTimer);
    EXPECT_EQ(d.findTimer(CTableDialogBase::kPauseTimer), nullptr);
}

// --- seats -----------------------------------------------------------------------------------

TEST_F(DialogTest, SeatNameActionAndStatusLines)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    s.m_tableState = 1;
    s.m_seats[1].m_stateFlags |= 0x1;                   // sitting out
    s.m_seats[2].m_stateFlags |= 0x100 | 0x20000000;    // disconnected
    s.m_seats[3].m_stateFlags |= 0x2000000 | 0x4000000; // ready
    s.m_seats[4].m_stateFlags |= 0x2000000;             // not ready
    // A line break in a name would spoil the one-line plate, so it must come out as a space.
    s.m_seats[5].m_nick = "Line\nBreak";
    draw(d.helper(), s);
    d.parseGraphicData(false);

    const auto status = [&](uint64_t seat) { return d.data().m_statusTexts[seat].toStdString(); };
    EXPECT_EQ(status(0), "");
    EXPECT_EQ(status(1), d.getText("dlg.table.tablegraphics.player.sitting-out-text").toStdString());
    EXPECT_EQ(status(2), d.getText("dlg.table.tablegraphics.player.disconnected-text").toStdString());
    EXPECT_EQ(status(3), d.getText("dlg.table.tablegraphics.player.ready-to-play").toStdString());
    EXPECT_EQ(status(4), d.getText("dlg.table.tablegraphics.player.not-ready-to-play").toStdString());
    EXPECT_EQ(d.data().m_nickTexts[5].toStdString(), "Line Break");
    // Seat 1 is sitting out, and its name is still there: the status has a text of its own and
    // does not take the name's place.
    EXPECT_EQ(d.data().m_nickTexts[1].toStdString(), scenetest::kNicks[1]);
}

// A seat without chips is all in only while a hand is played with it dealt in; at the hand's results
// and between hands the player is out (a busted tournament player), and his plate says he has no
// chips.
TEST_F(DialogTest, AStacklessSeatBetweenHandsHasNoChipsNotAllIn)
{
    struct CCase
    {
        // Table states 1 and 2 belong to a hand being played, 3 to its results and 0 to the time
        // between hands.
        int32_t tableState;
        uint32_t flags;
        bool allIn;
    };
    // Bit 0x2 is set in four of the five rows, but "all in" is expected in the first two alone.
    // The bit by itself does not decide; the table state must be that of a running hand as well.
    for (const CCase& c : {CCase{1, 0x2, true}, CCase{2, 0x2, true}, CCase{3, 0x2, false},
                           CCase{0, 0x2, false}, CCase{0, 0x0, false}})
    {
        CTestTableDialog& d = openHoldem();
        CClientGameState s = holdem(6);
        s.m_tableState = c.tableState;
        s.m_seats[1].m_cash = 0;
        s.m_seats[1].m_bet = 0;
        // The bit is cleared before the case's value is put in, so the case decides it whatever
        // the fixture had set. The other flags of the seat stay as they were.
        s.m_seats[1].m_stateFlags = (s.m_seats[1].m_stateFlags & ~0x2u) | c.flags;
        draw(d.helper(), s);
        d.parseGraphicData(false);
        const std::string expected = (c.allIn ? d.data().allInText(d) : d.data().noCashText(d)).toStdString();
        EXPECT_EQ(d.data().m_stackTexts[1].text.toStdString(), expected)
            << "table state " << c.tableState << ", flags " << c.flags;
    }
}

TEST_F(DialogTest, StackLinesAllInNoCashAndChinesePoints)
{
    CTestTableDialog& d = openHoldem();
    CClientGameState s = holdem(6);
    s.m_seats[1].m_cash = 0;
    // Seats 1 and 2 both have no chips and differ in bit 0x2 alone, which makes one of them all in
    // and leaves the other without cash.
    s.m_seats[1].m_stateFlags |= 0x2;
    s.m_seats[2].m_cash = 0;
    s.m_seats[2].m_stateFlags &= ~0x2u;
    draw(d.helper(), s);
    d.parseGraphicData(false);
    EXPECT_EQ(d.data().m_stackTexts[1].text.toStdString(), d.data().allInText(d).toStdString());
    EXPECT_EQ(d.data().m_stackTexts[1].color, d.data().m_allInTextColor);
    EXPECT_EQ(d.data().m_stackTexts[2].text.toStdString(), d.data().noCashText(d).toStdString());
    EXPECT_FALSE(d.data().m_stackTexts[0].text.empty());

    CTestTableDialog& chinese = open(m_fixtures.addCashTable(34, 'I', 'O', 1, 1, 3));
    CClientGameState c = CTableFixtures::chinesePineappleState();
    // The state must carry the id of the window's table, 34, in place of the one the fixture gave
    // it.
    c.m_tableId = 34;
    c.m_seats.resize(3);
    // A negative score and a zero, to cover both ways of choosing the colour of the points.
    c.m_seats[0].m_points = -3;
    c.m_seats[1].m_points = 0;
    draw(chinese.helper(), c);
    chinese.parseGraphicData(false);
    // The room's seat number is first mapped to a place of the layout, and the description is then
    // looked up by the player at that place. Using the room's number directly would pick the wrong
    // seat wherever the two differ.
    const auto& desc = chinese.data().playerChineseSeatDesc(
        chinese.data().m_seats.at(size_t(chinese.data().mapSeatIndex(0))).m_playerId);
    EXPECT_EQ(chinese.data().m_chinesePointsTexts[0].text.toStdString(), "-3");
    // Seat 0 is the player's own, so its colours come from m_ownInfo, and a score below zero takes
    // the negative colour.
    EXPECT_EQ(chinese.data().m_chinesePointsTexts[0].color, desc.m_ownInfo.m_negativePointsColor);
    const auto& other = chinese.data().playerChineseSeatDesc(
        chinese.data().m_seats.at(size_t(chinese.data().mapSeatIndex(1))).m_playerId);
    EXPECT_EQ(chinese.data().m_chinesePointsTexts[1].text.toStdString(), "0");
    // Zero is not negative: it keeps the colour of the normal points font, here from the
    // description used for other players.
    EXPECT_EQ(chinese.data().m_chinesePointsTexts[1].color, other.m_info.m_pointsFont.color());
}

TEST_F(DialogTest, AvatarsFollowTheHidingRules)
{
    CTableInfoPermanent anonymous = m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    anonymous.m_flags |= CTableInfoPermanent::flagAnonymous;
    // The model gets the changed flags as well, so that it and the window describe the table
    // alike.
    m_model.m_tables.setTableInfoPermanent(anonymous);
    CTestTableDialog& d = open(anonymous);
    CClientGameState s = holdem(6);
    for (auto& seat : s.m_seats)
        seat.m_avatarId = 1234;
    draw(d.helper(), s);
    // A backlight is set on purpose. On an ordinary table it would colour the frame, so the empty
    // colour below shows that the anonymous table suppresses it.
    d.setPlayerAvatarBacklight(s.m_seats[2].m_playerId, 0xFF00FF00u);
    d.parseGraphicData(false);
    EXPECT_EQ(d.data().m_avatarFrameColors[2], Poker::scl::CColor()) << "no frames on anonymous tables";

    auto& queue = m_session.notificationQueue();
    // Drained first, so that whatever is taken out afterwards was put in by the notices below.
    while (queue.takeFront())
    {
    }
    d.queueNotification(gameNotice(CNotification::ntGameAvatarChanged, d.helper(), 2).get());
    EXPECT_FALSE(queue.takeFront()) << "no download request for another seat";
    // The integer parameter is the seat. For the player's own seat 0 the anonymity does not apply,
    // and the picture is requested by its avatar id, 1234.
    d.queueNotification(gameNotice(CNotification::ntGameAvatarChanged, d.helper(), 0).get());
    auto request = queue.takeFront();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind(), int(CNotification::ntAvatarRequested));
    EXPECT_EQ(request->getObjectId(), 1234u);

    // Kinds 58 and 59 load by the same rules: every occupied seat of the avatar gets a picture.
    Poker::cc::CAppSettings().setValue("HideAvatars", true);
    for (int kind : {int(CNotification::ntAvatarDownloaded), int(CNotification::ntAvatarDownloadFailed)})
    {
        // For these two kinds the object id is that of the avatar and not of the table.
        d.queueNotification(notice(kind, 1234).get());
        const auto& where = d.data().m_seats.at(size_t(d.data().mapSeatIndex(3)));
        // A picture is expected even though avatars are hidden and one of the two kinds reports a
        // failed download, so the seat must have something to show in place of the real one.
        EXPECT_FALSE(where.m_look.m_avatarImage.isEmpty()) << kind;
    }
    // The value was written to the application's settings, which are not part of this window, so
    // it is set back for whatever reads them next.
    Poker::cc::CAppSettings().setValue("HideAvatars", false);
}

TEST_F(DialogTest, AvatarFramesFollowTheBacklightOptions)
{
    CTestTableDialog& d = openHoldem();
    const CClientGameState s = holdem(6);
    draw(d.helper(), s);
    d.setPlayerAvatarBacklight(s.m_seats[2].m_playerId, 0xFF00FF00u);
    // The own seat gets a backlight as well; without it, the empty colour expected there would
    // prove nothing.
    d.setPlayerAvatarBacklight(s.m_seats[0].m_playerId, 0xFFFF0000u);
    d.parseGraphicData(false);
    EXPECT_EQ(d.data().m_avatarFrameColors[2], Poker::scl::CColor(0xFF00FF00u));
    EXPECT_EQ(d.data().m_avatarFrameColors[0], Poker::scl::CColor()) << "never on the own seat";
}

TEST_F(DialogTest, HoverWithAButtonOrModifierIsIgnored)
{
    CTestTableDialog& d = openHoldem();
    draw(d.helper(), holdem(6));
    d.parseGraphicData(true);
    const auto& seat = d.data().m_seats.at(size_t(d.data().mapSeatIndex(3)));
    // The centre of seat 3, taken from its place in the layout.
    const Poker::scl::CPoint inside(seat.x + seat.width / 2, seat.y + seat.height / 2);
    QWidget* view = d.scene()->view();
    // The view gets the layout's own size, so that layout points can be passed on as mouse points
    // without scaling.
    view->setGeometry(0, 0, d.data().width(), d.data().height());
    d.scene()->resizeToView();

    d.formMouseMoved(inside, true, 0);
    d.formMouseMoved(inside, false, int(Qt::ShiftModifier));
    // Checked after both calls at once: neither the held button nor the Shift key may have left an
    // entry, though the point lies on a seat.
    EXPECT_TRUE(d.hovered.empty());
    d.formMouseMoved(inside, false, 0);
    ASSERT_EQ(d.hovered.size(), 1u);
    EXPECT_EQ(d.hovered[0], 3u);
    // A point in the corner, off the seats, must reset the hovered seat and not leave the last one
    // in place.
    d.formMouseMoved(Poker::scl::CPoint(1, 1), false, 0);
    EXPECT_EQ(d.helper().m_seatHovered, CTableDialogBase::kNoSeat);
}

// --- window ----------------------------------------------------------------------------------

TEST_F(DialogTest, PortraitWithoutAVerticalLayoutKeepsLandscape)
{
    // Set before the window opens, so that the opening itself has to fall back to landscape.
    m_screenOrientation = CTableDialogBase::kPortrait;
    CTestTableDialog& d = openHoldem();
    EXPECT_EQ(d.layoutOrientation(), CTableDialogBase::kLandscape);
    const int loads = d.skinLoads;
    // Asking again at run time is refused, and the unchanged load count shows that no skin was
    // reloaded for it.
    EXPECT_FALSE(d.applyOrientation(CTableDialogBase::kPortrait));
    EXPECT_EQ(d.skinLoads, loads);
}

TEST_F(DialogTest, SkinChangesForOtherTablesAreIgnored)
{
    CTestTableDialog& d = openHoldem();
    struct Case
    {
        int kind;
        uint32_t table;
        bool accepted;
    };
    // The table goes into the notice as its object id and the kind as its integer parameter. Kind
    // 2 is taken without a table and kind 6 for this one; kind 3 for table 99 is refused, and so
    // are kinds 1 and 7.
    for (const Case& c : {Case{2, 0, true}, Case{6, CTableFixtures::kCashTableId, true}, Case{3, 99, false},
                          Case{1, 0, false}, Case{7, 0, false}})
        EXPECT_EQ(d.AcceptSkinChange(notice(CNotification::ntSkinChanged, c.table, c.kind).get()), c.accepted)
            << c.kind << " " << c.table;
}

TEST_F(DialogTest, LeaveButtonAndTheLabelsComeFromTheSkin)
{
    CTestTableDialog& d = openHoldem();
    m_fixtures.recordHoldemHand();
    d.moveToNextStep(false);
    ASSERT_NE(d.leaveButton(), nullptr);
    EXPECT_TRUE(Poker::scl::WIN(d.leaveButton())->isWindow());
    EXPECT_EQ(Poker::scl::WIN(d.leaveButton())->text().toStdString(),
              d.getText("dlg.table.btn-leave-table").toStdString());
    EXPECT_EQ(
        labelText(d.tableIdLabel()).toStdString(),
        lum::base::formatPlaceholders(d.getText("dlg.table.tablegraphics.tableid-current"), CStringUtf8("31"))
            .toStdString());
    EXPECT_TRUE(labelShown(d.currentHandLabel()));
}

// A tournament table's id of six digits and more shows whole in the id label, in English and in
// German.
TEST_F(DialogTest, TheTableIdLabelHoldsATournamentTablesLongIdInEitherLanguage)
{
    // Seven digits, to test the width of the label with a long number.
    constexpr uint32_t kLongId = 5001234;
    CTestTableDialog& d = open(m_fixtures.addCashTable(kLongId, 'H', 'U', 5, 10, 3));
    m_fixtures.recordHoldemHand();
    d.moveToNextStep(false);
    ASSERT_TRUE(labelShown(d.tableIdLabel()));
    // The font and the inner width are needed for measuring, and these belong to the Qt widget
    // behind the control.
    auto* label = qobject_cast<QWidget*>(Poker::scl::WIN(d.tableIdLabel())->qObject());
    ASSERT_NE(label, nullptr);
    for (const char* key :
         {"dlg.table.tablegraphics.tableid-current", "dlg.table.tablegraphics.tableid-current.de"})
    {
        const QString text = QString::fromUtf8(
            lum::base::formatPlaceholders(d.getText(key), CStringUtf8::fromUInt32(kLongId)).c_str());
        // The German text is measured against the same label and font as the English one, so one
        // width has to hold both.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
            << text.toStdString() << " in " << label->contentsRect().width() << " px";
    }
}

// The hand-number lines of the window read in the player's language: "#" before the number in
// English, "Nr." in German with no English "#" among the German words. The current hand as the
// window shows it; the previous hand's line and the one-label forms as the skin writes them.
TEST_F(DialogTest, TheHandNumberLinesReadInThePlayersLanguage)
{
    CTestTableDialog& d = openHoldem();
    m_fixtures.recordHoldemHand();
    d.moveToNextStep(false);
    const auto textOf = [](Poker::scl::IStatic* control)
    {
        Poker::scl::IWindow* window = Poker::scl::WIN(control);
        // A label that is hidden gives an empty string, so a line the player could not see fails
        // the patterns below.
        return control != nullptr && window->isWindow() && window->isVisible() ? window->text().toStdString()
                                                                               : std::string();
    };
    const auto skin = [&](const char* id, const char* number = nullptr)
    {
        const CStringUtf8 text = d.getText(id);
        // Without a number the text is returned as the skin has it, which is right for the
        // captions that have no placeholder.
        return (number != nullptr ? lum::base::formatPlaceholders(text, CStringUtf8(number)) : text)
            .toStdString();
    };
    Poker::CLocalizedStringBundle& strings = d.stringBundle();
    for (const char* suffix : {"", "de"})
    {
        strings.setSuffix(suffix);
        // Changing the suffix changes what the bundle answers; the labels keep their old words
        // until they are written again.
        d.updateHandLabels();
        const std::string lines[] = {textOf(d.currentHandLabel()) + " " + textOf(d.currentHandValueLabel()),
                                     skin("dlg.table.tablegraphics.hand-prev-cap") + " " +
                                         skin("dlg.table.tablegraphics.hand-prev-val", "9000"),
                                     skin("dlg.table.tablegraphics.hand-current", "9001"),
                                     skin("dlg.table.tablegraphics.hand-prev", "9000")};
        for (const std::string& line : lines)
        {
            SCOPED_TRACE(std::string(*suffix ? "German" : "English") + ": \"" + line + "\"");
            if (*suffix)
            {
                // The pattern takes 9000 and 9001, so that one check serves the lines of the
                // current and of the previous hand.
                EXPECT_TRUE(std::regex_search(line, std::regex("Nr\\. 900[01]")));
                EXPECT_EQ(line.find('#'), std::string::npos);
            }
            else
                EXPECT_TRUE(std::regex_search(line, std::regex("#900[01]")));
        }
    }
    strings.setSuffix("");
}

// A cash table with an ante: the caption line on the felt shows whole in English and German, and the
// stakes line under it names the stakes and the ante.
TEST_F(DialogTest, TheFeltsCaptionLineShowsWholeAndTheStakesLineNamesTheAnte)
{
    Poker::CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    table.m_name = "Brecqhou";
    table.m_ante = 1;
    m_model.m_tables.setTableInfoPermanent(table);
    CTestTableDialog& d = open(table);
    ASSERT_NE(d.graphicsData(), nullptr);
    Poker::CLocalizedStringBundle& strings = d.stringBundle();
    for (const char* suffix : {"", "de"})
    {
        strings.setSuffix(suffix);
        d.updateWindowCaption();
        const Poker::scl::CGraphicsText& line = d.graphicsData()->m_tableInfoText;
        // The line is measured as one, so a line break inside it is counted as a space.
        const QString text = QString::fromUtf8(line.rawText().c_str()).replace('\n', ' ');
        EXPECT_TRUE(text.startsWith("Brecqhou")) << text.toStdString();
        // Measured in the line's own font against the width the layout gives it; a longer text
        // would not show whole.
        EXPECT_LE(QFontMetrics(line.font().qFont()).horizontalAdvance(text), line.position().width)
            << suffix << ": \"" << text.toStdString() << "\" in " << line.position().width << " px";
        const std::string stakes = d.graphicsData()->m_tableStakesText.rawText().toStdString();
        // The same word is looked for in both languages, so the German stakes line has to contain
        // "Ante" too.
        EXPECT_NE(stakes.find("Ante"), std::string::npos) << suffix << ": " << stakes;
    }
    strings.setSuffix("");
}

// A Chinese table names its game in the player's language, as the lobby does: on the felt's
// caption, on its game line and in the window's title.
TEST_F(DialogTest, AChineseTableNamesItsGameInThePlayersLanguage)
{
    struct Case
    {
        char game;
        const char* english;
        const char* german;
    };
    // Each row pairs the game's letter with the name expected in either language. "OFC Pineapple"
    // is the same in both.
    const Case cases[] = {{'N', "Chinese", "Chinesisch"},
                          {'F', "Open face", "Open Face"},
                          {'I', "OFC Pineapple", "OFC Pineapple"},
                          {'M', "OFC Progressive", "OFC Progressiv"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(1, c.game));
        // The letter's code is added to the id, which gives every row a table of its own: 'N' is
        // 78, so its table is 31 + 78 = 109.
        Poker::CTableInfoPermanent table =
            m_fixtures.addCashTable(CTableFixtures::kCashTableId + c.game, c.game, 'O', 10, 20, 3);
        table.m_name = "Noss";
        m_model.m_tables.setTableInfoPermanent(table);
        CTestTableDialog& d = open(table);
        ASSERT_NE(d.graphicsData(), nullptr);
        Poker::CLocalizedStringBundle& strings = d.stringBundle();
        for (const char* suffix : {"", "de"})
        {
            strings.setSuffix(suffix);
            d.updateWindowCaption();
            const std::string name = *suffix ? c.german : c.english;
            const std::string felt = d.graphicsData()->m_tableInfoText.rawText().toStdString();
            const std::string line = d.graphicsData()->m_tableGameTypeText.rawText().toStdString();
            const std::string title = d.windowCaption().toStdString();
            // The caption on the felt and the window's title begin with the table's name, while
            // the game line begins with the game itself.
            EXPECT_EQ(felt.rfind("Noss - " + name, 0), 0u) << suffix << ": " << felt;
            EXPECT_EQ(line.rfind(name, 0), 0u) << suffix << ": " << line;
            EXPECT_EQ(title.rfind("Noss - " + name, 0), 0u) << suffix << ": " << title;
            // The name written as one word must not appear in any of the three texts, in either
            // language.
            for (const std::string& text : {felt, line, title})
                EXPECT_EQ(text.find("Openface"), std::string::npos) << suffix << ": " << text;
        }
        strings.setSuffix("");
    }
}

TEST_F(DialogTest, AFailingLoadShowsABoxAndCloses)
{
    auto dialog = std::make_unique<CTestTableDialog>(
        &m_session, m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6));
    // The window is built by hand here, because the failure has to be switched on between its
    // construction and the creation of the form, which loads the skin.
    dialog->failSkin = true;
    dialog->setupGameData(dialog->helperTable(), 0, false);
    dialog->createTopLevelForm(nullptr);
    // Lets the posted work run, so that the box has been shown and the window closed before they
    // are checked.
    runPosted();
    EXPECT_GE(m_boxes.count(), 1);
    // Either the window no longer exists or it is hidden; the test accepts both as closed.
    EXPECT_TRUE(!dialog->isWindow() || !dialog->isVisible());
    dialog.reset();
    // Runs what is still posted once the dialog is gone: calls left over from the closing must not
    // reach the destroyed window.
    runPosted();
}

// --- banners -----------------------------------------------------------------------------------

struct BannerCase
{
    // A pointer to the getter, so that one loop can test both banners of the window it has just
    // opened.
    Poker::scl::IBanner* (CTestTableDialog::*banner)() const;
    int id;
    const char* page;
    QRect place;
};

TEST_F(DialogTest, TheTwoBannersLoadTheirLocalPagesFromTheSkin)
{
    // Set up before the window opens, so that the views made during the opening are recorded too.
    kavtest::CRecordingBannerViews views;
    CTestTableDialog& d = openHoldem();
    for (const BannerCase& c : {BannerCase{&CTestTableDialog::banner, CTableDialogBase::kFirstBannerId,
                                           "table-one", QRect(322, 2, 66, 16)},
                                BannerCase{&CTestTableDialog::secondBanner, CTableDialogBase::kSecondBannerId,
                                           "table-two", QRect(392, 2, 66, 16)}})
    {
        SCOPED_TRACE(c.page);
        Poker::scl::IBanner* banner = (d.*c.banner)();
        ASSERT_NE(banner, nullptr);
        Poker::scl::IWindow* window = Poker::scl::WIN(banner);
        ASSERT_TRUE(window->isWindow());
        EXPECT_EQ(window->ctrlID(), c.id);
        // The window must also find the banner by its control id, and it must be the same object
        // the getter gives.
        EXPECT_EQ(d.findChildWindow(c.id), window);
        auto* widget = qobject_cast<QWidget*>(window->qObject());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.place);
        EXPECT_TRUE(widget->isVisible());

        // The page: a file of the table skin, loaded once the banner's load timer fires (the test
        // fires it when the window's showing has not let it run yet).
        const QString file = QDir::cleanPath(tableskin::skinDir() + "/banners/" + c.page + ".html");
        // Built in the fully encoded form, since the addresses are compared as plain text below.
        const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        EXPECT_EQ(banner->m_url.toStdString(), url.toStdString());
        auto* timed = dynamic_cast<Poker::scl::CWidgetBanner*>(banner);
        ASSERT_NE(timed, nullptr);
        // The timer may have fired already while the window was being shown. It is then no longer
        // found, and the page has been loaded without help.
        if (Poker::scl::CTimer* timer = timed->findTimer(Poker::scl::IBanner::kLoadTimerId))
            timed->onTimerFired(timer);
        bool loaded = false;
        for (const kavtest::CRecordingBannerView* view : views.views)
            for (const QString& load : view->loads)
                loaded = loaded || load == url + "?webview=true";
        EXPECT_TRUE(loaded) << url.toStdString();

        // Every picture the page shows is in the content, with its double-density twin.
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        // Finds every file name ending in .png in the page's text, including the "@2x" names.
        const QRegularExpression picture(QStringLiteral("([A-Za-z0-9_.@-]+\\.png)"));
        int pictures = 0;
        for (auto it = picture.globalMatch(html); it.hasNext(); ++pictures)
        {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(QFileInfo::exists(tableskin::skinDir() + "/banners/" + name)) << name.toStdString();
        }
        // A page without pictures would pass the loop above unchecked, so at least two mentions
        // are required.
        EXPECT_GE(pictures, 2);
        EXPECT_TRUE(QFileInfo::exists(tableskin::skinDir() + "/banners/" + c.page + "@2x.png"));
    }
}

} // namespace
} // namespace dialogtest
