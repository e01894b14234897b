// The program against the local room, at the all-in-or-fold cash table the room's own description
// lists (the table flag that offers the return), opened the lobby's way: the
// player sits with a click on a free seat and the seat-cash dialog's OK, sits out with the table's
// box (posting or folding at his turns meanwhile) so that no hand moves the stack, opens the table
// menu with its button and presses its return-money button (the menu leaves, its card-face chooser
// with it); the return dialog offers the chips above the minimum buy-in, the player types 1.00
// ("flow-seat-return.png": the dialog over the table) and presses OK. The window sends
// "TableMoneyReturn", the stack drops by 100 and the account rises by 100
// ("flow-seat-return-done.png").

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/options/cselectskinpanel.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/wallet/cseatreturncashdialog.h"
#include "gamestate/cbaseseat.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "utils/qtpokerutils.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace screentableseatreturntest
{

namespace
{

using Poker::forms::CSeatCashDialog;
using Poker::forms::CSeatReturnCashDialog;
using Poker::forms::CTableDialog;
using Poker::forms::CTableMenuPanel;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr int64_t kReturned = 100;

// The own seat in the latest state the room sent the window (stack -1: not seated).
struct COwnSeat
{
    int64_t stack = -1;
    uint32_t flags = 0;
    bool inHand = false;
};

COwnSeat ownSeat(CTableDialog& window)
{
    COwnSeat own;
    Poker::CClientGameStateBase s;
    if (!window.dataHelper()->latestGameState(s) || s.m_clientIdx >= s.m_seats.size())
        return own;
    const Poker::CClientSeat& seat = s.m_seats[s.m_clientIdx];
    own.stack = seat.m_cash + seat.m_bet;
    own.flags = seat.m_stateFlags;
    own.inHand = seat.m_bet != 0 || ((own.flags & Poker::CBaseSeat::kDealt) != 0 &&
                                     (own.flags & Poker::CBaseSeat::kFolded) == 0);
    return own;
}

int64_t ownStack(CTableDialog& window)
{
    return ownSeat(window).stack;
}

// The own seat's chips as the window draws them (-1: not drawn seated).
int64_t drawnStack(CTableDialog& window)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (s.m_clientIdx >= s.m_seats.size())
        return -1;
    return s.m_seats[s.m_clientIdx].m_cash + s.m_seats[s.m_clientIdx].m_bet;
}

// Away and out of the hand: the room deals the player in no hand, so the stack stays while the
// bots play on.
bool awayBetweenHands(CTableDialog& window)
{
    const COwnSeat own = ownSeat(window);
    return own.stack >= 0 && (own.flags & Poker::CBaseSeat::kSittingOut) != 0 && !own.inHand;
}

CTableMenuPanel* tableMenu(const CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<CTableMenuPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

// The table menu's panel, closing or not.
bool anyTableMenu(const CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (dynamic_cast<CTableMenuPanel*>(panel) != nullptr)
            return true;
    return false;
}

// The shown table menu's card-face chooser shows.
bool menuChooserShown(const CTableDialog& window)
{
    CTableMenuPanel* menu = tableMenu(window);
    QWidget* chooser = menu != nullptr && menu->cardFacePanel() != nullptr
                           ? programtest::widgetOf(Poker::scl::WIN(menu->cardFacePanel()))
                           : nullptr;
    return chooser != nullptr && chooser->isVisible();
}

// A card-face chooser shows on screen.
bool chooserOnScreen()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && dynamic_cast<Poker::forms::CSelectSkinPanel*>(
                                       Poker::scl::IWindow::windowFromQObject(widget)) != nullptr)
            return true;
    return false;
}

// The table window with the dialog drawn where it stands on screen, saved under the name.
bool saveDialogOverTable(CTableDialog& window, Poker::scl::IWindow* dialog, const char* name)
{
    QWidget* table = programtest::widgetOf(&window);
    QWidget* over = programtest::widgetOf(dialog);
    if (table == nullptr || over == nullptr)
        return false;
    QPixmap picture = table->grab();
    QPainter painter(&picture);
    painter.drawPixmap(table->mapFromGlobal(over->mapToGlobal(QPoint(0, 0))), over->grab());
    painter.end();
    return picture.save(programtest::screenshotPath(name));
}

// The messages of the type the room received, one a line.
std::string received(const std::string& conversation, const char* type)
{
    std::string lines;
    const std::string tag = std::string("\"type\":\"") + type + "\"";
    size_t begin = 0;
    while (begin < conversation.size())
    {
        size_t end = conversation.find('\n', begin);
        if (end == std::string::npos)
            end = conversation.size();
        const std::string line = conversation.substr(begin, end - begin);
        if (line.find("\"dir\":\"in\"") != std::string::npos && line.find(tag) != std::string::npos)
            lines += line + "\n";
        begin = end + 1;
    }
    return lines;
}

} // namespace

TEST(TableSeatReturnFlow, TheTableMenusReturnButtonTakesTheTypedAmountOffTheSeatToTheAccount)
{
    // An away player dealt in before his sit-out took is folded by the room's timer, soon. Bots that
    // think a little: at no delay the room deals states faster than the window draws them.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "150", "--hand-pause-ms", "0", "--move-seconds", "2"},
        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool loggedIn = false;
    int64_t balanceBefore = 0;
    int64_t seatedStack = -1;
    bool sittingOut = false;
    int64_t balanceSeated = 0;
    bool menuOpened = false;
    bool chooserShown = false;
    bool menuGone = false;
    bool chooserGone = false;
    bool returnEnabled = false;
    bool dialogShown = false;
    int64_t offered = -1;
    int64_t minimum = -1;
    bool typed = false;
    bool dialogShot = false;
    bool lowered = false;
    int64_t stackAfter = -1;
    int64_t balanceAfter = 0;
    bool doneShot = false;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            // A fold is not asked about again: dealt in, the player folds to sit out.
            if (Poker::cc::CAppGameOptions* options = manager.gameOptions())
                options->setDontConfirmFold(true);
            programtest::traceStep("start");
            loggedIn = programtest::loginThroughModel(windows, kPlayer, kPassword);
            programtest::traceStep("logged in");
            // The window draws the room's states as they come: animated, it trails the bots by many
            // moves, and the sit-out and the returned chips show late.
            manager.gameOptions()->setAnimation(false);
            const auto balance = [model] { return int64_t(model->account().money('R')); };
            model->requestBalance(nullptr);
            waitUntil([&] { return balance() > 0; }, roomtest::kLimit);
            balanceBefore = balance();

            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, '6',
                                          [](const Poker::CTableInfo& t)
                                          { return t.hasFlag(Poker::CTableInfoPermanent::flagAllInOrFold); });
            if (table.m_tableId == 0)
                return 4;
            const uint32_t tableId = table.m_tableId;
            programtest::traceStep("table listed");
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            // The window, its menu and the dialogs are looked up at each use, never kept across a
            // turn of the event loop; a missing window reads as not seated, nothing drawn.
            const auto onWindow = [tableId](auto&& act)
            { return programtest::withTableWindow(tableId, act); };
            const auto stackNow = [tableId]
            {
                CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? ownStack(*window) : int64_t(-1);
            };
            const auto drawnNow = [tableId]
            {
                CTableDialog* window = programtest::tableWindow(tableId);
                return window != nullptr ? drawnStack(*window) : int64_t(-2);
            };
            waitUntil(
                [&]
                {
                    return onWindow([](CTableDialog& window)
                                    { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);

            programtest::traceStep("table drawn");
            // A free seat, the seat-cash dialog's amount as it comes.
            uint64_t seat = 255;
            waitUntil(
                [&]
                {
                    if (topWindow<CSeatCashDialog>(true) != nullptr)
                        return true;
                    CTableDialog* window = programtest::tableWindow(tableId);
                    if (window == nullptr)
                        return false;
                    const Poker::scl::CPoint at = programtest::freeSeatPoint(*window, seat);
                    if (at.x >= 0 && !window->buyInForNewSeat() && !window->seatCashDialogOpen())
                        programtest::clickAt(programtest::widgetOf(window), QPoint(at.x, at.y));
                    return waitUntil([] { return topWindow<CSeatCashDialog>(true) != nullptr; },
                                     std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // The seat-cash dialog's OK, found and clicked in one step once enabled (the dialog closes
            // itself when its countdown runs out).
            if (!waitUntil(
                    [&]
                    {
                        return programtest::withTopWindow<CSeatCashDialog>(
                            [](CSeatCashDialog& seatCash)
                            { return programtest::click(Poker::scl::WIN(seatCash.button(1))); });
                    },
                    roomtest::kLimit))
                return 6;
            if (!waitUntil([&] { return stackNow() > 0; }, roomtest::kLimit))
                return 7;

            programtest::traceStep("seated");
            // Sitting out: the box, sent once the player is out of the hand.
            waitUntil(
                [&] {
                    return onWindow([](CTableDialog& w)
                                    { return programtest::shown(w.controlAt("/chksitout")); });
                },
                roomtest::kLimit);
            if (CTableDialog* window = programtest::tableWindowFor(tableId, "the sit-out box's click"))
                programtest::click(window->controlAt("/chksitout"));
            std::set<std::pair<uint32_t, int>> pressed;
            sittingOut = waitUntil(
                [&]
                {
                    return onWindow(
                        [&](CTableDialog& w)
                        {
                            if (awayBetweenHands(w))
                                return true;
                            programtest::postOrFoldOwnTurn(w, pressed);
                            return false;
                        });
                },
                roomtest::kLimit);
            programtest::traceStep("sitting out");
            seatedStack = stackNow();
            // The window has drawn the hand out.
            waitUntil([&] { return drawnNow() == seatedStack; }, roomtest::kLimit);
            model->requestBalance(nullptr);
            int64_t seen = -1;
            waitUntil(
                [&]
                {
                    const int64_t now = balance();
                    const bool same = now == seen;
                    seen = now;
                    return same && now < balanceBefore;
                },
                roomtest::kLimit);
            balanceSeated = balance();
            programtest::traceStep("balance read");
            // The return dialog offers from the table's list of seated players, which follows the
            // game a little later: a blind the player lost just before his sit-out took shows there
            // once the list catches up.
            const auto listedCash = [&]
            {
                for (const Poker::CTablePlayerInfo& p : model->tablesStore()->getSeatedPlayers(tableId))
                    if (p.m_playerId == model->playerId())
                        return int64_t(p.m_cash);
                return int64_t(-1);
            };
            waitUntil([&] { return listedCash() == stackNow(); }, roomtest::kLimit);
            seatedStack = stackNow();

            // The table menu's return-money button.
            CTableDialog* window = programtest::tableWindowFor(tableId, "the menu button's click");
            auto* menuButton = window != nullptr
                                   ? dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"))
                                   : nullptr;
            if (menuButton == nullptr)
                return 8;
            programtest::click(Poker::scl::WIN(menuButton));
            menuOpened =
                waitUntil([&] { return onWindow([](CTableDialog& w) { return tableMenu(w) != nullptr; }); },
                          roomtest::kLimit);
            // The menu and its button looked up again for each look and the click.
            const auto returnItem = [tableId]() -> Poker::scl::IWindow*
            {
                CTableDialog* w = programtest::tableWindow(tableId);
                CTableMenuPanel* shown = w != nullptr ? tableMenu(*w) : nullptr;
                return shown != nullptr ? shown->item(41713) : nullptr;
            };
            if (returnItem() == nullptr)
                return 9;
            // The menu's chooser, seen too by the look that later finds it gone.
            chooserShown = onWindow(menuChooserShown) && chooserOnScreen();
            returnEnabled = waitUntil([&] { return returnItem() != nullptr && returnItem()->isEnabled(); },
                                      roomtest::kLimit);
            programtest::click(returnItem());
            dialogShown =
                waitUntil([] { return topWindow<CSeatReturnCashDialog>(true) != nullptr; }, roomtest::kLimit);
            // The return dialog is looked up at each step, never kept across a turn of the event loop.
            const auto dialog = [] { return topWindow<CSeatReturnCashDialog>(true); };
            if (dialog() == nullptr)
                return 10;
            programtest::traceStep("return dialog");
            offered = dialog()->returnable();
            minimum = dialog()->minimumBuyIn();

            // The player types the amount over the offered one and presses OK, the field found for
            // each step.
            const auto edit = [&]() -> QWidget* {
                return dialog() != nullptr ? programtest::widgetOf(Poker::scl::WIN(&dialog()->amountEdit()))
                                           : nullptr;
            };
            if (edit() == nullptr)
                return 11;
            const lum::base::CStringUtf8 amount = Poker::utils::formatDecimal(kReturned, table.m_moneyType);
            if (QWidget* field = edit())
                QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
            if (QWidget* field = edit())
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            if (QWidget* field = edit())
                QTest::keyClicks(field, QString::fromUtf8(amount.c_str()));
            typed = dialog() != nullptr && Poker::scl::WIN(&dialog()->amountEdit())->text() == amount;
            // The menu has left (its slide out done) and its card-face chooser with it.
            menuGone = waitUntil([&] { return onWindow([](CTableDialog& w) { return !anyTableMenu(w); }); },
                                 roomtest::kLimit);
            chooserGone = !chooserOnScreen();
            programtest::waitForTableDrawn(tableId, "the table under the return dialog");
            const bool answered = programtest::withTopWindow<CSeatReturnCashDialog>(
                [&](CSeatReturnCashDialog& shown)
                {
                    dialogShot = onWindow(
                        [&](CTableDialog& w)
                        { return saveDialogOverTable(w, Poker::scl::WIN(&shown), "flow-seat-return"); });
                    programtest::traceStep("dialog shot");
                    return programtest::click(Poker::scl::WIN(&shown.okButton()));
                });
            if (!answered)
                ADD_FAILURE() << "the seat-return dialog closed before its OK was clicked";

            lowered = waitUntil(
                [&]
                {
                    stackAfter = stackNow();
                    return stackAfter == seatedStack - kReturned;
                },
                roomtest::kLimit);
            programtest::traceStep("stack lowered");
            model->requestBalance(nullptr);
            waitUntil(
                [&]
                {
                    balanceAfter = balance();
                    return balanceAfter == balanceSeated + kReturned;
                },
                roomtest::kLimit);
            waitUntil([&] { return drawnNow() == stackNow(); }, roomtest::kLimit);
            programtest::waitForTableDrawn(tableId, "the table after the return");
            doneShot = onWindow([](CTableDialog& w)
                                { return programtest::saveWithPanels(w, "flow-seat-return-done"); });
            programtest::traceStep("done");
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_GT(balanceBefore, 0);
    EXPECT_TRUE(sittingOut);
    EXPECT_GT(seatedStack, 0);
    EXPECT_TRUE(menuOpened);
    EXPECT_TRUE(returnEnabled) << "seated at an all-in-or-fold cash table";
    EXPECT_TRUE(chooserShown) << "the menu showed its card-face chooser";
    EXPECT_TRUE(menuGone) << "the menu closed with the return button's click";
    EXPECT_TRUE(chooserGone) << "the card-face chooser left with the menu";
    EXPECT_TRUE(dialogShown);
    EXPECT_GT(minimum, 0);
    EXPECT_EQ(offered, seatedStack - minimum) << "the chips above the minimum buy-in";
    EXPECT_GE(offered, kReturned);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(dialogShot);
    const std::string returns = received(conversation, "TableMoneyReturn");
    const QRegularExpression sent(QStringLiteral("\\bamount=(?:\\[\\w\\] )?%1\\b").arg(kReturned));
    EXPECT_TRUE(sent.match(QString::fromStdString(returns)).hasMatch()) << returns;
    EXPECT_TRUE(lowered) << seatedStack << " - " << kReturned << " != " << stackAfter;
    EXPECT_NE(conversation.find("player 1001 100 returned"), std::string::npos);
    EXPECT_LT(balanceSeated, balanceBefore) << "the buy-in left the account";
    EXPECT_EQ(balanceAfter, balanceSeated + kReturned) << "the account got the chips back";
    EXPECT_TRUE(doneShot);
}

} // namespace screentableseatreturntest
