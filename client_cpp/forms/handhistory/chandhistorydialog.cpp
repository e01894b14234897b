/*
 * Runs the dialog that lists a player's past cash hands on one tab and past tournaments on two
 * others, with an optional grid for the hands of the chosen tournament. Requests go out through
 * the history services with this dialog as requester; queueNotification receives the answers and
 * passes the records to the setter of the matching list. The setters keep what falls within the
 * requested days, decide which hands belong to cash tables and which to a tournament, and refresh
 * the grids. The grids then read texts, icons and replay panels back through callbacks that index
 * the same row vectors. Replay panels sit inside grid cells, so they have to go before the rows or
 * the grid behind them.
 */
#include "forms/handhistory/chandhistorydialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/handhistory/chandhistorycashtableslistitembuiltinpanel.h"
#include "forms/handhistory/chandhistorycomparator.h"
#include "forms/handhistory/chandhistoryfiltercombinedpanel.h"
#include "forms/handhistory/handhistorycells.h"
#include "forms/handhistory/handhistoryservices.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cresloader.h"
#include "gui/ui/popups.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/private/qtcustomheaderview.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/ttfilter.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QTableView>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_handHistoryLogger("Forms.HandHistory");

// Type ids of the requests whose answers queueNotification handles. It compares them with the
// request carried as the notification's second message, not with the answer.
constexpr int kHistoryGetHandsHistory = 138;
constexpr int kHistoryLobbyTournamentInfo = 48;
constexpr int kHistoryTournamentsRequest = 356;
constexpr unsigned kHistoryButtonFlags = 0x0B;
// Given to loadGrid for the two tournament grids, which stay out of sight until selectHistoryType
// shows one of them.
constexpr unsigned kHistoryHiddenFlag = 0x40;

// Returns a reference to the pointer, so instance() can fill it and the destructor can clear it
// through the same function. Once it is cleared, a later instance() builds a new dialog instead of
// handing out a dead one.
CHandHistoryDialog*& historySingleDialog()
{
    static CHandHistoryDialog* dialog = nullptr;
    return dialog;
}

// Null while there are no lobby data sources; the filter code below tests for that and treats the
// tables as unknown.
const cdm::CTablesStore* historyTablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources != nullptr ? sources->tablesStore() : nullptr;
}

// The tournament a hand's table belongs to: the tables store's record, else the tournament
// whose table list holds it; 0 for a cash table, -1 when nothing places it.
int64_t tableTournament(uint32_t tableId)
{
    // The result is 64 bits wide so that -1 stays apart from the whole range of uint32_t
    // tournament ids. Callers rely on the difference: 0 means cash for certain, while -1 leaves
    // the hand to claimingTournament.
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    if (tables != nullptr && tables->hasTable(tableId))
    {
        // A table kept only for a replay (game type 0) tells nothing of its tournament.
        const CTableInfoPermanent table = tables->getTableInfoPermanent(tableId);
        // A real record settles the question, including when m_tour is 0 for a cash table, so the
        // search through the tournaments is skipped.
        if (table.m_gameType != 0)
            return table.m_tour;
    }
    // Reached for tables the store lacks or keeps without a game type. The scan reads the table
    // list of one tournament after another and runs once per hand, so its cost grows with hands
    // times tournaments.
    const cdm::CTournamentsStore* tournaments = sources != nullptr ? sources->tournamentsStore() : nullptr;
    if (tournaments != nullptr)
        for (uint32_t id : tournaments->getTournamentIds())
        {
            const std::vector<uint32_t> ids = tournaments->getIntList(id);
            if (std::find(ids.begin(), ids.end(), tableId) != ids.end())
                return id;
        }
    return -1;
}

// The tournament of the player's history that an unplaced hand belongs to, or 0. The room's hand
// record names no tournament and the data model forgets a finished tournament's tables, so a hand
// at a table nothing places goes to the tournament it is named after (a tournament table carries
// the tournament's name) that started last at or before the hand; only a tournament whose tables
// the client no longer holds claims hands this way.
uint32_t claimingTournament(const CHandHistoryRec& hand,
                            const std::vector<CHistoryPlayerInTournamentRec>& entries)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* tournaments = sources != nullptr ? sources->tournamentsStore() : nullptr;
    // Start times are compared as text, which gives the right order as long as both sides use the
    // same layout with the year first and leading zeros.
    const std::string start(hand.m_gameStart.c_str(), hand.m_gameStart.size());
    const CHistoryPlayerInTournamentRec* best = nullptr;
    for (const CHistoryPlayerInTournamentRec& entry : entries)
    {
        // An entry without a name is passed over, otherwise it would match a hand whose table name
        // is empty too.
        if (entry.m_tournamentName.empty() || entry.m_tournamentName != hand.m_tableName)
            continue;
        const std::string started(entry.m_startDate.c_str(), entry.m_startDate.size());
        // A missing time on either side rules the entry out, because empty text sorts before real
        // times and would make the comparison meaningless.
        if (started.empty() || start.empty() || started > start)
            continue;
        // The latest start wins. With two tournaments of the same name started at 10:00 and 14:00,
        // a hand from 15:00 goes to the second and a hand from 12:00 to the first. On equal starts
        // the entry met first stays.
        if (best == nullptr || started > std::string(best->m_startDate.c_str()))
            best = &entry;
    }
    if (best == nullptr)
        return 0;
    // When the client still lists tables for the best match, tableTournament would have found this
    // hand's table among them, so the shared name is no proof. There is no second try with an
    // earlier tournament of the same name.
    if (tournaments != nullptr && !tournaments->getIntList(best->m_tournamentId).empty())
        return 0;
    return best->m_tournamentId;
}

// "YYYY-MM-DD" of a picker (empty without one).
CStringUtf8 historyPickerDate(const scl::IDateTimePicker* picker)
{
    // A picker the skin does not have yields empty text, which inPickedRange reads as no limit on
    // that side.
    if (picker == nullptr || !scl::WIN(picker)->isWindow())
        return CStringUtf8();
    const std::string iso = picker->dateIso().c_str();
    // The first ten characters are the day; a time behind it would upset the text comparisons with
    // other days.
    return CStringUtf8(iso.substr(0, 10));
}

} // namespace

// The control objects are made here, but their windows come while the skin loads, and some only
// when the skin has a node for them. That is why later code asks exists() or hasGrid() before it
// touches a control.
CHandHistoryDialog::CHandHistoryDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false),
      m_tabCash(scl::IButton::createInstance(0, this)), m_tabScheduled(scl::IButton::createInstance(0, this)),
      m_tabSng(scl::IButton::createInstance(0, this)),
      m_dateFrom(scl::IDateTimePicker::createInstance(0, this, scl::IDateTimePicker::kDate)),
      m_dateTo(scl::IDateTimePicker::createInstance(0, this, scl::IDateTimePicker::kDate)),
      m_lblFrom(scl::IStatic::createInstance(0, nullptr)), m_lblTo(scl::IStatic::createInstance(0, nullptr)),
      m_btnRequest(scl::IButton::createInstance(0, this)), m_btnView(scl::IButton::createInstance(0, this)),
      m_btnReplay(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this)),
      m_lstCashTables(std::make_unique<scl::CGrid>(this)), m_lstScheduled(std::make_unique<scl::CGrid>(this)),
      m_lstSng(std::make_unique<scl::CGrid>(this)), m_lstTournTables(std::make_unique<scl::CGrid>(this))
{
    for (scl::IButton* tab : {m_tabCash.get(), m_tabScheduled.get(), m_tabSng.get()})
        tab->setCheckable(true);
    m_closeOnEscape = true;
    m_deleteOnClose = true;
    // Paired with unregisterPopUp in the destructor, so the registration does not outlast the
    // dialog.
    gui::registerPopUp(this);
}

CHandHistoryDialog::~CHandHistoryDialog()
{
    gui::unregisterPopUp(this);
    killTimer(kTournamentHandsTimerId);
    // The panels go while the grids and their cells still exist, since releasing a cell needs the
    // grid's view.
    destroyCashTablesPanels();
    destroyTournamentTablesPanels();
    destroyFilterPanel();
    // Cleared only when it points at this object, so another dialog held there is left alone.
    // instance() also depends on this to notice a start-up that destroyed the dialog.
    if (historySingleDialog() == this)
        historySingleDialog() = nullptr;
    // Named with its class because a call from a destructor cannot reach an override in a derived
    // class. It may run a second time after an earlier close, which the exists() tests and the
    // empty panel maps allow.
    CHandHistoryDialog::destroyWindow();
}

CHandHistoryDialog* CHandHistoryDialog::instance(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump)
{
    // A reference, not a copy: when the destructor clears the shared pointer during start-up, this
    // name sees it too.
    CHandHistoryDialog*& dialog = historySingleDialog();
    if (dialog == nullptr)
        dialog = new CHandHistoryDialog(dataModel, pump);
    // A dialog that already has its window is returned as it is, with its tab, days and rows kept.
    if (!dialog->isWindow())
    {
        // Keeps the address for the comparison below. After createTopLevelForm the object may be
        // deleted, so made is compared but not dereferenced.
        CHandHistoryDialog* made = dialog;
        made->createTopLevelForm(nullptr);
        if (historySingleDialog() != made)
            return nullptr; // start-up failed and the dialog is gone
    }
    return dialog;
}

// Unlike instance(), this creates nothing and returns null when there is no dialog.
CHandHistoryDialog* CHandHistoryDialog::existing()
{
    return historySingleDialog();
}

gui::CResLoader& CHandHistoryDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CHandHistoryDialog::stringBundle() const
{
    return clientStrings();
}

// Looked up on each call rather than stored, and it can be null, so the callers test the result
// before use.
IHandHistoryServices* CHandHistoryDialog::services()
{
    return handHistoryServices(notificationSink().dataModelPtr());
}

// A control object without a window counts as absent. This is how the rest of the code finds out
// what the loaded skin offers.
bool CHandHistoryDialog::exists(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The skin defines a grid's columns, so features such as replay panels depend on whether their
// column is there.
bool CHandHistoryDialog::hasColumn(const scl::CGrid* grid, const char* columnId)
{
    return grid != nullptr && grid->findColumn(columnId) >= 0;
}

scl::IButton* CHandHistoryDialog::tabButton(int tabId) const
{
    switch (tabId)
    {
    case kCashTabId:
        return m_tabCash.get();
    case kScheduledTabId:
        return m_tabScheduled.get();
    case kSngTabId:
        return m_tabSng.get();
    default:
        return nullptr;
    }
}

// --- skin -------------------------------------------------------------------------------------

void CHandHistoryDialog::loadDatePicker(const char* path, int id, const char* labelPath,
                                        const char* labelTextId, scl::IDateTimePicker& picker,
                                        scl::IStatic& label)
{
    // Callable again for another skin: it loads the picker and its label, or removes the label
    // when the new skin has no picker.
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 base = skinPath();
    if (!checkControlNode(path, scl::WIN(&picker)))
    {
        // Without a picker its label has nothing to describe, so a label window left from an
        // earlier skin is destroyed as well.
        checkControlNode("/nonexistent-node", scl::WIN(&label));
        if (exists(scl::WIN(&label)))
            scl::WIN(&label)->destroyWindow();
        return;
    }
    loader.loadDateTimePicker(this, id, base + path, 0, picker);
    // The same locale format serves the picker's display and the hint in the label, so what the
    // user reads matches what the picker accepts.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    picker.setDisplayFormat(true, CStringUtf8(format.toStdString()));
    if (checkControlNode(labelPath, scl::WIN(&label)))
    {
        loader.loadStatic(this, -1, base + labelPath, 0, CStringUtf8(), label);
        QString text = QString::fromStdString(getText(labelTextId).c_str());
        // A format such as dd/MM/yyyy appears in the label as DD/MM/YYYY. A text without %1 stays
        // unchanged.
        text.replace(QStringLiteral("%1"), format.toUpper());
        scl::WIN(&label)->setText(CStringUtf8(text.toStdString()));
    }
}

void CHandHistoryDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(getText("dlg.hands-history.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    const struct
    {
        const char* node;
        int id;
        const char* text;
        scl::IButton* button;
    } tabs[] = {
        {"/history_type_tabs/cash-tables", kCashTabId, "dlg.hands-history.tab.cash-tables", m_tabCash.get()},
        {"/history_type_tabs/scheduled", kScheduledTabId, "dlg.hands-history.tab.scheduled",
         m_tabScheduled.get()},
        {"/history_type_tabs/sng", kSngTabId, "dlg.hands-history.tab.sng", m_tabSng.get()}};
    // Read before the loop. Tested inside it, the group would stop being empty after the first tab
    // and the other two would be left out. On a later load it is false, so no tab is added twice.
    const bool firstLoad = m_historyTypeTabs.isEmpty();
    for (const auto& tab : tabs)
    {
        if (!checkControlNode(tab.node, scl::WIN(tab.button)))
            continue;
        loader.loadButton(this, tab.id, path + tab.node, kHistoryButtonFlags, getText(tab.text), *tab.button);
        tab.button->setCheckable(true);
        if (firstLoad)
            m_historyTypeTabs.add({tab.button});
    }
    loadDatePicker("/date_from", kDateFromId, "/lbl_from", "dlg.hands-history.lbl-from", *m_dateFrom,
                   *m_lblFrom);
    loadDatePicker("/date_to", kDateToId, "/lbl_to", "dlg.hands-history.lbl-to", *m_dateTo, *m_lblTo);
    // The request button is kept only with at least one date picker. Its absence switches the
    // dialog to another mode, where selectHistoryType asks for a tab's list when the tab is
    // opened.
    if (exists(scl::WIN(m_dateFrom.get())) || exists(scl::WIN(m_dateTo.get())))
        loader.loadButton(this, kRequestId, path + "/btn_request", kHistoryButtonFlags,
                          getText("dlg.hands-history.btn-request"), *m_btnRequest);
    else if (exists(scl::WIN(m_btnRequest.get())))
        scl::WIN(m_btnRequest.get())->destroyWindow();
    loadFilterPanel();
    // Emptied first so that pictures of a former skin do not stay. An empty matrix later means
    // that no card icons are offered and the cell text is told so.
    m_cardImages.clear();
    // The card pictures, when the dialog's node has them.
    if (!loader.loadImageMatrix(path, m_cardImages, "cards", CStringUtf8()))
        m_cardImages.clear();
    // The grid for a tournament's hands is the only optional one, so code that uses it tests
    // hasGrid first. It shares its title prefix with the cash grid because both show hands.
    const struct
    {
        const char* node;
        int id;
        const char* titles;
        scl::CGrid* grid;
        bool optional;
        bool hidden;
    } grids[] = {
        {"/lst_cash_tables", kCashGridId, "dlg.hands-history.lst-report.hdr.", m_lstCashTables.get(), false,
         false},
        {"/lst_scheduled", kScheduledGridId, "dlg.hands-history.lst-report-scheduled.hdr.",
         m_lstScheduled.get(), false, true},
        {"/lst_sng", kSngGridId, "dlg.hands-history.lst-report-sng.hdr.", m_lstSng.get(), false, true},
        {"/lst_tourn_tables", kTournamentHandsGridId, "dlg.hands-history.lst-report.hdr.",
         m_lstTournTables.get(), true, false}};
    for (const auto& g : grids)
    {
        if (g.optional && !checkControlNode(g.node, g.grid))
            continue;
        loader.loadGrid(this, g.id, path + g.node, g.hidden ? kHistoryHiddenFlag : 0, *g.grid);
        setGridColumnTitles(*g.grid, g.titles);
        // A last "control" column keeps its width.
        const int control = g.grid->findColumn("control");
        // The stretch is switched off only when the control column is the last one: with seven
        // columns that is index 6. At index 3 the last column is a different one and may still
        // stretch.
        if (control >= 0 && control == int(g.grid->columns().size()) - 1 && g.grid->tableView() != nullptr)
            g.grid->tableView()->horizontalHeader()->setStretchLastSection(false);
    }
    // The view and replay buttons depend on the skin, while the close button further down is
    // loaded without a test.
    if (checkControlNode("/btn_view", scl::WIN(m_btnView.get())))
        loader.loadButton(this, kViewId, path + "/btn_view", kHistoryButtonFlags,
                          getText("common-string.button.view"), *m_btnView);
    if (checkControlNode("/btn_replay", scl::WIN(m_btnReplay.get())))
        loader.loadButton(this, kReplayId, path + "/btn_replay", kHistoryButtonFlags,
                          getText("dlg.hands-history.button.replay"), *m_btnReplay);
    loader.loadButton(this, kCloseId, path + "/btn_close", kHistoryButtonFlags,
                      getText("common-string.button.close"), *m_btnClose);
}

void CHandHistoryDialog::loadFilterPanel()
{
    // The old panel goes first, so a second load does not leave two. A skin without the panel's
    // node then leaves the dialog with no filter, and applyCashTablesFilter shows the whole cash
    // list.
    destroyFilterPanel();
    const CStringUtf8 panelPath = skinPath() + "/handhistory_filter_panel";
    if (!resLoader().hasNode(panelPath))
        return;
    cdm::IClientSessionState* session = notificationSink().dataModelPtr();
    cc::CNotificationPump* pump = notificationPump();
    // The panel's callbacks hold a bare pointer to this dialog, so the panel must not outlive it.
    // formClosed, destroyWindow and the destructor therefore call destroyFilterPanel.
    m_filterPanel = createPanel(
        this,
        [this, session, pump, panelPath]() -> gui::IPokerPanel*
        {
            return createHandHistoryFilterPanel(
                session, pump, [this](utils::TTFilter*) { applyCashTablesFilter(); },
                [this](IFilterPanel* panel) { filterLayoutChanged(panel); }, panelPath);
        },
        true, false);
    if (m_filterPanel == nullptr)
        return;
    CHandHistoryFilterCombinedPanel* panel = handHistoryFilterPanel(m_filterPanel);
    // The panel is resized when loadFiltersVisibility() and isCollapsed() give the same answer:
    // both true compares false with true, both false compares true with false. Without a combined
    // panel the defaults are false and true, so it is resized as well.
    const bool visible = panel != nullptr && !panel->loadFiltersVisibility();
    const bool collapsed = panel == nullptr || panel->isCollapsed();
    if (visible != collapsed)
        if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(m_filterPanel))
            dialog->ResizeControls();
    scl::WIN(m_filterPanel)->showWindow(true);
}

void CHandHistoryDialog::filterLayoutChanged(IFilterPanel* panel)
{
    // The cash grid keeps its bottom edge: it starts below the panel, however tall.
    if (!hasGrid(m_lstCashTables.get()) || m_filterPanel == nullptr || panel == nullptr)
        return;
    scl::IWindow* window = scl::WIN(m_filterPanel);
    if (!exists(window))
        return;
    scl::CPosition place = scl::CTRL(m_lstCashTables.get())->position();
    const scl::CPosition band = window->windowGeometry();
    // The bottom edge is fixed before the top moves. A grid at y 80 with height 400 ends at 480; a
    // panel at y 40 with height 60 gives a top of 104, so the new height is 376.
    const int bottom = place.y + place.height;
    const int top = band.y + band.height + 4;
    // Nothing is done when the top is already right or when 40 units or less would remain. With a
    // bottom of 480, a top of 440 or more leaves the grid where it is.
    if (top == place.y || top >= bottom - 40)
        return;
    place.y = top;
    place.height = bottom - top;
    scl::CTRL(m_lstCashTables.get())->setPosition(place);
}

void CHandHistoryDialog::destroyFilterPanel()
{
    if (m_filterPanel != nullptr)
        gui::IPokerDialog::destroyPanel(m_filterPanel);
}

void CHandHistoryDialog::InitDialog()
{
    // On failure the dialog may already be deleted, so nothing of this object may be touched after
    // the early return.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // False means descending, which puts the latest hands and tournaments at the top.
    m_lstCashTables->setSortColumn("game_stamp", false);
    m_lstScheduled->setSortColumn("start", false);
    m_lstSng->setSortColumn("start", false);
    if (hasGrid(m_lstTournTables.get()))
        m_lstTournTables->setSortColumn("game_stamp", false);
    // 2592000 seconds are 30 days of 86400 seconds. The moment is converted to local time before
    // its day is taken; opened at noon on the 31st of a month, the range starts on the 1st.
    if (exists(scl::WIN(m_dateFrom.get())))
        m_dateFrom->setDate(QDateTime::currentDateTimeUtc().addSecs(-2592000).toLocalTime().date());
    if (exists(scl::WIN(m_dateTo.get())))
        m_dateTo->setDate(QDate::currentDate());
    // Answers that come before any request are kept to the pickers' days too.
    m_lastDateFrom = historyPickerDate(m_dateFrom.get());
    m_lastDateTo = historyPickerDate(m_dateTo.get());
    // The first tab the skin has is opened, cash before the others. With none of them currentTab()
    // stays -1 and no request is sent.
    for (int tab : {kCashTabId, kScheduledTabId, kSngTabId})
        if (exists(scl::WIN(tabButton(tab))))
        {
            // Without a request button this call sends the first request itself; with one, the
            // step after the loop does it.
            selectHistoryType(tab);
            break;
        }
    // With a Show button too, the list of the opening tab is asked for as the dialog opens; the
    // button asks again for other days.
    if (exists(scl::WIN(m_btnRequest.get())) && currentTab() != -1)
        requestHistory();
    if (exists(scl::WIN(m_btnRequest.get())))
        scl::WIN(m_btnRequest.get())->setFocus();
    else if (scl::CGrid* grid = currentTabGrid(); hasGrid(grid))
        grid->setFocus();
    enableControlsNow();
}

void CHandHistoryDialog::ReloadSkin(bool updateScale)
{
    // Panels and rows go before the base class reloads the skin, because the panels live in cells
    // of the grids being loaded again. Clearing the rows first would leave panels for hands that
    // are no longer listed.
    destroyCashTablesPanels();
    clearCashTablesRows();
    destroyTournamentTablesPanels();
    clearTournamentTablesRows();
    gui::CWidgetPokerDialog::ReloadSkin(updateScale);
    // The hand rows were dropped above, so the current tab's list is fetched again to fill the
    // reloaded grid.
    requestHistory();
}

void CHandHistoryDialog::formClosed(int result)
{
    // Stopped first, so that a pending selection cannot send a request from a dialog that is
    // closing.
    killTimer(kTournamentHandsTimerId);
    destroyCashTablesPanels();
    clearCashTablesRows();
    destroyTournamentTablesPanels();
    clearTournamentTablesRows();
    destroyFilterPanel();
    gui::CWidgetPokerDialog::formClosed(result);
}

void CHandHistoryDialog::destroyWindow()
{
    // Panels are children of grid cells and go before the grids. Repeated calls do no harm, since
    // destroyPanels returns at once for an empty map.
    destroyCashTablesPanels();
    destroyTournamentTablesPanels();
    destroyFilterPanel();
    for (scl::IWindow* w :
         {scl::WIN(m_tabCash.get()), scl::WIN(m_tabScheduled.get()), scl::WIN(m_tabSng.get()),
          scl::WIN(m_dateFrom.get()), scl::WIN(m_dateTo.get()), scl::WIN(m_lblFrom.get()),
          scl::WIN(m_lblTo.get()), scl::WIN(m_btnRequest.get()), scl::WIN(m_btnView.get()),
          scl::WIN(m_btnReplay.get()), scl::WIN(m_btnClose.get()),
          static_cast<scl::IWindow*>(m_lstCashTables.get()), static_cast<scl::IWindow*>(m_lstScheduled.get()),
          static_cast<scl::IWindow*>(m_lstSng.get()), static_cast<scl::IWindow*>(m_lstTournTables.get())})
        if (exists(w))
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

// --- tabs and requests ------------------------------------------------------------------------

scl::CGrid* CHandHistoryDialog::currentTabGrid() const
{
    // Null when no tab is selected, for instance with a skin that has none; callers test the
    // result through hasGrid.
    switch (currentTab())
    {
    case kCashTabId:
        return m_lstCashTables.get();
    case kScheduledTabId:
        return m_lstScheduled.get();
    case kSngTabId:
        return m_lstSng.get();
    default:
        return nullptr;
    }
}

bool CHandHistoryDialog::isTournamentTab() const
{
    return currentTab() == kScheduledTabId || currentTab() == kSngTabId;
}

void CHandHistoryDialog::selectHistoryType(int tabId)
{
    // Choosing the open tab again changes nothing and sends no request. A tab the skin lacks
    // cannot be chosen.
    if (currentTab() == tabId || !exists(scl::WIN(tabButton(tabId))))
        return;
    // Comes before the rest because currentTabGrid() and requestHistory() below read the current
    // tab.
    m_historyTypeTabs.push(tabId);
    killTimer(kTournamentHandsTimerId);
    // Forgetting the tournament also makes the gridSelChanged call at the end see a new choice.
    // With the old id kept, coming back to the same row would fetch no hands.
    m_selectedTournamentId = 0;
    const bool cash = tabId == kCashTabId;
    const bool tournaments = !cash;
    const bool tournamentHands = hasGrid(m_lstTournTables.get());
    if (m_filterPanel != nullptr && exists(scl::WIN(m_filterPanel)))
        scl::WIN(m_filterPanel)->showWindow(cash);
    const auto show = [](scl::IWindow* window, bool on)
    {
        if (exists(window))
            window->showWindow(on);
    };
    show(m_lstCashTables.get(), cash);
    show(m_lstScheduled.get(), tabId == kScheduledTabId);
    show(m_lstSng.get(), tabId == kSngTabId);
    // Shown only where hands can be listed: on the cash tab, or on a tournament tab when the skin
    // has the grid for tournament hands.
    show(scl::WIN(m_btnReplay.get()), cash || tournamentHands);
    show(m_lstTournTables.get(), tournaments);
    clearTournamentTablesRows();
    if (!exists(scl::WIN(m_btnRequest.get())))
    {
        IHandHistoryServices* svc = services();
        // A list is requested when its tab is opened empty, unless an answer is still due. Both
        // tournament tabs test the shared m_allTournamentRows, because one answer fills both and
        // moving between them needs no new request.
        if (cash && m_cashTablesRows.empty() && (svc == nullptr || !svc->isHandsHistoryPending()))
            requestHistory();
        else if (tournaments && m_allTournamentRows.empty() &&
                 (svc == nullptr || !svc->isTournamentHistoryPending()))
            requestHistory();
    }
    // The grid may still have its row selected from an earlier visit and then has no change to
    // report, so the selection is passed on by hand to load that tournament's hands.
    if (tournaments && tournamentHands)
        if (scl::CGrid* grid = currentTabGrid(); hasGrid(grid) && grid->selectedRow() >= 0)
            gridSelChanged(grid, grid->selectedRow(), -1);
    enableControlsNow();
}

void CHandHistoryDialog::requestHistory()
{
    const CStringUtf8 from = historyPickerDate(m_dateFrom.get());
    const CStringUtf8 to = historyPickerDate(m_dateTo.get());
    // New days make both kinds of list out of date. With the same days only the lists of the
    // current kind are emptied and the others keep their rows.
    const bool changed = from != m_lastDateFrom || to != m_lastDateTo;
    // Stored before the request goes out: inPickedRange checks the answer against these days, not
    // against what the pickers show by then.
    m_lastDateFrom = from;
    m_lastDateTo = to;
    const bool cash = currentTab() == kCashTabId;
    if (changed || cash)
    {
        m_cashAnswer.clear();
        m_allCashTablesRows.clear();
        if (!m_cashTablesRows.empty())
        {
            // The panels are released while their cells still match the rows, and only then are
            // the rows cleared.
            destroyCashTablesPanels();
            m_cashTablesRows.clear();
            refreshGrid(m_lstCashTables.get());
        }
    }
    if (changed || isTournamentTab())
    {
        m_allTournamentRows.clear();
        for (auto [rows, grid] :
             {std::pair{&m_scheduledRows, m_lstScheduled.get()}, std::pair{&m_sngRows, m_lstSng.get()}})
            if (!rows->empty())
            {
                rows->clear();
                refreshGrid(grid);
            }
        clearTournamentTablesRows();
    }
    // The lists are already empty at this point, so without services the dialog shows nothing
    // rather than rows of the previous days.
    IHandHistoryServices* svc = services();
    if (svc == nullptr)
        return;
    // The cast matters. queueNotification compares addresses after the same cast, and with several
    // base classes a plain this turned into a void pointer could be a different address, so the
    // answers would not be recognised.
    const void* requester = static_cast<cc::IQueuedNotificationSink*>(this);
    if (cash)
    {
        // Hands and tournaments are answered separately and in no fixed order. setTournamentRows
        // therefore sorts the cash answer out again when the tournaments come second.
        svc->requestHandsHistory(0, requester);
        // The history's tournaments tell a finished tournament's hands from cash hands.
        if (m_allTournamentRows.empty() && !svc->isTournamentHistoryPending())
            svc->requestTournamentHistory(requester);
    }
    else if (currentTab() != -1)
        svc->requestTournamentHistory(requester);
}

// Both limits are included and an empty one leaves its side open. The time is cut to its day
// first: a hand at 23:59 on the last day would otherwise be longer text than the limit, sort after
// it and be dropped.
bool CHandHistoryDialog::inPickedRange(const CStringUtf8& serverTime) const
{
    const std::string day = std::string(serverTime.c_str()).substr(0, 10);
    if (!m_lastDateFrom.empty() && day < std::string(m_lastDateFrom.c_str()))
        return false;
    if (!m_lastDateTo.empty() && day > std::string(m_lastDateTo.c_str()))
        return false;
    return true;
}

void CHandHistoryDialog::setCashTablesHistory(const std::vector<CHandHistoryRec>& records)
{
    // Keeps the unfiltered answer, so the cash list can be built anew once the tournaments are
    // known. setTournamentRows passes m_cashAnswer itself, and the test skips the copy onto
    // itself.
    if (&records != &m_cashAnswer)
        m_cashAnswer = records;
    m_allCashTablesRows.clear();
    for (const CHandHistoryRec& hand : records)
    {
        // Hands are placed by the day they ended, while tournament entries are placed by the day
        // they started.
        if (!inPickedRange(hand.m_gameEnd))
            continue;
        // Three results are possible: 0 keeps the hand, a tournament id drops it, and -1 keeps it
        // only if claimingTournament also finds nothing.
        const int64_t tournament = tableTournament(hand.m_tableId);
        // A hand nothing places is a cash hand unless a tournament of the history claims it.
        if (tournament == 0 || (tournament < 0 && claimingTournament(hand, m_allTournamentRows) == 0))
            m_allCashTablesRows.push_back(hand);
    }
    m_cashTablesRows.clear();
    applyCashTablesFilter();
}

void CHandHistoryDialog::applyCashTablesFilter()
{
    CHandHistoryFilterCombinedPanel* panel = handHistoryFilterPanel(m_filterPanel);
    const utils::TTFilter* filter = panel != nullptr ? panel->filter() : nullptr;
    // Has to come before the rows change, because the panels were made for the hands of the old
    // list.
    destroyCashTablesPanels();
    m_cashTablesRows.clear();
    // A skin without the filter panel shows the whole list.
    if (filter == nullptr)
    {
        m_cashTablesRows = m_allCashTablesRows;
    }
    else
    {
        const cdm::CTablesStore* tables = historyTablesStore();
        for (const CHandHistoryRec& hand : m_allCashTablesRows)
        {
            CTableInfo table;
            if (tables != nullptr && tables->hasTable(hand.m_tableId))
                table = tables->getTableInfo(hand.m_tableId);
            // A table the store does not know, or keeps only for a replay (game type 0).
            if (tables == nullptr || !tables->hasTable(hand.m_tableId) || table.m_gameType == 0)
            {
                // The filter judges table records, so one is put together from the hand itself.
                // The small blind is taken as a third of the pot: a pot of 300 gives 100.
                table = CTableInfo();
                table.m_tableId = hand.m_tableId;
                table.m_name = hand.m_tableName;
                table.m_gameType = 'H';
                table.m_smallBlind = hand.m_gamePot / 3;
            }
            if (filter->matchTable(table))
                m_cashTablesRows.push_back(hand);
        }
    }
    scl::CGrid* grid = m_lstCashTables.get();
    refreshGrid(grid);
    // A selection that is still there is kept. No selection report is needed, because the cash
    // list has no second list that depends on it.
    if (hasGrid(grid) && !m_cashTablesRows.empty() && grid->selectedRow() < 0)
        selectFirstRow(grid, false);
    enableControlsNow();
}

void CHandHistoryDialog::setTournamentRows(const std::vector<CHistoryPlayerInTournamentRec>& records)
{
    m_allTournamentRows.clear();
    m_scheduledRows.clear();
    m_sngRows.clear();
    for (const CHistoryPlayerInTournamentRec& entry : records)
    {
        if (!inPickedRange(entry.m_startDate))
            continue;
        m_allTournamentRows.push_back(entry);
        // Entries of other types show up in neither grid but stay in m_allTournamentRows, where
        // they can still claim hands and keep them off the cash list.
        if (entry.m_tournamentType == 'S')
            m_scheduledRows.push_back(entry);
        else if (entry.m_tournamentType == 'G')
            m_sngRows.push_back(entry);
    }
    for (auto [rows, grid] :
         {std::pair{&m_scheduledRows, m_lstScheduled.get()}, std::pair{&m_sngRows, m_lstSng.get()}})
    {
        refreshGrid(grid);
        // Here the selection is reported, since it decides which tournament's hands are fetched.
        // Of the two grids only the one on the open tab has an effect, as gridSelChanged ignores
        // the other.
        if (hasGrid(grid) && !rows->empty() && grid->selectedRow() < 0)
            selectFirstRow(grid, true);
    }
    // The cash list again, without the hands a tournament now claims.
    if (!m_cashAnswer.empty())
        setCashTablesHistory(m_cashAnswer);
    enableControlsNow();
}

void CHandHistoryDialog::setTournamentTableRows(const std::vector<CHandHistoryRec>& records)
{
    // The answer is not limited to one tournament, so the rows are picked by the tournament chosen
    // now, even if the choice has changed since the request.
    destroyTournamentTablesPanels();
    m_tournamentTableRows.clear();
    // Only the hands whose table belongs to the chosen tournament, or that it claims by name and
    // time once its tables are gone; others are left out.
    for (const CHandHistoryRec& hand : records)
    {
        // Without a chosen tournament the list stays empty. The test is needed because 0 is also
        // the result for cash tables and for unclaimed hands, which would otherwise match an id of
        // 0.
        if (m_selectedTournamentId == 0)
            break;
        const int64_t tournament = tableTournament(hand.m_tableId);
        if (tournament == int64_t(m_selectedTournamentId) ||
            (tournament < 0 && claimingTournament(hand, m_allTournamentRows) == m_selectedTournamentId))
            m_tournamentTableRows.push_back(hand);
    }
    scl::CGrid* grid = m_lstTournTables.get();
    refreshGrid(grid);
    if (hasGrid(grid) && !m_tournamentTableRows.empty() && grid->selectedRow() < 0)
        selectFirstRow(grid, false);
    enableControlsNow();
}

// The row vectors are filled in the order of the answer, so a refresh goes through the grid's
// current sort, and gridSortChanged puts the vector in order.
void CHandHistoryDialog::refreshGrid(scl::CGrid* grid)
{
    if (hasGrid(grid))
        grid->applySortIndicator();
}

// The caller makes sure that the grid exists and has at least one row.
void CHandHistoryDialog::selectFirstRow(scl::CGrid* grid, bool reportSelection)
{
    grid->selectRow(0);
    // Called directly so that the dependent list is loaded without waiting for the grid to report
    // the selection.
    if (reportSelection)
        gridSelChanged(grid, 0, -1);
    grid->scrollToRow(0);
}

void CHandHistoryDialog::onTimerFired(scl::CTimer* timer)
{
    // Loading the hands waits for this timer, so that moving quickly through the tournaments need
    // not send a request for each row passed.
    if (timer != nullptr && timer->id() == kTournamentHandsTimerId)
    {
        // Stopped before the request, so one selection leads to one request.
        killTimer(kTournamentHandsTimerId);
        // The choice may have been dropped in the meantime, and 0 then means there is nothing to
        // load.
        if (m_selectedTournamentId != 0)
            if (IHandHistoryServices* svc = services())
                svc->requestHandsHistory(0, static_cast<cc::IQueuedNotificationSink*>(this));
        return;
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CHandHistoryDialog::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    // The handling below can lead to the dialog being destroyed. The guard turns null in that
    // case; it also starts out null without a window, so hadWindow is needed to tell the two
    // apart.
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    // Only answers to the dialog's own requests are read here. The first message is the answer and
    // the second the request that caused it.
    if (notification != nullptr && notification->kind() == cdm::CNotification::ntResponse &&
        notification->requester() == static_cast<cc::IQueuedNotificationSink*>(this) &&
        notification->message() != nullptr && notification->secondMessage() != nullptr)
    {
        const CMessage& answer = *notification->message();
        const int request = notification->secondMessage()->typeId();
        // Both the request id and the name of the answer's type must fit. An answer of another
        // type, even to a known request, is left to the base class.
        if (request == kHistoryGetHandsHistory && std::string(answer.type().name().c_str()) == "HandsHistory")
        {
            const auto& recs = answer.elements<CHandHistoryRec>("recs");
            std::vector<CHandHistoryRec> records;
            records.reserve(recs.count());
            for (size_t i = 0; i < recs.count(); ++i)
                records.push_back(recs.at(i));
            // Cash hands and tournament hands come from the same request, so the tab open on
            // arrival decides who gets the records. Either setter picks its own hands out of the
            // full answer.
            if (currentTab() == kCashTabId)
                setCashTablesHistory(records);
            else if (isTournamentTab() && hasGrid(m_lstTournTables.get()))
                setTournamentTableRows(records);
        }
        else if (request == kHistoryTournamentsRequest &&
                 std::string(answer.type().name().c_str()) == "HistoryPlayerInTournamentResponse")
        {
            const auto& items = answer.elements<CHistoryPlayerInTournamentRec>("items");
            std::vector<CHistoryPlayerInTournamentRec> records;
            records.reserve(items.count());
            for (size_t i = 0; i < items.count(); ++i)
                records.push_back(items.at(i));
            setTournamentRows(records);
        }
        else if (request == kHistoryLobbyTournamentInfo &&
                 std::string(answer.type().name().c_str()) == "LobbyTournamentInfo")
        {
            const auto& info = answer.get<CTournamentInfoEx>("info");
            // The second half of viewRow on a tournament tab, which asked for this information in
            // order to open the lobby.
            if (IHandHistoryServices* svc = services())
                svc->showTournamentLobby(info.m_id, info.m_playerRegistered);
        }
    }
    // Once the dialog is gone, even the call to the base class would use a deleted object.
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

// --- rows ---------------------------------------------------------------------------------------

std::vector<CHandHistoryRec>* CHandHistoryDialog::handRows(const scl::CGrid* grid)
{
    // Null for a grid that does not show hands; the grid callbacks use this to tell hands from
    // tournaments. The pointer is not const because gridSortChanged sorts through it.
    if (grid == m_lstCashTables.get())
        return &m_cashTablesRows;
    if (grid == m_lstTournTables.get())
        return &m_tournamentTableRows;
    return nullptr;
}

const std::vector<CHistoryPlayerInTournamentRec>*
CHandHistoryDialog::tournamentRows(const scl::CGrid* grid) const
{
    if (grid == m_lstScheduled.get())
        return &m_scheduledRows;
    if (grid == m_lstSng.get())
        return &m_sngRows;
    return nullptr;
}

// Comes straight from the vectors, so a change to them has to be followed by refreshGrid or the
// grid will work with an old count.
int CHandHistoryDialog::gridRowCount(scl::CGrid* grid)
{
    if (const auto* hands = handRows(grid))
        return int(hands->size());
    if (const auto* entries = tournamentRows(grid))
        return int(entries->size());
    return 0;
}

CStringUtf8 CHandHistoryDialog::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (row < 0)
        return CStringUtf8();
    if (auto* hands = handRows(grid))
    {
        // The grid may ask for a row that has gone since the vector shrank, so the index is
        // checked on each call.
        if (size_t(row) >= hands->size())
            return CStringUtf8();
        // This column has no text. Asking for it has the side effect of creating the row's replay
        // panel or putting an existing one into the cell.
        if (columnId == "control")
        {
            const bool cash = grid == m_lstCashTables.get();
            createTablesListBuiltInPanel(
                grid, row, cash ? "/cash_tables_replay_button_panel" : "/tourn_tables_replay_button_panel",
                *hands, cash ? m_cashTablesPanels : m_tournamentTablesPanels);
            return CStringUtf8();
        }
        // tableMoneyType gives 'R' both for real money and for an unknown table. The test below
        // therefore also requires that nothing places the table, so a table with a known
        // tournament keeps its own money type.
        const CHandHistoryRec& hand = (*hands)[size_t(row)];
        // A tournament hand whose table is gone played for chips.
        if (grid == m_lstTournTables.get() && columnId == "pot" &&
            utils::CHandHistoryComparator::tableMoneyType(historyTablesStore(), hand.m_tableId) == 'R' &&
            tableTournament(hand.m_tableId) < 0)
            return utils::formatFunds(hand.m_gamePot, 'T', true, true, false);
        // The winners by name when the program saw the hand played.
        if (columnId == "winners")
            if (IHandHistoryServices* svc = services())
                if (const std::vector<CStringUtf8> names = svc->handWinners(hand.m_gameId); !names.empty())
                {
                    // The separator is added only once there is text: A alone stays A, while A and
                    // B become "A, B".
                    CStringUtf8 text;
                    for (const CStringUtf8& name : names)
                        text += (text.empty() ? CStringUtf8() : CStringUtf8(", ")) + name;
                    return text;
                }
        // Reached for the winners as well when no names are known for the hand.
        return handCellText(hand, columnId, *this, !m_cardImages.isEmpty(), historyTablesStore());
    }
    if (const auto* entries = tournamentRows(grid))
    {
        if (size_t(row) >= entries->size())
            return CStringUtf8();
        return tournamentCellText((*entries)[size_t(row)], columnId, *this);
    }
    return CStringUtf8();
}

CStringUtf8 CHandHistoryDialog::gridColumnToolTip(scl::CGrid* grid, const CStringUtf8& columnId)
{
    if ((grid == m_lstScheduled.get() || grid == m_lstSng.get()) && columnId == "buy-in")
        return getText("dlg.hands-history.buy-in-tip");
    return scl::IGridEvents::gridColumnToolTip(grid, columnId);
}

void CHandHistoryDialog::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    if (auto* hands = handRows(grid))
    {
        // Sorts the very vector the callbacks index. Row numbers and pointers to hands taken
        // before this call may stand for other hands afterwards, which is why replay panels find
        // their hand by its game id.
        std::sort(hands->begin(), hands->end(),
                  utils::CHandHistoryComparator(columnId, ascending, historyTablesStore()));
        return;
    }
    if (grid == m_lstScheduled.get())
        std::sort(m_scheduledRows.begin(), m_scheduledRows.end(),
                  utils::CHistoryPlayerInTournamentComparator(columnId, ascending));
    else if (grid == m_lstSng.get())
        std::sort(m_sngRows.begin(), m_sngRows.end(),
                  utils::CHistoryPlayerInTournamentComparator(columnId, ascending));
}

void CHandHistoryDialog::gridSelChanged(scl::CGrid* grid, int row, int /*previousRow*/)
{
    // Selections in other grids only update the buttons. So does a tournament selection when the
    // skin has no grid for its hands.
    if (isTournamentTab() && grid == currentTabGrid() && hasGrid(m_lstTournTables.get()))
    {
        const auto* entries = tournamentRows(grid);
        if (row >= 0 && entries != nullptr && size_t(row) < entries->size())
        {
            const uint32_t id = (*entries)[size_t(row)].m_tournamentId;
            // The same tournament reported again, for example after a sort, keeps its hands and
            // starts no new request.
            if (id != m_selectedTournamentId)
            {
                m_selectedTournamentId = id;
                // The former tournament's hands leave at once, so they are not seen under the new
                // selection while the timer runs.
                clearTournamentTablesRows();
                setTimer(kTournamentHandsTimerId, kTournamentHandsDelayMs, false);
            }
        }
        else if (row < 0 && m_selectedTournamentId != 0)
        {
            // Losing the selection also cancels a request that has not been sent yet.
            killTimer(kTournamentHandsTimerId);
            m_selectedTournamentId = 0;
            clearTournamentTablesRows();
        }
    }
    enableControlsNow();
}

void CHandHistoryDialog::gridRowDblClicked(scl::CGrid* grid, int row, int /*col*/)
{
    if (row < 0)
        return;
    auto* hands = handRows(grid);
    // With a replay column a double click replays the hand, on the cash tab as well as for
    // tournament hands. Without it, tournament hands ask for their report just below and cash
    // hands reach viewRow.
    if (hands != nullptr && hasColumn(grid, "control"))
    {
        if (size_t(row) < hands->size())
            replayHand((*hands)[size_t(row)]);
        return;
    }
    if (grid == m_lstTournTables.get())
    {
        // Without replay buttons a tournament hand's row asks for its report.
        if (size_t(row) < m_tournamentTableRows.size())
            if (IHandHistoryServices* svc = services())
                svc->requestGameReport(m_tournamentTableRows[size_t(row)].m_gameId,
                                       static_cast<cc::IQueuedNotificationSink*>(this));
        return;
    }
    viewRow(row);
}

// A cash row asks for the report of its hand. A tournament row asks for lobby information, and
// queueNotification opens the lobby when the answer arrives.
void CHandHistoryDialog::viewRow(int row)
{
    IHandHistoryServices* svc = services();
    if (svc == nullptr || row < 0)
        return;
    const void* requester = static_cast<cc::IQueuedNotificationSink*>(this);
    if (currentTab() == kCashTabId)
    {
        if (size_t(row) < m_cashTablesRows.size())
            svc->requestGameReport(m_cashTablesRows[size_t(row)].m_gameId, requester);
        return;
    }
    const auto* entries = tournamentRows(currentTabGrid());
    if (entries != nullptr && size_t(row) < entries->size())
        svc->requestLobbyTournamentInfo((*entries)[size_t(row)].m_tournamentId, requester);
}

bool CHandHistoryDialog::mayReplay(const CHandHistoryRec& hand) const
{
    // The record's own flag is enough. Without it the games store must be there and must hold a
    // dealt state of the hand.
    if (hand.m_replayReady)
        return true;
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CGames* games = sources != nullptr ? sources->gamesStore() : nullptr;
    return games != nullptr && !games->hasNoDealtState(hand.m_gameId);
}

void CHandHistoryDialog::replayHand(const CHandHistoryRec& hand)
{
    IHandHistoryServices* svc = services();
    if (svc == nullptr)
        return;
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    const cdm::CGames* games = sources != nullptr ? sources->gamesStore() : nullptr;
    // A replay from the client's own stores needs both the table and a dealt state of the hand. If
    // either is missing, or the table has no game type, the replay is requested instead.
    if (tables != nullptr && tables->hasTable(hand.m_tableId) && games != nullptr &&
        !games->hasNoDealtState(hand.m_gameId))
    {
        const CTableInfoPermanent table = tables->getTableInfoPermanent(hand.m_tableId);
        if (table.m_gameType != 0)
        {
            svc->showTableReplayDialog(table, 0, hand.m_gameId);
            return;
        }
    }
    svc->requestGameReplay(hand.m_gameId, static_cast<cc::IQueuedNotificationSink*>(this));
}

// --- row panels and card pictures ---------------------------------------------------------------

void CHandHistoryDialog::createTablesListBuiltInPanel(scl::CGrid* grid, int row, const char* panelPath,
                                                      std::vector<CHandHistoryRec>& rows,
                                                      std::map<uint32_t, gui::IPokerPanel*>& panels)
{
    // The game id is the key rather than the row, because sorting moves rows while the id stays
    // with the hand. The caller has checked that the row is within the vector.
    const uint32_t key = rows[size_t(row)].m_gameId;
    auto found = panels.find(key);
    if (found == panels.end())
    {
        gui::IPokerPanel* panel = nullptr;
        const CStringUtf8 path = skinPath() + panelPath;
        cdm::IClientSessionState* session = notificationSink().dataModelPtr();
        cc::CNotificationPump* pump = notificationPump();
        // An exception here would pass through the grid's request for cell data. It is logged
        // instead, and the row goes without a panel.
        try
        {
            panel = createPanel(
                this,
                [this, session, pump, path, key, &rows]() -> gui::IPokerPanel*
                {
                    return new CHandHistoryCashTablesListItemBuiltInPanel(
                        session, pump, this, path, key,
                        [this, &rows](uint32_t gameId)
                        {
                            // The hand is looked up at the time of the click, as the vector may
                            // have been sorted or refilled since the panel was made. A hand no
                            // longer listed does nothing. The captured reference is to a member
                            // vector, so it stays valid while the dialog lives.
                            const auto hand = std::find_if(rows.begin(), rows.end(),
                                                           [gameId](const CHandHistoryRec& r)
                                                           { return r.m_gameId == gameId; });
                            if (hand != rows.end())
                                replayHand(*hand);
                        });
                },
                true, false);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_WARN(s_handHistoryLogger, CStringUtf8("No replay panel: ") + e.what());
            panel = nullptr;
        }
        // Nothing is stored after a failure, so the next request for this cell tries again.
        if (panel == nullptr)
            return;
        scl::WIN(panel)->showWindow(true);
        found = panels.emplace(key, panel).first;
    }
    scl::IWindow* window = scl::WIN(found->second);
    auto* widget = window != nullptr ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    QTableView* view = grid->tableView();
    const int col = grid->findColumn("control");
    // The widget must already belong to the view's top-level window and the view must have a
    // model; otherwise there is no proper cell to put it in.
    if (widget == nullptr || view == nullptr || view->model() == nullptr || col < 0 ||
        widget->window() != view->window())
        return;
    const QModelIndex index = view->model()->index(row, col);
    // Setting an index widget makes Qt delete the one the cell held before, so a panel that is
    // already in place must not be set again.
    if (view->indexWidget(index) == widget)
        return;
    // From here on the view owns the widget. A release action is recorded with it for
    // destroyPanels; its persistent index follows the cell when rows move, and its guarded
    // pointers turn null when the view or the panel is deleted.
    view->setIndexWidget(index, widget);
    (&panels == &m_cashTablesPanels ? m_cashPanelCells : m_tournamentPanelCells)
        .push_back(
            [view = QPointer<QTableView>(view), cell = QPersistentModelIndex(index),
             panel = QPointer<QWidget>(widget)]
            {
                // The cell is emptied only if it still holds this panel, so a panel placed there
                // later is not removed by an old action.
                if (view && cell.isValid() && panel && view->indexWidget(cell) == panel)
                    view->setIndexWidget(cell, nullptr);
            });
}

void CHandHistoryDialog::destroyPanels(std::map<uint32_t, gui::IPokerPanel*>& panels)
{
    // Callers may call this freely, since without panels there is nothing to release.
    if (panels.empty())
        return;
    // The cells let go of their panels before the panels go; a released cell deletes its
    // widget, so only this grid's cells are released.
    auto& cells = &panels == &m_cashTablesPanels ? m_cashPanelCells : m_tournamentPanelCells;
    for (const auto& release : cells)
        release();
    cells.clear();
    // The map is emptied before the panels are destroyed. If that leads to unregisterPokerDialog,
    // it finds no entry, so it neither upsets this loop nor posts a second destruction.
    std::map<uint32_t, gui::IPokerPanel*> going;
    going.swap(panels);
    for (auto& [key, panel] : going)
        gui::IPokerDialog::destroyPanel(panel);
}

void CHandHistoryDialog::destroyCashTablesPanels()
{
    destroyPanels(m_cashTablesPanels);
}

void CHandHistoryDialog::destroyTournamentTablesPanels()
{
    destroyPanels(m_tournamentTablesPanels);
}

void CHandHistoryDialog::clearCashTablesRows()
{
    if (m_cashTablesRows.empty())
        return;
    m_cashTablesRows.clear();
    if (hasGrid(m_lstCashTables.get()) && hasColumn(m_lstCashTables.get(), "control"))
        refreshGrid(m_lstCashTables.get());
}

void CHandHistoryDialog::clearTournamentTablesRows()
{
    // An empty list returns at once and saves a redraw. The panels are not handled here, which is
    // why formClosed and ReloadSkin destroy them first.
    if (m_tournamentTableRows.empty())
        return;
    m_tournamentTableRows.clear();
    if (hasGrid(m_lstTournTables.get()))
        refreshGrid(m_lstTournTables.get());
}

void CHandHistoryDialog::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // Handles a replay panel that signs off by itself; other dialogs go straight to the base
    // class.
    if (auto* panel = dynamic_cast<CHandHistoryCashTablesListItemBuiltInPanel*>(dialog))
    {
        for (auto* panels : {&m_cashTablesPanels, &m_tournamentTablesPanels})
        {
            const auto found = panels->find(panel->rowId());
            // The panel has to match as well as the id, because a newer panel may meanwhile be
            // stored for the same hand.
            if (found == panels->end() || found->second != panel)
                continue;
            panels->erase(found);
            gui::IPokerPanel* going = panel;
            // Destruction is put off because the panel is still in use: the call to the base class
            // below receives it, and it may be further up the call stack.
            postCall([going]() mutable { gui::IPokerDialog::destroyPanel(going); }, false);
            break;
        }
    }
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CHandHistoryDialog::gridBeginUpdate(scl::CGrid* grid)
{
    // Panels are tied to cells and cannot outlast an update of the rows. gridRowColData makes them
    // again when the grid next asks for the control column.
    if (grid == m_lstCashTables.get() && hasColumn(grid, "control"))
        destroyCashTablesPanels();
    else if (grid == m_lstTournTables.get() && hasColumn(grid, "control"))
        destroyTournamentTablesPanels();
}

void CHandHistoryDialog::gridEndUpdate(scl::CGrid* grid)
{
    const int control = grid != nullptr ? grid->findColumn("control") : -1;
    // The replay column is fixed because its width has to suit the panel's buttons, so the user
    // cannot resize it.
    if (control >= 0 && grid->tableView() != nullptr)
        grid->tableView()->horizontalHeader()->setSectionResizeMode(control, QHeaderView::Fixed);
}

QImage CHandHistoryDialog::handCardsImage(scl::CGrid* grid, int row)
{
    const auto* hands = handRows(grid);
    if (hands == nullptr || row < 0 || size_t(row) >= hands->size() || m_cardImages.isEmpty())
        return QImage();
    const CHandHistoryRec& hand = (*hands)[size_t(row)];
    if (hand.m_handCards.cards().empty())
        return QImage();
    // The cards keep within their column (less the padding of its text) rather than cover the
    // neighbouring cells.
    const int room = grid->columnWidth("hand_cards") - 2 * grid->cellTextPadding();
    // The room is at least 1, however narrow the column. A width of 120 with a padding of 6 leaves
    // 108, while a width of 8 would give -4 and is raised to 1.
    return forms::handCardsImage(hand.m_handCards.cards(), m_cardImages, grid->rowHeight(),
                                 grid->spaceBetweenIcons(), std::max(1, room));
}

std::vector<scl::CGridIconInfo> CHandHistoryDialog::gridRowColIcons(scl::CGrid* grid, int row,
                                                                    const CStringUtf8& columnId)
{
    // One item for the cards; its picture is made when the grid draws it.
    const auto* hands = handRows(grid);
    // An empty result means no icon for this cell. The checks match those in handCardsImage, so an
    // icon is offered only for a hand that has cards and pictures to draw them with.
    if (columnId != "hand_cards" || hands == nullptr || m_cardImages.isEmpty() || row < 0 ||
        size_t(row) >= hands->size() || (*hands)[size_t(row)].m_handCards.cards().empty())
        return {};
    scl::CGridIconInfo icon;
    // The id by which gridRowColIconInfo recognises the item when the grid comes back for its
    // picture.
    icon.id = "hand_cards";
    icon.toolTip = utils::cardsSetText((*hands)[size_t(row)].m_handCards);
    return {icon};
}

void CHandHistoryDialog::gridRowColIconInfo(scl::CGrid* grid, int row, const CStringUtf8& columnId,
                                            scl::CGridIconInfo& info)
{
    if (columnId != "hand_cards" || info.id != "hand_cards")
        return;
    const QImage image = handCardsImage(grid, row);
    // Without an image info stays as the grid passed it in.
    if (image.isNull())
        return;
    info.image = std::make_shared<scl::CImage>();
    info.image->setPixmap(QPixmap::fromImage(image));
}

// --- buttons, pickers, enabling ------------------------------------------------------------------

void CHandHistoryDialog::buttonClicked(scl::IButton* button)
{
    if (button == nullptr)
        return;
    const int id = scl::WIN(button)->ctrlID();
    switch (id)
    {
    case kCashTabId:
    case kScheduledTabId:
    case kSngTabId:
        selectHistoryType(id);
        break;
    case kCloseId:
        closeDialog(0);
        break;
    case kViewId:
        // The selection is tested again here and not left to the enabled state of the button
        // alone.
        if (scl::CGrid* grid = currentTabGrid(); hasGrid(grid) && grid->selectedRow() >= 0)
            viewRow(grid->selectedRow());
        break;
    case kReplayId:
    {
        // On a tournament tab the hand comes from the lower grid, not from the list of
        // tournaments. If the skin lacks that grid the pointer is null, handRows finds no list and
        // nothing is replayed.
        scl::CGrid* grid = currentTab() == kCashTabId        ? m_lstCashTables.get()
                           : hasGrid(m_lstTournTables.get()) ? m_lstTournTables.get()
                                                             : nullptr;
        const auto* hands = handRows(grid);
        const int row = hasGrid(grid) ? grid->selectedRow() : -1;
        if (hands != nullptr && row >= 0 && size_t(row) < hands->size())
            replayHand((*hands)[size_t(row)]);
        break;
    }
    case kRequestId:
        requestHistory();
        // Updates the request button straight away, so it is disabled while the answer is pending.
        enableControlsNow();
        break;
    default:
        break;
    }
}

void CHandHistoryDialog::dateChanged(scl::IDateTimePicker* picker)
{
    dateTimeChanged(picker);
}

void CHandHistoryDialog::dateTimeChanged(scl::IDateTimePicker* picker)
{
    // With only one picker there is no range to keep in order.
    if (!exists(scl::WIN(m_dateFrom.get())) || !exists(scl::WIN(m_dateTo.get())))
        return;
    const CStringUtf8 from = historyPickerDate(m_dateFrom.get());
    const CStringUtf8 to = historyPickerDate(m_dateTo.get());
    const QDate fromDate = QDate::fromString(QString::fromStdString(from.c_str()), Qt::ISODate);
    const QDate toDate = QDate::fromString(QString::fromStdString(to.c_str()), Qt::ISODate);
    // The picker the user changed wins and the other follows: moving the start to the 20th with
    // the end on the 15th sets the end to the 20th. The days are then equal, so a change reported
    // by setDate goes no further. The stored range changes only in requestHistory.
    if (picker == m_dateFrom.get() && from > to)
        m_dateTo->setDate(fromDate);
    else if (picker == m_dateTo.get() && to < from)
        m_dateFrom->setDate(toDate);
}

void CHandHistoryDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // Without a window there are no controls to set, and the grids have no selection to read.
    if (!isWindow())
        return;
    const auto enable = [](scl::IButton* button, bool on)
    {
        if (exists(scl::WIN(button)))
            scl::WIN(button)->setEnabled(on);
    };
    scl::CGrid* grid = currentTabGrid();
    enable(m_btnView.get(), hasGrid(grid) && grid->selectedRow() >= 0);
    IHandHistoryServices* svc = services();
    // Returns a pointer into the row vector, valid only until the rows change; it is used at once
    // and not kept.
    const auto selectedHand = [this](scl::CGrid* g) -> const CHandHistoryRec*
    {
        const auto* hands = handRows(g);
        const int row = hasGrid(g) ? g->selectedRow() : -1;
        return hands != nullptr && row >= 0 && size_t(row) < hands->size() ? &(*hands)[size_t(row)] : nullptr;
    };
    if (currentTab() == kCashTabId)
    {
        const CHandHistoryRec* hand = selectedHand(m_lstCashTables.get());
        enable(m_btnReplay.get(), hand != nullptr && mayReplay(*hand));
        // Disabled while an answer for this kind of list is due, which prevents a second request.
        // Without services the button stays enabled and a click just empties the list.
        enable(m_btnRequest.get(), svc == nullptr || !svc->isHandsHistoryPending());
    }
    else if (isTournamentTab())
    {
        const CHandHistoryRec* hand =
            hasGrid(m_lstTournTables.get()) ? selectedHand(m_lstTournTables.get()) : nullptr;
        enable(m_btnReplay.get(), hand != nullptr && mayReplay(*hand));
        enable(m_btnRequest.get(), svc == nullptr || !svc->isTournamentHistoryPending());
    }
    else
    {
        // No tab is selected, so there is neither a hand to replay nor a list to ask for.
        enable(m_btnReplay.get(), false);
        enable(m_btnRequest.get(), false);
    }
}

} // namespace Poker::forms
