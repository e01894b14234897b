#pragma once
// What the table-graphics loader and its section readers share: the reading context of one
// load, guarded steps and the small element reads that tolerate missing elements.

#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsmanagerbase.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/tablegraphicsreaders.h"

#include "logic/cgameparameters.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <exception>

namespace Poker::gui::tgload
{

// The context of one section reader: the table skin's loader, its texts for error messages and
// the layout file that the loader error names.
class CLoadScope
{
public:
    CLoadScope(CSkinsManagerBase& tableSkins, const CTableGraphicsDataBase& data)
        : m_strings(&tableSkins), m_context(tableSkins.m_resLoader, data)
    {
        m_context.skinStrings = &m_strings;
        m_context.skinName = tableSkins.resFilePath();
    }
    CLoadScope(const CLoadScope&) = delete;
    CLoadScope& operator=(const CLoadScope&) = delete;

    const CDescriptionContext& context() const { return m_context; }
    const CResLoader& loader() const { return m_context.loader; }
    const CSkinLS& strings() const { return m_strings; }

private:
    CSkinLSImpl m_strings;
    CDescriptionContext m_context;
};

// Runs the step; an error of the standard family ends it silently.
template <typename TStep> void guarded(TStep step)
{
    try
    {
        step();
    }
    catch (const std::exception&)
    {
        // A guarded step leaves what it could not read as it was.
    }
}

inline int32_t gameTypeOf(const CTableGraphicsDataBase& data)
{
    return data.dataHelper().tableInfo().m_gameType;
}

inline bool isChineseFamily(const CTableGraphicsDataBase& data)
{
    return CGameParameters::isChineseFamilyGame(gameTypeOf(data));
}

// The element at the path; the XML layer's null-node error when it is missing.
inline lum::base::xml::CXmlElem requiredNode(const CResLoader& loader, const lum::base::CStringUtf8& path)
{
    if (!loader.hasNode(path))
        throw lum::base::xml::EXmlNullNode();
    return loader.getNode(path);
}

// An image with position: the "img" child is loaded into the target first; its point becomes the
// top-left corner of the "pos" child sized as the picture. True when both were read.
inline bool imageWithPointFromNode(const CResLoader& loader, const lum::base::xml::CXmlElem& element,
                                   scl::CImageWithPoint& target)
{
    if (element.isNull())
        return false;
    const lum::base::xml::CXmlElem img = element.findChild("img");
    const bool loaded = !img.isNull() && loader.loadImageFromNode(img, target, lum::base::CStringUtf8());
    const lum::base::xml::CXmlElem pos = element.findChild("pos");
    scl::CPosition position;
    if (pos.isNull() || !loader.getPositionFromNode(pos, position, "pos"))
        return false;
    position.width = target.width();
    position.height = target.height();
    static_cast<scl::CPoint&>(target) = position.topLeft();
    return loaded;
}

inline bool imageWithPoint(const CResLoader& loader, const lum::base::CStringUtf8& path,
                           scl::CImageWithPoint& target)
{
    return loader.hasNode(path) && imageWithPointFromNode(loader, loader.getNode(path), target);
}

// The "img" child of the element at the path; false when either is missing or does not load.
inline bool imageChild(const CResLoader& loader, const lum::base::CStringUtf8& path, scl::CImage& target,
                       const lum::base::CStringUtf8& fileName = lum::base::CStringUtf8())
{
    if (!loader.hasNode(path))
        return false;
    const lum::base::xml::CXmlElem img = loader.getNode(path).findChild("img");
    return !img.isNull() && loader.loadImageFromNode(img, target, fileName);
}

// The element at the path read as an image element itself.
inline bool imageElement(const CResLoader& loader, const lum::base::CStringUtf8& path, scl::CImage& target)
{
    return loader.hasNode(path) &&
           loader.loadImageFromNode(loader.getNode(path), target, lum::base::CStringUtf8());
}

// The "pos" child of the element at the path; false (out the default position) when missing.
inline bool childPosition(const CResLoader& loader, const lum::base::CStringUtf8& path, scl::CPosition& out,
                          const lum::base::CStringUtf8& name = "pos")
{
    out = scl::CPosition(0, 0, 100, 20);
    return loader.hasNode(path) && loader.getPosition(path, out, name);
}

// The position attributes of the element at the path itself, offset by enclosing elements'
// positions of the given name; false (out the default position) when the element is missing.
inline bool ownPosition(const CResLoader& loader, const lum::base::CStringUtf8& path, scl::CPosition& out,
                        const lum::base::CStringUtf8& name)
{
    out = scl::CPosition(0, 0, 100, 20);
    return loader.hasNode(path) && loader.getPositionFromNode(loader.getNode(path), out, name);
}

// "right" 2, "left" 0, anything else `otherwise`.
inline int textPlacement(const lum::base::CStringUtf8& text, int otherwise)
{
    if (text == lum::base::CStringUtf8("right"))
        return 2;
    if (text == lum::base::CStringUtf8("left"))
        return 0;
    return otherwise;
}

} // namespace Poker::gui::tgload
