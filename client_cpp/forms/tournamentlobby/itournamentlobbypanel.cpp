/*
 * Runs a tournament lobby window: an info panel, a row of tab buttons with one visible tab panel,
 * and the buttons for registering, unregistering, taking a seat and re-entering. Everything hangs
 * on m_tournamentId; the record is read afresh from the tournaments store whenever a decision
 * needs it. Requests go out through the service interfaces, and notifications and two timers bring
 * the lobby up to date. loadLobbySkin builds the controls, initLobby starts the data flow, and
 * enableLobbyControls picks the one action button to show. closeLobby ends the timer, the panels
 * and the hold on the tournament server.
 */
#include "forms/tournamentlobby/itournamentlobbypanel.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/ctournamentlobbypanelimpl.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyactionrules.h"
#include "forms/tournamentlobby/tournamentlobbytabbedtabs.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <cmath>
#include <random>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr unsigned kLobbyButtonFlags = 11;
constexpr int kRegisterRequest = 45;
constexpr int kUnregisterRequest = 46;
constexpr int kConfirmRequest = 21;
// The ticket list request and its reply, matched as a pair in onGrantTicketList. The request id
// also serves to avoid asking for the list while an earlier request for the same tournament is
// pending.
constexpr int kTabbedTicketListRequest = 341;
constexpr int kTicketListResponse = 342;

// Button objects exist from the constructor on, but optional ones may never get a window, so
// window calls are guarded with this.
bool lobbyHasWindow(const scl::IButton* button)
{
    return button && scl::WIN(button)->isWindow();
}

scl::IWindow* lobbyWindowOf(gui::IPokerPanel* panel)
{
    // A cast across the class hierarchy: it gives null for a null panel and for a panel that is
    // not a window, so callers need just one test.
    return dynamic_cast<scl::IWindow*>(panel);
}

const cdm::CTournamentsStore* lobbyTournaments()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

} // namespace

const char* const ITournamentLobbyPanel::kSkinPath = "/tournamentlobby";

ITournamentLobbyPanel* ITournamentLobbyPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump,
                                                     gui::CPokerDialogsHolder* holder, uint32_t tournamentId,
                                                     bool myTournament, scl::CViewStackController* viewStack,
                                                     bool showTablesInfoLabel)
{
    // Both branches pass the same arguments and differ in the panel base class. Any other
    // subsystem gives null, which the caller has to handle.
    if (subsystem == 0)
        return new CTournamentLobbyPanelImpl<gui::CWidgetPokerPanel>(
            dataModel, pump, holder, tournamentId, myTournament, viewStack, showTablesInfoLabel);
    if (subsystem == 1)
        return new CTournamentLobbyPanelImpl<gui::CQuickPokerPanel>(
            dataModel, pump, holder, tournamentId, myTournament, viewStack, showTablesInfoLabel);
    return nullptr;
}

ITournamentLobbyPanel::ITournamentLobbyPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                             gui::CPokerDialogsHolder* holder, uint32_t tournamentId,
                                             bool myTournament, scl::CViewStackController* viewStack,
                                             bool showTablesInfoLabel)
    : m_subsystem(subsystem), m_model(dataModel), m_holder(holder),
      m_refreshInterval(tournamentLobbyServices().updateIntervalMs("TournamentTablesUpdateInterval", 30)),
      m_tournamentId(tournamentId), m_myTournament(myTournament),
      m_grantTicket(std::make_unique<Poker::CGrantTicketInfo>()), m_viewStack(viewStack),
      m_showTablesInfoLabel(showTablesInfoLabel)
{
    // All buttons report to this object, and buttonClicked tells them apart by control id. They
    // have no windows until loadLobbySkin runs.
    for (auto* button :
         {&m_btnTabStatus, &m_btnTabPrizes, &m_btnTabTables, &m_btnTabPlayers, &m_btnTabLevels,
          &m_btnTabAuthorize, &m_btnRegister, &m_btnUnregister, &m_btnTakeSeat, &m_btnReentry, &m_btnClose})
        button->reset(scl::IButton::createInstance(subsystem, this));
    m_viewArea.reset(scl::IStatic::createInstance(subsystem, nullptr));
    // Gives a whole number of seconds from 2 to 5: a draw of 2.4 rounds to 2 and one of 4.6 to 5.
    // The ends come up about half as often as 3 and 4, because only half an interval rounds to
    // each. The generator is static, so all lobbies in the process share one sequence.
    m_connectedDelaySeconds = []
    {
        static std::mt19937 random{std::random_device{}()};
        return static_cast<int>(std::lround(std::uniform_real_distribution<double>(2.0, 5.0)(random)));
    };
}

ITournamentLobbyPanel::~ITournamentLobbyPanel()
{
    // Covers a lobby destroyed without closeLobby, which clears the flag after its own release.
    // Otherwise the services would keep a holder that no longer exists.
    if (m_holdingServer)
        tournamentLobbyServices().releaseTournamentServer(this);
}

void ITournamentLobbyPanel::destroyLobbyControls()
{
    // The child panels go before the buttons and the view area, because the tabs are created
    // inside the view area's window.
    gui::IPokerDialog::destroyPanel(m_infoPanel);
    destroyTabPanels();
    for (scl::IButton* b :
         {m_btnClose.get(), m_btnReentry.get(), m_btnTakeSeat.get(), m_btnUnregister.get(),
          m_btnRegister.get(), m_btnTabAuthorize.get(), m_btnTabLevels.get(), m_btnTabPlayers.get(),
          m_btnTabTables.get(), m_btnTabPrizes.get(), m_btnTabStatus.get()})
        if (lobbyHasWindow(b))
            scl::WIN(b)->destroyWindow();
    if (scl::WIN(m_viewArea.get())->isWindow())
        scl::WIN(m_viewArea.get())->destroyWindow();
}

bool ITournamentLobbyPanel::hasOpenChildren() const
{
    return m_infoPanel || m_statusTab || m_prizesTab || m_tablesTab || m_playersTab || m_levelsTab;
}

CStringUtf8 ITournamentLobbyPanel::lobbyPlacementKey() const
{
    // A lobby opened as the player's own gets a different key from the plain one for the same
    // tournament, so the two are told apart in the holder.
    CStringUtf8 key = gui::CPokerDialogsHolder::makeDialogId(m_tournamentId);
    if (m_myTournament)
        key += "_MY";
    return key;
}

// Returns a copy of the store's current record, or a default one without a store. Callers keep the
// copy in a local so that one decision rests on one state.
Poker::CTournamentInfoEx ITournamentLobbyPanel::storeRecord() const
{
    const cdm::CTournamentsStore* store = lobbyTournaments();
    return store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
}

scl::IButton* ITournamentLobbyPanel::tabButton(int controlId) const
{
    // Looks only at buttons that have a window, so a tab the skin leaves out gives null.
    for (scl::IButton* b : {m_btnTabStatus.get(), m_btnTabPrizes.get(), m_btnTabTables.get(),
                            m_btnTabPlayers.get(), m_btnTabLevels.get(), m_btnTabAuthorize.get()})
        if (lobbyHasWindow(b) && scl::WIN(b)->ctrlID() == controlId)
            return b;
    return nullptr;
}

scl::IButton* ITournamentLobbyPanel::actionButton(int controlId) const
{
    for (scl::IButton* b : {m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                            m_btnReentry.get(), m_btnClose.get()})
        if (lobbyHasWindow(b) && scl::WIN(b)->ctrlID() == controlId)
            return b;
    return nullptr;
}

scl::IStatic* ITournamentLobbyPanel::viewArea() const
{
    return scl::WIN(m_viewArea.get())->isWindow() ? m_viewArea.get() : nullptr;
}

gui::IPokerPanel* ITournamentLobbyPanel::tabPanel(int controlId) const
{
    // tabSlot hands out a writable reference and so can't be const; here the pointer is only read.
    return const_cast<ITournamentLobbyPanel*>(this)->tabSlot(controlId);
}

// Returns the member itself and not a copy, which lets buttonClicked store a new panel in it and
// destroyTabPanels work on the same pointers.
gui::IPokerPanel*& ITournamentLobbyPanel::tabSlot(int controlId)
{
    static gui::IPokerPanel* none = nullptr;
    switch (controlId)
    {
    case idStatusTab:
        return m_statusTab;
    case idPrizesTab:
        return m_prizesTab;
    case idTablesTab:
        return m_tablesTab;
    case idPlayersTab:
        return m_playersTab;
    case idLevelsTab:
        return m_levelsTab;
    default:
        // Reset on each call, so a value written through the reference for one unknown id can't
        // show up at the next such call.
        none = nullptr;
        return none;
    }
}

void ITournamentLobbyPanel::destroyTabPanels()
{
    for (gui::IPokerPanel** tab : {&m_statusTab, &m_prizesTab, &m_tablesTab, &m_playersTab, &m_levelsTab})
        gui::IPokerDialog::destroyPanel(*tab);
}

// --- skin ------------------------------------------------------------------------------------

void ITournamentLobbyPanel::loadButton(scl::IButton& button, int id, const char* node, const char* textId,
                                       bool optional)
{
    gui::IPokerDialog& self = lobbyDialog();
    const CStringUtf8 path = m_skinPath + node;
    // An optional node that is absent is no error. The window is destroyed because an earlier skin
    // may have had the button, and it would otherwise stay on screen.
    if (optional && !self.resLoader().hasNode(path))
    {
        if (scl::WIN(&button)->isWindow())
            scl::WIN(&button)->destroyWindow();
        return;
    }
    self.resLoader().loadButton(self.dialogWindow(), id, path, kLobbyButtonFlags, self.getText(textId),
                                button);
}

// Can run again for a new skin: the info panel and the tabs are destroyed and rebuilt, while the
// button objects are loaded anew in place.
void ITournamentLobbyPanel::loadLobbySkin()
{
    gui::IPokerDialog& self = lobbyDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = m_skinPath;

    gui::IPokerDialog::destroyPanel(m_infoPanel);
    if (loader.hasNode(path + "/info_panel"))
    {
        // Copied to locals so that the lambda captures plain values; naming the members inside it
        // would capture this instead.
        cdm::IClientSessionState* model = m_model;
        cc::CNotificationPump* pump = self.notificationPump();
        const int subsystem = m_subsystem;
        const uint32_t id = m_tournamentId;
        m_infoPanel = self.createPanel(
            self.dialogWindow(),
            [=]() -> gui::IPokerPanel*
            {
                ITournamentCommonInfoPanel* info =
                    ITournamentCommonInfoPanel::create(subsystem, model, pump, id, path + "/info_panel");
                // The factory gives null for an unsupported subsystem, and the lobby then simply
                // has no info panel.
                return info ? info->infoPanel() : nullptr;
            },
            false, true);
        if (scl::IWindow* window = lobbyWindowOf(m_infoPanel))
            window->showWindowImmediately(true);
    }

    loadButton(*m_btnTabStatus, idStatusTab, "/tabs/status", "dlg.tournament-lobby.tab-status", false);
    loadButton(*m_btnTabPrizes, idPrizesTab, "/tabs/prizes", "dlg.tournament-lobby.tab-prizes", false);
    loadButton(*m_btnTabTables, idTablesTab, "/tabs/tables", "dlg.tournament-lobby.tab-tables", false);
    loadButton(*m_btnTabPlayers, idPlayersTab, "/tabs/players", "dlg.tournament-lobby.tab-players", false);
    loadButton(*m_btnTabLevels, idLevelsTab, "/tabs/levels", "dlg.tournament-lobby.tab-levels", true);
    loadButton(*m_btnTabAuthorize, idAuthorizeTab, "/tabs/authorize", "dlg.tournament-lobby.tab-authorize",
               true);
    // Has to be loaded before the click at the end of this method, since makeTabPanel refuses to
    // build a tab without the view area's window.
    loader.loadStatic(self.dialogWindow(), -1, path + "/view-area", 0, CStringUtf8(), *m_viewArea);
    loadButton(*m_btnRegister, idRegister, "/btn-register", "dlg.tournament-lobby.btn-register", false);
    loadButton(*m_btnUnregister, idUnregister, "/btn-unregister", "dlg.tournament-lobby.btn-unregister",
               false);
    loadButton(*m_btnTakeSeat, idTakeSeat, "/btn-takeseat", "dlg.tournament-lobby.btn-take-seat", false);
    loadButton(*m_btnReentry, idReentry, "/btn-reentry", "dlg.tournament-lobby.btn-re-entry", true);
    loadButton(*m_btnClose, idClose, "/btn-close", "common-string.button.close", true);

    // The group is filled once and kept over later skin loads, which also preserves the pushed
    // tab.
    if (m_tabs.isEmpty())
    {
        // The group ends at the first tab button the skin lacks.
        std::vector<scl::IButton*> group;
        // For example, a skin without the levels button gives a group of status, prizes, tables
        // and players.
        for (scl::IButton* b : {m_btnTabStatus.get(), m_btnTabPrizes.get(), m_btnTabTables.get(),
                                m_btnTabPlayers.get(), m_btnTabLevels.get(), m_btnTabAuthorize.get()})
        {
            if (!lobbyHasWindow(b))
                break;
            group.push_back(b);
        }
        for (scl::IButton* b : group)
            m_tabs.add({b});
    }

    // The old tab panels must go first, because buttonClicked builds a panel only for an empty
    // slot.
    destroyTabPanels();
    if (m_tabs.isEmpty())
        return;
    // Reopens the tab that was pushed before the reload. On the first load nothing is pushed, the
    // index is negative and the first button is used. Going through buttonClicked keeps the button
    // state, m_currentTabId and the panel in step.
    const int pushed = m_tabs.getPushedIdx();
    buttonClicked(m_tabs.buttonAt(pushed >= 0 ? static_cast<size_t>(pushed) : 0));
}

// --- tabs ------------------------------------------------------------------------------------

gui::IPokerPanel* ITournamentLobbyPanel::makeTabPanel(int controlId)
{
    gui::IPokerDialog& self = lobbyDialog();
    scl::IWindow* area = scl::WIN(m_viewArea.get());
    // The tab needs the view area as its parent, so without that window there is nothing to build.
    if (!area->isWindow())
        return nullptr;
    cdm::IClientSessionState* model = m_model;
    cc::CNotificationPump* pump = self.notificationPump();
    const int subsystem = m_subsystem;
    const uint32_t id = m_tournamentId;
    const bool infoLabel = m_showTablesInfoLabel;
    // Ids that have no tab panel stop here, before a creator is looked for.
    if (!hasTabbedLobbyTab(controlId))
        return nullptr;
    scl::IWindow* own = self.dialogWindow();
    // The panel is created through the dialog at the root of the window tree when the lobby is
    // itself embedded in another window. A lobby with no parent, or whose root is not a poker
    // dialog, creates the panel itself.
    gui::IPokerDialog* creator = nullptr;
    if (own && own->isWindow() && own->parentWindow(true))
        creator = dynamic_cast<gui::IPokerDialog*>(own->rootWindow(false));
    if (!creator)
        creator = &self;
    gui::IPokerPanel* tab = creator->createPanel(
        area, [=] { return createTabbedLobbyTab(controlId, subsystem, model, pump, id, infoLabel); }, true,
        true);
    if (scl::IWindow* window = lobbyWindowOf(tab))
        window->showWindowImmediately(true);
    return tab;
}

// Records the choice and hides the other tabs, but neither creates nor shows the chosen one;
// buttonClicked does that afterwards. Hidden panels are kept, so returning to a tab doesn't
// rebuild it.
void ITournamentLobbyPanel::selectTab(int controlId)
{
    m_currentTabId = controlId;
    // An id that is not one of the five tabs with a panel hides nothing, so the visible tab stays.
    if (!tabSlot(controlId) &&
        !(controlId == idStatusTab || controlId == idPrizesTab || controlId == idTablesTab ||
          controlId == idPlayersTab || controlId == idLevelsTab))
        return;
    for (int id : {idStatusTab, idPrizesTab, idTablesTab, idPlayersTab, idLevelsTab})
        if (id != controlId)
            if (scl::IWindow* window = lobbyWindowOf(tabSlot(id)); window && window->isWindow())
                window->showWindowImmediately(false);
}

void ITournamentLobbyPanel::buttonClicked(scl::IButton* button)
{
    // Also reached with a looked-up button, as in loadLobbySkin, and not just from real clicks.
    if (!button)
        return;
    const int id = scl::WIN(button)->ctrlID();
    switch (id)
    {
    case idClose:
        requestClose();
        return;
    case idStatusTab:
    case idPrizesTab:
    case idTablesTab:
    case idPlayersTab:
    case idLevelsTab:
    {
        m_tabs.push(id);
        selectTab(id);
        // A reference, so the assignment below fills the member. A tab is built on its first
        // click; if that fails the slot stays null and the next click tries again.
        gui::IPokerPanel*& slot = tabSlot(id);
        if (!slot)
            slot = makeTabPanel(id);
        if (scl::IWindow* window = lobbyWindowOf(slot); window && window->isWindow())
            window->showWindowImmediately(true);
        return;
    }
    case idRegister:
        registerForTournament();
        return;
    case idUnregister:
        unregisterFromTournament();
        return;
    case idTakeSeat:
        askTournamentPlay();
        return;
    case idReentry:
        reEntry();
        return;
    default:
        return;
    }
}

void ITournamentLobbyPanel::pushTabsToTournament()
{
    // The cast gives null when the skin has no info panel or when the panel is of another type.
    if (auto* info = dynamic_cast<ITournamentCommonInfoPanel*>(m_infoPanel))
        info->setTournamentId(m_tournamentId);
    // Tabs not opened yet need no update of their own, as makeTabPanel passes the current
    // m_tournamentId when it builds them.
    for (int id : {idStatusTab, idPrizesTab, idTablesTab, idPlayersTab, idLevelsTab})
        setTabbedLobbyTabTournament(tabSlot(id), m_tournamentId);
}

// --- the tournament --------------------------------------------------------------------------

void ITournamentLobbyPanel::initLobby()
{
    // These three start hidden until enableLobbyControls has decided which button applies.
    for (scl::IButton* b : {m_btnUnregister.get(), m_btnTakeSeat.get(), m_btnReentry.get()})
        if (lobbyHasWindow(b))
            scl::WIN(b)->showWindow(false);
    refreshTournamentInfo();
}

// Used at the start and after a change of tournament. It moves the server hold, asks for fresh
// data, restarts the refresh timer and passes the id on to the child panels.
void ITournamentLobbyPanel::refreshTournamentInfo()
{
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The release names only the holder and not a tournament, so it has to come before the new
    // hold.
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    services.holdTournamentServer(m_tournamentId, this);
    m_holdingServer = true;

    // Runs the update handler at once with a made-up notification, so a tournament already in the
    // store is subscribed without waiting for a real one.
    cdm::CNotification updated(cdm::CNotification::ntTournamentUpdated);
    updated.setObjectId(m_tournamentId);
    onTournamentUpdated(&updated);
    services.requestLobbyTournamentInfo(m_tournamentId, &self);

    const Poker::CTournamentInfoEx info = storeRecord();
    if (services.isLoggedIn())
    {
        ITournamentRegistrationServices& registration = tournamentRegistrationServices();
        // Entry method 'T' asks for tickets only, 'B' asks for tickets and the balance, and any
        // other method asks for the balance only. The pending test avoids a second ticket request
        // for the same tournament.
        if ((info.m_entryMethod == 'T' || info.m_entryMethod == 'B') &&
            !services.hasPendingRequestWithField(kTabbedTicketListRequest, "tournamentId", m_tournamentId))
            registration.requestGrantTicketListForTournament(m_tournamentId, &self);
        if (info.m_entryMethod != 'T')
            registration.requestBalance(&self);
    }
    // With nobody registered the player can't be in the tournament either, so the status request
    // is left out. Index 0 is the first entry.
    if (info.m_numPlayersRegistered != 0)
        services.requestPlayerInTournamentStatus(m_tournamentId, 0, &self);
    if (scl::IWindow* own = self.dialogWindow(); own && own->isWindow())
        own->setTimer(timerRefresh, m_refreshInterval, true);
    pushTabsToTournament();
}

void ITournamentLobbyPanel::onTournamentUpdated(const cdm::CNotification*)
{
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const Poker::CTournamentInfoEx info = storeRecord();
    // Other states need neither a subscription nor entry statuses.
    if (info.m_state != 'R' && info.m_state != 'S')
        return;
    services.requestSubscribeTournament(m_tournamentId, &self);
    const bool rebuys = info.m_state == 'R' && info.hasFlag(Poker::CTournamentInfo::flagRebuy);
    // A late registration limit counts only for type 'S'; zero means there is none.
    const bool lateRegistration = info.m_tournamentType == 'S' && info.m_lateRegistrationTimeLimit != 0;
    // More than one entry is possible in these cases, so each is asked for by index: three entries
    // give requests for 0, 1 and 2.
    if (rebuys || lateRegistration)
        for (uint32_t i = 0, n = services.countMyTournamentEntries(m_tournamentId); i < n; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, &self);
}

void ITournamentLobbyPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    gui::IPokerDialog& self = lobbyDialog();
    // Taken before the id changes, because the key is derived from m_tournamentId and the holder
    // needs the old one to find its entry.
    const CStringUtf8 oldKey = lobbyPlacementKey();
    m_tournamentId = tournamentId;
    scl::IWindow* own = self.dialogWindow();
    // Before the window exists the new id is only stored, and initLobby later loads the data for
    // it.
    if (!own || !own->isWindow())
        return;
    // The holder is updated before the refresh, so the lobby is already filed under its new id
    // when requests go out.
    if (m_holder)
        m_holder->changePokerDialogId(oldKey, lobbyPlacementKey());
    refreshTournamentInfo();
    self.EnableControls();
}

// Sorts notifications by kind. The tournament kinds act only when the object id is this lobby's
// tournament, while login, configuration and message notifications are handled without that test.
void ITournamentLobbyPanel::handleLobbyNotification(const cdm::CNotification* notification)
{
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const bool mine = notification->getObjectId() == m_tournamentId;
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentClosed:
        if (mine)
            onTournamentUpdated(notification);
        break;
    case cdm::CNotification::ntConnected:
    case cdm::CNotification::ntTournamentServerReceived:
    {
        // Both kinds must name this tournament. A received server address also has to have led to
        // a connection, or the event is dropped.
        if (!mine || (notification->kind() == cdm::CNotification::ntTournamentServerReceived &&
                      !services.isTournamentServerConnected(m_tournamentId)))
            break;
        scl::IWindow* own = self.dialogWindow();
        // Starts a single-shot timer with the random delay, for instance 3 seconds as 3000 ms. If
        // one is already running it is left alone, so a burst of notifications leads to one
        // request and doesn't push the delay back.
        if (own && own->isWindow() && !own->findTimer(timerConnected))
            own->setTimer(timerConnected, m_connectedDelaySeconds() * 1000, false);
        break;
    }
    case cdm::CNotification::ntAuthorizationStateUpdated:
    {
        const Poker::CTournamentInfoEx info = storeRecord();
        if (services.isLoggedIn())
        {
            // After a login the ticket list is asked for only if the entry method uses tickets,
            // none is held and no request is on its way. After a logout the held ticket is
            // replaced by an empty one, as it belonged to that player.
            if ((info.m_entryMethod == 'T' || info.m_entryMethod == 'B') && m_grantTicket->m_id == 0 &&
                !services.hasPendingRequestWithField(kTabbedTicketListRequest, "tournamentId", m_tournamentId))
                tournamentRegistrationServices().requestGrantTicketListForTournament(m_tournamentId, &self);
        }
        else if (m_grantTicket->m_id != 0)
            *m_grantTicket = Poker::CGrantTicketInfo();
        break;
    }
    case cdm::CNotification::ntConfigUpdated:
        // The interval may have changed with the configuration, and the running timer has to be
        // set again to take it over.
        m_refreshInterval = services.updateIntervalMs("TournamentTablesUpdateInterval", 30);
        if (scl::IWindow* own = self.dialogWindow(); own && own->isWindow())
            own->setTimer(timerRefresh, m_refreshInterval, true);
        break;
    // Passed on unfiltered; onGrantTicketList picks out the one reply it wants.
    case cdm::CNotification::ntMessage:
    case cdm::CNotification::ntResponse:
        onGrantTicketList(notification);
        break;
    default:
        break;
    }
}

void ITournamentLobbyPanel::onGrantTicketList(const cdm::CNotification* notification)
{
    // The reply is checked together with its request, because the tournament id is read from the
    // request. A late reply for a tournament the lobby has since left is ignored this way.
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (!reply || !request || reply->typeId() != kTicketListResponse ||
        request->typeId() != kTabbedTicketListRequest ||
        request->get<unsigned int>("tournamentId") != m_tournamentId)
        return;
    const std::vector<Poker::CGrantTicketInfo> items =
        cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items");
    // The first ticket of the list is kept, and registerForTournament sends its id. The test is
    // needed because front() on an empty vector is undefined.
    if (!items.empty())
        *m_grantTicket = items.front();
}

void ITournamentLobbyPanel::onLobbyTimer(int timerId)
{
    // The repeating refresh and the single-shot timer after a connection end in the same request;
    // the answer comes back as a notification.
    if (timerId == timerRefresh || timerId == timerConnected)
        tournamentLobbyServices().requestLobbyTournamentInfo(m_tournamentId, &lobbyDialog());
}

void ITournamentLobbyPanel::requestClose()
{
    gui::IPokerDialog& self = lobbyDialog();
    // Without a view stack the lobby is a panel that closes itself with the close button's id as
    // its result.
    if (!m_viewStack)
    {
        if (auto* panelSelf = dynamic_cast<gui::IPokerPanel*>(&self))
            panelSelf->ClosePanel(idClose);
        return;
    }
    const std::vector<scl::IWindow*> views = m_viewStack->views();
    // The stack can only pop its top view, so nothing happens while another view lies over the
    // lobby. The emptiness test guards back().
    if (!views.empty() && views.back() == self.dialogWindow())
        m_viewStack->popView(true);
}

// Closes the lobby on a press outside its content. Presses in the info panel or the view area
// don't count, and a lobby in a view stack never closes this way.
void ITournamentLobbyPanel::lobbyMousePressed(const scl::CPoint& pos)
{
    if (m_viewStack)
        return;
    if (scl::IWindow* info = lobbyWindowOf(m_infoPanel);
        info && info->isWindow() && info->windowRect().contains(pos))
        return;
    scl::IWindow* area = scl::WIN(m_viewArea.get());
    // Without a view area window there is no inside to compare with, so the press is ignored.
    if (area->isWindow() && !area->windowRect().contains(pos))
        requestClose();
}

void ITournamentLobbyPanel::closeLobby()
{
    gui::IPokerDialog& self = lobbyDialog();
    // Only the repeating timer is stopped here, before the panels go.
    if (scl::IWindow* own = self.dialogWindow(); own && own->isWindow())
        own->killTimer(timerRefresh);
    gui::IPokerDialog::destroyPanel(m_infoPanel);
    destroyTabPanels();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The subscription stays while two or more table windows of this tournament are open; with
    // none or one it is ended.
    if (services.countTournamentTableWindows(m_tournamentId) < 2)
        services.requestUnsubscribeTournament(m_tournamentId, &self);
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    // Cleared so that the destructor doesn't release the hold a second time.
    m_holdingServer = false;
}

// --- actions ---------------------------------------------------------------------------------

bool ITournamentLobbyPanel::isRegistered() const
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The registration is consulted only when connected and logged in, so an offline client counts
    // as not registered.
    return services.isConnected() && services.isLoggedIn() &&
           services.isRegisteredInTournament(m_tournamentId);
}

bool ITournamentLobbyPanel::isRegistrationOpen() const
{
    return isTournamentRegistrationOpen(storeRecord());
}

// Shows at most one of the four action buttons and hides and disables the rest. The index is the
// position in the list below, from 0 for register to 3 for re-entry; one outside that range hides
// them all.
void ITournamentLobbyPanel::showActionButton(bool enabled, int index)
{
    int i = 0;
    for (scl::IButton* b :
         {m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(), m_btnReentry.get()})
    {
        // Counted before the window test, so a button absent from the skin still uses up its
        // position and the later ones keep theirs.
        const bool shown = i++ == index;
        if (!lobbyHasWindow(b))
            continue;
        scl::IWindow* window = scl::WIN(b);
        // Equal values mean the window is in the wrong state, such as hidden when it should be
        // shown. showWindow is thus called only on a real change.
        if (window->isHidden() == shown)
            window->showWindow(shown);
        window->setEnabled(shown && enabled);
    }
}

// Chooses one action from the tournament state, the registration and the requests still pending.
// It decides everything anew each time, so it can be called after any change.
void ITournamentLobbyPanel::enableLobbyControls()
{
    scl::IWindow* own = lobbyDialog().dialogWindow();
    if (!own || !own->isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const Poker::CTournamentInfoEx info = storeRecord();
    const bool registered = isRegistered();
    // Re-entry is offered only if the skin has the button; without it the take seat button is used
    // instead.
    const bool offer = lobbyHasWindow(m_btnReentry.get()) && isTournamentReEntryOffered(info, registered);
    const bool allConfirmed = services.areAllMyEntriesConfirmed(m_tournamentId);
    // A seat can be taken when a re-entry is offered, when some entry is still unconfirmed, or
    // when an own entry is in play. The last check is made only if the first two fail.
    const auto seatEnabled = [&]
    { return offer || !allConfirmed || hasOwnTournamentEntryInPlay(m_tournamentId); };
    // While a request is pending in this state the button stays visible but disabled.
    if (info.m_state == 'G')
    {
        if (!registered)
            showActionButton(!services.hasPendingRequest(kRegisterRequest), actionRegister);
        else
            showActionButton(!services.hasPendingRequest(kUnregisterRequest), actionUnregister);
    }
    else if (isTournamentRegistrationOpen(info))
    {
        // Here a pending registration hides all four buttons instead of disabling one. A
        // registered player gets re-entry or take seat, disabled while a confirmation is pending.
        if (!registered)
        {
            const bool pending = services.hasPendingRequest(kRegisterRequest);
            showActionButton(!pending, pending ? actionNone : actionRegister);
        }
        else
            showActionButton(!services.hasPendingRequest(kConfirmRequest) && seatEnabled(),
                             offer ? actionReentry : actionTakeSeat);
    }
    else if (info.m_state == 'R' && registered)
        showActionButton(seatEnabled(), offer ? actionReentry : actionTakeSeat);
    else
        showActionButton(false, actionNone);
}

void ITournamentLobbyPanel::registerForTournament()
{
    // Checked again at the click, since registration may have closed after the button was last
    // updated.
    if (!isRegistrationOpen())
        return;
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        // The login dialog comes first, and the click is stored as a deferred action so that it
        // runs from the top again, with all checks repeated for the player now logged in.
        if (services.showLoginDialog(&self))
            self.setDeferredAction([this] { buttonClicked(m_btnRegister.get()); });
        return;
    }
    const Poker::CTournamentInfoEx info = storeRecord();
    scl::IForm* form = self.dialogForm();
    const CStringUtf8 caption = self.getText("dlg.tournament-lobby.msg-tournament-registration");
    // The store or the buttons may lag behind, so an existing registration ends in a message and
    // not in a second request.
    if (services.isRegisteredInTournament(m_tournamentId))
    {
        if (form)
            form->showInformation(
                formatPlaceholders(
                    self.getText("dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                    info.m_name, CStringUtf8::fromUInt32(info.m_id, 10),
                    utils::formatFunds(info.m_buyIn, info.m_moneyType, true, true, false)),
                caption, scl::CModalCallback());
        return;
    }
    // Password-protected tournaments skip this question and go straight on to the registration
    // service.
    if (!info.hasFlag(Poker::CTournamentInfo::flagPasswordProtected))
    {
        // Without a form nobody can be asked, which counts as a refusal.
        if (!form || !form->askQuestion(utils::askRegisterText(info, 1), caption))
            return;
        // The lobby may have been destroyed while the question was open. The address is therefore
        // checked with isPokerDialog first, and only then is the dialog itself used.
        if (!gui::IPokerDialog::isPokerDialog(&self) || !self.dialogWindow() ||
            !self.dialogWindow()->isWindow())
            return;
    }
    ITournamentRegistrationServices& registration = tournamentRegistrationServices();
    // Entry method 'T' can't go on without a ticket, and id 0 means none is held. The list is
    // requested again unless that is already under way, and the player is told to have a ticket.
    if (info.m_entryMethod == 'T' && m_grantTicket->m_id == 0)
    {
        if (!services.hasPendingRequestWithField(kTabbedTicketListRequest, "tournamentId", m_tournamentId))
            registration.requestGrantTicketListForTournament(m_tournamentId, &self);
        if (form)
            form->showWarning(self.getText("dlg.register-for-tournament.ticket-required"), caption);
        return;
    }
    // Filled in by needsCurrencyConversion and passed on together with its result.
    uint32_t source = 0, precision = 0;
    int64_t rate = 0;
    const bool convert = services.needsCurrencyConversion(m_tournamentId, source, rate, precision);
    registration.registerInTournament(info, 0, m_grantTicket->m_id, &self, convert, source, rate, precision);
}

void ITournamentLobbyPanel::unregisterFromTournament()
{
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Unregistering is possible only in state 'G'; otherwise no request is sent and the controls
    // are updated.
    if (storeRecord().m_state == 'G' && services.isLoggedIn() &&
        services.isRegisteredInTournament(m_tournamentId))
    {
        // Goes from the last entry to the first, so three entries give 2, 1, 0 and no request
        // comes after one for a lower index. Counting with i > 0 and using i - 1 also keeps the
        // unsigned index from wrapping at zero.
        for (uint32_t i = services.countMyTournamentEntries(m_tournamentId); i > 0; --i)
            services.requestUnregisterInTournament(m_tournamentId, i - 1, &self);
        return;
    }
    self.enableControlsNow();
}

// Takes the seats at once when all entries are confirmed. Otherwise it asks the player and sends
// the confirmations, and the seats are left for a later step.
void ITournamentLobbyPanel::askTournamentPlay()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (info.m_state != 'R' && info.m_state != 'S')
        return;
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (services.areAllMyEntriesConfirmed(m_tournamentId))
    {
        takeSeatsOfEntriesInPlay(m_tournamentId, &self);
        return;
    }
    scl::IForm* form = self.dialogForm();
    // One answer covers all entries; a missing form counts as no.
    if (!form || !form->askQuestion(tournamentPlayQuestion(info, self),
                                    self.getText("dlg.tournament-lobby.msg-tournament-start-confirmation")))
        return;
    // The count is read once, before the first request, so it stays fixed during the loop.
    for (uint32_t i = 0, n = services.countMyTournamentEntries(m_tournamentId); i < n; ++i)
        services.requestTournamentConfirm(m_tournamentId, i, &self);
}

void ITournamentLobbyPanel::reEntry()
{
    gui::IPokerDialog& self = lobbyDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The question is asked only if both its text and its caption exist. Without them the re-entry
    // is requested directly.
    if (self.hasText("dlg.tournament-lobby.make-reentry") && self.hasText("dlg.tournament-lobby.reentry"))
    {
        scl::IForm* form = self.dialogForm();
        if (!form || !form->askQuestion(self.getText("dlg.tournament-lobby.make-reentry"),
                                        self.getText("dlg.tournament-lobby.reentry")))
            return;
    }
    // Re-entry is a new registration of the same player by tournament id, without the ticket and
    // currency steps of registerForTournament.
    services.registerInTournamentById(m_tournamentId, services.playerId(), &self);
}

} // namespace Poker::forms
