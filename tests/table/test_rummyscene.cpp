// The rummy scene over the base skin's rummy table: the client's hand in groups, the dragged card
// under the real cursor, the new-group slot, the joker mask, the decks and slots, fast dealing.
#include "rummyscenefixture.h"

#include "gamestate/canimationevent.h"
#include "table/cqtcustomanimationgroup.h"

#include <QFontMetrics>
#include <QGraphicsView>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTest>

#include <tuple>

namespace rummyscene_test
{

using namespace rummyscenetest;

// Adds picture and position comparison to the rummy scene fixture. The tests call table() first,
// then build a state and the scene from it. Later changes go into the state, which is handed over
// by show() or draw() before an update method of the scene is called.
class RummySceneItemsTest : public RummySceneTest
{
protected:
    // The largest difference of a colour channel; 256 for pictures of different sizes.
    static int maxDifference(const QImage& a, const QImage& b)
    {
        // A channel differs by at most 255, so 256 cannot come from a real comparison and fails
        // any check for similar pictures. It would pass a check for a large difference, so sizes
        // need a check of their own there.
        if (a.size() != b.size())
            return 256;
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
            {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        return most;
    }

    // The positions of the hand's items by slot.
    std::vector<QPointF> positions(CTableGraphicsSceneRummy& s)
    {
        std::vector<QPointF> out;
        // Stops at the first slot without an item. A gap would therefore shorten the result, which
        // is why callers check for 13 entries before relying on it.
        for (int i = 0; QGraphicsItem* item = slotItem(hand(s), i); ++i)
            out.push_back(item->pos());
        return out;
    }
};

TEST_F(RummySceneItemsTest, TheHandIsLaidOutInGroupsFromTheDrawingData)
{
    table(4);
    CRummyClientGameState s = state(4, handOf(13));
    CCardsSet grouped(handOf(13));
    // 4 + 5 + 4 covers the 13 cards: slots 0 to 3, 4 to 8 and 9 to 12.
    grouped.setGroups({4, 5, 4});
    s.m_seats[0].m_cards = grouped;
    CTableGraphicsSceneRummy& scene = this->scene(s);
    ASSERT_EQ(hand(scene).size(), 13u);
    for (size_t i = 0; i < 13; ++i)
    {
        QGraphicsItem* item = slotItem(hand(scene), int(i));
        ASSERT_NE(item, nullptr);
        // Slot i of the scene belongs to entry i of the drawing data's hand, so both must stay in
        // the same order.
        const Poker::scl::CPosition& at = m_d->m_clientCards[i].position;
        EXPECT_EQ(item->pos(), QPointF(at.left(), at.top())) << i;
        // The height rises by one per slot, so each card covers the left neighbour it overlaps.
        EXPECT_EQ(item->zValue(), scene.cardsZ() + qreal(i)) << i;
    }
    // The fifth card starts the second group: a wider step than inside a group.
    const std::vector<QPointF> at = positions(scene);
    EXPECT_GT(at[4].x() - at[3].x(), at[3].x() - at[2].x());
}

TEST_F(RummySceneItemsTest, OneCardNoSeatOrABadSeatIndexLeaveTheHandUntouched)
{
    table(4);
    const CRummyClientGameState dealt = state(4, handOf(13));
    CTableGraphicsSceneRummy& scene = this->scene(dealt);
    const std::vector<QPointF> before = positions(scene);
    ASSERT_EQ(before.size(), 13u);
    // The arrangement changes (sorted into suits) but the state no longer lets the hand be drawn.
    m_d->sortCards();

    struct
    {
        const char* name;
        uint64_t clientIdx;
        size_t cards;
        // 255 as the client index means no seat and is a normal state, so nothing is logged. 9 is
        // neither that nor one of the seats 0 to 3, so it is reported.
        bool logged;
    } cases[] = {{"one card", 0, 1, false}, {"not seated", 255, 13, false}, {"bad seat index", 9, 13, true}};
    for (const auto& c : cases)
    {
        // Each case starts from the dealt state again, so it differs from it only in the client
        // index or the number of cards.
        CRummyClientGameState s = dealt;
        s.m_clientIdx = c.clientIdx;
        s.m_seats[0].m_cards.setCards(handOf(int(c.cards)));
        draw(*m_h, s);
        // Drops what was logged so far, so that the log read below holds just the messages of
        // updateHandCards().
        tabletest::takeLog();
        scene.updateHandCards();
        EXPECT_EQ(positions(scene), before) << c.name;
        const std::string log = tabletest::takeLog();
        // Compares the presence of the message with the expected flag, so a missing message and an
        // unwanted one both fail.
        EXPECT_EQ(log.find("updateHandCards: client seat 9 outside the 4 seats") != std::string::npos,
                  c.logged)
            << c.name << ": " << log;
    }
    // The seated hand again: drawn as arranged.
    draw(*m_h, dealt);
    scene.updateHandCards();
    // The sorted arrangement had been waiting in the drawing data. The changed positions prove
    // that the cases above held the redraw back, and that it was not without effect.
    EXPECT_NE(positions(scene), before);
}

TEST_F(RummySceneItemsTest, ADraggedCardFollowsTheCursorAboveEveryOtherCard)
{
    table(4);
    CTableGraphicsSceneRummy& scene = this->scene(state(4, handOf(13)));
    auto* view = dynamic_cast<QGraphicsView*>(scene.view());
    ASSERT_NE(view, nullptr);

    // The point inside the card where it was taken. The card's top left corner is the cursor less
    // this offset: a cursor at scene point (300, 150) puts the card at (290, 130).
    const Poker::scl::CPoint grab(10, 20);
    m_d->startClientCardDrag(3, grab);
    // Two places, because one alone would not show that the card keeps following after the first
    // move.
    for (const QPoint mouse : {QPoint(300, 150), QPoint(420, 260)})
    {
        // The mouse position is in viewport coordinates, the same that mapToScene() takes below.
        // The move has to come before updateHandCards(), which reads the cursor when it runs.
        QTest::mouseMove(view->viewport(), mouse);
        scene.updateHandCards();
        const QPointF expected = view->mapToScene(mouse) - QPointF(grab.x, grab.y);
        QGraphicsItem* dragged = slotItem(hand(scene), 3);
        ASSERT_NE(dragged, nullptr);
        EXPECT_NEAR(dragged->pos().x(), expected.x(), 1.0);
        EXPECT_NEAR(dragged->pos().y(), expected.y(), 1.0);
        // The dragged card keeps its slot number on top of the raised base, so the height here is
        // the base plus 3.
        EXPECT_EQ(dragged->zValue(), CTableGraphicsSceneRummy::kDraggedCardZ + 3);
        for (int i = 0; i < 13; ++i)
            if (i != 3)
            {
                EXPECT_LT(slotItem(hand(scene), i)->zValue(), dragged->zValue()) << i;
            }
    }
    // The drag ends: back in its place.
    m_d->endCardDrag();
    scene.updateHandCards();
    const Poker::scl::CPosition& at = m_d->m_clientCards[3].position;
    EXPECT_EQ(slotItem(hand(scene), 3)->pos(), QPointF(at.left(), at.top()));
    EXPECT_EQ(slotItem(hand(scene), 3)->zValue(), scene.cardsZ() + 3);
}

TEST_F(RummySceneItemsTest, TheNewGroupSlotShowsOnlyWhileDraggingBelowSixGroups)
{
    table(4);
    const struct
    {
        std::vector<uint64_t> groups;
        bool dragging;
        // Five groups still leave room for a sixth, so the slot shows; at six it does not, even
        // during a drag. Without a drag one group is not enough to show it.
        bool slot;
    } cases[] = {
        {{13}, true, true},
        {{3, 2, 2, 2, 4}, true, true},
        {{3, 2, 2, 2, 2, 2}, true, false},
        {{13}, false, false},
    };
    CTableGraphicsSceneRummy& scene = this->scene(state(4, handOf(13)));
    for (const auto& c : cases)
    {
        CCardsSet set(handOf(13));
        set.setGroups(c.groups);
        // The arrangement is changed directly in the drawing data, so one scene serves all the
        // cases and has to create and remove the slot as they alternate.
        m_d->updateClientCards(set);
        if (c.dragging)
            m_d->startClientCardDrag(0, Poker::scl::CPoint(5, 5));
        scene.updateHandCards();
        EXPECT_EQ(scene.m_newGroupSlotItem != nullptr, c.slot) << c.groups.size();
        EXPECT_EQ(scene.m_newGroupSlotLabelItem != nullptr, c.slot) << c.groups.size();
        if (c.slot)
        {
            ASSERT_NE(scene.m_newGroupSlotItem, nullptr);
            const Poker::scl::CPosition& slot = m_d->m_newGroupSlotPos;
            EXPECT_EQ(scene.m_newGroupSlotItem->pos(), QPointF(slot.left(), slot.top()));
            // The label centred under the slot, below the hand's row.
            const QRectF label = scene.m_newGroupSlotLabelItem->sceneBoundingRect();
            // Both sides are in scene coordinates, as the label's rectangle comes from
            // sceneBoundingRect().
            EXPECT_GE(label.top(), slot.top() + slot.height);
            EXPECT_NEAR(label.center().x(), slot.left() + slot.width / 2.0, 1.0);
            EXPECT_EQ(itemText(scene.m_newGroupSlotLabelItem), "New group");
            EXPECT_EQ(scene.m_newGroupSlotItem->scene(), scene.scene());
        }
        // Ends the drag before the next case; otherwise the last case, which expects no slot,
        // would still be dragging.
        m_d->endCardDrag();
    }
    scene.updateHandCards();
    EXPECT_EQ(scene.m_newGroupSlotItem, nullptr);
    EXPECT_EQ(scene.m_newGroupSlotLabelItem, nullptr);
}

TEST_F(RummySceneItemsTest, AHandThatShrinksByTwoLosesItsLastTwoItems)
{
    table(4);
    CRummyClientGameState s = state(4, handOf(13));
    CTableGraphicsSceneRummy& scene = this->scene(s);
    std::vector<QGraphicsItem*> before;
    for (int i = 0; i < 13; ++i)
        before.push_back(slotItem(hand(scene), i));
    s.m_seats[0].m_cards.setCards(handOf(11));
    show(s);
    scene.updateSeats();
    ASSERT_EQ(hand(scene).size(), 11u);
    // The same pointers show that the remaining cards keep their items and are not built anew.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(slotItem(hand(scene), i), before[size_t(i)]) << i;
    // The two old pointers are only compared with the list and not dereferenced, as their items
    // may be deleted by now.
    const QList<QGraphicsItem*> items = scene.scene()->items();
    EXPECT_FALSE(items.contains(before[11]) || items.contains(before[12]));
}

TEST_F(RummySceneItemsTest, TheJokerMaskMarksWildCardsWithTheJokersFlag)
{
    // The hand: a seven of each of two suits, an ace, a king and a printed joker.
    const int seven0 = card(5, 0), seven3 = card(5, 3), ace = card(12, 2), king = card(11, 1);
    const std::vector<int> cards{seven0, ace, king, seven3, kJoker};
    const struct
    {
        const char* name;
        uint32_t flags;
        int wildJoker;
        std::vector<int> masked;
    } cases[] = {
        {"a wild seven masks every seven",
         CTableGraphicsSceneRummy::kJokersFlag,
         card(5, 1),
         {seven0, seven3}},
        // A printed joker has the wild joker's rank: it is wild too.
        {"a printed joker masks the aces", CTableGraphicsSceneRummy::kJokersFlag, kJoker + 1, {ace, kJoker}},
        {"without the flag nothing", 0, card(5, 1), {}},
    };
    for (const auto& c : cases)
    {
        // The flag belongs to the table, so each case needs a new table, and with it a new scene.
        table(4, c.flags);
        CRummyClientGameState s = state(4, cards);
        s.m_wildJoker = c.wildJoker;
        CTableGraphicsSceneRummy& scene = this->scene(s);
        for (size_t i = 0; i < m_d->m_clientCards.size(); ++i)
        {
            // The code is read from the arranged hand, not from the list above, so picture and
            // slot match in whatever order the cards stand.
            const int code = m_d->m_clientCards[i].card;
            // The printed joker's picture comes at the size of the other cards.
            const int w = m_d->m_ownSecondSetImage.cellWidth();
            const int h = m_d->m_ownSecondSetImage.cellHeight();
            const bool resized =
                code == kJoker && (m_d->m_jokerCardImage.width() != w || m_d->m_jokerCardImage.height() != h);
            Poker::scl::CImage joker;
            m_d->m_jokerCardImage.scaled(w, h, joker);
            // The joker has a picture of its own, scaled to the cell size. The other cards are
            // found in the matrix by rank, code / 4, and suit, code % 4.
            const Poker::scl::CImage& plain =
                code == kJoker ? joker : m_d->m_ownSecondSetImage.cell(code / 4, code % 4);
            EXPECT_EQ(itemImage(slotItem(hand(scene), int(i))).size(), QSize(w, h))
                << c.name << ", card " << code;
            QImage expected = picture(plain);
            const bool masked = std::count(c.masked.begin(), c.masked.end(), code) != 0;
            if (masked)
            {
                // Builds the expected picture independently of the scene by painting the mask over
                // the plain card. The painter's scope ends before the picture is compared.
                QPainter painter(&expected);
                painter.drawImage(0, 0, picture(m_d->m_jokerMaskImage));
            }
            // A channel may be off by 8, which leaves room for rounding when the mask is blended.
            EXPECT_LE(maxDifference(itemImage(slotItem(hand(scene), int(i))), expected), 8)
                << c.name << ", card " << code;
            if (masked)
            {
                // Needed beside the check above: with a mask too faint to see, the expected
                // picture would nearly equal the plain one and a card without a mask would pass.
                EXPECT_GT(maxDifference(itemImage(slotItem(hand(scene), int(i))), picture(plain)), 40)
                    << c.name << ", card " << code;
            }
            Poker::scl::CImage scratch;
            // cardImage() uses the caller's scratch image just when it has to mask or resize, and
            // otherwise returns a stored picture. The result may thus refer to scratch, which has
            // to live as long as the result is used.
            EXPECT_EQ(&scene.cardImage(code, scratch) == &scratch, masked || resized)
                << c.name << ", card " << code;
        }
    }
}

TEST_F(RummySceneItemsTest, EmptyPileAndEmptyFinishSlotShowTheirPicturesAndLabel)
{
    table(4);
    CRummyClientGameState s = state(4, handOf(13));
    // An empty pile still has an item: it shows the pile's own picture in place of a card.
    s.m_openDeck.clear();
    CTableGraphicsSceneRummy& scene = this->scene(s);
    ASSERT_NE(scene.m_openedDeckItem, nullptr);
    ASSERT_NE(scene.m_finishSlotItem, nullptr);
    EXPECT_EQ(itemImage(scene.m_openedDeckItem), picture(m_d->m_openedDeckImage));
    EXPECT_EQ(scene.m_openedDeckItem->pos(), QPointF(m_d->m_openedDeckImage.x, m_d->m_openedDeckImage.y));
    EXPECT_EQ(itemImage(scene.m_finishSlotItem), picture(m_d->m_finishSlotImage));
    ASSERT_NE(scene.m_finishSlotLabelItem, nullptr);
    // The first check ties the label to its key in the skin's texts, the second to the wording
    // itself, so a missing text cannot pass by being equal on both sides.
    EXPECT_EQ(itemText(scene.m_finishSlotLabelItem),
              m_skinTexts.getText("dlg.table.tablegraphics.rummy.finish-slot").toStdString());
    EXPECT_EQ(itemText(scene.m_finishSlotLabelItem), "Finish");

    // A card on the pile and in the slot: their faces, and the label goes.
    s.m_openDeck.push_back({card(8, 0), 2});
    s.m_finishSlot = card(3, 3);
    show(s);
    scene.updateDecks();
    EXPECT_EQ(itemImage(scene.m_openedDeckItem), picture(m_d->m_ownSecondSetImage.cell(8, 0)));
    EXPECT_EQ(itemImage(scene.m_finishSlotItem), picture(m_d->m_ownSecondSetImage.cell(3, 3)));
    // The label belongs to the empty slot. With a card in it the item is removed and its pointer
    // set back to null.
    EXPECT_EQ(scene.m_finishSlotLabelItem, nullptr);
}

TEST_F(RummySceneItemsTest, NoWildJokerClearsTheDeckAreaWhichIsBuiltAgainAfterwards)
{
    table(4);
    CRummyClientGameState s = state(4, handOf(13));
    CTableGraphicsSceneRummy& scene = this->scene(s);
    // Reads the scene's pointers anew at each call, since the items are removed and created again
    // during the test. A list taken once would hold old addresses.
    const auto deckItems = [&scene]
    {
        return std::vector<QGraphicsItem*>{scene.m_openedDeckItem, scene.m_closedDeckItem,
                                           scene.m_wildJokerItem, scene.m_finishSlotItem,
                                           scene.m_finishSlotLabelItem};
    };
    for (QGraphicsItem* item : deckItems())
        ASSERT_NE(item, nullptr);
    const size_t built = scene.scene()->items().size();

    CRummyClientGameState none = s;
    none.m_wildJoker = CRummyClientGameState::kNoCard;
    show(none);
    scene.updateSeats();
    for (QGraphicsItem* item : deckItems())
        EXPECT_EQ(item, nullptr);
    // Exactly the five deck items go, so the hand and the seats are left alone. The same total
    // after the rebuild shows that nothing was added twice.
    EXPECT_EQ(scene.scene()->items().size(), built - 5);

    show(s);
    scene.updateSeats();
    for (QGraphicsItem* item : deckItems())
        EXPECT_NE(item, nullptr);
    EXPECT_EQ(scene.scene()->items().size(), built);
    EXPECT_EQ(scene.m_closedDeckItem->pos(), QPointF(m_d->m_closedDeckPos.x, m_d->m_closedDeckPos.y));
    // The back at the size of the own cards (the last column of their pictures).
    EXPECT_EQ(itemImage(scene.m_closedDeckItem), picture(m_d->m_ownSecondSetImage.cell(13, 0)));
}

TEST_F(RummySceneItemsTest, TheWildJokerItemKeepsItsImage)
{
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    CRummyClientGameState s = state(4, handOf(13));
    CTableGraphicsSceneRummy& scene = this->scene(s);
    QGraphicsItem* joker = scene.m_wildJokerItem;
    ASSERT_NE(joker, nullptr);
    // The seven unmarked, turned by -90 degrees about its origin at the skin's place.
    EXPECT_EQ(itemImage(joker), picture(m_d->m_ownSecondSetImage.cell(5, 1)));
    // Turned about its top left corner, the card lies to the right of that point and above it: a
    // card of width w and height h covers h across and w upwards. The skin's position is thus the
    // lower left corner of what is seen.
    EXPECT_EQ(joker->rotation(), -90.0);
    EXPECT_EQ(joker->transformOriginPoint(), QPointF(0, 0));
    EXPECT_EQ(joker->pos(), QPointF(m_d->m_wildJokerPos.x, m_d->m_wildJokerPos.y));

    s.m_wildJoker = card(10, 2);
    show(s);
    scene.updateSeats();
    EXPECT_EQ(scene.m_wildJokerItem, joker);
    // Going from one wild card straight to another neither replaces the item nor repaints it, so
    // the seven stays. The picture is chosen when the deck area is built.
    EXPECT_EQ(itemImage(joker), picture(m_d->m_ownSecondSetImage.cell(5, 1)));

    // A printed joker as the wild joker shows the joker picture once the area is rebuilt.
    s.m_wildJoker = CRummyClientGameState::kNoCard;
    show(s);
    scene.updateDecks();
    s.m_wildJoker = kJoker;
    show(s);
    scene.updateDecks();
    ASSERT_NE(scene.m_wildJokerItem, nullptr);
    // Here the joker picture is used at its own size, unlike in the hand, where it is scaled to
    // the other cards.
    EXPECT_EQ(itemImage(scene.m_wildJokerItem), picture(m_d->m_jokerCardImage));
}

TEST_F(RummySceneItemsTest, FastDealingHoldsOnlyForRummyGames)
{
    for (const int type : {'A', 'V', 'W', 'H', 'O', 'S', 'D'})
    {
        table(4, 0, type);
        CRummyClientGameState s = state(4, handOf(13));
        // The type is set in the state as well, so table and state agree on the game.
        s.m_gameType = type;
        CTableGraphicsSceneRummy& scene = this->scene(s);
        const bool rummy = type == 'A' || type == 'V' || type == 'W';
        EXPECT_EQ(scene.useFastDealing(), rummy) << char(type);
        EXPECT_EQ(scene.isQuickDeal(), rummy) << char(type);
    }
}

// Another seat's draw flies a card back from the closed deck to the seat and its discard from the
// seat to the open deck; neither flight starts or ends over the client's hand.
TEST_F(RummySceneItemsTest, AnotherSeatsDrawAndDiscardFlyBetweenItsSeatAndTheDecksOffTheHand)
{
    table(3);
    CTableGraphicsSceneRummy& scene = this->scene(state(3, handOf(13)));
    ASSERT_FALSE(m_d->m_clientCards.empty());
    // Starts empty and grows to the rectangle around the whole hand, gaps between groups included.
    QRect handArea;
    for (const auto& card : m_d->m_clientCards)
        handArea |= QRect(card.position.x, card.position.y, card.position.width, card.position.height);
    const QRect closedDeck(m_d->m_closedDeckPos.x, m_d->m_closedDeckPos.y, m_d->m_closedDeckPos.width,
                           m_d->m_closedDeckPos.height);
    const QRect openedDeck(m_d->m_openedDeckImage.x, m_d->m_openedDeckImage.y, m_d->m_openedDeckImage.width(),
                           m_d->m_openedDeckImage.height());
    struct Case
    {
        const char* what;
        Poker::CAnimationEvent event;
        // Tells which end of the flight lies on a deck: the start of a draw, the end of a discard.
        // The other end belongs to seat 1.
        bool fromDeck;
    };
    for (const Case& c : {Case{"draw", Poker::CAnimationEvent::cardToPlayer(1), true},
                          Case{"discard", Poker::CAnimationEvent::cardToWidow(1, 3), false}})
    {
        SCOPED_TRACE(c.what);
        scene.animateEvent(c.event);
        ASSERT_EQ(scene.temporaryItems().size(), 1u);
        QGraphicsItem* back = scene.temporaryItems().front().first;
        ASSERT_NE(scene.animationGroup(), nullptr);
        const QPropertyAnimation* flight = nullptr;
        // The group may hold other animations, so the flight is found by its target. QGraphicsItem
        // is not a QObject, which is why the item is cast across before the comparison.
        for (int i = 0; i < scene.animationGroup()->animationCount(); ++i)
            if (auto* a = qobject_cast<QPropertyAnimation*>(scene.animationGroup()->animationAt(i));
                a != nullptr && a->targetObject() == dynamic_cast<QObject*>(back))
                flight = a;
        ASSERT_NE(flight, nullptr);
        // The animated values are top left corners, so the card's size is added to get the areas
        // at both ends.
        const QSize size = back->boundingRect().size().toSize();
        const QRect start(flight->startValue().toPointF().toPoint(), size);
        const QRect end(flight->endValue().toPointF().toPoint(), size);
        // The centre is tested and not the whole card, so a card of another size than the deck
        // still counts as lying on it.
        EXPECT_TRUE((c.fromDeck ? closedDeck : openedDeck).contains((c.fromDeck ? start : end).center()))
            << "start " << start.x() << "," << start.y() << " end " << end.x() << "," << end.y();
        EXPECT_FALSE(start.intersects(handArea)) << start.x() << "," << start.y();
        EXPECT_FALSE(end.intersects(handArea)) << end.x() << "," << end.y();
        // Stopping removes the flying card at once. The next case relies on that when it expects
        // exactly one temporary item.
        scene.stopAnimation();
        EXPECT_TRUE(scene.temporaryItems().empty());
    }
}

// Each plate's money line, the chips and at a pool or deals table the points after them as the
// window writes it, is drawn as written and whole within its place.
TEST_F(RummySceneItemsTest, EveryPlatesMoneyLineIsDrawnAsWrittenWithinItsPlace)
{
    table(4, 0, 'W');
    CRummyClientGameState s = state(4, handOf(13));
    s.m_gameType = 'W';
    struct Case
    {
        int64_t cash;
        int points;
        const char* afterChips;
    };
    // Zero points add nothing after the chips, while negative points are written with their sign.
    // The large amount makes the longest line.
    const Case cases[] = {{1000, 0, ""}, {1000000, 45, " · 45"}, {60, -3, " · -3"}, {0, 0, ""}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        s.m_seats[i].m_cash = cases[i].cash;
        s.m_seats[i].m_points = cases[i].points;
    }
    CTableGraphicsSceneRummy& scene = this->scene(s);
    // The texts are set after the scene exists and before updateAllSeats(), which brings them onto
    // the plates.
    for (size_t i = 0; i < std::size(cases); ++i)
        m_d->setStackText(i, lum::base::CStringUtf8(std::string(m_h->formatFunds(cases[i].cash).c_str()) +
                                                    cases[i].afterChips));
    scene.updateAllSeats();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE("seat " + std::to_string(i));
        const auto item = scene.m_stackTexts.find(i);
        ASSERT_NE(item, scene.m_stackTexts.end());
        EXPECT_EQ(itemText(item->second),
                  std::string(m_h->formatFunds(cases[i].cash).c_str()) + cases[i].afterChips);
        // Looks for the last three digits of the whole amount at most, so a thousands separator
        // cannot break the match: 1000 gives 10, and 1000000 gives 10000 % 1000 = 0.
        EXPECT_NE(itemText(item->second).find(std::to_string(cases[i].cash / 100 % 1000)), std::string::npos);
        // The whole line within its place, the font made smaller when need be.
        const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(item->second);
        ASSERT_NE(text, nullptr);
        const Poker::scl::CPosition& place = text->graphicsText().position();
        QFont font = text->graphicsText().font().qFont();
        // Finds the size at which the line fits by going down one pixel at a time, not below 6. A
        // font set in points has no pixel size, so its points are converted for the start.
        if (text->graphicsText().isAdjustFont())
            for (int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                                   : Poker::scl::CFont::pointsToPixels(font.pointSizeF());
                 pixels >= 6 &&
                 QFontMetrics(font).horizontalAdvance(QString::fromStdString(itemText(text))) > place.width;
                 --pixels)
                font.setPixelSize(pixels);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString::fromStdString(itemText(text))), place.width)
            << itemText(text);
    }
}

// The seconds of a turn lie wholly inside the table and clear of the acting seat's avatar, its
// frame, its plate, its cards and the dealer button at that seat, at every seat of the 2- to 6-seat
// tables, the client's own seat among them.
TEST_F(RummySceneItemsTest, TheTurnsSecondsLieClearOfTheAvatarPlateCardsAndDealerButtonAtEverySeat)
{
    // Collects the faults of all 20 combinations of table and seat, so one run lists them together
    // instead of stopping at the first.
    std::string found;
    for (const size_t seats : {2u, 3u, 4u, 5u, 6u})
    {
        table(seats);
        CRummyClientGameState s = state(seats, handOf(13));
        s.m_secPerMove = 15;
        CTableGraphicsSceneRummy& scene = this->scene(s);
        const QRectF area = scene.scene()->sceneRect();
        for (size_t active = 0; active < seats; ++active)
        {
            s.m_activeIdx = active;
            // The dealer is put on the acting seat, so the button and the seconds have to share
            // the space around the same seat.
            s.m_dealerIdx = active;
            show(s);
            scene.refresh(true);
            const std::string where =
                "\n  " + std::to_string(seats) + " seats, seat " + std::to_string(active);
            // A seat without an entry in the map gives an empty rectangle, which the checks below
            // read as not drawn.
            const auto drawnOf = [&](const CTableGraphicsSceneBase::ItemMap& map)
            {
                const auto it = map.find(active);
                return it == map.end() ? QRect() : drawnRect(it->second, area);
            };
            const QRect clock = drawnOf(scene.m_timeBarTexts);
            // An empty rectangle overlaps nothing, so without this report a missing clock would
            // pass all the checks that follow.
            if (clock.isEmpty())
            {
                found += where + ": no seconds drawn";
                continue;
            }
            if (!area.toRect().contains(clock))
                found += where + ": the seconds leave the table";
            // Cards may be in any of the three maps, depending on how the seat shows them; their
            // rectangles are joined into one.
            QRect cards;
            for (const CTableGraphicsSceneBase::CardMap* map :
                 {&scene.m_allCards, &scene.m_hiddenCards, &scene.m_shownCards})
                if (const auto it = map->find(active); it != map->end())
                    for (const auto& entry : it->second)
                        cards |= drawnRect(entry.item, area);
            // The flag marks what has to be drawn. The avatar frame may be missing, but for the
            // rest an absent item is a fault, as it would otherwise pass the overlap check unseen.
            const std::tuple<const char*, QRect, bool> under[] = {
                {"avatar", drawnOf(scene.m_avatarPictures), true},
                {"avatar frame", drawnOf(scene.m_avatarFrames), false},
                {"plate", drawnOf(scene.m_statePictures), true},
                {"cards", cards, true},
                {"dealer button", drawnRect(scene.m_dealerButtonItem, area), true}};
            for (const auto& [what, rect, needed] : under)
                if (rect.isEmpty() && needed)
                    found += where + ": no " + what + " drawn";
                else if (clock.intersects(rect))
                    found += where + ": the seconds at " + std::to_string(clock.x()) + "," +
                             std::to_string(clock.y()) + " " + std::to_string(clock.width()) + "x" +
                             std::to_string(clock.height()) + " on the " + what + " at " +
                             std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
                             std::to_string(rect.width()) + "x" + std::to_string(rect.height());
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

} // namespace rummyscene_test
