// The extended lobby's menu bar, banners, status bar and control state: which menus and items exist,
// which are enabled and checked, which action buttons show, the title and the list counter.

#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mainlobby/lobbydispatch.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbymenubar.h"
#include "forms/mainlobby/lobbywaitlist.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/imenuitem.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_exMenusLogger("Forms.MainLobbyExtended");

// The order of the test matters: the null check comes first, so callers may pass a pointer
// straight from a lookup. An object that exists but has no window yet counts as absent, just like
// null.
bool mnHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Folds three cases into one null result: no button in this skin, a button with no window behind
// it, and a window not created yet. Callers therefore need a single if before they show, enable or
// relabel a button.
scl::IWindow* mnWin(scl::IButton* button)
{
    scl::IWindow* window = button ? scl::WIN(button) : nullptr;
    return mnHasWindow(window) ? window : nullptr;
}

struct CExMenuText
{
    int id;
    const char* textId;
};

// Pairs a command id with the key of its caption, not with the caption itself; buildMenuBar passes
// the key through CSkinLS::getText. An id placed in the menu layout needs a row here, or its text
// id comes back empty. Id 0 is a real entry, the exit command, so 0 can't serve as a "no command"
// mark.
const CExMenuText kExMenuTexts[] = {
    {0, "dlg.mainlobby.menu.lobby.exit"},
    {40001, "dlg.mainlobby.menu.lobby"},
    {40002, "dlg.mainlobby.menu.account"},
    {40003, "dlg.mainlobby.menu.game"},
    {40004, "dlg.mainlobby.menu.options"},
    {40005, "dlg.mainlobby.menu.language"},
    {40006, "dlg.mainlobby.menu.help"},
    {40101, "dlg.mainlobby.menu.lobby.login"},
    {40102, "dlg.mainlobby.menu.account.create-account"},
    {40103, "dlg.mainlobby.menu.options.animation"},
    {40104, "dlg.mainlobby.menu.options.sound"},
    {40105, "dlg.mainlobby.menu.lobby.cashier"},
    {40107, "dlg.mainlobby.menu.game.create-table"},
    {40108, "dlg.mainlobby.menu.account.change-password"},
    {40109, "dlg.mainlobby.menu.account.change-address"},
    {40110, "dlg.mainlobby.menu.account.change-email"},
    {40111, "dlg.mainlobby.menu.lobby.logout"},
    {40112, "dlg.mainlobby.menu.options.bet-amounts"},
    {40113, "dlg.mainlobby.menu.options.auto-muck"},
    {40115, "dlg.mainlobby.menu.game.hand-by-number"},
    {40116, "dlg.mainlobby.menu.options.auto-blinds"},
    {40117, "dlg.mainlobby.menu.options.auto-open-table"},
    {40118, "dlg.mainlobby.menu.game.hands-history"},
    {40119, "dlg.mainlobby.menu.game.find-player"},
    {40120, "dlg.mainlobby.menu.game.find-tournament"},
    {40121, "dlg.mainlobby.menu.account.avatarmngr"},
    {40122, "dlg.mainlobby.menu.game.statistic"},
    {40123, "dlg.mainlobby.menu.options.set-currency"},
    {40125, "dlg.mainlobby.menu.options.skins-table"},
    {40126, "dlg.mainlobby.menu.options.skins-cards"},
    {40143, "dlg.mainlobby.menu.help.asvertising"},
    {40145, "dlg.mainlobby.menu.options.bet-on-enter-pressed"},
    {40146, "dlg.mainlobby.menu.options.disable-statistics"},
    {40147, "dlg.mainlobby.menu.game.hands-history-options"},
    {40148, "dlg.mainlobby.menu.game.my-tournaments"},
    {40149, "dlg.mainlobby.menu.help.about"},
    {40150, "dlg.mainlobby.menu.game.tile-tables"},
    {40151, "dlg.mainlobby.menu.game.cascade-tables"},
    {40152, "dlg.mainlobby.menu.options.run-it-twice"},
    {40153, "dlg.mainlobby.menu.options.bank-up"},
    {40154, "dlg.mainlobby.menu.options.hide-other-players-bank-up"},
    {40155, "dlg.mainlobby.menu.help.support"},
    {40156, "dlg.mainlobby.menu.help.connection-state"},
    {40157, "dlg.mainlobby.menu.game.hot-keys"},
    {40164, "dlg.mainlobby.menu.options.system-notifications"},
    {40165, "dlg.mainlobby.menu.options.info-notifications"},
    {40166, "dlg.mainlobby.menu.application-language"},
    {40167, "dlg.mainlobby.menu.notification-language"},
    {40168, "dlg.mainlobby.menu.options.quick-seating-and-auto-rebuy"},
    {40169, "dlg.mainlobby.menu.account.verification"},
    {40170, "dlg.mainlobby.menu.options.rates-slider"},
    {40171, "dlg.mainlobby.menu.options.dont-open-tournament-lobby-on-start"},
    {40172, "dlg.mainlobby.menu.options.fast-tournament-registration"},
    {40173, "dlg.mainlobby.menu.options.disable-pop-up-chat-messages"},
    {40174, "dlg.mainlobby.menu.options.disable-dealer-chat-messages"},
    {40175, "dlg.mainlobby.menu.options.display-table-funds-in-bb"},
    {40176, "dlg.mainlobby.menu.options.chinese-leaved-cards-display-option.full-deck"},
    {40177, "dlg.mainlobby.menu.options.use-fold-as-fast-fold"},
    {40178, "dlg.mainlobby.menu.options.daily-reset-statistics"},
    {40179, "dlg.mainlobby.menu.options.dont-confirm-fold"},
    {40180, "dlg.mainlobby.menu.options.reality-check"},
    {40181, "dlg.mainlobby.menu.options.inactivity-autologout"},
    {40183, "dlg.mainlobby.menu.options.enable-bounty-notifications"},
    {40193, "dlg.mainlobby.menu.account.responsible-gaming"},
    {40194, "dlg.mainlobby.menu.options.consider-re-register-in-spin"},
    {40195, "dlg.mainlobby.menu.account.change-phone-number"},
    {40196, "dlg.mainlobby.menu.options.settings-dialog"},
    {40209, "dlg.mainlobby.menu.options.auto-ante"}};

// Entries of the layout that make no item in this window.
bool exMakesItem(unsigned id)
{
    // Skipped ids may still matter to the layout. 40199 makes no item, yet buildMenuBar uses it as
    // the anchor after which 40193 is inserted, so 40193 ends up standing in its place.
    for (unsigned skipped :
         {40199u, 40146u, 40178u, 40197u, 40202u, 40125u, 40168u, 40170u, 40157u, 40005u, 40166u, 40167u})
        if (id == skipped)
            return false;
    return true;
}

// The checked items fed from a game option (the others come from the manager's own flags).
constexpr int kExCheckedOptions[] = {40103, 40104, 40112, 40117, 40145, 40146, 40178,
                                     40171, 40172, 40194, 40113, 40116, 40209, 40152,
                                     40153, 40154, 40173, 40174, 40179, 40175, 40176};

// Request types handed to the model's hasPendingRequest. While a request of a type is pending, the
// menu item or button that stands for it is disabled, so the user can't start the same one twice
// from there.
constexpr int kLoginRequest = 4;
constexpr int kLogoutRequest = 5;
constexpr int kSelectTableRequest = 9;
constexpr int kJoinWaitListRequest = 12;
constexpr int kGameReportRequest = 43;
constexpr int kRegisterRequest = 45;
constexpr int kUnregisterRequest = 46;
constexpr int kHandsHistoryRequest = 138;

} // namespace

CStringUtf8 CMainLobbyExtended::menuCommandTextId(int commandId)
{
    // Linear search where the first match wins. An id that isn't in the table gives an empty
    // string rather than an error.
    for (const CExMenuText& t : kExMenuTexts)
        if (t.id == commandId)
            return t.textId;
    return {};
}

// --- bars and banners

void CMainLobbyExtended::loadStatusBar()
{
    if (!hasNode("/statusbar"))
        return;
    // The last status text is handed in along with the bar, so a bar loaded again starts with the
    // text that setStatusText stored. The borderless step has to follow, because ApplyBorderless
    // acts only on a status bar that already has its window.
    loadLobbyStatusBar(resLoader(), this, *this, skinPath(), m_statusBar, m_statusText);
    ApplyBorderless(resLoader().getAttributeValue(skinPath(), "borderless") == "true");
}

void CMainLobbyExtended::setStatusText(const CStringUtf8& text)
{
    // Stored before the window check on purpose: a text that arrives while no bar exists is kept
    // in the member and reaches the bar through loadStatusBar.
    m_statusText = text;
    if (m_statusBar.isWindow())
        m_statusBar.setItemText("state", lobbyStateText(*this, text));
}

void CMainLobbyExtended::buildMenuBar()
{
    const int kind = subsystem();
    // The menu object is created once and then cleared and refilled on later calls. The window
    // keeps the pointer it got from setMenuBar, so replacing the object here would leave the
    // installed bar pointing at another menu.
    if (!m_menuBar)
        m_menuBar.reset(scl::IMenu::createInstance(kind, true));
    if (!m_menuBar)
        return;
    m_menuBar->clear();
    // The main lobby's extra items go along: the responsible-gaming limits in the Account menu, a
    // tournament search after the player search.
    std::vector<unsigned> layout;
    // Room for the two insertions below. With a layout of ..., 40199, ..., 40119, ... the result
    // is ..., 40199, 40193, ..., 40119, 40120, ...; each extra id follows its anchor directly and
    // so lands in the same menu position.
    layout.reserve(CMainLobby::kMainMenuLayout.size() + 2);
    for (const unsigned id : CMainLobby::kMainMenuLayout)
    {
        layout.push_back(id);
        if (id == 40199)
            layout.push_back(40193);
        else if (id == 40119)
            layout.push_back(40120);
    }
    // Captions are looked up during the fill, so building the bar again is what brings in texts of
    // a changed language or skin. exMakesItem filters the layout at this point, after the
    // insertions have been made.
    fillLobbyMenuBar(
        *m_menuBar, kind, layout.data(), layout.size(),
        [this](unsigned id) { return gui::CSkinLS::getText(menuCommandTextId(int(id))); }, exMakesItem, this,
        gui::CSkinLS::getText("common-string.tournament.fast-registration-info"));
    // Without a window the menu is filled but not installed. m_menuBarInstalled stays false, and a
    // later call with a window takes the first-time branch.
    if (!isWindow())
        return;
    if (!m_menuBarInstalled)
    {
        // The bar's first setting moves the controls below it; the panels follow.
        setMenuBar(m_menuBar.get());
        // Must be set before the loop: moveBelowMenuBar takes the bar height as 0 while this flag
        // is false, and the panels would stay where they are. Children that are IControl are left
        // out here because installing the bar has already shifted them.
        m_menuBarInstalled = true;
        for (scl::IWindow* child : childWindows())
            if (!dynamic_cast<scl::IControl*>(child))
                moveBelowMenuBar(child);
    }
    else
    {
        // A reload put everything at its skin place again.
        for (scl::IWindow* child : childWindows())
            moveBelowMenuBar(child);
    }
    m_layout.refresh();
}

// Shifts a window down by the height of the menu bar. The move is relative and not remembered:
// with a bar 20 high, y = 100 becomes 120, and a second call makes it 140. Call it once each time
// a window has been put at its skin position.
void CMainLobbyExtended::moveBelowMenuBar(scl::IWindow* window)
{
    const int bar = m_menuBarInstalled ? scl::CWidgetForm::menuBarHeight() : 0;
    // Does nothing before the bar is installed. A panel created that early is picked up later by
    // the first-time loop in buildMenuBar.
    if (bar == 0 || !mnHasWindow(window))
        return;
    // A window of its own (the login form over the lobby) stands on the screen, not in the lobby.
    if (const auto* widget = qobject_cast<const QWidget*>(window->qObject()); widget && widget->isWindow())
        return;
    scl::CPosition rect = window->windowRect();
    rect.y += bar;
    window->setWindowRect(rect);
}

void CMainLobbyExtended::loadBanners()
{
    m_banners.clear();
    if (!hasNode("/banners"))
        return;
    gui::CResLoader& loader = resLoader();
    // The loader is shared state. If it isn't scaled on entry, it gets this window's scale for the
    // load and is reset at the end; if the caller has already scaled it, it is left alone.
    const bool scaled = loader.isScaled();
    if (!scaled)
        updateResLoaderScale();
    // The loop has no count to go by. It asks for num=0, num=1, num=2 and so on, and the first
    // number whose load throws EXmlException ends the list. If num=2 throws, banners 0 and 1 are
    // kept and a num=3 in the skin isn't tried.
    for (int n = 0;; ++n)
    {
        std::unique_ptr<scl::IBanner> banner(scl::IBanner::createInstance(subsystem()));
        if (!banner)
            break;
        banner->setEventProcessor(this);
        try
        {
            loader.loadBanner(this, 10944,
                              skinPath() + "/banners/banner[num=" + CStringUtf8::fromInt64(n) + "]", 64,
                              *banner);
        }
        catch (const lum::base::xml::EXmlException&)
        {
            if (!scaled)
                loader.resetScaling();
            break;
        }
        // The page is requested only after the skin load has succeeded, and the banner is shown
        // after that. The unique_ptr gives up ownership to m_banners last, so a banner that failed
        // to load is destroyed on leaving the loop body.
        if (IMainLobbyManager* manager = mainLobbyManager())
            manager->loadBannerPage(banner.get());
        scl::WIN(banner.get())->showWindow(true);
        m_banners.push_back(std::move(banner));
    }
}

// Keeps the banner panel in step with the pushed game-type button: no button pushed removes it,
// the first push creates it from the skin, and later pushes reuse it, showing it again if hidden
// and switching its type.
void CMainLobbyExtended::updateGameTypeBanner()
{
    const int pushed = m_gameTypeButtonsGroup.getPushedIdx();
    if (pushed < 0)
    {
        destroyPanel(m_gameTypeBannerPanel);
        return;
    }
    if (!m_gameTypeBannerPanel)
    {
        // A skin without the banner's node says so once per window, then only logs.
        if (m_gameTypeBannerFailed)
            return;
        gui::CResLoader& loader = resLoader();
        const bool scaled = loader.isScaled();
        if (!scaled)
            updateResLoaderScale();
        auto* panel =
            new CGameTypeBannerPanel(m_session, m_notificationPump, skinPath() + "/gametype_banner");
        // Commands from the panel are routed to this window before the load, so the route is
        // already in place when its controls come into being.
        panel->forwardCommandsTo(this);
        try
        {
            loader.loadControl(this, -1, 64, panel);
            // The member is set only after loadControl returns. If the load throws, it stays null,
            // and the check after the scaling reset leaves the method. The skin position doesn't
            // allow for the menu bar, hence the shift that follows.
            m_gameTypeBannerPanel = panel;
            moveBelowMenuBar(scl::WIN(panel));
        }
        catch (const lum::base::xml::EXmlException& e)
        {
            // destroyPanel is given a local variable of the interface type, since the member was
            // never set for this panel. The failed flag then stops later calls from trying the
            // load, and showing the error, again.
            gui::IPokerPanel* failed = panel;
            destroyPanel(failed);
            m_gameTypeBannerFailed = true;
            LUM_LOG_WARN(s_exMenusLogger,
                         "The lobby's game-type banner is not in the skin: " + CStringUtf8(e.what()));
            showError(gui::CSkinLS::getText(CStringUtf8(e.what())), "Kav Poker");
        }
        // Reached after success and after a caught failure alike, so the loader goes back to its
        // unscaled state in both cases.
        if (!scaled)
            loader.resetScaling();
        if (!m_gameTypeBannerPanel)
            return;
    }
    scl::IWindow* window = scl::WIN(m_gameTypeBannerPanel);
    if (!mnHasWindow(window))
        return;
    if (window->isHidden())
        window->showWindow(true);
    const int pushedId = m_gameTypeButtonsGroup.getPushedID();
    // Only two tabs have a panel type of their own. With another tab pushed the key stays null and
    // the panel keeps the type it had.
    const char* key = nullptr;
    if (pushedId == kSitAndGoTabId)
        key = "sng";
    else if (pushedId == kTournamentsTabId)
        key = "mtt";
    if (key)
        if (auto* banner = dynamic_cast<CGameTypeBannerPanel*>(m_gameTypeBannerPanel))
            banner->setPanelType(key);
}

// --- control state

void CMainLobbyExtended::ApplyBorderless(bool borderless)
{
    // Only takes the size grip away, and only for a window with a frame. A borderless window
    // leaves the grip as the status bar has it, and a call before the bar has its window has no
    // effect.
    if (!borderless && m_statusBar.isWindow())
        m_statusBar.setSizeGripEnabled(false);
}

void CMainLobbyExtended::enableMenuItems(bool locked)
{
    if (!m_menuBar || m_menuBar->isEmpty())
        return;
    scl::IMenu& bar = *m_menuBar;
    if (locked)
    {
        // The locked path returns before the checks are refreshed. The unlock comes from another
        // pass through EnableControls, which then computes every state from the model again.
        setLobbyMenuBarEnabled(bar, false);
        return;
    }
    IMainLobbyModel* model = lobbyModel();
    IMainLobbyManager* manager = mainLobbyManager();
    // Three situations follow from these flags: not ready, guest, and logged in. While the model
    // is null or not ready, both loggedIn and guest are false, so Login and Logout are both
    // disabled. Testing configured first also keeps a null model from being dereferenced.
    const bool configured = model && model->isReady();
    const bool loggedIn = configured && model->isLoggedIn();
    const bool guest = configured && !model->isLoggedIn();
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    const bool statisticsOff = manager && manager->gameOption(40146);
    const std::pair<int, bool> enabled[] = {{40111, loggedIn && !pending(kLogoutRequest)},
                                            {40101, guest && !pending(kLoginRequest)},
                                            {40105, configured},
                                            {40102, guest},
                                            {40108, loggedIn},
                                            {40109, loggedIn},
                                            {40110, loggedIn},
                                            {40121, loggedIn && manager && manager->allowChangeAvatar()},
                                            {40169, loggedIn},
                                            {40193, loggedIn},
                                            {40115, loggedIn && !pending(kGameReportRequest)},
                                            {40118, loggedIn && !pending(kHandsHistoryRequest)},
                                            {40122, loggedIn},
                                            {40147, loggedIn},
                                            {40148, loggedIn},
                                            {40157, loggedIn},
                                            {40119, configured},
                                            {40120, configured},
                                            {40178, loggedIn && !statisticsOff},
                                            {40152, loggedIn},
                                            {40172, loggedIn},
                                            {40194, loggedIn},
                                            {40164, loggedIn},
                                            {40165, loggedIn},
                                            {40168, loggedIn},
                                            {40170, loggedIn},
                                            {40175, loggedIn}};
    // The bar is enabled as a whole with the table's states passed along, and the loop then sets
    // each listed id once more, so the table has the last word on its ids. An item missing from
    // the table is left to setLobbyMenuBarEnabled.
    setLobbyMenuBarEnabled(bar, true, lobbyMenuItemStates(enabled));
    for (const auto& [id, on] : enabled)
        bar.setItemEnabled(id, on);
    updateCheckedMenuItems();
}

void CMainLobbyExtended::updateCheckedMenuItems()
{
    if (!m_menuBar || m_menuBar->isEmpty())
        return;
    scl::IMenu& bar = *m_menuBar;
    IMainLobbyManager* manager = mainLobbyManager();
    // The menu id doubles as the option number given to gameOption, so an option added to
    // kExCheckedOptions must use the same number for both. Without a manager these items are
    // unchecked.
    for (int id : kExCheckedOptions)
        bar.setItemChecked(id, manager && manager->gameOption(unsigned(id)));
    // The stored flag has the opposite sense of the menu item: BountyMsgBox true unchecks it. With
    // nothing stored, the default false gives a checked item.
    bar.setItemChecked(40183, !cc::CAppSettings().getBool("BountyMsgBox", false));
    bar.setItemChecked(40164, manager && manager->notificationSubscription(true));
    bar.setItemChecked(40165, manager && manager->notificationSubscription(false));
}

void CMainLobbyExtended::menuAboutToShow(scl::IMenu*)
{
    // The ticks show the stored values as a menu opens (the options window or a table may have
    // changed them).
    updateCheckedMenuItems();
}

void CMainLobbyExtended::enableActionButtons()
{
    IMainLobbyModel* model = lobbyModel();
    IMainLobbyManager* manager = mainLobbyManager();
    const bool configured = model && model->isReady();
    const bool loggedIn = configured && model->isLoggedIn();
    const bool guest = configured && !model->isLoggedIn();
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    if (scl::IWindow* login = mnWin(m_btnLogin.get()))
    {
        login->showWindow(guest);
        login->setEnabled(guest && !pending(kLoginRequest));
    }
    if (scl::IWindow* logout = mnWin(m_btnLogout.get()))
    {
        logout->showWindow(!guest);
        logout->setEnabled(!guest && !pending(kLogoutRequest));
    }
    if (scl::IWindow* extra = mnWin(m_btnAccountExtra.get()))
        extra->setEnabled(configured);
    const ESection section = currentSection();
    const bool tournaments = isTournamentsView();
    if (scl::IWindow* rules = mnWin(m_btnSpinAndGoRules.get()))
        rules->showWindow(section == sectionSpinAndGo);
    scl::IWindow* go = mnWin(m_btnGoto.get());
    scl::IWindow* waitList = mnWin(m_btnWaitList.get());
    scl::IWindow* reg = mnWin(m_btnRegister.get());
    scl::IWindow* unreg = mnWin(m_btnUnregister.get());
    // This button is shown in tournament views other than Spin & Go. In a table view it is hidden,
    // though its text and enabled state are still set below.
    if (go)
        go->showWindow(tournaments && section != sectionSpinAndGo);
    const scl::CGrid* grid = currentGrid();
    // -1 stands for both no grid window and no selected row; in the tournament branch the goto
    // button needs row >= 0.
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    if (!tournaments)
    {
        CTableInfo table;
        const bool selected = selectedTable(table);
        // The table's own server must be connected, not just the lobby. Testing selected first
        // keeps table from being read when selectedTable found nothing.
        const bool serverUp = selected && model && model->isTableServerConnected(table.m_tableId);
        if (go)
        {
            go->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-goto"));
            go->setEnabled(selected && !pending(kSelectTableRequest));
        }
        if (waitList)
        {
            // A rummy row that a full list brings keeps no wait list: the button is away for it.
            const bool offered = !selected || keepsWaitList(table.m_gameType);
            // Waiting makes sense only at a full table: 9 players on 9 seats pass, 8 on 9 don't.
            // With no row selected the button stays visible but disabled, because offered is true
            // and selected is false.
            const bool on = offered && selected && loggedIn && !pending(kJoinWaitListRequest) && serverUp &&
                            table.m_plrs == table.m_seats && table.m_balancedMode == '_';
            waitList->setEnabled(on);
            // One button serves joining and leaving, and the caption tells which. The list is
            // consulted only when the button is enabled, so a disabled button reads as join.
            const bool listed = on && manager && manager->isOnWaitList(table.m_tableId);
            waitList->setText(gui::CSkinLS::getText(listed ? "dlg.mainlobby.btn-leave-wait-list"
                                                           : "dlg.mainlobby.btn-join-wait-list"));
            waitList->showWindow(offered);
        }
        if (reg)
            reg->showWindow(false);
        if (unreg)
            unreg->showWindow(false);
    }
    else
    {
        if (go)
        {
            go->setEnabled(row >= 0);
            go->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-goto-tournament-lobby"));
        }
        const uint32_t id = static_cast<uint32_t>(m_selectedId);
        // A guest or an empty selection (id 0) counts as not registered, which makes Register the
        // visible one of the pair. Outside Spin & Go exactly one of the two is shown; in Spin & Go
        // both are hidden.
        const bool registered = loggedIn && id != 0 && manager && manager->tournamentEntries(id) > 0;
        if (waitList)
        {
            waitList->setEnabled(false);
            waitList->showWindow(false);
        }
        const bool spin = section == sectionSpinAndGo;
        if (reg)
            reg->showWindow(!registered && !spin);
        if (unreg)
            unreg->showWindow(registered && !spin);
        const CTournamentInfoEx& t = m_selectedTournament;
        // Registration depends on state and type together, and a state not listed here refuses it.
        // State 'R' needs type 'S', a late registration limit other than 0 and flag 0x200: with
        // the limit at 0 the button is disabled even if the other two hold. Unregistering is
        // narrower and is offered in state 'G' alone.
        bool stateAllows = false;
        if (t.m_state == 'G')
            stateAllows = true;
        else if (t.m_state == 'S')
            stateAllows = t.m_tournamentType == 'S';
        else if (t.m_state == 'R')
            stateAllows = t.m_tournamentType == 'S' && t.m_lateRegistrationTimeLimit != 0 && t.hasFlag(0x200);
        if (reg)
            reg->setEnabled(id != 0 && !registered && !pending(kRegisterRequest) && stateAllows);
        if (unreg)
            unreg->setEnabled(id != 0 && registered && !pending(kUnregisterRequest) && t.m_state == 'G');
    }
    if (scl::ICheckBox* use = m_chkUseFilter.get(); use && mnHasWindow(scl::WIN(use)))
        scl::WIN(use)->setEnabled(sectionFilter().hasActiveOptions());
}

// Picks the filter that belongs to the current view. The caller gets a reference to the filter
// object itself, so a change made through it is a change to that filter and not to a copy.
utils::TTFilter& CMainLobbyExtended::sectionFilter() const
{
    if (!isTournamentsView())
    {
        const GameTypeTabButton* tab = currentTab();
        // No current tab gives type 0, which matches none of the letters below and falls through
        // to the general tables filter.
        const int32_t gameType = tab ? tab->gameType : 0;
        if (gameType == 'N')
            return utils::chineseTablesFilter();
        if (gameType == 'F' || gameType == 'U' || gameType == 'I' || gameType == 'L' || gameType == 'M')
            return utils::chineseOFTablesFilter();
        return utils::tablesFilter();
    }
    const ESection section = currentSection();
    // My Tournaments is tested before the sit-and-go view, so its own filter wins if both
    // conditions hold.
    if (section == sectionMyTournaments)
        return utils::playerTournamentsFilter();
    if (isSitAndGoView())
        return utils::sitAndGoTournamentsFilter();
    return utils::tournamentsFilter();
}

int32_t CMainLobbyExtended::filterGameType() const
{
    // In the cash games section the type comes from the second row of buttons rather than from the
    // tab: 10992 pushed gives 'H'. Another id, or no button pushed, gives 0, the same value the
    // other sections return without a tab.
    if (currentSection() == sectionCashGames)
    {
        switch (m_cashGamesTypeGroup.getPushedID())
        {
        case 10992:
            return 'H';
        case 10993:
            return 'O';
        case 10994:
            return 'I';
        case 10995:
            return 'S';
        default:
            return 0;
        }
    }
    const GameTypeTabButton* tab = currentTab();
    return tab ? tab->gameType : 0;
}

void CMainLobbyExtended::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // A modal window of the lobby locks the menu bar, About and Exit too, until it closes.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* self = isWindow() ? qWidget() : nullptr;
    // Only a modal window whose direct parent is this lobby locks the menu. A modal window opened
    // from a table, for example, has another parent and leaves the lobby's menu usable.
    const bool locked = modal != nullptr && self != nullptr && modal != self && modal->parentWidget() == self;
    enableMenuItems(locked);
    if (locked)
    {
        if (!m_menuUnlock)
            m_menuUnlock = std::make_unique<CModalEndWatcher>();
        // The watcher runs this method again when the modal window ends. That pass looks at the
        // active modal window afresh, so the menu is unlocked, or locked again if another modal
        // child has taken over.
        m_menuUnlock->watch(const_cast<QWidget*>(modal), [this] { EnableControls(); });
    }
    enableActionButtons();
    IMainLobbyModel* model = lobbyModel();
    const bool loggedIn = model && model->isReady() && model->isLoggedIn();
    CStringUtf8 room = model ? model->productTitle() : CStringUtf8();
    if (room.empty())
        room = "Kav Poker";
    CStringUtf8 title = room;
    if (loggedIn)
    {
        title = gui::CSkinLS::getText("dlg.mainlobby.fullwindowtitle");
        // %1 is filled before %2, so a player name that happens to contain %1 is shown as it is.
        // With a text of "%1 - %2", room "Room" and player "Ann" the title becomes "Room - Ann".
        utils::replaceAll(title, "%1", room);
        utils::replaceAll(title, "%2", model->playerName());
    }
    // The text is compared first, because this method runs often and the title seldom changes.
    if (scl::IWindow* window = dialogWindow(); mnHasWindow(window) && window->text() != title)
        window->setText(title);
    if (mnHasWindow(scl::WIN(m_lblTablesList.get())))
    {
        const bool tournaments = isTournamentsView();
        // Counts the rows left after filtering, so the label agrees with what the grid lists and
        // not with the full store.
        const size_t rows = tournaments ? m_tournaments.FltCount() : m_tables.FltCount();
        CStringUtf8 text = gui::CSkinLS::getText(tournaments ? "dlg.mainlobby.lbltournamentslist"
                                                             : "dlg.mainlobby.lbltableslist");
        utils::replaceAll(text, "%1", CStringUtf8::fromUInt64(rows));
        scl::WIN(m_lblTablesList.get())->setText(text);
    }
}

} // namespace Poker::forms
