#include "records/club/cclubmembershiprequestinfo.h"

#include "clubrequestwire.h"

namespace Poker
{

using namespace recordfields;

constexpr auto kClubMembershipRequestInfoFields =
    std::tuple_cat(clubrequestwire::head<CClubMembershipRequestInfo>(),
                   std::tuple{
                       field<Str>("comment", &CClubMembershipRequestInfo::m_comment),
                       field<Str>("requestText", &CClubMembershipRequestInfo::m_requestText),
                       field<Str>("playerNick", &CClubMembershipRequestInfo::m_playerNick),
                       field<U32>("playerAvatarId", &CClubMembershipRequestInfo::m_playerAvatarId),
                   });

KAV_RECORD_FROM_FIELDS(CClubMembershipRequestInfo, kClubMembershipRequestInfoFields,
                       "ClubMembershipRequestInfo( ", ",", " )")

} // namespace Poker
