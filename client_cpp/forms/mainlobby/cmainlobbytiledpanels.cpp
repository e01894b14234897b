// The tiled lobby's offers, wallet and account buttons and the child panels it opens: no-results
// information, wallet, account pages and the tabbed tournament lobby.

#include "forms/mainlobby/cmainlobbytiledbase.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/lobbypanels/cinfopanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/wallet/cwalletpanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "utils/pokerformatter.h"
#include "utils/ttfilter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledpanels
{

// Tells toggleChildPanel() which factory call to make. It tests for childWallet alone, so a
// different value builds the account panel.
enum EChildPanel
{
    childWallet,
    childAccount
};

// The lobby's buttons are members whose address is never null, so for them the isWindow() half
// decides; the null half serves pointers.
bool exists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

// Gives null when the lobby does not also derive from the dialogs holder; the factory methods
// below pass the result on as it is.
gui::CPokerDialogsHolder* holderOf(gui::IPokerDialog& lobby)
{
    return dynamic_cast<gui::CPokerDialogsHolder*>(&lobby);
}

// Null for a dialog that is not a CMainLobbyBase, since lobbySession() can be asked of that class
// only.
cdm::IClientSessionState* sessionOf(gui::IPokerDialog& lobby)
{
    auto* base = dynamic_cast<CMainLobbyBase*>(&lobby);
    return base ? base->lobbySession() : nullptr;
}

// A null panel gives null, so callers may pass an empty slot.
ITournamentLobbyPanel* tournamentPanelOf(gui::IPokerPanel* panel)
{
    return dynamic_cast<ITournamentLobbyPanel*>(panel);
}

} // namespace tiledpanels
} // namespace

// --- the services' defaults

bool IMainLobbyManager::askLogin(gui::IPokerDialog& lobby)
{
    if (auto* main = dynamic_cast<CMainLobby*>(&lobby))
        showLoginDialog(*main);
    // True lets the caller store its action with setDeferredAction(); on false, loggedInFirst()
    // and goToListedRecord() drop it.
    return true;
}

gui::IPokerPanel* IMainLobbyFactory::createTiledWalletPanel(gui::IPokerDialog& lobby)
{
    // The caller receives a new object and must either delete it or hand it to openChildPanel(),
    // as toggleChildPanel() does.
    return new CWalletPanel(tiledpanels::sessionOf(lobby), lobby.notificationPump(),
                            tiledpanels::holderOf(lobby));
}

gui::IPokerPanel* IMainLobbyFactory::createTiledAccountPanel(gui::IPokerDialog& lobby)
{
    return new CPlayerAccountNavControllerPanel(tiledpanels::sessionOf(lobby), lobby.notificationPump(),
                                                tiledpanels::holderOf(lobby));
}

gui::IPokerPanel* IMainLobbyFactory::createTiledTournamentLobbyPanel(gui::IPokerDialog& lobby,
                                                                     uint32_t tournamentId, bool myTournament)
{
    // The tabbed lobby, opaque, with its own close button: laid out from the tiled lobby's node
    // for it (over the lobby's content area) when the skin has one, else from its usual node.
    ITournamentLobbyPanel* panel = ITournamentLobbyPanel::create(
        lobby.dialogWindow()->subsystem(), tiledpanels::sessionOf(lobby), lobby.notificationPump(),
        tiledpanels::holderOf(lobby), tournamentId, myTournament, nullptr, true);
    if (!panel)
        return nullptr;
    // Set before the panel is returned, so the path is in place by the time openChildPanel()
    // passes the panel to createPanel().
    if (lobby.resLoader().hasNode(CMainLobbyTiledBase::kTournamentLobbySkinPath))
        panel->setLobbySkinPath(CMainLobbyTiledBase::kTournamentLobbySkinPath);
    return panel->panel();
}

// --- buttons

void CMainLobbyTiledBase::updatePlayerInfo()
{
    // The base runs first, so the captions and visibility set below are the ones that stay.
    CMainLobbyBase::updatePlayerInfo();
    IMainLobbyModel* model = lobbyModel();
    // A lobby without a model is treated as logged out.
    const bool loggedIn = model && model->isLoggedIn();
    const bool offers = tiledpanels::exists(&m_btnOffers);
    const bool wallet = tiledpanels::exists(&m_btnWallet);
    if (loggedIn)
    {
        if (offers && m_btnOffers.isHidden())
            m_btnOffers.showWindow(true);
        if (wallet)
        {
            CStringUtf8 text = gui::CSkinLS::getText("dlg.mainlobby.btn-wallet");
            // The std::string copies the characters, because the formatted temporary ends with
            // this statement.
            const std::string balance = utils::formatFunds(model->money('R'), 'R').c_str();
            // With a balance of "$5", both "Cashier %1" and plain "Cashier" become "Cashier $5".
            // Only the first marker is replaced.
            std::string s = text.c_str();
            // The shared caption may carry no place for the balance: it then follows the caption.
            if (const size_t at = s.find("%1"); at != std::string::npos)
                s.replace(at, 2, balance);
            else
                s += " " + balance;
            m_btnWallet.setText(CStringUtf8(s.c_str()));
            if (m_btnWallet.isHidden())
                m_btnWallet.showWindow(true);
        }
        if (tiledpanels::exists(&m_btnAccount))
        {
            std::string s = gui::CSkinLS::getText("dlg.mainlobby.btn-account").c_str();
            // Unlike the wallet there is no fallback: a caption without the marker is shown
            // without the player's name.
            if (const size_t at = s.find("%1"); at != std::string::npos)
                s.replace(at, 2, model->playerName().c_str());
            m_btnAccount.setText(CStringUtf8(s.c_str()));
        }
        return;
    }
    if (offers && !m_btnOffers.isHidden())
        m_btnOffers.showWindow(false);
    if (wallet)
    {
        // The text is emptied as well as the button hidden, so the last player's balance does not
        // stay in the control.
        m_btnWallet.setText(CStringUtf8());
        if (!m_btnWallet.isHidden())
            m_btnWallet.showWindow(false);
    }
    // This button is never hidden here. Logged out, it carries the login caption, and a click
    // reaches loggedInFirst(), which asks for the login.
    if (tiledpanels::exists(&m_btnAccount))
        m_btnAccount.setText(gui::CSkinLS::getText("dlg.mainlobby.btn-login"));
}

void CMainLobbyTiledBase::EnableControls()
{
    CMainLobbyBase::EnableControls();
    IMainLobbyModel* model = lobbyModel();
    // Being logged in is not required: the account button has to work as the login button before
    // that.
    const bool configured = model && model->isReady();
    for (scl::CWidgetButton* b : {&m_btnOffers, &m_btnWallet, &m_btnAccount})
        if (tiledpanels::exists(b))
            b->setEnabled(configured);
    // The panel depends on the current view, the search text and the filtered count, so it is
    // worked out anew whenever the controls are.
    updateNoResultsPanel();
}

// May be called repeatedly: an open panel is left alone while the condition holds, and is closed
// once it fails.
void CMainLobbyTiledBase::updateNoResultsPanel()
{
    bool condition = false;
    // An empty list is not enough. The search box must be visible and hold a name: 0 tables with
    // "abc" typed shows the panel, 0 tables with no name does not. The tournament views never show
    // it.
    if (m_currentListView.listKind != 0 && !isTournamentsView() &&
        tiledpanels::exists(scl::WIN(&m_tableSearchFilterPanel)) &&
        !scl::WIN(&m_tableSearchFilterPanel)->isHidden() && m_tables.FltCount() == 0)
        if (const auto* filter = dynamic_cast<const utils::TTFilterTables*>(currentFilter()))
            condition = !filter->m_nameFilter.empty();
    if (!condition)
    {
        // The slot keeps its pointer for now; unregisterPokerDialog() empties it when the panel is
        // unregistered.
        if (m_noResultsPanel)
            m_noResultsPanel->ClosePanel(0);
        return;
    }
    // A panel that is already closing does not count as shown, so the code goes on to replace it.
    if (m_noResultsPanel && !m_noResultsPanel->isClosing())
        return;
    gui::IPokerDialog::destroyPanel(m_noResultsPanel);
    auto* made = new CInfoPanel(lobbySession(), notificationPump(), this, "/no_results_info_panel",
                                "dlg.mainlobby.no-results-info-panel.caption",
                                "dlg.mainlobby.no-results-info-panel.info", nullptr, true);
    // The object has to be built first, because its own skinPath() names the node to look for. It
    // has not reached createPanel() yet, so a plain delete disposes of it.
    if (!resLoader().hasNode(made->skinPath()))
    {
        delete made;
        return;
    }
    m_noResultsPanel = openChildPanel(made, "/no-results-place");
    if (!m_noResultsPanel)
        return;
    // Must follow openChildPanel(), which raises the panel; the other way round the tables filter
    // panel would end up covered.
    if (tiledpanels::exists(scl::WIN(&m_tablesFilterPanel)))
        scl::WIN(m_noResultsPanel)->stackUnder(scl::WIN(&m_tablesFilterPanel));
    // Called last, once the slot is filled and the position and stacking are final.
    m_noResultsPanel->PanelShown();
}

// Hands a finished panel to createPanel(), moves it to the skin's place and raises it. The caller
// stores the result in its slot and calls PanelShown() itself. Null goes in and comes out, so a
// factory's failure needs no check of its own.
gui::IPokerPanel* CMainLobbyTiledBase::openChildPanel(gui::IPokerPanel* made, const char* placeNode)
{
    if (!made)
        return nullptr;
    // createPanel() takes a maker function; the panel exists already, so the maker just returns
    // it.
    gui::IPokerPanel* panel = createPanel(
        this, [made] { return made; }, false, true);
    if (!panel)
        return nullptr;
    scl::CPosition at;
    const CStringUtf8 place = skinPath() + placeNode;
    // Without the node or its "pos" the panel stays where createPanel() put it.
    if (resLoader().hasNode(place) && resLoader().getPosition(place, at, "pos"))
    {
        scl::IWindow* window = scl::WIN(panel);
        const scl::CPosition own = window->windowRect();
        // Only the corner comes from the skin: a place at 100,50 and a panel of 400 by 300 give
        // 100,50,400,300.
        window->setWindowRect(scl::CPosition(at.x, at.y, own.width, own.height));
    }
    scl::WIN(panel)->raise();
    return panel;
}

void CMainLobbyTiledBase::buttonClicked(scl::IButton* button)
{
    // Buttons are told apart by address; one that is not among these three goes on to the base.
    if (button == &m_btnOffers)
        offersButtonClicked();
    else if (button == &m_btnWallet)
        walletButtonClicked();
    else if (button == &m_btnAccount)
        accountButtonClicked();
    else
        CMainLobbyBase::buttonClicked(button);
}

// Runs the action at once for a logged-in player. Otherwise the action is stored only if the
// manager agrees to ask for the login; with no manager it is dropped.
void CMainLobbyTiledBase::loggedInFirst(const std::function<void()>& action)
{
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn())
    {
        action();
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager && manager->askLogin(*this))
        setDeferredAction(action);
}

void CMainLobbyTiledBase::offersButtonClicked()
{
    loggedInFirst(
        []
        {
            // The manager opens web addresses only, the session only to the room's hosts.
            if (IMainLobbyManager* manager = mainLobbyManager())
                manager->openEndpoint("OffersURL");
        });
}

// The slot is a reference to the lobby's own member, so filling it here also lets
// unregisterPokerDialog() and formClosed() find the panel.
void CMainLobbyTiledBase::toggleChildPanel(gui::IPokerPanel*& slot, int kind, const char* analytics)
{
    if (slot)
    {
        // A second click closes the panel. Until unregisterPokerDialog() empties the slot, further
        // clicks take this branch too and build nothing.
        slot->ClosePanel(0);
        return;
    }
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        return;
    gui::IPokerPanel* made = kind == tiledpanels::childWallet ? factory->createTiledWalletPanel(*this)
                                                              : factory->createTiledAccountPanel(*this);
    // A skin without the panel's node gets no panel; the object is deleted here because
    // createPanel() has not been given it.
    if (made && !resLoader().hasNode(dynamic_cast<gui::IPokerDialog*>(made)->skinPath()))
    {
        delete made;
        return;
    }
    slot = openChildPanel(made, "/child-panel-place");
    if (!slot)
        return;
    slot->PanelShown();
    // Reached only after a successful opening, so closing clicks and failed attempts are not
    // tracked.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->trackClick(analytics);
}

void CMainLobbyTiledBase::walletButtonClicked()
{
    loggedInFirst([this] { toggleChildPanel(m_walletPanel, tiledpanels::childWallet, "cashier"); });
}

void CMainLobbyTiledBase::accountButtonClicked()
{
    loggedInFirst([this] { toggleChildPanel(m_accountPanel, tiledpanels::childAccount, "openaccount"); });
}

// --- tournament lobby and tabs

gui::IPokerDialog* CMainLobbyTiledBase::tournamentLobbyDialog(int tournamentId)
{
    ITournamentLobbyPanel* panel = tiledpanels::tournamentPanelOf(m_tournamentLobbyPanel);
    // Compared as 64-bit values: an id of -1 stays -1 and cannot match 4294967295.
    if (panel && static_cast<int64_t>(panel->tournamentId()) == tournamentId)
        return dynamic_cast<gui::IPokerDialog*>(m_tournamentLobbyPanel);
    return nullptr;
}

gui::IPokerDialog* CMainLobbyTiledBase::goToTournamentLobby(unsigned tournamentId, bool flag)
{
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr;
    // An id counts as known only when the record the store returns carries it. 0 is refused by
    // itself, whatever that record holds.
    if (!store || store->getTournamentInfo(tournamentId).m_id != tournamentId || tournamentId == 0)
        return nullptr;
    if (m_tournamentLobbyPanel)
    {
        // There is one tournament lobby panel at a time: an open one is switched to the new id
        // instead of a second being built. The flag matters only when the panel is built.
        if (ITournamentLobbyPanel* panel = tiledpanels::tournamentPanelOf(m_tournamentLobbyPanel))
            panel->setTournamentId(tournamentId);
        return dynamic_cast<gui::IPokerDialog*>(m_tournamentLobbyPanel);
    }
    IMainLobbyFactory* factory = mainLobbyFactory();
    gui::IPokerPanel* made =
        factory ? factory->createTiledTournamentLobbyPanel(*this, tournamentId, flag) : nullptr;
    m_tournamentLobbyPanel = openChildPanel(made, "/tournament-lobby-place");
    if (!m_tournamentLobbyPanel)
        return nullptr;
    m_tournamentLobbyPanel->PanelShown();
    return dynamic_cast<gui::IPokerDialog*>(m_tournamentLobbyPanel);
}

void CMainLobbyTiledBase::selectGameTablesTab(const CTableInfo& table)
{
    // Already on this game's tables: clicking the tab again would gain nothing.
    if (isGameTablesView() && m_currentListView.gameCode == table.m_gameType)
        return;
    for (GameTypeTabButton* tab : m_gameTypeTabButtons)
        if (tab && tab->button && tab->listView.listKind == 1 && tab->listView.gameCode == table.m_gameType)
        {
            // Goes through buttonClicked(), so the tab changes by the same path as a player's
            // click. The first matching tab wins, and without a match the view stays.
            buttonClicked(tab->button);
            return;
        }
}

// --- skin reload, forgetting and closing

void CMainLobbyTiledBase::ReloadSkin(bool reloadResources)
{
    CMainLobbyBase::ReloadSkin(reloadResources);
    // Raised in this order, a visible tournament lobby ends on top. The no-results panel is not
    // among them, since raising it would undo its place under the tables filter panel.
    for (gui::IPokerPanel* panel : {m_walletPanel, m_accountPanel, m_tournamentLobbyPanel})
        if (panel && tiledpanels::exists(scl::WIN(panel)) && !scl::WIN(panel)->isHidden())
            scl::WIN(panel)->raise();
}

void CMainLobbyTiledBase::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // Forgets the panel before the base handles it; otherwise the next click would call
    // ClosePanel() through a stale pointer. The cast is needed to compare addresses of the same
    // base type.
    for (gui::IPokerPanel** slot :
         {&m_walletPanel, &m_accountPanel, &m_tournamentLobbyPanel, &m_noResultsPanel})
        if (*slot && dynamic_cast<gui::IPokerDialog*>(*slot) == dialog)
            *slot = nullptr;
    CMainLobbyBase::unregisterPokerDialog(dialog, id, result);
}

void CMainLobbyTiledBase::formClosed(int result)
{
    // The child panels go before the base closes the lobby they were created for.
    for (gui::IPokerPanel** slot :
         {&m_noResultsPanel, &m_walletPanel, &m_accountPanel, &m_tournamentLobbyPanel})
        gui::IPokerDialog::destroyPanel(*slot);
    // The filter panels are the lobby's own members, so they are closed as forms and not destroyed
    // like the slots above.
    for (scl::IWindow* panel : {scl::WIN(&m_tablesFilterPanel), scl::WIN(&m_tournamentsFilterPanel),
                                scl::WIN(&m_tableSearchFilterPanel)})
        if (tiledpanels::exists(panel))
            if (auto* form = dynamic_cast<scl::IForm*>(panel))
                form->closeForm(-1);
    CMainLobbyBase::formClosed(result);
}

} // namespace Poker::forms
