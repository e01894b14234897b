#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Something that happened at a table: a kind code, the player entry concerned and a text.
class CTableEvent : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CTableEvent)

    uint32_t m_tableId = 0;
    uint64_t m_playerEntryIdx = 0;
    int32_t m_eventType = 0;
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker
