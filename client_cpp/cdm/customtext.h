#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlelem.h"

namespace Poker::cdm
{

// Text and attribute values escaped for HTML (&, <, >, " and ').
lum::base::CStringUtf8 escapeHtml(const lum::base::CStringUtf8& text);

// The HTML of a custom text's "text" element: its text nodes escaped, each "link" element an
// anchor "poker://type/id/parentId/gt" (absent parts "0") with escaped values, other elements
// their own text; one space between parts that do not end with a space or a line feed.
lum::base::CStringUtf8 customTextHtml(const lum::base::xml::CXmlElem& text);

} // namespace Poker::cdm
