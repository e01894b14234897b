/*
 * Answers the forms' questions from the running application manager, unless another implementation
 * has been installed. Each answer looks the manager up again instead of keeping a pointer, so a
 * form may ask before the manager exists and gets null, an empty list or a default.
 * responsibleGamingServices() chooses between the installed object and the built-in one at every
 * call.
 */
#include "forms/responsiblegaming/iresponsiblegamingservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/formsappservices.h"
#include "lum/base/datetime.h"

namespace Poker::forms
{

namespace
{

// The application manager's answers; without a running manager, no limits and no stakes.
class CManagerResponsibleGamingServices : public IResponsibleGamingServices
{
public:
    cdm::IClientSessionState* session() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // The data model itself serves as the session.
        return m ? m->dataModel() : nullptr;
    }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->notificationPump() : nullptr;
    }
    cc::CAppPlayerLimits* limits() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->playerLimits() : nullptr;
    }
    std::vector<int64_t> tableAllowedLowBets() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        cdm::CClientDataModel* model = m ? m->dataModel() : nullptr;
        // Both the manager and its model may be absent; the list is then empty, so callers need no
        // null check here.
        return model ? model->miniConfig().getTableAllowedLowBets() : std::vector<int64_t>();
    }
    const lum::base::IClock& clock() override { return lum::base::systemClock(); }
    cc::CAppGameOptions* gameOptions() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->gameOptions() : nullptr;
    }
    bool mayChooseGroupActivity() override
    {
        cdm::CClientDataModel* model = dataModel();
        // The model is tested first because the other conditions read it. An empty arrival time
        // means the lobby's state has not come yet, and a pending request blocks a second choice
        // until it is settled.
        return model && !model->credentials().lobbyStateReceivedAt().empty() && model->isAuthorized() &&
               !model->hasPendingRequest(kSetPersonalGroupActivity, 1);
    }
    void requestSetPersonalGroupActivity(const lum::base::CStringUtf8& name, const void* requester) override
    {
        // Without a model the request is dropped silently and the requester is not told.
        if (cdm::CClientDataModel* model = dataModel())
            model->requestSetPersonalGroupActivity(name, requester);
    }

    cc::CWebServicesRequestor* webServicesRequestor() override { return managerWebServicesRequestor(); }
    uint32_t minNicknameLength() override
    {
        cdm::CClientDataModel* model = dataModel();
        // Falls back to the interface's own defaults, 4 here and 16 for the maximum, so those
        // numbers are written in one place.
        return model ? model->miniConfig().minNicknameLength()
                     : IResponsibleGamingServices::minNicknameLength();
    }
    uint32_t maxNicknameLength() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().maxNicknameLength()
                     : IResponsibleGamingServices::maxNicknameLength();
    }

private:
    static constexpr int kSetPersonalGroupActivity = 452;

    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->dataModel() : nullptr;
    }
};

IResponsibleGamingServices* s_responsibleGamingServices = nullptr;

} // namespace

void setResponsibleGamingServices(IResponsibleGamingServices* services)
{
    // Stores the bare pointer: the object has to outlive its use here, or be replaced by null
    // before it is destroyed.
    s_responsibleGamingServices = services;
}

IResponsibleGamingServices& responsibleGamingServices()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid while nothing is installed.
    static CManagerResponsibleGamingServices managerServices;
    return s_responsibleGamingServices ? *s_responsibleGamingServices : managerServices;
}

} // namespace Poker::forms
