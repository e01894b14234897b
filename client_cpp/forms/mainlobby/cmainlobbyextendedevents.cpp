// The extended lobby as the program's main window: its start, closing, activation, resizing, the
// banners stilled under other dialogs, its timers and the clicks of its statics and web views.

#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mainlobby/lobbyclosing.h"

#include "clientcore/web/productsite.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/base/scltimer.h"
#include "utils/qtpokerutils.h"

#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/web/ibanneredformbase.h"

#include <QCoreApplication>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_exEventsLogger("Forms.MainLobbyExtended");

bool evHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// --- closing

bool CMainLobbyExtended::formMayClose()
{
    // A table window's open leave question decides; its answer closes the lobby or clears the flag.
    return lobbyMayClose(modalResult(), [this](bool ask) { return canLeaveLobby(ask, false); });
}

void CMainLobbyExtended::formClosed(int result)
{
    // The manager lets go of the main dialog before any of its parts are taken down.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->clearMainDialog();
    // The timers stop before the panels and banners go, so no tick starts new requests while the
    // lobby is being dismantled.
    for (int id : {m_clockTimerId, m_listTimerId, m_selectionTimerId, m_statsTimerId})
        killTimer(id);
    m_listRefreshArmed = false;
    while (!m_banners.empty())
        m_banners.pop_back();
    // Each map entry is set to null before its panel is destroyed, so code that runs during the
    // destruction does not find a dying panel in the map.
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        gui::IPokerPanel* panel = bar;
        bar = nullptr;
        destroyPanel(panel);
    }
    // The loop goes over the addresses of the members, so destroyPanel works on the members
    // themselves and not on copies of the pointers.
    for (gui::IPokerPanel** panel : {&m_userInfoPanel, &m_customTextMessagePanel, &m_playMoneyInfoPanel})
        destroyPanel(*panel);
    // These four are closed as forms with result -1, and one that was never created or has no
    // window is passed over.
    for (gui::IPokerPanel* panel :
         {m_giftPanel, m_cashGamesMainPanel, m_spinAndGoMainPanel, m_cashierButtonPanel})
        if (panel && evHasWindow(scl::WIN(panel)))
            dynamic_cast<scl::IForm*>(panel)->closeForm(-1);
    destroyPanel(m_gameTypeBannerPanel);
    gui::CWidgetPokerDialog::formClosed(result);
    // The program's loop is ended last, once the base class has finished its own closing.
    quitMainLobbyLoop();
}

// --- activation, size, bars

void CMainLobbyExtended::formActivated()
{
    // Once the lobby is the active form, its request for the user's attention is withdrawn.
    if (isActiveForm(false))
        requestUserAttention(false);
    gui::CWidgetPokerDialog::formActivated();
    m_layout.layout();
}

void CMainLobbyExtended::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    // The base class handles the new size first; the layout is then refreshed before it is
    // applied. Activation only applies the layout.
    gui::CWidgetPokerDialog::formResized(oldSize, newSize);
    m_layout.refresh();
    m_layout.layout();
}

int CMainLobbyExtended::menuBarHeight() const
{
    // The status bar counts as part of the menu bar's height while it has a window: a bar of 24
    // with a status bar of 20 gives 44.
    int height = gui::CWidgetPokerDialog::menuBarHeight();
    if (m_statusBar.isWindow())
        height += m_statusBar.windowRect().height;
    return height;
}

// --- banners under other dialogs

void CMainLobbyExtended::WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                                      gui::IPokerDialog* other)
{
    // The count has to be read on both sides of the base call, since that call is what may change
    // it. Comparing the two tells whether this event covers or uncovers the lobby, or leaves
    // things as they were.
    const bool before = shownPanelCount(other) > 0;
    gui::CWidgetPokerDialog::WillShowHide(show, announcerIsTopLevel, root, other);
    const bool after = shownPanelCount(other) > 0;
    scl::CPosition rect;
    if (!m_coverings.turn(show, before, after, other, rect))
        return;
    // The covering is judged for each banner by its own window and the rectangle filled in by
    // turn. The show flag is passed straight on: true puts up the still picture, false brings the
    // live banner back.
    if (m_gameTypeBannerPanel && evHasWindow(scl::WIN(m_gameTypeBannerPanel)) &&
        m_coverings.switches(show, scl::WIN(m_gameTypeBannerPanel), rect))
        if (auto* bannered = dynamic_cast<IBanneredFormBase*>(m_gameTypeBannerPanel))
            bannered->showBannerSnapshot(show);
    for (const auto& banner : m_banners)
    {
        scl::IWindow* window = scl::WIN(banner.get());
        if (evHasWindow(window) && m_coverings.switches(show, window, rect))
            banner->showSnapshot(show);
    }
}

void CMainLobbyExtended::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // A panel that closes by itself is forgotten here, so that formClosed and a later click do not
    // use a pointer to it. The cast is needed because the member and the argument have different
    // interface types.
    if (m_customTextMessagePanel && dynamic_cast<gui::IPokerDialog*>(m_customTextMessagePanel) == dialog)
        m_customTextMessagePanel = nullptr;
    else if (m_playMoneyInfoPanel && dynamic_cast<gui::IPokerDialog*>(m_playMoneyInfoPanel) == dialog)
        m_playMoneyInfoPanel = nullptr;
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CMainLobbyExtended::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& path,
                                    scl::IBanner* banner)
{
    // The base class attaches the banner first. The lobby becomes its event processor before the
    // page is loaded, so a command sent early by the page already reaches
    // webViewCustomCommandIssued.
    gui::CBannerContainer::loadBanner(form, controlId, path, banner);
    // The lobby sees the room's banners' commands first (the spins, a game's tables).
    if (banner)
        banner->setEventProcessor(this);
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->loadBannerPage(banner);
}

// --- timers

void CMainLobbyExtended::showServerTime()
{
    scl::IWindow* label = scl::WIN(m_lblTime.get());
    if (!evHasWindow(label))
        return;
    IMainLobbyModel* model = lobbyModel();
    // The offset is subtracted from the local UTC time: an offset of 30 shows a time 30 seconds
    // earlier than the local clock. With no model the local UTC time is shown as it is.
    const CStringUtf8 server =
        lum::base::addSecondsToDateTime(lum::base::utcNowAsString(), model ? -model->serverClockOffset() : 0);
    const CStringUtf8 key = "dlg.mainlobby.time-format";
    CStringUtf8 format = CLocalizedStringBundle::instanceGetText(key);
    // Getting the key itself back means that the bundle has no such text. The skin's text is tried
    // next, and an empty format falls back to HH:mm:ss.
    if (format == key)
        format = gui::CSkinLS::hasText(key) ? gui::CSkinLS::getText(key) : CStringUtf8();
    if (format.empty())
        format = "HH:mm:ss";
    CStringUtf8 text = gui::CSkinLS::getText("dlg.mainlobby.lbltime");
    utils::replaceAll(text, "%1", gui::CSkinLS::formatTime(server, format));
    label->setText(text);
}

void CMainLobbyExtended::onTimerFired(scl::CTimer* timer)
{
    const int id = timer ? timer->id() : -1;
    IMainLobbyModel* model = lobbyModel();
    if (id == m_clockTimerId)
    {
        showServerTime();
    }
    else if (id == m_statsTimerId)
    {
        // This timer and the selection timer are stopped on their first tick, so each start yields
        // one request. The clock and list timers are left running.
        killTimer(m_statsTimerId);
        if (model)
            model->requestLobbyState(static_cast<const gui::IPokerDialog*>(this));
    }
    else if (id == m_selectionTimerId)
    {
        killTimer(m_selectionTimerId);
        // The row is read when the timer fires, so the request concerns the row selected now, not
        // the one that was selected when the timer was started.
        if (isTournamentsView())
        {
            CTournamentInfo tournament;
            if (selectedTournament(tournament))
                if (IMainLobbyManager* manager = mainLobbyManager())
                    manager->requestLobbyTournamentInfo(tournament.m_id,
                                                        static_cast<const gui::IPokerDialog*>(this));
        }
        else
        {
            CTableInfo table;
            if (selectedTable(table) && model)
                model->requestTableState(table.m_tableId, static_cast<const gui::IPokerDialog*>(this));
        }
    }
    else if (id == m_listTimerId)
    {
        requestList(true);
    }
    // The base class gets every tick, including those already handled above.
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

// --- clicks of statics and web views

bool CMainLobbyExtended::webViewCustomCommandIssued(scl::IBanner* /*banner*/, const CStringUtf8& command)
{
    if (command == "quick-seat/sitandgo")
    {
        gameTypeTabClicked(kSitAndGoTabId);
        // If no open tournament is found at once, the flag notes that the quick seat is still
        // waiting for a list.
        m_quickSeatAwaitsList = !quickSeatAtSitAndGo();
        return true;
    }
    if (command == "quick-seat/spins" || command == "openspins")
    {
        gameTypeTabClicked(kSpinAndGoTabId);
        return true;
    }
    if (command == "quick-seat/freerolls")
    {
        // The order matters: switching the tab applies the scheduled type chosen earlier, and the
        // freerolls type then replaces it.
        gameTypeTabClicked(kTournamentsTabId);
        applyScheduledType(kFreerollsTabId);
        return true;
    }
    if (command == "opentables/holdem")
    {
        gameTypeTabClicked(kHoldemTabId);
        return true;
    }
    // False tells the caller that the lobby did not take the command.
    return false;
}

bool CMainLobbyExtended::quickSeatAtSitAndGo()
{
    IMainLobbyManager* manager = mainLobbyManager();
    scl::CGrid* grid = currentGrid();
    if (currentSection() != sectionSitAndGo || grid == nullptr)
        return false;
    // The first match in the filtered order is taken: state 'G', a free place and no entry of the
    // player's own. With 9 places and 9 registered the tournament is skipped; with 8 registered it
    // qualifies.
    for (size_t i = 0; i < m_tournaments.FltCount(); ++i)
    {
        const CTournamentInfo& t = m_tournaments.FltAt(i);
        if (t.m_state != 'G' || t.m_numPlayersRegistered >= t.m_maxPl ||
            (manager && manager->tournamentEntries(t.m_id) > 0))
            continue;
        // The old row is read before the selection moves, because gridSelChanged is given both
        // rows. That call comes before registerButtonClicked, which works from m_selectedId and
        // not from the grid. A true result means that a registration was started, not that it
        // succeeded.
        const int row = grid->selectedRow();
        if (grid->isWindow())
            grid->selectRow(static_cast<int>(i));
        gridSelChanged(grid, static_cast<int>(i), row);
        registerButtonClicked();
        return true;
    }
    return false;
}

void CMainLobbyExtended::staticClicked(scl::IStatic* control)
{
    // Each label stands for the tab with the same index. The click is passed to buttonClicked, so
    // it has the same side effects as pressing the tab, such as closing open panels.
    const std::pair<scl::IStatic*, int> perGame[] = {{m_stHoldemTables.get(), 0},
                                                     {m_stOmahaTables.get(), 1},
                                                     {m_stChineseTables.get(), 2},
                                                     {m_stOtherTables.get(), 3}};
    for (const auto& [label, index] : perGame)
        if (control == label)
        {
            buttonClicked(m_cashGamesTypeTabs[static_cast<size_t>(index)].get());
            return;
        }
    // The null test keeps a missing control from matching a logo that does not exist.
    if (control != nullptr && control == logoStatic())
        if (IMainLobbyManager* manager = mainLobbyManager())
            manager->openUrl(cc::kProductSite);
}

void CMainLobbyExtended::webViewCloseRequested(scl::IBanner* banner)
{
    scl::IWindow* window = banner ? scl::WIN(banner) : nullptr;
    // A banner without a window gives id 0, which matches neither page below.
    const int id = evHasWindow(window) ? window->ctrlID() : 0;
    IMainLobbyManager* manager = mainLobbyManager();
    if (id == 10957)
    {
        // The login is asked for only if it is not already on offer, so closing the page does not
        // bring up a second one.
        if (manager && !manager->isLoginOffered())
            manager->askLoginOver(*this);
    }
    else if (id == 10956)
    {
        LUM_LOG_INFO(s_exEventsLogger, "A room page asked the program to quit");
        QCoreApplication::quit();
    }
}

} // namespace Poker::forms
