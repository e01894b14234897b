// The extended lobby in a real window under Xvfb, with the treasure chest corner and the main panels
// placed: "extended-lobby-holdem.png" (Hold'em), "extended-lobby-omaha-bar.png" (the Omaha bar open)
// and "extended-lobby-tournaments.png" (tournaments, the details box empty).
#include "extendedlobbyfixture.h"
#include "windowshot.h"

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
