// The poker table window's player actions: the fold question, the bet and raise amounts checked
// against the state, the card lists of draws, shows and Chinese-poker placements, "PlayEx" and the
// controls tidied after it.
#include "forms/table/window/ctabledialog.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestate.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

extern lum::base::logging::CLogger s_tableLogger;

// The action codes this file sends (named after the file: it joins batched compiles).
namespace tableplay
{

// These values are compared with the state's m_availableActions and passed on to playAction, so
// they must match the numbering used there; a changed value would be dropped as not allowed or
// sent as another action.
constexpr int kFold = 1;
constexpr int kCheck = 2;
constexpr int kBigBlind = 7;
constexpr int kBet = 8;
constexpr int kRaise = 9;
constexpr int kShowCards = 10;
constexpr int kWaitBigBlind = 14;
constexpr int kTimeBank = 15;
constexpr int kDrawCards = 18;
constexpr int kStandPat = 19;
constexpr int kChinesePlay = 21;
constexpr int kDoubleBet = 24;

} // namespace tableplay

// False for a missing box, for one whose window does not exist, and for a hidden one, so callers
// need no null check of their own.
bool CTableDialog::isVisibleBox(const std::unique_ptr<scl::ICheckBox>& box) const
{
    const scl::IWindow* window = scl::WIN(box.get());
    return window != nullptr && window->isWindow() && !window->isHidden();
}

// Does nothing while the box has no window, which lets the caller untick a box this table may not
// have.
void CTableDialog::tickBox(const std::unique_ptr<scl::ICheckBox>& box, bool checked)
{
    if (hasWindowOf(scl::WIN(box.get())))
        box->setCheckState(checked, false);
}

// The application-wide options win when they exist; the window's own value is only the fallback.
bool CTableDialog::dontConfirmFoldOption() const
{
    if (cc::CAppManager* manager = cc::CAppManager::instance(); manager && manager->gameOptions())
        return manager->gameOptions()->values().dontConfirmFold;
    return dontConfirmFold();
}

// Returns false only when checkedBetTotal stops a bet or raise, either to open the amount controls
// or after reporting a bad amount. True does not mean that something was sent: dropped actions and
// a pending fold question return it too.
bool CTableDialog::performPlayerAction(int action, bool confirm, bool automatic)
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr)
        return true;
    // An own seat outside the seat list (bad server data) is never the player's turn: logged.
    const CClientGameState& state = helper->drawingState();
    if (state.m_clientIdx != kNoSeat && state.m_clientIdx >= state.m_seats.size())
    {
        LUM_LOG_WARN(s_tableLogger,
                     lum::base::formatPlaceholders("The own seat %1 is not a seat of table %2; "
                                                   "action %3 dropped",
                                                   state.m_clientIdx, m_tableInfo.m_tableId, action));
        return true;
    }
    // The window's clock ends the turn a little before the room does: a press after it still goes
    // while the room's newest state waits for this decision.
    if (!helper->isClientToAct() && !isDecisionStillAwaited(*helper))
        return true;
    const std::set<int32_t>& allowed = state.m_availableActions;

    // Only a fold where checking is possible is questioned. Nothing is sent yet: the answer
    // arrives in onFoldQuestionClosed, which calls this method again with confirm false so that
    // the question is not repeated.
    if (action == tableplay::kFold && confirm && allowed.count(tableplay::kCheck) != 0 &&
        !dontConfirmFoldOption())
    {
        bringToFront();
        showNativeMessageBox(Question, getText("confirmation-message.table.fold-on-check"), captionText(),
                             true, false, getText("dlg.messagebox.checkbox.dont-remind-fold-on-check"), false,
                             [this, automatic](int result, bool checked)
                             { onFoldQuestionClosed(result, checked, automatic); });
        return true;
    }

    if (allowed.count(action) == 0)
    {
        // An action the state does not offer is dropped, and the window still gives up its place
        // in the foreground queue.
        gui::CForegroundQueue::instance().remove(this);
        return true;
    }

    // The total covers the whole round while playAction takes the difference: with 100 already bet
    // and a checked total of 300, 200 is passed.
    const int64_t ownBet = state.m_seats[state.m_clientIdx].m_bet;
    int64_t total = 0;
    if (action == tableplay::kBet || action == tableplay::kRaise || action == tableplay::kDoubleBet)
        if (!checkedBetTotal(action, automatic, total))
            return false;

    std::vector<int32_t> cards;
    // Asking for more time leaves the decision open, so the turn timer and the action controls
    // stay. The other actions end the turn here, after the amount check, so a refused amount
    // leaves the controls usable.
    if (action != tableplay::kTimeBank)
    {
        killTimer(kTurnBlinkTimer);
        if (m_graphicsData)
            m_graphicsData->m_turnTimerActive = false;
        updateSeatOptionControls();
        hideActionControls();
        // Must run once per action and before the send, because for a Chinese placement it also
        // clears the arrangement it reads.
        cards = actionCardIndexes(action);
    }

    if (ITableWindowServices* s = services())
        s->playAction(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), action, total - ownBet, cards,
                      static_cast<const CTableDialogCommon*>(this));

    switch (action)
    {
    case tableplay::kBigBlind:
        if (isVisibleBox(m_chkWaitBB))
        {
            scl::WIN(m_chkWaitBB.get())->showWindow(false);
            if (hasWindowOf(scl::WIN(m_lblWaitBBHelp.get())))
                scl::WIN(m_lblWaitBBHelp.get())->showWindow(false);
        }
        break;
    case tableplay::kWaitBigBlind:
        if (hasWindowOf(scl::WIN(m_chkWaitBB.get())) && !m_chkWaitBB->checkState())
        {
            m_chkWaitBB->setCheckState(true, false);
            if (hasWindowOf(scl::WIN(m_lblWaitBBHelp.get())))
                scl::WIN(m_lblWaitBBHelp.get())->setText(getText("dlg.table.label-wait-bb-help.on"));
        }
        break;
    case tableplay::kDrawCards:
    case tableplay::kStandPat:
        tickBox(m_chkStandPat, false);
        break;
    case tableplay::kTimeBank:
        if (m_stakeControlsPanel)
            m_stakeControlsPanel->rememberAmount();
        break;
    default:
        break;
    }
    gui::CForegroundQueue::instance().remove(this);
    return true;
}

// Accepts a late press only if the newest state asks the same question as the drawn one: same
// game, round, actions and call amount. If the player saw a call of 100 and the newest state says
// 300, the press is refused rather than applied to a price never shown.
bool CTableDialog::isDecisionStillAwaited(const gui::CGameDataHelper& helper) const
{
    const CClientGameState& drawn = helper.drawingState();
    CClientGameState latest;
    // The order matters: latest is filled by latestGameState and may be examined only after that
    // call succeeds.
    if (!helper.hasClientTurnIn(drawn) || !helper.latestGameState(latest) || !helper.hasClientTurnIn(latest))
        return false;
    return latest.m_gameId == drawn.m_gameId && latest.m_roundN == drawn.m_roundN &&
           latest.m_availableActions == drawn.m_availableActions && latest.m_callFunds == drawn.m_callFunds;
}

void CTableDialog::onFoldQuestionClosed(int result, bool dontAskAgain, bool automatic)
{
    // With any other result the turn stays open and the checkbox answer is not saved.
    if (result != 5)
        return;
    // A changed answer goes to the stored settings, the running options and the window's own
    // holder, so that dontConfirmFoldOption gives the same result whichever source it reads.
    if (dontAskAgain != dontConfirmFoldOption())
    {
        cc::CAppSettings().setBool("DontConfirmFold", dontAskAgain);
        if (cc::CAppManager* manager = cc::CAppManager::instance(); manager && manager->gameOptions())
            manager->gameOptions()->setDontConfirmFold(dontAskAgain);
        CGameOptionsHolder::setDontConfirmFold(dontAskAgain);
    }
    // The turn may have ended while the question was open, so it is checked again before folding.
    if (m_dataHelper && m_dataHelper->isClientToAct())
        performPlayerAction(tableplay::kFold, false, automatic);
}

// On success total holds the bet for the whole round, not the increase. Relies on
// performPlayerAction having verified the helper's type and the own seat, as neither is checked
// again here.
bool CTableDialog::checkedBetTotal(int action, bool automatic, int64_t& total)
{
    total = 0;
    const auto& helper = static_cast<const gui::CGameDataHelper&>(*m_dataHelper);
    if (helper.tableInfo().m_potType == 'F')
        return true;
    ITableStakeControls* stakes = m_stakeControlsPanel.get();
    if (!automatic && stakes != nullptr && !stakes->controlsVisible() && stakes->betControlsWanted())
    {
        // The first press only opens the controls for this action and notes the game and round it
        // belongs to; false keeps the action from being sent until an amount is chosen.
        if (stakes->kind() == ITableStakeControls::kindSeparate)
        {
            const CClientGameState& state = helper.drawingState();
            m_promptDecision = {state.m_gameId, state.m_roundN};
            stakes->openForAction(action);
            return false;
        }
        return true;
    }

    const CClientGameState& state = helper.drawingState();
    const CClientSeat& own = state.m_seats[state.m_clientIdx];
    const int64_t bet = own.m_bet;
    const int64_t step = action == tableplay::kBet     ? state.m_stepFunds
                         : action == tableplay::kRaise ? state.m_minRaiseFunds
                                                       : 2 * state.m_stepFunds;
    // Never above the seat's whole stack (cash not yet bet plus the round's bet).
    const int64_t minimum = std::min<int64_t>(bet + own.m_cash, bet + step);
    const int64_t maximum = bet + state.m_maxRaiseFunds;
    // Without bet-size controls the smallest total is taken, as for an automatic action.
    int64_t chosen = minimum;
    if (!automatic && stakes != nullptr)
        chosen = action == tableplay::kDoubleBet ? 2 * stakes->typedAmount() : stakes->typedAmount();

    if (chosen < 1)
    {
        reportAmountError(getText("error-message.table.negative-cash"), minimum);
        return false;
    }
    // An amount that reads the same as a limit on screen is taken as that exact limit, so display
    // rounding cannot cause a refusal. If both limits read the same, the maximum wins because it
    // is compared last.
    if (helper.formatFunds(chosen) == helper.formatFunds(minimum))
        chosen = minimum;
    if (helper.formatFunds(chosen) == helper.formatFunds(maximum))
        chosen = maximum;
    // The nearer limit is offered as the correction: for a range of 300 to 1000, 1200 is corrected
    // to 1000 and 250 to 300.
    if (chosen < minimum || chosen > maximum)
    {
        reportAmountError(lum::base::formatPlaceholders(
                              getString("error-message.table.cash-out-of-range"), helper.formatFunds(chosen),
                              helper.formatFunds(minimum), helper.formatFunds(maximum)),
                          chosen < minimum ? minimum : maximum);
        return false;
    }
    total = chosen;
    return true;
}

void CTableDialog::reportAmountError(const CStringUtf8& text, int64_t correction)
{
    bringToFront();
    ITableStakeControls* stakes = m_stakeControlsPanel.get();
    // With hot keys in use the focus is left alone. An inactive window only remembers the field in
    // m_pendingFocusWidget instead of focusing it now.
    if (stakes != nullptr && !tableHotKeys().useHotKeys)
    {
        if (!isActiveForm(false))
            m_pendingFocusWidget = stakes->amountEditWidget();
        else
            stakes->focusAmountField();
    }
    showNativeMessageBox(Warning, text, captionText(), false, false, CStringUtf8(), false, emptyCallback);
    // A correction of zero or less leaves the typed amount as it is.
    if (correction > 0 && stakes != nullptr)
        stakes->setAmount(correction, 0);
}

// Gives positions, not card values, and an empty list for actions that carry no cards.
std::vector<int32_t> CTableDialog::actionCardIndexes(int action)
{
    std::vector<int32_t> indexes;
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr)
        return indexes;
    if (action == tableplay::kShowCards || action == tableplay::kDrawCards)
    {
        const CClientGameState& state =
            static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState();
        const std::vector<int>& cards = state.m_seats[state.m_clientIdx].m_cards.cards();
        // For a hand of 12, 40, 7 with 40 and 7 selected the result is 1, 2.
        for (size_t i = 0; i < cards.size(); ++i)
            if (graphics->isCardSelected(cards[i]))
                indexes.push_back(int32_t(i));
    }
    else if (action == tableplay::kChinesePlay)
    {
        for (int64_t index : graphics->arrangementIndexes())
            indexes.push_back(int32_t(index));
        // The cards left unplaced are this turn's discards, shown dimmed until the hand is over.
        graphics->recordDiscards();
        // Cleared only after the indexes have been copied and the discards recorded, since both
        // steps come from the current placement.
        graphics->clearArrangement();
        m_sentChinesePlacement.clear();
        // The scene is refreshed last, so that it draws the discards just recorded.
        if (auto* scene = dynamic_cast<gui::CTableGraphicsScene*>(m_graphicsScene.get()))
            scene->updateChineseDiscards();
    }
    return indexes;
}

} // namespace Poker::forms
