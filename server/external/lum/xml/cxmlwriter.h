/*
 * Declares a writer whose calls must follow document order, from the declaration through nested
 * elements to the root's end, with the result growing in memory.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <vector>

namespace lum::base::xml
{

// Forward-only writer of indented XML text in memory.
class CXmlWriter
{
public:
    CXmlWriter();

    void setFormat(bool newLines, char indentChar, size_t indentWidth);
    void reset();

    void writeDeclaration();
    void writeStartElement(const lum::base::CStringUtf8& name);
    // Accepted only while the start tag is open, that is, before any text, child or comment.
    void writeAttribute(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& value);
    void writeEndElement();
    void writeText(const lum::base::CStringUtf8& text);
    void writeRaw(const lum::base::CStringUtf8& text);
    void writeCData(const lum::base::CStringUtf8& text);
    void writeComment(const lum::base::CStringUtf8& text);
    void writeEmptyLine();
    void writeIndent(size_t levels);

    // Refers to the live buffer, so later writes and reset() change what the caller sees.
    const lum::base::CStringUtf8& text() const { return m_output; }
    size_t depth() const { return m_openElements.size(); }

private:
    void startNode();
    void closeStartTag();
    void appendIndent(size_t count);
    void newLine();

    // Names of elements begun but not ended, outermost first; end tags take their names from the
    // back.
    std::vector<lum::base::CStringUtf8> m_openElements;
    bool m_startTagClosed = true;
    bool m_declarationWritten = false;
    bool m_rootStarted = false;
    bool m_afterText = false;
    lum::base::CStringUtf8 m_output;
    bool m_newLines = true;
    char m_indentChar = ' ';
    size_t m_indentWidth = 2;
};

} // namespace lum::base::xml
