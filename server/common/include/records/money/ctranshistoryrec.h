#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One money transaction of the player's account.
class CTransHistoryRec : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    uint32_t m_transactionId = 0;
    lum::base::CStringUtf8 m_stamp;
    // A value up to 255 is a character code.
    int32_t m_type = '_';
    uint32_t m_subType = 0;
    long long m_amount = 0;
    lum::base::CStringUtf8 m_notes;
    // Travels as one signed byte.
    int32_t m_moneyType = '_';
    long long m_bb = 0;
    long long m_ba = 0;
};

} // namespace Poker
