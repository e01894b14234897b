// The main menu's answers from the running application manager and its data model.

#include "forms_mobile/imainmenuservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/web/webformsservices.h"
#include "scl/ui/iform.h"

namespace Poker::forms
{

namespace
{

// Not owned; while it is null, the manager-backed object in mainMenuServices() answers.
IMainMenuServices* s_installedMainMenuServices = nullptr;

class CManagerMainMenuServices : public IMainMenuServices
{
public:
    cc::CAppGameOptions* gameOptions() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr ? manager->gameOptions() : nullptr;
    }
    bool allowChangeAvatar() override
    {
        cdm::CClientDataModel* model = dataModel();
        // Without an authorized account there is no level to look up, so the answer is no.
        if (model == nullptr || !model->isAuthorized())
            return false;
        // The levels are held in a local so that the iterator from find() and the end() it is
        // compared with belong to one container that outlives both.
        const auto levels = model->playerLevels();
        const auto level = levels.find(static_cast<uint32_t>(model->account().info().playerLevel));
        // A level number missing from the table counts as not allowed.
        return level != levels.end() && level->second.m_allowChangeAvatar;
    }
    bool logout(bool confirm) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Without a manager the result is false, the same answer as when the manager sends
        // nothing.
        return manager != nullptr && manager->logout(nullptr, confirm);
    }
    int tableWindowCount() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr ? static_cast<int>(manager->tableDialogs().countTableDialogs(false)) : 0;
    }
    void requestChangeEMail(const lum::base::CStringUtf8& email, const void* requester) override
    {
        // Without a data model the request is dropped silently, and the requester gets no reply
        // from here.
        if (cdm::CClientDataModel* model = dataModel())
            model->requestChangeEMail(email, requester);
    }
    void loadBannerPage(scl::IBanner* banner) override { webFormsServices().loadBannerPage(banner); }
    int runModal(scl::IForm& dialog, scl::IForm* owner) override { return dialog.doModal(owner); }

private:
    // Null when either the manager or its model does not exist; the callers treat both alike.
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr ? manager->dataModel() : nullptr;
    }
};

} // namespace

void setMainMenuServices(IMainMenuServices* services)
{
    s_installedMainMenuServices = services;
}

IMainMenuServices& mainMenuServices()
{
    // Looked up per call, so a reference kept by a caller does not follow a later
    // setMainMenuServices().
    if (s_installedMainMenuServices != nullptr)
        return *s_installedMainMenuServices;
    static CManagerMainMenuServices s_services;
    return s_services;
}

} // namespace Poker::forms
