#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlattribute.h"
#include "lum/xml/exmlexception.h"

#include <vector>

class TiXmlElement;
class TiXmlDocument;

namespace lum::base::xml
{

class CXmlElem;
using CXmlElemList = std::vector<CXmlElem>;

// A light handle on one element of a parsed document; may be null. Handles are
// valid while their document lives unchanged. Lookups on a null handle throw
// EXmlNullNode.
class CXmlElem
{
public:
    explicit CXmlElem(const TiXmlElement* element = nullptr) : m_element(element) {}

    // The document's root element (its first child element); null when none.
    static CXmlElem root(const TiXmlDocument& document);

    bool isNull() const { return m_element == nullptr; }
    const TiXmlElement* element() const { return m_element; }

    lum::base::CStringUtf8 name() const;
    // The element's character content (first child when it is text), empty when none.
    lum::base::CStringUtf8 text() const;

    // One step: "name" or "name[attr=value]"; anything after the step is ignored.
    CXmlElem findChild(const lum::base::CStringUtf8& path) const;
    CXmlElem child(const lum::base::CStringUtf8& path) const;
    bool hasChild(const lum::base::CStringUtf8& path) const;

    CXmlElem findChild(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& attrName,
                       const lum::base::CStringUtf8& attrValue) const;
    CXmlElem child(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& attrName,
                   const lum::base::CStringUtf8& attrValue) const;
    bool hasChild(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& attrName,
                  const lum::base::CStringUtf8& attrValue) const;

    // Multi-step: "/a/b[attr=value]/c"; "" and "/" give this element.
    CXmlElem findChildByPath(const lum::base::CStringUtf8& path) const;
    CXmlElem childByPath(const lum::base::CStringUtf8& path) const;
    bool hasChildByPath(const lum::base::CStringUtf8& path) const;

    // Every child element with that name, in document order.
    void children(const lum::base::CStringUtf8& name, CXmlElemList& list) const;

    CXmlAttribute attribute(const lum::base::CStringUtf8& name) const;
    // The attribute or a null handle.
    CXmlAttribute findAttribute(const lum::base::CStringUtf8& name) const;
    bool hasAttribute(const lum::base::CStringUtf8& name) const { return !findAttribute(name).isNull(); }

    // Location text used in messages, such as "/root/item[2/3]".
    lum::base::CStringUtf8 fullPath() const;

private:
    void checkNotNull() const;
    const TiXmlElement* findChildElement(const char* name, const char* attrName, const char* attrValue) const;

    const TiXmlElement* m_element;
};

} // namespace lum::base::xml
