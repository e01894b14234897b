#pragma once

#include "scl/ui/istatic.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickLabel;

// The Quick static: a QML Label with the state image as its background.
class CQuickStatic : public CStaticImpl<CQuickControl>
{
public:
    explicit CQuickStatic(const CCharacterImageMap* characterImages = nullptr);
    ~CQuickStatic() override;

    using IStatic::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId) override;
    // Whether the last text shown wraps (it held a line feed).
    bool wordWrap() const override;
    // The item wraps by its text alone.
    void setWordWrap(bool /*on*/) override {}
    void detachWindow() override;
    using CQuickControl::setWindowRect;
    void setWindowRect(const CPosition& rect) override;
    // Shows the stored text, elided to the item's width when it is one plain line.
    void applyText() override;
    void applyStyleSheet() override;

protected:
    bool createLabel(IWindow* parent, unsigned style, int ctrlId);
};

} // namespace Poker::scl
