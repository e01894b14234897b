// The client's Chinese-poker arrangement in the poker drawing data over the base skin's Chinese
// table: following the server's card set, drops on rows, the unplaced line's layout and hits,
// sorting, the submitted indexes, clearing rows, the selection limits and a skin reload.
#include "pokerscenefixture.h"

namespace chinesearrangement_test
{

using namespace pokerscenetest;

class ChineseArrangementTest : public PokerSceneTest
{
protected:
    // An open-face table ('F', three seats) whose client (seat 0) acts with the cards.
    CTableGraphicsData& acting(const CCardsSet& cards, int32_t gameType = 'F')
    {
        CClientGameState s = CTableFixtures::fourSeatOpenFace();
        s.m_seats.pop_back();
        s.m_gameType = gameType;
        s.m_activeIdx = 0;
        s.m_seats[0].m_cards = cards;
        m_state = s;
        CTableGraphicsData& data = table(s);
        data.onClientCardsChanged();
        return data;
    }
    // The middle of row r of the client's grid.
    Poker::scl::CPoint rowPoint(int r) const
    {
        const int w = m_d->m_ownSecondSetImage.cellWidth();
        const int h = m_d->m_ownSecondSetImage.cellHeight();
        Poker::scl::CPosition grid = m_d->m_seats.at(size_t(m_d->mapSeatIndex(0))).m_ownLook.m_shownCardsPos;
        grid.width = 5 * w;
        grid.height = 3 * h;
        return Poker::scl::CPoint(grid.left() + grid.width / 2, grid.top() + r * h + h / 2);
    }
    // A point inside the k-th card of the unplaced line.
    Poker::scl::CPoint slotPoint(size_t k) const
    {
        const std::vector<int>& list = m_d->m_fullHandDealt ? m_d->m_dealtCardsOrder : m_d->m_unplacedCards;
        const Poker::scl::CPoint at = m_d->expandSlot(m_d->expandLayout(list.size()), k);
        return Poker::scl::CPoint(at.x + 2, at.y + 2);
    }
    // Own card pictures of w x h.
    void cardSize(int w, int h)
    {
        m_d->m_ownSecondSetImage.loadImage(
            Poker::scl::CImage(14 * w, 4 * h, Poker::scl::CColor(255, 255, 255)), 14, 4);
    }
    CClientGameState m_state;
};

const int c5 = card(3, 0), cK = card(11, 2), c2 = card(0, 0), cA = card(12, 2);

TEST_F(ChineseArrangementTest, LocalPlacementsTheServerDoesNotContradictAreKept)
{
    const std::vector<int> dealt{card(12, 0), card(11, 0), card(10, 0), card(4, 1), card(3, 1)};
    CTableGraphicsData& data = acting(CCardsSet(dealt));
    ASSERT_EQ(data.m_unplacedCards, dealt);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(data.placeCard(dealt[size_t(i)], 0));
    ASSERT_TRUE(data.placeCard(dealt[3], 2));
    ASSERT_TRUE(data.placeCard(dealt[4], 2));

    // The server commits the front row; the two back-row cards are still local.
    EXPECT_FALSE(data.applyCardsSet(rows(dealt, 3, 0, 0)));
    EXPECT_EQ(data.m_chineseRows[2], (std::vector<int>{dealt[3], dealt[4]}));
    EXPECT_EQ(data.m_chineseRows[0].size(), 3u);

    // A group 0 holding a card that lies in the local back row: rebuilt from the set.
    const std::vector<int> other{dealt[3], dealt[0], dealt[1], dealt[2], dealt[4]};
    EXPECT_TRUE(data.applyCardsSet(rows(other, 1, 0, 0)));
    EXPECT_EQ(data.m_chineseRows[0], (std::vector<int>{dealt[3]}));
    EXPECT_TRUE(data.m_chineseRows[1].empty());
    EXPECT_TRUE(data.m_chineseRows[2].empty());
    EXPECT_EQ(data.m_unplacedCards, (std::vector<int>{dealt[0], dealt[1], dealt[2], dealt[4]}));
}

TEST_F(ChineseArrangementTest, DropsOnRowsAndOutside)
{
    const std::vector<int> dealt{card(12, 0), card(11, 0), card(10, 0), card(9, 0), card(4, 1)};
    const struct
    {
        const char* name;
        int from;   // the dragged card's row, -1 unplaced
        int target; // -2 outside every row
        int expectedRow;
    } cases[] = {
        {"unplaced onto the back row", -1, 2, 2},    {"front onto its own row", 0, 0, 0},
        {"middle onto the full front row", 1, 0, 1}, {"back to outside: unplaced", 2, -2, -1},
        {"unplaced to outside: stays", -1, -2, -1},
    };
    for (const auto& c : cases)
    {
        CTableGraphicsData& data = acting(CCardsSet(dealt));
        // The front row full with three cards; the dragged card is the fourth.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(data.placeCard(dealt[size_t(i)], 0));
        const int dragged = dealt[3];
        if (c.from >= 0 && c.from != 0)
        {
            ASSERT_TRUE(data.placeCard(dragged, c.from));
        }
        const int moved = c.from == 0 ? dealt[0] : dragged;
        data.startCardDrag(moved, Poker::scl::CPoint(5, 5));
        data.dropDraggedCard(c.target == -2 ? Poker::scl::CPoint(-500, -500) : rowPoint(c.target));
        EXPECT_EQ(data.m_draggedCard, -1) << c.name;
        int row = -1;
        for (int r = 0; r < 3; ++r)
            if (std::count(data.m_chineseRows[size_t(r)].begin(), data.m_chineseRows[size_t(r)].end(), moved))
                row = r;
        EXPECT_EQ(row, c.expectedRow) << c.name;
        const bool unplaced =
            std::count(data.m_unplacedCards.begin(), data.m_unplacedCards.end(), moved) != 0;
        EXPECT_EQ(unplaced, c.expectedRow == -1) << c.name;
        EXPECT_EQ(data.arrangedCount(), dealt.size()) << c.name;
    }
}

TEST_F(ChineseArrangementTest, WithTheWholeHandDealtPlacedCardsKeepTheirSlotButAnswerNothing)
{
    const CClientGameState deal = CTableFixtures::classicChineseDeal();
    const std::vector<int>& dealt = deal.m_seats[0].m_cards.cards();
    CTableGraphicsData& data = acting(deal.m_seats[0].m_cards, 'N');
    ASSERT_EQ(data.m_unplacedCards.size(), 13u);
    ASSERT_TRUE(data.placeCard(dealt[0], 2));
    EXPECT_TRUE(data.m_fullHandDealt);
    EXPECT_EQ(data.m_dealtCardsOrder.size(), 13u);
    EXPECT_EQ(data.unplacedCardAtPoint(slotPoint(0)), -1);
    EXPECT_EQ(data.unplacedCardAtPoint(slotPoint(1)), dealt[1]);
    EXPECT_EQ(data.placedCardAtPoint(rowPoint(2)), -1) << "the back row's middle is empty";
}

TEST_F(ChineseArrangementTest, OverlapAndWrapOfTheUnplacedLine)
{
    CTableGraphicsData& data =
        acting(CCardsSet(std::vector<int>{card(12, 0), card(11, 0), card(10, 0), card(9, 0)}));
    cardSize(50, 70);
    data.m_cardsExpandChinesePos = Poker::scl::CPosition(100, 400, 0, 0);
    data.m_cardsExpandChineseMaxWidth = 110;
    const int widths[] = {20, 20, 20, 50};
    for (int k = 0; k < 4; ++k)
    {
        Poker::scl::CPosition rect;
        EXPECT_EQ(data.unplacedCardAtPoint(Poker::scl::CPoint(100 + 20 * k + 1, 401), rect),
                  data.m_unplacedCards[size_t(k)]);
        EXPECT_EQ(rect.left(), 100 + 20 * k) << k;
        EXPECT_EQ(rect.width, widths[k]) << k;
    }

    // Fixed width 100 at the bottom of a fixed height: the third card one line higher.
    Poker::scl::CPosition area(100, 540, 100, 140, 0, 2);
    area.fixedWidth = true;
    area.fixedHeight = true;
    data.m_cardsExpandChinesePos = area;
    const auto layout = data.expandLayout(4);
    EXPECT_EQ(layout.step, 50);
    const Poker::scl::CPoint first = data.expandSlot(layout, 0);
    const Poker::scl::CPoint third = data.expandSlot(layout, 2);
    EXPECT_EQ(first.y, 540 - 70);
    EXPECT_EQ(third.x, first.x);
    EXPECT_EQ(third.y, first.y - 70);
    Poker::scl::CPosition rect;
    EXPECT_EQ(data.unplacedCardAtPoint(Poker::scl::CPoint(101, 401), rect), data.m_unplacedCards[2]);
}

TEST_F(ChineseArrangementTest, SortOrders)
{
    const struct
    {
        int order;
        std::vector<int> expected;
    } cases[] = {{1, {c5, c2, cA, cK}}, {2, {cA, cK, c5, c2}}, {0, {c5, cK, c2, cA}}};
    for (const auto& c : cases)
    {
        CTableGraphicsData& data = acting(CCardsSet(std::vector<int>{c5, cK, c2, cA}));
        data.m_unplacedCards = {cA, c2, cK, c5};
        data.m_dealtCardsOrder = data.m_unplacedCards;
        data.m_pocketCardsSortOrder = c.order;
        data.sortCards();
        EXPECT_EQ(data.m_unplacedCards, c.expected) << c.order;
        EXPECT_EQ(data.m_dealtCardsOrder, c.expected) << c.order;
    }
}

TEST_F(ChineseArrangementTest, SubmittedIndexesSkipCommittedCards)
{
    // Committed: one front card, one back card; new: three cards of the deal.
    const int committedFront = card(12, 3), committedBack = card(2, 3);
    const int a = card(7, 0), b = card(9, 1), d = card(5, 2);
    CTableGraphicsData& data = acting(rows({committedFront, committedBack, a, b, d}, 1, 0, 1));
    ASSERT_TRUE(data.placeCard(a, 0));
    ASSERT_TRUE(data.placeCard(b, 2));
    ASSERT_TRUE(data.placeCard(d, 2));
    // Rest: a (2), b (3), d (4); the back row sorted falling: b, d, committed.
    EXPECT_EQ(data.arrangementIndexes(), (std::vector<int64_t>{2, -1, -1, 3, 4}));

    // Clearing the back row takes back only the new cards; the front committed card stays.
    EXPECT_TRUE(data.backRowHasUncommittedCards());
    data.clearBackRow();
    EXPECT_EQ(data.m_chineseRows[2], (std::vector<int>{committedBack}));
    EXPECT_FALSE(data.backRowHasUncommittedCards());
    data.clearBackRow();
    EXPECT_EQ(data.m_chineseRows[2], (std::vector<int>{committedBack}));
    EXPECT_EQ(data.m_unplacedCards.size(), 2u);
}

TEST_F(ChineseArrangementTest, SelectionLimitsOfTheFirstAndLaterDeals)
{
    // First deal: any number of the five cards.
    CTableGraphicsData& first =
        acting(CCardsSet(std::vector<int>{card(12, 0), card(11, 0), card(10, 0), card(9, 0), card(4, 1)}));
    for (size_t k = 0; k < 5; ++k)
        EXPECT_TRUE(first.clickClientCard(slotPoint(k), 13)) << k;
    EXPECT_EQ(first.selectedCardsCount(), 5u);
    EXPECT_TRUE(first.clickClientCard(slotPoint(0), 13)) << "unselects";
    EXPECT_EQ(first.selectedCardsCount(), 4u);
    EXPECT_TRUE(first.clickClientCard(slotPoint(0), 1)) << "a single selection moves";
    EXPECT_EQ(first.selectedCardsCount(), 1u);

    // Pineapple's later deal: five committed, three new, one to discard: two may be chosen.
    const std::vector<int> codes{card(12, 0), card(11, 0), card(10, 0), card(9, 0),
                                 card(8, 0),  card(4, 1),  card(3, 1),  card(2, 1)};
    CTableGraphicsData& later = acting(rows(codes, 1, 2, 2), 'I');
    ASSERT_EQ(later.m_unplacedCards.size(), 3u);
    EXPECT_TRUE(later.clickClientCard(slotPoint(0), 13));
    EXPECT_TRUE(later.clickClientCard(slotPoint(1), 13));
    EXPECT_FALSE(later.clickClientCard(slotPoint(2), 13));
    EXPECT_EQ(later.selectedCardsCount(), 2u);
    EXPECT_FALSE(later.clickClientCard(Poker::scl::CPoint(-500, -500), 13));
}

TEST_F(ChineseArrangementTest, HitTestsWithoutASeatAnswerNothing)
{
    CTableGraphicsData& data = acting(CCardsSet(std::vector<int>{card(12, 0), card(11, 0)}));
    data.placeCard(card(12, 0), 2);
    m_state.m_clientIdx = 255;
    draw(*m_h, m_state);
    EXPECT_EQ(data.rowAtPoint(rowPoint(2)), -1);
    EXPECT_EQ(data.placedCardAtPoint(rowPoint(2)), -1);
    EXPECT_EQ(data.unplacedCardAtPoint(Poker::scl::CPoint(0, 0)), -1);
}

TEST_F(ChineseArrangementTest, RowsSurviveASkinReload)
{
    const std::vector<int> dealt{card(12, 0), card(11, 0), card(10, 0), card(9, 0), card(4, 1)};
    CTableGraphicsData& old = acting(CCardsSet(dealt));
    old.placeCard(dealt[0], 0);
    old.placeCard(dealt[3], 2);
    old.m_discardedCards = {card(1, 1)};
    CTableGraphicsData& fresh = load(*m_h, "/table_chinese");
    fresh.copyStateFrom(&old);
    EXPECT_EQ(fresh.m_chineseRows, old.m_chineseRows);
    EXPECT_EQ(fresh.m_unplacedCards, old.m_unplacedCards);
    EXPECT_EQ(fresh.m_dealtCardsOrder, old.m_dealtCardsOrder);
    EXPECT_EQ(fresh.m_discardedCards, old.m_discardedCards);
    EXPECT_EQ(fresh.m_fullHandDealt, old.m_fullHandDealt);
    EXPECT_FALSE(fresh.onClientCardsChanged()) << "the server's set does not contradict the carried rows";
}

} // namespace chinesearrangement_test
