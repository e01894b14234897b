#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace Poker::scl::web
{

// The one authority the room's pages are certified by (the HTTP client's trust root). A page
// whose certificate the web engine refuses is shown only when its chain verifies against it.
// The PEM file is read when a page first needs it (until it holds a certificate).
void setPageTrustRootFile(const QString& path);
void setPageTrustRoots(const QList<QSslCertificate>& roots);
QList<QSslCertificate> pageTrustRoots();
// The chain (server certificate first) verifies against the trust roots and names the host.
bool verifyPageChain(const QList<QSslCertificate>& chain, const QString& host);
// The base64 SHA-256 of each trust root's public key (its DER SubjectPublicKeyInfo), as the web
// engine's list of keys it accepts in a chain takes them.
QList<QByteArray> pageTrustKeyHashes();

} // namespace Poker::scl::web
