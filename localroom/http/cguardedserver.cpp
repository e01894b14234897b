/*
 * Serves accepted sockets under connection caps and deadlines, and runs them on a bounded set of
 * threads. A connection enters at CConnectionGuard::serve, which admits it into a slot, shakes
 * hands when there is a TLS context, and runs the process callback for one request after another
 * over a CGuardedStream. The stream reports back: the end of the headers takes the slot out of the
 * waiting set, and received bytes add to the count that chooseToEnd weighs when a new connection
 * needs room. Slots, per-address counts and the open count share m_mutex and have to change
 * together.
 */
#include "cguardedserver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <tuple>

namespace localroom
{

namespace
{

using Clock = std::chrono::steady_clock;

// Links a handler to the serve loop below it on the same thread's stack: closeAfterAnswer() sets
// the flag while process() runs, and serve() reads it afterwards. It needs no lock, but a call
// from another thread would not reach the handler's own connection.
thread_local bool t_closeAfterAnswer = false;

// Gives the peer's or the local numeric address. A failed lookup, or a family other than IPv4 and
// IPv6, gives an empty string and leaves the port as it was.
std::string addressOf(int socket, bool peer, int* port = nullptr)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int got = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0)
        return std::string();
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
    {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text));
        if (port != nullptr)
            *port = ntohs(v4->sin_port);
    }
    else if (address.ss_family == AF_INET6)
    {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text));
        if (port != nullptr)
            *port = ntohs(v6->sin6_port);
    }
    return text;
}

// The time left in the form poll() takes. The floor of 0 matters because a negative timeout makes
// poll() wait for ever; the ceiling of 1 << 30 keeps a far deadline within int. The cast drops
// fractions, so with 0.9 ms left the result is 0 and waitFor gives up.
int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

// Waits for the socket to become readable or writable; false when the deadline passed first.
bool waitFor(int socket, short events, Clock::time_point deadline)
{
    for (;;)
    {
        const int ms = msUntil(deadline);
        if (ms <= 0)
            return false;
        pollfd p{socket, events, 0};
        // An interrupted poll goes round again with what is left of the time, so signals cannot
        // stretch the deadline. A hang-up or socket error also counts as ready here; the caller's
        // next read or write then meets it.
        const int got = ::poll(&p, 1, ms);
        if (got > 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
    }
}

// A connection's bytes with deadlines: the headers of each request must arrive in time, each
// read of a body within the idle time and the whole body in its time, each write within its.
class CGuardedStream : public httplib::Stream
{
public:
    // waiting: told when the connection ends waiting for a request's headers; received: of the
    // bytes as they are taken from the socket.
    CGuardedStream(int socket, SSL* ssl, const CConnectionLimits& limits, std::function<void(bool)> waiting,
                   std::function<void(std::size_t)> received)
        : m_socket(socket), m_ssl(ssl), m_limits(limits), m_waiting(std::move(waiting)),
          m_received(std::move(received))
    {
    }

    // A new request begins: its headers are due by the deadline.
    void beginRequest(Clock::time_point headersDue)
    {
        // The buffer is left alone: bytes of a next request that came together with the previous
        // one stay in it and are scanned as read() hands them out.
        m_inHeaders = true;
        m_matched = 0;
        m_deadline = headersDue;
    }
    bool broken() const { return m_broken; }
    // TLS can hold decrypted bytes that poll() on the socket knows nothing of, so SSL_pending is
    // asked too. Without it a request already taken from the socket would look as if it had not
    // come.
    bool buffered() const { return m_begin < m_end || (m_ssl != nullptr && SSL_pending(m_ssl) > 0); }

    // Waits for the first byte of a next request.
    bool waitForRequest(Clock::time_point deadline)
    {
        if (buffered())
            return true;
        // What is fetched here stays in m_buffer for the read() that follows. A passed deadline
        // marks the stream broken, the peer's close sets m_closed; serve() ends the connection in
        // both cases.
        if (!fill(deadline))
            return false;
        return true;
    }

    bool is_readable() const override
    {
        if (buffered())
            return true;
        pollfd p{m_socket, POLLIN, 0};
        return ::poll(&p, 1, m_limits.readIdleMs) > 0;
    }

    bool is_writable() const override
    {
        pollfd p{m_socket, POLLOUT, 0};
        return ::poll(&p, 1, m_limits.writeMs) > 0;
    }

    // Goes to the socket only when the buffer is used up, so a call may return fewer bytes than
    // asked for. The peer's close gives 0, an error or a passed deadline gives -1, and after the
    // latter later reads fail at once.
    ssize_t read(char* ptr, size_t size) override
    {
        if (m_broken)
            return -1;
        if (m_begin == m_end)
        {
            // Headers have one fixed deadline, so a byte now and then buys no time. In a body the
            // nearer of two limits counts: with 10 s left of the body's time and 3 s of idle time
            // a wait ends after 3 s, with 1 s left after 1 s.
            const Clock::time_point deadline =
                m_inHeaders
                    ? m_deadline
                    : std::min(m_deadline, Clock::now() + std::chrono::milliseconds(m_limits.readIdleMs));
            if (!fill(deadline))
                return m_closed ? 0 : -1;
        }
        const std::size_t n = std::min(size, m_end - m_begin);
        std::memcpy(ptr, m_buffer + m_begin, n);
        m_begin += n;
        // Scanned as they are handed out, not as they arrive: the buffer may already hold the next
        // request, whose headers must not count for this one.
        if (m_inHeaders)
            scanHeaders(ptr, n);
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        std::size_t done = 0;
        while (done < size)
        {
            // Renewed in each round, so writeMs limits a pause without progress and not the whole
            // answer: a large file may take long while the client keeps reading.
            const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(m_limits.writeMs);
            // At most 1 MiB a call, which also keeps the length within the int that SSL_write
            // takes.
            const int chunk = static_cast<int>(std::min<std::size_t>(size - done, 1 << 20));
            int wrote = 0;
            if (m_ssl != nullptr)
            {
                wrote = SSL_write(m_ssl, ptr + done, chunk);
                if (wrote <= 0)
                {
                    const int error = SSL_get_error(m_ssl, wrote);
                    // TLS may have to read before it can write, so the wait follows what OpenSSL
                    // asks for. The 0 stands for an error that waiting does not cure.
                    const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                         : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                         : 0;
                    if (events == 0 || !waitFor(m_socket, events, deadline))
                        return fail();
                    continue;
                }
            }
            else
            {
                // MSG_NOSIGNAL turns a write to a closed connection into an error here, where
                // SIGPIPE would by default end the process.
                const ssize_t sent =
                    ::send(m_socket, ptr + done, static_cast<std::size_t>(chunk), MSG_NOSIGNAL);
                if (sent < 0)
                {
                    if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                        !waitFor(m_socket, POLLOUT, deadline))
                        return fail();
                    continue;
                }
                wrote = static_cast<int>(sent);
            }
            done += static_cast<std::size_t>(wrote);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = addressOf(m_socket, true, &port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = addressOf(m_socket, false, &port);
    }
    socket_t socket() const override { return m_socket; }

private:
    ssize_t fail()
    {
        // The serve loop asks for this through broken() and takes no further request from the
        // connection.
        m_broken = true;
        return -1;
    }

    // Reads what has come into the buffer, waiting until the deadline; false at its end, an error
    // or the peer's close.
    bool fill(Clock::time_point deadline)
    {
        // Overwrites the buffer, so it may be called only when m_begin has reached m_end, as both
        // callers make sure.
        m_begin = 0;
        m_end = 0;
        for (;;)
        {
            if (m_ssl != nullptr)
            {
                // Reads first and waits only when nothing is there, since poll() would not report
                // bytes that TLS already holds.
                const int got = SSL_read(m_ssl, m_buffer, sizeof(m_buffer));
                if (got > 0)
                {
                    m_end = static_cast<std::size_t>(got);
                    m_received(m_end);
                    return true;
                }
                const int error = SSL_get_error(m_ssl, got);
                // A proper TLS close is an end and not a failure: m_broken stays false and read()
                // returns 0.
                if (error == SSL_ERROR_ZERO_RETURN)
                {
                    m_closed = true;
                    return false;
                }
                const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                     : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                     : 0;
                if (events == 0 || !waitFor(m_socket, events, deadline))
                {
                    fail();
                    return false;
                }
                continue;
            }
            const ssize_t got = ::recv(m_socket, m_buffer, sizeof(m_buffer), 0);
            if (got > 0)
            {
                m_end = static_cast<std::size_t>(got);
                m_received(m_end);
                return true;
            }
            if (got == 0)
            {
                m_closed = true;
                return false;
            }
            if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
                !waitFor(m_socket, POLLIN, deadline))
            {
                fail();
                return false;
            }
        }
    }

    // Finds the blank line that ends the headers; then the body's time begins.
    void scanHeaders(const char* data, std::size_t n)
    {
        // m_matched lives across calls, so a mark split between two reads is still found. After a
        // mismatch a '\r' may itself begin the mark: "\r\r\n\r\n" counts 1, 1, 2, 3, 4.
        static const char kEnd[] = "\r\n\r\n";
        for (std::size_t i = 0; i < n && m_inHeaders; ++i)
        {
            if (data[i] == kEnd[m_matched])
                ++m_matched;
            else
                m_matched = data[i] == '\r' ? 1 : 0;
            if (m_matched == 4)
            {
                m_inHeaders = false;
                // From here the connection no longer counts against its address and cannot be
                // chosen to end; the body has bodyMs in all from this moment.
                m_waiting(false);
                m_deadline = Clock::now() + std::chrono::milliseconds(m_limits.bodyMs);
            }
        }
    }

    int m_socket;
    SSL* m_ssl;
    // Refers to the guard's own limits, so a stream must not outlive its guard; serve() keeps it
    // as a local.
    const CConnectionLimits& m_limits;
    std::function<void(bool)> m_waiting;
    std::function<void(std::size_t)> m_received;
    char m_buffer[16384];
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_inHeaders = true;
    int m_matched = 0;
    // The end of the headers' time while m_inHeaders holds, afterwards the end of the body's time.
    Clock::time_point m_deadline{};
    bool m_broken = false;
    bool m_closed = false;
};

// What a refused client still sends is read and dropped for a moment, so that it sees the answer
// instead of a reset.
void drain(int socket, SSL* ssl)
{
    // Bounded twice, by 500 ms and by 4 MiB, so a client that goes on sending does not hold the
    // thread.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
    std::size_t dropped = 0;
    char buffer[16384];
    while (dropped < (4u << 20) && waitFor(socket, POLLIN, deadline))
    {
        const ssize_t got = ssl != nullptr ? SSL_read(ssl, buffer, sizeof(buffer))
                                           : ::recv(socket, buffer, sizeof(buffer), 0);
        if (got <= 0)
        {
            // A TLS record that has come only in part is not the end; the wait goes on under the
            // same deadline.
            if (ssl != nullptr && SSL_get_error(ssl, static_cast<int>(got)) == SSL_ERROR_WANT_READ)
                continue;
            if (ssl == nullptr && got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            break;
        }
        dropped += static_cast<std::size_t>(got);
    }
}

} // namespace

CConnectionGuard::CConnectionGuard(CConnectionLimits limits) : m_limits(limits) {}

void CConnectionGuard::closeAfterAnswer()
{
    t_closeAfterAnswer = true;
}

int CConnectionGuard::open() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int CConnectionGuard::openFrom(const std::string& address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts that fall to 0 are erased, so an address without an entry has nothing waiting.
    const auto it = m_perAddress.find(address);
    return it == m_perAddress.end() ? 0 : it->second;
}

std::size_t CConnectionGuard::chooseToEnd(const std::vector<CWaiting>& waiting, Clock::time_point now,
                                          int headerMs)
{
    // Younger than a quarter of the header time, a connection has not yet had the time to send
    // its request: those that have go first, whatever they sent.
    const auto grace = std::chrono::milliseconds(std::min(500, headerMs / 4));
    // Ranks compare field by field and the smallest goes, so a false flag goes before a true one.
    // With a headerMs of 2000 the grace is 500 ms: of connections aged 20, 200 and 900 ms the last
    // is chosen. Of two aged 600 and 900 ms with nothing unread, it is the one with fewer bytes,
    // whatever its age.
    const auto fresh = std::chrono::milliseconds(kFreshMs);
    std::size_t chosen = waiting.size();
    std::tuple<bool, bool, bool, std::uint64_t, Clock::time_point> chosenRank;
    for (std::size_t i = 0; i < waiting.size(); ++i)
    {
        const CWaiting& w = waiting[i];
        const auto age = now - w.since;
        // The freshest are taken by age alone: nothing they sent or did not yet says anything.
        const auto rank =
            age < fresh ? std::make_tuple(true, true, true, std::uint64_t(0), w.since)
                        : std::make_tuple(false, (age < grace), (w.unread > 0), w.bytes + w.unread, w.since);
        // For an empty list chosen stays equal to size(), which tells the caller that none waits.
        // Of two equal ranks the earlier in the list is kept.
        if (chosen == waiting.size() || rank < chosenRank)
        {
            chosen = i;
            chosenRank = rank;
        }
    }
    return chosen;
}

// The caller holds m_mutex. Candidates go into two lists of the same order, so the index that
// chooseToEnd returns leads back to the slot.
bool CConnectionGuard::evictLocked(const std::string* address)
{
    // Bytes the kernel holds for a connection that its thread has not read yet: the side is behind
    // on that one, not its client.
    const auto unread = [](int socket)
    {
        int bytes = 0;
        return ::ioctl(socket, FIONREAD, &bytes) == 0 && bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
    };
    const Clock::time_point now = Clock::now();
    std::vector<std::map<long, CSlot>::iterator> slots;
    std::vector<CWaiting> waiting;
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it)
    {
        if (!it->second.waiting || it->second.socket < 0 ||
            (address != nullptr && it->second.address != *address))
            continue;
        slots.push_back(it);
        waiting.push_back(CWaiting{it->second.since, it->second.bytes, unread(it->second.socket)});
    }
    const std::size_t chosen = chooseToEnd(waiting, now, m_limits.headerMs);
    if (chosen == waiting.size())
        return false;
    const auto victim = slots[chosen];
    // Its thread sees the socket end and releases the slot; until then it counts no more.
    ::shutdown(victim->second.socket, SHUT_RDWR);
    // The -1 marks the slot as ended: setWaiting() and later evictions pass it over, and release()
    // finds waiting false, so the address's count is not lowered twice.
    victim->second.socket = -1;
    victim->second.waiting = false;
    const auto from = m_perAddress.find(victim->second.address);
    if (from != m_perAddress.end() && --from->second <= 0)
        m_perAddress.erase(from);
    ++m_evicted;
    // At most one line a second, however many are ended.
    if (now - m_lastEvictionLogged >= std::chrono::seconds(1))
    {
        m_lastEvictionLogged = now;
        std::cout << "localroom: http connection from " << victim->second.address
                  << " ended: it still waited for a whole request when a new one came (" << m_evicted.load()
                  << " ended so far)" << std::endl;
    }
    return true;
}

long CConnectionGuard::admit(const std::string& address, int socket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto from = m_perAddress.find(address);
    const int waitingFrom = from == m_perAddress.end() ? 0 : from->second;
    bool admitted = true;
    // An address at its cap pays for the newcomer with one of its own connections, not with
    // another address's.
    if (waitingFrom >= m_limits.perAddress)
        admitted = evictLocked(&address);
    // An eviction leaves m_open as it is until the ended connection's thread calls release(), so
    // the count can stand above the limit for a moment.
    if (admitted && m_open >= m_limits.most)
        admitted = evictLocked(nullptr);
    if (admitted)
    {
        const long id = m_nextSlot++;
        // A slot begins as waiting, which covers the handshake and the first headers; the
        // address's count goes up with it.
        m_slots[id] = CSlot{address, socket, true, Clock::now()};
        ++m_perAddress[address];
        ++m_open;
        return id;
    }
    ++m_refused;
    // At most one line a second, however many are refused.
    const auto now = Clock::now();
    if (now - m_lastLogged >= std::chrono::seconds(1))
    {
        m_lastLogged = now;
        std::cout << "localroom: http connection from " << address << " refused: "
                  << (m_open >= m_limits.most ? "the side serves its most connections, none of them waiting"
                                              : "the address has its most connections waiting")
                  << " (" << m_refused.load() << " refused so far)" << std::endl;
    }
    return 0;
}

void CConnectionGuard::setWaiting(long slot, bool waiting)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_slots.find(slot);
    // A state set twice changes nothing, so a wait keeps its start and its bytes. An ended slot is
    // left alone because its count has been taken back already.
    if (it == m_slots.end() || it->second.socket < 0 || it->second.waiting == waiting)
        return;
    it->second.waiting = waiting;
    it->second.since = Clock::now();
    // A wait's bytes are those of the request it waits for.
    it->second.bytes = 0;
    if (waiting)
        ++m_perAddress[it->second.address];
    else
    {
        const auto from = m_perAddress.find(it->second.address);
        if (from != m_perAddress.end() && --from->second <= 0)
            m_perAddress.erase(from);
    }
}

void CConnectionGuard::addReceived(long slot, std::uint64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_slots.find(slot);
    if (it != m_slots.end())
        it->second.bytes += bytes;
}

void CConnectionGuard::release(long slot)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_slots.find(slot);
    if (it == m_slots.end())
        return;
    --m_open;
    // A connection that ends while it waits, for instance in a failed handshake, still holds a
    // place in its address's count and gives it back here.
    if (it->second.waiting)
    {
        const auto from = m_perAddress.find(it->second.address);
        if (from != m_perAddress.end() && --from->second <= 0)
            m_perAddress.erase(from);
    }
    m_slots.erase(it);
}

bool CConnectionGuard::serve(int socket, SSL_CTX* tls, const Process& process)
{
    // Taken before admission and used for two deadlines: the time a handshake takes also comes off
    // the headerMs of the first request.
    const Clock::time_point start = Clock::now();
    const std::string address = addressOf(socket, true);
    const long slot = admit(address, socket);
    if (slot == 0)
    {
        ::close(socket);
        return false;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    SSL* ssl = nullptr;
    bool ok = true;
    if (tls != nullptr)
    {
        ssl = SSL_new(tls);
        ok = ssl != nullptr && SSL_set_fd(ssl, socket) == 1;
        // SSL_write may then return after a part of the data, which write() handles by moving on
        // by what was sent.
        if (ok)
            SSL_set_mode(ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        // The handshake has its time from the connection's start.
        const Clock::time_point deadline = start + std::chrono::milliseconds(m_limits.handshakeMs);
        // Handshake bytes count for the slot, so a client busy shaking hands ranks behind one that
        // has sent nothing. BIO_number_read gives a running total, hence the difference.
        std::uint64_t counted = 0;
        const auto countHandshake = [&]
        {
            const std::uint64_t read = BIO_number_read(SSL_get_rbio(ssl));
            if (read > counted)
                addReceived(slot, read - counted);
            counted = read;
        };
        while (ok)
        {
            const int got = SSL_accept(ssl);
            countHandshake();
            if (got == 1)
                break;
            const int error = SSL_get_error(ssl, got);
            const short events = error == SSL_ERROR_WANT_READ    ? POLLIN
                                 : error == SSL_ERROR_WANT_WRITE ? POLLOUT
                                                                 : 0;
            // False for a fatal error and for a passed deadline; no stream is made then, and the
            // socket is closed without a TLS goodbye.
            ok = events != 0 && waitFor(socket, events, deadline);
        }
    }
    bool closeAfter = false;
    if (ok)
    {
        CGuardedStream stream(
            socket, ssl, m_limits, [this, slot](bool waiting) { setWaiting(slot, waiting); },
            [this, slot](std::size_t bytes) { addReceived(slot, bytes); });
        Clock::time_point headersDue = start + std::chrono::milliseconds(m_limits.headerMs);
        for (int left = m_limits.keepAliveRequests; left > 0; --left)
        {
            // Between requests the connection waits again, and may be ended for a new one.
            if (left < m_limits.keepAliveRequests)
                setWaiting(slot, true);
            if (left < m_limits.keepAliveRequests &&
                !stream.waitForRequest(Clock::now() + std::chrono::milliseconds(m_limits.keepAliveMs)))
                break;
            stream.beginRequest(headersDue);
            // Cleared before each request, so the flag read after process() comes from this
            // request's handler.
            t_closeAfterAnswer = false;
            bool connectionClosed = false;
            // The second argument tells the callback that this is the last request the connection
            // may make.
            const bool answered = process(stream, left == 1, connectionClosed);
            closeAfter = t_closeAfterAnswer;
            t_closeAfterAnswer = false;
            if (!answered || connectionClosed || closeAfter || stream.broken())
                break;
            // The next headers are due after the idle time and the header time together: with 2000
            // and 5000 ms that is 7 s after this answer.
            headersDue = Clock::now() + std::chrono::milliseconds(m_limits.keepAliveMs + m_limits.headerMs);
        }
    }
    if (ssl != nullptr)
    {
        // Sends TLS's close notice, which has to go out before the socket's write side is shut
        // below.
        if (ok)
            SSL_shutdown(ssl);
        if (closeAfter)
        {
            ::shutdown(socket, SHUT_WR);
            drain(socket, ssl);
        }
        SSL_free(ssl);
    }
    else if (closeAfter)
    {
        ::shutdown(socket, SHUT_WR);
        drain(socket, nullptr);
    }
    release(slot);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return ok;
}

// At least one, or enqueue() could not start a thread and jobs would lie in the queue.
CConnectionThreads::CConnectionThreads(int most) : m_most(std::max(1, most)) {}

CConnectionThreads::~CConnectionThreads()
{
    shutdown();
}

void CConnectionThreads::enqueue(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(std::move(fn));
    if (m_idle == 0 && m_running < m_most && !m_stopping)
    {
        // Counted by the maker under the lock, so the next enqueue() sees it even before the
        // thread runs. The new thread takes its job from the queue like the others.
        ++m_running;
        m_threads.emplace_back([this] { work(); });
    }
    else
        m_changed.notify_one();
}

void CConnectionThreads::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Swapped out so that the joins run without the lock, which the threads need to finish,
        // and so that a second call, such as the destructor's, finds nothing to join.
        threads.swap(m_threads);
    }
    m_changed.notify_all();
    for (std::thread& thread : threads)
        if (thread.joinable())
            thread.join();
}

// On Linux a nice value belongs to a thread, so giving the thread's own id leaves the rest of the
// process at its priority.
void CConnectionThreads::work()
{
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kNiceness);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // Jobs are looked for before m_stopping, so those queued at the shutdown are still run.
        // The lock is open while a job runs, or one connection would block the queue for the
        // others.
        while (!m_jobs.empty())
        {
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        if (m_stopping)
            break;
        ++m_idle;
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
    }
    --m_running;
}

} // namespace localroom
