// The user information panel's model over the client data model and the application manager.

#include "forms/lobbypanels/iuserinfomodel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/formskin.h"
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "utils/moneyformat.h"
#include "utils/qtpokerutils.h"

#include <memory>

namespace Poker::forms
{

namespace
{

IUserInfoModel* s_installedUserInfoModel = nullptr;

class CDataModelUserInfoModel : public IUserInfoModel
{
public:
    explicit CDataModelUserInfoModel(cdm::CClientDataModel& model) : m_model(model) {}

    bool isLoggedIn() const override { return m_model.isAuthorized(); }
    bool isAccountSeen() const override
    {
        const cc::CAppManager* manager = cc::CAppManager::instance();
        const cc::CAppAccountState* state = manager != nullptr ? manager->accountState() : nullptr;
        return state != nullptr && state->isAccountSeen();
    }
    std::vector<CCurrency> currencies() const override
    {
        std::vector<CCurrency> list;
        m_model.currencies().forEachCurrency(
            [&list](const Poker::CCurrencyInfo& currency) {
                list.push_back({currency.m_mt, currency.m_flags});
            });
        return list;
    }
    lum::base::CStringUtf8 shownName() const override
    {
        const cdm::CAccountInfo info = m_model.account().info();
        return utils::pickTranslatedName(info.nickName, info.displayName);
    }
    lum::base::CStringUtf8 levelName() const override
    {
        const auto levels = m_model.playerLevels();
        const auto level = levels.find(static_cast<uint32_t>(m_model.account().info().playerLevel));
        return level == levels.end() ? lum::base::CStringUtf8() : shownLevelName(level->second.m_name);
    }
    int32_t vipStatus() const override { return m_model.account().vipStatus(); }
    uint32_t avatarId() const override { return m_model.account().info().avatar; }
    int64_t money(int32_t moneyType) const override { return m_model.account().money(moneyType); }
    lum::base::CStringUtf8 realMoneyText() const override
    {
        return utils::formatBalances(m_model.getRealMoneyBalances());
    }
    void requestAvatar(uint32_t avatarId) override
    {
        auto request = std::make_unique<cdm::CNotification>(cdm::CNotification::ntAvatarRequested);
        request->setObjectId(avatarId);
        m_model.notificationQueue().push(std::move(request));
    }
    void openCashier() override
    {
        if (CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, lum::base::CStringUtf8()))
            cashier->bringToFront();
    }
    void openAvatarManager(gui::IPokerDialog& owner) override
    {
        IAvatarManagerHTMLDialog::runForPlayer(&owner);
    }

    cdm::CClientDataModel& m_model;
};

} // namespace

IUserInfoModel* userInfoModel(cdm::IClientSessionState* session)
{
    if (s_installedUserInfoModel != nullptr)
        return s_installedUserInfoModel;
    static std::unique_ptr<CDataModelUserInfoModel> s_model;
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    if (!s_model || &s_model->m_model != model)
        s_model = std::make_unique<CDataModelUserInfoModel>(*model);
    return s_model.get();
}

void setUserInfoModel(IUserInfoModel* model)
{
    s_installedUserInfoModel = model;
}

} // namespace Poker::forms
