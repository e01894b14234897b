#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace lum::base
{

// The program's text type: UTF-8 bytes followed by a NUL terminator. Texts of up
// to 19 bytes live in an inline buffer; longer ones in a heap block owned by the
// string. Every UTF-8 text taken in is checked for well-formed sequences.
class CStringUtf8
{
public:
    static constexpr size_t kInlineCapacity = 20;

    // --- construction, assignment, destruction ---------------------------------
    constexpr CStringUtf8() noexcept
        : m_begin(m_inline), m_end(m_inline), m_capEnd(m_inline + kInlineCapacity)
    {
    }
    // Empty text with capacity n (a heap block of exactly n bytes when n > 20).
    explicit CStringUtf8(size_t capacity);
    // NUL-terminated UTF-8; nullptr is the empty text.
    CStringUtf8(const char* text);
    // The bytes of [begin, end), stopping early at a NUL.
    CStringUtf8(const char* begin, const char* end);
    // Exactly count bytes (a NUL among them is kept).
    CStringUtf8(const char* text, size_t count);
    CStringUtf8(const char* text, size_t offset, size_t count);
    explicit CStringUtf8(const std::string& text);
    // NUL-terminated UTF-16 / UCS-4 text; nullptr is the empty text.
    explicit CStringUtf8(const char16_t* text);
    explicit CStringUtf8(const char32_t* text);
    explicit CStringUtf8(const wchar_t* text);
    CStringUtf8(const CStringUtf8& other);
    CStringUtf8(CStringUtf8&& other) noexcept;
    ~CStringUtf8()
    {
        if (m_begin != m_inline)
            freeHeap();
    }

    CStringUtf8& operator=(const CStringUtf8& other);
    CStringUtf8& operator=(CStringUtf8&& other) noexcept;
    CStringUtf8& operator=(const char* text)
    {
        // A short ASCII text into the inline buffer without a call (the length of a literal is
        // known where this is inlined).
        if (text != nullptr && m_begin == m_inline)
        {
            const size_t count = std::strlen(text);
            if (count < kInlineCapacity && copyShortAscii(m_inline, text, count))
            {
                const size_t oldSize = size();
                m_end = m_inline + count;
                // Bytes after the terminator stay zero; those past the old text are already.
                if (oldSize > count)
                    std::memset(m_end, 0, oldSize - count);
                return *this;
            }
        }
        return assignText(text);
    }

    void assign(const char* text, size_t count);
    void initFromUTF8Range(const char* begin, const char* end);
    void assignUtf16(const char16_t* text);
    void assignUtf16(const uint16_t* text) { assignUtf16(reinterpret_cast<const char16_t*>(text)); }
    void assignUcs4(const char32_t* text);
    void assignUcs4(const uint32_t* text) { assignUcs4(reinterpret_cast<const char32_t*>(text)); }
    void assignUcs4(const wchar_t* text);
    // The text becomes count copies of the character.
    void fill(size_t count, uint32_t codePoint);

    // --- queries ----------------------------------------------------------------
    size_t size() const noexcept { return static_cast<size_t>(m_end - m_begin); }
    bool empty() const noexcept { return m_begin == m_end; }
    const char* c_str() const noexcept { return m_begin; }
    const char* data() const noexcept { return m_begin; }
    const char* begin() const noexcept { return m_begin; }
    const char* end() const noexcept { return m_end; }
    // Bytes of the buffer, terminator included.
    size_t capacity() const noexcept { return static_cast<size_t>(m_capEnd - m_begin); }
    bool isInline() const noexcept { return m_begin == m_inline; }
    // True when every invariant holds (well-formed, no inner NUL, zeros after the terminator).
    bool isValid() const;

    // Number of characters.
    size_t length() const;
    bool startsWith(const CStringUtf8& prefix) const;
    bool endsWith(const CStringUtf8& suffix) const;
    bool isAscii() const;
    uint64_t hash() const;
    // Position of the first occurrence at or after start (nullptr = begin()), or end().
    const char* find(const CStringUtf8& text, const char* start = nullptr) const;
    const char* find(uint32_t codePoint, const char* start = nullptr) const;
    bool contains(const CStringUtf8& text) const { return find(text) != m_end; }

    // --- new strings --------------------------------------------------------------
    // count characters from character position start.
    CStringUtf8 mid(size_t start, size_t count = SIZE_MAX) const;
    // count characters from a byte position inside the string.
    CStringUtf8 midFrom(const char* position, size_t count = SIZE_MAX) const;
    CStringUtf8 right(size_t count) const;
    CStringUtf8 trimmed() const;
    CStringUtf8 toLower() const;
    CStringUtf8 toUpper() const;
    CStringUtf8 replaced(uint32_t from, uint32_t to) const;
    std::vector<CStringUtf8> split(const CStringUtf8& separator) const;
    CStringUtf8 xmlEscaped() const;

    // --- appending (doubling growth) -----------------------------------------------
    CStringUtf8& operator+=(const CStringUtf8& other);
    // Appended without UTF-8 check.
    CStringUtf8& operator+=(const char* text);
    void appendRange(const char* begin, const char* end);
    void appendUtf8Char(const char* sequence);
    void appendCodePoint(uint32_t codePoint);
    void appendAsciiChar(char c);
    void appendUtf16(const char16_t* text);
    void appendUtf16(const uint16_t* text) { appendUtf16(reinterpret_cast<const char16_t*>(text)); }
    void appendUcs4(const char32_t* text);
    void appendUcs4(const uint32_t* text) { appendUcs4(reinterpret_cast<const char32_t*>(text)); }
    void appendXmlEscaped(const CStringUtf8& other);

    // --- capacity -------------------------------------------------------------------
    void reserve(size_t capacity);
    void growBy(size_t bytes);
    void clear();
    void clearWithCapacity(size_t capacity);

    // --- conversions ----------------------------------------------------------------
    // Element size 1: the UTF-8 bytes; 2: UTF-16; 4: code points.
    template <typename CharType = char> std::basic_string<CharType> toStdString() const
    {
        std::basic_string<CharType> result;
        if constexpr (sizeof(CharType) == 1)
        {
            result.assign(reinterpret_cast<const CharType*>(m_begin), size());
        }
        else if constexpr (sizeof(CharType) == 2)
        {
            std::u16string u = toUtf16();
            result.assign(reinterpret_cast<const CharType*>(u.data()), u.size());
        }
        else if constexpr (sizeof(CharType) == 4)
        {
            std::u32string u = toUcs4();
            result.assign(reinterpret_cast<const CharType*>(u.data()), u.size());
        }
        else
        {
            throwUnsupportedCharSize();
        }
        return result;
    }
    std::u16string toUtf16() const;
    std::u32string toUcs4() const;

    // Text to number; radix as the C library's base (0 = from the prefix).
    int32_t toInt32(int radix = 10) const;
    int64_t toInt64(int radix = 10) const;
    uint32_t toUInt32(int radix = 10) const;
    uint64_t toUInt64(int radix = 10) const;
    double toDouble() const;

    // Number to text; radix 2..36, digits 0-9 then A-Z.
    static CStringUtf8 fromInt32(int32_t value, int radix = 10);
    static CStringUtf8 fromUInt32(uint32_t value, int radix = 10);
    static CStringUtf8 fromInt64(int64_t value, int radix = 10);
    static CStringUtf8 fromUInt64(uint64_t value, int radix = 10);
    static CStringUtf8 fromDouble(double value);

    // --- static helpers on raw text ------------------------------------------------------
    // Sequence length from the lead byte (0 for a byte that cannot begin a sequence).
    static unsigned sequenceLength(unsigned char leadByte) noexcept;
    static uint32_t decodeChar(const char* sequence);
    // Writes the encoding at out (room for 6 bytes) and returns its length.
    static size_t encodeChar(uint32_t codePoint, char* out);
    static size_t encodedLength(uint32_t codePoint);
    static uint32_t decodeUtf16Char(const char16_t* units);
    static bool isValidChar(const char* sequence) noexcept;
    static bool isValidUtf8(const char* text) noexcept;
    static bool isValidUtf16Char(const char16_t* units) noexcept;
    static void writeAnsiChar(char* position, char c);
    static bool isSpace(uint32_t codePoint) noexcept
    {
        return codePoint == 9 || codePoint == 10 || codePoint == 11 || codePoint == 13 || codePoint == 32;
    }
    static uint32_t toLowerChar(uint32_t c) noexcept { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
    static uint32_t toUpperChar(uint32_t c) noexcept { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

    struct SingleCharTag
    {
    };
    // A one-character inline text usable in constant initialisation.
    constexpr CStringUtf8(SingleCharTag, char c) noexcept
        : m_begin(m_inline), m_end(m_inline + 1), m_capEnd(m_inline + kInlineCapacity), m_inline{c}
    {
    }
    static constexpr SingleCharTag singleChar{};

private:
    // Copies the count bytes at text to out when all are below 0x80 (count < kInlineCapacity;
    // the two may overlap); false, copying nothing, otherwise.
    static bool copyShortAscii(char* out, const char* text, size_t count) noexcept
    {
        constexpr uint64_t kHigh = 0x8080808080808080ULL;
        if (count >= 8)
        {
            uint64_t first, middle = 0, last;
            std::memcpy(&first, text, 8);
            std::memcpy(&last, text + count - 8, 8);
            if (count > 16)
                std::memcpy(&middle, text + 8, 8);
            if (((first | middle | last) & kHigh) != 0)
                return false;
            std::memcpy(out, &first, 8);
            if (count > 16)
                std::memcpy(out + 8, &middle, 8);
            std::memcpy(out + count - 8, &last, 8);
            return true;
        }
        if (count >= 4)
        {
            uint32_t first, last;
            std::memcpy(&first, text, 4);
            std::memcpy(&last, text + count - 4, 4);
            if (((first | last) & 0x80808080U) != 0)
                return false;
            std::memcpy(out, &first, 4);
            std::memcpy(out + count - 4, &last, 4);
            return true;
        }
        if (count == 0)
            return true;
        const unsigned char a = static_cast<unsigned char>(text[0]);
        const unsigned char b = static_cast<unsigned char>(text[count / 2]);
        const unsigned char c = static_cast<unsigned char>(text[count - 1]);
        if (((a | b | c) & 0x80) != 0)
            return false;
        out[0] = static_cast<char>(a);
        out[count / 2] = static_cast<char>(b);
        out[count - 1] = static_cast<char>(c);
        return true;
    }
    CStringUtf8& assignText(const char* text);
    static void throwUnsupportedCharSize();
    // Validates [text, limit) (limit nullptr: up to the NUL) and returns the end of the taken text.
    static const char* validateUtf8(const char* text, const char* limit, bool stopAtNul);
    void store(const char* text, size_t count);
    void ensureRoom(size_t addedBytes);
    void appendBytes(const char* bytes, size_t count);
    void replaceBuffer(size_t capacity, bool keepText);
    void freeHeap() noexcept;
    const char* checkedStart(const char* start) const;

    char* m_begin;
    char* m_end;
    char* m_capEnd;
    char m_inline[kInlineCapacity] = {};
};

bool operator==(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator==(const CStringUtf8& a, const char* b) noexcept;
bool operator==(const char* a, const CStringUtf8& b) noexcept;
bool operator!=(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator!=(const CStringUtf8& a, const char* b) noexcept;
bool operator!=(const char* a, const CStringUtf8& b) noexcept;
bool operator<(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator<=(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator>(const CStringUtf8& a, const CStringUtf8& b) noexcept;
bool operator>=(const CStringUtf8& a, const CStringUtf8& b) noexcept;

// The text (UTF-8 checked) followed by the string.
CStringUtf8 operator+(const char* a, const CStringUtf8& b);
// The string followed by the text (not checked).
CStringUtf8 operator+(const CStringUtf8& a, const char* b);
CStringUtf8 operator+(const CStringUtf8& a, const CStringUtf8& b);

// Writes the bytes of the text (for diagnostics and test output).
std::ostream& operator<<(std::ostream& out, const CStringUtf8& s);

// Shared read-only texts: the empty text and one line feed.
extern const CStringUtf8 emptyString;
extern const CStringUtf8 newLine;

// Standard CRC-32 (reflected polynomial 0xEDB88320). Start with state 0xFFFFFFFF;
// crc32Update returns the CRC of the bytes so far (the complemented state). To go on
// with another piece pass crc32Final(previous result) as the state.
uint32_t crc32Update(uint32_t state, const void* bytes, size_t count) noexcept;
inline uint32_t crc32Final(uint32_t state) noexcept
{
    return ~state;
}

} // namespace lum::base

namespace std
{
template <> struct hash<lum::base::CStringUtf8>
{
    size_t operator()(const lum::base::CStringUtf8& s) const noexcept
    {
        return static_cast<size_t>(s.hash());
    }
};
} // namespace std
