/*
 * Shows a table's game, stakes, minimum and available money, and switches to converted account
 * money when the table's own balance is short. The constructor takes the table record and the
 * account currency id, LoadSkin builds the lines, and InitDialog fills in the changing texts and
 * requests currencies and rates. The rest arrives through queueNotification: readCurrencies
 * resolves both currencies and balances, then lookUpRate finds the rate between them. Until the
 * currencies are read the balances stay 0. availableBalance and updateBalanceLines share one rule
 * for when conversion applies.
 */
#include "forms/table/seat/ctablebuyininfopanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/table/seat/iseatcashservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "utils/convertedbalance.h"

#include <QObject>
#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Paired by position with the Line enum, m_lines and the texts array in LoadSkin. A line added or
// moved in one of them must be added or moved in all four, or a text lands on the wrong control.
const char* const kLinePaths[] = {
    "/label_game_type_val",         "/label_balance",       "/label_balance_val", "/label-conversion",
    "/label-exchange-rate-caption", "/label-exchange-rate", "/label_blinds",      "/label_min_buy_in"};

} // namespace

CTableBuyInInfoPanel::CTableBuyInInfoPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                           uint32_t tableId, const CStringUtf8& panelPath)
    : gui::CWidgetPokerPanel(session, pump, nullptr, true), m_services(ISeatCashServices::of(session)),
      m_panelPath(panelPath)
{
    // The buy-in dialog holds this panel in a unique_ptr, so a panel that deleted itself on
    // closing would be deleted twice.
    m_deleteOnClose = false;
    for (auto& l : m_lines)
        l.reset(scl::IStatic::createInstance(0, nullptr));
    if (m_services != nullptr)
    {
        if (const cdm::CTablesStore* store = m_services->tablesStore())
            m_tableInfo = store->getTableInfo(tableId);
        m_accountCurrencyId = m_services->accountCurrencyId();
    }
    // Set again after the store lookup, so that the id is right even without services or a store.
    // The table notifications are matched against it.
    m_tableInfo.m_tableId = tableId;
}

CTableBuyInInfoPanel::~CTableBuyInInfoPanel()
{
    // Inside a destructor the call reaches this class's own destroyWindow, so the lines' windows
    // go while m_lines still exists.
    destroyWindow();
}

void CTableBuyInInfoPanel::destroyWindow()
{
    // Child windows go before the panel's own. The isWindow test skips lines that have no window,
    // so a second call, such as the one from the destructor after an explicit destroy, does no
    // harm to them.
    for (const auto& l : m_lines)
        if (scl::WIN(l.get())->isWindow())
            scl::WIN(l.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

CStringUtf8 CTableBuyInInfoPanel::skinPath() const
{
    return m_panelPath.empty() ? CStringUtf8(kDefaultPath) : m_panelPath;
}

gui::CResLoader& CTableBuyInInfoPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableBuyInInfoPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CTableBuyInInfoPanel::money(int64_t amount) const
{
    return Poker::formatFundsWithCurrency(amount, m_tableInfo.m_moneyType, true, true, false);
}

// Converts when the table balance is 0 or below the minimum and a rate is known. With a minimum of
// 2000, a balance of 2000 is returned as it is, while 500 is replaced by the converted account
// balance. Without a rate the 500 is returned although it is short. A balance of 0 counts as short
// even when the minimum is 0 too.
int64_t CTableBuyInInfoPanel::availableBalance() const
{
    if ((m_balance == 0 || m_balance < m_minBuyIn) && m_hasExchangeRate)
        return utils::convertedBalance(m_exchangeRate.m_er, m_exchangeRate.m_prec, m_accountBalance,
                                       m_accountCurrencyDecimals, m_tableCurrencyDecimals);
    return m_balance;
}

// Hands over both balances unconverted, together with the rate and the decimals, so the receiver
// does its own conversion. Other fields of the facts are left as the caller set them.
void CTableBuyInInfoPanel::fillBalances(CSeatCashFacts& facts) const
{
    facts.balance = m_balance;
    facts.accountBalance = m_accountBalance;
    facts.tableDecimals = m_tableCurrencyDecimals;
    facts.accountDecimals = m_accountCurrencyDecimals;
    facts.hasExchangeRate = m_hasExchangeRate;
    facts.rate = m_exchangeRate.m_er;
    facts.ratePrecision = m_exchangeRate.m_prec;
}

// May be called before the window exists: the value is kept, and InitDialog writes the line later.
void CTableBuyInInfoPanel::setMinBuyIn(int64_t amount, bool raisedByServer)
{
    m_minBuyIn = amount;
    m_minRaisedByServer = raisedByServer;
    if (isWindow())
        updateMinimumLine();
}

void CTableBuyInInfoPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    const int32_t gameType = m_tableInfo.m_gameType;
    const bool noPotType = gameType == '#' || gameType == 'F' || gameType == 'U' || gameType == 'I' ||
                           gameType == 'L' || gameType == 'M';
    // For the game types listed above the pot text stays empty, and its placeholder in the game
    // line is filled with nothing.
    const CStringUtf8 potText =
        noPotType ? CStringUtf8() : Poker::potTypeConverter().findByValue(m_tableInfo.m_potType).text;
    const CStringUtf8 rapid = m_tableInfo.hasFlag(Poker::CTableInfoPermanent::flagFastFold)
                                  ? gui::CSkinLS::getText("dlg.seat-cash.lbl-rapid-game")
                                  : CStringUtf8();
    CStringUtf8 stakes;
    if (isChineseGameType(gameType))
        stakes = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.mainlobby.tiled-game-tables-list.cell.unit-cost"),
            lum::base::formatPlaceholders(gui::CSkinLS::getText("common-string.table-stakes-chinese-fmt-ext"),
                                          money(m_tableInfo.m_smallBlind)));
    else
    {
        // Type 'K' is shown with the ante-only format even when the table lacks the flag. Both
        // blinds are passed in either case; the format decides what appears.
        const bool anteOnly =
            m_tableInfo.hasFlag(Poker::CTableInfoPermanent::flagAnteOnly) || gameType == 'K';
        stakes = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.mainlobby.tiled-game-tables-list.cell.stakes"),
            lum::base::formatPlaceholders(
                gui::CSkinLS::getText(anteOnly ? "common-string.table-stakes-ante-only-fmt"
                                               : "common-string.table-stakes-fmt"),
                money(m_tableInfo.m_smallBlind), money(m_tableInfo.m_bigBlind)));
    }
    // In the order of the Line enum. The two empty entries are the rate and the minimum, which
    // updateBalanceLines and updateMinimumLine fill in once there is a window.
    const CStringUtf8 texts[] = {
        lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.lbl-game-info"), potText,
                                      Poker::gameTypeConverter().findByValue(gameType).text, rapid,
                                      m_tableInfo.m_name),
        gui::CSkinLS::getText("dlg.seat-cash.lbl-account-balance"),
        money(availableBalance()),
        gui::CSkinLS::getText("dlg.seat-cash.conversion-caption"),
        gui::CSkinLS::getText("dlg.seat-cash.exchange-rate-caption"),
        CStringUtf8(),
        stakes,
        CStringUtf8()};
    gui::CResLoader& loader = resLoader();
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        // The caption, rate caption and rate start hidden; updateBalanceLines shows them when a
        // conversion is in use. The test relies on these three being neighbours in the enum.
        const bool hidden = i >= kConversionCaption && i <= kRateLine;
        loader.loadStatic(this, -1, skinPath() + kLinePaths[i], hidden ? 0x40 : 0, texts[i], *m_lines[i]);
    }
}

void CTableBuyInInfoPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    // The base call can leave the panel without a window, and then there is nothing to write to or
    // request for.
    if (!isWindow())
        return;
    // Both lines get the values known so far before the requests go out; the currency and rate
    // notifications complete them.
    updateBalanceLines();
    updateMinimumLine();
    if (m_services != nullptr)
    {
        m_services->requestCurrencyList(this);
        m_services->requestCurrencyExchangeRateList(this);
    }
}

// Does not test for a window itself, so callers must, as setMinBuyIn and InitDialog do.
void CTableBuyInInfoPanel::updateMinimumLine()
{
    scl::WIN(m_lines[kMinimumLine].get())
        ->setText(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.label-min-buy-in"),
                                                money(m_minBuyIn)));
}

void CTableBuyInInfoPanel::updateBalanceLines()
{
    if (!isWindow())
        return;
    scl::WIN(m_lines[kBalanceLine].get())->setText(money(availableBalance()));
    // The exact opposite of the condition in availableBalance. Change both together, or the amount
    // shown and the conversion flag will disagree.
    if ((m_balance != 0 && m_balance >= m_minBuyIn) || !m_hasExchangeRate)
    {
        m_useCurrencyConversion = false;
        return;
    }
    m_useCurrencyConversion = true;
    scl::WIN(m_lines[kRateLine].get())
        ->setText(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.seat-cash.exchange-rate"),
                                                m_accountCurrencyCode, m_tableCurrencyCode, CStringUtf8("1"),
                                                cdm::formatExchangeRate(m_exchangeRate)));
    for (int i : {kConversionCaption, kRateCaption, kRateLine})
        scl::WIN(m_lines[size_t(i)].get())->showWindow(true);
}

void CTableBuyInInfoPanel::readCurrencies()
{
    // Runs again on each currency update until the account's money type is known, and after that
    // the values stay fixed. Balances have their own refresh on account updates.
    if (m_services == nullptr || m_accountMoneyType != kUnknownMoneyType)
        return;
    const cdm::CCurrencies& currencies = m_services->currencies();
    m_tableCurrencyId = currencies.getCurrencyId(m_tableInfo.m_moneyType);
    m_tableCurrencyCode = currencies.getIsoCode(m_tableCurrencyId);
    m_tableCurrencyDecimals = currencies.getPrecision(m_tableInfo.m_moneyType);
    // Must come before the precision and balance reads below, which are keyed by money type and
    // not by currency id.
    m_accountMoneyType = currencies.getMoneyType(m_accountCurrencyId);
    m_accountCurrencyCode = currencies.getIsoCode(m_accountCurrencyId);
    m_accountCurrencyDecimals = currencies.getPrecision(m_accountMoneyType);
    m_balance = m_services->money(m_tableInfo.m_moneyType);
    // An unresolved account currency counts as an empty account, and money() is not asked about
    // the unknown type.
    m_accountBalance = m_accountMoneyType != kUnknownMoneyType ? m_services->money(m_accountMoneyType) : 0;
    // A rate list that came first is looked up now.
    lookUpRate();
}

void CTableBuyInInfoPanel::lookUpRate()
{
    // Needs the ids that readCurrencies sets, hence the test for a known account money type. An
    // account in the table's own money type needs no rate, and a rate once found is kept.
    if (m_hasExchangeRate || m_services == nullptr || m_accountMoneyType == kUnknownMoneyType ||
        m_accountMoneyType == m_tableInfo.m_moneyType)
        return;
    // Filled separately, so a failed lookup leaves m_exchangeRate untouched.
    cdm::CCurrencyExchangeRateInfoEx rate;
    if (m_services->exchangeRate(m_accountCurrencyId, m_tableCurrencyId, rate))
    {
        m_exchangeRate = rate;
        m_hasExchangeRate = true;
    }
}

void CTableBuyInInfoPanel::queueNotification(const cdm::CNotification* notification)
{
    // Tracks whether the panel's object survives the handling below. It is null from the start
    // when there is no window, and the base class is then not called.
    QPointer<QObject> alive(isWindow() ? qObject() : nullptr);
    const cdm::CTablesStore* store = m_services != nullptr ? m_services->tablesStore() : nullptr;
    switch (notification->kind())
    {
    case cdm::CNotification::ntAccountUpdated:
        // Before the currencies are read the account's money type is unknown, so the balances are
        // left for readCurrencies to fetch.
        if (m_services != nullptr && m_accountMoneyType != kUnknownMoneyType)
        {
            m_balance = m_services->money(m_tableInfo.m_moneyType);
            m_accountBalance = m_services->money(m_accountMoneyType);
        }
        updateBalanceLines();
        break;
    case cdm::CNotification::ntTableUpdated:
        if (store != nullptr && notification->getObjectId() == m_tableInfo.m_tableId)
            m_tableInfo = store->getTableInfo(m_tableInfo.m_tableId);
        break;
    case cdm::CNotification::ntTablesListUpdated:
        // The notification's int parameter is compared with the game type, so lists of other games
        // are ignored. If the table is not in the list, the last known record stays.
        if (store != nullptr && notification->getIntParam() == m_tableInfo.m_gameType)
            for (const Poker::CTableInfo& table : store->getTables(m_tableInfo.m_gameType))
                if (table.m_tableId == m_tableInfo.m_tableId)
                    m_tableInfo = table;
        break;
    case cdm::CNotification::ntCurrenciesUpdate:
        if (m_accountMoneyType == kUnknownMoneyType)
        {
            readCurrencies();
            updateBalanceLines();
        }
        break;
    case cdm::CNotification::ntCurrencyExchangeRatesUpdate:
        if (!m_hasExchangeRate)
        {
            lookUpRate();
            updateBalanceLines();
        }
        break;
    default:
        break;
    }
    // The order of the test matters: isWindow() is a call on this object and may run only after
    // alive has shown that it still exists.
    if (alive && isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
