/*
 * Drives one QObject that is either a top-level QQuickWindow or a QQuickItem, and gives both the
 * same window interface. Almost every operation first asks isTopLevel(), then goes through
 * qWindow() or qItem(), which assert that the matching kind is in use. A window's enabled state,
 * font and colour live on its content item, because the QQuickWindow itself has no such
 * properties. Window geometry is in screen coordinates with the frame included, while item
 * geometry is relative to the parent item. Hiding an item also marks it with a property, so that
 * isHidden() can tell it from an item whose ancestor is hidden.
 */
#include "scl/ui/quick/cquickwindow.h"

#include "scl/base/sclqstring.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickWindow::~CQuickWindow() = default;

QQuickWindow* CQuickWindow::qWindow() const
{
    SCL_ASSERT(isTopLevel());
    return qobject_cast<QQuickWindow*>(qObject());
}

QQuickItem* CQuickWindow::qItem() const
{
    SCL_ASSERT(!isTopLevel());
    return qobject_cast<QQuickItem*>(qObject());
}

// Unlike qWindow(), this does not assert: the cast fails for an item and the result is null, so
// callers must check it.
QQuickItem* CQuickWindow::contentItem() const
{
    auto* w = qobject_cast<QQuickWindow*>(qObject());
    return w ? w->contentItem() : nullptr;
}

QObject* CQuickWindow::styledObject() const
{
    if (isTopLevel())
        return contentItem();
    return qItem();
}

// For an item, out keeps whatever the caller passed in.
void CQuickWindow::getText(CStringUtf8& out) const
{
    if (isWindow() && isTopLevel())
        out = fromQString(qWindow()->title());
}

void CQuickWindow::setText(const CStringUtf8& text)
{
    if (isWindow() && isTopLevel())
        qWindow()->setTitle(toQString(displayText(text)));
}

bool CQuickWindow::isEnabled() const
{
    if (isTopLevel())
    {
        QQuickItem* content = contentItem();
        // A window without a content item counts as enabled.
        return !content || content->isEnabled();
    }
    return qItem()->isEnabled();
}

void CQuickWindow::setEnabled(bool enabled)
{
    if (isTopLevel())
    {
        // Qt passes the enabled state down the item tree, so disabling the content item disables
        // the controls inside the window too.
        if (QQuickItem* content = contentItem())
            content->setEnabled(enabled);
    }
    else
        qItem()->setEnabled(enabled);
    repaint();
    applyStyleSheet();
}

// An item can hold focus within a focus scope that is itself unfocused; only active focus counts
// here, so such an item gives false.
bool CQuickWindow::hasFocus() const
{
    return isTopLevel() ? qWindow()->isActive() : qItem()->hasActiveFocus();
}

bool CQuickWindow::isTabStop() const
{
    return isTopLevel() ? false : qItem()->activeFocusOnTab();
}

void CQuickWindow::setTabStop(bool on)
{
    if (!isTopLevel())
        qItem()->setActiveFocusOnTab(on);
}

// requestActivate() only asks the platform, so hasFocus() may still be false right after this
// call. For an item inside a focus scope, setFocus(true) sets the focus within that scope.
void CQuickWindow::setFocus()
{
    if (isTopLevel())
        qWindow()->requestActivate();
    else
        qItem()->setFocus(true, Qt::MouseFocusReason);
}

// qobject_cast of null is null, so a wrapper with no object also reads as not top-level. Callers
// that may run before creation test isWindow() first.
bool CQuickWindow::isTopLevel() const
{
    return qobject_cast<QQuickWindow*>(qObject()) != nullptr;
}

IWindow* CQuickWindow::parentWindow(bool includeOwner) const
{
    if (!isWindow())
        return nullptr;
    if (isTopLevel())
    {
        // With includeOwner the transient parent, such as the form that owns a dialog, counts as
        // the parent too.
        QWindow* parent =
            qWindow()->parent(includeOwner ? QWindow::IncludeTransients : QWindow::ExcludeTransients);
        return parent ? windowFromQObject(parent) : nullptr;
    }
    QQuickItem* item = qItem();
    QQuickItem* parent = item->parentItem();
    if (!parent)
        return nullptr;
    // An item placed directly in a window has the window's content item as its visual parent. That
    // case is mapped back to the window; otherwise the lookup would be made for the content item.
    if (QQuickWindow* w = item->window(); w && w->contentItem() == parent)
        return windowFromQObject(w);
    return windowFromQObject(parent);
}

void CQuickWindow::setParent(IWindow* parent)
{
    // The matching subsystem is what makes the static_cast below valid. A null parent passes this
    // test and detaches the object.
    if (parent && parent->subsystem() != subsystem())
        return;
    auto* other = static_cast<CQuickWindow*>(parent);
    if (isTopLevel())
    {
        if (other)
        {
            SCL_ASSERT(parent->isTopLevel());
            qWindow()->setParent(other->qWindow());
        }
        else
            qWindow()->setParent(nullptr);
        return;
    }
    // An item can only have another item as visual parent, so for a top-level parent the content
    // item takes that place.
    if (!other)
        qItem()->setParentItem(nullptr);
    else if (other->isTopLevel())
        qItem()->setParentItem(other->contentItem());
    else
        qItem()->setParentItem(other->qItem());
}

QCursor CQuickWindow::cursor() const
{
    return isTopLevel() ? qWindow()->cursor() : qItem()->cursor();
}

void CQuickWindow::setCursor(const QCursor& c)
{
    if (isTopLevel())
        qWindow()->setCursor(c);
    else
        qItem()->setCursor(c);
}

void CQuickWindow::unsetCursor()
{
    if (isTopLevel())
        qWindow()->unsetCursor();
    else
        qItem()->unsetCursor();
}

bool CQuickWindow::isVisible() const
{
    return isTopLevel() ? qWindow()->isVisible() : qItem()->isVisible();
}

// QQuickItem::isVisible() is also false when an ancestor is hidden. If a panel is hidden with a
// button on it, the button is not visible but has no "hidden" mark, so this returns false for the
// button and true for the panel.
bool CQuickWindow::isHidden() const
{
    if (isTopLevel())
        return !qWindow()->isVisible();
    QQuickItem* item = qItem();
    if (item->isVisible())
        return false;
    return item->property("hidden").toBool();
}

bool CQuickWindow::isModal() const
{
    return isTopLevel() && qWindow()->modality() != Qt::NonModal;
}

bool CQuickWindow::isActive() const
{
    return isTopLevel() ? qWindow()->isActive() : qItem()->hasActiveFocus();
}

bool CQuickWindow::isFullScreen() const
{
    return isTopLevel() && (qWindow()->windowStates() & Qt::WindowFullScreen) != 0;
}

CPosition CQuickWindow::clientRect() const
{
    if (isTopLevel())
    {
        // The client size is the frame less its margins: a frame of 816x639 with margins of 8
        // left, right and bottom and 31 on top gives 800x600. The origin is 0,0 for windows and
        // items alike.
        const QRect frame = qWindow()->frameGeometry();
        const QMargins m = qWindow()->frameMargins();
        const QRect client = frame.marginsRemoved(m);
        return CPosition(0, 0, client.width(), client.height());
    }
    QQuickItem* item = qItem();
    return CPosition(0, 0, static_cast<int>(item->width()), static_cast<int>(item->height()));
}

CPosition CQuickWindow::windowRect() const
{
    if (isTopLevel())
        return CPosition(qWindow()->frameGeometry(), 0, 0);
    QQuickItem* item = qItem();
    return CPosition(static_cast<int>(item->x()), static_cast<int>(item->y()),
                     static_cast<int>(item->width()), static_cast<int>(item->height()));
}

CPoint CQuickWindow::mapFromGlobal(const CPoint& p) const
{
    if (isTopLevel())
    {
        const QPoint q = qWindow()->mapFromGlobal(QPoint(p.x, p.y));
        return CPoint(q.x(), q.y());
    }
    // The cast drops the fraction toward zero: 10.7 becomes 10 and -0.6 becomes 0.
    const QPointF q = qItem()->mapFromGlobal(QPointF(p.x, p.y));
    return CPoint(static_cast<int>(q.x()), static_cast<int>(q.y()));
}

CPoint CQuickWindow::mapToGlobal(const CPoint& p) const
{
    if (isTopLevel())
    {
        const QPoint q = qWindow()->mapToGlobal(QPoint(p.x, p.y));
        return CPoint(q.x(), q.y());
    }
    const QPointF q = qItem()->mapToGlobal(QPointF(p.x, p.y));
    return CPoint(static_cast<int>(q.x()), static_cast<int>(q.y()));
}

bool CQuickWindow::isAncestorOf(const IWindow* other) const
{
    // The cast gives null for a null pointer and for a window of another implementation; neither
    // has an ancestor here.
    const auto* o = dynamic_cast<const CQuickWindow*>(other);
    if (!o || !o->isWindow())
        return false;
    if (isTopLevel())
    {
        if (o->isTopLevel())
            return qWindow()->isAncestorOf(o->qWindow(), QWindow::IncludeTransients);
        // An item belongs to a window through the content item. An item is not its own ancestor in
        // Qt, so the content item itself gives false.
        QQuickItem* content = contentItem();
        return content && content->isAncestorOf(o->qItem());
    }
    return !o->isTopLevel() && qItem()->isAncestorOf(o->qItem());
}

bool CQuickWindow::close()
{
    return isTopLevel() ? qWindow()->close() : false;
}

void CQuickWindow::invalidate()
{
    repaint();
    if (isTopLevel())
    {
        // Only a visible window is asked for a frame; a hidden one draws anew when it is shown.
        if (qWindow()->isVisible())
            qWindow()->requestUpdate();
        return;
    }
    QQuickItem* item = qItem();
    // Qt warns and ignores update() on an item without ItemHasContents, such as a plain container.
    if (item->isVisible() && (item->flags() & QQuickItem::ItemHasContents))
        item->update();
}

// Draws a snapshot of the window or item into image at offset. The image is not touched until the
// grab has succeeded, so it is unchanged when this returns false.
bool CQuickWindow::grabImage(CImage& image, const CPoint& offset)
{
    QImage grabbed;
    if (isTopLevel())
    {
        grabbed = qWindow()->grabWindow();
        if (grabbed.isNull())
            return false;
    }
    else
    {
        // An invalid size makes grabToImage() use the item's own size.
        QSize size(-1, -1);
        const double appRatio = qApp->devicePixelRatio();
        if (appRatio > 1.9)
        {
            const CPosition r = windowRect();
            // At a ratio of 2, an item of 200x100 is requested as 400x200 pixels.
            size = QSize(static_cast<int>(r.width * appRatio), static_cast<int>(r.height * appRatio));
        }
        // The wait below runs other event handlers, which may delete the item; the QPointer then
        // turns null instead of dangling.
        QPointer<QQuickItem> item = qItem();
        QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(size);
        if (!result)
            return false;
        if (result->image().isNull())
        {
            // The scene graph delivers the grab on a later frame: wait for it, bounded.
            bool ready = false;
            // The nested loop can end in three ways: the grab is ready, the item is destroyed, or
            // the timer fires after 250 * 20 = 5000 ms. Other code can run meanwhile, so callers
            // must expect state to change during this call.
            QEventLoop loop;
            QTimer bound;
            bound.setSingleShot(true);
            QObject::connect(result.data(), &QQuickItemGrabResult::ready, &loop,
                             [&]
                             {
                                 ready = true;
                                 loop.quit();
                             });
            QObject::connect(item.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
            QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
            bound.start(kGrabRounds * kGrabRoundMs);
            loop.exec();
            // The flag stays false when the timer or the item's destruction ended the loop.
            if (!ready || !item)
                return false;
        }
        grabbed = result->image();
        if (grabbed.isNull())
            return false;
        if (appRatio > grabbed.devicePixelRatio())
            grabbed.setDevicePixelRatio(appRatio);
        else if (size.width() >= 0)
            grabbed.setDevicePixelRatio(2 * appRatio);
    }
    CImage drawn;
    drawn.setPixmap(QPixmap::fromImage(grabbed));
    if (drawn.isEmpty())
        return false;
    if (image.isEmpty())
    {
        // An empty target gets the logical size of the grab: 400x200 pixels at a ratio of 2 make
        // an image of 200x100. A target that already has content keeps its size and is painted
        // over.
        const QSizeF logical = QSizeF(grabbed.size()) / grabbed.devicePixelRatio();
        image = CImage(static_cast<int>(logical.width()), static_cast<int>(logical.height()), CColor(0u));
    }
    QPainter painter(&image.qPixmap());
    painter.drawImage(QPointF(offset.x, offset.y), grabbed);
    return true;
}

// An application-modal request wins over modality; otherwise the number is cast as it is, so it
// must be a valid Qt::WindowModality value. Items ignore the call.
void CQuickWindow::setModality(int modality, bool applicationModal)
{
    if (isTopLevel())
        qWindow()->setModality(applicationModal ? Qt::ApplicationModal
                                                : static_cast<Qt::WindowModality>(modality));
}

void CQuickWindow::setWindowRect(const CPosition& rect)
{
    const CPoint topLeft = rect.topLeft();
    if (isTopLevel())
    {
        const CPosition frame = windowRect();
        const CPosition client = clientRect();
        qWindow()->setPosition(topLeft.x, topLeft.y);
        // The given size includes the frame, but resize() takes the client size, so the frame's
        // share is taken off. With a frame of 816 and a client width of 800, a requested width of
        // 1016 resizes to 1000.
        qWindow()->resize(rect.width - (frame.width - client.width),
                          rect.height - (frame.height - client.height));
        return;
    }
    QQuickItem* item = qItem();
    item->setPosition(QPointF(topLeft.x, topLeft.y));
    item->setSize(QSizeF(rect.width, rect.height));
    repaint();
}

void CQuickWindow::setMinimumSize(const CSize& size)
{
    if (isTopLevel())
        qWindow()->setMinimumSize(QSize(size.width, size.height));
}

void CQuickWindow::showWindowImmediately(bool show)
{
    // The comparison uses isHidden(), not isVisible(): hiding a control inside an already hidden
    // panel must still be recorded, or it would reappear along with the panel.
    const bool hidden = isHidden();
    if (show == !hidden)
        return;
    if (isTopLevel())
    {
        if (show)
            qWindow()->show();
        else
            qWindow()->hide();
        return;
    }
    QQuickItem* item = qItem();
    item->setVisible(show);
    // Setting an invalid QVariant removes a dynamic property, so a shown item carries no mark for
    // isHidden() to find.
    item->setProperty("hidden", show ? QVariant() : QVariant(true));
}

void CQuickWindow::applyQFont(const QFont& font)
{
    if (QObject* target = styledObject())
        target->setProperty("font", font);
}

void CQuickWindow::applyStyleSheet()
{
    QObject* target = styledObject();
    if (!target)
        return;
    // The colour comes from the same font object that is in force for the highlight state, so this
    // must run again when that state changes.
    const CFont& f = isHighlighted() ? highlightFont() : font();
    target->setProperty("color", f.color().toQColor());
}

void CQuickWindow::lower()
{
    if (isTopLevel())
    {
        qWindow()->lower();
        return;
    }
    QQuickItem* item = qItem();
    QQuickItem* parent = item->parentItem();
    if (!parent)
        return;
    // Among siblings of equal z, childItems() lists the bottom one first, so going before the
    // first entry puts the item beneath the rest. An item already there is left alone, as it
    // cannot be stacked before itself.
    const QList<QQuickItem*> siblings = parent->childItems();
    if (!siblings.isEmpty() && siblings.first() != item)
        item->stackBefore(siblings.first());
}

void CQuickWindow::raise()
{
    if (isTopLevel())
    {
        qWindow()->raise();
        return;
    }
    QQuickItem* item = qItem();
    QQuickItem* parent = item->parentItem();
    if (!parent)
        return;
    const QList<QQuickItem*> siblings = parent->childItems();
    // The last child is painted on top, the mirror case of lower().
    if (!siblings.isEmpty() && siblings.last() != item)
        item->stackAfter(siblings.last());
}

void CQuickWindow::stackUnder(IWindow* other)
{
    // Both sides must be items of this subsystem, which the cast below relies on. They should also
    // share a parent, since stackBefore() orders siblings only.
    if (!other || other->subsystem() != subsystem() || !other->isWindow() || isTopLevel() ||
        other->isTopLevel())
        return;
    qItem()->stackBefore(static_cast<CQuickWindow*>(other)->qItem());
}

} // namespace Poker::scl
