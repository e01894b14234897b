// Tournament lists and registration.
#include "cdm/cclientdatamodel.h"

#include "records/ctournamentinfo.h"
#include "records/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kGetTournamentsList = 44;
constexpr int kRegisterInTournament = 45;
constexpr int kUnregisterInTournament = 46;
constexpr int kTournamentsList = 54;
constexpr int kGetActiveServers = 189;
constexpr int kTournamentClosed = 29;
constexpr int kTournamentSeatedDown = 31;
constexpr int kTournamentStarted = 55;
constexpr int kTournamentStateChanged = 235;

std::unique_ptr<Poker::CMessage> create(int typeId)
{
    return CProtocol::instance().createMessage(nullptr, typeId);
}

} // namespace

void CClientDataModel::requestTournamentsList(int32_t tournamentType, const void* requester)
{
    auto m = create(kGetTournamentsList);
    m->set<int>("tournamentType", tournamentType);
    std::shared_ptr<CServerCB> app = m_gameServers.findAppServer();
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
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

void CClientDataModel::requestRegisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                   const CStringUtf8& password, uint32_t grantTicketId,
                                                   const void* requester,
                                                   const CSitDownConversion& conversion,
                                                   uint32_t paymentClubId)
{
    auto m = create(kRegisterInTournament);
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

void CClientDataModel::requestUnregisterInTournament(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                     const void* requester)
{
    auto m = create(kUnregisterInTournament);
    m->set<unsigned int>("tournamentId", tournamentId);
    m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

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

void CClientDataModel::onTournamentStarted(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    m_tournamentsStore.setTournamentInfo(info);
    // The tournament's game server; connected at once when the player plays in it. Without
    // its address yet, a provisional entry waits for the servers list.
    if (!m_gameServers.findServerForTournament(info.m_id))
    {
        const CActiveServerEntry entry = m_activeServers.findById(info.m_gameServerId);
        if (entry.info.m_id != 0)
        {
            m_gameServers.findOrCreateByAddress(entry.address, info.m_id, info.m_playerRegistered, false);
        }
        else
        {
            m_gameServers.findOrCreateByAddress(CServerAddress(), info.m_id, false, false);
            if (!hasPendingLobbyRequest(kGetActiveServers))
                requestActiveServers();
        }
        m_notificationQueue.pushObject(CNotification::ntTournamentServerReceived, info.m_id);
    }
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, info.m_id);
    m_notificationQueue.pushObject(CNotification::ntTournamentStarted, info.m_id);
}

void CClientDataModel::onTournamentClosed(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTournamentInfoEx info = message.get<Poker::CTournamentInfoEx>("info");
    m_tournamentsStore.setTournamentInfo(info);
    // Without a tournament the idle rule may drop the server.
    if (std::shared_ptr<CServerCB> server = m_gameServers.findServerForTournament(info.m_id))
        server->setTournamentId(0);
    m_notificationQueue.pushObject(CNotification::ntTournamentClosed, info.m_id);
}

void CClientDataModel::onTournamentSeatedDown(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const Poker::CTableInfo table = message.get<Poker::CTableInfo>("info");
    m_tablesStore.applyTableInfo(table);
    m_tournamentsStore.addTableId(tournamentId, table.m_tableId);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, table.m_tableId);
    auto notification = std::make_unique<CNotification>(CNotification::ntTournamentSitDown);
    notification->setObjectId(table.m_tableId);
    notification->setUIntParam(message.get<unsigned int>("playerEntryIdx"));
    putPendingTableInfo(notification.get(), table);
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onTournamentStateChanged(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    m_tournamentsStore.setState(tournamentId, message.get<int>("state"));
    m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, tournamentId);
}

void CClientDataModel::registerTournamentHandlers()
{
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    m_lobbyDispatcher->registerHandler(kTournamentsList, handler(&CClientDataModel::onTournamentsList));
    m_gameDispatcher->registerHandler(kTournamentsList, handler(&CClientDataModel::onTournamentsList));
    m_lobbyDispatcher->registerHandler(kTournamentStarted, handler(&CClientDataModel::onTournamentStarted));
    m_lobbyDispatcher->registerHandler(kTournamentClosed, handler(&CClientDataModel::onTournamentClosed));
    m_gameDispatcher->registerHandler(kTournamentSeatedDown,
                                      handler(&CClientDataModel::onTournamentSeatedDown));
    m_gameDispatcher->registerHandler(kTournamentStateChanged,
                                      handler(&CClientDataModel::onTournamentStateChanged));
}

} // namespace Poker::cdm
