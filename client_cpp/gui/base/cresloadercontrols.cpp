// The loaders that build controls from their skin elements.
#include "gui/base/cresloader.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/resloaderelements.h"
#include "gui/ui/iactionbutton.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/base/sclgradient.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/itrackbar.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/clistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <tinyxml.h>

#include <map>
#include <memory>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;

namespace
{

// Takes the warnings about rich-text icon rows that match no cell and about refused banner
// addresses; in both cases the control itself still exists and only the faulty entry is dropped.
lum::base::logging::CLogger s_resLoaderLogger("ResLoader");

using namespace resloader;

// Must be set in the caller's flags for loadListBox to read the item backgrounds, item images and
// item fonts. Without this bit those parts of the skin element are ignored.
constexpr unsigned kListBoxItems = 0x200;
// Added by loadBanner when the params element asks for scrollbars. It travels in the flags given
// to create, so it has to be set before that call.
constexpr unsigned kBannerScrollBars = 0x400;

// The fallback covers a missing attribute only. An attribute that is present is converted as it
// stands, so an empty or malformed value does not select the fallback.
int intOf(const CXmlElem& element, const char* name, int fallback)
{
    const CXmlAttribute attribute = element.findAttribute(name);
    return attribute.isNull() ? fallback : attribute.value().toInt32();
}

// Passes the byte length explicitly, so the conversion does not depend on a terminating zero.
QString qt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Goes through QString so that letters outside ASCII are raised too. The result can be longer than
// the input: a German sharp s becomes two letters.
CStringUtf8 upperCased(const CStringUtf8& text)
{
    return scl::fromQString(QString::fromUtf8(text.data(), static_cast<int>(text.size())).toUpper());
}

// The parent of a document's root is the document node, for which ToElement gives null. The root
// and a null input therefore both yield a wrapper around a null pointer, and a findChild on the
// result is what the callers go on with.
CXmlElem parentElement(const CXmlElem& element)
{
    const TiXmlNode* parent = element.isNull() ? nullptr : element.element()->Parent();
    return CXmlElem(parent ? parent->ToElement() : nullptr);
}

void applyCapitalize(const CXmlElem& element, scl::CControlText& text)
{
    CResLoader::loadCapitalize(element, text);
}

// A missing attribute leaves the control's setting alone, while a value other than "true" switches
// it off.
void applyAdjustFont(const CXmlElem& element, scl::CControlText& text)
{
    const CXmlAttribute attribute = element.findAttribute("adjust-font");
    if (!attribute.isNull())
        text.setAdjustFont(attribute.value() == "true");
}

} // namespace

// The defaults are filled in before the skin is read, so an element without a pos child ends up at
// 0, 0 with a size of 100 by 20.
scl::CPosition CResLoader::controlPosition(const CXmlElem& element) const
{
    scl::CPosition position(0, 0, 100, 20);
    const CXmlElem pos = element.findChild("pos");
    if (!pos.isNull())
        getPositionFromNode(pos, position, "pos");
    return position;
}

// Position and font are read from the element stored in the first step, so that lookup has to come
// first. Callers unpack the result with structured bindings, which makes the member order element,
// position, font part of the contract. The outcome of the font lookup is not passed on, so a
// caller cannot tell a skin font from the default one.
CResLoader::CControlNode CResLoader::controlNode(const CStringUtf8& path) const
{
    CControlNode node{getNode(path), scl::CPosition(), scl::CFont()};
    node.position = controlPosition(node.element);
    loadFontFromNode(node.element, node.font, "font");
    return node;
}

// The alternative rule is looked up only after a main rule was found, so an element with just a
// resize-alt child changes nothing. Without a main rule the control keeps whatever scaling it
// already had. The loaders here call this before create.
void CResLoader::applyRules(const CXmlElem& element, scl::IControl& control)
{
    scl::CScaling rule;
    if (!loadResizeRuleFromNode(element, rule, "resize"))
        return;
    control.setScaling(rule);
    scl::CScaling alt;
    if (loadResizeRuleFromNode(element, alt, "resize-alt"))
        control.setAltScaling(alt);
}

// The hidden flag wins over the skin: with kHidden set, visible="true" still gives a hidden
// window. Without the flag only the exact value "false" hides it, so a missing attribute or "no"
// shows the window.
void CResLoader::showControl(const CXmlElem& element, scl::IWindow& window, unsigned flags)
{
    window.showWindowImmediately((flags & kHidden) == 0 && attributeText(element, "visible") != "false");
}

// ---- buttons, check boxes, statics, links, edits

void CResLoader::loadButton(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            const CStringUtf8& text, scl::IButton& button, const CStringUtf8& altText,
                            bool loadImages)
{
    const auto [element, position, font] = controlNode(path);
    scl::CFont altFont;
    const bool hasAltFont = loadFontFromNode(element, altFont, "font-alt");
    // The flags may change here and again under hasHot and hasDisabled below. They have to be
    // final before imageColumnCount, create and showControl read them.
    flags = tabStopFlags(element, flags);
    if (loadImages)
    {
        // Emptying the matrix and the icon first keeps pictures of an earlier load from surviving
        // when the element has no img or icon child. With loadImages false this whole block is
        // skipped: existing pictures stay, and hasHot and hasDisabled are not read.
        button.images().clear();
        scl::IButton::CIcon& icon = button.iconData();
        icon = scl::IButton::CIcon();
        const CXmlElem img = element.findChild("img");
        if (!img.isNull())
        {
            // The attribute has three outcomes: missing keeps the caller's flag, "true" sets it,
            // and another value clears it. This must happen before the picture is cut, because the
            // number of cells depends on the flags.
            const CXmlAttribute hot = img.findAttribute("hasHot");
            if (!hot.isNull())
                flags = hot.value() == "true" ? flags | kHotImage : flags & ~kHotImage;
            const CXmlAttribute disabled = img.findAttribute("hasDisabled");
            if (!disabled.isNull())
                flags = disabled.value() == "true" ? flags | kDisabledImage : flags & ~kDisabledImage;
            // The matrix loader takes columns before rows, so the picture is cut into one column,
            // with the button states stacked below each other. The count from imageColumnCount is
            // used as the number of rows.
            loadImageMatrixFromNode(img, button.images(), 1, scl::IButton::imageColumnCount(flags),
                                    CStringUtf8());
        }
        const CXmlElem iconElement = element.findChild("icon");
        if (!iconElement.isNull())
        {
            // The icon is cut with the same flags as the background, after hasHot and hasDisabled
            // were applied, so both matrices have a row for the same states.
            const int rows = scl::IButton::imageColumnCount(flags);
            loadImageMatrixFromNode(iconElement.child("img"), icon.images, 1, rows, CStringUtf8());
            // The size is that of one cell, not of the whole stacked picture. A picture of 16 by
            // 64 cut into four rows gives an icon of 16 by 16.
            icon.size = scl::CSize(icon.images.cellWidth(), icon.images.cellHeight());
            scl::CPosition iconPosition;
            getPositionFromNode(iconElement.child("pos"), iconPosition, "pos");
            // The working position and the original start out equal.
            icon.position = iconPosition;
            icon.originalPosition = iconPosition;
            scl::CScaling rule;
            if (loadResizeRuleFromNode(iconElement, rule, "resize"))
                icon.scaling = rule;
            scl::CScaling alt;
            // Without a rule of its own the alternative layout scales like the main one. If the
            // icon has no main rule either, both keep the default from the fresh CIcon above.
            icon.altScaling = loadResizeRuleFromNode(iconElement, alt, "resize-alt") ? alt : icon.scaling;
        }
    }
    scl::IWindow* window = WIN(&button);
    // The alternative text needs both useText="true" and a non-empty altText. In every other case,
    // a missing attribute included, the plain text is shown.
    const CStringUtf8 shown = hasTrue(element, "useText") && !altText.empty() ? altText : text;
    applyCapitalize(element, *window);
    int align = 0;
    // One variable serves both directions. A setter runs only when its own parse succeeds, so a
    // button without these attributes keeps its alignment.
    if (parseHAlign(element, "align", align))
        button.setTextHAlign(align);
    if (parseVAlign(element, "valign", align))
        button.setTextVAlign(align);
    applyRules(element, *CTRL(&button));
    // adjust-font takes precedence: once it is present, with whatever value, adjust-width is not
    // looked at.
    const CXmlAttribute adjustFont = element.findAttribute("adjust-font");
    if (!adjustFont.isNull())
        window->setAdjustFont(adjustFont.value() == "true");
    else if (element.hasAttribute("adjust-width"))
        button.setFitToText(hasTrue(element, "adjust-width"));
    loadTextMargins(element, *window);
    // A null pointer tells create that the skin names no font-alt, which an untouched CFont object
    // could not express.
    button.create(parent, position, shown, font, flags, id, hasAltFont ? &altFont : nullptr);
    showControl(element, *window, flags);
    if (button.images().isEmpty())
    {
        // Shows where a button without images is described.
        const std::string full(path.c_str(), path.size());
        // Only the last twelve bytes of a longer path are kept. "/lobby/btn/join" has fifteen, so
        // the button shows "..bby/btn/join"; a path of twelve bytes or fewer appears whole after
        // the two dots. This runs after create and so replaces the text given there.
        window->setText(CStringUtf8(".." + (full.size() > 12 ? full.substr(full.size() - 12) : full)));
    }
}

void CResLoader::loadButton(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            const CStringUtf8& text, scl::IButton*& button, const CStringUtf8& altText,
                            bool loadImages)
{
    // A null pointer is accepted and leaves everything as it is. The overload allocates nothing,
    // so the control has to exist beforehand. The other pointer overloads follow the same rule.
    if (button)
        loadButton(parent, id, path, flags, text, *button, altText, loadImages);
}

void CResLoader::loadCheckBox(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              const CStringUtf8& text, scl::ICheckBox& checkBox)
{
    const auto [element, position, font] = controlNode(path);
    scl::CFont altFont;
    const bool hasAltFont = loadFontFromNode(element, altFont, "font-alt");
    flags = tabStopFlags(element, flags);
    checkBox.images().clear();
    scl::IWindow* window = WIN(&checkBox);
    applyCapitalize(element, *window);
    // Unlike a button, a check box has no hasHot or hasDisabled attributes read from its img
    // element, so the number of stacked states follows from the flags alone.
    const CXmlElem img = element.findChild("img");
    if (!img.isNull())
        loadImageMatrixFromNode(img, checkBox.images(), 1, scl::ICheckBox::imageColumnCount(flags),
                                CStringUtf8());
    applyRules(element, *CTRL(&checkBox));
    applyAdjustFont(element, *window);
    const CXmlElem offset = element.findChild("top-left-text-offset");
    if (!offset.isNull())
    {
        // The offset sets only the left and top margins; right and bottom become 0. Without the
        // element, the margins the window already has are left alone.
        int x = intOf(offset, "x", 0);
        int y = intOf(offset, "y", 0);
        scl::CScaling rule;
        // Both conditions are needed: the loader must be working at a size other than the design
        // size as isScaled reports it, and the offset must carry a rule. Otherwise the skin's
        // numbers are used unchanged.
        if (isScaled() && loadResizeRuleFromNode(offset, rule, "resize"))
        {
            const scl::CScalingContext context(m_designSize, m_targetSize, rule);
            x = context.scaleX(x);
            y = context.scaleY(y);
        }
        // The margins and their originals receive the same values, already scaled, so they agree
        // with the size at which the control is created.
        window->setTextMargins(scl::CTextMargins(x, y, 0, 0));
        window->setOriginalTextMargins(scl::CTextMargins(x, y, 0, 0));
    }
    // The default is the reverse of the button's: a missing useText shows the text, and only a
    // present value other than "true" leaves the box without one.
    const CXmlAttribute useText = element.findAttribute("useText");
    const CStringUtf8 shown = !useText.isNull() && useText.value() != "true" ? CStringUtf8() : text;
    checkBox.create(parent, position, shown, font, flags, id, hasAltFont ? &altFont : nullptr);
    showControl(element, *window, flags);
}

void CResLoader::loadCheckBox(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              const CStringUtf8& text, scl::ICheckBox*& checkBox)
{
    if (checkBox)
        loadCheckBox(parent, id, path, flags, text, *checkBox);
}

void CResLoader::loadStatic(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            const CStringUtf8& text, scl::IStatic& control)
{
    // The binding is not const because the width and height may be replaced by the picture's own
    // size further down.
    auto [element, position, font] = controlNode(path);
    const CXmlAttribute info = element.findAttribute("info");
    if (!info.isNull())
        control.setInformation(info.value() == "true");
    control.images().clear();
    scl::IWindow* window = WIN(&control);
    applyCapitalize(element, *window);
    applyRules(element, *CTRL(&control));

    // An img child takes precedence and imgm is only looked for without one. For imgm the variable
    // holds the wrapper element, and the picture itself is its img child, which is why the size
    // lookup below goes one level deeper.
    CXmlElem image = element.findChild("img");
    const bool matrix = image.isNull();
    if (matrix)
        image = element.findChild("imgm");
    if (!image.isNull())
    {
        // The image is loaded for the static's own size; the pair comes back on every exit.
        struct CRestore
        {
            CResLoader& loader;
            scl::CSize design;
            scl::CSize target;
            // Runs when the block around the image ends, also when an exception leaves it.
            // loadTextMargins and create below therefore work with the loader's regular sizes
            // again.
            ~CRestore() { loader.setScaling(design, target); }
        } restore{*this, m_designSize, m_targetSize};
        scl::CSize natural;
        // If the natural size cannot be read, the position and the loader's sizes stay as they are
        // and the picture is loaded with the regular pair.
        if (getImageNaturalSize(matrix ? image.findChild("img") : image, natural))
        {
            scl::CScaling rule;
            const bool scaled = isScaled() && loadResizeRuleFromNode(element, rule, "resize");
            // Built before setScaling changes the members, so the natural size is scaled by the
            // loader's regular sizes. The context is consulted only when a rule was found.
            const scl::CScalingContext context(m_designSize, m_targetSize, rule);
            // A side not fixed by the skin follows the picture. With a picture of 200 by 50, no
            // scaling, a free width and a height fixed at 40, the static becomes 200 by 40, and
            // the picture is then loaded with 200 by 50 as design size and 200 by 40 as target.
            if (!position.fixedWidth)
                position.width = scaled ? context.scaleX(natural.width) : natural.width;
            if (!position.fixedHeight)
                position.height = scaled ? context.scaleY(natural.height) : natural.height;
            // Has to come after both sides are settled and before the image loaders run, since
            // those take the sizes from the loader's members.
            setScaling(natural, position.size());
        }
        if (matrix)
            loadImageMatrixChild(image, control.images(), CStringUtf8());
        else
            loadImageMatrixFromNode(image, control.images(), 1, 1, CStringUtf8());
    }
    loadTextMargins(element, *window);
    applyAdjustFont(element, *window);
    control.create(parent, position, text, font, flags, id);
    showControl(element, *window, flags);
}

void CResLoader::loadStatic(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            const CStringUtf8& text, scl::IStatic*& control)
{
    if (control)
        loadStatic(parent, id, path, flags, text, *control);
}

void CResLoader::loadStaticFromNode(scl::IWindow* parent, int id, const CXmlElem& element, unsigned flags,
                                    const CStringUtf8& text, scl::IStatic& control)
{
    // Works on an element the caller already holds instead of a path. The position starts from a
    // default CPosition and not from the 100 by 20 of controlPosition, and the picture is loaded
    // with the loader's regular sizes, so the static's own size does not follow it.
    scl::CPosition position;
    getPositionFromNode(element.child("pos"), position, "pos");
    scl::CFont font;
    loadFontFromNode(element, font, "font");
    const CXmlAttribute info = element.findAttribute("info");
    if (!info.isNull())
        control.setInformation(info.value() == "true");
    control.images().clear();
    const CXmlElem img = element.findChild("img");
    if (!img.isNull())
        loadImageMatrixFromNode(img, control.images(), 1, 1, CStringUtf8());
    else if (const CXmlElem imgm = element.findChild("imgm"); !imgm.isNull())
        loadImageMatrixChild(imgm, control.images(), CStringUtf8());
    applyRules(element, *CTRL(&control));
    scl::IWindow* window = WIN(&control);
    applyAdjustFont(element, *window);
    control.create(parent, position, text, font, flags, id);
    const CXmlAttribute visible = element.findAttribute("visible");
    // Stricter than showControl: a present attribute must be exactly "true". With visible="yes"
    // this static is hidden, while a control shown through showControl would appear.
    window->showWindowImmediately((flags & kHidden) == 0 && (visible.isNull() || visible.value() == "true"));
}

void CResLoader::loadHyperLink(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                               const CStringUtf8& text, scl::IHyperLink& link)
{
    const auto [element, position, font] = controlNode(path);
    scl::CFont hoverFont;
    // A link without a font-hover of its own keeps its normal font under the pointer.
    if (!loadFontFromNode(element, hoverFont, "font-hover"))
        hoverFont = font;
    flags = tabStopFlags(element, flags);
    // The caller's text wins. Only an empty one is replaced by the element's text child, and if
    // that is missing too, the link is created with an empty text.
    CStringUtf8 shown = text;
    if (shown.empty())
        loadText(path, shown, "text");
    applyRules(element, *scl::sclCast<scl::IControl>(&link));
    link.create(parent, position, shown, CStringUtf8(), font, hoverFont, flags, id);
    showControl(element, *scl::sclCast<scl::IWindow>(&link), flags);
}

void CResLoader::loadHyperLink(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                               const CStringUtf8& text, scl::IHyperLink*& link)
{
    if (link)
        loadHyperLink(parent, id, path, flags, text, *link);
}

void CResLoader::loadEdit(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                          const CStringUtf8& text, scl::IEdit& edit)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    edit.images().clear();
    const CXmlElem img = element.findChild("img");
    if (!img.isNull())
        loadImageMatrixFromNode(img, edit.images(), 1, 1, CStringUtf8());
    applyRules(element, *CTRL(&edit));
    // Created first; the background colour and the margins below are then applied to the existing
    // edit.
    edit.create(parent, position, text, font, flags, id);
    scl::IWindow* window = WIN(&edit);
    showControl(element, *window, flags);
    if (element.hasAttribute("bgcolor"))
        edit.setBackgroundColor(parseColorValue(attributeText(element, "bgcolor")));
    const CXmlElem offset = element.findChild("offset");
    if (!offset.isNull())
    {
        // An edit's margins all follow the height.
        int margins[4] = {intOf(offset, "l", 0), intOf(offset, "t", 0), intOf(offset, "r", 0),
                          intOf(offset, "b", 0)};
        scl::CScaling rule;
        if (isScaled() && loadResizeRuleFromNode(offset, rule, "resize"))
        {
            const scl::CScalingContext context(m_designSize, m_targetSize, rule);
            for (int& margin : margins)
                margin = context.scaleY(margin);
        }
        // The order is left, top, right, bottom, the same as in the array. The scaled numbers go
        // in both as the originals and as the margins in force.
        const scl::CTextMargins scaledMargins(margins[0], margins[1], margins[2], margins[3]);
        window->setOriginalTextMargins(scaledMargins);
        window->setTextMargins(scaledMargins);
    }
}

void CResLoader::loadEdit(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                          const CStringUtf8& text, scl::IEdit*& edit)
{
    if (edit)
        loadEdit(parent, id, path, flags, text, *edit);
}

bool CResLoader::loadText(const CStringUtf8& path, CStringUtf8& text, const CStringUtf8& name) const
{
    // When the child is missing the output is left untouched and the result is false, so a caller
    // can put a default into the string before the call.
    const CXmlElem child = getNode(path).findChild(name);
    if (child.isNull())
        return false;
    text = nodeText(child);
    // Raises the text itself, so the caller gets the final string and needs no capitalize setting
    // on the control.
    if (attributeText(child, "capitalize") == "true")
        text = upperCased(text);
    return true;
}

bool CResLoader::loadGraphicsText(const CStringUtf8& path, const CStringUtf8& text,
                                  scl::CGraphicsText& item) const
{
    const CXmlElem element = getNode(path);
    bool hasPosition = false;
    if (!element.findChild("pos").isNull())
    {
        scl::CPosition position;
        getPositionFromNode(element.findChild("pos"), position, "pos");
        alignPosition(position);
        item.setPosition(position);
        hasPosition = true;
    }
    scl::CFont font;
    const bool hasFont = loadFontFromNode(element, font, "font");
    if (hasFont)
        item.setFont(font);
    loadCapitalize(element, item);
    item.setText(text);
    // True requires both a pos child and a font. The text is set either way, and whichever of the
    // two was found has already been applied, so false reports an incomplete description and does
    // not mean that the item was left unchanged.
    return hasPosition && hasFont;
}

void CResLoader::loadIcon(scl::CImage& image) const
{
    // The caller's image is emptied at the start and once more after a failed load, so it holds
    // either the skin's icon or nothing. A skin without an /icon node is no error.
    image = scl::CImage();
    if (!hasNode("/icon"))
        return;
    const CXmlElem img = getNode("/icon").findChild("img");
    if (img.isNull() || !loadImageFromNode(img, image, CStringUtf8()))
        image = scl::CImage();
}

// ---- track bars, rich texts, combo boxes, list boxes

void CResLoader::loadTrackBar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::ITrackBar& trackBar)
{
    // A track bar shows no text of its own from the skin, so the element and the position are
    // fetched directly and no font is looked up.
    const CXmlElem element = getNode(path);
    const scl::CPosition position = controlPosition(element);
    flags = tabStopFlags(element, flags);
    trackBar.images().clear();
    trackBar.thumbImages().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
        loadImageMatrixFromNode(img, trackBar.images(), 1, 1, CStringUtf8());
    // The thumb's states are stacked in one column and their number depends on the flags, so the
    // flags must have passed tabStopFlags already. The bar's own picture is a single cell.
    if (const CXmlElem thumb = element.findChild("img-thumb"); !thumb.isNull())
        loadImageMatrixFromNode(thumb, trackBar.thumbImages(), 1, scl::ITrackBar::thumbColumnCount(flags),
                                CStringUtf8());
    if (const CXmlElem progress = element.findChild("img-progress"); !progress.isNull())
    {
        scl::CImage image;
        if (loadImageFromNode(progress, image, CStringUtf8()))
            trackBar.setProgressImage(image);
    }
    applyRules(element, *CTRL(&trackBar));
    scl::IWindow* window = WIN(&trackBar);
    loadTextMargins(element, *window);
    // Set before create, and only when the attribute exists; otherwise the orientation chosen by
    // the caller stands.
    if (element.hasAttribute("vertical"))
        trackBar.setVertical(hasTrue(element, "vertical"));
    trackBar.create(parent, position, flags, id);
    showControl(element, *window, flags);
}

void CResLoader::loadTrackBar(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::ITrackBar*& trackBar)
{
    if (trackBar)
        loadTrackBar(parent, id, path, flags, *trackBar);
}

void CResLoader::loadRichEdit(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::IRichEdit& edit, std::initializer_list<const char*> colorNames)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    edit.images().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
        loadImageMatrixFromNode(img, edit.images(), 1, 1, CStringUtf8());
    applyRules(element, *CTRL(&edit));
    edit.create(parent, position, CStringUtf8(), font, flags, id);
    scl::IWindow* window = WIN(&edit);
    showControl(element, *window, flags);
    loadTextMargins(element, *window);

    if (const CXmlElem textElement = element.findChild("text"); !textElement.isNull())
    {
        // The text element carries both the content and this switch. The switch is set first so
        // that it is already in force when the HTML arrives.
        if (textElement.hasAttribute("autourl"))
            edit.setAutoUrl(hasTrue(textElement, "autourl"));
        CStringUtf8 text;
        if (loadText(path, text, "text"))
            edit.setHtml(text);
    }
    // These icons each have a picture file and an id of their own. One that fails to load is
    // skipped and the rest are still added.
    if (const CXmlElem icons = element.findChild("icons"); !icons.isNull())
    {
        CXmlElemList list;
        icons.children("icon", list);
        for (const CXmlElem& icon : list)
        {
            scl::CImage image;
            if (loadImageFromNode(icon, image, CStringUtf8()))
                edit.addImage(attributeText(icon, "id"), image);
        }
    }
    // The caller must have given the edit its icon set name before this call. The set is a sibling
    // of the edit's element, found under the common parent, so several edits of one form can share
    // it.
    if (!edit.iconSetName().empty())
    {
        const CXmlElem set = parentElement(element).findChild(edit.iconSetName());
        scl::CImageMatrix cells;
        if (!set.isNull() && loadImageMatrixChild(set, cells, CStringUtf8()))
        {
            // Walks the raw TinyXML children so that entries may have any tag name. An element
            // lacking id or imgIndex is not an entry and is passed over without a warning.
            for (const TiXmlElement* child = set.element()->FirstChildElement(); child;
                 child = child->NextSiblingElement())
            {
                const CXmlElem entry(child);
                if (!entry.hasAttribute("id") || !entry.hasAttribute("imgIndex"))
                    continue;
                // A row that is not a number inside the strip names no cell.
                const CStringUtf8 indexText = attributeText(entry, "imgIndex").trimmed();
                // Accepts one to nine digits and nothing else, which keeps the value at 999999999
                // or below and so inside an int. " 12 " gives row 12 after trimming; "-1", "3a",
                // an empty text and a number of ten digits all give -1.
                bool ok = !indexText.empty();
                for (size_t i = 0; ok && i < indexText.size(); ++i)
                    ok = indexText.c_str()[i] >= '0' && indexText.c_str()[i] <= '9' && i < 9;
                const int row = ok ? atoiSaturated(indexText) : -1;
                // In a strip of five rows the valid values are 0 to 4. A row of 5 is reported and
                // skipped, and the entries after it are still read.
                if (row < 0 || row >= cells.rows())
                {
                    LUM_LOG_WARN(s_resLoaderLogger, path + ": icon \"" + attributeText(entry, "id") +
                                                        "\" names no cell of \"" + edit.iconSetName() +
                                                        "\": " + attributeText(entry, "imgIndex"));
                    continue;
                }
                edit.addImage(attributeText(entry, "id"), cells.cell(0, row));
            }
        }
    }
    // A caller that passes no colour names ends here, so the row background colours at the end are
    // read only for callers that do pass some.
    if (colorNames.size() == 0)
        return;
    const CXmlElem colorSet = element.findChild("colorset");
    for (const char* name : colorNames)
    {
        // Each name adds exactly one colour, 0xFF000000 when the skin lacks the attribute or the
        // whole colorset. The colours thus stay in step with the order of colorNames, and one
        // missing entry does not shift those behind it.
        const CXmlAttribute value = colorSet.isNull() ? CXmlAttribute() : colorSet.findAttribute(name);
        edit.addTextColor(value.isNull() ? scl::CColor(0xFF000000u) : parseColorValue(value.value()));
    }
    if (const CXmlElem backgrounds = element.findChild("background_colors"); !backgrounds.isNull())
    {
        if (backgrounds.hasAttribute("odd"))
            edit.setOddRowColor(parseColorValue(attributeText(backgrounds, "odd")));
        if (backgrounds.hasAttribute("even"))
            edit.setEvenRowColor(parseColorValue(attributeText(backgrounds, "even")));
    }
}

void CResLoader::loadComboBox(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::IComboBox& comboBox)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    applyRules(element, *CTRL(&comboBox));
    comboBox.images().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
    {
        // Has to be settled before the picture is cut, as the number of stacked states comes from
        // the flags. A missing hasHot keeps the caller's choice.
        if (img.hasAttribute("hasHot"))
            flags = hasTrue(img, "hasHot") ? flags | kHotImage : flags & ~kHotImage;
        loadImageMatrixFromNode(img, comboBox.images(), 1, scl::IComboBox::imageColumnCount(flags),
                                CStringUtf8());
    }
    int align = 0;
    if (parseHAlign(element, "align", align))
        comboBox.setTextHAlign(align);
    if (parseVAlign(element, "valign", align))
        comboBox.setTextVAlign(align);
    // The sheet is passed on before the box is created; whether it can be edited and its text
    // margins are set afterwards.
    if (const CXmlElem sheet = element.findChild("style-sheet"); !sheet.isNull())
        comboBox.setStyleSheet(nodeText(sheet));
    comboBox.create(parent, position, font, flags, id);
    scl::IWindow* window = WIN(&comboBox);
    showControl(element, *window, flags);
    if (element.hasAttribute("editable"))
        comboBox.setEditable(hasTrue(element, "editable"));
    loadTextMargins(element, *window);
}

void CResLoader::loadComboBox(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                              scl::IComboBox*& comboBox)
{
    if (comboBox)
        loadComboBox(parent, id, path, flags, *comboBox);
}

void CResLoader::loadListBox(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                             scl::CListBox& listBox)
{
    const auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    applyRules(element, listBox);
    // Emptied whether or not the items flag is set, so a list box loaded a second time without the
    // flag does not keep the item pictures or the item font of the first load.
    listBox.itemBackground().clear();
    listBox.itemImages().clear();
    listBox.clearItemFont();
    if (flags & kListBoxItems)
    {
        if (const CXmlElem background = element.findChild("item-background"); !background.isNull())
            loadImageMatrixChild(background, listBox.itemBackground(), CStringUtf8());
        if (const CXmlElem images = element.findChild("item-image"); !images.isNull())
            loadImageMatrixChild(images, listBox.itemImages(), CStringUtf8());
        scl::CFont itemFont;
        // setItemFont is called only for a font that was really loaded. Otherwise the list box
        // stays in the state clearItemFont left it in.
        if (const CXmlElem fontElement = element.findChild("item-font");
            !fontElement.isNull() && loadFontFromNode(fontElement, itemFont, "font"))
            listBox.setItemFont(itemFont);
        if (const CXmlElem selected = element.findChild("selected-item-font"); !selected.isNull())
            loadFontFromNode(selected, listBox.selectedItemFont(), "font");
    }
    listBox.create(parent, position, font, flags, id);
    showControl(element, listBox, flags);
}

// ---- grids

void CResLoader::loadGrid(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                          scl::CGrid& grid)
{
    const auto [element, position, font] = controlNode(path);
    scl::CFont headerFont;
    if (const CXmlElem header = element.findChild("header"); !header.isNull())
    {
        // Stays a default font when the grid has no header element; it is handed to create in
        // either case.
        loadFontFromNode(header, headerFont, "font");
        if (const CXmlElem strip = header.findChild("item-sep-img"); !strip.isNull())
            loadImageMatrixChild(strip, grid.m_headerSeparatorImages, CStringUtf8());
        if (const CXmlElem strip = header.findChild("item-sort-img"); !strip.isNull())
            loadImageMatrixChild(strip, grid.m_headerSortImages, CStringUtf8());
        if (const CXmlElem strip = header.findChild("face-img"); !strip.isNull())
            loadImageMatrixChild(strip, grid.m_headerFaceImages, CStringUtf8());
        if (const CXmlElem image = header.findChild("bkgnd-img"); !image.isNull())
            loadImageFromNode(image, grid.m_headerBkgndImage, CStringUtf8());
        if (const CXmlElem gradientElement = header.findChild("gradient"); !gradientElement.isNull())
        {
            // The parser fills the smart pointer and release gives up its ownership, so the grid
            // is responsible for the gradient from here on. If the parser produced nothing, the
            // grid receives null.
            std::unique_ptr<scl::CGradient> gradient;
            ParseGradientNode(gradientElement, gradient);
            grid.setHeaderGradient(gradient.release());
        }
        const CXmlElem separator = header.findChild("section-separator");
        // Separators are on unless the skin switches them off: a header without the element or
        // without the enabled attribute has them. Without a header element the grid's own value is
        // not touched.
        grid.m_sectionSeparator =
            separator.isNull() || !separator.hasAttribute("enabled") || hasTrue(separator, "enabled");
        // Only the path is stored here; no picture is loaded. The attribute check keeps a missing
        // src from turning into a bare path.
        if (const CXmlElem up = header.findChild("sort-up-indicator"); !up.isNull() && up.hasAttribute("src"))
            grid.m_sortUpIndicator = makePath(attributeText(up, "src"));
        if (const CXmlElem down = header.findChild("sort-down-indicator");
            !down.isNull() && down.hasAttribute("src"))
            grid.m_sortDownIndicator = makePath(attributeText(down, "src"));
    }
    if (const CXmlElem background = element.findChild("bkgnd-color"); !background.isNull())
    {
        // The colour comes with its own flag, so the grid can tell a colour from the skin from
        // none at all, whatever its value is.
        grid.m_bkgndColor = parseColorValue(attributeText(background, "value"));
        grid.m_hasBkgndColor = true;
    }
    flags = tabStopFlags(element, flags);
    applyRules(element, grid);
    const bool scaled = isScaled();
    // The grid has to exist before the columns, icons and row settings below are added to it.
    grid.create(parent, position, font, headerFont, flags, id);
    showControl(element, grid, flags);

    // Column backgrounds with the same file or the same solid colour share one image.
    std::map<std::string, std::shared_ptr<scl::CImage>> shared;
    CXmlElemList columns;
    element.children("col", columns);
    int index = 0;
    for (const CXmlElem& column : columns)
    {
        // A column without a width gets 50, and that default is scaled like a written width when
        // the column has a resize rule.
        int width = intOf(column, "width", 50);
        scl::CScaling rule;
        if (scaled && loadResizeRuleFromNode(column, rule, "resize"))
            width = scl::CScalingContext(m_designSize, m_targetSize, rule).scaleX(width);
        int align = 0;
        parseHAlign(column, "align", align);
        int iconsAlign = 0;
        parseHAlign(column, "icons-align", iconsAlign);
        // The header alignment starts from the column's, the icon alignment from 0. With
        // align="right" alone, the header is aligned right too and the icons keep 0. This relies
        // on parseHAlign leaving its output alone when the attribute is missing.
        int headAlign = align;
        parseHAlign(column, "head-align", headAlign);
        const scl::CColor colour = column.hasAttribute("textColor")
                                       ? parseColorValue(attributeText(column, "textColor"))
                                       : font.color();
        const bool bold = column.hasAttribute("bold") ? hasTrue(column, "bold") : font.isBold();
        const CStringUtf8 columnId =
            column.hasAttribute("id") ? attributeText(column, "id") : CStringUtf8("n/a");
        // Comes before setColumnBkgndImage, which addresses the column by its index; index counts
        // the col elements in the same order as the calls to addColumn.
        grid.addColumn(attributeText(column, "title"), columnId, width, align, iconsAlign, headAlign, colour,
                       bold);
        if (const CXmlElem image = column.findChild("bkgnd-img"); !image.isNull())
        {
            std::string key;
            scl::CSize size;
            scl::CColor fill;
            // The key is the file name as written or, for a solid area, width, height and colour:
            // an area of 120 by 20 gives "120|20|" followed by the colour as a number. An image
            // that is neither keeps an empty key, is loaded for its column alone and never enters
            // the map.
            if (image.hasAttribute("src"))
                key = attributeText(image, "src").c_str();
            else if (getSolidColor(image, size, fill))
                key = std::to_string(size.width) + "|" + std::to_string(size.height) + "|" +
                      std::to_string(image.hasAttribute("color") ? uint32_t(fill) : 0u);
            std::shared_ptr<scl::CImage> picture;
            auto found = key.empty() ? shared.end() : shared.find(key);
            if (found != shared.end())
                picture = found->second;
            else
            {
                picture = std::make_shared<scl::CImage>();
                // The result is not checked. A picture that failed to load is still stored under
                // its key, so later columns with the same key get the same object and do not try
                // the file again.
                loadImageFromNode(image, *picture, CStringUtf8());
                if (!key.empty())
                    shared.emplace(key, picture);
            }
            grid.setColumnBkgndImage(index, picture);
        }
        ++index;
    }
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
    {
        grid.images().clear();
        loadImageMatrixFromNode(img, grid.images(), 1, 1, CStringUtf8());
    }
    if (const CXmlElem item = element.findChild("item"); !item.isNull())
    {
        // Odd and even rows are independent: naming just one leaves the other's colour and flag as
        // they were.
        if (item.hasAttribute("odd-background-color"))
        {
            grid.m_oddRowColor = parseColorValue(attributeText(item, "odd-background-color"));
            grid.m_hasOddRowColor = true;
        }
        if (item.hasAttribute("even-background-color"))
        {
            grid.m_evenRowColor = parseColorValue(attributeText(item, "even-background-color"));
            grid.m_hasEvenRowColor = true;
        }
        // The three setters below run whenever there is an item element, and a missing attribute
        // passes colour 0. A value set by the caller before loading does not survive here, unlike
        // the row colours above.
        const auto colourOrZero = [&item](const char* name)
        { return item.hasAttribute(name) ? parseColorValue(attributeText(item, name)) : scl::CColor(0u); };
        grid.setRowSelectionColor(colourOrZero("row-selection-color"));
        grid.setRowSelectionTextColor(colourOrZero("row-selection-text-color"));
        grid.setRowBorderLineColor(colourOrZero("row-border-line-color"));
    }
    if (const CXmlElem icons = element.findChild("icons"); !icons.isNull())
    {
        if (icons.hasAttribute("space-between-icons"))
            grid.setSpaceBetweenIcons(intOf(icons, "space-between-icons", 0));
        CXmlElemList list;
        icons.children("icon", list);
        for (const CXmlElem& icon : list)
        {
            scl::CGridIconInfo entry;
            entry.id = attributeText(icon, "id");
            const CStringUtf8 tip = attributeText(icon, "tooltip");
            // The attribute holds a key of the localized texts and not the text itself. An empty
            // one is not looked up, so an icon without a tooltip gets an empty text.
            entry.toolTip = tip.empty() ? tip : CLocalizedStringBundle::instance().getText(tip);
            entry.image = std::make_shared<scl::CImage>();
            // The entry is complete before it is added, and an icon whose picture fails to load is
            // left out.
            if (loadImageFromNode(icon, *entry.image, CStringUtf8()))
                grid.addEntry(entry);
        }
    }
    if (const CXmlElem settings = element.findChild("settings"); !settings.isNull())
    {
        int rowHeight = intOf(settings, "row-height", 0);
        int headerHeight = intOf(settings, "header-height", 0);
        // Presence is remembered separately because the paddings are set only when the skin names
        // them; the 5 given as fallback therefore never reaches the grid. The two heights are
        // always passed on, as 0 when missing.
        const bool hasHeaderPadding = settings.hasAttribute("header-text-padding");
        const bool hasCellPadding = settings.hasAttribute("cell-text-padding");
        int headerPadding = intOf(settings, "header-text-padding", 5);
        int cellPadding = intOf(settings, "cell-text-padding", 5);
        scl::CScaling rule;
        if (scaled && loadResizeRuleFromNode(settings, rule, "resize"))
        {
            // The paddings follow the vertical scale together with the heights, so they keep their
            // proportion to the row.
            const scl::CScalingContext context(m_designSize, m_targetSize, rule);
            rowHeight = context.scaleY(rowHeight);
            headerHeight = context.scaleY(headerHeight);
            headerPadding = context.scaleY(headerPadding);
            cellPadding = context.scaleY(cellPadding);
        }
        grid.setHeaderHeight(headerHeight);
        grid.setRowHeight(rowHeight);
        if (hasHeaderPadding)
            grid.setHeaderTextPadding(headerPadding);
        if (hasCellPadding)
            grid.setCellTextPadding(cellPadding);
        if (settings.hasAttribute("draw-focus"))
            grid.m_drawFocus = hasTrue(settings, "draw-focus");
    }
    // Runs last, once the header members, the columns, the header height and the paddings are all
    // in place.
    grid.applyHeaderStyle();
}

void CResLoader::loadGrid(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                          scl::CGrid*& grid)
{
    if (grid)
        loadGrid(parent, id, path, flags, *grid);
}

} // namespace Poker::gui

namespace Poker::gui
{

// ---- touched lists

void CResLoader::loadCellPart(const CXmlElem& element, scl::CTouchedListViewCellPart& part,
                              const scl::CScaling& rule, const scl::CFont& font) const
{
    // Without a pos child the part keeps the position it already had.
    if (const CXmlElem pos = element.findChild("pos"); !pos.isNull())
        getPositionFromNode(pos, part.position, "pos");
    // The inherited rule and font are put in first and replaced only by the part's own children,
    // so a part states just what differs from its cell.
    part.scaling = rule;
    if (const CXmlElem own = element.findChild("resize"); !own.isNull())
        loadResizeRuleFromNode(own, part.scaling, "resize");
    part.font = font;
    if (!element.findChild("font").isNull())
        loadFontFromNode(element, part.font, "font");
}

void CResLoader::loadTouchedListCell(const CXmlElem& cell, scl::ITouchedListView& list,
                                     scl::CFont& listFont) const
{
    // An empty id stands for the default cell. listFont is input and output: the default cell may
    // replace it at the end, and the cells read after that inherit the new font. In the skin the
    // default cell therefore has to come before the cells that should follow it.
    const CStringUtf8 id = attributeText(cell, "id");
    scl::CTouchedListViewCellDesc& desc = list.cellDesc(id);
    if (const CXmlElem selected = cell.findChild("sel-text"); !selected.isNull())
        desc.selectedTextColor = parseColorValue(selected.attribute("color").value());
    if (const CXmlElem pos = cell.findChild("pos"); !pos.isNull())
    {
        scl::CPosition position;
        getPositionFromNode(pos, position, "pos");
        desc.size = position.size();
    }
    // Taken from the list itself, so the list's rules must have been applied before its cells are
    // read; loadTouchedListView does so.
    desc.scaling = CTRL(&list)->scaling();
    if (const CXmlElem own = cell.findChild("resize"); !own.isNull())
        loadResizeRuleFromNode(own, desc.scaling, "resize");

    const CXmlElem background = cell.child("bg");
    // A background matrix that loads overrides the size read from pos. A picture of 300 by 120 in
    // one column and two rows makes the cell 300 by 60. If it fails to load, the size from pos
    // remains.
    if (const CXmlElem imgm = background.findChild("imgm");
        !imgm.isNull() && loadImageMatrixChild(imgm, desc.background, CStringUtf8()))
        desc.size = scl::CSize(desc.background.cellWidth(), desc.background.cellHeight());
    if (const CXmlElem normal = background.findChild("normal"); !normal.isNull())
        desc.normalColor = parseColorValue(normal.attribute("color").value());
    if (const CXmlElem selected = background.findChild("selected"); !selected.isNull())
        desc.selectedColor = parseColorValue(selected.attribute("color").value());

    // Reads one half of a cell and is used for left and right alike. The cell's scaling must be
    // final by now, since the parts inherit it. The main text comes before the sub-text because
    // the sub-text inherits the main text's font and not the list's.
    const auto side = [&](const CXmlElem& element, scl::CTouchedListViewCellPart& image,
                          scl::CTouchedListViewCellPart& text, bool& capitalize,
                          scl::CTouchedListViewCellPart& subText)
    {
        if (const CXmlElem img = element.findChild("img"); !img.isNull())
            loadCellPart(img, image, desc.scaling, listFont);
        if (const CXmlElem textElement = element.findChild("text"); !textElement.isNull())
        {
            capitalize = hasTrue(textElement, "capitalize");
            loadCellPart(textElement, text, desc.scaling, listFont);
        }
        if (const CXmlElem sub = element.findChild("sub-text"); !sub.isNull())
            loadCellPart(sub, subText, desc.scaling, text.font);
    };
    const CXmlElem left = cell.child("left");
    side(left, desc.leftImage, desc.leftText, desc.capitalizeLeftText, desc.leftSubText);
    if (const CXmlElem right = cell.findChild("right"); !right.isNull())
        side(right, desc.rightImage, desc.rightText, desc.capitalizeRightText, desc.rightSubText);
    if (const CXmlElem centre = cell.findChild("control-center"); !centre.isNull())
    {
        scl::CPosition position;
        getPositionFromNode(centre, position, "control-center");
        // Only the top left corner counts; a width or height in this element has no effect.
        desc.controlCenter = position.topLeft();
    }
    if (id.empty())
    {
        const CXmlElem text = left.findChild("text");
        // The list's font changes only if the default cell's left text names a font of its own.
        // Otherwise the font in hand is kept.
        if (!text.isNull() && !text.findChild("font").isNull())
            listFont = desc.leftText.font;
    }
}

void CResLoader::loadTouchedListView(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                     scl::ITouchedListView& list)
{
    // The font must stay modifiable: the default cell can replace it, and the header cell and
    // create below use the result.
    auto [element, position, font] = controlNode(path);
    flags = tabStopFlags(element, flags);
    list.images().clear();
    if (const CXmlElem img = element.findChild("img"); !img.isNull())
        loadImageMatrixFromNode(img, list.images(), 1, 1, CStringUtf8());
    else if (const CXmlElem imgm = element.findChild("imgm"); !imgm.isNull())
        loadImageMatrixChild(imgm, list.images(), CStringUtf8());

    CStringUtf8 themeName;
    CStringUtf8 themeFolder;
    const CXmlElem theme = element.findChild("bg-theme");
    // Nothing is drawn from a theme unless the skin has a bg-theme element and a background theme
    // can be resolved, which also fills in its name and folder.
    if (!theme.isNull() && resolveBackgroundTheme(themeName, themeFolder))
    {
        const CXmlElem themeMatrix = theme.findChild("imgm");
        const CXmlElem image = themeMatrix.isNull() ? theme.findChild("img") : themeMatrix.findChild("img");
        CStringUtf8 file = attributeText(image, "src");
        if (!file.empty())
        {
            // A relative name first gets the folder prefix of the element around the image. The
            // result is then placed below the theme: with folder "themes/", theme "dark" and file
            // "lists/bg.png" it is "themes/dark/lists/bg.png". A name that already starts with a
            // slash gets no second one.
            if (!isAbsolutePath(file))
                file = folderPrefix(parentElement(image), true) + file;
            file = themeFolder + themeName + (file.startsWith("/") ? "" : "/") + file;
        }
        scl::CImageMatrix strip;
        // A plain img counts as one cell. A matrix has to state its cols and rows, as missing ones
        // are passed on as 0.
        const int cols = themeMatrix.isNull() ? 1 : intOf(themeMatrix, "cols", 0);
        const int rows = themeMatrix.isNull() ? 1 : intOf(themeMatrix, "rows", 0);
        if (!image.isNull() && loadImageMatrixFromNode(image, strip, cols, rows, file) && !strip.isEmpty())
        {
            if (list.images().isEmpty())
                list.images() = strip;
            else
            {
                // The list's own picture over the theme's.
                scl::CImage combined = strip.source();
                scl::CImage own = list.images().source();
                own.drawTo(own.rect(), combined, scl::CPoint(0, 0));
                // The counts are read before clear empties the matrix. The combined picture is cut
                // like the list's own, so the theme's cols and rows matter only when the list has
                // no picture.
                const int ownCols = list.images().cols();
                const int ownRows = list.images().rows();
                list.images().clear();
                list.images().loadImage(combined, ownCols, ownRows);
            }
        }
    }
    // Has to come before the cells, which start from the list's scaling.
    applyRules(element, *CTRL(&list));

    CXmlElemList cells;
    element.children("cell", cells);
    // The cells are read in document order and share one font variable, so a font set by the
    // default cell reaches the cells after it.
    for (const CXmlElem& cell : cells)
        loadTouchedListCell(cell, list, font);

    if (const CXmlElem headerCell = element.findChild("header-cell"); !headerCell.isNull())
    {
        // Read after all cells, because the header takes its size, scaling and background colour
        // from the default cell and changes only what its own element states.
        const scl::CTouchedListViewCellDesc& first = list.defaultCellDesc();
        scl::CTouchedListViewHeaderDesc& header = list.header();
        header.size = first.size;
        if (const CXmlElem pos = headerCell.findChild("pos"); !pos.isNull())
        {
            scl::CPosition headerPosition;
            getPositionFromNode(pos, headerPosition, "pos");
            // Only the height is taken, so the header stays as wide as the default cell.
            header.size.height = headerPosition.height;
        }
        header.scaling = first.scaling;
        if (const CXmlElem own = headerCell.findChild("resize"); !own.isNull())
            loadResizeRuleFromNode(own, header.scaling, "resize");
        const CXmlElem background = headerCell.child("bg");
        if (const CXmlElem img = background.findChild("img"); !img.isNull())
        {
            scl::CImage image;
            if (loadImageFromNode(img, image, CStringUtf8()))
            {
                header.image = image;
                // A header picture that loads decides both sides of the size and overrides the
                // height from pos.
                header.size = image.size();
            }
        }
        header.backgroundColor = first.normalColor;
        if (const CXmlElem normal = background.findChild("normal"); !normal.isNull())
            header.backgroundColor = parseColorValue(normal.attribute("color").value());
        if (const CXmlElem text = headerCell.findChild("text"); !text.isNull())
        {
            if (const CXmlElem pos = text.findChild("pos"); !pos.isNull())
                getPositionFromNode(pos, header.textPosition, "pos");
            if (const CXmlElem own = text.findChild("resize"); !own.isNull())
                loadResizeRuleFromNode(own, header.textScaling, "resize");
            // At this point the font may already be the default cell's, which the header then
            // inherits.
            header.font = font;
            if (!text.findChild("font").isNull())
                loadFontFromNode(text, header.font, "font");
        }
    }
    // Comes last, so the list is created with its cells and header described and with the font the
    // default cell may have changed.
    list.create(parent, position, font, flags, id);
    showControl(element, *WIN(&list), flags);
}

void CResLoader::loadTouchedListView(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                     scl::ITouchedListView*& list)
{
    if (list)
        loadTouchedListView(parent, id, path, flags, *list);
}

} // namespace Poker::gui

namespace Poker::gui
{

// ---- action buttons

void CResLoader::loadActionButton(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                  IActionButton& button)
{
    // Everything a plain button has is loaded and created first, with an empty text; only the
    // action types are particular to this control.
    loadButton(parent, id, path, flags, CStringUtf8(), *scl::sclCast<scl::IButton>(&button));
    // Loading again replaces the types instead of adding to them. They are added in document
    // order, and an action element without a type is passed over.
    button.clearActionTypes();
    CXmlElemList actions;
    getNode(path).children("action", actions);
    for (const CXmlElem& action : actions)
    {
        if (action.hasAttribute("type"))
            button.addActionType(attributeText(action, "type"));
    }
}

void CResLoader::loadActionButton(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                                  IActionButton*& button)
{
    if (button)
        loadActionButton(parent, id, path, flags, *button);
}

} // namespace Poker::gui

namespace Poker::gui
{

namespace
{

// The scheme of an address ("" for a plain name), lower-cased.
QString schemeOf(const CStringUtf8& address)
{
    // A scheme needs a letter first and a colon after nothing but letters, digits, plus, dot or
    // minus. "HTTP:page" gives "http", "offer.html" gives an empty string, and "C:/page.html"
    // gives "c", so a drive letter is treated as a scheme. The static expression is built once.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch match =
        scheme.match(QString::fromUtf8(address.data(), int(address.size())));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

} // namespace

// Decides whether the address may be loaded and may rewrite it in place. False means the caller
// must not use it, and the reason has been logged. An address with a scheme is never altered.
bool CResLoader::bannerAddress(const CStringUtf8& path, CStringUtf8& address, bool completedByForm) const
{
    const QString scheme = schemeOf(address);
    if (!scheme.isEmpty())
    {
        if (scheme == "http" || scheme == "https" || scheme == "file")
            return true;
        LUM_LOG_WARN(s_resLoaderLogger, path + ": banner address refused: " + address);
        return false;
    }
    // With a base-url or url-options-key in the skin, a plain name stays as written: it is neither
    // swapped for a language version nor turned into a file address.
    if (completedByForm)
        return true;
    // A page of the skin may come in the session's language ("offer.de.html" beside "offer.html").
    const CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    // A negative size stands for a page that does not exist; an empty page of size 0 still counts
    // as present. Without a language version the plain page is used.
    if (!language.empty() && m_dataProvider->resourceSize(insertFileSuffix(address, language, true)) >= 0)
        address = insertFileSuffix(address, language, true);
    // Both paths are made absolute and cleaned, which resolves ".." steps as text. Only then does
    // comparing them as strings say anything about the folder: "/data/skin/../x.html" becomes
    // "/data/x.html" and no longer starts with "/data/skin/".
    const QString full = QDir::cleanPath(QFileInfo(qt(m_dataProvider->makePath(address))).absoluteFilePath());
    // If no content folder was set, the provider's own root serves as the limit.
    const CStringUtf8 limitText = CResFSDataProvider::contentFolder().empty()
                                      ? m_dataProvider->makePath("")
                                      : CResFSDataProvider::contentFolder();
    const QString limit = QDir::cleanPath(QFileInfo(qt(limitText)).absoluteFilePath());
    // The slash is added so that a neighbour with the same beginning does not match: with the
    // limit "/data/skin", "/data/skin/offer.html" passes and "/data/skin2/offer.html" is refused.
    if (full != limit && !full.startsWith(limit + "/"))
    {
        LUM_LOG_WARN(s_resLoaderLogger,
                     path + ": banner page outside the content folder refused: " + address);
        return false;
    }
    // From here on the address is a complete file URL with special characters encoded, so a space
    // becomes %20 and a "#" in a file name does not start a fragment.
    address = scl::fromQString(QUrl::fromLocalFile(full).toString(QUrl::FullyEncoded));
    return true;
}

void CResLoader::loadBanner(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            scl::IBanner& banner)
{
    // Brings the banner back to a known state, so that a base address or options key from an
    // earlier load does not remain when the element no longer names one.
    banner.m_currentUrl = banner.m_url;
    banner.m_baseUrl = CStringUtf8();
    banner.m_urlOptionsKey = CStringUtf8();
    const CXmlElem element = getNode(path);
    const scl::CPosition position = controlPosition(element);
    const CXmlElem params = element.findChild("params");
    if (!params.isNull())
    {
        if (hasTrue(params, "scrollbars"))
            flags |= kBannerScrollBars;
        if (params.hasAttribute("enable-navigation"))
            banner.m_navigationEnabled = hasTrue(params, "enable-navigation");
    }
    applyRules(element, *CTRL(&banner));
    // Done before any address is looked at. The early returns below therefore leave a created
    // banner on which no page load was started.
    banner.create(parent, position, flags, id);
    showControl(element, *WIN(&banner), flags);

    CStringUtf8 address;
    bool completedByForm = false;
    if (!params.isNull())
    {
        // Set before the address is checked, so the default page is known even if url is missing
        // or refused.
        if (params.hasAttribute("default"))
            banner.setDefaultPage(makePath(attributeText(params, "default")));
        if (params.hasAttribute("base-url"))
        {
            // base-url takes precedence, and url-options-key is then not read. The current address
            // starts as the base and stays so when there is no url attribute.
            banner.m_baseUrl = attributeText(params, "base-url");
            banner.m_currentUrl = banner.m_baseUrl;
            completedByForm = true;
        }
        else if (params.hasAttribute("url-options-key"))
        {
            banner.m_urlOptionsKey = attributeText(params, "url-options-key").trimmed();
            completedByForm = true;
        }
        if (!params.hasAttribute("url"))
            return;
        address = attributeText(params, "url");
    }
    else
    {
        // Without params the address comes from a url element beside the banner's own, in its src
        // attribute.
        const CXmlElem url = parentElement(element).findChild("url");
        if (url.isNull())
            return;
        address = url.attribute("src").value();
    }
    if (!bannerAddress(path, address, completedByForm))
        return;
    // Both members are set before the deferred load is requested. After a refusal neither line
    // runs, so m_url keeps its former value.
    banner.m_url = address;
    banner.m_currentUrl = address;
    banner.loadUrlDeferred();
}

void CResLoader::loadBanner(scl::IWindow* parent, int id, const CStringUtf8& path, unsigned flags,
                            scl::IBanner*& banner)
{
    if (banner)
        loadBanner(parent, id, path, flags, *banner);
}

} // namespace Poker::gui
