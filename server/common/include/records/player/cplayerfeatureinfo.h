#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A feature switched on (or off) for a player; the type prints through the "PlayerFeatureype" converter.
class CPlayerFeatureInfo : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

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
