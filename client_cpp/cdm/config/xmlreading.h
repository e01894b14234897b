#pragma once

// Small helpers over the XML layer shared by the configuration readers.

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlelem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::config
{

// Every child element in document order, whatever its name.
std::vector<lum::base::xml::CXmlElem> childElements(const lum::base::xml::CXmlElem& element);
// Every child element with exactly that name, in document order.
std::vector<lum::base::xml::CXmlElem> childElements(const lum::base::xml::CXmlElem& element,
                                                    const char* name);

// Every attribute of the element as (name, value), in document order.
std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>
attributes(const lum::base::xml::CXmlElem& element);

// A required attribute converted by the string class; a missing one throws
// EAttributeNotFound, a bad number EConversionException.
lum::base::CStringUtf8 textAttribute(const lum::base::xml::CXmlElem& element, const char* name);
uint32_t uintAttribute(const lum::base::xml::CXmlElem& element, const char* name);
int64_t int64Attribute(const lum::base::xml::CXmlElem& element, const char* name);
double doubleAttribute(const lum::base::xml::CXmlElem& element, const char* name);
// True only for the exact text "true".
bool boolAttribute(const lum::base::xml::CXmlElem& element, const char* name);

// The writer's text forms of numbers.
lum::base::CStringUtf8 doubleText(double value);
lum::base::CStringUtf8 int64Text(int64_t value);
lum::base::CStringUtf8 uintText(uint64_t value);

} // namespace Poker::config
