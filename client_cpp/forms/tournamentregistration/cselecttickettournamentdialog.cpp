/*
 * Lists the tournaments that one ticket can enter and turns the chosen row into a registration.
 * Refreshing empties m_tournaments and sends a request tagged with this dialog's address;
 * queueNotification receives the reply and refills the grid. Selecting a row starts a timer that
 * asks for the lobby information, whose answer fills m_tournamentInfo. registerSelected needs that
 * record before it opens the confirmation dialog, so without it the click is parked as a deferred
 * action and repeated when the answer comes. Grid rows, radio marks and the filtered view of
 * m_tournaments share one row index, so the marks are rebuilt around grid updates.
 */
#include "forms/tournamentregistration/cselecttickettournamentdialog.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "forms/tournamentregistration/gridcells.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/tournamentgridlist.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QWidget>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kSelectButtonStyle = 11;
constexpr unsigned kSelectRadioStyle = 256;
// Message type ids, compared with typeId() of a reply or of the request it answers. The 1 here is
// the type of a reply; whether the room accepted is read separately from its "resultCode".
constexpr int kSelectResult = 1;
constexpr int kSelectRegisterRequest = 45;
constexpr int kSelectLobbyInfo = 57;
constexpr int kSelectTournamentsRequest = 338;
constexpr int kSelectTournamentsResponse = 339;

} // namespace

// The controls exist as objects from here on but get their windows only in LoadSkin, which is why
// other methods test isWindow() before touching them.
CSelectTicketTournamentDialog::CSelectTicketTournamentDialog(cdm::IClientSessionState* session,
                                                             cc::CNotificationPump* pump,
                                                             const Poker::CGrantTicketInfo& ticket)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_ticket(ticket),
      m_grid(std::make_unique<scl::CGrid>(this)),
      m_stSelectTournament(scl::IStatic::createInstance(0, nullptr)),
      m_stListOfTournaments(scl::IStatic::createInstance(0, nullptr)),
      m_stTournamentDescription(scl::IStatic::createInstance(0, nullptr)),
      m_btnRegister(scl::IButton::createInstance(0, this)),
      m_btnRefresh(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_btnInfo(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
    // The caller treats 1 as a confirmed registration and any other result as a cancel, so a
    // replacement function must keep to that.
    m_runRegisterDialog = [this](CRegisterForTournamentDialog& dialog) { return dialog.doModal(this); };
}

CSelectTicketTournamentDialog::~CSelectTicketTournamentDialog()
{
    // Inside a destructor the call resolves to this class's own destroyWindow, and the control
    // members it walks through are still alive at this point.
    destroyWindow();
}

void CSelectTicketTournamentDialog::destroyWindow()
{
    // The marks sit inside grid cells, so they go before the grid's own window does.
    freeRadios();
    killTimer(kInfoTimer);
    // The isWindow() test lets this run more than once, for instance on closing and again from the
    // destructor.
    for (scl::IWindow* w : {static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_stSelectTournament.get()),
                            scl::WIN(m_stListOfTournaments.get()), scl::WIN(m_stTournamentDescription.get()),
                            scl::WIN(m_btnRegister.get()), scl::WIN(m_btnRefresh.get()),
                            scl::WIN(m_btnCancel.get()), scl::WIN(m_btnInfo.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CSelectTicketTournamentDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CSelectTicketTournamentDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CSelectTicketTournamentDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.select-ticket-tournament.st-caption");
}

// Cancel has the id 0, the same value buttonClicked closes on; an id that belongs to no button
// gives null.
scl::IButton* CSelectTicketTournamentDialog::button(int controlId) const
{
    switch (controlId)
    {
    case kRegisterId:
        return m_btnRegister.get();
    case kRefreshId:
        return m_btnRefresh.get();
    case kInfoId:
        return m_btnInfo.get();
    case 0:
        return m_btnCancel.get();
    default:
        return nullptr;
    }
}

scl::IWindow* CSelectTicketTournamentDialog::descriptionText() const
{
    return scl::WIN(m_stTournamentDescription.get());
}

// A negative result means that no row is selected, and callers test for that before they index
// m_tournaments.
int CSelectTicketTournamentDialog::selectedRow() const
{
    return selectedTournamentRow(*m_grid, m_tournaments);
}

const Poker::CTournamentInfo* CSelectTicketTournamentDialog::selectedTournament() const
{
    return tournamentAtRow(m_tournaments, selectedRow());
}

void CSelectTicketTournamentDialog::InitDialog()
{
    // The base initialisation runs inside the helper; when it reports false, no control is touched
    // and no list is requested.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    EnableControls();
    m_grid->setFocus();
    // Comes last because it redraws the grid, which needs the window the skin has loaded.
    refreshTournaments();
}

void CSelectTicketTournamentDialog::LoadSkin()
{
    // Marks from an earlier load belong to cells of the old grid and must not survive into the new
    // one.
    freeRadios();
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.select-ticket-tournament.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(
        this, -1, path + "/st-select-tournament", 0,
        lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.select-ticket-tournament.st-select-tournament"), CStringUtf8()),
        *m_stSelectTournament);
    loader.loadStatic(this, -1, path + "/st-list-of-tournaments", 0,
                      gui::CSkinLS::getText("dlg.select-ticket-tournament.st-list-of-tournaments"),
                      *m_stListOfTournaments);
    loader.loadStatic(this, -1, path + "/st-tournament-description", 0, CStringUtf8(),
                      *m_stTournamentDescription);
    loader.loadGrid(this, kGridId, path + "/grid-tournaments", 0, *m_grid);
    setGridColumnTitles(*m_grid, "dlg.select-ticket-tournament.tournaments-grid.hdr.");
    loader.loadButton(this, kRegisterId, path + "/button-register", kSelectButtonStyle,
                      gui::CSkinLS::getText("dlg.select-ticket-tournament.btn-register"), *m_btnRegister);
    loader.loadButton(this, kRefreshId, path + "/button-refresh", kSelectButtonStyle,
                      gui::CSkinLS::getText("common-string.button.refresh"), *m_btnRefresh);
    loader.loadButton(this, 0, path + "/button-cancel", kSelectButtonStyle,
                      gui::CSkinLS::getText("common-string.button.close"), *m_btnCancel);
    loader.loadButton(this, kInfoId, path + "/button-info", kSelectButtonStyle,
                      gui::CSkinLS::getText("dlg.select-ticket-tournament.btn-info"), *m_btnInfo);
    m_grid->setSortColumn("tournamentId", true);
}

// Register and Info act on the selected row, so they follow the selection; Refresh and Cancel are
// left alone. The window test covers calls made before the buttons are loaded.
void CSelectTicketTournamentDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    const bool selected = selectedRow() >= 0;
    for (scl::IButton* b : {m_btnRegister.get(), m_btnInfo.get()})
        if (scl::WIN(b)->isWindow())
            scl::WIN(b)->setEnabled(selected);
}

void CSelectTicketTournamentDialog::refreshGrid()
{
    refreshGridRows(*m_grid);
}

void CSelectTicketTournamentDialog::refreshTournaments()
{
    // The old rows disappear before the request goes out, so none of them can be chosen while the
    // answer is awaited.
    m_tournaments.Clear();
    refreshGrid();
    // The address passed here comes back as the notification's requester, by which
    // queueNotification recognises its own answers.
    tournamentRegistrationServices().requestTournamentsListForGrantTicket(m_ticket.m_id,
                                                                          static_cast<const void*>(this));
}

void CSelectTicketTournamentDialog::onTicketTournamentsList(const cdm::CNotification* notification)
{
    // Read before the container is cleared, because the selection is looked up in it. With nothing
    // selected, -1 becomes 0 and the first row is the one to reselect.
    const int remembered = std::max(selectedRow(), 0);
    m_tournaments.Clear();
    const Poker::CMessage* reply = notification->message();
    // A reply that is absent or of another type adds nothing, so the grid ends up empty instead of
    // keeping old rows.
    if (reply != nullptr && reply->typeId() == kSelectTournamentsResponse)
        for (const Poker::CTournamentInfo& t : cdm::recordsOf<Poker::CTournamentInfo>(*reply, "tournaments"))
            m_tournaments.add(t);
    // The filter has to run before FltCount() is read, since the grid shows filtered rows only.
    applyDefaultTournamentFilter(m_tournaments);
    reselectGridRow(*m_grid, *this, remembered, static_cast<int>(m_tournaments.FltCount()));
    EnableControls();
}

int CSelectTicketTournamentDialog::gridRowCount(scl::CGrid*)
{
    return static_cast<int>(m_tournaments.FltCount());
}

CStringUtf8 CSelectTicketTournamentDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournaments, row);
    // The radio column carries a widget placed over the cell, so its text stays empty, as does
    // that of a row without a tournament.
    if (t == nullptr || columnId == "radio-button")
        return CStringUtf8();
    // For this entry method the ticket is the price, so its name replaces the amount. The prize
    // column below likewise prefers the name of the ticket that can be won.
    if (columnId == "buy-in" && t->m_entryMethod == 'T')
        return m_ticket.m_name;
    if (columnId == "prize" && !t->m_grantTicketTName.empty())
        return t->m_grantTicketTName;
    return tournamentCellText(m_tournaments, row, columnId, this);
}

void CSelectTicketTournamentDialog::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId,
                                                    bool ascending)
{
    // The marks have no order to sort by: a click on their header hides the sort arrow, drops the
    // selection and leaves the rows as they were.
    if (columnId == "radio-button")
    {
        grid->setSortIndicatorShown(false);
        grid->clearSelection();
        return;
    }
    grid->setSortIndicatorShown(true);
    sortTournaments(m_tournaments, columnId, ascending, this);
}

// Each mark is compared with the row, so at most one is on: with three rows, 1 gives off, on, off,
// and -1 turns them all off.
void CSelectTicketTournamentDialog::setRadios(int row)
{
    for (size_t i = 0; i < m_radioButtons.size(); ++i)
        if (scl::WIN(m_radioButtons[i].get())->isWindow())
            m_radioButtons[i]->setCheckState(static_cast<int>(i) == row, false);
}

void CSelectTicketTournamentDialog::gridSelChanged(scl::CGrid*, int row, int)
{
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournaments, row);
    // Nothing is selected and nothing was before, so there is no state to reset.
    if (t == nullptr && m_pendingTournamentId == 0)
        return;
    // The same tournament reported again, for example by both the grid and checkBoxStateChanged,
    // must not discard information already loaded or restart the wait.
    if (t != nullptr && m_pendingTournamentId != 0 && m_pendingTournamentId == t->m_id)
        return;
    setRadios(t ? row : -1);
    killTimer(kInfoTimer);
    // Id 0 marks the lobby information as not loaded; registerSelected then knows it has to ask
    // for it.
    m_tournamentInfo.m_id = 0;
    if (scl::WIN(m_stTournamentDescription.get())->isWindow())
        scl::WIN(m_stTournamentDescription.get())->setText(CStringUtf8());
    EnableControls();
    if (t == nullptr)
    {
        m_pendingTournamentId = 0;
        return;
    }
    // Keeps its value after the timer has fired, so it names the last selection handled and not
    // just a request under way.
    m_pendingTournamentId = t->m_id;
    // The timer was stopped above, so each new selection starts the pause afresh: moving over
    // three rows 200 ms apart asks for the third alone, 500 ms after it was selected.
    setTimer(kInfoTimer, kInfoDelayMs, false);
}

void CSelectTicketTournamentDialog::askLobbyInfo(uint32_t tournamentId)
{
    askLobbyTournamentInfo(tournamentId, static_cast<const void*>(this));
}

void CSelectTicketTournamentDialog::onTimerFired(scl::CTimer* timer)
{
    // Timers with other ids are left to the base class.
    if (timer == nullptr || timer->id() != kInfoTimer)
    {
        gui::CWidgetPokerDialog::onTimerFired(timer);
        return;
    }
    killTimer(kInfoTimer);
    // The selection is read when the timer fires, so a row that has gone by then causes no
    // request.
    if (const Poker::CTournamentInfo* t = selectedTournament())
        askLobbyInfo(t->m_id);
}

void CSelectTicketTournamentDialog::gridRowDblClicked(scl::CGrid*, int, int)
{
    // registerSelected asks for missing information itself, so the delayed request would only be a
    // second one.
    killTimer(kInfoTimer);
    registerSelected();
}

// Works in one or two passes. With tournament 700 selected and m_tournamentInfo.m_id still 0, the
// first pass asks for 700 and defers the click; when the answer arrives, the second pass finds 700
// on both sides and opens the confirmation.
void CSelectTicketTournamentDialog::registerSelected()
{
    const Poker::CTournamentInfo* selected = selectedTournament();
    if (selected == nullptr)
        return;
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    if (selected->m_id != 0 && selected->m_id == m_tournamentInfo.m_id)
    {
        // A copy, because notifications handled while the modal dialog is open can replace
        // m_tournamentInfo. What the player confirmed is what gets registered.
        const Poker::CTournamentInfoEx tournament = m_tournamentInfo;
        CRegisterForTournamentDialog dialog(services.session(), services.pump(), tournament, m_ticket, 0);
        if (m_runRegisterDialog(dialog) != 1)
            return;
        // Asked after the modal dialog has ended, as the player may have become registered while
        // it was open.
        if (services.isRegisteredInTournament(tournament.m_id))
        {
            showInformation(
                lum::base::formatPlaceholders(
                    gui::CSkinLS::getText(
                        "dlg.tournament-lobby.msg-tournament-registration.already-registered"),
                    tournament.m_name, CStringUtf8::fromUInt32(tournament.m_id),
                    utils::formatFunds(tournament.m_buyIn, tournament.m_moneyType, true, true, false)),
                gui::CSkinLS::getText("dlg.tournament-lobby.msg-tournament-registration"));
            return;
        }
        // The manager asks a protected tournament's password first; a ticket pays the whole price.
        services.registerInTournament(tournament, 0, m_ticket.m_id, static_cast<const void*>(this), false, 0,
                                      100000, 5);
        return;
    }
    // An earlier click is still waiting for its information; another one must not send a second
    // request.
    if (hasDeferredAction())
        return;
    askLobbyInfo(selected->m_id);
    setDeferredAction([this] { buttonClicked(m_btnRegister.get()); });
}

void CSelectTicketTournamentDialog::onLobbyTournamentInfo(const Poker::CMessage& message)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint32_t id = message.get<Poker::CTournamentInfoEx>("info").m_id;
    Poker::CTournamentInfo& record = m_tournaments.FltAt(size_t(row));
    // The selection may have moved on since the request: an answer for 700 is dropped when the row
    // now selected holds 701.
    if (record.m_id != id)
        return;
    // The record held by the services is preferred; the one in the message is used when they
    // return a different id.
    m_tournamentInfo = tournamentRegistrationServices().tournamentInfo(id);
    if (m_tournamentInfo.m_id != id)
        m_tournamentInfo = message.get<Poker::CTournamentInfoEx>("info");
    // The assignment overwrites the whole row, so the ticket name shown in the prize column is
    // saved first and put back afterwards.
    const CStringUtf8 ticketName = record.m_grantTicketTName;
    record = m_tournamentInfo;
    record.m_grantTicketTName = ticketName;
    refreshGrid();
    showTournamentDescription(*m_stTournamentDescription, m_tournamentInfo.m_extraText);
    // Must follow the assignment of m_tournamentInfo, which the repeated click checks. It is also
    // last because it can open a modal dialog, during which the row reference may stop being
    // valid.
    runDeferredAction();
}

void CSelectTicketTournamentDialog::onTournamentUpdated(uint32_t tournamentId)
{
    const Poker::CTournamentInfoEx stored = tournamentRegistrationServices().tournamentInfo(tournamentId);
    // A different id means the services have no record for this tournament, and the row keeps its
    // data.
    if (stored.m_id != tournamentId)
        return;
    const int index = m_tournaments.GetIdxById(tournamentId);
    if (index < 0)
        return;
    Poker::CTournamentInfo& record = m_tournaments.FltAt(size_t(index));
    const CStringUtf8 ticketName = record.m_grantTicketTName;
    record = stored;
    record.m_grantTicketTName = ticketName;
    refreshGrid();
}

void CSelectTicketTournamentDialog::buttonClicked(scl::IButton* b)
{
    // A null button maps to -1 and not 0, because 0 is Cancel and would close the dialog.
    switch (b ? scl::WIN(b)->ctrlID() : -1)
    {
    case 0:
        closeDialog(0);
        return;
    case kRegisterId:
        registerSelected();
        return;
    case kRefreshId:
        refreshTournaments();
        return;
    case kInfoId:
        if (const Poker::CTournamentInfo* t = selectedTournament())
            tournamentRegistrationServices().showTournamentLobby(t->m_id);
        return;
    default:
        return;
    }
}

void CSelectTicketTournamentDialog::checkBoxStateChanged(scl::ICheckBox* checkBox)
{
    const auto found =
        std::find_if(m_radioButtons.begin(), m_radioButtons.end(),
                     [checkBox](const std::unique_ptr<scl::ICheckBox>& b) { return b.get() == checkBox; });
    if (found == m_radioButtons.end())
        return;
    const int index = static_cast<int>(found - m_radioButtons.begin());
    // Needed even if the row is already selected: gridSelChanged then returns before its own
    // setRadios, and the mark would stay as the click left it.
    setRadios(index);
    // The container can shrink before the marks are rebuilt, so the index is checked against the
    // present row count.
    if (index < static_cast<int>(m_tournaments.FltCount()) && m_grid->isWindow())
    {
        const int previous = m_grid->selectedRow();
        m_grid->selectRow(index);
        // Called directly so that the selection is handled whether or not selectRow reports it; a
        // second report for the same tournament returns early.
        gridSelChanged(m_grid.get(), index, previous);
    }
}

void CSelectTicketTournamentDialog::gridBeginUpdate(scl::CGrid*)
{
    // The marks leave their cells before the rows change and are created again in gridEndUpdate.
    freeRadios();
}

void CSelectTicketTournamentDialog::gridEndUpdate(scl::CGrid*)
{
    rebuildRadios();
}

void CSelectTicketTournamentDialog::freeRadios()
{
    for (auto& b : m_radioButtons)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    m_radioButtons.clear();
    // Qt may already have deleted a container together with its cell; the QPointer is then null
    // and the delete does nothing.
    for (QPointer<QWidget>& container : m_cellContainers)
        delete container.data();
    m_cellContainers.clear();
}

void CSelectTicketTournamentDialog::rebuildRadios()
{
    freeRadios();
    if (!isWindow() || !m_grid->isWindow() || m_grid->findColumn("radio-button") < 0)
        return;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath() + "/chk-radio-button";
    if (!loader.hasNode(path))
        return;
    try
    {
        for (size_t row = 0; row < m_tournaments.FltCount(); ++row)
        {
            std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(0, this));
            loader.loadCheckBox(this, kRadioId, path, kSelectRadioStyle, CStringUtf8(), *box);
            if (QWidget* container =
                    placeInGridCell(*m_grid, static_cast<int>(row), "radio-button", *scl::WIN(box.get())))
                m_cellContainers.emplace_back(container);
            // Stored even when no container was made, so that the position in m_radioButtons stays
            // equal to the row, which setRadios and checkBoxStateChanged rely on.
            m_radioButtons.push_back(std::move(box));
        }
    }
    catch (const std::exception&)
    {
        // The rows show without their marks.
    }
    // New marks start without the selection, so it is applied to them once all are in place. After
    // a failure at row 2, rows 0 and 1 still have theirs.
    setRadios(selectedRow());
}

void CSelectTicketTournamentDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handlers below can close the dialog and destroy its window; the guard turns null when that
    // happens.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* message = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    switch (notification->kind())
    {
    case cdm::CNotification::ntMessage:
        if (message != nullptr && message->typeId() == kSelectLobbyInfo)
            onLobbyTournamentInfo(*message);
        break;
    case cdm::CNotification::ntResponse:
        // Responses to requests made by others are not handled here, though they still reach the
        // base class below.
        if (notification->requester() != static_cast<const void*>(this) || request == nullptr)
            break;
        if (request->typeId() == kSelectRegisterRequest && message != nullptr &&
            message->typeId() == kSelectResult)
        {
            if (message->get<int>("resultCode") == 0)
                closeDialog(0);
            else
                // A refusal says why, once; the dialog stays for another choice.
                showError(gui::CSkinLS::getText(message->get<CStringUtf8>("text")),
                          gui::CSkinLS::getText("dlg.select-ticket-tournament.caption"));
        }
        else if (request->typeId() == kSelectTournamentsRequest)
        {
            onTicketTournamentsList(notification);
        }
        break;
    case cdm::CNotification::ntAuthorizationStateUpdated:
        if (services.isLoggedIn())
        {
            // A list request already under way will bring the rows, so a second one is not sent.
            if (!services.hasPendingRequest(kSelectTournamentsRequest))
                refreshTournaments();
        }
        else
        {
            m_tournaments.Clear();
            refreshGrid();
        }
        break;
    case cdm::CNotification::ntTournamentUpdated:
        onTournamentUpdated(notification->getObjectId());
        break;
    default:
        break;
    }
    // hadWindow is needed because the guard is also null when there was no window to begin with.
    // If the window has gone, the method leaves without touching the dialog again.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
