#pragma once

#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cstatusbar.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::forms
{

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
                   public scl::IStaticEvents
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

    // --- closing and window events
    bool canClose(int result);
    bool formMayClose() override;
    bool confirmClose(bool ask, bool logout);
    void formClosed(int result) override;
    void formActivated() override;
    void formDeactivated() override;
    void formActivated(bool active, bool flag);
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void liveResizeStarted(const scl::CPosition& rect) override;
    void liveResizeFinished(const scl::CPosition& rect, bool sizeChanged) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // A section of the lobby's layout changed its height by delta: the controls below it follow.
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
    void togglePlayMoney();
    void onTimerFired(scl::CTimer* timer) override;

    // Operations the later lobby parts fill.
    virtual void requestLists(bool /*force*/) {}
    virtual void refreshList() {}
    virtual void updatePlayerInfo() {}
    virtual void updateSelectedTournamentDetails() {}
    virtual void updateConnectionState() {}
    virtual bool isTablesTab(int tab) const;
    virtual bool isTournamentsTab(int tab) const;
    virtual bool isGridVisible(int tab) const;

    // --- skin helpers
    void loadAutoAdjustTag(const lum::base::CStringUtf8& path, scl::IWindow* window);
    void loadColorAttribute(const lum::base::CStringUtf8& relativePath,
                            const lum::base::CStringUtf8& attribute, scl::CColor* color);
    void loadRatingColors();

    // --- event processors
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}
    int gridRowCount(scl::CGrid*) override { return 0; }
    lum::base::CStringUtf8 gridRowColData(scl::CGrid*, int, const lum::base::CStringUtf8&) override
    {
        return lum::base::CStringUtf8();
    }
    int getSinkCode() override { return 1024; }

    // --- what the tests and the program read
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
    void loadGrids();
    void loadLabelStyles();
    void loadTabRows();
    void loadLobbyTypeTabs();
    void loadMoneyTypeTabs();
    void fillLateGroups();
    void loadServerStateControls();
    void loadGridColors();
    void applyDefaultSorts();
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
    bool coversRect(scl::IWindow* window, const scl::CPosition& rect) const;
    void switchBanners(bool show, const scl::CPosition& rect, gui::IPokerDialog* other);

    using CButtonPtr = std::unique_ptr<scl::IButton>;
    using CStaticPtr = std::unique_ptr<scl::IStatic>;
    using CCheckPtr = std::unique_ptr<scl::ICheckBox>;

    scl::CStatusBar m_statusBar;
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
    // Comment and chat.
    CStaticPtr m_stLabelComment, m_stComment;
    std::unique_ptr<scl::IRichEdit> m_chatWindow;
    // Server state.
    std::array<CStaticPtr, 8> m_serverState;
    bool m_serverStateControlsLoaded = false;
    // Grids, in the order of their loading.
    std::array<std::unique_ptr<scl::CGrid>, 11> m_grids;
    // Child panels.
    gui::IPokerPanel* m_languageButtonPanel = nullptr;
    gui::IPokerPanel* m_moreMenuPanel = nullptr;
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
    // Play money.
    bool m_playMoneyShown = true;
    scl::CColor m_playMoneyButtonColor = scl::CColor(0u);
    // Skin data.
    std::vector<scl::CColor> m_ratingColors;
    CLabelStyle m_tableLabelStyle;
    CLabelStyle m_tournamentLabelStyle;
    // The rectangles of the dialogs shown over the lobby.
    std::map<gui::IPokerDialog*, scl::CPosition> m_coveringRects;
    bool m_resizing = false;
    lum::base::CStringUtf8 m_statusText;
};

} // namespace Poker::forms
