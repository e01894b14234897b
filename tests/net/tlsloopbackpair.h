/*
 * Builds a client and a server socket that have finished a TLS handshake with each other on one
 * thread. The constructor does the work: it loads the test certificates, listens on a loopback
 * port, then steps both handshakes by turns until both ends report connected, and throws if they
 * do not. The accessors return references to sockets the pair owns, so they must not outlive it.
 */
#pragma once

// A TLS connection over loopback with both ends in this thread: the library's client and the
// server side it accepted, handshakes done. For benchmarks of traffic over real sockets.

#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"

#include "nettestsupport.h"

#include <memory>
#include <stdexcept>

namespace nettest
{

class CTlsLoopbackPair
{
public:
    CTlsLoopbackPair()
        : m_serverContext(true, lum::base::CStringUtf8("TLSv1_2")),
          m_clientContext(false, lum::base::CStringUtf8("TLSv1_2")), m_listener(false, &m_serverContext),
          m_client(false, &m_clientContext)
    {
        const TestPki& pki = TestPki::instance();
        m_serverContext.setCertificate(lum::base::CStringUtf8(pki.server.bothPem().c_str()));
        m_clientContext.addTrustedCertificates(lum::base::CStringUtf8(pki.ca.certPem.c_str()));
        // Port 0 leaves the choice to the system, so the client has to ask the listener for its
        // port.
        m_listener.bind(lum::base::CStringUtf8("127.0.0.1"), 0);
        m_listener.listen();
        m_client.connect(lum::base::CStringUtf8("localhost"), boundPort(m_listener.getHandle()));
        const bool connected = pumpUntil(
            [&]
            {
                // The server end exists only once accept() has returned it, so its handshake is
                // stepped from the next pass on.
                if (!m_server)
                    m_server = m_listener.accept();
                else if (m_server->isConnecting())
                    m_server->checkAccept();
                if (m_client.isConnecting())
                    m_client.checkConnect();
                return m_server && m_server->isConnected() && m_client.isConnected();
            },
            {m_client.getHandle(), m_listener.getHandle()});
        if (!connected)
            throw std::runtime_error("TLS handshake over loopback did not finish");
    }
    CTlsLoopbackPair(const CTlsLoopbackPair&) = delete;
    CTlsLoopbackPair& operator=(const CTlsLoopbackPair&) = delete;

    lum::base::net::ISocket& client() { return m_client; }
    lum::base::net::ISocket& server() { return *m_server; }

private:
    // Declared before the sockets that take their addresses, so the contexts are destroyed after
    // them.
    lum::base::net::CSSLContext m_serverContext;
    lum::base::net::CSSLContext m_clientContext;
    lum::base::net::CSSLSocket m_listener;
    lum::base::net::CSSLSocket m_client;
    std::shared_ptr<lum::base::net::ISocket> m_server;
};

} // namespace nettest
