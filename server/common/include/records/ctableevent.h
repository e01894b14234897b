#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Something that happened at a table: a kind code, the player entry concerned and a text.
class CTableEvent : public ISerializable
{
public:
    CTableEvent() = default;
    CTableEvent(const CTableEvent&) = default;
    CTableEvent& operator=(const CTableEvent&) = default;
    ~CTableEvent() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CTableEvent& other) const
    {
        return m_tableId == other.m_tableId && m_playerEntryIdx == other.m_playerEntryIdx &&
               m_eventType == other.m_eventType && m_text == other.m_text;
    }
    bool operator!=(const CTableEvent& other) const { return !(*this == other); }

    uint32_t m_tableId = 0;
    uint64_t m_playerEntryIdx = 0;
    int32_t m_eventType = 0;
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker
