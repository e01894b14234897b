#include "forms/messages/messageformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/cactiveservers.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/ctablesstore.h"

#include <chrono>

namespace Poker::forms
{

namespace
{

IMessageFormsServices* s_messageFormsServices = nullptr;

// The data model's answers; "nothing" without one.
class CDataModelMessageFormsServices : public IMessageFormsServices
{
public:
    explicit CDataModelMessageFormsServices(cdm::CClientDataModel* model) : m_model(model) {}

    void requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t rebuyType,
                      const void* requester) override
    {
        if (m_model)
            m_model->requestRebuy(tournamentId, playerEntryIdx, rebuyType, requester);
    }
    void requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx, uint32_t command,
                                        const void* requester) override
    {
        if (m_model)
            m_model->requestTournamentPlayerCommand(tournamentId, playerEntryIdx, command, requester);
    }
    void pushNotification(std::unique_ptr<cdm::CNotification> notification) override
    {
        if (m_model)
            m_model->notificationQueue().push(std::move(notification));
    }
    lum::base::CStringUtf8 tableName(uint32_t tableId) override
    {
        if (!m_model || !m_model->tablesStore() || !m_model->tablesStore()->hasTable(tableId))
            return lum::base::CStringUtf8();
        return m_model->tablesStore()->getTableInfo(tableId).m_name;
    }
    int64_t steadyMicroseconds() override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    int32_t lobbyConnectionState() override
    {
        return m_model ? m_model->activeServers().findByKind("lobby").connectionState : 0;
    }
    bool hasAppServerConnection() override
    {
        return m_model && m_model->gameServers().findAppServer() != nullptr;
    }
    int32_t appServerConnectionState() override
    {
        return m_model ? m_model->activeServers().findAppServerInfo().connectionState : 0;
    }

private:
    cdm::CClientDataModel* m_model;
};

} // namespace

void IMessageFormsServices::install(IMessageFormsServices* services)
{
    s_messageFormsServices = services;
}

IMessageFormsServices& IMessageFormsServices::of(cdm::IClientSessionState* session)
{
    if (s_messageFormsServices)
        return *s_messageFormsServices;
    // One answerer per data model; the program has one.
    static cdm::CClientDataModel* s_model = nullptr;
    static std::unique_ptr<CDataModelMessageFormsServices> s_services;
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (!s_services || s_model != model)
    {
        s_model = model;
        s_services = std::make_unique<CDataModelMessageFormsServices>(model);
    }
    return *s_services;
}

} // namespace Poker::forms
