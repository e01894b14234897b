#pragma once

#include "forms/table/seat/seatcashrules.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/istatic.h"

#include "cdm/stores/ccurrencies.h"
#include "records/table/ctableinfo.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker::forms
{

class ISeatCashServices;

// What a player needs when choosing a buy-in: the game, the available balance, the stakes, the
// minimum and, when the table's money does not suffice, the exchange rate from the account
// currency. Embedded by the buy-in dialog.
class CTableBuyInInfoPanel : public gui::CWidgetPokerPanel
{
public:
    static constexpr const char* kDefaultPath = "/table_buyin_info_panel";
    static constexpr int32_t kUnknownMoneyType = '_';

    // An empty path loads the default node.
    CTableBuyInInfoPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump, uint32_t tableId,
                         const lum::base::CStringUtf8& panelPath);
    ~CTableBuyInInfoPanel() override;

    void setMinBuyIn(int64_t amount, bool raisedByServer);
    int64_t minBuyIn() const { return m_minBuyIn; }
    bool minRaisedByServer() const { return m_minRaisedByServer; }
    // The table's money, or the account currency converted when that is short of the minimum.
    int64_t availableBalance() const;
    // The balances, decimals and rate into the amount rules' facts.
    void fillBalances(CSeatCashFacts& facts) const;
    const Poker::CTableInfo& tableInfo() const { return m_tableInfo; }
    bool useCurrencyConversion() const { return m_useCurrencyConversion; }
    const cdm::CCurrencyExchangeRateInfoEx& exchangeRate() const { return m_exchangeRate; }
    scl::IStatic* line(int index) const { return m_lines[size_t(index)].get(); }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void queueNotification(const cdm::CNotification* notification) override;

    // Indexes of the lines, in load order.
    enum Line
    {
        kGameLine,
        kBalanceCaption,
        kBalanceLine,
        kConversionCaption,
        kRateCaption,
        kRateLine,
        kBlindsLine,
        kMinimumLine
    };

private:
    void updateBalanceLines();
    void updateMinimumLine();
    void readCurrencies();
    void lookUpRate();
    lum::base::CStringUtf8 money(int64_t amount) const;

    ISeatCashServices* m_services;
    Poker::CTableInfo m_tableInfo;
    lum::base::CStringUtf8 m_panelPath;
    int64_t m_minBuyIn = 0;
    bool m_minRaisedByServer = false;
    int64_t m_balance = 0;
    uint32_t m_tableCurrencyId = 0;
    lum::base::CStringUtf8 m_tableCurrencyCode;
    int32_t m_tableCurrencyDecimals = 0;
    int64_t m_accountBalance = 0;
    uint32_t m_accountCurrencyId = 0;
    int32_t m_accountMoneyType = kUnknownMoneyType;
    lum::base::CStringUtf8 m_accountCurrencyCode;
    int32_t m_accountCurrencyDecimals = 0;
    cdm::CCurrencyExchangeRateInfoEx m_exchangeRate;
    bool m_hasExchangeRate = false;
    bool m_useCurrencyConversion = false;
    std::array<std::unique_ptr<scl::IStatic>, 8> m_lines;
};

} // namespace Poker::forms
