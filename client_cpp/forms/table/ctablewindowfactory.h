#pragma once
// The table-window factory: one creator per panel a table window makes. The panel issues
// register their creators here; an unset creator means the panel is absent, as if the skin
// lacked its node. Tests put recording stand-ins in place and reset the factory afterwards.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

class CTableDialog;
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
};

struct CTableWindowFactory
{
    // The bet-size controls of the kind; onAction hears a player action (0: none).
    std::function<std::unique_ptr<ITableStakeControls>(CTableDialog& window, ITableStakeControls::Kind kind,
                                                       std::function<void(int action)> onAction)>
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
    // The welcome panel of a cash table (null: no skin node).
    std::function<gui::IPokerPanel*(CTableDialogCommon& window)> welcome;
    // The add-on question for a player without the money for it, shown at once.
    std::function<void(CTableDialogCommon& window, uint32_t tournamentId, uint32_t playerEntryIdx)>
        addonQuestion;
};

// The process-wide factory (GUI thread).
CTableWindowFactory& tableWindowFactory();
// Every creator unset again.
void resetTableWindowFactory();

} // namespace Poker::forms
