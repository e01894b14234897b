// The program against the local room: at a watched cash table the logged-in player presses the
// table's mini-games button; the casino mini-games open beside the table on the room's casino page
// for the table's money ("table-mini-games.png"), and the hide button closes them again. A game
// clicked in them opens in its own casino game window ("table-mini-games-roulette.png",
// "table-mini-games-blackjack.png").

#include "cashierflowsupport.h"
#include "tableflowsupport.h"

#include "forms/web/casinoforms.h"
#include "scl/ui/ibanner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <string>

namespace screentableminigamestest
{

namespace
{

using Poker::forms::CCasinoMiniGamesDialog;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The table and its mini games side by side, as the screen shows them (the page's web view draws
// on the screen only).
bool saveSideBySide(QWidget* table, QWidget* games, const char* name)
{
    if (table == nullptr || games == nullptr)
        return false;
    const QRect both = table->frameGeometry().united(games->frameGeometry());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
        .save(programtest::screenshotPath(name));
}

// The room's own pages with their texts, as the run script serves them.
void copyRoomPages(programtest::CRoomWithContent& setup)
{
    const QDir www(QFileInfo(LOCALROOM_EXECUTABLE).dir().filePath("data/www"));
    for (const char* folder : {"site", "css", "js", "strings"})
        programtest::copyFolder(www.filePath(folder),
                                QDir(QString::fromStdString(setup.docs())).filePath(folder) + "/");
}

// A watched cash table with bots opened from the logged-in lobby: its id (0 when none opened).
uint32_t openWatchedTable(programtest::CTableWindows& windows)
{
    const Poker::CTableInfoPermanent table =
        programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
    return table.m_tableId != 0 && programtest::openTableWindow(windows, table) != nullptr ? table.m_tableId
                                                                                           : 0;
}

// The control at the path in the table's window, looked up at each call.
Poker::scl::IWindow* tableControl(uint32_t tableId, const char* path)
{
    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
    return w != nullptr ? w->controlAt(path) : nullptr;
}

// The player presses the table's mini-games button once it shows; whether it showed.
bool pressShowMiniGames(uint32_t tableId)
{
    const bool offered = waitUntil(
        [&] { return programtest::shown(tableControl(tableId, "/btn-show-mini-games")); }, roomtest::kLimit);
    programtest::click(tableControl(tableId, "/btn-show-mini-games"));
    return offered;
}

} // namespace

TEST(TableMiniGamesFlow, TheTablesButtonOpensTheCasinoMiniGamesBesideItAndHideClosesThem)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    bool loggedIn = false;
    bool showOffered = false;
    bool opened = false;
    bool beside = false;
    bool pageLoaded = false;
    bool hideOffered = false;
    bool shot = false;
    bool closed = false;
    bool showAgain = false;
    std::string url;
    std::string pageText;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            loggedIn = programtest::loginThroughModel(windows, kPlayer, kPassword);
            const uint32_t tableId = openWatchedTable(windows);
            if (tableId == 0)
                return 4;
            const auto control = [tableId](const char* path) { return tableControl(tableId, path); };
            showOffered = pressShowMiniGames(tableId);
            opened = waitUntil([] { return topWindow<CCasinoMiniGamesDialog>(true) != nullptr; },
                               roomtest::kLimit);
            if (CCasinoMiniGamesDialog* games = topWindow<CCasinoMiniGamesDialog>(true))
            {
                Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                const Poker::scl::CPosition own = Poker::scl::WIN(games)->windowRect();
                const Poker::scl::CPosition owner = w != nullptr ? w->windowRect() : Poker::scl::CPosition();
                beside = w != nullptr && own.x >= owner.x + owner.width - 20;
                pageLoaded = waitUntil(
                    [&]
                    {
                        CCasinoMiniGamesDialog* g = topWindow<CCasinoMiniGamesDialog>(true);
                        url = g != nullptr && g->banner() != nullptr
                                  ? std::string(g->banner()->m_currentUrl.c_str())
                                  : "";
                        return url.find("/site/casino/mini-games") != std::string::npos &&
                               url.find("moneyType") != std::string::npos;
                    },
                    roomtest::kLimit);
                // The room's page has come into the window.
                waitUntil(
                    [&]
                    {
                        CCasinoMiniGamesDialog* g = topWindow<CCasinoMiniGamesDialog>(true);
                        pageText = g != nullptr && g->banner() != nullptr
                                       ? g->banner()
                                             ->evaluateJavaScript(
                                                 "document.getElementById('mini-games') ? "
                                                 "document.getElementById('mini-games').textContent : ''")
                                             .c_str()
                                       : "";
                        return !pageText.empty();
                    },
                    roomtest::kLimit);
                programtest::waitForPagesDrawn(
                    [] { return programtest::widgetOf(topWindow<CCasinoMiniGamesDialog>(true)); },
                    "the casino mini-games window");
                // Both windows looked up again: the waits above turned the event loop.
                CCasinoMiniGamesDialog* shown = topWindow<CCasinoMiniGamesDialog>(true);
                shot = saveSideBySide(programtest::widgetOf(programtest::tableWindow(tableId)),
                                      programtest::widgetOf(Poker::scl::WIN(shown)), "table-mini-games");
            }
            hideOffered = programtest::shown(control("/btn-hide-mini-games")) &&
                          !programtest::shown(control("/btn-show-mini-games"));
            programtest::click(control("/btn-hide-mini-games"));
            closed = waitUntil([] { return topWindow<CCasinoMiniGamesDialog>(true) == nullptr; },
                               roomtest::kLimit);
            showAgain = waitUntil([&] { return programtest::shown(control("/btn-show-mini-games")); },
                                  roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(showOffered) << "the table's mini-games button";
    EXPECT_TRUE(opened) << "the casino mini-games window";
    EXPECT_TRUE(beside) << "the mini games beside the table";
    EXPECT_TRUE(pageLoaded) << "the room's casino page for the table's money: " << url;
    EXPECT_EQ(pageText, "Mini games") << "the room's mini-games page at " << url;
    EXPECT_TRUE(hideOffered) << "the hide button in place of the show button";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(showAgain);
}

// Leave pressed while the mini games are beside the table: the table and its mini games close,
// and the program goes on (it stopped on a control of the closed games window).
TEST(TableMiniGamesFlow, LeaveWithTheMiniGamesShownClosesBothAndTheProgramGoesOn)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    bool opened = false;
    bool left = false;
    bool bothClosed = false;
    bool lobbyAnswers = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 3;
            const uint32_t tableId = openWatchedTable(windows);
            if (tableId == 0)
                return 4;
            pressShowMiniGames(tableId);
            opened = waitUntil([] { return topWindow<CCasinoMiniGamesDialog>(true) != nullptr; },
                               roomtest::kLimit);
            // The page has come, as a player sees it before leaving.
            waitUntil(
                []
                {
                    CCasinoMiniGamesDialog* g = topWindow<CCasinoMiniGamesDialog>(true);
                    return g != nullptr && g->banner() != nullptr &&
                           std::string(g->banner()->m_currentUrl.c_str()).find("/site/casino/mini-games") !=
                               std::string::npos;
                },
                roomtest::kLimit);
            Poker::forms::CTableDialog* shown = programtest::tableWindow(tableId);
            left = shown != nullptr && programtest::click(Poker::scl::WIN(shown->leaveButton()));
            bothClosed = waitUntil(
                [&]
                {
                    return programtest::tableWindow(tableId) == nullptr &&
                           topWindow<CCasinoMiniGamesDialog>(true) == nullptr;
                },
                roomtest::kLimit);
            // The program still turns its loop: the lobby answers as it did.
            lobbyAnswers =
                waitUntil([&] { return windows.m_window->statusText() == "Ready"; }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(opened) << "the casino mini-games window";
    EXPECT_TRUE(left) << "the table's Leave";
    EXPECT_TRUE(bothClosed) << "the table and its mini games closed";
    EXPECT_TRUE(lobbyAnswers);
}

namespace
{

// The text the script gives in the page of the banner ("" without a banner).
std::string runIn(Poker::scl::IBanner* banner, const std::string& script)
{
    return banner != nullptr
               ? banner->evaluateJavaScript(lum::base::CStringUtf8(script.c_str())).toStdString()
               : std::string();
}

// A player's click in the middle of the page's element, on the web view's widget that takes the
// page's input; whether the element was there to click.
bool clickOnPage(QWidget* window, Poker::scl::IBanner* banner, const std::string& id)
{
    const std::string at = runIn(
        banner, "(function () { var e = document.getElementById('" + id +
                    "'); if (!e) return ''; var r = e.getBoundingClientRect(); return Math.round(r.left + "
                    "r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()");
    auto* view = window != nullptr ? window->findChild<QWebEngineView*>() : nullptr;
    return programtest::clickPagePoint(view != nullptr ? view->focusProxy() : nullptr, at);
}

Poker::forms::CCasinoGameHTMLDialog* gameWindow(const char* gameId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* game = dynamic_cast<Poker::forms::CCasinoGameHTMLDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            game != nullptr && top->isVisible() && game->gameId() == gameId)
            return game;
    return nullptr;
}

} // namespace

// Each game the mini-games page lists opens, clicked, in its own casino game window on the room's
// page of that game ("table-mini-games-roulette.png", "table-mini-games-blackjack.png").
TEST(TableMiniGamesFlow, AGameClickedInTheMiniGamesOpensInItsOwnWindow)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    copyRoomPages(setup);
    struct CGameSeen
    {
        const char* id;
        const char* shot;
        bool clicked = false;
        bool opened = false;
        std::string address;
        bool shotSaved = false;
    };
    CGameSeen games[] = {{"roulette", "table-mini-games-roulette"},
                         {"blackjack", "table-mini-games-blackjack"}};
    bool listed = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 3;
            }
            const uint32_t tableId = openWatchedTable(windows);
            if (tableId == 0)
                return 4;
            pressShowMiniGames(tableId);
            const auto miniGames = [] { return topWindow<CCasinoMiniGamesDialog>(true); };
            listed = waitUntil(
                [&]
                {
                    CCasinoMiniGamesDialog* g = miniGames();
                    return g != nullptr &&
                           runIn(g->banner(), "document.readyState === 'complete' && "
                                              "document.getElementById('blackjack') ? 'yes' : ''") == "yes";
                },
                roomtest::kLimit);
            if (!listed)
                return 5;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(miniGames()); },
                                           "the casino mini-games window");
            for (CGameSeen& game : games)
            {
                CCasinoMiniGamesDialog* g = miniGames();
                game.clicked = g != nullptr && clickOnPage(programtest::widgetOf(g), g->banner(), game.id);
                game.opened = waitUntil(
                    [&]
                    {
                        Poker::forms::CCasinoGameHTMLDialog* w = gameWindow(game.id);
                        game.address = w != nullptr && w->banner() != nullptr
                                           ? runIn(w->banner(), "document.readyState === 'complete' && "
                                                                "document.getElementById('play') && "
                                                                "document.getElementById('balance')"
                                                                ".textContent !== '-' ? location.href : ''")
                                           : "";
                        // The game's page, its balance read from the room.
                        return !game.address.empty();
                    },
                    roomtest::kLimit);
                if (!game.opened)
                    break;
                programtest::waitForPagesDrawn([&] { return programtest::widgetOf(gameWindow(game.id)); },
                                               game.shot);
                game.shotSaved = programtest::saveShot(gameWindow(game.id), game.shot);
                if (Poker::forms::CCasinoGameHTMLDialog* w = gameWindow(game.id))
                    w->closeDialog(0);
                waitUntil([&] { return gameWindow(game.id) == nullptr; }, roomtest::kLimit);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the mini-games page with its games";
    for (const CGameSeen& game : games)
    {
        SCOPED_TRACE(game.id);
        EXPECT_TRUE(game.clicked);
        EXPECT_TRUE(game.opened) << "the game's own window";
        EXPECT_NE(std::string::npos, game.address.find(std::string("casinoGameId=") + game.id))
            << game.address;
        EXPECT_TRUE(game.shotSaved);
    }
}

} // namespace screentableminigamestest
