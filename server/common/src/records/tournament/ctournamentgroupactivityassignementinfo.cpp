/*
 * Describes the record that ties a tournament to a group activity through one field list.
 */
#include "records/tournament/ctournamentgroupactivityassignementinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// The macro below takes its fields from this tuple, so a new member must be added here to become
// part of the record.
constexpr std::tuple kTournamentGroupActivityAssignementInfoFields{
    field<U32>("id", &CTournamentGroupActivityAssignementInfo::m_id),
    field<U32>("tournamentId", &CTournamentGroupActivityAssignementInfo::m_tournamentId),
    field<U32>("groupActivityId", &CTournamentGroupActivityAssignementInfo::m_groupActivityId),
    field<Bool>("archived", &CTournamentGroupActivityAssignementInfo::m_archived),
};

KAV_RECORD_FROM_FIELDS(CTournamentGroupActivityAssignementInfo, kTournamentGroupActivityAssignementInfoFields,
                       "CTournamentGroupActivityAssignementInfo( ", ", ", " )")

} // namespace Poker
