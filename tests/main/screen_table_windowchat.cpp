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

// The table window's control of the name, now (none: nullptr); never kept across a turn.
Poker::scl::IWindow* tableControl(uint32_t tableId, const char* name)
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
    return window != nullptr ? window->controlAt(name) : nullptr;
}

// Logs in, opens a Hold'em table where bots play with a free seat and sits the player down; the
// table's id once the player's seat and the chat field are up in its window (none: 0). The window
// is looked up at each look.
uint32_t seatedTable(CTableWindows& windows)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
        return 0;
    const Poker::CTableInfoPermanent table =
        programtest::waitForTable(windows, 'H',
                                  [](const Poker::CTableInfo& t)
                                  { return programtest::isOpenTableWithBots(t) && t.m_plrs < t.m_seats; });
    if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
        return 0;
    model->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                          manager.requester());
    std::string seen;
    const bool ready = programtest::waitUntil(
        [&]
        {
            Poker::forms::CTableDialog* window = programtest::tableWindow(table.m_tableId);
            Poker::scl::IWindow* edit = window != nullptr ? window->controlAt("/chatedit") : nullptr;
            seen = window == nullptr           ? "no window"
                   : !window->isPlayerSeated() ? "the player not seated"
                   : !programtest::shown(edit) ? "the chat field hidden"
                   : !edit->isEnabled()        ? "the chat field disabled"
                                               : "";
            return seen.empty();
        },
        roomtest::kLimit);
    if (!ready)
        ADD_FAILURE() << "waited for the player seated and the chat field up at table " << table.m_tableId
                      << "; saw " << seen;
    return ready ? table.m_tableId : 0;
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
            const uint32_t tableId = seatedTable(windows);
            seated = tableId != 0;
            if (tableId == 0)
                return 4;
            // The window, its chat field and its chat are looked up at each use.
            const auto edit = [tableId] { return tableControl(tableId, "/chatedit"); };
            const auto view = [tableId] { return tableControl(tableId, "/chatwindow"); };
            // The keys go to the field's widget that takes them; a key sent to no field is a failure.
            const auto keys = [&](const char* what, const std::function<void(QWidget&)>& press)
            {
                QWidget* typing = typingWidget(edit());
                if (typing == nullptr)
                {
                    ADD_FAILURE() << "looked for the chat field of table " << tableId << " to " << what
                                  << "; saw none";
                    return;
                }
                typing->setFocus();
                press(*typing);
            };
            programtest::actOnTableWindow(tableId, "activate it",
                                          [](Poker::forms::CTableDialog& window)
                                          {
                                              QWidget* form = programtest::widgetOf(&window);
                                              form->activateWindow();
                                              QApplication::setActiveWindow(form);
                                              return true;
                                          });
            programtest::waitUntil(
                [&]
                {
                    QWidget* form = programtest::widgetOf(programtest::tableWindow(tableId));
                    return form != nullptr && form->isActiveWindow();
                },
                roomtest::kLimit);
            // The player clicks into the field, types and presses Return.
            programtest::click(edit());
            keys("type the first line", [](QWidget& typing) { QTest::keyClicks(&typing, "good game all"); });
            typed = richText(edit());
            keys("press Return", [](QWidget& typing) { QTest::keyClick(&typing, Qt::Key_Return); });
            firstBack = programtest::waitUntil(
                [&] { return richText(view()).find("player: good game all") != std::string::npos; },
                roomtest::kLimit);
            cleared = programtest::waitUntil(
                [&]
                {
                    Poker::scl::IWindow* field = edit();
                    return field != nullptr && richText(field).empty() && field->isEnabled();
                },
                roomtest::kLimit);
            // The keypad's Enter sends too.
            keys("type the second line", [](QWidget& typing) { QTest::keyClicks(&typing, "nice pot"); });
            keys("press keypad Enter",
                 [](QWidget& typing) { QTest::keyClick(&typing, Qt::Key_Enter, Qt::KeypadModifier); });
            secondBack = programtest::waitUntil(
                [&] { return richText(view()).find("player: nice pot") != std::string::npos; },
                roomtest::kLimit);
            chat = richText(view());
            shot = programtest::actOnTableWindow(
                tableId, "picture it",
                [](Poker::forms::CTableDialog& window)
                { return programtest::saveShot(&window, "table-window-chat-return"); });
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

// The emoticons button beside the chat field of the table's window, clicked; whether the pop-up it
// opened shows with its pictures (the window looked up at each look).
bool clickEmoticons(uint32_t tableId)
{
    programtest::click(tableControl(tableId, "/btn_emoticons"));
    return programtest::waitUntil(
        [&]
        {
            return programtest::withTableWindow(
                tableId,
                [](Poker::forms::CTableDialog& window)
                {
                    Poker::forms::CEmoticonsPanel* popup = shownEmoticons(window);
                    return popup != nullptr && !popup->emoticonButtons().empty();
                });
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
            const uint32_t tableId = seatedTable(windows);
            seated = tableId != 0;
            if (tableId == 0)
                return 4;
            opened = clickEmoticons(tableId);
            boxTexts = boxes.texts();
            // The window and the pop-up looked up again for the picture and the click (the pop-up
            // closes when it loses the focus).
            const bool clicked =
                opened &&
                programtest::actOnTableWindow(
                    tableId, "picture the emoticons and click the first",
                    [&](Poker::forms::CTableDialog& window)
                    {
                        Poker::forms::CEmoticonsPanel* popup = shownEmoticons(window);
                        if (popup == nullptr || popup->emoticonButtons().empty())
                            return false;
                        shot = programtest::saveWithPanels(window, "table-window-emoticons");
                        return programtest::click(Poker::scl::WIN(popup->emoticonButtons().front().get()));
                    });
            if (!clicked)
                return 5;
            picked = programtest::waitUntil(
                [&]
                {
                    field = richText(tableControl(tableId, "/chatedit"));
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
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            const uint32_t tableId = seatedTable(windows);
            seated = tableId != 0;
            if (tableId == 0)
                return 4;
            CBoxWatcher boxes;
            programtest::click(tableControl(tableId, "/btn_emoticons"));
            boxShown = programtest::waitUntil([&] { return !boxes.texts().empty(); }, roomtest::kLimit);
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
