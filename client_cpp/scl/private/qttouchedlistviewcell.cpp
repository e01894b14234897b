/*
 * Draws and operates the items of a touched list: data cells, header cells and overlay scroll
 * bars, with a helper that fades an opacity effect. A cell finds its description by name through
 * the view's owner and asks the listener for data on refresh and on paint, so little content is
 * stored in the cell. A press marks the cell as touched, a timer then shows it selected, and a
 * click or an unpress ends the touch. A control supplied by the listener lives in a proxy item and
 * has to be detached before that proxy goes if it is to survive.
 */
#include "scl/private/qttouchedlistviewcell.h"

#include "scl/base/sclqstring.h"
#include "scl/private/controltextpainter.h"
#include "scl/private/qttouchedlistview.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QAnimationGroup>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
constexpr int kPressFeedbackMs = 200;
// When both coordinates of a description's controlCenter hold this value, the embedded control is
// centred in the cell.
constexpr int kUnsetAnchor = -666;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
CPoint rounded(const QPointF& p)
{
    return CPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

void drawPart(QPainter* painter, const CImage& image, const CTouchedListViewCellPart& part)
{
    if (image.isEmpty())
        return;
    // The part's point and alignments are resolved against the image's own size, so the image is
    // drawn unscaled.
    const CPosition at(part.position.point(), image.size(), part.position.hAlign, part.position.vAlign);
    const_cast<CImage&>(image).draw(painter, CPosition(at.left(), at.top(), image.width(), image.height()));
}

void drawText(QPainter* painter, const CStringUtf8& text, bool capitalize, CColor colour,
              const CTouchedListViewCellPart& part, int delta, const CControlText* window)
{
    if (text.empty())
        return;
    const CPosition& p = part.position;
    QRect r(p.left(), p.top(), p.width, p.height);
    if (delta != 0)
    {
        r.setWidth(r.width() + delta);
        if (p.hAlign == 2)
            r.translate(delta, 0);
        else if (p.hAlign == 1)
            r.translate(delta / 2, 0);
    }
    QString shown = toQString(text);
    if (capitalize)
        shown = shown.toUpper();
    // The colour is set on a copy, because the description's font supplies the default text colour
    // for later paints.
    CFont font = part.font;
    font.setColor(colour);
    paintControlText(shown, font, r, p.hAlign, p.vAlign, window, &CControlText::calcTextSize, painter, false);
}
} // namespace

// ---- data cell

QtTouchedListViewCell::QtTouchedListViewCell(const CStringUtf8& descName, int index, QGraphicsItem* parent,
                                             QtTouchedListView* view)
    : QGraphicsObject(parent), m_view(view), m_descName(descName), m_index(index)
{
    setFlag(QGraphicsItem::ItemClipsToShape);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

// The proxy is a child item, which Qt deletes together with the cell. Detaching the control first
// keeps it from being deleted along with them.
QtTouchedListViewCell::~QtTouchedListViewCell()
{
    releaseEmbeddedWindow();
}

// Looked up anew on each call, so a name given through setDescName takes effect at the next use.
const CTouchedListViewCellDesc& QtTouchedListViewCell::desc() const
{
    return m_view->owner()->cellDesc(m_descName);
}

// Cells are numbered row by row: with 3 columns, index 7 is row 2, column 1. The lower bound of 1
// keeps a column count of zero from causing a division by zero.
int QtTouchedListViewCell::row() const
{
    return m_index / std::max(1, m_view->columns());
}

int QtTouchedListViewCell::column() const
{
    return m_index % std::max(1, m_view->columns());
}

// Columns keep the described width while they fit and shrink evenly when they don't. The last one
// takes the remainder of the division so that no gap is left: 320 pixels over 3 columns of 200
// gives 106, 106 and 108.
int QtTouchedListViewCell::cellWidth(int column) const
{
    const int own = desc().size.width;
    const int n = m_view->columns();
    if (m_view->isHorizontal() || n < 2)
        return own;
    const int available = m_view->availableWidth();
    const int w = available / n;
    if (w >= own)
        return own;
    return column + 1 >= n ? available - w * column : w;
}

void QtTouchedListViewCell::updatePosition()
{
    const int n = m_view->columns();
    const int c = column();
    // Multiplying by the first width is enough, since only the last column can differ and nothing
    // stands after it.
    int x = cellWidth(0) * c;
    if (n >= 2 && m_view->controlHAlign() != 0)
    {
        // Space left over by the columns goes to their left in full for alignment 2 and by half
        // for other non-zero values. With a content width of 400 and two columns of 150, the shift
        // is 100 or 50.
        const int free = m_view->contentWidth() - cellWidth(0) * (n - 1) - cellWidth(n - 1);
        x += m_view->controlHAlign() == 2 ? free : free / 2;
    }
    int y = m_view->rowTop(row());
    if (m_view->isNative())
    {
        if (m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            x += m_view->verticalScrollBar()->sizeHint().width() / 2;
        if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            y += m_view->horizontalScrollBar()->sizeHint().height() / 2;
    }
    setPos(x, y);
}

QRectF QtTouchedListViewCell::boundingRect() const
{
    return QRectF(0, 0, cellWidth(column()), desc().size.height);
}

void QtTouchedListViewCell::fillCellData(CTouchedListViewCellData& data)
{
    // A cell being removed repaints its last data. Its index may no longer match a row, so the
    // listener must not be asked about it.
    if (m_removing)
    {
        data = m_cached;
        return;
    }
    // The colours are filled in before the listener is called, so it only has to set those it
    // wants to change.
    const CTouchedListViewCellDesc& d = desc();
    if (isSelected())
    {
        data.backgroundColor = d.selectedColor;
        data.leftTextColor = data.leftSubTextColor = data.rightTextColor = data.rightSubTextColor =
            d.selectedTextColor;
    }
    else
    {
        data.backgroundColor = d.normalColor;
        data.leftTextColor = d.leftText.font.color();
        data.leftSubTextColor = d.leftSubText.font.color();
        data.rightTextColor = d.rightText.font.color();
        data.rightSubTextColor = d.rightSubText.font.color();
    }
    m_view->events()->listViewCellData(m_view->owner(), row(), column(), isSelected(), data);
    m_cached = data;
}

// This is where the listener's control gets embedded; paint ignores that field. A null control
// releases the one held before.
void QtTouchedListViewCell::refresh()
{
    CTouchedListViewCellData data;
    fillCellData(data);
    setEmbeddedWindow(data.control);
    update();
}

void QtTouchedListViewCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CTouchedListViewCellDesc& d = desc();
    CTouchedListViewCellData data;
    fillCellData(data);
    bool descBackground = false;
    // The listener's image wins over the description's background, and the plain colour is used
    // only when both are empty.
    if (data.backgroundImage.isEmpty() && !d.background.isEmpty())
    {
        data.backgroundImage = d.background.cell(0, 0);
        descBackground = true;
    }
    const int w = cellWidth(column());
    const int h = d.size.height;
    if (data.backgroundImage.isEmpty())
    {
        painter->setPen(Qt::NoPen);
        painter->setBrush(data.backgroundColor.toQColor());
        painter->drawRect(0, 0, w, h);
    }
    else
    {
        data.backgroundImage.draw(painter, CPosition(0, 0, w, h));
    }
    // The selected look is a second image laid over the normal one, so animating selectionOpacity
    // blends between them. It applies only to the description's background, since an image from
    // the listener has no such second state.
    if (descBackground && isSelected() && d.background.rows() >= 2)
    {
        const qreal old = painter->opacity();
        painter->setOpacity(m_selectionOpacity);
        const_cast<CImage&>(d.background.cell(0, 1)).draw(painter, CPosition(0, 0, w, h));
        painter->setOpacity(old);
    }
    drawPart(painter, data.leftImage, d.leftImage);
    drawPart(painter, data.rightImage, d.rightImage);
    const auto* window = dynamic_cast<const CControlText*>(m_view->owner());
    // Negative when the columns were shrunk: a cell of 106 described as 200 gives -94. Only the
    // left texts receive it; the right ones keep their described rectangle.
    const int delta = w - d.size.width;
    drawText(painter, data.leftText, d.capitalizeLeftText, data.leftTextColor, d.leftText, delta, window);
    drawText(painter, data.leftSubText, false, data.leftSubTextColor, d.leftSubText, delta, window);
    drawText(painter, data.rightText, d.capitalizeRightText, data.rightTextColor, d.rightText, 0, window);
    drawText(painter, data.rightSubText, false, data.rightSubTextColor, d.rightSubText, 0, window);
}

// The highlight is delayed, so a touch that ends within 200 ms, as when a scroll begins, does not
// flash the cell. The timer is bound to this object and won't fire after the cell is deleted.
void QtTouchedListViewCell::press()
{
    m_touched = true;
    QTimer::singleShot(kPressFeedbackMs, this, &QtTouchedListViewCell::makeTouched);
}

void QtTouchedListViewCell::makeTouched()
{
    // The touch may have ended by unpress or click while the timer was running.
    if (!m_touched)
        return;
    // The clearing has to come first, or it could undo the selection made on the next line.
    m_view->clearCellsSelection();
    setSelected(true);
}

void QtTouchedListViewCell::unpress(bool deselect)
{
    if (!m_touched)
        return;
    m_touched = false;
    if (deselect)
        setSelected(false);
}

// A click counts only while the touch is still held; otherwise it just removes the highlight and
// the listener hears nothing. Clicking the row already selected reports the click but no selection
// change.
void QtTouchedListViewCell::click(const QPointF& point)
{
    if (!m_touched)
    {
        if (isSelected())
            setSelected(false);
        return;
    }
    // Cleared before the listener runs, so a timer still pending from press finds nothing to do.
    m_touched = false;
    ITouchedListViewEvents* ev = m_view->events();
    ITouchedListView* owner = m_view->owner();
    // Row and column are taken now because the selection callback may update the list. After it,
    // no member of this cell is read.
    const int r = row();
    const int c = column();
    // A tap shorter than the press delay has not highlighted the cell yet, hence the check inside.
    if (m_view->selectedIndex() == m_index)
    {
        if (!isSelected())
            setSelected(true);
    }
    else
    {
        m_view->setSelectedIndex(m_index);
        ev->listViewSelectionChanged(owner, r, c);
    }
    ev->listViewCellClicked(owner, r, c, rounded(point));
}

// Moves the listener's control into a proxy under this cell. The steps depend on their order: the
// old control is released, the new one is hidden and made parentless as Qt requires for embedding,
// and it is placed and shown only once the proxy holds it.
void QtTouchedListViewCell::setEmbeddedWindow(IWindow* window)
{
    if (!window)
    {
        releaseEmbeddedWindow();
        return;
    }
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    if (!widget)
        return;
    // Refreshing with the same control leaves it in place, which avoids detaching and embedding it
    // again.
    if (m_proxy && m_proxy->widget() == widget)
        return;
    releaseEmbeddedWindow();
    const CPosition rect = window->windowRect();
    QSize size(rect.width, rect.height);
    // The size at the first embedding is kept on the widget itself, so later embeddings, even in
    // another cell, start from it and not from the current rectangle.
    const QVariant recorded = widget->property("sclOriginalSize");
    if (recorded.isValid())
        size = recorded.toSize();
    else
        widget->setProperty("sclOriginalSize", size);
    const CTouchedListViewCellDesc& d = desc();
    const QRectF bounds = boundingRect();
    QPoint anchor(d.controlCenter.x, d.controlCenter.y);
    if (d.controlCenter.x == kUnsetAnchor && d.controlCenter.y == kUnsetAnchor)
        anchor = QPoint(static_cast<int>(bounds.width() / 2), static_cast<int>(bounds.height() / 2));
    // The anchor is the control's centre: in a cell of 300 by 80 with no anchor set, a control of
    // 100 by 30 lands at (100, 25).
    const QPoint topLeft(anchor.x() - size.width() / 2, anchor.y() - size.height() / 2);
    window->showWindowImmediately(false);
    widget->setParent(nullptr);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFixedSize(size);
    m_proxy = new QGraphicsProxyWidget(this);
    m_proxy->setWidget(widget);
    // Sent by hand because setParent returns early, without an event, for a widget that had no
    // parent.
    QEvent parentChange(QEvent::ParentChange);
    QCoreApplication::sendEvent(widget, &parentChange);
    // The proxy follows its widget's geometry, so this rectangle is in the cell's coordinates.
    window->setWindowRect(CPosition(topLeft.x(), topLeft.y(), size.width(), size.height()));
    window->showWindowImmediately(true);
}

void QtTouchedListViewCell::releaseEmbeddedWindow()
{
    if (!m_proxy)
        return;
    QGraphicsProxyWidget* proxy = m_proxy.data();
    // Cleared first, so a nested call made while the events below are handled returns at once.
    m_proxy = nullptr;
    proxy->hide();
    // Without a list object the control stays in the proxy and is deleted with it. Otherwise it is
    // handed back parentless and survives.
    if (m_view->listObject())
    {
        if (QWidget* widget = proxy->widget())
        {
            QEvent about(QEvent::ParentAboutToChange);
            QCoreApplication::sendEvent(widget, &about);
            // Taking the widget out ends the proxy's ownership; this has to happen before the
            // proxy is deleted.
            proxy->setWidget(nullptr);
            widget->setParent(nullptr);
            QEvent changed(QEvent::ParentChange);
            QCoreApplication::sendEvent(widget, &changed);
        }
    }
    proxy->deleteLater();
}

void QtTouchedListViewCell::setSelectionOpacity(double value)
{
    if (value == m_selectionOpacity)
        return;
    m_selectionOpacity = value;
    update();
    if (m_view->viewport())
    {
        const QPointF at = scenePos();
        const CSize s = desc().size;
        // Repaints at once instead of waiting for the event loop, so each animation step shows.
        // This runs paint, and with it the listener's data call, before returning.
        m_view->viewport()->repaint(
            m_view->mapFromScene(QRectF(at.x(), at.y(), s.width, s.height)).boundingRect());
    }
}

// Deletion waits for the event loop, so the slot can be called from a signal or event the cell is
// still involved in.
void QtTouchedListViewCell::kill()
{
    deleteLater();
}

void QtTouchedListViewCell::animationFinished()
{
    m_moving = false;
}

// ---- header cell

QtTouchedListViewHeaderCell::QtTouchedListViewHeaderCell(int column, QtTouchedListView* view)
    : QtTouchedListViewCell(CStringUtf8(), column, nullptr, view)
{
}

void QtTouchedListViewHeaderCell::updatePosition()
{
    // A header cell has no parent item and its index is the column, so this is a scene position
    // that scrolling the port leaves alone.
    setPos(cellWidth(0) * m_index, 0);
}

QRectF QtTouchedListViewHeaderCell::boundingRect() const
{
    return QRectF(0, 0, cellWidth(m_index), m_view->owner()->header().size.height);
}

void QtTouchedListViewHeaderCell::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CTouchedListViewHeaderDesc& hd = m_view->owner()->header();
    CTouchedListViewHeaderCellData data;
    data.backgroundColor = hd.backgroundColor;
    data.textColor = hd.font.color();
    m_view->events()->listViewHeaderCellData(m_view->owner(), m_index, data);
    if (data.image.isEmpty() && !hd.image.isEmpty())
        data.image = hd.image;
    const int w = cellWidth(m_index);
    const int h = hd.size.height;
    if (data.image.isEmpty())
    {
        painter->setPen(Qt::NoPen);
        painter->setBrush(data.backgroundColor.toQColor());
        painter->drawRect(0, 0, w, h);
    }
    else
    {
        data.image.draw(painter, CPosition(0, 0, w, h));
    }
    // Wraps the header's text settings as a cell part so that drawText serves both kinds of cell.
    CTouchedListViewCellPart part;
    part.position = hd.textPosition;
    part.font = hd.font;
    drawText(painter, data.text, false, data.textColor, part, w - hd.size.width,
             dynamic_cast<const CControlText*>(m_view->owner()));
}

// ---- overlay bar

QtTouchedListScrollBar::QtTouchedListScrollBar(QtTouchedListView* view, bool vertical)
    : m_view(view), m_vertical(vertical)
{
}

QRectF QtTouchedListScrollBar::boundingRect() const
{
    if (m_vertical)
        return QRectF(0, 0, kThickness, m_view->height() - m_view->headerHeight());
    return QRectF(0, 0, m_view->width(), kThickness);
}

// Scales the port's offset and the visible length by view over content. A view of 400 on content
// of 1600 with the port at -400 gives a thumb of 100 starting at 100. Content shorter than the
// view gives no thumb.
std::pair<int, int> QtTouchedListScrollBar::thumb() const
{
    const QRectF r = boundingRect();
    const double H = m_vertical ? r.height() : r.width();
    const double C = m_vertical ? m_view->contentHeight() : m_view->contentWidth();
    const QtTouchedListObject* list = m_view->listObject();
    if (C <= 0 || H <= 0 || !list)
        return {0, 0};
    const double p = m_vertical ? list->port()->y() : list->port()->x();
    const double k = H / C;
    const double L = H * k;
    if (L > H)
        return {0, 0};
    const double d = k * p;
    double start = 0;
    double length = L;
    // Dragged past the top, the thumb shrinks against the start: with those sizes, a port at 80
    // leaves a length of 80.
    if (d > 0)
    {
        length = L - d;
    }
    else
    {
        start = -d;
        // Past the far end it shrinks against the end: a port at -1280 gives start 320 and length
        // 80.
        if (L - d > H)
            length = H + d;
    }
    int s = static_cast<int>(std::lround(start));
    int len = static_cast<int>(std::lround(length));
    // Very long content or a strong overdrag would leave too little to see, so the thumb is at
    // least as long as it is thick and is pushed back inside the bar. A start of 396 in 400
    // becomes 393.
    if (len < kThickness)
    {
        len = kThickness;
        if (s + len > static_cast<int>(H))
            s = static_cast<int>(H) - kThickness;
    }
    return {s, len};
}

void QtTouchedListScrollBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_barOpacity <= 0)
        return;
    const auto [start, length] = thumb();
    if (length <= 0)
        return;
    const qreal old = painter->opacity();
    painter->setOpacity(m_barOpacity);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(144, 144, 144, 180));
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    if (m_vertical)
        path.addRoundedRect(QRectF(0, start, kThickness, length), kThickness / 2.0, kThickness / 2.0);
    else
        path.addRoundedRect(QRectF(start, 0, length, kThickness), kThickness / 2.0, kThickness / 2.0);
    painter->drawPath(path);
    painter->setOpacity(old);
}

void QtTouchedListScrollBar::setBarOpacity(double value)
{
    if (value == m_barOpacity)
        return;
    m_barOpacity = value;
    update();
    // Painted immediately, like the cell's selection opacity, so the fade advances with each
    // animation step.
    if (m_view->viewport())
        m_view->viewport()->repaint(m_view->mapFromScene(sceneBoundingRect()).boundingRect());
}

// ---- opacity effect

QtCustomGraphicsOpacityEffect::~QtCustomGraphicsOpacityEffect() = default;

// The caller receives an effect not yet attached to anything and has to install it. With a group,
// the group owns the animation and decides when it runs; without one, the fade starts now and the
// animation deletes itself when it stops.
QtCustomGraphicsOpacityEffect* QtCustomGraphicsOpacityEffect::fadeOpacityEffect(QAnimationGroup* group,
                                                                                double endOpacity,
                                                                                double startOpacity)
{
    auto* effect = new QtCustomGraphicsOpacityEffect;
    // Set right away so the effect already shows its starting value while a group has yet to
    // start.
    effect->setOpacity(startOpacity);
    auto* a = new QPropertyAnimation(effect, "opacity");
    a->setDuration(150);
    a->setEasingCurve(QEasingCurve::InSine);
    a->setStartValue(startOpacity);
    a->setEndValue(endOpacity);
    if (group)
        group->addAnimation(a);
    else
        a->start(QAbstractAnimation::DeleteWhenStopped);
    return effect;
}

} // namespace Poker::scl
