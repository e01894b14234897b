/*
 * Drives one TCP descriptor through a set of states that decide which calls are allowed. A new
 * socket either goes through bind(), listen() and accept(), or through connect() and then
 * checkConnect() until the connection stands. Calls that would block report it as 0, false or an
 * empty pointer, while hard errors throw and, on a connection, also move it to ssDisconnected. The
 * descriptor stays open through all of this and is closed only by the destructor.
 */
#include "lum/Net/csimplesocket.h"

#include "lum/Net/cnetutils.h"
#include "lum/Net/enetexception.h"
#include "lum/Net/netinternal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lum::base::net
{

namespace
{

// EINPROGRESS belongs here because a non-blocking connect() reports it while the handshake is
// still running.
bool wouldBlock(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK || code == EINPROGRESS;
}

// The kernel is given the size of the real family structure, not of sockaddr_storage: on Linux 28
// bytes for IPv6 and 16 for IPv4.
socklen_t addressLength(int family)
{
    return family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

lum::base::CStringUtf8 endpointText(const char* prefix, const lum::base::CStringUtf8& host, int port)
{
    lum::base::CStringUtf8 text(prefix);
    text += host;
    text += ":";
    text += detail::numberText(port);
    return text;
}

} // namespace

// The output counts as shut down until a connection stands, so disconnect() has nothing to shut
// before that.
CSimpleSocket::CSimpleSocket(bool ipv6)
    : m_state(ssNone), m_descriptor(-1), m_outputShutDown(true), m_bound(false), m_peerPort(0),
      m_localPort(0), m_ipv6(ipv6)
{
    // Close-on-exec keeps connections out of processes the program starts.
    m_descriptor = ::socket(family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0)
        throw ENetStatusException("CSimpleSocket::init failed", errno);
    // Linux has no SO_NOSIGPIPE: send() passes MSG_NOSIGNAL and the socket initializer ignores SIGPIPE.
    m_state = ssNew;
}

// Owns the descriptor only once construction has finished. If this throws, the destructor does not
// run and the caller still has to close it, as accept() does.
CSimpleSocket::CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peerAddress)
    : m_state(ssConnected), m_descriptor(descriptor), m_outputShutDown(false), m_bound(false), m_peerPort(0),
      m_localPort(0), m_ipv6(ipv6)
{
    CNetUtils::addressToText(family(), peerAddress, m_peerHost, m_peerPort);
}

CSimpleSocket::~CSimpleSocket()
{
    if (m_descriptor < 0)
        return;
    // disconnect() shuts at most the sending side, so a disconnected socket is shut here in both
    // directions. New, connecting, listening and closed sockets go straight to close().
    if (m_state == ssConnected || m_state == ssDisconnected)
    {
        // A refused or reset connection is not connected any more: ENOTCONN is expected there.
        if (::shutdown(m_descriptor, SHUT_RDWR) != 0 && errno != ENOTCONN)
            detail::fatal("CSimpleSocket: shutdown() failed in the destructor", errno);
        m_state = ssDisconnected;
    }
    // On Linux the descriptor is already released when close() reports EINTR. A second close()
    // could hit a descriptor another thread has just opened.
    if (::close(m_descriptor) != 0 && errno != EINTR)
        detail::fatal("CSimpleSocket: close() failed in the destructor", errno);
    m_descriptor = -1;
}

int CSimpleSocket::family() const
{
    return m_ipv6 ? AF_INET6 : AF_INET;
}

// A failed lookup is not an error: the cached host and port stay as they were, and the next getter
// call tries again while the host is empty.
void CSimpleSocket::fillPeerAddress()
{
    sockaddr_storage address;
    std::memset(&address, 0, sizeof(address));
    socklen_t length = sizeof(address);
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    lum::base::CStringUtf8 host;
    int port = 0;
    if (CNetUtils::addressToText(family(), reinterpret_cast<sockaddr*>(&address), host, port))
    {
        m_peerHost = host;
        m_peerPort = port;
    }
}

void CSimpleSocket::fillLocalAddress()
{
    sockaddr_storage address;
    std::memset(&address, 0, sizeof(address));
    socklen_t length = sizeof(address);
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    lum::base::CStringUtf8 host;
    int port = 0;
    if (CNetUtils::addressToText(family(), reinterpret_cast<sockaddr*>(&address), host, port))
    {
        m_localHost = host;
        m_localPort = port;
    }
}

const lum::base::CStringUtf8& CSimpleSocket::peerHost()
{
    // An empty host marks the peer as not looked up yet. After connect() it holds the host text
    // the caller gave, which may differ from the numeric address the kernel would report.
    if (detail::isEmpty(m_peerHost) && m_state == ssConnected)
        fillPeerAddress();
    return m_peerHost;
}

int CSimpleSocket::peerPort()
{
    // The test is on the host, not the port, because both are filled together.
    if (detail::isEmpty(m_peerHost) && m_state == ssConnected)
        fillPeerAddress();
    return m_peerPort;
}

const lum::base::CStringUtf8& CSimpleSocket::localHost()
{
    // No state is required, since getsockname() also works on an unconnected socket. After bind()
    // the values passed to it are returned without asking the kernel.
    if (detail::isEmpty(m_localHost))
        fillLocalAddress();
    return m_localHost;
}

int CSimpleSocket::localPort()
{
    if (detail::isEmpty(m_localHost))
        fillLocalAddress();
    return m_localPort;
}

void CSimpleSocket::bind(const lum::base::CStringUtf8& host, int port)
{
    if (m_state != ssNew && m_state != ssListening)
        throw ENetException("CSimpleSocket: Only new or listening socket can be binded");
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(family(), address, host, port);
    // A failure leaves m_bound as it was, so a socket that was never bound is still refused by
    // listen().
    if (::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), addressLength(family())) != 0)
        throw ENetStatusException(endpointText("CSimpleSocket::bind failed for ", host, port), errno);
    m_localHost = host;
    m_localPort = port;
    m_bound = true;
}

// Does not throw: the caller gets 0, or -1 with the reason in errno.
int CSimpleSocket::setLinger(int on, int seconds)
{
    linger value;
    value.l_onoff = on;
    value.l_linger = seconds;
    return ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &value, sizeof(value));
}

void CSimpleSocket::setNonBlockMode(bool on)
{
    // F_SETFL replaces the whole set of status flags, so the current ones are read first and only
    // O_NONBLOCK is changed.
    const int flags = ::fcntl(m_descriptor, F_GETFL, 0);
    if (flags == -1)
        throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", errno);
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(m_descriptor, F_SETFL, wanted) == -1)
        CNetUtils::throwUnlessWouldBlock("CSimpleSocket::setNonBlockMode failed");
}

// Returns true when connected at once, and false while the attempt is running; the caller then
// repeats checkConnect().
bool CSimpleSocket::connect(const lum::base::CStringUtf8& host, int port)
{
    if (m_state != ssNew)
        throw ENetException("CSimpleSocket::connect only new socket can connect");
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(family(), address, host, port);
    m_peerHost = host;
    m_peerPort = port;
    // Set before the call so that an attempt in progress leaves the state checkConnect() expects.
    // A failed attempt uses the socket up, because only ssNew may connect.
    m_state = ssConnecting;
    if (::connect(m_descriptor, reinterpret_cast<sockaddr*>(&address), addressLength(family())) == 0)
    {
        m_state = ssConnected;
        m_outputShutDown = false;
        return true;
    }
    // Saved at once, because building the message text below could overwrite errno.
    const int code = errno;
    if (wouldBlock(code))
        return false;
    m_state = ssDisconnected;
    throw ENetStatusException(endpointText("CSimpleSocket::connect failed for ", host, port), code);
}

// Uses getpeername() as the probe, since it succeeds only when the socket has a peer. False means
// the attempt is still running.
bool CSimpleSocket::checkConnect()
{
    if (m_state == ssConnected)
        return true;
    if (m_state != ssConnecting)
        throw ENetStatusException("CSimpleSocket::checkConnect allowed only in connecting state", m_state);
    sockaddr_storage address;
    socklen_t length = sizeof(address);
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        m_state = ssConnected;
        m_outputShutDown = false;
        return true;
    }
    int code = errno;
    if (code == ENOTCONN)
    {
        // Not connected yet, or never will be: a refused or failed connect leaves its error here.
        int pending = 0;
        socklen_t size = sizeof(pending);
        // Reading SO_ERROR also clears it, so the error must be acted on now. A refused connect
        // gives ENOTCONN above and ECONNREFUSED here, and the latter is thrown; a pending value of
        // 0 means keep waiting.
        if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 && pending != 0)
            code = pending;
        else
            return false;
    }
    if (wouldBlock(code))
        return false;
    m_state = ssDisconnected;
    throw ENetStatusException("CSimpleSocket: getpeername() failed", code);
}

// Ends only the sending direction, so the peer reads end of stream after the data already sent.
// recv() is refused from then on. Repeated calls do nothing.
void CSimpleSocket::disconnect()
{
    switch (m_state)
    {
    case ssNew:
    case ssConnecting:
        // There is no stream to shut down yet. A connect still in progress ends when the
        // destructor closes the descriptor.
        m_state = ssDisconnected;
        return;
    case ssConnected:
    case ssClosed:
        if (!m_outputShutDown)
        {
            if (::shutdown(m_descriptor, SHUT_WR) != 0)
            {
                const int code = errno;
                if (code != 0 && !wouldBlock(code))
                    throw ENetStatusException("CSimpleSocket::disconnect failed", code);
            }
            m_outputShutDown = true;
        }
        m_state = ssDisconnected;
        return;
    case ssDisconnected:
        return;
    // A listening socket ends up here, as it has no peer to disconnect from.
    default:
        throw ENetStatusException("CSimpleSocket: Try to disconnect not connected socket", m_state);
    }
}

// May take only part of the data, and the caller must offer the rest again: if 3000 of 5000 bytes
// are taken, continue at offset 3000. A result of 0 for a non-empty buffer means the send buffer
// is full.
size_t CSimpleSocket::send(const void* buf, size_t length)
{
    LUM_NET_ASSERT(buf != nullptr, "buf!=0", "send");
    if (m_state != ssConnected)
        throw ENetException("CSimpleSocket::send only connected socket can send");
    if (length == 0)
        return 0;
    const ssize_t sent = ::send(m_descriptor, buf, length, MSG_NOSIGNAL);
    if (sent >= 0)
        return static_cast<size_t>(sent);
    const int code = errno;
    if (wouldBlock(code))
        return 0;
    m_state = ssDisconnected;
    throw ENetStatusException("CSimpleSocket::send failed", code);
}

// A result of 0 means either no data yet or end of stream. isDisconnected() tells them apart, as
// only the latter changes the state.
size_t CSimpleSocket::recv(void* buf, size_t capacity)
{
    LUM_NET_ASSERT(buf != nullptr, "buf!=0", "recv");
    if (m_state != ssConnected && m_state != ssClosed)
        throw ENetException("CSimpleSocket::recv only connected socket can receive");
    // Must come before the system call: with no room it would return 0, which is taken for end of
    // stream below.
    if (capacity == 0)
        return 0;
    const ssize_t received = ::recv(m_descriptor, buf, capacity, 0);
    if (received > 0)
        return static_cast<size_t>(received);
    if (received == 0)
    {
        m_state = ssDisconnected;
        return 0;
    }
    const int code = errno;
    if (wouldBlock(code))
        return 0;
    m_state = ssDisconnected;
    throw ENetStatusException("CSimpleSocket::recv failed", code);
}

void CSimpleSocket::listen()
{
    if (m_state != ssNew)
        throw ENetException("CSimpleSocket: Only new socket can listen");
    if (!m_bound)
        throw ENetException("CSimpleSocket: Socket should be binded before listen");
    if (::listen(m_descriptor, 128) != 0)
        throw ENetStatusException("CSimpleSocket: listen() failed", errno);
    m_state = ssListening;
}

// Returns an empty pointer when no connection is waiting, so on a non-blocking listener the caller
// can repeat it until then.
std::shared_ptr<ISocket> CSimpleSocket::accept()
{
    sockaddr_storage address;
    std::memset(&address, 0, sizeof(address));
    socklen_t length = sizeof(address);
    const int descriptor =
        ::accept4(m_descriptor, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC);
    if (descriptor < 0)
    {
        const int code = errno;
        if (wouldBlock(code))
            return std::shared_ptr<ISocket>();
        throw ENetStatusException("CSimpleSocket: accept() failed", code);
    }
    std::shared_ptr<CSimpleSocket> socket;
    // Until the socket object exists nothing owns the new descriptor, so a failed construction
    // must close it here. Afterwards the destructor does, also when setNonBlockMode() throws.
    try
    {
        socket = std::make_shared<CSimpleSocket>(m_ipv6, descriptor, reinterpret_cast<sockaddr*>(&address));
    }
    catch (...)
    {
        ::close(descriptor);
        throw;
    }
    // On Linux an accepted socket does not inherit O_NONBLOCK from the listener, so it is set for
    // each one.
    socket->setNonBlockMode(true);
    return socket;
}

// False does not prove the connection is alive, because a peer that has closed also leaves 0 bytes
// to read.
bool CSimpleSocket::isDataToReadAvailable()
{
    int pending = 0;
    if (::ioctl(getHandle(), FIONREAD, &pending) != 0)
        throw ENetException("isDataToReadAvailable ioctlsocket failed");
    return pending > 0;
}

} // namespace lum::base::net
