// Prize computation: main prizes of every distribution, tickets, second prizes, lists and
// the spread of remainders.

#include "lobbytesthelpers.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

namespace
{

// Googletest builds a new fixture for each test, so t, options and config start from their
// defaults. Inside one test the changes to t pile up, so statement order matters.
class PrizeComputation : public ::testing::Test
{
protected:
    // Places count from 0 and the span includes both ends. The share reported through the
    // reference is dropped, so tests that check it call mainPrize directly. No standings are
    // passed, so 'D' and 'F' count winners from m_maxPl.
    long long prize(uint32_t first, uint32_t last, long long pool = 1000) const
    {
        double share = -1.0;
        return config.mainPrize(t, options, pool, first, last, share, 0, {});
    }

    CPrizeConfig config;
    CPrizeOptions options;
    CTournamentInfoEx t;
};

} // namespace

TEST_F(PrizeComputation, WinnerTakesAll)
{
    t.m_prizeDistribution = 'W';
    EXPECT_EQ(prize(0, 0), 1000);
    EXPECT_EQ(prize(0, 1), 0);
    EXPECT_EQ(prize(1, 1), 0);
}

TEST_F(PrizeComputation, DoubleOrNothingAndFiftyFifty)
{
    // Without standings, half of m_maxPl wins: 10 / 2 = 5. 'D' splits the whole pool, 1000 / 5 =
    // 200, and 'F' half of it, 500 / 5 = 100.
    t.m_maxPl = 10;
    t.m_prizeDistribution = 'D';
    for (uint32_t place = 0; place < 5; ++place)
    {
        EXPECT_EQ(prize(place, place), 200) << place;
    }
    EXPECT_EQ(prize(5, 5), 0);
    t.m_prizeDistribution = 'F';
    for (uint32_t place = 0; place < 5; ++place)
    {
        EXPECT_EQ(prize(place, place), 100) << place;
    }
    EXPECT_EQ(prize(5, 9), 0);
    // One seat gives 1 / 2 = 0 winners in whole numbers, and the result must be 0 without dividing
    // by that count.
    t.m_maxPl = 1;
    EXPECT_EQ(prize(0, 0), 0);
}

TEST_F(PrizeComputation, StandingsOfDoubleOrNothingAndFiftyFifty)
{
    t.m_maxPl = 10;
    t.m_prizeDistribution = 'D';
    double share = 0.0;
    // The first standing ranked inside the top half sets the number of winners.
    const std::vector<CPrizeStanding> standings = {{500, 7, 9}, {300, 2, 3}, {200, 1, 1}};
    // The first entry lies outside the top five, so {300, 2, 3} decides: its last rank 3 means
    // four winners, 1000 / 4 = 250. The later {200, 1, 1} would give 500, so the order of the list
    // matters.
    EXPECT_EQ(config.mainPrize(t, options, 1000, 0, 0, share, 0, standings), 250);
    // With no entry inside the top half, the plain five winners stay: 1000 / 5 = 200. An entry
    // inside it with a last rank of -1 means -1 + 1 = 0 winners, and so no prize.
    EXPECT_EQ(config.mainPrize(t, options, 1000, 0, 0, share, 0, {{100, 9, -1}}), 200);
    EXPECT_EQ(config.mainPrize(t, options, 1000, 0, 0, share, 0, {{100, 0, -1}}), 0);
    t.m_prizeDistribution = 'F';
    // Half the pool by stacks (300 of 500 inside the top half), half shared by 4 winners.
    EXPECT_EQ(config.mainPrize(t, options, 1000, 0, 0, share, 300, standings), 300 + 125);
    // Stacks that add up to 0 leave the stack half unpaid instead of dividing by zero; the other
    // half is still 500 / 4.
    EXPECT_EQ(config.mainPrize(t, options, 1000, 0, 0, share, 300, {{0, 1, 3}}), 125);
}

TEST_F(PrizeComputation, Simple)
{
    t.m_prizeDistribution = 'S';
    t.m_buyIn = 100;
    // The pool stays at 1000 while the entrants decide the paid places: one for 2 entrants, two
    // for 4, three for 7. A span adds its places up, 700 + 200 = 900 for 0 to 1, but gives 0 when
    // it reaches an unpaid place or is reversed.
    const struct
    {
        uint32_t entrants, first, last;
        long long prize;
    } cases[] = {{2, 0, 0, 1000}, {2, 1, 1, 0},   {4, 0, 0, 900},  {4, 1, 1, 100}, {7, 0, 0, 700},
                 {7, 1, 1, 200},  {7, 2, 2, 100}, {7, 0, 1, 900},  {7, 0, 3, 0},   {7, 3, 3, 0},
                 {1, 0, 0, 0},    {0, 0, 0, 0},   {3, 0, 2, 1000}, {7, 2, 1, 0}};
    for (const auto& c : cases)
    {
        t.m_numPlayersRegistered = c.entrants;
        EXPECT_EQ(prize(c.first, c.last), c.prize) << c.entrants << " " << c.first << "-" << c.last;
    }
}

TEST_F(PrizeComputation, Spin)
{
    t.m_prizeDistribution = 'P';
    t.m_spinTotalPrizeAmount = 1200;
    EXPECT_EQ(prize(0, 0), 1200);
    EXPECT_EQ(prize(1, 1), 0);
    EXPECT_EQ(prize(2, 2), 0);
    EXPECT_EQ(prize(0, 2), 1200);
    options.m_spinPrizeSplit = true;
    EXPECT_EQ(prize(0, 0), 1000);
    EXPECT_EQ(prize(1, 1), 100);
    EXPECT_EQ(prize(2, 2), 100);
    EXPECT_EQ(prize(3, 3), 0);
    EXPECT_EQ(prize(0, 2), 1200);
    EXPECT_EQ(prize(0, 1), 1100);
    EXPECT_EQ(prize(1, 2), 100);
    EXPECT_EQ(prize(3, 5), 0);
    t.m_spinTotalPrizeAmount = 0;
    EXPECT_EQ(prize(0, 0), 0);
}

TEST_F(PrizeComputation, ByTable)
{
    t.m_numPlayersRegistered = 150;
    double share = 0.0;
    EXPECT_EQ(config.mainPrize(t, options, 10000, 0, 0, share, 0, {}), 2750);
    EXPECT_DOUBLE_EQ(share, 0.275);
    for (uint32_t place = 10; place <= 14; ++place)
    {
        EXPECT_EQ(prize(place, place, 10000), 120) << place;
    }
    // These five places are paid alike, and the span gives the amount per place, 120, not the 600
    // they take together. Spans of 'S' and 'P' give sums.
    EXPECT_EQ(prize(10, 14, 10000), 120);
    t.m_prizeDistribution = 'Q';
    EXPECT_EQ(prize(0, 0), 0);
}

// Ten buy-ins of 550 make 5500, which covers five tickets of 1000. Places 0 to 4 get those and no
// cash, and the 500 left over goes to place 5. The 7.0 shows that share is overwritten here.
TEST_F(PrizeComputation, TicketsTakeTheirCashShare)
{
    t.m_ticketDistribution = 'T';
    t.m_ticketPrice = 1000;
    t.m_buyIn = 550;
    t.m_numPlayersRegistered = 10;
    double share = 7.0;
    EXPECT_EQ(config.mainPrize(t, options, 5500, 5, 5, share, 0, {}), 500);
    EXPECT_EQ(share, 0.0);
    EXPECT_EQ(prize(0, 4), 0);
}

// When everybody gets a ticket, no place below the tickets is left to take the cash.
// mainPrizeWithTickets then pays it from the top: 100 to place 0 alone, or 100 / 4 = 25 each over
// places 0 to 3.
TEST_F(PrizeComputation, EveryPlayerWinsATicket)
{
    // Four tickets for four registered players, 100 left in cash.
    t.m_state = 'R';
    t.m_ticketDistribution = 'T';
    t.m_ticketPrice = 1000;
    t.m_buyIn = 1025;
    t.m_numPlayersRegistered = 4;
    ASSERT_EQ(t.numberOfTicketPlaces(), 4u);
    ASSERT_EQ(t.ticketCashShare(4, 4).amount, 100);
    double share = 0.0;
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 0, share, 0, {}), 100);
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 3, share, 0, {}), 25);
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 9, share, 0, {}), 20);
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 2, 2, share, 0, {}), 0);
    // Late registration, or a state without a known field, keeps the plain prize.
    t.m_lateRegistrationTimeLimit = 60;
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 0, share, 0, {}), 0);
    t.m_lateRegistrationTimeLimit = 0;
    t.m_state = 'D';
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 0, share, 0, {}), 0);
    t.m_state = 'G';
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 0, share, 0, {}), 0);
    // State 'G' alone gave 0 just above. The type and an m_maxPl equal to the four registered
    // players are set together, so neither is tried on its own.
    t.m_tournamentType = 'G';
    t.m_maxPl = 4;
    EXPECT_EQ(config.mainPrizeWithTickets(t, options, 4100, 0, 0, share, 0, {}), 100);
}

TEST_F(PrizeComputation, OfTournamentUsesThePlainPool)
{
    t.m_prizeDistribution = 'W';
    t.m_buyIn = 100;
    t.m_numPlayersRegistered = 10;
    // Kicked players still count towards the pool: 10 * 100 = 1000, not 500 for the five who
    // remain.
    t.m_numPlayersKicked = 5;
    EXPECT_EQ(config.mainPrizeOfTournament(t, options, 0, 0), 1000);
    EXPECT_EQ(config.mainPrizeOfPool(t, options, 321, 0, 0), 321);
}

TEST(SpreadRemainder, Examples)
{
    using V = std::vector<long long>;
    // The gap between the total and the list's sum is handed out in single units from the front:
    // 1000 - 900 = 100 gives 34, 33 and 33. The second argument caps how much may move, so a cap
    // of 2 raises just two places by 1.
    EXPECT_EQ(CPrizeConfig::spreadRemainder(1000, 100, {300, 300, 300}), (V{334, 333, 333}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(1000, 2, {300, 300, 300}), (V{301, 301, 300}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(897, 100, {300, 300, 300}), (V{299, 299, 299}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(898, 100, {300, 300, 300}), (V{299, 299, 300}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(53, 100, {10, 10, 10, 10, 10}), (V{11, 11, 11, 10, 10}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(57, 100, {10, 10, 10, 10, 10}), (V{12, 12, 11, 11, 11}));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(50, 100, {10, 10, 10, 10, 10}), (V(5, 10)));
    EXPECT_EQ(CPrizeConfig::spreadRemainder(50, 0, {1, 2}), (V{1, 2}));
    EXPECT_TRUE(CPrizeConfig::spreadRemainder(50, 100, {}).empty());
    // A huge remainder takes whole rounds, not one step at a time.
    EXPECT_EQ(CPrizeConfig::spreadRemainder(4000000000000LL, 4000000000000LL, {0, 0}),
              (V{2000000000000LL, 2000000000000LL}));
}

TEST_F(PrizeComputation, PrizeLists)
{
    t.m_prizeDistribution = 'F';
    t.m_maxPl = 6;
    // Three winners of (1000 / 2) / 3 = 166, the remainder of 2 spread from place 0.
    EXPECT_EQ(config.mainPrizes(t, options, 1000, 500, 0, 0, 2, 0, {}),
              (std::vector<long long>{167, 167, 166}));
    // A deduction of 100: 98 units taken off, 33 from places 0 and 1 and 32 from place 2.
    EXPECT_EQ(config.mainPrizes(t, options, 1000, 500, 100, 0, 2, 0, {}),
              (std::vector<long long>{133, 133, 134}));
    // A list that starts after place 0 gets no remainder, so both places keep the truncated 166.
    EXPECT_EQ(config.mainPrizes(t, options, 1000, 500, 0, 1, 2, 0, {}), (std::vector<long long>{166, 166}));
    EXPECT_TRUE(config.mainPrizes(t, options, 1000, 500, 0, 2, 1, 0, {}).empty());
    // Places 0 to 0xFFFFFFFF are 2^32 entries, a count that wraps to 0 in uint32_t, so the call
    // has to throw.
    EXPECT_THROW(config.mainPrizes(t, options, 1000, 500, 0, 0, 0xFFFFFFFF, 0, {}),
                 lum::base::EInvalidArgument);
}

TEST_F(PrizeComputation, SecondPrizeByPlaces)
{
    t.m_secondPrizePool = 900;
    t.m_secondPrizeDistribution = 'P';
    t.m_secondPrizePlaces = 3;
    double share = 0.0;
    for (uint32_t place = 0; place < 3; ++place)
    {
        EXPECT_EQ(config.secondPrize(t, place, place, 0, share), 300) << place;
    }
    EXPECT_EQ(config.secondPrize(t, 3, 3, 0, share), 0);
    // Two of the four places are paid, so the span averages 2 * 300 / 4 = 150, and the share is (2
    // / 3) / 4 = 1 / 6.
    EXPECT_EQ(config.secondPrize(t, 1, 4, 0, share), 150);
    EXPECT_DOUBLE_EQ(share, 1.0 / 6);
    EXPECT_EQ(config.secondPrize(t, 4, 1, 0, share), 0);
    // A span of every place does not loop over every place.
    EXPECT_EQ(config.secondPrize(t, 0, 0xFFFFFFFF, 0, share), 0);
    t.m_secondPrizePlaces = 0;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 900);
    t.m_secondPrizePlaces = -1;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 0);
}

// With these main distributions the whole second pool belongs to place 0: a span of six places
// still gives 900 undivided. share keeps its old value, so a caller can't count on it being
// written.
TEST_F(PrizeComputation, SecondPrizeOfFixedDistributionsGoesToTheWinner)
{
    t.m_secondPrizePool = 900;
    for (int distribution : {'D', 'F', 'S', 'W'})
    {
        t.m_prizeDistribution = distribution;
        double share = -1.0;
        EXPECT_EQ(config.secondPrize(t, 0, 5, 0, share), 900);
        EXPECT_EQ(share, -1.0);
        EXPECT_EQ(config.secondPrize(t, 1, 1, 0, share), 0);
    }
}

TEST_F(PrizeComputation, SecondPrizeByTable)
{
    t.m_secondPrizePool = 10000;
    t.m_secondPrizeDistribution = 'W';
    double share = 0.0;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 150, share), 2750);
    // No entrant count given: the smallest count that pays the second prize's places (8 for 3).
    t.m_secondPrizePlaces = 3;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 4600);
    t.m_secondPrizeDistribution = 'S';
    EXPECT_EQ(config.secondPrize(t, 0, 0, 150, share), 10000);
    t.m_secondPrizePlaces = 0;
    t.m_numPlayersRegistered = 160;
    t.m_numPlayersKicked = 10;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 2750);
    // 160 - 200 falls below zero. The result is the whole pool rather than the table's share for a
    // huge wrapped count.
    t.m_numPlayersKicked = 200;
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 10000);
    t.m_secondPrizeDistribution = 'Z';
    EXPECT_EQ(config.secondPrize(t, 0, 0, 0, share), 0);
}

TEST_F(PrizeComputation, SecondPrizeLists)
{
    t.m_secondPrizePool = 1000;
    t.m_secondPrizeDistribution = 'P';
    t.m_secondPrizePlaces = 3;
    EXPECT_EQ(config.secondPrizes(t, 0, 0, 2, 0), (std::vector<long long>{334, 333, 333}));
    EXPECT_EQ(config.secondPrizes(t, 1, 0, 2, 0), (std::vector<long long>{333, 333, 333}));
    EXPECT_EQ(config.secondPrizeOnly(t, 1, 1, 0), 333);
}

TEST_F(PrizeComputation, FirstPlacesShareAndScaledPool)
{
    t.m_numPlayersRegistered = 150;
    EXPECT_DOUBLE_EQ(config.firstPlacesShare(t, 1), 0.275);
    EXPECT_DOUBLE_EQ(config.firstPlacesShare(t, 2), 0.275 + 0.17);
    EXPECT_DOUBLE_EQ(config.firstPlacesShare(t, 0), 0.0);
    t.m_prizeDistribution = 'W';
    EXPECT_EQ(config.firstPlacesShare(t, 2), 1.0);

    t.m_prizeDistribution = 'T';
    t.m_buyIn = 100; // pool 15000
    EXPECT_EQ(config.scaledPrizePool(t, 1, 0), 15000);
    // (15000 - 1250) / 0.275, truncated.
    EXPECT_NEAR(config.scaledPrizePool(t, 1, 1250), 50000, 1);
    // A guarantee above the 15000 collected is returned as it stands; scaling it would give (20000
    // - 1250) / 0.275, about 68181.
    t.m_guaranteedPrizePool = 20000;
    EXPECT_EQ(config.scaledPrizePool(t, 1, 1250), 20000);
}
