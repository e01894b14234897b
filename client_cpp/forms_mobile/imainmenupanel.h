#pragma once
// The main menu: one page at a time as the rows of a touch-scrolled list. A row changes something
// in place or opens the next page, a new menu panel pushed on the view stack it shares with the
// panel that opened it. The logic of every page lives here; CMainMenuPanelImpl joins it to one
// back end's poker panel. GUI thread only.

#include "cdm/config/cmixedgamesconfig.h"
#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/itouchedlistview.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CGameOptionsHolder;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::utils
{
class TTFilter;
class TTFilterTournaments;
struct RunItTwiceModeEntry;
} // namespace Poker::utils
namespace Poker
{
class CTableInfo;
}
namespace Poker::scl
{
class CViewStackController;
class IBanner;
class IForm;
class IStatic;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

class IMainMenuPanel : public scl::ITouchedListViewEvents, public scl::IButtonEvents
{
public:
    enum MenuPage
    {
        mpMain = 0,
        mpMain1,
        mpMain2,
        mpMain3,
        mpGames,
        mpSettings,
        mpAccount,
        mpOpenTables7,
        mpOpenTables8,
        mpRingTables,
        mpRingTables10,
        mpSitAndGo,
        mpTournaments,
        mpGames13,
        mpGames14,
        mpHandsHistory,
        mpRingTablesGT,
        mpRingTablesPT,
        mpRingTablesGTPT,
        mpRingTablesBets,
        mpRingTablesStakes,
        mpRingTablesNumPlayers,
        mpRingTablesBetsNumPlayers,
        mpRingTablesGroupActivity,
        mpRingTablesMT,
        mpRingTablesTableSpeed,
        mpRingTablesGameDuration,
        mpRingTablesMinBuyIn,
        mpRingTablesMaxBuyIn,
        mpRingTablesMixedGameType,
        mpRingTablesRunItTwiceMode,
        mpSitAndGoGT,
        mpSitAndGoNumPlayers,
        mpSitAndGoPT,
        mpSitAndGoBuyIn,
        mpSitAndGoMT,
        mpSitAndGoSpeed,
        mpTournamentsGT,
        mpTournamentsPT,
        mpTournamentsBuyIn,
        mpTournamentsMT,
        mpTournamentsSpeed
    };

    // One row: how its cell is filled, what a click does, and on the games page the page it opens.
    struct PanelItemHandler
    {
        std::function<void(int row, bool selected, scl::CTouchedListViewCellData& data)> cellDataHandler;
        std::function<void(int row)> clickHandler;
        int value = 0;
    };

    static constexpr int kListId = 10701;
    static constexpr int kBannerTimerId = 7001;
    static constexpr int kBannerDelayMs = 500;

    // 0 the widgets panel, 1 the Quick panel, else null. The context of a table's settings page is
    // its gui::CGameOptionsHolder; an empty override keeps "/mainmenu".
    static IMainMenuPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                  cc::CNotificationPump* pump, MenuPage page, void* context,
                                  const lum::base::CStringUtf8& skinPathOverride);

    ~IMainMenuPanel() override;

    // ITouchedListViewEvents
    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    void buttonClicked(scl::IButton*) override {}

    void setStackController(scl::CViewStackController* controller) { m_stackController = controller; }
    void setPanelsParent(scl::IWindow* parent) { m_panelsParent = parent; }

    // Pushes the panel of another page (the panel on top when it shows that page already); null
    // when its skin could not be loaded.
    gui::IPokerPanel* openPanel(MenuPage page, const lum::base::CStringUtf8& title,
                                const lum::base::CStringUtf8& rightText, bool animated);
    // Shows another page in this panel, the stack's listeners told of a hide and a show.
    void changeCurrentMenuPage(MenuPage page);
    // The panel shown beside the menu.
    void showChildPanel(gui::IPokerPanel* panel, const lum::base::CStringUtf8& rightText, bool animated);
    void hideCurrentPanel();
    // Back to the root view, then the account page pushed.
    void openAccountVerificationPage();
    // The rows of the current page built anew.
    void reinitPanelItemHandlers();

    // Actions the rows post.
    void changePassword();
    void changeEmail();
    void openAvatarManager();
    void openAboutDialog();
    void openTwoFactorSettings();

    // Ring-table filter operations on the current ring-tables filter; each effective change is
    // announced with kind 63.
    void toggleRingTablesPotType(int32_t potType);
    void setRingTablesMoneyType(int32_t moneyType);
    // The selection cleared; with changed false nothing else.
    void setRingTablesStakes(int64_t amount, bool changed);
    // Seat counts: 0 empties the set, another value is taken out or put in.
    void toggleRingTablesFilterValue(int64_t seats);
    void toggleRingTablesBaseTimeout(uint32_t baseTimeout);

    // The filter operations the filter pages share. Announcing: the active flag follows the
    // options, the filter is saved, the rows are refreshed and a bare notification of the kind goes
    // to the data model's queue.
    void toggleFilterPotType(utils::TTFilter& filter, int32_t potType, int kind);
    // "_" (95) means any money type.
    void setFilterMoneyType(utils::TTFilter& filter, int32_t moneyType, int kind);
    void toggleFilterBaseTimeout(utils::TTFilter& filter, uint32_t baseTimeout, int kind);
    void announce(utils::TTFilter& filter, int kind);
    void postFilterChanged(int kind);

    // The tournament game-type pages' rows: 0 any, r the game type r - 1 of the fixed list.
    void toggleFilterGameType(int row, utils::TTFilter& filter);

    // A ring-tables record made of the current filter: game, money, smallest pot type, seats and
    // speed, the base stake as small blind and twice it as big blind.
    Poker::CTableInfo ringTablesFilterTemplate() const;
    bool showAnyValueRow() const { return true; }
    std::vector<uint32_t> ringTablesGameDurations() const;
    // The 25 ring-table game types in their fixed order.
    static const std::vector<int>& ringTablesGameTypes();
    // 2, 3 for 73, 76, 77; 2, 4 for 70, 78, 85; the configured seats otherwise (72 for 0).
    std::vector<uint32_t> ringTablesSeatCounts() const;
    // Choices that change no filter: the play time, buy-ins, mixed game and run-it-twice mode.
    virtual void setRingTablesGameDuration(uint64_t /*seconds*/, bool /*changed*/) {}
    virtual void setRingTablesMinBuyIn(int64_t /*amount*/, bool /*changed*/) {}
    virtual void setRingTablesMaxBuyIn(int64_t /*amount*/, bool /*changed*/) {}
    virtual void setRingTablesMixedGame(const Poker::CMixedGamesConfig::MixedGame& /*game*/, bool /*changed*/)
    {
    }
    virtual void setRingTablesRunItTwiceMode(char /*mode*/, bool /*changed*/,
                                             const std::vector<utils::RunItTwiceModeEntry>& /*modes*/)
    {
    }

    // Value rows: title and check image.
    void fillGameTypeCell(int row, scl::CTouchedListViewCellData& data, const utils::TTFilter& filter) const;
    void fillCurrencyCell(int row, scl::CTouchedListViewCellData& data, int32_t moneyType,
                          bool useMoneyType) const;
    void fillSpeedCell(int row, scl::CTouchedListViewCellData& data, const utils::TTFilter& filter) const;
    // The skin's game-type text when it has one, else the converter's.
    lum::base::CStringUtf8 gameTypeTitle(int32_t gameType) const;
    lum::base::CStringUtf8 potTypeRowText(int rowType, int32_t gameType) const;
    lum::base::CStringUtf8 anyValueText() const;
    void reinitCurrencies();
    void collectStakesStatistics();

    // The tables of one small blind counted by seat count, or the action tables (seats 0).
    struct StakesStatistics
    {
        int64_t stake = 0;
        int seats = 0;
        int players = 0;
        bool actionTables = false;
        bool operator==(const StakesStatistics& o) const
        {
            return stake == o.stake && seats == o.seats && players == o.players &&
                   actionTables == o.actionTables;
        }
    };
    const std::vector<StakesStatistics>& stakesStatistics() const { return m_stakesStatistics; }
    const std::vector<int32_t>& currencies() const { return m_currencies; }

    // The game-type and pot-type pairs of the game-and-limit page for the saved ring game type.
    static std::vector<std::pair<int32_t, int32_t>> gameTypePotTypePairs();
    // Row types 1 to 3: 79, 84, 87 for a Chinese game type, else 70, 80, 85; 0 otherwise.
    static int32_t potTypeForRow(int rowType, int32_t gameType);
    static bool isChineseGameType(int32_t gameType);
    // The stake class's text (0 all .. 5 free); empty for any other value.
    lum::base::CStringUtf8 stakesTypeText(int32_t stakesType) const;

    MenuPage page() const { return m_page; }
    void* context() const { return m_context; }
    int activeRow() const { return m_activeRow; }
    const std::vector<PanelItemHandler>& panelItemHandlers() const { return m_panelItemHandlers; }
    scl::ITouchedListView* list() const { return m_list.get(); }
    scl::IStatic* infoBar() const { return m_infoBar.get(); }
    scl::IStatic* infoLabel() const { return m_infoLabel.get(); }
    scl::IBanner* banner() const { return m_banner.get(); }
    gui::IPokerPanel* childPanel() const { return m_childPanel; }
    scl::CViewStackController* stackController() const { return m_stackController; }
    // The panel's own poker-panel part.
    virtual gui::IPokerPanel* menuPanel() = 0;

    // The skin node of a page: the override or "/mainmenu", with "_bannered" on a banner page
    // whose twin the skin has.
    lum::base::CStringUtf8 menuSkinPath() const;
    static bool isBannerPage(MenuPage page);
    static bool hasInfoLabel(MenuPage page);
    static bool usesTournamentsInfoBar(MenuPage page);
    static bool isCurrencyPage(MenuPage page);

protected:
    IMainMenuPanel(cdm::IClientSessionState* dataModel, MenuPage page, void* context,
                   const lum::base::CStringUtf8& skinPathOverride);

    // The back end's half.
    virtual gui::IPokerDialog& menuDialog() = 0;
    virtual scl::IForm& menuForm() = 0;
    virtual int menuSubsystem() const = 0;
    // The banner reveal timer started (single shot) or stopped.
    virtual void setMenuTimer(bool on) = 0;

    // The skin's part of the menu, at every skin load, after the dialog base's.
    void loadMenuSkin(bool reload);
    void menuEnableControls();
    void menuShown();
    void menuTimerFired(int timerId);
    void menuFormClosed();
    void handleMenuNotification(const cdm::CNotification* notification);

    // Page builders.
    void reinitMainPanelItemHandlers();
    void reinitGamesPanelItemHandlers();
    void reinitSettingsPanelItemHandlers();
    void reinitAccountPanelItemHandlers();
    // The filter pages: their rows come with the filter operations.
    void reinitFilterPagePanelItemHandlers();
    void reinitRingTablesPanelItemHandlers();
    void reinitRingTablesGTPanelItemHandlers();
    void reinitRingTablesPTPanelItemHandlers();
    void reinitRingTablesGTPTPanelItemHandlers();
    void reinitRingTablesMixedGameTypePanelItemHandlers();
    void reinitRingTablesRunItTwiceModePanelItemHandlers();
    void reinitRingTablesStakesPanelItemHandlers();
    void reinitRingTablesNumPlayersPanelItemHandlers();
    void reinitRingTablesBetsPanelItemHandlers();
    void reinitRingTablesBetsNumPlayersPanelItemHandlers();
    void reinitRingTablesGroupActivityPanelItemHandlers();
    void reinitRingTablesMTPanelItemHandlers();
    void reinitRingTablesTableSpeedPanelItemHandlers();
    void reinitRingTablesGameDurationPanelItemHandlers();
    void reinitRingTablesMinBuyInPanelItemHandlers();
    void reinitRingTablesMaxBuyInPanelItemHandlers();
    void reinitRingTablesBuyInPanelItemHandlers(bool minimum);
    void reinitTournamentsPanelItemHandlersCommon(utils::TTFilterTournaments* filter);
    // The tournament value pages of one filter (the sit-and-go or the tournaments filter).
    void reinitTournamentGTPanelItemHandlers(utils::TTFilterTournaments& filter);
    void reinitTournamentNumPlayersPanelItemHandlers(utils::TTFilterTournaments& filter);
    void reinitTournamentPTPanelItemHandlers(utils::TTFilterTournaments& filter);
    void reinitTournamentBuyInPanelItemHandlers(utils::TTFilterTournaments& filter);
    void reinitTournamentMTPanelItemHandlers(utils::TTFilterTournaments& filter);
    void reinitTournamentSpeedPanelItemHandlers(utils::TTFilterTournaments& filter);
    // The filter-page row helpers.
    scl::CImage checkImage(bool checked) const;
    void setCheck(scl::CTouchedListViewCellData& data, bool checked) const;
    void openFilterPage(MenuPage page, const lum::base::CStringUtf8& title);
    void ringTablesChanged(utils::TTFilter& filter);
    void refreshFilterRows();

    // Shared row helpers.
    void openPageDeferred(MenuPage ownPage, MenuPage page, const lum::base::CStringUtf8& title);
    void restoreSelection(bool animated);
    bool isLoggedIn() const;
    void loginFirst(int row);
    lum::base::CStringUtf8 menuText(const char* id) const;
    bool listHasWindow() const;

    cdm::IClientSessionState* m_session;
    MenuPage m_page;
    scl::CViewStackController* m_stackController = nullptr;
    scl::IWindow* m_panelsParent = nullptr;
    void* m_context;
    lum::base::CStringUtf8 m_skinPathOverride;
    int m_activeRow = -1;
    int m_timerId = kBannerTimerId;
    std::unique_ptr<scl::IStatic> m_infoBar;
    std::unique_ptr<scl::IStatic> m_infoLabel;
    std::unique_ptr<scl::IBanner> m_banner;
    std::unique_ptr<scl::ITouchedListView> m_list;
    scl::CImage m_disclosureImage;
    scl::CImageMatrix m_checkImages;
    scl::CImage m_ellipsesImage;
    scl::CImage m_separatorImage;
    scl::CImage m_markedBackground;
    gui::IPokerPanel* m_childPanel = nullptr;
    gui::IPokerPanel* m_closingPanel = nullptr;
    std::vector<PanelItemHandler> m_panelItemHandlers;
    std::vector<std::pair<int32_t, int32_t>> m_gameTypePotTypePairs;
    std::vector<int32_t> m_currencies;
    std::vector<StakesStatistics> m_stakesStatistics;
};

// The web cashier's page names by kind (1 to 7; "" otherwise) and its nick action for kind 4.
lum::base::CStringUtf8 cashierPageName(int kind);
lum::base::CStringUtf8 cashierNickAction(int kind, bool flag);

// A menu text: a trailing ellipsis ("..." or "…") dropped, then the first "&".
lum::base::CStringUtf8 menuItemText(const lum::base::CStringUtf8& text);

// Made for the table-skin row: the skin-selection panel (for a table or not) pushed by the settings
// page. The row appears only with such a factory and the panel's skin node.
using SkinSelectionPanelFactory = std::function<gui::IPokerPanel*(
    int subsystem, cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, bool forTable,
    scl::CViewStackController* stack)>;
void setSkinSelectionPanelFactory(SkinSelectionPanelFactory factory);

} // namespace Poker::forms
