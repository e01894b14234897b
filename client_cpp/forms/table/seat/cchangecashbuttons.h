#pragma once
// The bet-size preset buttons of a poker table's stake controls: one button per skin node
// "/btn_change_cash_<n>" (ids from 12501), the first four ruled by the player's change-cash
// settings. Each shows the amount its rule offers for the decision, enabled only when that amount
// can be played; the click reaches the listener (the stake controls). GUI thread only.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cc
{
struct CChangeCashButtons;
}

namespace Poker::scl
{
class IButton;
class IButtonEvents;
} // namespace Poker::scl

namespace Poker::gui
{
class CGameDataHelper;
class CGameOptionsHolder;
class CResLoader;
class IChangeCashButton;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::forms
{

class CChangeCashButtons
{
public:
    static constexpr int kFirstId = 12501;
    // Ids 12501 to 12510; the next ids are the plus and minus buttons'.
    static constexpr size_t kMaxButtons = 10;
    static constexpr size_t kSettingsEntries = 4;

    CChangeCashButtons(gui::IPokerDialog& owner, scl::IButtonEvents* listener,
                       const gui::CGameOptionsHolder& options, const gui::CGameDataHelper& helper);
    ~CChangeCashButtons();
    CChangeCashButtons(const CChangeCashButtons&) = delete;
    CChangeCashButtons& operator=(const CChangeCashButtons&) = delete;

    // Creates or reuses a button per node found under the base path; buttons beyond the nodes
    // found go. The settings are not read.
    void load(gui::CResLoader& loader, const lum::base::CStringUtf8& basePath);
    // Keys, types, multiples and percentages of the first four buttons from the settings. A key
    // not allowed in its slot leaves that slot without a rule (hidden) and is logged.
    void reloadSettings();
    // Every button's rule for the street, amount, enabled state and caption.
    void update();
    void show(bool show);
    void hide();
    void raise();
    // allIn: the click puts the whole stack in, and the caption says All-in.
    void setButtonAmount(gui::IChangeCashButton& button, int64_t amount, bool allIn = false);
    // New settings stored in the options: the next update applies them.
    void markSettingsChanged() { m_settingsChanged = true; }

    size_t count() const { return m_buttons.size(); }
    gui::IChangeCashButton& button(size_t index) const { return *m_buttons[index]; }
    scl::IButton* buttonControl(size_t index) const;
    // The preset behind the control (null: not one of these buttons).
    gui::IChangeCashButton* find(const scl::IButton* control) const;

private:
    bool settingsDiffer(const cc::CChangeCashButtons& settings) const;

    gui::IPokerDialog& m_owner;
    scl::IButtonEvents* m_listener;
    const gui::CGameOptionsHolder& m_options;
    const gui::CGameDataHelper& m_helper;
    std::vector<std::unique_ptr<gui::IChangeCashButton>> m_buttons;
    std::unique_ptr<cc::CChangeCashButtons> m_applied;
    // The presets the last update withheld (a big-blind multiple below the smallest raise, an
    // All-in an earlier preset already offers).
    std::vector<bool> m_withheld;
    bool m_settingsChanged = false;
};

} // namespace Poker::forms
