// The tournament information grid: visual states, row lists and property values over the
// tournaments and tables stores.
#include "listsfixture.h"
#include "utils/ctournamentlobbyinfotablehelper.h"

namespace test_tournamentinfotable
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CTournamentInfoEx;
using Poker::cdm::CTournamentEntryStatus;
using Poker::cdm::CTournamentLevelInfo;
using utilstest::str;

using Rows = std::vector<std::pair<int, int>>;

// Each test puts a tournament record, and where needed players, tables, a blind level or the
// player's entry, into the fixture's stores, calls prepareData() on the helper and compares its
// answers with written-out results. The row list and visual state come from prepareData(), so a
// changed record is stored and prepared again. Changes to players, tables, skin texts and the
// clock show without that step, because values are worked out when they are asked for. A fixed
// clock makes the countdowns exact.
constexpr uint32_t kId = 77;

class InfoTable : public utilstest::ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        clock.set("2026-03-05 12:00:00");
        // Placeholders need not appear in order: in the next-level text %1 is the time and %2 the
        // blinds, which gives "Blinds 200/400 in 5 min 0 s". The period patterns drop leading
        // units that are zero, so 90 seconds use the one without hours.
        skin.texts({
            "common-string.none-value:=none",
            "common-format.date-time-period-no-days:=%d h %d min %d s",
            "common-format.date-time-period-no-hours:=%d min %d s",
            "common-format.date-time-period-no-mins:=%d s",
            "common-format.date-time-period:=%ld d %ld h %ld min %ld s",
            "dlg.tournament-lobby.lbl-is-on-break:=break ends in %1",
            "dlg.tournament-lobby.lbl-next-level-info-val:=%2 in %1",
            "common-string.tournament.blinds-no-ante-fmt:=%1/%2",
            "dlg.tournament-lobby.lbl-stacks-val:=%1 %2 %3",
            "dlg.tournament-lobby.lbl-level-info:=Level %1",
        });
        globalTexts({"common-string.tournament.blinds:=Blinds"});
        sources.m_playerId = 500;
    }
    // The default start lies six hours after the fixture's clock, right on the limit where an
    // announced 'S' tournament is still in visual state 2. Moving either of them could change the
    // first rows expected for that case.
    static CTournamentInfoEx record(int32_t state, int32_t type = 'S')
    {
        CTournamentInfoEx u;
        u.m_id = kId;
        u.m_name = "Daily";
        u.m_state = state;
        u.m_tournamentType = type;
        u.m_start = "2026-03-05 18:00:00";
        u.m_moneyType = 'R';
        return u;
    }
    // Stores the record, prepares the helper and reads each row's first and second
    // property back through findRow.
    Rows pairsOf(const CTournamentInfoEx& u)
    {
        sources.tournaments.setTournamentInfo(u);
        helper.prepareData();
        Rows rows;
        for (int i = 0; i < helper.rowCount(); ++i)
        {
            int second = 0;
            // A second property is found by asking findRow() for the ids 1 to 40 and keeping one
            // that lands on row i without being its first property. The second stays 0 for a row
            // with a single property; with three, the highest id would win.
            for (int p = 1; p <= 40; ++p)
                if (p != helper.rowProperty(i) && helper.findRow(p) == i)
                    second = p;
            rows.emplace_back(helper.rowProperty(i), second);
        }
        return rows;
    }
    std::string value(int property) { return str(helper.propertyValue(property)); }

    // The helper is built with the fixture, before SetUp() fills in the skin texts; it still finds
    // them because it looks them up later through the skin pointer.
    CTournamentLobbyInfoTableHelper helper{&skin, kId};
};

TEST_F(InfoTable, VisualStates)
{
    struct Case
    {
        const char* what;
        int32_t state;
        int32_t type;
        uint32_t flags;
        const char* start;
        int32_t lateRegistrationLeft; // the player's entry; 0 = no entry
        int visual;
    };
    // State 6 needs three things at once: 'R' or 'S', the 0x200 flag and a positive time left on
    // the player's entry. Without the flag, or with -5 seconds left, the result is 7. The six-hour
    // limit does not move an 'M' tournament, which stays in state 1 an hour before its start.
    const std::vector<Case> cases{
        {"start in exactly six hours", 'A', 'S', 0, "2026-03-05 18:00:00", 0, 2},
        {"one second more", 'A', 'S', 0, "2026-03-05 18:00:01", 0, 1},
        {"manual start", 'A', 'M', 0, "2026-03-05 13:00:00", 0, 1},
        {"unreadable start", 'A', 'S', 0, "soon", 0, 1},
        {"announced sit-and-go", 'A', 'G', 0, "", 0, 5},
        {"registering", 'G', 'S', 0, "", 0, 3},
        {"registering with late registration", 'G', 'S', 0x200, "", 0, 4},
        {"registering sit-and-go", 'G', 'G', 0x200, "", 0, 5},
        {"running, the entry may still register late", 'R', 'S', 0x200, "", 120, 6},
        {"seating, the entry may still register late", 'S', 'S', 0x200, "", 120, 6},
        {"running, no late registration time left", 'R', 'S', 0x200, "", -5, 7},
        {"running without the flag", 'R', 'S', 0, "", 120, 7},
        {"completed", 'D', 'S', 0, "", 0, 8},
        {"cancelled", 'C', 'S', 0, "", 0, 9},
    };
    for (const Case& c : cases)
    {
        CTournamentInfoEx u = record(c.state, c.type);
        u.m_flags = c.flags;
        u.m_start = c.start;
        u.m_lateRegistrationTimeLimit = 600;
        sources.m_registered.clear();
        if (c.lateRegistrationLeft != 0)
        {
            sources.m_registered.insert(kId);
            CTournamentEntryStatus status;
            status.secondsToLateRegistrationPeriodEnd = c.lateRegistrationLeft;
            status.markReceived(clock);
            sources.tournaments.setEntryStatus(kId, 0, status);
        }
        sources.tournaments.setTournamentInfo(u);
        CTournamentLobbyInfoTableHelper fresh(&skin, kId);
        fresh.prepareData();
        EXPECT_EQ(fresh.currentVisualState(), c.visual) << c.what;
        EXPECT_EQ(fresh.lastVisualState(), c.visual) << c.what;
        EXPECT_GT(fresh.rowCount(), 0) << c.what;
    }
}

// An unrecognised state and an id the store lacks both leave the table empty. The row accessors
// then accept an index with no row behind it, even -1, and answer with 0 or empty text.
TEST_F(InfoTable, UnknownStateOrRecordGivesNoRows)
{
    EXPECT_EQ(pairsOf(record('X')), Rows{});
    EXPECT_EQ(helper.currentVisualState(), 0);
    CTournamentLobbyInfoTableHelper other(&skin, 78);
    other.prepareData();
    EXPECT_EQ(other.rowCount(), 0) << "the store does not hold it";
    EXPECT_EQ(other.rowProperty(0), 0);
    EXPECT_EQ(str(other.rowName(0)), "");
    EXPECT_EQ(str(other.rowValues(-1).first), "");
}

TEST_F(InfoTable, RowListsPerVisualState)
{
    // A row whose caption has no skin text is left out, so the timed and bounty rows can be
    // expected below only because these captions exist.
    skin.texts({"dlg.tournament-lobby.lbl-timed-tourney:=Timed",
                "dlg.tournament-lobby.lbl-timed-tourney-ends:=Ends",
                "dlg.tournament-lobby.lbl-bounty-pool:=Bounty"});
    struct Case
    {
        int32_t state;
        int32_t type;
        uint32_t flags;
        Rows rows;
    };
    // Each pair is a row's first and second property, with 0 for none. Announced 'S' and 'M'
    // tournaments show the same pairs with the halves swapped, {2, 1} against {1, 2}. The 0x200
    // flag adds property 3, beside 2 while registering but as a row of its own at the top once
    // running.
    const std::vector<Case> cases{
        {'A', 'S', 0, {{2, 1}, {5, 4}, {12, 0}, {14, 0}, {16, 0}, {17, 0}, {37, 0}, {39, 0}}},
        {'A', 'M', 0, {{1, 2}, {4, 5}, {12, 0}, {14, 0}, {16, 0}, {17, 0}, {37, 0}, {39, 0}}},
        {'G', 'S', 0, {{2, 0}, {5, 4}, {12, 0}, {14, 0}, {16, 0}, {17, 0}, {37, 0}, {39, 0}}},
        {'G', 'S', 0x200, {{2, 3}, {5, 4}, {12, 0}, {14, 0}, {16, 0}, {17, 0}, {37, 0}, {39, 0}}},
        {'G', 'G', 0, {{6, 0}, {12, 0}, {16, 0}, {17, 0}, {37, 0}, {39, 0}}},
        {'R',
         'S',
         0,
         {{10, 0}, {13, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {16, 0}, {37, 0}, {38, 0}, {39, 0}}},
        {'R',
         'S',
         0x200,
         {{3, 0},
          {10, 0},
          {13, 0},
          {18, 0},
          {19, 0},
          {20, 0},
          {21, 0},
          {22, 0},
          {16, 0},
          {37, 0},
          {38, 0},
          {39, 0}}},
        {'D', 'S', 0, {{7, 10}, {20, 0}, {21, 0}, {8, 11}, {39, 0}}},
        {'C', 'S', 0, {{9, 11}, {14, 0}, {15, 0}, {39, 0}}},
    };
    for (const Case& c : cases)
    {
        CTournamentInfoEx u = record(c.state, c.type);
        u.m_flags = c.flags;
        u.m_timedTournamentDuration = 3600;
        u.m_bnty_useKnockout = true;
        u.m_bnty_useProgressiveKnockout = true; // its caption is missing: not listed
        EXPECT_EQ(pairsOf(u), c.rows) << char(c.state) << char(c.type) << c.flags;
    }
}

TEST_F(InfoTable, OnBreakTheBreakCountsDownAndTheLevelAndAddOnTimesStand)
{
    CTournamentInfoEx u = record('R');
    u.m_flags = 0x1 | 0x4000 | 0x1000;
    sources.tournaments.setTournamentInfo(u);
    CTournamentLevelInfo level;
    level.level = 2;
    level.currentBlind = 100;
    level.nextBlind = 200;
    level.levelTime = 300;
    level.resumeTime = 120;
    level.receivedAt = clock.m_now / 1000000;
    sources.tournaments.setLevel(kId, level);
    sources.m_registered.insert(kId);
    CTournamentEntryStatus status;
    status.secondsToRebuyPeriodEnd = 90;
    status.markReceived(clock);
    sources.tournaments.setEntryStatus(kId, 0, status);
    helper.prepareData();

    // Thirty seconds pass without a new prepareData(). The break falls from 120 to 90 seconds,
    // while the level's 300 and the rebuy period's 90 stay as received.
    clock.m_now += 30 * 1000000LL;
    EXPECT_EQ(value(13), "break ends in 1 min 30 s");
    EXPECT_EQ(value(19), "Blinds 200/400 in 5 min 0 s");
    EXPECT_EQ(value(35), "1 min 30 s");
    // Levels are stored from zero and shown from one, so level 2 reads "Level 3".
    EXPECT_EQ(str(helper.propertyName(18)), "Level 3");

    u.m_flags = 0x4000 | 0x1000; // the break is over: live values
    sources.tournaments.setTournamentInfo(u);
    helper.prepareData();
    // The 30 seconds count now: 300 - 30 = 270 for the level and 90 - 30 = 60 for the entry. The
    // second blind is twice the stored one, 200/400 for the next level and 100/200 for the
    // current.
    EXPECT_EQ(value(19), "Blinds 200/400 in 4 min 30 s");
    EXPECT_EQ(value(35), "1 min 0 s");
    EXPECT_EQ(value(18), "Blinds 100/200");
}

TEST_F(InfoTable, ValuesWithoutTheirSources)
{
    CTournamentInfoEx u = record('R');
    sources.tournaments.setTournamentInfo(u);
    sources.tournaments.setTableIds(kId, {901, 902});
    helper.prepareData();
    EXPECT_EQ(value(37), "-") << "not timed, no skin text";
    EXPECT_EQ(value(22), "none") << "no table in the tables store";
    EXPECT_EQ(value(20), "none") << "not registered";

    Poker::CTableInfo table;
    table.m_tableId = 902;
    table.m_tour = kId;
    table.m_minCash = 1000;
    table.m_maxCash = 9000;
    table.m_avgCash = 4000;
    sources.tables.applyTableInfo(table);
    sources.tables.setTableCash(902, 1000, 9000, 4000);
    // The text shows largest, average, smallest, unlike the argument order above of smallest,
    // largest, average.
    EXPECT_EQ(value(22), "9000 4000 1000");
    skin.texts({"dlg.tournament-lobby.lbl-timed-tourney.no:=untimed"});
    EXPECT_EQ(value(37), "untimed");
}

TEST_F(InfoTable, UnreadableDatesShowNone)
{
    CTournamentInfoEx u = record('A', 'M');
    u.m_regDate = "next week";
    u.m_timedTournamentDuration = 600;
    u.m_start = "later";
    sources.tournaments.setTournamentInfo(u);
    helper.prepareData();
    // Three kinds of date are told apart: text that is no date shows the none text, the all-zero
    // date shows nothing, and a real one shows the time left, here 600 seconds.
    EXPECT_EQ(value(2), "none");
    EXPECT_EQ(value(38), "none");
    u.m_regDate = "0000-00-00 00:00:00";
    sources.tournaments.setTournamentInfo(u);
    helper.prepareData();
    EXPECT_EQ(value(2), "") << "an unset date has no period";
    u.m_regDate = "2026-03-05 12:10:00";
    sources.tournaments.setTournamentInfo(u);
    helper.prepareData();
    EXPECT_EQ(value(2), "10 min 0 s");
}

TEST_F(InfoTable, CompletedPositionAndRebuildOnlyOnChange)
{
    CTournamentInfoEx u = record('D');
    u.m_numPlayersRegistered = 10;
    u.m_numPlayersKicked = 2;
    sources.tournaments.setTournamentInfo(u);
    std::vector<Poker::CPlayerInTournamentInfo> players(3);
    players[0].m_id = 501;
    players[0].m_place = 1;
    players[1].m_id = 500;
    players[1].m_place = 2;
    players[2].m_id = 502;
    players[2].m_place = 0;
    sources.tournaments.setPlayers(kId, players);
    sources.m_registered.insert(kId);
    helper.prepareData();
    // The total is 10 registered minus 2 kicked. The position is the spot in the rank order, not
    // m_place: with places 0, 1 and 2 for players 502, 501 and 500, the logged-in player comes
    // third.
    EXPECT_EQ(value(20), "3/8");
    sources.m_playerId = 9;
    EXPECT_EQ(value(20), "-1/8");
    EXPECT_EQ(helper.findRow(8), 3);
    EXPECT_EQ(helper.findRow(11), 3);
    EXPECT_EQ(helper.findRow(12), -1);
}

TEST_F(InfoTable, RunningPositionFollowsThePlayersRankOrder)
{
    CTournamentInfoEx u = record('R');
    u.m_numPlayersLeft = 3;
    sources.tournaments.setTournamentInfo(u);
    sources.m_registered.insert(kId);
    std::vector<Poker::CPlayerInTournamentInfo> players(4);
    players[0].m_id = 501; // eliminated, placed
    players[0].m_place = 3;
    players[0].m_outLevel = 2;
    players[1].m_id = 502; // in play, the largest stack
    players[1].m_cash = 900;
    players[2].m_id = 500; // the logged-in player, in play
    players[2].m_cash = 300;
    players[3].m_id = 503; // in play, same stack, ranked by name
    players[3].m_cash = 300;
    players[3].m_nick = "a";
    players[2].m_nick = "b";
    sources.tournaments.setPlayers(kId, players);
    helper.prepareData();
    // The order is 502 with 900, then 503 "a" and 500 "b" with 300 each, then 501, which already
    // has place 3.
    EXPECT_EQ(value(20), "3/3") << "entries still in rank before placed ones, by stack, then name";
    players[3].m_outLevel = 2; // out but not placed yet: before those still in at equal places
    sources.tournaments.setPlayers(kId, players);
    EXPECT_EQ(value(20), "3/3");
    players[2].m_cash = 1000; // a larger stack moves the player up
    sources.tournaments.setPlayers(kId, players);
    // The eliminated but unplaced 503 stays first, so the largest stack brings player 500 only to
    // second. The total stays 3 because m_numPlayersLeft was not changed.
    EXPECT_EQ(value(20), "2/3");
}

} // namespace test_tournamentinfotable
