#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An achievement as the servers pass it on: what to do with it, whose it is and where it was reached.
class CInterserverAchievement : public ISerializable
{
public:
    CInterserverAchievement() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    int32_t m_command = 0;
    uint32_t m_playerId = 0;
    int32_t m_type = 0;
    long long m_value = 0;
    lum::base::CStringUtf8 m_stamp;
    uint32_t m_tableId = 0;
};

} // namespace Poker
