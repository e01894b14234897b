// Responsible gaming in the program against the local room: logged in, the account menu's item
// opens the limits dialog over the lobby ("flow-responsible-gaming.png"); a session limit chosen on
// its session page reaches the program's session-duration manager, which stores "MaxSessionSeconds"
// with the room. The nickname panel of the same logged-in session asks the room's web API whether
// a name is free.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "hostwindow.h"

#include "clientcore/appmanager/ccanchangenickinfo.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/responsiblegaming/cchangenickpanel.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/responsiblegaming/csessiondurationlimitpanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenuitem.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace screenresponsiblegamingtest
{

namespace
{

using Poker::forms::CResponsibleGamingDialog;
using Poker::forms::CSessionDurationLimitPanel;
using programtest::clickMenuBarItem;
using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr int kResponsibleGamingCommand = 40193;
constexpr int kOneHour = 3600;

// Plays the player in the modal limits dialog: the picture of its first page, then the session
// page with one hour ticked and sent; the message box that answers gets OK. Clicks that may open a
// modal window are posted, so the next step runs inside it.
class CLimitsPlayer
{
public:
    CLimitsPlayer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }

    bool opened = false;
    bool shot = false;
    bool sent = false;
    std::string boxText;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* native = qobject_cast<QMessageBox*>(modal))
        {
            boxText = native->text().toStdString();
            native->accept();
            return;
        }
        Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(modal);
        if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(window))
        {
            if (box->m_yesNo == 0 && programtest::click(Poker::scl::WIN(&box->okButton())))
                boxText = box->m_text.toStdString();
            return;
        }
        auto* dialog = dynamic_cast<CResponsibleGamingDialog*>(window);
        if (dialog == nullptr || sent)
            return;
        if (!opened)
        {
            // Pictured on the next tick, once drawn.
            opened = true;
            return;
        }
        if (!m_pictured)
        {
            m_pictured = true;
            shot = programtest::saveShot(dialog->dialogWindow(), "flow-responsible-gaming");
            programtest::click(
                Poker::scl::WIN(dialog->tabButton(CResponsibleGamingDialog::kTabSessionLimit)));
            return;
        }
        auto* session = dynamic_cast<CSessionDurationLimitPanel*>(
            dialog->page(CResponsibleGamingDialog::kTabSessionLimit));
        if (session == nullptr || !programtest::shown(Poker::scl::WIN(session->limitBox())))
            return;
        if (!session->limitBox()->checkState())
        {
            // On the box's mark at its left end.
            if (QWidget* box = programtest::widgetOf(Poker::scl::WIN(session->limitBox())))
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            return;
        }
        auto* list = qobject_cast<QComboBox*>(programtest::widgetOf(Poker::scl::WIN(session->limitList())));
        if (list == nullptr || !list->isEnabled())
            return;
        if (session->limit() != kOneHour)
        {
            // The second item, one hour, chosen with the keyboard.
            list->setFocus();
            QTest::keyClick(list, list->currentIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        sent = true;
        // The dialog is found again when the click is made.
        programtest::postClick(
            []() -> Poker::scl::IWindow*
            {
                auto* shown = dynamic_cast<CResponsibleGamingDialog*>(
                    Poker::scl::IWindow::windowFromQObject(QApplication::activeModalWidget()));
                return shown != nullptr ? Poker::scl::WIN(shown->sendButton()) : nullptr;
            });
    }

    QTimer m_timer;
    bool m_pictured = false;
};

// Types into the line edit as a player would.
void typeInto(Poker::scl::IEdit* edit, const char* text)
{
    auto* line = qobject_cast<QLineEdit*>(programtest::widgetOf(Poker::scl::WIN(edit)));
    if (line == nullptr)
        return;
    line->setFocus();
    QTest::keyClicks(line, QString::fromLatin1(text));
}

} // namespace

TEST(ResponsibleGamingFlow, TheAccountMenuOpensTheLimitsAndASessionLimitReachesTheRoom)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false, itemClicked = false, limitStored = false, nickChecked = false, nickAsked = false;
    bool opened = false, shot = false, sent = false;
    std::string boxText;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            {
                programtest::CLoginFormCloser closer;
                loggedIn =
                    programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str());
            }
            if (!loggedIn)
                return 3;
            programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            // The item enables with the login on the lobby's next pass.
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(kResponsibleGamingCommand);
                    return item != nullptr && item->isEnabled();
                },
                roomtest::kLimit);

            // The account menu's item runs the dialog modally; the player acts in it.
            {
                CLimitsPlayer player;
                QTimer::singleShot(0,
                                   [&] { itemClicked = clickMenuBarItem(lobby, kResponsibleGamingCommand); });
                programtest::waitUntil(
                    [&] { return player.sent && QApplication::activeModalWidget() == nullptr; },
                    roomtest::kLimit);
                opened = player.opened;
                shot = player.shot;
                sent = player.sent;
                boxText = player.boxText;
            }
            limitStored = programtest::waitUntil(
                [&]
                {
                    const std::string talk = setup.room().conversation();
                    return talk.find("MaxSessionSeconds") != std::string::npos &&
                           talk.find(std::to_string(kOneHour)) != std::string::npos;
                },
                roomtest::kLimit);

            // The nickname panel of this session asks the room's web API once the typing stops.
            Poker::cc::CCanChangeNickInfo info;
            info.loaded = true;
            info.canChange = true;
            {
                kavtest::CHostWindow host(0, windows.m_manager->dataModel(),
                                          windows.m_manager->notificationPump(), "/demo");
                auto* nick = dynamic_cast<Poker::forms::CChangeNickPanel*>(host.addPanel(
                    [&]
                    {
                        return new Poker::forms::CChangeNickPanel(
                            windows.m_manager->dataModel(), windows.m_manager->notificationPump(), info);
                    }));
                if (nick != nullptr)
                {
                    typeInto(nick->edit(), "Orion7");
                    nickChecked = programtest::waitUntil(
                        [&] { return nick->checkState() == Poker::forms::CChangeNickPanel::kChecked; },
                        roomtest::kLimit);
                    nickAsked = setup.room().process().waitForOutput(
                        "webapi POST clientapi/users/nickname-availability-check", std::chrono::seconds(5));
                }
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(itemClicked);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(sent);
    // A first limit applies at once.
    EXPECT_NE(boxText.find("processed"), std::string::npos) << boxText;
    EXPECT_TRUE(limitStored) << setup.room().conversation();
    EXPECT_TRUE(nickChecked);
    EXPECT_TRUE(nickAsked);
}

} // namespace screenresponsiblegamingtest
