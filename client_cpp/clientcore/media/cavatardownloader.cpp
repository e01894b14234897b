#include "clientcore/media/cavatardownloader.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/platform/platformhelpers.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "config/clocalizedstringbundle.h"
#include "scl/base/sclimage.h"

#include "lum/logging/clogger.h"

#include <string>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_avatarDownloaderLogger("CC.AvatarDownloader");

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

CAvatarDownloader::CAvatarDownloader(cdm::INotificationSource* source, cdm::IClientSessionState* session,
                                     CNotificationPump* pump, CNetworkClient* client,
                                     const CStringUtf8& cacheRoot, UrlSource avatarUrl)
    : m_source(source), m_sink(std::make_unique<CNotificationSink>(session, pump, false)), m_client(client),
      m_cacheRoot(cacheRoot), m_avatarUrl(std::move(avatarUrl))
{
    // The file names are relative to the folder: "<root>/2/1002.png", never "<root>2/1002.png".
    if (!m_cacheRoot.empty() && !m_cacheRoot.endsWith("/"))
        m_cacheRoot += "/";
    m_downloading.max_load_factor(1.0f);
    m_sink->attachNotifications(this);
}

CAvatarDownloader::CAvatarDownloader(cdm::INotificationSource* source, cdm::IClientSessionState* session,
                                     CNotificationPump* pump, CNetworkClient* client,
                                     const CStringUtf8& cacheRoot, const CMiniConfig& config)
    : CAvatarDownloader(source, session, pump, client, cacheRoot, [&config] { return config.getAvatarUrl(); })
{
}

CAvatarDownloader::~CAvatarDownloader()
{
    m_sink->detachNotifications();
}

CStringUtf8 CAvatarDownloader::avatarFileName(uint32_t id)
{
    return CStringUtf8(std::to_string(id % 1000) + "/" + std::to_string(id) + ".png");
}

CStringUtf8 CAvatarDownloader::avatarUrl(const CStringUtf8& address, const CStringUtf8& name)
{
    std::string url = address.toStdString();
    if (!endsWith(url, "/"))
        url += "/";
    if (!endsWith(url, "avatars/"))
        url += "avatars/";
    return CStringUtf8(url) + name;
}

void CAvatarDownloader::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr && notification->kind() == cdm::CNotification::ntAvatarRequested)
        requestAvatar(notification);
}

void CAvatarDownloader::post(int kind, uint32_t id, const CStringUtf8& tag)
{
    auto answer = std::make_unique<cdm::CNotification>(kind);
    answer->setObjectId(id);
    if (!tag.empty())
        answer->setTag(tag);
    m_source->notificationQueue().push(std::move(answer));
}

void CAvatarDownloader::requestAvatar(const cdm::CNotification* notification)
{
    const uint32_t id = notification->getObjectId();
    if (id == 0)
        return;
    const CStringUtf8 name = avatarFileName(id);
    if (notification->getIntParam() == 0 && !getCacheFilePath(m_cacheRoot, name, true).empty())
    {
        post(cdm::CNotification::ntAvatarDownloaded, id, CStringUtf8());
        return;
    }
    const CStringUtf8 address = m_avatarUrl ? m_avatarUrl() : CStringUtf8();
    if (address.empty())
    {
        std::string text =
            CLocalizedStringBundle::instanceGetText("error-message.url-not-configured").toStdString();
        const auto at = text.find("%1");
        if (at != std::string::npos)
            text.replace(at, 2, "AvatarUrl");
        else
            text += ": AvatarUrl";
        post(cdm::CNotification::ntAvatarDownloadFailed, id, CStringUtf8(text));
        return;
    }
    if (!m_downloading.insert(id).second)
        return;
    auto* request = new CNetworkRequest(CNetworkRequest::Get, avatarUrl(address, name));
    request->userTag = id;
    request->ifModifiedSince = true;
    request->userFlag = true;
    request->filePath = getCacheFilePath(m_cacheRoot, name, false);
    m_client->executeRequest(request, this, true);
}

void CAvatarDownloader::networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request,
                                               bool success, const CStringUtf8& text)
{
    if (client != m_client)
        return;
    m_downloading.erase(request->userTag);
    if (success && request->userFlag)
    {
        scl::CImage::removeFromCaches(request->filePath);
        post(cdm::CNotification::ntAvatarDownloaded, request->userTag, CStringUtf8());
    }
    else
    {
        LUM_LOG_WARN(s_avatarDownloaderLogger,
                     "Avatar " + CStringUtf8(std::to_string(request->userTag)) + " not downloaded: " + text);
        post(cdm::CNotification::ntAvatarDownloadFailed, request->userTag, text);
    }
}

} // namespace Poker::cc
