#pragma once

// Pop-up forms that nobody owns (they delete themselves at their close: a hand's report, the hand
// history, a seat offer) register while they live. The program's end deletes those still there,
// while the data model and the notification pump they were made with exist.
// GUI thread only.

#include <vector>

namespace Poker::scl
{
class IForm;
}

namespace Poker::gui
{

void registerPopUp(scl::IForm* form);
void unregisterPopUp(scl::IForm* form);
// The registered pop-ups, oldest first.
const std::vector<scl::IForm*>& popUps();
// Deletes every registered pop-up, newest first (each leaves the list in its destructor).
void destroyPopUps();

} // namespace Poker::gui
