/*
 * Keeps what the client knows of its lobby session behind one mutex: flags, credentials, starting
 * balances and the latest lobby figures. Methods lock for their own duration and getters return
 * copies, so a single call is consistent, but a pair such as login and password read in two calls
 * may straddle a change. A null login time means that no login has been recorded since the session
 * began.
 */
#include "cdm/stores/cloginstate.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

// The clock is held by reference and must outlive this object.
CLoginState::CLoginState(const lum::base::IClock& clock)
    : m_clock(clock), m_loginTime(lum::base::nullDateTime()),
      m_lobbyStateReceivedAt(lum::base::nullDateTime())
{
}

void CLoginState::reset()
{
    CMutexGuard guard(m_mutex);
    m_configured = false;
    m_lobbyState = CLobbyStateInfo();
}

// The login name and the refused flag are kept.
void CLoginState::onLogout()
{
    CMutexGuard guard(m_mutex);
    m_authorized = false;
    m_loginTime = lum::base::nullDateTime();
    m_startingBalances.clear();
    m_password.clear();
}

void CLoginState::resetSession()
{
    CMutexGuard guard(m_mutex);
    m_loginTime = lum::base::nullDateTime();
    m_startingBalances.clear();
}

void CLoginState::onLoginSucceeded()
{
    CMutexGuard guard(m_mutex);
    m_authorized = true;
    // Only the first login sets the time: after a login at 10:00, a drop and a new login at 10:20,
    // it stays 10:00 until onLogout or resetSession clears it.
    if (lum::base::isNullDateTime(m_loginTime))
        m_loginTime = lum::base::utcNowAsString(m_clock);
}

bool CLoginState::isConfigured() const
{
    CMutexGuard guard(m_mutex);
    return m_configured;
}

void CLoginState::setConfigured(bool configured)
{
    CMutexGuard guard(m_mutex);
    m_configured = configured;
}

bool CLoginState::isAuthorized() const
{
    CMutexGuard guard(m_mutex);
    return m_authorized;
}

void CLoginState::setAuthorized(bool authorized)
{
    CMutexGuard guard(m_mutex);
    m_authorized = authorized;
}

CStringUtf8 CLoginState::loginTime() const
{
    CMutexGuard guard(m_mutex);
    return m_loginTime;
}

bool CLoginState::hasStartingBalance(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    return m_startingBalances.count(moneyType) != 0;
}

// Zero can mean a stored zero or nothing stored; hasStartingBalance tells them apart.
int64_t CLoginState::startingBalance(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_startingBalances.find(moneyType);
    return it == m_startingBalances.end() ? 0 : it->second;
}

void CLoginState::setStartingBalance(int32_t moneyType, int64_t amount)
{
    CMutexGuard guard(m_mutex);
    m_startingBalances[moneyType] = amount;
}

bool CLoginState::setStartingBalanceOnce(int32_t moneyType, int64_t amount)
{
    CMutexGuard guard(m_mutex);
    // emplace leaves an existing entry alone: 500 followed by 700 keeps 500 and returns false.
    return m_startingBalances.emplace(moneyType, amount).second;
}

void CLoginState::setCredentials(const CStringUtf8& login, const CStringUtf8& password)
{
    CMutexGuard guard(m_mutex);
    m_login = login;
    m_password = password;
    // Cleared under the same lock, so new credentials never appear with the old refusal.
    m_refused = false;
}

void CLoginState::setRefused(bool refused)
{
    CMutexGuard guard(m_mutex);
    m_refused = refused;
}

bool CLoginState::isRefused() const
{
    CMutexGuard guard(m_mutex);
    return m_refused;
}

CStringUtf8 CLoginState::login() const
{
    CMutexGuard guard(m_mutex);
    return m_login;
}

CStringUtf8 CLoginState::password() const
{
    CMutexGuard guard(m_mutex);
    return m_password;
}

void CLoginState::setLobbyState(const CLobbyStateInfo& record)
{
    CMutexGuard guard(m_mutex);
    m_lobbyState = record;
    // The details and the non-empty count live in their own members, so they are blanked here and
    // lobbyState puts them back.
    m_lobbyState.lobbyStatDetails.clear();
    m_lobbyState.tablesNonEmpty = 0;
    m_lobbyStatDetails = record.lobbyStatDetails;
    m_tablesNonEmpty = record.tablesNonEmpty;
    m_lobbyStateReceivedAt = lum::base::utcNowAsString(m_clock);
}

CLobbyStateInfo CLoginState::lobbyState() const
{
    CMutexGuard guard(m_mutex);
    // Joined on a local copy, which leaves the stored figures without details.
    CLobbyStateInfo record = m_lobbyState;
    record.lobbyStatDetails = m_lobbyStatDetails;
    record.tablesNonEmpty = m_tablesNonEmpty;
    return record;
}

CStringUtf8 CLoginState::lobbyStateReceivedAt() const
{
    CMutexGuard guard(m_mutex);
    return m_lobbyStateReceivedAt;
}

} // namespace Poker::cdm
