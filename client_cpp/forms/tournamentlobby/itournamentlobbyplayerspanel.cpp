/*
 * Shows the player list of one tournament as a lobby tab, using three grids of which at most one
 * is visible: plain players, prizes, or prizes with bounties. The tournament's state picks the
 * grid, and refresh copies the player records into m_players, the one list that the grid callbacks
 * for row count, text, colour, icons and tooltips read by row index. Skin loading comes first,
 * because later steps skip a bounty grid or caption that has no window. Notifications about the
 * shown tournament lead back to refresh. Selecting a row starts a short timer before the player's
 * tables are requested, while a double click requests them at once and opens the matching table
 * when the answer arrives.
 */
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"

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
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/base/scltimer.h"
#include "scl/ui/istatic.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/pokerformatter.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr unsigned kHiddenGridFlags = 64;
// Fallback text colours for the user's own rows and for players who are out, used when the skin
// node of a grid gives no colour of its own.
constexpr scl::CColor kOwnColor(0x36, 0x6A, 0xFF);
constexpr scl::CColor kOutColor(0xA3, 0xA6, 0xAA);

// Joins the tab behaviour of a concrete panel base with the subsystem-independent player list
// logic. The overrides forward the tab's life cycle to that logic, and playersDialog() hands the
// panel itself back to it, so the logic can reach the window, skin and texts without knowing
// TPanel.
template <typename TPanel>
class CTournamentLobbyPlayersPanelImpl : public CTournamentLobbyTabPanelImpl<TPanel>,
                                         public ITournamentLobbyPlayersPanel
{
public:
    CTournamentLobbyPlayersPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     uint32_t tournamentId, const CStringUtf8& skinPath)
        : CTournamentLobbyTabPanelImpl<TPanel>(dataModel, pump),
          ITournamentLobbyPlayersPanel(TPanel::subsystem(), tournamentId, skinPath)
    {
    }
    // Runs while both base classes still exist, so the grids and the caption lose their windows
    // before the panel they sit in is torn down.
    ~CTournamentLobbyPlayersPanelImpl() override { destroyPlayersControls(); }

    CStringUtf8 skinPath() const override { return playersSkinPath(); }
    gui::IPokerPanel* panel() override { return this; }

protected:
    void initTab() override { refreshAll(); }
    void loadTabSkin() override { loadPlayersSkin(); }
    bool onTabTimer(int timerId) override
    {
        // False leaves other timer ids to the caller; true marks the selection timer as handled.
        if (timerId != kPlayerTablesTimer)
            return false;
        onPlayersTimer(timerId);
        return true;
    }
    void handleTabNotification(const cdm::CNotification* notification) override
    {
        handlePlayersNotification(notification);
    }
    void destroyTabControls() override { destroyPlayersControls(); }
    gui::IPokerDialog& playersDialog() override { return *this; }
};

} // namespace

const char* const ITournamentLobbyPlayersPanel::kDefaultSkinPath = "/tournamentplayerspanel";

// Subsystem 0 gives the widgets panel and 1 the Quick panel; other values give null, so the result
// needs a check. The new object is not stored here, which leaves the caller with the one pointer
// to it.
ITournamentLobbyPlayersPanel* ITournamentLobbyPlayersPanel::create(int subsystem,
                                                                   cdm::IClientSessionState* dataModel,
                                                                   cc::CNotificationPump* pump,
                                                                   uint32_t tournamentId,
                                                                   const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CTournamentLobbyPlayersPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                            skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyPlayersPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                           skinPath);
    return nullptr;
}

// The caption object exists from here on but has no window until loadPlayersSkin finds its node,
// which is why captionLabel() tests isWindow() and not just the pointer.
ITournamentLobbyPlayersPanel::ITournamentLobbyPlayersPanel(int subsystem, uint32_t tournamentId,
                                                           const CStringUtf8& skinPath)
    : m_tournamentId(tournamentId), m_skinPath(skinPath),
      m_captionLabel(scl::IStatic::createInstance(subsystem, nullptr))
{
}

ITournamentLobbyPlayersPanel::~ITournamentLobbyPlayersPanel() = default;

CStringUtf8 ITournamentLobbyPlayersPanel::playersSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinPath;
}

scl::IWindow* ITournamentLobbyPlayersPanel::window()
{
    return playersDialog().dialogWindow();
}

// Reached from destroyTabControls and again from the destructor. The isWindow() tests turn the
// second call into a no-op and also cover a bounty grid or caption that the skin never created.
void ITournamentLobbyPlayersPanel::destroyPlayersControls()
{
    for (scl::CGrid* g : {&m_bountyGrid, &m_prizeGrid, &m_playersGrid})
        if (g->isWindow())
            g->destroyWindow();
    if (m_captionLabel && scl::WIN(m_captionLabel.get())->isWindow())
        scl::WIN(m_captionLabel.get())->destroyWindow();
}

// Null when the skin has no caption node, so callers must be ready to do without it.
scl::IStatic* ITournamentLobbyPlayersPanel::captionLabel() const
{
    return scl::WIN(m_captionLabel.get())->isWindow() ? m_captionLabel.get() : nullptr;
}

scl::CGrid* ITournamentLobbyPlayersPanel::grid(int controlId)
{
    switch (controlId)
    {
    case idPlayers:
        return &m_playersGrid;
    case idPrize:
        return &m_prizeGrid;
    case idBounty:
        return &m_bountyGrid;
    default:
        return nullptr;
    }
}

bool ITournamentLobbyPlayersPanel::isOurGrid(const scl::CGrid* g) const
{
    return g == &m_playersGrid || g == &m_prizeGrid || g == &m_bountyGrid;
}

// Anything other than the players or prize grid maps to idBounty, so callers check isOurGrid
// first.
int ITournamentLobbyPlayersPanel::idOf(const scl::CGrid* g) const
{
    return g == &m_playersGrid ? idPlayers : g == &m_prizeGrid ? idPrize : idBounty;
}

bool ITournamentLobbyPlayersPanel::bountyGridLoaded() const
{
    return m_bountyGrid.isWindow();
}

// The same id is ignored. Before the panel has a window just the id is stored, and initTab does
// the first fill; an open panel is refilled at once.
void ITournamentLobbyPlayersPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    if (scl::IWindow* own = window(); own && own->isWindow())
        refreshAll();
}

void ITournamentLobbyPlayersPanel::refreshAll()
{
    loadGridEntries();
    refresh();
}

// Must run before the grids are filled, since it creates their windows. The colour maps are
// cleared first so that a reload with another skin keeps no colours from the previous one.
void ITournamentLobbyPlayersPanel::loadPlayersSkin()
{
    gui::IPokerDialog& self = playersDialog();
    gui::CResLoader& loader = self.resLoader();
    const CStringUtf8 path = playersSkinPath();
    if (self.checkControlNode("/lblcapresultslist", scl::WIN(m_captionLabel.get())))
        loader.loadStatic(window(), -1, path + "/lblcapresultslist", 0, CStringUtf8(), *m_captionLabel);
    m_userItemColors.clear();
    m_inactiveItemColors.clear();
    struct CGridNode
    {
        scl::CGrid& grid;
        int id;
        const char* node;
        const char* titles;
    };
    const CGridNode grids[] = {
        {m_playersGrid, idPlayers, "/lstplayers", "dlg.tournament-lobby.lstplayers.hdr."},
        {m_prizeGrid, idPrize, "/lstprize", "dlg.tournament-lobby.lstprize.hdr."},
        {m_bountyGrid, idBounty, "/lstprizebounty", "dlg.tournament-lobby.lstprize.hdr."}};
    for (const CGridNode& g : grids)
    {
        // The bounty grid is optional: without its node it never gets a window, and gridInView
        // then falls back to the prize grid even for bounty tournaments. The other two grids are
        // loaded without this test.
        if (g.id == idBounty && !self.checkControlNode(g.node, &g.grid))
            continue;
        g.grid.clearIcons();
        loader.loadGrid(window(), g.id, path + g.node, kHiddenGridFlags, g.grid);
        self.setGridColumnTitles(g.grid, g.titles);
        scl::CColor colour;
        // A colour is stored just when the skin has the node; a missing map entry makes
        // gridRowColTextColor use the built-in colour.
        if (lobbytabs::readItemColor(self, path + g.node + "/user-item", colour))
            m_userItemColors[g.id] = colour;
        if (lobbytabs::readItemColor(self, path + g.node + "/inactive-item", colour))
            m_inactiveItemColors[g.id] = colour;
    }
    m_prizeGrid.setSortColumn("prize", false);
    if (m_bountyGrid.isWindow())
        m_bountyGrid.setSortColumn("prize", false);
}

void ITournamentLobbyPlayersPanel::loadGridEntries()
{
    std::vector<scl::CGrid*> grids = {&m_playersGrid, &m_prizeGrid};
    if (m_bountyGrid.isWindow())
        grids.push_back(&m_bountyGrid);
    // The grids keep the skin's own icons ("knockout"); label and flag entries are added again.
    lobbytabs::addPlayerLabelEntries(playersDialog(), grids);
    lobbytabs::addCountryFlagEntries(playersDialog(), playersSkinPath(), grids);
}

// A cancelled tournament counts as having prizes once at least one player holds a main or second
// prize above zero. The state is tested first, which avoids fetching the player list for other
// states.
bool ITournamentLobbyPlayersPanel::isCancelledWithPrizes() const
{
    if (lobbytabs::tournamentRecord(m_tournamentId).m_state != 'C')
        return false;
    const std::vector<Poker::CPlayerInTournamentInfo> players = lobbytabs::tournamentPlayers(m_tournamentId);
    return std::any_of(players.begin(), players.end(),
                       [](const Poker::CPlayerInTournamentInfo& p)
                       { return p.m_mainPrizeAmount > 0 || p.m_secondPrizeAmount > 0; });
}

// States 'D' and 'R' show prizes regardless of amounts, while 'C' needs a prize actually given. A
// tournament in 'C' where every amount is 0 therefore stays on the plain players grid.
bool ITournamentLobbyPlayersPanel::showsPrizes() const
{
    const int32_t state = lobbytabs::tournamentRecord(m_tournamentId).m_state;
    return state == 'D' || state == 'R' || isCancelledWithPrizes();
}

bool ITournamentLobbyPlayersPanel::showsBounties() const
{
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    return showsPrizes() && (info.m_bnty_useKnockout || info.m_bnty_useBounty || info.m_bnty_useBountyPro);
}

// The single decision on which grid is active, asked again by painting, selection and filling code
// so that they agree. The order matters: bounties imply prizes, so the bounty grid has to be
// tested before the prize grid. For example, 'R' with knockout gives the bounty grid if loaded,
// 'R' without bounties the prize grid, 'G' the players grid and 'A' none.
scl::CGrid* ITournamentLobbyPlayersPanel::gridInView()
{
    if (bountyGridLoaded() && showsBounties())
        return &m_bountyGrid;
    if (showsPrizes())
        return &m_prizeGrid;
    if (lobbytabs::tournamentRecord(m_tournamentId).m_state == 'A')
        return nullptr;
    return &m_playersGrid;
}

void ITournamentLobbyPlayersPanel::updateGridsVisibility()
{
    // In state 'A' this is null, which matches no grid, so all of them end up hidden and disabled.
    scl::CGrid* shown = gridInView();
    for (scl::CGrid* g : {&m_playersGrid, &m_prizeGrid, &m_bountyGrid})
        if (g->isWindow())
        {
            g->showWindow(g == shown);
            g->setEnabled(g == shown);
        }
}

// The fresh copy loses the order that gridSortChanged gave the old list, so the sort indicator is
// applied again after the reload. The record fetch must come first, or the old rows would be
// sorted and then replaced.
void ITournamentLobbyPlayersPanel::fillGrid(scl::CGrid& g)
{
    m_players = lobbytabs::tournamentPlayers(m_tournamentId);
    if (g.isWindow())
        g.applySortIndicator();
}

void ITournamentLobbyPlayersPanel::refresh()
{
    updateGridsVisibility();
    // With no grid in view m_players keeps its previous content; this does not show, because
    // gridRowCount reports 0 for a grid that is not in view.
    if (scl::CGrid* shown = gridInView())
        fillGrid(*shown);
    scl::IStatic* caption = captionLabel();
    if (!caption)
        return;
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    gui::IPokerDialog& self = playersDialog();
    CStringUtf8 text;
    // The count in the caption follows the state: registered players for 'G' and 'C', players left
    // for 'S' and 'R', and the registered total for the remaining states. With 120 registered and
    // 35 left, 'R' shows 35 and 'D' shows 120. 'A' has a text without a number.
    switch (info.m_state)
    {
    case 'A':
        text = self.getText("dlg.tournament-lobby.lbl-registered-players-list.announced");
        break;
    case 'G':
    case 'C':
        text =
            formatPlaceholders(self.getText("dlg.tournament-lobby.lbl-registered-players-list.registering"),
                               lobbytabs::decimal(info.m_numPlayersRegistered));
        break;
    case 'S':
    case 'R':
        text = formatPlaceholders(self.getText("dlg.tournament-lobby.lbl-registered-players-list.playing"),
                                  lobbytabs::decimal(info.m_numPlayersLeft));
        break;
    default:
        text = formatPlaceholders(self.getText("dlg.tournament-lobby.lbl-results-list.total"),
                                  lobbytabs::decimal(info.m_numPlayersRegistered));
        break;
    }
    scl::WIN(caption)->setText(text);
}

// Reads the row from the visible grid, not from m_selectedPlayerId. With no grid, no selection or
// a row beyond the list it returns false and leaves both output arguments untouched.
bool ITournamentLobbyPlayersPanel::selectedPlayer(uint32_t& playerId, uint64_t& entryIdx)
{
    scl::CGrid* shown = gridInView();
    const int row = shown && shown->isWindow() ? shown->selectedRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_players.size()))
        return false;
    playerId = m_players[size_t(row)].m_id;
    entryIdx = m_players[size_t(row)].m_plEntryIdx;
    return true;
}

// --- grid events

int ITournamentLobbyPlayersPanel::gridRowCount(scl::CGrid* g)
{
    // All three grids share m_players, so just the one in view may report rows; the others answer
    // 0.
    return isOurGrid(g) && g == gridInView() ? static_cast<int>(m_players.size()) : 0;
}

// For a player who is out (m_outLevel other than -1) this is the bounty prize recorded for them.
// For one still playing it is the reward on their own head: the knockout reward, plus the bounty
// and pro amounts when both the tournament and the player have the matching flag. A knockout
// reward of 500 and a bounty value of 1000 give 1500 for a flagged player and 500 for another.
int64_t ITournamentLobbyPlayersPanel::bountyValue(const Poker::CTournamentInfoEx& info,
                                                  const Poker::CPlayerInTournamentInfo& p) const
{
    if (p.m_outLevel != -1)
        return p.m_bntyPrize;
    int64_t value = p.m_bntyKnockoutReward;
    if (info.m_bnty_useBounty && p.m_bounty)
        value += info.m_bnty_bountyValue;
    if (info.m_bnty_useBountyPro && p.m_pro)
        value += info.m_bnty_bountyProValue;
    return value;
}

// Builds one cell for the grid id, since the same column can mean different things per grid:
// "prize" is left empty in the plain players grid, and "bounty" is filled just in the bounty grid.
// Unknown columns give empty text.
CStringUtf8 ITournamentLobbyPlayersPanel::cellText(int gridId, const Poker::CPlayerInTournamentInfo& p,
                                                   const CStringUtf8& column,
                                                   const Poker::CTournamentInfoEx& info)
{
    gui::IPokerDialog& self = playersDialog();
    if (column == "player")
        return lobbytabs::withLabelOffset(
            self, p.m_id,
            lobbytabs::nameWithEntry(self, p.m_nick, p.m_displayName, p.m_plEntryIdx, p.m_entryCnt));
    if (column == "rank")
    {
        const int rank = utils::tournamentRank(info, m_players, p.m_id, p.m_plEntryIdx);
        // A rank of zero or below means there is no rank to show, so the cell stays empty.
        return rank > 0 ? lobbytabs::decimal(uint64_t(rank)) : CStringUtf8();
    }
    // Chips while the player plays; once placed (the winner too, at the end) the place's prize, a
    // money prize alone with its cents as the finish box tells it ("$4.00").
    if (gridId != idPlayers && column == "prize")
    {
        // All three conditions are needed for chips: a player with a place, or a tournament in
        // 'D', falls through to the prize even if m_outLevel is still -1.
        if (p.m_outLevel == -1 && p.m_place < 0 && info.m_state != 'D')
            return lobbytabs::funds(p.m_cash, 'T');
        // The form with cents replaces the usual text just when that text is exactly the plain
        // money amount. If playerPrizeText adds anything, or a ticket or second prize is involved,
        // the comparison or the earlier tests fail and the full text is kept.
        if (p.m_mainPrizeAmount > 0 && p.m_secondPrizeAmount <= 0 && !p.m_wonTicket && !p.m_wonGrantTicket &&
            utils::playerPrizeText(info, p) == utils::formatFunds(p.m_mainPrizeAmount, info.m_moneyType))
            return utils::formatFunds(p.m_mainPrizeAmount, info.m_moneyType, true, true, true);
        return utils::playerPrizeText(info, p);
    }
    if (gridId == idBounty && column == "bounty")
    {
        const int64_t value = bountyValue(info, p);
        // Amounts below 1 leave the cell blank instead of showing a zero bounty.
        return value >= 1 ? lobbytabs::funds(value, info.m_bnty_MoneyType) : CStringUtf8();
    }
    return CStringUtf8();
}

CStringUtf8 ITournamentLobbyPlayersPanel::gridRowColData(scl::CGrid* g, int row, const CStringUtf8& columnId)
{
    // The row is checked against the current list because refresh can replace m_players with a
    // shorter one; the other row callbacks repeat this check for the same reason.
    if (!isOurGrid(g) || row < 0 || row >= static_cast<int>(m_players.size()))
        return CStringUtf8();
    return cellText(idOf(g), m_players[size_t(row)], columnId, lobbytabs::tournamentRecord(m_tournamentId));
}

// The first match wins: the user's own row, then players still in, then players who are out. Own
// rows therefore keep their colour after the player is knocked out, and a pro's colour shows just
// while the pro is still playing.
scl::CColor ITournamentLobbyPlayersPanel::gridRowColTextColor(scl::CGrid* g, int row, int, scl::CColor def)
{
    if (!isOurGrid(g) || row < 0 || row >= static_cast<int>(m_players.size()))
        return def;
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    auto colourOf = [this, g](const std::unordered_map<int, scl::CColor>& colours, scl::CColor fallback)
    {
        const auto it = colours.find(idOf(g));
        return it != colours.end() ? it->second : fallback;
    };
    if (lobbytabs::isOwnPlayer(p.m_id))
        return colourOf(m_userItemColors, kOwnColor);
    // The mask keeps the low 24 bits, so whatever sits in the top byte of m_proColor does not
    // reach the conversion from BGR.
    if (p.m_outLevel == -1)
        return p.m_pro ? scl::CColor(Poker::bgrToArgb(static_cast<uint32_t>(p.m_proColor) & 0xFFFFFF)) : def;
    return colourOf(m_inactiveItemColors, kOutColor);
}

// Reorders m_players itself, and with it what each row index means in the other callbacks. The
// comparator gets the tournament record as it is now, along with the column and direction.
void ITournamentLobbyPlayersPanel::gridSortChanged(scl::CGrid* g, const CStringUtf8& columnId, bool ascending)
{
    if (!isOurGrid(g))
        return;
    std::sort(m_players.begin(), m_players.end(),
              utils::CTournamentPlayersComparator(lobbytabs::tournamentRecord(m_tournamentId), columnId,
                                                  ascending));
}

// Remembers the selection as player id plus entry index, not as a row, so a pending request still
// means the same entry after a re-sort. The entry index is part of the comparison because one
// player can appear with several entries.
void ITournamentLobbyPlayersPanel::gridSelChanged(scl::CGrid* g, int row, int)
{
    if (isOurGrid(g))
    {
        scl::IWindow* own = window();
        if (row >= 0 && row < static_cast<int>(m_players.size()))
        {
            const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
            // Reporting the same entry again, for instance after a refill, returns before the
            // timer is touched, so it neither delays nor repeats the request.
            if (m_selectedPlayerId == p.m_id && m_selectedEntryIdx == p.m_plEntryIdx &&
                m_selectedPlayerId != 0)
                return;
            // Each new selection restarts the wait, so stepping quickly through rows sends one
            // request, for the row where the selection comes to rest.
            own->killTimer(kPlayerTablesTimer);
            m_selectedPlayerId = p.m_id;
            m_selectedEntryIdx = p.m_plEntryIdx;
            own->setTimer(kPlayerTablesTimer, 500, true);
        }
        else
        {
            // With nothing selected before, there is no timer to stop and no control state to
            // update.
            if (m_selectedPlayerId == 0)
                return;
            own->killTimer(kPlayerTablesTimer);
            m_selectedPlayerId = 0;
            m_selectedEntryIdx = 0;
        }
    }
    playersDialog().enableControlsNow();
}

void ITournamentLobbyPlayersPanel::onPlayersTimer(int timerId)
{
    // Killing the timer first makes it fire once per selection. The id test then covers a
    // selection that has been cleared.
    window()->killTimer(timerId);
    if (m_selectedPlayerId != 0)
        requestPlayerTables(m_selectedPlayerId, m_selectedEntryIdx, false);
}

// Works on the selection stored by gridSelChanged, not on the row passed in, so a double click
// without a stored player does nothing.
void ITournamentLobbyPlayersPanel::gridRowDblClicked(scl::CGrid* g, int, int)
{
    if (!isOurGrid(g) || m_selectedPlayerId == 0)
        return;
    requestPlayerTables(m_selectedPlayerId, m_selectedEntryIdx, true);
    // A timer still pending from the first click would send a second request with openTable false,
    // replacing the request id and the flag, and the table would then not open.
    window()->killTimer(kPlayerTablesTimer);
}

// Without a connection to the tournament's server the request is dropped and the fields of the
// previous request stay as they were. Otherwise the new id, entry and open flag overwrite the old
// ones, so one request at a time is tracked.
void ITournamentLobbyPlayersPanel::requestPlayerTables(uint32_t playerId, uint64_t entryIdx, bool openTable)
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isTournamentServerConnected(m_tournamentId))
        return;
    m_requestedEntryIdx = entryIdx;
    m_playerTablesRequestId = services.requestPlayerTables(m_tournamentId, playerId, this);
    m_openTableOnAnswer = openTable;
}

// Acts just on the answer to the latest request, and just if that request came from a double
// click; answers to selection requests open nothing.
void ITournamentLobbyPlayersPanel::onPlayerTablesFound(const cdm::CNotification* notification)
{
    if (!m_openTableOnAnswer || m_playerTablesRequestId == 0 ||
        notification->getObjectId() != m_playerTablesRequestId)
        return;
    const cdm::CTablesStore* tables = lobbytabs::tablesStore();
    if (!tables)
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    for (const auto& [tableId, entries] : services.playerTablesResult(m_playerTablesRequestId))
    {
        const Poker::CTableInfo table = tables->getTableInfo(tableId);
        // The result is keyed by table and may name tables of other tournaments, which are
        // skipped.
        if (table.m_tour != m_tournamentId)
            continue;
        // The player may hold several entries at different tables, so the table to open is the one
        // listing the requested entry. The search ends at the first match, even when the table
        // record has id 0 and no table is shown.
        for (uint32_t entry : entries)
            if (entry == m_requestedEntryIdx)
            {
                if (table.m_tableId != 0)
                    services.requestTableDlgShow(table, entry, &playersDialog());
                return;
            }
    }
}

std::vector<scl::CGridIconInfo> ITournamentLobbyPlayersPanel::gridRowColIcons(scl::CGrid* g, int row,
                                                                              const CStringUtf8& columnId)
{
    if (!isOurGrid(g) || row < 0 || row >= static_cast<int>(m_players.size()))
        return {};
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    if (columnId == "player")
        return lobbytabs::playerIcons(playersDialog(), lobbytabs::tournamentRecord(m_tournamentId), p.m_id,
                                      p.m_bounty, p.m_pro);
    if (columnId == "country-flag")
        return {lobbytabs::countryIcon(p.m_playerCountry)};
    return {};
}

CStringUtf8 ITournamentLobbyPlayersPanel::gridRowColToolTip(scl::CGrid* g, int row,
                                                            const CStringUtf8& columnId)
{
    if (!isOurGrid(g) || row < 0 || row >= static_cast<int>(m_players.size()))
        return CStringUtf8();
    const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
    if (columnId == "country-flag")
        return p.m_playerCountry;
    // While the player is in, the tooltip splits the bounty into two amounts: the current value
    // from bountyValue, then m_bntyPrize. For a player who is out bountyValue already returns
    // m_bntyPrize, so the plain cell text is enough.
    if (g == &m_bountyGrid && columnId == "bounty" && p.m_outLevel == -1)
    {
        const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
        return formatPlaceholders(playersDialog().getText("dlg.tournament-lobby.bounty-column-tooltip"),
                                  lobbytabs::funds(bountyValue(info, p), info.m_bnty_MoneyType),
                                  lobbytabs::funds(p.m_bntyPrize, info.m_bnty_MoneyType));
    }
    return gridRowColData(g, row, columnId);
}

// Tournament notifications count just when their object id is the shown tournament. A
// configuration change refreshes without that test, and found tables are matched by request id
// inside onPlayerTablesFound.
void ITournamentLobbyPlayersPanel::handlePlayersNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntTournamentUpdated:
    case cdm::CNotification::ntTournamentClosed:
    case cdm::CNotification::ntTournamentPlayersUpdated:
    case cdm::CNotification::ntTournamentPrizeDistribution:
        if (notification->getObjectId() == m_tournamentId)
            refresh();
        break;
    case cdm::CNotification::ntConfigUpdated:
        refresh();
        break;
    case cdm::CNotification::ntPlayerFoundTablesUpdated:
        onPlayerTablesFound(notification);
        break;
    default:
        break;
    }
}

} // namespace Poker::forms
