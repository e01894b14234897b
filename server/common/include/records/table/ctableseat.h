#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A seat offered by the play-now search: table, server, seat and buy-in.
class CTableSeat : public ISerializable
{
public:
    CTableSeat() = default;
    // The arguments come in this order, unlike the wire order.
    CTableSeat(uint32_t serverId, uint32_t tableId, int32_t tableMT, long long buyInAmount,
               uint32_t buyInBBMult, uint64_t seatIdx)
        : m_tableId(tableId), m_tableMT(tableMT), m_buyInAmount(buyInAmount), m_buyInBBMult(buyInBBMult),
          m_seatIdx(seatIdx), m_serverId(serverId)
    {
    }

    KAV_RECORD_OPERATIONS(CTableSeat)

    uint32_t m_tableId = 0;
    int32_t m_tableMT = '_';
    long long m_buyInAmount = 0;
    uint32_t m_buyInBBMult = 0;
    uint64_t m_seatIdx = 255;
    uint32_t m_serverId = 0;
};

} // namespace Poker
