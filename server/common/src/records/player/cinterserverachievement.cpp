/*
 * Describes CInterserverAchievement in one tuple for bytes and text. Its type, value and stamp
 * entries have the same wire types and follow each other in the same order as those of
 * CPlayerAchievement.
 */
#include "records/player/cinterserverachievement.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kInterserverAchievementFields{
    field<I32>("command", &CInterserverAchievement::m_command),
    field<U32>("playerId", &CInterserverAchievement::m_playerId),
    field<I32>("type", &CInterserverAchievement::m_type),
    field<P64>("value", &CInterserverAchievement::m_value),
    field<Str>("stamp", &CInterserverAchievement::m_stamp),
    field<U32>("tableId", &CInterserverAchievement::m_tableId),
};

KAV_RECORD_WIRE_FROM_FIELDS(CInterserverAchievement, kInterserverAchievementFields,
                            "CInterserverAchievement( ", ", ", " )")

} // namespace Poker
