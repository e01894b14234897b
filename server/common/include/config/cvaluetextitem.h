#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One entry of a value-text converter: an enumeration code, its dotted key, its
// display text and a display pattern in which "%1" stands for the rendered value.
struct CValueTextItem
{
    CValueTextItem() = default;
    CValueTextItem(int32_t value, const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& text,
                   const lum::base::CStringUtf8& format)
        : value(value), key(key), text(text), format(format)
    {
    }

    bool operator==(const CValueTextItem& other) const
    {
        return value == other.value && key == other.key && text == other.text && format == other.format;
    }
    bool operator!=(const CValueTextItem& other) const { return !(*this == other); }

    int32_t value = 0;
    lum::base::CStringUtf8 key;
    lum::base::CStringUtf8 text;
    lum::base::CStringUtf8 format;
};

} // namespace Poker
