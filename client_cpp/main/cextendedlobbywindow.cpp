#include "main/cextendedlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/formskin.h"
#include "forms/mainlobby/cmainlobbyextended.h"
#include "gui/base/cresloader.h"

#include <QApplication>
#include <QWidget>

namespace Poker::main
{

namespace
{

QWidget* widgetOf(const forms::CMainLobbyExtended& lobby)
{
    return lobby.isWindow() ? qobject_cast<QWidget*>(lobby.qObject()) : nullptr;
}

} // namespace

CExtendedLobbyWindow::CExtendedLobbyWindow(cc::CAppManager& manager)
    : CMainLobbyWindow(manager, CServicesOnly())
{
    m_extended = std::make_unique<forms::CMainLobbyExtended>(manager.dataModel(), manager.notificationPump());
    m_lobbyRequester = m_extended.get();
    m_extended->createTopLevelForm(nullptr);
    // The forms the player opens from the lobby stay above a table that raises itself at his turn.
    m_extended->setOwnedDialogsKeptAboveRaisedForms(true);
    if (m_extended->isWindow())
        forms::setMainLobbyDialog(m_extended.get());
}

CExtendedLobbyWindow::~CExtendedLobbyWindow()
{
    if (forms::mainLobbyDialog() == m_extended.get())
        forms::setMainLobbyDialog(nullptr);
    m_extended.reset();
}

bool CExtendedLobbyWindow::isWindow() const
{
    return m_extended->isWindow();
}

void CExtendedLobbyWindow::showWindow(bool show)
{
    if (!m_extended->isWindow())
        return;
    m_extended->showWindow(show);
    if (show)
        m_extended->activate();
}

void CExtendedLobbyWindow::bringToFront()
{
    if (m_extended->isWindow())
        m_extended->bringToFront();
}

void CExtendedLobbyWindow::setStatusText(const lum::base::CStringUtf8& text)
{
    m_extended->setStatusText(text);
}

lum::base::CStringUtf8 CExtendedLobbyWindow::statusText() const
{
    return m_extended->statusText();
}

void CExtendedLobbyWindow::closeWindow()
{
    if (m_extended->isWindow())
        m_extended->closeForm(0);
}

QRect CExtendedLobbyWindow::menuBarArea() const
{
    return menuBarOnScreen(widgetOf(*m_extended));
}

bool CExtendedLobbyWindow::isShown() const
{
    const QWidget* widget = widgetOf(*m_extended);
    return widget != nullptr && widget->isVisible();
}

bool CExtendedLobbyWindow::isActive() const
{
    const QWidget* widget = widgetOf(*m_extended);
    return widget != nullptr && widget->isActiveWindow();
}

void CExtendedLobbyWindow::closeWithExitCode(int result, int exitCode)
{
    if (!m_extended->isWindow())
        return;
    const int previous = m_exitCode;
    m_exitCode = exitCode;
    if (!m_extended->closeForm(result))
        m_exitCode = previous;
}

void CExtendedLobbyWindow::alert()
{
    if (QWidget* widget = widgetOf(*m_extended))
        QApplication::alert(widget);
}

} // namespace Poker::main
