// The start of the lobby connection against the local room: what the client sends, in which
// order, and the notifications that come out of it.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace cdmtest;

namespace
{

bool seenMessage(const Harness& h, int type)
{
    for (const Seen& s : h.seen())
    {
        if (s.kind == CNotification::ntMessage && s.messageType == type)
            return true;
    }
    return false;
}

TEST(DataModelOpening, LobbyGetsTheVersionThenTheListsInOrder)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));

    const auto lines = parseConversation(room.conversation());
    const auto lobby = connections(lines, "lobby");
    ASSERT_EQ(lobby.size(), 1u);
    EXPECT_EQ(typesIn(lines, lobby[0]),
              (std::vector<std::string>{"ClientVersion", "GetCurrencyList", "GetCurrencyExchangeRateList",
                                        "SetDeviceLabel", "GetCountries", "GetGameServer"}));
    for (const ConversationLine& l : lines)
    {
        if (l.type != "ClientVersion")
            continue;
        EXPECT_NE(l.text.find("ZudUzivo"), std::string::npos) << l.text;
        EXPECT_NE(l.text.find("135"), std::string::npos) << l.text;
    }
}

TEST(DataModelOpening, NotificationsComeInOrderWithTheirParams)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return seenMessage(h, tConfigureClient); }));

    const auto& seen = h.seen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, CNotification::ntConnecting);
    EXPECT_EQ(seen[0].param("tag"), "lobby");
    EXPECT_EQ(seen[0].param("referenceCount"), "0");
    EXPECT_EQ(seen[0].param("firstDisconnect"), "");
    EXPECT_EQ(seen[1].kind, CNotification::ntConnected);
    EXPECT_EQ(seen[1].param("tag"), "lobby");
    EXPECT_EQ(seen[2].kind, CNotification::ntMessage);
    EXPECT_EQ(seen[2].messageType, tConnectionOpened);
    EXPECT_EQ(seen[2].param("tag"), "lobby");
    EXPECT_EQ(seen[2].param("objectId"), "0");

    // The room answers the version, then sends the lobby figures and the configuration.
    const auto types = h.messageTypes();
    const std::vector<int> opening(types.begin(), types.begin() + 4);
    EXPECT_EQ(opening, (std::vector<int>{tConnectionOpened, tResult, tLobbyState, tConfigureClient}));
    for (const Seen& s : seen)
    {
        if (s.kind == CNotification::ntMessage && s.messageType == tResult)
        {
            EXPECT_EQ(s.resultCode, 0);
            break;
        }
    }
    // The lobby figures came before the configuration: the one registered request of the
    // opening asks for the application server.
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    EXPECT_EQ(h.count(CNotification::ntBeginRequest), 1u);
    EXPECT_EQ(h.count(CNotification::ntGameServerReceived), 0u);
    EXPECT_FALSE(h.model().hasPendingRequests(0));
}

TEST(DataModelOpening, WithoutALobbyAddressNothingHappensUntilOneIsGiven)
{
    roomtest::Room room;
    Harness h;
    h.createWithoutLobby(room.caPem());
    h.cycles(20);
    EXPECT_TRUE(h.seen().empty());
    h.model().lobbyServer().connect({"127.0.0.1", static_cast<uint32_t>(room.lobbyPort())}, false);
    EXPECT_TRUE(h.until([&] { return seenMessage(h, tConfigureClient); }));
}

TEST(DataModelOpening, RefusedVersionStopsEveryServerForGood)
{
    roomtest::Room room({"--fault", "refuse-version"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    h.model().gameServers().findOrCreateByAddress({"127.0.0.1", static_cast<uint32_t>(room.appPort())}, 0,
                                                  true, false);
    ASSERT_TRUE(h.waitFor(CNotification::ntServerProtocolInconsistence));

    size_t inconsistence = 0;
    while (h.seen()[inconsistence].kind != CNotification::ntServerProtocolInconsistence)
        ++inconsistence;
    EXPECT_EQ(h.seen()[inconsistence].param("tag"), "protocol 135 required");
    // Every server is down before the user interface hears of it.
    EXPECT_FALSE(h.model().lobbyServer().isConnected());
    for (const auto& server : h.model().gameServers().servers())
        EXPECT_FALSE(server->isConnected());
    EXPECT_GE(h.count(CNotification::ntDisconnected, 0), 1u);
    // The raw "Result" first, then the losses, then the reason.
    size_t refusal = h.seen().size();
    size_t lobbyDown = h.seen().size();
    for (size_t i = 0; i < inconsistence; ++i)
    {
        const Seen& s = h.seen()[i];
        if (s.kind == CNotification::ntMessage && s.messageType == tResult && s.resultCode == 9 &&
            s.param("tag") == "lobby")
            refusal = std::min(refusal, i);
        if (s.kind == CNotification::ntDisconnected && s.param("tag") == "lobby")
            lobbyDown = i;
    }
    EXPECT_LT(refusal, lobbyDown);
    EXPECT_LT(lobbyDown, inconsistence);

    // No attempt follows, however long the client waits.
    const size_t mark = h.mark();
    h.clock().advanceSeconds(120);
    h.cycles(30);
    EXPECT_EQ(h.count(CNotification::ntConnecting, mark), 0u);
    EXPECT_EQ(connections(parseConversation(room.conversation()), "lobby").size(), 1u);
}

} // namespace

// The room holds its answer to the version back: the lobby connection is up meanwhile, but the
// version is not accepted yet (a login then is refused); once the answer comes it is, and a window
// offering the login hears of it.
TEST(DataModelOpening, TheVersionCountsAsAcceptedOnlyOnceTheRoomAnswered)
{
    roomtest::Room room({"--fault", "stall@ClientVersion:2"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until(
        [&]
        {
            return h.model().activeServers().findByKind("lobby").connectionState == 4 &&
                   seenMessage(h, tConnectionOpened);
        }));
    // Connected, the version sent, its answer still held by the room.
    EXPECT_FALSE(h.model().isLobbyVersionAccepted());
    const size_t before = h.seen().size();
    ASSERT_TRUE(h.until([&] { return h.model().isLobbyVersionAccepted(); }));
    EXPECT_TRUE(h.waitFor(CNotification::ntLobbyStateUpdated, before));
}

// A room that refuses the version never counts as having accepted it.
TEST(DataModelOpening, ARefusedVersionIsNeverAccepted)
{
    roomtest::Room room({"--fault", "refuse-version"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.waitFor(CNotification::ntServerProtocolInconsistence));
    EXPECT_FALSE(h.model().isLobbyVersionAccepted());
}
