#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Poker
{

// A key-to-text table read from "strings.txt" lines of the form key:=text, with
// backslash escapes in the text. Keys compare byte for byte; the first line that
// brings a key wins. Not synchronized: see CLocalizedStringBundle.
class CStringBundle
{
public:
    CStringBundle();

    // Replaces the table with the entries of the file; throws what opening it throws
    // (the table is then empty).
    void loadFile(const lum::base::CStringUtf8& path);
    // Replaces the table with the entries of the lines, line 0 being a file's first line.
    void loadLines(const std::vector<lum::base::CStringUtf8>& lines);
    void clear();

    // The text of key + "." + suffix (when the suffix is not empty and the table has
    // it), else the text of the key, else the key itself.
    lum::base::CStringUtf8 findText(const lum::base::CStringUtf8& key,
                                    const lum::base::CStringUtf8& suffix) const;
    bool hasText(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& suffix) const;

    // Stores the text as given (no unescaping); a new key goes to the end of the order.
    void setText(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& text);
    void removeKey(const lum::base::CStringUtf8& key);

    // The table in the file format, in insertion order.
    lum::base::CStringUtf8 toText() const;
    // CRC-32 over each entry's key bytes followed by its text bytes, in insertion order.
    uint32_t checksum() const;

    const std::vector<lum::base::CStringUtf8>& keys() const { return m_keys; }
    size_t size() const { return m_keys.size(); }
    // The lines of the last load joined by line feeds.
    const lum::base::CStringUtf8& sourceText() const { return m_sourceText; }

    // Translation records (Poker::CTranslation: public key and text). getTranslations
    // replaces out by one record per entry, text unescaped, in insertion order;
    // loadTranslations replaces the table by the records, whose texts are escaped.
    template <typename Translation> void getTranslations(std::vector<Translation>& out) const
    {
        out.clear();
        out.reserve(m_keys.size());
        for (const lum::base::CStringUtf8& key : m_keys)
        {
            Translation record;
            record.key = key;
            record.text = m_texts.at(key);
            out.push_back(record);
        }
    }
    template <typename Translation> void loadTranslations(const std::vector<Translation>& records)
    {
        lum::base::CStringUtf8 sourceText = beginTranslations();
        for (const Translation& record : records)
        {
            addTranslation(record.key, record.text, sourceText);
        }
        endTranslations(sourceText);
    }

    // The escape rules of the format.
    static lum::base::CStringUtf8 escape(const lum::base::CStringUtf8& text);
    // Throws lum::base::EAnsiEncodingException for a backslash before a non-ASCII
    // byte and lum::base::EUtf8EncodingException for malformed UTF-8.
    static lum::base::CStringUtf8 unescape(const char* begin, const char* end);

private:
    lum::base::CStringUtf8 beginTranslations();
    void addTranslation(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& text,
                        lum::base::CStringUtf8& sourceText);
    void endTranslations(lum::base::CStringUtf8& sourceText);
    void parseLine(const lum::base::CStringUtf8& line);
    void addEntry(const lum::base::CStringUtf8& key, const char* textBegin, const char* textEnd);

    std::unordered_map<lum::base::CStringUtf8, lum::base::CStringUtf8> m_texts;
    lum::base::CStringUtf8 m_sourceText;
    std::vector<lum::base::CStringUtf8> m_keys;
};

} // namespace Poker
