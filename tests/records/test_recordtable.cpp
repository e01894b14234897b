/*
 * Runs each case from allRecordCases() through four checks: the default's size and bytes, a round
 * trip of the filled value, its text, and reads from cut input. A case hands out fresh default and
 * filled records, which the tests handle through their common interface without knowing the
 * concrete type. The expected hex is optional, and where it is empty just that comparison is
 * skipped.
 */
#include "recordtable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Poker::test
{
namespace
{

class RecordTable : public ::testing::TestWithParam<CRecordCase>
{
};

TEST_P(RecordTable, DefaultValueHasItsSizeAndBytes)
{
    const auto& row = GetParam();
    const auto record = row.makeDefault();
    const auto bytes = wireOf(*record);
    EXPECT_EQ(record->size(), row.defaultSize);
    EXPECT_EQ(bytes.size(), row.defaultSize);
    if (!row.defaultHex.empty())
    {
        // Passing the expected hex through hexBytes() and toHex() evens out its grouping spaces.
        EXPECT_EQ(toHex(bytes), toHex(hexBytes(row.defaultHex)));
    }
}

TEST_P(RecordTable, FilledValueRoundTrips)
{
    const auto& row = GetParam();
    const auto filled = row.makeFilled();
    const auto bytes = wireOf(*filled);
    EXPECT_EQ(filled->size(), bytes.size());
    EXPECT_NE(bytes, wireOf(*row.makeDefault())) << "the filled value writes like the default";
    if (!row.filledHex.empty())
    {
        EXPECT_EQ(toHex(bytes), toHex(hexBytes(row.filledHex)));
    }

    auto copy = row.makeDefault();
    std::istringstream in(bytes);
    copy->read(in);
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(bytes.size())) << "bytes left unread";
    EXPECT_EQ(toHex(wireOf(*copy)), toHex(bytes));
    EXPECT_EQ(copy->toString(), filled->toString());
}

TEST_P(RecordTable, FilledValueText)
{
    const auto& row = GetParam();
    EXPECT_EQ(std::string(row.makeFilled()->toString().c_str()), row.filledText);
}

TEST_P(RecordTable, TruncatedInputFailsAndChangesNothing)
{
    const auto& row = GetParam();
    const auto bytes = wireOf(*row.makeFilled());
    ASSERT_FALSE(bytes.empty());
    // Missing a single byte must be enough to fail, so a read may not treat its last field as
    // optional.
    for (std::size_t cut : {bytes.size() - 1, bytes.size() / 2})
    {
        auto record = row.makeFilled();
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(record->read(in)) << "cut at " << cut;
        EXPECT_EQ(toHex(wireOf(*record)), toHex(bytes)) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTable, ::testing::ValuesIn(allRecordCases()),
                         [](const ::testing::TestParamInfo<CRecordCase>& info) { return info.param.name; });

} // namespace
} // namespace Poker::test
