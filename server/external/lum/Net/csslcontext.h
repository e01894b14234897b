#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <memory>
#include <openssl/ssl.h>

namespace lum::base::net
{

class ISocket;

// What a peer presented in its handshake.
struct CPeerCertificateInfo
{
    bool hasCertificate = false;
    bool verified = false; // the verification result is X509_V_OK
    bool expired = false;  // the verification result is X509_V_ERR_CERT_HAS_EXPIRED
    lum::base::CStringUtf8 commonName;
};

class ISSLCertificateListener
{
public:
    virtual ~ISSLCertificateListener() = default;
    virtual void onPeerCertificate(ISocket& socket, const CPeerCertificateInfo& info) = 0;
};

// Throws ENetException with "SSL ERRORS in operation: " + operation and the OpenSSL error queue.
[[noreturn]] void throwSSLErrors(const char* operation);
// Appends one line per entry of the OpenSSL error queue (oldest first) and empties the queue.
// True when one of the errors appended was a refusal of the protocol version (the peer
// offers or accepts only versions older than TLS 1.2).
bool appendSSLErrors(lum::base::CStringUtf8& text);

// One OpenSSL context: protocol bounds, own certificate and key, trusted certificates.
// Whatever protocol name is given, TLS 1.2 or newer is negotiated. A client context verifies the
// server's chain against its trusted certificates and the host name it connects to.
class CSSLContext : public lum::base::NoCopy
{
public:
    CSSLContext(bool server, const lum::base::CStringUtf8& protocol);
    ~CSSLContext();

    // Own certificate followed by its private key, in one PEM text.
    void setCertificate(const lum::base::CStringUtf8& pem);
    // Own certificate and private key from one PEM file.
    void useCertificateFile(const lum::base::CStringUtf8& path);
    // Certificates and revocation lists from a PEM text; returns how many were added.
    int addTrustedCertificates(const lum::base::CStringUtf8& pem);
    int loadVerifyLocations(const lum::base::CStringUtf8& caFile);
    void allowClientCertificateRequest();

    void setCertificateListener(const std::shared_ptr<ISSLCertificateListener>& listener);
    void resetCertificateListener();
    void notifyCertificateListener(ISocket& socket, const CPeerCertificateInfo& info);

    bool isServer() const { return m_server; }
    SSL_CTX* handle() const { return m_context; }

private:
    const SSL_METHOD* m_method;
    SSL_CTX* m_context;
    bool m_server;
    std::shared_ptr<ISSLCertificateListener> m_listener;
};

} // namespace lum::base::net
