/*
 * Stores games by id, each as a list of state records plus a summary, fed by live states, by
 * replays and by hand history records. Live and replayed states take the same path: lookups in the
 * other stores first, then, under the mutex, the record is built, its events merged and the
 * summary updated. One growing serial orders games by creation and by last update, and also orders
 * the table entries whose newest games are protected. When a limit is exceeded, the least recently
 * updated games lose their states first, then the oldest games go entirely, sparing the protected
 * ones.
 */
#include "cdm/stores/cgames.h"

#include "cdm/stores/ceventmerger.h"
#include "cdm/stores/cnewhandprelude.h"

#include "gamestate/cclientgamestate.h"

#include "logic/cgameparameters.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_gamesLogger("CDM.CGames");

constexpr int32_t kActionMuck = 11;
// The two records made up for a new hand are dated before the first received state, so the times
// in the list ascend: a state received at 12:00:05 follows a waiting record of 12:00:03 and a
// dealing record of 12:00:04.
constexpr int64_t kWaitingRecordLeadMs = 2000;
constexpr int64_t kDealingRecordLeadMs = 1000;

// Money from the wire may be anything: sums saturate instead of overflowing.
long long addFunds(long long a, long long b)
{
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
    {
        // An addition overflows only when both operands have the same sign, so b alone tells the
        // direction.
        return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    return sum;
}

long long subtractFunds(long long a, long long b)
{
    long long difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
    {
        // A subtraction overflows only when the signs differ: taking a negative b away runs past
        // the maximum, a positive one past the minimum.
        return b < 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    return difference;
}

uint64_t entryKeyOf(const CClientGameStateBase& state)
{
    return state.m_playerEntryIdx;
}

} // namespace

// What addGameState reads of the other stores and the configuration before it takes the mutex.
struct CGames::CTableReads
{
    CTableInfoPermanent m_table;
    // 0 when there is no earlier game to continue from; addLocked then starts from an empty state
    // shaped like the received one.
    uint32_t m_previousGameId = 0;
    std::optional<CTournamentLevelInfo> m_level;
    bool m_useDisplayNames = false;
};

CGames::CGames(IGamesHost& host, const lum::base::IClock& clock) : CGames(host, CLimits(), clock) {}

CGames::CGames(IGamesHost& host, const CLimits& limits, const lum::base::IClock& clock)
    : m_host(host), m_clock(clock), m_limits(limits)
{
}

CGames::~CGames()
{
    CMutexGuard guard(m_mutex);
    m_games.clear();
    m_replaySeats.clear();
}

// Takes no lock: the caller holds m_mutex. The pointer stays good while other games are added,
// because the map holds the games by pointer, but not beyond eraseGame.
CStoredGame* CGames::find(uint32_t gameId)
{
    auto it = m_games.find(gameId);
    return it == m_games.end() ? nullptr : it->second.get();
}

const CStoredGame* CGames::find(uint32_t gameId) const
{
    auto it = m_games.find(gameId);
    return it == m_games.end() ? nullptr : it->second.get();
}

CStoredGame& CGames::getOrCreate(uint32_t gameId)
{
    // addLocked and the replay and history paths call this with m_mutex already held, so the mutex
    // has to be recursive.
    CMutexGuard guard(m_mutex);
    auto& slot = m_games[gameId];
    if (!slot)
    {
        slot = std::make_unique<CStoredGame>();
        slot->m_summary.m_gameId = gameId;
        slot->m_summary.m_gameStart = lum::base::utcNowString(m_clock);
        slot->m_summary.m_firstSeen = lum::base::utcNowString(*m_wallClock);
        // The serial only grows, so m_byCreated lists the games from oldest to newest for
        // enforceLimits.
        slot->m_created = ++m_serial;
        m_byCreated[slot->m_created] = gameId;
    }
    return *slot;
}

CStoredGameSummary CGames::getSummary(uint32_t gameId) const
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(gameId);
    return game ? game->m_summary : CStoredGameSummary();
}

bool CGames::hasNoDealtState(uint32_t gameId) const
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(gameId);
    if (!game)
    {
        return true;
    }
    // A stored game without records also answers true.
    return std::all_of(game->m_states.begin(), game->m_states.end(),
                       [](const auto& record) { return record->m_state->m_tableState == 0; });
}

void CGames::addGameState(const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state)
{
    if (state.m_gameId == 0)
    {
        return;
    }
    // Done before locking, so that whatever locks the host's lookups take are not nested inside
    // m_mutex.
    const CTableReads reads = readTables(state);
    CMutexGuard guard(m_mutex);
    addLocked(events, state, reads);
    // Has to come before enforceLimits: it registers the game among the protected ones, which the
    // eviction then spares.
    noteTableGame(state);
    enforceLimits();
}

CGames::CTableReads CGames::readTables(const CClientGameStateBase& state) const
{
    CTableReads reads;
    reads.m_table = m_host.tableInfoPermanent(state.m_tableId);
    reads.m_previousGameId =
        m_host.previousGameIdForEntry(state.m_tableId, state.m_playerEntryIdx, state.m_gameId);
    // The level is read for tournament states past waiting; otherwise m_level stays empty and the
    // summary keeps what it has.
    if (state.m_tournId != 0 && state.m_tableState > 0)
    {
        reads.m_level = m_host.tournamentLevel(state.m_tournId);
    }
    reads.m_useDisplayNames = m_host.useDisplayNames();
    return reads;
}

// The caller holds m_mutex and has filled reads for this state. Limits are left to the caller too,
// so game stays valid to the end and a replay can add many states before anything is evicted.
void CGames::addLocked(const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state,
                       const CTableReads& reads)
{
    CStoredGame& game = getOrCreate(state.m_gameId);
    const bool first = game.m_states.empty();

    // The state the events start from.
    CGameStatePtr previous;
    if (!first)
    {
        previous = game.m_states.back()->m_state;
    }
    else if (reads.m_previousGameId != 0)
    {
        // The earlier game may have been evicted or never stored; an empty state then takes its
        // place.
        const auto* previousGame = find(reads.m_previousGameId);
        previous = previousGame ? lastState(*previousGame, false) : emptyGameState();
    }
    else
    {
        previous = CNewHandPrelude::emptyStateLike(&state);
    }

    // The caller's state is const, so the seats are completed from the previous state in a clone,
    // and that clone is what gets stored.
    std::unique_ptr<CClientGameStateBase> received = state.clone();
    received->mergeUnchangedSeats(*previous);

    // The prelude is built before anything changes, so that a bad event leaves the game as it was.
    std::optional<CNewHandPrelude::CStates> prelude;
    // A prelude is made only when the game is first seen at its start. A game joined in a later
    // round, without the one-card deal, gets a single record and its events are dropped below.
    if (first && !events.empty() && received->m_tableState == 1 &&
        (received->m_roundN == 0 || received->allFlaggedSeatsHaveOneCard()))
    {
        prelude = CNewHandPrelude::build(*received, *previous, events);
    }

    auto& summary = game.m_summary;
    if (received->m_clientIdx < received->m_seats.size())
    {
        summary.m_playerId = received->m_seats[received->m_clientIdx].m_playerId;
    }
    // Once a dealt state is stored and a level is known, the level stays fixed for the game, even
    // if the tournament moves on during the hand. Testing first before back() matters, since the
    // list may be empty.
    if (reads.m_level && (first || game.m_states.back()->m_state->m_tableState == 0 ||
                          summary.m_tournamentLevel.receivedAt == 0))
    {
        summary.m_tournamentLevel = *reads.m_level;
    }

    auto record = std::make_unique<CStoredGameState>();
    record->m_received = receivedNow();
    record->m_events = events;
    // The first record sets the end to the start, so a game with one record lasts no time; later
    // records move the end to their own time.
    summary.m_gameEnd =
        lum::base::isNullDateTime(summary.m_gameEnd) ? summary.m_gameStart : record->m_received;

    if (prelude)
    {
        // Both made-up records go in ahead of the received one. The list is then no longer empty,
        // so the events of the first received state are kept and animated.
        auto waiting = std::make_unique<CStoredGameState>();
        waiting->m_received = record->m_received;
        lum::base::subtractMillisecondsFromDateTime(waiting->m_received, kWaitingRecordLeadMs);
        waiting->m_state = std::move(prelude->m_waiting);
        summary.m_gameEnd = waiting->m_received;
        game.m_states.push_back(std::move(waiting));

        auto dealing = std::make_unique<CStoredGameState>();
        dealing->m_received = record->m_received;
        lum::base::subtractMillisecondsFromDateTime(dealing->m_received, kDealingRecordLeadMs);
        dealing->m_state = std::move(prelude->m_dealing);
        summary.m_gameEnd = dealing->m_received;
        game.m_states.push_back(std::move(dealing));
    }

    if (game.m_states.empty())
    {
        // The first record of a game has nothing to animate.
        record->m_events.clear();
    }
    else
    {
        CEventMerger::merge(record->m_events, *previous);
    }
    record->m_state = CGameStatePtr(std::move(received));
    // The reference outlives the move of the record below, because the state is a separate heap
    // object that the record keeps alive.
    const CClientGameStateBase& stored = *record->m_state;
    game.m_states.push_back(std::move(record));
    touch(game, state.m_gameId);

    // Gets the caller's events, not the merged ones: after merging, the amounts of absorbed events
    // sit in m_args and the sums would miss them.
    updateSummary(game, reads, events, stored);
}

void CGames::updateSummary(CStoredGame& game, const CTableReads& reads,
                           const std::vector<CAnimationEvent>& events, const CClientGameStateBase& state)
{
    auto& summary = game.m_summary;
    for (const auto& event : events)
    {
        // An uncalled bet goes back to its owner and was not won, so it lowers the pot instead of
        // counting as paid out. With a pot of 300, 100 returned and 200 won, both m_gamePot and
        // m_paidOut end at 200.
        if (event.m_type == atPotToPlayer && event.isUncalledBetReturn())
        {
            summary.m_gamePot = subtractFunds(summary.m_gamePot, event.m_funds);
        }
        else if (event.m_type == atPotToPlayer || event.m_type == atPotToRake ||
                 event.m_type == atBetToWinner || event.m_type == atBetToRake)
        {
            summary.m_paidOut = addFunds(summary.m_paidOut, event.m_funds);
        }
    }
    // The desk's pot drops once it is paid out, so the summary holds on to the highest value seen.
    summary.m_gamePot = std::max(summary.m_gamePot, state.m_desk.m_pot);
    // A Chinese-poker game's pot is the client's net (below), not what changed hands.
    if (!CGameParameters::isChineseFamilyGame(reads.m_table.m_gameType))
    {
        summary.m_gamePot = std::max(summary.m_gamePot, summary.m_paidOut);
    }

    noteHandCards(summary, state);

    // Table states 2 and 3 go on to the winners; the others end here, and those other than 0 mark
    // the game as played.
    if (state.m_tableState == 3)
    {
        summary.m_replayReady = true;
    }
    else if (state.m_tableState != 2)
    {
        if (state.m_tableState != 0)
        {
            summary.m_played = true;
        }
        return;
    }
    // Without the matching table record the game type is unknown, so winners and the Chinese-poker
    // net are left out.
    if (reads.m_table.m_tableId != state.m_tableId)
    {
        summary.m_played = true;
        return;
    }

    // When the flagged seats hold one card each, the cards are a draw for the dealer, and the seat
    // of the dealer-selected event counts as the winner.
    const bool dealerSelection = state.allFlaggedSeatsHaveOneCard();
    for (const auto& event : events)
    {
        if (event.m_type == atPlayerWin || (event.m_type == atDealerSelected && dealerSelection))
        {
            addWinner(summary, state, event.m_seatIdx, reads.m_useDisplayNames);
        }
    }

    const uint64_t client = state.m_clientIdx;
    if (client < state.m_seats.size() && state.m_seats[client].isDealt() &&
        CGameParameters::isChineseFamilyGame(reads.m_table.m_gameType))
    {
        if (const auto* poker = dynamic_cast<const CClientGameState*>(&state))
        {
            summary.m_chinesePoints = poker->chineseP2PTotalAt(client).m_points;
        }
        // In a bet-to-winner event m_seatIdx pays and m_action is the seat paid. If client seat 0
        // gets 200 from seat 1 and pays 50 to seat 2, the net is 150. A losing client ends with a
        // negative m_gamePot.
        long long net = 0;
        for (const auto& event : events)
        {
            const bool fromClient = event.m_seatIdx == client;
            if ((event.m_type == atBetToRake || event.m_type == atBetToWinner) && fromClient)
            {
                net = subtractFunds(net, event.m_funds);
            }
            // The sign is tested before the cast, which would turn a negative action into a huge
            // seat number.
            if (event.m_type == atBetToWinner && event.m_action >= 0 &&
                static_cast<uint64_t>(event.m_action) == client)
            {
                net = addFunds(net, event.m_funds);
            }
        }
        if (net != 0)
        {
            summary.m_gamePot = net;
        }
    }
    summary.m_played = true;
}

void CGames::noteHandCards(CStoredGameSummary& summary, const CClientGameStateBase& state)
{
    // A waiting state may still carry the seat of the hand before.
    const uint64_t client = state.m_clientIdx;
    if (state.m_tableState == 0 || client >= state.m_seats.size())
    {
        return;
    }
    const auto& seat = state.m_seats[client];
    // The latest cards the client's seat was dealt and could see: a fold may take them off the seat.
    if (seat.isDealt() && !seat.m_cards.empty() && seat.m_cards.unknownCards().empty())
    {
        // An emptied hand, or one with unknown cards, does not get here, so the cards noted
        // earlier remain.
        summary.m_handCards = seat.m_cards;
    }
}

void CGames::addWinner(CStoredGameSummary& summary, const CClientGameStateBase& state, uint64_t seat,
                       bool useDisplayNames)
{
    if (seat >= state.m_seats.size())
    {
        return;
    }
    const auto& s = state.m_seats[seat];
    const auto& name = useDisplayNames && !s.m_displayName.empty() ? s.m_displayName : s.m_nick;
    // A seat that wins several pots is listed once. The comparison is by shown name, so two seats
    // with the same name also share one entry.
    if (std::find(summary.m_winners.begin(), summary.m_winners.end(), name) == summary.m_winners.end())
    {
        summary.m_winners.push_back(name);
    }
}

void CGames::storeReplaySeats(uint32_t gameId, const std::vector<CClientSeat>& seats)
{
    CMutexGuard guard(m_mutex);
    const auto* game = find(gameId);
    // Seats are kept only for a game with records, and a later list replaces an earlier one. They
    // wait here until applyReplaySeats uses them or the states are dropped.
    if (game && !game->m_states.empty() && !seats.empty())
    {
        m_replaySeats[gameId] = seats;
    }
}

void CGames::applyReplaySeats(uint32_t gameId)
{
    CMutexGuard guard(m_mutex);
    auto* game = find(gameId);
    auto seatsIt = m_replaySeats.find(gameId);
    if (!game || game->m_states.empty() || seatsIt == m_replaySeats.end())
    {
        return;
    }
    // The seats are taken out first: a list that cannot be applied is dropped, not retried on every
    // later state (which would add the same cards again to the records already changed).
    const std::vector<CClientSeat> seats = std::move(seatsIt->second);
    m_replaySeats.erase(seatsIt);

    auto& records = game->m_states;
    // The changes are prepared in this list, starting from what was revealed before, and reach the
    // records only in the last loop.
    std::vector<CGameStatePtr> revealed(records.size());
    for (size_t l = 0; l < records.size(); ++l)
    {
        revealed[l] = records[l]->m_revealedState;
    }
    for (size_t i = 0; i < records.size(); ++i)
    {
        for (const auto& event : records[i]->m_events)
        {
            if (event.m_type != atPlayerAction || event.m_action != kActionMuck)
            {
                continue;
            }
            // at() throws when the event's seat is outside the list. No record has been changed by
            // then.
            const auto& cards = seats.at(event.m_seatIdx).m_cards.cards();
            // The cards show from the record of the muck onward. With mucks by seat 1 in record 2
            // and seat 5 in record 3, record 2 reveals seat 1, and the records from 3 on reveal
            // both.
            for (size_t l = i; l < records.size(); ++l)
            {
                // Stored states are shared and must not change, so a temporary record serves to
                // copy the newest version into scratch, which is edited and cloned.
                CStoredGameState variant{{}, {}, revealed[l] ? revealed[l] : records[l]->m_state, nullptr};
                CClientGameState scratch;
                copyGameState(variant, scratch, false);
                auto& seat = scratch.m_seats.at(event.m_seatIdx);
                seat.m_cards.appendCards(cards);
                seat.m_stateFlags |= CBaseSeat::kChanged;
                revealed[l] = scratch.clone();
            }
        }
    }
    // Every record changes together, or none when a seat or state did not fit.
    for (size_t l = 0; l < records.size(); ++l)
    {
        records[l]->m_revealedState = revealed[l];
    }
}

void CGames::applyGameReplay(uint32_t gameId, const std::vector<CGameReplayInfo::CSnapshot>& snapshots)
{
    if (gameId == 0)
    {
        return;
    }
    std::vector<CTableReads> reads;
    reads.reserve(snapshots.size() + 1);
    // Snapshots of other games are read as well, so that reads[i] belongs to snapshots[i].
    for (const auto& snapshot : snapshots)
    {
        reads.push_back(readTables(snapshot.m_state));
    }

    CMutexGuard guard(m_mutex);
    CStoredGame& game = getOrCreate(gameId);
    CClientGameState kept;
    size_t keptCount = 0;
    const bool allWaiting =
        std::all_of(game.m_states.begin(), game.m_states.end(),
                    [](const auto& record) { return record->m_state->m_tableState == 0; });
    // Dealt records are replaced by the replay. If the game had nothing but waiting records, the
    // last of them is saved and put back after the replayed ones. The empty check is needed
    // because all_of is true for an empty list.
    if (!game.m_states.empty() && allWaiting)
    {
        copyGameState(*game.m_states.back(), kept, false);
        keptCount = game.m_states.size();
    }
    game.m_states.clear();
    // addLocked adds the payouts up again from the snapshots; without the reset they would count
    // twice.
    game.m_summary.m_gamePot = 0;
    game.m_summary.m_paidOut = 0;
    // Copies, because addLocked moves the end to the time the replay arrived; both values are put
    // back afterwards.
    const auto gameStart = game.m_summary.m_gameStart;
    const auto gameEnd = game.m_summary.m_gameEnd;
    for (size_t i = 0; i < snapshots.size(); ++i)
    {
        // A snapshot of another game is not part of this replay: storing it would append to that game.
        if (snapshots[i].m_state.m_gameId == gameId)
        {
            addLocked(snapshots[i].m_events, snapshots[i].m_state, reads[i]);
        }
    }
    if (kept.m_gameId == gameId)
    {
        // A waiting state: nothing of the other stores is read for it.
        addLocked({}, kept, CTableReads());
    }
    game.m_summary.m_gameStart = gameStart;
    game.m_summary.m_gameEnd = gameEnd;
    // Also covers a replay that stored nothing: the game then has no states and must leave
    // m_byTouched.
    syncTouched(game, gameId);

    if (keptCount != 0)
    {
        auto rebuilt = std::make_unique<CNotification>(CNotification::ntGameStatesRebuilt);
        rebuilt->setObjectId(kept.m_tableId);
        rebuilt->setParam("gameId", lum::base::CStringUtf8::fromUInt32(gameId));
        // The number of records gained: 2 waiting records replaced by a list of 15 give 13.
        rebuilt->setIntParam(static_cast<int32_t>(game.m_states.size()) - static_cast<int32_t>(keptCount));
        post(std::move(rebuilt));
    }
    // Comes last because it may erase the game that the reference points to.
    enforceLimits();
}

void CGames::applyHandHistoryRecord(const CHandHistoryRec& record)
{
    if (record.m_gameId == 0)
    {
        return;
    }
    CMutexGuard guard(m_mutex);
    auto* game = find(record.m_gameId);
    if (game)
    {
        auto& summary = game->m_summary;
        // For a game already stored, a record that is not ready for replay changes nothing.
        if (!record.m_replayReady)
        {
            return;
        }
        summary.m_replayReady = true;
        const bool dealt = std::any_of(game->m_states.begin(), game->m_states.end(),
                                       [](const auto& r) { return r->m_state->m_tableState != 0; });
        // States seen live take precedence: the figures gathered from them are not overwritten by
        // the record's.
        if (dealt)
        {
            return;
        }
        summary.m_played = true;
        summary.m_gameStart = record.m_gameStart;
        // With waiting records present, the end already follows from them and is kept.
        if (game->m_states.empty())
        {
            summary.m_gameEnd = record.m_gameEnd;
        }
        summary.m_gamePot = record.m_gamePot;
        summary.m_tableCards = record.m_tableCards;
        summary.m_handCards = record.m_handCards;
        return;
    }
    // A game created here has no states, so it counts towards m_maxGames but not towards
    // m_maxGamesWithStates.
    auto& summary = getOrCreate(record.m_gameId).m_summary;
    summary.m_played = true;
    summary.m_replayReady = record.m_replayReady;
    summary.m_gameStart = record.m_gameStart;
    summary.m_gameEnd = record.m_gameEnd;
    summary.m_gamePot = record.m_gamePot;
    summary.m_tableCards = record.m_tableCards;
    summary.m_handCards = record.m_handCards;
    enforceLimits();
}

void CGames::markHandHistoryStarted(uint32_t gameId, const lum::base::CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    // A game that is not stored is ignored here and in the next two methods, not created.
    if (auto* game = find(gameId))
    {
        game->m_summary.m_handHistoryStarted = true;
        game->m_summary.m_handHistoryText = text;
    }
}

void CGames::clearHandHistoryStarted(uint32_t gameId)
{
    CMutexGuard guard(m_mutex);
    if (auto* game = find(gameId))
    {
        game->m_summary.m_handHistoryStarted = false;
        game->m_summary.m_handHistoryText.clear();
    }
}

void CGames::markHandHistoryDone(uint32_t gameId)
{
    CMutexGuard guard(m_mutex);
    if (auto* game = find(gameId))
    {
        game->m_summary.m_handHistoryDone = true;
    }
}

CGameStatistics CGames::getStatistics(uint32_t gameId) const
{
    // The host is asked before the lock is taken, as in addGameState.
    const uint32_t playerId = m_host.playerId();
    CMutexGuard guard(m_mutex);
    const auto* game = find(gameId);
    return game ? CGameStatistics::ofGame(*game, playerId) : CGameStatistics();
}

CGameStatistics CGames::sumStatistics(const std::vector<uint32_t>& tableGames, uint32_t startGameId,
                                      int32_t dealtGameType) const
{
    const uint32_t playerId = m_host.playerId();
    CGameStatistics sum;
    auto it = tableGames.begin();
    if (startGameId != 0)
    {
        // Counting runs from this game to the end of the list; if it is not listed, the sum stays
        // empty.
        it = std::find(tableGames.begin(), tableGames.end(), startGameId);
    }
    for (; it != tableGames.end(); ++it)
    {
        // Locked per game, so a long list does not block the store throughout; games may change or
        // vanish between two rounds.
        CMutexGuard guard(m_mutex);
        const auto* game = find(*it);
        // A hand is dealt as one game from its first state on.
        if (game != nullptr &&
            (dealtGameType == 0 ||
             (!game->m_states.empty() && game->m_states.front()->m_state->m_gameType == dealtGameType)))
        {
            // With a game type given, games without states are skipped, since their type cannot be
            // read.
            sum += CGameStatistics::ofGame(*game, playerId);
        }
    }
    return sum;
}

size_t CGames::gameCount() const
{
    CMutexGuard guard(m_mutex);
    return m_games.size();
}

size_t CGames::gamesWithStatesCount() const
{
    CMutexGuard guard(m_mutex);
    return m_byTouched.size();
}

void CGames::post(std::unique_ptr<CNotification> notification)
{
    m_host.notificationQueue().push(std::move(notification));
}

bool CGames::wanted(int kind)
{
    return m_host.notificationQueue().isWanted(kind);
}

void CGames::touch(CStoredGame& game, uint32_t gameId)
{
    const uint64_t touched = ++m_serial;
    // The newest key goes last: a game touched before moves its node there (no allocation).
    if (game.m_touched != 0)
    {
        // Set keys are const in place, so the node is taken out, given the new serial and put back
        // at the end, where the largest key belongs.
        auto node = m_byTouched.extract({game.m_touched, gameId});
        if (!node.empty())
        {
            game.m_touched = touched;
            node.value().first = touched;
            m_byTouched.insert(m_byTouched.end(), std::move(node));
            return;
        }
    }
    game.m_touched = touched;
    m_byTouched.emplace_hint(m_byTouched.end(), touched, gameId);
}

void CGames::syncTouched(CStoredGame& game, uint32_t gameId)
{
    // Keeps the rule that m_byTouched lists the games that have states; m_touched is 0 for a game
    // outside it.
    if (game.m_states.empty())
    {
        if (game.m_touched != 0)
        {
            m_byTouched.erase({game.m_touched, gameId});
            game.m_touched = 0;
        }
        return;
    }
    touch(game, gameId);
}

void CGames::noteTableGame(const CClientGameStateBase& state)
{
    const auto key = std::make_pair(state.m_tableId, entryKeyOf(state));
    if (m_newestOfEntry.count(key) == 0)
    {
        // Tables left long ago keep no protected games: the least recently updated entry goes.
        const size_t maxEntries = std::max<size_t>(1, m_limits.m_maxGamesWithStates / 2);
        while (m_newestOfEntry.size() >= maxEntries)
        {
            auto oldest = std::min_element(m_newestOfEntry.begin(), m_newestOfEntry.end(),
                                           [](const auto& a, const auto& b)
                                           { return a.second.m_touched < b.second.m_touched; });
            m_newestOfEntry.erase(oldest);
        }
    }
    auto& games = m_newestOfEntry[key];
    games.m_touched = ++m_serial;
    const uint32_t id = state.m_gameId;
    if (id == games.m_newest || id == games.m_second)
    {
        return;
    }
    // A larger id is taken as the newer game. From 105 and 103, game 107 gives 107 and 105; then
    // 104 is ignored and 106 replaces 105.
    if (id > games.m_newest)
    {
        games.m_second = games.m_newest;
        games.m_newest = id;
    }
    else if (id > games.m_second)
    {
        games.m_second = id;
    }
}

void CGames::enforceLimits()
{
    if (m_byTouched.size() <= m_limits.m_maxGamesWithStates && m_games.size() <= m_limits.m_maxGames)
    {
        return;
    }
    std::set<uint32_t> kept;
    for (const auto& entry : m_newestOfEntry)
    {
        kept.insert(entry.second.m_newest);
        // An unset second is 0, which matches no game, since the methods that add games turn id 0
        // away.
        kept.insert(entry.second.m_second);
    }
    // Protected games are skipped, so the store may stay above a limit when too few others are
    // left.
    for (auto it = m_byTouched.begin();
         it != m_byTouched.end() && m_byTouched.size() > m_limits.m_maxGamesWithStates;)
    {
        const uint32_t id = it->second;
        // Advanced first, because dropStates removes this entry from the set being walked.
        ++it;
        if (kept.count(id) == 0)
        {
            dropStates(*find(id), id);
        }
    }
    for (auto it = m_byCreated.begin(); it != m_byCreated.end() && m_games.size() > m_limits.m_maxGames;)
    {
        const uint32_t id = it->second;
        ++it;
        if (kept.count(id) == 0)
        {
            eraseGame(id);
        }
    }
}

void CGames::dropStates(CStoredGame& game, uint32_t gameId)
{
    // The summary survives. The list is cleared before syncTouched, which decides by whether it is
    // empty.
    game.m_states.clear();
    m_replaySeats.erase(gameId);
    syncTouched(game, gameId);
}

const lum::base::CStringUtf8& CGames::receivedNow()
{
    const int64_t micros = m_clock.nowMicroseconds();
    // Whole seconds, rounded down also before 1970, as utcNowString takes them.
    const int64_t second = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    // The text is built once per second and reused for states arriving within it. The returned
    // reference changes with a later call, so callers copy it while holding m_mutex.
    if (m_receivedText.empty() || second != m_receivedSecond)
    {
        m_receivedText = lum::base::utcStringFromSeconds(second);
        m_receivedSecond = second;
    }
    return m_receivedText;
}

void CGames::eraseGame(uint32_t gameId)
{
    auto* game = find(gameId);
    if (!game)
    {
        return;
    }
    // Both indexes are cleared while the game still exists, since its serials are their keys;
    // erasing it from m_games destroys it and ends the use of the pointer.
    dropStates(*game, gameId);
    m_byCreated.erase(game->m_created);
    m_games.erase(gameId);
}

} // namespace Poker::cdm
