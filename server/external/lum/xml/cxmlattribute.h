#pragma once

#include "lum/base/cstringutf8.h"

class TiXmlAttribute;

namespace lum::base::xml
{

// A light handle on one attribute of a parsed document; may be null.
class CXmlAttribute
{
public:
    explicit CXmlAttribute(const TiXmlAttribute* attribute = nullptr) : m_attribute(attribute) {}

    bool isNull() const { return m_attribute == nullptr; }
    const TiXmlAttribute* attribute() const { return m_attribute; }

    lum::base::CStringUtf8 name() const;
    // The value, validated as UTF-8.
    lum::base::CStringUtf8 value() const;
    lum::base::CStringUtf8 asString() const { return value(); }
    // True exactly for "true".
    bool asBool() const;
    // Unsigned 32-bit decimal; EConversionException on a bad number.
    unsigned asUInt() const;

private:
    const TiXmlAttribute* m_attribute;
};

} // namespace lum::base::xml
