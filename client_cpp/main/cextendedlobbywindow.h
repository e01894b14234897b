#pragma once

#include "main/cmainlobbywindow.h"

#include <memory>

namespace Poker::forms
{
class CMainLobbyExtended;
}

namespace Poker::main
{

// The extended lobby as the program's main window: the start-up states in its status bar, closing
// through its close question; the services and forms are the main lobby window's.
class CExtendedLobbyWindow : public CMainLobbyWindow
{
public:
    explicit CExtendedLobbyWindow(cc::CAppManager& manager);
    ~CExtendedLobbyWindow() override;

    forms::CMainLobbyExtended& extendedLobby() const { return *m_extended; }

    bool isWindow() const override;
    void showWindow(bool show) override;
    void bringToFront() override;
    void setStatusText(const lum::base::CStringUtf8& text) override;
    lum::base::CStringUtf8 statusText() const override;
    void closeWindow() override;
    QRect menuBarArea() const override;
    bool isShown() const override;
    bool isActive() const override;
    void closeWithExitCode(int result, int exitCode) override;
    void alert() override;

private:
    std::unique_ptr<forms::CMainLobbyExtended> m_extended;
};

} // namespace Poker::main
