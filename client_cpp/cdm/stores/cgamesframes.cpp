// Positions and animation frames of the games store: stepping a viewer forward and back through a
// game's records and events, and the game notifications forward steps post.

#include "cdm/stores/cgames.h"

#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{

// Seat-state bits the transitions compare.
constexpr uint32_t kAvatarMark = 0x400;
// Only these bits of the viewer's own seat count when sameActions compares two states. A change in
// another seat-state bit, such as the avatar mark, does not make the actions differ.
constexpr uint32_t kActionSeatFlags = CBaseSeat::kSittingOut | CBaseSeat::kDealt | CBaseSeat::kFolded;

// Game notifications are about the state's table; their context is the viewer's position.
std::unique_ptr<CNotification> notice(int kind, const CClientGameStateBase& state,
                                      const CGamePosition& position)
{
    auto n = std::make_unique<CNotification>(kind);
    n->setObjectId(state.m_tableId);
    // The requester is the address of the caller's position object, not of a copy, so it
    // identifies one particular viewer.
    n->setRequester(&position);
    return n;
}

const CClientSeat* seatOf(const CClientGameStateBase& state, size_t index)
{
    return index < state.m_seats.size() ? &state.m_seats[index] : nullptr;
}

// True when nothing that bears on the viewer's choices changed: same seat, game and round, same
// action flags on that seat and the same available actions. A viewer without a seat skips the flag
// check, and a seat index past the list counts as having no flags.
bool sameActions(const CClientGameStateBase& p, const CClientGameStateBase& n)
{
    if (p.m_clientIdx != n.m_clientIdx || p.m_gameId != n.m_gameId || p.m_roundN != n.m_roundN)
    {
        return false;
    }
    if (n.m_clientIdx != CClientGameStateBase::kNoSeat)
    {
        const auto* ps = seatOf(p, n.m_clientIdx);
        const auto* ns = seatOf(n, n.m_clientIdx);
        const uint32_t pf = ps ? ps->m_stateFlags & kActionSeatFlags : 0;
        const uint32_t nf = ns ? ns->m_stateFlags & kActionSeatFlags : 0;
        if (pf != nf)
        {
            return false;
        }
    }
    return p.m_availableActions == n.m_availableActions;
}

// The index must lie within the next state's seats. The previous state may have fewer.
bool avatarChanged(const CClientGameStateBase& p, const CClientGameStateBase& n, size_t i)
{
    const CClientSeat& ns = n.m_seats[i];
    // The mark forces a change even when every compared field is equal.
    if ((ns.m_stateFlags & kAvatarMark) != 0)
    {
        return true;
    }
    // A seat the previous state did not have is compared with a default one, so an added seat that
    // is still blank and not the viewer's reports no change.
    static const CClientSeat kBlank;
    const CClientSeat& ps = i < p.m_seats.size() ? p.m_seats[i] : kBlank;
    const auto bit = [](const CClientSeat& s, uint32_t mask) { return s.m_stateFlags & mask; };
    return ps.m_playerId != ns.m_playerId || ps.m_avatarId != ns.m_avatarId ||
           bit(ps, CBaseSeat::kFemale) != bit(ns, CBaseSeat::kFemale) || ps.m_playerRate != ns.m_playerRate ||
           bit(ps, CBaseSeat::kDisconnected) != bit(ns, CBaseSeat::kDisconnected) ||
           (p.m_clientIdx == i) != (n.m_clientIdx == i);
}

// A marker carries no movement, so before, during and after all share one state.
void setMarker(CAnimationFrame& frame, int32_t type, const CGameStatePtr& state)
{
    frame.m_event = CAnimationEvent(type);
    frame.m_before = state;
    frame.m_during = state;
    frame.m_after = state;
}

} // namespace

// An unknown game gives a default position with the game id unset. A known game without records
// gets its id only.
CGamePosition CGames::getLastPosition(uint32_t gameId) const
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(gameId);
    CGamePosition position;
    if (!game)
    {
        return position;
    }
    position.m_gameId = gameId;
    if (!game->m_states.empty())
    {
        const size_t events = game->m_states.back()->m_events.size();
        position.m_stateIndex = game->m_states.size() - 1;
        // Points at the last event, not past it: with five records, the last holding three events,
        // the position is state 4, event 2, and a forward step still plays that event.
        position.m_eventIndex = events == 0 ? 0 : events - 1;
    }
    return position;
}

// Steps forward. Record w's events lead from state w - 1 to state w, so with two events in record
// 2 the steps from (2,0) play event 0, then event 1, then give the end-of-state marker and move on
// to (3,0). Record 0 has no state before it and gives its marker at once.
bool CGames::buildStateAtPosition(CGamePosition& position, CAnimationFrame& frame, bool withRevealed)
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(position.m_gameId);
    if (!game || game->m_states.empty())
    {
        return false;
    }
    const auto& records = game->m_states;
    const uint64_t w = position.m_stateIndex;
    const uint64_t e = position.m_eventIndex;
    if (w >= records.size())
    {
        // The position stays where it is, so further steps repeat this marker until a record is
        // added.
        setMarker(frame, atEndData, records.back()->stateFor(withRevealed));
        return true;
    }
    const CStoredGameState& record = *records[w];
    // The flag is cleared only on a notifying step, so a silent position keeps its announcement
    // for later.
    if (position.m_firstStep && position.m_notify)
    {
        position.m_firstStep = false;
        announceGame(*record.m_state, position);
    }
    if (w > 0 && e < record.m_events.size())
    {
        // The frame is built aside and the position moved afterwards, so an exception while
        // building leaves both the caller's frame and the indexes as they were.
        CAnimationFrame built;
        buildEventFrame(*game, w, e, withRevealed, true, built);
        frame = std::move(built);
        position.m_eventIndex = e + 1;
        return true;
    }
    // Changes are posted with the end-of-state step, after the record's events have been played.
    if (w > 0 && position.m_notify)
    {
        postTransition(*records[w - 1]->m_state, *record.m_state, position);
    }
    setMarker(frame, atEndState, record.stateFor(withRevealed));
    position.m_stateIndex = w + 1;
    position.m_eventIndex = 0;
    return true;
}

// Steps back and posts no notifications. From (2,2) it gives event 1, then event 0, and then the
// marker at (1,0). From (3,0) it goes straight to (2,0), without passing through record 2's
// events.
bool CGames::buildStateBeforePosition(CGamePosition& position, CAnimationFrame& frame, bool withRevealed)
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(position.m_gameId);
    if (!game || game->m_states.empty())
    {
        return false;
    }
    const auto& records = game->m_states;
    uint64_t w = position.m_stateIndex;
    uint64_t e = position.m_eventIndex;
    // A position past the records steps back from just after the last one.
    if (w >= records.size())
    {
        w = records.size();
        e = 0;
    }
    if (w == 0)
    {
        position.m_stateIndex = 0;
        position.m_eventIndex = 0;
        setMarker(frame, atEndData, records[0]->stateFor(withRevealed));
        return true;
    }
    if (e > 0)
    {
        // An index beyond the events is cut to their count: 9 with four events becomes 4, so event
        // 3 is next. With no events it becomes 0, which is why it is tested again below.
        e = std::min<uint64_t>(e, records[w]->m_events.size());
    }
    if (e > 0)
    {
        position.m_stateIndex = w;
        position.m_eventIndex = e - 1;
        CAnimationFrame built;
        buildEventFrame(*game, w, e - 1, withRevealed, false, built);
        frame = std::move(built);
        return true;
    }
    position.m_stateIndex = w - 1;
    position.m_eventIndex = 0;
    // The state shown is the one the new position's events start from: going from 3 to 2 shows
    // record 1. Record 0 stands in for its missing predecessor.
    setMarker(frame, atEndState, records[w - 1 > 0 ? w - 2 : 0]->stateFor(withRevealed));
    return true;
}

// Needs w of at least 1 and e below the event count; both callers check this first.
void CGames::buildEventFrame(const CStoredGame& game, uint64_t w, uint64_t e, bool withRevealed,
                             bool lastIsTarget, CAnimationFrame& frame)
{
    const bool hideRake = m_host.hideRakeAtTable();
    const CStoredGameState& record = *game.m_states[w];
    const CGameStatePtr& base = game.m_states[w - 1]->stateFor(withRevealed);
    const CGameStatePtr& target = record.stateFor(withRevealed);
    const auto& events = record.m_events;

    CGameStatePtr before = appliedState(base, target, events, e, hideRake);
    // A cached state may be shared with other frames, so the half-applied event goes onto a clone.
    std::unique_ptr<CClientGameStateBase> during = before->clone();
    during->applyAnimationEventPre(events[e], *target, hideRake);
    frame.m_event = events[e];
    // Going forward, the last event ends on the received state itself, so the next marker
    // continues from exactly that state. Going back, it ends on the state worked out from the
    // events.
    frame.m_after =
        lastIsTarget && e + 1 >= events.size() ? target : appliedState(base, target, events, e + 1, hideRake);
    frame.m_before = std::move(before);
    frame.m_during = std::move(during);
}

// Gives the base state with the first count events applied. In a cache entry, states[k] has k
// events applied and states[0] is the base. Events are not part of the key, so the same base and
// target must come with the same events.
CGameStatePtr CGames::appliedState(const CGameStatePtr& base, const CGameStatePtr& target,
                                   const std::vector<CAnimationEvent>& events, size_t count, bool hideRake)
{
    auto it = std::find_if(m_applied.begin(), m_applied.end(),
                           [&](const CAppliedEvents& entry) {
                               return entry.m_base == base && entry.m_target == target &&
                                      entry.m_hideRake == hideRake;
                           });
    if (it == m_applied.end())
    {
        m_applied.push_front(CAppliedEvents{base, target, hideRake, {base}});
        ++m_appliedStates;
    }
    else
    {
        // The entry just used moves to the front, so eviction from the back drops the least
        // recently used one.
        m_applied.splice(m_applied.begin(), m_applied, it);
    }
    // This reference stays valid through the evictions below, which never remove the front entry.
    auto& states = m_applied.front().m_states;

    // Extend the cached prefixes while the cache has room; beyond it apply on a copy of the longest.
    while (states.size() <= count && (m_appliedStates < kMaxCachedStates || m_applied.size() > 1))
    {
        std::unique_ptr<CClientGameStateBase> next = states.back()->clone();
        // With two states cached (zero and one event applied), the next to apply is events[1].
        const auto& event = events[states.size() - 1];
        next->applyAnimationEventPre(event, *target, hideRake);
        next->applyAnimationEvent(event, *target);
        states.push_back(std::move(next));
        ++m_appliedStates;
        while (m_appliedStates > kMaxCachedStates && m_applied.size() > 1)
        {
            m_appliedStates -= m_applied.back().m_states.size();
            m_applied.pop_back();
        }
    }
    while (m_applied.size() > kMaxCachedRecords)
    {
        m_appliedStates -= m_applied.back().m_states.size();
        m_applied.pop_back();
    }
    if (count < states.size())
    {
        return states[count];
    }
    // This copy is not cached. With five states held and a count of 7, it starts from states[4]
    // and applies events 4, 5 and 6.
    std::unique_ptr<CClientGameStateBase> state = states.back()->clone();
    for (size_t i = states.size() - 1; i < count; ++i)
    {
        state->applyAnimationEventPre(events[i], *target, hideRake);
        state->applyAnimationEvent(events[i], *target);
    }
    return state;
}

// With no earlier state to compare, the round, actions, each seat's avatar and the phase are all
// posted as if new.
void CGames::announceGame(const CClientGameStateBase& state, const CGamePosition& position)
{
    if (wanted(CNotification::ntGameNew))
    {
        post(notice(CNotification::ntGameNew, state, position));
    }
    if (wanted(CNotification::ntGameNewRound))
    {
        auto round = notice(CNotification::ntGameNewRound, state, position);
        round->setIntParam(static_cast<int32_t>(state.m_roundN));
        post(std::move(round));
    }
    if (wanted(CNotification::ntGameActionsChanged))
    {
        post(notice(CNotification::ntGameActionsChanged, state, position));
    }
    if (wanted(CNotification::ntGameAvatarChanged))
    {
        for (size_t i = 0; i < state.m_seats.size(); ++i)
        {
            postAvatar(state, i, position);
        }
    }
    postPhase(state, position);
}

void CGames::postTransition(const CClientGameStateBase& previous, const CClientGameStateBase& next,
                            const CGamePosition& position)
{
    if (next.m_roundN != previous.m_roundN && wanted(CNotification::ntGameNewRound))
    {
        auto round = notice(CNotification::ntGameNewRound, next, position);
        round->setIntParam(static_cast<int32_t>(next.m_roundN));
        post(std::move(round));
    }
    // Available actions are posted even if unchanged; an empty set only when sameActions finds a
    // difference.
    if (wanted(CNotification::ntGameActionsChanged) &&
        (!next.m_availableActions.empty() || !sameActions(previous, next)))
    {
        post(notice(CNotification::ntGameActionsChanged, next, position));
    }
    for (size_t i = 0; i < next.m_seats.size() && wanted(CNotification::ntGameAvatarChanged); ++i)
    {
        if (avatarChanged(previous, next, i))
        {
            postAvatar(next, i, position);
        }
    }
    if (next.m_tableState != previous.m_tableState)
    {
        postPhase(next, position);
    }
}

void CGames::postAvatar(const CClientGameStateBase& state, size_t seat, const CGamePosition& position)
{
    auto avatar = notice(CNotification::ntGameAvatarChanged, state, position);
    avatar->setIntParam(static_cast<int32_t>(seat));
    // The tag lets the receiver tell a marked seat from an ordinary avatar change.
    avatar->setTag((state.m_seats[seat].m_stateFlags & kAvatarMark) != 0 ? "!" : "");
    post(std::move(avatar));
}

// The four notification kinds from ntGameWaitStarted on must follow the order of table states 0 to
// 3: state 2 posts ntGameWaitStarted + 2. Other values post nothing.
void CGames::postPhase(const CClientGameStateBase& state, const CGamePosition& position)
{
    if (state.m_tableState < 0 || state.m_tableState > 3 ||
        !wanted(CNotification::ntGameWaitStarted + state.m_tableState))
    {
        return;
    }
    post(notice(CNotification::ntGameWaitStarted + state.m_tableState, state, position));
}

} // namespace Poker::cdm
