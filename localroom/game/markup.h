#pragma once
// Text placed in the room's HTML, XML and JSON: the one escaper of each that every part of the room
// uses.

#include <string>

namespace localroom
{

// The characters markup gives a meaning escaped, the apostrophe too (an attribute may be quoted
// with it).
inline std::string escapeMarkup(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The inside of a JSON string: the quote, the backslash and every control character escaped; all
// other bytes (UTF-8 included) as they are.
inline std::string jsonEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (unsigned char c : text)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                out += digits[c >> 4];
                out += digits[c & 15];
            }
            else
                out += static_cast<char>(c);
        }
    }
    return out;
}

// The text as a JSON string, in its quotes.
inline std::string jsonQuoted(const std::string& text)
{
    return "\"" + jsonEscaped(text) + "\"";
}

} // namespace localroom
