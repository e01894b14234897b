// The room's loop in-process: what other threads hand it ends its wait at once.
#include "cpageactions.h"
#include "croom.h"
#include "cwebapi.h"
#include "cwebbridge.h"

#include "catalogue/catalogue.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

class CLoopRoom
{
public:
    CLoopRoom()
    {
        // The program's other suites may have registered the catalogue and started sockets and TLS.
        if (CProtocol::instance().messageType("ClientPing") == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        char pattern[] = "/tmp/test-roomloop-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        localroom::CRoomSettings settings;
        settings.dir = m_dir;
        settings.dataDir = KAV_ROOM_DATA;
        settings.logConversation = false;
        // No tables: nothing is ever due, so the loop's wait lasts its whole time unless woken.
        settings.generate = true;
        m_room = std::make_unique<localroom::CRoom>(settings);
        m_room->setWebBridge(&m_bridge);
        m_room->listen();
        // The loop waits up to ten minutes a step: only a wake ends a wait sooner.
        m_loop = std::thread(
            [this]
            {
                while (!m_stop)
                {
                    m_room->runOnce(600000);
                    m_bridge.runPending();
                }
            });
    }
    ~CLoopRoom()
    {
        m_stop = true;
        m_room->wake();
        m_loop.join();
        m_room.reset();
        std::filesystem::remove_all(m_dir);
    }
    localroom::CRoom& room() { return *m_room; }
    localroom::CWebBridge& bridge() { return m_bridge; }

private:
    std::string m_dir;
    localroom::CWebBridge m_bridge;
    std::unique_ptr<localroom::CRoom> m_room;
    std::atomic<bool> m_stop{false};
    std::thread m_loop;
};

// A stand-in for the room's thread: runs the bridge's tasks until it goes.
class CRoomThread
{
public:
    explicit CRoomThread(localroom::CWebBridge& bridge)
        : m_thread(
              [this, &bridge]
              {
                  while (!m_stop)
                  {
                      bridge.runPending();
                      std::this_thread::yield();
                  }
              })
    {
    }
    ~CRoomThread()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(RoomLoop, AWebTaskWakesTheLoopAtOnce)
{
    CLoopRoom loop;
    // Each task is run on the room's thread well inside its time although the loop sleeps long.
    for (int i = 0; i < 3; ++i)
    {
        std::thread::id ranOn;
        EXPECT_TRUE(loop.bridge().runOnRoom([&] { ranOn = std::this_thread::get_id(); }, 5000)) << i;
        EXPECT_NE(ranOn, std::this_thread::get_id());
    }
}

TEST(RoomLoop, AWorkersCompletionRunsOnTheLoopAtOnce)
{
    CLoopRoom loop;
    std::thread::id loopThread;
    ASSERT_TRUE(loop.bridge().runOnRoom([&] { loopThread = std::this_thread::get_id(); }, 5000));
    std::thread::id workedOn;
    std::promise<std::thread::id> completedOn;
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            loop.room().workers().submit([&] { workedOn = std::this_thread::get_id(); },
                                         [&] { completedOn.set_value(std::this_thread::get_id()); });
        },
        5000));
    // The loop sleeps up to ten minutes a step: the completion comes at once only if it woke it.
    std::future<std::thread::id> done = completedOn.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(done.get(), loopThread);
    EXPECT_NE(workedOn, loopThread);
}

TEST(RoomLoop, ANickCheckWaitingForTheRoomHoldsNoOtherWebCall)
{
    localroom::CWebBridge bridge;
    bridge.addSession("token-a", "alice", 1001);
    // The room answers a nick check only when the test lets it.
    std::mutex mutex;
    std::condition_variable changed;
    bool inHook = false;
    bool release = false;
    localroom::CRoomHooks hooks;
    hooks.nickTaken = [&](const std::string&)
    {
        std::unique_lock<std::mutex> lock(mutex);
        inHook = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        return false;
    };
    bridge.setHooks(hooks);
    CRoomThread room(bridge);
    localroom::CWebApi api(std::string(KAV_ROOM_DATA) + "/../fixtures/webapi");
    api.setLog([](const std::string&) {});
    api.setBridge(&bridge);
    const auto call = [&](const std::string& method, const std::string& path,
                          const std::vector<std::pair<std::string, std::string>>& parts)
    {
        int status = 0;
        std::string content;
        std::string type;
        api.answer(method, path, "auth=token-a", parts, std::string(), status, content, type);
        return content;
    };
    auto check = std::async(std::launch::async,
                            [&] {
                                return call("POST", "api/v1/clientapi/users/nickname-availability-check",
                                            {{"nick", "RiverRat59"}});
                            });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return inHook; }));
    }
    // While the room works on the check, the same player's phone state and another call answer.
    auto other = std::async(std::launch::async,
                            [&] { return call("GET", "api/v1/clientapi/player/account-data", {}); });
    const bool answered = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    EXPECT_TRUE(answered);
    EXPECT_NE(std::string::npos, other.get().find("phoneNumberVerified"));
    EXPECT_NE(std::string::npos, check.get().find("\"available\":true"));
}

// Registrations need no login: a thousand from ten addresses make at most 20 accounts an address
// and 200 in all within the hour, the rest refused before a password is hashed; an hour later
// an address may register again.
TEST(RoomLoop, RegistrationsAreBoundedPerAddressAndInAll)
{
    localroom::CWebBridge bridge;
    std::map<std::string, int> made;
    int hashed = 0;
    localroom::CRoomHooks hooks;
    hooks.hashPassword = [&](const std::string& password)
    {
        ++hashed;
        return "hash of " + password;
    };
    hooks.createAccount = [&](const std::string& login, const std::string& hash, const std::string&)
    {
        EXPECT_EQ(0u, hash.find("hash of ")) << "the room keeps only the hash";
        ++made[login.substr(0, login.find('-'))];
        return std::string();
    };
    bridge.setHooks(hooks);
    CRoomThread room(bridge);
    localroom::CPageActions actions(bridge);
    std::int64_t now = 1000;
    actions.setClock([&] { return now; });
    int refused = 0;
    const auto registerFrom = [&](int address, int i)
    {
        const std::string from = "10.0.0." + std::to_string(address);
        std::vector<localroom::CFormPart> parts(2);
        parts[0].name = "login";
        parts[0].content = from + "-" + std::to_string(i);
        parts[1].name = "password";
        parts[1].content = "pw-long-enough";
        int status = 0;
        std::string content;
        std::string type;
        actions.answer("POST", "site/registration/create", parts, std::string(), from, status, content, type);
        if (content.find("too-many-registrations") != std::string::npos)
            ++refused;
    };
    for (int i = 0; i < 100; ++i)
        for (int address = 0; address < 10; ++address)
            registerFrom(address, i);
    int total = 0;
    for (const auto& [from, count] : made)
    {
        EXPECT_EQ(20, count) << from;
        total += count;
    }
    EXPECT_EQ(localroom::CPageActions::kRegistrationsInAll, static_cast<std::size_t>(total));
    EXPECT_EQ(800, refused);
    EXPECT_EQ(200, hashed) << "a refused registration is not hashed";
    // An eleventh address finds the room's bound spent; an hour later it is not.
    registerFrom(10, 0);
    EXPECT_EQ(801, refused);
    now += localroom::CPageActions::kRegistrationWindowS;
    registerFrom(10, 1);
    EXPECT_EQ(801, refused);
}

} // namespace
