/*
 * Finds a player by nick, lists the tables where that player sits, and lets the user open one,
 * invite the player or view the profile. A search clears the rows and sends a request; the answer
 * arrives later through queueNotification, where takeAnswer rebuilds the rows. m_foundTables holds
 * the answer as received, while m_tables holds the rows shown, without duplicates and in sorted
 * order. The searched nick is kept in a static member of TablesListPresentationManager, so it is
 * shared beyond this dialog.
 */
#include "forms/playersearch/cplayersearchdialog.h"

#include "cdm/cnotification.h"
#include "forms/formsappservices.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/playersearch/iplayersearchservices.h"
#include "gui/base/cresloader.h"
#include "scl/ui/istatic.h"
#include "utils/tableslistpresentationmanager.h"

#include "lum/logging/clogger.h"

#include <QPointer>

#include <algorithm>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_playerSearchLogger("Forms.PlayerSearch");

constexpr unsigned kPlayerSearchButtonStyle = 11;
// Stored in place of the searched nick when the answer names no player.
const char* const kPlayerSearchNoNick = "#no_nick#";
const char* const kPlayerProfileEndpoint = "PlayerProfileURL";

} // namespace

CPlayerSearchDialog::CPlayerSearchDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                         const CStringUtf8& nick)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_initialNick(nick),
      m_stFindPlayer(scl::IStatic::createInstance(0, nullptr)),
      m_lblNick(scl::IStatic::createInstance(0, nullptr)), m_edNick(scl::IEdit::createInstance(0, this)),
      m_lblResult(scl::IStatic::createInstance(0, nullptr)), m_grid(std::make_unique<scl::CGrid>(this)),
      m_btnFind(scl::IButton::createInstance(0, this)), m_btnInvite(scl::IButton::createInstance(0, this)),
      m_btnView(scl::IButton::createInstance(0, this)), m_btnOpenTable(scl::IButton::createInstance(0, this)),
      m_btnClose(scl::IButton::createInstance(0, this))
{
    // Run on the caller's stack.
    m_deleteOnClose = false;
    m_closeOnEscape = true;
    // Modal to the lobby only: the tables it opens, raised at the player's turn, come in under it.
    setKeptAboveRaisedForms(true);
}

CPlayerSearchDialog::~CPlayerSearchDialog()
{
    // The class-qualified call runs this class's cleanup while the controls it touches still
    // exist.
    CPlayerSearchDialog::destroyWindow();
}

int CPlayerSearchDialog::run(scl::IForm* owner, const CStringUtf8& nick)
{
    IPlayerSearchServices& services = playerSearchServices();
    // The dialog is a local object and doModal blocks until it closes, so nothing may keep a
    // pointer to it after this returns.
    CPlayerSearchDialog dialog(services.session(), services.pump(), nick);
    return dialog.doModal(owner);
}

void CPlayerSearchDialog::destroyWindow()
{
    // The isWindow() test covers optional controls the skin left out and a second call from the
    // destructor.
    for (scl::IWindow* w :
         {scl::WIN(m_stFindPlayer.get()), scl::WIN(m_lblNick.get()), scl::WIN(m_edNick.get()),
          scl::WIN(m_lblResult.get()), static_cast<scl::IWindow*>(m_grid.get()), scl::WIN(m_btnFind.get()),
          scl::WIN(m_btnInvite.get()), scl::WIN(m_btnView.get()), scl::WIN(m_btnOpenTable.get()),
          scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CPlayerSearchDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CPlayerSearchDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CPlayerSearchDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.player-search.st-caption");
}

scl::IButton* CPlayerSearchDialog::button(int controlId) const
{
    switch (controlId)
    {
    case kFindId:
        return m_btnFind.get();
    case kCloseId:
        return m_btnClose.get();
    case kInviteId:
        return m_btnInvite.get();
    case kViewProfileId:
        return m_btnView.get();
    case kOpenTableId:
        return m_btnOpenTable.get();
    default:
        return nullptr;
    }
}

void CPlayerSearchDialog::InitDialog()
{
    // On false the start has failed and the dialog is closing, so no control is touched after it.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    EnableControls();
    if (scl::WIN(m_edNick.get())->isWindow())
    {
        m_edNick->setMaxLength(kMaxNickLength);
        scl::WIN(m_edNick.get())->setFocus();
    }
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
    // The first search is posted, not called, so it starts only after InitDialog has returned.
    if (!m_initialNick.empty())
        postCall([this] { search(m_initialNick); }, true);
}

void CPlayerSearchDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.player-search.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The optional controls: a skin without them still loads.
    if (checkControlNode("/st-find-player", scl::WIN(m_stFindPlayer.get())))
        loader.loadStatic(this, -1, path + "/st-find-player", 0,
                          gui::CSkinLS::getText("dlg.player-search.st-find-player"), *m_stFindPlayer);
    // On a reload the text already typed is carried over; the nick given to the constructor is
    // used only while the edit has no window yet. The text must be read before loadEdit sets it.
    const CStringUtf8 typed =
        scl::WIN(m_edNick.get())->isWindow() ? scl::WIN(m_edNick.get())->text() : m_initialNick;
    loader.loadEdit(this, kNickEditId, path + "/edit-nick", 0, typed, *m_edNick);
    if (hasText("dlg.player-search.ed-nickname-placeholder"))
        m_edNick->setPlaceholderText(gui::CSkinLS::getText("dlg.player-search.ed-nickname-placeholder"));
    loader.loadStatic(this, kNickLabelId, path + "/lbl-nick", 0,
                      gui::CSkinLS::getText("dlg.player-search.lbl-nick"), *m_lblNick);
    loader.loadButton(this, kFindId, path + "/button-find", kPlayerSearchButtonStyle,
                      gui::CSkinLS::getText("dlg.player-search.btn-find"), *m_btnFind);
    loader.loadStatic(this, kResultLabelId, path + "/lbl-result", 0,
                      gui::CSkinLS::getText("dlg.player-search.lbl-result"), *m_lblResult);
    loader.loadGrid(this, kGridId, path + "/grid-result", 0, *m_grid);
    setGridColumnTitles(*m_grid, "dlg.player-search.grid-result.hdr.");
    loader.loadButton(this, kInviteId, path + "/button-invite", kPlayerSearchButtonStyle,
                      gui::CSkinLS::getText("common-string.button.invite"), *m_btnInvite);
    // Unlike the invite and open buttons, this one may be missing from a skin, and its text may be
    // missing from the strings, in which case it is loaded with an empty caption.
    if (checkControlNode("/button-view", scl::WIN(m_btnView.get())))
        loader.loadButton(this, kViewProfileId, path + "/button-view", kPlayerSearchButtonStyle,
                          hasText("dlg.player-search.btn-view")
                              ? gui::CSkinLS::getText("dlg.player-search.btn-view")
                              : CStringUtf8(),
                          *m_btnView);
    loader.loadButton(this, kOpenTableId, path + "/button-take-seat", kPlayerSearchButtonStyle,
                      gui::CSkinLS::getText("dlg.player-search.btn-open-table"), *m_btnOpenTable);
    loader.loadButton(this, kCloseId, path + "/button-cancel", kPlayerSearchButtonStyle,
                      gui::CSkinLS::getText("common-string.button.close"), *m_btnClose);
}

void CPlayerSearchDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // Both parts are needed. Right after a search the player id may already be known while the
    // rows are still empty, and after an answer without a player there is still the placeholder
    // row but the id is 0.
    const bool found = !m_tables.empty() && m_foundPlayerId != 0;
    if (scl::WIN(m_btnView.get())->isWindow())
        scl::WIN(m_btnView.get())->setEnabled(found);
    if (scl::WIN(m_btnInvite.get())->isWindow())
        scl::WIN(m_btnInvite.get())->setEnabled(found);
    if (scl::WIN(m_btnOpenTable.get())->isWindow())
    {
        Poker::CTableInfo table;
        // Opening asks for more than the other two buttons: the selected row must also be a cash
        // table that the store knows.
        scl::WIN(m_btnOpenTable.get())->setEnabled(found && selectedCashTable(table));
    }
}

bool CPlayerSearchDialog::selectedCashTable(Poker::CTableInfo& table) const
{
    const int row = m_grid->isWindow() ? m_grid->selectedRow() : -1;
    // The check against m_foundTables rejects the placeholder: with no tables found its size is 0,
    // so row 0 fails although m_tables has one entry.
    if (row < 0 || size_t(row) >= m_foundTables.size() || size_t(row) >= m_tables.size())
        return false;
    // The id is taken from m_tables, because sorting reorders that list and not m_foundTables. The
    // details are fetched afresh, so a table the store does not hold comes back with id 0 and is
    // refused below, as is one with a non-zero m_tour.
    table = playerSearchServices().tableInfo(m_tables[size_t(row)].m_tableId);
    return table.m_tableId != 0 && table.m_tour == 0;
}

bool CPlayerSearchDialog::formMayClose()
{
    // A close with the Find result is turned into a search and the dialog stays open; any other
    // result closes it.
    if (modalResult() != kFindId)
        return true;
    queueFind();
    return false;
}

void CPlayerSearchDialog::queueFind()
{
    // Return reaches the dialog's close more than once per key press: one search (or one warning)
    // for all of them.
    if (m_findQueued)
        return;
    m_findQueued = true;
    postCall(
        [this]
        {
            // Cleared before the search runs, so a Find pressed from here on is queued anew and
            // not swallowed.
            m_findQueued = false;
            findTyped();
        },
        true);
}

void CPlayerSearchDialog::formClosed(int result)
{
    // Lets go of the server reference that openSelectedTable took, which is held for as long as
    // the dialog is open.
    m_serverRef.reset();
    m_holdsServer = false;
    gui::CWidgetPokerDialog::formClosed(result);
}

void CPlayerSearchDialog::findTyped()
{
    const CStringUtf8 nick =
        scl::WIN(m_edNick.get())->isWindow() ? scl::WIN(m_edNick.get())->text() : CStringUtf8();
    // An empty nick only brings up the warning; the rows of the previous search stay as they are.
    if (nick.empty())
    {
        showWarning(gui::CSkinLS::getText("error-message.player-search.no-nick"),
                    gui::CSkinLS::getText("dlg.messagebox-caption.error"));
        return;
    }
    search(nick);
}

void CPlayerSearchDialog::search(const CStringUtf8& nick)
{
    // The old rows go first, so the grid is empty and the buttons are off until the new answer is
    // in.
    m_tables.clear();
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
    // Must be set before the answer comes: takeAnswer may replace it with the marker, and invite()
    // reads it from here.
    utils::TablesListPresentationManager::searchedNick = nick;
    IPlayerSearchServices& services = playerSearchServices();
    // Each search overwrites the request id, so a late answer to an earlier search no longer
    // matches in queueNotification and is ignored.
    m_requestId =
        services.requestPlayerTablesByNick(nick, static_cast<const cc::IQueuedNotificationSink*>(this));
    // Takes whatever the store already has for this request. No rows are made from it yet; that is
    // left to takeAnswer.
    const cdm::CPlayerTablesResult result = services.playerTables(m_requestId);
    m_foundPlayerId = result.playerId;
    m_foundTables = result.tables;
    EnableControls();
}

void CPlayerSearchDialog::takeAnswer()
{
    IPlayerSearchServices& services = playerSearchServices();
    const cdm::CPlayerTablesResult result = services.playerTables(m_requestId);
    m_foundPlayerId = result.playerId;
    m_foundTables = result.tables;
    // Read before the rows are replaced. With nothing selected, selectedRow() gives -1 and max
    // turns it into 0, so the first row is chosen.
    const int remembered = m_grid->isWindow() ? std::max(m_grid->selectedRow(), 0) : 0;
    m_tables.clear();
    if (m_foundPlayerId == 0)
        utils::TablesListPresentationManager::searchedNick = kPlayerSearchNoNick;
    if (m_foundTables.empty())
    {
        // The placeholder row: its "nick" cell names the searched player or says nobody was found.
        Poker::CTableInfo placeholder;
        placeholder.m_tableId = 0;
        placeholder.m_potType = 'F';
        placeholder.m_moneyType = '_';
        m_tables.push_back(placeholder);
    }
    else
    {
        for (const cdm::CPlayerTableEntries& entry : m_foundTables)
        {
            // One row per table, even if the answer lists a table more than once: entries for
            // tables 7, 7 and 9 give two rows, 7 and 9.
            const bool listed =
                std::any_of(m_tables.begin(), m_tables.end(),
                            [&entry](const Poker::CTableInfo& t) { return t.m_tableId == entry.tableId; });
            if (listed)
                continue;
            Poker::CTableInfo table = services.tableInfo(entry.tableId);
            // A table the store does not hold still shows as its own row.
            table.m_tableId = entry.tableId;
            m_tables.push_back(table);
        }
    }
    if (m_grid->isWindow())
    {
        m_grid->applySortIndicator();
        // The selection is restored by position, not by table, so after sorting it may fall on
        // another table. If row 3 was selected and only two rows remain, no row is selected here.
        if (remembered < int(m_tables.size()))
            m_grid->selectRow(remembered);
    }
    // Has to follow the selection, since the open button depends on the selected row.
    EnableControls();
    if (m_grid->isWindow())
        m_grid->setFocus();
}

void CPlayerSearchDialog::queueNotification(const cdm::CNotification* notification)
{
    // A QPointer turns null when its object is destroyed, which shows whether the window went away
    // while the answer was handled. hadWindow tells that case from a dialog that had no window to
    // begin with.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    // Id 0 means no search has been sent yet. Otherwise the notification must carry the id of the
    // latest request.
    if (notification->kind() == cdm::CNotification::ntPlayerFoundTablesUpdated && m_requestId != 0 &&
        notification->getObjectId() == m_requestId)
        takeAnswer();
    // The window was destroyed during takeAnswer, so nothing of the dialog is touched any more.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

void CPlayerSearchDialog::buttonClicked(scl::IButton* button)
{
    // A null button maps to -1 and is ignored, like any unknown id.
    switch (button != nullptr ? scl::WIN(button)->ctrlID() : -1)
    {
    case kFindId:
        // Goes through the same queue as the Return key, so a click and a key press arriving
        // together start one search.
        queueFind();
        return;
    case kCloseId:
        closeForm(kCloseId);
        return;
    case kInviteId:
        invite();
        return;
    case kViewProfileId:
        viewProfile();
        return;
    case kOpenTableId:
        openSelectedTable();
        return;
    default:
        return;
    }
}

int CPlayerSearchDialog::gridRowCount(scl::CGrid*)
{
    return int(m_tables.size());
}

CStringUtf8 CPlayerSearchDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    // A row outside the current list gives an empty cell, which covers a grid that asks with an
    // old row number after the list has shrunk.
    if (row < 0 || size_t(row) >= m_tables.size())
        return CStringUtf8();
    return utils::TablesListPresentationManagerItemField(&m_tables[size_t(row)], &columnId, this);
}

void CPlayerSearchDialog::gridSortChanged(scl::CGrid*, const CStringUtf8& columnId, bool ascending)
{
    const utils::TablesListPresentationManagerItemField less(&columnId, ascending, this);
    // A stable sort keeps rows that compare equal in their earlier order. Only m_tables is
    // reordered, so a row number must not be used to index m_foundTables.
    std::stable_sort(m_tables.begin(), m_tables.end(),
                     [&less](const Poker::CTableInfo& a, const Poker::CTableInfo& b) { return less(a, b); });
}

void CPlayerSearchDialog::gridSelChanged(scl::CGrid*, int, int)
{
    // Another row may or may not be a cash table, so the open button is worked out again.
    EnableControls();
}

void CPlayerSearchDialog::gridRowDblClicked(scl::CGrid*, int, int)
{
    // No check is needed here: a double click on the placeholder or on a tournament row is turned
    // away inside the call.
    openSelectedTable();
}

void CPlayerSearchDialog::openSelectedTable()
{
    Poker::CTableInfo table;
    if (!selectedCashTable(table))
        return;
    IPlayerSearchServices& services = playerSearchServices();
    // Taken before a window is activated or requested, and kept until formClosed or until another
    // table is opened from here.
    m_serverRef = services.tableServer(table.m_tableId);
    m_holdsServer = true;
    // The fast-fold flag is part of the window id, so it has to be read from the table before
    // looking for an open window.
    const bool fastFold = table.hasFlag(Poker::CTableInfoPermanent::flagFastFold);
    // A table that already has a window is brought up instead of being requested a second time.
    if (services.activateTableWindow(makeTableDialogId(fastFold, table.m_tableId, 0)))
        return;
    services.requestTableDlgShow(table, 0, this);
}

void CPlayerSearchDialog::invite()
{
    // Id 0 means that no player was found, so there is nobody to invite.
    if (m_foundPlayerId == 0)
        return;
    playerSearchServices().runInvitation(this, m_foundPlayerId,
                                         utils::TablesListPresentationManager::searchedNick);
}

void CPlayerSearchDialog::viewProfile()
{
    if (m_foundPlayerId == 0)
        return;
    IPlayerSearchServices& services = playerSearchServices();
    const CStringUtf8 url = services.endpointUrl(kPlayerProfileEndpoint);
    // Only the room's web pages open; any other address is refused.
    if (!isWebPageAddress(url))
    {
        LUM_LOG_WARN(s_playerSearchLogger, "No player profile page: the endpoint is not a web address");
        return;
    }
    // The player id is added as the "playerId" parameter, in decimal text.
    services.openWebPageWithParam(url, "playerId", CStringUtf8::fromUInt32(m_foundPlayerId));
}

} // namespace Poker::forms
