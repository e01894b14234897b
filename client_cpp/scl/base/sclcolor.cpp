/*
 * Converts a packed colour to and from text. Hex text puts alpha first, while the packed value
 * keeps it in the top byte and red in the lowest, so reading reorders the bytes.
 */
#include "scl/base/sclcolor.h"

#include "lum/base/eexception.h"

#include <cctype>
#include <cstdio>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CStringUtf8 CColor::toHexString(const CColor& c, bool withAlpha)
{
    char buf[16];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.alpha(), c.red(), c.green(), c.blue());
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.red(), c.green(), c.blue());
    return CStringUtf8(buf);
}

CColor CColor::fromHexString(const CStringUtf8& text)
{
    const size_t len = text.length();
    // Bad text gives 0, the same value as "#00000000", so a caller cannot tell the two apart.
    if ((len != 7 && len != 9) || !text.startsWith("#"))
        return CColor();
    // Every digit must be hexadecimal: the number reader would also take a sign or
    // leading blanks inside a two-character piece.
    for (const char* p = text.c_str() + 1; p != text.end(); ++p)
    {
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            return CColor();
    }
    try
    {
        // Counting from the end lets both lengths share these offsets: "#80FF0000" gives blue 0,
        // green 0, red 255 and alpha 128, packed as 0x800000FF.
        const uint32_t blue = text.mid(len - 2, 2).toUInt32(16);
        const uint32_t green = text.mid(len - 4, 2).toUInt32(16);
        const uint32_t red = text.mid(len - 6, 2).toUInt32(16);
        const uint32_t alpha = len == 9 ? text.mid(1, 2).toUInt32(16) : 255;
        return CColor(red | green << 8 | blue << 16 | alpha << 24);
    }
    catch (const lum::base::EConversionException&)
    {
        return CColor();
    }
}

CStringUtf8 CColor::toStyleSheetText(const CColor& c)
{
    char buf[96];
    // Alpha 128 is written as 0.5019607843137 and 255 as 1.
    std::snprintf(buf, sizeof buf, "rgba( %d, %d, %d, %0.13g )", c.red(), c.green(), c.blue(),
                  c.alpha() / 255.0);
    return CStringUtf8(buf);
}

} // namespace Poker::scl
