/*
 * Supplies the support, verification and avatar forms with the application's session, network
 * client and web requestor. Each call goes through supportFormsServices, which returns the
 * installed object or else a shared default that looks up the application manager anew every time.
 * Without a manager the default answers with null, an empty text, 0 or a failed request, so a form
 * can still open. Two helpers prepare room texts for message boxes and give the current language
 * code.
 */
#include "forms/support/supportformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formsappservices.h"
#include "gui/base/avatars.h"
#include "lum/base/datetime.h"

#include <QString>
#include <QTextDocument>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Read on each supportFormsServices call, so a change takes effect at the next call. A reference
// obtained earlier keeps pointing to the previous object.
ISupportFormsServices* s_supportServices = nullptr;

// The running application manager's answers; "nothing" without one.
class CAppManagerSupportServices : public ISupportFormsServices
{
public:
    cdm::IClientSessionState* session() override { return dataModel(); }
    cc::CNotificationPump* pump() override
    {
        // Looked up on each call and not cached, because the manager may be absent at one call and
        // present at the next.
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->notificationPump() : nullptr;
    }
    cc::CNetworkClient* networkClient() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->getNetworkClient() : nullptr;
    }
    CStringUtf8 authText() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().authText() : CStringUtf8();
    }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    CStringUtf8 getWebUrl(const CStringUtf8& url) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Without a manager the address comes back unchanged, without the player's keys.
        return manager ? manager->getWebUrl(url) : url;
    }
    void addServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        // Without a requestor the registration is dropped and not remembered: a listener added too
        // early hears nothing later.
        if (cc::CWebServicesRequestor* requestor = servicesRequestor())
            requestor->addListener(listener);
    }
    void removeServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        if (cc::CWebServicesRequestor* requestor = servicesRequestor())
            requestor->removeListener(listener);
    }
    cc::CWebServicesRequestResult executeServicesRequest(int type,
                                                         const cc::CWebServicesRequestParams& params) override
    {
        cc::CWebServicesRequestor* requestor = servicesRequestor();
        // Request id 0 with an error text id lets the caller handle a missing requestor like any
        // other request that could not start.
        if (!requestor)
            return cc::CWebServicesRequestResult{0, "error-message.operation-failed"};
        return requestor->executeRequest(type, params, 0, 0);
    }
    bool isLoggedIn() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model && model->isAuthorized();
    }
    uint32_t avatarId() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->account().info().avatar : 0;
    }
    CStringUtf8 avatarCachePath(uint32_t avatarId) override
    {
        const CStringUtf8 folder = gui::avatarCacheFolder();
        // Stops here so that no path is built from an empty folder name.
        return folder.empty() ? CStringUtf8() : gui::avatarFilePath(folder, avatarId);
    }
    void queueAvatarRequested(uint32_t avatarId) override
    {
        cdm::CClientDataModel* model = dataModel();
        if (!model)
            return;
        // Ownership moves into the queue with the push, so the object id has to be set before it
        // and the pointer not used after it.
        auto notification = std::make_unique<cdm::CNotification>(cdm::CNotification::ntAvatarRequested);
        notification->setObjectId(avatarId);
        model->notificationQueue().push(std::move(notification));
    }
    const lum::base::IClock& clock() override { return lum::base::systemClock(); }

private:
    static cc::CWebServicesRequestor* servicesRequestor() { return managerWebServicesRequestor(); }
    static cdm::CClientDataModel* dataModel() { return managerDataModel(); }
};

} // namespace

void setSupportFormsServices(ISupportFormsServices* services)
{
    s_supportServices = services;
}

ISupportFormsServices& supportFormsServices()
{
    if (s_supportServices)
        return *s_supportServices;
    // Built at the first call that finds nothing installed and kept until the program ends, so the
    // returned reference stays valid.
    static CAppManagerSupportServices managerServices;
    return managerServices;
}

CStringUtf8 plainBoxText(const CStringUtf8& text)
{
    const QString plain = QString::fromUtf8(text.c_str(), int(text.size()));
    // Text that doesn't look like markup is returned untouched. Otherwise escaping has to come
    // before the line breaks are put in, or the break tags would be escaped too; they are needed
    // because HTML treats a bare newline as a space.
    if (!Qt::mightBeRichText(plain))
        return text;
    // Boxes guess the format: escaped markup in a paragraph reads as the text itself.
    const QByteArray html =
        (QStringLiteral("<p>") + plain.toHtmlEscaped().replace('\n', QStringLiteral("<br>")) +
         QStringLiteral("</p>"))
            .toUtf8();
    return CStringUtf8(html.constData(), size_t(html.size()));
}

CStringUtf8 supportLanguageCode()
{
    return CLocalizedStringBundle::instance().suffix();
}

} // namespace Poker::forms
