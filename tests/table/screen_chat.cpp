// The table chat and the lobby chat in a real window under Xvfb: "chat-processor-table.png"
// (dealer, admin, action and player lines, a bold nickname, card images, times) and
// "chat-processor-lobby.png" (the lobby's columns, a system link, an escaped player line).
#include "chatfixture.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "table/chat/chatprocessor.h"
#include "table/chat/lobbychatprocessor.h"

#include <QFile>
#include <QTemporaryDir>

namespace screenchat_test
{

using namespace chattest;

// Each test feeds sample messages through a chat processor into a dark rich edit and saves the
// host window as a picture. The table test hands a message at a time to a processor made for it,
// while the lobby test first fills the model's lobby chat and only then makes one processor over
// the view. Both release the fixture's view before making the dark one, and show the host before
// the screenshot. Only a non-empty result of the save is checked; how the lines look is left to
// the eye.
class ChatScreenTest : public ChatTest
{
protected:
    std::unique_ptr<Poker::scl::CWidgetRichEdit> darkView()
    {
        auto view = makeView(12, 12, 520, 300);
        view->setBackgroundColor(Poker::scl::CColor(0xFF1F1A17));
        // Player, dealer, action, author, admin on the dark ground.
        const uint32_t colours[] = {0xFFF7F4F2u, 0xFF42C5F5u, 0xFFB1A59Au, 0xFF8FD17Bu, 0xFF5A5AFFu};
        // The position in the array is the text colour's index in the view, so the order of the
        // five values matters.
        for (int i = 0; i < 5; ++i)
            view->setTextColor(i, Poker::scl::CColor(colours[i]));
        view->setTextColorIndex(0);
        return view;
    }
};

TEST_F(ChatScreenTest, TableChat)
{
    m_view.reset();
    auto view = darkView();
    setSetting("Settings/Chat/ShowChatTime", true);
    m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    // The processor lives for one message only, so the lines share nothing but the view and the
    // helper. The fixed time keeps the picture the same from run to run.
    const auto add = [&](uint32_t authorId, const char* author, const char* text, const char* time)
    {
        Poker::CChatMessageInfo m = message(authorId, author, text);
        m.m_creationTime = time;
        Poker::utils::CChatProcessor processor(dialog(), m_helper.get());
        processor.addMessage(m, true, *view);
    };
    add(0, "", "Hand #9001 starts, <nick>Carol</nick> is the dealer", "2026-01-01 09:30:02");
    add(501, "Alice", "good luck everyone", "2026-01-01 09:30:05");
    // A hex escape takes every hex digit that follows. It ends after 07 here because "r" is none;
    // a text starting with a digit or a to f would need the literal split.
    add(502, "Carol", "\x07raises to 40", "2026-01-01 09:30:11");
    add(500, "Bob", "nice raise Carol, I fold", "2026-01-01 09:30:14");
    // By card() of scenefixture.h (value * 4 + suit) these codes are values 12, 11, 10, 9 and 6,
    // all of suit 3: 27 = 6 * 4 + 3.
    add(0, "", "<nick>Carol</nick> shows <combination ch=\"E.51,47,43,39,27.H.H\"/> and wins 120",
        "2026-01-01 09:30:20");
    add(0, "", "Alice mucks <combination cs=\"48;-1\"/>", "2026-01-01 09:30:21");
    // The author id is 0 as in the dealer's lines, so the author name is what tells this line
    // apart.
    add(0, "ADMIN_PRIVATE", "The table closes in 10 minutes", "2026-01-01 09:31:00");
    m_host->show();
    EXPECT_FALSE(m_host->saveScreenshot("chat-processor-table").isEmpty());
}

TEST_F(ChatScreenTest, LobbyChat)
{
    m_view.reset();
    auto view = darkView();
    m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    QTemporaryDir dir;
    QFile file(dir.path() + "/res.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<skin><lobbychatwindow><columns><col id='time' width='64' align='left' textColor='#9AA5B1'/>"
               "<col id='nick' width='96' align='right' textColor='#F5C542'/><col id='text' width='' "
               "align='left'/></columns></lobbychatwindow></skin>");
    // Closing writes out the buffered bytes; the loader reads the file by its path and could
    // otherwise find it empty.
    file.close();
    Poker::gui::CResFSDataProvider provider;
    Poker::gui::CResLoader loader(&provider, nullptr);
    loader.loadDocument(CStringUtf8((dir.path() + "/res.xml").toUtf8().constData()));
    const auto post =
        [&](uint32_t authorId, const char* author, const char* text, const char* colour, const char* time)
    {
        Poker::CChatMessageInfo m = message(authorId, author, text, colour);
        m.m_creationTime = time;
        m_model.m_lobbyChat.addMessage(m);
    };
    post(0, "", "New table <customlink type=\"table\" id=\"12\">Table A</customlink> is open", "",
         "2026-01-01 09:30:00");
    post(501, "Alice", "anyone for Omaha?", "#FF8FD17B", "2026-01-01 09:30:20");
    post(502, "Carol", "<b>me</b> & Bob", "", "2026-01-01 09:31:05");
    post(500, "Bob", "see you at the tables", "#FFF5C542", "2026-01-01 09:32:40");
    // The processor gets a bare pointer to the view. Being declared later, it is destroyed first.
    // The columns are loaded before init().
    Poker::utils::CLobbyChatProcessor processor(dialog(), view.get());
    processor.loadColumns(loader, "/lobbychatwindow/columns");
    processor.init();
    m_host->show();
    EXPECT_FALSE(m_host->saveScreenshot("chat-processor-lobby").isEmpty());
}

} // namespace screenchat_test
