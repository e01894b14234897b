// The poker table window's action controls: the action buttons with their captions and amounts
// at the player's turn, their link to the bet-size controls, the time bank countdown, and the
// pre-action boxes' captions, stale choices and clicks before the turn.
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"

#include "config/valueconverters.h"
#include "gamestate/canimationevent.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "scl/ui/iform.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "utils/periodformat.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr uint32_t kActionFastFoldTable = 0x100;
constexpr uint32_t kActionAllInOrFoldTable = 0x400;
constexpr int kActionPlayExRequest = 307;
constexpr int kActionYourTurnSound = 8;

// Null is tested before the call through the pointer, so a control that was not created and one
// that has no window both count as not live. The other helpers here build on that.
bool controlLive(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

bool controlShown(const scl::IWindow* window)
{
    return controlLive(window) && !window->isHidden();
}

CStringUtf8 actionDisplayText(int action)
{
    return playerActionConverter().findByValue(action).text;
}

// One line: the boxes are one text line high.
void setPreActionCaption(scl::ICheckBox* box, const CStringUtf8& text)
{
    if (controlLive(scl::WIN(box)))
        scl::WIN(box)->setText(text);
}

// A box that is null or has no window counts as unticked, so callers can ask without a test of
// their own.
bool preActionTicked(const std::unique_ptr<scl::ICheckBox>& box)
{
    return controlLive(scl::WIN(box.get())) && box->checkState();
}

} // namespace

// --- the action buttons --------------------------------------------------------------------------

void CTableDialog::setTimeBankCaption(gui::IActionButton& button, CStringUtf8& caption,
                                      const CClientGameState& state)
{
    // The client may have no seat in this state. Both flags then read false and the caption rests
    // on m_secTimeBank alone.
    const CClientSeat* own = tablecontrols::ownSeat(state);
    const bool running = own != nullptr && (own->m_stateFlags & CBaseSeat::kMarkI) != 0;
    const bool automatic = own != nullptr && (own->m_stateFlags & CBaseSeat::kUsingTimeBank) != 0;
    const int64_t bank = state.m_secTimeBank;
    if (hasText("dlg.table.btn-time-bank-format"))
    {
        // The old link and timer go first, so a repeated call drops the countdown of a bank that
        // has stopped. A running bank then restarts the timer and shows the turn's remaining whole
        // seconds. An idle bank links the button but shows its stored seconds without a timer, and
        // an empty one shows 0 with no button linked.
        m_timeBankButton = nullptr;
        killTimer(kTimeBankTimer);
        caption = CStringUtf8();
        if (running)
        {
            m_timeBankButton = &button;
            setTimer(kTimeBankTimer, 1000, true);
            caption = timeBankText(int(m_dataHelper->turnTimeLeftMsIn(state, state.m_clientIdx) / 1000));
        }
        else if (bank > 0)
        {
            m_timeBankButton = &button;
            caption = timeBankText(int(bank));
        }
        else
            caption = timeBankText(0);
    }
    else
    {
        // Here the caption passed in by actionCaption is extended, not rebuilt, and no timer
        // starts. The automatic wording goes around it first. An idle bank then adds its period on
        // a second line, while an empty one replaces the whole caption with a formatted zero.
        if (bank > 0 && automatic)
            caption = formatPlaceholders(getText("dlg.table.btn-auto-time-bank"), caption);
        if (!running)
        {
            if (bank == 0)
                caption = utils::formatIntegerPatternOr(getText("common-format.date-time-period-no-mins"),
                                                        "0", {0});
            else
                caption += "\n" + utils::formatTimePeriod(*this, int(bank), false);
        }
    }
    if (auto* window = dynamic_cast<scl::IWindow*>(&button))
        window->setEnabled(bank > 0 && !automatic);
}

// Returns the text for one button, but for sized actions it also changes the bet-size container:
// its active flag, its amount and its linked button. SetActionControls therefore resets the
// container first and then calls this for each shown action in ascending order. drawCaption is
// only ever set to true here, so the caller has to start it at false.
CStringUtf8 CTableDialog::actionCaption(gui::IActionButton& button, int action, const CClientGameState& state,
                                        bool& drawCaption)
{
    const CClientSeat* own = tablecontrols::ownSeat(state);
    const int64_t bet = own != nullptr ? own->m_bet : 0;
    const int64_t cash = own != nullptr ? own->m_cash : 0;
    const bool fastFold = m_tableInfo.hasFlag(kActionFastFoldTable);
    // Action 24 borrows the caption of action 8; what sets it apart is the amount, which is
    // doubled further down.
    CStringUtf8 caption = fastFold && action == 1 ? getText("dlg.table.btn-fold-and-view")
                                                  : actionDisplayText(action == 24 ? 8 : action);
    const auto money = [this](int64_t amount) { return m_dataHelper->formatFunds(amount); };
    const auto allIn = [this]
    { return m_graphicsData ? m_graphicsData->allInText(*this) : actionDisplayText(28); };
    const uint64_t selected = m_graphicsData ? m_graphicsData->selectedCardsCount() : 0;
    switch (action)
    {
    case 10:
        if (selected > 0 && hasText("dlg.table.btn-show-n-cards"))
            caption =
                formatPlaceholders(getText("dlg.table.btn-show-n-cards"), CStringUtf8::fromUInt64(selected));
        return caption;
    case 18:
    {
        if (m_tableInfo.m_gameType == 'J' || gameType() == 'J')
            caption = getText("dlg.table.btn-draw-cards-pineapple");
        else
        {
            // Each %lu in the text becomes %1, the placeholder filled with the selected card
            // count. The search resumes at the replaced spot, which no longer matches, so the loop
            // moves on and ends.
            std::string format = getText("dlg.table.btn-draw-cards").toStdString();
            for (size_t at = format.find("%lu"); at != std::string::npos; at = format.find("%lu", at))
                format.replace(at, 3, "%1");
            caption = formatPlaceholders(CStringUtf8(format.c_str()), CStringUtf8::fromUInt64(selected));
        }
        drawCaption = true;
        return caption;
    }
    case 15:
        setTimeBankCaption(button, caption, state);
        return caption;
    case 3:
    {
        // What the click puts in: the call, or the whole stack when that is shorter (no raise is
        // left then, so the largest raise says nothing about it).
        const bool wholeStack = own != nullptr && state.m_callFunds >= cash;
        // With a call of 800 and a stack of 500 the button reads All-in and 500; with a call of
        // 200 it keeps its own caption and shows 200. Without an own seat the call amount is shown
        // as it is.
        const int64_t amount = wholeStack ? cash : state.m_callFunds;
        return (wholeStack ? allIn() : caption) + "\n" + money(amount);
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 24:
    case 25:
        break;
    default:
        return caption;
    }

    // Both pointers may be null. The amounts then come from the state alone and the caption is
    // still built, so each later use of the container tests it again.
    ITableStakeControls* controls = stakes();
    CTableStakeControlsContainer* container = controls != nullptr ? controls->container() : nullptr;
    const bool controlsShown = controls != nullptr && controls->controlsVisible();
    const int64_t typed = controlsShown ? controls->typedAmount() : 0;
    // base is what would be added to the chips the seat already has in. This is the starting value
    // for hidden controls; visible ones replace it below.
    int64_t base = action == 9 || action == 25 ? state.m_minRaiseFunds : state.m_stepFunds;
    if (controlsShown)
    {
        // The typed amount is a total that includes the seat's bet, so the bet comes off: 500
        // typed with 100 already in gives 400. A larger result is cut to m_maxRaiseFunds.
        base = typed - bet;
        if (base > state.m_maxRaiseFunds && typed > 0)
            base = state.m_maxRaiseFunds;
    }
    if (action == 5)
    {
        const int64_t total = base + bet;
        // Half of the total, rounded down: base 400 and bet 100 show 250. Halving 1 would give 0,
        // so totals from -1 to 1 show 1. This returns before the container is touched.
        return caption + "\n" + money(total >= -1 && total <= 1 ? 1 : total / 2);
    }
    const int64_t amount = std::min<int64_t>(base, state.m_maxRaiseFunds);
    if (action == 8 && state.m_availableActions.count(5) != 0 && cash <= amount)
        caption = allIn();
    // The stake controls become active when there is a size to choose: the base or the minimum
    // lies below the limit. With minimum, base and maximum all at 300 there is no choice, and the
    // flag stays as it was.
    if ((base < state.m_maxRaiseFunds || state.m_minRaiseFunds < amount) && (action == 8 || action == 9) &&
        m_tableInfo.m_potType != 'F' && container != nullptr)
    {
        container->setStakeActive(true);
        container->prepareForDecision(amount);
    }
    // The flag belongs to the whole pass, not to this action. SetActionControls clears it before
    // its loop, so it can also be true because an earlier action, such as 8 before 24, turned it
    // on.
    const bool flagged = container != nullptr && container->isStakeActive();
    // Action 4 shows the added amount alone, the others the seat's new total: with bet 100 and
    // amount 300, action 4 gives 300 and action 8 gives 400.
    int64_t total = action == 4 ? amount : bet + amount;
    if (container != nullptr)
    {
        // An amount remembered for this same game and round wins over the computed one while the
        // controls are still hidden, and is put back into them. Visible, active controls keep what
        // the player entered. In the remaining cases the container takes the computed amount.
        if (!controlsShown && flagged && container->hasRememberedAmountFor(state.m_gameId, state.m_roundN))
        {
            total = container->rememberedAmount();
            container->restoreRememberedAmount();
        }
        else if (!(controlsShown && flagged))
            container->setAmount(amount, bet);
    }
    // A total of 400 reads 800 for action 24. The container keeps the undoubled amount.
    const int64_t shown = action == 24 ? 2 * total : total;
    // This return comes before the tag and the button link are set, so with the separate kind of
    // controls an active stake leaves the caption without an amount and the container without a
    // linked button.
    if (controls != nullptr && controls->kind() == ITableStakeControls::kindSeparate && flagged)
        return caption;
    caption += hasText("dlg.table.btn-raise-or-bet-format") ? getText("dlg.table.btn-raise-or-bet-format")
                                                            : CStringUtf8("\n");
    if (auto* window = dynamic_cast<scl::IWindow*>(&button))
    {
        // The tag holds the caption up to the place where the amount follows, without the amount.
        // SetActionControls empties the tags at the start of each pass, so one from an earlier
        // decision does not linger.
        window->setCtrlTag(caption);
        if (container != nullptr)
        {
            container->setBetButton(dynamic_cast<scl::IButton*>(&button));
            container->setAllInCaption(action == 8 || action == 9 ? allIn() : CStringUtf8());
        }
    }
    // A bet or raise that takes the whole stack: All-in with the stack, what the click puts in.
    if ((action == 8 || action == 9) && own != nullptr && cash > 0 && total - bet >= cash)
        return allIn() + "\n" + money(cash);
    // With bet 100 and cash 900, a raise to 1000 has already returned as All-in with 900, while a
    // raise to 999 arrives here and shows 999, the total and not the part added.
    return caption + money(shown);
}

// Rebuilds the action buttons from the latest state. Every button starts as spare, each allowed
// action claims a button that holds it, and what is left over is hidden and emptied at the end. It
// may run repeatedly during one decision: sound and the call for attention depend on a visible
// change, not on the call itself. silent holds back the sound only.
void CTableDialog::SetActionControls(bool silent)
{
    if (!m_dataHelper || !isWindow())
        return;
    // While such a request is pending for this table and entry, the buttons and stake controls
    // stay as they are. The test therefore has to come before the reset below.
    if (ITableWindowServices* s = services();
        s != nullptr && s->hasPendingRequest(kActionPlayExRequest, "tableId", m_tableInfo.m_tableId,
                                             "playerEntryIdx", playerEntryIdx(), true))
        return;
    ITableStakeControls* controls = stakes();
    CTableStakeControlsContainer* container = controls != nullptr ? controls->container() : nullptr;
    if (container != nullptr)
    {
        // actionCaption only ever turns the flag on, so it has to be cleared here. Otherwise a
        // decision without a sized bet would still count as having one.
        container->setStakeActive(false);
        container->setBetButton(nullptr);
    }
    std::vector<gui::CWidgetActionButton*> spare;
    for (const auto& button : m_actionButtons)
    {
        spare.push_back(button.get());
        button->setCtrlTag(CStringUtf8());
    }

    // The whole pass works on one copy of the state. allowed refers into that copy, so state has
    // to live as long as the loop.
    const CClientGameState state = latestState();
    const std::set<int32_t>& allowed = state.m_availableActions;
    const bool fastFold = m_tableInfo.hasFlag(kActionFastFoldTable);
    const bool foldAsFastFold = values().useFoldAsFastFold;
    bool changed = false;
    bool drawCaption = false;
    bool used = false;
    gui::CWidgetActionButton* drawButton = nullptr;
    gui::CWidgetActionButton* standPatButton = nullptr;
    // A call, bet or raise that already reads All-in leaves the all-in button out: the player
    // sees one all-in action. The all-in comes after them in the allowed set.
    const CStringUtf8 allInCaption =
        (m_graphicsData ? m_graphicsData->allInText(*this) : actionDisplayText(28)) + "\n";
    bool allInShown = false;
    for (const int32_t action : allowed)
    {
        if (action == 28 && allInShown)
            continue;
        // At the player's turn, with both 1 and 27 allowed, one of them gets a button: with
        // useFoldAsFastFold on, 27 stays and 1 is skipped by the next test; with it off, 1 stays
        // and 27 is skipped here. Away from the turn 27 is left out in either case.
        if (fastFold && action == 27 &&
            ((!foldAsFastFold && allowed.count(1) != 0) || !m_dataHelper->isClientToAct()))
            continue;
        if (fastFold && action == 1 && foldAsFastFold && allowed.count(27) != 0)
            continue;
        // The call already takes the whole stack: no bet or raise is left to make.
        if ((action == 8 || action == 9) && allowed.count(3) != 0)
            if (const CClientSeat* own = tablecontrols::ownSeat(state);
                own != nullptr && state.m_callFunds >= own->m_cash)
                continue;
        gui::CWidgetActionButton* button = nullptr;
        const auto holds = [action](const std::unique_ptr<gui::CWidgetActionButton>& b)
        { return b->hasAction(action); };
        // Several buttons may hold the same action. Fast-fold tables take the last of them and
        // other tables the first, so the order of m_actionButtons decides where an action appears.
        if (fastFold)
        {
            const auto found = std::find_if(m_actionButtons.rbegin(), m_actionButtons.rend(), holds);
            button = found != m_actionButtons.rend() ? found->get() : nullptr;
        }
        else
        {
            const auto found = std::find_if(m_actionButtons.begin(), m_actionButtons.end(), holds);
            button = found != m_actionButtons.end() ? found->get() : nullptr;
        }
        if (button == nullptr)
            continue;
        spare.erase(std::remove(spare.begin(), spare.end(), button), spare.end());
        used = true;
        // The old action has to be read before setAction overwrites it, as the change test below
        // compares against it. That test likewise has to run before the new text is set and the
        // button is shown.
        const int before = button->action();
        CStringUtf8 caption = actionCaption(*button, action, state, drawCaption);
        if ((action == 3 || action == 8 || action == 9) && caption.startsWith(allInCaption))
            allInShown = true;
        button->setAction(action);
        // A one-line caption gets an empty second line. This happens before the comparison, so an
        // unchanged caption is compared in the same form in which it was last set and does not
        // count as a change.
        if (!caption.contains("\n"))
            caption += "\n";
        if (before != action || button->text() != caption || button->isHidden())
            changed = true;
        button->setText(caption);
        if (action == 18)
            drawButton = button;
        else if (action == 19)
            standPatButton = button;
        button->showWindow(true);
        if (m_hideTabsOnAction)
            selectSideTab(-1);
    }
    // When the two buttons share screen space, only one may stay visible: draw once cards are
    // selected, stand pat while none are. The loop above has shown both, so this has to follow it.
    if (drawButton != nullptr && standPatButton != nullptr && drawButton != standPatButton &&
        drawButton->windowRect().toQRect().intersects(standPatButton->windowRect().toQRect()))
    {
        const bool selected = m_graphicsData && m_graphicsData->hasSelectedCards();
        standPatButton->showWindow(!selected);
        drawButton->showWindow(selected);
    }

    if (changed)
    {
        if (values().sound && !silent)
            playSound(kActionYourTurnSound);
        // A disabled window is not queued for the foreground even with autoOpenTable on; it falls
        // through to the request for attention, as does a table without that setting, unless it is
        // already active.
        if (isEnabled() && values().autoOpenTable)
            gui::CForegroundQueue::instance().push(this);
        else if (!isActive())
            requestUserAttention(true);
    }

    if (container != nullptr)
    {
        // Read after the loop, when the flag tells whether any action of this decision brought a
        // sized bet.
        const bool wanted = container->isStakeActive();
        // A bet pop-up belongs to the decision it was opened for: a later hand or round, or a
        // decision without a sized bet, closes it (it would stay open, emptied of its controls).
        if (controls->kind() == ITableStakeControls::kindSeparate &&
            (!wanted || m_promptDecision != std::make_pair(state.m_gameId, state.m_roundN)))
            controls->closeUntilAsked();
        container->show(wanted);
        if (wanted)
        {
            // With hot keys in use the focus is left alone, so key presses do not land in the
            // amount field. Otherwise an inactive window only notes the field in
            // m_pendingFocusWidget, and an active one focuses it at once, unless the player is in
            // the chat edit.
            const bool hotKeys = values().tableHotKeys.useHotKeys;
            scl::IWindow* edit = scl::WIN(&container->cashEdit());
            if (!isActive())
            {
                if (!hotKeys && controlLive(edit))
                    m_pendingFocusWidget = qobject_cast<QWidget*>(edit->qObject());
            }
            else if (!hotKeys &&
                     !(controlLive(scl::WIN(m_chatEdit.get())) && scl::WIN(m_chatEdit.get())->hasFocus()))
                container->focusAmountField();
            container->selectAmountText();
        }
    }
    if (controlLive(scl::WIN(m_lblDrawHint.get())))
        scl::WIN(m_lblDrawHint.get())->showWindow(drawCaption);
    // The action is reset to 0 as well as the button being hidden. When the same action comes back
    // at the next turn, the change test sees a difference and the player is alerted again.
    for (gui::CWidgetActionButton* button : spare)
    {
        button->showWindow(false);
        button->setAction(0);
        button->setText(CStringUtf8());
    }
    // The pre-action boxes give way only if a button was really claimed; an allowed action that no
    // button holds does not hide them.
    if (used)
        showAutoActionBoxes(false);
}

// --- the time bank countdown ---------------------------------------------------------------------

bool CTableDialog::updateTimeBankCountdown()
{
    // m_timeBankButton does not own its button, so it is compared with the current buttons before
    // anything is called through it. A pointer that matches none of them is never dereferenced.
    const auto exists = std::any_of(m_actionButtons.begin(), m_actionButtons.end(),
                                    [this](const auto& b) { return b.get() == m_timeBankButton; });
    auto* window = exists ? dynamic_cast<scl::IWindow*>(m_timeBankButton) : nullptr;
    // SetActionControls hides a spare button without stopping the timer. The next tick ends up
    // here, drops the link and stops the countdown; false tells onTimerFired not to pass the tick
    // on.
    if (!controlShown(window) || !m_dataHelper)
    {
        m_timeBankButton = nullptr;
        killTimer(kTimeBankTimer);
        return false;
    }
    const CClientGameStateBase& s = drawingState();
    // The division drops the fraction, so 12,900 ms left shows 12 seconds. The trailing newline
    // keeps the two-line form that SetActionControls gives its captions.
    window->setText(
        utils::ensureTrailingNewline(timeBankText(int(m_dataHelper->turnTimeLeftMs(s.m_clientIdx) / 1000))));
    return true;
}

void CTableDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() == kBankUpDisplayTimer)
    {
        onBankUpDisplayEnded();
        return;
    }
    if (timer->id() != kTimeBankTimer)
    {
        CTableDialogCommon::onTimerFired(timer);
        return;
    }
    // A live countdown tick goes straight to gui::CTableDialogBase, past the handler in
    // CTableDialogCommon that serves the other timers. After a failed update the timer is already
    // stopped and nothing is forwarded.
    if (updateTimeBankCountdown())
        gui::CTableDialogBase::onTimerFired(timer);
}

// --- the pre-action boxes ------------------------------------------------------------------------

void CTableDialog::clearAutoActionCheckboxes()
{
    // m_armedMaxBet is left as it is; it is compared only while the check/call or bet/raise box is
    // ticked, and autoActionBoxClicked sets it anew for those.
    for (scl::ICheckBox* box : {m_chkCheckFold.get(), m_chkFold.get(), m_chkCheckCall.get(),
                                m_chkBetRaise.get(), m_chkCheckCallAny.get(), m_chkBetRaiseAny.get()})
        if (controlLive(scl::WIN(box)))
            box->setCheckState(false, false);
}

// Brings captions, ticks and visibility of the boxes in line with the latest state. The early
// exits hide the boxes, but stale ticks are dropped before the test for the player's own turn, so
// an outdated choice is cleared even when the turn has just arrived.
void CTableDialog::UpdateAutoActionCheckboxes()
{
    if (!m_dataHelper || isChineseGame() || !controlLive(scl::WIN(m_chkCheckCall.get())))
        return;
    // A tournament entry offered the prize share holds the pre-actions back.
    if (m_dataHelper->isTournamentTable() && m_dataHelper->isPrizeSharingOffered() &&
        controlLive(scl::WIN(m_chkSharePrize.get())))
    {
        showAutoActionBoxes(false);
        return;
    }
    const CClientGameState s = latestState();
    if (!autoActionBoxesApplicable())
    {
        showAutoActionBoxes(false);
        return;
    }
    const int64_t maxSeat = s.maxSeatAmount();
    // A tick holds only for the price it was given at. Ticked at a highest bet of 200, the box is
    // cleared once that becomes 600. Mode 3, set by an earlier run of this method, is the all-in
    // caption, whose tick survives a further raise.
    if (preActionTicked(m_chkCheckCall) && m_checkCallMode != 3 && m_armedMaxBet != maxSeat)
        m_chkCheckCall->setCheckState(false, false);
    if (preActionTicked(m_chkBetRaise) && m_armedMaxBet != maxSeat)
        m_chkBetRaise->setCheckState(false, false);
    const CClientSeat* own = tablecontrols::ownSeat(s);
    if (own == nullptr || s.m_clientIdx == s.m_activeIdx || (own->m_stateFlags & CBaseSeat::kSittingOut) != 0)
    {
        showAutoActionBoxes(false);
        return;
    }

    const bool allInOrFold = m_tableInfo.hasFlag(kActionAllInOrFoldTable);
    const int64_t bet = own->m_bet;
    const int64_t cash = own->m_cash;
    // What the seat still has to add: with a highest bet of 300 and 100 already in, 200.
    const int64_t toCall = s.m_maxBet - bet;
    const auto money = [this](int64_t amount) { return m_dataHelper->formatFunds(amount); };
    bool mayBetRaise = false;
    bool offerCheckFold = false;
    const bool nobodyBet = s.m_maxBet < 1 && (own->m_stateFlags & CBaseSeat::kHasBet) == 0;
    // A seat that has matched the highest bet can check, for example 100 in against 100. On an
    // all-in-or-fold table that is not enough: once there is a bet, the seat gets the fold and
    // all-in captions instead.
    if (nobodyBet || (toCall < 1 && !allInOrFold))
    {
        setPreActionCaption(m_chkCheckCall.get(), getText("dlg.table.chkcheck"));
        m_checkCallMode = 1;
        setPreActionCaption(m_chkCheckCallAny.get(), getText("dlg.table.chkcheckcallany"));
        mayBetRaise = true;
        offerCheckFold = true;
    }
    else
    {
        showBox(scl::WIN(m_chkFold.get()), true, false);
        // A call of 200 with 1000 left is a plain call, and a raise remains possible. With 150
        // left the caption becomes All-in 150 and mayBetRaise stays false, which hides both
        // bet/raise boxes at the end.
        if (toCall < cash && !allInOrFold)
        {
            setPreActionCaption(m_chkCheckCall.get(),
                                formatPlaceholders(getText("dlg.table.chkcall"), money(toCall)));
            m_checkCallMode = 2;
            mayBetRaise = true;
        }
        else
        {
            const CStringUtf8 allIn =
                m_graphicsData ? m_graphicsData->allInText(*this) : actionDisplayText(28);
            setPreActionCaption(m_chkCheckCall.get(),
                                allIn + " " + money(allInOrFold && toCall < cash ? toCall : cash));
            m_checkCallMode = 3;
        }
        setPreActionCaption(m_chkCheckCallAny.get(), getText("dlg.table.chkcallany"));
    }
    if (s.m_maxBet < 1)
    {
        const int64_t amount = std::min<int64_t>(cash, s.m_minRaiseFunds) + bet;
        if (amount <= 0)
            mayBetRaise = false;
        else
            setPreActionCaption(m_chkBetRaise.get(),
                                formatPlaceholders(getText("dlg.table.chkbet"), money(amount)));
    }
    else
    {
        // The caption gives the seat's total after the raise. With 100 in, 200 to call and a step
        // of 200, a stack of 1000 gives 400 + 100 = 500; a stack of 250 caps the added part and
        // gives 350.
        const int64_t amount = std::min<int64_t>(cash, toCall + s.m_stepFunds) + bet;
        setPreActionCaption(m_chkBetRaise.get(),
                            formatPlaceholders(getText("dlg.table.chkraise"), money(amount)));
    }

    if (!(m_tableInfo.hasFlag(kActionFastFoldTable) && values().useFoldAsFastFold))
    {
        showBox(scl::WIN(m_chkCheckFold.get()), offerCheckFold, false);
        // Once checking is no longer possible, a ticked check/fold box turns into a ticked fold
        // box, so the player's choice outlives the box that is being hidden.
        if (!offerCheckFold && preActionTicked(m_chkCheckFold))
        {
            clearAutoActionCheckboxes();
            if (controlLive(scl::WIN(m_chkFold.get())))
                m_chkFold->setCheckState(true, false);
        }
    }
    showAutoActionBoxes(true);
    // These two calls follow showAutoActionBoxes so that mayBetRaise has the last word on the
    // bet/raise boxes.
    showBox(scl::WIN(m_chkBetRaise.get()), mayBetRaise, false);
    showBox(scl::WIN(m_chkBetRaiseAny.get()), mayBetRaise, false);
}

// Returns true when the box is one of the six pre-actions and the click is dealt with here, false
// when the caller should look elsewhere. Clearing all boxes before setting the clicked one again
// keeps at most one choice ticked.
bool CTableDialog::autoActionBoxClicked(scl::ICheckBox* box)
{
    const bool exclusive = box == m_chkCheckFold.get() || box == m_chkFold.get();
    const bool armed = box == m_chkCheckCall.get() || box == m_chkBetRaise.get();
    const bool any = box == m_chkCheckCallAny.get() || box == m_chkBetRaiseAny.get();
    if (box == nullptr || !(exclusive || armed || any) || !m_dataHelper ||
        tablecontrols::ownSeat(drawingState()) == nullptr)
        return false;
    // Unticking needs no further work: the other boxes were cleared when this one was ticked.
    if (!box->checkState())
        return true;
    clearAutoActionCheckboxes();
    box->setCheckState(true, false);
    // The highest bet is taken from the same source that UpdateAutoActionCheckboxes compares with,
    // so the tick stays until that amount changes. The boxes for any amount store -1, as their
    // ticks are not tied to a price.
    if (armed)
        m_armedMaxBet = latestState().maxSeatAmount();
    else if (any)
        m_armedMaxBet = -1;
    return true;
}

// The second handler is asked only if the first does not claim the box; false means that neither
// did.
bool CTableDialog::gameCheckBoxClicked(scl::ICheckBox* box)
{
    return chineseBoxClicked(box) || autoActionBoxClicked(box);
}

// --- the bet-size controls' wheel and remembered amount ---------------------------------------------

void CTableDialog::prepareAnimation(const CAnimationEvent& event)
{
    // An event at the player's own seat, type 15 aside, ends the use of a remembered bet amount,
    // so a later actionCaption does not put it back. The kNoSeat test keeps an event without a
    // seat from matching a client index of the same value.
    if (m_dataHelper && event.m_type != 15 && event.m_seatIdx != kNoSeat &&
        event.m_seatIdx == drawingState().m_clientIdx)
        if (ITableStakeControls* controls = stakes(); controls != nullptr && controls->container() != nullptr)
            controls->container()->clearRememberedAmount();
    // The room placed the open-face cards of a seat whose time ran out.
    constexpr int32_t kChinesePlay = 21;
    // The seat index is checked against the seat list before m_nick is read through it. The
    // player's own seat gets a line without a name.
    if (m_dataHelper && event.m_type == atPlayerAction && event.m_action == kChinesePlay &&
        event.isTimeOut() && event.m_seatIdx < drawingState().m_seats.size())
        addDealerLine(event.m_seatIdx == drawingState().m_clientIdx
                          ? getText("dlg.table.chinese-clock-placed-own")
                          : lum::base::formatPlaceholders(getText("dlg.table.chinese-clock-placed"),
                                                          drawingState().m_seats[event.m_seatIdx].m_nick));
    CTableDialogCommon::prepareAnimation(event);
}

// While the slider is visible and the setting is on, the wheel changes the bet wherever the
// pointer is, as pos is not looked at. Each event moves one step, however large delta is. In other
// cases, a delta of 0 included, the base class handles the event.
bool CTableDialog::wheelScrolled(const scl::CPoint& pos, int delta)
{
    ITableStakeControls* controls = stakes();
    CTableStakeControlsContainer* container = controls != nullptr ? controls->container() : nullptr;
    if (delta != 0 && values().activateWheelEventForRatesSlider && container != nullptr &&
        controlShown(scl::WIN(&container->cashSlider())))
    {
        if (delta < 0)
            container->stepDown(1);
        else
            container->stepUp(1);
        return true;
    }
    return CTableDialogCommon::wheelScrolled(pos, delta);
}

} // namespace Poker::forms
