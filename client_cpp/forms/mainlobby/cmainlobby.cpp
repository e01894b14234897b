/*
 * Builds the lobby window's control objects, takes the window through start-up, skin reload and
 * destruction, and finds controls by control id or skin path. The constructor creates the controls
 * without loading them, and InitDialog then picks the default tabs and starts the timers.
 * ReloadSkin notes what the player sees, lets the base class reload, and puts the state back in an
 * order where later steps rely on earlier ones. The manager and factory are process-wide pointers
 * set from outside, and the code here tests them for null before each use.
 */
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/lobbymenubar.h"
#include "forms/mainlobby/mainlobbyhelpers.h"

#include "clientcore/settings/cappsettings.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"

#include <QCoreApplication>
#include <QTime>

#include <set>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;
using lum::base::xml::EXmlNullNode;
using namespace mainlobby;

namespace
{

lum::base::logging::CLogger s_lobbyLogger("Forms.MainLobby");

// These pointers are borrowed: nothing here deletes them, and setting a new one simply replaces
// the old. They are null until their setter has run.
IMainLobbyManager* s_lobbyManager = nullptr;
IMainLobbyFactory* s_lobbyFactory = nullptr;
gui::IPokerDialog* s_mainLobbyDialog = nullptr;
std::function<void()> s_lobbyQuit;

} // namespace

void setMainLobbyServices(IMainLobbyManager* manager, IMainLobbyFactory* factory)
{
    s_lobbyManager = manager;
    s_lobbyFactory = factory;
}

IMainLobbyManager* mainLobbyManager()
{
    return s_lobbyManager;
}

IMainLobbyFactory* mainLobbyFactory()
{
    return s_lobbyFactory;
}

// Passing an empty function brings back the default way of quitting, because quitMainLobbyLoop
// tests the function before it calls it.
void setMainLobbyQuit(std::function<void()> quit)
{
    s_lobbyQuit = std::move(quit);
}

void quitMainLobbyLoop()
{
    // A quit function that was set replaces QCoreApplication::quit() and does not run in addition
    // to it, so it has to end the loop by itself.
    if (s_lobbyQuit)
        s_lobbyQuit();
    else
        QCoreApplication::quit();
}

void setMainLobbyDialog(gui::IPokerDialog* lobby)
{
    s_mainLobbyDialog = lobby;
}

gui::IPokerDialog* mainLobbyDialog()
{
    return s_mainLobbyDialog;
}

CMainLobby::CMainLobby(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true),
      m_layout([this](gui::CResizableLayout*, int delta) { onLayoutResized(delta); }),
      m_lobbySession(dataModel)
{
    // Each helper wraps the new control in a unique_ptr at once, so the lobby owns it from the
    // start. Check boxes and buttons report to the lobby, while labels start with no event
    // processor; the few that answer clicks are given one further down.
    const auto check = [this] { return CCheckPtr(scl::ICheckBox::createInstance(0, this)); };
    const auto plain = [this] { return CButtonPtr(scl::IButton::createInstance(0, this)); };
    const auto tab = [this] { return CButtonPtr(scl::IButton::createInstance(0, this, true)); };
    const auto label = [] { return CStaticPtr(scl::IStatic::createInstance(0, nullptr)); };
    m_chkHideFull = check();
    m_chkHideEmpty = check();
    m_chkShowReg = check();
    m_chkHidePlayMoney = check();
    m_chkUseFilter = check();
    m_btnFilter = plain();
    m_edtNameFilter.reset(scl::IEdit::createInstance(0, this));
    m_stFilterBackground = label();
    m_btnPlayMoney = plain();
    m_btnCustMoney1 = plain();
    m_btnMyTournaments = plain();
    m_btnSupport = plain();
    // The list holds the addresses of the members, so each new label lands in the member itself. A
    // list of the pointers' values would not work, as a unique_ptr cannot be copied.
    for (CStaticPtr* s :
         {&m_lblTables, &m_lblCapTables, &m_lblTablesNonEmpty, &m_lblCapTablesNonEmpty, &m_lblOnline,
          &m_lblCapOnline, &m_lblSeated, &m_lblCapSeated, &m_lblCapTime, &m_lblTime, &m_stConnectionState,
          &m_lblTablesList, &m_lblTableDetails, &m_lblAnnouncements, &m_lblTournamentsList, &m_lblTableName,
          &m_lblTableInfo, &m_stLabelComment, &m_stComment})
        *s = label();
    for (CButtonPtr* b : tabButtonMembers())
        *b = tab();
    for (CButtonPtr* b :
         {&m_btnGoto, &m_btnWaitList, &m_btnMySpinTournament, &m_btnSpinAndGoRules, &m_btnLogin, &m_btnLogout,
          &m_btnChat, &m_btnOffers, &m_btnWallet, &m_btnSettings, &m_btnNotifications, &m_btnMore})
        *b = plain();
    // The lobby is made the event processor of every banner here, before any page is loaded into
    // one by loadBanner.
    for (auto& banner : m_banners)
    {
        banner.reset(scl::IBanner::createInstance(0));
        banner->setEventProcessor(this);
    }
    m_chatWindow.reset(scl::IRichEdit::createInstance(0, this));
    for (auto& b : m_btnGameTypeTabs)
        b = tab();
    m_btnCashier = plain();
    for (CStaticPtr* s : playerStaticMembers())
        *s = label();
    // The player area's statics that answer a click: the avatar, level, rating and money.
    for (CStaticPtr* s : {&m_stPlayerAvatar, &m_stPlayerInfoImage, &m_stPlayerLevelTxt, &m_stPlayerLevelLabel,
                          &m_stPlayerRatingTxt, &m_stPlayerRatingImgLabel, &m_stPlayerRatingLabel,
                          &m_stPlayerRealMoneyLabel, &m_stPlayerRealMoney, &m_stPlayerPlayMoney,
                          &m_stPlayerPlayMoneyLabel, &m_stPlayerFilteredMoney, &m_stPlayerFilteredMoneyLabel})
        (*s)->setEventProcessor(this);
    for (auto& s : m_serverState)
        s = label();
    // The position in this array matters: grid() pairs entry i with kLobbyGrids[i] to find a grid
    // by its control id.
    for (auto& grid : m_grids)
        grid = std::make_unique<scl::CGrid>(this);
    m_gridSpare1 = std::make_unique<scl::CGrid>(this);
    m_ownModel = makeMainLobbyModel(dataModel);
    createOwnDetailsControls();
    // A virtual call in a constructor reaches this class's own skinPath(), so the two paths are
    // "/mainlobby/promotions_panel" and "/mainlobby/rewards_panel" even if a derived class
    // overrides it.
    m_promotionsPanel =
        std::make_unique<CPromotionsBannerPanel>(dataModel, pump, skinPath() + "/promotions_panel");
    m_rewardsPanel = std::make_unique<CPromotionsBannerPanel>(dataModel, pump, skinPath() + "/rewards_panel");
    m_gridColors.fill(scl::CColor(0xFFFF0000u));
    // The program entry owns the window: closing it never deletes it.
    m_deleteOnClose = false;
}

// Child panels and casino tabs are taken down first and the lobby's own window last, so that they
// go while the window they belong to still exists.
CMainLobby::~CMainLobby()
{
    // A lobby that never closed (the loop ended without it) still holds its child panels.
    closeTableItemPanels();
    destroyPanel(m_languageButtonPanel);
    destroyPanel(m_moreMenuPanel);
    for (gui::IPokerPanel** panel :
         {&m_cashierButtonPanel, &m_jackpotPanel, &m_spinAndGoPanel, &m_walletPanel, &m_gameTypeBannerPanel,
          &m_casinoPanel, &m_customTextMessagePanel, &m_tournamentDetailsPanel})
        destroyPanel(*panel);
    for (gui::IPokerPanel*& panel : m_filterPanels)
        destroyPanel(panel);
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        // The map stores the derived bar type, so a base-class copy is handed to destroyPanel. The
        // entry is set to null first, so code that looks up the bar during its destruction finds
        // null and not a bar that is going away.
        gui::IPokerPanel* panel = bar;
        bar = nullptr;
        destroyPanel(panel);
    }
    // The group is emptied before its buttons are deleted, as it refers to them by plain pointer.
    // The buttons themselves are owned through m_casinoTabButtons, which is why they are deleted
    // by hand here.
    m_casinoTabs.clear();
    for (scl::IButton* b : m_casinoTabButtons)
        delete b;
    m_casinoTabButtons.clear();
    // Both views are reset explicitly because members are otherwise destroyed only after the
    // destructor's body, which would be after destroyWindow().
    m_promotionsPanel.reset();
    m_rewardsPanel.reset();
    destroyWindow();
}

gui::CResLoader& CMainLobby::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMainLobby::stringBundle() const
{
    return clientStrings();
}

// --- lifecycle

void CMainLobby::InitDialog()
{
    // A std::exception from any step below ends in the handler, which logs it, shows the player
    // the text and closes the form with -1. The steps after the failing one do not run, so the
    // timers may not have been started by then.
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        loadCountryFlags();
        chooseDefaultMoneyType();
        // The money-type tabs start hidden. The play-money button is the money choice of the
        // lists: the filter bar shows it from the start (hidden, it came only with a later view
        // change, while the lists already followed it).
        for (scl::IButton* b : {m_btnMoneyTypePlayMoney.get(), m_btnMoneyTypeRealMoney.get(),
                                m_btnMoneyTypeCashGamePoints.get(), m_btnMoneyTypeAll.get()})
            if (lobbyHasWindow(scl::WIN(b)))
                scl::WIN(b)->showWindow(false);
        // Pairs each filter group with its "all" button. A pushed index below 0 means the group
        // has no choice yet; a group that already has a pushed tab keeps it.
        const std::pair<scl::CButtonsGroup*, scl::IButton*> alls[] = {
            {&m_potTypeTabs, m_btnPotTypeAll.get()},
            {&m_scheduledTypeTabs, m_btnScheduledTypeAll.get()},
            {&m_sngTypeTabs, m_btnSngTypeAll.get()},
            {&m_specialTournTypeTabs, m_btnSpecialTournTypeAll.get()},
            {&m_stakesTabs, m_btnStakesAll.get()},
            {&m_groupActivityTabs, m_btnGroupActivityAll.get()}};
        for (const auto& [group, all] : alls)
            if (group->getPushedIdx() < 0)
                group->push(all);
        updateGameTypeView();
        updatePlayerInfo();
        updateSelectedTournamentDetails();
        startUpdateTimers();
        // The handler is called once by hand so that the clock shows a time at once and not only
        // after the first 1000 ms.
        if (scl::CTimer* clock = setTimer(kClockTimer, 1000, true))
            onTimerFired(clock);
        if (lobbyHasWindow(lobbyWin(m_btnCustMoney1)))
            lobbyWin(m_btnCustMoney1)->showWindow(false);
        lobbyWin(m_btnLobbyTypePoker)->showWindow(true);
        lobbyWin(m_btnLobbyTypeCasino)->showWindow(true);
        if (cc::CAppSettings().getBool("Lobby/ShowLobbyChatOnStartup", false))
            postCall([this] { openChatAfterStart(); }, true);
        updateConnectionState();
        enableControlsNow();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_lobbyLogger, "The lobby cannot start: " + CStringUtf8(e.what()));
        showError(gui::CSkinLS::errorText(e) + "\n" +
                      gui::CSkinLS::getText("common-string.app-will-terminate"),
                  kLobbyCaption);
        closeForm(-1);
    }
}

// The factory is tested when the posted call runs and not when it is posted, so without a factory
// at that moment no chat opens.
void CMainLobby::openChatAfterStart()
{
    if (s_lobbyFactory)
        s_lobbyFactory->openLobbyChat(*this);
}

// Everything read before the base class call is state that the reload would lose, and everything
// after it puts that state back. A new piece of view state that must outlive a skin change needs
// both halves.
void CMainLobby::ReloadSkin(bool reloadResources)
{
    // Entry i of this array goes with pushed[i], so the array, the size of pushed and both loops
    // must agree on nine groups. The casino tabs are not among them.
    scl::CButtonsGroup* const groups[] = {&m_gameTypeTabs,      &m_moneyTypeTabs, &m_potTypeTabs,
                                          &m_scheduledTypeTabs, &m_sngTypeTabs,   &m_specialTournTypeTabs,
                                          &m_stakesTabs,        &m_lobbyTypeTabs, &m_groupActivityTabs};
    int pushed[9];
    for (size_t i = 0; i < 9; ++i)
        pushed[i] = groups[i]->getPushedIdx();
    // A button without a window is noted as not shown, so if the new skin does give it a window,
    // it is hidden after the reload.
    std::vector<std::pair<scl::IButton*, bool>> lobbyTypeShown;
    for (size_t i = 0; i < m_lobbyTypeTabs.size(); ++i)
    {
        scl::IButton* b = m_lobbyTypeTabs.buttonAt(i);
        lobbyTypeShown.emplace_back(b, lobbyHasWindow(scl::WIN(b)) && !scl::WIN(b)->isHidden());
    }
    // The money-type tabs keep their shown state over the reload (hidden from the start, they
    // would otherwise come back over the clock).
    std::vector<std::pair<scl::IButton*, bool>> moneyTypeShown;
    for (scl::IButton* b : {m_btnMoneyTypePlayMoney.get(), m_btnMoneyTypeRealMoney.get(),
                            m_btnMoneyTypeCashGamePoints.get(), m_btnMoneyTypeAll.get()})
        moneyTypeShown.emplace_back(b, lobbyHasWindow(scl::WIN(b)) && !scl::WIN(b)->isHidden());
    // The load sets the skin's default sorts: the player's sorts and selected row outlive it.
    struct CKeptSort
    {
        scl::CGrid* grid;
        CStringUtf8 column;
        bool ascending;
    };
    // Only grids that have a window are noted. The sort is put back after the reload only where
    // the grid still has that column, since the new skin may describe other columns; otherwise the
    // skin's default sort stays.
    std::vector<CKeptSort> sorts;
    for (auto& grid : m_grids)
        if (grid->isWindow())
            sorts.push_back({grid.get(), grid->sortColumnId(), grid->sortAscending()});
    // The selection is kept as a record id and not as a row number, because the lists may be
    // filtered and sorted again before it is restored and the same record can then stand in
    // another row.
    const uint32_t selectedId = selectedListId();
    closeTableItemPanels();
    destroyPanel(m_moreMenuPanel);
    gui::CWidgetPokerDialog::ReloadSkin(reloadResources);
    for (const CKeptSort& kept : sorts)
        if (kept.grid->isWindow() && kept.grid->findColumn(kept.column) >= 0)
            kept.grid->setSortColumn(kept.column, kept.ascending);
    for (const auto& [b, shown] : moneyTypeShown)
        if (lobbyHasWindow(scl::WIN(b)))
            scl::WIN(b)->showWindow(shown);
    loadCountryFlags();
    // An index of -1 means that nothing was pushed before the reload, and the group is then left
    // as the load made it.
    for (size_t i = 0; i < 9; ++i)
        if (pushed[i] >= 0)
            groups[i]->pushByIdx(static_cast<unsigned>(pushed[i]));
    for (const auto& [b, shown] : lobbyTypeShown)
        if (lobbyHasWindow(scl::WIN(b)))
            scl::WIN(b)->showWindowImmediately(shown);
    // Repeats the colour part of togglePlayMoney without its flip of m_playMoneyShown. Calling the
    // toggle here would show play money again, although the player had it hidden.
    if (!m_playMoneyShown)
    {
        scl::CFont font = scl::WIN(m_btnPlayMoney.get())->font();
        font.setColor(scl::CColor(0xFFFFFFFFu));
        scl::WIN(m_btnPlayMoney.get())->setFont(font);
        refreshList();
    }
    updatePlayerInfo();
    // The visible grids lose their selection before the tournament details are updated. The
    // player's row is selected again further down from selectedId, which was read before the
    // reload.
    if (isTournamentsTab(m_activeTabIndex))
        for (auto& grid : m_grids)
            if (lobbyHasWindow(scl::WIN(grid.get())) && scl::WIN(grid.get())->isVisible())
                grid->clearSelection();
    updateSelectedTournamentDetails();
    // The press is left out only in the poker lobby with no game type pushed. In the casino lobby
    // it is made even when no game type is pushed.
    if (m_gameTypeTabs.getPushedIdx() >= 0 || !isPokerLobby())
        pressGameTypeButton(m_gameTypeTabs.getPushedID(), 0);
    updateGameTypeView();
    // This must follow updateGameTypeView, because the search for the row depends on the active
    // tab and on its grid being visible.
    selectListEntry(selectedId);
    changeGameTypeBanner(!resLoader().isScaled());
    // Without casino tabs the panel simply goes to the top. With tabs, each is raised in turn,
    // which leaves the first one lowest among them; placing the panel under that one keeps it
    // above the other controls but below every tab.
    if (m_casinoPanel && lobbyHasWindow(scl::WIN(m_casinoPanel)) && !scl::WIN(m_casinoPanel)->isHidden())
    {
        if (m_casinoTabButtons.empty())
            scl::WIN(m_casinoPanel)->raise();
        else
        {
            for (scl::IButton* b : m_casinoTabButtons)
                if (lobbyHasWindow(scl::WIN(b)))
                    scl::WIN(b)->raise();
            scl::WIN(m_casinoPanel)->stackUnder(scl::WIN(m_casinoTabButtons.front()));
        }
    }
    // The shown web views stay above the reloaded controls.
    for (scl::IWindow* view : {scl::WIN(m_promotionsPanel.get()), scl::WIN(m_rewardsPanel.get()),
                               m_gameTypeBannerPanel ? scl::WIN(m_gameTypeBannerPanel) : nullptr})
        if (view && lobbyHasWindow(view) && !view->isHidden())
            view->raise();
    // An open pop-up stays above them.
    if (m_moreMenuPanel && lobbyHasWindow(scl::WIN(m_moreMenuPanel)))
        scl::WIN(m_moreMenuPanel)->raise();
}

// The result 0 stands for "nothing selected", and selectListEntry returns at once on it. The
// grid's row counts filtered records, so it is looked up with FltAt. A row beyond the list also
// gives 0: with row 7 selected and only 5 filtered records left, there is no record to name.
uint32_t CMainLobby::selectedListId() const
{
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    if (row < 0)
        return 0;
    const auto at = static_cast<size_t>(row);
    if (isTournamentsTab(m_activeTabIndex))
        return at < m_tournaments.FltCount() ? m_tournaments.FltAt(at).m_id : 0;
    return at < m_tables.FltCount() ? m_tables.FltAt(at).m_tableId : 0;
}

void CMainLobby::selectListEntry(uint32_t id)
{
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    if (id == 0 || !grid || !grid->isWindow())
        return;
    // The sort has to come before the lookup, because the index found is used as the grid's row.
    // Sorting afterwards would move the records, and the row would then belong to another one. A
    // negative index means that the list does not hold the id, and the selection stays as it is.
    applyVisibleSort();
    const int row =
        isTournamentsTab(m_activeTabIndex) ? m_tournaments.GetIdxById(id) : m_tables.GetIdxById(id);
    if (row < 0)
        return;
    grid->selectRow(row);
    grid->scrollToRow(row);
}

void CMainLobby::ApplyBorderless(bool borderless)
{
    // The size grip is only ever turned off here. A call with borderless true changes nothing, and
    // so does one made before the status bar has a window.
    if (!borderless && m_statusBar.isWindow())
        m_statusBar.setSizeGripEnabled(false);
}

int CMainLobby::menuBarHeight() const
{
    // Gives the height the frame needs for both bars: a menu bar of 24 and a status bar of 20 give
    // 44. Code that places controls below the menu needs mainMenuBarHeight() instead, which leaves
    // out the status bar.
    int height = gui::CWidgetPokerDialog::menuBarHeight();
    if (m_statusBar.isWindow())
        height += m_statusBar.windowRect().height;
    return height;
}

void CMainLobby::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& path, scl::IBanner* banner)
{
    // The base class loads the control first, and the page is asked for only if the banner has a
    // window after that.
    gui::CBannerContainer::loadBanner(form, controlId, path, banner);
    if (s_lobbyManager && banner && scl::WIN(banner)->isWindow())
        s_lobbyManager->loadBannerPage(banner);
}

// The money tab and play-money mode of the room's default money. Before the room's currencies are in
// the default is unknown: the "all" tab stands in until they arrive (a saved tab stays).
void CMainLobby::chooseDefaultMoneyType()
{
    // The money type is a character code held in an integer. Both 0, which also stands for a lobby
    // without a manager, and '_' count as not known yet.
    const int32_t moneyType = s_lobbyManager ? s_lobbyManager->defaultMoneyType() : 0;
    const bool known = moneyType != '_' && moneyType != 0;
    if (m_moneyTypeTabs.getPushedIdx() < 0 || m_moneyTypeAwaitsDefault)
    {
        scl::IButton* pushed = moneyType == 'P'   ? m_btnMoneyTypePlayMoney.get()
                               : moneyType == 'R' ? m_btnMoneyTypeRealMoney.get()
                               : moneyType == 'A' ? m_btnMoneyTypeCashGamePoints.get()
                                                  : m_btnMoneyTypeAll.get();
        m_moneyTypeTabs.push(pushed);
        m_moneyTypeAwaitsDefault = !known;
    }
    // The player's own choice holds across logins and starts; without one a real-money room
    // starts with play money hidden.
    const cc::CAppSettings settings;
    if (settings.contains(kPlayMoneyShownKey))
    {
        // togglePlayMoney flips the current state and takes no target value, so the stored choice
        // is compared first. With the setting true and play money already shown, a toggle would
        // hide it.
        if (settings.getBool(kPlayMoneyShownKey, true) != m_playMoneyShown)
            togglePlayMoney();
    }
    else if (moneyType == 'R' && m_playMoneyShown)
        togglePlayMoney();
}

void CMainLobby::onCurrenciesUpdated()
{
    // When the flag is clear, the tab was pushed with a known default or was there before, and a
    // currency update must not change it.
    if (!m_moneyTypeAwaitsDefault)
        return;
    chooseDefaultMoneyType();
    // The flag is still set if the default remains unknown after this update. The list is then
    // left alone, and the next update tries again.
    if (!m_moneyTypeAwaitsDefault)
        refreshList();
}

// Flips the state, recolours the button and refreshes the list, but does not write the setting.
// This lets chooseDefaultMoneyType apply a default without recording it as the player's own
// choice.
void CMainLobby::togglePlayMoney()
{
    m_playMoneyShown = !m_playMoneyShown;
    scl::CFont font = scl::WIN(m_btnPlayMoney.get())->font();
    font.setColor(m_playMoneyShown ? m_playMoneyButtonColor : scl::CColor(0xFFFFFFFFu));
    scl::WIN(m_btnPlayMoney.get())->setFont(font);
    refreshList();
}

void CMainLobby::startUpdateTimers()
{
    // The manager's intervals are multiplied by 1000 for the timers, so 30 becomes 30000 ms.
    // Without a manager the members keep their initial values: 30000 ms for tables and statistics,
    // and 600000 ms for tournaments.
    if (s_lobbyManager)
    {
        m_tablesListUpdateInterval = s_lobbyManager->updateInterval("TablesListUpdateInterval", 30) * 1000;
        m_tournamentsListUpdateInterval =
            s_lobbyManager->updateInterval("TournamentsListUpdateInterval", 30) * 1000;
        m_lobbyStatsUpdateInterval = s_lobbyManager->updateInterval("LobbyStatsUpdateInterval", 30) * 1000;
    }
    // A statistics timer that already exists is left running, so calling this method again does
    // not put off its next tick. The list timer is set anew while it is in use, because its
    // interval depends on whether the active tab lists tournaments or tables.
    if (!findTimer(kLobbyStatsTimer))
        setTimer(kLobbyStatsTimer, m_lobbyStatsUpdateInterval, false);
    if (m_listTimerRunning)
        setTimer(kListTimer,
                 isTournamentsTab(m_activeTabIndex) ? m_tournamentsListUpdateInterval
                                                    : m_tablesListUpdateInterval,
                 true);
}

void CMainLobby::onTimerFired(scl::CTimer* timer)
{
    // A null timer gets the id 0, which matches none of the timers below. The branches do not
    // return early, so the base class is told of the timer in every case.
    const int id = timer ? timer->id() : 0;
    IMainLobbyModel* model = lobbyModel();
    // The lobby has many base classes, and converting it to void* through another one could give a
    // different address. Going through IPokerDialog fixes which address names this window as the
    // requester.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    if (id == kListTimer && isGridVisible())
        requestLists(true);
    if (id == kClockTimer && lobbyHasWindow(lobbyWin(m_lblTime)))
        scl::WIN(m_lblTime.get())->setText(clockText());
    if (id == kLobbyStatsTimer && model)
        model->requestLobbyState(requester);
    // The details timer serves both kinds of list, and the active tab decides which one: the
    // selected tournament's details here, or the selected table's state in the next branch.
    if (id == kDetailsTimer && isTournamentsTab(m_activeTabIndex))
        onSelectedTournamentTimer();
    if (id == kDetailsTimer && model && isGridVisible() && isTablesTab(m_activeTabIndex))
    {
        scl::CGrid* grid = visibleGrid(m_activeTabIndex);
        const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
        // The row is checked against the filtered list, as the list may have become shorter than
        // the grid's selection. No state is asked for in that case.
        if (row >= 0 && static_cast<size_t>(row) < m_tables.FltCount())
        {
            const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(row));
            model->requestTableState(table.m_tableId, requester);
            // A full table's wait list is joined at its game server: the details' button waits for it.
            if (model->isLoggedIn() && table.m_seats == table.m_plrs &&
                !model->isTableServerConnected(table.m_tableId))
                model->connectTableServer(table.m_tableId);
        }
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

// Runs at start-up and again after each skin reload, since the flags come from the skin's
// resources. Without a manager there is no country list, and null is passed on.
void CMainLobby::loadCountryFlags()
{
    loadLobbyCountryFlags(*m_grids[gridTableInfo], resLoader(), skinPath(),
                          s_lobbyManager ? s_lobbyManager->countries() : nullptr);
}

// Both maps are swapped into locals before anything is released, so a callback that removes a
// panel from the members cannot disturb the loops. The cells let go of their panels first, so that
// no grid cell still holds a panel when it is destroyed.
void CMainLobby::closeTableItemPanels()
{
    std::unordered_map<uint32_t, std::function<void()>> cells;
    cells.swap(m_tableItemCells);
    for (auto& [id, release] : cells)
        release();
    std::unordered_map<uint32_t, gui::IPokerPanel*> panels;
    panels.swap(m_tableItemPanels);
    for (auto& [id, panel] : panels)
        destroyPanel(panel);
}

// The player area's statics in their order of creation, with the jackpot's two.
std::vector<CMainLobby::CStaticPtr*> CMainLobby::playerStaticMembers() const
{
    // The constructor creates the labels through this list, so a new player-area label that is
    // left out would stay null. The const_cast lets a const method hand out addresses through
    // which the members can be filled.
    auto* self = const_cast<CMainLobby*>(this);
    return {&self->m_stPlayerAvatar,
            &self->m_stPlayerInfoImage,
            &self->m_stAvatarMask,
            &self->m_stPlayerNick,
            &self->m_stPlayerRatingImgLabel,
            &self->m_stPlayerRatingLabel,
            &self->m_stPlayerRatingTxt,
            &self->m_stPlayerLevelLabel,
            &self->m_stPlayerLevelTxt,
            &self->m_stPlayerPlayMoneyLabel,
            &self->m_stPlayerPlayMoney,
            &self->m_stPlayerRealMoneyLabel,
            &self->m_stPlayerRealMoney,
            &self->m_stPlayerCustomMoney1Label,
            &self->m_stPlayerCustomMoney1,
            &self->m_stPlayerCustomMoney2Label,
            &self->m_stPlayerCustomMoney2,
            &self->m_stPlayerFilteredMoneyLabel,
            &self->m_stPlayerFilteredMoney,
            &self->m_stPlayerBalanceTotalLabel,
            &self->m_stPlayerBalanceTotal,
            &self->m_stPlayerBalanceIngameLabel,
            &self->m_stPlayerBalanceIngame,
            &self->m_stPlayerBalanceAvailableLabel,
            &self->m_stPlayerBalanceAvailable,
            &self->m_stJackpotBackground,
            &self->m_stJackpotLabel};
}

std::vector<CMainLobby::CButtonPtr*> CMainLobby::tabButtonMembers() const
{
    // This list serves two purposes: the constructor creates the tab buttons from it, and button()
    // searches it. A tab button missing here would be neither created nor found by its id.
    auto* self = const_cast<CMainLobby*>(this);
    return {&self->m_btnLobbyTypePoker,
            &self->m_btnLobbyTypeCasino,
            &self->m_btnMoneyTypePlayMoney,
            &self->m_btnMoneyTypeRealMoney,
            &self->m_btnMoneyTypeCashGamePoints,
            &self->m_btnMoneyTypeAll,
            &self->m_btnPotTypeFixed,
            &self->m_btnPotTypePotLimit,
            &self->m_btnPotTypeUnlimited,
            &self->m_btnPotTypeAll,
            &self->m_btnScheduledTypeAll,
            &self->m_btnScheduledTypeRegular,
            &self->m_btnScheduledTypeFreeroll,
            &self->m_btnScheduledTypeSatellite,
            &self->m_btnScheduledTypeSpecial,
            &self->m_btnScheduledTypeSng,
            &self->m_btnSngTypeAll,
            &self->m_btnSngTypeSingleTable,
            &self->m_btnSngTypeMultipleTables,
            &self->m_btnSngTypeHeadsUp,
            &self->m_btnSngTypeSatellite,
            &self->m_btnSngTypeSpecial,
            &self->m_btnSpecialTournTypeAll,
            &self->m_btnSpecialTournTypeProDuel,
            &self->m_btnSpecialTournTypeSuperProBattle,
            &self->m_btnStakesAll,
            &self->m_btnStakesHigh,
            &self->m_btnStakesMedium,
            &self->m_btnStakesLow,
            &self->m_btnStakesMicro,
            &self->m_btnGroupActivityAll,
            &self->m_btnGroupActivity1,
            &self->m_btnGroupActivity2,
            &self->m_btnGroupActivity3,
            &self->m_btnGroupActivity4};
}

// Searches the tab buttons, the command buttons, the game-type tabs, the casino tabs and the web
// buttons, in that order, so the first match wins if two share an id. The lobby keeps ownership of
// the button returned, and null means that none has the id.
scl::IButton* CMainLobby::button(int ctrlId) const
{
    std::vector<CButtonPtr*> members = tabButtonMembers();
    auto* self = const_cast<CMainLobby*>(this);
    for (CButtonPtr* b :
         {&self->m_btnFilter, &self->m_btnPlayMoney, &self->m_btnCustMoney1, &self->m_btnMyTournaments,
          &self->m_btnSupport, &self->m_btnGoto, &self->m_btnWaitList, &self->m_btnMySpinTournament,
          &self->m_btnSpinAndGoRules, &self->m_btnLogin, &self->m_btnLogout, &self->m_btnChat,
          &self->m_btnOffers, &self->m_btnWallet, &self->m_btnSettings, &self->m_btnNotifications,
          &self->m_btnMore, &self->m_btnCashier})
        members.push_back(b);
    // Buttons without a window are passed over, so a control the skin did not load is not
    // returned.
    for (CButtonPtr* b : members)
        if (lobbyHasWindow(lobbyWin(*b)) && lobbyWin(*b)->ctrlID() == ctrlId)
            return b->get();
    for (const CButtonPtr& b : m_btnGameTypeTabs)
        if (lobbyHasWindow(lobbyWin(b)) && lobbyWin(b)->ctrlID() == ctrlId)
            return b.get();
    for (scl::IButton* b : m_casinoTabButtons)
        if (lobbyHasWindow(scl::WIN(b)) && scl::WIN(b)->ctrlID() == ctrlId)
            return b;
    for (const auto& web : m_webButtons)
        if (lobbyHasWindow(lobbyWin(web->button)) && lobbyWin(web->button)->ctrlID() == ctrlId)
            return web->button.get();
    return nullptr;
}

scl::CGrid* CMainLobby::grid(int ctrlId) const
{
    // The grid is returned whether or not it has a window, so callers must test that themselves.
    // The spare grid is not in this array and cannot be found here.
    for (size_t i = 0; i < m_grids.size(); ++i)
        if (kLobbyGrids[i].id == ctrlId)
            return m_grids[i].get();
    return nullptr;
}

scl::IStatic* CMainLobby::staticAt(const CStringUtf8& relativePath) const
{
    // Paths are relative to the lobby's skin node and must match exactly: "/lbltables" finds the
    // tables counter, while "/mainlobby/lbltables" gives null. Labels not listed, such as
    // m_lblCapOnline, cannot be reached this way.
    const std::pair<const char*, const CStaticPtr*> statics[] = {
        {"/lbltables", &m_lblTables},
        {"/lblcaptables", &m_lblCapTables},
        {"/lbltablesnonempty", &m_lblTablesNonEmpty},
        {"/lblcaptablesnonempty", &m_lblCapTablesNonEmpty},
        {"/lblonline", &m_lblOnline},
        {"/lblseated", &m_lblSeated},
        {"/lbltime", &m_lblTime},
        {"/st_connection_state", &m_stConnectionState},
        {"/st-filter-background", &m_stFilterBackground},
        {"/lbltableslist", &m_lblTablesList},
        {"/lbltablename", &m_lblTableName},
        {"/lbltabledetails", &m_lblTableDetails},
        {"/lblannouncements", &m_lblAnnouncements},
        {"/comment", &m_stComment}};
    for (const auto& [path, control] : statics)
        if (relativePath == path)
            return control->get();
    // The server state controls and kLobbyServerStatePaths run in parallel, so a change of order
    // in one has to be made in the other.
    for (size_t i = 0; i < m_serverState.size(); ++i)
        if (relativePath == kLobbyServerStatePaths[i])
            return m_serverState[i].get();
    return nullptr;
}

} // namespace Poker::forms
