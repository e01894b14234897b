/*
 * Lets a seated player choose how much of the cash above the table's minimum buy-in leaves the
 * seat, and hands the accepted sum to a callback. LoadSkin builds the controls and fills them from
 * the tables store; InitDialog then proposes the full returnable sum, which the slider or typing
 * can change. Limits are read from the store at each use and not kept. OK leads to formMayClose,
 * which turns the typed text into m_amountToReturn, and formClosed passes that on. The typed value
 * is a decimal in display units, while the other sums are whole minor units.
 */
#include "forms/wallet/cseatreturncashdialog.h"

#include "cdm/stores/ctablesstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/wallet/walletformsservices.h"
#include "gui/base/cresloader.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <cstring>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

bool returnInGroup(const char* group, int32_t gameType)
{
    // The lower bound matters because strchr also matches the terminating zero, so a game type of
    // 0 would count as a member of every group. The upper bound keeps the narrowing to char from
    // turning a large number into a letter: 331 would become 75, which is 'K'.
    return gameType > 0 && gameType < 128 && std::strchr(group, char(gameType)) != nullptr;
}

// The groups decide which pair blindsText shows: the blinds for A, a ratio to the small blind for
// B, ante and bring-in for C. No character stands in two groups, so a type that fails the extra
// tests on A cannot end up in B or C.
constexpr const char* kReturnGroupA = "12346BCDEGHJKOPQXY";
constexpr const char* kReturnGroupB = "FILMNU";
constexpr const char* kReturnGroupC = "RST";
// Game types whose text goes without the pot type.
constexpr const char* kReturnNoPotType = "#FILMU";

CStringUtf8 returnMoney(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

} // namespace

// The edit, the buttons and the slider report their events to this object; the statics have no
// listener. The control objects stay for the dialog's whole life and are used without null checks.
// Whether a control has a window is a separate question, answered by isWindow().
CSeatReturnCashDialog::CSeatReturnCashDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             gui::CPokerDialogsHolder* parent, uint32_t tableId)
    : gui::CWidgetPokerDialog(dataModel, pump, parent, true), m_session(dataModel), m_tableId(tableId),
      m_stGameType(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stBalanceCaption(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stBalance(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stNotEnough(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stBlinds(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stComment(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_edtMoney(scl::IEdit::createInstance(subsystem(), this)),
      m_btnOk(scl::IButton::createInstance(subsystem(), this)),
      m_btnCancel(scl::IButton::createInstance(subsystem(), this)),
      m_slider(scl::ITrackBar::createInstance(subsystem(), this))
{
}

CSeatReturnCashDialog::~CSeatReturnCashDialog()
{
    // Has to run in this body, while the control members still exist. Inside a destructor the
    // virtual call resolves to this class's own destroyWindow.
    destroyWindow();
}

gui::CResLoader& CSeatReturnCashDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSeatReturnCashDialog::stringBundle() const
{
    return clientStrings();
}

void CSeatReturnCashDialog::destroyWindow()
{
    // The controls go before the dialog's own window. The isWindow test makes a second call
    // harmless to them, such as the one from the destructor after an earlier explicit call.
    for (scl::IWindow* w :
         {scl::WIN(m_stGameType.get()), scl::WIN(m_stBalanceCaption.get()), scl::WIN(m_stBalance.get()),
          scl::WIN(m_stNotEnough.get()), scl::WIN(m_stBlinds.get()), scl::WIN(m_stComment.get()),
          scl::WIN(m_edtMoney.get()), scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()),
          scl::WIN(m_slider.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

Poker::CTableInfo CSeatReturnCashDialog::table() const
{
    const cdm::CTablesStore* store = IWalletFormsServices::of(m_session).tablesStore();
    return store != nullptr ? store->getTableInfo(m_tableId) : Poker::CTableInfo();
}

int64_t CSeatReturnCashDialog::minimumBuyIn() const
{
    const cdm::CTablesStore* store = IWalletFormsServices::of(m_session).tablesStore();
    return store != nullptr ? store->getBuyInRange(m_tableId).min : 0;
}

// Searches the seated players for the player's own entry. A missing store, a player id of 0 and a
// player without a seat all give 0, which makes returnable() 0 as well.
int64_t CSeatReturnCashDialog::tableCash() const
{
    IWalletFormsServices& services = IWalletFormsServices::of(m_session);
    const cdm::CTablesStore* store = services.tablesStore();
    const uint32_t playerId = services.playerId();
    if (store == nullptr || playerId == 0)
        return 0;
    for (const Poker::CTablePlayerInfo& player : store->getSeatedPlayers(m_tableId))
        if (player.m_playerId == playerId)
            return player.m_cash;
    return 0;
}

int64_t CSeatReturnCashDialog::returnable() const
{
    // With a minimum of 4000 and 5250 on the seat the result is 1250; with 4000 or less on the
    // seat it is 0, never a negative sum.
    const int64_t minimum = minimumBuyIn();
    const int64_t cash = tableCash();
    return minimum < cash ? cash - minimum : 0;
}

CStringUtf8 CSeatReturnCashDialog::blindsText() const
{
    const Poker::CTableInfo t = table();
    const CStringUtf8 none = getText("common-string.none-value");
    const int32_t type = t.m_gameType;
    // Type 'K' is in group A yet never shows blinds, and the kBlindsAsMoneyOff flag takes them
    // from the whole group. Both cases fall through to the none/none text.
    const bool blinds =
        returnInGroup(kReturnGroupA, type) && (t.m_flags & kBlindsAsMoneyOff) == 0 && type != 'K';
    if (!blinds && returnInGroup(kReturnGroupB, type))
    {
        // Without a small blind there is nothing to divide by.
        if (t.m_smallBlind == 0)
            return lum::base::formatPlaceholders("%1/%2", none, none);
        // Whole-number division drops the remainder: a minimum buy-in of 4050 over a small blind
        // of 200 shows 20.
        return lum::base::formatPlaceholders("%1/%2", CStringUtf8::fromInt64(minimumBuyIn() / t.m_smallBlind),
                                             none);
    }
    if (!blinds && !returnInGroup(kReturnGroupC, type))
        return lum::base::formatPlaceholders("%1/%2", none, none);
    // Only group A with blinds and group C get this far. The figures shown are those the
    // parameters object holds after initBy, not the raw ones of the table record.
    Poker::CGameParameters parameters(type);
    try
    {
        parameters.initBy(type, t.m_potType, t.m_smallBlind, t.m_bigBlind, t.m_ante);
    }
    catch (const std::exception&)
    {
        // Stakes the game parameters refuse show as none.
        return lum::base::formatPlaceholders("%1/%2", none, none);
    }
    if (blinds)
        return lum::base::formatPlaceholders("%1/%2", returnMoney(parameters.m_smallBlind, t.m_moneyType),
                                             returnMoney(parameters.m_bigBlind, t.m_moneyType));
    return lum::base::formatPlaceholders("%1/%2", returnMoney(parameters.m_ante, t.m_moneyType),
                                         returnMoney(parameters.m_bringIn, t.m_moneyType));
}

void CSeatReturnCashDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.seat-return-cash.caption"));
    const Poker::CTableInfo t = table();
    CStringUtf8 game = utils::converterText(Poker::gameTypeConverter(), t.m_gameType);
    // Type 'N' is in group B but not in this list, so it keeps the pot type in front of its name.
    if (!returnInGroup(kReturnNoPotType, t.m_gameType))
        game = utils::converterText(Poker::potTypeConverter(), t.m_potType) + " " + game;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, kBlindsId, path + "/label_blinds", 0, blindsText(), *m_stBlinds);
    loader.loadStatic(this, kCommentId, path + "/label-comment", 0,
                      getText("dlg.seat-return-cash.lbl-comment"), *m_stComment);
    m_stComment->setWordWrap(true);
    loader.loadTrackBar(this, kSliderId, path + "/money_slider", 0, *m_slider);
    loader.loadStatic(this, kGameTypeId, path + "/label_game_type_val", 0, game, *m_stGameType);
    loader.loadStatic(this, kBalanceCaptionId, path + "/label_balance", 0,
                      getText("dlg.seat-return-cash.lbl-balance"), *m_stBalanceCaption);
    loader.loadStatic(this, kBalanceId, path + "/label_balance_val", 0,
                      getText("dlg.seat-return-cash.lbl-balance-value"), *m_stBalance);
    loader.loadStatic(this, kNotEnoughId, path + "/label-not-enough-money", 0x40, CStringUtf8(),
                      *m_stNotEnough);
    m_stNotEnough->setWordWrap(true);
    loader.loadEdit(this, kEditId, path + "/edt_money", 0, CStringUtf8(), *m_edtMoney);
    // The control ids 1 and 0 double as dialog results: buttonClicked passes the id to
    // closeDialog, and both formMayClose and formClosed take 1 as accepted.
    loader.loadButton(this, 1, path + "/btn_ok", 3, getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 3, getText("common-string.button.cancel"), *m_btnCancel);
    if (t.m_moneyType != 'P')
    {
        const CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
        m_edtMoney->setDoubleValidator(true, language.empty() ? CStringUtf8("en") : language, 2);
    }
    // Both calls write to the controls, so they have to follow all the load calls above.
    refresh();
    updateState();
}

void CSeatReturnCashDialog::refresh()
{
    const Poker::CTableInfo t = table();
    const int64_t r = returnable();
    scl::WIN(m_stBalance.get())->setText(returnMoney(r, t.m_moneyType));
    // m_amountToReturn is 0 until OK has been tried, so on opening this is only a passing value
    // that InitDialog replaces with the full returnable sum.
    scl::WIN(m_edtMoney.get())->setText(utils::formatDecimal(m_amountToReturn, t.m_moneyType));
    m_edtMoney->selectAll();
    m_slider->setMinimum(0);
    m_slider->setMaximum(int(r));
    m_slider->setSingleStep(kSliderStep);
    m_slider->setPageStep(kSliderStep);
}

void CSeatReturnCashDialog::updateState()
{
    // The comparison is strict: a player who holds exactly the minimum has nothing to return and
    // sees the not-enough text instead of the comment and the edit field.
    const bool enough = minimumBuyIn() < tableCash();
    if (!enough)
    {
        scl::WIN(m_stNotEnough.get())->setText(getText("dlg.seat-return-cash.label-not-enough-money-to-out"));
        m_stNotEnough->setWordWrap(true);
    }
    scl::WIN(m_stNotEnough.get())->showWindow(!enough);
    scl::WIN(m_stComment.get())->showWindow(enough);
    scl::WIN(m_edtMoney.get())->showWindow(enough);
    scl::WIN(m_edtMoney.get())->setEnabled(enough);
    scl::WIN(m_btnOk.get())->setEnabled(enough && returnable() >= m_amountToReturn);
}

void CSeatReturnCashDialog::showAmount(int64_t amount)
{
    scl::WIN(m_edtMoney.get())->setText(utils::formatDecimal(amount, table().m_moneyType));
    m_edtMoney->selectAll();
}

void CSeatReturnCashDialog::focusAmount()
{
    // InitDialog hands this to postCall, so the window may be gone by the time it runs.
    if (!scl::WIN(m_edtMoney.get())->isWindow())
        return;
    scl::WIN(m_edtMoney.get())->setFocus();
    m_edtMoney->selectAll();
}

void CSeatReturnCashDialog::InitDialog()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The exception's text is used as a text id here. Closing with 0 makes formClosed report
        // an amount of 0.
        showWarning(getText(e.what()), "Kav Poker");
        closeForm(0);
        return;
    }
    updateData(false);
    refresh();
    updateState();
    const int64_t r = returnable();
    showAmount(r);
    // refresh() has already set the slider's maximum to this same sum, so the value lies at the
    // upper end, where trackBarValueChanged does not round it.
    m_slider->setValue(int(r));
    if (minimumBuyIn() < tableCash())
        postCall([this] { focusAmount(); }, true);
}

void CSeatReturnCashDialog::trackBarValueChanged(scl::ITrackBar* sender, int value)
{
    if (sender != m_slider.get())
        return;
    // Positions snap down to a multiple of 100 except at the two ends, so the full sum can still
    // be picked: with a maximum of 1250, position 1234 shows 1200 and 1250 stays 1250.
    const int shown =
        value == m_slider->minimum() || value == m_slider->maximum() ? value : value - value % kSliderStep;
    showAmount(shown);
}

bool CSeatReturnCashDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    if (!save)
    {
        scl::WIN(m_edtMoney.get())->setText(scl::doubleToString(m_typedAmount));
        return true;
    }
    try
    {
        // Text that does not parse leaves m_typedAmount as it was, and the false result makes
        // formMayClose keep the dialog open.
        m_typedAmount = scl::stringToDouble(scl::WIN(m_edtMoney.get())->text());
    }
    catch (const std::exception&)
    {
        reportIncorrectValue(kEditId);
        return false;
    }
    return true;
}

void CSeatReturnCashDialog::buttonClicked(scl::IButton* button)
{
    if (button == m_btnOk.get() || button == m_btnCancel.get())
        closeDialog(scl::WIN(button)->ctrlID());
}

bool CSeatReturnCashDialog::formMayClose()
{
    // Any other result closes without reading the edit field, so unreadable text cannot hold up
    // Cancel.
    if (modalResult() != 1)
        return true;
    if (!updateData(true))
        return false;
    const Poker::CTableInfo t = table();
    // Rounding absorbs binary fraction errors: with 100 minor units to the unit, 0.29 can come out
    // as 28.999999999999996, which plain truncation would make 28 and rounding makes 29.
    m_amountToReturn =
        Poker::roundHalfUp(static_cast<long double>(Poker::toMinorUnits(t.m_moneyType, m_typedAmount)));
    // Read again at this point, because the cash on the seat may have changed since the dialog
    // opened.
    const int64_t r = returnable();
    if (m_amountToReturn > r)
    {
        showWarning(lum::base::formatPlaceholders(getText("dlg.seat-return-cash.msg-out-only-range"),
                                                  returnMoney(0, t.m_moneyType),
                                                  returnMoney(r, t.m_moneyType)),
                    getText("dlg.messagebox-caption.error"));
        focusAmount();
        return false;
    }
    return true;
}

void CSeatReturnCashDialog::formClosed(int result)
{
    // The callback is taken out and the member cleared before the call, so it runs once even if it
    // leads back here. A moved-from std::function has no specified content, hence the explicit
    // nullptr.
    if (auto onClosed = std::move(m_onClosed))
    {
        m_onClosed = nullptr;
        // After a refused OK followed by Cancel, m_amountToReturn still holds the refused sum, so
        // any result but 1 reports 0 instead.
        onClosed(result, result == 1 ? m_amountToReturn : 0);
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
