/*
 * Lets the user move and resize a frame with mouse and keys, and paints it with handles and a
 * running dashed outline. A mouse press turns the pointer position into a zone number through
 * hitTest, and each later move hands the pointer's step since the last one to dragStep; keys go
 * through moveStep. Both read the frame from the control, limit it in 64-bit numbers and give it
 * back through commit, so the control holds the frame and no copy is kept here. After detach the
 * control pointer is null and the frame code does nothing, while the timer goes on.
 */
#include "scl/private/qtselectionarea.h"

#include "scl/ui/widgets/cselectionarea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace Poker::scl
{

namespace
{

constexpr int kM = CSelectionArea::kMargin;

QtSelectionArea::CFrame toFrame(const CPosition& r)
{
    return {r.left(), r.top(), r.width, r.height};
}

CPosition toPosition(const QtSelectionArea::CFrame& f)
{
    return CPosition(static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w),
                     static_cast<int>(f.h));
}

// Moves the frame by a step without leaving the bounds.
void clampedMove(QtSelectionArea::CFrame& f, const QtSelectionArea::CFrame& b, int64_t dx, int64_t dy)
{
    // The right and bottom limits come first and the left and top ones after them, so a frame
    // larger than the bounds ends up against the left and top edges. With bounds from 0 to 100 and
    // a frame 20 wide at 70, a step of 30 is cut to 10 and the frame stops at 80.
    if (f.x + dx + f.w > b.x + b.w)
        dx = b.x + b.w - f.x - f.w;
    if (f.x + dx < b.x)
        dx = b.x - f.x;
    if (f.y + dy + f.h > b.y + b.h)
        dy = b.y + b.h - f.y - f.h;
    if (f.y + dy < b.y)
        dy = b.y - f.y;
    f.x += dx;
    f.y += dy;
}

} // namespace

QtSelectionArea::QtSelectionArea(CSelectionArea* control, QWidget* parent)
    : QLabel(parent, Qt::WindowFlags()), m_control(control), m_timer(new QTimer),
      m_pen(QBrush(Qt::yellow), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin)
{
    // Move events are needed without a pressed button too, or the cursor would not follow the zone
    // under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_timer, &QTimer::timeout, this, &QtSelectionArea::onTimerFired);
    m_timer->start(100);
}

QtSelectionArea::~QtSelectionArea()
{
    // The timer was created without a parent, so nothing else frees it.
    delete m_timer;
}

void QtSelectionArea::detach()
{
    m_control = nullptr;
    // A drag under way ends here; later moves only look up the zone, which is 0 without a control.
    m_dragging = false;
}

int QtSelectionArea::hitTest(const QPoint& p) const
{
    if (!m_control)
        return 0;
    const CPosition f = m_control->frameRect();
    const int x1 = f.left();
    const int y1 = f.top();
    const int x2 = f.left() + f.width - 1;
    const int y2 = f.top() + f.height - 1;
    auto in = [&p](int l, int t, int r, int b)
    { return p.x() >= l && p.x() <= r && p.y() >= t && p.y() <= b; };
    // All limits are inclusive. For a frame 100 wide at 0, x2 is 99: the corners take 0 to 4 and
    // 95 to 99, the edges between them 5 to 94. In a frame too small to keep the corners apart the
    // first match wins, top left before the others.
    if (in(x1, y1, x1 + 4, y1 + 4))
        return 6;
    if (in(x2 - 4, y2 - 4, x2, y2))
        return 7;
    if (in(x1, y2 - 4, x1 + 4, y2))
        return 8;
    if (in(x2 - 4, y1, x2, y1 + 4))
        return 9;
    if (in(x1, y1 + 5, x1 + 4, y2 - 5))
        return 2;
    if (in(x2 - 4, y1 + 5, x2, y2 - 5))
        return 3;
    if (in(x1 + 5, y1, x2 - 5, y1 + 4))
        return 4;
    if (in(x1 + 5, y2 - 4, x2 - 5, y2))
        return 5;
    if (in(x1 + 5, y1 + 5, x2 - 5, y2 - 5))
        return 1;
    return 0;
}

void QtSelectionArea::updateCursor(const QPoint& p)
{
    // Indexed by the zone numbers of hitTest, so the two must change together. Zone 0 has no shape
    // of its own and leads to unsetCursor.
    static const int shapes[] = {0,
                                 Qt::SizeAllCursor,
                                 Qt::SizeHorCursor,
                                 Qt::SizeHorCursor,
                                 Qt::SizeVerCursor,
                                 Qt::SizeVerCursor,
                                 Qt::SizeFDiagCursor,
                                 Qt::SizeFDiagCursor,
                                 Qt::SizeBDiagCursor,
                                 Qt::SizeBDiagCursor};
    // Stored before the early return below: the left and right edges share a shape, so the zone
    // can change while the cursor stays.
    m_zone = hitTest(p);
    const int shape = shapes[m_zone];
    if (shape == m_cursorShape)
        return;
    m_cursorShape = shape;
    if (m_zone == 0)
        unsetCursor();
    else
        setCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
}

void QtSelectionArea::commit(const CFrame& f)
{
    if (m_control)
        m_control->setFrameRect(toPosition(f));
}

void QtSelectionArea::dragStep(int zone, int dxIn, int dyIn)
{
    if (!m_control)
        return;
    CFrame f = toFrame(m_control->frameRect());
    const CFrame b = toFrame(m_control->boundsRect());
    const CFrame mx = toFrame(m_control->maximumFrameRect());
    const CPosition target = m_control->pictureRect();
    // A picture of zero height takes 1.0, which keeps the division from being by zero.
    const double r = m_control->isSquare() || target.height == 0 ? 1.0 : double(target.width) / target.height;
    const int64_t minW = m_minimumSize.width;
    const int64_t minH = m_minimumSize.height;
    int64_t dx = dxIn;
    int64_t dy = dyIn;
    // Moves the left edge while the right one stays: a step of 10 turns a frame at 50, 100 wide,
    // into one at 60, 90 wide. The limits change dx itself, and the minimum is applied last, so it
    // wins over the others. It counts the width without the margin on both sides.
    auto leftWidthStep = [&]()
    {
        if (f.x + dx < b.x)
            dx = b.x - f.x;
        if (f.w - dx > mx.w)
            dx = f.w - mx.w;
        if (f.w - 2 * kM - dx < minW)
            dx = f.w - 2 * kM - minW;
        f.x += dx;
        f.w -= dx;
    };
    // Moves the right edge and leaves x alone, so here a positive step widens the frame. With
    // bounds ending at 200 and a frame 60 wide at 120, a step of 40 is cut to 20.
    auto rightWidthStep = [&]()
    {
        if (f.x + f.w + dx > b.x + b.w)
            dx = b.x + b.w - f.x - f.w;
        if (f.w + dx > mx.w)
            dx = mx.w - f.w;
        if (f.w - 2 * kM + dx < minW)
            dx = minW + 2 * kM - f.w;
        f.w += dx;
    };
    switch (zone)
    {
    case 1:
        clampedMove(f, b, dx, dy);
        break;
    case 2:
    case 8:
    case 3:
    case 7:
        if (zone == 2 || zone == 8)
            leftWidthStep();
        else
            rightWidthStep();
        f.h = static_cast<int64_t>(r * f.w);
        if (f.y + f.h > b.y + b.h)
        {
            const int64_t d = b.y + b.h - f.y - f.h;
            f.y += d;
            m_lastPos.ry() -= static_cast<int>(d);
        }
        break;
    case 6:
        if (f.y + dy < b.y)
            dy = b.y - f.y;
        if (f.h - 2 * kM - dy < minH)
            dy = f.h - 2 * kM - minH;
        leftWidthStep();
        f.h = static_cast<int64_t>(r * f.w);
        if (f.y + f.h > b.y + b.h)
            dy = b.y + b.h - f.y - f.h;
        f.y += dy;
        break;
    case 9:
    {
        if (f.y + dy < b.y)
            dy = b.y - f.y;
        rightWidthStep();
        const int64_t previous = f.h;
        f.h = static_cast<int64_t>(r * f.w);
        if (f.y + f.h > b.y + b.h)
            f.y += b.y + b.h - f.y - f.h;
        else
        {
            if (previous - 2 * kM - dy < minH)
                dy = previous - 2 * kM - minH;
            f.y += dy;
        }
        break;
    }
    case 4:
    // For the top and bottom edges the height takes the step and the width follows from it, the
    // reverse of the side edges. Dragging the top changes y and height by opposite amounts, so the
    // bottom edge stays put.
    case 5:
        if (zone == 4)
        {
            if (f.y + dy < b.y)
                dy = b.y - f.y;
            if (f.h - dy > mx.h)
                dy = f.h - mx.h;
            if (f.h - 2 * kM - dy < minH)
                dy = f.h - 2 * kM - minH;
            f.y += dy;
            f.h -= dy;
        }
        else
        {
            if (f.y + f.h + dy > b.y + b.h)
                dy = b.y + b.h - f.y - f.h;
            if (f.h + dy > mx.h)
                dy = mx.h - f.h;
            if (f.h - 2 * kM + dy < minH)
                dy = minH + 2 * kM - f.h;
            f.h += dy;
        }
        f.w = static_cast<int64_t>(f.h / r);
        if (f.x + f.w > b.x + b.w)
        {
            const int64_t d = b.x + b.w - f.x - f.w;
            f.x += d;
            m_lastPos.rx() -= static_cast<int>(d);
        }
        break;
    default:
        // Zone 0 or an unknown number leaves the frame alone, with no commit and no repaint.
        return;
    }
    commit(f);
    repaint();
}

void QtSelectionArea::moveStep(int64_t dx, int64_t dy)
{
    if (!m_control)
        return;
    CFrame f = toFrame(m_control->frameRect());
    clampedMove(f, toFrame(m_control->boundsRect()), dx, dy);
    commit(f);
}

void QtSelectionArea::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // The second test refuses a left press while another button is already held.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    updateCursor(p);
    m_dragging = m_zone != 0;
    if (m_dragging)
        m_lastPos = p;
}

void QtSelectionArea::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing another button does not end the drag. The zone stays fixed during a drag even when
    // the pointer leaves the handle, so it is looked up again here.
    if (m_dragging && event->button() == Qt::LeftButton)
    {
        m_dragging = false;
        updateCursor(event->localPos().toPoint());
    }
}

void QtSelectionArea::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    const QPoint p = event->localPos().toPoint();
    if (!m_dragging)
    {
        updateCursor(p);
        return;
    }
    const QPoint step = p - m_lastPos;
    // Must be set before dragStep, which may still adjust m_lastPos.
    m_lastPos = p;
    dragStep(m_zone, step.x(), step.y());
}

void QtSelectionArea::keyPressEvent(QKeyEvent* event)
{
    // Far enough to reach an edge, since clampedMove cuts the step to the distance left. With Ctrl
    // it grows to 2147483640, which the 64-bit sums in clampedMove hold with room to spare.
    const int64_t far = 214748364;
    int64_t dx = 0;
    int64_t dy = 0;
    switch (event->key())
    {
    case Qt::Key_Home:
        dx = dy = -far;
        break;
    case Qt::Key_End:
        dx = dy = far;
        break;
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_PageUp:
        dy = -10;
        break;
    case Qt::Key_PageDown:
        dy = 10;
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier)
    {
        dx *= 10;
        dy *= 10;
    }
    moveStep(dx, dy);
}

void QtSelectionArea::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_control)
        return;
    QPainter p(this);
    // Exclusive or makes the lines depend on the pixels under them; a pixel drawn twice in the
    // same colour returns to what it was.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(m_pen.brush(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const CPosition f = m_control->frameRect();
    const int s = 2 * kM;
    const int x1 = f.left();
    const int y1 = f.top();
    const int x2 = f.left() + f.width - 1;
    const int y2 = f.top() + f.height - 1;
    // Centres a handle on the side: with s of 10 and a frame 100 wide at 10, cx is 10 + 90 / 2 =
    // 55.
    const int cx = x1 + (x2 - x1 + 1 - s) / 2;
    const int cy = y1 + (y2 - y1 + 1 - s) / 2;
    const QPoint corners[] = {{x1, y1},         {cx, y1},     {x2 - s, y1}, {x2 - s, cy},
                              {x2 - s, y2 - s}, {cx, y2 - s}, {x1, y2 - s}, {x1, cy}};
    // An outline drawn with a pen one wide covers one pixel more than the given size, hence s - 1
    // for a handle of s pixels.
    for (const QPoint& c : corners)
        p.drawRect(QRect(c, QSize(s - 1, s - 1)));
    p.setPen(m_pen);
    const CPosition sel = m_control->selection();
    p.drawRect(QRect(sel.left(), sel.top(), sel.width - 1, sel.height - 1));
}

void QtSelectionArea::onTimerFired()
{
    double total = 0;
    for (qreal v : m_pen.dashPattern())
        total += v;
    // The offset starts over after one full dash pattern, where the outline looks the same again:
    // for a pattern adding up to 6 it runs from 0 to 5.
    const double next = m_pen.dashOffset() + 1;
    m_pen.setDashOffset(next < total ? next : 0);
    update();
}

} // namespace Poker::scl
