// Each fault knob does what it says, so client tests can drive their error paths with it.
#include "roomtestsupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace
{

// Messages of any type may be passed in, so the field is looked up before it is read; a type
// without srcMsgId is simply no reply. The id is the one send() or sendVersion() returned.
bool isReplyTo(const Message& m, std::uint32_t id)
{
    return m->type().hasField("srcMsgId") && m->get<unsigned int>("srcMsgId") == id;
}

// A frame the client cannot read: the text its reader fails with.
struct BadFrameCase
{
    // Becomes the last part of the test's name through the generator lambda below, so it must be
    // unique in the list and hold only letters, digits and underscores, as gtest demands.
    const char* name;
    const char* fault;
    // Looked for as a part of the read error, so the start of the full text is enough.
    const char* error;
};

// Keeps the test names short and stable.
void PrintTo(const BadFrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadFrame : public ::testing::TestWithParam<BadFrameCase>
{
};

// The faults carry no "@" part here, and the version message is the first thing the client sends.
// The handshake must still succeed: the fault lies in the framing, not in the connection.
TEST_P(BadFrame, ArrivesInPlaceOfTheAnswerToTheTrigger)
{
    Room room({"--fault", GetParam().fault});
    Client client(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    client.sendVersion();
    ASSERT_TRUE(client.waitReadError());
    EXPECT_NE(client.readError().find(GetParam().error), std::string::npos) << client.readError();
    // No readable message may have come before the bad frame, or the frame would be an addition to
    // the answer and not its replacement.
    EXPECT_TRUE(client.unclaimed().empty());
}

// The names come out as Faults/BadFrame.ArrivesInPlaceOfTheAnswerToTheTrigger/ZeroLength and so
// on.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadFrame,
    ::testing::Values(BadFrameCase{"ZeroLength", "zero-frame", "read: Binary message size is zero"},
                      BadFrameCase{"Oversize", "oversize-frame", "read: Binary message is too long"},
                      BadFrameCase{"UnknownType", "unknown-type",
                                   "ERROR: Trying restore from stream message of unknown type"}),
    [](const ::testing::TestParamInfo<BadFrameCase>& info) { return std::string(info.param.name); });

TEST(Faults, ATriggerLaterInTheConversationFiresOnlyThere)
{
    // The part after "@" names the message type that sets the fault off, so the opening done by
    // openLobby() passes untouched.
    Room room({"--fault", "zero-frame@GetCountries"});
    auto client = openLobby(room);
    // An answered ping with no read error shows that the fault is still waiting. Without this
    // check a fault that fired too early could pass as the right one.
    EXPECT_TRUE(client->waitForReply(client->send("ClientPing")));
    EXPECT_TRUE(client->readError().empty());
    client->send("GetCountries");
    ASSERT_TRUE(client->waitReadError());
    EXPECT_NE(client->readError().find("size is zero"), std::string::npos);
}

struct CloseCase
{
    const char* name;
    const char* fault;
    // What closedCleanly() must return: true when TLS was ended by a close_notify alert, false
    // when the connection just broke off.
    bool clean;
};

// Keeps the test names short and stable.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class Close : public ::testing::TestWithParam<CloseCase>
{
};

TEST_P(Close, EndsTheConnectionTheWayItSays)
{
    Room room({"--fault", GetParam().fault});
    auto client = openLobby(room);
    // The id is kept to show afterwards that the close came instead of the ping's reply, not after
    // it.
    const std::uint32_t ping = client->send("ClientPing");
    ASSERT_TRUE(client->waitClosed());
    EXPECT_EQ(client->closedCleanly(), GetParam().clean) << client->closeError();
    // Looked through only after waitClosed(), when no further reply can arrive.
    for (const auto& m : client->unclaimed())
        EXPECT_FALSE(isReplyTo(m, ping));
}

INSTANTIATE_TEST_SUITE_P(Faults, Close,
                         ::testing::Values(CloseCase{"Abrupt", "close-abrupt@ClientPing", false},
                                           CloseCase{"CloseNotify", "close-notify@ClientPing", true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info)
                         { return std::string(info.param.name); });

TEST(Faults, NoHandshakeAcceptsTcpButNeverAnswersTheHandshake)
{
    Room room({"--fault", "no-handshake"});
    Client client(room.caPem(), room.lobbyPort());
    // Waiting for the log's "accepted" first keeps a slow start of the room out of the time
    // measured below.
    ASSERT_TRUE(room.waitForConversation("\"event\":\"accepted\""));
    // The room has taken the connection; a handshake that has not even begun to be answered in
    // this time is not going to be: a working server answers within milliseconds.
    EXPECT_FALSE(client.waitConnected(std::chrono::milliseconds(1500)));
    // An empty close error tells a silent room from one that refused or dropped the connection,
    // which would also leave the client unconnected.
    EXPECT_TRUE(client.closeError().empty()) << client.closeError();
    EXPECT_EQ(room.conversation().find("\"event\":\"open\""), std::string::npos);
}

TEST(Faults, DropPingLeavesPingsUnansweredAndAnswersTheRest)
{
    Room room({"--fault", "drop-ping"});
    auto client = openLobby(room);
    const std::uint32_t ping = client->send("ClientPing");
    // Sent after the ping, so its reply marks the point by which an answer to the ping would have
    // been seen.
    const std::uint32_t countries = client->send("GetCountries");
    ASSERT_TRUE(client->waitForReply(countries));
    // The log line proves that the ping reached the room and was left unanswered on purpose, not
    // lost on the way.
    ASSERT_TRUE(room.waitForConversation("ping not answered"));
    for (const auto& m : client->unclaimed())
        EXPECT_FALSE(isReplyTo(m, ping));
}

TEST(Faults, StallHoldsTheReplyPastLaterOnesAndThenSendsIt)
{
    // Held for a second: later requests are answered first, then the held reply comes.
    Room room({"--fault", "stall@GetCountries:1"});
    // The number after the colon is the hold in seconds. The order of the two sends matters: the
    // stalled request goes first, so a reply to the later one shows that the hold does not block
    // the whole connection.
    auto client = openLobby(room);
    const std::uint32_t stalled = client->send("GetCountries");
    const std::uint32_t later = client->send("GetCurrencyList");
    ASSERT_TRUE(client->waitForReply(later));
    for (const auto& m : client->unclaimed())
        EXPECT_FALSE(isReplyTo(m, stalled));
    const Message held = client->waitForReply(stalled);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->type().name(), CStringUtf8("Countries"));
}

TEST(Faults, StallDefaultsPastTheClientsTimeOut)
{
    // With no ":seconds" part the hold is 90 s. The test reads that figure from the log instead of
    // sitting through it.
    Room room({"--fault", "stall@GetCountries"});
    auto client = openLobby(room);
    client->send("GetCountries");
    ASSERT_TRUE(room.waitForConversation("replies to GetCountries held for 90 s"));
}

TEST(Faults, RefuseVersionRefusesEvenTheRightVersion)
{
    Room room({"--fault", "refuse-version"});
    Client client(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    // The version is passed explicitly, so the refusal cannot be put down to a wrong default.
    const std::uint32_t version = client.sendVersion(135);
    const std::vector<Message> before = client.drainWithFence();
    // The refusal must be the only message before the fence: nothing of the usual opening may
    // follow it. It is an ASSERT because before[0] is read next.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(isReplyTo(before[0], version));
    EXPECT_EQ(before[0]->get<int>("resultCode"), 9);
}

TEST(Faults, BadConfigSendsDocumentsThatAreNotXml)
{
    Room room({"--fault", "bad-config"});
    Client client(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    client.sendVersion();
    const Message configure = client.waitForType("ConfigureClient");
    ASSERT_TRUE(configure);
    for (const char* field : {"convertersXML", "miniConfigXML"})
    {
        // A fresh document for each field, so an error left by the first cannot make the second
        // pass.
        TiXmlDocument document;
        document.Parse(configure->get<CStringUtf8>(field).c_str());
        EXPECT_TRUE(document.Error()) << field;
    }
}

TEST(Faults, TheControlFileSwitchesFaultsWhileTheRoomRuns)
{
    nettest::TempDir control;
    const std::string file = control.file("faults");
    // A file with only a "#" line puts no fault in force, which the answered ping below confirms.
    nettest::writeFile(file, "# nothing yet\n");
    Room room({"--control", file});
    auto client = openLobby(room);
    ASSERT_TRUE(client->waitForReply(client->send("ClientPing")));

    nettest::writeFile(file, "drop-ping\n");
    // The room picks the file up in its own time. Without this wait the ping could still be
    // handled under the old settings and be answered.
    ASSERT_TRUE(room.waitForConversation("\"event\":\"faults\",\"detail\":\"drop-ping\""));
    const std::uint32_t ping = client->send("ClientPing");
    // The reply to GetCountries serves as the fence: the ping went out first, so its answer would
    // be here by now.
    ASSERT_TRUE(client->waitForReply(client->send("GetCountries")));
    for (const auto& m : client->unclaimed())
        EXPECT_FALSE(isReplyTo(m, ping));

    // A bad line keeps the faults in force.
    nettest::writeFile(file, "drop-ping\nexplode\n");
    // One unknown line rejects the whole file, and the log tells when that has happened. Had the
    // room dropped its faults instead, the ping below would be answered.
    ASSERT_TRUE(room.waitForConversation("control-rejected"));
    const std::uint32_t second = client->send("ClientPing");
    ASSERT_TRUE(client->waitForReply(client->send("GetCountries")));
    for (const auto& m : client->unclaimed())
        EXPECT_FALSE(isReplyTo(m, second));
}

} // namespace
