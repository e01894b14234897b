/*
 * Gives the account forms one place to read account rules, profile data and table figures and to
 * send account requests, without touching the application manager themselves. accountServices()
 * returns the object installed with setAccountServices, or else a built-in one that forwards each
 * call to the manager's data model. That model is looked up anew on every call, so the forms work
 * before the manager exists and follow it once it does.
 */
#include "forms/account/iaccountservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/media/ccountrieslist.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

namespace
{

// Not owned; null means the built-in services are used.
IAccountServices* s_accountServices = nullptr;

// The running application manager's answers; without one, the defaults and nothing remembered.
class CManagerAccountServices : public IAccountServices
{
public:
    CAccountRules rules() override
    {
        // Keeps the defaults of CAccountRules when there is no model; otherwise each value below
        // comes from the current configuration, so a later call can give different limits.
        CAccountRules rules;
        if (cdm::CClientDataModel* m = model())
        {
            const CMiniConfig& config = m->miniConfig();
            rules.maxPasswordLength = config.maxPasswordLength();
            rules.minPasswordLength = config.minPasswordLength();
            rules.maxNicknameLength = config.maxNicknameLength();
            rules.requireMinimumFields = config.registrationRequireMinimumFields();
            rules.requireEmail = config.registrationRequireEmail();
            rules.minNicknameLength = config.minNicknameLength();
            rules.onlyAlphanumericNick = config.allowOnlyAlphanumericCharactersInPlayerName();
            rules.maxBonusCodeLength = config.maxBonusCodeLength();
            rules.licenseAgreementUrl = config.getEndpointUrl("LicenseAgreementURL");
        }
        return rules;
    }
    lum::base::CStringUtf8 userName() override
    {
        cdm::CClientDataModel* m = model();
        if (!m)
            return lum::base::CStringUtf8();
        const cdm::CAccountInfo info = m->account().info();
        return utils::pickTranslatedName(info.nickName, info.displayName);
    }
    lum::base::CStringUtf8 email() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->account().info().eMail : lum::base::CStringUtf8();
    }
    cdm::CAccountInfo accountInfo() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->account().info() : cdm::CAccountInfo();
    }
    // Copies the needed members into plain values, so the forms hold no pointers into the
    // manager's list. The result is empty while there is no manager or no list.
    std::vector<CAccountCountry> countries() override
    {
        std::vector<CAccountCountry> list;
        cc::CAppManager* manager = cc::CAppManager::instance();
        cc::CCountriesList* countries = manager ? manager->getCountriesList() : nullptr;
        if (!countries)
            return list;
        // Null entries are skipped, so a position in the result need not match the one in the
        // source list.
        for (const cc::CCountryPtr& country : countries->countries())
            if (country)
                list.push_back(
                    {country->m_name, country->m_skinKey, country->m_minAgeToPlay, country->m_isoCode});
        return list;
    }
    lum::base::CStringUtf8 rememberedTablePassword(uint32_t tableId) override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tablesStore()->getText(tableId) : lum::base::CStringUtf8();
    }
    // 0 stands for no model, here and in maxBuyIn, so a caller cannot take it as a real limit
    // without further checks.
    int64_t minBuyIn(uint32_t tableId) override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tablesStore()->getBuyInRange(tableId).min : 0;
    }
    int64_t maxBuyIn(uint32_t tableId) override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tablesStore()->getBuyInRange(tableId).max : 0;
    }

    cdm::CGameStatistics gameTypeStatistics(int32_t gameType) override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->getGameTypeStatistics(gameType) : cdm::CGameStatistics();
    }
    const lum::base::IClock& clock() override { return lum::base::systemClock(); }
    // Without a model nothing is sent and the caller is not told, which holds for the two requests
    // below as well. The requester pointer is passed through untouched.
    void requestRegister(const cdm::CAccountInfo& account, const lum::base::CStringUtf8& password,
                         const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestRegister(account, password, requester);
    }
    void requestUpdateRegistrationInfo(const lum::base::CStringUtf8& country,
                                       const lum::base::CStringUtf8& city, const lum::base::CStringUtf8& dob,
                                       int32_t gender, const lum::base::CStringUtf8& firstName,
                                       const lum::base::CStringUtf8& familyName,
                                       const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestUpdateRegistrationInfo(country, city, dob, gender, firstName, familyName, requester);
    }
    void requestChangePassword(const lum::base::CStringUtf8& current, const lum::base::CStringUtf8& fresh,
                               const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestChangePassword(current, fresh, requester);
    }

private:
    // Null both when there is no manager and when the manager has no model, so callers have a
    // single check to make. Do not keep the pointer between calls.
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

// The object must stay alive while it is installed; passing null brings back the built-in
// services. References obtained earlier from accountServices() still point to the former object.
void setAccountServices(IAccountServices* services)
{
    s_accountServices = services;
}

IAccountServices& accountServices()
{
    if (s_accountServices)
        return *s_accountServices;
    // Created on first use and kept until the program ends, so the returned reference stays valid;
    // it holds no state of its own.
    static CManagerAccountServices managerServices;
    return managerServices;
}

} // namespace Poker::forms
