/*
 * One table of fields describes a club feature, and the two macros at the end derive its bytes and
 * its text from it, so a field is added or moved in a single place.
 */
#include "records/club/cclubfeatureinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubFeatureInfoFields{
    field<U32>("clb", &CClubFeatureInfo::m_clb),
    field<I8, Converted<clubFeatureTypeConverter>>("FT", &CClubFeatureInfo::m_FT),
    field<Bool>("on", &CClubFeatureInfo::m_on),
    field<Str>("exp", &CClubFeatureInfo::m_exp),
    field<U32>("expc", &CClubFeatureInfo::m_expc),
    field<U32>("lvl", &CClubFeatureInfo::m_lvl),
    field<U32>("lcmmgr", &CClubFeatureInfo::m_lcmmgr),
    field<U32>("lcmmbr", &CClubFeatureInfo::m_lcmmbr),
    field<Bool>("latcu", &CClubFeatureInfo::m_latcu),
    field<Bool>("latju", &CClubFeatureInfo::m_latju),
};

// The feature type goes out as an I8 and prints through its converter.
KAV_RECORD_BYTES_FROM_FIELDS(CClubFeatureInfo, kClubFeatureInfoFields)

KAV_RECORD_TEXT_THROUGH_FIELDS(CClubFeatureInfo, kClubFeatureInfoFields, ", ")

} // namespace Poker
