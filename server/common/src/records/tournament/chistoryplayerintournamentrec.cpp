/*
 * Describes one line of a player's tournament history in a single ordered field list, which fixes
 * both the byte layout and the order of the text.
 */
#include "records/tournament/chistoryplayerintournamentrec.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// Codes print as signed decimal numbers; each item ends with ",".
constexpr std::tuple kHistoryPlayerInTournamentRecFields{
    field<U32>("tournamentId", &CHistoryPlayerInTournamentRec::m_tournamentId),
    field<Str>("startDate", &CHistoryPlayerInTournamentRec::m_startDate),
    field<Str>("tournamentName", &CHistoryPlayerInTournamentRec::m_tournamentName),
    field<I8, Dec>("tournamentType", &CHistoryPlayerInTournamentRec::m_tournamentType),
    field<I8, Dec>("moneyType", &CHistoryPlayerInTournamentRec::m_moneyType),
    field<P64>("totalBuyIn", &CHistoryPlayerInTournamentRec::m_totalBuyIn),
    field<P64>("mainPrizeAmount", &CHistoryPlayerInTournamentRec::m_mainPrizeAmount),
    field<I8, Dec>("secondPrizeMoneyType", &CHistoryPlayerInTournamentRec::m_secondPrizeMoneyType),
    field<P64>("secondPrizeAmount", &CHistoryPlayerInTournamentRec::m_secondPrizeAmount),
    field<I32>("placeFrom", &CHistoryPlayerInTournamentRec::m_placeFrom),
    field<I32>("placeTo", &CHistoryPlayerInTournamentRec::m_placeTo),
    field<Bool>("isTicket", &CHistoryPlayerInTournamentRec::m_isTicket),
};

// The separator goes between items only, so the comma after the last one comes from the closing
// ",)". Changing the separator means changing the closing string too, or the last item will end
// differently from the rest. There is also no space inside the brackets, unlike the other records
// here.
KAV_RECORD_WIRE_FROM_FIELDS(CHistoryPlayerInTournamentRec, kHistoryPlayerInTournamentRecFields,
                            "CHistoryPlayerInTournamentRec(", ",", ",)")

} // namespace Poker
