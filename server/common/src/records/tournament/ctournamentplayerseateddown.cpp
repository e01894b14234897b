/*
 * Lists the three fields of CTournamentPlayerSeatedDown in one constexpr tuple and hands it to the
 * record macro with the opening, separator and closing strings of its text form.
 */
#include "records/tournament/ctournamentplayerseateddown.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kTournamentPlayerSeatedDownFields{
    field<U32>("tableId", &CTournamentPlayerSeatedDown::m_tableId),
    field<U32>("playerId", &CTournamentPlayerSeatedDown::m_playerId),
    field<U8>("playerEntryIdx", &CTournamentPlayerSeatedDown::m_playerEntryIdx),
};

KAV_RECORD_FROM_FIELDS(CTournamentPlayerSeatedDown, kTournamentPlayerSeatedDownFields,
                       "CTournamentPlayerSeatedDown( ", " ", " )")

} // namespace Poker
