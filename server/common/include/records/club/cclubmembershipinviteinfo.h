#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An invitation of a player into a club and its answer.
class CClubMembershipInviteInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubMembershipInviteInfo)

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_comment;
    lum::base::CStringUtf8 m_inviteTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
};

} // namespace Poker
