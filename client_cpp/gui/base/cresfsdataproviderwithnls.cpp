/*
 * Answers each request from the language variant of the name and falls back to the plain name when
 * that fails. Both tries go through the base class's file functions, so the folder limit holds for
 * variants too.
 */
#include "gui/base/cresfsdataproviderwithnls.h"

#include "config/clocalizedstringbundle.h"
#include "logic/textutils.h"
#include "scl/base/sclposition.h"

namespace Poker::gui
{

using lum::base::CStringUtf8;

CStringUtf8 CResFSDataProviderWithNLS::localizedName(const CStringUtf8& name)
{
    return localizedFileName(name, CLocalizedStringBundle::instance().suffix());
}

int32_t CResFSDataProviderWithNLS::resourceSize(const CStringUtf8& name) const
{
    const int32_t size = fileResourceSize(localizedName(name));
    // -1 is the base class's answer for a missing, empty or refused file.
    return size == -1 ? fileResourceSize(name) : size;
}

bool CResFSDataProviderWithNLS::readResource(const CStringUtf8& name, char* buffer, int64_t length) const
{
    const CStringUtf8 variant = localizedName(name);
    if (fileExists(makePath(variant)) && fileReadResource(variant, buffer, length))
        return true;
    return fileReadResource(name, buffer, length);
}

bool CResFSDataProviderWithNLS::loadImage(const CStringUtf8& name, scl::CImage& image) const
{
    const CStringUtf8 variant = localizedName(name);
    if (fileLoadImage(variant, image))
        return true;
    // With equal names the second try would repeat the one that just failed.
    return variant != name && fileLoadImage(name, image);
}

bool CResFSDataProviderWithNLS::imageSize(const CStringUtf8& name, scl::CSize& size) const
{
    const CStringUtf8 variant = localizedName(name);
    if (fileImageSize(variant, size))
        return true;
    return variant != name && fileImageSize(name, size);
}

} // namespace Poker::gui
