// The table chat panel, its emoticons pop-up and the chat selector in the chat host window over
// the table skin: the send cycle, incoming lines, keys, hiding instead of closing and the
// selector's unread counts.
#include "tablechatfixture.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/table/chat/cemoticonspanel.h"
#include "forms/table/chat/tablechatpanels.h"

namespace tablechattest
{

using Poker::forms::CEmoticonsPanel;
using Poker::forms::CTableChatPanel;
using Poker::forms::CTableChatSelectorPanel;

constexpr uint32_t kTable = CTableFixtures::kCashTableId;

TEST_F(TableChatTest, SendCycle)
{
    CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->isWindow());
    chat->EnableControls();

    // Nothing typed: nothing goes out, nothing is pending.
    chat->buttonClicked(&chat->sendButton());
    EXPECT_TRUE(m_model.m_sentChats.empty());
    EXPECT_TRUE(Poker::scl::WIN(&chat->chatEdit())->isEnabled());

    // Text and an emoticon: the emoticon travels as its id, the edit is off while pending.
    chat->chatEdit().insertText(0, "hi ");
    chat->chatEdit().insertImage(3, ":)");
    chat->buttonClicked(&chat->sendButton());
    ASSERT_EQ(m_model.m_sentChats.size(), 1u);
    EXPECT_EQ(m_model.m_sentChats[0].text, "hi :)");
    EXPECT_EQ(m_model.m_sentChats[0].tableId, kTable);
    const void* requester = static_cast<const Poker::gui::IPokerDialog*>(chat);
    EXPECT_EQ(m_model.m_sentChats[0].requester, requester);
    m_model.addPendingRequest(0, "tableId", kTable);
    chat->EnableControls();
    EXPECT_FALSE(Poker::scl::WIN(&chat->chatEdit())->isEnabled());

    // A refusal and a time-out (code 1) keep the text; another dialog's reply is not ours.
    struct Case
    {
        const void* requester;
        int code;
        bool asResult;
        bool cleared;
    } cases[] = {{&m_host, 0, true, false},
                 {requester, 1, true, false},
                 {requester, 0, false, false},
                 {requester, 0, true, true}};
    m_model.clearPendingRequests();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        deliverReply(*chat, c.requester == &m_host ? static_cast<const void*>(m_host.get()) : c.requester,
                     kTable, c.code, c.asResult);
        EXPECT_EQ(chat->chatEdit().hasText(), !c.cleared);
    }
    EXPECT_TRUE(Poker::scl::WIN(&chat->chatEdit())->isEnabled());
}

TEST_F(TableChatTest, IncomingLinesFilterAndRebuild)
{
    m_host->m_history.push_back(line(500, "Bob", "earlier"));
    CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->appendedCount(), 1u);
    EXPECT_NE(str(chat->chatWindow().textWithImageNames()).find("earlier"), std::string::npos);

    // Another table, another entry of the player: ignored.
    deliverChat(*chat, kTable + 1, 0, {line(501, "Alice", "elsewhere")});
    deliverChat(*chat, kTable, 1, {line(501, "Alice", "other entry")});
    EXPECT_EQ(chat->appendedCount(), 1u);

    // A blocked author is neither shown nor counted; the dealer's line is.
    m_options.setBlockPlayerChatMessages(502, true);
    deliverChat(*chat, kTable, 0,
                {line(501, "Alice", "hello <b>all</b>"), line(502, "Carol", "blocked words"),
                 line(0, "", "Alice wins")});
    EXPECT_EQ(chat->appendedCount(), 3u);
    const std::string text = str(chat->chatWindow().textWithImageNames());
    EXPECT_NE(text.find("hello <b>all</b>"), std::string::npos) << "a player's markup stays text: " << text;
    EXPECT_EQ(text.find("blocked words"), std::string::npos);

    // Up to 149 appended lines the window grows; the 150th rebuilds it from the history.
    for (uint32_t i = chat->appendedCount(); i < CTableChatPanel::kRebuildCount - 1; ++i)
        deliverChat(*chat, kTable, 0, {line(501, "Alice", "line")});
    EXPECT_EQ(chat->appendedCount(), 149u);
    deliverChat(*chat, kTable, 0, {line(501, "Alice", "the 150th")});
    EXPECT_EQ(chat->appendedCount(), 1u) << "rebuilt from the one-line history";
    EXPECT_EQ(str(chat->chatWindow().textWithImageNames()).find("the 150th"), std::string::npos);
}

TEST_F(TableChatTest, Keys)
{
    CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    chat->EnableControls();
    Poker::scl::IWindow* edit = Poker::scl::WIN(&chat->chatEdit());
    Poker::scl::WIN(&chat->sendButton())->setFocus();
    settle();
    ASSERT_FALSE(edit->hasFocus());

    struct Case
    {
        int key;
        int modifiers;
        const char* text;
        bool used;
    } notMoved[] = {
        {'5', 0, "5", false}, {' ', 0, " ", false}, {'.', 0, ".", false}, {'A', 0x02000000, "A", false}};
    for (const Case& c : notMoved)
        EXPECT_EQ(chat->handleKey(c.key, c.modifiers, c.text), c.used) << c.text;
    EXPECT_FALSE(chat->chatEdit().hasText());
    EXPECT_TRUE(chat->handleKey('h', 0, "h"));
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "h");
    settle();
    ASSERT_TRUE(edit->hasFocus());

    // Keypad Enter without the keypad bit is not ours; Return and keypad Enter send.
    EXPECT_FALSE(chat->handleKey(0x01000005, 0, ""));
    EXPECT_TRUE(m_model.m_sentChats.empty());
    EXPECT_TRUE(chat->handleKey(0x01000005, 0x20000000, ""));
    EXPECT_EQ(m_model.m_sentChats.size(), 1u);
    edit->setEnabled(true);
    edit->setFocus();
    settle();
    EXPECT_TRUE(chat->handleKey(0x01000004, 0, ""));
    EXPECT_EQ(m_model.m_sentChats.size(), 2u);
}

TEST_F(TableChatTest, ClosingHidesAndTextSurvivesAReload)
{
    CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    m_host->registerPokerDialog(chat, chat->placementKey());

    // A press on the bare surface hides the panel, which stays registered; -1 closes it.
    const Poker::scl::CPosition close = Poker::scl::WIN(&chat->closeButton())->windowRect();
    chat->mousePressed(Poker::scl::CPoint(close.left() - 40, close.top() + 2), true, false);
    settle();
    EXPECT_TRUE(chat->isWindow());
    EXPECT_EQ(m_host->findPokerDialog(chat->placementKey(), false), chat);

    // Embedded, the surface is not ours.
    chat->showWindowImmediately(true);
    chat->m_embedded = true;
    EXPECT_FALSE(chat->closeForm(0)) << "a close other than -1 only hides";
    EXPECT_TRUE(chat->isWindow());

    // Unsent text with an emoticon survives the skin loaded again.
    chat->chatEdit().insertText(0, "see ");
    chat->chatEdit().insertImage(4, ";)");
    chat->formClosed(0);
    m_host->resLoader().loadControl(m_host.get(), -1, 0, chat);
    settle();
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "see ;)");

    EXPECT_TRUE(chat->closeForm(-1));
    EXPECT_FALSE(chat->isWindow());
}

TEST_F(TableChatTest, EmoticonsPopUp)
{
    CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    chat->EnableControls();
    chat->emoticonsButtonClicked();
    auto* popup = dynamic_cast<CEmoticonsPanel*>(chat->emoticonsPanel());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Poker::scl::WIN(&chat->emoticonsButton())->isEnabled());
    ASSERT_EQ(popup->emoticonButtons().size(), 6u);
    std::vector<std::string> ids;
    for (const auto& entry : popup->emoticonIds())
        ids.push_back(std::to_string(entry.first) + "=" + str(entry.second));
    EXPECT_EQ(ids, (std::vector<std::string>{"0=:)", "1=:(", "2=;)", "3=:D", "4=:o", "5=8)"}));

    // A pick goes to the caret and keeps the selection's text.
    chat->chatEdit().insertText(0, "abcd");
    chat->chatEdit().setSelection(0, 2);
    chat->chatEdit().setCursorPosition(3);
    popup->buttonClicked(popup->emoticonButtons()[3].get());
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "abc:Dd");
    // The pop-up's close ends with its hide animation; the owner then forgets it.
    const auto closed = [chat] { return chat->emoticonsPanel() == nullptr; };
    ASSERT_TRUE(QTest::qWaitFor(closed, 5000));
    EXPECT_TRUE(Poker::scl::WIN(&chat->emoticonsButton())->isEnabled());

    // Close inserts nothing; a press on the chat's surface first closes an open pop-up.
    chat->emoticonsButtonClicked();
    popup = dynamic_cast<CEmoticonsPanel*>(chat->emoticonsPanel());
    ASSERT_NE(popup, nullptr);
    popup->buttonClicked(&popup->closeButton());
    ASSERT_TRUE(QTest::qWaitFor(closed, 5000));
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "abc:Dd");
    chat->emoticonsButtonClicked();
    ASSERT_NE(chat->emoticonsPanel(), nullptr);
    chat->mousePressed(Poker::scl::CPoint(2, 2), true, false);
    EXPECT_EQ(chat->emoticonsPanel(), nullptr);
    EXPECT_FALSE(chat->isClosing()) << "the first press only closes the pop-up";
}

TEST_F(TableChatTest, SelectorCountsAndTabs)
{
    ASSERT_TRUE(Poker::forms::usesTableChatSelector(m_host->context()));
    auto* selector = dynamic_cast<CTableChatSelectorPanel*>(m_host->openChat());
    ASSERT_NE(selector, nullptr);
    settle();
    ASSERT_NE(selector->tableChatPanel(), nullptr);
    EXPECT_TRUE(selector->tableChatPanel()->m_embedded);
    EXPECT_FALSE(selector->isLobbyTabShown());

    // Lobby lines raise the lobby count through the data model only.
    m_model.m_lobbyChat.addMessage(line(700, "Zed", "lobby one"));
    m_model.m_lobbyChat.addMessage(line(701, "Yan", "lobby two"));
    deliverChat(*selector, 0, 0, {line(700, "Zed", "lobby one")});
    EXPECT_EQ(str(Poker::scl::WIN(&selector->lobbyUnreadLabel())->text()), "2");

    // Table lines count only while the lobby tab shows: players and the administrator.
    deliverChat(*selector, kTable, 0, {line(501, "Alice", "unseen?")});
    EXPECT_EQ(selector->tableUnreadCount(), 0);
    selector->selectTab(CTableChatSelectorPanel::kLobbyTabId);
    EXPECT_TRUE(selector->isLobbyTabShown());
    EXPECT_EQ(m_model.m_lobbyChat.unreadCount(), 0u);
    ASSERT_FALSE(m_model.m_pushedNotifications.empty());
    EXPECT_EQ(m_model.m_pushedNotifications.back().first, 92);
    selector->updateUnreadLabels();
    EXPECT_FALSE(Poker::scl::WIN(&selector->lobbyUnreadLabel())->isVisible());
    deliverChat(*selector, kTable, 0,
                {line(501, "Alice", "a"), line(0, "", "dealer"), line(0, "ADMIN_PRIVATE", "admin"),
                 line(502, "Carol", "b")});
    deliverChat(*selector, kTable + 1, 0, {line(501, "Alice", "other table")});
    EXPECT_EQ(selector->tableUnreadCount(), 3);
    EXPECT_EQ(str(Poker::scl::WIN(&selector->tableUnreadLabel())->text()), "3");

    selector->selectTab(CTableChatSelectorPanel::kTableTabId);
    EXPECT_EQ(selector->tableUnreadCount(), 0);
}

} // namespace tablechattest

namespace tablechattest
{

TEST_F(TableChatTest, MalformedEmoticonEntriesAreSkippedAndIdsStayDense)
{
    // The pop-up's "sad" loses its place, "wink" names a row past the picture.
    CEditedTableSkin skin(
        {{"<sad id=\":(\" imgIndex=\"1\"><pos abs=\"true\" x=\"52\" y=\"12\" w=\"20\" h=\"20\"/></sad>",
          "<sad id=\":(\" imgIndex=\"1\"/>"},
         {"<wink id=\";)\" imgIndex=\"2\"><pos", "<wink id=\";)\" imgIndex=\"9\"><pos"}});
    Poker::forms::CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    chat->EnableControls();
    chat->emoticonsButtonClicked();
    auto* popup = dynamic_cast<Poker::forms::CEmoticonsPanel*>(chat->emoticonsPanel());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> ids;
    for (const auto& entry : popup->emoticonIds())
        ids.push_back(std::to_string(entry.first) + "=" + str(entry.second));
    EXPECT_EQ(ids, (std::vector<std::string>{"0=:)", "1=:D", "2=:o", "3=8)"}));
    ASSERT_EQ(popup->emoticonButtons().size(), 4u);
    EXPECT_EQ(Poker::scl::WIN(popup->emoticonButtons()[1].get())->ctrlID(), 1001);
}

TEST_F(TableChatTest, ASelectorWithoutATableTabHasNoChat)
{
    CEditedTableSkin skin(
        {{"<btntablechat>", "<btntablechat-gone>"}, {"</btntablechat>", "</btntablechat-gone>"}});
    auto* selector = dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(m_host->openChat());
    ASSERT_NE(selector, nullptr);
    settle();
    EXPECT_EQ(selector->tableChatPanel(), nullptr);
    selector->selectTab(Poker::forms::CTableChatSelectorPanel::kTableTabId);
    EXPECT_FALSE(selector->isLobbyTabShown());
    selector->selectTab(Poker::forms::CTableChatSelectorPanel::kLobbyTabId);
    EXPECT_TRUE(selector->isLobbyTabShown());
}

// A dealer line reads apart from its time, and starts with the dealer's label without times.
TEST_F(TableChatTest, ADealerLineReadsApartFromItsTime)
{
    for (const bool time : {false, true})
    {
        SCOPED_TRACE(time);
        Poker::cc::CAppSettings().setBool("Settings/Chat/ShowChatTime", time);
        CTableChatPanel* chat = openPlainChat();
        ASSERT_NE(chat, nullptr);
        deliverChat(*chat, kTable, 0, {line(0, "", "Alice wins"), line(501, "Alice", "thanks")});
        const std::string text = str(chat->chatWindow().textWithImageNames());
        const size_t dealer = text.find("Dealer: Alice wins");
        ASSERT_NE(dealer, std::string::npos) << text;
        if (time)
        {
            ASSERT_GT(dealer, 0u) << text;
            EXPECT_EQ(text[dealer - 1], ' ') << text;
            EXPECT_NE(text.find("Alice: thanks"), std::string::npos) << text;
        }
        else
        {
            EXPECT_EQ(text.find_first_not_of(" \n"), dealer) << "no blank before the label: " << text;
        }
        EXPECT_EQ(text.find("MDealer"), std::string::npos) << text;
        EXPECT_EQ(text.find("0Dealer"), std::string::npos) << text;
    }
}

} // namespace tablechattest
