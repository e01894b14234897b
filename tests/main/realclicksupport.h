// A player's click or key made through the X server (the XTEST extension, loaded at run time): the
// press and release reach the program as a hand's mouse or keyboard makes them, activation and
// focus included: a key goes to the window the X server gives the keyboard, not to a chosen widget.
#pragma once

#include "tableflowsupport.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace programtest
{

namespace realinput
{

using OpenDisplay = void* (*)(const char*);
using Flush = int (*)(void*);
using FakeMotion = int (*)(void*, int, int, int, unsigned long);
using FakeButton = int (*)(void*, unsigned, int, unsigned long);
using FakeKey = int (*)(void*, unsigned, int, unsigned long);
using KeysymToKeycode = unsigned char (*)(void*, unsigned long);

// The display and the XTEST calls, looked up once; display null without them.
struct CXTest
{
    void* display = nullptr;
    Flush flush = nullptr;
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;
    FakeKey key = nullptr;
    KeysymToKeycode keycode = nullptr;
};

inline const CXTest& xtest()
{
    static const CXTest calls = []
    {
        CXTest c;
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (x11 == nullptr || xtst == nullptr)
            return c;
        auto* openDisplay = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        c.flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        c.motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
        c.button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
        c.key = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
        c.keycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        if (openDisplay && c.flush && c.motion && c.button)
            c.display = openDisplay(nullptr);
        return c;
    }();
    return calls;
}

// Watches for a move of the pointer to the point reaching one of the program's windows.
class CMoveSeen : public QObject
{
public:
    explicit CMoveSeen(const QPoint& at) : m_at(at) { qApp->installEventFilter(this); }
    ~CMoveSeen() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && qobject_cast<QWindow*>(object) != nullptr &&
            static_cast<QMouseEvent*>(event)->globalPos() == m_at)
            m_seen = true;
        return false;
    }

    bool m_seen = false;

private:
    QPoint m_at;
};

// Whether a modal window keeps the pointer's moves from the window (it gets none while another
// family's window is modal).
inline bool blockedByModal(QWindow* window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (modal == nullptr)
        return false;
    for (QWindow* up = window; up != nullptr;
         up = up->transientParent() ? up->transientParent() : up->parent())
        if (up == modal)
            return false;
    return true;
}

// X key symbols of the keys the flows press (the Latin-1 characters are their own symbols).
constexpr unsigned long kReturnKey = 0xff0d;
constexpr unsigned long kControlKey = 0xffe3;

} // namespace realinput

// The pointer moves to the point of the screen, as a hand moves it, and the program sees it there:
// over one of the program's windows, that window has had the move (the X server knowing the
// pointer there is not enough: the move may still wait in the program's queue of events); false
// without the extension or a display.
inline bool realMoveTo(const QPoint& at)
{
    const realinput::CXTest& x = realinput::xtest();
    if (x.display == nullptr)
        return false;
    if (QCursor::pos() == at)
        return true;
    realinput::CMoveSeen seen(at);
    x.motion(x.display, -1, at.x(), at.y(), 0);
    x.flush(x.display);
    if (!waitUntil([&] { return QCursor::pos() == at; }, std::chrono::seconds(5)))
        return false;
    QWindow* under = QGuiApplication::topLevelAt(at);
    return under == nullptr || realinput::blockedByModal(under) ||
           waitUntil([&] { return seen.m_seen; }, roomtest::kLimit);
}

// The pointer moves to the point of the screen and the button goes down and, after a hand's hold
// (the program turning its event loop meanwhile), up; false without the extension or a display.
inline bool realClickAt(const QPoint& at, std::chrono::milliseconds hold = std::chrono::milliseconds(150))
{
    const realinput::CXTest& x = realinput::xtest();
    if (x.display == nullptr)
        return false;
    // The pointer's arrival is seen before the press, as a hand's move comes before its click.
    realMoveTo(at);
    x.button(x.display, 1, 1, 0);
    x.flush(x.display);
    // The press reaches the program; the button stays down a moment, as a finger rests on it.
    waitUntil([] { return QApplication::mouseButtons() != Qt::NoButton; }, std::chrono::seconds(5));
    waitUntil([] { return false; }, hold);
    x.button(x.display, 1, 0, 0);
    x.flush(x.display);
    return true;
}

// The player's right click through the X server at the point of the screen: the program makes
// its context menu of it as of a hand's click; false without the extension or a display.
inline bool realRightClickAt(const QPoint& at)
{
    const realinput::CXTest& x = realinput::xtest();
    if (x.display == nullptr || !realMoveTo(at))
        return false;
    x.button(x.display, 3, 1, 0);
    x.flush(x.display);
    waitUntil([] { return QApplication::mouseButtons() != Qt::NoButton; }, std::chrono::seconds(5));
    x.button(x.display, 3, 0, 0);
    x.flush(x.display);
    return true;
}

// The keys go down and up in turn, each with the ones before it held (a chord such as Control+A
// with two); false without the extension, a display or a key the keyboard map lacks.
inline bool realChord(std::initializer_list<unsigned long> keysyms)
{
    const realinput::CXTest& x = realinput::xtest();
    if (x.display == nullptr || x.key == nullptr || x.keycode == nullptr)
        return false;
    std::vector<unsigned> codes;
    for (unsigned long keysym : keysyms)
    {
        const unsigned code = x.keycode(x.display, keysym);
        if (code == 0)
            return false;
        codes.push_back(code);
    }
    for (unsigned code : codes)
        x.key(x.display, code, 1, 0);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        x.key(x.display, *code, 0, 0);
    x.flush(x.display);
    return true;
}

// The player types the text (Latin-1 characters without Shift: digits, small letters) on the
// keyboard, and Return after it when asked; where it lands is the program's focus.
inline bool realType(const QString& text, bool thenReturn = false)
{
    for (const QChar c : text)
        if (c.unicode() > 0xff || !realChord({c.unicode()}))
            return false;
    return !thenReturn || realChord({realinput::kReturnKey});
}

// What a click at the point of the screen meets: the widget there and its window, for a message
// when a click did not take.
inline std::string whatIsAt(const QPoint& at)
{
    QWidget* widget = QApplication::widgetAt(at);
    if (widget == nullptr)
        return "nothing of the program";
    QWidget* window = widget->window();
    return std::string(widget->metaObject()->className()) + " \"" + widget->objectName().toStdString() +
           "\" in window " + window->metaObject()->className() + " \"" + window->windowTitle().toStdString() +
           "\"";
}

// A click at the shown widget's middle; false without a shown widget.
inline bool realClick(QWidget* widget, std::chrono::milliseconds hold = std::chrono::milliseconds(150))
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    return realClickAt(widget->mapToGlobal(widget->rect().center()), hold);
}

} // namespace programtest
