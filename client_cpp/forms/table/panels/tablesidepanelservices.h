#pragma once
// What the table's side panels (information lists, insurance, anti-bot prompt, layout menu) ask of
// the application beyond their table window: requests to the data model, the mini configuration,
// the club purchasing service, the room's pages and the table windows' arrangement. The program
// installs the application manager's; tests install a recording double. GUI thread only.

#include "cdm/ctournamenttablesummary.h"
#include "clientcore/store/cclubpurchasingproduct.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <vector>

namespace Poker::cc
{
class IClubPurchasingServiceEvents;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class ITableSidePanelServices
{
public:
    // The manager's arrangement of the table windows (tablesLayoutKind).
    enum LayoutKind
    {
        layoutNone = 0,
        layoutTile = 1,
        layoutCascade = 2,
        layoutSaved = 3
    };

    virtual ~ITableSidePanelServices() = default;

    // --- clocks and chance ---
    // The time of day (what the stores stamp their records with).
    virtual const lum::base::IClock& clock() = 0;
    // A clock that never goes back (countdowns), in microseconds.
    virtual int64_t monotonicMicroseconds() = 0;
    // A uniformly drawn value.
    virtual uint32_t randomValue() = 0;

    // --- tournament information ---
    // "TournamentPrizeDistributionRequest" with the requester.
    virtual void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) = 0;
    virtual cdm::CTournamentTableSummary tournamentStandings(uint32_t tournamentId) = 0;

    // --- insurance ---
    // "InsuranceDecision".
    virtual void requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t amount,
                                          const std::vector<uint32_t>& outs, const void* requester) = 0;
    // The mini configuration's insurance odds (-1 for none).
    virtual float insuranceOdds(int32_t gameType, uint32_t outs) = 0;
    // Minor units per major unit of the money type (1 when unknown).
    virtual int64_t currencyMultiplier(int32_t moneyType) = 0;
    // The club products that buy decision time (kind 'I').
    virtual std::vector<cc::CClubPurchasingProduct> timeProducts() = 0;
    // Loads the list that holds them (operation kind 5); a registered listener hears its outcome.
    static constexpr int kTimeProductsKind = 5;
    virtual void requestTimeProducts(cc::IClubPurchasingServiceEvents* listener) = 0;
    // Buys the product (purchase kind 2, club 0, quantity 0) with the extra data.
    virtual void purchase(cc::IClubPurchasingServiceEvents* listener,
                          const cc::CClubPurchasingProductPtr& product,
                          const lum::base::CStringUtf8& extraData) = 0;
    // Whether the listener hears the purchase outcomes.
    virtual void listenToPurchases(cc::IClubPurchasingServiceEvents* listener, bool listen) = 0;

    // --- pages and configuration ---
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& option) = 0;
    // The room's page (http(s) only; the session token only to the room's hosts).
    virtual void openWebPage(const lum::base::CStringUtf8& url) = 0;
    virtual bool antiBotEnabled() = 0;
    // Closes the table window registered under the id (not brought forward); false: none.
    virtual bool closeTableWindow(const lum::base::CStringUtf8& id, int result) = 0;

    // --- table layouts ---
    virtual bool isLoggedIn() = 0;
    // The login dialog over the owner; true when the player logged in.
    virtual bool runLogin(gui::IPokerDialog* owner) = 0;
    virtual void arrangeTablesTile() = 0;
    virtual void arrangeTablesCascade() = 0;
    virtual void saveTablesLayout(const lum::base::CStringUtf8& name) = 0;
    virtual void applyTablesLayout(const lum::base::CStringUtf8& name) = 0;
    // Forgets the current layout when a window no longer stands where it put it.
    virtual void checkTablesLayout() = 0;
    virtual int tablesLayoutKind() = 0;
    virtual lum::base::CStringUtf8 tablesLayoutName() = 0;
    virtual std::vector<lum::base::CStringUtf8> tablesLayoutNames() = 0;
};

// The installed services (not owned; null: the application manager's).
void setTableSidePanelServices(ITableSidePanelServices* services);
ITableSidePanelServices& tableSidePanelServices();

} // namespace Poker::forms
