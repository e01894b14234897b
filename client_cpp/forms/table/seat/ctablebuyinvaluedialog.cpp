/*
 * Lets the player settle on one amount by typing, by four preset buttons or by a slider. Buttons
 * and slider go through setAmount, which stores the amount and updates the field and the slider
 * together; typed text reaches m_amount only in validateAmount. OK validates, passes the amount to
 * the callback and then closes, while cancel closes with 0. setRange may come before or after the
 * window is created. When the big blind is not 0, the two intermediate values are counts of big
 * blinds and not money.
 */
#include "forms/table/seat/ctablebuyinvaluedialog.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/table/seat/iseatcashservices.h"
#include "forms/table/seat/seatcashrules.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iform.h"
#include "utils/qtpokerutils.h"

#include <QObject>
#include <QPointer>

#include <climits>
#include <stdexcept>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// A null textId means that the label depends on the range; the button is loaded with an empty
// text, and updateButtons writes it.
struct CValueButton
{
    const char* path;
    int id;
    const char* textId;
};
// The order is fixed: updateButtons addresses m_amountButtons by the indexes 1 to 3, and button()
// matches ids by position in this table.
const CValueButton kValueButtons[] = {
    {"/btn_money_min", CTableBuyInValueDialog::kMinButtonId, "dlg.seat-cash.btn-money-min"},
    {"/btn_money_intermediate1", CTableBuyInValueDialog::kIntermediate1Id, nullptr},
    {"/btn_money_intermediate2", CTableBuyInValueDialog::kIntermediate2Id, nullptr},
    {"/btn_money_max", CTableBuyInValueDialog::kMaxButtonId, "dlg.seat-cash.btn-money-max"}};

} // namespace

// Both limits and both intermediate values start at the given amount, so until setRange is called
// that amount is the only one accepted. The table is kept as a pointer and must outlive the
// dialog; null is allowed and means no big blind and money type '_'.
CTableBuyInValueDialog::CTableBuyInValueDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               const Poker::CTableInfo* table, int64_t amount,
                                               std::function<void(int64_t)> onAccepted)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_services(ISeatCashServices::of(session)),
      m_tableInfo(table), m_amount(amount), m_min(amount), m_max(amount), m_intermediate1(amount),
      m_intermediate2(amount), m_onAccepted(std::move(onAccepted)),
      m_edtMoney(scl::IEdit::createInstance(0, this)), m_slider(scl::ITrackBar::createInstance(0, this)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    // Closing must not delete the object; its lifetime stays with whoever created it.
    m_deleteOnClose = false;
    for (auto& b : m_amountButtons)
        b.reset(scl::IButton::createInstance(0, this));
}

CTableBuyInValueDialog::~CTableBuyInValueDialog()
{
    destroyWindow();
}

void CTableBuyInValueDialog::destroyWindow()
{
    std::vector<scl::IWindow*> windows{scl::WIN(m_edtMoney.get()), scl::WIN(m_slider.get()),
                                       scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get())};
    for (const auto& b : m_amountButtons)
        windows.push_back(scl::WIN(b.get()));
    // Controls without a window are skipped, so the destructor can call this again after an
    // explicit destroy.
    for (scl::IWindow* w : windows)
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

scl::IButton* CTableBuyInValueDialog::button(int id) const
{
    for (size_t i = 0; i < m_amountButtons.size(); ++i)
        if (kValueButtons[i].id == id)
            return m_amountButtons[i].get();
    // Ids 1 and 0 are also the results the dialog closes with. An unknown id gives null.
    return id == 1 ? m_btnOk.get() : id == 0 ? m_btnCancel.get() : nullptr;
}

CStringUtf8 CTableBuyInValueDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.seat-cash.select-buy-in.caption");
}

gui::CResLoader& CTableBuyInValueDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableBuyInValueDialog::stringBundle() const
{
    return clientStrings();
}

// A result of 0 does more than report a missing blind: updateButtons and buttonClicked then treat
// the intermediate values as plain money.
int64_t CTableBuyInValueDialog::bigBlind() const
{
    return m_tableInfo != nullptr ? bigBlindOf(*m_tableInfo) : 0;
}

CStringUtf8 CTableBuyInValueDialog::money(int64_t amount) const
{
    return Poker::formatFundsWithCurrency(amount, m_tableInfo != nullptr ? m_tableInfo->m_moneyType : '_',
                                          true, true, false);
}

void CTableBuyInValueDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (size_t i = 0; i < m_amountButtons.size(); ++i)
        loader.loadButton(this, kValueButtons[i].id, path + kValueButtons[i].path, 0,
                          kValueButtons[i].textId != nullptr ? gui::CSkinLS::getText(kValueButtons[i].textId)
                                                             : CStringUtf8(),
                          *m_amountButtons[i]);
    loader.loadTrackBar(this, kSliderId, path + "/money_slider", 0, *m_slider);
    loader.loadEdit(this, kMoneyEditId, path + "/edt_money", 0, CStringUtf8(), *m_edtMoney);
    CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (language.empty())
        language = "en";
    const int32_t moneyType = m_tableInfo != nullptr ? m_tableInfo->m_moneyType : '_';
    // Currencies shown with decimals accept two of them. The others take whole numbers only,
    // bounded by the range of int.
    if (Poker::lookupCurrencyInfo(moneyType).m_precShow != 0)
        m_edtMoney->setDoubleValidator(true, language, 2);
    else
        m_edtMoney->setIntValidator(true, language, INT_MIN, INT_MAX);
    loader.loadButton(this, 1, path + "/btn_ok", 0,
                      gui::CSkinLS::getText("dlg.seat-cash.select-buy-in.btn-ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 0, gui::CSkinLS::getText("common-string.button.cancel"),
                      *m_btnCancel);
}

void CTableBuyInValueDialog::InitDialog()
{
    // The controls are touched only after startOrClose reports success.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // The slider's range first, so that the amount's position is inside it.
    updateButtons();
    setAmount(m_amount);
    scl::WIN(m_edtMoney.get())->setFocus();
}

// Leaves the current amount alone even if it falls outside the new limits; validateAmount catches
// that on OK. Without a window the values wait for InitDialog.
void CTableBuyInValueDialog::setRange(int64_t minimum, int64_t maximum, int64_t intermediate1,
                                      int64_t intermediate2)
{
    m_min = minimum;
    m_max = maximum;
    m_intermediate1 = intermediate1;
    m_intermediate2 = intermediate2;
    if (isWindow())
        updateButtons();
}

// Does not limit the amount to the range. Without a window only the value is stored, and
// InitDialog calls this again to show it.
void CTableBuyInValueDialog::setAmount(int64_t amount)
{
    m_amount = amount;
    if (!isWindow())
        return;
    scl::WIN(m_edtMoney.get())
        ->setText(utils::formatDecimal(amount, m_tableInfo != nullptr ? m_tableInfo->m_moneyType : '_'));
    m_edtMoney->selectAll();
    // Keeps the slider's change event from coming back through trackBarValueChanged, which would
    // replace the exact amount by a rounded one. An amount of 12345 could turn into 12300 just by
    // being shown.
    m_settingSlider = true;
    // The control works with int positions, so amounts are divided by a scale taken from the
    // maximum. The slider's limits and the way back in trackBarValueChanged must use the same
    // scale.
    m_slider->setValue(int(amount / sliderScale(m_max)));
    m_settingSlider = false;
}

void CTableBuyInValueDialog::updateButtons()
{
    // With a big blind of 200, an intermediate value of 50 is labelled as 50 but compared as
    // 10000, the amount its button sets. Without a big blind, label and comparison both use the
    // value as money.
    const int64_t bb = bigBlind();
    int64_t i1 = m_intermediate1;
    int64_t i2 = m_intermediate2;
    if (bb != 0)
    {
        scl::WIN(m_amountButtons[1].get())
            ->setText(
                lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.btn-money-intermediate1"),
                                              CStringUtf8::fromInt64(m_intermediate1)));
        scl::WIN(m_amountButtons[2].get())
            ->setText(
                lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.btn-money-intermediate2"),
                                              CStringUtf8::fromInt64(m_intermediate2)));
        i1 *= bb;
        i2 *= bb;
    }
    else
    {
        scl::WIN(m_amountButtons[1].get())->setText(money(m_intermediate1));
        scl::WIN(m_amountButtons[2].get())->setText(money(m_intermediate2));
    }
    // A preset is disabled when it equals the one before it. With minimum 4000, intermediates 4000
    // and 10000 and maximum 10000, only the second intermediate stays enabled of these three. When
    // minimum and maximum are equal all three are disabled. The minimum button is not touched
    // here.
    const bool span = m_min != m_max;
    scl::WIN(m_amountButtons[1].get())->setEnabled(i1 != m_min && span);
    scl::WIN(m_amountButtons[2].get())->setEnabled(i2 != i1 && span);
    scl::WIN(m_amountButtons[3].get())->setEnabled(m_max != i2 && span);
    const int64_t scale = sliderScale(m_max);
    // Changing the limits can move the slider's position, and that must not be taken for a choice
    // by the player.
    m_settingSlider = true;
    m_slider->setMinimum(int(m_min / scale));
    m_slider->setMaximum(int(m_max / scale));
    m_slider->setSingleStep(kSliderStep);
    m_slider->setPageStep(kSliderStep);
    m_settingSlider = false;
}

void CTableBuyInValueDialog::trackBarValueChanged(scl::ITrackBar* sender, int value)
{
    if (m_settingSlider || scl::WIN(sender)->ctrlID() != kSliderId)
        return;
    // The ends are the exact amounts; between them whole hundreds of minor units.
    int64_t amount = int64_t(value) * sliderScale(m_max);
    // Division by the scale drops the remainder, so an end position alone would miss the limit:
    // with a scale of 100, a maximum of 1999 sits at position 19 and would come back as 1900. In
    // between, 12345 becomes 12300, while amounts below one step are kept, as rounding down would
    // make them 0.
    if (value == sender->minimum())
        amount = m_min;
    else if (value == sender->maximum())
        amount = m_max;
    else if (amount >= kSliderStep)
        amount -= amount % kSliderStep;
    // Also moves the slider to the position of the amount just worked out.
    setAmount(amount);
}

// Reads the field, not the last amount set, so it covers typed text as well as presets. Text that
// is not a number is reported and refused, and m_amount keeps its value. A number is stored in
// m_amount even when the range check then refuses it.
bool CTableBuyInValueDialog::validateAmount()
{
    double typed = 0;
    try
    {
        typed = scl::stringToDouble(scl::WIN(m_edtMoney.get())->text());
    }
    catch (const std::exception&)
    {
        reportIncorrectValue(kMoneyEditId);
        return false;
    }
    const int32_t moneyType = m_tableInfo != nullptr ? m_tableInfo->m_moneyType : '_';
    // A double cannot hold most decimal fractions exactly; 1.15 times 100 comes out just below
    // 115. Rounding gives the whole minor unit the player meant, where truncation would lose one.
    m_amount = roundHalfUp(static_cast<long double>(toMinorUnits(moneyType, typed)));
    // Both limits are allowed: with 4000 to 10000, an amount of 10000 passes and 10001 brings the
    // warning.
    if (m_min <= m_amount && m_amount <= m_max)
        return true;
    showWarning(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.msg-buy-only-range"),
                                              money(m_min), money(m_max)),
                gui::CSkinLS::getText("dlg.messagebox-caption.error"));
    scl::WIN(m_edtMoney.get())->setFocus();
    m_edtMoney->selectAll();
    return false;
}

bool CTableBuyInValueDialog::formMayClose()
{
    // Only result 1 needs a valid amount. Any other result closes without looking at the field, so
    // bad input cannot block a cancel.
    return modalResult() != 1 || validateAmount();
}

void CTableBuyInValueDialog::buttonClicked(scl::IButton* sender)
{
    const int64_t bb = bigBlind();
    switch (scl::WIN(sender)->ctrlID())
    {
    case 0:
        closeDialog(0);
        break;
    case 1:
        // Besides checking, this stores the typed value in m_amount, which the callback receives
        // below. On a refusal the dialog stays open for a correction.
        if (!validateAmount())
            break;
        if (!m_onAccepted)
            throw std::logic_error("The buy-in amount dialog has no callback");
        // Called before closing, so the receiver has the amount by the time the dialog ends with
        // 1.
        m_onAccepted(m_amount);
        closeDialog(1);
        break;
    case kMinButtonId:
        setAmount(m_min);
        break;
    case kIntermediate1Id:
        // Must use the same conversion as updateButtons, or the button would set an amount other
        // than the one its enabled state was worked out from.
        setAmount(bb != 0 ? m_intermediate1 * bb : m_intermediate1);
        break;
    case kIntermediate2Id:
        setAmount(bb != 0 ? m_intermediate2 * bb : m_intermediate2);
        break;
    case kMaxButtonId:
        setAmount(m_max);
        break;
    default:
        break;
    }
}

void CTableBuyInValueDialog::queueNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> alive(isWindow() ? qObject() : nullptr);
    // A lost login is handled as a click on cancel, so the callback is not called. Missing
    // services count as not logged in.
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        (m_services == nullptr || !m_services->isLoggedIn()))
        buttonClicked(m_btnCancel.get());
    // Cancelling above may end the window or this object, so alive is tested first and the base
    // class gets the notification only if both are still there.
    if (alive && isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
