// The extended lobby in a real window under Xvfb, with the treasure chest corner and the main panels
// placed: "extended-lobby-holdem.png" (Hold'em), "extended-lobby-omaha-bar.png" (the Omaha bar open)
// and "extended-lobby-tournaments.png" (tournaments, the details box empty); the sit-and-go section in
// German.
#include "extendedlobbyfixture.h"
#include "windowshot.h"

#include "gui/base/cskinsmanagers.h"

using namespace lobbytest;
using Poker::forms::CMainLobbyExtended;
using Poker::scl::WIN;

class ExtendedLobbyScreen : public ExtendedLobby
{
};

TEST_F(ExtendedLobbyScreen, HoldemOmahaAndTournaments)
{
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kHoldemTabId);
    lobby.onGameTypeChanged();
    lobby.potTypeGroup().pushByIdx(3);
    lobby.stakesGroup().pushByIdx(0);
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-holdem").isEmpty());

    lobby.selectGameType(10842);
    lobby.onGameTypeChanged();
    lobby.selectGameType(10840);
    lobby.onGameTypeChanged();
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10823);
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-omaha-bar").isEmpty());

    lobby.selectGameType(CMainLobbyExtended::kTournamentsTabId);
    lobby.onGameTypeChanged();
    lobby.applyScheduledType(10969);
    EXPECT_NE(lobby.staticAt("/st_prize_pool"), nullptr);
    EXPECT_FALSE(WIN(lobby.staticAt("/st_selected_tournament_info_background"))->isHidden());
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-tournaments").isEmpty());
}

// "extended-lobby-sng-de.png": the sit-and-go section in German (the longest captions).
TEST_F(ExtendedLobbyScreen, SitAndGoInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kSitAndGoTabId);
    lobby.onGameTypeChanged();
    lobby.applySngType(10976);
    const QString shot = formstest::saveWindowShot(&lobby, "extended-lobby-sng-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(shot.isEmpty());
}
