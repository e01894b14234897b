#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A feature switched on (or off) for a player; the type prints through the "PlayerFeatureype" converter.
class CPlayerFeatureInfo : public ISerializable
{
public:
    CPlayerFeatureInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    uint32_t m_plr = 0;
    int32_t m_FT = 'X';
    bool m_on = false;
    lum::base::CStringUtf8 m_exp = lum::base::CStringUtf8("0000-00-00 00:00:00");
    uint32_t m_expc = 0;
    lum::base::CStringUtf8 m_icon;
    uint32_t m_param = 0;
};

} // namespace Poker
