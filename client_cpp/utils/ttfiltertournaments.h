/*
 * Declares the filters that decide which tournaments a list shows, judged from a CTournamentInfo
 * record and a set of criteria. The base class holds the common criteria; the sit-and-go filter
 * adds a type of its own, the player filter adds a set of ids on top of that, and the spin-and-go
 * filter replaces only the match. The accessors at the end hand out shared objects, so a criterion
 * changed by one caller is seen by the others.
 */
#pragma once

#include "utils/ttfilter.h"

namespace Poker::utils
{

// Extended tournament states: the record's own state letters, plus these.
enum TournamentStateEx : int32_t
{
    // The letters are kept as numbers in a set of int32_t, so case counts ('N' is 78, 'l' is 108)
    // and a new value must not repeat a letter in use.
    tsxSitAndGo = 'N',
    tsxLateRegistration = 'l',
    tsxWithinHour = 'h',
    tsxWithinDay = 'd',
    tsxAll = 'a'
};
// 1 freeze-out, 2 rebuy, 3 add-on.
enum BuyInType : int32_t
{
    btFreezeOut = 1,
    btRebuy = 2,
    btAddOn = 3
};

bool isProDuel(const Poker::CTournamentInfo& tournament);
bool isSuperProBattle(const Poker::CTournamentInfo& tournament);
bool isSpecialTournament(const Poker::CTournamentInfo& tournament);
bool isSatellite(const Poker::CTournamentInfo& tournament);

class TTFilterTournaments : public TTFilter
{
public:
    // bool and int32_t convert to each other silently, so swapped arguments still compile.
    TTFilterTournaments(const lum::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                        bool hidePlayMoney, bool showReg);
    ~TTFilterTournaments() override;
    TTFilterTournaments(const TTFilterTournaments&) = default;
    TTFilterTournaments& operator=(const TTFilterTournaments&) = default;

    bool matchTournament(const Poker::CTournamentInfo& tournament) const override;
    bool hasActiveOptions() const override;
    void load() override;
    void save() override;
    void reset() override;

    KAV_CRITERION_OPS(ScheduledType, m_scheduledTypes, int32_t)
    KAV_CRITERION_OPS(TournamentState, m_tournamentStates, int32_t)
    KAV_CRITERION_OPS(BuyInType, m_buyInTypes, int32_t)

    bool m_showReg = false;
    std::set<int32_t> m_scheduledTypes;
    int32_t m_specialTournType = 0;
    std::set<int32_t> m_tournamentStates;
    std::set<int32_t> m_buyInTypes;
    int32_t m_satelliteType = 0;
    lum::base::CStringUtf8 m_nameFilter;

protected:
    // Virtual so that the sit-and-go branch can name another key; called from this class's
    // constructor it would still give this one.
    const char* legacyStakesKey() const override { return "ScheduledStakesType"; }
    bool isSpecialOfChosenKind(const Poker::CTournamentInfo& tournament) const;

private:
    void loadTournaments();
    void saveTournaments();
    bool matchScheduledTypes(const Poker::CTournamentInfo& tournament) const;
    bool matchStates(const Poker::CTournamentInfo& tournament) const;
};

class TTFilterSitAngGoTournaments : public TTFilterTournaments
{
public:
    TTFilterSitAngGoTournaments(const lum::base::CStringUtf8& name, bool useMoneyType, int32_t moneyType,
                                bool hidePlayMoney, bool showReg);
    ~TTFilterSitAngGoTournaments() override;
    TTFilterSitAngGoTournaments(const TTFilterSitAngGoTournaments&) = default;
    TTFilterSitAngGoTournaments& operator=(const TTFilterSitAngGoTournaments&) = default;

    bool matchTournament(const Poker::CTournamentInfo& tournament) const override;
    void load() override;
    void save() override;
    void reset() override;

    int32_t m_sngType = 0;

protected:
    const char* legacyStakesKey() const override { return "SngStakesType"; }
    bool matchSitAndGo(const Poker::CTournamentInfo& tournament) const;
    void loadSitAndGo();
    void saveSitAndGo();
};

class TTFilterPlayerTournaments : public TTFilterSitAngGoTournaments
{
public:
    using TTFilterSitAngGoTournaments::TTFilterSitAngGoTournaments;

    bool matchTournament(const Poker::CTournamentInfo& tournament) const override;
    bool hasActiveOptions() const override;
    // Only load is replaced: save and reset are the sit-and-go versions, whose class has no
    // m_tournamentIds.
    void load() override;
    void setTournamentIds(const std::vector<uint32_t>& ids);

    std::unordered_set<uint32_t> m_tournamentIds;
};

// The stakes key is inherited too, so it is "ScheduledStakesType" and not "SngStakesType".
class TTFilterSpinAndGoTournaments : public TTFilterTournaments
{
public:
    using TTFilterTournaments::TTFilterTournaments;

    bool matchTournament(const Poker::CTournamentInfo& tournament) const override;
};

// Process-wide tournament filters, created on first use and never destroyed.
TTFilterTournaments& tournamentsFilter();
// Bind the result to a reference: changes made to a copy do not reach the shared filter.
TTFilterSitAngGoTournaments& sitAndGoTournamentsFilter();
TTFilterSpinAndGoTournaments& spinAndGoTournamentsFilter();
TTFilterPlayerTournaments& playerTournamentsFilter();

} // namespace Poker::utils
