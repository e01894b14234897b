#pragma once
// The rules the tournament lobbies share for their registration and seat buttons: whether the
// player may register now, whether a re-entry is offered, whether an entry is still in play,
// the start question and the seats of the entries in play.

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{
class CTournamentInfoEx;
}
namespace Poker::gui
{
class CSkinLS;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::forms
{

// Registering, seating a scheduled tournament, or a late registration with time left for some
// entry (or the player has none yet).
bool isTournamentRegistrationOpen(const Poker::CTournamentInfoEx& info);
// Registered in a running tournament that offers re-entry, and the last entry may re-enter.
bool isTournamentReEntryOffered(const Poker::CTournamentInfoEx& info, bool registered);
// One of the logged-in player's entries still plays (out level -1).
bool hasOwnTournamentEntryInPlay(uint32_t tournamentId);
// The question before the player's entries are confirmed: buy-in, fee and knockout terms.
lum::base::CStringUtf8 tournamentPlayQuestion(const Poker::CTournamentInfoEx& info, const gui::CSkinLS& skin);
// For every entry still in play: its table's window (opened unless one is open), or a
// TournamentConfirm when it has no table or the table is unknown.
void takeSeatsOfEntriesInPlay(uint32_t tournamentId, gui::IPokerDialog* owner);

} // namespace Poker::forms
