#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::cdm
{

// What the notification sinks read of the data model's session.
class IClientSessionState
{
public:
    virtual ~IClientSessionState() = default;

    // Whether a request is pending on the lobby (selector 0: or on any game server).
    virtual bool hasPendingRequests(int selector) = 0;
    // Sets the per-login "authorization required was handled" flag; true when it
    // was clear (the login request clears it).
    virtual bool markAuthorizationRequired() = 0;
    virtual bool isAuthorized() = 0;
    // The logged-in player's nick; empty when unknown.
    virtual lum::base::CStringUtf8 loggedInNick() = 0;
};

} // namespace Poker::cdm
