/*
 * Builds the form of a multipart POST and supplies the default answers of a listener. The add
 * methods create the form on first use, and executeRequest later hands it to the reply. A listener
 * being destroyed has its remaining requests dropped from the clients.
 */
#include "clientcore/net/cnetworkrequest.h"

#include "clientcore/net/cnetworkclient.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkRequest>

namespace Poker::cc
{

using lum::base::CStringUtf8;

CNetworkRequest::CNetworkRequest(int requestKind, const CStringUtf8& requestUrl)
    : kind(requestKind), url(requestUrl)
{
}

CNetworkRequest::~CNetworkRequest()
{
    // Still set just when the form was never sent, since executeRequest clears the field on
    // sending.
    delete multiPart;
}

void CNetworkRequest::addFormDataPart(const CStringUtf8& name, const CStringUtf8& value)
{
    if (multiPart == nullptr)
        multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(QString::fromUtf8(name.c_str())));
    part.setBody(QByteArray(value.c_str(), static_cast<int>(value.size())));
    multiPart->append(part);
}

void CNetworkRequest::addFilePart(const CStringUtf8& name, const void* data, int size,
                                  const CStringUtf8& fileName, const CStringUtf8& contentType)
{
    if (multiPart == nullptr)
        multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromUtf8(contentType.c_str()));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                       .arg(QString::fromUtf8(name.c_str()), QString::fromUtf8(fileName.c_str())));
    // QByteArray copies the data, so the caller's buffer may go once this returns.
    part.setBody(QByteArray(static_cast<const char*>(data), size));
    multiPart->append(part);
}

void INetworkClientEvents::networkRequestStarted(CNetworkClient*, const CNetworkRequest*) {}

void INetworkClientEvents::networkRequestProgress(CNetworkClient*, const CNetworkRequest*, int64_t, int64_t)
{
}

bool INetworkClientEvents::networkRequestDataReceived(CNetworkClient*, const CNetworkRequest*, bool,
                                                      const char*, int)
{
    // False leaves the body to the client, which passes it on as text if it is valid UTF-8.
    return false;
}

bool INetworkClientEvents::isRequestSucceeded(CNetworkClient*, const CNetworkRequest*,
                                              const CStringUtf8& text)
{
    // The whole reply must match once ASCII letters are lowered: "OK:0:Success" passes, the same
    // with a line end after it doesn't.
    std::string lowered = text.toStdString();
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered == "ok:0:success";
}

INetworkClientEvents::~INetworkClientEvents()
{
    // The derived part is already gone here, so requests are dropped without callbacks rather than
    // cancelled. From another thread this blocks until the client's thread has dropped them.
    CNetworkClient::forEachClient(
        [](CNetworkClient* client, INetworkClientEvents* listener) { client->dropRequests(listener); }, this);
}

} // namespace Poker::cc
