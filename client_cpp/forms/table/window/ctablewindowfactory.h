#pragma once
// The table-window factory: one creator per panel a table window makes. The panel issues
// register their creators here; an unset creator means the panel is absent, as if the skin
// lacked its node. Tests put recording stand-ins in place and reset the factory afterwards.

#include "forms/table/seat/ctablebuyinrange.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace Poker
{
class CInsuranceOffer;
}

namespace Poker::gui
{
class IPokerPanel;
}
namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::forms
{

class CTableDialog;
class CTableLayoutMenuContainer;
class CTableStakeControlsContainer;
class CTableDialogCommon;
struct CTableChatContext;

// The bet-size controls of a poker table: embedded (kind 0, loaded into the table window under
// its skin path) or a separate panel (kind 1, its own skin node).
class ITableStakeControls
{
public:
    enum Kind
    {
        kindEmbedded = 0,
        kindSeparate = 1
    };
    virtual ~ITableStakeControls() = default;

    virtual Kind kind() const = 0;
    // The separate panel (null for the embedded kind).
    virtual gui::IPokerPanel* panel() const = 0;
    // The controls show and the panel wants the bet controls.
    virtual bool controlsVisible() const = 0;
    virtual bool betControlsWanted() const = 0;
    // The amount typed in the edit, in minor units, and the slider's range.
    virtual int64_t typedAmount() const = 0;
    virtual void sliderRange(int64_t& minimum, int64_t& maximum) const = 0;
    // Loads the controls (embedded: from the window's loader; separate: the panel placed in it).
    virtual void load() = 0;
    virtual void preparePresets() = 0;
    // The amount back in the edit, the slider's range restored and moved to it, the controls shown.
    virtual void restoreAmount(int64_t amount, int64_t minimum, int64_t maximum) = 0;
    // A separate panel closed again (opened-by-player cleared): shown only on demand.
    virtual void closeUntilAsked() = 0;

    // --- what the action controls drive ---
    // The amount field, slider and presets themselves (null: a stand-in without them).
    virtual CTableStakeControlsContainer* container() { return nullptr; }
    // --- what the player's actions use ---
    // The separate panel shown for the bet or raise (8, 9 or 24), where the amount is asked.
    virtual void openForAction(int action) = 0;
    // The edit set to the money text of the total (added plus the round's bet), the slider following.
    virtual void setAmount(int64_t added, int64_t roundBet) = 0;
    // The amount edit's widget (null: none), and the keyboard focus given to it.
    virtual QWidget* amountEditWidget() const = 0;
    virtual void focusAmountField() = 0;
    // The typed amount kept with the current game and round.
    virtual void rememberAmount() = 0;
    // The currency label, the edit's validator and the presets again (amounts shown in another unit).
    virtual void refreshAmounts() = 0;
};

// What a table window opens the seat-cash dialog with: taking a seat (with the server's range) or
// adding chips (no range), and the auto-rebuy choice it remembers for the table.
struct CSeatCashRequest
{
    // The window's notification pump, which the dialog's notifications come through.
    cc::CNotificationPump* pump = nullptr;
    uint32_t tableId = 0;
    uint32_t entryIdx = 0;
    bool addChips = false;
    CTableBuyInRange range;
    bool tableAutoRebuyEnabled = false;
    int64_t autoRebuyMinLimitInBb = 0;
    int64_t autoRebuyAmountInBb = 0;
};

// What the seat-cash dialog closed with: its result (1 OK, 0 cancel), the amount and the
// currency-conversion choice for the request, and the auto-rebuy choice to remember for the table.
struct CSeatCashResult
{
    int result = 0;
    int64_t amount = 0;
    bool useCurrencyConversion = false;
    uint32_t srcCurrencyId = 0;
    int64_t acceptedExchangeRate = 100000;
    uint32_t acceptedPrecision = 5;
    bool autoRebuyEnabled = false;
    int64_t autoRebuyMinLimitInBb = 0;
    int64_t autoRebuyAmountInBb = 0;
};

struct CTableWindowFactory
{
    // The bet-size controls of the kind; onAction performs a player action (0: none) and answers
    // whether it was carried out.
    std::function<std::unique_ptr<ITableStakeControls>(CTableDialog& window, ITableStakeControls::Kind kind,
                                                       std::function<bool(int action)> onAction)>
        stakeControls;
    // The jackpot container at the path for the jackpot kinds (0, 1, 2) of the table.
    std::function<gui::IPokerPanel*(CTableDialog& window, const lum::base::CStringUtf8& path,
                                    const std::vector<int>& kinds, uint32_t tableId)>
        jackpotContainer;
    // The Chinese-poker hands results and combinations panels (not yet placed).
    std::function<gui::IPokerPanel*(CTableDialog& window)> chineseHandsResults;
    std::function<gui::IPokerPanel*(CTableDialog& window)> chineseCombinations;
    // The chat the expand-chat button opens: the chat selector where the skin has one, else the
    // table chat panel; loaded into the window, shown and reported shown unless prepareOnly (then
    // hidden, without error boxes). The window keeps and destroys it; null when none was made.
    std::function<gui::IPokerPanel*(CTableDialog& window, const CTableChatContext& context, bool prepareOnly)>
        tableChat;

    // The side panels over the table: made, loaded into the window, listed among its panels and
    // shown. The information lists toggle (a second call closes the open one with 0, giving null);
    // null also where the panel does not apply (no tournament, a tournament table's welcome, a
    // skin without the node, one already open).
    std::function<gui::IPokerPanel*(CTableDialog& window)> tournamentInfoPanel;
    std::function<gui::IPokerPanel*(CTableDialog& window)> tableInfoPanel;
    std::function<gui::IPokerPanel*(CTableDialog& window)> exitPanel;
    std::function<gui::IPokerPanel*(CTableDialog& window)> welcomePanel;
    // An "InsuranceOffer" for the window's table: an open insurance panel only restarts its
    // countdown with the offer's time limit (null then), else the offer panel opens.
    std::function<gui::IPokerPanel*(CTableDialog& window, const Poker::CInsuranceOffer& offer)>
        insuranceOffer;
    // The anti-bot prompt run modally over the window (attempt 0 to 2); its result (5 passed).
    std::function<int(CTableDialog& window, int attempt)> antiBotPrompt;
    // The tables-layout buttons and menu, loaded on the window (chinese: the Chinese captions).
    std::function<std::unique_ptr<CTableLayoutMenuContainer>(CTableDialog& window, bool chinese)> layoutMenu;
    // The seat-cash dialog over the window: made, shown window-modal (centred on the screen when a
    // seat is taken); onClosed hears its result once it closed. False when no dialog was shown.
    std::function<bool(CTableDialogCommon& window, const CSeatCashRequest& request,
                       std::function<void(const CSeatCashResult&)> onClosed)>
        seatCash;
    // The web cashier opened on a page (2: deposit) with its data and brought to the front; null
    // until the cashier registers it.
    std::function<void(int page, const lum::base::CStringUtf8& data)> cashier;
    // --- boxes and panels of the window's notifications ---
    // A skinned message box of the skin node over the window; callback gets the answer (at once,
    // 0, when the node cannot be loaded). settingsKey and checkText: the "don't show again" box.
    std::function<void(CTableDialogCommon& window, const lum::base::CStringUtf8& node,
                       const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& caption,
                       const lum::base::CStringUtf8& settingsKey, const lum::base::CStringUtf8& checkText,
                       std::function<void(int answer)> callback)>
        skinnedBox;
    // The custom text message panel for the text, display seconds and flag (null: no skin node).
    std::function<gui::IPokerPanel*(CTableDialogCommon& window, const lum::base::CStringUtf8& text,
                                    int displaySeconds, bool flag)>
        customTextMessage;
    // The add-on question for a player without the money for it, shown at once.
    std::function<void(CTableDialogCommon& window, uint32_t tournamentId, uint32_t playerEntryIdx)>
        addonQuestion;
    // The spin-and-go prize draw over the window: the won pool and every possible pool; the panel
    // made and loaded (not yet listed or shown), null when none could be made.
    std::function<gui::IPokerPanel*(CTableDialogCommon& window, int64_t wonPrizePool,
                                    const std::vector<int64_t>& possiblePrizePools)>
        spinSlotMachine;
};

// The process-wide factory (GUI thread).
CTableWindowFactory& tableWindowFactory();
// Every creator unset again.
void resetTableWindowFactory();

} // namespace Poker::forms
