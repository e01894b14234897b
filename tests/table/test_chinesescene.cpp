// The Chinese-poker seats of the poker scene over the base skin's Chinese table: rows of other
// and own seats, combination names, points and their stacking, the dragged card, the unplaced
// line, discards, grids, the points text, the pairwise results panels and the remaining cards.
#include "pokerscenefixture.h"

#include "gamestate/canimationevent.h"
#include "gui/base/cskinls.h"
#include "logic/cardutils.h"
#include "table/cqtcustomanimationgroup.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace chinesescene_test
{

using namespace pokerscenetest;
using Poker::CBaseSeat;

// Adds helpers to the shared scene fixture for reading a drawing back: stacking layers, cards per
// row, which picture an item shows and the skin's own wording. The tests build a game state, draw
// it and look into the scene's maps, which are keyed by seat. Within a seat's list an entry's slot
// tells its row or card place, so a missing row leaves its slot out and does not shift the others.
class ChineseSceneTest : public PokerSceneTest
{
protected:
    // Reads the layer from the scene added last, so a scene must have been drawn before the call.
    // Expected layers are written relative to it, so they hold wherever the cards' base layer
    // lies.
    qreal cardLayer() const { return m_pokerScenes.back()->cardsZ(); }
    // Groups items by their exact y, without tolerance, so cards of one row must share the very
    // same value to be counted together. The map sorts its keys, hence begin() is the topmost row
    // and the last key the lowest.
    static std::map<double, int> rowsByY(const CTableGraphicsSceneBase::CardList& list)
    {
        std::map<double, int> counts;
        for (const auto& entry : list)
            ++counts[entry.item->pos().y()];
        return counts;
    }
    // Two pixmaps have the same cache key when they share the same data, so equal keys prove that
    // the item shows this very picture and not one that merely looks alike. An item that is no
    // custom pixmap item gives 0.
    static qint64 pixmapKey(const QGraphicsItem* item)
    {
        const auto* pixmap = dynamic_cast<const Poker::gui::CQtGraphicsCustomPixmapItem*>(item);
        return pixmap == nullptr ? 0 : pixmap->pixmap().cacheKey();
    }
    // Looks the wording up by its key in the skin's texts, so an expectation built from it follows
    // a change of the skin's words.
    std::string skin(const char* key) const { return m_skinTexts.getString(key).toStdString(); }
};

// Seat 2 is neither the client nor at the showdown, so its thirteen cards are drawn as backs, yet
// already laid out in rows of three, five and five.
TEST_F(ChineseSceneTest, AnotherClassicSeatBeforeTheShowdownShowsThreeRowsOfBacks)
{
    CPokerTestScene& scene = drawn(CTableFixtures::classicChineseDeal());
    ASSERT_EQ(scene.m_allCards.count(2), 1u);
    const auto counts = rowsByY(scene.m_allCards.at(2));
    ASSERT_EQ(counts.size(), 3u);
    // Walks from the top row down: the front of three cards comes first, then the middle and the
    // back with five each.
    auto row = counts.begin();
    EXPECT_EQ((row++)->second, 3);
    EXPECT_EQ((row++)->second, 5);
    EXPECT_EQ(row->second, 5);
    // The first and the third row differ by two row steps. Two cell heights between them mean that
    // the rows stack without overlap or gap, given equal steps.
    EXPECT_EQ(std::prev(counts.end())->first - counts.begin()->first, 2 * m_d->m_secondSetImage.cellHeight());
    const Poker::scl::CImageMatrix& set = m_d->m_secondSetImage;
    // The back is the picture in the last column of the set's first row, past the faces. A single
    // face among the thirteen items would give another key and fail.
    for (const auto& entry : scene.m_allCards.at(2))
        EXPECT_EQ(pixmapKey(entry.item), set.cell(set.cols() - 1, 0).qPixmap().cacheKey()) << "a back";
}

// The client is seated but not acting, so the two cards it has not placed are drawn on the seat's
// open-face line and not on the line used for arranging.
TEST_F(ChineseSceneTest, OwnOpenFaceSeatWhileAnotherActsKeepsItsRowsAndShowsTheUnplacedLine)
{
    const CClientGameState s = CTableFixtures::fourSeatOpenFace();
    CPokerTestScene& scene = drawn(s);
    const auto& items = scene.m_allCards.at(0);
    ASSERT_EQ(items.size(), 7u) << "five placed, two unplaced, nothing completed";
    const auto at = positions(items);
    const int w = m_d->m_ownSecondSetImage.cellWidth();
    // The line's position is completed with the size of its two cards before left() and top() are
    // read, so that its alignment is worked out for the width that is really drawn.
    Poker::scl::CPosition line = m_d->m_seats.at(size_t(m_d->mapSeatIndex(0))).m_cardsOpenFacePos;
    line.width = 2 * w;
    line.height = m_d->m_ownSecondSetImage.cellHeight();
    // The five placed cards take items 0 to 4, the unplaced ones follow as 5 and 6, side by side
    // and one full card width apart.
    EXPECT_EQ(at[5], QPointF(line.left(), line.top()));
    EXPECT_EQ(at[6], QPointF(line.left() + w, line.top()));
    // Four distinct heights also prove that the line shares its y with none of the rows; on a
    // shared y the two would be counted as one.
    EXPECT_EQ(rowsByY(items).size(), 4u) << "three rows and the line";
}

// Names show in table states 2 and 3 without further condition, but in state 1 only for a seat
// carrying the flag 0x40000. Texts and pictures are counted apart, since each has a map of its
// own.
TEST_F(ChineseSceneTest, CombinationNamesAfterTheHandOrWithTheirFlag)
{
    // The first two cases differ in nothing but the flag, so the change from no names to three is
    // due to it alone.
    const struct
    {
        int32_t tableState;
        bool flag;
        size_t names;
    } cases[] = {{1, false, 0}, {1, true, 3}, {3, false, 3}, {2, false, 3}};
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::pineappleShowdown();
        s.m_tableState = c.tableState;
        s.m_activeIdx = 1;
        if (c.flag)
            s.m_seats[0].m_stateFlags |= 0x40000;
        CPokerTestScene& scene = drawn(s);
        // A seat without names may have no entry in the map at all, and at() would throw then; a
        // missing entry therefore counts as zero names.
        const size_t texts =
            scene.m_combinationTextItems.count(0) ? scene.m_combinationTextItems.at(0).size() : 0;
        const size_t pictures =
            scene.m_combinationImageItems.count(0) ? scene.m_combinationImageItems.at(0).size() : 0;
        EXPECT_EQ(texts, c.names) << c.tableState << c.flag;
        EXPECT_EQ(pictures, c.names) << c.tableState << c.flag;
    }
    // An empty name: no picture and no text for that row.
    CClientGameState s = CTableFixtures::pineappleShowdown();
    // Each line holds one seat's names, separated by tabs from front to back. The two tabs in a
    // row on the first line make the middle name of seat 0 empty: slot 1 is missing, while
    // "Straight Flush" stays at slot 2 and does not move up.
    s.m_highCName =
        "Pair of Aces\t\tStraight Flush\nKing High\tTwo Pair\tTwo Pair\nTen High\tStraight\tTwo Pair";
    CPokerTestScene& scene = drawn(s);
    EXPECT_EQ(scene.m_combinationTextItems.at(0).size(), 2u);
    EXPECT_EQ(slotOf(scene.m_combinationImageItems.at(0), 1), nullptr);
    EXPECT_EQ(itemText(slotOf(scene.m_combinationTextItems.at(0), 2)->item), "Straight Flush");
}

// Checks layers, signs and the handling of zeroes on one scene that is redrawn twice, so that
// items left over from the drawing before would be noticed.
TEST_F(ChineseSceneTest, PointsPerRowStackedAboveTheNamesAndTheirZeroes)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    CPokerTestScene& scene = drawn(s);
    // With c as the cards' layer, row 1 has its name at c + 14 and its points at c + 15, row 2 its
    // name at c + 15 and its points at c + 17. In row 0 both lie at c + 13, where Qt stacks
    // siblings in the order of their insertion. The extra points lie at c + 16.
    const qreal c = cardLayer();
    const qreal m = 13;
    const auto& points = scene.m_handPointsTextItems.at(0);
    ASSERT_EQ(points.size(), 3u);
    for (int r = 0; r < 3; ++r)
    {
        EXPECT_EQ(slotOf(points, r)->item->zValue(), c + m + 2 * r) << r;
        EXPECT_EQ(slotOf(scene.m_handPointsImageItems.at(0), r)->item->zValue(), c + m + 2 * r) << r;
        EXPECT_EQ(slotOf(scene.m_combinationImageItems.at(0), r)->item->zValue(), c + m + r) << r;
    }
    // The same row is read from both sides: what seat 0 won stands with a plus, what seat 1 lost
    // with a minus. The sign is part of the text.
    EXPECT_EQ(itemText(slotOf(points, 0)->item), "+1");
    EXPECT_EQ(itemText(slotOf(scene.m_handPointsTextItems.at(1), 0)->item), "-1");
    EXPECT_EQ(itemText(slotOf(scene.m_bonusPointsTextItems.at(0), 1)->item), "+10");
    ASSERT_EQ(scene.m_extraPointsTextItems.count(0), 1u);
    EXPECT_EQ(itemText(scene.m_extraPointsTextItems.at(0)), "+3");
    EXPECT_EQ(scene.m_extraPointsImageItems.at(0)->zValue(), c + m + 3);

    // Row points 0 keep the row's items with nothing to read; extra points 0 remove theirs.
    s.m_chinesePlayerHandResults[0].m_handResults[0].m_points = 0;
    s.m_chinesePlayerHandResults[0].m_extraPoints = 0;
    redraw(scene, s);
    ASSERT_NE(slotOf(scene.m_handPointsTextItems.at(0), 0), nullptr);
    EXPECT_EQ(itemText(slotOf(scene.m_handPointsTextItems.at(0), 0)->item), "");
    // The row's picture shrinks to a single pixel instead of going away. The test of the scored
    // tags relies on this when it leaves out pictures that are no more than one pixel high.
    EXPECT_EQ(Poker::gui::CTableGraphicsSceneBase::itemPixmapSize(
                  slotOf(scene.m_handPointsImageItems.at(0), 0)->item),
              Poker::scl::CSize(1, 1));
    EXPECT_EQ(scene.m_extraPointsTextItems.count(0), 0u);
    EXPECT_EQ(scene.m_extraPointsImageItems.count(0), 0u);

    // Before the showdown no points at all.
    s.m_tableState = 1;
    // The state goes back to 1 on the same scene, so the points drawn a moment ago have to be
    // removed and not merely left undrawn.
    redraw(scene, s);
    EXPECT_EQ(scene.m_handPointsTextItems.count(0), 0u);
    EXPECT_EQ(scene.m_bonusPointsImageItems.count(0), 0u);
}

// Follows one card of the middle row from the grip to a drop outside every row. The number of
// items must stay seven throughout: the card changes its place but is neither lost nor drawn
// twice.
TEST_F(ChineseSceneTest, TheDraggedCardLeavesAGapAndLiesAboveEverything)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    // The client has to be the acting seat, since the fixture lets another seat act and the
    // client's rows would then not be open to arranging.
    s.m_activeIdx = 0;
    CTableGraphicsData& data = table(s);
    // Fills the local rows from the server's card set. It has to run before the scene is drawn and
    // before m_chineseRows is read, as the dragged card is taken from there.
    data.onClientCardsChanged();
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    const int dragged = data.m_chineseRows[1][0];
    // The positions before the drag are kept as the reference for the gap check further down.
    const auto before = positions(scene.m_allCards.at(0));
    ASSERT_EQ(before.size(), 7u);

    // The second argument is where inside the card it is held. With the mouse at 300,320 and the
    // grip at 10,12 the card's corner must lie at 290,308, so the card does not jump under the
    // pointer.
    data.startCardDrag(dragged, Poker::scl::CPoint(10, 12));
    scene.mouse = Poker::scl::CPoint(300, 320);
    scene.updateOwnChineseCards();
    const auto& items = scene.m_allCards.at(0);
    ASSERT_EQ(items.size(), 7u);
    // The dragged card is drawn last and takes slot 6 of the seven, although it came from the
    // middle row.
    const auto* top = slotOf(items, 6);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->item->pos(), QPointF(290, 308));
    // The layer is the largest 32-bit signed value plus the slot, compared as a floating-point
    // number, so adding 6 does not overflow. It puts the card above the seats, points and panels.
    EXPECT_EQ(top->item->zValue(), 2147483647.0 + 6);
    // The middle row's first place stays empty: its second card keeps its place.
    const auto during = positions(items);
    // Before the drag the middle row held items 2 and 3. With item 2 lifted, its neighbour moves
    // up in the list to index 2 but must keep the position it had as item 3.
    EXPECT_EQ(during[2], before[3]) << "back row first (items 0, 1), then the middle row's second card";

    // The point lies outside every row, so the card joins the two unplaced ones and makes three.
    // The scene is updated afterwards, because the drop itself changes the data.
    data.dropDraggedCard(Poker::scl::CPoint(-500, -500));
    scene.updateOwnChineseCards();
    EXPECT_EQ(data.m_unplacedCards.size(), 3u);
    EXPECT_EQ(scene.m_allCards.at(0).size(), 7u);
    // After the drop every card must be back on an ordinary layer; one that kept the drag layer
    // would go on covering the table.
    for (const auto& entry : scene.m_allCards.at(0))
        EXPECT_LT(entry.item->zValue(), 100000);
}

// Seven cards in the width of five have to overlap. The acting client holds them all unplaced, so
// the whole hand lies on the one line.
TEST_F(ChineseSceneTest, SevenUnplacedCardsInFiveWidthsOverlap)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    s.m_activeIdx = 0;
    s.m_seats[0].m_cards = CCardsSet(std::vector<int>{card(12, 0), card(11, 1), card(10, 2), card(9, 3),
                                                      card(8, 0), card(7, 1), card(6, 2)});
    CTableGraphicsData& data = table(s);
    const int w = data.m_ownSecondSetImage.cellWidth();
    // Place and width of the line are set by hand before the scene is made, so the expected
    // positions do not depend on the skin.
    data.m_cardsExpandChinesePos = Poker::scl::CPosition(120, 420, 0, 0);
    data.m_cardsExpandChineseMaxWidth = 5 * w;
    data.onClientCardsChanged();
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    const auto at = positions(scene.m_allCards.at(0));
    ASSERT_EQ(at.size(), 7u);
    // The last card must show its full width, so the other six share what is left. With a card 60
    // wide the line has 300, the step is (300 - 60) / 6 = 40, and the seventh card starts at 240
    // and ends exactly at 300. The division drops a remainder.
    const int step = (5 * w - w) / 6;
    for (size_t k = 0; k < 7; ++k)
        EXPECT_EQ(at[k], QPointF(120 + int(k) * step, 420)) << k;
}

// Discards live in a list apart from the seat's cards, so the thirteen items of the rows stay
// untouched when discards appear or go.
TEST_F(ChineseSceneTest, DiscardsAreDimmedInTheirOwnListUntilNoneIsLeft)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    // The showdown state is put back to 1 with another seat acting, so the discards are shown
    // while the hand still runs.
    s.m_tableState = 1;
    s.m_activeIdx = 1;
    CTableGraphicsData& data = table(s);
    ASSERT_TRUE(data.m_hasDiscardCardsPos);
    data.m_discardedCards = CTableFixtures::pineappleDiscards();
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_EQ(scene.m_discardItems.size(), 2u);
    EXPECT_EQ(scene.m_allCards.at(0).size(), 13u) << "the rows keep their items";
    const qreal c = cardLayer();
    // Slots and layers both start at 14, past the thirteen cards of the full hand, so the two
    // discards lie over the rows at c + 14 and c + 15.
    for (int i = 0; i < 2; ++i)
    {
        const auto* entry = slotOf(scene.m_discardItems, 14 + i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->item->zValue(), c + 14 + i);
        const auto* pixmap = dynamic_cast<const Poker::gui::CQtGraphicsCustomPixmapItem*>(entry->item);
        ASSERT_NE(pixmap, nullptr);
        // The dimming is in the picture itself, so it is read from the pixel at its middle, away
        // from rounded corners. One unit of tolerance allows for rounding of the alpha value.
        const QImage picture = pixmap->pixmap().toImage();
        EXPECT_NEAR(picture.pixelColor(picture.width() / 2, picture.height() / 2).alpha(),
                    data.m_cardsParams.combinationAlpha, 1);
    }
    // Emptying the data alone changes nothing on the scene; the update that follows must drop both
    // items without a full refresh.
    data.m_discardedCards.clear();
    scene.updateChineseDiscards();
    EXPECT_TRUE(scene.m_discardItems.empty());
}

// The picture depends on three things: whose seat it is, whether the client acts, and whether the
// game is of type 'L', which has a set of its own. An opponent keeps the same picture even while
// acting, as the third case with seat 1 active shows.
TEST_F(ChineseSceneTest, GridsOfTheOwnSeatActiveOrNotOfOpponentsAndOf27Cards)
{
    const struct
    {
        const char* name;
        int32_t gameType;
        uint64_t active;
        uint64_t seat;
        // A pointer to the image member lets each case name the picture it expects; it is applied
        // to the data only after the table has been loaded.
        Poker::scl::CImage CTableGraphicsData::*image;
    } cases[] = {
        {"own acting", 'F', 0, 0, &CTableGraphicsData::m_gridImage},
        {"own waiting", 'F', 1, 0, &CTableGraphicsData::m_gridInactiveImage},
        {"opponent", 'F', 1, 1, &CTableGraphicsData::m_opponentGridImage},
        {"own acting, 27", 'L', 0, 0, &CTableGraphicsData::m_grid27Image},
        {"own waiting, 27", 'L', 1, 0, &CTableGraphicsData::m_gridInactive27Image},
        {"opponent, 27", 'L', 0, 1, &CTableGraphicsData::m_opponentGrid27Image},
    };
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::fourSeatOpenFace();
        s.m_gameType = c.gameType;
        s.m_activeIdx = c.active;
        CTableGraphicsData& data = table(s);
        CPokerTestScene& scene = pokerScene(data);
        scene.refresh(true);
        ASSERT_EQ(scene.m_gridItems.count(c.seat), 1u) << c.name;
        const QGraphicsItem* grid = scene.m_gridItems.at(c.seat);
        EXPECT_EQ(pixmapKey(grid), (data.*c.image).qPixmap().cacheKey()) << c.name;
        // The grid lies one layer under the cards, so the cards of the rows cover it.
        EXPECT_EQ(grid->zValue(), scene.cardsZ() - 1) << c.name;
    }
}

// The text is set on the data before the scene is made, then the seat gets the reserved flag. The
// redraw has to remove the text, although the data still holds it.
TEST_F(ChineseSceneTest, PointsTextOfASeatUnlessFlaggedR)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    CTableGraphicsData& data = table(s);
    data.setChinesePointsText(1, "+12");
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_EQ(scene.m_pointsTextItems.count(1), 1u);
    EXPECT_EQ(itemText(scene.m_pointsTextItems.at(1)), "+12");
    EXPECT_EQ(scene.m_pointsTextItems.at(1)->zValue(), 7003);
    s.m_seats[1].m_stateFlags |= CBaseSeat::kReserved;
    redraw(scene, s);
    EXPECT_EQ(scene.m_pointsTextItems.count(1), 0u);
}

// --- classic Chinese at every seat count ---

namespace
{

// The plate of a seat (the client's is seat 0).
QRectF plateOf(const CTableGraphicsData& d, uint64_t seat)
{
    // Seat numbers of the game state are not places at the table, so the seat goes through
    // mapSeatIndex first. The client's plate is taken from its own look, which is laid out
    // differently from that of the other seats.
    const Poker::gui::CSeatGraphicsData& data = d.m_seats.at(size_t(d.mapSeatIndex(int(seat))));
    const Poker::scl::CPosition& p = seat == 0 ? data.m_ownLook.m_infoImgPos : data.m_look.m_infoImgPos;
    return QRectF(p.left(), p.top(), p.width, p.height);
}

// Collects scene rectangles and leaves out hidden and empty items, since a place that paints
// nothing cannot overlap. Callers therefore have to check for themselves that enough rectangles
// came back.
std::vector<QRectF> rectsOf(const CTableGraphicsSceneBase::CardList& list)
{
    std::vector<QRectF> out;
    for (const auto& entry : list)
        if (entry.item->isVisible() && !entry.item->boundingRect().isEmpty())
            out.push_back(entry.item->sceneBoundingRect());
    return out;
}

} // namespace

// Another seat's rows lie inside its frame; its scored hand's points stand apart from every other
// seat's points and from every card; its results panel stands nearer its own plate than any other.
TEST_F(ChineseSceneTest, ClassicShowdownKeepsEachSeatsRowsPointsAndResultsToItself)
{
    // The layout depends on the number of seats, so each count gets a fresh scene; SCOPED_TRACE
    // names the count in a failure message.
    for (size_t seats = 2; seats <= 4; ++seats)
    {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        CPokerTestScene& scene = drawn(CTableFixtures::classicChineseHand(seats, 3));
        // Every rectangle is kept with its seat, so that a failure can tell which two seats meet.
        std::vector<std::pair<uint64_t, QRectF>> points;
        std::vector<std::pair<uint64_t, QRectF>> cards;
        for (uint64_t seat = 0; seat < seats; ++seat)
        {
            for (const QRectF& r : rectsOf(scene.m_allCards.at(seat)))
                cards.emplace_back(seat, r);
            for (const auto* map : {&scene.m_handPointsImageItems, &scene.m_bonusPointsImageItems})
                if (map->count(seat) != 0)
                    for (const QRectF& r : rectsOf(map->at(seat)))
                        points.emplace_back(seat, r);
            if (scene.m_extraPointsImageItems.count(seat) != 0)
                points.emplace_back(seat, scene.m_extraPointsImageItems.at(seat)->sceneBoundingRect());
        }
        // Starts at seat 1, as the frame rule here is about the other seats. Each of them must
        // have a grid, because its rectangle serves as the frame.
        for (uint64_t seat = 1; seat < seats; ++seat)
        {
            ASSERT_EQ(scene.m_gridItems.count(seat), 1u) << seat;
            const QRectF frame = scene.m_gridItems.at(seat)->sceneBoundingRect();
            for (const QRectF& r : rectsOf(scene.m_allCards.at(seat)))
                EXPECT_TRUE(frame.contains(r))
                    << "seat " << seat << ": a card at " << r.x() << "," << r.y() << " outside its frame "
                    << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        }
        for (size_t i = 0; i < points.size(); ++i)
        {
            // Starting at i + 1 checks each pair once and never an item against itself. Pairs of
            // the same seat are included, so a row's points must not cover that row's bonus
            // either.
            for (size_t j = i + 1; j < points.size(); ++j)
                EXPECT_FALSE(points[i].second.intersects(points[j].second))
                    << "points of seats " << points[i].first << " and " << points[j].first << " at "
                    << points[i].second.x() << "," << points[i].second.y() << " and " << points[j].second.x()
                    << "," << points[j].second.y();
            for (const auto& card : cards)
                EXPECT_FALSE(points[i].second.intersects(card.second))
                    << "points of seat " << points[i].first << " on a card of seat " << card.first;
        }
        for (uint64_t seat = 0; seat < seats; ++seat)
        {
            ASSERT_EQ(scene.m_p2pResultItems.count(seat), 1u) << seat;
            // Nearness is measured from centre to centre. The comparison is strict, so a panel
            // standing exactly halfway between two plates fails as well.
            const QPointF centre = scene.m_p2pResultItems.at(seat)->sceneBoundingRect().center();
            const auto distance = [&](uint64_t other)
            {
                const QPointF d = plateOf(*m_d, other).center() - centre;
                return std::hypot(d.x(), d.y());
            };
            for (uint64_t other = 0; other < seats; ++other)
                if (other != seat)
                    EXPECT_LT(distance(seat), distance(other))
                        << "the panel of seat " << seat << " stands nearer seat " << other;
        }
    }
}

// The points of two seats never meet: four pixels at least between any of one seat's row, bonus
// and extra points and any of another's, at every seat count.
TEST_F(ChineseSceneTest, ClassicShowdownKeepsTheSeatsPointsApart)
{
    // Unlike the check before, pairs of one seat are left out here and a distance is demanded
    // between different seats.
    for (size_t seats = 2; seats <= 4; ++seats)
    {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        CPokerTestScene& scene = drawn(CTableFixtures::classicChineseHand(seats, 3));
        std::vector<std::pair<uint64_t, QRectF>> points;
        for (uint64_t seat = 0; seat < seats; ++seat)
        {
            for (const auto* map : {&scene.m_handPointsImageItems, &scene.m_bonusPointsImageItems})
                if (map->count(seat) != 0)
                    for (const QRectF& r : rectsOf(map->at(seat)))
                        points.emplace_back(seat, r);
            if (scene.m_extraPointsImageItems.count(seat) != 0)
                points.emplace_back(seat, scene.m_extraPointsImageItems.at(seat)->sceneBoundingRect());
        }
        // Without this bound the loops below would pass on an empty list. Three rows with points
        // and a bonus each make six rectangles a seat, so at least 24 at four seats.
        ASSERT_GE(points.size(), 6 * seats) << "every seat's row and bonus points";
        // Growing one rectangle by four pixels on each side turns the distance into an overlap
        // test. QRectF does not count touching edges as intersecting, so a gap of exactly four
        // passes and one of three fails.
        for (const auto& [seat, r] : points)
            for (const auto& [other, o] : points)
                if (other != seat)
                    EXPECT_FALSE(r.adjusted(-4, -4, 4, 4).intersects(o))
                        << "points of seats " << seat << " and " << other << " at " << r.x() << "," << r.y()
                        << " and " << o.x() << "," << o.y();
    }
}

// Each tag of a scored hand (a row's points, its bonus, the extra points) stands two pixels at
// least off every other tag, its own seat's included, and off every card, plate and results panel,
// at every seat count of the classic and Pineapple tables.
TEST_F(ChineseSceneTest, ScoredTagsStandApartAndOffCardsPlatesAndPanels)
{
    constexpr qreal kGap = 2;
    std::vector<std::pair<std::string, CClientGameState>> hands;
    // The list holds four hands: classic with two, three and four seats and Pineapple with three.
    // All of them run through the same check.
    for (size_t seats = 2; seats <= 4; ++seats)
        hands.emplace_back("classic, " + std::to_string(seats) + " seats",
                           CTableFixtures::classicChineseHand(seats, 3));
    hands.emplace_back("pineapple, 3 seats", CTableFixtures::pineappleShowdown());
    for (const auto& [name, state] : hands)
    {
        SCOPED_TRACE(name);
        CPokerTestScene& scene = drawn(state);
        const uint64_t seats = state.m_seats.size();
        struct CTag
        {
            std::string what;
            QRectF rect;
        };
        // The first list holds what must keep its distance from everything, the second what it
        // must stay off. The entries of the second list are not compared with each other, so cards
        // may overlap cards.
        std::vector<CTag> tags;
        std::vector<CTag> others;
        for (uint64_t seat = 0; seat < seats; ++seat)
        {
            const std::string of = "seat " + std::to_string(seat) + "'s ";
            // Walks both kinds of row tags with one body. A picture no higher than one pixel
            // stands for a row with nothing to read and is left out.
            for (const auto& [map, kind] : {std::pair{&scene.m_handPointsImageItems, "row points"},
                                            {&scene.m_bonusPointsImageItems, "bonus"}})
                if (map->count(seat) != 0)
                    for (const auto& entry : map->at(seat))
                        if (entry.item->boundingRect().height() > 1)
                            tags.push_back({of + kind + " " + std::to_string(entry.slot),
                                            entry.item->sceneBoundingRect()});
            if (scene.m_extraPointsImageItems.count(seat) != 0)
                tags.push_back(
                    {of + "extra points", scene.m_extraPointsImageItems.at(seat)->sceneBoundingRect()});
            for (const QRectF& r : rectsOf(scene.m_allCards.at(seat)))
                others.push_back({of + "card", r});
            // The plate's rectangle comes from the skin data and not from an item, so it counts
            // whether or not something is painted there.
            others.push_back({of + "plate", plateOf(*m_d, seat)});
            if (scene.m_p2pResultItems.count(seat) != 0)
                others.push_back(
                    {of + "results panel", scene.m_p2pResultItems.at(seat)->sceneBoundingRect()});
        }
        // Guards against an empty comparison. Three a seat covers the row points alone, a bound
        // that serves the classic and the Pineapple hands alike.
        ASSERT_GE(tags.size(), 3 * seats) << "every seat's row points";
        const auto where = [](const QRectF& r)
        {
            return " at " + std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) + " " +
                   std::to_string(int(r.width())) + "x" + std::to_string(int(r.height()));
        };
        for (size_t i = 0; i < tags.size(); ++i)
        {
            // Growing only one of the two rectangles is enough: grown by two, it overlaps a tag
            // one pixel away and merely touches one exactly two pixels away, which is allowed.
            const QRectF around = tags[i].rect.adjusted(-kGap, -kGap, kGap, kGap);
            for (size_t j = i + 1; j < tags.size(); ++j)
                EXPECT_FALSE(around.intersects(tags[j].rect))
                    << tags[i].what << where(tags[i].rect) << " touches " << tags[j].what
                    << where(tags[j].rect);
            for (const CTag& other : others)
                EXPECT_FALSE(around.intersects(other.rect))
                    << tags[i].what << where(tags[i].rect) << " touches " << other.what << where(other.rect);
        }
    }
}

// The pixels a text item paints, in scene coordinates (empty where it paints none).
QRectF inkOf(QGraphicsItem* item)
{
    // The item is painted alone into an image of its own size, so neighbours and the tag beneath
    // cannot count as its ink. The bounding rectangle alone would not do, as it includes the empty
    // space around the figures.
    const QRectF box = item->boundingRect();
    // At least one pixel by one, because an item with an empty box would otherwise give a null
    // image that cannot be painted on.
    QImage image(box.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the top left corner of the box to the image's origin; figures with negative item
    // coordinates would otherwise fall outside.
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    option.exposedRect = box;
    item->paint(&painter, &option, nullptr);
    painter.end();
    QRect ink;
    // Joins the pixels that are covered well enough into one rectangle. The bound of 96 of 255
    // ignores the faint edge that antialiasing leaves, which would make the ink look wider than it
    // reads.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 96)
                ink |= QRect(x, y, 1, 1);
    // Goes back the way it came: from image to item coordinates by adding the box's corner, then
    // to the scene. Without ink an empty rectangle is returned, which the caller checks for.
    return ink.isEmpty() ? QRectF() : item->sceneTransform().mapRect(QRectF(ink).translated(box.topLeft()));
}

// The figures of a tag (row points, bonus, extra points) stand in its middle, clear of its round
// ends and its top and bottom edges, so that a sign is never cut by the tag's outline.
TEST_F(ChineseSceneTest, TagFiguresStandInTheMiddleOfTheirTag)
{
    const std::pair<const char*, CClientGameState> hands[] = {
        {"classic, 4 seats", CTableFixtures::classicChineseHand(4, 3)},
        {"pineapple, 3 seats", CTableFixtures::pineappleShowdown()}};
    for (const auto& [name, state] : hands)
    {
        SCOPED_TRACE(name);
        CPokerTestScene& scene = drawn(state);
        // Each entry pairs a tag's picture with its text. They are matched by slot and not by
        // position in the list, so a row lacking one of the two cannot shift the pairs after it.
        std::vector<std::tuple<std::string, QGraphicsItem*, QGraphicsItem*>> tags;
        for (uint64_t seat = 0; seat < state.m_seats.size(); ++seat)
        {
            const std::string of = "seat " + std::to_string(seat) + "'s ";
            for (const auto& [images, texts, kind] :
                 {std::tuple{&scene.m_handPointsImageItems, &scene.m_handPointsTextItems, "row points"},
                  {&scene.m_bonusPointsImageItems, &scene.m_bonusPointsTextItems, "bonus"}})
                if (images->count(seat) != 0 && texts->count(seat) != 0)
                    for (const auto& text : texts->at(seat))
                        if (const auto* image = slotOf(images->at(seat), text.slot); image != nullptr)
                            tags.emplace_back(of + kind + " " + std::to_string(text.slot), image->item,
                                              text.item);
            if (scene.m_extraPointsImageItems.count(seat) != 0 &&
                scene.m_extraPointsTextItems.count(seat) != 0)
                tags.emplace_back(of + "extra points", scene.m_extraPointsImageItems.at(seat),
                                  scene.m_extraPointsTextItems.at(seat));
        }
        size_t read = 0;
        for (const auto& [what, image, text] : tags)
        {
            // A row that scored 0 keeps a text item with nothing in it; it has no ink to measure
            // and is not counted as read.
            if (itemText(text).empty())
                continue;
            ++read;
            const QRectF tag = image->sceneBoundingRect();
            const QRectF ink = inkOf(text);
            // Built before the checks, so that each failure shows the figures and the tag with
            // their coordinates.
            const std::string seen = what + " \"" + itemText(text) + "\": figures at " +
                                     std::to_string(ink.x()) + "," + std::to_string(ink.y()) + " " +
                                     std::to_string(ink.width()) + "x" + std::to_string(ink.height()) +
                                     " in the tag at " + std::to_string(tag.x()) + "," +
                                     std::to_string(tag.y()) + " " + std::to_string(tag.width()) + "x" +
                                     std::to_string(tag.height());
            ASSERT_FALSE(ink.isEmpty()) << seen;
            // Half the height is cut off at both ends, the reach of a round end, and one pixel at
            // the top and bottom. A tag 40 wide and 16 high leaves its figures the middle 24 by
            // 14.
            EXPECT_TRUE(tag.adjusted(tag.height() / 2, 1, -tag.height() / 2, -1).contains(ink)) << seen;
            // Lying inside is not enough: a short figure could still stand to one side. Its centre
            // may be off the tag's centre by one and a half pixels at most.
            EXPECT_LE(std::abs(ink.center().x() - tag.center().x()), 1.5) << seen;
        }
        // Skipping empty texts could let the test pass without measuring anything, so at least
        // three figures a seat must have been read, twelve at four seats.
        EXPECT_GE(read, 3 * state.m_seats.size()) << "every seat's row points read";
    }
}

// Another seat's frame is drawn around its rows: each of its cards lies within the frame's
// border line or clear of the frame (the cards still to place), and so do its extra points.
TEST_F(ChineseSceneTest, TheOthersRowsLieWithinTheirFramesBorder)
{
    // Open-face and Pineapple hands join the classic ones because their seats can have cards still
    // to place, which are drawn outside the frame.
    std::vector<std::pair<std::string, CClientGameState>> hands;
    for (size_t seats = 2; seats <= 4; ++seats)
        hands.emplace_back("classic, " + std::to_string(seats) + " seats",
                           CTableFixtures::classicChineseHand(seats, 3));
    hands.emplace_back("open face, 4 seats", CTableFixtures::fourSeatOpenFace());
    hands.emplace_back("pineapple, 3 seats", CTableFixtures::pineappleShowdown());
    for (const auto& [name, state] : hands)
    {
        SCOPED_TRACE(name);
        CPokerTestScene& scene = drawn(state);
        for (uint64_t seat = 1; seat < state.m_seats.size(); ++seat)
        {
            ASSERT_EQ(scene.m_gridItems.count(seat), 1u) << seat;
            const QRectF frame = scene.m_gridItems.at(seat)->sceneBoundingRect();
            // The border line is taken as one pixel wide, so the room inside starts one pixel in
            // on each side.
            const QRectF inside = frame.adjusted(1, 1, -1, -1);
            std::vector<QRectF> items = rectsOf(scene.m_allCards.at(seat));
            ASSERT_FALSE(items.empty()) << seat;
            // The extra points are held to the same rule as the cards: wholly within the border or
            // wholly off the frame.
            if (scene.m_extraPointsImageItems.count(seat) != 0)
                items.push_back(scene.m_extraPointsImageItems.at(seat)->sceneBoundingRect());
            // Two places are allowed and the one between them is not. In a frame from 0 to 100, a
            // card from 1 to 40 is inside and one starting at 100 is clear, while one starting at
            // 0 lies on the line.
            for (const QRectF& r : items)
                EXPECT_TRUE(inside.contains(r) || !frame.intersects(r))
                    << "seat " << seat << ": " << r.x() << "," << r.y() << " " << r.width() << "x"
                    << r.height() << " on the border of its frame " << frame.x() << "," << frame.y() << " "
                    << frame.width() << "x" << frame.height();
        }
    }
}

// The bar of another seat's row name ("Foul" for a fouled hand) leaves the upper five eighths of
// the row's small cards free, so that their ranks and suits still read.
TEST_F(ChineseSceneTest, TheOthersRowNamesLeaveTheirCardsReadable)
{
    // One hand has "Foul" on its rows and the other ordinary names, so both sorts of bar are
    // measured.
    const std::pair<const char*, CClientGameState> hands[] = {
        {"2-7, both fouled", CTableFixtures::lowPineappleBothFouled()},
        {"classic, 4 seats", CTableFixtures::classicChineseHand(4, 3)}};
    for (const auto& [name, state] : hands)
    {
        SCOPED_TRACE(name);
        CPokerTestScene& scene = drawn(state);
        // Counts the bars that were really measured, since a seat without names is skipped and
        // could otherwise leave the test empty.
        size_t bars = 0;
        for (uint64_t seat = 1; seat < state.m_seats.size(); ++seat)
        {
            if (scene.m_combinationImageItems.count(seat) == 0)
                continue;
            for (const QRectF& bar : rectsOf(scene.m_combinationImageItems.at(seat)))
            {
                ++bars;
                // Each bar is held against all cards of its seat. A card in another row has an
                // empty intersection of height 0 and passes. On a card 40 high the bar may cover
                // 15 pixels, which leaves 25 free.
                for (const QRectF& c : rectsOf(scene.m_allCards.at(seat)))
                    EXPECT_LE(bar.intersected(c).height(), c.height() * 3 / 8)
                        << "seat " << seat << ": the bar at " << bar.x() << "," << bar.y() << " "
                        << bar.width() << "x" << bar.height() << " over the card at " << c.x() << ","
                        << c.y();
            }
        }
        EXPECT_GE(bars, 3u) << "a bar on each row of another seat";
    }
}

// While the client arranges its thirteen cards, no other seat's backs lie on them.
TEST_F(ChineseSceneTest, ClassicDealKeepsTheOthersBacksOffTheClientsCards)
{
    // The hand is taken in state 1, before the showdown, when the client's cards lie spread out
    // and need the most room.
    for (size_t seats = 2; seats <= 4; ++seats)
    {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        CClientGameState s = CTableFixtures::classicChineseHand(seats, 1);
        s.m_availableActions = {21}; // the Chinese play: the client is to act
        CTableGraphicsData& data = table(s);
        // Brings the thirteen cards into the local arrangement before the first drawing; the scene
        // then draws the client's cards from there.
        data.onClientCardsChanged();
        CPokerTestScene& scene = pokerScene(data);
        scene.refresh(true);
        scene.updateOwnChineseCards();
        const std::vector<QRectF> own = rectsOf(scene.m_allCards.at(0));
        // All thirteen must be visible with a size, because rectsOf would silently drop the rest
        // from the comparison.
        ASSERT_EQ(own.size(), 13u);
        for (uint64_t seat = 1; seat < seats; ++seat)
            for (const QRectF& back : rectsOf(scene.m_allCards.at(seat)))
                for (const QRectF& mine : own)
                    EXPECT_FALSE(back.intersects(mine))
                        << "a back of seat " << seat << " at " << back.x() << "," << back.y()
                        << " on the client's card at " << mine.x() << "," << mine.y();
    }
}

// The pot won at the showdown: its chips end four pixels clear of every seat's rows and frame
// (the client's included), the winner's plate over the winner's own plate and on no row, at
// every seat count.
TEST_F(ChineseSceneTest, ThePotAndTheWinnerPlateLandClearOfEveryRow)
{
    // Every seat wins once at every seat count, two, three and four winners in turn, since the
    // chips' way and the plate's place depend on the winner.
    for (size_t seats = 2; seats <= 4; ++seats)
    {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        for (uint64_t winner = 0; winner < seats; ++winner)
        {
            SCOPED_TRACE("winner " + std::to_string(winner));
            CPokerTestScene& scene = drawn(CTableFixtures::classicChineseHand(seats, 3));
            // Without a pot place or a picture for the winner's plate there would be nothing to
            // place, so the test stops here with a clear reason.
            ASSERT_FALSE(m_d->m_potPositions.empty());
            ASSERT_FALSE(m_d->m_winnerPopupImage.isEmpty());
            // Holds the cards and the frame of every seat. The frame counts as well, so chips on
            // an empty part of a grid are also noticed.
            std::vector<std::pair<uint64_t, QRectF>> rows;
            for (uint64_t seat = 0; seat < seats; ++seat)
            {
                for (const QRectF& r : rectsOf(scene.m_allCards.at(seat)))
                    rows.emplace_back(seat, r);
                ASSERT_EQ(scene.m_gridItems.count(seat), 1u) << seat;
                rows.emplace_back(seat, scene.m_gridItems.at(seat)->sceneBoundingRect());
            }
            Poker::CAnimationEvent win(7);
            win.m_seatIdx = winner;
            win.m_funds = 4750;
            scene.animateEvent(win);
            ASSERT_TRUE(scene.isAnimating());
            ASSERT_NE(scene.animationGroup(), nullptr);
            // Stops the animation just short of its end, while the chips are still among the
            // temporary items and can be measured.
            scene.holdAt(scene.animationGroup()->totalDuration() - 1);
            // A millisecond before the end: a fraction of a pixel before the chips' place.
            ASSERT_EQ(scene.temporaryItems().size(), 1u) << "the pot's chips";
            QRectF chips = scene.temporaryItems().front().first->sceneBoundingRect();
            // Rounding gives the whole pixel the chips are about to reach, so that a place such as
            // 311.98 counts as 312 and does not spoil the distance of four.
            chips.moveTo(std::round(chips.x()), std::round(chips.y()));
            // Ends the animation, after which the winner's plate is looked up. The chips'
            // rectangle has been copied by then, so it no longer depends on their item.
            scene.finish();
            ASSERT_EQ(scene.m_winnerPopups.count(winner), 1u);
            const QRectF plate = scene.m_winnerPopups.at(winner)->sceneBoundingRect();
            EXPECT_TRUE(plateOf(*m_d, winner).contains(plate))
                << "the winner plate at " << plate.x() << "," << plate.y() << " " << plate.width() << "x"
                << plate.height();
            // The chips must keep four pixels from each row and frame, while for the plate it is
            // enough not to overlap one.
            for (const auto& [seat, row] : rows)
            {
                EXPECT_FALSE(chips.adjusted(-4, -4, 4, 4).intersects(row))
                    << "the chips at " << chips.x() << "," << chips.y() << " " << chips.width() << "x"
                    << chips.height() << " by seat " << seat << "'s rows at " << row.x() << "," << row.y()
                    << " " << row.width() << "x" << row.height();
                EXPECT_FALSE(plate.intersects(row)) << "the winner plate on seat " << seat << "'s rows";
            }
        }
    }
}

// Cards dealt leave the dealer's place before they fly to their seat: a Pineapple turn's three
// to any seat from a place on no seat's rows, a fantasy hand's sixteen to the client from a place
// off the client's rows, at every seat count.
TEST_F(ChineseSceneTest, DealtCardsLeaveFromAPlaceOffTheRows)
{
    // Runs through every receiving seat with three cards, and with sixteen for the client alone.
    for (size_t seats = 2; seats <= 4; ++seats)
    {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        for (uint64_t to = 0; to < seats; ++to)
            for (const size_t count : {size_t(3), size_t(16)})
            {
                // A deal of sixteen goes to seat 0 only, so the other seats skip that count.
                if (count == 16 && to != 0)
                    continue;
                SCOPED_TRACE(std::to_string(count) + " cards to seat " + std::to_string(to));
                CPokerTestScene& scene = drawn(CTableFixtures::classicChineseHand(seats, 3));
                std::vector<std::pair<uint64_t, QRectF>> rows;
                // With three cards the rows of all seats must stay free, with sixteen just the
                // client's, as the larger spread is held to less.
                for (uint64_t seat = 0; seat < seats; ++seat)
                    if (count == 3 || seat == 0)
                        for (const QRectF& r : rectsOf(scene.m_allCards.at(seat)))
                            rows.emplace_back(seat, r);
                ASSERT_GE(rows.size(), 13u);
                Poker::CAnimationEvent deal(1);
                // The event names the seat of the first card itself and carries one argument for
                // each further card, so three cards need two arguments and sixteen need fifteen.
                deal.m_seatIdx = to;
                deal.m_args.assign(count - 1, to);
                scene.animateEvent(deal);
                // Each card flies as an item of its own. They are measured right after the start,
                // while they still stand where they leave from.
                ASSERT_EQ(scene.temporaryItems().size(), count);
                for (const auto& [item, k] : scene.temporaryItems())
                {
                    const QRectF from = item->sceneBoundingRect();
                    for (const auto& [seat, row] : rows)
                        EXPECT_FALSE(from.intersects(row))
                            << "card " << k << " leaves from " << from.x() << "," << from.y() << " "
                            << from.width() << "x" << from.height() << " over seat " << seat << "'s card at "
                            << row.x() << "," << row.y();
                }
                // Ends the flight before the next scene is drawn.
                scene.finish();
            }
    }
}

// --- pairwise results ---

TEST_F(ChineseSceneTest, TwoPlayersGetTwoRowsWithTheRemainderPixelFirst)
{
    // The third player folds, which leaves one opponent. The panel then has two rows, one for that
    // opponent and one for the total.
    CClientGameState s = CTableFixtures::pineappleShowdown();
    s.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
    CPokerTestScene& scene = drawn(s);
    EXPECT_EQ(scene.m_p2pResultItems.count(2), 0u) << "a folded seat has no panel";
    ASSERT_EQ(scene.m_p2pResultItems.count(0), 1u);
    QGraphicsItem* panel = scene.m_p2pResultItems.at(0);
    EXPECT_EQ(panel->zValue(), 8000);
    // The pictures are ordered by the number of opponents, so index 0 belongs to one opponent.
    const Poker::scl::CImage& picture = m_d->m_chineseResultsImages[0];
    EXPECT_EQ(pixmapKey(panel), picture.qPixmap().cacheKey()) << "the one-opponent panel";
    const QList<QGraphicsItem*> texts = panel->childItems();
    ASSERT_EQ(texts.size(), 5) << "name, suffix, result; total word and points";

    // The height within the margins is shared by the two rows, and an odd pixel goes to the first.
    // With 41 pixels the rows are 21 and 20 high, and the second begins 21 below the margin.
    const int my = m_d->m_chineseResultsMargin.height;
    const int inner = picture.height() - 2 * my;
    const int first = inner / 2 + inner % 2;
    const int second = inner / 2;
    // The order of the child items is not relied on; each text is found by what it says.
    std::map<std::string, const QGraphicsItem*> byText;
    for (const QGraphicsItem* t : texts)
        byText[itemText(t)] = t;
    ASSERT_EQ(byText.count("+9"), 1u) << "won 9 against seat 1";
    // Texts of different heights have different tops but share the middle of their row, so middles
    // are compared. One pixel of tolerance covers the halves lost in whole-number division.
    const auto centre = [](const QGraphicsItem* t) { return t->pos().y() + t->boundingRect().height() / 2; };
    EXPECT_NEAR(centre(byText["+9"]), my + first / 2, 1.0);
    const std::string total = skin("dlg.table.chinese-win-text");
    ASSERT_EQ(byText.count(total), 1u);
    EXPECT_NEAR(centre(byText[total]), my + first + second / 2, 1.0);
    EXPECT_EQ(byText[total]->pos().x(), m_d->m_chineseResultsMargin.width);
}

// Reads the panels of seats 1 and 2, not the client's, so that results stored from another
// player's view have to be turned round.
TEST_F(ChineseSceneTest, SignsTotalsAndTheirFonts)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    const uint32_t a = CTableFixtures::kClientPlayerId;
    // A result counts for the first player named and against the second. Seat 1 therefore has -9
    // against the client and +2 against seat 2, -7 in all, and seat 2 reads -2 for the result that
    // gave seat 1 +2.
    s.m_chineseP2PResults = {Poker::CChineseP2PResult(a, a + 1, 9), Poker::CChineseP2PResult(a + 1, a + 2, 2),
                             Poker::CChineseP2PResult(a, a + 2, 0)};
    CPokerTestScene& scene = drawn(s);
    std::map<std::string, const QGraphicsItem*> seat1;
    for (const QGraphicsItem* t : scene.m_p2pResultItems.at(1)->childItems())
        seat1[itemText(t)] = t;
    EXPECT_EQ(seat1.count("-9"), 1u);
    EXPECT_EQ(seat1.count("+2"), 1u);
    // Each seat's box tells that seat's total, addressing nobody.
    const std::string lose = skin("dlg.table.chinese-lose-text");
    EXPECT_EQ(lose, "Lost");
    // The word carries the direction of the total, so the number beside it has no sign: -7 reads
    // as "Lost" and "7 points".
    ASSERT_EQ(seat1.count(lose), 1u) << "total -7";
    EXPECT_EQ(seat1.count("7 points"), 1u);
    // A lost total is drawn in a font of its own, told here by its colour.
    const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(seat1[lose]);
    EXPECT_EQ(text->graphicsText().font().color(), m_d->m_chineseLostResultFont.color());

    std::map<std::string, const QGraphicsItem*> seat2;
    for (const QGraphicsItem* t : scene.m_p2pResultItems.at(2)->childItems())
        seat2[itemText(t)] = t;
    EXPECT_EQ(seat2.count("+0"), 1u) << "a result of 0 shows +";
    EXPECT_EQ(seat2.count("-2"), 1u);
}

// A seat's box lists its points against each opponent: the opponent's name is told as the one
// the seat played against, so that the box beside a bot naming the player is not read as his own.
TEST_F(ChineseSceneTest, EachOpponentRowNamesTheOpponentAsTheOneTheSeatPlayedAgainst)
{
    // Looks at the panel of seat 1, where the client is the opponent, once with the default texts
    // and once with the German ones.
    CClientGameState s = CTableFixtures::pineappleShowdown();
    const uint32_t a = CTableFixtures::kClientPlayerId;
    s.m_chineseP2PResults = {Poker::CChineseP2PResult(a, a + 1, 5), Poker::CChineseP2PResult(a + 1, a + 2, 2),
                             Poker::CChineseP2PResult(a, a + 2, 1)};
    const std::string client = s.m_seats[0].m_nick.toStdString();
    for (const auto& [suffix, word] : {std::pair<const char*, const char*>{"", "vs "}, {"de", "gegen "}})
    {
        // The language has to be chosen before the scene is drawn, as the texts are built during
        // the drawing.
        m_skinTexts.stringBundle().setSuffix(suffix);
        CPokerTestScene& scene = drawn(s);
        std::set<std::string> texts;
        for (const QGraphicsItem* t : scene.m_p2pResultItems.at(1)->childItems())
            texts.insert(itemText(t));
        // The name must appear with its leading word, and the next check makes sure that it does
        // not also stand there bare. The result of 5 for the client reads as -5 in this box.
        EXPECT_EQ(texts.count(word + client), 1u) << suffix << ": the bot's box beside its seat";
        EXPECT_EQ(texts.count(client), 0u) << suffix;
        EXPECT_EQ(texts.count("-5"), 1u) << suffix;
    }
    // Puts the default language back, so that texts read afterwards are not German.
    m_skinTexts.stringBundle().setSuffix("");
}

// The total row of the client's panel after hands of every outcome, in English and German: the
// words fit the row without meeting, a total of 0 is never told as a win.
TEST_F(ChineseSceneTest, TheTotalRowTellsWinsLossesDrawsAndFouls)
{
    // Codes are given from the front to the back: the first three are the front row, the next five
    // the middle, the last five the back.
    const auto hand = [](std::vector<int> codes) { return rows(codes, 3, 5, 5); };
    using Poker::makeCard;
    // Rows rising from the front to the back, and two hands whose front pair beats the middle.
    const CCardsSet sound =
        hand({makeCard(0, 0), makeCard(1, 1), makeCard(2, 2), makeCard(3, 0), makeCard(3, 1), makeCard(5, 2),
              makeCard(6, 3), makeCard(8, 0), makeCard(11, 0), makeCard(11, 1), makeCard(11, 2),
              makeCard(7, 1), makeCard(9, 2)});
    // A pair of aces in front over a queen-high middle and a jack-high back: the front beats both
    // rows behind it, so the hand is fouled.
    const CCardsSet fouled =
        hand({makeCard(12, 0), makeCard(12, 1), makeCard(4, 2), makeCard(10, 3), makeCard(8, 2),
              makeCard(6, 1), makeCard(4, 0), makeCard(1, 3), makeCard(9, 3), makeCard(7, 0), makeCard(5, 1),
              makeCard(3, 2), makeCard(0, 3)});
    // Fouled in the same way by a pair of queens in front of an ace-high middle. It shares no card
    // with the other fouled hand, so two opponents can hold them together.
    const CCardsSet fouledToo =
        hand({makeCard(10, 0), makeCard(10, 1), makeCard(0, 1), makeCard(12, 2), makeCard(9, 1),
              makeCard(7, 2), makeCard(5, 3), makeCard(2, 3), makeCard(12, 3), makeCard(11, 3),
              makeCard(8, 3), makeCard(6, 2), makeCard(1, 2)});
    struct Case
    {
        const char* what;
        std::vector<CCardsSet> hands; // the client's first; two hands: the third seat folded
        int first, second;            // the client against seat 1 and against seat 2
        const char* left;
        const char* right;
        const char* leftDe;
        const char* rightDe;
    };
    // The total is the sum of both results, and its sign picks the words. A total of 0 has
    // several: "Even" when the hands are sound, "Both fouled" or "All fouled" when every hand
    // still in play is fouled. With two of three fouled the total of 0 - 6 is an ordinary loss.
    // One point takes the singular.
    const Case cases[] = {
        {"a win", {sound, sound}, 7, 0, "Won", "7 points", "Gewinn", "7 Punkte"},
        {"a loss", {sound, sound}, -4, 0, "Lost", "4 points", "Verlust", "4 Punkte"},
        {"one point", {sound, sound}, 1, 0, "Won", "1 point", "Gewinn", "1 Punkt"},
        {"a scoop", {sound, sound}, 6, 0, "Won", "6 points", "Gewinn", "6 Punkte"},
        {"points that cancel out", {sound, sound}, 0, 0, "Even", "0 points", "Remis", "0 Punkte"},
        {"the own foul", {fouled, sound}, -6, 0, "Lost", "6 points", "Verlust", "6 Punkte"},
        {"the opponent's foul", {sound, fouled}, 6, 0, "Won", "6 points", "Gewinn", "6 Punkte"},
        {"both fouled", {fouled, fouledToo}, 0, 0, "Both fouled", "0 points", "Beide Foul", "0 Punkte"},
        {"all three fouled",
         {fouled, fouledToo, fouled},
         0,
         0,
         "All fouled",
         "0 points",
         "Alle Foul",
         "0 Punkte"},
        {"two of three fouled", {fouled, fouledToo, sound}, 0, -6, "Lost", "6 points", "Verlust", "6 Punkte"},
    };
    const uint32_t a = CTableFixtures::kClientPlayerId;
    for (const Case& c : cases)
        for (const char* suffix : {"", "de"})
        {
            m_skinTexts.stringBundle().setSuffix(suffix);
            // A fresh state for every case and language, since the folded flag and the cards set
            // below must not carry over.
            CClientGameState s = CTableFixtures::pineappleShowdown();
            for (size_t i = 0; i < c.hands.size(); ++i)
                s.m_seats[i].m_cards = c.hands[i];
            if (c.hands.size() == 2)
                s.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
            // The result between the two opponents is 0 and does not concern the client's total,
            // which is made of the first two entries.
            s.m_chineseP2PResults = {Poker::CChineseP2PResult(a, a + 1, c.first),
                                     Poker::CChineseP2PResult(a, a + 2, c.second),
                                     Poker::CChineseP2PResult(a + 1, a + 2, 0)};
            CPokerTestScene& scene = drawn(s);
            ASSERT_EQ(scene.m_p2pResultItems.count(0), 1u) << c.what;
            // The total row is the lowest; its left and right texts.
            const QGraphicsItem* left = nullptr;
            const QGraphicsItem* right = nullptr;
            // First finds the largest y among the texts, then takes the leftmost and the rightmost
            // at exactly that y. Both texts of the total row must therefore stand at the same
            // height to be found together.
            qreal lowest = -1;
            for (const QGraphicsItem* t : scene.m_p2pResultItems.at(0)->childItems())
                lowest = std::max(lowest, t->pos().y());
            for (const QGraphicsItem* t : scene.m_p2pResultItems.at(0)->childItems())
                if (t->pos().y() == lowest)
                {
                    if (left == nullptr || t->pos().x() < left->pos().x())
                        left = t;
                    if (right == nullptr || t->pos().x() > right->pos().x())
                        right = t;
                }
            // With a single text in the row, left and right would be the same item and the
            // comparisons after it would mean nothing.
            ASSERT_TRUE(left != nullptr && left != right) << c.what << " " << suffix;
            const bool german = std::string(suffix) == "de";
            EXPECT_EQ(itemText(left), german ? c.leftDe : c.left) << c.what;
            EXPECT_EQ(itemText(right), german ? c.rightDe : c.right) << c.what;
            const auto* l = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(left);
            const QString leftText = QString::fromStdString(itemText(left));
            // Measures the words themselves with the item's font, since the item's own width may
            // be larger than its text. At least four pixels must remain before the right text, in
            // German as well.
            const int leftWidth = QFontMetrics(l->graphicsText().font().qFont()).horizontalAdvance(leftText);
            EXPECT_LE(left->pos().x() + leftWidth + 4, right->pos().x())
                << c.what << " " << suffix << ": \"" << itemText(left) << "\" meets \"" << itemText(right)
                << "\"";
        }
    m_skinTexts.stringBundle().setSuffix("");
}

TEST_F(ChineseSceneTest, A27HandFoulsByItsLowMiddleRow)
{
    using Poker::makeCard;
    // At 2-7 the middle row must be low: no pair, straight or flush, ten-high or lower, and the
    // back must beat the front. The opponent's middle holds a pair of sixes.
    const CCardsSet opponent =
        rows({makeCard(9, 0), makeCard(6, 1), makeCard(1, 2), makeCard(4, 0), makeCard(4, 1), makeCard(7, 3),
              makeCard(5, 2), makeCard(0, 0), makeCard(11, 0), makeCard(11, 2), makeCard(10, 1),
              makeCard(8, 0), makeCard(3, 3)},
             3, 5, 5);
    // Queens in front and aces behind around the given middle.
    const auto behindQueens = [](std::vector<int> middle)
    {
        // A pair of queens in front and three aces behind keep the back ahead of the front
        // whatever the middle is, so the middle row alone decides whether the hand fouls.
        std::vector<int> codes{makeCard(10, 2), makeCard(10, 3), makeCard(1, 1)};
        codes.insert(codes.end(), middle.begin(), middle.end());
        for (const int c :
             {makeCard(12, 0), makeCard(12, 1), makeCard(12, 2), makeCard(6, 3), makeCard(5, 3)})
            codes.push_back(c);
        return rows(codes, 3, 5, 5);
    };
    // Here the front is five-high and the back holds three nines, so nothing but the ace in the
    // middle row can foul the hand.
    const CCardsSet aceHighMiddle =
        rows({makeCard(3, 1), makeCard(2, 2), makeCard(0, 3), makeCard(12, 0), makeCard(11, 1),
              makeCard(10, 0), makeCard(8, 2), makeCard(5, 0), makeCard(7, 0), makeCard(7, 1), makeCard(7, 2),
              makeCard(9, 3), makeCard(1, 0)},
             3, 5, 5);
    // The cases stand on both sides of the limit: ten-high still qualifies, jack-high does not.
    // Six-high as a straight and eight-high with a pair of eights are low in rank but foul for
    // their shape. The opponent is fouled in every case, so an own foul gives 0 points and "Both
    // fouled", a sound hand wins.
    const struct
    {
        const char* what;
        CCardsSet own;
        int points;
        const char* total;
        bool ownFouled;
    } cases[] = {
        {"an ace-high middle", aceHighMiddle, 0, "Both fouled", true},
        {"an eight-high middle behind queens",
         behindQueens({makeCard(6, 0), makeCard(4, 2), makeCard(2, 0), makeCard(1, 3), makeCard(0, 1)}), 6,
         "Won", false},
        {"a ten-high middle",
         behindQueens({makeCard(8, 3), makeCard(6, 2), makeCard(3, 2), makeCard(1, 3), makeCard(0, 1)}), 6,
         "Won", false},
        {"a jack-high middle",
         behindQueens({makeCard(9, 2), makeCard(6, 2), makeCard(3, 2), makeCard(1, 3), makeCard(0, 1)}), 0,
         "Both fouled", true},
        {"a straight in the middle",
         behindQueens({makeCard(4, 2), makeCard(3, 0), makeCard(2, 1), makeCard(1, 3), makeCard(0, 1)}), 0,
         "Both fouled", true},
        {"a paired middle",
         behindQueens({makeCard(6, 0), makeCard(6, 2), makeCard(2, 0), makeCard(1, 3), makeCard(0, 1)}), 0,
         "Both fouled", true},
    };
    const uint32_t a = CTableFixtures::kClientPlayerId;
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::pineappleShowdown();
        // The game type makes the middle row count as a low hand; the table is otherwise the
        // Pineapple showdown of the other tests.
        s.m_gameType = 'L';
        s.m_seats[0].m_cards = c.own;
        s.m_seats[1].m_cards = opponent;
        s.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
        s.m_chineseP2PResults = {Poker::CChineseP2PResult(a, a + 1, c.points),
                                 Poker::CChineseP2PResult(a, a + 2, 0),
                                 Poker::CChineseP2PResult(a + 1, a + 2, 0)};
        CPokerTestScene& scene = drawn(s);
        // Checks the client and seat 1 alike. The opponent's expectation is fixed, the client's
        // comes from the case.
        for (const auto& [seat, fouled] : {std::pair<uint64_t, bool>{0, c.ownFouled}, {1, true}})
        {
            ASSERT_EQ(scene.m_combinationTextItems.count(seat), 1u) << c.what;
            // A foul concerns the whole hand, so all three rows must read "Foul", not just the
            // middle one that caused it. For a sound hand none of them may.
            for (int r = 0; r < 3; ++r)
            {
                const auto* name = slotOf(scene.m_combinationTextItems.at(seat), r);
                ASSERT_NE(name, nullptr) << c.what << " seat " << seat << " row " << r;
                EXPECT_EQ(itemText(name->item) == "Foul", fouled)
                    << c.what << " seat " << seat << " row " << r;
            }
        }
        ASSERT_EQ(scene.m_p2pResultItems.count(0), 1u) << c.what;
        // The total row is the lowest; its leftmost text.
        const QGraphicsItem* left = nullptr;
        // One pass is enough here: a lower text always replaces the one found, and at equal height
        // the one further left does.
        for (const QGraphicsItem* t : scene.m_p2pResultItems.at(0)->childItems())
            if (left == nullptr || t->pos().y() > left->pos().y() ||
                (t->pos().y() == left->pos().y() && t->pos().x() < left->pos().x()))
                left = t;
        ASSERT_NE(left, nullptr) << c.what;
        EXPECT_EQ(itemText(left), c.total) << c.what;
    }
}

// A name far too long for the panel must give way to the suffix and the result beside it. The
// third player folds, so there is a single opponent row to look at.
TEST_F(ChineseSceneTest, ALongNameEndsFourPixelsBeforeTheSuffix)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    s.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
    s.m_seats[1].m_nick = "Maximilian Bartholomew von Hohenzollern-Sigmaringen";
    CPokerTestScene& scene = drawn(s);
    const QList<QGraphicsItem*> texts = scene.m_p2pResultItems.at(0)->childItems();
    const QGraphicsItem* name = nullptr;
    const QGraphicsItem* suffix = nullptr;
    const QGraphicsItem* result = nullptr;
    for (const QGraphicsItem* t : texts)
    {
        const std::string text = itemText(t);
        // The item still holds the whole name as its text, so it can be found by it; what is
        // limited is the width of its position.
        if (text == QString::fromStdString(skin("dlg.table.chinese-p2p-result-left"))
                        .arg(QString::fromStdString(s.m_seats[1].m_nick.toStdString()))
                        .toStdString())
            name = t;
        else if (text == skin("dlg.table.chinese-p2p-result-left-suffix"))
            suffix = t;
        else if (text == "+9")
            result = t;
    }
    ASSERT_TRUE(name != nullptr && suffix != nullptr && result != nullptr);
    // Takes the width the layout gave to the text, not the width its letters would need.
    const auto width = [](const QGraphicsItem* t) {
        return dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(t)->graphicsText().position().width;
    };
    const double nameEnd = name->pos().x() + width(name);
    EXPECT_EQ(suffix->pos().x(), nameEnd);
    // The suffix starts right where the name's room ends, and four pixels separate its end from
    // the result. If the name ends at 90 and the suffix is 20 wide, the suffix stands at 90 and
    // the result at 114.
    EXPECT_EQ(nameEnd + 4 + width(suffix), result->pos().x());
}

TEST_F(ChineseSceneTest, NoPanelsBeforeTheShowdownOrForFourOpponents)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    s.m_tableState = 1;
    CPokerTestScene& early = drawn(s);
    EXPECT_TRUE(early.m_p2pResultItems.empty());

    CClientGameState five = CTableFixtures::fourSeatOpenFace();
    // The fifth seat is a copy of the fourth and gets a player id of its own, so that no two seats
    // stand for the same player.
    five.m_seats.resize(5, five.m_seats[3]);
    five.m_seats[4].m_playerId += 1;
    five.m_tableState = 3;
    // Empties the log first, so that the message looked for below can only come from the drawing
    // that follows.
    tabletest::takeLog();
    CPokerTestScene& scene = drawn(five);
    EXPECT_TRUE(scene.m_p2pResultItems.empty());
    EXPECT_NE(tabletest::takeLog().find("no results panel for 4 opponents"), std::string::npos);
}

// The badges by the plates of an open-face table at two and three seats where every player has
// them all and has played: none lies on a seat's cards, names or move badge.
TEST_F(ChineseSceneTest, BadgesByThePlatesLieOnNoCardsAndNoNames)
{
    // The action number is needed to give every seat its move badge, which is one of the things
    // the other badges must not cover.
    constexpr int kChinesePlay = 21;
    std::string found;
    for (const size_t seats : {2u, 3u})
    {
        CClientGameState s = CTableFixtures::fourSeatOpenFace();
        s.m_seats.resize(seats);
        // Has to come after the seats are cut down to the count under test and before the table
        // takes the state over.
        withAllBadges(s);
        CTableGraphicsData& data = table(s);
        for (size_t i = 0; i < seats; ++i)
            data.setActionText(uint64_t(data.mapSeatIndex(int(i))), kChinesePlay, "Play");
        CPokerTestScene& scene = pokerScene(data);
        // Notes belong to players and not to seats, and they are entered before the refresh so
        // that their badges are drawn with the rest.
        for (const Poker::CClientSeat& seat : s.m_seats)
            scene.notes[seat.m_playerId] = "plays fast";
        scene.refresh(true);
        // Overlaps of both seat counts are gathered into one text, so a single run lists them all.
        for (const std::string& line : badgeOverlaps(scene))
            found += "\n  " + std::to_string(seats) + " seats: " + line;
    }
    EXPECT_TRUE(found.empty()) << found;
}

// --- remaining cards ---

TEST_F(ChineseSceneTest, RemainingCardsOnlyForOpenFaceTablesOutsideReplays)
{
    // Each case turns one condition away from the first. The game type must be open-face, four
    // seats hide the cards only while the skin option says so, and a replay never shows them here.
    const struct
    {
        const char* name;
        int32_t gameType;
        size_t seats;
        bool hideOnFour;
        bool replay;
        bool shown;
    } cases[] = {
        {"open face", 'F', 3, true, false, true},
        {"classic", 'N', 3, true, false, false},
        {"four seats hidden", 'F', 4, true, false, false},
        {"four seats shown", 'F', 4, false, false, true},
        {"replay", 'F', 3, true, true, false},
    };
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::fourSeatOpenFace();
        s.m_gameType = c.gameType;
        s.m_seats.resize(c.seats);
        CTableGraphicsData& data = table(s);
        data.m_hideLeavedCardsOnFourSeats = c.hideOnFour;
        data.m_isReplay = c.replay;
        // The display option is on in every case, so a missing grid is due to the condition the
        // case is named after.
        data.setLeavedCardsDisplayOption(1);
        CPokerTestScene& scene = pokerScene(data);
        scene.refresh(true);
        // The whole deck is expected although cards lie on the table, because the seen cards have
        // not been collected in this test.
        EXPECT_EQ(scene.m_leavedCardItems.size(), c.shown ? 52u : 0u) << c.name;
    }
}

// Takes one scene through a series of changes, each followed by the grid's own update, so that
// every step also proves the removal of what the step before had drawn.
TEST_F(ChineseSceneTest, RemainingCardsFollowTheOptionTheHandAndTheSeenCards)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    // Three seats are used, since a table of four may hide the grid by a skin option.
    s.m_seats.pop_back();
    CTableGraphicsData& data = table(s);
    data.setLeavedCardsDisplayOption(1);
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_EQ(scene.m_leavedCardItems.size(), 52u);
    ASSERT_NE(scene.m_leavedCardsBackgroundItem, nullptr);
    EXPECT_TRUE(scene.m_leavedCardsMatrixItems.empty()) << "the single background wins";
    // Every card has a layer of its own, counted through the suits: the first card lies at 4001,
    // the last at 4000 + 39 + 12 + 1 = 4052. The items are found by the card's code.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
            EXPECT_EQ(scene.m_leavedCardItems.at(uint64_t(card(rank, suit)))->zValue(),
                      4000 + 13 * suit + rank + 1);

    // Remembers where a card of the last suit stands. Once others are gone it must not have moved,
    // so seen cards leave gaps and the grid does not close up.
    const QPointF kept = scene.m_leavedCardItems.at(uint64_t(card(0, 3)))->pos();
    // Collects what lies open at the table for this hand; the items change only with the update
    // that follows.
    ASSERT_TRUE(data.collectSeenCards(s.m_gameId));
    scene.updateChineseLeavedCards();
    EXPECT_EQ(scene.m_leavedCardItems.size(), 52u - data.m_seenCards.size());
    EXPECT_EQ(scene.m_leavedCardItems.count(uint64_t(card(12, 0))), 0u) << "the client's front card";
    EXPECT_EQ(scene.m_leavedCardItems.at(uint64_t(card(0, 3)))->pos(), kept);

    // Switching the option off must take away the backgrounds as well as the cards.
    data.setLeavedCardsDisplayOption(0);
    scene.updateChineseLeavedCards();
    EXPECT_TRUE(scene.m_leavedCardItems.empty());
    EXPECT_EQ(scene.m_leavedCardsBackgroundItem, nullptr);
    EXPECT_EQ(scene.m_leavedCardsSuitBackgroundItem, nullptr);

    // The option is on again, so it is now table state 0 that keeps the grid empty.
    data.setLeavedCardsDisplayOption(1);
    s.m_tableState = 0;
    draw(*m_h, s);
    scene.updateChineseLeavedCards();
    EXPECT_TRUE(scene.m_leavedCardItems.empty());

    // Without the single background every card gets a background cell.
    s.m_tableState = 1;
    draw(*m_h, s);
    // An empty picture takes the single background away, and a matrix of 13 by 4 cells is loaded
    // in its stead. The size of 20 by 28 is just large enough to give real cells.
    data.m_leavedCardsBackground = Poker::scl::CImageWithPoint();
    data.m_leavedCardsBackgroundMatrix.loadImage(
        Poker::scl::CImage(13 * 20, 4 * 28, Poker::scl::CColor(20, 60, 40)), 13, 4);
    scene.updateChineseLeavedCards();
    EXPECT_EQ(scene.m_leavedCardsMatrixItems.size(), 52u);
    // The cells share the layer 4000, one under the lowest card at 4001, so no cell can cover a
    // face.
    EXPECT_EQ(scene.m_leavedCardsMatrixItems.at(uint64_t(card(1, 2)))->zValue(), 4000);
}

// Each place of the grid as painted, card by card: a card still to come shows its own face, a
// card already seen leaves its place to the grid's background alone (2 of clubs, the grid's
// first place, among them).
TEST_F(ChineseSceneTest, EachPlaceOfTheRemainingCardsShowsItsFaceOrOnlyTheBackground)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    s.m_seats.pop_back();
    CTableGraphicsData& data = table(s);
    data.setLeavedCardsDisplayOption(1);
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_TRUE(data.collectSeenCards(s.m_gameId));
    // Makes sure that three chosen places are empty whatever the fixture's hands hold, the first
    // and the last of the grid among them. A card already seen is not added twice.
    for (const int gone : {card(0, 0), card(5, 2), card(12, 3)})
        if (!data.isCardSeen(gone))
            data.m_seenCards.push_back(gone);
    scene.updateChineseLeavedCards();
    ASSERT_NE(scene.scene(), nullptr);
    const Poker::scl::CImageMatrix& faces = data.m_leavedCardsImage;
    const Poker::scl::CPoint origin = data.m_leavedCardsPos.topLeft();
    // Ranks run across and suits down, one face each, so the cell's size gives the place of every
    // card from the grid's corner.
    const QSize cell(faces.cellWidth(), faces.cellHeight());
    // The scene's grid items as painted over a transparent place, the background picture left out.
    const auto painted = [&](const QRectF& place, bool withBackground)
    {
        // The image has exactly the size of one place and starts out transparent, so whatever is
        // not transparent afterwards has been painted by the scene.
        QImage image(cell, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Remembers just the items hidden here. Items that were hidden before are not touched, or
        // showing them again at the end would change the scene.
        std::vector<QGraphicsItem*> hidden;
        if (!withBackground && scene.m_leavedCardsBackgroundItem != nullptr &&
            scene.m_leavedCardsBackgroundItem->isVisible())
        {
            scene.m_leavedCardsBackgroundItem->hide();
            hidden.push_back(scene.m_leavedCardsBackgroundItem);
        }
        // Only the grid's own items: every other item of the scene is hidden while it paints.
        std::set<QGraphicsItem*> grid;
        for (const auto& entry : scene.m_leavedCardItems)
            grid.insert(entry.second);
        for (const auto& entry : scene.m_leavedCardsMatrixItems)
            grid.insert(entry.second);
        for (QGraphicsItem* item : {scene.m_leavedCardsBackgroundItem, scene.m_leavedCardsSuitBackgroundItem})
            if (item != nullptr)
                grid.insert(item);
        // Hiding a top-level item hides its children too, so items with a parent are passed over.
        // The grid's own items stay visible.
        for (QGraphicsItem* item : scene.scene()->items())
            if (grid.count(item) == 0 && item->parentItem() == nullptr && item->isVisible())
            {
                item->hide();
                hidden.push_back(item);
            }
        // The source and the target have the same size, so the place is painted one to one and can
        // be compared pixel by pixel with the face.
        scene.scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(cell)), place, Qt::IgnoreAspectRatio);
        painter.end();
        // Shows everything again, since the same scene is painted once for each of the 52 places.
        for (QGraphicsItem* item : hidden)
            item->show();
        return image;
    };
    std::vector<std::string> wrong;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
        {
            const int c = card(rank, suit);
            const QRectF place(origin.x + rank * cell.width(), origin.y + suit * cell.height(), cell.width(),
                               cell.height());
            const QImage shown = painted(place, false);
            const std::string name = Poker::cardToString(c).toStdString();
            if (data.isCardSeen(c))
            {
                // Looks for a single pixel that is not fully transparent. At 32 bits a pixel the
                // lines of the image follow each other without padding, so all of them can be read
                // as one run.
                if (std::any_of(reinterpret_cast<const QRgb*>(shown.constBits()),
                                reinterpret_cast<const QRgb*>(shown.constBits()) +
                                    cell.width() * cell.height(),
                                [](QRgb p) { return qAlpha(p) != 0; }))
                    wrong.push_back(name + " is gone but something is painted at its place");
                continue;
            }
            // The face is converted to the format of the painted image, because QImage treats
            // pictures of different formats as unequal even if they look the same.
            const QImage face = faces.cell(rank, suit)
                                    .qPixmap()
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (shown != face)
                wrong.push_back(name + " is not painted as its face");
        }
    // The wrong places are listed together at the end, so one run tells every card that is off and
    // not just the first.
    std::string all;
    for (const std::string& w : wrong)
        all += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << all;
}

} // namespace chinesescene_test
