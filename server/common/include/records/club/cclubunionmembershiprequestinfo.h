#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A club's request to join a union, and its decision.
class CClubUnionMembershipRequestInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubUnionMembershipRequestInfo)

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    lum::base::CStringUtf8 m_comment;
    lum::base::CStringUtf8 m_requestText;
    lum::base::CStringUtf8 m_clubName;
    uint32_t m_clubAvatarId = 0;
    uint32_t m_clubSearchId = 0;
    // The union asked; kept by the client (the clubs store files the request under it),
    // not on the wire.
    uint32_t m_unionId = 0;
};

} // namespace Poker
