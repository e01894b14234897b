/*
 * Describes CPlayerFeatureInfo in one tuple, which one macro turns into bytes and another into
 * text with ", " between items. m_FT travels as an I8 but prints through
 * playerFeatureTypeConverter, so its bytes do not depend on that converter.
 */
#include "records/player/cplayerfeatureinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPlayerFeatureInfoFields{
    field<U32>("plr", &CPlayerFeatureInfo::m_plr),
    field<I8, Converted<playerFeatureTypeConverter>>("FT", &CPlayerFeatureInfo::m_FT),
    field<Bool>("on", &CPlayerFeatureInfo::m_on),
    field<Str>("exp", &CPlayerFeatureInfo::m_exp),
    field<U32>("expc", &CPlayerFeatureInfo::m_expc),
    field<Str>("icon", &CPlayerFeatureInfo::m_icon),
    field<U32>("param", &CPlayerFeatureInfo::m_param),
};

KAV_RECORD_BYTES_FROM_FIELDS(CPlayerFeatureInfo, kPlayerFeatureInfoFields)

KAV_RECORD_TEXT_THROUGH_FIELDS(CPlayerFeatureInfo, kPlayerFeatureInfoFields, ", ")

} // namespace Poker
