#include "cdm/cconnection.h"

#include "cdm/cconnectionindicator.h"
#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"
#include "cdm/stores/cservercb.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/cnetutils.h"
#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"
#include "lum/Net/enetexception.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <typeinfo>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::net::ISocket;

namespace
{

lum::base::logging::CLogger s_connectionLogger("CDM.Connection");

constexpr int kConnectionConnectionOpened = 3;
constexpr int kConnectionConnectionClosed = 2;
// Queued frames gathered for one send, at most this many bytes.
constexpr std::size_t kGatherBytes = 0x20000;

struct CFamilyEntry
{
    CStringUtf8 host;
    uint32_t port;
    bool hasIPv4;
    bool hasIPv6;
};

// Address families per host, looked up once per process.
void lookUpFamilies(const CServerAddress& address, bool& hasIPv4, bool& hasIPv6)
{
    static std::mutex mutex;
    static std::vector<CFamilyEntry> cache;
    std::lock_guard<std::mutex> guard(mutex);
    for (const CFamilyEntry& entry : cache)
    {
        if (entry.host == address.host && entry.port == address.port)
        {
            hasIPv4 = entry.hasIPv4;
            hasIPv6 = entry.hasIPv6;
            return;
        }
    }
    using lum::base::net::CNetUtils;
    const int family = CNetUtils::addressFamilyOf(address.host);
    const int port = static_cast<int>(address.port);
    if (family == AF_INET)
    {
        hasIPv4 = true;
        hasIPv6 = false;
    }
    else if (family == AF_INET6)
    {
        hasIPv4 = false;
        hasIPv6 = true;
    }
    else
    {
        try
        {
            hasIPv4 = CNetUtils::hasIPv4Address(address.host, port);
            hasIPv6 = CNetUtils::hasIPv6Address(address.host, port);
        }
        catch (const lum::base::EException& e)
        {
            LUM_LOG_WARN(s_connectionLogger, "Cannot resolve " + address.toString() + ": " + e.what());
            hasIPv4 = hasIPv6 = false;
        }
    }
    cache.push_back(CFamilyEntry{address.host, address.port, hasIPv4, hasIPv6});
}

bool isCertificateFailure(const char* text)
{
    return std::strstr(text, "certificate verify failed") != nullptr;
}

} // namespace

CConnection::CConnection(IConnectionOwner& owner, const CStringUtf8& tag, const CServerAddress& address,
                         const std::vector<int32_t>& objectIds, bool delayFirstAttempt)
    : m_owner(owner), m_address(address), m_tag(tag), m_objectIds(objectIds)
{
    // Whatever the name, the context negotiates TLS 1.2 or newer and verifies the server.
    m_sslContext = std::make_unique<lum::base::net::CSSLContext>(false, "TLSv1");
    lookUpFamilies(m_address, m_hostHasIPv4, m_hostHasIPv6);
    m_useIPv6 = !m_hostHasIPv4 && m_hostHasIPv6;
    m_distiler =
        std::make_unique<Poker::CRawDistiler>(CProtocol::instance(), Poker::CRawDistiler::rmReadAhead);
    if (!m_owner.clientCertificate().empty())
        m_sslContext->setCertificate(m_owner.clientCertificate());
    if (!m_owner.caCertificate().empty())
        m_sslContext->addTrustedCertificates(m_owner.caCertificate());
    newSocket();
    const double r = static_cast<double>(m_owner.randomSource().next()) / IRandomSource::kMaxValue;
    m_reconnectInterval = static_cast<int>(std::lround(5.0 + 5.0 * r));
    if (delayFirstAttempt)
        m_lastConnectAttempt = nowMs() - static_cast<int64_t>(m_reconnectInterval / 2) * 1000;
}

CConnection::~CConnection()
{
    m_socket.reset();
    m_distiler.reset();
    m_sslContext.reset();
}

int64_t CConnection::nowMs() const
{
    return m_owner.monotonicClock().nowMicroseconds() / 1000;
}

CStringUtf8 CConnection::where() const
{
    return m_address.toString();
}

CStringUtf8 CConnection::socketId() const
{
    return CStringUtf8::fromInt32(m_socket ? m_socket->getHandle() : 0);
}

void CConnection::newSocket()
{
    m_socket = std::make_unique<lum::base::net::CSSLSocket>(m_useIPv6, m_sslContext.get());
    m_socket->setNonBlockMode(true);
}

void CConnection::closeSocket()
{
    if (m_socket)
        m_socket->disconnect();
}

void CConnection::clearFlags()
{
    m_loginHold = false;
    m_ready = false;
    m_loggedIn = false;
}

void CConnection::post(int kind, int32_t state, bool first, bool badCertificate)
{
    CConnectionEvent event;
    event.address = m_address;
    event.tag = m_tag;
    event.objectIds = m_objectIds;
    event.state = state;
    event.first = first;
    event.badCertificate = badCertificate;
    // Game servers only: the lobby is never referenced. The server's lock is held here.
    if (m_server != nullptr && m_tag != "lobby")
        event.referenceCount = static_cast<uint32_t>(m_server->refCount());
    const int64_t now = nowMs();
    const bool debounced =
        kind == m_lastPostedKind && isSet(m_lastPostTime) && now - m_lastPostTime < kDebounceMs;
    if (kind != 0 && !debounced)
    {
        m_lastPostedKind = kind;
        m_lastPostTime = now;
        event.kind = kind;
    }
    m_owner.onConnectionEvent(std::move(event));
}

void CConnection::process()
{
    switch (m_socket->state())
    {
    case ISocket::ssNew:
        startAttempt();
        break;
    case ISocket::ssConnecting:
        checkAttempt();
        break;
    case ISocket::ssConnected:
        m_failureCount = 0;
        receiveAll();
        if (m_socket->state() == ISocket::ssConnected)
            sendAll();
        break;
    case ISocket::ssClosed:
        // The peer ended the session: what it sent before still arrives.
        receiveAll();
        closeSocket();
        break;
    case ISocket::ssDisconnected:
        handleClosed();
        break;
    default:
        break;
    }
}

void CConnection::startAttempt()
{
    const int64_t now = nowMs();
    if (!m_disconnected && isSet(m_lastConnectAttempt) &&
        now - m_lastConnectAttempt <= static_cast<int64_t>(m_reconnectInterval) * 1000)
        return;
    LUM_LOG_INFO(s_connectionLogger, "Connecting to [INIT] " + where());
    m_disconnected = false;
    m_distiler->resetRead();
    m_distiler->resetWrite();
    post(CNotification::ntConnecting, 3, false);
    m_lastConnectAttempt = now;
    try
    {
        if (m_socket->connect(m_address.host, static_cast<int>(m_address.port)))
            onConnected();
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_connectionLogger, "Init connect exception " + where());
        closeSocket();
        throw;
    }
}

void CConnection::checkAttempt()
{
    if (nowMs() - m_lastConnectAttempt > kConnectTimeoutMs - 1)
    {
        LUM_LOG_WARN(s_connectionLogger, "Connecting timeout exceeded  " + where());
        closeSocket();
        return;
    }
    try
    {
        if (m_socket->checkConnect())
            onConnected();
    }
    catch (const lum::base::EException& e)
    {
        LUM_LOG_WARN(s_connectionLogger, "Retry connect exception  " + where() + ", " + e.what());
        closeSocket();
        m_failureCount = (m_failureCount + 1) % 5;
        if (isCertificateFailure(e.what()))
        {
            LUM_LOG_ERROR(s_connectionLogger,
                          "The server " + where() + " presented a certificate that does not verify");
            post(CNotification::ntDisconnectedOnBadCertificate, 0, false, true);
        }
    }
    catch (...)
    {
        LUM_LOG_WARN(s_connectionLogger, "Retry connect exception  " + where());
        closeSocket();
        m_failureCount = (m_failureCount + 1) % 5;
    }
}

void CConnection::handleClosed()
{
    const int64_t now = nowMs();
    if (m_disconnected)
    {
        const int64_t since = now - m_disconnectTime;
        if ((m_failureCount > 0 && since > 999) || since >= static_cast<int64_t>(m_reconnectInterval) * 1000)
        {
            LUM_LOG_INFO(s_connectionLogger, "Try reconnect again " + where());
            if (m_useIPv6)
                m_useIPv6 = !m_hostHasIPv4;
            else
                m_useIPv6 = m_hostHasIPv6;
            newSocket();
        }
        return;
    }
    const bool first = !isSet(m_disconnectTime);
    m_disconnectTime = now;
    onDisconnected(first);
    LUM_LOG_INFO(s_connectionLogger, "Cannot connect to " + where());
    if (isSet(m_lastSendTime) && now - m_lastSendTime > 2000LL * m_owner.keepAliveInterval())
        m_failureCount = 1;
}

void CConnection::onConnected()
{
    m_disconnected = false;
    m_disconnectTime = kUnset;
    clearFlags();
    LUM_LOG_INFO(s_connectionLogger, "Connected to " + where() + " sid=" + socketId());
    std::unique_ptr<Poker::CMessage> opened =
        CProtocol::instance().createMessage(nullptr, kConnectionConnectionOpened);
    opened->set("ip", m_socket->peerHost());
    m_incoming.push(std::move(opened));
    post(CNotification::ntConnected, 4, false);
}

void CConnection::onDisconnected(bool first)
{
    m_disconnected = true;
    clearFlags();
    while (m_outgoing.pop())
    {
    }
    m_incoming.push(CProtocol::instance().createMessage(nullptr, kConnectionConnectionClosed));
    post(CNotification::ntDisconnected, 6, first);
    LUM_LOG_INFO(s_connectionLogger, "Disconnected connection " + where() + " sid=" + socketId());
}

void CConnection::disconnect()
{
    const int state = m_socket->state();
    if (state != ISocket::ssNew && state != ISocket::ssDisconnected)
        closeSocket();
    // A loss already handled is not announced twice.
    if (m_disconnected)
        return;
    const bool first = !isSet(m_disconnectTime);
    m_disconnectTime = nowMs();
    onDisconnected(first);
}

void CConnection::reconnect()
{
    disconnect();
    m_disconnected = false;
    m_lastConnectAttempt = nowMs();
    newSocket();
    m_owner.wakeUp();
}

void CConnection::receiveAll()
{
    try
    {
        for (;;)
        {
            const int state = m_socket->state();
            if (state != ISocket::ssConnected && state != ISocket::ssClosed)
                return;
            const std::string_view frame = m_distiler->readFrame(*m_socket);
            if (frame.empty())
                return;
            m_lastReceiveTime = nowMs();
            std::unique_ptr<Poker::CMessage> message = readBody(frame);
            if (!message)
                continue;
            logMessage("RECEIVED from ", *message);
            m_owner.connectionIndicator().onMessageReceived(*message);
            m_incoming.push(std::move(message));
        }
    }
    catch (const lum::base::EException& e)
    {
        // A bad frame length: the rest of the stream cannot be trusted to be framed.
        m_distiler->resetRead();
        LUM_LOG_ERROR(s_connectionLogger, CStringUtf8("Read error from ") + where() + ": " + e.what());
        closeSocket();
    }
}

std::unique_ptr<Poker::CMessage> CConnection::readBody(std::string_view frame) const
{
    try
    {
        return CProtocol::instance().readMessage(nullptr, frame.data(), frame.size());
    }
    catch (const std::exception& e)
    {
        // The frame was whole, so the stream stays framed: only this message is lost.
        const unsigned type =
            static_cast<unsigned char>(frame[0]) |
            (frame.size() > 1 ? static_cast<unsigned>(static_cast<unsigned char>(frame[1])) << 8 : 0u);
        LUM_LOG_ERROR(s_connectionLogger, "Unreadable message of type " + CStringUtf8::fromUInt32(type) +
                                              " (" + CStringUtf8::fromUInt64(frame.size()) + " bytes) from " +
                                              where() + ": " + e.what());
        return nullptr;
    }
}

void CConnection::sendAll()
{
    try
    {
        // Queued frames are gathered and go out in one send once the queue is empty (or enough
        // of them are pending).
        for (;;)
        {
            if (m_distiler->pendingWriteBytes() >= kGatherBytes)
            {
                m_distiler->flush(*m_socket);
                if (m_distiler->hasPendingWrite())
                    return;
                continue;
            }
            std::unique_ptr<Poker::CMessage> message = m_outgoing.pop();
            if (!message)
            {
                if (m_distiler->hasPendingWrite())
                    m_distiler->flush(*m_socket);
                return;
            }
            bool appended = false;
            try
            {
                appended = m_distiler->append(*message);
            }
            catch (const lum::base::EException& e)
            {
                // Nothing of it reached the stream: only this message fails.
                LUM_LOG_ERROR(s_connectionLogger, "Cannot write " + message->toShortString() + " to " +
                                                      where() + ": " + e.what());
                m_owner.onMessageNotWritten(message->messageId());
                continue;
            }
            if (!appended)
            {
                // Too large to go behind the pending frames: it goes first once they are sent.
                m_outgoing.pushFront(std::move(message));
                m_distiler->flush(*m_socket);
                if (m_distiler->hasPendingWrite())
                    return;
                continue;
            }
            m_lastSendTime = nowMs();
            logMessage("SENT to ", *message);
            m_owner.connectionIndicator().onMessageSent(*message);
        }
    }
    catch (const lum::base::EException& e)
    {
        // A frame cut in the middle leaves the stream unframed: drop the connection.
        m_distiler->resetWrite();
        LUM_LOG_ERROR(s_connectionLogger, CStringUtf8("Write error to ") + where() + ": " + e.what());
        closeSocket();
    }
}

void CConnection::logMessage(const char* prefix, const Poker::CMessage& message) const
{
    LUM_LOG_INFO(s_connectionLogger, prefix + m_socket->peerHost() + ":" +
                                         CStringUtf8::fromInt32(m_socket->peerPort()) + " " +
                                         message.toShortString() + " sid=" + socketId());
}

bool CConnection::isConnected() const
{
    return m_socket->state() == ISocket::ssConnected;
}

void CConnection::send(std::unique_ptr<Poker::CMessage> message)
{
    {
        lum::base::system::CMutexGuard guard(m_mutex);
        m_outgoing.push(std::move(message));
    }
    m_owner.wakeUp();
}

std::unique_ptr<Poker::CMessage> CConnection::popIncoming()
{
    return m_incoming.pop();
}

void CConnection::setGameTypes(const std::vector<int32_t>& gameTypes)
{
    m_objectIds = gameTypes;
    if (isConnected())
        onConnected();
}

bool CConnection::isOpened() const
{
    return m_ready;
}

void CConnection::setOpened(bool opened)
{
    m_ready = opened;
}

bool CConnection::isLoginPending() const
{
    return m_loginHold;
}

void CConnection::setLoginPending(bool pending)
{
    m_loginHold = pending;
}

bool CConnection::isLoggedIn() const
{
    return m_loggedIn;
}

void CConnection::setLoggedIn(bool loggedIn)
{
    m_loggedIn = loggedIn;
}

bool CConnection::isIdleFor(int64_t seconds) const
{
    if (!isConnected() || !m_outgoing.isEmpty() || m_distiler->hasPendingWrite())
        return false;
    if (!isSet(m_lastSendTime))
        return true;
    return (nowMs() - m_lastSendTime) / 1000 >= seconds;
}

bool CConnection::isAtRest() const
{
    // receiveAll() reads until the socket has nothing: what is left arrives as news on it.
    return isConnected() && m_outgoing.isEmpty() && m_incoming.isEmpty() && !m_distiler->hasPendingWrite();
}

int CConnection::pollHandle() const
{
    return isConnected() ? m_socket->getHandle() : -1;
}

int64_t CConnection::msUntilIdleFor(int64_t seconds) const
{
    if (!isConnected() || !m_outgoing.isEmpty() || m_distiler->hasPendingWrite())
        return INT64_MAX;
    if (!isSet(m_lastSendTime))
        return 0;
    return std::max<int64_t>(0, seconds * 1000 - (nowMs() - m_lastSendTime));
}

bool CConnection::hasObjectId(int32_t id) const
{
    for (int32_t own : m_objectIds)
    {
        if (own == id)
            return true;
    }
    return false;
}

CStringUtf8 CConnection::toString() const
{
    CStringUtf8 text("CConnection[");
    if (m_socket)
    {
        text += "a=" + m_socket->peerHost() + ":" + CStringUtf8::fromInt32(m_socket->peerPort()) +
                ";lp=" + CStringUtf8::fromInt32(m_socket->localPort()) + ";sid=" + socketId();
    }
    text += "]";
    return text;
}

} // namespace Poker::cdm
