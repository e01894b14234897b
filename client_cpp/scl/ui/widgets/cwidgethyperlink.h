#pragma once

#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgetstatic.h"

namespace Poker::scl
{

// The Qt Widgets hyperlink: a rich-text label that reports link clicks.
class CWidgetHyperLink : public CHyperLinkImpl<CWidgetStatic>
{
public:
    explicit CWidgetHyperLink(IHyperLinkEvents* eventProcessor);
    ~CWidgetHyperLink() override;

    using CHyperLinkImpl<CWidgetStatic>::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                const lum::base::CStringUtf8& link, const CFont& font, const CFont& hoverFont, unsigned style,
                int ctrlId) override;
    // Declarations only: the link's colour (the hover font's under the mouse) and no
    // underline unless the font has one.
    lum::base::CStringUtf8 buildStyleSheet() const override;
};

} // namespace Poker::scl
