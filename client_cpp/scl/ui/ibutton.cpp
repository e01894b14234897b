/*
 * Holds the button logic that does not depend on the back end; the two classes built by the
 * factory supply the real control. A button's state image is loaded first, as one column of bands,
 * and creation then sets fonts, position and text on an existing window. Text can widen the bands
 * and a form resize can rescale them. Both paths share the design cell size, which records the
 * unscaled band size and has to follow each change made for the text. Setters store their value
 * even without a window, except the pushed latch, which asserts one.
 */
#include "scl/ui/ibutton.h"

#include "scl/ui/quick/cquickbutton.h"
#include "scl/ui/widgets/cwidgetbutton.h"

#include <QPainter>

#include <algorithm>

namespace Poker::scl
{

using lum::base::CStringUtf8;

// The listener is kept as a plain pointer and is not deleted here, so it must outlive the button.
// Clicks are passed on without a null check, hence the assert.
IButton::IButton(IButtonEvents* events, bool fireOnPress, bool fitToText)
    : m_fireOnPress(fireOnPress), m_fitToText(fitToText), m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IButton::~IButton() = default;

// Subsystem 0 gives the widget back end and 1 the Qt Quick one. Any other value yields null, which
// callers have to expect.
IButton* IButton::createInstance(int subsystem, IButtonEvents* events, bool fireOnPress, bool fitToText)
{
    if (subsystem == 0)
        return new CWidgetButton(events, fireOnPress, fitToText);
    if (subsystem == 1)
        return new CQuickButton(events, fireOnPress, fitToText);
    return nullptr;
}

// Normal and pressed bands are always counted, the rest by style bit: hover plus disabled gives 2
// + 1 + 1 = 4. The single-image bit overrides the others.
int IButton::imageColumnCount(unsigned style)
{
    if (style & kButtonSingleImage)
        return 1;
    return 2 + ((style & kButtonHotImage) ? 1 : 0) + ((style & kButtonDisabledImage) ? 1 : 0) +
           ((style & kButtonPressedHotImage) ? 1 : 0);
}

// Disabled wins over pressed, and pressed over hover. A disabled button without a disabled band
// shows band 0, even while it is pushed.
int IButton::bandForState(unsigned drawState, unsigned style, int bandCount)
{
    if (bandCount <= 0)
        return -1;
    if (style & kButtonSingleImage)
        return 0;
    const bool hot = (drawState & kDrawHover) != 0;
    const bool pressed = (drawState & kDrawPressed) != 0;
    int band = 0;
    if (drawState & kDrawDisabled)
        band = (style & kButtonDisabledImage) ? ((style & kButtonHotImage) ? 3 : 2) : 0;
    else if (pressed)
        band = (hot && (style & kButtonPressedHotImage)) ? 4 : 1;
    else
        band = (hot && (style & kButtonHotImage)) ? 2 : 0;
    // Bands the image lacks: pressed-and-hover falls back to pressed, anything else to normal.
    if (band >= bandCount)
        band = (band == 4 && bandCount > 1) ? 1 : 0;
    return band;
}

void IButton::create(IWindow* /*parent*/, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                     unsigned /*style*/, int /*ctrlId*/, const CFont* highlightFont)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    w->setFont(font);
    w->setHighlightFont(highlightFont ? *highlightFont : font);
    CTRL(this)->setPosition(pos);
    // A non-empty text is fitted by setText itself when fitting is on. With an empty one, the text
    // the window already has is used for the fit.
    if (!text.empty())
        w->setText(text);
    else if (m_fitToText)
        fitImagesToText(w->text());
}

void IButton::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                     unsigned style, int ctrlId, const CFont* highlightFont, const CImage& image)
{
    if (!image.isEmpty())
    {
        // The bands must be loaded before the shorter create runs, because setting the text there
        // may widen them, and that does nothing on an empty image.
        m_images.loadImage(image, 1, imageColumnCount(style));
        m_designCellSize = CSize(m_images.cellWidth(), m_images.cellHeight());
    }
    create(parent, pos, text, font, style, ctrlId, highlightFont);
}

void IButton::layoutImages(const CScalingContext& ctx, const CScaling& rule)
{
    if (m_images.isEmpty() || (rule.widthMode != 2 && rule.heightMode != 2))
        return;
    if (m_designCellSize.width <= 0 || m_designCellSize.height <= 0)
        m_designCellSize = CSize(m_images.cellWidth(), m_images.cellHeight());
    // Sizes are computed from the design cell, not from the current one, so repeated resizes do
    // not add up rounding errors. With a design width of 100, a factor of 1.5 gives 150, and a
    // later factor of 1 gives 100 again.
    const int w = rule.widthMode == 2 ? ctx.scaleX(m_designCellSize.width) : m_designCellSize.width;
    const int h = rule.heightMode == 2 ? ctx.scaleY(m_designCellSize.height) : m_designCellSize.height;
    if (w > 0 && h > 0 && (w != m_images.cellWidth() || h != m_images.cellHeight()))
        m_images.resizeCells(w, h);
    if (!m_icon.originalPosition.isEmpty())
        m_icon.position = ctx.scalePosition(m_icon.originalPosition);
    IWindow* win = WIN(this);
    if (win->isWindow())
        win->invalidateRect();
}

void IButton::setIcon(const CImage& image, const CPosition& pos)
{
    m_icon.images.clear();
    // The icon is cut into as many rows as the state image has, so load the state image first.
    // Without one the icon is a single cell.
    if (!image.isEmpty())
        m_icon.images.loadImage(image, 1, std::max(1, m_images.rows()));
    m_icon.size = CSize(m_icon.images.cellWidth(), m_icon.images.cellHeight());
    m_icon.position = pos;
    // The unscaled position is kept apart, since each layout pass computes the current position
    // from it.
    m_icon.originalPosition = pos;
    IWindow* w = WIN(this);
    if (w->isWindow())
        w->invalidateRect();
}

void IButton::setTextHAlign(int align)
{
    if (m_textHAlign == align)
        return;
    m_textHAlign = align;
    IWindow* w = WIN(this);
    if (w->isWindow())
    {
        w->applyStyleSheet();
        w->invalidateRect();
    }
}

void IButton::setTextVAlign(int align)
{
    if (m_textVAlign == align)
        return;
    m_textVAlign = align;
    IWindow* w = WIN(this);
    if (w->isWindow())
    {
        w->applyStyleSheet();
        w->invalidateRect();
    }
}

void IButton::setPushed(bool pushed)
{
    if (m_pushed == pushed)
        return;
    IWindow* w = WIN(this);
    // Only a real change needs a window; setting the value already held returns before this.
    SCL_ASSERT(w->isWindow());
    m_pushed = pushed;
    w->applyStyleSheet();
    w->invalidateRect();
}

CPosition IButton::textRect(const CPosition& rect) const
{
    const IWindow* w = WIN(this);
    CPosition r = rect.isEmpty() ? w->clientRect() : rect;
    const CTextMargins& m = w->textMargins();
    // One non-zero margin is enough to replace the default inset on all sides. The default takes 5
    // pixels left and right, so a width of 100 becomes 90, while widths up to 10 stay whole.
    if (m.left != 0 || m.top != 0 || m.right != 0 || m.bottom != 0)
    {
        r.x += m.left;
        r.y += m.top;
        r.width -= m.left + m.right;
        r.height -= m.top + m.bottom;
    }
    else if (r.width > 10)
    {
        r.x += 5;
        r.width -= 10;
    }
    return r;
}

void IButton::fitImagesToText(const CStringUtf8& text)
{
    IControl* c = CTRL(this);
    if (c->position().fixedWidth || c->isDefaultDrawing() || text.empty() || m_images.isEmpty())
        return;
    const int textWidth = WIN(this)->calcTextSize(text, 0).width;
    const int cellW = m_images.cellWidth();
    const int cellH = m_images.cellHeight();
    // The target width is the text plus 5/4 of the cell height. Text 80, height 24 and cell width
    // 60 give 80 + 30 - 60 = 50, so cells become 110 wide; a second call then finds growth 0 and
    // stops.
    const int growth = textWidth + cellH * 5 / 4 - cellW;
    if (growth == 0)
        return;
    // Every cell must take the new width, or none is touched.
    for (int row = 0; row < m_images.rows(); ++row)
        for (int col = 0; col < m_images.cols(); ++col)
        {
            const CImage& cell = m_images.cell(col, row);
            const int m = std::min(cell.width() + growth, cell.width());
            // Rejects cells whose narrower width, old or new, leaves no room for end caps of at
            // least one pixel.
            if (m < 2 * cell.height() + 4 && m - 4 < 2)
                return;
        }
    for (int row = 0; row < m_images.rows(); ++row)
        for (int col = 0; col < m_images.cols(); ++col)
        {
            CImage& cell = m_images.cell(col, row);
            const QPixmap old = cell.qPixmap();
            // Logical sizes; a high-density pixmap keeps its density.
            const qreal dpr = old.devicePixelRatio();
            const int oldW = cell.width();
            const int h = cell.height();
            const int newW = oldW + growth;
            int cap = h;
            // Caps are normally as wide as the cell is high, but both must fit the old and the new
            // width with 4 columns left between them. For height 24 and a narrower width of 40, 40
            // < 52, so each cap is (40 - 4) / 2 = 18.
            const int m = std::min(newW, oldW);
            if (m < 2 * cap + 4)
                cap = (m - 4) / 2;
            QPixmap out(qRound(newW * dpr), qRound(h * dpr));
            out.setDevicePixelRatio(dpr);
            out.fill(Qt::transparent);
            {
                // The inner block ends the painter before the pixmap is handed on. Target
                // rectangles are logical, source rectangles are in device pixels.
                QPainter p(&out);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawPixmap(QRectF(0, 0, cap, h), old, QRectF(0, 0, cap * dpr, h * dpr));
                p.drawPixmap(QRectF(newW - cap, 0, cap, h), old,
                             QRectF((oldW - cap) * dpr, 0, cap * dpr, h * dpr));
                // Every column between the caps is the cell's middle column.
                p.drawPixmap(QRectF(cap, 0, newW - 2 * cap, h), old,
                             QRectF((oldW / 2) * dpr, 0, dpr, h * dpr));
            }
            CImage replaced;
            replaced.setPixmap(out);
            cell = replaced;
        }
    m_images.updateCellSize();
    // Must precede recalcPosition, as the control's size is scaled from the design cell.
    m_designCellSize = CSize(m_images.cellWidth(), m_images.cellHeight());
    c->recalcPosition();
}

void IButton::fireClicked()
{
    m_eventProcessor->buttonClicked(this);
}

} // namespace Poker::scl
