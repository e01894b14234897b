/*
 * Supplies the blinds and antes for each tournament level, either from a named table or by growing
 * a base blind by a constant factor. A tournament uses growth when its growth base or factor is
 * set; otherwise its table name is looked up, with the default table as fallback. Levels count
 * from zero, and a level past the end gets the last one's stakes.
 */
#include "records/tournament/clevelsconfig.h"

#include "../base/recordfields.h"
#include "prizemath.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

using namespace recordfields;

namespace
{

// Has 31 rows, indexed 0 to 30 by level. The second value stays 0 for the first five rows.
const CLevelStakes kDefaultLevels[] = {
    {100, 0},
    {150, 0},
    {250, 0},
    {400, 0},
    {600, 0},
    {1000, 100},
    {1500, 100},
    {2500, 200},
    {4000, 400},
    {6000, 600},
    {10000, 1000},
    {15000, 1500},
    {25000, 2500},
    {40000, 4000},
    {60000, 6000},
    {100000, 10000},
    {150000, 15000},
    {250000, 25000},
    {400000, 40000},
    {600000, 60000},
    {1000000, 100000},
    {1500000, 150000},
    {2500000, 250000},
    {4000000, 400000},
    {6000000, 600000},
    {10000000, 1000000},
    {15000000, 1500000},
    {25000000, 2500000},
    {40000000, 4000000},
    {60000000, 6000000},
    {100000000, 10000000},
};

// One nonzero value is enough. A base without a usable factor still selects growth and doesn't
// fall back to a table.
bool growthMode(const CTournamentInfoEx& t)
{
    return t.m_levelGrowthBase != 0 || t.m_levelGrowthFactor != 0;
}

// base x factor^level, saturating.
long long growthBigBlind(uint64_t level, long long base, uint32_t factor)
{
    long long value = base;
    for (uint64_t i = 0; i < level && value != 0; ++i)
    {
        // A product equal to its input means a factor of 1 or a saturated value, and no later
        // round can change it. Stopping there keeps a huge level from looping needlessly. With
        // base 200, factor 2 and level 3 the values run 200, 400, 800, 1600.
        const long long next = prizemath::mul(value, factor);
        if (next == value)
        {
            break;
        }
        value = next;
    }
    return value;
}

// The three lists nest: stakes inside a table, tables inside the config. Each is a template
// argument of the next, so they must be declared in this order.
constexpr std::tuple kStakesFields{
    wire<P64>(&CLevelStakes::m_smallBlind),
    wire<P64>(&CLevelStakes::m_ante),
};
constexpr std::tuple kLevelsConfigTableFields{
    wire<Str>(&CLevelTable::m_name),
    wire<Seq<U32, Struct<kStakesFields>>>(&CLevelTable::m_levels),
};
constexpr std::tuple kLevelsConfigFields{
    field<Seq<U32, Struct<kLevelsConfigTableFields>>, EntryCount>("numberOfLevelTables",
                                                                  &CLevelsConfig::m_levelTables),
};

} // namespace

// A new config already holds the default table, so lookups work before any other table is added.
CLevelsConfig::CLevelsConfig()
{
    CLevelTable table;
    table.m_name = kDefaultTableName;
    table.m_levels.assign(std::begin(kDefaultLevels), std::end(kDefaultLevels));
    m_levelTables.push_back(std::move(table));
}

KAV_RECORD_FROM_FIELDS(CLevelsConfig, kLevelsConfigFields, "CLevelsConfig( ", ", ", ")")

const CLevelTable* CLevelsConfig::findTable(const CString& name) const
{
    // Tries the wanted name over all tables before the default name. With duplicate names the
    // first table wins. The returned pointer refers into m_levelTables and is valid only until
    // that vector changes.
    for (const CString& wanted : {name, CString(kDefaultTableName)})
    {
        for (const CLevelTable& table : m_levelTables)
        {
            if (table.m_name == wanted)
            {
                return &table;
            }
        }
    }
    return nullptr;
}

// Returns a copy, and an empty list when not even the default table exists; levelStakes throws in
// that case.
std::vector<CLevelStakes> CLevelsConfig::levelTable(const CString& name) const
{
    const CLevelTable* table = findTable(name);
    return table != nullptr ? table->m_levels : std::vector<CLevelStakes>();
}

CLevelStakes CLevelsConfig::levelStakes(uint32_t level, const CString& name) const
{
    const CLevelTable* table = findTable(name);
    // The test for an empty table also protects the size() - 1 below, which would wrap around at
    // zero.
    if (table == nullptr || table->m_levels.empty())
    {
        throw lum::base::ELogicError(
            "CLevelsConfig::levelStakes: No level table with the name 'Default' has been found.");
    }
    // With 31 rows, level 40 reads row 30.
    return table->m_levels[std::min<std::size_t>(level, table->m_levels.size() - 1)];
}

CLevelStakes CLevelsConfig::levelStakesForTournament(uint32_t level, const CTournamentInfoEx& t) const
{
    if (!growthMode(t))
    {
        return levelStakes(level, t.m_levelTableName);
    }
    return growthLevelStakes(level, t.m_levelGrowthBase, t.m_levelGrowthFactor, t.totalChips());
}

uint64_t CLevelsConfig::numberOfLevels(const CTournamentInfoEx& t) const
{
    if (growthMode(t))
    {
        // Can be 0 for unusable growth values, while growthLevels still lists one level for them.
        return numberOfGrowthLevels(t.m_levelGrowthBase, t.m_levelGrowthFactor, t.totalChips());
    }
    const CLevelTable* table = findTable(t.m_levelTableName);
    return table != nullptr ? table->m_levels.size() : 0;
}

std::vector<CLevelStakes> CLevelsConfig::levelsForTournament(const CTournamentInfoEx& t) const
{
    if (growthMode(t))
    {
        return growthLevels(t.m_levelGrowthBase, t.m_levelGrowthFactor, t.totalChips());
    }
    return levelTable(t.m_levelTableName);
}

void CLevelsConfig::levelTableNames(std::vector<CString>& names) const
{
    names.clear();
    for (const CLevelTable& table : m_levelTables)
    {
        names.push_back(table.m_name);
    }
}

uint64_t CLevelsConfig::numberOfGrowthLevels(long long base, uint32_t factor, long long totalChips)
{
    // A base of zero or less, or a factor below 2, would never climb to the total and the loop
    // below would not end. A base already at the total leaves nothing to grow.
    if (base <= 0 || factor < 2 || base >= totalChips)
    {
        return 0;
    }
    // At most 63 rounds: the value at least doubles and saturates at the 64-bit maximum.
    uint64_t count = 1;
    // Counts up to and including the first blind that reaches the total. Base 100, factor 2 and
    // 1000 chips give 100, 200, 400, 800, 1600, so 5 levels.
    long long value = base;
    do
    {
        value = prizemath::mul(value, factor);
        ++count;
    } while (value < totalChips);
    return count;
}

CLevelStakes CLevelsConfig::growthLevelStakes(uint32_t level, long long base, uint32_t factor,
                                              long long totalChips)
{
    const uint64_t count = numberOfGrowthLevels(base, factor, totalChips);
    // A count of 0 selects level 0, which avoids count - 1 wrapping. In the example above, level 9
    // is capped to 4 and gives a small blind of 1600 / 2 = 800. The ante is not set in growth
    // mode.
    const uint64_t capped = count == 0 ? 0 : std::min<uint64_t>(level, count - 1);
    CLevelStakes stakes;
    // Halved exactly in integers (truncated toward zero).
    stakes.m_smallBlind = growthBigBlind(capped, base, factor) / 2;
    return stakes;
}

std::vector<CLevelStakes> CLevelsConfig::growthLevels(long long base, uint32_t factor, long long totalChips)
{
    // At least one row is produced, so a caller gets the base level even when the count is 0.
    const uint64_t count = std::max<uint64_t>(numberOfGrowthLevels(base, factor, totalChips), 1);
    std::vector<CLevelStakes> levels;
    long long bigBlind = base;
    for (uint64_t i = 0; i < count; ++i)
    {
        if (i != 0)
        {
            // The full big blind is carried on and halved only for output, so truncation doesn't
            // build up: base 25 with factor 3 gives small blinds 12 and 37, not 12 and 36.
            bigBlind = prizemath::mul(bigBlind, factor);
        }
        CLevelStakes stakes;
        stakes.m_smallBlind = bigBlind / 2;
        levels.push_back(stakes);
    }
    return levels;
}

} // namespace Poker
