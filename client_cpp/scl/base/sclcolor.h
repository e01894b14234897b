#pragma once

#include "lum/base/cstringutf8.h"

#include <QColor>

#include <cstdint>

namespace Poker::scl
{

// A 32-bit colour: red in bits 0-7, green 8-15, blue 16-23, alpha 24-31 (255 opaque).
class CColor
{
public:
    uint32_t value = 0;

    constexpr CColor() = default;
    constexpr CColor(uint32_t v) : value(v) {}
    constexpr CColor(int r, int g, int b, int a = 255)
        : value(uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16 |
                uint32_t(a & 0xFF) << 24)
    {
    }
    constexpr operator uint32_t() const { return value; }

    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int((value >> 8) & 0xFF); }
    constexpr int blue() const { return int((value >> 16) & 0xFF); }
    constexpr int alpha() const { return int((value >> 24) & 0xFF); }

    QColor toQColor() const { return QColor(red(), green(), blue(), alpha()); }
    static CColor fromQColor(const QColor& c) { return CColor(c.red(), c.green(), c.blue(), c.alpha()); }

    // "#RRGGBB", or "#AARRGGBB" with the alpha byte; upper-case digits.
    static lum::base::CStringUtf8 toHexString(const CColor& c, bool withAlpha);
    // Reads "#RRGGBB" (alpha 255) or "#AARRGGBB"; any other text gives 0.
    static CColor fromHexString(const lum::base::CStringUtf8& text);
    // Style-sheet colour text "rgba( r, g, b, a )" with alpha as a fraction of 255.
    static lum::base::CStringUtf8 toStyleSheetText(const CColor& c);
};

} // namespace Poker::scl
