#pragma once
// What the lobby's side panels (jackpots, cashier corner) ask of the data model and of the
// program: the lobby figures, the player's money, the cashier and the login dialog.

#include "cdm/stores/cloginstate.h"

#include <cstdint>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class ILobbyPanelsModel
{
public:
    virtual ~ILobbyPanelsModel() = default;

    // The lobby server's client configuration was handled.
    virtual bool isReady() const = 0;
    // A copy of the last lobby figures, taken under the data model's lock.
    virtual cdm::CLobbyStateInfo lobbyState() const = 0;
    virtual bool isLobbyStateReceived() const = 0;
    // The money type of the jackpot amounts ("JackpotMoneyType"; 'R' when none is set).
    virtual int32_t jackpotMoneyType() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual int64_t money(int32_t moneyType) const = 0;
    // The web cashier, brought to the front.
    virtual void openCashier() = 0;
    // The login dialog over the parent; true when the player is logged in afterwards.
    virtual bool showLoginDialog(gui::IPokerDialog& parent) = 0;
};

// The installed model (tests) or the one over the session's client data model; null when
// neither exists.
ILobbyPanelsModel* lobbyPanelsModel(cdm::IClientSessionState* session);
void setLobbyPanelsModel(ILobbyPanelsModel* model);

} // namespace Poker::forms
