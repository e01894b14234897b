/*
 * Brings the client up around one data model and takes it down again. The start builds the model,
 * then the request adapter, the pump, the sink, the avatar downloader and the services, since
 * later parts are given pointers to earlier ones; the stop releases users before what they use. In
 * between, logout, language changes and content updates reach the model through m_requests, which
 * is null until a start has set it and again after a stop, so these paths test it first. Table
 * windows are kept as plain pointers that a logout closes.
 */
#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/appmanager/cappoptionsservices.h"
#include "clientcore/appmanager/iappmanagerhelper.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/media/cavatardownloader.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/inotificationsinkui.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/updates/ccachefolder.h"

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclqstring.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/config/cinitializationmanager.h"
#include "lum/config/clegacyinit.h"
#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_appManagerLogger("CC.AppManager");
CAppManager* s_manager = nullptr;
constexpr int kConfigureClientType = 7;

// A file that cannot be opened and an empty file both give an empty string, so callers test only
// for that. The text ends at the first zero byte, which suits text files only.
CStringUtf8 readContentFile(const char* name)
{
    QFile file(Poker::scl::toQString(getContentDir()) + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly))
        return CStringUtf8();
    return CStringUtf8(file.readAll().constData());
}

} // namespace

// The real data model behind the manager's requests.
class CAppManager::CModelRequests : public IAppModelRequests, public INotificationSinkUi
{
public:
    // One object serves two users: the manager's requests and the notification sink's user
    // interface. It holds the model by reference, so it has to go before the model, and the sink
    // has to go before it.
    CModelRequests(cdm::CClientDataModel& model, CAppManager& manager) : m_model(model), m_manager(manager) {}
    bool isAuthorized() override { return m_model.isAuthorized(); }
    bool isLogoutPending() override { return m_model.hasPendingRequest(kLogoutType, 1); }
    uint32_t playerId() override { return m_model.playerId(); }
    void logout(const void* requester) override { m_model.logout(requester); }
    void announceClientVersion() override { m_model.announceClientVersion(); }
    void requestAppWillBeClosed(const void* requester) override { m_model.requestAppWillBeClosed(requester); }
    void postNotification(std::unique_ptr<cdm::CNotification> notification) override
    {
        m_model.notificationQueue().push(std::move(notification));
    }
    void setLobbyAddress(const cdm::CServerAddress& lobby) override { m_model.setLobbyAddress(lobby); }
    void setHandHistorySettings(bool save, const CStringUtf8& folder, int days) override
    {
        m_model.setHandHistorySettings(save, folder, days);
    }
    void setLastSessionAuth(const CStringUtf8& auth) override { m_model.setLastSessionAuth(auth); }

    // --- INotificationSinkUi ---
    void showBusyCursor(IQueuedNotificationSink*) override
    {
        // The window layer is set from outside and may be absent; the cursor then stays as it is.
        if (m_manager.windows() != nullptr)
            m_manager.windows()->setBusyCursor(true);
    }
    void hideBusyCursor(IQueuedNotificationSink*) override
    {
        if (m_manager.windows() != nullptr)
            m_manager.windows()->setBusyCursor(false);
    }
    void showErrorBox(IQueuedNotificationSink*, const CStringUtf8& text, const CStringUtf8& title) override
    {
        LUM_LOG_ERROR(s_appManagerLogger, title + ": " + text);
        // The sink passes the text first and the title second, while the box takes the caption
        // first.
        m_manager.showAppBox(IAppSessionUi::boxError, title, text);
    }
    void showInformationBox(const CStringUtf8& text, const CStringUtf8& title) override
    {
        // Information goes to the log only; no box opens.
        LUM_LOG_INFO(s_appManagerLogger, title + ": " + text);
    }
    void reportException(const CStringUtf8&) override {}
    QObject* windowObject(IQueuedNotificationSink*) override { return nullptr; }

private:
    static constexpr int kLogoutType = 5; // "Logout"
    cdm::CClientDataModel& m_model;
    CAppManager& m_manager;
};

CAppManager::CAppManager(IAppManagerHelper* helper)
    : m_helper(helper), m_initialization(std::make_unique<lum::base::config::CInitializationManager>())
{
    // The initializers are only handed over here: startApp runs them with initializeAll, and
    // stopApp undoes them with shutdownAll.
    m_initialization->add(new lum::base::config::CSocketInitializer("CSocketInitializer"), true);
    m_initialization->add(new lum::base::config::CSSLInitializer("CSSLInitializer"), true);
    m_initialization->add(new lum::base::config::CLegacyInit("CLegacyInit"), true);
}

CAppManager::~CAppManager()
{
    // Cleared first, so helper() gives null throughout the stop below.
    m_helper = nullptr;
    // An existing data model marks a start that has not been stopped; after an explicit stopApp it
    // is null and the stop is not repeated.
    if (m_dataModel)
        stopApp();
    // Another manager may have been made current since, and its pointer must stay.
    if (s_manager == this)
        s_manager = nullptr;
}

CAppManager* CAppManager::instance()
{
    return s_manager;
}

void CAppManager::showAppBox(IAppSessionUi::BoxKind kind, const CStringUtf8& caption, const CStringUtf8& text)
{
    // The session's skinned box comes first, then the plain window layer; with neither set,
    // nothing is shown.
    if (m_sessionUi != nullptr)
        m_sessionUi->showSkinnedBox(kind, caption, text, {});
    else if (windows() != nullptr)
        windows()->showError(caption, text);
}

void CAppManager::setInstance(CAppManager* manager)
{
    s_manager = manager;
    // The base class keeps an instance of its own, so both are set together.
    CSimpleAppManager::setInstance(manager);
}

bool CAppManager::startApp(bool installContent, bool withLobbyAddress)
{
    step("libraryInit");
    m_initialization->initializeAll();
    static std::once_flag catalogueOnce;
    // Runs once per process, however often the app is started. The lookup of one known message
    // type tells whether the catalogue was registered elsewhere already, in which case it is not
    // registered again.
    std::call_once(catalogueOnce,
                   []
                   {
                       if (CProtocol::instance().messageType(kConfigureClientType) == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
    if (!CSimpleAppManager::startApp(installContent, withLobbyAddress))
        return false;
    step("dataModel");
    const CStringUtf8 clientCertificate = readContentFile("certs/client.crt");
    const CStringUtf8 caCertificate = readContentFile("certs/ca.crt");
    // A missing authority does not end the start: the model is made without a lobby address below,
    // and the rest of the start goes on.
    if (caCertificate.empty())
        LUM_LOG_ERROR(s_appManagerLogger, "No certificate authority in " + getContentDir() +
                                              "certs/ca.crt: the lobby is not connected");
    // On a repeated start the old pump goes before the old model, because it was given a pointer
    // to that model.
    m_pump.reset();
    m_dataModel.reset();
    if (withLobbyAddress && !caCertificate.empty())
        m_dataModel =
            std::make_unique<cdm::CClientDataModel>(getLobbyAddress(), clientCertificate, caCertificate);
    else
        m_dataModel = std::make_unique<cdm::CClientDataModel>(clientCertificate, caCertificate);
    // Made even when a double is set, because the sink below needs it as its user interface. Only
    // the requests go to the double.
    m_ownRequests = std::make_unique<CModelRequests>(*m_dataModel, *this);
    m_requests = m_requestsDouble != nullptr ? m_requestsDouble : m_ownRequests.get();
    createOptionsServices();
    // A hook set before the start is kept; this default fills an empty one.
    if (!m_applyTablesLayout)
        m_applyTablesLayout = [this](const CStringUtf8& name) { tableDialogs().applyTablesLayout(name); };
    step("clientPings");
    m_dataModel->setKeepAliveEnabled(true);
    step("notificationPump");
    m_pump = std::make_unique<CNotificationPump>(m_dataModel.get(), false);
    step("notificationSink");
    m_sink = std::make_unique<CNotificationSink>(m_dataModel.get(), m_pump.get(), true,
                                                 static_cast<CModelRequests*>(m_ownRequests.get()));
    // The manager itself is the receiver, so notifications reach it through its
    // IQueuedNotificationSink side.
    m_sink->attachNotifications(this);
    step("lastSessionAuth");
    m_requests->setLastSessionAuth(getLastSessionAuth());
    step("loadGameOptions");
    if (m_loadGameOptions)
        m_loadGameOptions();
    step("avatars");
    const CStringUtf8 avatars = getCachesDir() + "avatars/";
    // mkpath also succeeds when the folder is already there, so the exception means that it could
    // not be made, and it leaves the start unfinished.
    if (!QDir().mkpath(Poker::scl::toQString(avatars)))
        throw lum::base::EOSError("Cannot create " + avatars);
    // An older downloader goes before the cache folder is replaced, the same order as in the stop.
    m_avatarDownloader.reset();
    m_avatarCache = std::make_unique<CCacheFolder>(avatars);
    m_avatarDownloader =
        std::make_unique<CAvatarDownloader>(m_dataModel.get(), m_dataModel.get(), m_pump.get(),
                                            getNetworkClient(), avatars, m_dataModel->miniConfig());
    step("handHistory");
    {
        CAppSettings settings;
        const CStringUtf8 folder = settings.getString("HandsHistoryDir");
        int days = settings.getInt("HandsHistoryDays", 30);
        // Values below 1 become 30: a stored 0 or -5 gives 30, while 1 or 45 is kept. The warning
        // comes first so that it shows the stored value.
        if (days < 1)
        {
            LUM_LOG_WARN(s_appManagerLogger,
                         "HandsHistoryDays " + CStringUtf8::fromInt32(days) + " taken as 30");
            days = 30;
        }
        // Without a folder nothing is saved, even when "SaveHandsHistory" is true.
        const bool save = !folder.empty() && settings.getBool("SaveHandsHistory", false);
        m_requests->setHandHistorySettings(save, folder, days);
    }
    LUM_LOG_INFO(s_appManagerLogger, "The app manager has been started.");
    step("services");
    // Older services are destroyed before the factory makes new ones, so two sets never exist
    // together.
    m_services.reset();
    if (m_servicesFactory)
        m_services = m_servicesFactory(*this);
    // Called last, when the model, the pump, the sink and the downloader are all there to be used.
    if (m_services)
        m_services->started();
    return true;
}

void CAppManager::stopApp()
{
    LUM_LOG_INFO(s_appManagerLogger, "The app manager is being stopped");
    step("services");
    // The services hear of the stop while the model and the pump still exist, and the login state
    // is read before anything is taken down.
    if (m_services)
        m_services->stopping(m_requests != nullptr && m_requests->isAuthorized());
    m_services.reset();
    m_servicesRequestor.reset();
    m_webApiRequestor.reset();
    step("avatars");
    m_avatarDownloader.reset();
    m_avatarCache.reset();
    step("notificationSink");
    // The sink goes while the model, the pump and the interface object it was given are still
    // alive.
    m_sink.reset();
    // Null when no start got as far as setting it or a stop has already run; the message and the
    // pause are then skipped.
    if (m_requests != nullptr)
    {
        step("appWillBeClosed");
        m_requests->requestAppWillBeClosed(requester());
        // Blocks the calling thread, 500 ms by default, between the closing request and the rest
        // of the stop; 0 leaves the pause out.
        if (m_closePauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(m_closePauseMs));
    }
    CSimpleAppManager::stopApp();
    m_tableWindows.clear();
    m_countries.clear();
    // The pump leaves the data model's worker slot once a running cycle has left it.
    step("notificationPump");
    m_pump.reset();
    step("dataModel");
    // What was built over the data model goes before it. m_requests is cleared ahead of
    // m_ownRequests because it may point to that object.
    m_optionsServices.reset();
    m_requests = nullptr;
    m_ownRequests.reset();
    m_dataModel.reset();
    step("libraryShutdown");
    // The libraries are shut down last, once the model that was started on top of them is gone.
    m_initialization->shutdownAll();
}

void CAppManager::setLocale()
{
    CSimpleAppManager::setLocale();
    // Before the start there is no model to tell, so only the base class's part takes effect.
    if (m_requests == nullptr)
        return;
    auto notification = std::make_unique<cdm::CNotification>(cdm::CNotification::ntLocaleChanged);
    // The tag carries the language suffix now in force, so the bundle must be changed before this
    // call, as setLanguage does.
    notification->setTag(CLocalizedStringBundle::instance().suffix());
    m_requests->postNotification(std::move(notification));
    m_requests->announceClientVersion();
}

bool CAppManager::isForegroundMode()
{
    return CSimpleAppManager::isForegroundMode();
}

void CAppManager::onContentUpdated()
{
    // Images and skin resources are dropped before the skins are loaded, otherwise the new skins
    // could be served from old cached content.
    Poker::scl::CImage::clearCaches();
    if (m_clearResourceCaches)
        m_clearResourceCaches();
    // The qualified name runs the base class's version and passes by this class's override, while
    // loadSkins below goes through the override.
    CSimpleAppManager::loadStrings();
    loadSkins();
    if (m_requests == nullptr)
        return;
    // The start applies the same rule: without an authority certificate the model gets no lobby
    // address. The strings and skins above are renewed all the same.
    if (readContentFile("certs/ca.crt").empty())
    {
        LUM_LOG_ERROR(s_appManagerLogger, "No certificate authority in " + getContentDir() +
                                              "certs/ca.crt: the lobby is not connected");
        return;
    }
    m_requests->setLobbyAddress(getLobbyAddress());
}

cdm::CServerAddress CAppManager::getLobbyAddress() const
{
    // Read from the content folder at each call, so an address that arrives with new content is
    // picked up by onContentUpdated without a restart.
    CAppSettings ini(getContentDir() + "Client.ini");
    cdm::CServerAddress address;
    address.host = ini.getString("Connection/LobbyAddress", "127.0.0.1");
    address.port = ini.getUInt("Connection/LobbyClientPort", 20001);
    return address;
}

CStringUtf8 CAppManager::getLastSessionAuth() const
{
    return CAppSettings().getString("LastSessionAuth");
}

void CAppManager::setLastSessionAuth(const CStringUtf8& auth)
{
    // Changes the stored value only; the model is given it at the next start.
    CAppSettings().setString("LastSessionAuth", auth);
}

void CAppManager::setLanguage(const CStringUtf8& code)
{
    {
        CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        // The lock covers just the suffix change and is released at the end of this block, before
        // setLocale turns to the bundle again.
        lum::base::system::CMutexGuard lock(bundle.mutex());
        bundle.setSuffix(code);
    }
    setLocale();
}

bool CAppManager::logout(IAppMainWindow* owner, bool confirm)
{
    if (m_requests == nullptr || !m_requests->isAuthorized() || m_requests->isLogoutPending())
        return false;
    // The main window stands in for a missing owner, but it may be unset too, hence the later null
    // test.
    if (owner == nullptr)
        owner = m_mainDialog;
    if (confirm)
    {
        // The question is put only when the player sits at one of the registered tables; otherwise
        // a logout with confirm set goes ahead unasked.
        const bool seated = std::any_of(m_tableWindows.begin(), m_tableWindows.end(),
                                        [](IAppTableWindow* window) { return window->isPlayerSeated(); });
        if (seated)
        {
            if (owner != nullptr)
                owner->showWindow(true);
            const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
            const int answer =
                m_windows == nullptr
                    ? IAppWindows::answerNo
                    : m_windows->askYesNo(bundle.getText("dlg.messagebox-caption.logout"),
                                          bundle.getText("confirmation-message.logout"), false);
            if (answer != IAppWindows::answerYes)
                return false;
        }
    }
    // A copy is walked because closing a window may unregister it, and erasing from m_tableWindows
    // during the loop would invalidate its iterators.
    const std::vector<IAppTableWindow*> windows = m_tableWindows;
    for (IAppTableWindow* window : windows)
        window->closeDialog(7);
    // Comes after the windows are closed and before the logout request, as it still needs the
    // player id for the settings key.
    clearCurrentTablesLayout();
    if (m_services)
        m_services->logoutDayCheck();
    // True means that the logout was requested, not that it has finished.
    m_requests->logout(owner);
    return true;
}

void CAppManager::clearCurrentTablesLayout()
{
    // The arrangement is checked first: it may have gone with the closed windows.
    if (m_tableDialogs)
    {
        m_tableDialogs->checkTablesLayout(nullptr);
        // A layout kind other than 0 is still in force after the check, so its stored name is
        // kept.
        if (m_tableDialogs->tablesLayoutKind() != 0)
            return;
    }
    if (m_tablesLayoutKind != 0 || m_requests == nullptr)
        return;
    // For player 42 the key is "PlayerSpecificOptions/42/TablesLayouts/CurrentLayout"; the entry
    // is set to an empty string, not removed.
    CAppSettings().setString("PlayerSpecificOptions/" + CStringUtf8::fromUInt32(m_requests->playerId()) +
                                 "/TablesLayouts/CurrentLayout",
                             CStringUtf8());
}

void CAppManager::registerTableWindow(IAppTableWindow* window)
{
    // A second registration of the same window is ignored, so a logout closes it once. The list
    // does not own its windows: each must be unregistered before it is destroyed.
    if (std::find(m_tableWindows.begin(), m_tableWindows.end(), window) == m_tableWindows.end())
        m_tableWindows.push_back(window);
}

void CAppManager::unregisterTableWindow(IAppTableWindow* window)
{
    // A window that was not registered changes nothing.
    m_tableWindows.erase(std::remove(m_tableWindows.begin(), m_tableWindows.end(), window),
                         m_tableWindows.end());
}

IAppWebService* CAppManager::getWebServicesRequestor()
{
    // A requestor is available only while the model and the pump exist and a factory is set. It is
    // made on first use and shared by later callers until the stop deletes it, so the pointer must
    // not be kept beyond that.
    if (!m_dataModel || !m_pump || !m_webServiceFactory)
        return nullptr;
    if (!m_servicesRequestor)
        m_servicesRequestor = m_webServiceFactory(*this, "ServicesURL");
    return m_servicesRequestor.get();
}

IAppWebService* CAppManager::getWebApiRequestor()
{
    if (!m_dataModel || !m_pump || !m_webServiceFactory)
        return nullptr;
    // Follows the same rules, with a separate object for its own endpoint key.
    if (!m_webApiRequestor)
        m_webApiRequestor = m_webServiceFactory(*this, "webApiUrl");
    return m_webApiRequestor.get();
}

CCountriesList* CAppManager::getCountriesList()
{
    // An empty list is filled from the model on demand, so a call made before the countries arrive
    // is made good by a later one. The result is never null, but the list may be empty.
    if (m_countries.isEmpty() && m_dataModel)
        m_countries.setCountries(m_dataModel->countries());
    return &m_countries;
}

void CAppManager::updateCountries()
{
    // getCountriesList leaves a filled list alone, so changed countries show up only through this
    // refill. Without a model the list stays empty.
    m_countries.clear();
    if (m_dataModel)
        m_countries.setCountries(m_dataModel->countries());
}

} // namespace Poker::cc
