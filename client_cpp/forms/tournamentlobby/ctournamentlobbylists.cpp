/*
 * Fills the lobby's lists of tables, seated players, satellites and prizes from the client's
 * stores and turns their rows into cell texts. A refresh method copies store records into a member
 * vector and then has the grid apply its sorting; the cell text methods later read that vector by
 * row number. Row numbers are therefore good only until the next refill, and selections that must
 * outlast one are kept as ids. Three grids share the one vector of players, and the tournament's
 * state and prizes decide which of them is shown.
 */
#include "forms/tournamentlobby/ctournamentlobby.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "forms/tournamentregistration/gridcells.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttfiltertournaments.h"

#include <QWidget>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentlobby;

// --- lists -----------------------------------------------------------------------------------

void CTournamentLobby::refreshTablesList()
{
    // Must be read before the clear, since it tells a first fill from a later one.
    const bool wasEmpty = m_tables.empty();
    m_tables.clear();
    const cdm::CTournamentsStore* store = tournaments();
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    if (store)
        for (uint32_t id : store->getIntList(m_tournamentId))
        {
            // A table without a stored record still gets a row. The id is set by hand in either
            // case, because the selection looks rows up by it.
            Poker::CTableInfo table = tablesOfStore ? tablesOfStore->getTableInfo(id) : Poker::CTableInfo();
            table.m_tableId = id;
            m_tables.push_back(table);
        }
    // Comes before the selection, which needs the row numbers as they stand after sorting.
    m_lstTables->applySortIndicator();
    // The first fill selects the first table; later fills keep the selected table, not its row.
    selectTableRow(wasEmpty && !m_tables.empty() ? m_tables.front().m_tableId : m_selectedTableId);
}

// Selects the row that holds the given table, or clears the selection when there is none. With
// tables 5 and 7 and table 7 selected, a refill in the order 7, 5 moves the selection from row 1
// to row 0.
void CTournamentLobby::selectTableRow(uint32_t tableId)
{
    // The selection follows the table, not the row index: a refill may reorder the rows.
    int row = -1;
    // Id 0 stands for no table and matches no row, so row stays -1.
    for (size_t i = 0; i < m_tables.size(); ++i)
        if (tableId != 0 && m_tables[i].m_tableId == tableId)
            row = static_cast<int>(i);
    if (m_lstTables->selectedRow() != row)
        m_lstTables->selectRow(row);
    // A table that has left the list is forgotten, so it is not selected again if a later refill
    // brings it back.
    m_selectedTableId = row >= 0 ? tableId : 0;
}

// The result points into m_tables and is good only until the next refill. It is null when the grid
// has no window, nothing is selected or the row is out of range.
const Poker::CTableInfo* CTournamentLobby::selectedTable() const
{
    const int row = m_lstTables->isWindow() ? m_lstTables->selectedRow() : -1;
    return row >= 0 && row < static_cast<int>(m_tables.size()) ? &m_tables[size_t(row)] : nullptr;
}

void CTournamentLobby::refreshTablePlayers()
{
    // Cleared before the checks, so without a selected table or a store the details list ends up
    // empty and does not keep the previous table's players.
    m_tablePlayers.clear();
    const Poker::CTableInfo* table = selectedTable();
    const cdm::CTablesStore* tablesOfStore = tablesStore();
    const cdm::CTournamentsStore* store = tournaments();
    if (table && tablesOfStore && store)
    {
        const std::vector<Poker::CPlayerInTournamentInfo> players = store->getList(m_tournamentId);
        for (const Poker::CTablePlayerInfo& p : tablesOfStore->getSeatedPlayers(table->m_tableId))
        {
            // A seat with no name to show is skipped.
            if (utils::pickTranslatedName(p.m_playerNick, p.m_displayName).empty())
                continue;
            // The player id alone is not enough: one player can hold several entries, and each has
            // its own cash and out level. Both the id and the entry index must agree.
            const auto found =
                std::find_if(players.begin(), players.end(),
                             [&p](const Poker::CPlayerInTournamentInfo& e)
                             { return e.m_id == p.m_playerId && e.m_plEntryIdx == p.m_playerEntryIdx; });
            // Only entries still in play are listed. An m_outLevel of -1 marks them, and a seat
            // without a tournament record is dropped as well.
            if (found == players.end() || found->m_outLevel != -1)
                continue;
            utils::CTablePlayerInfoEx row(p, 0);
            // The cash comes from the tournament's record of the entry, not from the seat.
            row.m_cash = found->m_cash;
            m_tablePlayers.push_back(row);
        }
    }
    m_lstDetails->applySortIndicator();
}

// Works in two layers: m_satellites holds the candidates, and m_satelliteOrder holds the indexes
// of those that pass the filter, one per grid row. If candidates 0, 1 and 2 are read and 1 is
// filtered out, the order is 0, 2 and grid row 1 shows candidate 2.
void CTournamentLobby::refreshSatellitesList()
{
    m_satellites.clear();
    m_satelliteOrder.clear();
    const cdm::CTournamentsStore* store = tournaments();
    if (store)
        for (const Poker::CTournamentInfo& s : store->getSatelliteTournaments(m_tournamentId))
            if (!s.hasFlag(Poker::CTournamentInfo::flagRe) && !s.hasFlag(Poker::CTournamentInfo::flagBa) &&
                s.m_id != m_tournamentId && isState(s.m_state, "AGRS"))
                m_satellites.push_back(s);
    // The box keeps the satellites that take entries now (registering, seating, late registration).
    const bool registeringOnly =
        scl::WIN(m_chkSatellitesInReg.get())->isWindow() && m_chkSatellitesInReg->checkState();
    utils::TTFilterTournaments filter(CStringUtf8(), false, '_', false, registeringOnly);
    if (!m_satellites.empty())
        filter.initDefaults();
    // The filter's construction reads its saved choices over the argument: the box decides.
    filter.m_showReg = registeringOnly;
    // Worked out last, when m_showReg has its final value.
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    for (size_t i = 0; i < m_satellites.size(); ++i)
        if (filter.matchTournament(m_satellites[i]))
            m_satelliteOrder.push_back(i);
    if (m_lstSatellites->isWindow())
        m_lstSatellites->applySortIndicator();
    if (scl::IStatic* caption = label("/lblcapsatelliteslist"))
        scl::WIN(caption)->setText(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-satellites-list"),
                               decimal(m_satelliteOrder.size())));
    // Comes after the sorting because each button is placed by row number and takes its tournament
    // from m_satelliteOrder at that row.
    rebuildSatelliteButtons();
}

// Returns copies in the order of the grid, so the caller may keep them across a refill.
std::vector<Poker::CTournamentInfo> CTournamentLobby::listedSatellites() const
{
    std::vector<Poker::CTournamentInfo> listed;
    for (size_t i : m_satelliteOrder)
        listed.push_back(m_satellites[i]);
    return listed;
}

// Button windows go first, then the button objects, then the cell containers, because deleting a
// QWidget deletes its child widgets too. The containers are held by QPointer: one that Qt has
// already deleted reads as null, and deleting null does nothing.
void CTournamentLobby::releaseSatelliteButtons()
{
    for (auto& b : m_satelliteControls)
        if (scl::WIN(b.get())->isWindow())
            scl::WIN(b.get())->destroyWindow();
    m_satelliteControls.clear();
    m_satelliteButtonIds.clear();
    for (QPointer<QWidget>& container : m_satelliteCells)
        delete container.data();
    m_satelliteCells.clear();
}

void CTournamentLobby::rebuildSatelliteButtons()
{
    // The old buttons go even when the checks below end the rebuild, so no button stays over a row
    // that now shows another satellite.
    releaseSatelliteButtons();
    if (!m_lstSatellites->isWindow() || m_lstSatellites->findColumn("control") < 0 ||
        !resLoader().hasNode(skinPath() + "/btn_satellites_reg"))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    for (size_t row = 0; row < m_satelliteOrder.size(); ++row)
    {
        const Poker::CTournamentInfo& s = m_satellites[m_satelliteOrder[row]];
        // A button only where an entry can be taken now.
        if (!(s.m_state == 'G' ||
              (s.m_state == 'R' && s.hasFlag(Poker::CTournamentInfo::flagLateRegistration)) ||
              (s.m_state == 'S' && s.m_tournamentType == 'S')))
            continue;
        // Ids come from a per-refill map: a tournament id does not fit in a control id.
        const int id = idSatelliteButtonBase + static_cast<int>(row);
        // Links the control id back to the tournament. The button in row 2 gets
        // idSatelliteButtonBase + 2, and the map gives the satellite shown there at this refill.
        m_satelliteButtonIds[id] = s.m_id;
        auto b = std::unique_ptr<scl::IButton>(scl::IButton::createInstance(0, this));
        // The registration is asked for only when the player is logged in; otherwise the button
        // offers to register.
        const bool registered = services.isLoggedIn() && services.isRegisteredInTournament(s.m_id);
        resLoader().loadButton(this, id, skinPath() + "/btn_satellites_reg", kButtonFlags,
                               gui::CSkinLS::getText(registered ? "dlg.tournament-lobby.btn-unregister"
                                                                : "dlg.tournament-lobby.btn-register"),
                               *b);
        // The container is remembered so that releaseSatelliteButtons can delete it; a null result
        // is not stored.
        if (QWidget* container =
                placeInGridCell(*m_lstSatellites, static_cast<int>(row), "control", *scl::WIN(b.get())))
            m_satelliteCells.emplace_back(container);
        // Ownership moves to the list last, since the lines above still use b.
        m_satelliteControls.push_back(std::move(b));
    }
}

// Adds one condition to the rule of usesPrizeList: the tournament must use at least one of the
// three kinds of bounty. In state C the list is used only once some player has a prize.
bool CTournamentLobby::usesBountyPrizeList() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (!(info.m_bnty_useKnockout || info.m_bnty_useBounty || info.m_bnty_useBountyPro))
        return false;
    return isState(info.m_state, "DR") || (info.m_state == 'C' && anyPrize(m_players));
}

bool CTournamentLobby::usesPrizeList() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    return isState(info.m_state, "DR") || (info.m_state == 'C' && anyPrize(m_players));
}

// The bounty grid is chosen only if its window exists, so a skin without it falls back to the
// prize grid. The other two are returned unchecked, and callers must test isWindow themselves.
scl::CGrid* CTournamentLobby::visiblePlayersGrid() const
{
    if (m_lstPrizeBounty->isWindow() && usesBountyPrizeList())
        return m_lstPrizeBounty.get();
    if (usesPrizeList())
        return m_lstPrize.get();
    return m_lstPlayers.get();
}

void CTournamentLobby::showPlayersList()
{
    scl::CGrid* visible = visiblePlayersGrid();
    for (scl::CGrid* g : {m_lstPlayers.get(), m_lstPrize.get(), m_lstPrizeBounty.get()})
        if (g->isWindow())
        {
            // Hidden grids are disabled too, so exactly the visible one takes input.
            g->setEnabled(g == visible);
            setVisible(g, g == visible);
        }
}

// Returns 0 when no row is selected. The row can index m_players whichever grid is visible, as all
// three show that vector.
uint32_t CTournamentLobby::selectedPlayerId() const
{
    const int row = visiblePlayersGrid()->isWindow() ? visiblePlayersGrid()->selectedRow() : -1;
    return row >= 0 && row < static_cast<int>(m_players.size()) ? m_players[size_t(row)].m_id : 0;
}

// Adds the entry number only for players with more than one entry. The index counts from 0, so
// index 1 of 3 entries is shown as 2 and 3.
CStringUtf8 CTournamentLobby::nameWithEntry(const CStringUtf8& nick, const CStringUtf8& display,
                                            uint64_t entryIdx, uint64_t entryCnt) const
{
    const CStringUtf8 name = utils::pickTranslatedName(nick, display);
    if (entryCnt <= 1)
        return name;
    return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.players.nick-with-entry"), name,
                              decimal(entryIdx + 1), decimal(entryCnt));
}

CStringUtf8 CTournamentLobby::tableCellText(int row, const CStringUtf8& column) const
{
    // The row is not checked here: the caller must pass one that exists in m_tables.
    const Poker::CTableInfo& t = m_tables[size_t(row)];
    if (column == "id")
        return decimal(t.m_tableId);
    if (column == "players")
        return formatPlaceholders(gui::CSkinLS::getText("common-string.table-players-fmt"), decimal(t.m_plrs),
                                  decimal(t.m_seats));
    if (column == "max_cash")
        return money(t.m_maxCash, 'T');
    if (column == "min_cash")
        return money(t.m_minCash, 'T');
    return CStringUtf8();
}

CStringUtf8 CTournamentLobby::tablePlayerCellText(int row, const CStringUtf8& column) const
{
    const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
    if (column == "player")
        return nameWithEntry(p.m_playerNick, p.m_displayName, p.m_playerEntryIdx, p.m_entryCnt);
    if (column == "cash")
        return money(p.m_cash, 'T');
    return CStringUtf8();
}

CStringUtf8 CTournamentLobby::playerCellText(int row, const CStringUtf8& column) const
{
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    if (column == "player")
        return nameWithEntry(p.m_nick, p.m_displayName, p.m_plEntryIdx, p.m_entryCnt);
    if (column == "rank")
    {
        // The rank is the entry's place in a sorted copy, so the order of m_players, which the
        // grid rows index, stays as it is. The stable sort keeps equal entries in their present
        // order and they get successive ranks. The copy and the sort are made anew for each rank
        // cell.
        std::vector<Poker::CPlayerInTournamentInfo> ordered = m_players;
        std::stable_sort(ordered.begin(), ordered.end(),
                         utils::CTournamentPlayersComparator(storeRecord(), "rank", true));
        // Compares the entry index too, so two entries of one player get their own ranks. The
        // entry at sorted position 0 shows 1.
        for (size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i].m_id == p.m_id && ordered[i].m_plEntryIdx == p.m_plEntryIdx)
                return decimal(i + 1);
        return CStringUtf8();
    }
    return CStringUtf8();
}

// Handles the prize column and leaves the rest to playerCellText; bountyPlayerCellText builds on
// this method in the same way.
CStringUtf8 CTournamentLobby::prizePlayerCellText(int row, const CStringUtf8& column) const
{
    if (column != "prize")
        return playerCellText(row, column);
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    // An entry still in play shows its chips, one that is out shows its prize.
    return p.m_outLevel == -1 ? money(p.m_cash, 'T') : utils::playerPrizeText(storeRecord(), p);
}

CStringUtf8 CTournamentLobby::bountyPlayerCellText(int row, const CStringUtf8& column) const
{
    if (column != "bounty")
        return prizePlayerCellText(row, column);
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    const Poker::CTournamentInfoEx info = storeRecord();
    // An entry that is out shows m_bntyPrize. One still in play shows the reward on it: a knockout
    // reward of 500 plus a bounty value of 200 gives 700 for a player marked as a bounty. A sum of
    // 0 leaves the cell empty.
    int64_t amount = p.m_bntyPrize;
    if (p.m_outLevel == -1)
    {
        amount = p.m_bntyKnockoutReward;
        if (info.m_bnty_useBounty && p.m_bounty)
            amount += info.m_bnty_bountyValue;
        if (info.m_bnty_useBountyPro && p.m_pro)
            amount += info.m_bnty_bountyProValue;
    }
    return amount > 0 ? money(amount, info.m_bnty_MoneyType) : CStringUtf8();
}

CStringUtf8 CTournamentLobby::prizeCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTournamentPrizeDistribution& line = m_prizes[size_t(row)];
    const Poker::CTournamentInfoEx info = storeRecord();
    if (column == "place")
    {
        // Places count from 0 in the record and from 1 on screen: 0 to 0 reads "1", and 3 to 8
        // reads "4 - 9". The value is widened to 64 bits before the addition so that it cannot
        // wrap, and the largest 32-bit value marks a range with no upper end.
        if (line.m_placeFrom == line.m_placeTo)
            return decimal(uint64_t(line.m_placeFrom) + 1);
        const CStringUtf8 last = line.m_placeTo == 0xFFFFFFFFu
                                     ? gui::CSkinLS::getText("dlg.tournament-info.lst-prize.max")
                                     : decimal(uint64_t(line.m_placeTo) + 1);
        return formatPlaceholders("%1 - %2", decimal(uint64_t(line.m_placeFrom) + 1), last);
    }
    if (column != "prize")
        return CStringUtf8();
    // A line that carries no amount, ticket or special prize shows just the name of the granted
    // ticket, which may be empty.
    if (!line.m_satteliteTicket && !line.m_specialPrize && line.m_mainPrizeAmount == 0 &&
        line.m_secondPrizeAmount == 0 && line.m_fiftyFiftyPrizePer100Chips == 0)
        return info.m_grantTicketTName;
    CStringUtf8 text;
    if (line.m_satteliteTicket)
    {
        // A ticket without a name shows its price.
        const CStringUtf8 ticket = !info.m_grantTicketTName.empty()
                                       ? info.m_grantTicketTName
                                       : formatPlaceholders(gui::CSkinLS::getText("pokerformatter.ticket"),
                                                            money(info.m_ticketPrice, info.m_moneyType));
        text += ticket + " + ";
    }
    // The percent is left out when a nonzero amount has a share of "0.0": an amount of 50 then
    // shows alone, and no zero percent stands beside real money.
    if (info.m_prizeDistribution == 'T' && !(line.m_mainPrizeAmount != 0 && line.m_mainPrizePercent == "0.0"))
        text += formatPlaceholders("%1 (%2%%)", money(line.m_mainPrizeAmount, info.m_moneyType),
                                   line.m_mainPrizePercent);
    else
        text += money(line.m_mainPrizeAmount, info.m_moneyType);
    if (line.m_secondPrizeAmount > 0)
        text +=
            formatPlaceholders(" + %1 (%2%%)", money(line.m_secondPrizeAmount, info.m_secondPrizeMoneyType),
                               line.m_secondPrizePercent);
    if (line.m_fiftyFiftyPrizePer100Chips > 0)
        text += " + " + formatPlaceholders(gui::CSkinLS::getText("pokerformatter.fifty-fifty"),
                                           money(line.m_fiftyFiftyPrizePer100Chips, info.m_moneyType));
    if (line.m_specialPrize)
        text += " + " + gui::CSkinLS::getText("pokerformatter.special-prize");
    return text;
}

CStringUtf8 CTournamentLobby::satelliteCellText(int row, const CStringUtf8& column) const
{
    // The grid row goes through m_satelliteOrder first; using it directly on m_satellites would
    // show the wrong tournament once rows are filtered or sorted.
    const Poker::CTournamentInfo& s = m_satellites[m_satelliteOrder[size_t(row)]];
    // The button placed in this cell stands in for a text.
    if (column == "control")
        return CStringUtf8();
    return utils::TournamentsListPresentationManagerItemField(&s, &column, this, nullptr, false);
}

} // namespace Poker::forms
