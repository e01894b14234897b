/*
 * Holds the state a table window draws and answers its questions about seats, turn time, stakes,
 * money texts, bounties and club roles. The drawn state comes from the animation: positionAtGame()
 * or positionAtLatest() chooses a place in the stored history, advanceAnimation() or
 * stepBackAnimation() fills m_animationFrame from it, then beginAnimationStep() and
 * endAnimationStep() put the frame's states on show through the virtual setDrawingState(). Queries
 * read m_drawingState, which has to be non-null, and ask the lobby stores afresh; a missing store
 * gives a neutral answer such as 0, false or an empty record. Turn time is counted locally:
 * restartTurnClock() sets the start, and updateTurnTimeLeft() must run for the time left to move
 * on.
 */
#include "table/cgamedatahelperbase.h"

#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "logic/fundsformat.h"
#include "records/money/ccurrencyinfo.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/moneyformat.h"
#include "utils/pokerformatter.h"

#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_gameDataHelperBaseLogger("Client.TableBase");
// Overrides the application manager's options while non-null. Static, so one setting covers every
// helper in the process; atomic because it can be set and read from different threads.
std::atomic<const cc::CAppGameOptions*> s_options{nullptr};

// The explicitly set source wins, then the application manager's options. With neither, amounts
// stay in currency.
bool convertFundsOption()
{
    const cc::CAppGameOptions* options = s_options;
    if (options == nullptr)
    {
        const cc::CAppManager* manager = cc::CAppManager::instance();
        options = manager != nullptr ? manager->gameOptions() : nullptr;
    }
    return options != nullptr && options->values().convertTableFundsToBB;
}

// Game types whose amounts may be shown in big blinds.
bool isBlindBasedGameType(int32_t gameType)
{
    // A type missing from this list keeps its amounts in currency whatever the option says, so a
    // new blind-based type has to be added here.
    switch (gameType)
    {
    case '1':
    case '2':
    case '3':
    case '4':
    case '6':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'G':
    case 'H':
    case 'J':
    case 'O':
    case 'P':
    case 'Q':
    case 'X':
    case 'Y':
        return true;
    default:
        return false;
    }
}

// An index past the end, as for a client without a seat, gives null instead of an out-of-range
// read; callers test the pointer. The pointer goes into state.m_seats and lives no longer than
// that vector's contents.
const CClientSeat* seatAt(const CClientGameStateBase& state, uint64_t seat)
{
    return seat < state.m_seats.size() ? &state.m_seats[seat] : nullptr;
}

// Time comes from the replaceable utils::clock(), the same source the time stamps below are
// compared with, so the two stay consistent.
int64_t nowMicros()
{
    return utils::clock().nowMicroseconds();
}

int64_t nowSeconds()
{
    // Integer division drops the fraction: 1,999,999 microseconds count as 1 second.
    return nowMicros() / 1000000;
}

} // namespace

CGameDataHelperBase::CGameDataHelperBase(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay,
                                         const utils::ILobbyDataSources* sources,
                                         const utils::IModelServices* services)
    : m_sources(sources), m_services(services), m_tableInfo(table), m_playerEntryIdx(playerEntryIdx),
      m_isReplay(isReplay)
{
    // The club and union records are copied once here and not refreshed by the code below. The
    // union is looked up through the id in the club record, so the club has to be read first.
    if (m_tableInfo.m_club != 0 && m_sources != nullptr && m_sources->clubsStore() != nullptr)
    {
        m_clubInfo = m_sources->clubsStore()->getClubInfo(m_tableInfo.m_club);
        if (m_clubInfo.m_unionId != 0)
            m_clubUnionInfo = m_sources->clubsStore()->getUnionInfo(m_clubInfo.m_unionId);
    }
    initGameParameters();
    positionAtLatest();
    const size_t seats = static_cast<size_t>(m_tableInfo.m_seats);
    // resetStates() stores the pointers directly. setDrawingState() could not be used for the
    // first state, since it compares against an existing m_drawingState. Both start states get the
    // table's seat count, so seat lookups work before any game arrives.
    resetStates(std::make_shared<CClientGameStateBase>(seats), std::make_shared<CClientGameStateBase>(seats));
    m_turnClockStart = nowMicros();
}

// Delegates with the process-wide sources and services; the other constructor lets a caller supply
// its own, null included.
CGameDataHelperBase::CGameDataHelperBase(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay)
    : CGameDataHelperBase(table, playerEntryIdx, isReplay, utils::lobbyDataSources(), utils::modelServices())
{
}

CGameDataHelperBase::~CGameDataHelperBase() = default;

// The pointer is kept, not owned: the options must outlive their use here, or be unset with null,
// which brings back the application manager's options.
void CGameDataHelperBase::setOptionsSource(const cc::CAppGameOptions* options)
{
    s_options = options;
}

void CGameDataHelperBase::initGameParameters()
{
    // initBy() may throw on a record it cannot handle. The error is logged and the helper stays
    // usable with whatever m_gameParameters then holds, so a bad record does not stop the
    // constructor.
    try
    {
        m_gameParameters.initBy(m_tableInfo.m_gameType, m_tableInfo.m_potType, m_tableInfo.m_smallBlind,
                                m_tableInfo.m_bigBlind, m_tableInfo.m_ante);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_gameDataHelperBaseLogger,
                      CStringUtf8("Exception caught in CGameParameters::initBy(): ") + e.what());
    }
}

void CGameDataHelperBase::resetStates(const std::shared_ptr<CClientGameStateBase>& drawing,
                                      const std::shared_ptr<CClientGameStateBase>& frameState)
{
    // The three slots share one object until the store fills the frame, so none is null when a
    // step begins or ends. Detach a slot before changing its state, or the change shows in the
    // others too.
    m_animationFrame.m_before = frameState;
    m_animationFrame.m_during = frameState;
    m_animationFrame.m_after = frameState;
    m_animationFrame.m_event = CAnimationEvent();
    m_drawingState = drawing;
}

cdm::CGames* CGameDataHelperBase::games() const
{
    // Null when there are no sources, hence the check at each use.
    return m_sources != nullptr ? m_sources->gamesStore() : nullptr;
}

const cdm::CTablesStore* CGameDataHelperBase::tables() const
{
    return m_sources != nullptr ? m_sources->tablesStore() : nullptr;
}

const cdm::CTournamentsStore* CGameDataHelperBase::tournaments() const
{
    return m_sources != nullptr ? m_sources->tournamentsStore() : nullptr;
}

uint32_t CGameDataHelperBase::currentGameId() const
{
    const cdm::CTablesStore* store = tables();
    // 0 stands for no game and is also the answer without a tables store; statesAhead() and
    // isEntryAtThisTable() rely on that.
    return store != nullptr ? store->getGameIdForEntry(m_tableInfo.m_tableId, uint32_t(m_playerEntryIdx)) : 0;
}

// --- the game kind's operations ------------------------------------------------------------

bool CGameDataHelperBase::isClientInHand(bool strict) const
{
    // Goes through the virtual isClientInHandOf(), so a derived class changes this answer by
    // overriding that one method.
    return isClientInHandOf(*m_drawingState, strict);
}

// This version ignores strict; overrides may tell the two apart. Table states outside 1 to 3 count
// as no hand in progress, whatever the seat's flags still say.
bool CGameDataHelperBase::isClientInHandOf(const CClientGameStateBase& state, bool /*strict*/) const
{
    if (state.m_tableState < 1 || state.m_tableState > 3)
        return false;
    const CClientSeat* seat = seatAt(state, state.m_clientIdx);
    if (seat == nullptr)
        return false;
    // Both conditions are needed: a player can have been dealt in and be sitting out at the same
    // time.
    return (seat->m_stateFlags & CBaseSeat::kDealt) != 0 &&
           (seat->m_stateFlags & CBaseSeat::kSittingOut) == 0;
}

void CGameDataHelperBase::combinationText(CStringUtf8& first, CStringUtf8& second) const
{
    // Cleared rather than left alone, so a caller reusing its strings does not show the previous
    // texts.
    first.clear();
    second.clear();
}

CStringUtf8 CGameDataHelperBase::stakesText(const CSkinLS& skin) const
{
    // Type 'K' changes the text pattern but not the arguments: both patterns are given the small
    // and then the big blind.
    const char* id = m_tableInfo.m_gameType == 'K' ? "common-string.table-stakes-ante-only-fmt"
                                                   : "common-string.table-stakes-fmt";
    const int32_t money = amountMoneyType(m_tableInfo);
    return formatPlaceholders(skin.getText(id),
                              utils::formatFunds(m_tableInfo.m_smallBlind, money, true, true, false),
                              utils::formatFunds(m_tableInfo.m_bigBlind, money, true, true, false));
}

CStringUtf8 CGameDataHelperBase::windowCaption(const CSkinLS& /*skin*/, const CStringUtf8& caption) const
{
    return caption;
}

CStringUtf8 CGameDataHelperBase::tableGraphicsPath(const CResLoader& loader, int orientation,
                                                   bool* vertical) const
{
    // On a phone layout the suffix goes on both the node that is tested and the path that is
    // returned, so the two have to be built alike.
    const CStringUtf8 suffix = m_isPhoneLayout ? CStringUtf8("_xphone") : CStringUtf8();
    const CStringUtf8 node = CStringUtf8("/table_vertical") + suffix;
    // The vertical layout counts as available when the node exists and also has a table entry for
    // this seat count; a layout drawn for other table sizes does not qualify.
    const bool available = loader.hasNode(node) &&
                           loader.hasNode(node + formatPlaceholders("/tablegraphics/tables/table[seats=%1]",
                                                                    m_tableInfo.m_seats));
    // Reports availability whatever the orientation, so a caller in horizontal mode can learn that
    // a vertical layout exists.
    if (vertical != nullptr)
        *vertical = available;
    CStringUtf8 path("/table");
    // On a phone with orientation 1 and the layout available the result is
    // "/table_vertical_xphone"; without the layout it falls back to "/table_xphone".
    if (orientation == 1 && available)
        path += "_vertical";
    return path + suffix;
}

CStringUtf8 CGameDataHelperBase::handValueText(const CSkinLS& skin) const
{
    // The base version puts the game id into the text; a helper that knows hand values overrides
    // it.
    return formatPlaceholders(skin.getText("dlg.table.tablegraphics.hand-current-val"),
                              m_drawingState->m_gameId);
}

void CGameDataHelperBase::setDrawingState(cdm::CGameStatePtr state)
{
    // A null state is ignored and the old one stays, which keeps m_drawingState non-null for the
    // queries that dereference it unchecked.
    if (!state)
        return;
    // Must run before the assignment, while the old round is still readable. Going from round 4 to
    // 5 records 4; another state of round 5 leaves the 4 in place.
    if (state->m_roundN != m_drawingState->m_roundN)
        m_previousRoundNumber = m_drawingState->m_roundN;
    m_drawingState = std::move(state);
}

// --- drawing state and animation ----------------------------------------------------------

CClientGameStateBase* CGameDataHelperBase::detachState(cdm::CGameStatePtr& state)
{
    // Replaces the shared state with a private clone, so edits do not reach the store or other
    // holders of the old object. The returned raw pointer is owned by the slot and dies when the
    // slot takes another state, unless something else holds it by then.
    std::shared_ptr<CClientGameStateBase> copy(state->clone());
    state = copy;
    return copy.get();
}

CClientGameStateBase* CGameDataHelperBase::detachDrawingState()
{
    return detachState(m_drawingState);
}

bool CGameDataHelperBase::advanceAnimation()
{
    cdm::CGames* store = games();
    // The frame is filled from m_position but not yet drawn; beginAnimationStep() does that.
    // False, as without a store, means there is no step to play.
    return store != nullptr && store->buildStateAtPosition(m_position, m_animationFrame, m_isReplay);
}

bool CGameDataHelperBase::stepBackAnimation()
{
    cdm::CGames* store = games();
    return store != nullptr && store->buildStateBeforePosition(m_position, m_animationFrame, m_isReplay);
}

void CGameDataHelperBase::beginAnimationStep()
{
    // Uses the virtual setter so that data a derived class computes from the drawing state follows
    // along. The flag is raised after the state is in place.
    setDrawingState(m_animationFrame.m_during);
    m_isAnimating = true;
}

void CGameDataHelperBase::endAnimationStep()
{
    // Shows the step's outcome. It reads the same frame as beginAnimationStep(), so the frame must
    // not be refilled between the two calls.
    setDrawingState(m_animationFrame.m_after);
    m_isAnimating = false;
}

void CGameDataHelperBase::positionAtGame(uint32_t gameId)
{
    // Drops the old position whole, including its state index, so the game is read from the
    // position's defaults.
    m_position = cdm::CGamePosition(gameId);
}

void CGameDataHelperBase::positionAtLatest()
{
    const uint32_t gameId = currentGameId();
    cdm::CGames* store = games();
    m_position = store != nullptr ? store->getLastPosition(gameId) : cdm::CGamePosition();
    // Set last and in both cases, so the position names the entry's current game even when there
    // is no games store or the store returned a position without it.
    m_position.m_gameId = gameId;
}

void CGameDataHelperBase::skipStates(uint64_t count)
{
    // No bound is checked here. Compare with statesAhead() first; an index beyond the end makes
    // that method return 0.
    m_position.m_stateIndex += count;
}

uint64_t CGameDataHelperBase::statesAhead() const
{
    const cdm::CGames* store = games();
    if (store == nullptr || m_position.m_gameId == 0)
        return 0;
    const cdm::CGamePosition last = store->getLastPosition(m_position.m_gameId);
    // The comparison guards an unsigned subtraction: with the last index 7 and the position at 4
    // the answer is 3, while at 9 it is 0 instead of wrapping to a huge number.
    return last.m_stateIndex > m_position.m_stateIndex ? last.m_stateIndex - m_position.m_stateIndex : 0;
}

bool CGameDataHelperBase::latestGameState(CClientGameStateBase& out) const
{
    return gameStateOf(out, currentGameId());
}

bool CGameDataHelperBase::gameStateOf(CClientGameStateBase& out, uint32_t gameId) const
{
    cdm::CGames* store = games();
    if (store == nullptr)
        return false;
    // The lock covers the lookup and the copy, because game points into the store. The caller gets
    // its own copy to read without the lock.
    lum::base::system::CMutexGuard guard(store->mutex());
    const cdm::CStoredGame* game = store->find(gameId);
    if (game == nullptr)
        return false;
    // A known game without states still succeeds, with out reset to a default state. When the
    // method returns false, out is left untouched.
    if (game->m_states.empty())
        out = CClientGameStateBase();
    else
        cdm::copyGameState(*game->m_states.back(), out, m_isReplay);
    return true;
}

uint32_t CGameDataHelperBase::nextGameIdToShow() const
{
    const uint32_t gameId = m_drawingState->m_gameId;
    // The guard is released at the end of this block, so the games mutex is not held while the
    // tables store is asked below.
    if (cdm::CGames* store = games())
    {
        lum::base::system::CMutexGuard guard(store->mutex());
        if (const cdm::CStoredGame* game = store->find(gameId))
        {
            // Stay on the drawn game while its previous state is in table state 3; otherwise move
            // on to the entry's next game.
            if (cdm::previousState(*game, m_isReplay)->m_tableState == 3)
                return gameId;
        }
    }
    const cdm::CTablesStore* store = tables();
    return store != nullptr ? store->getNextGameIdForEntry(m_tableInfo.m_tableId, uint32_t(m_playerEntryIdx),
                                                           gameId, false)
                            : 0;
}

CCardsSet CGameDataHelperBase::lastKnownClientCards() const
{
    CCardsSet result;
    cdm::CGames* store = games();
    // The cards are looked up for the drawn game alone. If m_ownCardsGameId belongs to another
    // game the set is empty, so cards of an earlier hand cannot appear in this one.
    if (store == nullptr || m_drawingState->m_gameId != m_ownCardsGameId)
        return result;
    // The walk uses a local position and a local frame, leaving m_position and m_animationFrame
    // where the running animation needs them.
    cdm::CGamePosition position = store->getLastPosition(m_ownCardsGameId);
    position.m_notify = false;
    position.m_firstStep = false;
    cdm::CAnimationFrame frame;
    // Walks back to the start of the history; a step back always makes progress.
    while (store->buildStateBeforePosition(position, frame, false))
    {
        const CClientGameStateBase& s = *frame.m_after;
        const CClientSeat* seat = seatAt(s, s.m_clientIdx);
        if (seat != nullptr && !seat->m_cards.empty())
        {
            // A hand without readable cards is kept as a fallback while the search goes on. Going
            // back over hidden, hidden, known returns the known cards; if no state has known ones,
            // the earliest non-empty hand found remains.
            result = seat->m_cards;
            if (!result.knownCards().empty())
                break;
        }
        // Tested after the cards, so the state belonging to this event is still examined before
        // the walk ends.
        if (frame.m_event.m_type == atEndData)
            break;
    }
    return result;
}

// --- seats and turns ------------------------------------------------------------------------

bool CGameDataHelperBase::isClientSeat(uint64_t seat) const
{
    // Without the first test a client with no seat, whose index is also kNoSeat, would match a
    // query for kNoSeat.
    return seat != kNoSeat && seat == m_drawingState->m_clientIdx;
}

bool CGameDataHelperBase::hasClientTurnIn(const CClientGameStateBase& state) const
{
    // Being the active seat is not enough: until the state carries actions to choose from there is
    // nothing to decide. The remaining time is deliberately left to isClientToActIn().
    return isClientInHandOf(state, true) && state.m_clientIdx == state.m_activeIdx &&
           !state.m_availableActions.empty();
}

bool CGameDataHelperBase::isClientToActIn(const CClientGameStateBase& state) const
{
    // Adds the time limit to hasClientTurnIn(). For the client's own turn the time is
    // m_turnTimeLeftMs, as fresh as the last updateTurnTimeLeft().
    return hasClientTurnIn(state) && turnTimeLeftMsIn(state, state.m_clientIdx) > 0;
}

bool CGameDataHelperBase::isClientToActNow() const
{
    // A turn whose time ran out on this machine's clock is the player's until the room moves on.
    if (hasClientTurnIn(*m_drawingState))
        return true;
    // The drawing may lag behind the store during an animation, so the newest state is asked too.
    // The clone gives latestGameState() a separate object to fill and leaves the drawn state
    // alone.
    std::unique_ptr<CClientGameStateBase> latest = m_drawingState->clone();
    return latestGameState(*latest) && hasClientTurnIn(*latest);
}

bool CGameDataHelperBase::canTakeSeat(uint64_t seat) const
{
    const CClientSeat* record = seatAt(*m_drawingState, seat);
    if (record == nullptr)
        return false;
    // A client who already has a seat cannot take a second one, and tournament seats are not
    // chosen by the player.
    if (m_drawingState->m_clientIdx != kNoSeat || isTournamentTable())
        return false;
    // An occupied seat is refused unless its player is flagged as disconnected.
    if (record->isOccupied() && (record->m_stateFlags & CBaseSeat::kDisconnected) == 0)
        return false;
    // A sit-down request still waiting for its answer blocks another at the same table. Without
    // sources there is no request to wait for, so the seat is offered.
    return m_sources == nullptr ||
           !m_sources->hasPendingRequestWithField(kSitDownRequest, "tableId", m_tableInfo.m_tableId);
}

int CGameDataHelperBase::turnTimeMs() const
{
    const CClientGameStateBase& s = *m_drawingState;
    // Example with 15 seconds per move: 13000 ms normally, 15000 when the active seat uses its
    // time bank without kMarkI, and 17000 with both flags and a non-zero m_secTimeBank.
    const int total = int(s.m_secPerMove) * 1000;
    const bool noBank = s.m_secTimeBank == 0;
    if (const CClientSeat* active = seatAt(s, s.m_activeIdx))
    {
        const bool markI = (active->m_stateFlags & CBaseSeat::kMarkI) != 0;
        const bool bank = (active->m_stateFlags & CBaseSeat::kUsingTimeBank) != 0;
        if (bank && !markI)
            return total <= 2999 && noBank ? 0 : total;
        // With both flags but m_secTimeBank at 0 this is skipped and the shortened time below
        // applies.
        if (bank && markI && !noBank)
            return total + 2000;
    }
    // Two seconds come off, except from a total of 2000 ms or less, which would drop to zero or
    // below. A 4-second move gives 2000; without a time bank anything up to 2999 is reported as 0.
    const int shortened = total > 2000 ? total - 2000 : total;
    return shortened <= 2999 && noBank ? 0 : shortened;
}

int CGameDataHelperBase::turnTimeLeftMsIn(const CClientGameStateBase& state, uint64_t seat) const
{
    // The active seat's time is the locally counted one. For other seats it is worked out from the
    // state record, which can be done without a running clock.
    if (seat == kNoSeat || state.m_activeIdx == kNoSeat || seat == state.m_activeIdx)
        return m_turnTimeLeftMs;
    const CClientSeat* record = seatAt(state, seat);
    if (record == nullptr)
        return 0;
    int64_t sinceStamp = 0;
    try
    {
        sinceStamp = lum::base::timeDiff(lum::base::utcNowAsString(utils::clock()), state.m_receivedTime);
    }
    catch (const lum::base::EException& e)
    {
        // Without a readable stamp the seat has used none of its time since.
        LUM_LOG_WARN(s_gameDataHelperBaseLogger,
                     CStringUtf8("turnTimeLeftMsIn: unreadable state time: ") + e.what());
        sinceStamp = 0;
    }
    // With 20 seconds per move, 5 used and 3 since the state arrived, 12 seconds or 12000 ms are
    // left. The result goes negative once the time is overdrawn, so callers compare with 0.
    const int64_t left = int64_t(state.m_secPerMove) - int64_t(record->m_secUsed) - sinceStamp;
    // Multiplied and clamped in 64 bits before narrowing, so an odd time stamp cannot overflow the
    // int.
    return int(std::clamp<int64_t>(left * 1000, INT32_MIN, INT32_MAX));
}

int CGameDataHelperBase::msSinceReceived(const CClientGameStateBase& state) const
{
    if (state.m_receivedTime.empty())
        return 0;
    try
    {
        const int64_t seconds =
            lum::base::timeDiff(lum::base::utcNowAsString(utils::clock()), state.m_receivedTime);
        // Clamped before the multiplication: a stamp ahead of the local clock gives 0, and
        // anything over an hour gives 3,600,000 ms, which fits an int.
        return int(std::clamp<int64_t>(seconds, 0, 3600) * 1000);
    }
    catch (const lum::base::EException& e)
    {
        LUM_LOG_WARN(s_gameDataHelperBaseLogger,
                     CStringUtf8("msSinceReceived: unreadable state time: ") + e.what());
        return 0;
    }
}

void CGameDataHelperBase::restartTurnClock()
{
    m_turnClockStart = nowMicros();
}

int CGameDataHelperBase::turnElapsedMs() const
{
    // Evaluated left to right, so the result is cut to whole seconds: 2.7 seconds give 2000. The
    // time left therefore moves in steps of a second.
    return int((nowMicros() - m_turnClockStart) / 1000000 * 1000);
}

void CGameDataHelperBase::updateTurnTimeLeft()
{
    // With a total of 10000 ms and 2.7 seconds gone, 8000 is left; it stops at 0.
    // turnTimeLeftMsIn() returns this stored value without computing it again.
    m_turnTimeLeftMs = std::max(0, m_turnTimeTotalMs - turnElapsedMs());
}

void CGameDataHelperBase::notePauseStart()
{
    m_pauseNotedAt = nowSeconds();
}

int CGameDataHelperBase::pauseSecondsLeft() const
{
    // A zero m_pauseNotedAt means no start was noted, and then the state's full pause is returned.
    // With 30 seconds of pause noted 12 seconds ago, 18 remain.
    const int64_t passed = m_pauseNotedAt != 0 ? nowSeconds() - m_pauseNotedAt : 0;
    return int(std::max<int64_t>(0, int64_t(m_drawingState->m_pausedSec) - passed));
}

// --- stakes and money --------------------------------------------------------------------

int64_t CGameDataHelperBase::smallStakeUnit() const
{
    if (isTournamentTable())
    {
        // The level held by the helper comes first, then the store's level. A blind of 0 counts as
        // not known yet, and the table's own small bet is the last resort.
        if (m_tournamentLevel.currentBlind > 0)
            return m_tournamentLevel.currentBlind;
        if (const cdm::CTournamentsStore* store = tournaments())
        {
            const int64_t blind = store->getLevel(m_tableInfo.m_tour).currentBlind;
            if (blind > 0)
                return blind;
        }
    }
    return m_gameParameters.m_smallBet;
}

int64_t CGameDataHelperBase::stakeUnit() const
{
    // Follows the same order as smallStakeUnit(); keep the two alike, or the small and big unit
    // could come from different levels.
    if (isTournamentTable())
    {
        if (m_tournamentLevel.currentBigBlind > 0)
            return m_tournamentLevel.currentBigBlind;
        if (const cdm::CTournamentsStore* store = tournaments())
        {
            const int64_t blind = store->getLevel(m_tableInfo.m_tour).currentBigBlind;
            if (blind > 0)
                return blind;
        }
    }
    return m_gameParameters.m_bigBet;
}

bool CGameDataHelperBase::shouldConvertToBB(const CTableInfoPermanent& table)
{
    // Every condition must hold: the player's option, a blind-based type, no ante-only flag, and
    // either money type 'T' or a table outside a tournament.
    return convertFundsOption() && (table.m_moneyType == 'T' || table.m_tour == 0) &&
           isBlindBasedGameType(table.m_gameType) && !table.hasFlag(CTableInfoPermanent::flagAnteOnly);
}

CStringUtf8 CGameDataHelperBase::amountInBBText(int64_t amount, int64_t bigBlind,
                                                const CCurrencyInfo& currency)
{
    // Works on a copy, since the precision and separators changed below are meant for this one
    // text.
    CCurrencyInfo copy = currency;
    utils::applyLanguageSeparators(copy, utils::sessionLanguage());
    // Type 'T' gets two decimals here, so that fractions of a big blind survive the rounding.
    if (copy.m_mt == 'T')
        copy.m_prec = 2;
    const double scale = std::pow(10.0, double(std::clamp(copy.m_prec, 0, 9)));
    // 150 at a big blind of 100 with precision 2 gives 100 * 1.5 = 150, which formatAmount() reads
    // as 1.5. A big blind of 0 is replaced by 1 to avoid dividing by zero.
    const double x = scale * (double(amount) / double(bigBlind != 0 ? bigBlind : 1));
    const int64_t n = roundHalfUp(static_cast<long double>(x));
    copy.m_precShow = 2;
    return copy.formatAmount(n, false, true, true);
}

CStringUtf8 CGameDataHelperBase::formatFunds(int64_t amount, const CTableInfoPermanent& table,
                                             int64_t bigBlind, bool currencyFormat)
{
    if (shouldConvertToBB(table))
    {
        // A big blind passed in wins over the table's, because the blind in force may differ from
        // the one in the record. If neither is positive, 1 is used.
        int64_t bb = bigBlind > 0 ? bigBlind : table.m_bigBlind;
        if (bb <= 0)
            bb = 1;
        return amountInBBText(amount, bb, lookupCurrencyInfo(amountMoneyType(table))) + " BB";
    }
    // Cash tables show the zero fraction ("$5.00"); a currency without shown decimals has none.
    const bool zeroFraction = table.m_tour == 0 && lookupCurrencyInfo(table.m_moneyType).m_precShow > 0;
    return utils::formatFunds(amount, amountMoneyType(table), currencyFormat, true, zeroFraction);
}

CStringUtf8 CGameDataHelperBase::formatInBigBlinds(int64_t amount, int64_t bigBlind,
                                                   const CCurrencyInfo& currency) const
{
    // Converts unconditionally; unlike formatFunds() it asks neither the player's option nor the
    // game type.
    return amountInBBText(amount, bigBlind, currency) + " BB";
}

void CGameDataHelperBase::updateTableInfo(const CTableInfoPermanent& table)
{
    // Saved before the record is overwritten. A record of type '#' names no concrete game, so the
    // game and pot type in use are carried over while the other fields are replaced.
    const int32_t gameType = m_tableInfo.m_gameType;
    const int32_t potType = m_tableInfo.m_potType;
    m_tableInfo = table;
    if (table.m_gameType == '#')
    {
        m_tableInfo.m_gameType = gameType;
        m_tableInfo.m_potType = potType;
    }
}

CTournamentInfoEx CGameDataHelperBase::tournamentInfo() const
{
    const cdm::CTournamentsStore* store = tournaments();
    // Outside a tournament, or without a store, the caller gets a default record and needs no
    // separate error path.
    if (!isTournamentTable() || store == nullptr)
        return CTournamentInfoEx();
    return store->getTournamentInfo(m_tableInfo.m_tour);
}

// --- tournaments, players, clubs -----------------------------------------------------------

bool CGameDataHelperBase::isEntryAtThisTable() const
{
    // The entry plays here while the table lists a game of the entry.
    return isTournamentTable() && currentGameId() != 0;
}

bool CGameDataHelperBase::isPrizeSharingOffered() const
{
    const cdm::CTournamentsStore* store = tournaments();
    if (store == nullptr ||
        !store->getEntryStatus(m_tableInfo.m_tour, uint32_t(m_playerEntryIdx)).sharedPrizeAvaliable)
        return false;
    const CClientGameStateBase& s = *m_drawingState;
    const CClientSeat* client = seatAt(s, s.m_clientIdx);
    if (client == nullptr || (client->m_stateFlags & CBaseSeat::kSittingOut) != 0)
        return false;
    // The offer is held back while the client has a decision to make, so it does not compete with
    // the action buttons.
    const bool toAct =
        isClientInHand(true) && s.m_clientIdx == s.m_activeIdx && !s.m_availableActions.empty();
    return !toAct;
}

bool CGameDataHelperBase::findTableRecord(uint32_t tableId, CTableInfoPermanent& out) const
{
    const cdm::CTablesStore* store = tables();
    if (store == nullptr || !store->hasTable(tableId))
        return false;
    out = store->getTableInfoPermanent(tableId);
    // out has already been written when this comparison fails, so use it only after a true result.
    return out.m_tableId == tableId;
}

bool CGameDataHelperBase::isPlayRequestPending() const
{
    constexpr int kPlayEx = 307;
    // Matches the request by table as well as by kind, so a request for another table does not
    // count here.
    return m_sources != nullptr &&
           m_sources->hasPendingRequestWithField(kPlayEx, "tableId", m_tableInfo.m_tableId);
}

cdm::CAwaitingRebuyInfo CGameDataHelperBase::awaitingRebuy() const
{
    const cdm::CTournamentsStore* store = tournaments();
    return store != nullptr ? store->getAwaitingRebuy(m_tableInfo.m_tour, m_tableInfo.m_tableId)
                            : cdm::CAwaitingRebuyInfo();
}

int CGameDataHelperBase::rebuyWaitMs() const
{
    const cdm::CTournamentsStore* store = tournaments();
    if (store == nullptr)
        return 0;
    // The whole wait as received, in milliseconds; rebuyWaitLeftMs() takes off the time that has
    // passed since.
    return int(store->getAwaitingRebuy(m_tableInfo.m_tour, m_tableInfo.m_tableId).secondsLeft * 1000);
}

int CGameDataHelperBase::rebuyWaitLeftMs(uint64_t seat) const
{
    const CClientSeat* record = seatAt(*m_drawingState, seat);
    const cdm::CTournamentsStore* store = tournaments();
    if (record == nullptr || store == nullptr)
        return -1;
    const cdm::CAwaitingRebuyInfo info = store->getAwaitingRebuy(m_tableInfo.m_tour, m_tableInfo.m_tableId);
    const auto it = info.players.find(record->m_playerId);
    // A player may hold several entries, so both the player and the seat's entry index must be
    // listed. The end() test comes before the list is read through the iterator.
    if (info.players.empty() || it == info.players.end() ||
        std::find(it->second.begin(), it->second.end(), uint32_t(record->m_playerEntryIdx)) ==
            it->second.end())
        return -1;
    if (info.startedAt.empty())
        return -1;
    int64_t since = 0;
    try
    {
        since = lum::base::timeDiff(lum::base::utcNowAsString(utils::clock()), info.startedAt);
    }
    catch (const lum::base::EException& e)
    {
        LUM_LOG_WARN(s_gameDataHelperBaseLogger,
                     CStringUtf8("rebuyWaitLeftMs: unreadable receipt time: ") + e.what());
        return -1;
    }
    // With 60 seconds granted and 25 passed the result is 35000. After expiry it turns negative in
    // whole seconds, such as -1000, so it differs from the -1 that means no wait is known for this
    // seat.
    return int(std::clamp<int64_t>((int64_t(info.secondsLeft) - since) * 1000, INT32_MIN, INT32_MAX));
}

CTablePlayerInfo CGameDataHelperBase::tablePlayerInfo(uint32_t playerId) const
{
    const uint64_t seat = m_drawingState->findSeatByPlayerId(playerId);
    // The entry index tells apart several entries of one player. A player not seated in the drawn
    // state is looked up as entry 0.
    const uint64_t entry = seat != kNoSeat ? m_drawingState->m_seats[seat].m_playerEntryIdx : 0;
    if (const cdm::CTablesStore* store = tables())
    {
        for (const CTablePlayerInfo& player : store->getSeatedPlayers(m_tableInfo.m_tableId))
        {
            if (player.m_playerId == playerId && player.hasEntriesLeft() && player.m_playerEntryIdx == entry)
                return player;
        }
    }
    // An id of 0 marks that no player was found; the bounty methods below test for it.
    CTablePlayerInfo none;
    none.m_playerId = 0;
    return none;
}

bool CGameDataHelperBase::hasBounty(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.m_playerId == 0)
        return false;
    const CTournamentInfoEx t = tournamentInfo();
    if ((player.m_bounty && t.m_bnty_useBounty) || (player.m_pro && t.m_bnty_useBountyPro))
        return true;
    // Under a progressive knockout every player found at the table carries a bounty, whatever the
    // personal flags say.
    return t.m_bnty_useProgressiveKnockout;
}

int64_t CGameDataHelperBase::bountyAmount(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    if (player.m_playerId == 0)
        return 0;
    const CTournamentInfoEx t = tournamentInfo();
    // The parts add up: a bounty of 500 and a knockout reward of 300 give 800 when both schemes
    // are on.
    int64_t amount = 0;
    if (player.m_bounty && t.m_bnty_useBounty)
        amount += t.m_bnty_bountyValue;
    if (player.m_pro && t.m_bnty_useBountyPro)
        amount += t.m_bnty_bountyProValue;
    if (t.m_bnty_useKnockout)
        amount += player.m_bntyKnockoutReward;
    return amount;
}

CStringUtf8 CGameDataHelperBase::bountyText(uint32_t playerId) const
{
    const CTablePlayerInfo player = tablePlayerInfo(playerId);
    // The client's own seat gets no text, as players do not collect their own bounty.
    if (player.m_playerId == 0 || playerId == ownPlayerId())
        return CStringUtf8();
    const CTournamentInfoEx t = tournamentInfo();
    const auto money = [&](int64_t amount)
    { return utils::formatFunds(amount, t.m_bnty_MoneyType, true, true, false); };
    CStringUtf8 text;
    if (t.m_bnty_useProgressiveKnockout)
    {
        // The reward is split by the tournament's share and both halves are truncated. 1001 at a
        // part of 0.5 shows 500 and 500, so the two may add up to less than the reward.
        const double reward = double(player.m_bntyKnockoutReward);
        const double part = t.m_bnty_progressiveKnockoutPart;
        text = formatPlaceholders(CLocalizedStringBundle::instanceGetText(
                                      "dlg.table.tablegraphics.bounty-progressive-knockout-info"),
                                  money(int64_t(std::trunc(reward * part))),
                                  money(int64_t(std::trunc(reward * (1.0 - part)))));
    }
    int64_t bounty = 0;
    if (player.m_bounty && t.m_bnty_useBounty)
        bounty += t.m_bnty_bountyValue;
    if (player.m_pro && t.m_bnty_useBountyPro)
        bounty += t.m_bnty_bountyProValue;
    if (bounty > 0)
    {
        // The line break is added when there is a knockout text above, so a plain bounty does not
        // start with an empty line.
        if (!text.empty())
            text += "\n";
        text += formatPlaceholders(
            CLocalizedStringBundle::instanceGetText("dlg.table.tablegraphics.bounty-info"), money(bounty));
    }
    return text;
}

uint32_t CGameDataHelperBase::ownPlayerId() const
{
    return m_sources != nullptr ? m_sources->playerId() : 0;
}

bool CGameDataHelperBase::isClientTableCreator() const
{
    // Needs a club table with clubs enabled. The creator id is compared last, so it has no effect
    // on other tables.
    return m_tableInfo.m_club != 0 && m_services != nullptr && m_services->clubsEnabled() &&
           m_tableInfo.m_creatorId == ownPlayerId();
}

bool CGameDataHelperBase::isClientClubManager() const
{
    if (m_tableInfo.m_club == 0 || m_services == nullptr || !m_services->clubsEnabled() ||
        m_sources == nullptr)
        return false;
    const cdm::CClubsStore* clubs = m_sources->clubsStore();
    if (clubs == nullptr || !clubs->hasClub(m_tableInfo.m_club))
        return false;
    // The role is read from the store at each call instead of from the copy made in the
    // constructor, so a change of role takes effect while the table is open.
    const char role = static_cast<char>(clubs->getClubInfo(m_tableInfo.m_club).m_playerRole);
    return role == 'M' || role == 'O';
}

bool CGameDataHelperBase::isClientUnionManager(bool clubRole) const
{
    if (m_clubInfo.m_unionId == 0 || m_sources == nullptr || m_sources->clubsStore() == nullptr)
        return false;
    const cdm::CClubsStore* clubs = m_sources->clubsStore();
    // 'X' matches neither of the roles tested below, so a union role that is not filled in grants
    // nothing.
    char unionRole = 'X';
    char maxRole = 'X';
    clubs->getUnionRolesForClub(m_tableInfo.m_club, unionRole, maxRole);
    if (unionRole == 'M' || unionRole == 'O')
        return true;
    // With clubRole false a manager role in the club is enough. With clubRole true it counts only
    // under the union's permission schema 'M'; under another schema the union role alone decides.
    if (!clubRole || m_clubUnionInfo.m_gamePermissionSchema == 'M')
    {
        const char role = static_cast<char>(clubs->getClubInfo(m_tableInfo.m_club).m_playerRole);
        return role == 'M' || role == 'O';
    }
    return false;
}

CStringUtf8 CGameDataHelperBase::prizePoolText() const
{
    const CTournamentInfoEx t = tournamentInfo();
    // Empty for other prize distributions, and also while m_spinAndGoDrawShown is set.
    if (t.m_prizeDistribution != 'P' || m_spinAndGoDrawShown)
        return CStringUtf8();
    CStringUtf8 text = utils::formatFunds(t.m_spinTotalPrizeAmount, t.m_moneyType, true, true, false);
    // Puts a space after a leading dollar sign, so "$25" becomes "$ 25"; other currencies stay as
    // formatted.
    if (text.startsWith("$"))
        text = CStringUtf8("$ ") + text.mid(1);
    return text;
}

} // namespace Poker::gui
