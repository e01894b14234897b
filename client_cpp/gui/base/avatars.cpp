/*
 * Turns an avatar number into a cached picture file, loads it or the skin's default in its place,
 * fits it to the size the skin asks for, and can draw a nick's letter on it. The cache folder and
 * the skin node name are process-wide settings that the path and loading functions read at each
 * call, so they have to be set before the first picture is loaded. The language list at the end is
 * separate shared state, handed out by reference and changed in place.
 */
#include "gui/base/avatars.h"

#include "gui/base/cresloader.h"
#include "lum/xml/exmlexception.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclqstring.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

// A local static is constructed at first use, so the setters and getters work even when called
// during another file's static initialization.
CStringUtf8& nodeNameStore()
{
    static CStringUtf8 name;
    return name;
}

CStringUtf8& cacheFolderStore()
{
    static CStringUtf8 folder;
    return folder;
}

} // namespace

bool hasAvatar(uint32_t avatarId)
{
    return avatarId != 0;
}

// Files are spread over subfolders named by the number's last three digits, without padding: 12345
// gives "345/12345.png" and 7 gives "7/7.png".
CStringUtf8 avatarFileName(uint32_t avatarId)
{
    return CStringUtf8::fromInt64(avatarId % 1000) + "/" + CStringUtf8::fromInt64(avatarId) + ".png";
}

// Accepts the folder with or without its final slash and with or without the "avatars" part: "/c",
// "/c/" and "/c/avatars" all lead to "/c/avatars/". An empty folder would become "/avatars/", so
// loadAvatarImage() tests for that first.
CStringUtf8 avatarFilePath(const CStringUtf8& folder, uint32_t avatarId)
{
    CStringUtf8 path = folder;
    if (!path.endsWith("/"))
        path += "/";
    if (!path.endsWith("avatars/"))
        path += "avatars/";
    return path + avatarFileName(avatarId);
}

void setAvatarCacheFolder(const CStringUtf8& folder)
{
    cacheFolderStore() = folder;
}

CStringUtf8 avatarCacheFolder()
{
    return cacheFolderStore();
}

const CStringUtf8& avatarsNodeName()
{
    return nodeNameStore();
}

void setAvatarsNodeName(const CStringUtf8& name)
{
    nodeNameStore() = name;
}

// The name comes back without a leading slash, which callers add. A configured name that the
// current skin lacks falls back to "avatars".
CStringUtf8 avatarsResPath(const CResLoader& loader)
{
    // Desktop: neither the phone nor the tablet layout applies.
    const CStringUtf8 name = avatarsNodeName().empty() ? CStringUtf8("avatars") : avatarsNodeName();
    return loader.hasNode("/" + name) ? name : CStringUtf8("avatars");
}

void loadDefaultAvatar(scl::CImage& image, const CResLoader& loader)
{
    loader.loadImage("/" + avatarsResPath(loader), image, "default_avatar", CStringUtf8());
}

// True only when the player's own picture was loaded; false means the default was requested
// instead, so a caller can tell the two apart.
bool loadAvatarImage(uint32_t avatarId, scl::CImage& image, const CResLoader& loader)
{
    image.clear();
    // A picture not downloaded yet (or not at all) is normal: the default avatar stands in.
    if (!avatarCacheFolder().empty())
    {
        const CStringUtf8 path = avatarFilePath(avatarCacheFolder(), avatarId);
        if (QFileInfo::exists(QString::fromUtf8(path.c_str(), static_cast<int>(path.size()))))
            image.load(path);
    }
    // Reached with no cache folder, no file, or a file that gave no picture.
    if (image.isEmpty())
    {
        image.clear();
        loadDefaultAvatar(image, loader);
        return false;
    }
    return true;
}

void fitAvatarImage(scl::CImage& image, bool own, const CStringUtf8& prefix, const CResLoader& loader)
{
    if (image.isEmpty() || image.width() <= 0 || image.height() <= 0)
        return;
    scl::CPosition box(0, 0, 100, 20);
    try
    {
        const CStringUtf8 path = prefix + "/avatars";
        // The own-avatar size is tried first and only for the player's own picture; when the skin
        // has none, the general size applies.
        if (!own || !loader.getPosition(path, box, "own-avatar-min-size"))
            loader.getPosition(path, box, "avatar-min-size");
    }
    catch (const lum::base::xml::EXmlException&)
    {
        // The box is set again because a failed read may have changed part of it.
        box = scl::CPosition(0, 0, 100, 20);
    }
    const int w = box.width;
    const int h = box.height;
    if (w <= 0 || h <= 0)
        return;
    const double boxRatio = double(w) / double(h);
    const double imageRatio = double(image.width()) / double(image.height());
    // Shapes that nearly match are scaled straight to the box: a 500x100 picture and a 100x20 box
    // both have the ratio 5.
    if (std::abs(boxRatio - imageRatio) <= 0.01)
    {
        image.scaled(w, h, image);
        return;
    }
    // Otherwise the picture becomes a square on the box's shorter side, centred on a canvas of the
    // full box size. A 64x64 picture in a 100x20 box becomes 20x20, drawn at x = (100 - 20) / 2 =
    // 40, y = 0.
    const int side = std::min(w, h);
    scl::CImage square;
    image.scaled(side, side, square);
    if (w > side || h > side)
    {
        scl::CImage canvas(w, h, scl::CColor(0u));
        square.drawTo(square.rect(), canvas, scl::CPoint((w - side) / 2, (h - side) / 2));
        image = canvas;
    }
    else
    {
        image = square;
    }
}

CStringUtf8 nickLetter(const CStringUtf8& nick)
{
    const QString text = scl::toQString(nick);
    // Works on whole code points, so a character outside the basic plane is not cut into surrogate
    // halves.
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes)
    {
        if (QChar::isLetterOrNumber(code))
        {
            const QString upper = QString::fromUcs4(&code, 1).toUpper();
            return upper.isEmpty() ? CStringUtf8("?") : scl::fromQString(upper);
        }
    }
    // No letter or digit was found: an empty nick gives "?", any other its first character, so
    // "_anna" gives "A" but "**" gives "*".
    if (codes.isEmpty())
        return "?";
    const uint first = codes.front();
    const QString upper = QString::fromUcs4(&first, 1).toUpper();
    return upper.isEmpty() ? CStringUtf8("?") : scl::fromQString(upper);
}

void drawNickAvatar(scl::CImage& image, const CStringUtf8& nick, const CStringUtf8& fontPath,
                    const CResLoader& loader)
{
    if (image.isEmpty())
        return;
    const lum::base::xml::CXmlElem avatars = loader.getNode("/" + avatarsResPath(loader));
    // The skin must opt in with exactly "true"; otherwise the picture stays as it is.
    if (!avatars.hasAttribute("use-nick-abbreviation") ||
        avatars.attribute("use-nick-abbreviation").value() != "true")
        return;
    // The caller's node is used only if it has a "font" child, since the font is read from that
    // child; otherwise the avatars node supplies it.
    const lum::base::xml::CXmlElem fontElement =
        !fontPath.empty() && loader.hasNode(fontPath + "/font") ? loader.getNode(fontPath) : avatars;
    scl::CFont font;
    loader.loadFontFromNode(fontElement, font, "font");
    scl::CGraphicsText text(nickLetter(nick), scl::CPosition(image.width() / 2, image.height() / 2,
                                                             image.width(), image.height(), 1, 1));
    text.setFont(font);
    text.drawText(image);
}

std::vector<CLanguageEntry>& languages()
{
    static std::vector<CLanguageEntry> list;
    // Filled whenever it is found empty, not just on the first call.
    if (list.empty())
    {
        list = {{"language.english", ""},   {"language.russian", "ru"},    {"language.georgian", "ge"},
                {"language.czech", "cz"},   {"language.deutsch", "de"},    {"language.spainish", "es"},
                {"language.italian", "it"}, {"language.portuguese", "pt"}, {"language.malay", "ms"},
                {"language.china", "zh"}};
    }
    return list;
}

// The id must match the list's spelling exactly; an unknown one changes nothing. Erasing
// invalidates references and iterators to that entry and those after it.
void removeLanguage(const CStringUtf8& textId)
{
    auto& list = languages();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&textId](const CLanguageEntry& e) { return e.textId == textId; });
    if (it != list.end())
        list.erase(it);
}

} // namespace Poker::gui
