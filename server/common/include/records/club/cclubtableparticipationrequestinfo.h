#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to take part at a club table with a buy-in, and its decision.
class CClubTableParticipationRequestInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubTableParticipationRequestInfo)

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    long long m_buyIn = 0;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
    // The table the request concerns; kept by the client, not on the wire.
    uint32_t m_tableId = 0;
};

} // namespace Poker
