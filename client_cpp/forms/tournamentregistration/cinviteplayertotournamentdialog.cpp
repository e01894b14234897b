/*
 * Lets the user pick a tournament from a grid and invites one given player to it by an HTTP POST.
 * The list is requested on start and arrives as a notification that runs fillRows; selecting a row
 * starts a timer, and when it fires the tournament's details are requested. onLobbyTournamentInfo
 * stores the reply in m_tournamentInfo, which inviteSelected needs for the selected row before it
 * will send. If the details are not there yet, the invitation is kept as a deferred action and
 * resumed by that reply. m_inProgress spans the time from sending to completion, and m_cancelled
 * keeps a completion silent after the user has closed the dialog.
 */
#include "forms/tournamentregistration/cinviteplayertotournamentdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cappweburls.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "forms/tournamentregistration/tournamentgridlist.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"

#include <QCursor>
#include <QHostAddress>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kInviteButtonStyle = 11;
// Message type that queueNotification passes on to onLobbyTournamentInfo, which reads its "info"
// field.
constexpr int kInviteLobbyInfo = 57;
constexpr int kInviteTournamentsListRequest = 44;
const char* const kInvitationEndpoint = "TournamentInvitationURL";

} // namespace

// Only the control objects are created here. LoadSkin hands them to the resource loader, so code
// that can run earlier or after teardown asks isWindow() first.
CInvitePlayerToTournamentDialog::CInvitePlayerToTournamentDialog(cdm::IClientSessionState* session,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t playerId,
                                                                 const CStringUtf8& playerNick)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_playerId(playerId), m_playerNick(playerNick),
      m_grid(std::make_unique<scl::CGrid>(this)), m_lblInfo(scl::IStatic::createInstance(0, nullptr)),
      m_lblCommentCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stComment(scl::IStatic::createInstance(0, nullptr)),
      m_btnInvite(scl::IButton::createInstance(0, this)), m_btnRefresh(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
}

CInvitePlayerToTournamentDialog::~CInvitePlayerToTournamentDialog()
{
    // No completion may reach a dialog that is gone.
    if (cc::CNetworkClient* client = tournamentRegistrationServices().networkClient(); client && m_inProgress)
        client->dropRequests(this);
    // In a destructor the call reaches this class's own version, and the controls still exist
    // because members are destroyed after the body.
    destroyWindow();
}

void CInvitePlayerToTournamentDialog::destroyWindow()
{
    // The timer goes first so that it cannot fire while the controls are being taken down.
    killTimer(kInfoTimer);
    // The controls' windows are destroyed before the dialog's own. The isWindow() test makes a
    // second call harmless, which matters because the destructor calls this even after an earlier
    // teardown.
    for (scl::IWindow* w :
         {static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_lblInfo.get()),
          scl::WIN(m_lblCommentCaption.get()), scl::WIN(m_stComment.get()), scl::WIN(m_btnInvite.get()),
          scl::WIN(m_btnRefresh.get()), scl::WIN(m_btnCancel.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CInvitePlayerToTournamentDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CInvitePlayerToTournamentDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CInvitePlayerToTournamentDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.invite-player-to-turnament.st-caption");
}

CStringUtf8 CInvitePlayerToTournamentDialog::caption() const
{
    return gui::CSkinLS::getText("dlg.invite-player-to-turnament.caption");
}

scl::IButton* CInvitePlayerToTournamentDialog::button(int controlId) const
{
    // The cancel button has control id 0. The same ids are given out in LoadSkin and handled in
    // buttonClicked, so the three places must change together.
    switch (controlId)
    {
    case kInviteId:
        return m_btnInvite.get();
    case kRefreshId:
        return m_btnRefresh.get();
    case 0:
        return m_btnCancel.get();
    default:
        return nullptr;
    }
}

scl::IWindow* CInvitePlayerToTournamentDialog::commentText() const
{
    return scl::WIN(m_stComment.get());
}

scl::IWindow* CInvitePlayerToTournamentDialog::infoText() const
{
    return scl::WIN(m_lblInfo.get());
}

bool CInvitePlayerToTournamentDialog::mayCarryAuth(const CStringUtf8& url,
                                                   const std::vector<CStringUtf8>& roomHosts)
{
    // Strict parsing makes a malformed address invalid instead of having Qt repair it. An address
    // without a host is refused as well.
    const QUrl parsed(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    // Over https the host must be in the given room list, and this applies to local names too.
    if (scheme == "https")
        return cc::isRoomAddress(url, roomHosts);
    // Plain http is accepted for the local machine only, either by the name "localhost" or by a
    // loopback address.
    if (scheme != "http")
        return false;
    const QString host = parsed.host().toLower();
    if (host == "localhost")
        return true;
    // QHostAddress parses numeric addresses and looks up no names, so any other host name gives a
    // null address and is refused.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int CInvitePlayerToTournamentDialog::selectedRow() const
{
    return selectedTournamentRow(*m_grid, m_tournaments);
}

// Null when no row is selected. Do not keep the pointer across a refresh, because
// refreshTournaments and fillRows clear the list behind it.
const Poker::CTournamentInfo* CInvitePlayerToTournamentDialog::selectedTournament() const
{
    return tournamentAtRow(m_tournaments, selectedRow());
}

void CInvitePlayerToTournamentDialog::InitDialog()
{
    // If the start does not succeed, nothing below runs and no list is requested.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    EnableControls();
    m_grid->setFocus();
    refreshTournaments();
}

void CInvitePlayerToTournamentDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(caption());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The nick is inserted first and the finished text is then escaped, so that characters in the
    // nick are not read as caption markup.
    loader.loadStatic(this, kInfoId, path + "/lbl-info", 0,
                      EscapeCaption(lum::base::formatPlaceholders(
                          gui::CSkinLS::getText("dlg.invite-player-to-tournament.lbl-info"), m_playerNick)),
                      *m_lblInfo);
    loader.loadGrid(this, kGridId, path + "/grid-result", 0, *m_grid);
    setGridColumnTitles(*m_grid, "dlg.invite-player-to-tournament.grid-result.hdr.");
    loader.loadStatic(this, kCommentCaptionId, path + "/lbl-comment-caption", 0,
                      gui::CSkinLS::getText("dlg.invite-player-to-tournament.lbl-comment-caption"),
                      *m_lblCommentCaption);
    // Starts empty; onLobbyTournamentInfo fills it when the details arrive, and inviteSelected
    // sends its text as the comment.
    loader.loadStatic(this, kCommentId, path + "/st-comment", 0, CStringUtf8(), *m_stComment);
    loader.loadButton(this, kInviteId, path + "/button-invite", kInviteButtonStyle,
                      gui::CSkinLS::getText("common-string.button.invite"), *m_btnInvite);
    loader.loadButton(this, kRefreshId, path + "/button-refresh", kInviteButtonStyle,
                      gui::CSkinLS::getText("common-string.button.refresh"), *m_btnRefresh);
    loader.loadButton(this, 0, path + "/button-cancel", kInviteButtonStyle,
                      gui::CSkinLS::getText("common-string.button.close"), *m_btnCancel);
}

void CInvitePlayerToTournamentDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The button may have no window yet. It is enabled only with a row selected and no invitation
    // under way.
    if (scl::WIN(m_btnInvite.get())->isWindow())
        scl::WIN(m_btnInvite.get())->setEnabled(!m_inProgress && selectedRow() >= 0);
}

void CInvitePlayerToTournamentDialog::refreshGrid()
{
    refreshGridRows(*m_grid);
}

void CInvitePlayerToTournamentDialog::refreshTournaments()
{
    // The old rows go at once, so the grid stays empty until the list notification leads to
    // fillRows.
    m_tournaments.Clear();
    refreshGrid();
    tournamentRegistrationServices().requestTournamentsList(-1, static_cast<const void*>(this));
}

void CInvitePlayerToTournamentDialog::fillRows()
{
    // Read before the list is cleared, since the selected row is worked out from that list. With
    // nothing selected, -1 becomes 0 and the first row is the one to select.
    const int remembered = std::max(selectedRow(), 0);
    m_tournaments.Clear();
    // A tournament has to pass all six tests to be offered. The list is rebuilt from the service's
    // records, so values written into rows earlier are replaced.
    for (const Poker::CTournamentInfo& t : tournamentRegistrationServices().tournaments())
        if (t.m_state != 'C' && t.m_state != 'D' && t.m_tournamentType != 'M' &&
            !t.hasFlag(Poker::CTournamentInfo::flagRe) && !t.hasFlag(Poker::CTournamentInfo::flagBa) &&
            t.m_prizeDistribution != 'P')
            m_tournaments.add(t);
    // The filter must run before FltCount() is read on the next line, because the grid's rows are
    // the filtered entries.
    applyDefaultTournamentFilter(m_tournaments);
    reselectGridRow(*m_grid, *this, remembered, static_cast<int>(m_tournaments.FltCount()));
    EnableControls();
}

int CInvitePlayerToTournamentDialog::gridRowCount(scl::CGrid*)
{
    // Row numbers refer to the filtered list, the same one that FltAt uses in
    // onLobbyTournamentInfo.
    return static_cast<int>(m_tournaments.FltCount());
}

CStringUtf8 CInvitePlayerToTournamentDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    return tournamentCellText(m_tournaments, row, columnId, this);
}

void CInvitePlayerToTournamentDialog::gridSortChanged(scl::CGrid*, const CStringUtf8& columnId,
                                                      bool ascending)
{
    sortTournaments(m_tournaments, columnId, ascending, this);
}

void CInvitePlayerToTournamentDialog::gridSelChanged(scl::CGrid*, int row, int)
{
    // m_pendingTournamentId keeps its value after the timer has fired, so it marks the last
    // selected tournament. Selecting the same one again, for example after a refill, therefore
    // starts no new request.
    const Poker::CTournamentInfo* t = tournamentAtRow(m_tournaments, row);
    if (t == nullptr && m_pendingTournamentId == 0)
        return;
    if (t != nullptr && m_pendingTournamentId != 0 && m_pendingTournamentId == t->m_id)
        return;
    killTimer(kInfoTimer);
    // An id of 0 marks the stored details as out of date, which makes inviteSelected ask for them
    // again.
    m_tournamentInfo.m_id = 0;
    EnableControls();
    if (t == nullptr)
    {
        m_pendingTournamentId = 0;
        return;
    }
    m_pendingTournamentId = t->m_id;
    // Each change of row restarts the delay. Moving quickly over rows 3, 4 and 5 sends one
    // request, for row 5.
    setTimer(kInfoTimer, kInfoDelayMs, false);
}

void CInvitePlayerToTournamentDialog::gridRowDblClicked(scl::CGrid*, int, int)
{
    // inviteSelected requests missing details itself, so a timer left running would ask a second
    // time.
    killTimer(kInfoTimer);
    inviteSelected();
}

void CInvitePlayerToTournamentDialog::askLobbyInfo(uint32_t tournamentId)
{
    askLobbyTournamentInfo(tournamentId, static_cast<const void*>(this));
}

void CInvitePlayerToTournamentDialog::onTimerFired(scl::CTimer* timer)
{
    // Other timers belong to the base class and must be passed on.
    if (timer == nullptr || timer->id() != kInfoTimer)
    {
        gui::CWidgetPokerDialog::onTimerFired(timer);
        return;
    }
    killTimer(kInfoTimer);
    // The selection is read again here because the list may have changed during the delay; with no
    // row left, nothing is asked.
    if (const Poker::CTournamentInfo* t = selectedTournament())
        askLobbyInfo(t->m_id);
}

void CInvitePlayerToTournamentDialog::onLobbyTournamentInfo(const Poker::CMessage& message)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const uint32_t id = message.get<Poker::CTournamentInfoEx>("info").m_id;
    Poker::CTournamentInfo& record = m_tournaments.FltAt(size_t(row));
    // The user may have moved on while the request was out. A reply for another tournament must
    // not overwrite the selected row or its comment.
    if (record.m_id != id)
        return;
    // The service's stored record is preferred. If it comes back with another id, the service does
    // not hold this tournament and the message's own data is used.
    m_tournamentInfo = tournamentRegistrationServices().tournamentInfo(id);
    if (m_tournamentInfo.m_id != id)
        m_tournamentInfo = message.get<Poker::CTournamentInfoEx>("info");
    // The row is updated along with the details, so the grid and the confirmation show the same
    // values.
    record = m_tournamentInfo;
    refreshGrid();
    showTournamentDescription(*m_stComment, m_tournamentInfo.m_extraText);
    // Has to come last: a waiting invitation runs inviteSelected again, which goes on only if
    // m_tournamentInfo already matches the selected row.
    runDeferredAction();
}

void CInvitePlayerToTournamentDialog::inviteSelected()
{
    const Poker::CTournamentInfo* selected = selectedTournament();
    if (selected == nullptr)
        return;
    // The details must belong to the selected row. Otherwise they are requested and the button
    // click is repeated on arrival, when the ids match.
    if (selected->m_id != m_tournamentInfo.m_id || m_tournamentInfo.m_id == 0)
    {
        // An invitation is already waiting for details, so further clicks add neither a request
        // nor a second action.
        if (hasDeferredAction())
            return;
        askLobbyInfo(selected->m_id);
        setDeferredAction([this] { buttonClicked(m_btnInvite.get()); });
        return;
    }
    // The button is disabled during a request, but a double click on a row still gets here.
    if (m_inProgress)
    {
        showWarning(gui::CSkinLS::getText("dlg.invite-player-to-tournament.invitation-in-progress"),
                    caption());
        return;
    }
    // A copy, because notifications can change m_tournamentInfo while the question is open. What
    // is sent is then the tournament the user confirmed.
    const Poker::CTournamentInfoEx tournament = m_tournamentInfo;
    const CValueTextConverter& types = Poker::tournamentTypeConverter();
    // Type 'G' shows the name of its type where the others show a start time.
    const CStringUtf8 start = tournament.m_tournamentType == 'G' ? types.findByValue('G').text
                                                                 : formatDateTimeSpecial(tournament.m_start);
    if (!askQuestion(lum::base::formatPlaceholders(
                         gui::CSkinLS::getText("dlg.invite-player-to-tournament.confirmation"), m_playerNick,
                         tournament.m_name, start, tournament.m_extraText),
                     caption()))
        return;
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    const CStringUtf8 url = services.endpointUrl(kInvitationEndpoint);
    // The form carries the session's "auth": it goes only to the room's own hosts over verified TLS.
    if (url.empty() || !mayCarryAuth(url, services.roomHosts()))
    {
        showWarning(lum::base::formatPlaceholders(gui::CSkinLS::getText("error-message.url-not-configured"),
                                                  CStringUtf8(kInvitationEndpoint)),
                    caption());
        return;
    }
    auto* request = new cc::CNetworkRequest(cc::CNetworkRequest::Post, url);
    request->addFormDataPart("PlayerID", CStringUtf8::fromUInt32(m_playerId));
    request->addFormDataPart("TournamentID", CStringUtf8::fromUInt32(tournament.m_id));
    request->addFormDataPart("TournamentName", tournament.m_name);
    // A type that the converter does not know is sent as "unknown", so it is looked up only after
    // hasValue.
    request->addFormDataPart("TournamentType", types.hasValue(tournament.m_tournamentType)
                                                   ? types.findByValue(tournament.m_tournamentType).text
                                                   : CStringUtf8("unknown"));
    request->addFormDataPart("TournamentSitAndGo", tournament.m_tournamentType == 'G' ? "1" : "0");
    request->addFormDataPart("StartDate", tournament.m_start);
    request->addFormDataPart("Comment", scl::WIN(m_stComment.get())->isWindow()
                                            ? scl::WIN(m_stComment.get())->text()
                                            : CStringUtf8());
    request->addFormDataPart("lang", services.languageCode());
    request->addFormDataPart("auth", services.authText());
    request->addFormDataPart("channel", "clients");
    cc::CNetworkClient* client = services.networkClient();
    if (!client)
    {
        // Nothing has taken the request over at this point, so it is deleted here. The completion
        // handler is then called directly and reports the failure in the usual way.
        delete request;
        networkRequestComplete(nullptr, nullptr, false, "error-message.operation-failed");
        return;
    }
    // Both flags are set before the request starts, so a completion that arrives during
    // executeRequest finds them ready. Clearing m_cancelled lets this attempt report its result
    // even after an earlier one was cancelled.
    m_inProgress = true;
    m_cancelled = false;
    EnableControls();
    if (isWindow())
        setCursor(QCursor(Qt::BusyCursor));
    client->executeRequest(request, this, true);
}

void CInvitePlayerToTournamentDialog::networkRequestComplete(cc::CNetworkClient*, const cc::CNetworkRequest*,
                                                             bool success, const CStringUtf8& text)
{
    // The state, the button and the cursor are restored before any message is shown, and also for
    // a cancelled request.
    m_inProgress = false;
    EnableControls();
    if (isWindow())
        unsetCursor();
    // The user has already chosen to close, so neither success nor failure is reported.
    if (m_cancelled)
        return;
    if (success)
    {
        showInformation(gui::CSkinLS::getText("dlg.invite-player-to-turnament.success-sending"), caption());
        return;
    }
    // An empty text from the network layer is replaced by the general failure message, so the
    // error always names a reason.
    const CStringUtf8 reason = text.empty() ? gui::CSkinLS::getText("error-message.operation-failed") : text;
    showError(lum::base::formatPlaceholders(
                  gui::CSkinLS::getText("dlg.invite-player-to-turnament.error-sending"), reason),
              caption());
}

bool CInvitePlayerToTournamentDialog::formMayClose()
{
    if (!m_inProgress)
        return true;
    // A modal result of -1 skips the question and cancels at once. With any other result the user
    // can keep the dialog open, and the request then continues untouched.
    if (modalResult() != -1 &&
        !askQuestion(gui::CSkinLS::getText("dlg.invite-player-to-tournament.confirm-close-on-progress"),
                     caption()))
        return false;
    // Set before cancelRequests, so that a completion raised by the cancelling itself stays
    // silent.
    m_cancelled = true;
    if (cc::CNetworkClient* client = tournamentRegistrationServices().networkClient())
        client->cancelRequests(this);
    m_inProgress = false;
    return true;
}

void CInvitePlayerToTournamentDialog::buttonClicked(scl::IButton* b)
{
    // A null button maps to -1 and not to 0, because 0 is the cancel button and would close the
    // dialog.
    switch (b ? scl::WIN(b)->ctrlID() : -1)
    {
    case 0:
        closeDialog(0);
        return;
    case kInviteId:
        inviteSelected();
        return;
    case kRefreshId:
        refreshTournaments();
        return;
    default:
        return;
    }
}

void CInvitePlayerToTournamentDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling a message can resume a waiting invitation and open a question, and the dialog may
    // be destroyed before that returns. The guard turns null when the Qt object goes.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    // Remembered separately because the guard is also null for a dialog that had no window to
    // begin with.
    const bool hadWindow = isWindow();
    const Poker::CMessage* message = notification->message();
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    switch (notification->kind())
    {
    case cdm::CNotification::ntMessage:
        if (message != nullptr && message->typeId() == kInviteLobbyInfo)
            onLobbyTournamentInfo(*message);
        break;
    case cdm::CNotification::ntAuthorizationStateUpdated:
        if (services.isLoggedIn())
        {
            // A list request that is already out will bring the same answer, so no second one is
            // sent.
            if (!services.hasPendingRequest(kInviteTournamentsListRequest))
                refreshTournaments();
        }
        else
        {
            // After a logout the list is emptied and no new one is requested.
            m_tournaments.Clear();
            refreshGrid();
        }
        break;
    case cdm::CNotification::ntTournamentUpdated:
    {
        const uint32_t id = notification->getObjectId();
        const Poker::CTournamentInfoEx stored = services.tournamentInfo(id);
        const int index = m_tournaments.GetIdxById(id);
        // The row changes only if the service returned a record with this id and the tournament is
        // listed here. One that is not listed is left for fillRows to add.
        if (stored.m_id == id && index >= 0)
        {
            m_tournaments.FltAt(size_t(index)) = stored;
            refreshGrid();
        }
        break;
    }
    case cdm::CNotification::ntTournamentsListUpdated:
        fillRows();
        break;
    default:
        break;
    }
    // The dialog had a window and its Qt object is gone, so no member may be touched any more, not
    // even through isWindow().
    if (hadWindow && guard.isNull())
        return;
    // The base class gets the notification last, and only while the dialog still has a window.
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
