// The list container and the record style it keeps.
#include "utils/ttcontainer.h"
#include "utilsfixture.h"

#include <functional>

namespace
{

using namespace Poker::utils;
using Poker::CTableInfo;
using Poker::CTournamentInfo;

// Fills in just the id, name and style, which is all these tests read. The style text goes in
// unparsed and becomes a CRecordStyle only once the container takes the record.
CTableInfo containerTable(uint32_t id, const char* name, const char* style = "")
{
    CTableInfo t;
    t.m_tableId = id;
    t.m_name = name;
    t.m_style = style;
    return t;
}

// A filter that counts its calls and passes the ids it is given.
class CCountingFilter : public TTFilter
{
public:
    // Both overrides decide by id alone, so the money type and criteria of the base class have no
    // say in what passes.
    explicit CCountingFilter(std::set<uint32_t> ids) : TTFilter("", false, '_', false), m_ids(std::move(ids))
    {
    }
    bool matchTable(const CTableInfo& t) const override
    {
        // The match methods are const, so the counter has to be mutable to be raised here.
        ++m_matches;
        return m_ids.count(t.m_tableId) != 0;
    }
    bool matchTournament(const CTournamentInfo& u) const override
    {
        ++m_matches;
        return m_ids.count(u.m_id) != 0;
    }
    // Counts the call and leaves the base version out, so the test can tell how often ApplyFilter
    // prepares a filter.
    void initDefaults() override { ++m_inits; }
    std::set<uint32_t> m_ids;
    mutable int m_matches = 0;
    int m_inits = 0;
};

TEST(RecordStyle, ParsesOnlyObjectsAndTypedValues)
{
    // Colours are stored with alpha in the top byte and red in the lowest. "#102030" has no alpha,
    // gets FF and turns into 0xFF302010; in "#80102030" the first pair is the alpha, giving
    // 0x80302010. A value of the wrong type, such as a number for a colour or a string for a flag,
    // leaves its default but does not make the style invalid. One member is enough for validity,
    // even an unknown one, while "{}" has none.
    const struct
    {
        const char* text;
        bool valid;
        uint32_t background;
        bool bold;
        const char* label;
    } cases[] = {
        {"", false, 0, false, ""},
        {"[1,2]", false, 0, false, ""},
        {"not json", false, 0, false, ""},
        {"{}", false, 0, false, ""},
        {"{\"other\":1}", true, 0, false, ""},
        {"{\"background-color\":\"#102030\"}", true, 0xFF302010u, false, ""},
        {"{\"background-color\":\"#80102030\"}", true, 0x80302010u, false, ""},
        {"{\"background-color\":16777215}", true, 0, false, ""},
        {"{\"is-bold\":\"true\"}", true, 0, false, ""},
        {"{\"is-bold\":true,\"label\":\"Hot\"}", true, 0, true, "Hot"},
        {"{\"label\":5}", true, 0, false, ""},
    };
    for (const auto& c : cases)
    {
        const CRecordStyle style(c.text);
        EXPECT_EQ(style.valid, c.valid) << c.text;
        EXPECT_EQ(style.backgroundColor, c.background) << c.text;
        // The colour counts as large once it exceeds 0xFFFFFF, which means that its alpha byte is
        // not zero: 0x80302010 is, the default 0 is not.
        EXPECT_EQ(isLargeFirstValue(style), c.background > 0xFFFFFFu) << c.text;
        EXPECT_EQ(style.bold, c.bold) << c.text;
        EXPECT_EQ(utilstest::str(style.label), c.label) << c.text;
        // Only a non-empty label gives list entries here; the rows with just a background colour
        // expect false.
        EXPECT_EQ(hasListEntries(style), *c.label != 0) << c.text;
    }
    // The text colour is judged by the same alpha rule: "#ffffff" gets FF on top and so counts as
    // large.
    const CRecordStyle colours("{\"text-color\":\"#ffffff\",\"is-italic\":true}");
    EXPECT_TRUE(isLargeSecondValue(colours));
    EXPECT_TRUE(colours.italic);
}

TEST(ListContainer, RemoveAtKeepsTheOrderConsistent)
{
    TTContainer<CTableInfo> list;
    for (uint32_t id : {1u, 2u, 3u})
        list.add(containerTable(id, "t"));
    // The order holds indexes into the records, not ids: {2, 0} shows id 3, then id 1, and leaves
    // id 2 unshown.
    list.m_vOrder = {2, 0};
    // Copied before any removal, so both halves of the test start from the same records and order.
    TTContainer<CTableInfo> copy = list;

    // Index 0 was in the order, hence true. Its entry goes and the remaining index 2 drops to 1,
    // because every later record has moved up by one. Without that shift the order would point
    // past the end.
    EXPECT_TRUE(list.RemoveAt(0));
    ASSERT_EQ(list.AllCount(), 2u);
    EXPECT_EQ(list.AllAt(0).m_tableId, 2u);
    EXPECT_EQ(list.m_vOrder, (std::vector<size_t>{1}));

    // Index 1 was not shown, hence false, yet the order still needs repair: {2, 0} becomes {1, 0}
    // and goes on showing ids 3 and 1.
    EXPECT_FALSE(copy.RemoveAt(1));
    EXPECT_EQ(copy.m_vOrder, (std::vector<size_t>{1, 0}));
    EXPECT_EQ(copy.FltAt(0).m_tableId, 3u);
    EXPECT_EQ(copy.FltAt(1).m_tableId, 1u);
}

TEST(ListContainer, StylesAreKeptOrErased)
{
    TTContainer<CTableInfo> list;
    list.add(containerTable(1, "a", "{\"label\":\"first\"}"));
    list.add(containerTable(1, "a", "{\"label\":\"second\"}"));
    ASSERT_NE(list.styleOf(1), nullptr);
    EXPECT_EQ(list.styleOf(1)->label, "first") << "an earlier style stays";
    for (const char* unstyled : {"", "[]", "{}"})
    {
        list.add(containerTable(1, "a", "{\"label\":\"x\"}"));
        // The latest record decides whether its id has a style at all: one without a valid style
        // erases the entry, and the next pass has to set it again.
        list.add(containerTable(1, "a", unstyled));
        EXPECT_EQ(list.styleOf(1), nullptr) << unstyled;
    }
    list.add(containerTable(2, "b", "{\"label\":\"two\"}"));
    // IndexOfId gives -1 for an unknown id, which must not reach the cast to size_t.
    list.RemoveAt(list.IndexOfId(2) >= 0 ? static_cast<size_t>(list.IndexOfId(2)) : 0);
    EXPECT_EQ(list.styleOf(2), nullptr);
    list.Clear();
    EXPECT_EQ(list.AllCount(), 0u);
    EXPECT_TRUE(list.m_rowStyles.empty());
}

TEST(ListContainer, RefillReplacesRecordsOrderAndStyles)
{
    TTContainer<CTableInfo> list;
    list.add(containerTable(1, "a", "{\"label\":\"old\"}"));
    list.add(containerTable(2, "b", "{\"label\":\"two\"}"));
    list.m_vOrder = {1, 0};
    list.refill(
        [](std::vector<CTableInfo>& records)
        {
            // ASSERT_EQ returns from the enclosing function, which must return void; here that is
            // just the lambda, so a failure does not end the test itself.
            ASSERT_EQ(records.size(), 2u) << "the fill sees the records it may reuse";
            records[0] = containerTable(3, "c", "{\"label\":\"three\"}");
            records[1] = containerTable(1, "a");
            records.push_back(containerTable(3, "c", "{\"label\":\"again\"}"));
        });
    ASSERT_EQ(list.AllCount(), 3u);
    // The old order is dropped and not rebuilt, since its indexes belonged to the replaced
    // records. Rows show again after the next ApplyFilter.
    EXPECT_EQ(list.FltCount(), 0u);
    // Id 1 is still in the list but came back without a style, so its "old" label must not
    // survive.
    EXPECT_EQ(list.styleOf(1), nullptr);
    EXPECT_EQ(list.styleOf(2), nullptr);
    ASSERT_NE(list.styleOf(3), nullptr);
    EXPECT_EQ(list.styleOf(3)->label, "three") << "as added one by one: an earlier style stays";
}

TEST(ListContainer, FilteringAndLookups)
{
    TTContainer<CTournamentInfo> list;
    CCountingFilter filter({2, 3});
    list.ApplyFilter(filter);
    EXPECT_EQ(filter.m_inits, 0) << "an empty list never asks the filter";
    EXPECT_EQ(filter.m_matches, 0);

    for (uint32_t id : {1u, 2u, 3u})
    {
        CTournamentInfo u;
        u.m_id = id;
        list.add(u);
    }
    list.ApplyFilter(filter);
    EXPECT_EQ(filter.m_inits, 1);
    EXPECT_EQ(list.FltCount(), 2u);
    // GetIdxById counts within the filtered order, where ids 2 and 3 hold places 0 and 1;
    // IndexOfId counts within all records.
    EXPECT_EQ(list.GetIdxById(3), 1);
    EXPECT_EQ(list.GetIdxById(1), -1) << "filtered out";
    EXPECT_EQ(list.IndexOfId(1), 0);
    EXPECT_EQ(list.IndexOfId(9), -1);

    CTournamentInfo extra;
    extra.m_id = 4;
    list.add(extra);
    EXPECT_EQ(list.FltCount(), 2u) << "added records wait for the next filtering";
}

TEST(ListContainer, SortOrderOrRecords)
{
    TTContainer<CTableInfo> list;
    list.add(containerTable(1, "c", "{\"label\":\"one\"}"));
    list.add(containerTable(2, "a"));
    list.add(containerTable(3, "b"));
    auto byName = [](const CTableInfo& a, const CTableInfo& b) { return a.m_name < b.m_name; };

    CCountingFilter some({1, 2, 3});
    list.ApplyFilter(some);
    // With a filtered order present, Sort moves only the indexes: names c, a, b give the order 1,
    // 2, 0.
    list.Sort(byName);
    EXPECT_EQ(list.FltAt(0).m_tableId, 2u);
    EXPECT_EQ(list.AllAt(0).m_tableId, 1u) << "the records keep their order";

    CCountingFilter none({});
    // Passing nothing leaves the order empty, which makes the next Sort rearrange the records.
    // Styles are looked up by id, so they still fit after the move.
    list.ApplyFilter(none);
    list.Sort(byName);
    EXPECT_EQ(list.AllAt(0).m_tableId, 2u) << "nothing filtered: the records themselves";
    ASSERT_NE(list.styleOf(1), nullptr);
    EXPECT_EQ(list.styleOf(1)->label, "one");
}

// A list the player points at holds its order: the rows it showed stay in place whatever the new
// sort says; rows that came since follow them in the sort's order; rows that went leave.
TEST(ListContainer, HoldOrderKeepsTheShownRowsInPlace)
{
    // "sorted" is the order before the hold, "held" the rows shown earlier. "same" is true when
    // the result equals the held rows exactly, so both an added and a missing row make it false.
    const struct
    {
        const char* name;
        std::vector<uint32_t> sorted, held, expected;
        bool same;
    } cases[] = {
        {"re-sorted", {3, 1, 2}, {1, 2, 3}, {1, 2, 3}, true},
        {"a new row goes last", {4, 3, 1, 2}, {1, 2, 3}, {1, 2, 3, 4}, false},
        {"new rows keep the sort's order", {5, 3, 4, 1, 2}, {1, 2, 3}, {1, 2, 3, 5, 4}, false},
        {"a row gone", {3, 1}, {1, 2, 3}, {1, 3}, false},
        {"nothing held", {3, 1, 2}, {}, {3, 1, 2}, false},
        {"empty list", {}, {}, {}, true},
    };
    for (const auto& c : cases)
    {
        TTContainer<CTableInfo> list;
        for (uint32_t id : c.sorted)
            list.add(containerTable(id, "t"));
        // Accepts each id in the case, so the filtered order equals the order of adding and stands
        // in for a finished sort.
        CCountingFilter all(std::set<uint32_t>(c.sorted.begin(), c.sorted.end()));
        list.ApplyFilter(all);
        EXPECT_EQ(list.FltIds(), c.sorted) << c.name;
        EXPECT_EQ(list.HoldOrder(c.held), c.same) << c.name;
        EXPECT_EQ(list.FltIds(), c.expected) << c.name;
        // Over a sort: whether the sort had moved the rows (then its order is due at the hold's end).
        TTContainer<CTableInfo> again;
        for (uint32_t id : c.sorted)
            again.add(containerTable(id, "t"));
        again.ApplyFilter(all);
        // Needs a fresh list, as HoldOrder has already rearranged the first. The result answers
        // another question: {3, 1} held as {1, 3} gives true here because rows moved, whereas
        // "nothing held" gives false.
        EXPECT_EQ(again.HoldOrderOverSort(c.held), c.sorted != c.expected) << c.name;
        EXPECT_EQ(again.FltIds(), c.expected) << c.name;
    }
}

} // namespace
