// The program against the local room, the lobby chat as a player uses it: logged in, a click on
// the lobby's chat button opens the chat; a typed line sent with Return reaches a second player,
// whose answer shows ("flow-lobby-chat.png"); the room's line with a table link opens that table's
// window when the link is clicked; the chat open at the lobby's close opens by itself at the next
// start. The login advertising's "don't show again" tick goes to the room and comes back at the
// next login.

#include "tableflowsupport.h"

#include "forms/lobbychat/clobbychatdialog.h"
#include "forms/lobbydialogs/cloginadvertisingdialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "main/cmainlobbywindow.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <fstream>

namespace screenlobbychattest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const roomtest::AccountSpec kRival{"rival", "r1valword", "", ""};
constexpr int kChatButtonId = 12863;

Poker::forms::CLobbyChatDialog* shownChat()
{
    Poker::forms::CLobbyChatDialog* chat = Poker::forms::CLobbyChatDialog::instance();
    QWidget* widget = chat != nullptr ? widgetOf(chat) : nullptr;
    return widget != nullptr && widget->isVisible() ? chat : nullptr;
}

// The view's point over the link to the address; (-1, -1) when it shows none.
QPoint linkPoint(QTextBrowser* view, const QString& href)
{
    QTextDocument* document = view->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href)
            {
                QTextCursor cursor(document);
                cursor.setPosition(it.fragment().position() + 1);
                return view->cursorRect(cursor).center();
            }
    return QPoint(-1, -1);
}

std::string viewText(Poker::forms::CLobbyChatDialog& chat)
{
    return chat.chatWindow().browser()->toPlainText().toStdString();
}

} // namespace

TEST(LobbyChatFlow, TheChatButtonOpensTheChatLinesGoBothWaysAndTheRoomsLinkOpensItsTable)
{
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup({"--control", controlFile}, {kPlayer, kRival});
    bool opened = false;
    bool reached = false;
    bool answered = false;
    bool shot = false;
    bool linked = false;
    bool tableOpened = false;
    bool closed = false;
    bool tickKept = false;
    bool tickShown = false;
    std::string shown;
    std::string typed;
    std::string sendState;
    std::string link;
    const int code = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 4;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::click(lobby.findChildWindow(kChatButtonId)))
                return 5;
            opened = programtest::waitUntil([] { return shownChat() != nullptr; }, roomtest::kLimit);
            Poker::forms::CLobbyChatDialog* chat = shownChat();
            if (chat == nullptr)
                return 6;

            // A second player in the lobby hears the line the player types and sends with Return.
            auto rival = roomtest::loggedInClient(setup.room(), setup.room().lobbyPort(), true, kRival);
            QTextBrowser* input = chat->chatEdit().browser();
            // The keyboard reaches the input once the chat's window is the active one: the window
            // system activates it some time after it is shown.
            input->setFocus();
            programtest::waitUntil(
                [&] { return QApplication::activeWindow() == input->window() && input->hasFocus(); },
                roomtest::kLimit);
            QTest::keyClicks(input, "hello from the lobby");
            const bool focused = input->hasFocus();
            QTest::keyClick(input, Qt::Key_Return);
            sendState = std::string("input focused at Return: ") + (focused ? "yes" : "no") +
                        ", input enabled: " + (input->isEnabled() ? "yes" : "no") +
                        ", input after Return: \"" + input->toPlainText().toStdString() + "\"";
            reached = bool(rival->waitFor(
                [](const Poker::CMessage& m)
                {
                    if (m.type().name() != "Chat")
                        return false;
                    const auto& lines = m.elements<Poker::CChatMessageInfo>("chatMessage");
                    return lines.count() == 1 && lines.at(0).m_message == "hello from the lobby";
                }));
            // Said at once: the waits after it would outlast the case's watchdog.
            EXPECT_TRUE(reached) << sendState;
            auto answer = rival->make("Chat");
            answer->set<unsigned int>("tableId", 0);
            Poker::CChatMessageInfo line;
            line.m_message = "hi player, see you at the tables";
            answer->append("chatMessage", line);
            rival->waitForReply(rival->send(answer));
            answered = programtest::waitUntil(
                [&]
                {
                    shown = viewText(*chat);
                    typed = chat->chatEdit().browser()->toPlainText().toStdString();
                    return shown.find("see you at the tables") != std::string::npos &&
                           chat->chatEdit().browser()->toPlainText().isEmpty();
                },
                roomtest::kLimit);
            shot = programtest::saveShot(chat, "flow-lobby-chat");

            // The room's line links a table; the player's click on the link opens its window.
            std::ofstream(controlFile) << "room-message\n";
            QTextBrowser* view = chat->chatWindow().browser();
            QString href;
            linked = programtest::waitUntil(
                [&]
                {
                    const QRegularExpression table("href=\"(/table/\\d+)\"");
                    const QRegularExpressionMatch match = table.match(view->toHtml());
                    href = match.hasMatch() ? match.captured(1) : QString();
                    return !href.isEmpty();
                },
                roomtest::kLimit);
            link = href.toStdString();
            if (!linked)
                return 7;
            chat->chatWindow().scrollToEnd();
            const QPoint at = linkPoint(view, href);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            const uint32_t tableId = uint32_t(std::stoul(link.substr(7)));
            tableOpened = programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                                 roomtest::kLimit);
            if (Poker::forms::CTableDialog* table = programtest::tableWindow(tableId))
                table->closeForm(0);

            // The login advertising's tick goes to the room and comes back after a new login.
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CLoginAdvertisingDialog* advertising =
                Poker::forms::CLoginAdvertisingDialog::open(&lobby);
            if (advertising == nullptr || !advertising->isWindow())
                return 8;
            advertising->dontShowCheckBox().setCheckState(true, false);
            advertising->closeDialog(0);
            programtest::waitUntil([&] { return !advertising->isWindow(); }, roomtest::kLimit);
            manager.logout(nullptr, false);
            programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            model->login(kPlayer.login.c_str(), kPlayer.password.c_str(), lum::base::CStringUtf8(), '_',
                         manager.requester());
            tickKept = programtest::waitUntil(
                [&] { return model->isAuthorized() && !manager.gameOptions()->isLoginMessageShown(); },
                roomtest::kLimit);
            advertising = Poker::forms::CLoginAdvertisingDialog::open(&lobby);
            tickShown = advertising != nullptr && advertising->isWindow() &&
                        advertising->dontShowCheckBox().checkState();
            if (advertising != nullptr && advertising->isWindow())
            {
                advertising->closeDialog(0);
                programtest::waitUntil([&] { return !advertising->isWindow(); }, roomtest::kLimit);
            }
            delete advertising;

            // The player closes the lobby with the chat open and answers its question yes.
            QTimer answerer;
            answerer.setInterval(20);
            QObject::connect(&answerer, &QTimer::timeout,
                             []
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = modal ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                         Poker::scl::IWindow::windowFromQObject(modal))
                                                   : nullptr;
                                 auto* yes = box ? qobject_cast<QAbstractButton*>(
                                                       widgetOf(Poker::scl::WIN(&box->yesButton())))
                                                 : nullptr;
                                 if (yes != nullptr && yes->isVisible())
                                     yes->click();
                             });
            answerer.start();
            QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
            const int exitCode = QApplication::exec();
            closed = !windows.m_window->isWindow();
            return exitCode;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(answered) << "view: \"" << shown << "\", input: \"" << typed << "\"";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(linked);
    EXPECT_TRUE(tableOpened) << link;
    EXPECT_TRUE(tickKept);
    EXPECT_TRUE(tickShown);
    EXPECT_TRUE(closed);

    // The next start opens the chat by itself.
    bool reopened = false;
    const int again = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            reopened = programtest::waitUntil([] { return shownChat() != nullptr; }, roomtest::kLimit);
            if (reopened)
                programtest::saveShot(shownChat(), "flow-lobby-chat-restart");
            return 0;
        });
    EXPECT_EQ(again, 0);
    EXPECT_TRUE(reopened);
}

} // namespace screenlobbychattest
