#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace lum::base
{
class IClock;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CAppGameOptions;
class CAppPlayerLimits;
class CNotificationPump;
class CWebServicesRequestor;
} // namespace Poker::cc

namespace Poker::forms
{

// What the responsible-gaming forms ask of the application: the session, the player's limits
// with their setters, the stakes the room allows and the clock. The program's answers go through
// the application manager; tests install their own.
class IResponsibleGamingServices
{
public:
    virtual ~IResponsibleGamingServices() = default;

    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;
    // The player's limits and the session-duration limit; null before the start.
    virtual cc::CAppPlayerLimits* limits() = 0;
    // The configuration's "TableAllowedLowBets" (minor units, in its order).
    virtual std::vector<int64_t> tableAllowedLowBets() = 0;
    virtual const lum::base::IClock& clock() = 0;
    // The player's options (the VIP card's suit); null before the start.
    virtual cc::CAppGameOptions* gameOptions() = 0;
    // The lobby's state has arrived, the player is logged in and no "SetPersonalGroupActivity"
    // is waiting for the lobby's reply.
    virtual bool mayChooseGroupActivity() = 0;
    virtual void requestSetPersonalGroupActivity(const lum::base::CStringUtf8& name,
                                                 const void* requester) = 0;
    // The room's web API (the nickname check and change); null when there is none.
    virtual cc::CWebServicesRequestor* webServicesRequestor() { return nullptr; }
    // The configuration's "MinNicknameLength" and "MaxNicknameLength".
    virtual uint32_t minNicknameLength() { return 4; }
    virtual uint32_t maxNicknameLength() { return 16; }
};

// The installed services (not owned); null restores the application manager's.
void setResponsibleGamingServices(IResponsibleGamingServices* services);
IResponsibleGamingServices& responsibleGamingServices();

} // namespace Poker::forms
