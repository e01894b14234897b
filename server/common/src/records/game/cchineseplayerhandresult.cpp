/*
 * Describes a hand's type, points and bonus points in one list. Both point fields are 16 bits wide
 * on the wire, and the order of the list is the wire order.
 */
#include "records/game/cchineseplayerhandresult.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kChinesePlayerHandResultFields{
    field<I8, Dec>("handType", &CChinesePlayerHandResult::m_handType),
    field<I16>("points", &CChinesePlayerHandResult::m_points),
    field<I16>("bonusPoints", &CChinesePlayerHandResult::m_bonusPoints),
};

KAV_RECORD_FROM_FIELDS(CChinesePlayerHandResult, kChinesePlayerHandResultFields, "CChinesePlayerHandResult( ",
                       ", ", " )")

} // namespace Poker
