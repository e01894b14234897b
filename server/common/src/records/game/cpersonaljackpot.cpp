/*
 * Describes CPersonalJackpot in one tuple, so bytes and text share one field order. The amount
 * travels as P64 and prints through Funds, while the two type codes travel as I8 and keep that
 * type's own text form.
 */
#include "records/game/cpersonaljackpot.h"

#include "../base/recordfields.h"
#include "logic/fundsformat.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPersonalJackpotFields{
    field<U32>("playerId", &CPersonalJackpot::m_playerId),
    field<U8>("playerEntryIdx", &CPersonalJackpot::m_playerEntryIdx),
    field<Str>("playerNickOrDisplayName", &CPersonalJackpot::m_playerNickOrDisplayName),
    field<P64, Funds>("amount", &CPersonalJackpot::m_amount),
    field<I8>("jackpotType", &CPersonalJackpot::m_jackpotType),
    field<I8>("jackpotPlayerType", &CPersonalJackpot::m_jackpotPlayerType),
    field<Str>("combination", &CPersonalJackpot::m_combination),
};

KAV_RECORD_FROM_FIELDS(CPersonalJackpot, kPersonalJackpotFields, "CPersonalJackpot( ", ", ", " )")

} // namespace Poker
