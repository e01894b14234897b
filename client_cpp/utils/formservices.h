#pragma once

#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/config/ctablecashtableconfig.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::utils
{

// What the form utilities read of the server's configuration and the currency list. The
// application's data model answers unless another source is installed (tests install a
// fake); without either, the configuration's defaults are given.
class IFormServices
{
public:
    virtual ~IFormServices() = default;
    // "AllowOnlyAlphanumericCharactersInPlayerName", read under the configuration's lock.
    virtual bool allowOnlyAlphanumericPlayerName() const = 0;
    // Copies taken under the configuration's lock.
    virtual Poker::CMixedGamesConfig mixedGames() const = 0;
    virtual Poker::CTableCashTableConfig tableCashTable() const = 0;
    virtual Poker::CChineseTableCashTableConfig chineseTableCashTable() const = 0;
    // The currency record's flags of the money type; 0 when the list lacks it.
    virtual uint32_t currencyFlags(int32_t moneyType) const = 0;
    // The configuration's interval option in seconds (the default when absent).
    virtual int32_t updateInterval(const lum::base::CStringUtf8& option, int32_t defaultValue) const = 0;
    // The seat counts of "TableAllowedSeats" open to the game type (0: every type), copied
    // under the configuration's lock; none by default.
    virtual std::vector<uint32_t> allowedSeats(int32_t /*gameType*/) const { return {}; }
    // The sit-and-go sizes of "TournamentAllowedMaxPlayers", copied under the configuration's
    // lock; none by default.
    virtual std::vector<uint32_t> tournamentAllowedMaxPlayers() const { return {}; }
    // The currency record's name of the money type; empty when the list lacks it.
    virtual lum::base::CStringUtf8 currencyName(int32_t /*moneyType*/) const { return {}; }
};

// The installed source (not owned); nullptr goes back to the application's data model.
void setFormServices(const IFormServices* services);
const IFormServices& formServices();

} // namespace Poker::utils
