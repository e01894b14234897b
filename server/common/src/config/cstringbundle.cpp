/*
 * Keeps an ordered set of key and text pairs, read from "key:=text" lines or handed over one by
 * one, and finds, changes, writes out and checksums them. Both routes meet in addEntry, which
 * unescapes the text and ignores a key it already has. m_texts answers lookups and m_keys
 * remembers the order of arrival; the two must hold the same keys, since toText and checksum walk
 * m_keys and read m_texts with at(). m_sourceText holds the joined input and does not follow
 * setText or removeKey. The pairwise route needs beginTranslations, then addTranslation for each
 * pair, then endTranslations.
 */
#include "config/cstringbundle.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cfile.h"

#include <cstring>
#include <zlib.h>

using lum::base::CStringUtf8;

namespace Poker
{

namespace
{

lum::base::logging::CLogger s_logger("Poker.Config.CStringBundle");

// True when [begin, end) is a run of whole, well-formed UTF-8 sequences.
bool isWellFormed(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end)
    {
        const unsigned length = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
        // A zero length has to be refused here, or p would stand still and the loop would not end.
        // The second test keeps p[i] inside the range: a three-byte sequence with only two bytes
        // left fails.
        if (length == 0 || static_cast<size_t>(end - p) < length)
        {
            return false;
        }
        for (unsigned i = 1; i < length; ++i)
        {
            const unsigned char next = static_cast<unsigned char>(p[i]);
            if (next < 0x80 || next > 0xBF)
            {
                return false;
            }
        }
        p += length;
    }
    return true;
}

// Removes a byte-order mark from the first line; the rest is taken in again with
// the UTF-8 check (EUtf8EncodingException on malformed text).
void removeByteOrderMark(CStringUtf8& line)
{
    const unsigned char* b = reinterpret_cast<const unsigned char*>(line.data());
    const size_t size = line.size();
    size_t mark = 0;
    // The four-byte marks are tested before the two-byte ones because FF FE 00 00 also starts with
    // FF FE; in the other order only two bytes would be removed.
    if (size >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0x00 && b[3] == 0x00)
    {
        mark = 4;
    }
    else if (size >= 4 && b[0] == 0x00 && b[1] == 0x00 && b[2] == 0xFE && b[3] == 0xFF)
    {
        mark = 4;
    }
    else if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
    {
        mark = 3;
    }
    else if (size >= 2 && b[0] == 0xFE && b[1] == 0xFF)
    {
        mark = 2;
    }
    else if (size >= 2 && b[0] == 0xFF && b[1] == 0xFE)
    {
        mark = 2;
    }
    if (mark != 0)
    {
        CStringUtf8 rest;
        rest = line.data() + mark;
        line = rest;
    }
}

} // namespace

CStringBundle::CStringBundle()
{
    m_texts.max_load_factor(1.0f);
}

void CStringBundle::clear()
{
    m_texts.clear();
    m_keys.clear();
    m_sourceText.clear();
}

void CStringBundle::loadFile(const CStringUtf8& path)
{
    LUM_LOG_INFO(s_logger, "Loading strings bundle from: " + path);
    clear();
    lum::base::system::CFile file(path, 0);
    std::vector<CStringUtf8> lines;
    // When readLines reports nothing, the bundle stays empty from the clear above.
    if (file.readLines(lines) > 0)
    {
        loadLines(lines);
    }
    LUM_LOG_INFO(s_logger, "Loaded strings bundle from: " + path);
}

void CStringBundle::loadLines(const std::vector<CStringUtf8>& lines)
{
    clear();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // A copy is needed because the mark is cut from it while the caller's lines are const.
        CStringUtf8 line = lines[i];
        if (i == 0)
        {
            removeByteOrderMark(line);
        }
        // A line that fails here is logged and skipped, so it does not cost the lines after it.
        // The message gives the index i, which is 0 for the first line.
        try
        {
            parseLine(line);
        }
        catch (const lum::base::EEncodingException&)
        {
            if (s_logger.isEnabled(lum::base::logging::LevelError))
            {
                CStringUtf8 text("Encoding error at line ");
                text += CStringUtf8::fromUInt64(i);
                text += ": \"";
                text += line;
                text += "\"";
                s_logger.log(lum::base::logging::LevelError, text);
            }
        }
    }
}

void CStringBundle::parseLine(const CStringUtf8& line)
{
    const char* begin = line.data();
    const char* end = begin + line.size();
    // A line with malformed UTF-8 is refused whole, before anything is kept of it.
    if (!isWellFormed(begin, end))
    {
        throw lum::base::EUtf8EncodingException();
    }
    if (!m_sourceText.empty())
    {
        m_sourceText += "\n";
    }
    // Added before the entry is made, so a duplicate, or a text that unescape refuses, is still
    // part of the source text.
    m_sourceText += line;
    if (line.empty())
    {
        return;
    }
    const char* separator = end;
    // Stops one byte before the end because p[1] is read too. The first ":=" wins: "k:=a:=b" has
    // the key "k" and the text "a:=b".
    for (const char* p = begin; p + 1 < end; p += CStringUtf8::sequenceLength(static_cast<unsigned char>(*p)))
    {
        if (p[0] == ':' && p[1] == '=')
        {
            separator = p;
            break;
        }
    }
    const CStringUtf8 key(begin, separator);
    // Without a separator the whole line is the key and the text is empty. In "ab:=Hi" the
    // separator is at offset 2 and the text starts at offset 4.
    const char* text = separator == end ? end : separator + 2;
    addEntry(key, text, end);
}

void CStringBundle::addEntry(const CStringUtf8& key, const char* textBegin, const char* textEnd)
{
    if (m_texts.count(key) != 0)
    {
        LUM_LOG_WARN(s_logger, "Duplicate key in Strings bundle found; ignored: " + key);
        return;
    }
    // unescape can throw, so it runs before either container changes; a refused text leaves
    // m_texts and m_keys in step.
    CStringUtf8 text = unescape(textBegin, textEnd);
    m_texts.emplace(key, std::move(text));
    m_keys.push_back(key);
}

// Hands the caller an empty string, which each addTranslation call extends and endTranslations
// takes over.
CStringUtf8 CStringBundle::beginTranslations()
{
    LUM_LOG_INFO(s_logger, "Loading strings bundle from vector");
    clear();
    return CStringUtf8();
}

// The pair goes into sourceText first and stays there even when addEntry ignores or refuses it.
// The text is taken in escaped form: a backslash followed by n is stored as a line feed, but
// enters sourceText as given.
void CStringBundle::addTranslation(const CStringUtf8& key, const CStringUtf8& text, CStringUtf8& sourceText)
{
    sourceText += key;
    sourceText += ":=";
    sourceText += text;
    sourceText += "\n";
    try
    {
        addEntry(key, text.begin(), text.end());
    }
    catch (const lum::base::EEncodingException&)
    {
        if (s_logger.isEnabled(lum::base::logging::LevelError))
        {
            CStringUtf8 line("Encoding error at ");
            line += key;
            line += ": \"";
            line += text;
            line += "\"";
            s_logger.log(lum::base::logging::LevelError, line);
        }
    }
}

void CStringBundle::endTranslations(CStringUtf8& sourceText)
{
    // Moves the string out of the caller's variable, whose content must not be relied on
    // afterwards.
    m_sourceText = std::move(sourceText);
    LUM_LOG_INFO(s_logger, "Loaded strings bundle from vector");
}

CStringUtf8 CStringBundle::unescape(const char* begin, const char* end)
{
    // Checked first because the loop steps by sequenceLength; a sequence cut short would carry p
    // past the end.
    if (!isWellFormed(begin, end))
    {
        throw lum::base::EUtf8EncodingException();
    }
    CStringUtf8 result;
    const char* p = begin;
    while (p < end)
    {
        if (*p != '\\')
        {
            const unsigned length = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
            result.appendRange(p, p + length);
            p += length;
            continue;
        }
        if (p + 1 == end)
        {
            break; // a backslash at the end of the line is dropped
        }
        const char c = p[1];
        switch (c)
        {
        case 'n':
            result.appendAsciiChar('\n');
            break;
        case 'r':
            result.appendAsciiChar('\r');
            break;
        case 't':
            result.appendAsciiChar('\t');
            break;
        case 'v':
            result.appendAsciiChar('\v');
            break;
        default:
            // "=", a backslash and any other 7-bit character stand for themselves;
            // a byte of 0x80 or above throws EAnsiEncodingException.
            result.appendAsciiChar(c);
            break;
        }
        // Reached only when the escaped character is 7-bit, so the pair is exactly two bytes: the
        // four bytes a\nb become three.
        p += 2;
    }
    return result;
}

CStringUtf8 CStringBundle::escape(const CStringUtf8& text)
{
    CStringUtf8 result;
    result.reserve(text.size() + 1);
    // Going byte by byte is enough, because the characters with a case here are 7-bit and longer
    // UTF-8 sequences contain no byte below 0x80. The text a=b comes out as a\=b.
    for (const char* p = text.begin(); p != text.end(); ++p)
    {
        switch (*p)
        {
        case '\t':
            result += "\\t";
            break;
        case '\n':
        case '\r':
            result += "\\n";
            break;
        case '\v':
            result += "\\v";
            break;
        case '=':
            result += "\\=";
            break;
        case '\\':
            result += "\\\\";
            break;
        default:
            result.appendRange(p, p + 1);
            break;
        }
    }
    return result;
}

// Tries the narrower name first. With key "greet" and suffix "vip" it looks for "greet.vip", then
// for "greet", and if both are absent returns the key "greet" itself.
CStringUtf8 CStringBundle::findText(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    if (!suffix.empty())
    {
        CStringUtf8 suffixed(key);
        suffixed += ".";
        suffixed += suffix;
        auto it = m_texts.find(suffixed);
        if (it != m_texts.end())
        {
            return it->second;
        }
    }
    auto it = m_texts.find(key);
    return it != m_texts.end() ? it->second : key;
}

// Looks in the same order as findText, and so tells a stored text from the key that findText
// returns on a miss.
bool CStringBundle::hasText(const CStringUtf8& key, const CStringUtf8& suffix) const
{
    if (!suffix.empty())
    {
        CStringUtf8 suffixed(key);
        suffixed += ".";
        suffixed += suffix;
        if (m_texts.count(suffixed) != 0)
        {
            return true;
        }
    }
    return m_texts.count(key) != 0;
}

// The text is stored as given, without unescape. A known key keeps its place in m_keys; a new one
// goes to the end.
void CStringBundle::setText(const CStringUtf8& key, const CStringUtf8& text)
{
    auto it = m_texts.find(key);
    if (it != m_texts.end())
    {
        it->second = text;
        return;
    }
    m_texts.emplace(key, text);
    m_keys.push_back(key);
}

void CStringBundle::removeKey(const CStringUtf8& key)
{
    if (m_texts.erase(key) == 0)
    {
        return;
    }
    // m_keys holds a key once, so the first match ends the search. A key left behind here would
    // make at() throw in toText and checksum.
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it)
    {
        if (*it == key)
        {
            m_keys.erase(it);
            break;
        }
    }
}

// Escapes the texts but writes the keys as they are; a line feed inside a text therefore cannot
// split its line.
CStringUtf8 CStringBundle::toText() const
{
    CStringUtf8 result;
    for (const CStringUtf8& key : m_keys)
    {
        result += key;
        result += ":=";
        result += escape(m_texts.at(key));
        result += "\n";
    }
    return result;
}

// Runs one CRC-32 over the key and text bytes in m_keys order, so the order of the entries matters
// as well as their content. Texts count in their unescaped form.
uint32_t CStringBundle::checksum() const
{
    // Given Z_NULL, zlib returns the starting value of a CRC, which is 0 and is also the result
    // for an empty bundle.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (const CStringUtf8& key : m_keys)
    {
        const CStringUtf8& text = m_texts.at(key);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(key.data()), static_cast<uInt>(key.size()));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    }
    return static_cast<uint32_t>(crc);
}

} // namespace Poker
