/*
 * Answers the account handling's questions from the data model and passes its reports and
 * notifications to the hooks. An unset hook has a neutral result: the nick is shown, the money
 * type is accepted, and a report or notification is dropped.
 */
#include "clientcore/appmanager/cappaccountstatemodel.h"

#include "cdm/cclientdatamodel.h"
#include "records/money/ccurrencyinfo.h"

using lum::base::CStringUtf8;

namespace Poker::cc
{

bool CAppAccountStateModel::isAuthorized()
{
    return m_model.isAuthorized();
}

CStringUtf8 CAppAccountStateModel::shownName()
{
    const cdm::CAccountInfo info = m_model.account().info();
    return m_pickShownName ? m_pickShownName(info.nickName, info.displayName) : info.nickName;
}

uint32_t CAppAccountStateModel::preferredCurrencyId()
{
    return m_model.account().info().preferedCurrencyId;
}

bool CAppAccountStateModel::currency(uint32_t id, CCurrency& currency)
{
    // A missing currency comes back as a record of id 0.
    const Poker::CCurrencyInfo record = m_model.currencies().getCurrency(id);
    // Id 0 is refused on its own because the record of a missing currency also has id 0 and would
    // match. On false the caller's currency keeps its earlier contents.
    if (id == 0 || record.m_id != id)
        return false;
    currency.moneyType = record.m_mt;
    currency.flags = record.m_flags;
    return true;
}

bool CAppAccountStateModel::isMoneyTypeAccepted(int32_t moneyType)
{
    return m_isMoneyTypeAccepted ? m_isMoneyTypeAccepted(moneyType) : true;
}

void CAppAccountStateModel::reportSignUp(const CStringUtf8& userName)
{
    if (m_reportSignUp)
        m_reportSignUp(userName);
}

void CAppAccountStateModel::reportLogin(const CStringUtf8& userName)
{
    if (m_reportLogin)
        m_reportLogin(userName);
}

void CAppAccountStateModel::postNotification(int kind)
{
    if (m_postNotification)
        m_postNotification(kind);
}

} // namespace Poker::cc
