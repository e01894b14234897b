#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An achievement as the servers pass it on: what to do with it, whose it is and where it was reached.
class CInterserverAchievement : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    int32_t m_command = 0;
    uint32_t m_playerId = 0;
    int32_t m_type = 0;
    long long m_value = 0;
    lum::base::CStringUtf8 m_stamp;
    uint32_t m_tableId = 0;
};

} // namespace Poker
