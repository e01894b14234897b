#pragma once
// Flags and attribute readers shared by the resource loader's control loaders.
#include "lum/xml/cxmlelem.h"

namespace Poker::gui::resloader
{

constexpr unsigned kHidden = 0x40;
constexpr unsigned kNoTabStop = 0x800;
constexpr unsigned kHotImage = 0x2 | 0x8;
constexpr unsigned kDisabledImage = 0x20;

// The attribute's value; empty when the element lacks it.
inline lum::base::CStringUtf8 attributeText(const lum::base::xml::CXmlElem& element, const char* name)
{
    const lum::base::xml::CXmlAttribute attribute = element.findAttribute(name);
    return attribute.isNull() ? lum::base::CStringUtf8() : attribute.value();
}

inline bool hasTrue(const lum::base::xml::CXmlElem& element, const char* name)
{
    return attributeText(element, name) == "true";
}

// "tabStop" "false" adds the no-tab-stop flag.
inline unsigned tabStopFlags(const lum::base::xml::CXmlElem& element, unsigned flags)
{
    return attributeText(element, "tabStop") == "false" ? flags | kNoTabStop : flags;
}

} // namespace Poker::gui::resloader
