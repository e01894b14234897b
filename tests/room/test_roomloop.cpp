// The room's loop in-process: what other threads hand it ends its wait at once.
#include "cpageactions.h"
#include "croom.h"
#include "cwebapi.h"
#include "cwebbridge.h"
#include "roomtestsupport.h"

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
        roomtest::registerCatalogueOnce();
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
    std::string caPem() const { return roomtest::readFile(m_dir + "/ca.pem"); }
    // The commits the mark beside the database notes.
    long long marked() const { return std::atoll(roomtest::readFile(m_dir + "/room.db-mark").c_str()); }
    // A lobby client, version announced and opening read.
    std::unique_ptr<roomtest::Client> openLobby()
    {
        auto client = std::make_unique<roomtest::Client>(caPem(), m_room->lobbyPort());
        if (!client->waitConnected() || !client->waitForReply(client->sendVersion()) ||
            !client->waitForType("LobbyState") || !client->waitForType("ConfigureClient"))
            return nullptr;
        return client;
    }
    // Runs the test on the loop until it holds or the time is up; whether it held.
    bool waitOnLoop(const std::function<bool(localroom::CRoom&)>& test)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool held = false;
        while (!held && std::chrono::steady_clock::now() < until)
            if (!m_bridge.runOnRoom([&] { held = test(*m_room); }, 5000))
                return false;
        return held;
    }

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
    hooks.createAccount =
        [&](const std::string& login, const std::string& hash, const std::string&, long long&)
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

// A new account's commit left to its caller to sync is not noted in the mark until he has synced
// it: the mark, read at the next start, never notes a commit a power cut could take. The commit
// after it that syncs as it commits notes both.
TEST(RoomLoop, TheMarkNotesAnAccountsCommitOnceItIsSynced)
{
    CLoopRoom loop;
    const std::string hash = localroom::CAccountStore::hashSecret("pw-long-enough");
    long long before = 0;
    long long syncLater = 0;
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            before = loop.room().database().commits();
            EXPECT_EQ("", loop.room().createAccount("later", hash, "", &syncLater));
        },
        5000));
    EXPECT_EQ(before + 1, syncLater);
    EXPECT_EQ(before, loop.marked());
    std::string error;
    ASSERT_TRUE(loop.room().database().syncCommitted(error)) << error;
    ASSERT_TRUE(loop.bridge().runOnRoom([&] { loop.room().database().noteSynced(syncLater); }, 5000));
    EXPECT_EQ(syncLater, loop.marked());
    // Unsynced again, then a commit synced as it is made.
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            EXPECT_EQ("", loop.room().createAccount("again", hash, "", &syncLater));
            EXPECT_EQ(syncLater - 1, loop.marked());
            EXPECT_EQ("", loop.room().createAccount("synced", hash, ""));
        },
        5000));
    EXPECT_EQ(syncLater + 1, loop.marked());
    // A note of a commit older than the mark's changes nothing.
    ASSERT_TRUE(loop.bridge().runOnRoom([&] { loop.room().database().noteSynced(syncLater); }, 5000));
    EXPECT_EQ(syncLater + 1, loop.marked());
}

// The workers held: each job waits until the holder goes. Made once the loop runs.
class CHeldWorkers
{
public:
    explicit CHeldWorkers(localroom::CWorkerPool& workers)
    {
        const std::shared_future<void> released = m_release.get_future().share();
        for (std::size_t i = 0; i < workers.threads(); ++i)
            workers.submit(
                [this, released]
                {
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        ++m_started;
                    }
                    m_changed.notify_all();
                    released.wait();
                },
                [] {});
        std::unique_lock<std::mutex> lock(m_mutex);
        m_allHeld =
            m_changed.wait_for(lock, roomtest::kLimit, [&] { return m_started == workers.threads(); });
    }
    ~CHeldWorkers() { release(); }
    bool allHeld() const { return m_allHeld; }
    void release()
    {
        if (!m_released)
            m_release.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_release;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_started = 0;
    bool m_allHeld = false;
    bool m_released = false;
};

// Every account request that checks or makes a password's hash (a registration, an activation, a
// new activation code, a password change) waits for a worker: while the workers are held, all four
// wait there, nothing of them is applied and the loop answers another client at once; freed, the
// workers let each be applied and answered.
TEST(RoomLoop, AccountRequestsHashTheirSecretsOnTheWorkers)
{
    using localroom::CAccountStore;
    using lum::base::CStringUtf8;
    CLoopRoom loop;
    std::string carolCode;
    std::string erinCodeHash;
    std::string davesHash;
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            CAccountStore& accounts = loop.room().accounts();
            davesHash = accounts.setAccount("dave", "pw-Dave-1", "", false, false).passwordHash;
            accounts.setAccount("carol", "pw-Carol-1", "", true, false);
            accounts.setAccount("erin", "pw-Erin-1", "", true, false);
            carolCode = accounts.issueActivationCode("carol");
            accounts.issueActivationCode("erin");
            erinCodeHash = accounts.find("erin")->activationHash;
            loop.room().commitRecords("test accounts");
        },
        60000));
    auto dave = loop.openLobby();
    ASSERT_TRUE(dave);
    const auto login = dave->waitForReply(roomtest::sendLogin(*dave, "dave", "pw-Dave-1"));
    ASSERT_TRUE(login);
    ASSERT_EQ(2, login->get<int>("resultCode"));
    std::vector<std::unique_ptr<roomtest::Client>> others;
    for (int i = 0; i < 3; ++i)
    {
        others.push_back(loop.openLobby());
        ASSERT_TRUE(others.back());
    }
    ASSERT_TRUE(loop.waitOnLoop([](localroom::CRoom& room) { return room.workers().pending() == 0; }));

    CHeldWorkers held(loop.room().workers());
    ASSERT_TRUE(held.allHeld());
    roomtest::Message registration = others[0]->make("Register");
    registration->set("nickName", CStringUtf8("frank"));
    registration->set("password", CStringUtf8("pw-Frank-1"));
    const std::uint32_t registered = others[0]->send(registration);
    roomtest::Message activation = others[1]->make("ActivateAccountByNick");
    activation->set("nick", CStringUtf8("carol"));
    activation->set("activationCode", CStringUtf8(carolCode));
    const std::uint32_t activated = others[1]->send(activation);
    roomtest::Message resend = others[2]->make("ResendActivationCode");
    resend->set("nick", CStringUtf8("erin"));
    resend->set("password", CStringUtf8("pw-Erin-1"));
    const std::uint32_t resent = others[2]->send(resend);
    roomtest::Message change = dave->make("ChangePassword");
    change->set("oldPassword", CStringUtf8("pw-Dave-1"));
    change->set("newPassword", CStringUtf8("pw-Dave-2"));
    const std::uint32_t changed = dave->send(change);

    ASSERT_TRUE(loop.waitOnLoop([](localroom::CRoom& room) { return room.waitingForWorkers() == 4; }))
        << "each request waits for a worker";
    auto another = loop.openLobby();
    ASSERT_TRUE(another);
    EXPECT_TRUE(another->waitForReply(another->send("ClientPing")));
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            CAccountStore& accounts = loop.room().accounts();
            EXPECT_EQ(nullptr, accounts.find("frank"));
            EXPECT_TRUE(accounts.find("carol")->needsActivation);
            EXPECT_EQ(erinCodeHash, accounts.find("erin")->activationHash);
            EXPECT_EQ(davesHash, accounts.find("dave")->passwordHash);
        },
        5000));

    held.release();
    const auto resultOf = [](roomtest::Client& client, std::uint32_t id)
    {
        const roomtest::Message reply = client.waitForReply(id);
        return reply ? reply->get<int>("resultCode") : -1;
    };
    EXPECT_EQ(0, resultOf(*others[0], registered));
    EXPECT_EQ(0, resultOf(*others[1], activated));
    EXPECT_EQ(0, resultOf(*others[2], resent));
    EXPECT_EQ(0, resultOf(*dave, changed));
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            CAccountStore& accounts = loop.room().accounts();
            ASSERT_NE(nullptr, accounts.find("frank"));
            EXPECT_TRUE(CAccountStore::secretMatches(accounts.find("frank")->passwordHash, "pw-Frank-1"));
            EXPECT_FALSE(accounts.find("carol")->needsActivation);
            EXPECT_TRUE(accounts.find("erin")->needsActivation);
            EXPECT_NE(erinCodeHash, accounts.find("erin")->activationHash);
            EXPECT_TRUE(CAccountStore::secretMatches(accounts.find("dave")->passwordHash, "pw-Dave-2"));
        },
        30000));
}

// Wrong secrets are found on the workers as well, and change nothing.
TEST(RoomLoop, AccountRequestsWithWrongSecretsAreRefusedAndChangeNothing)
{
    using localroom::CAccountStore;
    using lum::base::CStringUtf8;
    CLoopRoom loop;
    std::string davesHash;
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            CAccountStore& accounts = loop.room().accounts();
            davesHash = accounts.setAccount("dave", "pw-Dave-1", "", false, false).passwordHash;
            accounts.setAccount("carol", "pw-Carol-1", "", true, false);
            accounts.issueActivationCode("carol");
            loop.room().commitRecords("test accounts");
        },
        60000));
    auto dave = loop.openLobby();
    ASSERT_TRUE(dave);
    const auto login = dave->waitForReply(roomtest::sendLogin(*dave, "dave", "pw-Dave-1"));
    ASSERT_TRUE(login);
    ASSERT_EQ(2, login->get<int>("resultCode"));
    auto other = loop.openLobby();
    ASSERT_TRUE(other);
    const auto resultOf = [](roomtest::Client& client, const roomtest::Message& request)
    {
        const roomtest::Message reply = client.waitForReply(client.send(request));
        return reply ? reply->get<int>("resultCode") : -1;
    };
    roomtest::Message change = dave->make("ChangePassword");
    change->set("oldPassword", CStringUtf8("pw-Dave-wrong"));
    change->set("newPassword", CStringUtf8("pw-Dave-2"));
    EXPECT_EQ(1, resultOf(*dave, change));
    roomtest::Message activation = other->make("ActivateAccountByNick");
    activation->set("nick", CStringUtf8("carol"));
    activation->set("activationCode", CStringUtf8("not-the-code"));
    EXPECT_EQ(1, resultOf(*other, activation));
    roomtest::Message resend = other->make("ResendActivationCode");
    resend->set("nick", CStringUtf8("carol"));
    resend->set("password", CStringUtf8("pw-Carol-wrong"));
    EXPECT_EQ(1, resultOf(*other, resend));
    // A nick nobody has is checked as long and refused alike.
    resend->set("nick", CStringUtf8("nobody"));
    EXPECT_EQ(1, resultOf(*other, resend));
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            CAccountStore& accounts = loop.room().accounts();
            EXPECT_EQ(davesHash, accounts.find("dave")->passwordHash);
            EXPECT_TRUE(accounts.find("carol")->needsActivation);
        },
        5000));
}

// A new account is one row of the database (two with its profile's e-mail address), however many
// accounts there are: through the registration page as through the room's own call.
TEST(RoomLoop, ANewAccountIsOneRowHoweverManyThereAre)
{
    using localroom::CAccountStore;
    CLoopRoom loop;
    const std::string hash = CAccountStore::hashSecret("pw-long-enough");
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            for (int i = 0; i < 300; ++i)
                ASSERT_EQ("", loop.room().createAccount("earlier" + std::to_string(i), hash, ""));
        },
        120000));
    long long before = 0;
    long long after = 0;
    const auto rows = [&] { return loop.room().database().rowsChanged(); };
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            before = rows();
            EXPECT_EQ("", loop.room().createAccount("plain", hash, ""));
            after = rows();
        },
        5000));
    // The account's row, and the commit's count that every commit writes.
    EXPECT_EQ(1 + 1, after - before);
    localroom::CRoomHooks hooks;
    hooks.hashPassword = [](const std::string& password) { return CAccountStore::hashSecret(password); };
    // As the room's own hooks: the account's commit synced by the web thread.
    hooks.createAccount = [&](const std::string& login, const std::string& passwordHash,
                              const std::string& eMail, long long& syncLater)
    { return loop.room().createAccount(login, passwordHash, eMail, &syncLater); };
    hooks.syncRecords = [&](std::string& error) { return loop.room().database().syncCommitted(error); };
    hooks.noteSynced = [&](long long commit) { loop.room().database().noteSynced(commit); };
    loop.bridge().setHooks(hooks);
    localroom::CPageActions actions(loop.bridge());
    std::vector<localroom::CFormPart> parts(3);
    parts[0].name = "login";
    parts[0].content = "paged";
    parts[1].name = "password";
    parts[1].content = "pw-long-enough";
    parts[2].name = "email";
    parts[2].content = "paged@example.org";
    ASSERT_TRUE(loop.bridge().runOnRoom([&] { before = rows(); }, 5000));
    int status = 0;
    std::string content;
    std::string type;
    ASSERT_TRUE(actions.answer("POST", "site/registration/create", parts, std::string(), "10.0.0.1", status,
                               content, type));
    EXPECT_EQ(200, status) << content;
    ASSERT_TRUE(loop.bridge().runOnRoom([&] { after = rows(); }, 5000));
    EXPECT_EQ(2 + 1, after - before) << "the account, its profile and the commit's count";
    ASSERT_TRUE(loop.bridge().runOnRoom(
        [&]
        {
            EXPECT_NE(nullptr, loop.room().accounts().find("paged"));
            EXPECT_EQ("paged", loop.room().loginByEMail("Paged@Example.org"));
        },
        5000));
}

} // namespace
