// The handlers of the connection start: the opening exchange, losses and the results that
// end a session.
#include "cdm/cclientdatamodel.h"

#include "cdm/chandhistorywriter.h"
#include "cdm/config/configureclient.h"
#include "cdm/customtext.h"

#include "cdm/messagehelpers.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/room/cserverinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <typeinfo>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_handlersLogger("CDM.Handlers");

// Message type numbers. They are the keys under which handlers are registered, the argument of
// newMessage for what this client sends, and the value compared with typeId() when a reply is
// checked.
constexpr int kHandlersResult = 1;
constexpr int kHandlersConnectionClosed = 2;
constexpr int kHandlersConnectionOpened = 3;
constexpr int kLogin = 4;
constexpr int kLobbyCustomTextMessage = 292;
constexpr int kHandlersClientVersionType = 6;
constexpr int kConfigureClient = 7;
constexpr int kHandlersGetGameServer = 35;
constexpr int kHandlersChangePassword = 39;
constexpr int kNotifyFromServer = 32;
constexpr int kGameServer = 50;
constexpr int kUserDetails = 51;
constexpr int kLobbyState = 52;
constexpr int kAuthState = 58;
constexpr int kServerDown = 89;
constexpr int kActiveServersList = 190;
constexpr int kHandlersGetPlayerBalanceWithTableStacks = 282;
constexpr int kPlayerBalanceWithTableStacks = 283;
constexpr int kSetDeviceLabel = 358;
constexpr int kHandlersGetCurrencyList = 443;
constexpr int kHandlersGetCurrencyExchangeRateList = 446;
constexpr int kCurrencyList = 444;
constexpr int kRulesConfig = 154;
constexpr int kCurrencyExchangeRateList = 447;
constexpr int kHandlersGetCountries = 474;

// Values of the resultCode field, a number range apart from the message types above: 2 here is a
// successful login, while message type 2 is a closed connection.
constexpr int kResultLoggedIn = 2;
constexpr int kResultVersionRefused = 9;

// The player id of a lobby login's answer: decimal digits that fit 32 bits.
bool parsePlayerId(const CStringUtf8& text, uint32_t& id)
{
    const std::string digits = text.c_str();
    // Ten digits are the most a 32-bit number can need, and the limit also keeps the sum below
    // from overflowing 64 bits: the largest possible value is 9999999999.
    if (digits.empty() || digits.size() > 10)
        return false;
    uint64_t value = 0;
    for (char c : digits)
    {
        // Signs, blanks and separators fail the whole text, so "-1" and " 42" are both refused;
        // leading zeros pass, so "007" gives 7.
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too large: 4294967295 is accepted, 4294967296 is not.
    if (value > 0xFFFFFFFFull)
        return false;
    // Written on success only; after a false return the caller's variable holds what it held
    // before.
    id = static_cast<uint32_t>(value);
    return true;
}

// Tells which result codes end a login on a game server. Other codes, such as 0, leave that
// server's login state as it is. Unlike codes 4 and 5 from the lobby, none of these makes
// onGameResult touch the stored credentials.
bool endsGameLogin(int code)
{
    switch (code)
    {
    case 3:
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 14:
        return true;
    default:
        return false;
    }
}

} // namespace

// Fills the two dispatchers through which server messages reach the model: one for the lobby
// connection, one for the game servers. A connection opens, sends its version and perhaps a login,
// and the result handler then releases or drops what was queued meanwhile. Some members are
// registered on both sides and tell the connections apart by the server they are given.
void CClientDataModel::registerHandlers()
{
    // Wraps a member function as a callable for a dispatcher. The callable holds a plain this
    // pointer, so the dispatchers must not deliver messages once the model is gone.
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };

    CMessageDispatcher& lobby = *m_lobbyDispatcher;
    lobby.registerHandler(kHandlersConnectionOpened, handler(&CClientDataModel::onConnectionOpened));
    lobby.registerHandler(kHandlersConnectionClosed, handler(&CClientDataModel::onLobbyConnectionClosed));
    lobby.registerHandler(kHandlersResult, handler(&CClientDataModel::onLobbyResult));
    lobby.registerHandler(kNotifyFromServer, handler(&CClientDataModel::onNotifyFromServer));
    lobby.registerHandler(kAuthState, handler(&CClientDataModel::onAuthState));
    lobby.registerHandler(kLobbyCustomTextMessage, handler(&CClientDataModel::onLobbyCustomTextMessage));
    lobby.registerHandler(kUserDetails, handler(&CClientDataModel::onUserDetails));
    lobby.registerHandler(kConfigureClient, handler(&CClientDataModel::onConfigureClient));
    lobby.registerHandler(kLobbyState, handler(&CClientDataModel::onLobbyState));
    lobby.registerHandler(kGameServer, handler(&CClientDataModel::onGameServer));
    lobby.registerHandler(kActiveServersList, handler(&CClientDataModel::onActiveServersList));
    lobby.registerHandler(kRulesConfig, handler(&CClientDataModel::onRulesConfig));
    lobby.registerHandler(kCurrencyList, handler(&CClientDataModel::onCurrencyList));
    lobby.registerHandler(kCurrencyExchangeRateList, handler(&CClientDataModel::onCurrencyExchangeRateList));
    // Reply handlers also receive the request, because the answer is read together with it:
    // onPlayerBalanceReply takes the money type from the request and onChangePasswordReply the new
    // password.
    lobby.registerReplyHandler(kHandlersGetPlayerBalanceWithTableStacks,
                               [this](CServerCB& server, const Poker::CMessage& request,
                                      const Poker::CMessage& reply, const void* requester)
                               { onPlayerBalanceReply(server, request, reply, requester); });
    lobby.registerReplyHandler(kHandlersChangePassword,
                               [this](CServerCB& server, const Poker::CMessage& request,
                                      const Poker::CMessage& reply, const void* requester)
                               { onChangePasswordReply(server, request, reply, requester); });

    CMessageDispatcher& game = *m_gameDispatcher;
    game.registerHandler(kHandlersResult, handler(&CClientDataModel::onGameResult));
    game.registerHandler(kHandlersConnectionOpened, handler(&CClientDataModel::onConnectionOpened));
    game.registerHandler(kHandlersConnectionClosed, handler(&CClientDataModel::onGameConnectionClosed));
    // Does nothing on purpose of the registration: a game server's auth text must not replace the
    // one that onAuthState stored from the lobby and that loginGameServer sends.
    game.registerHandler(kAuthState, [](CServerCB&, const Poker::CMessage&) {});
    // These two types are accepted from an app server as well as from the lobby. The handlers
    // themselves turn away other game servers with isLobbyOrAppServer.
    game.registerHandler(kConfigureClient, handler(&CClientDataModel::onConfigureClient));
    game.registerHandler(kRulesConfig, handler(&CClientDataModel::onRulesConfig));
    game.registerHandler(kServerDown, handler(&CClientDataModel::onServerDown));
    registerTableHandlers();
    registerGameHandlers();
    registerTournamentHandlers();
    registerChatHandlers();
    registerClubHandlers();
    registerPlayerTablesHandlers();
    registerListHandlers();
}

// Runs the opening exchange for lobby and game servers alike. The version goes first, then the
// lobby's own requests, the device coordinates and, where one is due, the login. Only then is the
// server marked open and its queue considered, so ordinary queued messages cannot overtake the
// login.
void CClientDataModel::onConnectionOpened(CServerCB& server, const Poker::CMessage&)
{
    auto version = newMessage(kHandlersClientVersionType);
    version->set("clientVersion", kClientVersion);
    version->set("protocolVersion", static_cast<unsigned int>(kProtocolVersion));
    version->set("locale", CLocalizedStringBundle::instance().suffix());
    version->set("skinName", CStringUtf8());
    if (server.tag() == "lobby")
    {
        // A reopened lobby has to be accepted afresh; the answer to the previous connection's
        // version no longer counts.
        m_lobbyVersionAccepted = false;
        // Kept so that onLobbyResult can match the answer by its srcMsgId. It has to be read
        // before the send below, which moves the message away.
        m_lobbyVersionMessageId = version->messageId();
    }
    server.send(std::move(version));
    if (server.tag() == "lobby")
    {
        // Asked for on every opening of the lobby, whether or not a player is going to log in. The
        // answers come back through onCurrencyList and onCurrencyExchangeRateList.
        server.send(newMessage(kHandlersGetCurrencyList));
        server.send(newMessage(kHandlersGetCurrencyExchangeRateList));
        auto label = newMessage(kSetDeviceLabel);
        label->set("deviceLabel", getDeviceDescription());
        server.send(std::move(label));
        auto countries = newMessage(kHandlersGetCountries);
        countries->set("skin", CStringUtf8());
        countries->set("locale", CStringUtf8());
        server.post(std::move(countries));
    }
    sendDeviceCoordinates(&server);
    // A game server that (re)opens while the player is logged in logs in at once; what it
    // has queued waits for the answer.
    if (server.tag() != "lobby" && m_credentials.isAuthorized())
        loginGameServer(server);
    // A login made before the lobby was open waits in its queue: it goes out now and holds
    // what was queued behind it.
    if (server.tag() == "lobby" && m_lobbyDispatcher->hasPendingRequest(kLogin) &&
        server.flushQueueThrough(kLogin))
        server.setLoginPending(true);
    server.setOpened(true);
    // With a login pending the queue stays put. The result handler flushes it when the login
    // succeeds, so nothing that needs a logged-in player goes out too early.
    if (!server.isLoginPending())
        server.flushQueue();
}

// Logs one game server in with the credentials the lobby has accepted; onConnectionOpened calls it
// only while the player is authorized. The outcome arrives later in onGameResult.
void CClientDataModel::loginGameServer(CServerCB& server)
{
    // The text of an earlier refusal would otherwise still be shown for this server's tables while
    // the new attempt is running.
    server.setLoginRefusal(CStringUtf8());
    server.login(*m_gameDispatcher, m_credentials.login(), m_credentials.password(), CStringUtf8(), '_',
                 m_miniConfig.authText(), nullptr, true);
    // Makes onConnectionOpened leave the queue alone. It also lets onGameResult recognize a
    // refusal as the answer to this login.
    server.setLoginPending(true);
}

// The lobby carries the player's session, so losing it also ends the authorization and clears the
// player's data, which the loss of a game server does not.
void CClientDataModel::onLobbyConnectionClosed(CServerCB&, const Poker::CMessage&)
{
    m_connectionIndicator.onDisconnected();
    m_lobbyVersionAccepted = false;
    // Zero means that no version is waiting for an answer. onLobbyResult tests for it first, so a
    // code 0 handled after the loss cannot mark the version as accepted.
    m_lobbyVersionMessageId = 0;
    resetLobbyData();
}

// Only the indicator changes here: the player stays authorized, and onConnectionOpened logs the
// server in again when it reopens.
void CClientDataModel::onGameConnectionClosed(CServerCB&, const Poker::CMessage&)
{
    m_connectionIndicator.onDisconnected();
}

// Sorts the lobby's results by what they mean for the session: the version accepted, the player
// logged in, the login or session ended, or the protocol refused. Codes outside these groups are
// ignored, including a 0 that answers some message other than the version.
void CClientDataModel::onLobbyResult(CServerCB& server, const Poker::CMessage& message)
{
    const int code = message.get<int>("resultCode");
    // The answer to this connection's version: accepted, the login can go (the windows that offer
    // it look again).
    if (code == 0 && m_lobbyVersionMessageId != 0 && message.type().hasField("srcMsgId") &&
        message.get<unsigned int>("srcMsgId") == m_lobbyVersionMessageId)
    {
        m_lobbyVersionAccepted = true;
        m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntLobbyStateUpdated));
        return;
    }
    switch (code)
    {
    case kResultLoggedIn:
    {
        // Code 2 alone does not prove a login: the text must also hold the player's id, since the
        // account is keyed to it below.
        uint32_t playerId = 0;
        if (!parsePlayerId(message.get<CStringUtf8>("text"), playerId))
        {
            // No player id: the login failed; nothing of it is kept.
            LUM_LOG_ERROR(s_handlersLogger, CStringUtf8("Login answer without a player id: \"") +
                                                message.get<CStringUtf8>("text") + "\"");
            // The flags are cleared before the queue is emptied. Each discarded id is then passed
            // to onMessageDropped, so whoever waits for an answer learns of the failure now.
            server.setLoginPending(false);
            server.setLoggedIn(false);
            for (uint32_t id : server.discardQueue())
                onMessageDropped(server, id);
            m_credentials.resetSession();
            return;
        }
        // The server counts as logged in before its queue is released; onGameResult keeps the same
        // order.
        server.setLoginPending(false);
        server.setLoggedIn(true);
        server.flushQueue();
        m_credentials.onLoginSucceeded();
        m_authorizationRequiredHandled = false;
        m_account.setPlayerId(playerId);
        // Carries the login over to the game servers. Without a stored password there is nothing
        // to log them in with, so they are left alone.
        if (!m_credentials.password().empty())
            m_gameServers.loginAll(m_credentials.login(), m_credentials.password(), nullptr);
        m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntAuthorizationStateUpdated));
        // The folder is built from the login name, so the clean-up at login covers this player's
        // own subfolder and not those of other logins on the device. An empty folder means that
        // none is configured.
        const CStringUtf8 folder = getHandHistoryFolder();
        if (saveHandHistories() && !folder.empty())
            CHandHistoryWriter::removeOldFiles(folder, handHistoryDays(), *m_wallClock);
        return;
    }
    // This group ends the session but keeps the login and password, marked as refused.
    // onConfigureClient checks that mark and does not send the same credentials again by itself.
    case 3:
    case 7:
    case 10:
    case 11:
    case 12: // refused for the room's login throttle: its text names the wait
    case 14:
        endSession(false);
        return;
    // Codes 4 and 5 also wipe the login and password, so the player has to enter them again.
    case 4:
    case 5:
        endSession(true);
        return;
    // Leaves the switch instead of returning, which leads to the shutdown below; no other code
    // gets there.
    case kResultVersionRefused:
        break;
    default:
        return;
    }
    // The room refuses this client's protocol: stop talking to every server for good.
    try
    {
        // Exceptions from disconnecting are logged and go no further, so the player is still told
        // the reason at the end of this method.
        m_gameServers.disconnectAll();
        m_lobbyServer->disconnect();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_handlersLogger, CStringUtf8("Protocol inconsistence:") + " Exception " +
                                           typeid(e).name() + " caught. Message: " + e.what());
    }
    catch (...)
    {
        LUM_LOG_WARN(s_handlersLogger, "Protocol inconsistence: Unknown exception caught.");
    }
    // The losses are announced before the reason.
    handleConnectionEvents();
    // The room's own text travels in the tag, for display by whoever handles the notification.
    auto notification = std::make_unique<CNotification>(CNotification::ntServerProtocolInconsistence);
    notification->setTag(message.get<CStringUtf8>("text"));
    m_notificationQueue.push(std::move(notification));
}

// Ends the player's session after a refusal or a notice from the server. With true the login and
// password are replaced by empty strings; with false they stay but are marked as refused.
void CClientDataModel::endSession(bool forgetCredentials)
{
    // Goes first because it still needs the session as it was: it reads the authorized state and
    // saves the auth text.
    resetAuthorization();
    if (forgetCredentials)
        m_credentials.setCredentials(CStringUtf8(), CStringUtf8());
    else
        m_credentials.setRefused(true);
    m_credentials.resetSession();
}

// Takes the player out of the authorized state. The two parts are independent: the first aborts a
// login still under way, the second ends one that had succeeded. When neither applies nothing
// happens, so a session ended by endSession and followed by a lost connection does not announce
// the change twice.
void CClientDataModel::resetAuthorization()
{
    if (m_lobbyServer->isLoginPending())
    {
        // What waited behind the login fails now rather than at its time-out.
        for (uint32_t id : m_lobbyServer->discardQueue())
            onMessageDropped(*m_lobbyServer, id);
        // Cleared after the queue has been emptied, so the flush that onConnectionOpened makes for
        // a server without a pending login finds none of the old messages.
        m_lobbyServer->setLoginPending(false);
        m_lobbyServer->setLoggedIn(false);
    }
    if (m_credentials.isAuthorized())
    {
        // The auth text is kept as that of the last session while the player still counts as
        // authorized. The account is emptied before the notification is queued, so its receivers
        // do not read the old player's data.
        setLastSessionAuth(m_miniConfig.authText());
        m_credentials.setAuthorized(false);
        m_account.reset();
        m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntAuthorizationStateUpdated));
    }
}

// Clears what belongs to the player when the lobby connection is lost. Tables and tournaments stay
// in their stores; the calls here are aimed at the players and the player data in them.
void CClientDataModel::resetLobbyData()
{
    resetAuthorization();
    // Needed in addition to resetAuthorization, which clears this flag only when a login was
    // pending. An established session would otherwise still look logged in.
    m_lobbyServer->setLoggedIn(false);
    // Comes after resetAuthorization, which has to see whether the player was authorized in order
    // to announce the change.
    m_credentials.reset();
    m_tablesStore.clearPlayers();
    m_tournamentsStore.clearPlayerData();
}

// Code 4 has the same effect as in onLobbyResult: the session ends and the credentials are
// forgotten. Other codes are ignored.
void CClientDataModel::onNotifyFromServer(CServerCB&, const Poker::CMessage& message)
{
    if (message.get<int>("resultCode") == 4)
        endSession(true);
}

// The stored text is sent along by loginGameServer and saved as the last session's by
// resetAuthorization.
void CClientDataModel::onAuthState(CServerCB&, const Poker::CMessage& message)
{
    m_miniConfig.setAuthText(message.get<CStringUtf8>("auth"));
}

// Replaces the account record with the one received, then updates balances, status and flags, and
// announces the change. It also asks for the balance including table stacks and may switch the
// login name to the player's e-mail or phone number.
void CClientDataModel::onUserDetails(CServerCB&, const Poker::CMessage& m)
{
    // Must be read before setInfo below. An empty nickname means that no details were stored yet,
    // and the notification passes this on as 1 for a first record and 0 for an update.
    const bool fresh = m_account.info().nickName.empty();
    CAccountInfo info;
    info.nickName = m.get<CStringUtf8>("nickName");
    info.firstName = m.get<CStringUtf8>("firstName");
    info.familyName = m.get<CStringUtf8>("familyName");
    info.middleName = m.get<CStringUtf8>("middleName");
    info.country = m.get<CStringUtf8>("country");
    info.state = m.get<CStringUtf8>("state");
    info.zipCode = m.get<CStringUtf8>("zipCode");
    info.city = m.get<CStringUtf8>("city");
    info.phoneNumber = m.get<CStringUtf8>("phoneNumber");
    info.eMail = m.get<CStringUtf8>("eMail");
    info.address = m.get<CStringUtf8>("address");
    info.gender = m.get<int>("gender");
    info.avatar = m.get<unsigned int>("avatar");
    info.bonusCode = m.get<CStringUtf8>("bonusCode");
    info.referredBy = m.get<CStringUtf8>("referredBy");
    info.tag = m.get<CStringUtf8>("tag");
    info.pre = m.get<CStringUtf8>("pre");
    info.dob = m.get<CStringUtf8>("dob");
    info.playerLevel = m.get<int>("playerLevel");
    info.needApprove = m.get<bool>("needApprove");
    info.affiliate = m.get<bool>("affiliate");
    info.pro = m.get<bool>("pro");
    info.proColor = m.get<int>("proColor");
    info.displayName = m.get<CStringUtf8>("displayName");
    info.notes = m.get<CStringUtf8>("notes");
    info.pendedEmail = m.get<CStringUtf8>("pendedEmail");
    info.verified = m.get<bool>("verified");
    info.notificationLang = m.get<CStringUtf8>("notificationLang");
    info.sendInfoNotifications = m.get<bool>("sendInfoNotifications");
    info.sendSystemNotifications = m.get<bool>("sendSystemNotifications");
    info.playerRateFloor = m.get<unsigned int>("playerRateFloor");
    info.preferedCurrencyId = m.get<unsigned int>("preferedCurrencyId");
    info.tfaType = m.get<int>("tfaType");
    info.tfaAttemptsNumber = m.get<int>("tfaAttemptsNumber");
    info.tfaFlags = m.get<unsigned int>("tfaFlags");
    // The record is replaced as a whole, not merged, so a field added to CAccountInfo must be read
    // above or each update resets it to its default.
    m_account.setInfo(info);

    const auto& cash = m.elements<Poker::CCashInfo>("cashInfoList");
    for (size_t i = 0; i < cash.count(); ++i)
        m_account.setBalance(cash.at(i).m_mt, cash.at(i).m_ma);
    m_account.setVipStatus(static_cast<int32_t>(m.get<unsigned int>("playerRate")));
    m_account.setLobbyShopActionBlocked(m.get<bool>("lobbyShopActionBlocked"));
    m_account.setGroupActivityAssigned(m.get<bool>("isGroupActivityAssigned"));

    auto notification = std::make_unique<CNotification>(CNotification::ntAccountUpdated);
    notification->setIntParam(fresh ? 1 : 0);
    m_notificationQueue.push(std::move(notification));

    // Only the first money type of the list is asked for; the answer comes to
    // onPlayerBalanceReply. A player without cash entries causes no request.
    if (cash.count() > 0)
        requestBalanceWithTableStacks(cash.at(0).m_mt, nullptr);

    // Later logins must use the name that the configuration asks for. E-mail is tried first; if it
    // is not enabled or the player has none, the phone number is tried. The password stays the
    // same, and an empty login is not filled in. The login also names the hand history folder, so
    // that folder follows the change.
    if (!m_credentials.login().empty())
    {
        if (m_miniConfig.useEmailAsLoginAtAuthentication() && !info.eMail.empty())
            m_credentials.setCredentials(info.eMail, m_credentials.password());
        else if (m_miniConfig.usePhoneAsLoginAtAuthentication() && !info.phoneNumber.empty())
            m_credentials.setCredentials(info.phoneNumber, m_credentials.password());
    }

    const auto& statistics = m.elements<Poker::CPlayerStatisticInfo>("playerStatisticsByGameTypes");
    for (size_t i = 0; i < statistics.count(); ++i)
        m_account.setStatistic(statistics.at(i));
    const auto& features = m.elements<Poker::CPlayerFeatureInfo>("playerFeatures");
    for (size_t i = 0; i < features.count(); ++i)
        m_account.setFeature(features.at(i));
}

// Stores the balance and the chips on tables for the money type that was asked about. A reply of
// any other type, such as a plain result, changes nothing.
void CClientDataModel::onPlayerBalanceReply(CServerCB&, const Poker::CMessage& request,
                                            const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kPlayerBalanceWithTableStacks)
        return;
    // Taken from the request, which says what the single balance and tableStacks values of the
    // reply refer to.
    const int32_t moneyType = request.get<int>("moneyType");
    const int64_t balance = reply.get<long long>("balance");
    const int64_t stacks = reply.get<long long>("tableStacks");
    m_account.setBalance(moneyType, balance);
    m_account.setTableStacks(moneyType, stacks);
    // Chips on tables count toward the starting balance: 800 in the account and 200 on tables are
    // passed on as 1000.
    m_credentials.setStartingBalanceOnce(moneyType, balance + stacks);
    // In this reply the list holds table stacks, while the list of the same name in onUserDetails
    // holds balances. An entry for the requested money type is applied after the single value set
    // above.
    const auto& cash = reply.elements<Poker::CCashInfo>("cashInfoList");
    for (size_t i = 0; i < cash.count(); ++i)
        m_account.setTableStacks(cash.at(i).m_mt, cash.at(i).m_ma);
    auto notification = std::make_unique<CNotification>(CNotification::ntAccountUpdated);
    // Sets this update apart from the one pushed by onUserDetails, which has no tag.
    notification->setTag("tableStacks");
    m_notificationQueue.push(std::move(notification));
}

// Keeps the stored password in step with the room's, so that later logins, including those to game
// servers, use the new one. Anything but a result with code 0 leaves the old password in place.
void CClientDataModel::onChangePasswordReply(CServerCB&, const Poker::CMessage& request,
                                             const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() == kHandlersResult && reply.get<int>("resultCode") == 0)
        m_credentials.setCredentials(m_credentials.login(), request.get<CStringUtf8>("newPassword"));
}

// The lobby is recognized by being the very object the model owns, an app server by its flag. An
// ordinary game server may neither configure the client nor set its rules.
bool CClientDataModel::isLobbyOrAppServer(const CServerCB& server) const
{
    return &server == m_lobbyServer.get() || server.isAppServer();
}

// Applies the configuration, records the clock offset, announces that the client is ready and,
// where credentials are waiting, starts the login. The lobby and an app server may both send it,
// so it can run more than once.
void CClientDataModel::onConfigureClient(CServerCB& server, const Poker::CMessage& message)
{
    if (!isLobbyOrAppServer(server))
    {
        LUM_LOG_INFO(s_handlersLogger, "ConfigureClient is not from Lobby or App Server - skip");
        return;
    }
    try
    {
        // Comes first: if it throws, neither the clock offset nor the flags below change, and the
        // client does not count as configured.
        applyConfigureClient(message.get<CStringUtf8>("convertersXML"),
                             message.get<CStringUtf8>("miniConfigXML"), m_miniConfig);
        // The local time is taken while the message is being handled, and both times are UTC, so
        // the device's time zone plays no part.
        m_serverClockOffset =
            lum::base::timeDiff(lum::base::utcNowAsString(), message.get<CStringUtf8>("serverUTCTime"));
        // From here on an exception no longer disconnects the servers, even one thrown by the
        // login further down. It also stops onLobbyState from asking for a server of game type 0.
        m_configurationApplied = true;
        m_credentials.setConfigured(true);
        // Tagged like the connection events: an app server configures the client after the login.
        auto ready = std::make_unique<CNotification>(CNotification::ntReady);
        ready->setTag(&server == m_lobbyServer.get() ? "lobby" : "app");
        m_notificationQueue.push(std::move(ready));
        // One login: none when login() already queued or sent one, and none with credentials the
        // lobby refused (an app server configures the client after a refused login too).
        if (!m_lobbyServer->isLoggedIn() && !m_credentials.password().empty() && !m_credentials.isRefused() &&
            !m_lobbyDispatcher->hasPendingRequest(kLogin))
            sendLobbyLogin(nullptr, false);
    }
    catch (...)
    {
        // A client that was never configured cannot go on, so the sender is disconnected, and the
        // lobby too when the sender was an app server. If an earlier configuration was applied,
        // the connections are kept.
        if (!m_configurationApplied)
        {
            LUM_LOG_INFO(s_handlersLogger,
                         "Before server->disconnect() due to exception. gs server=" + server.toString());
            server.disconnect();
            if (&server != m_lobbyServer.get())
            {
                LUM_LOG_INFO(s_handlersLogger, "Before server->disconnect() due to exception. ls server=" +
                                                   m_lobbyServer->toString());
                m_lobbyServer->disconnect();
            }
        }
        // Passed on in both cases, so the caller still learns that the message failed.
        throw;
    }
}

// Stores the lobby's figures as one record and announces them. It is also the moment at which an
// unconfigured client looks for an app server.
void CClientDataModel::onLobbyState(CServerCB&, const Poker::CMessage& m)
{
    CLobbyStateInfo record;
    record.upTime = m.get<int>("upTime");
    record.sessions = m.get<int>("sessions");
    record.activePlayers = m.get<int>("activePlayers");
    record.activeTables = m.get<int>("activeTables");
    record.activeTournaments = m.get<int>("activeTournaments");
    record.softPaused = m.get<bool>("softPaused");
    record.chatDisabled = m.get<bool>("chatDisabled");
    record.badBeatJackpot = m.get<long long>("badBeatJackpot");
    record.monteCarloBoardJackpot = m.get<long long>("monteCarloBoardJackpot");
    record.smartJackpot = m.get<long long>("smartJackpot");
    record.tablesEffective = m.get<int>("tablesEffective");
    record.sessionsEffective = m.get<int>("sessionsEffective");
    record.playingPlayersEffective = m.get<int>("playingPlayersEffective");
    record.tablesNonEmpty = m.get<int>("tablesNonEmpty");
    const auto& details = m.elements<Poker::CLobbyStatDetail>("lobbyStatDetails");
    for (size_t i = 0; i < details.count(); ++i)
        record.lobbyStatDetails.push_back(details.at(i));
    m_credentials.setLobbyState(record);
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntLobbyStateUpdated));
    // Lobby states can arrive repeatedly, so the request goes out only while no configuration has
    // been applied, no app server is known and no request for game type 0 is still unanswered.
    if (!m_configurationApplied && !m_gameServers.findAppServer() &&
        !m_lobbyDispatcher->hasPendingRequestWithField(kHandlersGetGameServer, "gameType", 0))
        requestGameServer(0, this);
}

// Takes in one server record for both onGameServer and onActiveServersList. Each record brings its
// own notification, carrying the server's id; app server records are handed to m_gameServers as
// well.
void CClientDataModel::applyServerInfo(const Poker::CServerInfo& info)
{
    m_activeServers.update(info, "game", CServerAddress{info.m_host, info.m_port});
    auto notification = std::make_unique<CNotification>(CNotification::ntServerUpdated);
    notification->setObjectId(info.m_id);
    m_notificationQueue.push(std::move(notification));
    if (info.m_isAppServer)
        m_gameServers.applyAppServerRecord(info);
}

void CClientDataModel::onGameServer(CServerCB&, const Poker::CMessage& message)
{
    applyServerInfo(message.get<Poker::CServerInfo>("info"));
    // Done after the record is stored, so that servers still waiting for their details can be
    // matched against it.
    m_gameServers.bindProvisionalServers();
}

// Treats the list as the full truth about app servers: the old flags go first, and the records
// then set them again. A list without an app server, an empty one included, also clears the
// current one.
void CClientDataModel::onActiveServersList(CServerCB&, const Poker::CMessage& message)
{
    m_activeServers.clearAppServerFlags();
    bool hasAppServer = false;
    const auto& servers = message.elements<Poker::CServerInfo>("servers");
    for (size_t i = 0; i < servers.count(); ++i)
    {
        applyServerInfo(servers.at(i));
        hasAppServer = hasAppServer || servers.at(i).m_isAppServer;
    }
    if (!hasAppServer)
        m_gameServers.clearAppServer();
    // Once for the whole list, after all records are in, rather than per record.
    m_gameServers.bindProvisionalServers();
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntGameServerReceived));
}

// Turns a lobby text in XML into a notification: ids in the object id and a parameter, the text as
// HTML in the tag, and timeout and place packed into the integer parameter.
void CClientDataModel::onLobbyCustomTextMessage(CServerCB&, const Poker::CMessage& message)
{
    const int type = message.get<int>("type");
    if (type != 1911 && type != 1912)
    {
        LUM_LOG_ERROR(s_handlersLogger,
                      CStringUtf8("LobbyCustomText message of unsupported type received: ") +
                          CStringUtf8(std::to_string(type)));
        return;
    }
    // Filled inside the try block and pushed after it, so a message whose XML cannot be parsed is
    // logged and shows nothing.
    std::unique_ptr<CNotification> notification;
    try
    {
        TiXmlDocument document;
        // The added outer element gives the document a single root even when the message is a bare
        // fragment.
        lum::base::xml::CXmlParser::parse(document, "<xml>" + message.get<CStringUtf8>("message") + "</xml>");
        lum::base::xml::CXmlElem first = lum::base::xml::CXmlElem::root(document);
        // The text element may sit directly in the wrapper or one level deeper, inside the
        // message's own root element; in the second case the search moves down to that element.
        if (!first.hasChild("text"))
        {
            const TiXmlElement* inner = first.isNull() ? nullptr : first.element()->FirstChildElement();
            first = lum::base::xml::CXmlElem(inner);
        }
        const lum::base::xml::CXmlElem text = first.child("text");
        // A missing attribute reads as an empty string, which the code below turns into 0 or, for
        // lobby and table, into "not set".
        auto attribute = [&text](const char* name) -> std::string
        {
            const lum::base::xml::CXmlAttribute a = text.findAttribute(name);
            return a.isNull() ? std::string() : std::string(a.value().c_str());
        };
        const std::string objectId = attribute("objectId");
        const std::string tournamentId = attribute("tournamentId");
        const std::string timeout = attribute("timeout");
        // The low 16 bits hold the timeout, leaving the bits above for the place. A timeout of 30
        // gives 0x1E; one of 70000 is cut to 4464.
        int32_t flags = timeout.empty() ? 0 : (std::stoi(timeout) & 0xFFFF);
        // Type 1912 has a fixed mark, 0x60000. Type 1911 adds 0x10000 for the lobby and 0x20000
        // for tables, so a lobby text with timeout 30 becomes 0x1001E.
        if (type == 1912)
            flags += 0x60000;
        else
        {
            int32_t where = 0;
            where += attribute("lobby") == "true" ? 0x10000 : 0;
            where += attribute("table") == "true" ? 0x20000 : 0;
            // A text that names no place is meant for both, the same value as when lobby and table
            // are both "true".
            flags += where == 0 ? 0x30000 : where;
        }
        notification = std::make_unique<CNotification>(CNotification::ntLobbyCustomTextMessage);
        notification->setObjectId(objectId.empty() ? 0u : static_cast<uint32_t>(std::stoul(objectId)));
        notification->setParamAsUInt(
            "tournamentId", tournamentId.empty() ? 0u : static_cast<uint32_t>(std::stoul(tournamentId)));
        notification->setIntParam(flags);
        notification->setTag(customTextHtml(text));
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        LUM_LOG_ERROR(s_handlersLogger,
                      CStringUtf8("Error parsing XML of LobbyCustomText message: ") + e.what());
        return;
    }
    m_notificationQueue.push(std::move(notification));
}

// Accepts prize and level rules from the lobby or an app server only. Both parts are stored before
// the single notification, so its receivers find them matching.
void CClientDataModel::onRulesConfig(CServerCB& server, const Poker::CMessage& message)
{
    if (!isLobbyOrAppServer(server))
    {
        LUM_LOG_INFO(s_handlersLogger, "RulesConfig is not from Lobby or App Server - skip");
        return;
    }
    m_miniConfig.setPrizeConfig(message.get<Poker::CPrizeConfig>("prizeConfig"));
    m_miniConfig.setLevelsConfig(message.get<Poker::CLevelsConfig>("levelsConfig"));
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntConfigUpdated));
}

// The three settings change under one lock; the getters below take the same lock and return
// copies.
void CClientDataModel::setHandHistorySettings(bool save, const CStringUtf8& folder, int days)
{
    CMutexGuard guard(m_mutex);
    m_saveHandHistories = save;
    m_handHistoryFolder = folder;
    m_handHistoryDays = days;
}

CStringUtf8 CClientDataModel::getHandHistoryBaseFolder() const
{
    CMutexGuard guard(m_mutex);
    return m_handHistoryFolder;
}

// Builds the current player's folder below the base folder, always ending in a slash: base "/hh"
// and login "ann" give "/hh/ann/" if the name needs no change. An empty result means that no base
// folder is set, and callers then skip their file work.
CStringUtf8 CClientDataModel::getHandHistoryFolder() const
{
    std::string folder = getHandHistoryBaseFolder().c_str();
    if (folder.empty())
        return CStringUtf8();
    if (folder.back() != '/')
        folder += '/';
    // The login may be an e-mail address or hold characters unfit for a path, so it goes through
    // safeFileName first.
    return CStringUtf8(folder + CHandHistoryWriter::safeFileName(m_credentials.login()).c_str() + "/");
}

bool CClientDataModel::saveHandHistories() const
{
    CMutexGuard guard(m_mutex);
    return m_saveHandHistories;
}

int CClientDataModel::handHistoryDays() const
{
    CMutexGuard guard(m_mutex);
    return m_handHistoryDays;
}

void CClientDataModel::setHandHistoryFile(uint32_t gameId, const CStringUtf8& folder)
{
    m_games.markHandHistoryStarted(gameId, folder);
}

void CClientDataModel::clearHandHistoryFile(uint32_t gameId)
{
    m_games.clearHandHistoryStarted(gameId);
}

// Marks the game's history as done and then uses the occasion to remove files past the configured
// number of days, as is also done at login.
void CClientDataModel::finishHandHistory(uint32_t gameId)
{
    m_games.markHandHistoryDone(gameId);
    const CStringUtf8 folder = getHandHistoryFolder();
    if (!folder.empty())
        CHandHistoryWriter::removeOldFiles(folder, handHistoryDays(), *m_wallClock);
}

// Feeds the received currencies to two places: the model's own store and the money type
// converters, which are set through a free function and so are not tied to this model. The
// notification follows both, so its receivers can already format amounts in a new currency.
void CClientDataModel::onCurrencyList(CServerCB&, const Poker::CMessage& message)
{
    const auto& currencies = message.elements<Poker::CCurrencyInfo>("currencies");
    std::vector<Poker::CCurrencyInfo> received;
    received.reserve(currencies.count());
    for (size_t i = 0; i < currencies.count(); ++i)
    {
        m_currencies.applyCurrency(currencies.at(i));
        received.push_back(currencies.at(i));
    }
    // Inactive records keep their converter items too.
    Poker::setMoneyTypesFromCurrencies(received);
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntCurrenciesUpdate));
}

// Sets the received rates one by one; nothing here removes a rate that the message leaves out.
void CClientDataModel::onCurrencyExchangeRateList(CServerCB&, const Poker::CMessage& message)
{
    const auto& rates = message.elements<Poker::CCurrencyExchangeRateInfo>("currencyExchangeRates");
    for (size_t i = 0; i < rates.count(); ++i)
        m_exchangeRates.setRate(rates.at(i));
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntCurrencyExchangeRatesUpdate));
}

// Only the app server is dropped here; for other game servers the message has no effect.
void CClientDataModel::onServerDown(CServerCB& server, const Poker::CMessage&)
{
    if (server.isAppServer())
        m_gameServers.clearAppServer();
}

// Handles the answer to a game server's login, and later results that end it. The effect stays
// with this server: the player's authorization belongs to the lobby.
void CClientDataModel::onGameResult(CServerCB& server, const Poker::CMessage& message)
{
    const int code = message.get<int>("resultCode");
    if (code == kResultLoggedIn)
    {
        // A server that was refused earlier may accept a later login, and its tables must then
        // stop showing the old reason.
        server.setLoginRefusal(CStringUtf8());
        server.setLoginPending(false);
        server.setLoggedIn(true);
        server.flushQueue();
    }
    else if (endsGameLogin(code))
    {
        // Kept for the tables of the server: a window that opens or learns its server later still
        // tells the player why it stays empty.
        if (server.isLoginPending())
            server.setLoginRefusal(message.get<CStringUtf8>("text"));
        // Cleared only after the test above, which relies on this flag to tell the answer to a
        // login from a result that comes later; only the former leaves a refusal text.
        server.setLoginPending(false);
        server.setLoggedIn(false);
        if (m_lobbyServer->isLoginPending())
            server.discardQueue();
    }
}

} // namespace Poker::cdm
