/*
 * Keeps a row of bet preset buttons in step with the skin, the player's settings and the current
 * decision. load matches the buttons to the skin's nodes, update applies changed settings and
 * works out each button's amount, caption and whether it is withheld, and show then makes visible
 * what update left on offer. The withheld flags are the state shared by the two, so show should
 * follow update for a new decision. Rule type 0 means a button without a rule, which show keeps
 * hidden.
 */
#include "forms/table/seat/cchangecashbuttons.h"

#include "forms/table/play/stakeamounts.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ichangecashbutton.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelper.h"
#include "table/cgameoptionsholder.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_presetsLogger("Client.Table.Presets");

scl::IButton* presetControl(gui::IChangeCashButton* button)
{
    // A cross-cast between two interfaces of the same object; null if the button does not
    // implement the control interface.
    return dynamic_cast<scl::IButton*>(button);
}

scl::IWindow* presetWindow(gui::IChangeCashButton* button)
{
    // Gives null until the button's window exists, so callers simply skip buttons that are not
    // loaded yet.
    auto* window = dynamic_cast<scl::IWindow*>(button);
    return window != nullptr && window->isWindow() ? window : nullptr;
}

} // namespace

CChangeCashButtons::CChangeCashButtons(gui::IPokerDialog& owner, scl::IButtonEvents* listener,
                                       const gui::CGameOptionsHolder& options,
                                       const gui::CGameDataHelper& helper)
    : m_owner(owner), m_listener(listener), m_options(options), m_helper(helper)
{
}

CChangeCashButtons::~CChangeCashButtons() = default;

scl::IButton* CChangeCashButtons::buttonControl(size_t index) const
{
    // The index is not checked: it must be below count().
    return presetControl(m_buttons[index].get());
}

gui::IChangeCashButton* CChangeCashButtons::find(const scl::IButton* control) const
{
    for (const auto& button : m_buttons)
        if (presetControl(button.get()) == control)
            return button.get();
    return nullptr;
}

void CChangeCashButtons::load(gui::CResLoader& loader, const CStringUtf8& basePath)
{
    // Nodes are numbered from 1 without gaps. A skin with nodes 1, 2 and 4 gets two buttons,
    // because the search stops at the missing 3.
    size_t found = 0;
    for (size_t i = 1;; ++i)
    {
        const CStringUtf8 node = basePath + formatPlaceholders("/btn_change_cash_%1", i);
        if (!loader.hasNode(node))
            break;
        // An eleventh node would get id 12511, which belongs to another control, so loading ends
        // here with a warning.
        if (i > kMaxButtons)
        {
            LUM_LOG_WARN(s_presetsLogger,
                         "Bet-size presets: " + node + " is beyond the ten preset buttons and is not loaded");
            break;
        }
        // Grows by at most one button per pass, so index i - 1 below exists. Buttons of an earlier
        // load are reused and keep their rules.
        if (m_buttons.size() < i)
        {
            std::unique_ptr<gui::IChangeCashButton> made(
                gui::IChangeCashButton::createInstance(0, m_listener));
            if (!made)
                break;
            m_buttons.push_back(std::move(made));
        }
        scl::IButton* control = presetControl(m_buttons[i - 1].get());
        // Node 1 gets id 12501 and node 10 gets id 12510.
        loader.loadButton(dynamic_cast<scl::IWindow*>(&m_owner), kFirstId + int(i) - 1, node, 64,
                          CStringUtf8(), *control);
        found = i;
    }
    // Destroys the buttons left from a skin that had more nodes; pointers to them must not be kept
    // over a load.
    if (m_buttons.size() > found)
        m_buttons.resize(found);
}

void CChangeCashButtons::reloadSettings()
{
    const cc::CChangeCashButtons& settings = m_options.changeCashButtons();
    // Buttons from the fifth on have no settings entry and are left as they are.
    for (size_t i = 0; i < m_buttons.size() && i < kSettingsEntries; ++i)
    {
        gui::IChangeCashButton& b = *m_buttons[i];
        b.setPreFlopTypeName(settings.preFlopTypes[i]);
        b.setPostFlopTypeName(settings.postFlopTypes[i]);
        const int pre = gui::IChangeCashButton::typeFromText(settings.preFlopTypes[i]);
        const int post = gui::IChangeCashButton::typeFromText(settings.postFlopTypes[i]);
        // The setter throws for a rule its street does not allow. Falling back to 0 keeps one bad
        // entry from stopping the other buttons.
        try
        {
            b.setPreFlopType(pre);
        }
        catch (const lum::base::ELogicError&)
        {
            LUM_LOG_WARN(s_presetsLogger, formatPlaceholders("Bet-size preset %1: \"%2\" is no pre-flop rule",
                                                             i + 1, settings.preFlopTypes[i]));
            b.setPreFlopType(0);
        }
        try
        {
            b.setPostFlopType(post);
        }
        catch (const lum::base::ELogicError&)
        {
            LUM_LOG_WARN(s_presetsLogger,
                         formatPlaceholders("Bet-size preset %1: \"%2\" is no post-flop rule", i + 1,
                                            settings.postFlopTypes[i]));
            b.setPostFlopType(0);
        }
        // The types are read back after the fallback, so a multiple or percentage is set only
        // where its rule was accepted.
        if (b.preFlopType() == 4)
            b.setBigBlindMultiplier(settings.bbValues[i]);
        if (b.postFlopType() == 8)
            b.setPotPercent(settings.percents[i]);
    }
    // A copy, since settingsDiffer compares later contents of the options with what was applied
    // here.
    m_applied = std::make_unique<cc::CChangeCashButtons>(settings);
    m_settingsChanged = false;
}

bool CChangeCashButtons::settingsDiffer(const cc::CChangeCashButtons& settings) const
{
    // Nothing applied yet counts as different, so the first update reads the settings.
    return !m_applied || m_applied->preFlopTypes != settings.preFlopTypes ||
           m_applied->postFlopTypes != settings.postFlopTypes || m_applied->percents != settings.percents ||
           m_applied->bbValues != settings.bbValues;
}

void CChangeCashButtons::update()
{
    if (m_settingsChanged || settingsDiffer(m_options.changeCashButtons()))
        reloadSettings();
    const stakes::CStakeInputs in = stakes::readInputs(m_helper);
    m_withheld.assign(m_buttons.size(), false);
    bool allInOffered = false;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        // The street is switched before type() and the other values of the rule are read below.
        gui::IChangeCashButton& b = *m_buttons[i];
        if (in.postFlop)
            b.switchToPostFlop();
        else
            b.switchToPreFlop();
        const stakes::CPresetAmount preset =
            stakes::presetAmount(b.type(), b.bigBlindMultiplier(), b.potPercent(), in);
        // The caption shows the round's total a click writes into the field, by the field's rule;
        // one that takes the whole stack says All-in, and only the first such is offered.
        const int64_t total = stakes::presetClickTotal(b.type(), b.bigBlindMultiplier(), b.potPercent(), in);
        // A stack of 500 with 100 already bet this round and a total of 600 is all-in, as 600 -
        // 100 reaches 500. An empty stack never counts.
        const bool allIn = in.stack > 0 && total - in.roundBet >= in.stack;
        // Worked out before the flag is set, so the first all-in preset does not rule itself out.
        // One below the minimum is withheld anyway and does not use up the offer.
        const bool repeatedAllIn = allIn && b.type() != 0 && !preset.belowMinimum && allInOffered;
        if (allIn && b.type() != 0 && !preset.belowMinimum)
            allInOffered = true;
        m_withheld[i] = preset.belowMinimum || repeatedAllIn;
        if (b.type() != 0)
            if (scl::IWindow* window = presetWindow(&b))
            {
                window->setEnabled(preset.enabled);
                // Only hides: a button that is no longer withheld comes back with the next
                // show(true).
                if (m_withheld[i])
                    window->showWindowImmediately(false);
            }
        setButtonAmount(b, total, allIn);
    }
}

void CChangeCashButtons::setButtonAmount(gui::IChangeCashButton& button, int64_t amount, bool allIn)
{
    scl::IButton* control = presetControl(&button);
    if (control == nullptr || presetWindow(&button) == nullptr)
        return;
    const CStringUtf8 money = m_helper.formatFunds(amount);
    CStringUtf8 caption;
    // An all-in amount takes caption 3 whatever its rule, so a type 5 preset that needs the whole
    // stack reads All-in.
    switch (allIn && button.type() != 0 ? 3 : button.type())
    {
    case 1:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-min"), money);
        break;
    case 2:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-bank"), money);
        break;
    case 3:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-allin"), money);
        break;
    case 4:
        // This text and the percent one take two values: the rule's own number first, then the
        // money.
        caption =
            formatPlaceholders(m_owner.getText(stakes::isAnteOnly(m_helper) ? "dlg.table.btn-change-cash-ante"
                                                                            : "dlg.table.btn-change-cash-bb"),
                               button.bigBlindMultiplier(), money);
        break;
    case 5:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-12"), money);
        break;
    case 6:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-23"), money);
        break;
    case 7:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-34"), money);
        break;
    case 8:
        caption = formatPlaceholders(m_owner.getText("dlg.table.btn-change-cash-percent"),
                                     button.potPercent(), money);
        break;
    default:
        // A button without a rule gets an empty caption.
        break;
    }
    scl::WIN(control)->setText(caption);
}

void CChangeCashButtons::show(bool show)
{
    // The size check covers a call before the first update, when no flags exist and nothing counts
    // as withheld.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (scl::IWindow* window = presetWindow(m_buttons[i].get()))
            window->showWindowImmediately(show && m_options.showRatesSliderButtons() &&
                                          m_buttons[i]->type() != 0 &&
                                          !(i < m_withheld.size() && m_withheld[i]));
}

void CChangeCashButtons::hide()
{
    for (const auto& b : m_buttons)
        if (scl::IWindow* window = presetWindow(b.get()))
            window->showWindowImmediately(false);
}

void CChangeCashButtons::raise()
{
    for (const auto& b : m_buttons)
        if (scl::IWindow* window = presetWindow(b.get()))
            window->raise();
}

} // namespace Poker::forms
