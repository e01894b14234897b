#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A tournament that belongs to a group activity.
class CTournamentGroupActivityAssignementInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CTournamentGroupActivityAssignementInfo)

    uint32_t m_id = 0;
    uint32_t m_tournamentId = 0;
    uint32_t m_groupActivityId = 0;
    bool m_archived = false;
};

} // namespace Poker
