#include "records/club/cclubmembershipinviteinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubMembershipInviteInfoFields{
    field<U32>("id", &CClubMembershipInviteInfo::m_id),
    field<U32>("clubId", &CClubMembershipInviteInfo::m_clubId),
    field<U32>("playerId", &CClubMembershipInviteInfo::m_playerId),
    field<Bool>("reviewed", &CClubMembershipInviteInfo::m_reviewed),
    field<Bool>("accepted", &CClubMembershipInviteInfo::m_accepted),
    field<Str>("comment", &CClubMembershipInviteInfo::m_comment),
    field<Str>("inviteTimestamp", &CClubMembershipInviteInfo::m_inviteTimestamp),
    field<Str>("decisionTimestamp", &CClubMembershipInviteInfo::m_decisionTimestamp),
};

KAV_RECORD_FROM_FIELDS(CClubMembershipInviteInfo, kClubMembershipInviteInfoFields,
                       "ClubMembershipInviteInfo( ", ",", " )")

} // namespace Poker
