// The rummy table window: the play actions and their card lists, the wild joker refused from the
// open deck, clicks and drags on the hand and the table, the sort and group buttons, the score
// board, the pause count-down, the results panel, the stand-up and leave texts and the pool
// question.
#include "rummywindowfixture.h"

#include "cdm/stores/ctablesstore.h"
#include "forms/table/rummy/ctablerummyresultspanel.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/iactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenerummy.h"

#include <QGraphicsView>

namespace rummywindowtest
{

using lum::base::CStringUtf8;
using Poker::scl::CPoint;

// Seven cards in two groups: 2-3-4 of clubs, then the kings and an ace.
const std::vector<int> kHand{card(0, 0),  card(1, 0),  card(2, 0), card(11, 0),
                             card(11, 1), card(11, 2), card(12, 3)};

// The groups are card counts laid over the cards in their order: {4, 3} on seven cards makes one
// group of the first four and another of the last three, so the counts should add up to the size
// of the hand.
Poker::CCardsSet grouped(const std::vector<int>& cards, const std::vector<uint64_t>& groups)
{
    Poker::CCardsSet set(cards);
    set.setGroups(groups);
    return set;
}

TEST_F(RummyWindowTest, TheProgramsRummyTableOpensTheRummyWindowWithItsControls)
{
    CTableDialogRummy& window = open('W');
    EXPECT_NE(window.rummyScene(), nullptr);
    EXPECT_TRUE(window.cardDraggingEnabled());
    EXPECT_NE(window.resultsPanel(), nullptr);
    EXPECT_TRUE(Poker::scl::WIN(window.resultsButton())->isWindow());
    EXPECT_TRUE(Poker::scl::WIN(window.scoreBoardButton())->isWindow());
    // Action buttons for every rummy action.
    for (int action : {30, 31, 32, 33, 34, 35})
    {
        // The state allows a single action each round, so the button for 33, say, has to be there
        // without help from any other allowed action.
        CRummyClientGameState s = deal(kHand, {action});
        apply(s);
        m_window->SetActionControls(true);
        EXPECT_NE(m_window->findActionButton(action), nullptr) << action;
    }
}

// Checks the layout by geometry alone: the listed controls must be loaded, visible, inside the
// window's client area and free of one another. A control added to the rummy layout is covered
// once it has a row in the table below.
TEST_F(RummyWindowTest, TheRummyLayoutCarriesTheChatAndTheCommonControlsClearOfItsOwn)
{
    CTableDialogRummy& window = open('W');
    CRummyClientGameState s = deal(kHand, {31, 35});
    // One hand result, empty as it is, gives the score board something to show; the hand is left
    // in one group because a split hand hides the sort button, which must be visible here.
    s.m_handResults.resize(1);
    apply(s);
    struct Control
    {
        const char* name;
        Poker::scl::IWindow* window;
    };
    const std::vector<Control> controls = {
        {"chat", Poker::scl::WIN(window.chatWindow())},
        {"chat edit", Poker::scl::WIN(window.chatEdit())},
        {"chat tab", Poker::scl::WIN(window.chatTabButton())},
        {"menu", Poker::scl::WIN(window.menuButton())},
        {"lobby", Poker::scl::WIN(window.lobbyButton())},
        {"account", Poker::scl::WIN(window.accountButton())},
        {"leave", Poker::scl::WIN(window.leaveButton())},
        {"sort", Poker::scl::WIN(window.sortButton())},
        {"results", Poker::scl::WIN(window.resultsButton())},
        {"score board", Poker::scl::WIN(window.scoreBoardButton())},
    };
    // Only the width and height of the client area are used: the controls' rectangles are compared
    // with a frame whose corner is at 0, 0.
    const Poker::scl::CPosition frame = Poker::scl::WIN(&window)->clientRect();
    for (size_t i = 0; i < controls.size(); ++i)
    {
        const Control& a = controls[i];
        // An ASSERT and not an EXPECT: the inner loop reads the rectangles of the controls before
        // this one without a null check, relying on this line having passed for them.
        ASSERT_TRUE(a.window != nullptr && a.window->isWindow()) << a.name << " is loaded";
        EXPECT_FALSE(a.window->isHidden()) << a.name;
        const QRect ra = a.window->windowRect().toQRect();
        EXPECT_TRUE(QRect(0, 0, frame.width, frame.height).contains(ra)) << a.name << " inside the window";
        // Running j up to i compares each pair once and no control with itself. Rectangles that
        // merely touch at an edge share no pixel and pass.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(ra.intersects(controls[j].window->windowRect().toQRect()))
                << a.name << " over " << controls[j].name;
    }
}

// The list names cards by their index in the hand the server sent, in the order now on the screen,
// with -1 between two groups. The second half shows that a rearranged hand changes the order of
// the indexes and not their meaning.
TEST_F(RummyWindowTest, DeclareSendsTheWholeHandInScreenOrderWithBreaksBetweenGroups)
{
    open();
    CRummyClientGameState s = deal(kHand, {30});
    // The server's grouping: kings and ace first, then the clubs.
    s.m_seats[0].m_cards = grouped(
        {card(11, 0), card(11, 1), card(11, 2), card(12, 3), card(0, 0), card(1, 0), card(2, 0)}, {4, 3});
    // The groups 4 and 3 put the break after index 3, hence "0 1 2 3 -1 4 5 6". The sent() call
    // that checks it also empties the request list, so the later check sees the second declaration
    // alone.
    apply(s);
    EXPECT_TRUE(m_window->performPlayerAction(30, false, false));
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(30, " 0 1 2 3 -1 4 5 6")}));
    // A card moved into the other group moves in the list; the indexes stay the server's.
    data().startClientCardDrag(6, CPoint(0, 0));
    // Card 6, the last of the second group, goes to place 0 and joins the first group. The groups
    // become five and two cards: 6 0 1 2 3, the break, then 4 5.
    data().moveDraggedCardTo(0);
    data().endCardDrag();
    m_window->performPlayerAction(30, false, false);
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(30, " 6 0 1 2 3 -1 4 5")}));
}

// A dragged card decides the request whatever is selected; without one, exactly one selected card
// is needed to name a card. With none or two selected the request still goes out, but with an
// empty card list.
TEST_F(RummyWindowTest, DiscardAndFinishSendTheDraggedCardElseTheOneSelectedCard)
{
    struct Case
    {
        const char* name;
        std::vector<size_t> selected;
        // An index into the hand; -1 means that the case drags nothing.
        int64_t dragged;
        // The tail expected after the request's fixed part, with its leading space, as playEx()
        // appends it unchanged.
        std::string cards;
    };
    const Case cases[] = {
        {"one selected", {2}, -1, " 2"},
        {"none selected", {}, -1, ""},
        {"two selected", {1, 4}, -1, ""},
        {"dragged beats selection", {1, 4}, 5, " 5"},
    };
    open();
    for (int action : {31, 35})
        for (const Case& c : cases)
        {
            apply(deal(kHand, {31, 32, 35}));
            // The window lives through all eight rounds, so the selection is emptied here and the
            // drag ended after the action; otherwise one case's cards could decide the next one's
            // request.
            data().clearSelectedCards();
            for (size_t i : c.selected)
                data().selectClientCard(i);
            if (c.dragged >= 0)
                data().startClientCardDrag(size_t(c.dragged), CPoint(0, 0));
            m_window->performPlayerAction(action, false, false);
            data().endCardDrag();
            EXPECT_EQ(sent(), (std::vector<std::string>{playEx(action, c.cards)})) << c.name << " " << action;
        }
}

// Two separate refusals: action 31 is missing from the allowed set, and 34 is allowed but the turn
// belongs to seat 1. Neither may leave a request, so one check at the end covers both.
TEST_F(RummyWindowTest, ActionsNotAllowedOrOutOfTurnAreNotSent)
{
    open();
    apply(deal(kHand, {34}));
    m_window->performPlayerAction(31, false, false);
    CRummyClientGameState other = deal(kHand, {34});
    other.m_activeIdx = 1;
    apply(other);
    m_window->performPlayerAction(34, false, false);
    EXPECT_TRUE(sent().empty());
}

// Action 33 takes the top card of the open deck. It is refused when that card has the rank of the
// turned wild joker, whatever its suit, unless the card came from no seat. When the turned card is
// the printed joker, the aces take the place of that rank.
TEST_F(RummyWindowTest, AWildJokerOnTheOpenDeckIsRefusedUnlessItCameFromNoSeat)
{
    struct Case
    {
        const char* name;
        int wildJoker;
        int top;
        // The seat the top card came from; kNoSeat, 255, stands for none and lifts the refusal.
        uint64_t seat;
        bool refused;
    };
    const Case cases[] = {
        {"a seven under a wild seven from seat 3", card(kSeven, 3), card(kSeven, 1), 3, true},
        {"the same card from seat 255", card(kSeven, 3), card(kSeven, 1), kNoSeat, false},
        {"an ace under a printed joker", kJoker, card(kAce, 2), 3, true},
        {"an ace under a wild seven", card(kSeven, 3), card(kAce, 2), 3, false},
        {"no wild joker", -1, card(kSeven, 1), 3, false},
    };
    open();
    for (const Case& c : cases)
    {
        CRummyClientGameState s = deal(kHand, {33, 34});
        s.m_wildJoker = c.wildJoker;
        // The end of the vector is the top of the open deck; the card that deal() put there lies
        // underneath and plays no part.
        s.m_openDeck.push_back({c.top, c.seat});
        apply(s);
        m_host.m_boxes.clear();
        m_window->performPlayerAction(33, false, false);
        // The message box answers from the event loop, so its count and text are read only after
        // the events have run.
        settle();
        if (c.refused)
        {
            EXPECT_TRUE(sent().empty()) << c.name;
            // The count must hold before the text is read, since front() on an empty list is not
            // allowed.
            ASSERT_EQ(m_host.m_boxes.count(), 1) << c.name;
            EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(),
                      m_window->getText("error-message.table.rummy-wild-joker-from-open-deck").toStdString());
        }
        else
        {
            EXPECT_EQ(sent(), (std::vector<std::string>{playEx(33)})) << c.name;
            EXPECT_EQ(m_host.m_boxes.count(), 0) << c.name;
        }
    }
}

// One entry point, tableClicked(), serves the decks and the hand, and the point alone decides: the
// open deck sends 33, the closed deck 34, and a card changes its selection without a request.
TEST_F(RummyWindowTest, ClicksDrawFromTheDecksAndToggleCards)
{
    open();
    apply(deal(kHand, {32, 33, 34}));
    m_window->tableClicked(inside(data().m_openedDeckImage));
    // The closed deck is reached through its position, so the click goes two pixels in from its
    // corner instead of to the middle of a picture.
    m_window->tableClicked(CPoint(data().m_closedDeckPos.x + 2, data().m_closedDeckPos.y + 2));
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(33), playEx(34)}));
    m_window->tableClicked(cardPoint(3));
    EXPECT_TRUE(data().isClientCardSelected(3));
    m_window->tableClicked(cardPoint(3));
    EXPECT_FALSE(data().isClientCardSelected(3));
    // A seated player outside the deal clicks nothing.
    CRummyClientGameState out = deal(kHand, {34});
    // The hand stays in the state and just the seat's flags go, so it is the missing in-deal flag
    // that makes the click do nothing.
    out.m_seats[0].m_stateFlags = 0;
    apply(out);
    m_window->tableClicked(cardPoint(3));
    EXPECT_FALSE(data().isClientCardSelected(3));
}

// The distance is measured from the press point. Each round moves one pixel and then one more in
// the same direction: the second move is a single pixel from the first but two from the press, and
// that starts the drag. Right, down and left are tried.
TEST_F(RummyWindowTest, OnePixelStartsNoDragTwoPixelsDo)
{
    open();
    for (const CPoint& step : {CPoint(2, 0), CPoint(0, 2), CPoint(-2, 0)})
    {
        apply(deal(kHand, {31, 35}));
        const CPoint press = cardPoint(4);
        m_window->formMousePressed(press, true, false);
        // Halving the step gives the one-pixel move: 2 / 2 is 1, -2 / 2 is -1, and the other axis
        // stays 0.
        m_window->sceneMouseDragged(CPoint(press.x + step.x / 2, press.y + step.y / 2));
        EXPECT_EQ(data().m_draggedClientCard, -1);
        m_window->sceneMouseDragged(CPoint(press.x + step.x, press.y + step.y));
        EXPECT_EQ(data().m_draggedClientCard, 4) << step.x << "," << step.y;
        // Ends the drag so that the next direction starts with no card in hand.
        m_window->dropDraggedCard(true, press);
    }
}

// Follows a drag through the window's mouse handlers: press on a card, move past the two-pixel
// threshold, release over a target. The release arrives as tableClicked(), which treats the point
// as a drop because a card is being dragged.
TEST_F(RummyWindowTest, ADropOnTheFinishSlotSendsFinishOnTheOpenDeckDiscard)
{
    struct Case
    {
        const char* name;
        bool finish;
        int action;
    };
    open();
    for (const Case& c : {Case{"finish slot", true, 35}, Case{"open deck", false, 31}})
    {
        apply(deal(kHand, {31, 32, 35}));
        data().clearSelectedCards();
        // Card 0 is selected while card 5 is dragged, so the expected " 5" also proves that the
        // dragged card wins when the action comes from a drop.
        data().selectClientCard(0);
        const CPoint press = cardPoint(5);
        m_window->formMousePressed(press, true, false);
        m_window->sceneMouseDragged(CPoint(press.x + 10, press.y - 30));
        ASSERT_EQ(data().m_draggedClientCard, 5) << c.name;
        m_window->tableClicked(inside(c.finish ? data().m_finishSlotImage : data().m_openedDeckImage));
        EXPECT_EQ(sent(), (std::vector<std::string>{playEx(c.action, " 5")})) << c.name;
        EXPECT_EQ(data().m_draggedClientCard, -1) << c.name;
        // The drop also forgets the press: x is back to -1, so no old press point is left to
        // measure a later move from.
        EXPECT_EQ(m_window->leftPressPoint().x, -1);
    }
}

// The same hand and selection are drawn twice in state 3, first unlocked and then locked. The
// first half shows that the state itself leaves sorting and grouping available, so the second half
// can put their absence down to the lock.
TEST_F(RummyWindowTest, ALockedSeatInTheDeclaringStateNeitherDragsNorSortsNorGroups)
{
    open();
    CRummyClientGameState s = deal(kHand, {30});
    s.m_rummyTableState = 3;
    apply(s);
    // Two cards are selected because the group button needs at least two; with fewer, its absence
    // would say nothing about the lock.
    data().selectClientCard(0);
    data().selectClientCard(1);
    m_window->EnableControls();
    EXPECT_TRUE(shown(m_window->sortButton()));
    EXPECT_TRUE(shown(m_window->groupButton()));

    // The bit is added to the flags: the seat stays in the deal, and the lock is the one
    // difference from the state before.
    s.m_seats[0].m_stateFlags |= CTableDialogRummy::kSeatLocked;
    apply(s);
    EXPECT_FALSE(shown(m_window->sortButton()));
    EXPECT_FALSE(shown(m_window->groupButton()));
    const CPoint press = cardPoint(2);
    m_window->formMousePressed(press, true, false);
    // Twenty pixels is far beyond the two that start a drag, so the refusal comes from the lock
    // and not from the distance.
    m_window->sceneMouseDragged(CPoint(press.x + 20, press.y));
    EXPECT_EQ(data().m_draggedClientCard, -1);
}

// The number of selected cards drives the buttons: two or more enable grouping, exactly one
// enables discard and finish, and none enables nothing. The action buttons must exist first, hence
// SetActionControls() before they are looked up.
TEST_F(RummyWindowTest, GroupingNeedsTwoCardsDiscardAndFinishExactlyOne)
{
    open();
    apply(deal(kHand, {31, 32, 35}));
    m_window->SetActionControls(true);
    Poker::gui::IActionButton* discard = m_window->findActionButton(31);
    Poker::gui::IActionButton* finish = m_window->findActionButton(35);
    ASSERT_NE(discard, nullptr);
    ASSERT_NE(finish, nullptr);
    auto* discardWindow = dynamic_cast<Poker::scl::IWindow*>(discard);
    auto* finishWindow = dynamic_cast<Poker::scl::IWindow*>(finish);
    struct Case
    {
        std::vector<size_t> selected;
        bool group;
        bool discardOrFinish;
    };
    for (const Case& c : {Case{{}, false, false}, Case{{1}, false, true}, Case{{1, 2}, true, false},
                          Case{{1, 2, 3}, true, false}})
    {
        data().clearSelectedCards();
        for (size_t i : c.selected)
            data().selectClientCard(i);
        // Changing the selection through the data object does not go through the window's click
        // handling, so the test asks for the refresh: EnableControls() for the group button, and a
        // call for each of the two action buttons.
        m_window->EnableControls();
        m_window->updateActionButtonEnabled(discard);
        m_window->updateActionButtonEnabled(finish);
        EXPECT_EQ(enabled(m_window->groupButton()), c.group) << c.selected.size();
        EXPECT_EQ(discardWindow->isEnabled(), c.discardOrFinish) << c.selected.size();
        EXPECT_EQ(finishWindow->isEnabled(), c.discardOrFinish) << c.selected.size();
    }
    // The group button makes the selected cards a group; the split hand hides the sort button.
    EXPECT_TRUE(shown(m_window->sortButton()));
    // The loop's last case left cards 1, 2 and 3 selected, so these become the new group. The
    // click clears the selection as well, which a further grouping would otherwise start from.
    m_window->groupButton()->click();
    EXPECT_TRUE(data().hasSeveralGroups());
    EXPECT_FALSE(shown(m_window->sortButton()));
    EXPECT_EQ(data().selectedCardsCount(), 0u);
}

// Suits come first and ranks rise within a suit: the two cards of suit 0, ranks 0 and 3, go before
// the two of suit 2, ranks 4 and 9. The order is read from the window's own card list, left to
// right.
TEST_F(RummyWindowTest, SortOrdersTheHandBySuit)
{
    open();
    apply(deal({card(9, 2), card(0, 0), card(4, 2), card(3, 0)}, {31}));
    m_window->sortButton()->click();
    std::vector<int> codes;
    for (const auto& c : data().m_clientCards)
        codes.push_back(c.card);
    EXPECT_EQ(codes, (std::vector<int>{card(0, 0), card(3, 0), card(4, 2), card(9, 2)}));
}

// A seat left out of the deal in play (taken mid-deal, or below the table's minimum) has no hand
// to sort or group.
TEST_F(RummyWindowTest, NoSortOrGroupWithoutAHand)
{
    open();
    // State 2 is the deal in play and 3 the laying down; the buttons must stay away in both when
    // the seat has no cards.
    for (const int tableState : {2, 3})
    {
        SCOPED_TRACE(tableState);
        CRummyClientGameState s = deal(kHand, {});
        s.m_rummyTableState = tableState;
        s.m_activeIdx = 1;
        s.m_seats[0].m_stateFlags = 0;
        s.m_seats[0].m_cards = Poker::CCardsSet();
        apply(s);
        EXPECT_TRUE(data().m_clientCards.empty());
        EXPECT_FALSE(shown(m_window->sortButton()));
        EXPECT_FALSE(shown(m_window->groupButton()));

        // Dealt in, the hand is sorted again.
        apply(deal(kHand, {}));
        // No action is allowed in this state either, so the sort button depends on having a hand
        // and not on having something to play.
        EXPECT_TRUE(shown(m_window->sortButton()));
    }
}

// Three stages: hidden at a table of type 'A', shown but disabled at type 'W' without results, and
// enabled with the first result. shown() and enabled() are checked separately because a disabled
// button is still visible.
TEST_F(RummyWindowTest, TheScoreBoardIsHiddenAtPointsTablesAndDisabledUntilTheFirstResult)
{
    open('A');
    apply(deal(kHand, {34}));
    EXPECT_FALSE(shown(m_window->scoreBoardButton()));

    m_host.closeAll();
    open('W');
    CRummyClientGameState s = deal(kHand, {34}, 'W');
    apply(s);
    EXPECT_TRUE(shown(m_window->scoreBoardButton()));
    EXPECT_FALSE(enabled(m_window->scoreBoardButton()));
    // A default result is enough: the button asks whether there is one, and its contents do not
    // matter here.
    s.m_handResults.emplace_back();
    apply(s);
    EXPECT_TRUE(enabled(m_window->scoreBoardButton()));
    m_window->scoreBoardButton()->click();
    EXPECT_NE(m_window->scoreBoardPanel(), nullptr);
}

// The seconds left come from the wall clock, which the fixture replaces with m_nowUs, and not from
// the number of timer ticks. The test moves that clock by hand in microseconds and fires the timer
// itself, so no real time has to pass.
TEST_F(RummyWindowTest, ThePauseShowsItsSecondsCountsDownAndGoesAtZero)
{
    open();
    CRummyClientGameState s = deal(kHand, {});
    s.m_rummyTableState = CTableDialogRummy::kStatePause;
    s.m_tableState = 0;
    s.m_pausedSec = 10;
    apply(s);
    Poker::scl::IWindow* popup = m_window->controlAt("/popup-info");
    ASSERT_NE(popup, nullptr);
    const auto text = [&]
    {
        CStringUtf8 t;
        popup->getText(t);
        return t.toStdString();
    };
    // Builds the expected line from the window's own string, so the check does not depend on its
    // wording.
    const auto pauseText = [&](int seconds)
    {
        return lum::base::formatPlaceholders(m_window->getString("dlg.table.rummy.wait-start-pause"), seconds)
            .toStdString();
    };
    EXPECT_FALSE(popup->isHidden());
    EXPECT_EQ(text(), pauseText(10));
    EXPECT_NE(m_window->findTimer(CTableDialogRummy::kPauseTimer), nullptr);
    // A later state of the same pause starts no new count-down.
    m_nowUs += 1000000;
    // The state still says 10 seconds, now one second later. Had it restarted the count, the next
    // tick would show 10 instead of 9.
    apply(s);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogRummy::kPauseTimer));
    EXPECT_EQ(text(), pauseText(9));
    // 1.0 and 8.4 seconds make 9.4 of the 10, and the 0.6 left must read as 1 and not 0. The line
    // jumps from 9 to 1 in one tick, as it follows the clock.
    m_nowUs += 8400000;
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogRummy::kPauseTimer));
    EXPECT_EQ(text(), pauseText(1));
    // The last 0.6 seconds bring the elapsed time to exactly 10. At zero the popup hides and the
    // timer is removed, so nothing keeps ticking.
    m_nowUs += 600000;
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogRummy::kPauseTimer));
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(m_window->findTimer(CTableDialogRummy::kPauseTimer), nullptr);
}

// The next deal starting ends the count-down of the pause before it, whatever its seconds left:
// the felt's line no longer says when the deal in play starts.
TEST_F(RummyWindowTest, TheDealStartingEndsThePauseCountDown)
{
    open();
    Poker::scl::IWindow* popup = m_window->controlAt("/popup-info");
    ASSERT_NE(popup, nullptr);
    CRummyClientGameState pause = deal(kHand, {});
    pause.m_rummyTableState = CTableDialogRummy::kStatePause;
    pause.m_tableState = 0;
    // One less than the 900 that deal() sets, so the state applied later belongs to a new deal.
    pause.m_gameId = 899;
    pause.m_pausedSec = 1;
    apply(pause);
    ASSERT_FALSE(popup->isHidden());
    ASSERT_NE(m_window->findTimer(CTableDialogRummy::kPauseTimer), nullptr);
    // The room's pause ended before the count-down's last second.
    m_nowUs += 500000;
    // Half of the pause's one second is still left and no timer has been fired, so it is the new
    // state itself that must end the count-down.
    apply(deal(kHand, {34, 32}));
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(m_window->findTimer(CTableDialogRummy::kPauseTimer), nullptr);
    // Later states of the deal bring no count-down back.
    m_nowUs += 1000000;
    apply(deal(kHand, {31, 35, 32}));
    EXPECT_TRUE(popup->isHidden());
}

// The action buttons follow the state drawn: once it gives the player nothing to play, the
// buttons of an earlier turn go, whether the deal ended or another seat acts.
TEST_F(RummyWindowTest, ATurnTheDrawnStateNoLongerGivesLeavesNoActionButton)
{
    struct Case
    {
        const char* name;
        int tableState;
        uint64_t active;
        std::set<int32_t> actions;
    };
    // The first two cases end the deal, with no seat to act; the third keeps state 3 and passes
    // the turn to seat 1. In all three the allowed set is empty.
    const Case cases[] = {
        {"the results", CTableDialogRummy::kStateResults, kNoSeat, {}},
        {"the pause", CTableDialogRummy::kStatePause, kNoSeat, {}},
        {"another seat to lay down", 3, 1, {}},
    };
    // Collects the actions of the buttons a player could see; empty places in the list, buttons
    // without a window and hidden buttons are left out, so a button may be hidden or removed to
    // pass.
    const auto shownActions = [&]
    {
        std::set<int> actions;
        for (const auto& button : m_window->actionButtons())
            if (button && button->isWindow() && !button->isHidden())
                actions.insert(button->action());
        return actions;
    };
    open();
    for (const Case& c : cases)
    {
        // The player's turn to lay the hand down after another seat declared.
        CRummyClientGameState declaring = deal(kHand, {CTableDialogRummy::kDeclare});
        declaring.m_rummyTableState = 3;
        apply(declaring);
        m_window->SetActionControls(true);
        ASSERT_EQ(shownActions(), std::set<int>{CTableDialogRummy::kDeclare}) << c.name;
        // A copy of the declaring state, with the same game and hand: only the fields of the turn
        // and the table's state differ. SetActionControls() is not called again, so applying the
        // state must clear the button by itself.
        CRummyClientGameState later = declaring;
        later.m_rummyTableState = c.tableState;
        later.m_activeIdx = c.active;
        later.m_availableActions = c.actions;
        if (c.tableState == CTableDialogRummy::kStatePause)
        {
            later.m_tableState = 0;
            later.m_pausedSec = 5;
        }
        apply(later);
        EXPECT_EQ(shownActions(), std::set<int>{}) << c.name;
    }
}

// The window has to tell two ways of opening apart: a panel opened by the results state closes
// with the next state in play, while one opened by the button stays until the button closes it.
// Closing it by hand does not stop the next results state from opening it.
TEST_F(RummyWindowTest, TheResultsPanelOpenedByItsButtonSurvivesLaterStates)
{
    open();
    auto* panel = dynamic_cast<Poker::scl::IWindow*>(m_window->resultsPanel());
    ASSERT_NE(panel, nullptr);
    CRummyClientGameState playing = deal(kHand, {34});
    apply(playing);
    EXPECT_TRUE(panel->isHidden());
    // The results state opens it; the next deal closes it.
    CRummyClientGameState results = deal(kHand, {});
    results.m_rummyTableState = CTableDialogRummy::kStateResults;
    apply(results);
    EXPECT_FALSE(panel->isHidden());
    apply(playing);
    EXPECT_TRUE(panel->isHidden());
    // Opened by the button it stays; closed by the button only the results state opens it.
    m_window->resultsButton()->click();
    EXPECT_FALSE(panel->isHidden());
    apply(playing);
    EXPECT_FALSE(panel->isHidden());
    m_window->resultsButton()->click();
    EXPECT_TRUE(panel->isHidden());
    apply(playing);
    EXPECT_TRUE(panel->isHidden());
    apply(results);
    EXPECT_FALSE(panel->isHidden());
}

// The rummy texts need both conditions: the table in state 2 or 3 and the client's seat in the
// deal. The third case drops the seat's flag and the fourth uses another table state, and either
// one brings back the common texts.
TEST_F(RummyWindowTest, TheStandUpAndLeaveTextsFollowTheDeal)
{
    open();
    // The boxes answer No, so asking to stand up goes no further and the same window can serve the
    // next case.
    m_host.m_boxes.setAccept(false);
    struct Case
    {
        int rummyState;
        uint32_t seatFlags;
        bool rummyText;
    };
    for (const Case& c :
         {Case{2, CTableDialogRummy::kSeatInDeal, true}, Case{3, CTableDialogRummy::kSeatInDeal, true},
          Case{2, 0, false}, Case{4, CTableDialogRummy::kSeatInDeal, false}})
    {
        CRummyClientGameState s = deal(kHand, {});
        s.m_rummyTableState = c.rummyState;
        s.m_seats[0].m_stateFlags = c.seatFlags;
        apply(s);
        EXPECT_EQ(m_window->leaveConfirmationText().toStdString(),
                  m_window
                      ->getText(c.rummyText ? "confirmation-message.table.leave-rummy"
                                            : "confirmation-message.table.leave")
                      .toStdString());
        // Must come before the stand-up click, as the count of 1 and the first text below are
        // meant for this round's box alone.
        m_host.m_boxes.clear();
        m_window->standUpButtonClicked();
        settle();
        ASSERT_EQ(m_host.m_boxes.count(), 1);
        EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(),
                  m_window
                      ->getText(c.rummyText ? "confirmation-message.table.standup-rummy"
                                            : "confirmation-message.table.standup")
                      .toStdString());
    }
}

// The window writes each plate's money line as it reads the seat: its chips, and at a pool or deals
// table the points after them; the scene draws the line as written.
TEST_F(RummyWindowTest, EveryPlateShowsItsChipsAndAPoolsPointsAfterThem)
{
    open('W');
    CRummyClientGameState s = deal(kHand, {}, 'W');
    struct Case
    {
        int64_t cash;
        int points;
        const char* afterChips;
    };
    // Case i goes to seat i, one for each of the four seats. Points follow the chips whenever they
    // are not zero, a negative score with its sign, and a seat without chips still gets a line.
    const Case cases[] = {{1000, 0, ""}, {1000000, 45, " · 45"}, {60, -3, " · -3"}, {0, 0, ""}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        s.m_seats[i].m_cash = cases[i].cash;
        s.m_seats[i].m_points = cases[i].points;
    }
    // This does the first part of apply() by hand, because apply() would also run the updates and
    // the text could no longer be checked as first read.
    auto* helper = m_window->rummyDataHelper();
    helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(s.clone()));
    // The seats as read, before the scene draws them.
    m_window->parseGraphicData(false);
    std::vector<std::string> written;
    for (size_t i = 0; i < std::size(cases); ++i)
        written.push_back(data().m_stackTexts.at(i).text.toStdString());
    apply(s);
    Poker::gui::CTableGraphicsSceneRummy* scene = m_window->rummyScene();
    ASSERT_NE(scene, nullptr);
    scene->updateAllSeats();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE("seat " + std::to_string(i));
        // The money part comes from the helper's own formatting, so the test fixes what follows
        // the chips and not how an amount is written.
        const std::string line =
            std::string(helper->formatFunds(cases[i].cash).c_str()) + cases[i].afterChips;
        EXPECT_EQ(written[i], line) << "as the window read the seat";
        EXPECT_EQ(data().m_stackTexts.at(i).text.toStdString(), line);
        // The line is compared at three points: as first read, after the scene has drawn, and in
        // the scene's text item, so a scene that rewrote it on the way would be caught.
        const auto item = scene->m_stackTexts.find(i);
        ASSERT_NE(item, scene->m_stackTexts.end());
        const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(item->second);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->graphicsText().rawText().toStdString(), line) << "as drawn";
    }
}

// The seat's confirm bit in the results state raises the question, and the game's id keeps it from
// being asked twice. The box count is never cleared here, so it runs on through the test: 1, then
// 2, then still 2.
TEST_F(RummyWindowTest, ThePoolQuestionComesOncePerDealAndYesSends14)
{
    open('W');
    CRummyClientGameState s = deal(kHand, {}, 'W');
    s.m_rummyTableState = CTableDialogRummy::kStateResults;
    s.m_seats[0].m_stateFlags |= CTableDialogRummy::kSeatConfirm;
    apply(s);
    // The same state comes again while the first box is still unanswered and must not open a
    // second; one box and one request remain after settle().
    apply(s);
    settle();
    EXPECT_EQ(m_host.m_boxes.count(), 1);
    EXPECT_EQ(sent(), (std::vector<std::string>{"PlayerCommand " + std::to_string(kTableId) + " 0 14"}));
    // The next deal asks again; No sends nothing.
    m_host.m_boxes.setAccept(false);
    // A new id alone makes it a new deal for the question, with the state and the seat's bit
    // unchanged.
    s.m_gameId += 1;
    apply(s);
    settle();
    EXPECT_EQ(m_host.m_boxes.count(), 2);
    EXPECT_TRUE(sent().empty());
    // Without the seat's bit no question.
    s.m_gameId += 1;
    s.m_seats[0].m_stateFlags &= ~CTableDialogRummy::kSeatConfirm;
    apply(s);
    settle();
    EXPECT_EQ(m_host.m_boxes.count(), 2);
}

// The question is about the match the room deals next: left open until that match is dealt without
// the seat, it goes, and a Yes can no longer be pressed for nothing. In the pause before the deal
// it stays, and a Yes there still takes the seat in.
TEST_F(RummyWindowTest, ThePoolQuestionGoesWhenItsMatchIsDealtWithoutTheSeat)
{
    const std::string confirm = "PlayerCommand " + std::to_string(kTableId) + " 0 14";
    const struct
    {
        const char* name;
        int32_t nextState;
        // Added to the game's id: 1 makes the next state a new deal, 0 keeps it in the one the
        // question was asked in.
        uint32_t nextGame;
        uint32_t seatFlags;
        // Whether the question must still be on the screen once the next state is drawn.
        bool open;
        std::vector<std::string> sent;
    } cases[] = {
        {"the match dealt without the seat", CTableDialogRummy::kStatePlaying, 1, 0, false, {}},
        {"its laying down without the seat", 3, 1, 0, false, {}},
        {"the pause before its deal", CTableDialogRummy::kStatePause, 0, 0, true, {confirm}},
        {"the results again",
         CTableDialogRummy::kStateResults,
         0,
         CTableDialogRummy::kSeatConfirm,
         true,
         {confirm}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        open('V');
        CRummyClientGameState s = deal(kHand, {}, 'V');
        s.m_rummyTableState = CTableDialogRummy::kStateResults;
        // The flags are set and not added to, so the seat is asked while it is not in the deal.
        s.m_seats[0].m_stateFlags = CTableDialogRummy::kSeatConfirm;
        apply(s);
        // The events have not run yet, so the box is still waiting. This is the moment the test
        // needs: the next state is applied between the question and its answer.
        ASSERT_TRUE(m_window->hasNativeMessageBoxes()) << "asked";
        // The next state comes before the player answers.
        s.m_rummyTableState = c.nextState;
        s.m_gameId += c.nextGame;
        s.m_seats[0].m_stateFlags = c.seatFlags;
        s.m_seats[0].m_cards = Poker::CCardsSet();
        apply(s);
        EXPECT_EQ(m_window->hasNativeMessageBoxes(), c.open);
        // A box that is still open gets its Yes here and sends the request; one that the new state
        // closed sends nothing. The sent list therefore confirms what hasNativeMessageBoxes()
        // said.
        settle();
        EXPECT_EQ(sent(), c.sent);
        // Each case opens its own window, and since deal() starts from the same game id again, a
        // window that remembered the last question might not ask. The requests are dropped as
        // well, so the next check starts empty.
        m_host.closeAll();
        m_host.m_services.m_requests.clear();
    }
}

} // namespace rummywindowtest

namespace rummywindowtest
{

// The window's message shown through its own path.
class CMessageRummy : public CTableDialogRummy
{
public:
    using CTableDialogCommon::showTableMessage;
    using CTableDialogRummy::CTableDialogRummy;
};

// The lost game server's message lies on the felt clear of the decks and the slots: a card
// drawn over it would hide the words.
TEST_F(RummyWindowTest, TheLostServerMessageLiesClearOfTheDecksAndSlots)
{
    // Opened as the derived class, whose using declaration makes showTableMessage() callable from
    // the test; m_window is set too, because apply() works on it.
    auto* opened = m_host.openAs<CMessageRummy>(m_host.cashTable(4, 'W', 'F'));
    ASSERT_NE(opened, nullptr);
    m_window = opened;
    CTableDialogRummy& window = *opened;
    CRummyClientGameState s = deal(kHand, {31, 35});
    // A second card on the open deck, so the message is checked against a deck in use.
    s.m_openDeck.push_back({card(6, 2), 3});
    apply(s);
    m_window->parseGraphicData(true);
    Poker::scl::IStatic* label = window.tableMessageLabel();
    ASSERT_NE(label, nullptr);
    Poker::scl::IWindow* message = Poker::scl::WIN(label);
    ASSERT_TRUE(message != nullptr && message->isWindow());
    opened->showTableMessage(window.getString("dlg.table.disconnected"));
    ASSERT_FALSE(message->isHidden());
    auto* scene = dynamic_cast<Poker::gui::CTableGraphicsSceneRummy*>(window.graphicsScene());
    ASSERT_NE(scene, nullptr);
    auto* view = qobject_cast<QGraphicsView*>(scene->view());
    ASSERT_NE(view, nullptr);
    QWidget* widget = qobject_cast<QWidget*>(message->qObject());
    ASSERT_NE(widget, nullptr);
    // The label is a widget while the cards are scene items, so its corner is taken to the
    // top-level window and from there into the view's viewport. mapFrom() needs that window to be
    // an ancestor of the viewport, so both must sit in the same one.
    const QPoint topLeft =
        view->viewport()->mapFrom(widget->window(), widget->mapTo(widget->window(), QPoint(0, 0)));
    // From viewport pixels to scene units, so that the view's scale and scroll are taken into
    // account; the mapping gives a polygon, whose bounding rectangle is compared with the items.
    const QRectF box = view->mapToScene(QRect(topLeft, widget->size())).boundingRect();
    for (const auto& [item, what] :
         {std::pair{scene->m_openedDeckItem, "open deck"}, std::pair{scene->m_closedDeckItem, "closed deck"},
          std::pair{scene->m_wildJokerItem, "wild joker"}, std::pair{scene->m_finishSlotItem, "finish slot"}})
    {
        ASSERT_NE(item, nullptr) << what;
        // The item's rectangle is taken in scene coordinates, the same as the box; its own
        // coordinates would leave out where it stands.
        EXPECT_FALSE(box.intersects(item->sceneBoundingRect())) << "the message meets the " << what;
    }
    // Nor the seats' cards.
    for (const auto* cards : {&scene->m_hiddenCards, &scene->m_shownCards, &scene->m_allCards})
        for (const auto& [seat, list] : *cards)
            for (const auto& c : list)
                if (c.item != nullptr)
                    EXPECT_FALSE(box.intersects(c.item->sceneBoundingRect()))
                        << "the message meets seat " << seat << "'s card " << c.slot;
}

} // namespace rummywindowtest
