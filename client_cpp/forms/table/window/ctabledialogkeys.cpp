// The poker window's keyboard: the game hot keys press the action buttons and move the bet amount,
// digits go into the amount, Return bets or sends the chat line, Escape cancels a card drag, the
// back key closes the first panel or leaves for the lobby; the bank-up display's timer and the
// tournament end that waits for it.
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"

#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iedit.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <list>

namespace Poker::forms
{

using tablecontrols::isLive;
using tablecontrols::isShown;

using lum::base::CStringUtf8;

namespace
{

// Action codes as the buttons carry them: findActionButton compares them with action(), and kBet
// and kRaise are also looked up in m_availableActions, so the values have to agree with both.
constexpr int kFold = 1;
constexpr int kCheck = 2;
constexpr int kCall = 3;
constexpr int kBet = 8;
constexpr int kRaise = 9;
constexpr int kFastFold = 27;
// The one table event type onTableEvent handles itself; the others are passed to the common
// window.
constexpr int kTournamentEndEvent = 5;

bool hasFocusOn(const scl::IWindow* window)
{
    return isLive(window) && window->hasFocus();
}

// Shown on screen: the control and every parent shown.
bool isOnScreen(const scl::IWindow* window)
{
    const auto* widget = isLive(window) ? qobject_cast<const QWidget*>(window->qObject()) : nullptr;
    return widget != nullptr && widget->isVisible();
}

bool isDecimalNumber(const CStringUtf8& text)
{
    // An empty text is refused explicitly, because all_of is true for an empty range and keys that
    // produce no text would otherwise pass as digits.
    const QString digits = QString::fromUtf8(text.c_str());
    return !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Presses a button just as a mouse click would, and only when the player could click it: a null
// button, one that is no widget, or one hidden or disabled gives false. The hot key handlers pass
// on the result of findActionButton unchecked and rely on this.
bool CTableDialog::pressActionButton(gui::IActionButton* button)
{
    auto* widget = dynamic_cast<gui::CWidgetActionButton*>(button);
    if (widget == nullptr || !isOnScreen(widget) || !widget->isEnabled())
        return false;
    widget->click();
    return true;
}

bool CTableDialog::handleUnhandledKey(int key, int modifiers, const CStringUtf8& text, unsigned nativeKey)
{
    // The back key reaches the panels' owner even while a panel holds the keyboard.
    if (key == Qt::Key_Back)
        return handleBackRequest();
    return CTableDialogCommon::handleUnhandledKey(key, modifiers, text, nativeKey);
}

bool CTableDialog::handleLayoutHotKey(int key, int modifiers, const CStringUtf8& text, unsigned nativeKey,
                                      const cc::CTableHotKeys& hotKeys, const QKeySequence& pressed)
{
    // The common window's layout keys come first, so a key stored both for tiling and for a game
    // action tiles the tables.
    if (CTableDialogCommon::handleLayoutHotKey(key, modifiers, text, nativeKey, hotKeys, pressed))
        return true;
    const auto is = [&pressed](const CStringUtf8& stored) { return isSameHotKey(stored, pressed); };
    CTableStakeControlsContainer* amount = stakes() != nullptr ? stakes()->container() : nullptr;
    if (is(hotKeys.incrementBetAmount) || is(hotKeys.decrementBetAmount))
    {
        if (amount != nullptr)
        {
            if (is(hotKeys.incrementBetAmount))
                amount->stepUp(1);
            else
                amount->stepDown(1);
        }
        // The step keys count as handled even when there are no bet controls to move, so they do
        // not fall through to other handling.
        return true;
    }
    // Returns the first existing button in the order given, without asking whether it is shown;
    // pressActionButton decides that afterwards.
    const auto first = [this](std::initializer_list<int> actions) -> gui::IActionButton*
    {
        for (int action : actions)
            if (gui::IActionButton* button = findActionButton(action))
                return button;
        return nullptr;
    };
    if (is(hotKeys.check))
        return pressActionButton(findActionButton(kCheck));
    if (is(hotKeys.fold))
    {
        gui::IActionButton* button = findActionButton(kFold);
        // Fast fold stands in only when there is no fold button at all. A fold button that exists
        // but is hidden keeps its place, and the key then does nothing here.
        if (button == nullptr && m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold))
            button = findActionButton(kFastFold);
        return pressActionButton(button);
    }
    if (is(hotKeys.bet))
        return pressActionButton(first({kBet, kRaise}));
    if (is(hotKeys.call))
        return pressActionButton(findActionButton(kCall));
    if (is(hotKeys.allIn))
    {
        // Bet is preferred to raise and raise to call. Without one of them there is nothing to go
        // all in with, and the amount stays untouched.
        gui::IActionButton* button = first({kBet, kRaise, kCall});
        if (button == nullptr)
            return false;
        const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
        if (helper != nullptr && stakes() != nullptr)
        {
            const CClientGameState& s = helper->drawingState();
            // An index outside the seats means the player does not sit here; the amount is then
            // left as it is.
            if (s.m_clientIdx < s.m_seats.size())
            {
                const CClientSeat& own = s.m_seats[s.m_clientIdx];
                // The amount is capped by the table's limit: with 5000 in cash and a maximum raise
                // of 3000, 3000 is set.
                stakes()->setAmount(std::min<int64_t>(own.m_cash, s.m_maxRaiseFunds), own.m_bet);
            }
        }
        // Without auto bet the key only fills in the amount and leaves the press to the player; it
        // is still reported as handled.
        return values().tableHotKeys.useAutoBet ? pressActionButton(button) : true;
    }
    // Only the pool's entry: a tournament's registration once more is asked for, never a key's.
    if (is(hotKeys.extraEntry))
        requestFastFoldExtraEntry();
    return false;
}

bool CTableDialog::handleGameHotKey(int key, int modifiers, const CStringUtf8& text)
{
    CTableStakeControlsContainer* amount = stakes() != nullptr ? stakes()->container() : nullptr;
    scl::IWindow* amountEdit = amount != nullptr ? scl::WIN(&amount->cashEdit()) : nullptr;
    scl::IWindow* chatEdit = scl::WIN(m_chatEdit.get());
    // Shift is left out on purpose: it does not stop a digit here, while the check further down
    // refuses it for the remaining keys.
    constexpr int kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // A digit goes to the amount from anywhere in the window, except while the chat line or the
    // amount field has the focus, since those take their own typing.
    if ((modifiers & kCommandModifiers) == 0 && isDecimalNumber(text) && isOnScreen(amountEdit) &&
        amountEdit->isEnabled() && !hasFocusOn(chatEdit) && !hasFocusOn(amountEdit))
    {
        // The text is set first and the focus follows, so the next digits are typed into the field
        // itself. In an inactive window the field is only noted in m_pendingFocusWidget.
        amount->setAmountText(text);
        if (isActive())
            amount->focusAmountField();
        else
            m_pendingFocusWidget = qobject_cast<QWidget*>(amountEdit->qObject());
        return true;
    }
    if ((modifiers & (kCommandModifiers | Qt::ShiftModifier)) != 0)
        return false;
    // Key_Return counts only in the active window; Key_Enter, the keypad's key, counts in either
    // case.
    if ((key == Qt::Key_Return && isActive()) || key == Qt::Key_Enter)
    {
        if (hasFocusOn(chatEdit) && isInClientArea(*chatEdit))
        {
            sendChatButtonClicked();
            return true;
        }
        const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
        // The allowed actions are read from the drawn state, bet before raise. If neither is
        // allowed, nothing is sent, but the key still counts as handled.
        if (values().betOnEnterPressed && hasFocusOn(amountEdit) && helper != nullptr)
        {
            const std::set<int32_t>& allowed = helper->drawingState().m_availableActions;
            if (allowed.count(kBet) != 0)
                performPlayerAction(kBet, true, false);
            else if (allowed.count(kRaise) != 0)
                performPlayerAction(kRaise, true, false);
        }
        return true;
    }
    if (key == Qt::Key_Escape && isActive() && m_graphicsData && m_graphicsData->m_draggedCard >= 0)
    {
        dropDraggedCard(true, scl::CPoint());
        return true;
    }
    return false;
}

bool CTableDialog::isInClientArea(const scl::IWindow& control) const
{
    auto* form = qobject_cast<QWidget*>(qObject());
    auto* widget = qobject_cast<QWidget*>(control.qObject());
    if (form == nullptr || widget == nullptr)
        return false;
    // One corner inside the form is enough: a chat line moved entirely outside the form does not
    // send, a partly cut off one does.
    const QRect area = form->rect();
    const QRect rect(widget->mapTo(form, QPoint(0, 0)), widget->size());
    return area.contains(rect.topLeft()) || area.contains(rect.topRight()) ||
           area.contains(rect.bottomLeft()) || area.contains(rect.bottomRight());
}

bool CTableDialog::handleBackRequest()
{
    // Works on a copy of the list, as ClosePanel may change m_panels. One request closes one
    // panel.
    for (gui::IPokerPanel* panel : std::list<gui::IPokerPanel*>(m_panels))
    {
        const ETablePanelKind kind = panelKind(panel);
        if (kind == ETablePanelKind::customTextMessage)
            continue;
        // These two panels are not closed by the back key: the search ends at the first of them
        // and the request leaves for the lobby, even if other panels follow in the list.
        if (kind == ETablePanelKind::goldHand || kind == ETablePanelKind::insuranceMini)
            break;
        panel->ClosePanel(-1);
        return true;
    }
    lobbyButtonClicked(false);
    return true;
}

void CTableDialog::onBankUpDisplayEnded()
{
    killTimer(kBankUpDisplayTimer);
    for (scl::IStatic* label :
         {m_stBankUpBackground.get(), m_stBankUpMultiplier.get(), m_stBankUpJackpot.get()})
        if (isLive(scl::WIN(label)))
            scl::WIN(label)->showWindow(false);
    // A text stored here belongs to a tournament end that arrived while the multiplier was on
    // display; onTableEvent left it for this moment.
    if (!m_tableClosedText.empty())
        showTournamentEndWithPrizeMessage();
}

void CTableDialog::onTableEvent(const Poker::CMessage& message)
{
    const Poker::CTableEvent event = message.get<Poker::CTableEvent>("event");
    if (event.m_eventType != kTournamentEndEvent)
    {
        CTableDialogCommon::onTableEvent(message);
        return;
    }
    // The same table can be played with several entries, so both the table and this window's entry
    // must match.
    if (event.m_tableId != m_tableInfo.m_tableId || event.m_playerEntryIdx != uint64_t(playerEntryIdx()))
        return;
    m_tableClosedText = event.m_text;
    // While the bank-up timer runs only the text is kept, and onBankUpDisplayEnded shows the end
    // later; otherwise it is shown at once.
    if (findTimer(kBankUpDisplayTimer) == nullptr)
        showTournamentEndWithPrizeMessage();
}

void CTableDialog::requestExtraEntry()
{
    CTableDialogCommon::requestExtraEntry();
    requestFastFoldExtraEntry();
}

void CTableDialog::requestFastFoldExtraEntry()
{
    if (isTournament() || !m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold))
        return;
    uint64_t entry = 0;
    // The first left entry is preferred; the second lookup runs only when the first finds none. If
    // both fail, there is no entry to ask for.
    if (!firstLeftEntryIndex(entry) && !ownExtraEntryIndex(entry))
        return;
    ITableWindowServices* s = services();
    // Entry indexes start at 0, so a maximum of 4 allows the entries 0 to 3.
    if (s == nullptr || entry >= m_tableInfo.m_ffMaxEntries)
        return;
    const uint32_t tableId = m_tableInfo.m_tableId;
    // The pending entry is set before subscribing, so it is already in place when subscribeTable
    // runs.
    s->setPendingExtraEntry(tableId, uint32_t(entry));
    s->subscribeTable(tableId, uint32_t(entry), s->tablePassword(tableId), this);
}

} // namespace Poker::forms
