#pragma once

#include "cconnectionlimits.h"

#include <httplib.h>

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace localroom
{

// Admits connections under the caps and serves each with bounded reads and writes: a client that
// sends its headers, body or handshake too slowly, or stops reading, loses its connection. A
// connection is waiting while its handshake or a request's headers have not all come; the
// per-address cap counts waiting connections only, and a new connection past it, or past the most
// in all, ends the longest waiting one (of its address, else of any) instead of being refused, so
// a client that sends its request at once is served whatever slow clients hold. Of the waiting
// connections those younger than kFreshMs go last, oldest first: their first bytes may not even
// have been taken from the socket yet. Of the others those that have waited a quarter of the
// header time (at most 500 ms) go before the younger ones; within each, those whose bytes wait in
// the kernel unread (the side is behind on them, not their clients) go after the others, and of
// the others the one that has sent the fewest bytes of its wait goes first (a handshake never
// begun, a request a byte at a time), among equals the oldest. Only when no connection waits is a
// new one refused.
class CConnectionGuard
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFreshMs = 50;
    // A waiting connection as the choice of the one to end sees it.
    struct CWaiting
    {
        Clock::time_point since{}; // its wait began
        std::uint64_t bytes = 0;   // taken from its socket since
        std::uint64_t unread = 0;  // in the kernel, not taken yet
    };
    // The index of the waiting connection a new one ends at `now`; waiting.size() when none waits.
    static std::size_t chooseToEnd(const std::vector<CWaiting>& waiting, Clock::time_point now, int headerMs);

    using Process = std::function<bool(httplib::Stream&, bool closeConnection, bool& connectionClosed)>;

    explicit CConnectionGuard(CConnectionLimits limits = CConnectionLimits());

    const CConnectionLimits& limits() const { return m_limits; }
    // Serves one accepted socket (TLS when a context is given) and closes it.
    bool serve(int socket, SSL_CTX* tls, const Process& process);
    // Called by a handler: the connection ends once its answer is sent (what the client still
    // sends is drained for a moment, so that it reads the answer).
    static void closeAfterAnswer();

    int open() const;
    // The waiting connections from the address.
    int openFrom(const std::string& address) const;
    // Connections refused at once for a cap, and waiting ones ended for a new one, so far.
    long refused() const { return m_refused.load(); }
    long evicted() const { return m_evicted.load(); }

private:
    struct CSlot
    {
        std::string address;
        int socket = -1;
        bool waiting = true;
        Clock::time_point since{};
        std::uint64_t bytes = 0; // received from the client since its wait began
    };
    // The connection's slot id, or 0 when it is refused.
    long admit(const std::string& address, int socket);
    // Before the socket closes: the slot goes, so that no eviction can reach a reused descriptor.
    void release(long slot);
    void setWaiting(long slot, bool waiting);
    void addReceived(long slot, std::uint64_t bytes);
    // Ends the longest waiting connection (of the address when given); false when none waits.
    bool evictLocked(const std::string* address);

    CConnectionLimits m_limits;
    mutable std::mutex m_mutex;
    std::map<long, CSlot> m_slots;
    std::map<std::string, int> m_perAddress; // waiting connections by address
    long m_nextSlot = 1;
    int m_open = 0;
    std::atomic<long> m_evicted{0};
    std::atomic<long> m_refused{0};
    std::chrono::steady_clock::time_point m_lastLogged{};
    std::chrono::steady_clock::time_point m_lastEvictionLogged{};
};

// A thread for every connection up to a most: no slow connection waits behind another. Threads
// made stay until the shutdown and take the next connections.
class CConnectionThreads : public httplib::TaskQueue
{
public:
    // The threads' nice value: under the room's loop, which goes first when they share a core
    // (a burst of web requests, their TLS and parsing, would otherwise delay every table and
    // lobby), above the room's workers.
    static constexpr int kNiceness = 5;

    explicit CConnectionThreads(int most);
    ~CConnectionThreads() override;

    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

private:
    void work();

    const int m_most;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    int m_running = 0;
    bool m_stopping = false;
};

// An httplib server (plain or TLS) whose connections the guard serves, with a wider backlog.
template <class Base> class CGuardedServer : public Base
{
public:
    template <class... Args>
    explicit CGuardedServer(CConnectionGuard& guard, Args&&... args)
        : Base(std::forward<Args>(args)...), m_guard(guard)
    {
        this->new_task_queue = [&guard] { return new CConnectionThreads(guard.limits().most); };
    }

    // After binding: the listen queue holds this many connections.
    void widenBacklog(int backlog) { ::listen(this->svr_sock_, backlog); }

private:
    bool process_and_close_socket(socket_t sock) override
    {
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_base_of_v<httplib::SSLServer, Base>)
            tls = this->ssl_context();
        return m_guard.serve(
            sock, tls,
            [this](httplib::Stream& stream, bool closeConnection, bool& connectionClosed)
            { return this->process_request(stream, closeConnection, connectionClosed, nullptr); });
    }

    CConnectionGuard& m_guard;
};

} // namespace localroom
