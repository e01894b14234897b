// Prize distribution rows and their builders, the future prize outlook and the seating records.

#include "lobbytesthelpers.h"
#include "records/base/codekeys.h"
#include "records/room/ctranslation.h"
#include "records/table/ctableseat.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentplayerseateddown.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "records/tournament/ctournamentprizescheme.h"

#include <gtest/gtest.h>

namespace lobbydistributiontest
{

using namespace Poker;
using namespace Poker::test;

namespace
{

using Rows = CTournamentPrizeDistributions;

CTournamentPrizeDistribution row(uint32_t from, uint32_t to, long long main, long long second = 0,
                                 bool ticket = false)
{
    CTournamentPrizeDistribution r;
    r.m_placeFrom = from;
    r.m_placeTo = to;
    r.m_mainPrizeAmount = main;
    r.m_secondPrizeAmount = second;
    r.m_satteliteTicket = ticket;
    return r;
}

std::string spans(const Rows& rows)
{
    std::string text;
    for (const CTournamentPrizeDistribution& r : rows)
    {
        text += "[" + std::to_string(r.m_placeFrom) + "," + std::to_string(r.m_placeTo) +
                "]=" + std::to_string(r.m_mainPrizeAmount) + " ";
    }
    return text;
}

CPrizeTable singleRowTable(std::vector<CPrizeRange> places, std::vector<double> shares)
{
    CPrizeTable table;
    table.m_placeRanges = std::move(places);
    table.m_sizeRanges = {{0, -1}};
    table.m_shares = {std::move(shares)};
    return table;
}

class Distribution : public ::testing::Test
{
protected:
    Rows build()
    {
        Rows rows;
        buildPrizeDistribution(config, options, t, rows);
        return rows;
    }

    CPrizeConfig config;
    CPrizeOptions options;
    CTournamentInfoEx t;
};

} // namespace

TEST(PrizeRecords, WireFormsAndTexts)
{
    const CTournamentPrizeDistribution empty;
    EXPECT_EQ(toHex(bytesOf(empty)), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    expectRoundTrip(empty);
    CTournamentPrizeDistribution filled = row(3, 0xFFFFFFFF, 2097152, -5, true);
    filled.m_mainPrizePercent = "12.5";
    filled.m_secondPrizePercent = "0.1";
    filled.m_specialPrize = true;
    filled.m_payed = true;
    filled.m_fiftyFiftyPrizePer100Chips = 5000;
    expectRoundTrip(filled);
    EXPECT_STREQ(filled.toString().c_str(),
                 "CTournamentPrizeDistribution( placeFrom=3 placeTo=4294967295 mainPrizeAmount=2097152 "
                 "mainPrizePercent=12.5 secondPrizeAmount=-5 secondPrizePercent=0.1 satteliteTicket=1 "
                 "specialPrize=1 payed=1 fiftyFiftyPrizePer100Chips=5000 )");

    CTranslation translation;
    translation.m_key = "dlg.ok";
    translation.m_text = "OK";
    expectRoundTrip(translation);
    EXPECT_STREQ(translation.toString().c_str(), "CTranslation( dlg.ok := OK )");

    CTournamentPrizeScheme scheme;
    EXPECT_EQ(scheme.size(), 6u);
    scheme.m_id = 7;
    scheme.m_name = "Top 10%";
    expectRoundTrip(scheme);
    EXPECT_STREQ(scheme.toString().c_str(), "CTournamentPrizeScheme( id=7 name=Top 10% )");
    scheme.m_name = longText(0x8000).c_str();
    EXPECT_EQ(scheme.size(), 8u + 0x8000);
    expectRoundTrip(scheme);
}

TEST(PrizeRecords, RowOrder)
{
    Rows rows = {row(3, 5, 10), row(0, 0, 50), row(3, 5, 20)};
    std::stable_sort(rows.begin(), rows.end());
    EXPECT_EQ(spans(rows), "[0,0]=50 [3,5]=20 [3,5]=10 ");
}

TEST_F(Distribution, TicketBoundaryInsideARange)
{
    // One place range 0-9; ticket price 1000 of a pool of 5500: five tickets, 500 in cash.
    config.setPrizeTable("Ten", singleRowTable({{0, 9}}, {0.1}));
    t.m_prizeTableName = "Ten";
    t.m_ticketDistribution = 'T';
    t.m_ticketPrice = 1000;
    t.m_buyIn = 550;
    t.m_numPlayersRegistered = 10;
    // A second prize on every place keeps every row in the list.
    t.m_secondPrizePool = 1000;
    t.m_secondPrizeDistribution = 'P';
    t.m_secondPrizePlaces = 10;
    ASSERT_EQ(t.numberOfTicketPlaces(), 5u);

    t.m_flags = CTournamentInfo::flagSatellite;
    Rows rows = build();
    EXPECT_EQ(spans(rows), "[0,4]=0 [5,5]=500 [6,9]=0 ");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].m_satteliteTicket);
    EXPECT_FALSE(rows[1].m_satteliteTicket);
    EXPECT_EQ(rows[0].m_secondPrizeAmount, 100);
    EXPECT_STREQ(rows[0].m_secondPrizePercent.c_str(), "10.0");
    EXPECT_STREQ(rows[1].m_mainPrizePercent.c_str(), "0.0");

    t.m_flags = 0;
    EXPECT_EQ(spans(build()), "[5,5]=500 [6,9]=0 ");
}

TEST_F(Distribution, EmptyRowsAreDropped)
{
    t.m_prizeDistribution = 'W';
    t.m_maxPl = 10;
    t.m_virtualPrizePool = 0;
    Rows rows = build();
    EXPECT_TRUE(rows.empty());
    t.m_virtualPrizePool = 1000;
    rows = build();
    EXPECT_EQ(spans(rows), "[0,0]=1000 ");
    EXPECT_FALSE(rows[0].m_payed);
}

TEST_F(Distribution, RoundingRemainderGoesToTheWinner)
{
    t.m_virtualPrizePool = 1000;
    const struct
    {
        std::vector<CPrizeRange> places;
        std::vector<double> shares;
        const char* expected;
    } cases[] = {
        {{{0, 0}, {1, 1}}, {0.6, 0.385}, "[0,0]=615 [1,1]=385 "}, // 15 below the pool
        {{{0, 0}, {1, 1}}, {0.6, 0.381}, "[0,0]=619 [1,1]=381 "}, // 19 below
        {{{0, 0}, {1, 1}}, {0.6, 0.38}, "[0,0]=600 [1,1]=380 "},  // 20 below: kept
        {{{0, 0}, {1, 1}}, {0.6, 0.41}, "[0,0]=590 [1,1]=410 "},  // 10 above
        {{{0, 2}, {3, 3}}, {0.3, 0.085}, "[0,2]=300 [3,3]=85 "},  // the first row is not place 0 alone
    };
    for (const auto& c : cases)
    {
        config.setPrizeTable("Custom", singleRowTable(c.places, c.shares));
        t.m_prizeTableName = "Custom";
        EXPECT_EQ(spans(build()), c.expected);
    }
}

TEST_F(Distribution, NoPaidPlaceMeansNoRow)
{
    t.m_virtualPrizePool = 1000;
    t.m_maxPl = 1;
    for (int distribution : {'D', 'F'})
    {
        t.m_prizeDistribution = distribution;
        EXPECT_TRUE(build().empty()) << char(distribution);
    }
    t.m_prizeDistribution = 'W';
    EXPECT_EQ(spans(build()), "[0,0]=1000 ");
    t.m_prizeDistribution = 'D';
    t.m_maxPl = 6;
    EXPECT_EQ(spans(build()), "[0,2]=333 ");
}

TEST_F(Distribution, DefaultTableRows)
{
    t.m_buyIn = 100;
    t.m_numPlayersRegistered = 150;
    const Rows rows = build();
    ASSERT_EQ(rows.size(), 12u);
    // The rounded shares add up to 15001: the winner's row gives up the extra unit.
    EXPECT_EQ(spans(rows).substr(0, 32), "[0,0]=4124 [1,1]=2550 [2,2]=1725");
    EXPECT_STREQ(rows[0].m_mainPrizePercent.c_str(), "27.5");
    EXPECT_EQ(rows.back().m_placeFrom, 15u);
    EXPECT_EQ(rows.back().m_placeTo, 19u);
    long long total = 0;
    for (const auto& r : rows)
    {
        total += static_cast<long long>(r.placeCount()) * r.m_mainPrizeAmount;
    }
    EXPECT_EQ(total, 15000);
}

TEST_F(Distribution, SpecialAndFiftyFiftyPrizes)
{
    t.m_prizeDistribution = 'F';
    t.m_maxPl = 10;
    t.m_startFunds = 100;
    t.m_virtualPrizePool = 1000;
    t.m_flags = CTournamentInfo::flagSpecialPrize;
    const Rows rows = build();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_placeTo, 4u);
    EXPECT_EQ(rows[0].m_mainPrizeAmount, 100);
    EXPECT_EQ(rows[0].m_fiftyFiftyPrizePer100Chips, 5000);
    EXPECT_FALSE(rows[0].m_specialPrize);
    const CTournamentPrizeDistribution winner(config, options, t, 0, 0);
    EXPECT_TRUE(winner.m_specialPrize);
}

TEST_F(Distribution, WithPaidPlaces)
{
    t.m_prizeDistribution = 'W';
    t.m_virtualPrizePool = 1000;
    Rows rows;
    buildPrizeDistributionWithPaidPlaces(config, options, t, {}, rows);
    EXPECT_EQ(rows, build());

    // A paid row that the computed rows cover changes nothing.
    buildPrizeDistributionWithPaidPlaces(config, options, t, {row(0, 0, 1000)}, rows);
    EXPECT_EQ(rows, build());

    // A paid row of another amount replaces the computed rows from its place on.
    buildPrizeDistributionWithPaidPlaces(config, options, t, {row(0, 0, 800)}, rows);
    EXPECT_EQ(spans(rows), "[0,0]=800 ");
    EXPECT_FALSE(rows[0].m_payed);
}

TEST_F(Distribution, WithPaidPlacesMergesEqualRowsAndFillsMissingAmounts)
{
    config.setPrizeTable("Flat", singleRowTable({{0, 0}, {1, 4}}, {0.5, 0.125}));
    t.m_prizeTableName = "Flat";
    t.m_virtualPrizePool = 10000;
    t.m_finishLRAfterFPLT = false;
    // Places 1 and 2 were paid 999 each; place 3 was paid with no main amount recorded.
    Rows rows;
    buildPrizeDistributionWithPaidPlaces(config, options, t,
                                         {row(2, 2, 999), row(1, 1, 999), row(3, 3, 0, 1)}, rows);
    EXPECT_EQ(spans(rows), "[0,0]=5000 [1,2]=999 [3,3]=1250 ");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].m_secondPrizeAmount, 1);
    EXPECT_STREQ(rows[2].m_mainPrizePercent.c_str(), "12.5");

    // With the option set, the recorded amounts stay as they are.
    t.m_finishLRAfterFPLT = true;
    buildPrizeDistributionWithPaidPlaces(config, options, t,
                                         {row(2, 2, 999), row(1, 1, 999), row(3, 3, 0, 1)}, rows);
    EXPECT_EQ(spans(rows), "[0,0]=5000 [1,2]=999 [3,3]=0 ");
}

TEST(PrizeMerge, CutsComputedRowsAroundFixedRows)
{
    const struct
    {
        Rows computed, fixed;
        const char* expected;
    } cases[] = {
        {{row(0, 9, 10)}, {row(0, 2, 50)}, "[0,2]=50 [3,9]=10 "},
        {{row(0, 9, 10)}, {row(7, 9, 50)}, "[0,6]=10 [7,9]=50 "},
        {{row(0, 9, 10)}, {row(0, 1, 50), row(8, 9, 40)}, "[0,1]=50 [2,7]=10 [8,9]=40 "},
        {{row(0, 9, 10)}, {row(4, 4, 50)}, "[0,3]=10 [4,4]=50 [5,9]=10 "},
        {{row(2, 3, 10), row(5, 6, 20)}, {row(0, 9, 1)}, "[0,9]=1 "},
        {{row(0, 0, 100), row(5, 9, 10)}, {row(1, 2, 50)}, "[0,0]=100 [1,2]=50 [5,9]=10 "},
        {{}, {row(1, 2, 50)}, "[1,2]=50 "},
        {{row(0, 0xFFFFFFFF, 10)}, {row(0, 0xFFFFFFFF, 50)}, "[0,4294967295]=50 "},
        {{row(0, 0xFFFFFFFF, 10)}, {row(0, 3, 50)}, "[0,3]=50 [4,4294967295]=10 "},
    };
    for (const auto& c : cases)
    {
        Rows out = {row(99, 99, 99)};
        mergePrizeDistributions(c.computed, c.fixed, out);
        EXPECT_EQ(spans(out), c.expected);
    }
}

TEST(PrizeMerge, PaidPlacesCovered)
{
    const Rows computed = {row(0, 0, 500), row(1, 4, 100)};
    EXPECT_TRUE(paidPlacesCovered(computed, {}));
    EXPECT_TRUE(paidPlacesCovered(computed, {row(2, 3, 100)}));
    EXPECT_TRUE(paidPlacesCovered(computed, {row(7, 8, 0)}));
    EXPECT_FALSE(paidPlacesCovered(computed, {row(2, 3, 90)}));
    EXPECT_FALSE(paidPlacesCovered(computed, {row(3, 5, 100)}));
    EXPECT_FALSE(paidPlacesCovered(computed, {row(7, 8, 0, 5)}));
}

TEST(FuturePrizes, RecordWireAndText)
{
    const CTournamentFuturePrizeDistribution empty;
    EXPECT_EQ(bytesOf(empty), std::string(20, '\0'));
    EXPECT_STREQ(empty.toString().c_str(), "CTournamentFuturePrizeDistribution(playersFrom=0,playersTo=0,"
                                           "numPrizePlaces=0,numTicketPlacesFrom=0,numTicketPlacesTo=0,)");
    expectRoundTrip(CTournamentFuturePrizeDistribution(1, 0xFFFFFFFF, 3, 4, 0xFFFFFFFF));
}

TEST(FuturePrizes, Builder)
{
    const CPrizeConfig config;
    CTournamentInfoEx t;
    std::vector<CTournamentFuturePrizeDistribution> rows = {
        CTournamentFuturePrizeDistribution(9, 9, 9, 9, 9)};
    t.m_prizeDistribution = 'F';
    buildFuturePrizeDistribution(config, t, rows);
    EXPECT_TRUE(rows.empty());

    t.m_prizeDistribution = 'W';
    buildFuturePrizeDistribution(config, t, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0] == CTournamentFuturePrizeDistribution(0, 0xFFFFFFFF, 1, 0, 0xFFFFFFFF));

    // By the default table, with a ticket for every 1000 of a buy-in of 250.
    t.m_prizeDistribution = 'T';
    t.m_ticketDistribution = 'G';
    t.m_ticketPrice = 1000;
    t.m_buyIn = 250;
    buildFuturePrizeDistribution(config, t, rows);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_TRUE(rows[0] == CTournamentFuturePrizeDistribution(0, 3, 1, 0, 0));
    EXPECT_TRUE(rows[2] == CTournamentFuturePrizeDistribution(8, 20, 4, 2, 5));
    EXPECT_TRUE(rows[14] == CTournamentFuturePrizeDistribution(1501, 0xFFFFFFFF, 150, 375, 0xFFFFFFFF));
}

TEST(SeatingRecords, PlayerSeatedDown)
{
    CTournamentPlayerSeatedDown seated(7, 8, 300);
    EXPECT_EQ(toHex(bytesOf(seated)), "07 00 00 00 08 00 00 00 2C");
    EXPECT_EQ(seated.size(), 9u);
    const auto back = readFrom<CTournamentPlayerSeatedDown>(bytesOf(seated));
    EXPECT_EQ(back.m_playerEntryIdx, 44u);
    EXPECT_STREQ(back.toString().c_str(),
                 "CTournamentPlayerSeatedDown( tableId=7 playerId=8 playerEntryIdx=44 )");
    expectRoundTrip(back);
}

TEST(SeatingRecords, TableSeat)
{
    const CTableSeat empty;
    EXPECT_EQ(toHex(bytesOf(empty)), "00 00 00 00 5F 00 00 00 00 00 FF 00 00 00 00 00 00 00");
    EXPECT_EQ(empty.size(), 18u);
    // Constructor: server, table, money type, buy-in, multiple, seat.
    CTableSeat seat(1, 2, 'R', 2097152, 100, (1ULL << 32) + 3);
    EXPECT_EQ(seat.m_serverId, 1u);
    EXPECT_EQ(seat.m_tableId, 2u);
    EXPECT_EQ(toHex(bytesOf(seat)), "02 00 00 00 52 80 00 00 01 00 64 00 00 00 03 00 00 00 01 00 00 00");
    EXPECT_EQ(seat.size(), 22u);
    const auto back = readFrom<CTableSeat>(bytesOf(seat));
    EXPECT_EQ(back.m_seatIdx, 3u);
    EXPECT_STREQ(back.toString().c_str(),
                 ("CTableSeat( tableId=2, tableMT=" + std::string(moneyTypeKey('R').c_str()) +
                  ", buyInAmount=2097152, buyInBBMult=100, seatIdx=3, serverId=1 )")
                     .c_str());
    CTableSeat wideMoney;
    wideMoney.m_tableMT = 0xC8;
    EXPECT_EQ(readFrom<CTableSeat>(bytesOf(wideMoney)).m_tableMT, -56);
}

} // namespace lobbydistributiontest
