#pragma once
// Element readers of the table-graphics description: the game-variant lookup, relative image
// sources, card matrices, faces and back, the amount text of chip stacks, text placement, bar
// pictures with their text font and the picture-font-position entries. Errors of the XML layer
// and of the resource loader propagate; the description loader reports the whole description
// as failed.

#include "table/cplayerseatdesc.h"
#include "table/ctablegraphicsrecords.h"

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"

#include <array>
#include <cstdint>

namespace Poker::gui
{

class CResLoader;
class CSkinLS;
class CTableGraphicsDataBase;

// What every reader of one description load shares: the resource loader, the table's game
// type code and, for error texts, the skin's strings and name.
struct CDescriptionContext
{
    CDescriptionContext(const CResLoader& resLoader, int32_t tableGameType)
        : loader(resLoader), gameType(tableGameType)
    {
    }
    // The game type of the drawing data's table.
    CDescriptionContext(const CResLoader& resLoader, const CTableGraphicsDataBase& data);

    const CResLoader& loader;
    int32_t gameType = 0;
    const CSkinLS* skinStrings = nullptr;
    lum::base::CStringUtf8 skinName;
};

// The format with "%1" replaced by the name and "%2" by the game type character (a code of 0 by
// a backslash and a zero); a "%" before any other character is dropped, as is a
// "%" at the end.
lum::base::CStringUtf8 formatGameVariant(const lum::base::CStringUtf8& format,
                                         const lum::base::CStringUtf8& name, int32_t gameType);
// The game-specific form "name[game=<code>]" when the loader has it under the base path, else
// the plain name.
lum::base::CStringUtf8 gameVariantName(const CDescriptionContext& context,
                                       const lum::base::CStringUtf8& basePath,
                                       const lum::base::CStringUtf8& name);

// A "src" beginning with "/" or "\" as it is; a relative one prefixed, innermost first, with
// the "src-override" (else "src") of the "rpath" children of `parent` and its ancestors until a
// prefix is absolute or the root is reached.
lum::base::CStringUtf8 resolveRelativeSource(const lum::base::xml::CXmlElem& parent,
                                             const lum::base::CStringUtf8& src);

// Throws lum::base::ELogicError with the skin's "table-graphics-loader.error" filled with the
// skin's name and the format filled with the arguments.
[[noreturn]] void throwLoaderError(const CDescriptionContext& context, const lum::base::CStringUtf8& format,
                                   const lum::base::CStringUtf8& arg1 = lum::base::CStringUtf8(),
                                   const lum::base::CStringUtf8& arg2 = lum::base::CStringUtf8());

// Where the card readers find their elements and files.
struct CCardContext
{
    const CResLoader& loader;
    // The description path of the "cards" element.
    lum::base::CStringUtf8 cardsPath;
    // The cards content folder ("../../../cards" in the kit).
    lum::base::CStringUtf8 cardsFolder;
    lum::base::CStringUtf8 faceSet;
    lum::base::CStringUtf8 backSet;
};

// Reads the matrix of cards/<name> with its face file; the "card_back_img" child, when it has a
// "src", replaces the cell in the last column of row 0. False (matrix untouched) when the
// element is missing or its picture cannot be read.
bool loadCardMatrix(const CCardContext& context, scl::CImageMatrix& matrix,
                    const lum::base::CStringUtf8& name);
// "<cards folder>/face/<face set>/<src>" of the element's "img" child, or empty.
lum::base::CStringUtf8 faceImageSource(const CCardContext& context, const lum::base::CStringUtf8& name);
// The card back of the drawing data: "minicard", else "card[type=S]", else the last cell of row
// 0 of the main card matrix; nothing changes without any of them.
void loadCardBack(const CCardContext& context, CTableGraphicsDataBase& data);

// The style of a chip stack's amount from its "text" element: "vSpace" (scaled with the
// element's "resize" when the skin is scaled), "font" and "img" (a broken picture is ignored).
void loadChipTextStyle(const CDescriptionContext& context, CChipTextStyle& style,
                       const lum::base::CStringUtf8& path);

// The position base/name and its "text-placement" ("right" 2, "left" 0, any case; other values
// leave `placement`). Nothing changes when the element is missing.
void readTextPlacement(const CDescriptionContext& context, const lum::base::CStringUtf8& basePath,
                       scl::CPosition& position, int32_t& placement, const lum::base::CStringUtf8& name);

// The picture child `barName` of the base element; the "font" of base/textName into both fonts,
// or into neither when it cannot be read.
void loadBarWithTextFont(const CDescriptionContext& context, const lum::base::CStringUtf8& basePath,
                         scl::CImage& image, const lum::base::CStringUtf8& barName,
                         const lum::base::CStringUtf8& textName, scl::CFont& font1, scl::CFont& font2);

// "img", "font" and "pos" of base/name; each missing part leaves its member.
void loadImageFontPosition(const CDescriptionContext& context, const lum::base::CStringUtf8& basePath,
                           CChinesePointsInfo& entry, const lum::base::CStringUtf8& name);

// The six hand-points entries of a style with their element names, in reading order:
// "positive/hand", "negative/hand", "positive/bonus", "negative/bonus", "positive/extra",
// "negative/extra".
extern const std::array<const char*, 6> kHandPointsEntryNames;
std::array<CChinesePointsInfo*, 6> handPointsEntries(CHandPointsInfoStyle& style);
// Reads every entry of the style from the element at `path`.
void loadHandPointsEntries(const CDescriptionContext& context, const lum::base::CStringUtf8& path,
                           CHandPointsInfoStyle& style);

} // namespace Poker::gui
