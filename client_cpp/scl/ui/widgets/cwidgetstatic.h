#pragma once

#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

namespace Poker::scl
{

class QtCustomLabel;

// The Qt Widgets static: a custom label that paints the state image and the text.
class CWidgetStatic : public CStaticImpl<CWidgetControl>
{
public:
    explicit CWidgetStatic(const CCharacterImageMap* characterImages = nullptr);
    ~CWidgetStatic() override;

    using IStatic::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId) override;
    bool wordWrap() const override;
    void setWordWrap(bool on) override;
    void detachWindow() override;
    // Puts the stored text into the label, elided to its width when it neither wraps
    // nor is rich text nor shrinks to fit.
    void applyText() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QtCustomLabel* label() const;

protected:
    // Makes the label under the parent's widget and binds it, keeping the saved state.
    void createLabel(IWindow* parent, unsigned style, int ctrlId);
};

} // namespace Poker::scl
