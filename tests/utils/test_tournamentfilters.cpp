// Tournament filters: scheduled types, special tournaments, states and start times,
// registration, buy-in types, sit-and-go types, spin-and-go and the player's tournaments.
#include "records/tournament/ctournamentinfo.h"
#include "utils/ttfiltertournaments.h"
#include "utilsfixture.h"

namespace
{

using namespace Poker::utils;
using Poker::CTournamentInfo;
using utilstest::UtilsTest;

// Checks which tournament records the filters let through. scheduled() and sitAndGo() build
// complete records, a test alters the field in question, and matchTournament() gives the verdict.
// Filters keep their settings between calls and the tests reconfigure one filter step by step, so
// the order of statements matters. The tests of states, buy-in types and satellites turn on
// m_useAdvancedOptions before they match.
CTournamentInfo scheduled(uint32_t id, const char* name, int32_t state = 'G')
{
    CTournamentInfo u;
    u.m_id = id;
    u.m_name = name;
    u.m_tournamentType = 'S';
    u.m_state = state;
    u.m_buyIn = 1000;
    u.m_fee = 100;
    u.m_moneyType = 'R';
    u.m_start = "2026-03-05 12:30:00";
    return u;
}

// Starts from a scheduled record and changes what makes it a sit-and-go. The table size stays at 6
// while the player limit varies, so 18 players need more than one table. The start is cleared; a
// test that needs one sets it.
CTournamentInfo sitAndGo(uint32_t id, const char* name, uint32_t maxPlayers = 6)
{
    CTournamentInfo u = scheduled(id, name);
    u.m_tournamentType = 'G';
    u.m_prizeDistribution = 'T';
    u.m_maxPl = maxPlayers;
    u.m_tblSize = 6;
    u.m_start.clear();
    return u;
}

// Only the last argument varies, so the tests share one neutral starting filter.
TTFilterTournaments unnamed(bool showReg = false)
{
    return TTFilterTournaments("", false, '_', false, showReg);
}

TEST_F(UtilsTest, SpecialTournamentNames)
{
    // Names are searched for a phrase without regard to case. The space counts: "Pro-duel" below
    // is not special.
    EXPECT_TRUE(isProDuel(scheduled(1, "Sunday PRO DUEL final")));
    EXPECT_TRUE(isSuperProBattle(scheduled(1, "the Super PRO battle")));
    EXPECT_TRUE(isSpecialTournament(scheduled(1, "the Super PRO battle")));
    EXPECT_FALSE(isSpecialTournament(scheduled(1, "Pro-duel")));
    EXPECT_TRUE(isSatellite(scheduled(1, "SaTeLLite to main")));
}

// Type 5 decides alone: only special tournaments of the chosen kind pass.
TEST_F(UtilsTest, ScheduledTypesWithSpecialOnesDecideAlone)
{
    TTFilterTournaments filter = unnamed();
    filter.addScheduledType(1);
    filter.addScheduledType(5);
    CTournamentInfo regular = scheduled(1, "Daily");
    // Flag 0x4 satisfies type 1, so the refusal below is due to type 5 alone; once type 5 is
    // removed the same record passes.
    regular.m_flags = 0x4;
    const CTournamentInfo duel = scheduled(2, "Big PRO DUEL night");
    const CTournamentInfo battle = scheduled(3, "Super Pro Battle");
    EXPECT_FALSE(filter.matchTournament(regular));
    EXPECT_TRUE(filter.matchTournament(duel));
    EXPECT_TRUE(filter.matchTournament(battle));
    // Until this is set both kinds pass. Value 1 shuts out the battle, and 9 stands for no kind,
    // so even the duel fails.
    filter.m_specialTournType = 1;
    EXPECT_FALSE(filter.matchTournament(battle));
    filter.m_specialTournType = 9;
    EXPECT_FALSE(filter.matchTournament(duel));

    filter.removeScheduledType(5);
    EXPECT_TRUE(filter.matchTournament(regular));
    EXPECT_FALSE(filter.matchTournament(duel)) << "special tournaments fail the regular types";
    // Without 0x4 the record no longer counts as type 1, though its name and amounts are
    // unchanged.
    regular.m_flags = 0;
    EXPECT_FALSE(filter.matchTournament(regular));

    filter.setScheduledType(2);
    // Both amounts must go to zero for a free tournament; the flags are already clear, so type 2
    // cannot pass because of them.
    regular.m_buyIn = 0;
    regular.m_fee = 0;
    EXPECT_TRUE(filter.matchTournament(regular)) << "type 2: free scheduled";
    filter.setScheduledType(4);
    regular.m_flags = 0x10000;
    EXPECT_TRUE(filter.matchTournament(regular)) << "type 4: satellite bit";
}

TEST_F(UtilsTest, StartsWithinTheHourOrDay)
{
    TTFilterTournaments filter = unnamed();
    filter.m_useAdvancedOptions = true;
    // The expected results need the fixture's clock to stand between 11:55 and 12:30 on that day:
    // 12:30 is still ahead, 14:00 is over an hour away and 11:55 has passed.
    filter.setTournamentState(tsxWithinHour);
    CTournamentInfo soon = scheduled(1, "a");
    soon.m_start = "2026-03-05 12:30:00";
    CTournamentInfo later = scheduled(2, "b");
    later.m_start = "2026-03-05 14:00:00";
    CTournamentInfo started = scheduled(3, "c");
    started.m_start = "2026-03-05 11:55:00";
    CTournamentInfo unreadable = scheduled(4, "d");
    // A start that cannot be read as a date is refused, not treated as starting now.
    unreadable.m_start = "next tuesday";
    CTournamentInfo sng = sitAndGo(5, "e");
    // The same start as the first record, so only the tournament type can cause the refusal.
    sng.m_start = "2026-03-05 12:30:00";

    EXPECT_TRUE(filter.matchTournament(soon));
    EXPECT_FALSE(filter.matchTournament(later));
    EXPECT_FALSE(filter.matchTournament(started));
    EXPECT_FALSE(filter.matchTournament(unreadable));
    EXPECT_FALSE(filter.matchTournament(sng));

    // The day includes the hour: both future starts pass, while the past one stays out.
    filter.setTournamentState(tsxWithinDay);
    EXPECT_TRUE(filter.matchTournament(later));
    EXPECT_TRUE(filter.matchTournament(soon));
    EXPECT_FALSE(filter.matchTournament(started));
    EXPECT_FALSE(filter.matchTournament(sng)) << "a sit-and-go never starts soon";
}

TEST_F(UtilsTest, StateSitAndGoDecidesAlone)
{
    TTFilterTournaments filter = unnamed();
    filter.m_useAdvancedOptions = true;
    filter.addTournamentState(tsxSitAndGo);
    // States normally add up, but beside the sit-and-go choice this one has no effect: the running
    // scheduled record is refused.
    filter.addTournamentState('R');
    EXPECT_FALSE(filter.matchTournament(scheduled(1, "a", 'R')));
    EXPECT_TRUE(filter.matchTournament(sitAndGo(2, "b")));
    CTournamentInfo spin = sitAndGo(3, "c");
    // Prize distribution 'P' alone takes the record out of the sit-and-go choice.
    spin.m_prizeDistribution = 'P';
    EXPECT_FALSE(filter.matchTournament(spin));

    // Setting replaces the earlier choices, where adding extends them. If sit-and-go were still in
    // the set, the scheduled records below could not pass.
    filter.setTournamentState(tsxLateRegistration);
    CTournamentInfo late = scheduled(4, "d", 'R');
    EXPECT_FALSE(filter.matchTournament(late));
    late.m_flags = 0x200;
    EXPECT_TRUE(filter.matchTournament(late));
    // State 'S' passes without the flag; only the running record needs 0x200.
    EXPECT_TRUE(filter.matchTournament(scheduled(5, "e", 'S')));
}

TEST_F(UtilsTest, ShowRegisteringWithLateRegistration)
{
    TTFilterTournaments filter = unnamed(true);
    // The filter does not turn the switch on by itself here, so the test copies the answer over.
    // The showReg argument alone makes it true.
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    ASSERT_TRUE(filter.m_useAdvancedOptions);
    CTournamentInfo running = scheduled(1, "a", 'R');
    EXPECT_FALSE(filter.matchTournament(running));
    running.m_flags = 0x200;
    EXPECT_TRUE(filter.matchTournament(running));
    EXPECT_TRUE(filter.matchTournament(scheduled(2, "b", 'G')));
    // The announced state 'A' is neither registering nor late, so it stays out.
    EXPECT_FALSE(filter.matchTournament(scheduled(3, "c", 'A')));
}

TEST_F(UtilsTest, BuyInAndSatelliteChoices)
{
    TTFilterTournaments filter = unnamed();
    filter.m_useAdvancedOptions = true;
    filter.setBuyInType(btFreezeOut);
    CTournamentInfo addOn = scheduled(1, "a");
    // Flag 0x4000 marks an add-on, which rules out a freeze-out; the record without flags passes.
    addOn.m_flags = 0x4000;
    EXPECT_FALSE(filter.matchTournament(addOn));
    EXPECT_TRUE(filter.matchTournament(scheduled(2, "b")));
    // Buy-in types are alternatives: one match is enough, so the record refused above now passes.
    filter.addBuyInType(btAddOn);
    EXPECT_TRUE(filter.matchTournament(addOn));

    // Cleared so that the satellite choice alone decides the results below.
    filter.m_buyInTypes.clear();
    CTournamentInfo satellite = scheduled(3, "c");
    satellite.m_flags = 0x40;
    // Choice 1 refuses satellites and choice 2 passes nothing else. Choice 3 refuses this one,
    // which carries only flag 0x40.
    filter.m_satelliteType = 1;
    EXPECT_FALSE(filter.matchTournament(satellite));
    filter.m_satelliteType = 2;
    EXPECT_TRUE(filter.matchTournament(satellite));
    EXPECT_FALSE(filter.matchTournament(scheduled(4, "d")));
    filter.m_satelliteType = 3;
    EXPECT_FALSE(filter.matchTournament(satellite));
}

TEST_F(UtilsTest, TournamentNameAndActiveOptions)
{
    TTFilterTournaments filter = unnamed();
    // The name matches anywhere in the text and in any case. It does not count as an active
    // option, as the check below shows.
    filter.m_nameFilter = "SUNDAY";
    EXPECT_TRUE(filter.matchTournament(scheduled(1, "Big sunday")));
    EXPECT_FALSE(filter.matchTournament(scheduled(2, "Monday")));

    EXPECT_FALSE(filter.hasActiveOptions());
    filter.setScheduledType(1);
    // Scheduled type, special kind and stakes are left out of hasActiveOptions(); the pot type set
    // afterwards is what turns it true.
    filter.m_specialTournType = 2;
    filter.setStakesType(1);
    EXPECT_FALSE(filter.hasActiveOptions());
    filter.setPotType('F');
    EXPECT_TRUE(filter.hasActiveOptions());
    // Resetting clears the choices but keeps the name filter.
    filter.reset();
    EXPECT_FALSE(filter.m_useAdvancedOptions);
    EXPECT_TRUE(filter.m_scheduledTypes.empty());
    EXPECT_EQ(filter.m_nameFilter, "SUNDAY");
}

TEST_F(UtilsTest, SitAndGoTypes)
{
    TTFilterSitAngGoTournaments filter("", false, '_', false, false);
    // Two seats and a satellite name: the name wins, so it passes type 4 but neither type 1 nor
    // the heads-up type 3.
    const CTournamentInfo headsUpSatellite = sitAndGo(1, "Heads-up SaTeLLite", 2);
    const CTournamentInfo single = sitAndGo(2, "Single", 6);
    const CTournamentInfo multi = sitAndGo(3, "Multi", 18);
    const CTournamentInfo headsUp = sitAndGo(4, "Duo", 2);
    // The special name keeps this record out of every type but 5, even out of type 0, which passes
    // the other four.
    const CTournamentInfo duel = sitAndGo(5, "pro duel", 2);

    // Each row holds a type and the verdicts for the five records in the order of the array below.
    // Type 1 takes limits that fit one table (6 and 2), type 2 the limit of 18, and type 6 matches
    // nothing.
    const struct
    {
        int32_t type;
        bool results[5];
    } cases[] = {
        {0, {true, true, true, true, false}},     {1, {false, true, false, true, false}},
        {2, {false, false, true, false, false}},  {3, {false, false, false, true, false}},
        {4, {true, false, false, false, false}},  {5, {false, false, false, false, true}},
        {6, {false, false, false, false, false}},
    };
    for (const auto& c : cases)
    {
        filter.m_sngType = c.type;
        // The order must stay in step with the results columns, since both are read with the same
        // index.
        const CTournamentInfo* records[] = {&headsUpSatellite, &single, &multi, &headsUp, &duel};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(filter.matchTournament(*records[i]), c.results[i])
                << "type " << c.type << " record " << i;
    }
}

TEST_F(UtilsTest, SpinAndGoAndPlayerTournaments)
{
    TTFilterSpinAndGoTournaments spin("", true, 'R', true, true);
    spin.setStakesType(1);
    CTournamentInfo running = sitAndGo(1, "spin");
    running.m_state = 'R';
    // The filter was built with 'R' and given a stakes type, yet this play-money record passes:
    // neither is applied to spin-and-go.
    running.m_moneyType = 'P';
    EXPECT_TRUE(spin.matchTournament(running)) << "any money type and stake class";
    CTournamentInfo waiting = sitAndGo(2, "spin");
    EXPECT_FALSE(spin.matchTournament(waiting));
    // A record that is not running needs the player's own registration to pass. Both records keep
    // distribution 'T', so the verdicts do not rest on it.
    waiting.m_playerRegistered = true;
    EXPECT_TRUE(spin.matchTournament(waiting));

    TTFilterPlayerTournaments mine("", false, '_', false, false);
    const CTournamentInfo own = scheduled(7, "own");
    EXPECT_FALSE(mine.matchTournament(own)) << "an empty id set passes nothing";
    // The id set is the first gate, and an empty one means no tournaments, not all of them.
    mine.setTournamentIds({7});
    EXPECT_TRUE(mine.matchTournament(own));
    mine.m_sngType = 2;
    EXPECT_TRUE(mine.matchTournament(own)) << "a scheduled one is not judged by the sit-and-go type";
    // The id is in the set, so the refusal comes from the sit-and-go type: 6 players fit one
    // table, while type 2 wants more.
    CTournamentInfo sng = sitAndGo(7, "own sng", 6);
    EXPECT_FALSE(mine.matchTournament(sng));
}

} // namespace
