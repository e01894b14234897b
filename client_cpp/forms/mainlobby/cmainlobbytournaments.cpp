// The main lobby's selected tournament: its details panel, the server's answers about it, and the
// registration, unregistration and re-entry its buttons ask for.

#include "forms/mainlobby/cmainlobby.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/tournamentdetailstexts.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/tournament/cgrantticketinfo.h"
#include "utils/grantticketorder.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_lobbyTournamentsLogger("Forms.MainLobby.Tournaments");

// Both response handlers compare the reply's type with these ids before they read any records from
// it.
constexpr int kLobbyPrizeDistributionResponse = 196;
constexpr int kLobbyGrantTicketListResponse = 342;
const char* const kDetailsPanelNode = "/mainlobby_tournament_details";

// A control can be missing from the skin, or exist without its window, so both are tested before
// its text is touched.
bool tournamentsHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// The row indexes the filtered list. The method stores the tournament's id, shows what the list
// row already knows and starts the delay timer. The full record follows later, through
// onSelectedTournamentTimer and onLobbyTournamentInfo.
void CMainLobby::tournamentSelectionChanged(int row)
{
    // With five filtered rows, 0 to 4 are rows, while -1 and 5 both mean that nothing is selected.
    const bool hasRow = row >= 0 && static_cast<size_t>(row) < m_tournaments.FltCount();
    if (!hasRow && m_selectedTournamentId == 0)
        return;
    // The same tournament at another row, for instance after a re-sort, keeps its details and any
    // timer already running.
    if (hasRow && m_tournaments.FltAt(static_cast<size_t>(row)).m_id == m_selectedTournamentId)
        return;
    // Stopping the pending timer means that moving quickly through the list asks the server only
    // about the row on which the selection rests for kSelectionDelayMs.
    killTimer(kDetailsTimer);
    if (tournamentsHasWindow(scl::WIN(m_stComment.get())))
        scl::WIN(m_stComment.get())->setText(CStringUtf8());
    // The own tournament labels name it; without them and without the details panel the table labels.
    const bool tableLabels = m_tournamentDetailsPanel == nullptr;
    // The own label wins when its window exists. The table label is written only if there is no
    // details panel, since the panel lies over that column and shows these texts itself.
    const auto setLabel = [tableLabels](scl::IStatic* own, scl::IStatic* table, const CStringUtf8& text)
    {
        if (own && tournamentsHasWindow(scl::WIN(own)))
            scl::WIN(own)->setText(text);
        else if (tableLabels && table && tournamentsHasWindow(scl::WIN(table)))
            scl::WIN(table)->setText(text);
    };
    scl::IStatic* ownName = ownDetailsStatic("/lbltournamentname");
    scl::IStatic* ownInfo = ownDetailsStatic("/lbltournamentinfo");
    if (!hasRow)
    {
        m_selectedTournamentId = 0;
        setLabel(ownName, m_lblTableName.get(), CStringUtf8());
        setLabel(ownInfo, m_lblTableInfo.get(), CStringUtf8());
    }
    else
    {
        const CTournamentInfo& t = m_tournaments.FltAt(static_cast<size_t>(row));
        m_selectedTournamentId = t.m_id;
        setLabel(ownName, m_lblTableName.get(), t.m_name);
        setLabel(ownInfo, m_lblTableInfo.get(), tournamentSummaryText(t, *this));
        setTimer(kDetailsTimer, kSelectionDelayMs, false);
    }
    // Never the previous tournament's numbers while the server answers.
    m_selectedTournament = CTournamentInfoEx();
    // The record and the prize table are both emptied before the redraw below, because the details
    // are drawn from these members.
    m_prizeDistribution.clear();
    updateSelectedTournamentDetails();
    enableControlsNow();
}

// Runs once the selection has rested. It asks for the record and the prize table, then draws at
// once from the store.
void CMainLobby::onSelectedTournamentTimer()
{
    // The single-shot timer ends itself after this call (killing it here would free it while it fires).
    if (m_selectedTournamentId == 0)
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The address in a void pointer depends on the base class it was converted from. Going through
    // gui::IPokerDialog gives the same requester value for each request the lobby sends in these
    // methods.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    services.requestLobbyTournamentInfo(m_selectedTournamentId, requester);
    services.requestTournamentPrizeDistribution(m_selectedTournamentId, requester);
    // The manager sends no request while its information is fresh: what the store holds shows now.
    onLobbyTournamentInfo();
}

// Copies the selected tournament's record from the store and redraws. It does nothing when no
// tournament is selected, when another tab is active, or when there is no model or store.
void CMainLobby::onLobbyTournamentInfo()
{
    IMainLobbyModel* model = lobbyModel();
    if (m_selectedTournamentId == 0 || !isTournamentsTab(m_activeTabIndex) || !model ||
        !model->tournamentsStore())
        return;
    CTournamentInfoEx record = model->tournamentsStore()->getTournamentInfo(m_selectedTournamentId);
    // A record with a different id means the store does not hold this tournament, so the details
    // shown so far stay as they are.
    if (record.m_id != m_selectedTournamentId)
        return;
    // A tournament that starts (or ends) pays by its entries now: its prize table is asked again.
    const bool stateChanged =
        m_selectedTournament.m_id == record.m_id && m_selectedTournament.m_state != record.m_state;
    // The state comparison above needs the old record, so the move must come after it. Its id test
    // keeps the first record after a new selection from counting as a state change: the timer has
    // just asked for that prize table.
    m_selectedTournament = std::move(record);
    if (stateChanged)
        tournamentLobbyServices().requestTournamentPrizeDistribution(
            m_selectedTournamentId, static_cast<const gui::IPokerDialog*>(this));
    updateSelectedTournamentDetails();
}

// A reply of the expected type replaces the whole prize table; a missing message or another type
// leaves it untouched.
void CMainLobby::onTournamentPrizeDistributionResponse(const cdm::CNotification* notification)
{
    const CMessage* reply = notification ? notification->message() : nullptr;
    if (!reply || reply->typeId() != kLobbyPrizeDistributionResponse)
        return;
    m_prizeDistribution = cdm::recordsOf<CTournamentPrizeDistribution>(*reply, "distributionTable");
    updateSelectedTournamentDetails();
}

// Draws the selection in the details panel, or in the lobby's own labels when there is no such
// panel. The panel is shown only while a visible tournaments grid has a selected row.
void CMainLobby::updateSelectedTournamentDetails()
{
    // The cast gives null both for an absent panel and for one of another type, and both cases use
    // the own details.
    auto* panel = dynamic_cast<CMainLobbyTournamentDetailsPanel*>(m_tournamentDetailsPanel);
    if (!panel)
    {
        updateOwnTournamentDetails();
        return;
    }
    bool selected = false;
    if (isTournamentsTab(m_activeTabIndex) && isGridVisible())
    {
        scl::CGrid* grid = visibleGrid(m_activeTabIndex);
        selected = grid && grid->isWindow() && grid->selectedRow() >= 0;
    }
    if (panel->isWindow())
    {
        panel->showWindow(selected);
        // Over the table labels of the same column.
        if (selected)
            panel->raise();
    }
    // An id of 0 tells the panel that it shows no tournament, so a hidden panel does not go on
    // redrawing the last one.
    panel->setTournamentId(selected ? m_selectedTournament.m_id : 0);
}

// Builds either the panel or the own block, depending on whether the loaded skin has the panel's
// node. The old panel goes first, so none built from an earlier skin survives a reload.
void CMainLobby::loadTournamentsDetailsControls()
{
    destroyPanel(m_tournamentDetailsPanel);
    if (!resLoader().hasNode(kDetailsPanelNode))
    {
        LUM_LOG_INFO(s_lobbyTournamentsLogger,
                     "The skin has no tournament details panel: the lobby's own details");
        loadOwnDetailsControls();
        return;
    }
    // The panel and the own block never exist together.
    destroyOwnDetailsControls();
    m_tournamentDetailsPanel = createPanel(
        this,
        [this] {
            return new CMainLobbyTournamentDetailsPanel(m_lobbySession, m_notificationPump, this,
                                                        CStringUtf8());
        },
        false, true);
    // The panel starts hidden; updateSelectedTournamentDetails shows it once a row is selected.
    if (m_tournamentDetailsPanel && scl::WIN(m_tournamentDetailsPanel)->isWindow())
        scl::WIN(m_tournamentDetailsPanel)->showWindow(false);
}

// Registration takes one of three ways: directly, after a grant ticket list has arrived, or
// through the registration dialog. Each way that gets past the checks gives the focus back to the
// visible list at its end.
void CMainLobby::registerForTournament()
{
    const uint32_t id = m_selectedTournamentId;
    if (id == 0)
        return;
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager && !manager->isLoggedIn())
    {
        // After the login the whole method runs again, so the selected id and the record are read
        // afresh rather than carried over.
        loginFirst([this] { registerForTournament(); });
        return;
    }
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    const CTournamentInfoEx record = services.tournamentInfo(id);
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    const auto focusList = [grid]
    {
        if (grid && grid->isWindow())
            scl::WIN(grid)->setFocus();
    };
    if (record.m_id != id)
    {
        LUM_LOG_WARN(s_lobbyTournamentsLogger,
                     "No registration: the tournament is not known, ID = " + CStringUtf8::fromUInt32(id));
        return;
    }
    bringToFront();
    if (services.isRegisteredInTournament(id))
    {
        showInformation(
            lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                record.m_name, CStringUtf8::fromUInt32(id),
                utils::formatFunds(record.m_buyIn, record.m_moneyType)),
            gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration"));
        focusList();
        return;
    }
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    // The dialog is skipped only when fast registration is on and the tournament either allows
    // fewer than two entries or has the re-entry flag.
    if (services.fastTournamentRegistration() &&
        (record.m_maxEntries < 2 || record.hasFlag(CTournamentInfo::flagReEntry)))
    {
        if (record.m_entryMethod != 'M')
        {
            // Nothing is registered yet. The id and entry count are kept for
            // onGrantTicketListForTournamentResponse, which finishes the registration, and they
            // must be set before the request goes out.
            m_ticketRequestTournamentId = id;
            m_ticketRequestEntryCount = 1;
            services.requestGrantTicketListForTournament(id, requester);
            focusList();
            return;
        }
        uint32_t source = 0, precision = 0;
        int64_t rate = 0;
        // The call fills source, rate and precision by reference, so it has to come before
        // registerInTournament, which passes them on.
        const bool convert = tournamentLobbyServices().needsCurrencyConversion(id, source, rate, precision);
        services.registerInTournament(record, 0, 0, requester, convert, source, rate, precision);
        focusList();
        return;
    }
    // The registration dialog registers what the player chose after its OK.
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        LUM_LOG_INFO(s_lobbyTournamentsLogger, "The lobby has no registration dialog");
    else if (factory->runTournamentRegistration(*this, record, 0) != 1)
        LUM_LOG_INFO(s_lobbyTournamentsLogger,
                     "No registration from the dialog for tournament " + CStringUtf8::fromUInt32(id));
    focusList();
}

// Finishes the registration that registerForTournament began. The reply must belong to a request
// for the remembered tournament; otherwise it is ignored and the wait goes on.
void CMainLobby::onGrantTicketListForTournamentResponse(const cdm::CNotification* notification)
{
    const CMessage* reply = notification ? notification->message() : nullptr;
    const CMessage* request = notification ? notification->secondMessage() : nullptr;
    if (!reply || !request || reply->typeId() != kLobbyGrantTicketListResponse ||
        m_ticketRequestTournamentId == 0 ||
        request->get<unsigned int>("tournamentId") != m_ticketRequestTournamentId)
        return;
    const uint32_t id = m_ticketRequestTournamentId;
    // Clearing the id before anything is sent lets one request lead to one registration: a second
    // reply finds 0 and returns.
    m_ticketRequestTournamentId = 0;
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    const CTournamentInfoEx record = services.tournamentInfo(id);
    std::vector<CGrantTicketInfo> tickets = cdm::recordsOf<CGrantTicketInfo>(*reply, "items");
    utils::sortGrantTicketsForUse(tickets);
    uint32_t source = 0, precision = 0;
    int64_t rate = 0;
    // Conversion is looked up only without tickets. With one, the && stops early and source, rate
    // and precision stay 0.
    const bool convert =
        tickets.empty() && tournamentLobbyServices().needsCurrencyConversion(id, source, rate, precision);
    if (record.m_id != id)
    {
        LUM_LOG_WARN(s_lobbyTournamentsLogger, "No registration: the tournament is no longer known, ID = " +
                                                   CStringUtf8::fromUInt32(id));
        return;
    }
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    // Entry i takes the i-th ticket in sorted order. With the count of 1 set by
    // registerForTournament, one call goes out for entry 0, with the first ticket's id, or with 0
    // when the list is empty.
    for (uint32_t i = 0; i < m_ticketRequestEntryCount; ++i)
        services.registerInTournament(record, i, i < tickets.size() ? tickets[i].m_id : 0, requester, convert,
                                      source, rate, precision);
}

// Sends one request per entry, but only for a known tournament in state 'G' where the logged-in
// player is registered. In other cases nothing is sent and the controls are refreshed instead.
void CMainLobby::unregisterFromTournament()
{
    const uint32_t id = m_selectedTournamentId;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const CTournamentInfoEx record = tournamentRegistrationServices().tournamentInfo(id);
    if (id != 0 && record.m_id == id && record.m_state == 'G' && services.isLoggedIn() &&
        services.isRegisteredInTournament(id))
    {
        bringToFront();
        const void* requester = static_cast<const gui::IPokerDialog*>(this);
        // The registration is known before the room has listed its entries: a registered player
        // holds one at least (seen as an Unregister click that sent nothing).
        const uint32_t entries = std::max<uint32_t>(1, services.countMyTournamentEntries(id));
        // The test decrements after comparing, so three entries go out as 2, 1, 0 and the unsigned
        // counter ends the loop without another pass. A count of 0 was raised to 1 above and sends
        // entry 0.
        for (uint32_t entry = entries; entry-- > 0;)
            services.requestUnregisterInTournament(id, entry, requester);
    }
    else
        enableControlsNow();
    if (scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
        grid && grid->isWindow())
        scl::WIN(grid)->setFocus();
}

// Re-entry needs only the id and the player's id, so unlike registerForTournament it reads no
// record. Without a selection or a login it does nothing.
void CMainLobby::reEnterTournament()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (m_selectedTournamentId != 0 && services.isLoggedIn())
        services.registerInTournamentById(m_selectedTournamentId, services.playerId(),
                                          static_cast<const gui::IPokerDialog*>(this));
}

} // namespace Poker::forms
