// The program against the local room, at the chat field the poker table window shows at its
// bottom left: the seated player clicks the field, types a line and presses Return (then keypad
// Enter for a second line); each line reaches the room and comes back in the window's chat
// ("table-window-chat-return.png"). The emoticons button beside the field opens the emoticons
// pop-up, and no message box comes up.

#include "tableflowsupport.h"

#include "forms/table/chat/cemoticonspanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/irichedit.h"

#include <QFile>
#include <QRegularExpression>

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>

namespace screentablewindowchattest
{

namespace
{

using programtest::CTableWindows;
using programtest::topWindow;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The widget that takes the keys of a rich edit: the text browser inside it.
QWidget* typingWidget(Poker::scl::IWindow* edit)
{
    QWidget* widget = programtest::widgetOf(edit);
    if (widget == nullptr)
        return nullptr;
    if (auto* browser = qobject_cast<QTextBrowser*>(widget))
        return browser;
    if (auto* browser = widget->findChild<QTextBrowser*>())
        return browser;
    return widget;
}

std::string richText(Poker::scl::IWindow* control)
{
    auto* edit = dynamic_cast<Poker::scl::IRichEdit*>(control);
    return edit != nullptr ? edit->textWithImageNames().toStdString() : std::string();
}

// Logs in, opens a Hold'em table where bots play with a free seat and sits the player down;
// the window once the player's seat and the chat field are up (none: nullptr).
Poker::forms::CTableDialog* seatedWindow(CTableWindows& windows)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
        return nullptr;
    const Poker::CTableInfoPermanent table =
        programtest::waitForTable(windows, 'H',
                                  [](const Poker::CTableInfo& t)
                                  { return programtest::isOpenTableWithBots(t) && t.m_plrs < t.m_seats; });
    if (table.m_tableId == 0)
        return nullptr;
    Poker::forms::CTableDialog* window = programtest::openTableWindow(windows, table);
    if (window == nullptr)
        return nullptr;
    model->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                          manager.requester());
    const bool ready = programtest::waitUntil(
        [&]
        {
            Poker::scl::IWindow* edit = window->controlAt("/chatedit");
            return window->isPlayerSeated() && programtest::shown(edit) && edit->isEnabled();
        },
        roomtest::kLimit);
    return ready ? window : nullptr;
}

} // namespace

TEST(TableWindowChatFlow, ALineTypedInTheChatFieldIsSentOnReturnAndKeypadEnter)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool seated = false;
    bool firstBack = false;
    bool secondBack = false;
    bool cleared = false;
    bool shot = false;
    std::string chat;
    std::string typed;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            Poker::forms::CTableDialog* window = seatedWindow(windows);
            seated = window != nullptr;
            if (window == nullptr)
                return 4;
            Poker::scl::IWindow* edit = window->controlAt("/chatedit");
            Poker::scl::IWindow* view = window->controlAt("/chatwindow");
            QWidget* typing = typingWidget(edit);
            QWidget* form = qobject_cast<QWidget*>(window->qObject());
            form->activateWindow();
            QApplication::setActiveWindow(form);
            programtest::waitUntil([&] { return form->isActiveWindow(); }, roomtest::kLimit);
            // The player clicks into the field, types and presses Return.
            programtest::click(edit);
            typing->setFocus();
            QTest::keyClicks(typing, "good game all");
            typed = richText(edit);
            QTest::keyClick(typing, Qt::Key_Return);
            firstBack = programtest::waitUntil(
                [&] { return richText(view).find("player: good game all") != std::string::npos; },
                roomtest::kLimit);
            cleared = programtest::waitUntil([&] { return richText(edit).empty() && edit->isEnabled(); },
                                             roomtest::kLimit);
            // The keypad's Enter sends too.
            typing->setFocus();
            QTest::keyClicks(typing, "nice pot");
            QTest::keyClick(typing, Qt::Key_Enter, Qt::KeypadModifier);
            secondBack = programtest::waitUntil(
                [&] { return richText(view).find("player: nice pot") != std::string::npos; },
                roomtest::kLimit);
            chat = richText(view);
            shot = programtest::saveShot(window, "table-window-chat-return");
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated) << "the player's seat and the window's chat field";
    EXPECT_EQ(typed, "good game all");
    EXPECT_TRUE(firstBack) << chat << " | room: " << conversation.substr(0, 2000);
    EXPECT_TRUE(cleared) << "the field clears once the room took the line";
    EXPECT_TRUE(secondBack) << chat;
    EXPECT_TRUE(shot);
}

// Records the text of every message box the program shows and closes it with its OK button.
class CBoxWatcher
{
public:
    CBoxWatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             auto* box = programtest::topWindow<Poker::gui::CMessageBoxDialog>(true);
                             if (box == nullptr)
                                 return;
                             QWidget* ok = programtest::widgetOf(&box->okButton());
                             if (ok == nullptr || !ok->isVisible())
                                 return;
                             const std::string text = box->textStatic().text().toStdString();
                             if (m_texts.empty() || m_texts.back() != text)
                                 m_texts.push_back(text);
                             QTest::mouseClick(ok, Qt::LeftButton);
                         });
        m_timer.start();
    }
    const std::vector<std::string>& texts() const { return m_texts; }

private:
    QTimer m_timer;
    std::vector<std::string> m_texts;
};

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += t + " | ";
    return all;
}

// The window's shown emoticons pop-up, now (none: nullptr).
Poker::forms::CEmoticonsPanel* shownEmoticons(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* emoticons = dynamic_cast<Poker::forms::CEmoticonsPanel*>(panel);
            emoticons != nullptr && programtest::shown(emoticons))
            return emoticons;
    return nullptr;
}

// The emoticons button beside the chat field, clicked; whether the pop-up it opened shows with its
// pictures.
bool clickEmoticons(Poker::forms::CTableDialog& window)
{
    programtest::click(window.controlAt("/btn_emoticons"));
    return programtest::waitUntil(
        [&]
        {
            Poker::forms::CEmoticonsPanel* popup = shownEmoticons(window);
            return popup != nullptr && !popup->emoticonButtons().empty();
        },
        roomtest::kLimit);
}

TEST(TableWindowChatFlow, TheEmoticonsButtonOpensThePopUpAndItsPictureGoesIntoTheField)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    std::vector<std::string> boxTexts;
    bool seated = false;
    bool opened = false;
    bool picked = false;
    bool shot = false;
    std::string field;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            CBoxWatcher boxes;
            Poker::forms::CTableDialog* window = seatedWindow(windows);
            seated = window != nullptr;
            if (window == nullptr)
                return 4;
            opened = clickEmoticons(*window);
            boxTexts = boxes.texts();
            // The pop-up looked up again for the picture and the click (it closes when it loses the
            // focus).
            Poker::forms::CEmoticonsPanel* popup = shownEmoticons(*window);
            if (!opened || popup == nullptr || popup->emoticonButtons().empty())
                return 5;
            shot = programtest::saveWithPanels(*window, "table-window-emoticons");
            programtest::click(Poker::scl::WIN(popup->emoticonButtons().front().get()));
            picked = programtest::waitUntil(
                [&]
                {
                    field = richText(window->controlAt("/chatedit"));
                    return field == ":)";
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(opened) << "the emoticons pop-up of the table window";
    EXPECT_TRUE(picked) << field;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(boxTexts.empty()) << joined(boxTexts);
}

// A table skin without the pop-up's node: the player's click brings a box with the skin's own
// text, never the loader's message with its node path and file name.
TEST(TableWindowChatFlow, APopUpMissingFromTheSkinShowsTheSkinsTextNotAPath)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    {
        QFile file(setup.home().bundle() + "skins/table/base/res.xml");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(file.readAll());
        file.close();
        xml.remove(QRegularExpression("<emoticons_panel>.*?</emoticons_panel>",
                                      QRegularExpression::DotMatchesEverythingOption));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.toUtf8());
    }
    std::vector<std::string> boxTexts;
    bool seated = false;
    bool boxShown = false;
    const int status =
        programtest::runProgram(setup,
                                [&](CTableWindows& windows) -> int
                                {
                                    programtest::CLoginFormCloser closer;
                                    Poker::forms::CTableDialog* window = seatedWindow(windows);
                                    seated = window != nullptr;
                                    if (window == nullptr)
                                        return 4;
                                    CBoxWatcher boxes;
                                    programtest::click(window->controlAt("/btn_emoticons"));
                                    boxShown = programtest::waitUntil([&] { return !boxes.texts().empty(); },
                                                                      roomtest::kLimit);
                                    boxTexts = boxes.texts();
                                    return 0;
                                });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    ASSERT_TRUE(boxShown);
    const std::string text = boxTexts.front();
    EXPECT_NE(text.find("a part of its skin is missing"), std::string::npos) << text;
    EXPECT_EQ(text.find('/'), std::string::npos) << text;
    EXPECT_EQ(text.find("emoticons_panel"), std::string::npos) << text;
}

} // namespace screentablewindowchattest
