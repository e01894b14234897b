// The tabbed tournament lobby in a real window: a running tournament's status tab with the take
// seat button ("tabbed-lobby-status.png") and the same over Qt Quick ("tabbed-lobby-quick.png").

#include "tabbedlobbyfixture.h"

#include "cdm/stores/ctournamententrystatus.h"

#include <QImage>

namespace tabbedlobbytest
{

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
    m_lobbyServices.m_entries[kTournament] = 1;
    m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega", 0, 1, -1, 18400), player(12, "Orion")});
    open();
    refresh();
    m_host->show();
    settle();
    ASSERT_TRUE(shown(panel().tabPanel(ITournamentLobbyPanel::idStatusTab)));
    EXPECT_EQ(action(), "TakeSeat");
    const QString path =
        m_host->saveScreenshot(GetParam() == 0 ? "tabbed-lobby-status" : "tabbed-lobby-quick");
    ASSERT_FALSE(path.isEmpty());
    const QImage image(path);
    EXPECT_EQ(image.width(), 800);
    EXPECT_EQ(image.height(), 600);
}

TEST_P(TabbedLobbyFixture, ScreenshotOfTheLevelsTab)
{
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

INSTANTIATE_TEST_SUITE_P(BackEnds, TabbedLobbyFixture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("Widgets") : std::string("Quick"); });

} // namespace tabbedlobbytest
