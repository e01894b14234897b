#pragma once

#include "lum/base/cstringutf8.h"

#include <cstddef>

class TiXmlDocument;

namespace lum::base::xml
{

class CXmlParser
{
public:
    // Reads one path step from byte position start: name, optionally
    // "[attr=value]". Returns the position just after the step. Throws
    // EXmlPathError on bad syntax.
    static size_t path(const lum::base::CStringUtf8& path, size_t start, lum::base::CStringUtf8& name,
                       lum::base::CStringUtf8& attrName, lum::base::CStringUtf8& attrValue);

    // Throws EXmlException for a parse error (with row and column) and
    // EXmlNullNode for a document without a root element.
    static void checkDocument(const TiXmlDocument& document);

    // Parses a text into the document and checks it.
    static void parse(TiXmlDocument& document, const lum::base::CStringUtf8& text);
};

// Whether a text holds no character below 32.
bool isControlFree(const lum::base::CStringUtf8& text);

} // namespace lum::base::xml
