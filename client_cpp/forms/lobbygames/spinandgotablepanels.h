#pragma once
// The spin-and-go prize draw in the table-window factory.

namespace Poker::forms
{

struct CTableWindowFactory;

void registerSpinAndGoTablePanels(CTableWindowFactory& factory);
void unregisterSpinAndGoTablePanels(CTableWindowFactory& factory);

} // namespace Poker::forms
