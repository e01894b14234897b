#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An achievement a player has reached: its type, its value and when.
class CPlayerAchievement : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    int32_t m_type = 0;
    long long m_value = 0;
    lum::base::CStringUtf8 m_stamp;
};

} // namespace Poker
