#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A named player option and its value as text.
class CPlayerOptionInfo : public ISerializable
{
public:
    CPlayerOptionInfo() = default;
    CPlayerOptionInfo(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value)
        : m_key(key), m_value(value)
    {
    }

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CPlayerOptionInfo& other) const
    {
        return m_key == other.m_key && m_value == other.m_value;
    }
    bool operator!=(const CPlayerOptionInfo& other) const { return !(*this == other); }

    lum::base::CStringUtf8 m_key;
    lum::base::CStringUtf8 m_value;
};

} // namespace Poker
