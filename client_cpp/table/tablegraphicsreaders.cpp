/*
 * Turns elements of the graphics description into pictures, fonts, positions and text settings,
 * using the resource loader held in the context the caller passes in. A reader builds a path,
 * tests that the element exists and then reads it; several fill a local value first and copy it
 * out only on success, so a failed read leaves the caller's value alone. The card readers turn a
 * picture's source into a file under the chosen face or back set. loadCardBack may take its
 * picture from the main card matrix, so that matrix has to be loaded before it.
 */
#include "table/tablegraphicsreaders.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include "lum/base/eexception.h"
#include "scl/base/sclscaling.h"

#include <tinyxml.h>

#include <string>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

CXmlElem parentElement(const CXmlElem& element)
{
    if (element.isNull())
        return CXmlElem();
    // The TinyXML parent of a root element is the document, which is not an element, so ToElement
    // gives null and the result is a null element.
    const TiXmlNode* parent = element.element()->Parent();
    return CXmlElem(parent ? parent->ToElement() : nullptr);
}

bool startsWithSlash(const CStringUtf8& text)
{
    return !text.empty() && (text.c_str()[0] == '/' || text.c_str()[0] == '\\');
}

// "<cards folder>/<kind>/<set>/<source>", the "/" before the source left out when it has one.
CStringUtf8 setFile(const CCardContext& context, const char* kind, const CStringUtf8& set,
                    const CStringUtf8& src)
{
    // With the folder "cards", kind "face" and set "big", both "ace.png" and "/ace.png" give
    // "cards/face/big/ace.png". A leading backslash also counts as the separator and stays in the
    // path.
    return context.cardsFolder + "/" + kind + "/" + set + (startsWithSlash(src) ? "" : "/") + src;
}

// The child, or null when the element is null.
CXmlElem childOf(const CXmlElem& element, const char* name)
{
    return element.isNull() ? CXmlElem() : element.findChild(name);
}

// "%1" and "%2" of the text replaced by the arguments.
CStringUtf8 fillArguments(const CStringUtf8& text, const CStringUtf8& arg1, const CStringUtf8& arg2)
{
    std::string out;
    const std::string in(text.c_str(), text.size());
    // One pass over the text: inserted arguments are not scanned again, so a "%1" inside an
    // argument stays as it is. Unlike formatGameVariant, a "%" before any other character is kept,
    // so "50%" comes out unchanged.
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] == '%' && i + 1 < in.size() && (in[i + 1] == '1' || in[i + 1] == '2'))
        {
            const CStringUtf8& arg = in[i + 1] == '1' ? arg1 : arg2;
            out.append(arg.c_str(), arg.size());
            ++i;
            continue;
        }
        out += in[i];
    }
    return CStringUtf8(out);
}

std::string lowered(const CStringUtf8& text)
{
    std::string out(text.c_str(), text.size());
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters pass through untouched,
    // and no locale is involved.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

CDescriptionContext::CDescriptionContext(const CResLoader& resLoader, const CTableGraphicsDataBase& data)
    : loader(resLoader), gameType(data.dataHelper().tableInfo().m_gameType)
{
}

CStringUtf8 formatGameVariant(const CStringUtf8& format, const CStringUtf8& name, int32_t gameType)
{
    std::string out;
    const std::string text(format.c_str(), format.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 1 >= text.size())
            break;
        // The character after "%" is consumed here, so "%%" yields a single "%". For the name
        // "table", "%1[game=%2]" gives "table[game=A]" with game type 65, and a written backslash
        // and zero between "=" and "]" with game type 0.
        const char next = text[++i];
        if (next == '1')
            out.append(name.c_str(), name.size());
        else if (next == '2')
            out += gameType == 0 ? std::string("\\0") : std::string(1, static_cast<char>(gameType));
        else
            out += next;
    }
    return CStringUtf8(out);
}

CStringUtf8 gameVariantName(const CDescriptionContext& context, const CStringUtf8& basePath,
                            const CStringUtf8& name)
{
    const CStringUtf8 variant = formatGameVariant("%1[game=%2]", name, context.gameType);
    // The plain name is returned without a test that it exists, so callers still need their own
    // check. The result is only meaningful under the same base path.
    return context.loader.hasNode(basePath + "/" + variant) ? variant : name;
}

CStringUtf8 resolveRelativeSource(const CXmlElem& parent, const CStringUtf8& src)
{
    if (startsWithSlash(src))
        return src;
    return CResLoader::folderPrefix(parent, true) + src;
}

void throwLoaderError(const CDescriptionContext& context, const CStringUtf8& format, const CStringUtf8& arg1,
                      const CStringUtf8& arg2)
{
    // Filled in two steps: the arguments go into the format first, then the finished message
    // becomes "%2" of the frame. The built-in frame serves when the context has no skin strings or
    // they lack the text.
    const CStringUtf8 message = fillArguments(format, arg1, arg2);
    const CStringUtf8 id("table-graphics-loader.error");
    CStringUtf8 frame("Table graphics of skin '%1': %2");
    if (context.skinStrings != nullptr && context.skinStrings->hasText(id))
        frame = context.skinStrings->getText(id);
    throw lum::base::ELogicError(fillArguments(frame, context.skinName, message).c_str());
}

bool loadCardMatrix(const CCardContext& context, scl::CImageMatrix& matrix, const CStringUtf8& name)
{
    const CStringUtf8 path = context.cardsPath + "/" + name;
    if (!context.loader.hasNode(path))
        return false;
    const CStringUtf8 face = faceImageSource(context, name);
    const CXmlElem element = context.loader.getNode(path);
    // Read into a local matrix, so a failure cannot leave the caller with a half-loaded one.
    scl::CImageMatrix read;
    if (!context.loader.loadImageMatrixChild(element, read, face))
        return false;
    const CXmlElem back = element.findChild("card_back_img");
    // The column test keeps cols() - 1 from going below zero; with 13 columns the back goes into
    // column 12. A back picture that reports failure leaves that cell as read, and the matrix
    // still counts as loaded.
    if (!back.isNull() && back.hasAttribute("src") && read.cols() > 0)
    {
        const CStringUtf8 src = resolveRelativeSource(element, back.attribute("src").value());
        if (!src.empty())
        {
            scl::CImage image;
            if (context.loader.loadImageFromNode(back, image, setFile(context, "back", context.backSet, src)))
                read.cell(read.cols() - 1, 0) = image;
        }
    }
    matrix = read;
    return true;
}

CStringUtf8 faceImageSource(const CCardContext& context, const CStringUtf8& name)
{
    const CStringUtf8 path = context.cardsPath + "/" + name;
    if (!context.loader.hasNode(path))
        return CStringUtf8();
    const CXmlElem element = context.loader.getNode(path);
    const CXmlElem img = element.findChild("img");
    if (img.isNull() || !img.hasAttribute("src"))
        return CStringUtf8();
    const CStringUtf8 src = resolveRelativeSource(element, img.attribute("src").value());
    // An empty source stays empty; otherwise it would become the path of the set's folder instead
    // of a file.
    return src.empty() ? src : setFile(context, "face", context.faceSet, src);
}

void loadCardBack(const CCardContext& context, CTableGraphicsDataBase& data)
{
    CStringUtf8 path = context.cardsPath + "/minicard";
    if (!context.loader.hasNode(path))
        path = context.cardsPath + "/card[type=S]";
    if (!context.loader.hasNode(path))
    {
        // Works on what the main card matrix holds at this moment, so loading that matrix later
        // would not update the back.
        const scl::CImageMatrix& set = data.m_cardSetImage;
        if (set.cellCount() > 0 && set.cols() > 0)
            data.m_cardBack = set.cell(set.cols() - 1, 0);
        return;
    }
    const CXmlElem element = context.loader.getNode(path);
    // Here the "src" sits on the element itself, so relative paths are resolved from its parent.
    // In loadCardMatrix it sits on a child, and the element plays the parent's role.
    CStringUtf8 src = resolveRelativeSource(parentElement(element), element.attribute("src").value());
    if (!src.empty())
        src = setFile(context, "back", context.backSet, src);
    context.loader.loadImageFromNode(element, data.m_cardBack, src);
}

void loadChipTextStyle(const CDescriptionContext& context, CChipTextStyle& style, const CStringUtf8& path)
{
    const CResLoader& loader = context.loader;
    style.textSpacing = 0;
    int space = 0;
    if (loader.getIntAttribute(path, "vSpace", space))
        style.textSpacing = space;
    scl::CScaling rule;
    if (loader.isScaled() && CResLoader::loadResizeRuleFromNode(loader.getNode(path), rule, "resize"))
        style.textSpacing =
            scl::CScalingContext(loader.designSize(), loader.targetSize(), rule).scaleY(style.textSpacing);
    // The font is read outside the try block, so its errors reach the caller, while those of the
    // background picture below are swallowed.
    loader.loadFont(path, style.textFont, "font");
    try
    {
        loader.loadImage(path, style.textBackground, "img", CStringUtf8());
    }
    catch (const std::exception&)
    {
        // A broken amount background leaves the text without one.
    }
}

void readTextPlacement(const CDescriptionContext& context, const CStringUtf8& basePath,
                       scl::CPosition& position, int32_t& placement, const CStringUtf8& name)
{
    const CStringUtf8 path = basePath + "/" + name;
    if (!context.loader.hasNode(path))
        return;
    const CXmlElem element = context.loader.getNode(path);
    scl::CPosition read;
    // Position and placement go together: when the position cannot be read, the placement
    // attribute is not looked at either.
    if (!context.loader.getPositionFromNode(element, read, name))
        return;
    position = read;
    if (!element.hasAttribute("text-placement"))
        return;
    const std::string value = lowered(element.attribute("text-placement").value());
    if (value == "right")
        placement = 2;
    else if (value == "left")
        placement = 0;
}

void loadBarWithTextFont(const CDescriptionContext& context, const CStringUtf8& basePath, scl::CImage& image,
                         const CStringUtf8& barName, const CStringUtf8& textName, scl::CFont& font1,
                         scl::CFont& font2)
{
    context.loader.loadImage(basePath, image, barName, CStringUtf8());
    const CStringUtf8 textPath = basePath + "/" + textName;
    if (!context.loader.hasNode(textPath))
        return;
    const CXmlElem text = context.loader.getNode(textPath);
    if (text.findChild("font").isNull())
        return;
    // One read serves both fonts, so they cannot end up different from each other after a success.
    scl::CFont font;
    if (!context.loader.loadFontFromNode(text, font, "font"))
        return;
    font1 = font;
    font2 = font;
}

void loadImageFontPosition(const CDescriptionContext& context, const CStringUtf8& basePath,
                           CChinesePointsInfo& entry, const CStringUtf8& name)
{
    const CStringUtf8 path = basePath + "/" + name;
    if (!context.loader.hasNode(path))
        return;
    const CXmlElem element = context.loader.getNode(path);
    if (const CXmlElem img = childOf(element, "img"); !img.isNull())
    {
        scl::CImage image;
        if (context.loader.loadImageFromNode(img, image, CStringUtf8()))
            entry.m_image = image;
    }
    // The font reader gets the element and looks up the "font" child by name, whereas the picture
    // and position readers get the child itself.
    if (!childOf(element, "font").isNull())
    {
        scl::CFont font;
        if (context.loader.loadFontFromNode(element, font, "font"))
            entry.m_font = font;
    }
    if (const CXmlElem pos = childOf(element, "pos"); !pos.isNull())
    {
        scl::CPosition position;
        if (context.loader.getPositionFromNode(pos, position, "pos"))
            entry.m_pos = position;
    }
}

// Paired by index with the array from handPointsEntries, so both must keep the same order: index 3
// is "negative/bonus" here and m_negativeBonusPoints there.
const std::array<const char*, 6> kHandPointsEntryNames = {
    "positive/hand", "negative/hand", "positive/bonus", "negative/bonus", "positive/extra", "negative/extra"};

std::array<CChinesePointsInfo*, 6> handPointsEntries(CHandPointsInfoStyle& style)
{
    // The pointers refer to members of the caller's style and are valid only while it lives.
    return {&style.m_positiveHandPoints,  &style.m_negativeHandPoints,  &style.m_positiveBonusPoints,
            &style.m_negativeBonusPoints, &style.m_positiveExtraPoints, &style.m_negativeExtraPoints};
}

void loadHandPointsEntries(const CDescriptionContext& context, const CStringUtf8& path,
                           CHandPointsInfoStyle& style)
{
    const std::array<CChinesePointsInfo*, 6> entries = handPointsEntries(style);
    for (size_t i = 0; i < entries.size(); ++i)
        loadImageFontPosition(context, path, *entries[i], kHandPointsEntryNames[i]);
}

} // namespace Poker::gui
