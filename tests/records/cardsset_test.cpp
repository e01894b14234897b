/*
 * Checks how a set of cards goes to bytes and back, and how its groups follow its cards. Cards lie
 * in one ordered list and a group is just a size: group 0 covers the first cards, group 1 the next
 * ones, and cards past the sum of the sizes belong to no group. Many tests therefore compare
 * cards() and groups() together after a change. Equality does not look at the groups kind, so that
 * is checked apart.
 */
#include "logic/cardsset.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Poker;

namespace
{
std::string bytesOf(const CCardsSet& set)
{
    std::ostringstream out;
    set.write(out);
    return out.str();
}

CCardsSet readFrom(const std::string& bytes, CCardsSet set = CCardsSet())
{
    std::istringstream in(bytes);
    set.read(in);
    return set;
}

CCardsSet withGroups(const std::vector<int>& cards, const std::vector<uint64_t>& groups)
{
    CCardsSet set(cards);
    set.setGroups(groups);
    return set;
}
} // namespace

TEST(CardsSetWire, GoldenBytes)
{
    EXPECT_EQ(bytesOf(CCardsSet()), std::string("\x00\x00", 2));
    EXPECT_EQ(CCardsSet().size(), 2u);
    const CCardsSet set = withGroups({-1, 51}, {1, 1});
    // One count byte, one signed byte per card (-1 is FF, 51 is 33), then a count byte and one
    // byte per group size. The explicit length is needed where such a string holds a NUL.
    const std::string golden("\x02\xFF\x33\x02\x01\x01", 6);
    EXPECT_EQ(bytesOf(set), golden);
    EXPECT_EQ(set.size(), golden.size());
    const CCardsSet back = readFrom(golden);
    EXPECT_EQ(back.cards(), (std::vector<int>{-1, 51}));
    EXPECT_EQ(back.groups(), (std::vector<uint64_t>{1, 1}));
    EXPECT_EQ(back, set);
}

TEST(CardsSetWire, RoundTripAndSize)
{
    const std::vector<CCardsSet> sets{CCardsSet(), CCardsSet({0, 51, 52, -1}), withGroups({10, 20, 30}, {3}),
                                      withGroups(std::vector<int>(255, 7), std::vector<uint64_t>(255, 1))};
    for (const CCardsSet& set : sets)
    {
        const std::string bytes = bytesOf(set);
        EXPECT_EQ(set.size(), bytes.size());
        EXPECT_EQ(readFrom(bytes), set);
    }
}

TEST(CardsSetWire, ReadReplacesContentAndKeepsKind)
{
    CCardsSet target({1, 2, 3, 4, 5});
    target.setGroupsKind(CCardsSet::GroupsChineseHands);
    const CCardsSet back = readFrom(std::string("\x01\x05\x00", 3), target);
    EXPECT_EQ(back.cards(), (std::vector<int>{5}));
    EXPECT_EQ(back.groupsCount(), 0u);
    // The kind is not part of the bytes, so it stays while cards and groups are replaced.
    EXPECT_EQ(back.groupsKind(), CCardsSet::GroupsChineseHands);
}

TEST(CardsSetWire, TruncatedDataFailsAndKeepsTheSet)
{
    const std::string golden("\x02\xFF\x33\x02\x01\x01", 6);
    // Each proper prefix of a valid set must fail, even length 3, where the cards are complete and
    // just the group part is missing.
    for (size_t length = 0; length < golden.size(); ++length)
    {
        CCardsSet target({7, 8});
        std::istringstream in(golden.substr(0, length));
        EXPECT_THROW(target.read(in), lum::base::ELogicError) << length;
        EXPECT_EQ(target, CCardsSet({7, 8})) << length;
    }
}

TEST(CardsSetWire, WriteRefusesWhatTheBytesCannotCarry)
{
    std::ostringstream out;
    EXPECT_THROW(CCardsSet(std::vector<int>(256, 1)).write(out), lum::base::ELogicError);
    EXPECT_THROW(CCardsSet({200}).write(out), lum::base::ELogicError);
    EXPECT_THROW(withGroups({1}, {256}).write(out), lum::base::ELogicError);
    EXPECT_THROW(withGroups({1}, std::vector<uint64_t>(256, 0)).write(out), lum::base::ELogicError);
    // The four failed writes share one stream; that it is empty shows the limits are checked
    // before the first byte goes out.
    EXPECT_TRUE(out.str().empty());
}

TEST(CardsSet, CardQueries)
{
    CCardsSet set({5, -1, 9, -1, 5});
    EXPECT_EQ(set.knownCards(), (std::vector<int>{5, 9, 5}));
    EXPECT_EQ(set.unknownCards(), (std::vector<int>{-1, -1}));
    EXPECT_TRUE(set.contains(9));
    EXPECT_FALSE(set.contains(10));
    EXPECT_EQ(set.indexOf(9), 2u);
    // A missing card gives the number of cards, 5 here, as its position; for an empty set that is
    // 0.
    EXPECT_EQ(set.indexOf(11), 5u);
    EXPECT_EQ(CCardsSet().indexOf(3), 0u);
    EXPECT_EQ(set.cardsIn({5, 40}), (std::vector<int>{5, 5}));
}

TEST(CardsSet, EqualityIgnoresKind)
{
    CCardsSet a = withGroups({1, 2}, {1});
    CCardsSet b({1, 2});
    b.addGroup(1);
    EXPECT_EQ(a, b);
    // An empty group moves no card but still counts: sizes {1} and {1, 0} differ.
    b.addGroup(0);
    EXPECT_NE(a, b);
}

TEST(CardsSet, SetCardsAndClearDropGroupsKeepKind)
{
    CCardsSet set = withGroups({1, 2, 3}, {1, 2});
    set.setCards({4});
    EXPECT_EQ(set.groupsCount(), 0u);
    EXPECT_EQ(set.groupsKind(), CCardsSet::GroupsGeneral);
    set.addGroup(1);
    set.clear();
    EXPECT_TRUE(set.cards().empty());
    EXPECT_EQ(set.groupsCount(), 0u);
    EXPECT_EQ(set.groupsKind(), CCardsSet::GroupsGeneral);
}

TEST(CardsSet, PopBackShrinksLastNonEmptyGroup)
{
    CCardsSet set = withGroups({1, 2, 3}, {1, 2});
    set.popBack();
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 1}));
    // Card 2 lies past the group total of 1, so removing it leaves the sizes alone. In the set
    // above, the popped 3 was in group 1, which shrank from 2 to 1.
    CCardsSet chinese = withGroups({1, 2}, {1, 0, 0});
    chinese.popBack();
    EXPECT_EQ(chinese.cards(), (std::vector<int>{1}));
    EXPECT_EQ(chinese.groups(), (std::vector<uint64_t>{1, 0, 0}));
    CCardsSet outside = withGroups({1, 2, 3}, {1});
    outside.popBack();
    EXPECT_EQ(outside.groups(), (std::vector<uint64_t>{1}));
}

TEST(CardsSet, InsertCardsGrowsTheGroupAtThePosition)
{
    CCardsSet set = withGroups({1, 2, 3, 4}, {1, 2});
    // Position 1 is where group 1 starts, and the new cards join that group, not group 0 which
    // ends there: its size goes from 2 to 4 and the last card stays outside.
    set.insertCards(1, 2, -1);
    EXPECT_EQ(set.cards(), (std::vector<int>{1, -1, -1, 2, 3, 4}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 4}));
    set.insertCards(6, 1, 9); // after all groups
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 4}));
    set.appendCards({10, 11});
    set.resize(10, 0);
    EXPECT_EQ(set.cards().size(), 10u);
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 4}));
}

TEST(CardsSet, Groups)
{
    CCardsSet set = withGroups({1, 2, 3, 4, 5}, {2, 2});
    EXPECT_EQ(set.groupSize(1), 2u);
    EXPECT_THROW(set.groupSize(5), std::out_of_range);
    EXPECT_EQ(set.cardsInGroupsTotalCount(), 4u);
    EXPECT_EQ(set.groupCards(1), (std::vector<int>{3, 4}));
    EXPECT_TRUE(set.groupCards(2).empty());
    set.setGroupSize(1, 3);
    EXPECT_EQ(set.groupCards(1), (std::vector<int>{3, 4, 5}));
    // A broken invariant (from foreign data) is cut at the end of the cards.
    set.setGroupSize(1, 9);
    EXPECT_EQ(set.groupCards(1), (std::vector<int>{3, 4, 5}));
}

TEST(CardsSet, GroupsKind)
{
    CCardsSet five = withGroups({1, 2, 3, 4, 5}, {1, 1, 1, 1, 1});
    five.setGroupsKind(CCardsSet::GroupsChineseHands);
    // Switching to the hands kind brings the count to three: five groups are cut to the first
    // three, and a set without groups gets three empty ones.
    EXPECT_EQ(five.groups(), (std::vector<uint64_t>{1, 1, 1}));
    CCardsSet none({1, 2});
    none.setGroupsKind(CCardsSet::GroupsChineseHands);
    EXPECT_EQ(none.groups(), (std::vector<uint64_t>{0, 0, 0}));
    EXPECT_FALSE(none.hasChineseHands());
    none.setGroupsKind(CCardsSet::GroupsNone);
    EXPECT_EQ(none.groupsCount(), 0u);
    CCardsSet other = withGroups({1, 2}, {1, 1});
    other.setGroupsKind(7);
    EXPECT_EQ(other.groups(), (std::vector<uint64_t>{1, 1}));
}

TEST(CardsSet, ChineseHands)
{
    CCardsSet set = withGroups({1, 2, 3, 4, 5, 6}, {1, 2, 1});
    EXPECT_TRUE(set.hasChineseHands());
    EXPECT_EQ(set.chineseHandCardsTotalCnt(), 4u);
    EXPECT_EQ(set.chineseHandSize(1), 2u);
    EXPECT_EQ(set.chineseHandSize(5), 0u);
    EXPECT_EQ(set.chineseHandCards(1), (std::vector<int>{2, 3}));
    EXPECT_TRUE(set.chineseHandCards(3).empty());
    EXPECT_EQ(set.cardsOutsideHands(), (std::vector<int>{5, 6}));
    // Four groups do not count as hands, yet cardsOutsideHands still skips the first three groups,
    // 1 + 1 + 1 cards, and returns the rest.
    CCardsSet four = withGroups({1, 2, 3, 4, 5}, {1, 1, 1, 1});
    EXPECT_FALSE(four.hasChineseHands());
    EXPECT_EQ(four.cardsOutsideHands(), (std::vector<int>{4, 5}));
}

TEST(CardsSet, MoveCardsBetweenHands)
{
    CCardsSet set({10, 20, 30, 40});
    // Index 2 is the 30. Hands lie at the front of the list, so the card moves there and hand 1
    // becomes {30}, while the other cards keep their order.
    set.moveCardToChineseHand(2, 1);
    EXPECT_EQ(set.groupsKind(), CCardsSet::GroupsChineseHands);
    EXPECT_EQ(set.cards(), (std::vector<int>{30, 10, 20, 40}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{0, 1, 0}));
    set.moveCardToChineseHand(3, 0);
    EXPECT_EQ(set.cards(), (std::vector<int>{40, 30, 10, 20}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 1, 0}));
    set.moveHandCardOutOfHands(0, 1); // the 30
    EXPECT_EQ(set.cards(), (std::vector<int>{40, 10, 20, 30}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 0, 0}));
    set.moveCardOutOfHands(0);
    EXPECT_EQ(set.cards(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{0, 0, 0}));
    EXPECT_THROW(set.moveCardOutOfHands(4), std::out_of_range);
    CCardsSet plain({1});
    // The switch to three hands happens before the index is refused, so the empty hands are there
    // after the throw.
    EXPECT_THROW(plain.moveCardToChineseHand(1, 0), std::out_of_range);
    EXPECT_EQ(plain.groups(), (std::vector<uint64_t>{0, 0, 0}));
}

TEST(CardsSet, SplitCardsToChineseHands)
{
    CCardsSet set({10, 40, 20, 30});
    // The arguments are positions, not cards: 1 is the 40, and 0 and 3 are the 10 and the 30,
    // which hand 1 holds as 30, 10. The 20 is in no hand and goes last.
    set.splitCardsToChineseHands({1}, {0, 3}, {});
    EXPECT_EQ(set.cards(), (std::vector<int>{40, 30, 10, 20}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 2, 0}));
    // Cards already in hands stay there; the new ones join, each hand sorted.
    set.splitCardsToChineseHands({}, {}, {3});
    EXPECT_EQ(set.cards(), (std::vector<int>{40, 30, 10, 20}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 2, 1}));
}

TEST(CardsSet, SplitRefusesABadPartitionUnchanged)
{
    CCardsSet repeated({10, 40, 20, 30});
    EXPECT_THROW(repeated.splitCardsToChineseHands({1}, {1}, {}), lum::base::ELogicError);
    EXPECT_EQ(repeated, CCardsSet({10, 40, 20, 30}));
    EXPECT_EQ(repeated.groupsKind(), CCardsSet::GroupsNone);
    CCardsSet unknown({-1, -1, 5});
    // Position 0 exists, but its -1 occurs twice in the set and the split is refused. Position 7
    // does not exist and gives the same exception type, not the std::out_of_range of the move
    // methods.
    EXPECT_THROW(unknown.splitCardsToChineseHands({0}, {}, {}), lum::base::ELogicError);
    EXPECT_EQ(unknown, CCardsSet({-1, -1, 5}));
    EXPECT_THROW(unknown.splitCardsToChineseHands({7}, {}, {}), lum::base::ELogicError);
}

TEST(CardsSet, RegroupByIndexes)
{
    CCardsSet set({1, 2, 3, 4});
    // -1 separates groups: position 2 gives {3}, position 0 gives {1}, and the cards not named
    // form a last group {2, 4}. When each card is named, as below, no empty group is added.
    set.regroupByIndexes({2, -1, 0});
    EXPECT_EQ(set.cards(), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{1, 1, 2}));
    EXPECT_EQ(set.groupsKind(), CCardsSet::GroupsGeneral);
    CCardsSet all({1, 2});
    all.regroupByIndexes({1, 0});
    EXPECT_EQ(all.cards(), (std::vector<int>{2, 1}));
    EXPECT_EQ(all.groups(), (std::vector<uint64_t>{2}));
}

TEST(CardsSet, RegroupByIndexesErrors)
{
    CCardsSet set({1, 2, 3});
    try
    {
        set.regroupByIndexes({0, -1, 3});
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        // The 2 is the place of the bad entry in the argument list, not the position 3 it asked
        // for.
        EXPECT_STREQ(e.what(), "Card index 2 is out of range 3");
    }
    EXPECT_EQ(set.cards(), (std::vector<int>{1, 2, 3}));
    // The kind becomes general even when the call fails; the cards stay as they were.
    EXPECT_EQ(set.groupsKind(), CCardsSet::GroupsGeneral);
    try
    {
        // Naming a position twice makes the result's size differ from the set's, which gives the
        // second error.
        set.regroupByIndexes({0, 0});
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Cards sizes after split not equals");
    }
    EXPECT_EQ(set.cards(), (std::vector<int>{1, 2, 3}));
}
