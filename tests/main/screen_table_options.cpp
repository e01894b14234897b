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
constexpr int kBetAmountsItem = 40112;

template <class TPanel> TPanel* panelOf(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel))
            return found;
    return nullptr;
}

// The table settings page of the shown options window, now (none: nullptr).
CTableSettingsPanel* tableSettingsPage()
{
    COptionsDialog* options = topWindow<COptionsDialog>(true);
    return options != nullptr
               ? dynamic_cast<CTableSettingsPanel*>(options->page(COptionsDialog::kTabTableSettings))
               : nullptr;
}

// The options window opened with the lobby's settings button on its table settings page; whether
// the page shows. The window is looked up at each look.
bool openTableSettings(programtest::CTableWindows& windows)
{
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    programtest::click(Poker::scl::WIN(lobby.button(kSettingsButton)));
    if (!waitUntil([] { return topWindow<COptionsDialog>(true) != nullptr; }, roomtest::kLimit))
        return false;
    programtest::withTopWindow<COptionsDialog>(
        [](COptionsDialog& options) {
            return programtest::click(Poker::scl::WIN(options.tabButton(COptionsDialog::kTabTableSettings)));
        });
    return waitUntil([] { return tableSettingsPage() != nullptr; }, roomtest::kLimit);
}

bool ticked(CTableSettingsPanel* page, CTableSettingsPanel::EBox which)
{
    Poker::scl::ICheckBox* box = page != nullptr ? page->box(which) : nullptr;
    return box != nullptr && box->checkState();
}

// The table menu of the table's window, now (none: nullptr).
CTableMenuPanel* tableMenu(uint32_t tableId)
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    return window != nullptr ? panelOf<CTableMenuPanel>(*window) : nullptr;
}

// The table menu of a watched table opened with its button; whether it did. The window is looked
// up at each look.
bool openTableMenu(programtest::CTableWindows& windows, uint32_t& tableId)
{
    const Poker::CTableInfoPermanent table =
        programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
    tableId = table.m_tableId;
    if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
        return false;
    const uint32_t id = table.m_tableId;
    waitUntil(
        [id]
        {
            return programtest::withTableWindow(
                id, [](Poker::forms::CTableDialog& window)
                { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
        },
        roomtest::kLimit);
    programtest::actOnTableWindow(id, "click its menu button",
                                  [](Poker::forms::CTableDialog& window)
                                  { return programtest::click(window.controlAt("/btnmenu")); });
    return waitUntil([id] { return tableMenu(id) != nullptr; }, roomtest::kLimit);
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
            pageOpened = openTableSettings(windows);
            if (CTableSettingsPanel* page = tableSettingsPage();
                page != nullptr && !ticked(page, CTableSettingsPanel::kTableFundsInBB))
                programtest::click(Poker::scl::WIN(page->box(CTableSettingsPanel::kTableFundsInBB)));
            if (COptionsDialog* options = topWindow<COptionsDialog>(true))
                programtest::click(Poker::scl::WIN(options->okButton()));
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            bbTicked = waitUntil([&] { return options->values().convertTableFundsToBB; }, roomtest::kLimit);
            // A table's menu: Animation unticked.
            uint32_t tableId = 0;
            menuOpened = openTableMenu(windows, tableId);
            if (CTableMenuPanel* menu = menuOpened ? tableMenu(tableId) : nullptr)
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
            menuAgain = openTableMenu(windows, tableId);
            CTableMenuPanel* menu = menuAgain ? tableMenu(tableId) : nullptr;
            auto* box =
                menu != nullptr ? dynamic_cast<Poker::scl::ICheckBox*>(menu->item(kAnimationItem)) : nullptr;
            menuBoxKept = box != nullptr && !box->checkState();
            shot = programtest::actOnTableWindow(
                tableId, "picture it with its menu",
                [](Poker::forms::CTableDialog& window)
                { return programtest::saveWithPanels(window, "table-options-kept"); });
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

TEST(TableOptionsFlow, ShowBetAmountsTickedInTheOptionsWindowIsTickedInTheTableMenu)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool pageOpened = false;
    bool stored = false;
    bool menuOpened = false;
    bool menuTicked = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The options window: "Show bet amounts" ticked, OK.
            pageOpened = openTableSettings(windows);
            if (CTableSettingsPanel* page = tableSettingsPage();
                page != nullptr && !ticked(page, CTableSettingsPanel::kBetAmounts))
                programtest::click(Poker::scl::WIN(page->box(CTableSettingsPanel::kBetAmounts)));
            if (COptionsDialog* options = topWindow<COptionsDialog>(true))
                programtest::click(Poker::scl::WIN(options->okButton()));
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            stored = waitUntil([&] { return options->values().displayBetAmounts; }, roomtest::kLimit);
            // A table's menu shows the box ticked as it opens.
            uint32_t tableId = 0;
            menuOpened = openTableMenu(windows, tableId);
            CTableMenuPanel* menu = menuOpened ? tableMenu(tableId) : nullptr;
            auto* box =
                menu != nullptr ? dynamic_cast<Poker::scl::ICheckBox*>(menu->item(kBetAmountsItem)) : nullptr;
            menuTicked = box != nullptr && box->checkState();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(pageOpened) << "the options window's table page";
    EXPECT_TRUE(stored) << "\"Show bet amounts\" not stored";
    EXPECT_TRUE(menuOpened) << "the table menu";
    EXPECT_TRUE(menuTicked) << "the table menu's \"Show bet amounts\" box is not ticked";
}

} // namespace screentableoptionstest
