#pragma once

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <memory>

namespace lum::base::net
{

// A stream socket driven without blocking from one polling thread: operations that cannot
// complete at once report that nothing happened yet and the caller polls again.
class ISocket
{
public:
    enum ESocketState
    {
        ssNone = 0,         // no descriptor yet
        ssNew = 1,          // descriptor created, not connected
        ssListening = 2,    // listening for connections
        ssConnecting = 3,   // connect or TLS handshake in progress
        ssConnected = 4,    // data may flow
        ssClosed = 5,       // TLS close completed or TLS connection ended
        ssDisconnected = 6, // disconnected, refused or failed; final
    };

    virtual ~ISocket() = default;

    virtual int getHandle() = 0;
    virtual const lum::base::CStringUtf8& peerHost() = 0;
    virtual int peerPort() = 0;
    virtual const lum::base::CStringUtf8& localHost() = 0;
    virtual int localPort() = 0;
    virtual bool isBound() = 0;
    virtual void bind(const lum::base::CStringUtf8& host, int port) = 0;
    virtual int setLinger(int on, int seconds) = 0;
    virtual void setNonBlockMode(bool on) = 0;
    // True when connected at once, false while in progress (poll checkConnect).
    virtual bool connect(const lum::base::CStringUtf8& host, int port) = 0;
    virtual bool checkConnect() = 0;
    virtual void disconnect() = 0;
    // Count sent; 0 when nothing could be sent now.
    virtual size_t send(const void* buf, size_t length) = 0;
    // Count received; 0 when nothing is there now or the peer closed (see state).
    virtual size_t recv(void* buf, size_t capacity) = 0;
    virtual int lastIOReturnCode() = 0;
    virtual int lastResultCode() = 0;
    virtual void listen() = 0;
    // Empty when no connection is pending.
    virtual std::shared_ptr<ISocket> accept() = 0;
    virtual bool checkAccept() = 0;
    virtual int state() = 0;
    virtual bool isDisconnected() = 0;
    virtual bool isClosed() = 0;
    virtual bool isConnected() = 0;
    virtual bool isConnecting() = 0;
    virtual bool isIPv6() = 0;
    virtual lum::base::CStringUtf8 compression() = 0;
    virtual bool isDataToReadAvailable() = 0;
};

} // namespace lum::base::net
