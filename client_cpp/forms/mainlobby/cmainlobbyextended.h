#pragma once

#include "forms/mainlobby/ilobbywindow.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "gui/base/cresizablelayout.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/sclcolor.h"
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
#include "utils/ctableplayerinfoex.h"
#include "utils/ttcontainer.h"
#include "utils/ttfilter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{
class CNotification;
class IRandomSource;
} // namespace Poker::cdm

namespace lum::base
{
class IClock;
}

namespace Poker::forms
{

class CModalEndWatcher;

class CToggledControlsBarPanel;

// The list-based desktop lobby: nine grids, a row of game-type tabs with four family bars and six
// smaller tab groups that narrow the list, stacked by a resizable layout. Its controls come from the
// skin node "/mainlobby_extended".
class CMainLobbyExtended : public gui::CWidgetPokerDialog,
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
    static constexpr int kSelectionTimer = 2000;
    static constexpr int kListTimer = 2001;
    static constexpr int kClockTimer = 2002;
    static constexpr int kStatsTimer = 2003;
    // Positions of m_gameTypeButtonsGroup.
    static constexpr int kGameTypeButtons = 28;
    static constexpr int kTournamentsIdx = 18;
    static constexpr int kSitAndGoIdx = 19;
    static constexpr int kSpinAndGoIdx = 20;
    static constexpr int kMyTournamentsIdx = 21;
    static constexpr int kCashGamesIdx = 22;
    static constexpr int kPromotionsIdx = 23;
    // Ids of the tab buttons.
    static constexpr int kFirstTabId = 10823;
    static constexpr int kHoldemTabId = 10839;
    static constexpr int kTournamentsTabId = 10844;
    static constexpr int kSitAndGoTabId = 10845;
    static constexpr int kSpinAndGoTabId = 10846;
    static constexpr int kMyTournamentsTabId = 10847;
    static constexpr int kCashGamesTabId = 10848;
    static constexpr int kPromotionsTabId = 10849;
    // The Freeroll tab of the tournaments' scheduled types.
    static constexpr int kFreerollsTabId = 10971;

    // What a tab shows.
    enum ESection
    {
        sectionTables,
        sectionTournaments,
        sectionSitAndGo,
        sectionSpinAndGo,
        sectionMyTournaments,
        sectionCashGames,
        sectionPromotions
    };

    // The layout groups: the seventeen of the lists and tab rows in their order, then the bars.
    enum ELayoutGroup
    {
        groupPotType,
        groupScheduledType,
        groupSngType,
        groupSpecialTournType,
        groupStakes,
        groupCashGamesType,
        groupFilterRow,
        groupGameTables,
        groupChineseTables,
        groupChineseOFTables,
        groupTournaments,
        groupSitAndGo,
        groupSpinAndGoPanel,
        groupSpinAndGo,
        groupMyTournaments,
        groupCashGamesPanel,
        groupPromotions,
        groupOmahaBar,
        groupStudBar,
        groupChineseBar,
        groupLowballBar,
        groupTopRow,
        kLayoutGroupCount
    };

    enum EGrid
    {
        gridGameTables,
        gridChineseTables,
        gridChineseOFTables,
        gridTableInfo,
        gridTournaments,
        gridSitAndGo,
        gridSpinAndGo,
        gridMyTournaments,
        gridPromotions,
        kGridCount
    };

    // The text colours of highlighted rows: tables, tournaments, sit-and-go, my tournaments, own rows.
    enum EActivatedColor
    {
        colorTables,
        colorTournaments,
        colorSitAndGo,
        colorMyTournaments,
        colorUserTournament,
        kActivatedColorCount
    };

    // One game-type tab: its button and caption, the layout groups shown with it, for a family menu
    // the tab it pushes, for a top-row tab its own button, for a bar tab the menu that opens the bar;
    // and what it shows: its game type (0 for menus and sections) and its section.
    struct GameTypeTabButton
    {
        GameTypeTabButton(scl::IButton* tabButton, const lum::base::CStringUtf8& text, long listLayoutGroup,
                          scl::IButton* toPush, scl::IButton* root)
            : button(tabButton), caption(text), buttonToPush(toPush), rootButton(root)
        {
            if (listLayoutGroup != 0)
                layoutGroups.push_back(listLayoutGroup);
        }

        scl::IButton* button = nullptr;
        lum::base::CStringUtf8 caption;
        std::vector<long> layoutGroups;
        scl::IButton* buttonToPush = nullptr;
        scl::IButton* rootButton = nullptr;
        GameTypeTabButton* parentTab = nullptr;
        int32_t gameType = 0;
        ESection section = sectionTables;
    };

    // The skin loading's tables: a game-type tab, a secondary tab group.
    struct CTabDef;
    struct CTabGroupDef;

    CMainLobbyExtended(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CMainLobbyExtended() override;

    // --- ILobbyWindow
    gui::IPokerDialog& lobbyDialog() override { return *this; }
    gui::CPokerDialogsHolder& lobbyHolder() override { return *this; }
    cdm::IClientSessionState* lobbySession() const override { return m_session; }
    cc::CNotificationPump* lobbyPump() const override { return m_notificationPump; }

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override { return "/mainlobby_extended"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void ReloadSkin(bool reloadResources) override;
    void LoadSkin() override;
    virtual void ApplyBorderless(bool borderless);
    void EnableControls() override;
    void WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                      gui::IPokerDialog* other) override;
    bool formMayClose() override;
    void formActivated() override;
    void formClosed(int result) override;
    int menuBarHeight() const override;
    void onTimerFired(scl::CTimer* timer) override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void loadBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& path,
                    scl::IBanner* banner) override;
    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;
    void menuAboutToShow(scl::IMenu* menu) override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& column) override;
    bool gridIsSortable(scl::CGrid* /*grid*/) override { return true; }
    void editTextChanged(scl::IEdit* edit) override;
    int getSinkCode() override { return 1024; }

    // --- sections
    // The pushed game-type tab shows a tournament list.
    bool isTournamentsView() const;
    // The grid of the current section (never null).
    scl::CGrid* currentGrid() const;
    // Pushes and marks the tab, saves it under "LobbyEx/GameType" and shows its layout rows; an id
    // naming no tab only removes the key.
    void selectGameType(int ctrlId);
    // Takes the pushed tab as the current section.
    void onGameTypeChanged();
    void applyScheduledType(int ctrlId);
    void applySngType(int ctrlId);
    void applyCashGamesType(int ctrlId);

    // --- what the tests and the list code read
    const std::map<int, CToggledControlsBarPanel*>& gameTypeTabBars() const { return m_gameTypeTabBars; }
    const std::vector<GameTypeTabButton*>& gameTypeTabButtons() const { return m_gameTypeTabButtons; }
    // The record of the tab with the control id (null: none).
    const GameTypeTabButton* tabRecord(int ctrlId) const;
    // The record of the pushed game-type tab (null: none).
    const GameTypeTabButton* currentTab() const;
    scl::CButtonsGroup& gameTypeButtonsGroup() { return m_gameTypeButtonsGroup; }
    scl::CButtonsGroup& potTypeGroup() { return m_potTypeGroup; }
    scl::CButtonsGroup& scheduledTypeGroup() { return m_scheduledTypeGroup; }
    scl::CButtonsGroup& sngTypeGroup() { return m_sngTypeGroup; }
    scl::CButtonsGroup& specialTournTypeGroup() { return m_specialTournTypeGroup; }
    scl::CButtonsGroup& stakesGroup() { return m_stakesGroup; }
    scl::CButtonsGroup& cashGamesTypeGroup() { return m_cashGamesTypeGroup; }
    scl::IButton* gameTypeButton(int index) const
    {
        return m_gameTypeTabs.at(static_cast<size_t>(index)).get();
    }
    scl::CGrid& grid(EGrid which) const { return *m_grids.at(which); }
    scl::ICheckBox* checkBox(int ctrlId) const;
    scl::IStatic* staticAt(const lum::base::CStringUtf8& relativePath) const;
    scl::IButton* button(int ctrlId) const;
    gui::CResizableLayout& layout() { return m_layout; }
    long layoutGroupId(ELayoutGroup group) const { return m_layoutGroups.at(group); }
    const std::vector<long>& registeredLayoutGroups() const { return m_layoutGroupIds; }
    bool isLayoutGroupShown(ELayoutGroup group);
    scl::CColor activatedItemColor(EActivatedColor which) const { return m_activatedItemColors.at(which); }
    gui::IPokerPanel* userInfoPanel() const { return m_userInfoPanel; }
    gui::IPokerPanel* giftPanel() const { return m_giftPanel; }
    gui::IPokerPanel* cashGamesMainPanel() const { return m_cashGamesMainPanel; }
    gui::IPokerPanel* spinAndGoMainPanel() const { return m_spinAndGoMainPanel; }
    gui::IPokerPanel* cashierButtonPanel() const { return m_cashierButtonPanel; }
    int gameTypeIdx() const { return m_gameTypeIdx; }
    int scheduledTypeIdx() const { return m_scheduledTypeIdx; }
    int selectedId() const { return m_selectedId; }
    bool listRefreshArmed() const { return m_listRefreshArmed; }
    int tablesListInterval() const { return m_tablesListInterval; }
    int tournamentsListInterval() const { return m_tournamentsListInterval; }
    int statsInterval() const { return m_statsInterval; }
    utils::TTContainer<CTableInfo>& tables() { return m_tables; }
    utils::TTContainer<CTournamentInfo>& tournaments() { return m_tournaments; }
    bool playMoneyChecked() const;

    // --- menus, control state, commands, buttons, registration, filter controls, timers and window
    // events (cmainlobbyextendedmenus.cpp, cmainlobbyextendedcommands.cpp,
    // cmainlobbyextendedevents.cpp)
    // The text id of a menu command (empty: none).
    static lum::base::CStringUtf8 menuCommandTextId(int commandId);
    // Rebuilds the menu bar (installed on the form at the first build).
    void buildMenuBar();
    // Rebuilds the numbered banners of "/banners".
    void loadBanners();
    // Creates, shows or destroys the game-type banner and gives it the pushed tab's key.
    void updateGameTypeBanner();
    // The start-up and login states in the status bar.
    void setStatusText(const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 statusText() const { return m_statusText; }
    scl::IMenu* menuBar() const { return m_menuBar.get(); }
    scl::CStatusBar& statusBar() { return m_statusBar; }
    const std::vector<std::unique_ptr<scl::IBanner>>& banners() const { return m_banners; }
    gui::IPokerPanel* gameTypeBannerPanel() const { return m_gameTypeBannerPanel; }
    gui::IPokerPanel* playMoneyInfoPanel() const { return m_playMoneyInfoPanel; }
    // The menu commands and the buttons (by control id) as the player chooses them.
    void menuCommand(int commandId, bool checked);
    void goToButtonClicked();
    void waitListButtonClicked();
    void playMoneyInfoButtonClicked();
    void luckySpinButtonClicked();
    void spinAndGoRulesButtonClicked();
    void cashierButtonClicked();
    void registerButtonClicked();
    void unregisterButtonClicked();
    // True when the lobby may close (askToClose: the plain close question when nothing else asks)
    // or the player may log out.
    bool canLeaveLobby(bool askToClose, bool forLogout);
    void gameTypeTabClicked(int ctrlId);
    void potTypeTabClicked(int ctrlId);
    void specialTournTypeTabClicked(int ctrlId);
    void stakesTabClicked(int ctrlId);
    void filterButtonClicked();
    void staticClicked(scl::IStatic* control) override;
    void webViewCloseRequested(scl::IBanner* banner) override;
    // The quick-seat banners' commands ("quick-seat/sitandgo", "quick-seat/spins",
    // "quick-seat/freerolls") and the room's banners' "openspins" and "opentables/holdem"; other
    // commands go on to the application's pages.
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    // A quick seat at a sit-and-go: the first one registering with a free seat is selected and its
    // registration begins; none listed yet: once the list comes. Whether one was found.
    bool quickSeatAtSitAndGo();
    // The tournament that the registration buttons act on: its id and a copy of its record (0: none).
    void takeSelectedTournament(uint32_t tournamentId);
    int pendingEntryCount() const { return m_pendingEntryCount; }

private:
    // Runs the action at once for a logged-in player, else after the login the lobby offers.
    void loginFirst(const std::function<void()>& action);
    void applyOptionCommand(int commandId, bool checked);
    void openForm(IMainLobbyFactory::ELobbyForm form);
    void loadStatusBar();
    // A window loaded at its skin place moves down by the menu bar.
    void moveBelowMenuBar(scl::IWindow* window);
    void enableMenuItems(bool locked);
    void updateCheckedMenuItems();
    void enableActionButtons();
    // The selected table or tournament of the current grid (false: no row).
    bool selectedTable(CTableInfo& table) const;
    bool selectedTournament(CTournamentInfo& tournament) const;
    void focusCurrentGrid();
    void showServerTime();
    // The process-wide filter of the current section.
    utils::TTFilter& sectionFilter() const;
    // The game type the filter dialogs edit: the pushed tab's (0: none), in Cash games the cash-games
    // tab's.
    int32_t filterGameType() const;

    std::unique_ptr<scl::IMenu> m_menuBar;
    // Unlocks the menu bar as the modal dialog that locked it closes.
    std::unique_ptr<CModalEndWatcher> m_menuUnlock;
    bool m_menuBarInstalled = false;
    scl::CStatusBar m_statusBar;
    lum::base::CStringUtf8 m_statusText;
    std::vector<std::unique_ptr<scl::IBanner>> m_banners;
    bool m_gameTypeBannerFailed = false;
    // A quick seat at a sit-and-go waits for the list.
    bool m_quickSeatAwaitsList = false;
    // The play-money button was set while the room's default money was unknown (its currencies not in).
    bool m_playMoneyAwaitsDefault = false;
    // The setting of the player's play-money choice, the main lobby's.
    static constexpr const char* kPlayMoneyShownKey = "Lobby/PlayMoneyShown";
    // The screen rectangles of the dialogs shown over the lobby (banners under them are stills).
    CLobbyCoverings m_coverings;

protected:
    gui::CResLoader& bannerResLoader() const override { return resLoader(); }

private:
    using CButtonPtr = std::unique_ptr<scl::IButton>;
    using CStaticPtr = std::unique_ptr<scl::IStatic>;
    using CCheckPtr = std::unique_ptr<scl::ICheckBox>;

    bool hasNode(const lum::base::CStringUtf8& relativePath) const;
    void loadCheck(scl::ICheckBox& box, int id, const char* path, unsigned flags, const char* caption,
                   const char* toolTip);
    void loadButtonWithTexts(scl::IButton& button, int id, const char* path, unsigned flags,
                             const char* caption, const char* initialText, const char* toolTip);
    void loadLabel(scl::IStatic& label, int id, const char* path, unsigned flags, const char* caption,
                   const char* initialText);
    void loadTabGroupButtons(const CTabGroupDef& def);
    void fillTabGroup(const CTabGroupDef& def);
    void loadGrids();
    void loadEmbeddedPanels();
    gui::IPokerPanel* placePanel(gui::IPokerPanel* panel, const std::function<gui::IPokerPanel*()>& factory);
    // Registers the list and tab groups on the first load; later loads give the groups the reloaded
    // windows.
    void registerLayoutGroups();
    void rebindLayoutGroup(ELayoutGroup group, const gui::CResizableLayout::Section& fresh);
    // The tabs and bars by the shared tab-bar builder; the section tabs close the top row.
    void buildGameTypeTabs(bool firstLoad, const std::map<int, bool>& showMainControls);
    void fillGameTypeButtonsGroup();
    void loadLowerControls();
    void loadActivatedItemColors();
    void loadSelectedTournamentBox();
    void restoreGameType();
    ESection currentSection() const;
    bool isSitAndGoView() const;
    void showGroup(long id, bool show);
    void setGridState(scl::CGrid& grid, bool shown, bool enabled);
    void showCheck(scl::ICheckBox& box, bool show);
    void setUseFilterFrom(const char* filterKind);
    void clearLists();

    cdm::IClientSessionState* m_session;
    // Filter area.
    CCheckPtr m_chkHideFull, m_chkHideEmpty, m_chkShowReg, m_chkHidePlayMoney, m_chkUseFilter;
    CButtonPtr m_btnFilter;
    std::unique_ptr<scl::IEdit> m_edtNameFilter;
    CStaticPtr m_stFilterBackground;
    // Play-money switch.
    CStaticPtr m_stPlayMoneyBackground;
    CButtonPtr m_btnPlayMoney, m_btnPlayMoneyInfo;
    CStaticPtr m_stPlayMoneyOn, m_stPlayMoneyOff, m_stRealMoneyOn, m_stRealMoneyOff;
    // Labels.
    CStaticPtr m_lblTableName, m_lblTableInfo, m_lblTables, m_lblOnline, m_lblSeated, m_lblTime,
        m_lblTablesList, m_lblTableDetails, m_lblAnnouncements;
    // Game-type tabs, their bars and records.
    std::array<CButtonPtr, kGameTypeButtons> m_gameTypeTabs;
    scl::CButtonsGroup m_gameTypeButtonsGroup;
    std::map<int, CToggledControlsBarPanel*> m_gameTypeTabBars;
    std::vector<GameTypeTabButton*> m_gameTypeTabButtons;
    // Secondary tab groups.
    std::array<CButtonPtr, 4> m_potTypeTabs;
    scl::CButtonsGroup m_potTypeGroup;
    std::array<CButtonPtr, 6> m_scheduledTypeTabs;
    scl::CButtonsGroup m_scheduledTypeGroup;
    std::array<CButtonPtr, 6> m_sngTypeTabs;
    scl::CButtonsGroup m_sngTypeGroup;
    std::array<CButtonPtr, 3> m_specialTournTypeTabs;
    scl::CButtonsGroup m_specialTournTypeGroup;
    std::array<CButtonPtr, 5> m_stakesTabs;
    scl::CButtonsGroup m_stakesGroup;
    std::array<CButtonPtr, 4> m_cashGamesTypeTabs;
    scl::CButtonsGroup m_cashGamesTypeGroup;
    CStaticPtr m_stHoldemTables, m_stOmahaTables, m_stChineseTables, m_stOtherTables;
    // Action buttons.
    CButtonPtr m_btnGoto, m_btnWaitList, m_btnRegister, m_btnUnregister, m_btnSpinAndGoRules, m_btnLogin,
        m_btnLogout, m_btnAccountExtra, m_btnLuckySpin;
    // Jackpot, comment and chat.
    CStaticPtr m_stJackpotBackground, m_stJackpotLabel, m_lblComment, m_stComment;
    std::unique_ptr<scl::IRichEdit> m_chatWindow;
    // The selected tournament's box.
    std::array<CStaticPtr, 17> m_selTournamentStatics;
    // Grids.
    std::array<std::unique_ptr<scl::CGrid>, kGridCount> m_grids;
    // Panels.
    gui::IPokerPanel* m_userInfoPanel = nullptr;
    gui::IPokerPanel* m_giftPanel = nullptr;
    gui::IPokerPanel* m_cashGamesMainPanel = nullptr;
    gui::IPokerPanel* m_spinAndGoMainPanel = nullptr;
    gui::IPokerPanel* m_cashierButtonPanel = nullptr;
    gui::IPokerPanel* m_customTextMessagePanel = nullptr;
    gui::IPokerPanel* m_playMoneyInfoPanel = nullptr;
    gui::IPokerPanel* m_gameTypeBannerPanel = nullptr;
    // Layout.
    gui::CResizableLayout m_layout;
    std::array<long, kLayoutGroupCount> m_layoutGroups{};
    std::vector<long> m_layoutGroupIds;
    std::array<scl::CColor, kActivatedColorCount> m_activatedItemColors;
    // Timers and periods.
    int m_selectionTimerId = kSelectionTimer;
    int m_listTimerId = kListTimer;
    int m_clockTimerId = kClockTimer;
    int m_statsTimerId = kStatsTimer;
    int m_tablesListInterval = 30000;
    int m_tournamentsListInterval = 600000;
    int m_statsInterval = 30000;
    // Lists and selection.
    int m_gameTypeIdx = -1;
    int m_scheduledTypeIdx = -1;
    CTournamentInfoEx m_selectedTournament;
    std::vector<CTournamentPrizeDistribution> m_selectedTournamentPrizes;
    bool m_listRefreshArmed = false;
    int m_selectedId = 0;
    utils::TTContainer<CTableInfo> m_tables;
    utils::TTContainer<CTournamentInfo> m_tournaments;
    std::map<unsigned, CTournamentInfoEx> m_tournamentsById;
    std::vector<utils::CTablePlayerInfoEx> m_tablePlayers;
    // The current list under the player's pointer: the ids in the order shown and its grid. A
    // re-sort while the player holds it keeps that order (only figures change) until the hold ends.
    std::unique_ptr<utils::CListPointerHold> m_listHold;
    std::vector<uint32_t> m_shownIds;
    const scl::CGrid* m_shownGrid = nullptr;
    void holdShownOrder(scl::CGrid* grid);

    // --- the lists: start, connection panes, filter, tables and tournaments, cells, selection and
    // notifications (cmainlobbyextendedlists.cpp, ...grids.cpp, ...notifications.cpp)
public:
    // The sink's entry: the window's dispatch, then (unless a handler destroyed the window) the
    // framework's handling.
    void queueNotification(const cdm::CNotification* notification) override;
    virtual void handleNotification(const cdm::CNotification* notification);
    void onNTDisconnected(const cdm::CNotification* notification) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CColor gridRowColBkColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    lum::base::CStringUtf8 gridRowColToolTip(scl::CGrid* grid, int row,
                                             const lum::base::CStringUtf8& column) override;
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& column, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    // Rows by record id (players by their row kind and player id): lists update in place and keep
    // the selection on its record.
    bool gridRowId(scl::CGrid* grid, int row, uint64_t& id) override;
    void gridEndUpdate(scl::CGrid* grid) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& column) override;

    // The filter of the current section with the window's choices written in (null: none).
    utils::TTFilter* currentFilter();
    void refilterCurrentList();
    // Asks for the current section's list.
    void requestList(bool periodic);
    void tablesListReceived(const cdm::CNotification* notification);
    void removeTablesOfGameType(int32_t gameType);
    void tableUpdated(const cdm::CNotification* notification);
    void tableClosed(const cdm::CNotification* notification);
    void updateLobbyStatistics();
    void rebuildTournamentsList();
    void updateTournament(const CTournamentInfoEx& info);
    void rebuildTournamentDetails(bool redraw);
    void lobbyTournamentInfoReceived();
    void prizeDistributionReceived(const cdm::CNotification* notification);
    void grantTicketsReceived(const cdm::CNotification* notification);
    void rebuildTablePlayers();
    // The status bar's panes; null: the window's own call.
    void updateConnectionState(const cdm::CNotification* notification = nullptr);
    void updateSelectedTournamentInfo();
    void updatePlayMoneyView();
    void choosePlayMoneyByDefault();
    // The room's currencies are in: a money choice made before them follows the default money now.
    void onCurrenciesUpdated();
    void clearLobbyStats();
    void updateTimerIntervals();
    void loadCountryFlags();
    // The game type the current tab lists (0: all or none).
    int32_t currentGameType() const;

    // A registration waits for the tournament's granted tickets: its id and number of entries.
    void setPendingRegistration(uint32_t tournamentId, int entryCount)
    {
        m_pendingTournamentId = tournamentId;
        m_pendingEntryCount = entryCount;
    }
    uint32_t pendingTournamentId() const { return m_pendingTournamentId; }
    scl::IEdit& nameFilter() { return *m_edtNameFilter; }
    const std::vector<utils::CTablePlayerInfoEx>& tablePlayers() const { return m_tablePlayers; }
    const std::map<unsigned, CTournamentInfoEx>& tournamentsById() const { return m_tournamentsById; }
    const CTournamentInfoEx& selectedTournament() const { return m_selectedTournament; }
    void setSelectedTournament(const CTournamentInfoEx& tournament) { m_selectedTournament = tournament; }
    const std::vector<CTournamentPrizeDistribution>& selectedTournamentPrizes() const
    {
        return m_selectedTournamentPrizes;
    }
    // Seams: the clock of the start texts, the source of the statistics kick after a login.
    void setClock(const lum::base::IClock* clock) { m_clock = clock; }
    void setRandomSource(cdm::IRandomSource* source) { m_randomSource = source; }
    IMainLobbyModel* lobbyModel() const;

private:
    bool isCashGamesWithType() const;
    void showPane(bool lobby, int32_t state);
    void startListTimer();
    void rebuildOrder(bool tournaments);
    void showStatistic(scl::IStatic* label, const char* textId, const lum::base::CStringUtf8& value);
    void onReady(const cdm::CNotification* notification);
    void onAuthorizationChanged();
    void onGameServerProblem(const cdm::CNotification* notification);
    void onLobbyChat(const CMessage& message);
    void onLobbyCustomTextMessage(const cdm::CNotification* notification);

    std::unique_ptr<IMainLobbyModel> m_ownModel;
    uint32_t m_pendingTournamentId = 0;
    int m_pendingEntryCount = 0;
    const lum::base::IClock* m_clock = nullptr;
    cdm::IRandomSource* m_randomSource = nullptr;
};

} // namespace Poker::forms
