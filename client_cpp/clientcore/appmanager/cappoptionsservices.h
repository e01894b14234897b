#pragma once

#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/cappserveroptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"

#include <memory>

namespace Poker::cc
{

// What the manager keeps of the player's options from start to stop: the game options over the
// data model, the notes, the favourite seats, the handling of the server's option answers and the
// login's account state.
struct CAppOptionsServices
{
    CAppOptionsServices(std::unique_ptr<IGameOptionsModel> ownModel, IGameOptionsModel& model,
                        std::unique_ptr<IAccountStateModel> ownAccountModel, IAccountStateModel& accountModel,
                        const std::vector<IAppLobbyFilter*>& tableFilters,
                        const std::vector<IAppLobbyFilter*>& tournamentFilters,
                        const lum::base::IClock& clock)
        : ownModel(std::move(ownModel)), ownAccountModel(std::move(ownAccountModel)), gameOptions(model),
          serverOptions(gameOptions, notes, seats, model, clock),
          accountState(accountModel, tableFilters, tournamentFilters)
    {
    }

    std::unique_ptr<IGameOptionsModel> ownModel;
    std::unique_ptr<IAccountStateModel> ownAccountModel;
    CAppGameOptions gameOptions;
    CPlayerNotes notes;
    CFavoriteSeats seats;
    CAppServerOptions serverOptions;
    CAppAccountState accountState;
    std::unique_ptr<IPlayerLimitsModel> limitsModel;
    std::unique_ptr<CAppPlayerLimits> limits;
    std::unique_ptr<ISessionDurationLimit> sessionLimit;
};

} // namespace Poker::cc
