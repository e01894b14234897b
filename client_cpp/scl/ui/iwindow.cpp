/*
 * Binds each control-layer window to one Qt object and finds the way back from Qt objects to
 * windows. postCreateWindow stores the window's address as a property on the object, and the
 * lookups for children, focus and top-level windows read that property. forgetObject takes it off
 * before the two part, whether by detaching, destroying or the destructor. The object is held by a
 * QPointer, so it may vanish on Qt's side at any time, and methods either test for that or assert
 * it. Text setters store the value first and touch the Qt object only if there is one.
 */
#include "scl/ui/iwindow.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/iform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMainWindow>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScrollArea>
#include <QVariant>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// Names of the dynamic properties that carry a window's data on its Qt object. Reader and writer
// must use the same name, and the first is what leads from an object back to its window.
const char* const kObjAddress = "sclObjAddress";
const char* const kCtrlId = "sclDlgCtrlID";
const char* const kCtrlTag = "sclCtrlTag";

IWindow* windowOfProperty(const QObject* object)
{
    if (!object)
        return nullptr;
    const QVariant v = object->property(kObjAddress);
    if (!v.isValid())
        return nullptr;
    // The number was made from an IWindow pointer in postCreateWindow and must be turned back into
    // exactly that type. With multiple inheritance, the address of another base of the same object
    // would differ.
    return reinterpret_cast<IWindow*>(static_cast<uintptr_t>(v.toULongLong()));
}

// A visible menu bar of a main window moves the form's controls down.
int mainWindowMenuBarHeight(IWindow* form)
{
    // Tested before qObject(), which stops the program when there is no object.
    if (!form || !form->isWindow())
        return 0;
    auto* main = qobject_cast<QMainWindow*>(form->qObject());
    if (!main || !main->menuWidget() || main->menuWidget()->isHidden())
        return 0;
    return main->menuWidget()->height();
}

// Style sheet templates with the placeholders %1 for the object name, %2 for the background and,
// in the vertical one only, %3 for the top margin in pixels.
const char* const kVerticalScrollBar =
    "*#%1:vertical {    border: none;    background: %2;    width: 9px;    margin: %3px 0px 0px 0px;}"
    "*#%1::handle:vertical {    background: rgb( 74, 80, 80 );    border-style: solid;    border-width: 1px;"
    "    border-radius: 4px;    border-color: rgba( 74, 80, 80, 159 );    min-height: 0px;}"
    "*#%1::add-line:vertical {    border: none;    background: transparent;    height: 0px;}"
    "*#%1::sub-line:vertical {    border: none;    background: transparent;    height: 0 px;}";
const char* const kHorizontalScrollBar =
    "*#%1:horizontal {    border: none;    background: %2;    height: 9px;    margin: 0px 0px 0px 0px;}"
    "*#%1::handle:horizontal {    background: rgb( 74, 80, 80 );    border-style: solid;    border-width: "
    "1px;"
    "    border-radius: 4px;    border-color: rgba( 74, 80, 80, 159 );    min-width: 0px;}"
    "*#%1::add-line:horizontal {    border: none;    background: transparent;    width: 0px;}"
    "*#%1::sub-line:horizontal {    border: none;    background: transparent;    width: 0 px;}";
} // namespace

void sclAssertFailed(const char* text, const char* file, int line)
{
    std::fprintf(stderr, "ASSERT: \"%s\" in file %s, line %d\n", text, file, line);
    // abort() need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

IWindow::IWindow()
{
    // Forms install their own hook, which asks the form; it is kept once there.
    if (!menuBarHeightProvider())
        setMenuBarHeightProvider(&mainWindowMenuBarHeight);
}

IWindow::IWindow(QObject* object, bool owns) : IWindow()
{
    // The qualified name makes plain that no override runs here: during construction the derived
    // part does not exist yet.
    if (object)
        IWindow::attachWindow(object, owns);
}

IWindow::~IWindow()
{
    killAllTimers();
    if (m_owns)
    {
        destroyChildWindows();
        // The pointer is null if Qt has already deleted the object, which rules out a second
        // delete. Child windows go first, while the object can still list them.
        if (QObject* object = m_window.data())
        {
            forgetObject();
            delete object;
        }
    }
    else
    {
        forgetObject();
    }
}

void IWindow::forgetObject()
{
    // A window that lets its object go takes its address off it, so the object never
    // leads back to a window that is gone.
    if (QObject* object = m_window.data())
    {
        // Several windows can wrap one object through attachWindow. Only the window whose address
        // is stored may clear it; otherwise a passing wrapper would cut the real window off from
        // its object.
        if (windowOfProperty(object) == this)
            object->setProperty(kObjAddress, QVariant());
    }
    m_window = nullptr;
}

QObject* IWindow::qObject() const
{
    SCL_ASSERT(!m_window.isNull());
    return m_window.data();
}

int IWindow::ctrlID() const
{
    // Returns -1 without an object, without the property, or when the property is not a number;
    // the other property accessors stop the program when there is no object.
    if (m_window.isNull())
        return -1;
    const QVariant v = m_window->property(kCtrlId);
    bool ok = false;
    const int id = v.toInt(&ok);
    return v.isValid() && ok ? id : -1;
}

void IWindow::setCtrlID(int id)
{
    SCL_ASSERT(!m_window.isNull());
    m_window->setProperty(kCtrlId, id);
}

CStringUtf8 IWindow::ctrlTag() const
{
    SCL_ASSERT(!m_window.isNull());
    return fromQString(m_window->property(kCtrlTag).toString());
}

void IWindow::setCtrlTag(const CStringUtf8& tag)
{
    SCL_ASSERT(!m_window.isNull());
    m_window->setProperty(kCtrlTag, toQString(tag));
}

std::vector<IWindow*> IWindow::childWindows() const
{
    SCL_ASSERT(isWindow());
    QObject* object = m_window.data();
    QList<QObject*> children;
    // This test must come before the one for widgets: a QQuickWidget is a widget too, but its
    // controls are items under the root object, not its QObject children.
    if (auto* quickWidget = qobject_cast<QQuickWidget*>(object))
    {
        if (QQuickItem* root = quickWidget->rootObject())
            for (QQuickItem* item : root->childItems())
                children.append(item);
    }
    else if (object->isWidgetType())
    {
        children = object->children();
    }
    else if (auto* quickWindow = qobject_cast<QQuickWindow*>(object))
    {
        for (QQuickItem* item : quickWindow->contentItem()->childItems())
            children.append(item);
    }
    else if (auto* item = qobject_cast<QQuickItem*>(object))
    {
        for (QQuickItem* child : item->childItems())
            children.append(child);
    }

    std::vector<IWindow*> result;
    for (QObject* child : children)
    {
        IWindow* w = windowOfProperty(child);
        if (!w)
        {
            // A scrolling control is wrapped: the direct child is the scroll area or the item
            // named "scrollView", and the address sits on the content inside. Children that lead
            // to no window either way, such as layouts, are left out.
            if (auto* scroll = qobject_cast<QScrollArea*>(child))
                w = windowOfProperty(scroll->widget());
            else if (auto* item = qobject_cast<QQuickItem*>(child);
                     item && item->objectName() == QLatin1String("scrollView"))
                w = windowOfProperty(item->property("contentItem").value<QObject*>());
        }
        if (w)
            result.push_back(w);
    }
    return result;
}

IWindow* IWindow::findChildWindow(int id) const
{
    // Searches direct children only and returns the first match.
    for (IWindow* w : childWindows())
        if (w->ctrlID() == id)
            return w;
    return nullptr;
}

IWindow* IWindow::rootWindow(bool includeOwner)
{
    IWindow* last = nullptr;
    // Climbs to the last ancestor that still has a window. A window without a parent gets null,
    // not itself.
    for (IWindow* p = parentWindow(includeOwner); p; p = p->parentWindow(includeOwner))
        last = p;
    return last;
}

void IWindow::destroyChildWindows()
{
    if (!isWindow())
        return;
    // The loop runs over a copy of the child list, so Qt may change its own list while children
    // go. Forms are closed with the result -1 instead of being destroyed directly.
    for (IWindow* child : childWindows())
    {
        if (IForm* form = dynamic_cast<IForm*>(child))
            form->closeForm(-1);
        else
            child->destroyWindow();
    }
}

void IWindow::attachWindow(const IWindow& other)
{
    // The other window must have an object and keeps its ownership; this one only borrows it.
    attachWindow(other.qObject(), false);
}

void IWindow::attachWindow(QObject* object, bool owns)
{
    // Neither the address property nor the id is written here, unlike in postCreateWindow, so
    // lookups from the object keep finding the window that is stored there.
    m_window = object;
    m_owns = owns;
    if (object)
        object->setObjectName(toQString(objectNameOf(object)));
}

void IWindow::detachWindow()
{
    // Timers stop first, and the object itself lives on without an owner in this class.
    killAllTimers();
    forgetObject();
    m_owns = false;
}

void IWindow::destroyWindow()
{
    killAllTimers();
    destroyChildWindows();
    if (QObject* object = m_window.data())
    {
        // Clearing the address before the delete means that code run by Qt during the deletion no
        // longer finds this window through the object.
        forgetObject();
        delete object;
    }
}

void IWindow::postCreateWindow(QObject* object, int ctrlId)
{
    // A window must let go of its old object before it takes a new one. m_window is set before
    // setCtrlID, which asserts it.
    SCL_ASSERT(m_window == nullptr && object != nullptr);
    m_window = object;
    m_owns = true;
    object->setObjectName(toQString(objectNameOf(object)));
    setCtrlID(ctrlId);
    object->setProperty(kObjAddress, QVariant::fromValue<qulonglong>(reinterpret_cast<uintptr_t>(this)));
}

void IWindow::move(int x, int y)
{
    const CPosition r = windowRect();
    setWindowRect(CPosition(x, y, r.width, r.height));
}

void IWindow::resize(int w, int h)
{
    const CPosition r = windowRect();
    setWindowRect(CPosition(r.left(), r.top(), w, h));
}

void IWindow::setWindowRect(int x, int y, int w, int h)
{
    setWindowRect(CPosition(x, y, w, h));
}

void IWindow::setClientSize(const CSize& size)
{
    const CPosition client = clientRect();
    // Only the difference is added to the frame, so borders and title keep their size. With a
    // client area of 400x300 in a frame of 416x338, asking for 500x300 gives a frame of 516x338.
    // In full screen the corner also moves by half the difference, here 50 to the left, to keep
    // the centre.
    const int dw = size.width - client.width;
    const int dh = size.height - client.height;
    if (dw == 0 && dh == 0)
        return;
    const CPosition frame = windowRect();
    CPosition r(frame.left(), frame.top(), frame.width + dw, frame.height + dh);
    if (isFullScreen())
    {
        r.x -= dw / 2;
        r.y -= dh / 2;
    }
    setWindowRect(r);
}

IWindow* IWindow::windowFromQObject(QObject* object)
{
    return windowOfProperty(object);
}

std::vector<IWindow*> IWindow::topLevelWindows()
{
    // A widget's top-level QWindow is Qt's own: the address sits on the widget it shows.
    QHash<QWindow*, QWidget*> widgets;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QWindow* handle = w->windowHandle())
            widgets.insert(handle, w);
    std::vector<IWindow*> result;
    for (QWindow* w : QGuiApplication::topLevelWindows())
    {
        IWindow* iw = windowOfProperty(w);
        if (!iw)
            iw = windowOfProperty(widgets.value(w, nullptr));
        if (iw)
            result.push_back(iw);
    }
    return result;
}

IWindow* IWindow::focusWindow()
{
    return windowOfProperty(QGuiApplication::focusObject());
}

void IWindow::showAllTopLevelWindows()
{
    // Covers every QWindow of the application, including those with no IWindow behind them.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        w->setVisible(true);
}

CStringUtf8 IWindow::objectNameOf(const QObject* object)
{
    const CStringUtf8 hex = fromQString(
        QString::number(static_cast<qulonglong>(reinterpret_cast<uintptr_t>(object)), 16).toUpper());
    return formatTemplate("LUM%1", hex);
}

CStringUtf8 IWindow::formatTemplate(const char* text, const CStringUtf8& value)
{
    std::string out;
    for (const char* p = text; *p; ++p)
    {
        if (*p != '%')
        {
            out += *p;
            continue;
        }
        // A final "%" ends the text; without this test the step below would move onto the
        // terminating zero and the loop would run past it.
        if (!p[1])
            break;
        ++p;
        if (*p == '1')
            out.append(value.c_str(), value.size());
        else
            out += *p;
    }
    return CStringUtf8(out.c_str(), out.size());
}

const CStringUtf8& IWindow::verticalScrollBarStyle()
{
    static const CStringUtf8 text(kVerticalScrollBar);
    return text;
}

const CStringUtf8& IWindow::horizontalScrollBarStyle()
{
    static const CStringUtf8 text(kHorizontalScrollBar);
    return text;
}

void IWindow::setFont(const CFont& f)
{
    CControlText::setFont(f);
    if (!isWindow())
        return;
    // While highlighted, the window shows the highlight font, so the normal font is only stored.
    // setHighlightFont has the opposite test.
    if (!isHighlighted())
        applyQFont(font().qFont());
    applyStyleSheet();
    invalidateRect();
}

void IWindow::setHighlightFont(const CFont& f)
{
    CControlText::setHighlightFont(f);
    if (!isWindow())
        return;
    if (isHighlighted())
        applyQFont(highlightFont().qFont());
    applyStyleSheet();
    invalidateRect();
}

void IWindow::setAdjustFont(bool on)
{
    CControlText::setAdjustFont(on);
    if (!isWindow())
        return;
    applyStyleSheet();
    invalidateRect();
}

void IWindow::setTextMargins(const CTextMargins& m)
{
    CControlText::setTextMargins(m);
    if (!isWindow())
        return;
    applyStyleSheet();
    invalidateRect();
}

} // namespace Poker::scl
