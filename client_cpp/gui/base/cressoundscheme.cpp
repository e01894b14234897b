/*
 * Tells whether a skin has sounds and turns a sound node into a file path, reading both through
 * the loader it refers to.
 */
#include "gui/base/cressoundscheme.h"

#include "gui/base/cresloader.h"

#include <QFileInfo>

using lum::base::CStringUtf8;

namespace Poker::gui
{

bool CResSoundScheme::hasSounds() const
{
    return m_loader.hasNode("/sounds");
}

std::optional<CStringUtf8> CResSoundScheme::soundFile(const CStringUtf8& path) const
{
    if (!m_loader.hasNode(path))
        return std::nullopt;
    const lum::base::xml::CXmlElem element = m_loader.getNode(path);
    const CStringUtf8 name = element.attribute("sound").value();
    const CStringUtf8 overridden = m_loader.makePath(CResLoader::folderPrefix(element, true) + name);
    if (QFileInfo(QString::fromUtf8(overridden.c_str())).isFile())
        return overridden;
    // This path is returned without a file check, so it may name no file.
    return m_loader.makePath(CResLoader::folderPrefix(element, false) + name);
}

} // namespace Poker::gui
