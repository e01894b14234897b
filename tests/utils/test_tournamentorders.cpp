// Orders of a tournament lobby's lists (players, prize lines, blind levels), the players'
// rank, and the number of places a prize distribution pays.
#include "listsfixture.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "strictweakorder.h"
#include "utils/ctournamentlevelscomparator.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/tournamentprizelines.h"

#include <algorithm>
#include <array>
#include <random>

namespace test_tournamentorders
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CPlayerInTournamentInfo;
using Poker::CTournamentInfoEx;
using Poker::CTournamentPrizeDistribution;
using utilstest::brokenRuleOf;

// Sorts small hand-made lists of players, prize lines and blind levels with the lobby's
// comparators and compares the result with orders written out in full, then runs the comparators
// over random records to check that they are strict weak orders. The player tests share one table
// of entries, turned into records by entries(), and one ticket price, which counts as the prize of
// ticket winners. Rank and paid places are checked against plain numbers. Tests that switch
// between nicknames and display names use a fixture, because the setting lives in its model.
constexpr long long kTicketPrice = 500;

CTournamentInfoEx tournament()
{
    CTournamentInfoEx t;
    t.m_ticketPrice = kTicketPrice;
    return t;
}

// --- players ---------------------------------------------------------------------------------

struct Entry
{
    const char* nick;
    uint64_t entryIdx;
    int32_t place;
    bool out;
    long long cash; // stack while in, main prize once out
    long long bounty;
    const char* country;
};

// A running tournament seen from its players list: three entries in play (two with equal
// stacks), an eliminated entry not placed yet, two satellite winners and a re-entry of "bob".
const Entry kEntries[] = {
    {"dan", 0, 5, true, 0, 50, "fr"},     {"ann", 0, -1, false, 3000, 200, "de"},
    {"gus", 0, 2, true, 9999, 0, "it"},   {"bob", 0, -1, false, 5000, 100, "at"},
    {"eve", 0, 4, true, 1000, 400, "gb"}, {"hal", 0, -1, true, 0, 70, "dk"},
    {"bob", 1, 6, true, 0, 60, "at"},     {"cid", 0, -1, false, 3000, 300, "ch"},
    {"fay", 0, 3, true, 0, 0, "es"},
};

uint32_t idOf(const char* nick)
{
    return static_cast<uint32_t>(nick[0]);
}

std::vector<CPlayerInTournamentInfo> entries()
{
    std::vector<CPlayerInTournamentInfo> players;
    for (const Entry& e : kEntries)
    {
        CPlayerInTournamentInfo p;
        p.m_id = idOf(e.nick);
        p.m_plEntryIdx = e.entryIdx;
        p.m_nick = e.nick;
        p.m_place = e.place;
        p.m_outLevel = e.out ? 3 : -1;
        (e.out ? p.m_mainPrizeAmount : p.m_cash) = e.cash;
        (e.out ? p.m_bntyPrize : p.m_bntyKnockoutReward) = e.bounty;
        // Each group gets the same filler in the field that must not count. Reading that field by
        // mistake would tie the whole group and fall back to rank: the entries in play would come
        // out as bob, ann, cid instead of cid, ann, bob.
        p.m_bntyPrize += e.out ? 0 : 999;           // an entry in play is ordered by its reward alone
        p.m_bntyKnockoutReward += e.out ? 1000 : 0; // and one out by its bounty prize alone
        p.m_playerCountry = e.country;
        players.push_back(p);
    }
    // These two are picked by their position in the table, so reordering kEntries breaks them.
    // Both count as 500, and the tie goes to gus, whose place 2 ranks before place 3.
    players[2].m_wonGrantTicket = true; // "gus": counts the ticket's price, not its 9999
    players[8].m_wonTicket = true;      // "fay"
    return players;
}

std::string label(const CPlayerInTournamentInfo& p)
{
    return std::string(p.m_nick.c_str()) + (p.m_plEntryIdx != 0 ? "#" + std::to_string(p.m_plEntryIdx) : "");
}

struct OrderCase
{
    const char* column;
    bool ascending;
    std::vector<std::string> order;
};

TEST(TournamentPlayersOrder, FollowsTheTableOfOrders)
{
    // Entries in play form a group of their own before the amounts count: eve's bounty of 400
    // comes after bob's 100 because she is out. For rank, prize and bounty the opposite direction
    // is the exact reverse, ties included.
    const std::vector<OrderCase> cases = {
        // Lower place first; at equal places out before in; then the larger amount; then name.
        {"rank", true, {"hal", "bob", "ann", "cid", "gus", "fay", "eve", "dan", "bob#1"}},
        {"rank", false, {"bob#1", "dan", "eve", "fay", "gus", "cid", "ann", "bob", "hal"}},
        // In play by stack, then out by prize (a ticket counts its price); ties by rank ascending.
        {"prize", false, {"bob", "ann", "cid", "eve", "gus", "fay", "hal", "dan", "bob#1"}},
        {"prize", true, {"bob#1", "dan", "hal", "fay", "gus", "eve", "cid", "ann", "bob"}},
        // In play by knockout reward, then out by bounty prize; ties by rank ascending.
        {"bounty", false, {"cid", "ann", "bob", "eve", "hal", "bob#1", "dan", "gus", "fay"}},
        {"bounty", true, {"fay", "gus", "dan", "bob#1", "hal", "eve", "bob", "ann", "cid"}},
        // The two entries of "bob" are equal here and keep the list's order.
        {"player", true, {"ann", "bob", "bob#1", "cid", "dan", "eve", "fay", "gus", "hal"}},
        {"player", false, {"hal", "gus", "fay", "eve", "dan", "cid", "bob", "bob#1", "ann"}},
        {"country-flag", true, {"bob", "bob#1", "cid", "ann", "hal", "fay", "dan", "eve", "gus"}},
    };
    for (const OrderCase& c : cases)
    {
        std::vector<CPlayerInTournamentInfo> players = entries();
        // The sort has to be stable: the two "bob" entries compare equal by player, and only their
        // list order keeps "bob" ahead of "bob#1" in both directions.
        std::stable_sort(players.begin(), players.end(),
                         CTournamentPlayersComparator(tournament(), c.column, c.ascending));
        std::vector<std::string> labels;
        for (const CPlayerInTournamentInfo& p : players)
            labels.push_back(label(p));
        EXPECT_EQ(labels, c.order) << c.column << (c.ascending ? " ascending" : " descending");
    }
}

// The comparator answers false for every pair, also for an entry and itself, so all entries count
// as equal and a stable sort would leave the list alone.
TEST(TournamentPlayersOrder, AnUnknownColumnOrdersNothing)
{
    const std::vector<CPlayerInTournamentInfo> players = entries();
    const CTournamentPlayersComparator less(tournament(), "nick", true);
    for (const CPlayerInTournamentInfo& a : players)
        for (const CPlayerInTournamentInfo& b : players)
            EXPECT_FALSE(less(a, b)) << label(a) << " " << label(b);
}

class TournamentPlayersNames : public utilstest::UtilsTest
{
};

// Bytes must compare as unsigned. 'Z' (0x5A) precedes 'a' (0x61), and the 0xC3 that starts the
// third nickname follows all ASCII letters; as a signed char it would be negative and sort first.
TEST_F(TournamentPlayersNames, PlayerOrdersShownNamesByTheirBytes)
{
    std::vector<CPlayerInTournamentInfo> players(4);
    const char* const nicks[] = {"bea", "Zed", "\xc3\xa4rni", "amy"}; // "ärni" sorts after z
    for (size_t i = 0; i < players.size(); ++i)
        players[i].m_nick = nicks[i];
    players[3].m_displayName = "cleo";
    const CTournamentPlayersComparator less(tournament(), "player", true);

    std::sort(players.begin(), players.end(), less);
    EXPECT_EQ(players[0].m_nick, "Zed");
    EXPECT_EQ(players[1].m_nick, "amy");
    EXPECT_EQ(players[3].m_nick, "\xc3\xa4rni");

    // The comparator built before the switch gives the new order too, so the setting is read while
    // comparing. "amy" now sorts behind "bea".
    model.m_displayName = true; // "amy" shows as "cleo"
    std::sort(players.begin(), players.end(), less);
    EXPECT_EQ(players[1].m_nick, "bea");
    EXPECT_EQ(players[2].m_nick, "amy");
}

// The rank counts from 1 in the ascending rank order, whatever order the list has: hal, out but
// unplaced, is first and bob's first entry second. Both the id and the entry index must match, so
// hal with entry 1 gives -1, as do an unknown id and an empty list.
TEST(TournamentPlayersOrder, RankMatchesPlayerAndEntry)
{
    const std::vector<CPlayerInTournamentInfo> players = entries();
    EXPECT_EQ(tournamentRank(tournament(), players, idOf("bob"), 0), 2);
    EXPECT_EQ(tournamentRank(tournament(), players, idOf("bob"), 1), 9);
    EXPECT_EQ(tournamentRank(tournament(), players, idOf("hal"), 0), 1);
    EXPECT_EQ(tournamentRank(tournament(), players, idOf("hal"), 1), -1);
    EXPECT_EQ(tournamentRank(tournament(), players, 4242, 0), -1);
    EXPECT_EQ(tournamentRank(tournament(), {}, idOf("bob"), 0), -1);
}

// Many records with few distinct values, so that most keys tie and the tie-breaks decide.
std::vector<CPlayerInTournamentInfo> randomEntries(size_t count)
{
    std::mt19937 random(20261217);
    // Arguments are taken by value, which turns string literals of different lengths into plain
    // pointers with a common type. A value listed twice is drawn twice as often, so a ticket is
    // won in about one case of three.
    auto pick = [&random](auto... values)
    {
        const std::array<std::common_type_t<decltype(values)...>, sizeof...(values)> all{values...};
        return all[random() % all.size()];
    };
    std::vector<CPlayerInTournamentInfo> players;
    for (size_t i = 0; i < count; ++i)
    {
        CPlayerInTournamentInfo p;
        p.m_id = static_cast<uint32_t>(i);
        p.m_nick = pick("a", "b", "B", "\xc3\xa4");
        p.m_displayName = pick("", "x");
        p.m_place = pick(-1, 0, 1, 2);
        p.m_expectedPlace = pick(-1, 0, 1);
        p.m_outLevel = pick(-1, 2);
        p.m_cash = pick(0LL, 100LL, kTicketPrice);
        // The ticket price is among the amounts so that cash prizes can tie with tickets, which
        // count as exactly that price.
        p.m_mainPrizeAmount = pick(0LL, 100LL, kTicketPrice);
        p.m_bntyPrize = pick(0LL, 100LL);
        p.m_bntyKnockoutReward = pick(0LL, 100LL);
        p.m_wonTicket = pick(false, false, true);
        p.m_wonGrantTicket = pick(false, false, true);
        p.m_playerCountry = pick("", "de", "at");
        players.push_back(p);
    }
    return players;
}

class TournamentPlayersProperty : public utilstest::UtilsTest
{
};

// Sorting with a comparator that breaks these rules is undefined behaviour, so they are checked
// directly and not through a sort. brokenRuleOf() returns an empty text when it finds no broken
// rule. Both name settings run because the "player" column depends on them.
TEST_F(TournamentPlayersProperty, EveryColumnIsAStrictWeakOrderEitherWay)
{
    const std::vector<CPlayerInTournamentInfo> players = randomEntries(48);
    for (bool displayNames : {false, true})
    {
        model.m_displayName = displayNames;
        for (const char* column : {"player", "rank", "prize", "bounty", "country-flag", "other"})
            for (bool ascending : {true, false})
                EXPECT_EQ(
                    brokenRuleOf(players, CTournamentPlayersComparator(tournament(), column, ascending)), "")
                    << column << (ascending ? " ascending" : " descending");
    }
}

// Two orders that are wrong on purpose must be reported, or the test above would prove nothing. In
// the second one 0 ties with 100 and 100 with 500, yet 0 + 450 < 500 puts 0 before 500.
TEST_F(TournamentPlayersProperty, TheCheckFindsOrdersThatAreNotStrictWeakOrders)
{
    // The check itself catches the faults a players order could have over the same entries.
    const std::vector<CPlayerInTournamentInfo> players = randomEntries(48);
    const CTournamentPlayersComparator byChips(tournament(), "prize", true);
    // Not irreflexive: "less or equal".
    EXPECT_NE(brokenRuleOf(players, [&](const auto& a, const auto& b) { return !byChips(b, a); }), "");
    // Incomparability not transitive: chips less than 450 apart count as equal (0, 100, 500).
    EXPECT_NE(brokenRuleOf(players, [](const auto& a, const auto& b) { return a.m_cash + 450 < b.m_cash; }),
              "");
}

// --- prize lines and levels --------------------------------------------------------------------

CTournamentPrizeDistribution line(uint32_t from, uint32_t to, long long prize)
{
    // Places count from zero and both ends belong to the range, so line(0, 2, 50) covers three
    // places.
    CTournamentPrizeDistribution l;
    l.m_placeFrom = from;
    l.m_placeTo = to;
    l.m_mainPrizeAmount = prize;
    return l;
}

TEST(PrizeLinesOrder, PrizeTiesGoByPlaceTheOtherWay)
{
    const std::vector<CTournamentPrizeDistribution> lines = {
        line(3, 5, 100), line(0, 0, 900), line(0xFFFFFFF0, 0xFFFFFFFF, 100), line(1, 2, 100), line(6, 9, -5)};
    struct Case
    {
        const char* column;
        bool ascending;
        std::vector<uint32_t> firstPlaces;
    };
    // Among the three lines of 100, descending prize lists the nearer places first, 1, 3 and
    // 0xFFFFFFF0, and ascending prize reverses them. Read as signed, 0xFFFFFFF0 would be -16 and
    // come before place 0.
    const std::vector<Case> cases = {
        {"place", true, {0, 1, 3, 6, 0xFFFFFFF0}}, // unsigned: the far place is last
        {"place", false, {0xFFFFFFF0, 6, 3, 1, 0}},
        {"prize", false, {0, 1, 3, 0xFFFFFFF0, 6}},
        {"prize", true, {6, 0xFFFFFFF0, 3, 1, 0}}, // a negative prize is the smallest
    };
    for (const Case& c : cases)
    {
        std::vector<CTournamentPrizeDistribution> sorted = lines;
        std::sort(sorted.begin(), sorted.end(),
                  [&c](const auto& a, const auto& b)
                  { return comparePrizeLines(a, b, c.column, c.ascending); });
        std::vector<uint32_t> firstPlaces;
        for (const CTournamentPrizeDistribution& l : sorted)
            firstPlaces.push_back(l.m_placeFrom);
        EXPECT_EQ(firstPlaces, c.firstPlaces) << c.column << (c.ascending ? " ascending" : " descending");
    }
    EXPECT_FALSE(comparePrizeLines(lines[1], lines[0], "percent", true));
    EXPECT_FALSE(comparePrizeLines(lines[0], lines[1], "percent", true));
}

TEST(TournamentLevelsOrder, AntesOrderOnlyInGamesWithAntes)
{
    // Each row holds the bet, the ante and the level number. By level the list reads 1, 0, 3, 2,
    // which is what a column that orders nothing must return.
    const std::vector<TournamentLevelRow> rows = {{20, 5, 1}, {10, 0, 0}, {40, 5, 3}, {30, 10, 2}};
    struct Case
    {
        const char* column;
        bool ascending;
        int32_t gameType;
        std::vector<int32_t> levels; // the rows' level numbers after a stable sort
    };
    // Levels 1 and 3 share the ante 5 and keep their list order in both directions: descending
    // gives 2, 1, 3, 0 and not 2, 3, 1, 0. For games without antes the ante column leaves the list
    // untouched.
    const std::vector<Case> cases = {
        {"level", true, 'F', {0, 1, 2, 3}},  {"level", false, 'F', {3, 2, 1, 0}},
        {"bets", false, 'H', {3, 2, 1, 0}},  {"ante", true, 'H', {0, 1, 3, 2}},
        {"ante", false, 'Y', {2, 1, 3, 0}},  {"ante", true, 'F', {1, 0, 3, 2}},
        {"ante", true, 'A', {1, 0, 3, 2}},   {"min", true, 'H', {1, 0, 3, 2}},
        {"other", false, 'H', {1, 0, 3, 2}},
    };
    for (const Case& c : cases)
    {
        std::vector<TournamentLevelRow> sorted = rows;
        std::stable_sort(sorted.begin(), sorted.end(),
                         CTournamentLevelsComparator(c.column, c.ascending, c.gameType));
        std::vector<int32_t> levels;
        for (const TournamentLevelRow& r : sorted)
            levels.push_back(r.level);
        EXPECT_EQ(levels, c.levels) << c.column << " " << char(c.gameType);
    }
    for (char game : std::string("12346BCDEGHJKOPQXY"))
        EXPECT_TRUE(CTournamentLevelsComparator::hasAntes(game)) << game;
    // The whole number must match: 'H' + 256 would turn into 'H' if it were cut down to one byte.
    for (int32_t game : std::vector<int32_t>{'A', 'F', 'I', 'L', 'M', 'N', 'U', '5', 0, -'H', 'H' + 256})
        EXPECT_FALSE(CTournamentLevelsComparator::hasAntes(game)) << game;
}

TEST(PrizeLinesAndLevelsOrder, AreStrictWeakOrders)
{
    std::mt19937 random(20261218);
    std::vector<CTournamentPrizeDistribution> lines;
    std::vector<TournamentLevelRow> rows;
    for (int i = 0; i < 40; ++i)
    {
        // Half the first places are small and half near the top of the unsigned range, where a
        // signed comparison would differ. The cast comes before the subtraction because an
        // unsigned 0 - 1 would wrap instead of giving -1.
        lines.push_back(line(random() % 2 == 0 ? random() % 4 : 0xFFFFFFF0u + random() % 2, 0,
                             static_cast<long long>(random() % 3) - 1));
        rows.push_back({static_cast<int64_t>(random() % 3), static_cast<int64_t>(random() % 3),
                        static_cast<int32_t>(random() % 4)});
    }
    for (bool ascending : {true, false})
    {
        for (const char* column : {"prize", "place", "other"})
            EXPECT_EQ(brokenRuleOf(lines, [&](const auto& a, const auto& b)
                                   { return comparePrizeLines(a, b, column, ascending); }),
                      "")
                << column;
        for (const char* column : {"level", "bets", "ante", "min"})
            for (int32_t game : {'H', 'F'})
                EXPECT_EQ(brokenRuleOf(rows, CTournamentLevelsComparator(column, ascending, game)), "")
                    << column;
    }
}

// --- paid places ---------------------------------------------------------------------------

TEST(PaidPlaces, MergedRangesCountEachPlaceOnce)
{
    constexpr uint32_t kOpen = CTournamentPrizeDistribution::kLastPlace;
    CTournamentPrizeDistribution percent = line(0, 4, 0);
    percent.m_mainPrizePercent = "12.5";
    CTournamentPrizeDistribution badPercent = line(0, 4, 0);
    badPercent.m_secondPrizePercent = "n/a";
    CTournamentPrizeDistribution ticket = line(2, 3, 0);
    ticket.m_satteliteTicket = true;
    CTournamentPrizeDistribution special = line(7, 7, 0);
    special.m_specialPrize = true;
    CTournamentPrizeDistribution second = line(9, 9, 0);
    second.m_secondPrizeAmount = 1;
    CTournamentPrizeDistribution fiftyFifty = line(0, 4, 0);
    fiftyFifty.m_fiftyFiftyPrizePer100Chips = 10; // pays no place of its own

    struct Case
    {
        const char* what;
        std::vector<CTournamentPrizeDistribution> lines;
        uint64_t entrants;
        uint64_t places;
    };
    // Ranges are united before they are counted. Place 0, places 1 to 2 and the open line from 4
    // to 99 make 1 + 2 + 96 = 99. An open line that starts beyond the entrants still counts its
    // first place, so one from 10 with 5 entrants gives 1. A finite line is not cut to the
    // entrants, hence 0xFFFFFFFF. In the last case 0 to 4 contains the ticket's 2 to 3, and places
    // 7 and 9 add one each, giving 7.
    const std::vector<Case> cases = {
        {"no lines", {}, 100, 0},
        {"overlapping lines count once", {line(0, 2, 50), line(1, 4, 20)}, 100, 5},
        {"a nested line", {line(0, 9, 50), line(2, 3, 20)}, 100, 10},
        {"adjacent lines", {line(2, 3, 50), line(0, 1, 20)}, 100, 4},
        {"4 to open end of 100 entrants", {line(4, kOpen, 10)}, 100, 96},
        {"open end with finite lines", {line(0, 0, 90), line(1, 2, 40), line(4, kOpen, 10)}, 100, 99},
        {"open end over a finite line", {line(3, 7, 40), line(0, kOpen, 10)}, 10, 10},
        {"open end beyond the entrants", {line(10, kOpen, 10)}, 5, 1},
        {"open end without entrants", {line(0, kOpen, 10)}, 0, 1},
        {"the widest line is not walked", {line(0, kOpen - 1, 10)}, 100, 0xFFFFFFFFull},
        {"first place after the last", {line(5, 3, 10), line(0, 0, 10)}, 100, 1},
        {"lines paying nothing", {line(0, 9, 0), line(0, 9, -3), badPercent, fiftyFifty}, 100, 0},
        {"percent, ticket, special, second", {percent, ticket, special, second}, 100, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paidPlaceCount(c.lines, c.entrants), c.places) << c.what;
}

} // namespace test_tournamentorders
