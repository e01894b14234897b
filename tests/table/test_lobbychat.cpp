// The lobby chat as an HTML table: the skin's columns, the last 300 rows, blocked authors,
// escaped player text and colours, system links, sending and when chatting is allowed.
#include "chatfixture.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "table/chat/lobbychatprocessor.h"

#include "lum/base/eexception.h"

#include <QFile>
#include <QTemporaryDir>

namespace lobbychat_test
{

using namespace chattest;
using Poker::utils::CLobbyChatProcessor;

// The fixture puts a processor on top of a small skin file and the model, dialog and view of the
// base fixture. Posting changes the model alone; a test then calls init() or updateMessages() to
// have the rows built.
class LobbyChatTest : public ChatTest
{
protected:
    // The base fixture goes first because the processor is built from its dialog and view. If the
    // file cannot be opened, the assertion ends the set-up and the test body does not run.
    void SetUp() override
    {
        ChatTest::SetUp();
        QFile file(m_dir.path() + "/res.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The four elements differ on purpose. The nick column has a colour, the text column has
        // none and shows the message's colour, the capitalised time column must be ignored, and
        // the last has an id without content and gives an empty cell.
        file.write("<skin><chatwindow><columns><col id='nick' width='80' align='right' textColor='#AABBCC'/>"
                   "<col id='text' width='' align='left'/><Col id='time'/><col id='other' width='5'/>"
                   "</columns></chatwindow></skin>");
        // Closing writes out what the file object still buffers, so the loader below reads the
        // whole document.
        file.close();
        m_loader = std::make_unique<Poker::gui::CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(CStringUtf8((m_dir.path() + "/res.xml").toUtf8().constData()));
        m_processor = std::make_unique<CLobbyChatProcessor>(dialog(), m_view.get());
        m_processor->loadColumns(*m_loader, "/chatwindow/columns");
    }
    void TearDown() override
    {
        // The processor was given the base fixture's dialog and a plain pointer to its view, so it
        // has to go before the base fixture is taken down.
        m_processor.reset();
        ChatTest::TearDown();
    }
    // Author id 0 with an empty name makes a system message; another id makes a player's message
    // that can be blocked.
    void post(uint32_t authorId, const char* author, const char* text, const char* colour = "")
    {
        m_model.m_lobbyChat.addMessage(message(authorId, author, text, colour));
    }
    // The cell of the text column of the only row.
    std::string row() const
    {
        // The known start string is cut off and all that follows is returned, so after several
        // posts the result holds several rows. The text must be at least as long as the start
        // string, or substr throws.
        const std::string html = str(m_processor->html());
        return html.substr(std::string(CLobbyChatProcessor::kTableStart).size());
    }

    QTemporaryDir m_dir;
    Poker::gui::CResFSDataProvider m_provider;
    // The loader holds a pointer to the provider. Members are destroyed in reverse order, so the
    // provider has to stay declared before it.
    std::unique_ptr<Poker::gui::CResLoader> m_loader;
    std::unique_ptr<CLobbyChatProcessor> m_processor;
};

TEST_F(LobbyChatTest, RowMarkupInSkinColumns)
{
    ASSERT_EQ(m_processor->columns().size(), 3u) << "only elements named exactly \"col\"";
    EXPECT_EQ(str(m_processor->columns()[0].textColor), "#AABBCC");
    post(501, "Bob", "hello all", "#FF0000");
    m_processor->init();
    // The start is written out here instead of taken from the constant. row() cuts by that
    // constant's length, so a change of its text would otherwise go unnoticed.
    const std::string start = "<table width=\"100%\" cellspacing=\"5\">\n";
    EXPECT_EQ(str(m_processor->html()).substr(0, start.size()), start);
    // The nick cell takes its column's colour and adds the colon, and the text cell takes the
    // message's colour because its column has none. An attribute missing in the skin is still
    // written, with an empty value.
    EXPECT_EQ(row(), "<tr><td width=\"80\" align=\"right\" style=\"color:#AABBCC\">Bob:</td>"
                     "<td width=\"\" align=\"left\" style=\"color:#FF0000\">hello all</td>"
                     "<td width=\"5\" align=\"\" style=\"color:\"></td></tr>\n");
    EXPECT_EQ(m_processor->lastAuthorId(), 501);
    EXPECT_NE(str(m_view->html()).find("hello all"), std::string::npos) << "the view shows it";
}

TEST_F(LobbyChatTest, PlayerMarkupAndColoursAreNotTrusted)
{
    // Three colours are tried: a colour name, eight hex digits and five hex digits. The eight
    // digits alone reach the row; the other two messages get the view's text colour 0.
    post(501, "<i>Bob</i>", "<b>x</b> & <a href='/table/1'>go</a>", "red");
    post(502, "Alice", "hi", "#11223344");
    post(503, "Carol", "hey", "#12345");
    m_processor->init();
    const std::string html = row();
    EXPECT_NE(html.find("&lt;i&gt;Bob&lt;/i&gt;:"), std::string::npos) << html;
    // Apostrophes are escaped along with angle brackets and ampersands, so the player's link stays
    // plain text down to its address.
    EXPECT_NE(html.find("&lt;b&gt;x&lt;/b&gt; &amp; &lt;a href=&#39;/table/1&#39;&gt;go&lt;/a&gt;"),
              std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    const std::string colour0 =
        "color:" + str(Poker::scl::CColor::toHexString(m_view->textColorAt(0), false));
    // The searched string runs from the colour into the beginning of the message, which ties the
    // colour to this row and not to another one.
    EXPECT_NE(html.find("style=\"" + colour0 + "\">&lt;b&gt;"), std::string::npos) << "\"red\" is no colour";
    EXPECT_NE(html.find("style=\"color:#11223344\">hi"), std::string::npos) << "eight digits pass";
    EXPECT_NE(html.find("style=\"" + colour0 + "\">hey"), std::string::npos) << "five digits do not";
    // The view shows the text, not markup.
    EXPECT_NE(m_view->browser()->toPlainText().indexOf(QStringLiteral("<b>x</b>")), -1);
}

// System messages have author id 0. With the extension switched on they are parsed as XML and
// their links become anchors, while text that does not parse is shown escaped.
TEST_F(LobbyChatTest, SystemMessagesAndLinks)
{
    m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    post(0, "", "Join <customlink type=\"table\" id=\"12\">Table A</customlink>");
    // Of the three links the first has a type that is not linked and the second an id that is no
    // plain number. Both disappear along with their texts x and y, so the expected cell goes from
    // "See" straight to the cup.
    post(0, "",
         "See <CustomLink type=\"cashier\" id=\"1\">x</CustomLink><customlink type=\"tournament\" "
         "id=\"3 or 1\">y</customlink><customlink type=\"tournament\" id=\"7\">&lt;Cup&gt;</customlink>");
    post(0, "", "broken < xml");
    m_processor->init();
    const std::string html = row();
    // System text takes the view's colour 1, where player text without a usable colour takes
    // colour 0.
    const std::string colour1 =
        "color:" + str(Poker::scl::CColor::toHexString(m_view->textColorAt(1), false));
    EXPECT_NE(
        html.find("style=\"" + colour1 + "\">Join <a style='color:white' href='/table/12'>Table A</a></td>"),
        std::string::npos)
        << html;
    // The parser turns the entities of the link text into angle brackets, and building the row
    // escapes them again. The name therefore appears in the row as it was posted.
    EXPECT_NE(html.find(">See <a style='color:white' href='/tournament/7'>&lt;Cup&gt;</a></td>"),
              std::string::npos)
        << "links only to tables and tournaments with a decimal id";
    EXPECT_NE(html.find(">broken &lt; xml</td>"), std::string::npos) << "not XML: the text, escaped";
    EXPECT_NE(takeLog().find("Lobby chat link refused"), std::string::npos);
    const std::string emptyNick = "<tr><td width=\"80\" align=\"right\" style=\"color:#AABBCC\"></td>";
    EXPECT_EQ(html.substr(0, emptyNick.size()), emptyNick) << "no author: no lone colon";

    // Without the extension a system message is taken as the server wrote it.
    m_model.m_configFlags["EnableXMLExtensionInChat"] = false;
    // init() builds the rows again from the messages still in the model, so the changed flag
    // applies to old messages too and nothing has to be posted again.
    m_processor->init();
    EXPECT_NE(str(m_processor->html()).find("Join <customlink"), std::string::npos);
}

// The limit counts messages, not rows: the last 300 messages are taken first and blocked authors
// are left out of those. A blocked message therefore costs a row, and no older message moves up to
// fill it.
TEST_F(LobbyChatTest, LastThreeHundredRowsAndBlockedAuthors)
{
    m_processor->init();
    EXPECT_EQ(m_processor->rowCount(), 0u);
    // 301 messages get the indexes 0 to 300, one more than the table holds, so message 0 has to
    // drop out. The ids turn through 600, 601 and 602, and none of them is blocked later.
    for (int i = 0; i < 301; ++i)
        post(600 + uint32_t(i % 3), "P", ("m" + std::to_string(i)).c_str());
    m_processor->updateMessages();
    EXPECT_EQ(m_processor->rowCount(), 300u);
    // Rows count from 0 and map to message indexes: with one message dropped, row 0 is message 1
    // and row 299 is message 300. A row outside the table, on either side, gives -1.
    EXPECT_EQ(m_processor->rowMessageIndex(0), 1);
    EXPECT_EQ(m_processor->rowMessageIndex(299), 300);
    EXPECT_EQ(m_processor->rowMessageIndex(-1), -1);
    EXPECT_EQ(m_processor->rowMessageIndex(300), -1);
    const std::string html = str(m_processor->html());
    // The brackets around the text belong to the cell's markup. They keep m1 from being found
    // inside m10 or m100.
    EXPECT_EQ(html.find(">m0<"), std::string::npos);
    EXPECT_NE(html.find(">m1<"), std::string::npos);
    EXPECT_NE(html.find(">m300<"), std::string::npos);

    // A blocked author is left out, a system message never is.
    m_options.setBlockPlayerChatMessages(777, true);
    // The three new messages get the indexes 301, 302 and 303. The last 300 are now 4 to 303, and
    // without the blocked 301 they make 299 rows. The last row, 298, is message 303 and the one
    // before it 302.
    post(777, "P", "blocked");
    post(0, "", "system");
    post(602, "P", "last");
    m_processor->updateMessages();
    const std::string after = str(m_processor->html());
    EXPECT_EQ(after.find(">blocked<"), std::string::npos);
    EXPECT_NE(after.find(">system<"), std::string::npos);
    EXPECT_EQ(m_processor->rowCount(), 299u) << "rebuilt from the last 300 messages, one blocked";
    EXPECT_EQ(m_processor->rowMessageIndex(298), 303);
    EXPECT_EQ(m_processor->rowMessageIndex(297), 302);
    EXPECT_EQ(m_processor->lastAuthorId(), 602);
    // Each row ends in one line break and so does the table start, which makes 299 + 1.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 300) << "the table start and 299 rows";
}

TEST_F(LobbyChatTest, SendAndChatAllowed)
{
    m_processor->sendChatMessage("");
    EXPECT_TRUE(m_model.m_sentChats.empty());
    // The colour value holds alpha, blue, green and red from the highest byte to the lowest.
    // 0xFF3366CC is therefore red CC, green 66 and blue 33, and the alpha FF is dropped when it is
    // sent.
    m_options.setPlayerChatColor(0xFF3366CC);
    // The two bytes CC 88 are the combining diaeresis in UTF-8. The text has it twice after the o,
    // and one of them is left in the message that goes out.
    m_processor->sendChatMessage("o\xCC\x88\xCC\x88 hi");
    ASSERT_EQ(m_model.m_sentChats.size(), 1u);
    EXPECT_EQ(m_model.m_sentChats[0].text, "o\xCC\x88 hi");
    EXPECT_EQ(m_model.m_sentChats[0].color, "#CC6633") << "six digits";
    // Table id 0 marks a message of the lobby, which belongs to no table.
    EXPECT_EQ(m_model.m_sentChats[0].tableId, 0u);

    EXPECT_TRUE(m_processor->isChatAllowed());
    m_model.m_levelPermissions = 2;
    EXPECT_FALSE(m_processor->isChatAllowed()) << "the level may not chat";
    // The value 3 allows chatting again, so the refusal below can come from the waiting request
    // alone.
    m_model.m_levelPermissions = 3;
    m_model.addPendingRequest(0, "tableId", 0);
    EXPECT_FALSE(m_processor->isChatAllowed()) << "a chat awaits its reply";
}

TEST_F(LobbyChatTest, FloodGuardAndLogin)
{
    EXPECT_TRUE(m_processor->isChatAllowed());
    // The test's clock does not move between the four sends, so they count as a burst. Later the
    // clock is advanced by hand and nothing waits in real time.
    for (int i = 0; i < 4; ++i)
        m_processor->sendChatMessage("burst");
    EXPECT_FALSE(m_processor->isChatAllowed()) << "the flood guard holds the player";
    m_clock.advanceSeconds(901);
    EXPECT_TRUE(m_processor->isChatAllowed());
    // The hold has already passed at this point, as the check before shows, so being logged out is
    // the one reason left to refuse.
    m_model.m_loggedIn = false;
    EXPECT_FALSE(m_processor->isChatAllowed()) << "logged out";
}

TEST_F(LobbyChatTest, ColumnsOfAMissingNodeThrow)
{
    // SetUp has already loaded three columns. Finding none after the exception shows that the old
    // columns are dropped even when the new ones cannot be read.
    EXPECT_THROW(m_processor->loadColumns(*m_loader, "/nowhere/columns"), lum::base::xml::EXmlNullNode);
    EXPECT_TRUE(m_processor->columns().empty());
}

TEST_F(LobbyChatTest, TimeColumnUsesTheLobbyFormat)
{
    // The skin file of SetUp is overwritten in place, since opening it for writing empties it
    // first. A second loader reads it, and its columns replace those loaded before.
    QFile file(m_dir.path() + "/res.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<skin><c><columns><col id='time' textColor='#999999'/></columns></c></skin>");
    file.close();
    Poker::gui::CResLoader loader(&m_provider, nullptr);
    loader.loadDocument(CStringUtf8((m_dir.path() + "/res.xml").toUtf8().constData()));
    m_processor->loadColumns(loader, "/c/columns");
    post(501, "Bob", "hi");
    m_processor->init();
    // The expected text comes from the same formatter and the same localized pattern, so the test
    // does not depend on the language in use. The time given here has to match the one the fixture
    // puts into its messages.
    const std::string expected =
        str(dialog()->formatTime("2026-01-01 09:30:00", Poker::CLocalizedStringBundle::instance().getText(
                                                            "dlg.lobby-chat.time-format")));
    // An empty expectation would match an empty cell and prove nothing, so the test stops here in
    // that case.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(row(), "<tr><td width=\"\" align=\"\" style=\"color:#999999\">" + expected + "</td></tr>\n");
}

} // namespace lobbychat_test
