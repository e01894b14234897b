// Enabling of the lobby's controls: account, list and top buttons, the window title, the list
// caption, the connection quality and the money texts' cursor. The use-filter box stays enabled: a
// click on it without criteria opens the filter dialog.

#include "forms/mainlobby/cmainlobby.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/lobbywaitlist.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"

#include <QCursor>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// These codes are passed to hasPendingRequest. A button whose own request is still pending stays
// disabled, so one action isn't sent again before the first is settled.
constexpr int kEnLoginRequest = 4;
constexpr int kEnLogoutRequest = 5;
constexpr int kEnSelectTableRequest = 9;
constexpr int kEnJoinWaitListRequest = 12;
constexpr int kEnRegisterRequest = 45;
constexpr int kEnUnregisterRequest = 46;
// Shortest gap between two full passes of EnableControls. After a pass at 0 ms, a call at 300 ms
// stops early and one at 600 ms runs in full.
constexpr unsigned kEnIntervalMs = 500;

// A control object can exist without a window, so both a null pointer and a windowless control
// count as absent. The helpers below test this first, which lets callers pass them any lookup
// result.
bool enExists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

void enShow(scl::IWindow* window, bool show)
{
    // Only a difference reaches the window, so the repeated passes leave settled controls
    // untouched.
    if (enExists(window) && window->isVisible() != show)
        window->showWindow(show);
}

void enEnable(scl::IWindow* window, bool enable)
{
    if (enExists(window) && window->isEnabled() != enable)
        window->setEnabled(enable);
}

void enText(scl::IWindow* window, const CStringUtf8& text)
{
    if (!enExists(window))
        return;
    // The present text is read back and compared first, because the captions are recomputed on
    // every pass and mostly come out the same.
    CStringUtf8 current;
    window->getText(current);
    if (current != text)
        window->setText(text);
}

} // namespace

// Settles the three registration buttons for the selected tournament. An allowed re-entry takes
// the place of the other two; otherwise exactly one of Register and Unregister is asked to show,
// depending on whether the player is registered.
void CMainLobby::enableOwnRegistrationButtons(bool loggedIn, scl::IWindow* registerButton,
                                              scl::IWindow* unregisterButton, scl::IWindow* reEntryButton)
{
    IMainLobbyModel* model = lobbyModel();
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const uint32_t id = m_selectedTournamentId;
    const CTournamentInfoEx& rec = m_selectedTournament;
    const bool registered = loggedIn && id != 0 && services.isRegisteredInTournament(id);
    // The selected id and the detailed record are separate members and can disagree. While they
    // do, the record's flags say nothing about the selection, so re-entry isn't offered and
    // Register stays disabled.
    const bool known = id != 0 && rec.m_id == id;
    const int32_t state = rec.m_state;
    bool reEntry = false;
    if (registered && known && rec.hasFlag(CTournamentInfo::flagReEntry) && state == 'R' &&
        enExists(reEntryButton))
    {
        // The latest entry decides: with 3 entries, record 2 is read. The n > 0 test has to come
        // before the lookup, because n is unsigned and 0 - 1 would wrap to a huge index.
        const uint32_t n = services.countMyTournamentEntries(id);
        const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr;
        reEntry = n > 0 && store && store->getEntryRecord(id, n - 1).reEntryAllowedPersonal;
    }
    if (reEntry)
    {
        for (scl::IWindow* w : {registerButton, unregisterButton})
        {
            enShow(w, false);
            enEnable(w, false);
        }
        enShow(reEntryButton, true);
        enEnable(reEntryButton, true);
        // Returning here keeps the ordinary rules below from showing Register or Unregister again.
        return;
    }
    enShow(registerButton, !registered);
    enShow(unregisterButton, registered);
    enShow(reEntryButton, false);
    enEnable(reEntryButton, false);
    // Late registration needs all three: type 'S', a non-zero time limit and the flag. A limit of
    // 0 closes it even when the flag is set.
    const bool lateOpen = rec.m_tournamentType == 'S' && rec.m_lateRegistrationTimeLimit != 0 &&
                          rec.hasFlag(CTournamentInfo::flagLateRegistration);
    // State 'G' is open for any type, and state 'S' only for type 'S'. In state 'R' a type 'S'
    // tournament is open while lateOpen holds; any other type is closed.
    const bool open =
        state == 'G' || (state == 'S' && rec.m_tournamentType == 'S') || (state == 'R' && lateOpen);
    enEnable(registerButton, id != 0 && !registered && known && !pending(kEnRegisterRequest) && open);
    enEnable(unregisterButton, id != 0 && registered && !pending(kEnUnregisterRequest) && state == 'G');
}

// Brings the whole window into line with the session, the active tab and the selected row. The
// session flags are worked out first, then the buttons by kind of tab, and the texts and extra
// panels after them, since some later steps override or read what earlier ones set.
void CMainLobby::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The base class has already done its part by now, so that runs on every call. A dropped call
    // doesn't move the mark, so frequent calls can't postpone the next full pass forever.
    if (msSinceEnableControls() < kEnIntervalMs)
        return;
    markEnableControls();

    IMainLobbyModel* model = lobbyModel();
    const bool ready = model && model->isReady();
    // loggedIn implies a non-null model, which later code relies on when it uses model without a
    // test. loggedIn and mayLogIn aren't opposites: both are false until the model is ready, and
    // Login is then hidden while Logout shows.
    const bool loggedIn = ready && model->isLoggedIn();
    const bool mayLogIn = ready && !model->isLoggedIn();
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    const int t = m_activeTabIndex;
    const bool tournaments = isTournamentsTab(t);

    // Account buttons.
    scl::IWindow* login = scl::WIN(m_btnLogin.get());
    scl::IWindow* logout = scl::WIN(m_btnLogout.get());
    enShow(login, mayLogIn);
    enEnable(login, mayLogIn && !pending(kEnLoginRequest));
    if (enExists(logout))
    {
        enShow(logout, !mayLogIn);
        enEnable(logout, !mayLogIn && !pending(kEnLogoutRequest));
    }
    scl::IWindow* cashier = scl::WIN(m_btnCashier.get());
    if (enExists(cashier))
    {
        enEnable(cashier, ready);
        // Without a Logout button, the cashier button is the counterpart of Login. It reads
        // Login's visibility, so it must come after the enShow call for Login above.
        if (!enExists(logout))
            enShow(cashier, !(enExists(login) && login->isVisible()));
    }
    enShow(scl::WIN(m_btnSpinAndGoRules.get()), t >= 34 && tournaments);

    // Go-to and wait-list buttons; the own details block's tournament-lobby button serves the
    // tournament lists where the skin has it.
    scl::IWindow* gotoButton = scl::WIN(m_btnGoto.get());
    scl::IWindow* waitList = scl::WIN(m_btnWaitList.get());
    scl::IWindow* gotoTournamentLobby = scl::WIN(ownDetailsButton("/btn_goto_tournament_lobby"));
    scl::IWindow* registerButton = scl::WIN(ownDetailsButton("/btn_register_for_tournament"));
    scl::IWindow* unregisterButton = scl::WIN(ownDetailsButton("/btn_unregister_from_tournament"));
    scl::IWindow* reEntryButton = scl::WIN(ownDetailsButton("/btn_reentry_for_tournament"));
    const bool ownTournamentLobby = enExists(gotoTournamentLobby);
    const bool grids = isGridVisible();
    // On tournament tabs the general button gives way to the own lobby button or the details
    // panel. With neither of them it stays and takes over that role, as the caption change below
    // shows.
    enShow(gotoButton, grids && (!(ownTournamentLobby || m_tournamentDetailsPanel) || !tournaments));
    enShow(gotoTournamentLobby, grids && tournaments);
    const auto registrationButtons = [&](bool show, bool enable)
    {
        for (scl::IWindow* w : {registerButton, unregisterButton, reEntryButton})
        {
            enShow(w, show);
            enEnable(w, enable);
        }
    };
    // No row can be opened, joined or registered for here, so all the row buttons are disabled.
    // The visibility of the two go-to buttons was already settled above.
    if (!isPokerLobby() || t == m_gameTypeIndexes[6] || t == m_gameTypeIndexes[7])
    {
        enEnable(gotoButton, false);
        enEnable(gotoTournamentLobby, false);
        enShow(waitList, false);
        enEnable(waitList, false);
        if (enExists(registerButton))
            registrationButtons(false, false);
    }
    else if (tournaments)
    {
        const scl::CGrid* grid = visibleGrid(t);
        // The grid may be null or have no window, and a negative selectedRow means that nothing is
        // chosen.
        const bool rowSelected = grid && grid->isWindow() && grid->selectedRow() >= 0;
        if (ownTournamentLobby || m_tournamentDetailsPanel)
            enEnable(gotoTournamentLobby, rowSelected);
        else
        {
            enEnable(gotoButton, rowSelected);
            enText(gotoButton, gui::CSkinLS::getText("dlg.mainlobby.btn-goto-tournament-lobby"));
        }
        enEnable(waitList, false);
        enShow(waitList, false);
        if (enExists(registerButton))
            enableOwnRegistrationButtons(loggedIn, registerButton, unregisterButton, reEntryButton);
    }
    else
    {
        const scl::CGrid* grid = isGridVisible() ? visibleGrid(t) : nullptr;
        const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
        // The row indexes the filtered list, so it is checked against that list's count. With 5
        // filtered tables, row 5 gives null instead of reading past the end.
        const CTableInfo* table = row >= 0 && static_cast<size_t>(row) < m_tables.FltCount()
                                      ? &m_tables.FltAt(static_cast<size_t>(row))
                                      : nullptr;
        // Puts back the table caption, which the tournaments branch may have replaced on the same
        // button.
        enText(gotoButton, gui::CSkinLS::getText("dlg.mainlobby.btn-goto"));
        enEnable(gotoButton, row >= 0 && !pending(kEnSelectTableRequest));
        // Rummy tables keep no wait list: their tab has no wait-list button.
        const bool offersWaitList = !isRummyTab(t) && (!table || keepsWaitList(table->m_gameType));
        // Waiting makes sense only at a full table, such as 9 seats with 9 players. The table and
        // loggedIn tests must stand before the isTableServerConnected call, as they guarantee the
        // pointers it uses.
        const bool canWait = offersWaitList && table && loggedIn &&
                             model->isTableServerConnected(table->m_tableId) &&
                             !pending(kEnJoinWaitListRequest) && table->m_seats == table->m_plrs &&
                             table->m_balancedMode == '_';
        enEnable(waitList, canWait);
        // The store is asked for only when canWait holds, so table and model are valid in the next
        // line. In all other cases the caption falls back to the join text.
        const cdm::CTablesStore* store = canWait ? model->tablesStore() : nullptr;
        const bool waiting = store && store->isPlayerInWaitList(table->m_tableId, model->playerId());
        enText(waitList, gui::CSkinLS::getText(waiting ? "dlg.mainlobby.btn-leave-wait-list"
                                                       : "dlg.mainlobby.btn-join-wait-list"));
        // Showing and enabling differ: with no row chosen the button stays visible but disabled,
        // while a table that keeps no wait list hides it.
        enShow(waitList, offersWaitList);
        if (enExists(registerButton))
        {
            enShow(registerButton, false);
            enShow(unregisterButton, false);
            enShow(reEntryButton, false);
        }
    }

    // The window title.
    if (scl::IWindow* window = dialogWindow(); enExists(window))
    {
        // A missing model and an empty product title both end in the fallback name below.
        CStringUtf8 base = model ? model->productTitle() : CStringUtf8();
        if (base.empty())
            base = "Kav Poker";
        const CStringUtf8 title =
            loggedIn ? lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.fullwindowtitle"),
                                                     base, model->playerName())
                     : base;
        enText(window, title);
    }

    updateListCaption();

    // The details heading stands over a chosen table's name, never over empty rows.
    if (isTablesTab(m_activeTabIndex) && enExists(scl::WIN(m_lblTableDetails.get())) &&
        enExists(scl::WIN(m_lblTableName.get())))
    {
        scl::IWindow* name = scl::WIN(m_lblTableName.get());
        CStringUtf8 text;
        name->getText(text);
        enShow(scl::WIN(m_lblTableDetails.get()), !name->isHidden() && !text.empty());
    }

    // The connection quality: the image matrix has one row per level, the best at the bottom.
    if (enExists(scl::WIN(m_stConnectionState.get())) && model)
    {
        // The level is turned upside down to get the row: level 4 is row 0 and level 1 is row 3. A
        // value outside 0 to 4 leaves the last image standing.
        const int quality = model->connectionQuality();
        // Set again only when it changed: every refresh of the controls would draw it anew.
        if (quality >= 0 && quality <= 4 &&
            (m_stConnectionState->stateColumn() != 0 || m_stConnectionState->stateRow() != 4 - quality))
            m_stConnectionState->setStateImage(0, 4 - quality);
    }

    // The money texts open the balance page.
    if (model && model->hasEndpoint("BalanceURL"))
    {
        for (const CStaticPtr* s :
             {&m_stPlayerRealMoneyLabel, &m_stPlayerRealMoney, &m_stPlayerPlayMoney,
              &m_stPlayerPlayMoneyLabel, &m_stPlayerFilteredMoneyLabel, &m_stPlayerFilteredMoney})
        {
            scl::IWindow* window = scl::WIN(s->get());
            if (enExists(window) && window->cursor().shape() != Qt::PointingHandCursor)
                window->setCursor(QCursor(Qt::PointingHandCursor));
        }
    }

    // The spin-and-go panel's own button.
    if (m_spinAndGoPanel && enExists(scl::WIN(m_spinAndGoPanel)) &&
        enExists(scl::WIN(m_btnMySpinTournament.get())))
    {
        const bool spin = t >= 34 && tournaments;
        // This overrules the go-to button's state set near the top of the pass, so the block has
        // to stay after it.
        if (spin)
            enShow(gotoButton, false);
        enShow(scl::WIN(m_btnMySpinTournament.get()), spin);
    }

    // Top buttons.
    for (const CButtonPtr* b : {&m_btnOffers, &m_btnWallet, &m_btnNotifications})
        enEnable(scl::WIN(b->get()), ready);

    // The menu items.
    enableMenuItems();
}

// The caption over the list counts its rows: kept with every refilter, not only by the throttled
// enabling.
void CMainLobby::updateListCaption()
{
    const int t = m_activeTabIndex;
    const bool tournaments = isTournamentsTab(t);
    if (tournaments)
    {
        // A skin without its own tournaments label shows the tournament count in the tables label.
        scl::IWindow* caption = enExists(scl::WIN(m_lblTournamentsList.get()))
                                    ? scl::WIN(m_lblTournamentsList.get())
                                    : scl::WIN(m_lblTablesList.get());
        enText(caption,
               lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.lbltournamentslist"),
                                             CStringUtf8::fromUInt64(m_tournaments.FltCount(), 10)));
    }
    else if (isTablesTab(t))
    {
        showListTableCounts();
        // Tells a list emptied by the play-money setting from one that is really empty. With 0 of
        // 12 tables left and the setting on, the special text appears; with 0 of 0 the normal
        // caption shows a count of 0.
        const bool playMoneyHides =
            m_playMoneyHidesTables && m_tables.FltCount() == 0 && m_tables.AllCount() > 0;
        enText(scl::WIN(m_lblTablesList.get()),
               lum::base::formatPlaceholders(
                   gui::CSkinLS::getText(playMoneyHides ? "dlg.mainlobby.lbltableslist.play-money-hidden"
                                                        : "dlg.mainlobby.lbltableslist"),
                   CStringUtf8::fromUInt64(m_tables.FltCount(), 10)));
    }
}

} // namespace Poker::forms
