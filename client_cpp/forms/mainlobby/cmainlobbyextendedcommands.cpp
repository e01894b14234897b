// The extended lobby's menu commands, buttons, registration and filter controls: what a chosen item,
// a pressed button or tab and a clicked filter box do, logging the player in first where needed.

#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mainlobby/lobbymenubar.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/cinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/web/chestforms.h"
#include "forms/web/singlewebdialogs.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/imenuitem.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QTableView>

#include <algorithm>
#include <iterator>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_exCommandsLogger("Forms.MainLobbyExtended");

// Null counts as having no window: the pointer is tested before isWindow is called through it.
bool cmHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The option items of the bar (their settings keys: lobbyOptionSettingsKey).
const int kExOptions[] = {40103, 40104, 40112, 40113, 40116, 40117, 40145, 40146, 40152, 40153, 40154,
                          40171, 40172, 40173, 40174, 40175, 40176, 40178, 40179, 40194, 40209};

// menuCommand asks this before it reaches its switch, so an id listed in kExOptions is handled as
// an option and a case for the same id there would not be reached.
bool isExOption(int id)
{
    return std::find(std::begin(kExOptions), std::end(kExOptions), id) != std::end(kExOptions);
}

} // namespace

// --- login first

void CMainLobbyExtended::loginFirst(const std::function<void()>& action)
{
    // The second callback tells runAfterLogin whether the login could be asked for; with no
    // manager it answers false and asks nothing.
    runAfterLogin(*this, action,
                  [this]
                  {
                      IMainLobbyManager* manager = mainLobbyManager();
                      return manager && manager->askLoginOver(*this);
                  });
}

void CMainLobbyExtended::openForm(IMainLobbyFactory::ELobbyForm form)
{
    // The form also learns whether the lobby is showing tables and which game type is filtered. A
    // missing factory and a form the factory cannot open end the same way, in a log line and no
    // message to the player.
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openLobbyFormOver(*this, form, !isTournamentsView(), filterGameType()))
        LUM_LOG_INFO(s_exCommandsLogger, "The lobby has no form " + CStringUtf8::fromInt64(int(form)));
}

// --- menu commands

void CMainLobbyExtended::menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId)
{
    // Only the menu bar's own items: a pop-up menu's choices belong to it.
    if (!m_menuBar || !item || m_menuBar->findItem(commandId) != item)
        return;
    (void)menu;
    // The item's check mark is read here and travels on as the new value. Options, the two
    // notification items and 40183 use it; the other commands in menuCommand's own switch ignore
    // it.
    menuCommand(commandId, item->isChecked());
}

void CMainLobbyExtended::applyOptionCommand(int commandId, bool checked)
{
    // The command id does double duty: it names the option and it selects the settings key the
    // option is stored under.
    applyLobbyOption(unsigned(commandId), lobbyOptionSettingsKey(unsigned(commandId)), checked);
}

void CMainLobbyExtended::menuCommand(int commandId, bool checked)
{
    IMainLobbyManager* manager = mainLobbyManager();
    // Options leave before the switch. EnableControls comes after the option has been applied, so
    // the controls are worked out from the new value.
    if (isExOption(commandId))
    {
        applyOptionCommand(commandId, checked);
        EnableControls();
        return;
    }
    switch (commandId)
    {
    case 0:
        closeDialog(0);
        return;
    case 40101:
        if (manager)
            manager->askLoginOver(*this);
        return;
    case 40105:
        cashierButtonClicked();
        return;
    case 40111:
        // With askToClose false, logging out puts no question of its own. canLeaveLobby asks only
        // when a logged-in player has a registering tournament, through the unregister dialog, or
        // through the plain question if that dialog throws.
        if (manager && canLeaveLobby(false, true))
            manager->logoutOver(*this);
        return;
    case 40118:
        // The factory is fetched inside the callback and not captured, since the callback may run
        // later than this call, once the login is through.
        loginFirst(
            [this]
            {
                IMainLobbyFactory* factory = mainLobbyFactory();
                if (!factory || !factory->openHandHistoryOver(*this))
                    LUM_LOG_INFO(s_exCommandsLogger, "The hand history window is not available");
            });
        return;
    case 40119:
        loginFirst([this] { openForm(IMainLobbyFactory::formFindPlayer); });
        return;
    case 40120:
        // The search opens without a login, unlike the player search and the responsible gaming
        // form on either side of it.
        openForm(IMainLobbyFactory::formTournamentSearch);
        return;
    case 40193:
        loginFirst([this] { openForm(IMainLobbyFactory::formResponsibleGaming); });
        return;
    case 40148:
        if (IMainLobbyFactory* factory = mainLobbyFactory();
            !factory || !factory->openMyTournamentsOver(*this))
            LUM_LOG_INFO(s_exCommandsLogger, "The my-tournaments window is not available");
        return;
    // Both ids share one call: 40164 passes true as the first argument and 40165 passes false,
    // with the item's check mark as the value to set.
    case 40164:
    case 40165:
        // The other flag goes along unchanged.
        if (manager)
            manager->setNotificationSubscription(commandId == 40164, checked);
        return;
    case 40183:
        // The setting is the inverse of the check mark: ticking the item writes false, clearing it
        // writes true.
        cc::CAppSettings().setBool("BountyMsgBox", !checked);
        return;
    default:
        // Commands not listed above go to the shared handler, which gets this lobby's own ways of
        // opening a form and of logging in first. A false result means that it has no action for
        // the id either, and that is only logged.
        if (!runSharedLobbyCommand(
                unsigned(commandId), [this](IMainLobbyFactory::ELobbyForm form) { openForm(form); },
                [this](const std::function<void()>& action) { loginFirst(action); }))
            LUM_LOG_INFO(s_exCommandsLogger,
                         "A menu command without an action: " + CStringUtf8::fromInt64(commandId));
        return;
    }
}

// --- buttons

void CMainLobbyExtended::buttonClicked(scl::IButton* button)
{
    // Besides real clicks, the clicks repeated after a login (go to table, waiting list, register)
    // come through here. The button may have lost its window by then, so this test comes before
    // its id is read.
    if (!button || !cmHasWindow(scl::WIN(button)))
        return;
    const int id = scl::WIN(button)->ctrlID();
    // Any click closes the treasure chest's winners list.
    if (auto* gift = dynamic_cast<CGiftPanel*>(m_giftPanel);
        gift && cmHasWindow(scl::WIN(m_giftPanel)) && gift->winnersPanel())
        gift->toggleChestWinnersPanel(false);
    // Any other button closes the play-money panel. Its own button, 10959, is left out because
    // playMoneyInfoButtonClicked destroys the old panel itself before building a new one.
    if (id != 10959 && m_playMoneyInfoPanel && cmHasWindow(scl::WIN(m_playMoneyInfoPanel)))
        m_playMoneyInfoPanel->ClosePanel(0);
    // The tab groups are recognised by id ranges. These overlap neither each other nor the ids in
    // the switch below, so the order of the tests does not matter: 10964 is still a stakes tab,
    // 10965 is the register button, and 10969 is the first scheduled type. A new control id has to
    // stay outside these ranges.
    if (id >= 10823 && id <= 10851)
        return gameTypeTabClicked(id);
    if (id >= 10929 && id <= 10932)
        return potTypeTabClicked(id);
    if (id >= 10969 && id <= 10974)
        return applyScheduledType(id);
    if (id >= 10975 && id <= 10980)
        return applySngType(id);
    if (id >= 10981 && id <= 10984)
        return specialTournTypeTabClicked(id);
    if (id >= 10960 && id <= 10964)
        return stakesTabClicked(id);
    if (id >= 10992 && id <= 10995)
        return applyCashGamesType(id);
    IMainLobbyManager* manager = mainLobbyManager();
    switch (id)
    {
    case 10808:
        goToButtonClicked();
        return;
    case 10810:
        waitListButtonClicked();
        return;
    case 10950:
        filterButtonClicked();
        return;
    case 10958:
        // A click settles the choice, so the wait for a default ends before the choice is stored
        // and the view is updated.
        m_playMoneyAwaitsDefault = false;
        // The player's choice holds across logins and starts, as in the main lobby.
        cc::CAppSettings().setBool(kPlayMoneyShownKey, playMoneyChecked());
        updatePlayMoneyView();
        return;
    case 10959:
        playMoneyInfoButtonClicked();
        return;
    case 10965:
        registerButtonClicked();
        return;
    case 10966:
        unregisterButtonClicked();
        return;
    case 10968:
        luckySpinButtonClicked();
        return;
    case 10988:
        spinAndGoRulesButtonClicked();
        return;
    case 40101:
        if (manager)
            manager->askLoginOver(*this);
        return;
    case 40105:
        cashierButtonClicked();
        return;
    case 40111:
        if (manager && canLeaveLobby(false, true))
            manager->logoutOver(*this);
        return;
    // These two ids return here so that the message box at the end of the method does not appear
    // for them.
    case 10440:
    case 10806:
        return;
    default:
        break;
    }
    CStringUtf8 text;
    scl::WIN(button)->getText(text);
    showInformation(text, "Kav Poker");
}

bool CMainLobbyExtended::selectedTable(CTableInfo& table) const
{
    // The grid's row number serves as the index into the filtered list, so it is checked against
    // that list's size: with 5 filtered tables, rows 0 to 4 are accepted and row 5 is refused. On
    // false the caller's table is left as it was. Callers first make sure that the tournaments
    // view is not showing, since the row would then belong to another list.
    const scl::CGrid* grid = currentGrid();
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    if (row < 0 || static_cast<size_t>(row) >= m_tables.FltCount())
        return false;
    table = m_tables.FltAt(static_cast<size_t>(row));
    return true;
}

bool CMainLobbyExtended::selectedTournament(CTournamentInfo& tournament) const
{
    // This is the counterpart for m_tournaments, meaningful only while isTournamentsView holds.
    // The caller receives a copy, which stays valid when the list is filtered again.
    const scl::CGrid* grid = currentGrid();
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    if (row < 0 || static_cast<size_t>(row) >= m_tournaments.FltCount())
        return false;
    tournament = m_tournaments.FltAt(static_cast<size_t>(row));
    return true;
}

void CMainLobbyExtended::focusCurrentGrid()
{
    scl::CGrid* grid = currentGrid();
    if (grid && grid->isWindow())
        grid->setFocus();
}

void CMainLobbyExtended::goToButtonClicked()
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return;
    // A tournament's lobby opens by id with no login asked for here. The login test further down
    // concerns tables only.
    if (isTournamentsView())
    {
        CTournamentInfo tournament;
        if (selectedTournament(tournament))
            manager->openTournamentLobby(tournament.m_id);
        return;
    }
    CTableInfo table;
    if (!selectedTable(table))
        return;
    // Only fast-fold tables need a login at this point; other tables are opened for a visitor as
    // well.
    if (table.hasFlag(CTableInfoPermanent::flagFastFold) && !manager->isLoggedIn())
    {
        // After the login the button is pressed again instead of opening the table found above.
        // The selection is thus read afresh, in case the list or the selected row has changed
        // meanwhile.
        loginFirst([this] { buttonClicked(m_btnGoto.get()); });
        return;
    }
    manager->openTable(table.m_tableId);
}

void CMainLobbyExtended::waitListButtonClicked()
{
    IMainLobbyManager* manager = mainLobbyManager();
    CTableInfo table;
    if (!manager || isTournamentsView() || !selectedTable(table))
        return;
    // The login comes before the password question, and the repeated click starts over with the
    // row selected at that time.
    if (!manager->isLoggedIn())
    {
        loginFirst([this] { buttonClicked(m_btnWaitList.get()); });
        return;
    }
    // Only the id is kept for the callbacks, because the local table is gone by the time a
    // password answer arrives.
    const uint32_t tableId = table.m_tableId;
    const auto toggle = [this, tableId](const CStringUtf8& password)
    {
        IMainLobbyManager* m = mainLobbyManager();
        if (!m)
            return;
        // Membership is looked up when the lambda runs, not when the button was pressed, so one
        // button both joins and leaves. A player already listed is taken off with an empty
        // password; one who is not is added with the password given.
        const bool listed = m->isOnWaitList(tableId);
        m->changeWaitList(tableId, !listed, listed ? CStringUtf8() : password, this);
    };
    // Without flag 0x1 the change is sent at once with an empty password. With it, the password is
    // asked for first, and a declined question leaves the waiting list unchanged.
    if (!table.hasFlag(0x1))
    {
        toggle(CStringUtf8());
        return;
    }
    manager->askTablePassword(tableId, this,
                              [toggle](bool accepted, const CStringUtf8& password)
                              {
                                  if (accepted)
                                      toggle(password);
                              });
}

void CMainLobbyExtended::playMoneyInfoButtonClicked()
{
    // A panel left from an earlier click goes first, so at most one is held in
    // m_playMoneyInfoPanel.
    destroyPanel(m_playMoneyInfoPanel);
    gui::CResLoader& loader = resLoader();
    updateResLoaderScale();
    auto* panel = new CInfoPanel(
        m_session, m_notificationPump, this, skinPath() + "/play_money_info_panel",
        "dlg.play-money-info-panel.caption", "dlg.play-money-info-panel.info",
        [this]
        {
            if (cmHasWindow(scl::WIN(m_btnPlayMoneyInfo.get())))
                m_btnPlayMoneyInfo->setChecked(false);
        },
        true);
    // Loading throws when the skin lacks the panel or its layout cannot be read. The loader is
    // shared, so its scaling is reset on both the failing and the normal path. The member is
    // assigned only after a successful load and therefore never refers to a panel that failed.
    try
    {
        loader.loadControl(this, -1, 0, panel);
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        loader.resetScaling();
        LUM_LOG_WARN(s_exCommandsLogger,
                     "The play-money information panel is not in the skin: " + CStringUtf8(e.what()));
        // The load can fail after the window has been created, so an existing window is closed
        // before the panel is destroyed.
        if (panel->isWindow())
            panel->closeForm(-1);
        gui::IPokerPanel* failed = panel;
        destroyPanel(failed);
        return;
    }
    loader.resetScaling();
    moveBelowMenuBar(scl::WIN(panel));
    m_playMoneyInfoPanel = panel;
    panel->PanelShown();
}

void CMainLobbyExtended::luckySpinButtonClicked()
{
    loginFirst(
        [this]
        {
            if (CLuckySpinDialog* dialog = CLuckySpinDialog::openLuckySpin(this))
                dialog->bringToFront();
        });
}

void CMainLobbyExtended::spinAndGoRulesButtonClicked()
{
    // The configured page opens only as a web address (the manager checks the scheme).
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->openEndpoint("SpinAndGoRulesURL");
}

void CMainLobbyExtended::cashierButtonClicked()
{
    // The menu command 40105 and the cashier button both end here, so the login rule is the same
    // for both.
    loginFirst(
        []
        {
            if (IMainLobbyManager* manager = mainLobbyManager())
                manager->openCashier();
        });
}

bool CMainLobbyExtended::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    // The keypad modifier is deliberately not in this mask. Keypad Enter arrives as Key_Enter with
    // KeypadModifier set, gives held == 0, and so passes the test below, while Shift+Return gives
    // a non-zero value and does not.
    const int held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // In the active lobby a plain Return or keypad Enter is consumed even when the grid has no
    // focus; the focus decides only whether the selected row is opened. The panels and the base
    // class therefore do not see these keys.
    if (held == 0 && isActiveForm(false) &&
        (key == Qt::Key_Return || (key == Qt::Key_Enter && (modifiers & Qt::KeypadModifier) != 0)))
    {
        scl::CGrid* grid = currentGrid();
        // The grid's table view takes the focus inside its window.
        if (grid && grid->isWindow() &&
            (grid->hasFocus() || (grid->tableView() && grid->tableView()->hasFocus())))
            goToButtonClicked();
        return true;
    }
    // Other keys are offered in a fixed order: the user panel, the gift panel if it has a window,
    // then the base dialog. The first to return true keeps the key.
    if (auto* user = dynamic_cast<scl::IForm*>(m_userInfoPanel);
        user && user->handleKey(key, modifiers, text))
        return true;
    if (auto* gift = dynamic_cast<scl::IForm*>(m_giftPanel);
        gift && cmHasWindow(scl::WIN(m_giftPanel)) && gift->handleKey(key, modifiers, text))
        return true;
    return gui::CWidgetPokerDialog::handleKey(key, modifiers, text);
}

// --- registration

void CMainLobbyExtended::takeSelectedTournament(uint32_t tournamentId)
{
    // An id of 0 clears the selection. The id and the tournament record change together, and the
    // record becomes a default-constructed one when there is no id, model or store. EnableControls
    // follows last, so that it judges the buttons by the new selection.
    IMainLobbyModel* model = lobbyModel();
    m_selectedId = int(tournamentId);
    m_selectedTournament = tournamentId != 0 && model && model->tournamentsStore()
                               ? model->tournamentsStore()->getTournamentInfo(tournamentId)
                               : CTournamentInfoEx();
    EnableControls();
}

void CMainLobbyExtended::registerButtonClicked()
{
    IMainLobbyManager* manager = mainLobbyManager();
    IMainLobbyModel* model = lobbyModel();
    // An m_selectedId of 0 means that no tournament is selected, and the click is then ignored.
    if (m_selectedId == 0 || !manager || !model || !model->tournamentsStore())
        return;
    // The record is read from the store again, not taken from m_selectedTournament, so the checks
    // below use its present entry limit, flags and price.
    const CTournamentInfoEx info = model->tournamentsStore()->getTournamentInfo(uint32_t(m_selectedId));
    if (!manager->isLoggedIn())
    {
        loginFirst([this] { buttonClicked(m_btnRegister.get()); });
        return;
    }
    bringToFront();
    // A player who already has an entry gets a message with the tournament's name, id and buy-in,
    // and no further registration is started from this button.
    if (manager->tournamentEntries(info.m_id) > 0)
    {
        CStringUtf8 text =
            gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration.already-registered");
        utils::replaceAll(text, "%1", info.m_name);
        utils::replaceAll(text, "%2", CStringUtf8::fromUInt64(info.m_id));
        utils::replaceAll(text, "%3", utils::formatFunds(info.m_buyIn, info.m_moneyType, true, true, false));
        showInformation(text, gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration"));
        focusCurrentGrid();
        return;
    }
    // The dialog is skipped when option 40172 is on and the tournament either allows fewer than
    // two entries or carries flag 0x200000. A limit of 0 or 1 counts as a single entry; a limit of
    // 3 without the flag goes to the dialog below.
    if (manager->gameOption(40172) && (info.m_maxEntries < 2 || info.hasFlag(0x200000)))
    {
        if (info.m_entryMethod != 'M')
        {
            // The tickets' answer continues the registration: it comes to the requester the
            // notifications are matched against, the lobby as a dialog.
            m_pendingTournamentId = int(info.m_id);
            // The pending id and count are both in place before the request goes out, so the
            // answer finds them however soon it comes.
            m_pendingEntryCount = 1;
            manager->requestGrantTickets(info.m_id, static_cast<const gui::IPokerDialog*>(this));
        }
        else
        {
            // Paid in money at once: changed from the player's own currency when it falls short.
            uint32_t source = 0, precision = 0;
            // These start at zero and are filled in by needsCurrencyConversion. They are handed on
            // together with its verdict, so the registration uses the same rate that the verdict
            // was based on.
            int64_t rate = 0;
            const bool convert =
                tournamentLobbyServices().needsCurrencyConversion(info.m_id, source, rate, precision);
            manager->registerInTournament(info, 0, 0, static_cast<const gui::IPokerDialog*>(this), convert,
                                          source, rate, precision);
        }
        focusCurrentGrid();
        return;
    }
    // The registration dialog sends the entries the player chooses in it.
    if (IMainLobbyFactory* factory = mainLobbyFactory())
        factory->runTournamentRegistrationOver(*this, info);
    focusCurrentGrid();
}

void CMainLobbyExtended::unregisterButtonClicked()
{
    IMainLobbyManager* manager = mainLobbyManager();
    IMainLobbyModel* model = lobbyModel();
    // Each early exit here refreshes the controls and returns the focus to the grid, so a button
    // that no longer applies does not stay as it was.
    if (!manager || !model || !model->tournamentsStore() || m_selectedId == 0)
    {
        EnableControls();
        focusCurrentGrid();
        return;
    }
    const CTournamentInfoEx info = model->tournamentsStore()->getTournamentInfo(uint32_t(m_selectedId));
    // A player who is not logged in counts as having no entries. Only a tournament in state 'G'
    // with at least one entry goes further.
    const size_t entries = manager->isLoggedIn() ? manager->tournamentEntries(info.m_id) : 0;
    if (info.m_state != 'G' || entries == 0)
    {
        EnableControls();
        focusCurrentGrid();
        return;
    }
    bringToFront();
    // Each entry is withdrawn by its zero-based index, highest first: three entries send 2, 1, 0.
    // Testing n > 0 and passing n - 1 keeps the unsigned counter from wrapping below zero.
    for (size_t n = entries; n > 0; --n)
        manager->unregisterFromTournament(info.m_id, unsigned(n - 1), this);
    focusCurrentGrid();
}

bool CMainLobbyExtended::canLeaveLobby(bool askToClose, bool forLogout)
{
    IMainLobbyManager* manager = mainLobbyManager();
    // The unregister dialog matters only to a logged-in player with a registering tournament;
    // otherwise askToClose alone decides.
    if (manager && manager->isLoggedIn() && manager->hasRegisteringTournament())
    {
        // An empty result means that no dialog gave an answer, which is kept apart from an answer
        // that refuses.
        std::optional<int> result;
        try
        {
            if (IMainLobbyFactory* factory = mainLobbyFactory())
                result = factory->runUnregisterDialogOver(*this, !forLogout);
            if (!result)
                LUM_LOG_WARN(s_exCommandsLogger,
                             "No unregister-from-tournaments dialog; the plain question instead.");
        }
        catch (const std::exception& e)
        {
            // A failing dialog is no permission to leave: the close question asks instead.
            LUM_LOG_ERROR(s_exCommandsLogger,
                          "The unregister-from-tournaments dialog failed: " + CStringUtf8(e.what()));
            askToClose = true;
        }
        // An answered dialog settles the matter: 1 lets the player leave, any other value keeps
        // the lobby open, and the close question is not asked on top of it.
        if (result)
            return *result == 1;
    }
    if (askToClose)
        return askQuestion(gui::CSkinLS::getText("confirmation-message.application.close"), "Kav Poker");
    return true;
}

// --- filter controls

void CMainLobbyExtended::gameTypeTabClicked(int ctrlId)
{
    // Pressing the tab that is already down does nothing, which spares the list a needless
    // rebuild.
    if (ctrlId == m_gameTypeButtonsGroup.getPushedID())
        return;
    // The tab has to be selected first, because the section read below depends on it. Each section
    // has its own group of sub-tabs, and the one still pushed there is applied again, so returning
    // to a section brings back its earlier choice.
    selectGameType(ctrlId);
    onGameTypeChanged();
    switch (currentSection())
    {
    case sectionTournaments:
        applyScheduledType(m_scheduledTypeGroup.getPushedID());
        break;
    case sectionSitAndGo:
        applySngType(m_sngTypeGroup.getPushedID());
        break;
    case sectionCashGames:
        applyCashGamesType(m_cashGamesTypeGroup.getPushedID());
        break;
    default:
        break;
    }
    updateGameTypeBanner();
}

void CMainLobbyExtended::potTypeTabClicked(int ctrlId)
{
    if (ctrlId == m_potTypeGroup.getPushedID())
        return;
    // The tab is pushed before the list is filtered, so that the filter works with the new choice.
    // The id is then stored under its own key; the two handlers below follow the same order.
    m_potTypeGroup.push(ctrlId);
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/PotType", ctrlId);
}

void CMainLobbyExtended::specialTournTypeTabClicked(int ctrlId)
{
    if (ctrlId == m_specialTournTypeGroup.getPushedID())
        return;
    m_specialTournTypeGroup.push(ctrlId);
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/SpecialTournType", ctrlId);
}

void CMainLobbyExtended::stakesTabClicked(int ctrlId)
{
    if (ctrlId == m_stakesGroup.getPushedID())
        return;
    m_stakesGroup.push(ctrlId);
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/Stakes", ctrlId);
}

void CMainLobbyExtended::filterButtonClicked()
{
    utils::TTFilter& filter = sectionFilter();
    const auto setBox = [](scl::ICheckBox* box, bool on)
    {
        if (box && cmHasWindow(scl::WIN(box)))
            box->setCheckState(on, false);
    };
    int result = 0;
    if (isTournamentsView())
    {
        // My tournaments shares the sit-and-go dialog; the last argument, mine, tells the two uses
        // apart.
        const bool mine = currentSection() == sectionMyTournaments;
        const auto kind = mine || isSitAndGoView() ? IMainLobbyFactory::dialogSitAndGo
                                                   : IMainLobbyFactory::dialogTournaments;
        result = runLobbyFilterDialog(m_session, m_notificationPump, this, kind, &filter, 0, mine);
        // The dialog edits the filter itself, so after an accepted result the lobby's quick boxes
        // are copied from it. The cast finds the fields that only this kind of filter has.
        if (result == 1)
            if (auto* tournaments = dynamic_cast<utils::TTFilterTournaments*>(&filter))
            {
                setBox(m_chkShowReg.get(), tournaments->m_showReg);
                setBox(m_chkHidePlayMoney.get(), tournaments->m_hidePlayMoney);
            }
    }
    else
    {
        result = runLobbyFilterDialog(m_session, m_notificationPump, this, IMainLobbyFactory::dialogTables,
                                      &filter, filterGameType(), false);
        if (result == 1)
            if (auto* tables = dynamic_cast<utils::TTFilterTables*>(&filter))
            {
                setBox(m_chkHideFull.get(), tables->m_hideFull);
                setBox(m_chkHideEmpty.get(), tables->m_hideEmpty);
                setBox(m_chkHidePlayMoney.get(), tables->m_hidePlayMoney);
            }
    }
    // Any result but 1 ends here: nothing is saved and the list is not filtered again.
    if (result != 1)
    {
        EnableControls();
        return;
    }
    // Whether the filter is in use follows from what the dialog left in it. If the player clears
    // every option, the flag becomes false and the use-filter box is unticked. The flag is set
    // before save, so that it is stored with the options.
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    filter.save();
    setBox(m_chkUseFilter.get(), filter.m_useAdvancedOptions);
    refilterCurrentList();
    EnableControls();
}

void CMainLobbyExtended::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (!box || !cmHasWindow(scl::WIN(box)))
        return;
    const auto setBox = [](scl::ICheckBox* target, bool on)
    {
        if (target && cmHasWindow(scl::WIN(target)))
            target->setCheckState(on, false);
    };
    const int id = scl::WIN(box)->ctrlID();
    if (id == 10820 || id == 10821 || id == 10822 || id == 10989)
    {
        // The filter takes the boxes first: a box just ticked is an active option of it.
        utils::TTFilter* filter = currentFilter();
        // With no current filter, the use-filter box is cleared and the list is still refreshed,
        // but there is nothing to save.
        const bool active = filter != nullptr && filter->hasActiveOptions();
        setBox(m_chkUseFilter.get(), active);
        refilterCurrentList();
        if (filter != nullptr)
            filter->save();
        return;
    }
    if (id != 10949)
        return;
    utils::TTFilter& filter = sectionFilter();
    const bool use = box->checkState();
    // When the filter has options, the use-filter box switches them on or off, and the quick boxes
    // of the current view follow it before the list is filtered again.
    if (filter.hasActiveOptions())
    {
        filter.m_useAdvancedOptions = use;
        setBox(m_chkHidePlayMoney.get(), use);
        if (isTournamentsView())
        {
            setBox(m_chkShowReg.get(), use);
        }
        else
        {
            setBox(m_chkHideFull.get(), use);
            setBox(m_chkHideEmpty.get(), use);
        }
        refilterCurrentList();
    }
    else
    {
        // With no options there is nothing to switch on, so the tick is taken back and the filter
        // dialog opens instead. If the player picks an option there, filterButtonClicked sets the
        // flag and ticks the box again; if the dialog is cancelled, both stay off.
        if (box->checkState())
            box->setCheckState(false, false);
        filter.m_useAdvancedOptions = false;
        filterButtonClicked();
    }
    filter.save();
}

} // namespace Poker::forms
