/*
 * Runs TLS through OpenSSL on the descriptor of an inner ISocket: the inner socket makes the TCP
 * connection, and SSL_read and SSL_write then move the bytes on that descriptor. connect and
 * accept enter ssConnecting, after which the caller polls checkConnect or checkAccept until the
 * handshake ends in ssConnected. Negative results of handshake, read and write go to
 * checkIOResult, which tells waiting from failure. OpenSSL keeps one error queue per thread,
 * shared by the sockets polled there, so it is emptied before these calls; an old entry would be
 * taken for a new failure.
 */
#include "lum/Net/csslsocket.h"

#include "lum/Net/cnetutils.h"
#include "lum/Net/csimplesocket.h"
#include "lum/Net/csslbiomem.h"
#include "lum/Net/csslcontext.h"
#include "lum/Net/enetexception.h"
#include "lum/Net/netinternal.h"
#include "lum/base/eexception.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <openssl/err.h>
#include <openssl/x509v3.h>
#include <string>

namespace lum::base::net
{

using detail::cstr;

namespace
{

// Only SSL_ERROR_SYSCALL uses savedErrno; with the other codes errno does not explain the result.
// A code without a case is printed as its number.
lum::base::CStringUtf8 resultText(int code, int savedErrno)
{
    switch (code)
    {
    case SSL_ERROR_NONE:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_NONE)");
    case SSL_ERROR_SSL:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_SSL)");
    case SSL_ERROR_WANT_READ:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_WANT_READ)");
    case SSL_ERROR_WANT_WRITE:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_WANT_WRITE)");
    case SSL_ERROR_WANT_X509_LOOKUP:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_WANT_X509_LOOKUP)");
    case SSL_ERROR_SYSCALL:
    {
        lum::base::CStringUtf8 text("ResultCode(SSL_ERROR_SYSCALL) ");
        text += lum::base::formatErrorCode(savedErrno);
        return text;
    }
    case SSL_ERROR_ZERO_RETURN:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_ZERO_RETURN)");
    case SSL_ERROR_WANT_CONNECT:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_WANT_CONNECT)");
    case SSL_ERROR_WANT_ACCEPT:
        return lum::base::CStringUtf8("ResultCode(SSL_ERROR_WANT_ACCEPT)");
    default:
    {
        lum::base::CStringUtf8 text("ResultCode(");
        text += detail::numberText(code);
        text += ")";
        return text;
    }
    }
}

// With these errno values the operation has not failed and may be tried again, so checkIOResult
// leaves the state as it is.
bool sslWouldBlock(int code)
{
    return code == EAGAIN || code == EWOULDBLOCK || code == EINPROGRESS || code == EINTR;
}

// The first commonName of the subject as UTF-8; empty when there is none or it holds a NUL.
lum::base::CStringUtf8 commonNameOf(X509* certificate)
{
    // The subject still belongs to the certificate and must not be freed here, unlike the UTF-8
    // buffer allocated below.
    X509_NAME* subject = X509_get_subject_name(certificate);
    if (subject == nullptr)
        return lum::base::CStringUtf8();
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return lum::base::CStringUtf8();
    ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return lum::base::CStringUtf8();
    lum::base::CStringUtf8 name;
    // A NUL inside the name would cut it short when read as a C string. For the five bytes
    // "ab\0cd" strlen gives 2, not 5, so the name stays empty instead of becoming "ab".
    if (static_cast<size_t>(length) == std::strlen(reinterpret_cast<char*>(utf8)))
    {
        // The exception is caught here so that the buffer is still released below; a text the
        // string class rejects counts as no name.
        try
        {
            name = reinterpret_cast<char*>(utf8);
        }
        catch (const lum::base::EException&)
        {
            name = lum::base::CStringUtf8();
        }
    }
    OPENSSL_free(utf8);
    return name;
}

} // namespace

CSSLSocket::CSSLSocket(bool ipv6, CSSLContext* pContext)
    : m_context(pContext), m_ssl(nullptr), m_shutdownSent(false), m_peerCertificateReported(false),
      m_lastIOReturnCode(0), m_lastResultCode(0), m_state(ssNew)
{
    LUM_NET_ASSERT(pContext != nullptr, "pContext!=0", "CSSLSocket");
    m_socket = std::make_shared<CSimpleSocket>(ipv6);
    init();
}

// Starts in ssNew although the inner socket is already connected, because m_state follows the TLS
// session; accept moves it on to ssConnecting.
CSSLSocket::CSSLSocket(CSSLContext* pContext, const std::shared_ptr<ISocket>& pSimpleSocket)
    : m_socket(pSimpleSocket), m_context(pContext), m_ssl(nullptr), m_shutdownSent(false),
      m_peerCertificateReported(false), m_lastIOReturnCode(0), m_lastResultCode(0), m_state(ssNew)
{
    LUM_NET_ASSERT(pContext != nullptr, "pContext!=0", "CSSLSocket");
    LUM_NET_ASSERT(pSimpleSocket != nullptr, "pSimpleSocket!=0", "CSSLSocket");
    init();
}

void CSSLSocket::init()
{
    // Without this the handshake, reads and writes could block the polling thread instead of
    // returning a WANT code.
    m_socket->setNonBlockMode(true);
    m_ssl = SSL_new(m_context->handle());
    if (m_ssl == nullptr)
        throwSSLErrors("CSSLSocket: SSL_new() failed");
    ERR_clear_error();
    if (SSL_set_fd(m_ssl, m_socket->getHandle()) != 1)
    {
        // init runs inside the constructors, and a constructor that throws gets no destructor
        // call, so the SSL object has to be freed here.
        SSL_free(m_ssl);
        m_ssl = nullptr;
        throwSSLErrors("CSSLSocket: SSL_set_fd() failed");
    }
}

CSSLSocket::~CSSLSocket()
{
    disconnect();
    // The SSL object refers to the inner socket's descriptor without owning it, so it goes first,
    // while the inner socket still exists.
    SSL_free(m_ssl);
    m_socket.reset();
}

int CSSLSocket::getHandle()
{
    return m_socket->getHandle();
}

const lum::base::CStringUtf8& CSSLSocket::peerHost()
{
    return m_socket->peerHost();
}

int CSSLSocket::peerPort()
{
    return m_socket->peerPort();
}

const lum::base::CStringUtf8& CSSLSocket::localHost()
{
    return m_socket->localHost();
}

int CSSLSocket::localPort()
{
    return m_socket->localPort();
}

bool CSSLSocket::isBound()
{
    return m_socket->isBound();
}

void CSSLSocket::bind(const lum::base::CStringUtf8& host, int port)
{
    m_socket->bind(host, port);
}

int CSSLSocket::setLinger(int on, int seconds)
{
    return m_socket->setLinger(on, seconds);
}

void CSSLSocket::setNonBlockMode(bool on)
{
    m_socket->setNonBlockMode(on);
}

// Only the inner socket changes state: m_state stays ssNew, so state() does not report ssListening
// and disconnect takes its ssNew branch.
void CSSLSocket::listen()
{
    m_socket->listen();
}

bool CSSLSocket::isIPv6()
{
    if (!m_socket)
        throw ENetException("CSSLSocket: a socket storage hasn't been initialized");
    return m_socket->isIPv6();
}

bool CSSLSocket::isDataToReadAvailable()
{
    return m_socket->isDataToReadAvailable();
}

bool CSSLSocket::connect(const lum::base::CStringUtf8& host, int port)
{
    // The server name and the expected host are set before SSL_connect runs, since the name
    // travels in the client's first handshake message and the host is checked during verification.
    ERR_clear_error();
    const bool addressLiteral = CNetUtils::addressFamilyOf(host) != 0;
    // The server name extension carries host names only, never an address literal (RFC 6066).
    if (!addressLiteral && SSL_set_tlsext_host_name(m_ssl, cstr(host)) != 1)
        throwSSLErrors("SSL_set_tlsext_host_name failed");
    if (!m_context->isServer())
    {
        // The server's certificate must name the host connected to (an address literal as an IP entry).
        const int ok = addressLiteral ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), cstr(host))
                                      : SSL_set1_host(m_ssl, cstr(host));
        if (ok != 1)
            throwSSLErrors("SSL_set1_host failed");
    }
    // Set before the inner connect, because checkConnect ignores a socket in another state and a
    // connection still in progress could then never be finished.
    m_state = ssConnecting;
    SSL_set_connect_state(m_ssl);
    if (!m_socket->connect(host, port))
        return false;
    return doConnect();
}

bool CSSLSocket::checkConnect()
{
    // Also false once connected, so after a true result the caller must stop polling or look at
    // isConnected.
    if (m_state != ssConnecting)
        return false;
    if (!m_socket->checkConnect())
        return false;
    return doConnect();
}

bool CSSLSocket::doConnect()
{
    ERR_clear_error();
    const int ret = SSL_connect(m_ssl);
    if (ret > 0)
    {
        m_state = ssConnected;
        refreshCompression();
        return true;
    }
    // A negative result either means waiting, and false is returned, or makes checkIOResult throw.
    // Zero means the peer ended the handshake in an orderly way, which is reported as an exception
    // at once.
    if (ret < 0)
    {
        int resultCode = 0;
        checkIOResult("CSSLSocket: SSL_connect() failed", ret, resultCode);
        return false;
    }
    throw ENetException("CSSLSocket: SSL_connect() error");
}

// The new socket gets its own SSL object but shares this socket's context. It may be returned with
// its handshake unfinished, so the caller polls checkAccept on it.
std::shared_ptr<ISocket> CSSLSocket::accept()
{
    std::shared_ptr<ISocket> inner = m_socket->accept();
    if (!inner)
        return std::shared_ptr<ISocket>();
    auto socket = std::make_shared<CSSLSocket>(m_context, inner);
    SSL_set_accept_state(socket->m_ssl);
    socket->m_socket->setNonBlockMode(true);
    socket->m_state = ssConnecting;
    socket->doAccept();
    return socket;
}

bool CSSLSocket::checkAccept()
{
    if (m_state != ssConnecting)
        return false;
    return doAccept();
}

bool CSSLSocket::doAccept()
{
    // The client speaks first in TLS, so until bytes arrive there is nothing for SSL_accept to do.
    if (!m_socket->isDataToReadAvailable())
        return false;
    ERR_clear_error();
    const int ret = SSL_accept(m_ssl);
    if (ret > 0)
    {
        m_state = ssConnected;
        refreshCompression();
        return true;
    }
    int resultCode = 0;
    checkIOResult("CSSLSocket: SSL_accept() failed", ret, resultCode);
    return false;
}

// Returns normally for progress, for waiting and for a zero result, which also sets ssClosed;
// other negative results throw. resultCode is written only for a negative ioReturnCode, and before
// a throw, so lastResultCode() is still right after the exception.
void CSSLSocket::checkIOResult(const char* operation, int ioReturnCode, int& resultCode)
{
    // Saved first, because the OpenSSL calls that follow may change errno.
    const int savedErrno = errno;
    if (ioReturnCode < 0)
    {
        // Must come before the error queue is read out, as SSL_get_error looks at that queue to
        // choose its code.
        const int code = SSL_get_error(m_ssl, ioReturnCode);
        resultCode = code;
        switch (code)
        {
        case SSL_ERROR_WANT_READ:
        case SSL_ERROR_WANT_WRITE:
            return;
        case SSL_ERROR_SYSCALL:
            // For example, -1 with EINTR returns and the caller tries again, while -1 with
            // ECONNRESET closes and throws.
            if (sslWouldBlock(savedErrno))
                return;
            m_state = ssClosed;
            break;
        case SSL_ERROR_SSL:
            m_state = ssClosed;
            break;
        default:
            break;
        }
        throwSSLError(operation, ioReturnCode, code, savedErrno);
    }
    if (ioReturnCode > 0)
        return;
    // Zero is taken as the end of the TLS connection: send or recv returns 0 and the caller learns
    // the reason from isClosed().
    m_state = ssClosed;
    refreshCompression();
}

// Builds texts such as "SSL_read() failed. SSL IOReturnCode(-1) ResultCode(SSL_ERROR_SSL)",
// followed by the queued OpenSSL errors.
void CSSLSocket::throwSSLError(const char* operation, int ioReturnCode, int resultCode, int savedErrno)
{
    lum::base::CStringUtf8 text(operation);
    text += " failed. SSL IOReturnCode(";
    text += detail::numberText(ioReturnCode);
    text += ") ";
    text += resultText(resultCode, savedErrno);
    text += "\n";
    if (appendSSLErrors(text))
        text += " The peer speaks only protocol versions older than TLS 1.2: TLS 1.2 or newer is required.\n";
    const long verifyResult = SSL_get_verify_result(m_ssl);
    if (!m_context->isServer() && verifyResult != X509_V_OK)
    {
        // Name the reason a server certificate was refused.
        text += " certificate verify failed: ";
        text += X509_verify_cert_error_string(verifyResult);
        text += "\n";
    }
    throw ENetException(text);
}

size_t CSSLSocket::send(const void* buf, size_t length)
{
    if (m_state != ssConnected)
        return 0;
    LUM_NET_ASSERT(buf != nullptr, "buf!=0", "send");
    if (m_socket->state() != ssConnected)
        throw ENetException("CSSLSocket: Only connected socket can send.");
    if (length == 0)
        return 0;
    // SSL_write takes an int, so a longer buffer is sent only in part and the caller must go on
    // from the returned count. After a 0 caused by waiting, OpenSSL expects the same data again.
    const int size = length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
    ERR_clear_error();
    m_lastIOReturnCode = SSL_write(m_ssl, buf, size);
    m_lastResultCode = 0;
    checkIOResult("SSL_write()", m_lastIOReturnCode, m_lastResultCode);
    reportPeerCertificate();
    return m_lastIOReturnCode > 0 ? static_cast<size_t>(m_lastIOReturnCode) : 0;
}

// A return of 0 can mean no data yet, a closed session or a socket that is not connected; only the
// state tells them apart.
size_t CSSLSocket::recv(void* buf, size_t capacity)
{
    if (m_state != ssConnected)
        return 0;
    LUM_NET_ASSERT(buf != nullptr, "buf!=0", "recv");
    if (m_socket->state() != ssConnected)
        throw ENetException("CSSLSocket: Only connected socket can recv.");
    if (capacity == 0)
        return 0;
    const int size = capacity > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
    ERR_clear_error();
    m_lastIOReturnCode = SSL_read(m_ssl, buf, size);
    // Reset because checkIOResult leaves the code untouched on success, and an earlier WANT code
    // would otherwise remain visible.
    m_lastResultCode = 0;
    checkIOResult("SSL_read()", m_lastIOReturnCode, m_lastResultCode);
    reportPeerCertificate();
    return m_lastIOReturnCode > 0 ? static_cast<size_t>(m_lastIOReturnCode) : 0;
}

void CSSLSocket::reportPeerCertificate()
{
    if (m_peerCertificateReported || !SSL_is_init_finished(m_ssl))
        return;
    // Set before the listener is called, so a listener that itself sends or receives on this
    // socket does not trigger a second report.
    m_peerCertificateReported = true;
    CPeerCertificateInfo info;
    CX509Owner certificate(SSL_get1_peer_certificate(m_ssl));
    if (certificate)
    {
        // Asked only when there is a certificate: OpenSSL also answers X509_V_OK when the peer
        // sent none, which would look like a verified peer.
        const long result = SSL_get_verify_result(m_ssl);
        info.hasCertificate = true;
        info.verified = result == X509_V_OK;
        info.expired = result == X509_V_ERR_CERT_HAS_EXPIRED;
        info.commonName = commonNameOf(certificate.get());
    }
    m_context->notifyCertificateListener(*this, info);
}

void CSSLSocket::refreshCompression()
{
    // Cleared first so that no earlier name survives when compression is not in use.
    m_compression = lum::base::CStringUtf8();
    const COMP_METHOD* method = SSL_get_current_compression(m_ssl);
    if (method == nullptr)
        return;
    const char* name = SSL_COMP_get_name(method);
    if (name != nullptr)
        m_compression = name;
}

// Ends in ssDisconnected whatever happens to the close, and network exceptions stay inside, which
// the destructor relies on. A second call matches neither branch and does not touch the
// connection.
void CSSLSocket::disconnect()
{
    try
    {
        if (m_state == ssNew)
        {
            m_socket->disconnect();
        }
        else if (m_state == ssConnecting || m_state == ssConnected || m_state == ssClosed)
        {
            if (m_shutdownSent)
            {
                m_socket->disconnect();
            }
            else
            {
                ERR_clear_error();
                const int ret = SSL_shutdown(m_ssl);
                if (ret == 1)
                {
                    // A result of 1 means both sides have sent their close message. markClosed is
                    // not part of ISocket, hence the cast; another kind of inner socket is left as
                    // it is.
                    if (auto* plain = dynamic_cast<CSimpleSocket*>(m_socket.get()))
                        plain->markClosed();
                }
                else if (ret == 0)
                {
                    // A result of 0 means our close message is out but the peer's has not arrived;
                    // it is not waited for.
                    m_shutdownSent = true;
                    m_socket->disconnect();
                }
                else
                {
                    throwSSLErrors("CSSLSocket: SSL_shutdown failed");
                }
            }
        }
    }
    catch (const ENetException&)
    {
        // A failed close still ends the connection.
    }
    ERR_clear_error();
    m_state = ssDisconnected;
}

} // namespace lum::base::net
