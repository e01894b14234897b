#pragma once

#include "lum/base/cstringutf8.h"

#include <utility>
#include <vector>

namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::forms
{

// A lobby as the lobby services' factory and manager see it: what the forms they make and run
// over a lobby take from it. The main, tiled and extended lobbies are such windows; so is a test's
// stand-in, without any lobby built.
class ILobbyWindow
{
public:
    // A casino category: its id ("all" for all games) and display name.
    using CCasinoCategories = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;

    virtual ~ILobbyWindow() = default;

    // The lobby's dialog: the parent the dialogs run over, the requester of their requests, and
    // the skin path and loader the embedded panels are placed by.
    virtual gui::IPokerDialog& lobbyDialog() = 0;
    // The holder that owns the lobby's embedded panels (wallet, custom messages).
    virtual gui::CPokerDialogsHolder& lobbyHolder() = 0;
    // The session and pump the forms made for the lobby read and post through.
    virtual cdm::IClientSessionState* lobbySession() const = 0;
    virtual cc::CNotificationPump* lobbyPump() const = 0;
    // The shown list filtered and sorted again (a panel of the lobby changed what it holds).
    virtual void refreshList() {}
    // The casino panel's categories become the lobby's casino tabs (fromPanel: the panel sent a
    // changed list); a lobby without casino tabs ignores them.
    virtual void showCasinoCategories(const CCasinoCategories& /*categories*/, bool /*fromPanel*/) {}
};

} // namespace Poker::forms
