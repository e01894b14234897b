/*
 * Appends XML to one buffer, while a few flags decide when a start tag gets its ">" and where line
 * breaks and indents go. A start tag stays open so that attributes can follow; the next child,
 * text or comment closes it, and an immediate end turns it into "/>". The flags describe the last
 * thing written, so each writing step has to leave them right for the next.
 */
#include "lum/xml/cxmlwriter.h"

#include "lum/xml/exmlexception.h"

#include <cstring>

namespace lum::base::xml
{

using lum::base::CStringUtf8;

CXmlWriter::CXmlWriter() : m_output(1024) {}

void CXmlWriter::setFormat(bool newLines, char indentChar, size_t indentWidth)
{
    m_newLines = newLines;
    m_indentChar = indentChar;
    m_indentWidth = indentWidth;
}

// Text and state start afresh, while the settings from setFormat() stay.
void CXmlWriter::reset()
{
    m_openElements.clear();
    m_output.clear();
    m_startTagClosed = true;
    m_declarationWritten = false;
    m_rootStarted = false;
    m_afterText = false;
}

void CXmlWriter::newLine()
{
    m_output += "\n";
}

void CXmlWriter::appendIndent(size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (m_indentChar == '\0')
            m_output += "\\0";
        else
            m_output.appendAsciiChar(m_indentChar);
    }
}

void CXmlWriter::closeStartTag()
{
    if (!m_startTagClosed)
    {
        m_output += ">";
        m_startTagClosed = true;
    }
}

void CXmlWriter::startNode()
{
    // An open start tag means that this node is its parent's first child, so the parent's line
    // ends here. After an end tag inside the root or a comment the break is already written; only
    // text still needs one.
    if (!m_startTagClosed)
    {
        closeStartTag();
        if (m_newLines)
            newLine();
    }
    else if (m_afterText && m_newLines)
    {
        newLine();
    }
    if (m_newLines)
        appendIndent(m_openElements.size() * m_indentWidth);
}

void CXmlWriter::writeDeclaration()
{
    if (m_rootStarted)
        throw EXmlException("CXmlWriter: header shold be written first");
    if (m_declarationWritten)
        throw EXmlException("CXmlWriter: header already written");
    m_output += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (m_newLines)
        newLine();
    m_declarationWritten = true;
}

void CXmlWriter::writeStartElement(const CStringUtf8& name)
{
    // An empty stack after the root was started means that the root has been closed.
    if (m_openElements.empty() && m_rootStarted)
        throw EXmlException("CXmlWriter: only one root tag allowed");
    startNode();
    m_output += "<";
    m_output += name;
    // Pushed after startNode(), which takes the stack size as the number of ancestors to indent
    // by.
    m_openElements.push_back(name);
    m_startTagClosed = false;
    m_rootStarted = true;
    m_afterText = false;
}

void CXmlWriter::writeAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (m_startTagClosed)
        throw EXmlException("CXmlWriter: current tag closed to write attributes");
    m_output += " ";
    m_output += name;
    m_output += "=\"";
    m_output.appendXmlEscaped(value);
    m_output += "\"";
}

void CXmlWriter::writeEndElement()
{
    if (m_openElements.empty())
        throw EXmlException("CXmlWriter: writeEndElement not match with wtiteStartElement");
    if (!m_startTagClosed)
    {
        m_output += "/>";
    }
    else
    {
        // After text the end tag follows directly, as in "<a>x</a>", because an indent would
        // become part of the content. The element is still on the stack, hence the minus one.
        if (!m_afterText && m_newLines)
            appendIndent((m_openElements.size() - 1) * m_indentWidth);
        m_output += "</";
        m_output += m_openElements.back();
        m_output += ">";
    }
    m_openElements.pop_back();
    if (m_newLines && !m_openElements.empty())
        newLine();
    // Needed after "/>", or the next node would add a stray ">".
    m_startTagClosed = true;
    m_afterText = false;
}

void CXmlWriter::writeText(const CStringUtf8& text)
{
    closeStartTag();
    m_output.appendXmlEscaped(text);
    m_afterText = true;
}

void CXmlWriter::writeRaw(const CStringUtf8& text)
{
    closeStartTag();
    m_output += text;
    m_afterText = true;
}

void CXmlWriter::writeCData(const CStringUtf8& text)
{
    // The sequence would end the section early and cannot be escaped inside it.
    if (std::strstr(text.c_str(), "]]>") != nullptr)
        throw EXmlException("CXmlWriter: ']]>' is not allowed within CData");
    closeStartTag();
    m_output += "<![CDATA[";
    m_output += text;
    m_output += "]]>";
    m_afterText = true;
}

void CXmlWriter::writeComment(const CStringUtf8& text)
{
    startNode();
    m_output += "<!-- ";
    m_output += text;
    m_output += " -->";
    if (m_newLines)
        newLine();
    m_afterText = false;
}

void CXmlWriter::writeEmptyLine()
{
    startNode();
    newLine();
    m_afterText = false;
}

void CXmlWriter::writeIndent(size_t levels)
{
    if (m_newLines)
        appendIndent(levels * m_indentWidth);
}

} // namespace lum::base::xml
