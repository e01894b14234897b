// The lobby's selected table (its labels and players), the room's figures, the servers' states and
// the clock.

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbydispatch.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "config/valueconverters.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QDateTime>

#include <algorithm>
#include <set>
#include <string_view>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Bit tested in a table's m_flags. When it is set, refreshSelectedTablePlayers lists a player id
// once, however many seats it holds.
constexpr uint32_t kSelFastFoldFlag = 0x100;

bool selHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// A null grid, or one the skin gave no window, gets -1. That matches no id in the three tests
// below, so they answer false without a check of their own.
int gridId(const scl::CGrid* grid)
{
    return grid != nullptr && grid->isWindow() ? grid->ctrlID() : -1;
}

// Labels a skin leaves out have no window, and the text is then dropped. Callers can therefore set
// any label without asking whether the skin has it.
void setLabel(scl::IStatic* label, const CStringUtf8& text)
{
    if (selHasWindow(scl::WIN(label)))
        scl::WIN(label)->setText(text);
}

} // namespace

// Grids are told apart by control id, so these ids must stay equal to the ones the grids are
// loaded with.
bool CMainLobby::isTableGrid(const scl::CGrid* grid)
{
    const int id = gridId(grid);
    return id == 10933 || id == 10934 || id == 10935 || id == 10989 || id == 10990 || id == 10992 ||
           id == 10987;
}

bool CMainLobby::isTournamentGrid(const scl::CGrid* grid)
{
    const int id = gridId(grid);
    return id == 10937 || id == 10939 || id == 10940 || id == 10954;
}

bool CMainLobby::isPlayersGrid(const scl::CGrid* grid)
{
    const int id = gridId(grid);
    return id == 10936 || id == 10988;
}

// Routes a selection change by grid kind and active tab. A change counts only when it comes from
// the grid now visible on that tab. Any other grid, the players grid included, just has the
// controls enabled again and leaves the selected table alone.
void CMainLobby::gridSelChanged(scl::CGrid* grid, int row, int /*previousRow*/)
{
    if (isTournamentGrid(grid) && isTournamentsTab(m_activeTabIndex) && grid == visibleGrid(m_activeTabIndex))
    {
        tournamentSelectionChanged(row);
        return;
    }
    if (!isTableGrid(grid) || isTournamentsTab(m_activeTabIndex) || grid != visibleGrid(m_activeTabIndex))
    {
        enableControlsNow();
        return;
    }
    // The row indexes the filtered list, so it is bounded by FltCount. A row of -1 or one past the
    // end counts as no selection.
    const bool hasRow = row >= 0 && static_cast<size_t>(row) < m_tables.FltCount();
    if (!hasRow && m_selectedTournamentId == 0)
        return;
    // The same table may be reported again, for example at another row after a sort. Returning
    // here keeps its labels and lets a running details timer finish instead of starting over.
    if (hasRow && m_tables.FltAt(static_cast<size_t>(row)).m_tableId == m_selectedTournamentId)
        return;
    // A timer still pending belongs to the previous row, so it is stopped first. Moving through
    // rows faster than kSelectionDelayMs keeps pushing the timer back, and with no row it stays
    // off.
    killTimer(kDetailsTimer);
    if (!hasRow)
    {
        m_selectedTournamentId = 0;
        setLabel(m_lblTableName.get(), CStringUtf8());
        setLabel(m_lblTableInfo.get(), CStringUtf8());
    }
    else
    {
        const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(row));
        // On table tabs this field holds a table id, despite its name. Zero means nothing is
        // selected.
        m_selectedTournamentId = table.m_tableId;
        setLabel(m_lblTableName.get(), table.m_name);
        setLabel(m_lblTableInfo.get(), tableStakesText(table));
        setTimer(kDetailsTimer, kSelectionDelayMs, false);
    }
    // The players are looked up through the grid's own selected row, not the row argument, so the
    // grid must already have the new selection when this method is called.
    refreshSelectedTablePlayers();
    updateSelectedTournamentDetails();
    enableControlsNow();
}

// The game type picks the wording and the amounts: one price per point, two blinds, a rummy point
// or entry, or, for other types, both blinds with the pot type. Amounts are formatted in the
// table's own money type.
CStringUtf8 CMainLobby::tableStakesText(const CTableInfo& table) const
{
    const auto funds = [&table](int64_t amount)
    { return utils::formatFunds(amount, table.m_moneyType, true, true); };
    const CStringUtf8 pot = potTypeConverter().findByValue(table.m_potType).text;
    const int32_t g = table.m_gameType;
    if (g == 'N' || g == 'F' || g == 'I' || g == 'L' || g == 'M' || g == 'U')
    {
        // For these types the small blind is the price of one point. Only 'N' adds the pot type to
        // it; the other five show the price alone.
        const CStringUtf8 perPoint = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("common-string.table-stakes-chinese-fmt-ext"), funds(table.m_smallBlind));
        if (g == 'N')
            return lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.mainlobby.selected-chinese-table-info-text"), perPoint, pot);
        return lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.mainlobby.selected-chinese-of-table-info-text"), perPoint);
    }
    if (g == '#')
        return lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.mainlobby.selected-mixed-table-info-text"), funds(table.m_smallBlind),
            funds(table.m_bigBlind));
    // Rummy plays for points or an entry, as its row says: a points table a point's worth (the big
    // stake), a pool or deals table its entry (the least buy-in).
    if (g == 'A' || g == 'V' || g == 'W')
    {
        IMainLobbyModel* model = lobbyModel();
        const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr;
        // Without a model or a store the entry is 0, and the text is still built with that amount.
        // Type 'A' reads the big blind and does not use the entry at all.
        const int64_t entry = store ? store->getBuyInRange(table.m_tableId).min : 0;
        return lum::base::formatPlaceholders(
            gui::CSkinLS::getText(g == 'A' ? "common-string.table-stakes-rummy-point-fmt"
                                           : "common-string.table-stakes-rummy-entry-fmt"),
            funds(g == 'A' ? table.m_bigBlind : entry));
    }
    return lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.selected-table-info-text"),
                                         funds(table.m_smallBlind), funds(table.m_bigBlind), pot);
}

// Rebuilds the player rows from the grid's current selection. The number given with each row is
// its kind, which comparePlayers sorts by first: 0 for a seat, 1 for an empty spacer, 2 for the
// title, 3 and up for the queue. Two seated and two waiting players give 0, 0, 1, 2, 3, 4.
void CMainLobby::refreshSelectedTablePlayers()
{
    m_selectedTablePlayers.clear();
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    // Off the table tabs, or without a live grid, the row is -1. The list then stays empty, and
    // the grid is still re-sorted at the end.
    const int row = grid && grid->isWindow() && isTablesTab(m_activeTabIndex) ? grid->selectedRow() : -1;
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr;
    if (row >= 0 && static_cast<size_t>(row) < m_tables.FltCount() && store)
    {
        const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(row));
        m_selectedPlayersMoneyType = table.m_moneyType;
        const bool fastFold = (table.m_flags & kSelFastFoldFlag) != 0;
        std::set<uint32_t> added;
        // insert().second is false for an id already in the set, which drops the repeated seat.
        // Without the flag the test stops at !fastFold and every seat is kept.
        for (const CTablePlayerInfo& player : store->getSeatedPlayers(table.m_tableId))
            if (!fastFold || added.insert(player.m_playerId).second)
                m_selectedTablePlayers.emplace_back(player, 0);
        const std::vector<CTablePlayerInfo> waiting = store->getWaitList(table.m_tableId);
        if (!waiting.empty())
        {
            m_selectedTablePlayers.emplace_back(CTablePlayerInfo(), 1);
            CTablePlayerInfo title;
            title.m_playerNick = gui::CSkinLS::getText("dlg.mainlobby.wait-list.title");
            m_selectedTablePlayers.emplace_back(title, 2);
            // Each waiting player gets a kind of its own, 3, 4, 5 and so on, so no column sort in
            // either direction can change the order of the queue.
            for (size_t i = 0; i < waiting.size(); ++i)
                m_selectedTablePlayers.emplace_back(waiting[i], 3 + static_cast<int32_t>(i));
        }
    }
    scl::CGrid& players = *m_grids[3];
    if (players.isWindow())
        players.applySortIndicator();
}

// Takes a closed table out of the list and finds the selection a new place. A notification without
// a message, a tab without tables and an empty list are ignored.
void CMainLobby::onNTTableClosed(const cdm::CNotification* notification)
{
    const CMessage* message = notification ? notification->message() : nullptr;
    if (!message || !isTablesTab(m_activeTabIndex) || m_tables.AllCount() == 0)
        return;
    const uint32_t closed = message->get<unsigned int>("tableId");
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    const bool shown = grid && grid->isWindow();
    const int selected = shown ? grid->selectedRow() : -1;
    // The selected id must be read before the removal, because rows shift: with row 4 selected and
    // row 2 removed, row 4 then names the next table.
    const uint32_t selectedId = selected >= 0 && static_cast<size_t>(selected) < m_tables.FltCount()
                                    ? m_tables.FltAt(static_cast<size_t>(selected)).m_tableId
                                    : 0;
    const int index = m_tables.IndexOfId(closed);
    if (index < 0 || !m_tables.RemoveAt(static_cast<size_t>(index)))
        return;
    // The grid is brought up to date before the selection is placed, since selectClosedTablesPlace
    // is given the count left after the removal.
    if (shown)
        grid->applySortIndicator();
    int limited = -1;
    if (selectClosedTablesPlace(shown ? grid : nullptr, selected, static_cast<int>(m_tables.FltCount()),
                                closed == selectedId, limited))
    {
        refreshSelectedTablePlayers();
        // limited stays -1 unless the call above sets it. Only a row of 0 or more has details to
        // fetch, so otherwise the pending timer is stopped.
        if (limited >= 0)
            setTimer(kDetailsTimer, kSelectionDelayMs, false);
        else
            killTimer(kDetailsTimer);
    }
    updateLobbyStats();
}

bool CMainLobby::comparePlayers(const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b,
                                const CStringUtf8& column, bool ascending)
{
    // The kind is compared before the column and ignores the direction, so the spacer, the title
    // and the queue stay below the seats in a descending sort too.
    if (a.rowKind != b.rowKind)
        return a.rowKind < b.rowKind;
    // Descending swaps the operands instead of negating the result. Equal values thus give false
    // both ways, as a sort's comparison must.
    const auto order = [ascending](const auto& x, const auto& y) { return ascending ? x < y : y < x; };
    // Text is compared byte by byte, so "Zoe" comes before "adam". The view points into its
    // argument, and a temporary string lasts until the return expression ends, so a view must not
    // be kept longer.
    const auto bytes = [](const CStringUtf8& text) { return std::string_view(text.c_str()); };
    if (column == "player")
        return order(bytes(utils::pickTranslatedName(a.m_playerNick, a.m_displayName)),
                     bytes(utils::pickTranslatedName(b.m_playerNick, b.m_displayName)));
    if (column == "country" || column == "country-flag")
        return order(bytes(a.m_playerCountry), bytes(b.m_playerCountry));
    if (column == "city")
        return order(bytes(a.m_playerCity), bytes(b.m_playerCity));
    if (column == "cash")
        return order(a.m_cash, b.m_cash);
    if (column == "num-entries")
        return order(a.m_entryCnt, b.m_entryCnt);
    return false;
}

// --- statistics ------------------------------------------------------------------------------

scl::IStatic& CMainLobby::statisticLabel(int which) const
{
    const CStaticPtr* labels[] = {&m_lblTables, &m_lblOnline, &m_lblSeated, &m_lblTablesNonEmpty};
    // An index outside 0 to 3 is pulled to the nearest label: -1 gives the first, 9 the last.
    return **labels[std::clamp(which, 0, 3)];
}

void CMainLobby::updateLobbyStats()
{
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->isReady())
    {
        clearLobbyStats();
        return;
    }
    const cdm::CLobbyStateInfo state = model->lobbyState();
    const auto figure = [](int32_t value)
    { return CStringUtf8::fromUInt32(static_cast<uint32_t>(value), 10); };
    // Once showListTableCounts has written the counts of the visible rows, the room's own table
    // figures must not overwrite them. clearLobbyStats lifts this again.
    if (!m_tablesCounted)
    {
        setLabel(m_lblTables.get(), figure(state.tablesEffective));
        setLabel(m_lblTablesNonEmpty.get(), figure(state.tablesNonEmpty));
    }
    setLabel(m_lblOnline.get(), figure(state.sessionsEffective));
    setLabel(m_lblSeated.get(), figure(state.playingPlayersEffective));
    if (selHasWindow(scl::WIN(m_stJackpotLabel.get())))
    {
        const int32_t jackpotMoney = mainLobbyManager() ? mainLobbyManager()->jackpotMoneyType() : 'R';
        scl::WIN(m_stJackpotLabel.get())
            ->setText(utils::formatFunds(state.badBeatJackpot, jackpotMoney, true, true));
        scl::CTRL(m_stJackpotLabel.get())->setToolTip(convertedMoneyText(state.badBeatJackpot));
    }
    const CStringUtf8 jackPot = CStringUtf8::fromInt64(state.badBeatJackpot);
    // The banner is touched only when the jackpot's text differs from the last one seen, so
    // repeated figures do not reset it.
    if (jackPot != m_lastJackPot)
    {
        m_lastJackPot = jackPot;
        if (auto* banner = dynamic_cast<CGameTypeBannerPanel*>(m_gameTypeBannerPanel);
            banner && CGameTypeBannerPanel::showsPokerJackpot(banner->panelType()))
            banner->setJackPot(jackPot);
    }
}

void CMainLobby::clearLobbyStats()
{
    // Until the room is ready again the figures stay empty, the list's counts among them.
    m_tablesCounted = false;
    for (scl::IStatic* label : {m_lblTables.get(), m_lblOnline.get(), m_lblSeated.get(),
                                m_lblTablesNonEmpty.get(), m_lblTableName.get(), m_lblTableInfo.get()})
        setLabel(label, CStringUtf8());
}

void CMainLobby::showListTableCounts()
{
    // The rows on screen, not the room's figure (every table it describes, rummy and other tabs'
    // among them) nor the list before its filter: the player can check the count against the list,
    // and it stays true when a login or a box changes what the list shows.
    size_t nonEmpty = 0;
    // Five filtered rows with 0, 3, 0, 6 and 1 players show 5 tables, 3 of them not empty.
    for (size_t i = 0; i < m_tables.FltCount(); ++i)
        nonEmpty += m_tables.FltAt(i).m_plrs > 0 ? 1 : 0;
    m_tablesCounted = true;
    setLabel(m_lblTables.get(), CStringUtf8::fromUInt64(m_tables.FltCount(), 10));
    setLabel(m_lblTablesNonEmpty.get(), CStringUtf8::fromUInt64(nonEmpty, 10));
}

void CMainLobby::onNTLobbyStateUpdated()
{
    updateLobbyStats();
    // Each figure re-arms the next request: a lost reply stops nothing for longer than one interval.
    setTimer(kLobbyStatsTimer, m_lobbyStatsUpdateInterval, false);
}

// --- connection state and clock --------------------------------------------------------------

void CMainLobby::showServerStateImage(scl::IStatic* image)
{
    // Slots 2 to 4 hold the lobby server's pictures and 5 to 7 the game server's. The lambda shows
    // the given picture, hides the other two of its group and returns true; if the picture is not
    // in the group it changes nothing.
    const auto trio = [this, image](size_t first)
    {
        bool mine = false;
        for (size_t i = first; i < first + 3; ++i)
            mine = mine || m_serverState[i].get() == image;
        if (!mine)
            return false;
        for (size_t i = first; i < first + 3; ++i)
            if (selHasWindow(scl::WIN(m_serverState[i].get())))
                scl::WIN(m_serverState[i].get())->showWindow(m_serverState[i].get() == image);
        return true;
    };
    if (trio(2) || trio(5))
        return;
    // A picture from neither group hides the game server's three and leaves the lobby server's as
    // they are.
    for (size_t i = 5; i < 8; ++i)
        if (selHasWindow(scl::WIN(m_serverState[i].get())))
            scl::WIN(m_serverState[i].get())->showWindow(false);
}

void CMainLobby::showServerState(bool lobby, int32_t state)
{
    // State 2 and values outside 0 to 6 are not displayed; the previous text and picture stay.
    if (state == 2 || state > 6 || state < 0)
        return;
    const char* pane = lobby ? "lobbyserver" : "gameserver";
    const CStringUtf8 text = gui::CSkinLS::getText(lobbyConnectionStateTextId(state));
    if (m_statusBar.isWindow())
    {
        m_statusBar.setItemExtraText(pane, text);
        m_statusBar.setItemImage(pane, lobbyConnectionStateMark(state));
    }
    // The status bar has been updated by now and does not depend on the statics, which count as
    // present only after loadServerStateControls has loaded all of them.
    if (!m_serverStateControlsLoaded)
        return;
    CStringUtf8 prefix =
        gui::CSkinLS::getText(lobby ? "common-string.lobbyserver" : "common-string.gameserver");
    if (!prefix.empty())
        prefix += " ";
    setLabel(m_serverState[lobby ? 0 : 1].get(), prefix + text);
    const size_t first = lobby ? 2 : 5;
    // State 4 takes the group's first picture, 0 and 3 the third, and 1, 5 and 6 the second. For
    // the lobby server these are slots 2, 4 and 3; for the game server 5, 7 and 6.
    showServerStateImage(m_serverState[first + (state == 4 ? 0 : (state == 0 || state == 3) ? 2 : 1)].get());
}

CStringUtf8 CMainLobby::clockText() const
{
    IMainLobbyModel* model = lobbyModel();
    const lum::base::IClock& clock = m_clock ? *m_clock : lum::base::systemClock();
    // The offset is subtracted from local UTC: an offset of 5 gives a time five seconds earlier.
    // Without a model the local time is used unchanged.
    const CStringUtf8 server = lum::base::addSecondsToDateTime(lum::base::utcNowAsString(clock),
                                                               model ? -model->serverClockOffset() : 0);
    const CStringUtf8 key = "dlg.mainlobby.time-format";
    CStringUtf8 format = CLocalizedStringBundle::instanceGetText(key);
    // A result equal to the key means the language bundle has no such entry. The skin's text is
    // tried next, and an empty format is left if that is missing too.
    if (format == key)
        format = gui::CSkinLS::hasText(key) ? gui::CSkinLS::getText(key) : CStringUtf8();
    // A format containing "ss" is replaced as a whole by HH:mm:ss, and so is an empty one. "HH:mm"
    // has no seconds and is kept as written.
    if (format.empty() || std::string_view(format.c_str()).find("ss") != std::string_view::npos)
        format = "HH:mm:ss";
    return gui::CSkinLS::formatTime(server, format);
}

} // namespace Poker::forms
