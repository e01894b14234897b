// The step machine of the table window base: stored states and animation events walked one at a
// time, sounds, the seat shift, the drawing data's frame and the dialog's clocks.
#include "table/ctabledialogbase.h"

#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscene.h"
#include "table/ctablegraphicsscenebase.h"

#include "clientcore/appmanager/cappmanager.h"
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"

#include <exception>
#include <memory>
#include <utility>

namespace Poker::gui
{

using lum::base::CStringUtf8;

lum::base::logging::CLogger s_tableBaseLogger("Client.TableBase");

namespace
{

// Runs a handler of the Qt loop's calls: nothing escapes into the loop.
template <typename F> void guarded(const char* what, F&& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tableBaseLogger, CStringUtf8(what) + ": " + e.what());
    }
}

bool isOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    for (int32_t v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace

// Needs a data helper: callers that may run without one test m_dataHelper first.
const CClientGameStateBase& CTableDialogBase::drawingState() const
{
    return m_dataHelper->drawingStateBase();
}

bool CTableDialogBase::sceneAnimates() const
{
    return m_graphicsScene && m_graphicsScene->isAnimating();
}

bool CTableDialogBase::isPlayerSeated() const
{
    return m_dataHelper && drawingState().m_clientIdx != kNoSeat;
}

// The list grows but is not shortened here, so entries already stored keep their index.
void CTableDialogBase::ensureSeatActions()
{
    const size_t n = drawingState().m_seats.size();
    if (m_dataHelper->m_seatActions.size() < n)
        m_dataHelper->m_seatActions.resize(n);
}

// Walks the pending events until one starts an animation, a stopping event comes or nothing is
// left. Each step is opened, drawn, then closed at once unless the scene animates it. In that case
// the step stays open, and onAnimationFinished closes it and calls this method again.
void CTableDialogBase::moveToNextStep(bool onlyWhenNotPaused)
{
    if (!m_dataHelper || sceneAnimates())
        return;
    CGameDataHelperBase& h = *m_dataHelper;
    const uint32_t serial = m_dataHelperSerial;
    const int32_t pauseBefore = drawingState().m_tablePauseType;
    // The shared pointer keeps the starting state alive while the helper moves on; it is compared
    // with the state reached after the loop.
    const std::shared_ptr<const CClientGameStateBase> before = h.drawingStatePtr();
    bool stepped = false;
    const bool replay = h.isReplay();
    for (;;)
    {
        if (!h.advanceAnimation())
        {
            // No event is left in the current game. If the list names another game, the walk goes
            // on there; the same game or 0 ends it with a full refresh.
            const uint32_t listed = h.listedGameId();
            if (listed == h.position().m_gameId)
            {
                parseGraphicData(true);
                break;
            }
            h.positionAtGame(listed);
            if (listed == 0)
            {
                parseGraphicData(true);
                break;
            }
            continue;
        }
        // The comparison is with the state at the start of the walk, not with the one of the
        // previous step. Such events are passed over without being opened or drawn.
        if (replay && before->m_tableState > 0 && h.animationResultState().m_tableState == 0)
            continue;
        beforeNextStep();
        h.beginAnimationStep();
        parseGraphicData(false);
        // A reference to the helper's current frame: in each pass it is read before
        // endAnimationStep, not after.
        const CAnimationEvent& event = h.animationFrame().m_event;
        // These cases end the walk even when more events wait. The step is closed without sound or
        // animation, and a newer listed game is entered straight away if canJumpToNewGame allows
        // it.
        if (event.m_type == 14 || (replay && drawingState().m_tableState == 3))
        {
            h.endAnimationStep();
            parseGraphicData(false);
            const uint32_t listed = h.listedGameId();
            if (canJumpToNewGame() && listed != 0 && listed != h.position().m_gameId)
            {
                parseGraphicData(false);
                h.positionAtGame(listed);
                continue;
            }
            if (m_graphicsScene)
                m_graphicsScene->refresh(replay);
            break;
        }
        // Looking at the pause type from before the walk lets the step that brings the pause still
        // be played. With 'N' before and 'K' now the result is true; with 'K' both times it is
        // false if the caller passed true.
        const bool mayAnimate =
            drawingState().m_tablePauseType == 'N' || !onlyWhenNotPaused || pauseBefore == 'N';
        if (event.m_type == 13 && stopAtStoredState() && mayAnimate)
        {
            h.endAnimationStep();
            parseGraphicData(false);
            if (m_graphicsScene)
                m_graphicsScene->refresh(replay);
            break;
        }
        if (mayAnimate)
        {
            // A true result means that the event is fully dealt with. Otherwise prepareAnimation
            // plays its sound and may start the scene, which the next test finds out.
            if (!handleEventWithoutAnimation(event))
                prepareAnimation(event);
            if (sceneAnimates())
                break;
            h.endAnimationStep();
            parseGraphicData(false);
            stepped = true;
            continue;
        }
        // A step passed during a pause is closed silently and does not set stepped, so by itself
        // it does not renew the pause message below.
        h.endAnimationStep();
        parseGraphicData(false);
    }
    // The flag is set when the walk went from no game (0) to some game; going from game 5 to game
    // 6 passes false.
    onDrawingGameStateChanged(before->m_gameId == 0 && drawingState().m_gameId != 0);
    // A seat-count mismatch replaces the helper (h is gone) and reloads the dialog.
    if (!stepped || !isWindow() || serial != m_dataHelperSerial)
        return;
    // The old countdown and its label go first, since several of the paths below return without
    // showing a new one.
    killTimer(kPauseTimer);
    h.clearPauseStart();
    setLabel(m_pauseInfo.get(), CStringUtf8(), false);
    const CClientGameStateBase& s = drawingState();
    const int32_t p = s.m_tablePauseType;
    const CTableInfoPermanent& table = h.tableInfo();
    const bool rapid = table.hasFlag(CTableInfoPermanent::flagFastFold);
    if (p == 'N' || p == 'x' || (rapid && (p == 'K' || p == 'F')))
    {
        // For these pause types the message remains for one case: a club table where the client's
        // own seat has no money and lacks the 0x80 flag. The union's manager, or without a union
        // the table's creator, does not get it.
        if (table.m_club == 0)
            return;
        if (h.clubInfo().m_unionId != 0)
        {
            if (h.isClientUnionManager(true))
                return;
        }
        else if (h.isClientTableCreator())
            return;
        if (s.m_clientIdx < s.m_seats.size())
        {
            const CClientSeat& own = s.m_seats[s.m_clientIdx];
            if ((own.m_stateFlags & 0x80) == 0 && own.m_cash <= 0)
                showPauseInfo(s);
        }
        return;
    }
    showPauseInfo(s);
}

// Returns true when the event needs nothing more. Type 10 does its work here and still returns
// false, so that prepareAnimation gets it too.
bool CTableDialogBase::handleEventWithoutAnimation(const CAnimationEvent& event)
{
    const int32_t type = event.m_type;
    if (type > 25)
        return false;
    if (type == 4 || type == 24 || type == 25)
        return true;
    if (type == 20 || type == 21)
    {
        if (!m_graphicsData)
            return true;
        // The first seat and flag come from the event's own fields, further pairs lie flat in
        // m_args. Arguments 3, 1, 5, 0 switch seat 3 on and seat 5 off; an odd last argument is
        // ignored.
        std::vector<std::pair<uint64_t, bool>> pairs{{event.m_seatIdx, event.m_action != 0}};
        for (size_t i = 0; i + 1 < event.m_args.size(); i += 2)
            pairs.emplace_back(event.m_args[i], event.m_args[i + 1] != 0);
        for (const auto& [seat, flag] : pairs)
        {
            // Checked at full width, before the cast to int could turn a huge index into a valid
            // one.
            if (seat >= uint64_t(m_graphicsData->maxPlayers()))
                continue;
            // Events number the seats as the game does, while m_seats is ordered by screen
            // position, so the index has to be mapped by the current shift.
            CSeatGraphicsData& where =
                m_graphicsData->m_seats.at(size_t(m_graphicsData->mapSeatIndex(int(seat))));
            (type == 20 ? where.m_firstMark : where.m_secondMark) = flag;
        }
        return true;
    }
    if (type == 10)
    {
        if (m_graphicsData && event.m_seatIdx < uint64_t(m_graphicsData->maxPlayers()))
            m_graphicsData->setCombinationHighlight(event.m_seatIdx, true);
        // A spin's plate waits for the tournament's win, not a hand's.
        if (m_dataHelper->isClientSeat(event.m_seatIdx) && !isSpinAndGoTable())
        {
            m_dataHelper->m_seatEventFlag = true;
            m_dataHelper->m_seatEventGameId = drawingState().m_gameId;
            // onCongratulationTimer takes the flag back after these 4 seconds.
            setTimer(kCongratulationTimer, 4000, true);
            if (isSoundEnabled())
                playSound(kCongratulationSound);
        }
    }
    return false;
}

void CTableDialogBase::prepareAnimation(const CAnimationEvent& event)
{
    // Returning without an animation makes moveToNextStep close the step at once. The mismatch
    // itself is dealt with in onDrawingGameStateChanged, which makes a new helper.
    if (m_graphicsData && drawingState().m_seats.size() != size_t(m_graphicsData->maxPlayers()))
    {
        LUM_LOG_ERROR(s_tableBaseLogger, "prepareAnimation: number of seats mismatch, skip!");
        return;
    }
    // Asked once for both uses below, as the answer may require fetching the latest state.
    const bool catchingUp = isCatchingUp();
    const bool animated = isAnimationEnabled() && !catchingUp;
    int sound = 0;
    switch (event.m_type)
    {
    case 1:
    case 2:
    case 5:
        sound = animated ? kMoveCardSound : 0;
        break;
    case 3:
    case 8:
    case 11:
    case 19:
    case 22:
    case 23:
        sound = animated ? kMoveMoneySound : 0;
        break;
    case 6:
        sound = animated ? kChangeActiveSound : 0;
        break;
    case 7:
        sound = animated ? kPotToPlayerSound : 0;
        break;
    case 9:
        // Runs even while catching up or with animations off, unlike the sounds chosen in the
        // other cases.
        onPlayerActionEvent(m_dataHelper->animationToState(), event);
        break;
    case 16:
    {
        // Pairs of seat and card index, packed as in handleEventWithoutAnimation. The indices are
        // checked against the state before the step, and seats other than the client's are passed
        // over.
        const CClientGameStateBase& from = m_dataHelper->animationFromState();
        std::vector<std::pair<uint64_t, uint64_t>> pairs{{event.m_seatIdx, uint64_t(event.m_action)}};
        for (size_t i = 0; i + 1 < event.m_args.size(); i += 2)
            pairs.emplace_back(event.m_args[i], event.m_args[i + 1]);
        for (const auto& [seat, index] : pairs)
            if (m_graphicsData && seat == from.m_clientIdx && seat < from.m_seats.size() &&
                index < from.m_seats[seat].m_cards.size())
                m_graphicsData->unselectCard(int(index));
        sound = animated ? kMoveCardSound : 0;
        break;
    }
    default:
        break;
    }
    if (isSoundEnabled())
        playSound(sound);
    // If the scene is not started here, the step counts as played and the walk goes straight on.
    if (isAnimationAllowed() && !catchingUp && m_graphicsScene)
        m_graphicsScene->animateEvent(event);
}

// Tells whether the drawing should hurry towards the newest state by leaving out animations. The
// cheap tests come first, and the latest state is fetched when the number of waiting states alone
// does not decide.
bool CTableDialogBase::isCatchingUp() const
{
    if (!m_dataHelper || m_dataHelper->isReplay())
        return false;
    const uint64_t ahead = m_dataHelper->statesAhead();
    const uint64_t limit = catchUpStates();
    if (ahead == 0)
        return false;
    // With a limit of 5, six waiting states are too many and five are not; a limit of 0 switches
    // this rule off.
    if (limit != 0 && ahead > limit)
        return true;
    CClientGameStateBase latest;
    if (!m_dataHelper->latestGameState(latest) || latest.m_clientIdx == kNoSeat)
        return false;
    // The room seated the player: the steps up to his seat are drawn at once, so that it shows
    // now and not when the drawing reaches it (which may be past this hand's end).
    if (drawingState().m_clientIdx == kNoSeat)
        return true;
    // The room sent the player away or took him back: the steps up to it are drawn at once, so
    // that his plate and the back button follow the room's answer, not the drawn moves before it.
    const CClientGameStateBase& drawn = drawingState();
    // The exclusive or leaves the bits that differ, and the mask picks the sitting-out bit from
    // them. Game and seat must match first, or the flags of two different situations would be
    // compared.
    if (latest.m_gameId == drawn.m_gameId && latest.m_clientIdx == drawn.m_clientIdx &&
        latest.m_clientIdx < latest.m_seats.size() && drawn.m_clientIdx < drawn.m_seats.size() &&
        ((latest.m_seats[latest.m_clientIdx].m_stateFlags ^ drawn.m_seats[drawn.m_clientIdx].m_stateFlags) &
         CBaseSeat::kSittingOut) != 0)
        return true;
    // The room gave the player his turn: the steps before it are drawn at once, so that the
    // buttons come with the turn and not after the animations of the moves before.
    return latest.m_clientIdx == latest.m_activeIdx && !latest.m_availableActions.empty();
}

void CTableDialogBase::playSound(int soundId)
{
    if (soundId != 0)
        play(soundId);
}

void CTableDialogBase::updateChineseLeavedCards()
{
    if (auto* scene = dynamic_cast<CTableGraphicsScene*>(m_graphicsScene.get()))
        scene->updateChineseLeavedCards();
}

void CTableDialogBase::onAnimationFinished(CTableGraphicsSceneBase* scene)
{
    // A finish reported by a scene other than the current one must not close a step that belongs
    // to the current one.
    if (scene == nullptr || scene != m_graphicsScene.get() || !m_dataHelper)
        return;
    guarded("onAnimationFinished",
            [&]
            {
                // The order matters: the step is closed, its result drawn, and then the next one
                // begun, which may start the scene again. That is why the work below asks once
                // more whether it animates.
                m_dataHelper->endAnimationStep();
                parseGraphicData(true);
                moveToNextStep(false);
                if (m_leavedCardsPending && !sceneAnimates())
                {
                    m_leavedCardsPending = false;
                    updateChineseLeavedCards();
                }
                EnableControls();
            });
}

// Cuts the running step short and closes it, without going on to the next; a caller that wants the
// walk to continue calls moveToNextStep itself, as setSeatShift does.
void CTableDialogBase::stopAnimation(bool clearActionTexts)
{
    bool stopped = false;
    if (sceneAnimates())
    {
        m_graphicsScene->stopAnimation();
        stopped = true;
    }
    bool timerRan = false;
    if (clearActionTexts)
    {
        // Has to be asked before the timer is killed, because a running one means that action
        // texts need to be redrawn away.
        timerRan = findTimer(kActionTextTimer) != nullptr;
        killTimer(kActionTextTimer);
        m_actionTextsShown = false;
    }
    if (!m_dataHelper)
        return;
    m_dataHelper->endAnimationStep();
    if ((stopped || timerRan) && m_graphicsScene && m_graphicsData)
    {
        parseGraphicData(true);
        onDrawingGameStateChanged(false);
    }
}

void CTableDialogBase::setSeatShift(int shift)
{
    // A preferred seat (index 0 or above) rules out a shift by hand: updateSeatShiftFromPreferred
    // would replace it at the next change of state.
    if (!m_graphicsData || !isPlayerSeated() || m_graphicsData->m_clientSeatIndex >= 0)
        return;
    if (sceneAnimates())
    {
        // A running animation was started with the old places, so it is ended before the shift
        // changes, and the walk is taken up again with the new ones.
        stopAnimation(true);
        m_graphicsData->m_seatShift = shift;
        updateAvatars(true);
        moveToNextStep(false);
        return;
    }
    m_graphicsData->m_seatShift = shift;
    updateAvatars(true);
    parseGraphicData(true);
}

bool CTableDialogBase::updateSeatShiftFromPreferred()
{
    if (!m_graphicsData || m_graphicsData->m_clientSeatIndex < 0)
        return false;
    const CClientGameStateBase& s = drawingState();
    // A preferred place 4 and client seat 1 give a shift of 3, seat 6 gives -2, and a client
    // without a seat gives 0.
    const int shift = s.m_clientIdx != kNoSeat ? m_graphicsData->m_clientSeatIndex - int(s.m_clientIdx) : 0;
    if (shift == m_graphicsData->m_seatShift)
        return false;
    m_graphicsData->m_seatShift = shift;
    updateAvatars(true);
    parseGraphicData(true);
    return true;
}

void CTableDialogBase::reloadWholeDialog()
{
    postCall([this] { guarded("reload", [this] { onNTLocaleChanged(); }); }, true);
}

// Brings everything that depends on the drawn state up to date: seat shift, turn clocks, Chinese
// poker cards and the active seat's action text. It may replace m_dataHelper, so a caller holding
// a reference to the helper must compare m_dataHelperSerial before using it again.
void CTableDialogBase::onDrawingGameStateChanged(bool newGame)
{
    if (!m_dataHelper)
        return;
    CGameDataHelperBase& h = *m_dataHelper;
    if (newGame)
        updateHandLabels();
    if (m_graphicsData && drawingState().m_seats.size() != size_t(m_graphicsData->maxPlayers()))
    {
        LUM_LOG_ERROR(s_tableBaseLogger,
                      "onDrawingGameStateChanged: number of seats mismatch, re-create dialog!");
        CTableInfoPermanent record;
        // Without a table record no new helper can be made, and the present one stays.
        if (h.findTableRecord(drawingState().m_tableId, record))
        {
            const int entry = h.playerEntryIdx();
            const bool replay = h.isReplay();
            // What was made with the replaced helper keeps it (a later reload remakes only some).
            m_retiredDataHelpers.push_back(std::move(m_dataHelper));
            m_dataHelper = createDataHelper(record, entry, replay);
            // Tells moveToNextStep that the helper it was working with has been exchanged.
            ++m_dataHelperSerial;
            m_tableInfo = record;
            reloadWholeDialog();
        }
        return;
    }
    const CClientGameStateBase& s = drawingState();
    reportTableInPlay(isWindow() && isActiveForm(false) && h.isClientInHand(false));
    updateSeatShiftFromPreferred();
    // Both clocks are stopped and the reported time set to 0 first; they start again below if the
    // turn has time left.
    killTimer(kTurnBlinkTimer);
    killTimer(kTurnTimeTimer);
    reportTurnTime(0);
    int t = 0;
    if (s.m_tableState == 1 || s.m_tableState == 2)
    {
        // With 20 seconds remaining, a turn time of 15000 ms and a state received 3000 ms ago,
        // 20000 is cut to 15000 and then lowered to 12000.
        t = int(s.m_secRemains) * 1000;
        if (h.turnTimeMs() < t)
            t = h.turnTimeMs();
        // The clock runs from the moment the room gave the turn, not from when it is drawn.
        t -= h.msSinceReceived(s);
        if (t >= 1)
        {
            h.m_turnTimeLeftMs = t;
            h.restartTurnClock();
        }
        else
        {
            h.m_turnTimeLeftMs = 0;
            t = 0;
        }
    }
    else
        h.m_turnTimeLeftMs = 0;
    // Total and remaining time start out equal, also when both are 0.
    h.m_turnTimeTotalMs = t;
    bool markChanged = false;
    if (m_graphicsData)
    {
        const bool wasActive = m_graphicsData->m_turnTimerActive;
        if (h.turnTimeLeftMs(kNoSeat) >= 1)
        {
            m_graphicsData->m_turnTimerActive = true;
            // Two clocks for two purposes: the slow one blinks the mark and notices the end of the
            // turn, the fast one moves the time bars.
            setTimer(kTurnBlinkTimer, 500, true);
            setTimer(kTurnTimeTimer, 50, true);
        }
        else
            m_graphicsData->m_turnTimerActive = false;
        markChanged = wasActive != m_graphicsData->m_turnTimerActive;
    }
    if (CGameParameters::isChineseFamilyGame(h.tableInfo().m_gameType))
    {
        updateChineseArrangement();
        auto* poker = dynamic_cast<CTableGraphicsData*>(m_graphicsData.get());
        if (poker != nullptr && h.tableInfo().m_gameType != 'N')
        {
            bool changed = false;
            // State 0 forgets the cards gathered so far, other states add to them.
            if (s.m_tableState == 0)
            {
                changed = poker->clearSeenCards();
                poker->clearDiscardedCards();
            }
            else
                changed = poker->collectSeenCards(int(s.m_gameId));
            // The mark is kept until the scene is idle. If an animation is running now,
            // onAnimationFinished does the update.
            m_leavedCardsPending = m_leavedCardsPending || changed;
            if (m_leavedCardsPending && !sceneAnimates())
            {
                m_leavedCardsPending = false;
                updateChineseLeavedCards();
            }
        }
    }
    if (markChanged && m_graphicsScene && !sceneAnimates())
    {
        m_graphicsScene->updateAllSeatPlayers(true);
        m_graphicsScene->updateAllSeatTimeBars();
        m_graphicsScene->updateTimeBar();
    }
    // The rest concerns the seat whose turn it is; without a valid one there is no action text to
    // clear.
    const uint64_t active = s.m_activeIdx;
    if (active >= s.m_seats.size())
        return;
    // While the client's own move is still pending its action text stays.
    if (active == s.m_clientIdx && h.isPlayRequestPending())
        return;
    if (clearSeatAction(s, active, true) && m_graphicsScene && !sceneAnimates())
    {
        m_graphicsScene->updateSeatTexts(active, false);
        m_graphicsScene->updateAllSeatActions(false);
    }
}

// Carries the drawn state over into the drawing data. With refreshScene false the scene is not
// told, which moveToNextStep uses between steps so that intermediate states need no full refresh.
void CTableDialogBase::parseGraphicData(bool refreshScene)
{
    if (!m_dataHelper || !m_graphicsData)
        return;
    const CClientGameStateBase& s = drawingState();
    if (s.m_seats.size() != size_t(m_graphicsData->maxPlayers()))
    {
        LUM_LOG_ERROR(s_tableBaseLogger, "parseGraphicData: number of seats mismatch, skip!");
        return;
    }
    // Makes room for an entry per seat before the seats are parsed below.
    ensureSeatActions();
    m_graphicsData->recreateChipsImages(false);

    // The pot is taken from the state the step leads to, not from the one being drawn.
    const CClientGameStateBase& after = m_dataHelper->animationResultState();
    long long pot = 0;
    if (after.m_tableState != 0 && after.m_tableState != 2 && !after.m_seats.empty())
    {
        const CTableInfoPermanent& table = m_dataHelper->tableInfo();
        const bool antes =
            table.m_tour == 0 && isOneOf(table.m_gameType, {'1', '2', '3', '4', '6', 'B', 'C', 'D', 'E', 'G',
                                                            'H', 'J', 'K', 'O', 'P', 'Q', 'X', 'Y'});
        // Bets of 10 and 20 with 30 on the desk make 60. Antes are added for the listed game types
        // when m_tour is 0; in states 0 and 2 the desk's pot stands alone.
        for (const CClientSeat& seat : after.m_seats)
            pot += seat.m_bet + (antes ? seat.m_ante : 0);
    }
    m_graphicsData->setPotValue(pot + after.m_desk.m_pot);

    for (uint64_t i = 0; i < s.m_seats.size(); ++i)
        parseSeat(i);

    CStringUtf8 high, low;
    m_dataHelper->combinationText(high, low);
    if (hasWindow(scl::WIN(m_highCombination.get())))
    {
        const bool lowLabel = hasWindow(scl::WIN(m_lowCombination.get()));
        // Without a label of its own the low combination joins the high one, as in "A / B" when
        // the language has no text for it, or replaces an empty one.
        if (!low.empty() && !lowLabel)
        {
            if (high.empty())
                high = low;
            else if (hasText("dlg.table.tablegraphics.high-low-combination"))
                high = lum::base::formatPlaceholders(getText("dlg.table.tablegraphics.high-low-combination"),
                                                     high, low);
            else
                high = lum::base::formatPlaceholders(CStringUtf8("%1 / %2"), high, low);
        }
        setLabel(m_highCombination.get(), high, !high.empty());
        if (lowLabel)
            setLabel(m_lowCombination.get(), low, !low.empty());
    }
    if (refreshScene && m_graphicsScene)
        m_graphicsScene->refresh(m_dataHelper->isReplay());
}

void CTableDialogBase::setDisplayBetAmounts(bool value)
{
    CGameOptionsHolder::setDisplayBetAmounts(value);
    if (!m_graphicsData)
        return;
    m_graphicsData->setShowChipsAmounts(value);
    // While the scene animates, the setting is stored but the chip images are not remade here.
    if (sceneAnimates())
        return;
    m_graphicsData->recreateChipsImages(true);
    if (m_graphicsScene)
        m_graphicsScene->refresh(true);
}

void CTableDialogBase::onTimerFired(scl::CTimer* timer)
{
    const int id = timer->id();
    switch (id)
    {
    case kActionTextTimer:
        guarded("action texts", [this] { onActionTextTimer(); });
        return;
    case kPauseTimer:
        guarded("pause", [this] { onPauseTimer(); });
        return;
    case kCongratulationTimer:
        guarded("congratulation", [this] { onCongratulationTimer(); });
        return;
    case kTurnBlinkTimer:
        guarded("turn", [this] { onTurnTimer(); });
        return;
    case kTurnTimeTimer:
        guarded("turn time", [this] { onTurnTimeTick(); });
        return;
    case kRebuyTimer:
        guarded("rebuy",
                [this]
                {
                    if (m_graphicsScene && !sceneAnimates())
                        m_graphicsScene->updateAllSeatTimeBars();
                });
        return;
    default:
        CWidgetPokerDialog::onTimerFired(timer);
    }
}

void CTableDialogBase::onPauseTimer()
{
    if (!m_dataHelper)
        return;
    const int left = m_dataHelper->pauseSecondsLeft();
    // The last second has passed: the countdown stops itself and its start is cleared.
    if (left < 1)
    {
        killTimer(kPauseTimer);
        m_dataHelper->clearPauseStart();
        return;
    }
    setTableMessageLabel(pauseText(drawingState().m_tablePauseType, left), true);
}

void CTableDialogBase::onCongratulationTimer()
{
    killTimer(kCongratulationTimer);
    if (m_dataHelper)
        m_dataHelper->m_seatEventFlag = false;
    // During an animation the scene is left alone; the cleared flag is already in the helper.
    if (m_graphicsScene && !sceneAnimates())
        m_graphicsScene->updateCongratulation();
}

void CTableDialogBase::onTurnTimeTick()
{
    if (!m_dataHelper)
        return;
    m_dataHelper->updateTurnTimeLeft();
    if (m_graphicsScene && !sceneAnimates())
    {
        m_graphicsScene->updateAllSeatTimeBars();
        m_graphicsScene->updateTimeBar();
    }
}

void CTableDialogBase::onTurnTimer()
{
    if (!m_dataHelper)
        return;
    CGameDataHelperBase& h = *m_dataHelper;
    h.updateTurnTimeLeft();
    const CClientGameStateBase& s = drawingState();
    const uint64_t active = s.m_activeIdx;
    if (active != kNoSeat && active == s.m_clientIdx)
        reportTurnTime(h.turnTimeLeftMs(kNoSeat));
    bool left = h.turnTimeLeftMs(kNoSeat) >= 1;
    // The turn time is used up but the seat still has a time bank, which now becomes its new turn
    // time.
    if (!left && s.m_secTimeBank != 0 && active < s.m_seats.size() &&
        (s.m_seats[active].m_stateFlags & 0x40000000u) != 0)
    {
        // Both the drawn state and the step's result get the new times, so that the two agree.
        // Zeroing the bank keeps this branch from being taken again for the same bank.
        for (CClientGameStateBase* state : {h.detachDrawingState(), h.detachAnimationResultState()})
        {
            if (state == nullptr || state->m_activeIdx == kNoSeat)
                continue;
            state->m_secPerMove = state->m_secTimeBank;
            state->m_secRemains = state->m_secTimeBank;
            state->m_secTimeBank = 0;
        }
        // Starts the clocks anew from the changed state, so nothing further is done in this tick.
        onDrawingGameStateChanged(false);
        return;
    }
    // The timers are killed and the times cleared before onTurnTimeExpired is called, so a further
    // tick does not report the same turn again.
    if (!left)
    {
        killTimer(kTurnBlinkTimer);
        killTimer(kTurnTimeTimer);
        if (m_graphicsData)
            m_graphicsData->m_turnTimerActive = false;
        h.m_turnTimeLeftMs = 0;
        h.restartTurnClock();
        h.m_turnTimeTotalMs = 0;
        onTurnTimeExpired();
    }
    if (sceneAnimates() || !m_graphicsScene)
        return;
    // Read again, because onTurnTimeExpired may have changed the state since the first reading.
    const uint64_t activeNow = drawingState().m_activeIdx;
    if (left)
    {
        // Flipping the mark at each 500 ms tick makes it blink, with a full cycle of one second.
        if (m_graphicsData)
            m_graphicsData->m_turnTimerActive = !m_graphicsData->m_turnTimerActive;
        if (activeNow != kNoSeat)
            m_graphicsScene->updateSeatPlayer(activeNow, true);
    }
    // When the turn ends the mark has to vanish wherever it was drawn, so all seats are redrawn
    // instead of the active one.
    if (!left || activeNow == kNoSeat)
        m_graphicsScene->updateAllSeatPlayers(true);
    m_graphicsScene->updateAllSeatTimeBars();
    m_graphicsScene->updateTimeBar();
}

void CTableDialogBase::reportTableInPlay(bool active)
{
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->setActiveGameTable(m_tableInfo.m_tableId, active);
}

void CTableDialogBase::reportTurnTime(int ms)
{
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->setTableTurnTime({{m_tableInfo.m_tableId, ms}});
}

} // namespace Poker::gui
