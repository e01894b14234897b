// The program against the local room: the lobby's cashier button shows the room's cashier page
// ("flow-cashier.png"), whose VIP button opens the VIP status dialog; at a table, the transfer item
// of the context menu on a bot switches the cashier to its transfer page with his nick
// ("flow-cashier-transfer.png"); the seat-cash dialog's cashier link switches it to the deposit
// page; no cashier window outlives the program. A transfer to a nick that is no account of the room
// shows the room's refusal; one to an account moves both balances and lands in both histories.
// The page's transfer part sends money by nick and amount and tells the room's answer.

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "forms/cashier/cvipstatusdialog.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/money/ctranshistoryrec.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"
#include "utils/pokerformatter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace screencashiertest
{

namespace
{

using Poker::forms::CCashierHTMLDialog;
using programtest::lobbyCashierButton;
using programtest::pageShows;
using programtest::topWindow;
using programtest::utf8Text;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The lobby's cashier button, found and clicked in one step; whether the cashier opened on its main
// page.
bool openCashier(Poker::forms::CMainLobby& lobby)
{
    waitUntil(
        [&]
        {
            Poker::scl::IWindow* button = lobbyCashierButton(lobby);
            return programtest::shown(button) && button->isEnabled() && programtest::click(button);
        },
        roomtest::kLimit);
    return CCashierHTMLDialog::instance() != nullptr && pageShows("/cashier/main/");
}

// What the page was asked to do, as the room's pages record it.
std::string calls(CCashierHTMLDialog& cashier)
{
    return utf8Text(cashier.banner()->evaluateJavaScript("JSON.stringify(window.__calls)"));
}

} // namespace

TEST(CashierFlow, TheLobbyButtonTheTableMenuAndTheSeatCashLinkOpenTheOneCashier)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    // The room's own pages (its cashier among them) in the folder its web side serves.
    programtest::copyRoomSite(setup);
    bool buttonShown = false;
    bool cashierShown = false;
    bool cashierShot = false;
    bool vipOpened = false;
    std::string vipSeen = "no VIP dialog";
    bool vipShot = false;
    std::string vipLevel;
    std::string botNick;
    bool transferAsked = false;
    std::string transferCalls;
    bool transferShot = false;
    std::vector<std::string> depositActions;
    std::string repeatedOnDeposit = "(not looked at)";
    std::string repeatedOnTransfer = "(not looked at)";
    std::string pageCloses = "(not looked at)";
    bool transferShown = false;
    bool seatCashShown = false;
    bool depositAsked = false;
    std::string depositCalls;
    int cashiers = 0;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // The lobby's cashier button, found and clicked in one step.
            buttonShown = waitUntil(
                [&]
                {
                    Poker::scl::IWindow* button = lobbyCashierButton(lobby);
                    return programtest::shown(button) && button->isEnabled() && programtest::click(button);
                },
                roomtest::kLimit);
            // The cashier is looked up at each use (CCashierHTMLDialog::instance()): never kept
            // across a turn of the event loop.
            if (CCashierHTMLDialog::instance() == nullptr)
                return 5;
            cashierShown = pageShows("/cashier/main/") && programtest::waitForCashierDrawn();
            cashierShot = programtest::saveShot(CCashierHTMLDialog::instance(), "flow-cashier");
            // Each action once: the page's and the window's buttons together, and no close of the
            // page's own beside the window's Leave button.
            depositActions = programtest::cashierActionCaptions();
            repeatedOnDeposit = programtest::repeatedCashierActions();
            pageCloses = programtest::cashierPageCloseLinks();
            // A second click keeps the one cashier.
            const CCashierHTMLDialog* first = CCashierHTMLDialog::instance();
            programtest::click(lobbyCashierButton(lobby));
            cashiers = first != nullptr && CCashierHTMLDialog::instance() == first ? 1 : 2;

            // The VIP button: the dialog opens over the cashier; the player closes it.
            // Pictured and closed once its pages have drawn, on the dialog found at that tick.
            QTimer watcher;
            watcher.setInterval(50);
            QObject::connect(&watcher, &QTimer::timeout,
                             [&]
                             {
                                 auto* vip = topWindow<Poker::forms::CVipStatusDialog>(true);
                                 if (vip == nullptr || vipOpened ||
                                     !programtest::pagesDrawn(programtest::widgetOf(vip), vipSeen))
                                     return;
                                 vipOpened = true;
                                 vipLevel = utf8Text(Poker::scl::WIN(vip->currentStatus())->text());
                                 vipShot = programtest::saveShot(vip, "flow-vip-status");
                                 vip->closeForm(0);
                             });
            watcher.start();
            if (CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance())
                for (const auto& action : cashier->actionButtons())
                    if (Poker::scl::WIN(action.get())->ctrlID() ==
                        Poker::forms::CCashierButtonEventProcessor::kVipStatusId)
                    {
                        programtest::click(Poker::scl::WIN(action.get()));
                        break;
                    }
            waitUntil([&] { return vipOpened; }, std::chrono::seconds(20));
            watcher.stop();

            // At a table: the transfer item on a bot.
            uint32_t tableId = 0;
            if (const int picked = programtest::pickTransferOnABot(windows, tableId, botNick))
                return picked;
            transferAsked = waitUntil(
                [&]
                {
                    CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance();
                    transferCalls = cashier != nullptr ? calls(*cashier) : "no cashier";
                    return transferCalls.find("change-transfer-nick") != std::string::npos;
                },
                roomtest::kLimit);
            transferShown = waitUntil(
                [] {
                    return programtest::cashierPageScript(
                               "document.getElementById('transfer').style.display") == "block";
                },
                roomtest::kLimit);
            repeatedOnTransfer = programtest::repeatedCashierActions();
            programtest::cashierPageScript("window.kavFrameDrawn = false; window.kavFrameAsked = false;");
            programtest::waitForCashierDrawn();
            transferShot = programtest::saveShot(CCashierHTMLDialog::instance(), "flow-cashier-transfer");

            // The seat-cash dialog's cashier link.
            uint64_t seat = 255;
            seatCashShown = waitUntil(
                [&]
                {
                    if (topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr)
                        return true;
                    programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& open)
                        {
                            const Poker::scl::CPoint at = programtest::freeSeatPoint(open, seat);
                            if (at.x < 0 || open.seatCashDialogOpen())
                                return false;
                            programtest::clickAt(programtest::widgetOf(&open), QPoint(at.x, at.y));
                            return true;
                        });
                    return waitUntil([] { return topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; },
                                     std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // The player clicks the link's words, at the left of its line.
            if (auto* seatCash = topWindow<Poker::forms::CSeatCashDialog>(true))
                if (QWidget* link = programtest::widgetOf(Poker::scl::WIN(seatCash->cashierLink())))
                    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(6, link->height() / 2));
            depositAsked = waitUntil(
                [&]
                {
                    CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance();
                    depositCalls = cashier != nullptr ? calls(*cashier) : "no cashier";
                    return depositCalls.find("\"deposit\"") != std::string::npos;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(buttonShown);
    EXPECT_TRUE(cashierShown) << "the room's cashier page";
    EXPECT_TRUE(cashierShot);
    EXPECT_EQ(repeatedOnDeposit, "") << ::testing::PrintToString(depositActions);
    EXPECT_EQ(pageCloses, "0") << "the window's Leave button closes the cashier";
    for (const char* action : {"Deposit", "Transfer", "Leave cashier"})
        EXPECT_EQ(std::count(depositActions.begin(), depositActions.end(), action), 1)
            << action << " " << ::testing::PrintToString(depositActions);
    EXPECT_EQ(cashiers, 1);
    EXPECT_TRUE(vipOpened) << "the cashier's VIP button: waited for its dialog drawn, saw " << vipSeen;
    EXPECT_TRUE(vipShot);
    EXPECT_EQ(vipLevel, "Member") << "the VIP status names the player's own level, as the lobby does";
    EXPECT_FALSE(botNick.empty());
    EXPECT_TRUE(transferAsked) << transferCalls;
    EXPECT_NE(transferCalls.find("\"transfer\""), std::string::npos) << transferCalls;
    EXPECT_NE(transferCalls.find("\"" + botNick + "\""), std::string::npos)
        << botNick << " " << transferCalls;
    EXPECT_TRUE(transferShown) << "the page's transfer part";
    EXPECT_EQ(repeatedOnTransfer, "");
    EXPECT_TRUE(transferShot);
    EXPECT_TRUE(seatCashShown);
    EXPECT_TRUE(depositAsked) << depositCalls;
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr) << "no cashier outlives the program";
}

// The cashier's transfer button: the player sends 10 to another player picked from the room's
// completion and confirms; the room books it, and the history button lists it ("flow-transfer.png",
// "flow-financial-history.png").
TEST(CashierFlow, ATransferToAPlayerPickedByCompletionReachesTheRoomAndTheHistory)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, {"friend", "fr1endly", "", ""}});
    programtest::copyRoomSite(setup);
    roomtest::Room& room = setup.room();
    bool suggested = false;
    bool confirmed = false;
    bool transferShot = false;
    bool transferClosed = false;
    bool historyListed = false;
    bool historyShot = false;
    std::string conversation;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            // The lobby's cashier button, found and clicked in one step.
            if (!openCashier(windows.m_window->lobby()))
                return 5;
            // The player's steps in the modal dialogs, one per turn of the event loop.
            int step = 0;
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    auto* transfer = topWindow<Poker::forms::CTransferRealMoneyDialog>(true);
                    if (step == 0 && transfer != nullptr)
                    {
                        Poker::scl::WIN(transfer->amountEdit())->setText("10");
                        auto* nick =
                            qobject_cast<QLineEdit*>(Poker::scl::WIN(transfer->nickEdit())->qObject());
                        nick->setFocus();
                        QTest::keyClicks(nick, "fri");
                        step = 1;
                    }
                    else if (step == 1 && transfer != nullptr && !transfer->suggestions().empty())
                    {
                        suggested = transfer->nickEdit()->suggestionTexts().contains("friend");
                        Poker::scl::WIN(transfer->nickEdit())->setText("friend");
                        transferShot = programtest::saveShot(transfer, "flow-transfer");
                        step = 2;
                        // The modal confirmation runs inside the click: clicked on a later turn,
                        // on the dialog found then.
                        QTimer::singleShot(
                            0,
                            []
                            {
                                if (auto* shown = topWindow<Poker::forms::CTransferRealMoneyDialog>(true))
                                    programtest::click(Poker::scl::WIN(shown->okButton()));
                            });
                    }
                    else if (step == 2)
                    {
                        auto* confirm = topWindow<Poker::forms::CTransferRealMoneyConfirmationDialog>(true);
                        if (confirm != nullptr && Poker::scl::WIN(confirm->okButton())->isEnabled())
                        {
                            confirmed = confirm->recipient().m_nick == "friend";
                            step = 3;
                            QTimer::singleShot(
                                0,
                                []
                                {
                                    if (auto* shown =
                                            topWindow<Poker::forms::CTransferRealMoneyConfirmationDialog>(
                                                true))
                                        programtest::click(Poker::scl::WIN(shown->okButton()));
                                });
                        }
                    }
                    else if (step == 3 && transfer != nullptr)
                    {
                        // The message that the money went, over the dialog.
                        QWidget* modal = QApplication::activeModalWidget();
                        if (auto* box = modal != nullptr ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                               Poker::scl::IWindow::windowFromQObject(modal))
                                                         : nullptr)
                            programtest::click(Poker::scl::WIN(&box->okButton()));
                    }
                    else if (step == 3 && transfer == nullptr)
                    {
                        transferClosed = true;
                        step = 4;
                    }
                    auto* history = topWindow<Poker::forms::CFinancialHistoryDialog>(true);
                    if (step == 5 && history != nullptr)
                    {
                        for (const auto& row : history->rows())
                            if (utf8Text(row.m_notes).rfind("friend", 0) == 0 && row.m_amount == -1000)
                                historyListed = true;
                        if (historyListed)
                        {
                            historyShot = programtest::saveShot(history, "flow-financial-history");
                            step = 6;
                            history->closeForm(0);
                        }
                    }
                });
            driver.start();
            programtest::clickCashierActionSoon(Poker::forms::CCashierButtonEventProcessor::kTransferId);
            waitUntil([&] { return step >= 4; }, roomtest::kLimit);
            step = 5;
            programtest::clickCashierActionSoon(
                Poker::forms::CCashierButtonEventProcessor::kFinancialHistoryId);
            waitUntil([&] { return step >= 6; }, roomtest::kLimit);
            driver.stop();
            conversation = room.conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(suggested) << "the room's completion";
    EXPECT_TRUE(transferShot);
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(transferClosed) << "a transfer the room took closes the dialog";
    EXPECT_NE(conversation.find("\"type\":\"RequestMoneyTransferToPlayer\""), std::string::npos);
    EXPECT_TRUE(historyListed) << "the transfer in the financial history";
    EXPECT_TRUE(historyShot);
}

namespace
{

// The room's figure of the account's real money, asked over a session of its own (none: -1).
long long roomBalance(roomtest::Client& session)
{
    auto ask = session.make("GetPlayerBalanceWithTableStacks");
    ask->set<int>("moneyType", 'R');
    const roomtest::Message reply = session.waitForReply(session.send(ask));
    return reply ? reply->get<long long>("balance") : -1;
}

// The account's financial history holds a line of the amount whose notes begin with the text.
bool historyHolds(roomtest::Client& session, long long amount, const std::string& notes)
{
    const roomtest::Message reply = session.waitForReply(session.send(session.make("GetTransactions")));
    if (!reply)
        return false;
    const auto& recs = reply->elements<Poker::CTransHistoryRec>("recs");
    for (std::size_t i = 0; i < recs.count(); ++i)
        if (recs.at(i).m_amount == amount && utf8Text(recs.at(i).m_notes).rfind(notes, 0) == 0)
            return true;
    return false;
}

// The lobby's "Real money" figure.
std::string lobbyRealMoney(Poker::forms::CMainLobby& lobby)
{
    lum::base::CStringUtf8 shown;
    if (Poker::scl::IStatic* real = lobby.playerStatic(40138))
        Poker::scl::WIN(real)->getText(shown);
    return utf8Text(shown);
}

} // namespace

// The player sends $10 first to a bot's nick, which is no account: the room refuses and the player
// reads its text over the transfer dialog; then to the account "friend": the lobby's figure drops by
// $10, the friend's balance rises by $10, and each history lists its side.
TEST(CashierFlow, ATransferToARoomAccountMovesBothBalancesAndANickWithoutAnAccountIsRefused)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, {"friend", "fr1endly", "", ""}});
    programtest::copyRoomSite(setup);
    roomtest::Room& room = setup.room();
    long long mineBefore = -1, mineAfter = -1, friendBefore = -1, friendAfter = -1;
    bool lobbyFollows = false, mineListed = false, friendListed = false;
    std::string refusal;
    std::string confirmed;
    std::string done;
    std::string doneExpected = "(not worked out)";
    std::string lobbyShown;
    int step = 0;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto mine = roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            auto other =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {"friend", "fr1endly", "", ""});
            mineBefore = roomBalance(*mine);
            friendBefore = roomBalance(*other);
            const std::string before = Poker::utils::formatFunds(mineBefore, 'R', true, true).toStdString();
            waitUntil([&] { return lobbyRealMoney(lobby).find(before) != std::string::npos; },
                      roomtest::kLimit);
            if (!openCashier(lobby))
                return 5;
            // The dialogs' OK buttons, clicked on a later turn on the dialog found then (the modal
            // confirmation runs inside the click).
            const auto clickOkOf = [](auto* kind)
            {
                using TDialog = std::remove_pointer_t<decltype(kind)>;
                QTimer::singleShot(0,
                                   []
                                   {
                                       if (auto* shown = topWindow<TDialog>(true))
                                           programtest::click(Poker::scl::WIN(shown->okButton()));
                                   });
            };
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 using Poker::forms::CTransferRealMoneyConfirmationDialog;
                                 using Poker::forms::CTransferRealMoneyDialog;
                                 auto* transfer = topWindow<CTransferRealMoneyDialog>(true);
                                 auto* confirm = topWindow<CTransferRealMoneyConfirmationDialog>(true);
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = modal != nullptr
                                                 ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                       Poker::scl::IWindow::windowFromQObject(modal))
                                                 : nullptr;
                                 const auto ask = [&](const char* nick)
                                 {
                                     Poker::scl::WIN(transfer->amountEdit())->setText("10");
                                     Poker::scl::WIN(transfer->nickEdit())->setText(nick);
                                     clickOkOf(static_cast<CTransferRealMoneyDialog*>(nullptr));
                                     ++step;
                                 };
                                 const bool okEnabled = transfer != nullptr &&
                                                        Poker::scl::WIN(transfer->okButton())->isEnabled();
                                 if (step == 0 && okEnabled && confirm == nullptr)
                                     ask("Bot1");
                                 else if ((step == 1 || step == 4) && confirm != nullptr &&
                                          Poker::scl::WIN(confirm->okButton())->isEnabled())
                                 {
                                     if (step == 4)
                                         confirmed =
                                             utf8Text(Poker::scl::WIN(confirm->amountLabel())->text());
                                     clickOkOf(static_cast<CTransferRealMoneyConfirmationDialog*>(nullptr));
                                     ++step;
                                 }
                                 else if (step == 2 && box != nullptr)
                                 {
                                     refusal = std::string(box->m_text.c_str());
                                     programtest::click(Poker::scl::WIN(&box->okButton()));
                                     step = 3;
                                 }
                                 else if (step == 3 && box == nullptr && confirm == nullptr && okEnabled)
                                     ask("friend");
                                 else if (step == 5 && box != nullptr)
                                 {
                                     done = std::string(box->m_text.c_str());
                                     programtest::click(Poker::scl::WIN(&box->okButton()));
                                 }
                                 else if (step == 5 && transfer == nullptr)
                                     step = 6;
                             });
            driver.start();
            programtest::clickCashierActionSoon(Poker::forms::CCashierButtonEventProcessor::kTransferId);
            waitUntil([&] { return step >= 6; }, roomtest::kLimit);
            driver.stop();
            mineAfter = roomBalance(*mine);
            friendAfter = roomBalance(*other);
            const std::string after =
                Poker::utils::formatFunds(mineBefore - 1025, 'R', true, true).toStdString();
            doneExpected = "You sent $10 to friend. Your new balance is " + after +
                           ". A fee of $0.25 was charged on top.\n";
            lobbyFollows = waitUntil(
                [&]
                {
                    lobbyShown = lobbyRealMoney(lobby);
                    return lobbyShown.find(after) != std::string::npos;
                },
                roomtest::kLimit);
            mineListed = historyHolds(*mine, -1000, "friend");
            friendListed = historyHolds(*other, 1000, std::string(kPlayer));
            if (CCashierHTMLDialog::instance() != nullptr)
                CCashierHTMLDialog::closeCashier();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_GE(step, 6) << "the steps of the two transfers";
    EXPECT_EQ(refusal, "No player is called Bot1. Check the nick and send again.\n")
        << "the box over the transfer";
    // The figures the player confirms and reads afterwards, against the room's.
    EXPECT_EQ(confirmed, "$10 and a fee of $0.25\n$10.25 in all");
    EXPECT_EQ(done, doneExpected);
    // $10 and the 2.5 % fee the dialog states.
    EXPECT_EQ(mineAfter, mineBefore - 1025);
    EXPECT_EQ(friendAfter, friendBefore + 1000);
    EXPECT_TRUE(lobbyFollows) << "the lobby shows " << lobbyShown << " after sending $10 of " << mineBefore
                              << " cents";
    EXPECT_TRUE(mineListed) << "the sender's history";
    EXPECT_TRUE(friendListed) << "the receiver's history";
}

// The history names each move. "tester" registers for the heads-up sit-and-go and sends $10 to
// "friend" from the cashier's transfer dialog: a message names the amount, the fee and the new
// balance; the history then reads "Registration: Sit&Go Heads-up (#…)" and "Transfer to friend",
// and the friend's rows read "Transfer from tester" ("history-named-moves.png").
TEST(CashierFlow, TheHistoryNamesEachMoveWithWhatItRefersTo)
{
    programtest::CRoomWithContent setup({}, {{"tester", kPassword, "", ""}, {"friend", "fr1endly", "", ""}});
    programtest::copyRoomSite(setup);
    roomtest::Room& room = setup.room();
    int registered = -1;
    std::string done;
    std::vector<std::string> mine;
    std::vector<std::string> friends;
    bool shot = false;
    int step = 0;
    const int status = programtest::runLoggedIn(
        setup, "tester", kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            auto side = roomtest::loggedInClient(room, room.lobbyPort(), true, {"tester", kPassword, "", ""});
            auto other =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {"friend", "fr1endly", "", ""});
            auto enter = side->make("RegisterInTournament");
            enter->set<unsigned int>("tournamentId", 201);
            enter->set<unsigned int>("grantTicketId", 0);
            const roomtest::Message entered = side->waitForReply(side->send(enter));
            registered = entered ? entered->get<int>("resultCode") : -2;
            if (!openCashier(windows.m_window->lobby()))
                return 5;
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    using Poker::forms::CTransferRealMoneyConfirmationDialog;
                    using Poker::forms::CTransferRealMoneyDialog;
                    auto* transfer = topWindow<CTransferRealMoneyDialog>(true);
                    auto* confirm = topWindow<CTransferRealMoneyConfirmationDialog>(true);
                    QWidget* modal = QApplication::activeModalWidget();
                    auto* box = modal != nullptr ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                       Poker::scl::IWindow::windowFromQObject(modal))
                                                 : nullptr;
                    if (step == 0 && transfer != nullptr && confirm == nullptr &&
                        Poker::scl::WIN(transfer->okButton())->isEnabled())
                    {
                        Poker::scl::WIN(transfer->amountEdit())->setText("10");
                        Poker::scl::WIN(transfer->nickEdit())->setText("friend");
                        step = 1;
                        QTimer::singleShot(0,
                                           []
                                           {
                                               if (auto* shown = topWindow<CTransferRealMoneyDialog>(true))
                                                   programtest::click(Poker::scl::WIN(shown->okButton()));
                                           });
                    }
                    else if (step == 1 && confirm != nullptr &&
                             Poker::scl::WIN(confirm->okButton())->isEnabled())
                    {
                        step = 2;
                        QTimer::singleShot(0,
                                           []
                                           {
                                               if (auto* shown =
                                                       topWindow<CTransferRealMoneyConfirmationDialog>(true))
                                                   programtest::click(Poker::scl::WIN(shown->okButton()));
                                           });
                    }
                    else if (step == 2 && box != nullptr)
                    {
                        done = std::string(box->m_text.c_str());
                        programtest::click(Poker::scl::WIN(&box->okButton()));
                        step = 3;
                    }
                    else if (step == 3 && transfer == nullptr && box == nullptr)
                        step = 4;
                    auto* history = topWindow<Poker::forms::CFinancialHistoryDialog>(true);
                    if (step == 5 && history != nullptr)
                    {
                        std::vector<std::string> texts;
                        bool sent = false;
                        for (size_t row = 0; row < history->rows().size(); ++row)
                        {
                            texts.push_back(utf8Text(history->cellText(int(row), "transaction_type")));
                            sent = sent || history->rows()[row].m_type == 'M';
                        }
                        if (!sent)
                            return;
                        mine = texts;
                        shot = programtest::saveShot(history, "history-named-moves");
                        // The friend's rows as this client names them.
                        const roomtest::Message theirs =
                            other->waitForReply(other->send(other->make("GetTransactions")));
                        if (theirs)
                        {
                            std::vector<Poker::CTransHistoryRec> rows;
                            const auto& recs = theirs->elements<Poker::CTransHistoryRec>("recs");
                            for (std::size_t i = 0; i < recs.count(); ++i)
                                rows.push_back(recs.at(i));
                            history->setRows(rows);
                            for (size_t row = 0; row < history->rows().size(); ++row)
                                friends.push_back(utf8Text(history->cellText(int(row), "transaction_type")));
                        }
                        step = 6;
                        history->closeForm(0);
                    }
                });
            driver.start();
            programtest::clickCashierActionSoon(Poker::forms::CCashierButtonEventProcessor::kTransferId);
            waitUntil([&] { return step >= 4; }, roomtest::kLimit);
            step = 5;
            programtest::clickCashierActionSoon(
                Poker::forms::CCashierButtonEventProcessor::kFinancialHistoryId);
            waitUntil([&] { return step >= 6; }, roomtest::kLimit);
            driver.stop();
            if (CCashierHTMLDialog::instance() != nullptr)
                CCashierHTMLDialog::closeCashier();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(registered, 0) << "the sit-and-go registration";
    EXPECT_GE(step, 6);
    EXPECT_EQ(done.rfind("You sent $10 to friend. Your new balance is ", 0), 0u) << done;
    EXPECT_NE(done.find("A fee of $0.25 was charged on top."), std::string::npos) << done;
    const auto holds = [](const std::vector<std::string>& texts, const std::string& start)
    {
        for (const std::string& t : texts)
            if (t.rfind(start, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(mine, "Transfer to friend")) << ::testing::PrintToString(mine);
    EXPECT_TRUE(holds(mine, "Transfer fee (to friend)")) << ::testing::PrintToString(mine);
    EXPECT_TRUE(holds(mine, "Registration: Sit&Go Heads-up (#")) << ::testing::PrintToString(mine);
    EXPECT_TRUE(holds(friends, "Transfer from tester")) << ::testing::PrintToString(friends);
    for (const std::string& t : mine)
    {
        EXPECT_EQ(t.find("Tournament Prize"), std::string::npos) << t;
        EXPECT_EQ(t.find("RegisterIn"), std::string::npos) << t;
    }
    EXPECT_TRUE(shot);
}

// The cashier's transfer page as a player uses it: the transfer item on a bot at a table brings it
// up, he types a nick over the bot's and an amount and presses Send. To "Nobody42", no account, the tab tells
// the room's refusal; to "friend" the confirmation names the amount, the fee and the total, and after OK the
// tab tells what went and the balance it left, its balance line follows, and the room moved both balances
// ("flow-cashier-transfer-sent.png").
TEST(CashierFlow, TheTransferPageSendsMoneyToAPlayerAndTellsTheRoomsAnswer)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}, {"friend", "fr1endly", "", ""}});
    programtest::copyRoomSite(setup);
    roomtest::Room& room = setup.room();
    long long mineBefore = -1, mineAfter = -1, friendBefore = -1, friendAfter = -1;
    bool transferShown = false, fieldsTyped = false, refusalTold = false, doneTold = false,
         balanceFollows = false;
    bool shot = false;
    std::string told = "(nothing)";
    std::string doneExpected = "(not worked out)";
    std::string balanceShown;
    std::vector<std::string> confirmed;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            auto mine = roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            auto other =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {"friend", "fr1endly", "", ""});
            mineBefore = roomBalance(*mine);
            friendBefore = roomBalance(*other);
            if (!openCashier(windows.m_window->lobby()) || !programtest::waitForCashierDrawn())
                return 5;
            // The page's transfer part, from the transfer item on a bot at a table.
            uint32_t tableId = 0;
            std::string botNick;
            if (const int picked = programtest::pickTransferOnABot(windows, tableId, botNick))
                return picked;
            transferShown = waitUntil(
                [] {
                    return programtest::cashierPageScript(
                               "document.getElementById('transfer').style.display") == "block";
                },
                roomtest::kLimit);
            // The confirmation runs a loop of its own: its OK is clicked on a later turn, on the
            // dialog found then, once its check has enabled it; once for each Send.
            QTimer driver;
            driver.setInterval(50);
            size_t sent = 0;
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    using Poker::forms::CTransferRealMoneyConfirmationDialog;
                    auto* confirm = topWindow<CTransferRealMoneyConfirmationDialog>(true);
                    if (confirm == nullptr || confirmed.size() >= sent ||
                        !Poker::scl::WIN(confirm->okButton())->isEnabled())
                        return;
                    confirmed.push_back(utf8Text(Poker::scl::WIN(confirm->amountLabel())->text()));
                    QTimer::singleShot(0,
                                       []
                                       {
                                           if (auto* shown =
                                                   topWindow<CTransferRealMoneyConfirmationDialog>(true))
                                               programtest::click(Poker::scl::WIN(shown->okButton()));
                                       });
                });
            driver.start();
            const auto send = [&](const char* nick, const std::string& expected)
            {
                fieldsTyped = programtest::typeInCashierPage("nick", nick) &&
                              programtest::typeInCashierPage("transfer-amount", "10");
                if (!fieldsTyped)
                    return false;
                ++sent;
                waitUntil([] { return programtest::clickInCashierPage("transfer-now"); }, roomtest::kLimit);
                return waitUntil(
                    [&]
                    {
                        told = programtest::cashierPageScript(
                            "document.getElementById('transfer-status').textContent");
                        return told == expected;
                    },
                    roomtest::kLimit);
            };
            refusalTold = send("Nobody42", "No player is called Nobody42. Check the nick and send again.");
            const long long after = mineBefore - 1025;
            const std::string afterText = Poker::utils::formatFunds(after, 'R', true, true).toStdString();
            doneExpected = "You sent $10 to friend. Your new balance is " + afterText +
                           ". A fee of $0.25 was charged on top.";
            doneTold = refusalTold && send("friend", doneExpected);
            driver.stop();
            balanceFollows = waitUntil(
                [&]
                {
                    balanceShown = programtest::cashierPageScript(
                        "document.getElementById('transfer-balance').textContent");
                    return balanceShown.find(afterText.substr(0, afterText.find('.'))) == 0;
                },
                roomtest::kLimit);
            // A frame drawn after the answer, not the one of the first look at the page.
            programtest::cashierPageScript("window.kavFrameDrawn = false; window.kavFrameAsked = false;");
            programtest::waitForCashierDrawn();
            shot = programtest::saveShot(CCashierHTMLDialog::instance(), "flow-cashier-transfer-sent");
            mineAfter = roomBalance(*mine);
            friendAfter = roomBalance(*other);
            if (CCashierHTMLDialog::instance() != nullptr)
                CCashierHTMLDialog::closeCashier();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(transferShown) << "the transfer part of the page";
    EXPECT_TRUE(fieldsTyped) << "the nick and the amount typed into the page";
    EXPECT_TRUE(refusalTold) << told;
    EXPECT_TRUE(doneTold) << told << " / " << doneExpected;
    EXPECT_EQ(confirmed, (std::vector<std::string>{"$10 and a fee of $0.25\n$10.25 in all",
                                                   "$10 and a fee of $0.25\n$10.25 in all"}));
    EXPECT_TRUE(balanceFollows) << balanceShown;
    EXPECT_EQ(mineAfter, mineBefore - 1025);
    EXPECT_EQ(friendAfter, friendBefore + 1000);
    EXPECT_TRUE(shot);
}

namespace
{

// A box the cashier opens over itself and how the player opens and closes it.
struct CCashierBox
{
    const char* name;
    // The player's click that opens the box; false while it cannot be made.
    std::function<bool()> open;
    // Whether the box is the modal window on top.
    std::function<bool(QWidget* modal)> isBox;
    // Whether the box must leave the cashier's button bar in sight.
    bool leavesTheBar;
    // The picture of the cashier with the box over it.
    const char* shot;
};

// The point of the screen at the middle of the cashier page's element (none: -1, -1).
QPoint cashierPagePoint(const std::string& id)
{
    const std::string at = programtest::cashierPageScript(
        "(function () { var e = document.getElementById('" + id +
        "'); if (!e || e.offsetParent === null) return ''; var r = e.getBoundingClientRect();"
        " return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); })()");
    QWidget* input = programtest::cashierPageInput();
    const auto comma = at.find(',');
    if (input == nullptr || comma == std::string::npos)
        return QPoint(-1, -1);
    return input->mapToGlobal(QPoint(std::stoi(at.substr(0, comma)), std::stoi(at.substr(comma + 1))));
}

std::string rectText(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// The cashier's widget.
QWidget* cashierWidget()
{
    return programtest::widgetOf(CCashierHTMLDialog::instance());
}

// The screen rectangle of the cashier's button bar: its shown buttons together.
QRect cashierButtonBar()
{
    QRect bar;
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::instance();
    if (cashier == nullptr)
        return bar;
    std::vector<Poker::scl::IButton*> buttons;
    for (const auto& b : cashier->actionButtons())
        buttons.push_back(b.get());
    buttons.push_back(cashier->refreshButton());
    buttons.push_back(cashier->leaveButton());
    for (Poker::scl::IButton* b : buttons)
        if (QWidget* w = programtest::widgetOf(Poker::scl::WIN(b)); w != nullptr && w->isVisible())
            bar |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return bar;
}

} // namespace

// The player opens each box of the cashier (the page's "Deposit now?" question, the transfer, the
// transactions) with a click and clicks the cashier's window beside it: the box stays where it
// opened, centred on the cashier, and the transactions box leaves the cashier's button bar in
// sight (clicks through the X server, as a hand makes them; "flow-cashier-deposit-question.png",
// "flow-cashier-transfer-box.png", "flow-cashier-transactions-box.png").
TEST(CashierFlow, TheCashiersBoxesStayCentredOnItWhenThePlayerClicksTheCashierBehind)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    using Poker::forms::CCashierButtonEventProcessor;
    const auto action = [](int id)
    {
        return [id]
        { return programtest::realClick(programtest::widgetOf(programtest::cashierActionById(id))); };
    };
    const auto boxOf = [](QWidget* modal)
    { return modal != nullptr ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr; };
    const std::vector<CCashierBox> boxes = {
        {"the deposit question",
         []
         {
             const QPoint at = cashierPagePoint("confirm");
             return at.x() >= 0 && programtest::realClickAt(at);
         },
         [boxOf](QWidget* modal)
         {
             return dynamic_cast<Poker::gui::CMessageBoxDialog*>(boxOf(modal)) != nullptr ||
                    qobject_cast<QMessageBox*>(modal) != nullptr;
         },
         false, "flow-cashier-deposit-question"},
        {"the transfer", action(CCashierButtonEventProcessor::kTransferId),
         [boxOf](QWidget* modal)
         { return dynamic_cast<Poker::forms::CTransferRealMoneyDialog*>(boxOf(modal)) != nullptr; },
         false, "flow-cashier-transfer-box"},
        {"the transactions", action(CCashierButtonEventProcessor::kFinancialHistoryId),
         [boxOf](QWidget* modal)
         { return dynamic_cast<Poker::forms::CFinancialHistoryDialog*>(boxOf(modal)) != nullptr; },
         true, "flow-cashier-transactions-box"},
    };
    std::vector<std::string> where(boxes.size(), "not opened");
    std::vector<std::string> wrong(boxes.size());
    std::vector<bool> shots(boxes.size(), false);
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            // The release notes the room shows after the login are closed first, as a player does.
            programtest::closeReleaseNotes();
            if (!openCashier(windows.m_window->lobby()) || !programtest::waitForCashierDrawn())
                return 5;
            for (size_t i = 0; i < boxes.size(); ++i)
            {
                const CCashierBox& box = boxes[i];
                // The box runs its own loop: looked at on the ticks of a timer.
                bool busy = false;
                bool done = false;
                QTimer driver;
                driver.setInterval(50);
                QObject::connect(
                    &driver, &QTimer::timeout,
                    [&]
                    {
                        QPointer<QWidget> modal = QApplication::activeModalWidget();
                        if (busy || done || modal == nullptr || !modal->isVisible() || !box.isBox(modal))
                            return;
                        busy = true;
                        QWidget* cashier = cashierWidget();
                        const QRect opened = modal->frameGeometry();
                        const QRect around = cashier->frameGeometry();
                        const QRect bar = cashierButtonBar();
                        where[i] =
                            "opened at " + rectText(opened) + " over the cashier at " + rectText(around);
                        std::string& found = wrong[i];
                        const QPoint off = opened.center() - around.center();
                        if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
                            found += ", not centred (" + std::to_string(off.x()) + ", " +
                                     std::to_string(off.y()) + ")";
                        if (box.leavesTheBar && opened.intersects(bar))
                            found += ", over the button bar " + rectText(bar);
                        if (QScreen* screen = QGuiApplication::primaryScreen())
                            shots[i] =
                                screen->grabWindow(0, around.x(), around.y(), around.width(), around.height())
                                    .save(programtest::screenshotPath(box.shot));
                        // Clicks on the cashier beside the box (its page left and right, its button
                        // bar's first button and the gap after it, its bottom edge), each seen
                        // through before the pointer's next move over the box reaches the box.
                        for (const QPoint& beside : {QPoint(around.left() + 6, around.center().y()),
                                                     QPoint(around.right() - 6, around.center().y()),
                                                     QPoint(around.left() + 76, bar.center().y()),
                                                     QPoint(around.left() + 140, bar.center().y()),
                                                     QPoint(around.left() + 6, around.bottom() - 3)})
                        {
                            if (opened.contains(beside) || modal == nullptr)
                                continue;
                            programtest::realClickAt(beside);
                            if (modal == nullptr)
                                break;
                            programtest::realMoveTo(modal->frameGeometry().center());
                            QApplication::processEvents();
                            if (modal != nullptr && modal->frameGeometry() != opened)
                                found += ", moved to " + rectText(modal->frameGeometry()) +
                                         " by a click at " + std::to_string(beside.x()) + "," +
                                         std::to_string(beside.y());
                        }
                        done = true;
                        if (modal == nullptr)
                            found += ", closed by the clicks";
                        else if (auto* form = dynamic_cast<Poker::scl::IForm*>(boxOf(modal)))
                            form->closeForm(0);
                        else
                            modal->close();
                    });
                driver.start();
                if (!waitUntil(box.open, roomtest::kLimit))
                    return 6;
                waitUntil([&] { return done && QApplication::activeModalWidget() == nullptr; },
                          roomtest::kLimit);
                driver.stop();
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        EXPECT_EQ(wrong[i], "") << boxes[i].name << ": " << where[i];
        EXPECT_TRUE(shots[i]) << boxes[i].shot;
    }
}

namespace
{

// An amount as the cashier's page writes money ("$2,500.00").
std::string pageMoney(long long amount)
{
    return Poker::utils::formatFunds(amount, 'R', true, true, true).toStdString();
}

// The balance lines of the open cashier's page (its deposit part, its transfer part).
std::string pageBalances()
{
    return programtest::cashierPageScript("document.getElementById('balance').textContent + ' / ' + "
                                          "document.getElementById('transfer-balance').textContent");
}

} // namespace

// The player takes a seat at a table with the mouse, opens the cashier (its page shows the purse
// less the buy-in) and leaves the table with the stand-up button: the balance the page shows
// follows the cash-out at once, as the lobby's does, the Refresh button never pressed.
TEST(CashierFlow, TheOpenCashiersBalanceFollowsACashOut)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    roomtest::Room& room = setup.room();
    std::string opened = "(not looked at)";
    std::string left = "(not looked at)", leftExpected;
    bool asked = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            auto mine = roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            const long long before = roomBalance(*mine);
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H',
                                          [](const Poker::CTableInfo& t) {
                                              return programtest::isOpenTableWithBots(t) &&
                                                     t.m_moneyType == 'R' && t.m_plrs < t.m_seats;
                                          });
            if (table.m_tableId == 0)
                return 6;
            const uint32_t tableId = table.m_tableId;
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 7;
            const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(tableId);
            if (!buyIn.okPressed)
            {
                opened = "no buy-in: " + buyIn.seen;
                return 8;
            }
            programtest::closeTablePopUp(tableId);
            // The room took the buy-in from the purse.
            if (!waitUntil([&] { return roomBalance(*mine) < before; }, roomtest::kLimit))
            {
                opened = "the purse kept the buy-in";
                return 8;
            }
            const long long seatedPurse = roomBalance(*mine);
            if (!openCashier(lobby))
                return 5;
            waitUntil(
                [&]
                {
                    opened = pageBalances();
                    return opened.find('$') != std::string::npos;
                },
                roomtest::kLimit);

            // The stand-up button, the question answered yes in the skinned box.
            QTimer answer;
            QStringList answered;
            programtest::answerBoxesYes(answer, answered);
            const auto askedNow = [&] { return asked = asked || !answered.isEmpty(); };
            waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                    return askedNow() ||
                           (window != nullptr && programtest::click(window->controlAt("/btn-standup")) &&
                            waitUntil(askedNow, std::chrono::seconds(3)));
                },
                roomtest::kLimit);
            // The chips are back in the purse (the room returns them once the seat is free) and the
            // data model holds it: the page follows.
            waitUntil(
                [&]
                {
                    const long long purse = roomBalance(*mine);
                    leftExpected = pageMoney(purse) + " / " + pageMoney(purse);
                    left = pageBalances();
                    return purse > seatedPurse && model->account().money('R') == purse &&
                           left == leftExpected;
                },
                roomtest::kLimit);
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0) << opened;
    EXPECT_TRUE(asked) << "the stand-up question";
    EXPECT_NE(opened, leftExpected) << "the cash-out moved the purse";
    EXPECT_EQ(left, leftExpected) << "the cashier once the player left the table (it showed " << opened
                                  << " as it opened)";
}

} // namespace screencashiertest
