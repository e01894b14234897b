// The program against the local room, the player search and the account pages as a player meets
// them: the lobby's find-player item opens the search, a bot's nick lists the bot's table
// ("flow-player-search.png"), Open table opens its window, an unknown nick gives the placeholder
// row; at that table a click on the account button opens the account pages over it
// ("flow-account-table.png"), and a press on the frame outside its pages closes them.

#include "tableflowsupport.h"

#include "forms/mainlobby/cmainlobby.h"
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/playeraccount/cplayeraccounttablepanel.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms_mobile/imainmenupanel.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace screenplayersearchtest
{

namespace
{

using Poker::forms::CPlayerAccountNavControllerPanel;
using Poker::forms::CPlayerSearchDialog;
using programtest::CTableWindows;
using programtest::topWindow;
using programtest::widgetOf;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr uint32_t kBotTable = 1;
constexpr int kFindPlayerCommand = 40119;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

// Opens the lobby's bar menu that holds the command and clicks the command's item; false when the
// item is not there or disabled.
bool chooseFromBar(Poker::forms::CMainLobby& lobby, int commandId)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    QMenuBar* bar = window ? window->menuBar() : nullptr;
    const auto& menus = lobby.mainMenu()->items();
    for (size_t i = 0; bar && i < menus.size(); ++i)
    {
        if (!menus[i]->subMenu() || !menus[i]->subMenu()->findItem(commandId))
            continue;
        QAction* title = bar->actions().at(int(i));
        QMenu* menu = title->menu();
        if (!programtest::openBarMenu(*bar, *title))
            return false;
        auto* action = qobject_cast<QAction*>(lobby.mainMenu()->findItem(commandId)->qObject());
        if (!action || !action->isEnabled())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return true;
    }
    return false;
}

// Types the nick into the dialog's edit and clicks Find.
void find(CPlayerSearchDialog& dialog, const char* nick)
{
    QWidget* edit = widgetOf(Poker::scl::WIN(dialog.nickEdit()));
    if (edit == nullptr)
        return;
    Poker::scl::WIN(dialog.nickEdit())->setText(lum::base::CStringUtf8());
    edit->setFocus();
    QTest::keyClicks(edit, nick);
    programtest::click(Poker::scl::WIN(dialog.button(CPlayerSearchDialog::kFindId)));
}

CPlayerAccountNavControllerPanel* accountPanel(Poker::forms::CTableDialogCommon& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* frame = dynamic_cast<CPlayerAccountNavControllerPanel*>(panel);
            frame && frame->isWindow() && !frame->isClosing())
            return frame;
    return nullptr;
}

} // namespace

TEST(PlayerSearchFlow, ABotsTableFoundAndOpenedAndTheAccountPagesOverIt)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"}, {kPlayer},
                                        kRoomXml);
    bool loggedIn = false, chosen = false, dialogShown = false, botListed = false, searchShot = false;
    bool tableOpened = false, placeholder = false, accountOpened = false, accountShot = false;
    bool settingsClicked = false, settingsShown = false, settingsShot = false;
    bool accountClosed = false;
    std::string botRow;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            {
                programtest::CLoginFormCloser closer;
                loggedIn =
                    programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str());
            }
            if (!loggedIn)
                return 3;
            programtest::waitUntil([&] { return lobby.tables().FltCount() >= 1; }, roomtest::kLimit);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));

            // The search runs modally: driven from the event loop once its dialog is up.
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    if (topWindow<CPlayerSearchDialog>(true) == nullptr)
                        return;
                    driver.stop();
                    dialogShown = true;
                    // The dialog is looked up at each step; a step on a dialog gone is not made.
                    const auto dialog = [] { return topWindow<CPlayerSearchDialog>(true); };
                    find(*dialog(), "Bot1");
                    botListed = programtest::waitUntil(
                        [&]
                        {
                            CPlayerSearchDialog* open = dialog();
                            return open != nullptr && open->foundPlayerId() != 0 && !open->rows().empty() &&
                                   open->rows()[0].m_tableId == kBotTable;
                        },
                        roomtest::kLimit);
                    if (botListed && dialog() != nullptr)
                    {
                        botRow = dialog()->gridRowColData(dialog()->grid(), 0, "name").c_str();
                        QTableView* view = dialog()->grid()->tableView();
                        const QRect cell = view->visualRect(view->model()->index(0, 1));
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                        programtest::waitUntil([] { return false; }, std::chrono::milliseconds(200));
                        if (dialog() == nullptr)
                            return;
                        searchShot = programtest::saveShot(dialog(), "flow-player-search");
                        programtest::click(
                            Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kOpenTableId)));
                        tableOpened = programtest::waitUntil(
                            [] { return programtest::tableWindow(kBotTable) != nullptr; }, roomtest::kLimit);
                    }
                    if (dialog() == nullptr)
                        return;
                    find(*dialog(), "nobody-sits-here");
                    placeholder = programtest::waitUntil(
                        [&]
                        {
                            CPlayerSearchDialog* open = dialog();
                            return open != nullptr && open->rows().size() == 1 &&
                                   open->rows()[0].m_tableId == 0 && open->foundPlayerId() == 0 &&
                                   open->gridRowColData(open->grid(), 0, "nick") == "No player found";
                        },
                        roomtest::kLimit);
                    if (dialog() != nullptr)
                        programtest::click(Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kCloseId)));
                });
            driver.start();
            chosen = chooseFromBar(lobby, kFindPlayerCommand);
            driver.stop();
            programtest::waitUntil([] { return topWindow<CPlayerSearchDialog>(true) == nullptr; },
                                   roomtest::kLimit);

            // The account pages over the table: a real click on its account button.
            // The table's window and its account frame are looked up at each step, never kept across
            // a turn of the event loop.
            const auto control = [](const char* path) -> Poker::scl::IWindow*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kBotTable);
                return window != nullptr ? window->controlAt(path) : nullptr;
            };
            if (!programtest::withTableWindow(kBotTable,
                                              [](Poker::forms::CTableDialog& window)
                                              {
                                                  window.activate();
                                                  return true;
                                              }))
                return 4;
            programtest::waitUntil([&] { return programtest::shown(control("/btnaccount")); },
                                   roomtest::kLimit);
            programtest::click(control("/btnaccount"));
            const auto frame = []() -> CPlayerAccountNavControllerPanel*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kBotTable);
                return window != nullptr ? accountPanel(*window) : nullptr;
            };
            accountOpened = programtest::waitUntil([&] { return frame() != nullptr; }, roomtest::kLimit);
            if (!accountOpened)
                return 5;
            programtest::waitForPagesDrawn([&] { return frame() != nullptr ? widgetOf(frame()) : nullptr; },
                                           "the account pages over the table");
            accountShot = programtest::withTableWindow(
                kBotTable, [](Poker::forms::CTableDialog& window)
                { return programtest::saveWithPanels(window, "flow-account-table"); });
            // The table settings button pushes the main menu's settings page ("flow-account-settings.png").
            if (frame() == nullptr)
                return 6;
            if (auto* root = dynamic_cast<Poker::forms::CPlayerAccountPanelBase*>(frame()->rootPanel()))
                settingsClicked = programtest::click(Poker::scl::WIN(root->tableSettingsButton()));
            settingsShown = programtest::waitUntil(
                [&]
                {
                    QWidget* shown = frame() != nullptr ? widgetOf(frame()) : nullptr;
                    for (QWidget* child :
                         shown != nullptr ? shown->findChildren<QWidget*>() : QList<QWidget*>())
                        if (dynamic_cast<Poker::forms::IMainMenuPanel*>(
                                Poker::scl::IWindow::windowFromQObject(child)) != nullptr &&
                            child->isVisible())
                            return true;
                    return false;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return frame() != nullptr ? widgetOf(frame()) : nullptr; },
                                           "the account's settings page over the table");
            settingsShot = programtest::withTableWindow(
                kBotTable, [](Poker::forms::CTableDialog& window)
                { return programtest::saveWithPanels(window, "flow-account-settings"); });
            // A press on the frame's bar, outside its pages, closes it.
            if (frame() == nullptr)
                return 7;
            QWidget* frameWidget = widgetOf(frame());
            const Poker::scl::CPosition area = Poker::scl::WIN(frame()->viewArea())->windowRect();
            programtest::clickAt(frameWidget, QPoint(area.left() + area.width / 2, area.top() / 2));
            accountClosed = programtest::waitUntil([&] { return frame() == nullptr; }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(chosen) << "the lobby's find-player item";
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(botListed) << "Bot1's table listed";
    EXPECT_EQ(botRow, "Holdem One");
    EXPECT_TRUE(searchShot);
    EXPECT_TRUE(tableOpened) << "Open table opened the bot's table";
    EXPECT_TRUE(placeholder) << "an unknown nick gives the placeholder row";
    EXPECT_TRUE(accountOpened) << "the account button opened the account pages";
    EXPECT_TRUE(accountShot);
    EXPECT_TRUE(settingsClicked);
    EXPECT_TRUE(settingsShown) << "the settings button pushed the settings page";
    EXPECT_TRUE(settingsShot);
    EXPECT_TRUE(accountClosed) << "a press outside the pages closed them";
}

} // namespace screenplayersearchtest
