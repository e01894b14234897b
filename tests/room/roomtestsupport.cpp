/*
 * Runs the room program as a child process for tests and talks to it over TLS. A Room adds its
 * accounts in a first run of the program, then starts it on leased ports, reads the ports back
 * from its output and keeps them through a kill and restart. A Client has to be connected before
 * it sends; whatever it reads goes into one queue of unclaimed messages, from which the waiting
 * methods take the first that matches. Login loops and floods drive such clients from threads of
 * their own, so the test must leave those clients alone and alive until the loop or flood is
 * destroyed.
 */
#include "roomtestsupport.h"

#include "catalogue/catalogue.h"
#include "serializer/cprotocol.h"

#include "lum/Net/enetexception.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <mutex>
#include <openssl/ssl.h>
#include <poll.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace roomtest
{

using lum::base::CStringUtf8;

void registerCatalogueOnce()
{
    static std::once_flag once;
    // Other suites of the program may have registered it already.
    std::call_once(once,
                   []
                   {
                       // A null type means the catalogue is not there yet; any type of the
                       // catalogue would serve as the sign.
                       if (CProtocol::instance().messageType("ClientPing") == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
}

std::string sourceFile(const std::string& relative)
{
    return std::string(KAV_TEST_SOURCE_DIR) + "/" + relative;
}

// A file that cannot be opened reads as an empty string, with no error raised.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace
{

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    if (at == std::string::npos)
        return 0;
    return std::atoi(output.c_str() + at + prefix.size());
}

// The first port of the kernel's ephemeral range (net.ipv4.ip_local_port_range).
int ephemeralLow()
{
    std::ifstream in("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0;
    // An unreadable file or a value that is not positive falls back to 32768.
    return in >> low && low > 0 ? low : 32768;
}

// Ports for a room's first start, below the ephemeral range: outgoing connections and servers bound
// to port 0 never get those, so the ports a killed room frees stay free for its restart on them
// (an ephemeral one was taken in between under load). Each port is leased by a locked file in a
// folder all test processes share, held for the room's life: the rooms of other test processes
// pick other ports while this one is down between a kill and its restart (seen as a restart
// refused with "Address already in use" when ctest ran thirty tests side by side). None (the
// room's own choice) where the range leaves no room below it.
std::vector<std::string> freshPortArgs(std::vector<int>& leases)
{
    constexpr int kLow = 10000;
    const int high = ephemeralLow();
    // With the range starting at 32768 there are 22768 ports to choose from; with one starting at
    // 10500 there are just 500, so no arguments are returned and the constructor does not retry a
    // refused start.
    if (high - kLow < 1000)
        return {};
    // The generator is shared by all rooms of the process, so threads that make rooms at once take
    // turns. Its random seed lets test processes running side by side draw different ports.
    static std::mutex guard;
    static std::mt19937 chance{std::random_device{}()};
    const std::lock_guard<std::mutex> lock(guard);
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kav-test-ports";
    // The mode given to mkdir is cut by the umask, so the maker sets it again: test processes of
    // other users need to write here too. The sticky bit keeps them from deleting each other's
    // files.
    if (::mkdir(folder.c_str(), 01777) == 0)
        ::chmod(folder.c_str(), 01777);
    // A port whose file cannot be locked is another room's; one whose file cannot be made at all is
    // taken unleased, as before leases.
    const auto lease = [&](int port)
    {
        const std::string file = folder + "/" + std::to_string(port);
        // Close-on-exec matters: a child that inherited the descriptor would keep the lock after
        // this process gave it back.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return true;
        // The lock belongs to this opening of the file, so a second room in the same process is
        // refused as well. The kernel drops it when the process dies, so a crashed test leaves a
        // file behind but no lease.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            ::close(fd);
            return false;
        }
        leases.push_back(fd);
        return true;
    };
    std::uniform_int_distribution<int> pick(kLow, high - 1);
    std::vector<int> ports;
    // A port already chosen is rejected before a lease is tried, and a refused one is simply drawn
    // again. The duplicate check is needed because a port taken unleased has no lock that would
    // refuse it the second time.
    while (ports.size() < 3)
        if (const int port = pick(chance);
            std::find(ports.begin(), ports.end(), port) == ports.end() && lease(port))
            ports.push_back(port);
    return {"--lobby-port", std::to_string(ports[0]), "--app-port", std::to_string(ports[1]),
            "--game-port",  std::to_string(ports[2])};
}

// Gives the leases of freshPortArgs back.
void releasePorts(std::vector<int>& leases)
{
    // Closing the descriptor drops the lock; the file itself stays for the next room that draws
    // the port.
    for (const int fd : leases)
        ::close(fd);
    leases.clear();
}

// The room program: the built one, or the one KAV_LOCALROOM names (a benchmark comparing two builds
// in one run).
std::string roomExecutable()
{
    const char* chosen = std::getenv("KAV_LOCALROOM");
    // A variable that is set but empty counts as not set.
    return chosen != nullptr && *chosen != '\0' ? std::string(chosen) : std::string(LOCALROOM_EXECUTABLE);
}

} // namespace

// Runs a program to its end and appends what it prints to output. Returns its exit code, or 128
// plus the signal that ended it: a run killed at the deadline gives 128 + 9 = 137, so callers can
// treat any nonzero result as a failure.
int Room::runToEnd(const std::vector<std::string>& args, const std::string& input, std::string& output)
{
    const nettest::ChildPipes child = nettest::spawnWithPipes(args);
    // The input is short: it fits the pipe.
    if (!input.empty() && write(child.in, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        output += "(input not written)";
    // The child sees the end of its input here; a program that reads until then would otherwise
    // wait for the whole minute.
    close(child.in);
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline)
    {
        // The poll wakes at least every 100 ms, so a silent child cannot hide the deadline from
        // the loop.
        pollfd p{child.out, POLLIN, 0};
        poll(&p, 1, 100);
        const ssize_t n = read(child.out, buffer, sizeof(buffer));
        if (n == 0)
            break;
        if (n > 0)
            output.append(buffer, static_cast<size_t>(n));
    }
    close(child.out);
    int status = 0;
    // The kill has to come before waitpid, which would block for as long as a hung child lives.
    if (std::chrono::steady_clock::now() >= deadline)
        ::kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Room::Room(const std::vector<std::string>& extraArgs, const std::vector<AccountSpec>& accounts)
{
    registerCatalogueOnce();
    if (!accounts.empty())
    {
        // One run adds all accounts. Logins and flags go on the command line, while the secrets go
        // through the input in the same order: for each account a line with the password, then one
        // with the code if it has one.
        std::vector<std::string> args = {roomExecutable(), "--dir", m_dir.path()};
        std::string input;
        for (const AccountSpec& account : accounts)
        {
            args.push_back("--add-account");
            args.push_back(account.login);
            if (!account.flags.empty())
            {
                args.push_back("--flags");
                args.push_back(account.flags);
            }
            input += account.password + "\n";
            if (!account.code.empty())
                input += account.code + "\n";
        }
        std::string out;
        if (runToEnd(args, input, out) != 0)
            throw std::runtime_error("cannot add the accounts: " + out);
    }
    m_extraArgs = extraArgs;
    // A port picked may be another process's: other ones are picked.
    for (int attempt = 1;; ++attempt)
    {
        // The leases of a refused attempt go back first, so at most one set of ports is held at a
        // time.
        releasePorts(m_portLeases);
        const std::vector<std::string> ports = freshPortArgs(m_portLeases);
        try
        {
            start(ports);
            return;
        }
        catch (const std::runtime_error& e)
        {
            // Just a port conflict is worth another try, and only while ports were picked here.
            // Any other failure, or the twentieth conflict, goes to the caller. The test relies on
            // start() putting the room's output into the exception text.
            if (ports.empty() || attempt == 20 ||
                std::string(e.what()).find("Address already in use") == std::string::npos)
            {
                // The destructor does not run for an object whose constructor throws, so the
                // leases are given back here.
                releasePorts(m_portLeases);
                throw;
            }
            // The output of the refused room is saved now, because the next start() replaces
            // m_process.
            m_refusedStarts += m_process->output();
        }
    }
}

void Room::killAndRestart()
{
    m_process->killNow();
    // The old process object has to go before start(): make_unique builds the new one before the
    // assignment would destroy the old one. The ports are those the last start read back, and
    // their leases are still held.
    m_process.reset();
    start({"--lobby-port", std::to_string(m_lobbyPort), "--app-port", std::to_string(m_appPort),
           "--game-port", std::to_string(m_gamePort)});
}

// Leaves the room down with its folder, port numbers and leases intact, so that restart() can
// bring it back where clients expect it. A stop() in between finds no process and checks nothing.
void Room::kill()
{
    m_process->killNow();
    m_process.reset();
}

void Room::restart()
{
    start({"--lobby-port", std::to_string(m_lobbyPort), "--app-port", std::to_string(m_appPort),
           "--game-port", std::to_string(m_gamePort)});
}

// Starts the program and returns once it has said it is ready and its three ports are known;
// otherwise it throws with the output so far. The room's folder is the same at each start, so a
// restarted room finds what the earlier one kept.
void Room::start(const std::vector<std::string>& portArgs)
{
    std::vector<std::string> args = {roomExecutable(), "--dir", m_dir.path(), "--stop-on-eof"};
    // The anti-bot prompt comes a set time into play, so a slow run would meet it where a quick one
    // does not: only a test that asks for prompts gets them.
    if (std::find(m_extraArgs.begin(), m_extraArgs.end(), "--antibot-prompts") == m_extraArgs.end())
        args.insert(args.end(), {"--antibot-prompts", "0"});
    // Tests read the conversation log whole: it rolls over only in a test that asks for it (which
    // reads what the room counted of it instead).
    if (std::find(m_extraArgs.begin(), m_extraArgs.end(), "--log-roll-kib") == m_extraArgs.end())
        args.insert(args.end(), {"--log-roll-kib", "1000000"});
    args.insert(args.end(), m_extraArgs.begin(), m_extraArgs.end());
    args.insert(args.end(), portArgs.begin(), portArgs.end());
    m_process = std::make_unique<nettest::PeerProcess>(args);
    if (m_process->waitForLine("localroom: ready", std::chrono::seconds(60)).empty())
        throw std::runtime_error("the room did not start: " + m_process->output());
    // The ports are read from the output even when they were asked for, since without port
    // arguments the room chooses its own.
    m_lobbyPort = portAfter(m_process->output(), "localroom: lobby 127.0.0.1:");
    m_appPort = portAfter(m_process->output(), "localroom: app 127.0.0.1:");
    m_gamePort = portAfter(m_process->output(), "localroom: game 127.0.0.1:");
    if (m_lobbyPort <= 0 || m_appPort <= 0 || m_gamePort <= 0)
        throw std::runtime_error("the room printed no ports: " + m_process->output());
}

// Stops the room and adds a test failure, without throwing, if it did not exit in time, did not
// print its closing line or printed a sanitizer report. The output is returned in either case.
std::string stopRoom(nettest::PeerProcess& process)
{
    // The end of its input stops the room the ordinary way, so its sanitizers report what they found.
    process.closeInput();
    const bool exited = process.waitForExit(kLimit);
    process.stop();
    const std::string out = process.output();
    if (!exited || out.find("localroom: stopped") == std::string::npos ||
        out.find("Sanitizer") != std::string::npos || out.find("runtime error") != std::string::npos ||
        out.find("Fatal") != std::string::npos)
        ADD_FAILURE() << "the room did not stop cleanly:\n" << out;
    return out;
}

// May be called more than once: after the first call m_process is null and the output is just
// returned again.
std::string Room::stop()
{
    if (m_process)
    {
        m_stoppedOutput = stopRoom(*m_process);
        m_process.reset();
    }
    return output();
}

Room::~Room()
{
    // Noted before stop(), which clears m_process. A room the test stopped or killed itself is
    // therefore not printed here.
    const bool running = m_process != nullptr;
    const std::string out = stop();
    // What the room printed and said helps to read a failure.
    if (running &&
        (::testing::Test::HasFailure() || ::testing::UnitTest::GetInstance()->failed_test_count() > 0))
        std::cerr << "--- room output\n" << out << "--- conversation\n" << conversation() << std::endl;
    releasePorts(m_portLeases);
}

// Reads the totals from the last "logged" line of the output, so a later line wins over an earlier
// one. Without such a line the counts are returned as they were constructed.
ConversationCounts conversationCounts(const std::string& output)
{
    ConversationCounts counts;
    const std::string mark = "localroom: logged ";
    const std::size_t at = output.rfind(mark);
    if (at == std::string::npos)
        return counts;
    const std::size_t from = at + mark.size();
    const std::string line = output.substr(from, output.find('\n', from) - from);
    // "12 messages in and 14 out, events: accepted 2, closed (replies not read) 1"
    std::istringstream head(line);
    std::string word;
    // The three words skipped are "messages", "in" and "and"; the second number stops at the space
    // before "out".
    head >> counts.messagesIn >> word >> word >> word >> counts.messagesOut;
    const std::size_t events = line.find("events:");
    if (events == std::string::npos)
        return counts;
    std::istringstream items(line.substr(events + 7));
    for (std::string item; std::getline(items, item, ',');)
    {
        // The name runs from the first non-blank to the last space, since names may hold spaces
        // themselves: " closed (replies not read) 1" gives "closed (replies not read)" and 1. An
        // item of a single word has its last space before the word and is left out.
        const std::size_t first = item.find_first_not_of(' ');
        const std::size_t space = item.rfind(' ');
        if (first != std::string::npos && space != std::string::npos && space > first)
            counts.events[item.substr(first, space - first)] = std::stol(item.substr(space + 1));
    }
    return counts;
}

bool Room::waitForConversation(const std::string& text) const
{
    return nettest::pumpUntil([&] { return conversation().find(text) != std::string::npos; }, {}, kLimit);
}

// Begins a connection without waiting for it: the socket does not block, so waitConnected() has to
// follow before anything is sent. A local address in "from" is bound with port 0, which lets the
// kernel choose the port.
Client::Client(const std::string& caPem, int port, const std::string& from)
{
    registerCatalogueOnce();
    m_context = std::make_unique<lum::base::net::CSSLContext>(false, CStringUtf8("TLSv1.2"));
    m_context->addTrustedCertificates(CStringUtf8(caPem));
    // An end of stream without a TLS close then reads as an error, so the two closes differ.
    SSL_CTX_clear_options(m_context->handle(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    m_socket = std::make_unique<lum::base::net::CSSLSocket>(false, m_context.get());
    m_socket->setNonBlockMode(true);
    if (!from.empty())
        m_socket->bind(CStringUtf8(from), 0);
    m_socket->connect(CStringUtf8("127.0.0.1"), port);
}

Client::~Client()
{
    // The socket goes before the context it was made from.
    m_socket.reset();
}

bool Client::waitConnected(std::chrono::milliseconds limit)
{
    return nettest::pumpUntil(
               [&]
               {
                   try
                   {
                       if (m_socket->isConnecting())
                           m_socket->checkConnect();
                   }
                   catch (const std::exception& e)
                   {
                       m_closeError = e.what();
                       m_closed = true;
                       // True ends the wait at once on a refused connection or failed handshake;
                       // the isConnected() check after the wait then makes the result false, and
                       // closeError() tells why.
                       return true;
                   }
                   return !m_socket->isConnecting();
               },
               {m_socket->getHandle()}, limit) &&
           m_socket->isConnected();
}

Message Client::make(const char* typeName) const
{
    const CMessageType* type = CProtocol::instance().messageType(typeName);
    if (type == nullptr)
        throw std::logic_error(std::string("unknown type ") + typeName);
    return CProtocol::instance().createMessage(nullptr, type->id());
}

// Returns the message's id, which waitForReply() looks for in the reply. While part of the message
// is still unsent it also reads, so a peer busy writing to this client cannot block both sides;
// what arrives meanwhile stays in m_unclaimed.
std::uint32_t Client::send(const Message& message)
{
    m_distiler.write(*m_socket, *message);
    nettest::pumpUntil(
        [&]
        {
            m_distiler.flush(*m_socket);
            if (!m_distiler.hasPendingWrite())
                return true;
            // A peer that went away takes nothing more.
            pumpOnce();
            return m_closed;
        },
        {}, kLimit);
    return message->messageId();
}

// Never waits and never reads. False means an earlier message is still partly unsent and this one
// was not taken, so the caller may offer it again; at most one message is pending at a time.
bool Client::trySend(const Message& message)
{
    m_distiler.flush(*m_socket);
    if (m_distiler.hasPendingWrite())
        return false;
    m_distiler.write(*m_socket, *message);
    return true;
}

// True as long as something is still unsent.
bool Client::pumpAndFlush()
{
    m_distiler.flush(*m_socket);
    pumpOnce();
    return m_distiler.hasPendingWrite();
}

std::uint32_t Client::send(const char* typeName)
{
    return send(make(typeName));
}

// Goes round the distiler, so a test can send broken or partial frames. The socket may take less
// than it is offered: done counts what went, and the next round goes on from there.
void Client::sendRaw(const std::string& bytes)
{
    std::size_t done = 0;
    nettest::pumpUntil(
        [&]
        {
            done += m_socket->send(bytes.data() + done, bytes.size() - done);
            return done == bytes.size();
        },
        {}, kLimit);
}

std::uint32_t Client::sendVersion(unsigned protocolVersion)
{
    Message m = make("ClientVersion");
    m->set("clientVersion", "ZudUzivo");
    m->set<unsigned int>("protocolVersion", protocolVersion);
    m->set("locale", "en");
    return send(m);
}

// Reads every message that is complete by now. A network error marks the connection closed, while
// a message that cannot be read is noted as a read error and leaves it open; the network handler
// stands first to keep the two apart.
void Client::pumpOnce()
{
    while (!m_closed)
    {
        Message message;
        try
        {
            message = m_distiler.read(*m_socket, nullptr);
        }
        catch (const lum::base::net::ENetException& e)
        {
            m_closeError = e.what();
            m_closed = true;
            return;
        }
        catch (const std::exception& e)
        {
            // The first read error is kept, as later ones may merely follow from it.
            if (m_readError.empty())
                m_readError = e.what();
            m_distiler.resetRead();
            return;
        }
        if (!message)
            break;
        m_unclaimed.push_back(std::move(message));
    }
    // A close can also show in the socket's state without an exception. Messages read before it
    // stay in the queue and can still be claimed.
    if (m_socket->isClosed() || m_socket->isDisconnected())
        m_closed = true;
}

// Takes the first matching message out of the queue and leaves the others in order, so replies can
// be awaited in another order than they came. Returns null when the limit passes or the connection
// closes.
Message Client::waitFor(const std::function<bool(const Poker::CMessage&)>& test,
                        std::chrono::milliseconds limit)
{
    Message found;
    nettest::pumpUntil(
        [&]
        {
            pumpOnce();
            for (auto it = m_unclaimed.begin(); it != m_unclaimed.end(); ++it)
            {
                if (test(**it))
                {
                    found = std::move(*it);
                    m_unclaimed.erase(it);
                    return true;
                }
            }
            // Checked after the queue, so a message that arrived just before the close is still
            // found.
            return m_closed;
        },
        {m_socket->getHandle()}, limit);
    return found;
}

Message Client::waitForType(const char* typeName, std::chrono::milliseconds limit)
{
    return waitFor([typeName](const Poker::CMessage& m) { return m.type().name() == CStringUtf8(typeName); },
                   limit);
}

Message Client::waitForReply(std::uint32_t requestId, std::chrono::milliseconds limit)
{
    // Not every type has the field, so it is asked for before it is read.
    return waitFor([requestId](const Poker::CMessage& m)
                   { return m.type().hasField("srcMsgId") && m.get<unsigned int>("srcMsgId") == requestId; },
                   limit);
}

// Sends a ping and returns what was queued besides its reply, including messages left from earlier
// waits. A test can use it to show that something was not sent, without waiting out a time limit.
std::vector<Message> Client::drainWithFence()
{
    const std::uint32_t fence = send("ClientPing");
    std::vector<Message> before;
    Message reply = waitForReply(fence);
    if (!reply)
        throw std::runtime_error("the fence ping was not answered");
    // Messages come in order: everything read before the fence's reply was sent before it.
    std::vector<Message> rest;
    for (auto& m : m_unclaimed)
        before.push_back(std::move(m));
    m_unclaimed.clear();
    return before;
}

bool Client::waitClosed(std::chrono::milliseconds limit)
{
    nettest::pumpUntil(
        [&]
        {
            pumpOnce();
            return m_closed;
        },
        {m_socket->getHandle()}, limit);
    return m_closed;
}

bool Client::waitReadError(std::chrono::milliseconds limit)
{
    nettest::pumpUntil(
        [&]
        {
            pumpOnce();
            return !m_readError.empty() || m_closed;
        },
        {m_socket->getHandle()}, limit);
    // The wait also ends on a close, but only a message that could not be read counts as success.
    return !m_readError.empty();
}

// Returns a client that has been through the lobby's opening but is not logged in. The three
// messages may arrive in any order, since each wait leaves the others in the queue.
std::unique_ptr<Client> openLobby(Room& room)
{
    auto client = std::make_unique<Client>(room.caPem(), room.lobbyPort());
    if (!client->waitConnected())
        throw std::runtime_error("no TLS connection to the lobby: " + client->closeError());
    const std::uint32_t version = client->sendVersion();
    if (!client->waitForReply(version) || !client->waitForType("LobbyState") ||
        !client->waitForType("ConfigureClient"))
        throw std::runtime_error("no opening from the lobby");
    return client;
}

double processCpuSeconds(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last parenthesis is searched for because the command name may itself hold spaces and
    // parentheses.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i >= 12)
            ticks += std::stol(field);
    // User and system time together, in clock ticks: 250 ticks at 100 a second are 2.5 seconds.
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

CLoginLoop::CLoginLoop(const std::vector<std::unique_ptr<Client>>& clients, const AccountSpec& account)
{
    for (const auto& loader : clients)
        m_threads.emplace_back(
            [this, account, client = loader.get()]
            {
                while (!m_stop)
                {
                    const Message reply =
                        client->waitForReply(sendLogin(*client, account.login, account.password));
                    // A missing reply or any result other than 2, the code for a successful login,
                    // ends this client's thread while the others go on.
                    if (!reply || reply->get<int>("resultCode") != 2)
                        return;
                    ++m_logins;
                    // Whatever else the login brought is dropped, or the queue would grow with
                    // each round.
                    client->unclaimed().clear();
                }
            });
}

CLoginLoop::~CLoginLoop()
{
    // A thread sees the flag between two logins, so the join may last as long as the login under
    // way.
    m_stop = true;
    for (std::thread& thread : m_threads)
        thread.join();
}

// The port may be that of any role, but the lobby flag has to fit it: LobbyState and UserDetails
// are awaited only when it is set, and waiting for them elsewhere would end in an exception.
std::unique_ptr<Client> loggedInClient(Room& room, int port, bool lobby, const AccountSpec& account)
{
    constexpr int kLoggedIn = 2;
    auto client = std::make_unique<Client>(room.caPem(), port);
    if (!client->waitConnected())
        throw std::runtime_error("no TLS connection: " + client->closeError());
    const std::uint32_t version = client->sendVersion();
    if (!client->waitForReply(version) || (lobby && !client->waitForType("LobbyState")) ||
        !client->waitForType("ConfigureClient"))
        throw std::runtime_error("no opening");
    const Message reply = client->waitForReply(sendLogin(*client, account.login, account.password));
    if (!reply || reply->get<int>("resultCode") != kLoggedIn)
        throw std::runtime_error("login failed");
    if (lobby && !client->waitForType("UserDetails"))
        throw std::runtime_error("no user details");
    return client;
}

std::uint32_t sendLogin(Client& client, const std::string& login, const std::string& password,
                        const std::string& code)
{
    Message m = client.make("Login");
    m->set("login", CStringUtf8(login));
    m->set("password", CStringUtf8(password));
    m->set("tfaAuth", CStringUtf8(code));
    m->set<int>("tfaType", '_');
    return client.send(m);
}

Flood::Flood(const std::vector<std::unique_ptr<Client>>& clients,
             const std::function<Message(Client&)>& request)
    : m_clients(clients)
{
    std::vector<Message> requests;
    // Requests are built here, before the thread exists, one for each client; the thread then
    // sends the same message again and again.
    for (const auto& client : clients)
        requests.push_back(request(*client));
    m_thread = std::thread([this, r = std::move(requests)]() mutable { run(std::move(r)); });
}

Flood::~Flood()
{
    m_stop = true;
    m_thread.join();
}

bool Flood::waitAllClosed(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The count is checked before waiting, so clients that were closed before this call are not
    // missed.
    return m_changed.wait_for(lock, limit, [this] { return m_closed == m_clients.size(); });
}

// Offers each open client its request in turn, as fast as the sockets take them. Nothing reads the
// replies, so they pile up on the room's side until it closes the connection, which shows here as
// an exception from trySend().
void Flood::run(std::vector<Message> requests)
{
    std::vector<bool> gone(m_clients.size(), false);
    std::size_t closed = 0;
    std::vector<pollfd> waiting;
    while (!m_stop && closed < m_clients.size())
    {
        bool wrote = false;
        waiting.clear();
        for (std::size_t i = 0; i < m_clients.size(); ++i)
        {
            if (gone[i])
                continue;
            try
            {
                if (m_clients[i]->trySend(requests[i]))
                {
                    wrote = true;
                    ++m_written;
                }
                else
                    waiting.push_back(pollfd{m_clients[i]->descriptor(), POLLOUT, 0});
            }
            catch (const std::exception&)
            {
                gone[i] = true; // closed by the room
                ++closed;
                // The local count belongs to this thread; the shared one is set under the lock
                // that waitAllClosed() waits with, so the wake-up cannot be lost.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_closed = closed;
                m_changed.notify_all();
            }
        }
        // Nothing taken: wait until a socket takes more or the room closes one (POLLERR,
        // POLLHUP); the limit only lets the destructor's stop be seen.
        if (!wrote && !waiting.empty())
            ::poll(waiting.data(), waiting.size(), 50);
    }
}

} // namespace roomtest
