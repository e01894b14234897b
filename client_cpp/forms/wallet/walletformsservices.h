#pragma once
// What the wallet panel and the seat cash return ask of the data model and the application: the
// logged-in player's balances and money in play, the currencies, the money requests, the web-service
// requestor's listeners, the account page and the tables store. The data model behind the session
// and the running manager answer unless a test installs its own.

#include "lum/base/cstringutf8.h"
#include "records/money/ccurrencyinfo.h"

#include <cstdint>
#include <vector>

namespace Poker::cc
{
class IWebServicesRequestorEvents;
}
namespace Poker::cdm
{
class CTablesStore;
class IClientSessionState;
} // namespace Poker::cdm

namespace Poker::forms
{

class IWalletFormsServices
{
public:
    virtual ~IWalletFormsServices() = default;

    // The installed services (not owned); null restores the data model's.
    static void install(IWalletFormsServices* services);
    static IWalletFormsServices& of(cdm::IClientSessionState* session);

    virtual bool isLoggedIn() = 0;
    virtual uint32_t playerId() = 0;
    // The currency store's records in its own order.
    virtual std::vector<Poker::CCurrencyInfo> currencies() = 0;
    virtual int64_t money(int32_t moneyType) = 0;
    virtual int64_t moneyInPlay(int32_t moneyType) = 0;
    // "GrantTicketListRequest", "GetBalance" and "GetCurrencyList" (the last only when none is pending).
    virtual void requestGrantTicketList(const void* requester) = 0;
    virtual void requestBalance(const void* requester) = 0;
    virtual void requestCurrencyList(const void* requester) = 0;
    virtual void addServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    virtual void removeServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    // The "UserAccountURL" page in the browser with the player's keys, and its analytics click.
    virtual void openAccountPage() = 0;
    // The tournament tickets dialog; false when the program has none.
    virtual bool openTicketsDialog() = 0;
    // --- the seat cash return
    virtual const cdm::CTablesStore* tablesStore() = 0;
    // "TableMoneyReturn" to the table's game server, not waited for.
    virtual void sendTableMoneyReturn(uint32_t tableId, int64_t amount) = 0;
};

} // namespace Poker::forms
