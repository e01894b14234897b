#pragma once

#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/config/ctablecashtableconfig.h"
#include "lum/base/datetime.h"

#include <cstdint>

namespace Poker::utils
{

// What the lobby utilities read of the data model. The application installs the data
// model's implementation; tests install a fake. Without one, neutral answers are given.
class IModelServices
{
public:
    virtual ~IModelServices() = default;
    // Money type of the first currency marked as default; '_' when there is none.
    virtual int32_t defaultMoneyType() const = 0;
    // A copy of the table-cash configuration taken under the mini configuration's lock.
    virtual Poker::CTableCashTableConfig tableCashTable() const = 0;
    // Client clock minus server clock, in seconds.
    virtual int64_t clockDifference() const = 0;
    // Late-registration seconds left of the tournament's first entry, never below 0.
    virtual int64_t entryCountdown(uint32_t tournamentId) const = 0;
    // The mini configuration's "UseDisplayNameInsteadOfNickInClient".
    virtual bool useDisplayName() const = 0;
    // A copy of the mixed-games configuration taken under the mini configuration's lock.
    virtual Poker::CMixedGamesConfig mixedGamesConfig() const { return Poker::CMixedGamesConfig(); }
    // Whether the room offers clubs; the configuration has no switch for it, so they are on.
    virtual bool clubsEnabled() const { return true; }
};

// The installed services (not owned); nullptr removes them.
void setModelServices(const IModelServices* services);
const IModelServices* modelServices();

// The clock of the lobby utilities; nullptr restores the system clock.
void setClock(const lum::base::IClock* clock);
const lum::base::IClock& clock();

int32_t defaultMoneyType();
Poker::CTableCashTableConfig tableCashTable();
// The server's UTC time now as a date-time text.
lum::base::CStringUtf8 serverNowAsString();

} // namespace Poker::utils
