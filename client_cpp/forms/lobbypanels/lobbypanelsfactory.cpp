#include "forms/lobbypanels/lobbypanelsfactory.h"

#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

gui::IPokerPanel* createLobbyJackpotPanel(gui::IPokerDialog& lobby)
{
    const lum::base::CStringUtf8 path = lobby.skinPath() + "/jackpot-container-panel";
    if (!lobby.resLoader().hasNode(path))
        return nullptr;
    IJackPotContainerPanel* panel = IJackPotContainerPanel::createInstance(
        0, lobby.notificationSink().dataModelPtr(), lobby.notificationPump(), path, allJackpotTypes(), 0);
    return panel ? panel->containerPanel() : nullptr;
}

gui::IPokerPanel* createLobbyCashierPanel(gui::IPokerDialog& lobby)
{
    return new CCashierButtonPanel(lobby.notificationSink().dataModelPtr(), lobby.notificationPump());
}

void registerJackpotContainer(CTableWindowFactory& factory)
{
    factory.jackpotContainer = [](CTableDialog& window, const lum::base::CStringUtf8& path,
                                  const std::vector<int>& kinds, uint32_t tableId) -> gui::IPokerPanel*
    {
        IJackPotContainerPanel* panel = IJackPotContainerPanel::createInstance(
            0, window.notificationSink().dataModelPtr(), window.notificationPump(), path, kinds,
            static_cast<int>(tableId));
        return panel ? panel->containerPanel() : nullptr;
    };
}

void unregisterJackpotContainer(CTableWindowFactory& factory)
{
    factory.jackpotContainer = nullptr;
}

} // namespace Poker::forms
