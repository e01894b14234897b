/*
 * Splits the steps of an element path and turns TinyXML's error state into exceptions. Reading a
 * step returns the position after it, so a caller can walk a long path by passing that position
 * back in, once it has dealt with the slash between steps.
 */
#include "lum/xml/cxmlparser.h"

#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

namespace lum::base::xml
{

using lum::base::CStringUtf8;

namespace
{
[[noreturn]] void throwPathError(const char* what, const CStringUtf8& path)
{
    CStringUtf8 message("CXmlParser::path: ");
    message += what;
    message += " in '";
    message += path;
    message += "'";
    throw EXmlPathError(message);
}
} // namespace

size_t CXmlParser::path(const CStringUtf8& path, size_t start, CStringUtf8& name, CStringUtf8& attrName,
                        CStringUtf8& attrValue)
{
    // Callers reuse the same strings from step to step, and an empty attrName tells them that a
    // step had no brackets.
    name = CStringUtf8();
    attrName = CStringUtf8();
    attrValue = CStringUtf8();
    const char* text = path.c_str();
    const size_t size = path.size();
    // The delimiters are ASCII, so a byte scan never stops inside a multi-byte character.
    size_t pos = start < size ? start : size;
    // A start at or past the end leaves nothing to scan and fails below as an empty name.
    const size_t nameBegin = pos;
    while (pos < size && text[pos] != '[' && text[pos] != '/')
        ++pos;
    if (pos == nameBegin)
        throwPathError("node name should be not empty", path);
    name = CStringUtf8(text + nameBegin, text + pos);
    if (pos == size || text[pos] == '/')
        return pos;

    ++pos; // '['
    const size_t attrBegin = pos;
    while (pos < size && text[pos] != '=')
        ++pos;
    if (pos == size)
        throwPathError("= expected", path);
    if (pos == attrBegin)
        throwPathError("attr name should be not empty", path);
    attrName = CStringUtf8(text + attrBegin, text + pos);

    ++pos; // '='
    const size_t valueBegin = pos;
    // A slash is ordinary text here: "b[k=x/y]" gives the value "x/y". The value may be empty but
    // cannot contain ']'.
    while (pos < size && text[pos] != ']')
        ++pos;
    if (pos == size)
        throwPathError("] expected", path);
    attrValue = CStringUtf8(text + valueBegin, text + pos);
    // For "item[id=7]" read from 0 this is 10, one past the ']' at 9.
    return pos + 1;
}

void CXmlParser::checkDocument(const TiXmlDocument& document)
{
    if (document.Error())
    {
        // ErrorRow() and ErrorCol() already count from one.
        CStringUtf8 message(document.ErrorDesc());
        message += " at row ";
        message += CStringUtf8::fromInt32(document.ErrorRow(), 10);
        message += " col ";
        message += CStringUtf8::fromInt32(document.ErrorCol(), 10);
        throw EXmlException(message);
    }
    if (document.FirstChildElement() == nullptr)
        throw EXmlNullNode();
}

void CXmlParser::parse(TiXmlDocument& document, const CStringUtf8& text)
{
    // Naming the encoding keeps TinyXML from choosing one by the declaration in the text.
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    checkDocument(document);
}

bool isControlFree(const CStringUtf8& text)
{
    for (const char* p = text.c_str(); *p != '\0'; ++p)
    {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as below 32. Tabs and line breaks do count.
        if (static_cast<unsigned char>(*p) < 32)
            return false;
    }
    return true;
}

} // namespace lum::base::xml
