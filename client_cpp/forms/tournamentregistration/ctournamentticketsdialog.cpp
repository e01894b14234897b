/*
 * Lists the player's active tickets in a grid and lets one be redeemed for money or used for a
 * tournament. Requests go out through the registration services with this dialog as requester, and
 * the answers come back through queueNotification, which hands them to the on... handlers. Those
 * handlers fill m_tickets and m_ticketTournaments, from which the grid callbacks read. The radio
 * boxes and use buttons in the rows are separate controls, freed when a grid update begins and
 * rebuilt when it ends. LoadSkin has to run before tickets arrive, because it finds out whether
 * the skin has a tournament column.
 */
#include "forms/tournamentregistration/ctournamentticketsdialog.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentregistration/cselecttickettournamentdialog.h"
#include "forms/tournamentregistration/cticketredemptionresultdialog.h"
#include "forms/tournamentregistration/gridcells.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/ticketchoice.h"
#include "forms/tournamentregistration/tournamentgridlist.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kTicketsButtonStyle = 11;
constexpr unsigned kTicketsRadioStyle = 256;
constexpr int kTicketsResult = 1;
// queueNotification compares the request numbers with the type of the notification's second
// message, while the handlers compare the response numbers with the type of the reply itself.
constexpr int kTicketsListRequest = 335;
constexpr int kTicketsListResponse = 336;
constexpr int kTicketsConvertRequest = 337;
constexpr int kTicketsTournamentsRequest = 338;
constexpr int kTicketsTournamentsResponse = 339;

// Serves both the grid cells and the sort by tournament name, so that sort follows the text the
// player sees.
CStringUtf8 tournamentColumnText(const Poker::CTournamentInfo& tournament, const char* column,
                                 const gui::CSkinLS& skin)
{
    const CStringUtf8 id(column);
    return utils::TournamentsListPresentationManagerItemField(&tournament, &id, &skin, nullptr, false);
}

} // namespace

CTournamentTicketsDialog::CTournamentTicketsDialog(cdm::IClientSessionState* session,
                                                   cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_grid(std::make_unique<scl::CGrid>(this)),
      m_stTournamentTickets(scl::IStatic::createInstance(0, nullptr)),
      m_stListOfTournamentTickets(scl::IStatic::createInstance(0, nullptr)),
      m_btnRedeemTicket(scl::IButton::createInstance(0, this)),
      m_btnRefresh(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    // By default both dialogs run modally with this one as parent. They are set in the constructor
    // so that a caller can replace them before any ticket is handled.
    m_runResultDialog = [this](CTicketRedemptionResultDialog& dialog) { return dialog.doModal(this); };
    m_runSelectDialog = [this](CSelectTicketTournamentDialog& dialog) { return dialog.doModal(this); };
}

CTournamentTicketsDialog::~CTournamentTicketsDialog()
{
    destroyWindow();
}

void CTournamentTicketsDialog::destroyWindow()
{
    // The row controls sit in cells of the grid, so they go before the grid's own window.
    freeRowWidgets();
    for (scl::IWindow* w : {static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_stTournamentTickets.get()),
                            scl::WIN(m_stListOfTournamentTickets.get()), scl::WIN(m_btnRedeemTicket.get()),
                            scl::WIN(m_btnRefresh.get()), scl::WIN(m_btnCancel.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CTournamentTicketsDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTournamentTicketsDialog::stringBundle() const
{
    return clientStrings();
}

scl::IButton* CTournamentTicketsDialog::button(int controlId) const
{
    // Id 0 is the close button. Row buttons are not found here, since they all share kUseTicketId;
    // any other id gives nullptr.
    switch (controlId)
    {
    case kRedeemId:
        return m_btnRedeemTicket.get();
    case kRefreshId:
        return m_btnRefresh.get();
    case 0:
        return m_btnCancel.get();
    default:
        return nullptr;
    }
}

scl::IWindow* CTournamentTicketsDialog::listText() const
{
    return scl::WIN(m_stListOfTournamentTickets.get());
}

CStringUtf8 CTournamentTicketsDialog::captionControlPath() const
{
    // Skins without the dialog's own caption node fall back to the general "/st-caption".
    return resLoader().hasNode(skinPath() + "/st-tournament-tickets") ? "/st-tournament-tickets"
                                                                      : "/st-caption";
}

CStringUtf8 CTournamentTicketsDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.tournament-tickets.caption");
}

int CTournamentTicketsDialog::selectedRow() const
{
    // Without a grid window the answer is -1, which callers treat as no selection.
    return m_grid->isWindow() ? m_grid->selectedRow() : -1;
}

void CTournamentTicketsDialog::InitDialog()
{
    // When the start fails nothing more may be done with the form, so the controls and the first
    // request are skipped.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    EnableControls();
    m_grid->setFocus();
    refreshTickets();
}

void CTournamentTicketsDialog::LoadSkin()
{
    // Row controls belong to the cells of the grid as it was loaded before, so they are removed
    // before the grid is loaded again.
    freeRowWidgets();
    gui::CWidgetPokerDialog::LoadSkin();
    setText(captionText());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // On the caption's own node the framework's caption shows; a second static there would overlap it.
    if (loader.hasNode(path + "/st-tournament-tickets") && captionControlPath() != "/st-tournament-tickets")
        loader.loadStatic(this, -1, path + "/st-tournament-tickets", 0,
                          gui::CSkinLS::getText("dlg.tournament-tickets.st-tournament-tickets"),
                          *m_stTournamentTickets);
    loader.loadStatic(this, -1, path + "/st-list-of-tournament-tickets", 0,
                      lum::base::formatPlaceholders(
                          gui::CSkinLS::getText("dlg.tournament-tickets.st-list-of-tournament-tickets"),
                          CStringUtf8::fromUInt32(uint32_t(m_tickets.size()))),
                      *m_stListOfTournamentTickets);
    loader.loadGrid(this, kGridId, path + "/grid-tickets", 0, *m_grid);
    setGridColumnTitles(*m_grid, "dlg.tournament-tickets.grid-tickets.hdr.");
    // A stretched last section would widen the button column to fill the grid, so stretching is
    // turned off when that column comes last. The table view may be null, hence the check.
    const std::vector<CStringUtf8> columns = m_grid->columnIds();
    if (!columns.empty() && columns.back() == "use-ticket-button")
        if (QHeaderView* header = m_grid->tableView() ? m_grid->tableView()->horizontalHeader() : nullptr)
            header->setStretchLastSection(false);
    // This choice steers the rest of the dialog: with the column, a tournament is requested for
    // each ticket and using a ticket opens a lobby; without it, using a ticket opens the selection
    // dialog.
    m_hasTournamentColumn = m_grid->findColumn("tournament-name") >= 0;
    // The redeem and refresh buttons are optional in a skin. If a node is absent the button object
    // stays without a window, and EnableControls and destroyWindow skip it by testing isWindow.
    // The close button is loaded unconditionally.
    if (loader.hasNode(path + "/button-redeem-ticket"))
        loader.loadButton(this, kRedeemId, path + "/button-redeem-ticket", kTicketsButtonStyle,
                          gui::CSkinLS::getText("dlg.tournament-tickets.btn-redeem-ticket"),
                          *m_btnRedeemTicket);
    if (loader.hasNode(path + "/button-refresh"))
        loader.loadButton(this, kRefreshId, path + "/button-refresh", kTicketsButtonStyle,
                          gui::CSkinLS::getText("common-string.button.refresh"), *m_btnRefresh);
    loader.loadButton(this, 0, path + "/button-cancel", kTicketsButtonStyle,
                      gui::CSkinLS::getText("common-string.button.close"), *m_btnCancel);
    // The starting order is by expiry, ascending.
    m_grid->setSortColumn("expiration-date", true);
}

bool CTournamentTicketsDialog::isExpired(const Poker::CGrantTicketInfo& ticket) const
{
    // The current time comes from the services' clock, in UTC, and is read at each call, so a
    // ticket can turn expired while the dialog is open.
    return isPastDateTime(ticket.m_expirationDate,
                          lum::base::utcNowAsString(tournamentRegistrationServices().clock()));
}

bool CTournamentTicketsDialog::isUsable(const Poker::CGrantTicketInfo& ticket) const
{
    // onTicketList already drops other statuses, so for listed tickets it is the expiry that
    // decides.
    return ticket.m_status == 'A' && !isExpired(ticket);
}

void CTournamentTicketsDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The controls have nothing to update until the form has a window.
    if (!isWindow())
        return;
    // The count is written again here because tickets arrive after LoadSkin has set the text; with
    // three tickets the placeholder becomes 3.
    if (scl::WIN(m_stListOfTournamentTickets.get())->isWindow())
        scl::WIN(m_stListOfTournamentTickets.get())
            ->setText(lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.tournament-tickets.st-list-of-tournament-tickets"),
                CStringUtf8::fromUInt32(uint32_t(m_tickets.size()))));
    if (scl::WIN(m_btnRedeemTicket.get())->isWindow())
    {
        // The grid's row can be -1 or lie beyond a list that has just shrunk, so the range is
        // tested before indexing. With three tickets, rows 0 to 2 pass and row 3 disables the
        // button.
        const int row = selectedRow();
        const bool valid = row >= 0 && row < static_cast<int>(m_tickets.size());
        scl::WIN(m_btnRedeemTicket.get())
            ->setEnabled(valid && m_tickets[size_t(row)].m_isConvertible && isUsable(m_tickets[size_t(row)]));
    }
}

void CTournamentTicketsDialog::refreshGrid()
{
    refreshGridRows(*m_grid);
}

void CTournamentTicketsDialog::refreshTickets()
{
    // The old rows go at once, so that none of them can be redeemed or used while the answer is
    // pending. Both containers are cleared together because the map is keyed by the ids of these
    // tickets.
    m_tickets.clear();
    m_ticketTournaments.clear();
    refreshGrid();
    // The pointer passed here is what queueNotification compares with requester() to recognise its
    // own answers.
    tournamentRegistrationServices().requestGrantTicketList(static_cast<const void*>(this));
}

void CTournamentTicketsDialog::onTicketList(const cdm::CNotification* notification)
{
    // Read before the list is rebuilt. A selected row 2 is remembered as 2, and no selection (-1)
    // becomes 0, so the first row is the one to select.
    const int remembered = std::max(selectedRow(), 0);
    m_tickets.clear();
    m_ticketTournaments.clear();
    const Poker::CMessage* reply = notification->message();
    // A null reply or one of another type leaves the list empty, because the old tickets are
    // already cleared.
    if (reply != nullptr && reply->typeId() == kTicketsListResponse)
        for (const Poker::CGrantTicketInfo& ticket : cdm::recordsOf<Poker::CGrantTicketInfo>(*reply, "items"))
        {
            if (ticket.m_status != 'A')
                continue;
            m_tickets.push_back(ticket);
            // One request per ticket; the answers come separately and fill in the rows through
            // onTicketTournaments. Until then a row shows the no-tournament text and has no use
            // button.
            if (m_hasTournamentColumn)
                tournamentRegistrationServices().requestTournamentsListForGrantTicket(
                    ticket.m_id, static_cast<const void*>(this));
        }
    reselectGridRow(*m_grid, *this, remembered, static_cast<int>(m_tickets.size()));
    // Brings the count and the redeem button in line with the new list and selection.
    EnableControls();
}

void CTournamentTicketsDialog::onTicketTournaments(const cdm::CNotification* notification)
{
    // queueNotification has already made sure that the request is not null. The ticket id is read
    // from it to tie this answer to its ticket, as several such requests can be open together.
    const Poker::CMessage* request = notification->secondMessage();
    const Poker::CMessage* reply = notification->message();
    const uint32_t ticketId = request->get<unsigned int>("grantTicketId");
    // The old entry goes first, so a failed reply or an empty choice leaves the ticket without a
    // tournament instead of with an outdated one.
    m_ticketTournaments.erase(ticketId);
    if (reply != nullptr && reply->typeId() == kTicketsTournamentsResponse)
    {
        const std::vector<Poker::CTournamentInfo> tournaments =
            cdm::recordsOf<Poker::CTournamentInfo>(*reply, "tournaments");
        // The map stores a copy, so the entry outlives the local vector of tournaments.
        if (const Poker::CTournamentInfo* chosen = chooseTicketTournament(tournaments))
            m_ticketTournaments[ticketId] = *chosen;
    }
    // Redraws the rows, since both the tournament columns and the presence of a use button depend
    // on the map.
    refreshGrid();
}

void CTournamentTicketsDialog::redeemSelectedTicket()
{
    const int row = selectedRow();
    if (row < 0 || row >= static_cast<int>(m_tickets.size()))
        return;
    // A copy is kept because the answer comes later, when the row may have moved or the list may
    // have been cleared; the result dialog shows this copy.
    m_redeemedTicket = m_tickets[size_t(row)];
    tournamentRegistrationServices().requestConvertGrantTicketToMoney(m_redeemedTicket.m_id,
                                                                      static_cast<const void*>(this));
}

void CTournamentTicketsDialog::onConvertResult(const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification->message();
    if (reply == nullptr || reply->typeId() != kTicketsResult)
        return;
    // The remembered ticket is taken over and reset before the modal dialog runs, so the member is
    // already free for another redemption while that dialog is open.
    const Poker::CGrantTicketInfo redeemed = m_redeemedTicket;
    m_redeemedTicket = Poker::CGrantTicketInfo();
    // Result code 0 means the ticket was converted; any other code leads to the error text below.
    if (reply->get<int>("resultCode") == 0)
    {
        ITournamentRegistrationServices& services = tournamentRegistrationServices();
        CTicketRedemptionResultDialog result(
            services.session(), services.pump(), redeemed,
            gui::CSkinLS::getText("dlg.ticket-redemption-result.success-message"));
        m_runResultDialog(result);
        // Runs after the result dialog has closed and loads the list anew, as the conversion has
        // changed it.
        refreshTickets();
        return;
    }
    // A refusal says why, once; the list stays as it is.
    showError(gui::CSkinLS::getText(reply->get<CStringUtf8>("text")), captionText());
}

void CTournamentTicketsDialog::buttonClicked(scl::IButton* b)
{
    // A null button maps to -1, which matches no case and is ignored.
    switch (b ? scl::WIN(b)->ctrlID() : -1)
    {
    case 0:
    case 1:
        closeDialog(scl::WIN(b)->ctrlID());
        return;
    case kRedeemId:
        redeemSelectedTicket();
        return;
    case kRefreshId:
        refreshTickets();
        return;
    case kUseTicketId:
        // Using a ticket can refresh the list, which frees the row buttons, including the one
        // whose click is being handled. The work is therefore posted to run after this handler has
        // returned.
        postCall([this, b] { useTicketClicked(b); }, true);
        return;
    default:
        return;
    }
}

// Makes the radio boxes exclusive: the box at index row is checked and the others are unchecked. A
// row of -1 clears them all. This relies on box i belonging to row i, which rebuildRowWidgets
// ensures by adding one box per ticket in order.
void CTournamentTicketsDialog::setRadios(int row)
{
    for (size_t i = 0; i < m_radioButtons.size(); ++i)
        if (scl::WIN(m_radioButtons[i].get())->isWindow())
            m_radioButtons[i]->setCheckState(static_cast<int>(i) == row, false);
}

void CTournamentTicketsDialog::checkBoxStateChanged(scl::ICheckBox* checkBox)
{
    const auto found =
        std::find_if(m_radioButtons.begin(), m_radioButtons.end(),
                     [checkBox](const std::unique_ptr<scl::ICheckBox>& b) { return b.get() == checkBox; });
    if (found == m_radioButtons.end())
        return;
    const int index = static_cast<int>(found - m_radioButtons.begin());
    setRadios(index);
    // The selection follows the radio box only while that index still names a ticket.
    if (index < static_cast<int>(m_tickets.size()) && m_grid->isWindow())
    {
        m_grid->selectRow(index);
        EnableControls();
    }
}

void CTournamentTicketsDialog::useTicketClicked(scl::IButton* button)
{
    // The call was posted, so the button may have been freed since. Only its address is compared
    // here, and it is dereferenced after it has been found among the live buttons.
    const auto found =
        std::find_if(m_useTicketButtons.begin(), m_useTicketButtons.end(),
                     [button](const std::unique_ptr<scl::IButton>& b) { return b.get() == button; });
    if (found == m_useTicketButtons.end())
        return;
    // The row comes from the tag, because rows without a tournament may have no button and
    // positions then differ. If only rows 0 and 2 have one, the second button sits at index 1 and
    // carries the tag "2".
    const std::string tag = scl::WIN(button)->ctrlTag().toStdString();
    // Digits only and at most nine of them, so std::stoi can neither throw nor overflow: the
    // largest value, 999999999, fits a 32-bit int.
    if (tag.empty() || tag.find_first_not_of("0123456789") != std::string::npos || tag.size() > 9)
        return;
    const int row = std::stoi(tag);
    setRadios(row);
    if (row < 0 || row >= static_cast<int>(m_tickets.size()))
        return;
    m_grid->selectRow(row);
    EnableControls();
    openTicketTournament(m_tickets[size_t(row)]);
}

// The ticket is a reference into m_tickets, so it must not be read after refreshTickets, which
// clears that vector.
void CTournamentTicketsDialog::openTicketTournament(const Poker::CGrantTicketInfo& ticket)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    if (!m_hasTournamentColumn)
    {
        CSelectTicketTournamentDialog select(services.session(), services.pump(), ticket);
        m_runSelectDialog(select);
        refreshTickets();
        return;
    }
    // If no tournament is stored for the ticket, nothing is opened.
    const auto found = m_ticketTournaments.find(ticket.m_id);
    if (found != m_ticketTournaments.end())
        services.showTournamentLobby(found->second.m_id);
}

int CTournamentTicketsDialog::gridRowCount(scl::CGrid*)
{
    return static_cast<int>(m_tickets.size());
}

CStringUtf8 CTournamentTicketsDialog::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    // The range test covers rows asked for after the list has shrunk; such cells are empty.
    if (grid != m_grid.get() || row < 0 || row >= static_cast<int>(m_tickets.size()))
        return CStringUtf8();
    const Poker::CGrantTicketInfo& ticket = m_tickets[size_t(row)];
    if (columnId == "name")
        return ticket.m_name;
    if (columnId == "price")
        return utils::formatFunds(ticket.m_amount, ticket.m_moneyType, true, true, false);
    // Expiry is evaluated whenever the cell is read, so a redraw can replace the date with the
    // expired text.
    if (columnId == "expiration-date")
        return isExpired(ticket) ? gui::CSkinLS::getText("dlg.tournament-tickets.expired")
                                 : formatDate(ticket.m_expirationDate, CStringUtf8());
    const auto tournament = m_ticketTournaments.find(ticket.m_id);
    const bool hasTournament = tournament != m_ticketTournaments.end();
    if (columnId == "tournament-name")
        return hasTournament ? tournamentColumnText(tournament->second, "tournament", *this)
                             : gui::CSkinLS::getText("dlg.tournament-tickets.no-tournament");
    if (columnId == "start-date")
        return hasTournament ? tournamentColumnText(tournament->second, "start", *this) : CStringUtf8();
    // The radio and use-button columns end here with empty text, as their cells hold controls
    // instead.
    return CStringUtf8();
}

// Reorders m_tickets itself, since grid rows are indexes into it. Row numbers taken before a sort
// may name other tickets afterwards.
void CTournamentTicketsDialog::gridSortChanged(scl::CGrid*, const CStringUtf8& column, bool ascending)
{
    const auto bytes = [](const CStringUtf8& t) { return t.toStdString(); };
    // -1, 0 or 1 for a before, tied with or after b in ascending order of the values.
    const auto cmp = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    // The tie-breaker for the other columns. Names compare by bytes, so "B" comes before "a", and
    // equal names are ordered by ticket id, which keeps the result predictable.
    const auto nameThenId = [&](const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b)
    {
        if (const int c = cmp(bytes(a.m_name), bytes(b.m_name)))
            return c;
        return cmp(a.m_id, b.m_id);
    };
    const auto order = [&](const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b) -> int
    {
        if (column == "name")
            return nameThenId(a, b);
        if (column == "price")
        {
            if (const int c = cmp(a.m_amount, b.m_amount))
                return c;
            return nameThenId(a, b);
        }
        if (column == "expiration-date")
        {
            if (const int c = cmp(bytes(a.m_expirationDate), bytes(b.m_expirationDate)))
                return c;
            return nameThenId(a, b);
        }
        if (column == "tournament-name" || column == "start-date")
        {
            const auto ta = m_ticketTournaments.find(a.m_id);
            const auto tb = m_ticketTournaments.find(b.m_id);
            const bool ha = ta != m_ticketTournaments.end();
            const bool hb = tb != m_ticketTournaments.end();
            if (ha != hb)
                return ha ? -1 : 1; // with a tournament first (ascending)
            if (ha)
            {
                // Start times are compared by a key made for sorting, not by the text shown in the
                // cell; names use the shown text.
                const auto key = [&](const Poker::CTournamentInfo& t)
                {
                    return column == "tournament-name" ? bytes(tournamentColumnText(t, "tournament", *this))
                                                       : bytes(ticketTournamentStartKey(t));
                };
                if (const int c = cmp(key(ta->second), key(tb->second)))
                    return c;
            }
            // Reached when neither ticket has a tournament or when both keys are equal.
            return nameThenId(a, b);
        }
        return cmp(a.m_id, b.m_id);
    };
    // Descending tests for greater than zero instead of negating the ascending test, so equal
    // tickets give false both ways, as std::sort requires. Descending also reverses the ties: with
    // equal price and name, id 2 comes before id 1, and tickets without a tournament come first in
    // the tournament columns.
    std::sort(m_tickets.begin(), m_tickets.end(),
              [&](const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b)
              { return ascending ? order(a, b) < 0 : order(a, b) > 0; });
}

void CTournamentTicketsDialog::gridSelChanged(scl::CGrid*, int row, int)
{
    // Keeps the radio boxes in step with a selection made in the grid itself.
    setRadios(row);
    EnableControls();
}

void CTournamentTicketsDialog::gridBeginUpdate(scl::CGrid*)
{
    // Updates that occur while rebuildRowWidgets is placing controls must not free the controls it
    // has just made; gridEndUpdate uses the same flag to avoid rebuilding recursively.
    if (!m_rebuildingRows)
        freeRowWidgets();
}

void CTournamentTicketsDialog::gridEndUpdate(scl::CGrid*)
{
    if (!m_rebuildingRows)
        rebuildRowWidgets();
}

void CTournamentTicketsDialog::freeRowWidgets()
{
    // The control windows go first, then their objects, and last the cell containers that held
    // them.
    for (auto& b : m_radioButtons)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    for (auto& b : m_useTicketButtons)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    m_radioButtons.clear();
    m_useTicketButtons.clear();
    // The QPointer is null if Qt has already deleted the container, and deleting null does
    // nothing.
    for (QPointer<QWidget>& container : m_cellContainers)
        delete container.data();
    m_cellContainers.clear();
}

void CTournamentTicketsDialog::placeInCell(int row, const char* columnId, scl::IWindow* control)
{
    // Without a container there is nothing to clean up later, so only real ones are recorded.
    if (QWidget* container = placeInGridCell(*m_grid, row, columnId, *control))
        m_cellContainers.emplace_back(container);
}

void CTournamentTicketsDialog::rebuildRowWidgets()
{
    // Starting from nothing makes repeated calls harmless: no second set of controls can pile up.
    freeRowWidgets();
    if (!isWindow() || !m_grid->isWindow())
        return;
    // Has to be reset on every way out. The catch below swallows standard exceptions, so the reset
    // after it is reached for them too.
    m_rebuildingRows = true;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    try
    {
        if (m_grid->findColumn("radio-button") >= 0 && loader.hasNode(path + "/chk-radio-button"))
            for (size_t row = 0; row < m_tickets.size(); ++row)
            {
                std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(0, this));
                loader.loadCheckBox(this, kRadioId, path + "/chk-radio-button", kTicketsRadioStyle,
                                    CStringUtf8(), *box);
                // Placing the control before the move is fine, as moving the unique_ptr leaves the
                // control at the same address.
                placeInCell(static_cast<int>(row), "radio-button", scl::WIN(box.get()));
                m_radioButtons.push_back(std::move(box));
            }
        if (m_grid->findColumn("use-ticket-button") >= 0)
            for (size_t row = 0; row < m_tickets.size(); ++row)
            {
                const Poker::CGrantTicketInfo& ticket = m_tickets[row];
                // With a tournament column the button opens the stored tournament's lobby, so a
                // ticket without one gets no button. Without the column every ticket gets one.
                if (m_hasTournamentColumn && m_ticketTournaments.count(ticket.m_id) == 0)
                    continue;
                std::unique_ptr<scl::IButton> b(scl::IButton::createInstance(0, this));
                loader.loadButton(this, kUseTicketId, path + "/btn-use-ticket", kTicketsButtonStyle,
                                  gui::CSkinLS::getText("dlg.tournament-tickets.btn-use-ticket"), *b);
                // useTicketClicked reads this row number back, and it stays valid until the rows
                // are next rebuilt or sorted.
                scl::WIN(b.get())->setCtrlTag(CStringUtf8::fromUInt32(uint32_t(row)));
                scl::WIN(b.get())->setEnabled(isUsable(ticket));
                placeInCell(static_cast<int>(row), "use-ticket-button", scl::WIN(b.get()));
                m_useTicketButtons.push_back(std::move(b));
            }
    }
    catch (const std::exception&)
    {
        // A skin without the row controls' nodes shows the rows without them.
    }
    m_rebuildingRows = false;
    // The boxes are new, so their marks are restored from the grid's selection.
    setRadios(selectedRow());
}

void CTournamentTicketsDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling an answer can run a modal dialog, during which this window may be destroyed. The
    // QPointer then turns null, and hadWindow tells that case from never having had a window.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* request = notification->secondMessage();
    // Answers to other requesters fail this test, so another dialog's ticket list is not taken for
    // this one's.
    if (notification->kind() == cdm::CNotification::ntResponse &&
        notification->requester() == static_cast<const void*>(this) && request != nullptr)
    {
        switch (request->typeId())
        {
        case kTicketsListRequest:
            onTicketList(notification);
            break;
        case kTicketsConvertRequest:
            onConvertResult(notification);
            break;
        case kTicketsTournamentsRequest:
            onTicketTournaments(notification);
            break;
        default:
            break;
        }
    }
    else if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated)
    {
        ITournamentRegistrationServices& services = tournamentRegistrationServices();
        if (!services.isLoggedIn())
        {
            // After a logout the tickets no longer belong to anyone logged in, so the list is
            // emptied without a new request.
            m_tickets.clear();
            m_ticketTournaments.clear();
            refreshGrid();
        }
        else if (!services.hasPendingRequest(kTicketsListRequest))
        {
            // Skipped while a list request is still pending, which avoids asking twice for the
            // same list.
            refreshTickets();
        }
    }
    // The window is gone, so no member may be touched from here on.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
