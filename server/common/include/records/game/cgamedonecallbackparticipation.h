#pragma once

#include "logic/cardsset.h"
#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

class CParticipationInfo;

// One player's part in the compact report of a finished game.
class CGameDoneCallbackParticipation : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    // Takes the player, amounts and flags of a full participation; highComb stays as it was.
    void copyFromParticipation(const CParticipationInfo& participation);

    uint32_t m_playerId = 0;
    long long m_bet = 0;
    long long m_pot = 0;
    long long m_rake = 0;
    bool m_isOut = false;
    // Only the low byte travels.
    uint64_t m_outRound = 0;
    bool m_isWin = false;
    CCardsSet m_highComb;
    bool m_isAway = false;
    bool m_isSB = false;
    bool m_isBB = false;
};

} // namespace Poker
