// Small windows of the running program against the local room: the room's custom text shows in the
// lobby and its cashier link opens the cashier ("flow-custom-text.png"); a player on a full table's
// wait list is offered a seat over the lobby, and Yes seats him ("flow-wait-list.png"); the Help
// menu's connection state shows the lobby good, and bad once the room cuts the lobby connection
// ("flow-connection-state-cut.png").

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/messages/cconnectionstatedialog.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/messages/cwaitlistconfirmationdialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace screensmallwindowstest
{

namespace
{

using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// Moves the mouse over the label until a link whose address holds the text is under it, then
// clicks there, as a player does. False when no such link shows, or when the label goes (each move
// runs the program's events).
bool clickLink(QLabel& shownLabel, const QString& part)
{
    const QPointer<QLabel> label(&shownLabel);
    QString hovered;
    QObject::connect(label, &QLabel::linkHovered, [&hovered](const QString& link) { hovered = link; });
    bool clicked = false;
    for (int y = 2; label && y < label->height() && !clicked; y += 4)
        for (int x = 2; label && x < label->width() && !clicked; x += 3)
        {
            QTest::mouseMove(label, QPoint(x, y));
            if (label && hovered.contains(part))
            {
                QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                clicked = true;
            }
        }
    if (label)
        QObject::disconnect(label, &QLabel::linkHovered, nullptr, nullptr);
    return clicked;
}

// A click on the bar's menu holding the command, then on the command's item; false when either
// is not there. The item's modal form runs inside the click.
bool clickMenuItem(Poker::forms::CMainLobby& lobby, int commandId)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    QMenuBar* bar = window != nullptr ? window->menuBar() : nullptr;
    Poker::scl::IMenuItem* item =
        lobby.mainMenu() != nullptr ? lobby.mainMenu()->findItem(commandId) : nullptr;
    auto* action = item != nullptr ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (bar == nullptr || action == nullptr)
    {
        ADD_FAILURE() << "menu bar " << (bar != nullptr) << ", item " << (action != nullptr);
        return false;
    }
    for (QAction* title : bar->actions())
    {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(action))
            continue;
        if (!programtest::openBarMenu(*bar, *title) || !action->isEnabled())
        {
            ADD_FAILURE() << "menu shown " << menu->isVisible() << ", item enabled " << action->isEnabled();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        return true;
    }
    return false;
}

bool dotShown(Poker::forms::CConnectionStateDialog& dialog, int which)
{
    return programtest::shown(Poker::scl::WIN(&dialog.dot(false, which)));
}

} // namespace

TEST(SmallWindowsFlow, TheRoomsCustomTextShowsInTheLobbyAndItsCashierLinkOpensTheCashier)
{
    nettest::TempDir knobs;
    const std::string control = knobs.file("control.txt");
    std::ofstream(control) << "";
    programtest::CRoomWithContent setup({"--control", control}, {{kPlayer, kPassword, "", ""}});
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    bool shown = false;
    std::string text;
    bool shot = false;
    bool clicked = false;
    bool cashierOpened = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            std::ofstream(control) << "lobby-text@1911\n";
            // The panel is looked up at each use: the lobby may replace it.
            const auto panelOf = [&lobby] {
                return dynamic_cast<Poker::forms::CCustomTextMessagePanelBase*>(
                    lobby.customTextMessagePanel());
            };
            shown = waitUntil(
                [&]
                {
                    Poker::forms::CCustomTextMessagePanelBase* panel = panelOf();
                    if (panel == nullptr || !programtest::shown(Poker::scl::WIN(&panel->textStatic())))
                        return false;
                    text = std::string(panel->text().c_str(), panel->text().size());
                    return true;
                },
                roomtest::kLimit);
            if (!shown)
                return 5;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby with the custom text");
            shot = programtest::saveShot(&lobby, "flow-custom-text");
            Poker::forms::CCustomTextMessagePanelBase* panel = panelOf();
            auto* label = panel != nullptr
                              ? qobject_cast<QLabel*>(Poker::scl::WIN(&panel->textStatic())->qObject())
                              : nullptr;
            if (label == nullptr)
                return 6;
            clicked = clickLink(*label, "cashier");
            cashierOpened = waitUntil([] { return Poker::forms::CCashierHTMLDialog::instance() != nullptr; },
                                      roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shown) << "the room's custom text in the lobby";
    EXPECT_NE(text.find("poker://cashier"), std::string::npos) << text;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(clicked) << "a cashier link under the mouse";
    EXPECT_TRUE(cashierOpened) << "the link opens the cashier";
}

TEST(SmallWindowsFlow, AFullTablesWaitListOffersASeatOverTheLobbyAndYesSeatsThePlayer)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    uint32_t tableId = 0;
    bool waitClicked = false;
    bool offered = false;
    bool shot = false;
    bool windowOpened = false;
    bool seated = false;
    std::string conversation;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // The full cash table of the room with bots only, and its row's Wait button, looked up
            // and clicked in one step: the lobby replaces its row panels at each refresh.
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            waitClicked = waitUntil(
                [&]
                {
                    for (size_t i = 0; i < lobby.tables().FltCount() && tableId == 0; ++i)
                    {
                        const auto& t = lobby.tables().FltAt(i);
                        if (t.m_moneyType == 'R' && t.m_plrs > 0 && t.m_plrs == t.m_seats && t.m_tour == 0)
                            tableId = t.m_tableId;
                    }
                    return tableId != 0 &&
                           programtest::clickTableRowButton(lobby, tableId, Row::kJoinWaitList);
                },
                roomtest::kLimit);
            if (!waitClicked)
            {
                ADD_FAILURE() << "waited for the shown Wait button of a full table's row; table " << tableId
                              << ", row panel "
                              << (lobby.tableItemPanels().count(tableId) != 0 ? "placed" : "missing");
                return 5;
            }
            // A bot leaves after its hand; the room offers its seat and the lobby asks.
            using Offer = Poker::forms::CWaitListConfirmationDialog;
            offered = waitUntil([] { return programtest::topWindow<Offer>(true) != nullptr; },
                                std::chrono::seconds(90));
            if (!offered)
                return 6;
            // Pictured and answered in one step (the offer closes itself when its time runs out).
            const bool answered = programtest::withTopWindow<Offer>(
                [&](Offer& offer)
                {
                    shot = programtest::saveShot(&offer, "flow-wait-list");
                    return programtest::click(Poker::scl::WIN(&offer.yesButton()));
                });
            if (!answered)
            {
                ADD_FAILURE() << "the wait-list offer was gone before Yes (its time ran out?)";
                return 8;
            }
            windowOpened =
                waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; }, roomtest::kLimit);
            if (!windowOpened)
                return 7;
            seated = waitUntil(
                [&]
                {
                    if (Poker::forms::CSeatCashDialog* dialog =
                            programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                        if (auto* ok =
                                qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                            if (ok->isEnabled())
                                ok->click();
                    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                    return window != nullptr && window->isPlayerSeated();
                },
                roomtest::kLimit);
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_NE(tableId, 0u) << "a full table";
    EXPECT_TRUE(waitClicked);
    EXPECT_TRUE(offered) << "the wait-list offer over the lobby";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(windowOpened);
    EXPECT_TRUE(seated) << conversation.substr(conversation.size() > 4000 ? conversation.size() - 4000 : 0);
}

// The Help menu's connection state over the lobby: the lobby line is good; the room cuts the
// lobby connection while the dialog is open, and the line turns bad.
TEST(SmallWindowsFlow, TheConnectionStateTurnsBadWhenTheRoomCutsTheLobby)
{
    nettest::TempDir knobs;
    const std::string control = knobs.file("control.txt");
    std::ofstream(control) << "";
    programtest::CRoomWithContent setup({"--control", control}, {{kPlayer, kPassword, "", ""}});
    bool menuClicked = false;
    bool goodFirst = false;
    std::string goodText;
    bool turnedBad = false;
    std::string badText;
    bool shot = false;
    int step = 0;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
            }
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // The menu bar takes the click once the lobby is the active window, with no other
            // window of the login still over it.
            programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));
            // The dialog runs modally inside the menu click: a timer watches and answers it.
            QTimer driver;
            driver.setInterval(10);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 auto* dialog =
                                     programtest::topWindow<Poker::forms::CConnectionStateDialog>(true);
                                 if (dialog == nullptr)
                                     return;
                                 if (step == 0)
                                 {
                                     goodFirst = dotShown(*dialog, 0) && !dotShown(*dialog, 1);
                                     goodText = Poker::scl::WIN(&dialog->lobbyText())->text().toStdString();
                                     std::ofstream(control) << "cut@lobby\n";
                                     step = 1;
                                 }
                                 else if (step == 1 && dotShown(*dialog, 1))
                                 {
                                     turnedBad = !dotShown(*dialog, 0);
                                     badText = Poker::scl::WIN(&dialog->lobbyText())->text().toStdString();
                                     shot = programtest::saveShot(dialog, "flow-connection-state-cut");
                                     step = 2;
                                     programtest::click(Poker::scl::WIN(&dialog->okButton()));
                                 }
                             });
            driver.start();
            QTimer::singleShot(0, [&] { menuClicked = clickMenuItem(lobby, 40156); });
            waitUntil([&] { return step == 2 && QApplication::activeModalWidget() == nullptr; },
                      roomtest::kLimit);
            driver.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(goodFirst) << goodText;
    EXPECT_TRUE(turnedBad) << badText;
    EXPECT_NE(goodText, badText);
    EXPECT_TRUE(shot);
}

} // namespace screensmallwindowstest
