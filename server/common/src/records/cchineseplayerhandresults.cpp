/*
 * Describes a player's result as one table of fields, from which the macro at the end builds the
 * record's methods; the hand list is entered twice, once for bytes and once for text.
 */
#include "records/cchineseplayerhandresults.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CChinesePlayerHandResults;

constexpr std::tuple kFields{
    field<U32>("playerId", &C::m_playerId),
    field<I16>("extraPoints", &C::m_extraPoints),
    wire<Seq<U8, Rec, 255>>(&C::m_handResults),
    attached<ClosingNumberedLines<RecText>>(&C::m_handResults),
};

} // namespace

CChinesePlayerHandResults::CChinesePlayerHandResults(uint32_t playerId) : m_playerId(playerId)
{
    // Creates three entries, built from hand numbers 0, 1 and 2 in that order.
    for (int32_t hand = 0; hand < 3; ++hand)
    {
        m_handResults.emplace_back(hand);
    }
}

KAV_RECORD_FROM_FIELDS(CChinesePlayerHandResults, kFields, "CChinesePlayerHandResults( ", ", ", "")

} // namespace Poker
