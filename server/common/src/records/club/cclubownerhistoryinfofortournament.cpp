#include "records/club/cclubownerhistoryinfofortournament.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubOwnerHistoryInfoForTournamentFields{
    wire<U32>(&CClubOwnerHistoryInfoForTournament::m_tournamentId),
    wire<Str>(&CClubOwnerHistoryInfoForTournament::m_tournamentName),
    wire<U32>(&CClubOwnerHistoryInfoForTournament::m_clubId),
    wire<Str>(&CClubOwnerHistoryInfoForTournament::m_clubName),
    wire<I8>(&CClubOwnerHistoryInfoForTournament::m_gameType),
    wire<I8>(&CClubOwnerHistoryInfoForTournament::m_potType),
    wire<P64>(&CClubOwnerHistoryInfoForTournament::m_sumBuyIns),
    wire<P64>(&CClubOwnerHistoryInfoForTournament::m_sumCommission),
    wire<I8>(&CClubOwnerHistoryInfoForTournament::m_moneyType),
    wire<Str>(&CClubOwnerHistoryInfoForTournament::m_endedStamp),
    wire<I8>(&CClubOwnerHistoryInfoForTournament::m_tourType),
};

constexpr std::tuple kClubOwnerHistoryInfoForTournamentTextItems{
    textOnly<Dec>("tournamentId", &CClubOwnerHistoryInfoForTournament::m_tournamentId),
    textOnly<Text>("tournamentName", &CClubOwnerHistoryInfoForTournament::m_tournamentName),
    textOnly<Dec>("clubId", &CClubOwnerHistoryInfoForTournament::m_clubId),
    textOnly<Text>("clubName", &CClubOwnerHistoryInfoForTournament::m_clubName),
    textOnly<Key<gameTypeKey>>("gameType", &CClubOwnerHistoryInfoForTournament::m_gameType),
    textOnly<Key<potTypeKey>>("potType", &CClubOwnerHistoryInfoForTournament::m_potType),
    textOnly<Key<moneyTypeKey>>("moneyType", &CClubOwnerHistoryInfoForTournament::m_moneyType),
    textOnly<Key<tournamentTypeKey>>("tourType", &CClubOwnerHistoryInfoForTournament::m_tourType),
    textOnly<Dec>("sumBuyIns", &CClubOwnerHistoryInfoForTournament::m_sumBuyIns),
    textOnly<Dec>("sumCommission", &CClubOwnerHistoryInfoForTournament::m_sumCommission),
    textOnly<Text>("endedStamp", &CClubOwnerHistoryInfoForTournament::m_endedStamp),
};

KAV_RECORD_WITH_TEXT_ITEMS(CClubOwnerHistoryInfoForTournament, kClubOwnerHistoryInfoForTournamentFields,
                           "CClubOwnerHistoryInfoForTournament( ",
                           kClubOwnerHistoryInfoForTournamentTextItems, ", ", ")")

} // namespace Poker
