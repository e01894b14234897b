#pragma once
// The program's makers of the side panels: the lobby's jackpot carousel and cashier corner, and
// the jackpot carousel of the table windows.

namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

struct CTableWindowFactory;

// The carousel of every jackpot type at "<lobby>/jackpot-container-panel"; null when the skin
// has no such node.
gui::IPokerPanel* createLobbyJackpotPanel(gui::IPokerDialog& lobby);
gui::IPokerPanel* createLobbyCashierPanel(gui::IPokerDialog& lobby);
// The table windows' carousel (the table's jackpot types, the table's skin).
void registerJackpotContainer(CTableWindowFactory& factory);
void unregisterJackpotContainer(CTableWindowFactory& factory);

} // namespace Poker::forms
