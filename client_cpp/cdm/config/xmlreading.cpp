#include "cdm/config/xmlreading.h"

#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace Poker::config
{

namespace
{
const TiXmlElement* checkedElement(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    return element.element();
}
} // namespace

std::vector<CXmlElem> childElements(const CXmlElem& element)
{
    std::vector<CXmlElem> list;
    for (const TiXmlElement* e = checkedElement(element)->FirstChildElement(); e != nullptr;
         e = e->NextSiblingElement())
    {
        list.emplace_back(e);
    }
    return list;
}

std::vector<CXmlElem> childElements(const CXmlElem& element, const char* name)
{
    std::vector<CXmlElem> list;
    for (const TiXmlElement* e = checkedElement(element)->FirstChildElement(name); e != nullptr;
         e = e->NextSiblingElement(name))
    {
        list.emplace_back(e);
    }
    return list;
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> attributes(const CXmlElem& element)
{
    std::vector<std::pair<CStringUtf8, CStringUtf8>> list;
    for (const TiXmlAttribute* a = checkedElement(element)->FirstAttribute(); a != nullptr; a = a->Next())
    {
        list.emplace_back(CStringUtf8(a->Name()), CStringUtf8(a->Value()));
    }
    return list;
}

CStringUtf8 textAttribute(const CXmlElem& element, const char* name)
{
    return element.attribute(name).value();
}

uint32_t uintAttribute(const CXmlElem& element, const char* name)
{
    return element.attribute(name).value().toUInt32(10);
}

int64_t int64Attribute(const CXmlElem& element, const char* name)
{
    return element.attribute(name).value().toInt64(10);
}

double doubleAttribute(const CXmlElem& element, const char* name)
{
    return element.attribute(name).value().toDouble();
}

bool boolAttribute(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asBool();
}

CStringUtf8 doubleText(double value)
{
    return CStringUtf8::fromDouble(value);
}

CStringUtf8 int64Text(int64_t value)
{
    return CStringUtf8::fromInt64(value, 10);
}

CStringUtf8 uintText(uint64_t value)
{
    return CStringUtf8::fromUInt64(value, 10);
}

} // namespace Poker::config
