#include "records/club/cclubplayerhistoryinfofortournament.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubPlayerHistoryInfoForTournamentFields{
    field<U32>("tournamentId", &CClubPlayerHistoryInfoForTournament::m_tournamentId),
    field<Str>("tournamentName", &CClubPlayerHistoryInfoForTournament::m_tournamentName),
    field<U32>("clubId", &CClubPlayerHistoryInfoForTournament::m_clubId),
    field<Str>("clubName", &CClubPlayerHistoryInfoForTournament::m_clubName),
    field<I8, Key<gameTypeKey>>("gameType", &CClubPlayerHistoryInfoForTournament::m_gameType),
    field<I8, Key<potTypeKey>>("potType", &CClubPlayerHistoryInfoForTournament::m_potType),
    field<Str>("startedStamp", &CClubPlayerHistoryInfoForTournament::m_startedStamp),
    field<Str>("endedStamp", &CClubPlayerHistoryInfoForTournament::m_endedStamp),
    field<P64>("buyin", &CClubPlayerHistoryInfoForTournament::m_buyin),
    field<P64>("prize", &CClubPlayerHistoryInfoForTournament::m_prize),
    field<I8, Key<moneyTypeKey>>("moneyType", &CClubPlayerHistoryInfoForTournament::m_moneyType),
    field<I32>("place", &CClubPlayerHistoryInfoForTournament::m_place),
    field<I8, Dec>("tournamentType", &CClubPlayerHistoryInfoForTournament::m_tournamentType),
};

KAV_RECORD_FROM_FIELDS(CClubPlayerHistoryInfoForTournament, kClubPlayerHistoryInfoForTournamentFields,
                       "CClubPlayerHistoryInfoForTournament( ", ", ", ")")

} // namespace Poker
