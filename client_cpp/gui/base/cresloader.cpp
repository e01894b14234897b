/*
 * Reads a skin's XML document and turns its elements into positions, fonts, pictures, picture
 * grids, text lists and form backgrounds. A path goes through getNode(), which caches the element
 * found; the loaders then read attributes, climb to enclosing elements for inherited values, and
 * fetch files through the data provider. When scaling is on, the nearest resize rule maps values
 * from the design size to the target size, and for pictures it also steers the choice among size
 * variants. loadDocument() has to run first; it empties the element and font caches, which point
 * into the document.
 */
#include "gui/base/cresloader.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/iresdataprovider.h"
#include "gui/base/nlstagprovider.h"
#include "scl/base/sclgradient.h"
#include "scl/ui/cformbackground.h"
#include "scl/ui/icontrol.h"

#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker::gui
{

using lum::base::CStringUtf8;

// Starts with an empty document, so m_document can be dereferenced before the first load. The tag
// provider may be null, which turns tagged lookups off.
CResLoader::CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider)
    : m_dataProvider(dataProvider), m_tagProvider(tagProvider), m_document(std::make_unique<TiXmlDocument>())
{
}

CResLoader::~CResLoader() = default;

void CResLoader::loadDocument(const CStringUtf8& path)
{
    // The file is parsed into a new document that replaces the old one after the check has passed,
    // so a failed load leaves the current document and its caches in use.
    auto document = std::make_unique<TiXmlDocument>();
    document->LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
    try
    {
        lum::base::xml::CXmlParser::checkDocument(*document);
    }
    catch (const lum::base::xml::EXmlNullNode&)
    {
        throw;
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        // Name the file: a skin holds several documents.
        throw lum::base::xml::EXmlException(path + ": " + CStringUtf8(e.what()));
    }
    m_document = std::move(document);
    // Both maps hold pointers to elements of the document just destroyed; keeping an entry would
    // hand out a dead element.
    m_nodes.clear();
    m_fonts.clear();
}

} // namespace Poker::gui

namespace Poker::gui
{

using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;

namespace
{

CXmlElem parentOf(const CXmlElem& element)
{
    if (element.isNull())
        return CXmlElem();
    // The parent of the top element is the document, for which ToElement() gives null, so a climb
    // with this function ends in a null element.
    const TiXmlNode* parent = element.element()->Parent();
    return CXmlElem(parent ? parent->ToElement() : nullptr);
}

CStringUtf8 attributeOr(const CXmlElem& element, const char* name,
                        const CStringUtf8& fallback = CStringUtf8())
{
    const CXmlAttribute attribute = element.findAttribute(name);
    return attribute.isNull() ? fallback : attribute.value();
}

bool boolAttribute(const CXmlElem& element, const char* name, bool fallback = false)
{
    const CXmlAttribute attribute = element.findAttribute(name);
    // Only the exact word counts: "TRUE" or "1" reads as false, even when the fallback is true.
    return attribute.isNull() ? fallback : attribute.value() == "true";
}

int intAttribute(const CXmlElem& element, const char* name, int fallback)
{
    const CXmlAttribute attribute = element.findAttribute(name);
    return attribute.isNull() ? fallback : attribute.value().toInt32();
}

// The position element's own values, without enclosing positions or scaling.
scl::CPosition readPosition(const CXmlElem& element)
{
    // Width and height start at 100 and 20, but the fixed flags are set just for sizes the element
    // states, which alignPosition() relies on.
    scl::CPosition position(0, 0, 100, 20);
    position.x = intAttribute(element, "x", 0);
    position.y = intAttribute(element, "y", 0);
    if (element.hasAttribute("w"))
    {
        position.width = intAttribute(element, "w", 100);
        position.fixedWidth = true;
    }
    if (element.hasAttribute("h"))
    {
        position.height = intAttribute(element, "h", 20);
        position.fixedHeight = true;
    }
    int align = 0;
    if (CResLoader::parseHAlign(element, "align", align))
        position.hAlign = align;
    if (CResLoader::parseVAlign(element, "valign", align))
        position.vAlign = align;
    return position;
}

// The index of the matching word is the alignment code: 0, 1, 2 for left, center, right or top,
// middle, bottom. A missing or unknown word gives false and leaves out untouched.
bool parseWord(const CXmlElem& element, const CStringUtf8& name, int& out, const char* const (&words)[3])
{
    const CXmlAttribute attribute = element.findAttribute(name);
    if (attribute.isNull())
        return false;
    const CStringUtf8 value = attribute.value();
    for (int i = 0; i < 3; ++i)
    {
        if (value == words[i])
        {
            out = i;
            return true;
        }
    }
    return false;
}

} // namespace

scl::CColor parseColorValue(const CStringUtf8& text)
{
    const CStringUtf8 trimmed = text.trimmed();
    if (trimmed.empty())
        return scl::CColor(0xFF000000u);
    return scl::CColor::fromHexString(trimmed);
}

CXmlElem CResLoader::rootElement() const
{
    return CXmlElem::root(*m_document);
}

void CResLoader::splitPath(const CStringUtf8& path, std::vector<CStringUtf8>& elements)
{
    elements.clear();
    for (const CStringUtf8& part : path.split("/"))
    {
        if (!part.empty())
            elements.push_back(part);
    }
}

// Rebuilds the path with one element, the one at index, replaced by its tagged name. A filter in
// brackets is kept out of the tagging: for "btn[x]" the provider gets "btn", and "[x]" is put back
// behind its answer.
CStringUtf8 CResLoader::taggedPathVariant(const std::vector<CStringUtf8>& elements, size_t index) const
{
    CStringUtf8 path;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        path += "/";
        if (i != index || m_tagProvider == nullptr)
        {
            path += elements[i];
            continue;
        }
        const std::string text(elements[i].c_str(), elements[i].size());
        const size_t filter = text.find('[');
        if (filter == std::string::npos)
        {
            path += m_tagProvider->tag(elements[i]);
        }
        else
        {
            path += m_tagProvider->tag(CStringUtf8(text.substr(0, filter)));
            path += CStringUtf8(text.substr(filter));
        }
    }
    return path;
}

// Finds an element by path, trying tagged names before the plain one, and remembers the outcome,
// misses included. A missing element is reported by an exception, so callers that can do without
// it ask hasNode() first.
CXmlElem CResLoader::getNode(const CStringUtf8& path) const
{
    // Bounds the cache should paths ever be made from data without end.
    constexpr size_t kMaxCachedNodes = 1 << 16;
    const CXmlElem root = rootElement();
    std::string key;
    if (m_tagProvider != nullptr)
    {
        // The provider's answer for an empty name goes into the key, so results found while that
        // answer differs get entries of their own. The line break separates it from the path.
        const CStringUtf8 tagging = m_tagProvider->tag(CStringUtf8());
        key.assign(tagging.c_str(), tagging.size());
    }
    key += '\n';
    key.append(path.c_str(), path.size());
    const auto cached = m_nodes.find(key);
    if (cached != m_nodes.end())
    {
        if (cached->second != nullptr)
            return CXmlElem(cached->second);
        return root.childByPath(path); // throws the lookup's own error
    }
    if (m_nodes.size() >= kMaxCachedNodes)
        m_nodes.clear();
    if (m_tagProvider != nullptr)
    {
        std::vector<CStringUtf8> elements;
        splitPath(path, elements);
        // One element is tagged at a time, the first one first: "a/b" is tried as tag(a)/b, then
        // a/tag(b), and the plain path follows below. An XML error in one variant counts as not
        // found.
        for (size_t i = 0; i < elements.size(); ++i)
        {
            try
            {
                const CXmlElem found = root.findChildByPath(taggedPathVariant(elements, i));
                if (!found.isNull())
                {
                    m_nodes.emplace(std::move(key), found.element());
                    return found;
                }
            }
            catch (const lum::base::xml::EXmlException&)
            {
            }
        }
    }
    CXmlElem found;
    try
    {
        found = root.childByPath(path);
    }
    catch (const lum::base::xml::EElementNotFound&)
    {
        // A null entry marks a path known to be missing. Other XML errors are not stored, so the
        // next call looks again.
        m_nodes.emplace(std::move(key), nullptr);
        throw;
    }
    m_nodes.emplace(std::move(key), found.element());
    return found;
}

// Turns the XML exceptions of getNode() into false. A successful check leaves the element in the
// cache, so the getNode() that follows it is a map lookup.
bool CResLoader::hasNode(const CStringUtf8& path) const
{
    if (path.empty())
        return false;
    try
    {
        getNode(path);
        return true;
    }
    catch (const lum::base::xml::EXmlException&)
    {
        return false;
    }
}

// Reads a leading number the way atoi does, but stops at the limits of int: " -12px" gives -12,
// "abc" gives 0 and "99999999999" gives 2147483647.
int CResLoader::atoiSaturated(const CStringUtf8& text)
{
    const char* p = text.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    // The negative limit is one larger than the positive one. Checking after each digit stops
    // value long before 64 bits could overflow.
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > limit)
        {
            value = limit;
            break;
        }
    }
    return int(negative ? -value : value);
}

// Gives false for a missing path as well as a missing attribute, and then leaves out as it was, so
// callers can preset a default.
bool CResLoader::getAttribute(const CStringUtf8& path, const CStringUtf8& name, CStringUtf8& out) const
{
    if (!hasNode(path))
        return false;
    const CXmlAttribute attribute = getNode(path).findAttribute(name);
    if (attribute.isNull())
        return false;
    out = attribute.value();
    return true;
}

bool CResLoader::getIntAttribute(const CStringUtf8& path, const CStringUtf8& name, int& out) const
{
    CStringUtf8 text;
    if (!getAttribute(path, name, text))
        return false;
    out = atoiSaturated(text);
    return true;
}

bool CResLoader::getBoolAttribute(const CStringUtf8& path, const CStringUtf8& name, bool& out) const
{
    CStringUtf8 text;
    if (!getAttribute(path, name, text))
        return false;
    // Case does not matter here, unlike in boolAttribute(). Any other word gives false and leaves
    // out alone.
    const CStringUtf8 lower = text.toLower();
    if (lower == "true")
        out = true;
    else if (lower == "false")
        out = false;
    else
        return false;
    return true;
}

bool CResLoader::getCapitalizeAttribute(const CStringUtf8& path, const CStringUtf8& child) const
{
    const CXmlElem element = getNode(path).findChild(child);
    return !element.isNull() && boolAttribute(element, "capitalize");
}

CStringUtf8 CResLoader::getAttributeValue(const CStringUtf8& path, const CStringUtf8& name) const
{
    const CXmlAttribute attribute = getNode(path).findAttribute(name);
    return attribute.isNull() ? CStringUtf8() : attribute.value();
}

int CResLoader::parseResizeMode(const CStringUtf8& text)
{
    if (text == "K")
        return scl::CScaling::Proportional;
    if (text == "D")
        return scl::CScaling::Shift;
    return scl::CScaling::Keep;
}

bool CResLoader::isTabStop(const CStringUtf8& path) const
{
    return attributeOr(getNode(path), "tabStop") != "false";
}

bool CResLoader::isVisible(const CStringUtf8& path) const
{
    return attributeOr(getNode(path), "visible") != "false";
}

bool CResLoader::parseHAlign(const CXmlElem& element, const CStringUtf8& name, int& out)
{
    static const char* const words[3] = {"left", "center", "right"};
    return parseWord(element, name, out, words);
}

bool CResLoader::parseVAlign(const CXmlElem& element, const CStringUtf8& name, int& out)
{
    static const char* const words[3] = {"top", "middle", "bottom"};
    return parseWord(element, name, out, words);
}

void CResLoader::alignPosition(scl::CPosition& position)
{
    // Moves x and y from the top left corner to the point the alignment refers to: x 10 with width
    // 100 becomes 60 when centred and 110 when right-aligned. An axis without a fixed size keeps
    // its value.
    if (position.fixedWidth)
        position.x += position.hAlign == 2 ? position.width : position.hAlign == 1 ? position.width / 2 : 0;
    if (position.fixedHeight)
        position.y += position.vAlign == 2 ? position.height : position.vAlign == 1 ? position.height / 2 : 0;
}

bool CResLoader::getPosition(const CStringUtf8& path, scl::CPosition& out, const CStringUtf8& name) const
{
    out = scl::CPosition(0, 0, 100, 20);
    const CXmlElem child = getNode(path).findChild(name);
    if (child.isNull())
        return false;
    return getPositionFromNode(child, out, name);
}

// Adds the offsets of the enclosing elements' positions to the element's own, then scales the sum.
// A position of (5, 5) inside a panel placed at (100, 50) becomes (105, 55) before scaling.
bool CResLoader::getPositionFromNode(const CXmlElem& element, scl::CPosition& out,
                                     const CStringUtf8& name) const
{
    if (element.isNull())
        return false;
    out = readPosition(element);
    if (!boolAttribute(element, "abs"))
    {
        // The climb starts two levels up: the direct parent is the thing being placed, and its
        // child of that name would be this element again.
        for (CXmlElem outer = parentOf(parentOf(element)); !outer.isNull(); outer = parentOf(outer))
        {
            const CXmlElem enclosing = outer.findChild(name);
            if (enclosing.isNull())
                continue;
            const scl::CPosition around = readPosition(enclosing);
            out.x += around.left();
            out.y += around.top();
            // An absolute enclosing position is still added, but nothing beyond it.
            if (boolAttribute(enclosing, "abs"))
                break;
        }
    }
    scl::CScaling rule;
    if (isScaled() && loadResizeRuleFromNode(element, rule, "resize"))
        out = scl::CScalingContext(m_designSize, m_targetSize, rule).scalePosition(out);
    return true;
}

bool CResLoader::loadResizeRule(const CStringUtf8& path, scl::CScaling& out, const CStringUtf8& name) const
{
    return loadResizeRuleFromNode(getNode(path), out, name);
}

// Takes the element itself when it has the rule's name, else the nearest rule found among the
// children of the element and then of each ancestor. So one rule high in the document serves
// everything below that has none of its own. Without any rule the result is false and out stays
// unchanged.
bool CResLoader::loadResizeRuleFromNode(const CXmlElem& element, scl::CScaling& out, const CStringUtf8& name)
{
    if (element.isNull())
        return false;
    CXmlElem ruleElement;
    if (element.name() == name)
        ruleElement = element;
    for (CXmlElem at = element; ruleElement.isNull() && !at.isNull(); at = parentOf(at))
        ruleElement = at.findChild(name);
    if (ruleElement.isNull())
        return false;

    // Filled in a local copy first: if reading a factor throws, the caller's rule is untouched.
    scl::CScaling rule;
    rule.xMode = parseResizeMode(attributeOr(ruleElement, "x"));
    rule.yMode = parseResizeMode(attributeOr(ruleElement, "y"));
    rule.widthMode = parseResizeMode(attributeOr(ruleElement, "w"));
    rule.heightMode = parseResizeMode(attributeOr(ruleElement, "h"));
    rule.applyToScaled = boolAttribute(ruleElement, "apply-to-scaled");
    rule.saveProportions = boolAttribute(ruleElement, "save-proportions");
    rule.scalePosOnProportionalResizing = boolAttribute(ruleElement, "scale-pos-on-proportional-resizing");
    rule.templateName = attributeOr(ruleElement, "scaling-template");
    rule.round = true;
    rule.isForceAspectRatio = boolAttribute(ruleElement, "is-force-aspect-ratio", true);
    CXmlElemList factors;
    ruleElement.children("scaling", factors);
    for (const CXmlElem& factor : factors)
    {
        const float from = float(factor.attribute("from").value().toDouble());
        rule.addFactor(from, float(factor.attribute("factor").value().toDouble()));
    }
    out = rule;
    return true;
}

const scl::CFont& CResLoader::defaultFont()
{
    static const scl::CFont font;
    return font;
}

// Looks for one attribute on the element, then outwards level by level: first on children with the
// element's name, then on a "font" child. Each attribute is searched for separately, so a font can
// take its face from one level and its colour from another.
CXmlAttribute CResLoader::findInheritedAttribute(const CXmlElem& element, const CStringUtf8& name)
{
    CXmlAttribute own = element.findAttribute(name);
    if (!own.isNull())
        return own;
    const CStringUtf8 ownName = element.name();
    for (CXmlElem outer = parentOf(parentOf(element)); !outer.isNull(); outer = parentOf(outer))
    {
        CXmlElemList same;
        outer.children(ownName, same);
        for (const CXmlElem& candidate : same)
        {
            const CXmlAttribute found = candidate.findAttribute(name);
            if (!found.isNull())
                return found;
        }
        if (ownName != "font")
        {
            const CXmlElem font = outer.findChild("font");
            if (!font.isNull())
            {
                const CXmlAttribute found = font.findAttribute(name);
                if (!found.isNull())
                    return found;
            }
        }
    }
    return CXmlAttribute();
}

void CResLoader::ParseSingleFontNode(const CXmlElem& fontNode, scl::CFont& font)
{
    Q_ASSERT_X(!fontNode.isNull(), "ParseSingleFontNode", "!fontNode.isNull()");
    font = defaultFont();
    CXmlAttribute attribute = findInheritedAttribute(fontNode, "face");
    if (!attribute.isNull())
        font.setFamily(attribute.value());
    // An attribute whose value raises an XML error is skipped and the rest are still read, so one
    // bad entry does not cost the whole font.
    const auto apply = [&](const char* name, const auto& set)
    {
        try
        {
            const CXmlAttribute found = findInheritedAttribute(fontNode, name);
            if (!found.isNull())
                set(found.value());
        }
        catch (const lum::base::xml::EXmlException&)
        {
        }
    };
    apply("size", [&](const CStringUtf8& v) { font.setSize(v.toDouble()); });
    apply("bold", [&](const CStringUtf8& v) { font.setBold(v == "true"); });
    apply("italic", [&](const CStringUtf8& v) { font.setItalic(v == "true"); });
    apply("underline", [&](const CStringUtf8& v) { font.setUnderline(v == "true"); });
    apply("quality",
          [&](const CStringUtf8& v)
          {
              // The position in this table is the number handed to setAntialiasing(), so the order
              // matters; an unknown word leaves the setting alone.
              static const char* const words[] = {"DEFAULT",        "DRAFT",       "PROOF",
                                                  "NONANTIALIASED", "ANTIALIASED", "CLEARTYPE"};
              const CStringUtf8 upper = v.toUpper();
              for (int i = 0; i < 6; ++i)
              {
                  if (upper == words[i])
                      font.setAntialiasing(i);
              }
          });
    apply("color", [&](const CStringUtf8& v) { font.setColor(parseColorValue(v)); });
    apply("shadow-blur-radius", [&](const CStringUtf8& v) { font.setShadowBlurRadius(int(v.toUInt32())); });
    apply("shadow-color", [&](const CStringUtf8& v) { font.setShadowColor(parseColorValue(v)); });
    scl::CPoint offset;
    // The two offsets stand or fall together: an error in either one leaves the font's shadow
    // offset as it was.
    bool offsetRead = true;
    try
    {
        const CXmlAttribute x = findInheritedAttribute(fontNode, "shadow-offset-x");
        if (!x.isNull())
            offset.x = x.value().toInt32();
        const CXmlAttribute y = findInheritedAttribute(fontNode, "shadow-offset-y");
        if (!y.isNull())
            offset.y = y.value().toInt32();
    }
    catch (const lum::base::xml::EXmlException&)
    {
        offsetRead = false;
    }
    if (offsetRead)
        font.setShadowOffset(offset);
}

// Children with the same name as the node are variants for different target sizes. A variant also
// inherits from the node around it, because the search for attributes begins at the element
// holding that node and looks at its children of this name.
void CResLoader::ParseFontNode(const CXmlElem& fontNode, std::vector<CFontSizeVariant>& variants)
{
    Q_ASSERT_X(!fontNode.isNull(), "ParseFontNode", "!fontNode.isNull()");
    const auto addVariant = [&variants](const CXmlElem& element, const scl::CSize& size)
    {
        CFontSizeVariant variant;
        variant.size = size;
        ParseSingleFontNode(element, variant.font);
        loadResizeRuleFromNode(element, variant.rule, "resize");
        if (!loadResizeRuleFromNode(element, variant.altRule, "resize-alt"))
            variant.altRule = variant.rule;
        variants.push_back(std::move(variant));
    };
    CXmlElemList children;
    fontNode.children(fontNode.name(), children);
    if (children.empty())
    {
        addVariant(fontNode, scl::CSize(0, 0));
        return;
    }
    for (const CXmlElem& child : children)
    {
        // A variant without both sizes is skipped, so the list can end up empty;
        // loadFontFromNode() then returns the default font and true.
        if (child.hasAttribute("w") && child.hasAttribute("h"))
            addVariant(child, scl::CSize(child.attribute("w").value().toInt32(),
                                         child.attribute("h").value().toInt32()));
    }
}

bool CResLoader::loadFont(const CStringUtf8& path, scl::CFont& out, const CStringUtf8& name) const
{
    return loadFontFromNode(getNode(path), out, name);
}

// Finds the font element on the element or the nearest ancestor that has one, takes its parsed
// variants from the cache, and picks and scales one for the target size. The cache holds unscaled
// fonts, so it stays valid when the target changes.
bool CResLoader::loadFontFromNode(const CXmlElem& element, scl::CFont& out, const CStringUtf8& name) const
{
    out = defaultFont();
    CXmlElem fontNode;
    for (CXmlElem at = element; fontNode.isNull() && !at.isNull(); at = parentOf(at))
        fontNode = at.findChild(name);
    if (fontNode.isNull())
    {
        out.setScaling(scl::CScaling());
        out.setAltScaling(scl::CScaling());
        return false;
    }
    auto parsed = m_fonts.find(fontNode.element());
    if (parsed == m_fonts.end())
    {
        std::vector<CFontSizeVariant> read;
        ParseFontNode(fontNode, read);
        parsed = m_fonts.emplace(fontNode.element(), std::move(read)).first;
    }
    const std::vector<CFontSizeVariant>& variants = parsed->second;
    if (variants.empty())
        return true;
    const CFontSizeVariant* chosen = &variants.front();
    if (!isScaled())
    {
        out = chosen->font;
        out.setScaling(chosen->rule);
        out.setAltScaling(chosen->rule);
        return true;
    }
    if (variants.size() >= 2)
    {
        // The last variant that fits wins, so the document has to list them from small to large:
        // with 800x600, 1024x768 and 1600x1200 and a target of 1280x900, the second is taken. If
        // none fits, the first one stays.
        for (const CFontSizeVariant& variant : variants)
        {
            if (variant.size.width <= m_targetSize.width && variant.size.height <= m_targetSize.height)
                chosen = &variant;
        }
    }
    out = chosen->font;
    out.setScaling(chosen->rule);
    out.setAltScaling(chosen->altRule);
    if (chosen->rule.heightMode != scl::CScaling::Keep)
    {
        const scl::CScalingContext context(m_designSize, m_targetSize, chosen->rule);
        out.setSize(context.scaleValue(float(out.size())));
    }
    return true;
}

bool CResLoader::ParseGradientNode(const CXmlElem& element, std::unique_ptr<scl::CGradient>& gradient)
{
    const CStringUtf8 type = attributeOr(element, "type", "linear");
    if (type == "radial" || type == "conical")
        return true;
    scl::CPoint start(0, 0);
    scl::CPoint finalStop(0, 1);
    const CXmlElem startNode = element.findChild("start");
    if (!startNode.isNull())
    {
        const scl::CPosition p = readPosition(startNode.child("pos"));
        start = scl::CPoint(p.x, p.y);
    }
    const CXmlElem finalNode = element.findChild("final_stop");
    if (!finalNode.isNull())
    {
        const scl::CPosition p = readPosition(finalNode.child("pos"));
        finalStop = scl::CPoint(p.x, p.y);
    }
    gradient = std::make_unique<scl::CLinearGradient>(start, finalStop);
    const CXmlElem stops = element.findChild("stops");
    if (!stops.isNull())
    {
        CXmlElemList list;
        stops.children("stop", list);
        for (const CXmlElem& stop : list)
        {
            const double position = stop.attribute("position").value().toDouble();
            // A stop without a colour of its own may inherit one; if there is none on any level,
            // the whole gradient fails with an exception.
            const CXmlAttribute colour = findInheritedAttribute(stop, "color");
            if (colour.isNull())
                throw lum::base::xml::EXmlNullNode();
            gradient->addStop(parseColorValue(colour.value()), position);
        }
    }
    return true;
}

// Recognises an element that describes a plain rectangle: no src, and both sizes above zero.
// Without a colour attribute the caller's value stays, which is why loadSolidColourImage() presets
// one.
bool CResLoader::getSolidColor(const CXmlElem& element, scl::CSize& size, scl::CColor& color)
{
    if (element.hasAttribute("src") || !element.hasAttribute("w") || !element.hasAttribute("h"))
        return false;
    const int w = element.attribute("w").value().toInt32();
    const int h = element.attribute("h").value().toInt32();
    if (w <= 0 || h <= 0)
        return false;
    size = scl::CSize(w, h);
    const CXmlAttribute colour = element.findAttribute("color");
    if (!colour.isNull())
        color = parseColorValue(colour.value());
    return true;
}

CStringUtf8 CResLoader::makePath(const CStringUtf8& name) const
{
    return m_dataProvider->makePath(name);
}

CStringUtf8 CResLoader::nodeText(const CXmlElem& element)
{
    if (element.isNull())
        throw lum::base::xml::EXmlNullNode();
    const TiXmlNode* first = element.element()->FirstChild();
    const TiXmlText* text = first ? first->ToText() : nullptr;
    return text ? CStringUtf8(text->Value()) : CStringUtf8();
}

namespace
{

struct AspectClass
{
    const char* name;
    double ratio;
};

// A kind is the position in this table plus one, and aspectFallbacks() uses the same numbers, so
// inserting or reordering rows changes the meaning of both.
const AspectClass kAspectClasses[] = {
    {"13x6", 812.0 / 375.0}, {"185x9", 37.0 / 18.0}, {"2x1", 2.0}, {"16x9", 16.0 / 9.0}, {"17x10", 1.7},
    {"5x3", 5.0 / 3.0},      {"16x10", 1.6},         {"3x2", 1.5}, {"4x3", 4.0 / 3.0},
};

// Kinds to try, in order of preference, when a picture has no file for the screen's own kind. For
// 7, which is 16x10, they are 6 (5x3) and 4 (16x9).
std::vector<int> aspectFallbacks(int kind)
{
    switch (kind)
    {
    case 1:
    case 2:
    case 3:
    case 5:
        return {4};
    case 4:
        return {5, 7};
    case 7:
        return {6, 4};
    default:
        return {};
    }
}

// Well-formed UTF-8 without NUL: decoding and encoding again gives the same bytes.
bool isUtf8(const char* text, int length)
{
    const QByteArray bytes = QByteArray::fromRawData(text, length);
    return !bytes.contains('\0') && QString::fromUtf8(bytes).toUtf8() == bytes;
}

bool isAbsolute(const CStringUtf8& name)
{
    return name.startsWith("/") || name.startsWith("\\");
}

scl::CSize cellOf(const scl::CSize& size, int cols, int rows)
{
    // Integer division drops a remainder; callers have made sure that cols and rows are above
    // zero.
    return scl::CSize(size.width / cols, size.height / rows);
}

bool exceeds(const scl::CSize& size, const scl::CSize& target)
{
    return size.width > target.width || size.height > target.height;
}

// Copies the rectangle out of the image.
void crop(scl::CImage& image, const scl::CPosition& rect)
{
    scl::CImage copy(image);
    scl::CImage out;
    copy.drawTo(rect, out, scl::CPoint(-1, -1));
    image = out;
}

} // namespace

const char* CResLoader::aspectRatioName(int kind)
{
    // 9 and every number outside the table give 4x3, so an undetected kind 0 has a usable name.
    return kind >= 1 && kind <= 8 ? kAspectClasses[kind - 1].name : "4x3";
}

double CResLoader::aspectRatio(int kind)
{
    return kind >= 1 && kind <= 8 ? kAspectClasses[kind - 1].ratio : 4.0 / 3.0;
}

// Picks the table row whose ratio is nearest to the screen's and stores it. Once a kind is stored,
// the size passed in is no longer looked at.
int CResLoader::detectAspectRatioClass(const scl::CSize& screen)
{
    if (m_aspectRatioKind != 0)
        return m_aspectRatioKind;
    if (screen.width > 0 && screen.height > 0)
    {
        // Long side over short side, so portrait and landscape give the same kind. 1920x1080 gives
        // 1.78, which is kind 4.
        const double r =
            double(std::max(screen.width, screen.height)) / double(std::min(screen.width, screen.height));
        double best = 0;
        for (int kind = 1; kind <= 9; ++kind)
        {
            const double distance = std::abs(kAspectClasses[kind - 1].ratio - r);
            if (m_aspectRatioKind == 0 || distance < best)
            {
                m_aspectRatioKind = kind;
                best = distance;
            }
        }
    }
    if (m_aspectRatioKind == 0)
        m_aspectRatioKind = 9;
    return m_aspectRatioKind;
}

int CResLoader::detectAspectRatioClass()
{
    scl::CSize size;
    // The screen can be asked only when a GUI application exists; a plain core application or none
    // leaves the size at its default.
    if (QCoreApplication::instance() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = scl::CSize(screen->size().width(), screen->size().height());
    }
    return detectAspectRatioClass(size);
}

double CResLoader::pixelRatio() const
{
    return m_pixelRatio > 0.0 ? m_pixelRatio : scl::CImage::devicePixelRatio();
}

CStringUtf8 CResLoader::insertFileSuffix(const CStringUtf8& name, const CStringUtf8& suffix, bool withDot)
{
    const std::string text(name.c_str(), name.size());
    const size_t dot = text.rfind('.');
    const std::string stem = dot == std::string::npos ? text : text.substr(0, dot);
    const std::string rest = dot == std::string::npos ? std::string() : text.substr(dot);
    return CStringUtf8(stem + (withDot ? "." : "") + std::string(suffix.c_str(), suffix.size()) + rest);
}

// Joins the folders given by rpath children from the element outwards, each outer one going in
// front: "btn/" inside "img/" gives "img/btn/". No separators are added, so each src has to bring
// its own slash. An absolute folder ends the climb.
CStringUtf8 CResLoader::folderPrefix(const CXmlElem& element, bool useOverrides)
{
    CStringUtf8 result;
    for (CXmlElem at = element; !at.isNull(); at = parentOf(at))
    {
        const CXmlElem rpath = at.findChild("rpath");
        if (rpath.isNull())
            continue;
        CStringUtf8 prefix = attributeOr(rpath, "src");
        if (useOverrides && rpath.hasAttribute("src-override"))
            prefix = attributeOr(rpath, "src-override");
        result = prefix + result;
        if (isAbsolute(prefix))
            break;
    }
    return result;
}

bool CResLoader::imageExists(const CStringUtf8& name, scl::CSize& size) const
{
    size = scl::CSize();
    return m_dataProvider->imageSize(name, size);
}

// Tries the localized name with override folders, then without them, then the plain name with
// overrides. The last choice, the plain name in the normal folder, is returned without a check, so
// the caller finds out whether it exists. An rpath child of the picture element itself is not
// considered, as the search starts at its parent.
CStringUtf8 CResLoader::imageFileName(const CXmlElem& element, const CStringUtf8& src) const
{
    if (isAbsolute(src))
        return src;
    const CXmlElem parent = parentOf(element);
    // A picture with words on it may come in the session's language ("call.de.png" beside
    // "call.png"); the plain one is the fallback.
    const CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (!language.empty())
    {
        const CStringUtf8 localized = insertFileSuffix(src, language, true);
        for (bool overrides : {true, false})
            if (m_dataProvider->resourceSize(folderPrefix(parent, overrides) + localized) >= 0)
                return folderPrefix(parent, overrides) + localized;
    }
    const CStringUtf8 withOverrides = folderPrefix(parent, true) + src;
    if (m_dataProvider->resourceSize(withOverrides) >= 0)
        return withOverrides;
    return folderPrefix(parent, false) + src;
}

bool CResLoader::getImageSizeFromAttributes(const CXmlElem& element, scl::CSize& size)
{
    scl::CColor unused;
    return getSolidColor(element, size, unused);
}

bool CResLoader::loadSolidColourImage(const CXmlElem& element, scl::CImage& image)
{
    scl::CSize size;
    scl::CColor colour(0u);
    if (!getSolidColor(element, size, colour))
        return false;
    image = scl::CImage(size.width, size.height, colour);
    return true;
}

// The sources in order are the sizes of a plain rectangle, the given file, the w and h attributes,
// the pos child, and last the file named by src. So for a src picture a described size wins over
// the real one, and the file is not consulted.
bool CResLoader::getImageElementSize(const CXmlElem& element, scl::CSize& size,
                                     const CStringUtf8& fileName) const
{
    if (getImageSizeFromAttributes(element, size))
        return true;
    if (!fileName.empty())
        return imageExists(fileName, size);
    if (!element.hasAttribute("src"))
        return false;
    if (element.hasAttribute("w") && element.hasAttribute("h"))
    {
        size = scl::CSize(intAttribute(element, "w", 0), intAttribute(element, "h", 0));
        return true;
    }
    const CXmlElem pos = element.findChild("pos");
    if (!pos.isNull())
    {
        size = readPosition(pos).size();
        return true;
    }
    return imageExists(imageFileName(element, element.attribute("src").value()), size);
}

bool CResLoader::getImageNaturalSize(const CXmlElem& element, scl::CSize& size) const
{
    return getImageElementSize(element, size, CStringUtf8());
}

CStringUtf8 CResLoader::chooseVariant(const CStringUtf8& name, const CStringUtf8& tmpl,
                                      const scl::CSize& reference, const scl::CSize& target, int cols,
                                      int rows) const
{
    // With a template the T-variant of each candidate is judged (whole picture), else the
    // candidate's own cell; both files must exist.
    const auto judge = [&](const CStringUtf8& n, const CStringUtf8& t, scl::CSize& judged)
    {
        scl::CSize size;
        if (!imageExists(n, size))
            return false;
        if (tmpl.empty())
        {
            judged = cellOf(size, cols, rows);
            return true;
        }
        return imageExists(t, judged);
    };
    CStringUtf8 base = name;
    CStringUtf8 tbase = tmpl;
    scl::CSize size;
    bool classAdopted = false;
    // The screen's own kind comes first, its substitutes after it; the first class with a file is
    // taken for all later names.
    std::vector<int> kinds{m_aspectRatioKind};
    for (int kind : aspectFallbacks(m_aspectRatioKind))
        kinds.push_back(kind);
    for (int kind : kinds)
    {
        const CStringUtf8 candidate = insertFileSuffix(name, aspectRatioName(kind), true);
        if (imageExists(candidate, size))
        {
            base = candidate;
            // The template must follow the same class, or its sizes would be compared for the
            // wrong picture.
            if (!tmpl.empty())
                tbase = insertFileSuffix(tmpl, aspectRatioName(kind), true);
            classAdopted = true;
            break;
        }
    }
    const auto sized = [](const CStringUtf8& n, int i)
    { return i == 0 ? n : insertFileSuffix(n, CStringUtf8::fromInt32(i), true); };

    CStringUtf8 bestName;
    scl::CSize best;
    // Without a class file, number 0 is the plain picture, which the caller has already, so the
    // series starts at 1. Numbers have to be gapless and grow in size: for a target of 150, sizes
    // 100, 140 and 200 stop at 200 and give 140.
    for (int i = classAdopted ? 0 : 1; i <= 10; ++i)
    {
        const CStringUtf8 candidate = sized(base, i);
        scl::CSize judged;
        if (!judge(candidate, tmpl.empty() ? CStringUtf8() : sized(tbase, i), judged))
            break;
        if (i > 0 && exceeds(judged, target))
            break;
        bestName = candidate;
        best = judged;
        if (judged == target || exceeds(judged, target))
            break;
    }

    // Runs for pixel ratios up to 1.9: files marked @2x, then @3x, compete with the best numbered
    // one as plain larger pictures.
    if (pixelRatio() <= 1.9)
    {
        bool found = false;
        for (int k = 2; k <= 3 && !found; ++k)
        {
            const CStringUtf8 density = CStringUtf8("@") + CStringUtf8::fromInt32(k) + "x";
            CStringUtf8 pendingName;
            scl::CSize pending;
            for (int j = 0; j <= 10; ++j)
            {
                const CStringUtf8 candidate = insertFileSuffix(sized(base, j), density, false);
                const CStringUtf8 tcandidate =
                    tmpl.empty() ? CStringUtf8() : insertFileSuffix(sized(tbase, j), density, false);
                scl::CSize judged;
                if (!judge(candidate, tcandidate, judged))
                    break;
                // The previous file was the last that still fits, so the search ends and a denser
                // series is not tried.
                if (j > 0 && exceeds(judged, target))
                {
                    found = true;
                    break;
                }
                pendingName = candidate;
                pending = judged;
                if (judged == target || exceeds(judged, target))
                {
                    found = true;
                    break;
                }
            }
            if (pending.width > 0 && pending.height > 0)
            {
                // The candidate has to beat the best so far, or the original picture, in relative
                // width. For a target of 150, a best of 100 is off by 0.5 and a pending 200 by
                // 0.25, so the 200 wins. With nothing to compare, 1e300 lets the candidate
                // through.
                const scl::CSize against = best.width > 0 ? best : reference;
                const double dc = std::abs(1.0 - double(target.width) / double(pending.width));
                const double db =
                    against.width > 0 ? std::abs(1.0 - double(target.width) / double(against.width)) : 1e300;
                if (dc < db)
                {
                    bestName = pendingName;
                    best = pending;
                    // Once the picture covers the target, a denser one brings nothing, so @3x is
                    // skipped.
                    if (!found)
                        found = best.width >= target.width && best.height >= target.height;
                }
            }
        }
    }
    return best.width > 0 && best.height > 0 ? bestName : CStringUtf8();
}

// Loads the pixels for one element, as a plain rectangle or from a file, possibly a variant chosen
// by size. size receives the size described in the document, and converted says that the image may
// have other pixel dimensions than that; callers need both to finish the scaling correctly.
// Unscaled loads skip the variants.
bool CResLoader::loadImageElement(const CXmlElem& element, scl::CImage& image, bool& converted,
                                  scl::CSize& size, const CStringUtf8& fileName, int cols, int rows) const
{
    converted = false;
    if (cols <= 0 || rows <= 0 || element.isNull())
        return false;
    scl::CScaling rule;
    if (fileName.empty() && loadSolidColourImage(element, image))
    {
        size = image.size();
        if (isScaled())
        {
            converted = true;
            if (loadResizeRuleFromNode(element, rule, "resize"))
            {
                // Scaled per cell and multiplied back, so a grid still divides evenly: two columns
                // in 101 pixels are 50 each before scaling, and the new width is a multiple of 2.
                const scl::CSize cell = scl::CScalingContext(m_designSize, m_targetSize, rule)
                                            .scaleSize(cellOf(size, cols, rows));
                image.scaled(cell.width * cols, cell.height * rows, image);
            }
        }
        return true;
    }

    CStringUtf8 name = fileName;
    if (name.empty())
    {
        if (!element.hasAttribute("src"))
            return false;
        name = imageFileName(element, element.attribute("src").value());
    }

    CStringUtf8 loadName = name;
    if (!isScaled())
    {
        if (!m_dataProvider->loadImage(name, image))
            return false;
        size = image.size();
    }
    else
    {
        if (!imageExists(name, size))
            return false;
        if (loadResizeRuleFromNode(element, rule, "resize"))
        {
            const scl::CScalingContext context(m_designSize, m_targetSize, rule);
            CStringUtf8 tmpl = rule.templateName;
            scl::CSize reference = cellOf(size, cols, rows);
            if (!tmpl.empty())
            {
                // A template naming minicard.png is replaced by the picture of the current card
                // back; other relative templates are found like a src.
                if (tmpl.contains("minicard.png"))
                    tmpl = cardBackMiniCardPath();
                else if (!isAbsolute(tmpl))
                    tmpl = imageFileName(element, tmpl);
                // Without a readable reference the picture loads as it is.
                if (tmpl.empty() || !imageExists(tmpl, reference))
                    return m_dataProvider->loadImage(name, image);
            }
            const scl::CSize target = context.scaleSize(reference);
            const CStringUtf8 variant = chooseVariant(name, tmpl, reference, target, cols, rows);
            if (!variant.empty())
            {
                loadName = variant;
                converted = true;
            }
        }
        if (!m_dataProvider->loadImage(loadName, image))
            return false;
        // Same pixel size as described: nothing to map.
        if (converted && image.size() == size)
            converted = false;
    }

    // A file given by the caller is taken whole: the pos, w and h of the element describe the
    // picture in src.
    if (!fileName.empty())
        return true;
    // Maps a described rectangle onto the loaded picture.
    const auto mapped = [&](scl::CPosition p)
    {
        if (!converted)
            return p;
        scl::CScaling proportional(2, 2, 2, 2);
        // For example, a described cell of 100x50 loaded as 200x100 turns the rectangle (10, 5,
        // 20, 10) into (20, 10, 40, 20).
        const scl::CScalingContext context(cellOf(size, cols, rows), cellOf(image.size(), cols, rows),
                                           proportional);
        return context.scalePosition(p);
    };
    const CXmlElem pos = element.findChild("pos");
    if (!pos.isNull())
    {
        // The pixels are cut in the loaded picture's units, while size stays in the units of the
        // document.
        const scl::CPosition described = readPosition(pos);
        const scl::CPosition rect = mapped(described);
        crop(image, scl::CPosition(rect.left(), rect.top(), rect.width, rect.height));
        size = described.size();
    }
    // Done after the crop, so w and h state the final size of the piece that was cut out.
    if (element.hasAttribute("w") && element.hasAttribute("h"))
    {
        const scl::CSize described(intAttribute(element, "w", 0), intAttribute(element, "h", 0));
        size = described;
        const scl::CPosition target = mapped(scl::CPosition(0, 0, described.width, described.height));
        image.scaled(target.width, target.height, image);
    }
    return true;
}

bool CResLoader::loadImage(const CStringUtf8& path, scl::CImage& image, const CStringUtf8& name,
                           const CStringUtf8& fileName) const
{
    const CXmlElem child = getNode(path).findChild(name);
    return !child.isNull() && loadImageFromNode(child, image, fileName);
}

// Loads the picture and, if the rule asks for it, stretches the result to its scaled size. Without
// apply-to-scaled a chosen variant is used at its own size, which can be somewhat off the target.
bool CResLoader::loadImageFromNode(const CXmlElem& element, scl::CImage& image,
                                   const CStringUtf8& fileName) const
{
    bool converted = false;
    scl::CSize described;
    if (!loadImageElement(element, image, converted, described, fileName, 1, 1))
        return false;
    scl::CScaling rule;
    if (isScaled() && loadResizeRuleFromNode(element, rule, "resize") && rule.applyToScaled)
    {
        scl::CScalingContext context(m_designSize, m_targetSize, rule);
        // The picture is already partly scaled, so the factor is taken from its own size. With
        // 100x50 described, a doubling rule and a variant of 180x90, the context maps 180x90 to
        // 200x100; using the old sizes would give 360x180.
        if (converted)
            context.setSizes(image.size(), context.scaleSize(described));
        const scl::CSize scaled = context.scaleSize(image.size());
        if (scaled != image.size())
            image.scaled(scaled.width, scaled.height, image);
    }
    return true;
}

// Cuts one picture into cols by rows cells, trims them and then scales them. The order matters:
// trim values are in pixels of the loaded picture, and the cell size read for scaling has to be
// the trimmed one.
bool CResLoader::loadImageMatrixFromNode(const CXmlElem& element, scl::CImageMatrix& matrix, int cols,
                                         int rows, const CStringUtf8& fileName) const
{
    if (element.isNull() || cols < 1 || rows < 1)
        return false;
    scl::CImage image;
    bool converted = false;
    scl::CSize described;
    if (!loadImageElement(element, image, converted, described, fileName, cols, rows) || image.isEmpty())
        return false;
    if (!matrix.loadImage(image, cols, rows))
        return false;
    const CXmlElem offsets = parentOf(element).findChild("offsets");
    if (!offsets.isNull())
    {
        CXmlElemList entries;
        offsets.children("offset", entries);
        for (const CXmlElem& entry : entries)
        {
            const int row = intAttribute(entry, "row", 0);
            const int col = intAttribute(entry, "col", 0);
            // An entry for a cell outside the grid is skipped.
            if (row < 0 || row >= rows || col < 0 || col >= cols)
                continue;
            matrix.trimCell(col, row, intAttribute(entry, "l", 0), intAttribute(entry, "t", 0),
                            intAttribute(entry, "r", 0), intAttribute(entry, "b", 0));
        }
        matrix.updateCellSize();
    }
    scl::CScaling rule;
    if (isScaled() && loadResizeRuleFromNode(element, rule, "resize") && rule.applyToScaled)
    {
        scl::CScalingContext context(m_designSize, m_targetSize, rule);
        if (converted)
            context.setSizes(cellOf(image.size(), cols, rows),
                             context.scaleSize(cellOf(described, cols, rows)));
        matrix.resizeCells(context.scaleX(matrix.cellWidth()), context.scaleY(matrix.cellHeight()));
    }
    return true;
}

bool CResLoader::loadImageMatrixChild(const CXmlElem& element, scl::CImageMatrix& matrix,
                                      const CStringUtf8& fileName) const
{
    if (!element.hasAttribute("cols") || !element.hasAttribute("rows"))
        return false;
    const CXmlElem img = element.findChild("img");
    if (img.isNull())
        return false;
    return loadImageMatrixFromNode(img, matrix, intAttribute(element, "cols", 0),
                                   intAttribute(element, "rows", 0), fileName);
}

bool CResLoader::loadImageMatrix(const CStringUtf8& path, scl::CImageMatrix& matrix, const CStringUtf8& name,
                                 const CStringUtf8& fileName) const
{
    const CXmlElem child = getNode(path).findChild(name);
    return !child.isNull() && loadImageMatrixChild(child, matrix, fileName);
}

CStringUtf8 CResLoader::textFolderPrefix(const CStringUtf8& path) const
{
    return folderPrefix(getNode(path), false);
}

// Reads a whole file into a new buffer of exactly its size, without a terminating zero, so the
// text has to be walked by length. Both failures throw, and the message falls back to the text id
// when the bundle lacks it.
int32_t CResLoader::loadResToBuffer(std::unique_ptr<char[]>& buffer, const CStringUtf8& name) const
{
    const auto fail = [&name]()
    {
        const CStringUtf8 id("res-loader.error.resource-file-not-found");
        const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        throw lum::base::EOSError((bundle.hasKey(id) ? bundle.getText(id) : id) + name);
    };
    const int32_t size = m_dataProvider->resourceSize(name);
    if (size < 0)
        fail();
    buffer = std::make_unique<char[]>(size_t(size));
    if (!m_dataProvider->readResource(name, buffer.get(), size))
        fail();
    return size;
}

std::vector<CStringUtf8>& CResLoader::loadTextList(const CStringUtf8& path, std::vector<CStringUtf8>& list,
                                                   CStringUtf8& main) const
{
    list.clear();
    main = CStringUtf8();
    const CXmlElem element = getNode(path);
    if (element.hasAttribute("main"))
        main = element.attribute("main").value();
    CStringUtf8 name = element.attribute("text").value();
    if (!isAbsolute(name))
        name = folderPrefix(element, false) + name;
    std::unique_ptr<char[]> buffer;
    const int32_t size = loadResToBuffer(buffer, name);
    const char* p = buffer.get();
    const char* const end = p + size;
    // Splits at line feeds and drops carriage returns before them. Blank lines, lines that are not
    // valid UTF-8 and a line beginning with a byte order mark are left out, so the list can be
    // shorter than the file.
    while (p < end)
    {
        const char* lineEnd = std::find(p, end, '\n');
        const char* const next = lineEnd == end ? end : lineEnd + 1;
        while (lineEnd > p && lineEnd[-1] == '\r')
            --lineEnd;
        const size_t length = size_t(lineEnd - p);
        const bool bom = length >= 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
                         static_cast<unsigned char>(p[1]) == 0xBB && static_cast<unsigned char>(p[2]) == 0xBF;
        if (length > 0 && !bom && isUtf8(p, int(length)))
            list.emplace_back(p, length);
        p = next;
    }
    return list;
}

bool CResLoader::loadImageCharMap(const CStringUtf8& path, std::map<CStringUtf8, scl::CImage>& map) const
{
    map.clear();
    CXmlElemList images;
    getNode(path).children("img", images);
    // Pictures without a char attribute or that fail to load are skipped; of two with the same
    // char the later one stays.
    for (const CXmlElem& img : images)
    {
        if (!img.hasAttribute("char"))
            continue;
        scl::CImage image;
        if (loadImageFromNode(img, image, CStringUtf8()))
            map[img.attribute("char").value()] = image;
    }
    return true;
}

bool CResLoader::loadAttributeIntMap(const CStringUtf8& path, std::map<CStringUtf8, int>& map) const
{
    map.clear();
    const CXmlElem element = getNode(path);
    for (const TiXmlAttribute* a = element.element()->FirstAttribute(); a != nullptr; a = a->Next())
    {
        const CXmlAttribute attribute(a);
        map[attribute.name()] = atoiSaturated(attribute.value());
    }
    return true;
}

bool CResLoader::isAbsolutePath(const CStringUtf8& name)
{
    return isAbsolute(name);
}

CStringUtf8 CResLoader::resourcePathOfElement(const CXmlElem& element, bool useOverrides) const
{
    return m_dataProvider->makePath(folderPrefix(element, useOverrides));
}

// Works out which theme folder goes with the current skin. With themes "t" and skin folder
// "skins/blue/", the folder is "t/", or "../../../t/" when that is not there, and the name is
// "blue", or "base" when the folder has no "blue". Without a theme source, or when it declines,
// the result is false.
bool CResLoader::resolveBackgroundTheme(CStringUtf8& name, CStringUtf8& folder) const
{
    CStringUtf8 themes;
    CStringUtf8 skinFolder;
    if (!m_themeSource || !m_themeSource(themes, skinFolder))
        return false;
    folder = themes + "/";
    if (!CResFSDataProvider::dirExists(m_dataProvider->makePath(folder)))
        folder = "../../../" + themes + "/";
    std::string skin(skinFolder.c_str(), skinFolder.size());
    if (!skin.empty() && skin.back() == '/')
        skin.pop_back();
    const size_t slash = skin.find_last_of("/\\");
    name = CStringUtf8(slash == std::string::npos ? skin : skin.substr(slash + 1));
    if (name != "base" && !CResFSDataProvider::dirExists(m_dataProvider->makePath(folder + name)))
        name = "base";
    return true;
}

bool CResLoader::loadImageAndResizeRule(const CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                                        const CStringUtf8& name) const
{
    const CXmlElem element = getNode(path);
    const CXmlElem child = element.findChild(name);
    const bool loaded = !child.isNull() && loadImageFromNode(child, image, CStringUtf8());
    if (!loadResizeRuleFromNode(element, rule, "resize"))
        rule = scl::CScaling();
    return loaded;
}

void CResLoader::loadBackgroundImage(const CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                                     bool& manualResize) const
{
    scl::CScaling alt;
    bool hasAlt = false;
    composeBackground(path, image, rule, alt, hasAlt, manualResize);
    if (hasAlt)
        rule = alt;
}

void CResLoader::loadFormBackground(const CStringUtf8& path, scl::CFormBackground& background) const
{
    scl::CImage image;
    scl::CScaling rule;
    scl::CScaling alt;
    bool hasAlt = false;
    bool manual = false;
    composeBackground(path, image, rule, alt, hasAlt, manual);
    background.m_manualResize = manual;
    background.setDesignSize(image.size());
    background.m_keepAspectRatio = hasAlt ? alt.isForceAspectRatio : rule.isForceAspectRatio;
    background.setBackgroundImage(image);
    // The form makes its background control when it first has a window and an image.
    auto* control = dynamic_cast<scl::IControl*>(background.backgroundControl());
    if (!control)
        return;
    if (background.backgroundControl()->isWindow())
    {
        scl::CPosition position = control->position();
        if (position.left() != 0 || position.top() != 0)
        {
            // Shifts the control so that its top left corner is at the origin; subtracting left()
            // keeps this right for an aligned position, whose x is not its left edge.
            position.x -= position.left();
            position.y -= position.top();
            background.backgroundControl()->setWindowRect(position);
            control->setOriginalPosition(position);
        }
    }
    control->setScaling(rule);
    if (hasAlt)
        control->setAltScaling(alt);
}

// Builds the background from the skin's own picture and, if the element has a bg-theme, the
// theme's picture beneath it. The own picture is drawn on top at the origin, and the combined one
// takes its place.
void CResLoader::composeBackground(const CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                                   scl::CScaling& altRule, bool& hasAltRule, bool& manualResize) const
{
    image = scl::CImage();
    loadImageAndResizeRule(path, image, rule, "img");
    CStringUtf8 themeName;
    CStringUtf8 themeFolder;
    if (hasNode(path + "/bg-theme") && resolveBackgroundTheme(themeName, themeFolder))
    {
        const CXmlElem theme = getNode(path + "/bg-theme");
        const CXmlElem img = theme.findChild("img");
        if (!img.isNull())
        {
            CStringUtf8 src = attributeOr(img, "src");
            if (!src.empty() && !isAbsolute(src))
                src = folderPrefix(theme, true) + src;
            // The theme's src is led into the theme folder: with folder "t/" and name "blue",
            // "bg.png" becomes "t/blue/bg.png". An empty src leaves the element to describe the
            // picture itself.
            if (!src.empty())
                src = themeFolder + themeName + (src.startsWith("/") ? "" : "/") + src;
            scl::CImage themed;
            if (loadImageFromNode(img, themed, src))
            {
                if (!image.isEmpty())
                    image.drawTo(image.rect(), themed, scl::CPoint(0, 0));
                image = themed;
            }
        }
    }
    const CXmlElem element = getNode(path);
    // Without a picture manual resizing is off; with one it is on unless the attribute says
    // otherwise.
    manualResize =
        (image.width() != 0 || image.height() != 0) && boolAttribute(element, "manual-resize", true);
    hasAltRule = loadResizeRuleFromNode(element, altRule, "resize-alt");
}

// Finds the small card picture for the current card back. The skin name is cut off by length: with
// content folder "/app/", the path "/app/skins/card_back/red/" gives "red" and so
// "../../../cards/back/red/minicard.png". A path not longer than the prefix gives "base", as does
// a name without a folder. An empty result means there is no cards folder.
CStringUtf8 CResLoader::cardBackMiniCardPath() const
{
    const CStringUtf8 current = m_cardBackSource ? m_cardBackSource() : CStringUtf8();
    std::string skin(current.c_str(), current.size());
    const size_t cut = CResFSDataProvider::contentFolder().size() + std::string("skins/card_back/").size();
    skin = skin.size() > cut ? skin.substr(cut) : std::string();
    while (!skin.empty() && (skin.back() == '/' || skin.back() == '\\'))
        skin.pop_back();
    // Only the cards folder next to the skins: never one at the file-system root.
    const CStringUtf8 cards("../../../cards");
    if (!CResFSDataProvider::dirExists(m_dataProvider->makePath(cards)))
        return CStringUtf8();
    CStringUtf8 name(skin.empty() ? std::string("base") : skin);
    if (name != "base" && !CResFSDataProvider::dirExists(m_dataProvider->makePath(cards + "/back/" + name)))
        name = "base";
    return cards + "/back/" + name + "/minicard.png";
}

void CResLoader::loadCapitalize(const CXmlElem& element, scl::CControlText& text)
{
    const CXmlAttribute attribute = element.findAttribute("capitalize");
    if (!attribute.isNull())
        text.setCapitalized(attribute.value() == "true");
}

bool CResLoader::loadTextMargins(const CXmlElem& element, scl::CControlText& text) const
{
    const CXmlElem offset = element.findChild("offset");
    if (offset.isNull())
        return false;
    int l = intAttribute(offset, "l", 0);
    int t = intAttribute(offset, "t", 0);
    int r = intAttribute(offset, "r", 0);
    int b = intAttribute(offset, "b", 0);
    scl::CScaling rule;
    // Left and right follow the horizontal scale, top and bottom the vertical one. The scaled
    // values are stored as the original margins as well.
    if (isScaled() && loadResizeRuleFromNode(offset, rule, "resize"))
    {
        const scl::CScalingContext context(m_designSize, m_targetSize, rule);
        l = context.scaleX(l);
        r = context.scaleX(r);
        t = context.scaleY(t);
        b = context.scaleY(b);
    }
    text.setOriginalTextMargins(l, t, r, b);
    text.setTextMargins(l, t, r, b);
    return true;
}

bool CResLoader::loadImageWithPointFromNode(const CXmlElem& element, scl::CImageWithPoint& image) const
{
    if (element.isNull())
        return false;
    const CXmlElem img = element.findChild("img");
    // The result is not looked at: an element without a usable picture can still supply its point.
    if (!img.isNull())
        loadImageFromNode(img, image, CStringUtf8());
    scl::CPosition position;
    const CXmlElem pos = element.findChild("pos");
    if (pos.isNull() || !getPositionFromNode(pos, position, "pos"))
        return false;
    // The picture's real size replaces the one from the document before the corner is computed. A
    // right-aligned x of 200 with a picture 40 wide gives 160.
    position.width = image.width();
    position.height = image.height();
    static_cast<scl::CPoint&>(image) = position.topLeft();
    return true;
}

// Differs from the node version in needing the picture: without it the result is false and the
// position is not read.
bool CResLoader::loadImageWithPoint(const CStringUtf8& path, scl::CImageWithPoint& image) const
{
    const CXmlElem element = getNode(path);
    const CXmlElem img = element.findChild("img");
    if (img.isNull() || !loadImageFromNode(img, image, CStringUtf8()))
        return false;
    scl::CPosition position;
    if (!getPosition(path, position, "pos"))
        return false;
    position.width = image.width();
    position.height = image.height();
    static_cast<scl::CPoint&>(image) = position.topLeft();
    return true;
}

} // namespace Poker::gui
