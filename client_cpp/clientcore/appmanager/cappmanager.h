#pragma once

#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/appmanager/iapplobbychatwindow.h"
#include "clientcore/appmanager/iappsession.h"
#include "clientcore/media/ccountrieslist.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "clientcore/web/cappweburls.h"

#include "cdm/stores/cserveraddress.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lum::base::config
{
class CInitializationManager;
}

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{
class CClientDataModel;
class CNotification;
} // namespace Poker::cdm

namespace Poker::cc
{

class CNotificationPump;
class CNotificationSink;
class CAppAccountState;
class CAppAccountStateModel;
class CAppGameOptions;
class CAppPlayerLimits;
class CAvatarDownloader;
class CCacheFolder;
class CFavoriteSeats;
class IAccountStateModel;
class CPlayerNote;
class CPlayerNotes;
class CSessionDurationManager;
class IGameOptionsModel;
struct CAppOptionsServices;
class IAppManagerHelper;
class IAppMainWindow;
class IAppWindows;

// What the manager asks of the data model: the real model, or a recording double in tests.
class IAppModelRequests
{
public:
    virtual ~IAppModelRequests() = default;
    virtual bool isAuthorized() = 0;
    virtual bool isLogoutPending() = 0;
    virtual uint32_t playerId() = 0;
    virtual void logout(const void* requester) = 0;
    // "ClientVersion" again (then the countries and currencies) when the lobby is connected.
    virtual void announceClientVersion() = 0;
    virtual void requestAppWillBeClosed(const void* requester) = 0;
    virtual void postNotification(std::unique_ptr<cdm::CNotification> notification) = 0;
    virtual void setLobbyAddress(const cdm::CServerAddress& lobby) = 0;
    virtual void setHandHistorySettings(bool save, const lum::base::CStringUtf8& folder, int days) = 0;
    virtual void setLastSessionAuth(const lum::base::CStringUtf8& auth) = 0;
};

// A table window as the manager sees it until the table forms exist.
class IAppTableWindow
{
public:
    virtual ~IAppTableWindow() = default;
    virtual bool isPlayerSeated() const = 0;
    virtual void closeDialog(int result) = 0;
};

// A service of the web side (requestors); the web services join through this seam.
class IAppWebService
{
public:
    virtual ~IAppWebService() = default;
};

// The services of the web side the manager owns from start to stop (analytics, session duration,
// purchasing); the web services join through this seam.
class IAppServices
{
public:
    virtual ~IAppServices() = default;
    // Last step of the start (the session duration manager).
    virtual void started() = 0;
    // First steps of the stop: the session end (when logged in) and the queued reports go out,
    // then the services are deleted.
    virtual void stopping(bool loggedIn) = 0;
    // The day check of the session duration at logout.
    virtual void logoutDayCheck() = 0;
};

// The application manager: owns the data model, the notification pump and sink and the client
// services, receives every notification on the GUI thread and sorts it by kind to its handler.
class CAppManager : public CSimpleAppManager, public IQueuedNotificationSink
{
public:
    static constexpr int kSinkCode = 123078;

    explicit CAppManager(IAppManagerHelper* helper);
    ~CAppManager() override;

    static CAppManager* instance();
    static void setInstance(CAppManager* manager);

    bool startApp(bool installContent, bool withLobbyAddress) override;
    void stopApp() override;
    void setLocale() override;
    bool isForegroundMode() override;

    cdm::CClientDataModel* dataModel() const { return m_dataModel.get(); }
    CNotificationPump* notificationPump() const { return m_pump.get(); }
    IAppManagerHelper* helper() const { return m_helper; }
    // The sink base a request of the manager's own names as its requester.
    const void* requester() const { return static_cast<const IQueuedNotificationSink*>(this); }

    void setMainDialog(IAppMainWindow* window) { m_mainDialog = window; }
    IAppMainWindow* mainDialog() const { return m_mainDialog; }
    void setWindows(IAppWindows* windows) { m_windows = windows; }
    IAppWindows* windows() const { return m_windows; }

    // Caches emptied, strings and skins reloaded, the lobby address given to the data model.
    void onContentUpdated();
    // "Connection/LobbyAddress" (default 127.0.0.1) and "Connection/LobbyClientPort" (20001).
    cdm::CServerAddress getLobbyAddress() const;
    lum::base::CStringUtf8 getLastSessionAuth() const;
    void setLastSessionAuth(const lum::base::CStringUtf8& auth);
    void setLanguage(const lum::base::CStringUtf8& code);

    // False when not logged in, a logout is pending or the player declines.
    bool logout(IAppMainWindow* owner, bool confirm);
    void clearCurrentTablesLayout();
    void registerTableWindow(IAppTableWindow* window);
    void unregisterTableWindow(IAppTableWindow* window);
    int tablesLayoutKind() const { return m_tablesLayoutKind; }

    IAppWebService* getWebServicesRequestor();
    IAppWebService* getWebApiRequestor();
    // The services the factory made at the start (null before the start, after the stop and
    // without a factory).
    IAppServices* services() const { return m_services.get(); }
    // Made by the start in the cache folder "avatars"; null before the start and after the stop.
    CAvatarDownloader* avatarDownloader() const { return m_avatarDownloader.get(); }
    CCacheFolder* avatarCacheFolder() const { return m_avatarCache.get(); }
    // Filled from the data model's countries when empty.
    CCountriesList* getCountriesList();

    // A rejected version met on the GUI thread: kept for the entry, which shows it, and the event
    // loop ends with 1.
    void recordVersionError(const lum::base::CStringUtf8& text);
    // While logged in: stores the session token again when it differs from the one stored (the
    // room's "AuthState" may come after the login's answer, and may renew the token).
    void keepSessionAuth();
    // The version error a handler met; the event loop ended with 1 and the entry shows it.
    bool hasVersionError() const { return m_versionErrorSet; }
    lum::base::CStringUtf8 versionError() const { return m_versionError; }
    // Set for the rest of the run once a table's anti-bot prompt was answered.
    bool antiBotAnswered() const { return m_antiBotAnswered; }
    void setAntiBotAnswered() { m_antiBotAnswered = true; }
    // The anti-bot prompts shown in this run, answered or not.
    int antiBotPromptsShown() const { return m_antiBotPromptsShown; }
    void countAntiBotPrompt() { ++m_antiBotPromptsShown; }

    // --- player options (cappmanageroptions.cpp); null before the start and after the stop ---
    CAppGameOptions* gameOptions() const;
    CPlayerNotes* playerNotes() const;
    CFavoriteSeats* favoriteSeats() const;
    // The login handler, once a player is logged in: the notes go to the server, the player's
    // keys are read and (unless the caller sends them itself) the older local sub-rate and
    // backlight keys are sent.
    void onPlayerLoggedInOptions(bool olderKeys = true);
    // The logout handler: the player's values return to their initial ones, the account is
    // unseen and no sign-up is pending.
    void onPlayerLoggedOutOptions();
    // The account-update handler: the first update of a login reports it and applies the
    // preferred currency to the lobby filters.
    void onAccountUpdatedOptions();
    CAppAccountState* accountState() const;
    // The account model over the data model (its hooks: shown name, money-type check, analytics);
    // null while a double is set or before the start.
    CAppAccountStateModel* accountStateModel() const;
    void setAccountStateModel(IAccountStateModel* model) { m_accountStateModelDouble = model; }
    const CPlayerNote* findPlayerNote(uint32_t playerId) const;
    // False when logged out or nothing changed; true when an upload was sent.
    bool setPlayerNote(uint32_t playerId, const lum::base::CStringUtf8& nick,
                       const lum::base::CStringUtf8& text);
    bool removePlayerNote(uint32_t playerId);
    // Keeps the seat (255: none) and sends the option "FavoriteSeat".
    void setFavoriteSeat(int32_t seatCount, uint32_t seat);
    // The player's limits (null before the start and after the stop).
    CAppPlayerLimits* playerLimits() const;
    // The reply handler, for a "ClientChangePlayerLimits" the server confirmed.
    void applyPlayerLimitChange(const Poker::CMessage& request);
    // The services set it while the server limits session time.
    void setSessionDurationManager(CSessionDurationManager* session);
    // The manager's start-up steps: the simple manager's, then an update left pending by an earlier
    // run is installed (checkForNewVersion), the configuration's texts follow the language
    // (loadStrings), and the table-side skin kinds are loaded (loadSkins), through these hooks.
    void checkForNewVersion() override;
    void loadStrings() override;
    void loadSkins() override;
    std::function<void()> m_refreshConfigurationTexts;
    std::function<void(const lum::base::CStringUtf8& contentDir, const lum::base::CStringUtf8& language)>
        m_loadTableSkinKinds;
    // Seam: installing what an earlier run left pending (applyPendingUpdate).
    std::function<void()> m_finishPendingUpdate;
    // Seam: the options' model (the data model's when none is given before the start).
    void setGameOptionsModel(IGameOptionsModel* model) { m_gameOptionsModelDouble = model; }
    // --- table windows and the room's pages (cappmanagerwindows.cpp) ---
    // Made on first use; the registry, limits, layouts, frames and sit-out of the table windows.
    CAppTableWindows& tableDialogs();
    // Made on first use; from then on the banners' receiver of page commands.
    CAppWebPages& webPages();
    // The one lobby chat of the run: a given window is kept (replacing none), then the kept one
    // gets a window when it has none and comes to the front. Forgotten when it goes.
    void showLobbyChat(IAppLobbyChatWindow* window = nullptr);
    IAppLobbyChatWindow* lobbyChat() const { return m_lobbyChat; }
    void forgetLobbyChat(IAppLobbyChatWindow* window)
    {
        if (m_lobbyChat == window)
            m_lobbyChat = nullptr;
    }
    void setTableDialogsUi(IAppTableDialogsUi* ui) { m_tableDialogsUi = ui; }
    void setWebPagesUi(IAppWebPagesUi* ui) { m_webPagesUi = ui; }
    IAppWebPagesUi* webPagesUi() const { return m_webPagesUi; }
    lum::base::CStringUtf8 buildWebUrl(const lum::base::CStringUtf8& address, const CUrlParams& params);
    lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& address);
    // The tooltip currency of the player's options and the analytics exception report.
    std::function<lum::base::CStringUtf8()> m_tooltipCurrency;
    std::function<void(const lum::base::CStringUtf8& text, bool fatal)> m_reportAnalyticsException;

    // --- IQueuedNotificationSink ---
    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return kSinkCode; }
    bool isLoginFailed(const cdm::CNotification*) override { return false; }
    bool isLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    void onLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    void onLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    void onLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;

    // --- login, seating, tournament entry and server messages (cappmanagerlogin.cpp,
    // cappmanagerseating.cpp, cappmanagertournaments.cpp, cappmanagermessages.cpp) ---
    void setSessionModel(IAppSessionModel* model) { m_sessionModelDouble = model; }
    // The given double, else one over the data model; null before the start.
    IAppSessionModel* sessionModel();
    void setSessionUi(IAppSessionUi* ui) { m_sessionUi = ui; }
    IAppSessionUi* sessionUi() const { return m_sessionUi; }
    // A box of the program's own that does not wait: the skin's over the main window once the
    // session's windows exist, before that the window layer's plain one.
    void showAppBox(IAppSessionUi::BoxKind kind, const lum::base::CStringUtf8& caption,
                    const lum::base::CStringUtf8& text);
    // The lobby's table ("Tables", "ChineseTables", "ChineseOFTables") and tournament filters,
    // whose money type follows the currency list and the player's preferred currency.
    void setLobbyFilters(std::vector<IAppLobbyFilter*> ringFilters,
                         std::vector<IAppLobbyFilter*> tournamentFilters)
    {
        m_ringFilters = std::move(ringFilters);
        m_tournamentFilters = std::move(tournamentFilters);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester);
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester);
    void registerInTournament(const Poker::CTournamentInfoEx& tournament, uint32_t playerEntryIdx,
                              uint32_t grantTicketId, const void* owner, bool useCurrencyConversion,
                              uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                              uint32_t acceptedPrecision);
    void registerInTournamentById(uint32_t tournamentId, uint32_t playerId, const void* owner);
    // Sets the sign-up pending flag when the dialog opens.
    void showNewAccountDialog(const void* owner, const lum::base::CStringUtf8& a,
                              const lum::base::CStringUtf8& b);
    // A tournament whose play the player confirms once its registrations change.
    void addPendingTournamentConfirmation(const Poker::CTournamentInfoEx& tournament);
    static bool isMenuCommandId(int id);
    struct CRectCoords
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };
    static bool sameRect(const CRectCoords& a, const CRectCoords& b, int32_t tolerance);
    // Analytics events of the forms; nothing unless logged in.
    void trackScreenView(const lum::base::CStringUtf8& screen);
    void trackChatMessageSent();
    void trackCashierClick();
    void trackOpenAccountClick();
    void trackSitToTableClick();
    // The server's table window limit and the program's own: the smaller.
    int openTableLimit() const;
    // The letter's account feature label; empty for other letters.
    static lum::base::CStringUtf8 featureLabelText(char letter);
    int32_t tfaType() const { return m_tfaType; }
    lum::base::CStringUtf8 tfaInfoText() const { return m_tfaInfoText; }
    // The two-factor code panel takes both when it opens.
    void takeTfaDetails()
    {
        m_tfaType = '_';
        m_tfaInfoText.clear();
    }
    // A login form has been offered to the player in this run.
    bool isLoginOffered() const { return m_loginOffered; }
    void setLoginOffered(bool offered) { m_loginOffered = offered; }
    bool isSignUpPending() const { return m_signUpPending; }
    void setSignUpPending(bool pending) { m_signUpPending = pending; }
    // Tournament id -> (entry -> the table where the entry sits).
    struct CEntryTable
    {
        uint32_t tableId = 0;
        bool multiEntry = false;
    };
    using CEntryTables = std::map<uint32_t, std::map<uint32_t, CEntryTable>>;
    const CEntryTables& tournamentTables() const { return m_tournamentTables; }
    const CEntryTables& tournamentsFoundAtLogin() const { return m_foundTournaments; }
    const std::map<uint32_t, int32_t>& seatsToTake() const { return m_seatsToTake; }
    uint32_t playerTablesRequestId() const { return m_playerTablesRequestId; }
    // Hooks the option, notes, layout and web services of the manager connect.
    std::function<void()> m_uploadPlayerNotes;
    std::function<void()> m_loadPlayerOptions;
    std::function<void(const lum::base::CStringUtf8&)> m_applyTablesLayout;
    std::function<void()> m_forgetTablesArrangement;
    std::function<void()> m_resetPlayerOptionsAtLogout;
    std::function<void()> m_accountLoggedOut;
    std::function<void()> m_stopSessionDuration;
    // Web-API request type and parameters; false with the requestor's error text.
    std::function<bool(int, const std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>&,
                       lum::base::CStringUtf8&)>
        m_sendWebApiRequest;
    std::function<void(const Poker::CMessage& request)> m_applyPlayerLimitChange;
    std::function<void(const Poker::CMessage& reply)> m_keepPlayerLimits;
    std::function<void()> m_createAnalytics;
    // Posts the login session's parts to the address resolver.
    std::function<void(const lum::base::CStringUtf8&,
                       const std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>&)>
        m_postAddressResolve;
    // The player's "DontOpenTournLobbyOnStart" choice.
    std::function<bool()> m_dontOpenTournamentLobby;
    // Runs the call once after the milliseconds (a Qt single-shot timer unless set).
    std::function<void(int, std::function<void()>)> m_singleShot;

    // --- seams ---
    void setModelRequests(IAppModelRequests* requests) { m_requestsDouble = requests; }
    IAppModelRequests* modelRequests() const { return m_requests; }
    // Makes a requestor for an endpoint key ("ServicesURL", "webApiUrl").
    using WebServiceFactory =
        std::function<std::unique_ptr<IAppWebService>(CAppManager&, const char* endpoint)>;
    void setWebServiceFactory(WebServiceFactory factory) { m_webServiceFactory = std::move(factory); }
    using ServicesFactory = std::function<std::unique_ptr<IAppServices>(CAppManager&)>;
    void setServicesFactory(ServicesFactory factory) { m_servicesFactory = std::move(factory); }
    // The pause after "AppWillBeClosed" (500 ms).
    void setClosePause(int milliseconds) { m_closePauseMs = milliseconds; }
    std::function<void()> m_loadGameOptions;
    // Empties the skin resource caches (the skins layer sets it).
    std::function<void()> m_clearResourceCaches;

    // --- the table in play and the turn times of the table windows ---
    // Records the table as the one in play, or clears it when it was.
    void setActiveGameTable(uint32_t tableId, bool active)
    {
        if (active)
            m_activeGameTable = tableId;
        else if (m_activeGameTable == tableId)
            m_activeGameTable = 0;
    }
    uint32_t activeGameTable() const { return m_activeGameTable; }
    // (table id, turn time left in ms); a value below 1 removes the table.
    void setTableTurnTime(const std::vector<std::pair<uint32_t, int>>& times)
    {
        for (const auto& [table, ms] : times)
            if (ms < 1)
                m_tableTurnTimes.erase(table);
            else
                m_tableTurnTimes[table] = ms;
    }
    const std::map<uint32_t, int>& tableTurnTimes() const { return m_tableTurnTimes; }

protected:
    // Handlers of the kinds; their behaviour joins with the handler issues.
    virtual void onNTDisconnected(const cdm::CNotification* notification);
    virtual void onNTReady(const cdm::CNotification* notification);
    virtual void onNTAuthorizationStateUpdated(const cdm::CNotification* notification);
    virtual void onAccountUpdated(const cdm::CNotification*) { onAccountUpdatedOptions(); }
    virtual void onNTGoToTable(const cdm::CNotification* notification);
    virtual void onNTTablesListUpdated(const cdm::CNotification* notification);
    virtual void onNTTableSeatReserved(const cdm::CNotification* notification);
    virtual void onNTTournamentUpdated(const cdm::CNotification* notification);
    virtual void onNTTournamentInvite(const cdm::CNotification* notification);
    virtual void onNTTournamentSitDown(const cdm::CNotification* notification);
    virtual void onNTServerProtocolInconsistence(const cdm::CNotification* notification);
    virtual void onNTBadCertificate(const cdm::CNotification* notification);
    virtual void onNTPlayerFoundTablesUpdated(const cdm::CNotification* notification);
    virtual void onNTResendTablePreferences(const cdm::CNotification* notification);
    virtual void askPendingTournamentConfirmation(uint32_t tournamentId);
    virtual void onNTAvatarFailed(const cdm::CNotification* notification);
    virtual void onNTWaitListAnswer(const cdm::CNotification* notification);
    // The application provider's custom sounds read their settings again.
    virtual void reloadCustomSounds();
    virtual void onNTAddressResolve(const cdm::CNotification* notification);
    virtual void onNTCurrenciesUpdate(const cdm::CNotification* notification);
    // Kind 80: the stored replay (game id, table id in the tag) opens at drawing step 0.
    virtual void onNTGameReplay(const cdm::CNotification* notification);
    // Kind 9, by message type.
    virtual void onConfigureClient(const Poker::CMessage& message);
    virtual void onNotifyFromServer(const Poker::CMessage& message);
    // "GameReport": the session UI opens the report window.
    virtual void showGameReport(const Poker::CMessage& message);
    // The room refused a hand's report: its text in a box.
    virtual void onGameReportRefused(const lum::base::CStringUtf8& text);
    virtual void onServerDown(const Poker::CMessage& message);
    virtual void onTournamentResultAfterLateRegistration(const Poker::CMessage& message);
    virtual void onSpinTournamentExtendedInfo(const Poker::CMessage& message);
    // "Countries": the list is emptied and refilled with the data model's countries.
    virtual void updateCountries();
    virtual void onTfaLoginDetails(const Poker::CMessage& message);
    // Kind 10, by request type.
    virtual void onPlayNowResponse(const cdm::CNotification* notification);
    virtual void onNTCustomOptionsResponse(const cdm::CNotification* notification);
    // A "PlayerLimits" answer becomes the kept limits record.
    virtual void onPlayerLimitsResponse(const cdm::CNotification* notification);
    virtual void onResponse(const cdm::CNotification* notification);

private:
    uint32_t m_activeGameTable = 0;
    std::map<uint32_t, int> m_tableTurnTimes;

    class CModelRequests;
    // Skinned: in the skin's message box (a plain one when the skin has none).
    void showSessionBox(IAppSessionUi::BoxKind kind, const lum::base::CStringUtf8& caption,
                        const lum::base::CStringUtf8& text, std::function<void(int)> done = {},
                        bool skinned = false);
    // An account change the room took, in the skin's box.
    void showAccountChangedBox(const lum::base::CStringUtf8& text);
    void showTooManyTables(const Poker::CTableInfoPermanent& table);
    void subscribeSeatedTable(IAppSessionModel& model, uint32_t tableId, uint32_t entry);
    bool dontOpenTournamentLobby() const;
    bool applyFilterMoneyType(IAppLobbyFilter& filter, const std::map<int32_t, uint32_t>& currencies,
                              uint32_t familyFlag, int32_t choice);
    void sendRegistration(const Poker::CTournamentInfoEx& tournament,
                          const CTournamentRegistration& registration, const void* owner);
    std::unique_ptr<IAppSessionModel> m_ownSessionModel;
    IAppSessionModel* m_sessionModelDouble = nullptr;
    IAppSessionUi* m_sessionUi = nullptr;
    std::vector<IAppLobbyFilter*> m_ringFilters;
    std::vector<IAppLobbyFilter*> m_tournamentFilters;
    lum::base::CStringUtf8 m_tfaInfoText;
    int32_t m_tfaType = '_';
    uint32_t m_playerTablesRequestId = 0;
    // The session token last stored, set at login; empty outside a session.
    std::optional<lum::base::CStringUtf8> m_storedSessionAuth;
    bool m_releaseNotesRequested = false;
    bool m_signUpPending = false;
    CEntryTables m_tournamentTables;
    CEntryTables m_foundTournaments;
    std::map<uint32_t, int32_t> m_seatsToTake;
    std::map<uint32_t, std::vector<int64_t>> m_possiblePrizePools;
    std::vector<Poker::CTournamentInfoEx> m_pendingConfirmations;
    void trackEvent(const char* category, const char* action);
    // The server that sent the message being handled.
    lum::base::CStringUtf8 m_messageTag;
    void dispatch(const cdm::CNotification* notification);
    void dispatchMessage(const Poker::CMessage& message);
    void dispatchResponse(const cdm::CNotification* notification);
    void showStartupStatus(const cdm::CNotification& notification);
    void createOptionsServices();

    IAppManagerHelper* m_helper;
    std::unique_ptr<lum::base::config::CInitializationManager> m_initialization;
    std::unique_ptr<cdm::CClientDataModel> m_dataModel;
    std::unique_ptr<CNotificationPump> m_pump;
    std::unique_ptr<CNotificationSink> m_sink;
    std::unique_ptr<IAppWebService> m_servicesRequestor;
    std::unique_ptr<IAppWebService> m_webApiRequestor;
    std::unique_ptr<IAppServices> m_services;
    std::unique_ptr<CCacheFolder> m_avatarCache;
    std::unique_ptr<CAvatarDownloader> m_avatarDownloader;
    CCountriesList m_countries;
    std::unique_ptr<IAppModelRequests> m_ownRequests;
    IAppModelRequests* m_requestsDouble = nullptr;
    IAppModelRequests* m_requests = nullptr;
    IAppMainWindow* m_mainDialog = nullptr;
    IAppWindows* m_windows = nullptr;
    std::vector<IAppTableWindow*> m_tableWindows;
    int m_tablesLayoutKind = 0;
    int m_maxTableDialogs[2] = {2147483647, 2147483647};
    bool m_loginOffered = false;
    WebServiceFactory m_webServiceFactory;
    ServicesFactory m_servicesFactory;
    int m_closePauseMs = 500;
    bool m_versionErrorSet = false;
    bool m_antiBotAnswered = false;
    int m_antiBotPromptsShown = 0;
    lum::base::CStringUtf8 m_versionError;
    std::unique_ptr<CAppOptionsServices> m_optionsServices;
    IGameOptionsModel* m_gameOptionsModelDouble = nullptr;
    IAccountStateModel* m_accountStateModelDouble = nullptr;
    CSessionDurationManager* m_sessionDuration = nullptr;
    // Table windows and the room's pages.
    class CTableRequests;
    class CWebContext;
    IAppTableDialogsUi* m_tableDialogsUi = nullptr;
    IAppWebPagesUi* m_webPagesUi = nullptr;
    IAppLobbyChatWindow* m_lobbyChat = nullptr;
    std::unique_ptr<IAppTableRequests> m_tableRequests;
    std::unique_ptr<CAppTableWindows> m_tableDialogs;
    std::unique_ptr<IAppWebContext> m_webContext;
    std::unique_ptr<CAppWebPages> m_webPages;
    // The registry's table windows as the logout sees them; retired ones live until the next
    // registration.
    std::vector<std::pair<IAppPokerDialog*, std::unique_ptr<IAppTableWindow>>> m_tableWindowBridges;
    std::vector<std::unique_ptr<IAppTableWindow>> m_retiredTableWindowBridges;
};

} // namespace Poker::cc
