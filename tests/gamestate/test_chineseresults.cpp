/*
 * Pins the byte form, the text form and the point arithmetic of four records that carry Chinese
 * poker results. A table gives two factories per record, one for a default and one for a filled
 * object, with the expected hex and text. The parameterized tests run over that table: they
 * compare the written bytes, read them into a default object and cut them short. The tests after
 * it cover sixteen-bit wrapping, list resizing, point lookup, addition and the limit on list
 * counts.
 */
#include "records/game/cchinesehandresults.h"
#include "records/game/cchinesep2presult.h"
#include "records/game/cchineseplayerhandresult.h"
#include "records/game/cchineseplayerhandresults.h"

#include "../records/wirehelpers.h"
#include "gamestatetesthelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace Poker::test
{
namespace
{

using Points = std::vector<CChineseHandResults::CPlayerPoints>;

// The factories return the ISerializable interface, so one test body can write, size, read and
// print a record without knowing its class.
struct CRecordCase
{
    const char* name;
    std::function<std::unique_ptr<ISerializable>()> makeDefault;
    std::function<std::unique_ptr<ISerializable>()> makeFilled;
    const char* defaultHex;
    const char* filledHex;
    const char* filledText;
};

std::vector<CRecordCase> recordCases()
{
    return {
        {"P2PResult", [] { return std::make_unique<CChineseP2PResult>(); },
         [] { return std::make_unique<CChineseP2PResult>(7, 0x0102, -5); }, "00 00 00 00 00 00 00 00 00 00",
         "07 00 00 00 02 01 00 00 FB FF", "CChineseP2PResult( playerId=7, opponentId=258, points=-5 )"},
        {"PlayerHandResult", [] { return std::make_unique<CChinesePlayerHandResult>(); },
         []
         {
             // Type 2, points 3 and bonus -1 become 02, 03 00 and FF FF: one byte for the type,
             // then two signed sixteen-bit values with the low byte first.
             auto r = std::make_unique<CChinesePlayerHandResult>(2);
             r->m_points = 3;
             r->m_bonusPoints = -1;
             return r;
         },
         "FF 00 00 00 00", "02 03 00 FF FF",
         "CChinesePlayerHandResult( handType=2, points=3, bonusPoints=-1 )"},
        {"PlayerHandResults", [] { return std::make_unique<CChinesePlayerHandResults>(7); },
         []
         {
             // A new object already holds three results, of types 0, 1 and 2. Removing the last
             // leaves a count of 2, so the round trip into a default object also has to shrink the
             // list.
             auto r = std::make_unique<CChinesePlayerHandResults>(7);
             r->m_extraPoints = -2;
             r->m_handResults[1].m_points = 4;
             r->m_handResults.pop_back();
             return r;
         },
         "07 00 00 00 00 00 03 00 00 00 00 00 01 00 00 00 00 02 00 00 00 00",
         "07 00 00 00 FE FF 02 00 00 00 00 00 01 04 00 00 00",
         "CChinesePlayerHandResults( playerId=7, extraPoints=-2 )\n"
         "    0. CChinesePlayerHandResult( handType=0, points=0, bonusPoints=0 )\n"
         "    1. CChinesePlayerHandResult( handType=1, points=4, bonusPoints=0 )\n"},
        {"HandResults", [] { return std::make_unique<CChineseHandResults>(2); },
         []
         {
             auto r = std::make_unique<CChineseHandResults>(3);
             r->setPlayerPoints(7, 12);
             r->setPlayerPoints(9, -12);
             return r;
         },
         "02 00", "03 02 07 00 00 00 0C 00 09 00 00 00 F4 FF",
         "CChineseHandResults( handNumber=3 )\n"
         "    0. 7: 12\n"
         "    1. 9: -12\n"},
    };
}

class ChineseRecord : public ::testing::TestWithParam<CRecordCase>
{
};

TEST_P(ChineseRecord, DefaultAndFilledBytes)
{
    const auto& row = GetParam();
    const auto empty = row.makeDefault();
    EXPECT_EQ(toHex(wireOf(*empty)), toHex(hexBytes(row.defaultHex)));
    EXPECT_EQ(empty->size(), hexBytes(row.defaultHex).size());
    const auto filled = row.makeFilled();
    EXPECT_EQ(toHex(wireOf(*filled)), toHex(hexBytes(row.filledHex)));
    EXPECT_EQ(filled->size(), hexBytes(row.filledHex).size());
    EXPECT_EQ(str(filled->toString()), row.filledText);
}

TEST_P(ChineseRecord, RoundTripsIntoADefault)
{
    const auto& row = GetParam();
    const std::string bytes = wireOf(*row.makeFilled());
    auto copy = row.makeDefault();
    std::istringstream in(bytes);
    copy->read(in);
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(bytes.size()));
    EXPECT_EQ(toHex(wireOf(*copy)), toHex(bytes));
    EXPECT_EQ(str(copy->toString()), row.filledText);
}

// Goes through each shorter length, from no bytes at all to one byte missing. The read has to
// throw and leave the object as it was, so nothing may be stored for good until the last byte has
// arrived.
TEST_P(ChineseRecord, TruncatedReadChangesNothing)
{
    const auto& row = GetParam();
    const std::string bytes = wireOf(*row.makeFilled());
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        auto record = row.makeDefault();
        const std::string before = wireOf(*record);
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(record->read(in)) << cut;
        EXPECT_EQ(toHex(wireOf(*record)), toHex(before)) << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, ChineseRecord, ::testing::ValuesIn(recordCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChineseRecords, PointsAreSixteenBitsSignExtended)
{
    // The wire keeps the low sixteen bits and extends the sign on reading: 40000 comes back as
    // 40000 - 65536 = -25536, and 65539 as 3.
    const struct
    {
        int32_t points;
        int32_t readBack;
    } cases[] = {{-5, -5}, {32767, 32767}, {-32768, -32768}, {40000, -25536}, {65536 + 3, 3}};
    for (const auto& c : cases)
    {
        const CChineseP2PResult result(1, 2, c.points);
        EXPECT_EQ(readFrom<CChineseP2PResult>(wireOf(result)).m_points, c.readBack) << c.points;
    }
}

TEST(ChineseRecords, PlayerHandResultsReadResizesToTheCount)
{
    CChinesePlayerHandResults results(7);
    results.m_handResults[0].m_points = 9;
    readInto(results, hexBytes("07 00 00 00 00 00 01 02 01 00 00 00"));
    ASSERT_EQ(results.m_handResults.size(), 1u);
    EXPECT_EQ(results.m_handResults[0].m_handType, 2);
    EXPECT_EQ(results.m_handResults[0].m_points, 1);

    CChinesePlayerHandResults four(7);
    four.m_handResults.push_back(CChinesePlayerHandResult(3));
    CChinesePlayerHandResults reader(7);
    readInto(reader, wireOf(four));
    EXPECT_EQ(reader, four);
    EXPECT_EQ(reader.m_handResults.size(), 4u);
}

TEST(ChineseRecords, HandResultsPointsLookup)
{
    CChineseHandResults results(1);
    EXPECT_EQ(results.getPlayerPoints(5), 0);
    results.setPlayerPoints(5, 3);
    results.setPlayerPoints(6, -2);
    // A second call for player 5 overwrites the 3 in place. It neither adds to it nor appends a
    // new pair, so the order of first entry stays.
    results.setPlayerPoints(5, 8);
    EXPECT_EQ(results.m_playerPoints, (Points{{5, 8}, {6, -2}}));
    EXPECT_EQ(results.getPlayerPoints(6), -2);
    EXPECT_EQ(results.getPlayerPoints(4), 0);
}

// Adding merges by player id: {2, 4} plus {1, 3} and {2, -1} gives player 2 the sum 3 and appends
// player 1 behind it. The left operand keeps its order and its hand number 4.
TEST(ChineseRecords, AddingHandResults)
{
    const struct
    {
        Points own;
        Points added;
        Points sum;
    } cases[] = {
        {{{2, 4}}, {{1, 3}, {2, -1}}, {{2, 3}, {1, 3}}},
        {{}, {{1, 3}}, {{1, 3}}},
        {{{1, 3}}, {}, {{1, 3}}},
        {{{1, 0x7FFFFFFF}}, {{1, 5}}, {{1, 0x7FFFFFFF}}}, // sums stop at the end of the range
    };
    for (const auto& c : cases)
    {
        CChineseHandResults own(4);
        own.m_playerPoints = c.own;
        CChineseHandResults added(9);
        added.m_playerPoints = c.added;
        own += added;
        EXPECT_EQ(own.m_playerPoints, c.sum);
        EXPECT_EQ(own.m_handNumber, 4);
    }
    CChineseHandResults self(1);
    self.m_playerPoints = {{1, 2}, {3, 4}};
    // Both operands are the same object, so the addition must work while the list it reads is also
    // the list it changes.
    self += self;
    EXPECT_EQ(self.m_playerPoints, (Points{{1, 4}, {3, 8}}));
}

TEST(ChineseRecords, HandNumberIsAnUnsignedByte)
{
    // 200 does not fit a signed byte and would come back as -56 if the read extended the sign.
    const CChineseHandResults results(200);
    EXPECT_EQ(readFrom<CChineseHandResults>(wireOf(results)).m_handNumber, 200);
    EXPECT_EQ(str(CChineseHandResults(2).toString()), "CChineseHandResults( handNumber=2 )\n");
}

// The count takes one byte, so 255 elements are the limit. The refusal must come before the first
// byte goes out, or the stream would be left holding half a record.
TEST(ChineseRecords, WriteRefusesMoreThan255Elements)
{
    CChineseHandResults results(1);
    for (uint32_t id = 0; id < 256; ++id)
    {
        results.m_playerPoints.push_back({id, 1});
    }
    std::ostringstream out;
    EXPECT_THROW(results.write(out), lum::base::ELogicError);
    EXPECT_TRUE(out.str().empty());

    CChinesePlayerHandResults player(1);
    player.m_handResults.resize(256);
    std::ostringstream out2;
    EXPECT_THROW(player.write(out2), lum::base::ELogicError);
    EXPECT_TRUE(out2.str().empty());
}

} // namespace
} // namespace Poker::test
