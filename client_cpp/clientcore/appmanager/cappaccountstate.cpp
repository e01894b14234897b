/*
 * Reacts to account updates of a login: the first one records the shown name, sends the analytics
 * reports and moves the lobby filters to the preferred currency. m_accountSeen separates that
 * first update from later ones, and onLoggedOut clears it for the next login. Outside effects go
 * through the model interface and the filter pointers.
 */
#include "clientcore/appmanager/cappaccountstate.h"

#include "lum/logging/clogger.h"

#include <string>
#include <utility>

namespace Poker::cc
{

namespace
{
lum::base::logging::CLogger s_appAccountStateLogger("CC.Account");
}

CAppAccountState::CAppAccountState(IAccountStateModel& model,
                                   const std::vector<IAppLobbyFilter*>& tableFilters,
                                   const std::vector<IAppLobbyFilter*>& tournamentFilters)
    : m_model(model), m_tableFilters(tableFilters), m_tournamentFilters(tournamentFilters)
{
}

void CAppAccountState::onAccountUpdated()
{
    const bool firstUpdate = !m_accountSeen;
    if (firstUpdate)
    {
        m_analyticsUserName = m_model.shownName();
        if (m_signUpPending && m_model.isAuthorized())
            m_model.reportSignUp(m_analyticsUserName);
        if (m_model.isAuthorized())
            m_model.reportLogin(m_analyticsUserName);
    }
    // Outside a pending sign-up only the first update gets here, so later ones leave filters
    // chosen since then alone. The call comes last because it changes and saves filters.
    if (m_model.isAuthorized() && (m_signUpPending || firstUpdate) && applyPreferredCurrency())
    {
        // The lobby lists are filtered again.
        m_model.postNotification(kTablesFilterChanged);
        m_model.postNotification(kTournamentsFilterChanged);
        m_model.postNotification(kOtherFiltersChanged);
    }
    m_accountSeen = true;
}

bool CAppAccountState::applyPreferredCurrency()
{
    const uint32_t id = m_model.preferredCurrencyId();
    if (id == 0)
        return false;
    IAccountStateModel::CCurrency currency;
    if (!m_model.currency(id, currency))
    {
        s_appAccountStateLogger.log(
            lum::base::logging::LevelError,
            lum::base::CStringUtf8("preferred currency " + std::to_string(id) + " is unknown"));
        return false;
    }
    // Bit 0 of the flags must be set and the money type must not be the placeholder '_'.
    if (currency.moneyType == '_' || (currency.flags & 1u) == 0)
        return false;
    if (!m_model.isMoneyTypeAccepted(currency.moneyType))
        return false;
    bool changed = false;
    const auto apply = [&](const std::vector<IAppLobbyFilter*>& filters)
    {
        for (IAppLobbyFilter* filter : filters)
        {
            // A filter already on this money type is neither saved nor counted, so an unchanged
            // lobby gets no notifications.
            if (filter->usesMoneyType() && filter->moneyType() == currency.moneyType)
                continue;
            filter->setMoneyType(currency.moneyType);
            filter->setUsesMoneyType(true);
            filter->save();
            changed = true;
        }
    };
    // Bit 1 selects the table filters, bit 2 the tournament filters: flags 5 (1 + 4) touch
    // tournaments only, 7 both.
    if (currency.flags & 2u)
        apply(m_tableFilters);
    if (currency.flags & 4u)
        apply(m_tournamentFilters);
    return changed;
}

void CAppAccountState::onLoggedOut()
{
    m_signUpPending = false;
    m_accountSeen = false;
}

void CAppAccountState::reportSignUpCompleted()
{
    if (m_model.isAuthorized())
        m_model.reportSignUp(m_analyticsUserName);
}

void CAppAccountState::reportLogin()
{
    if (m_model.isAuthorized())
        m_model.reportLogin(m_analyticsUserName);
}

} // namespace Poker::cc
