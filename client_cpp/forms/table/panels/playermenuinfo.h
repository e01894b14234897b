#pragma once
// What a seat's player menu reads beyond the table window: the seated player's level name, whether
// the logged-in player may see opponents' statistics, and the statistics request. The program's
// answers come from the running client data model; tests install their own.

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::forms
{

class IPlayerMenuInfo
{
public:
    virtual ~IPlayerMenuInfo() = default;
    // The name of the level of the player seated at the table; empty when unknown.
    virtual lum::base::CStringUtf8 seatedPlayerLevelName(uint32_t tableId, uint32_t playerId) = 0;
    // The logged-in player's account lists the opponents' statistics feature ('O') switched on.
    virtual bool opponentStatisticsOn() = 0;
    // "PlayerStatisticRequest" for the player; the answer arrives as a message notification.
    virtual void requestPlayerStatistic(uint32_t playerId) = 0;
};

// The installed answers (not owned); null restores the data model's.
void setPlayerMenuInfo(IPlayerMenuInfo* info);
IPlayerMenuInfo& playerMenuInfo();

} // namespace Poker::forms
