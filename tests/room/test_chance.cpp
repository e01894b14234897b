// The room's chance: without a seed every start deals apart from the last, from a secure source
// whose draws are evenly spread; with a seed two starts deal alike.
#include "roomtestsupport.h"

#include "ccasinogames.h"
#include "cdealer.h"
#include "crandomsource.h"

#include "gamestate/cclientgamestate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace chance_test
{

using namespace roomtest;

const AccountSpec kPlayer{"player", "pa55word-chance", "", ""};

// One bot waits at the Omaha table: the first hand is dealt when the player sits down.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Omaha" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="1"/>
</room>
)";

// Pearson's statistic of the counts against an even spread.
double chiSquare(const std::vector<long>& counts)
{
    long total = 0;
    for (long n : counts)
        total += n;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (long n : counts)
        sum += (static_cast<double>(n) - expected) * (static_cast<double>(n) - expected) / expected;
    return sum;
}

// A fair source fails a test at 1 % once in a hundred samples: a sample past the 1 % point is
// drawn again, up to three in all, so a fair source fails one run in a million while a biased one
// fails all three. The statistics of each sample drawn are returned.
std::vector<double> samplesUntilOneIsEven(const std::function<std::vector<long>()>& sample, double point)
{
    std::vector<double> statistics;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        statistics.push_back(chiSquare(sample()));
        if (statistics.back() < point)
            break;
    }
    return statistics;
}

std::string listed(const std::vector<double>& values)
{
    std::string text;
    for (double value : values)
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
}

TEST(SecureChance, AMillionRouletteNumbersAreEvenlySpread)
{
    localroom::CSecureRandom random;
    localroom::CCasinoGames casino(random);
    // The 1 % point of the chi-square distribution with 36 degrees of freedom.
    constexpr double kPoint = 58.619;
    const std::vector<double> statistics = samplesUntilOneIsEven(
        [&]
        {
            std::vector<long> counts(37, 0);
            for (int i = 0; i < 1000000; ++i)
            {
                const localroom::CCasinoRound round = casino.play(7, "roulette", "red", 1);
                if (round.numbers.size() != 1u || round.numbers[0] >= 37)
                {
                    ADD_FAILURE() << "a round of " << round.numbers.size() << " numbers";
                    return counts;
                }
                ++counts[static_cast<std::size_t>(round.numbers[0])];
            }
            return counts;
        },
        kPoint);
    EXPECT_LT(statistics.back(), kPoint) << "chi-square of each million: " << listed(statistics);
}

TEST(SecureChance, TheDealsFirstCardIsAnyOfTheFiftyTwo)
{
    localroom::CSecureRandom random;
    localroom::CDealerRules rules;
    rules.gameType = 'H';
    rules.potType = 'U';
    rules.smallBlind = 5;
    rules.bigBlind = 10;
    std::vector<long> counts;
    // The 1 % point of the chi-square distribution with 51 degrees of freedom.
    constexpr double kPoint = 77.386;
    const std::vector<double> statistics = samplesUntilOneIsEven(
        [&]
        {
            counts.assign(52, 0);
            for (std::uint32_t hand = 1; hand <= 52 * 200; ++hand)
            {
                localroom::CDealer dealer(rules, 2, random);
                dealer.seatPlayer(0, 100, "p0", 1000);
                dealer.seatPlayer(1, 101, "p1", 1000);
                dealer.beginHand(hand);
                dealer.dealHand();
                const int card = dealer.cardsAt(0).size() == 2u ? dealer.cardsAt(0)[0] : -1;
                if (card < 0 || card >= 52)
                {
                    ADD_FAILURE() << "the first card " << card;
                    return counts;
                }
                ++counts[static_cast<std::size_t>(card)];
            }
            return counts;
        },
        kPoint);
    for (std::size_t card = 0; card < counts.size(); ++card)
        EXPECT_GT(counts[card], 0) << "card " << card << " never came first";
    EXPECT_LT(statistics.back(), kPoint) << "chi-square of each sample: " << listed(statistics);
}

TEST(SecureChance, BoundedDrawsStayBelowTheBound)
{
    localroom::CSecureRandom random;
    EXPECT_EQ(0u, random.below(0));
    EXPECT_EQ(0u, random.below(1));
    // A bound of three quarters of the words: a draw by plain remainder would map the last quarter
    // of the words onto the first third of the values, giving it half the draws instead of a third.
    const std::uint32_t bound = 0xC0000000u;
    long low = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const std::uint32_t value = random.below(bound);
        ASSERT_LT(value, bound);
        low += value < bound / 3 ? 1 : 0;
    }
    // A third is 6,667 give or take 67: nine times that either side.
    EXPECT_GT(low, 6067);
    EXPECT_LT(low, 7267);
}

TEST(SeededChance, OneSeedDrawsAlikeAndASaltDrawsApart)
{
    const localroom::CChanceSettings seeded{7, -1};
    EXPECT_FALSE(seeded.secure());
    EXPECT_EQ("seeded 7", seeded.describe());
    EXPECT_EQ("secure", localroom::CChanceSettings{}.describe());
    EXPECT_EQ("fixed 20", (localroom::CChanceSettings{std::nullopt, 20}.describe()));
    auto first = seeded.make();
    auto second = seeded.make();
    auto salted = seeded.make(0x5ca51e0);
    std::vector<std::uint32_t> a, b, c;
    for (int i = 0; i < 16; ++i)
    {
        a.push_back(first->below(1000000));
        b.push_back(second->below(1000000));
        c.push_back(salted->below(1000000));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto fixed = localroom::CChanceSettings{std::nullopt, 20}.make();
    EXPECT_EQ(20u, fixed->below(52));
    EXPECT_EQ(4u, fixed->below(5));
}

// Starts the room with the arguments, sits the player at the Omaha table and answers his first
// hand's cards; the room's line about its chance goes to `chance`.
std::vector<int> firstDeal(const std::vector<std::string>& extra, std::string& chance)
{
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    std::ofstream(file) << kRoomXml;
    std::vector<std::string> args{"--room",          file, "--bot-delay-ms", "0",
                                  "--hand-pause-ms", "0",  "--move-seconds", "600"};
    args.insert(args.end(), extra.begin(), extra.end());
    Room room(args, {kPlayer});
    const std::string output = room.output();
    const auto at = output.find("localroom: chance: ");
    chance = at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
    auto game = loggedInClient(room, room.gamePort(), false, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", 1);
    game->send(select);
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", 1);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    game->send(sit);
    // The player posts the blind he is asked for; his cards come with the deal.
    std::vector<int> cards;
    Message dealt;
    while (cards.empty())
    {
        dealt = game->waitForType("GameState");
        if (!dealt)
            break;
        const auto& state = dealt->get<Poker::CClientGameState>("gameState");
        if (state.m_clientIdx >= state.m_seats.size())
            continue;
        const auto& mine = state.m_seats[state.m_clientIdx].m_cards.cards();
        if (mine.size() >= 4)
            cards.assign(mine.begin(), mine.end());
        else if (state.m_activeIdx == state.m_clientIdx &&
                 (state.m_availableActions.count(6) != 0 || state.m_availableActions.count(7) != 0))
        {
            auto post = game->make("PlayEx");
            post->set<unsigned int>("tableId", 1);
            post->set<int>("action", state.m_availableActions.count(6) != 0 ? 6 : 7);
            post->set<long long>("funds", 0);
            game->send(post);
        }
    }
    EXPECT_TRUE(dealt) << "no hand dealt to the player";
    return cards;
}

TEST(RoomChance, StartsWithoutASeedDealApartAndStartsWithOneSeedDealAlike)
{
    std::string chance;
    const std::vector<int> first = firstDeal({}, chance);
    EXPECT_EQ("localroom: chance: secure", chance);
    const std::vector<int> second = firstDeal({}, chance);
    ASSERT_EQ(4u, first.size());
    ASSERT_EQ(4u, second.size());
    // Four cards in order: the same twice by chance once in six million starts.
    EXPECT_NE(first, second);

    const std::vector<int> seeded = firstDeal({"--seed", "4242"}, chance);
    EXPECT_EQ("localroom: chance: seeded 4242", chance);
    const std::vector<int> replayed = firstDeal({"--seed", "4242"}, chance);
    ASSERT_EQ(4u, seeded.size());
    EXPECT_EQ(seeded, replayed);
}

} // namespace chance_test
