#pragma once

#include "lum/base/cstringutf8.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

class QHttpMultiPart;

namespace Poker::cc
{

class CNetworkClient;

// One HTTP request: a GET kept in memory or written to a file, or a POST of a body or a multipart
// form. Made on the heap by the caller; once submitted the client owns it.
struct CNetworkRequest
{
    enum Kind
    {
        Get = 0,
        Post = 1
    };

    CNetworkRequest(int kind, const lum::base::CStringUtf8& url);
    ~CNetworkRequest();
    CNetworkRequest(const CNetworkRequest&) = delete;
    CNetworkRequest& operator=(const CNetworkRequest&) = delete;

    void addFormDataPart(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& value);
    void addFilePart(const lum::base::CStringUtf8& name, const void* data, int size,
                     const lum::base::CStringUtf8& fileName, const lum::base::CStringUtf8& contentType);

    int kind;
    lum::base::CStringUtf8 url;
    lum::base::CStringUtf8 filePath;
    bool ifModifiedSince = false;
    uint32_t userTag = 0;
    bool userFlag = true;
    QHttpMultiPart* multiPart = nullptr; // owned until sent
    QByteArray body;
};

// The listener of a request. A listener destroyed with requests in flight drops them (no callback).
class INetworkClientEvents
{
public:
    virtual void networkRequestStarted(CNetworkClient* client, const CNetworkRequest* request);
    virtual void networkRequestProgress(CNetworkClient* client, const CNetworkRequest* request, int64_t done,
                                        int64_t total);
    virtual bool networkRequestDataReceived(CNetworkClient* client, const CNetworkRequest* request, bool last,
                                            const char* data, int size);
    virtual void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool success,
                                        const lum::base::CStringUtf8& text) = 0;
    // Default: the text, letters A-Z lowered, is "ok:0:success".
    virtual bool isRequestSucceeded(CNetworkClient* client, const CNetworkRequest* request,
                                    const lum::base::CStringUtf8& text);

protected:
    virtual ~INetworkClientEvents();
};

} // namespace Poker::cc
