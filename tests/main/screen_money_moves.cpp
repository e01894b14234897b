// The program against the local room: the balance follows the money's moves. A deposit through
// the cashier's page shows in the lobby's "Real money", the cashier corner and the next buy-in's
// "Available balance" ("cashier-balance.png"); registering for a sit-and-go and unregistering
// move the lobby's figure both ways; after the room's restart the player logs in to the same money.
// At a real-money sit-and-go's table the stacks, the buttons and the caption count tournament chips
// ("sng-table-chips.png"), and the dealer names the raised blinds in chips.

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"
#include "utils/pokerformatter.h"

#include "records/money/ctranshistoryrec.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace screenmoneymovestest
{

namespace
{

using Poker::forms::CCashierHTMLDialog;
using programtest::clickCaption;
using programtest::clickMenuBarItem;
using programtest::CTableWindows;
using programtest::doubleClickRow;
using programtest::lobbyCashierButton;
using programtest::lobbyWindow;
using programtest::pageShows;
using programtest::panelOf;
using programtest::rowOf;
using programtest::shownAndEnabled;
using programtest::topWindow;
using programtest::utf8Text;
using programtest::waitUntil;
using programtest::widgetOf;

// The one account these rooms are set up with. The program and the test's own second session both
// log in with it, so the figures on the screen and the room's figure belong to the same player.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGoSix = 202; // 5.00 + 0.50, six seats that bots do not fill
// The menu bar command that unregisterFromMyTournaments clicks to bring up the list of the
// player's tournaments.
constexpr int kMyTournamentsCommand = 40148;

// A room whose sit-and-go waits for players: entered and left again before it starts.
const char* const kWaitingSitAndGoRoom =
    "<room><tournament id=\"202\" name=\"Sit&amp;Go Six\" type=\"G\" game=\"H\" pot=\"U\" money=\"R\" "
    "buyin=\"500\" fee=\"50\" registered=\"0\" maxPlayers=\"6\" tableSize=\"6\" bots=\"0\"/></room>";

// The room's own figure of the player's money of the type, asked over a second session (no
// answer: -1).
long long roomBalance(roomtest::Client& session, int32_t moneyType)
{
    // The question goes over the test's session and not through the program's data model, so the
    // expected figure does not depend on what the program has received. The answer is in cents,
    // and each call asks afresh, which lets callers poll it while a deposit is still on its way.
    auto ask = session.make("GetPlayerBalanceWithTableStacks");
    ask->set<int>("moneyType", moneyType);
    const roomtest::Message reply = session.waitForReply(session.send(ask));
    return reply ? reply->get<long long>("balance") : -1;
}

// Real money as the lobby writes it ("$2,550.00"), while the program runs (it knows the currencies).
std::string money(long long amount)
{
    // The amount is in cents: 255000 gives "$2,550.00". The program's own formatter writes it, so
    // the tests carry no second idea of separators or of the currency sign.
    return Poker::utils::formatFunds(amount, 'R', true, true).toStdString();
}

// Whether the text contains the amount, written with or without its zero cents. For 255000 the
// search is for "$2,550", which is found in "$2,550" and in "$2,550.00" alike; for 255050 nothing
// is cut and the whole "$2,550.50" has to be there.
bool showsMoney(const std::string& shown, long long amount)
{
    std::string whole = money(amount);
    // The length is checked first because size() - 3 is unsigned: on a shorter string it would
    // wrap round, and compare would throw for a position past the end.
    if (whole.size() > 3 && whole.compare(whole.size() - 3, 3, ".00") == 0)
        whole.resize(whole.size() - 3);
    // A search and not a comparison, since the labels may carry other words around the figure, as
    // the corner's "Balance:" line does.
    return shown.find(whole) != std::string::npos;
}

// The lobby's "Real money" figure.
std::string lobbyRealMoney(Poker::forms::CMainLobby& lobby)
{
    // Stays empty when the lobby has no such static at the moment, and an empty text fails
    // showsMoney. A waiting caller then simply looks again.
    lum::base::CStringUtf8 shown;
    if (Poker::scl::IStatic* real = lobby.playerStatic(40138))
        Poker::scl::WIN(real)->getText(shown);
    return shown.toStdString();
}

// The cashier corner's "Balance:" line (empty when the corner has none).
std::string cornerBalance(Poker::forms::CMainLobby& lobby)
{
    // The lobby hands out its corner as a more general type, so the cast also covers a corner of
    // another kind. A hidden label counts as no balance line, and the deposit test accepts the
    // resulting empty text.
    auto* corner = dynamic_cast<Poker::forms::CCashierButtonPanel*>(lobby.cashierButtonPanel());
    if (corner == nullptr || !programtest::shown(Poker::scl::WIN(&corner->balanceLabel())))
        return std::string();
    return utf8Text(Poker::scl::WIN(&corner->balanceLabel())->text());
}

// The player clicks the lobby's cashier button once it shows enabled; whether the cashier's main
// page has loaded. The cashier is looked up (CCashierHTMLDialog::instance) when it is used. The
// corner swaps its two buttons when the login's news reaches it, so the button is looked up and
// clicked in the same look. What it last saw of the button and the cashier goes to `seen`.
bool openCashier(Poker::forms::CMainLobby& lobby, std::string& seen)
{
    // Set inside the wait and read after it. The wait ends on the first click that succeeds, so
    // the button is not clicked a second time while the cashier is opening.
    bool clicked = false;
    waitUntil(
        [&]
        {
            Poker::scl::IWindow* button = lobbyCashierButton(lobby);
            const bool shown = programtest::shown(button);
            const bool enabled = button != nullptr && button->isEnabled();
            // Overwritten at each look, so after a timeout it tells the button's last state and
            // not its history. The outcome of the click and of the page is appended below, giving
            // for example "button shown enabled, clicked, cashier open".
            seen =
                std::string("button ") + (shown ? "shown" : "hidden") + (enabled ? " enabled" : " disabled");
            // The order matters: the click is reached only for a button that has just been found
            // shown and enabled, which also rules out a null one.
            clicked = shown && enabled && programtest::click(button);
            return clicked;
        },
        roomtest::kLimit);
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance();
    seen += std::string(clicked ? ", clicked" : ", not clicked") +
            (cashier != nullptr ? ", cashier open" : ", no cashier");
    // The page is asked about only when there is a cashier. Without one the function returns
    // false, and the text in seen tells the two failures apart.
    const bool loaded = cashier != nullptr && pageShows("/cashier/main/");
    if (cashier != nullptr && !loaded)
        seen += ", its main page not loaded";
    return loaded;
}

// Runs the script in the open cashier's page; its answer (none: empty).
std::string inCashierPage(const std::string& script)
{
    // Looked up for each script, so a cashier closed between two calls gives an empty answer
    // instead of a call through a stale pointer. Callers therefore can't tell a missing cashier
    // from a script that answered nothing.
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance();
    return cashier != nullptr && cashier->banner() != nullptr
               ? utf8Text(cashier->banner()->evaluateJavaScript(lum::base::CStringUtf8(script.c_str())))
               : std::string();
}

// Text of the page's element with this id. While the element is not there yet, the "|| {}" gives
// the script an empty object to read from and the final "|| ''" turns undefined into an empty
// text, so polling a half-loaded page throws no script error. The id is placed between single
// quotes and must not contain one itself.
std::string pageText(const char* id)
{
    return inCashierPage("(document.getElementById('" + std::string(id) + "') || {}).textContent || ''");
}

// Types the amount into the open cashier's page and presses its deposit button.
void depositThroughPage(const char* amount)
{
    // The amount is written as money, not as cents: "50.00" is expected to add 5000 to the room's
    // figure. The field has to be filled before the second script presses the button, and neither
    // call waits for the deposit to be booked, so callers poll roomBalance afterwards.
    inCashierPage("document.getElementById('amount').value = '" + std::string(amount) + "';");
    inCashierPage("document.getElementById('deposit-now').click();");
}

// Answers the questions that come up: Yes in the skin's message boxes, OK in other dialogs.
class CQuestionAnswerer
{
public:
    // Works from construction to destruction: a timer looks every 20 ms for a modal window and
    // answers it. It has to be created before the step that raises the question, because that step
    // may sit in the dialog's own event loop, where the timer still fires but the test's next line
    // is not reached.
    CQuestionAnswerer()
    {
        m_timer.setInterval(20);
        // The slot captures this, and the timer is a member, so the connection ends together with
        // the object it points to.
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (modal == nullptr || !modal->isVisible())
                                 return;
                             // Only the program's own message boxes are answered. Another modal
                             // window, such as a form with fields, gives null here and is left as
                             // it is.
                             auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                 Poker::scl::IWindow::windowFromQObject(modal));
                             if (box == nullptr)
                                 return;
                             // Each question is noted once, followed by " | ". The same box can
                             // still be up at the next tick, 20 ms later, and would otherwise be
                             // written again and again.
                             const std::string asked = std::string(box->m_text.c_str()) + " | ";
                             if (m_texts.find(asked) == std::string::npos)
                                 m_texts += asked;
                             // The Yes button is taken only from a box that is a yes-or-no
                             // question. For other boxes the pointer stays null, and the branch
                             // below accepts the dialog instead.
                             auto* yes = box->m_yesNo != 0 ? qobject_cast<QAbstractButton*>(
                                                                 widgetOf(Poker::scl::WIN(&box->yesButton())))
                                                           : nullptr;
                             if (yes != nullptr && yes->isVisible())
                                 yes->click();
                             else if (auto* dialog = qobject_cast<QDialog*>(modal))
                                 dialog->accept();
                         });
        m_timer.start();
    }
    // The questions met so far, in the order they first appeared. The reference is good only while
    // the answerer lives, so a test copies the text out before its scope ends.
    const std::string& texts() const { return m_texts; }

private:
    QTimer m_timer;
    std::string m_texts;
};

// The player opens the sit-and-go's lobby from the Sit & Go list and clicks its Register; true
// once the program holds the registration.
bool registerForSitAndGo(Poker::forms::CMainLobby& lobby, Poker::cdm::CClientDataModel& model,
                         uint32_t tournamentId)
{
    using Poker::forms::ITournamentLobbyCombinedPanel;
    // The result of this wait is not looked at: if the list never opens, the tournament's row does
    // not turn up either, and the next wait returns false for both cases.
    waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
    if (!waitUntil([&] { return rowOf(lobby, tournamentId) >= 0; }, roomtest::kLimit) ||
        !doubleClickRow(lobby, tournamentId))
        return false;
    // The tournament's lobby fills in after the double click, so the panel is looked up at every
    // look, and the button must be both shown and enabled before it is worth clicking.
    if (!waitUntil(
            [&]
            {
                auto* panel = panelOf(lobbyWindow(tournamentId));
                return panel != nullptr &&
                       shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister));
            },
            roomtest::kLimit))
        return false;
    // Created before the click and alive until the function returns, so it is in place for the
    // whole of the registration, including the wait at the end.
    programtest::CRegistrationConfirmer confirmer;
    programtest::click(Poker::scl::WIN(
        panelOf(lobbyWindow(tournamentId))->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
    // The condition is the program's own model, not the room's answer to the test. Callers ask the
    // room for the new balance only after this, when the program has already learned of the entry.
    return waitUntil([&] { return model.isRegisteredInTournament(tournamentId); }, roomtest::kLimit);
}

// The player leaves the tournament from the list of his tournaments (the row's Unregister) and
// closes the list; true once the program no longer holds the registration.
bool unregisterFromMyTournaments(Poker::forms::CMainLobby& lobby, Poker::cdm::CClientDataModel& model,
                                 uint32_t tournamentId)
{
    if (!clickMenuBarItem(lobby, kMyTournamentsCommand))
        return false;
    // The row's index in the list of tournaments also picks its Unregister button. The size check
    // covers a row that is already listed while its button is not there yet.
    waitUntil(
        [&]
        {
            auto* list = Poker::forms::CMyTournamentsDialog::instance();
            if (list == nullptr || !list->isWindow() || !list->isVisible())
                return false;
            const int row = list->tournaments().GetIdxById(tournamentId);
            return row >= 0 && size_t(row) < list->rowUnregisterButtons().size() &&
                   shownAndEnabled(list->rowUnregisterButtons()[size_t(row)].get());
        },
        roomtest::kLimit);
    // The list and the row are looked up again rather than carried over from the wait. If the wait
    // ran out without a usable row, nothing is clicked here, and the wait on the model below then
    // ends with false.
    if (auto* list = Poker::forms::CMyTournamentsDialog::instance())
    {
        const int row = list->tournaments().GetIdxById(tournamentId);
        if (row >= 0 && size_t(row) < list->rowUnregisterButtons().size())
            programtest::click(Poker::scl::WIN(list->rowUnregisterButtons()[size_t(row)].get()));
    }
    // Taken before the list is closed and deleted, so the clean-up happens in either case and does
    // not alter the result.
    const bool left =
        waitUntil([&] { return !model.isRegisteredInTournament(tournamentId); }, roomtest::kLimit);
    if (auto* list = Poker::forms::CMyTournamentsDialog::instance())
    {
        programtest::click(Poker::scl::WIN(list->closeButton()));
        // The window is given time to go through its own closing before it is deleted below.
        waitUntil([&] { return !(list->isWindow() && list->isVisible()); }, roomtest::kLimit);
        // The window goes while the program's data model and pump still exist.
        delete list;
    }
    return left;
}

// The room goes down at once, as a crash would take it, and starts again in its folder; the player
// logs in again once the program is connected to it. True once logged in.
bool restartRoomAndLogInAgain(roomtest::Room& room, CTableWindows& windows)
{
    // The test's own session must be dropped by the caller before this and opened anew afterwards,
    // since the process it talks to is gone.
    room.killAndRestart();
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    // The program has to notice the lost connection first. Without this wait the loop below could
    // still see the old login at its first look and report success before any new one was made.
    waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
    // Each look takes one of three ways: already logged in, done; the status line says "Ready", so
    // a login is sent; otherwise look again later. A login that gets no answer is thus repeated
    // once the program is ready again.
    return waitUntil(
        [&]
        {
            // Also catches a login whose answer arrived after the ten seconds of an earlier look,
            // so it is not sent a second time.
            if (model->isAuthorized())
                return true;
            if (windows.m_window->statusText() == "Ready")
            {
                model->login(kPlayer, kPassword, lum::base::CStringUtf8(), '_', manager.requester());
                // Waiting here keeps the outer loop from sending another login at its next look
                // while this one is still under way.
                return waitUntil([&] { return model->isAuthorized(); }, std::chrono::seconds(10));
            }
            return false;
        },
        roomtest::kLimit);
}

} // namespace

// Follows one deposit of 50.00 through four places: the page, the room's figure, the lobby with
// its corner, and the buy-in dialog. The body returns 4, 5 or 6 when the login, the cashier or the
// table window fails. What it saw is kept in variables outside it, so the checks after the
// program's end can still report it.
TEST(MoneyMovesFlow, ADepositThroughTheCashierPageShowsInTheLobbyAndTheNextBuyIn)
{
    // Bots at a quick but bounded pace: bots without any pause flood the window with states faster
    // than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    // Puts the web pages kept beside the room's executable into the setup's folder; skip_existing
    // leaves a file that the setup has already placed there. The two tests that open the cashier
    // need this step.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    roomtest::Room& room = setup.room();
    // The start values can't pass for a deposit: if the body returns early, after is -1 while
    // before + 5000 is 4999, so the check fails.
    long long before = -1;
    long long after = -1;
    std::string pageBalance;
    bool pageShowsBalance = false;
    bool shot = false;
    bool lobbyFollows = false;
    bool cornerFollows = false;
    bool buyInFollows = false;
    std::string lobbyShown;
    std::string cornerShown;
    std::string buyInShown;
    std::string cashierSeen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // A second login as the same player, used for asking the room directly while the
            // program is running.
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            // Brings the lobby to the starting figure first, so that the later change is seen
            // against a settled label. A timeout here is not an error in itself.
            waitUntil([&] { return showsMoney(lobbyRealMoney(lobby), before); }, roomtest::kLimit);
            if (!openCashier(lobby, cashierSeen))
                return 5;
            // The page shows the room's balance and asks the amount in money.
            pageShowsBalance = waitUntil(
                [&]
                {
                    // Kept outside the lambda so that, after a timeout, the failure message can
                    // quote the last text the page showed.
                    pageBalance = pageText("balance");
                    return showsMoney(pageBalance, before);
                },
                roomtest::kLimit);
            programtest::waitForCashierDrawn();
            shot = programtest::saveShot(CCashierHTMLDialog::instance(), "cashier-balance");
            depositThroughPage("50.00");
            waitUntil(
                [&]
                {
                    // The deposit is booked some time after the page's click, so the room is asked
                    // until it holds exactly 5000 cents more. If that does not happen, after keeps
                    // the last answer, and the waits below compare the screen with that.
                    after = roomBalance(*session, 'R');
                    return after == before + 5000;
                },
                roomtest::kLimit);
            // The player area and the cashier corner are redrawn apart: each is waited for.
            waitUntil(
                [&]
                {
                    lobbyShown = lobbyRealMoney(lobby);
                    cornerShown = cornerBalance(lobby);
                    lobbyFollows = showsMoney(lobbyShown, after);
                    // A corner without a visible balance line has nothing to show, so an empty
                    // text counts as following.
                    cornerFollows = cornerShown.empty() || showsMoney(cornerShown, after);
                    return lobbyFollows && cornerFollows;
                },
                roomtest::kLimit);
            // The next buy-in at a real-money table offers the new balance.
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H',
                                          [](const Poker::CTableInfo& t) {
                                              // A seat must be free for the player: with six
                                              // seats, five players qualify and six do not.
                                              return programtest::isOpenTableWithBots(t) &&
                                                     t.m_moneyType == 'R' && t.m_plrs < t.m_seats;
                                          });
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 6;
            manager.gameOptions()->setAnimation(false);
            // The window is looked up at each look (tableWindow), never kept across a turn.
            waitUntil(
                [&]
                {
                    // Waits until the drawn state carries a game, before a seat is looked for on
                    // the table.
                    return programtest::withTableWindow(
                        table.m_tableId, [](Poker::forms::CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);
            uint64_t seat = 255;
            waitUntil(
                [&]
                {
                    // Checked before anything is clicked, so a dialog that came up late from an
                    // earlier click ends the wait and no second seat is asked for.
                    if (topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr)
                        return true;
                    Poker::forms::CTableDialog* open = programtest::tableWindow(table.m_tableId);
                    if (open == nullptr)
                        return false;
                    const Poker::scl::CPoint at = programtest::freeSeatPoint(*open, seat);
                    // A negative x means there is no free seat to click now. The other two
                    // conditions hold back the click while a buy-in or its dialog is already under
                    // way from an earlier look.
                    if (at.x >= 0 && !open->buyInForNewSeat() && !open->seatCashDialogOpen())
                        programtest::clickAt(programtest::widgetOf(open), QPoint(at.x, at.y));
                    // Three seconds for the dialog to open before the next look. If somebody else
                    // took the seat in the meantime, that look asks for a free seat again instead
                    // of repeating the old point.
                    return waitUntil([] { return topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; },
                                     std::chrono::seconds(3));
                },
                roomtest::kLimit);
            buyInFollows = waitUntil(
                [&]
                {
                    auto* dialog = topWindow<Poker::forms::CSeatCashDialog>(true);
                    if (dialog == nullptr)
                        return false;
                    buyInShown = utf8Text(Poker::scl::WIN(dialog->balanceLine())->text());
                    return showsMoney(buyInShown, after);
                },
                roomtest::kLimit);
            if (auto* dialog = topWindow<Poker::forms::CSeatCashDialog>(true))
                dialog->closeForm(0);
            return 0;
        });
    // The checks are EXPECTs, so one failed place does not hide the others, and the cashier's last
    // seen state is printed with the status.
    EXPECT_EQ(status, 0) << "opening the cashier: " << cashierSeen;
    EXPECT_TRUE(pageShowsBalance) << "the cashier page shows " << pageBalance << ", the room holds " << before
                                  << " cents";
    EXPECT_TRUE(shot);
    EXPECT_EQ(after, before + 5000) << "the page's 50.00 is 5000 cents";
    EXPECT_TRUE(lobbyFollows) << "the lobby shows " << lobbyShown << ", the room holds " << after << " cents";
    EXPECT_TRUE(cornerFollows) << "the cashier corner shows " << cornerShown << ", the room holds " << after
                               << " cents";
    EXPECT_TRUE(buyInFollows) << "the buy-in offers " << buyInShown << ", the room holds " << after
                              << " cents";
}

// The room has one sit-and-go of six seats and no bots, so a single entry can't start it and it
// can be left again. The entry costs 500 + 50 = 550 cents: from 100000 the lobby has to go to
// "$994.50" and then back to "$1,000". The body returns 4, 5 or 8 for a failed login, registration
// or unregistration.
TEST(MoneyMovesFlow, RegisteringForASitAndGoAndUnregisteringMoveTheLobbysFigureBothWays)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, kWaitingSitAndGoRoom);
    roomtest::Room& room = setup.room();
    long long before = -1;
    long long registered = -1;
    long long unregistered = -1;
    bool down = false;
    bool up = false;
    std::string shownDown;
    std::string shownUp;
    std::string questions;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            waitUntil([&] { return showsMoney(lobbyRealMoney(lobby), before); }, roomtest::kLimit);
            if (!registerForSitAndGo(lobby, *model, kSitAndGoSix))
                return 5;
            // Read once the program holds the registration; this one answer is what the lobby is
            // then compared with.
            registered = roomBalance(*session, 'R');
            down = waitUntil(
                [&]
                {
                    shownDown = lobbyRealMoney(lobby);
                    // The room's figure must really have dropped. Without the first condition, a
                    // room that took no money would let the lobby's old, unchanged label pass.
                    return registered < before && showsMoney(shownDown, registered);
                },
                roomtest::kLimit);
            // The player leaves it again from the list of his tournaments, the row's Unregister.
            CQuestionAnswerer answerer;
            // The answerer above is already running, so a question raised by the Unregister click
            // is answered while the function waits for the model.
            if (!unregisterFromMyTournaments(lobby, *model, kSitAndGoSix))
                return 8;
            unregistered = roomBalance(*session, 'R');
            up = waitUntil(
                [&]
                {
                    shownUp = lobbyRealMoney(lobby);
                    // Both are required: the room has given back the full 550, and the lobby shows
                    // that figure.
                    return unregistered == before && showsMoney(shownUp, unregistered);
                },
                roomtest::kLimit);
            // Copied out because the answerer ends with this lambda, while the text is printed by
            // a check after it.
            questions = answerer.texts();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(registered, before - 550) << "the buy-in and fee";
    EXPECT_TRUE(down) << "after registering the lobby shows " << shownDown << ", the room holds "
                      << registered << " cents";
    EXPECT_EQ(unregistered, before);
    EXPECT_TRUE(up) << "after unregistering the lobby shows " << shownUp << ", the room holds "
                    << unregistered << " cents"
                    << " (questions: " << questions << ")";
}

// Deposits 12.34, kills the room and looks for the money in three places afterwards: the room's
// balance, the lobby's label and the transaction history. The odd amount makes the deposit
// recognisable among the records as 1234 cents.
TEST(MoneyMovesFlow, AfterTheRoomRestartsThePlayerLogsInToTheSameMoney)
{
    // Bots at a quick but bounded pace: bots without any pause keep the room's process busy with
    // their hands, and the lobby with their tables' updates, on a machine the flow shares.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    roomtest::Room& room = setup.room();
    long long before = -1;
    long long deposited = -1;
    bool firstShown = false;
    bool secondShown = false;
    std::string secondLabel;
    long long afterRestart = -1;
    bool historyKept = false;
    bool loggedInAgain = false;
    std::string cashierSeen;
    const int first = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            if (!openCashier(lobby, cashierSeen))
                return 5;
            depositThroughPage("12.34");
            waitUntil(
                [&]
                {
                    deposited = roomBalance(*session, 'R');
                    // The room is killed soon after this, so the deposit must first be seen in its
                    // figure; otherwise the test could take down a room that had not booked it
                    // yet.
                    return deposited == before + 1234;
                },
                roomtest::kLimit);
            firstShown =
                waitUntil([&] { return showsMoney(lobbyRealMoney(lobby), deposited); }, roomtest::kLimit);
            if (CCashierHTMLDialog::instance() != nullptr)
                CCashierHTMLDialog::closeCashier();
            // The session belongs to the process that is about to be killed. A new one is opened
            // after the restart, with the port asked from the room again.
            session.reset();
            loggedInAgain = restartRoomAndLogInAgain(room, windows);
            session = roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            afterRestart = roomBalance(*session, 'R');
            secondShown = waitUntil(
                [&]
                {
                    secondLabel = lobbyRealMoney(lobby);
                    // Compared with the figure from before the restart, not with the one the room
                    // gives afterwards. A balance wrongly restored would therefore fail here even
                    // if room and lobby agreed on it.
                    return showsMoney(secondLabel, deposited);
                },
                roomtest::kLimit);
            auto ask = session->make("GetTransactions");
            const roomtest::Message reply = session->waitForReply(session->send(ask));
            // Without a reply historyKept stays false and the last check fails.
            if (reply)
            {
                const auto& recs = reply->elements<Poker::CTransHistoryRec>("recs");
                for (std::size_t i = 0; i < recs.count(); ++i)
                    historyKept = historyKept ||
                                  (recs.at(i).m_amount == 1234 && utf8Text(recs.at(i).m_notes) == "deposit");
            }
            return 0;
        });
    EXPECT_EQ(first, 0) << "opening the cashier: " << cashierSeen;
    EXPECT_TRUE(loggedInAgain) << "a login after the room's restart";
    EXPECT_EQ(deposited, before + 1234) << "the page's 12.34";
    EXPECT_TRUE(firstShown);
    EXPECT_EQ(afterRestart, deposited) << "the room's figure after its restart";
    EXPECT_TRUE(secondShown) << "the lobby shows " << secondLabel << " after the restart, the deposit left "
                             << deposited << " cents";
    EXPECT_TRUE(historyKept) << "the deposit in the financial history after the restart";
}

// Registers, restarts the room and only then unregisters, so the refund depends on what the room
// kept across the restart. The expected figures are before, before - 550 both ahead of and after
// the restart, and before again.
TEST(MoneyMovesFlow, ASitAndGoRegistrationOutlivesTheRoomsRestart)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, kWaitingSitAndGoRoom);
    roomtest::Room& room = setup.room();
    long long before = -1;
    long long registered = -1;
    long long afterRestart = -1;
    long long unregistered = -1;
    bool entered = false;
    bool loggedInAgain = false;
    bool stillRegistered = false;
    bool left = false;
    bool shownBack = false;
    std::string shown;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            waitUntil([&] { return showsMoney(lobbyRealMoney(lobby), before); }, roomtest::kLimit);
            // Noted and not acted on at once: a failed registration shows up in its own check, and
            // the missing entry after the restart ends the body with 5.
            entered = registerForSitAndGo(lobby, *model, kSitAndGoSix);
            registered = roomBalance(*session, 'R');
            session.reset();
            loggedInAgain = restartRoomAndLogInAgain(room, windows);
            session = roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            afterRestart = roomBalance(*session, 'R');
            // The entry the player paid for is still his: he can leave it and get the buy-in back.
            stillRegistered =
                waitUntil([&] { return model->isRegisteredInTournament(kSitAndGoSix); }, roomtest::kLimit);
            // Without the entry there is nothing to leave. The body stops here, and the values
            // that were not reached keep their failing start values.
            if (!stillRegistered)
                return 5;
            CQuestionAnswerer answerer;
            left = unregisterFromMyTournaments(lobby, *model, kSitAndGoSix);
            unregistered = roomBalance(*session, 'R');
            shownBack = waitUntil(
                [&]
                {
                    shown = lobbyRealMoney(lobby);
                    // Compared with the figure from the very beginning, so a refund short of the
                    // full 550 does not pass.
                    return showsMoney(shown, before);
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(entered);
    EXPECT_EQ(registered, before - 550) << "the buy-in and fee";
    EXPECT_TRUE(loggedInAgain) << "a login after the room's restart";
    EXPECT_EQ(afterRestart, registered);
    EXPECT_TRUE(stillRegistered) << "the registration after the room's restart";
    EXPECT_TRUE(left) << "unregistering after the restart";
    EXPECT_EQ(unregistered, before) << "the buy-in and fee back after the restart";
    EXPECT_TRUE(shownBack) << "the lobby shows " << shown << ", the player had " << before << " cents";
}

// Enters the player through the room's control file, reads the table at his first turn, then plays
// on until the dealer announces higher blinds. With one hand per level that takes little play. The
// texts are gathered during the run and searched for currency signs after it.
TEST(TournamentChipsFlow, ASitAndGoTableShowsChipsNotCurrency)
{
    static constexpr uint32_t kHeadsUp = 201; // heads-up, a bot waits in it; real money
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    // The file exists, empty, before the room is started with its path. The temporary stream
    // closes at the end of the statement, so the content is on disk at once; the later
    // "register@201:player" line is written in the same way.
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500",
                                         "--hands-per-level", "1", "--control", controlFile},
                                        {{kPlayer, kPassword, "", ""}});
    bool seated = false;
    bool raised = false;
    std::string dealerLine;
    bool turned = false;
    bool shot = false;
    std::string stacks;
    std::string buttons;
    std::string caption;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            manager.gameOptions()->setAnimation(false);
            model->requestTournamentsList(-1, manager.requester());
            // The store is asked by id, and the answer counts only when it carries that same id,
            // so a record for a tournament not yet received does not end the wait.
            if (!waitUntil(
                    [&] { return model->tournamentsStore()->getTournamentInfo(kHeadsUp).m_id == kHeadsUp; },
                    roomtest::kLimit))
                return 5;
            // The room enters the player; the sit-and-go starts with its bot.
            std::ofstream(controlFile) << "register@" << kHeadsUp << ":" << kPlayer << "\n";
            // Finds the sit-and-go's table among the top-level windows by its tournament id, or
            // gives null. It is called afresh at each look, since the room opens the window at its
            // own time and a kept pointer could outlive it.
            const auto table = []() -> Poker::forms::CTableDialog*
            {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* poker = dynamic_cast<Poker::forms::CTableDialog*>(
                            Poker::scl::IWindow::windowFromQObject(top));
                        poker && poker->isWindow() && poker->dataHelper() != nullptr &&
                        poker->dataHelper()->tableInfo().m_tour == kHeadsUp)
                        return poker;
                return nullptr;
            };
            seated = waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = table();
                    if (window == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& state = window->dataHelper()->drawingStateBase();
                    // An index outside the seats means the player is not sitting yet. The game id
                    // is required as well, so the wait ends with a hand in play and not at an
                    // empty table.
                    return state.m_clientIdx < state.m_seats.size() && state.m_gameId != 0;
                },
                roomtest::kLimit);
            // At the player's turn: the stacks, the buttons with their amounts and the caption.
            turned = waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = table();
                    if (window == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& state = window->dataHelper()->drawingStateBase();
                    // The range is tested first: two indices that both lie outside the seats could
                    // be equal and would otherwise look like the player's turn.
                    if (state.m_clientIdx >= state.m_seats.size() || state.m_activeIdx != state.m_clientIdx)
                        return false;
                    // Emptied at each look, so the text holds one turn's buttons and not pieces of
                    // several looks.
                    buttons.clear();
                    for (const auto& button : window->actionButtons())
                        if (button && button->isWindow() && !button->isHidden())
                            buttons += utf8Text(Poker::scl::WIN(button.get())->text()) + " | ";
                    // The turn can be in the state before its buttons are on the screen; the look
                    // is then repeated rather than taken with nothing to check.
                    if (buttons.empty())
                        return false;
                    stacks.clear();
                    // Formatted by the table's own helper, which is what is being tested here. The
                    // money function above would write dollars whatever the table is.
                    for (const Poker::CClientSeat& seat : state.m_seats)
                        if (seat.isOccupied())
                            stacks += utf8Text(window->dataHelper()->formatFunds(seat.m_cash)) + " | ";
                    caption = widgetOf(window)->windowTitle().toStdString();
                    return true;
                },
                roomtest::kLimit);
            // Looked up once more, as the table may have gone after the wait; shot then stays
            // false and its check fails.
            if (Poker::forms::CTableDialog* window = table())
                shot = programtest::saveWithPanels(*window, "sng-table-chips");
            // Lives outside the lambda, so it remembers the last answered offer from one look to
            // the next.
            std::string lastOffer;
            // The player checks or calls at each turn; after the hand the blinds rise and the
            // dealer says so in the table's chat.
            raised = waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = table();
                    if (window == nullptr)
                        return false;
                    const Poker::CClientGameStateBase& state = window->dataHelper()->drawingStateBase();
                    if (state.m_clientIdx < state.m_seats.size() && state.m_activeIdx == state.m_clientIdx)
                        for (const auto& button : window->actionButtons())
                        {
                            // The list may hold empty entries and hidden buttons; both are passed
                            // over before the text is read.
                            Poker::scl::IWindow* shown = button ? Poker::scl::WIN(button.get()) : nullptr;
                            if (shown == nullptr || !shown->isWindow() || shown->isHidden())
                                continue;
                            const std::string text = utf8Text(shown->text());
                            // Once per offer: the hand, its round and the button's text.
                            const std::string offer = std::to_string(state.m_gameId) + "/" +
                                                      std::to_string(state.m_roundN) + "/" + text;
                            // Searching backwards from position 0 matches only at the start, so
                            // "Call 20" fits and a text with "Call" further in does not. After a
                            // click the same button can still be up at the next look; the equal
                            // offer keeps it from being clicked twice. A "Check" in the next round
                            // counts as new, because the round's number differs.
                            if ((text.rfind("Check", 0) == 0 || text.rfind("Call", 0) == 0) &&
                                offer != lastOffer)
                            {
                                lastOffer = offer;
                                programtest::click(shown);
                                // One click per look; the state and the buttons may be different
                                // after it, so the rest of the list is not used.
                                break;
                            }
                        }
                    // Read at every look, also when it is not the player's turn, as the
                    // announcement comes between hands. A missing chat gives an empty text, and
                    // the wait goes on.
                    auto* chat = dynamic_cast<Poker::scl::IRichEdit*>(window->controlAt("/chatwindow"));
                    const std::string text = chat != nullptr ? chat->textWithImageNames().toStdString() : "";
                    const std::size_t at = text.find("have been raised");
                    if (at == std::string::npos)
                        return false;
                    const std::size_t from = text.rfind('\n', at);
                    // Cuts out the line from its start to the end of the found phrase, which is 16
                    // characters long. In "Hi\nBlinds have been raised" the break is at 2 and the
                    // phrase at 10, so the cut starts at 3 and takes 10 - 3 + 16 = 23 characters.
                    // With no break before it, the cut starts at 0.
                    dealerLine = text.substr(from == std::string::npos ? 0 : from + 1,
                                             at - (from == std::string::npos ? 0 : from + 1) + 16);
                    return true;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(turned) << "the player's turn with its buttons";
    EXPECT_TRUE(shot);
    // An empty text would pass the searches below without showing anything. This check guards the
    // stacks, turned guards the buttons, and raised guards the dealer's line.
    EXPECT_FALSE(stacks.empty());
    EXPECT_TRUE(raised) << "the dealer's line on the blinds' rise";
    for (const std::string* shown : {&stacks, &buttons, &caption, &dealerLine})
        EXPECT_EQ(shown->find('$'), std::string::npos) << "tournament chips, not dollars: " << *shown;
    // Catches cents as in "0.50" or "1,500.00". The caption is searched for the dollar sign above
    // but is not part of this check.
    for (const std::string* shown : {&stacks, &buttons, &dealerLine})
        EXPECT_EQ(shown->find("0."), std::string::npos) << "tournament chips have no cents: " << *shown;
}

} // namespace screenmoneymovestest
