// The table window's controls over the client data model and the application manager.
#include "forms/table/play/itablecontrolsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cconnectionindicator.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"

#include <map>
#include <memory>

namespace Poker::forms
{

namespace
{

constexpr int kControlsServicesLogin = 4;
constexpr int kControlsServicesLobbySelector = 1;

// Forwards session questions to the data model and application-wide ones to the manager singleton.
// It keeps only a reference, so the model must outlive it. The manager is looked up on each call
// and may be null, which reads as no tables.
class CDataModelControlsServices : public ITableControlsServices
{
public:
    explicit CDataModelControlsServices(cdm::CClientDataModel& model) : m_model(model) {}
    void goToAway(uint32_t tableId, uint32_t entryIdx, const void* requester) override
    {
        m_model.requestGotoAway(tableId, entryIdx, requester);
    }
    int connectionQuality() override { return int(m_model.connectionIndicator().qualityLevel()); }
    bool isLoginPending() override
    {
        return m_model.hasPendingRequest(kControlsServicesLogin, kControlsServicesLobbySelector);
    }
    bool lobbyConfigurationReceived() override { return m_model.isConfigurationApplied(); }
    int sittingOutTableCount() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (manager == nullptr)
            return 0;
        const cc::CAppTableWindows& windows = manager->tableDialogs();
        // Null from the first lookup means no such table. Only after a hit does the second lookup
        // decide between 1 and 2, so 2 stands for two or more.
        if (windows.findSittingOutTable(true) == nullptr)
            return 0;
        return windows.findSittingOutTable(false) != nullptr ? 2 : 1;
    }
    bool hasTableInPlay() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr && manager->tableDialogs().hasTableInPlay();
    }
    void setAntiBotPassed() override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->setAntiBotAnswered();
    }

private:
    cdm::CClientDataModel& m_model;
};

} // namespace

ITableControlsServices* ITableControlsServices::forSession(cdm::IClientSessionState* session)
{
    // The cast gives null both for a null session and for a session that is not a
    // CClientDataModel; callers have to handle that null.
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // One adapter per model, made on the first request and returned again on later ones. The map
    // owns it, so callers must not delete the pointer.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CDataModelControlsServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CDataModelControlsServices>(*model);
    return entry.get();
}

} // namespace Poker::forms
