#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Poker
{
class CTableInfo;
class CTournamentInfo;
} // namespace Poker

namespace Poker::utils
{

// Stake classes: 1 ultra, 2 high, 3 medium, 4 low, 5 freeroll; 0 any.
enum StakesType : int32_t
{
    stAny = 0,
    stUltra = 1,
    stHigh = 2,
    stMedium = 3,
    stLow = 4,
    stFreeroll = 5
};
// Minimum-buy-in classes 1..4, labelled as the stake classes 1..4.
enum MinBuyInType : int32_t
{
    mbAny = 0
};

int32_t tableStakesType(int64_t smallBlind, int32_t moneyType);
int32_t sitAndGoStakesType(int64_t buyInAndFee);
int32_t scheduledStakesType(int64_t buyInAndFee);

// Whether name contains text, ignoring case (both decoded as UTF-8).
bool nameContains(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& text);

// The criterion-set operations: 0 stands for any value; an empty set accepts everything.
namespace criteria
{
template <typename T> T first(const std::set<T>& s)
{
    return s.empty() ? T(0) : *s.begin();
}
template <typename T> bool accepts(const std::set<T>& s, T v)
{
    return s.empty() || s.count(v) != 0;
}
template <typename T> bool isSelected(const std::set<T>& s, T v)
{
    return s.empty() ? v == T(0) : s.count(v) != 0;
}
template <typename T> void add(std::set<T>& s, T v)
{
    if (v == T(0))
        s.clear();
    else
        s.insert(v);
}
template <typename T> void set(std::set<T>& s, T v)
{
    s.clear();
    if (v != T(0))
        s.insert(v);
}
template <typename T> void remove(std::set<T>& s, T v)
{
    if (v != T(0))
        s.erase(v);
}
} // namespace criteria

#define KAV_CRITERION_OPS(Name, member, Type)                                                                \
    Type first##Name() const                                                                                 \
    {                                                                                                        \
        return criteria::first(member);                                                                      \
    }                                                                                                        \
    bool is##Name##Selected(Type v) const                                                                    \
    {                                                                                                        \
        return criteria::isSelected(member, v);                                                              \
    }                                                                                                        \
    void add##Name(Type v)                                                                                   \
    {                                                                                                        \
        criteria::add(member, v);                                                                            \
    }                                                                                                        \
    void set##Name(Type v)                                                                                   \
    {                                                                                                        \
        criteria::set(member, v);                                                                            \
    }                                                                                                        \
    void remove##Name(Type v)                                                                                \
    {                                                                                                        \
        criteria::remove(member, v);                                                                         \
    }
#define KAV_CRITERION_OPS_ACCEPTS(Name, member, Type)                                                        \
    KAV_CRITERION_OPS(Name, member, Type)                                                                    \
    bool accepts##Name(Type v) const                                                                         \
    {                                                                                                        \
        return criteria::accepts(member, v);                                                                 \
    }

// A lobby list filter: the player's criteria for tables and tournaments, saved under
// "Filters/" + m_name in the settings store (an empty name never loads or saves).
class TTFilter
{
public:
    TTFilter(const lum::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType, bool hidePlayMoney);
    virtual ~TTFilter() = default;
    TTFilter(const TTFilter&) = default;
    TTFilter& operator=(const TTFilter&) = default;

    virtual bool matchTable(const Poker::CTableInfo& table) const;
    virtual bool matchTournament(const Poker::CTournamentInfo& tournament) const;
    virtual bool hasActiveOptions() const;
    virtual void load();
    virtual void save();
    virtual void reset();
    virtual void initDefaults() {}

    // The lobby's play-money toggle over the money type: play-money entries pass the money
    // check (shown), never pass it (hidden), or pass by the money type like any other (byType).
    enum class EPlayMoney
    {
        byType,
        shown,
        hidden
    };

    bool matchMoneyType(int32_t moneyType) const
    {
        if (moneyType == 'P' && m_playMoney != EPlayMoney::byType)
            return m_playMoney == EPlayMoney::shown;
        return !m_useMoneyType || moneyType == m_moneyType;
    }

    KAV_CRITERION_OPS_ACCEPTS(GameType, m_gameTypes, int32_t)
    KAV_CRITERION_OPS_ACCEPTS(PotType, m_potTypes, int32_t)
    KAV_CRITERION_OPS_ACCEPTS(StakesType, m_stakeTypes, int32_t)
    KAV_CRITERION_OPS_ACCEPTS(MaxPlayers, m_maxPlayers, uint64_t)
    KAV_CRITERION_OPS_ACCEPTS(BaseTimeout, m_baseTimeouts, uint32_t)

    lum::base::CStringUtf8 m_name;
    bool m_useMoneyType = false;
    int32_t m_moneyType = '_';
    bool m_hidePlayMoney = false;
    // Set by the lobby at every refilter; not saved.
    EPlayMoney m_playMoney = EPlayMoney::byType;
    std::set<int32_t> m_gameTypes;
    std::set<int32_t> m_potTypes;
    std::set<int32_t> m_stakeTypes;
    std::set<uint64_t> m_maxPlayers;
    std::set<uint32_t> m_baseTimeouts;
    bool m_useAdvancedOptions = false;

protected:
    // The key of the filter's group: "Filters/<name>/<key>".
    lum::base::CStringUtf8 settingsKey(const char* key) const;
    // The older single-value stakes key this class still reads.
    virtual const char* legacyStakesKey() const { return "StakesType"; }
    // Replaces the money type by the data model's default one.
    void takeDefaultMoneyType();
};

class TTFilterTables : public TTFilter
{
public:
    TTFilterTables(const lum::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                   bool hidePlayMoney, bool hideFull, bool hideEmpty);
    ~TTFilterTables() override;
    TTFilterTables(const TTFilterTables&) = default;
    TTFilterTables& operator=(const TTFilterTables&) = default;

    bool matchTable(const Poker::CTableInfo& table) const override;
    bool hasActiveOptions() const override;
    void load() override;
    void save() override;
    void reset() override;
    void initDefaults() override;

    KAV_CRITERION_OPS_ACCEPTS(MinBuyInType, m_minBuyInTypes, int32_t)

    using Range = std::pair<int64_t, int64_t>;

    bool m_hideFull = false;
    bool m_hideEmpty = false;
    int64_t m_baseStake = 0;
    int32_t m_potTypeAdvancedOption = 0;
    std::set<int32_t> m_minBuyInTypes;
    uint32_t m_groupActivity = 0;
    lum::base::CStringUtf8 m_nameFilter;
    std::map<int32_t, std::vector<Range>> m_minBuyInRanges;

private:
    void loadTables();
};

class TTFilterPlayerTables : public TTFilterTables
{
public:
    using TTFilterTables::TTFilterTables;

    bool matchTable(const Poker::CTableInfo& table) const override;
    void setTableIds(const std::vector<uint32_t>& ids);

    std::unordered_set<uint32_t> m_tableIds;
};

// The adjustment made once to a process-wide table filter right after its creation, by
// kind name: "ChineseOFTables" drops its pot types (and saves), "TablesPrivate" and
// "MyTables" drop the hide-empty choice (not saved).
void adjustNewTablesFilter(TTFilterTables& filter);

// Process-wide table filters, created on first use and never destroyed.
TTFilterTables& tablesFilter();
TTFilterTables& chineseTablesFilter();
TTFilterTables& chineseOFTablesFilter();
TTFilterTables& privateTablesFilter();
TTFilterPlayerTables& playerTablesFilter();
const std::vector<TTFilterTables*>& allTablesFilters();

// The saved game-type choice of the cash-table lists ("Filters/TablesGameType").
int32_t& tablesGameType();
void saveTablesGameType();
TTFilterTables& tablesFilterForGameType(int32_t gameType);
TTFilterTables& currentTablesFilter();
const std::vector<int32_t>& stakesTypeChoices(bool tournaments);

} // namespace Poker::utils
