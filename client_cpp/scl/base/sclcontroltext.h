#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclposition.h"

namespace Poker::scl
{

// Space between a control's edges and its text.
struct CTextMargins
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    CTextMargins() = default;
    CTextMargins(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const CTextMargins& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CTextMargins& o) const { return !(*this == o); }
};

// The text half of every window and drawn text: fonts, text flags and margins, and
// text measuring. Where the text itself lives is up to the derived class.
class CControlText
{
public:
    CControlText() = default;
    virtual ~CControlText();

    virtual CFont& font() { return m_font; }
    virtual const CFont& font() const { return m_font; }
    virtual void setFont(const CFont& f) { m_font = f; }
    virtual bool isHighlighted() const { return false; }
    virtual CFont& highlightFont() { return m_highlightFont; }
    virtual const CFont& highlightFont() const { return m_highlightFont; }
    virtual void setHighlightFont(const CFont& f) { m_highlightFont = f; }
    virtual bool isCapitalized() const { return m_capitalize; }
    virtual void setCapitalized(bool on) { m_capitalize = on; }
    virtual bool isAdjustFont() const { return m_adjustFont; }
    virtual void setAdjustFont(bool on) { m_adjustFont = on; }
    virtual const CTextMargins& textMargins() const { return m_textMargins; }
    virtual void setTextMargins(const CTextMargins& m) { m_textMargins = m; }
    virtual CTextMargins& originalTextMargins() { return m_originalTextMargins; }
    virtual void setOriginalTextMargins(const CTextMargins& m) { m_originalTextMargins = m; }
    virtual CPoint topLeftTextOffset() const { return CPoint(m_textMargins.left, m_textMargins.top); }
    virtual CPoint bottomRightTextOffset() const { return CPoint(m_textMargins.right, m_textMargins.bottom); }
    virtual void getText(lum::base::CStringUtf8& out) const = 0;
    virtual void setText(const lum::base::CStringUtf8& text) = 0;
    virtual CSize calcTextSize(const lum::base::CStringUtf8& text, int maxWidth,
                               const CFont* font = nullptr) const;
    virtual CSize calcTextSize(const lum::base::CStringUtf8& text, int maxWidth, int& lineCount,
                               const CFont* font) const;
    virtual lum::base::CStringUtf8 displayText(const lum::base::CStringUtf8& text) const;

    lum::base::CStringUtf8 text() const;
    void setTextMargins(int left, int top, int right, int bottom)
    {
        setTextMargins(CTextMargins(left, top, right, bottom));
    }
    void setOriginalTextMargins(int left, int top, int right, int bottom)
    {
        setOriginalTextMargins(CTextMargins(left, top, right, bottom));
    }

    // The size a text needs in a font; see the member of the same name. Usable
    // without a control.
    static CSize measureText(const lum::base::CStringUtf8& text, int maxWidth, int& lineCount,
                             const CFont& font);

private:
    CFont m_font;
    CFont m_highlightFont;
    bool m_capitalize = false;
    bool m_adjustFont = false;
    CTextMargins m_textMargins;
    CTextMargins m_originalTextMargins;
};

// The text elided at its end to fit `width` pixels in the font; `flags` are Qt text flags.
lum::base::CStringUtf8 elideText(const lum::base::CStringUtf8& text, const CFont& font, int width, int flags);

} // namespace Poker::scl
