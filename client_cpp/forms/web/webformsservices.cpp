/*
 * Answers the questions of the web forms about the application, mostly by passing them to the
 * application manager, its data model or its web services requestor. webFormsServices() returns
 * the installed object if there is one, else a built-in one. The built-in object keeps no pointer
 * to the manager but asks for it when needed, so it can be used before the manager exists and
 * after it has gone. Forms see both through the same interface.
 */
#include "forms/web/webformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/web/cappweburls.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "forms/formsappservices.h"
#include "forms/support/csupportdialog.h"
#include "forms/web/casinoforms.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"

#include <QCoreApplication>
#include <QUrl>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_webServicesLogger("Forms.WebServices");
// Whoever installs an object must put null or another one here before destroying it, since the
// next webFormsServices() call would return it.
IWebFormsServices* s_webFormsServices = nullptr;

// The running application manager's answers; "nothing" without one.
class CAppManagerWebFormsServices : public IWebFormsServices
{
public:
    cdm::IClientSessionState* session() override { return dataModel(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->notificationPump() : nullptr;
    }
    // An empty answer may mean that there is no data model as well as that the key is not
    // configured.
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    // Without a manager the address comes back unchanged rather than empty, so a form keeps its
    // page and only the added keys are lacking.
    CStringUtf8 getWebUrl(const CStringUtf8& url) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->getWebUrl(url) : url;
    }
    CStringUtf8 appendUrlQuery(const CStringUtf8& url, const CStringUtf8& key,
                               const CStringUtf8& value) override
    {
        return cc::appendUrlQueryPair(url, key, value);
    }
    void loadBannerPage(scl::IBanner* banner) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->webPages().loadBannerPage(banner);
    }
    bool isAuthorized() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model && model->isAuthorized();
    }
    uint32_t playerId() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->account().playerId() : 0;
    }
    CStringUtf8 storedLogin() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->getLogin() : CStringUtf8();
    }
    int32_t accountMoneyType() override
    {
        cdm::CClientDataModel* model = dataModel();
        // The money type is a character code carried in an int32_t, which is why a character
        // literal can stand for the unknown type.
        if (!model)
            return '_';
        return model->currencies().getMoneyType(model->account().info().preferedCurrencyId);
    }
    // False without a data model, so that a missing model never counts as a blocked shop and
    // cannot make the special offers dialog quit the client.
    bool lobbyShopActionBlocked() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model && model->account().isLobbyShopActionBlocked();
    }
    CStringUtf8 siteTitle() override { return CStringUtf8(); }
    int chestsRequestInterval() override
    {
        cdm::CClientDataModel* model = dataModel();
        // The 300 stands here twice, as the default given to the lookup and as the answer without
        // a model. Change both together, or the two cases will differ.
        return model ? model->miniConfig().getUpdateInterval("ChestsRequestInterval", 300) : 300;
    }
    void quitApplication() override { QCoreApplication::quit(); }
    void openSupportDialog() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cc::IAppMainWindow* main = manager ? manager->mainDialog() : nullptr;
        // The cast gives null both for a missing main window and for one that is not an
        // scl::IForm, so the support dialog may be asked for with no form to lie over.
        CSupportDialog::showModelessOver(dynamic_cast<scl::IForm*>(main));
    }
    void bringMainDialogToFront() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cc::IAppMainWindow* main = manager ? manager->mainDialog() : nullptr;
        // Only an scl::IForm can be brought to the front; a main window of another kind is just
        // shown. Without a main window both branches are skipped.
        if (auto* form = dynamic_cast<scl::IForm*>(main))
            form->bringToFront();
        else if (main)
            main->showWindow(true);
    }
    unsigned countTableDialogs() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->tableDialogs().countTableDialogs(false) : 0;
    }
    bool showLoginDialog(gui::IPokerDialog* owner) override
    {
        // Login goes through the services of the forms, not through the manager used by the
        // methods above. False may therefore also mean that no such services are installed.
        IFormsAppServices* services = formsAppServices();
        return services && services->showLoginDialog(owner);
    }
    void openCasinoGame(const CStringUtf8& gameId, const CStringUtf8& title, bool demo) override
    {
        CCasinoGameHTMLDialog::openThroughManager(gameId, title, demo);
    }
    void addServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        // Without a requestor the listener is not remembered for later, so a form that registers
        // too early hears nothing until it registers again.
        if (cc::CWebServicesRequestor* requestor = servicesRequestor())
            requestor->addListener(listener);
    }
    void removeServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        // A requestor that is already gone has no list to leave, so a form may call this late in a
        // shutdown.
        if (cc::CWebServicesRequestor* requestor = servicesRequestor())
            requestor->removeListener(listener);
    }
    bool hasServicesUrl() override
    {
        cc::CWebServicesRequestor* requestor = servicesRequestor();
        return requestor && !requestor->baseUrl().empty();
    }
    // Callers read an empty text as "started", so a failure must never come back empty. A request
    // id other than 0 gives the empty text; id 0 gives the requestor's error or, if that is empty,
    // "Request failed".
    CStringUtf8 executeServicesRequest(int type) override
    {
        cc::CWebServicesRequestor* requestor = servicesRequestor();
        if (!requestor)
            return "The web services are not running";
        const cc::CWebServicesRequestResult result = requestor->executeSimpleRequest(type, 0, 0);
        return result.requestId != 0  ? CStringUtf8()
               : result.error.empty() ? CStringUtf8("Request failed")
                                      : result.error;
    }

private:
    static cc::CWebServicesRequestor* servicesRequestor() { return managerWebServicesRequestor(); }
    static cdm::CClientDataModel* dataModel() { return managerDataModel(); }
};

} // namespace

void setWebFormsServices(IWebFormsServices* services)
{
    s_webFormsServices = services;
}

// Fetch the reference at each use rather than storing it, because setWebFormsServices() may change
// which object answers.
IWebFormsServices& webFormsServices()
{
    if (s_webFormsServices)
        return *s_webFormsServices;
    // Built at the first call that finds nothing installed and kept until the program ends; the
    // language makes sure that this happens once even with several threads.
    static CAppManagerWebFormsServices managerServices;
    return managerServices;
}

// Works on the UTF-8 bytes: "a b&c" becomes "a%20b%26c" and "é" becomes "%C3%A9". Encode a value
// once only, since a second pass turns "%20" into "%2520". appendUrlQuery() takes its values as
// given, so encoding comes before it.
CStringUtf8 encodeQueryValue(const CStringUtf8& text)
{
    const QByteArray encoded = QUrl::toPercentEncoding(QString::fromUtf8(text.c_str(), int(text.size())));
    return CStringUtf8(encoded.constData(), size_t(encoded.size()));
}

} // namespace Poker::forms
