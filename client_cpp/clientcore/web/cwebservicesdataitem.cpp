/*
 * Reads values out of the tree of texts that a web API reply becomes. Each conversion takes the
 * whole text or falls back to a default: 0 for numbers, false for booleans. The item functions
 * find a child first and then convert it; a missing child is an empty node, so lookups can be
 * chained without checks.
 */
#include "clientcore/web/cwebservicesdataitem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

bool allDigits(const CStringUtf8& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// strtoull would accept a leading sign or space, so numericAwareLess tests for digits first. On
// failure value is left untouched.
bool toUInt32(const CStringUtf8& text, uint32_t& value)
{
    errno = 0;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || number > 0xFFFFFFFFull)
        return false;
    value = static_cast<uint32_t>(number);
    return true;
}

// The whole text as a number of the type; 0 when it is not one.
template <typename T, typename Parse> T parsed(const CStringUtf8& text, Parse parse)
{
    if (text.empty())
        return 0;
    // Must be cleared first, since the conversion sets errno on overflow but does not reset it on
    // success.
    errno = 0;
    char* end = nullptr;
    const auto number = parse(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size())
        return 0;
    return static_cast<T>(number);
}

} // namespace

bool numericAwareLess(const CStringUtf8& a, const CStringUtf8& b)
{
    if (allDigits(a) && allDigits(b))
    {
        uint32_t x = 0;
        uint32_t y = 0;
        // Numbers above 32 bits, such as "4294967296", fall through to the byte comparison. "01"
        // and "1" are equal here and name the same child.
        if (toUInt32(a, x) && toUInt32(b, y))
            return x < y;
    }
    const size_t common = std::min(a.size(), b.size());
    const int order = std::memcmp(a.data(), b.data(), common);
    return order < 0 || (order == 0 && a.size() < b.size());
}

int CWebServicesDataItem::toInt() const
{
    const long long number =
        parsed<long long>(value, [](const char* s, char** e) { return std::strtoll(s, e, 10); });
    // Texts beyond int, such as "3000000000", give 0 rather than a cut-off number.
    return number < INT32_MIN || number > INT32_MAX ? 0 : static_cast<int>(number);
}

unsigned int CWebServicesDataItem::toUInt() const
{
    uint32_t number = 0;
    // strtoull negates a text with a minus sign: "-18446744073709551615" would come out as 1.
    return !value.empty() && value.c_str()[0] != '-' && toUInt32(value, number) ? number : 0;
}

double CWebServicesDataItem::toDouble() const
{
    return parsed<double>(value, [](const char* s, char** e) { return std::strtod(s, e); });
}

bool CWebServicesDataItem::toBool() const
{
    return value == CStringUtf8("true");
}

const CWebServicesDataItem& CWebServicesDataItem::item(const CStringUtf8& name) const
{
    // Static, so the reference returned for a missing child stays valid; find, unlike operator[],
    // adds nothing.
    static const CWebServicesDataItem empty;
    const auto it = items.find(name);
    return it == items.end() ? empty : it->second;
}

CStringUtf8 CWebServicesDataItem::itemValue(const CStringUtf8& name) const
{
    return item(name).value;
}

int CWebServicesDataItem::itemInt(const CStringUtf8& name) const
{
    return item(name).toInt();
}

unsigned int CWebServicesDataItem::itemUInt(const CStringUtf8& name) const
{
    return item(name).toUInt();
}

double CWebServicesDataItem::itemDouble(const CStringUtf8& name) const
{
    return item(name).toDouble();
}

bool CWebServicesDataItem::itemBool(const CStringUtf8& name) const
{
    return item(name).toBool();
}

void CWebServicesDataItem::clear()
{
    value.clear();
    items.clear();
}

} // namespace Poker::cc
