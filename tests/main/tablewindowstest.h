// What the program tests that open table windows share: the program's windows with the lobby
// window and the manager at hand, and whether the login form is up.
#pragma once

#include "main/cmainlobbywindow.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/appmanager/cappmanager.h"
#include "forms/login/clogindialog.h"

#include <QWidget>

#include <memory>

namespace programtest
{

// The program's own windows; the lobby window and the manager are kept for the test.
class CTableWindows : public Poker::main::CWidgetAppWindows
{
public:
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        m_manager = &manager;
        return window;
    }
    Poker::main::CMainLobbyWindow* m_window = nullptr;
    Poker::cc::CAppManager* m_manager = nullptr;
};

// Whether the login form is open and shown.
inline bool loginOpen()
{
    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
    return dialog && dialog->isWindow() && qobject_cast<QWidget*>(dialog->qObject())->isVisible();
}

} // namespace programtest
