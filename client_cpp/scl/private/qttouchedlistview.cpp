/*
 * Shows a list as cells in a graphics scene and scrolls it by moving one parent item, the port,
 * whose position is the negated scroll offset. The view turns the listener's counts and cell sizes
 * into a table of row tops and heights, and the list object then builds, refreshes or animates
 * cells from that table. Scroller, wheel and native bar input all end as a new port position, and
 * in long vertical lists each such move also makes and deletes cells. A press is held in
 * m_pressedCell until it turns into a drag, a hold or, once the scroller is inactive, a click. The
 * selected index is kept in the view, apart from the marks on the cells, because cells come and
 * go.
 */
#include "scl/private/qttouchedlistview.h"

#include "scl/private/qttouchedlistviewcell.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneWheelEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QTapAndHoldGesture>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
constexpr int kInsertFadeMs = 400;
// Longer than the insert fade, which removed rows use too, so a row that slides away is fully
// transparent before its slide ends and kill runs.
constexpr int kSlideMs = 450;
constexpr int kSelectionFadeMs = 500;
constexpr int kBarFadeMs = 500;
// In scene units along the list's scroll axis; a press that moves less than this stays a press.
constexpr qreal kDragThreshold = 10.0;
// Longer vertical lists make cells only for the rows in view and a page around them.
constexpr int kVirtualThreshold = 1000;
// Marks scroll events that a native scroll bar made.
const QPointF kScrollBarOvershoot(-777, -777);

// The target is also the parent, so an animation dies with its cell or bar and cannot write to a
// deleted one. Callers start it with DeleteWhenStopped, which frees it earlier in the normal case.
QPropertyAnimation* makeAnimation(QObject* target, const char* property, const QVariant& from,
                                  const QVariant& to, int ms)
{
    auto* a = new QPropertyAnimation(target, property, target);
    a->setDuration(ms);
    a->setEasingCurve(QEasingCurve::OutCubic);
    a->setStartValue(from);
    a->setEndValue(to);
    return a;
}

// Tells cells from other items by the type() tag; null and foreign items give null, so callers can
// pass whatever the scene returns.
QtTouchedListViewCell* asDataCell(QGraphicsItem* item)
{
    return item && item->type() == QtTouchedListViewCell::Type ? static_cast<QtTouchedListViewCell*>(item)
                                                               : nullptr;
}
} // namespace

// ---- port

QtTouchedListViewPort::QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_view(view)
{
    // Without this flag Qt does not report position changes to itemChange, and long lists would
    // never make cells for the rows scrolled into view.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
}

QVariant QtTouchedListViewPort::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The port is created inside the list object's constructor, before the view has stored that
    // object, hence the test.
    if (change == ItemPositionHasChanged && m_view->listObject())
        m_view->listObject()->portMoved();
    return QGraphicsObject::itemChange(change, value);
}

// Covers the whole content, not just the visible part; the list object above it does the clipping.
QRectF QtTouchedListViewPort::boundingRect() const
{
    return QRectF(0, 0, m_view->contentWidth(), m_view->contentHeight());
}

// ---- list object

QtTouchedListObject::QtTouchedListObject(QtTouchedListView* view, bool touch)
    : m_view(view), m_port(new QtTouchedListViewPort(view, this)), m_touch(touch)
{
    // The port is as large as the whole content, so the list object has to cut its cells off at
    // its own rectangle.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    grabGesture(Qt::TapAndHoldGesture);
}

QtTouchedListObject::~QtTouchedListObject()
{
    // The scroller goes with its target; its recognizer stays registered with Qt's
    // gesture manager, which frees it at exit (an unregistered one would be lost).
    m_pressedCell = nullptr;
    // QScroller::scroller() creates a scroller when there is none, so hasScroller is asked first.
    // Disconnecting keeps late state changes from reaching a half-destroyed object.
    if (QScroller::hasScroller(this))
        QScroller::scroller(this)->disconnect(this);
}

QRectF QtTouchedListObject::boundingRect() const
{
    return QRectF(0, 0, m_view->width(), m_view->height());
}

// Returns a copy ordered by index, so callers may delete cells while walking it. Cells that are
// still fading out are children of the port too and are included.
std::vector<QtTouchedListViewCell*> QtTouchedListObject::cells() const
{
    std::vector<QtTouchedListViewCell*> out;
    const QList<QGraphicsItem*> children = m_port->childItems();
    out.reserve(static_cast<size_t>(children.size()));
    for (QGraphicsItem* item : children)
        if (QtTouchedListViewCell* c = asDataCell(item))
            out.push_back(c);
    // Children come sorted by z, which is the index except while rows move.
    if (!std::is_sorted(out.begin(), out.end(),
                        [](const QtTouchedListViewCell* a, const QtTouchedListViewCell* b)
                        { return a->index() < b->index(); }))
        std::stable_sort(out.begin(), out.end(),
                         [](const QtTouchedListViewCell* a, const QtTouchedListViewCell* b)
                         { return a->index() < b->index(); });
    return out;
}

// scrollEnded asks this before it turns a press into a click: while rows slide, the cell under the
// pointer may not be the one the user aimed at.
bool QtTouchedListObject::anyCellMoving() const
{
    for (QGraphicsItem* item : m_port->childItems())
        if (QtTouchedListViewCell* c = asDataCell(item); c && c->isMoving())
            return true;
    return false;
}

// Brings the cells in line with the view's row table, which must be rebuilt first. A row of 0 or
// more is the last row before the change: rows up to it are refreshed in place, and rows are
// inserted or removed right after it. A negative row means an update without animation.
void QtTouchedListObject::updateCells(int row)
{
    ITouchedListView* owner = m_view->owner();
    ITouchedListViewEvents* ev = m_view->events();
    const int columns = m_view->columns();
    const int count = m_view->itemCount();
    m_virtual = count > kVirtualThreshold && !m_view->isHorizontal();
    // Moving the port below calls portMoved, which would sync cells against a half-finished
    // update; the flag holds that off until the end.
    m_updating = true;

    // A change of data keeps the offset inside the content.
    QPointF p = m_port->pos();
    if (p.y() < 0)
    {
        // When the last row's top has moved above the visible area, the offset is set so that this
        // row is at the top. With 5 rows of 40 and an offset of -300, -300 + 160 is below 0, so
        // the offset becomes 40 - 200 = -160.
        const int rows = m_view->rowCount();
        if (rows == 0)
            p.setY(0);
        else if (p.y() + m_view->rowTop(rows - 1) < 0)
            p.setY(m_view->rowHeight(rows - 1) - m_view->contentHeight());
        m_port->setPos(p);
    }
    if (p.x() < 0)
    {
        if (count <= 0)
            p.setX(0);
        else if (p.x() + m_view->contentWidth() < 0)
            p.setX(-(m_view->contentWidth() / 4));
        m_port->setPos(p);
    }
    // Reads the port's position, so it comes after the offset has been corrected.
    m_view->updateNativeScrollBars();

    std::vector<QtTouchedListViewCell*> cells = this->cells();
    // J is the number of cells that exist, K the number the data now asks for.
    const int J = static_cast<int>(cells.size());
    // Cells are numbered row by row: with 3 columns, index 7 is row 2, column 1. The view keeps
    // columns at 1 or more, so the division is always defined.
    const int K = count;
    const auto nameOf = [&](int index)
    { return ev->listViewCellDescName(owner, index / columns, index % columns); };
    const auto refreshAt = [&](QtTouchedListViewCell* c, int index) { refreshCell(c, index); };
    const auto slide = [&](QtTouchedListViewCell* c, bool connectKill, const QPointF& to)
    {
        // A row that stays where it is has nothing to slide: long lists would otherwise
        // start one animation per row below the change.
        if (!connectKill && c->pos() == to)
            return;
        QPropertyAnimation* a = makeAnimation(c, "pos", c->pos(), to, kSlideMs);
        // Marked before the start so that scrollEnded gives no click while the row is under way.
        c->setMoving(true);
        connect(a, &QAbstractAnimation::finished, c, &QtTouchedListViewCell::animationFinished);
        if (connectKill)
            connect(a, &QAbstractAnimation::finished, c, &QtTouchedListViewCell::kill);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    };

    // Lists with several cells per row are rebuilt without animation.
    const bool animated =
        !m_virtual && row >= 0 && columns == 1 && J % columns == 0 && columns * (row + 1) <= J;
    if (animated)
    {
        const int m = row + 1;
        // Positive when rows were added, negative when removed. With row 2, 10 old cells and 12
        // new ones, m is 3 and d is 2: cells 3 and 4 are new and the old cell 3 becomes 5.
        const int d = K - J;
        for (int i = 0; i < m; ++i)
            refreshAt(cells[static_cast<size_t>(i)], i);
        int firstFollowing = m;
        if (d > 0)
        {
            for (int i = m; i < m + d; ++i)
            {
                auto* c = new QtTouchedListViewCell(nameOf(i), i, m_port, m_view);
                c->setZValue(i);
                c->updatePosition();
                c->refresh();
                // Starts transparent so the new row does not flash at full strength before the
                // first animation step.
                c->setOpacity(0.0);
                makeAnimation(c, "opacity", 0.0, 1.0, kInsertFadeMs)
                    ->start(QAbstractAnimation::DeleteWhenStopped);
                if (i > m)
                    slide(c, false, QPointF(c->pos().x(), m_view->rowTop(i / columns)));
            }
        }
        else if (d < 0)
        {
            // The top of the first row after the kept ones, in the new layout. The removed rows
            // collapse towards it while the following rows move up.
            int newTop = 0;
            for (int r = 0; r < m && r < m_view->rowCount(); ++r)
                newTop += m_view->rowHeight(r);
            // With row 2, 10 old cells and 8 new ones, d is -2: cells 3 and 4 go, and the old cell
            // 5 takes index 3.
            for (int i = m; i < m - d && i < J; ++i)
            {
                QtTouchedListViewCell* c = cells[static_cast<size_t>(i)];
                // syncCells deletes cells with this mark instead of keeping them for their index.
                c->setRemoving(true);
                c->setMoving(true);
                QPropertyAnimation* fade = makeAnimation(c, "opacity", 1.0, 0.0, kInsertFadeMs);
                // The first removed row stays in place, so the end of its fade ends it. The others
                // are ended by their slide, which runs even when the cell is already at the
                // target, because connectKill is set.
                if (i == m)
                    connect(fade, &QAbstractAnimation::finished, c, &QtTouchedListViewCell::kill);
                fade->start(QAbstractAnimation::DeleteWhenStopped);
                if (i > m)
                    slide(c, true, QPointF(c->pos().x(), newTop));
            }
            firstFollowing = m - d;
        }
        // Rows behind the change keep their cell and get a new index, name and depth; the slide
        // then takes them from the old place to the new one.
        for (int i = firstFollowing; i < J; ++i)
        {
            QtTouchedListViewCell* c = cells[static_cast<size_t>(i)];
            const int index = i + d;
            c->setIndex(index);
            c->setDescName(nameOf(index));
            c->setZValue(index);
            c->refresh();
            slide(c, false, QPointF(c->pos().x(), m_view->rowTop(index / columns)));
        }
    }
    else if (m_virtual)
    {
        // Long lists skip the animation and refresh the cells around the visible rows.
        syncCells(true);
    }
    else
    {
        // Surplus cells go first, then the kept ones are refreshed and missing ones added. With 5
        // cells and 3 items, cells 3 and 4 are deleted and 0 to 2 reused.
        for (int i = K; i < J; ++i)
            delete cells[static_cast<size_t>(i)];
        const int kept = std::min(J, K);
        for (int i = 0; i < kept; ++i)
            refreshAt(cells[static_cast<size_t>(i)], i);
        for (int i = kept; i < K; ++i)
        {
            auto* c = new QtTouchedListViewCell(nameOf(i), i, m_port, m_view);
            c->setZValue(i);
            c->updatePosition();
            c->refresh();
        }
    }
    m_updating = false;
    update();
    // Pairs with listViewWillUpdate in the view's updateRows; by now the cells match the data.
    ev->listViewDidUpdate(owner);
}

void QtTouchedListObject::refreshCell(QtTouchedListViewCell* c, int index)
{
    const int columns = m_view->columns();
    c->setIndex(index);
    c->setDescName(m_view->events()->listViewCellDescName(m_view->owner(), index / columns, index % columns));
    // A depth equal to the index means cells() normally finds the children already in order and
    // need not sort.
    c->setZValue(index);
    c->geometryWillChange();
    c->updatePosition();
    c->refresh();
}

// First and last cell index to keep in a long list: the visible page plus one page above and one
// below. With a page of 400, rows of 40, one column and a port at -1000, rows are looked up at 600
// and 1800, which gives 15 to 45.
std::pair<int, int> QtTouchedListObject::wantedRange() const
{
    const int rows = m_view->rowCount();
    const int count = m_view->itemCount();
    // An empty range with last below first: syncCells then deletes every cell and makes none.
    if (rows == 0 || count <= 0)
        return {0, -1};
    // At least 1, so a view that has no height yet still gets a range.
    const int page = std::max(1, m_view->height() - m_view->headerHeight());
    const int top = static_cast<int>(-m_port->y());
    const int first = m_view->rowAt(top - page);
    const int last = m_view->rowAt(top + 2 * page);
    const int columns = m_view->columns();
    // Whole rows are taken, but the last row may be incomplete, so the end is held to the last
    // item.
    return {first * columns, std::min(count - 1, (last + 1) * columns - 1)};
}

// Deletes cells outside the wanted range and creates the missing ones inside it. refreshKept is
// set after a data change, when kept cells may show old content; mere scrolling leaves them
// untouched, which keeps each step cheap.
void QtTouchedListObject::syncCells(bool refreshKept)
{
    const auto [first, last] = wantedRange();
    const int count = m_view->itemCount();
    // One slot per wanted index, counted from first: with first at 45, cell 47 marks slot 2.
    std::vector<char> present(static_cast<size_t>(std::max(0, last - first + 1)), 0);
    for (QtTouchedListViewCell* c : cells())
    {
        const int i = c->index();
        if (i < first || i > last || i >= count || c->isRemoving())
        {
            // A press may still point at the cell; it has to be dropped before the cell is
            // deleted.
            if (c == m_pressedCell)
                m_pressedCell = nullptr;
            delete c;
            continue;
        }
        if (refreshKept)
            refreshCell(c, i);
        present[static_cast<size_t>(i - first)] = 1;
    }
    const int columns = m_view->columns();
    for (int i = first; i <= last; ++i)
    {
        if (present[static_cast<size_t>(i - first)])
            continue;
        auto* c = new QtTouchedListViewCell(
            m_view->events()->listViewCellDescName(m_view->owner(), i / columns, i % columns), i, m_port,
            m_view);
        c->setZValue(i);
        c->updatePosition();
        c->refresh();
        // The earlier cell of this row took its selection mark with it when it was deleted, so the
        // mark is set again from the view's index. The scene's signals are blocked because the
        // selection itself has not changed.
        if (i == m_view->selectedIndex() && scene())
        {
            const QSignalBlocker blocker(scene());
            c->setSelected(true);
        }
    }
}

// Runs on each position change of the port. Short lists have all their cells anyway, and during
// updateCells the sync is made there.
void QtTouchedListObject::portMoved()
{
    if (m_virtual && !m_updating)
        syncCells(false);
}

// Moves the list by a quarter of the wheel delta: 120 gives 30. Small deltas that would round to 0
// are used whole, so 3 moves by 3.
void QtTouchedListObject::wheelBy(int delta)
{
    int step = delta / 4;
    if (step == 0)
        step = delta;
    if (step == 0)
        return;
    const bool horizontal = m_view->isHorizontal();
    const qreal p = horizontal ? m_port->x() : m_port->y();
    const int length = horizontal ? m_view->width() : m_view->height() - m_view->headerHeight();
    const int content = horizontal ? m_view->contentWidth() : m_view->contentHeight();
    // The port's position runs from this value up to 0. A length of 300 and content of 1000 give
    // -700, so -690 with a step of -30 stops at -700; content that fits gives 0 and does not move.
    const qreal lowest = std::min(0, length - content);
    qreal target = p + step;
    target = std::max(lowest, std::min<qreal>(0.0, target));
    if (horizontal)
        m_port->setX(target);
    else
        m_port->setY(target);
    QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar();
    if (bar)
        bar->update();
    showScrollBars(!horizontal, horizontal);
}

// Decides what a press has hit. An interactive widget inside a cell gets the press for itself and
// the scroller is stopped; otherwise the cell becomes m_pressedCell and the listener is told.
void QtTouchedListObject::pressAt(const QPointF& scenePos)
{
    QGraphicsItem* top = nullptr;
    if (scene())
    {
        const QList<QGraphicsItem*> under =
            scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, m_view->transform());
        if (!under.isEmpty())
            top = under.first();
    }
    if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(top))
    {
        QWidget* w = proxy->widget();
        // The proxy belongs to the whole group box, so the widget actually under the pointer is
        // looked up inside it.
        if (auto* box = qobject_cast<QGroupBox*>(w))
        {
            const QPointF local = proxy->mapFromScene(scenePos);
            if (QWidget* child = box->childAt(local.toPoint()))
                w = child;
        }
        // Labels and group boxes only show things, so a press on them counts as a press on the
        // cell.
        if (w && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w))
        {
            if (QScroller::hasScroller(this))
                QScroller::scroller(this)->stop();
            if (scene())
                scene()->invalidate();
            return;
        }
    }
    QtTouchedListViewCell* candidate = asDataCell(top);
    // The topmost item may be a direct child of a cell; one step up is enough for that.
    if (!candidate && top && top->parentItem())
        candidate = asDataCell(top->parentItem());
    // Also covers two nulls, so a repeated press on the same cell does not call press() or the
    // listener again.
    if (candidate == m_pressedCell)
        return;
    if (m_pressedCell)
        m_pressedCell->unpress(true);
    m_pressedCell = candidate;
    // Kept in scene coordinates: dragTo measures the movement from it and scrollEnded maps it into
    // the cell for the click.
    m_pressPoint = scenePos;
    if (!m_pressedCell)
        return;
    m_pressedCell->press();
    if (ITouchedListViewEvents* ev = m_view->events())
        ev->listViewCellPressed(m_view->owner(), m_pressedCell->row(), m_pressedCell->column());
}

// Turns a press into a drag once it has moved far enough. From a press at y 200, a pointer at 206
// changes nothing, while 212 drops the press and lets the list follow.
void QtTouchedListObject::dragTo(const QPointF& scenePos)
{
    if (!m_pressedCell)
        return;
    const bool horizontal = m_view->isHorizontal();
    const qreal now = horizontal ? scenePos.x() : scenePos.y();
    const qreal then = horizontal ? m_pressPoint.x() : m_pressPoint.y();
    if (std::abs(std::abs(now) - std::abs(then)) < kDragThreshold)
        return;
    // Takes the marks off the cells but leaves the view's selected index, from which scrollEnded
    // restores them.
    m_view->clearCellsSelection();
    forgetPress(true);
    if (QtTouchedListScrollBar* bar = horizontal ? m_view->horizontalBar() : m_view->verticalBar())
    {
        QPointer<QPropertyAnimation>& fade = horizontal ? m_hFade : m_vFade;
        if (fade)
        {
            fade->stop();
            fade = nullptr;
        }
        // Fully visible for as long as the drag lasts; scrollEnded starts the fade.
        bar->setBarOpacity(1.0);
    }
}

// With deselect false the cell is released without asking it to drop its selection, as after a
// hold the listener has consumed.
void QtTouchedListObject::forgetPress(bool deselect)
{
    if (m_pressedCell)
        m_pressedCell->unpress(deselect);
    m_pressedCell = nullptr;
    m_pressPoint = QPointF();
}

// Runs when the scroller becomes inactive. A press still held at this point was never dragged, so
// it counts as a click, provided no row is moving and no mouse button is down.
void QtTouchedListObject::scrollEnded()
{
    m_view->restoreSelection();
    if (m_pressedCell)
    {
        QtTouchedListViewCell* cell = m_pressedCell;
        if (!cell->isMoving() && !anyCellMoving() && QApplication::mouseButtons() == Qt::NoButton)
        {
            const QPointF inCell = cell->mapFromScene(m_pressPoint);
            // Cleared before the click, so that code run by the click finds no pressed cell here.
            m_pressedCell = nullptr;
            cell->click(inCell);
        }
        else
        {
            cell->unpress(true);
        }
    }
    m_pressedCell = nullptr;
    m_pressPoint = QPointF();
    if (QtTouchedListScrollBar* v = m_view->verticalBar())
        m_vFade = fadeScrollBar(v);
    if (QtTouchedListScrollBar* h = m_view->horizontalBar())
        m_hFade = fadeScrollBar(h);
}

// True when the listener consumed the hold. If it did not, the press stays and can still end as a
// click or a drag.
bool QtTouchedListObject::tapAndHoldAt(const QPointF& scenePos)
{
    if (!m_pressedCell || !scene())
        return false;
    const QList<QGraphicsItem*> under =
        scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder, m_view->transform());
    // The pressed cell itself must be on top; a child item or another cell under the pointer gives
    // no hold.
    if (under.isEmpty() || under.first() != m_pressedCell)
        return false;
    const QPointF local = m_pressedCell->mapFromScene(scenePos);
    const CPoint point(static_cast<int>(std::lround(local.x())), static_cast<int>(std::lround(local.y())));
    const bool consumed = m_view->events()->listViewCellTapAndHold(m_view->owner(), m_pressedCell->row(),
                                                                   m_pressedCell->column(), point);
    if (!consumed)
        return false;
    // Stopping the scroller makes it inactive, which runs scrollEnded, so the press is forgotten
    // first and cannot be handled a second time there.
    forgetPress(false);
    if (QScroller::hasScroller(this))
        QScroller::scroller(this)->stop();
    return true;
}

// Brings the chosen bars to full strength and then starts the fades; a bar already at zero opacity
// gets none.
void QtTouchedListObject::showScrollBars(bool vertical, bool horizontal)
{
    const auto show = [](QtTouchedListScrollBar* bar, QPointer<QPropertyAnimation>& fade)
    {
        if (!bar)
            return;
        if (fade)
        {
            fade->stop();
            fade = nullptr;
        }
        bar->setBarOpacity(1.0);
    };
    if (vertical)
        show(m_view->verticalBar(), m_vFade);
    if (horizontal)
        show(m_view->horizontalBar(), m_hFade);
    if (m_view->verticalBar())
        m_vFade = fadeScrollBar(m_view->verticalBar());
    if (m_view->horizontalBar())
        m_hFade = fadeScrollBar(m_view->horizontalBar());
}

// Returns null when there is nothing to fade. Callers store the result in a QPointer, which
// becomes null by itself once the finished animation is deleted.
QPropertyAnimation* QtTouchedListObject::fadeScrollBar(QtTouchedListScrollBar* bar)
{
    if (!bar || bar->barOpacity() <= 0)
        return nullptr;
    QPropertyAnimation* a = makeAnimation(bar, "barOpacity", bar->opacity(), 0.0, kBarFadeMs);
    connect(a, &QAbstractAnimation::finished, this, &QtTouchedListObject::onScrollBarFadeAnimationFinished);
    a->start(QAbstractAnimation::DeleteWhenStopped);
    return a;
}

// Finds the finished fade by the bar it ran on and clears the matching pointer.
void QtTouchedListObject::onScrollBarFadeAnimationFinished()
{
    auto* a = qobject_cast<QPropertyAnimation*>(sender());
    if (!a)
        return;
    if (m_vFade && a->targetObject() == m_vFade->targetObject())
        m_vFade = nullptr;
    if (m_hFade && a->targetObject() == m_hFade->targetObject())
        m_hFade = nullptr;
}

// The scroller's signal carries no position, so the pointer is read from the cursor and mapped
// from the screen through the viewport to the scene.
void QtTouchedListObject::scrollerStateChanged(QScroller::State state)
{
    const QPointF scenePos = m_view->mapToScene(m_view->viewport()->mapFromGlobal(QCursor::pos()));
    switch (state)
    {
    case QScroller::Pressed:
        pressAt(scenePos);
        break;
    case QScroller::Dragging:
        dragTo(scenePos);
        break;
    case QScroller::Inactive:
        scrollEnded();
        break;
    // Free movement after a flick: the Scroll events move the port, and there is no press to
    // handle.
    case QScroller::Scrolling:
        break;
    }
    if (m_view->verticalBar())
        m_view->verticalBar()->update();
    if (m_view->horizontalBar())
        m_view->horizontalBar()->update();
}

void QtTouchedListObject::setupScroller()
{
    // Each activation would grab the gesture again; once per object is enough.
    if (m_scrollerConnected)
        return;
    // When this leaves the object without a scroller, the return below keeps m_scrollerConnected
    // false, and the next activation tries again.
    setupKineticScrolling(this, m_touch, m_view->owner()->boundsMode());
    if (!QScroller::hasScroller(this))
        return;
    QScroller* scroller = QScroller::scroller(this);
    if (m_view->isHorizontal())
    {
        // The properties are a copy and take effect when set back. A horizontal list may be pulled
        // past its ends sideways but not up or down.
        QScrollerProperties p = scroller->scrollerProperties();
        p.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        p.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
        scroller->setScrollerProperties(p);
    }
    connect(scroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged,
            Qt::UniqueConnection);
    m_scrollerConnected = true;
}

// Gives the gesture back when the window was deactivated and the view is hidden; a list that is
// still visible keeps its scroller.
void QtTouchedListObject::releaseScroller()
{
    if (m_view->isVisible())
        return;
    if (m_pressedCell && m_pressedCell->isTouched())
        m_pressedCell->unpress(true);
    m_pressedCell = nullptr;
    if (m_scrollerConnected && QScroller::hasScroller(this))
    {
        disconnect(QScroller::scroller(this), &QScroller::stateChanged, this,
                   &QtTouchedListObject::scrollerStateChanged);
        QScroller::ungrabGesture(this);
    }
    // Lets the next setupScroller grab the gesture again.
    m_scrollerConnected = false;
}

bool QtTouchedListObject::event(QEvent* e)
{
    switch (e->type())
    {
    case QEvent::WindowActivate:
        // Deferred until the current event has been handled. The list object is the timer's
        // context, so nothing runs if it is deleted before that.
        QTimer::singleShot(0, this, &QtTouchedListObject::setupScroller);
        break;
    case QEvent::WindowDeactivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::releaseScroller);
        break;
    case QEvent::ScrollPrepare:
    {
        auto* se = static_cast<QScrollPrepareEvent*>(e);
        const QSizeF viewport(m_view->width(), m_view->height() - m_view->headerHeight());
        se->setViewportSize(viewport);
        // The largest offset is content minus viewport, and 0 when everything fits. A view of 340
        // with a header of 40 and content of 1000 gives 300 and a range of 0 to 700.
        se->setContentPosRange(QRectF(0, 0, std::max<qreal>(m_view->contentWidth() - viewport.width(), 0),
                                      std::max<qreal>(m_view->contentHeight() - viewport.height(), 0)));
        se->setContentPos(-m_port->pos());
        // QScroller does not start scrolling unless the prepare event is accepted.
        se->accept();
        return true;
    }
    case QEvent::Scroll:
    {
        auto* se = static_cast<QScrollEvent*>(e);
        // The move came from the native bar through scrollContentsBy. The port just follows;
        // writing the value back to the bar is not needed.
        if (se->overshootDistance() == kScrollBarOvershoot && m_view->isNative())
        {
            m_port->setPos(-se->contentPos());
            return true;
        }
        // The scroller reports Dragging once, on entry. Running the handler on each step lets
        // dragTo measure the distance again until it passes the threshold.
        if (QScroller::hasScroller(this) && QScroller::scroller(this)->state() == QScroller::Dragging)
            scrollerStateChanged(QScroller::Dragging);
        // While a cell is pressed the list stays still, so small movements of a finger do not
        // shift it. Overshoot is added to the offset: 700 plus 20 puts the port at -720.
        if (!m_pressedCell)
            m_port->setPos(-(se->contentPos() + se->overshootDistance()));
        if (m_view->isNative())
        {
            QScrollBar* bar =
                m_view->isHorizontal() ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
            // Otherwise the bar's valueChanged would come back through scrollContentsBy and move
            // the port again.
            const QSignalBlocker blocker(bar);
            bar->setValue(static_cast<int>(m_view->isHorizontal() ? -m_port->x() : -m_port->y()));
        }
        if (m_view->verticalBar())
            m_view->verticalBar()->update();
        if (m_view->horizontalBar())
            m_view->horizontalBar()->update();
        return true;
    }
    case QEvent::Gesture:
    {
        auto* ge = static_cast<QGestureEvent*>(e);
        if (auto* hold = static_cast<QTapAndHoldGesture*>(ge->gesture(Qt::TapAndHoldGesture)))
        {
            // The hold's position is in screen coordinates and has to go through the viewport to
            // the scene.
            const QPointF scenePos =
                m_view->mapToScene(m_view->viewport()->mapFromGlobal(hold->position().toPoint()));
            if (tapAndHoldAt(scenePos))
            {
                ge->accept(hold);
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QGraphicsObject::event(e);
}

bool QtTouchedListObject::sceneEvent(QEvent* e)
{
    switch (e->type())
    {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::TouchBegin:
        // Returning before the base class keeps its default handler from ignoring the press, which
        // would take the rest of the movement away from this item.
        return true;
    case QEvent::GraphicsSceneWheel:
    {
        auto* we = static_cast<QGraphicsSceneWheelEvent*>(e);
        // Native views leave the wheel to the base class, and no wheel step is made while a mouse
        // button is held.
        if (m_view->isNative() || QApplication::mouseButtons() != Qt::NoButton)
            break;
        wheelBy(we->delta());
        we->accept();
        return true;
    }
    case QEvent::Gesture:
        // Gestures reach a graphics item through the scene, so they are passed on to the handler
        // in event().
        event(e);
        break;
    default:
        break;
    }
    return QGraphicsObject::sceneEvent(e);
}

// ---- view

QtTouchedListView::QtTouchedListView(ITouchedListView* owner, QWidget* parent)
    : QGraphicsView(parent), m_owner(owner)
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setFrameStyle(0);
    // Native bars start hidden too; updateNativeScrollBars turns one on when the content needs it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setSizePolicy(QSizePolicy());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // No parent, and the view does not own a scene passed to setScene, so the destructor deletes
    // it.
    m_scene = new QGraphicsScene;
    // The port moves every cell's scene position on each scroll step: an index would
    // be rebuilt for every step, while the clipping list object keeps painting cheap.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setSceneRect(0, 0, width(), height());
    // Without background images the view lets its parent show through; with them, a pixmap item
    // fills the back.
    if (m_owner->images().isEmpty())
    {
        QPalette pal = palette();
        pal.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent));
        viewport()->setPalette(pal);
        setPalette(pal);
    }
    else
    {
        setBackgroundBrush(Qt::NoBrush);
        m_scene->setBackgroundBrush(Qt::NoBrush);
        createBackground();
    }
    setScene(m_scene);
    m_listObject = new QtTouchedListObject(this, false);
    // Depth order in the scene: background 0, list 1, scroll bars 3, header cells 4.
    m_listObject->setZValue(1);
    // headerHeight asks the event processor at once, so the owner needs to have one before it
    // creates the view.
    m_listObject->setPos(0, headerHeight());
    m_scene->addItem(m_listObject);
    // Native views have no bars of their own, which is why the bar pointers are tested wherever
    // they are used.
    if (!isNative())
    {
        m_vBar = new QtTouchedListScrollBar(this, true);
        m_hBar = new QtTouchedListScrollBar(this, false);
        m_vBar->setZValue(3);
        m_hBar->setZValue(3);
        m_vBar->setPos(width() - QtTouchedListScrollBar::kThickness, headerHeight());
        m_hBar->setPos(0, height() - QtTouchedListScrollBar::kThickness);
        m_scene->addItem(m_vBar);
        m_scene->addItem(m_hBar);
    }
    // Comes last because it uses the scene, the list object and the bars.
    updateRows(-1);
}

// Items are deleted before their scene. The scene would otherwise delete them itself and leave the
// pointers held here dangling.
QtTouchedListView::~QtTouchedListView()
{
    delete m_vBar;
    m_vBar = nullptr;
    delete m_hBar;
    m_hBar = nullptr;
    delete m_listObject;
    m_listObject = nullptr;
    delete m_background;
    m_background = nullptr;
    for (QtTouchedListViewHeaderCell* h : m_headerCells)
        delete h;
    m_headerCells.clear();
    setScene(nullptr);
    delete m_scene;
    m_scene = nullptr;
}

ITouchedListViewEvents* QtTouchedListView::events() const
{
    return m_owner->eventProcessor();
}

bool QtTouchedListView::isNative() const
{
    return m_owner->isScrollable();
}

bool QtTouchedListView::isHorizontal() const
{
    return m_owner->horizontal() != 0;
}

// Top of the row in content coordinates, read from the table made by updateRows; 0 for a row
// outside it.
int QtTouchedListView::rowTop(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)].first : 0;
}

// The row at a content position, found by binary search over the row tops and held to the valid
// rows. With tops 0, 40 and 80, y 40 gives row 1, y 500 gives row 2 and y -10 gives row 0. An
// empty table also gives 0, so callers check the row count.
int QtTouchedListView::rowAt(int y) const
{
    if (m_rows.empty())
        return 0;
    const auto it = std::upper_bound(m_rows.begin(), m_rows.end(), y,
                                     [](int v, const std::pair<int, int>& r) { return v < r.first; });
    const int row = static_cast<int>(it - m_rows.begin()) - 1;
    return std::max(0, std::min(row, rowCount() - 1));
}

int QtTouchedListView::rowHeight(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)].second : 0;
}

bool QtTouchedListView::hasHeader() const
{
    return events()->listViewHasHeader(m_owner);
}

int QtTouchedListView::headerHeight() const
{
    return hasHeader() ? m_owner->header().size.height : 0;
}

int QtTouchedListView::availableWidth() const
{
    const auto* control = dynamic_cast<const IControl*>(m_owner);
    int w = control ? control->position().width : width();
    // A native vertical bar takes its width from the cells. Its policy is set by
    // updateNativeScrollBars, so the value here is the one from the last update.
    if (isNative() && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        w -= verticalScrollBar()->sizeHint().width();
    return w;
}

int QtTouchedListView::controlHAlign() const
{
    const auto* control = dynamic_cast<const IControl*>(m_owner);
    return control ? control->position().hAlign : 0;
}

// Rebuilds the row table from the listener's answers, then has the list object adjust the cells.
// The row is passed on to updateCells; -1 gives an update without animation.
void QtTouchedListView::updateRows(int row)
{
    ITouchedListViewEvents* ev = events();
    ev->listViewWillUpdate(m_owner);
    const CTouchedListViewCellDesc& first = m_owner->defaultCellDesc();
    m_contentWidth = first.size.width;
    m_itemCount = ev->listViewRowCount(m_owner);
    m_rows.clear();
    m_contentHeight = 0;
    if (m_itemCount < 1)
    {
        m_columns = 1;
    }
    else
    {
        m_columns = std::max(1, ev->listViewColumnCount(m_owner));
        // With 3 columns of 100, a horizontal list is 300 wide, while a vertical one spreads its
        // columns over the available width.
        if (m_columns >= 2)
            m_contentWidth = isHorizontal() ? m_columns * first.size.width : availableWidth();
    }
    // Rounded up so a partly filled last row counts: 7 items in 3 columns give 3 rows.
    const int rows = m_itemCount > 0 ? (m_itemCount + m_columns - 1) / m_columns : 0;
    m_rows.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
    {
        // The cell in column 0 sets the height of its whole row. Heights 40, 60 and 50 give tops
        // 0, 40 and 100 and a content height of 150.
        const int h = m_owner->cellDesc(ev->listViewCellDescName(m_owner, r, 0)).size.height;
        m_rows.emplace_back(m_contentHeight, h);
        m_contentHeight += h;
    }
    // Needs the finished table and content size, from which it takes positions and limits.
    m_listObject->updateCells(row);
    if (m_vBar)
        m_vBar->update();
    if (m_hBar)
        m_hBar->update();
    if (hasHeader())
    {
        // The header cells are kept aside: walking the scene would visit every row.
        int next = 0;
        const std::vector<QtTouchedListViewHeaderCell*> headers = std::move(m_headerCells);
        m_headerCells.clear();
        for (QtTouchedListViewHeaderCell* h : headers)
        {
            // Existing header cells are renumbered and reused as far as there are columns. With 5
            // cells and 3 columns the first three stay and the last two are deleted.
            if (next < m_columns)
            {
                h->setIndex(next++);
                h->geometryWillChange();
                h->updatePosition();
                h->update();
                m_headerCells.push_back(h);
            }
            else
            {
                delete h;
            }
        }
        for (; next < m_columns; ++next)
        {
            auto* h = new QtTouchedListViewHeaderCell(next, this);
            h->setZValue(4);
            m_scene->addItem(h);
            m_headerCells.push_back(h);
            h->updatePosition();
            h->update();
        }
    }
}

// Marks the cell of the index and unmarks the others without telling the listener, as the scene's
// signals are blocked. In a long list the cell may not exist; the index is kept and syncCells
// marks the cell when it makes it.
void QtTouchedListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    if (!m_scene || !m_listObject)
        return;
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* item : m_scene->selectedItems())
        if (QtTouchedListViewCell* c = asDataCell(item); c && c->index() != index)
            c->setSelected(false);
    for (QtTouchedListViewCell* c : m_listObject->cells())
        if (c->index() == index)
            c->setSelected(true);
}

// Puts back the mark that dragTo took off; nothing happens when no index is selected.
void QtTouchedListView::restoreSelection()
{
    if (!m_scene || !m_listObject || m_selectedIndex < 0)
        return;
    const QSignalBlocker blocker(m_scene);
    for (QtTouchedListViewCell* c : m_listObject->cells())
        if (c->index() == m_selectedIndex)
            c->setSelected(true);
}

void QtTouchedListView::clearSelection()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    clearCellsSelection();
}

// The index is dropped at once, while the cells keep their marks for another 500 ms.
void QtTouchedListView::clearSelectionDelayed()
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    QTimer::singleShot(500, this, &QtTouchedListView::clearCellsSelection);
}

// Fades the marks out and then clears them. A postSelectedIndex of 0 or more is selected after the
// fade instead of reporting an empty selection.
void QtTouchedListView::clearSelectionAnimated(int postSelectedIndex)
{
    if (m_selectedIndex < 0)
        return;
    m_selectedIndex = -1;
    std::vector<QtTouchedListViewCell*> selected;
    if (m_scene)
        for (QGraphicsItem* item : m_scene->selectedItems())
            if (QtTouchedListViewCell* c = asDataCell(item))
                selected.push_back(c);
    if (selected.empty())
    {
        clearCellsSelection();
        return;
    }
    // Kept as a dynamic property until clearCellsSelection picks it up at the end of the fade.
    if (postSelectedIndex >= 0)
        setProperty("postSelectedIndex", postSelectedIndex);
    for (size_t i = 0; i < selected.size(); ++i)
    {
        QPropertyAnimation* a = makeAnimation(selected[i], "selectionOpacity", 1.0, 0.0, kSelectionFadeMs);
        // All fades have the same length, so just the last one triggers the clearing, which
        // therefore runs once.
        if (i + 1 == selected.size())
            connect(a, &QAbstractAnimation::finished, this, &QtTouchedListView::clearCellsSelection);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// Takes the marks off all selected cells but leaves m_selectedIndex to the caller. Afterwards it
// either selects the index left by clearSelectionAnimated or reports -1, -1 to the listener.
void QtTouchedListView::clearCellsSelection()
{
    if (m_scene)
    {
        const QSignalBlocker blocker(m_scene);
        for (QGraphicsItem* item : m_scene->selectedItems())
        {
            item->setSelected(false);
            // An animated clear leaves this at 0, and the cell's next selection would be
            // invisible.
            if (QtTouchedListViewCell* c = asDataCell(item))
                c->setSelectionOpacity(1.0);
        }
    }
    const QVariant post = property("postSelectedIndex");
    if (post.isValid())
    {
        // Used once: later clears report an empty selection again.
        setProperty("postSelectedIndex", QVariant());
        setSelectedIndex(post.toInt());
    }
    else
    {
        events()->listViewSelectionChanged(m_owner, -1, -1);
    }
}

void QtTouchedListView::scrollToTop()
{
    if (m_listObject)
        m_listObject->port()->setPos(0, 0);
}

// Does nothing when a background exists already or there are no images, so a repeated call adds no
// second item.
void QtTouchedListView::createBackground()
{
    if (m_background || m_owner->images().isEmpty() || !m_scene)
        return;
    const CImage* cell = m_owner->backgroundCell();
    m_background = new QGraphicsPixmapItem(cell ? cell->qPixmap() : QPixmap());
    m_background->setZValue(0);
    m_background->setPos(0, 0);
    m_scene->addItem(m_background);
}

void QtTouchedListView::removeBackground()
{
    delete m_background;
    m_background = nullptr;
}

void QtTouchedListView::updateBackground()
{
    if (!m_background)
        return;
    const CImage* cell = m_owner->backgroundCell();
    m_background->setPixmap(cell ? cell->qPixmap() : QPixmap());
    m_background->setPos(0, 0);
}

void QtTouchedListView::invalidateScene()
{
    if (m_scene)
        m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

void QtTouchedListView::updateScene()
{
    if (m_scene)
        m_scene->update();
}

// Fits the native bar to the content and the port's offset, and holds the port at 0 on the other
// axis. Own bars are not touched here.
void QtTouchedListView::updateNativeScrollBars()
{
    if (!isNative() || !m_listObject)
        return;
    QGraphicsObject* port = m_listObject->port();
    const auto* control = dynamic_cast<const IControl*>(m_owner);
    const CSize size = control ? control->position().size() : CSize(width(), height());
    if (!isHorizontal())
    {
        QScrollBar* bar = verticalScrollBar();
        // The range and value are taken from the port, so the bar must not send them back as a
        // scroll.
        const QSignalBlocker blocker(bar);
        // The header takes part of the height: content of 1000, a control of 340 and a header of
        // 40 give a range of 0 to 700, the same as the scroller gets.
        bar->setRange(0, std::max(0, m_contentHeight - size.height + headerHeight()));
        port->setX(0);
        bar->setValue(static_cast<int>(-port->y()));
        setVerticalScrollBarPolicy(size.height < m_contentHeight ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    }
    else
    {
        QScrollBar* bar = horizontalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, m_contentWidth - size.width));
        port->setY(0);
        bar->setValue(static_cast<int>(-port->x()));
        setHorizontalScrollBarPolicy(size.width < m_contentWidth ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    }
}

void QtTouchedListView::showEvent(QShowEvent* e)
{
    QGraphicsView::showEvent(e);
    // A view shown in a window that is already active may get no activation event, so the scroller
    // is set up from here too.
    if (m_listObject && isActiveWindow())
        QTimer::singleShot(0, m_listObject, &QtTouchedListObject::setupScroller);
}

void QtTouchedListView::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    if (m_scene)
        m_scene->setSceneRect(0, 0, width(), height());
    CImageMatrix& images = m_owner->images();
    // Images are scaled again when the size really differs, and not for an empty view, which has
    // nothing to scale to.
    if (!images.isEmpty() && (images.cellWidth() != width() || images.cellHeight() != height()) &&
        width() > 0 && height() > 0)
    {
        images.resizeCells(width(), height());
        if (m_background)
            updateBackground();
    }
    if (m_vBar)
        m_vBar->setPos(width() - QtTouchedListScrollBar::kThickness, headerHeight());
    if (m_hBar)
        m_hBar->setPos(0, height() - QtTouchedListScrollBar::kThickness);
    if (m_listObject)
    {
        m_listObject->geometryWillChange();
        m_listObject->setPos(0, headerHeight());
    }
    // Cell widths and the range of wanted rows depend on the view's size, so everything is laid
    // out anew.
    updateRows(-1);
}

// Called when a native bar moves. Instead of scrolling the scene, it sends the list object a
// marked scroll event: with the port at -100 and dy -20, the content position is 120 and the port
// goes to -120.
void QtTouchedListView::scrollContentsBy(int dx, int dy)
{
    if (!isNative() || !m_listObject)
    {
        QGraphicsView::scrollContentsBy(dx, dy);
        return;
    }
    const QPointF port = m_listObject->port()->pos();
    QScrollEvent se(QPointF(-port.x() - dx, -port.y() - dy), kScrollBarOvershoot,
                    QScrollEvent::ScrollUpdated);
    m_listObject->event(&se);
}

} // namespace Poker::scl
