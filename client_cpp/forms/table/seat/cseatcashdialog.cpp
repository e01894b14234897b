/*
 * Runs the dialog in which a player picks the money to bring to a seat or to add to it, along with
 * the quick seating and auto rebuy settings. Each step takes a fresh set of facts from the stores
 * and the dialog's own balances and hands it to free functions that hold the amount rules.
 * updateAmounts writes the field, slider and amount buttons, and updateStateControls must follow
 * it, because it shows the note left there and has the last word on what is enabled. Closing with
 * result 1 validates the input first; formClosed then stores the settings and reports the result.
 */
#include "forms/table/seat/cseatcashdialog.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/table/seat/iseatcashservices.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_seatCashLogger("Client.SeatCash");

constexpr const char* kSkinPath = "/seat_cash";
constexpr int kCashierDepositPage = 2;
// The slider's step: a whole unit of the table's money (100 minor units of a currency with cents).
int64_t sliderUnit(const Poker::forms::CSeatCashFacts& f)
{
    // The lower bound of 1 matters because trackBarValueChanged takes a remainder by this unit,
    // which must not be zero.
    return std::max<int64_t>(f.currencyMultiplier, 1);
}

struct CSettingsEdit
{
    const char* path;
    int id;
};
// The index is shared with m_settingsEdits and with the member list in updateData, so all three
// must keep this order: quick seating amount, rebuy limit, rebuy amount.
const CSettingsEdit kSettingsEdits[] = {{"/edt_quick_seating_amount", CSeatCashDialog::kQuickSeatingAmountId},
                                        {"/edt_auto_rebuy_min_limit", CSeatCashDialog::kAutoRebuyMinLimitId},
                                        {"/edt_auto_rebuy_amount", CSeatCashDialog::kAutoRebuyAmountId}};

struct CTextControl
{
    const char* path;
    const char* textId;
};
const CTextControl kSettingsLabels[] = {{"/st_quick_seating_amount", "dlg.seat-cash.st-quick-seating-amount"},
                                        {"/st_quick_seating_amount_bb", "dlg.seat-cash.st-bb"},
                                        {"/st_auto_rebuy_min_limit", "dlg.seat-cash.st-auto-rebuy-min-limit"},
                                        {"/st_auto_rebuy_min_limit_bb", "dlg.seat-cash.st-bb"},
                                        {"/st_auto_rebuy_amount", "dlg.seat-cash.st-auto-rebuy-amount"},
                                        {"/st_auto_rebuy_amount_bb", "dlg.seat-cash.st-bb"}};
// The info statics: three with tool tips, the last with its text.
const CTextControl kInfos[] = {{"/st-quick-seating-info", "dlg.seat-cash.quick-seating-info"},
                               {"/st-auto-rebuy-info", "dlg.seat-cash.auto-rebuy-info"},
                               {"/st_apply_to_all_tables_info", "dlg.seat-cash.apply-to-all-tables-info"},
                               {"/st_auto_rebuy_text_info", "dlg.seat-cash.st-auto-rebuy-text-info"}};
// A null textId marks a control whose caption is not a fixed text; LoadSkin loads it with an empty
// one.
struct CBoxControl
{
    const char* path;
    int id;
    const char* textId;
};
const CBoxControl kBoxes[] = {
    {"/chk_quick_seating", CSeatCashDialog::kQuickSeatingBoxId, "dlg.seat-cash.chk-quick-seating"},
    {"/chk_auto_rebuy", CSeatCashDialog::kAutoRebuyBoxId, "dlg.seat-cash.chk-auto-rebuy"},
    {"/chk_apply_to_all_tables", CSeatCashDialog::kApplyToAllBoxId, "dlg.seat-cash.chk-apply-to-all-tables"}};
// updateAmounts addresses these by position (1 and 2 the intermediate amounts, 3 the maximum), so
// the order is part of the logic. The intermediate captions are filled in there, as they depend on
// the table.
const CBoxControl kAmountButtons[] = {
    {"/btn_money_min", CSeatCashDialog::kMinButtonId, "dlg.seat-cash.btn-money-min"},
    {"/btn_money_intermediate1", CSeatCashDialog::kIntermediate1Id, nullptr},
    {"/btn_money_intermediate2", CSeatCashDialog::kIntermediate2Id, nullptr},
    {"/btn_money_max", CSeatCashDialog::kMaxButtonId, "dlg.seat-cash.btn-money-max"}};
// The order counts: updateStateControls writes the conversion caption, the rate caption and the
// rate itself to positions 0, 1 and 2.
const char* const kConversionPaths[] = {"/label-conversion", "/label-exchange-rate-caption",
                                        "/label-exchange-rate"};
const char* const kDividerPaths[] = {"/quick-seating-divider", "/auto-rebuy-divider"};

} // namespace

// Creates every control without a window; LoadSkin gives them theirs. Controls the player can act
// on report to this dialog, the plain texts to nobody. The services may be null for a session that
// offers none, and every later use checks for that.
CSeatCashDialog::CSeatCashDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                 gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx,
                                 const CTableBuyInRange& range, bool addChips, bool tableAutoRebuyEnabled,
                                 int64_t autoRebuyMinLimitInBb, int64_t autoRebuyAmountInBb)
    : gui::CWidgetPokerDialog(session, pump, owner, true), m_services(ISeatCashServices::of(session)),
      m_lblGameType(scl::IStatic::createInstance(0, nullptr)),
      m_lblBalance(scl::IStatic::createInstance(0, nullptr)),
      m_lblBalanceVal(scl::IStatic::createInstance(0, nullptr)),
      m_lblBlinds(scl::IStatic::createInstance(0, nullptr)),
      m_lblNotEnoughMoney(scl::IStatic::createInstance(0, nullptr)),
      m_edtMoney(scl::IEdit::createInstance(0, this)), m_lblTimeout(scl::IStatic::createInstance(0, nullptr)),
      m_lblTimeoutVal(scl::IStatic::createInstance(0, nullptr)),
      m_lblTimeoutComment(scl::IStatic::createInstance(0, nullptr)),
      m_lnkCashier(scl::IHyperLink::createInstance(0, this)),
      m_btnCashier(scl::IButton::createInstance(0, this)), m_slider(scl::ITrackBar::createInstance(0, this)),
      m_lnkSection(scl::IHyperLink::createInstance(0, this)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this)), m_tableId(tableId), m_entryIdx(entryIdx),
      m_buyInRange(range), m_addChips(addChips), m_tableAutoRebuyEnabled(tableAutoRebuyEnabled),
      m_autoRebuyMinLimitInBb(autoRebuyMinLimitInBb), m_autoRebuyAmountInBb(autoRebuyAmountInBb)
{
    // Its opener decides: the table window's dialog deletes itself on close (seatcashopener).
    m_deleteOnClose = false;
    for (auto& c : m_conversion)
        c.reset(scl::IStatic::createInstance(0, nullptr));
    for (auto& b : m_amountButtons)
        b.reset(scl::IButton::createInstance(0, this));
    for (auto& d : m_dividers)
        d.reset(scl::IStatic::createInstance(0, nullptr));
    for (auto& b : m_boxes)
        b.reset(scl::ICheckBox::createInstance(0, this));
    for (auto& i : m_infos)
        i.reset(scl::IStatic::createInstance(0, nullptr));
    for (auto& e : m_settingsEdits)
        e.reset(scl::IEdit::createInstance(0, this));
    for (auto& l : m_settingsLabels)
        l.reset(scl::IStatic::createInstance(0, nullptr));
    // The table's money type is read once and then serves every conversion and format in the
    // dialog. The account's currency is only an id here; its money type stays unknown until
    // initCurrencies sees the currency list.
    if (m_services != nullptr)
    {
        if (const cdm::CTablesStore* store = m_services->tablesStore())
            m_tableMoneyType = store->getTableInfo(m_tableId).m_moneyType;
        m_accountCurrencyId = m_services->accountCurrencyId();
    }
}

// For an opener without a buy-in range of its own: passes one with zero numbers, stamped with the
// current time. The services are asked for again in the argument because m_services is not set
// until the other constructor runs.
CSeatCashDialog::CSeatCashDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                 gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx,
                                 bool addChips, bool tableAutoRebuyEnabled, int64_t autoRebuyMinLimitInBb,
                                 int64_t autoRebuyAmountInBb)
    : CSeatCashDialog(session, pump, owner, tableId, entryIdx,
                      CTableBuyInRange{0, 0, 0,
                                       lum::base::utcNowAsString(ISeatCashServices::of(session) != nullptr
                                                                     ? ISeatCashServices::of(session)->clock()
                                                                     : lum::base::systemClock())},
                      addChips, tableAutoRebuyEnabled, autoRebuyMinLimitInBb, autoRebuyAmountInBb)
{
}

CSeatCashDialog::~CSeatCashDialog()
{
    // Inside a destructor this calls the version of this class, which takes down the controls'
    // windows while the controls still exist.
    destroyWindow();
}

std::vector<scl::IWindow*> CSeatCashDialog::controlWindows() const
{
    // The one list of all child controls. A control added to the dialog has to be added here too,
    // or destroyWindow will not take its window down.
    std::vector<scl::IWindow*> windows{scl::WIN(m_lblGameType.get()),       scl::WIN(m_lblBalance.get()),
                                       scl::WIN(m_lblBalanceVal.get()),     scl::WIN(m_lblBlinds.get()),
                                       scl::WIN(m_lblNotEnoughMoney.get()), scl::WIN(m_edtMoney.get()),
                                       scl::WIN(m_lblTimeout.get()),        scl::WIN(m_lblTimeoutVal.get()),
                                       scl::WIN(m_lblTimeoutComment.get()), scl::WIN(m_lnkCashier.get()),
                                       scl::WIN(m_btnCashier.get()),        scl::WIN(m_slider.get()),
                                       scl::WIN(m_lnkSection.get()),        scl::WIN(m_btnOk.get()),
                                       scl::WIN(m_btnCancel.get())};
    for (const auto& c : m_conversion)
        windows.push_back(scl::WIN(c.get()));
    for (const auto& b : m_amountButtons)
        windows.push_back(scl::WIN(b.get()));
    for (const auto& d : m_dividers)
        windows.push_back(scl::WIN(d.get()));
    for (const auto& b : m_boxes)
        windows.push_back(scl::WIN(b.get()));
    for (const auto& i : m_infos)
        windows.push_back(scl::WIN(i.get()));
    for (const auto& e : m_settingsEdits)
        windows.push_back(scl::WIN(e.get()));
    for (const auto& l : m_settingsLabels)
        windows.push_back(scl::WIN(l.get()));
    return windows;
}

void CSeatCashDialog::destroyWindow()
{
    // Children go before the dialog's own window. Those without a window are passed over, so a
    // second call, such as the one from the destructor after a close, finds nothing left to do.
    for (scl::IWindow* w : controlWindows())
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

CStringUtf8 CSeatCashDialog::skinPath() const
{
    // The vertical layout is used only when the screen is in orientation 1 and the skin has such a
    // node; otherwise the standard path serves both.
    const CStringUtf8 vertical = CStringUtf8(kSkinPath) + "_vertical";
    if (cc::getScreenOrientation() == 1 && resLoader().hasNode(vertical))
        return vertical;
    return kSkinPath;
}

CStringUtf8 CSeatCashDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.seat-cash.lbl-caption");
}

gui::CResLoader& CSeatCashDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSeatCashDialog::stringBundle() const
{
    return clientStrings();
}

scl::IButton* CSeatCashDialog::button(int id) const
{
    // Looks the id up in the table that LoadSkin assigns the ids from, then among the single
    // buttons; 1 is OK and 0 is Cancel. An id that fits none gives null.
    for (size_t i = 0; i < m_amountButtons.size(); ++i)
        if (kAmountButtons[i].id == id)
            return m_amountButtons[i].get();
    if (id == kCashierButtonId)
        return m_btnCashier.get();
    if (id == 1)
        return m_btnOk.get();
    if (id == 0)
        return m_btnCancel.get();
    return nullptr;
}

scl::ICheckBox* CSeatCashDialog::checkBox(int id) const
{
    // Gives null for an id outside the table. The code below uses the result unchecked, so it may
    // pass only the ids listed in kBoxes; the same holds for settingsEdit and kSettingsEdits.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (kBoxes[i].id == id)
            return m_boxes[i].get();
    return nullptr;
}

scl::IEdit* CSeatCashDialog::settingsEdit(int id) const
{
    for (size_t i = 0; i < m_settingsEdits.size(); ++i)
        if (kSettingsEdits[i].id == id)
            return m_settingsEdits[i].get();
    return nullptr;
}

bool CSeatCashDialog::autoRebuyChecked() const
{
    const scl::ICheckBox* box = checkBox(kAutoRebuyBoxId);
    // Once the window is gone the box can no longer be asked, so the answer is the one formClosed
    // saved.
    return scl::WIN(box)->isWindow() ? box->checkState() : m_autoRebuyResult;
}

CStringUtf8 CSeatCashDialog::money(int64_t amount) const
{
    return utils::formatFunds(amount, m_tableMoneyType, true, true, false);
}

CStringUtf8 CSeatCashDialog::validatorLanguage() const
{
    // An empty suffix stands for English, and the validators need a language name.
    CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    return language.empty() ? CStringUtf8("en") : language;
}

// --- the amount rules over the stores ---

CSeatCashFacts CSeatCashDialog::facts() const
{
    // Built anew on every call, so no caller works with outdated limits. Balances, decimals and
    // the exchange rate come from the dialog's members and are written last, over whatever the
    // stores gave. Without services only the add-chips flag and the range's seconds are filled in
    // besides them.
    CSeatCashFacts f;
    if (m_services != nullptr)
        f = readSeatCashFacts(*m_services, m_tableId, m_entryIdx, m_addChips, m_buyInRange);
    else
    {
        f.addChips = m_addChips;
        f.secondsRangeValid = m_buyInRange.secondsRangeValid;
    }
    f.balance = m_balance;
    f.accountBalance = m_accountBalance;
    f.tableDecimals = m_tableCurrencyDecimals;
    f.accountDecimals = m_accountCurrencyDecimals;
    f.hasExchangeRate = m_hasExchangeRate;
    f.rate = m_exchangeRate.m_er;
    f.ratePrecision = m_exchangeRate.m_prec;
    return f;
}

int64_t CSeatCashDialog::minBuyInAmount(bool& raisedByServer) const
{
    return forms::minBuyInAmount(facts(), raisedByServer);
}

int64_t CSeatCashDialog::maxBuyInAmount() const
{
    return forms::maxBuyInAmount(facts());
}

int64_t CSeatCashDialog::availableBalance() const
{
    return forms::availableBalance(facts());
}

int64_t CSeatCashDialog::bigBlind() const
{
    return facts().bigBlind;
}

int64_t CSeatCashDialog::intermediateMoney(int k) const
{
    // The rule gives the amount in big blinds when the table has one and in money otherwise. With
    // a big blind of 200 and a result of 40 this returns 8000.
    const CSeatCashFacts f = facts();
    const int64_t amount = intermediateAmount(f, k, false);
    return f.bigBlind != 0 ? amount * f.bigBlind : amount;
}

bool CSeatCashDialog::fixedAmountTable() const
{
    // On a table with the all-in-or-fold flag the player has no amount to choose. Without a store
    // the answer is no.
    if (m_services == nullptr || m_services->tablesStore() == nullptr)
        return false;
    return m_services->tablesStore()->getTableInfo(m_tableId).hasFlag(
        Poker::CTableInfoPermanent::flagAllInOrFold);
}

// --- start-up ---

void CSeatCashDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.seat-cash.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Both stay at their defaults when there is no store, so the labels below still load.
    Poker::CTableInfo table;
    Poker::CTableBuyInRange tableRange;
    if (m_services != nullptr && m_services->tablesStore() != nullptr)
    {
        table = m_services->tablesStore()->getTableInfo(m_tableId);
        tableRange = m_services->tablesStore()->getBuyInRange(m_tableId);
    }
    const int32_t gameType = table.m_gameType;
    // For these game types the pot type's text is left empty.
    const bool noPotType = gameType == '#' || gameType == 'F' || gameType == 'U' || gameType == 'I' ||
                           gameType == 'L' || gameType == 'M' || isRummyGameType(gameType);
    const CStringUtf8 potText =
        noPotType ? CStringUtf8() : Poker::potTypeConverter().findByValue(table.m_potType).text;
    // The room names a game in its own words; the skin names a mix, a Chinese or a rummy game in the
    // player's language, as the lobby does.
    const Poker::CValueTextItem game = Poker::gameTypeConverter().findByValue(gameType);
    const CStringUtf8 skinGame = "common-string.table-game." + game.key;
    // The choice runs from the most specific text to the least: the skin's text for a mix, the
    // skin's text for this game's key, then the converter's own text.
    const CStringUtf8 gameText = gameType == '#' && gui::CSkinLS::hasText("dlg.seat-cash.lbl-game-mixed")
                                     ? gui::CSkinLS::getText("dlg.seat-cash.lbl-game-mixed")
                                 : gui::CSkinLS::hasText(skinGame) ? gui::CSkinLS::getText(skinGame)
                                                                   : game.text;
    const CStringUtf8 rapid = table.hasFlag(Poker::CTableInfoPermanent::flagFastFold)
                                  ? gui::CSkinLS::getText("dlg.seat-cash.lbl-rapid-game")
                                  : CStringUtf8();
    // trimmed() takes off the blanks that an empty pot type or an empty rapid mark leaves at the
    // ends of the line.
    loader.loadStatic(this, kGameLineId, path + "/label_game_type_val", 0,
                      lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-game-info"),
                                                    potText, gameText, rapid)
                          .trimmed(),
                      *m_lblGameType);
    loader.loadStatic(this, kBalanceCaptionId, path + "/label_balance", 0,
                      gui::CSkinLS::getText("dlg.seat-cash.lbl-account-balance"), *m_lblBalance);
    loader.loadStatic(this, kBalanceId, path + "/label_balance_val", 0,
                      gui::CSkinLS::getText("dlg.seat-cash.lbl-balance-value"), *m_lblBalanceVal);
    // Replaces the text just loaded with the real balance, formatted in the table's money.
    scl::WIN(m_lblBalanceVal.get())->setText(money(availableBalance()));
    for (size_t i = 0; i < m_conversion.size(); ++i)
        loader.loadStatic(this, -1, path + kConversionPaths[i], 0, CStringUtf8(), *m_conversion[i]);
    // In the Chinese branch below, the second number is the least buy-in counted in small blinds:
    // a small blind of 100 and a minimum of 5000 give 50. A small blind of zero shows 0 instead of
    // dividing by it.
    CStringUtf8 stakes;
    // Rummy plays for points or an entry, not blinds: a points table names a point's worth, a pool
    // or deals table the entry, its least buy-in.
    if (gameType == 'A')
        stakes = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-rummy-point-value"),
                                               money(table.m_bigBlind));
    else if (isRummyGameType(gameType))
        stakes = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-rummy-entry"),
                                               money(tableRange.min));
    else if (isChineseGameType(gameType))
        stakes = lum::base::formatPlaceholders(
            "%1/%2", money(table.m_smallBlind),
            CStringUtf8::fromInt64(table.m_smallBlind != 0 ? tableRange.min / table.m_smallBlind : 0));
    else
        stakes = lum::base::formatPlaceholders("%1/%2", money(table.m_smallBlind), money(table.m_bigBlind));
    loader.loadStatic(this, kBlindsId, path + "/label_blinds", 0, stakes, *m_lblBlinds);
    loader.loadStatic(this, kWarningId, path + "/label-not-enough-money", 0x40, CStringUtf8(),
                      *m_lblNotEnoughMoney);
    loader.loadEdit(this, kMoneyEditId, path + "/edt_money", 0, CStringUtf8(), *m_edtMoney);
    // A skin may lack the separate value label. The caption label is then loaded empty, and
    // updateTimeoutLabel writes the whole countdown text into it.
    bool timeoutValue = true;
    try
    {
        loader.loadStatic(this, kTimeoutValueId, path + "/label-timeout-val", 0, CStringUtf8(),
                          *m_lblTimeoutVal);
    }
    catch (const std::exception&)
    {
        timeoutValue = false;
    }
    loader.loadStatic(this, -1, path + "/label-timeout", 0,
                      timeoutValue ? gui::CSkinLS::getText("dlg.seat-cash.lbl-timeout-cap") : CStringUtf8(),
                      *m_lblTimeout);
    loader.loadStatic(this, kTimeoutCommentId, path + "/label-timeout-comment", 0,
                      gui::CSkinLS::getText("dlg.seat-cash.lbl-timeout-comment"), *m_lblTimeoutComment);
    // The cashier may be reached by a link, a button or both. One of them may be missing from the
    // skin, but if both fail to load the button's exception goes on to the caller.
    bool cashierLink = true;
    try
    {
        loader.loadHyperLink(this, kCashierLinkId, path + "/hyperlink_cashier", 0,
                             gui::CSkinLS::getText("dlg.seat-cash.hyperlink-cashier"), *m_lnkCashier);
    }
    catch (const std::exception&)
    {
        cashierLink = false;
    }
    try
    {
        loader.loadButton(this, kCashierButtonId, path + "/btn_cashier", 0,
                          gui::CSkinLS::getText("dlg.seat-cash.hyperlink-cashier"), *m_btnCashier);
    }
    catch (const std::exception&)
    {
        if (!cashierLink)
            throw;
    }
    for (size_t i = 0; i < m_amountButtons.size(); ++i)
        loader.loadButton(this, kAmountButtons[i].id, path + kAmountButtons[i].path, 0,
                          kAmountButtons[i].textId != nullptr
                              ? gui::CSkinLS::getText(kAmountButtons[i].textId)
                              : CStringUtf8(),
                          *m_amountButtons[i]);
    loader.loadTrackBar(this, kSliderId, path + "/money_slider", 0, *m_slider);
    for (size_t i = 0; i < m_dividers.size(); ++i)
        loader.loadStatic(this, -1, path + kDividerPaths[i], 0, CStringUtf8(), *m_dividers[i]);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        loader.loadCheckBox(this, kBoxes[i].id, path + kBoxes[i].path, 0,
                            gui::CSkinLS::getText(kBoxes[i].textId), *m_boxes[i]);
    for (size_t i = 0; i < m_infos.size(); ++i)
    {
        // Every info but the last is an icon-like static with its text as a tool tip; the last
        // shows its text and wraps it.
        const bool toolTip = i + 1 < m_infos.size();
        loader.loadStatic(this, -1, path + kInfos[i].path, 0,
                          toolTip ? CStringUtf8() : gui::CSkinLS::getText(kInfos[i].textId), *m_infos[i]);
        if (toolTip)
            scl::CTRL(m_infos[i].get())->setToolTip(gui::CSkinLS::getText(kInfos[i].textId));
        else
            m_infos[i]->setWordWrap(true);
    }
    for (size_t i = 0; i < m_settingsEdits.size(); ++i)
        loader.loadEdit(this, kSettingsEdits[i].id, path + kSettingsEdits[i].path, 0, CStringUtf8(),
                        *m_settingsEdits[i]);
    for (size_t i = 0; i < m_settingsLabels.size(); ++i)
        loader.loadStatic(this, -1, path + kSettingsLabels[i].path, 0,
                          gui::CSkinLS::getText(kSettingsLabels[i].textId), *m_settingsLabels[i]);
    loader.loadHyperLink(this, kSectionLinkId, path + "/lnk_quick_seating_and_auto_rebuy", 0,
                         gui::CSkinLS::getText("dlg.seat-cash.lnk-quick-seating-and-auto-rebuy"),
                         *m_lnkSection);
    loader.loadButton(this, 1, path + "/btn_ok", 0, gui::CSkinLS::getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", 0, gui::CSkinLS::getText("common-string.button.cancel"),
                      *m_btnCancel);

    // Null without services; every option then reads as off or zero.
    const cc::CAppGameOptions* options = m_services != nullptr ? m_services->gameOptions() : nullptr;
    // A rebuy amount other than zero means the table already has its own auto rebuy values, and
    // they win. Otherwise the player's general options supply the box, the limit and the amount.
    if (m_autoRebuyAmountInBb != 0)
        checkBox(kAutoRebuyBoxId)->setCheckState(m_tableAutoRebuyEnabled, false);
    else
    {
        checkBox(kAutoRebuyBoxId)->setCheckState(options != nullptr && options->isAutoRebuyEnabled(), false);
        m_autoRebuyMinLimitInBb = options != nullptr ? options->autoRebuyMinLimitInBb() : 0;
        m_autoRebuyAmountInBb = options != nullptr ? options->autoRebuyAmountInBb() : 0;
    }
    m_quickSeatingAmountInBb = options != nullptr ? options->quickSeatingAmountInBb() : 0;
    checkBox(kQuickSeatingBoxId)
        ->setCheckState(options != nullptr && options->isQuickSeatingEnabled(), false);
    // The validator lets zero and negative numbers through; formMayClose refuses them with a
    // message of their own when the matching box is checked.
    for (auto& e : m_settingsEdits)
        e->setIntValidator(true, validatorLanguage(), INT_MIN, INT_MAX);
    // This order is kept throughout: updateAmounts enables the amount buttons by the range, and
    // updateStateControls may then switch them all off for a table with a fixed amount.
    updateAmounts();
    updateStateControls();
}

void CSeatCashDialog::InitDialog()
{
    // When the base start-up fails, nothing below may touch the controls.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // Puts the stored settings into their fields. It also writes m_enteredAmount into the money
    // field, so it has to come before updateAmounts, which replaces that with the proposed amount.
    updateData(false);
    guarded("start",
            [this]
            {
                updateAmounts();
                updateTimeoutLabel();
                updateStateControls();
            });
    // These controls make up the foldable section under the quick seating and auto rebuy link.
    // They are registered, with the link as the boundary, before ResizeControls lays the dialog
    // out.
    for (const auto& d : m_dividers)
        AddExpandingControl(scl::WIN(d.get()));
    for (const auto& b : m_boxes)
        AddExpandingControl(scl::WIN(b.get()));
    for (size_t i = 0; i < 3; ++i)
        AddExpandingControl(scl::WIN(m_infos[i].get()));
    AddExpandingControl(scl::WIN(m_infos[3].get()));
    for (const auto& e : m_settingsEdits)
        AddExpandingControl(scl::WIN(e.get()));
    for (const auto& l : m_settingsLabels)
        AddExpandingControl(scl::WIN(l.get()));
    SetExpandingBoundaryControl(scl::WIN(m_lnkSection.get()));
    ResizeControls();
    bool raised = false;
    const CSeatCashFacts f = facts();
    // The field gets the focus only if the player can afford the minimum, as updateStateControls
    // disables it otherwise. The call is posted instead of made in the middle of the start-up.
    if (hasEnoughMoney(f, forms::minBuyInAmount(f, raised)))
        postCall([this] { focusMoneyEdit(); }, true);
    // While the server's range holds, the countdown ticks once a second. The flag tells formClosed
    // that there is a timer to stop.
    if (isServerRangeValid(f))
    {
        setTimer(kRangeTimer, 1000, true);
        m_rangeTimerRunning = true;
    }
    // The answers come later as notifications and in either order; queueNotification hands them to
    // initCurrencies and updateExchangeRate.
    if (m_services != nullptr)
    {
        m_services->requestCurrencyList(this);
        m_services->requestCurrencyExchangeRateList(this);
    }
}

// --- amounts and state ---

void CSeatCashDialog::updateAmounts(bool keepChosen)
{
    if (!isWindow())
        return;
    const CSeatCashFacts f = facts();
    scl::WIN(m_lblBalanceVal.get())->setText(money(forms::availableBalance(f)));
    const int64_t start = startAmount(f);
    // The amount is kept only when the caller asks for it and the player has already picked one by
    // typing, by a button or with the slider. In all other cases the proposed start amount goes
    // in.
    const bool keep = keepChosen && m_amountChosen;
    if (!keep)
    {
        scl::WIN(m_edtMoney.get())->setText(utils::formatDecimal(start, m_tableMoneyType));
        // Selected so that the first key typed replaces the proposal.
        if (scl::WIN(m_edtMoney.get())->isEnabled())
            m_edtMoney->selectAll();
    }
    int64_t i1 = intermediateAmount(f, 1, false);
    int64_t i2 = intermediateAmount(f, 2, false);
    // With a big blind the captions show the count of big blinds, and the values are then turned
    // into money for the comparisons below: 40 at a big blind of 200 reads 40 and goes on as 8000.
    // Without one they are money from the start.
    if (f.bigBlind != 0)
    {
        scl::WIN(m_amountButtons[1].get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.seat-cash.btn-money-intermediate1"), CStringUtf8::fromInt64(i1)));
        scl::WIN(m_amountButtons[2].get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.seat-cash.btn-money-intermediate2"), CStringUtf8::fromInt64(i2)));
        i1 *= f.bigBlind;
        i2 *= f.bigBlind;
    }
    else
    {
        scl::WIN(m_amountButtons[1].get())->setText(money(i1));
        scl::WIN(m_amountButtons[2].get())->setText(money(i2));
    }
    const int64_t minimum = forms::minBuyInAmount(f);
    const int64_t maximum = forms::maxBuyInAmount(f);
    // The maximum can lie below the minimum. Taking the larger of the two keeps the slider's range
    // and the clamp below from turning upside down.
    const int64_t top = std::max(minimum, maximum);
    // A button whose amount repeats its left neighbour's is disabled. With a minimum of 4000,
    // intermediates of 8000 and 8000 and a maximum of 20000, the second intermediate goes off
    // while the first and the maximum stay on.
    scl::WIN(m_amountButtons[1].get())->setEnabled(minimum < maximum && i1 != minimum);
    scl::WIN(m_amountButtons[2].get())->setEnabled(minimum < maximum && i2 != i1);
    scl::WIN(m_amountButtons[3].get())->setEnabled(minimum < maximum && top != i2);
    // Slider positions are int and amounts are 64-bit, so amounts are divided by this scale on the
    // way in and multiplied by it on the way out. Every place that touches the slider has to
    // derive the scale from the same top.
    const int64_t scale = sliderScale(top);
    // While this is set trackBarValueChanged ignores the slider. Without it, these writes would
    // overwrite the money field and count as a choice of the player.
    m_settingSlider = true;
    // From the least amount allowed (during a hand any amount is), so that every amount the field
    // may hold has its place on the slider.
    m_slider->setMinimum(int(std::min(minimum, start) / scale));
    m_slider->setMaximum(int(top / scale));
    // One step is one whole unit of the table's money (a dollar, a chip of play money).
    const int step = int(std::max<int64_t>(sliderUnit(f) / scale, 1));
    // A unit of 100 at a scale of 10 gives a step of 10 positions; at a scale of 1000 the division
    // gives 0, and the lower bound makes it 1.
    m_slider->setSingleStep(step);
    m_slider->setPageStep(step);
    if (!keep)
        m_slider->setValue(int(start / scale));
    m_settingSlider = false;
    if (keep)
    {
        // The chosen amount stays while it fits; else the nearest allowed one, said in the dialog.
        int64_t chosen = 0;
        if (!typedAmount(chosen))
            return; // not a number: left for the OK check to report
        // With a range of 4000 to 20000 a chosen 25000 becomes 20000, while 12000 stays as it is.
        const int64_t fitted = std::clamp(chosen, std::min(minimum, top), top);
        if (fitted != chosen)
        {
            setAmount(fitted);
            // Only stored here: the updateStateControls call that follows in refresh puts it on
            // the warning label.
            m_amountNote = lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.seat-cash.label-amount-moved"), money(fitted));
            return;
        }
        // The text stays as typed; the slider follows the new range.
        m_settingSlider = true;
        m_slider->setValue(int(chosen / scale));
        m_settingSlider = false;
        return;
    }
    // A start amount of up to twice the minimum is raised to twice the minimum, as far as the top
    // allows. With a minimum of 4000 and a top of 20000, a start of 5000 proposes 8000, while a
    // start of 10000 is left alone.
    if (2 * minimum >= start)
        setAmount(std::min(2 * minimum, top));
}

void CSeatCashDialog::editTextChanged(scl::IEdit* sender)
{
    // Only the player's typing: the dialog's own writes send no change.
    if (sender != m_edtMoney.get())
        return;
    // From now on refresh keeps this amount. The note is dropped because it spoke of an amount the
    // player has just replaced.
    m_amountChosen = true;
    m_amountNote = CStringUtf8();
    // The slider follows the typed amount.
    int64_t typed = 0;
    // Half-typed text that is no number leaves the slider where it was.
    if (!typedAmount(typed))
        return;
    const CSeatCashFacts f = facts();
    m_settingSlider = true;
    m_slider->setValue(
        int(typed / sliderScale(std::max(forms::minBuyInAmount(f), forms::maxBuyInAmount(f)))));
    m_settingSlider = false;
}

bool CSeatCashDialog::typedAmount(int64_t& amount) const
{
    try
    {
        // Rounding takes out the error of the floating-point product: 12.5 in a currency with
        // cents becomes exactly 1250 minor units. When the text does not parse, the caller's
        // variable is left unchanged.
        amount = int64_t(roundHalfUp(static_cast<long double>(
            toMinorUnits(m_tableMoneyType, scl::stringToDouble(scl::WIN(m_edtMoney.get())->text())))));
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void CSeatCashDialog::setAmount(int64_t amount)
{
    // Writes the field and the slider together but does not mark the amount as chosen; callers
    // acting for the player set m_amountChosen themselves.
    scl::WIN(m_edtMoney.get())->setText(utils::formatDecimal(amount, m_tableMoneyType));
    m_settingSlider = true;
    const CSeatCashFacts f = facts();
    m_slider->setValue(
        int(amount / sliderScale(std::max(forms::minBuyInAmount(f), forms::maxBuyInAmount(f)))));
    m_settingSlider = false;
}

void CSeatCashDialog::updateStateControls()
{
    if (!isWindow())
        return;
    // One set of facts serves the whole method, so the minimum, maximum and warnings agree with
    // each other.
    const CSeatCashFacts f = facts();
    bool raised = false;
    const int64_t minimum = forms::minBuyInAmount(f, raised);
    const int64_t maximum = forms::maxBuyInAmount(f);
    const bool enough = hasEnoughMoney(f, minimum);
    const bool full = isMaxBuyInExceeded(f);
    const bool go = enough && !full;
    const bool fixed = fixedAmountTable();
    const bool rangeValid = isServerRangeValid(f);
    // The field is open only when there is more than one amount to pick from. A fixed-amount table
    // also gets it enabled, so that its single amount looks normal, and the end of the method
    // makes it read-only.
    scl::WIN(m_edtMoney.get())
        ->setEnabled(go && (maximum > minimum || (fixed && minimum > 0 && maximum == minimum)));
    scl::IWindow* warning = scl::WIN(m_lblNotEnoughMoney.get());
    // The first case that fits wins: a stack already at the maximum, then a note about a moved
    // amount, then no warning at all, and last the lack of money.
    if (enough && full)
    {
        warning->setText(gui::CSkinLS::getText("dlg.seat-cash.label-max-buy-in-exceeded"));
        warning->showWindow(true);
    }
    else if (enough && !m_amountNote.empty())
    {
        warning->setText(m_amountNote);
        m_lblNotEnoughMoney->setWordWrap(true);
        warning->showWindow(true);
    }
    else if (enough)
        warning->showWindow(false);
    else
    {
        // Adding chips has its own text. For a new seat, a minimum the server raised is explained
        // if the skin has a text for that; otherwise the general text is used, with the minimum
        // added when it is above zero.
        CStringUtf8 text;
        if (m_addChips)
            text = gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-add");
        else if (raised && gui::CSkinLS::hasText("dlg.seat-cash.label-not-enough-money-to-sit.prev-played"))
            text = lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-sit.prev-played"),
                money(minimum));
        else
        {
            text = gui::CSkinLS::getText("dlg.seat-cash.label-not-enough-money-to-sit");
            if (minimum > 0)
                text = text + lum::base::formatPlaceholders(
                                  gui::CSkinLS::getText("dlg.seat-cash.label-min-buy-in"), money(minimum));
        }
        warning->setText(text);
        m_lblNotEnoughMoney->setWordWrap(true);
        warning->showWindow(true);
    }
    scl::WIN(m_btnOk.get())->setEnabled(go);
    scl::WIN(m_lblTimeout.get())->showWindow(go && rangeValid);
    if (scl::WIN(m_lblTimeoutVal.get())->isWindow())
        scl::WIN(m_lblTimeoutVal.get())->showWindow(go && rangeValid);
    // Reads the warning's visibility, so it has to stay after the block that shows or hides it.
    scl::WIN(m_lblTimeoutComment.get())->showWindow(warning->isVisible() && rangeValid);
    // Money in the table's own currency that covers the minimum makes a conversion needless. A
    // balance of zero does not count as covering it, even when the minimum is zero, and then a
    // known exchange rate switches the conversion on and shows its three labels.
    if (m_balance != 0 && m_balance >= minimum)
        m_useCurrencyConversion = false;
    else if (m_hasExchangeRate)
    {
        m_useCurrencyConversion = true;
        scl::WIN(m_conversion[0].get())->setText(gui::CSkinLS::getText("dlg.seat-cash.conversion-caption"));
        scl::WIN(m_conversion[1].get())
            ->setText(gui::CSkinLS::getText("dlg.seat-cash.exchange-rate-caption"));
        scl::WIN(m_conversion[2].get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.seat-cash.exchange-rate"), m_accountCurrencyCode,
                m_tableCurrencyCode, CStringUtf8("1"), cdm::formatExchangeRate(m_exchangeRate)));
        for (const auto& c : m_conversion)
            scl::WIN(c.get())->showWindow(true);
    }
    else
        m_useCurrencyConversion = false;
    // Set on each update because the number of decimals is known only after the currency list has
    // arrived. A currency without decimals takes whole numbers.
    if (m_tableCurrencyDecimals != 0)
        m_edtMoney->setDoubleValidator(true, validatorLanguage(), m_tableCurrencyDecimals);
    else
        m_edtMoney->setIntValidator(true, validatorLanguage(), INT_MIN, INT_MAX);
    // Comes last so that it overrides what this method and updateAmounts enabled: the amount can
    // be read but not changed by field, slider or buttons.
    if (fixed)
    {
        scl::WIN(m_edtMoney.get())->qObject()->setProperty("readOnly", true);
        scl::WIN(m_slider.get())->setEnabled(false);
        for (const auto& b : m_amountButtons)
            scl::WIN(b.get())->setEnabled(false);
    }
}

void CSeatCashDialog::updateTimeoutLabel()
{
    if (!isWindow())
        return;
    const CStringUtf8 time = lum::base::secondsToMinutesText(int32_t(remainingRangeSeconds(facts())));
    // Without a value label the caption label carries the time, using a text that holds both.
    if (scl::WIN(m_lblTimeoutVal.get())->isWindow())
        scl::WIN(m_lblTimeoutVal.get())
            ->setText(
                lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-timeout-val"), time));
    else
        scl::WIN(m_lblTimeout.get())
            ->setText(
                lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-timeout"), time));
}

void CSeatCashDialog::focusMoneyEdit()
{
    scl::WIN(m_edtMoney.get())->setFocus();
    m_edtMoney->selectAll();
}

void CSeatCashDialog::refresh()
{
    // Passes true so that news about balances or rates does not wipe out the amount the player has
    // picked. The second call then shows the note if that amount had to move.
    updateAmounts(true);
    updateStateControls();
}

// --- currencies ---

void CSeatCashDialog::initCurrencies()
{
    // Does its work once: as soon as the account's money type is known, later currency lists
    // return here. The ids and types are set first because both the balances and the rate are
    // looked up by them.
    if (m_accountMoneyType != kUnknownMoneyType || m_services == nullptr)
        return;
    const cdm::CCurrencies& currencies = m_services->currencies();
    m_tableCurrencyId = currencies.getCurrencyId(m_tableMoneyType);
    m_tableCurrencyCode = currencies.getIsoCode(m_tableCurrencyId);
    m_tableCurrencyDecimals = currencies.getPrecision(m_tableMoneyType);
    m_accountMoneyType = currencies.getMoneyType(m_accountCurrencyId);
    m_accountCurrencyCode = currencies.getIsoCode(m_accountCurrencyId);
    m_accountCurrencyDecimals = currencies.getPrecision(m_accountMoneyType);
    readBalances();
    // A rate list that came first is looked up now.
    if (!m_hasExchangeRate)
        updateExchangeRate();
    refresh();
}

void CSeatCashDialog::readBalances()
{
    if (m_services == nullptr)
        return;
    // The account's balance counts as zero until its money type is known.
    m_balance = m_services->money(m_tableMoneyType);
    m_accountBalance = m_accountMoneyType != kUnknownMoneyType ? m_services->money(m_accountMoneyType) : 0;
}

void CSeatCashDialog::updateExchangeRate()
{
    // Cleared first, so each early return and a failed lookup leave the dialog without a rate. No
    // rate is needed when the account and the table use the same money.
    m_hasExchangeRate = false;
    if (m_services == nullptr || m_accountMoneyType == kUnknownMoneyType ||
        m_accountMoneyType == m_tableMoneyType)
        return;
    cdm::CCurrencyExchangeRateInfoEx rate;
    if (m_services->exchangeRate(m_accountCurrencyId, m_tableCurrencyId, rate))
    {
        m_exchangeRate = rate;
        m_hasExchangeRate = true;
    }
}

// --- seat and cashier ---

void CSeatCashDialog::checkSeat()
{
    // Matters only when chips are being added at a Chinese game. Once the player's seat is asked
    // to start, the dialog closes as if cancelled.
    if (!m_addChips || m_services == nullptr || m_services->tablesStore() == nullptr)
        return;
    const Poker::CTableInfo table = m_services->tablesStore()->getTableInfo(m_tableId);
    if (!isChineseGameType(table.m_gameType))
        return;
    const cdm::CGameStatePtr state = ownGameState(*m_services, m_tableId, m_entryIdx);
    if (state && isSeatAskedToStart(*state))
        closeDialog(0);
}

void CSeatCashDialog::showDeposit()
{
    // The opener is an optional callback; without one the click is logged and nothing opens.
    const auto& cashier = tableWindowFactory().cashier;
    if (!cashier)
    {
        LUM_LOG_WARN(s_seatCashLogger, "No cashier to open the deposit page in");
        return;
    }
    cashier(kCashierDepositPage, CStringUtf8());
}

void CSeatCashDialog::guarded(const char* what, const std::function<void()>& step)
{
    // Keeps a failing step from throwing out of an event handler: the error is logged under the
    // step's name and the dialog stays open. Exceptions not derived from std::exception still pass
    // through.
    try
    {
        step();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_seatCashLogger, CStringUtf8("Seat cash (") + what + "): " + e.what());
    }
}

// --- events ---

void CSeatCashDialog::queueNotification(const cdm::CNotification* notification)
{
    // A handler below may close the dialog, which can delete it. The QPointer turns null when that
    // happens, so it is tested before isWindow() and the base class is not called on a deleted
    // object.
    QPointer<QObject> alive(isWindow() ? qObject() : nullptr);
    switch (notification->kind())
    {
    case cdm::CNotification::ntAccountUpdated:
        // A deposit through the cashier link changes the balances: read them again.
        guarded("account",
                [this]
                {
                    // Before the currency list has come the balances are left alone;
                    // initCurrencies reads them then.
                    if (m_accountMoneyType != kUnknownMoneyType)
                        readBalances();
                    refresh();
                });
        break;
    case cdm::CNotification::ntGameUpdated:
        // Updates of other tables' games are ignored.
        if (notification->getObjectId() == m_tableId)
            guarded("game", [this] { checkSeat(); });
        break;
    case cdm::CNotification::ntCurrenciesUpdate:
        guarded("currencies", [this] { initCurrencies(); });
        break;
    case cdm::CNotification::ntCurrencyExchangeRatesUpdate:
        // The first rate found stays for the life of the dialog, so the amounts do not shift with
        // each new list.
        if (!m_hasExchangeRate)
            guarded("rates",
                    [this]
                    {
                        updateExchangeRate();
                        refresh();
                    });
        break;
    default:
        break;
    }
    if (alive && isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

void CSeatCashDialog::onTimerFired(scl::CTimer* timer)
{
    if (timer->id() != kRangeTimer)
    {
        gui::CWidgetPokerDialog::onTimerFired(timer);
        return;
    }
    guarded("countdown",
            [this]
            {
                if (isServerRangeValid(facts()))
                {
                    updateTimeoutLabel();
                    updateStateControls();
                    return;
                }
                // The server's range has just run out: the timer stops, and the limits, proposed
                // amount and labels are worked out anew without it.
                killTimer(kRangeTimer);
                m_rangeTimerRunning = false;
                updateAmounts();
                updateTimeoutLabel();
                updateStateControls();
            });
}

void CSeatCashDialog::buttonClicked(scl::IButton* sender)
{
    // Read before the step and captured by value, because closing the dialog may take the button
    // with it.
    const int id = scl::WIN(sender)->ctrlID();
    guarded("button",
            [this, id]
            {
                switch (id)
                {
                case 0:
                case 1:
                    closeDialog(id);
                    break;
                case kCashierButtonId:
                    showDeposit();
                    break;
                case kMinButtonId:
                case kIntermediate1Id:
                case kIntermediate2Id:
                case kMaxButtonId:
                    // An amount button counts as the player's choice. The state is refreshed right
                    // after the note is cleared, so the old note leaves the warning label.
                    m_amountChosen = true;
                    m_amountNote = CStringUtf8();
                    updateStateControls();
                    break;
                default:
                    break;
                }
                // Writes the amount after the state update above. Cancel and OK have no case here,
                // so nothing more is done after closeDialog.
                switch (id)
                {
                case kMinButtonId:
                    setAmount(forms::minBuyInAmount(facts()));
                    break;
                case kIntermediate1Id:
                    setAmount(intermediateMoney(1));
                    break;
                case kIntermediate2Id:
                    setAmount(intermediateMoney(2));
                    break;
                case kMaxButtonId:
                    setAmount(maxBuyInAmount());
                    break;
                default:
                    break;
                }
            });
}

void CSeatCashDialog::checkBoxStateChanged(scl::ICheckBox* sender)
{
    // Applying to all tables makes sense only with auto rebuy on. Checking the first therefore
    // checks the second, and unchecking the second unchecks the first.
    const int id = scl::WIN(sender)->ctrlID();
    if (id == kApplyToAllBoxId && sender->checkState())
        checkBox(kAutoRebuyBoxId)->setCheckState(true, false);
    else if (id == kAutoRebuyBoxId && !sender->checkState())
        checkBox(kApplyToAllBoxId)->setCheckState(false, false);
}

bool CSeatCashDialog::hyperLinkClicked(scl::IHyperLink* sender)
{
    // Returns true for the two links handled here and false for any other.
    const int id = scl::WIN(sender)->ctrlID();
    if (id == kCashierLinkId)
    {
        showDeposit();
        return true;
    }
    if (id == kSectionLinkId)
    {
        refoldBand();
        return true;
    }
    return false;
}

void CSeatCashDialog::trackBarValueChanged(scl::ITrackBar* sender, int value)
{
    // Skips the dialog's own slider writes, which already come with a matching field text.
    if (m_settingSlider || scl::WIN(sender)->ctrlID() != kSliderId)
        return;
    const CSeatCashFacts f = facts();
    const int64_t minimum = forms::minBuyInAmount(f);
    const int64_t top = std::max(minimum, forms::maxBuyInAmount(f));
    const int64_t scale = sliderScale(top);
    // Widened before the multiplication, so a high position times the scale does not overflow an
    // int.
    int64_t amount = int64_t(value) * scale;
    // The ends are the exact amounts; between them whole units of the table's money, never beyond
    // the ends.
    const int64_t low = std::min(minimum, startAmount(f));
    // Division by the scale loses the remainder: a top of 20050 at a scale of 100 sits at position
    // 200, which alone would give 20000. The end position therefore returns 20050 itself. In
    // between, 12345 with a unit of 100 becomes 12300.
    if (value == sender->minimum())
        amount = low;
    else if (value == sender->maximum())
        amount = top;
    else
        amount = std::clamp(amount - amount % sliderUnit(f), low, top);
    m_amountChosen = true;
    m_amountNote = CStringUtf8();
    // Writes only the text; going through setAmount would set the slider again while the player is
    // dragging it.
    scl::WIN(m_edtMoney.get())->setText(utils::formatDecimal(amount, m_tableMoneyType));
}

// --- closing ---

bool CSeatCashDialog::updateData(bool save)
{
    // Moves values from the fields to the members when save is true and the other way when it is
    // false. It returns false without a window, or at the first field that cannot be read, after
    // reporting that field.
    if (!isWindow())
        return false;
    if (auto* edit = dynamic_cast<scl::IEdit*>(findChildWindow(kMoneyEditId)))
    {
        if (save)
        {
            try
            {
                m_enteredAmount = scl::stringToDouble(scl::WIN(edit)->text());
            }
            catch (const std::exception&)
            {
                reportIncorrectValue(kMoneyEditId);
                return false;
            }
        }
        else
            scl::WIN(edit)->setText(scl::doubleToString(m_enteredAmount));
    }
    // In the order of kSettingsEdits, as the loop pairs the two by index.
    int64_t* members[] = {&m_quickSeatingAmountInBb, &m_autoRebuyMinLimitInBb, &m_autoRebuyAmountInBb};
    for (size_t i = 0; i < m_settingsEdits.size(); ++i)
    {
        auto* edit = dynamic_cast<scl::IEdit*>(findChildWindow(kSettingsEdits[i].id));
        if (edit == nullptr)
            continue;
        if (save)
        {
            // Text that is no 32-bit whole number, an empty field included, is reported here and
            // stops the close, even if its check box is off.
            try
            {
                *members[i] = scl::WIN(edit)->text().toInt32(10);
            }
            catch (const std::exception&)
            {
                reportIncorrectValue(kSettingsEdits[i].id);
                return false;
            }
        }
        else
            scl::WIN(edit)->setText(CStringUtf8::fromInt64(*members[i]));
    }
    return true;
}

void CSeatCashDialog::refuse(const char* textId, scl::IEdit* focus)
{
    // The warning comes first and the focus after it, so the player returns to the field at fault
    // with its text selected.
    showWarning(gui::CSkinLS::getText(textId), gui::CSkinLS::getText("dlg.messagebox-caption.error"));
    scl::WIN(focus)->setFocus();
    focus->selectAll();
}

bool CSeatCashDialog::formMayClose(int result)
{
    // Only OK (1) is validated; every other result may close at once.
    if (result != 1)
        return true;
    if (!updateData(true))
        return false;
    const CSeatCashFacts f = facts();
    // The typed number becomes minor units by the same rounding as in typedAmount, so 12.5 with
    // cents gives 1250.
    m_amount = roundHalfUp(static_cast<long double>(toMinorUnits(m_tableMoneyType, m_enteredAmount)));
    // With the money field hidden the player has had no say, and the maximum is taken.
    if (!scl::WIN(m_edtMoney.get())->isVisible())
        m_amount = forms::maxBuyInAmount(f);
    if (!isAmountInRange(f, m_amount))
    {
        // During a hand any amount up to the maximum may be added: no range from nothing.
        const int64_t minimum = forms::minBuyInAmount(f);
        const CStringUtf8 text =
            minimum > 0
                ? lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.msg-buy-only-range"),
                                                money(minimum), money(forms::maxBuyInAmount(f)))
                : lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.msg-buy-up-to"),
                                                money(forms::maxBuyInAmount(f)));
        showWarning(text, gui::CSkinLS::getText("dlg.messagebox-caption.error"));
        focusMoneyEdit();
        return false;
    }
    // Checked only when the box is on. Zero and negative amounts get different messages, since
    // zero is treated as a field left empty.
    if (checkBox(kQuickSeatingBoxId)->checkState())
    {
        if (m_quickSeatingAmountInBb == 0)
        {
            refuse("dlg.seat-cash.msg-empty-quick-seating-amount", settingsEdit(kQuickSeatingAmountId));
            return false;
        }
        if (m_quickSeatingAmountInBb < 0)
        {
            refuse("dlg.seat-cash.msg-negative-quick-seating-amount", settingsEdit(kQuickSeatingAmountId));
            return false;
        }
    }
    if (checkBox(kAutoRebuyBoxId)->checkState())
    {
        const struct
        {
            int64_t value;
            const char* empty;
            const char* negative;
            int edit;
        } checks[] = {{m_autoRebuyMinLimitInBb, "dlg.seat-cash.msg-empty-auto-rebuy-min-limit",
                       "dlg.seat-cash.msg-negative-auto-rebuy-min-limit", kAutoRebuyMinLimitId},
                      {m_autoRebuyAmountInBb, "dlg.seat-cash.msg-empty-auto-rebuy-amount",
                       "dlg.seat-cash.msg-negative-auto-rebuy-amount", kAutoRebuyAmountId}};
        // The limit is checked before the amount, and the first one at fault ends the check, so
        // the player sees one message at a time.
        for (const auto& check : checks)
        {
            if (check.value <= 0)
            {
                refuse(check.value == 0 ? check.empty : check.negative, settingsEdit(check.edit));
                return false;
            }
        }
    }
    return true;
}

void CSeatCashDialog::formClosed(int result)
{
    if (m_rangeTimerRunning)
    {
        killTimer(kRangeTimer);
        m_rangeTimerRunning = false;
    }
    // Saved for autoRebuyChecked, which can no longer ask the box after its window is gone.
    m_autoRebuyResult = checkBox(kAutoRebuyBoxId)->checkState();
    cc::CAppGameOptions* options = m_services != nullptr ? m_services->gameOptions() : nullptr;
    // Cancelling leaves the player's options untouched.
    if (result == 1 && options != nullptr)
    {
        const bool quick = checkBox(kQuickSeatingBoxId)->checkState();
        options->setQuickSeatingEnabled(quick);
        // With the box off, the amount stored earlier stays for the next time it is switched on.
        if (quick)
            options->setQuickSeatingAmountInBb(m_quickSeatingAmountInBb);
        // Auto rebuy goes into the general options only with this box checked; otherwise the
        // choice stays in this dialog's members.
        if (checkBox(kApplyToAllBoxId)->checkState())
        {
            options->setAutoRebuyEnabled(checkBox(kAutoRebuyBoxId)->checkState());
            options->setAutoRebuyMinLimitInBb(m_autoRebuyMinLimitInBb);
            options->setAutoRebuyAmountInBb(m_autoRebuyAmountInBb);
        }
    }
    if (m_onClosed)
    {
        // Moved out and cleared before the call, so the callback runs at most once even if it
        // leads back here. It must not delete the dialog, as the base class is still called after
        // it; that call comes last because it may end the dialog's life.
        auto onClosed = std::move(m_onClosed);
        m_onClosed = nullptr;
        onClosed(result);
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

} // namespace Poker::forms
