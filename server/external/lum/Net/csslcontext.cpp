/*
 * Prepares an OpenSSL context for one side of TLS connections and turns library failures into
 * ENetException. The role given to the constructor sets the checks: a client verifies the server
 * from the start, while a server asks for client certificates once trusted ones were added or the
 * request was allowed explicitly. The OpenSSL error queue belongs to the thread, not to the
 * context, so the constructor and the PEM loaders clear it first and their messages show only
 * their own errors.
 */
#include "lum/Net/csslcontext.h"

#include "lum/Net/csslbiomem.h"
#include "lum/Net/enetexception.h"
#include "lum/Net/isocket.h"
#include "lum/Net/netinternal.h"

#include <cstring>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <string>

namespace lum::base::net
{

using detail::cstr;

// Empties the thread's error queue, oldest entry first, into one text line per entry. Returns true
// when an entry shows that the two sides had no common protocol version.
bool appendSSLErrors(lum::base::CStringUtf8& text)
{
    bool versionRefused = false;
    // The limit keeps the text bounded; entries beyond it are dropped by the clear below.
    for (int guard = 0; guard < 1000; ++guard)
    {
        const char* file = nullptr;
        int line = 0;
        const unsigned long code = ERR_get_error_all(&file, &line, nullptr, nullptr, nullptr);
        if (code == 0)
            break;
        // Reason numbers are unique only within one OpenSSL library, so the library is checked
        // before they are compared.
        if (ERR_GET_LIB(code) == ERR_LIB_SSL)
        {
            const int reason = ERR_GET_REASON(code);
            versionRefused = versionRefused || reason == SSL_R_TLSV1_ALERT_PROTOCOL_VERSION ||
                             reason == SSL_R_UNSUPPORTED_PROTOCOL || reason == SSL_R_NO_PROTOCOLS_AVAILABLE;
        }
        char description[256];
        ERR_error_string_n(code, description, sizeof(description));
        text += " ";
        text += description;
        text += " file='";
        text += file != nullptr ? file : "";
        text += "' line=";
        text += std::to_string(line).c_str();
        text += "\n";
    }
    ERR_clear_error();
    return versionRefused;
}

// Does not return, and callers rely on that after a null check. With an empty queue the message
// holds just the operation.
void throwSSLErrors(const char* operation)
{
    lum::base::CStringUtf8 text("SSL ERRORS in operation: ");
    text += operation;
    text += "\n";
    appendSSLErrors(text);
    throw ENetException(text);
}

CSSLContext::CSSLContext(bool server, const lum::base::CStringUtf8& protocol)
    : m_method(server ? TLS_server_method() : TLS_client_method()), m_context(nullptr), m_server(server)
{
    // "SSLv23", "TLSv1", "TLSv1_2" and any other name all negotiate TLS 1.2 or newer: older
    // versions are not safe to offer.
    (void)protocol;
    ERR_clear_error();
    m_context = SSL_CTX_new(m_method);
    if (m_context == nullptr)
        throwSSLErrors("CSSLContext: SSL_CTX_new() failed");
    if (SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION) != 1)
    {
        // The destructor does not run when the constructor throws, so the context is released
        // here.
        SSL_CTX_free(m_context);
        throwSSLErrors("CSSLContext: SSL_CTX_set_min_proto_version() failed");
    }
    SSL_CTX_set_session_cache_mode(m_context, SSL_SESS_CACHE_OFF);
    // A peer that closes the connection without a TLS close is a closed connection, not an error;
    // the framing above detects a cut frame by its length.
    SSL_CTX_set_options(m_context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (server)
    {
        // No session resumption: no tickets after the handshake either.
        SSL_CTX_set_num_tickets(m_context, 0);
    }
    else
    {
        // The handshake fails unless the server's chain leads to a trusted certificate and names the
        // host that was connected to (set per connection).
        SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    }
}

CSSLContext::~CSSLContext()
{
    // Drops one reference. Connections created from the context hold their own, so they outlive
    // this object.
    SSL_CTX_free(m_context);
}

// Certificate and key come from one text, the certificate first: both reads use the same BIO, and
// the second continues where the first stopped.
void CSSLContext::setCertificate(const lum::base::CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio;
    bio.write(cstr(pem), std::strlen(cstr(pem)));
    CX509Owner certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!certificate)
        throwSSLErrors("CSSLContext: x509 is not valid");
    // The context takes its own reference, so the owner can still free the certificate at the end.
    // The same holds for the key.
    if (SSL_CTX_use_certificate(m_context, certificate.get()) != 1)
        throwSSLErrors("CSSLContext: setCertificate() failed");
    ERR_clear_error();
    CEVPKeyOwner key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        throwSSLErrors("CSSLContext: evpKey is not valid");
    if (SSL_CTX_use_PrivateKey(m_context, key.get()) != 1)
        throwSSLErrors("CSSLContext: SSL_CTX_use_PrivateKey() failed");
    // Catches a key that parses but does not belong to the certificate, before a handshake fails
    // on it.
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLErrors("CSSLContext: SSL_CTX_check_private_key() failed");
}

// The file is opened once for each part, so here certificate and key may stand in either order.
void CSSLContext::useCertificateFile(const lum::base::CStringUtf8& path)
{
    ERR_clear_error();
    if (SSL_CTX_use_certificate_file(m_context, cstr(path), SSL_FILETYPE_PEM) != 1)
        throwSSLErrors("SSL_CTX_use_certificate_file()");
    if (SSL_CTX_use_PrivateKey_file(m_context, cstr(path), SSL_FILETYPE_PEM) != 1)
        throwSSLErrors("SSL_CTX_use_PrivateKey_file()");
    if (SSL_CTX_check_private_key(m_context) != 1)
        throwSSLErrors("SSL_CTX_check_private_key()");
}

// Returns how many certificates and revocation lists the text held: two certificates and one list
// give 3. Private keys in it are not counted.
int CSSLContext::addTrustedCertificates(const lum::base::CStringUtf8& pem)
{
    ERR_clear_error();
    CSSLBIOMem bio;
    bio.write(cstr(pem), std::strlen(cstr(pem)));
    STACK_OF(X509_INFO)* infos = PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr);
    if (infos == nullptr)
        throwSSLErrors("CSSLContext: PEM_X509_INFO_read_bio() failed");
    // The store stays the property of the context and must not be freed here.
    X509_STORE* store = SSL_CTX_get_cert_store(m_context);
    if (store == nullptr)
    {
        sk_X509_INFO_pop_free(infos, X509_INFO_free);
        throwSSLErrors("SSL_CTX_get_cert_store failed");
    }
    int count = 0;
    for (int i = 0; i < sk_X509_INFO_num(infos); ++i)
    {
        X509_INFO* info = sk_X509_INFO_value(infos, i);
        if (info->x509 != nullptr)
        {
            // The store takes its own reference, so freeing the parsed entries below does not
            // affect it.
            X509_STORE_add_cert(store, info->x509);
            ++count;
        }
        if (info->crl != nullptr)
        {
            X509_STORE_add_crl(store, info->crl);
            ++count;
        }
    }
    sk_X509_INFO_pop_free(infos, X509_INFO_free);
    // Leftover entries would otherwise confuse a later SSL_get_error(), which looks at the same
    // queue.
    ERR_clear_error();
    if (count > 0 && m_server)
        allowClientCertificateRequest();
    return count;
}

// Unlike the loaders above it does not throw: 1 means success, and after 0 the reasons stay in the
// error queue for the caller.
int CSSLContext::loadVerifyLocations(const lum::base::CStringUtf8& caFile)
{
    return SSL_CTX_load_verify_locations(m_context, cstr(caFile), nullptr);
}

void CSSLContext::allowClientCertificateRequest()
{
    if (!m_server)
        throw ENetException("CSSLSocket: allowClientCertificateRequest will have no effect for client side");
    // A client without a certificate can still complete the handshake, but one that is sent must
    // verify.
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER | SSL_VERIFY_CLIENT_ONCE, nullptr);
    // Allows up to four intermediate certificates between the client's own and the trusted one.
    SSL_CTX_set_verify_depth(m_context, 4);
}

// Shares ownership, so the listener lives at least until it is replaced or reset.
void CSSLContext::setCertificateListener(const std::shared_ptr<ISSLCertificateListener>& listener)
{
    m_listener = listener;
}

void CSSLContext::resetCertificateListener()
{
    m_listener.reset();
}

// Having no listener is a normal case. The call is direct, so an exception from the listener
// reaches the caller.
void CSSLContext::notifyCertificateListener(ISocket& socket, const CPeerCertificateInfo& info)
{
    if (m_listener)
        m_listener->onPeerCertificate(socket, info);
}

} // namespace lum::base::net
