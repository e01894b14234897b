// Level tables: the default catalogue, lookups with their fallbacks, and the growth rule.

#include "lobbytesthelpers.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Poker;
using namespace Poker::test;

namespace
{

// The message names 'Default' whichever table was asked for, because the fallback is the last
// lookup to fail.
const char* const kNoTable =
    "CLevelsConfig::levelStakes: No level table with the name 'Default' has been found.";

CLevelTable table(const char* name, std::vector<CLevelStakes> levels)
{
    CLevelTable t;
    t.m_name = name;
    t.m_levels = std::move(levels);
    return t;
}

// Passes when levelStakes throws ELogicError with the expected text. An exception of another type
// is not caught here and fails the test through the framework.
void expectNoTable(const CLevelsConfig& config, uint32_t level, const char* name)
{
    try
    {
        config.levelStakes(level, name);
        // Without this line a call that returns normally would let the test pass.
        ADD_FAILURE() << "no exception";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), kNoTable);
    }
}

} // namespace

TEST(LevelsConfig, DefaultCatalogue)
{
    const CLevelsConfig config;
    ASSERT_EQ(config.m_levelTables.size(), 1u);
    const std::vector<CLevelStakes> levels = config.levelTable("Default");
    ASSERT_EQ(levels.size(), 31u);
    // The small blinds run through five steps, and each further round of five is ten times larger.
    // Level 7 is 250 x 10 = 2500 and level 30 is 100 x 1000000.
    const long long steps[] = {100, 150, 250, 400, 600};
    long long power = 1;
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        EXPECT_EQ(levels[i].m_smallBlind, steps[i % 5] * power) << i;
        // Antes start at level 5. Levels 5 to 7 have their own values, 100, 100 and 200, and the
        // tenth of the small blind begins at level 8: 4000 / 10 = 400. A tenth would give 150 at
        // level 6 and 250 at level 7.
        const long long ante = i < 5 ? 0 : i < 7 ? 100 : i == 7 ? 200 : levels[i].m_smallBlind / 10;
        EXPECT_EQ(levels[i].m_ante, ante) << i;
        if (i % 5 == 4)
        {
            power *= 10;
        }
    }
    EXPECT_EQ(levels.back().m_smallBlind, 100000000);
    EXPECT_STREQ(config.toString().c_str(), "CLevelsConfig( numberOfLevelTables=1)");
}

TEST(LevelsConfig, FilledWireForm)
{
    CLevelsConfig config;
    // The amounts differ in size and sign to reach different encodings. 1, 0, -2 and -1 take one
    // byte each, with 0x20 as the sign bit. 300 takes three bytes, 4C 09 00: the low five bits
    // hold 12 and the next two bytes hold 9, so 12 + 9 x 32 = 300. 1 << 40 takes nine bytes.
    config.m_levelTables = {table("A", {{1, 0}, {-2, 300}, {1LL << 40, -1}}), table("", {})};
    const std::string bytes = bytesOf(config);
    EXPECT_EQ(
        toHex(bytes),
        "02 00 00 00 01 00 41 03 00 00 00 01 00 22 4C 09 00 C0 00 00 00 00 08 00 00 00 21 00 00 00 00 00 "
        "00");
    EXPECT_EQ(config.size(), bytes.size());
    EXPECT_STREQ(config.toString().c_str(), "CLevelsConfig( numberOfLevelTables=2)");
    expectRoundTrip(config);
}

TEST(LevelsConfig, WireForms)
{
    const CLevelsConfig config;
    const std::string bytes = bytesOf(config);
    // Seventeen bytes reach up to the first level: four for the table count, two for the name
    // length, seven for the name and four for the level count, 0x1F = 31.
    EXPECT_EQ(toHex(bytes.substr(0, 17)), "01 00 00 00 07 00 44 65 66 61 75 6C 74 1F 00 00 00");
    // The first level is 100 in three bytes, 4 + 3 x 32, followed by a zero ante in one byte.
    EXPECT_EQ(toHex(bytes.substr(17, 4)), "44 03 00 00");
    expectRoundTrip(config);

    CLevelsConfig empty;
    EXPECT_EQ(readInto(empty, hexBytes("00 00 00 00")), 0u);
    EXPECT_TRUE(empty.m_levelTables.empty());
    EXPECT_STREQ(empty.toString().c_str(), "CLevelsConfig( numberOfLevelTables=0)");
    EXPECT_EQ(toHex(bytesOf(empty)), "00 00 00 00");

    CLevelsConfig several;
    // 2097152 is 2^21, one more than the three-byte form of an amount can hold with its 5 + 16
    // bits. The largest long long and a negative amount cover the far ends.
    several.m_levelTables.push_back(
        table("Turbo", {{-5, 2097152}, {std::numeric_limits<long long>::max(), 0}}));
    several.m_levelTables.push_back(table("", {}));
    expectRoundTrip(several);

    // A read replaces the catalogue; a failed one keeps it.
    CLevelsConfig target = several;
    // Two tables are announced, but the data ends after the small blind of the first level, so the
    // failure comes in the middle of a table.
    std::istringstream in(hexBytes("02 00 00 00 01 00 41 01 00 00 00 05"));
    EXPECT_ANY_THROW(target.read(in));
    EXPECT_TRUE(target == several);
    EXPECT_EQ(readInto(target, bytesOf(CLevelsConfig())), 0u);
    EXPECT_TRUE(target == CLevelsConfig());
}

// A level past the end gets the stakes of the last one, level 30. The largest uint32_t also shows
// that the lookup does not wrap round to a low level.
TEST(LevelsConfig, LevelStakesOfTheDefaultTable)
{
    const CLevelsConfig config;
    const struct
    {
        uint32_t level;
        long long smallBlind, ante;
    } cases[] = {{0, 100, 0},
                 {5, 1000, 100},
                 {30, 100000000, 10000000},
                 {31, 100000000, 10000000},
                 {1000, 100000000, 10000000},
                 {0xFFFFFFFF, 100000000, 10000000}};
    for (const auto& c : cases)
    {
        const CLevelStakes stakes = config.levelStakes(c.level, "Default");
        EXPECT_EQ(stakes.m_smallBlind, c.smallBlind) << c.level;
        EXPECT_EQ(stakes.m_ante, c.ante) << c.level;
    }
    // An unknown name falls back to the default table, whose level 3 has a small blind of 400.
    EXPECT_EQ(config.levelStakes(3, "Missing").m_smallBlind, 400);
}

TEST(LevelsConfig, LookupsWithoutTheDefault)
{
    CLevelsConfig config;
    // The name "Fast" occurs twice, and the lookups below must use the first table: two levels
    // ending at 20, not one level of 99.
    config.m_levelTables = {table("Empty", {}), table("Fast", {{10, 0}, {20, 0}}), table("Fast", {{99, 0}})};
    expectNoTable(config, 0, "Missing");
    // A table that exists but has no levels falls back like a missing one, and here there is no
    // default to fall back on.
    expectNoTable(config, 0, "Empty");
    // levelTable reports a missing table as an empty list, where levelStakes throws.
    EXPECT_TRUE(config.levelTable("Missing").empty());
    EXPECT_TRUE(config.levelTable("Empty").empty());
    EXPECT_EQ(config.levelStakes(5, "Fast").m_smallBlind, 20);

    // The growth fields keep their defaults here, and the levels come from the named table.
    CTournamentInfoEx t;
    t.m_levelTableName = "Missing";
    EXPECT_EQ(config.numberOfLevels(t), 0u);
    EXPECT_TRUE(config.levelsForTournament(t).empty());
    t.m_levelTableName = "Fast";
    EXPECT_EQ(config.numberOfLevels(t), 2u);
    EXPECT_EQ(config.levelStakesForTournament(1, t).m_smallBlind, 20);

    // The old entry must go, since the names replace the content of the vector. A name held by two
    // tables is listed twice.
    std::vector<lum::base::CStringUtf8> names = {"stale"};
    config.levelTableNames(names);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_STREQ(names[0].c_str(), "Empty");
    EXPECT_STREQ(names[2].c_str(), "Fast");
}

// With a growth base and factor set, the levels are computed from the chips in play, here 10 x 100
// = 1000. The big blinds are 100, 200, 400, 800 and 1600; the fifth is the first to reach 1000 and
// ends the list. Each small blind is half the big blind, and there is no ante.
TEST(LevelsConfig, GrowthLevels)
{
    const CLevelsConfig config;
    CTournamentInfoEx t;
    t.m_levelGrowthBase = 100;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 100;
    t.m_numPlayersRegistered = 10;
    ASSERT_EQ(config.numberOfLevels(t), 5u);
    const long long smallBlinds[] = {50, 100, 200, 400, 800};
    const std::vector<CLevelStakes> levels = config.levelsForTournament(t);
    ASSERT_EQ(levels.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(config.levelStakesForTournament(i, t).m_smallBlind, smallBlinds[i]);
        EXPECT_EQ(levels[i].m_smallBlind, smallBlinds[i]);
        EXPECT_EQ(levels[i].m_ante, 0);
    }
    // A level past the end takes the last computed one, as with the tables.
    EXPECT_EQ(config.levelStakesForTournament(9, t).m_smallBlind, 800);

    // A sit-and-go counts its maximum of players: 1000 x 100 chips.
    t.m_tournamentType = 'G';
    // The 10 registered players no longer matter. 100 x 2^10 = 102400 is the first big blind to
    // reach 100000, which makes levels 0 to 10.
    t.m_maxPl = 1000;
    EXPECT_EQ(config.numberOfLevels(t), 11u);
}

TEST(LevelsConfig, GrowthWithoutLevels)
{
    const struct
    {
        // Each case rules growth out by one condition: a base of zero, a factor of 1, a negative
        // base, a base equal to the total and a base above it.
        long long base;
        uint32_t factor;
        long long total;
    } cases[] = {{0, 3, 1000}, {100, 1, 1000}, {-100, 2, 1000}, {1000, 2, 1000}, {5000, 2, 1000}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CLevelsConfig::numberOfGrowthLevels(c.base, c.factor, c.total), 0u)
            << c.base << " " << c.factor;
        // Level 0's stakes, for any level asked.
        EXPECT_EQ(CLevelsConfig::growthLevelStakes(7, c.base, c.factor, c.total).m_smallBlind, c.base / 2);
        // The list still holds one level where the count says zero, so its size and the count must
        // not be used for each other.
        EXPECT_EQ(CLevelsConfig::growthLevels(c.base, c.factor, c.total).size(), 1u);
    }
}

// Halving must stay in integers and drop the remainder. A float would round 16777219 to 16777220
// and give 8388610 instead of 8388609, and a double would turn the half of the largest long long
// into 2^62, one too many.
TEST(LevelsConfig, GrowthSmallBlindIsExact)
{
    const struct
    {
        long long bigBlind, smallBlind;
    } cases[] = {{16777217, 8388608},
                 {16777219, 8388609},
                 {(1LL << 40) + 3, (1LL << 39) + 1},
                 {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max() / 2}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CLevelsConfig::growthLevelStakes(0, c.bigBlind, 2, std::numeric_limits<long long>::max())
                      .m_smallBlind,
                  c.smallBlind)
            << c.bigBlind;
    }
    // Level 1 of 3 x 5592406 = 16777218.
    EXPECT_EQ(CLevelsConfig::growthLevelStakes(1, 5592406, 3, 1LL << 40).m_smallBlind, 8388609);
}

TEST(LevelsConfig, GrowthSaturatesAtTheTop)
{
    const long long top = std::numeric_limits<long long>::max();
    // The big blinds 2^0 to 2^62 fit and make 63 levels. The next, 2^63, is one above the largest
    // long long, so it is held at that value and becomes the 64th.
    EXPECT_EQ(CLevelsConfig::numberOfGrowthLevels(1, 2, top), 64u);
    // The big blinds are 1, then 4294967295, then its square, which is beyond the range and is
    // held at the top: three levels.
    EXPECT_EQ(CLevelsConfig::numberOfGrowthLevels(1, 0xFFFFFFFF, top), 3u);
    // Level 1000 is cut back to the last one, level 2, whose big blind is the capped value.
    const CLevelStakes last = CLevelsConfig::growthLevelStakes(1000, 1, 0xFFFFFFFF, top);
    EXPECT_EQ(last.m_smallBlind, top / 2);
    const std::vector<CLevelStakes> levels = CLevelsConfig::growthLevels(1, 2, top);
    ASSERT_EQ(levels.size(), 64u);
    EXPECT_EQ(levels[62].m_smallBlind, 1LL << 61);
    EXPECT_EQ(levels[63].m_smallBlind, top / 2);
}
