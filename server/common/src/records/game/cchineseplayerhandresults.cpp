/*
 * Holds one player's extra points and a list of hand results, with one field list for wire and
 * text.
 */
#include "records/game/cchineseplayerhandresults.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kChinesePlayerHandResultsFields{
    field<U32>("playerId", &CChinesePlayerHandResults::m_playerId),
    field<I16>("extraPoints", &CChinesePlayerHandResults::m_extraPoints),
    wire<Seq<U8, Rec, 255>>(&CChinesePlayerHandResults::m_handResults),
    attached<ClosingNumberedLines<RecText>>(&CChinesePlayerHandResults::m_handResults),
};

} // namespace

CChinesePlayerHandResults::CChinesePlayerHandResults(uint32_t playerId) : m_playerId(playerId)
{
    // A new object starts with three results, built from 0, 1 and 2 in that order, so the index
    // matches the hand number passed in.
    for (int32_t hand = 0; hand < 3; ++hand)
    {
        m_handResults.emplace_back(hand);
    }
}

KAV_RECORD_FROM_FIELDS(CChinesePlayerHandResults, kChinesePlayerHandResultsFields,
                       "CChinesePlayerHandResults( ", ", ", "")

} // namespace Poker
