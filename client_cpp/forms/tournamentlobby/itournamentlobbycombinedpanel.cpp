/*
 * Runs the combined lobby of one tournament: it loads the tabs, header buttons and information
 * panel, keeps the tournament's data coming and turns clicks into requests. Timers and
 * notifications ask the server for news, and each decision reads the record afresh from the
 * tournaments store; m_record keeps the last one seen, to tell real changes from repeats. From
 * that record enableCombinedControls picks the one action button to show. The window must exist
 * before setTournamentId can take hold of the tournament's server, and closeCombined or the
 * destructor lets it go. Actions that need a login put themselves off and run again from the start
 * afterwards.
 */
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "forms/tournamentlobby/ctournamentlobbycombinedpanelimpl.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelspanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizespanel.h"
#include "forms/tournamentlobby/itournamentlobbysatellitespanel.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/itournamentlobbystatuspanel.h"
#include "forms/tournamentlobby/itournamentlobbytablespanel.h"
#include "forms/tournamentlobby/tournamentlobbyactionrules.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr unsigned kCombinedButtonFlags = 11;
// The flags above plus 64 (11 + 64 = 75), used for the five action buttons, whose visibility
// enableCombinedControls decides.
constexpr unsigned kCombinedHiddenButtonFlags = 75;
// These three message types are looked up among the pending requests, to keep a button disabled
// while its earlier request is unanswered.
constexpr int kCombinedRegisterRequest = 67;
constexpr int kCombinedUnregisterRequest = 69;
constexpr int kCombinedConfirmRequest = 77;
// A ticket list reply is recognised by this type on the request it answers, and then by the type
// below on the reply itself.
constexpr int kCombinedTicketListRequest = 341;
constexpr int kCombinedTicketListResponse = 342;

// A tab's panel made by its interface's factory, for the panel's back end.
template <typename T>
gui::IPokerPanel* makeTab(int subsystem, cdm::IClientSessionState* model, gui::IPokerDialog& self,
                          uint32_t tournamentId, const CStringUtf8& path)
{
    // The factory may give null for a back end it does not know, and that null is passed on as "no
    // panel".
    T* tab = T::create(subsystem, model, self.notificationPump(), tournamentId, path);
    return tab ? tab->panel() : nullptr;
}

struct CCombinedTab
{
    int id;
    const char* buttonNode;
    const char* textId;
};

// The table's order is the order in which the tab buttons are made. A new tab needs a row here and
// a case in makeTabPanel.
const CCombinedTab kCombinedTabs[] = {
    {ITournamentLobbyCombinedPanel::idStatusTab, "/tabs/status", "dlg.tournament-lobby.tab-status"},
    {ITournamentLobbyCombinedPanel::idTablesTab, "/tabs/tables", "dlg.tournament-lobby.tab-tables"},
    {ITournamentLobbyCombinedPanel::idPrizesTab, "/tabs/prizes", "dlg.tournament-lobby.tab-prizes"},
    {ITournamentLobbyCombinedPanel::idLevelsTab, "/tabs/levels", "dlg.tournament-lobby.tab-levels"},
    {ITournamentLobbyCombinedPanel::idPlayersTab, "/tabs/players", "dlg.tournament-lobby.tab-players"},
    {ITournamentLobbyCombinedPanel::idSatellitesTab, "/tabs/satellites",
     "dlg.tournament-lobby.tab-satellites"},
};

// Null when there are no data sources or they hold no store, so callers test the result.
const cdm::CTournamentsStore* combinedTournaments()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

const cdm::CTablesStore* combinedTablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tablesStore() : nullptr;
}

// The second argument is a set of state letters: 'R' is found in "RS", while 'G' reaches the end
// and gives false. A state of 0 matches nothing, because the loop stops at the terminator.
bool combinedIsState(int32_t state, const char* states)
{
    for (const char* s = states; *s; ++s)
        if (state == *s)
            return true;
    return false;
}

// A button object can exist long before its window, or without one when the skin lacks its node,
// so both are tested before a button is touched.
bool combinedHasWindow(const scl::IButton* button)
{
    return button && scl::WIN(button)->isWindow();
}

scl::IWindow* combinedWindowOf(gui::IPokerPanel* panel)
{
    return dynamic_cast<scl::IWindow*>(panel);
}

// Shows the one button (none when null) of the list, enabled or not; hides and disables the others.
void combinedShowOneButton(std::initializer_list<scl::IButton*> buttons, scl::IButton* shown, bool enabled)
{
    for (scl::IButton* button : buttons)
    {
        if (!combinedHasWindow(button))
            continue;
        scl::IWindow* window = scl::WIN(button);
        const bool isShown = button == shown;
        // The two values are equal exactly when the visibility is wrong: the chosen button is
        // hidden (true, true) or another one is visible (false, false). Buttons already in the
        // right state are not shown or hidden again.
        if (window->isHidden() == isShown)
            window->showWindow(isShown);
        window->setEnabled(isShown && enabled);
    }
}

} // namespace

const char* const ITournamentLobbyCombinedPanel::kDefaultSkinPath = "/tournamentlobbypanel";

ITournamentLobbyCombinedPanel*
ITournamentLobbyCombinedPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                      cc::CNotificationPump* pump, uint32_t tournamentId,
                                      const CStringUtf8& skinPath, gui::CPokerDialogsHolder* dialogsHolder)
{
    // Both back ends use the same template over a different base, so the logic in this class
    // serves the two alike. Any other number gives null.
    if (subsystem == 0)
        return new CTournamentLobbyCombinedPanelImpl<CTabbedLobbyPanelBaseImpl<gui::CWidgetPokerPanel>>(
            dataModel, pump, tournamentId, skinPath, dialogsHolder);
    if (subsystem == 1)
        return new CTournamentLobbyCombinedPanelImpl<CTabbedLobbyPanelBaseImpl<gui::CQuickPokerPanel>>(
            dataModel, pump, tournamentId, skinPath, dialogsHolder);
    return nullptr;
}

ITournamentLobbyCombinedPanel::ITournamentLobbyCombinedPanel(int subsystem,
                                                             cdm::IClientSessionState* dataModel,
                                                             gui::CPokerDialogsHolder* holder,
                                                             uint32_t tournamentId,
                                                             const CStringUtf8& skinPath)
    : m_subsystem(subsystem), m_model(dataModel), m_holder(holder), m_tournamentId(tournamentId),
      m_skinPath(skinPath), m_record(std::make_unique<Poker::CTournamentInfoEx>()),
      m_refreshInterval(tournamentLobbyServices().updateIntervalMs("TournamentTablesUpdateInterval", 30))
{
    // Both labels are made here without windows, so loadCombinedSkin and timeLabel can use them
    // without a null test.
    m_lblCapTime.reset(scl::IStatic::createInstance(subsystem, nullptr));
    m_lblTime.reset(scl::IStatic::createInstance(subsystem, nullptr));
    // Draws from 2.0 to 5.0 seconds and rounds to a whole number, so 2.4 becomes 2 and 4.6 becomes
    // 5. The generator is static and shared by all panels, and the differing delays keep lobbies
    // that reconnect together from asking at the same moment.
    m_connectedDelaySeconds = []
    {
        static std::mt19937 random{std::random_device{}()};
        return static_cast<int>(std::lround(std::uniform_real_distribution<double>(2.0, 5.0)(random)));
    };
}

// The hold is registered under this object's address and must not outlive it. The flag is already
// false when closeCombined has released it.
ITournamentLobbyCombinedPanel::~ITournamentLobbyCombinedPanel()
{
    if (m_holdingServer)
        tournamentLobbyServices().releaseTournamentServer(this);
}

void ITournamentLobbyCombinedPanel::destroyCombinedControls()
{
    // The windows are destroyed but the button and label objects stay, so a later skin load can
    // use them again. Buttons not yet made are null and are skipped.
    gui::IPokerDialog::destroyPanel(m_infoPanel);
    for (scl::IButton* b :
         {m_btnClose.get(), m_btnLobby.get(), m_btnCashier.get(), m_btnReentry.get(), m_btnTakeSeat.get(),
          m_btnUnregister.get(), m_btnRegisterForFree.get(), m_btnRegister.get()})
        if (combinedHasWindow(b))
            scl::WIN(b)->destroyWindow();
    for (scl::IStatic* s : {m_lblTime.get(), m_lblCapTime.get()})
        if (s && scl::WIN(s)->isWindow())
            scl::WIN(s)->destroyWindow();
}

// The node names in this class are appended to this path, for example "/tournamentlobbypanel" +
// "/tabs/status". An empty path passed at creation selects the default.
CStringUtf8 ITournamentLobbyCombinedPanel::combinedSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

// Returns a copy, a snapshot that does not follow later changes, so methods call it again when
// they run. Without a store the result is a default record.
Poker::CTournamentInfoEx ITournamentLobbyCombinedPanel::storeRecord() const
{
    const cdm::CTournamentsStore* store = combinedTournaments();
    return store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
}

// The free registration button has the same id as the register button and is left out here;
// registerForFreeButton returns it.
scl::IButton* ITournamentLobbyCombinedPanel::headerButton(int controlId) const
{
    for (scl::IButton* b : {m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                            m_btnReentry.get(), m_btnCashier.get(), m_btnLobby.get(), m_btnClose.get()})
        if (combinedHasWindow(b) && scl::WIN(b)->ctrlID() == controlId)
            return b;
    return nullptr;
}

scl::IButton* ITournamentLobbyCombinedPanel::registerForFreeButton() const
{
    return combinedHasWindow(m_btnRegisterForFree.get()) ? m_btnRegisterForFree.get() : nullptr;
}

scl::IStatic* ITournamentLobbyCombinedPanel::timeLabel() const
{
    // Null when the skin has no time node; the clock tick then skips the label and still does its
    // other work.
    return scl::WIN(m_lblTime.get())->isWindow() ? m_lblTime.get() : nullptr;
}

// --- skin ------------------------------------------------------------------------------------

void ITournamentLobbyCombinedPanel::loadTabButtons(std::vector<std::unique_ptr<scl::IButton>>& buttons,
                                                   scl::IButtonEvents* listener)
{
    gui::IPokerDialog& self = combinedDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = combinedSkinPath();
    // Buttons from the first load are matched to their rows by control id and loaded again in
    // place, so pointers to them stay valid. One whose node is missing from the skin is left as it
    // was.
    if (!buttons.empty())
    {
        // A reload: the same buttons, which the group holds, again.
        for (const auto& button : buttons)
            for (const CCombinedTab& tab : kCombinedTabs)
                if (tab.id == scl::WIN(button.get())->ctrlID() && loader.hasNode(path + tab.buttonNode))
                    loader.loadButton(self.dialogWindow(), tab.id, path + tab.buttonNode,
                                      kCombinedButtonFlags, combinedDialog().getText(tab.textId), *button);
        return;
    }
    for (const CCombinedTab& tab : kCombinedTabs)
    {
        // When the skin lacks the node, this object is freed at the continue, so the list holds
        // only buttons that were loaded.
        std::unique_ptr<scl::IButton> button(scl::IButton::createInstance(m_subsystem, listener, true));
        if (!loader.hasNode(path + tab.buttonNode))
            continue;
        loader.loadButton(self.dialogWindow(), tab.id, path + tab.buttonNode, kCombinedButtonFlags,
                          combinedDialog().getText(tab.textId), *button);
        buttons.push_back(std::move(button));
    }
}

// Makes the panel for one tab under that tab's own skin node. The result is null for an unknown id
// or when the tab's factory makes none, so the caller must expect it.
gui::IPokerPanel* ITournamentLobbyCombinedPanel::makeTabPanel(int tabId)
{
    gui::IPokerDialog& self = combinedDialog();
    const CStringUtf8 path = combinedSkinPath();
    switch (tabId)
    {
    case idStatusTab:
    {
        ITournamentLobbyStatusPanel* status = ITournamentLobbyStatusPanel::create(
            m_subsystem, m_model, self.notificationPump(), m_tournamentId, path + "/status_panel");
        return status ? status->panel() : nullptr;
    }
    case idTablesTab:
        return makeTab<ITournamentLobbyTablesPanel>(m_subsystem, m_model, self, m_tournamentId,
                                                    path + "/tables_panel");
    case idPrizesTab:
        return makeTab<ITournamentLobbyPrizesPanel>(m_subsystem, m_model, self, m_tournamentId,
                                                    path + "/prizes_panel");
    case idLevelsTab:
        return makeTab<ITournamentLobbyLevelsPanel>(m_subsystem, m_model, self, m_tournamentId,
                                                    path + "/levels_panel");
    case idPlayersTab:
        return makeTab<ITournamentLobbyPlayersPanel>(m_subsystem, m_model, self, m_tournamentId,
                                                     path + "/players_panel");
    case idSatellitesTab:
        return makeTab<ITournamentLobbySatellitesPanel>(m_subsystem, m_model, self, m_tournamentId,
                                                        path + "/satellites_panel");
    default:
        return nullptr;
    }
}

// Loads one header button into an existing object. A required button goes to the loader without a
// look at the skin, while an optional one may be absent.
void ITournamentLobbyCombinedPanel::loadHeaderButton(scl::IButton& button, int id, const char* node,
                                                     unsigned flags, const char* textId, bool optional)
{
    gui::IPokerDialog& self = combinedDialog();
    const CStringUtf8 path = combinedSkinPath() + node;
    if (optional && !self.resLoader().hasNode(path))
    {
        // Matters on a reload: a button the earlier skin had would otherwise stay on screen
        // although the new skin lacks it.
        if (scl::WIN(&button)->isWindow())
            scl::WIN(&button)->destroyWindow();
        return;
    }
    self.resLoader().loadButton(self.dialogWindow(), id, path, flags, combinedDialog().getText(textId),
                                button);
}

void ITournamentLobbyCombinedPanel::loadCombinedSkin()
{
    gui::IPokerDialog& self = combinedDialog();
    ITabbedLobbyPanelBase& base = tabs();
    // A tab without a button cannot be reached by a click, so it is selected from here. With
    // several such tabs, the last one in the table is selected last.
    for (const CCombinedTab& tab : kCombinedTabs)
        if (!base.findButton(tab.id))
            base.selectTab(tab.id);
    createInfoPanel(false);

    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = combinedSkinPath();
    // The same rule as for optional buttons: load the label when the node is there, else remove a
    // window left by an earlier skin.
    if (loader.hasNode(path + "/lblcaptime"))
        loader.loadStatic(self.dialogWindow(), -1, path + "/lblcaptime", 0,
                          combinedDialog().getText("dlg.tournament-lobby.lbl-time"), *m_lblCapTime);
    else if (scl::WIN(m_lblCapTime.get())->isWindow())
        scl::WIN(m_lblCapTime.get())->destroyWindow();
    // Loaded with an empty text; the clock timer writes the time into it.
    if (loader.hasNode(path + "/lbltime"))
        loader.loadStatic(self.dialogWindow(), -1, path + "/lbltime", 0, CStringUtf8(), *m_lblTime);
    else if (scl::WIN(m_lblTime.get())->isWindow())
        scl::WIN(m_lblTime.get())->destroyWindow();
    // Makes the button object on the first load and returns the same one on later loads. Clicks go
    // to the tab base as listener, not straight to onHeaderButton.
    auto make = [this](std::unique_ptr<scl::IButton>& button)
    {
        if (!button)
            button.reset(scl::IButton::createInstance(m_subsystem, &tabs()));
        return std::ref(*button);
    };
    loadHeaderButton(make(m_btnLobby), idMainLobby, "/btn_lobby", kCombinedButtonFlags,
                     "dlg.tournament-lobby.btn-main-lobby", false);
    loadHeaderButton(make(m_btnCashier), idCashier, "/btn_cashier", kCombinedButtonFlags,
                     "dlg.tournament-lobby.btn-cashier", true);
    loadHeaderButton(make(m_btnRegister), idRegister, "/btn_register", kCombinedHiddenButtonFlags,
                     "dlg.tournament-lobby.btn-register", false);
    // Has the same id as the register button, so a click on either takes the same path. It is
    // optional, and enableCombinedControls falls back to the plain button without it.
    loadHeaderButton(make(m_btnRegisterForFree), idRegister, "/btn_register_for_free",
                     kCombinedHiddenButtonFlags, "dlg.tournament-lobby.btn-register-for-free", true);
    loadHeaderButton(make(m_btnUnregister), idUnregister, "/btn_unregister", kCombinedHiddenButtonFlags,
                     "dlg.tournament-lobby.btn-unregister", false);
    loadHeaderButton(make(m_btnTakeSeat), idTakeSeat, "/btn_takeseat", kCombinedHiddenButtonFlags,
                     "dlg.tournament-lobby.btn-take-seat", false);
    // Optional as well; without it reEntryOffer gives false and the take-seat button is used
    // instead.
    loadHeaderButton(make(m_btnReentry), idReentry, "/btn_reentry", kCombinedHiddenButtonFlags,
                     "dlg.tournament-lobby.btn-re-entry", true);
    loadHeaderButton(make(m_btnClose), idClose, "/btn_close", kCombinedButtonFlags,
                     "dlg.tournament-lobby.btn-close", true);
}

void ITournamentLobbyCombinedPanel::createInfoPanel(bool fitToOwner)
{
    gui::IPokerDialog& self = combinedDialog();
    const int state = ITournamentCommonInfoPanel::displayState(storeRecord());
    // The panel is rebuilt only when the display state's letter changes, since each state may have
    // its own skin node. Going from 'G' to 'R' rebuilds it; a further update in 'R' stops here.
    if (m_infoPanel && m_infoPanelState == state)
        return;
    gui::IPokerDialog::destroyPanel(m_infoPanel);
    // Zero stands for no panel, so if a step below gives up, the next call tries again.
    m_infoPanelState = 0;
    gui::CResLoader& loader = self.resLoader();
    // Tries the node for the state first, such as "/info_panel[state=R]", then the plain
    // "/info_panel". When the skin has neither, the lobby goes without this panel.
    CStringUtf8 node = combinedSkinPath() + "/info_panel" + ITournamentCommonInfoPanel::stateTag(state);
    if (!loader.hasNode(node))
        node = combinedSkinPath() + "/info_panel";
    if (!loader.hasNode(node))
        return;
    scl::IWindow* own = self.dialogWindow();
    gui::IPokerDialog* root = nullptr;
    // When this panel sits inside another window, the outermost dialog creates the information
    // panel, though its owner is still this window. On its own, or when the root is no dialog,
    // this dialog does it.
    if (own && own->isWindow() && own->parentWindow(true))
        root = dynamic_cast<gui::IPokerDialog*>(own->rootWindow(false));
    if (!root)
        root = &self;
    // The factory below copies these locals and so needs no access to this object.
    cdm::IClientSessionState* model = m_model;
    cc::CNotificationPump* pump = self.notificationPump();
    const int subsystem = m_subsystem;
    const uint32_t id = m_tournamentId;
    m_infoPanel = root->createPanel(
        own,
        [=]() -> gui::IPokerPanel*
        {
            ITournamentCommonInfoPanel* info =
                ITournamentCommonInfoPanel::create(subsystem, model, pump, id, node);
            return info ? info->infoPanel() : nullptr;
        },
        fitToOwner, true);
    if (!m_infoPanel)
        return;
    m_infoPanelState = state;
    scl::IWindow* window = combinedWindowOf(m_infoPanel);
    // Puts the panel just beneath the first of these header controls that has a window, so that it
    // does not cover that control.
    if (scl::WIN(m_lblCapTime.get())->isWindow())
        window->stackUnder(scl::WIN(m_lblCapTime.get()));
    else if (scl::WIN(m_lblTime.get())->isWindow())
        window->stackUnder(scl::WIN(m_lblTime.get()));
    else if (combinedHasWindow(m_btnLobby.get()))
        window->stackUnder(scl::WIN(m_btnLobby.get()));
    window->showWindowImmediately(true);
}

void ITournamentLobbyCombinedPanel::refreshInfoPanel()
{
    createInfoPanel(true);
    // In display state 'C' the information panel stands alone: the tabs' panels and buttons are
    // hidden. In other states nothing more is done here.
    if (ITournamentCommonInfoPanel::displayState(storeRecord()) != 'C')
        return;
    ITabbedLobbyPanelBase& base = tabs();
    for (const auto& entry : base.childPanels())
        if (scl::IWindow* window = combinedWindowOf(entry.second); window && window->isWindow())
            window->showWindowImmediately(false);
    for (const CCombinedTab& tab : kCombinedTabs)
        if (scl::IButton* button = base.findButton(tab.id); combinedHasWindow(button))
            scl::WIN(button)->showWindow(false);
}

// --- the tournament --------------------------------------------------------------------------

void ITournamentLobbyCombinedPanel::initCombined()
{
    gui::IPokerDialog& self = combinedDialog();
    // Passes the id the panel already has, because the call does the first load: server hold,
    // requests and initial update. It needs the window, which exists by now.
    setTournamentId(m_tournamentId);
    self.dialogWindow()->setTimer(timerRefresh, m_refreshInterval, true);
    // The first tick is run by hand, so the time does not stay blank for a second.
    if (self.dialogWindow()->setTimer(timerClock, 1000, true))
        onCombinedTimer(timerClock);
}

void ITournamentLobbyCombinedPanel::setTournamentId(uint32_t tournamentId)
{
    // The id is kept even without a window; initCombined then does the rest once there is one.
    m_tournamentId = tournamentId;
    gui::IPokerDialog& self = combinedDialog();
    scl::IWindow* own = self.dialogWindow();
    if (!own || !own->isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The hold belongs to this object and not to an id, so the one for the previous tournament is
    // given up before a new one is taken.
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    services.holdTournamentServer(m_tournamentId, this);
    m_holdingServer = true;
    *m_record = storeRecord();
    if (combinedIsState(m_record->m_state, "RS"))
    {
        const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
        // Entries are numbered from 0, so a player with two entries causes requests for 0 and 1.
        for (uint32_t i = 0; i < entries; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, &self);
    }
    cdm::CNotification initial(cdm::CNotification::ntTournamentUpdated);
    initial.setObjectId(m_tournamentId);
    // The tag tells onTournamentUpdated that this is no news from the server, which keeps it from
    // asking for the prizes a second time; they are requested below.
    initial.setTag("initial");
    self.queueNotification(&initial);
    // The window is tested again after the notification was handed over, and nothing more is
    // requested if it is gone.
    if (!own->isWindow())
        return;
    services.requestLobbyTournamentInfo(m_tournamentId, &self);
    services.requestTournamentPrizeDistribution(m_tournamentId, &self);
    self.enableControlsNow();
    // The cast gives null when there is no information panel, for example because the skin has no
    // node for it.
    if (auto* info = dynamic_cast<ITournamentCommonInfoPanel*>(m_infoPanel))
        info->setTournamentId(m_tournamentId);
}

CStringUtf8 ITournamentLobbyCombinedPanel::combinedCaption() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    // combinedDialog is not const, so the constness is cast away; the dialog is only read here.
    const gui::IPokerDialog& self = const_cast<ITournamentLobbyCombinedPanel*>(this)->combinedDialog();
    // The placeholders are filled in this order: name, id, type. The localized text must count on
    // the same order.
    CStringUtf8 caption = formatPlaceholders(
        self.getText("dlg.tournament-lobby.caption"), info.m_name, CStringUtf8::fromUInt32(m_tournamentId),
        tournamentTypeConverter().findByValue(info.m_tournamentType).text);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The player's name is added only while connected and logged in, so the caption changes on
    // login and is compared again in enableCombinedControls.
    if (services.isConnected() && services.isLoggedIn())
        caption +=
            " " + formatPlaceholders(self.getText("dlg.tournament-lobby.logged-as"), services.playerName());
    return caption;
}

void ITournamentLobbyCombinedPanel::startConnectedTimer()
{
    gui::IPokerDialog& self = combinedDialog();
    // A timer already running is left alone, so several connection notices within the delay lead
    // to one request and do not push it back.
    if (self.dialogWindow()->findTimer(timerConnected))
        return;
    // The delay is in seconds and the timer takes milliseconds: a drawn 4 gives 4000. With no
    // delay function set it is 3 seconds.
    self.dialogWindow()->setTimer(timerConnected,
                                  (m_connectedDelaySeconds ? m_connectedDelaySeconds() : 3) * 1000, false);
}

void ITournamentLobbyCombinedPanel::onCombinedTimer(int timerId)
{
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    switch (timerId)
    {
    case timerRefresh:
        services.requestLobbyTournamentInfo(m_tournamentId, &self);
        break;
    case timerConnected:
        // A single shot: the timers' holder lets it go once the firing has passed.
        services.requestLobbyTournamentInfo(m_tournamentId, &self);
        break;
    case timerClock:
    {
        // The server's time is the local UTC time less the known offset: at 12:00:10 with an
        // offset of 5 it gives 12:00:05. The start time below is compared with this value, not
        // with the local clock.
        const CStringUtf8 now = lum::base::addSecondsToDateTime(lum::base::utcNowAsString(utils::clock()),
                                                                -services.serverClockOffset());
        if (scl::IStatic* time = timeLabel())
            scl::WIN(time)->setText(
                self.formatTime(now, combinedDialog().getText("dlg.tournament-lobby.time-format")));
        const Poker::CTournamentInfoEx info = storeRecord();
        // Applies to tournaments of type 'S' in state 'G' with a real start time; an empty or
        // all-zero date counts as none.
        if (info.m_state == 'G' && info.m_tournamentType == 'S' && !info.m_start.empty() &&
            info.m_start != "0000-00-00 00:00:00")
        {
            const int64_t diff = lum::base::timeDiff(info.m_start, now);
            // Both ends are included: differences of -10 and -1 ask for the tournament, while -11
            // and 0 do not. As the clock ticks once a second, this gives about ten requests,
            // closer together than the refresh timer's.
            if (diff >= -10 && diff <= -1)
                services.requestLobbyTournamentInfo(m_tournamentId, &self);
        }
        break;
    }
    default:
        break;
    }
}

void ITournamentLobbyCombinedPanel::onTournamentUpdated(const cdm::CNotification* notification)
{
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const Poker::CTournamentInfoEx info = storeRecord();
    // The subscription needs the tournament's server to be known. If it is not known yet, a later
    // update comes through here and tries again.
    if (combinedIsState(info.m_state, "RS") && services.knowsTournamentServer(m_tournamentId))
        services.requestSubscribeTournament(m_tournamentId, &self);
    // The new record may have another display state, which can call for another information panel.
    refreshInfoPanel();
    // Prizes are asked for again only on a real update whose record differs from the last one
    // seen. The comparison must come before m_record is overwritten below, or it would find no
    // difference.
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated &&
        notification->getTag() != "initial" && !(info == *m_record))
        services.requestTournamentPrizeDistribution(m_tournamentId, &self);
    *m_record = info;
}

void ITournamentLobbyCombinedPanel::handleCombinedNotification(const cdm::CNotification* notification)
{
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The id is tested in the tournament cases only. Replies are matched by their requester, and a
    // configuration change concerns any lobby.
    const bool mine = notification->getObjectId() == m_tournamentId;
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentClosed:
        if (mine)
            onTournamentUpdated(notification);
        break;
    case cdm::CNotification::ntConnected:
        if (mine)
            startConnectedTimer();
        break;
    // Shares its timer with ntConnected, so when both notices arrive close together a single
    // request follows.
    case cdm::CNotification::ntTournamentServerReceived:
        if (mine && services.isTournamentServerConnected(m_tournamentId))
            startConnectedTimer();
        break;
    case cdm::CNotification::ntTournamentLevelUpdate:
        if (mine)
            refreshInfoPanel();
        break;
    case cdm::CNotification::ntResponse:
        // Compares the address of the dialog base, the same pointer this class passes as
        // requester, and skips replies to other windows. The second message is the request being
        // answered.
        if (notification->requester() == static_cast<const void*>(&self) && notification->secondMessage() &&
            notification->secondMessage()->typeId() == kCombinedTicketListRequest)
            onGrantTicketList(notification);
        break;
    case cdm::CNotification::ntConfigUpdated:
        m_refreshInterval = services.updateIntervalMs("TournamentTablesUpdateInterval", 30);
        // Sets the timer under the same id with the new interval, so the change takes effect
        // without reopening the lobby.
        self.dialogWindow()->setTimer(timerRefresh, m_refreshInterval, true);
        break;
    default:
        break;
    }
}

void ITournamentLobbyCombinedPanel::closeCombined()
{
    gui::IPokerDialog& self = combinedDialog();
    // The timers go first, so no tick asks for data once the closing has begun.
    for (int timer : {timerRefresh, timerConnected, timerClock})
        self.dialogWindow()->killTimer(timer);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // An open table window of the tournament keeps the subscription (the count is of table
    // windows alone, this lobby not among them).
    if (services.countTournamentTableWindows(m_tournamentId) == 0)
        services.requestUnsubscribeTournament(m_tournamentId, &self);
    gui::IPokerDialog::destroyPanel(m_infoPanel);
    if (m_holdingServer)
        services.releaseTournamentServer(this);
    // Cleared so that the destructor does not release the server a second time.
    m_holdingServer = false;
}

void ITournamentLobbyCombinedPanel::closeLobby()
{
    gui::IPokerDialog& self = combinedDialog();
    // There are three ways to close. With a holder, the panel closes itself. Otherwise the window
    // around it is asked, first through its button listener and then as a dialog.
    if (m_holder != nullptr)
    {
        if (auto* panelSelf = dynamic_cast<gui::IPokerPanel*>(&self))
            panelSelf->ClosePanel(idClose);
        return;
    }
    scl::IWindow* own = self.dialogWindow();
    scl::IWindow* root = own && own->isWindow() ? own->rootWindow(false) : nullptr;
    // Handing over the close button makes the outer window act as if its own button had been
    // clicked. The test against own keeps the click from coming back to this panel, and without a
    // close button the dialog branch below is used.
    if (auto* listener = dynamic_cast<scl::IButtonEvents*>(root);
        listener && root != own && combinedHasWindow(m_btnClose.get()))
    {
        listener->buttonClicked(m_btnClose.get());
        return;
    }
    if (auto* rootDialog = dynamic_cast<gui::IPokerDialog*>(root))
        rootDialog->closeDialog(idClose);
    else
        self.closeDialog(idClose);
}

// --- header ----------------------------------------------------------------------------------

bool ITournamentLobbyCombinedPanel::canRegister() const
{
    // Used both to choose the button and again when it is clicked, so display and action follow
    // one rule.
    return isTournamentRegistrationOpen(storeRecord());
}

bool ITournamentLobbyCombinedPanel::reEntryOffer(const Poker::CTournamentInfoEx& info, bool registered) const
{
    // The skin must have the re-entry button for an offer to count; otherwise the controls treat
    // the player as having none.
    return combinedHasWindow(m_btnReentry.get()) && isTournamentReEntryOffered(info, registered);
}

bool ITournamentLobbyCombinedPanel::anyEntryInPlay() const
{
    return hasOwnTournamentEntryInPlay(m_tournamentId);
}

void ITournamentLobbyCombinedPanel::enableCombinedControls()
{
    gui::IPokerDialog& self = combinedDialog();
    scl::IWindow* own = self.dialogWindow();
    if (!own || !own->isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const bool ready = services.isConnected();
    // False while offline or logged out, whatever the store says, so a tournament in state 'G'
    // then shows the register button.
    const bool registered =
        ready && services.isLoggedIn() && services.isRegisteredInTournament(m_tournamentId);
    // Needs a connection only; openCashier asks for the login itself.
    if (combinedHasWindow(m_btnCashier.get()))
        scl::WIN(m_btnCashier.get())->setEnabled(ready);

    const Poker::CTournamentInfoEx info = storeRecord();
    const bool offer = reEntryOffer(info, registered);
    scl::IButton* registerButton = m_btnRegister.get();
    // The free button replaces the usual one when buy-in and fee are both 0, the entry method is
    // not 'T' and the skin has that button. A buy-in of 0 with a fee of 1 keeps the usual one.
    if (info.m_buyIn == 0 && info.m_fee == 0 && info.m_entryMethod != 'T' &&
        combinedHasWindow(m_btnRegisterForFree.get()))
        registerButton = m_btnRegisterForFree.get();

    const bool allConfirmed = services.areAllMyEntriesConfirmed(m_tournamentId);
    scl::IButton* shown = nullptr;
    bool enabled = false;
    // The order of the tests matters: state 'G' is settled first, then any other state with open
    // registration, and last a running 'R' with registration closed. In each case a button is
    // disabled or left out rather than a second one shown.
    if (info.m_state == 'G' && !registered)
    {
        shown = registerButton;
        enabled = !services.hasPendingRequest(kCombinedRegisterRequest);
    }
    else if (info.m_state == 'G')
    {
        shown = m_btnUnregister.get();
        enabled = !services.hasPendingRequest(kCombinedUnregisterRequest);
    }
    else if (canRegister())
    {
        if (!registered)
        {
            shown = registerButton;
            enabled = !services.hasPendingRequest(kCombinedRegisterRequest);
        }
        else if (offer)
        {
            shown = m_btnReentry.get();
            enabled = !services.hasPendingRequest(kCombinedConfirmRequest);
        }
        else
        {
            shown = m_btnTakeSeat.get();
            // The seat button works while some entry is still unconfirmed or one is in play. A
            // player whose entries are all confirmed and out sees it disabled.
            enabled =
                !services.hasPendingRequest(kCombinedConfirmRequest) && (!allConfirmed || anyEntryInPlay());
        }
    }
    else if (info.m_state == 'R' && registered)
    {
        // With registration closed, only a registered player gets a button. With no offer, all
        // entries confirmed and none in play, the seat button shows but is disabled.
        shown = offer ? m_btnReentry.get() : m_btnTakeSeat.get();
        enabled = offer || !allConfirmed || anyEntryInPlay();
    }
    // If no case above applied, shown is still null and all five buttons are hidden.
    combinedShowOneButton({m_btnRegister.get(), m_btnRegisterForFree.get(), m_btnUnregister.get(),
                           m_btnTakeSeat.get(), m_btnReentry.get()},
                          shown, enabled);

    if (scl::IButton* tablesTab = tabs().findButton(idTablesTab); combinedHasWindow(tablesTab))
        scl::WIN(tablesTab)->setEnabled(combinedIsState(info.m_state, "RS"));

    const CStringUtf8 caption = combinedCaption();
    // Written only when it differs, as this method runs often and the caption seldom changes.
    if (own->text() != caption)
        own->setText(caption);
    // The window the panel fills shows the same caption.
    if (scl::IWindow* root = own->rootWindow(false); root && root != own && root->text() != caption)
        root->setText(caption);
}

// Returns true when the id was one of the header's, and false for a null button or another id,
// such as a tab's, which is left to the caller.
bool ITournamentLobbyCombinedPanel::onHeaderButton(scl::IButton* button)
{
    if (!button)
        return false;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    switch (scl::WIN(button)->ctrlID())
    {
    case idClose:
        closeLobby();
        return true;
    case idMainLobby:
        services.bringMainLobbyForward();
        return true;
    case idCashier:
        openCashier();
        return true;
    case idRegister:
        registerForTournament();
        return true;
    case idUnregister:
        unregisterFromTournament();
        return true;
    case idTakeSeat:
        askTournamentPlay();
        return true;
    case idReentry:
        // Re-entry sends the registration straight away for the current player, without the fast
        // or dialog choice made in registerForTournament.
        services.registerInTournamentById(m_tournamentId, services.playerId(), &combinedDialog());
        return true;
    default:
        return false;
    }
}

// --- actions ---------------------------------------------------------------------------------

scl::IForm* ITournamentLobbyCombinedPanel::rootForm()
{
    // Prefers the outermost window, so messages belong to the visible frame when the panel is
    // embedded. The result can still be null, and callers test it.
    scl::IWindow* own = combinedDialog().dialogWindow();
    scl::IWindow* root = own && own->isWindow() ? own->rootWindow(false) : nullptr;
    if (auto* form = dynamic_cast<scl::IForm*>(root))
        return form;
    return combinedDialog().dialogForm();
}

void ITournamentLobbyCombinedPanel::registerForTournament()
{
    // Tested again because the record may have changed since the button was shown.
    if (!canRegister())
        return;
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        // After the login the whole method runs again, so the registration state and the record
        // are checked anew for the player who is now logged in.
        if (services.showLoginDialog(&self))
            self.setDeferredAction([this] { registerForTournament(); });
        return;
    }
    const Poker::CTournamentInfoEx info = storeRecord();
    if (scl::IForm* form = rootForm())
        form->bringToFront();
    // The button may have been shown while logged out, when registered counts as false, so a
    // player who already has an entry can get here and is told so.
    if (services.isRegisteredInTournament(m_tournamentId))
    {
        if (scl::IForm* form = rootForm())
            form->showInformation(
                formatPlaceholders(combinedDialog().getText(
                                       "dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                                   info.m_name, CStringUtf8::fromUInt32(info.m_id),
                                   utils::formatFunds(info.m_buyIn, info.m_moneyType, true, true, false)),
                combinedDialog().getText("dlg.tournament-lobby.msg-tournament-registration"));
        return;
    }
    ITournamentRegistrationServices& registration = tournamentRegistrationServices();
    // The fast way skips the dialog. It needs the setting to be on, no rapid flag, and either the
    // re-entry flag or at most one entry per player: a limit of 3 without re-entry opens the
    // dialog, a limit of 0 or 1 does not.
    const bool fast = !info.hasFlag(Poker::CTournamentInfo::flagRapid) &&
                      registration.fastTournamentRegistration() &&
                      (info.hasFlag(Poker::CTournamentInfo::flagReEntry) || info.m_maxEntries <= 1);
    if (!fast)
    {
        runTournamentRegistration(&self, info, Poker::CGrantTicketInfo(), 0, m_runRegistration);
        return;
    }
    // Entry method 'M' needs no ticket list and registers at once. The other methods first ask
    // which tickets the player has and go on in onGrantTicketList.
    if (info.m_entryMethod == 'M')
    {
        uint32_t source = 0, precision = 0;
        int64_t rate = 0;
        // Fills in the source, rate and precision by reference; they start at 0 and are passed on
        // together with the flag that says whether they apply.
        const bool convert = services.needsCurrencyConversion(m_tournamentId, source, rate, precision);
        registration.registerInTournament(info, 0, 0, &self, convert, source, rate, precision);
        return;
    }
    // Noted before the request goes out: onGrantTicketList ignores a list while this count is 0.
    m_pendingFastEntries = 1;
    registration.requestGrantTicketListForTournament(m_tournamentId, &self);
}

void ITournamentLobbyCombinedPanel::onGrantTicketList(const cdm::CNotification* notification)
{
    const Poker::CMessage* request = notification->secondMessage();
    const Poker::CMessage* reply = notification->message();
    // Drops a reply of another type, one for a tournament this panel no longer shows, since the id
    // can change while the request is under way, and one that no fast registration is waiting for.
    if (!request || !reply || reply->typeId() != kCombinedTicketListResponse ||
        request->get<unsigned int>("tournamentId") != m_tournamentId || m_pendingFastEntries == 0)
        return;
    const uint32_t count = static_cast<uint32_t>(m_pendingFastEntries);
    // Cleared before registering, so a second reply cannot register the same entries again.
    m_pendingFastEntries = 0;
    const Poker::CTournamentInfoEx info = storeRecord();
    // A record without the expected id, such as the default one returned when there is no store,
    // ends the registration here.
    if (info.m_id != m_tournamentId)
        return;
    registerEntriesWithTickets(info, count, cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items"),
                               &combinedDialog());
}

void ITournamentLobbyCombinedPanel::unregisterFromTournament()
{
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (storeRecord().m_state == 'G' && services.isLoggedIn() &&
        services.isRegisteredInTournament(m_tournamentId))
    {
        if (scl::IForm* form = rootForm())
            form->bringToFront();
        // Goes from the last entry to the first, so three entries are removed as 2, 1, 0 and the
        // lower indexes still hold while the higher ones go. Counting i down to 1 also keeps the
        // unsigned index from wrapping below 0.
        for (uint32_t i = services.countMyTournamentEntries(m_tournamentId); i > 0; --i)
            services.requestUnregisterInTournament(m_tournamentId, i - 1, &self);
        return;
    }
    // The button no longer fits the tournament or the login, so the controls are brought up to
    // date instead.
    self.enableControlsNow();
}

void ITournamentLobbyCombinedPanel::askTournamentPlay()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (!combinedIsState(info.m_state, "RS"))
        return;
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const cdm::CTournamentsStore* store = combinedTournaments();
    const cdm::CTablesStore* tables = combinedTablesStore();
    const uint32_t player = services.playerId();
    // Without a store or a player id there are no entries to look up.
    if (!store || player == 0)
        return;
    for (const Poker::CPlayerInTournamentInfo& entry : store->getPlayerRecords(m_tournamentId, player))
    {
        // An out level of -1 marks an entry still in the tournament; the others are passed over.
        if (entry.m_outLevel != -1)
            continue;
        const uint32_t entryIdx = static_cast<uint32_t>(entry.m_plEntryIdx);
        if (entry.m_tableId != 0)
        {
            // For a seated entry an open table window is enough. If there is none, the table's
            // window is requested, provided the store knows the table.
            if (services.activateTableWindow(entry.m_tableId))
                continue;
            // The id in the returned record is compared with the one asked for, so a table the
            // store does not have falls through to the confirmation below.
            if (tables && tables->getTableInfo(entry.m_tableId).m_tableId == entry.m_tableId)
            {
                services.requestTableDlgShow(tables->getTableInfo(entry.m_tableId), entryIdx, &self);
                continue;
            }
        }
        // Reached by entries without a table and by those whose table is neither open nor in the
        // store. Each entry is confirmed by its own index.
        services.requestTournamentConfirm(m_tournamentId, entryIdx, &self);
    }
}

void ITournamentLobbyCombinedPanel::openCashier()
{
    gui::IPokerDialog& self = combinedDialog();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (services.isLoggedIn())
    {
        services.openCashier();
        return;
    }
    // The deferred call starts this method again, and it then finds the player logged in. If
    // showLoginDialog returns false, nothing is opened.
    if (services.showLoginDialog(&self))
        self.setDeferredAction([this] { openCashier(); });
}

} // namespace Poker::forms
