#pragma once

#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/ccashierdialog.h"
#include "forms/cashier/classiccashierservices.h"
#include "gui/base/cplayerrating.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cgrid.h"

#include <array>
#include <memory>
#include <vector>

namespace Poker::gui
{
class IPokerPanel;
}
namespace Poker::scl
{
class IBanner;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The native cashier: the player's details, the real-money balance (available, in play, total,
// tournament and blocked money), the custom moneys, level and rating, a grid of the real-money
// currencies, the cashier's actions, banners and an optional web panel behind a tab bar. The
// in-play money is asked for again one interval after each answer. Nothing in the program opens
// it: the web cashier is the one in use.
class CCashierClassicDialog : public CCashierDialog,
                              public CCashierButtonEventProcessor,
                              public scl::IHyperLinkEvents,
                              public scl::IGridEvents
{
public:
    static constexpr int kGridId = 10455;
    static constexpr int kRatingInfoLinkId = 10431;
    static constexpr int kNeverendingMoneyLinkId = 10452;
    static constexpr int kRefreshId = 10444;
    static constexpr int kLeaveId = 0;
    static constexpr int kMainTabId = 10453;
    static constexpr int kAdditionalTabId = 10454;
    static constexpr int kInPlayTimerId = 2000;
    static constexpr int32_t kRealMoney = 'R';

    // The statics the dialog fills or shows by the account.
    enum EValue
    {
        nickValue,
        nameValue,
        addressValue,
        cityValue,
        emailValue,
        availableValue,
        inPlayValue,
        totalValue,
        tournamentMoneyValue,
        blockedValue,
        blockedLabel,
        realValue,
        realLabel,
        custom1Label,
        custom1Value,
        custom2Label,
        custom2Value,
        custom5Label,
        custom5Value,
        levelValue,
        ratingLabel,
        ratingValue,
        ratingText,
        kValueCount
    };
    // The information statics with tool tips.
    enum EInfo
    {
        tournamentMoneyInfo,
        blockedInfo,
        customMoney1Info,
        customMoney2Info,
        customMoney5Info,
        kInfoCount
    };
    struct CMoneyRow
    {
        int32_t moneyType = 0;
        int64_t onHands = 0;
        int64_t inPlay = 0;
    };

    CCashierClassicDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CCashierClassicDialog() override;

    // The single classic cashier, made when there is none and opened as a top-level form when its
    // window does not exist.
    static CCashierClassicDialog* openClassicCashier();
    static CCashierClassicDialog* instance();
    // The open classic cashier closed and destroyed (nothing without one).
    static void closeClassicCashier();

    // The address lines: each non-empty field in front of a line break, the country alone and
    // every other field followed by ", " (address, city, state, zip code, country).
    static lum::base::CStringUtf8 addressText(const CClassicCashierAccount& account);

    lum::base::CStringUtf8 skinPath() const override { return "/cashier"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void onTimerFired(scl::CTimer* timer) override;
    void formClosed(int result) override;

    // The account's details and balances read again into the statics and the grid.
    void fill();
    // The tab's button pressed and its part shown: the banners, or the additional panel (built
    // on its first choice).
    void selectTab(int tabId);
    // "GetPlayerBalanceWithTableStacks" for real money, and "GetBalance".
    void requestBalances();

    scl::IStatic* value(EValue which) const { return m_values[which].get(); }
    scl::IStatic* info(EInfo which) const { return m_infos[which].get(); }
    // The button of a control id; null for an id the dialog has no button of.
    scl::IButton* button(int id) const;
    scl::IHyperLink* ratingInfoLink() const { return m_lnkRatingInfo.get(); }
    scl::CGrid* grid() const { return m_grid.get(); }
    const std::vector<CMoneyRow>& moneyRows() const { return m_rows; }
    const std::vector<std::unique_ptr<scl::IBanner>>& banners() const { return m_banners; }
    gui::IPokerPanel* additionalPanel() const { return m_additionalPanel; }
    const scl::CButtonsGroup& tabs() const { return m_tabs; }

private:
    void loadBanners();
    void destroyBanners();
    void destroyAdditionalPanel();
    void startInPlayTimer();
    void requestTableStacks();
    void fillRating(int32_t level);

    cdm::IClientSessionState* m_session;
    cc::CNotificationPump* m_pump;
    std::vector<std::unique_ptr<scl::IStatic>> m_labels;
    std::array<std::unique_ptr<scl::IStatic>, kValueCount> m_values;
    std::array<std::unique_ptr<scl::IStatic>, kInfoCount> m_infos;
    std::vector<std::pair<int, std::unique_ptr<scl::IButton>>> m_buttons;
    std::unique_ptr<scl::IHyperLink> m_lnkRatingInfo;
    std::unique_ptr<scl::CGrid> m_grid;
    gui::CPlayerRating m_ratingImages;
    std::vector<std::unique_ptr<scl::IBanner>> m_banners;
    std::unique_ptr<scl::IButton> m_btnMainTab;
    std::unique_ptr<scl::IButton> m_btnAdditionalTab;
    scl::CButtonsGroup m_tabs;
    gui::IPokerPanel* m_additionalPanel = nullptr;
    std::vector<CMoneyRow> m_rows;
};

} // namespace Poker::forms
