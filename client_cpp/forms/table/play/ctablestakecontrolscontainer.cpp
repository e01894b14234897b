/*
 * Keeps the amount field, the slider, the plus and minus buttons, the presets and the bet button's
 * caption showing one and the same stake. The field holds the total for the round, while slider
 * positions stand for the amount added to what is already bet, so the round bet is added or taken
 * off at each crossing. Typing moves the slider through editTextChanged; slider moves and steps
 * write the field through trackBarValueChanged. m_syncing marks slider changes made by the code,
 * so that they do not come back as the player's own. The controls can sit on the table itself or
 * in a panel, which decides how visibility is judged.
 */
#include "forms/table/play/ctablestakecontrolscontainer.h"

#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ichangecashbutton.h"
#include "gui/ui/ipokerdialog.h"
#include "logic/fundsformat.h"
#include "records/money/ccurrencyinfo.h"
#include "table/cgamedatahelper.h"
#include "table/cgameoptionsholder.h"
#include "utils/qtpokerutils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Turns a control whose window does not exist into null, so the callers below have a single test
// for both cases.
scl::IWindow* stakeLiveWindow(scl::IWindow* window)
{
    return window != nullptr && window->isWindow() ? window : nullptr;
}

template <typename T> scl::IWindow* stakeLiveWindowOf(const std::unique_ptr<T>& control)
{
    return stakeLiveWindow(dynamic_cast<scl::IWindow*>(control.get()));
}

void showStakeControl(scl::IWindow* window, bool show)
{
    if (window != nullptr)
        window->showWindowImmediately(show);
}

} // namespace

// The owner, options, helper and both listeners are borrowed and must outlive the container. The
// listeners may be null; they are told after the controls have been brought into line.
CTableStakeControlsContainer::CTableStakeControlsContainer(bool inPanel, gui::IPokerDialog& owner,
                                                           const gui::CGameOptionsHolder& options,
                                                           const gui::CGameDataHelper& helper,
                                                           scl::IEditEvents* editListener,
                                                           scl::ITrackBarEvents* trackBarListener)
    : m_inPanel(inPanel), m_owner(owner), m_options(options), m_helper(helper), m_editListener(editListener),
      m_trackBarListener(trackBarListener), m_cashLabel(scl::IStatic::createInstance(0, nullptr)),
      m_cashEdit(scl::IEdit::createInstance(0, this)), m_cashSlider(scl::ITrackBar::createInstance(0, this)),
      m_plusButton(scl::IButton::createInstance(0, this)),
      m_minusButton(scl::IButton::createInstance(0, this)), m_presets(owner, this, options, helper)
{
}

CTableStakeControlsContainer::~CTableStakeControlsContainer() = default;

void CTableStakeControlsContainer::loadControls(gui::CResLoader& loader, const CStringUtf8& basePath)
{
    auto* parent = dynamic_cast<scl::IWindow*>(&m_owner);
    loader.loadEdit(parent, kCashEditId, basePath + "/cash_edit", 64, CStringUtf8(), *m_cashEdit);
    m_cashEdit->setMaxLength(kMaxAmountLength);
    loader.loadStatic(parent, kCashLabelId, basePath + "/cashlabel", 64, CStringUtf8(), *m_cashLabel);
    loader.loadTrackBar(parent, kCashSliderId, basePath + "/cashslider", 0, *m_cashSlider);
    // The slider stays hidden until show(true), and prepareForDecision takes a hidden slider as
    // leave to set a new range.
    showStakeControl(stakeLiveWindowOf(m_cashSlider), false);
    m_presets.load(loader, basePath);
    // The plus node alone decides for both buttons, so a skin has to give the pair or neither.
    if (loader.hasNode(basePath + "/btn_change_cash_plus"))
    {
        const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        loader.loadButton(parent, kPlusId, basePath + "/btn_change_cash_plus", 64,
                          bundle.getText("dlg.table.btn-change-cash-plus"), *m_plusButton);
        loader.loadButton(parent, kMinusId, basePath + "/btn_change_cash_minus", 64,
                          bundle.getText("dlg.table.btn-change-cash-minus"), *m_minusButton);
        // Holding a button down repeats its click, and each repeat is one step.
        m_plusButton->setAutoRepeat(true);
        m_minusButton->setAutoRepeat(true);
    }
    else
    {
        // Loading can follow an earlier skin that had the buttons; their old windows would
        // otherwise stay on the table.
        if (scl::IWindow* plus = stakeLiveWindowOf(m_plusButton))
            plus->destroyWindow();
        if (scl::IWindow* minus = stakeLiveWindowOf(m_minusButton))
            minus->destroyWindow();
    }
    // These two come last because they return at once while the field or the label has no window.
    setupAmountValidator();
    updateCurrencyLabel();
}

// An owner that is not a window, or whose window does not exist, counts as hidden.
bool CTableStakeControlsContainer::ownerHidden() const
{
    const auto* form = dynamic_cast<const scl::IWindow*>(&m_owner);
    return form == nullptr || !form->isWindow() || form->isHidden();
}

bool CTableStakeControlsContainer::isShown() const
{
    // In a panel the controls appear and vanish with their owner, so the owner is asked; on the
    // table the field's own state tells.
    if (m_inPanel)
        return !ownerHidden();
    const scl::IWindow* edit = stakeLiveWindowOf(m_cashEdit);
    return edit != nullptr && !edit->isHidden();
}

bool CTableStakeControlsContainer::hasInputFocus() const
{
    const scl::IWindow* edit = stakeLiveWindowOf(m_cashEdit);
    // A visible panel counts as focused even when the field itself is not.
    return (edit != nullptr && edit->hasFocus()) || (m_inPanel && !ownerHidden());
}

stakes::CStakeInputs CTableStakeControlsContainer::inputs() const
{
    return stakes::readInputs(m_helper);
}

// Worked out on each call from the current blinds and options. The range, the slider position and
// the amounts all use this one step, which keeps a position and its amount in agreement.
int64_t CTableStakeControlsContainer::step() const
{
    int64_t small = 0;
    int64_t big = 0;
    stakes::sliderBlinds(m_helper, small, big);
    return stakes::sliderStep(m_options.ratesSliderWheelStepEqualBB(), stakes::isAnteOnly(m_helper), small,
                              big);
}

// The unit for amounts typed in big blinds: the stake unit at a tournament table, the table's
// fixed big blind elsewhere.
int64_t CTableStakeControlsContainer::enteredBigBlind() const
{
    return m_helper.isTournamentTable() ? m_helper.stakeUnit() : m_helper.tableInfo().m_bigBlind;
}

int64_t CTableStakeControlsContainer::enteredAmount() const
{
    // Without a field the amount is 0, the same as for an entered zero.
    if (stakeLiveWindowOf(m_cashEdit) == nullptr)
        return 0;
    CStringUtf8 text;
    scl::WIN(m_cashEdit.get())->getText(text);
    return stakes::parseEnteredAmount(text, m_helper.showsAmountsInBigBlinds(), enteredBigBlind(),
                                      m_helper.tableInfo().m_moneyType);
}

int64_t CTableStakeControlsContainer::amountAtPosition(int position) const
{
    // Gives the amount to add, without the round bet; callers that need the total add it
    // themselves.
    return stakes::amountAtPosition(position, step(), inputs());
}

int64_t CTableStakeControlsContainer::amountAtSliderValue() const
{
    return amountAtPosition(m_cashSlider->value());
}

void CTableStakeControlsContainer::sliderRange(int& minimum, int& maximum) const
{
    minimum = m_cashSlider->minimum();
    maximum = m_cashSlider->maximum();
}

void CTableStakeControlsContainer::setSliderRange(int minimum, int maximum)
{
    // The old flag is put back instead of being cleared, so a call made inside another
    // synchronised section does not end that section early.
    const bool was = m_syncing;
    m_syncing = true;
    m_cashSlider->setMinimum(minimum);
    m_cashSlider->setMaximum(maximum);
    m_syncing = was;
}

void CTableStakeControlsContainer::writeField(const CStringUtf8& text)
{
    if (stakeLiveWindowOf(m_cashEdit) != nullptr)
        scl::WIN(m_cashEdit.get())->setText(text);
}

void CTableStakeControlsContainer::setAmount(int64_t added, int64_t roundBet)
{
    // The field shows the total: 300 added to a round bet of 200 is written as 500.
    writeField(utils::formatEditAmount(added + roundBet, m_helper, m_helper.stakeUnit()));
    // Called directly, so the slider, the caption and the listener follow the new text without
    // relying on the control to report it.
    editTextChanged(m_cashEdit.get());
}

void CTableStakeControlsContainer::setAmountText(const CStringUtf8& text)
{
    writeField(text);
    editTextChanged(m_cashEdit.get());
}

void CTableStakeControlsContainer::captionBetButton(const CStringUtf8& amountText)
{
    auto* window = dynamic_cast<scl::IWindow*>(m_betButton);
    if (window == nullptr || !window->isWindow())
        return;
    // An amount that takes the whole stack is an all-in of the stack, whatever was typed over it.
    const stakes::CStakeInputs in = inputs();
    // The entered total less the round bet is what leaves the stack. With a stack of 1000 and a
    // round bet of 200, an entry of 1200 gives 1000 and is an all-in; 1199 gives 999 and is not.
    // An empty all-in caption turns this off.
    if (!m_allInCaption.empty() && in.stack > 0 && enteredAmount() - in.roundBet >= in.stack)
    {
        // The stack is shown here, not the typed total, so an entry far above it still names what
        // can really be bet.
        window->setText(utils::ensureTrailingNewline(m_allInCaption + "\n" + m_helper.formatFunds(in.stack)));
        return;
    }
    // The control's tag holds the fixed part of the caption, so repeated calls do not pile amounts
    // onto the previous text.
    window->setText(utils::ensureTrailingNewline(window->ctrlTag() + amountText));
}

void CTableStakeControlsContainer::syncSliderToAmount()
{
    const stakes::CStakeInputs in = inputs();
    // Can be negative while the player is still typing, for example -150 for an entry of 50 over a
    // round bet of 200.
    const int64_t add = enteredAmount() - in.roundBet;
    const int minimum = m_cashSlider->minimum();
    const int maximum = m_cashSlider->maximum();
    const int64_t s = step();
    // The amounts at both ends of the range go in with the positions, so the position is found
    // between the limits the slider has now.
    const int position =
        stakes::sliderPositionFor(add, stakes::amountAtPosition(minimum, s, in),
                                  stakes::amountAtPosition(maximum, s, in), minimum, maximum);
    const bool was = m_syncing;
    m_syncing = true;
    m_cashSlider->setValue(position);
    m_syncing = was;
    // The caption never falls below the smallest slider amount. With a least addition of 20 and no
    // round bet, an entry of 5 is captioned 20 here; editTextChanged then puts the typed text over
    // it.
    captionBetButton(
        m_helper.formatFunds(std::max(add, stakes::amountAtPosition(minimum, s, in)) + in.roundBet));
}

void CTableStakeControlsContainer::prepareForDecision(int64_t smallestAdd)
{
    const scl::IWindow* slider = stakeLiveWindowOf(m_cashSlider);
    // In a panel the owner's visibility counts, on the table the slider's own.
    const bool shown = m_inPanel ? !ownerHidden() : (slider != nullptr && !slider->isHidden());
    // The range is rebuilt only while the controls are out of sight; doing it on screen would
    // throw the player's chosen position back to 1.
    if (!shown)
    {
        const int positions = stakes::sliderPositions(inputs().maxRaiseFunds, smallestAdd, step());
        const bool was = m_syncing;
        m_syncing = true;
        // Positions count from 1, so position 1 is the smallest amount and the last one equals the
        // number of positions.
        m_cashSlider->setMinimum(1);
        m_cashSlider->setMaximum(positions);
        m_cashSlider->setSingleStep(1);
        m_cashSlider->setPageStep(1);
        m_cashSlider->setValue(1);
        m_syncing = was;
    }
    // The presets are refreshed even when the slider was left alone.
    m_presets.update();
}

void CTableStakeControlsContainer::stepUp(int count)
{
    const scl::IWindow* slider = stakeLiveWindowOf(m_cashSlider);
    if (slider == nullptr || slider->isHidden())
        return;
    // Cut to the room left: at position 8 of 10 a count of 5 moves by 2. At the maximum, or with a
    // count of zero or less, nothing happens and nobody is told.
    const int n = std::min(count, m_cashSlider->maximum() - m_cashSlider->value());
    if (n <= 0)
        return;
    // The handler is held off while the value is set and then called once by hand, so the field,
    // the caption and the listener are updated exactly once per step.
    const bool was = m_syncing;
    m_syncing = true;
    m_cashSlider->setValue(m_cashSlider->value() + n);
    m_syncing = was;
    trackBarValueChanged(m_cashSlider.get(), m_cashSlider->value());
}

void CTableStakeControlsContainer::stepDown(int count)
{
    const scl::IWindow* slider = stakeLiveWindowOf(m_cashSlider);
    if (slider == nullptr || slider->isHidden())
        return;
    // The sign of the count does not matter: -3 and 3 both go down by three. At position 2 with a
    // minimum of 1 either moves by one.
    const int n = std::min(std::abs(count), m_cashSlider->value() - m_cashSlider->minimum());
    if (n <= 0)
        return;
    const bool was = m_syncing;
    m_syncing = true;
    m_cashSlider->setValue(m_cashSlider->value() - n);
    m_syncing = was;
    trackBarValueChanged(m_cashSlider.get(), m_cashSlider->value());
}

// Controls that the skin did not create are skipped, so this can be called with any skin.
void CTableStakeControlsContainer::show(bool show)
{
    showStakeControl(stakeLiveWindowOf(m_cashSlider), show);
    showStakeControl(stakeLiveWindowOf(m_cashLabel), show);
    showStakeControl(stakeLiveWindowOf(m_cashEdit), show);
    showStakeControl(stakeLiveWindowOf(m_plusButton), show);
    showStakeControl(stakeLiveWindowOf(m_minusButton), show);
    m_presets.show(show);
}

void CTableStakeControlsContainer::hideAll()
{
    show(false);
    m_presets.hide();
}

void CTableStakeControlsContainer::raiseAll()
{
    for (scl::IWindow* window :
         {stakeLiveWindowOf(m_cashSlider), stakeLiveWindowOf(m_cashLabel), stakeLiveWindowOf(m_cashEdit),
          stakeLiveWindowOf(m_plusButton), stakeLiveWindowOf(m_minusButton)})
        if (window != nullptr)
            window->raise();
    // Raised last, so the presets end up above the other controls where they overlap.
    m_presets.raise();
}

void CTableStakeControlsContainer::focusAmountField()
{
    scl::IWindow* edit = stakeLiveWindowOf(m_cashEdit);
    // Focus is not given to a field the player cannot see. In a panel it is the owner that must be
    // visible.
    if (edit == nullptr || (m_inPanel ? ownerHidden() : edit->isHidden()))
        return;
    edit->setFocus();
}

void CTableStakeControlsContainer::selectAmountText()
{
    if (stakeLiveWindowOf(m_cashEdit) != nullptr)
        m_cashEdit->selectAll();
}

// Stores the total and the slider position together with the game and round they belong to.
// Without a field the stored amount is 0.
void CTableStakeControlsContainer::rememberAmount()
{
    const CClientGameState& s = m_helper.drawingState();
    m_savedGameId = s.m_gameId;
    m_savedRoundN = s.m_roundN;
    m_savedAmount = enteredAmount();
    m_savedSliderValue = m_cashSlider->value();
}

void CTableStakeControlsContainer::restoreRememberedAmount()
{
    writeField(utils::formatEditAmount(m_savedAmount, m_helper, m_helper.stakeUnit()));
    const bool was = m_syncing;
    m_syncing = true;
    // The stored position is put back as it was instead of being derived from the amount again.
    // The flag keeps the slider's handler from overwriting the field just restored.
    m_cashSlider->setValue(m_savedSliderValue);
    m_syncing = was;
    captionBetButton(m_helper.formatFunds(m_savedAmount));
}

void CTableStakeControlsContainer::clearRememberedAmount()
{
    m_savedGameId = 0;
    m_savedRoundN = 0;
    m_savedAmount = 0;
    m_savedSliderValue = 0;
}

void CTableStakeControlsContainer::updateCurrencyLabel()
{
    if (stakeLiveWindowOf(m_cashLabel) == nullptr)
        return;
    if (m_helper.showsAmountsInBigBlinds())
    {
        scl::WIN(m_cashLabel.get())->setText(m_owner.getText("dlg.table.cashlabel-bb"));
        return;
    }
    // The label comes from the currency's money format; the general text stands in when that
    // yields nothing.
    const CStringUtf8 label = stakes::currencyLabelFromFormat(
        moneyTypeConverter().findByValue(m_helper.tableInfo().m_moneyType).format);
    scl::WIN(m_cashLabel.get())->setText(label.empty() ? m_owner.getText("dlg.table.cashlabel") : label);
}

// Has to run again when the amounts switch between money and big blinds, because the allowed
// decimals differ.
void CTableStakeControlsContainer::setupAmountValidator()
{
    if (stakeLiveWindowOf(m_cashEdit) == nullptr)
        return;
    CStringUtf8 locale = CLocalizedStringBundle::instance().suffix();
    // The validator needs a locale name, so a language bundle without a suffix falls back to
    // English.
    if (locale.empty())
        locale = "en";
    if (m_helper.showsAmountsInBigBlinds())
    {
        // Big blinds are entered with two decimals, such as 2.55, whatever the currency.
        m_cashEdit->setDoubleValidator(true, locale, 2);
        return;
    }
    const CCurrencyInfo currency = lookupCurrencyInfo(m_helper.tableInfo().m_moneyType);
    // Tournament chips are whole numbers, so the precision of the currency record is ignored for
    // them. Elsewhere a precision of 2 allows entries such as 12.50.
    const int decimals = m_helper.tableInfo().m_moneyType == kMoneyTypeTournament ? 0 : currency.m_prec;
    if (decimals > 0)
        m_cashEdit->setDoubleValidator(true, locale, decimals);
    else
        m_cashEdit->setIntValidator(true, locale, INT_MIN, INT_MAX);
}

void CTableStakeControlsContainer::editTextChanged(scl::IEdit* sender)
{
    if (sender != m_cashEdit.get())
        return;
    // The slider goes first because it writes a caption of its own; the typed text then replaces
    // that caption, and the listener is told when everything agrees.
    syncSliderToAmount();
    CStringUtf8 text;
    scl::WIN(m_cashEdit.get())->getText(text);
    captionBetButton(text);
    if (m_editListener != nullptr)
        m_editListener->editTextChanged(sender);
}

void CTableStakeControlsContainer::trackBarValueChanged(scl::ITrackBar* sender, int value)
{
    if (sender != m_cashSlider.get())
        return;
    // Moves made by the code stop here. Otherwise a typed amount that lies between two slider
    // steps would be replaced in the field by the amount of the nearest position.
    if (m_syncing)
        return;
    // The position gives the addition only. An addition of 400 over a round bet of 200 is written
    // and captioned as 600.
    const int64_t total = amountAtPosition(value) + inputs().roundBet;
    writeField(utils::formatEditAmount(total, m_helper, m_helper.stakeUnit()));
    captionBetButton(m_helper.formatFunds(total));
    if (m_trackBarListener != nullptr)
        m_trackBarListener->trackBarValueChanged(sender, value);
}

void CTableStakeControlsContainer::buttonClicked(scl::IButton* button)
{
    if (button == m_minusButton.get())
    {
        stepDown(1);
        return;
    }
    if (button == m_plusButton.get())
    {
        stepUp(1);
        return;
    }
    gui::IChangeCashButton* preset = m_presets.find(button);
    // An unknown button, or a preset of type 0, changes nothing.
    if (preset == nullptr || preset->type() == 0)
        return;
    const int64_t total = stakes::presetClickTotal(preset->type(), preset->bigBlindMultiplier(),
                                                   preset->potPercent(), inputs());
    // The total goes in with a round bet of 0, since setAmount would otherwise add that bet again:
    // a total of 600 over a bet of 200 would become 800.
    setAmount(total, 0);
    // setAmount has already moved the slider but ended with the plain field text on the bet
    // button; this call replaces it with the formatted amount.
    syncSliderToAmount();
}

} // namespace Poker::forms
