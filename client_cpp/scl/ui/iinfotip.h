#pragma once

#include "scl/ui/istatic.h"

namespace Poker::scl
{

// A small tool-tip-like label a form places next to something: hidden until placed,
// a one-line text centred, its text padded.
class IInfoTip
{
public:
    virtual ~IInfoTip();

    // Runs after the leaf created its label: centres vertically and hides the tip.
    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const CFont& font, unsigned style, int ctrlId) = 0;

    static IInfoTip* createInstance(int subsystem);

    // Padding around the text: the label's margins summed per direction.
    static constexpr int kPaddingWidth = 14;
    static constexpr int kPaddingHeight = 10;
};

// The info tip's behaviour over one back end's static.
template <typename B> class CInfoTipImpl : public IInfoTip, public B
{
public:
    CInfoTipImpl() : B(nullptr) {}

    void create(IWindow* /*parent*/, const CPosition& /*pos*/, const lum::base::CStringUtf8& /*text*/,
                const CFont& /*font*/, unsigned /*style*/, int /*ctrlId*/) override
    {
        B::m_position.vAlign = 1;
        B::m_originalPosition.vAlign = 1;
        if (B::isWindow())
            B::showWindowImmediately(false);
    }

    void setText(const lum::base::CStringUtf8& text) override
    {
        B::setText(text);
        const int hAlign = text.contains("\n") ? 0 : 1;
        B::m_position.hAlign = hAlign;
        B::m_originalPosition.hAlign = hAlign;
        if (B::isWindow())
            B::invalidateRect();
    }
    void setPosition(const CPosition& pos) override
    {
        B::setPosition(pos);
        if (B::isWindow())
            B::showWindowImmediately(true);
    }
    using B::calcTextSize;
    CSize calcTextSize(const lum::base::CStringUtf8& text, int maxWidth, int& lineCount,
                       const CFont* font) const override
    {
        const CSize s = B::calcTextSize(text, maxWidth, lineCount, font);
        return CSize(s.width + kPaddingWidth, s.height + kPaddingHeight);
    }

    // The tip's size for its current text, without a width limit.
    CSize textSize() const { return calcTextSize(B::m_text, 0); }
};

} // namespace Poker::scl
