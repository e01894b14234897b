// The table chat panels in real windows: "table-chat.png" (lines in the five colours with
// emoticons, the emoticons pop-up open), "chat-selector.png" (lobby tab, both counts) and the
// side panel's "side-panel-stat.png", "side-panel-info.png" and "side-panel-notes.png" (expanded).
#include "tablechatfixture.h"

#include "../../windowshot.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/table/chat/ctablechatnotesstatinfopanel.h"
#include "forms/table/chat/ctableplayernotespanel.h"
#include "forms/table/chat/ctableplayerselectionpanel.h"
#include "forms/table/chat/playernotesservice.h"

#include <map>

namespace tablechattest
{

using Poker::forms::CTableChatNotesStatInfoPanel;

// Read-only notes for the pictures: one fixed text for player 501 and no note for anyone else.
// Saving and removing return false, which reports that nothing changed.
class CShotNotes : public Poker::forms::IPlayerNotesService
{
public:
    bool findPlayerNote(uint32_t playerId, CStringUtf8& text) const override
    {
        if (playerId != 501)
            return false;
        text = "Raises light from the button; folds to 3-bets. Likes to slow-play sets.";
        return true;
    }
    bool setPlayerNote(uint32_t, const CStringUtf8&, const CStringUtf8&) override { return false; }
    bool removePlayerNote(uint32_t) override { return false; }
};

class ScreenTableChat : public TableChatTest
{
protected:
    // The base SetUp comes first because it creates m_host, whose history is filled here. Flags,
    // settings, notes and history are all in place before a test opens a panel.
    void SetUp() override
    {
        TableChatTest::SetUp();
        m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
        Poker::cc::CAppSettings().setValue("Settings/Chat/UseEmoticons", true);
        Poker::cc::CAppSettings().setValue("Settings/Chat/ShowChatTime", true);
        Poker::forms::setPlayerNotesService(&m_notes);
        // The lines vary in what the panel can tell apart: the client's own id 500, other players,
        // id 0 with and without an author, and a text with a leading control character. The escape
        // ends at "\x07" because the "r" after it is not a hexadecimal digit.
        m_host->m_history = {line(500, "Bob", "good luck all :)"),
                             line(0, "", "Bob posts the small blind 5"),
                             line(0, "", "Alice posts the big blind 10"),
                             line(501, "Alice", "\x07raises to 40"),
                             line(0, "ADMIN_PRIVATE", "The room restarts at 06:00 UTC"),
                             line(502, "Carol", "nice hand ;) 8)"),
                             line(501, "Alice", "thanks :D")};
    }
    void TearDown() override
    {
        // The side panel goes first, while the host window, the notes service and the model it was
        // built on are still there.
        if (m_side != nullptr)
            Poker::gui::IPokerDialog::destroyPanel(m_side);
        Poker::forms::setPlayerNotesService(nullptr);
        TableChatTest::TearDown();
    }
    void shot(const char* name)
    {
        settle();
        const QString path = formstest::saveWindowShot(m_host.get(), name);
        // An EXPECT rather than an ASSERT, so one picture that could not be saved does not stop
        // the later ones of the same test.
        EXPECT_FALSE(path.isEmpty()) << name;
    }
    CTableChatNotesStatInfoPanel* openSide()
    {
        // Kept as the plain panel pointer before the cast, so TearDown destroys it even when the
        // cast gives null and the test stops at its ASSERT.
        m_side = m_host->createPanel(
            m_host.get(), [this] { return new CTableChatNotesStatInfoPanel(m_host->context()); }, true, true);
        if (m_side != nullptr)
            m_side->PanelShown();
        settle();
        return dynamic_cast<CTableChatNotesStatInfoPanel*>(m_side);
    }

    CShotNotes m_notes;
    Poker::gui::IPokerPanel* m_side = nullptr;
};

TEST_F(ScreenTableChat, TableChatWithEmoticons)
{
    Poker::forms::CTableChatPanel* chat = openPlainChat();
    ASSERT_NE(chat, nullptr);
    chat->PanelShown();
    chat->EnableControls();
    chat->chatEdit().insertText(0, "see you ");
    // "see you " is eight characters, so index 8 is the end of the text.
    chat->chatEdit().insertImage(8, ";)");
    chat->emoticonsButtonClicked();
    ASSERT_NE(chat->emoticonsPanel(), nullptr);
    // Gives the pop-up real time to appear; settle() alone waits only some 5 ms.
    QTest::qWait(400);
    shot("table-chat");
}

TEST_F(ScreenTableChat, ChatSelectorLobbyTab)
{
    // The cast doubles as a check that the skin has the selector, since openChat() may return the
    // plain chat instead. The host owns this panel and destroys it.
    auto* selector = dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(m_host->openChat());
    ASSERT_NE(selector, nullptr);
    QTest::qWait(400);
    selector->selectTab(Poker::forms::CTableChatSelectorPanel::kLobbyTabId);
    // Four lines by authors 700 to 703 arrive after the lobby tab is selected, while the table
    // count is set directly to 12 with no table lines behind it.
    for (int i = 0; i < 4; ++i)
        m_model.m_lobbyChat.addMessage(line(700 + i, "Zed", "lobby"));
    selector->setTableUnreadCount(12);
    shot("chat-selector");
}

TEST_F(ScreenTableChat, SidePanelTabs)
{
    // Set before the panel opens, so the statistics tab finds these numbers when it first writes
    // its text.
    m_model.m_tableStatistics[CTableFixtures::kCashTableId] = {40, 38, 122, 14, 11, 37, 19, 8};
    auto* side = openSide();
    ASSERT_NE(side, nullptr);
    QTest::qWait(400);
    // With the statistics tab present the buttons run chat 0, notes 1, statistics 2, information
    // 3. Without it the information tab moves up to 2.
    side->buttonClicked(side->buttonsGroup().buttonAt(2));
    shot("side-panel-stat");
    side->buttonClicked(side->buttonsGroup().buttonAt(3));
    shot("side-panel-info");
    side->buttonClicked(&side->expandButton());
    settle();
    QTest::qWait(400);
    side->buttonClicked(side->buttonsGroup().buttonAt(1));
    settle();
    auto* notes = dynamic_cast<Poker::forms::CTablePlayerNotesPanel*>(
        side->tabPanel(CTableChatNotesStatInfoPanel::kNotesTab));
    ASSERT_NE(notes, nullptr);
    auto* list = dynamic_cast<Poker::forms::CTablePlayerSelectionPanel*>(notes->playerSelection());
    ASSERT_NE(list, nullptr);
    // Row 0 is Alice, player 501, because the client Bob is left out of the list. The pick is
    // delivered by a posted call, hence the settle() before the id is checked.
    list->listViewCellClicked(&list->list(), 0, 0, Poker::scl::CPoint());
    settle();
    EXPECT_EQ(notes->playerId(), 501u);
    QTest::qWait(400);
    shot("side-panel-notes");
}

} // namespace tablechattest
