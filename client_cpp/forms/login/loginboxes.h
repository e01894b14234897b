#pragma once

namespace Poker::cdm
{
class CNotification;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The room's text of a refused request in an error box over the dialog's form, after the
// notification has been handled; nothing for an empty text.
void showServerError(gui::IPokerDialog& dialog, const cdm::CNotification* notification);

} // namespace Poker::forms
