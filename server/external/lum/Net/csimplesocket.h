/*
 * Presents one stream descriptor through the ISocket interface and remembers how far its
 * connection has come. The state queries only read m_state, which the connection calls and
 * markClosed() change. Addresses are cached and looked up on demand, so the host and port getters
 * are not const.
 */
#pragma once

#include "lum/Net/isocket.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <sys/socket.h>

namespace lum::base::net
{

// A plain TCP socket over the operating system's stream sockets.
class CSimpleSocket : public ISocket, public lum::base::NoCopy
{
public:
    explicit CSimpleSocket(bool ipv6);
    // Wraps a descriptor returned by accept: connected, peer taken from the address.
    CSimpleSocket(bool ipv6, int descriptor, const sockaddr* peerAddress);
    ~CSimpleSocket() override;

    // Lends the descriptor for polling or for a TLS layer; this object still closes it.
    int getHandle() override { return m_descriptor; }
    const lum::base::CStringUtf8& peerHost() override;
    int peerPort() override;
    const lum::base::CStringUtf8& localHost() override;
    int localPort() override;
    bool isBound() override { return m_bound; }
    void bind(const lum::base::CStringUtf8& host, int port) override;
    int setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    bool connect(const lum::base::CStringUtf8& host, int port) override;
    bool checkConnect() override;
    void disconnect() override;
    size_t send(const void* buf, size_t length) override;
    size_t recv(void* buf, size_t capacity) override;
    // Failures of a plain socket arrive as exceptions, so there is no separate code to keep.
    int lastIOReturnCode() override { return 0; }
    int lastResultCode() override { return 0; }
    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    // An accepted TCP connection is usable at once, with no further handshake to wait for.
    bool checkAccept() override { return true; }
    int state() override { return m_state; }
    bool isDisconnected() override { return m_state == ssDisconnected; }
    bool isClosed() override { return m_state == ssClosed; }
    bool isConnected() override { return m_state == ssConnected; }
    bool isConnecting() override { return m_state == ssConnecting; }
    bool isIPv6() override { return m_ipv6; }
    lum::base::CStringUtf8 compression() override { return lum::base::CStringUtf8(); }
    bool isDataToReadAvailable() override;

    // Called by the TLS layer once a TLS close completed in both directions.
    void markClosed() { m_state = ssClosed; }

private:
    int family() const;
    void fillPeerAddress();
    void fillLocalAddress();

    int m_state;
    int m_descriptor;
    // True while there is no sending side left to shut: before a connection stands and after
    // disconnect().
    bool m_outputShutDown;
    bool m_bound;
    // Empty until known; m_peerPort is filled together with it.
    lum::base::CStringUtf8 m_peerHost;
    int m_peerPort;
    lum::base::CStringUtf8 m_localHost;
    int m_localPort;
    // Fixed at construction, and selects the address family for each address call.
    bool m_ipv6;
};

} // namespace lum::base::net
