/*
 * Shows the finished games of one table and entry in a grid and opens the chosen one in the replay
 * window. One selector exists at a time: showGameSelector creates it or points the existing one at
 * another table. The rows are indexes into the games of m_data, so each change there is followed
 * by a new sort and redraw, while the selection is remembered by game id. Stored games appear at
 * once; a history request goes out as well, and its reply reaches queueNotification, which reloads
 * the list. The button and a double click both close the dialog with kShowId, and formClosed then
 * opens the game.
 */
#include "forms/table/replay/ctablegameselectordialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "gui/base/cresloader.h"
#include "gui/ui/popups.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_selectorLogger("Client.GameSelector");

// Returns a reference to the static pointer so that the constructor and destructor can assign
// through it.
CTableGameSelectorDialog*& selectorInstance()
{
    static CTableGameSelectorDialog* instance = nullptr;
    return instance;
}

constexpr unsigned kSelectorButtonFlags = 11;
const char* const kSelectorTitlePrefix = "dlg.table-game-selector.list-view.hdr.";

CTableInfoPermanent selectorTableRecord(uint32_t tableId)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    return tables != nullptr ? tables->getTableInfoPermanent(tableId) : CTableInfoPermanent();
}

void setSelectorTitles(scl::CGrid& grid, const gui::CSkinLS& skin)
{
    // The column id completes the text key: "pot" reads
    // "dlg.table-game-selector.list-view.hdr.pot".
    for (const CStringUtf8& id : grid.columnIds())
        grid.setColumnTitle(id, skin.getText(CStringUtf8(kSelectorTitlePrefix) + id));
}

} // namespace

// Both grids are created here without a window, and LoadSkin later loads the one that fits the
// table. Registering in selectorInstance already here lets showGameSelector see whether the dialog
// survived its start-up.
CTableGameSelectorDialog::CTableGameSelectorDialog(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, uint32_t tableId,
                                                   int32_t playerEntryIdx, int32_t drawingStep)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false), m_data(tableId, playerEntryIdx, drawingStep),
      m_plainGrid(std::make_unique<scl::CGrid>(this)), m_chineseGrid(std::make_unique<scl::CGrid>(this)),
      m_showButton(scl::IButton::createInstance(0, this)),
      m_closeButton(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = true;
    selectorInstance() = this;
    gui::registerPopUp(this);
}

CTableGameSelectorDialog::~CTableGameSelectorDialog()
{
    gui::unregisterPopUp(this);
    // Clears the pointer only if it still names this dialog, so destroying an old one cannot hide
    // a newer one.
    if (selectorInstance() == this)
        selectorInstance() = nullptr;
    // Called while the grids and buttons still exist, because destroyWindow reaches into them.
    destroyWindow();
}

CTableGameSelectorDialog* CTableGameSelectorDialog::instance()
{
    return selectorInstance();
}

CTableGameSelectorDialog* CTableGameSelectorDialog::showGameSelector(cdm::IClientSessionState* dataModel,
                                                                     cc::CNotificationPump* pump,
                                                                     uint32_t tableId, int32_t playerEntryIdx,
                                                                     int32_t drawingStep)
{
    CTableGameSelectorDialog* dialog = selectorInstance();
    // An open selector keeps its own data model and pump; the ones passed in are used only for a
    // new dialog.
    if (dialog == nullptr)
    {
        dialog = new CTableGameSelectorDialog(dataModel, pump, tableId, playerEntryIdx, drawingStep);
        dialog->createTopLevelForm(nullptr);
        // The destructor resets the instance pointer, so comparing it shows whether the dialog was
        // deleted during start-up without touching the object.
        if (selectorInstance() != dialog)
            return nullptr; // start-up failed and the window is gone
    }
    else
        dialog->setTable(tableId, playerEntryIdx, drawingStep);
    return dialog;
}

void CTableGameSelectorDialog::destroyWindow()
{
    // The child controls go before the dialog's own window. Usually just one grid has been loaded,
    // hence the check on each control.
    for (scl::IWindow* w :
         {static_cast<scl::IWindow*>(m_plainGrid.get()), static_cast<scl::IWindow*>(m_chineseGrid.get()),
          scl::WIN(m_showButton.get()), scl::WIN(m_closeButton.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CTableGameSelectorDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableGameSelectorDialog::stringBundle() const
{
    return clientStrings();
}

void CTableGameSelectorDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.table-game-selector.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (m_data.m_isChinese)
    {
        try
        {
            // A skin without the Chinese list is no reason to fail: the flag is cleared, and the
            // separate test below then loads the plain grid. An else branch would skip that
            // fallback.
            loader.loadGrid(this, kGridId, path + "/list-view-chinese", 0, *m_chineseGrid);
            setSelectorTitles(*m_chineseGrid, *this);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_WARN(s_selectorLogger, CStringUtf8("No Chinese games list: ") + e.what());
            m_data.m_isChinese = false;
        }
    }
    if (!m_data.m_isChinese)
    {
        // There is no fallback behind the plain grid, so an exception from here leaves LoadSkin
        // and is for the caller to handle.
        loader.loadGrid(this, kGridId, path + "/list-view", 0, *m_plainGrid);
        setSelectorTitles(*m_plainGrid, *this);
    }
    loader.loadButton(this, kShowId, path + "/button-show", kSelectorButtonFlags,
                      getText("common-string.button.view"), *m_showButton);
    loader.loadButton(this, kCloseId, path + "/button-cancel", kSelectorButtonFlags,
                      getText("common-string.button.close"), *m_closeButton);
}

void CTableGameSelectorDialog::InitDialog()
{
    // When start-up fails the dialog may already be deleted, so no member may be touched after a
    // false result.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // Newest ids first. The column has to be set before resortList, which takes the order from the
    // grid.
    grid().setSortColumn("game_id", false);
    resortList();
    grid().setFocus();
    requestHistory();
    EnableControls();
}

void CTableGameSelectorDialog::requestHistory()
{
    // The requester must be exactly this base-class pointer: it is later compared as an address in
    // queueNotification, and with several base classes a plain this could differ.
    if (IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr()))
        services->requestHandsHistory(m_data.m_tableId, static_cast<cc::IQueuedNotificationSink*>(this));
}

void CTableGameSelectorDialog::setTable(uint32_t tableId, int32_t playerEntryIdx, int32_t drawingStep)
{
    // Remembered before the flag is recomputed. If an earlier fallback had cleared the flag,
    // moving to a Chinese table counts as a change and tries its grid again.
    const bool wasChinese = m_data.m_isChinese;
    m_data.m_tableId = tableId;
    m_data.m_playerEntryIdx = playerEntryIdx;
    m_data.m_drawingStep = drawingStep;
    m_data.m_isChinese = CTableGameSelectorData::isChineseTable(tableId);
    // Forgotten before the reload, so that gridEndUpdate does not look for the old table's game
    // among the new ones.
    m_selectedGameId = 0;
    if (isWindow() && wasChinese != m_data.m_isChinese)
    {
        // The other grid: the skin is loaded again with the new flag.
        for (scl::CGrid* g : {m_plainGrid.get(), m_chineseGrid.get()})
            if (g->isWindow())
                g->destroyWindow();
        try
        {
            LoadSkin();
            // The newly loaded grid needs its sort column again before reloadList below sorts by
            // it.
            grid().setSortColumn("game_id", false);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_selectorLogger, CStringUtf8("The games list did not load: ") + e.what());
        }
    }
    reloadList();
    if (isWindow())
        grid().clearSelection();
    // The list already shows what the store holds; the reply to this request brings a second
    // reload.
    requestHistory();
    EnableControls();
}

void CTableGameSelectorDialog::resortList()
{
    // Sorts the data first and then lets the grid follow. Without a sort column the games stay in
    // the order refresh left them.
    scl::CGrid& g = grid();
    if (!g.sortColumnId().empty())
        m_data.sort(g.sortColumnId(), g.sortAscending());
    if (g.isWindow())
        g.applySortIndicator();
}

void CTableGameSelectorDialog::reloadList()
{
    // Refresh drops the sort order, so the two steps belong together.
    m_data.refresh();
    resortList();
}

void CTableGameSelectorDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // Viewing needs a selected row, and selectedRow gives a negative number when there is none. It
    // must be called again whenever the selection changes.
    if (scl::WIN(m_showButton.get())->isWindow())
        scl::WIN(m_showButton.get())->setEnabled(grid().isWindow() && grid().selectedRow() >= 0);
}

bool CTableGameSelectorDialog::formMayClose()
{
    // Refuses to close with the view result while no row is selected; closing with another result
    // is always allowed.
    return modalResult() != kShowId || (grid().isWindow() && grid().selectedRow() >= 0);
}

void CTableGameSelectorDialog::formClosed(int result)
{
    // The row is turned into a game id before the base class handles the close, while grid and
    // list still agree. The bounds check covers a list that has become shorter than the selected
    // row.
    const int row = grid().isWindow() ? grid().selectedRow() : -1;
    if (result == kShowId && row >= 0 && size_t(row) < m_data.games().size())
        openGame(m_data.games()[size_t(row)].m_gameId);
    gui::CWidgetPokerDialog::formClosed(result);
}

void CTableGameSelectorDialog::openGame(uint32_t gameId)
{
    // Passes the same sink pointer as requestHistory, so the dialog is the requester of the replay
    // too.
    m_data.openReplay(gameId, notificationSink().dataModelPtr(),
                      static_cast<cc::IQueuedNotificationSink*>(this));
}

void CTableGameSelectorDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling the notification may end up destroying the dialog; the guarded pointer becomes null
    // when its Qt object goes.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    // Kept separately because the guard is also null when there was no window from the start, and
    // that must not count as destroyed.
    const bool hadWindow = isWindow();
    const int kind = notification->kind();
    // takeNotification has already re-read the games, so sorting is enough. A change of login
    // alters no game but can change the units shown, so it only redraws. The dialog's own history
    // reply has not been read into the list yet and therefore needs the full reload.
    if (m_data.takeNotification(notification))
        resortList();
    else if (kind == cdm::CNotification::ntAuthorizationStateUpdated)
        resortList();
    else if (kind == cdm::CNotification::ntResponse &&
             notification->requester() == static_cast<cc::IQueuedNotificationSink*>(this) &&
             notification->secondMessage() != nullptr &&
             notification->secondMessage()->typeId() == kHandsHistoryType)
        reloadList();
    // The window vanished during handling, so members and the base class must not be used any
    // more.
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

int CTableGameSelectorDialog::gridRowCount(scl::CGrid*)
{
    // The row count and cellText read the same vector; they agree only if the grid is redrawn
    // after the vector changes.
    return int(m_data.games().size());
}

CStringUtf8 CTableGameSelectorDialog::cellText(int row, const CStringUtf8& columnId) const
{
    // A grid may still ask for a row that a refresh has removed; it gets an empty text instead of
    // an access past the end.
    if (row < 0 || size_t(row) >= m_data.games().size())
        return CStringUtf8();
    const cdm::CStoredGameSummary& game = m_data.games()[size_t(row)];
    if (columnId == "game_id")
        return CStringUtf8::fromUInt32(game.m_gameId);
    if (columnId == "begin_stamp")
        return formatTime(game.m_gameStart, CStringUtf8());
    if (columnId == "end_stamp")
        return formatTime(game.m_gameEnd, CStringUtf8());
    // A summary is formatted with the money type of the table, which is looked up anew for each
    // cell. Without a tables store a default record supplies it.
    if (columnId == "pot")
        return utils::formatFunds(game.m_gamePot, selectorTableRecord(m_data.m_tableId).m_moneyType, true,
                                  true, false);
    if (columnId == "units")
        return CTableGameSelectorData::unitsText(game, *this);
    if (columnId == "winner")
    {
        CStringUtf8 text;
        // The first name starts the text and later ones follow a comma, so two winners read "A, B"
        // and no winners give an empty cell.
        for (const CStringUtf8& name : game.m_winners)
            text = text.empty() ? name : text + ", " + name;
        return text;
    }
    if (columnId == "hand_cards")
        return utils::cardsSetText(game.m_handCards);
    return CStringUtf8();
}

CStringUtf8 CTableGameSelectorDialog::gridRowColData(scl::CGrid*, int row, const CStringUtf8& columnId)
{
    return cellText(row, columnId);
}

void CTableGameSelectorDialog::gridSortChanged(scl::CGrid*, const CStringUtf8& columnId, bool ascending)
{
    // Only the order of the data changes here; the remembered game id is left alone.
    m_data.sort(columnId, ascending);
}

void CTableGameSelectorDialog::gridSelChanged(scl::CGrid*, int row, int)
{
    // A grid's reload reports the row it kept, which may now hold another game (gridEndUpdate).
    if (!m_gridUpdating)
        m_selectedGameId =
            row >= 0 && size_t(row) < m_data.games().size() ? m_data.games()[size_t(row)].m_gameId : 0;
    EnableControls();
}

void CTableGameSelectorDialog::gridBeginUpdate(scl::CGrid*)
{
    // From here until gridEndUpdate, selection reports do not overwrite the remembered game.
    m_gridUpdating = true;
}

void CTableGameSelectorDialog::gridEndUpdate(scl::CGrid* g)
{
    // Reset before selectRow below, so that a selection report it causes is treated as a real one
    // again.
    m_gridUpdating = false;
    // Updates of the grid that is not in use, or of one without a window, must not move the
    // selection.
    if (g != &grid() || !g->isWindow())
        return;
    int row = -1;
    // Finds the remembered game in its new place: if it was in row 2 and a newer game now sorts
    // above it, the selection moves to row 3. Id 0 skips the search.
    for (size_t i = 0; m_selectedGameId != 0 && i < m_data.games().size(); ++i)
        if (m_data.games()[i].m_gameId == m_selectedGameId)
            row = int(i);
    // The game has left the list, so it is forgotten, and the row -1 passed on below removes the
    // selection.
    if (row < 0)
        m_selectedGameId = 0;
    // Selecting only on a difference avoids a needless selection change when the row is already
    // right.
    if (row != g->selectedRow())
        g->selectRow(row);
    EnableControls();
}

void CTableGameSelectorDialog::gridRowDblClicked(scl::CGrid*, int, int)
{
    // Uses the grid's selected row rather than the row passed in, since formClosed opens the
    // selected one.
    if (grid().isWindow() && grid().selectedRow() >= 0)
        closeDialog(kShowId);
}

void CTableGameSelectorDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    // Ids other than these two are ignored. The id becomes the dialog result that formMayClose and
    // formClosed test.
    if (id == kShowId || id == kCloseId)
        closeDialog(id);
}

} // namespace Poker::forms
