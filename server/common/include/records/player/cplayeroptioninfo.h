#pragma once

#include "records/base/recordapi.h"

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

    KAV_RECORD_OPERATIONS(CPlayerOptionInfo)

    lum::base::CStringUtf8 m_key;
    lum::base::CStringUtf8 m_value;
};

} // namespace Poker
