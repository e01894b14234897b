/*
 * Chooses the object that answers the wallet's questions about balances, currencies and requests.
 * An installed object takes precedence; otherwise of() keeps one default object around the
 * CClientDataModel behind the session and rebuilds it when that model changes. The default object
 * sends data questions and requests to the model, and listener calls to the web-service requestor.
 * With a null model its data answers are zero, empty or null, and its requests do nothing.
 */
#include "forms/wallet/walletformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ccurrencies.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/web/cappweburls.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "forms/formsappservices.h"
#include "forms/web/cwebpagesui.h"

#include <memory>

namespace Poker::forms
{

namespace
{

// Looked at first in each of() call, so an installed object must stay alive until null or another
// object is installed.
IWalletFormsServices* s_walletFormsServices = nullptr;

// The data model's and the running manager's answers; "nothing" without them.
class CDataModelWalletServices : public IWalletFormsServices
{
public:
    explicit CDataModelWalletServices(cdm::CClientDataModel* model) : m_model(model) {}

    // Authorization alone is not enough: a player id of 0 still counts as logged out.
    bool isLoggedIn() override { return m_model && m_model->isAuthorized() && m_model->playerId() != 0; }
    uint32_t playerId() override { return m_model ? m_model->playerId() : 0; }
    std::vector<Poker::CCurrencyInfo> currencies() override
    {
        // The records are copied out, so the caller may keep the list while the store changes.
        std::vector<Poker::CCurrencyInfo> list;
        if (m_model)
            m_model->currencies().forEachCurrency([&list](const Poker::CCurrencyInfo& c)
                                                  { list.push_back(c); });
        return list;
    }
    int64_t money(int32_t moneyType) override { return m_model ? m_model->account().money(moneyType) : 0; }
    int64_t moneyInPlay(int32_t moneyType) override
    {
        return m_model ? m_model->account().tableStacks(moneyType) : 0;
    }
    void requestGrantTicketList(const void* requester) override
    {
        if (m_model)
            m_model->requestGrantTicketList(requester);
    }
    void requestBalance(const void* requester) override
    {
        if (m_model)
            m_model->requestBalance(requester);
    }
    void requestCurrencyList(const void* requester) override
    {
        if (m_model)
            m_model->requestCurrencyList(requester);
    }
    void addServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        // Without a requestor the listener is dropped, not remembered: nothing here attaches it
        // once a requestor appears, so the caller would have to add it again.
        if (cc::CWebServicesRequestor* requestor = managerWebServicesRequestor())
            requestor->addListener(listener);
    }
    void removeServicesListener(cc::IWebServicesRequestorEvents* listener) override
    {
        if (cc::CWebServicesRequestor* requestor = managerWebServicesRequestor())
            requestor->removeListener(listener);
    }
    void openAccountPage() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Both are needed below: the model for the address, the manager to open the page and count
        // the click.
        if (!manager || !m_model)
            return;
        const lum::base::CStringUtf8 url = m_model->miniConfig().getEndpointUrl("UserAccountURL");
        if (!url.empty())
            manager->webPages().openWebPage(url);
        else
            showPageNotOpened();
        // Reached with or without an address, so a click that ends in showPageNotOpened() is
        // counted too.
        manager->trackOpenAccountClick();
    }
    // False tells the caller that no dialog was opened.
    bool openTicketsDialog() override { return false; }
    const cdm::CTablesStore* tablesStore() override { return m_model ? m_model->tablesStore() : nullptr; }
    void sendTableMoneyReturn(uint32_t tableId, int64_t amount) override
    {
        if (m_model)
            m_model->requestTableMoneyReturn(tableId, amount, nullptr);
    }

private:
    cdm::CClientDataModel* m_model;
};

} // namespace

void IWalletFormsServices::install(IWalletFormsServices* services)
{
    s_walletFormsServices = services;
}

IWalletFormsServices& IWalletFormsServices::of(cdm::IClientSessionState* session)
{
    if (s_walletFormsServices)
        return *s_walletFormsServices;
    static cdm::CClientDataModel* s_model = nullptr;
    static std::unique_ptr<CDataModelWalletServices> s_services;
    // A null session, or one of another class, gives a null model here, and the services then
    // answer "nothing".
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    // The first test matters when the very first call has a null model: s_model is null as well,
    // so comparing the models alone would leave s_services empty for the dereference below.
    if (!s_services || s_model != model)
    {
        s_model = model;
        // This destroys the previous object, so a reference from an earlier of() call must not be
        // kept across a change of model.
        s_services = std::make_unique<CDataModelWalletServices>(model);
    }
    return *s_services;
}

} // namespace Poker::forms
