// The panels that only the extended lobby embeds.
#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/cappmanager.h"
#include "forms/web/chestforms.h"

namespace Poker::main
{

gui::IPokerPanel* CMainLobbyWindow::createGiftPanel(gui::IPokerDialog&)
{
    return new forms::CGiftPanel(m_manager.dataModel(), m_manager.notificationPump());
}

} // namespace Poker::main
