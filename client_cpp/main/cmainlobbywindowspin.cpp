// The lobby's spin-and-go buy-in panel: a registration refreshes the lobby's lists.
#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/mainlobby/ilobbywindow.h"

namespace Poker::main
{

gui::IPokerPanel* CMainLobbyWindow::createSpinAndGoPanel(forms::ILobbyWindow& lobby)
{
    forms::ILobbyWindow* target = &lobby;
    return new forms::CSpinAndGoPanel(m_manager.dataModel(), m_manager.notificationPump(),
                                      [target] { target->refreshList(); });
}

} // namespace Poker::main
