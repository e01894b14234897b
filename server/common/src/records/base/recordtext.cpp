#include "records/base/recordtext.h"

namespace Poker
{

void appendCodeChar(lum::base::CStringUtf8& text, int32_t code)
{
    if (code == 0)
    {
        text += "\\0";
        return;
    }
    if (code > 0 && code < 0x80)
    {
        text.appendAsciiChar(static_cast<char>(code));
        return;
    }
    static const char kHex[] = "0123456789ABCDEF";
    const unsigned byte = static_cast<unsigned>(code) & 0xFF;
    const char escaped[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF], '\0'};
    text += escaped;
}

lum::base::CStringUtf8 codeCharText(int32_t code)
{
    lum::base::CStringUtf8 text;
    appendCodeChar(text, code);
    return text;
}

void appendDecimal(lum::base::CStringUtf8& text, long long value)
{
    char buffer[24];
    char* p = buffer + sizeof buffer;
    *--p = '\0';
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do
    {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
    {
        *--p = '-';
    }
    text += p;
}

void appendDecimal(lum::base::CStringUtf8& text, unsigned long long value)
{
    char buffer[24];
    char* p = buffer + sizeof buffer;
    *--p = '\0';
    do
    {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    text += p;
}

} // namespace Poker
