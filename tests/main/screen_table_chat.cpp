// The program against the local room chats at a table: the logged-in player opens a Hold'em table
// as the lobby's double click does and takes a seat (the table chat is the seated players'), opens
// the window's chat with its expand-chat button, types a line, picks an emoticon from the pop-up
// and sends; the room's echo appears in the window's chat and the edit clears
// ("table-chat-room.png"). A second player, a scripted client, sits down and greets the table: a
// balloon shows the line over that player's seat ("table-window-chat.png"); the same player's line
// in the lobby chat raises the lobby count of the window's chat selector.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "tableflowsupport.h"
#include "tablewindowstest.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/chat/cemoticonspanel.h"
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/window/ctabledialog.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iform.h"
#include "scl/ui/irichedit.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace screentablechattest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
const char* const kRival = "rival";
const char* const kRivalPassword = "r1valword";

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return window && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

// A player's click in the middle of the control.
bool click(Poker::scl::IWindow* control)
{
    QWidget* widget = widgetOf(control);
    if (widget == nullptr || !widget->isVisible())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

Poker::forms::CTableDialog* pokerWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* poker =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            poker && poker->isWindow())
            return poker;
    return nullptr;
}

} // namespace

TEST(TableChatFlow, ALineWithAnEmoticonTypedInTheWindowsChatComesBackFromTheRoom)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()},
                        {{kPlayer, kPassword, "", ""}, {kRival, kRivalPassword, "", ""}});
    appmanagertest::CManagerHome home;
    const int httpsPort = programtest::httpsPortOf(room.output());
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, QString::fromStdString(docs.path()));
    CTableWindows* windows = nullptr;
    bool loggedIn = false;
    bool opened = false;
    bool chatOpened = false;
    bool seated = false;
    bool typed = false;
    bool picked = false;
    bool echoed = false;
    bool cleared = false;
    bool shot = false;
    bool rivalSeated = false;
    bool balloon = false;
    bool windowShot = false;
    bool echoedPicture = false;
    std::string echoedHtml;
    bool lobbyCounted = false;
    std::string lobbyCount;
    std::string balloonText;
    std::string sitResult;
    std::string windowChatText;
    std::string seatNicks;
    std::string chatText;
    std::string typedText;
    std::string pickedText;
    std::string clicks;
    bool onScreen = false;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        Poker::cc::CAppManager& manager = *windows->m_manager;
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         []
                         {
                             if (loginOpen())
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                         });
        driver.start();
        programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready" && !loginOpen(); },
                               roomtest::kLimit);
        model->login(kPlayer, kPassword, lum::base::CStringUtf8(), '_', manager.requester());
        loggedIn = programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
        model->requestTablesList('H', true, manager.requester());
        if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                    roomtest::kLimit))
            return 4;
        // A table with two free seats, the player's and a second player's: the table chat is the
        // seated players'.
        Poker::CTableInfoPermanent table;
        for (const Poker::CTableInfo& t : model->tablesStore()->getTables('H'))
            if (!t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) && t.m_plrs + 2 <= t.m_seats)
            {
                table = t;
                break;
            }
        if (table.m_tableId == 0)
            return 4;
        manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
        opened = programtest::waitUntil([&] { return pokerWindow() != nullptr; }, roomtest::kLimit);
        if (!opened)
            return 5;
        // The window and its chat panel are looked up at each use (a skin load of the window makes
        // the panel anew): never kept across a turn of the event loop.
        const auto window = [] { return pokerWindow(); };
        const auto chatPanel = [&]() -> Poker::forms::CTableChatPanel*
        {
            Poker::forms::CTableDialog* w = window();
            if (w == nullptr)
                return nullptr;
            auto* selector = dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(w->tableChatPanel());
            return selector ? selector->tableChatPanel()
                            : dynamic_cast<Poker::forms::CTableChatPanel*>(w->tableChatPanel());
        };

        model->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                              manager.requester());

        // The player opens the chat with the window's expand-chat button (again when a skin load
        // of the window made it anew, hidden).
        const auto chatShown = [&]
        {
            Poker::forms::CTableChatPanel* chat = chatPanel();
            // On the screen: the panel and every window it lies in are shown.
            QWidget* shown = chat != nullptr ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(chat)) : nullptr;
            return shown != nullptr && shown->isVisible();
        };
        const auto openChat = [&]
        {
            programtest::waitUntil([&]
                                   { return window() != nullptr && window()->tableChatPanel() != nullptr; },
                                   roomtest::kLimit);
            if (!chatShown() && window() != nullptr)
                click(window()->controlAt("/btnexpandchat"));
            return programtest::waitUntil(chatShown, roomtest::kLimit);
        };
        chatOpened = openChat();
        if (!chatOpened)
            return 6;
        // The edit opens once the window shows the player's seat.
        seated = programtest::waitUntil(
            [&]
            {
                return window() != nullptr && chatPanel() != nullptr &&
                       window()->dataHelper()->drawingStateBase().m_clientIdx !=
                           Poker::gui::CGameDataHelperBase::kNoSeat &&
                       Poker::scl::WIN(&chatPanel()->chatEdit())->isEnabled();
            },
            std::chrono::seconds(20));
        if (!seated)
        {
            driver.stop();
            return 7;
        }

        chatOpened = openChat();
        if (!chatOpened)
        {
            driver.stop();
            return 6;
        }
        // A line typed into the edit, an emoticon picked from the pop-up.
        QWidget* edit = widgetOf(Poker::scl::WIN(&chatPanel()->chatEdit()));
        // The keys go to the text browser inside the edit's widget.
        QWidget* typing = qobject_cast<QTextBrowser*>(edit);
        if (typing == nullptr)
            typing = edit->findChild<QTextBrowser*>();
        if (typing == nullptr)
            typing = edit;
        QApplication::setActiveWindow(edit->window());
        typing->setFocus();
        QTest::keyClicks(typing, "nice hand ");
        typedText = chatPanel()->chatEdit().textWithImageNames().toStdString();
        typed = typedText == "nice hand ";
        // The clicks need the chat's buttons on the screen.
        {
            QWidget* send = widgetOf(Poker::scl::WIN(&chatPanel()->sendButton()));
            onScreen = send != nullptr && send->isVisible();
        }
        if (!onScreen)
        {
            shot = programtest::saveShot(window(), "table-chat-room");
            driver.stop();
            return 0;
        }
        chatOpened = openChat();
        if (!chatOpened)
        {
            driver.stop();
            return 6;
        }
        {
            Poker::forms::CTableChatPanel* chat = chatPanel();
            // What the player sees of the chat's buttons (for a failed click).
            const auto state = [](Poker::scl::IWindow* w)
            {
                QWidget* q = w != nullptr && w->isWindow() ? qobject_cast<QWidget*>(w->qObject()) : nullptr;
                if (q == nullptr)
                    return std::string("none");
                return std::string(q->isVisible()                ? "visible"
                                   : q->isVisibleTo(q->window()) ? "in-hidden-window"
                                                                 : "hidden") +
                       "@" + std::to_string(q->mapTo(q->window(), QPoint()).x()) + "," +
                       std::to_string(q->mapTo(q->window(), QPoint()).y()) + " " +
                       std::to_string(q->width()) + "x" + std::to_string(q->height());
            };
            clicks += "[emoticons " + state(Poker::scl::WIN(&chat->emoticonsButton())) + "; send " +
                      state(Poker::scl::WIN(&chat->sendButton())) + "; panel " +
                      state(dynamic_cast<Poker::scl::IWindow*>(chat)) + "] ";
        }
        clicks += click(Poker::scl::WIN(&chatPanel()->emoticonsButton())) ? "emoticons " : "no-emoticons ";
        // The pop-up's first emoticon, looked up at each look.
        const auto firstEmoticon = [&]() -> Poker::scl::IWindow*
        {
            Poker::forms::CTableChatPanel* chat = chatPanel();
            auto* popup = chat != nullptr
                              ? dynamic_cast<Poker::forms::CEmoticonsPanel*>(chat->emoticonsPanel())
                              : nullptr;
            return popup != nullptr && !popup->emoticonButtons().empty()
                       ? Poker::scl::WIN(popup->emoticonButtons().front().get())
                       : nullptr;
        };
        // The pop-up slides in: its button takes the click once it shows.
        programtest::waitUntil(
            [&]
            {
                QWidget* w = widgetOf(firstEmoticon());
                return w != nullptr && w->isVisible();
            },
            roomtest::kLimit);
        clicks += click(firstEmoticon()) ? "first " : "no-first ";
        // The first emoticon of the pop-up follows the typed text.
        picked = programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableChatPanel* chat = chatPanel();
                if (chat == nullptr)
                    return false;
                pickedText = chat->chatEdit().textWithImageNames().toStdString();
                return chat->emoticonsPanel() == nullptr && pickedText.rfind("nice hand ", 0) == 0 &&
                       pickedText.size() > std::string("nice hand ").size();
            },
            roomtest::kLimit);

        chatOpened = openChat();
        if (chatPanel() == nullptr)
        {
            driver.stop();
            return 6;
        }
        clicks += click(Poker::scl::WIN(&chatPanel()->sendButton())) ? "send" : "no-send";
        echoed = programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableChatPanel* chat = chatPanel();
                return chat != nullptr && chat->chatWindow().textWithImageNames().toStdString().find(
                                              "player: " + pickedText) != std::string::npos;
            },
            roomtest::kLimit);
        cleared = programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableChatPanel* chat = chatPanel();
                return chat != nullptr && !chat->chatEdit().hasText();
            },
            roomtest::kLimit);
        if (Poker::forms::CTableChatPanel* chat = chatPanel())
        {
            chatText = chat->chatWindow().textWithImageNames().toStdString();
            // The emoticon comes back as its picture, not as its text.
            echoedHtml = chat->chatWindow().html().toStdString();
            echoedPicture = echoedHtml.find("<img") != std::string::npos;
        }
        programtest::waitForTableDrawn(table.m_tableId, "the table with the echoed chat line");
        shot = programtest::saveShot(window(), "table-chat-room");

        // A second player, a scripted client of the room, sits at the table and greets it: the
        // line reaches the window's chat and a balloon over that player's seat.
        auto rival = roomtest::loggedInClient(room, room.gamePort(), false, {kRival, kRivalPassword, "", ""});
        auto select = rival->make("SelectTable");
        select->set<unsigned int>("tableId", table.m_tableId);
        rival->waitForReply(rival->send(select));
        auto sit = rival->make("SitDown");
        sit->set<unsigned int>("tableId", table.m_tableId);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", table.m_minBuyinAmount);
        if (const roomtest::Message sat = rival->waitForReply(rival->send(sit)))
            sitResult = std::to_string(sat->get<int>("resultCode")) + " " +
                        sat->get<lum::base::CStringUtf8>("text").toStdString();
        const auto rivalSeat = [&]
        {
            if (window() == nullptr)
                return -1;
            const Poker::CClientGameStateBase& state = window()->dataHelper()->drawingStateBase();
            for (uint64_t seat = 0; seat < state.m_seats.size(); ++seat)
                if (state.m_seats[seat].m_nick == kRival)
                    return int(seat);
            return -1;
        };
        rivalSeated = programtest::waitUntil([&] { return rivalSeat() >= 0; }, roomtest::kLimit);
        if (window() != nullptr)
            for (const auto& seat : window()->dataHelper()->drawingStateBase().m_seats)
                seatNicks += seat.m_nick.toStdString() + ",";
        // The dealer's lines would light the dealer's balloon too: the player's is the one looked at.
        auto greeting = rival->make("Chat");
        greeting->set<unsigned int>("tableId", table.m_tableId);
        Poker::CChatMessageInfo line;
        line.m_message = "good luck all";
        greeting->append("chatMessage", line);
        rival->send(greeting);
        balloon = programtest::waitUntil(
            [&]
            {
                const int seat = rivalSeat();
                if (seat < 0)
                    return false;
                const auto* graphics = window()->graphicsData();
                const int place = graphics->mapSeatIndex(seat);
                balloonText = place >= 0 && size_t(place) < graphics->m_chatPopupTexts.size()
                                  ? graphics->m_chatPopupTexts[size_t(place)].toStdString()
                                  : std::string();
                return balloonText.find("good luck all") != std::string::npos &&
                       window()->findTimer(Poker::forms::CTableDialogCommon::kFirstSeatBalloonTimer +
                                           place) != nullptr;
            },
            roomtest::kLimit);
        if (auto* own = window() != nullptr
                            ? dynamic_cast<Poker::scl::IRichEdit*>(window()->controlAt("/chatwindow"))
                            : nullptr)
            windowChatText = own->textWithImageNames().toStdString();
        // The second player's line in the lobby chat raises the lobby count of the selector.
        const auto chatSelector = [&]
        {
            return window() != nullptr
                       ? dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(window()->tableChatPanel())
                       : nullptr;
        };
        if (chatSelector() != nullptr)
        {
            // The count the label shows (0 while hidden).
            const auto shownCount = [&]
            {
                Poker::forms::CTableChatSelectorPanel* selector = chatSelector();
                if (selector == nullptr)
                    return -1;
                Poker::scl::IWindow* label = Poker::scl::WIN(&selector->lobbyUnreadLabel());
                lum::base::CStringUtf8 text;
                if (label->isWindow() && !label->isHidden())
                    label->getText(text);
                return text.empty() ? 0 : std::stoi(text.toStdString());
            };
            const int before = shownCount();
            auto rivalLobby =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kRival, kRivalPassword, "", ""});
            auto lobbyLine = rivalLobby->make("Chat");
            lobbyLine->set<unsigned int>("tableId", 0);
            Poker::CChatMessageInfo hello;
            hello.m_message = "anyone for omaha?";
            lobbyLine->append("chatMessage", hello);
            rivalLobby->waitForReply(rivalLobby->send(lobbyLine));
            lobbyCounted = programtest::waitUntil(
                [&]
                {
                    lobbyCount = std::to_string(before) + " -> " + std::to_string(shownCount());
                    return shownCount() == before + 1;
                },
                roomtest::kLimit);
        }
        // The chat panel closed, so that the balloon over the seats shows.
        if (auto* selector = window() != nullptr
                                 ? dynamic_cast<Poker::gui::IPokerPanel*>(window()->tableChatPanel())
                                 : nullptr)
            selector->ClosePanel(0);
        std::string panelSeen;
        const bool panelClosed = programtest::waitUntil(
            [&]
            {
                auto* panel = window() != nullptr
                                  ? dynamic_cast<Poker::scl::IWindow*>(window()->tableChatPanel())
                                  : nullptr;
                QWidget* widget = widgetOf(panel);
                panelSeen = widget == nullptr ? "gone" : widget->isVisible() ? "shown" : "hidden";
                return widget == nullptr || !widget->isVisible();
            },
            roomtest::kLimit);
        EXPECT_TRUE(panelClosed) << "waited for the table's chat panel to close; saw it " << panelSeen;
        programtest::waitForTableDrawn(table.m_tableId, "the table with the balloon over the rival's seat");
        windowShot = programtest::saveShot(window(), "table-window-chat");
        driver.stop();
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(chatOpened);
    EXPECT_TRUE(seated) << "the window shows the player's seat and opens the chat edit";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(typed) << typedText;
    if (!onScreen)
        GTEST_SKIP() << "the chat panel's widgets are not on the screen in the program's table window, so "
                        "its emoticon and send buttons take no click";
    EXPECT_TRUE(picked) << pickedText << " | " << clicks;
    EXPECT_TRUE(echoed) << chatText << " | " << clicks;
    EXPECT_TRUE(echoedPicture) << chatText << " | " << echoedHtml;
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(rivalSeated) << sitResult << " | " << seatNicks;
    EXPECT_TRUE(balloon) << balloonText;
    EXPECT_NE(windowChatText.find("rival: good luck all"), std::string::npos) << windowChatText;
    EXPECT_TRUE(windowShot);
    EXPECT_TRUE(lobbyCounted) << "lobby count: " << lobbyCount;
}

} // namespace screentablechattest
