#include "records/club/cclubtournamentregistrationrequestinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubTournamentRegistrationRequestInfoFields{
    field<U32>("id", &CClubTournamentRegistrationRequestInfo::m_id),
    field<U32>("clubId", &CClubTournamentRegistrationRequestInfo::m_clubId),
    field<U32>(nullptr, &CClubTournamentRegistrationRequestInfo::m_tournamentId),
    field<U32>("playerId", &CClubTournamentRegistrationRequestInfo::m_playerId),
    field<U8>("playerEntryIdx", &CClubTournamentRegistrationRequestInfo::m_playerEntryIdx),
    field<Bool>("reviewed", &CClubTournamentRegistrationRequestInfo::m_reviewed),
    field<Bool>("accepted", &CClubTournamentRegistrationRequestInfo::m_accepted),
    field<Str>("requestTimestamp", &CClubTournamentRegistrationRequestInfo::m_requestTimestamp),
    field<Str>("decisionTimestamp", &CClubTournamentRegistrationRequestInfo::m_decisionTimestamp),
    field<Str>("playerNick", &CClubTournamentRegistrationRequestInfo::m_playerNick),
    field<U32>("playerAvatarId", &CClubTournamentRegistrationRequestInfo::m_playerAvatarId),
};

KAV_RECORD_FROM_FIELDS(CClubTournamentRegistrationRequestInfo, kClubTournamentRegistrationRequestInfoFields,
                       "ClubTournamentRegistrationRequestInfo( ", ",", " )")

} // namespace Poker
