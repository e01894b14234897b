// Character-level operations of CStringUtf8: search, substrings, trimming, case,
// replacement, splitting, XML escaping, hash and CRC-32.
#include "lum/base/cstringutf8.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lum::base
{

namespace
{

inline unsigned char opsByteAt(const char* p)
{
    return static_cast<unsigned char>(*p);
}

// Step over one character without decoding; a byte that cannot begin a sequence
// counts as one byte, and a step never passes end.
inline const char* stepChar(const char* p, const char* end)
{
    size_t len = CStringUtf8::sequenceLength(opsByteAt(p));
    if (len == 0)
        len = 1;
    return p + std::min(len, static_cast<size_t>(end - p));
}

// Decode the character at p, bounded by end, and advance p.
inline uint32_t nextChar(const char*& p, const char* end)
{
    const size_t len = CStringUtf8::sequenceLength(opsByteAt(p));
    if (len == 0 || len > static_cast<size_t>(end - p))
        throw EUtf8EncodingException();
    const uint32_t c = CStringUtf8::decodeChar(p);
    p += len;
    return c;
}

constexpr std::array<uint32_t, 256> makeCrcTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        t[i] = c;
    }
    return t;
}

// Built at compile time: no first-use race between threads.
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

inline uint32_t crcRaw(uint32_t state, const unsigned char* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        state = kCrcTable[(state ^ p[i]) & 0xFF] ^ (state >> 8);
    return state;
}

} // namespace

uint32_t crc32Update(uint32_t state, const void* bytes, size_t count) noexcept
{
    return ~crcRaw(state, static_cast<const unsigned char*>(bytes), count);
}

const char* CStringUtf8::checkedStart(const char* start) const
{
    if (!start)
        return m_begin;
    if (start < m_begin || start > m_end)
        throw EInvalidArgument("CStringUtf8: position outside the string");
    return start;
}

size_t CStringUtf8::length() const
{
    size_t n = 0;
    for (const char* p = m_begin; p < m_end; p = stepChar(p, m_end))
        ++n;
    return n;
}

bool CStringUtf8::startsWith(const CStringUtf8& prefix) const
{
    return prefix.size() <= size() && std::memcmp(m_begin, prefix.m_begin, prefix.size()) == 0;
}

bool CStringUtf8::endsWith(const CStringUtf8& suffix) const
{
    return suffix.size() <= size() && std::memcmp(m_end - suffix.size(), suffix.m_begin, suffix.size()) == 0;
}

bool CStringUtf8::isAscii() const
{
    for (const char* p = m_begin; p < m_end; ++p)
        if (opsByteAt(p) == 0 || opsByteAt(p) > 127)
            return false;
    return true;
}

uint64_t CStringUtf8::hash() const
{
    const auto* p = reinterpret_cast<const unsigned char*>(m_begin);
    const size_t n = size();
    const uint32_t half = crcRaw(0xFFFFFFFFu, p, n / 2);
    const uint32_t all = crcRaw(half, p + n / 2, n - n / 2);
    return (static_cast<uint64_t>(~half) << 32) | static_cast<uint32_t>(~all);
}

const char* CStringUtf8::find(const CStringUtf8& text, const char* start) const
{
    const char* from = checkedStart(start);
    if (text.empty())
        return from;
    // Try each character position in turn, comparing decoded characters; a partial
    // match never hides a match that starts inside it.
    for (const char* candidate = from; candidate < m_end;)
    {
        const char* p = candidate;
        const char* q = text.m_begin;
        const uint32_t first = nextChar(p, m_end);
        const char* next = p;
        bool match = first == nextChar(q, text.m_end);
        while (match && q < text.m_end)
        {
            if (p >= m_end)
                return m_end; // the rest of the string is shorter than the text
            match = nextChar(p, m_end) == nextChar(q, text.m_end);
        }
        if (match)
            return candidate;
        candidate = next;
    }
    return m_end;
}

const char* CStringUtf8::find(uint32_t codePoint, const char* start) const
{
    for (const char* p = checkedStart(start); p < m_end;)
    {
        const char* at = p;
        if (nextChar(p, m_end) == codePoint)
            return at;
    }
    return m_end;
}

CStringUtf8 CStringUtf8::mid(size_t start, size_t count) const
{
    const char* p = m_begin;
    for (size_t i = 0; i < start && p < m_end; ++i)
        p = stepChar(p, m_end);
    if (p >= m_end || count == 0)
        return CStringUtf8();
    return midFrom(p, count);
}

CStringUtf8 CStringUtf8::midFrom(const char* position, size_t count) const
{
    const char* from = checkedStart(position);
    const char* to = from;
    for (size_t i = 0; i < count && to < m_end; ++i)
        to = stepChar(to, m_end);
    CStringUtf8 result;
    result.initFromUTF8Range(from, to);
    return result;
}

CStringUtf8 CStringUtf8::right(size_t count) const
{
    const size_t len = length();
    if (count >= len)
        return *this;
    return mid(len - count, count);
}

CStringUtf8 CStringUtf8::trimmed() const
{
    const char* p = m_begin;
    const char* first = nullptr;
    const char* last = nullptr; // one past the last character that is not blank
    while (p < m_end)
    {
        const char* at = p;
        const uint32_t c = nextChar(p, m_end);
        if (!isSpace(c))
        {
            if (!first)
                first = at;
            last = p;
        }
    }
    if (!first)
        return CStringUtf8();
    CStringUtf8 result;
    result.initFromUTF8Range(first, last);
    return result;
}

namespace
{
template <typename Map> CStringUtf8 mapChars(const CStringUtf8& s, Map map)
{
    CStringUtf8 result;
    for (const char* p = s.begin(); p < s.end();)
        result.appendCodePoint(map(nextChar(p, s.end())));
    return result;
}
} // namespace

CStringUtf8 CStringUtf8::toLower() const
{
    return mapChars(*this, &CStringUtf8::toLowerChar);
}

CStringUtf8 CStringUtf8::toUpper() const
{
    return mapChars(*this, &CStringUtf8::toUpperChar);
}

CStringUtf8 CStringUtf8::replaced(uint32_t from, uint32_t to) const
{
    if (to >= 0x80000000u)
        throw EUcs4EncodingException();
    return mapChars(*this, [from, to](uint32_t c) { return c == from ? to : c; });
}

std::vector<CStringUtf8> CStringUtf8::split(const CStringUtf8& separator) const
{
    std::vector<CStringUtf8> parts;
    if (separator.empty())
    {
        if (!empty())
            parts.push_back(*this);
        return parts;
    }
    const size_t separatorLength = separator.length();
    const char* piece = m_begin;
    for (;;)
    {
        const char* at = find(separator, piece);
        if (at == m_end)
            break;
        parts.emplace_back(piece, at);
        piece = at;
        for (size_t i = 0; i < separatorLength; ++i)
            nextChar(piece, m_end);
    }
    if (piece < m_end)
        parts.emplace_back(piece, m_end);
    return parts;
}

namespace
{
inline const char* xmlEntity(unsigned char b)
{
    switch (b)
    {
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}
} // namespace

CStringUtf8 CStringUtf8::xmlEscaped() const
{
    CStringUtf8 result(size() + size() / 2 + 1);
    result.appendXmlEscaped(*this);
    return result;
}

void CStringUtf8::appendXmlEscaped(const CStringUtf8& other)
{
    if (&other == this)
    {
        const CStringUtf8 copy(other);
        appendXmlEscaped(copy);
        return;
    }
    const char* run = other.m_begin;
    const char* p = other.m_begin;
    for (; *p; ++p)
    {
        if (const char* entity = xmlEntity(opsByteAt(p)))
        {
            appendRange(run, p);
            *this += entity;
            run = p + 1;
        }
    }
    appendRange(run, p);
}

} // namespace lum::base
