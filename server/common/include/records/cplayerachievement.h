#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An achievement a player has reached: its type, its value and when.
class CPlayerAchievement : public ISerializable
{
public:
    CPlayerAchievement() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    int32_t m_type = 0;
    long long m_value = 0;
    lum::base::CStringUtf8 m_stamp;
};

} // namespace Poker
