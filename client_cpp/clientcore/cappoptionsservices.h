#pragma once

#include "clientcore/cappgameoptions.h"
#include "clientcore/cappserveroptions.h"
#include "clientcore/cfavoriteseats.h"
#include "clientcore/cplayernotes.h"

#include <memory>

namespace Poker::cc
{

// What the manager keeps of the player's options from start to stop: the game options over the
// data model, the notes, the favourite seats and the handling of the server's option answers.
struct CAppOptionsServices
{
    CAppOptionsServices(std::unique_ptr<IGameOptionsModel> ownModel, IGameOptionsModel& model,
                        const lum::base::IClock& clock)
        : ownModel(std::move(ownModel)), gameOptions(model),
          serverOptions(gameOptions, notes, seats, model, clock)
    {
    }

    std::unique_ptr<IGameOptionsModel> ownModel;
    CAppGameOptions gameOptions;
    CPlayerNotes notes;
    CFavoriteSeats seats;
    CAppServerOptions serverOptions;
};

} // namespace Poker::cc
