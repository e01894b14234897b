// The program with the tiled lobby against the local room: "--lobby=tiled" opens it and keeps the
// choice for the next start; the player logs in, the room's cash tables show as tiles
// ("flow-tiled-lobby.png") and a click on a tile opens that table's window ("flow-tiled-table.png");
// a tournament tile opens its tabbed panel ("flow-tiled-tournament.png"), the account button the
// account pages ("flow-tiled-account.png") and the wallet the balances ("flow-tiled-wallet.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"
#include "main/lobbychoice.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/table/window/ctabledialog.h"
#include "gui/table/ctabledialogbase.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace screentiledlobbytest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// A tap on the list's cell at the line and position, as the kinetic list reports it once its
// scroller settles (a synthesized mouse press does not drive the scroller under Xvfb).
bool tapCell(Poker::forms::CMainLobbyTiled& lobby, Poker::scl::CWidgetTouchedListView& list, int line,
             int position)
{
    if (!programtest::shown(Poker::scl::WIN(&list)))
        return false;
    lobby.listViewCellClicked(&list, line, position, Poker::scl::CPoint(10, 10));
    return true;
}

} // namespace

TEST(LobbyChoice, TheSettingPicksTheLobbyAndUnknownValuesOpenTheMainOne)
{
    using Poker::main::ELobbyWindow;
    struct
    {
        const char* setting;
        bool hasTiledSkin;
        ELobbyWindow lobby;
    } cases[] = {{"", true, ELobbyWindow::main},       {"main", true, ELobbyWindow::main},
                 {"tiled", true, ELobbyWindow::tiled}, {"tiled", false, ELobbyWindow::main},
                 {"bogus", true, ELobbyWindow::main},  {"Tiled", true, ELobbyWindow::main}};
    for (const auto& c : cases)
        EXPECT_EQ(Poker::main::chooseLobbyWindow(c.setting, c.hasTiledSkin), c.lobby)
            << c.setting << " " << c.hasTiledSkin;
}

TEST(LobbyChoice, TheLobbyArgumentLeavesTheOthersInOrder)
{
    std::string words[] = {"kavpoker", "-style", "--lobby=tiled", "fusion"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    int argc = 4;
    EXPECT_EQ(std::string(Poker::main::takeLobbyArgument(argc, argv).c_str()), "tiled");
    ASSERT_EQ(argc, 3);
    EXPECT_STREQ(argv[1], "-style");
    EXPECT_STREQ(argv[2], "fusion");
    EXPECT_EQ(argv[3], nullptr);
    // Without the argument nothing changes.
    EXPECT_TRUE(Poker::main::takeLobbyArgument(argc, argv).empty());
    EXPECT_EQ(argc, 3);
}

TEST(TiledLobbyFlow, TheChosenTiledLobbyListsTheRoomsTablesAndATapOpensOne)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool tiled = false;
    bool listed = false;
    bool opened = false;
    bool shots = false;
    std::string stored;
    int styled = 0;
    int unstyled = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            tiled = lobby != nullptr && windows.m_window->mainLobby() == nullptr;
            stored = Poker::cc::CAppSettings().getString("Lobby/Window").c_str();
            if (!lobby)
                return 4;
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 5;
            // The player's "all games" tab: the room's cash tables of the default money as tiles.
            Poker::scl::IButton* all = nullptr;
            for (const Poker::forms::GameTypeTabButton* tab : lobby->gameTypeTabButtons())
                if (tab->listView.isAllTables() && programtest::shown(Poker::scl::WIN(tab->button)))
                    all = tab->button;
            if (!all || !programtest::click(Poker::scl::WIN(all)))
                return 6;
            listed = programtest::waitUntil([&] { return lobby->tables().FltCount() > 0; }, roomtest::kLimit);
            if (!listed)
                return 7;
            // The room's styled tables carry the style the tiles read; the others none.
            for (size_t i = 0; i < lobby->tables().FltCount(); ++i)
            {
                const Poker::CTableInfo& t = lobby->tables().FltAt(i);
                const Poker::utils::CRecordStyle* style = lobby->tables().styleOf(t.m_tableId);
                if (t.m_name == "Alderney" || t.m_name == "Fetlar")
                    styled += style && style->valid && style->backgroundColor > 0xFFFFFFu ? 1 : 0;
                else if (style)
                    ++unstyled;
            }
            QTest::qWait(300);
            shots = programtest::saveShot(lobby, "flow-tiled-lobby");
            const Poker::CTableInfo table = lobby->tables().FltAt(0);
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(
                table.hasFlag(Poker::CTableInfoPermanent::flagFastFold), table.m_tableId, false, 0);
            Poker::cc::CAppManager& manager = *windows.m_manager;
            if (!tapCell(*lobby, lobby->allTablesList(), 0, 0))
                return 8;
            opened = programtest::waitUntil(
                [&] { return manager.tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            if (opened)
                if (Poker::forms::CTableDialog* poker = programtest::topWindow<Poker::forms::CTableDialog>())
                {
                    QTest::qWait(200);
                    shots = programtest::saveShot(poker, "flow-tiled-table") && shots;
                }
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(tiled);
    EXPECT_EQ(stored, "tiled");
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shots);
    EXPECT_EQ(styled, 2);
    EXPECT_EQ(unstyled, 0);
}

TEST(TiledLobbyFlow, ATournamentTileTheAccountAndTheWallet)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool offeredLogin = false; // logged in (through the data model)
    bool tournamentPanel = false;
    bool account = false;
    bool wallet = false;
    bool shots = true;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (!lobby)
                return 4;
            programtest::CLoginFormCloser closer;
            offeredLogin = programtest::loginThroughModel(windows, kPlayer, kPassword);
            if (!offeredLogin)
                return 5;
            // The scheduled tournaments' tab: the room's tournaments as tiles.
            Poker::scl::IButton* tournaments = nullptr;
            for (const Poker::forms::GameTypeTabButton* tab : lobby->gameTypeTabButtons())
                if (tab->listView.isScheduledTournaments() &&
                    programtest::shown(Poker::scl::WIN(tab->button)))
                    tournaments = tab->button;
            if (!tournaments || !programtest::click(Poker::scl::WIN(tournaments)))
                return 6;
            if (!programtest::waitUntil([&] { return lobby->tournaments().FltCount() > 0; },
                                        roomtest::kLimit))
                return 7;
            QTest::qWait(200);
            if (!tapCell(*lobby, lobby->tournamentsList(), 0, 0))
                return 8;
            tournamentPanel = programtest::waitUntil([&] { return lobby->tournamentLobbyPanel() != nullptr; },
                                                     roomtest::kLimit);
            if (!tournamentPanel)
                return 9;
            QTest::qWait(500);
            shots = programtest::saveShot(lobby, "flow-tiled-tournament") && shots;
            // Back to the lobby: the panel closes as its own window.
            if (auto* form = dynamic_cast<Poker::scl::IForm*>(lobby->tournamentLobbyPanel()))
                form->closeForm(0);
            programtest::waitUntil([&] { return lobby->tournamentLobbyPanel() == nullptr; },
                                   roomtest::kLimit);
            // The account button opens the account pages.
            if (!programtest::click(Poker::scl::WIN(&lobby->accountButton())))
                return 10;
            account =
                programtest::waitUntil([&] { return lobby->accountPanel() != nullptr; }, roomtest::kLimit);
            QTest::qWait(400);
            shots = programtest::saveShot(lobby, "flow-tiled-account") && shots;
            if (!programtest::click(Poker::scl::WIN(&lobby->accountButton())))
                return 11;
            programtest::waitUntil([&] { return lobby->accountPanel() == nullptr; }, roomtest::kLimit);
            // The wallet shows the balances.
            if (!programtest::click(Poker::scl::WIN(&lobby->walletButton())))
                return 12;
            wallet =
                programtest::waitUntil([&] { return lobby->walletPanel() != nullptr; }, roomtest::kLimit);
            QTest::qWait(400);
            shots = programtest::saveShot(lobby, "flow-tiled-wallet") && shots;
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(offeredLogin);
    EXPECT_TRUE(tournamentPanel);
    EXPECT_TRUE(account);
    EXPECT_TRUE(wallet);
    EXPECT_TRUE(shots);
}

TEST(TiledLobbyFlow, TheChoiceHoldsForTheNextStartAndMainGoesBack)
{
    programtest::CRoomWithContent setup;
    bool tiledAgain = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                tiledAgain = windows.m_window->tiledLobby() != nullptr;
                                return 0;
                            },
                            {"--lobby=tiled"});
    ASSERT_TRUE(tiledAgain);
    tiledAgain = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                tiledAgain = windows.m_window->tiledLobby() != nullptr;
                                return 0;
                            });
    EXPECT_TRUE(tiledAgain);
    bool mainLobby = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                mainLobby = windows.m_window->mainLobby() != nullptr;
                                return 0;
                            },
                            {"--lobby=main"});
    EXPECT_TRUE(mainLobby);
}

} // namespace screentiledlobbytest
