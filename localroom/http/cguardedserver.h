#pragma once

#include "cconnectionlimits.h"

#include <httplib.h>

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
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
// sends its headers, body or handshake too slowly, or stops reading, loses its connection.
class CConnectionGuard
{
public:
    using Process = std::function<bool(httplib::Stream&, bool closeConnection, bool& connectionClosed)>;

    explicit CConnectionGuard(CConnectionLimits limits = CConnectionLimits());

    const CConnectionLimits& limits() const { return m_limits; }
    // Serves one accepted socket (TLS when a context is given) and closes it.
    bool serve(int socket, SSL_CTX* tls, const Process& process);
    // Called by a handler: the connection ends once its answer is sent (what the client still
    // sends is drained for a moment, so that it reads the answer).
    static void closeAfterAnswer();

    int open() const;
    int openFrom(const std::string& address) const;
    // Connections refused at once for a cap, so far.
    long refused() const { return m_refused.load(); }

private:
    bool admit(const std::string& address);
    void release(const std::string& address);

    CConnectionLimits m_limits;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_perAddress;
    int m_open = 0;
    std::atomic<long> m_refused{0};
    std::chrono::steady_clock::time_point m_lastLogged{};
};

// A thread for every connection up to a most: no slow connection waits behind another. Threads
// made stay until the shutdown and take the next connections.
class CConnectionThreads : public httplib::TaskQueue
{
public:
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
