// Table options that stay: the player ticks "Show stacks in big blinds" in the options window
// (opened with the lobby's settings button) and unticks Animation in a table's menu, leaves the
// program, and the room starts again as the run script starts it with the program. The next start
// shows both as he left them: in the application's options, which the options window's boxes show,
// and in the table menu ("table-options-kept.png").

#include "tableflowsupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/ctablesettingspanel.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <gtest/gtest.h>

#include <string>

namespace screentableoptionstest
{

namespace
{

using Poker::forms::COptionsDialog;
using Poker::forms::CTableMenuPanel;
using Poker::forms::CTableSettingsPanel;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr int kSettingsButton = 12866;
constexpr int kAnimationItem = 40103;

template <class TPanel> TPanel* panelOf(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel))
            return found;
    return nullptr;
}

// The table settings page of the options window opened with the lobby's settings button (null:
// it did not open).
CTableSettingsPanel* openTableSettings(programtest::CTableWindows& windows)
{
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    programtest::click(Poker::scl::WIN(lobby.button(kSettingsButton)));
    if (!waitUntil([] { return topWindow<COptionsDialog>(true) != nullptr; }, roomtest::kLimit))
        return nullptr;
    COptionsDialog* options = topWindow<COptionsDialog>(true);
    programtest::click(Poker::scl::WIN(options->tabButton(COptionsDialog::kTabTableSettings)));
    waitUntil(
        [&] { return dynamic_cast<CTableSettingsPanel*>(options->page(COptionsDialog::kTabTableSettings)); },
        roomtest::kLimit);
    return dynamic_cast<CTableSettingsPanel*>(options->page(COptionsDialog::kTabTableSettings));
}

bool ticked(CTableSettingsPanel* page, CTableSettingsPanel::EBox which)
{
    Poker::scl::ICheckBox* box = page != nullptr ? page->box(which) : nullptr;
    return box != nullptr && box->checkState();
}

// The table menu of a watched table, opened with its button (null: it did not open).
CTableMenuPanel* openTableMenu(programtest::CTableWindows& windows, uint32_t& tableId)
{
    const Poker::CTableInfoPermanent table =
        programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
    tableId = table.m_tableId;
    Poker::forms::CTableDialog* window =
        table.m_tableId != 0 ? programtest::openTableWindow(windows, table) : nullptr;
    if (window == nullptr)
        return nullptr;
    waitUntil([&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; }, roomtest::kLimit);
    programtest::click(window->controlAt("/btnmenu"));
    waitUntil([&] { return panelOf<CTableMenuPanel>(*window) != nullptr; }, roomtest::kLimit);
    return panelOf<CTableMenuPanel>(*window);
}

} // namespace

TEST(TableOptionsFlow, StacksInBigBlindsAndAnimationStayAsLeftAfterARestart)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool pageOpened = false;
    bool bbTicked = false;
    bool menuOpened = false;
    bool animationUnticked = false;
    const int first = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            loggedIn = programtest::loginThroughModel(windows, kPlayer, kPassword);
            // The options window: "Show stacks in big blinds" ticked, OK.
            CTableSettingsPanel* page = openTableSettings(windows);
            pageOpened = page != nullptr;
            if (page != nullptr && !ticked(page, CTableSettingsPanel::kTableFundsInBB))
                programtest::click(Poker::scl::WIN(page->box(CTableSettingsPanel::kTableFundsInBB)));
            if (COptionsDialog* options = topWindow<COptionsDialog>(true))
                programtest::click(Poker::scl::WIN(options->okButton()));
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            bbTicked = waitUntil([&] { return options->values().convertTableFundsToBB; }, roomtest::kLimit);
            // A table's menu: Animation unticked.
            uint32_t tableId = 0;
            CTableMenuPanel* menu = openTableMenu(windows, tableId);
            menuOpened = menu != nullptr;
            if (menu != nullptr)
                programtest::click(menu->item(kAnimationItem));
            animationUnticked = waitUntil([&] { return !options->values().animation; }, roomtest::kLimit);
            // The room has the option before the program leaves.
            waitUntil(
                [&]
                { return setup.room().conversation().find("ConvertTableFundsToBB") != std::string::npos; },
                roomtest::kLimit);
            return 0;
        });
    // The run script starts the room again with the program and gives the program's content the
    // room's new addresses.
    setup.room().killAndRestart();
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", setup.home().bundle(), setup.room().lobbyPort(),
                                        setup.room().caPem(), programtest::httpsPortOf(setup.room().output()),
                                        QString::fromStdString(setup.docs()));

    bool loggedInAgain = false;
    bool bbKept = false;
    bool animationKept = false;
    bool menuAgain = false;
    bool menuBoxKept = false;
    bool shot = false;
    const int second = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            loggedInAgain = programtest::loginThroughModel(windows, kPlayer, kPassword);
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            // The options window's boxes show these values when it opens (it is opened in the first
            // run only: its single window does not outlive a program run inside this process).
            bbKept = waitUntil([&] { return options->values().convertTableFundsToBB; }, roomtest::kLimit);
            animationKept = !options->values().animation;
            uint32_t tableId = 0;
            CTableMenuPanel* menu = openTableMenu(windows, tableId);
            menuAgain = menu != nullptr;
            auto* box =
                menu != nullptr ? dynamic_cast<Poker::scl::ICheckBox*>(menu->item(kAnimationItem)) : nullptr;
            menuBoxKept = box != nullptr && !box->checkState();
            if (Poker::forms::CTableDialog* window = programtest::tableWindow(tableId))
                shot = programtest::saveWithPanels(*window, "table-options-kept");
            return 0;
        });
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(pageOpened) << "the options window's table page";
    EXPECT_TRUE(bbTicked);
    EXPECT_TRUE(menuOpened) << "the table menu";
    EXPECT_TRUE(animationUnticked) << "the table menu's Animation box";
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(loggedInAgain);
    EXPECT_TRUE(bbKept) << "\"Show stacks in big blinds\" after the restart";
    EXPECT_TRUE(animationKept) << "Animation off after the restart";
    EXPECT_TRUE(menuAgain);
    EXPECT_TRUE(menuBoxKept) << "the table menu's Animation box";
    EXPECT_TRUE(shot);
}

} // namespace screentableoptionstest
