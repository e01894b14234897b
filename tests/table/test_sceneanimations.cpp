// The table scene's animations, run deterministically: the start timer fired through the
// scene's timer operation, the group stepped with setCurrentTime. The group per event type,
// deals and their targets, the quick deal, pauses between moves, board flips, pots to winners,
// stacking of temporary items, stop (also a stop of the group before its end) and the listener's
// single report.
#include "scenefixture.h"

#include "gamestate/canimationevent.h"
#include "table/cqtgraphicscustompixmapitem.h"

#include <QCoreApplication>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace sceneanimations_test
{

using namespace scenetest;
using Poker::CAnimationEvent;

// A test calls preflop() first, because setFrame() writes through m_h and m_d, which are null
// until then. It then hands an event() to animateEvent(), which makes a group that normally waits
// for the start timer. From there the test runs it with finish(), steps it with fireStartTimer()
// and setCurrentTime(), or cuts it with stopAnimation(). What the scene reported is read from
// m_listener.finished.
class SceneAnimationTest : public SceneTest
{
protected:
    // A 6-seat preflop table whose animation frame is the drawing state throughout.
    CTestScene& preflop(const CClientGameState& st = holdem(6))
    {
        // The order matters: the graphics data is loaded from the helper, and both must hold the
        // state before scene() builds the items from them.
        m_h = &helper(6);
        m_d = &load(*m_h);
        prepare(*m_h, *m_d, st);
        // All three states are equal here, so an event that needs a change, such as a new board
        // card or dealer, needs a second setFrame() after this call.
        setFrame(st, st, st);
        return scene(*m_d);
    }
    // The states are copied into the helper. A test that edits its local state afterwards must
    // call this again, or the animation still works from the old values.
    void setFrame(const CClientGameState& from, const CClientGameState& to, const CClientGameState& result)
    {
        *m_h->detachAnimationFromState() = from;
        *m_h->detachAnimationToState() = to;
        *m_h->detachAnimationResultState() = result;
    }
    // What action and funds stand for depends on the type: for type 18 funds is the length of the
    // pause in milliseconds, for type 11 action is the index of the pot. The default seat 255
    // serves events that belong to no single seat.
    static CAnimationEvent event(int type, uint64_t seat = 255, int action = 0, long long funds = 0,
                                 std::vector<uint64_t> args = {})
    {
        CAnimationEvent e(type);
        e.m_seatIdx = seat;
        e.m_action = action;
        e.m_funds = funds;
        e.m_args = std::move(args);
        return e;
    }
    Poker::gui::CGameDataHelper* m_h = nullptr;
    Poker::gui::CTableGraphicsData* m_d = nullptr;
};

TEST_F(SceneAnimationTest, IdleTypesAndTheRefreshOfType10)
{
    CTestScene& s = preflop();
    // at() throws if seat 1 has no nick, so the check after the removal can't pass merely because
    // the item was never there.
    QGraphicsItem* nick = s.m_nickTexts.at(1);
    // The missing nick is the probe: a refresh draws it again, so its presence after an event
    // tells whether that event refreshed the scene.
    s.removeTextItem(s.m_nickTexts, 1);
    ASSERT_FALSE(s.m_nickTexts.count(1));
    (void)nick;
    s.animateEvent(event(4));
    EXPECT_FALSE(s.isAnimating());
    EXPECT_FALSE(s.m_nickTexts.count(1)) << "type 4: no refresh";
    s.animateEvent(event(10));
    EXPECT_FALSE(s.isAnimating());
    EXPECT_TRUE(s.m_nickTexts.count(1)) << "type 10 refreshes";
    s.animateEvent(event(30));
    EXPECT_FALSE(s.isAnimating());
    // Events that start no animation must not report an end either.
    EXPECT_TRUE(m_listener.finished.empty());
}

TEST_F(SceneAnimationTest, PauseOfZeroRunsOnceAfterTheDelay)
{
    CTestScene& s = preflop();
    // A length of zero still makes a group, so the scene counts as animating and the listener gets
    // its report as for any other pause.
    s.animateEvent(event(18, 255, 0, 0));
    ASSERT_TRUE(s.isAnimating());
    ASSERT_NE(s.startTimer(), nullptr);
    // isAnimating() is already true while the group is stopped, so it covers the wait for the
    // timer as well as the motion itself.
    EXPECT_EQ(s.animationGroup()->state(), QAbstractAnimation::Stopped) << "waits for the start timer";
    s.finish();
    EXPECT_FALSE(s.isAnimating());
    EXPECT_EQ(m_listener.finished.size(), 1u);
    EXPECT_EQ(m_listener.finished[0], &s);
}

TEST_F(SceneAnimationTest, PausesAreClampedAndSuppressible)
{
    CTestScene& s = preflop();
    // 60000 ms asked for, 10000 ms given: the length of a type 18 pause is cut to ten seconds.
    s.animateEvent(event(18, 255, 0, 60000));
    ASSERT_TRUE(s.isAnimating());
    EXPECT_EQ(s.animationGroup()->totalDuration(), 10000);
    s.stopAnimation();
    // Type 12 carries no length in its event and waits a fixed 250 ms.
    s.animateEvent(event(12));
    ASSERT_TRUE(s.isAnimating());
    EXPECT_EQ(s.animationGroup()->totalDuration(), 250);
    s.stopAnimation();
    s.pauseSuppressed = true;
    s.animateEvent(event(12));
    EXPECT_FALSE(s.isAnimating());
    // Two animations were stopped and one was never made; stopAnimation() ends an animation
    // without telling the listener.
    EXPECT_TRUE(m_listener.finished.empty());
}

TEST_F(SceneAnimationTest, DealSendsEachCardWhereTheRedrawPutsIt)
{
    CClientGameState st = holdem(6);
    // Three unknown cards make the redraw place three face-down items at seat 2, which the end
    // points of the motions are compared with below.
    st.m_seats[2].m_cards.setCards({-1, -1, -1});
    CTestScene& s = preflop(st);
    // Seat 2 is named three times, once as the event's seat and twice in its arguments, and so
    // gets three backs.
    s.animateEvent(event(1, 2, 0, 0, {2, 2}));
    ASSERT_TRUE(s.isAnimating());
    ASSERT_EQ(s.temporaryItems().size(), 3u);
    for (const auto& item : s.temporaryItems())
        EXPECT_FALSE(item.first->isVisible()) << "hidden until the group starts";
    s.fireStartTimer();
    for (const auto& item : s.temporaryItems())
        EXPECT_TRUE(item.first->isVisible());
    auto* group = s.animationGroup();
    ASSERT_EQ(group->animationCount(), 3);
    // Pausing keeps Qt's clock from moving the group on between the checks; 150 is then exactly
    // half of the 300 ms each card travels.
    group->pause();
    group->setCurrentTime(150);
    const auto& hidden = s.m_hiddenCards.at(2);
    ASSERT_EQ(hidden.size(), 3u);
    for (int k = 0; k < 3; ++k)
    {
        auto* move = qobject_cast<QPropertyAnimation*>(group->animationAt(k));
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->duration(), 300);
        // The target is checked by two routes, the origin computed from the graphics data and the
        // position of the item already drawn. If they differed, the card would jump when the
        // temporary back is replaced.
        const Poker::scl::CPoint origin = m_d->seatCardsOrigin(2, uint64_t(k));
        EXPECT_EQ(move->endValue().toPointF(), QPointF(origin.x, origin.y)) << k;
        EXPECT_EQ(hidden[size_t(k)].item->pos(), move->endValue().toPointF())
            << "the redraw puts card " << k << " there";
        QGraphicsItem* item = s.temporaryItems()[size_t(k)].first;
        // The base is a double on purpose: 2147483647.0 + 2 + 0 gives 2147483649, which an int sum
        // could not hold.
        EXPECT_EQ(item->zValue(), 2147483647.0 + 2 + k);
        EXPECT_NE(item->pos(), move->startValue().toPointF()) << "on its way at half time";
        EXPECT_NE(item->pos(), move->endValue().toPointF());
    }
    // The first two backs start as far apart in x as they end, so they keep their spacing on the
    // way.
    EXPECT_EQ(qobject_cast<QPropertyAnimation*>(group->animationAt(1))->startValue().toPointF().x() -
                  qobject_cast<QPropertyAnimation*>(group->animationAt(0))->startValue().toPointF().x(),
              m_d->seatCardsOrigin(2, 1).x - m_d->seatCardsOrigin(2, 0).x)
        << "the backs leave the widow fanned";
    // Reaching the total duration makes Qt stop the group even though it was paused, and that stop
    // is what clears the items and reports.
    s.animationGroup()->setCurrentTime(s.animationGroup()->totalDuration());
    EXPECT_TRUE(s.temporaryItems().empty());
    EXPECT_EQ(m_listener.finished.size(), 1u);
}

TEST_F(SceneAnimationTest, QuickDealStartsAtOnceAndTheNextWaits)
{
    CTestScene& s = preflop();
    s.quickDeal = true;
    s.animateEvent(event(1, 1));
    ASSERT_TRUE(s.isAnimating());
    // With quickDeal set the group already runs when animateEvent() returns, so no start timer has
    // to be fired.
    EXPECT_EQ(s.animationGroup()->state(), QAbstractAnimation::Running);
    s.animationGroup()->setCurrentTime(s.animationGroup()->totalDuration());
    EXPECT_EQ(m_listener.finished.size(), 1u);
    // Without the flag the same event goes back to waiting, so starting at once does not carry
    // over from the deal before.
    s.quickDeal = false;
    s.animateEvent(event(1, 1));
    ASSERT_TRUE(s.isAnimating());
    EXPECT_EQ(s.animationGroup()->state(), QAbstractAnimation::Stopped);
    ASSERT_NE(s.startTimer(), nullptr);
    EXPECT_FALSE(s.startsAtOnce());
}

TEST(ScenePauses, RunsOfMovesAndPausesFormASequence)
{
    QObject target;
    // The property is set first because QPropertyAnimation warns about animating one that does not
    // exist. The target is declared before the groups, so it outlives the animations that point at
    // it.
    target.setProperty("x", 0);
    const auto move = [&target](int ms)
    {
        auto* a = new QPropertyAnimation(&target, "x");
        a->setDuration(ms);
        a->setStartValue(0);
        a->setEndValue(1);
        return a;
    };
    QParallelAnimationGroup group;
    auto* first = move(100);
    auto* second = move(200);
    auto* pause = new QPauseAnimation(250);
    auto* last = move(50);
    // The vector's type is spelled out because the four pointers have different classes and share
    // only the base QAbstractAnimation.
    for (QAbstractAnimation* a : std::vector<QAbstractAnimation*>{first, second, pause, last})
        group.addAnimation(a);
    // The group is rearranged in place and keeps the same animation objects, which is why the raw
    // pointers can be compared afterwards. Moves of 100 and 200 before a pause become one parallel
    // part, so the whole lasts 200 + 250 + 50 = 500 ms.
    CTableGraphicsSceneBase::arrangePauses(group);
    ASSERT_EQ(group.animationCount(), 1);
    auto* sequence = qobject_cast<QSequentialAnimationGroup*>(group.animationAt(0));
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->animationCount(), 3);
    auto* together = qobject_cast<QParallelAnimationGroup*>(sequence->animationAt(0));
    ASSERT_NE(together, nullptr);
    EXPECT_EQ(together->animationAt(0), first);
    EXPECT_EQ(together->animationAt(1), second);
    EXPECT_EQ(sequence->animationAt(1), pause);
    // A run of one move goes into the sequence directly, without a parallel group around it.
    EXPECT_EQ(sequence->animationAt(2), last);
    EXPECT_EQ(group.totalDuration(), 200 + 250 + 50);

    QParallelAnimationGroup pauses;
    pauses.addAnimation(move(100));
    pauses.addAnimation(new QPauseAnimation(250));
    pauses.addAnimation(new QPauseAnimation(400));
    CTableGraphicsSceneBase::arrangePauses(pauses);
    // The pauses of 250 and 400 overlap instead of adding up: 500 ms in all, not 750.
    EXPECT_EQ(pauses.totalDuration(), 100 + 400) << "adjacent pauses wait as long as the longer one";

    QParallelAnimationGroup lone;
    auto* only = new QPauseAnimation(300);
    lone.addAnimation(only);
    CTableGraphicsSceneBase::arrangePauses(lone);
    EXPECT_EQ(lone.animationAt(0), only) << "a lone pause is left as it is";
}

TEST_F(SceneAnimationTest, BoardCardOfUnknownCodeOnlyTurnsItsBack)
{
    CClientGameState before = holdem(6);
    before.m_desk.m_board = {card(1, 1), card(2, 2), card(3, 3)};
    CClientGameState after = before;
    // The code -1 stands for a card not known yet, so there is no face to turn up and the sequence
    // ends with the back edge-on.
    after.m_desk.m_board.push_back(-1);
    CTestScene& s = preflop(before);
    // The new card is only in the result state; the from and to states still show three cards.
    setFrame(before, before, after);
    s.animateEvent(event(2, 255, 0));
    ASSERT_TRUE(s.isAnimating());
    EXPECT_EQ(s.temporaryItems().size(), 1u) << "only the back";
    ASSERT_EQ(s.animationGroup()->animationCount(), 1);
    auto* sequence = qobject_cast<QSequentialAnimationGroup*>(s.animationGroup()->animationAt(0));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->animationCount(), 2) << "move, turn edge-on";
    EXPECT_EQ(s.temporaryItems()[0].first->zValue(), 2147483647.0 + 5);

    // Stopping reports nothing, so the single report counted at the end belongs to the second flip
    // alone.
    s.stopAnimation();
    after.m_desk.m_board.back() = card(12, 0);
    setFrame(before, before, after);
    s.animateEvent(event(2, 255, 0));
    ASSERT_EQ(s.temporaryItems().size(), 2u) << "back and face";
    sequence = qobject_cast<QSequentialAnimationGroup*>(s.animationGroup()->animationAt(0));
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->animationCount(), 3);
    // Move 200 ms, back turned edge-on 50 ms, face opened 50 ms.
    EXPECT_EQ(sequence->totalDuration(), 200 + 50 + 50);
    s.finish();
    EXPECT_EQ(m_listener.finished.size(), 1u);
}

TEST_F(SceneAnimationTest, PotsToWinnersWithPopupsAndTheUncalledBet)
{
    CClientGameState st = holdem(6);
    st.m_tableState = 3;
    CTestScene& s = preflop(st);
    ASSERT_FALSE(m_d->m_potPositions.empty());
    ASSERT_FALSE(m_d->m_winnerPopupImage.isEmpty());
    // Two wins in one event: seat 2 in the event's own fields and seat 4 at the head of the
    // arguments, paid from the second pot.
    Poker::CAnimationEvent win = event(7, 2, 0, 300, {4, 120, 1, 0});
    // The second win needs a place for pot 1. A table with a single place reuses it, since only
    // the number of stacks is checked here.
    if (m_d->m_potPositions.size() < 2)
        m_d->m_potPositions.push_back(m_d->m_potPositions[0]);
    s.animateEvent(win);
    ASSERT_TRUE(s.isAnimating());
    EXPECT_TRUE(s.m_winnerPopups.count(2));
    EXPECT_TRUE(s.m_winnerPopups.count(4));
    // The pop-ups are kept in m_winnerPopups and not among the temporary items, which is why they
    // outlast the group.
    EXPECT_EQ(s.temporaryItems().size(), 2u) << "one chip stack per pot";
    s.finish();
    EXPECT_TRUE(s.m_winnerPopups.count(2)) << "the pop-up stays after the animation";
    // Pop-ups are keyed by the seat of the game state, but their place is looked up by the
    // position on screen, so the index goes through mapSeatIndex().
    const auto& side = m_d->m_seats.at(size_t(m_d->mapSeatIndex(2))).m_look.m_winnerPopupPos;
    EXPECT_EQ(s.m_winnerPopups.at(2)->pos(), QPointF(side.topLeft().x, side.topLeft().y));

    st.m_tableState = 1;
    prepare(*m_h, *m_d, st);
    s.refresh(false);
    EXPECT_TRUE(s.m_winnerPopups.empty()) << "a new hand removes them";

    s.animateEvent(Poker::CAnimationEvent::potToPlayer(3, 40, 0, true));
    ASSERT_TRUE(s.isAnimating());
    EXPECT_FALSE(s.m_winnerPopups.count(3)) << "an uncalled bet has no pop-up";
    s.finish();
}

// A seat that wins the main and a side pot: its pop-up is moved once, so the group runs whole (two
// motions of one item made Qt stop the group as it started, and the window waited for an end that
// never came).
TEST_F(SceneAnimationTest, OneSeatWinningTwoPotsRunsTheWholeGroup)
{
    CClientGameState st = holdem(6);
    st.m_tableState = 3;
    CTestScene& s = preflop(st);
    if (m_d->m_potPositions.size() < 2)
        m_d->m_potPositions.push_back(m_d->m_potPositions[0]);
    ASSERT_FALSE(m_d->m_winnerPopupImage.isEmpty());
    s.animateEvent(event(7, 2, 0, 300, {2, 120, 1, 0}));
    ASSERT_TRUE(s.isAnimating());
    ASSERT_TRUE(s.fireStartTimer());
    auto* group = s.animationGroup();
    // animationGroup() returns null once an animation has ended, so a group that stopped as it
    // started would be caught here.
    ASSERT_NE(group, nullptr) << "the group runs";
    EXPECT_EQ(group->state(), QAbstractAnimation::Running);
    // One motion per pot, but one per seat for the pop-up; a second motion of seat 2's pop-up
    // would make four.
    EXPECT_EQ(group->animationCount(), 3) << "two chip stacks and one pop-up motion";
    EXPECT_TRUE(m_listener.finished.empty());
    group->setCurrentTime(group->totalDuration());
    EXPECT_FALSE(s.isAnimating());
    EXPECT_EQ(m_listener.finished.size(), 1u);
    const auto& side = m_d->m_seats.at(size_t(m_d->mapSeatIndex(2))).m_look.m_winnerPopupPos;
    EXPECT_EQ(s.m_winnerPopups.at(2)->pos(), QPointF(side.topLeft().x, side.topLeft().y));
}

// However a group stops, before its end or at it, the scene's animation ends once: the listener
// hears of it, the temporary items go and the next event animates.
TEST_F(SceneAnimationTest, AGroupStoppedBeforeItsEndEndsTheAnimation)
{
    CTestScene& s = preflop();
    s.animateEvent(event(1, 1));
    ASSERT_TRUE(s.fireStartTimer());
    // The scene deletes the group itself, so a QPointer is used: it turns null on deletion, where
    // a raw pointer would dangle.
    QPointer<Poker::gui::CQtCustomAnimationGroup> group = s.animationGroup();
    ASSERT_FALSE(group.isNull());
    group->pause();
    group->setCurrentTime(100);
    // The group is stopped directly, not through stopAnimation(). The scene treats this as an end
    // and reports it, while its own stop stays silent.
    group->stop();
    EXPECT_FALSE(s.isAnimating());
    EXPECT_EQ(s.animationGroup(), nullptr);
    EXPECT_TRUE(s.temporaryItems().empty());
    EXPECT_EQ(m_listener.finished.size(), 1u);
    // A deferred delete waits for the event loop, which does not run inside the test, so the
    // posted deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(group.isNull()) << "deleted once Qt is done with it";

    s.animateEvent(event(1, 1));
    ASSERT_TRUE(s.isAnimating());
    s.finish();
    EXPECT_FALSE(s.isAnimating());
    EXPECT_EQ(m_listener.finished.size(), 2u);
}

TEST_F(SceneAnimationTest, WinnerLabelsWithoutSkinTexts)
{
    CClientGameState st = holdem(6);
    st.m_tableState = 3;
    CTestScene& s = preflop(st);
    // The string table is emptied after the scene is built and before the event, so the label has
    // to be drawn without any text from the skin.
    m_table.m_strings.loadLines({});
    s.animateEvent(event(7, 2, 0, 300));
    ASSERT_TRUE(s.m_winnerPopups.count(2));
    const auto* item = dynamic_cast<Poker::gui::CQtGraphicsCustomPixmapItem*>(s.m_winnerPopups.at(2));
    ASSERT_NE(item, nullptr);
    const QImage popup = item->pixmap().toImage();
    // The label is drawn: the pop-up differs from the skin's empty picture.
    EXPECT_NE(popup, m_d->m_winnerPopupImage.qPixmap().toImage());
    s.finish();
}

TEST_F(SceneAnimationTest, BetChipsOfSeat3AsThirdTemporaryItem)
{
    CClientGameState st = holdem(6);
    // Seats 0, 2 and 3 have bets and seat 1 has none, so seat 3's stack is the third item, at
    // index 2.
    st.m_seats[1].m_bet = 0;
    st.m_seats[0].m_bet = 10;
    st.m_seats[2].m_bet = 10;
    st.m_seats[3].m_bet = 20;
    CTestScene& s = preflop(st);
    m_d->m_showChipsAmounts = true;
    m_d->m_animateChipsWithAmounts = false;
    s.animateEvent(event(3, 255, 0));
    ASSERT_EQ(s.temporaryItems().size(), 3u) << "amounts shown but not animated: new stacks fly";
    EXPECT_EQ(s.temporaryItems()[2].first->zValue(), 2147483652.0);
    EXPECT_GT(s.temporaryItems()[2].first->zValue(), s.temporaryItems()[1].first->zValue());
    s.stopAnimation();

    m_d->m_animateChipsWithAmounts = true;
    // The pointer is kept to show that the stack which flew is still seat 3's item after the end,
    // not a new one in its place.
    QGraphicsItem* bet = s.m_betChips.at(3);
    s.animateEvent(event(3, 255, 0));
    EXPECT_TRUE(s.temporaryItems().empty()) << "the seats' own stacks fly";
    s.finish();
    EXPECT_EQ(s.m_betChips.at(3), bet);
}

TEST_F(SceneAnimationTest, AMissingPotPlaceSkipsTheMotion)
{
    CTestScene& s = preflop();
    // The first call drops what was logged while the scene was built, so the search below sees
    // only this event's lines.
    tabletest::takeLog();
    s.animateEvent(event(11, 1, 99, 10));
    EXPECT_FALSE(s.isAnimating());
    EXPECT_NE(tabletest::takeLog().find("pot 99"), std::string::npos);
}

TEST_F(SceneAnimationTest, DealerButtonAndTurnMarkMove)
{
    CClientGameState from = holdem(6);
    CClientGameState result = from;
    result.m_dealerIdx = 0;
    result.m_activeIdx = 3;
    CTestScene& s = preflop(from);
    setFrame(from, from, result);
    s.animateEvent(event(5));
    ASSERT_TRUE(s.isAnimating());
    s.finish();
    // Seat 0 takes its place from m_ownLook, whereas the other seats in these tests use m_look.
    const auto& seat0 = m_d->m_seats.at(size_t(m_d->mapSeatIndex(0))).m_ownLook.m_activeDealerButtonPos;
    EXPECT_EQ(s.m_dealerButtonItem->pos(), QPointF(seat0.topLeft().x, seat0.topLeft().y));

    s.animateEvent(event(6));
    ASSERT_TRUE(s.isAnimating());
    // The mark belongs to seat 2, active in the from state. It stays under that key even after it
    // has moved toward seat 3.
    QGraphicsItem* mark = s.m_turnMarks.at(2);
    s.finish();
    EXPECT_EQ(s.m_turnMarks.at(2), mark);
    EXPECT_NE(mark->pos(), QPointF()) << "moved toward seat 3";
    EXPECT_EQ(m_listener.finished.size(), 2u);

    // Both the picture and the item drawn from it are taken away, so there is nothing left to
    // move.
    m_d->m_dealerButtonImage = Poker::scl::CImage();
    s.removeItem(s.m_dealerButtonItem);
    s.animateEvent(event(5));
    EXPECT_FALSE(s.isAnimating()) << "no button picture: no motion";
}

TEST_F(SceneAnimationTest, StopDuringTheDelayAndNoReportFromTheDestructor)
{
    CTestScene& s = preflop();
    s.animateEvent(event(1, 1));
    ASSERT_EQ(s.temporaryItems().size(), 1u);
    // The count is taken while the flying back is in the scene, so stopping must leave exactly one
    // item fewer.
    const int before = s.scene()->items().size();
    s.stopAnimation();
    EXPECT_FALSE(s.isAnimating());
    EXPECT_TRUE(s.temporaryItems().empty());
    EXPECT_EQ(s.scene()->items().size(), before - 1);
    EXPECT_EQ(s.startTimer(), nullptr);
    EXPECT_TRUE(m_listener.finished.empty());

    s.animateEvent(event(1, 1));
    s.fireStartTimer();
    // This destroys the scene while its group is running. The reference s dangles from here on, so
    // only the listener may still be used.
    m_scenes.clear();
    EXPECT_TRUE(m_listener.finished.empty()) << "the destructor reports nothing";
}

} // namespace sceneanimations_test
