#pragma once
// The tab panels of the tabbed tournament lobby panel, made and re-pointed by the tab's button id.

#include <cstdint>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

// Whether the button's tab has a panel.
bool hasTabbedLobbyTab(int buttonId);
// A new panel for the button's tab (null when it has none or the subsystem is unknown).
gui::IPokerPanel* createTabbedLobbyTab(int buttonId, int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, uint32_t tournamentId,
                                       bool showTablesInfoLabel);
// Hands the tournament id to a tab panel made above (nothing for null).
void setTabbedLobbyTabTournament(gui::IPokerPanel* tab, uint32_t tournamentId);

} // namespace Poker::forms
