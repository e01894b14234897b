#pragma once

#include "clientcore/iappwindows.h"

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

private:
    std::unique_ptr<QMainWindow> m_window;
    QLabel* m_status = nullptr;
};

} // namespace Poker::main
