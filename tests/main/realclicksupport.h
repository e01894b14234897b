// A player's click made through the X server (the XTEST extension, loaded at run time): the press
// and release reach the program as a hand's mouse makes them, activation and focus included.
#pragma once

#include "tableflowsupport.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <dlfcn.h>

namespace programtest
{

// The pointer moves to the point of the screen and the button goes down and, after a hand's hold
// (the program turning its event loop meanwhile), up; false without the extension or a display.
inline bool realClickAt(const QPoint& at, std::chrono::milliseconds hold = std::chrono::milliseconds(150))
{
    using OpenDisplay = void* (*)(const char*);
    using Flush = int (*)(void*);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    static void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    static void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (x11 == nullptr || xtst == nullptr)
        return false;
    static auto* openDisplay = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    static auto* flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    static auto* motion = reinterpret_cast<FakeMotion>(dlsym(xtst, "XTestFakeMotionEvent"));
    static auto* button = reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent"));
    static void* display = openDisplay ? openDisplay(nullptr) : nullptr;
    if (!display || !flush || !motion || !button)
        return false;
    motion(display, -1, at.x(), at.y(), 0);
    flush(display);
    // The pointer's arrival is seen before the press, as a hand's move comes before its click.
    waitUntil([&] { return QCursor::pos() == at; }, std::chrono::seconds(5));
    button(display, 1, 1, 0);
    flush(display);
    // The press reaches the program; the button stays down a moment, as a finger rests on it.
    waitUntil([] { return QApplication::mouseButtons() != Qt::NoButton; }, std::chrono::seconds(5));
    waitUntil([] { return false; }, hold);
    button(display, 1, 0, 0);
    flush(display);
    return true;
}

// A click at the shown widget's middle; false without a shown widget.
inline bool realClick(QWidget* widget, std::chrono::milliseconds hold = std::chrono::milliseconds(150))
{
    if (widget == nullptr || !widget->isVisible())
        return false;
    return realClickAt(widget->mapToGlobal(widget->rect().center()), hold);
}

} // namespace programtest
