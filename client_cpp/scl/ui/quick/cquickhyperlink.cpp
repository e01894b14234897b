/*
 * Builds a link on top of the static label: it creates the label item, switches it to rich text,
 * then runs the shared link setup, styling and text output in that order.
 */
#include "scl/ui/quick/cquickhyperlink.h"

#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickHyperLink::CQuickHyperLink(IHyperLinkEvents* eventProcessor) : CHyperLinkImpl(eventProcessor) {}

CQuickHyperLink::~CQuickHyperLink() = default;

void CQuickHyperLink::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text,
                             const CStringUtf8& link, const CFont& font, const CFont& hoverFont,
                             unsigned style, int ctrlId)
{
    if (!createLabel(parent, style, ctrlId))
        return;
    // CQuickStatic::applyText() treats format 1 as rich text and does not elide it, so this must
    // precede applyText().
    qObject()->setProperty("textFormat", 1);
    CHyperLinkImpl::create(parent, pos, text, link, font, hoverFont, style, ctrlId);
    CQuickStatic::applyStyleSheet();
    applyText();
}

CStringUtf8 CQuickHyperLink::buildStyleSheet() const
{
    // Without an item there is no hover state to ask for, so the normal font is used.
    const CFont& f = (isWindow() && (getDrawState() & kDrawHover)) ? m_hoverFont : font();
    CStringUtf8 text = CStringUtf8("color: ") + CColor::toStyleSheetText(f.color()) + ";";
    if (!f.isUnderline())
        text = text + "text-decoration: none;";
    return text;
}

} // namespace Poker::scl
