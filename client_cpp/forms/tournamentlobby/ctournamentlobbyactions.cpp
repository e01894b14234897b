/*
 * Turns clicks on the lobby's buttons into calls on the lobby and registration services.
 * buttonClicked maps a control id to a handler, and a handler decides from a fresh copy of the
 * tournament's store record rather than from what the button looked like when it was clicked.
 * Handlers that need a login show the login dialog first and then repeat the click as a deferred
 * action, so the checks run again for the logged-in player. Registration without the dialog is
 * asynchronous: onRegisterClicked notes the number of entries in m_pendingTicketEntries and asks
 * for the tickets, and onTicketListResponse finishes the job.
 */
#include "forms/tournamentlobby/ctournamentlobby.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/ctournamentinfodialog.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "lum/base/conversions.h"
#include "records/tournament/cgrantticketinfo.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentlobby;

// --- actions ---------------------------------------------------------------------------------

bool CTournamentLobby::ask(const CStringUtf8& text, const CStringUtf8& caption)
{
    // A callback set in m_askQuestion takes the place of the modal question, and its return value
    // counts as the player's answer.
    return m_askQuestion ? m_askQuestion(text, caption) : askQuestion(text, caption);
}

// Repeats a click once the player has logged in. A cancelled login drops the click, so callers
// just return after this call.
void CTournamentLobby::askForLoginAndRetry(scl::IButton* b)
{
    if (!tournamentLobbyServices().showLoginDialog(this))
        return;
    // The id is captured instead of the pointer, because the button may be gone by the time the
    // deferred action runs. The button is looked up again then, and a null result ends the retry
    // quietly.
    const int id = scl::WIN(b)->ctrlID();
    setDeferredAction(
        [this, id]
        {
            if (scl::IButton* again = button(id))
                buttonClicked(again);
        });
}

void CTournamentLobby::buttonClicked(scl::IButton* b)
{
    const int id = scl::WIN(b)->ctrlID();
    // Satellite buttons have no fixed ids, so they must be caught before the switch: the range
    // from idSatelliteButtonBase upward is theirs. An id with no entry in the map becomes
    // satellite 0, which the handler ignores.
    if (id >= idSatelliteButtonBase)
    {
        const auto found = m_satelliteButtonIds.find(id);
        onSatelliteButtonClicked(found != m_satelliteButtonIds.end() ? found->second : 0);
        return;
    }
    switch (id)
    {
    case idClose:
        closeDialog(idClose);
        break;
    case idGoTo:
        onGoToClicked();
        break;
    case idRegister:
        onRegisterClicked();
        break;
    case idLobby:
        tournamentLobbyServices().bringMainLobbyForward();
        break;
    case idUnregister:
        onUnregisterClicked();
        break;
    case idTakeSeat:
        onTakeSeatClicked();
        break;
    case idTournamentInfo:
        showTournamentInfo();
        break;
    case idPlayerInfo:
        showWarning(gui::CSkinLS::getText("dlg.tournament-lobby.coming-soon"), "Kav Poker");
        break;
    case idCashier:
        onCashierClicked();
        break;
    case idReentry:
        tournamentLobbyServices().registerInTournamentById(m_tournamentId,
                                                           tournamentLobbyServices().playerId(), this);
        break;
    default:
        break;
    }
}

void CTournamentLobby::checkBoxStateChanged(scl::ICheckBox* checkBox)
{
    // The satellites filter is the one check box handled here; a change of another one must not
    // rebuild the list.
    if (checkBox != m_chkSatellitesInReg.get())
        return;
    refreshSatellitesList();
    refreshTournamentDetails();
}

void CTournamentLobby::registerWithDialog(const Poker::CTournamentInfoEx& info)
{
    // The dialog starts with an empty ticket and entry 0. m_runRegistration is handed on to the
    // opener together with them.
    runTournamentRegistration(this, info, Poker::CGrantTicketInfo(), 0, m_runRegistration);
}

void CTournamentLobby::onRegisterClicked()
{
    // Checked again at click time, since the tournament may have moved on after the button was
    // last enabled, for instance while the login dialog was open.
    if (!isEntryOpen())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        askForLoginAndRetry(m_btnRegister.get());
        return;
    }
    const Poker::CTournamentInfoEx info = storeRecord();
    bringToFront();
    // An existing registration ends here with a message, so a repeated click sends no second
    // request.
    if (services.isRegisteredInTournament(m_tournamentId))
    {
        showInformation(
            formatPlaceholders(
                gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                info.m_name, decimal(info.m_id), money(info.m_buyIn, info.m_moneyType)),
            gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration"));
        return;
    }
    ITournamentRegistrationServices& registration = tournamentRegistrationServices();
    // The dialog is used for a rapid tournament, for one with several entries that are not
    // re-entries, or when fast registration is switched off. With m_maxEntries 3 and no
    // flagReEntry the dialog opens; with flagReEntry set the same 3 does not force it.
    if (info.hasFlag(Poker::CTournamentInfo::flagRapid) ||
        (!info.hasFlag(Poker::CTournamentInfo::flagReEntry) && info.m_maxEntries > 1) ||
        !registration.fastTournamentRegistration())
    {
        registerWithDialog(info);
        return;
    }
    // Entry method 'M' registers at once without asking for tickets. The conversion values start
    // at zero, so they are defined even if needsCurrencyConversion leaves them untouched.
    if (info.m_entryMethod == 'M')
    {
        uint32_t source = 0, precision = 0;
        int64_t rate = 0;
        const bool convert = services.needsCurrencyConversion(m_tournamentId, source, rate, precision);
        registration.registerInTournament(info, 0, 0, this, convert, source, rate, precision);
        return;
    }
    // Must be set before the request goes out, because onTicketListResponse drops a response that
    // arrives while the count is zero.
    m_pendingTicketEntries = 1;
    registration.requestGrantTicketListForTournament(m_tournamentId, this);
}

// Second half of the registration begun in onRegisterClicked.
void CTournamentLobby::onTicketListResponse(const cdm::CNotification* notification)
{
    // The second message is the original request. Its tournamentId tells whether the response
    // belongs to this lobby or to another one that asked for its own tickets.
    const Poker::CMessage* request = notification->secondMessage();
    const Poker::CMessage* reply = notification->message();
    if (!request || request->get<unsigned int>("tournamentId") != m_tournamentId ||
        m_pendingTicketEntries == 0)
        return;
    const uint32_t n = m_pendingTicketEntries;
    // Cleared before registering, so that a second response to the same request cannot register
    // the player again.
    m_pendingTicketEntries = 0;
    std::vector<Poker::CGrantTicketInfo> tickets;
    // A missing reply leaves the ticket list empty, and registration still goes ahead with no
    // tickets.
    if (reply)
        tickets = cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items");
    const Poker::CTournamentInfoEx info = storeRecord();
    // Without a store, or without this tournament in it, the record carries a different id and
    // there is nothing valid to register for.
    if (info.m_id != m_tournamentId)
        return;
    registerEntriesWithTickets(info, n, std::move(tickets), this);
}

void CTournamentLobby::onUnregisterClicked()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Unregistering is accepted in state 'G' for a registered player. In other cases the button
    // was out of date, and EnableControls at the end brings the group back in line with the state.
    if (storeRecord().m_state == 'G' && services.isLoggedIn() &&
        services.isRegisteredInTournament(m_tournamentId))
    {
        bringToFront();
        // Sends one request per entry, from the highest index down, so no request names an index
        // above one already given up. Three entries give requests for 2, 1 and 0.
        for (uint32_t i = services.countMyTournamentEntries(m_tournamentId); i > 0; --i)
            services.requestUnregisterInTournament(m_tournamentId, i - 1, this);
        return;
    }
    EnableControls();
}

// Works as a toggle: a player already in the satellite is unregistered from it, anyone else gets
// the registration dialog.
void CTournamentLobby::onSatelliteButtonClicked(uint32_t satelliteId)
{
    if (satelliteId == 0)
        return;
    // m_satelliteOrder translates a row on screen into an index in m_satellites. With the order 2,
    // 0, 1 the satellite stored at index 0 is selected as row 1.
    for (size_t row = 0; row < m_satelliteOrder.size(); ++row)
        if (m_satellites[m_satelliteOrder[row]].m_id == satelliteId)
            m_lstSatellites->selectRow(static_cast<int>(row));
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn())
    {
        // The retry needs the button itself, so it is found again through its satellite id. An id
        // absent from the map reads as 0, which cannot match because 0 was turned away above.
        for (const auto& b : m_satelliteControls)
            if (m_satelliteButtonIds[scl::WIN(b.get())->ctrlID()] == satelliteId)
            {
                askForLoginAndRetry(b.get());
                break;
            }
        return;
    }
    const cdm::CTournamentsStore* store = tournaments();
    const Poker::CTournamentInfoEx satellite =
        store ? store->getTournamentInfo(satelliteId) : Poker::CTournamentInfoEx();
    // The dialog needs the satellite's own record. While the store does not hold it, the click
    // only requests it and stops.
    if (satellite.m_id != satelliteId)
    {
        services.requestLobbyTournamentInfo(satelliteId, this);
        return;
    }
    bringToFront();
    if (services.isRegisteredInTournament(satelliteId))
    {
        for (uint32_t i = services.countMyTournamentEntries(satelliteId); i > 0; --i)
            services.requestUnregisterInTournament(satelliteId, i - 1, this);
        return;
    }
    registerWithDialog(satellite);
}

void CTournamentLobby::onTakeSeatClicked()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    // Seats can be taken in states 'R' and 'S' only.
    if (!isState(info.m_state, "RS"))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Once all entries are confirmed there is nothing left to ask, so the click brings up the
    // tables. Otherwise the player is shown the cost and must agree first.
    if (services.areAllMyEntriesConfirmed(m_tournamentId))
    {
        const cdm::CTablesStore* tablesOfStore = tablesStore();
        for (const Poker::CPlayerInTournamentInfo& entry : myEntries())
        {
            // An m_outLevel other than -1 marks an entry that is out of play and has no seat to go
            // to.
            if (entry.m_outLevel != -1)
                continue;
            const uint32_t entryIdx = static_cast<uint32_t>(entry.m_plEntryIdx);
            // The order of the cases matters. An entry without a table is confirmed again; an open
            // table window is just activated; a table known to the store is opened; a table the
            // store does not know falls back to a confirm request.
            if (entry.m_tableId == 0)
                services.requestTournamentConfirm(m_tournamentId, entryIdx, this);
            else if (services.activateTableWindow(entry.m_tableId))
                continue;
            else if (tablesOfStore &&
                     tablesOfStore->getTableInfo(entry.m_tableId).m_tableId == entry.m_tableId)
                services.requestTableDlgShow(tablesOfStore->getTableInfo(entry.m_tableId), entryIdx, this);
            else
                services.requestTournamentConfirm(m_tournamentId, entryIdx, this);
        }
        return;
    }
    bringToFront();
    const CStringUtf8 name = info.m_name, id = decimal(m_tournamentId);
    const int32_t mt = info.m_moneyType;
    const CStringUtf8 b = money(info.m_buyIn, mt);
    // The knockout counts only when it is switched on and has a positive value, so a zero bounty
    // never shows up in the question.
    const bool knockout = info.m_bnty_useKnockout && info.m_bnty_knockoutValue > 0;
    const bool fee = info.m_fee > 0;
    const int64_t k = info.m_bnty_knockoutValue;
    CStringUtf8 text;
    // The last two arguments are running totals: a buy-in of 1000, a fee of 100 and a knockout of
    // 500 give 1100 and then 1600.
    if (knockout && fee)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play1"), name,
                                  id, b, money(info.m_fee, utils::entryFeeMoneyType(info)),
                                  money(k, info.m_bnty_MoneyType), money(info.m_buyIn + info.m_fee, mt),
                                  money(info.m_buyIn + info.m_fee + k, mt));
    else if (knockout)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play2"), name,
                                  id, b, money(k, info.m_bnty_MoneyType), money(info.m_buyIn + k, mt));
    else if (fee)
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play2"), name,
                                  id, b, money(info.m_fee, utils::entryFeeMoneyType(info)),
                                  money(info.m_buyIn + info.m_fee, mt));
    else
        text = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.ask-tournament-play3"), name,
                                  id, b);
    // Nothing has been sent up to this point, so a refusal leaves the entries as they were.
    if (!ask(text, gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-start-confirmation")))
        return;
    // One answer covers all of the player's entries, each confirmed by its index starting at 0.
    const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
    for (uint32_t i = 0; i < entries; ++i)
        services.requestTournamentConfirm(m_tournamentId, i, this);
}

void CTournamentLobby::onGoToClicked()
{
    const Poker::CTableInfo* table = selectedTable();
    if (!table)
        return;
    // A copy is taken so that the calls below do not depend on the selected list element staying
    // where it is.
    const Poker::CTableInfo selected = *table;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const std::vector<Poker::CPlayerInTournamentInfo> entries = myEntries();
    bool opened = false;
    // A player may hold several entries at the same table, and each one gets its own request with
    // its own index.
    for (const Poker::CPlayerInTournamentInfo& entry : entries)
        if (entry.m_tableId == selected.m_tableId)
        {
            services.requestTableDlgShow(selected, static_cast<uint32_t>(entry.m_plEntryIdx), this);
            opened = true;
        }
    // A player with no entry at the table still opens it, under entry index 0.
    if (!opened)
        services.requestTableDlgShow(selected, 0, this);
}

void CTournamentLobby::onCashierClicked()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (services.isLoggedIn())
    {
        services.openCashier();
        return;
    }
    // The deferred call goes through the login check again, so the cashier opens only if the login
    // still holds by then.
    if (services.showLoginDialog(this))
        setDeferredAction([this] { onCashierClicked(); });
}

void CTournamentLobby::showTournamentInfo()
{
    bringToFront();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The dialog gets a copy of the record as it is now. It lives on the stack, so a callback in
    // m_runInfoDialog must be done with it before returning.
    CTournamentInfoDialog dialog(services.session(), services.pump(), storeRecord());
    if (m_runInfoDialog)
        m_runInfoDialog(dialog);
    else
        dialog.doModal(this);
}

} // namespace Poker::forms
