#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A feature of a club with the limits of its level; the type prints through the "ClubFeatureype" converter.
class CClubFeatureInfo : public ISerializable
{
public:
    CClubFeatureInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    uint32_t m_clb = 0;
    int32_t m_FT = 'X';
    bool m_on = false;
    lum::base::CStringUtf8 m_exp = lum::base::CStringUtf8("0000-00-00 00:00:00");
    uint32_t m_expc = 0;
    uint32_t m_lvl = 0;
    uint32_t m_lcmmgr = 0;
    uint32_t m_lcmmbr = 0;
    bool m_latcu = false;
    bool m_latju = false;
};

} // namespace Poker
