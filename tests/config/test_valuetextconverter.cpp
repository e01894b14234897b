// CValueTextConverter on its own: item sequences, the default item, key order and
// lookups from several threads.
#include "config/cvaluetextconverter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using lum::base::CStringUtf8;
using Poker::CValueTextConverter;
using Poker::CValueTextItem;

namespace
{

// Must equal the converter's built-in fallback, because a miss is recognised by comparing the
// whole item with this one. An empty item holds value 0 too, so the value alone would not tell
// them apart.
const CValueTextItem kDefault(0, "default", "unknown", "%1");

TEST(ValueTextConverter, ItemConstruction)
{
    const CValueTextItem empty;
    EXPECT_EQ(empty.value, 0);
    EXPECT_TRUE(empty.key.empty());
    EXPECT_TRUE(empty.text.empty());
    EXPECT_TRUE(empty.format.empty());
    EXPECT_EQ(CValueTextConverter::defaultItem(), kDefault);
    // The addresses are compared as well: a default built afresh for each call would pass the line
    // above and fail here.
    EXPECT_EQ(&CValueTextConverter::defaultItem(), &CValueTextConverter::defaultItem());
}

TEST(ValueTextConverter, EmptyConverterGivesTheDefaultItem)
{
    CValueTextConverter converter("Test");
    EXPECT_EQ(converter.name(), "Test");
    EXPECT_EQ(converter.findByValue(0), kDefault);
    EXPECT_EQ(converter.findByValue(42), kDefault);
    EXPECT_EQ(converter.findByKey("default"), kDefault);
    EXPECT_EQ(converter.findByKey(""), kDefault);
    EXPECT_EQ(converter.size(), 0u);
}

// The two lookups need not mirror each other: key "a" leads to value 3, while value 1 leads to an
// item with key "a". The four items hold three distinct keys and three distinct values, hence the
// size of 3.
TEST(ValueTextConverter, LastItemOfAKeyAndFirstItemOfAValueWin)
{
    CValueTextConverter converter("Test");
    const std::vector<CValueTextItem> items = {
        {1, "a", "A1", "%1"},   // value 1 first seen here
        {2, "b", "B", "%1"},    //
        {3, "a", "A3", "<%1>"}, // key "a" again: wins by key
        {1, "c", "C", "%1"},    // value 1 again: loses by value
    };
    converter.setItems(items);
    EXPECT_EQ(converter.findByKey("a"), items[2]);
    EXPECT_EQ(converter.findByKey("c"), items[3]);
    EXPECT_EQ(converter.findByValue(1), items[0]);
    EXPECT_EQ(converter.findByValue(3), items[2]);
    EXPECT_EQ(converter.size(), 3u);

    // Filled beforehand to show that getKeys replaces the caller's content; appending would give 5
    // entries instead of 3.
    std::vector<CStringUtf8> keys{"left", "over"};
    converter.getKeys(keys);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], "a");
    EXPECT_EQ(keys[1], "b");
    EXPECT_EQ(keys[2], "c");
}

TEST(ValueTextConverter, SetItemsReplacesTheWholeContent)
{
    CValueTextConverter converter("Test");
    const CValueTextItem first[] = {{1, "one", "One", "%1"}, {2, "two", "Two", "%1"}};
    converter.setItems(first, 2);
    EXPECT_EQ(converter.findByValue(2).key, "two");

    const CValueTextItem second[] = {{3, "three", "Three", "%1"}};
    converter.setItems(second, 1);
    // Value 2 was found a moment ago, so getting the default here shows that the old table was
    // dropped and not merged with the new one.
    EXPECT_EQ(converter.findByValue(2), kDefault);
    EXPECT_EQ(converter.findByKey("one"), kDefault);
    EXPECT_EQ(converter.findByKey("three").value, 3);

    converter.setItems(std::vector<CValueTextItem>{});
    EXPECT_EQ(converter.size(), 0u);
    EXPECT_EQ(converter.findByValue(3), kDefault);
    std::vector<CStringUtf8> keys{"x"};
    converter.getKeys(keys);
    EXPECT_TRUE(keys.empty());
}

TEST(ValueTextConverter, KeysAreCaseAndByteSensitive)
{
    CValueTextConverter converter("Test");
    converter.setItems({{72, "gt.holdem", "Hold'em", "%1"}, {1, "ключ", "Text", "%1"}});
    EXPECT_EQ(converter.findByKey("gt.holdem").value, 72);
    EXPECT_EQ(converter.findByKey("GT.HOLDEM"), kDefault);
    EXPECT_EQ(converter.findByKey("gt.holdem "), kDefault);
    EXPECT_EQ(converter.findByKey("ключ").value, 1);
    EXPECT_TRUE(converter.hasKey("gt.holdem"));
    EXPECT_FALSE(converter.hasKey("gt.Holdem"));
    EXPECT_TRUE(converter.hasValue(72));
    // findByValue(0) would return an item whose value is 0 here too, so hasValue is what tells a
    // stored 0 from a miss.
    EXPECT_FALSE(converter.hasValue(0));
}

// Both lookups are tried because a clear that missed one index would still hand out the item
// through it.
TEST(ValueTextConverter, ClearEmptiesBothIndexes)
{
    CValueTextConverter converter("Test");
    converter.setItems({{5, "five", "Five", "%1"}});
    converter.clear();
    EXPECT_EQ(converter.findByValue(5), kDefault);
    EXPECT_EQ(converter.findByKey("five"), kDefault);
}

// Readers keep copies that stay valid while another thread replaces the items.
TEST(ValueTextConverter, LookupsRunAgainstReplacement)
{
    CValueTextConverter converter("Test");
    std::vector<CValueTextItem> a, b;
    for (int i = 1; i <= 64; ++i)
    {
        // Both tables use the values 1 to 64, so a lookup can meet either of them while they are
        // being exchanged.
        a.emplace_back(i, "key-a-with-a-long-heap-text-" + CStringUtf8::fromInt32(i), "A", "%1");
        b.emplace_back(i, "key-b-with-a-long-heap-text-" + CStringUtf8::fromInt32(i), "B", "%1");
    }
    converter.setItems(a);
    std::atomic<bool> done{false};
    std::thread writer(
        [&]
        {
            // Even rounds install b and odd ones a, so round 0 already changes the table set
            // before the thread started, and round 299 leaves a in place.
            for (int round = 0; round < 300; ++round)
            {
                converter.setItems(round % 2 ? a : b);
            }
            done = true;
        });
    size_t bad = 0;
    while (!done.load())
    {
        for (int i = 1; i <= 64; ++i)
        {
            // Either table's item, or the default while the writer has just cleared.
            const CValueTextItem item = converter.findByValue(i);
            // Values start at 1, hence the index i - 1. Whole items are compared, so fields mixed
            // from the two tables would match neither. Both threads may read a and b without a
            // lock because nothing changes them once the writer runs.
            const bool fromA = item == a[i - 1];
            const bool fromB = item == b[i - 1];
            if (!fromA && !fromB && item != kDefault)
            {
                ++bad;
            }
        }
    }
    // The lambda holds the converter and the vectors by reference, so the thread has to end before
    // they go out of scope.
    writer.join();
    EXPECT_EQ(bad, 0u);
}

} // namespace
