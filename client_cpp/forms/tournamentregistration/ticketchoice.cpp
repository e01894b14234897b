/*
 * Gives a tournament a sortable key and picks the smallest, so with distinct ids the choice does
 * not depend on the order of the list.
 */
#include "forms/tournamentregistration/ticketchoice.h"

#include "lum/base/datetime.h"

#include <algorithm>

namespace Poker::forms
{

lum::base::CStringUtf8 ticketTournamentStartKey(const Poker::CTournamentInfo& tournament)
{
    // Keys compare as text, which follows time order because the year comes first and the fields
    // have fixed widths; the nines sort behind any real date.
    if (tournament.m_tournamentType == 'S' && !tournament.m_start.empty() &&
        tournament.m_start != "0000-00-00 00:00:00")
        return tournament.m_start;
    return "9999-99-99 99:99:99";
}

CTicketChoiceKey ticketChoiceKey(const Poker::CTournamentInfo& tournament)
{
    int state = 2;
    switch (tournament.m_state)
    {
    case 'G':
        state = 0;
        break;
    case 'A':
        state = 1;
        break;
    case 'C':
    case 'D':
        state = 3;
        break;
    default:
        break;
    }
    // The flag outranks the state: late registration in state 'A' gives (0, 1, ...) and beats 'G'
    // without it, (1, 0, ...).
    return CTicketChoiceKey(tournament.hasFlag(Poker::CTournamentInfo::flagLateRegistration) ? 0 : 1, state,
                            ticketTournamentStartKey(tournament).toStdString(), tournament.m_id);
}

bool ticketTournamentChosenBefore(const Poker::CTournamentInfo& a, const Poker::CTournamentInfo& b)
{
    return ticketChoiceKey(a) < ticketChoiceKey(b);
}

const Poker::CTournamentInfo* chooseTicketTournament(const std::vector<Poker::CTournamentInfo>& tournaments)
{
    // The result points into the caller's vector and is valid while that vector is unchanged.
    const auto best = std::min_element(tournaments.begin(), tournaments.end(), ticketTournamentChosenBefore);
    return best != tournaments.end() ? &*best : nullptr;
}

bool isPastDateTime(const lum::base::CStringUtf8& serverTime, const lum::base::CStringUtf8& utcNow)
{
    try
    {
        return lum::base::timeDiff(serverTime, utcNow) < 0;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace Poker::forms
