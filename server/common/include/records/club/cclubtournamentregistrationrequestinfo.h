#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to register for a club tournament, and its decision.
// The tournament id travels but is not printed.
class CClubTournamentRegistrationRequestInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubTournamentRegistrationRequestInfo)

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_tournamentId = 0;
    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
};

} // namespace Poker
