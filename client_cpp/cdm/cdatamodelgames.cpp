// Game states: the games store, the tables store's picture of the table and the notifications
// a table window reacts to.
#include "cdm/cclientdatamodel.h"
#include "cdm/chandhistorywriter.h"

#include "cdm/stores/cstoredgame.h"

#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"
#include "serializer/cmessage.h"

#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <functional>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{

constexpr int kGamesSitDown = 11;
constexpr int kGameState = 22;
constexpr int kRummyGameState = 611;
// A seat with this bit keeps its stored cash while the hand runs; applyGameState records the bit
// for each player it collects.
constexpr uint32_t kSeatDealt = 0x2;
constexpr uint32_t kGamesSeatReserved = 0x80;
constexpr uint32_t kSeatPro = 1u << 28;

// Two records are the same only if player, entry index and the answer of hasEntriesLeft agree. A
// player who comes back under another entry therefore counts as one record gone and one new.
bool matches(const Poker::CTablePlayerInfo& a, const Poker::CTablePlayerInfo& b)
{
    return a.m_playerId == b.m_playerId && a.hasEntriesLeft() == b.hasEntriesLeft() &&
           a.m_playerEntryIdx == b.m_playerEntryIdx;
}

// The own seat is taken when the state names one and it lacks the reserved mark.
bool ownSeatTaken(const Poker::CClientGameStateBase& state)
{
    // Covers an empty seat list too: with no seats even index 0 is out of range, so the at() below
    // cannot throw.
    if (state.m_clientIdx >= state.m_seats.size())
        return false;
    // Only the reserved bit decides: flags 0x02 give taken, flags 0x82 give not taken.
    return (state.m_seats.at(state.m_clientIdx).m_stateFlags & kGamesSeatReserved) == 0;
}

} // namespace

// --- games host ----------------------------------------------------------------------------------

CTableInfoPermanent CClientDataModel::tableInfoPermanent(uint32_t tableId) const
{
    return m_tablesStore.getTableInfoPermanent(tableId);
}

uint32_t CClientDataModel::previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                                  uint32_t gameId) const
{
    // The entry index is narrowed to 32 bits, as applyGameState does before it records a hand, so
    // both address the store with the same key.
    return m_tablesStore.getPreviousGameIdForEntry(tableId, static_cast<uint32_t>(playerEntryIdx), gameId);
}

CTournamentLevelInfo CClientDataModel::tournamentLevel(uint32_t tournamentId) const
{
    return m_tournamentsStore.getLevel(tournamentId);
}

uint32_t CClientDataModel::playerId() const
{
    return m_account.playerId();
}

bool CClientDataModel::hideRakeAtTable() const
{
    return m_miniConfig.hideRakeAtTable();
}

bool CClientDataModel::useDisplayNames() const
{
    return m_miniConfig.useDisplayNameInsteadOfNickInClient();
}

// --- handlers ------------------------------------------------------------------------------------

namespace
{

// Copies the events out of the message in their order, so both handlers can pass on a plain vector
// whatever type of state came with it.
std::vector<Poker::CAnimationEvent> eventsOf(const Poker::CMessage& message)
{
    const auto& list = message.elements<Poker::CAnimationEvent>("events");
    std::vector<Poker::CAnimationEvent> events;
    events.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i)
        events.push_back(list.at(i));
    return events;
}

} // namespace

void CClientDataModel::onGameState(CServerCB&, const Poker::CMessage& message)
{
    applyGameState(message.get<Poker::CClientGameState>("gameState"), eventsOf(message));
}

// Differs from onGameState only in the type read from the message; from here on both go through
// the base class reference.
void CClientDataModel::onRummyGameState(CServerCB&, const Poker::CMessage& message)
{
    applyGameState(message.get<Poker::CRummyClientGameState>("gameState"), eventsOf(message));
}

// The order of the steps matters. The previous state is looked up before the new hand and state
// are stored, the seats are read back after the games store has filled them in, and the seated
// list is compared with the stored one before replacing it. The notifications for the game, the
// table and the own seat are pushed along the way.
void CClientDataModel::applyGameState(const Poker::CClientGameStateBase& state,
                                      const std::vector<Poker::CAnimationEvent>& events)
{
    const uint32_t tableId = state.m_tableId;
    const uint32_t entry = static_cast<uint32_t>(state.m_playerEntryIdx);
    const uint32_t gameId = state.m_gameId;

    // 1. The state before this one, as the games store holds it (shared, not copied).
    bool hasPrevious = false;
    CGameStatePtr previous;
    {
        // Asked before addTableGame below records the new hand for this entry, and before the
        // games lock is taken, so the tables store is not called under that lock.
        const uint32_t shownGame = m_tablesStore.getGameIdForEntry(tableId, entry);
        CMutexGuard guard(m_games.mutex());
        if (const CStoredGame* game = m_games.find(shownGame))
        {
            // A game may be known and yet hold no states; previous then stays null, which the
            // own-seat check at the end allows for.
            hasPrevious = true;
            if (!game->m_states.empty())
                previous = game->m_states.back()->m_state;
        }
    }

    // 2, 3. The table's permanent record and the hand.
    Poker::CTableInfoPermanent permanent = m_tablesStore.getTableInfoPermanent(tableId);
    bool permanentChanged = false;
    // A table id of zero means the store had no record of this table, so one is started here.
    if (permanent.m_tableId == 0)
    {
        permanent.m_tableId = tableId;
        permanentChanged = true;
    }
    // The tournament is filled in once; a record that already names one keeps it, whatever the
    // state says.
    if (state.m_tournId != 0 && permanent.m_tour == 0)
    {
        permanent.m_tour = state.m_tournId;
        permanentChanged = true;
    }
    if (permanentChanged)
        m_tablesStore.setTableInfoPermanent(permanent);
    // After the record exists: the store keeps no hands of a table it does not know.
    m_tablesStore.addTableGame(tableId, entry, gameId);
    const bool fastFold = permanent.hasFlag(Poker::CTableInfoPermanent::flagFastFold);

    // 4, 5. The games store, then the table window's cue.
    m_games.addGameState(events, state);
    // Seats read as unchanged carry no player: the rest reads the stored state, where the
    // store has filled them in from the state before.
    CGameStatePtr storedState;
    {
        CMutexGuard guard(m_games.mutex());
        if (const CStoredGame* game = m_games.find(gameId); game != nullptr && !game->m_states.empty())
            storedState = game->m_states.back()->m_state;
    }
    // Falls back to the incoming state if the store holds none for this hand. The storedState
    // pointer keeps the object behind this reference alive after the lock is gone, so it must stay
    // in scope to the end.
    const Poker::CClientGameStateBase& merged = storedState ? *storedState : state;
    // Pushed for every state, even if no player or stack changed.
    auto updated = std::make_unique<CNotification>(CNotification::ntGameUpdated);
    updated->setObjectId(tableId);
    updated->setUIntParam(entry);
    m_notificationQueue.push(std::move(updated));

    // 6, 7. The players the state seats.
    Poker::CTableInfoState tableState = m_tablesStore.getTableInfoState(tableId);
    // Kept from state to state (the model's thread only): the store hands its list before back
    // by swap, so a steady table allocates no list per state.
    std::vector<Poker::CTablePlayerInfo>& players = m_seatedScratch;
    // After a swap this holds the store's former list, so it has to be emptied before use.
    players.clear();
    std::vector<bool> dealt;
    players.reserve(state.m_seats.size());
    dealt.reserve(state.m_seats.size());
    int64_t minStack = 0;
    int64_t maxStack = 0;
    int64_t sumStacks = 0;
    for (const Poker::CClientSeat& seat : merged.m_seats)
    {
        // A seat still marked unchanged after the merge has no player data to copy, so it is
        // passed over like an empty one.
        if (!seat.isOccupied() || seat.unchanged())
            continue;
        // Made in place: the record's move copies.
        Poker::CTablePlayerInfo& p = players.emplace_back();
        p.m_playerId = seat.m_playerId;
        p.m_playerEntryIdx = seat.m_playerEntryIdx;
        p.m_playerNick = seat.m_nick;
        p.m_playerCity = seat.m_country;
        p.m_cash = seat.m_cash;
        p.m_playerRate = seat.m_playerRate;
        p.m_playerAvatar = seat.m_avatarId;
        p.m_playerLevel = seat.m_level;
        p.m_pro = (seat.m_stateFlags & kSeatPro) != 0;
        p.m_displayName = seat.m_displayName;
        p.m_entryCnt = seat.m_entryCnt;
        // The first player sets both bounds; starting from the initial 0 would leave the minimum
        // at 0. Stacks of 500, 200 and 800 give 200, 800 and a sum of 1500.
        minStack = players.size() == 1 ? seat.m_cash : std::min<int64_t>(minStack, seat.m_cash);
        maxStack = players.size() == 1 ? seat.m_cash : std::max<int64_t>(maxStack, seat.m_cash);
        sumStacks += seat.m_cash;
        // Kept in step with players: dealt[i] belongs to players[i], so both must grow together.
        dealt.push_back((seat.m_stateFlags & kSeatDealt) != 0);
    }
    // The count alone misses one player replacing another; the merge below finds that case.
    bool changed = !fastFold && tableState.m_plrs != players.size();
    // Outside these two table states, the stored cash of dealt players stands and the table's cash
    // figures are not written.
    const bool settledPhase = merged.m_tableState == 0 || merged.m_tableState == 3;

    // 8. Merged with the stored seated list, read in place.
    auto mergeStored = [&](const std::vector<Poker::CTablePlayerInfo>& stored)
    {
        // Marks the stored records met again; one left unmarked is a player no longer seated.
        std::vector<bool> storedMatched(stored.size(), false);
        for (size_t i = 0; i < players.size(); ++i)
        {
            Poker::CTablePlayerInfo& p = players[i];
            auto found = std::find_if(stored.begin(), stored.end(),
                                      [&p](const Poker::CTablePlayerInfo& s) { return matches(s, p); });
            if (found == stored.end())
            {
                // A new player has nothing to merge, so the values read from the seat stay, cash
                // included.
                changed = true;
                continue;
            }
            storedMatched[static_cast<size_t>(found - stored.begin())] = true;
            // What the seat gives, kept aside while the stored record is copied over.
            const uint32_t playerId = p.m_playerId;
            // Moving the strings out is fine because the whole record is overwritten by the stored
            // one a few lines down.
            lum::base::CStringUtf8 nick = std::move(p.m_playerNick);
            lum::base::CStringUtf8 displayName = std::move(p.m_displayName);
            lum::base::CStringUtf8 city = std::move(p.m_playerCity);
            const uint32_t rate = p.m_playerRate;
            const uint32_t level = p.m_playerLevel;
            const long long cash = p.m_cash;
            // Fields not set aside above now come from the stored record.
            p = *found;
            // A new nick counts as a change; a different rate, level or cash does not.
            if (found->m_playerNick != nick)
                changed = true;
            p.m_playerId = playerId;
            p.m_playerNick = std::move(nick);
            p.m_displayName = std::move(displayName);
            p.m_playerCity = std::move(city);
            p.m_playerRate = rate;
            p.m_playerLevel = level;
            // With 1000 stored and 950 in the seat, a dealt player stays at 1000 in table state 1
            // and goes to 950 in state 3. A player not dealt in takes the seat's value at once.
            if (!dealt[i] || settledPhase)
                p.m_cash = cash;
        }
        if (!changed)
            changed = std::find(storedMatched.begin(), storedMatched.end(), false) != storedMatched.end();
    };
    // By reference: the function wrapper then holds no copy of the captures.
    m_tablesStore.readSeatedPlayers(tableId, std::ref(mergeStored));

    // 9. Stored.
    const size_t seated = players.size();
    if (fastFold)
        m_tablesStore.mergeSeatedPlayers(tableId, players);
    else
        m_tablesStore.swapSeatedPlayers(tableId, players);

    // 10. The table's record.
    const bool rangeDiffers =
        !fastFold && (tableState.m_minCash != minStack || tableState.m_maxCash != maxStack);
    // A change of players is reported at once, while a moved stack range alone waits for a settled
    // phase.
    if (changed || (rangeDiffers && settledPhase))
    {
        if (!fastFold)
        {
            // The average is a whole number, cut off: 1000 over 3 players gives 333. The check for
            // zero seated avoids dividing by zero.
            if (settledPhase)
                m_tablesStore.setTableCash(tableId, minStack, maxStack,
                                           seated == 0 ? 0 : sumStacks / static_cast<int64_t>(seated));
            tableState.m_tableId = tableId;
            tableState.m_plrs = seated;
            m_tablesStore.setTableInfoState(tableState);
        }
        auto table = std::make_unique<CNotification>(CNotification::ntTableUpdated);
        table->setObjectId(tableId);
        table->setUIntParam(entry);
        m_notificationQueue.push(std::move(table));
        // A different stack range alone sends no request; only a change in the players does.
        if (changed)
            requestTableState(tableId, nullptr);
    }

    // 11. The hand-history writer, while saving is on.
    if (saveHandHistories())
    {
        const lum::base::CStringUtf8 folder = getHandHistoryFolder();
        if (!folder.empty())
        {
            const Poker::CTournamentInfoEx tournament =
                permanent.m_tour != 0 ? m_tournamentsStore.getTournamentInfo(permanent.m_tour)
                                      : Poker::CTournamentInfoEx();
            CHandHistoryWriter(*this, permanent, tournament, gameId, *m_wallClock).processGameState(folder);
        }
    }

    // 12. The own seat, once it is taken.
    const bool taken = ownSeatTaken(merged);
    // Previous may belong to an earlier hand, so a player who stays seated is not announced again
    // with each new hand. With no previous state, the first one showing the seat taken counts as
    // new.
    const bool takenBefore = hasPrevious && previous && ownSeatTaken(*previous);
    // While a sit-down request for this table and entry is still pending, nothing is pushed here.
    if (taken && !takenBefore &&
        !m_gameDispatcher->hasPendingRequestWithFields(kGamesSitDown, "tableId", tableId, "playerEntryIdx",
                                                       entry))
    {
        auto seated = std::make_unique<CNotification>(CNotification::ntPlayerSeated);
        seated->setObjectId(tableId);
        // Within the seat list, as ownSeatTaken has already checked it on the same state.
        seated->setIntParam(static_cast<int32_t>(merged.m_clientIdx));
        seated->setUIntParam(entry);
        seated->setRequester(this);
        m_notificationQueue.push(std::move(seated));
    }
}

void CClientDataModel::registerGameHandlers()
{
    // The handlers hold a bare pointer to the model, so it must outlive their registration.
    m_gameDispatcher->registerHandler(kGameState, [this](CServerCB& server, const Poker::CMessage& message)
                                      { onGameState(server, message); });
    m_gameDispatcher->registerHandler(kRummyGameState,
                                      [this](CServerCB& server, const Poker::CMessage& message)
                                      { onRummyGameState(server, message); });
}

} // namespace Poker::cdm
