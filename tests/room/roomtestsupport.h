#pragma once

// A localroom process started on free loopback ports in a folder of its own, and a scripted client
// built from the protocol code and the TLS sockets that talks to it.

#include "../net/nettestsupport.h"

#include "serializer/cmessage.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace roomtest
{

using Message = std::unique_ptr<Poker::CMessage>;

// The factor KAV_TEST_TIME_SCALE stretches the tests' time limits by (1 to 99; 1 when unset or
// not a number), for slow builds on a loaded machine.
inline int timeScale()
{
    const char* text = std::getenv("KAV_TEST_TIME_SCALE");
    const int scale = text != nullptr ? std::atoi(text) : 1;
    return scale >= 1 && scale <= 99 ? scale : 1;
}

// Generous bound for anything the room does on loopback.
inline const std::chrono::milliseconds kLimit{60000 * timeScale()};

// Makes the catalogue known once per process.
void registerCatalogueOnce();

std::string sourceFile(const std::string& relative);
std::string readFile(const std::string& path);

// One account for --add-account: flags as the option takes them, the code for "tfa".
struct AccountSpec
{
    std::string login;
    std::string password;
    std::string flags;
    std::string code;
};

// Stops a room started with --stop-on-eof and checks that it ended cleanly; its output.
std::string stopRoom(nettest::PeerProcess& process);

// What a stopped room counted of its conversation ("localroom: logged ..."), rolled away or not.
struct ConversationCounts
{
    long messagesIn = -1; // -1: the output holds no counts
    long messagesOut = -1;
    std::map<std::string, long> events;
    // The count of an event's name, or name and reason ("closed (replies not read)"); 0 for none.
    long event(const std::string& name) const
    {
        const auto found = events.find(name);
        return found != events.end() ? found->second : 0;
    }
};
ConversationCounts conversationCounts(const std::string& output);

class Room
{
public:
    // Adds the accounts, then starts the room with the extra arguments and waits until it is ready.
    explicit Room(const std::vector<std::string>& extraArgs = {},
                  const std::vector<AccountSpec>& accounts = {});
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    int lobbyPort() const { return m_lobbyPort; }
    int appPort() const { return m_appPort; }
    int gamePort() const { return m_gamePort; }
    const std::string& dir() const { return m_dir.path(); }
    std::string caPem() const { return readFile(m_dir.file("ca.pem")); }
    // Its output since the first start, those on ports another process held included (the first
    // start prints the test account it made).
    std::string output() const
    {
        return m_refusedStarts + (m_process ? m_process->output() : m_stoppedOutput);
    }
    // Stops the room the ordinary way, checks that it ended cleanly and returns its output.
    std::string stop();
    // The conversation log, the part it rolled over into first. What rolled away before is only
    // counted (conversationCounts of the output of stop()).
    std::string conversation() const
    {
        return readFile(m_dir.file("conversation.log.1")) + readFile(m_dir.file("conversation.log"));
    }
    // Waits until the conversation log holds the text.
    bool waitForConversation(const std::string& text) const;
    nettest::PeerProcess& process() { return *m_process; }
    // Kills the room at once and starts it again in the same folder on the same ports, with
    // the same arguments: what it held in memory (seats, hands, sessions) is gone.
    void killAndRestart();
    // Kills the room at once and leaves it stopped.
    void kill();
    // Starts the room stopped by kill() again, on the same ports with the same arguments.
    void restart();

    // Runs the program to its end with the arguments (and input); the exit status and output.
    static int runToEnd(const std::vector<std::string>& args, const std::string& input, std::string& output);

private:
    void start(const std::vector<std::string>& portArgs);

    nettest::TempDir m_dir;
    std::vector<std::string> m_extraArgs;
    std::unique_ptr<nettest::PeerProcess> m_process;
    std::string m_refusedStarts;
    std::string m_stoppedOutput;
    int m_lobbyPort = 0;
    int m_appPort = 0;
    int m_gamePort = 0;
    // Locked files naming the ports picked for this room, held until it is gone (see freshPortArgs).
    std::vector<int> m_portLeases;
};

// A client connection driven from the test's thread without blocking.
class Client
{
public:
    // from: the local address to connect from (any of 127.0.0.0/8), else the system's choice.
    Client(const std::string& caPem, int port, const std::string& from = std::string());
    ~Client();

    bool connected() const { return m_socket->isConnected(); }
    // Until the handshake is done; false when it failed or the time ran out.
    bool waitConnected(std::chrono::milliseconds limit = kLimit);

    Message make(const char* typeName) const;
    // Writes the message; returns its message id.
    std::uint32_t send(const Message& message);
    std::uint32_t send(const char* typeName);
    // Writes bytes as they are.
    void sendRaw(const std::string& bytes);
    // Writes the message if the socket takes more now, without waiting and without reading:
    // false when the previous one is still pending. Throws when the connection failed.
    bool trySend(const Message& message);
    // Writes what is pending and reads what has come, without waiting; false once nothing is
    // left pending. Throws when the connection failed.
    bool pumpAndFlush();
    int descriptor() const { return m_socket->getHandle(); }

    // The announcement of a lobby client: "ClientVersion" with the protocol version.
    std::uint32_t sendVersion(unsigned protocolVersion = 135);

    // Reads until a message satisfies the test; null when the time ran out or the connection ended.
    Message waitFor(const std::function<bool(const Poker::CMessage&)>& test,
                    std::chrono::milliseconds limit = kLimit);
    Message waitForType(const char* typeName, std::chrono::milliseconds limit = kLimit);
    Message waitForReply(std::uint32_t requestId, std::chrono::milliseconds limit = kLimit);
    // Sends "ClientPing" and collects every message up to its "Result": what the room sent before.
    std::vector<Message> drainWithFence();

    // Every message read and not yet taken by a wait, oldest first.
    std::vector<Message>& unclaimed() { return m_unclaimed; }

    // Reads until the connection ends or the time runs out; true when it ended.
    bool waitClosed(std::chrono::milliseconds limit = kLimit);
    bool closedCleanly() const { return m_closed && m_closeError.empty(); }
    const std::string& closeError() const { return m_closeError; }
    // The text of the first frame that failed to become a message.
    const std::string& readError() const { return m_readError; }
    bool waitReadError(std::chrono::milliseconds limit = kLimit);

private:
    void pumpOnce();

    std::unique_ptr<lum::base::net::CSSLContext> m_context;
    std::unique_ptr<lum::base::net::CSSLSocket> m_socket;
    Poker::CRawDistiler m_distiler;
    std::vector<Message> m_unclaimed;
    bool m_closed = false;
    std::string m_closeError;
    std::string m_readError;
};

// Connects, announces the version and reads the opening messages ("Result", "LobbyState" on the
// lobby, "ConfigureClient").
std::unique_ptr<Client> openLobby(Room& room);
// A connection to a port of the room, version announced, opening read and logged in; throws
// std::runtime_error when any step fails.
std::unique_ptr<Client> loggedInClient(Room& room, int port, bool lobby, const AccountSpec& account);
// The processor time a process has used so far, user and system, in seconds; 0 when unknown.
double processCpuSeconds(int pid);

// Each client logs in with the account's right password again and again, on a thread of its own,
// until the loop goes (or a login is refused).
class CLoginLoop
{
public:
    CLoginLoop(const std::vector<std::unique_ptr<Client>>& clients, const AccountSpec& account);
    ~CLoginLoop();
    CLoginLoop(const CLoginLoop&) = delete;
    CLoginLoop& operator=(const CLoginLoop&) = delete;
    // Logins made so far.
    int logins() const { return m_logins.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_logins{0};
    std::vector<std::thread> m_threads;
};
std::uint32_t sendLogin(Client& client, const std::string& login, const std::string& password,
                        const std::string& code = std::string());

// Clients that write their request again and again, as fast as the room reads, and never read a
// reply, from a thread of their own until the flood is destroyed. Between writes the thread waits
// until a client's socket takes more or is closed; a client the room closes drops out.
class Flood
{
public:
    Flood(const std::vector<std::unique_ptr<Client>>& clients,
          const std::function<Message(Client&)>& request);
    ~Flood();
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    // Requests written so far.
    long written() const { return m_written; }
    // Waits until every client has been closed by the room or the time ran out; true when all were.
    bool waitAllClosed(std::chrono::milliseconds limit);

private:
    void run(std::vector<Message> requests);

    const std::vector<std::unique_ptr<Client>>& m_clients;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_written{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_closed = 0;
    std::thread m_thread;
};

} // namespace roomtest
