// The program against the local room opens the table window's menus: a left click on a bot's seat
// opens that player's menu ("table-player-menu-room.png") and a second click closes it; the menu
// button opens the table menu, and a second press closes it. With the options window open behind
// the table, the table menu's table themes brings it in front on the themes page
// ("table-menu-themes-in-front.png", the whole screen). The menu's card-face chooser set to Classic
// draws the table's cards on the classic deck's cream paper ("table-classic-faces.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/cselectskinpanel.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cskinsmanagermaps.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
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
// An id handed to the lobby's button() in the options test. The value has to match the id the
// lobby gives that button, and the same holds for the next constant, which goes to the table
// menu's item().
constexpr int kSettingsButton = 12866;
constexpr int kTableThemesItem = 11716;

// A point of the window over a drawn seat of a bot, off the panels (none: -1, -1); the seat.
Poker::scl::CPoint otherPlayerPoint(Poker::forms::CTableDialog& window, uint64_t& seat)
{
    // The drawing state is the one the window paints from, so the seat found below agrees with
    // what is on the screen at that moment. The reference belongs to the window and must not
    // outlive this call.
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    // A grid of 4 pixels is enough to hit something as large as a seat and keeps the search short:
    // an 800 by 600 window gives 200 * 150 = 30000 points at most. Rows go from the top, so the
    // answer is the first hit in the topmost row that has one.
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            // 255 is the answer for a point with no seat under it. Points covered by a panel are
            // passed over as well, because a click there would reach the panel and not the seat.
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || programtest::overPanel(window, point))
                continue;
            // seatAtPoint gives the place where a seat is drawn, while m_seats is indexed by the
            // seat itself, so the position is mapped back first. The range is tested before the
            // array is read; then the client's own seat and empty seats are left out.
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && uint64_t(at) != s.m_clientIdx &&
                s.m_seats[size_t(at)].isOccupied())
            {
                // The out parameter is written on success alone. After a search that finds nothing
                // the caller's value stands, so callers test the point's x for a negative value
                // before they use the seat.
                seat = uint64_t(at);
                return point;
            }
        }
    return Poker::scl::CPoint(-1, -1);
}

// Finds the first panel of the wanted type by its dynamic type. A panel that is already closing
// counts as absent, so waits for "closed" end once the closing begins, not when the panel is
// destroyed. The pointer stays the window's and is for use in the same turn.
template <class TPanel> TPanel* panelOf(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

// The table window's pixels of the classic deck's cream paper (the base deck's paper is near white,
// the felt green, the rail brown).
int creamPixels(Poker::forms::CTableDialog& window)
{
    auto* widget = qobject_cast<QWidget*>(window.qObject());
    if (widget == nullptr)
        return 0;
    // grab() renders the widget with its children into a pixmap, so another window lying over the
    // table doesn't change the count. The image is in device pixels: at a scale factor of 2 the
    // same card yields about four times as many.
    const QImage shot = widget->grab().toImage();
    int cream = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
        {
            const QRgb pixel = shot.pixel(x, y);
            // A bright pixel with clearly less blue than red, yet nearly as much green. For
            // example (240, 225, 190) counts: red minus blue is 50 and red minus green is 15. Pure
            // white fails, since its red minus blue is 0.
            if (qRed(pixel) > 225 && qGreen(pixel) > 205 && qRed(pixel) - qBlue(pixel) > 40 &&
                qRed(pixel) - qGreen(pixel) < 30)
                ++cream;
        }
    return cream;
}

} // namespace

// The steps run inside runProgram and record their results in flags declared outside it; the
// expectations are checked after the program has ended. A nonzero status names the step that
// stopped the run: 4 for no table, 5 for no table window, 6 for no menu button.
TEST(TableMenusFlow, AClickOnABotOpensHisMenuAndTheMenuButtonTheTableMenu)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    // All flags start as false and both ids as 0, so a step that an early return skips shows up as
    // a failed expectation.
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
            // Named so that it lives until the lambda returns; an unnamed temporary would be
            // destroyed at the end of this statement.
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
            // Looks the window up by id for each action, so an action gets a reference that is
            // good for its own duration. The id is captured by value, as it is all that needs to
            // survive between turns.
            const auto withWindow = [tableId](auto&& act)
            { return programtest::withTableWindow(tableId, act); };
            // The argument carries a type and no object: callers pass a null pointer cast to the
            // panel class, and remove_pointer_t turns CTableMenuPanel* into CTableMenuPanel for
            // panelOf. It is never dereferenced.
            const auto menuShown = [&](auto* kind)
            {
                using TPanel = std::remove_pointer_t<decltype(kind)>;
                return withWindow([](Poker::forms::CTableDialog& window)
                                  { return panelOf<TPanel>(window) != nullptr; });
            };
            // A nonzero game id means that a hand has reached the drawn state. The result is
            // recorded and the run goes on even if the minute passes without one, so the later
            // expectations still report.
            watched = programtest::waitUntil(
                [&]
                {
                    return withWindow([](Poker::forms::CTableDialog& window)
                                      { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                std::chrono::seconds(60));

            // The player clicks a bot's seat: its player menu.
            uint64_t seat = 255;
            // An attempt is a search, a click and a wait of up to 3 seconds for the menu. When an
            // attempt fails, the next one searches again, so the seat and its player come from the
            // state of the latest attempt.
            playerMenu = programtest::waitUntil(
                [&]
                {
                    const bool clicked = withWindow(
                        [&](Poker::forms::CTableDialog& window)
                        {
                            const Poker::scl::CPoint at = otherPlayerPoint(window, seat);
                            if (at.x < 0)
                                return false;
                            // Read in the same call as the click, before any new state can be
                            // handled, so the id belongs to the player who sat there when the seat
                            // was clicked. It is compared with the menu's own player id at the
                            // end.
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
                        // 0 stands for a menu that has gone in the meantime; the expectation
                        // against 0 below catches it.
                        menuPlayer = menu != nullptr ? menu->playerId() : 0;
                        return menu != nullptr;
                    });
                programtest::waitForTableDrawn(tableId, "the bot's player menu over the table");
                shot = programtest::saveShot(programtest::tableWindow(tableId), "table-player-menu-room");
                // A second press of the seat closes it (the seat lies outside the panel or under it).
                withWindow(
                    [&](Poker::forms::CTableDialog& window)
                    {
                        // Goes to the window's handler directly, with the index left by the last
                        // successful search. A mouse click at the old point could land on the
                        // menu, which may now cover the seat.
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
                // The result is null both when the window is gone and when the control at that
                // path is not a button. Every caller looks it up again instead of keeping the
                // pointer.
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
            // The menu is drawn in full before the second press, so that the press meets an open
            // menu and not one still coming in.
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            withWindow(
                [&](Poker::forms::CTableDialog& window)
                {
                    Poker::scl::IButton* button = menuButton();
                    // The first press was a click on the button's widget; this one is handed to
                    // the window's handler, which doesn't depend on what lies over the button now.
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
    // Needed next to the equality below: if neither id had been read, both would be 0 and would
    // compare equal.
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
    // Stays -1 when no options dialog exists at the end, which the failure message then shows.
    int tabShown = -1;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(windows, kPlayer, kPassword);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            // The second call runs only for a table that was found, so here 4 covers both a
            // missing table and a window that didn't open. In this test 5 means that the options
            // window didn't come up active.
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            const uint32_t tableId = table.m_tableId;
            programtest::waitForTableDrawn(tableId, "the table open");
            // The options window is looked up at each step, never kept across a turn.
            const auto shownOptions = []() -> QWidget*
            {
                Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance();
                // An instance alone is not enough: the dialog must be a top-level window and
                // visible. One that exists but is hidden gives null, like no dialog at all.
                return open != nullptr && open->isWindow() && open->isVisible() ? programtest::widgetOf(open)
                                                                                : nullptr;
            };
            programtest::click(Poker::scl::WIN(windows.m_window->lobby().button(kSettingsButton)));
            // The options window comes up and takes the keyboard: its activation follows its showing
            // once the display server has mapped it, and one that came after the table's would take
            // the table's menu away.
            optionsOpen = programtest::waitUntil(
                [&]
                {
                    QWidget* options = shownOptions();
                    return options != nullptr && QApplication::activeWindow() == options->window();
                },
                roomtest::kLimit);
            // Without the options window open there is nothing to bring in front, so the run stops
            // here.
            if (!optionsOpen)
                return 5;
            // Back to the table: its window comes over the options.
            programtest::withTableWindow(tableId,
                                         [](Poker::forms::CTableDialog& window)
                                         {
                                             window.bringToFront();
                                             return true;
                                         });
            // This wait gives the final check its meaning: the options window was active once
            // already, and the table must have taken the activation from it before the menu is
            // asked to give it back.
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
            // The item takes the click once the menu shows it.
            clicked = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [](Poker::forms::CTableDialog& window)
                        {
                            auto* menu = panelOf<Poker::forms::CTableMenuPanel>(window);
                            // The step succeeds when the menu is there and the item took the
                            // click; a menu without the item ready yields false and leaves the
                            // wait to try again.
                            return menu != nullptr && programtest::click(menu->item(kTableThemesItem));
                        });
                },
                roomtest::kLimit);
            inFront = programtest::waitUntil(
                [&]
                {
                    QWidget* options = shownOptions();
                    return options != nullptr && QApplication::activeWindow() == options->window();
                },
                roomtest::kLimit);
            // Read whether or not the window came in front, so a failed run still tells if the
            // page was switched.
            if (Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance())
                tabShown = open->currentTab();
            if (shownOptions() != nullptr)
            {
                programtest::waitForPagesDrawn(shownOptions, "the options in front");
                QScreen* screen = QGuiApplication::primaryScreen();
                // Window id 0 grabs the whole screen, which is what shows the stacking of the two
                // windows; a grab of one widget would show that widget alone. save() returns false
                // for an empty pixmap, so a failed grab fails the expectation too.
                shot = screen != nullptr &&
                       screen->grabWindow(0).save(programtest::screenshotPath("table-menu-themes-in-front"));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(optionsOpen) << "the lobby's settings button opened the options in front";
    EXPECT_TRUE(tableActive) << "the table came over the options";
    EXPECT_TRUE(menuOpen) << "the table menu";
    EXPECT_TRUE(clicked) << "the menu's table themes";
    EXPECT_TRUE(inFront) << "the options window is not the active window";
    EXPECT_EQ(tabShown, Poker::forms::COptionsDialog::kTabTableThemes);
    EXPECT_TRUE(shot);
}

// Classic chosen in the table menu's card-face chooser: the cards the table shows from then on are
// the classic deck's, on its cream paper, where the base deck's showed none.
TEST(TableMenusFlow, ClassicCardFacesChosenInTheMenuAreTheFacesTheTableDraws)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    bool boardShown = false, menuOpen = false, chosen = false, menuGone = false, classicShown = false;
    // -1 means not measured. A real count is 0 or more.
    int creamBefore = -1, creamAfter = -1;
    bool shot = false;
    std::string faces;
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
            // A board with cards on it, drawn with the base deck.
            boardShown = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& window)
                        {
                            if (window.dataHelper()->drawingStateBase().m_desk.m_board.empty())
                                return false;
                            // Counted in the same call that saw the board, so the cards are part
                            // of this state. It has to come before the choice below, as it is the
                            // base deck's figure.
                            creamBefore = creamPixels(window);
                            return true;
                        });
                },
                std::chrono::seconds(60));
            if (!boardShown)
                return 5;
            const auto menuButton = [&]() -> Poker::scl::IButton*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"))
                                         : nullptr;
            };
            if (menuButton() == nullptr)
                return 6;
            programtest::click(Poker::scl::WIN(menuButton()));
            const auto chooser = [tableId]() -> Poker::forms::CSelectSkinPanel*
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                Poker::forms::CTableMenuPanel* menu =
                    window != nullptr ? panelOf<Poker::forms::CTableMenuPanel>(*window) : nullptr;
                return menu != nullptr ? menu->cardFacePanel() : nullptr;
            };
            // Two boxes at least, because the one at index 1 is clicked further down.
            menuOpen = programtest::waitUntil(
                [&] { return chooser() != nullptr && chooser()->boxes().size() >= 2; }, roomtest::kLimit);
            if (!menuOpen)
                return 7;
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            // A click on the box's mark, as a player picks it.
            if (QWidget* box = chooser() != nullptr
                                   ? programtest::widgetOf(Poker::scl::WIN(chooser()->boxes()[1].get()))
                                   : nullptr;
                box != nullptr && box->isVisible())
            {
                // 8 pixels from the left edge and halfway down, where the mark is: (8, 10) for a
                // box 20 pixels high. The event goes straight to the box, hence the visibility
                // test before it.
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
                chosen = true;
            }
            // Nothing presses the menu button here: the menu is expected to leave by itself once a
            // box is chosen.
            menuGone = programtest::waitUntil(
                [&]
                {
                    return !programtest::withTableWindow(
                        tableId, [](Poker::forms::CTableDialog& window)
                        { return panelOf<Poker::forms::CTableMenuPanel>(window) != nullptr; });
                },
                roomtest::kLimit);
            // The choice is taken as the menu has left.
            const auto facesOf = [tableId]
            {
                // The deck's name is the last directory of the skin path, so a path ending in
                // "cards/classic" gives "classic". A table without a manager gives an empty
                // string, which doesn't match.
                const auto* manager = Poker::gui::CClientCardsSkinsManager::instance().getManager(tableId);
                return manager != nullptr ? QDir(QString::fromStdString(manager->skinPath().toStdString()))
                                                .dirName()
                                                .toStdString()
                                          : std::string();
            };
            // The result is dropped on purpose of the next line: the name is read once more, so
            // that after a timeout the expectation prints the deck that was really set.
            programtest::waitUntil([&] { return facesOf() == "classic"; }, roomtest::kLimit);
            faces = facesOf();
            // The manager naming the deck doesn't mean that the table has painted it, so the
            // pixels are waited for separately. The board can also be empty between hands, which
            // is why one grab would not do. The limits lie apart, under 50 before and over 200
            // after, so a few stray pixels can't pass for a card.
            classicShown = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(tableId,
                                                        [&](Poker::forms::CTableDialog& window)
                                                        {
                                                            creamAfter = creamPixels(window);
                                                            return creamAfter > 200;
                                                        });
                },
                roomtest::kLimit);
            shot = programtest::withTableWindow(
                tableId, [](Poker::forms::CTableDialog& window)
                { return programtest::saveShot(&window, "table-classic-faces"); });
            // The skins managers live for the process.
            Poker::gui::CClientCardsSkinsManager::instance().removeNonDefaultManagers();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boardShown) << "cards on the board";
    EXPECT_LT(creamBefore, 50) << "cream pixels with the base deck";
    EXPECT_TRUE(menuOpen) << "the table menu with its card-face chooser";
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(menuGone);
    EXPECT_EQ(faces, "classic");
    // creamAfter holds the last count taken, so a failure tells a table with no cream at all from
    // one just short of the limit.
    EXPECT_TRUE(classicShown) << "cream pixels with the classic deck: " << creamAfter;
    EXPECT_TRUE(shot);
}

} // namespace screentablemenustest
