// Where a player sits, the player's tournament entries, and the moves, look-ups and histories
// that complete the table requests.
#include "cdm/cclientdatamodel.h"

#include "cdm/messagehelpers.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <algorithm>
#include <set>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

// Message type numbers shared with the server. The requests below build messages with some of
// them, and registerPlayerTablesHandlers listens for others, so a changed number breaks that
// exchange without a compile error.
constexpr int kPlayerTablesResult = 1;
constexpr int kGetGameReport = 43;
constexpr int kPlayerTablesRegisterInTournament = 45;
constexpr int kPlayerTablesUnregisterInTournament = 46;
constexpr int kGetPlayerTables = 133;
constexpr int kPlayerTables = 134;
constexpr int kGetHandsHistory = 138;
constexpr int kGetPlayerTablesByNick = 157;
constexpr int kGetPlayerTablesByPlayerId = 170;
constexpr int kPlayerTournaments = 247;
constexpr int kTournamentResultAfterLateRegistrationFinished = 273;
constexpr int kPlayersAwaitingRebuy = 349;
constexpr int kHistoryPlayerInTournament = 356;
constexpr int kGetGameReplay = 457;
constexpr int kPlayerStatisticRequest = 572;

} // namespace

// --- requests --------------------------------------------------------------------------------

void CClientDataModel::requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                                const void* requester)
{
    // Passes an empty parameter list to the overload that takes one. The explicit vector is what
    // selects that overload instead of this one.
    requestPlayerGameCommand(tableId, playerEntryIdx, command, std::vector<int32_t>(), requester);
}

// Goes out by post, with no requester and no dispatcher named, in contrast to the history and
// report requests below, which pass their requester along.
void CClientDataModel::requestPlayerStatistic(uint32_t playerId)
{
    auto m = newMessage(kPlayerStatisticRequest);
    m->set<unsigned int>("playerId", playerId);
    m_lobbyServer->post(std::move(m));
}

void CClientDataModel::requestHandsHistory(uint32_t tableId, const void* requester)
{
    auto m = newMessage(kGetHandsHistory);
    m->set<unsigned int>("tableId", tableId);
    sendToLobby(std::move(m), requester);
}

// The message carries no fields, so it names no player or tournament.
void CClientDataModel::requestTournamentHistory(const void* requester)
{
    sendToLobby(newMessage(kHistoryPlayerInTournament), requester);
}

void CClientDataModel::requestGameReport(uint32_t gameId, const void* requester)
{
    auto m = newMessage(kGetGameReport);
    m->set<unsigned int>("gameId", gameId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestGameReplay(uint32_t gameId, const void* requester)
{
    auto m = newMessage(kGetGameReplay);
    m->set<unsigned int>("gameId", gameId);
    sendToLobby(std::move(m), requester);
}

// Returns the id under which the answer will be filed, or 0 when no game server is known for the
// tournament and nothing was sent. The caller keeps the id to recognise
// ntPlayerFoundTablesUpdated, whose object id is the same number.
uint32_t CClientDataModel::requestPlayerTablesInTournament(uint32_t tournamentId, uint32_t playerId,
                                                           const void* requester)
{
    std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(tournamentId);
    if (!server)
        return 0;
    auto m = newMessage(kGetPlayerTables);
    m->set<unsigned int>("playerId", playerId);
    // The id is read before the message is moved into the send call, because m is empty
    // afterwards.
    const uint32_t id = m->messageId();
    sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
    // Announces the id to the request store, where onPlayerTables later puts the result under the
    // srcMsgId of the answer.
    m_playerTablesRequests.addRequest(id);
    return id;
}

// The same bookkeeping as requestPlayerTablesInTournament, but by way of the lobby, so no server
// has to be found and the id is returned without a failure case.
uint32_t CClientDataModel::requestPlayerTablesByNick(const CStringUtf8& nick, const void* requester)
{
    auto m = newMessage(kGetPlayerTablesByNick);
    m->set("nick", nick);
    m->set<bool>("synchronous", false);
    const uint32_t id = m->messageId();
    sendToLobby(std::move(m), requester);
    m_playerTablesRequests.addRequest(id);
    return id;
}

// The caller chooses the synchronous flag here, while the look-up by nick sends false.
uint32_t CClientDataModel::requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous,
                                                         const void* requester)
{
    auto m = newMessage(kGetPlayerTablesByPlayerId);
    m->set<unsigned int>("playerId", playerId);
    m->set<bool>("synchronous", synchronous);
    const uint32_t id = m->messageId();
    sendToLobby(std::move(m), requester);
    m_playerTablesRequests.addRequest(id);
    return id;
}

// --- handlers --------------------------------------------------------------------------------

void CClientDataModel::onPlayerTables(CServerCB&, const Poker::CMessage& message)
{
    const std::vector<Poker::CTableInfo> tables = recordsOf<Poker::CTableInfo>(message, "tables");
    const std::vector<unsigned int> entryIdxs = recordsOf<unsigned int>(message, "playerEntryIdxs");
    // The two lists belong together by index: entry i is the player's entry at table i. If the
    // lengths differ the pairing is unknown, so the whole message is dropped before a store is
    // touched.
    if (tables.size() != entryIdxs.size())
        return;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    // A player can hold two entries at one table. Tables 7, 7, 9 with entries 1, 2, 1 give three
    // pairs but only two table notifications, as the set keeps each id once.
    std::set<uint32_t> tableIds;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        m_tablesStore.applyTableInfo(tables[i]);
        pairs.emplace_back(tables[i].m_tableId, entryIdxs[i]);
        tableIds.insert(tables[i].m_tableId);
    }
    const uint32_t requestId = message.get<unsigned int>("srcMsgId");
    const uint32_t playerId = message.get<unsigned int>("playerId");
    // The stores are filled before the notifications are queued, so a listener that reacts at once
    // already finds the tables and the result.
    m_playerTablesRequests.setResult(requestId, playerId, pairs);
    for (uint32_t tableId : tableIds)
        m_notificationQueue.pushObject(CNotification::ntTableUpdated, tableId);
    // The object id is the request's id and not the player's; the player travels as a parameter.
    // That lets a requester pick out its own answer when several look-ups run at once.
    auto found = std::make_unique<CNotification>(CNotification::ntPlayerFoundTablesUpdated);
    found->setObjectId(requestId);
    found->setParamAsUInt("playerId", playerId);
    m_notificationQueue.push(std::move(found));
}

void CClientDataModel::onPlayerTournaments(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t playerId = message.get<unsigned int>("playerId");
    std::vector<uint32_t> tournaments;
    // Keeps the first occurrence of each id and the order of arrival, so 5, 9, 5 becomes 5, 9.
    for (int id : recordsOf<int>(message, "tournaments"))
    {
        const auto value = static_cast<uint32_t>(id);
        if (std::find(tournaments.begin(), tournaments.end(), value) == tournaments.end())
            tournaments.push_back(value);
    }
    // An empty list is stored too, so the answer that a player has no tournaments reaches the
    // store as well.
    m_tournamentsStore.setPlayerRegistrations(playerId, tournaments);
    // The message brings ids alone, so the tournaments list is requested to go with them. With no
    // ids that request is spared, but the notification below is still sent.
    if (!tournaments.empty())
        requestTournamentsList(-1, nullptr);
    m_notificationQueue.pushObject(CNotification::ntPlayerTournamentsUpdated, playerId);
}

// Serves both registering and unregistering, told apart by the flag. The tournament id comes from
// the request that was sent, the outcome from the reply.
void CClientDataModel::onRegistrationReply(const Poker::CMessage& request, const Poker::CMessage& reply,
                                           bool registered)
{
    // Anything but a result message with code 0 leaves the registrations as they are and sends no
    // notification, so a refused attempt changes nothing here.
    if (reply.typeId() != kPlayerTablesResult || reply.get<int>("resultCode") != 0)
        return;
    const uint32_t playerId = m_account.playerId();
    const uint32_t tournamentId = request.get<unsigned int>("tournamentId");
    if (registered)
        m_tournamentsStore.addRegistration(playerId, tournamentId);
    else
        m_tournamentsStore.removeRegistration(playerId, tournamentId);
    m_notificationQueue.pushObject(CNotification::ntPlayerTournamentsUpdated, playerId);
}

void CClientDataModel::onTournamentResultAfterLateRegistrationFinished(CServerCB&,
                                                                       const Poker::CMessage& message)
{
    auto notification =
        std::make_unique<CNotification>(CNotification::ntTournamentResultAfterLateRegistrationFinished);
    notification->setObjectId(message.get<unsigned int>("tournamentId"));
    notification->setUIntParam(message.get<unsigned int>("playerEntryIdx"));
    // The handler has the message only by reference, so the notification takes its own clone,
    // which stays valid while it waits in the queue.
    notification->setMessage(message.clone());
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onPlayersAwaitingRebuy(CServerCB&, const Poker::CMessage& message)
{
    CAwaitingRebuyInfo info;
    info.tableId = message.get<unsigned int>("tableId");
    info.secondsLeft = message.get<unsigned int>("secondsLeft");
    const std::vector<unsigned int> players = recordsOf<unsigned int>(message, "playerIdxs");
    const std::vector<unsigned int> entries = recordsOf<unsigned int>(message, "playersEntryIdxs");
    // setPlayers reports whether it accepted the two lists. On false the message is dropped, and
    // neither the store nor the listeners hear of it.
    if (!info.setPlayers(std::vector<uint32_t>(players.begin(), players.end()),
                         std::vector<uint32_t>(entries.begin(), entries.end())))
        return;
    // The message names just the table, so the tournament is looked up through the tables store.
    // For a table not in the store, the information is filed under tournament 0.
    const uint32_t tournamentId =
        m_tablesStore.hasTable(info.tableId) ? m_tablesStore.getTableInfoPermanent(info.tableId).m_tour : 0;
    m_tournamentsStore.setAwaitingRebuy(tournamentId, info);
    m_notificationQueue.pushObject(CNotification::ntPlayersAwaitingRebuy, info.tableId);
}

// Connects the handlers above to the dispatchers. The callbacks hold this model's address, so the
// model must live for as long as a dispatcher may call them.
void CClientDataModel::registerPlayerTablesHandlers()
{
    // Wraps a member function as a dispatcher callback. The inner lambda copies the member
    // pointer, since this function's own parameter is gone by the time a message arrives.
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    // The same handler serves both dispatchers, because the look-ups by nick and by player id go
    // through the lobby while the look-up within a tournament goes to a game server.
    m_lobbyDispatcher->registerHandler(kPlayerTables, handler(&CClientDataModel::onPlayerTables));
    m_gameDispatcher->registerHandler(kPlayerTables, handler(&CClientDataModel::onPlayerTables));
    m_lobbyDispatcher->registerHandler(kPlayerTournaments, handler(&CClientDataModel::onPlayerTournaments));
    m_lobbyDispatcher->registerHandler(
        kTournamentResultAfterLateRegistrationFinished,
        handler(&CClientDataModel::onTournamentResultAfterLateRegistrationFinished));
    m_gameDispatcher->registerHandler(kPlayersAwaitingRebuy,
                                      handler(&CClientDataModel::onPlayersAwaitingRebuy));
    // A reply handler receives the original request next to the reply, which onRegistrationReply
    // needs for the tournament id.
    m_lobbyDispatcher->registerReplyHandler(
        kPlayerTablesRegisterInTournament,
        [this](CServerCB&, const Poker::CMessage& request, const Poker::CMessage& reply, const void*)
        { onRegistrationReply(request, reply, true); });
    m_lobbyDispatcher->registerReplyHandler(
        kPlayerTablesUnregisterInTournament,
        [this](CServerCB&, const Poker::CMessage& request, const Poker::CMessage& reply, const void*)
        { onRegistrationReply(request, reply, false); });
}

} // namespace Poker::cdm
