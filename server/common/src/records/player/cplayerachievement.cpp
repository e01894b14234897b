/*
 * Describes CPlayerAchievement in one tuple that sets a single order for bytes and text: an I32, a
 * P64 and a string.
 */
#include "records/player/cplayerachievement.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPlayerAchievementFields{
    field<I32>("type", &CPlayerAchievement::m_type),
    field<P64>("value", &CPlayerAchievement::m_value),
    field<Str>("stamp", &CPlayerAchievement::m_stamp),
};

KAV_RECORD_WIRE_FROM_FIELDS(CPlayerAchievement, kPlayerAchievementFields, "CPlayerAchievement( ", ", ", " )")

} // namespace Poker
