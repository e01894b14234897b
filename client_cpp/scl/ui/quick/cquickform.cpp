/*
 * Backs a form with its own QQuickWindow, or with a clipped QQuickItem inside its owner when it is
 * a panel. Window flags, state and activation apply only to the first kind. A panel too large for
 * its parent is moved into a Flickable held in m_scrollView; from then on the view, not the panel,
 * carries the position and leads to the real parent, so the geometry and parent methods check it
 * first. A modal run spins a local event loop in doModal(), which endModal() or the destructor
 * stops.
 */
#include "scl/ui/quick/cquickform.h"

#include "scl/private/Quick/qtquickcontrol.h"
#include "scl/private/qtformeventwatcher.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWidget>

namespace Poker::scl
{

namespace
{

// One component per pair of scroll-bar policies, so each container gets its own.
QHash<int, QQmlComponent*> s_scrollViews;

// Both scroll bars are declared in every variant. An axis that does not overflow gets an empty
// line in place of the policy, which leaves that bar at its QML defaults.
QString scrollViewText(bool horizontal, bool vertical)
{
    const QString on = QStringLiteral("policy: ScrollBar.AlwaysOn; interactive: true");
    return QStringLiteral("import QtQuick 2.9\n"
                          "import QtQuick.Controls 2.2\n"
                          "Flickable {\n"
                          "    objectName: \"scrollView\"; clip: true; pressDelay: 0\n"
                          "    ScrollBar.horizontal: ScrollBar {\n"
                          "        %1\n"
                          "    }\n"
                          "    ScrollBar.vertical: ScrollBar {\n"
                          "        %2\n"
                          "    }\n"
                          "}")
        .arg(horizontal ? on : QString(), vertical ? on : QString());
}

QObject* quickObjectOrNull(const IWindow* win)
{
    return win && win->isWindow() ? win->qObject() : nullptr;
}

} // namespace

CQuickForm::~CQuickForm()
{
    // The loop object is on the stack of doModal(), which is still running at this point. quit()
    // only asks it to end; doModal() then finds its life token expired and touches no member.
    if (m_modalLoop)
        m_modalLoop->quit();
    dropScrollView();
}

bool CQuickForm::isActive() const
{
    return isWindow() && CQuickWindow::isActive();
}

unsigned CQuickForm::windowFlags() const
{
    if (!isWindow() || !isTopLevel())
        return 0;
    return static_cast<unsigned>(qWindow()->flags());
}

void CQuickForm::setWindowFlags(unsigned flags)
{
    if (isWindow() && isTopLevel())
        qWindow()->setFlags(Qt::WindowFlags(static_cast<int>(flags)));
}

int CQuickForm::windowState() const
{
    return isWindow() && isTopLevel() ? static_cast<int>(qWindow()->windowStates()) : 0;
}

void CQuickForm::setWindowState(int state)
{
    if (isWindow() && isTopLevel())
        qWindow()->setWindowStates(Qt::WindowStates(state));
}

void CQuickForm::activateWindow()
{
    if (isWindow() && isTopLevel())
        qWindow()->requestActivate();
}

QObject* CQuickForm::createUnderlyingObject(IWindow* owner)
{
    QQuickItem* ownerItem = nullptr;
    QWindow* ownerWindow = nullptr;
    if (owner)
    {
        auto* form = dynamic_cast<IForm*>(owner);
        // An owner that is a non-panel form, or a form without a window, is used as it is. Any
        // other owner is a control or a live panel: a panel takes its item as parent, while a
        // window needs the root window above it.
        if (!(form && (!form->isPanel() || !owner->isWindow())))
        {
            if (m_isPanel)
                ownerItem = qobject_cast<QQuickItem*>(quickObjectOrNull(owner));
            else
                owner = owner->rootWindow(true);
        }
        if (owner)
        {
            // Subsystem 0 owners are QWidgets and supply only a window handle. Subsystem 1 owners
            // are Quick windows, whose content item hosts a panel if no closer item was found.
            if (owner->subsystem() == 0)
            {
                if (auto* w = qobject_cast<QWidget*>(quickObjectOrNull(owner)))
                    ownerWindow = w->windowHandle();
            }
            else if (owner->subsystem() == 1)
            {
                ownerWindow = qobject_cast<QWindow*>(quickObjectOrNull(owner));
                if (!ownerItem)
                    if (auto* qw = qobject_cast<QQuickWindow*>(ownerWindow))
                        ownerItem = qw->contentItem();
            }
        }
    }
    if (m_isPanel)
    {
        // A panel cannot exist without a parent item, so an owner that yields only a widget window
        // does not satisfy this.
        SCL_ASSERT(ownerItem != nullptr);
        auto* item = new QQuickItem(ownerItem);
        item->setClip(true);
        item->setAcceptHoverEvents(true);
        item->setAcceptedMouseButtons(Qt::AllButtons);
        return item;
    }
    auto* window = new QQuickWindow;
    if (ownerWindow)
        window->setTransientParent(ownerWindow);
    else if (ownerItem)
        ownerWindow = ownerItem->window();
    // With several screens, the owner's screen is recorded on the window as a property; without an
    // owner window the focused window's screen is used, and with neither nothing is set.
    if (QGuiApplication::screens().size() > 1)
    {
        QWindow* ref = ownerWindow ? ownerWindow : QGuiApplication::focusWindow();
        if (ref)
            window->setProperty("ownerScreen", QVariant::fromValue<QObject*>(ref->screen()));
    }
    if (m_isDialog)
        window->setFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    else
        window->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                         Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    return window;
}

QtFormEventWatcher* CQuickForm::createEventWatcher()
{
    return new QtFormEventWatcher(this);
}

IWindow* CQuickForm::parentWindow(bool includeOwner) const
{
    if (!m_scrollView)
        return CQuickWindow::parentWindow(includeOwner);
    // A scrolled panel's direct parent is the Flickable's content item. Asking on behalf of the
    // view skips that layer and gives the same parent as before the move.
    const CQuickWindow wrapper(m_scrollView.data(), false);
    return wrapper.parentWindow(includeOwner);
}

void CQuickForm::setWindowRect(const CPosition& rect)
{
    if (!m_scrollView)
    {
        CQuickWindow::setWindowRect(rect);
        return;
    }
    // The old size is read before the resize because the view grows by the difference. If the
    // panel goes from 300 to 320 wide in a view of 100, the view becomes 120 and its contentWidth
    // 320. The panel keeps its own position inside the view, and the requested position goes to
    // the view.
    const CPosition r = windowRect();
    const int dw = rect.width - r.width;
    const int dh = rect.height - r.height;
    if (dw != 0 || dh != 0)
    {
        CQuickWindow::setWindowRect(CPosition(r.x, r.y, rect.width, rect.height));
        m_scrollView->setSize(QSizeF(static_cast<int>(m_scrollView->width()) + dw,
                                     static_cast<int>(m_scrollView->height()) + dh));
        m_scrollView->setProperty("contentWidth", rect.width);
        m_scrollView->setProperty("contentHeight", rect.height);
    }
    const CPoint topLeft = rect.topLeft();
    m_scrollView->setPosition(QPointF(topLeft.x, topLeft.y));
}

void CQuickForm::postCreateWindow(QObject* object, int ctrlId)
{
    CFormImpl<CQuickWindow>::postCreateWindow(object, ctrlId);
    if (isWindow())
        applyStyleSheet();
}

void CQuickForm::applyStyleSheet()
{
    if (m_isPanel || !isWindow() || !isTopLevel())
        return;
    QQuickWindow* w = qWindow();
    // An absent property counts as not borderless. Borderless windows get a transparent
    // background, others are cleared to black.
    const QVariant borderless = w->property("sclBorderlessFlag");
    if (borderless.isValid() && borderless.toBool())
    {
        w->setColor(Qt::transparent);
        return;
    }
    if (!w->clearBeforeRendering())
        w->setClearBeforeRendering(true);
    w->setColor(Qt::black);
}

void CQuickForm::repaint()
{
    if (auto* background = dynamic_cast<CQuickWindow*>(backgroundControl());
        background && background->isWindow())
        background->repaint();
}

void CQuickForm::formClosed(int result)
{
    IForm::formClosed(result);
    // The view is about to be deleted along with its QObject children, so ownership of the panel
    // item is first handed to the view's parent.
    if (m_scrollView && isWindow() && !isTopLevel())
        qItem()->setParent(m_scrollView->parentItem());
    dropScrollView();
}

void CQuickForm::dropScrollView()
{
    // The member is cleared before the delete, so code that runs during destruction already sees
    // no view. A panel item still owned by the view's content would be deleted too, so callers
    // that need it must reparent it first.
    QQuickItem* view = m_scrollView.data();
    m_scrollView = nullptr;
    delete view;
}

CPosition CQuickForm::contentRect() const
{
    if (m_scrollView)
        return CPosition(static_cast<int>(m_scrollView->x()), static_cast<int>(m_scrollView->y()),
                         static_cast<int>(m_scrollView->width()), static_cast<int>(m_scrollView->height()));
    return windowRect();
}

void CQuickForm::checkForScrollable(bool /*showScrollBars*/)
{
    if (!isWindow() || !m_isPanel)
        return;
    IWindow* parent = parentWindow(true);
    if (!parent)
        return;
    QQuickItem* panel = qItem();
    CPosition r = windowRect();
    if (m_scrollView)
    {
        // Inside the view the panel sits at the content's origin, so its place in the parent has
        // to come from the view. The size is still the panel's own.
        r.x = static_cast<int>(m_scrollView->x());
        r.y = static_cast<int>(m_scrollView->y());
    }
    const CPosition p = parent->clientRect();
    const int pw = p.width;
    const int ph = p.height;
    const bool right = r.x + r.width > pw;
    const bool down = r.y + r.height > ph;
    // A panel that starts beyond the parent's right or bottom edge counts as fitting, since a view
    // there would have no positive size.
    const bool fits = r.x >= pw || r.y >= ph || (!right && !down);
    if (fits)
    {
        if (!m_scrollView)
            return;
        QQuickItem* view = m_scrollView.data();
        // Both the visual parent and the QObject parent must move before the view is dropped, or
        // the panel would be destroyed with it. Position and visibility are taken over from the
        // view.
        panel->setParentItem(view->parentItem());
        panel->setParent(view->parentItem());
        panel->setPosition(view->position());
        panel->setVisible(view->isVisible());
        dropScrollView();
        return;
    }
    if (m_scrollView)
        return;
    // Bit 1 means overflow to the right and bit 2 overflow downwards. In a 400 by 300 parent, a
    // panel at (50, 20) sized 380 by 200 ends at 430 and 220, so the key is 1.
    const int key = (right ? 1 : 0) | (down ? 2 : 0);
    QQmlComponent* component = s_scrollViews.value(key);
    if (!component)
    {
        QQmlEngine* engine = QtQuickControl::engine();
        component = new QQmlComponent(engine, engine);
        component->setData(scrollViewText(right, down).toUtf8(), QUrl());
        // A component that is not ready is never cached, so a later call tries again, and the
        // panel stays where it was.
        if (component->status() != QQmlComponent::Ready)
        {
            QtQuickControl::debugLog(QStringLiteral("CQuickForm::checkForScrollable failed: ") +
                                     component->errorString());
            component->deleteLater();
            return;
        }
        s_scrollViews.insert(key, component);
    }
    QObject* object = component->create();
    auto* view = qobject_cast<QQuickItem*>(object);
    if (!view)
    {
        delete object;
        return;
    }
    // C++ ownership keeps the QML garbage collector from deleting the view; dropScrollView() does
    // that instead.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    // Read before the reparenting below, which can change what the items report as visible.
    const bool hidden = isHidden();
    view->setParentItem(panel->parentItem());
    view->setParent(panel->parentItem());
    view->setClip(true);
    // The view fills what is left of the parent: 350 by 280 for the panel at (50, 20) in a 400 by
    // 300 parent.
    view->setSize(QSizeF(pw - r.x, ph - r.y));
    view->setPosition(panel->position());
    view->setZ(panel->z());
    auto* content = qvariant_cast<QQuickItem*>(view->property("contentItem"));
    if (!content)
    {
        delete view;
        return;
    }
    // Set only after every failure exit, so a failed attempt leaves the panel untouched and
    // unwrapped.
    m_scrollView = view;
    panel->setParentItem(content);
    panel->setParent(content);
    panel->setPosition(QPointF(0, 0));
    // The full panel size sets the scroll range: content 380 wide in a view of 350 can move by 30.
    view->setProperty("contentWidth", r.width);
    view->setProperty("contentHeight", r.height);
    if (!hidden)
    {
        view->setVisible(true);
        panel->setVisible(true);
    }
}

int CQuickForm::doModal(IForm* owner, bool /*showInactive*/)
{
    if (!isWindow())
        createDialog(owner);
    if (!isWindow() || !isTopLevel())
        return 0;
    // The form may be destroyed while the loop runs. This local weak pointer can still be tested
    // afterwards, when no member may be read.
    std::weak_ptr<int> alive = m_lifeToken;
    QEventLoop loop;
    m_modalLoop = &loop;
    // Zero is the result if the loop ends without endModal().
    m_modalLoopResult = 0;
    // Modality comes before showing, because Qt does not apply a change of it to a window already
    // visible.
    setModality(Qt::ApplicationModal, true);
    showWindow(true);
    loop.exec();
    if (alive.expired())
        return 0;
    m_modalLoop = nullptr;
    const int result = m_modalLoopResult;
    if (isWindow())
        destroyWindow();
    return result;
}

void CQuickForm::endModal(int result)
{
    SCL_ASSERT(isWindow() && m_isDialog);
    setModalResult(result);
    m_modalLoopResult = result;
    // Only hides the window and stops the loop; destroying it is left to doModal() once exec() has
    // returned.
    if (isTopLevel())
        qWindow()->hide();
    if (m_modalLoop)
        m_modalLoop->quit();
}

} // namespace Poker::scl
