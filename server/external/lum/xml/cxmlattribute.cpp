/*
 * Reads a TinyXML attribute's name and value and converts the value on request; a null handle
 * throws EXmlNullNode before the pointer is used.
 */
#include "lum/xml/cxmlattribute.h"

#include "lum/xml/exmlexception.h"

#include <cstring>
#include <tinyxml.h>

namespace lum::base::xml
{

lum::base::CStringUtf8 CXmlAttribute::name() const
{
    if (m_attribute == nullptr)
        throw EXmlNullNode();
    return lum::base::CStringUtf8(m_attribute->Name());
}

lum::base::CStringUtf8 CXmlAttribute::value() const
{
    if (m_attribute == nullptr)
        throw EXmlNullNode();
    return lum::base::CStringUtf8(m_attribute->Value());
}

bool CXmlAttribute::asBool() const
{
    if (m_attribute == nullptr)
        throw EXmlNullNode();
    return std::strcmp(m_attribute->Value(), "true") == 0;
}

unsigned CXmlAttribute::asUInt() const
{
    // value() makes the null check, so none is repeated here.
    return value().toUInt32(10);
}

} // namespace lum::base::xml
