#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One union of clubs: its owner club, jackpot, permission scheme and limits.
class CClubUnionInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubUnionInfo)

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
    uint32_t m_unionOwnerClubId = 0;
    long long m_unionJackpot = 0;
    int8_t m_gamePermissionSchema = 'U';
    bool m_archived = false;
    uint32_t m_searchId = 0;
    uint64_t m_maxClubsPerUnion = 0;
    double m_tableCreationComissionPart = 0.0;
    double m_tournamentCreationComissionPart = 0.0;
    uint32_t m_groupActivityId = 0;
    int8_t m_maxRoleForUnionMembers = 'X';
};

} // namespace Poker
