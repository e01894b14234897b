#pragma once
// What the spin-and-go panels ask of the application: the player's login, the fast registration
// option, the room's spin-and-go buy-in levels, the registration request and the lobby
// information of the tournaments it registered, and the registration dialog. The data model and
// application manager answer unless a test installs its own.

#include "cdm/config/cminiconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include <cstdint>
#include <vector>

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class ISpinAndGoServices
{
public:
    virtual ~ISpinAndGoServices() = default;

    virtual bool isLoggedIn() const = 0;
    virtual bool fastTournamentRegistration() const = 0;
    // The buy-in levels of the server's configuration, in its order.
    virtual std::vector<CMiniConfig::SpinPrizeItem> spinPrizeTable() const = 0;
    // A request of the type waits for its reply (lobby or game dispatcher).
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual void requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments,
                                                  int32_t moneyType, const void* requester) = 0;
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    // Runs the registration confirmation modally over the owner for the count of games; its result.
    virtual int runRegistrationDialog(gui::IPokerDialog& owner, const Poker::CTournamentInfoEx& tournament,
                                      unsigned count) = 0;
};

// The installed services (not owned); null restores the application's.
void setSpinAndGoServices(ISpinAndGoServices* services);
ISpinAndGoServices& spinAndGoServices();

} // namespace Poker::forms
