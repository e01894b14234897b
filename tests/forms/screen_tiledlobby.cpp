// The tiled lobby's base in a real window under Xvfb, on the lobby doubles: "tiled-tabs-holdem.png"
// (the top row with its counts, the Hold'em rows: pot type, stakes, group activity, filter bar) and
// "tiled-tabs-omaha.png" (the Omaha menu open: its bar below the top row).
#include "recordingbannerview.h"
#include "tiledlobbyskin.h"
#include "windowshot.h"

using namespace tiledtest;

namespace
{

class TiledLobbyScreen : public TiledLobbySkin
{
protected:
    // A room with tables of several games; the counts come with the reply for all games.
    CSkinnedLobby& openCounted()
    {
        std::vector<Poker::CTableInfo> tables;
        uint32_t id = 1;
        for (const auto& [code, n] : std::vector<std::pair<int32_t, int>>{
                 {'H', 12}, {'O', 5}, {'P', 2}, {'S', 3}, {'N', 1}, {'F', 2}, {'D', 1}, {'#', 2}})
            for (int i = 0; i < n; ++i)
                tables.push_back(lobbytest::table(id++, code));
        m_model.tables.applyTables(tables, 0, false);
        m_model.figures.activeTables = 28;
        m_model.figures.sessions = 311;
        m_model.figures.activePlayers = 97;
        CSkinnedLobby& lobby = open();
        lobby.gameTypeTabClicked(10841);
        lobby.queueNotification(lobbytest::tablesReply(0).get());
        lobby.queueNotification(
            std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntLobbyStateUpdated)
                .get());
        return lobby;
    }

    kavtest::CRecordingBannerViews m_views;
};

} // namespace

TEST_F(TiledLobbyScreen, HoldemWithCountsAndRows)
{
    CSkinnedLobby& lobby = openCounted();
    EXPECT_EQ(lobby.tabCaption("dlg.mainlobby.btn-gt-holdem"), "Hold'em (12)");
    EXPECT_TRUE(lobby.isShown(lobby.potRowGroup()));
    EXPECT_FALSE(formstest::saveWindowShot(lobby.dialogWindow(), "tiled-tabs-holdem").isEmpty());
}

TEST_F(TiledLobbyScreen, TheOmahaBar)
{
    CSkinnedLobby& lobby = openCounted();
    lobby.gameTypeTabClicked(10842);
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10823);
    EXPECT_FALSE(formstest::saveWindowShot(lobby.dialogWindow(), "tiled-tabs-omaha").isEmpty());
}
