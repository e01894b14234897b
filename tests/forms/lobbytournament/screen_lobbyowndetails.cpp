// The main lobby of a skin without the details panel in a real window under Xvfb:
// "lobby-tournament-own.png", the Tournaments view with a scheduled tournament selected and its
// details in the lobby's own block.
#include "hostwindow.h"
#include "lobbyregistrationfixture.h"
#include "recordingbannerview.h"

#include <QWidget>

namespace lobbyregistrationtest
{

class LobbyOwnDetailsScreen : public LobbyOwnDetails
{
protected:
    kavtest::CRecordingBannerViews m_views;
};

TEST_F(LobbyOwnDetailsScreen, TheSelectedTournamentInTheLobbysOwnBlock)
{
    Poker::CTournamentInfoEx t = scheduled("2026-03-10 14:30:00");
    t.m_name = "Sunday Starter";
    t.m_regDate = "2026-03-10 13:00:00";
    t.m_numPlayersRegistered = 42;
    t.m_maxEntries = 3;
    t.m_gameType = 'H';
    t.m_potType = 'U';
    t.m_bnty_useKnockout = true;
    t.m_bnty_useProgressiveKnockout = true;
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    CMainLobby& lobby = start();
    m_model.tournaments.applyTournamentsList({t});
    m_model.tournaments.setTournamentInfo(t);
    m_recording.m_tournaments.setTournamentInfo(t);
    lobby.setStatusText("Ready");
    // The player's way to the list: the Tournaments tab, then the row.
    lobby.buttonClicked(lobby.button(10854));
    ASSERT_EQ(lobby.activeTabIndex(), 32);
    lobby.queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
            .get());
    Poker::scl::CGrid* grid = lobby.visibleGrid(32);
    ASSERT_TRUE(grid && grid->isWindow());
    grid->selectRow(0);
    lobby.gridSelChanged(grid, 0, -1);
    answerDetails();
    EXPECT_TRUE(shown("/st_prize_pool"));
    EXPECT_EQ(text("/st_start"), "2 h 30 min");
    auto* widget = qobject_cast<QWidget*>(lobby.qObject());
    ASSERT_NE(widget, nullptr);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    QTest::qWait(100);
    const QString file = kavtest::screenshotDir() + "/lobby-tournament-own" +
                         qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
    EXPECT_TRUE(widget->grab().save(file)) << file.toStdString();
}

} // namespace lobbyregistrationtest
