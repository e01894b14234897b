/*
 * Builds the widget behind a form in one of three shapes: a group box for a panel, a
 * QtCustomDialog for a dialog, otherwise a main window. createUnderlyingObject picks the shape and
 * owner, and postCreateWindow finishes it once attached. A menu bar takes height inside the main
 * window, so setting or removing one shifts the child controls and places the background again. A
 * panel too large for its parent is put into a scroll area by checkForScrollable and taken out by
 * unwrap; in between, m_scrollArea stands between panel and parent, and the parent and content
 * queries allow for it.
 */
#include "scl/ui/widgets/cwidgetform.h"

#include "scl/private/qtcustomdialog.h"
#include "scl/private/qtformeventwatcher.h"
#include "scl/private/qtmenueventwatcher.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// An owner whose window does not exist counts as no owner.
QObject* objectOrNull(const IWindow* win)
{
    return win && win->isWindow() ? win->qObject() : nullptr;
}

} // namespace

CWidgetForm::~CWidgetForm() = default;

unsigned CWidgetForm::windowFlags() const
{
    const QWidget* w = qWidget();
    if (!w || m_isPanel)
        return 0;
    return static_cast<unsigned>(w->windowFlags());
}

void CWidgetForm::setWindowFlags(unsigned flags)
{
    QWidget* w = qWidget();
    if (!w || m_isPanel)
        return;
    // Qt hides a window when its flags change, so the visibility is read first and restored
    // afterwards.
    const bool visible = w->isVisible();
    w->setWindowFlags(Qt::WindowFlags(static_cast<int>(flags)));
    if (visible)
        w->show();
}

int CWidgetForm::windowState() const
{
    const QWidget* w = qWidget();
    return w ? static_cast<int>(w->windowState()) : 0;
}

void CWidgetForm::setWindowState(int state)
{
    if (QWidget* w = qWidget())
        w->setWindowState(Qt::WindowStates(state));
}

void CWidgetForm::activateWindow()
{
    // Only a shown window takes the focus: asking for it on a hidden one (just hidden, its unmap
    // not yet seen) fails in the display server.
    if (QWidget* w = qWidget(); w != nullptr && w->isVisible())
        w->activateWindow();
}

// Resolves the owner to a widget or a QWindow, then builds the form's shape on it. At most one of
// the two is set, and a main window or dialog can have neither.
QObject* CWidgetForm::createUnderlyingObject(IWindow* owner)
{
    QWidget* ownerWidget = nullptr;
    QWindow* ownerWindow = nullptr;
    if (owner)
    {
        auto* form = dynamic_cast<IForm*>(owner);
        // Usable as it stands: a form that is not a panel, or one with no window yet. For other
        // owners a panel sits directly on the owner's widget, while a top-level form goes up to
        // the root window, as a control or panel cannot own a window.
        const bool usable = form && (!owner->isWindow() || !form->isPanel());
        if (!usable)
        {
            if (m_isPanel)
                ownerWidget = qobject_cast<QWidget*>(objectOrNull(owner));
            else
                owner = owner->rootWindow(true);
        }
        if (owner && !ownerWidget && !m_isPanel)
        {
            // Subsystem 0 is expected to give a QWidget and 1 a QWindow; for another value both
            // pointers stay null.
            if (owner->subsystem() == 0)
                ownerWidget = qobject_cast<QWidget*>(objectOrNull(owner));
            else if (owner->subsystem() == 1)
                ownerWindow = qobject_cast<QWindow*>(objectOrNull(owner));
        }
        else if (owner && !ownerWidget)
            ownerWidget = qobject_cast<QWidget*>(objectOrNull(owner));
    }
    if (m_isPanel)
    {
        // A panel cannot stand alone: it needs a parent widget.
        SCL_ASSERT(ownerWidget != nullptr);
        return new QGroupBox(ownerWidget);
    }
    if (m_isDialog)
        return new QtCustomDialog(ownerWidget, ownerWindow, this);
    auto* main = new QMainWindow(ownerWidget, Qt::WindowFlags());
    // A QWindow cannot be a QWidget's parent, so it is left on the main window as a property.
    if (!ownerWidget && ownerWindow)
        main->setProperty("ownerWindow", QVariant::fromValue<QObject*>(ownerWindow));
    if (QGuiApplication::screens().size() >= 2)
    {
        // The screen comes from the owner's window, or else from the focused one. An owner widget
        // without a native window has a null handle and so also falls back to the focus window.
        QWindow* ref = ownerWindow ? ownerWindow : (ownerWidget ? ownerWidget->windowHandle() : nullptr);
        if (!ref)
            ref = QGuiApplication::focusWindow();
        if (ref)
            main->setProperty("ownerScreen", QVariant::fromValue<QObject*>(ref->screen()));
    }
    return main;
}

QtFormEventWatcher* CWidgetForm::createEventWatcher()
{
    return new QtFormEventWatcher(this);
}

void CWidgetForm::postCreateWindow(QObject* object, int ctrlId)
{
    // The base call comes first, as isWindow() below tests its outcome.
    CFormImpl<CWidgetWindow>::postCreateWindow(object, ctrlId);
    if (!isWindow() || m_isDialog)
        return;
    if (auto* box = qobject_cast<QGroupBox*>(object))
        box->setFlat(true);
    else if (auto* main = qobject_cast<QMainWindow*>(object))
    {
        // A transparent central widget that never takes the mouse.
        auto* central = new QWidget;
        central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        central->setProperty("sclObjAddress", 0);
        central->setAttribute(Qt::WA_TransparentForMouseEvents);
        main->setCentralWidget(central);
        // Put behind its siblings, so that it does not cover controls placed directly on the main
        // window.
        central->lower();
    }
}

IWindow* CWidgetForm::parentWindow(bool includeOwner) const
{
    // While wrapped, the panel's Qt parent belongs to the scroll area, so the real parent is
    // looked up from the area.
    if (m_scrollArea)
        return windowFromQObject(m_scrollArea->parent());
    return CWidgetWindow::parentWindow(includeOwner);
}

namespace
{

// A bar hidden only because its window has not been shown yet appears with the window, at the
// height the main window's layout will give it.
bool barAppearsWithWindow(const QWidget* bar)
{
    // Qt marks a widget hidden until it is first shown, so that mark alone proves nothing;
    // together with ExplicitShowHide it means that the bar was hidden on purpose.
    const bool explicitlyHidden =
        bar->testAttribute(Qt::WA_WState_Hidden) && bar->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return !explicitlyHidden && !bar->window()->testAttribute(Qt::WA_WState_Visible);
}

int laidOutHeight(const QWidget* bar)
{
    // A size hint of 21 with a minimum of 30 gives 30.
    return qBound(bar->minimumHeight(), bar->sizeHint().height(), bar->maximumHeight());
}

} // namespace

int CWidgetForm::menuBarHeight() const
{
    auto* main = qobject_cast<QMainWindow*>(qWidget());
    // menuWidget() only looks, whereas menuBar() would create an empty bar where there is none.
    QWidget* bar = main ? main->menuWidget() : nullptr;
    if (!bar)
        return 0;
    if (barAppearsWithWindow(bar))
        return laidOutHeight(bar);
    return !bar->isHidden() ? bar->height() : 0;
}

void CWidgetForm::setMenuBar(IMenu* menu)
{
    auto* main = qobject_cast<QMainWindow*>(qWidget());
    SCL_ASSERT(main != nullptr && !m_isPanel && !m_isDialog);
    // The menu gives up its widget here, and setMenuBar below hands it to the main window. No
    // menu, or one that is not a menu bar, ends the call.
    auto* bar = qobject_cast<QMenuBar*>(menu ? menu->releaseMenu() : nullptr);
    if (!bar)
        return;
    main->setMenuBar(bar);
    menu->setEventProcessor(this);
    if (barAppearsWithWindow(bar))
    {
        // Set before the window is first shown: the window grows by the bar now, and the
        // bar's first resize, which reports the same height, changes nothing more.
        const int h = laidOutHeight(bar);
        if (auto* widgetMenu = dynamic_cast<CWidgetMenu*>(menu))
        {
            if (widgetMenu->watcher() != nullptr)
                widgetMenu->watcher()->setLastSize(CSize(0, h));
        }
        if (h != 0)
            moveChildControls(h);
        // Sets the client area to the background's size, unless a live resize is running or that
        // size is not known. The watcher is suspended so that this resize is not handled as one
        // from outside.
        if (!m_liveResize && backgroundWidth() > 0 && backgroundHeight() > 0)
        {
            suspendEventWatcher();
            setClientSize(backgroundWidth(), backgroundHeight());
            resumeEventWatcher();
        }
        placeBackground();
        return;
    }
    // A bar hidden on purpose takes no room, so nothing is moved.
    if (main->menuBar()->testAttribute(Qt::WA_WState_Hidden))
        return;
    // The window is already shown here, so the bar's real height is used instead of a predicted
    // one.
    const int h = bar->frameSize().height();
    if (h != 0)
        moveChildControls(h);
    placeBackground();
}

void CWidgetForm::removeMenuBar()
{
    auto* main = qobject_cast<QMainWindow*>(qWidget());
    SCL_ASSERT(main != nullptr && !m_isPanel && !m_isDialog);
    QWidget* bar = main->menuWidget();
    if (!bar)
        return;
    // Read while the bar is still in place; a hidden bar took no height, so there is none to give
    // back.
    const int h = bar->testAttribute(Qt::WA_WState_Hidden) ? 0 : bar->frameSize().height();
    if (IMenu* menu = IMenu::menuFromQObject(bar))
    {
        // Taken out of the window before setMenuBar(nullptr), because QMainWindow deletes a bar it
        // still holds when that is replaced. The menu then takes its widget back.
        bar->setParent(nullptr);
        menu->takeMenu();
        menu->setEventProcessor(nullptr);
    }
    main->setMenuBar(nullptr);
    // The bar's height leaves the minimum only where the minimum held it (a minimum set with the
    // bar in place); the window's own small minimum stays.
    if (h != 0 && main->minimumHeight() > h)
        main->setMinimumHeight(main->minimumHeight() - h);
    suspendEventWatcher();
    setClientSize(backgroundWidth(), backgroundHeight());
    resumeEventWatcher();
    // Undoes the shift made in setMenuBar.
    if (h != 0)
        moveChildControls(-h);
    placeBackground();
}

void CWidgetForm::menuBarSizeChanged(IMenu* /*menu*/, const CSize& oldSize, const CSize& newSize)
{
    IForm::menuBarSizeChanged(oldSize, newSize);
}

void CWidgetForm::formClosed(int result)
{
    IForm::formClosed(result);
    // A closed panel must not leave its scroll area behind in the parent; for a form that is not
    // wrapped this does nothing.
    unwrap();
}

CStringUtf8 CWidgetForm::buildStyleSheet() const
{
    CStringUtf8 text = CWidgetWindow::buildStyleSheet();
    if (m_isPanel)
        return text + " background-color: transparent; border: none; }";
    const QWidget* w = qWidget();
    // A property that was never set reads as false, so such a form gets the black background.
    if (w && w->property("sclBorderlessFlag").toBool())
        return text + " background-color: transparent; }";
    return text + " background-color: black; }";
}

QWidget* CWidgetForm::contentWidget() const
{
    return m_scrollArea.data();
}

CPosition CWidgetForm::contentRect() const
{
    // While wrapped, the panel's own position is relative to the scroll area's viewport; the
    // area's frame gives the place in the parent.
    if (m_scrollArea)
        return CPosition(m_scrollArea->frameGeometry(), 0, 0);
    return windowRect();
}

namespace
{

// The scroll area over a panel at r in a parent's client area pc: the panel's size within the
// parent, widened by a shown vertical bar where the panel overflows only downwards, so that the
// bar does not also bring a horizontal one.
QRect scrollAreaRect(const QScrollArea* area, const CPosition& r, const CPosition& pc)
{
    // In a 400 by 300 parent, a panel of 200 by 500 at (10, 20) has a room of 390. It overflows
    // only downwards, so a bar 16 wide makes the width 216, and the height is cut to 280.
    const int room = pc.width - r.left();
    int width = std::min(r.width, room);
    if (r.top() + r.height > pc.height && r.width <= room &&
        area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width =
            std::min(r.width + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area), room);
    return QRect(r.left(), r.top(), width, std::min(r.height, pc.height - r.top()));
}

} // namespace

// Compares the panel with its parent's client area and then wraps it, fits the existing scroll
// area again, or unwraps it. It can be called again after each size change, as the panel keeps its
// full size inside the area.
void CWidgetForm::checkForScrollable(bool showScrollBars)
{
    QWidget* panel = qWidget();
    if (!m_isPanel || !panel)
        return;
    IWindow* parent = parentWindow(true);
    if (!parent || !parent->isWindow())
        return;
    CPosition r = windowRect();
    if (m_scrollArea)
    {
        // Inside the area the panel's position changes with scrolling, so the area's position
        // stands for it; the size is still the panel's own.
        r.x = m_scrollArea->pos().x();
        r.y = m_scrollArea->pos().y();
    }
    const CPosition pc = parent->clientRect();
    const bool overflow = r.top() + r.height > pc.height || r.left() + r.width > pc.width;
    if (overflow && !m_scrollArea)
    {
        auto* parentWidget = qobject_cast<QWidget*>(parent->qObject());
        auto* area = new QScrollArea(parentWidget);
        QPalette pal = area->palette();
        pal.setBrush(QPalette::All, area->backgroundRole(), QBrush(Qt::transparent, Qt::SolidPattern));
        area->setPalette(pal);
        area->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
        if (!showScrollBars)
        {
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        // Read before setWidget, which gives the panel a new parent and so disturbs its
        // visibility.
        const bool hidden = panel->isHidden();
        area->setGeometry(scrollAreaRect(area, r, pc));
        area->setWidget(panel);
        m_scrollArea = area;
        if (!hidden)
        {
            area->show();
            panel->show();
        }
        // With both bars off, the viewport is given kinetic scrolling as the way to move the
        // content.
        if (!showScrollBars)
            setupKineticScrolling(area->viewport(), false, 2);
    }
    else if (overflow && m_scrollArea)
    {
        m_scrollArea->setGeometry(scrollAreaRect(m_scrollArea, r, pc));
    }
    else if (!overflow && m_scrollArea)
        unwrap();
}

void CWidgetForm::unwrap()
{
    if (!m_scrollArea)
        return;
    QScrollArea* area = m_scrollArea;
    // Cleared first, so that parentWindow and contentRect already answer for an unwrapped panel
    // while it is being moved, and a nested call returns at once.
    m_scrollArea = nullptr;
    // takeWidget ends the area's ownership; otherwise the panel would be deleted along with the
    // area.
    QWidget* panel = area->takeWidget();
    if (panel)
    {
        const QPoint pos = area->pos();
        const bool hidden = area->isHidden();
        // Changing the parent hides the panel, so it is shown again below if the area was not
        // hidden.
        panel->setParent(area->parentWidget());
        panel->move(pos);
        if (!hidden)
            panel->show();
    }
    // Deleted later from the event loop, so that an event the area is still handling can finish.
    area->deleteLater();
}

} // namespace Poker::scl
