#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::forms
{

// A copy of what the classic cashier shows of the logged-in player, taken when it fills itself.
struct CClassicCashierAccount
{
    struct CMoney
    {
        int64_t balance = 0;
        int64_t tableStacks = 0;
    };
    struct CCurrency
    {
        int32_t moneyType = 0;
        // The currency's "real-mt" flag.
        bool realMoney = false;
    };

    lum::base::CStringUtf8 nick, displayName, firstName, familyName;
    lum::base::CStringUtf8 country, zipCode, state, city, address, eMail;
    // By money type.
    std::map<int32_t, CMoney> money;
    int64_t tournamentMoney = 0;
    int64_t blockedMoney = 0;
    // The name of the player's level; empty when the room's list lacks it.
    lum::base::CStringUtf8 playerLevel;
    int32_t vipStatus = 0;
    // The room's currencies in the store's order.
    std::vector<CCurrency> currencies;

    int64_t balance(int32_t moneyType) const;
    int64_t tableStacks(int32_t moneyType) const;
};

// What the classic cashier asks of the application beyond the cashier forms' services. The
// application manager's data model answers unless a test installs its own.
class IClassicCashierServices
{
public:
    static constexpr int32_t kDefaultInPlaySeconds = 30;

    virtual ~IClassicCashierServices() = default;

    virtual CClassicCashierAccount account() = 0;
    // "GetPlayerBalanceWithTableStacks" for the money type; the answer comes back as an account
    // update tagged "tableStacks".
    virtual void requestBalanceWithTableStacks(int32_t moneyType, const void* requester) = 0;
    // The configuration's "InPlayMoneyUpdateInterval" in seconds (30 when it has none).
    virtual int32_t inPlayUpdateSeconds() = 0;
};

// The installed services (not owned); null restores the application manager's.
void setClassicCashierServices(IClassicCashierServices* services);
IClassicCashierServices& classicCashierServices();

} // namespace Poker::forms
