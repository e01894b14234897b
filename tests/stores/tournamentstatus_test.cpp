/*
 * Checks how entry statuses and rebuy waits count down against a hand-moved clock, and how prize
 * rows turn into the set of places that are paid. A status measures elapsed time from
 * markReceived, a rebuy wait from its startedAt text. No store is built here, since paidPlaces is
 * called on the class itself.
 */
#include "cdm/stores/ctournamententrystatus.h"
#include "cdm/stores/ctournamentsstore.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

namespace
{

using Poker::cdm::CAwaitingRebuyInfo;
using Poker::cdm::CTournamentEntryStatus;
using Poker::cdm::CTournamentsStore;
using Poker::cdm::test::CFakeClock;

// Each value is reduced by the time since receipt and held at zero. After 20 seconds 30 gives 10
// and 45 gives 25, while 12 gives 0 and not -8.
TEST(PlayerTournamentStatus, CountdownsRunFromReceiptAndStopAtZero)
{
    CFakeClock clock;
    CTournamentEntryStatus status;
    status.secondsToRebuyPeriodEnd = 30;
    status.secondsToAddonPeriodEnd = 45;
    status.secondsToReEntryPeriodEnd = 12;
    status.markReceived(clock);
    EXPECT_EQ(status.rebuySecondsLeft(clock), 30);
    clock.advanceSeconds(20);
    EXPECT_EQ(status.secondsSinceReceived(clock), 20);
    EXPECT_EQ(status.rebuySecondsLeft(clock), 10);
    EXPECT_EQ(status.addonSecondsLeft(clock), 25);
    EXPECT_EQ(status.reEntrySecondsLeft(clock), 0);
    clock.advanceSeconds(20);
    EXPECT_EQ(status.rebuySecondsLeft(clock), 0);
}

// Without markReceived no time counts as elapsed, so the stored 7 is still 7 after 100 seconds.
TEST(PlayerTournamentStatus, NeverReceivedReportsStoredValues)
{
    CFakeClock clock;
    CTournamentEntryStatus status;
    EXPECT_EQ(status.numberOfRebuyAllowed, 1u);
    EXPECT_EQ(status.secondsSinceReceived(clock), 0);
    EXPECT_EQ(status.rebuySecondsLeft(clock), 0);
    EXPECT_FALSE(status.isLateRegistrationOpen(clock));
    status.secondsToLateRegistrationPeriodEnd = 7;
    clock.advanceSeconds(100);
    EXPECT_EQ(status.lateRegistrationSecondsLeft(clock), 7);
}

TEST(PlayerTournamentStatus, LateRegistrationClosesWhenItsSecondsHavePassed)
{
    CFakeClock clock;
    CTournamentEntryStatus status;
    status.secondsToLateRegistrationPeriodEnd = 5;
    status.markReceived(clock);
    for (int elapsed = 0; elapsed <= 6; ++elapsed)
    {
        // The end is exclusive: with 5 seconds given, registration is open at 4 and closed at
        // exactly 5.
        EXPECT_EQ(status.isLateRegistrationOpen(clock), elapsed < 5) << elapsed;
        clock.advanceSeconds(1);
    }
}

// Unlike the entry status, this countdown is not held at zero: 20 seconds less 25 gives -5. A
// default object also answers -1, so a negative value alone does not tell "expired" from "never
// set".
TEST(AwaitingRebuyInfo, SecondsRemainingGoesNegativeAndDefaultIsMinusOne)
{
    CFakeClock clock;
    CAwaitingRebuyInfo info;
    EXPECT_EQ(info.secondsRemaining(clock), -1);
    info.secondsLeft = 20;
    info.startedAt = lum::base::utcNowAsString(clock);
    EXPECT_EQ(info.secondsRemaining(clock), 20);
    clock.advanceSeconds(25);
    EXPECT_EQ(info.secondsRemaining(clock), -5);
}

TEST(AwaitingRebuyInfo, PlayersNeedListsOfEqualLength)
{
    CAwaitingRebuyInfo info;
    EXPECT_FALSE(info.setPlayers({1, 2}, {0}));
    EXPECT_TRUE(info.players.empty());
    // The lists pair up by position, (3,0), (1,2), (3,1), so player 3 collects entries 0 and 1.
    // Lists of unequal length are refused and leave players empty.
    ASSERT_TRUE(info.setPlayers({3, 1, 3}, {0, 2, 1}));
    EXPECT_EQ(info.players.at(3), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(info.players.at(1), (std::vector<uint32_t>{2}));
}

struct PrizeCase
{
    const char* name;
    Poker::CTournamentPrizeDistribution row;
    std::set<uint32_t> places;
};

void PrintTo(const PrizeCase& c, std::ostream* os)
{
    *os << c.name;
}

Poker::CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to)
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    return row;
}

// fill is a plain function pointer, so the lambdas passed in must not capture anything. It runs
// after the range is set and adds only the prize.
PrizeCase makeCase(const char* name, uint32_t from, uint32_t to,
                   void (*fill)(Poker::CTournamentPrizeDistribution&), std::set<uint32_t> places)
{
    PrizeCase c{name, prizeRow(from, to), std::move(places)};
    fill(c.row);
    return c;
}

class PaidPlaces : public ::testing::TestWithParam<PrizeCase>
{
};

TEST_P(PaidPlaces, RowPaysItsPlaces)
{
    EXPECT_EQ(CTournamentsStore::paidPlaces({GetParam().row}), GetParam().places);
}

// Both ends of a range count, and any single kind of prize is enough. Percent texts that are
// empty, "0" or not a number pay nothing. A reversed range gives no places, and neither does one
// reaching 4000000000, which would otherwise fill the set with billions of entries.
INSTANTIATE_TEST_SUITE_P(
    Rows, PaidPlaces,
    ::testing::Values(
        makeCase("SecondPercent", 4, 6, [](auto& r) { r.m_secondPrizePercent = "2.5"; }, {4, 5, 6}),
        makeCase("MainAmount", 1, 1, [](auto& r) { r.m_mainPrizeAmount = 100; }, {1}),
        makeCase("Ticket", 2, 3, [](auto& r) { r.m_satteliteTicket = true; }, {2, 3}),
        makeCase("Special", 9, 9, [](auto& r) { r.m_specialPrize = true; }, {9}),
        makeCase("NothingAndBadPercents", 1, 3,
                 [](auto& r)
                 {
                     r.m_mainPrizePercent = "abc";
                     r.m_secondPrizePercent = "";
                 },
                 {}),
        makeCase("ZeroPercent", 1, 3, [](auto& r) { r.m_mainPrizePercent = "0"; }, {}),
        makeCase("Reversed", 5, 2, [](auto& r) { r.m_mainPrizeAmount = 1; }, {}),
        makeCase("DamagedHugeRange", 1, 4000000000u, [](auto& r) { r.m_mainPrizeAmount = 1; }, {})),
    [](const auto& info) { return std::string(info.param.name); });

// Place 3 is in both paying rows but appears once, and the row for 5 to 8 adds nothing because it
// has no prize.
TEST(PaidPlacesList, OverlappingRowsJoinWithoutRepeats)
{
    auto a = prizeRow(1, 3);
    a.m_mainPrizeAmount = 10;
    auto b = prizeRow(3, 4);
    b.m_secondPrizeAmount = 5;
    auto none = prizeRow(5, 8);
    EXPECT_EQ(CTournamentsStore::paidPlaces({a, none, b}), (std::set<uint32_t>{1, 2, 3, 4}));
}

} // namespace
