#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

class CTournamentInfoEx;

// The stakes of one tournament level; the big blind is twice the small blind.
struct CLevelStakes
{
    long long m_smallBlind = 0;
    long long m_ante = 0;

    bool operator==(const CLevelStakes& other) const
    {
        return m_smallBlind == other.m_smallBlind && m_ante == other.m_ante;
    }
    bool operator!=(const CLevelStakes& other) const { return !(*this == other); }
};

// A named blind structure, level 0 first.
struct CLevelTable
{
    lum::base::CStringUtf8 m_name;
    std::vector<CLevelStakes> m_levels;

    bool operator==(const CLevelTable& other) const
    {
        return m_name == other.m_name && m_levels == other.m_levels;
    }
    bool operator!=(const CLevelTable& other) const { return !(*this == other); }
};

// The room's catalogue of level tables (the "levelsConfig" of "RulesConfig") and the
// growth rule by which a tournament may compute its levels instead.
class CLevelsConfig : public ISerializable
{
public:
    static constexpr const char* kDefaultTableName = "Default";

    // One table, "Default", with 31 levels.
    CLevelsConfig();
    CLevelsConfig(const CLevelsConfig&) = default;
    CLevelsConfig& operator=(const CLevelsConfig&) = default;
    ~CLevelsConfig() override = default;

    void write(std::ostream& os) const override;
    // Replaces the catalogue; on failure it keeps its previous content.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CLevelsConfig& other) const;
    bool operator!=(const CLevelsConfig& other) const { return !(*this == other); }

    // The levels of the first table of that name, else of the first "Default", else none.
    std::vector<CLevelStakes> levelTable(const lum::base::CStringUtf8& name) const;
    // A level beyond the last gives the last. Throws lum::base::ELogicError when the table
    // found has no levels.
    CLevelStakes levelStakes(uint32_t level, const lum::base::CStringUtf8& name) const;
    CLevelStakes levelStakesForTournament(uint32_t level, const CTournamentInfoEx& t) const;
    uint64_t numberOfLevels(const CTournamentInfoEx& t) const;
    std::vector<CLevelStakes> levelsForTournament(const CTournamentInfoEx& t) const;
    void levelTableNames(std::vector<lum::base::CStringUtf8>& names) const;

    // The growth rule: level i has the big blind base x factor^i; the last level is the first
    // whose big blind reaches the chip total. Without levels (base <= 0, factor < 2 or
    // base >= total) the stakes are those of level 0. Products saturate at the 64-bit range.
    static CLevelStakes growthLevelStakes(uint32_t level, long long base, uint32_t factor,
                                          long long totalChips);
    static uint64_t numberOfGrowthLevels(long long base, uint32_t factor, long long totalChips);
    // At least one level.
    static std::vector<CLevelStakes> growthLevels(long long base, uint32_t factor, long long totalChips);

    std::vector<CLevelTable> m_levelTables;

private:
    const CLevelTable* findTable(const lum::base::CStringUtf8& name) const;
};

} // namespace Poker
