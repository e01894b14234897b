// The room under load: many clients listing tables while one floods it with requests and never
// reads a reply.
#include "roomtestsupport.h"

#include "records/table/ctableinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace roomtest;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::size_t kClients = 200;
// The bound for an answer to a well-behaved client while another one floods.
constexpr std::chrono::milliseconds kAnswerBound{1000};
// The room's resident memory stays below this while the flood runs. The sanitizer build's room
// keeps freed memory in quarantine (up to 256 MiB) and shadow memory beside it, so the bound is
// the unbounded growth this test guards against, not the room's plain footprint.
constexpr long kMemoryBoundKiB = 768 * 1024;

// VmRSS of the process in KiB; 0 when it cannot be read.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

Message tablesRequest(Client& client)
{
    Message ask = client.make("GetTablesList");
    ask->set<int>("gameType", 'H');
    return ask;
}

// Every client asks for the tables at once; the longest time from a client's request to its
// answer. Fails the test on a missing answer.
Clock::duration answerRound(std::vector<std::unique_ptr<Client>>& clients)
{
    std::vector<std::uint32_t> ids(clients.size());
    std::vector<Clock::time_point> sent(clients.size());
    for (std::size_t i = 0; i < clients.size(); ++i)
    {
        sent[i] = Clock::now();
        ids[i] = clients[i]->send(tablesRequest(*clients[i]));
    }
    std::vector<std::size_t> pending(clients.size());
    for (std::size_t i = 0; i < pending.size(); ++i)
        pending[i] = i;
    Clock::duration longest{};
    const auto deadline = Clock::now() + kLimit;
    while (!pending.empty() && Clock::now() < deadline)
    {
        std::vector<pollfd> fds;
        for (std::size_t i : pending)
            fds.push_back(pollfd{clients[i]->descriptor(), POLLIN, 0});
        ::poll(fds.data(), fds.size(), 5);
        for (auto it = pending.begin(); it != pending.end();)
        {
            // A zero limit reads what is there and returns.
            if (clients[*it]->waitForReply(ids[*it], std::chrono::milliseconds(0)))
            {
                longest = std::max(longest, Clock::now() - sent[*it]);
                it = pending.erase(it);
            }
            else
                ++it;
        }
    }
    EXPECT_TRUE(pending.empty()) << pending.size() << " clients got no answer";
    return longest;
}

std::size_t countOf(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A plain TCP connection to the port (no handshake); -1 when it failed.
int plainConnection(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Pings framed back to back, to go out in one send; their message ids are added to ids.
std::string pingsInOneSend(Client& client, int count, std::vector<std::uint32_t>& ids)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
    {
        const Message ping = client.make("ClientPing");
        std::string body;
        ping->writeTo(body);
        const auto length = static_cast<std::uint32_t>(body.size());
        bytes.append(reinterpret_cast<const char*>(&length), sizeof(length));
        bytes += body;
        ids.push_back(ping->messageId());
    }
    return bytes;
}

long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

} // namespace

TEST(Load, TwoHundredClientsAreAnsweredWithinASecondWhileOneFloods)
{
    // The conversation log rolls over every few lines: those of the flood are gone from it long
    // before the end, and what the test checks of the conversation comes from the room's counts of
    // all it logged.
    Room room({"--backlog-seconds", "6", "--log-roll-kib", "64"});
    std::vector<std::unique_ptr<Client>> clients;
    for (std::size_t i = 0; i < kClients; ++i)
        clients.push_back(openLobby(room));

    // Without the flood, for comparison: all clients at once, then one after the other.
    const Clock::duration quietBurst = answerRound(clients);
    Clock::duration quiet{};
    for (auto& client : clients)
    {
        const auto sent = Clock::now();
        ASSERT_TRUE(client->waitForReply(client->send(tablesRequest(*client))));
        quiet = std::max(quiet, Clock::now() - sent);
    }
    const long quietKiB = residentKiB(room.process().pid());

    auto flooder = openLobby(room);
    // A small receive window: the room's replies back up sooner.
    const int window = 16 * 1024;
    ::setsockopt(flooder->descriptor(), SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
    std::atomic<bool> stop{false};
    std::atomic<bool> flooderClosed{false};
    std::atomic<long> written{0};
    std::thread flood(
        [&]
        {
            const Message ask = tablesRequest(*flooder);
            try
            {
                while (!stop)
                {
                    if (flooder->trySend(ask))
                        ++written;
                    else
                    {
                        pollfd fd{flooder->descriptor(), POLLOUT, 0};
                        ::poll(&fd, 1, 5);
                    }
                }
            }
            catch (const std::exception&)
            {
                // The room closed the connection.
                flooderClosed = true;
            }
        });

    // The clients ask one after the other, round after round, while the flooder is connected.
    // Each answer is timed from its own request, so the figure is the delay the flood causes a
    // client, not the time the room needs for 200 requests at once (over a second already without
    // a flood in the sanitizer build on two busy cores; the burst rounds below are reported).
    Clock::duration flooded{};
    std::size_t answered = 0;
    long peakKiB = 0;
    const auto deadline = Clock::now() + kLimit;
    while (!flooderClosed && Clock::now() < deadline)
    {
        Client& client = *clients[answered % kClients];
        const auto sent = Clock::now();
        ASSERT_TRUE(client.waitForReply(client.send(tablesRequest(client))));
        flooded = std::max(flooded, Clock::now() - sent);
        ++answered;
        if (answered % 50 == 0)
            peakKiB = std::max(peakKiB, residentKiB(room.process().pid()));
    }
    // All at once, with the flooder gone.
    const Clock::duration afterBurst = answerRound(clients);
    stop = true;
    flood.join();

    std::printf("answers: %lld ms at most unflooded (%lld ms for 200 at once); %lld ms at most for %zu "
                "requests under a flood of %ld requests (%lld ms for 200 at once after it); room memory "
                "%ld KiB before, %ld KiB at most during the flood\n",
                ms(quiet), ms(quietBurst), ms(flooded), answered, written.load(), ms(afterBurst), quietKiB,
                peakKiB);
    EXPECT_TRUE(flooderClosed) << "the room never closed the flooder";
    EXPECT_GE(answered, kClients) << "not every client asked while the flood ran";
    EXPECT_LT(flooded, kAnswerBound);
    EXPECT_GT(peakKiB, 0);
    EXPECT_LT(peakKiB, kMemoryBoundKiB);

    // What the room kept of its log begins long after the flooder's pause.
    EXPECT_EQ(room.conversation().find("\"event\":\"paused\""), std::string::npos)
        << "the conversation log did not roll over past the flood";
    // The flooder was not read while its replies piled up, then closed for it: paused and never
    // resumed, so for the time it was paused. The room's end checks that it stops cleanly, its
    // sanitizers silent.
    const ConversationCounts counts = conversationCounts(room.stop());
    EXPECT_EQ(counts.event("paused (reading stopped)"), 1);
    EXPECT_EQ(counts.event("resumed"), 0);
    EXPECT_EQ(counts.event("closed (replies not read)"), 1);
    EXPECT_GE(counts.messagesIn, static_cast<long>(answered)) << "the clients' requests logged";
    EXPECT_LT(counts.messagesIn, written.load() / 2) << "incoming messages logged one by one";
}

// Fifty requests arrive in one send, more than the room takes in one step: what it read ahead and
// poll no longer announces is still taken, and every request is answered, in order.
TEST(Load, RequestsArrivingInOneSendAreAllAnsweredInOrder)
{
    Room room;
    auto client = openLobby(room);
    client->drainWithFence();
    std::vector<std::uint32_t> ids;
    client->sendRaw(pingsInOneSend(*client, 50, ids));
    std::vector<std::uint32_t> answered;
    nettest::pumpUntil(
        [&]
        {
            client->pumpAndFlush();
            auto& messages = client->unclaimed();
            for (const auto& message : messages)
            {
                if (message->type().hasField("srcMsgId"))
                    answered.push_back(message->get<unsigned int>("srcMsgId"));
            }
            messages.clear();
            return answered.size() >= ids.size();
        },
        {client->descriptor()}, kLimit);
    EXPECT_EQ(ids, answered);
}

TEST(Load, AClientThatReadsAgainIsResumedAndGetsEveryReply)
{
    Room room({"--backlog-seconds", "60"});
    auto client = openLobby(room);
    client->drainWithFence();
    const int window = 16 * 1024;
    ::setsockopt(client->descriptor(), SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));

    // A thousand requests without reading a reply: far more than the room keeps unsent.
    const Message ask = tablesRequest(*client);
    constexpr std::size_t sent = 1000;
    const auto deadline = Clock::now() + kLimit;
    for (std::size_t written = 0; written < sent && Clock::now() < deadline;)
    {
        if (client->trySend(ask))
            ++written;
        else
        {
            pollfd fd{client->descriptor(), POLLOUT, 0};
            ::poll(&fd, 1, 5);
        }
    }
    ASSERT_TRUE(room.waitForConversation("\"event\":\"paused\"")) << "the room never stopped reading";

    // Reading again: the room resumes once its backlog has gone out and answers every request,
    // the one still pending on this side included.
    std::size_t replies = 0;
    nettest::pumpUntil(
        [&]
        {
            client->pumpAndFlush();
            auto& messages = client->unclaimed();
            for (const auto& message : messages)
            {
                if (message->type().hasField("srcMsgId"))
                    ++replies;
            }
            messages.clear();
            return replies >= sent;
        },
        {client->descriptor()}, kLimit);
    EXPECT_EQ(sent, replies);
    EXPECT_TRUE(room.waitForConversation("\"event\":\"resumed\""));
    EXPECT_TRUE(client->waitForReply(client->send("ClientPing"))) << "the connection stays usable";
    EXPECT_EQ(room.conversation().find("replies not read"), std::string::npos);
}

// Four clients ask a room of 20,000 tables for its longest per-type list without ever reading, with
// the receive window the kernel gives: each is paused by the bytes its replies hold (long before
// 256 replies), then closed, while another client keeps being answered and the room stays small.
TEST(Load, ClientsHoardingTheLongListsOfABigRoomArePausedByBytesAndClosed)
{
    Room room({"--tables", "20000", "--tournaments", "0", "--seed", "7", "--backlog-seconds", "3"});
    std::vector<std::unique_ptr<Client>> hoarders;
    for (int i = 0; i < 4; ++i)
        hoarders.push_back(openLobby(room));
    auto other = openLobby(room);
    std::optional<Flood> flood;
    flood.emplace(hoarders, [](Client& c) { return tablesRequest(c); });

    long peakKiB = 0;
    std::size_t answered = 0;
    std::string log;
    const auto deadline = Clock::now() + kLimit;
    while (Clock::now() < deadline)
    {
        ASSERT_TRUE(other->waitForReply(other->send(tablesRequest(*other))))
            << "the other client is answered";
        ++answered;
        peakKiB = std::max(peakKiB, residentKiB(room.process().pid()));
        log = room.conversation();
        if (countOf(log, "replies not read") >= hoarders.size())
            break;
    }
    flood.reset();
    std::printf("%zu answers to the other client; room memory at most %ld KiB\n", answered, peakKiB);

    EXPECT_EQ(hoarders.size(), countOf(log, "replies not read")) << "every hoarder closed, once";
    EXPECT_EQ(
        countOf(log, "\"event\":\"closed\",\"detail\":\"replies not read: paused for more than 3000 ms, "),
        hoarders.size());
    // Each pause came from the bytes: the replies it counted stayed under the count limit.
    for (auto at = log.find("reading stopped: "); at != std::string::npos;
         at = log.find("reading stopped: ", at + 1))
        EXPECT_LE(std::stoul(log.substr(at + 17)), 256u) << log.substr(at, 80);
    EXPECT_GT(peakKiB, 0);
    EXPECT_LT(peakKiB, 300 * 1024) << "the room's memory";
}

// Held to 200 descriptors with 300 clients connecting, the room notes the shortage at most once
// a second (no line per failed accept), and serves a new client once descriptors free.
TEST(Load, ShortOfDescriptorsTheRoomNotesItOnceASecondAndServesWhenOneFrees)
{
    Room room;
    const rlimit limit{200, 200};
    ASSERT_EQ(0, ::prlimit(room.process().pid(), RLIMIT_NOFILE, &limit, nullptr));
    std::vector<int> held;
    const auto start = Clock::now();
    for (int i = 0; i < 300; ++i)
    {
        const int fd = plainConnection(room.lobbyPort());
        if (fd >= 0)
            held.push_back(fd);
    }
    ASSERT_TRUE(room.waitForConversation("\"event\":\"descriptors-short\""));
    // A while of shortage: the second note comes no sooner than a second after the first.
    ASSERT_TRUE(nettest::pumpUntil([&] { return countOf(room.conversation(), "descriptors-short") >= 2; }, {},
                                   kLimit));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::string log = room.conversation();
    EXPECT_LE(static_cast<double>(countOf(log, "descriptors-short")), seconds + 1.0);
    EXPECT_EQ(0u, countOf(log, "accept-failed"));
    EXPECT_NE(log.find("accepts failed since the last note"), std::string::npos);

    for (int fd : held)
        ::close(fd);
    auto client = openLobby(room); // throws when not served
    EXPECT_TRUE(client->waitForReply(client->send("ClientPing")));
}

namespace
{

// Write system calls the process has made (its syscw); 0 when it cannot be read.
long writeCalls(pid_t pid)
{
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string line;
    while (std::getline(io, line))
    {
        if (line.rfind("syscw:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The longest processor time of a connection's turn that held the room, from its "slow" notes;
// 0 without one.
long longestTurnMs(const std::string& log)
{
    long longest = 0;
    const std::string mark = " ms (";
    for (auto at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1))
        longest = std::max(longest, std::stol(log.substr(at + mark.size())));
    return longest;
}

// Pings from another client every 20 ms until waitDone(pace), which waits at most the pace for
// what ends the run, says it came (at most kLimit): the worst answer and the room's peak memory.
struct CPingRun
{
    Clock::duration worst{};
    long peakKiB = 0;
    std::size_t answers = 0;
};

template <class WaitDone> CPingRun pingWhile(Room& room, Client& other, WaitDone waitDone)
{
    constexpr std::chrono::milliseconds kPace{20};
    CPingRun run;
    const auto deadline = Clock::now() + kLimit;
    while (Clock::now() < deadline)
    {
        const auto sent = Clock::now();
        if (!other.waitForReply(other.send("ClientPing")))
        {
            ADD_FAILURE() << "the other client got no answer to a ping";
            break;
        }
        run.worst = std::max(run.worst, Clock::now() - sent);
        ++run.answers;
        run.peakKiB = std::max(run.peakKiB, residentKiB(room.process().pid()));
        if (waitDone(kPace))
            break;
    }
    return run;
}

// A wall-time bound a loaded two-core machine keeps; the benchmark (bench_room's bigListHoarders
// and bigListReader rows) measures against the strict 250 ms.
constexpr std::chrono::milliseconds kLooseAnswerBound{1500};

} // namespace

// A thousand pings arrive in one send: the replies the room makes in one step go out in one write,
// the conversation log is written once a step, not once a line, and the flood is summed up there
// instead of logged message by message.
TEST(Load, RepliesMadeInOneStepGoOutInOneWrite)
{
    Room room;
    auto client = openLobby(room);
    client->drainWithFence();
    constexpr int kRequests = 1000;
    std::vector<std::uint32_t> ids;
    const std::string bytes = pingsInOneSend(*client, kRequests, ids);
    const pid_t pid = room.process().pid();
    const long before = writeCalls(pid);
    ASSERT_GT(before, 0) << "the room's write calls cannot be read";
    client->sendRaw(bytes);
    std::size_t answered = 0;
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            client->pumpAndFlush();
            answered += client->unclaimed().size();
            client->unclaimed().clear();
            return answered >= static_cast<std::size_t>(kRequests);
        },
        {client->descriptor()}, kLimit))
        << answered << " of " << kRequests << " answered";
    const long writes = writeCalls(pid) - before;
    std::printf("%d replies in %ld write calls of the room\n", kRequests, writes);
    // A step takes 16 requests: about 63 replies' writes and as many log flushes.
    EXPECT_LT(writes, kRequests / 4);
    // Past 200 in a second, a client's messages are counted, not logged: to log half of these, the
    // room would have to take more than two seconds for what takes it a fraction of one.
    const ConversationCounts counts = conversationCounts(room.stop());
    EXPECT_GE(counts.event("flood"), 1);
    EXPECT_LT(counts.messagesIn, kRequests / 2) << "incoming messages logged one by one";
}

// Forty clients ask a room of 20,000 tables for its 'H' list without ever reading: the room's budget
// keeps another client answered and the room small, and each hoarder is still closed.
TEST(Load, FortyClientsHoardingTheHoldemListOfABigRoomLeaveAnotherAnswered)
{
    Room room({"--tables", "20000", "--tournaments", "0", "--seed", "7", "--backlog-seconds", "4"});
    std::vector<std::unique_ptr<Client>> hoarders;
    for (int i = 0; i < 40; ++i)
        hoarders.push_back(openLobby(room));
    auto other = openLobby(room);
    CPingRun run;
    {
        Flood flood(hoarders, [](Client& c) { return tablesRequest(c); });
        run = pingWhile(room, *other,
                        [&](std::chrono::milliseconds pace) { return flood.waitAllClosed(pace); });
    }
    // The log is written once a step: its lines may follow the closes a little.
    std::string log;
    nettest::pumpUntil(
        [&]
        {
            log = room.conversation();
            return countOf(log, "replies not read") >= hoarders.size();
        },
        {}, kLimit);
    std::printf("%zu answers to the other client, the worst in %lld ms; room memory at most %ld KiB; the "
                "longest turn %ld ms\n",
                run.answers, ms(run.worst), run.peakKiB, longestTurnMs(log));
    EXPECT_EQ(hoarders.size(), countOf(log, "replies not read")) << "every hoarder closed, once";
    EXPECT_LT(ms(run.worst), kLooseAnswerBound.count());
    EXPECT_GT(run.peakKiB, 0);
    EXPECT_LT(run.peakKiB, 200 * 1024) << "the room's memory";
}

// One client reads the 'H' list of a room of 100,000 tables again and again (8,000 records and more
// each): another client is answered and the room does not grow.
TEST(Load, OneClientReadingTheHoldemListOfAHundredThousandTablesLeavesAnotherAnswered)
{
    Room room({"--tables", "100000", "--tournaments", "0", "--seed", "7"});
    auto reader = openLobby(room);
    auto other = openLobby(room);
    ASSERT_TRUE(other->waitForReply(other->send("ClientPing")));
    const long idleKiB = residentKiB(room.process().pid());
    std::atomic<bool> stop{false};
    std::atomic<int> lists{0};
    std::thread read(
        [&]
        {
            while (!stop)
            {
                Message reply = reader->waitForReply(reader->send(tablesRequest(*reader)));
                if (!reply || !reply->type().hasField("tables") ||
                    reply->elements<Poker::CTableInfo>("tables").empty())
                    return;
                ++lists;
            }
        });
    const auto until = Clock::now() + std::chrono::seconds(5);
    // Nothing ends this run but its measured five seconds: the pings keep their pace.
    const CPingRun run = pingWhile(room, *other,
                                   [&](std::chrono::milliseconds pace)
                                   {
                                       std::this_thread::sleep_for(pace);
                                       return Clock::now() >= until;
                                   });
    stop = true;
    read.join();
    const std::string log = room.conversation();
    std::printf("%d lists read; %zu answers to the other client, the worst in %lld ms; room memory %ld KiB "
                "idle, at most %ld KiB; the longest turn %ld ms of processor time\n",
                lists.load(), run.answers, ms(run.worst), idleKiB, run.peakKiB, longestTurnMs(log));
    // The turns that held the room longest (on a busy machine, their wall time can be the waits).
    int shown = 0;
    for (auto at = log.find("\"slow\""); at != std::string::npos && shown < 10;
         at = log.find("\"slow\"", at + 1), ++shown)
        std::printf("%s\n", log.substr(at, log.find('\n', at) - at).c_str());
    EXPECT_GE(lists.load(), 5);
    EXPECT_LT(ms(run.worst), kLooseAnswerBound.count());
    EXPECT_LT(run.peakKiB - idleKiB, 64 * 1024) << "the room grew while the lists were read";
}

namespace
{

const AccountSpec kLoader{"loader", "pw-Loader-4242", "", ""};

} // namespace

// Four clients log in with the right password again and again: the hashes run beside the room's
// loop (no turn up to a Login holds it), and a connection's logins are spaced, so another client's
// pings stay answered and the room stays under half a core. bench_room measures the strict bound.
TEST(Load, FourClientsLoggingInAgainAndAgainHoldNeitherTheRoomNorItsCore)
{
    Room room({}, {kLoader});
    std::vector<std::unique_ptr<Client>> loaders;
    for (int i = 0; i < 4; ++i)
        loaders.push_back(openLobby(room));
    auto other = openLobby(room);
    ASSERT_TRUE(other->waitForReply(other->send("ClientPing")));
    std::optional<CLoginLoop> loop;
    loop.emplace(loaders, kLoader);
    const pid_t pid = room.process().pid();
    const double cpuBefore = processCpuSeconds(pid);
    const auto began = Clock::now();
    const auto until = began + std::chrono::seconds(4);
    const CPingRun run = pingWhile(room, *other,
                                   [&](std::chrono::milliseconds pace)
                                   {
                                       std::this_thread::sleep_for(pace);
                                       return Clock::now() >= until;
                                   });
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double cores = (processCpuSeconds(pid) - cpuBefore) / seconds;
    const int logins = loop->logins();
    loop.reset();
    const std::string log = room.conversation();
    std::printf("%d logins in %.1f s; %zu answers to the other client, the worst in %lld ms; the room used "
                "%.2f of a core\n",
                logins, seconds, run.answers, ms(run.worst), cores);
    EXPECT_GT(logins, 4);
    EXPECT_EQ(std::string::npos, log.find("the turn up to Login held the room"))
        << "a login's hash on the loop";
    EXPECT_LT(ms(run.worst), kLooseAnswerBound.count());
    EXPECT_LT(cores, 0.5);
}

// A client asks for a long list and never reads it: once the room has handed all of it to the
// kernel, its queue is empty, but the bytes still wait in the kernel's; after the backlog's time
// without any of them taken, the connection is closed, and another client is answered throughout.
TEST(Load, AReaderWhoseRepliesWaitInTheKernelIsClosedAfterTheBacklogTime)
{
    Room room({"--tables", "3000", "--tournaments", "0", "--seed", "7", "--backlog-seconds", "2"});
    auto reader = openLobby(room);
    // A small receive buffer: the list fills it, and the rest waits in the room's send queue.
    const int small = 4096;
    ::setsockopt(reader->descriptor(), SOL_SOCKET, SO_RCVBUF, &small, sizeof(small));
    reader->send(tablesRequest(*reader));
    EXPECT_TRUE(room.waitForConversation("bytes have waited in the kernel"))
        << room.conversation().substr(0, 4000);
    auto other = openLobby(room);
    EXPECT_TRUE(other->waitForReply(other->send("ClientPing")));
}
