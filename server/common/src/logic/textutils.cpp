/*
 * Builds and rewrites UTF-8 text and small values: durations, checksums, look-alike folding,
 * escaping, splitting, masking, file names and colours. Functions that work by character go
 * through forEachChar, which decodes one character at a time and hands over its code point and
 * byte range, so a callback can test the code point and copy the original bytes. Malformed text
 * therefore ends those functions with an exception, and their partial results are discarded. The
 * only shared state is the look-alike table, built on first use and read-only afterwards.
 */
#include "logic/textutils.h"

#include <zlib.h>

#include <array>
#include <initializer_list>

namespace Poker
{

using CString = lum::base::CStringUtf8;

namespace
{

// Calls f(codePoint, sequenceBegin, sequenceEnd) for every character of the text.
template <class F> void forEachChar(const CString& text, F f)
{
    // Pointers into the text go to f, so the text must stay unchanged during the walk.
    const char* p = text.begin();
    const char* end = text.end();
    while (p < end)
    {
        const unsigned length = CString::sequenceLength(static_cast<unsigned char>(*p));
        // Must come before decodeChar: a lead byte promising more bytes than remain would make it
        // read past the end. A zero length would also keep p from advancing.
        if (length == 0 || length > static_cast<size_t>(end - p))
        {
            throw lum::base::EUtf8EncodingException();
        }
        const uint32_t codePoint = CString::decodeChar(p);
        f(codePoint, p, p + length);
        p += length;
    }
}

using CLookAlikeTable = std::array<uint32_t, 4096>;

CLookAlikeTable buildLookAlikeTable()
{
    CLookAlikeTable table{};
    // Start from identity so that code points without a rule fold to themselves; the assignments
    // below then overwrite single entries.
    for (uint32_t i = 0; i < table.size(); ++i)
    {
        table[i] = i;
    }
    auto set = [&table](std::initializer_list<uint32_t> codePoints, uint32_t to)
    {
        for (uint32_t c : codePoints)
        {
            table[c] = to;
        }
    };
    auto setRange = [&table](uint32_t first, uint32_t last, uint32_t to)
    {
        for (uint32_t c = first; c <= last; ++c)
        {
            table[c] = to;
        }
    };

    // Begins at 1, so code point 0 keeps its identity entry.
    setRange(0x01, 0x1F, ' ');
    setRange(0x7F, 0xA0, ' ');
    for (const char* p = "!\"#%'()*+,-./:;<=>?[\\]^_`{|}~"; *p != '\0'; ++p)
    {
        table[static_cast<unsigned char>(*p)] = ' ';
    }
    set({'$', '&'}, 'S');
    table['0'] = 'O';
    table['@'] = 'A';
    for (uint32_t c = 'a'; c <= 'z'; ++c)
    {
        table[c] = c - 'a' + 'A';
    }

    // Latin-1.
    table[0xA1] = 'I';
    table[0xA2] = 'C';
    table[0xA3] = 'L';
    table[0xA5] = 'Y';
    table[0xA9] = 'C';
    table[0xAA] = 'A';
    table[0xAE] = 'R';
    setRange(0xC0, 0xC6, 'A');
    setRange(0xE0, 0xE6, 'A');
    set({0xC7, 0xE7}, 'C');
    setRange(0xC8, 0xCB, 'E');
    setRange(0xE8, 0xEB, 'E');
    setRange(0xCC, 0xCF, 'I');
    setRange(0xEC, 0xEF, 'I');
    set({0xD0, 0xF0}, 'D');
    set({0xD1, 0xF1}, 'N');
    setRange(0xD2, 0xD6, 'O');
    setRange(0xF2, 0xF6, 'O');
    set({0xD8, 0xF8}, 'O');
    table[0xD7] = 'X';
    setRange(0xD9, 0xDC, 'U');
    setRange(0xF9, 0xFC, 'U');
    set({0xDD, 0xFD, 0xFF}, 'Y');
    table[0xDF] = 'B';

    // Cyrillic capitals that look like Latin letters or digits.
    set({0x0401, 0x0415}, 'E');
    table[0x0410] = 'A';
    table[0x0412] = 'B';
    table[0x0417] = '3';
    table[0x041A] = 'K';
    table[0x041C] = 'M';
    table[0x041D] = 'H';
    table[0x041E] = 'O';
    table[0x0420] = 'P';
    table[0x0421] = 'C';
    table[0x0422] = 'T';
    table[0x0423] = 'Y';
    table[0x0425] = 'X';
    table[0x0427] = '4';
    // Folds to another Cyrillic letter, not a Latin one; the small forms 0x0438 and 0x0439 are
    // sent to the same target below.
    table[0x0419] = 0x0418;

    // Cyrillic small letters.
    table[0x0430] = 'A';
    table[0x0432] = 'B';
    set({0x0435, 0x0451}, 'E');
    table[0x0437] = '3';
    table[0x043A] = 'K';
    table[0x043C] = 'M';
    table[0x043D] = 'H';
    table[0x043E] = 'O';
    table[0x0440] = 'P';
    table[0x0441] = 'C';
    table[0x0442] = 'T';
    table[0x0443] = 'Y';
    table[0x0445] = 'X';
    table[0x0447] = '4';
    set({0x0438, 0x0439}, 0x0418);
    // These small letters fold to their own capitals, which sit 0x20 lower: 0x0431 becomes 0x0411.
    // Those capitals keep their identity entries, so folding an already folded text changes
    // nothing.
    for (uint32_t c : {0x0431u, 0x0433u, 0x0434u, 0x0436u, 0x043Bu, 0x043Fu, 0x0444u, 0x0446u, 0x0448u,
                       0x0449u, 0x044Au, 0x044Bu, 0x044Cu, 0x044Du, 0x044Eu, 0x044Fu})
    {
        table[c] = c - 0x20;
    }
    return table;
}

const CLookAlikeTable& lookAlikeTable()
{
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const CLookAlikeTable table = buildLookAlikeTable();
    return table;
}

// Keeps only the last two decimal digits and pads with a zero: 7 gives "07", 123 gives "23".
void appendTwoDigits(CString& text, uint32_t value)
{
    const char digits[3] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10),
                            '\0'};
    text += digits;
}

} // namespace

// Prints an optional sign, a day count only from 86400 seconds up, then hours, minutes and
// seconds. 90061 gives "1d 01:01:01" and -5 gives "-00:00:05".
CString durationText(int32_t seconds)
{
    CString text;
    // Widened before negation, because the smallest int32_t has no positive counterpart in 32
    // bits.
    int64_t s = seconds;
    if (s < 0)
    {
        text += "-";
        s = -s;
    }
    const uint64_t total = static_cast<uint64_t>(s);
    if (total >= 86400)
    {
        text += CString::fromUInt64(total / 86400);
        text += "d ";
    }
    appendTwoDigits(text, static_cast<uint32_t>(total / 3600 % 24));
    text += ":";
    appendTwoDigits(text, static_cast<uint32_t>(total / 60 % 60));
    text += ":";
    appendTwoDigits(text, static_cast<uint32_t>(total % 60));
    return text;
}

uint32_t crc32(const void* bytes, int32_t length)
{
    // Zero is also the zlib checksum of no data, so null and empty input agree with it.
    if (bytes == nullptr || length <= 0)
    {
        return 0;
    }
    const uLong initial = ::crc32(0L, Z_NULL, 0);
    return static_cast<uint32_t>(
        ::crc32(initial, static_cast<const Bytef*>(bytes), static_cast<uInt>(length)));
}

uint32_t foldLookAlike(uint32_t codePoint)
{
    // The bound equals the table size; higher code points are returned unchanged.
    return codePoint < 4096 ? lookAlikeTable()[codePoint] : codePoint;
}

CString foldLookAlikeText(const CString& text)
{
    CString result(text.size() + 1);
    forEachChar(text, [&result](uint32_t c, const char*, const char*)
                { result.appendCodePoint(foldLookAlike(c)); });
    return result;
}

bool hasFourByteChars(const CString& text)
{
    bool found = false;
    // The walk continues after a match, so bad encoding later in the text still throws.
    forEachChar(text, [&found](uint32_t c, const char*, const char*) { found = found || c > 0xFFFF; });
    return found;
}

void checkNoFourByteChars(const CString& text)
{
    if (hasFourByteChars(text))
    {
        throw DataValidationException("4-byte char strings not avaliable");
    }
}

// Each code point above 0xFFFF becomes a single "#", so the character count is kept while the byte
// count shrinks.
CString replaceFourByteChars(const CString& text)
{
    if (!hasFourByteChars(text))
    {
        return text;
    }
    CString result(text.size() + 1);
    forEachChar(text,
                [&result](uint32_t c, const char* begin, const char* end)
                {
                    if (c > 0xFFFF)
                    {
                        result += "#";
                    }
                    else
                    {
                        result.appendRange(begin, end);
                    }
                });
    return result;
}

CString boolText(bool value)
{
    return CString(value ? "1" : "0");
}

CString escapeChars(const CString& text, const CString& chars)
{
    // Worst case is one backslash for every one-byte character, which doubles the size.
    CString result(text.size() * 2 + 1);
    forEachChar(text,
                [&](uint32_t c, const char* begin, const char* end)
                {
                    if (chars.find(c) != chars.end())
                    {
                        result += "\\";
                    }
                    result.appendRange(begin, end);
                });
    return result;
}

// Inserts before the last dot: "table.png" with "de" gives "table.de.png". Without a dot the
// insertion becomes the extension, as in "readme.de".
CString insertBeforeExtension(const CString& fileName, const CString& insertion)
{
    if (insertion.empty())
    {
        return fileName;
    }
    const char* dot = nullptr;
    // A plain byte scan is enough, since the byte of '.' never occurs inside a multi-byte UTF-8
    // sequence.
    for (const char* p = fileName.begin(); p != fileName.end(); ++p)
    {
        if (*p == '.')
        {
            dot = p;
        }
    }
    CString result(fileName.size() + insertion.size() + 2);
    if (dot == nullptr)
    {
        result += fileName;
        result += ".";
        result += insertion;
        return result;
    }
    result.appendRange(fileName.begin(), dot);
    result += ".";
    result += insertion;
    result.appendRange(dot, fileName.end());
    return result;
}

CString localizedFileName(const CString& fileName, const CString& language)
{
    return insertBeforeExtension(fileName, language);
}

// Swaps the lowest and third bytes, keeps the middle one and forces full alpha, ignoring the
// input's top byte: 0x112233 becomes 0xFF332211.
uint32_t bgrToArgb(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// Pieces that are empty after trimming are dropped, so "a, ,b" split at a comma gives "a" and "b".
std::vector<CString> splitTrimmed(const CString& text, uint32_t separator)
{
    std::vector<CString> pieces;
    const char* pieceBegin = text.begin();
    auto take = [&pieces](const char* begin, const char* end)
    {
        CString piece = CString(begin, end).trimmed();
        if (!piece.empty())
        {
            pieces.push_back(piece);
        }
    };
    forEachChar(text,
                [&](uint32_t c, const char* begin, const char* end)
                {
                    if (c == separator)
                    {
                        take(pieceBegin, begin);
                        pieceBegin = end;
                    }
                });
    // The last piece has no separator after it, so it is taken here.
    take(pieceBegin, text.end());
    return pieces;
}

// Positions count characters, not bytes: "abcdef" with start 1 and count 3 gives "a***ef".
CString maskText(const CString& text, size_t start, size_t count)
{
    CString result(text.size() + 1);
    size_t index = 0;
    forEachChar(text,
                [&](uint32_t, const char* begin, const char* end)
                {
                    // Subtracting after the lower-bound test cannot wrap, whereas start + count
                    // could overflow for a very large count.
                    if (index >= start && index - start < count)
                    {
                        result += "*";
                    }
                    else
                    {
                        result.appendRange(begin, end);
                    }
                    ++index;
                });
    return result;
}

} // namespace Poker
