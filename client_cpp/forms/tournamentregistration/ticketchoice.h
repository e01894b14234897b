#pragma once
// The tournament a ticket is shown with, and the start key the tickets list sorts by.

#include "lum/base/cstringutf8.h"
#include "records/tournament/ctournamentinfo.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Poker::forms
{

// The start text of a scheduled tournament with a start, else "9999-99-99 99:99:99" (last).
lum::base::CStringUtf8 ticketTournamentStartKey(const Poker::CTournamentInfo& tournament);

// One total key per tournament, smaller chosen first: late registration open; then the state
// (registering, announced, seating or running, cancelled or done); the start key; the id.
using CTicketChoiceKey = std::tuple<int, int, std::string, uint32_t>;
CTicketChoiceKey ticketChoiceKey(const Poker::CTournamentInfo& tournament);
bool ticketTournamentChosenBefore(const Poker::CTournamentInfo& a, const Poker::CTournamentInfo& b);

// The tournament chosen for a ticket (the smallest key); null for an empty list.
const Poker::CTournamentInfo* chooseTicketTournament(const std::vector<Poker::CTournamentInfo>& tournaments);

// Whether the server's date-time text lies before now (an unreadable text counts as not past).
bool isPastDateTime(const lum::base::CStringUtf8& serverTime, const lum::base::CStringUtf8& utcNow);

} // namespace Poker::forms
