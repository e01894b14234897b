// Keep-alive pings and request time-outs against the local room, on the fake clock.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include "lum/logging/cloggingmanager.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace cdmtest;

namespace
{

size_t pingsReceived(const roomtest::Room& room)
{
    const auto lines = parseConversation(room.conversation());
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [](const ConversationLine& l) {
                                                 return l.role == "lobby" && l.dir == "in" &&
                                                        l.type == "ClientPing";
                                             }));
}

std::vector<const Seen*> responses(const Harness& h, size_t from = 0)
{
    std::vector<const Seen*> found;
    for (size_t i = from; i < h.seen().size(); ++i)
    {
        if (h.seen()[i].kind == CNotification::ntResponse)
            found.push_back(&h.seen()[i]);
    }
    return found;
}

TEST(DataModelRequests, IdleLobbyIsPingedAfterTheKeepAliveIntervalAndAnswered)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    ASSERT_EQ(h.model().keepAliveInterval(), 60);
    h.model().setKeepAliveEnabled(true);

    // The opening wrote last: no ping before 60 idle seconds.
    h.clock().advanceSeconds(59);
    h.cycles(20);
    EXPECT_FALSE(h.model().hasPendingRequest(tClientPing, 1));
    EXPECT_EQ(pingsReceived(room), 0u);

    const size_t before = h.mark();
    h.clock().advanceSeconds(1);
    // The application server opened as early and is pinged in the same cycle.
    ASSERT_TRUE(h.until([&] { return responses(h, before).size() == 2; }));
    std::vector<std::string> tags;
    for (const Seen* reply : responses(h, before))
    {
        EXPECT_EQ(reply->secondMessageType, tClientPing);
        EXPECT_EQ(reply->messageType, tResult);
        EXPECT_EQ(reply->resultCode, 0);
        tags.push_back(reply->param("tag"));
    }
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"game", "lobby"}));
    // Both begin in the cycle that sends them; each response is followed by its end.
    std::vector<int> order;
    for (size_t i = before; i < h.seen().size(); ++i)
    {
        const int k = h.seen()[i].kind;
        if (k == CNotification::ntBeginRequest || k == CNotification::ntResponse ||
            k == CNotification::ntEndRequest)
            order.push_back(k);
    }
    EXPECT_EQ(order, (std::vector<int>{CNotification::ntBeginRequest, CNotification::ntBeginRequest,
                                       CNotification::ntResponse, CNotification::ntEndRequest,
                                       CNotification::ntResponse, CNotification::ntEndRequest}));

    // Writing the ping stamped the connection: the next one waits another whole interval.
    h.cycles(20);
    EXPECT_EQ(pingsReceived(room), 1u);
    h.clock().advanceSeconds(59);
    h.cycles(20);
    EXPECT_EQ(pingsReceived(room), 1u);
    h.clock().advanceSeconds(1);
    EXPECT_TRUE(h.until([&] { return pingsReceived(room) == 2; }));
    // The answers were measured.
    EXPECT_EQ(h.model().connectionIndicator().qualityLevel(), 0u);
}

TEST(DataModelRequests, StalledReplyTimesOutTheServersRequestsAndReconnectsOnce)
{
    roomtest::Room room({"--fault", "stall@ClientPing:600"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    auto& dispatcher = h.model().lobbyDispatcher();
    ASSERT_EQ(dispatcher.timeoutSeconds(), 65);

    const size_t before = h.mark();
    h.model().requestClientPing(dispatcher, h.model().lobbyServer());
    ASSERT_TRUE(h.until([&] { return pingsReceived(room) == 1; }));
    h.clock().advanceSeconds(30);
    h.model().requestClientPing(dispatcher, h.model().lobbyServer());
    ASSERT_TRUE(h.until([&] { return pingsReceived(room) == 2; }));

    // The selector picks the dispatchers: both, the lobby's, the game servers'; others none.
    EXPECT_TRUE(h.model().hasPendingRequest(tClientPing, 0));
    EXPECT_TRUE(h.model().hasPendingRequest(tClientPing, 1));
    EXPECT_FALSE(h.model().hasPendingRequest(tClientPing, 2));
    EXPECT_FALSE(h.model().hasPendingRequest(tClientPing, 3));
    EXPECT_FALSE(h.model().hasPendingRequests(3));

    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    log.clear();
    // The first is 65 s old: not yet over the limit.
    h.clock().advanceSeconds(35);
    h.cycles(20);
    EXPECT_TRUE(responses(h, before).empty());
    h.clock().advanceSeconds(1);
    // One check fails both: the old one timed out, the younger one is denied with it.
    h.cycles(1);
    const auto failed = responses(h, before);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_LT(failed[0]->srcMsgId, failed[1]->srcMsgId);
    for (const Seen* r : failed)
    {
        EXPECT_EQ(r->secondMessageType, tClientPing);
        EXPECT_EQ(r->resultCode, 1);
        EXPECT_EQ(r->resultText, "error-message.request-timeout-expired");
    }
    EXPECT_FALSE(h.model().hasPendingRequests(0));
    const std::string text = log.text().c_str();
    if (!text.empty())
    {
        EXPECT_NE(text.find("Request timeout"), std::string::npos);
        EXPECT_NE(text.find("Request denied"), std::string::npos);
    }

    // One reconnect: the loss now, the new attempt once more than an interval has passed.
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected, before));
    const size_t lost = h.mark();
    h.clock().advanceSeconds(5);
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntConnecting, lost), 0u);
    h.clock().advanceMicroseconds(1000);
    ASSERT_TRUE(h.until([&] { return configured(h, lost); }));
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntDisconnected, before), 1u);
    EXPECT_EQ(connections(parseConversation(room.conversation()), "lobby").size(), 2u);
}

} // namespace
