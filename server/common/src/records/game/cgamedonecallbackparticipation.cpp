/*
 * Holds one player's part in a finished game and can be filled from a CParticipationInfo. Wire
 * form and text come from two separate lists, because their order and formatting differ. A new
 * field therefore has to be added to both lists, and to copyFromParticipation if the source has
 * it.
 */
#include "records/game/cgamedonecallbackparticipation.h"

#include "../base/recordfields.h"
#include "logic/cardutils.h"
#include "records/game/cparticipationinfo.h"

namespace Poker
{

using namespace recordfields;

// The order here is the stream format. m_highComb is a nested record and sits between m_isWin and
// m_isAway, so moving it shifts the flags that follow.
constexpr std::tuple kGameDoneCallbackParticipationFields{
    wire<U32>(&CGameDoneCallbackParticipation::m_playerId),
    wire<P64>(&CGameDoneCallbackParticipation::m_bet),
    wire<P64>(&CGameDoneCallbackParticipation::m_pot),
    wire<P64>(&CGameDoneCallbackParticipation::m_rake),
    wire<Bool>(&CGameDoneCallbackParticipation::m_isOut),
    wire<U8>(&CGameDoneCallbackParticipation::m_outRound),
    wire<Bool>(&CGameDoneCallbackParticipation::m_isWin),
    wire<Rec>(&CGameDoneCallbackParticipation::m_highComb),
    wire<Bool>(&CGameDoneCallbackParticipation::m_isAway),
    wire<Bool>(&CGameDoneCallbackParticipation::m_isSB),
    wire<Bool>(&CGameDoneCallbackParticipation::m_isBB),
};

// Text only, so this order can change without touching the stream. highComb comes last here, and
// needs its own function because it prints as the string made by cardsSetToDbString.
constexpr std::tuple kGameDoneCallbackParticipationTextItems{
    textOnly<Dec>("playerId", &CGameDoneCallbackParticipation::m_playerId),
    textOnly<Dec>("bet", &CGameDoneCallbackParticipation::m_bet),
    textOnly<Dec>("pot", &CGameDoneCallbackParticipation::m_pot),
    textOnly<Dec>("rake", &CGameDoneCallbackParticipation::m_rake),
    textOnly<Word>("isOut", &CGameDoneCallbackParticipation::m_isOut),
    textOnly<Dec>("outRound", &CGameDoneCallbackParticipation::m_outRound),
    textOnly<Word>("isWin", &CGameDoneCallbackParticipation::m_isWin),
    textOnly<Word>("isAway", &CGameDoneCallbackParticipation::m_isAway),
    textOnly<Word>("isSB", &CGameDoneCallbackParticipation::m_isSB),
    textOnly<Word>("isBB", &CGameDoneCallbackParticipation::m_isBB),
    textItem<CGameDoneCallbackParticipation>("highComb",
                                             [](CString& t, const CGameDoneCallbackParticipation& r)
                                             { t += cardsSetToDbString(r.m_highComb); }),
};

KAV_RECORD_WIRE_WITH_TEXT_ITEMS(CGameDoneCallbackParticipation, kGameDoneCallbackParticipationFields, "",
                                kGameDoneCallbackParticipationTextItems, ", ", "")

void CGameDoneCallbackParticipation::copyFromParticipation(const CParticipationInfo& participation)
{
    // Copies ten fields one by one and overwrites whatever they held. m_highComb is not among them
    // and keeps its earlier value.
    m_playerId = participation.m_plId;
    m_bet = participation.m_bet;
    m_pot = participation.m_pot;
    m_rake = participation.m_rake;
    m_isOut = participation.m_isOut;
    m_outRound = participation.m_outRnd;
    m_isWin = participation.m_isWin;
    m_isAway = participation.m_isAway;
    m_isSB = participation.m_isSB;
    m_isBB = participation.m_isBB;
}

} // namespace Poker
