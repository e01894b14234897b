/*
 * Answers what the forms ask of the application, from an installed service or else from the
 * running application manager. The default service looks the manager up on each call, so it holds
 * no pointer that could go stale, and it answers false or does nothing when there is none. The
 * remaining functions give direct access to two of the manager's objects and build the ids by
 * which table windows are found.
 */
#include "forms/formsappservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iapptabledialogs.h"
#include "gui/ui/ipokerdialog.h"
#include "records/table/ctableinfo.h"
#include "utils/loginlaunch.h"

namespace Poker::forms
{

namespace
{

// Whoever installs a service must set this back to null before destroying it, because the pointer
// is only borrowed.
IFormsAppServices* s_services = nullptr;

// The running application manager's answers.
class CAppManagerFormsServices : public IFormsAppServices
{
public:
    bool showLoginDialog(gui::IPokerDialog* owner) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (!manager)
            return false;
        return utils::runLoginDialog(manager->dataModel(), manager->notificationPump(), owner);
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex, gui::IPokerDialog* owner,
                             bool openAtOnce) override
    {
        // An owner that is not also the manager's kind of dialog is passed on as null by the cast.
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->tableDialogs().requestTableDlgShow(
                table, entryIndex, dynamic_cast<cc::IAppPokerDialog*>(owner), openAtOnce);
    }
    bool hasTableWindow(const lum::base::CStringUtf8& dialogId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager && manager->tableDialogs().findPokerDialog(dialogId, false) != nullptr;
    }
};

} // namespace

void setFormsAppServices(IFormsAppServices* services)
{
    s_services = services;
}

IFormsAppServices* formsAppServices()
{
    // An installed service wins even when no manager runs.
    if (s_services)
        return s_services;
    // The default service has no state and lives until the program ends, but it is handed out only
    // while a manager exists, so callers must check for null.
    static CAppManagerFormsServices managerServices;
    return cc::CAppManager::instance() ? &managerServices : nullptr;
}

lum::base::CStringUtf8 makeTableDialogId(bool multiEntry, uint32_t tableId, uint32_t entryIndex)
{
    // Table 12 gives "12_e"; with multiEntry and entry 3 it gives "12_e_3". Without multiEntry the
    // entry index is ignored.
    lum::base::CStringUtf8 id = lum::base::CStringUtf8::fromUInt32(tableId) + "_e";
    if (multiEntry)
        id += "_" + lum::base::CStringUtf8::fromUInt32(entryIndex);
    return id;
}

cc::CWebServicesRequestor* managerWebServicesRequestor()
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    return manager ? cc::CAppServices::requestor(manager->getWebServicesRequestor()) : nullptr;
}

cdm::CClientDataModel* managerDataModel()
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    return manager ? manager->dataModel() : nullptr;
}

} // namespace Poker::forms
