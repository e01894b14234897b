// Prize tables: the default catalogue, the wire form, and the share queries.

#include "lobbytesthelpers.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Distribution 'T' makes the share queries use the named prize table. Other letters follow fixed
// rules that need no table.
CTournamentInfoEx tableTournament(const char* tableName = "Default")
{
    CTournamentInfoEx t;
    t.m_prizeDistribution = 'T';
    t.m_prizeTableName = tableName;
    return t;
}

// One size range for every entrant count and the given place ranges and shares.
CPrizeTable singleRowTable(std::vector<CPrizeRange> places, std::vector<double> shares)
{
    CPrizeTable table;
    table.m_placeRanges = std::move(places);
    // An end of -1 leaves a range open, so this one row serves any number of entrants from 0 up.
    table.m_sizeRanges = {{0, -1}};
    // The shares have one row per size range and, within a row, one value per place range.
    table.m_shares = {std::move(shares)};
    return table;
}

} // namespace

TEST(PrizeConfig, DefaultCatalogue)
{
    const CPrizeConfig config;
    ASSERT_EQ(config.m_prizeTableNames.size(), 1u);
    EXPECT_STREQ(config.m_prizeTableNames[0].c_str(), "Default");
    const CPrizeTable table = config.prizeTable("Default");
    ASSERT_EQ(table.m_placeRanges.size(), 21u);
    ASSERT_EQ(table.m_sizeRanges.size(), 15u);
    ASSERT_EQ(table.m_shares.size(), 15u);
    // Places count from zero, so the winner is place 0 and this range is the 11th to the 15th
    // prize.
    EXPECT_EQ(table.m_placeRanges[10], (CPrizeRange{10, 14}));
    EXPECT_EQ(table.m_placeRanges[20], (CPrizeRange{150, -1}));
    EXPECT_EQ(table.m_sizeRanges[14], (CPrizeRange{1501, -1}));
    for (const auto& row : table.m_shares)
    {
        // Each row has a value for each of the 21 place ranges, also where no prize is paid.
        EXPECT_EQ(row.size(), 21u);
    }
    // Column by column: the share of place 2 for 8-20 entrants and of 110-149 for 1501 up.
    EXPECT_DOUBLE_EQ(table.m_shares[2][2], 0.16);
    EXPECT_DOUBLE_EQ(table.m_shares[14][19], 0.001);
    EXPECT_DOUBLE_EQ(table.m_shares[0][0], 1.0);
    EXPECT_STREQ(config.toString().c_str(), "CPrizeConfig(Default placeRanges=21, sizeRanges15)");
}

TEST(PrizeConfig, DefaultWireForm)
{
    const CPrizeConfig config;
    const std::string bytes = bytesOf(config);
    // The 25 bytes are the table count in four, the name length in two, the name in seven, the
    // count of place ranges in four (0x15 = 21) and the first range, 0 to 0, in eight.
    EXPECT_EQ(toHex(bytes.substr(0, 25)),
              "01 00 00 00 07 00 44 65 66 61 75 6C 74 15 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(config.size(), bytes.size());
    expectRoundTrip(config);
}

TEST(PrizeConfig, FilledWireForm)
{
    CPrizeConfig config;
    // A new catalogue already holds the default table. Tables and names are kept in two members,
    // so both have to be emptied.
    config.m_prizeTables.clear();
    config.m_prizeTableNames.clear();
    // "Z" is set before "A" on purpose: the wire keeps the order of setting, while the text form
    // sorts by name.
    config.setPrizeTable("Z", singleRowTable({{0, 0}, {1, -1}}, {0.75, 0.25}));
    CPrizeTable ragged = singleRowTable({}, {-1.5});
    // A second, empty row for a single size range. Each row is written with its own length, so the
    // rows need not match the ranges or each other.
    ragged.m_shares.push_back({});
    config.setPrizeTable("A", ragged);
    const std::string bytes = bytesOf(config);
    // The shares are eight-byte doubles, low byte first, and the open end -1 is FF FF FF FF. The
    // values 0.75, 0.25 and -1.5 are exact in binary, so their bytes are short to check.
    EXPECT_EQ(
        toHex(bytes),
        "02 00 00 00 01 00 5A 02 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 FF FF FF FF 01 00 00 00 00 "
        "00 00 00 FF FF FF FF 01 00 00 00 02 00 00 00 00 00 00 00 00 00 E8 3F 00 00 00 00 00 00 D0 3F "
        "01 00 41 00 00 00 00 01 00 00 00 00 00 00 00 FF FF FF FF 02 00 00 00 01 00 00 00 00 00 00 00 "
        "00 00 F8 BF 00 00 00 00");
    EXPECT_EQ(config.size(), bytes.size());
    EXPECT_STREQ(config.toString().c_str(),
                 "CPrizeConfig(A placeRanges=0, sizeRanges1Z placeRanges=2, sizeRanges1)");
}

TEST(PrizeConfig, RoundTripOfSeveralTables)
{
    CPrizeConfig config;
    config.setPrizeTable("Zeta", singleRowTable({{0, 0}, {1, 4}}, {0.5, 0.125}));
    config.setPrizeTable("Alpha", CPrizeTable());
    CPrizeTable ragged = singleRowTable({{0, 0}}, {1.0, 2.0, 3.0});
    ragged.m_shares.push_back({});
    config.setPrizeTable(longText(0x8000).c_str(), ragged);
    expectRoundTrip(config);
    // The wire order is the list order; the text goes by name.
    const CPrizeConfig back = readFrom<CPrizeConfig>(bytesOf(config));
    // The default table counts too: it stands first, with the three added tables behind it.
    ASSERT_EQ(back.m_prizeTableNames.size(), 4u);
    EXPECT_STREQ(back.m_prizeTableNames[1].c_str(), "Zeta");
    EXPECT_EQ(
        std::string(config.toString().c_str()).find("CPrizeConfig(Alpha placeRanges=0, sizeRanges0Default"),
        0u);
}

TEST(PrizeConfig, TwoTablesOfOneNameKeepTheFirstAndWriteIt_Once)
{
    // Count 2, two tables named "A": the first with one place range, the second empty.
    const std::string first = hexBytes("01 00 41 01 00 00 00") + std::string(8 + 4 + 4, '\0');
    // The three zero counts make an empty table. It must still be read to its end, although its
    // name is already taken.
    const std::string second = hexBytes("01 00 41") + std::string(4 + 4 + 4, '\0');
    const std::string bytes = hexBytes("02 00 00 00") + first + second;
    CPrizeConfig config;
    EXPECT_EQ(readInto(config, bytes), 0u);
    ASSERT_EQ(config.m_prizeTables.size(), 1u);
    EXPECT_EQ(config.m_prizeTables.at("A").m_placeRanges.size(), 1u);
    EXPECT_EQ(config.m_prizeTableNames.size(), 1u);

    // What is written reads back to the same catalogue, with a count that matches the tables.
    const std::string written = bytesOf(config);
    EXPECT_EQ(config.size(), written.size());
    // The written count is the number of different tables, 1, and not the 2 that was read. A count
    // that disagreed with the tables behind it would make the next read go wrong.
    EXPECT_EQ(toHex(written.substr(0, 4)), "01 00 00 00");
    const CPrizeConfig back = readFrom<CPrizeConfig>(written);
    EXPECT_TRUE(back == config);

    // A name list holding a name twice (filled by hand) still writes each table once.
    CPrizeConfig twice = config;
    // The repeated name must be skipped in the count, in the data and in size() alike.
    twice.m_prizeTableNames.push_back("A");
    EXPECT_EQ(bytesOf(twice), written);
    EXPECT_EQ(twice.size(), written.size());
}

TEST(PrizeConfig, EmptyCatalogueAndReadReplaces)
{
    CPrizeConfig config;
    EXPECT_EQ(readInto(config, hexBytes("00 00 00 00")), 0u);
    EXPECT_TRUE(config.m_prizeTables.empty());
    EXPECT_TRUE(config.m_prizeTableNames.empty());
    EXPECT_STREQ(config.toString().c_str(), "CPrizeConfig()");
    EXPECT_TRUE(config.hasPrizeTable(""));
    EXPECT_FALSE(config.hasPrizeTable("Default"));
    const CPrizeTable none = config.prizeTable("Anything");
    EXPECT_TRUE(none.m_placeRanges.empty() && none.m_sizeRanges.empty() && none.m_shares.empty());
    // Without any table the queries answer with neutral values and do not throw: no paid places, a
    // minimum of 1 entrant and a total share of 0.
    EXPECT_EQ(config.paidPlaces(tableTournament(), 100), 0u);
    EXPECT_EQ(config.minimumEntrants(tableTournament(), 3), 1u);
    EXPECT_DOUBLE_EQ(config.totalShare(tableTournament(), 10), 0.0);

    CPrizeConfig kept;
    // Five tables are announced and the data ends after the first name, so the catalogue must stay
    // as it was.
    std::istringstream in(hexBytes("05 00 00 00 01 00 41"));
    EXPECT_ANY_THROW(kept.read(in));
    EXPECT_TRUE(kept == CPrizeConfig());
}

TEST(PrizeConfig, LookupFallsBackToDefault)
{
    CPrizeConfig config;
    config.setPrizeTable("Other", singleRowTable({{0, 0}}, {1.0}));
    // The lookup hides a missing name behind the default table. A caller who needs to know whether
    // the name exists has to ask hasPrizeTable.
    EXPECT_TRUE(config.prizeTable("Missing") == config.prizeTable("Default"));
    EXPECT_TRUE(config.prizeTable("Other") == singleRowTable({{0, 0}}, {1.0}));
    EXPECT_TRUE(config.hasPrizeTable("Other"));
    EXPECT_FALSE(config.hasPrizeTable("Missing"));
    EXPECT_EQ(config.placeRanges(tableTournament("Missing")).size(), 21u);
    EXPECT_EQ(config.sizeRanges(tableTournament("Other")).size(), 1u);
}

TEST(PrizeConfig, RangeIndex)
{
    const std::vector<CPrizeRange> ranges = {{5, 9}, {10, 14}, {15, -1}};
    EXPECT_EQ(CPrizeConfig::rangeIndex(5, ranges), 0u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(12, ranges), 1u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(0xFFFFFFFF, ranges), 2u);
    // A value outside the ranges gives index 0, and so does an empty list. The result alone
    // therefore does not prove a match, and with an empty list it must not be used as an index.
    EXPECT_EQ(CPrizeConfig::rangeIndex(4, ranges), 0u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(4, {}), 0u);
}

TEST(PrizeConfig, DefaultTableIsFullyDistributedForEveryEntrantCount)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tableTournament();
    // The counts sit on both sides of the steps between size ranges, such as 7 and 8 or 1500 and
    // 1501, with 0 and the largest uint32_t at the ends.
    for (uint32_t entrants : {0u,   1u,   3u,   4u,   7u,    8u,    20u,   21u,   30u,     31u,        50u,
                              51u,  100u, 101u, 200u, 201u,  300u,  301u,  400u,  401u,    500u,       501u,
                              600u, 601u, 800u, 801u, 1000u, 1001u, 1500u, 1501u, 100000u, 0xFFFFFFFFu})
    {
        // An exact comparison works here because a sum close to 1 is returned as 1.0, without the
        // rounding errors of adding many shares.
        EXPECT_EQ(config.totalShare(t, entrants), 1.0) << entrants;
        EXPECT_TRUE(config.isFullyDistributed(t, entrants)) << entrants;
    }
}

TEST(PrizeConfig, TotalShareSnapsToOneWithinAMillionth)
{
    CPrizeConfig config;
    // The sum is 0.9999995, half a millionth short, and counts as 1.
    config.setPrizeTable("Near", singleRowTable({{0, 0}, {1, 1}}, {0.5, 0.4999995}));
    // The sum is 0.999998, two millionths short, and is returned unchanged.
    config.setPrizeTable("Short", singleRowTable({{0, 0}, {1, 1}}, {0.5, 0.499998}));
    EXPECT_EQ(config.totalShare(tableTournament("Near"), 10), 1.0);
    EXPECT_DOUBLE_EQ(config.totalShare(tableTournament("Short"), 10), 0.999998);
    EXPECT_FALSE(config.isFullyDistributed(tableTournament("Short"), 10));
}

TEST(PrizeConfig, OpenPlaceRangeCountsOnlyThePlacesOfTheEntrants)
{
    CPrizeConfig config;
    config.setPrizeTable("Open", singleRowTable({{0, 0}, {1, -1}}, {0.5, 0.05}));
    // Places 1 to 10 of 11 entrants take 0.05 each.
    EXPECT_EQ(config.totalShare(tableTournament("Open"), 11), 1.0);
    // Five entrants fill places 0 to 4: 0.5 + 4 x 0.05 = 0.7.
    EXPECT_DOUBLE_EQ(config.totalShare(tableTournament("Open"), 5), 0.7);
    // With no entrants place 0 is still counted, and the open range adds nothing.
    EXPECT_DOUBLE_EQ(config.totalShare(tableTournament("Open"), 0), 0.5);
}

TEST(PrizeConfig, AverageShares)
{
    const CPrizeConfig config;
    const CTournamentInfoEx t = tableTournament();
    EXPECT_DOUBLE_EQ(config.averageShare(t, 0, 0, 150), 0.275);
    EXPECT_DOUBLE_EQ(config.averageShare(t, 10, 14, 150), 0.012);
    // Places 12 to 14 belong to one range and 15 and 16 to the next, so the mean is weighted by
    // places: (0.036 + 0.022) / 5 = 0.0116.
    EXPECT_DOUBLE_EQ(config.averageShare(t, 12, 16, 150), (3 * 0.012 + 2 * 0.011) / 5);
    // Five entrants pay places 0 and 1, so places 2 to 4 have no share.
    EXPECT_DOUBLE_EQ(config.averageShare(t, 2, 4, 5), 0.0);
    // A span whose end lies before its start gives 0 and no division by a wrong count.
    EXPECT_DOUBLE_EQ(config.averageShare(t, 4, 2, 150), 0.0);
    // The whole open span is summed run by run, not place by place.
    EXPECT_NEAR(config.averageShare(t, 0, 0xFFFFFFFF, 2000), 1.0 / 4294967296.0, 1e-15);
}

TEST(PrizeConfig, AverageShareOverPlacesOutsideEveryRangeEnds)
{
    CPrizeConfig config;
    // Places 2 and up lie in no range and take the share of range 0.
    config.setPrizeTable("Gaps", singleRowTable({{0, 0}, {1, 1}}, {0.0, 0.5}));
    // Place 1 gives 0.5 and the other five places give 0, so the mean is taken over six.
    EXPECT_DOUBLE_EQ(config.averageShare(tableTournament("Gaps"), 0, 5, 10), 0.5 / 6);
    // The end is one below the largest uint32_t, which makes 4294967295 places, nearly all of them
    // outside the ranges.
    EXPECT_DOUBLE_EQ(config.averageShare(tableTournament("Gaps"), 0, 0xFFFFFFFE, 10), 0.5 / 4294967295.0);
}

TEST(PrizeConfig, PaidPlaces)
{
    const CPrizeConfig config;
    CTournamentInfoEx t = tableTournament();
    // The pairs stand at the steps of the size ranges: 20 entrants still pay 4 places and 21 pay
    // 6.
    const std::pair<uint32_t, uint32_t> table[] = {
        {0, 1},  {3, 1},  {4, 2},   {7, 2},    {8, 4},    {20, 4},   {21, 6},   {30, 6},
        {31, 8}, {50, 8}, {51, 10}, {100, 10}, {101, 20}, {200, 20}, {201, 30}, {1501, 150}};
    for (const auto& [entrants, places] : table)
    {
        EXPECT_EQ(config.paidPlaces(t, entrants), places) << entrants;
    }
    const struct
    {
        int distribution;
        // These rules work without the table. In these cases 'D' and 'F' pay half the entrants,
        // rounded down, so 9 gives 4 and 1 gives 0. 'S' pays three places or as many as there are
        // entrants, 'W' pays one even with no entrants, and the unknown 'X' pays none.
        uint32_t entrants, places;
    } others[] = {{'D', 9, 4}, {'F', 10, 5}, {'D', 1, 0}, {'S', 2, 2}, {'S', 9, 3}, {'W', 0, 1}, {'X', 9, 0}};
    for (const auto& o : others)
    {
        t.m_prizeDistribution = o.distribution;
        EXPECT_EQ(config.paidPlaces(t, o.entrants), o.places) << char(o.distribution) << o.entrants;
    }
}

TEST(PrizeConfig, PaidPlacesWhenTheFirstShareIsZero)
{
    CPrizeConfig config;
    // The first range counts in full even with a zero share: places 0 to 2 make 3.
    config.setPrizeTable("Odd", singleRowTable({{0, 2}, {3, 3}}, {0.0, 0.5}));
    EXPECT_EQ(config.paidPlaces(tableTournament("Odd"), 10), 3u);
}

// The answer is the lower end of the first size range that pays at least the wanted places. For 3
// places, 4 to 7 entrants pay two and 8 pay four, so it is 8. A wish that no range meets gets the
// start of the last range, 1501.
TEST(PrizeConfig, MinimumEntrants)
{
    const CPrizeConfig config;
    EXPECT_EQ(config.minimumEntrants(tableTournament(), 3), 8u);
    EXPECT_EQ(config.minimumEntrants(tableTournament(), 10), 51u);
    EXPECT_EQ(config.minimumEntrants(tableTournament(), 1), 0u);
    EXPECT_EQ(config.minimumEntrants(tableTournament(), 100000), 1501u);
}

TEST(PrizeConfig, PrizeEntrantsNeverWrap)
{
    CTournamentInfoEx t;
    t.m_numPlayersRegistered = 20;
    t.m_numPlayersNotParticipated = 2;
    t.m_numPlayersKicked = 3;
    // Players who did not take part or were kicked do not count: 20 - 2 - 3 = 15.
    EXPECT_EQ(CPrizeConfig::prizeEntrants(t), 15u);
    t.m_tournamentType = 'G';
    // A sit-and-go starts from its maximum of players instead of the registered ones: 9 - 2 - 3 =
    // 4.
    t.m_maxPl = 9;
    EXPECT_EQ(CPrizeConfig::prizeEntrants(t), 4u);
    // 9 - 2 - 30 would become a huge number in unsigned arithmetic and select the largest size
    // range, so the result stops at 0.
    t.m_numPlayersKicked = 30;
    EXPECT_EQ(CPrizeConfig::prizeEntrants(t), 0u);
}

TEST(PrizeConfig, PlaceSharesAndMissingValues)
{
    CPrizeConfig config;
    // One share for three place ranges, and below two size ranges for one row: both kinds of
    // missing value count as a share of zero.
    CPrizeTable shortRows = singleRowTable({{0, 0}, {1, 1}, {2, 2}}, {0.7});
    shortRows.m_sizeRanges = {{0, 99}, {100, -1}};
    config.setPrizeTable("Short", shortRows);
    const CTournamentInfoEx t = tableTournament("Short");
    EXPECT_EQ(config.placeShares(t, 5), std::vector<double>{0.7});
    // 200 entrants select the second size range, which has no row. The queries must check for this
    // before they index the shares.
    EXPECT_TRUE(config.placeShares(t, 200).empty());
    EXPECT_DOUBLE_EQ(config.totalShare(t, 200), 0.0);
    // Places 1 and 2 have no value in the row but still count in the divisor.
    EXPECT_DOUBLE_EQ(config.averageShare(t, 0, 2, 5), 0.7 / 3);
    EXPECT_EQ(config.paidPlaces(t, 200), 0u);
}
