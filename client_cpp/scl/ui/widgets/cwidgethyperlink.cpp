/*
 * Makes a clickable label out of the static control's rich-text label and colours it through a
 * style sheet that follows the mouse. create builds and prepares the label, then lets the shared
 * CHyperLinkImpl::create do the rest with the same style bit added.
 */
#include "scl/ui/widgets/cwidgethyperlink.h"

#include "scl/private/qtcustomlabel.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// Marks a hyperlink's style word.
constexpr unsigned kStyleLink = 0x4;
} // namespace

CWidgetHyperLink::CWidgetHyperLink(IHyperLinkEvents* eventProcessor) : CHyperLinkImpl(eventProcessor) {}

CWidgetHyperLink::~CWidgetHyperLink() = default;

void CWidgetHyperLink::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text,
                              const CStringUtf8& link, const CFont& font, const CFont& hoverFont,
                              unsigned style, int ctrlId)
{
    createLabel(parent, style | kStyleLink, ctrlId);
    QtCustomLabel* l = label();
    // Without a label there is nothing to prepare, and the shared create is skipped as well.
    if (!l)
        return;
    l->setAlignment(alignment(pos.hAlign, pos.vAlign));
    l->setSizePolicy(QSizePolicy());
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setTextFormat(Qt::RichText);
    // With this off, QLabel emits linkActivated for a click instead of opening the address itself.
    l->setOpenExternalLinks(false);
    // A re-created link's new label needs the anchor it keeps.
    applyText();
    CHyperLinkImpl::create(parent, pos, text, link, font, hoverFont, style | kStyleLink, ctrlId);
}

CStringUtf8 CWidgetHyperLink::buildStyleSheet() const
{
    // The draw state is asked for only while a window exists; before that the normal font counts.
    const CFont& f = (isWindow() && (getDrawState() & kDrawHover)) ? m_hoverFont : font();
    CStringUtf8 text =
        CStringUtf8("background-color: transparent;color: ") + CColor::toStyleSheetText(f.color()) + ";";
    if (!f.isUnderline())
        text = text + "text-decoration: none;";
    return text;
}

} // namespace Poker::scl
