#include "records/club/cclubunionmembershiprequestinfo.h"

#include "clubrequestwire.h"

namespace Poker
{

using namespace recordfields;

constexpr auto kClubUnionMembershipRequestInfoFields =
    std::tuple_cat(clubrequestwire::head<CClubUnionMembershipRequestInfo>(),
                   std::tuple{
                       field<Str>("comment", &CClubUnionMembershipRequestInfo::m_comment),
                       field<Str>("requestText", &CClubUnionMembershipRequestInfo::m_requestText),
                       field<Str>("clubName", &CClubUnionMembershipRequestInfo::m_clubName),
                       field<U32>("clubAvatarId", &CClubUnionMembershipRequestInfo::m_clubAvatarId),
                       field<U32>("clubSearchId", &CClubUnionMembershipRequestInfo::m_clubSearchId),
                   });

KAV_RECORD_FROM_FIELDS(CClubUnionMembershipRequestInfo, kClubUnionMembershipRequestInfoFields,
                       "ClubUnionMembershipRequestInfo( ", ",", " )")

} // namespace Poker
