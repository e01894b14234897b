// The request frame: each request builds one message, picks its server, registers it as
// pending with that server's dispatcher and sends it or queues it behind the opening
// exchange and an unanswered login.
#include "cdm/cclientdatamodel.h"

#include "cdm/messagehelpers.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "records/table/ctableinfopermanent.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <cstdio>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

// Receives the warnings of requests that could not be sent because no game server was found.
lum::base::logging::CLogger s_requestsLogger("ClientDM.Requests");

// Message type numbers shared with the server. The same number also identifies a request in the
// dispatcher's pending list, as in requestCurrencyList and isRecentDuplicate.
constexpr int kLogout = 5;
constexpr int kRequestsClientVersionType = 6;
constexpr int kRequestsGetTablesList = 15;
constexpr int kRequestsGetGameServer = 35;
constexpr int kRequestsChangePassword = 39;
constexpr int kChangeEMail = 41;
constexpr int kRequestsGetPlayerBalanceWithTableStacks = 282;
constexpr int kChangeNotificationDetails = 348;
constexpr int kAppWillBeClosed = 369;
constexpr int kRequestsGetCurrencyList = 443;
constexpr int kRequestsGetCurrencyExchangeRateList = 446;
constexpr int kRegister = 36;
constexpr int kGetBalance = 37;
constexpr int kAddPlayMoney = 38;
constexpr int kChangeMailingAddress = 40;
constexpr int kRequestMoneyTransferToPlayer = 141;
constexpr int kGetTransactions = 142;
constexpr int kSetPassword = 186;
constexpr int kActivateAccountByNick = 248;
constexpr int kResendActivationCode = 274;
constexpr int kGetPlayersByPartOfNick = 288;
constexpr int kUpdateRegistrationInfo = 381;
constexpr int kCustomOptionsQuery = 385;
constexpr int kGetFullPlayerOptionsList = 387;
constexpr int kClientChangePlayerLimits = 412;
constexpr int kGetPlayerLimits = 413;
constexpr int kSetPersonalGroupActivity = 452;
constexpr int kSetDeviceGPSCoordinates = 555;

// The three operations of the one options query message. sendOptionsQuery writes the letter's code
// as a number, so 'G' goes out as 71.
constexpr int32_t kOptionsGet = 'G';
constexpr int32_t kOptionsSet = 'I';
constexpr int32_t kOptionsRemove = 'R';
// The one restriction mode for which a tournament or table has the device coordinates sent.
constexpr char kGpsRequired = 'E';
constexpr int kRequestsGetCountries = 474;

} // namespace

// Tells whether a like request is still waiting and young enough to make a new one pointless.
// Without a field name, any pending request of the type counts; with one, the field's value must
// match too. With an interval of 30, an age of 12 seconds gives true and an age of 30 gives false.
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
    // Once the waiting request is as old as the interval it no longer blocks, so a lost answer
    // cannot hold back new requests for good.
    return static_cast<double>(interval) > ageSeconds;
}

// Forwards to the const overload. The cast is essential, because without it the call would pick
// this same function and recurse without end.
bool CClientDataModel::hasPendingRequests(int selector)
{
    return static_cast<const CClientDataModel&>(*this).hasPendingRequests(selector);
}

// Gives true to the first caller after a login and false to the others, since the exchange reads
// and sets the flag in one step. Only login rearms it in this code.
bool CClientDataModel::markAuthorizationRequired()
{
    return !m_authorizationRequiredHandled.exchange(true);
}

// --- session and account --------------------------------------------------------------------

void CClientDataModel::login(const CStringUtf8& login, const CStringUtf8& password,
                             const CStringUtf8& tfaAuth, int32_t tfaType, const void* requester)
{
    // The credentials are stored before sending, so that sendLobbyLogin can repeat the login later
    // without asking the player.
    m_credentials.setCredentials(login, password);
    // A new login attempt may again meet a demand for authorization, so markAuthorizationRequired
    // has to be able to return true once more.
    m_authorizationRequiredHandled = false;
    m_lobbyServer->login(*m_lobbyDispatcher, login, password, tfaAuth, tfaType, lastSessionAuth(), requester,
                         false);
    // Marks the login as unanswered; requests that wait for a login are held back on this account.
    m_lobbyServer->setLoginPending(true);
    // Does nothing when no location has been set or the lobby is not connected.
    sendDeviceCoordinatesToLobby();
}

// Repeats the login with the stored credentials. It differs from login in sending no second-factor
// text, in taking the session text from the mini configuration, and in letting the caller choose
// direct. It leaves the authorization flag as it is.
void CClientDataModel::sendLobbyLogin(const void* requester, bool direct)
{
    m_lobbyServer->login(*m_lobbyDispatcher, m_credentials.login(), m_credentials.password(), CStringUtf8(),
                         '_', m_miniConfig.authText(), requester, direct);
    m_lobbyServer->setLoginPending(true);
}

void CClientDataModel::logout(const void* requester)
{
    // Has to be read before the credentials are cleared, since it decides below whether listeners
    // are told of a change.
    const bool wasAuthorized = m_credentials.isAuthorized();
    m_credentials.setCredentials(CStringUtf8(), CStringUtf8());
    m_credentials.onLogout();
    // The application's logout handling (the player's options, the session's timers) follows.
    if (wasAuthorized)
        m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntAuthorizationStateUpdated));
    // The lobby gets a logout message only if it is logged in, while the game servers are handed
    // the logout in either case.
    if (m_lobbyServer->isLoggedIn())
        sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kLogout), requester, false);
    m_gameServers.logoutAll(requester);
    // Nothing of this account's registrations and clubs shows to the next one.
    m_tournamentsStore.clearRegistrations();
    forgetClubs();
}

// Tells the servers the client's version and locale. The lobby part, with the countries and
// currency requests, needs a connection and is skipped without one; the game servers are passed
// the version regardless.
void CClientDataModel::announceClientVersion()
{
    const CStringUtf8 locale = CLocalizedStringBundle::instance().suffix();
    if (m_lobbyServer->isConnected())
    {
        auto version = newMessage(kRequestsClientVersionType);
        version->set("clientVersion", kClientVersion);
        version->set("protocolVersion", static_cast<unsigned int>(kProtocolVersion));
        version->set("locale", locale);
        version->set("skinName", CStringUtf8());
        m_lobbyServer->send(std::move(version));
        requestCountries();
        m_lobbyServer->send(newMessage(kRequestsGetCurrencyList));
    }
    m_gameServers.sendClientVersionToAll(kClientVersion, kProtocolVersion, locale);
}

// Uses post with no requester, so nobody is named as waiting for the answer.
void CClientDataModel::requestCountries()
{
    auto message = newMessage(kRequestsGetCountries);
    message->set("skin", CStringUtf8());
    message->set("locale", CStringUtf8());
    m_lobbyServer->post(std::move(message));
}

// Shows the pattern of the lobby requests below: build the message, fill its fields, and give it
// to sendRegistered together with the lobby server and the dispatcher that will match the answer.
// The message is moved away, so its fields must be complete before that call.
void CClientDataModel::requestChangePassword(const CStringUtf8& oldPassword, const CStringUtf8& newPassword,
                                             const void* requester)
{
    auto message = newMessage(kRequestsChangePassword);
    message->set("oldPassword", oldPassword);
    message->set("newPassword", newPassword);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestChangeEMail(const CStringUtf8& eMail, const void* requester)
{
    auto message = newMessage(kChangeEMail);
    message->set("eMail", eMail);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestChangeNotificationDetails(const CStringUtf8& language, bool infoNotifications,
                                                        bool systemNotifications, const void* requester)
{
    auto message = newMessage(kChangeNotificationDetails);
    // An empty language is replaced by "en", so this field does not go out empty.
    message->set("notificationLang", language.empty() ? CStringUtf8("en") : language);
    message->set<bool>("sendInfoNotifications", infoNotifications);
    message->set<bool>("sendSystemNotifications", systemNotifications);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

// The type of the message says it all, so it carries no fields.
void CClientDataModel::requestAppWillBeClosed(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kAppWillBeClosed), requester, false);
}

// Copies the account record field by field into one message. The password is a parameter of its
// own, and some fields are not taken from the record: the language is the client's current locale
// suffix, and both kinds of notification start switched on.
void CClientDataModel::requestRegister(const CAccountInfo& account, const CStringUtf8& password,
                                       const void* requester)
{
    auto m = newMessage(kRegister);
    m->set("nickName", account.nickName);
    m->set("password", password);
    m->set("city", account.city);
    m->set("country", account.country);
    m->set("eMail", account.eMail);
    m->set("firstName", account.firstName);
    m->set("familyName", account.familyName);
    m->set("middleName", account.middleName);
    m->set("state", account.state);
    m->set("zipCode", account.zipCode);
    m->set("address", account.address);
    m->set("phoneNumber", account.phoneNumber);
    m->set("tag", account.tag);
    m->set("pre", account.pre);
    m->set("dob", account.dob);
    // The explicit template argument fixes the type under which the field is stored, so it does
    // not shift if the member of the struct changes its integer type.
    m->set<int>("gender", account.gender);
    m->set("bonusCode", account.bonusCode);
    m->set("referredBy", account.referredBy);
    m->set<bool>("pro", account.pro);
    m->set<int>("proColor", account.proColor);
    m->set("displayName", account.displayName);
    m->set("notificationLang", CLocalizedStringBundle::instance().suffix());
    m->set<bool>("sendInfoNotifications", true);
    m->set<bool>("sendSystemNotifications", true);
    m->set("tag2", CStringUtf8());
    m->set<unsigned int>("tfaFlags", account.tfaFlags);
    m->set<int>("tfaType", account.tfaType);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// The account is named by nick and activation code, so no player id has to be known in the model
// yet.
void CClientDataModel::requestActivateAccountByNick(const CStringUtf8& nick, const CStringUtf8& code,
                                                    const void* requester)
{
    auto m = newMessage(kActivateAccountByNick);
    m->set("nick", nick);
    m->set("activationCode", code);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Nick and password come from the caller and not from the stored credentials, which this request
// neither reads nor changes.
void CClientDataModel::requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& password,
                                                   const void* requester)
{
    auto m = newMessage(kResendActivationCode);
    m->set("nick", nick);
    m->set("password", password);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Names the player by the id passed in, whereas requestChangePassword sends the old and new
// password and no id. The stored credentials are not updated by either.
void CClientDataModel::requestSetPassword(uint32_t playerId, const CStringUtf8& newPassword,
                                          const void* requester)
{
    auto m = newMessage(kSetPassword);
    m->set<unsigned int>("playerId", playerId);
    m->set("newPassword", newPassword);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// All eight texts go out, empty or not, so a caller cannot leave one out by passing an empty text.
// The surname field is "lastName" in this message but "familyName" in the registration messages;
// the two names are not interchangeable.
void CClientDataModel::requestChangeMailingAddress(const CStringUtf8& firstName, const CStringUtf8& lastName,
                                                   const CStringUtf8& address, const CStringUtf8& city,
                                                   const CStringUtf8& zipCode, const CStringUtf8& country,
                                                   const CStringUtf8& state, const CStringUtf8& phoneNumber,
                                                   const void* requester)
{
    auto m = newMessage(kChangeMailingAddress);
    m->set("firstName", firstName);
    m->set("lastName", lastName);
    m->set("address", address);
    m->set("city", city);
    m->set("zipCode", zipCode);
    m->set("country", country);
    m->set("state", state);
    m->set("phoneNumber", phoneNumber);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Sends all six values on each call, so there is no way to change a single one. The date of birth
// is passed on as text, without parsing it here.
void CClientDataModel::requestUpdateRegistrationInfo(const CStringUtf8& country, const CStringUtf8& city,
                                                     const CStringUtf8& dob, int32_t gender,
                                                     const CStringUtf8& firstName,
                                                     const CStringUtf8& familyName, const void* requester)
{
    auto m = newMessage(kUpdateRegistrationInfo);
    m->set("country", country);
    m->set("city", city);
    m->set("dob", dob);
    m->set<int>("gender", gender);
    m->set("firstName", firstName);
    m->set("familyName", familyName);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// The group is identified by name alone, and the player is not named in the message.
void CClientDataModel::requestSetPersonalGroupActivity(const CStringUtf8& name, const void* requester)
{
    auto m = newMessage(kSetPersonalGroupActivity);
    m->set("name", name);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// --- device coordinates -----------------------------------------------------------------------

void CClientDataModel::setLocation(double latitude, double longitude)
{
    // The flag and both coordinates change together under the lock, so a sender cannot combine a
    // new latitude with an old longitude.
    CMutexGuard guard(m_mutex);
    m_hasLocation = true;
    m_latitude = latitude;
    m_longitude = longitude;
}

// Sends the last known position to one server. A null server is allowed, which lets callers pass
// the outcome of a look-up unchecked. With no location or no connection the call is dropped and
// not queued.
void CClientDataModel::sendDeviceCoordinates(CServerCB* server)
{
    CMutexGuard guard(m_mutex);
    if (server == nullptr || !m_hasLocation || !server->isConnected())
        return;
    auto m = newMessage(kSetDeviceGPSCoordinates);
    m->set<double>("latitude", m_latitude);
    m->set<double>("longitude", m_longitude);
    // Sent directly, with no dispatcher or requester, so no pending request is left behind.
    server->send(std::move(m));
}

void CClientDataModel::sendDeviceCoordinatesToLobby()
{
    sendDeviceCoordinates(m_lobbyServer.get());
}

void CClientDataModel::sendDeviceCoordinatesForTournament(uint32_t tournamentId)
{
    // sendDeviceCoordinates locks the same mutex again on this thread, so m_mutex has to stay a
    // recursive one.
    CMutexGuard guard(m_mutex);
    if (!m_hasLocation)
        return;
    const Poker::CTournamentInfoEx tournament = m_tournamentsStore.getTournamentInfo(tournamentId);
    // An id of 0 marks a tournament the store does not know. Other restriction modes send no
    // position at all.
    if (tournament.m_id == 0 || tournament.m_gpsRestrictionMode != kGpsRequired)
        return;
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during the call. If no server is found it is null, and the lobby below still gets its
    // message.
    sendDeviceCoordinates(m_gameServers.findServerForTournament(tournamentId).get());
    sendDeviceCoordinatesToLobby();
}

void CClientDataModel::sendDeviceCoordinatesForTable(uint32_t tableId)
{
    CMutexGuard guard(m_mutex);
    if (!m_hasLocation || !m_tablesStore.hasTable(tableId))
        return;
    const Poker::CTableInfoPermanent table = m_tablesStore.getTableInfoPermanent(tableId);
    // At a tournament table the tournament's restriction mode decides, and the table's own mode is
    // not consulted. The nested call takes the lock again.
    if (table.m_tour != 0)
    {
        sendDeviceCoordinatesForTournament(table.m_tour);
        return;
    }
    // A table outside a tournament is judged by its own mode.
    if (table.m_gpsRestrictionMode != kGpsRequired)
        return;
    sendDeviceCoordinates(m_gameServers.findServerForTable(tableId).get());
    sendDeviceCoordinatesToLobby();
}

// --- money and lists ------------------------------------------------------------------------

void CClientDataModel::requestBalanceWithTableStacks(int32_t moneyType, const void* requester)
{
    auto message = newMessage(kRequestsGetPlayerBalanceWithTableStacks);
    // The id goes out as 0 here, while the options and limits requests send the id held by the
    // account.
    message->set<unsigned int>("playerId", 0);
    message->set<int>("moneyType", moneyType);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestCurrencyList(const void* requester)
{
    // A pending request of whatever age suppresses a new one, unlike the interval test of
    // isRecentDuplicate. The second requester is not recorded in that case.
    if (m_lobbyDispatcher->hasPendingRequest(kRequestsGetCurrencyList))
        return;
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kRequestsGetCurrencyList), requester,
                   false);
}

void CClientDataModel::requestBalance(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kGetBalance), requester, false);
}

// The money type is fixed to 'P', so the caller has no say in it.
void CClientDataModel::requestAddPlayMoney(const void* requester)
{
    auto m = newMessage(kAddPlayMoney);
    m->set<int>("moneyType", 'P');
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// The money types form a repeated field with one append per type, so an empty vector adds no
// entry. The two stamps are passed on as text in the form the caller gives them.
void CClientDataModel::requestTransactions(const std::vector<int32_t>& moneyTypes,
                                           const CStringUtf8& fromStamp, const CStringUtf8& toStamp,
                                           const void* requester)
{
    auto m = newMessage(kGetTransactions);
    for (int32_t moneyType : moneyTypes)
        m->append<int>("moneyTypes", moneyType);
    m->set("fromStamp", fromStamp);
    m->set("toStamp", toStamp);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

void CClientDataModel::requestMoneyTransferToPlayer(int64_t amount, const CStringUtf8& nick,
                                                    int32_t moneyType, const CStringUtf8& notes,
                                                    const void* requester)
{
    auto m = newMessage(kRequestMoneyTransferToPlayer);
    m->set("playerNick", nick);
    m->set("playerCity", CStringUtf8());
    // Set as long long so that the full 64-bit amount reaches the message.
    m->set<long long>("amount", amount);
    m->set<int>("moneyType", moneyType);
    m->set("notes", notes);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

void CClientDataModel::requestPlayersByPartOfNick(const CStringUtf8& pattern, const void* requester)
{
    auto m = newMessage(kGetPlayersByPartOfNick);
    m->set("pattern", pattern);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Shared by the get, set and remove requests, which differ only in the operation and in whether
// the values are filled. The options become a repeated field in the order given, and an empty list
// is still sent as a query without entries.
void CClientDataModel::sendOptionsQuery(int32_t operation,
                                        const std::vector<Poker::CPlayerOptionInfo>& options,
                                        const void* requester)
{
    auto m = newMessage(kCustomOptionsQuery);
    m->set<unsigned int>("playerId", m_account.playerId());
    m->set<unsigned int>("operation", static_cast<unsigned int>(operation));
    for (const Poker::CPlayerOptionInfo& option : options)
        m->append("optionsList", option);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// The query takes key and value pairs, so the keys are wrapped with empty values, which here carry
// no meaning of their own.
void CClientDataModel::requestPlayerOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    std::vector<Poker::CPlayerOptionInfo> options;
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    sendOptionsQuery(kOptionsGet, options, requester);
}

// A message type of its own and not an options query, so no keys, operation or player id go with
// it.
void CClientDataModel::requestFullPlayerOptionsList(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kGetFullPlayerOptionsList), requester,
                   false);
}

// Sends a list of one option. The typed overloads below turn their value into text and end up
// here, so an option is text by the time it is sent.
void CClientDataModel::setPlayerOption(const CStringUtf8& key, const CStringUtf8& value,
                                       const void* requester)
{
    sendOptionsQuery(kOptionsSet, {Poker::CPlayerOptionInfo(key, value)}, requester);
}

void CClientDataModel::setPlayerOption(const CStringUtf8& key, bool value, const void* requester)
{
    // The explicit CStringUtf8 matters: a bare literal is a pointer, which converts to bool more
    // readily than to a string class, so among these overloads the call would come back to this
    // one.
    setPlayerOption(key, CStringUtf8(value ? "1" : "0"), requester);
}

// Written in decimal, so -5 becomes "-5"; a reader has to turn the text back into a number.
void CClientDataModel::setPlayerOption(const CStringUtf8& key, int32_t value, const void* requester)
{
    setPlayerOption(key, CStringUtf8(std::to_string(value)), requester);
}

void CClientDataModel::setPlayerOption(const CStringUtf8& key, uint32_t value, const void* requester)
{
    setPlayerOption(key, CStringUtf8(std::to_string(value)), requester);
}

// A separate overload for 64 bits, so that large amounts are not narrowed before they become text.
void CClientDataModel::setPlayerOption(const CStringUtf8& key, int64_t value, const void* requester)
{
    setPlayerOption(key, CStringUtf8(std::to_string(value)), requester);
}

void CClientDataModel::setPlayerOption(const CStringUtf8& key, double value, const void* requester)
{
    char text[64];
    // At most 13 significant digits and no trailing zeros: 0.1 gives "0.1" and 1e20 gives "1e+20",
    // while longer fractions are rounded. The longest such text is far shorter than the buffer.
    // The decimal sign follows the process's C locale.
    std::snprintf(text, sizeof(text), "%0.13g", value);
    setPlayerOption(key, CStringUtf8(text), requester);
}

// Puts several options into one message, where repeated calls of setPlayerOption would send one
// message each.
void CClientDataModel::setPlayerOptions(const std::vector<Poker::CPlayerOptionInfo>& options,
                                        const void* requester)
{
    sendOptionsQuery(kOptionsSet, options, requester);
}

void CClientDataModel::removePlayerOption(const CStringUtf8& key, const void* requester)
{
    removePlayerOptions({key}, requester);
}

// Builds the same list of keys with empty values as requestPlayerOptions. The operation alone
// makes it a removal, so the two constants must not be mixed up.
void CClientDataModel::removePlayerOptions(const std::vector<CStringUtf8>& keys, const void* requester)
{
    std::vector<Poker::CPlayerOptionInfo> options;
    for (const CStringUtf8& key : keys)
        options.emplace_back(key, CStringUtf8());
    sendOptionsQuery(kOptionsRemove, options, requester);
}

// Asks for the limits of the account's own player, with the money type fixed to 'R'.
void CClientDataModel::requestPlayerLimits(const void* requester)
{
    auto m = newMessage(kGetPlayerLimits);
    m->set<unsigned int>("playerId", m_account.playerId());
    m->set<int>("moneyType", 'R');
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// The operation is passed through unchecked by this function, so its meaning is agreed between
// caller and server. The money type is 'R', as in requestPlayerLimits.
void CClientDataModel::requestChangePlayerLimits(int32_t operation, bool active, int64_t value,
                                                 const void* requester)
{
    auto m = newMessage(kClientChangePlayerLimits);
    m->set<int>("operation", operation);
    m->set<bool>("active", active);
    m->set<long long>("value", value);
    m->set<int>("moneyType", 'R');
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Has no check for a pending request, so each call sends a message, unlike requestCurrencyList.
void CClientDataModel::requestCurrencyExchangeRateList(const void* requester)
{
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, newMessage(kRequestsGetCurrencyExchangeRateList),
                   requester, false);
}

// The question goes to the lobby, although it concerns a game server.
void CClientDataModel::requestGameServer(int32_t gameType, const void* requester)
{
    auto message = newMessage(kRequestsGetGameServer);
    message->set<int>("gameType", gameType);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::requestTablesList(int32_t gameType, bool force, const void* requester)
{
    // Looks in the game dispatcher, the same one the request is registered with below, as another
    // would not know it. The game type is part of the test, so a waiting list for one type does
    // not hold back another. With force the test is skipped.
    if (!force && isRecentDuplicate(*m_gameDispatcher, kRequestsGetTablesList, "gameType", gameType,
                                    "TablesListUpdateInterval"))
        return;
    try
    {
        // Throws ELogicError when no server can be given. The handler below turns that into a
        // warning, so the caller is not told that nothing was sent.
        std::shared_ptr<CServerCB> server = m_gameServers.appServerOrThrow();
        auto message = newMessage(kRequestsGetTablesList);
        message->set<int>("gameType", gameType);
        sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
    }
    catch (const lum::base::ELogicError& e)
    {
        LUM_LOG_WARN(s_requestsLogger, CStringUtf8("CClientDataModel::requestTablesList( ") +
                                           CStringUtf8(std::to_string(gameType)) + " ): " + e.what());
    }
}

// --- raw messages ---------------------------------------------------------------------------

void CClientDataModel::sendRawLobbyMessage(std::unique_ptr<Poker::CMessage> message, const void* requester)
{
    // A null message is ignored. A given one is owned by this function and moved on, so the caller
    // cannot use it after the call.
    if (message)
        sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

void CClientDataModel::sendRawGameMessage(std::unique_ptr<Poker::CMessage> message, const void* requester)
{
    if (!message)
        return;
    // Finding the server can throw, as in requestTablesList. The message is then destroyed with
    // its owner and a warning is logged, so a requester must not count on an answer.
    try
    {
        std::shared_ptr<CServerCB> server = m_gameServers.appServerOrThrow();
        sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
    }
    catch (const lum::base::ELogicError& e)
    {
        LUM_LOG_WARN(s_requestsLogger, CStringUtf8("CClientDataModel::sendRawGameMessage(): ") + e.what());
    }
}

void CClientDataModel::sendRawTournamentMessage(std::unique_ptr<Poker::CMessage> message,
                                                uint32_t tournamentId, const void* requester)
{
    if (!message)
        return;
    // Here a missing server shows as a null pointer and not as an exception, so the message is
    // dropped without a log entry.
    std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(tournamentId);
    if (!server)
        return;
    sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
}

} // namespace Poker::cdm
