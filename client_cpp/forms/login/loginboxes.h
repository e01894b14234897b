#pragma once

#include <functional>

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
// notification has been handled; nothing for an empty text. A login with a second-step code that
// the room refuses for a wait has locked that step: `afterCodesLocked` runs once its box is closed.
void showServerError(gui::IPokerDialog& dialog, const cdm::CNotification* notification,
                     const std::function<void()>& afterCodesLocked = std::function<void()>());

} // namespace Poker::forms
