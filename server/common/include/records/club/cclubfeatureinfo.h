#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A feature of a club with the limits of its level; the type prints through the "ClubFeatureype" converter.
class CClubFeatureInfo : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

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
