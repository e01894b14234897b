#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player who is online: id, nickname and address text.
class CConnectedPlayerInfo : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_ip;
};

} // namespace Poker
