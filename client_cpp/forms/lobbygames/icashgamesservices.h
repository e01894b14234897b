#pragma once
// What the cash-games panels ask of the application: the configuration and login state, the
// application server, the table windows open and allowed, the lobby's statistics, the play-now
// strategy text and requests. The data model and application manager answer unless a test
// installs its own.

#include "lum/base/cstringutf8.h"
#include "records/room/clobbystatdetail.h"
#include "records/table/ctableinfo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::forms
{

class ICashGamesServices
{
public:
    virtual ~ICashGamesServices() = default;

    // The server's client configuration has been applied.
    virtual bool isReady() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual bool isAppServerConnected() const = 0;
    // A request of the type waits for its reply (lobby or game dispatcher).
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual int maxTableDialogs() const = 0;
    virtual int countOpenTableDialogs() const = 0;
    // The lobby state's statistics, in the server's order.
    virtual std::vector<Poker::CLobbyStatDetail> lobbyStatDetails() const = 0;
    virtual lum::base::CStringUtf8 makePlayNowStrategy(int32_t moneyType, int64_t fixedBuyIn,
                                                       int64_t baseStakes, int32_t potType,
                                                       int32_t allowedSeats, int32_t minPlayers,
                                                       int32_t numberOfTables, int32_t bigBlindMultiplier,
                                                       const std::vector<int32_t>& gameTypes,
                                                       const lum::base::CStringUtf8& sortBy) const = 0;
    virtual void requestTablesList(int32_t gameType, const void* requester) = 0;
    // The lobby's live cash tables of the game type (0: any).
    virtual std::vector<Poker::CTableInfo> cashTables(int32_t gameType) const = 0;
    // The stakes (low bets) tables may have, in the server's order.
    virtual std::vector<int64_t> tableAllowedLowBets() const = 0;
    // (minimum, maximum) buy-in rates of the "Default" configurations; a negative maximum is
    // unlimited: in big blinds for the pot type and big blind, in units for the unit cost.
    virtual std::pair<double, double> cashRate(int32_t potType, int64_t bigBlind) const = 0;
    virtual std::pair<double, double> chineseCashRate(int64_t unitCost) const = 0;
    // ClientPlayNowRequest with "withSitdown" true; the answer goes to the application manager.
    virtual void requestPlayNow(int32_t gameType, int32_t moneyType,
                                const lum::base::CStringUtf8& strategy) = 0;
};

// The installed services (not owned); null restores the application's.
void setCashGamesServices(ICashGamesServices* services);
ICashGamesServices& cashGamesServices();

} // namespace Poker::forms
