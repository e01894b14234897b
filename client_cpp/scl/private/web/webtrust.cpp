/*
 * Checks a page's certificate chain with OpenSSL against a configured list of root certificates,
 * and gives the hashes of those roots' public keys. The list is set directly or read from a file
 * when first needed. One mutex guards both the list and the path, and readers work on a copy
 * outside the lock. With no roots the check fails and there are no hashes.
 */
#include "scl/private/web/webtrust.h"

#include <QCryptographicHash>
#include <QHostAddress>

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>
#include <mutex>

namespace Poker::scl::web
{

namespace
{

std::mutex& rootsMutex()
{
    static std::mutex mutex;
    return mutex;
}

QList<QSslCertificate>& roots()
{
    static QList<QSslCertificate> list;
    return list;
}

// The file the roots are read from when they are first needed (the content is installed later).
QString& rootFile()
{
    static QString path;
    return path;
}

struct CX509Free
{
    void operator()(X509* x) const { X509_free(x); }
};
struct CStoreFree
{
    void operator()(X509_STORE* s) const { X509_STORE_free(s); }
};
struct CContextFree
{
    void operator()(X509_STORE_CTX* c) const { X509_STORE_CTX_free(c); }
};
struct CStackFree
{
    // Frees the certificates along with the stack, which owns them.
    void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};

std::unique_ptr<X509, CX509Free> toX509(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    const auto* data = reinterpret_cast<const unsigned char*>(der.constData());
    return std::unique_ptr<X509, CX509Free>(d2i_X509(nullptr, &data, der.size()));
}

} // namespace

void setPageTrustRootFile(const QString& path)
{
    const std::lock_guard<std::mutex> lock(rootsMutex());
    rootFile() = path;
    // Emptied so that the next pageTrustRoots() reads the new file instead of keeping the old
    // roots.
    roots().clear();
}

void setPageTrustRoots(const QList<QSslCertificate>& list)
{
    const std::lock_guard<std::mutex> lock(rootsMutex());
    roots() = list;
}

QList<QSslCertificate> pageTrustRoots()
{
    const std::lock_guard<std::mutex> lock(rootsMutex());
    // A file that gave no certificate is read again at the next call; once it gives some, the list
    // stays until a setter changes it.
    if (roots().isEmpty() && !rootFile().isEmpty())
        roots() = QSslCertificate::fromPath(rootFile(), QSsl::Pem);
    return roots();
}

bool verifyPageChain(const QList<QSslCertificate>& chain, const QString& host)
{
    const QList<QSslCertificate> trusted = pageTrustRoots();
    if (chain.isEmpty() || trusted.isEmpty() || host.isEmpty())
        return false;
    std::unique_ptr<X509_STORE, CStoreFree> store(X509_STORE_new());
    if (!store)
        return false;
    // The store takes its own reference, so x can be freed at the end of each turn.
    for (const QSslCertificate& root : trusted)
        if (auto x = toX509(root))
            X509_STORE_add_cert(store.get(), x.get());
    std::unique_ptr<STACK_OF(X509), CStackFree> intermediates(sk_X509_new_null());
    // Index 0 is the page's own certificate: a chain of three adds 1 and 2. The stack takes no
    // reference, so release() hands over ownership. These only help to build a path, which must
    // still reach a certificate in the store.
    for (int i = 1; i < chain.size(); ++i)
        if (auto x = toX509(chain.at(i)))
            sk_X509_push(intermediates.get(), x.release());
    const auto leaf = toX509(chain.first());
    // Declared last and so freed first: the context points to the store, the leaf and the stack.
    std::unique_ptr<X509_STORE_CTX, CContextFree> context(X509_STORE_CTX_new());
    if (!leaf || !context ||
        X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), intermediates.get()) != 1)
        return false;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
    const QByteArray name = host.toUtf8();
    if (QHostAddress(host).isNull())
        X509_VERIFY_PARAM_set1_host(param, name.constData(), size_t(name.size()));
    else
        X509_VERIFY_PARAM_set1_ip_asc(param, name.constData());
    // The call can also return a negative value on an error, so only 1 counts as verified.
    return X509_verify_cert(context.get()) == 1;
}

QList<QByteArray> pageTrustKeyHashes()
{
    QList<QByteArray> hashes;
    for (const QSslCertificate& root : pageTrustRoots())
    {
        const auto x = toX509(root);
        X509_PUBKEY* key = x ? X509_get_X509_PUBKEY(x.get()) : nullptr;
        const int size = key ? i2d_X509_PUBKEY(key, nullptr) : 0;
        if (size <= 0)
            continue;
        QByteArray der(size, Qt::Uninitialized);
        // i2d_X509_PUBKEY moves this pointer past the bytes it writes; der keeps the start.
        auto* out = reinterpret_cast<unsigned char*>(der.data());
        if (i2d_X509_PUBKEY(key, &out) != size)
            continue;
        const QByteArray hash = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toBase64();
        if (!hashes.contains(hash))
            hashes.push_back(hash);
    }
    return hashes;
}

} // namespace Poker::scl::web
