#include "lum/base/cstringutf8.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

namespace lum::base
{

#if defined(__clang__)
#define LUM_CONSTANT_INIT [[clang::require_constant_initialization]]
#else
#define LUM_CONSTANT_INIT
#endif

LUM_CONSTANT_INIT const CStringUtf8 emptyString;
LUM_CONSTANT_INIT const CStringUtf8 newLine(CStringUtf8::singleChar, '\n');

namespace
{

constexpr std::array<unsigned char, 256> makeLeadTable()
{
    std::array<unsigned char, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
    {
        if (b < 0x80)
            t[b] = 1;
        else if (b < 0xC0)
            t[b] = 0;
        else if (b < 0xE0)
            t[b] = 2;
        else if (b < 0xF0)
            t[b] = 3;
        else if (b < 0xF8)
            t[b] = 4;
        else if (b < 0xFC)
            t[b] = 5;
        else if (b < 0xFE)
            t[b] = 6;
        else
            t[b] = 0;
    }
    return t;
}

constexpr std::array<unsigned char, 256> kLeadTable = makeLeadTable();

inline bool isContinuation(unsigned char b)
{
    return b >= 0x80 && b <= 0xBF;
}

inline unsigned char byteAt(const char* p)
{
    return static_cast<unsigned char>(*p);
}

// Checks the sequence at p against end and returns its length; throws when malformed.
inline size_t checkedLength(const char* p, const char* end)
{
    const size_t len = kLeadTable[byteAt(p)];
    if (len == 0 || len > static_cast<size_t>(end - p))
        throw EUtf8EncodingException();
    for (size_t i = 1; i < len; ++i)
        if (!isContinuation(byteAt(p + i)))
            throw EUtf8EncodingException();
    return len;
}

// Decodes the character at p (bounded by end); advances p.
inline uint32_t decodeAt(const char*& p, const char* end)
{
    const size_t len = checkedLength(p, end);
    const uint32_t c = CStringUtf8::decodeChar(p);
    p += len;
    return c;
}

constexpr uint32_t kMaxCodePoint = 0x7FFFFFFF;

inline bool isHighSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
inline bool isLowSurrogate(uint32_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

size_t utf16EncodedSize(const char16_t* text)
{
    size_t bytes = 0;
    for (const char16_t* p = text; *p;)
    {
        const uint32_t c = CStringUtf8::decodeUtf16Char(p);
        p += c >= 0x10000 ? 2 : 1;
        bytes += CStringUtf8::encodedLength(c);
    }
    return bytes;
}

size_t ucs4EncodedSize(const char32_t* text)
{
    size_t bytes = 0;
    for (const char32_t* p = text; *p; ++p)
        bytes += CStringUtf8::encodedLength(static_cast<uint32_t>(*p));
    return bytes;
}

} // namespace

// --- static helpers ---------------------------------------------------------------------

unsigned CStringUtf8::sequenceLength(unsigned char leadByte) noexcept
{
    return kLeadTable[leadByte];
}

uint32_t CStringUtf8::decodeChar(const char* sequence)
{
    const unsigned char lead = byteAt(sequence);
    const unsigned len = kLeadTable[lead];
    if (len == 0)
        throw EUtf8EncodingException();
    if (len > 6)
        throw EInternalEncodingException();
    static constexpr unsigned char kLeadMask[7] = {0, 0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
    uint32_t c = lead & kLeadMask[len];
    for (unsigned i = 1; i < len; ++i)
    {
        const unsigned char b = byteAt(sequence + i);
        if (!isContinuation(b))
            throw EUtf8EncodingException();
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

size_t CStringUtf8::encodedLength(uint32_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (c <= 0xFFFF)
        return 3;
    if (c <= 0x1FFFFF)
        return 4;
    if (c <= 0x3FFFFFF)
        return 5;
    if (c <= kMaxCodePoint)
        return 6;
    throw EUcs4EncodingException();
}

size_t CStringUtf8::encodeChar(uint32_t c, char* out)
{
    const size_t len = encodedLength(c);
    if (len == 1)
    {
        out[0] = static_cast<char>(c);
        return 1;
    }
    static constexpr unsigned char kLeadBits[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    for (size_t i = len - 1; i > 0; --i)
    {
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<char>(kLeadBits[len] | c);
    return len;
}

uint32_t CStringUtf8::decodeUtf16Char(const char16_t* units)
{
    const uint32_t u = units[0];
    if (isLowSurrogate(u))
        throw EUcs2EncodingException();
    if (isHighSurrogate(u))
    {
        const uint32_t v = units[1];
        if (!isLowSurrogate(v))
            throw EUcs2EncodingException();
        return (((u & 0x3FF) << 10) | (v & 0x3FF)) + 0x10000;
    }
    return u;
}

bool CStringUtf8::isValidChar(const char* sequence) noexcept
{
    const unsigned len = kLeadTable[byteAt(sequence)];
    if (len == 0)
        return false;
    for (unsigned i = 1; i < len; ++i)
        if (!isContinuation(byteAt(sequence + i)))
            return false;
    return true;
}

bool CStringUtf8::isValidUtf8(const char* text) noexcept
{
    if (!text)
        return true;
    while (*text)
    {
        if (!isValidChar(text))
            return false;
        text += kLeadTable[byteAt(text)];
    }
    return true;
}

bool CStringUtf8::isValidUtf16Char(const char16_t* units) noexcept
{
    const uint32_t u = units[0];
    if (isLowSurrogate(u))
        return false;
    if (isHighSurrogate(u))
        return isLowSurrogate(units[1]);
    return true;
}

void CStringUtf8::writeAnsiChar(char* position, char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    if (b == 0 || b > 127)
        throw EAnsiEncodingException();
    *position = c;
}

void CStringUtf8::throwUnsupportedCharSize()
{
    throw EConversionException("CStringUtf8::toStdString: Unsupported size of CharType");
}

const char* CStringUtf8::validateUtf8(const char* text, const char* limit, bool stopAtNul)
{
    const char* p = text;
    if (!limit)
    {
        // NUL-terminated: the range up to the terminator, where a sequence cut by the terminator
        // runs past the end and fails.
        limit = text + std::strlen(text);
        stopAtNul = false;
    }
    // Eight ASCII bytes (none of them NUL when a NUL stops the text).
    auto plainWord = [stopAtNul](const char* at)
    {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof(word));
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        const bool ascii = (word & kHigh) == 0;
        const bool hasNul = ((word - 0x0101010101010101ULL) & ~word & kHigh) != 0;
        return ascii && !(stopAtNul && hasNul);
    };
    bool triedLastWord = false;
    while (p < limit)
    {
        if (limit - p >= 8)
        {
            if (plainWord(p))
            {
                p += 8;
                continue;
            }
        }
        else if (!triedLastWord && limit - text >= 8)
        {
            // The last eight bytes, overlapping some already checked: a NUL among those would
            // have stopped the walk, and a multi-byte sequence fails the word.
            triedLastWord = true;
            if (plainWord(limit - 8))
                return limit;
        }
        if (static_cast<unsigned char>(*p) < 0x80)
        {
            if (*p == '\0' && stopAtNul)
                break;
            ++p;
            continue;
        }
        p += checkedLength(p, limit);
    }
    return p;
}

// --- storage ------------------------------------------------------------------------------

void CStringUtf8::freeHeap() noexcept
{
    if (m_begin != m_inline)
        delete[] m_begin;
}

// Replaces the buffer with a zero-filled one of exactly capacity bytes (inline when it fits).
void CStringUtf8::replaceBuffer(size_t capacity, bool keepText)
{
    const size_t size = this->size();
    // A heap string never moves back into the inline buffer.
    if (capacity <= kInlineCapacity && m_begin == m_inline)
    {
        if (!keepText)
        {
            std::memset(m_inline, 0, kInlineCapacity);
            m_end = m_begin;
        }
        return;
    }
    char* block = new char[capacity]();
    size_t kept = 0;
    if (keepText)
    {
        kept = size;
        std::memcpy(block, m_begin, size);
    }
    freeHeap();
    m_begin = block;
    m_end = block + kept;
    m_capEnd = block + capacity;
}

void CStringUtf8::store(const char* text, size_t count)
{
    const size_t oldSize = size();
    if (count + 1 <= capacity())
    {
        std::memmove(m_begin, text, count);
        m_end = m_begin + count;
        // Keep every byte after the terminator zero.
        if (oldSize <= count)
            *m_end = '\0';
        else
            std::memset(m_end, 0, oldSize - count + 1);
        return;
    }
    char* block = new char[count + 1]();
    std::memcpy(block, text, count);
    freeHeap();
    m_begin = block;
    m_end = block + count;
    m_capEnd = block + count + 1;
}

void CStringUtf8::ensureRoom(size_t addedBytes)
{
    const size_t needed = size() + addedBytes + 1;
    size_t cap = capacity();
    if (cap >= needed)
        return;
    cap = std::max(cap, kInlineCapacity);
    while (cap < needed)
        cap *= 2;
    replaceBuffer(cap, true);
}

void CStringUtf8::appendBytes(const char* bytes, size_t count)
{
    if (count == 0)
        return;
    if (bytes >= m_begin && bytes < m_capEnd)
    {
        // Appending part of itself: copy first, the buffer may move.
        std::string copy(bytes, count);
        appendBytes(copy.data(), count);
        return;
    }
    ensureRoom(count);
    std::memcpy(m_end, bytes, count);
    m_end += count;
    *m_end = '\0';
}

// --- construction ---------------------------------------------------------------------------

CStringUtf8::CStringUtf8(size_t capacity) : CStringUtf8()
{
    if (capacity > kInlineCapacity)
        replaceBuffer(capacity, false);
}

CStringUtf8::CStringUtf8(const char* text) : CStringUtf8()
{
    *this = text;
}

CStringUtf8::CStringUtf8(const char* begin, const char* end) : CStringUtf8()
{
    initFromUTF8Range(begin, end);
}

CStringUtf8::CStringUtf8(const char* text, size_t count) : CStringUtf8()
{
    assign(text, count);
}

CStringUtf8::CStringUtf8(const char* text, size_t offset, size_t count) : CStringUtf8()
{
    if (text)
        assign(text + offset, count);
}

CStringUtf8::CStringUtf8(const std::string& text) : CStringUtf8()
{
    assign(text.data(), text.size());
}

CStringUtf8::CStringUtf8(const char16_t* text) : CStringUtf8()
{
    assignUtf16(text);
}

CStringUtf8::CStringUtf8(const char32_t* text) : CStringUtf8()
{
    assignUcs4(text);
}

CStringUtf8::CStringUtf8(const wchar_t* text) : CStringUtf8()
{
    assignUcs4(text);
}

CStringUtf8::CStringUtf8(const CStringUtf8& other) : CStringUtf8()
{
    if (other.m_begin == other.m_inline)
    {
        // The inline buffer is zero after the terminator: copied whole.
        std::memcpy(m_inline, other.m_inline, kInlineCapacity);
        m_end = m_begin + other.size();
        return;
    }
    const size_t n = other.size();
    if (n + 1 > kInlineCapacity)
        replaceBuffer(n + 1, false);
    std::memcpy(m_begin, other.m_begin, n);
    m_end = m_begin + n;
}

CStringUtf8::CStringUtf8(CStringUtf8&& other) noexcept : CStringUtf8()
{
    if (other.m_begin == other.m_inline)
    {
        std::memcpy(m_inline, other.m_inline, kInlineCapacity);
        m_end = m_begin + other.size();
        std::memset(other.m_inline, 0, kInlineCapacity);
        other.m_end = other.m_begin;
        return;
    }
    m_begin = other.m_begin;
    m_end = other.m_end;
    m_capEnd = other.m_capEnd;
    // The inline buffer may still hold the text it had before it grew.
    std::memset(other.m_inline, 0, kInlineCapacity);
    other.m_begin = other.m_end = other.m_inline;
    other.m_capEnd = other.m_inline + kInlineCapacity;
}

CStringUtf8& CStringUtf8::operator=(const CStringUtf8& other)
{
    if (this == &other)
        return *this;
    const size_t n = other.size();
    if (other.m_begin == other.m_inline && m_begin == m_inline)
    {
        std::memcpy(m_inline, other.m_inline, kInlineCapacity);
        m_end = m_begin + n;
        return *this;
    }
    if (n + 1 <= capacity())
    {
        // Bytes past the old terminator are zero already.
        const size_t oldSize = size();
        std::memcpy(m_begin, other.m_begin, n);
        if (oldSize >= n)
            std::memset(m_begin + n, 0, oldSize - n + 1);
        else
            m_begin[n] = '\0';
        m_end = m_begin + n;
        return *this;
    }
    char* block = new char[n + 1]();
    std::memcpy(block, other.m_begin, n);
    freeHeap();
    m_begin = block;
    m_end = block + n;
    m_capEnd = block + n + 1;
    return *this;
}

CStringUtf8& CStringUtf8::operator=(CStringUtf8&& other) noexcept
{
    if (this == &other)
        return *this;
    if (other.m_begin == other.m_inline)
    {
        // The source fits any buffer we own: copy into it.
        const size_t n = other.size();
        if (m_begin == m_inline)
        {
            std::memcpy(m_inline, other.m_inline, kInlineCapacity);
        }
        else
        {
            // Bytes past the old terminator are zero already.
            const size_t oldSize = size();
            std::memcpy(m_begin, other.m_begin, n);
            if (oldSize >= n)
                std::memset(m_begin + n, 0, oldSize - n + 1);
            else
                m_begin[n] = '\0';
        }
        m_end = m_begin + n;
        std::memset(other.m_inline, 0, kInlineCapacity);
        other.m_end = other.m_begin;
        return *this;
    }
    freeHeap();
    m_begin = other.m_begin;
    m_end = other.m_end;
    m_capEnd = other.m_capEnd;
    other.m_begin = other.m_end = other.m_inline;
    other.m_capEnd = other.m_inline + kInlineCapacity;
    std::memset(other.m_inline, 0, kInlineCapacity);
    return *this;
}

CStringUtf8& CStringUtf8::assignText(const char* text)
{
    if (text == m_begin)
        return *this;
    if (!text)
    {
        store("", 0);
        return *this;
    }
    const char* end = validateUtf8(text, nullptr, true);
    store(text, static_cast<size_t>(end - text));
    return *this;
}

void CStringUtf8::assign(const char* text, size_t count)
{
    if (count == 0 || !text)
    {
        store("", 0);
        return;
    }
    validateUtf8(text, text + count, false);
    store(text, count);
}

void CStringUtf8::initFromUTF8Range(const char* begin, const char* end)
{
    if (begin > end)
        throw EInvalidArgument("CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    if (!begin)
    {
        store("", 0);
        return;
    }
    const char* stop = validateUtf8(begin, end, true);
    store(begin, static_cast<size_t>(stop - begin));
}

void CStringUtf8::assignUtf16(const char16_t* text)
{
    if (!text)
    {
        store("", 0);
        return;
    }
    const size_t bytes = utf16EncodedSize(text);
    std::string out(bytes, '\0');
    char* w = out.data();
    for (const char16_t* p = text; *p;)
    {
        const uint32_t c = decodeUtf16Char(p);
        p += c >= 0x10000 ? 2 : 1;
        w += encodeChar(c, w);
    }
    store(out.data(), bytes);
}

void CStringUtf8::assignUcs4(const char32_t* text)
{
    if (!text)
    {
        store("", 0);
        return;
    }
    const size_t bytes = ucs4EncodedSize(text);
    std::string out(bytes, '\0');
    char* w = out.data();
    for (const char32_t* p = text; *p; ++p)
        w += encodeChar(static_cast<uint32_t>(*p), w);
    store(out.data(), bytes);
}

void CStringUtf8::assignUcs4(const wchar_t* text)
{
    static_assert(sizeof(wchar_t) == 4, "wchar_t text is taken as code points");
    assignUcs4(reinterpret_cast<const char32_t*>(text));
}

void CStringUtf8::fill(size_t count, uint32_t codePoint)
{
    char seq[6];
    const size_t len = encodeChar(codePoint, seq);
    std::string out;
    out.reserve(len * count);
    for (size_t i = 0; i < count; ++i)
        out.append(seq, len);
    assign(out.data(), out.size());
}

// --- queries ------------------------------------------------------------------------------

bool CStringUtf8::isValid() const
{
    if (!m_begin || !(m_begin <= m_end && m_end < m_capEnd) || *m_end != '\0')
        return false;
    for (const char* p = m_end + 1; p < m_capEnd; ++p)
        if (*p != '\0')
            return false;
    for (const char* p = m_begin; p < m_end;)
    {
        if (*p == '\0')
            return false;
        const size_t len = kLeadTable[byteAt(p)];
        if (len == 0 || len > static_cast<size_t>(m_end - p) || !isValidChar(p))
            return false;
        p += len;
    }
    return true;
}

void CStringUtf8::reserve(size_t capacity)
{
    if (this->capacity() < capacity)
        replaceBuffer(capacity, true);
}

void CStringUtf8::growBy(size_t bytes)
{
    ensureRoom(bytes);
}

void CStringUtf8::clear()
{
    std::memset(m_begin, 0, size());
    m_end = m_begin;
}

void CStringUtf8::clearWithCapacity(size_t capacity)
{
    if (this->capacity() >= capacity)
    {
        std::memset(m_begin, 0, this->capacity());
        m_end = m_begin;
        return;
    }
    replaceBuffer(capacity, false);
}

// --- appending ----------------------------------------------------------------------------

CStringUtf8& CStringUtf8::operator+=(const CStringUtf8& other)
{
    appendBytes(other.m_begin, other.size());
    return *this;
}

CStringUtf8& CStringUtf8::operator+=(const char* text)
{
    if (text)
        appendBytes(text, std::strlen(text));
    return *this;
}

void CStringUtf8::appendRange(const char* begin, const char* end)
{
    if (begin && end > begin)
        appendBytes(begin, static_cast<size_t>(end - begin));
}

void CStringUtf8::appendUtf8Char(const char* sequence)
{
    size_t len = kLeadTable[byteAt(sequence)];
    // Never run past a terminator that cuts the sequence short.
    for (size_t i = 1; i < len; ++i)
        if (sequence[i] == '\0')
        {
            len = i;
            break;
        }
    appendBytes(sequence, len);
}

void CStringUtf8::appendCodePoint(uint32_t codePoint)
{
    char seq[6];
    const size_t len = encodeChar(codePoint, seq);
    appendBytes(seq, len);
}

void CStringUtf8::appendAsciiChar(char c)
{
    char b;
    writeAnsiChar(&b, c);
    appendBytes(&b, 1);
}

void CStringUtf8::appendUtf16(const char16_t* text)
{
    if (!text)
        return;
    const size_t bytes = utf16EncodedSize(text);
    ensureRoom(bytes);
    for (const char16_t* p = text; *p;)
    {
        const uint32_t c = decodeUtf16Char(p);
        p += c >= 0x10000 ? 2 : 1;
        m_end += encodeChar(c, m_end);
    }
    *m_end = '\0';
}

void CStringUtf8::appendUcs4(const char32_t* text)
{
    if (!text)
        return;
    const size_t bytes = ucs4EncodedSize(text);
    ensureRoom(bytes);
    for (const char32_t* p = text; *p; ++p)
        m_end += encodeChar(static_cast<uint32_t>(*p), m_end);
    *m_end = '\0';
}

// --- conversions to the standard library ------------------------------------------------------

std::u16string CStringUtf8::toUtf16() const
{
    std::u16string out;
    out.reserve(size());
    for (const char* p = m_begin; p < m_end;)
    {
        const uint32_t c = decodeAt(p, m_end);
        if (c < 0x10000)
        {
            out.push_back(static_cast<char16_t>(c));
        }
        else if (c <= 0x10FFFF)
        {
            const uint32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 | (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 | (v & 0x3FF)));
        }
        else
        {
            throw EUcs2EncodingException();
        }
    }
    return out;
}

std::u32string CStringUtf8::toUcs4() const
{
    std::u32string out;
    out.reserve(size());
    for (const char* p = m_begin; p < m_end;)
        out.push_back(static_cast<char32_t>(decodeAt(p, m_end)));
    return out;
}

// --- comparison and concatenation ---------------------------------------------------------------

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}
bool operator==(const CStringUtf8& a, const char* b) noexcept
{
    return std::strcmp(a.c_str(), b ? b : "") == 0;
}
bool operator==(const char* a, const CStringUtf8& b) noexcept
{
    return b == a;
}
bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return !(a == b);
}
bool operator!=(const CStringUtf8& a, const char* b) noexcept
{
    return !(a == b);
}
bool operator!=(const char* a, const CStringUtf8& b) noexcept
{
    return !(b == a);
}
bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}
bool operator<=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return !(b < a);
}
bool operator>(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return b < a;
}
bool operator>=(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    return !(a < b);
}

std::ostream& operator<<(std::ostream& out, const CStringUtf8& s)
{
    return out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

CStringUtf8 operator+(const char* a, const CStringUtf8& b)
{
    CStringUtf8 result(a);
    result += b;
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, const char* b)
{
    CStringUtf8 result(a);
    result += b;
    return result;
}

CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b)
{
    CStringUtf8 result(a);
    result += b;
    return result;
}

} // namespace lum::base
