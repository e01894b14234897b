#include "cdm/customtext.h"

#include <tinyxml.h>

#include <string>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

CStringUtf8 escapeHtml(const CStringUtf8& text)
{
    std::string out;
    for (const char c : std::string(text.c_str()))
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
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
    return CStringUtf8(out);
}

namespace
{

std::string attributeOr(const TiXmlElement& element, const char* name, const char* fallback)
{
    const char* value = element.Attribute(name);
    return value != nullptr ? std::string(escapeHtml(CStringUtf8(value)).c_str()) : std::string(fallback);
}

std::string ownText(const TiXmlElement& element)
{
    const TiXmlNode* first = element.FirstChild();
    const TiXmlText* text = first != nullptr ? first->ToText() : nullptr;
    return text != nullptr ? std::string(escapeHtml(CStringUtf8(text->Value())).c_str()) : std::string();
}

} // namespace

CStringUtf8 customTextHtml(const lum::base::xml::CXmlElem& text)
{
    if (text.isNull())
        throw lum::base::xml::EXmlNullNode();
    std::string out;
    for (const TiXmlNode* node = text.element()->FirstChild(); node != nullptr; node = node->NextSibling())
    {
        const TiXmlText* textNode = node->ToText();
        const TiXmlElement* element = node->ToElement();
        if (textNode == nullptr && element == nullptr)
            continue;
        if (!out.empty() && out.back() != '\n' && out.back() != ' ')
            out += ' ';
        if (textNode != nullptr)
        {
            out += escapeHtml(CStringUtf8(textNode->Value())).c_str();
        }
        else if (std::string(element->Value()) == "link")
        {
            const char* type = element->Attribute("type");
            if (type == nullptr)
                throw lum::base::xml::EAttributeNotFound("type");
            out += "<a href=\"poker://" + std::string(escapeHtml(CStringUtf8(type)).c_str()) + "/" +
                   attributeOr(*element, "id", "0") + "/" + attributeOr(*element, "parentId", "0") + "/" +
                   attributeOr(*element, "gt", "0") + "\">" + ownText(*element) + "</a>";
        }
        else
        {
            out += ownText(*element);
        }
    }
    return CStringUtf8(out);
}

} // namespace Poker::cdm
