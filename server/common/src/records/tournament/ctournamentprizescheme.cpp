/*
 * Ties the id and name members of CTournamentPrizeScheme to typed, named fields in one tuple, from
 * which the record macro works.
 */
#include "records/tournament/ctournamentprizescheme.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kTournamentPrizeSchemeFields{
    field<U32>("id", &CTournamentPrizeScheme::m_id),
    field<Str>("name", &CTournamentPrizeScheme::m_name),
};

KAV_RECORD_FROM_FIELDS(CTournamentPrizeScheme, kTournamentPrizeSchemeFields, "CTournamentPrizeScheme( ", " ",
                       " )")

} // namespace Poker
