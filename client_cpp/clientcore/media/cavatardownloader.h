#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/notify/iqueuednotificationsink.h"

#include "lum/base/cstringutf8.h"

#include <functional>
#include <memory>
#include <unordered_set>

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cdm
{
class IClientSessionState;
class INotificationSource;
} // namespace Poker::cdm

namespace Poker::cc
{

class CNetworkClient;
class CNotificationPump;
class CNotificationSink;

// Answers ntAvatarRequested with ntAvatarDownloaded or ntAvatarDownloadFailed once the avatar is in
// the cache folder ("<id % 1000>/<id>.png" below the root) or cannot be had; one download per id.
class CAvatarDownloader : public IQueuedNotificationSink, public INetworkClientEvents
{
public:
    using UrlSource = std::function<lum::base::CStringUtf8()>;

    // avatarUrl: the configuration's avatar address (CMiniConfig::getAvatarUrl).
    CAvatarDownloader(cdm::INotificationSource* source, cdm::IClientSessionState* session,
                      CNotificationPump* pump, CNetworkClient* client,
                      const lum::base::CStringUtf8& cacheRoot, UrlSource avatarUrl);
    CAvatarDownloader(cdm::INotificationSource* source, cdm::IClientSessionState* session,
                      CNotificationPump* pump, CNetworkClient* client,
                      const lum::base::CStringUtf8& cacheRoot, const CMiniConfig& config);
    ~CAvatarDownloader() override;

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return 0; }
    void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

    void requestAvatar(const cdm::CNotification* notification);
    bool isDownloading(uint32_t id) const { return m_downloading.count(id) != 0; }

    // "<id % 1000>/<id>.png".
    static lum::base::CStringUtf8 avatarFileName(uint32_t id);
    // The address, "/" when missing, "avatars/" unless it ends so, then the name.
    static lum::base::CStringUtf8 avatarUrl(const lum::base::CStringUtf8& address,
                                            const lum::base::CStringUtf8& name);

private:
    void post(int kind, uint32_t id, const lum::base::CStringUtf8& tag);

    cdm::INotificationSource* m_source;
    std::unique_ptr<CNotificationSink> m_sink;
    CNetworkClient* m_client;
    lum::base::CStringUtf8 m_cacheRoot;
    UrlSource m_avatarUrl;
    std::unordered_set<uint32_t> m_downloading;
};

} // namespace Poker::cc
