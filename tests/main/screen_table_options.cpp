// Table options that stay: the player ticks "Show stacks in big blinds" in the options window
// (opened with the lobby's settings button) and unticks Animation in a table's menu, leaves the
// program, and the room starts again as the run script starts it with the program. The next start
// shows both as he left them: in the application's options, which the options window's boxes show,
// and in the table menu ("table-options-kept.png").

#include "tableflowsupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/csoundoptionspanel.h"
#include "forms/options/cspecialcapabilitiespanel.h"
#include "forms/options/csystemsettingspanel.h"
#include "forms/options/ctablesettingspanel.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <string>

namespace screentableoptionstest
{

namespace
{

using Poker::forms::COptionsDialog;
using Poker::forms::CSystemSettingsPanel;
using Poker::forms::CTableMenuPanel;
using Poker::forms::CTableSettingsPanel;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr int kSettingsButton = 12866;
constexpr int kAnimationItem = 40103;
constexpr int kBetAmountsItem = 40112;
constexpr int kSoundItem = 40104;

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

// The system settings page of the shown options window, now (none: nullptr).
CSystemSettingsPanel* systemSettingsPage()
{
    COptionsDialog* options = topWindow<COptionsDialog>(true);
    return options != nullptr
               ? dynamic_cast<CSystemSettingsPanel*>(options->page(COptionsDialog::kTabSystemSettings))
               : nullptr;
}

// "Sound" as each box of the shown options window shows it ('1', '0'; '-' for a box not there).
std::string soundBoxes()
{
    const auto state = [](Poker::scl::ICheckBox* box) {
        return box == nullptr || !Poker::scl::WIN(box)->isWindow() ? '-' : box->checkState() ? '1' : '0';
    };
    CTableSettingsPanel* table = tableSettingsPage();
    CSystemSettingsPanel* system = systemSettingsPage();
    return std::string("table ") + state(table ? table->box(CTableSettingsPanel::kSound) : nullptr) +
           ", system " + state(system ? system->soundBox() : nullptr);
}

std::string soundBoxesShowing(bool on)
{
    return on ? "table 1, system 1" : "table 0, system 0";
}

// The lobby menu's item for the command as it shows on the bar's opened menu: whether it is ticked;
// with click, clicked too. False when the menu did not open or has no such item.
bool lobbyMenuItem(Poker::forms::CMainLobby& lobby, int commandId, bool& ticked, bool click)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    QMenuBar* bar = window ? window->menuBar() : nullptr;
    Poker::scl::IMenuItem* item = lobby.mainMenu() ? lobby.mainMenu()->findItem(commandId) : nullptr;
    auto* action = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (bar == nullptr || action == nullptr)
        return false;
    for (QAction* title : bar->actions())
    {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(action))
            continue;
        if (!programtest::openBarMenu(*bar, *title))
            return false;
        ticked = action->isChecked();
        if (click)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        else
            menu->hide();
        return true;
    }
    return false;
}

// A click on the box's square, as a player ticks it (the middle of a wide box with a short text
// lies outside what the box takes as a click).
bool clickBox(Poker::scl::ICheckBox* box)
{
    QWidget* widget = programtest::widgetOf(Poker::scl::WIN(box));
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    return true;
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

// "Sound" is one stored value: the options window's two boxes show it as it changes in either, the
// lobby menu's item shows the one stored and its click changes it, seen in the open options window.
TEST(TableOptionsFlow, SoundIsOneValueInTheOptionsWindowsBoxesAndTheLobbyMenu)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool pageOpened = false;
    bool initial = true;
    std::string firstShown, afterTableClick, afterTab, menuShown, afterMenuClick;
    bool storedAfterTableClick = false, storedAfterMenu = false;
    bool menuTicked = false, menuOpened = false, menuClicked = false;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            initial = options->values().sound;
            // The options window: both pages made, the table page's box as stored.
            pageOpened = openTableSettings(windows);
            programtest::withTopWindow<COptionsDialog>(
                [](COptionsDialog& dialog) {
                    return programtest::click(
                        Poker::scl::WIN(dialog.tabButton(COptionsDialog::kTabSystemSettings)));
                });
            waitUntil([] { return systemSettingsPage() != nullptr; }, roomtest::kLimit);
            programtest::withTopWindow<COptionsDialog>(
                [](COptionsDialog& dialog) {
                    return programtest::click(
                        Poker::scl::WIN(dialog.tabButton(COptionsDialog::kTabTableSettings)));
                });
            firstShown = soundBoxes();
            // The table page's box clicked: the system page shows it, and it is the stored value.
            if (CTableSettingsPanel* page = tableSettingsPage())
                clickBox(page->box(CTableSettingsPanel::kSound));
            waitUntil(
                [&]
                {
                    return tableSettingsPage() != nullptr &&
                           ticked(tableSettingsPage(), CTableSettingsPanel::kSound) != initial;
                },
                roomtest::kLimit);
            afterTableClick = soundBoxes();
            storedAfterTableClick = options->values().sound == !initial &&
                                    Poker::cc::CAppSettings().getBool("Sound", initial) == !initial;
            programtest::withTopWindow<COptionsDialog>(
                [](COptionsDialog& dialog) {
                    return programtest::click(
                        Poker::scl::WIN(dialog.tabButton(COptionsDialog::kTabSystemSettings)));
                });
            waitUntil(
                []
                {
                    return systemSettingsPage() != nullptr &&
                           programtest::shown(Poker::scl::WIN(systemSettingsPage()->soundBox()));
                },
                roomtest::kLimit);
            afterTab = soundBoxes();
            // The lobby menu's item shows the stored value; its click changes it, seen in the open window.
            menuOpened = lobbyMenuItem(lobby, kSoundItem, menuTicked, true);
            menuClicked =
                waitUntil([&] { return options->values().sound == initial; }, std::chrono::seconds(5));
            waitUntil([&] { return soundBoxes() == soundBoxesShowing(initial); }, std::chrono::seconds(3));
            afterMenuClick = soundBoxes();
            storedAfterMenu = Poker::cc::CAppSettings().getBool("Sound", !initial) == initial;
            shot = programtest::saveTopWindowShot<COptionsDialog>("options-sound-one-value");
            if (COptionsDialog* dialog = topWindow<COptionsDialog>(true))
                programtest::click(Poker::scl::WIN(dialog->okButton()));
            waitUntil([] { return topWindow<COptionsDialog>(true) == nullptr; }, roomtest::kLimit);
            bool again = !initial;
            lobbyMenuItem(lobby, kSoundItem, again, false);
            menuShown = again == initial ? "as stored" : "not as stored";
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(pageOpened) << "the options window's table page";
    EXPECT_EQ(firstShown, soundBoxesShowing(initial)) << "the boxes as the window opens";
    EXPECT_EQ(afterTableClick, soundBoxesShowing(!initial)) << "after a click on the table page's box";
    EXPECT_TRUE(storedAfterTableClick) << "the table page's box is not the stored value";
    EXPECT_EQ(afterTab, soundBoxesShowing(!initial)) << "on the system page";
    EXPECT_TRUE(menuOpened) << "the lobby menu with \"Sound\"";
    EXPECT_EQ(menuTicked, !initial) << "the lobby menu's \"Sound\" is not the stored value";
    EXPECT_TRUE(menuClicked) << "the lobby menu's \"Sound\" changed nothing";
    EXPECT_EQ(afterMenuClick, soundBoxesShowing(initial)) << "the open options window after the menu's click";
    EXPECT_TRUE(storedAfterMenu) << "the lobby menu's click is not stored";
    EXPECT_EQ(menuShown, "as stored") << "the lobby menu after OK";
    EXPECT_TRUE(shot);
}

// An option on two pages of the options window is one value: "Play sounds" clicked on the Sounds
// page and "Coloured table frames" on the multi-tabling page show on the table page as clicked, and
// OK stores them ("options-shared-values.png": the table page after both clicks).
TEST(TableOptionsFlow, PlaySoundsAndColouredFramesShowOnTheTablePageAndOkStoresThem)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool pageOpened = false, soundsShown = false, specialShown = false, closed = false, shot = false;
    bool soundBefore = true, framesBefore = false;
    std::string tablePageSound, tablePageFrames, storedSound, storedFrames;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            Poker::cc::CAppGameOptions* options = windows.m_manager->gameOptions();
            soundBefore = options->values().sound;
            framesBefore = options->values().tableHotKeys.useColoredFrames;
            pageOpened = openTableSettings(windows);
            const auto chooseTab = [](int tab)
            {
                return programtest::withTopWindow<COptionsDialog>(
                    [tab](COptionsDialog& dialog)
                    { return programtest::click(Poker::scl::WIN(dialog.tabButton(tab))); });
            };
            const auto shownPage = [](int tab) -> Poker::forms::COptionsDialogPage*
            {
                COptionsDialog* dialog = topWindow<COptionsDialog>(true);
                Poker::forms::COptionsDialogPage* page = dialog != nullptr ? dialog->page(tab) : nullptr;
                return page != nullptr && programtest::shown(page) ? page : nullptr;
            };
            // "Play sounds" on the Sounds page.
            chooseTab(COptionsDialog::kTabSoundSettings);
            soundsShown = waitUntil([&] { return shownPage(COptionsDialog::kTabSoundSettings) != nullptr; },
                                    roomtest::kLimit);
            if (auto* sounds = dynamic_cast<Poker::forms::CSoundOptionsPanel*>(
                    shownPage(COptionsDialog::kTabSoundSettings)))
                clickBox(sounds->enabledBox());
            // "Coloured table frames" on the multi-tabling page.
            chooseTab(COptionsDialog::kTabSpecialCapabilities);
            specialShown =
                waitUntil([&] { return shownPage(COptionsDialog::kTabSpecialCapabilities) != nullptr; },
                          roomtest::kLimit);
            if (auto* special = dynamic_cast<Poker::forms::CSpecialCapabilitiesPanel*>(
                    shownPage(COptionsDialog::kTabSpecialCapabilities)))
                clickBox(special->frames().box(Poker::forms::CTableFramesGroup::kColoredFrames));
            // The table page shows both as clicked.
            chooseTab(COptionsDialog::kTabTableSettings);
            waitUntil([&] { return shownPage(COptionsDialog::kTabTableSettings) != nullptr; },
                      roomtest::kLimit);
            const auto state = [](Poker::scl::ICheckBox* box) {
                return box == nullptr ? std::string("none") : box->checkState() ? "on" : "off";
            };
            if (CTableSettingsPanel* table = tableSettingsPage())
            {
                tablePageSound = state(table->box(CTableSettingsPanel::kSound));
                tablePageFrames = state(table->frames().box(Poker::forms::CTableFramesGroup::kColoredFrames));
            }
            shot = programtest::saveTopWindowShot<COptionsDialog>("options-shared-values");
            programtest::withTopWindow<COptionsDialog>(
                [](COptionsDialog& dialog)
                { return programtest::click(Poker::scl::WIN(dialog.okButton())); });
            closed = waitUntil([] { return topWindow<COptionsDialog>(true) == nullptr; }, roomtest::kLimit);
            storedSound = options->values().sound ==
                                  Poker::cc::CAppSettings().getBool("Sound", !options->values().sound)
                              ? (options->values().sound ? "on" : "off")
                              : "the key and the option differ";
            storedFrames = options->values().tableHotKeys.useColoredFrames ? "on" : "off";
            return 0;
        });
    const std::string soundClicked = soundBefore ? "off" : "on";
    const std::string framesClicked = framesBefore ? "off" : "on";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(pageOpened);
    EXPECT_TRUE(soundsShown) << "the Sounds page";
    EXPECT_TRUE(specialShown) << "the multi-tabling page";
    EXPECT_EQ(tablePageSound, soundClicked) << "the table page's Sound";
    EXPECT_EQ(tablePageFrames, framesClicked) << "the table page's coloured frames";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(closed);
    EXPECT_EQ(storedSound, soundClicked);
    EXPECT_EQ(storedFrames, framesClicked);
}

} // namespace screentableoptionstest
