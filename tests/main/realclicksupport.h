// A player's click made through the X server (the XTEST extension, loaded at run time): the press
// and release reach the program as a hand's mouse makes them, activation and focus included.
#pragma once

#include "tableflowsupport.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <dlfcn.h>

#include <string>

namespace programtest
{

namespace realinput
{

using OpenDisplay = void* (*)(const char*);
using Flush = int (*)(void*);
using FakeMotion = int (*)(void*, int, int, int, unsigned long);
using FakeButton = int (*)(void*, unsigned, int, unsigned long);

// The display and the XTEST calls, looked up once; display null without them.
struct CXTest
{
    void* display = nullptr;
    Flush flush = nullptr;
    FakeMotion motion = nullptr;
    FakeButton button = nullptr;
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
        if (openDisplay && c.flush && c.motion && c.button)
            c.display = openDisplay(nullptr);
        return c;
    }();
    return calls;
}

} // namespace realinput

// The pointer moves to the point of the screen, as a hand moves it, and the program sees it there;
// false without the extension or a display.
inline bool realMoveTo(const QPoint& at)
{
    const realinput::CXTest& x = realinput::xtest();
    if (x.display == nullptr)
        return false;
    x.motion(x.display, -1, at.x(), at.y(), 0);
    x.flush(x.display);
    return waitUntil([&] { return QCursor::pos() == at; }, std::chrono::seconds(5));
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
