// The program against the local room, the player search and the account pages as a player meets
// them: the lobby's find-player item opens the search, a bot's nick lists the bot's table
// ("flow-player-search.png"), Open table opens its window, an unknown nick gives the placeholder
// row; at that table a click on the account button opens the account pages over it
// ("flow-account-table.png"), and a press on the frame outside its pages closes them. Two tables
// opened from the search and closed again leave the search in front of the lobby, where a click
// on its Close closes it ("flow-search-after-tables.png"), and the lobby's menu bar answers the
// first click after it.

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "forms/mainlobby/cmainlobby.h"
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/playeraccount/cplayeraccounttablepanel.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms_mobile/imainmenupanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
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
            loggedIn = programtest::logInWithFormClosed(windows, kPlayer);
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

// Find a player's dialog keeps its place over the lobby while tables it opened come and go: the
// two tables of a bot, each opened from its row with Open table and closed with its Leave, all by
// clicks through the X server; then the dialog's Close, clicked where the player sees it, closes it,
// and the lobby's first click on its menu bar opens the menu.
TEST(PlayerSearchFlow, TheDialogStaysOverTheLobbyAfterTwoTablesItOpenedClosed)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"}, {kPlayer},
                                        R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
  <table id="2" name="Holdem Two" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)");
    bool loggedIn = false, dialogShown = false, bothListed = false, chosen = false;
    int tablesOpened = 0, tablesClosed = 0;
    bool shot = false, closedByClick = false, menuOpened = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            loggedIn = programtest::logInWithFormClosed(windows, kPlayer);
            if (!loggedIn)
                return 3;
            // The release notes the login brings are closed, as the player closes them.
            programtest::closeReleaseNotes();
            programtest::waitUntil([&] { return lobby.tables().FltCount() >= 2; }, roomtest::kLimit);
            windows.m_manager->gameOptions()->setAnimation(false);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));

            const auto dialog = [] { return topWindow<CPlayerSearchDialog>(true); };
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    if (dialog() == nullptr)
                        return;
                    driver.stop();
                    dialogShown = true;
                    find(*dialog(), "Bot1");
                    bothListed = programtest::waitUntil(
                        [&] { return dialog() != nullptr && dialog()->rows().size() == 2; },
                        roomtest::kLimit);
                    if (!bothListed)
                        return;
                    // Each row's table opened from the dialog with a click on the row and on Open table
                    // (the first table's window may lie over the dialog: the clicks go to the dialog's
                    // controls themselves).
                    for (int row = 0; row < 2 && dialog() != nullptr; ++row)
                    {
                        const uint32_t tableId = dialog()->rows()[size_t(row)].m_tableId;
                        QTableView* view = dialog()->grid()->tableView();
                        const QRect cell = view->visualRect(view->model()->index(row, 1));
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                        if (dialog() == nullptr)
                            return;
                        programtest::click(
                            Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kOpenTableId)));
                        if (programtest::waitUntil([&]
                                                   { return programtest::tableWindow(tableId) != nullptr; },
                                                   roomtest::kLimit))
                            ++tablesOpened;
                        programtest::waitForTableDrawn(tableId, "a table opened from the search");
                    }
                    // Each table closed with its Leave button, as the player closes it.
                    for (const uint32_t tableId : {2u, 1u})
                    {
                        // The table's shown button that reads "Leave".
                        const auto leave = [tableId]() -> QWidget*
                        {
                            Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                            auto* form =
                                window != nullptr ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
                            for (QWidget* child :
                                 form != nullptr ? form->findChildren<QWidget*>() : QList<QWidget*>())
                            {
                                auto* button = dynamic_cast<Poker::scl::IButton*>(
                                    Poker::scl::IWindow::windowFromQObject(child));
                                lum::base::CStringUtf8 text;
                                if (button != nullptr && child->isVisible())
                                    Poker::scl::WIN(button)->getText(text);
                                if (text == "Leave")
                                    return child;
                            }
                            return nullptr;
                        };
                        programtest::withTableWindow(tableId,
                                                     [](Poker::forms::CTableDialog& window)
                                                     {
                                                         window.bringToFront();
                                                         return true;
                                                     });
                        programtest::waitUntil([&] { return leave() != nullptr && leave()->isVisible(); },
                                               roomtest::kLimit);
                        QWidget* button = leave();
                        const QPoint at =
                            button != nullptr ? button->mapToGlobal(button->rect().center()) : QPoint();
                        const std::string under = programtest::whatIsAt(at);
                        programtest::realClick(button);
                        if (programtest::waitUntil([&]
                                                   { return programtest::tableWindow(tableId) == nullptr; },
                                                   roomtest::kLimit))
                            ++tablesClosed;
                        else
                            seen +=
                                "table " + std::to_string(tableId) + " stayed after a click on its Leave (" +
                                (button != nullptr ? "shown" : "no Leave") + ", under the click: " + under +
                                ", now: " + programtest::whatIsAt(at) + "); ";
                    }
                    programtest::waitUntil([] { return false; }, std::chrono::milliseconds(300));
                    // The screen as the player sees it: the dialog over the lobby.
                    if (QScreen* screen = QGuiApplication::primaryScreen())
                        shot = screen->grabWindow(0).save(
                            programtest::screenshotPath("flow-search-after-tables"));
                    // Its Close, clicked where the dialog shows it.
                    std::string underClose;
                    if (dialog() != nullptr)
                    {
                        QWidget* close =
                            widgetOf(Poker::scl::WIN(dialog()->button(CPlayerSearchDialog::kCloseId)));
                        if (close != nullptr)
                            underClose = programtest::whatIsAt(close->mapToGlobal(close->rect().center()));
                        programtest::realClick(close);
                    }
                    closedByClick =
                        programtest::waitUntil([&] { return dialog() == nullptr; }, std::chrono::seconds(5));
                    if (!closedByClick && dialog() != nullptr)
                    {
                        seen += "the dialog still open after a click on its Close (under the click: " +
                                underClose + "); shown windows:";
                        for (QWidget* top : QApplication::topLevelWidgets())
                        {
                            if (!top->isVisible())
                                continue;
                            Poker::scl::IWindow* poker = Poker::scl::IWindow::windowFromQObject(top);
                            auto* table = dynamic_cast<Poker::forms::CTableDialog*>(poker);
                            std::string what = "no form";
                            if (table != nullptr)
                                what = "table window=" + std::to_string(table->isWindow()) + " helper=" +
                                       (table->dataHelper() != nullptr
                                            ? std::to_string(table->dataHelper()->tableInfo().m_tableId)
                                            : std::string("none"));
                            else if (poker != nullptr)
                                what = typeid(*poker).name();
                            seen += std::string(" [") + top->metaObject()->className() + " \"" +
                                    top->windowTitle().toStdString() + "\" " + what + "]";
                        }
                        dialog()->closeForm(0);
                    }
                });
            driver.start();
            chosen = chooseFromBar(lobby, kFindPlayerCommand);
            driver.stop();
            programtest::waitUntil([&] { return dialog() == nullptr; }, roomtest::kLimit);
            // The lobby's menu bar answers the first click: its first menu opens.
            auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
            QMenuBar* bar = window != nullptr ? window->menuBar() : nullptr;
            if (bar == nullptr || bar->actions().isEmpty())
                return 4;
            QAction* title = bar->actions().at(0);
            programtest::realClickAt(bar->mapToGlobal(bar->actionGeometry(title).center()));
            menuOpened =
                programtest::waitUntil([&] { return title->menu() != nullptr && title->menu()->isVisible(); },
                                       std::chrono::seconds(5));
            if (title->menu() != nullptr)
                title->menu()->close();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(chosen) << "the lobby's find-player item";
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(bothListed) << "Bot1 sits at both tables";
    EXPECT_EQ(tablesOpened, 2);
    EXPECT_EQ(tablesClosed, 2) << seen;
    EXPECT_TRUE(shot) << "flow-search-after-tables.png";
    EXPECT_TRUE(closedByClick) << seen;
    EXPECT_TRUE(menuOpened) << "the lobby's menu bar after the dialog closed";
}

} // namespace screenplayersearchtest
