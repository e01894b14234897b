#include "forms/cashier/classiccashierservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/ccurrencies.h"
#include "forms/formsappservices.h"
#include "records/money/ccurrencyinfo.h"
#include "records/player/cplayerlevelinfo.h"

namespace Poker::forms
{

namespace
{

IClassicCashierServices* s_classicServices = nullptr;

// The running application manager's data model; an empty account without one.
class CAppManagerClassicCashierServices : public IClassicCashierServices
{
public:
    CClassicCashierAccount account() override
    {
        CClassicCashierAccount result;
        cdm::CClientDataModel* model = managerDataModel();
        if (!model)
            return result;
        const cdm::CAccountInfo info = model->account().info();
        result.nick = info.nickName;
        result.displayName = info.displayName;
        result.firstName = info.firstName;
        result.familyName = info.familyName;
        result.country = info.country;
        result.zipCode = info.zipCode;
        result.state = info.state;
        result.city = info.city;
        result.address = info.address;
        result.eMail = info.eMail;
        for (const cdm::CMoneyEntry& entry : model->account().moneyEntries())
            result.money[entry.moneyType] = {entry.balance, entry.tableStacks};
        // The data model keeps no tournament or blocked money: both stay 0.
        const auto levels = model->playerLevels();
        const auto level = levels.find(static_cast<uint32_t>(info.playerLevel));
        if (level != levels.end())
            result.playerLevel = level->second.m_name;
        result.vipStatus = model->account().vipStatus();
        model->currencies().forEachCurrency(
            [&result](const Poker::CCurrencyInfo& currency) {
                result.currencies.push_back(
                    {currency.m_mt, currency.hasFlag(Poker::CCurrencyInfo::flagRealMoneyType)});
            });
        return result;
    }
    void requestBalanceWithTableStacks(int32_t moneyType, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestBalanceWithTableStacks(moneyType, requester);
    }
    int32_t inPlayUpdateSeconds() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model ? model->miniConfig().getUpdateInterval("InPlayMoneyUpdateInterval",
                                                             IClassicCashierServices::kDefaultInPlaySeconds)
                     : IClassicCashierServices::kDefaultInPlaySeconds;
    }
};

} // namespace

int64_t CClassicCashierAccount::balance(int32_t moneyType) const
{
    const auto found = money.find(moneyType);
    return found == money.end() ? 0 : found->second.balance;
}

int64_t CClassicCashierAccount::tableStacks(int32_t moneyType) const
{
    const auto found = money.find(moneyType);
    return found == money.end() ? 0 : found->second.tableStacks;
}

void setClassicCashierServices(IClassicCashierServices* services)
{
    s_classicServices = services;
}

IClassicCashierServices& classicCashierServices()
{
    if (s_classicServices)
        return *s_classicServices;
    static CAppManagerClassicCashierServices managerServices;
    return managerServices;
}

} // namespace Poker::forms
