#pragma once

#include "forms/mainlobby/ilobbywindow.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "gui/base/cplayerrating.h"
#include "gui/base/cresizablelayout.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/room/cchatmessageinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenu.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "utils/clistpointerhold.h"
#include "utils/crecordstyle.h"
#include "utils/ctableplayerinfoex.h"
#include "utils/ttcontainer.h"
#include "utils/ttfilter.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Poker::cdm
{
class CNotification;
}

namespace Poker::utils
{
class TTFilter;
}

namespace lum::base
{
class IClock;
}

namespace Poker::forms
{

class CModalEndWatcher;

class CPromotionsBannerPanel;
class CToggledControlsBarPanel;
class IFilterPanel;

// The client's main window: the lobby. Its controls come from the skin node "/mainlobby"; closing
// it asks the player, offers to unregister from registering tournaments, closes the table windows
// and ends the event loop.
class CMainLobby : public gui::CWidgetPokerDialog,
                   public gui::CPokerDialogsHolder,
                   public gui::CBannerContainer,
                   public scl::IButtonEvents,
                   public scl::ICheckBoxEvents,
                   public scl::IGridEvents,
                   public scl::IEditEvents,
                   public scl::IRichEditEvents,
                   public scl::IBannerEvents,
                   public scl::IStaticEvents,
                   public ILobbyWindow
{
public:
    // Timer ids.
    static constexpr int kDetailsTimer = 2000;
    static constexpr int kListTimer = 2001;
    static constexpr int kClockTimer = 2002;
    static constexpr int kLobbyStatsTimer = 2003;

    // The look of the table and tournament labels.
    struct CLabelStyle
    {
        scl::CImage image;
        scl::CColor baseColor = scl::CColor(0xFF0000FFu);
        scl::CPosition position;
        scl::CFont font;
    };

    CMainLobby(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CMainLobby() override;

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override { return "/mainlobby"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void ReloadSkin(bool reloadResources) override;
    void LoadSkin() override;
    virtual void ApplyBorderless(bool borderless);
    void WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                      gui::IPokerDialog* other) override;
    int menuBarHeight() const override;
    // Shows and enables the buttons, the title, the list caption, the connection quality and the money
    // cursor by the data model; at most once per 500 ms.
    void EnableControls() override;

    // --- closing and window events
    bool canClose(int result);
    bool formMayClose() override;
    bool confirmClose(bool ask, bool logout);
    void formClosed(int result) override;
    void formActivated() override;
    void formDeactivated() override;
    void formActivated(bool active, bool flag);
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void menuBarSizeChanged(scl::IMenu* menu, const scl::CSize& oldSize, const scl::CSize& newSize) override;
    // The background right below the menu bar: the status bar counts in the frame's height
    // (menuBarHeight) but sits at the bottom, so the form's own placement left a dark band on top.
    void placeLobbyBackground();
    void liveResizeStarted(const scl::CPosition& rect) override;
    void liveResizeFinished(const scl::CPosition& rect, bool sizeChanged) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // After every layout: the tagged controls of the right column follow the shown list grid's shift
    // from its skin place (the layout's own delta is per section and so not used).
    void onLayoutResized(int delta);
    // Moves ("T") or resizes ("H") the window by its tag.
    void moveWindowBy(int delta, scl::IWindow* window);

    // --- banners
    void loadBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& path,
                    scl::IBanner* banner) override;

    // --- lifecycle helpers
    void loadCountryFlags();
    void startUpdateTimers();
    void closeTableItemPanels();
    void closeTableItemPanel(uint32_t tableId);
    void togglePlayMoney();
    void chooseDefaultMoneyType();
    // The room's currencies are in: a money choice made before them follows the default money now.
    void onCurrenciesUpdated();
    void onTimerFired(scl::CTimer* timer) override;

    // Operations the later lobby parts fill.
    // Fills the player area for a logged-in player, clears it otherwise.
    virtual void updatePlayerInfo();
    virtual void updateSelectedTournamentDetails();
    void updateConnectionState() { updateConnectionState(nullptr); }
    // The lists' part of a connection change (null: the current state): a connected server of the
    // shown list asks for it and starts the list timer.
    virtual void updateConnectionState(const cdm::CNotification* notification);
    virtual bool isTablesTab(int tab) const;
    virtual bool isTournamentsTab(int tab) const;
    virtual bool isGridVisible(int tab) const;

    // --- lists
    bool isGridVisible() const { return isGridVisible(m_activeTabIndex); }
    // The protocol game type of a cash-table tab index (0 outside 1 to 31).
    static int32_t tabGameType(int tab);
    // Whether the tab is the rummy tab, whose one list holds the tables of every rummy kind.
    bool isRummyTab(int tab) const;
    // The game type the tab's tables list asks the room for: 0 (all) for the rummy tab.
    int32_t listGameType(int tab) const;
    // Whether the notification's game types hold one the tab lists.
    bool namesTabGameType(const cdm::CNotification& notification, int tab) const;
    // The grid of the tab's list; the tab must show a grid.
    scl::CGrid* visibleGrid(int tab) const;
    // The process-wide filter of the view with the choices of the lobby's controls written in.
    utils::TTFilter* viewFilter();
    virtual void requestLists(bool periodic);
    void refreshList() override;
    void onTablesListReceived(const cdm::CNotification* notification);
    void onNTTableUpdated(const cdm::CNotification* notification);
    void updateTournamentRow(const CTournamentInfoEx& record);
    void rebuildTournamentsList();
    void reloadTournamentsEx(bool resort);
    utils::TTContainer<CTableInfo>& tables() { return m_tables; }
    utils::TTContainer<CTournamentInfo>& tournaments() { return m_tournaments; }
    const std::map<uint32_t, CTournamentInfoEx>& tournamentsEx() const { return m_tournamentsEx; }
    IMainLobbyModel* lobbyModel() const;

    // --- filter panels and quick filters
    static constexpr int kFilterSlots = 5;
    void loadFilterPanels();
    void showFilterPanel(gui::IPokerPanel* panel, bool show);
    void shareMoneyType(utils::TTFilter* changed);
    void onFilterChanged(utils::TTFilter* changed);
    // Pushes the stakes tab that shows the current tables filter's stake classes, after another
    // form changed them (63); several classes release every tab.
    void followFilterStakes();
    void useFilterChanged();
    void showFilterDialog();
    gui::IPokerPanel* filterPanel(int slot) const { return m_filterPanels.at(static_cast<size_t>(slot)); }
    scl::ICheckBox& checkBox(int ctrlId) const;

    // --- notifications
    void queueNotification(const cdm::CNotification* notification) override;
    void onNTDisconnected(const cdm::CNotification* notification) override;
    void onNTReady(const cdm::CNotification* notification);
    void onNTGameServerProblem(const cdm::CNotification* notification);
    void onNTAuthorizationStateUpdated(const cdm::CNotification* notification);
    void onNTLobbyCustomTextMessage(const cdm::CNotification* notification);
    void onLobbyChatMessages(const CMessage& message);
    void appendLobbyChatLine(const CChatMessageInfo& line);
    scl::IRichEdit& chatWindow() const { return *m_chatWindow; }
    lum::base::CStringUtf8 skinFormat(const char* textId, const lum::base::CStringUtf8& value) const;
    gui::IPokerPanel* customTextMessagePanel() const { return m_customTextMessagePanel; }
    // The wallet panel the wallet button opened, null while closed.
    gui::IPokerPanel* walletPanel() const { return m_walletPanel; }

    // --- skin helpers
    void loadAutoAdjustTag(const lum::base::CStringUtf8& path, scl::IWindow* window);
    void loadColorAttribute(const lum::base::CStringUtf8& relativePath,
                            const lum::base::CStringUtf8& attribute, scl::CColor* color);
    void loadRatingColors();

    // --- event processors
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void editTextChanged(scl::IEdit* edit) override;
    // The rows of the visible grid are the filtered records of its list.
    int gridRowCount(scl::CGrid* grid) override;
    // A double click on a table row acts as the go-to button on that table.
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    // The go-to button: the chosen table opened, after the login when no player is logged in.
    void gotoTable();
    // --- the menu bar, commands and buttons (cmainlobbymenus.cpp)
    // The main menu layout: 40000 a separator, 40001 to 40006 the start of a menu, 0 the exit item.
    static const std::array<unsigned, 65> kMainMenuLayout;
    // Builds the menu bar from the layout with the skin's texts; installs it on the first build.
    void buildMainMenu();
    scl::IMenu* mainMenu() const { return m_mainMenu.get(); }
    // The height of the menu bar alone, which the controls stand below (0 without one).
    int mainMenuBarHeight() const { return scl::CWidgetForm::menuBarHeight(); }
    // The text id of a command id (empty for an unknown id).
    static lum::base::CStringUtf8 menuTextId(unsigned commandId);
    // A command of the bar (menu given) or of the more menu (no menu).
    void menuCommand(scl::IMenu* menu, scl::IMenuItem* item, unsigned commandId);
    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;
    void menuAboutToShow(scl::IMenu* menu) override;
    // Escape closes the language list or the more menu; Return opens the focused list's row.
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    // The new check state of an option item: its settings key written, then the manager told.
    void applyOptionCommand(unsigned commandId, bool checked);
    // The options' settings keys (empty: none).
    static const char* optionSettingsKey(unsigned commandId);
    // Runs the action now when logged in; else after a confirmed login, once.
    void loginFirst(const std::function<void()>& action);
    void moreButtonClicked();
    void waitListButtonClicked();
    void webButtonClicked(int ctrlId);
    void logoutCommand();
    void showCashier();
    void showHandHistory();
    // The hand-number dialog, after the login when no player is logged in.
    void showHandByNumber();
    // The responsible-gaming limits, modal over the lobby.
    void openResponsibleGaming();
    void openLobbyForm(IMainLobbyFactory::ELobbyForm form);
    void openMyTournaments(bool spinOnly);
    void showNotImplemented();
    void toggleCustomMoney();
    // The menu items' enabled and check states (the menu part of EnableControls).
    void enableMenuItems();
    // A row panel that closed leaves the map at once and is deleted by a posted call.
    void forgetTableItemPanel(gui::IPokerDialog* dialog);
    // The wallet button: the wallet panel opened or, when open, closed (after the login when no
    // player is logged in).
    void walletButtonClicked();
    // A child panel that closes leaves its member (the wallet, the custom text message).
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& column) override;
    bool gridIsSortable(scl::CGrid* grid) override;
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& column, bool ascending) override;
    int getSinkCode() override { return 1024; }
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CColor gridRowColBkColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    lum::base::CStringUtf8 gridRowColToolTip(scl::CGrid* grid, int row,
                                             const lum::base::CStringUtf8& column) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& column) override;
    // The "label" icon of a "style" cell gets the tinted label with the record's text.
    void gridRowColIconInfo(scl::CGrid* grid, int row, const lum::base::CStringUtf8& column,
                            scl::CGridIconInfo& info) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowClicked(scl::CGrid* grid, int row, int col) override;
    // Before a table grid's update the panels of tables no longer listed go; the cells that show
    // make them anew.
    void gridBeginUpdate(scl::CGrid* grid) override;
    // Rows by record id (players by their row kind and player id): lists update in place.
    bool gridRowId(scl::CGrid* grid, int row, uint64_t& id) override;
    bool gridColumnCompared(scl::CGrid* grid, const lum::base::CStringUtf8& column) override;
    // Before a grid re-reads every row its row panels go.
    void gridResetting(scl::CGrid* grid) override;
    // After a list grid's update: the order shown is what a hold keeps (the grid keeps the
    // selection on its record).
    void gridEndUpdate(scl::CGrid* grid) override;

    // --- grid kinds and cells
    static bool isTableGrid(const scl::CGrid* grid);
    static bool isTournamentGrid(const scl::CGrid* grid);
    static bool isPlayersGrid(const scl::CGrid* grid);
    // The players grid's order: the row kind first, then the column's value.
    static bool comparePlayers(const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b,
                               const lum::base::CStringUtf8& column, bool ascending);
    // The tooltip text of an amount in the tooltip currency (empty without a rate).
    static lum::base::CStringUtf8 convertedMoneyText(const lum::base::CStringUtf8& currency, double rate,
                                                     int64_t amount);
    lum::base::CStringUtf8 convertedMoneyText(int64_t amount) const;
    // The picture stretched to the avatar static, masked by the skin's mask; with drawNick the
    // player's initial over it where the skin's avatars ask for it.
    void showAvatar(const scl::CImage& image, bool drawNick);
    // The downloader's newer file of the player's own avatar, shown without asking for it again.
    void ownAvatarDownloaded(uint32_t avatarId);
    // Whether the player has a window open on the table (any entry of a fast-fold table).
    bool hasOwnTableWindow(const CTableInfo& table) const;
    // Whether the player holds the grid's rows still (the pointer over them or a press on them).
    bool listHeld(scl::CGrid* grid) const;
    // A double click on the shown list: the table or tournament of the row its first press met.
    void openDoubleClicked(uint32_t id);
    // The shown grid's records re-sorted (with the order shown kept while the player holds it).
    void sortShownList(scl::CGrid* grid, const lum::base::CStringUtf8& column, bool ascending);
    // The row panels placed so far, by table id.
    const std::unordered_map<uint32_t, gui::IPokerPanel*>& tableItemPanels() const
    {
        return m_tableItemPanels;
    }
    // Selects the table's row in the shown grid as a player would.
    void selectTableRowById(uint32_t tableId);
    // Opens the selected table's game page (the all-tables grid's link column).
    void openGameLink();
    // A row panel's button (its control id) on the table: watch, play or the wait list, after the
    // login where the action needs one.
    void tableItemAction(uint32_t tableId, int ctrlId);

    // --- the selected tournament, its details and registration (cmainlobbytournaments.cpp)
    // A tournament grid's row chosen (-1: none): the name and summary at once, the details after the
    // selection delay.
    void tournamentSelectionChanged(int row);
    // The selection delay is over: the server is asked for the tournament's information and prizes.
    void onSelectedTournamentTimer();
    // The tournament's information arrived in the store.
    void onLobbyTournamentInfo();
    void onTournamentPrizeDistributionResponse(const cdm::CNotification* notification);
    void onGrantTicketListForTournamentResponse(const cdm::CNotification* notification);
    // The details panel when the skin describes one.
    void loadTournamentsDetailsControls();
    // Registers the player in the selected tournament (after the login when nobody is logged in).
    void registerForTournament();
    // Withdraws the player's entries from the selected tournament while it registers.
    void unregisterFromTournament();
    void reEnterTournament();
    gui::IPokerPanel* tournamentDetailsPanel() const { return m_tournamentDetailsPanel; }
    gui::IPokerPanel* gameTypeBannerPanel() const { return m_gameTypeBannerPanel; }
    // The lobby's own details block (skins without the details panel), by skin path; null: no such control.
    scl::IStatic* ownDetailsStatic(const lum::base::CStringUtf8& path) const;
    scl::IButton* ownDetailsButton(const lum::base::CStringUtf8& path) const;
    CPromotionsBannerPanel& promotionsPanel() const { return *m_promotionsPanel; }
    CPromotionsBannerPanel& rewardsPanel() const { return *m_rewardsPanel; }
    const CTournamentInfoEx& selectedTournament() const { return m_selectedTournament; }
    uint32_t ticketRequestTournamentId() const { return m_ticketRequestTournamentId; }

    // --- the selected table
    static constexpr int kSelectionDelayMs = 500;
    void refreshSelectedTablePlayers();
    void onNTTableClosed(const cdm::CNotification* notification);
    // The one-line stakes text of a table.
    lum::base::CStringUtf8 tableStakesText(const CTableInfo& table) const;
    uint32_t selectedObjectId() const { return m_selectedTournamentId; }
    const std::vector<utils::CTablePlayerInfoEx>& selectedTablePlayers() const
    {
        return m_selectedTablePlayers;
    }
    scl::IStatic& tableNameLabel() const { return *m_lblTableName; }
    scl::IStatic& tableInfoLabel() const { return *m_lblTableInfo; }

    // --- statistics, connection state, clock
    void updateLobbyStats();
    void clearLobbyStats();
    // The header's "Tables" and "Active tables": the rows the shown list holds (its tab, filter and
    // money choice) and those of them with players, as the count under the list counts them.
    void showListTableCounts();
    void onNTLobbyStateUpdated();
    // Shows the state of the lobby server (lobby) or the game server in its pane and images.
    void showServerState(bool lobby, int32_t state);
    void showServerStateImage(scl::IStatic* image);
    // The clock's text of the injected time less the server's offset, in the local time zone.
    lum::base::CStringUtf8 clockText() const;
    void setClock(const lum::base::IClock* clock) { m_clock = clock; }
    scl::IStatic& timeLabel() const { return *m_lblTime; }
    scl::IStatic& statisticLabel(int which) const;
    scl::IStatic* serverStateControl(size_t index) const { return m_serverState.at(index).get(); }
    void staticClicked(scl::IStatic* control) override;

    // --- game-type navigation
    // One game-type tab or tab menu.
    struct CGameTypeEntry
    {
        CGameTypeEntry(scl::IButton* button, const lum::base::CStringUtf8& caption, uint64_t sectionKey,
                       scl::IButton* defaultButton, scl::IButton* menuButton);
        scl::IButton* button;
        lum::base::CStringUtf8 caption;
        std::vector<uint64_t> sectionKeys;
        scl::IButton* defaultButton;
        scl::IButton* menuButton;
        CGameTypeEntry* rootEntry = nullptr;
    };
    // A casino category: its id ("all" for all games) and display name.
    struct CCasinoCategory
    {
        lum::base::CStringUtf8 id;
        lum::base::CStringUtf8 name;
    };
    static constexpr int kGameTypeButtons = 50;

    void gameTypeTabPressed(int ctrlId);
    void lobbyTypeTabPressed(int ctrlId);
    void pressGameTypeButton(int ctrlId, int fallbackCtrlId);
    void updateGameTypeView();
    void changeGameTypeBanner(bool scaled);
    // The poker side panel (the jackpot plate, the poker tiles) is away on the rummy tab and back on
    // every other tab, where the window has kept placing it: applied at every view change and load.
    void applyPokerSidePanel();
    bool pokerSidePanelAway() const;
    std::vector<scl::IWindow*> pokerSidePanelWindows() const;
    bool isPokerLobby() const;
    // The index the pushed tabs give: -1 in the casino lobby, 33 for scheduled sit-and-go.
    int computeTabIndex() const;
    // Makes a tab index current that no pushed tab gives (rapid, the poker families, spin-and-go,
    // the player's tournaments) until the next game-type press.
    void showTabIndex(int index);
    // The one filter panel of the view is shown, the others hidden.
    virtual void showFilterPanelFor(int tabIndex);

    // --- view settings
    void scheduledTypeTabPressed(int ctrlId);
    void sngTypeTabPressed(int ctrlId);
    void moneyTypeTabPressed(int ctrlId);
    void potTypeTabPressed(int ctrlId);
    void specialTournTypeTabPressed(int ctrlId);
    void stakesTabPressed(int ctrlId);
    void groupActivityTabPressed(int ctrlId);
    void buildCasinoTabs(const std::vector<CCasinoCategory>& categories, bool fromPanel);
    void casinoTabPressed(int ctrlId);
    void webViewCloseRequested(scl::IBanner* banner) override;

    // --- what the tests and the program read
    cdm::IClientSessionState* lobbySession() const override { return m_lobbySession; }
    cc::CNotificationPump* lobbyPump() const override { return m_notificationPump; }
    // --- ILobbyWindow
    gui::IPokerDialog& lobbyDialog() override { return *this; }
    gui::CPokerDialogsHolder& lobbyHolder() override { return *this; }
    void showCasinoCategories(const CCasinoCategories& categories, bool fromPanel) override;
    scl::CButtonsGroup& moneyTypeTabs() { return m_moneyTypeTabs; }
    scl::CButtonsGroup& potTypeTabs() { return m_potTypeTabs; }
    scl::CButtonsGroup& scheduledTypeTabs() { return m_scheduledTypeTabs; }
    scl::CButtonsGroup& sngTypeTabs() { return m_sngTypeTabs; }
    scl::CButtonsGroup& specialTournTypeTabs() { return m_specialTournTypeTabs; }
    scl::CButtonsGroup& stakesTabs() { return m_stakesTabs; }
    scl::CButtonsGroup& groupActivityTabs() { return m_groupActivityTabs; }
    scl::CButtonsGroup& lobbyTypeTabs() { return m_lobbyTypeTabs; }
    scl::CButtonsGroup& gameTypeTabs() { return m_gameTypeTabs; }
    std::vector<scl::IButton*>& casinoTabButtons() { return m_casinoTabButtons; }
    const std::vector<std::unique_ptr<CGameTypeEntry>>& gameTypeEntries() const { return m_gameTypeEntries; }
    scl::IButton* gameTypeButton(int index) const { return m_btnGameTypeTabs.at(index).get(); }
    const std::array<int, 10>& gameTypeIndexes() const { return m_gameTypeIndexes; }
    CToggledControlsBarPanel* gameTypeTabBar(int familyKey) const;
    gui::CResizableLayout& layout() { return m_layout; }
    const std::vector<uint64_t>& gameTypeSections() const { return m_gameTypeSections; }
    // The key of a named section ("pot-type", "scheduled-type", "sng-type", "special-type", "stakes",
    // "group-activity", "filter-bar", "game-tables", "tournaments", "sit-and-go", "casino-panel",
    // "casino-tabs", "root-bar", "cash-bar", "rummy"); 0 for another name.
    uint64_t sectionKey(const lum::base::CStringUtf8& name) const;
    bool isSectionShown(uint64_t key);
    scl::IStatic* playerStatic(int ctrlId) const;
    // Money type, caption and value of each currency row.
    struct CCurrencyRow
    {
        int32_t moneyType;
        std::unique_ptr<scl::IStatic> caption;
        std::unique_ptr<scl::IStatic> value;
    };
    const std::vector<std::unique_ptr<CCurrencyRow>>& currencyRows() const { return m_currencyBalanceRows; }
    bool noMoneyControls() const { return m_noMoneyControls; }
    struct CWebButton
    {
        std::unique_ptr<scl::IButton> button;
        lum::base::CStringUtf8 urlKey;
    };
    const std::vector<std::unique_ptr<CWebButton>>& webButtons() const { return m_webButtons; }
    scl::IButton& cashierButton() const { return *m_btnCashier; }
    scl::IStatic& jackpotLabel() const { return *m_stJackpotLabel; }
    scl::IStatic& jackpotBackground() const { return *m_stJackpotBackground; }
    gui::IPokerPanel* jackpotPanel() const { return m_jackpotPanel; }
    gui::IPokerPanel* cashierButtonPanel() const { return m_cashierButtonPanel; }
    scl::CButtonsGroup& casinoTabs() { return m_casinoTabs; }
    // The category last handed to the casino panel ("-1" for all games).
    const lum::base::CStringUtf8& casinoCategory() const { return m_casinoCategory; }
    gui::IPokerPanel* casinoPanel() const { return m_casinoPanel; }
    gui::IPokerPanel* spinAndGoPanel() const { return m_spinAndGoPanel; }
    void setCasinoPanel(gui::IPokerPanel* panel) { m_casinoPanel = panel; }
    scl::IButton* button(int ctrlId) const;
    scl::IStatic* staticAt(const lum::base::CStringUtf8& relativePath) const;
    scl::CGrid* grid(int ctrlId) const;
    scl::CStatusBar& statusBar() { return m_statusBar; }
    // The start-up state in the status bar's "state" pane.
    void setStatusText(const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 statusText() const { return m_statusText; }
    scl::IStatic& connectionState() const { return *m_stConnectionState; }
    scl::IEdit& nameFilter() const { return *m_edtNameFilter; }
    scl::IBanner* bannerAt(int index) const { return m_banners.at(index).get(); }
    scl::IButton& playMoneyButton() const { return *m_btnPlayMoney; }
    bool playMoneyShown() const { return m_playMoneyShown; }
    bool serverStateControlsLoaded() const { return m_serverStateControlsLoaded; }
    const std::vector<scl::CColor>& ratingColors() const { return m_ratingColors; }
    const CLabelStyle& tableLabelStyle() const { return m_tableLabelStyle; }
    const CLabelStyle& tournamentLabelStyle() const { return m_tournamentLabelStyle; }
    const std::array<scl::CColor, 4>& gridColors() const { return m_gridColors; }
    scl::CColor userTournamentItemColor() const { return m_userTournamentItemColor; }
    int tablesListUpdateInterval() const { return m_tablesListUpdateInterval; }
    int tournamentsListUpdateInterval() const { return m_tournamentsListUpdateInterval; }
    int lobbyStatsUpdateInterval() const { return m_lobbyStatsUpdateInterval; }
    int activeTabIndex() const { return m_activeTabIndex; }
    gui::IPokerPanel* languageButtonPanel() const { return m_languageButtonPanel; }
    gui::IPokerPanel* moreMenuPanel() const { return m_moreMenuPanel; }
    void setMoreMenuPanel(gui::IPokerPanel* panel) { m_moreMenuPanel = panel; }
    void setLanguageButtonPanel(gui::IPokerPanel* panel) { m_languageButtonPanel = panel; }
    // Called with the casino categories: (id, title) pairs and whether they changed.
    std::function<void(const std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>&, int)>
        m_buildCasinoTabs;

protected:
    gui::CResLoader& bannerResLoader() const override { return resLoader(); }

private:
    struct CTabRow;
    void loadSkinControls();
    void loadFilterControls();
    void loadCounters();
    void loadMoneyAndTopButtons();
    void loadTableButtons();
    void loadChatWindow();
    void loadListCaptions();
    void resetSections();
    void loadGameTypeTabBar(std::map<int, bool>& collapsed, const lum::base::CStringUtf8& path, int key);
    void loadSections();
    void loadGameTypeEntries(std::map<int, bool>& collapsed);
    void applyStoredGameType();
    void checkParentChain(scl::IButton* button);
    void propagateDefaultButton(scl::IButton* menu, scl::IButton* chosen);
    CGameTypeEntry* entryOf(const scl::IButton* button) const;
    CGameTypeEntry* entryOfId(int ctrlId) const;
    // The button at the group position exists and has this control id.
    bool isTabAt(int ctrlId, int position) const;
    void showSection(uint64_t key, bool show);
    void relayout();
    void rememberSkinRect(scl::IWindow* window);
    // How far the first shown list grid of the keys stands below its skin place; nothing without one.
    std::optional<int> listGridShift(std::initializer_list<uint64_t> sectionKeys);
    void pushTab(scl::CButtonsGroup& group, const char* key, int ctrlId);
    void loadEmbeddedPanels();
    // The own details block: made with the window, loaded when the skin has no details panel,
    // destroyed when it has one, filled from the selected tournament.
    bool hasOwnDetailsControls() const;
    void createOwnDetailsControls();
    void destroyOwnDetailsControls();
    void loadOwnDetailsControls();
    void updateOwnTournamentDetails();
    void enableOwnRegistrationButtons(bool loggedIn, scl::IWindow* registerButton,
                                      scl::IWindow* unregisterButton, scl::IWindow* reEntryButton);
    // The promotions and rewards views: loaded (hidden) where the skin has their nodes, shown on
    // their game-type tabs.
    void loadPromotionsPanels();
    void showPromotionsPanels();
    void loadCashier();
    void loadPlayerArea();
    void loadCurrencyRows();
    void loadJackpot();
    void loadWebButtons();
    void markHiddenLabel(scl::IStatic& label);
    void loadGrids();
    void loadLabelStyles();
    void loadTabRows();
    void loadLobbyTypeTabs();
    void loadMoneyTypeTabs();
    void fillLateGroups();
    void loadServerStateControls();
    void loadGridColors();
    void applyDefaultSorts();
    // The id of the shown list's selected table or tournament; 0 with none.
    uint32_t selectedListId() const;
    // Selects the shown list's row of the table or tournament, when it lists it.
    void selectListEntry(uint32_t id);
    void loadBanners();
    void loadStatusBar();
    void closeLanguageList();
    void openChatAfterStart();
    void throwNullNode() const;
    bool hasNode(const lum::base::CStringUtf8& relativePath) const;
    // Requires the node (else "Access to Null Xml Node"), then loads.
    void loadStatic(int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IStatic& control);
    void loadButton(int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IButton& control,
                    const lum::base::CStringUtf8& altText = lum::base::CStringUtf8());
    void pushStored(scl::CButtonsGroup& group, const char* key);
    bool allWindows(std::initializer_list<scl::IButton*> buttons) const;
    void switchBanners(bool show, const scl::CPosition& rect, gui::IPokerDialog* other);

    using CButtonPtr = std::unique_ptr<scl::IButton>;
    using CStaticPtr = std::unique_ptr<scl::IStatic>;
    using CCheckPtr = std::unique_ptr<scl::ICheckBox>;
    std::vector<CButtonPtr*> tabButtonMembers() const;
    std::vector<CStaticPtr*> playerStaticMembers() const;

    // Lists, filter panels.
    // The play-money toggle as the lists apply it.
    utils::TTFilter::EPlayMoney playMoneyChoice(const utils::TTFilter& filter) const;
    void refilterTables();
    void updateListCaption();
    void refilterTournaments();
    void applyVisibleSort();
    void emptyLists();
    void handToFilterPanels(int index);
    void createFilterPanel(gui::IPokerPanel*& slot, const std::function<gui::IPokerPanel*()>& extended,
                           const std::function<gui::IPokerPanel*()>& classic);
    void relayoutFilterPanels();
    void placeFilterPanel(scl::IWindow* panel, const scl::CPosition& rect);
    IFilterPanel* viewFilterPanel() const;
    void stopListTimers();
    void lostGameServerTables(const cdm::CNotification* notification);

    std::unique_ptr<IMainLobbyModel> m_ownModel;
    // The shown list under the player's pointer: the ids in the order shown and the grid.
    std::unique_ptr<utils::CListPointerHold> m_listHold;
    std::vector<uint32_t> m_shownIds;
    const scl::CGrid* m_shownGrid = nullptr;
    utils::TTContainer<CTableInfo> m_tables;
    utils::TTContainer<CTournamentInfo> m_tournaments;
    std::map<uint32_t, CTournamentInfoEx> m_tournamentsEx;
    std::array<gui::IPokerPanel*, kFilterSlots> m_filterPanels{};
    // The table or tournament a double click chose (0: none).
    uint32_t m_chosenTableId = 0;
    // Rows of the players grid.
    std::vector<utils::CTablePlayerInfoEx> m_selectedTablePlayers;
    // The money type of the table whose players the players grid lists.
    int32_t m_selectedPlayersMoneyType = 'P';
    // Tinted label pictures by colour text: the tables' and the tournaments'.
    std::map<std::string, std::shared_ptr<scl::CImage>> m_imageCache1, m_imageCache2;
    const lum::base::IClock* m_clock = nullptr;
    // Takes each row panel out of its cell (the view forgets it at once).
    std::unordered_map<uint32_t, std::function<void()>> m_tableItemCells;
    gui::IPokerPanel* tableItemPanel(uint32_t tableId);
    lum::base::CStringUtf8 playerCellText(const utils::CTablePlayerInfoEx& player,
                                          const lum::base::CStringUtf8& column) const;
    std::vector<scl::CGridIconInfo> tournamentIcons(const CTournamentInfo& tournament) const;
    lum::base::CStringUtf8 gameLinkOf(int32_t gameType) const;
    void toggleWaitList(uint32_t tableId, const lum::base::CStringUtf8& password);
    void placeTableItemPanel(scl::CGrid* grid, int row, const CTableInfo& table);
    bool renderStyleLabel(const CLabelStyle& style, const utils::CRecordStyle& record, scl::CImage& out,
                          std::map<std::string, std::shared_ptr<scl::CImage>>& cache);
    void showFixedMoneyRows(bool show);
    void updateCurrencyBalanceRows();
    void clearPlayerInfo();
    gui::IPokerPanel* m_customTextMessagePanel = nullptr;
    scl::CStatusBar m_statusBar;
    // Game-type tabs, their entries and bars, the layout sections.
    std::array<CButtonPtr, kGameTypeButtons> m_btnGameTypeTabs;
    std::vector<std::unique_ptr<CGameTypeEntry>> m_gameTypeEntries;
    std::map<int, CToggledControlsBarPanel*> m_gameTypeTabBars;
    std::array<int, 10> m_gameTypeIndexes{};
    gui::CResizableLayout m_layout;
    // The skin places of the list grids and of the tagged controls, as last loaded.
    std::map<const scl::IWindow*, scl::CPosition> m_skinRects;
    std::vector<uint64_t> m_gameTypeSections;
    uint64_t m_sectionPotTypeTabs = 0, m_sectionScheduledTypeTabs = 0, m_sectionSngTypeTabs = 0,
             m_sectionSpecialTournTypeTabs = 0, m_sectionStakesTabs = 0, m_sectionGroupActivityTabs = 0,
             m_sectionFilterBar = 0, m_sectionGameTablesGrid = 0, m_sectionChineseGrid = 0,
             m_sectionChineseOpenfaceGrid = 0, m_sectionAllTablesGrid = 0, m_sectionMixedGrid = 0,
             m_sectionRummyGrid = 0, m_sectionTournamentsGrid = 0, m_sectionSitAndGoGrid = 0,
             m_sectionSpinAndGoPanel = 0, m_sectionSpinAndGoGrid = 0, m_sectionMyTournamentsGrid = 0,
             m_sectionCasinoPanel = 0, m_sectionCasinoTabs = 0, m_sectionRootTabBar = 0,
             m_sectionCashTabBar = 0, m_sectionPromotions = 0, m_sectionRewards = 0;
    cdm::IClientSessionState* m_lobbySession = nullptr;
    lum::base::CStringUtf8 m_casinoCategory;
    bool m_storedGameTypeApplied = false;
    bool m_cashTablesBarLogged = false;
    uint32_t m_selectedTournamentId = 0;
    // Player area.
    CStaticPtr m_stPlayerAvatar, m_stPlayerInfoImage, m_stAvatarMask, m_stPlayerNick,
        m_stPlayerRatingImgLabel, m_stPlayerRatingLabel, m_stPlayerRatingTxt, m_stPlayerLevelLabel,
        m_stPlayerLevelTxt, m_stPlayerPlayMoneyLabel, m_stPlayerPlayMoney, m_stPlayerRealMoneyLabel,
        m_stPlayerRealMoney, m_stPlayerCustomMoney1Label, m_stPlayerCustomMoney1, m_stPlayerCustomMoney2Label,
        m_stPlayerCustomMoney2, m_stPlayerFilteredMoneyLabel, m_stPlayerFilteredMoney,
        m_stPlayerBalanceTotalLabel, m_stPlayerBalanceTotal, m_stPlayerBalanceIngameLabel,
        m_stPlayerBalanceIngame, m_stPlayerBalanceAvailableLabel, m_stPlayerBalanceAvailable,
        m_stJackpotBackground, m_stJackpotLabel;
    gui::CPlayerRating m_playerRating;
    std::vector<std::unique_ptr<CCurrencyRow>> m_currencyBalanceRows;
    bool m_noMoneyControls = true;
    std::vector<std::unique_ptr<CWebButton>> m_webButtons;
    CButtonPtr m_btnCashier;
    gui::IPokerPanel* m_cashierButtonPanel = nullptr;
    gui::IPokerPanel* m_jackpotPanel = nullptr;
    gui::IPokerPanel* m_spinAndGoPanel = nullptr;
    gui::IPokerPanel* m_walletPanel = nullptr;
    gui::IPokerPanel* m_gameTypeBannerPanel = nullptr;
    // The language the game-type banner's page was loaded in: a typed page comes in it.
    lum::base::CStringUtf8 m_gameTypeBannerLanguage;
    // The bad-beat jackpot as the game-type banner is told it (decimal, empty before the first state).
    lum::base::CStringUtf8 m_lastJackPot;
    // The promotions and rewards views, loaded where the skin has their nodes.
    std::unique_ptr<CPromotionsBannerPanel> m_promotionsPanel, m_rewardsPanel;
    // The selected tournament: its details panel, record and prize table, the open ticket request.
    gui::IPokerPanel* m_tournamentDetailsPanel = nullptr;
    CTournamentInfoEx m_selectedTournament;
    std::vector<CTournamentPrizeDistribution> m_prizeDistribution;
    uint32_t m_ticketRequestTournamentId = 0;
    uint32_t m_ticketRequestEntryCount = 0;
    // The own details block: background, captions, values and labels; the four tournament buttons.
    std::array<CStaticPtr, 23> m_ownDetailsStatics;
    std::array<CButtonPtr, 4> m_ownDetailsButtons;
    // Filter bar.
    CCheckPtr m_chkHideFull, m_chkHideEmpty, m_chkShowReg, m_chkHidePlayMoney, m_chkUseFilter;
    CButtonPtr m_btnFilter;
    std::unique_ptr<scl::IEdit> m_edtNameFilter;
    CStaticPtr m_stFilterBackground;
    CButtonPtr m_btnPlayMoney, m_btnCustMoney1, m_btnMyTournaments, m_btnSupport;
    // Counters and clock.
    CStaticPtr m_lblTables, m_lblCapTables, m_lblTablesNonEmpty, m_lblCapTablesNonEmpty, m_lblOnline,
        m_lblCapOnline, m_lblSeated, m_lblCapSeated, m_lblCapTime, m_lblTime, m_stConnectionState;
    // List captions.
    CStaticPtr m_lblTablesList, m_lblTableDetails, m_lblAnnouncements, m_lblTournamentsList, m_lblTableName,
        m_lblTableInfo;
    // Tab rows.
    CButtonPtr m_btnLobbyTypePoker, m_btnLobbyTypeCasino;
    CButtonPtr m_btnMoneyTypePlayMoney, m_btnMoneyTypeRealMoney, m_btnMoneyTypeCashGamePoints,
        m_btnMoneyTypeAll;
    CButtonPtr m_btnPotTypeFixed, m_btnPotTypePotLimit, m_btnPotTypeUnlimited, m_btnPotTypeAll;
    CButtonPtr m_btnScheduledTypeAll, m_btnScheduledTypeRegular, m_btnScheduledTypeFreeroll,
        m_btnScheduledTypeSatellite, m_btnScheduledTypeSpecial, m_btnScheduledTypeSng;
    CButtonPtr m_btnSngTypeAll, m_btnSngTypeSingleTable, m_btnSngTypeMultipleTables, m_btnSngTypeHeadsUp,
        m_btnSngTypeSatellite, m_btnSngTypeSpecial;
    CButtonPtr m_btnSpecialTournTypeAll, m_btnSpecialTournTypeProDuel, m_btnSpecialTournTypeSuperProBattle;
    CButtonPtr m_btnStakesAll, m_btnStakesHigh, m_btnStakesMedium, m_btnStakesLow, m_btnStakesMicro;
    CButtonPtr m_btnGroupActivityAll, m_btnGroupActivity1, m_btnGroupActivity2, m_btnGroupActivity3,
        m_btnGroupActivity4;
    scl::CButtonsGroup m_lobbyTypeTabs, m_gameTypeTabs, m_moneyTypeTabs, m_potTypeTabs, m_scheduledTypeTabs,
        m_sngTypeTabs, m_casinoTabs, m_specialTournTypeTabs, m_stakesTabs, m_groupActivityTabs;
    std::vector<scl::IButton*> m_casinoTabButtons;
    // Command buttons.
    CButtonPtr m_btnGoto, m_btnWaitList, m_btnMySpinTournament, m_btnSpinAndGoRules, m_btnLogin, m_btnLogout,
        m_btnChat, m_btnOffers, m_btnWallet, m_btnSettings, m_btnNotifications, m_btnMore;
    // Banners: the information banner, then banners 1 to 4.
    std::array<std::unique_ptr<scl::IBanner>, 5> m_banners;
    // Hides a window of the poker side panel that shows itself while the panel is away (the jackpot
    // plate moving on to its next jackpot), in the showing itself: it is never drawn.
    class CSidePanelGuard : public QObject
    {
    public:
        explicit CSidePanelGuard(std::function<bool()> away) : m_away(std::move(away)) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        std::function<bool()> m_away;
    };
    std::unique_ptr<CSidePanelGuard> m_sidePanelGuard;
    // Comment and chat.
    CStaticPtr m_stLabelComment, m_stComment;
    std::unique_ptr<scl::IRichEdit> m_chatWindow;
    // Server state.
    std::array<CStaticPtr, 8> m_serverState;
    bool m_serverStateControlsLoaded = false;
    // Grids, in the order of their loading.
    std::array<std::unique_ptr<scl::CGrid>, 11> m_grids;
    // The rapid tables' grid, which the skin never loads.
    std::unique_ptr<scl::CGrid> m_gridSpare1;
    // Child panels.
    gui::IPokerPanel* m_languageButtonPanel = nullptr;
    gui::IPokerPanel* m_moreMenuPanel = nullptr;
    std::unique_ptr<scl::IMenu> m_mainMenu;
    bool m_mainMenuInstalled = false;
    // Unlocks the menu bar as the modal dialog that locked it closes.
    std::unique_ptr<CModalEndWatcher> m_menuUnlock;
    gui::IPokerPanel* m_casinoPanel = nullptr;
    std::unordered_map<uint32_t, gui::IPokerPanel*> m_tableItemPanels;
    // Colours.
    std::array<scl::CColor, 4> m_gridColors;
    scl::CColor m_userTournamentItemColor = scl::CColor(0xFF0000FFu);
    // Timers.
    int m_tablesListUpdateInterval = 30000;
    int m_tournamentsListUpdateInterval = 600000;
    int m_lobbyStatsUpdateInterval = 30000;
    bool m_listTimerRunning = false;
    int m_activeTabIndex = -1;
    int m_chosenTabIndex = -1;
    // Play money.
    bool m_playMoneyShown = true;
    // The last refilter left the tables list empty only because play money is hidden.
    bool m_playMoneyHidesTables = false;
    // The tables filter the stakes tabs last wrote and the classes they wrote: classes that differ
    // were chosen elsewhere since (the menu), and the tabs follow them before they write again.
    const utils::TTFilterTables* m_stakesTabsFilter = nullptr;
    std::set<int32_t> m_stakesTabsClasses;
    // The setting of the player's play-money choice.
    static constexpr const char* kPlayMoneyShownKey = "Lobby/PlayMoneyShown";
    // The header's table figures come from the tables list (set once a list was counted).
    bool m_tablesCounted = false;
    // The money tab was pushed while the room's default money was unknown (its currencies not in).
    bool m_moneyTypeAwaitsDefault = false;
    scl::CColor m_playMoneyButtonColor = scl::CColor(0u);
    // Skin data.
    std::vector<scl::CColor> m_ratingColors;
    CLabelStyle m_tableLabelStyle;
    CLabelStyle m_tournamentLabelStyle;
    // The rectangles of the dialogs shown over the lobby.
    CLobbyCoverings m_coverings;
    bool m_resizing = false;
    lum::base::CStringUtf8 m_statusText;
};

} // namespace Poker::forms
