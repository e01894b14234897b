#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/lobbyclosing.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "forms/mainlobby/lobbyplayerarea.h"
#include "forms/mainlobby/mainlobbyhelpers.h"

#include "clientcore/media/ccountrieslist.h"
#include "clientcore/media/ccountryflags.h"
#include "clientcore/media/iskinlookups.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/web/ibanneredformbase.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "records/room/ccountryinfo.h"
#include "scl/base/scltimer.h"
#include "scl/ui/imenuitem.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTime>
#include <QWidget>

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

IMainLobbyManager* s_lobbyManager = nullptr;
IMainLobbyFactory* s_lobbyFactory = nullptr;
gui::IPokerDialog* s_mainLobbyDialog = nullptr;
std::function<void()> s_lobbyQuit;

lum::base::logging::CLogger s_lobbyWindowLogger("Forms.MainLobby");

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

void setMainLobbyQuit(std::function<void()> quit)
{
    s_lobbyQuit = std::move(quit);
}

void quitMainLobbyLoop()
{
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
    for (auto& grid : m_grids)
        grid = std::make_unique<scl::CGrid>(this);
    m_gridSpare1 = std::make_unique<scl::CGrid>(this);
    m_ownModel = makeMainLobbyModel(dataModel);
    createOwnDetailsControls();
    m_promotionsPanel =
        std::make_unique<CPromotionsBannerPanel>(dataModel, pump, skinPath() + "/promotions_panel");
    m_rewardsPanel = std::make_unique<CPromotionsBannerPanel>(dataModel, pump, skinPath() + "/rewards_panel");
    m_gridColors.fill(scl::CColor(0xFFFF0000u));
    // The program entry owns the window: closing it never deletes it.
    m_deleteOnClose = false;
}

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
        gui::IPokerPanel* panel = bar;
        bar = nullptr;
        destroyPanel(panel);
    }
    m_casinoTabs.clear();
    for (scl::IButton* b : m_casinoTabButtons)
        delete b;
    m_casinoTabButtons.clear();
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

void CMainLobby::openChatAfterStart()
{
    if (s_lobbyFactory)
        s_lobbyFactory->openLobbyChat(*this);
}

void CMainLobby::ReloadSkin(bool reloadResources)
{
    scl::CButtonsGroup* const groups[] = {&m_gameTypeTabs,      &m_moneyTypeTabs, &m_potTypeTabs,
                                          &m_scheduledTypeTabs, &m_sngTypeTabs,   &m_specialTournTypeTabs,
                                          &m_stakesTabs,        &m_lobbyTypeTabs, &m_groupActivityTabs};
    int pushed[9];
    for (size_t i = 0; i < 9; ++i)
        pushed[i] = groups[i]->getPushedIdx();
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
    closeTableItemPanels();
    destroyPanel(m_moreMenuPanel);
    gui::CWidgetPokerDialog::ReloadSkin(reloadResources);
    for (const auto& [b, shown] : moneyTypeShown)
        if (lobbyHasWindow(scl::WIN(b)))
            scl::WIN(b)->showWindow(shown);
    loadCountryFlags();
    for (size_t i = 0; i < 9; ++i)
        if (pushed[i] >= 0)
            groups[i]->pushByIdx(static_cast<unsigned>(pushed[i]));
    for (const auto& [b, shown] : lobbyTypeShown)
        if (lobbyHasWindow(scl::WIN(b)))
            scl::WIN(b)->showWindowImmediately(shown);
    if (!m_playMoneyShown)
    {
        scl::CFont font = scl::WIN(m_btnPlayMoney.get())->font();
        font.setColor(scl::CColor(0xFFFFFFFFu));
        scl::WIN(m_btnPlayMoney.get())->setFont(font);
        refreshList();
    }
    updatePlayerInfo();
    if (isTournamentsTab(m_activeTabIndex))
        for (auto& grid : m_grids)
            if (lobbyHasWindow(scl::WIN(grid.get())) && scl::WIN(grid.get())->isVisible())
                grid->clearSelection();
    updateSelectedTournamentDetails();
    if (m_gameTypeTabs.getPushedIdx() >= 0 || !isPokerLobby())
        pressGameTypeButton(m_gameTypeTabs.getPushedID(), 0);
    updateGameTypeView();
    changeGameTypeBanner(!resLoader().isScaled());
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

void CMainLobby::ApplyBorderless(bool borderless)
{
    if (!borderless && m_statusBar.isWindow())
        m_statusBar.setSizeGripEnabled(false);
}

int CMainLobby::menuBarHeight() const
{
    int height = gui::CWidgetPokerDialog::menuBarHeight();
    if (m_statusBar.isWindow())
        height += m_statusBar.windowRect().height;
    return height;
}

void CMainLobby::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& path, scl::IBanner* banner)
{
    gui::CBannerContainer::loadBanner(form, controlId, path, banner);
    if (s_lobbyManager && banner && scl::WIN(banner)->isWindow())
        s_lobbyManager->loadBannerPage(banner);
}

// The money tab and play-money mode of the room's default money. Before the room's currencies are in
// the default is unknown: the "all" tab stands in until they arrive (a saved tab stays).
void CMainLobby::chooseDefaultMoneyType()
{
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
        if (settings.getBool(kPlayMoneyShownKey, true) != m_playMoneyShown)
            togglePlayMoney();
    }
    else if (moneyType == 'R' && m_playMoneyShown)
        togglePlayMoney();
}

void CMainLobby::onCurrenciesUpdated()
{
    if (!m_moneyTypeAwaitsDefault)
        return;
    chooseDefaultMoneyType();
    if (!m_moneyTypeAwaitsDefault)
        refreshList();
}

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
    if (s_lobbyManager)
    {
        m_tablesListUpdateInterval = s_lobbyManager->updateInterval("TablesListUpdateInterval", 30) * 1000;
        m_tournamentsListUpdateInterval =
            s_lobbyManager->updateInterval("TournamentsListUpdateInterval", 30) * 1000;
        m_lobbyStatsUpdateInterval = s_lobbyManager->updateInterval("LobbyStatsUpdateInterval", 30) * 1000;
    }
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
    const int id = timer ? timer->id() : 0;
    IMainLobbyModel* model = lobbyModel();
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    if (id == kListTimer && isGridVisible())
        requestLists(true);
    if (id == kClockTimer && lobbyHasWindow(lobbyWin(m_lblTime)))
        scl::WIN(m_lblTime.get())->setText(clockText());
    if (id == kLobbyStatsTimer && model)
        model->requestLobbyState(requester);
    if (id == kDetailsTimer && isTournamentsTab(m_activeTabIndex))
        onSelectedTournamentTimer();
    if (id == kDetailsTimer && model && isGridVisible() && isTablesTab(m_activeTabIndex))
    {
        scl::CGrid* grid = visibleGrid(m_activeTabIndex);
        const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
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

void CMainLobby::loadCountryFlags()
{
    loadLobbyCountryFlags(*m_grids[gridTableInfo], resLoader(), skinPath(),
                          s_lobbyManager ? s_lobbyManager->countries() : nullptr);
}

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

// --- skin

bool CMainLobby::hasNode(const CStringUtf8& relativePath) const
{
    return resLoader().hasNode(skinPath() + relativePath);
}

void CMainLobby::throwNullNode() const
{
    throw EXmlNullNode();
}

void CMainLobby::loadStatic(int id, const CStringUtf8& path, unsigned flags, const CStringUtf8& text,
                            scl::IStatic& control)
{
    if (!hasNode(path))
        throwNullNode();
    resLoader().loadStatic(this, id, skinPath() + path, flags, text, control);
}

void CMainLobby::loadButton(int id, const CStringUtf8& path, unsigned flags, const CStringUtf8& text,
                            scl::IButton& control, const CStringUtf8& altText)
{
    if (!hasNode(path))
        throwNullNode();
    resLoader().loadButton(this, id, skinPath() + path, flags, text, control, altText);
}

void CMainLobby::loadAutoAdjustTag(const CStringUtf8& path, scl::IWindow* window)
{
    gui::CResLoader* loader = &resLoader();
    CStringUtf8 base = skinPath();
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(window))
    {
        loader = &dialog->resLoader();
        base = dialog->skinPath();
    }
    const CStringUtf8 full = path.toStdString().rfind(base.toStdString(), 0) == 0 ? path : base + path;
    if (!loader->hasNode(full))
        throwNullNode();
    const CStringUtf8 tag = loader->getAttributeValue(full, "auto-adjust");
    if (window)
    {
        window->setCtrlTag(tag);
        rememberSkinRect(window);
    }
}

void CMainLobby::loadColorAttribute(const CStringUtf8& relativePath, const CStringUtf8& attribute,
                                    scl::CColor* color)
{
    const CStringUtf8 path = skinPath() + "/" + relativePath;
    if (!resLoader().hasNode(path))
        return;
    const CStringUtf8 text = resLoader().getAttributeValue(path, attribute);
    if (!text.empty() && color)
        *color = gui::parseColorValue(text);
}

void CMainLobby::LoadSkin()
{
    // 2, 3: the caches and the label styles start afresh.
    m_tableLabelStyle = CLabelStyle();
    m_tournamentLabelStyle = CLabelStyle();
    resetSections();
    m_skinRects.clear();
    // The controls load at their skin places: those already below the bar step up for the load.
    const int barHeight = scl::CWidgetForm::menuBarHeight();
    if (barHeight != 0)
        moveChildControls(-barHeight);
    // The panels the load makes are no controls: the bar's move passes them by.
    std::set<scl::IWindow*> panelsBefore;
    for (scl::IWindow* child : childWindows())
        if (!dynamic_cast<scl::IControl*>(child))
            panelsBefore.insert(child);
    loadSkinControls();
    // 35: the menu bar anew with the skin's texts; its first setting moves the controls below it.
    buildMainMenu();
    if (barHeight != 0)
        moveChildControls(barHeight);
    if (const int shown = scl::CWidgetForm::menuBarHeight(); shown != 0)
    {
        // The remembered skin places are where the controls stand below the bar.
        for (auto& [window, rect] : m_skinRects)
            rect.y += shown;
        for (scl::IWindow* child : childWindows())
            if (!dynamic_cast<scl::IControl*>(child) && panelsBefore.count(child) == 0)
            {
                scl::CPosition rect = child->windowRect();
                rect.y += shown;
                child->setWindowRect(rect);
            }
    }
    // 36: the stored game type, on the first load.
    applyStoredGameType();
    placeLobbyBackground();
}

void CMainLobby::loadSkinControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // 4: the filter bar's ground.
    if (hasNode("/st-filter-background"))
        loader.loadStatic(this, -1, path + "/st-filter-background", 0, CStringUtf8(), *m_stFilterBackground);
    // 5: the filter panels.
    loadFilterPanels();
    // 6: the filter check boxes and the filter button, each on its own.
    const struct
    {
        scl::ICheckBox* box;
        int id;
        const char* node;
        unsigned flags;
        const char* text;
    } checks[] = {
        {m_chkHideFull.get(), 10820, "/chkhidefull", kLobbyHidden, "dlg.mainlobby.chkhidefull"},
        {m_chkHideEmpty.get(), 10821, "/chk-hide-empty", kLobbyHidden, "dlg.mainlobby.chk-hide-empty"},
        {m_chkShowReg.get(), 10822, "/chkshowreg", kLobbyHidden, "dlg.mainlobby.chkshowreg"},
        {m_chkHidePlayMoney.get(), 10986, "/chkhideplaymoney", kLobbyHidden,
         "dlg.mainlobby.chkhideplaymoney"}};
    for (const auto& c : checks)
    {
        try
        {
            if (!hasNode(c.node))
                throwNullNode();
            loader.loadCheckBox(this, c.id, path + c.node, c.flags, CStringUtf8(), *c.box);
            scl::WIN(c.box)->setText(gui::CSkinLS::getText(c.text));
        }
        catch (...)
        {
        }
    }
    try
    {
        if (!hasNode("/chkusefilter"))
            throwNullNode();
        loader.loadCheckBox(this, 10948, path + "/chkusefilter", 0, CStringUtf8(), *m_chkUseFilter);
        scl::WIN(m_chkUseFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter"));
        scl::CTRL(m_chkUseFilter.get())
            ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter.tooltip"));
        try
        {
            loadButton(10949, "/btn_filter", kLobbyButton, CStringUtf8(), *m_btnFilter);
            scl::WIN(m_btnFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-filter"));
            scl::CTRL(m_btnFilter.get())
                ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.btn-filter.tooltip"));
        }
        catch (...)
        {
            if (lobbyHasWindow(lobbyWin(m_btnFilter)))
                lobbyWin(m_btnFilter)->destroyWindow();
        }
    }
    catch (...)
    {
    }
    // 7: the name filter.
    if (checkControlNode("/edt_name_filter", lobbyWin(m_edtNameFilter)))
    {
        loader.loadEdit(this, 10982, path + "/edt_name_filter", kLobbyHidden, CStringUtf8(),
                        *m_edtNameFilter);
        m_edtNameFilter->setPlaceholderText(gui::CSkinLS::getText("dlg.mainlobby.edt-name-filter"));
        m_edtNameFilter->setMaxLength(30);
        loadAutoAdjustTag("/edt_name_filter", lobbyWin(m_edtNameFilter));
    }
    // 8: my tournaments and support.
    if (hasNode("/btn_my_tournaments"))
        loadButton(40148, "/btn_my_tournaments", kLobbyHiddenButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-gt-my-tourn"), *m_btnMyTournaments);
    if (hasNode("/btn_support"))
        loadButton(40155, "/btn_support", kLobbyButton, gui::CSkinLS::getText("dlg.mainlobby.btn-support"),
                   *m_btnSupport);
    // 9, 10: label styles and grids.
    loadLabelStyles();
    loadGrids();
    // 11: counters, connection state, clock.
    loadStatic(10816, "/lbltables", 0, CStringUtf8(), *m_lblTables);
    loadStatic(10812, "/lblcaptables", 0, CStringUtf8(), *m_lblCapTables);
    scl::WIN(m_lblCapTables.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptables"));
    loadStatic(10817, "/lblonline", 0, CStringUtf8(), *m_lblOnline);
    loadStatic(10813, "/lblcaponline", 0, CStringUtf8(), *m_lblCapOnline);
    scl::WIN(m_lblCapOnline.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaponline"));
    if (hasNode("/lbltablesnonempty") && hasNode("/lblcaptablesnonempty"))
    {
        loadStatic(-1, "/lbltablesnonempty", 0, CStringUtf8(), *m_lblTablesNonEmpty);
        loadStatic(-1, "/lblcaptablesnonempty", 0, CStringUtf8(), *m_lblCapTablesNonEmpty);
        scl::WIN(m_lblCapTablesNonEmpty.get())
            ->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptablesnonempty"));
    }
    loadStatic(10818, "/lblseated", 0, CStringUtf8(), *m_lblSeated);
    loadStatic(10814, "/lblcapseated", 0, CStringUtf8(), *m_lblCapSeated);
    scl::WIN(m_lblCapSeated.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcapseated"));
    if (hasNode("/st_connection_state"))
    {
        const CStringUtf8 text = gui::CSkinLS::hasText("dlg.mainlobby.lblconnection")
                                     ? gui::CSkinLS::getText("dlg.mainlobby.lblconnection")
                                     : CStringUtf8();
        loadStatic(-1, "/st_connection_state", 0, text, *m_stConnectionState);
        if (m_stConnectionState->images().rows() != 5)
            throw EXmlException("Node " + path + "/st_connection_state must contain 5-rows Image Matrix!");
    }
    loadStatic(10819, "/lbltime", 0, CStringUtf8(), *m_lblTime);
    loadStatic(10815, "/lblcaptime", 0, CStringUtf8(), *m_lblCapTime);
    scl::WIN(m_lblCapTime.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptime"));
    // 12: the tab rows with a bar, then the stakes and group-activity buttons.
    loadTabRows();
    // 13: the play-money button and its colour.
    if (hasNode("/btn_play_money"))
    {
        loadButton(10957, "/btn_play_money", kLobbyButton, CStringUtf8(), *m_btnPlayMoney);
        scl::WIN(m_btnPlayMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-play-money"));
        m_playMoneyButtonColor = scl::WIN(m_btnPlayMoney.get())->font().color();
    }
    // 14: the custom-money button.
    try
    {
        loadButton(10991, "/btn_cust_money1", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-cust-money1"), *m_btnCustMoney1);
    }
    catch (const EXmlException&)
    {
    }
    // 15: the top buttons.
    const struct
    {
        scl::IButton* button;
        int id;
        const char* node;
        const char* text;
        const char* altText;
    } tops[] = {
        {m_btnChat.get(), 12863, "/btn_chat", "dlg.mainlobby.btn-chat", nullptr},
        {m_btnOffers.get(), 12864, "/btn_offers", nullptr, "dlg.mainlobby.btn-offers"},
        {m_btnWallet.get(), 12865, "/btn_wallet", nullptr, "dlg.mainlobby.btn-wallet"},
        {m_btnSettings.get(), 12866, "/btn_settings", nullptr, "dlg.mainlobby.btn-settings"},
        {m_btnNotifications.get(), 12867, "/btn_notifications", nullptr, "dlg.mainlobby.btn-notifications"},
        {m_btnMore.get(), 12868, "/btn_more", nullptr, "dlg.mainlobby.btn-more"}};
    for (const auto& t : tops)
    {
        if (!checkControlNode(t.node, scl::WIN(t.button)))
            continue;
        loader.loadButton(this, t.id, path + t.node, kLobbyButton,
                          t.text ? gui::CSkinLS::getText(t.text) : CStringUtf8(), *t.button,
                          t.altText ? gui::CSkinLS::getText(t.altText) : CStringUtf8());
        if (t.button == m_btnChat.get())
            lobbyWin(m_btnChat)->showWindow(true);
    }
    // 16, 17: lobby type, casino categories, money type.
    loadLobbyTypeTabs();
    loadMoneyTypeTabs();
    // 18: the language panel the factory makes (its place comes from its own node).
    if (!m_languageButtonPanel && mainLobbyFactory())
    {
        m_languageButtonPanel = createPanel(
            this, [this] { return mainLobbyFactory()->createLanguagePanel(*this); }, true, false);
        // A panel is made hidden; the lobby shows its language button at once.
        if (auto* window = dynamic_cast<scl::IWindow*>(m_languageButtonPanel))
            window->showWindowImmediately(true);
    }
    // A panel keeps its controls over a reload: a language chosen elsewhere (the login form) is
    // shown in its row too.
    else if (auto* row = dynamic_cast<ILanguageButtonPanel*>(m_languageButtonPanel))
        row->updateLanguageButton();
    loadEmbeddedPanels();
    // 19: the groups that wait for all their buttons.
    fillLateGroups();
    // 20: the game-type tab bars, the layout sections and the game-type tabs.
    {
        std::map<int, bool> collapsed;
        const std::pair<int, const char*> bars[] = {
            {-1, "/gtype-tab-bar-root"}, {1, "/gtype-tab-bar-cash-tables"}, {4, "/gtype-tab-bar-omaha"},
            {13, "/gtype-tab-bar-stud"}, {17, "/gtype-tab-bar-chinese"},    {24, "/gtype-tab-bar-lowball"}};
        for (const auto& [key, node] : bars)
            loadGameTypeTabBar(collapsed, node, key);
        loadSections();
        loadGameTypeEntries(collapsed);
    }
    // 21: go-to, wait list, my spin tournament, spin-and-go rules.
    loadButton(10808, "/btn_goto", kLobbyButton, gui::CSkinLS::getText("dlg.mainlobby.btn-goto"), *m_btnGoto);
    loadAutoAdjustTag("/btn_goto", lobbyWin(m_btnGoto));
    loadButton(10810, "/btn_waitlist", kLobbyButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-join-wait-list"), *m_btnWaitList);
    loadAutoAdjustTag("/btn_waitlist", lobbyWin(m_btnWaitList));
    if (hasNode("/btn_my_spin_tournament"))
    {
        loadButton(12862, "/btn_my_spin_tournament", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-my-spin-tournament"), *m_btnMySpinTournament);
        loadAutoAdjustTag("/btn_my_spin_tournament", lobbyWin(m_btnMySpinTournament));
    }
    if (hasNode("/btn_spin_and_go_rules"))
    {
        loadButton(10985, "/btn_spin_and_go_rules", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-spin-and-go-rules"), *m_btnSpinAndGoRules);
        loadAutoAdjustTag("/btn_spin_and_go_rules", lobbyWin(m_btnSpinAndGoRules));
    }
    // 22: the cashier.
    loadCashier();
    // 23: login and logout.
    loadButton(40101, "/btn_login", kLobbyButton, CStringUtf8(), *m_btnLogin);
    scl::WIN(m_btnLogin.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-login"));
    if (hasNode("/btn_logout"))
    {
        loadButton(40111, "/btn_logout", kLobbyButton, CStringUtf8(), *m_btnLogout);
        scl::WIN(m_btnLogout.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-logout"));
    }
    // 24: the player area.
    loadPlayerArea();
    // 25: the comment.
    loadStatic(10950, "/label-comment", kLobbyHidden, CStringUtf8(), *m_stLabelComment);
    scl::WIN(m_stLabelComment.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcomment"));
    loadStatic(10951, "/comment", kLobbyHidden, CStringUtf8(), *m_stComment);
    // 26: the banners and the jackpot.
    loadBanners();
    loadJackpot();
    // 27: grid highlight colours.
    loadGridColors();
    // 28: the lobby chat window.
    try
    {
        if (!hasNode("/chatwindow"))
            throwNullNode();
        loader.loadRichEdit(this, 10807, path + "/chatwindow", 0, *m_chatWindow);
        m_chatWindow->setReadOnly(true);
        m_chatWindow->setVerticalScrollBarPolicy(1);
    }
    catch (const EXmlException&)
    {
    }
    // 29: the tournament details panel.
    loadTournamentsDetailsControls();
    // 30: the list captions.
    const struct
    {
        scl::IStatic* label;
        const char* node;
        bool windowGuard;
        const char* text;
    } captions[] = {{m_lblTablesList.get(), "/lbltableslist", true, nullptr},
                    {m_lblTableDetails.get(), "/lbltabledetails", true, "dlg.mainlobby.lbltabledetails"},
                    {m_lblAnnouncements.get(), "/lblannouncements", true, "dlg.mainlobby.lblannouncements"},
                    {m_lblTableName.get(), "/lbltablename", false, nullptr},
                    {m_lblTableInfo.get(), "/lbltableinfo", false, nullptr},
                    {m_lblTournamentsList.get(), "/lbltournamentslist", true, nullptr}};
    for (const auto& c : captions)
    {
        if (c.windowGuard && !checkControlNode(c.node, scl::WIN(c.label)))
            continue;
        loadStatic(-1, c.node, kLobbyHidden, c.text ? gui::CSkinLS::getText(c.text) : CStringUtf8(),
                   *c.label);
        loadAutoAdjustTag(c.node, scl::WIN(c.label));
    }
    // 31: the server-state statics, all or none; the status bar with its panes.
    loadServerStateControls();
    loadStatusBar();
    // 33: the web-link buttons.
    loadWebButtons();
    // 34: the framework's own part (background, caption).
    gui::CWidgetPokerDialog::LoadSkin();
    // 38, 39: rating colours and default sorts.
    loadRatingColors();
    applyDefaultSorts();
}

void CMainLobby::loadLabelStyles()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 table = skinPath() + "/table-label";
    if (loader.hasNode(table))
    {
        loader.loadImage(table, m_tableLabelStyle.image, "img", CStringUtf8());
        loadColorAttribute("table-label/img", "base-color", &m_tableLabelStyle.baseColor);
        loader.loadFont(table, m_tableLabelStyle.font, "font");
        loader.getPosition(table, m_tableLabelStyle.position, "pos");
    }
    const CStringUtf8 tournament = skinPath() + "/tournament-label";
    if (loader.hasNode(tournament) &&
        loader.loadImage(tournament, m_tournamentLabelStyle.image, "img", CStringUtf8()))
    {
        loadColorAttribute("tournament-label/img", "base-color", &m_tournamentLabelStyle.baseColor);
        loader.loadFont(tournament, m_tournamentLabelStyle.font, "font");
        loader.getPosition(tournament, m_tournamentLabelStyle.position, "pos");
    }
    else
    {
        m_tournamentLabelStyle = m_tableLabelStyle;
    }
}

void CMainLobby::loadGrids()
{
    gui::CResLoader& loader = resLoader();
    for (size_t i = 0; i < m_grids.size(); ++i)
    {
        const CLobbyGridDef& def = kLobbyGrids[i];
        scl::CGrid& grid = *m_grids[i];
        if (def.guard == lobbyGuardWindow && !checkControlNode(def.path, scl::WIN(&grid)))
            continue;
        if (def.guard == lobbyGuardNode && !hasNode(def.path))
            continue;
        if (!hasNode(def.path))
            throwNullNode();
        loader.loadGrid(this, def.id, skinPath() + def.path, def.flags, grid);
        rememberSkinRect(scl::WIN(&grid));
        gui::CSkinLS::setGridColumnTitles(grid, def.prefix);
        if (i == gridTableInfo)
            loadAutoAdjustTag(def.path, scl::WIN(&grid));
    }
    for (int i : {gridGameTables, gridChinese, gridChineseOpenface, gridAll, gridMixed})
    {
        scl::CGrid& grid = *m_grids[i];
        if (!grid.isWindow() || !grid.tableView())
            continue;
        const int control = grid.findColumn("control");
        if (control >= 0 && control + 1 >= static_cast<int>(grid.columns().size()))
            grid.tableView()->horizontalHeader()->setStretchLastSection(false);
    }
}

void CMainLobby::pushStored(scl::CButtonsGroup& group, const char* key)
{
    const int stored = cc::CAppSettings().getInt(key, 0);
    if (stored > 0)
        group.push(stored);
}

bool CMainLobby::allWindows(std::initializer_list<scl::IButton*> buttons) const
{
    for (scl::IButton* b : buttons)
        if (!lobbyHasWindow(scl::WIN(b)))
            return false;
    return true;
}

void CMainLobby::loadTabRows()
{
    static const CTabRow potType[] = {
        {&CMainLobby::m_btnPotTypeFixed, 10929, "/pot_type_tabs/fixed", "dlg.mainlobby.btn-pot-type-fixed"},
        {&CMainLobby::m_btnPotTypePotLimit, 10930, "/pot_type_tabs/pot_limit",
         "dlg.mainlobby.btn-pot-type-pot-limit"},
        {&CMainLobby::m_btnPotTypeUnlimited, 10931, "/pot_type_tabs/unlimited",
         "dlg.mainlobby.btn-pot-type-unlimited"},
        {&CMainLobby::m_btnPotTypeAll, 10932, "/pot_type_tabs/all", "dlg.mainlobby.btn-pot-type-all"}};
    static const CTabRow scheduledType[] = {
        {&CMainLobby::m_btnScheduledTypeAll, 10067, "/scheduled_type_tabs/all",
         "dlg.mainlobby.btn-scheduled-type-all"},
        {&CMainLobby::m_btnScheduledTypeRegular, 10068, "/scheduled_type_tabs/regular",
         "dlg.mainlobby.btn-scheduled-type-regular"},
        {&CMainLobby::m_btnScheduledTypeFreeroll, 10069, "/scheduled_type_tabs/freeroll",
         "dlg.mainlobby.btn-scheduled-type-freeroll"},
        {&CMainLobby::m_btnScheduledTypeSatellite, 10070, "/scheduled_type_tabs/satellite",
         "dlg.mainlobby.btn-scheduled-type-satellite"},
        {&CMainLobby::m_btnScheduledTypeSpecial, 10071, "/scheduled_type_tabs/special",
         "dlg.mainlobby.btn-scheduled-type-special"},
        {&CMainLobby::m_btnScheduledTypeSng, 10072, "/scheduled_type_tabs/sng",
         "dlg.mainlobby.btn-gt-sit-n-go"}};
    static const CTabRow sngType[] = {
        {&CMainLobby::m_btnSngTypeAll, 10972, "/sng_type_tabs/all", "dlg.mainlobby.btn-sng-type-all"},
        {&CMainLobby::m_btnSngTypeSingleTable, 10973, "/sng_type_tabs/single_table",
         "dlg.mainlobby.btn-sng-type-single-table"},
        {&CMainLobby::m_btnSngTypeMultipleTables, 10974, "/sng_type_tabs/multiple_tables",
         "dlg.mainlobby.btn-sng-type-multiple-tables"},
        {&CMainLobby::m_btnSngTypeHeadsUp, 10975, "/sng_type_tabs/heads_up",
         "dlg.mainlobby.btn-sng-type-heads-up"},
        {&CMainLobby::m_btnSngTypeSatellite, 10976, "/sng_type_tabs/satellite",
         "dlg.mainlobby.btn-sng-type-satellite"},
        {&CMainLobby::m_btnSngTypeSpecial, 10977, "/sng_type_tabs/special",
         "dlg.mainlobby.btn-sng-type-special"}};
    static const CTabRow specialType[] = {
        {&CMainLobby::m_btnSpecialTournTypeAll, 10978, "/special_tourn_type_tabs/all",
         "dlg.mainlobby.btn-special-tourn-type.all"},
        {&CMainLobby::m_btnSpecialTournTypeProDuel, 10979, "/special_tourn_type_tabs/pro_duel",
         "dlg.mainlobby.btn-special-tourn-type.pro-duel"},
        {&CMainLobby::m_btnSpecialTournTypeSuperProBattle, 10980, "/special_tourn_type_tabs/super_pro_battle",
         "dlg.mainlobby.btn-special-tourn-type.super-pro-battle"}};
    const struct
    {
        const char* bar;
        const CTabRow* rows;
        size_t count;
        scl::CButtonsGroup* group;
        const char* key;
    } rows[] = {
        {"/pot_type_tabs", potType, 4, &m_potTypeTabs, "Lobby/PotType"},
        {"/scheduled_type_tabs", scheduledType, 6, &m_scheduledTypeTabs, "Lobby/ScheduledType"},
        {"/sng_type_tabs", sngType, 6, &m_sngTypeTabs, "Lobby/SnGType"},
        {"/special_tourn_type_tabs", specialType, 3, &m_specialTournTypeTabs, "Lobby/SpecialTournType"}};
    for (const auto& row : rows)
    {
        if (hasNode(row.bar))
        {
            for (size_t i = 0; i < row.count; ++i)
            {
                const CTabRow& r = row.rows[i];
                scl::IButton& b = *(this->*r.member);
                if (r.id == 10072 && !hasNode(r.path))
                {
                    if (lobbyHasWindow(scl::WIN(&b)))
                        scl::WIN(&b)->destroyWindow();
                    continue;
                }
                loadButton(r.id, r.path, kLobbyButton, CStringUtf8(), b);
                scl::WIN(&b)->setText(gui::CSkinLS::getText(r.text));
            }
        }
        if (row.group->isEmpty())
        {
            for (size_t i = 0; i < row.count; ++i)
                row.group->add({(this->*row.rows[i].member).get()});
            pushStored(*row.group, row.key);
        }
    }
    static const CTabRow stakes[] = {
        {&CMainLobby::m_btnStakesAll, 10958, "/stakes_tabs/all", "dlg.mainlobby.btn-stakes-all"},
        {&CMainLobby::m_btnStakesHigh, 10959, "/stakes_tabs/high", "dlg.mainlobby.btn-stakes-high"},
        {&CMainLobby::m_btnStakesMedium, 10960, "/stakes_tabs/medium", "dlg.mainlobby.btn-stakes-medium"},
        {&CMainLobby::m_btnStakesLow, 10961, "/stakes_tabs/low", "dlg.mainlobby.btn-stakes-low"},
        {&CMainLobby::m_btnStakesMicro, 10962, "/stakes_tabs/micro", "dlg.mainlobby.btn-stakes-micro"}};
    static const CTabRow activity[] = {
        {&CMainLobby::m_btnGroupActivityAll, 11990, "/group_activity_tabs/group_activity_all",
         "dlg.mainlobby.btn-group-activity-all"},
        {&CMainLobby::m_btnGroupActivity1, 11991, "/group_activity_tabs/group_activity_1",
         "dlg.mainlobby.btn-group-activity-1"},
        {&CMainLobby::m_btnGroupActivity2, 11992, "/group_activity_tabs/group_activity_2",
         "dlg.mainlobby.btn-group-activity-2"},
        {&CMainLobby::m_btnGroupActivity3, 11993, "/group_activity_tabs/group_activity_3",
         "dlg.mainlobby.btn-group-activity-3"},
        {&CMainLobby::m_btnGroupActivity4, 11994, "/group_activity_tabs/group_activity_4",
         "dlg.mainlobby.btn-group-activity-4"}};
    for (const CTabRow* block : {stakes, activity})
    {
        try
        {
            for (size_t i = 0; i < 5; ++i)
            {
                loadButton(block[i].id, block[i].path, kLobbyButton, CStringUtf8(),
                           *(this->*block[i].member));
                scl::WIN((this->*block[i].member).get())->setText(gui::CSkinLS::getText(block[i].text));
            }
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobby::loadLobbyTypeTabs()
{
    loadButton(11998, "/lobby_type_tabs/poker", kLobbyHiddenButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-poker"), *m_btnLobbyTypePoker);
    loadButton(11999, "/lobby_type_tabs/casino", kLobbyHiddenButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-casino"), *m_btnLobbyTypeCasino);
    if (m_lobbyTypeTabs.isEmpty())
    {
        m_lobbyTypeTabs.add({m_btnLobbyTypePoker.get(), m_btnLobbyTypeCasino.get()});
        const int stored = cc::CAppSettings().getInt("Lobby/LobbyType", 0);
        if (stored > 0)
            m_lobbyTypeTabs.push(stored);
        else
            m_lobbyTypeTabs.pushByIdx(0);
    }
    if (m_casinoTabButtons.empty())
        return;
    std::vector<std::pair<CStringUtf8, CStringUtf8>> categories;
    for (scl::IButton* b : m_casinoTabButtons)
    {
        if (!lobbyHasWindow(scl::WIN(b)))
            continue;
        const std::string tag = scl::WIN(b)->ctrlTag().toStdString();
        const size_t bar = tag.find('|');
        if (bar == std::string::npos)
            continue;
        categories.emplace_back(CStringUtf8(tag.substr(0, bar).c_str()),
                                CStringUtf8(tag.substr(bar + 1).c_str()));
    }
    if (m_buildCasinoTabs)
    {
        m_buildCasinoTabs(categories, 0);
        return;
    }
    std::vector<CCasinoCategory> records;
    for (const auto& [id, name] : categories)
        records.push_back({id, name});
    buildCasinoTabs(records, false);
}

void CMainLobby::loadMoneyTypeTabs()
{
    try
    {
        loadButton(11995, "/money_type_tabs/play_money", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypePlayMoney);
        scl::WIN(m_btnMoneyTypePlayMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-play"));
        loadButton(11996, "/money_type_tabs/real_money", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypeRealMoney);
        scl::WIN(m_btnMoneyTypeRealMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-real"));
        loadButton(11997, "/money_type_tabs/cash_game_points", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypeCashGamePoints);
        scl::WIN(m_btnMoneyTypeCashGamePoints.get())
            ->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-cgp"));
        loadButton(11998, "/money_type_tabs/all", kLobbyButton, CStringUtf8(), *m_btnMoneyTypeAll);
        scl::WIN(m_btnMoneyTypeAll.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-all"));
        if (m_moneyTypeTabs.isEmpty())
        {
            m_moneyTypeTabs.add({m_btnMoneyTypePlayMoney.get(), m_btnMoneyTypeRealMoney.get(),
                                 m_btnMoneyTypeCashGamePoints.get(), m_btnMoneyTypeAll.get()});
            pushStored(m_moneyTypeTabs, "Lobby/MoneyType");
        }
    }
    catch (const EXmlException&)
    {
    }
}

void CMainLobby::fillLateGroups()
{
    if (m_stakesTabs.isEmpty() &&
        allWindows({m_btnStakesAll.get(), m_btnStakesHigh.get(), m_btnStakesMedium.get(),
                    m_btnStakesLow.get(), m_btnStakesMicro.get()}))
    {
        m_stakesTabs.add({m_btnStakesAll.get(), m_btnStakesHigh.get(), m_btnStakesMedium.get(),
                          m_btnStakesLow.get(), m_btnStakesMicro.get()});
        pushStored(m_stakesTabs, "Lobby/Stakes");
    }
    if (m_groupActivityTabs.isEmpty() &&
        allWindows({m_btnGroupActivityAll.get(), m_btnGroupActivity1.get(), m_btnGroupActivity2.get(),
                    m_btnGroupActivity3.get(), m_btnGroupActivity4.get()}))
    {
        m_groupActivityTabs.add({m_btnGroupActivityAll.get(), m_btnGroupActivity1.get(),
                                 m_btnGroupActivity2.get(), m_btnGroupActivity3.get(),
                                 m_btnGroupActivity4.get()});
        pushStored(m_groupActivityTabs, "Lobby/GroupActivity");
    }
}

void CMainLobby::loadServerStateControls()
{
    try
    {
        for (size_t i = 0; i < m_serverState.size(); ++i)
            loadStatic(-1, kLobbyServerStatePaths[i], 0, CStringUtf8(), *m_serverState[i]);
        m_serverStateControlsLoaded = true;
    }
    catch (...)
    {
    }
}

void CMainLobby::loadStatusBar()
{
    if (!hasNode("/statusbar"))
        return;
    loadLobbyStatusBar(resLoader(), this, *this, skinPath(), m_statusBar, m_statusText);
    placeLobbyBackground();
}

void CMainLobby::setStatusText(const CStringUtf8& text)
{
    m_statusText = text;
    if (m_statusBar.isWindow())
        m_statusBar.setItemText("state", lobbyStateText(*this, text));
}

void CMainLobby::loadGridColors()
{
    const std::pair<const char*, scl::CColor*> colors[] = {
        {"/game-tables-grid/activated-item", &m_gridColors[0]},
        {"/tournaments-grid/activated-item", &m_gridColors[1]},
        {"/sitandgo-grid/activated-item", &m_gridColors[2]},
        {"/my-tournaments-grid/activated-item", &m_gridColors[3]},
        {"/user-tournament-item", &m_userTournamentItemColor}};
    for (const auto& [node, color] : colors)
    {
        try
        {
            if (!hasNode(node))
                throwNullNode();
            const CStringUtf8 text = resLoader().getAttributeValue(skinPath() + node, "color");
            if (!text.empty())
                *color = gui::parseColorValue(text);
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobby::loadRatingColors()
{
    m_ratingColors.clear();
    const CStringUtf8 path = skinPath() + "/rating_colors";
    if (!resLoader().hasNode(path))
        throwNullNode();
    m_ratingColors = readRatingColors(resLoader(), path);
}

void CMainLobby::applyDefaultSorts()
{
    for (int i :
         {gridGameTables, gridAll, gridMixed, gridRummy, gridChinese, gridChineseOpenface, gridSitAndGo})
        if (m_grids[i]->isWindow())
            m_grids[i]->setSortColumn("players", false);
    if (m_grids[gridTournaments]->isWindow())
        m_grids[gridTournaments]->setSortColumn("start", true);
}

// --- closing and window events

bool CMainLobby::formMayClose()
{
    return canClose(modalResult());
}

bool CMainLobby::canClose(int result)
{
    return lobbyMayClose(
        result, [this](bool ask) { return confirmClose(ask, false); },
        []
        {
            if (IMainLobbyManager* manager = mainLobbyManager())
                cc::CAppSettings().setBool("Lobby/ShowLobbyChatOnStartup", manager->isLobbyChatVisible());
        });
}

bool CMainLobby::confirmClose(bool ask, bool logout)
{
    if (mainLobbyManager() && mainLobbyManager()->isLoggedIn() &&
        mainLobbyManager()->hasRegisteringTournament())
    {
        std::optional<int> result;
        try
        {
            if (!resLoader().hasNode("/unregister_from_tournaments"))
                throwNullNode();
            if (mainLobbyFactory())
                result = mainLobbyFactory()->runUnregisterDialog(*this, !logout);
            if (!result)
                LUM_LOG_WARN(s_lobbyWindowLogger,
                             "No unregister-from-tournaments dialog; the plain question instead.");
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_lobbyWindowLogger,
                          "The unregister-from-tournaments dialog failed: " + CStringUtf8(e.what()));
        }
        if (result)
            return *result == 1;
    }
    if (ask)
        return askQuestion(gui::CSkinLS::getText("confirmation-message.application.close"), kLobbyCaption);
    return true;
}

void CMainLobby::formClosed(int result)
{
    if (mainLobbyManager())
        mainLobbyManager()->clearMainDialog();
    killTimer(kClockTimer);
    killTimer(kListTimer);
    m_listTimerRunning = false;
    killTimer(kDetailsTimer);
    killTimer(kLobbyStatsTimer);
    closeTableItemPanels();
    destroyPanel(m_languageButtonPanel);
    destroyPanel(m_moreMenuPanel);
    destroyPanel(m_casinoPanel);
    for (CPromotionsBannerPanel* panel : {m_promotionsPanel.get(), m_rewardsPanel.get()})
        if (lobbyHasWindow(scl::WIN(panel)))
            scl::FORM(panel)->closeForm(-1);
    gui::CWidgetPokerDialog::formClosed(result);
    quitMainLobbyLoop();
}

void CMainLobby::formActivated()
{
    formActivated(true, false);
}

void CMainLobby::formDeactivated()
{
    formActivated(false, false);
}

void CMainLobby::formActivated(bool active, bool flag)
{
    if (flag)
        requestUserAttention(false);
    if (active)
        gui::CWidgetPokerDialog::formActivated();
    else
        gui::CWidgetPokerDialog::formDeactivated();
    // The pop-ups close when the lobby loses the activation. Gaining it never closes them: a
    // click on the inactive lobby opens its pop-up before the activation that click brings.
    if (active)
        return;
    closeLanguageList();
    if (m_moreMenuPanel)
        m_moreMenuPanel->ClosePanel(0);
}

void CMainLobby::closeLanguageList()
{
    if (auto* language = dynamic_cast<ILanguageButtonPanel*>(m_languageButtonPanel))
        language->closeSelectionPanel();
}

void CMainLobby::liveResizeStarted(const scl::CPosition& rect)
{
    m_resizing = true;
    destroyPanel(m_moreMenuPanel);
    gui::CWidgetPokerDialog::liveResizeStarted(rect);
}

void CMainLobby::liveResizeFinished(const scl::CPosition& rect, bool sizeChanged)
{
    m_resizing = false;
    gui::CWidgetPokerDialog::liveResizeFinished(rect, sizeChanged);
}

void CMainLobby::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    gui::CWidgetPokerDialog::formResized(oldSize, newSize);
    placeLobbyBackground();
}

void CMainLobby::menuBarSizeChanged(scl::IMenu* menu, const scl::CSize& oldSize, const scl::CSize& newSize)
{
    gui::CWidgetPokerDialog::menuBarSizeChanged(menu, oldSize, newSize);
    placeLobbyBackground();
}

void CMainLobby::placeLobbyBackground()
{
    scl::IWindow* background = backgroundControl();
    if (!isWindow() || background == nullptr || !background->isWindow())
        return;
    const scl::CPosition client = clientRect();
    const int left = contentOffsetX();
    const scl::CPosition rect(left, scl::CWidgetForm::menuBarHeight(), client.width - left,
                              client.height - menuBarHeight());
    if (rect.width > 0 && rect.height > 0 && !(background->windowRect() == rect))
        background->setWindowRect(rect);
}

void CMainLobby::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    closeLanguageList();
    gui::CWidgetPokerDialog::mousePressed(pos, left, right);
}

void CMainLobby::onLayoutResized(int /*delta*/)
{
    int tab = -1;
    if (m_lobbyTypeTabs.isEmpty() || m_lobbyTypeTabs.getPushedButton() == m_btnLobbyTypePoker.get())
    {
        tab = m_gameTypeTabs.getPushedIdx();
        if (isTournamentsTab(tab) && !m_scheduledTypeTabs.isEmpty() &&
            m_scheduledTypeTabs.getPushedButton() == m_btnScheduledTypeSng.get())
            tab = 33;
    }
    if (!isGridVisible(tab))
        return;
    std::vector<scl::IWindow*> windows;
    std::optional<int> shift;
    if (isTablesTab(tab))
    {
        shift = listGridShift({m_sectionGameTablesGrid, m_sectionChineseGrid, m_sectionChineseOpenfaceGrid,
                               m_sectionAllTablesGrid, m_sectionMixedGrid, m_sectionRummyGrid});
        windows = {scl::WIN(m_grids[gridTableInfo].get()),
                   lobbyWin(m_lblTablesList),
                   lobbyWin(m_lblTableDetails),
                   lobbyWin(m_lblAnnouncements),
                   lobbyWin(m_lblTableName),
                   lobbyWin(m_lblTableInfo),
                   lobbyWin(m_btnGoto),
                   lobbyWin(m_btnWaitList)};
    }
    else if (isTournamentsTab(tab))
    {
        shift = listGridShift({m_sectionTournamentsGrid, m_sectionSitAndGoGrid, m_sectionSpinAndGoGrid,
                               m_sectionMyTournamentsGrid});
        windows = {lobbyWin(m_edtNameFilter), lobbyWin(m_lblTournamentsList), lobbyWin(m_btnMySpinTournament),
                   lobbyWin(m_btnSpinAndGoRules)};
    }
    if (!shift)
        return;
    // Each window is moved by what it still lacks of the shift, so repeated layouts move it once.
    for (scl::IWindow* w : windows)
    {
        const auto skin = m_skinRects.find(w);
        auto* control = dynamic_cast<scl::IControl*>(w);
        if (skin == m_skinRects.end() || !control || !lobbyHasWindow(w))
            continue;
        const scl::CPosition now = control->originalPosition();
        const std::string tag = w->ctrlTag().toStdString();
        const int applied =
            tag.find('T') != std::string::npos ? now.y - skin->second.y : skin->second.height - now.height;
        moveWindowBy(*shift - applied, w);
    }
}

void CMainLobby::rememberSkinRect(scl::IWindow* window)
{
    if (auto* control = dynamic_cast<scl::IControl*>(window))
        m_skinRects[window] = control->originalPosition();
}

std::optional<int> CMainLobby::listGridShift(std::initializer_list<uint64_t> sectionKeys)
{
    for (uint64_t key : sectionKeys)
    {
        const gui::CResizableLayout::Section* section = key ? m_layout.findSection(key) : nullptr;
        if (!section || !section->isVisible())
            continue;
        for (const gui::CResizableLayout::Item& item : section->m_sectionItems)
        {
            scl::IWindow* w = item.window();
            const auto skin = m_skinRects.find(w);
            if (auto* control = dynamic_cast<scl::IControl*>(w); control && skin != m_skinRects.end())
                return control->originalPosition().y - skin->second.y;
        }
    }
    return std::nullopt;
}

void CMainLobby::moveWindowBy(int delta, scl::IWindow* window)
{
    if (!lobbyHasWindow(window))
        return;
    const std::string tag = window->ctrlTag().toStdString();
    if (tag.empty())
        return;
    auto* control = dynamic_cast<scl::IControl*>(window);
    scl::CPosition rect = control ? control->originalPosition() : window->windowRect();
    const scl::CPosition before = rect;
    if (tag.find('T') != std::string::npos)
        rect.y += delta;
    if (tag.find('H') != std::string::npos)
        rect.height -= delta;
    if (rect.x == before.x && rect.y == before.y && rect.width == before.width &&
        rect.height == before.height)
        return;
    window->setWindowRect(rect);
    if (control)
        control->setOriginalPosition(rect);
}

void CMainLobby::WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                              gui::IPokerDialog* other)
{
    const bool before = shownPanelCount(other) > 0;
    gui::CWidgetPokerDialog::WillShowHide(show, announcerIsTopLevel, root, other);
    const bool after = shownPanelCount(other) > 0;
    scl::CPosition rect;
    if (m_coverings.turn(show, before, after, other, rect))
        switchBanners(show, rect, other);
}

void CMainLobby::switchBanners(bool show, const scl::CPosition& rect, gui::IPokerDialog* other)
{
    std::vector<scl::IBanner*> banners{banner(), secondBanner()};
    for (auto& b : m_banners)
        banners.push_back(b.get());
    for (scl::IBanner* b : banners)
    {
        scl::IWindow* window = scl::WIN(b);
        if (b && lobbyHasWindow(window) && m_coverings.switches(show, window, rect))
            b->showSnapshot(show);
    }
    for (gui::IPokerPanel* panel :
         {static_cast<gui::IPokerPanel*>(m_promotionsPanel.get()),
          static_cast<gui::IPokerPanel*>(m_rewardsPanel.get()), m_casinoPanel, m_gameTypeBannerPanel})
    {
        if (!panel || dynamic_cast<gui::IPokerDialog*>(panel) == other || !lobbyHasWindow(scl::WIN(panel)))
            continue;
        if (!m_coverings.switches(show, scl::WIN(panel), rect))
            continue;
        if (auto* bannered = dynamic_cast<IBanneredFormBase*>(panel))
            bannered->showBannerSnapshot(show);
    }
}

void CMainLobby::walletButtonClicked()
{
    if (m_walletPanel)
    {
        m_walletPanel->ClosePanel(0);
        return;
    }
    if (mainLobbyManager() && !mainLobbyManager()->isLoggedIn())
    {
        loginFirst([this] { walletButtonClicked(); });
        return;
    }
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        return;
    m_walletPanel = createPanel(
        this, [this, factory] { return factory->createWalletPanel(*this); }, true, true);
    if (m_walletPanel)
        m_walletPanel->PanelShown();
}

void CMainLobby::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    for (gui::IPokerPanel** member : {&m_walletPanel, &m_customTextMessagePanel, &m_moreMenuPanel})
        if (*member && dynamic_cast<gui::IPokerDialog*>(*member) == dialog)
            *member = nullptr;
    forgetTableItemPanel(dialog);
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CMainLobby::gotoTable()
{
    if (isTournamentsTab(m_activeTabIndex))
    {
        // The double-clicked tournament's own lobby, else the selected one's (by id: the list may
        // have re-sorted since).
        const uint32_t id = m_chosenTableId != 0 ? m_chosenTableId : m_selectedTournamentId;
        m_chosenTableId = 0;
        if (id != 0 && m_tournaments.GetIdxById(id) >= 0 && mainLobbyManager())
            mainLobbyManager()->openTournamentLobby(id);
        return;
    }
    // The double-clicked row, else the selected one.
    const uint32_t tableId = m_chosenTableId != 0 ? m_chosenTableId : m_selectedTournamentId;
    m_chosenTableId = 0;
    if (tableId == 0 || !mainLobbyManager() || !isTablesTab(m_activeTabIndex))
        return;
    if (mainLobbyManager()->isLoggedIn())
    {
        mainLobbyManager()->openTable(tableId);
        return;
    }
    // Logged out: the table opens once the login has completed.
    setDeferredAction(
        [tableId]
        {
            if (mainLobbyManager())
                mainLobbyManager()->openTable(tableId);
        });
    mainLobbyManager()->showLoginDialog(*this);
}

// The player area's statics in their order of creation, with the jackpot's two.
std::vector<CMainLobby::CStaticPtr*> CMainLobby::playerStaticMembers() const
{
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
    for (size_t i = 0; i < m_grids.size(); ++i)
        if (kLobbyGrids[i].id == ctrlId)
            return m_grids[i].get();
    return nullptr;
}

scl::IStatic* CMainLobby::staticAt(const CStringUtf8& relativePath) const
{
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
    for (size_t i = 0; i < m_serverState.size(); ++i)
        if (relativePath == kLobbyServerStatePaths[i])
            return m_serverState[i].get();
    return nullptr;
}

} // namespace Poker::forms
