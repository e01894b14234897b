// The request frame: each request builds one message, picks its server, registers it as
// pending with that server's dispatcher and sends it or queues it behind the opening
// exchange and an unanswered login.
#include "cdm/cclientdatamodel.h"

#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_logger("ClientDM.Requests");

constexpr int kLogout = 5;
constexpr int kClientVersionType = 6;
constexpr int kGetTablesList = 15;
constexpr int kGetGameServer = 35;
constexpr int kChangePassword = 39;
constexpr int kChangeEMail = 41;
constexpr int kGetPlayerBalanceWithTableStacks = 282;
constexpr int kChangeNotificationDetails = 348;
constexpr int kAppWillBeClosed = 369;
constexpr int kGetCurrencyList = 443;
constexpr int kGetCurrencyExchangeRateList = 446;
constexpr int kGetCountries = 474;

std::unique_ptr<Poker::CMessage> create(int typeId)
{
    return CProtocol::instance().createMessage(nullptr, typeId);
}

} // namespace

bool CClientDataModel::isRecentDuplicate(CMessageDispatcher& dispatcher, int typeId, const char* field,
                                         int64_t value, const CStringUtf8& intervalKey) const
{
    double ageSeconds = 0;
    const bool pending = field == nullptr
                             ? dispatcher.hasPendingRequest(typeId, &ageSeconds)
                             : dispatcher.hasPendingRequestWithField(typeId, field, value, &ageSeconds);
    if (!pending)
        return false;
    // Interval and age both in seconds.
    const int32_t interval = m_miniConfig.getUpdateInterval(intervalKey, 30);
    return static_cast<double>(interval) > ageSeconds;
}

bool CClientDataModel::hasPendingRequests(int selector)
{
    return static_cast<const CClientDataModel&>(*this).hasPendingRequests(selector);
}

bool CClientDataModel::markAuthorizationRequired()
{
    return !m_authorizationRequiredHandled.exchange(true);
}

// --- session and account --------------------------------------------------------------------

void CClientDataModel::login(const CStringUtf8& login, const CStringUtf8& password,
                             const CStringUtf8& tfaAuth, int32_t tfaType, const void* requester)
{
    m_credentials.setCredentials(login, password);
    m_authorizationRequiredHandled = false;
    m_lobbyServer->login(*m_lobbyDispatcher, login, password, tfaAuth, tfaType, lastSessionAuth(), requester,
                         false);
    m_lobbyServer->setLoginPending(true);
}

void CClientDataModel::sendLobbyLogin(const void* requester, bool direct)
{
    m_lobbyServer->login(*m_lobbyDispatcher, m_credentials.login(), m_credentials.password(), CStringUtf8(),
                         '_', m_miniConfig.authText(), requester, direct);
    m_lobbyServer->setLoginPending(true);
}

void CClientDataModel::logout(const void* requester)
{
    m_credentials.setCredentials(CStringUtf8(), CStringUtf8());
    m_credentials.onLogout();
    if (m_lobbyServer->isLoggedIn())
        sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, create(kLogout), requester, false);
    m_gameServers.logoutAll(requester);
}

void CClientDataModel::announceClientVersion()
{
    const CStringUtf8 locale = CLocalizedStringBundle::instance().suffix();
    if (m_lobbyServer->isConnected())
    {
        auto version = create(kClientVersionType);
        version->set("clientVersion", kClientVersion);
        version->set("protocolVersion", static_cast<unsigned int>(kProtocolVersion));
        version->set("locale", locale);
        version->set("skinName", CStringUtf8());
        m_lobbyServer->send(std::move(version));
        requestCountries();
        m_lobbyServer->send(create(kGetCurrencyList));
    }
    m_gameServers.sendClientVersionToAll(kClientVersion, kProtocolVersion, locale);
}

void CClientDataModel::requestCountries()
{
    auto message = create(kGetCountries);
    message->set("skin", CStringUtf8());
    message->set("locale", CStringUtf8());
    m_lobbyServer->post(std::move(message));
}

void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             const void* requester)
{
    auto message = create(kChangePassword);
    message->set("oldPassword", oldPassword);
    message->set("newPassword", newPassword);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestChangeEMail(const CStringUtf8& eMail, const void* requester)
{
    auto message = create(kChangeEMail);
    message->set("eMail", eMail);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& language, bool infoNotifications,
                                                        bool systemNotifications, const void* requester)
{
    auto message = create(kChangeNotificationDetails);
    message->set("notificationLang", language.empty() ? CStringUtf8("en") : language);
    message->set<bool>("sendInfoNotifications", infoNotifications);
    message->set<bool>("sendSystemNotifications", systemNotifications);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestAppWillBeClosed(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, create(kAppWillBeClosed), requester, false);
}

// --- money and lists ------------------------------------------------------------------------

void CClientDataModel::requestBalanceWithTableStacks(int32_t moneyType, const void* requester)
{
    auto message = create(kGetPlayerBalanceWithTableStacks);
    message->set<unsigned int>("playerId", 0);
    message->set<int>("moneyType", moneyType);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestCurrencyList(const void* requester)
{
    if (m_lobbyDispatcher->hasPendingRequest(kGetCurrencyList))
        return;
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, create(kGetCurrencyList), requester, false);
}

void CClientDataModel::requestCurrencyExchangeRateList(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, create(kGetCurrencyExchangeRateList), requester, false);
}

void CClientDataModel::requestGameServer(int32_t gameType, const void* requester)
{
    auto message = create(kGetGameServer);
    message->set<int>("gameType", gameType);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestTablesList(int32_t gameType, bool force, const void* requester)
{
    if (!force && isRecentDuplicate(*m_gameDispatcher, kGetTablesList, "gameType", gameType,
                                    "TablesListUpdateInterval"))
        return;
    try
    {
        std::shared_ptr<CServerCB> server = m_gameServers.appServerOrThrow();
        auto message = create(kGetTablesList);
        message->set<int>("gameType", gameType);
        sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
    }
    catch (const lum::base::ELogicError& e)
    {
        LUM_LOG_WARN(s_logger, CStringUtf8("CClientDataModel::requestTablesList( ") +
                                   CStringUtf8(std::to_string(gameType)) + " ): " + e.what());
    }
}

// --- raw messages ---------------------------------------------------------------------------

void CClientDataModel::sendRawLobbyMessage(std::unique_ptr<Poker::CMessage> message, const void* requester)
{
    if (message)
        sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::sendRawGameMessage(std::unique_ptr<Poker::CMessage> message, const void* requester)
{
    if (!message)
        return;
    try
    {
        std::shared_ptr<CServerCB> server = m_gameServers.appServerOrThrow();
        sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
    }
    catch (const lum::base::ELogicError& e)
    {
        LUM_LOG_WARN(s_logger, CStringUtf8("CClientDataModel::sendRawGameMessage(): ") + e.what());
    }
}

void CClientDataModel::sendRawTournamentMessage(std::unique_ptr<Poker::CMessage> message,
                                                uint32_t tournamentId, const void* requester)
{
    if (!message)
        return;
    std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(tournamentId);
    if (!server)
        return;
    sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
}

} // namespace Poker::cdm
