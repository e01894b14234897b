#include "records/club/cclubtableparticipationrequestinfo.h"

#include "clubrequestwire.h"

namespace Poker
{

using namespace recordfields;

constexpr auto kClubTableParticipationRequestInfoFields =
    std::tuple_cat(clubrequestwire::head<CClubTableParticipationRequestInfo>(),
                   std::tuple{
                       field<P64>("buyIn", &CClubTableParticipationRequestInfo::m_buyIn),
                       field<Str>("playerNick", &CClubTableParticipationRequestInfo::m_playerNick),
                       field<U32>("playerAvatarId", &CClubTableParticipationRequestInfo::m_playerAvatarId),
                   });

KAV_RECORD_FROM_FIELDS(CClubTableParticipationRequestInfo, kClubTableParticipationRequestInfoFields,
                       "ClubTableParticipationRequestInfo( ", ",", " )")

} // namespace Poker
