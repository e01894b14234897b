// The chat report of the table window against the room's upload services on loopback: the three
// parts arrive, the message names both players and holds the table's recent chat oldest first.
#include "closefixture.h"

#include "../../supportfixture.h"

#include "lum/base/datetime.h"
#include "records/room/cchatmessageinfo.h"
#include "utils/imodelservices.h"

namespace closetest
{

namespace
{

// The application's answers with the room's HTTP client and support address.
class CRoomCommandServices : public CRecordingCommandServices
{
public:
    explicit CRoomCommandServices(supporttest::CSupportRoom& room) : m_room(room) {}
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        // Only the support message key has an address; any other key gives an empty string.
        return key == CStringUtf8("SupportMessageURL") ? CStringUtf8(m_room.url("site/support/message"))
                                                       : CStringUtf8();
    }
    CStringUtf8 authText() override { return supporttest::kToken; }
    bool executeRequest(Poker::cc::CNetworkRequest* request,
                        Poker::cc::INetworkClientEvents* listener) override
    {
        record("http");
        // The request goes to the room's real client, so the inherited m_request and m_listener
        // stay null and answer() has no effect here.
        m_room.client().executeRequest(request, listener, true);
        return true;
    }

private:
    supporttest::CSupportRoom& m_room;
};

// Fills just the time, author and text; the remaining fields keep their defaults.
Poker::CChatMessageInfo chatLine(const CStringUtf8& time, const char* author, const char* text)
{
    Poker::CChatMessageInfo m;
    m.m_creationTime = time;
    m.m_author = author;
    m.m_message = text;
    return m;
}

class TableChatReportRoomTest : public tabletest::TableDialogTest
{
protected:
    // Declared before m_services, which holds a reference to it, so the room is built first and
    // destroyed last.
    supporttest::CSupportRoom m_room;
    CRoomCommandServices m_services{m_room};
};

} // namespace

TEST_F(TableChatReportRoomTest, TheReportReachesTheRoomWithTheRecentChatOldestFirst)
{
    m_host.m_fixtures.recordHoldemHand();
    auto* window = m_host.openAs<CCloseTableDialog>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    const auto& seats = window->dataHelper()->drawingStateBase().m_seats;
    const CStringUtf8 nick = seats.at(1).m_nick;
    // An empty nick would weaken the text searches below, since ": first line" would match after
    // any author.
    ASSERT_FALSE(nick.empty());
    const CStringUtf8 now = lum::base::utcNowAsString(Poker::utils::clock());
    // This line lies far outside the 1800 seconds that chatHistoryLastSeconds() answers, so it
    // must be left out. The next two share one time stamp, so their expected order is the order in
    // which they are added.
    window->m_chatHistory.add(chatLine("2001-01-01 00:00:00", "Old", "too old to report"));
    window->m_chatHistory.add(chatLine(now, nick.c_str(), "first line"));
    window->m_chatHistory.add(chatLine(now, "Kira", "second line"));

    // The second argument matches seats.at(1), whose nick the report must carry. The upload
    // travels over loopback, hence the wait before reading it.
    window->runMenuCommand(41710, 1);
    ASSERT_TRUE(supporttest::waitUntil([this] { return !m_room.uploads().empty(); }));
    const auto uploads = m_room.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].endpoint, "SupportMessageURL");
    EXPECT_EQ(uploads[0].login, "vega") << "the session's auth part was accepted";
    ASSERT_EQ(uploads[0].parts.size(), 3u);
    EXPECT_EQ(uploads[0].parts[0].name, "message");
    EXPECT_EQ(uploads[0].parts[1].name, "auth");
    EXPECT_EQ(uploads[0].parts[2].name, "channel");
    EXPECT_EQ(uploads[0].parts[2].value, "clients");
    const std::string message = uploads[0].parts[0].value;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the heading.
    EXPECT_EQ(message.rfind("Chat report about " + nick.toStdString() + "\n", 0), 0u) << message;
    EXPECT_NE(message.find("Player Kira reports the chat of player " + nick.toStdString()), std::string::npos)
        << message;
    const size_t first = message.find(nick.toStdString() + ": first line\n");
    const size_t second = message.find("Kira: second line\n");
    // Both lines need their own check: npos is the largest value, so a missing second line would
    // still satisfy the order comparison below.
    EXPECT_NE(first, std::string::npos) << message;
    EXPECT_NE(second, std::string::npos) << message;
    EXPECT_LT(first, second);
    EXPECT_EQ(message.find("too old"), std::string::npos);
    // The thank-you box is waited for separately, because the upload's arrival at the room does
    // not mean the window has its answer yet.
    ASSERT_TRUE(supporttest::waitUntil([this] { return m_host.m_boxes.count() > 0; }));
    EXPECT_EQ(m_host.m_boxes.texts(),
              QStringList{"Thank you. Your report has been sent to our support team."});
    // Closes the windows while m_services and m_room still exist; both are destroyed before the
    // base class's m_host.
    m_host.closeAll();
}

TEST_F(TableChatReportRoomTest, AnAddressOutsideTheRoomGetsNoSessionToken)
{
    // Only the answer of isRoomAddress() changes; the upload still goes to the same loopback room,
    // which lets the test inspect what was sent.
    m_services.m_roomHost = false;
    m_host.m_fixtures.recordHoldemHand();
    auto* window = m_host.openAs<CCloseTableDialog>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    window->runMenuCommand(41710, 2);
    ASSERT_TRUE(supporttest::waitUntil([this] { return !m_room.uploads().empty(); }));
    const auto uploads = m_room.uploads();
    // Without the auth part the three parts become two, and channel moves from index 2 to index 1.
    ASSERT_EQ(uploads[0].parts.size(), 2u);
    EXPECT_EQ(uploads[0].parts[0].name, "message");
    EXPECT_EQ(uploads[0].parts[1].name, "channel");
    m_host.closeAll();
}

} // namespace closetest
