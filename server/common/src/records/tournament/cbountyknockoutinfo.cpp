/*
 * Describes a bounty knockout record through one ordered field list that gives both the byte
 * layout and the text. m_id is listed first with a null label, unlike the others.
 */
#include "records/tournament/cbountyknockoutinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// The entry indexes are one byte wide, so they range from 0 to 255, while the player ids beside
// them take 32 bits.
constexpr std::tuple kBountyKnockoutInfoFields{
    field<U32>(nullptr, &CBountyKnockoutInfo::m_id),
    field<U32>("tournamentId", &CBountyKnockoutInfo::m_tournamentId),
    field<U32>("tableId", &CBountyKnockoutInfo::m_tableId),
    field<U32>("winnerPlayerId", &CBountyKnockoutInfo::m_winnerPlayerId),
    field<U8>("winnerPlayerEntryIdx", &CBountyKnockoutInfo::m_winnerPlayerEntryIdx),
    field<U32>("looserPlayerId", &CBountyKnockoutInfo::m_looserPlayerId),
    field<U8>("looserPlayerEntryIdx", &CBountyKnockoutInfo::m_looserPlayerEntryIdx),
    field<I8>("prizeKind", &CBountyKnockoutInfo::m_prizeKind),
    field<P64>("prizeFunds", &CBountyKnockoutInfo::m_prizeFunds),
    field<I8>("moneyType", &CBountyKnockoutInfo::m_moneyType),
};

KAV_RECORD_FROM_FIELDS(CBountyKnockoutInfo, kBountyKnockoutInfoFields, "CBountyKnockoutInfo( ", ", ", " )")

} // namespace Poker
