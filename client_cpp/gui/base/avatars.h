#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::scl
{
class CImage;
}

namespace Poker::gui
{

class CResLoader;

// Avatar ids: 0 is "no avatar".
bool hasAvatar(uint32_t avatarId);
// "<id mod 1000>/<id>.png".
lum::base::CStringUtf8 avatarFileName(uint32_t avatarId);
// folder + "/" + "avatars/" (each unless already there) + the file name.
lum::base::CStringUtf8 avatarFilePath(const lum::base::CStringUtf8& folder, uint32_t avatarId);

// The folder the downloaded avatars are cached in; set by its owner (empty: none).
void setAvatarCacheFolder(const lum::base::CStringUtf8& folder);
lum::base::CStringUtf8 avatarCacheFolder();

// Process-wide name of the avatars element; empty means "avatars".
const lum::base::CStringUtf8& avatarsNodeName();
void setAvatarsNodeName(const lum::base::CStringUtf8& name);
// The avatars element to use: the set name when the skin has it, else "avatars".
lum::base::CStringUtf8 avatarsResPath(const CResLoader& loader);

// The cached picture of the avatar; false with the skin's default picture when it is missing.
bool loadAvatarImage(uint32_t avatarId, scl::CImage& image, const CResLoader& loader);
void loadDefaultAvatar(scl::CImage& image, const CResLoader& loader);
// Fits the picture to the skin's avatar box under prefix + "/avatars" (100x20 when missing).
void fitAvatarImage(scl::CImage& image, bool own, const lum::base::CStringUtf8& prefix,
                    const CResLoader& loader);
// The nick's first letter or digit in capitals ("?" for none), centred on the picture when
// the avatars element enables it.
void drawNickAvatar(scl::CImage& image, const lum::base::CStringUtf8& nick,
                    const lum::base::CStringUtf8& fontPath, const CResLoader& loader);
lum::base::CStringUtf8 nickLetter(const lum::base::CStringUtf8& nick);

struct CLanguageEntry
{
    lum::base::CStringUtf8 textId;
    lum::base::CStringUtf8 code;
};

// The offered languages; filled with the ten defaults when empty.
std::vector<CLanguageEntry>& languages();
void removeLanguage(const lum::base::CStringUtf8& textId);

} // namespace Poker::gui
