// Tournament lists and registration.
#include "cdm/cclientdatamodel.h"

#include "records/ctournamentinfo.h"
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

void CClientDataModel::registerTournamentHandlers()
{
    auto handler = [this](CServerCB& server, const Poker::CMessage& message)
    { onTournamentsList(server, message); };
    m_lobbyDispatcher->registerHandler(kTournamentsList, handler);
    m_gameDispatcher->registerHandler(kTournamentsList, handler);
}

} // namespace Poker::cdm
