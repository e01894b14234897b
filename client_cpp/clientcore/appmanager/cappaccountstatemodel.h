#pragma once

#include "clientcore/appmanager/cappaccountstate.h"

#include <functional>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{

// The account handling's model over the data model; the layers above give the shown-name choice,
// the form factory's money-type check and the analytics reports through hooks.
class CAppAccountStateModel : public IAccountStateModel
{
public:
    explicit CAppAccountStateModel(cdm::CClientDataModel& model) : m_model(model) {}

    bool isAuthorized() override;
    lum::base::CStringUtf8 shownName() override;
    uint32_t preferredCurrencyId() override;
    bool currency(uint32_t id, CCurrency& currency) override;
    bool isMoneyTypeAccepted(int32_t moneyType) override;
    void reportSignUp(const lum::base::CStringUtf8& userName) override;
    void reportLogin(const lum::base::CStringUtf8& userName) override;
    void postNotification(int kind) override;

    // (nick, display name) to the name shown; the nick when unset.
    std::function<lum::base::CStringUtf8(const lum::base::CStringUtf8& nick,
                                         const lum::base::CStringUtf8& display)>
        m_pickShownName;
    // Every money type when unset.
    std::function<bool(int32_t moneyType)> m_isMoneyTypeAccepted;
    std::function<void(const lum::base::CStringUtf8& userName)> m_reportSignUp;
    std::function<void(const lum::base::CStringUtf8& userName)> m_reportLogin;
    std::function<void(int kind)> m_postNotification;

private:
    cdm::CClientDataModel& m_model;
};

} // namespace Poker::cc
