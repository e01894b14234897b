/*
 * Runs the buy-in dialog of one table seat: it works out a starting amount, lets the player change
 * it in a second modal dialog, and collects the auto-rebuy settings. Amounts come from facts read
 * anew on each call, while the minimum in force and the balance live in the info panel, which the
 * other methods read back. So updateBuyInAmount, which stores the minimum there, has to run before
 * updateStateControls. Account and currency notifications repeat that pair, and game notifications
 * can close the dialog. OK passes through updateData, formMayClose and closeWithResult, in that
 * order.
 */
#include "forms/table/seat/ctablebuyindialog.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/table/seat/ctablebuyininfopanel.h"
#include "forms/table/seat/ctablebuyinvaluedialog.h"
#include "forms/table/seat/iseatcashservices.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <climits>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Parallel to kRowLabelTexts and m_rowLabels: index 0 and 2 are the captions before the two edits,
// 1 and 3 the units after them. A change of order must be made in all three and in autoRebuyRows.
const char* const kRowLabelPaths[] = {"/st_auto_rebuy_min_limit", "/st_auto_rebuy_min_limit_bb",
                                      "/st_auto_rebuy_amount", "/st_auto_rebuy_amount_bb"};
const char* const kRowLabelTexts[] = {"dlg.seat-cash.st-auto-rebuy-min-limit", "dlg.seat-cash.st-bb",
                                      "dlg.seat-cash.st-auto-rebuy-amount", "dlg.seat-cash.st-bb"};
constexpr unsigned kLoadHidden = 0x40;
lum::base::logging::CLogger s_buyInLogger("Client.BuyIn");

} // namespace

// Adding or sitting without a given range: the other constructor gets a range of three zeros
// stamped with the current UTC time. The clock is looked up through the session argument because
// m_services is not set yet while the delegating arguments are evaluated; without services the
// system clock serves.
CTableBuyInDialog::CTableBuyInDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                     gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx,
                                     bool addChips)
    : CTableBuyInDialog(
          session, pump, owner, tableId, entryIdx, addChips,
          CTableBuyInRange{0, 0, 0,
                           lum::base::utcNowAsString(ISeatCashServices::of(session) != nullptr
                                                         ? ISeatCashServices::of(session)->clock()
                                                         : lum::base::systemClock())})
{
}

CTableBuyInDialog::CTableBuyInDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                     gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx,
                                     bool addChips, const CTableBuyInRange& range)
    : gui::CWidgetPokerDialog(session, pump, owner, true), m_services(ISeatCashServices::of(session)),
      m_tableId(tableId), m_entryIdx(entryIdx), m_buyInRange(range), m_addChips(addChips),
      m_warning(scl::IStatic::createInstance(0, nullptr)),
      m_btnAddChips(scl::IButton::createInstance(0, this)),
      m_buyInCaption(scl::IStatic::createInstance(0, nullptr)),
      m_buyInValue(scl::IStatic::createInstance(0, nullptr)),
      m_btnSelectBuyIn(scl::IButton::createInstance(0, this)),
      m_autoRebuyDivider(scl::IStatic::createInstance(0, nullptr)),
      m_autoRebuyCaption(scl::IStatic::createInstance(0, nullptr)),
      m_chkAutoRebuy(scl::ICheckBox::createInstance(0, this)),
      m_edtMinLimit(scl::IEdit::createInstance(0, this)), m_edtAmount(scl::IEdit::createInstance(0, this)),
      m_applyDivider(scl::IStatic::createInstance(0, nullptr)),
      m_applyCaption(scl::IStatic::createInstance(0, nullptr)),
      m_chkApplyToAll(scl::ICheckBox::createInstance(0, this)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_infoPanel(std::make_unique<CTableBuyInInfoPanel>(session, pump, tableId, "/table_buyin/info-panel"))
{
    m_deleteOnClose = false;
    // The array starts with null pointers, and LoadSkin dereferences all four labels, so they must
    // exist before the skin loads.
    for (auto& l : m_rowLabels)
        l.reset(scl::IStatic::createInstance(0, nullptr));
    // The saved settings are only starting values. InitDialog writes them into the edits through
    // updateData(false), and a successful OK with the box checked overwrites them from there.
    // Without services or options the members keep their initial values.
    if (const cc::CAppGameOptions* options = m_services != nullptr ? m_services->gameOptions() : nullptr)
    {
        m_autoRebuyMinLimitInBb = options->autoRebuyMinLimitInBb();
        m_autoRebuyAmountInBb = options->autoRebuyAmountInBb();
    }
}

// The windows are torn down here, while the controls still exist: once this destructor has
// finished, a virtual call from the base no longer reaches this class's destroyWindow.
CTableBuyInDialog::~CTableBuyInDialog()
{
    destroyWindow();
    m_infoPanel.reset();
}

// The order is a contract. Entries 0 to 2 (divider, caption, check box) show whenever the player
// can go on; entries from 3 on also need the box checked. updateStateControls and EnableControls
// both split the list at index 3, so a row inserted earlier shifts that border.
std::vector<scl::IWindow*> CTableBuyInDialog::autoRebuyRows() const
{
    std::vector<scl::IWindow*> rows{scl::WIN(m_autoRebuyDivider.get()), scl::WIN(m_autoRebuyCaption.get()),
                                    scl::WIN(m_chkAutoRebuy.get())};
    rows.push_back(scl::WIN(m_rowLabels[0].get()));
    rows.push_back(scl::WIN(m_edtMinLimit.get()));
    rows.push_back(scl::WIN(m_rowLabels[1].get()));
    rows.push_back(scl::WIN(m_rowLabels[2].get()));
    rows.push_back(scl::WIN(m_edtAmount.get()));
    rows.push_back(scl::WIN(m_rowLabels[3].get()));
    rows.push_back(scl::WIN(m_applyDivider.get()));
    rows.push_back(scl::WIN(m_applyCaption.get()));
    rows.push_back(scl::WIN(m_chkApplyToAll.get()));
    return rows;
}

// Child windows go first, the dialog's own window last. Each is tested with isWindow, since the
// two optional captions may never have been loaded and a second call, as from the destructor, must
// find nothing left to do.
void CTableBuyInDialog::destroyWindow()
{
    if (m_infoPanel && m_infoPanel->isWindow())
        m_infoPanel->destroyWindow();
    std::vector<scl::IWindow*> windows = autoRebuyRows();
    for (scl::IWindow* w :
         {scl::WIN(m_warning.get()), scl::WIN(m_btnAddChips.get()), scl::WIN(m_buyInCaption.get()),
          scl::WIN(m_buyInValue.get()), scl::WIN(m_btnSelectBuyIn.get()), scl::WIN(m_btnOk.get()),
          scl::WIN(m_btnCancel.get())})
        windows.push_back(w);
    for (scl::IWindow* w : windows)
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

// Ids 0 and 1 double as the dialog results for Cancel and OK. An id without a button gives
// nullptr.
scl::IButton* CTableBuyInDialog::button(int id) const
{
    switch (id)
    {
    case 0:
        return m_btnCancel.get();
    case 1:
        return m_btnOk.get();
    case kSelectBuyInId:
        return m_btnSelectBuyIn.get();
    case kAddChipsId:
        return m_btnAddChips.get();
    default:
        return nullptr;
    }
}

CStringUtf8 CTableBuyInDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.seat-cash.caption");
}

gui::CResLoader& CTableBuyInDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableBuyInDialog::stringBundle() const
{
    return clientStrings();
}

// The currency comes from the info panel's table info, so the panel has to exist for any amount to
// be formatted.
CStringUtf8 CTableBuyInDialog::money(int64_t amount) const
{
    return Poker::formatFundsWithCurrency(amount, m_infoPanel->tableInfo().m_moneyType, true, true, false);
}

// --- the amount rules ---

CSeatCashFacts CTableBuyInDialog::facts() const
{
    CSeatCashFacts f;
    if (m_services != nullptr)
        f = readSeatCashFacts(*m_services, m_tableId, m_entryIdx, m_addChips, m_buyInRange);
    // The balances go in last because readSeatCashFacts replaces the whole struct. Without
    // services the facts are the defaults plus these balances.
    m_infoPanel->fillBalances(f);
    return f;
}

int64_t CTableBuyInDialog::maxBuyInAmount() const
{
    return forms::maxBuyInAmount(facts());
}

int64_t CTableBuyInDialog::intermediateAmount(int k, bool crossCheck) const
{
    // The shared rule takes the opposite flag: crossCheck true is passed on as false.
    return forms::intermediateAmount(facts(), k, !crossCheck);
}

void CTableBuyInDialog::updateMinBuyIn()
{
    bool raised = false;
    const int64_t minimum = forms::minBuyInAmount(facts(), raised);
    // The minimum and the flag that the server raised it are kept in the panel, where
    // updateBuyInAmount, updateStateControls and selectBuyInButtonClicked pick them up.
    m_infoPanel->setMinBuyIn(minimum, raised);
}

// Starts the amount over from the current facts, replacing what the player chose before.
void CTableBuyInDialog::updateBuyInAmount()
{
    // Has to come first: the panel's minimum read below would otherwise be that of the previous
    // facts.
    updateMinBuyIn();
    const CSeatCashFacts f = facts();
    const int64_t raw = rawMinimum(f);
    const int64_t m = m_infoPanel->minBuyIn();
    const int64_t top = std::max<int64_t>(forms::maxBuyInAmount(f), 0);
    // The minimum in force wins if it is not zero. Otherwise the raw minimum is used if it lies
    // strictly between 0 and the top, else the top itself. With m = 0 and top = 1000, raw = 200
    // gives 200, while raw = 0 or raw = 1500 gives 1000. A negative maximum counts as 0.
    m_buyInAmount = m != 0 ? m : (raw > 0 && raw < top ? raw : top);
    if (isWindow())
        scl::WIN(m_buyInValue.get())->setText(money(m_buyInAmount));
}

// Derives every enabled and visible state from two conditions, enough money and maximum not
// exceeded. It reads the minimum from the panel and does not compute it, so updateBuyInAmount must
// have run on the same facts.
void CTableBuyInDialog::updateStateControls()
{
    if (!isWindow())
        return;
    const CSeatCashFacts f = facts();
    const int64_t minimum = m_infoPanel->minBuyIn();
    const bool previous = m_infoPanel->minRaisedByServer();
    const int64_t balance = m_infoPanel->availableBalance();
    // With a minimum, the balance must reach it: 3999 against 4000 is too little, 4000 is enough.
    // With no minimum, any balance other than zero will do.
    const bool enough = !(minimum > 0 && balance < minimum) && (minimum > 0 || balance != 0);
    const bool exceeded = isMaxBuyInExceeded(f);
    const int64_t maximum = forms::maxBuyInAmount(f);
    const bool go = enough && !exceeded;
    scl::WIN(m_btnOk.get())->setEnabled(go);
    scl::WIN(m_btnSelectBuyIn.get())->showWindow(go);
    // The button stays visible but disabled when the maximum is not above the minimum, as with
    // 4000 and 4000, because there is no other amount to choose. refresh also relies on this state
    // before it opens the amount dialog by itself.
    scl::WIN(m_btnSelectBuyIn.get())->setEnabled(go && maximum > minimum);
    scl::WIN(m_btnAddChips.get())->showWindow(!go);
    // The block shows while the player can go on; its rows below the box follow the box too.
    const bool rows = go && m_chkAutoRebuy->checkState();
    const std::vector<scl::IWindow*> block = autoRebuyRows();
    for (size_t i = 0; i < block.size(); ++i)
        if (block[i]->isWindow())
            block[i]->showWindow(i < 3 ? go : rows);
    scl::IWindow* warning = scl::WIN(m_warning.get());
    if (enough && !exceeded)
    {
        warning->showWindow(false);
        return;
    }
    // A lack of money takes precedence: the text about the exceeded maximum appears only if the
    // balance is enough. When the server raised the minimum and the strings have a text for that
    // case, the text names the required amount.
    CStringUtf8 text;
    if (enough)
        text = gui::CSkinLS::getText("dlg.seat-cash.label-max-buy-in-exceeded");
    else if (m_addChips)
        text = gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-add");
    else if (previous && gui::CSkinLS::hasText("dlg.seat-cash.label-not-enough-money-to-sit.prev-played"))
        text = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-sit.prev-played"), money(minimum));
    else
        text = gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-sit");
    warning->setText(text);
    m_warning->setWordWrap(true);
    warning->showWindow(true);
}

// --- start-up ---

void CTableBuyInDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st-not-enough-money", kLoadHidden, CStringUtf8(), *m_warning);
    loader.loadButton(this, kAddChipsId, path + "/btn_add_chips", kLoadHidden,
                      gui::CSkinLS::getText("dlg.seat-cash.btn-add-chips"), *m_btnAddChips);
    // The panel is loaded as a child control of this dialog, but its lifetime stays with
    // m_infoPanel.
    loader.loadControl(this, -1, 0, m_infoPanel.get());
    if (m_infoPanel->isWindow() && m_infoPanel->isHidden())
        m_infoPanel->showWindow(true);
    loader.loadStatic(this, -1, path + "/st_buy_in", 0, gui::CSkinLS::getText("dlg.seat-cash.lbl-buy-in"),
                      *m_buyInCaption);
    loader.loadStatic(this, -1, path + "/st_buy_in_val", 0, CStringUtf8(), *m_buyInValue);
    loader.loadButton(this, kSelectBuyInId, path + "/btn_select_buy_in", 0,
                      gui::CSkinLS::getText("dlg.seat-cash.btn-select-buy-in"), *m_btnSelectBuyIn);
    loader.loadStatic(this, -1, path + "/st_auto_rebuy_divider", 0, CStringUtf8(), *m_autoRebuyDivider);
    // A skin may carry the caption as a separate static. The check box then gets an empty text, so
    // that the caption does not appear twice; without the node the box shows the caption itself.
    // The apply-to-all box works the same way.
    m_autoRebuyCaptionLoaded = loader.hasNode(path + "/st_auto_rebuy");
    if (m_autoRebuyCaptionLoaded)
        loader.loadStatic(this, -1, path + "/st_auto_rebuy", 0,
                          gui::CSkinLS::getText("dlg.seat-cash.chk-auto-rebuy"), *m_autoRebuyCaption);
    loader.loadCheckBox(this, kAutoRebuyBoxId, path + "/chk_auto_rebuy", 0,
                        m_autoRebuyCaptionLoaded ? CStringUtf8()
                                                 : gui::CSkinLS::getText("dlg.seat-cash.chk-auto-rebuy"),
                        *m_chkAutoRebuy);
    // The edit validators need a language, so an empty bundle suffix falls back to English.
    CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    if (language.empty())
        language = "en";
    loader.loadStatic(this, -1, path + kRowLabelPaths[0], kLoadHidden,
                      gui::CSkinLS::getText(kRowLabelTexts[0]), *m_rowLabels[0]);
    loader.loadEdit(this, kMinLimitEditId, path + "/edt_auto_rebuy_min_limit", kLoadHidden, CStringUtf8(),
                    *m_edtMinLimit);
    // The validator lets 0 through here, whereas the amount edit starts at 1; formMayClose is what
    // turns a zero limit down. The upper bound matches the 32-bit parse in updateData.
    m_edtMinLimit->setIntValidator(true, language, 0, INT_MAX);
    loader.loadStatic(this, -1, path + kRowLabelPaths[1], kLoadHidden,
                      gui::CSkinLS::getText(kRowLabelTexts[1]), *m_rowLabels[1]);
    loader.loadStatic(this, -1, path + kRowLabelPaths[2], kLoadHidden,
                      gui::CSkinLS::getText(kRowLabelTexts[2]), *m_rowLabels[2]);
    loader.loadEdit(this, kAmountEditId, path + "/edt_auto_rebuy_amount", kLoadHidden, CStringUtf8(),
                    *m_edtAmount);
    m_edtAmount->setIntValidator(true, language, 1, INT_MAX);
    loader.loadStatic(this, -1, path + kRowLabelPaths[3], kLoadHidden,
                      gui::CSkinLS::getText(kRowLabelTexts[3]), *m_rowLabels[3]);
    loader.loadStatic(this, -1, path + "/st_apply_to_all_tables_divider", kLoadHidden, CStringUtf8(),
                      *m_applyDivider);
    m_applyCaptionLoaded = loader.hasNode(path + "/st_apply_to_all_tables");
    if (m_applyCaptionLoaded)
        loader.loadStatic(this, -1, path + "/st_apply_to_all_tables", kLoadHidden,
                          gui::CSkinLS::getText("dlg.seat-cash.chk-apply-to-all-tables"), *m_applyCaption);
    loader.loadCheckBox(this, kApplyToAllBoxId, path + "/chk_apply_to_all_tables", kLoadHidden,
                        m_applyCaptionLoaded ? CStringUtf8()
                                             : gui::CSkinLS::getText("dlg.seat-cash.chk-apply-to-all-tables"),
                        *m_chkApplyToAll);
    loader.loadButton(this, 1, path + "/btn_ok", 0, gui::CSkinLS::getText("dlg.seat-cash.btn-ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 0, gui::CSkinLS::getText("common-string.button.cancel"),
                      *m_btnCancel);
}

void CTableBuyInDialog::InitDialog()
{
    // If the base start-up fails, nothing below may run, since it works on loaded controls.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    updateData(false);
    const cc::CAppGameOptions* options = m_services != nullptr ? m_services->gameOptions() : nullptr;
    // Both boxes start from the one saved option. They are set before updateStateControls, which
    // decides from the auto-rebuy box whether the rows below it show.
    const bool autoRebuy = options != nullptr && options->isAutoRebuyEnabled();
    m_chkAutoRebuy->setCheckState(autoRebuy, false);
    m_chkApplyToAll->setCheckState(autoRebuy, false);
    // Stores the minimum in the panel, which the next call reads.
    updateBuyInAmount();
    updateStateControls();
}

void CTableBuyInDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The base can ask for this before the skin has created the check box; there are no rows to
    // switch then.
    if (!isWindow() || !scl::WIN(m_chkAutoRebuy.get())->isWindow())
        return;
    // The box must be visible as well as checked: while the player cannot go on the whole block is
    // hidden, and a box still checked must not bring its rows back.
    const bool on = m_chkAutoRebuy->checkState() && scl::WIN(m_chkAutoRebuy.get())->isVisible();
    const std::vector<scl::IWindow*> block = autoRebuyRows();
    for (size_t i = 3; i < block.size(); ++i)
        if (block[i]->isWindow())
            block[i]->showWindow(on);
}

// --- closing ---

bool CTableBuyInDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    // With auto-rebuy off the edits are not parsed, so leftover text in the hidden fields cannot
    // hold up OK, and the members keep their values.
    if (save && !m_chkAutoRebuy->checkState())
        return true;
    const struct
    {
        int id;
        int64_t* member;
    } edits[] = {{kMinLimitEditId, &m_autoRebuyMinLimitInBb}, {kAmountEditId, &m_autoRebuyAmountInBb}};
    for (const auto& e : edits)
    {
        auto* control = dynamic_cast<scl::IEdit*>(findChildWindow(e.id));
        if (control == nullptr)
            continue;
        if (!save)
        {
            scl::WIN(control)->setText(CStringUtf8::fromInt64(*e.member));
            continue;
        }
        // The numbers are stored one by one. If the limit reads as 20 and the amount then fails,
        // the limit member is already 20, but the false result keeps the dialog open.
        try
        {
            *e.member = scl::WIN(control)->text().toInt32(10);
        }
        catch (const std::exception&)
        {
            reportIncorrectValue(e.id);
            return false;
        }
    }
    return true;
}

void CTableBuyInDialog::refuse(const char* textId, scl::IEdit* focus)
{
    showWarning(gui::CSkinLS::getText(textId), gui::CSkinLS::getText("dlg.messagebox-caption.error"));
    scl::WIN(focus)->setFocus();
}

// Checks the members, not the edits, so updateData(true) has to run before it. Any result other
// than OK passes, as does OK with auto-rebuy off.
bool CTableBuyInDialog::formMayClose(int result)
{
    if (result != 1 || !isWindow() || !m_chkAutoRebuy->checkState())
        return true;
    if (m_autoRebuyMinLimitInBb <= 0)
    {
        // Zero is reported as an empty value and anything below as a negative one: 0 gives the
        // first text, -5 the second. The focus goes back to the edit at fault.
        refuse(m_autoRebuyMinLimitInBb == 0 ? "dlg.seat-cash.msg-empty-auto-rebuy-min-limit"
                                            : "dlg.seat-cash.msg-negative-auto-rebuy-min-limit",
               m_edtMinLimit.get());
        return false;
    }
    if (m_autoRebuyAmountInBb <= 0)
    {
        refuse(m_autoRebuyAmountInBb == 0 ? "dlg.seat-cash.msg-empty-auto-rebuy-amount"
                                          : "dlg.seat-cash.msg-negative-auto-rebuy-amount",
               m_edtAmount.get());
        return false;
    }
    return true;
}

void CTableBuyInDialog::closeWithResult(int result)
{
    // The options are written before closeDialog, while the check box can still be read, and only
    // for OK.
    cc::CAppGameOptions* options = m_services != nullptr ? m_services->gameOptions() : nullptr;
    if (result == 1 && options != nullptr && isWindow())
    {
        const bool all = m_chkApplyToAll->checkState();
        // The saved switch follows the apply-to-all box, not the auto-rebuy box. With it unchecked
        // the saved option is turned off and the saved numbers stay as they were; this dialog's
        // own numbers remain in its members.
        options->setAutoRebuyEnabled(all);
        if (all)
        {
            options->setAutoRebuyMinLimitInBb(m_autoRebuyMinLimitInBb);
            options->setAutoRebuyAmountInBb(m_autoRebuyAmountInBb);
        }
    }
    closeDialog(result);
}

void CTableBuyInDialog::formClosed(int result)
{
    gui::CWidgetPokerDialog::formClosed(result);
    if (m_infoPanel && m_infoPanel->isWindow())
        m_infoPanel->closeForm(-1);
}

// --- events ---

void CTableBuyInDialog::selectBuyInButtonClicked()
{
    // Set at the start, so that a refresh during or after the modal dialog does not open it once
    // more.
    m_amountDialogShown = true;
    const int64_t minimum = m_infoPanel->minBuyIn();
    const int64_t maximum = maxBuyInAmount();
    const int64_t i1 = intermediateAmount(1, true);
    const int64_t i2 = intermediateAmount(2, true);
    // A working copy: if the player cancels, m_buyInAmount is untouched.
    int64_t chosen = m_buyInAmount;
    bool accepted = false;
    // A callback, when set, stands in for the modal dialog. It gets the same range and
    // intermediate amounts and returns its choice through the last argument.
    if (m_runAmountDialog)
        accepted = m_runAmountDialog(minimum, maximum, i1, i2, chosen);
    else
    {
        CTableBuyInValueDialog amountDialog(m_notificationSink.dataModelPtr(), m_notificationPump,
                                            &m_infoPanel->tableInfo(), m_buyInAmount,
                                            [&chosen](int64_t amount) { chosen = amount; });
        amountDialog.setRange(minimum, maximum, i1, i2);
        accepted = amountDialog.doModal(this) == 1;
        if (accepted)
            chosen = amountDialog.amount();
    }
    // The modal dialog runs its own event loop, in which this window may have been closed, so the
    // result is shown only if the window is still there.
    if (accepted && isWindow())
    {
        m_buyInAmount = chosen;
        scl::WIN(m_buyInValue.get())->setText(money(m_buyInAmount));
    }
}

// Recomputes amounts first and states second. When adding chips, the first refresh that finds the
// select button usable also opens the amount dialog, once per dialog.
void CTableBuyInDialog::refresh()
{
    updateBuyInAmount();
    updateStateControls();
    if (m_addChips && !m_amountDialogShown && scl::WIN(m_btnSelectBuyIn.get())->isVisible() &&
        scl::WIN(m_btnSelectBuyIn.get())->isEnabled())
    {
        // The flag is set before posting, because another refresh could come before the posted
        // call runs and would queue a second dialog.
        m_amountDialogShown = true;
        postCall([this] { selectBuyInButtonClicked(); }, true);
    }
}

// Closes as cancelled when the seat no longer allows the buy-in. If no game state is available
// nothing is concluded and the dialog stays.
void CTableBuyInDialog::checkSeat()
{
    if (m_services == nullptr)
        return;
    const cdm::CGameStatePtr state = ownGameState(*m_services, m_tableId, m_entryIdx);
    if (!state)
        return;
    if (state->m_clientIdx == Poker::CClientGameStateBase::kNoSeat)
    {
        closeWithResult(0);
        return;
    }
    // In Chinese games, adding chips ends as soon as the seat is asked to start.
    if (m_addChips && isChineseGameType(m_infoPanel->tableInfo().m_gameType) && isSeatAskedToStart(*state))
        closeWithResult(0);
}

void CTableBuyInDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling a notification can close and destroy the window. The guarded pointer then turns
    // null, which is why it is tested before each later use of the dialog. Without a window at the
    // start it is null throughout.
    QPointer<QObject> alive(isWindow() ? qObject() : nullptr);
    try
    {
        switch (notification->kind())
        {
        case cdm::CNotification::ntAccountUpdated:
        case cdm::CNotification::ntCurrenciesUpdate:
        case cdm::CNotification::ntCurrencyExchangeRatesUpdate:
            // The panel's balances first: the amounts are computed from them.
            m_infoPanel->queueNotification(notification);
            if (alive && isWindow())
                refresh();
            break;
        case cdm::CNotification::ntGameUpdated:
            // Game updates arrive for other tables too; only this one's concern the seat.
            if (notification->getObjectId() == m_tableId)
                checkSeat();
            break;
        default:
            break;
        }
    }
    catch (const std::exception& e)
    {
        // A failed game-state copy or store read: logged, the dialog stays as it is.
        LUM_LOG_ERROR(s_buyInLogger, CStringUtf8("Buy-in dialog: ") + e.what());
    }
    if (alive && isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

void CTableBuyInDialog::buttonClicked(scl::IButton* sender)
{
    switch (scl::WIN(sender)->ctrlID())
    {
    case 0:
        closeWithResult(0);
        break;
    case 1:
        // The order matters: updateData brings the edits into the members that formMayClose
        // checks. If either fails the dialog stays open. Cancel above skips both.
        if (updateData(true) && formMayClose(1))
            closeWithResult(1);
        break;
    case kSelectBuyInId:
        selectBuyInButtonClicked();
        break;
    default:
        break;
    }
}

// Serves both boxes; the sender does not matter, since EnableControls reads the auto-rebuy box
// itself.
void CTableBuyInDialog::checkBoxStateChanged(scl::ICheckBox*)
{
    EnableControls();
}

} // namespace Poker::forms
