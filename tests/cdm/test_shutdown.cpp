// The data model on its own thread: a clean end while servers are connected.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cdmtest;

namespace
{

class CountingWorker : public Poker::cdm::IExternalWorker
{
public:
    void work() override { ++cycles; }
    std::atomic<int> cycles{0};
};

TEST(DataModelThread, ShutsDownCleanlyWithServersConnected)
{
    roomtest::Room room;
    Harness h(true);
    h.create(room.lobbyPort(), room.caPem());
    CountingWorker worker;
    h.model().setExternalWorker(&worker);
    h.model().setKeepAliveEnabled(true);
    h.model().gameServers().findOrCreateByAddress({"127.0.0.1", static_cast<uint32_t>(room.appPort())}, 0,
                                                  true, false);
    ASSERT_TRUE(
        h.waitFor(CNotification::ntConnected, 0, [](const Seen& s) { return s.param("tag") == "lobby"; }));
    ASSERT_TRUE(
        h.waitFor(CNotification::ntConnected, 0, [](const Seen& s) { return s.param("tag") == "game"; }));
    ASSERT_TRUE(room.waitForConversation("\"role\":\"app\",\"dir\":\"in\",\"type\":\"ClientVersion\""));
    EXPECT_GT(worker.cycles.load(), 0);
    // Requests from this thread while the model's thread runs.
    for (int i = 0; i < 20; ++i)
        h.model().requestClientPing(h.model().lobbyDispatcher(), h.model().lobbyServer());
    h.model().removeExternalWorker(&worker);

    // Notifications left in the queue go with the model.
    h.destroy();
    ASSERT_TRUE(room.waitForConversation("\"role\":\"lobby\",\"event\":\"closed\""));
    ASSERT_TRUE(room.waitForConversation("\"role\":\"app\",\"event\":\"closed\""));
}

} // namespace

namespace
{

class ThrowingWorker : public Poker::cdm::IExternalWorker
{
public:
    void work() override
    {
        if (++calls == 1)
            throw std::runtime_error("worker failed");
    }
    std::atomic<int> calls{0};
};

// An exception inside a cycle is logged and the next cycle runs as usual.
TEST(DataModelThread, ExceptionInACycleDoesNotEndTheThread)
{
    Harness h(true);
    h.createWithoutLobby(std::string());
    ThrowingWorker worker;
    h.model().setExternalWorker(&worker);
    EXPECT_TRUE(h.until([&] { return worker.calls.load() >= 3; }));
    h.model().removeExternalWorker(&worker);
    const int after = worker.calls.load();
    h.until([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(worker.calls.load(), after);
}

} // namespace

namespace
{

// A model whose thread has nothing to do waits for news: with no limit on that wait in sight, a
// request queued from another thread still goes out, and a connection the room drops is still
// noticed.
class DataModelThreadAtRest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        h.setRestWaitLimit(std::chrono::hours(1));
        h.create(room.lobbyPort(), room.caPem());
        ASSERT_TRUE(h.until([&] { return startedUp(h); }));
        ASSERT_TRUE(h.until([&] { return h.model().isResting(); }));
    }

    roomtest::Room room;
    Harness h{true};
};

TEST_F(DataModelThreadAtRest, ARequestFromAnotherThreadEndsTheWait)
{
    const size_t from = h.mark();
    h.model().requestClientPing(h.model().lobbyDispatcher(), h.model().lobbyServer());
    ASSERT_TRUE(room.waitForConversation("\"role\":\"lobby\",\"dir\":\"in\",\"type\":\"ClientPing\""));
    // Its answer ends the request; then the thread rests again.
    EXPECT_TRUE(h.until([&] { return !h.model().hasPendingRequests(0) && h.model().isResting(); }));
    EXPECT_GT(h.mark(), from);
}

TEST_F(DataModelThreadAtRest, TheRoomGoneIsNoticed)
{
    const size_t from = h.mark();
    room.kill();
    EXPECT_TRUE(h.waitFor(CNotification::ntDisconnected, from,
                          [](const Seen& s) { return s.param("tag") == "lobby"; }));
}

} // namespace
