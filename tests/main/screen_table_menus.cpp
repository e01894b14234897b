// The program against the local room opens the table window's menus: a left click on a bot's seat
// opens that player's menu ("table-player-menu-room.png") and a second click closes it; the menu
// button opens the table menu, and a second press closes it. With the options window open behind
// the table, the table menu's table themes brings it in front on the themes page
// ("table-menu-themes-in-front.png", the whole screen).

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/options/coptionsdialog.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <type_traits>

namespace screentablemenustest
{

namespace
{

using programtest::CTableWindows;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr int kSettingsButton = 12866;
constexpr int kTableThemesItem = 11716;

// A point of the window over a drawn seat of a bot, off the panels (none: -1, -1); the seat.
Poker::scl::CPoint otherPlayerPoint(Poker::forms::CTableDialog& window, uint64_t& seat)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || programtest::overPanel(window, point))
                continue;
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && uint64_t(at) != s.m_clientIdx &&
                s.m_seats[size_t(at)].isOccupied())
            {
                seat = uint64_t(at);
                return point;
            }
        }
    return Poker::scl::CPoint(-1, -1);
}

template <class TPanel> TPanel* panelOf(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

} // namespace

TEST(TableMenusFlow, AClickOnABotOpensHisMenuAndTheMenuButtonTheTableMenu)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    bool watched = false;
    bool playerMenu = false;
    bool playerMenuClosed = false;
    bool shot = false;
    bool tableMenu = false;
    bool tableMenuClosed = false;
    uint32_t menuPlayer = 0;
    uint32_t seatPlayer = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(*windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(*windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0)
                return 4;
            if (programtest::openTableWindow(*windows, table) == nullptr)
                return 5;
            // The window, its panels and buttons are looked up at each use, never kept across a turn.
            const uint32_t tableId = table.m_tableId;
            const auto withWindow = [tableId](auto&& act)
            { return programtest::withTableWindow(tableId, act); };
            const auto menuShown = [&](auto* kind)
            {
                using TPanel = std::remove_pointer_t<decltype(kind)>;
                return withWindow([](Poker::forms::CTableDialog& window)
                                  { return panelOf<TPanel>(window) != nullptr; });
            };
            watched = programtest::waitUntil(
                [&]
                {
                    return withWindow([](Poker::forms::CTableDialog& window)
                                      { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                std::chrono::seconds(60));

            // The player clicks a bot's seat: its player menu.
            uint64_t seat = 255;
            playerMenu = programtest::waitUntil(
                [&]
                {
                    const bool clicked = withWindow(
                        [&](Poker::forms::CTableDialog& window)
                        {
                            const Poker::scl::CPoint at = otherPlayerPoint(window, seat);
                            if (at.x < 0)
                                return false;
                            seatPlayer = window.dataHelper()->drawingStateBase().m_seats[seat].m_playerId;
                            programtest::clickAt(programtest::widgetOf(&window), QPoint(at.x, at.y));
                            return true;
                        });
                    return clicked && programtest::waitUntil(
                                          [&] {
                                              return menuShown(
                                                  static_cast<Poker::forms::CTablePlayerMenuPanel*>(nullptr));
                                          },
                                          std::chrono::seconds(3));
                },
                roomtest::kLimit);
            if (playerMenu)
            {
                withWindow(
                    [&](Poker::forms::CTableDialog& window)
                    {
                        auto* menu = panelOf<Poker::forms::CTablePlayerMenuPanel>(window);
                        menuPlayer = menu != nullptr ? menu->playerId() : 0;
                        return menu != nullptr;
                    });
                programtest::waitForTableDrawn(tableId, "the bot's player menu over the table");
                shot = programtest::saveShot(programtest::tableWindow(tableId), "table-player-menu-room");
                // A second press of the seat closes it (the seat lies outside the panel or under it).
                withWindow(
                    [&](Poker::forms::CTableDialog& window)
                    {
                        window.playerMenuButtonClicked(seat);
                        return true;
                    });
                playerMenuClosed = programtest::waitUntil(
                    [&] { return !menuShown(static_cast<Poker::forms::CTablePlayerMenuPanel*>(nullptr)); },
                    roomtest::kLimit);
            }

            // The menu button: the table menu; pressed again, it closes.
            const auto menuButton = [&]() -> Poker::scl::IButton*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"))
                                         : nullptr;
            };
            if (menuButton() == nullptr)
                return 6;
            programtest::click(Poker::scl::WIN(menuButton()));
            tableMenu = programtest::waitUntil(
                [&] { return menuShown(static_cast<Poker::forms::CTableMenuPanel*>(nullptr)); },
                roomtest::kLimit);
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            withWindow(
                [&](Poker::forms::CTableDialog& window)
                {
                    Poker::scl::IButton* button = menuButton();
                    if (button != nullptr)
                        window.buttonClicked(button);
                    return button != nullptr;
                });
            tableMenuClosed = programtest::waitUntil(
                [&] { return !menuShown(static_cast<Poker::forms::CTableMenuPanel*>(nullptr)); },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watched) << "bot hands at the table";
    EXPECT_TRUE(playerMenu) << "a click on a bot opened his menu";
    EXPECT_NE(menuPlayer, 0u);
    EXPECT_EQ(menuPlayer, seatPlayer);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(playerMenuClosed);
    EXPECT_TRUE(tableMenu) << "the menu button opened the table menu";
    EXPECT_TRUE(tableMenuClosed);
}

// The options window opened from the lobby sits behind the table once the player goes back to the
// table; the table menu's table themes brings it in front, active, on the table themes page.
TEST(TableMenusFlow, TableThemesBringsTheOptionsWindowBehindTheTableInFront)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    bool optionsOpen = false, tableActive = false, menuOpen = false, clicked = false;
    bool inFront = false, shot = false;
    int tabShown = -1;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            const uint32_t tableId = table.m_tableId;
            programtest::waitForTableDrawn(tableId, "the table open");
            // The options window is looked up at each step, never kept across a turn.
            const auto shownOptions = []() -> QWidget*
            {
                Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance();
                return open != nullptr && open->isWindow() && open->isVisible() ? programtest::widgetOf(open)
                                                                                : nullptr;
            };
            programtest::click(Poker::scl::WIN(windows.m_window->lobby().button(kSettingsButton)));
            optionsOpen = programtest::waitUntil([&] { return shownOptions() != nullptr; }, roomtest::kLimit);
            if (!optionsOpen)
                return 5;
            // Back to the table: its window comes over the options.
            programtest::withTableWindow(tableId,
                                         [](Poker::forms::CTableDialog& window)
                                         {
                                             window.bringToFront();
                                             return true;
                                         });
            tableActive = programtest::waitUntil(
                [&]
                {
                    QWidget* widget = programtest::widgetOf(programtest::tableWindow(tableId));
                    return widget != nullptr && widget->isActiveWindow();
                },
                roomtest::kLimit);
            const auto menuButton = [&]() -> Poker::scl::IButton*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"))
                                         : nullptr;
            };
            if (menuButton() == nullptr)
                return 6;
            programtest::click(Poker::scl::WIN(menuButton()));
            menuOpen = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId, [](Poker::forms::CTableDialog& window)
                        { return panelOf<Poker::forms::CTableMenuPanel>(window) != nullptr; });
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            clicked = programtest::withTableWindow(
                tableId,
                [](Poker::forms::CTableDialog& window)
                {
                    auto* menu = panelOf<Poker::forms::CTableMenuPanel>(window);
                    return menu != nullptr && programtest::click(menu->item(kTableThemesItem));
                });
            inFront = programtest::waitUntil(
                [&]
                {
                    QWidget* options = shownOptions();
                    return options != nullptr && QApplication::activeWindow() == options->window();
                },
                roomtest::kLimit);
            if (Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance())
                tabShown = open->currentTab();
            if (shownOptions() != nullptr)
            {
                programtest::waitForPagesDrawn(shownOptions, "the options in front");
                QScreen* screen = QGuiApplication::primaryScreen();
                shot = screen != nullptr &&
                       screen->grabWindow(0).save(programtest::screenshotPath("table-menu-themes-in-front"));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(optionsOpen) << "the lobby's settings button opened the options";
    EXPECT_TRUE(tableActive) << "the table came over the options";
    EXPECT_TRUE(menuOpen) << "the table menu";
    EXPECT_TRUE(clicked) << "the menu's table themes";
    EXPECT_TRUE(inFront) << "the options window is not the active window";
    EXPECT_EQ(tabShown, Poker::forms::COptionsDialog::kTabTableThemes);
    EXPECT_TRUE(shot);
}

} // namespace screentablemenustest
