/*
 * Draws a progress bar from skin images in the order background, fill, text, so that later layers
 * cover earlier ones. paintEvent gets the fill's rectangle from filledRect, and leaves the whole
 * painting to Qt when the control has no window, uses default drawing or has no images.
 */
#include "scl/private/qtcustomprogressbar.h"

#include "scl/base/sclqstring.h"
#include "scl/private/controltextpainter.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/iwindow.h"

#include <QPainter>

namespace Poker::scl
{

QtCustomProgressBar::QtCustomProgressBar(IProgressBar* control, QWidget* parent)
    : QProgressBar(parent), m_control(control)
{
}

QtCustomProgressBar::~QtCustomProgressBar() = default;

QRect QtCustomProgressBar::filledRect(const QRect& full, Qt::Orientation orientation, int minimum,
                                      int maximum, int value)
{
    // An empty range has no fraction: nothing is filled.
    if (maximum <= minimum)
        return QRect();
    // Doubles keep the subtraction from overflowing int, and the clamp takes in values outside the
    // range, such as the minimum - 1 that QProgressBar holds after a reset. For 0 to 200 and value
    // 50, f is 0.25; a full width of 80 then gives 20 filled pixels.
    const double f = std::clamp((double(value) - minimum) / (double(maximum) - minimum), 0.0, 1.0);
    QRect r = full;
    if (orientation == Qt::Horizontal)
        r.setRight(full.left() + int(f * full.width()) - 1);
    else
        r.setBottom(full.top() + int(f * full.height()) - 1);
    // At f = 0 the far edge lies one before the near one, an invalid rectangle that paintEvent
    // skips.
    return r;
}

void QtCustomProgressBar::paintEvent(QPaintEvent* event)
{
    IWindow* window = m_control ? dynamic_cast<IWindow*>(m_control) : nullptr;
    auto* control = m_control ? dynamic_cast<IControl*>(m_control) : nullptr;
    if (!window || !control || !window->isWindow() || control->isDefaultDrawing() ||
        m_control->images().isEmpty())
    {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QRect full = rect();
    const CImageMatrix& images = m_control->images();
    // With two rows or more the first cell is the background and the second the fill; a single row
    // holds just the fill.
    const bool background = images.rows() >= 2;
    if (background)
        const_cast<CImage&>(images.cell(0, 0)).draw(&p, CPosition(0, 0, width(), height()));
    const QRect fill = filledRect(full, orientation(), minimum(), maximum(), value());
    if (fill.isValid() && fill.width() > 0 && fill.height() > 0)
    {
        const CImage& image = images.cell(0, background ? 1 : 0);
        CImage part;
        const_cast<CImage&>(image).drawTo(CPosition(0, 0, fill.width(), fill.height()), part, CPoint(-1, -1));
        part.draw(&p, CPoint(fill.left(), fill.top()));
    }
    if (isTextVisible())
    {
        const CFont& font = window->isHighlighted() ? window->highlightFont() : window->font();
        paintControlText(toQString(m_control->formattedText(value())), font, full, 1, 1, window,
                         &CControlText::calcTextSize, &p, window->isAdjustFont());
    }
}

} // namespace Poker::scl
