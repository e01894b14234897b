/*
 * Walks a parsed TinyXML tree through handles that hold a single element pointer. Lookups of one
 * child, by step text, by attribute or by path, end in one scan over the direct children that
 * returns the first match in document order. A miss gives a null handle from the find forms and
 * false from the has forms, while the child forms throw with the full path of the element that was
 * searched.
 */
#include "lum/xml/cxmlelem.h"

#include "lum/xml/cxmlparser.h"

#include <cstring>
#include <tinyxml.h>

namespace lum::base::xml
{

using lum::base::CStringUtf8;

CXmlElem CXmlElem::root(const TiXmlDocument& document)
{
    // FirstChildElement() passes over the declaration and comments, so these may stand before the
    // root.
    return CXmlElem(document.FirstChildElement());
}

void CXmlElem::checkNotNull() const
{
    if (m_element == nullptr)
        throw EXmlNullNode();
}

CStringUtf8 CXmlElem::name() const
{
    checkNotNull();
    return CStringUtf8(m_element->Value());
}

CStringUtf8 CXmlElem::text() const
{
    checkNotNull();
    // GetText() looks at the first child only, so for "<a><b/>x</a>" the "x" is not found.
    return CStringUtf8(m_element->GetText());
}

// Uses m_element unchecked, so callers must rule out null first. A null attrName switches the
// attribute test off, and attrValue is then not read. Names and values are compared byte by byte,
// so case matters.
const TiXmlElement* CXmlElem::findChildElement(const char* name, const char* attrName,
                                               const char* attrValue) const
{
    for (const TiXmlElement* e = m_element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        if (std::strcmp(e->Value(), name) != 0)
            continue;
        if (attrName == nullptr)
            return e;
        const char* value = e->Attribute(attrName);
        if (value != nullptr && std::strcmp(value, attrValue) == 0)
            return e;
    }
    return nullptr;
}

CXmlElem CXmlElem::findChild(const CStringUtf8& path) const
{
    checkNotNull();
    CStringUtf8 name, attrName, attrValue;
    CXmlParser::path(path, 0, name, attrName, attrValue);
    // The parser rejects brackets with an empty attribute name, so an empty attrName can only mean
    // a step without brackets.
    if (attrName.empty())
        return CXmlElem(findChildElement(name.c_str(), nullptr, nullptr));
    return CXmlElem(findChildElement(name.c_str(), attrName.c_str(), attrValue.c_str()));
}

CXmlElem CXmlElem::child(const CStringUtf8& path) const
{
    CXmlElem found = findChild(path);
    if (found.isNull())
    {
        CStringUtf8 message("CXmlElem: Child node ");
        message += path;
        message += " not found in ";
        // findChild() has already thrown for a null handle, so fullPath() has an element to start
        // from.
        message += fullPath();
        throw EElementNotFound(message);
    }
    return found;
}

bool CXmlElem::hasChild(const CStringUtf8& path) const
{
    return !findChild(path).isNull();
}

CXmlElem CXmlElem::findChild(const CStringUtf8& name, const CStringUtf8& attrName,
                             const CStringUtf8& attrValue) const
{
    checkNotNull();
    return CXmlElem(findChildElement(name.c_str(), attrName.c_str(), attrValue.c_str()));
}

CXmlElem CXmlElem::child(const CStringUtf8& name, const CStringUtf8& attrName,
                         const CStringUtf8& attrValue) const
{
    CXmlElem found = findChild(name, attrName, attrValue);
    if (found.isNull())
    {
        CStringUtf8 message("CXmlElem: Child node ");
        message += name;
        message += "[";
        message += attrName;
        message += "='";
        message += attrValue;
        message += "'] not found in ";
        message += fullPath();
        throw EElementNotFound(message);
    }
    return found;
}

bool CXmlElem::hasChild(const CStringUtf8& name, const CStringUtf8& attrName,
                        const CStringUtf8& attrValue) const
{
    return !findChild(name, attrName, attrValue).isNull();
}

CXmlElem CXmlElem::findChildByPath(const CStringUtf8& path) const
{
    // The empty path and "/" name the element itself, null or not.
    if (path.empty() || (path.size() == 1 && path.c_str()[0] == '/'))
        return *this;
    checkNotNull();
    const char* text = path.c_str();
    const size_t size = path.size();
    const TiXmlElement* current = m_element;
    size_t pos = 0;
    CStringUtf8 name, attrName, attrValue;
    // For "/a/b[k=v]" the parser starts at 1 and returns 2, then starts at 3 and returns 9, the
    // size, which ends the loop.
    while (pos < size)
    {
        if (text[pos] != '/')
        {
            CStringUtf8 message("CXmlParser::path: // expected in '");
            message += path;
            message += "'";
            throw EXmlPathError(message);
        }
        ++pos;
        // One closing slash is accepted: "/a/" names the same element as "/a". A double slash
        // reaches the parser as an empty name and throws.
        if (pos == size)
            break;
        pos = CXmlParser::path(path, pos, name, attrName, attrValue);
        // current is not null here, because the loop is left as soon as a step finds nothing;
        // findChildElement() relies on that.
        const CXmlElem step(current);
        current = attrName.empty() ? step.findChildElement(name.c_str(), nullptr, nullptr)
                                   : step.findChildElement(name.c_str(), attrName.c_str(), attrValue.c_str());
        // The rest of the path is not read after a miss, so a syntax error behind a missing step
        // gives a null handle and no exception.
        if (current == nullptr)
            return CXmlElem();
    }
    return CXmlElem(current);
}

CXmlElem CXmlElem::childByPath(const CStringUtf8& path) const
{
    CXmlElem found = findChildByPath(path);
    if (found.isNull())
    {
        CStringUtf8 message("CXmlElem: Child node ");
        message += path;
        message += " not found in ";
        // For "" or "/" on a null handle the lookup returns that same null handle, and it is this
        // fullPath() call that then throws EXmlNullNode.
        message += fullPath();
        throw EElementNotFound(message);
    }
    return found;
}

bool CXmlElem::hasChildByPath(const CStringUtf8& path) const
{
    return !findChildByPath(path).isNull();
}

void CXmlElem::children(const CStringUtf8& name, CXmlElemList& list) const
{
    checkNotNull();
    // Cleared after the null check, so a call that throws leaves the caller's list as it was.
    list.clear();
    for (const TiXmlElement* e = m_element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        if (std::strcmp(e->Value(), name.c_str()) == 0)
            list.push_back(CXmlElem(e));
    }
}

CXmlAttribute CXmlElem::findAttribute(const CStringUtf8& name) const
{
    checkNotNull();
    for (const TiXmlAttribute* a = m_element->FirstAttribute(); a != nullptr; a = a->Next())
    {
        if (std::strcmp(a->Name(), name.c_str()) == 0)
            return CXmlAttribute(a);
    }
    return CXmlAttribute();
}

CXmlAttribute CXmlElem::attribute(const CStringUtf8& name) const
{
    CXmlAttribute found = findAttribute(name);
    if (found.isNull())
    {
        CStringUtf8 message("CXmlElem: Attribute ");
        message += name;
        message += " not found in ";
        message += fullPath();
        throw EAttributeNotFound(message);
    }
    return found;
}

namespace
{
// A node's label: its value, with [k/n] when the parent has n > 1 children of that value.
CStringUtf8 nodeLabel(const TiXmlNode* node)
{
    CStringUtf8 label(node->Value());
    const TiXmlNode* parent = node->Parent();
    if (parent == nullptr)
        return label;
    unsigned count = 0;
    unsigned index = 0;
    // This walks nodes of every kind, so a text or comment whose value equals the element's name
    // is counted too. The index counts from one: the second of three "item" nodes gets
    // "item[2/3]".
    for (const TiXmlNode* sibling = parent->FirstChild(); sibling != nullptr;
         sibling = sibling->NextSibling())
    {
        if (std::strcmp(sibling->Value(), node->Value()) == 0)
        {
            ++count;
            if (sibling == node)
                index = count;
        }
    }
    if (count > 1)
    {
        label += "[";
        label += CStringUtf8::fromUInt32(index, 10);
        label += "/";
        label += CStringUtf8::fromUInt32(count, 10);
        label += "]";
    }
    return label;
}
} // namespace

CStringUtf8 CXmlElem::fullPath() const
{
    checkNotNull();
    std::vector<CStringUtf8> labels;
    // The walk ends at the document node. When its value is empty, as for an unnamed document,
    // joining that empty label to the root's gives the leading slash of "/root/item".
    for (const TiXmlNode* node = m_element; node != nullptr; node = node->Parent())
        labels.push_back(nodeLabel(node));
    CStringUtf8 result;
    // Labels were collected from the element upwards, so they are joined in reverse.
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
    {
        if (it != labels.rbegin())
            result += "/";
        result += *it;
    }
    return result;
}

} // namespace lum::base::xml
