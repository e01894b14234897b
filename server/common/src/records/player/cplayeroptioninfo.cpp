/*
 * Carries one player option as a key and a value, both strings, with one table for bytes and text.
 */
#include "records/player/cplayeroptioninfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPlayerOptionInfoFields{
    field<Str>("key", &CPlayerOptionInfo::m_key),
    field<Str>("value", &CPlayerOptionInfo::m_value),
};

KAV_RECORD_FROM_FIELDS(CPlayerOptionInfo, kPlayerOptionInfoFields, "CPlayerOptionInfo( ", ", ", " )")

} // namespace Poker
