#pragma once
// What a table window asks while it enables its controls and mirrors the player's away state:
// the away request, the connection indicator, the lobby configuration, the other table windows'
// sit-out states and the anti-bot flag of the application.

#include <cstdint>

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class ITableControlsServices
{
public:
    virtual ~ITableControlsServices() = default;

    // The data model and the application manager behind the session (null: no requests).
    static ITableControlsServices* forSession(cdm::IClientSessionState* session);

    // "GoToAway".
    virtual void goToAway(uint32_t tableId, uint32_t entryIdx, const void* requester) = 0;
    // The connection quality level, 0 (best) to 4.
    virtual int connectionQuality() = 0;
    // A "Login" awaits its reply.
    virtual bool isLoginPending() = 0;
    // The lobby's client configuration has arrived.
    virtual bool lobbyConfigurationReceived() = 0;
    // Table windows where the player is away or has ticked a sit-out box (counted up to two).
    virtual int sittingOutTableCount() = 0;
    // A table window has the player seated and not away.
    virtual bool hasTableInPlay() = 0;
    // The player passed the anti-bot prompt (for the whole application).
    virtual void setAntiBotPassed() = 0;
};

} // namespace Poker::forms
