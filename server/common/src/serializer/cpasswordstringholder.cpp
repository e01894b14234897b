/*
 * Masks a text by keeping its first character and turning the others into asterisks; an empty text
 * stays empty.
 */
#include "serializer/cvholder.h"

namespace Poker
{

lum::base::CStringUtf8 CPasswordStringHolder::mask(const lum::base::CStringUtf8& text)
{
    lum::base::CStringUtf8 result(256);
    const std::size_t characters = text.length();
    if (characters == 0)
        return result;
    // A fixed mask hides even the length here: "ab" gives "***", while "abcd" gives "a***".
    if (characters < 4)
    {
        result += "***";
        return result;
    }
    result.appendUtf8Char(text.data());
    for (std::size_t i = 1; i < characters; ++i)
        result.appendAsciiChar('*');
    return result;
}

} // namespace Poker
