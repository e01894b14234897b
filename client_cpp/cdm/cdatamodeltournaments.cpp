// Tournament lists and registration.
#include "cdm/cclientdatamodel.h"

#include "cdm/messagehelpers.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

// Sends the client's tournament requests and turns the servers' answers into stored state and
// notifications. Requests go either to the lobby or to the game server that m_gameServers holds
// for the tournament, and each route has its own dispatcher. Incoming messages reach the on...
// methods through the table built in registerTournamentHandlers: they write to m_tournamentsStore
// and m_tablesStore first and then push to m_notificationQueue, so a listener reading the stores
// finds the new data. Answers that need the original request or its requester go through reply
// handlers instead of plain handlers.
constexpr int kGetTournamentsList = 44;
constexpr int kTournamentsRegisterInTournament = 45;
constexpr int kTournamentsUnregisterInTournament = 46;
constexpr int kTournamentsList = 54;
constexpr int kTournamentsGetActiveServers = 189;
constexpr int kTournamentClosed = 29;
constexpr int kTournamentSeatedDown = 31;
constexpr int kTournamentStarted = 55;
constexpr int kTournamentStateChanged = 235;
// The general result reply. It carries a resultCode, where 0 means success, and names neither
// tournament nor entry, so the handlers here take those from the request they are given along with
// it.
constexpr int kTournamentsResult = 1;
constexpr int kGetTournamentPlayers = 20;
constexpr int kTournamentsTournamentConfirm = 21;
constexpr int kGetTournamentServer = 47;
constexpr int kGetLobbyTournamentInfo = 48;
constexpr int kCreateTournament = 101;
constexpr int kUpdateTournament = 102;
constexpr int kRebuyRequest = 176;
constexpr int kPlayerInTournamentStatusRequest = 181;
constexpr int kTournamentPlayerCommand = 183;
constexpr int kTournamentsSubscribeTournament = 184;
constexpr int kTournamentsUnsubscribeTournament = 185;
constexpr int kTournamentPrizeDistributionRequest = 195;
constexpr int kTournamentPrizeSchemeListRequest = 220;
constexpr int kGetPlayerTournaments = 246;
constexpr int kLeaveTournament = 263;
constexpr int kGrantTicketListRequest = 335;
constexpr int kConvertGrantTicketToMoney = 337;
constexpr int kGetTournamentsListForGrantTicket = 338;
constexpr int kGrantTicketListForTournamentRequest = 341;
constexpr int kGrantTicketTournamentSatelliteRequest = 361;
constexpr int kRegisterInSpinTournamentsRequest = 364;
constexpr int kCreateTournamentForClub = 559;
constexpr int kTournamentTables = 27;
constexpr int kTournamentPlayers = 28;
constexpr int kTournamentInvite = 30;
constexpr int kTournamentState = 132;
constexpr int kRebuyNotification = 177;
constexpr int kTournamentPrizeDistributionResponse = 196;
constexpr int kGrantTicketTournamentSatelliteResponse = 362;
constexpr int kLobbyTournamentInfo = 57;
constexpr int kPlayerInTournamentStatusNotification = 182;
// Not a message type like the constants above but a value of the "cause" field in a rebuy answer,
// compared in postRebuyResult.
constexpr int kRebuyCauseNoMoney = 'N';

// States travel as character codes in an int, so 'R' arrives as 82 and 'S' as 83. These two are
// the states in which onLobbyTournamentInfo may prefer the game server's copy over the lobby's.
bool isUnderWay(int32_t state)
{
    return state == 'R' || state == 'S';
}

// Starts a message whose type has a "tournamentId" field. The caller owns the result and can add
// further fields before handing it to a send method, which takes the ownership over.
std::unique_ptr<Poker::CMessage> withTournament(int typeId, uint32_t tournamentId)
{
    auto m = newMessage(typeId);
    m->set<unsigned int>("tournamentId", tournamentId);
    return m;
}

// Adds the entry index to a tournament message, for requests about one entry of a player rather
// than the player as a whole. The index counts from 0, so a first entry is sent as 0 and that
// value does not mean "no entry".
std::unique_ptr<Poker::CMessage> withEntry(int typeId, uint32_t tournamentId, uint32_t playerEntryIdx)
{
    auto m = withTournament(typeId, tournamentId);
    m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
    return m;
}

} // namespace

// Prefers a connected app server and falls back to the lobby. The repeat check uses the dispatcher
// of the chosen route and compares the tournament type too, so a recent request for type 1 does
// not hold back one for type 2. A request that is held back is dropped together with its
// requester.
void CClientDataModel::requestTournamentsList(int32_t tournamentType, const void* requester)
{
    auto m = newMessage(kGetTournamentsList);
    m->set<int>("tournamentType", tournamentType);
    std::shared_ptr<CServerCB> app = m_gameServers.findAppServer();
    // Both conditions matter: a known app server that is not connected must not swallow the
    // request, which then takes the lobby route below.
    if (app && app->isConnected())
    {
        if (isRecentDuplicate(*m_gameDispatcher, kGetTournamentsList, "tournamentType", tournamentType,
                              "TournamentsListUpdateInterval"))
            return;
        sendRegistered(*app, *m_gameDispatcher, std::move(m), requester, false);
        return;
    }
    if (isRecentDuplicate(*m_lobbyDispatcher, kGetTournamentsList, "tournamentType", tournamentType,
                          "TournamentsListUpdateInterval"))
        return;
    // A list asked for while no server is there would be stale when it arrives.
    if (!m_lobbyServer->isConnected())
        return;
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Registration goes to the lobby, not to the tournament's game server, so it works before such a
// server is known. The conversion fields are copied as they stand even when useCurrencyConversion
// is false; a caller without a conversion still has to pass a filled structure.
void CClientDataModel::requestRegisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                   const CStringUtf8& password, uint32_t grantTicketId,
                                                   const void* requester,
                                                   const CSitDownConversion& conversion,
                                                   uint32_t paymentClubId)
{
    auto m = newMessage(kTournamentsRegisterInTournament);
    m->set<unsigned int>("tournamentId", tournamentId);
    m->set("password", password);
    m->set<unsigned int>("grantTicketId", grantTicketId);
    m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
    m->set<bool>("useCurrencyConversion", conversion.useCurrencyConversion);
    m->set<unsigned int>("srcCurrencyId", conversion.srcCurrencyId);
    m->set<long long>("acceptedExchangeRate", conversion.acceptedExchangeRate);
    m->set<unsigned int>("acceptedPrecision", conversion.acceptedPrecision);
    m->set<unsigned int>("paymentClubId", paymentClubId);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Takes the same lobby route as the registration. The entry index picks which of the player's
// entries is withdrawn, so it has to be the one that was registered.
void CClientDataModel::requestUnregisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                     const void* requester)
{
    auto m = newMessage(kTournamentsUnregisterInTournament);
    m->set<unsigned int>("tournamentId", tournamentId);
    m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Common route to a tournament's game server. Without a server for the tournament it returns false
// and the message is destroyed unsent, with no notification to the requester. It does not look at
// the connection state itself; a caller that depends on a live connection has to test that first,
// as requestUnsubscribeTournament does.
bool CClientDataModel::sendToTournament(uint32_t tournamentId, std::unique_ptr<Poker::CMessage> message,
                                        const void* requester)
{
    std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(tournamentId);
    if (!server)
        return false;
    sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
    return true;
}

// Sends the same message type as requestServerTournamentInfo, but to the lobby. Both answers end
// in onLobbyTournamentInfo, which tells them apart by the server they came from.
void CClientDataModel::requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester)
{
    sendToLobby(withTournament(kGetLobbyTournamentInfo, tournamentId), requester);
}

// Asks the game server for its own copy, the one onLobbyTournamentInfo prefers while the
// tournament is under way. Nothing is sent when no game server is known for the tournament.
void CClientDataModel::requestServerTournamentInfo(uint32_t tournamentId, const void* requester)
{
    sendToTournament(tournamentId, withTournament(kGetLobbyTournamentInfo, tournamentId), requester);
}

void CClientDataModel::requestTournamentPlayers(uint32_t tournamentId, const void* requester)
{
    sendToLobby(withTournament(kGetTournamentPlayers, tournamentId), requester);
}

void CClientDataModel::requestTournamentServer(uint32_t tournamentId, const void* requester)
{
    sendToLobby(withTournament(kGetTournamentServer, tournamentId), requester);
}

// The message takes a buy-in range, and both ends get the same amount to ask for exactly one
// buy-in: a buyIn of 500 is sent as from 500 to 500.
void CClientDataModel::requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments,
                                                        int32_t moneyType, const void* requester)
{
    auto m = newMessage(kRegisterInSpinTournamentsRequest);
    m->set<int>("moneyType", moneyType);
    m->set<long long>("buyInFrom", buyIn);
    m->set<long long>("buyInTo", buyIn);
    m->set<unsigned int>("numberOfTournaments", numberOfTournaments);
    sendToLobby(std::move(m), requester);
}

// Confirms an entry at the tournament's game server, sending the device coordinates ahead of the
// confirmation.
void CClientDataModel::requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                const void* requester)
{
    // Tested here although sendToTournament tests it too: otherwise the coordinates would be
    // handed on for a tournament whose confirmation cannot be sent.
    if (!m_gameServers.findServerForTournament(tournamentId))
        return;
    sendDeviceCoordinatesForTournament(tournamentId);
    sendToTournament(tournamentId, withEntry(kTournamentsTournamentConfirm, tournamentId, playerEntryIdx),
                     requester);
}

void CClientDataModel::requestLeaveTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                              const void* requester)
{
    sendToTournament(tournamentId, withEntry(kLeaveTournament, tournamentId, playerEntryIdx), requester);
}

// Called by clients of the model and also by postRebuyResult after each rebuy answer. The reply
// handler passes the answer to applyPlayerInTournamentStatus with this requester, so the
// notification can be matched to whoever asked.
void CClientDataModel::requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                       const void* requester)
{
    sendToTournament(tournamentId, withEntry(kPlayerInTournamentStatusRequest, tournamentId, playerEntryIdx),
                     requester);
}

// The command number is not interpreted here. onTournamentPlayerCommandReply reads the tournament,
// the entry and the command back from this request, so all three have to be set on it.
void CClientDataModel::requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                      uint32_t command, const void* requester)
{
    auto m = withEntry(kTournamentPlayerCommand, tournamentId, playerEntryIdx);
    m->set<unsigned int>("command", command);
    sendToTournament(tournamentId, std::move(m), requester);
}

// The caller chooses the kind of rebuy but not an amount: chipsAmount is sent as 0 for every type.
// The answer arrives in the kRebuyRequest reply handler and goes on to postRebuyResult.
void CClientDataModel::requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t rebuyType,
                                    const void* requester)
{
    auto m = withEntry(kRebuyRequest, tournamentId, playerEntryIdx);
    m->set<int>("type", rebuyType);
    m->set<long long>("chipsAmount", 0);
    sendToTournament(tournamentId, std::move(m), requester);
}

// One subscription at the server is shared by several local subscribers. When the tournament is
// already subscribed, a further subscriber is only added to the local list and no message goes
// out. With force the message is sent again regardless of the local list.
void CClientDataModel::requestSubscribeTournament(uint32_t tournamentId, const void* subscriber, bool force)
{
    if (!force && isTournamentSubscribed(tournamentId))
    {
        addTournamentSubscriber(tournamentId, subscriber);
        return;
    }
    // The subscriber is not recorded yet at this point; onSubscribeTournamentReply adds it once
    // the server has accepted. A refused or unsent request therefore leaves no local subscription
    // behind.
    sendToTournament(tournamentId, withTournament(kTournamentsSubscribeTournament, tournamentId), subscriber);
}

// Takes the subscriber off the local list first and tells the server only when that leaves reason
// to.
void CClientDataModel::requestUnsubscribeTournament(uint32_t tournamentId, const void* subscriber)
{
    // The order of the two tests counts: the removal runs only for a subscribed tournament, and
    // when it returns true the method ends here with the server's subscription kept.
    if (!isTournamentSubscribed(tournamentId) || removeTournamentSubscriber(tournamentId, subscriber))
        return;
    std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(tournamentId);
    // The local removal has already happened, so with no connected server the method just ends.
    // The message is not kept for a later connection.
    if (!server || !server->isConnected())
        return;
    sendRegistered(*server, *m_gameDispatcher,
                   withTournament(kTournamentsUnsubscribeTournament, tournamentId), subscriber, false);
}

// The second half of requestSubscribeTournament. The tournament id comes from the request because
// the result reply carries just the outcome; the requester is the subscriber passed in there.
void CClientDataModel::onSubscribeTournamentReply(CServerCB&, const Poker::CMessage& request,
                                                  const Poker::CMessage& reply, const void* requester)
{
    if (reply.typeId() == kTournamentsResult && reply.get<int>("resultCode") == 0)
        addTournamentSubscriber(request.get<unsigned int>("tournamentId"), requester);
}

// Sends at most one such request per tournament at a time over the lobby. While one is pending, a
// second caller's requester is not attached to it, so that caller has to rely on the notification,
// which is addressed by tournament id.
void CClientDataModel::requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester)
{
    if (m_lobbyDispatcher->hasPendingRequestWithField(kTournamentPrizeDistributionRequest, "tournamentId",
                                                      tournamentId))
        return;
    sendToLobby(withTournament(kTournamentPrizeDistributionRequest, tournamentId), requester);
}

// Looks for a pending request in the game dispatcher, not the lobby's, so asking both servers
// about the same tournament at once is possible. The two answers are told apart by the tag set in
// onPrizeDistributionReply.
void CClientDataModel::requestServerTournamentPrizeDistribution(uint32_t tournamentId, const void* requester)
{
    if (m_gameDispatcher->hasPendingRequestWithField(kTournamentPrizeDistributionRequest, "tournamentId",
                                                     tournamentId))
        return;
    sendToTournament(tournamentId, withTournament(kTournamentPrizeDistributionRequest, tournamentId),
                     requester);
}

void CClientDataModel::requestPlayerTournaments(uint32_t playerId, const void* requester)
{
    auto m = newMessage(kGetPlayerTournaments);
    m->set<unsigned int>("playerId", playerId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestTournamentPrizeSchemeList(const void* requester)
{
    sendToLobby(newMessage(kTournamentPrizeSchemeListRequest), requester);
}

// A club of 0 means the tournament belongs to no club. With m_club 12 the message is of type
// kCreateTournamentForClub and carries clubId 12 and the account's own player id as creator; with
// 0 it is a plain kCreateTournament without those two fields.
void CClientDataModel::requestCreateTournament(const Poker::CTournamentInfoEx& tournament,
                                               const CStringUtf8& password, const void* requester)
{
    auto m = newMessage(tournament.m_club != 0 ? kCreateTournamentForClub : kCreateTournament);
    m->set("tournament", tournament);
    m->set("password", password);
    // Has to stay the same condition as the one that chose the message type above, since the two
    // fields go with the club message.
    if (tournament.m_club != 0)
    {
        m->set<unsigned int>("clubId", tournament.m_club);
        m->set<unsigned int>("creatorPlayerId", m_account.playerId());
    }
    sendToLobby(std::move(m), requester);
}

// The record travels in the field "info" here, while the create messages call it "tournament".
// There is no separate type for club tournaments: the same message is sent whatever m_club holds.
void CClientDataModel::requestUpdateTournament(const Poker::CTournamentInfoEx& tournament,
                                               const CStringUtf8& password, const void* requester)
{
    auto m = newMessage(kUpdateTournament);
    m->set("info", tournament);
    m->set("password", password);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestGrantTicketList(const void* requester)
{
    sendToLobby(newMessage(kGrantTicketListRequest), requester);
}

void CClientDataModel::requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester)
{
    auto m = newMessage(kConvertGrantTicketToMoney);
    m->set<unsigned int>("grantTicketId", grantTicketId);
    sendToLobby(std::move(m), requester);
}

// The pending check compares the ticket id, so requests for different tickets can run side by side
// while a repeat for the same ticket is dropped.
void CClientDataModel::requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester)
{
    if (m_lobbyDispatcher->hasPendingRequestWithField(kGetTournamentsListForGrantTicket, "grantTicketId",
                                                      grantTicketId))
        return;
    auto m = newMessage(kGetTournamentsListForGrantTicket);
    m->set<unsigned int>("grantTicketId", grantTicketId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester)
{
    sendToLobby(withTournament(kGrantTicketListForTournamentRequest, tournamentId), requester);
}

// Answered in onGrantTicketReply, which reads the tournament id back from this request to know
// whose satellites the returned list describes.
void CClientDataModel::requestGrantTicketTournamentSatellite(uint32_t tournamentId, const void* requester)
{
    sendToLobby(withTournament(kGrantTicketTournamentSatelliteRequest, tournamentId), requester);
}

// Serves both the lobby and the game dispatcher, matching the two routes of
// requestTournamentsList. The records are copied out of the message so the store gets the whole
// list in one call, followed by one notification for the list instead of one per tournament.
void CClientDataModel::onTournamentsList(CServerCB&, const Poker::CMessage& message)
{
    const auto& list = message.elements<Poker::CTournamentInfo>("tournaments");
    std::vector<Poker::CTournamentInfo> records;
    records.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i)
        records.push_back(list.at(i));
    m_tournamentsStore.applyTournamentsList(records, 0);
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntTournamentsListUpdated));
}

// Stores the new record, makes sure a server entry for the tournament exists, and then notifies.
// The updated notification goes out before the started one, so a listener has refreshed its data
// when it acts on the start.
void CClientDataModel::onTournamentStarted(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    m_tournamentsStore.setTournamentInfo(info);
    // The tournament's game server; connected at once when the player plays in it. Without
    // its address yet, a provisional entry waits for the servers list.
    if (!m_gameServers.findServerForTournament(info.m_id))
    {
        const CActiveServerEntry entry = m_activeServers.findById(info.m_gameServerId);
        // An id of 0 means the active servers list has no entry for this game server yet.
        if (entry.info.m_id != 0)
        {
            // The player's registration decides the connection: a registered player is connected
            // right away, for others the entry is just created.
            m_gameServers.findOrCreateByAddress(entry.address, info.m_id, info.m_playerRegistered, false);
        }
        else
        {
            m_gameServers.findOrCreateByAddress(CServerAddress(), info.m_id, false, false);
            // Several tournaments can start while the servers list is still on its way; the test
            // keeps them from each sending a request of their own.
            if (!hasPendingLobbyRequest(kTournamentsGetActiveServers))
                requestActiveServers();
        }
        m_notificationQueue.pushObject(CNotification::ntTournamentServerReceived, info.m_id);
    }
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, info.m_id);
    m_notificationQueue.pushObject(CNotification::ntTournamentStarted, info.m_id);
}

// The record stays in the store with its final data; only the link between the tournament and its
// game server is cut. That makes later calls to findServerForTournament for this id come back
// empty unless another server is assigned.
void CClientDataModel::onTournamentClosed(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    m_tournamentsStore.setTournamentInfo(info);
    // Without a tournament the idle rule may drop the server.
    if (std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(info.m_id))
        server->setTournamentId(0);
    m_notificationQueue.pushObject(CNotification::ntTournamentClosed, info.m_id);
}

// The player has been given a table. The table is stored and linked to the tournament before
// anything is queued, since both notifications carry just the table id and the listener looks the
// rest up.
void CClientDataModel::onTournamentSeatedDown(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const Poker::CTableInfo table = message.get<Poker::CTableInfo>("info");
    m_tablesStore.applyTableInfo(table);
    m_tournamentsStore.addTableId(tournamentId, table.m_tableId);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, table.m_tableId);
    auto notification = std::make_unique<CNotification>(CNotification::ntTournamentSitDown);
    notification->setObjectId(table.m_tableId);
    // Tells a player with several entries which of them was seated.
    notification->setUIntParam(message.get<unsigned int>("playerEntryIdx"));
    putPendingTableInfo(notification.get(), table);
    m_notificationQueue.push(std::move(notification));
}

// Changes the state alone and leaves the rest of the stored record as it was, because the message
// brings no full record.
void CClientDataModel::onTournamentStateChanged(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    m_tournamentsStore.setState(tournamentId, message.get<int>("state"));
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, tournamentId);
}

// Handles the answers of both the lobby and the game server. A reply of another type, such as a
// plain result, leaves the stored distribution untouched and posts nothing.
void CClientDataModel::onPrizeDistributionReply(CServerCB& server, const Poker::CMessage& request,
                                                const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kTournamentPrizeDistributionResponse)
        return;
    const uint32_t tournamentId = request.get<unsigned int>("tournamentId");
    m_tournamentsStore.setPrizeDistribution(
        tournamentId, recordsOf<Poker::CTournamentPrizeDistribution>(reply, "distributionTable"),
        recordsOf<Poker::CTournamentFuturePrizeDistribution>(reply, "futurePrizeDistributionTable"));
    auto notification = std::make_unique<CNotification>(CNotification::ntTournamentPrizeDistribution);
    notification->setObjectId(tournamentId);
    // The tag names the server that answered, so a listener can tell the lobby's distribution from
    // the game server's for the same tournament.
    notification->setTag(server.tag());
    m_notificationQueue.push(std::move(notification));
}

// Stores each returned tournament and then its id under the tournament the request was about. The
// records go in first so that the ids saved by setSatelliteIds refer to tournaments the store has
// already been given. An empty answer still saves an empty id list and posts both notifications.
void CClientDataModel::onGrantTicketReply(CServerCB&, const Poker::CMessage& request,
                                          const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kGrantTicketTournamentSatelliteResponse)
        return;
    std::vector<uint32_t> ids;
    for (const Poker::CTournamentInfo& record : recordsOf<Poker::CTournamentInfo>(reply, "tournaments"))
    {
        m_tournamentsStore.applyListInfo(record);
        ids.push_back(record.m_id);
    }
    const uint32_t tournamentId = request.get<unsigned int>("tournamentId");
    m_tournamentsStore.setSatelliteIds(tournamentId, ids);
    m_notificationQueue.pushKind(CNotification::ntTournamentsListUpdated);
    m_notificationQueue.pushObject(CNotification::ntTournamentTicketGranted, tournamentId);
}

// A record with changes (mark 1) carries the table's stack range.
void CClientDataModel::setTournamentTables(uint32_t tournamentId,
                                           const std::vector<Poker::CTableInfo>& tables)
{
    std::vector<uint32_t> ids;
    ids.reserve(tables.size());
    for (const Poker::CTableInfo& table : tables)
    {
        // Every record gives its id, changed or not: the id list handed to the store is built from
        // this message alone, and a skipped table would be missing from it.
        ids.push_back(table.m_tableId);
        if (table.m_changeState == 1)
            m_tablesStore.setTableCash(table.m_tableId, table.m_minCash, table.m_maxCash, table.m_avgCash);
    }
    m_tournamentsStore.setTableIds(tournamentId, ids);
}

// The table records go into the tables store first, then the stack ranges and the tournament's id
// list. Both notifications carry the tournament id, not a table id.
void CClientDataModel::onTournamentTables(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const std::vector<Poker::CTableInfo> tables = recordsOf<Poker::CTableInfo>(message, "tables");
    applyTables(tables, 0, true);
    setTournamentTables(tournamentId, tables);
    m_notificationQueue.pushObject(CNotification::ntTablesListUpdated, tournamentId);
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, tournamentId);
}

// The player's own entries seated at a table count as confirmed.
void CClientDataModel::applyTournamentPlayers(uint32_t tournamentId,
                                              const std::vector<Poker::CPlayerInTournamentInfo>& players)
{
    const uint32_t me = m_account.playerId();
    for (const Poker::CPlayerInTournamentInfo& player : players)
    {
        // An account id of 0 means no player is known, and without that test it would match a
        // record whose id is 0. Unchanged records are passed over, and table 0 means the entry has
        // no seat yet. For example, account 7 with a changed record for entry 1 at table 12
        // confirms entry 1; the same record at table 0 confirms nothing.
        if (me != 0 && player.m_id == me && !player.isUnchanged() && player.m_tableId != 0)
            m_tournamentsStore.setEntryConfirmed(tournamentId, static_cast<uint32_t>(player.m_plEntryIdx),
                                                 true);
    }
    m_tournamentsStore.setPlayers(tournamentId, players);
    m_notificationQueue.pushObject(CNotification::ntTournamentPlayersUpdated, tournamentId);
}

// The order is fixed: applyTournamentPlayers puts the list into the store, and
// updateTournamentTablePlayers reads it back from there rather than from the message.
void CClientDataModel::onTournamentPlayers(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    applyTournamentPlayers(tournamentId, recordsOf<Poker::CPlayerInTournamentInfo>(message, "players"));
    updateTournamentTablePlayers(tournamentId);
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, tournamentId);
}

// Rebuilds the seated list of every table of the tournament from its players list; players
// already seated keep their seat.
void CClientDataModel::updateTournamentTablePlayers(uint32_t tournamentId)
{
    std::map<uint32_t, std::vector<Poker::CTablePlayerInfo>> byTable;
    for (const Poker::CPlayerInTournamentInfo& player : m_tournamentsStore.getList(tournamentId))
    {
        // Players without a table, for instance those waiting or already out, belong to no seated
        // list.
        if (player.m_tableId == 0)
            continue;
        Poker::CTablePlayerInfo seated;
        seated.m_playerId = player.m_id;
        seated.m_playerEntryIdx = player.m_plEntryIdx;
        // The entry count is never below what the index implies. Index 2 is a third entry, so with
        // an m_entryCnt of 0 or 1 the result is 3, while a count of 5 stays 5.
        seated.m_entryCnt = std::max<uint64_t>(player.m_entryCnt, player.m_plEntryIdx + 1);
        seated.m_playerNick = player.m_nick;
        seated.m_playerCity = player.m_city;
        seated.m_cash = player.m_cash;
        seated.m_playerRate = player.m_playerRate;
        seated.m_playerLevel = player.m_level;
        seated.m_playerAvatar = player.m_avatar;
        seated.m_pro = player.m_pro;
        seated.m_proColor = player.m_proColor;
        seated.m_displayName = player.m_displayName;
        seated.m_playerCountry = player.m_playerCountry;
        seated.m_playerName = player.m_playerName;
        seated.m_playerFamilyName = player.m_playerFamilyName;
        seated.m_tag2 = player.m_tag2;
        seated.m_bounty = player.m_bounty;
        seated.m_bntyKnockoutReward = player.m_bntyKnockoutReward;
        seated.m_isRabbitHuntingPurchased = player.m_isRabbitHuntingPurchased;
        byTable[player.m_tableId].push_back(seated);
    }
    for (auto& [tableId, players] : byTable)
    {
        // The list before the change has to be read before setSeatedPlayers replaces it, because
        // the players list of a tournament gives the table but no seat.
        const std::vector<Poker::CTablePlayerInfo> current = m_tablesStore.getSeatedPlayers(tableId);
        for (Poker::CTablePlayerInfo& player : players)
        {
            auto it = std::find_if(current.begin(), current.end(),
                                   [&](const Poker::CTablePlayerInfo& c)
                                   { return c.m_playerId == player.m_playerId; });
            // With player 7 in seat 3 of table 12, a new list for table 12 keeps seat 3. If the
            // player has moved to table 15, the search in that table's list finds nothing and
            // m_seatIdx keeps its initial value.
            if (it != current.end())
                player.m_seatIdx = it->m_seatIdx;
        }
        m_tablesStore.setSeatedPlayers(tableId, players);
    }
}

// While the game server of a tournament under way is connected, its copy of the tournament is
// the one kept: the lobby's only fills in a tournament not stored yet.
void CClientDataModel::onLobbyTournamentInfo(CServerCB& server, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    const Poker::CTournamentInfoEx stored = m_tournamentsStore.getTournamentInfo(info.m_id);
    // The store gives back a record with another id when it has none for this tournament, so the
    // comparison shows whether one is stored.
    const bool known = stored.m_id == info.m_id;
    // The state in a record marked unchanged is not relied on; the stored one is used instead. An
    // unchanged record for a tournament that is not stored counts as not under way.
    const bool underWay =
        info.isUnchanged() ? (known && isUnderWay(stored.m_state)) : isUnderWay(info.m_state);
    // Compares object identity, as the message itself does not say which kind of server sent it.
    const bool fromLobby = &server == m_lobbyServer.get();
    const bool lobbyCopyIgnored =
        fromLobby && underWay && m_gameServers.isTournamentServerConnected(info.m_id);
    // An unchanged record is never written, since that would overwrite the stored data with fields
    // that were not sent.
    if (!info.isUnchanged() && !(lobbyCopyIgnored && known))
        m_tournamentsStore.setTournamentInfo(info);
    if (!lobbyCopyIgnored)
    {
        const std::vector<Poker::CTableInfo> tables = recordsOf<Poker::CTableInfo>(message, "tables");
        applyTables(tables, 0, true);
        setTournamentTables(info.m_id, tables);
        applyTournamentPlayers(info.m_id, recordsOf<Poker::CPlayerInTournamentInfo>(message, "players"));
        // Runs after applyTables and applyTournamentPlayers, because it combines the stored
        // players with the seats in the tables store.
        updateTournamentTablePlayers(info.m_id);
        m_notificationQueue.pushObject(CNotification::ntTablesListUpdated, info.m_id);
    }
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, info.m_id);
}

// Copies the message into the status structure; applyPlayerInTournamentStatus uses it for
// requested and unrequested messages alike. The periods are seconds left counted from the server's
// message, not points in time.
void CClientDataModel::readTournamentEntryStatus(const Poker::CMessage& message,
                                                 CTournamentEntryStatus& status)
{
    status.isRebuyPeriodActive = message.get<bool>("isRebuyPeriodActive");
    status.isAddonPeriodActive = message.get<bool>("isAddonPeriodActive");
    status.isReEntryPeriodActive = message.get<bool>("isReEntryPeriodActive");
    status.rebuyAllowedPersonal = message.get<bool>("rebuyAllowedPersonal");
    status.addonAllowedPersonal = message.get<bool>("addonAllowedPersonal");
    status.reEntryAllowedPersonal = message.get<bool>("reEntryAllowedPersonal");
    status.numberOfRebuyAllowed = message.get<unsigned int>("numberOfRebuyAllowed");
    status.secondsToRebuyPeriodEnd = message.get<int>("secondsToRebuyPeriodEnd");
    status.secondsToAddonPeriodEnd = message.get<int>("secondsToAddonPeriodEnd");
    status.secondsToReEntryPeriodEnd = message.get<int>("secondsToReEntryPeriodEnd");
    status.secondsToLateRegistrationPeriodEnd = message.get<int>("secondsToLateRegistrationPeriodEnd");
    // The spelling belongs to the field name in the message and has to match it letter for letter;
    // a changed spelling would ask for a different field.
    status.sharedPrizeAvaliable = message.get<bool>("sharedPrizeAvaliable");
    status.sharedPrizeAmount = message.get<long long>("sharedPrizeAmount");
    status.finalTournamentTableId = message.get<unsigned int>("finalTournamentTableId");
    status.awaitingPlayerRebuyAddonDecision = message.get<bool>("awaitingPlayerRebuyAddonDecision");
    status.markReceived();
}

// Shared end of two paths: the reply handler passes the requester, the plain handler passes null.
// The status is stored per tournament and entry, so two entries of one player do not overwrite
// each other.
void CClientDataModel::applyPlayerInTournamentStatus(const Poker::CMessage& message, const void* requester)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const uint32_t playerEntryIdx = message.get<unsigned int>("playerEntryIdx");
    CTournamentEntryStatus status;
    readTournamentEntryStatus(message, status);
    m_tournamentsStore.setEntryStatus(tournamentId, playerEntryIdx, status);
    auto notification = std::make_unique<CNotification>(CNotification::ntPlayerInTournamentStatus);
    notification->setObjectId(tournamentId);
    notification->setUIntParam(playerEntryIdx);
    notification->setRequester(requester);
    m_notificationQueue.push(std::move(notification));
}

// Applies messages the server sends of its own accord, which have a srcMsgId of 0.
void CClientDataModel::onPlayerInTournamentStatus(CServerCB&, const Poker::CMessage& message)
{
    // An answer to a request goes to the reply handler.
    if (message.get<unsigned int>("srcMsgId") != 0)
        return;
    applyPlayerInTournamentStatus(message, nullptr);
}

// Works like onTournamentStarted, with two differences: a known server is connected whether or not
// the record shows the player as registered, and the last notification is the invite, which
// carries the entry index it is meant for.
void CClientDataModel::onTournamentInvite(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    m_tournamentsStore.setTournamentInfo(info);
    if (!m_gameServers.findServerForTournament(info.m_id))
    {
        const CActiveServerEntry entry = m_activeServers.findById(info.m_gameServerId);
        if (entry.info.m_id != 0)
        {
            m_gameServers.findOrCreateByAddress(entry.address, info.m_id, true, false);
        }
        else
        {
            // A provisional entry without an address, not to be connected yet. It already links
            // the tournament to a server object, so a second invite does not create another one.
            m_gameServers.findOrCreateByAddress(CServerAddress(), info.m_id, false, false);
            if (!hasPendingLobbyRequest(kTournamentsGetActiveServers))
                requestActiveServers();
        }
        m_notificationQueue.pushObject(CNotification::ntTournamentServerReceived, info.m_id);
    }
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, info.m_id);
    auto invite = std::make_unique<CNotification>(CNotification::ntTournamentInvite);
    invite->setObjectId(info.m_id);
    invite->setUIntParam(message.get<unsigned int>("playerEntryIdx"));
    m_notificationQueue.push(std::move(invite));
}

// The big blinds are twice the blinds the server sends. Blinds that cannot be doubled refuse the
// message (the dispatcher logs it) and the level kept before stays.
void CClientDataModel::onTournamentState(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    // Doubles a blind after checking the range, since overflow of a signed integer is undefined. A
    // blind of 50 gives 100. The largest accepted value is 4611686018427387903, which doubles to
    // 9223372036854775806; one more is refused. The throw comes before setLevel, so no half-filled
    // level reaches the store.
    auto doubled = [](long long blind)
    {
        if (blind > std::numeric_limits<long long>::max() / 2 ||
            blind < std::numeric_limits<long long>::min() / 2)
            throw lum::base::EInvalidArgument("TournamentState: a blind out of range: " +
                                              CStringUtf8::fromInt64(blind));
        return 2 * blind;
    };
    CTournamentLevelInfo level;
    level.level = message.get<int>("level");
    level.currentBlind = message.get<long long>("currentBlind");
    level.currentBigBlind = doubled(level.currentBlind);
    level.currentAnte = message.get<long long>("currentAnte");
    level.nextBlind = message.get<long long>("nextBlind");
    level.nextBigBlind = doubled(level.nextBlind);
    level.nextAnte = message.get<long long>("nextAnte");
    level.levelTime = message.get<int>("levelTime");
    level.breakTime = message.get<int>("breakTime");
    level.resumeTime = message.get<int>("resumeTime");
    level.playTime = message.get<int>("playTime");
    // The clock gives microseconds and the level keeps whole seconds; the division drops the
    // fraction. The moment is kept because levelTime and the other times are a snapshot that ages
    // after arrival.
    level.receivedAt = lum::base::systemClock().nowMicroseconds() / 1000000;
    m_tournamentsStore.setLevel(tournamentId, level);
    m_notificationQueue.pushObject(CNotification::ntTournamentLevelUpdate, tournamentId);
}

// Turns a rebuy answer into one of three notifications and then asks for the entry's status again,
// as a rebuy can change what the entry may still buy. It serves both the requested answer and the
// one the server sends by itself, where requester is null.
void CClientDataModel::postRebuyResult(const Poker::CMessage& message, const void* requester)
{
    int kind = CNotification::ntRebuySucceeded;
    // The cause is read only on failure. With success false, a cause of 'N' gives ntRebuyFailed
    // and any other cause gives ntRebuyRejected, so a listener can treat lack of money separately.
    if (!message.get<bool>("success"))
        kind = message.get<int>("cause") == kRebuyCauseNoMoney ? CNotification::ntRebuyFailed
                                                               : CNotification::ntRebuyRejected;
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const uint32_t playerEntryIdx = message.get<unsigned int>("playerEntryIdx");
    auto notification = std::make_unique<CNotification>(kind);
    notification->setObjectId(tournamentId);
    notification->setUIntParam(playerEntryIdx);
    notification->setTag(message.get<CStringUtf8>("text"));
    notification->setIntParam(message.get<int>("type"));
    notification->setRequester(requester);
    m_notificationQueue.push(std::move(notification));
    // The status is asked for after a failure as well. With no requester the model stands in as
    // its own, so this request does not go out with a null one.
    requestPlayerInTournamentStatus(tournamentId, playerEntryIdx, requester != nullptr ? requester : this);
}

// Passes on rebuy results that no request of this client asked for. Without the test below, an
// answer that reached both handlers would post its result twice and ask for the status twice.
void CClientDataModel::onRebuyNotification(CServerCB&, const Poker::CMessage& message)
{
    // An answer to a request goes to the reply handler.
    if (message.get<unsigned int>("srcMsgId") != 0)
        return;
    postRebuyResult(message, nullptr);
}

// Reports the outcome of requestTournamentPlayerCommand. Tournament, entry and command come from
// the request, so a listener with several commands under way can see which one succeeded or
// failed. Replies that are not a result are ignored.
void CClientDataModel::onTournamentPlayerCommandReply(CServerCB&, const Poker::CMessage& request,
                                                      const Poker::CMessage& reply, const void* requester)
{
    if (reply.typeId() != kTournamentsResult)
        return;
    auto notification = std::make_unique<CNotification>(
        reply.get<int>("resultCode") == 0 ? CNotification::ntTournamentPlayerCommandSucceeded
                                          : CNotification::ntTournamentPlayerCommandFailed);
    notification->setObjectId(request.get<unsigned int>("tournamentId"));
    notification->setUIntParam(request.get<unsigned int>("playerEntryIdx"));
    notification->setIntParam(static_cast<int32_t>(request.get<unsigned int>("command")));
    notification->setRequester(requester);
    m_notificationQueue.push(std::move(notification));
}

// Connects message types to methods, so both dispatchers have to exist before it is called. The
// stored closures hold a plain this pointer, which means the model has to outlive any message the
// dispatchers still deliver.
void CClientDataModel::registerTournamentHandlers()
{
    // Wraps a member function into the callable a dispatcher expects. The inner closure copies the
    // member pointer, so it stays valid after this method returns and the local wrapper is gone.
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    // The lists are registered with both dispatchers because the request may have gone to an app
    // server or to the lobby; a type registered with one dispatcher is handled only for messages
    // arriving on that route.
    m_lobbyDispatcher->registerHandler(kTournamentsList, handler(&CClientDataModel::onTournamentsList));
    m_gameDispatcher->registerHandler(kTournamentsList, handler(&CClientDataModel::onTournamentsList));
    m_lobbyDispatcher->registerHandler(kTournamentStarted, handler(&CClientDataModel::onTournamentStarted));
    m_lobbyDispatcher->registerHandler(kTournamentClosed, handler(&CClientDataModel::onTournamentClosed));
    m_gameDispatcher->registerHandler(kTournamentSeatedDown,
                                      handler(&CClientDataModel::onTournamentSeatedDown));
    m_gameDispatcher->registerHandler(kTournamentStateChanged,
                                      handler(&CClientDataModel::onTournamentStateChanged));
    m_lobbyDispatcher->registerHandler(kTournamentTables, handler(&CClientDataModel::onTournamentTables));
    m_lobbyDispatcher->registerHandler(kTournamentPlayers, handler(&CClientDataModel::onTournamentPlayers));
    m_lobbyDispatcher->registerHandler(kTournamentInvite, handler(&CClientDataModel::onTournamentInvite));
    m_gameDispatcher->registerHandler(kTournamentState, handler(&CClientDataModel::onTournamentState));
    m_gameDispatcher->registerHandler(kRebuyNotification, handler(&CClientDataModel::onRebuyNotification));
    m_lobbyDispatcher->registerHandler(kLobbyTournamentInfo,
                                       handler(&CClientDataModel::onLobbyTournamentInfo));
    m_gameDispatcher->registerHandler(kLobbyTournamentInfo,
                                      handler(&CClientDataModel::onLobbyTournamentInfo));
    m_gameDispatcher->registerHandler(kPlayerInTournamentStatusNotification,
                                      handler(&CClientDataModel::onPlayerInTournamentStatus));
    // Like the wrapper above, but for handlers that also need the request and its requester. These
    // are registered under the type of the request, not of the answer, which is why each handler
    // checks the type of the reply itself.
    auto reply = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&,
                                                         const Poker::CMessage&, const void*))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& request,
                              const Poker::CMessage& answer, const void* requester)
        { (this->*member)(server, request, answer, requester); };
    };
    m_lobbyDispatcher->registerReplyHandler(kTournamentPrizeDistributionRequest,
                                            reply(&CClientDataModel::onPrizeDistributionReply));
    m_gameDispatcher->registerReplyHandler(kTournamentPrizeDistributionRequest,
                                           reply(&CClientDataModel::onPrizeDistributionReply));
    m_lobbyDispatcher->registerReplyHandler(kGrantTicketTournamentSatelliteRequest,
                                            reply(&CClientDataModel::onGrantTicketReply));
    m_gameDispatcher->registerReplyHandler(kTournamentPlayerCommand,
                                           reply(&CClientDataModel::onTournamentPlayerCommandReply));
    // The rebuy answer has the same type as the notification the server sends unasked. Here the
    // requester is known and passed on, while onRebuyNotification skips messages with a srcMsgId,
    // so one answer is reported once.
    m_gameDispatcher->registerReplyHandler(
        kRebuyRequest,
        [this](CServerCB&, const Poker::CMessage&, const Poker::CMessage& answer, const void* requester)
        {
            if (answer.typeId() == kRebuyNotification)
                postRebuyResult(answer, requester);
        });
    // The same division of work for the entry status: this path passes the requester on, and
    // onPlayerInTournamentStatus leaves answers to requests alone.
    m_gameDispatcher->registerReplyHandler(
        kPlayerInTournamentStatusRequest,
        [this](CServerCB&, const Poker::CMessage&, const Poker::CMessage& answer, const void* requester)
        {
            if (answer.typeId() == kPlayerInTournamentStatusNotification)
                applyPlayerInTournamentStatus(answer, requester);
        });
    m_gameDispatcher->registerReplyHandler(
        kTournamentsSubscribeTournament,
        [this](CServerCB& server, const Poker::CMessage& request, const Poker::CMessage& reply,
               const void* requester) { onSubscribeTournamentReply(server, request, reply, requester); });
}

} // namespace Poker::cdm
