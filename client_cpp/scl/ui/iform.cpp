/*
 * Runs the life of a form: it creates the Qt object as a top-level window, a dialog or a panel,
 * shows and raises it, lays out its controls and closes it. Finished dialogs and message boxes
 * come back through onModalDialogFinished, which takes the callback from m_modalCallback or from
 * the m_nativeMessageBoxes list. A life token, reset on destruction, tells code resuming after a
 * nested event loop or a timer whether the form still exists. Layout is computed from the design
 * size and the original positions, not from the previous result. Number conversion by locale
 * closes the code.
 */
#include "scl/ui/iform.h"

#include "config/clocalizedstringbundle.h"
#include "lum/base/eexception.h"
#include "scl/base/sclqstring.h"
#include "scl/private/cformwindowdelegate.h"
#include "scl/private/qtcustommessagebox.h"
#include "scl/private/qtformeventwatcher.h"
#include "scl/ui/boxbuttontexts.h"
#include "scl/ui/craiseguard.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/quick/cquickform.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// The window's Qt object, or null when it has none.
QObject* objectOf(const IWindow* win)
{
    // A null window and one without a Qt object give the same null, which qobject_cast passes on,
    // so callers need a single test.
    return win && win->isWindow() ? win->qObject() : nullptr;
}

// The window is the owner itself or one of its own (by parent or as a transient).
bool belongsTo(QWidget* window, QWidget* owner)
{
    // The walk starts at the window itself, so a window belongs to itself.
    for (QWidget* up = window; up != nullptr; up = up->parentWidget())
        if (up == owner)
            return true;
    // The second walk covers a dialog tied to the owner as a transient but not through widget
    // parents. When the owner has no native handle, ownerHandle is null and no step can match. The
    // owner must not be null here, while the window may be.
    QWindow* ownerHandle = owner->windowHandle();
    for (QWindow* up = window != nullptr ? window->windowHandle() : nullptr; up != nullptr;
         up = up->transientParent() ? up->transientParent() : up->parent())
        if (up == ownerHandle)
            return true;
    return false;
}

// The menu-bar hook of the control positions: a form answers for itself; any other window
// over a main window gives its visible menu bar's height.
int formMenuBarHeight(IWindow* win)
{
    if (auto* form = dynamic_cast<IForm*>(win))
        return form->menuBarHeight();
    auto* main = qobject_cast<QMainWindow*>(objectOf(win));
    QWidget* bar = main ? main->menuWidget() : nullptr;
    // The test is isHidden rather than isVisible: a bar in a window that is not shown yet is not
    // visible but still takes up its height, whereas a bar hidden explicitly counts as 0.
    return bar && !bar->isHidden() ? bar->height() : 0;
}

} // namespace

// Does nothing but counts as set, which matters: onModalDialogFinished returns early for an empty
// m_modalCallback and would then skip destroying the window. Skinned boxes are shown with it so
// that their cleanup runs.
const CModalCallback IForm::emptyCallback = [](int, bool) {};
// While this is false, createSkinnedBox returns null at once and the message box calls fall back
// to a plain box.
bool IForm::s_skinnedMessageBoxes = false;

CMessageBoxFormData::CMessageBoxFormData(int kind, const CStringUtf8& text, const CStringUtf8& caption,
                                         bool yesNo, const CStringUtf8& checkText, bool checked)
    : m_kind(kind), m_text(text), m_caption(caption), m_yesNo(yesNo ? 1 : 0), m_checkText(checkText),
      m_checked(checked ? 1 : 0)
{
    // Text of a single line gets a line break at its end. Empty text, and text with a line break
    // anywhere in it, stays as given.
    if (!m_text.empty() && !m_text.contains("\n"))
        m_text = m_text + "\n";
}

IForm::IForm()
{
    setMenuBarHeightProvider(&formMenuBarHeight);
}

IForm::~IForm()
{
    releaseOnDestruction();
}

// The token goes first, so that timers and box handlers holding a weak copy of it stop before
// anything else is taken down; then the boxes are closed and the watcher is deleted. A box
// callback may throw, and since this runs in the destructor the exception is written to the error
// stream instead of leaving it. A second call finds an empty box list and a null watcher.
void IForm::releaseOnDestruction() noexcept
{
    m_lifeToken.reset();
    try
    {
        // Open boxes are closed and told once, so no callback outlives the form unheard.
        m_modalCallback = nullptr;
        closeNativeMessageBoxes();
        dropEventWatcher();
    }
    catch (const std::exception& e)
    {
        std::cerr << "scl: error while destroying a form: " << e.what() << std::endl;
    }
    catch (...)
    {
        std::cerr << "scl: unknown error while destroying a form" << std::endl;
    }
}

// Any number other than 0 and 1 gives null, so the result must be tested. The caller receives a
// new object that it has to delete, unless the form is set to delete itself on close.
IForm* IForm::createInstance(int subsystem)
{
    if (subsystem == 0)
        return new CWidgetForm;
    if (subsystem == 1)
        return new CQuickForm;
    return nullptr;
}

// Created on first use. layoutBackground and setFormRect look at m_windowDelegate directly
// instead, so a mere resize does not create one.
CFormWindowDelegate* IForm::windowDelegate()
{
    if (!m_windowDelegate)
        m_windowDelegate = std::make_unique<CFormWindowDelegate>(this);
    return m_windowDelegate.get();
}

void IForm::requestUserAttention(bool request)
{
    windowDelegate()->requestUserAttention(request);
}

// To be paired with resumeEventWatcher, as menuBarSizeChanged does around its own size change.
// Without a watcher both calls do nothing.
void IForm::suspendEventWatcher()
{
    if (m_eventWatcher)
        m_eventWatcher->suspend();
}

void IForm::resumeEventWatcher()
{
    if (m_eventWatcher)
        m_eventWatcher->resume();
}

// The wish is remembered even when no watcher is attached. An attached watcher is told at once,
// and only when the value really changes.
void IForm::setSwipeEnabled(bool on)
{
    if (m_swipeEnabled == on)
        return;
    m_swipeEnabled = on;
    if (m_eventWatcher)
        m_eventWatcher->updateSwipeGrab(true, false);
}

void IForm::setTapAndHoldEnabled(bool on)
{
    if (m_tapAndHoldEnabled == on)
        return;
    m_tapAndHoldEnabled = on;
    if (m_eventWatcher)
        m_eventWatcher->updateTapAndHoldGrab(true, false);
}

// Climbs from a panel to the form that hosts it, because a panel is part of another window and
// cannot own one. A panel inside a panel inside a form takes two steps. Null stays null, and a
// panel whose parent is not a form is returned as it is.
IForm* IForm::walkOwner(IForm* owner)
{
    while (owner && WIN(owner)->isWindow() && owner->m_isPanel)
    {
        IForm* parent = dynamic_cast<IForm*>(WIN(owner)->parentWindow(true));
        if (!parent)
            break;
        owner = parent;
    }
    return owner;
}

QObject* IForm::createTopLevelForm(IForm* owner)
{
    // The player's input is watched from the first window on.
    CRaiseGuard::instance();
    SCL_ASSERT(!WIN(this)->isWindow() && !m_isDialog && !m_isPanel);
    // The kind flags are set before the Qt object is made, so that they already hold while
    // createUnderlyingObject and postCreateWindow run.
    m_isDialog = false;
    m_isPanel = false;
    m_constrainOnResize = true;
    owner = walkOwner(owner);
    QObject* object = createUnderlyingObject(owner ? WIN(owner) : nullptr);
    if (!object)
        return nullptr;
    WIN(this)->postCreateWindow(object, -1);
    return object;
}

// Reports failure only through isWindow staying false, which is why doModal and showModal test it
// right after the call. Unlike createTopLevelForm it accepts a form whose m_isDialog is already
// set.
void IForm::createDialog(IForm* owner)
{
    SCL_ASSERT(!WIN(this)->isWindow() && !m_isPanel);
    m_isDialog = true;
    m_isPanel = false;
    m_constrainOnResize = true;
    owner = walkOwner(owner);
    if (QObject* object = createUnderlyingObject(owner ? WIN(owner) : nullptr))
        WIN(this)->postCreateWindow(object, -1);
    if (WIN(this)->isWindow())
    {
        // Window-modal is the starting point: the dialog blocks its owner but not unrelated
        // windows. createSkinnedBox widens this to application-modal when the box has no owner.
        WIN(this)->setModality(Qt::WindowModal, false);
        updateData(false);
    }
}

// The parent is used as given, without walkOwner, so a panel can sit inside another panel.
QObject* IForm::createPanel(IWindow* parent)
{
    SCL_ASSERT(!WIN(this)->isWindow() && !m_isDialog);
    m_isDialog = false;
    m_isPanel = true;
    m_constrainOnResize = false;
    QObject* object = createUnderlyingObject(parent);
    if (!object)
        return nullptr;
    WIN(this)->postCreateWindow(object, -1);
    return object;
}

void IForm::attachEventWatcher()
{
    SCL_ASSERT(m_eventWatcher == nullptr);
    m_eventWatcher = createEventWatcher();
}

void IForm::dropEventWatcher()
{
    // The member is cleared before the deletion, so whatever runs while the watcher is being
    // destroyed finds no watcher instead of a half-destroyed one.
    QtFormEventWatcher* watcher = m_eventWatcher;
    m_eventWatcher = nullptr;
    delete watcher;
}

// Returns false only when the close was refused, by formMayClose for a panel or by the window's
// own close for a top-level form. A form without a window counts as closed already.
bool IForm::closeForm(int result)
{
    IWindow* win = WIN(this);
    if (!win->isWindow())
        return true;
    setModalResult(result);
    if (m_isDialog)
    {
        if (win->isVisible())
        {
            // A visible dialog is only ended here, not destroyed. doModal destroys the window once
            // exec has returned, and a run started by showModal does it from a timer; destroying
            // it here would pull the dialog from under its own event loop.
            endModal(result);
            return true;
        }
    }
    else if (m_isPanel)
    {
        // A panel does not go through the window's close, so it is asked and told directly.
        if (!formMayClose())
            return false;
        formClosed(result);
    }
    else if (!win->close())
        return false;
    // Closing may already have destroyed the window, hence the second test.
    if (win->isWindow())
        win->destroyWindow();
    return true;
}

// The result is a property of the Qt object and so disappears with the window. It has to be read
// before destroyWindow; modalResult gives 0 afterwards, the same as for a result that was never
// set.
void IForm::setModalResult(int result)
{
    if (QObject* o = objectOf(WIN(this)))
        o->setProperty("sclDlgModalResult", result);
}

int IForm::modalResult() const
{
    const QObject* o = objectOf(WIN(this));
    return o ? o->property("sclDlgModalResult").toInt() : 0;
}

// A form that is not a panel, or has no window, is its own host. For a panel the walk skips
// ancestors that are not forms and those that are panels with a window. Null means a panel outside
// any form, and callers must expect it.
IForm* IForm::hostForm()
{
    IWindow* win = WIN(this);
    if (!win->isWindow() || !m_isPanel)
        return this;
    for (IWindow* p = win->parentWindow(true); p; p = p->parentWindow(true))
    {
        auto* form = dynamic_cast<IForm*>(p);
        if (form && (!p->isWindow() || !form->m_isPanel))
            return form;
    }
    return nullptr;
}

bool IForm::isActiveForm(bool includeMessageBoxes)
{
    IForm* host = hostForm();
    if (!host)
        return false;
    auto* hostWidget = dynamic_cast<CWidgetWindow*>(WIN(host));
    QWidget* candidate = hostWidget ? hostWidget->qWidget() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    // With this option an open modal window stands in for the form. The search for a foreign box
    // concerns plain QMessageBox windows; any other active modal leaves foreignBox false and is
    // taken as the form's own.
    if (includeMessageBoxes && modal)
    {
        // A plain box is the form's own when the form opened it or it belongs to the form's window.
        bool foreignBox = qobject_cast<QMessageBox*>(modal) != nullptr &&
                          (candidate == nullptr || !belongsTo(modal, candidate));
        for (const CBoxEntry& e : m_nativeMessageBoxes)
            foreignBox = foreignBox && e.box != modal;
        if (!foreignBox)
            candidate = modal;
    }
    // Being the active modal widget is enough even when it is not the active window, but the
    // application itself must be in the foreground.
    return candidate &&
           (candidate == QApplication::activeWindow() || candidate == QApplication::activeModalWidget()) &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool IForm::isBorderless() const
{
    const QObject* o = objectOf(WIN(this));
    return o && o->property("sclBorderlessFlag").toBool();
}

CSize IForm::contentSize() const
{
    const IWindow* win = WIN(this);
    if (!win->isWindow())
        return baseSize();
    const CPosition c = win->clientRect();
    // The part left for controls: a client area of 800 by 620 with a menu bar of 20 and no left
    // offset gives 800 by 600. Without a window the design or image size stands in.
    return CSize(c.width - contentOffsetX(), c.height - menuBarHeight());
}

void IForm::setMinimized()
{
    if (m_isPanel || (windowState() & Qt::WindowMinimized))
        return;
    setWindowState(windowState() | Qt::WindowMinimized);
}

void IForm::setMaximized()
{
    if (m_isPanel || (windowState() & Qt::WindowMaximized) || WIN(this)->isFullScreen())
        return;
    // This must come before the maximized state is set: bringToFront calls showNormal on a
    // minimized form, and that clears the maximized bit too.
    bringToFront();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void IForm::activate()
{
    if (m_isPanel || WIN(this)->isActive())
        return;
    activateWindow();
}

void IForm::showNormal()
{
    if (m_isPanel)
        return;
    // All three states are cleared together, so a form that was maximized and then minimized
    // returns at its normal size, not maximized. Other state bits are kept.
    const int mask = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    const int state = windowState();
    if (state & mask)
        setWindowState(state & ~mask);
}

namespace
{

// The shown dialogs that belong to the window (their transient parent is its own), the modal ones
// last, then theirs in turn.
std::vector<QWidget*> ownedDialogs(QWidget* owner)
{
    std::vector<QWidget*> found;
    QWindow* handle = owner != nullptr ? owner->windowHandle() : nullptr;
    if (handle == nullptr)
        return found;
    // Two passes put the dialogs that are not modal before the modal ones, so that raising them in
    // list order leaves the modal ones on top.
    for (const bool modal : {false, true})
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != owner && top->isVisible() && top->windowHandle() != nullptr &&
                top->windowHandle()->transientParent() == handle &&
                (top->windowType() == Qt::Dialog || top->windowType() == Qt::Sheet) &&
                (top->windowModality() != Qt::NonModal) == modal)
            {
                found.push_back(top);
                // Each dialog is followed directly by its own dialogs. With a plain dialog A and a
                // modal dialog B that opened C, the list is A, B, C.
                for (QWidget* inner : ownedDialogs(top))
                    found.push_back(inner);
            }
    return found;
}

// A window the program raises keeps its dialogs in front of it: without a window manager to stack
// them, a dialog would otherwise slide under its owner, and a modal one would lock the owner unseen.
// The modal dialog that blocks the owner takes the keyboard in the owner's place. False when the
// owner has no shown dialog.
bool raiseOwnedDialogs(IWindow* win, bool activate)
{
    auto* owner = qobject_cast<QWidget*>(objectOf(win));
    const std::vector<QWidget*> dialogs = ownedDialogs(owner);
    QWidget* modal = nullptr;
    for (QWidget* dialog : dialogs)
    {
        // Every raise goes above the previous one, so the list order becomes the stacking order.
        // The last modal dialog found is the one that gets the keyboard.
        dialog->raise();
        if (dialog->windowModality() != Qt::NonModal)
            modal = dialog;
    }
    if (activate && modal != nullptr)
        modal->activateWindow();
    return !dialogs.empty();
}

// The application-modal window open over the program that blocks the raised window: it blocks
// every window of the program but its own, so none of those may come over it.
QWidget* blockingModal(IWindow* raised)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal->windowModality() != Qt::ApplicationModal)
        return nullptr;
    auto* own = qobject_cast<QWidget*>(objectOf(raised));
    // A raised window that belongs to the modal one is not blocked by it, so nothing has to be put
    // back in front of it.
    return own == nullptr || belongsTo(own->window(), modal) ? nullptr : modal;
}

// The application-modal window stays in front of a window the program raised, with its own dialogs
// above it; with `activate` it keeps the keyboard.
void keepModalInFront(QWidget* modal, bool activate)
{
    if (modal == nullptr)
        return;
    modal->raise();
    for (QWidget* dialog : ownedDialogs(modal))
        dialog->raise();
    // The test avoids activating a window that already has the keyboard.
    if (activate && !modal->isActiveWindow())
        modal->activateWindow();
}

} // namespace

// For a panel this raises its host. The form has to be shown and restored from the minimized state
// before it can be activated. Then the form, its dialogs and a blocking modal window are raised in
// this order, since the last one raised ends on top.
void IForm::bringToFront()
{
    IForm* host = hostForm();
    if (!host || !WIN(host)->isWindow())
        return;
    IWindow* win = WIN(host);
    if (win->isHidden())
        win->showWindowImmediately(true);
    if (host->windowState() & Qt::WindowMinimized)
        host->showNormal();
    // Undoes what bringToFrontUnasked may have set up in the guard with cameForward: this call
    // brings the window forward outright.
    if (auto* w = qobject_cast<QWidget*>(objectOf(win)))
        CRaiseGuard::instance().release(w->windowHandle());
    // An open application-modal window keeps the keyboard: the form only comes in front beneath it.
    QWidget* modal = blockingModal(win);
    if (modal == nullptr)
        host->activate();
    win->raise();
    raiseOwnedDialogs(win, modal == nullptr);
    keepModalInFront(modal, true);
}

// Needs an existing window, because the mark is a property of its Qt object. The mark is set
// before the flags, so isBorderless already answers true while the flags and the style sheet are
// applied. A second call, or one on a panel, does nothing.
void IForm::setBorderless()
{
    if (m_isPanel || isBorderless())
        return;
    IWindow* win = WIN(this);
    objectOf(win)->setProperty("sclBorderlessFlag", true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (auto* w = qobject_cast<QWidget*>(objectOf(win)))
        w->setAttribute(Qt::WA_TranslucentBackground);
    win->applyStyleSheet();
}

void IForm::applyFixedWindowFlags()
{
    if (m_isPanel)
        return;
    unsigned flags = windowFlags();
    const unsigned all =
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;
    // Dialogs and modal forms lose the minimize, maximize and help buttons; other forms keep the
    // minimize button.
    if ((m_isDialog && WIN(this)->isWindow()) || WIN(this)->isModal())
        flags &= ~all;
    else
        flags &= ~unsigned(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
    if (!isBorderless())
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
}

namespace
{

QWindow* nativeWindowOf(IWindow* win)
{
    auto* w = qobject_cast<QWidget*>(objectOf(win));
    return w ? w->windowHandle() : nullptr;
}

// The program's shown pop-ups (a dropped-down menu of a bar, a context menu, its submenus), each
// after the pop-up it opened from.
std::vector<QWidget*> openPopups()
{
    std::vector<std::pair<int, QWidget*>> found;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (!top->isVisible() || top->windowType() != Qt::Popup)
            continue;
        // The depth is the number of pop-ups among the parents: 0 for a menu, 1 for its submenu, 2
        // for a submenu of that.
        int depth = 0;
        for (QWidget* up = top->parentWidget(); up != nullptr; up = up->parentWidget())
            depth += up->windowType() == Qt::Popup ? 1 : 0;
        found.emplace_back(depth, top);
    }
    // A stable sort leaves pop-ups of equal depth in the order Qt listed them. Raised in this
    // order, a submenu ends above the menu it came from.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> popups;
    for (const auto& entry : found)
        popups.push_back(entry.second);
    return popups;
}

// The shown windows of forms kept above the forms the program raises, other than `raised` and
// those that belong to it.
std::vector<QWidget*> keptAboveRaised(IWindow* raised)
{
    std::vector<QWidget*> kept;
    auto* own = qobject_cast<QWidget*>(objectOf(raised));
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (!top->isVisible() || top->windowHandle() == nullptr ||
            (own != nullptr && belongsTo(top, own->window())))
            continue;
        const auto* form = dynamic_cast<const IForm*>(IWindow::windowFromQObject(top));
        // A kept form contributes just its window, as raiseKept lifts its dialogs along with it. A
        // form that keeps only its dialogs above contributes those and may itself be covered.
        if (form != nullptr && form->isKeptAboveRaisedForms())
            kept.push_back(top);
        else if (form != nullptr && form->areOwnedDialogsKeptAboveRaisedForms())
            for (QWidget* dialog : ownedDialogs(top))
                if (own == nullptr || !belongsTo(dialog, own->window()))
                    kept.push_back(dialog);
    }
    return kept;
}

// The kept windows come back over a raised form, each with its own dialogs above it.
void raiseKept(const std::vector<QWidget*>& kept)
{
    for (QWidget* window : kept)
    {
        window->raise();
        for (QWidget* dialog : ownedDialogs(window))
            dialog->raise();
    }
}

} // namespace

// Brings the form forward without taking the keyboard from a menu, a kept window or the window the
// guard reports as in use. If none of these exists it is a plain bringToFront followed by putting
// the kept windows back on top. Popups, kept windows and the active window are read before
// anything is raised or shown, because those steps can change them.
void IForm::bringToFrontUnasked()
{
    IForm* host = hostForm();
    if (!host || !WIN(host)->isWindow())
        return;
    IWindow* win = WIN(host);
    CRaiseGuard& guard = CRaiseGuard::instance();
    // An open menu is the player's: the form comes in front beneath it and leaves it the keyboard.
    const std::vector<QWidget*> popups = openPopups();
    // So is a window kept above raised forms, which keeps the keyboard while it holds it.
    const std::vector<QWidget*> kept = keptAboveRaised(win);
    // The keyboard counts as held by a kept window also when one of the dialogs belonging to it is
    // active.
    const bool keptActive = std::any_of(kept.begin(), kept.end(),
                                        [](QWidget* window)
                                        {
                                            QWidget* active = QApplication::activeWindow();
                                            return active != nullptr && belongsTo(active, window);
                                        });
    QWindow* inUse = guard.windowInUse(nativeWindowOf(win));
    if (popups.empty() && inUse == nullptr && !keptActive)
    {
        bringToFront();
        raiseKept(kept);
        keepModalInFront(blockingModal(win), false);
        return;
    }
    if (win->isHidden())
    {
        // Showing a window normally activates it, so the attribute is switched on just for this
        // call and then put back to its earlier value. Left on, it would keep later, wanted
        // showings from activating the form.
        auto* w = qobject_cast<QWidget*>(objectOf(win));
        const bool quiet = w != nullptr && w->testAttribute(Qt::WA_ShowWithoutActivating);
        if (w != nullptr)
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        win->showWindowImmediately(true);
        if (w != nullptr)
            w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
    if (host->windowState() & Qt::WindowMinimized)
        host->showNormal();
    // The order is the stacking from bottom to top: the form, its dialogs, the kept windows, a
    // blocking modal window and finally the open menus.
    win->raise();
    raiseOwnedDialogs(win, false);
    raiseKept(kept);
    keepModalInFront(blockingModal(win), false);
    // Without a window manager to keep them on top, the menus would go under the raised window.
    for (QWidget* popup : popups)
        popup->raise();
    if (inUse != nullptr)
        guard.cameForward(nativeWindowOf(win), inUse);
    else
        guard.cameForward(nativeWindowOf(win));
}

// Centers over the root window when there is one, otherwise within the available area of the
// screen. It does nothing without a window or while the window's rectangle is empty.
void IForm::centerOnScreen()
{
    IWindow* win = WIN(this);
    if (!win->isWindow())
        return;
    IWindow* root = win->rootWindow(true);
    QWindow* native = nativeWindowOf(win);
    if (!native && root)
        native = nativeWindowOf(root);
    // The screen comes from the form's native window or that of its root, then from the desktop's
    // answer for the widget, and at last from the primary screen.
    QRect screenArea;
    if (native && native->screen())
        screenArea = native->screen()->availableGeometry();
    else if (auto* w = qobject_cast<QWidget*>(objectOf(win)))
        screenArea = QApplication::desktop()->availableGeometry(w);
    else if (QScreen* primary = QGuiApplication::primaryScreen())
        screenArea = primary->availableGeometry();
    const CPosition screen(screenArea, 0, 0);
    const CPosition area = root ? root->windowRect() : screen;
    CPosition rect = win->windowRect();
    if (rect.isEmpty())
        return;
    // The frame is the difference between the outer and the client rectangle. When that is below
    // 1, as before the frame is known, 8 and 20 are used. Panels and borderless forms have no
    // frame to allow for.
    int frameW = 0;
    int frameH = 0;
    if (!(m_isPanel || isBorderless()))
    {
        const CPosition client = win->clientRect();
        frameW = rect.width - client.width;
        if (frameW < 1)
            frameW = 8;
        frameH = rect.height - client.height;
        if (frameH < 1)
            frameH = 20;
    }
    // For an area of 1000 by 800 at the origin, a window of 400 by 300 and a frame of 8 by 20, x
    // is (1000 - 8 - 400) / 2 = 296 and y is (800 - 20 - 300) / 2 = 240.
    rect = CPosition((area.width - frameW - rect.width) / 2 + area.left(),
                     (area.height - frameH - rect.height) / 2 + area.top(), rect.width, rect.height);
    // Only a position taken from a root window needs this: the root can stand partly off the
    // screen, and centering over it would put the form there too.
    if (root)
        clampToScreen(rect, screen, frameW, frameH);
    // A window larger than the screen keeps its top-left corner, and its title bar, on it.
    if (rect.left() < screen.left())
        rect.x = screen.left();
    if (rect.top() < screen.top())
        rect.y = screen.top();
    win->setWindowRect(rect);
}

// Moves the rectangle into the area without changing its size, each axis on its own. Both
// comparisons use the size without the frame; the frame is subtracted only when a position is
// worked out.
void IForm::clampToScreen(CPosition& rect, const CPosition& area, int frameWidth, int frameHeight)
{
    CPosition r(rect.left(), rect.top(), rect.width, rect.height);
    // A width of 1200 in an area of 1000 with a frame of 8 is centered at (1000 - 8 - 1200) / 2 =
    // -104 from the left edge, which centerOnScreen then moves back to the edge. A width of 400
    // that passes a right edge at 1920 is put at 1920 - 8 - 400 = 1512.
    if (area.width < r.width)
        r.x = (area.width - frameWidth - r.width) / 2 + area.left();
    else if (r.left() < area.left())
        r.x = area.left();
    else if (area.right() < r.right())
        r.x = area.right() - frameWidth - r.width;
    if (area.height < r.height)
        r.y = (area.height - frameHeight - r.height) / 2 + area.top();
    else if (r.top() < area.top())
        r.y = area.top();
    else if (area.bottom() < r.bottom())
        r.y = area.bottom() - frameHeight - r.height;
    rect = r;
}

void IForm::applyOwnerScreen(QWidget* widget)
{
    if (!widget)
        return;
    const QVariant v = widget->property("ownerScreen");
    if (!v.isValid())
        return;
    // The property is a request for one use. It is cleared before the move, so a call made during
    // or after the move does not apply it again.
    widget->setProperty("ownerScreen", QVariant());
    auto* screen = qobject_cast<QScreen*>(v.value<QObject*>());
    QWindow* native = widget->windowHandle();
    if (screen && native && native->screen() != screen)
    {
        // The position held for the old screen, so the form is centered anew on the one it was
        // moved to.
        native->setScreen(screen);
        if (auto* form = dynamic_cast<IForm*>(IWindow::windowFromQObject(widget)))
            form->centerOnScreen();
    }
}

void IForm::reportIncorrectValue(int ctrlId)
{
    // The focus moves before the box opens, so that the user is back at the wrong field when the
    // box closes. An unknown id just leaves the focus where it was.
    if (IWindow* child = WIN(this)->findChildWindow(ctrlId))
        child->setFocus();
    CStringUtf8 caption;
    WIN(this)->getText(caption);
    bool checked = false;
    showNativeMessageBox(
        Warning, CLocalizedStringBundle::instanceGetText("error-message.dialog-data.incorrect-value-entered"),
        caption, false, false, CStringUtf8(), &checked);
}

// ---- modal runs

IWindow* IForm::resolveModalOwner(IWindow* owner)
{
    // Picks the window a new modal dialog should belong to. If a modal window is already open
    // under the same root as the requested owner, the new dialog is stacked on that one, since its
    // blocked owner could not serve it.
    if (!owner)
        return nullptr;
    QObject* modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QGuiApplication::modalWindow();
    if (!modal)
        return owner;
    IWindow* modalWin = IWindow::windowFromQObject(modal);
    if (!modalWin || modalWin == WIN(this))
        return owner;
    IWindow* modalRoot = modalWin->rootWindow(true);
    IWindow* ownerRoot = owner->rootWindow(true);
    // A window without a root stands for itself. A modal window under a different root leaves the
    // requested owner in place.
    if ((modalRoot ? modalRoot : modalWin) != (ownerRoot ? ownerRoot : owner))
        return owner;
    // A form that already has its window is given the new parent here; one without a window gets
    // it when createDialog runs with the returned owner.
    if (WIN(this)->isWindow())
        WIN(this)->setParent(modalWin);
    return modalWin;
}

namespace
{

// Without a window manager the keyboard goes nowhere when the active dialog closes: it goes back to
// the dialog's owner, as a window manager gives it, so that the owner's shortcuts and first click
// act at once.
void giveKeyboardToOwner(QWidget* closed)
{
    QWidget* owner =
        closed != nullptr && closed->parentWidget() != nullptr ? closed->parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible())
        return;
    QWidget* active = QApplication::activeWindow();
    // If another visible window has become active meanwhile, for instance one opened by the
    // callback, the keyboard stays there.
    if (active != nullptr && active != closed && active->isVisible())
        return;
    owner->activateWindow();
}

} // namespace

// Blocks in a nested event loop and returns the dialog's code, or 0 when no dialog could be
// created. The window is destroyed after the run, so anything needed from its controls must be
// taken before the dialog ends.
int IForm::doModal(IForm* owner, bool showInactive)
{
    owner = walkOwner(owner);
    IWindow* ownerWin = resolveModalOwner(owner ? WIN(owner) : nullptr);
    if (!WIN(this)->isWindow())
        createDialog(FORM(ownerWin));
    if (!WIN(this)->isWindow())
        return 0;
    if (showInactive)
        if (auto* w = qobject_cast<QWidget*>(objectOf(WIN(this))))
            CFormWindowDelegate::showWithoutActivating(w);
    QPointer<QObject> guard = objectOf(WIN(this));
    auto* dialog = qobject_cast<QDialog*>(guard.data());
    if (!dialog)
        return 0;
    // Handlers running inside exec can delete this form. The weak copy is on the stack and shows
    // that; in that case no member may be touched and only the code is returned.
    std::weak_ptr<int> alive = m_lifeToken;
    const int result = dialog->exec();
    if (alive.expired())
        return result;
    // This precedes destroyWindow because the owner is found through the closed dialog's parent.
    // The pointer is null if the dialog is gone already, and then nothing happens.
    giveKeyboardToOwner(qobject_cast<QWidget*>(guard.data()));
    if (guard && WIN(this)->isWindow())
        WIN(this)->destroyWindow();
    return result;
}

// Returns at once; the callback gets the result later from onModalDialogFinished. If no window
// could be created the callback is answered here with (0, false), and a form with m_deleteOnClose
// is gone when this returns, so callers must not use it afterwards.
void IForm::showModal(IForm* owner, CModalCallback callback, bool showInactive)
{
    owner = walkOwner(owner);
    IWindow* ownerWin = resolveModalOwner(owner ? WIN(owner) : nullptr);
    if (!WIN(this)->isWindow())
        createDialog(FORM(ownerWin));
    if (!WIN(this)->isWindow())
    {
        if (callback)
            callback(0, false);
        if (m_deleteOnClose)
            delete this;
        return;
    }
    auto* w = qobject_cast<QWidget*>(objectOf(WIN(this)));
    // Qt turns a window application-modal through this attribute only when it has no modality yet,
    // so the window modality set by createDialog stays in force.
    if (w)
        w->setAttribute(Qt::WA_ShowModal);
    if (showInactive)
        CFormWindowDelegate::showWithoutActivating(w);
    m_modalCallback = std::move(callback);
    WIN(this)->showWindow(true);
}

// done() emits finished, which leads to onModalDialogFinished or lets exec in doModal return. The
// form must be a dialog with a window.
void IForm::endModal(int result)
{
    SCL_ASSERT(WIN(this)->isWindow() && m_isDialog);
    if (auto* dialog = qobject_cast<QDialog*>(objectOf(WIN(this))))
        dialog->done(result);
}

void IForm::showWindowModal()
{
    IWindow* win = WIN(this);
    if (!win->isWindow())
    {
        // As in showModal, the form may delete itself here, and callers must not use it after the
        // call.
        if (m_deleteOnClose)
            delete this;
        return;
    }
    auto* w = qobject_cast<QWidget*>(objectOf(win));
    QWidget* modal = QApplication::activeModalWidget();
    // If a modal window with the same parent is already open, this form closes itself with -1
    // instead of competing with it for that parent.
    if (modal && w && modal != w && modal->parent() == w->parent())
    {
        closeForm(-1);
        return;
    }
    win->setModality(Qt::WindowModal, false);
    setWindowFlags(Qt::Dialog);
    win->showWindow(true);
}

// Serves two cases told apart by the sender: the form's own dialog, started by showModal, or a
// message box found in m_nativeMessageBoxes. Senders that match neither are ignored.
void IForm::onModalDialogFinished(QObject* sender, int result)
{
    IWindow* win = WIN(this);
    if (sender && sender == objectOf(win))
    {
        SCL_ASSERT(m_isDialog == true);
        if (!m_modalCallback)
            return;
        bool checked = false;
        // The checked flag of the form's own dialog is the state of the first check box found that
        // is not hidden; without such a box it is false.
        if (auto* w = qobject_cast<QWidget*>(sender))
            for (QCheckBox* box : w->findChildren<QCheckBox*>())
                if (!box->isHidden())
                {
                    checked = box->checkState() == Qt::Checked;
                    break;
                }
        // The callback is taken out of the member before it runs, so it can start another run on
        // the form without being overwritten or called twice.
        CModalCallback callback = std::move(m_modalCallback);
        m_modalCallback = nullptr;
        QPointer<QObject> object = sender;
        callback(result, checked);
        giveKeyboardToOwner(qobject_cast<QWidget*>(object.data()));
        // The window goes after the callback, outside it.
        std::weak_ptr<int> alive = m_lifeToken;
        QTimer::singleShot(0,
                           [object, alive, this]()
                           {
                               // The form can be destroyed between the callback and this timer.
                               // The window is compared again as well, because the form may have
                               // been given a new one in the meantime, and that must stay.
                               if (alive.expired())
                                   return;
                               if (object && WIN(this)->isWindow() && objectOf(WIN(this)) == object)
                                   WIN(this)->destroyWindow();
                               if (m_deleteOnClose)
                                   delete this;
                           });
        return;
    }

    auto it = std::find_if(m_nativeMessageBoxes.begin(), m_nativeMessageBoxes.end(),
                           [sender](const CBoxEntry& e) { return e.box == sender; });
    // A missing entry is normal: a box closed by the program leaves the list before it is closed,
    // and its callback is answered by the closing method.
    if (it == m_nativeMessageBoxes.end())
        return;
    if (it->cursorSet)
        QGuiApplication::restoreOverrideCursor();
    const bool yesNo = it->yesNo;
    // The callback is moved out and the entry erased before the call, so a callback that opens or
    // closes boxes meets a list without this one.
    CModalCallback callback = std::move(it->callback);
    m_nativeMessageBoxes.erase(it);
    if (!callback)
        return;
    bool checked = false;
    IForm* skinned = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(sender))
    {
        // A plain box arrives with 1 for agreement and 0 for the rest. On a yes/no box 1 becomes 5
        // and 0 becomes 6; on an OK box they stay 1 and 0. Callers thus see the same codes as from
        // a skinned box, whose result is passed on unchanged.
        result = result == 1 ? (yesNo ? 5 : 1) : (yesNo ? 6 : 0);
        checked = box->checkBox() && box->checkBox()->isChecked();
    }
    else if ((skinned = dynamic_cast<IForm*>(IWindow::windowFromQObject(sender))))
    {
        auto* data = dynamic_cast<CMessageBoxFormData*>(skinned);
        checked = data && data->isChecked();
    }
    // The check state has been read by now, so the box form can be scheduled for deletion before
    // the callback runs.
    if (skinned)
        QtFormEventWatcher::scheduleFormDeletion(m_eventWatcher, skinned);
    // The callback comes last and no member is used after it.
    callback(result, checked);
}

// ---- message boxes

namespace
{

// With both pointers null there is no visible owner, and buildBox makes the box application-modal
// instead of window-modal.
struct COwner
{
    QWidget* widget = nullptr;
    QWindow* window = nullptr;
};

COwner messageBoxOwner(IWindow* win)
{
    COwner o;
    if (!win->isWindow())
        return o;
    IWindow* top = win->isTopLevel() ? win : win->rootWindow(false);
    // A hidden owner is not used, so the box then stands alone.
    if (top && top->isVisible())
    {
        o.widget = qobject_cast<QWidget*>(objectOf(top));
        o.window = o.widget ? o.widget->windowHandle() : nullptr;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && o.widget && o.widget->isAncestorOf(modal))
    {
        o.widget = modal;
        o.window = modal->windowHandle();
    }
    return o;
}

QtCustomMessageBox* buildBox(const COwner& owner, int kind, const CStringUtf8& text,
                             const CStringUtf8& caption, bool yesNo, const CStringUtf8& checkText,
                             bool checked, bool async)
{
    auto* box = new QtCustomMessageBox(owner.widget, owner.window);
    // A box shown without blocking deletes itself on closing. A blocking one must not, since its
    // caller still reads the clicked button and the check box after exec and then deletes it.
    if (async)
        box->setAttribute(Qt::WA_DeleteOnClose);
    box->setText(toQString(text));
    box->setWindowTitle(toQString(caption));
    // The kind is cast straight to Qt's icon type, so the kinds used by the callers must have the
    // values of QMessageBox::Icon.
    box->setIcon(static_cast<QMessageBox::Icon>(kind));
    box->setWindowModality(owner.widget || owner.window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Set after the modality on purpose: on a window without a modality this attribute would
    // select application-modal.
    if (async)
        box->setAttribute(Qt::WA_ShowModal);
    QPushButton* first = box->addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Yes or OK is the default, so Enter agrees.
    box->setDefaultButton(first);
    if (yesNo)
        box->addButton(QMessageBox::No);
    applyBoxButtonTexts(*box);
    if (!checkText.empty())
    {
        auto* check = new QCheckBox(toQString(checkText));
        check->setChecked(checked);
        // The box takes ownership of the check box.
        box->setCheckBox(check);
    }
    return box;
}

} // namespace

IForm* IForm::skinnedBoxOwner()
{
    IWindow* win = WIN(this);
    return win->isWindow() && win->isVisible() ? this : nullptr;
}

// Returns null whenever a skinned box is not possible: switched off, no form supplied, an error
// during creation, or a window that is not a QDialog. The caller then shows a plain box. The
// half-built form is deleted by the unique_ptr in these cases.
IForm* IForm::createSkinnedBox(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                               const CStringUtf8& checkText, bool checked)
{
    if (!s_skinnedMessageBoxes)
        return nullptr;
    std::unique_ptr<IForm> form{
        createMessageBoxForm(CMessageBoxFormData(kind, text, caption, yesNo, checkText, checked))};
    if (!form)
        return nullptr;
    IForm* owner = skinnedBoxOwner();
    try
    {
        form->createDialog(owner);
    }
    catch (const std::exception& e)
    {
        std::cerr << "scl: skinned message box failed, a plain one is shown: " << e.what() << std::endl;
        return nullptr;
    }
    if (!WIN(form.get())->isWindow() || !qobject_cast<QDialog*>(objectOf(WIN(form.get()))))
        return nullptr;
    // Without a visible owner there is no window to block, so the box blocks the whole
    // application, as a plain box does in that case.
    if (!owner)
        WIN(form.get())->setModality(Qt::ApplicationModal, true);
    // Over the middle of its owner (or the screen), where a box is looked for.
    form->centerOnScreen();
    // Ownership passes to the caller: the blocking variant holds it in a unique_ptr, the other
    // marks the form to delete itself.
    return form.release();
}

// Blocks until the box is answered and returns a QMessageBox button value for skinned and plain
// boxes alike. The checked pointer may be null; it gives the starting state and is written back
// only on Yes or OK, so a refusal leaves the caller's value as it was.
int IForm::showNativeMessageBox(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                bool showInactive, const CStringUtf8& checkText, bool* checked)
{
    bool initial = checked && *checked;
    if (std::unique_ptr<IForm> skinned{createSkinnedBox(kind, text, caption, yesNo, checkText, initial)})
    {
        IForm* ownerForm = skinnedBoxOwner();
        QWidget* boxWidget = qobject_cast<QWidget*>(objectOf(WIN(skinned.get())));
        // The entry lets the closing methods end this box from outside while it runs. Its callback
        // is null because the answer goes back as the return value.
        m_nativeMessageBoxes.push_back({boxWidget, yesNo, nullptr});
        QPointer<QObject> formObject = objectOf(WIN(this));
        // Remembers whether there was a Qt object at all: a null pointer after the run means a
        // lost window only if there was one before.
        const bool hadForm = !formObject.isNull();
        std::weak_ptr<int> alive = m_lifeToken;
        // The dialog goes with the run, so its entry leaves when it finishes.
        if (auto* dialog = qobject_cast<QDialog*>(boxWidget))
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [this, alive, boxWidget](int)
                             {
                                 if (!alive.expired())
                                     unregisterNativeMessageBox(boxWidget);
                             });
        // The arrow replaces a wait cursor while the user has to answer. The cursor overrides form
        // a stack, so each one set needs exactly one restore, done here right after the run.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const int code = skinned->doModal(ownerForm, showInactive);
        QGuiApplication::restoreOverrideCursor();
        if (!checkText.empty() && checked && (code == 1 || code == 5))
            if (auto* data = dynamic_cast<CMessageBoxFormData*>(skinned.get()))
                *checked = data->isChecked();
        // Removes the entry if it is still there, but leaves the list alone when the form, or the
        // window it had, went away during the run.
        if (!alive.expired() && (!hadForm || formObject))
            unregisterNativeMessageBox(boxWidget);
        // Translates the codes of the box form into button values: 1, 5 and 6 become Ok, Yes and
        // No, and anything else, such as the 0 of a box closed by the program, becomes Cancel.
        switch (code)
        {
        case 1:
            return QMessageBox::Ok;
        case 5:
            return QMessageBox::Yes;
        case 6:
            return QMessageBox::No;
        default:
            return QMessageBox::Cancel;
        }
    }
    const COwner owner = messageBoxOwner(WIN(this));
    // If the owner widget is destroyed during exec it takes the box with it; the QPointer then
    // turns null, which the code below reads as No or Cancel.
    QPointer<QtCustomMessageBox> box = buildBox(owner, kind, text, caption, yesNo, checkText, initial, false);
    if (showInactive)
        CFormWindowDelegate::showWithoutActivating(box);
    m_nativeMessageBoxes.push_back({box.data(), yesNo, nullptr});
    QPointer<QObject> formObject = objectOf(WIN(this));
    const bool hadForm = !formObject.isNull();
    QWidget* boxWidget = box.data();
    std::weak_ptr<int> alive = m_lifeToken;
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int code = box->exec();
    QGuiApplication::restoreOverrideCursor();

    int result;
    if (!box || code == -1)
        result = yesNo ? QMessageBox::No : QMessageBox::Cancel;
    else
    {
        QAbstractButton* clicked = box->clickedButton();
        // When no button was clicked the result is NoButton, which askQuestion treats as not Yes.
        result = clicked ? box->standardButton(clicked) : QMessageBox::NoButton;
        if ((result == QMessageBox::Yes || result == QMessageBox::Ok) && !checkText.empty() && checked &&
            box->checkBox())
            *checked = box->checkBox()->isChecked();
    }
    if (!alive.expired() && (!hadForm || formObject))
        unregisterNativeMessageBox(boxWidget);
    // Deleting does nothing if the box went away during the run.
    delete box.data();
    return result;
}

// Returns at once and reports through the callback. The entry is added before the box is shown,
// because onModalDialogFinished finds the callback by looking the box up there.
void IForm::showNativeMessageBox(int kind, const CStringUtf8& text, const CStringUtf8& caption, bool yesNo,
                                 bool showInactive, const CStringUtf8& checkText, bool checked,
                                 CModalCallback callback)
{
    if (IForm* skinned = createSkinnedBox(kind, text, caption, yesNo, checkText, checked))
    {
        auto* dialog = qobject_cast<QDialog*>(objectOf(WIN(skinned)));
        m_nativeMessageBoxes.push_back({dialog, yesNo, std::move(callback), true});
        // With a watcher the signal goes through it, so the connection ends when the watcher is
        // deleted. Without one a lambda calls onModalDialogFinished directly.
        if (m_eventWatcher)
            QObject::connect(dialog, &QDialog::finished, m_eventWatcher,
                             &QtFormEventWatcher::onModalDialogFinished);
        else
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [this, dialog](int r) { onModalDialogFinished(dialog, r); });
        // The matching restore is made by whoever takes the entry off the list,
        // onModalDialogFinished or a closing method, guided by the true given to the entry as its
        // last value.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        // The box form goes after its completion, also when closed on the program's behalf.
        skinned->m_deleteOnClose = true;
        // The user's callback is in the entry of this form. The box form itself only needs a
        // callback that counts as set, so that it destroys its window and deletes itself.
        skinned->showModal(skinnedBoxOwner(), emptyCallback, showInactive);
        return;
    }
    const COwner owner = messageBoxOwner(WIN(this));
    QtCustomMessageBox* box = buildBox(owner, kind, text, caption, yesNo, checkText, checked, true);
    if (showInactive)
        CFormWindowDelegate::showWithoutActivating(box);
    m_nativeMessageBoxes.push_back({box, yesNo, std::move(callback), true});
    if (m_eventWatcher)
        QObject::connect(box, &QDialog::finished, m_eventWatcher, &QtFormEventWatcher::onModalDialogFinished);
    else
    {
        // A form without window still hears its box, while it lives.
        std::weak_ptr<int> alive = m_lifeToken;
        QObject::connect(box, &QDialog::finished, box,
                         [this, box, alive](int r)
                         {
                             if (alive.expired())
                                 return;
                             // Reduces the button value to the 1 or 0 that onModalDialogFinished
                             // expects. Yes and Ok are bits of this mask, so either gives 1; No,
                             // or a box ended with 0, gives 0.
                             const int code = (r & (QMessageBox::Yes | QMessageBox::Ok)) ? 1 : 0;
                             onModalDialogFinished(box, code);
                         });
    }
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box->show();
}

void IForm::showInformation(const CStringUtf8& text, const CStringUtf8& caption, bool showInactive)
{
    showNativeMessageBox(Information, text, caption, false, showInactive, CStringUtf8(), nullptr);
}

void IForm::showWarning(const CStringUtf8& text, const CStringUtf8& caption, bool showInactive)
{
    showNativeMessageBox(Warning, text, caption, false, showInactive, CStringUtf8(), nullptr);
}

void IForm::showError(const CStringUtf8& text, const CStringUtf8& caption, bool showInactive)
{
    showNativeMessageBox(Critical, text, caption, false, showInactive, CStringUtf8(), nullptr);
}

// True only for an explicit Yes. A box that is closed, or lost with its owner, counts as no.
bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, bool showInactive)
{
    return showNativeMessageBox(Question, text, caption, true, showInactive, CStringUtf8(), nullptr) ==
           QMessageBox::Yes;
}

bool IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, const CStringUtf8& checkText,
                        bool* checked, bool showInactive)
{
    return showNativeMessageBox(Question, text, caption, true, showInactive, checkText, checked) ==
           QMessageBox::Yes;
}

// The callback gets 5 for yes and 6 for no from a plain box, or 0 when the program closes the box
// before it is answered.
void IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, CModalCallback callback,
                        bool showInactive)
{
    showNativeMessageBox(Question, text, caption, true, showInactive, CStringUtf8(), false,
                         std::move(callback));
}

void IForm::askQuestion(const CStringUtf8& text, const CStringUtf8& caption, const CStringUtf8& checkText,
                        bool checked, CModalCallback callback, bool showInactive)
{
    showNativeMessageBox(Question, text, caption, true, showInactive, checkText, checked,
                         std::move(callback));
}

void IForm::showInformation(const CStringUtf8& text, const CStringUtf8& caption, CModalCallback callback,
                            bool showInactive)
{
    showNativeMessageBox(Information, text, caption, false, showInactive, CStringUtf8(), false,
                         std::move(callback));
}

void IForm::closeNativeMessageBox(QWidget* box)
{
    if (!box)
        return;
    auto* dialog = qobject_cast<QDialog*>(box);
    // A modal box is ended through done(0), which also lets a waiting exec return; any other box
    // is just closed.
    if (dialog && dialog->windowModality() != Qt::NonModal)
        dialog->done(0);
    else
        box->close();
}

void IForm::closeLastNativeMessageBox()
{
    if (m_nativeMessageBoxes.empty())
        return;
    // The entry leaves first, so the box's own completion cannot answer for it: a box
    // closed on the program's behalf reports (0, false) whatever kind it is.
    CBoxEntry entry = m_nativeMessageBoxes.back();
    m_nativeMessageBoxes.pop_back();
    closeNativeMessageBox(entry.box);
    if (entry.cursorSet)
        QGuiApplication::restoreOverrideCursor();
    if (entry.callback)
        entry.callback(0, false);
}

// Takes the oldest box instead of the newest, with the same order of steps: entry out, box closed,
// cursor restored, callback answered.
void IForm::closeFirstNativeMessageBox()
{
    if (m_nativeMessageBoxes.empty())
        return;
    CBoxEntry entry = m_nativeMessageBoxes.front();
    m_nativeMessageBoxes.erase(m_nativeMessageBoxes.begin());
    closeNativeMessageBox(entry.box);
    if (entry.cursorSet)
        QGuiApplication::restoreOverrideCursor();
    if (entry.callback)
        entry.callback(0, false);
}

void IForm::closeNativeMessageBoxes()
{
    std::vector<CBoxEntry> boxes;
    // The whole list is swapped out first, so completions fired by the closing find no entries,
    // and a box opened by one of the callbacks goes into the fresh list and stays open. The boxes
    // are closed from the newest to the oldest.
    boxes.swap(m_nativeMessageBoxes);
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
    {
        closeNativeMessageBox(it->box);
        if (it->cursorSet)
            QGuiApplication::restoreOverrideCursor();
        if (it->callback)
            it->callback(0, false);
    }
}

// For boxes opened elsewhere. Removing an earlier entry first keeps one entry for each box. It has
// no callback, so closing such a box reports to nobody.
void IForm::registerNativeMessageBox(QWidget* box)
{
    unregisterNativeMessageBox(box);
    m_nativeMessageBoxes.push_back({box, false, nullptr});
}

void IForm::unregisterNativeMessageBox(QWidget* box)
{
    m_nativeMessageBoxes.erase(std::remove_if(m_nativeMessageBoxes.begin(), m_nativeMessageBoxes.end(),
                                              [box](const CBoxEntry& e) { return e.box == box; }),
                               m_nativeMessageBoxes.end());
}

// ---- background and layout

CSize IForm::baseSize() const
{
    // A design size with both sides above 0 wins over the background image.
    const CSize design = designSize();
    if (design.width > 0 && design.height > 0)
        return design;
    return CSize(backgroundWidth() - contentOffsetX(), backgroundHeight() - menuBarHeight());
}

int IForm::backgroundWidth() const
{
    // Includes the left offset, just as the height includes the menu bar: an image 600 high under
    // a bar of 20 gives 620. Without an image the result is 0 and not the bare offset, which
    // callers use as the sign that there is no background.
    return m_backgroundImage.isEmpty() ? 0 : m_backgroundImage.width() + contentOffsetX();
}

int IForm::backgroundHeight() const
{
    return m_backgroundImage.isEmpty() ? 0 : m_backgroundImage.height() + menuBarHeight();
}

IWindow* IForm::backgroundControl() const
{
    return m_background.get();
}

void IForm::createBackground()
{
    IWindow* win = WIN(this);
    if (!m_background)
        m_background.reset(WIN(IStatic::createInstance(win->subsystem(), nullptr)));
    auto* stat = dynamic_cast<IStatic*>(m_background.get());
    if (!stat)
        return;
    // The control object is kept, but its window is made anew so that it takes the current image
    // and size.
    if (m_background->isWindow())
        m_background->destroyWindow();
    stat->create(win, CPosition(0, 0, m_backgroundImage.width(), m_backgroundImage.height()), CStringUtf8(),
                 CFont(), 0, -1, m_backgroundImage);
    if (auto* w = qobject_cast<QWidget*>(objectOf(m_background.get())))
    {
        // Mouse events pass through the image to the form, and lowering it keeps it beneath the
        // other controls.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->lower();
    }
    layoutBackground();
}

void IForm::setBackgroundImage(const CImage& image)
{
    m_backgroundImage = image;
    if (WIN(this)->isWindow())
        createBackground();
}

// Resizes the form to its background image and then stretches the image control over the content
// area. It does nothing without an image or a window.
void IForm::layoutBackground()
{
    const int w = backgroundWidth();
    const int h = backgroundHeight();
    if (w < 1 || h < 1)
        return;
    IWindow* win = WIN(this);
    if (!win->isWindow())
        return;
    // The delegate lets go of the size before the change and is set up again after it; the low
    // minimum keeps an earlier, larger one from stopping the window from shrinking to the image.
    if (m_windowDelegate)
        m_windowDelegate->releaseSize();
    win->setMinimumSize(10, 10);
    win->setClientSize(w, h);
    if (m_windowDelegate && win->isVisible())
        m_windowDelegate->setup();
    if (m_background && m_background->isWindow())
    {
        const CPosition client = win->clientRect();
        m_background->setWindowRect(contentOffsetX(), menuBarHeight(), client.width - contentOffsetX(),
                                    client.height - menuBarHeight());
    }
}

namespace
{

int roundInt(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

// Shrinks one side of the size until the content has the ratio of the reference. The menu bar and
// the left offset are outside the ratio and are added back afterwards.
void IForm::fitToAspectRatio(CSize& size, const CSize& reference) const
{
    if (reference.width < 1 || reference.height < 1)
        return;
    const int ox = contentOffsetX();
    const int oy = menuBarHeight();
    const double ratio = double(reference.width) / double(reference.height);
    // With a reference of 800 by 600 and a bar of 20, a size of 1000 by 620 would need a height of
    // 750 + 20 = 770. That is too much, so the width becomes 600 * 4 / 3 = 800. A size of 800 by
    // 700 needs just 620, and the height is cut to that.
    const int height = roundInt((size.width - ox) / ratio) + oy;
    if (height > size.height)
        size.width = roundInt(ratio * (size.height - oy)) + ox;
    else
        size.height = height;
}

CSize IForm::scaledContentSize() const
{
    const CSize design = designSize();
    // With scaling off, or before there is a window or a design size, the design size is returned
    // unscaled.
    if (m_scalingOff || design.width < 1 || design.height < 1 || !WIN(this)->isWindow())
        return design;
    const CPosition client = WIN(this)->clientRect();
    CSize s(client.width, client.height);
    fitToDesignAspectRatio(s);
    return CSize(s.width - contentOffsetX(), s.height - menuBarHeight());
}

void IForm::formResized(const CSize& oldSize, const CSize& newSize)
{
    const CSize design = designSize();
    // A first resize, coming from an empty size, is skipped, as is a form without a design size,
    // because there would be nothing to scale from.
    if (oldSize.width <= 0 || oldSize.height <= 0 || design.width <= 0 || design.height <= 0 ||
        oldSize == newSize)
        return;
    const CSize content(newSize.width - contentOffsetX(), newSize.height - menuBarHeight());
    // The background is left out because it fills the whole content area and does not follow a
    // scaling rule.
    for (IWindow* child : WIN(this)->childWindows())
        if (child != m_background.get() && dynamic_cast<IControl*>(child))
            layoutChildControl(child, content);
    if (m_background && m_background->isWindow())
        m_background->setWindowRect(contentOffsetX(), menuBarHeight(), content.width, content.height);
}

// Places one control for the given content size, then adapts margins, fonts and what its kind
// needs. The position is always computed from originalPosition, so repeated resizing does not add
// up rounding errors.
void IForm::layoutChildControl(IWindow* window, const CSize& content)
{
    auto* control = dynamic_cast<IControl*>(window);
    if (!control)
        return;
    const CSize design = designSize();
    const CScaling& rule = isAlternativeLayout() ? control->altScaling() : control->scaling();
    CSize fitted = content;
    if (rule.saveProportions && design.width > 0 && design.height > 0)
    {
        // Fits the largest area with the design's proportions into the content. A design of 800 by
        // 600 in a content of 1000 by 600 would need a height of 750, so the height stays 600 and
        // the width becomes 800.
        const double ratio = double(design.width) / double(design.height);
        fitted.height = roundInt(content.width / ratio);
        if (fitted.height > content.height)
        {
            fitted.height = content.height;
            fitted.width = roundInt(ratio * content.height);
        }
    }
    const CScalingContext ctx(design, fitted, rule);
    CPosition target = ctx.scalePosition(control->originalPosition());
    // Centers the fitted area: with 800 of 1000 used, the control moves right by 100. Without
    // saved proportions both sizes are equal and the shift is 0.
    target.x += (content.width - fitted.width) / 2;
    target.y += (content.height - fitted.height) / 2;
    // A control whose place does not change ends here, so its margins, fonts and images are not
    // touched either.
    if (target == control->position())
        return;
    window->setWindowRect(target);

    // Text margins follow on the axes whose size scales, from the design margins (taken
    // from the control the first time it is laid out).
    if (rule.widthMode == 2 || rule.heightMode == 2)
    {
        // Within this block design means the text margins and hides the design size of the form;
        // ctx was built from the latter before.
        CTextMargins design = window->originalTextMargins();
        // Default margins stand for not recorded yet. The current ones are recorded at the first
        // layout, before scaling changes them.
        if (design == CTextMargins() && window->textMargins() != CTextMargins())
        {
            design = window->textMargins();
            window->setOriginalTextMargins(design);
        }
        if (design != CTextMargins())
        {
            CTextMargins m = window->textMargins();
            if (rule.widthMode == 2)
            {
                m.left = ctx.scaleX(design.left);
                m.right = ctx.scaleX(design.right);
            }
            if (rule.heightMode == 2)
            {
                m.top = ctx.scaleY(design.top);
                m.bottom = ctx.scaleY(design.bottom);
            }
            if (m != window->textMargins())
                window->setTextMargins(m);
        }
    }

    // Fonts that scale vertically follow from their design size, kept on the Qt object.
    QObject* object = objectOf(window);
    const auto scaleFont = [&](const CFont& font, const char* key) -> CFont
    {
        const CScaling& fr = isAlternativeLayout() ? font.altScaling() : font.scaling();
        if (fr.heightMode != 2 || !object)
            return font;
        // The size at the first layout is stored once and serves as the base from then on.
        // Starting from the current size would multiply the factors: with 12 stored, a ratio of
        // 1.5 gives 18 and a later ratio of 1 gives 12 again.
        QVariant stored = object->property(key);
        if (!stored.isValid())
        {
            stored = font.size();
            object->setProperty(key, stored);
        }
        // The font has a scaling rule of its own, which may differ from the control's, so it needs
        // its own context over the same sizes.
        const CScalingContext fctx(design, fitted, fr);
        CFont scaled = font;
        const double size = stored.toDouble() * fctx.ratioY();
        if (std::abs(size - font.size()) > 0.01)
            scaled.setSize(size);
        return scaled;
    };
    const CFont f = scaleFont(window->font(), "sclFontDesignSize");
    // Differences up to 0.01 are treated as rounding, which spares the control from being given an
    // equal font.
    if (std::abs(f.size() - window->font().size()) > 0.01)
        window->setFont(f);
    const CFont hf = scaleFont(window->highlightFont(), "sclHighlightFontDesignSize");
    if (std::abs(hf.size() - window->highlightFont().size()) > 0.01)
        window->setHighlightFont(hf);
    // By kind: button bands are re-cut at the new size, rich-edit icons registered again, grids
    // rescale their header, rows and columns.
    if (auto* button = dynamic_cast<IButton*>(window))
        button->layoutImages(ctx, rule);
    else if (auto* rich = dynamic_cast<IRichEdit*>(window))
        rich->reloadImageResources();
    else if (auto* grid = dynamic_cast<CGrid*>(window))
        grid->rescale(design, fitted, isAlternativeLayout());
    // A size the control takes from its content follows the new cells, fonts and margins.
    if (!control->position().fixedWidth || !control->position().fixedHeight)
        control->recalcPosition();
}

void IForm::moveChildControls(int dy)
{
    for (IWindow* child : WIN(this)->childWindows())
    {
        auto* control = dynamic_cast<IControl*>(child);
        if (!control || child == m_background.get())
            continue;
        // The original position moves along with the control because layoutChildControl starts
        // from it; shifting just the window would be undone by the next resize.
        CPosition p = control->originalPosition();
        p.y += dy;
        control->setOriginalPosition(p);
        child->setWindowRect(p);
        control->recalcPosition();
    }
}

// Puts the image control back over the content area without resizing the form, unlike
// layoutBackground.
void IForm::placeBackground()
{
    if (!m_background || !m_background->isWindow() || !WIN(this)->isWindow())
        return;
    const CPosition client = WIN(this)->clientRect();
    m_background->setWindowRect(contentOffsetX(), menuBarHeight(), client.width - contentOffsetX(),
                                client.height - menuBarHeight());
}

void IForm::menuBarSizeChanged(const CSize& oldSize, const CSize& newSize)
{
    if (oldSize.height == newSize.height)
        return;
    // A form with a background image is resized so that the image keeps its full height: 600 under
    // a bar that grew from 20 to 30 needs 630 instead of 620. While setFormRect is at work its
    // rectangle decides, so this step is left out.
    if (!m_liveResize && backgroundWidth() > 0 && backgroundHeight() > 0)
    {
        suspendEventWatcher();
        WIN(this)->setClientSize(backgroundWidth(), backgroundHeight());
        resumeEventWatcher();
    }
    // A bar that grew from 20 to 30 pushes the controls down by 10; a shrinking one gives a
    // negative shift.
    moveChildControls(newSize.height - oldSize.height);
    placeBackground();
}

// Moves and sizes the form in one step, surrounded by the same notifications a live resize has. A
// rectangle equal to the current one triggers none of them.
void IForm::setFormRect(const CPosition& rect)
{
    IWindow* win = WIN(this);
    const CPosition current = win->windowRect();
    if (rect == current)
        return;
    m_liveResize = true;
    liveResizeStarted(current);
    CPosition target = rect;
    // formResizing is handed the target before it is applied, so the window gets the rectangle as
    // it stands after that call.
    formResizing(current, target, 10);
    if (m_windowDelegate)
        m_windowDelegate->releaseSize();
    win->setWindowRect(target);
    if (m_windowDelegate && win->isVisible())
        m_windowDelegate->setup();
    // Cleared before the final notification, so code called from there sees the form as no longer
    // resizing.
    m_liveResize = false;
    // The second value tells whether the size changed; a pure move reports false.
    liveResizeFinished(target, target.size() != current.size());
}

// ---- numbers

namespace
{

QLocale languageLocale()
{
    const CStringUtf8 lang = CLocalizedStringBundle::instance().suffix();
    // English serves as the language when the bundle has no suffix.
    return QLocale(lang.empty() ? QStringLiteral("en") : toQString(lang));
}

bool parseStrict(const QLocale& base, const QString& text, double& out)
{
    // Group separators are refused: "1,500" is never 1500.
    QLocale locale = base;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    out = locale.toDouble(text, &ok);
    return ok;
}

} // namespace

// Empty text counts as 0. Text that neither locale can read raises EConversionException, so
// callers passing user input must be ready for it.
double stringToDouble(const CStringUtf8& text)
{
    if (text.empty())
        return 0;
    const QString q = toQString(text);
    double v = 0;
    // The default locale is tried first, then the language of the texts. With a German default and
    // English texts, "1,5" is read by the first. "1.5" is refused there, since the point is a
    // group separator in German, and is then read as 1.5 by the second.
    if (parseStrict(QLocale(), q, v) || parseStrict(languageLocale(), q, v))
        return v;
    throw lum::base::EConversionException("Conversion to float: '" + text + "' has bad format.");
}

CStringUtf8 doubleToString(double value)
{
    // Uses the language's decimal sign and six significant digits, so 3.14159265 becomes 3.14159
    // in English and further digits are lost.
    return fromQString(languageLocale().toString(value, 'g', 6));
}

} // namespace Poker::scl
