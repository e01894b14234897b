#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclcontroltext.h"
#include "scl/base/sclimage.h"

namespace Poker::scl
{

// A positioned text that is not a window: it sizes itself to its text and is painted
// into images by its owner.
class CGraphicsText : public CControlText, public CControlPosition<CGraphicsText>
{
public:
    CGraphicsText() = default;
    explicit CGraphicsText(const lum::base::CStringUtf8& text);
    explicit CGraphicsText(const CPosition& pos);
    CGraphicsText(const lum::base::CStringUtf8& text, const CPosition& pos);
    CGraphicsText(const CGraphicsText& other);
    CGraphicsText& operator=(const CGraphicsText& other);
    ~CGraphicsText() override;

    void setFont(const CFont& f) override;
    bool isAdjustFont() const override { return m_adjustFont; }
    void setAdjustFont(bool on) override { m_adjustFont = on; }
    CPoint topLeftTextOffset() const override;
    void getText(lum::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const lum::base::CStringUtf8& text) override;
    bool getControlSize(CSize& size) override;

    void recalcPosition();
    void setRawText(const lum::base::CStringUtf8& text);
    void resetAndSetPosition(const CPosition& pos);
    // Paints the text into the image at the current position with the text painter.
    void drawText(CImage& image);
    // Paints the text into the image in a rectangle with a plain painter.
    void drawTextAt(CImage& image, const CPosition& rect);

    const lum::base::CStringUtf8& rawText() const { return m_text; }
    int textLayout() const { return m_textLayout; }

private:
    lum::base::CStringUtf8 m_text;
    bool m_adjustFont = false;
    int m_textLayout = -1;
};

} // namespace Poker::scl
