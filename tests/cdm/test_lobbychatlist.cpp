// The lobby chat list: order, duplicates, unread count and the send throttle.
#include "../stores/fakeclock.h"

#include "cdm/clobbychatlist.h"

#include <gtest/gtest.h>

namespace
{

using Poker::cdm::CLobbyChatList;
using Poker::cdm::test::CFakeClock;

// Every message carries the same nick, so the tests can tell messages apart only by time, author
// id and text.
Poker::CChatMessageInfo chat(const char* time, uint32_t author, const char* text)
{
    Poker::CChatMessageInfo m;
    m.m_creationTime = time;
    m.m_authorId = author;
    m.m_author = "someone";
    m.m_message = text;
    return m;
}

class LobbyChatTest : public ::testing::Test
{
protected:
    CFakeClock clock;
    uint32_t self = 7;
    // Declared last because members are built in order and the list's initialiser uses the clock.
    // The lambda reads the player id when it is called, not when the list is built.
    CLobbyChatList list{[this] { return self; }, clock};
};

TEST_F(LobbyChatTest, OlderAndRepeatedMessagesAreDropped)
{
    list.addMessage(chat("2026-01-01 10:00:01", 1, "a"));
    list.addMessage(chat("2026-01-01 10:00:00", 1, "older"));
    list.addMessage(chat("2026-01-01 10:00:01", 1, "a"));
    // Sharing the newest time is not enough to be dropped: this one differs in author and text, so
    // it lands at index 1.
    list.addMessage(chat("2026-01-01 10:00:01", 2, "same time, other author"));
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list.message(1).m_message, "same time, other author");
    EXPECT_EQ(list.unreadCount(), 2u);
}

TEST_F(LobbyChatTest, OwnMessagesAreNeverUnread)
{
    list.addMessage(chat("2026-01-01 10:00:01", self, "mine"));
    list.addMessage(chat("2026-01-01 10:00:02", 3, "theirs"));
    EXPECT_EQ(list.unreadCount(), 1u);
    list.resetUnread();
    EXPECT_EQ(list.unreadCount(), 0u);
}

TEST_F(LobbyChatTest, MessagesFromAnIndex)
{
    for (const char* t : {"2026-01-01 10:00:01", "2026-01-01 10:00:02", "2026-01-01 10:00:03"})
        list.addMessage(chat(t, 1, t));
    EXPECT_EQ(list.messagesFrom(0).size(), 3u);
    EXPECT_EQ(list.messagesFrom(2).size(), 1u);
    // A start index equal to the count gives an empty result, and an index past the end gives a
    // record with author 0.
    EXPECT_TRUE(list.messagesFrom(3).empty());
    EXPECT_EQ(list.message(9).m_authorId, 0u);
}

struct ThrottleCase
{
    const char* name;
    int messages;
    int64_t spacingMs;
    bool blocked;
};

class LobbyChatThrottle : public LobbyChatTest, public ::testing::WithParamInterface<ThrottleCase>
{
};

TEST_P(LobbyChatThrottle, FourWithinEightSecondsBlockFor900)
{
    for (int i = 0; i < GetParam().messages; ++i)
    {
        // Advancing only between messages makes n messages span n - 1 gaps and leaves the clock at
        // the last send, so the full 900 seconds remain below.
        if (i > 0)
            clock.advanceMicroseconds(GetParam().spacingMs * 1000);
        list.noteMessageSent();
    }
    EXPECT_EQ(!list.canSendMessage(), GetParam().blocked);
    if (!GetParam().blocked)
        return;
    EXPECT_DOUBLE_EQ(list.blockSecondsLeft(), 900.0);
    // The block still holds at 899 seconds and ends at exactly 900.
    clock.advanceSeconds(899);
    EXPECT_FALSE(list.canSendMessage());
    clock.advanceSeconds(1);
    EXPECT_TRUE(list.canSendMessage());
}

// Three gaps of 2666 ms make 7998 ms, just inside the eight seconds, while three of 3000 ms make
// 9000 and fall outside. In the five-message case the fourth already blocks at 3 s, and the fifth
// at 4 s starts the 900 seconds anew.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyChatThrottle,
                         ::testing::Values(ThrottleCase{"FourIn6s", 4, 2000, true},
                                           ThrottleCase{"FourIn8s", 4, 2666, true},
                                           ThrottleCase{"ThreeIn2s", 3, 1000, false},
                                           ThrottleCase{"FourIn9s", 4, 3000, false},
                                           ThrottleCase{"FiveLastFourIn3s", 5, 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
