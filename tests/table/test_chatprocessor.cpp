// The table chat on a real rich edit: kinds and their labels, the prefix and its time, nick
// bolding, the server's XML with hand names and card images, sending and the chat rules.
#include "chatfixture.h"

#include "table/chat/chatprocessor.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetedit.h"

#include "cdm/stores/ctournamentsstore.h"
#include "records/tournament/cplayerintournamentinfo.h"

namespace chatprocessor_test
{

using namespace chattest;
using Poker::CChatMessageInfo;
using Poker::testsupport::CTableFixtures;
using Poker::utils::CChatProcessor;

// Most tests go through add(), which builds a processor for one message, so a setting or flag
// changed before the call takes effect in it. Tests of sending, of controls and of state kept
// between messages build their own processor.
class ChatProcessorTest : public ChatTest
{
protected:
    // The event sinks are fixture members because widgets take their address; they outlive the
    // widgets local to a test body.
    struct CEditEvents : Poker::scl::IEditEvents
    {
    } m_editEvents;
    struct CButtonEvents : Poker::scl::IButtonEvents
    {
        // A click does nothing here: the test reads the button's enabled state and never presses
        // it.
        void buttonClicked(Poker::scl::IButton*) override {}
    } m_buttonEvents;

    // One message through a fresh processor (settings are read when it is built).
    std::string add(const CChatMessageInfo& m, bool showDealer = true)
    {
        // The processor ends with this call, so its text is returned as a copy. The view is shared
        // and keeps its lines until a test clears it.
        CChatProcessor processor(dialog(), m_helper.get());
        processor.addMessage(m, showDealer, *m_view);
        return str(processor.plainText());
    }
};

// Number 0 with the author ADMIN_PRIVATE gets the label Admin and 0 with an empty author gets
// Dealer, while 501 or 502 with a name is shown under that name.
TEST_F(ChatProcessorTest, KindsLabelsAndWhatIsDropped)
{
    // Admin messages carry the bundle's label even with dealer messages off.
    EXPECT_EQ(add(message(0, "ADMIN_PRIVATE", "server restarts at noon"), false), "server restarts at noon");
    // The label and separator go to the view alone; the plain text returned above is the bare
    // message.
    EXPECT_EQ(viewText(), "Admin>server restarts at noon");
    EXPECT_EQ(boldRuns(), (std::vector<std::string>{"Admin>"}));

    // A dealer line is dropped with dealer messages off: nothing written, no plain text.
    m_view->clear();
    // The false argument turns dealer messages off. The view was cleared just before, so an empty
    // view proves that not even the label was written.
    EXPECT_EQ(add(message(0, "", "Bob wins the pot"), false), "");
    EXPECT_EQ(viewText(), "");
    EXPECT_EQ(add(message(0, "", "Alice posts the big blind"), true), "Alice posts the big blind");
    EXPECT_EQ(viewText(), "Dealer>Alice posts the big blind");

    // With players hidden an action line (0x07 first) still shows, without the byte.
    setSetting("Settings/Chat/HidePlayersMessage", true);
    m_view->clear();
    // The hex escape ends at the r, which is no hex digit. A text starting with a letter from a to
    // f would be read as part of the byte.
    EXPECT_EQ(add(message(501, "Alice", "\x07raises to 40")), "raises to 40");
    // The view is not cleared between the two calls, so the single line expected below shows that
    // Carol's message left no trace, not even a prefix or a line break.
    EXPECT_EQ(add(message(502, "Carol", "hidden line")), "");
    EXPECT_EQ(viewText(), "Alice>raises to 40");
}

TEST_F(ChatProcessorTest, PrefixSeparatorsAndTime)
{
    EXPECT_EQ(add(message(501, "Bob", "hi")), "hi");
    EXPECT_EQ(viewText(), "Bob>hi") << "without the skin node: the default separator, no blank";

    setSetting("Settings/Chat/ShowChatTime", true);
    m_view->clear();
    const CStringUtf8 time = dialog()->formatTime("2026-01-01 09:30:00", CStringUtf8());
    // With an empty time the comparison below would no longer test the time, so the test stops
    // here.
    ASSERT_FALSE(time.empty());
    // Two separate processors write these lines, so the line break between them comes from the
    // view already holding text, not from a processor remembering its last message.
    add(message(501, "Bob", "hi"));
    add(message(0, "", "new hand"));
    EXPECT_EQ(viewText(), str(time) + " Bob>hi\n" + str(time) + " Dealer>new hand")
        << "a blank after the time for every line";
}

// A name is bold only as a whole word. A blank, comma, bracket, hyphen, exclamation mark or the
// end of the text bounds it; a letter on either side, as in Bobby and xBob, does not.
TEST_F(ChatProcessorTest, NicknamesOfTheTableAreBold)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> bold;
    };
    const Case cases[] = {{"hi Bob, ok", {"Bob"}},
                          {"Bobby and xBob", {}},
                          {"(Alice)-Carol!", {"Alice", "Carol"}},
                          {"Bob", {"Bob"}}};
    for (const Case& c : cases)
    {
        m_view->clear();
        // The prefix Zed> adds no bold run, so the expected lists hold just the matches inside the
        // text. The plain text comes back unchanged by the bolding.
        EXPECT_EQ(add(message(502, "Zed", c.text)), c.text);
        EXPECT_EQ(boldRuns(), c.bold) << c.text;
        EXPECT_EQ(viewText(), std::string("Zed>") + c.text);
    }
}

TEST_F(ChatProcessorTest, XmlNicksAndFallBackToPlainText)
{
    m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    // The tag is consumed and its content kept: the name is bold because of the markup, and
    // neither the view nor the plain text shows the tag.
    EXPECT_EQ(add(message(0, "", "a <NICK>Bob</NICK> b")), "a Bob b");
    EXPECT_EQ(viewText(), "Dealer>a Bob b");
    EXPECT_EQ(boldRuns(), (std::vector<std::string>{"Dealer>", "Bob"}));

    m_view->clear();
    // A < followed by a blank cannot open an XML tag, so parsing fails and the text is used as it
    // stands. Nick bolding still runs on that path, hence the bold Bob.
    EXPECT_EQ(add(message(0, "", "pot < 5 for Bob")), "pot < 5 for Bob") << "not XML: plain text";
    EXPECT_EQ(viewText(), "Dealer>pot < 5 for Bob");
    EXPECT_EQ(boldRuns(), (std::vector<std::string>{"Dealer>", "Bob"}));

    // Without the extension the markup stays text.
    m_model.m_configFlags["EnableXMLExtensionInChat"] = false;
    m_view->clear();
    EXPECT_EQ(add(message(0, "", "a <nick>Bob</nick>")), "a <nick>Bob</nick>");
}

// A card number is rank times 4 plus suit, with rank 0 for the two and 12 for the ace, suit 0 for
// clubs and 3 for spades: 48 = 12*4+0 is Ac and 27 = 6*4+3 is 8s. A hidden card is -1.
TEST_F(ChatProcessorTest, CombinationsWriteRanksAndCardImages)
{
    m_model.m_configFlags["EnableXMLExtensionInChat"] = true;
    // Ace of clubs and a hidden card.
    EXPECT_EQ(add(message(0, "", "Bob shows <combination cs=\"48;-1\"/>")), "Bob shows Ac ##");
    EXPECT_EQ(images(), (std::vector<std::string>{"clubs", "back"}));
    // viewText() puts an image's name where the image stands: A and the clubs image, then the back
    // image. The hidden card has no rank letter, while the plain text writes it as ##.
    EXPECT_EQ(viewText(), "Dealer>Bob shows Aclubsback");

    // A text child is the plain text and is never shown.
    m_view->clear();
    EXPECT_EQ(add(message(0, "", "<combination cs=\"48;-1\">the nuts</combination>")), "the nuts");
    EXPECT_EQ(viewText(), "Dealer>Aclubsback");

    // Groups: " | " at each group boundary.
    m_view->clear();
    // The numbers after the dashes are group sizes: 1 and 2 split three cards into Ac, then Kc and
    // Qc, so one boundary mark is written.
    add(message(0, "", "rows <combination cs=\"48;44;40-1-2\"/>"));
    EXPECT_EQ(viewText(), "Dealer>rows Aclubs | KclubsQclubs");

    // A hand value: its name, then its cards; a bad one is skipped, the rest still written.
    m_view->clear();
    // Three attributes are used in one element: ch gives the name Flush and five cards, cl cannot
    // be read and leaves a log entry, and cs adds card 0, the two of clubs.
    const std::string plain =
        add(message(0, "", "<combination ch=\"E.51,47,43,39,27.H.H\" cl=\"nonsense\" cs=\"0\"/>"));
    EXPECT_EQ(plain, "Flush As Ks Qs Js 8s 2c");
    EXPECT_EQ(images(),
              (std::vector<std::string>{"spades", "spades", "spades", "spades", "spades", "clubs"}));
    EXPECT_EQ(viewText(), "Dealer>Flush AspadesKspadesQspadesJspades8spades 2clubs");
    EXPECT_NE(takeLog().find("Chat hand value skipped"), std::string::npos);
}

TEST_F(ChatProcessorTest, AViewWithoutWindowStillGivesThePlainText)
{
    // create() is not called on this view, so it has no window to write to; the plain text must
    // not depend on one.
    Poker::scl::CWidgetRichEdit detached(&m_events);
    CChatProcessor processor(dialog(), m_helper.get());
    processor.addMessage(message(501, "Bob", "hi Alice"), true, detached);
    EXPECT_EQ(str(processor.plainText()), "hi Alice");
    // The same processor is used again, so the dropped message has to replace the earlier "hi
    // Alice" with an empty text.
    processor.addMessage(message(0, "", "dropped"), false, detached);
    EXPECT_EQ(str(processor.plainText()), "");
}

TEST_F(ChatProcessorTest, SendChatRules)
{
    Poker::scl::CWidgetRichEdit input(&m_events);
    Poker::scl::CPosition pos(10, 240, 300, 24);
    input.create(&m_host->window(), pos, "", Poker::scl::CFont(), 0, 71);
    CChatProcessor processor(dialog(), m_helper.get());

    // An empty input counts as handled, so the result is true although no chat goes out; false is
    // kept for a refused chat, as after the logout below.
    EXPECT_TRUE(processor.sendChat(input)) << "empty: true";
    EXPECT_TRUE(m_model.m_sentChats.empty()) << "and nothing sent";

    // The colour is set after the processor was built, yet the chat sent below carries it. The
    // stored value has blue before red, so 3366CC goes out as CC6633.
    m_options.setPlayerChatColor(0xFF3366CC);
    ASSERT_EQ(m_options.values().playerChatColor, 0xFF3366CCu);
    // Three combining acute accents are cut to one.
    input.appendFormattedText("e\xCC\x81\xCC\x81\xCC\x81 for Bob");
    EXPECT_TRUE(processor.sendChat(input));
    ASSERT_EQ(m_model.m_sentChats.size(), 1u);
    // This reference is read only before the next chat is sent, since another entry in the list
    // may move the existing ones.
    const auto& sent = m_model.m_sentChats[0];
    EXPECT_EQ(sent.tableId, CTableFixtures::kCashTableId);
    EXPECT_EQ(sent.playerEntryIdx, 0u);
    EXPECT_EQ(sent.text, "e\xCC\x81 for Bob");
    EXPECT_EQ(sent.color, "#FFCC6633") << "eight digits, alpha first";
    EXPECT_EQ(sent.requester, dialog());
    EXPECT_FALSE(input.isEnabled()) << "the input waits for the reply";

    // The one-line edit sends no colour.
    Poker::scl::CWidgetEdit edit(&m_editEvents, false);
    edit.create(&m_host->window(), pos, "", Poker::scl::CFont(), 0, 72);
    edit.setText("gg");
    EXPECT_TRUE(processor.sendChat(edit));
    ASSERT_EQ(m_model.m_sentChats.size(), 2u);
    EXPECT_EQ(m_model.m_sentChats[1].text, "gg");
    EXPECT_EQ(m_model.m_sentChats[1].color, "");

    m_model.m_loggedIn = false;
    EXPECT_FALSE(processor.sendChat(edit)) << "logged out";
    EXPECT_EQ(m_model.m_sentChats.size(), 2u);
}

TEST_F(ChatProcessorTest, EnableControlsFollowsSeatTournamentAndPendingChat)
{
    CChatProcessor seated(dialog(), m_helper.get());
    EXPECT_TRUE(seated.isChatAllowed());
    Poker::scl::CWidgetButton send(&m_buttonEvents, false, false);
    Poker::scl::CPosition pos(10, 240, 80, 24);
    send.create(&m_host->window(), pos, "Send", Poker::scl::CFont(), 0, 73);
    // A null control is skipped, so a caller passes just the controls it has.
    seated.enableControls(nullptr, &send, nullptr);
    EXPECT_TRUE(send.isEnabled());

    // A chat of this table awaiting its reply.
    m_model.addPendingRequest(0, "tableId", CTableFixtures::kCashTableId);
    seated.enableControls(nullptr, &send, nullptr);
    EXPECT_FALSE(send.isEnabled());
    // The recorded question names the table, which shows that the check asks about a pending chat
    // of this table and not about chats in general.
    EXPECT_NE(std::find(m_model.pendingQuestions().begin(), m_model.pendingQuestions().end(),
                        "0 tableId=" + std::to_string(CTableFixtures::kCashTableId)),
              m_model.pendingQuestions().end());

    // An observer of a cash table may not chat.
    drawPlayers(255);
    EXPECT_FALSE(CChatProcessor(dialog(), m_helper.get()).isChatAllowed());

    // A tournament table the player does not sit at: by the entry's tables and the two flags.
    const Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
    Poker::gui::CGameDataHelper tournament(table, 0, false);
    Poker::CClientGameState observing = m_fixtures.tournamentState();
    observing.m_clientIdx = 255;
    // The helper gets its own clone, shared as const, so later changes to the local state would
    // not reach it.
    tournament.setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(observing.clone()));
    // Replaces the tournament's whole player list with one entry for the client, so nothing
    // carries over from the case before.
    const auto entryAt = [&](uint32_t tableId, uint32_t leftTableId)
    {
        Poker::CPlayerInTournamentInfo entry;
        entry.m_id = CTableFixtures::kClientPlayerId;
        entry.m_tournamentId = CTableFixtures::kTournamentId;
        entry.m_tableId = tableId;
        entry.m_tableIdAtLeavingTournament = leftTableId;
        m_model.m_tournaments.setPlayers(CTableFixtures::kTournamentId, {entry});
    };
    struct Case
    {
        const char* what;
        bool hasEntry;
        uint32_t tableId;
        uint32_t leftTableId;
        bool leftFlag;
        bool anyTableFlag;
        bool allowed;
    };
    const uint32_t here = CTableFixtures::kTournamentTableId;
    // An entry at this table is enough without flags. An entry at another table is refused even
    // with the any-table flag on, because that flag covers players without an entry. A player who
    // left here needs the left-table flag.
    const Case cases[] = {{"entry at this table", true, here, 0, false, false, true},
                          {"entry at another table", true, 99, 0, false, true, false},
                          {"left here, flag off", true, 0, here, false, false, false},
                          {"left here, flag on", true, 0, here, true, false, true},
                          {"not registered, flag off", false, 0, 0, false, false, false},
                          {"not registered, flag on", false, 0, 0, false, true, true}};
    for (const Case& c : cases)
    {
        if (c.hasEntry)
            entryAt(c.tableId, c.leftTableId);
        else
            m_model.m_tournaments.setPlayers(CTableFixtures::kTournamentId, {});
        // Both flags are written in every round, so a case never inherits a value from the one
        // before it.
        m_model.m_configFlags["AllowPlayersToChatAtTableTheyLeftTournamentAt"] = c.leftFlag;
        m_model.m_configFlags["AllowPlayersNotRegisteredInTournamentToChatAtAnyTable"] = c.anyTableFlag;
        EXPECT_EQ(CChatProcessor(dialog(), &tournament).isChatAllowed(), c.allowed) << c.what;
    }
    m_model.m_loggedIn = false;
    // This entry is allowed in the first case of the table, so the refusal comes from the logout
    // alone.
    entryAt(here, 0);
    EXPECT_FALSE(CChatProcessor(dialog(), &tournament).isChatAllowed()) << "logged out";
}

TEST_F(ChatProcessorTest, SettingsAndPlayerColourAreReadWhenBuilt)
{
    // Both values are set before the processor is built, as it reads them in its constructor.
    setSetting("Settings/Chat/UseEmoticons", false);
    m_options.setPlayerChatColor(0xFF102030);
    CChatProcessor processor(dialog(), m_helper.get());
    EXPECT_FALSE(processor.useEmoticons());
    EXPECT_FALSE(processor.showTime());
    EXPECT_EQ(processor.textColor(CChatProcessor::kPlayer), int32_t(0xFF102030));
    // The kinds from kDealer on have no colour of their own, which is reported as -1.
    for (int kind = CChatProcessor::kDealer; kind < CChatProcessor::kKindCount; ++kind)
        EXPECT_EQ(processor.textColor(kind), -1);
    EXPECT_FALSE(processor.forceDealerBubble());

    // A message's own colour goes to the view's colour 0.
    processor.addMessage(message(501, "Bob", "hi", "#FF00FF00"), true, *m_view);
    // Red and blue are both 00 in this colour, so the check holds whichever of them is stored
    // first.
    EXPECT_EQ(m_view->textColorAt(0).value, 0xFF00FF00u);
}

} // namespace chatprocessor_test
