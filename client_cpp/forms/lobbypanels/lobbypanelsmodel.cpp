// The side panels' model over the client data model.

#include "forms/lobbypanels/ilobbypanelsmodel.h"

#include "cdm/cclientdatamodel.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "utils/loginlaunch.h"

#include <memory>

namespace Poker::forms
{

namespace
{

ILobbyPanelsModel* s_installedPanelsModel = nullptr;

class CDataModelPanelsModel : public ILobbyPanelsModel
{
public:
    explicit CDataModelPanelsModel(cdm::CClientDataModel& model) : m_model(model) {}

    bool isReady() const override { return m_model.isConfigurationApplied(); }
    cdm::CLobbyStateInfo lobbyState() const override { return m_model.credentials().lobbyState(); }
    bool isLobbyStateReceived() const override
    {
        return !m_model.credentials().lobbyStateReceivedAt().empty();
    }
    int32_t jackpotMoneyType() const override
    {
        const int32_t type = m_model.miniConfig().jackpotMoneyType();
        return type > 0 ? type : 'R';
    }
    bool isLoggedIn() const override { return m_model.isAuthorized(); }
    int64_t money(int32_t moneyType) const override { return m_model.account().money(moneyType); }
    void openCashier() override
    {
        if (CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, lum::base::CStringUtf8()))
            cashier->bringToFront();
    }
    bool showLoginDialog(gui::IPokerDialog& parent) override
    {
        if (m_model.isAuthorized())
            return true;
        utils::runLoginDialog(&m_model, parent.notificationPump(), &parent);
        return m_model.isAuthorized();
    }

    cdm::CClientDataModel& m_model;
};

} // namespace

ILobbyPanelsModel* lobbyPanelsModel(cdm::IClientSessionState* session)
{
    if (s_installedPanelsModel != nullptr)
        return s_installedPanelsModel;
    static std::unique_ptr<CDataModelPanelsModel> s_model;
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    if (!s_model || &s_model->m_model != model)
        s_model = std::make_unique<CDataModelPanelsModel>(*model);
    return s_model.get();
}

void setLobbyPanelsModel(ILobbyPanelsModel* model)
{
    s_installedPanelsModel = model;
}

} // namespace Poker::forms
