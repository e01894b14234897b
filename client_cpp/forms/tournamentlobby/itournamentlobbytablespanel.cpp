/*
 * Shows a tournament's tables in one grid and, in a second grid, the players still in at the
 * selected table, for two widget toolkits behind one interface. Skin loading gives the controls
 * their windows, then initTables fills the lists; after that notifications, timer ticks and grid
 * events drive the changes. Data flows from the stores into m_tables and m_players, and the grids
 * read those vectors back through the callbacks by row index. m_selectedTableId is the shared
 * state that the player list, the state request and the go-to button depend on. m_refilling keeps
 * selection events raised by a reload from changing it.
 */
#include "forms/tournamentlobby/itournamentlobbytablespanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/ctournamentlobbytabpanelimpl.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"
#include "utils/qtpokerutils.h"

#include <algorithm>
#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr unsigned kTablesPanelButtonFlags = 11;

// Joins a toolkit panel (TPanel) with the toolkit-independent ITournamentLobbyTablesPanel. The
// overrides just forward to the latter, so the behaviour is written once for both toolkits.
template <typename TPanel>
class CTournamentLobbyTablesPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                        public ITournamentLobbyTablesPanel
{
public:
    CTournamentLobbyTablesPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                    uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbyTablesPanel(TPanel::subsystem(), tournamentId, skinPath)
    {
    }
    // C++ destroys bases in reverse order of declaration, so the part that owns the controls goes
    // before the panel part. Destroying the windows in this body happens while both parts are
    // still whole.
    ~CTournamentLobbyTablesPanelImpl() override { destroyTablesControls(); }

    CStringUtf8 skinPath() const override { return tablesSkinPath(); }
    void EnableControls() override
    {
        // The panel's own pass runs first, so the state that canGoTo gives the button is applied
        // last.
        TPanel::EnableControls();
        enableTablesControls();
    }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override { initTables(); }
    void loadTabSkin() override { loadTablesSkin(); }
    // Returns true just for kTableStateTimer; other ids are reported as not handled.
    bool onTabTimer(int timerId) override
    {
        if (timerId != kTableStateTimer)
            return false;
        onTablesTimer(timerId);
        return true;
    }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        handleTablesNotification(notification);
    }
    void destroyTabControls() override { destroyTablesControls(); }
    // The shared part reaches text lookup, the resource loader and posted calls through this. It
    // is pure virtual in that base, so the base's constructor and destructor must not call it.
    gui::IPokerDialog& tablesDialog() override { return *this; }
};

// Compares byte by byte, without locale or case folding: "Zed" comes before "adam", because 'Z' is
// 0x5A and 'a' is 0x61.
int compareText(const CStringUtf8& a, const CStringUtf8& b)
{
    return std::strcmp(a.c_str(), b.c_str());
}

} // namespace

const char* const ITournamentLobbyTablesPanel::kDefaultSkinPath = "/tournamenttablespanel";

ITournamentLobbyTablesPanel* ITournamentLobbyTablesPanel::create(int subsystem,
                                                                 cdm::IClientSessionState* dataModel,
                                                                 cc::CNotificationPump* pump,
                                                                 uint32_t tournamentId,
                                                                 const CStringUtf8& skinPath)
{
    // The same subsystem number later selects the toolkit of the child controls, through
    // TPanel::subsystem() in the constructor, so panel and controls match. The new object is not
    // stored here.
    if (subsystem == 0)
        return new CTournamentLobbyTablesPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                           skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyTablesPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                          skinPath);
    return nullptr;
}

// Creates the control objects only. They have no windows until loadTablesSkin has run, which is
// why other methods test isWindow() before using them.
ITournamentLobbyTablesPanel::ITournamentLobbyTablesPanel(int subsystem, uint32_t tournamentId,
                                                         const CStringUtf8& skinPath)
    : m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_tablesBg(scl::IStatic::createInstance(subsystem, nullptr)),
      m_tablesCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_playersBg(scl::IStatic::createInstance(subsystem, nullptr)),
      m_playersCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_btnGoTo(scl::IButton::createInstance(subsystem, this))
{
}

// Defined here and not in the header, because the header only forward-declares scl::IStatic and
// unique_ptr needs the complete type to delete it.
ITournamentLobbyTablesPanel::~ITournamentLobbyTablesPanel() = default;

CStringUtf8 ITournamentLobbyTablesPanel::tablesSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

scl::IWindow* ITournamentLobbyTablesPanel::window()
{
    return tablesDialog().dialogWindow();
}

// Gives null while the button has no window, so callers need one null check and no window check of
// their own.
scl::IButton* ITournamentLobbyTablesPanel::goToButton() const
{
    return scl::WIN(m_btnGoTo.get())->isWindow() ? m_btnGoTo.get() : nullptr;
}

// Can run more than once, from destroyTabControls and again from the destructor, because each
// control is tested for a window first. The objects themselves live on until their unique_ptr
// members go.
void ITournamentLobbyTablesPanel::destroyTablesControls()
{
    if (m_btnGoTo && scl::WIN(m_btnGoTo.get())->isWindow())
        scl::WIN(m_btnGoTo.get())->destroyWindow();
    for (scl::CGrid* g : {&m_playersGrid, &m_tablesGrid})
        if (g->isWindow())
            g->destroyWindow();
    for (auto* label : {&m_playersCaption, &m_playersBg, &m_tablesCaption, &m_tablesBg})
        if (*label && scl::WIN(label->get())->isWindow())
            scl::WIN(label->get())->destroyWindow();
}

void ITournamentLobbyTablesPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    // The selected id still belongs to the old tournament here. The refresh finds no row for it
    // and moves the selection to the first table of the new one. Without a window only the id is
    // stored, and initTables uses it later.
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = window(); own && own->isWindow())
        refreshAll();
}

void ITournamentLobbyTablesPanel::refreshAll()
{
    loadGridEntries();
    refreshLists();
}

// Both calls are needed: updateTables refills the players only when the selection changes, so with
// an unchanged selection new stacks would not show up without updatePlayers.
void ITournamentLobbyTablesPanel::refreshLists()
{
    updateTables();
    updatePlayers();
}

void ITournamentLobbyTablesPanel::loadTablesSkin()
{
    gui::IPokerDialog& self = tablesDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = tablesSkinPath();
    // Loads a label only if the skin has its node. A null textId means a background without text.
    // The grids and the button below are loaded without this check.
    auto optionalStatic = [&](const char* node, scl::IStatic& label, const char* textId)
    {
        if (self.checkControlNode(node, scl::WIN(&label)))
            loader.loadStatic(window(), -1, path + node, 0, textId ? self.getText(textId) : CStringUtf8(),
                              label);
    };
    optionalStatic("/lsttables_bg", *m_tablesBg, nullptr);
    optionalStatic("/lblcaptableslist", *m_tablesCaption, "dlg.tournament-lobby.lbl-tables-list");
    loader.loadGrid(window(), idTables, path + "/lsttables", 0, m_tablesGrid);
    self.setGridColumnTitles(m_tablesGrid, "dlg.tournament-lobby.lsttables.hdr.");
    // The built-in colour is put back before each read, so the read starts from it and not from a
    // colour left by an earlier skin load. Read as ARGB, 0xFFFF0000 is opaque red.
    m_activatedItemColor = scl::CColor(0xFFFF0000u);
    lobbytabs::readItemColor(self, path + "/lsttables/activated-item", m_activatedItemColor);
    optionalStatic("/lstdetails_bg", *m_playersBg, nullptr);
    optionalStatic("/lblcapplayerslist", *m_playersCaption, "dlg.tournament-lobby.lbl-players-list");
    // Drops the icons of an earlier load, including the label and flag entries, before the grid is
    // loaded again. loadGridEntries has to follow to add those entries back.
    m_playersGrid.clearIcons();
    loader.loadGrid(window(), idPlayers, path + "/lstdetails", 0, m_playersGrid);
    self.setGridColumnTitles(m_playersGrid, "dlg.tournament-lobby.lstdetails.hdr.");
    m_userItemColor = scl::CColor(0xFFFF6A36u);
    lobbytabs::readItemColor(self, path + "/lstdetails/user-item", m_userItemColor);
    loader.loadButton(window(), idGoTo, path + "/btn_goto", kTablesPanelButtonFlags,
                      self.getText("dlg.tournament-lobby.btn-go-to"), *m_btnGoTo);
    // Starts with the largest stack on top, as the second argument asks for descending order.
    m_playersGrid.setSortColumn("cash", false);
}

void ITournamentLobbyTablesPanel::initTables()
{
    loadGridEntries();
    // With no tables the kept id is 0, equal to the initial selection, so selectTable returns at
    // once. The explicit updatePlayers and enableControlsNow calls below cover that case.
    updateTables();
    updatePlayers();
    if (m_tablesGrid.isWindow())
        m_tablesGrid.setFocus();
    tablesDialog().enableControlsNow();
}

void ITournamentLobbyTablesPanel::loadGridEntries()
{
    // The skin's own icons ("knockout") stay; label and flag entries are added to them.
    lobbytabs::addPlayerLabelEntries(tablesDialog(), {&m_playersGrid});
    lobbytabs::addCountryFlagEntries(tablesDialog(), tablesSkinPath(), {&m_playersGrid});
}

// Gives the row in the current sort order, so the result is stale once m_tables is refilled or
// sorted. Id 0 stands for "no table" and yields -1, as does an unknown id.
int ITournamentLobbyTablesPanel::rowOfTable(uint32_t tableId) const
{
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (tableId != 0 && m_tables[i].m_tableId == tableId)
            return static_cast<int>(i);
    return -1;
}

void ITournamentLobbyTablesPanel::updateTables()
{
    // The grid's own events while it reloads follow the row index: the selection is set below.
    m_refilling = true;
    m_tables.clear();
    const cdm::CTournamentsStore* store = lobbytabs::tournamentsStore();
    const cdm::CTablesStore* tablesStore = lobbytabs::tablesStore();
    if (store)
        for (uint32_t id : store->getIntList(m_tournamentId))
        {
            Poker::CTableInfo table = tablesStore ? tablesStore->getTableInfo(id) : Poker::CTableInfo();
            // Set even if the tables store gave an empty record, so that rowOfTable can find the
            // row and the id column has its value.
            table.m_tableId = id;
            m_tables.push_back(table);
        }
    if (m_tablesGrid.isWindow())
        m_tablesGrid.applySortIndicator();
    m_refilling = false;
    // The selection stays on its table; the first fill, or a table that went away, takes the first.
    const uint32_t keep = rowOfTable(m_selectedTableId) >= 0 ? m_selectedTableId
                          : m_tables.empty()                 ? 0
                                                             : m_tables.front().m_tableId;
    // Done here as well as in selectTable, which returns early for an unchanged id although the
    // table's row may have moved.
    if (m_tablesGrid.isWindow())
        m_tablesGrid.selectRow(rowOfTable(keep));
    selectTable(keep);
}

void ITournamentLobbyTablesPanel::selectTable(uint32_t tableId)
{
    if (tableId == m_selectedTableId)
        return;
    // After a click the grid already stands on this row and is left alone; the row is set when the
    // call comes from code, such as onPlayerFound.
    if (m_tablesGrid.isWindow() && m_tablesGrid.selectedRow() != rowOfTable(tableId))
        m_tablesGrid.selectRow(rowOfTable(tableId));
    // An id that is not listed becomes 0, so a nonzero m_selectedTableId had a row when it was
    // set.
    m_selectedTableId = rowOfTable(tableId) >= 0 ? tableId : 0;
    updatePlayers();
    scl::IWindow* own = window();
    // Restarting the 500 ms wait at each change means that stepping quickly through five tables
    // asks for the state of the last one only. With nothing selected no timer runs.
    own->killTimer(kTableStateTimer);
    if (m_selectedTableId != 0)
        own->setTimer(kTableStateTimer, 500, true);
    tablesDialog().enableControlsNow();
}

// Joins two sources: the tables store says who sits at the table, the tournament's player list
// says who is still in and with what stack. Without a selection or a store the list ends up empty.
void ITournamentLobbyTablesPanel::updatePlayers()
{
    m_players.clear();
    const cdm::CTablesStore* tablesStore = lobbytabs::tablesStore();
    if (m_selectedTableId != 0 && tablesStore)
    {
        const std::vector<Poker::CPlayerInTournamentInfo> entries =
            lobbytabs::tournamentPlayers(m_tournamentId);
        for (const Poker::CTablePlayerInfo& p : tablesStore->getSeatedPlayers(m_selectedTableId))
        {
            if (utils::pickTranslatedName(p.m_playerNick, p.m_displayName).empty())
                continue;
            // Player id and entry index must both match, because one player can hold several
            // entries. If player 7 is out with entry 0 but seated with entry 1, only the record of
            // entry 1 counts for this seat.
            const auto found =
                std::find_if(entries.begin(), entries.end(),
                             [&p](const Poker::CPlayerInTournamentInfo& e)
                             { return e.m_id == p.m_playerId && e.m_plEntryIdx == p.m_playerEntryIdx; });
            // Out of the tournament, or not in its list: not shown.
            if (found == entries.end() || found->m_outLevel != -1)
                continue;
            utils::CTablePlayerInfoEx row(p, 0);
            // The stack shown and sorted by is the one from the tournament's list, not one from
            // the seat record.
            row.m_cash = found->m_cash;
            m_players.push_back(row);
        }
    }
    // Runs after the refill, because the rows were just added in seat order and still need the
    // grid's current sort.
    if (m_playersGrid.isWindow())
        m_playersGrid.applySortIndicator();
}

void ITournamentLobbyTablesPanel::requestSelectedTableState()
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // The table state is requested only with a selection and a connected tournament server; the
    // tournament info below is requested in either case.
    if (m_selectedTableId != 0 && services.isTournamentServerConnected(m_tournamentId))
        services.requestTableState(m_selectedTableId, this);
    services.requestLobbyTournamentInfo(m_tournamentId, this);
}

void ITournamentLobbyTablesPanel::onTablesTimer(int timerId)
{
    // Stopped before the requests, so each settled selection leads to one round of them.
    window()->killTimer(timerId);
    requestSelectedTableState();
}

bool ITournamentLobbyTablesPanel::canGoTo() const
{
    // This drives both the button's enabled state and the check in buttonClicked.
    return m_selectedTableId != 0 && !tournamentLobbyServices().hasPendingRequest(kSelectTableRequest);
}

void ITournamentLobbyTablesPanel::enableTablesControls()
{
    if (scl::IButton* button = goToButton())
        scl::WIN(button)->setEnabled(canGoTo());
}

void ITournamentLobbyTablesPanel::goTo()
{
    if (m_selectedTableId == 0)
        return;
    const cdm::CTablesStore* tablesStore = lobbytabs::tablesStore();
    const Poker::CTableInfo table =
        tablesStore ? tablesStore->getTableInfo(m_selectedTableId) : Poker::CTableInfo();
    // A record with another id means the store does not hold this table, and then nothing is
    // opened.
    if (table.m_tableId != m_selectedTableId)
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const uint32_t playerId = services.playerId();
    bool opened = false;
    if (playerId != 0)
        for (const Poker::CPlayerInTournamentInfo& entry : lobbytabs::tournamentPlayers(m_tournamentId))
            if (entry.m_id == playerId && entry.m_tableId == m_selectedTableId)
            {
                services.requestTableDlgShow(table, static_cast<uint32_t>(entry.m_plEntryIdx),
                                             &tablesDialog());
                opened = true;
            }
    // A player without an entry at this table, or with player id 0, still gets the table, once,
    // with entry index 0.
    if (!opened)
        services.requestTableDlgShow(table, 0, &tablesDialog());
}

void ITournamentLobbyTablesPanel::buttonClicked(scl::IButton* button)
{
    // Checked again at the click, since the button's enabled state is only as fresh as the last
    // enableTablesControls call.
    if (button == m_btnGoTo.get() && canGoTo())
        goTo();
}

// --- grid events

int ITournamentLobbyTablesPanel::gridRowCount(scl::CGrid* g)
{
    if (g == &m_tablesGrid)
        return static_cast<int>(m_tables.size());
    if (g == &m_playersGrid)
        return static_cast<int>(m_players.size());
    return 0;
}

// Rows out of range and columns without text, such as the flag column, give an empty string.
CStringUtf8 ITournamentLobbyTablesPanel::gridRowColData(scl::CGrid* g, int row, const CStringUtf8& column)
{
    gui::IPokerDialog& self = tablesDialog();
    if (g == &m_tablesGrid && row >= 0 && row < static_cast<int>(m_tables.size()))
    {
        const Poker::CTableInfo& t = m_tables[size_t(row)];
        if (column == "id")
            return lobbytabs::decimal(t.m_tableId);
        if (column == "players")
            return formatPlaceholders(self.getText("common-string.table-players-fmt"),
                                      lobbytabs::decimal(t.m_plrs), lobbytabs::decimal(t.m_seats));
        if (column == "max_cash")
            return lobbytabs::funds(t.m_maxCash, 'T');
        if (column == "min_cash")
            return lobbytabs::funds(t.m_minCash, 'T');
        return CStringUtf8();
    }
    if (g == &m_playersGrid && row >= 0 && row < static_cast<int>(m_players.size()))
    {
        const utils::CTablePlayerInfoEx& p = m_players[size_t(row)];
        if (column == "player")
            return lobbytabs::withLabelOffset(self, p.m_playerId,
                                              lobbytabs::nameWithEntry(self, p.m_playerNick, p.m_displayName,
                                                                       p.m_playerEntryIdx, p.m_entryCnt));
        if (column == "cash")
            return lobbytabs::funds(p.m_cash, 'T');
    }
    return CStringUtf8();
}

scl::CColor ITournamentLobbyTablesPanel::gridRowColTextColor(scl::CGrid* g, int row, int, scl::CColor def)
{
    if (g == &m_playersGrid && row >= 0 && row < static_cast<int>(m_players.size()))
    {
        const utils::CTablePlayerInfoEx& p = m_players[size_t(row)];
        // The player's own row takes precedence: an own entry that is also marked as pro gets the
        // user colour.
        if (lobbytabs::isOwnPlayer(p.m_playerId))
            return m_userItemColor;
        if (p.m_pro)
            return scl::CColor(Poker::bgrToArgb(static_cast<uint32_t>(p.m_proColor) & 0xFFFFFF));
        return def;
    }
    // Tables whose window is already open stand out in the activated colour.
    if (g == &m_tablesGrid && row >= 0 && row < static_cast<int>(m_tables.size()) &&
        tournamentLobbyServices().isTableWindowOpen(m_tables[size_t(row)].m_tableId))
        return m_activatedItemColor;
    return def;
}

// Sorts the vectors themselves, since the grid callbacks index straight into them. Both directions
// use a strict comparison, as std::sort requires; rows that compare equal may come out in any
// order.
void ITournamentLobbyTablesPanel::gridSortChanged(scl::CGrid* g, const CStringUtf8& column, bool ascending)
{
    if (g == &m_playersGrid)
    {
        // Returns a negative, zero or positive number like strcmp. Numbers are compared and not
        // subtracted, so large stacks cannot overflow the int result. An unknown column makes all
        // rows equal.
        auto key = [&column](const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b) -> int
        {
            if (column == "player")
                return compareText(utils::pickTranslatedName(a.m_playerNick, a.m_displayName),
                                   utils::pickTranslatedName(b.m_playerNick, b.m_displayName));
            if (column == "country" || column == "country-flag")
                return compareText(a.m_playerCountry, b.m_playerCountry);
            if (column == "city")
                return compareText(a.m_playerCity, b.m_playerCity);
            if (column == "cash")
                return a.m_cash < b.m_cash ? -1 : a.m_cash > b.m_cash ? 1 : 0;
            if (column == "num-entries")
                return a.m_entryCnt < b.m_entryCnt ? -1 : a.m_entryCnt > b.m_entryCnt ? 1 : 0;
            return 0;
        };
        std::sort(m_players.begin(), m_players.end(),
                  [&](const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b)
                  { return ascending ? key(a, b) < 0 : key(a, b) > 0; });
    }
    else if (g == &m_tablesGrid)
    {
        auto value = [&column](const Poker::CTableInfo& t) -> int64_t
        {
            if (column == "id")
                return t.m_tableId;
            if (column == "players")
                return t.m_plrs;
            if (column == "max_cash")
                return t.m_maxCash;
            if (column == "min_cash")
                return t.m_minCash;
            return 0;
        };
        std::sort(m_tables.begin(), m_tables.end(),
                  [&](const Poker::CTableInfo& a, const Poker::CTableInfo& b)
                  { return ascending ? value(a) < value(b) : value(a) > value(b); });
        // The grid reloads its rows after this: the selected table's new row is selected then.
        m_refilling = true;
        tablesDialog().postCall(
            [this]
            {
                m_refilling = false;
                if (m_tablesGrid.isWindow())
                    m_tablesGrid.selectRow(rowOfTable(m_selectedTableId));
            },
            true);
    }
}

void ITournamentLobbyTablesPanel::gridSelChanged(scl::CGrid* g, int row, int)
{
    if (g != &m_tablesGrid || m_refilling)
        return;
    // A row outside the list, such as -1 for no selection, becomes id 0 and clears the player
    // list.
    selectTable(row >= 0 && row < static_cast<int>(m_tables.size()) ? m_tables[size_t(row)].m_tableId : 0);
}

void ITournamentLobbyTablesPanel::gridRowDblClicked(scl::CGrid* g, int row, int)
{
    if (g != &m_tablesGrid || row < 0 || row >= static_cast<int>(m_tables.size()))
        return;
    // Has to come before goTo, which opens whatever m_selectedTableId holds.
    selectTable(m_tables[size_t(row)].m_tableId);
    // Unlike the button, the double click opens the table also while a table request is pending.
    goTo();
}

std::vector<scl::CGridIconInfo> ITournamentLobbyTablesPanel::gridRowColIcons(scl::CGrid* g, int row,
                                                                             const CStringUtf8& column)
{
    if (g != &m_playersGrid || row < 0 || row >= static_cast<int>(m_players.size()))
        return {};
    const utils::CTablePlayerInfoEx& p = m_players[size_t(row)];
    if (column == "player")
        return lobbytabs::playerIcons(tablesDialog(), lobbytabs::tournamentRecord(m_tournamentId),
                                      p.m_playerId, p.m_bounty, p.m_pro);
    // This column has no text of its own, so the icon is all the cell shows; the tooltip supplies
    // the country.
    if (column == "country-flag")
        return {lobbytabs::countryIcon(p.m_playerCountry)};
    return {};
}

CStringUtf8 ITournamentLobbyTablesPanel::gridRowColToolTip(scl::CGrid* g, int row, const CStringUtf8& column)
{
    if (g == &m_playersGrid && column == "country-flag" && row >= 0 &&
        row < static_cast<int>(m_players.size()))
        return m_players[size_t(row)].m_playerCountry;
    // All other cells repeat their text as the tooltip.
    return gridRowColData(g, row, column);
}

void ITournamentLobbyTablesPanel::onPlayerFound(const cdm::CNotification* notification)
{
    const cdm::CTablesStore* tablesStore = lobbytabs::tablesStore();
    if (!tablesStore)
        return;
    uint32_t found = 0;
    // Only tables of this tournament where the player has an entry count. If several qualify, the
    // last one visited wins; if none does, found stays 0 and rowOfTable gives -1.
    for (const auto& [tableId, entries] :
         tournamentLobbyServices().tablesOfPlayer(notification->getParamAsUInt("playerId")))
        if (!entries.empty() && tablesStore->getTableInfo(tableId).m_tour == m_tournamentId)
            found = tableId;
    const int row = rowOfTable(found);
    if (row < 0)
        return;
    // The row computed above stays valid for scrolling, because selectTable refills the players
    // but leaves m_tables in its order.
    selectTable(found);
    m_tablesGrid.scrollToRow(row);
}

void ITournamentLobbyTablesPanel::handleTablesNotification(const cdm::CNotification* notification)
{
    // Tournament notices must carry this tournament's id and table notices a listed table's id; a
    // change of the whole tables list refreshes without such a test.
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentClosed:
        if (notification->getObjectId() == m_tournamentId)
            refreshLists();
        break;
    case cdm::CNotification::ntTablesListUpdated:
        refreshLists();
        break;
    case cdm::CNotification::ntTableUpdated:
        if (rowOfTable(notification->getObjectId()) >= 0)
            refreshLists();
        break;
    case cdm::CNotification::ntPlayerFoundTablesUpdated:
        onPlayerFound(notification);
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
