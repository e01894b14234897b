#pragma once
// The openers of the registration, tickets and invitation dialogs, for the lobbies, the cashier and
// the room's pages.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>

namespace Poker
{
class CGrantTicketInfo;
class CTournamentInfoEx;
} // namespace Poker
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::scl
{
class IForm;
}

namespace Poker::forms
{

class CRegisterForTournamentDialog;

// Runs the registration dialog over the parent and, after Register, registers each of its
// registrations through the application manager (the n-th with the n-th ticket, else none);
// the dialog's result. A test may run the dialog itself (runDialog answers the result).
int runTournamentRegistration(gui::IPokerDialog* parent, const Poker::CTournamentInfoEx& tournament,
                              const Poker::CGrantTicketInfo& ticket, unsigned spinCount,
                              const std::function<int(CRegisterForTournamentDialog&)>& runDialog = nullptr);
// The registrations of a dialog that ended with 1, made through the application manager.
void registerFromDialog(const CRegisterForTournamentDialog& dialog, const void* owner);

// The tickets dialog, modeless over the owner (none: a top-level window); it deletes itself when
// it closes. False when its window could not be made.
bool openTicketsDialog(scl::IForm* owner);
// The tickets dialog run modally over the owner (the cashier's tickets button); its result.
int runTicketsDialog(scl::IForm* owner);
// The ticket's tournament choice, run modally over the parent.
int runSelectTicketTournament(gui::IPokerDialog* parent, const Poker::CGrantTicketInfo& ticket);
// The invitation of the found player, run modally over the parent (nothing while the id is 0).
int runInvitePlayerToTournament(gui::IPokerDialog* parent, uint32_t playerId,
                                const lum::base::CStringUtf8& nick);

// What the registration dialog's cashier link opens (none: the click is logged).
void setCashierOpener(std::function<void()> opener);

} // namespace Poker::forms
