/*
 * Decides which tables and tournaments a lobby list shows by testing each record against criteria
 * kept in the settings store. The base class tests money type, stakes and the advanced options;
 * the table classes run those tests first and then add buy-in class, group activity, name, seats
 * and table ids. When minimum-buy-in classes are chosen, initDefaults has to run before matching,
 * because it fills the ranges that matchTable looks up. The functions at the end create one shared
 * filter per list on first use and pick the one that fits the chosen game type.
 */
#include "utils/ttfilter.h"

#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "logic/cgameparameters.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "utils/filtersettings.h"
#include "utils/imodelservices.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace Poker::utils
{

using lum::base::CStringUtf8;
namespace fs = filtersettings;

// Tests run from the highest limit down, so the first hit is the class. For money type 'f' the
// limits are 100 times larger: a small blind of 5000 is low there (under 10000) but high for other
// money types (at least 1000).
int32_t tableStakesType(int64_t smallBlind, int32_t moneyType)
{
    const int64_t m = moneyType == 'f' ? 100 : 1;
    if (smallBlind >= 10000 * m)
        return stUltra;
    if (smallBlind >= 1000 * m)
        return stHigh;
    if (smallBlind >= 100 * m)
        return stMedium;
    if (smallBlind > 0)
        return stLow;
    return stFreeroll;
}

// Both upper limits are exclusive: 250000 is high while 249999 is medium. Sums from 1 to 249999
// are all medium, and zero or less counts as a freeroll.
int32_t sitAndGoStakesType(int64_t buyInAndFee)
{
    if (buyInAndFee > 999999)
        return stUltra;
    if (buyInAndFee > 249999)
        return stHigh;
    if (buyInAndFee <= 0)
        return stFreeroll;
    return stMedium;
}

int32_t scheduledStakesType(int64_t buyInAndFee)
{
    return sitAndGoStakesType(buyInAndFee);
}

namespace
{

bool isAscii(const CStringUtf8& text)
{
    for (const char* p = text.c_str(); *p != 0; ++p)
    {
        // Plain char may be signed, which would make bytes from 0x80 up negative; the cast keeps
        // the comparison right.
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    }
    return true;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

bool nameContains(const CStringUtf8& name, const CStringUtf8& text)
{
    // Bytes can be compared directly only when both strings are ASCII; this path also avoids two
    // conversions to QString.
    if (isAscii(name) && isAscii(text))
    {
        const char* begin = name.c_str();
        const char* end = begin + name.size();
        const char* found = std::search(begin, end, text.c_str(), text.c_str() + text.size(),
                                        [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
        // An empty text is found at begin, which equals end when the name is empty too, so that
        // case needs its own test to count as a match.
        return found != end || text.empty();
    }
    // Outside ASCII a letter takes several bytes and its case can't be folded bytewise, so Qt
    // compares the decoded text.
    const QString haystack = QString::fromUtf8(name.c_str(), static_cast<int>(name.size()));
    const QString needle = QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
    return haystack.indexOf(needle, 0, Qt::CaseInsensitive) >= 0;
}

// --- TTFilter ----------------------------------------------------------------------------

TTFilter::TTFilter(const CStringUtf8& name, bool useMoneyType, int32_t moneyType, bool hidePlayMoney)
    : m_name(name), m_useMoneyType(useMoneyType), m_moneyType(moneyType), m_hidePlayMoney(hidePlayMoney)
{
}

// Money type, pot type and stakes count whatever m_useAdvancedOptions says; the remaining criteria
// count only while it is on.
bool TTFilter::matchTable(const CTableInfo& t) const
{
    if (!matchMoneyType(t.m_moneyType) || !acceptsPotType(t.m_potType) ||
        !acceptsStakesType(tableStakesType(t.m_smallBlind, t.m_moneyType)))
        return false;
    if (m_useAdvancedOptions)
    {
        if (m_hidePlayMoney && t.m_moneyType == 'P')
            return false;
        if (!acceptsGameType(t.m_gameType) || !acceptsMaxPlayers(t.m_seats) ||
            !acceptsBaseTimeout(static_cast<uint32_t>(t.m_speed)))
            return false;
    }
    return true;
}

// The stakes class comes from buy-in and fee together. Unlike for tables, the pot type belongs to
// the advanced part here.
bool TTFilter::matchTournament(const CTournamentInfo& u) const
{
    if (!matchMoneyType(u.m_moneyType) || !acceptsStakesType(scheduledStakesType(u.m_buyIn + u.m_fee)))
        return false;
    if (m_useAdvancedOptions)
    {
        if (m_hidePlayMoney && u.m_moneyType == 'P')
            return false;
        if (!acceptsGameType(u.m_gameType) || !acceptsPotType(u.m_potType) || !acceptsMaxPlayers(u.m_maxPl) ||
            !acceptsBaseTimeout(static_cast<uint32_t>(u.m_speed)))
            return false;
    }
    return true;
}

// Pot types and stakes are left out because matchTable applies them without the advanced switch.
// The reset methods use the result to set that switch.
bool TTFilter::hasActiveOptions() const
{
    return m_hidePlayMoney || !m_gameTypes.empty() || !m_maxPlayers.empty() || !m_baseTimeouts.empty();
}

CStringUtf8 TTFilter::settingsKey(const char* key) const
{
    // For the filter "Tables" and the key "HideFull" this gives "Filters/Tables/HideFull".
    return "Filters/" + m_name + "/" + key;
}

void TTFilter::takeDefaultMoneyType()
{
    m_moneyType = defaultMoneyType();
    // '_' as the default stands for no particular money type, so the check is switched off with
    // it.
    m_useMoneyType = m_moneyType != '_';
}

void TTFilter::load()
{
    if (m_name.empty())
        return;
    cc::CAppSettings s;
    // The current values are the fallbacks, so a store without these keys leaves the money type as
    // it was.
    m_useMoneyType = s.getBool(settingsKey("UseMoneyType"), m_useMoneyType);
    m_moneyType = s.getInt(settingsKey("MoneyType"), m_moneyType);
    fs::readKeyList(s, settingsKey("GameTypes"), settingsKey("GameType"), gameTypeConverter(), m_gameTypes);
    fs::readKeyList(s, settingsKey("PotTypes"), settingsKey("PotType"), potTypeConverter(), m_potTypes, -1);
    fs::readNumberList(s, settingsKey("StakeTypes"), settingsKey(legacyStakesKey()), m_stakeTypes);
    fs::readNumberList(s, settingsKey("MaxPlayersSet"), settingsKey("MaxPlayers"), m_maxPlayers);
    fs::readNumberList(s, settingsKey("BaseTimeouts"), settingsKey("BaseTimeout"), m_baseTimeouts);
    m_useAdvancedOptions = s.getBool(settingsKey("UseAdvancedOptions"), false);
    m_hidePlayMoney = s.getBool(settingsKey("HidePlayMoney"), false);
    // With the check on and '_' as the type, matchMoneyType would turn away records of every real
    // money type.
    if (m_useMoneyType && m_moneyType == '_')
        m_useMoneyType = false;
}

void TTFilter::save()
{
    if (m_name.empty())
        return;
    cc::CAppSettings s;
    s.setBool(settingsKey("UseMoneyType"), m_useMoneyType);
    s.setInt(settingsKey("MoneyType"), m_moneyType);
    s.setBool(settingsKey("UseAdvancedOptions"), m_useAdvancedOptions);
    s.setBool(settingsKey("HidePlayMoney"), m_hidePlayMoney);
    fs::writeKeyList(s, settingsKey("GameTypes"), settingsKey("GameType"), gameTypeConverter(), m_gameTypes);
    fs::writeKeyList(s, settingsKey("PotTypes"), settingsKey("PotType"), potTypeConverter(), m_potTypes);
    fs::writeNumberList(s, settingsKey("StakeTypes"), settingsKey(legacyStakesKey()), m_stakeTypes);
    fs::writeNumberList(s, settingsKey("MaxPlayersSet"), settingsKey("MaxPlayers"), m_maxPlayers);
    fs::writeNumberList(s, settingsKey("BaseTimeouts"), settingsKey("BaseTimeout"), m_baseTimeouts);
}

// Money type and m_hidePlayMoney survive a reset.
void TTFilter::reset()
{
    m_gameTypes.clear();
    m_potTypes.clear();
    m_stakeTypes.clear();
    m_maxPlayers.clear();
    m_baseTimeouts.clear();
    // Has to come after the clearing. The call is virtual, so options of a derived class count
    // too, and the switch stays on while, say, m_hidePlayMoney is set.
    m_useAdvancedOptions = hasActiveOptions();
}

// --- TTFilterTables ----------------------------------------------------------------------

TTFilterTables::TTFilterTables(const CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                               bool hidePlayMoney, bool hideFull, bool hideEmpty)
    : TTFilter(name, useMoneyType, moneyType, hidePlayMoney), m_hideFull(hideFull), m_hideEmpty(hideEmpty)
{
    // For a filter with a name, the loaded values replace the constructor arguments. Virtual calls
    // made during construction stop at this class, so a derived class has to load its own values.
    loadTables();
}

TTFilterTables::~TTFilterTables()
{
    // An exception leaving a destructor would end the program, so a failed save is dropped. A copy
    // carries the same name and writes the same keys when it is destroyed.
    try
    {
        TTFilterTables::save();
    }
    catch (...)
    {
    }
}

namespace
{

// The first rate of the pair for the configuration, pot type and big blind.
double firstRate(const CTableCashTableConfig& config, const CStringUtf8& name, int32_t potType,
                 int64_t bigBlind)
{
    return config.findByName(name).findRateForStakes(potType, bigBlind).first;
}

// A rate of zero or less leaves the amount unscaled. Otherwise the fraction is cut off: 25 at a
// rate of 1.5 gives 37.
int64_t scaledByRate(int64_t amount, double rate)
{
    return rate > 0 ? static_cast<int64_t>(static_cast<double>(amount) * rate) : amount;
}

} // namespace

bool TTFilterTables::matchTable(const CTableInfo& t) const
{
    bool flag = TTFilter::matchTable(t);
    if (flag && !m_minBuyInTypes.empty())
    {
        const CTableCashTableConfig config = tableCashTable();
        // The table's minimum buy-in is its big blind times the rate for its own configuration,
        // pot type and stakes: a big blind of 500 at a rate of 40 gives 20000.
        const int64_t minBuyIn =
            scaledByRate(t.m_bigBlind, firstRate(config, t.m_cashTableName, t.m_potType, t.m_bigBlind));
        const auto ranges = m_minBuyInRanges.find(t.m_potType);
        // From here the table must earn its place: a pot type without ranges, or ranges that
        // initDefaults has not filled yet, means no match.
        flag = false;
        if (ranges != m_minBuyInRanges.end())
        {
            for (int32_t v : m_minBuyInTypes)
            {
                // Classes count down while ranges go up: class 4 is index 0, the lowest range, and
                // class 1 is index 3, the highest. Values outside 1..4, which a stored list may
                // hold, are skipped before they can become an index.
                if (v < 1 || v > 4 || static_cast<size_t>(4 - v) >= ranges->second.size())
                    continue;
                const Range& range = ranges->second[static_cast<size_t>(4 - v)];
                // The upper end is exclusive, so an amount on a boundary belongs to the higher
                // range only.
                if (range.first <= minBuyIn && minBuyIn < range.second)
                {
                    flag = true;
                    break;
                }
            }
        }
    }
    // Activities are numbered from 1 and each has one bit: activity 3 tests bit 2, value 4. The
    // limit is checked first because shifting a 32-bit value by 32 or more is undefined, so
    // activity 33 and up match nothing. Tables that don't use this filter pass.
    if (flag && m_groupActivity != 0 && t.m_useGroupActivityFilter)
        flag = m_groupActivity - 1 < 32 && (t.m_gaFlags & (1u << (m_groupActivity - 1))) != 0;
    if (flag && !m_nameFilter.empty())
        flag = nameContains(t.m_name, m_nameFilter);
    // Buy-in class, group activity and name have been applied by now and hold without the advanced
    // switch; the tests below need it.
    if (!m_useAdvancedOptions)
        return flag;
    if (!flag)
        return false;
    if (m_hideFull && t.m_plrs >= t.m_seats)
        return false;
    if (m_hideEmpty && t.m_plrs == 0)
        return false;
    // The base stake is compared with the small blind exactly, not as a range; 0 means no choice.
    if (m_baseStake != 0 && m_baseStake != t.m_smallBlind)
        return false;
    if (m_potTypeAdvancedOption != 0)
        return t.m_potType == m_potTypeAdvancedOption;
    return true;
}

// Buy-in classes, group activity and the name filter are not counted, since matchTable applies
// them with the advanced switch off as well.
bool TTFilterTables::hasActiveOptions() const
{
    return TTFilter::hasActiveOptions() || m_hideFull || m_hideEmpty || m_baseStake > 0 ||
           m_potTypeAdvancedOption != 0;
}

void TTFilterTables::load()
{
    loadTables();
}

void TTFilterTables::loadTables()
{
    if (m_name.empty())
        return;
    // The base class reads the saved money type, and the next call replaces it with the model's
    // default, so of the base values just the others come from the store.
    TTFilter::load();
    takeDefaultMoneyType();
    cc::CAppSettings s;
    m_hideFull = s.getBool(settingsKey("HideFull"), false);
    m_hideEmpty = s.getBool(settingsKey("HideEmpty"), false);
    m_baseStake = s.getInt64(settingsKey("BaseStake"), 0);
    m_potTypeAdvancedOption = s.getInt(settingsKey("PotTypeAdvancedOption"), 0);
    // matchTable takes 0 as no choice and would compare -1 with the table's pot type, so -1 is
    // turned into 0.
    if (m_potTypeAdvancedOption == -1)
        m_potTypeAdvancedOption = 0;
    m_groupActivity = s.getUInt(settingsKey("GroupActivity"), 0);
    fs::readNumberList(s, settingsKey("MinBuyInTypes"), settingsKey("MinBuyInType"), m_minBuyInTypes);
}

void TTFilterTables::save()
{
    if (m_name.empty())
        return;
    // The qualified call writes the keys of the base class; the ones below are this class's own.
    // The name filter is not stored.
    TTFilter::save();
    cc::CAppSettings s;
    s.setBool(settingsKey("HideFull"), m_hideFull);
    s.setBool(settingsKey("HideEmpty"), m_hideEmpty);
    s.setInt64(settingsKey("BaseStake"), m_baseStake);
    s.setInt(settingsKey("PotTypeAdvancedOption"), m_potTypeAdvancedOption);
    s.setUInt(settingsKey("GroupActivity"), m_groupActivity);
    fs::writeNumberList(s, settingsKey("MinBuyInTypes"), settingsKey("MinBuyInType"), m_minBuyInTypes);
}

// m_hideFull, m_hideEmpty, m_hidePlayMoney and the name filter are kept, so the advanced switch,
// worked out last, stays on if one of the three hide options is set.
void TTFilterTables::reset()
{
    m_baseStake = 0;
    m_potTypeAdvancedOption = 0;
    m_minBuyInTypes.clear();
    m_groupActivity = 0;
    m_gameTypes.clear();
    m_potTypes.clear();
    m_stakeTypes.clear();
    m_maxPlayers.clear();
    m_baseTimeouts.clear();
    m_useAdvancedOptions = hasActiveOptions();
}

// TTContainer::ApplyFilter calls this before its matching loop. The ranges are built anew each
// time from the current rates, and not at all when no class is chosen, as matchTable then never
// looks at them.
void TTFilterTables::initDefaults()
{
    m_minBuyInRanges.clear();
    if (m_minBuyInTypes.empty())
        return;
    // Lower bounds as big blinds, turned into buy-in amounts by the rate found at each bound. With
    // a rate of 40 throughout, the ranges start at 0, 8000, 80000 and 800000, so a buy-in of 20000
    // falls into the second one, which is class 3.
    static const int64_t kBounds[] = {0, 200, 2000, 20000};
    const int64_t kNoBound = std::numeric_limits<int64_t>::max();
    for (int32_t potType : {int32_t('F'), int32_t('P'), int32_t('U')})
    {
        auto scale = [potType](int64_t x)
        {
            const CTableCashTableConfig config = tableCashTable();
            return scaledByRate(x, firstRate(config, "Default", potType, x));
        };
        std::vector<Range> ranges;
        for (size_t i = 0; i < 4; ++i)
        {
            const int64_t low = scale(kBounds[i]);
            // Each range ends where the next begins, which leaves no gap; the last one is open
            // upwards.
            const int64_t high = i + 1 < 4 ? scale(kBounds[i + 1]) : kNoBound;
            ranges.emplace_back(low, high);
        }
        m_minBuyInRanges.emplace(potType, std::move(ranges));
    }
}

// --- TTFilterPlayerTables ----------------------------------------------------------------

bool TTFilterPlayerTables::matchTable(const CTableInfo& t) const
{
    // An empty id set lets no table through, unlike an empty criterion set, which accepts
    // everything.
    return TTFilterTables::matchTable(t) && m_tableIds.count(t.m_tableId) != 0;
}

void TTFilterPlayerTables::setTableIds(const std::vector<uint32_t>& ids)
{
    m_tableIds.clear();
    m_tableIds.insert(ids.begin(), ids.end());
}

// --- process-wide filters ----------------------------------------------------------------

void adjustNewTablesFilter(TTFilterTables& filter)
{
    if (filter.m_name == "ChineseOFTables")
    {
        if (!filter.m_potTypes.empty() || filter.m_potTypeAdvancedOption != 0)
        {
            // Both pot type choices go before the switch is worked out again. Saving keeps the
            // next load from bringing them back.
            filter.m_potTypes.clear();
            filter.m_potTypeAdvancedOption = 0;
            filter.m_useAdvancedOptions = filter.hasActiveOptions();
            filter.save();
        }
    }
    else if (filter.m_name == "TablesPrivate" || filter.m_name == "MyTables")
    {
        if (filter.m_hideEmpty)
        {
            // Only the filter in memory changes here; the stored choice stays until something
            // calls save().
            filter.m_hideEmpty = false;
            filter.m_useAdvancedOptions = filter.hasActiveOptions();
        }
    }
}

TTFilterTables& tablesFilter()
{
    // Since the object is never destroyed, the destructor's save doesn't run for it: changes reach
    // the store only through save().
    static TTFilterTables* filter = new TTFilterTables("Tables", false, '_', false, false, false);
    return *filter;
}

TTFilterTables& chineseTablesFilter()
{
    static TTFilterTables* filter = new TTFilterTables("ChineseTables", false, '_', false, false, false);
    return *filter;
}

TTFilterTables& chineseOFTablesFilter()
{
    // The adjustment is part of the static's initialiser, so it runs once and is finished before a
    // caller gets the filter.
    static TTFilterTables* filter = []
    {
        auto* f = new TTFilterTables("ChineseOFTables", false, '_', false, false, false);
        adjustNewTablesFilter(*f);
        return f;
    }();
    return *filter;
}

TTFilterTables& privateTablesFilter()
{
    static TTFilterTables* filter = []
    {
        auto* f = new TTFilterTables("TablesPrivate", false, '_', false, false, false);
        adjustNewTablesFilter(*f);
        return f;
    }();
    return *filter;
}

TTFilterPlayerTables& playerTablesFilter()
{
    // Shows no table until setTableIds has supplied ids.
    static TTFilterPlayerTables* filter = []
    {
        auto* f = new TTFilterPlayerTables("MyTables", false, '_', false, false, false);
        adjustNewTablesFilter(*f);
        return f;
    }();
    return *filter;
}

const std::vector<TTFilterTables*>& allTablesFilters()
{
    // Creates the three filters if they don't exist yet. The private and the player's tables are
    // not in this list.
    static const std::vector<TTFilterTables*> filters{&tablesFilter(), &chineseTablesFilter(),
                                                      &chineseOFTablesFilter()};
    return filters;
}

namespace
{

// -1 marks a value not yet read from the store.
int32_t s_tablesGameType = -1;

} // namespace

// Callers can assign through the reference. A nonzero value is kept, while -1 or 0 makes each call
// read the store again, so after assigning 0, saveTablesGameType has to run before the next call.
int32_t& tablesGameType()
{
    if (s_tablesGameType == -1 || s_tablesGameType == 0)
        s_tablesGameType = cc::CAppSettings().getInt("Filters/TablesGameType", 0);
    return s_tablesGameType;
}

void saveTablesGameType()
{
    // The value as set: reading it through tablesGameType() would take a 0 back from the store.
    cc::CAppSettings().setInt("Filters/TablesGameType", s_tablesGameType == -1 ? 0 : s_tablesGameType);
}

TTFilterTables& tablesFilterForGameType(int32_t gameType)
{
    if (gameType == 0)
        return tablesFilter();
    // The switch works on the game type as CGameParameters gives it, not on the raw argument.
    // Types without a case share the general filter with 0.
    const int32_t normalised = CGameParameters(gameType).m_gameType;
    switch (normalised)
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'U':
        return chineseOFTablesFilter();
    case 'N':
        return chineseTablesFilter();
    default:
        return tablesFilter();
    }
}

TTFilterTables& currentTablesFilter()
{
    return tablesFilterForGameType(tablesGameType());
}

// stFreeroll is not among the choices, although the stakes functions can return it.
const std::vector<int32_t>& stakesTypeChoices(bool tournaments)
{
    static const std::vector<int32_t> forTournaments{stAny, stLow, stMedium, stHigh, stUltra};
    static const std::vector<int32_t> forTables{stAny, stLow, stMedium, stHigh, stUltra};
    return tournaments ? forTournaments : forTables;
}

} // namespace Poker::utils
