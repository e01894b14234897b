// The poker window at Chinese-poker tables: the leave question, the placement button's rule, the
// row clear buttons, the combinations buttons by game, the arrangement sent as it changes, the
// sort toggle, confirm playing with auto-confirm; and the own cards under the mouse: drag
// thresholds, releases, double clicks, the round limits and a pending "PlayEx"; the stand-pat box
// of draw games.
#include "chinesecontrolsfixture.h"

#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/ibutton.h"
#include "table/cforegroundqueue.h"

#include <algorithm>
#include <set>

namespace chinesecontrolstest
{

using Poker::CBaseSeat;

// The leave tests compare these two texts whole, so a change of wording in the window has to be
// made here too.
const char* const kLeaveText = "Do you want to leave the table?";
const char* const kLeaveChineseText =
    "You are playing a batch of Chinese poker hands. Leave the table before the batch ends?";

// --- the leave question ------------------------------------------------------------------------------

TEST_F(ChineseControlsTest, LeavingMidBatchAsksWithTheChineseTextAndAfterTheBatchWithTheCommonOne)
{
    // One window serves all the cases: each one draws a new state over the last, so no answer may
    // depend on the case before it.
    open('F');
    const struct
    {
        // The Chinese text needs a seat that is still in the hand with the batch under way, such
        // as hand 2 of 4, or a seat that has confirmed before the deal. Index 0 while dealt, index
        // 4 of 4 and a folded seat all give the common text.
        uint32_t flags;
        uint64_t index, size;
        int32_t tableState;
        bool chinese;
    } cases[] = {
        {CBaseSeat::kDealt, 2, 4, 1, true},                                   // in the middle of the batch
        {CBaseSeat::kDealt, 4, 4, 3, false},                                  // the batch has ended
        {CBaseSeat::kDealt | CBaseSeat::kFolded, 2, 4, 1, false},             // out of this hand
        {CBaseSeat::kDealt, 0, 4, 1, false},                                  // the batch's first hand
        {CBaseSeat::kAskedReady | CBaseSeat::kConfirmedReady, 0, 4, 0, true}, // confirmed, not dealt
        {CBaseSeat::kAskedReady, 0, 4, 0, false},                             // asked, not confirmed
    };
    for (const auto& c : cases)
    {
        CClientGameState s = arranging('F', rows({}, {}, {}, {card(1, 0)}));
        // The flags are replaced, not added to: arranging() marks the seat as dealt, which the two
        // rows between hands must not carry.
        s.m_seats[0].m_stateFlags = c.flags;
        s.m_chineseBatchIdx = c.index;
        s.m_chineseBatchSize = c.size;
        s.m_tableState = c.tableState;
        show(s);
        EXPECT_EQ(m_window->leaveConfirmationText().toStdString(), c.chinese ? kLeaveChineseText : kLeaveText)
            << "flags " << c.flags << " hand " << c.index << " of " << c.size << " state " << c.tableState;
    }
}

// The batch numbers are those of the first Chinese case above, 2 of 4 with the client dealt in, so
// the game type is what decides for the common text here.
TEST_F(ChineseControlsTest, AHoldemTableAsksWithTheCommonText)
{
    Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable(6));
    ASSERT_NE(window, nullptr);
    CClientGameState s = arranging('H', Poker::CCardsSet(std::vector<int>{1, 2}));
    s.m_chineseBatchIdx = 2;
    s.m_chineseBatchSize = 4;
    // The state goes straight into this window's helper, because show() works on m_window, which
    // this test never sets.
    static_cast<Poker::gui::CGameDataHelper*>(window->dataHelper())
        ->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(s.clone()));
    EXPECT_EQ(window->leaveConfirmationText().toStdString(), kLeaveText);
}

// --- the placement button ------------------------------------------------------------------------------

TEST_F(ChineseControlsTest, ThePlacementButtonWaitsForTheRoundsCardsToBePlaced)
{
    // Cards placed in earlier rounds count in "placed". At 'I', 5 placed and 3 pending means three
    // cards were dealt onto five: 6 and 2 is one placement short, while 7 and 1 leaves just the
    // discard, so Play is allowed.
    const struct
    {
        int32_t game;
        size_t placed, pending;
        bool allowed;
    } cases[] = {
        {'F', 0, 5, false},  {'F', 3, 2, false},  {'F', 5, 0, true},  // the first five
        {'F', 5, 1, false},  {'F', 12, 1, false}, {'F', 13, 0, true}, // one card a round
        {'I', 5, 3, false},  {'I', 6, 2, false},  {'I', 7, 1, true},  // one card is discarded
        {'N', 10, 3, false}, {'N', 13, 0, true},                      // all thirteen at once
    };
    for (const auto& c : cases)
    {
        open(c.game);
        Poker::gui::CTableGraphicsData& d = data();
        // No hand is dealt in this test. The rows and the hand are filled directly, so each case
        // sets its two counts without going through the placing rules.
        d.clearArrangement();
        int code = 0;
        // Fills the front with three cards, then the middle with five, then the back: 7 placed
        // gives 3, 4 and 0. The running code keeps the cards distinct across the rows and the
        // hand; otherwise their values don't matter.
        for (size_t i = 0; i < c.placed; ++i)
            d.m_chineseRows[i < 3 ? 0 : i < 8 ? 1 : 2].push_back(code++);
        for (size_t i = 0; i < c.pending; ++i)
            d.m_unplacedCards.push_back(code++);
        EXPECT_EQ(m_window->chinesePlayAllowed(), c.allowed)
            << char(c.game) << " placed " << c.placed << " pending " << c.pending;
        m_host.closeAll();
    }
}

// --- rows, the combinations buttons and the arrangement sent --------------------------------------------

class ChineseRoundTest : public ChineseControlsTest
{
protected:
    // An open-face hand in a later round: one front, two middle and two back cards placed before,
    // the king and the four of clubs dealt now.
    void SetUp() override
    {
        // The base registers the Chinese panels and turns animation off, so it has to run before
        // the window opens.
        ChineseControlsTest::SetUp();
        open('F');
        // The order of the arguments fixes each card's index in the client's list: front 0, middle
        // 1 and 2, back 3 and 4, the king 5 and the four 6. The commands expected in the tests
        // below name cards by these indexes.
        m_state = arranging(
            'F', rows({m_front}, {card(9, 0), card(9, 1)}, {card(4, 1), card(4, 2)}, {m_king, m_four}));
        show(m_state);
    }
    // Ranks count from the deuce at 0, so 2 is a four, 11 a king and 12 an ace; suit 0 is clubs
    // and suit 3 spades.
    const int m_front = card(12, 0), m_king = card(11, 3), m_four = card(2, 0);
    CClientGameState m_state;
};

// Checks the split that the other round tests build on: cards of earlier rounds lie in their rows
// and are committed, and only the two new ones are in the hand.
TEST_F(ChineseRoundTest, TheArrangementFollowsTheDealtCards)
{
    EXPECT_EQ(data().m_chineseRows[0], std::vector<int>{m_front});
    EXPECT_EQ(data().m_unplacedCards.size(), 2u);
    EXPECT_TRUE(data().isCardCommitted(m_front));
}

TEST_F(ChineseRoundTest, AClearButtonIsEnabledOnlyWithCardsPlacedThisRoundAndClearsOnlyThem)
{
    // m_state lists no available action, so the controls are asked for directly rather than left
    // to come up with the turn.
    m_window->showChineseTurnControls();
    const auto buttons = m_window->chineseTurnButtons();
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(shown(Poker::scl::WIN(buttons[size_t(row)]))) << row;
    // This changes the arrangement data alone, without a mouse event in the window, so the buttons
    // have to be evaluated again by the next call before they are checked.
    ASSERT_TRUE(data().placeCard(m_king, 1));
    m_window->enableControlsNow();
    EXPECT_FALSE(Poker::scl::WIN(buttons[0])->isEnabled()) << "the front holds only an earlier card";
    EXPECT_TRUE(Poker::scl::WIN(buttons[1])->isEnabled());
    EXPECT_FALSE(Poker::scl::WIN(buttons[2])->isEnabled());

    // sent() empties the request list as it reads it; calling it here leaves only what the click
    // sends.
    sent();
    m_window->buttonClicked(buttons[1]);
    // A row is kept with the higher card code first, so the two jacks stand in the reverse of the
    // order in which they were passed to rows().
    EXPECT_EQ(data().m_chineseRows[1], (std::vector<int>{card(9, 1), card(9, 0)}));
    EXPECT_EQ(data().m_unplacedCards.size(), 2u);
    EXPECT_FALSE(Poker::scl::WIN(buttons[1])->isEnabled());
    // The list after 34 holds the indexes of this round's cards by row, with -1 between the rows.
    // Two separators and no index mean that nothing placed this round remains; the earlier cards
    // are not named.
    EXPECT_EQ(sent(), std::vector<std::string>{command("34 -1 -1")});
}

// The arranging controls follow the drawn hand: up on the player's turn, gone once the hand is
// scored (they stood over the seat's result box), up again at the next hand's turn.
TEST_F(ChineseControlsTest, TheRowButtonsLeaveWhenTheHandIsScoredAndComeBackOnTheNextTurn)
{
    constexpr int32_t kChinesePlay = 21;
    const int front = card(12, 0), middle[] = {card(9, 0), card(9, 1)}, back[] = {card(4, 1), card(4, 2)};
    // A full arrangement of 3, 5 and 5 cards with nothing left to place. It contains the five
    // cards that the turn below has already placed, so the scored hand continues that turn.
    const Poker::CCardsSet placed =
        rows({front, card(12, 1), card(5, 0)}, {middle[0], middle[1], card(7, 0), card(7, 1), card(2, 3)},
             {back[0], back[1], card(4, 3), card(10, 2), card(10, 3)}, {});
    // Gives one digit a button: the three row clear buttons, then the sort toggle. As a string, a
    // failure such as "0001" shows at once which button stayed.
    const auto turnButtonsShown = [&]
    {
        std::string shownNow;
        for (Poker::scl::IButton* button : m_window->chineseTurnButtons())
            shownNow += shown(Poker::scl::WIN(button)) ? "1" : "0";
        return shownNow;
    };
    const struct
    {
        int32_t tableState;
        const char* what;
    } scorings[] = {{2, "the showdown"}, {3, "the results"}};
    for (const auto& scoring : scorings)
    {
        // Each scoring state gets its own window, so controls left over from the showdown case
        // can't influence the results case.
        open('F');
        CClientGameState turn = arranging(
            'F', rows({front}, {middle[0], middle[1]}, {back[0], back[1]}, {card(11, 3), card(2, 0)}));
        turn.m_availableActions.insert(kChinesePlay);
        show(turn);
        ASSERT_EQ(turnButtonsShown(), "1111") << "the player's turn";

        CClientGameState scored = arranging('F', placed);
        scored.m_tableState = scoring.tableState;
        // arranging() makes the client the active seat; once the hand is scored nobody is to act.
        scored.m_activeIdx = Poker::CClientGameStateBase::kNoSeat;
        // Starts at 1 because the client already has its cards. The opponents held backs from
        // arranging(); they now show full rows, and each gets one result entry against the client.
        for (size_t i = 1; i < scored.m_seats.size(); ++i)
        {
            scored.m_seats[i].m_cards = placed;
            scored.m_chineseP2PResults.emplace_back(scored.m_seats[0].m_playerId,
                                                    scored.m_seats[i].m_playerId, 3);
        }
        show(scored);
        EXPECT_EQ(turnButtonsShown(), "0000") << scoring.what;

        CClientGameState next =
            arranging('F', rows({}, {}, {}, {card(11, 3), card(2, 0), card(6, 1), card(8, 2), card(3, 3)}));
        // arranging() gives every state the same game id. The scored state keeps it, as it belongs
        // to the same hand as the turn, while this one must differ to count as the next hand.
        next.m_gameId = turn.m_gameId + 1;
        next.m_availableActions.insert(kChinesePlay);
        show(next);
        EXPECT_EQ(turnButtonsShown(), "1111") << "the next hand's turn after " << scoring.what;
        m_host.closeAll();
    }
}

// The dealer places the player's cards when his time runs out and the turn goes to the next seat:
// the Play button is no longer his to press, at an open-face and at a Pineapple table.
TEST_F(ChineseControlsTest, ThePlayButtonIsOffOnceATimeOutPlacedTheCardsAndAnotherSeatIsToAct)
{
    constexpr int32_t kChinesePlay = 21;
    const int front = card(12, 0), middle[] = {card(9, 0), card(9, 1)}, back[] = {card(4, 1), card(4, 2)};
    // "dealt" is what the client holds on its turn, "frontAfter" the front row once the time has
    // run out. The middle and back rows are the same before and after.
    const struct
    {
        int32_t game;
        std::vector<int> dealt;
        std::vector<int> frontAfter;
    } cases[] = {
        {'F', {card(11, 3)}, {front, card(11, 3)}},
        {'I', {card(11, 3), card(2, 0), card(6, 1)}, {front, card(11, 3)}},
    };
    for (const auto& c : cases)
    {
        open(c.game);
        CClientGameState turn =
            arranging(c.game, rows({front}, {middle[0], middle[1]}, {back[0], back[1]}, c.dealt));
        turn.m_availableActions.insert(kChinesePlay);
        show(turn);
        // Brings up the action buttons for the drawn turn; the lookup below searches among them.
        m_window->SetActionControls(true);
        // Looks the button up afresh on each call instead of keeping a pointer, so it also holds
        // if the buttons are replaced when the next state is drawn. It returns null when no live
        // button carries the action, and shown() takes null as not shown.
        const auto playButton = [this, kChinesePlay]() -> Poker::scl::IWindow*
        {
            for (const auto& button : m_window->actionButtons())
                if (button && button->isWindow() && button->action() == kChinesePlay)
                    return Poker::scl::WIN(button.get());
            return nullptr;
        };
        ASSERT_TRUE(shown(playButton())) << char(c.game) << ": the player's turn";

        // Timed out: the room placed the card into the front and the next seat acts.
        CClientGameState next =
            arranging(c.game, rows(c.frontAfter, {middle[0], middle[1]}, {back[0], back[1]}, {}));
        // The new state also has no available actions, since arranging() fills in none. The round
        // number stays the same, so the end of the turn can't be told from a new round.
        next.m_activeIdx = 1;
        next.m_roundN = turn.m_roundN;
        show(next);
        m_window->enableControlsNow();
        Poker::scl::IWindow* play = playButton();
        // A missing, a hidden and a disabled button all pass; what must not happen is a button
        // that can be pressed.
        EXPECT_FALSE(shown(play) && play->isEnabled()) << char(c.game) << ": Play offered at the bot's turn";
        m_host.closeAll();
    }
}

// Without a selection, a release on a row places the first card of the hand. That is the king with
// index 5, after the five cards placed earlier, so the command reads -1 for the empty front, 5,
// then -1 before the empty back.
TEST_F(ChineseRoundTest, ThePlacementIsSentOnlyWhenItChanged)
{
    m_window->formMouseReleased(rowPoint(1), true, false);
    ASSERT_EQ(data().m_chineseRows[1].size(), 3u) << "the hand's first card went into the middle";
    EXPECT_EQ(sent(), std::vector<std::string>{command("34 -1 5 -1")});
    m_window->sendChinesePlacementIfChanged();
    EXPECT_TRUE(sent().empty()) << "the same list again";

    // Back to the hand and in again: each list differs from the one sent before it.
    m_window->formMouseDoubleClicked(placedCardPoint(m_king), true, false);
    ASSERT_EQ(data().m_chineseRows[1].size(), 2u);
    // The first release only ends the double click and places nothing; the second puts the king
    // back. Hence two commands for three mouse events: the emptied list, then the list with 5
    // again.
    m_window->formMouseReleased(rowPoint(1), true, false);
    m_window->formMouseReleased(rowPoint(1), true, false);
    EXPECT_EQ(sent(), (std::vector<std::string>{command("34 -1 -1"), command("34 -1 5 -1")}));
}

// 'N' shows the button with no level bit at all, while 'F' needs 0x400000 in the seat's flags.
TEST_F(ChineseControlsTest, TheCombinationsButtonsComeForClassicChineseAlwaysAndForOpenFaceOnlyWithFlagL)
{
    const struct
    {
        int32_t game;
        uint32_t level;
        bool shows;
    } cases[] = {{'N', 0, true}, {'F', 0, false}, {'F', 0x400000, true}, {'I', 0, false}};
    for (const auto& c : cases)
    {
        open(c.game);
        CClientGameState s = arranging(c.game, rows({}, {}, {}, {card(12, 0), card(12, 1), card(3, 0)}));
        // Added to the flags, so that the seat stays dealt in.
        s.m_seats[0].m_stateFlags |= c.level;
        show(s);
        m_window->enableControlsNow();
        EXPECT_EQ(shown(Poker::scl::WIN(m_window->showChineseCombinationsButton())), c.shows)
            << char(c.game) << " level " << c.level;
        m_host.closeAll();
    }
}

// --- sorting -------------------------------------------------------------------------------------------

TEST_F(ChineseRoundTest, TheSortToggleGoesFromNoOrderToSuitToValueAndBackToSuit)
{
    // Starts from no order, so that the first press is the step from 0 to 1. After that the toggle
    // only alternates between 1 and 2 and never returns to 0.
    m_window->setChinesePocketCardsSortOrder(0);
    Poker::scl::IButton* toggle = m_window->chineseTurnButtons()[3];
    ASSERT_NE(Poker::scl::WIN(toggle), nullptr);
    const struct
    {
        int order;
        const char* caption;
    } steps[] = {{1, "Sort: suit"}, {2, "Sort: value"}, {1, "Sort: suit"}};
    for (const auto& step : steps)
    {
        // A card is selected before every press to show that sorting drops the selection.
        data().selectCard(m_king);
        m_window->buttonClicked(toggle);
        EXPECT_EQ(m_window->values().chinesePocketCardsSortOrder, step.order);
        EXPECT_EQ(Poker::scl::WIN(toggle)->text().toStdString(), step.caption);
        EXPECT_FALSE(data().hasSelectedCards());
        const auto boxes = m_window->sortCardsBoxes();
        // The index of a box is the order it stands for: 0 none, 1 suit, 2 value. Just the one
        // matching the step may be ticked; a box that the skin didn't create is skipped.
        for (int i = 0; i < 3; ++i)
            if (boxes[size_t(i)] != nullptr && Poker::scl::WIN(boxes[size_t(i)])->isWindow())
            {
                EXPECT_EQ(boxes[size_t(i)]->checkState(), i == step.order) << i;
            }
    }
    // By suit the clubs four comes before the spade king; by value the king leads.
    m_window->checkBoxStateChanged(m_window->sortCardsBoxes()[2]);
    EXPECT_EQ(data().m_unplacedCards, (std::vector<int>{m_king, m_four}));
    // Ticking a box stores the order just as the toggle does, which the last check reads back as
    // 1.
    m_window->checkBoxStateChanged(m_window->sortCardsBoxes()[1]);
    EXPECT_EQ(data().m_unplacedCards, (std::vector<int>{m_four, m_king}));
    EXPECT_EQ(m_window->values().chinesePocketCardsSortOrder, 1);
}

// --- confirm playing -------------------------------------------------------------------------------

class ConfirmPlayingTest : public ChineseControlsTest
{
protected:
    // The options are set before the window opens. 'D' as the continuous play makes the table load
    // the auto-confirm box that the ticking test needs.
    void SetUp() override
    {
        ChineseControlsTest::SetUp();
        m_host.m_options.sound = true;
        m_host.m_options.autoOpenTable = true;
        open('F', 'D');
    }
    void TearDown() override
    {
        // The queue is a single instance that outlives the test. The window leaves it before the
        // base closes the window, or the queue could keep a pointer to a closed one.
        Poker::gui::CForegroundQueue::instance().remove(m_window);
        ChineseControlsTest::TearDown();
    }
    // Between hands, the client's seat with the flags.
    void seatFlags(uint32_t flags)
    {
        // Starts from a running hand and takes it back to the pause between hands: no cards, state
        // 0, nobody to act and all seats' flags cleared, since arranging() marks every seat as
        // dealt.
        CClientGameState s = arranging('F', Poker::CCardsSet());
        s.m_tableState = 0;
        s.m_activeIdx = Poker::CClientGameStateBase::kNoSeat;
        for (Poker::CClientSeat& seat : s.m_seats)
            seat.m_stateFlags = 0;
        s.m_seats[0].m_stateFlags = flags;
        // The button's own rule; the whole update also takes a window out of the queue between
        // hands, after it came forward.
        static_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper())
            ->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(s.clone()));
        m_window->updateStandUpButton();
    }
    Poker::scl::IWindow* confirmButton() const { return at(*m_window, "/btn-confirm-playing"); }
};

TEST_F(ConfirmPlayingTest, AskedToConfirmShowsTheButtonWithOneSoundAndComesForward)
{
    seatFlags(CBaseSeat::kAskedReady);
    ASSERT_TRUE(shown(confirmButton()));
    EXPECT_EQ(m_window->m_sounds, std::vector<int>{8});
    EXPECT_TRUE(Poker::gui::CForegroundQueue::instance().contains(m_window));
    EXPECT_TRUE(shown(at(*m_window, "/btn-standup")));
    EXPECT_TRUE(shown(at(*m_window, "/btn-sit-out")));

    // The same state again must not repeat the sound: the list still holds one entry because the
    // button was already up.
    seatFlags(CBaseSeat::kAskedReady);
    EXPECT_EQ(m_window->m_sounds, std::vector<int>{8}) << "the button was already there";

    seatFlags(CBaseSeat::kAskedReady | CBaseSeat::kConfirmedReady);
    EXPECT_FALSE(shown(confirmButton()));
    EXPECT_FALSE(shown(at(*m_window, "/btn-standup")));
}

// The order of the two commands matters: 14, the same one the confirm button sends, goes out
// before 32, which goes with the tick. Unticking sends 33 alone and takes back no confirmation.
TEST_F(ConfirmPlayingTest, TickingAutoConfirmWithTheButtonShownConfirmsFirst)
{
    seatFlags(CBaseSeat::kAskedReady);
    Poker::scl::ICheckBox* box = m_window->autoConfirmBox();
    ASSERT_TRUE(Poker::scl::WIN(box) != nullptr && Poker::scl::WIN(box)->isWindow());
    sent();
    box->setCheckState(true, false);
    m_window->checkBoxStateChanged(box);
    EXPECT_EQ(sent(), (std::vector<std::string>{command("14"), command("32")}));

    box->setCheckState(false, false);
    m_window->checkBoxStateChanged(box);
    EXPECT_EQ(sent(), std::vector<std::string>{command("33")});
}

TEST_F(ConfirmPlayingTest, ThePressedButtonConfirmsUnlessACommandIsPending)
{
    seatFlags(CBaseSeat::kAskedReady);
    sent();
    // Marks a command for this table as still unanswered. The click is then dropped, not kept for
    // later: after the clearing below, it takes a new click to send 14.
    m_host.m_services.m_pending.insert("161 " + std::to_string(kTableId));
    m_window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(confirmButton()));
    EXPECT_TRUE(sent().empty());
    m_host.m_services.m_pending.clear();
    m_window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(confirmButton()));
    EXPECT_EQ(sent(), std::vector<std::string>{command("14")});
}

// --- the own cards under the mouse ------------------------------------------------------------------

TEST_F(ChineseRoundTest, ASelectedCardDragsOnlyBeyondTenPixels)
{
    const struct
    {
        bool selected;
        int dx, dy;
        bool drags;
    } cases[] = {{true, 10, 0, false}, {true, 0, -10, false}, {true, 11, 0, true},
                 {true, 0, 11, true},  {false, 2, 0, true},   {false, 1, 1, false}};
    for (const auto& c : cases)
    {
        // The case before may have left a card held or selected, and either would change what this
        // press does.
        data().endCardDrag();
        data().clearSelectedCards();
        const CPoint press = handCardPoint(m_king);
        if (!c.selected)
            data().selectCard(m_king); // the press toggles it off
        m_window->formMousePressed(press, true, false);
        ASSERT_EQ(data().isCardSelected(m_king), c.selected);
        m_window->sceneMouseDragged(CPoint(press.x + c.dx, press.y + c.dy));
        EXPECT_EQ(data().m_draggedCard, c.drags ? m_king : -1)
            << (c.selected ? "selected" : "unselected") << " moved " << c.dx << "," << c.dy;
    }
    // Dragged and dropped on the back row the card is placed there.
    data().clearSelectedCards();
    const CPoint press = handCardPoint(m_king);
    m_window->formMousePressed(press, true, false);
    // 20 pixels each way is well past the threshold of a selected card, so the drag is certain to
    // start.
    m_window->sceneMouseDragged(CPoint(press.x + 20, press.y - 20));
    ASSERT_EQ(data().m_draggedCard, m_king);
    m_window->formMouseReleased(rowPoint(2), true, false);
    EXPECT_EQ(data().m_draggedCard, -1);
    EXPECT_EQ(data().m_chineseRows[2].size(), 3u);
}

// The double click lands on a free place of the back row and moves nothing, yet it uses up the
// release that follows. The row therefore counts 2 after the first release and 3 after the second.
TEST_F(ChineseRoundTest, AReleaseAfterADoubleClickPlacesNothing)
{
    m_window->formMouseDoubleClicked(rowPoint(2), true, false);
    m_window->formMouseReleased(rowPoint(2), true, false);
    EXPECT_EQ(data().m_chineseRows[2].size(), 2u);
    m_window->formMouseReleased(rowPoint(2), true, false);
    EXPECT_EQ(data().m_chineseRows[2].size(), 3u) << "the next release places";
}

TEST_F(ChineseRoundTest, ADoubleClickLeavesAnEarlierRoundsCardAndReturnsThisRoundsOne)
{
    // The ace was placed in an earlier round, so the double click neither moves it nor adds it to
    // the hand.
    m_window->formMouseDoubleClicked(placedCardPoint(m_front), true, false);
    EXPECT_EQ(data().m_chineseRows[0], std::vector<int>{m_front});
    EXPECT_EQ(data().m_unplacedCards.size(), 2u);

    m_window->formMouseDoubleClicked(handCardPoint(m_four), true, false);
    ASSERT_EQ(data().m_chineseRows[2].size(), 3u) << "into the back row first";
    m_window->formMouseReleased(rowPoint(0), true, false); // ends the double click
    m_window->formMouseDoubleClicked(placedCardPoint(m_four), true, false);
    EXPECT_EQ(data().m_chineseRows[2].size(), 2u);
    EXPECT_EQ(data().m_unplacedCards.size(), 2u);
}

TEST_F(ChineseRoundTest, NoSelectionWhileAPlayExIsPending)
{
    // The key carries the table id and the entry 0, so the pending request belongs to this very
    // table. While it stands a press selects nothing; once it is cleared the same press works.
    m_host.m_services.m_pending.insert("307 " + std::to_string(kTableId) + " 0");
    m_window->formMousePressed(handCardPoint(m_king), true, false);
    EXPECT_FALSE(data().isCardSelected(m_king));
    m_host.m_services.m_pending.clear();
    m_window->formMousePressed(handCardPoint(m_king), true, false);
    EXPECT_TRUE(data().isCardSelected(m_king));
}

// Two releases use up both dealt cards, taking the back row from 2 to 4. The third finds the hand
// empty and must not fetch a card from another row, so the middle keeps its 2.
TEST_F(ChineseRoundTest, OnlyTheRoundsCardsMayBePlaced)
{
    m_window->formMouseReleased(rowPoint(2), true, false);
    m_window->formMouseReleased(rowPoint(2), true, false);
    ASSERT_EQ(data().m_chineseRows[2].size(), 4u);
    EXPECT_TRUE(data().m_unplacedCards.empty());
    m_window->formMouseReleased(rowPoint(1), true, false);
    EXPECT_EQ(data().m_chineseRows[1].size(), 2u);
}

TEST_F(ChineseControlsTest, ThreeSelectedOntoAFrontRowWithTwoPlacesPutTheTwoLowestThereAndKeepTheThird)
{
    open('N');
    show(arranging('N',
                   Poker::CCardsSet(
                       Poker::testsupport::CTableFixtures::classicChineseDeal().m_seats[0].m_cards.cards())));
    // Closes the combinations, which classic Chinese brings up, so that the clicks below work on
    // the plain hand and rows.
    m_window->showChineseCombinations(false);
    Poker::gui::CTableGraphicsData& d = data();
    ASSERT_EQ(d.m_unplacedCards.size(), 13u);
    // Copied by value, because placing the card takes it out of this list. With it in the front,
    // two of the three places stay free.
    const int first = d.m_unplacedCards[0];
    ASSERT_TRUE(d.placeCard(first, 0));
    std::vector<int> three(d.m_unplacedCards.begin(), d.m_unplacedCards.begin() + 3);
    // Sorted upwards by card code, so three[0] and three[1] are the two that should fit and
    // three[2] the one left over.
    std::sort(three.begin(), three.end());
    for (int c : three)
        d.selectCard(c);
    sent();
    m_window->formMouseReleased(rowPoint(0), true, false);
    std::vector<int> front{first, three[0], three[1]};
    // Rows are kept highest code first, so the expected front is put in that order before
    // comparing.
    std::sort(front.begin(), front.end(), [](int a, int b) { return a > b; });
    EXPECT_EQ(d.m_chineseRows[0], front);
    EXPECT_EQ(d.selectedCards(), std::set<int>{three[2]});
    // Two cards are placed by one release, and the arrangement goes out once, not once a card.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ChineseControlsTest, FivePlacedInTheFirstOpenFaceRoundStopPlacing)
{
    open('F');
    // Seven cards instead of the usual five, so that cards are still left in the hand when the
    // round's limit is reached.
    const std::vector<int> dealt{card(12, 0), card(11, 1), card(10, 2), card(9, 3),
                                 card(8, 0),  card(7, 1),  card(6, 2)};
    show(arranging('F', rows({}, {}, {}, dealt)));
    Poker::gui::CTableGraphicsData& d = data();
    // The row alternates 2, 1, 2, 1, giving the back and the middle two cards each and leaving the
    // front empty for the fifth.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(d.placeCard(dealt[size_t(i)], 2 - i % 2));
    m_window->formMouseReleased(rowPoint(0), true, false);
    ASSERT_EQ(d.placedCount(), 5u);
    // The front still has two free places and the hand two cards, so only the limit of five can
    // stop this release.
    m_window->formMouseReleased(rowPoint(0), true, false);
    EXPECT_EQ(d.placedCount(), 5u);
    EXPECT_EQ(d.m_unplacedCards.size(), 2u);
}

// A fantasy hand: the room deals a Pineapple seat its whole hand at once (14 cards, 15 in 2-7, up to
// 17 progressive) with the seat's level bits set. Row clicks place the first cards left until the
// rows hold thirteen; the rest stay unplaced as the discards, Play is allowed and the arrangement
// sent names the thirteen. Without the bits the same cards are an open-face first deal of five.
TEST_F(ChineseControlsTest, AFantasyHandIsPlacedByRowClicksUpToThirteenCards)
{
    // Either of the two level bits opens all thirteen places. The last case has the same 14 cards
    // as the first but no bit, and stops at 5.
    const struct
    {
        int32_t game;
        size_t dealt;
        uint32_t level;
        size_t placed;
    } cases[] = {
        {'I', 14, 0x400000, 13}, {'L', 15, 0x400000, 13}, {'M', 17, 0x400000, 13},
        {'M', 14, 0x800000, 13}, {'I', 14, 0, 5},
    };
    for (const auto& c : cases)
    {
        open(c.game);
        std::vector<int> dealt;
        // Runs through the ranks of one suit and goes on in the next, so all cards differ: 17
        // cards are the thirteen of suit 0 and four of suit 1.
        for (size_t i = 0; i < c.dealt; ++i)
            dealt.push_back(card(int(i % 13), int(i / 13)));
        CClientGameState s = arranging(c.game, rows({}, {}, {}, dealt));
        s.m_seats[0].m_stateFlags |= c.level;
        show(s);
        Poker::gui::CTableGraphicsData& d = data();
        ASSERT_EQ(d.m_unplacedCards.size(), c.dealt);
        sent();
        // Three clicks on the front, five on the middle and five on the back make thirteen; the
        // last three hit full rows and must change nothing. Without a level bit the limit is
        // reached after three in front and two in the middle.
        for (int row : {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 0})
            m_window->formMouseReleased(rowPoint(row), true, false);
        const std::string what = std::string(1, char(c.game)) + " dealt " + std::to_string(c.dealt) +
                                 " level " + std::to_string(c.level);
        EXPECT_EQ(d.placedCount(), c.placed) << what;
        EXPECT_EQ(d.m_unplacedCards.size(), c.dealt - c.placed) << what;
        if (c.placed == 13)
        {
            EXPECT_TRUE(m_window->chinesePlayAllowed()) << what;
            const std::vector<int64_t> indexes = d.arrangementIndexes();
            // Separators between the rows are negative, so counting the values from 0 up counts
            // the cards. With 17 dealt, 13 are named and 4 stay in the hand.
            EXPECT_EQ(std::count_if(indexes.begin(), indexes.end(), [](int64_t i) { return i >= 0; }), 13)
                << what;
            EXPECT_FALSE(sent().empty()) << what << ": the arrangement goes to the room";
        }
        m_host.closeAll();
    }
}

// --- draw games ----------------------------------------------------------------------------------------

TEST_F(ChineseControlsTest, NoDrawsLeftHidesAndUnticksStandPat)
{
    auto* window = m_host.open(m_host.cashTable(6, 'D', 'F'));
    ASSERT_NE(window, nullptr);
    auto* box = dynamic_cast<Poker::scl::ICheckBox*>(at(*window, "/chkstandpat"));
    ASSERT_NE(box, nullptr);
    auto* helper = static_cast<Poker::gui::CGameDataHelper*>(window->dataHelper());
    // Round 5 still has a draw to come and round 7 has none, so the same steps are run on both
    // sides of the limit.
    for (const uint32_t round : {5u, 7u})
    {
        CClientGameState s = arranging('D', Poker::CCardsSet(std::vector<int>{1, 5, 9, 13, 17}));
        s.m_roundN = round;
        s.m_activeIdx = 1;
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(s.clone()));
        // The box is shown and ticked by hand before each update, so if it is found hidden and
        // unticked afterwards, the update did that.
        Poker::scl::WIN(box)->showWindow(true);
        box->setCheckState(true, false);
        window->updateWithDrawingGameState(false, false);
        const bool left = round == 5;
        EXPECT_EQ(helper->remainingDraws() > 0, left);
        // With a draw left the box keeps its tick (whether shown is the pre-action rule's).
        EXPECT_EQ(box->checkState(), left) << "round " << round;
        if (!left)
        {
            EXPECT_TRUE(Poker::scl::WIN(box)->isHidden());
        }
    }
}

} // namespace chinesecontrolstest
