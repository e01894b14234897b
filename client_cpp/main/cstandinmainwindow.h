#pragma once

#include "clientcore/iappwindows.h"

#include <functional>
#include <memory>

class QLabel;
class QMainWindow;

namespace Poker::main
{

// The main window until the lobby form exists: the product's name and a status line that
// follows the start (connecting, connected, ready).
class CStandInMainWindow : public cc::IAppMainWindow
{
public:
    CStandInMainWindow();
    ~CStandInMainWindow() override;

    bool isWindow() const override { return m_window != nullptr; }
    void showWindow(bool show) override;
    void setStatusText(const lum::base::CStringUtf8& text) override;
    lum::base::CStringUtf8 statusText() const override;
    void closeWindow() override;
    QMainWindow* widget() const { return m_window.get(); }
    // Runs once, after the event that first set the status "Ready" (the login opens there
    // until the lobby window exists).
    void setFirstReadyAction(std::function<void()> action) { m_firstReady = std::move(action); }

private:
    std::unique_ptr<QMainWindow> m_window;
    QLabel* m_status = nullptr;
    std::function<void()> m_firstReady;
};

} // namespace Poker::main
