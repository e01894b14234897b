#include "records/club/cclubunioninfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubUnionInfoFields{
    field<U32>("id", &CClubUnionInfo::m_id),
    field<Str>("name", &CClubUnionInfo::m_name),
    field<U32>("unionOwnerClubId", &CClubUnionInfo::m_unionOwnerClubId),
    field<P64>("unionJackpot", &CClubUnionInfo::m_unionJackpot),
    field<I8, Dec>("gamePermissionSchema", &CClubUnionInfo::m_gamePermissionSchema),
    field<Bool>("archived", &CClubUnionInfo::m_archived),
    field<U32>("searchId", &CClubUnionInfo::m_searchId),
    field<U32>("maxClubsPerUnion", &CClubUnionInfo::m_maxClubsPerUnion),
    field<F64, Double>("tableCreationComissionPart", &CClubUnionInfo::m_tableCreationComissionPart),
    field<F64, Double>("tournamentCreationComissionPart", &CClubUnionInfo::m_tournamentCreationComissionPart),
    field<U32>("groupActivityId", &CClubUnionInfo::m_groupActivityId),
    field<I8, Dec>("maxRoleForUnionMembers", &CClubUnionInfo::m_maxRoleForUnionMembers),
};

KAV_RECORD_FROM_FIELDS(CClubUnionInfo, kClubUnionInfoFields, "ClubUnionInfo( ", ", ", "")

} // namespace Poker
