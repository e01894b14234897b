/*
 * Decides which tournaments the lobby lists show, adding schedule type, state, buy-in type,
 * satellite and registration tests to those of the base filter. The sit-and-go filter runs the
 * general tournament tests and then its own type test, and the player's filter picks one of these
 * two paths by record and also asks for a known id. Some kinds are recognised by words in the
 * name, others by flag bits. Saving goes down the same chain, with each class writing its parent's
 * keys before its own. The functions at the end hold one shared filter per list.
 */
#include "utils/ttfiltertournaments.h"

#include "clientcore/settings/cappsettings.h"
#include "lum/base/datetime.h"
#include "records/tournament/ctournamentinfo.h"
#include "utils/filtersettings.h"
#include "utils/imodelservices.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <limits>

namespace Poker::utils
{

using lum::base::CStringUtf8;
namespace fs = filtersettings;

namespace
{

// Masks of two bits are tested with != 0, so either bit is enough.
constexpr uint32_t kFlagScheduledType1 = 0x4 | 0x8000;
constexpr uint32_t kFlagSatellite = 0x40 | 0x10000;
constexpr uint32_t kFlagRebuy = 0x1000 | 0x2000;
constexpr uint32_t kFlagAddOn = 0x4000;

// Only the name is lowered, so text has to be given in lower case.
bool lowerNameContains(const CTournamentInfo& u, const char* text)
{
    return u.m_name.toLower().contains(text);
}

// Type 5 is not handled here: matchScheduledTypes deals with it before calling this.
bool isOfScheduledType(const CTournamentInfo& u, int32_t type)
{
    switch (type)
    {
    case 1:
        return u.m_tournamentType == 'S' && (u.m_flags & kFlagScheduledType1) != 0;
    case 2:
        return u.m_tournamentType == 'S' && u.m_buyIn == 0 && u.m_fee == 0;
    case 3:
        return u.m_tournamentType == 'G' && u.m_prizeDistribution != 'P';
    case 4:
        // Goes by flags, whereas isSatellite goes by the name, so the two can differ for the same
        // tournament.
        return (u.m_flags & kFlagSatellite) != 0;
    default:
        return false;
    }
}

bool isOfBuyInType(const CTournamentInfo& u, int32_t type)
{
    switch (type)
    {
    case btFreezeOut:
        // Free of all three bits. Flags of 0x5000 hold a bit of each mask, so such a tournament is
        // both rebuy and add-on, but not freeze-out.
        return (u.m_flags & (kFlagRebuy | kFlagAddOn)) == 0;
    case btRebuy:
        return (u.m_flags & kFlagRebuy) != 0;
    case btAddOn:
        return (u.m_flags & kFlagAddOn) != 0;
    default:
        return false;
    }
}

bool isSpecialOfKind(const CTournamentInfo& u, int32_t kind)
{
    switch (kind)
    {
    // Kind 0 accepts either special kind; 1 and 2 narrow it to one.
    case 0:
        return isSpecialTournament(u);
    case 1:
        return isProDuel(u);
    case 2:
        return isSuperProBattle(u);
    default:
        return false;
    }
}

} // namespace

bool isProDuel(const CTournamentInfo& u)
{
    return lowerNameContains(u, "pro duel");
}

bool isSuperProBattle(const CTournamentInfo& u)
{
    return lowerNameContains(u, "super pro battle");
}

bool isSpecialTournament(const CTournamentInfo& u)
{
    return isProDuel(u) || isSuperProBattle(u);
}

bool isSatellite(const CTournamentInfo& u)
{
    return lowerNameContains(u, "satellite");
}

// --- TTFilterTournaments -----------------------------------------------------------------

TTFilterTournaments::TTFilterTournaments(const CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                                         bool hidePlayMoney, bool showReg)
    : TTFilter(name, useMoneyType, moneyType, hidePlayMoney), m_showReg(showReg)
{
    // Calls the non-virtual loader, as a virtual call here would not reach a derived class. What a
    // derived class stores itself has to be loaded after construction.
    loadTournaments();
}

TTFilterTournaments::~TTFilterTournaments()
{
    // By now a derived part is already gone, so this writes the tournament keys only. An exception
    // must not leave the destructor.
    try
    {
        saveTournaments();
    }
    catch (...)
    {
    }
}

bool TTFilterTournaments::isSpecialOfChosenKind(const CTournamentInfo& u) const
{
    return isSpecialOfKind(u, m_specialTournType);
}

bool TTFilterTournaments::matchScheduledTypes(const CTournamentInfo& u) const
{
    // Type 5 decides alone: other chosen types are ignored, and m_specialTournType says which
    // special kind passes.
    if (m_scheduledTypes.count(5) != 0)
        return isSpecialOfChosenKind(u);
    // Once some types are chosen without 5, special tournaments are left out even if they fit one
    // of them. With no type chosen this method isn't called, and they pass.
    if (isSpecialTournament(u))
        return false;
    for (int32_t type : {1, 2, 3, 4})
    {
        if (m_scheduledTypes.count(type) != 0 && isOfScheduledType(u, type))
            return true;
    }
    return false;
}

bool TTFilterTournaments::matchStates(const CTournamentInfo& u) const
{
    const std::set<int32_t>& states = m_tournamentStates;
    // The sit-and-go choice overrides the other chosen states, which are not looked at.
    if (states.count(tsxSitAndGo) != 0)
        return u.m_tournamentType == 'G' && u.m_prizeDistribution != 'P';
    if (states.count(u.m_state) != 0)
        return true;
    // State 'S' passes outright, state 'R' only with the late-registration flag.
    if (states.count(tsxLateRegistration) != 0 &&
        (u.m_state == 'S' || (u.m_state == 'R' && (u.m_flags & tournamentinfo::kFlagLateRegistration) != 0)))
        return true;
    const bool timed = states.count(tsxWithinHour) != 0 || states.count(tsxWithinDay) != 0;
    if (!timed)
        return false;
    // This value lies far above a day, so a tournament without a usable start time fails both
    // windows below.
    int64_t s = std::numeric_limits<int32_t>::max();
    if (u.m_tournamentType == 'S' && !u.m_start.empty() && u.m_start != lum::base::emptyDateTime())
    {
        try
        {
            s = lum::base::timeDiff(u.m_start, lum::base::utcNowAsString(clock()));
        }
        catch (const std::exception&)
        {
            // A start time that can't be worked out is treated like a missing one rather than
            // stopping the whole filtering.
            s = std::numeric_limits<int32_t>::max();
        }
    }
    // Both windows start at 0 and exclude their end: 5400 is outside the hour but within the day,
    // and a negative difference fits neither.
    if (states.count(tsxWithinHour) != 0 && s >= 0 && s < 3600)
        return true;
    return states.count(tsxWithinDay) != 0 && s >= 0 && s < 86400;
}

bool TTFilterTournaments::matchTournament(const CTournamentInfo& u) const
{
    bool r = TTFilter::matchTournament(u);
    if (r && !m_scheduledTypes.empty())
        r = matchScheduledTypes(u);
    if (r && !m_nameFilter.empty())
        r = nameContains(u.m_name, m_nameFilter);
    // Schedule type and name count even with the advanced options off; everything below needs them
    // on.
    if (!m_useAdvancedOptions)
        return r;
    if (!r)
        return false;
    // Keeps states 'G' and 'S', and 'R' only while the late-registration flag is set.
    if (m_showReg && !(u.m_state == 'G' || u.m_state == 'S' ||
                       (u.m_state == 'R' && (u.m_flags & tournamentinfo::kFlagLateRegistration) != 0)))
        return false;
    if (!m_tournamentStates.empty() && !matchStates(u))
        return false;
    if (!m_buyInTypes.empty())
    {
        // One fitting type is enough, so choosing more types widens the list.
        bool any = false;
        for (int32_t type : {1, 2, 3})
        {
            if (m_buyInTypes.count(type) != 0 && isOfBuyInType(u, type))
            {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }
    // 0 takes both, 1 leaves satellites out, 2 takes nothing else. Another value, for instance one
    // read from the store, rejects every tournament that gets this far.
    switch (m_satelliteType)
    {
    case 0:
        return true;
    case 1:
        return (u.m_flags & kFlagSatellite) == 0;
    case 2:
        return (u.m_flags & kFlagSatellite) != 0;
    default:
        return false;
    }
}

// Pot types count here, unlike in the base class, because for tournaments they are tested only
// with the advanced options on. Schedule types work without the switch and are not counted.
bool TTFilterTournaments::hasActiveOptions() const
{
    return TTFilter::hasActiveOptions() || m_showReg || !m_potTypes.empty() || !m_tournamentStates.empty() ||
           !m_buyInTypes.empty() || m_satelliteType != 0;
}

void TTFilterTournaments::load()
{
    loadTournaments();
}

void TTFilterTournaments::loadTournaments()
{
    if (m_name.empty())
        return;
    TTFilter::load();
    // Replaces the money type the base class has just read; TTFilterPlayerTournaments::load relies
    // on knowing this and puts the saved one back.
    takeDefaultMoneyType();
    cc::CAppSettings s;
    m_showReg = s.getBool(settingsKey("ShowReg"), false);
    m_specialTournType = s.getInt(settingsKey("SpecialTournType"), 0);
    m_satelliteType = s.getInt(settingsKey("SatelliteType"), 0);
    fs::readNumberList(s, settingsKey("ScheduledTypes"), settingsKey("ScheduledType"), m_scheduledTypes);
    fs::readNumberList(s, settingsKey("TournamentStatesEx"), settingsKey("TournamentStateEx"),
                       m_tournamentStates, tsxAll);
    fs::readNumberList(s, settingsKey("BuyInTypes"), settingsKey("BuyInType"), m_buyInTypes);
}

void TTFilterTournaments::save()
{
    saveTournaments();
}

void TTFilterTournaments::saveTournaments()
{
    if (m_name.empty())
        return;
    // Qualified, so that it writes the base keys and doesn't come back here through the virtual
    // save().
    TTFilter::save();
    cc::CAppSettings s;
    s.setBool(settingsKey("ShowReg"), m_showReg);
    s.setInt(settingsKey("SpecialTournType"), m_specialTournType);
    s.setInt(settingsKey("SatelliteType"), m_satelliteType);
    fs::writeNumberList(s, settingsKey("ScheduledTypes"), settingsKey("ScheduledType"), m_scheduledTypes);
    fs::writeNumberList(s, settingsKey("TournamentStatesEx"), settingsKey("TournamentStateEx"),
                        m_tournamentStates);
    fs::writeNumberList(s, settingsKey("BuyInTypes"), settingsKey("BuyInType"), m_buyInTypes);
}

// m_showReg and m_hidePlayMoney are kept, so the advanced switch, worked out last, can still end
// up on.
void TTFilterTournaments::reset()
{
    m_scheduledTypes.clear();
    m_specialTournType = 0;
    m_tournamentStates.clear();
    m_buyInTypes.clear();
    m_satelliteType = 0;
    m_gameTypes.clear();
    m_potTypes.clear();
    m_stakeTypes.clear();
    m_maxPlayers.clear();
    m_baseTimeouts.clear();
    m_useAdvancedOptions = hasActiveOptions();
}

// --- TTFilterSitAngGoTournaments ---------------------------------------------------------

TTFilterSitAngGoTournaments::TTFilterSitAngGoTournaments(const CStringUtf8& name, bool useMoneyType,
                                                         int32_t moneyType, bool hidePlayMoney, bool showReg)
    : TTFilterTournaments(name, useMoneyType, moneyType, hidePlayMoney, showReg)
{
}

TTFilterSitAngGoTournaments::~TTFilterSitAngGoTournaments()
{
    // Writes the whole chain while this part still exists. The parent's destructor then writes the
    // tournament keys once more.
    try
    {
        saveSitAndGo();
    }
    catch (...)
    {
    }
}

// Non-virtual, so that TTFilterPlayerTournaments can use it for part of its records. Special
// tournaments pass only with type 5, and satellites by name only with 0 or 4, or with 5 if they
// are special.
bool TTFilterSitAngGoTournaments::matchSitAndGo(const CTournamentInfo& u) const
{
    if (!TTFilterTournaments::matchTournament(u))
        return false;
    const bool special = isSpecialTournament(u);
    switch (m_sngType)
    {
    case 0:
        return !special;
    case 4:
        return isSatellite(u) && !special;
    case 5:
        return isSpecialOfChosenKind(u);
    case 1:
    case 2:
    case 3:
        if (special || isSatellite(u))
            return false;
        // Type 1 fits on one table, type 2 needs several, type 3 is for two players. With a table
        // size of 9, 9 players are type 1 and 45 are type 2; 2 players fit both 1 and 3.
        if (m_sngType == 1)
            return u.m_maxPl <= u.m_tblSize;
        if (m_sngType == 2)
            return u.m_maxPl > u.m_tblSize;
        return u.m_maxPl == 2;
    default:
        return false;
    }
}

bool TTFilterSitAngGoTournaments::matchTournament(const CTournamentInfo& u) const
{
    return matchSitAndGo(u);
}

// The constructor doesn't call this, so m_sngType comes from the store only once load() has run.
void TTFilterSitAngGoTournaments::loadSitAndGo()
{
    if (m_name.empty())
        return;
    m_sngType = cc::CAppSettings().getInt(settingsKey("SngType"), 0);
}

void TTFilterSitAngGoTournaments::saveSitAndGo()
{
    if (m_name.empty())
        return;
    // Parent keys first, through a qualified call that can't end up in the override that called
    // this method.
    TTFilterTournaments::save();
    cc::CAppSettings().setInt(settingsKey("SngType"), m_sngType);
}

void TTFilterSitAngGoTournaments::load()
{
    TTFilterTournaments::load();
    loadSitAndGo();
}

void TTFilterSitAngGoTournaments::save()
{
    saveSitAndGo();
}

void TTFilterSitAngGoTournaments::reset()
{
    // m_sngType isn't counted by hasActiveOptions, so it has no effect on the advanced switch set
    // by the parent's reset.
    m_sngType = 0;
    TTFilterTournaments::reset();
}

// --- TTFilterPlayerTournaments -----------------------------------------------------------

bool TTFilterPlayerTournaments::matchTournament(const CTournamentInfo& u) const
{
    // Only type 'G' goes through the sit-and-go test; the others would be judged by an m_sngType
    // that doesn't concern them.
    const bool passes =
        u.m_tournamentType == 'G' ? matchSitAndGo(u) : TTFilterTournaments::matchTournament(u);
    // With no ids set, nothing passes.
    return passes && m_tournamentIds.count(u.m_id) != 0;
}

bool TTFilterPlayerTournaments::hasActiveOptions() const
{
    return TTFilterTournaments::hasActiveOptions();
}

void TTFilterPlayerTournaments::load()
{
    // Loads in two passes to keep the player's saved money type: the base load reads it, the full
    // load replaces it with the model's default, and the two lines after that restore it.
    TTFilter::load();
    const bool useMoneyType = m_useMoneyType;
    const int32_t moneyType = m_moneyType;
    TTFilterSitAngGoTournaments::load();
    m_useMoneyType = useMoneyType;
    m_moneyType = moneyType;
}

void TTFilterPlayerTournaments::setTournamentIds(const std::vector<uint32_t>& ids)
{
    m_tournamentIds.clear();
    m_tournamentIds.insert(ids.begin(), ids.end());
}

// --- TTFilterSpinAndGoTournaments --------------------------------------------------------

bool TTFilterSpinAndGoTournaments::matchTournament(const CTournamentInfo& u) const
{
    // The criteria of the other filters play no part here: state 'R' or the player's own
    // registration is enough.
    return u.m_state == 'R' || u.m_playerRegistered;
}

// --- process-wide filters ----------------------------------------------------------------

TTFilterTournaments& tournamentsFilter()
{
    // Never destroyed, so its destructor doesn't save; changes have to be stored through save().
    static TTFilterTournaments* filter = new TTFilterTournaments("Tournaments", false, '_', false, false);
    return *filter;
}

TTFilterSitAngGoTournaments& sitAndGoTournamentsFilter()
{
    static TTFilterSitAngGoTournaments* filter = []
    {
        auto* f = new TTFilterSitAngGoTournaments("SitAndGoTournaments", false, '_', false, false);
        f->m_sngType = 0;
        // The constructor has loaded only the tournament values; this second load adds m_sngType.
        f->TTFilterSitAngGoTournaments::load();
        return f;
    }();
    return *filter;
}

TTFilterSpinAndGoTournaments& spinAndGoTournamentsFilter()
{
    static TTFilterSpinAndGoTournaments* filter =
        new TTFilterSpinAndGoTournaments("SpinAndGoTournaments", false, '_', false, false);
    return *filter;
}

TTFilterPlayerTournaments& playerTournamentsFilter()
{
    static TTFilterPlayerTournaments* filter = []
    {
        auto* f = new TTFilterPlayerTournaments("PlayerTournaments", false, '_', false, false);
        f->m_sngType = 0;
        // The qualified call bypasses the player's override, so the money type starts as the
        // model's default. A later load() through the object brings in the saved one.
        f->TTFilterSitAngGoTournaments::load();
        return f;
    }();
    return *filter;
}

} // namespace Poker::utils
