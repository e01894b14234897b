// The program against the local room: at a room table the table menu's themes button opens the
// options on the table themes page ("flow-table-themes.png"); the blue felt chosen for this table
// reloads that window from its own managers and shows it ("flow-table-felt.png") while a second
// table window keeps its look and the base felt ("flow-table-felt-other.png"); a bot's player menu shows the
// statistics the room answers
// ("flow-player-menu-stats.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/cskinsmanagerdialog.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cskinsmanagermaps.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/cloggingmanager.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace screentablelookstest
{

namespace
{

// The account is handed to the local room in each test's setup and used again for the login, so
// both places must keep using the same pair.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
// Bots that think a little: at no delay the room deals states faster than two table windows draw
// them, and the windows' backlog (each state updates the controls) grows until every wait times out.
const char* const kBotDelayMs = "150";

// Finds a place to click on a bot by probing the window every 4 pixels, row by row from the top
// left, and returns the first point that hits an occupied seat other than the player's. `seat` is
// written only on success; otherwise it keeps the caller's value and the point is (-1, -1).
Poker::scl::CPoint botSeatPoint(Poker::forms::CTableDialog& window, uint64_t& seat)
{
    // The state is read by reference and used within this one call, with no turn of the event loop
    // in between, so the seats cannot change during the scan.
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            // 255 is the answer for a point on no seat. A point covered by a panel is passed over
            // as well, since a click there would land on the panel and not on the seat under it.
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || programtest::overPanel(window, point))
                continue;
            // The hit test gives the seat's place as drawn, while the state's list is indexed by
            // the room's seat number, so the place is mapped back first. The two range checks must
            // come before the list is indexed: a negative result cast to size_t would become a
            // huge index.
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && uint64_t(at) != s.m_clientIdx &&
                s.m_seats[size_t(at)].isOccupied())
            {
                // The caller gets the index into the state's seats, not the drawn position; the
                // player menu test later passes it to playerMenuButtonClicked.
                seat = uint64_t(at);
                return point;
            }
        }
    // A negative x is what the caller tests for; it means that no bot can be clicked at the
    // moment, and the caller may try again.
    return Poker::scl::CPoint(-1, -1);
}

// Finds a panel of the window by its type, or gives null. A panel that is on its way out counts as
// absent, so a wait for a menu to go ends when the closing begins, and nobody clicks on a menu
// that is leaving. The pointer is good only until the event loop turns again.
template <class TPanel> TPanel* panelOf(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

// The felt's colour inside the rail: blue or green pixels counted over the table's middle
// (seats, cards and texts are outnumbered); "blue", "green" or "" when neither leads.
std::string feltColour(Poker::forms::CTableDialog& window)
{
    auto* widget = qobject_cast<QWidget*>(window.qObject());
    if (widget == nullptr)
        return "";
    // The widget is rendered into the picture by itself, so another window lying over this one on
    // the screen does not change the colours counted.
    const QImage shot = widget->grab().toImage();
    int blue = 0, green = 0;
    // Only the middle is sampled, from 35 to 65 percent of the height and 20 to 80 percent of the
    // width, at every sixth pixel each way. A picture of 800 by 600 gives rows 210 to 384 and
    // columns 160 to 634, which is 30 times 80, or 2400 samples.
    for (int y = shot.height() * 35 / 100; y < shot.height() * 65 / 100; y += 6)
        for (int x = shot.width() * 20 / 100; x < shot.width() * 80 / 100; x += 6)
        {
            const QRgb pixel = shot.pixel(x, y);
            // The margin of 25 keeps greys, whites and blacks out of both counts, because their
            // blue and green are close. A pixel with green 60 and blue 120 counts as blue (120 >
            // 85); one with green 100 and blue 120 counts for neither.
            if (qBlue(pixel) > qGreen(pixel) + 25)
                ++blue;
            else if (qGreen(pixel) > qBlue(pixel) + 25)
                ++green;
        }
    // A colour must have more than twice the other's pixels to win: 900 blue against 400 green is
    // "blue", 700 against 400 is undecided. With no coloured pixel at all both tests compare 0
    // with 0 and fail, so the answer is empty.
    if (blue > 2 * green)
        return "blue";
    if (green > 2 * blue)
        return "green";
    return "";
}

// Names the felt in force for a key by the last folder of its manager's skin path. The tests use a
// table's id as the key for that table and 0 for the felt shared by default. No manager gives an
// empty name, which matches no expected felt.
std::string feltFolder(uint32_t key)
{
    const auto* manager = Poker::gui::CClientFeltSkinsManager::instance().getManager(key);
    return manager ? QDir(QString::fromStdString(manager->skinPath().toStdString())).dirName().toStdString()
                   : "";
}

// Logs in, opens a room table with bots and waits for its first hand; whether its window is open.
bool openBotTable(programtest::CTableWindows& windows, Poker::CTableInfoPermanent& table)
{
    programtest::traceStep("body");
    programtest::loginThroughModel(windows, kPlayer, kPassword);
    programtest::traceStep("logged in");
    // `table` is the caller's variable and is filled even when a later step fails. An id of 0
    // means that no suitable table turned up in time.
    table = programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
    if (table.m_tableId == 0)
        return false;
    programtest::traceStep("table listed");
    if (programtest::openTableWindow(windows, table) == nullptr)
        return false;
    programtest::traceStep("window open");
    // The id is copied out so that the polling below carries a plain number and finds the window
    // by it each time, not through a kept pointer.
    const uint32_t tableId = table.m_tableId;
    // A game id other than 0 in the drawn state marks the first hand. The result of this wait is
    // not what the function returns: the answer is whether the window can still be found
    // afterwards.
    programtest::waitUntil(
        [tableId]
        {
            return programtest::withTableWindow(
                tableId, [](Poker::forms::CTableDialog& window)
                { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
        },
        std::chrono::seconds(60));
    return programtest::tableWindowFor(tableId, "the first hand") != nullptr;
}

} // namespace

// Follows one choice through three layers: the felt managers (which folder each key uses), the
// window's drawing data (made again or not) and the pixels on screen. The body stores its findings
// in variables declared outside it, and they are checked once the program has ended. They start as
// false or empty, so a step that was never reached fails its check too.
TEST(TableLooksFlow, TheThemesButtonOpensTheTablesThemesAndAFeltForThisTableRedrawsItsWindowOnly)
{
    programtest::traceStep("themes: start");
    programtest::CRoomWithContent setup({"--bot-delay-ms", kBotDelayMs, "--hand-pause-ms", "0"},
                                        {{kPlayer, kPassword, "", ""}});
    programtest::traceStep("themes: room and content");
    bool themesOpen = false;
    bool themesShot = false;
    bool saved = false;
    std::string ownFelt, otherFelt;
    bool ownManagers = false;
    bool redrawn = false;
    bool otherKept = false;
    std::string feltsBefore, feltsAfter;
    // Each early return in the body carries a number for the step that stopped it, so a failed
    // status tells roughly how far the run came.
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            Poker::CTableInfoPermanent table;
            if (!openBotTable(windows, table))
                return 5;
            const uint32_t tableId = table.m_tableId;
            programtest::traceStep("themes: first table dealt");
            // A second table, whose look the choice for the first must leave alone.
            const Poker::CTableInfoPermanent second =
                programtest::waitForTable(windows, 'H',
                                          [&](const Poker::CTableInfo& t)
                                          {
                                              // Any other hold'em table will do, with or without
                                              // bots, as long as it is not fast-fold, private or
                                              // anonymous.
                                              return t.m_tableId != table.m_tableId &&
                                                     !t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
                                                     !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) &&
                                                     !t.hasFlag(Poker::CTableInfoPermanent::flagAnonymous);
                                          });
            if (second.m_tableId == 0 || programtest::openTableWindow(windows, second) == nullptr)
                return 6;
            const uint32_t otherId = second.m_tableId;
            programtest::traceStep("themes: second table open");
            // The windows are looked up at each use, never kept across a turn of the event loop.
            const auto felt = [](uint32_t id)
            {
                // A missing window yields a sentence in place of a colour, so the later comparison
                // fails with a text such as "no window of table 2/green" that says which window
                // was gone.
                Poker::forms::CTableDialog* window = programtest::tableWindow(id);
                return window != nullptr ? feltColour(*window) : "no window of table " + std::to_string(id);
            };
            // Both windows must be fully drawn before their pixels are counted; a half-drawn table
            // could give no leading colour and spoil the "green/green" starting point.
            programtest::waitForTableDrawn(tableId, "the first table");
            programtest::waitForTableDrawn(otherId, "the second table");
            feltsBefore = felt(tableId) + "/" + felt(otherId);
            programtest::traceStep("themes: felts before");

            // The menu button, then the menu's table themes button.
            Poker::forms::CTableDialog* window =
                programtest::tableWindowFor(tableId, "the menu button's click");
            if (window == nullptr)
                return 7;
            window->activate();
            // The cast gives null both when the path leads to no control and when the control is
            // not a button; either way the body stops here with 7.
            auto* menuButton = dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"));
            if (menuButton == nullptr)
                return 7;
            programtest::click(Poker::scl::WIN(menuButton));
            const auto menuShown = [tableId]
            {
                return programtest::withTableWindow(
                    tableId, [](Poker::forms::CTableDialog& w)
                    { return panelOf<Poker::forms::CTableMenuPanel>(w) != nullptr; });
            };
            if (!programtest::waitUntil(menuShown, roomtest::kLimit))
                return 8;
            programtest::traceStep("themes: menu");
            // The panel is already in the window's list while it is still moving in. The click
            // below aims at an item's place on screen, so the drawing has to settle first.
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            // The menu looked up for the click: it may have slid out meanwhile.
            if (!programtest::withTableWindow(tableId,
                                              [](Poker::forms::CTableDialog& w)
                                              {
                                                  Poker::forms::CTableMenuPanel* menu =
                                                      panelOf<Poker::forms::CTableMenuPanel>(w);
                                                  // The null check comes first, so a menu that has
                                                  // left in the meantime ends the body with 9 and is
                                                  // not dereferenced.
                                                  return menu != nullptr &&
                                                         programtest::click(menu->item(11716));
                                              }))
                return 9;
            // The options window is looked up at each step, never kept across a turn of the event loop.
            const auto shownOptions = []() -> Poker::forms::COptionsDialog*
            {
                // The dialog counts as shown only when it exists, is a window of its own and is
                // visible. A hidden instance therefore reads as closed, which the wait after the
                // OK click relies on.
                Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance();
                return open != nullptr && open->isWindow() && open->isVisible() ? open : nullptr;
            };
            const auto themesPage = [&]() -> Poker::forms::CSkinsManagerDialog*
            {
                // Gives the page only when the options are shown and the table themes tab is the
                // current one. Waiting for it thus proves that the button led to this tab and not
                // merely that the options opened.
                Poker::forms::COptionsDialog* options = shownOptions();
                return options != nullptr &&
                               options->currentTab() == Poker::forms::COptionsDialog::kTabTableThemes
                           ? dynamic_cast<Poker::forms::CSkinsManagerDialog*>(
                                 options->page(Poker::forms::COptionsDialog::kTabTableThemes))
                           : nullptr;
            };
            themesOpen = programtest::waitUntil([&] { return themesPage() != nullptr; }, roomtest::kLimit);
            if (!themesOpen)
                return 10;
            programtest::traceStep("themes: options open");
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(shownOptions()); },
                                           "the table themes page");
            Poker::forms::CSkinsManagerDialog* page = themesPage();
            // Two felt boxes are needed because the second one is clicked below. The page's key
            // must be this table's id, which shows that it was opened for this table and not for
            // the tables in general.
            if (page == nullptr || page->feltBoxes().size() < 2 || page->tableKey() != table.m_tableId)
                return 11;
            themesShot = programtest::saveShot(Poker::scl::WIN(shownOptions()), "flow-table-themes");
            programtest::traceStep("themes: shot");

            // The blue felt for this table only, then OK.
            const auto lookOf = [](uint32_t id) -> const Poker::gui::CTableGraphicsDataBase*
            {
                // The address of the drawing data stands for one loading of the window's look: the
                // same address means that the window kept its data, another one that they were
                // made again.
                Poker::forms::CTableDialog* w = programtest::tableWindow(id);
                return w != nullptr ? w->graphicsData() : nullptr;
            };
            // These two pointers are only compared later, never read through, because a reload
            // replaces the object behind them.
            const Poker::gui::CTableGraphicsDataBase* lookBefore = lookOf(tableId);
            const Poker::gui::CTableGraphicsDataBase* otherLook = lookOf(otherId);
            programtest::click(Poker::scl::WIN(page->feltBoxes()[1].get()));
            // The click lets events run, so the page is fetched again before it is used.
            page = themesPage();
            // The conditions run in order: OK is clicked only if the page is still there and its
            // box for this table is checked. Without that box the felt would not be a choice for
            // this table alone, which is what the test is about.
            saved = page != nullptr && page->thisTableBox().checkState() &&
                    programtest::click(Poker::scl::WIN(shownOptions()->okButton()));
            programtest::waitUntil([&] { return shownOptions() == nullptr; }, roomtest::kLimit);
            programtest::traceStep("themes: options closed");
            // Read after the options have closed, when the choice has been applied. The table's
            // key should now lead to the chosen folder, and key 0 still to the base one.
            ownFelt = feltFolder(table.m_tableId);
            otherFelt = feltFolder(0);
            // Compared by address: the table must have a manager object of its own and not share
            // the one behind key 0.
            ownManagers = Poker::gui::CClientFeltSkinsManager::instance().getManager(table.m_tableId) !=
                          Poker::gui::CClientFeltSkinsManager::instance().getManager(0);
            // The window reloads its look: its drawing data are made again from its managers.
            redrawn = programtest::waitUntil(
                [&]
                {
                    // A null look, from a window that cannot be found at this moment, does not
                    // count as redrawn; the polling goes on.
                    const Poker::gui::CTableGraphicsDataBase* look = lookOf(tableId);
                    return look != nullptr && look != lookBefore;
                },
                roomtest::kLimit);
            programtest::traceStep("themes: redrawn");
            // The window shows the blue felt; the other table keeps its look and its green felt.
            programtest::waitUntil([&] { return felt(tableId) == "blue"; }, roomtest::kLimit);
            programtest::traceStep("themes: blue");
            // Taken after the wait for blue, so the second window had the same time to change if
            // the choice had reached it. The order is first table, then second.
            feltsAfter = felt(tableId) + "/" + felt(otherId);
            // The null check matters: without it, a second window missing both before and after
            // would compare null with null and pass as kept.
            otherKept = otherLook != nullptr && lookOf(otherId) == otherLook;
            programtest::withTableWindow(tableId, [](Poker::forms::CTableDialog& w)
                                         { return programtest::saveShot(&w, "flow-table-felt"); });
            programtest::withTableWindow(otherId, [](Poker::forms::CTableDialog& w)
                                         { return programtest::saveShot(&w, "flow-table-felt-other"); });
            programtest::traceStep("themes: felt shots");
            // The skins managers live for the process: the table's own ones go with this program.
            Poker::gui::CClientTableSkinsManager::instance().removeNonDefaultManagers();
            // Otherwise a later test in this process could meet the blue felt under the same table
            // id.
            Poker::gui::CClientFeltSkinsManager::instance().removeNonDefaultManagers();
            Poker::gui::CClientTableBackgroundSkinsManager::instance().removeNonDefaultManagers();
            Poker::gui::CClientCardsSkinsManager::instance().removeNonDefaultManagers();
            Poker::gui::CClientCardBackSkinsManager::instance().removeNonDefaultManagers();
            return 0;
        });
    programtest::traceStep("themes: program ended");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(themesOpen) << "the themes button opened the options on the themes page";
    EXPECT_TRUE(themesShot);
    EXPECT_TRUE(saved);
    // The folder names check what the managers hold; the "blue/green" pair further down checks
    // what the player sees. Either could be right while the other is wrong.
    EXPECT_EQ(ownFelt, "blue");
    EXPECT_EQ(otherFelt, "base");
    EXPECT_TRUE(ownManagers) << "the table's key has its own felt manager";
    EXPECT_TRUE(redrawn) << "the table window reloaded its look";
    EXPECT_EQ(feltsBefore, "green/green");
    EXPECT_EQ(feltsAfter, "blue/green") << "this table's window shows the blue felt, the other the base one";
    EXPECT_TRUE(otherKept) << "the other table window did not reload";
}

// The program's log as written so far.
QByteArray flushedLog()
{
    // Lines may still wait in the appender's buffer, so it is flushed before the file is read. If
    // there is no file appender of that name, the file is read as it stands.
    if (auto* log = dynamic_cast<lum::base::logging::CFileAppender*>(
            lum::base::logging::CLoggingManager::instance().findAppender("main")))
        log->flush();
    // The folder is joined to the file name without a slash, so it has to end with one itself.
    QFile file(QString::fromUtf8(Poker::cc::getAppSupportDir().c_str()) + "logs/log.txt");
    // A file that cannot be opened gives an empty array. As a starting size that is 0, and the
    // later cut then takes the whole log.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The counterpart of feltFolder for card faces: a skin path "skins/cards/classic" gives "classic",
// and a missing manager an empty name.
std::string cardsFolder(uint32_t key)
{
    const auto* manager = Poker::gui::CClientCardsSkinsManager::instance().getManager(key);
    return manager ? QDir(QString::fromStdString(manager->skinPath().toStdString())).dirName().toStdString()
                   : "";
}

// The paper of the table's card faces: "classic" for the cream one, "base" for the white one, ""
// when neither leads.
std::string facesPaper(const Poker::gui::CTableGraphicsDataBase& look)
{
    // The source picture of the card set is examined, not the window, so neither the felt nor the
    // cards in play affect the result.
    const QImage faces = look.m_cardSetImage.source().qPixmap().toImage();
    int cream = 0, white = 0;
    for (int y = 0; y < faces.height(); y += 2)
        for (int x = 0; x < faces.width(); x += 2)
        {
            const QRgb pixel = faces.pixel(x, y);
            // Transparent surroundings and dark ink are dropped, leaving the bright pixels that
            // are mostly paper. Bright red ink passes this test and counts as cream below; the
            // two-to-one lead demanded at the end leaves room for such pixels.
            if (qAlpha(pixel) < 200 || qRed(pixel) < 220)
                continue;
            // Paper is told apart by how far blue falls below red. Red 250 with blue 205 differs
            // by 45 and is cream; red 250 with blue 248 differs by 2 and is white. Differences
            // from 12 to 35 count for neither, so tints in between do not tip the result.
            if (qRed(pixel) - qBlue(pixel) > 35)
                ++cream;
            else if (qRed(pixel) - qBlue(pixel) < 12)
                ++white;
        }
    // 300 cream pixels against 100 white give "classic", while 150 against 100 give no answer.
    if (cream > 2 * white)
        return "classic";
    if (white > 2 * cream)
        return "base";
    return "";
}

// In the lobby's options the player picks the classic card faces on the table themes page by
// clicks and OKs: the choice is stored, the next table opens with the classic faces, and the page
// logged no missing picture ("flow-table-classic-cards.png").
TEST(TableLooksFlow, ClassicCardFacesChosenInTheLobbysOptionsOpenWithTheNextTable)
{
    // One setup serves both program runs of this test, so the second run finds the settings that
    // the first one stored.
    programtest::CRoomWithContent setup({"--bot-delay-ms", kBotDelayMs, "--hand-pause-ms", "0"},
                                        {{kPlayer, kPassword, "", ""}});
    bool picked = false;
    bool saved = false;
    std::string stored;
    std::string tableFaces;
    std::string tableFolder;
    bool shot = false;
    QByteArray pageLog;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // Marks the end of the log before the options open. Whatever was logged earlier,
            // during the start or the login, is thereby kept out of the check for missing
            // pictures.
            const int logBefore = flushedLog().size();
            // The lobby's settings button, then the table themes tab.
            if (!programtest::click(Poker::scl::WIN(lobby.button(12866))))
                return 5;
            const auto shownOptions = []() -> Poker::forms::COptionsDialog*
            {
                Poker::forms::COptionsDialog* open = Poker::forms::COptionsDialog::instance();
                return open != nullptr && open->isWindow() && open->isVisible() ? open : nullptr;
            };
            if (!programtest::waitUntil([&] { return shownOptions() != nullptr; }, roomtest::kLimit))
                return 6;
            if (!programtest::click(Poker::scl::WIN(
                    shownOptions()->tabButton(Poker::forms::COptionsDialog::kTabTableThemes))))
                return 7;
            const auto themesPage = [&]() -> Poker::forms::CSkinsManagerDialog*
            {
                Poker::forms::COptionsDialog* options = shownOptions();
                return options != nullptr &&
                               options->currentTab() == Poker::forms::COptionsDialog::kTabTableThemes
                           ? dynamic_cast<Poker::forms::CSkinsManagerDialog*>(
                                 options->page(Poker::forms::COptionsDialog::kTabTableThemes))
                           : nullptr;
            };
            if (!programtest::waitUntil([&] { return themesPage() != nullptr; }, roomtest::kLimit))
                return 8;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(shownOptions()); },
                                           "the table themes page");
            // The card faces' picture button opens the chooser; its second box is the classic faces.
            const auto& faceButtons = themesPage()->kindButtons(Poker::forms::CSelectSkinPanel::stCardFace);
            // The emptiness check has to precede the access to the first button.
            if (faceButtons.empty() || !programtest::click(Poker::scl::WIN(faceButtons[0].get())))
                return 9;
            const auto chooser = [&]() -> Poker::forms::CSelectSkinPanel*
            {
                // The chooser counts as open only when its second box exists and is shown, since
                // that box is the one clicked next.
                Poker::forms::CSkinsManagerDialog* page = themesPage();
                Poker::forms::CSelectSkinPanel* popup = page ? page->popupPanel() : nullptr;
                return popup != nullptr && popup->boxes().size() >= 2 &&
                               programtest::shown(Poker::scl::WIN(popup->boxes()[1].get()))
                           ? popup
                           : nullptr;
            };
            if (!programtest::waitUntil([&] { return chooser() != nullptr; }, roomtest::kLimit))
                return 10;
            picked = programtest::click(Poker::scl::WIN(chooser()->boxes()[1].get()));
            // The page must have taken over the choice before OK is clicked; an OK that came too
            // early could store the faces selected before.
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CSkinsManagerDialog* page = themesPage();
                    return page != nullptr &&
                           page->selectedIndex(Poker::forms::CSelectSkinPanel::stCardFace) == 1;
                },
                roomtest::kLimit);
            saved = programtest::click(Poker::scl::WIN(shownOptions()->okButton()));
            programtest::waitUntil([&] { return shownOptions() == nullptr; }, roomtest::kLimit);
            // The log is cut here, once the options have closed and before a table opens, so it
            // holds just what the options caused.
            pageLog = flushedLog().mid(logBefore);
            // Read through a settings object made on the spot, after the dialog has gone, so the
            // value comes from the settings and not from the page.
            stored = Poker::cc::CAppSettings().getString("SelectedCardsSkin").toStdString();

            // The next table the player opens.
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 11;
            const uint32_t tableId = table.m_tableId;
            programtest::waitForTableDrawn(tableId, "the table with the classic faces");
            // The folder tells which skin the manager names for this table, and the paper read
            // below tells which picture the window really loaded.
            tableFolder = cardsFolder(tableId);
            programtest::withTableWindow(tableId,
                                         [&](Poker::forms::CTableDialog& w)
                                         {
                                             tableFaces = facesPaper(*w.graphicsData());
                                             shot = programtest::saveShot(&w, "flow-table-classic-cards");
                                             // The findings leave through the captured variables;
                                             // the return value only satisfies the helper.
                                             return true;
                                         });
            return 0;
        });
    EXPECT_EQ(status, 0);
    // The program's next start in the same home opens its tables with the stored faces too.
    std::string restartFolder;
    // Nothing is picked in this second run: it logs in, opens a table and takes the same two
    // readings again.
    std::string restartFaces;
    const int restartStatus = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 11;
            const uint32_t tableId = table.m_tableId;
            programtest::waitForTableDrawn(tableId, "the table after the restart");
            restartFolder = cardsFolder(tableId);
            programtest::withTableWindow(tableId,
                                         [&](Poker::forms::CTableDialog& w)
                                         {
                                             restartFaces = facesPaper(*w.graphicsData());
                                             return true;
                                         });
            return 0;
        });
    EXPECT_EQ(restartStatus, 0);
    EXPECT_EQ(restartFolder, "classic");
    EXPECT_EQ(restartFaces, "classic");
    EXPECT_TRUE(picked);
    EXPECT_TRUE(saved);
    EXPECT_EQ(stored, "skins/cards/classic");
    EXPECT_EQ(tableFolder, "classic");
    EXPECT_EQ(tableFaces, "classic");
    EXPECT_TRUE(shot);
    // The cut log is printed on failure, so the message itself names the picture concerned.
    EXPECT_FALSE(pageLog.contains("not found")) << pageLog.toStdString();
}

// Two waits are nested here. The outer one repeats the whole attempt of finding a bot, opening its
// menu and reading the hands; the inner one gives each attempt 3 seconds for the answer. An
// attempt that shows no played hand closes the menu so that the next one asks the room afresh.
TEST(TableLooksFlow, ABotsPlayerMenuShowsTheRoomsStatistics)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", kBotDelayMs, "--hand-pause-ms", "0"},
                                        {{kPlayer, kPassword, "", ""}});
    bool statistics = false;
    bool statisticsShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            Poker::CTableInfoPermanent table;
            if (!openBotTable(windows, table))
                return 5;
            const uint32_t tableId = table.m_tableId;
            const auto playerMenu = [tableId]() -> Poker::forms::CTablePlayerMenuPanel*
            {
                // Both a missing window and a menu that is closing give null, so callers need only
                // one check.
                Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? panelOf<Poker::forms::CTablePlayerMenuPanel>(*window) : nullptr;
            };
            // A bot's player menu: its statistics from the room once a hand has been played.
            statistics = programtest::waitUntil(
                [&]
                {
                    // The window and the bot's seat are looked up anew on each attempt, because
                    // players and panels may have changed since the last one.
                    uint64_t seat = 255;
                    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                    const Poker::scl::CPoint at =
                        window != nullptr ? botSeatPoint(*window, seat) : Poker::scl::CPoint(-1, -1);
                    // No bot can be clicked just now; returning false lets the outer wait try
                    // again.
                    if (at.x < 0)
                        return false;
                    // The click is made only when no player menu is open, since a menu left from
                    // the last attempt can be read as it is.
                    if (panelOf<Poker::forms::CTablePlayerMenuPanel>(*window) == nullptr)
                        programtest::clickAt(programtest::widgetOf(window), QPoint(at.x, at.y));
                    const bool shown = programtest::waitUntil(
                        [&]
                        {
                            Poker::forms::CTablePlayerMenuPanel* menu = playerMenu();
                            // Without a menu or without this field the pointer stays null, and the
                            // attempt keeps waiting.
                            Poker::scl::IStatic* hands = menu ? menu->statisticValue("hands") : nullptr;
                            // "0" is what stands there while no hand is counted; any other text
                            // ends the wait.
                            return hands != nullptr && Poker::scl::WIN(hands)->text() != "0";
                        },
                        std::chrono::seconds(3));
                    if (!shown && playerMenu() != nullptr)
                    {
                        // Asked before a hand ended: asked again on the next opening.
                        programtest::withTableWindow(tableId,
                                                     [seat](Poker::forms::CTableDialog& w)
                                                     {
                                                         // With the menu open, this same call for the seat
                                                         // closes it.
                                                         w.playerMenuButtonClicked(seat);
                                                         return true;
                                                     });
                        // The next attempt opens a menu only if none is found, so the old one has
                        // to be on its way out before this attempt ends.
                        programtest::waitUntil([&] { return playerMenu() == nullptr; },
                                               std::chrono::seconds(3));
                    }
                    return shown;
                },
                roomtest::kLimit);
            // The picture is taken only when there are statistics to show. Otherwise its flag
            // stays false and both expectations below fail together.
            if (statistics)
            {
                programtest::waitForTableDrawn(tableId, "the player menu with the statistics");
                statisticsShot = programtest::withTableWindow(
                    tableId, [](Poker::forms::CTableDialog& w)
                    { return programtest::saveShot(&w, "flow-player-menu-stats"); });
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(statistics) << "the bot's menu shows the room's statistics";
    EXPECT_TRUE(statisticsShot);
}

} // namespace screentablelookstest
