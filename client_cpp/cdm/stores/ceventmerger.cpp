/*
 * Shrinks a record's event list in place: the earliest event of a group survives, and the values
 * of those it absorbs are appended to its m_args as unsigned 64-bit numbers. The first pass takes
 * bets, antes and player actions, the second adds the seats the record started from, the third
 * handles the remaining types. Pauses are judged by their neighbours, so the result of the third
 * pass depends on what the first removed. A reader of m_args has to know the event type, because
 * the number and order of values per absorbed event differ by type.
 */
#include "cdm/stores/ceventmerger.h"

#include <algorithm>
#include <cstdint>

namespace Poker::cdm
{

namespace
{

uint64_t value(long long number)
{
    // The conversion is modulo 2^64, so a negative amount survives as its bit pattern: -1 is
    // stored as 2^64 - 1.
    return static_cast<uint64_t>(number);
}

uint64_t value(int32_t number)
{
    return static_cast<uint64_t>(static_cast<int64_t>(number));
}

uint64_t flag(bool set)
{
    return set ? 1 : 0;
}

// Appends the values an absorbed pot or bet transfer contributes to the surviving event.
void appendTransfer(CAnimationEvent& into, const CAnimationEvent& absorbed)
{
    auto& args = into.m_args;
    args.push_back(absorbed.m_seatIdx);
    args.push_back(value(absorbed.m_funds));
    // The group added per absorbed event has a fixed length for its type: four values for
    // pot-to-player, three for pot-to-rake, bet-to-winner and pot-to-cash, two for bet-to-rake.
    // One m_args holds groups of a single type, so a reader can step through it by that length.
    switch (absorbed.m_type)
    {
    case atPotToPlayer:
        args.push_back(value(absorbed.m_action));
        args.push_back(flag(absorbed.isUncalledBetReturn()));
        break;
    case atPotToRake:
    case atBetToWinner:
        args.push_back(value(absorbed.m_action));
        break;
    case atPotToCash:
        args.push_back(flag(absorbed.isUncalledBetReturn()));
        break;
    default:
        break;
    }
}

// Card-to-player: J deals either more cards to its own seat, while it has dealt to no other
// seat, or one card to each other seat at most once.
bool absorbsCard(const CAnimationEvent& j, uint64_t seat)
{
    const auto& dealt = j.m_args;
    if (seat == j.m_seatIdx)
    {
        // True for an empty list too, so a second card to the same seat is taken. Cards dealt to
        // seats 3, 4, 5, 3, 4, 5 give J = 3 with [4, 5]; the second 3 is refused because 4 is in
        // the list, and starts an event of its own.
        return std::all_of(dealt.begin(), dealt.end(), [&](uint64_t v) { return v == j.m_seatIdx; });
    }
    return std::find(dealt.begin(), dealt.end(), seat) == dealt.end();
}

// Removes every later event of J's type that `absorb` takes, in order; absorb appends its values.
template <class Absorb> void absorbLater(std::vector<CAnimationEvent>& events, size_t j, Absorb absorb)
{
    const int32_t type = events[j].m_type;
    // out is where the next kept event goes. With A, B, A, C and j = 0, B stays, the second A is
    // absorbed, C moves to index 2 and the list is cut to three. The vector does not grow here, so
    // the reference to events[j] stays valid while absorb appends to it.
    size_t out = j + 1;
    for (size_t k = j + 1; k < events.size(); ++k)
    {
        if (events[k].m_type == type && absorb(events[j], events[k]))
        {
            continue;
        }
        // Until something has been absorbed, out equals k, and the event must not be moved onto
        // itself.
        if (out != k)
        {
            events[out] = std::move(events[k]);
        }
        ++out;
    }
    events.resize(out);
}

// Pause J swallows each later pause that follows an event of the type before J, or follows a
// pause as long as J's.
void mergePauses(std::vector<CAnimationEvent>& events, size_t j)
{
    const int32_t before = j == 0 ? 0 : events[j - 1].m_type;
    const long long funds = events[j].m_funds;
    for (size_t k = j + 1; k < events.size();)
    {
        const auto& previous = events[k - 1];
        // Directly after J the previous event is J itself, so a pause there is swallowed whatever
        // its own length; the lengths compared are those of J and the predecessor.
        const bool qualifies =
            events[k].m_type == atPause &&
            (previous.m_type == before || (previous.m_type == atPause && previous.m_funds == funds));
        if (qualifies)
        {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(k));
            // The event behind the erased pause now has a new predecessor, so the scan starts
            // over. It ends because the list is one shorter after each restart.
            k = j + 1;
        }
        else
        {
            ++k;
        }
    }
}

// Highlight and mark events merge while the later ones agree with J on whether the action is set.
void mergeMarks(std::vector<CAnimationEvent>& events, size_t j)
{
    const int32_t type = events[j].m_type;
    const bool set = events[j].m_action != 0;
    for (size_t k = j + 1; k < events.size();)
    {
        if (events[k].m_type != type)
        {
            ++k;
            continue;
        }
        // A disagreeing event ends the merge, which keeps on and off in order: on 2, on 4, off 2,
        // on 5 becomes on 2 with [4, 1], then off 2, then on 5.
        if ((events[k].m_action != 0) != set)
        {
            return;
        }
        events[j].m_args.push_back(events[k].m_seatIdx);
        events[j].m_args.push_back(flag(events[k].m_action != 0));
        // k stays put, since the next event has slid into its place.
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

} // namespace

void CEventMerger::merge(std::vector<CAnimationEvent>& events, const CClientGameStateBase& previous)
{
    mergeBetsAndActions(events);
    appendStartingSeats(events, previous);
    mergeByType(events);
}

void CEventMerger::mergeBetsAndActions(std::vector<CAnimationEvent>& events)
{
    if (events.size() < 2)
    {
        return;
    }
    for (size_t j = 0; j < events.size(); ++j)
    {
        switch (events[j].m_type)
        {
        case atChangeBet:
        case atChangeAnte:
            // Here the amount comes before the seat, unlike in the transfers. Blinds of 50 from
            // seat 1 and 100 from seat 2 leave seat 1's event with [100, 2].
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            into.m_args.push_back(value(other.m_funds));
                            into.m_args.push_back(other.m_seatIdx);
                            return true;
                        });
            break;
        case atPlayerAction:
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            // An event with another action stays in the list, and the outer loop
                            // later reaches it as a survivor of its own.
                            if (other.m_action != into.m_action)
                            {
                                return false;
                            }
                            into.m_args.push_back(value(other.m_action));
                            into.m_args.push_back(other.m_seatIdx);
                            into.m_args.push_back(value(other.m_funds));
                            into.m_args.push_back(flag(other.isTimeOut()));
                            return true;
                        });
            break;
        default:
            break;
        }
    }
}

void CEventMerger::appendStartingSeats(std::vector<CAnimationEvent>& events,
                                       const CClientGameStateBase& previous)
{
    for (auto& event : events)
    {
        if (event.m_type == atChangeActive)
        {
            // Appending is not repeatable: a second run over the same events would add the seat
            // again.
            event.m_args.push_back(previous.m_activeIdx);
        }
        else if (event.m_type == atChangeDealer)
        {
            event.m_args.push_back(previous.m_dealerIdx);
        }
    }
}

void CEventMerger::mergeByType(std::vector<CAnimationEvent>& events)
{
    // The last event is never visited: nothing follows it.
    for (size_t j = 0; j + 1 < events.size(); ++j)
    {
        switch (events[j].m_type)
        {
        case atCardToPlayer:
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            if (!absorbsCard(into, other.m_seatIdx))
                            {
                                return false;
                            }
                            into.m_args.push_back(other.m_seatIdx);
                            return true;
                        });
            break;
        case atCardToTable:
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            // One flag per further card: three table cards leave one event with
                            // two flags added.
                            into.m_args.push_back(flag(other.m_action != 0));
                            return true;
                        });
            break;
        case atPotToPlayer:
        case atPotToRake:
        case atPotToCash:
        case atBetToWinner:
        case atBetToRake:
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            appendTransfer(into, other);
                            return true;
                        });
            break;
        case atCardToWidow:
            absorbLater(events, j,
                        [](CAnimationEvent& into, const CAnimationEvent& other)
                        {
                            into.m_args.push_back(other.m_seatIdx);
                            into.m_args.push_back(value(other.m_action));
                            return true;
                        });
            break;
        case atPause:
            mergePauses(events, j);
            break;
        case atHighlightSeat:
        case atMarkSeat:
            mergeMarks(events, j);
            break;
        default:
            break;
        }
    }
}

} // namespace Poker::cdm
