// The tabbed tournament lobby in a real window: a running tournament's status tab with the take
// seat button ("tabbed-lobby-status.png") and the same over Qt Quick ("tabbed-lobby-quick.png"), and
// the levels, players, prizes and tables tabs ("tabbed-lobby-levels.png", "-players", "-prizes",
// "-tables").

#include "tabbedlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "forms/tournamentlobby/itournamentlobbyprizestabpanel.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include <QImage>

namespace tabbedlobbytest
{

// Runs once per back end, with parameter 0 for widgets and 1 for Qt Quick. It is the one test here
// that does not skip the second.
TEST_P(TabbedLobbyFixture, ScreenshotOfARunningTournamentsStatusTab)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_name = "Sunday Night Owl";
    t.m_start = "2025-12-31 23:15:00";
    t.m_numPlayersRegistered = 48;
    t.m_numPlayersLeft = 31;
    t.m_maxPl = 200;
    t.m_lvlTime = 600;
    t.m_startFunds = 10000;
    setTournament(t);
    // One entry for the tournament, together with Vega's live stack in the list below, is the
    // situation in which the lobby must offer "TakeSeat".
    m_lobbyServices.m_entries[kTournament] = 1;
    m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega", 0, 1, -1, 18400), player(12, "Orion")});
    open();
    refresh();
    m_host->show();
    settle();
    // No tab was clicked, so this also checks that the lobby opens on its status tab. As an ASSERT
    // it stops the test before a picture of the wrong tab is saved.
    ASSERT_TRUE(shown(panel().tabPanel(ITournamentLobbyPanel::idStatusTab)));
    EXPECT_EQ(action(), "TakeSeat");
    // Each back end needs its own file name, or the second run would overwrite the picture of the
    // first.
    const QString path =
        m_host->saveScreenshot(GetParam() == 0 ? "tabbed-lobby-status" : "tabbed-lobby-quick");
    ASSERT_FALSE(path.isEmpty());
    const QImage image(path);
    EXPECT_EQ(image.width(), 800);
    EXPECT_EQ(image.height(), 600);
}

TEST_P(TabbedLobbyFixture, ScreenshotOfTheLevelsTab)
{
    // Comes before any set-up because GTEST_SKIP returns from the test body; the Quick run is then
    // reported as skipped, not as passed.
    if (GetParam() != 0)
        GTEST_SKIP() << "one back end is enough for the tab";
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_name = "Sunday Night Owl";
    t.m_levelGrowthBase = 100;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 10000;
    t.m_numPlayersRegistered = 48;
    t.m_lvlTime = 600;
    setTournament(t);
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 2;
    m_model.m_tournaments.setLevel(kTournament, level);
    open();
    click(ITournamentLobbyPanel::idLevelsTab);
    m_host->show();
    settle();
    ASSERT_TRUE(shown(panel().tabPanel(ITournamentLobbyPanel::idLevelsTab)));
    EXPECT_FALSE(m_host->saveScreenshot("tabbed-lobby-levels").isEmpty());
}

namespace
{

// A running tournament with nine entries at three tables, the logged-in player among them.
void seedRunningTournament(Poker::testsupport::CRecordingDataModel& model)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_name = "Sunday Night Owl";
    t.m_start = "2025-12-31 23:15:00";
    t.m_numPlayersRegistered = 12;
    t.m_numPlayersLeft = 9;
    t.m_maxPl = 200;
    t.m_startFunds = 10000;
    t.m_prizeDistribution = 'T';
    t.m_bnty_useKnockout = true;
    t.m_bnty_MoneyType = 'R';
    t.m_bnty_knockoutValue = 200;
    // Equals twelve entries at a knockout value of 200.
    t.m_bountyPrizePool = 2400;
    model.m_tournaments.setTournamentInfo(t);
    model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    const char* names[] = {"Vega", "Orion", "Lyra", "Deneb", "Mira", "Altair", "Rigel", "Spica", "Naos"};
    std::vector<Poker::CPlayerInTournamentInfo> entries;
    for (uint32_t i = 0; i < 9; ++i)
    {
        // Stacks fall by 2100 from 26000 (Vega) to 9200 (Naos), so the list is already in ranking
        // order.
        entries.push_back(player(77 + i, names[i], 0, 1, -1, 26000 - 2100 * i));
        // Someone still playing has no final place, hence -1 in both ends. The rank by stack goes
        // into the expected place, counted from zero: 0 for Vega, 8 for Naos.
        entries.back().m_place = entries.back().m_placeTo = -1;
        entries.back().m_expectedPlace = entries.back().m_expectedPlaceTo = static_cast<int32_t>(i);
        entries.back().m_tableId = 31 + i / 3;
        // Cycles through 200, 300 and 400, so each table has three different bounties.
        entries.back().m_bntyKnockoutReward = 200 + 100 * (i % 3);
    }
    // Orion is listed twice under id 78: this entry still plays and the one below is out. The loop
    // gave everyone a count of one, so it is raised here to match. Because of this pair a player
    // id alone does not identify a row.
    entries[1].m_entryCnt = 2;
    Poker::CPlayerInTournamentInfo second = player(78, "Orion", 1, 2, 4);
    // The nine still in fill places 0 to 8, so those who are out must come after them: Castor at 9
    // and this entry at 11, the last of twelve.
    second.m_place = second.m_placeTo = 11;
    Poker::CPlayerInTournamentInfo out = player(90, "Castor", 0, 1, 3);
    out.m_place = out.m_placeTo = 9;
    out.m_bntyPrize = 200;
    entries.push_back(second);
    entries.push_back(out);
    model.m_tournaments.setPlayers(kTournament, entries);
    for (uint32_t id : {31u, 32u, 33u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = kTournament;
        table.m_name = CStringUtf8("Night Owl ") + CStringUtf8::fromUInt32(id - 30);
        table.m_seats = 6;
        table.m_plrs = 3;
        model.m_tables.applyTableInfo(table);
        // The largest stack follows the entries above, whose best player at each table is three
        // steps of 2100 below the one before: 26000, 19700 and 13400.
        model.m_tables.setTableCash(id, 6000 + 1500 * (id - 31), 26000 - 2100 * 3 * (id - 31), 12000);
    }
}

Poker::CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to, long long amount,
                                             const char* percent)
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    row.m_mainPrizeAmount = amount;
    row.m_mainPrizePercent = percent;
    return row;
}

} // namespace

TEST_P(TabbedLobbyFixture, ScreenshotOfThePlayersTab)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "one back end is enough for the tab";
    // Makes Lyra, the third entry, the logged-in player. It is set before open(), so the lobby is
    // built with it.
    m_model.m_playerId = 79;
    seedRunningTournament(m_model);
    open();
    click(ITournamentLobbyPanel::idPlayersTab);
    m_host->show();
    settle();
    ASSERT_TRUE(shown(panel().tabPanel(ITournamentLobbyPanel::idPlayersTab)));
    EXPECT_FALSE(m_host->saveScreenshot("tabbed-lobby-players").isEmpty());
}

TEST_P(TabbedLobbyFixture, ScreenshotOfThePrizesTab)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "one back end is enough for the tab";
    seedRunningTournament(m_model);
    // Amount and percentage are per place, not per line. Places 3 to 5 get 800 each, 2400
    // together, which with 4800, 3000 and 1800 makes 12000; likewise three times 6.67% fills the
    // last 20%.
    m_model.m_tournaments.setPrizeDistribution(kTournament,
                                               {prizeRow(0, 0, 4800, "40"), prizeRow(1, 1, 3000, "25"),
                                                prizeRow(2, 2, 1800, "15"), prizeRow(3, 5, 800, "6.67")},
                                               {});
    open();
    click(ITournamentLobbyPanel::idPrizesTab);
    m_host->show();
    settle();
    // The cast gives null for a missing tab as well as for one of another type, so the ASSERT
    // covers both before rows() is used.
    auto* tab = dynamic_cast<Poker::forms::ITournamentLobbyPrizesTabPanel*>(
        panel().tabPanel(ITournamentLobbyPanel::idPrizesTab));
    ASSERT_NE(tab, nullptr);
    // One row per line, not per place: the line for places 3 to 5 counts once.
    EXPECT_EQ(tab->rows().size(), 4u);
    EXPECT_FALSE(m_host->saveScreenshot("tabbed-lobby-prizes").isEmpty());
}

TEST_P(TabbedLobbyFixture, ScreenshotOfTheTablesTab)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "one back end is enough for the tab";
    seedRunningTournament(m_model);
    open();
    click(ITournamentLobbyPanel::idTablesTab);
    m_host->show();
    settle();
    ASSERT_TRUE(shown(panel().tabPanel(ITournamentLobbyPanel::idTablesTab)));
    EXPECT_FALSE(m_host->saveScreenshot("tabbed-lobby-tables").isEmpty());
}

// googletest needs unique parameter names made of letters, digits or underscores. Any value but 0
// is named "Quick", so a third back end needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(BackEnds, TabbedLobbyFixture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("Widgets") : std::string("Quick"); });

} // namespace tabbedlobbytest
