#include "croomconnection.h"

#include "cconversationlog.h"

#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace localroom
{

namespace
{

// A client that has not finished its handshake by then is dropped.
constexpr std::int64_t kHandshakeLimitMs = 20000;
// Queued replies gathered for one send, at most this many bytes.
constexpr std::size_t kGatherBytes = 0x20000;

} // namespace

const char* roleName(ERole role)
{
    switch (role)
    {
    case ERole::Lobby:
        return "lobby";
    case ERole::App:
        return "app";
    case ERole::Game:
        return "game";
    }
    return "?";
}

CRoomConnection::CRoomConnection(int id, ERole role, std::shared_ptr<lum::base::net::ISocket> socket,
                                 bool tls, CConversationLog& log, std::int64_t nowMs,
                                 const CFlowLimits& limits)
    : m_id(id), m_role(role), m_socket(std::move(socket)), m_tls(tls), m_log(log), m_acceptedMs(nowMs),
      m_distiler(CProtocol::instance(), Poker::CRawDistiler::rmReadAhead), m_limits(limits),
      m_lastCost(limits.readBytes)
{
    // A fixed send buffer rather than one the system grows to megabytes: the replies a client
    // does not read back up in the room after a known amount, where the limit above sees them.
    ::setsockopt(m_socket->getHandle(), SOL_SOCKET, SO_SNDBUF, &m_limits.sendBuffer,
                 sizeof(m_limits.sendBuffer));
    m_log.event(m_id, roleName(m_role), "accepted",
                std::string(m_socket->peerHost().c_str()) + ":" + std::to_string(m_socket->peerPort()));
}

CRoomConnection::~CRoomConnection()
{
    if (m_state != csFinished)
        close("room stopping");
}

bool CRoomConnection::peerGone() const
{
    // The TLS layer reads nothing while no bytes wait, so it never sees the end of the stream:
    // a client that left before its handshake would hold its descriptor until the time limit.
    char byte = 0;
    const ssize_t n = ::recv(m_socket->getHandle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

int CRoomConnection::descriptor() const
{
    return m_socket->getHandle();
}

bool CRoomConnection::wantsWrite() const
{
    return m_state == csOpen &&
           (m_distiler.hasPendingWrite() || !m_outgoing.empty() || m_rawDone < m_raw.size());
}

bool CRoomConnection::wantsRead() const
{
    return m_state == csOpen && m_backlogSinceMs < 0;
}

void CRoomConnection::pump(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs)
{
    if (pumpRead(incoming, nowMs))
        pumpWrite(nowMs);
}

bool CRoomConnection::pumpRead(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs)
{
    if (m_state == csFinished)
        return false;
    if (m_state == csHandshake)
    {
        if (!m_tls)
            return false; // a plain socket held open without a handshake
        try
        {
            if (!m_socket->isConnected())
                m_socket->checkAccept();
        }
        catch (const std::exception& e)
        {
            finish(std::string("handshake failed: ") + e.what());
            return false;
        }
        if (m_socket->isConnected())
        {
            m_state = csOpen;
            m_log.event(m_id, roleName(m_role), "open", "TLS established");
        }
        else if (m_socket->isClosed() || m_socket->isDisconnected())
        {
            finish("closed during the handshake");
            return false;
        }
        else
        {
            if (nowMs - m_acceptedMs > kHandshakeLimitMs)
                finish("handshake not finished in time");
            else if (peerGone())
                finish("closed during the handshake");
            return false;
        }
    }
    rollLogSecond(nowMs);
    if (!checkBacklog(nowMs))
        return false;
    if (m_backlogSinceMs < 0)
        readSome(incoming, nowMs);
    return m_state == csOpen;
}

void CRoomConnection::pumpWrite(std::int64_t nowMs)
{
    if (m_state != csOpen)
        return;
    releaseDue(nowMs);
    writeAll();
    checkBacklog(nowMs);
}

std::size_t CRoomConnection::unsentBytes() const
{
    return m_queuedBytes + m_distiler.pendingWriteBytes() + (m_raw.size() - m_rawDone);
}

bool CRoomConnection::checkBacklog(std::int64_t nowMs)
{
    if (m_state != csOpen)
        return false;
    const std::size_t waiting = unsent();
    const std::size_t bytes = unsentBytes();
    const auto what = [&]
    { return std::to_string(waiting) + " replies (" + std::to_string(bytes) + " bytes) unsent"; };
    // Replies below the pause's limits that stop going out (the client stopped reading after its
    // last request) close the connection the same time after their queue last moved.
    if (bytes == 0 || m_sentTotal != m_sentAtMove || m_movedAtMs < 0)
    {
        m_movedAtMs = nowMs;
        m_sentAtMove = m_sentTotal;
    }
    else if (m_backlogSinceMs < 0 && nowMs - m_movedAtMs > m_limits.backlogCloseMs && m_mayCloseBacklog)
    {
        close("replies not read: the queue has not moved for more than " +
              std::to_string(m_limits.backlogCloseMs) + " ms, " + what());
        return false;
    }
    if (bytes == 0 && !checkKernelQueue(nowMs))
        return false;
    if (m_backlogSinceMs < 0)
    {
        if (waiting > m_limits.unsentLimit || bytes > std::min(m_limits.unsentBytes, m_unsentShare))
        {
            m_backlogSinceMs = nowMs;
            m_log.event(m_id, roleName(m_role), "paused", "reading stopped: " + what());
        }
        return true;
    }
    if (waiting == 0 && bytes == 0)
    {
        // Resumed only once everything has gone out, so that reading does not flicker.
        m_log.event(m_id, roleName(m_role), "resumed",
                    "after " + std::to_string(nowMs - m_backlogSinceMs) + " ms paused");
        m_backlogSinceMs = -1;
        m_moreToRead = true; // the TLS layer may hold input that poll does not announce
        return true;
    }
    if (nowMs - m_backlogSinceMs > m_limits.backlogCloseMs && m_mayCloseBacklog)
    {
        close("replies not read: paused for more than " + std::to_string(m_limits.backlogCloseMs) + " ms, " +
              what());
        return false;
    }
    return true;
}

bool CRoomConnection::checkKernelQueue(std::int64_t nowMs)
{
    if (m_kernelCheckedMs >= 0 && nowMs - m_kernelCheckedMs < 1000)
        return true;
    m_kernelCheckedMs = nowMs;
    int queued = 0;
    if (m_sentTotal == 0 || ::ioctl(descriptor(), SIOCOUTQ, &queued) != 0)
        queued = 0;
    // What the peer took since the last look: what the kernel held then and was handed since,
    // less what it holds now.
    const auto taken = static_cast<long long>(m_kernelBytes) +
                       static_cast<long long>(m_sentTotal - m_kernelSentTotal) -
                       static_cast<long long>(queued);
    if (queued == 0 || taken > 0 || m_kernelMovedAtMs < 0)
        m_kernelMovedAtMs = nowMs;
    m_kernelBytes = queued;
    m_kernelSentTotal = m_sentTotal;
    if (queued > 0 && nowMs - m_kernelMovedAtMs > m_limits.backlogCloseMs && m_mayCloseBacklog)
    {
        close("replies not read: " + std::to_string(queued) +
              " bytes have waited in the kernel for more than " + std::to_string(m_limits.backlogCloseMs) +
              " ms");
        return false;
    }
    return true;
}

void CRoomConnection::rollLogSecond(std::int64_t nowMs)
{
    const std::int64_t second = nowMs / 1000;
    if (second == m_logSecond)
        return;
    writeLogSummary();
    // A flood stays summarised while its replies are still going out.
    m_quiet = m_inThisSecond > m_limits.loggedPerSecond || (m_quiet && unsent() > 0);
    m_inThisSecond = 0;
    m_logSecond = second;
}

void CRoomConnection::writeLogSummary()
{
    if (m_quietIn == 0 && m_quietOut == 0)
        return;
    m_log.event(m_id, roleName(m_role), "flood",
                std::to_string(m_quietIn) + " messages in and " + std::to_string(m_quietOut) +
                    " out not logged one by one (more than " + std::to_string(m_limits.loggedPerSecond) +
                    " in a second)");
    m_quietIn = 0;
    m_quietOut = 0;
}

void CRoomConnection::readSome(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs)
{
    m_moreToRead = false;
    if (m_state != csOpen || !(m_socket->isConnected() || m_socket->isClosed()))
        return;
    if (m_stepFrames >= m_limits.readFrames || m_stepBytes >= m_limits.readBytes || m_credit <= 0)
    {
        // The rest waits for the next step, after the other connections had theirs.
        m_moreToRead = true;
        return;
    }
    std::unique_ptr<Poker::CMessage> message;
    try
    {
        message = m_distiler.read(*m_socket, nullptr);
    }
    catch (const std::exception& e)
    {
        // The stream has lost its framing: nothing after a bad frame can be trusted.
        m_distiler.resetRead();
        finish(std::string("bad input: ") + e.what());
        return;
    }
    if (message)
    {
        // One at a time: the room handles it and charges its replies before the next is read.
        m_moreToRead = true;
        ++m_stepFrames;
        charge(4 + static_cast<std::size_t>(message->size()));
        rollLogSecond(nowMs);
        if (++m_inThisSecond > m_limits.loggedPerSecond)
            m_quiet = true;
        if (m_quiet)
            ++m_quietIn;
        else
            m_log.message(m_id, roleName(m_role), true, *message);
        incoming.push_back(std::move(message));
        return;
    }
    if (m_socket->isClosed() || m_socket->isDisconnected())
        finish("peer closed");
}

void CRoomConnection::releaseDue(std::int64_t nowMs)
{
    auto due = std::stable_partition(m_delayed.begin(), m_delayed.end(),
                                     [nowMs](const CDelayed& d) { return d.dueMs > nowMs; });
    for (auto it = due; it != m_delayed.end(); ++it)
        m_outgoing.push_back(COutgoing{std::move(it->message), std::string(), it->bytes});
    m_delayed.erase(due, m_delayed.end());
}

void CRoomConnection::writeAll()
{
    // Due replies are gathered behind one another and go out in one send once nothing more
    // can join them: the queue is empty, raw bytes come next, or enough are pending. Bytes a
    // send left over go out first and unchanged: a TLS write is retried with the same bytes.
    try
    {
        if (m_state == csOpen && m_distiler.hasPendingWrite())
        {
            flushGathered();
            if (m_distiler.hasPendingWrite())
                return;
        }
        while (m_state == csOpen)
        {
            const bool canJoin = !m_outgoing.empty() && m_outgoing.front().message &&
                                 m_distiler.pendingWriteBytes() < kGatherBytes;
            if (m_distiler.hasPendingWrite() && !canJoin)
            {
                flushGathered();
                if (m_distiler.hasPendingWrite())
                    return;
                continue;
            }
            if (m_rawDone < m_raw.size())
            {
                const std::size_t sent = m_socket->send(m_raw.data() + m_rawDone, m_raw.size() - m_rawDone);
                m_rawDone += sent;
                m_sentTotal += sent;
                if (m_rawDone < m_raw.size())
                    return;
                m_raw.clear();
                m_rawDone = 0;
                continue;
            }
            if (m_outgoing.empty())
                break;
            COutgoing& next = m_outgoing.front();
            if (next.message)
            {
                const std::size_t before = m_distiler.pendingWriteBytes();
                const std::uint64_t size = next.bytes - 4;
                if (!m_distiler.append(*next.message, size))
                {
                    // Too large to go behind the pending replies: it goes first once they are sent.
                    flushGathered();
                    if (m_distiler.hasPendingWrite())
                        return;
                    continue;
                }
                m_gathered.push_back(m_distiler.pendingWriteBytes() - before);
                if (m_quiet)
                    ++m_quietOut;
                else
                    m_log.message(m_id, roleName(m_role), false, *next.message, size);
            }
            else
            {
                m_raw = std::move(next.raw);
                m_rawDone = 0;
            }
            m_queuedBytes -= next.bytes;
            m_outgoing.pop_front();
        }
    }
    catch (const std::exception& e)
    {
        m_distiler.resetWrite();
        finish(std::string("write failed: ") + e.what());
        return;
    }
    if (m_closeAfter == caAbrupt)
    {
        m_log.event(m_id, roleName(m_role), "fault", "closing without TLS close");
        cutAbruptly();
        finish("closed abruptly");
    }
    else if (m_closeAfter == caNotify)
    {
        close("closed with close-notify");
    }
}

void CRoomConnection::flushGathered()
{
    const std::size_t before = m_distiler.pendingWriteBytes();
    m_distiler.flush(*m_socket);
    std::size_t sent = before - m_distiler.pendingWriteBytes();
    m_sentTotal += sent;
    while (sent > 0 && !m_gathered.empty())
    {
        const std::size_t left = m_gathered.front() - m_frontSent;
        if (sent < left)
        {
            m_frontSent += sent;
            break;
        }
        sent -= left;
        m_gathered.pop_front();
        m_frontSent = 0;
    }
    if (!m_distiler.hasPendingWrite())
    {
        m_gathered.clear();
        m_frontSent = 0;
    }
}

void CRoomConnection::enqueue(std::unique_ptr<Poker::CMessage> message, std::string raw, std::size_t bytes)
{
    m_queuedBytes += bytes;
    m_queuedTotal += bytes;
    m_outgoing.push_back(COutgoing{std::move(message), std::move(raw), bytes});
}

void CRoomConnection::send(std::unique_ptr<Poker::CMessage> message)
{
    if (m_state == csFinished || !message)
        return;
    const std::uint64_t size = message->size();
    send(std::move(message), size);
}

void CRoomConnection::send(std::unique_ptr<Poker::CMessage> message, std::uint64_t size)
{
    if (m_state == csFinished || !message)
        return;
    enqueue(std::move(message), std::string(), 4 + static_cast<std::size_t>(size));
}

void CRoomConnection::sendAt(std::unique_ptr<Poker::CMessage> message, std::int64_t dueMs)
{
    if (m_state == csFinished || !message)
        return;
    const std::uint64_t size = message->size();
    sendAt(std::move(message), dueMs, size);
}

void CRoomConnection::sendAt(std::unique_ptr<Poker::CMessage> message, std::int64_t dueMs, std::uint64_t size)
{
    if (m_state == csFinished || !message)
        return;
    const std::size_t bytes = 4 + static_cast<std::size_t>(size);
    m_queuedBytes += bytes;
    m_queuedTotal += bytes;
    m_delayed.push_back(CDelayed{dueMs, std::move(message), bytes});
}

void CRoomConnection::dropQueuedSince(const CQueueMark& mark)
{
    while (m_outgoing.size() > mark.outgoing)
    {
        m_queuedBytes -= std::min(m_queuedBytes, m_outgoing.back().bytes);
        m_outgoing.pop_back();
    }
    while (m_delayed.size() > mark.delayed)
    {
        m_queuedBytes -= std::min(m_queuedBytes, m_delayed.back().bytes);
        m_delayed.pop_back();
    }
}

void CRoomConnection::sendRaw(const std::string& bytes)
{
    if (m_state == csFinished)
        return;
    enqueue(nullptr, bytes, bytes.size());
}

void CRoomConnection::closeAbruptAfterFlush()
{
    m_closeAfter = caAbrupt;
}

void CRoomConnection::closeNotifyAfterFlush()
{
    m_closeAfter = caNotify;
}

void CRoomConnection::cutAbruptly()
{
    // Reset the TCP connection: with lingering off, closing the socket sends a reset. A fresh,
    // unconnected socket takes over the descriptor number in the same step, so the TLS close that
    // the socket objects still try on their way out fails quietly instead of reaching the peer.
    m_socket->setLinger(1, 0);
    const int stand = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (stand >= 0)
    {
        ::dup2(stand, m_socket->getHandle());
        ::close(stand);
    }
    else
    {
        ::shutdown(m_socket->getHandle(), SHUT_RDWR);
    }
}

void CRoomConnection::close(const std::string& reason)
{
    if (m_state == csFinished)
        return;
    try
    {
        m_socket->disconnect();
    }
    catch (const std::exception&)
    {
        // A failed close still ends the connection.
    }
    finish(reason);
}

void CRoomConnection::finish(const std::string& reason)
{
    if (m_state == csFinished)
        return;
    m_state = csFinished;
    try
    {
        m_socket->disconnect();
    }
    catch (const std::exception&)
    {
    }
    m_outgoing.clear();
    m_delayed.clear();
    m_gathered.clear();
    m_frontSent = 0;
    m_queuedBytes = 0;
    writeLogSummary();
    m_log.event(m_id, roleName(m_role), "closed", reason);
}

} // namespace localroom
