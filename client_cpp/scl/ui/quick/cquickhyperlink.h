#pragma once

#include "scl/ui/ihyperlink.h"
#include "scl/ui/quick/cquickstatic.h"

namespace Poker::scl
{

// The Quick hyperlink: a rich-text Label whose anchor is styled by the link's colour.
class CQuickHyperLink : public CHyperLinkImpl<CQuickStatic>
{
public:
    explicit CQuickHyperLink(IHyperLinkEvents* eventProcessor);
    ~CQuickHyperLink() override;

    using CHyperLinkImpl<CQuickStatic>::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                const lum::base::CStringUtf8& link, const CFont& font, const CFont& hoverFont, unsigned style,
                int ctrlId) override;
    // The anchor's declarations: the colour (the hover font's under the mouse) and no
    // underline unless the font has one.
    lum::base::CStringUtf8 buildStyleSheet() const override;
};

} // namespace Poker::scl
