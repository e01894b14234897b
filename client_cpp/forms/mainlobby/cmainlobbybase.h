#pragma once

#include "forms/mainlobby/gametypelistview.h"
#include "forms/mainlobby/gametypetabbutton.h"
#include "forms/mainlobby/ilobbywindow.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "gui/base/cplayerrating.h"
#include "gui/base/cresizablelayout.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "utils/ttcontainer.h"
#include "utils/ttfilter.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IRandomSource;
} // namespace Poker::cdm

namespace Poker::forms
{

class CToggledControlsBarPanel;

// The base of the tiled lobby: its tables and tournaments lists filled from the stores, the filters
// its tab rows and check boxes write, the list and statistics requests with their timers, the
// connection, login and configuration reactions and the notification dispatch. Drawing the lists is
// left to the derived lobby (updateListViews).
class CMainLobbyBase : public gui::CWidgetPokerDialog,
                       public gui::CPokerDialogsHolder,
                       public gui::CBannerContainer,
                       public scl::IButtonEvents,
                       public scl::ICheckBoxEvents,
                       public scl::IEditEvents,
                       public scl::IRichEditEvents,
                       public scl::IBannerEvents,
                       public scl::IStaticEvents,
                       public ILobbyWindow
{
public:
    static constexpr int kGameTypeTabCount = 30;
    // The positions of the tournaments and sit-and-go tabs' buttons in m_gameTypeTabs.
    static constexpr int kTournamentsTab = 20;
    static constexpr int kSitAndGoTab = 21;

    CMainLobbyBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CMainLobbyBase() override;

    // --- list-view predicates of the current view
    virtual bool isTournamentsView() const { return m_currentListView.isTournaments(); }
    virtual bool isScheduledTournamentsView() const { return m_currentListView.isScheduledTournaments(); }
    virtual bool isSitAndGoView() const { return m_currentListView.isSitAndGo(); }
    virtual bool isSpinAndGoView() const { return m_currentListView.isSpinAndGo(); }
    virtual bool isMyTournamentsView() const { return m_currentListView.isMyTournaments(); }
    virtual bool isGameTablesView() const { return m_currentListView.isGameTables(); }
    virtual bool isChineseTablesView() const { return m_currentListView.isChineseTables(); }
    virtual bool isChineseOFTablesView() const { return m_currentListView.isChineseOFTables(); }
    virtual bool isAllTablesView() const { return m_currentListView.isAllTables(); }
    virtual bool isPrivateTablesView() const { return m_currentListView.isPrivateTables(); }
    virtual bool isFastFoldTablesView() const { return m_currentListView.isFastFoldTables(); }

    // --- servers
    virtual bool hasAppServer() const;
    // The application server's connection state is this one (4: connected).
    virtual bool isAppServerInState(int state) const;

    // --- game-type tabs (filled with the skin loading)
    virtual void loadGameTypeTabBarPanels(std::map<int, bool>& showMainControls);
    virtual std::map<int, GameTypeTabButton*>
    loadGameTypeTabBars(bool reload, const std::map<int, bool>& showMainControls);
    virtual void registerTabBarLayoutGroups();
    virtual void applyGameTypeSelection();

    // --- timers
    virtual void updateTimerIntervals();
    virtual void startListRefreshTimer();
    virtual void stopListRefreshTimer();

    // --- filters
    virtual utils::TTFilter* currentFilter();
    // The process-wide filter of the view with the lobby's tab rows and check boxes written in.
    virtual utils::TTFilter* buildFilter(const GameTypeListView& view);
    virtual void applyFilter();
    // A filter panel changed the filter.
    virtual void onFilterChanged(utils::TTFilter* filter);

    // --- lists
    virtual void removeTablesOfGame(int gameCode, utils::TTContainer<CTableInfo>& tables);
    virtual void clearLobbyStats();
    virtual void showLobbyStats();
    virtual void fillTablesList(unsigned gameCode, utils::TTContainer<CTableInfo>& tables,
                                const GameTypeListView& view);
    virtual void fillMyTablesList(utils::TTContainer<CTableInfo>& tables, const GameTypeListView& view);
    virtual void onTablesReceived(int gameCode);
    virtual void refreshMyGamesList();
    virtual void updateTournamentInList(const CTournamentInfo& tournament);
    virtual void fillTournamentsList(utils::TTContainer<CTournamentInfo>& tournaments,
                                     const GameTypeListView& view);
    virtual void refreshTournamentsList();
    virtual void refreshTournamentsById();
    virtual void appendChatLine(const lum::base::CStringUtf8& line);
    virtual void requestLists(bool periodic);
    virtual void selectGameType(int ctrlId);
    virtual void updatePlayerInfo();
    virtual void setListCount(bool withCount, int count);
    virtual void setTabCount(bool withCount, int count, const GameTypeListView& view);
    virtual void drawAvatarImage();
    virtual void loadAvatar();
    virtual void loadRatingColors();
    virtual void registerInTournament(uint32_t tournamentId);
    // The derived lobby redraws the rows of its shown lists.
    virtual void updateListViews() = 0;

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override { return "/mainlobby_tiled"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void ReloadSkin(bool reloadResources) override;
    void LoadSkin() override;
    void EnableControls() override;
    void WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                      gui::IPokerDialog* other) override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void formActivated() override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void onTimerFired(scl::CTimer* timer) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void loadBanner(scl::IForm* form, int controlId, const lum::base::CStringUtf8& path,
                    scl::IBanner* banner) override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void editTextChanged(scl::IEdit* edit) override;
    void staticClicked(scl::IStatic* control) override;
    int getSinkCode() override { return 1024; }
    // The sink's entry: the lobby's dispatch (handleNotification).
    void queueNotification(const cdm::CNotification* notification) override;
    // Calls the handler of the notification's kind, then, unless a handler destroyed the window,
    // the framework's handling.
    virtual void handleNotification(const cdm::CNotification* notification);

    // --- notification handlers
    virtual void onNTConnectionStateChanged(const cdm::CNotification* notification);
    void onNTDisconnected(const cdm::CNotification* notification) override;
    virtual void onNTReady(const cdm::CNotification* notification);
    virtual void onNTAuthorizationStateUpdated(const cdm::CNotification* notification);
    virtual void onNTAccountUpdated(const cdm::CNotification* notification);
    virtual void onNTPlayerInfoChanged(const cdm::CNotification* notification);
    virtual void onNTAvatarDownloaded(const cdm::CNotification* notification);
    virtual void onNTAvatarDownloadFailed(const cdm::CNotification* notification);
    virtual void onNTConfigUpdated(const cdm::CNotification* notification);
    virtual void onNTLobbyStateUpdated(const cdm::CNotification* notification);
    virtual void onNTGameServerProblem(const cdm::CNotification* notification);
    virtual void onNTTableUpdated(const cdm::CNotification* notification);
    virtual void onTablesListResponse(const cdm::CNotification* notification);
    virtual void onNTResponse(const cdm::CNotification* notification);
    virtual void onNTTournamentUpdated(const cdm::CNotification* notification);
    virtual void onNTTournamentsListUpdated(const cdm::CNotification* notification);
    virtual void onNTPlayerTournamentsChanged(const cdm::CNotification* notification);
    virtual void onNTLobbyCustomTextMessage(const cdm::CNotification* notification);
    virtual void onNTTablesFilterChanged(const cdm::CNotification* notification);
    virtual void onNTTournamentsFilterChanged(const cdm::CNotification* notification);
    virtual void onNTPlayerTablesChanged(const cdm::CNotification* notification);
    // The room's currencies are in: a money choice made before them follows the default money now.
    void onNTCurrenciesUpdated();
    void chooseDefaultMoneyType();
    virtual void onLobbyChatMessage(const cdm::CNotification* notification);
    virtual void onServerDownMessage(const cdm::CNotification* notification);
    virtual void onLobbyTournamentInfo(const cdm::CNotification* notification);
    virtual void onTableClosedMessage(const cdm::CNotification* notification);
    virtual void onGrantTicketsResponse(const cdm::CNotification* notification);

    // --- tab rows and buttons (filled with the skin loading)
    virtual void gameTypeTabClicked(int ctrlId);
    virtual void moneyTypeTabClicked(int ctrlId);
    virtual void potTypeTabClicked(int ctrlId);
    virtual void scheduledTypeTabClicked(int ctrlId);
    virtual void sitAndGoTypeTabClicked(int ctrlId);
    virtual void specialTournTypeTabClicked(int ctrlId);
    virtual void stakesTabClicked(int ctrlId);
    virtual void groupActivityTabClicked(int ctrlId);
    virtual void playMoneyButtonClicked();
    virtual void loginButtonClicked();
    virtual void logoutButtonClicked();
    virtual void useFilterCheckBoxClicked();
    virtual void filterCheckBoxClicked(int ctrlId);
    virtual void arrangeTablesTile();
    virtual void arrangeTablesCascade();
    virtual void setSendSystemNotifications(bool send);
    virtual void setSendInfoNotifications(bool send);
    virtual void setGameOption(unsigned commandId, bool value);

    // --- desktop commands: empty here, the desktop handlers fill them
    virtual void showViewFilterDialog() {}
    virtual void unnamedCommand1() {}
    virtual void showLuckySpin() {}
    virtual void showCashier() {}
    virtual void showChangeEmailDialog() {}
    virtual void unnamedCommand2() {}
    virtual void showChangePasswordDialog() {}
    virtual void showChangeAddressDialog() {}
    virtual void showHandByNumberDialog() {}
    virtual void showHandHistoryDialog() {}
    virtual void showConnectionStateDialog() {}
    virtual void showSupportDialog() {}
    virtual void showAboutDialog() {}
    virtual void showTournamentSearchDialog() {}
    virtual void showMyTournamentsDialog() {}
    virtual void showHotKeysDialog() {}
    virtual void showActivateAccountDialog() {}
    virtual void showNewAccountDialog() {}
    virtual void showAvatarDialog() {}
    virtual void showVerificationDialog() {}
    virtual void showPlayerSearchDialog() {}
    virtual void showQuickSeatingDialog() {}
    virtual void confirmApplicationClose() {}
    virtual void showVipStatusDialog() {}
    virtual void showOptionsDialog() {}
    virtual void unnamedCommand3() {}
    virtual void unnamedCommand4() {}
    virtual void showHandsHistoryOptionsDialog() {}
    virtual void showPersonalStatisticsDialog() {}
    virtual void unnamedCommand5() {}
    virtual void showTableThemesDialog() {}
    virtual void showRatesSliderDialog() {}
    virtual void showResponsibleGamingDialog() {}

    // --- what the derived lobbies and the tests read
    const GameTypeListView& currentListView() const { return m_currentListView; }
    utils::TTContainer<CTableInfo>& tables() { return m_tables; }
    utils::TTContainer<CTournamentInfo>& tournaments() { return m_tournaments; }
    const std::map<unsigned, CTournamentInfoEx>& tournamentsById() const { return m_tournamentsById; }
    const std::map<int, bool>& initialListRequests() const { return m_initialListRequests; }
    const std::map<int, CToggledControlsBarPanel*>& gameTypeTabBars() const { return m_gameTypeTabBars; }
    const std::vector<GameTypeTabButton*>& gameTypeTabButtons() const { return m_gameTypeTabButtons; }
    bool playMoneyMode() const { return m_playMoneyMode; }
    int listTimerId() const { return m_listTimerId; }
    int clockTimerId() const { return m_clockTimerId; }
    int statsTimerId() const { return m_statsTimerId; }
    int tablesListInterval() const { return m_tablesListInterval; }
    int tournamentsListInterval() const { return m_tournamentsListInterval; }
    int statsInterval() const { return m_statsInterval; }
    IMainLobbyModel* lobbyModel() const;
    // The session the lobby was made with (its panels are made with it).
    cdm::IClientSessionState* lobbySession() const override { return m_lobbySession; }
    // --- ILobbyWindow
    cc::CNotificationPump* lobbyPump() const override { return m_notificationPump; }
    gui::IPokerDialog& lobbyDialog() override { return *this; }
    gui::CPokerDialogsHolder& lobbyHolder() override { return *this; }
    // The skin strings hold "dlg.mainlobby.btn-gt-with-count": the tabs show counts and the lobby
    // asks for the full lists once to count them.
    bool hasCountFlag() const;
    // The source of the short delay of the statistics request after a login (null: the C library's).
    void setRandomSource(cdm::IRandomSource* source);

protected:
    gui::CResLoader& bannerResLoader() const override { return resLoader(); }

    using CButtonPtr = std::unique_ptr<scl::IButton>;
    using CStaticPtr = std::unique_ptr<scl::IStatic>;
    using CCheckPtr = std::unique_ptr<scl::ICheckBox>;

    // Filter bar.
    CCheckPtr m_chkHideFull, m_chkHideEmpty, m_chkShowReg, m_chkHidePlayMoney, m_chkUseFilter;
    CButtonPtr m_btnFilter;
    std::unique_ptr<scl::IEdit> m_edtNameFilter;
    CStaticPtr m_stFilterBackground;
    CButtonPtr m_btnPlayMoney;
    // Statistics and clock.
    CStaticPtr m_lblTables, m_lblCapTables, m_lblOnline, m_lblCapOnline, m_lblSeated, m_lblCapSeated,
        m_lblCapTime, m_lblTime, m_lblTablesList;
    // Game-type tabs.
    std::array<CButtonPtr, kGameTypeTabCount> m_gameTypeTabs;
    scl::CButtonsGroup m_gameTypeButtonsGroup;
    std::map<int, CToggledControlsBarPanel*> m_gameTypeTabBars;
    // Sub-tab rows.
    std::array<CButtonPtr, 4> m_moneyTypeTabs;
    scl::CButtonsGroup m_moneyTypeGroup;
    std::array<CButtonPtr, 4> m_potTypeTabs;
    scl::CButtonsGroup m_potTypeGroup;
    std::array<CButtonPtr, 5> m_scheduledTypeTabs;
    scl::CButtonsGroup m_scheduledTypeGroup;
    std::array<CButtonPtr, 6> m_sngTypeTabs;
    scl::CButtonsGroup m_sngTypeGroup;
    std::array<CButtonPtr, 3> m_specialTournTypeTabs;
    scl::CButtonsGroup m_specialTournTypeGroup;
    std::array<CButtonPtr, 5> m_stakesTabs;
    scl::CButtonsGroup m_stakesGroup;
    std::array<CButtonPtr, 5> m_groupActivityTabs;
    scl::CButtonsGroup m_groupActivityGroup;
    // Account buttons.
    CButtonPtr m_btnCashier, m_btnLogin, m_btnLogout, m_btnAccountExtra, m_btnLuckySpin;
    // Banners.
    std::unique_ptr<scl::IBanner> m_bannerInfo;
    std::array<std::unique_ptr<scl::IBanner>, 4> m_banners;
    // Jackpot and player area.
    CStaticPtr m_stJackpotBackground, m_stJackpotLabel;
    CStaticPtr m_stPlayerAvatar, m_stPlayerInfoImage, m_stAvatarMask, m_stPlayerRatingText,
        m_stPlayerRatingImageLabel;
    gui::CPlayerRating m_playerRating;
    CStaticPtr m_stPlayerNick, m_stPlayerLevelText, m_stPlayerPlayMoney, m_stPlayerRealMoney,
        m_stPlayerCustomMoney1, m_stPlayerCustomMoney2, m_stPlayerRatingLabel, m_stPlayerLevelLabel,
        m_stPlayerPlayMoneyLabel, m_stPlayerRealMoneyLabel, m_stPlayerCustomMoney1Label,
        m_stPlayerCustomMoney2Label;
    std::unique_ptr<scl::IRichEdit> m_chatWindow;
    gui::IPokerPanel* m_customTextMessagePanel = nullptr;
    // Layout and its groups (0: none registered).
    gui::CResizableLayout m_layout;
    std::vector<long> m_layoutGroupIds;
    long m_potTypeTabsLayoutGroup = 0, m_scheduledTypeTabsLayoutGroup = 0, m_sngTypeTabsLayoutGroup = 0,
         m_specialTournTypeTabsLayoutGroup = 0, m_stakesTabsLayoutGroup = 0,
         m_groupActivityTabsLayoutGroup = 0, m_filterControlsLayoutGroup = 0;
    long m_gameTablesListLayoutGroup = 0, m_chineseTablesListLayoutGroup = 0,
         m_chineseOFTablesListLayoutGroup = 0, m_allGamesListLayoutGroup = 0,
         m_privateTablesListLayoutGroup = 0, m_tournamentsListLayoutGroup = 0, m_sitAndGoListLayoutGroup = 0,
         m_spinAndGoListLayoutGroup = 0, m_myTournamentsListLayoutGroup = 0;
    long m_topTabsLayoutGroup = 0;
    std::vector<GameTypeTabButton*> m_gameTypeTabButtons;
    // Timers and their periods.
    int m_listTimerId = 2001;
    int m_clockTimerId = 2002;
    int m_statsTimerId = 2003;
    int m_tablesListInterval = 30000;
    int m_tournamentsListInterval = 600000;
    int m_statsInterval = 30000;
    // Lists.
    GameTypeListView m_currentListView;
    // Game code (-1: the tournaments) -> its first list arrived.
    std::map<int, bool> m_initialListRequests;
    CTournamentInfoEx m_selectedTournament;
    bool m_playMoneyMode = true;
    // The money tab was pushed while the room's default money was unknown (its currencies not in).
    bool m_moneyTypeAwaitsDefault = false;
    // The start's tab is settled: the player pressed a tab, or the first full lists were looked at.
    bool m_startTabSettled = false;
    // The header's table count from the tables list (set once a tables list was counted).
    bool m_tablesCounted = false;
    uint64_t m_countedTables = 0;
    scl::CColor m_playMoneyTextColor = scl::CColor(0u);
    utils::TTContainer<CTableInfo> m_tables;
    utils::TTContainer<CTournamentInfo> m_tournaments;
    std::map<unsigned, CTournamentInfoEx> m_tournamentsById;
    std::vector<scl::CColor> m_ratingColors;

private:
    // The filter criteria of the view written into filter (the view's own filter or a copy of it).
    void writeFilter(const GameTypeListView& view, utils::TTFilter& filter);
    // The process-wide filter of the view's kind (null for kind 0).
    static utils::TTFilter* staticFilter(const GameTypeListView& view);
    // A never-saved copy of the view's filter with the lobby's choices written in (tab counts).
    std::unique_ptr<utils::TTFilter> countingFilter(const GameTypeListView& view);
    // The records of a fill, before filtering.
    void collectTables(unsigned gameCode, utils::TTContainer<CTableInfo>& tables,
                       const GameTypeListView& view);
    void collectTournaments(utils::TTContainer<CTournamentInfo>& tournaments, const GameTypeListView& view);
    // The player's open tables and the "MyTables" criteria taken from source into target.
    void collectMyTables(utils::TTContainer<CTableInfo>& tables, const utils::TTFilter* source,
                         utils::TTFilterPlayerTables& target);
    // The filtered count of a tab's view, on copies of the filters.
    int countTables(const GameTypeListView& view, int gameCode);
    int countTournaments(const GameTypeListView& view);
    void recountTournamentTabs();
    // Once the first full lists are in: a start on a tab whose list is empty (the saved tab, its
    // game gone from the room) moves to the first tab that lists entries; the saved choice stays.
    void openOnATabWithEntries();
    // Whether the stakes row's choice applies to the shown list: a tables list, or a tournaments
    // list whose type row shows the stakes row.
    bool stakesRowApplies() const;
    // The stakes row pushes the tab of the shown list's filter (the Buy-in pop-up edits the same
    // choice; none pushed when no single tab names it).
    void showFilterStakesInRow();

    // The groups of the sub-tab rows and the filter controls: registered, or on a reload given the
    // controls' new windows.
    void placeTabRowGroups(bool reload);
    void refreshLayoutGroup(long group, const gui::CResizableLayout::Section& section);
    // The server's time on the clock label, in the strings' time format.
    void showServerTime();
    // Shows or hides the stakes and special-tournament rows, then lays the rows out again.
    void showSubRows(bool stakes, bool special);
    // The skin's controls of one part of the lobby (LoadSkin's steps).
    void loadFilterControls();
    void loadTabRows();
    void loadAccountArea();

    std::unique_ptr<IMainLobbyModel> m_ownModel;
    cdm::IClientSessionState* m_lobbySession = nullptr;
    cdm::IRandomSource* m_randomSource;
};

} // namespace Poker::forms
