/*
 * Keeps a text with the box it stands in and paints it into a CImage. The setters for text, font
 * and position end in recalcPosition, which measures the text and fills in the box dimensions that
 * are not fixed. Both drawing methods paint straight onto the image's pixmap.
 */
#include "scl/base/sclgraphicstext.h"

#include "scl/base/sclqstring.h"
#include "scl/private/controltextpainter.h"

#include <QPainter>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CGraphicsText::CGraphicsText(const CStringUtf8& text) : m_text(text)
{
    recalcPosition();
}

CGraphicsText::CGraphicsText(const CPosition& pos)
{
    setPosition(pos);
}

CGraphicsText::CGraphicsText(const CStringUtf8& text, const CPosition& pos) : m_text(text)
{
    setPosition(pos);
}

CGraphicsText::CGraphicsText(const CGraphicsText& other) : CControlText(), CControlPosition<CGraphicsText>()
{
    *this = other;
}

CGraphicsText& CGraphicsText::operator=(const CGraphicsText& other)
{
    if (this == &other)
        return *this;
    // The stored text is taken as it is; setText would apply capitalization again.
    other.getText(m_text);
    m_adjustFont = other.m_adjustFont;
    m_textLayout = other.m_textLayout;
    // The overriding setFont would reset the m_textLayout just copied and measure before the other
    // properties are in place. The setPosition call at the end does the measuring once.
    CControlText::setFont(other.font());
    setHighlightFont(other.highlightFont());
    setCapitalized(other.isCapitalized());
    setTextMargins(other.textMargins());
    setOriginalTextMargins(const_cast<CGraphicsText&>(other).originalTextMargins());
    setPosition(other.position());
    return *this;
}

CGraphicsText::~CGraphicsText() = default;

void CGraphicsText::setFont(const CFont& f)
{
    CControlText::setFont(f);
    m_textLayout = -1;
    recalcPosition();
}

void CGraphicsText::setText(const CStringUtf8& text)
{
    // Capitalization is applied when the text is stored, so switching it on later leaves the
    // present text unchanged until the next setText.
    m_text = displayText(text);
    m_textLayout = -1;
    recalcPosition();
}

void CGraphicsText::setRawText(const CStringUtf8& text)
{
    m_text = text;
    m_textLayout = -1;
    recalcPosition();
}

void CGraphicsText::resetAndSetPosition(const CPosition& pos)
{
    m_textLayout = -1;
    setPosition(pos);
}

CPoint CGraphicsText::topLeftTextOffset() const
{
    const CPosition& p = position();
    if (p.hAlign == 0 && p.vAlign == 0)
        return CPoint(0, 0);
    // A fixed width limits the measurement; 0 leaves it unbounded.
    const CSize t = calcTextSize(m_text, p.fixedWidth ? p.width : 0);
    auto offset = [](int align, int box, int text)
    {
        if (align == 0)
            return 0;
        if (align == 1)
            return (box - text) / 2;
        return box - text;
    };
    // In a box 100 wide, a text 40 wide starts at 0, 30 or 60 for left, centre and right.
    return CPoint(offset(p.hAlign, p.width, t.width), offset(p.vAlign, p.height, t.height));
}

bool CGraphicsText::getControlSize(CSize& size)
{
    const CPosition& p = position();
    // The line count of this measurement is kept in m_textLayout, which is -1 after a change until
    // the text is measured again.
    size = calcTextSize(m_text, p.fixedWidth ? p.width : 0, m_textLayout, nullptr);
    return true;
}

void CGraphicsText::recalcPosition()
{
    CPosition& p = m_position;
    // With both dimensions fixed there is nothing to fit, so the text is not measured.
    if (p.fixedWidth && p.fixedHeight)
        return;
    CSize natural;
    if (!getControlSize(natural))
        return;
    if (!p.fixedWidth)
        p.width = natural.width;
    if (!p.fixedHeight)
        p.height = natural.height;
    controlSizeChanged();
    m_originalPosition.size() = p.size();
}

void CGraphicsText::drawText(CImage& image)
{
    if (m_text.empty() || image.isEmpty())
        return;
    const bool svg = image.isSvg();
    QPixmap& pixmap = image.qPixmap();
    if (pixmap.isNull())
        return;
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const CPosition& p = position();
        const CTextMargins& m = textMargins();
        const QRect box = p.toQRect().adjusted(m.left, m.top, -m.right, -m.bottom);
        paintControlText(toQString(m_text), font(), box, p.hAlign, p.vAlign, this,
                         &CControlText::calcTextSize, &painter, false);
    }
    // An SVG image could be rendered anew from its renderer and lose the painted text. setPixmap
    // turns it into a plain pixmap image, after the painter's scope has ended.
    if (svg)
        image.setPixmap(QPixmap(pixmap));
}

void CGraphicsText::drawTextAt(CImage& image, const CPosition& rect)
{
    if (m_text.empty() || image.isEmpty())
        return;
    const bool svg = image.isSvg();
    QPixmap& pixmap = image.qPixmap();
    if (pixmap.isNull())
        return;
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(font().color().toQColor());
        painter.setFont(font().qFont());
        painter.drawText(rect.toQRect(), static_cast<int>(qtAlignment(rect.hAlign, rect.vAlign)),
                         toQString(m_text));
    }
    if (svg)
        image.setPixmap(QPixmap(pixmap));
}

} // namespace Poker::scl
