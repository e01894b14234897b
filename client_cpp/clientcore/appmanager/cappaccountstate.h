#pragma once

#include "clientcore/appmanager/iapplobbyfilter.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::cc
{

// What the account handling needs of the data model, the form factory and analytics.
class IAccountStateModel
{
public:
    struct CCurrency
    {
        int32_t moneyType = '_';
        uint32_t flags = 0;
    };

    virtual ~IAccountStateModel() = default;
    virtual bool isAuthorized() = 0;
    // The nick, or the display name when the client shows display names.
    virtual lum::base::CStringUtf8 shownName() = 0;
    virtual uint32_t preferredCurrencyId() = 0;
    // False when the data model has no currency of that id.
    virtual bool currency(uint32_t id, CCurrency& currency) = 0;
    // The form factory's check of a money type.
    virtual bool isMoneyTypeAccepted(int32_t moneyType) = 0;
    virtual void reportSignUp(const lum::base::CStringUtf8& userName) = 0;
    virtual void reportLogin(const lum::base::CStringUtf8& userName) = 0;
    // Posts a notification of that kind, without parameters, to the data model's queue.
    virtual void postNotification(int kind) = 0;
};

// The login's account state: the first account update of a login reports it to analytics and
// applies the preferred currency to the lobby filters.
class CAppAccountState
{
public:
    static constexpr int kTablesFilterChanged = 63;
    static constexpr int kTournamentsFilterChanged = 64;
    static constexpr int kOtherFiltersChanged = 65;

    // The filter lists are the manager's, which the program fills with the lobby's filters.
    CAppAccountState(IAccountStateModel& model, const std::vector<IAppLobbyFilter*>& tableFilters,
                     const std::vector<IAppLobbyFilter*>& tournamentFilters);

    void onAccountUpdated();
    void onLoggedOut();

    void setSignUpPending(bool pending) { m_signUpPending = pending; }
    bool isSignUpPending() const { return m_signUpPending; }
    bool isAccountSeen() const { return m_accountSeen; }
    const lum::base::CStringUtf8& analyticsUserName() const { return m_analyticsUserName; }

    // Reports with the kept user name, each only while a player is logged in.
    void reportSignUpCompleted();
    void reportLogin();

private:
    bool applyPreferredCurrency();

    IAccountStateModel& m_model;
    const std::vector<IAppLobbyFilter*>& m_tableFilters;
    const std::vector<IAppLobbyFilter*>& m_tournamentFilters;
    bool m_accountSeen = false;
    bool m_signUpPending = false;
    lum::base::CStringUtf8 m_analyticsUserName;
};

} // namespace Poker::cc
