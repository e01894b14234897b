#pragma once

#include "lum/base/cstringutf8.h"

#include <QRect>

#include <memory>

namespace Poker::cc
{

class CAppManager;

// The window the manager registers as its main dialog: the default owner of boxes and the
// window whose registration releases the notifications.
class IAppMainWindow
{
public:
    virtual ~IAppMainWindow() = default;
    // Whether the window exists (it could be created).
    virtual bool isWindow() const = 0;
    virtual void showWindow(bool show) = 0;
    // Shown in front of the program's other windows with the keyboard: the player asked for it.
    virtual void bringToFront() { showWindow(true); }
    // The start-up state shown to the player (connecting, connected, ready).
    virtual void setStatusText(const lum::base::CStringUtf8& text) = 0;
    virtual lum::base::CStringUtf8 statusText() const = 0;
    // Closes the window, which ends the event loop.
    virtual void closeWindow() = 0;
    // Its menu bar where it lies on the screen; empty when it shows none.
    virtual QRect menuBarArea() const { return QRect(); }
};

// The window that brings the content up to date before the main window.
class IAppLoaderWindow
{
public:
    virtual ~IAppLoaderWindow() = default;
    virtual bool isWindow() const = 0;
    virtual void showWindow(bool show) = 0;
    // Runs until the loader ends; true when it finished successfully.
    virtual bool exec() = 0;
};

// What the program entry and the manager build besides the forms of the form factory: the
// loader and main windows, message boxes and the busy cursor.
class IAppWindows
{
public:
    enum Answer
    {
        answerOk = 1,
        answerYes = 5,
        answerNo = 6
    };
    virtual ~IAppWindows() = default;
    // Null: there is no loader window.
    virtual std::unique_ptr<IAppLoaderWindow> createLoaderWindow() = 0;
    virtual std::unique_ptr<IAppMainWindow> createMainWindow(CAppManager& manager) = 0;
    // A Yes/No question of the information kind with no parent; the answer code.
    virtual int askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                         bool defaultNo) = 0;
    virtual void showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text) = 0;
    virtual void setBusyCursor(bool on) = 0;
    virtual void openExternalUrl(const lum::base::CStringUtf8& url) = 0;
};

} // namespace Poker::cc
