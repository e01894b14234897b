#pragma once

#include "lum/base/eexception.h"

namespace lum::base::xml
{

// Errors of the XML layer.
class EXmlException : public lum::base::EException
{
public:
    explicit EXmlException(const char* message) : EException(message) {}
    explicit EXmlException(const lum::base::CStringUtf8& message) : EException(message) {}
};

class EXmlNullNode : public EXmlException
{
public:
    EXmlNullNode() : EXmlException("Access to Null Xml Node") {}
};

class EElementNotFound : public EXmlException
{
public:
    explicit EElementNotFound(const char* message) : EXmlException(message) {}
    explicit EElementNotFound(const lum::base::CStringUtf8& message) : EXmlException(message) {}
};

class EAttributeNotFound : public EXmlException
{
public:
    explicit EAttributeNotFound(const char* message) : EXmlException(message) {}
    explicit EAttributeNotFound(const lum::base::CStringUtf8& message) : EXmlException(message) {}
};

class EXmlPathError : public EXmlException
{
public:
    explicit EXmlPathError(const char* message) : EXmlException(message) {}
    explicit EXmlPathError(const lum::base::CStringUtf8& message) : EXmlException(message) {}
};

} // namespace lum::base::xml
