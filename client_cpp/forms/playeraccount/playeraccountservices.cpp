/*
 * Answers the account pages' questions by passing them to the running application manager, with a
 * quiet fallback when there is none. Pages reach it through playerAccountServices(), which prefers
 * an installed replacement over the built-in object. The replacement pointer and the settings page
 * factory are process-wide and take no lock.
 */
#include "forms/playeraccount/iplayeraccountservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/cappweburls.h"
#include "forms/formsappservices.h"
#include "forms/formskin.h"
#include "forms/handhistory/chandshistorydialog.h"
#include "forms/handhistory/chandshistoryoptionsdialog.h"
#include "scl/ui/iform.h"

#include <QWidget>

#include "lum/logging/clogger.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_playerAccountServicesLogger("Forms.PlayerAccount");

// Null means that the application's own services answer.
IPlayerAccountServices* s_playerAccountServices = nullptr;

SettingsPageFactory& settingsPageFactory()
{
    // Built on first use, so a factory can be installed during static initialisation, whatever
    // order the source files are initialised in.
    static SettingsPageFactory factory;
    return factory;
}

// The running application manager's answers; empty without one.
class CAppPlayerAccountServices : public IPlayerAccountServices
{
public:
    CStringUtf8 clientVersion() override { return cc::getClientVersion(); }
    CStringUtf8 shortVersion() override { return cc::getShortVersion(); }
    bool savesHandHistories() override
    {
        cdm::CClientDataModel* m = managerDataModel();
        // Without a data model the answer is false, the same as when saving is switched off.
        return m && m->saveHandHistories();
    }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* m = managerDataModel();
        return m ? m->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    void openWebPage(const CStringUtf8& url) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->webPages().openWebPage(url);
    }
    bool logout() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m && m->logout(nullptr, true);
    }
    void runHandsHistoryOptions(scl::IForm* owner) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        if (!m || !m->dataModel())
            return;
        // The skinned options when the skin has them, else the designer-made ones (as the lobby's menu).
        if (clientResLoader().hasNode("/hands-history"))
        {
            // The dialog lives on this stack frame, so doModal must not return before it is done
            // with.
            CHandsHistoryDialog dialog(m->dataModel(), m->notificationPump());
            dialog.doModal(owner);
            return;
        }
        // With no owner the parent is null and the dialog opens as a top-level window.
        QWidget* parent = owner != nullptr ? qobject_cast<QWidget*>(scl::WIN(owner)->qObject()) : nullptr;
        CHandsHistoryOptionsDialog dialog(m->dataModel(), parent);
        dialog.exec();
    }
    bool hasSittingOutTable() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m && m->tableDialogs().findSittingOutTable(true) != nullptr;
    }
    gui::IPokerPanel* makeSettingsPage(const CSettingsPageRequest& request) override
    {
        // An empty std::function would throw when called, so it is tested first and the caller
        // gets null.
        if (!settingsPageFactory())
        {
            LUM_LOG_INFO(s_playerAccountServicesLogger, "The program has no settings page to open");
            return nullptr;
        }
        return settingsPageFactory()(request);
    }
};

} // namespace

void setSettingsPageFactory(SettingsPageFactory factory)
{
    // Replaces any earlier factory; an empty one switches the settings page off again.
    settingsPageFactory() = std::move(factory);
}

void setPlayerAccountServices(IPlayerAccountServices* services)
{
    // Only the pointer is kept, so whoever installs an object has to reset this to null before
    // destroying it.
    s_playerAccountServices = services;
}

IPlayerAccountServices& playerAccountServices()
{
    if (s_playerAccountServices)
        return *s_playerAccountServices;
    // Created on the first call that finds no replacement, and then kept until the program ends. A
    // replacement installed later still takes precedence.
    static CAppPlayerAccountServices appServices;
    return appServices;
}

} // namespace Poker::forms
