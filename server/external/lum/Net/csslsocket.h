/*
 * Declares a TLS socket that can stand wherever an ISocket is expected. Addresses, binding and
 * listening are passed to the inner socket, while the connection state, the last result codes and
 * the handshake are kept here. One object serves one connection: ssDisconnected is final.
 */
#pragma once

#include "lum/Net/isocket.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <memory>
#include <openssl/ssl.h>

namespace lum::base::net
{

class CSSLContext;

// TLS over an inner plain socket, driven without blocking: the handshake advances one step per
// call, reads and writes return 0 while OpenSSL waits for network traffic.
class CSSLSocket : public ISocket, public lum::base::NoCopy
{
public:
    // Creates its own plain socket of the family.
    CSSLSocket(bool ipv6, CSSLContext* pContext);
    // Wraps a connected plain socket (server side, from accept).
    CSSLSocket(CSSLContext* pContext, const std::shared_ptr<ISocket>& pSimpleSocket);
    ~CSSLSocket() override;

    int getHandle() override;
    const lum::base::CStringUtf8& peerHost() override;
    int peerPort() override;
    const lum::base::CStringUtf8& localHost() override;
    int localPort() override;
    bool isBound() override;
    void bind(const lum::base::CStringUtf8& host, int port) override;
    int setLinger(int on, int seconds) override;
    void setNonBlockMode(bool on) override;
    bool connect(const lum::base::CStringUtf8& host, int port) override;
    bool checkConnect() override;
    void disconnect() override;
    size_t send(const void* buf, size_t length) override;
    size_t recv(void* buf, size_t capacity) override;
    // Raw result of the last SSL_write or SSL_read; handshake calls do not change it.
    int lastIOReturnCode() override { return m_lastIOReturnCode; }
    int lastResultCode() override { return m_lastResultCode; }
    void listen() override;
    std::shared_ptr<ISocket> accept() override;
    bool checkAccept() override;
    int state() override { return m_state; }
    bool isDisconnected() override { return m_state == ssDisconnected; }
    bool isClosed() override { return m_state == ssClosed; }
    bool isConnected() override { return m_state == ssConnected; }
    bool isConnecting() override { return m_state == ssConnecting; }
    bool isIPv6() override;
    lum::base::CStringUtf8 compression() override { return m_compression; }
    bool isDataToReadAvailable() override;

private:
    void init();
    bool doConnect();
    bool doAccept();
    // Judges the result of an SSL call; it must directly follow that call, because it reads errno
    // and the error queue.
    void checkIOResult(const char* operation, int ioReturnCode, int& resultCode);
    [[noreturn]] void throwSSLError(const char* operation, int ioReturnCode, int resultCode, int savedErrno);
    void reportPeerCertificate();
    void refreshCompression();
    void disconnectInner();

    // Shared with the caller when passed in; it owns the descriptor that m_ssl works on.
    std::shared_ptr<ISocket> m_socket;
    // Not owned: the context must outlive this socket and the sockets accepted from it, which use
    // the same pointer.
    CSSLContext* m_context;
    // Owned and freed in the destructor; it is not null once construction has succeeded.
    SSL* m_ssl;
    bool m_shutdownSent;
    bool m_peerCertificateReported;
    int m_lastIOReturnCode;
    int m_lastResultCode;
    // State of the TLS session, separate from the inner socket's; send and recv need both to be
    // ssConnected.
    int m_state;
    lum::base::CStringUtf8 m_compression;
};

} // namespace lum::base::net
