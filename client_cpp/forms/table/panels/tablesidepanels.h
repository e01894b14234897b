#pragma once
// The table's side panels in the table-window factory: the tournament and table information
// lists, the exit and welcome panels, the insurance offer, the anti-bot prompt and the tables-
// layout menu.

namespace Poker::forms
{

struct CTableWindowFactory;

void registerTableSidePanels(CTableWindowFactory& factory);
// Every side panel's creator unset again.
void unregisterTableSidePanels(CTableWindowFactory& factory);

} // namespace Poker::forms
