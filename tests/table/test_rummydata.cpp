// The rummy drawing data: the client's hand in groups through deals, merges, sorting, grouping
// and drag and drop, and the rummy helper's layout path.
#include "drawingfixture.h"

#include "table/cgamedatahelperrummy.h"
#include "table/ctablegraphicsdatarummy.h"

#include "gamestate/cclientgamestate.h"

#include <typeinfo>

namespace rummydata_test
{

using namespace tabletest;
using Poker::CCardsSet;
using Poker::gui::CGameDataHelperRummy;
using Poker::gui::CTableGraphicsDataRummy;
using Poker::scl::CPoint;
using Poker::scl::CPosition;
using Poker::testsupport::CTableFixtures;

// Stands between two groups in the list that clientCardsOrder() returns. The other entries there
// are positions in the card set last given, not card codes.
constexpr uint64_t kBreak = CTableGraphicsDataRummy::kGroupBreak;

// Gives each test a new helper and new drawing data, so no arrangement, selection or drag carries
// over from another test. The tests feed in card sets, then read the hand through codes() and
// groups().
class RummyDataTest : public TableModelTest
{
protected:
    void SetUp() override
    {
        TableModelTest::SetUp();
        m_helper = std::make_unique<CGameDataHelperRummy>(
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'A', 'F', 5, 10, 4), 0, false);
        m_data = std::make_unique<CTableGraphicsDataRummy>(*m_helper, false);
        // Cards of 40 by 56 pixels are the base of the pixel numbers in the layout tests: half a
        // card is the step of 20 inside a group.
        m_data->m_ownSecondSetImage = Poker::testsupport::cardMatrix(40, 56);
        // The hand starts at x 100. The zero width sets no limit as long as the area's fixed flags
        // are off, so the cards run on to the right of it.
        m_data->m_cardsExpandPos = CPosition(100, 400, 0, 0);
    }
    // The groups are sizes, left to right, and add up to the number of cards. A set made without
    // them takes the other path in updateClientCards(), which merges into the present arrangement.
    static CCardsSet grouped(const std::vector<int>& cards, const std::vector<uint64_t>& groups)
    {
        CCardsSet set(cards);
        set.setGroups(groups);
        return set;
    }
    std::vector<int> codes() const
    {
        std::vector<int> out;
        for (const auto& c : m_data->m_clientCards)
            out.push_back(c.card);
        return out;
    }
    std::vector<uint64_t> groups() const
    {
        std::vector<uint64_t> out;
        for (const auto& c : m_data->m_clientCards)
            out.push_back(c.group);
        return out;
    }
    static std::vector<int> range(int from, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i)
            out.push_back(from + i);
        return out;
    }

    // Declared before m_data, which is built from it, so it is destroyed after m_data.
    std::unique_ptr<CGameDataHelperRummy> m_helper;
    std::unique_ptr<CTableGraphicsDataRummy> m_data;
};

TEST_F(RummyDataTest, AGroupedSetRebuildsTheHand)
{
    // The merge rules depend on this number: a new card joins the last group until the hand is
    // larger than the deal, here from the 14th card on.
    ASSERT_EQ(m_helper->gameParams().m_initialCards, 13u);
    m_data->updateClientCards(grouped({10, 11, 12, 20, 21, 22, 23}, {3, 4}));
    EXPECT_EQ(groups(), (std::vector<uint64_t>{0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{3, 4}));
    EXPECT_EQ(m_data->clientCardsOrder(), (std::vector<uint64_t>{0, 1, 2, kBreak, 3, 4, 5, 6}));
    EXPECT_TRUE(m_data->hasSeveralGroups());
}

TEST_F(RummyDataTest, AMergeKeepsTheArrangementAndNewCardsJoinTheLastGroup)
{
    m_data->updateClientCards(grouped({10, 11, 12, 20, 21, 22, 23}, {3, 4}));
    // 11 became 30, and the set comes in another order.
    m_data->updateClientCards(CCardsSet(std::vector<int>{23, 22, 21, 20, 30, 12, 10}));
    // Card 11 is missing from the new set and leaves. The cards that stay keep their places, and
    // 30 is appended to the last group, so sizes 3 and 4 become 2 and 5.
    EXPECT_EQ(codes(), (std::vector<int>{10, 12, 20, 21, 22, 23, 30}));
    EXPECT_EQ(groups(), (std::vector<uint64_t>{0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{2, 5}));
    // The entries point into the new set: 10 is at position 6 there and 12 at position 5, then
    // comes the break, and the new card 30 is at position 4.
    EXPECT_EQ(m_data->clientCardsOrder(), (std::vector<uint64_t>{6, 5, kBreak, 3, 2, 1, 0, 4}));

    // A group that empties goes.
    m_data->updateClientCards(grouped({10, 11, 12, 13}, {1, 3}));
    // Card 10 was alone in the first group. When it leaves, the group of 11, 12 and 13 moves down
    // to index 0 and takes in 40, giving one group of 4.
    m_data->updateClientCards(CCardsSet(std::vector<int>{11, 12, 13, 40}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{4}));
    EXPECT_EQ(groups(), (std::vector<uint64_t>{0, 0, 0, 0}));
    // No groups yet: the cards form the first.
    m_data->clearClientCards();
    m_data->updateClientCards(CCardsSet(std::vector<int>{1, 2}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{2}));
}

TEST_F(RummyDataTest, ACardDrawnBeyondTheDealMakesANewGroupUntilSix)
{
    m_data->updateClientCards(grouped(range(0, 13), {13}));
    // 14 cards against a deal of 13: the extra card gets a group of its own instead of joining the
    // last.
    m_data->updateClientCards(CCardsSet(range(0, 14)));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{13, 1}));

    m_data->updateClientCards(grouped(range(0, 13), {3, 2, 2, 2, 2, 2}));
    EXPECT_FALSE(m_data->canAddGroup());
    m_data->updateClientCards(CCardsSet(range(0, 14)));
    // Six groups are the limit, so here the 14th card falls back to the last group, which grows
    // from 2 to 3.
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{3, 2, 2, 2, 2, 3}));
    EXPECT_EQ(m_data->m_clientCards.back().group, 5u);
}

TEST_F(RummyDataTest, SortingMakesOneGroupPerSuitWithJokersLast)
{
    m_data->updateClientCards(grouped({52, 8, 0, 53, 4}, {2, 3}));
    m_data->selectClientCard(0);
    m_data->sortCards();
    // 0, 4 and 8 share a suit because a code's remainder by 4 is its suit. 52 and 53 form the last
    // group together.
    EXPECT_EQ(codes(), (std::vector<int>{0, 4, 8, 52, 53}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{3, 2}));
    // The selection goes with the card, not with the position: 52 was selected at index 0 and is
    // at index 3 after sorting.
    EXPECT_TRUE(m_data->isClientCardSelected(3)) << "the joker 52 stays selected";
}

TEST_F(RummyDataTest, SelectedCardsBecomeANewSortedGroup)
{
    m_data->updateClientCards(grouped({9, 5, 7, 3}, {2, 2}));
    m_data->groupSelectedCards();
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{2, 2})) << "nothing selected, nothing changes";
    m_data->selectClientCard(0);
    m_data->selectClientCard(1);
    // Index 9 lies beyond the four cards and is ignored, so the count below stays at 2.
    m_data->selectClientCard(9);
    EXPECT_EQ(m_data->selectedCardsCount(), 2u);
    EXPECT_EQ(m_data->selectedCardIndexes(), (std::set<uint64_t>{0, 1}));
    m_data->groupSelectedCards();
    // 9 and 5 leave the first group, which empties and goes. 7 and 3 keep their unsorted order,
    // and the new group comes last, sorted to 5, 9.
    EXPECT_EQ(codes(), (std::vector<int>{7, 3, 5, 9}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{2, 2}));
    EXPECT_FALSE(m_data->hasSelectedCards());
    EXPECT_FALSE(m_data->unselectClientCard(17));
}

TEST_F(RummyDataTest, DragAndDropMovesCardsBetweenGroups)
{
    m_data->updateClientCards(grouped({1, 2, 3}, {2, 1}));
    EXPECT_EQ(m_data->layoutClientCards(), 56);
    // 40 wide cards: half 20, group step 40 + 10 - 20 = 30.
    EXPECT_EQ(m_data->m_clientCards[2].position, CPosition(100 + 30 + 40, 400, 40, 56));
    EXPECT_EQ(m_data->m_newGroupSlotPos, CPosition(100 + 2 * 30 + 3 * 20 + 10, 400, 40, 56));

    // On itself: only the drag ends.
    m_data->startClientCardDrag(1, CPoint(0, 0));
    // The dragged card is kept twice, as its code (2) and as its index (1). Both go back to -1
    // when the drag ends.
    EXPECT_EQ(m_data->m_draggedCard, 2);
    EXPECT_EQ(m_data->selectedCardIndexes(), (std::set<uint64_t>{1}));
    const CPosition own = m_data->m_clientCards[1].position;
    // Neighbours overlap: card 0 covers x 100 to 140 and card 1 covers 120 to 160. A point near
    // the right edge lies on card 1 alone.
    m_data->dropDraggedCard(CPoint(own.right() - 2, own.top() + 2));
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_data->m_draggedCard, -1);
    EXPECT_EQ(m_data->m_draggedClientCard, -1);

    // Onto card 3: card 2 joins its group, before it.
    m_data->startClientCardDrag(1, CPoint(0, 0));
    const CPosition target = m_data->m_clientCards[2].position;
    m_data->dropDraggedCard(CPoint(target.right() - 2, target.top() + 2));
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3}));
    // The order of the codes is the same as before the drop, so the group sizes are what shows the
    // move.
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{1, 2}));

    // Onto the new-group slot.
    m_data->layoutClientCards();
    m_data->startClientCardDrag(0, CPoint(0, 0));
    m_data->dropDraggedCard(m_data->m_newGroupSlotPos.center());
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(m_data->m_groupSizes, (std::vector<uint64_t>{2, 1})) << "the emptied group went";

    // With six groups the slot takes nothing.
    m_data->updateClientCards(grouped(range(0, 6), {1, 1, 1, 1, 1, 1}));
    m_data->layoutClientCards();
    m_data->startClientCardDrag(0, CPoint(0, 0));
    // The refused drop leaves cards and groups as they were but still ends the drag.
    m_data->dropDraggedCard(m_data->m_newGroupSlotPos.center());
    EXPECT_EQ(m_data->m_groupSizes.size(), 6u);
    EXPECT_EQ(codes(), range(0, 6));
    EXPECT_EQ(m_data->m_draggedCard, -1);
}

TEST_F(RummyDataTest, AHandWiderThanAFixedAreaClosesUpInsideIt)
{
    CPosition area(100, 400, 300, 56);
    // With these flags the 300 pixels become a limit: the hand has to end by x 400.
    area.fixedWidth = area.fixedHeight = true;
    m_data->m_cardsExpandPos = area;
    // Fourteen cards in six groups would take 5 * 30 + 13 * 20 + 40 = 450 pixels.
    m_data->updateClientCards(grouped(range(0, 14), {3, 3, 3, 3, 1, 1}));
    m_data->layoutClientCards();
    const auto& cards = m_data->m_clientCards;
    ASSERT_EQ(cards.size(), 14u);
    EXPECT_EQ(cards.front().position.left(), 100);
    EXPECT_LE(cards.back().position.right(), 400);
    // Whole-pixel steps may leave a little of the width unused, hence a margin of two pixels.
    EXPECT_GE(cards.back().position.right(), 398);
    for (size_t i = 1; i < cards.size(); ++i)
    {
        const int step = cards[i].position.left() - cards[i - 1].position.left();
        EXPECT_GT(step, 0) << i;
        // The first group has three cards, so the distance between cards 0 and 1 is always a step
        // inside a group.
        const int inGroup = cards[1].position.left() - cards[0].position.left();
        if (cards[i].group != cards[i - 1].group)
        {
            EXPECT_GT(step, inGroup + 10) << "a new group still stands apart, card " << i;
        }
    }
    EXPECT_EQ(m_data->m_newGroupSlotPos.left(), 400 + 10) << "the slot stays right of the area";

    // A hand that fits keeps the even spacing.
    m_data->updateClientCards(grouped({1, 2, 3}, {2, 1}));
    m_data->layoutClientCards();
    // The fixed area is still set, but three cards end at x 210, so nothing is squeezed or
    // stretched.
    EXPECT_EQ(m_data->m_clientCards[2].position, CPosition(100 + 30 + 40, 400, 40, 56));
}

TEST_F(RummyDataTest, ANewDrawingDataTakesTheHandOver)
{
    m_data->updateClientCards(grouped({4, 5, 6}, {2, 1}));
    m_data->m_seatShift = 1;
    CTableGraphicsDataRummy next(*m_helper, false);
    next.copyStateFrom(m_data.get());
    EXPECT_EQ(next.m_groupSizes, (std::vector<uint64_t>{2, 1}));
    EXPECT_EQ(next.m_clientCards.size(), 3u);
    EXPECT_EQ(next.m_seatShift, 1);
}

TEST_F(RummyDataTest, TheDrawingStateMustBeARummyState)
{
    EXPECT_EQ(m_helper->drawingState().m_seats.size(), 4u);
    // A plain game state takes the place of the rummy one. Asking for the drawing state then
    // throws instead of returning an object of the wrong type.
    draw(*m_helper, Poker::CClientGameState(4));
    EXPECT_THROW(m_helper->drawingState(), std::bad_cast);
}

TEST_F(RummyDataTest, LayoutPathIsTheRummyTable)
{
    const CLayout plain("<skin><table_rummy/></skin>");
    // Starts as true so that the check below proves the call writes false.
    bool vertical = true;
    EXPECT_EQ(str(m_helper->tableGraphicsPath(plain.loader(), 1, &vertical)), "/table_rummy");
    EXPECT_FALSE(vertical);
    const CLayout both("<skin><table_rummy/><table_rummy_vertical><tablegraphics><tables><table seats=\"4\"/>"
                       "</tables></tablegraphics></table_rummy_vertical></skin>");
    // The vertical layout is chosen when its node lists a table for the helper's four seats. The
    // same skin asked with 2 instead of 1 gives the plain path.
    EXPECT_EQ(str(m_helper->tableGraphicsPath(both.loader(), 1, &vertical)), "/table_rummy_vertical");
    EXPECT_TRUE(vertical);
    EXPECT_EQ(str(m_helper->tableGraphicsPath(both.loader(), 2)), "/table_rummy");
    m_helper->m_isPhoneLayout = true;
    // The phone layout wins over the vertical one, and its path is returned although this skin has
    // no such node.
    EXPECT_EQ(str(m_helper->tableGraphicsPath(both.loader(), 1, &vertical)), "/table_rummy_xphone");
    EXPECT_FALSE(vertical);
}

} // namespace rummydata_test
