#pragma once
// The table windows' skinned boxes, add-on question and custom text message panel, registered in
// the table-window factory.

namespace Poker::forms
{

struct CTableWindowFactory;

void registerMessageForms(CTableWindowFactory& factory);
void unregisterMessageForms(CTableWindowFactory& factory);

} // namespace Poker::forms
