#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// One server of the room: its role slot, address and the game types it runs.
class CServerInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CServerInfo)

    bool servesGameType(int32_t gameType) const;

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_slot;
    bool m_terminating = false;
    bool m_isAppServer = false;
    uint32_t m_upTime = 0;
    lum::base::CStringUtf8 m_host;
    uint32_t m_port = 0;
    std::vector<int32_t> m_gameTypes;
};

} // namespace Poker
