#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to join a club and its decision.
class CClubMembershipRequestInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubMembershipRequestInfo)

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    lum::base::CStringUtf8 m_comment;
    lum::base::CStringUtf8 m_requestText;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
};

} // namespace Poker
