/*
 * Connects the hand history forms to the client data model and the application manager.
 * handHistoryServices() first asks an installed source; without one it finds the session's data
 * model and returns the adapter kept for that model. The adapter forwards history, report and
 * replay requests to the model, and window and lobby calls to the running manager. Callers borrow
 * the returned pointer and must be ready for null.
 */
#include "forms/handhistory/handhistoryservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappsession.h"
#include "records/table/ctableinfopermanent.h"

#include <map>
#include <memory>

namespace Poker::forms
{

namespace
{

// The first two numbers tell the model which kind of request is meant when it is asked about
// pending ones; the third is passed along in both of those checks.
constexpr int kGetHandsHistory = 138;
constexpr int kHistoryPlayerInTournament = 356;
constexpr int kServicesLobbySelector = 1;

// The source lives in a function-local static, so it exists from its first use, whichever other
// static object may ask for it earlier.
std::function<IHandHistoryServices*(cdm::IClientSessionState*)>& handHistoryServicesSource()
{
    static std::function<IHandHistoryServices*(cdm::IClientSessionState*)> source;
    return source;
}

// Holds the model by reference and does not own it, so the model must be alive whenever a method
// is called.
class CDataModelHandHistoryServices : public IHandHistoryServices
{
public:
    explicit CDataModelHandHistoryServices(cdm::CClientDataModel& model) : m_model(model) {}

    void requestHandsHistory(uint32_t tableId, const void* requester) override
    {
        m_model.requestHandsHistory(tableId, requester);
    }
    void requestTournamentHistory(const void* requester) override
    {
        m_model.requestTournamentHistory(requester);
    }
    void requestGameReport(uint32_t gameId, const void* requester) override
    {
        m_model.requestGameReport(gameId, requester);
    }
    void requestGameReplay(uint32_t gameId, const void* requester) override
    {
        m_model.requestGameReplay(gameId, requester);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        // Without a running manager the request is dropped silently, and the requester gets no
        // sign of it.
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->requestLobbyTournamentInfo(tournamentId, requester);
    }
    bool isHandsHistoryPending() override
    {
        // The match on "tableId" equal to 0 limits this to the request for every table; a pending
        // request for a single table does not count.
        return m_model.hasPendingRequestWithField(kGetHandsHistory, 0, "tableId", kServicesLobbySelector);
    }
    bool isTournamentHistoryPending() override
    {
        return m_model.hasPendingRequest(kHistoryPlayerInTournament, kServicesLobbySelector);
    }
    void showTableReplayDialog(const CTableInfoPermanent& table, uint32_t entryIdx, uint32_t gameId) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->tableDialogs().showTableReplayDialog(table, entryIdx, gameId);
    }
    void showTournamentLobby(uint32_t tournamentId, bool registered) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // The session UI can be missing while the manager exists, so both are checked before the
        // lobby is opened.
        if (manager != nullptr && manager->sessionUi() != nullptr)
            manager->sessionUi()->createTournamentLobby(tournamentId, registered);
    }
    std::vector<lum::base::CStringUtf8> handWinners(uint32_t gameId) override
    {
        return m_model.games().getSummary(gameId).m_winners;
    }

private:
    cdm::CClientDataModel& m_model;
};

} // namespace

IHandHistoryServices* handHistoryServices(cdm::IClientSessionState* session)
{
    // An installed source has the last word: its answer is returned as it is, and a null from it
    // does not fall back to the data model.
    if (handHistoryServicesSource())
        return handHistoryServicesSource()(session);
    // The cast gives null both for a null session and for a session that is not a
    // CClientDataModel.
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // There is one adapter per model, made on first request. Entries are not removed here, and the
    // adapters sit behind unique_ptr, so a pointer handed out stays the same when other models are
    // added.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CDataModelHandHistoryServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CDataModelHandHistoryServices>(*model);
    return entry.get();
}

void setHandHistoryServicesSource(std::function<IHandHistoryServices*(cdm::IClientSessionState*)> source)
{
    // Setting an empty function brings the data model's services back.
    handHistoryServicesSource() = std::move(source);
}

} // namespace Poker::forms
