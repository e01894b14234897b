// The manager's one lobby chat window.
#include "clientcore/appmanager/cappmanager.h"

namespace Poker::cc
{

void CAppManager::showLobbyChat(IAppLobbyChatWindow* window)
{
    if (window != nullptr && m_lobbyChat == nullptr)
        m_lobbyChat = window;
    if (m_lobbyChat == nullptr)
        return;
    if (!m_lobbyChat->hasWindow())
        m_lobbyChat->createWindow();
    if (m_lobbyChat->hasWindow())
        m_lobbyChat->bringToFront();
}

} // namespace Poker::cc
