/*
 * Feeds the tournament lobby's grids with row counts, cell texts, colours, fonts, icons, heights
 * and tooltips, and reacts to sorting, selection and double clicks. The grid pointer passed in
 * picks the data source, and row numbers index straight into the member vectors, except for
 * satellites, which go through m_satelliteOrder. Sorting therefore reorders the vectors
 * themselves, and selections are remembered by id or key instead of by row. The information grid
 * draws on m_infoTable, which is prepared when an update begins, while its tip images are placed
 * when the update ends.
 */
#include "forms/tournamentlobby/ctournamentlobby.h"

#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/ctournamentplayerscomparator.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentprizelines.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentlobby;

// --- grid events -----------------------------------------------------------------------------

int CTournamentLobby::gridRowCount(scl::CGrid* grid)
{
    if (grid == m_lstTables.get())
        return static_cast<int>(m_tables.size());
    if (grid == m_lstDetails.get())
        return static_cast<int>(m_tablePlayers.size());
    // These three grids are views of one vector, so a row number means the same player in all of
    // them and sorting one changes the order for the others.
    if (grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get())
        return static_cast<int>(m_players.size());
    if (grid == m_lstPrizeDistribution.get())
        return static_cast<int>(m_prizes.size());
    if (grid == m_lstSatellites.get())
        return static_cast<int>(m_satelliteOrder.size());
    if (grid == m_lstInfo.get())
        return m_infoTable.rowCount();
    // A grid not listed above counts as empty, so the range checks in the text, icon and tooltip
    // methods reject all its rows.
    return 0;
}

CStringUtf8 CTournamentLobby::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    // This check covers the branches below: the cell text methods and the size_t casts rely on a
    // row in range, and a negative row would turn into a huge index.
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    const bool playersGrid = isPlayersGrid(grid);
    // The name column is handled ahead of the per-grid branches, so the two prize grids also take
    // the name from playerCellText and not from their own text methods.
    if (columnId == "player" && (playersGrid || grid == m_lstDetails.get()))
    {
        // Room for the player's label square in front of the name.
        const uint32_t playerId =
            playersGrid ? m_players[size_t(row)].m_id : m_tablePlayers[size_t(row)].m_playerId;
        const CStringUtf8 name =
            playersGrid ? playerCellText(row, columnId) : tablePlayerCellText(row, columnId);
        return lobbytabs::withLabelOffset(*this, playerId, name);
    }
    if (grid == m_lstTables.get())
        return tableCellText(row, columnId);
    if (grid == m_lstDetails.get())
        return tablePlayerCellText(row, columnId);
    if (grid == m_lstPlayers.get())
        return playerCellText(row, columnId);
    if (grid == m_lstPrize.get())
        return prizePlayerCellText(row, columnId);
    if (grid == m_lstPrizeBounty.get())
        return bountyPlayerCellText(row, columnId);
    if (grid == m_lstPrizeDistribution.get())
        return prizeCellText(row, columnId);
    if (grid == m_lstSatellites.get())
        return satelliteCellText(row, columnId);
    if (grid == m_lstInfo.get())
    {
        // Any column other than "value" gets the row's name.
        if (columnId != "value")
            return m_infoTable.rowName(row);
        // A row can carry two values. They are joined with a gap only when both have text;
        // otherwise the one that has text stands alone, without stray spaces.
        const auto values = m_infoTable.rowValues(row);
        if (values.second.empty())
            return values.first;
        return values.first.empty() ? values.second : values.first + "       " + values.second;
    }
    return CStringUtf8();
}

bool CTournamentLobby::isPlayersGrid(const scl::CGrid* grid) const
{
    return grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get();
}

// Picks the colour by row alone, so all cells of a row match. The order of the tests is the
// priority: the user's own row first, then a player who is out, then the pro colour, then the
// grid's default.
scl::CColor CTournamentLobby::gridRowColTextColor(scl::CGrid* grid, int row, int /*col*/, scl::CColor def)
{
    const int id = grid->ctrlID();
    // A colour the skin defines for this control id wins; the built-in constant serves only when
    // the map has no entry for it.
    auto skinOr = [id](const std::unordered_map<int, scl::CColor>& colours, uint32_t fallback)
    {
        const auto found = colours.find(id);
        return found != colours.end() ? found->second : scl::CColor(fallback);
    };
    // The mask keeps the low three bytes, so a negative stored value works too: -1 becomes
    // 0xFFFFFF before the byte order is changed.
    auto proColour = [](int32_t bgr)
    { return scl::CColor(Poker::bgrToArgb(static_cast<uint32_t>(bgr) & 0xFFFFFF)); };
    if (grid == m_lstTables.get() && row >= 0 && row < static_cast<int>(m_tables.size()))
        return tournamentLobbyServices().isTableWindowOpen(m_tables[size_t(row)].m_tableId)
                   ? skinOr(m_userItemColors, kOpenTableColour)
                   : def;
    if (grid == m_lstDetails.get() && row >= 0 && row < static_cast<int>(m_tablePlayers.size()))
    {
        const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
        if (lobbytabs::isOwnPlayer(p.m_playerId))
            return skinOr(m_userItemColors, kOwnColour);
        return p.m_pro ? proColour(p.m_proColor) : def;
    }
    if (isPlayersGrid(grid) && row >= 0 && row < static_cast<int>(m_players.size()))
    {
        const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
        if (lobbytabs::isOwnPlayer(p.m_id))
            return skinOr(m_userItemColors, kOwnColour);
        // An m_outLevel of -1 stands for a player who is still in. This test comes before the pro
        // test, so a pro who is out gets the inactive colour.
        if (p.m_outLevel != -1)
            return skinOr(m_inactiveItemColors, kOutColour);
        return p.m_pro ? proColour(p.m_proColor) : def;
    }
    return def;
}

scl::CFont CTournamentLobby::gridRowColFont(scl::CGrid* grid, int /*row*/, int col, const scl::CFont& def)
{
    scl::CFont font = def;
    if (grid == m_lstInfo.get())
    {
        // Property names are bold at the default size; the other columns stay in the default
        // weight but are 0.75 larger.
        if (col == grid->findColumn("property"))
            font.setBold(true);
        else
            font.setSize(def.size() + 0.75);
        return font;
    }
    // Outside the information grid at most one column is bold, chosen by its id. A grid without a
    // choice here keeps the default font throughout.
    const char* bold = nullptr;
    if (grid == m_lstTables.get())
        bold = "players";
    else if (grid == m_lstDetails.get())
        bold = "cash";
    else if (grid == m_lstSatellites.get())
        bold = "buy-in";
    else if (grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get() ||
             grid == m_lstPrizeDistribution.get())
        bold = "prize";
    // The col >= 0 test keeps a negative column number from matching a negative lookup result.
    if (bold && col >= 0 && col == grid->findColumn(bold))
        font.setBold(true);
    return font;
}

std::vector<scl::CGridIconInfo> CTournamentLobby::gridRowColIcons(scl::CGrid* grid, int row,
                                                                  const CStringUtf8& columnId)
{
    if (row < 0 || row >= gridRowCount(grid))
        return {};
    const bool playersGrid = isPlayersGrid(grid);
    if (playersGrid || grid == m_lstDetails.get())
    {
        // The two grids hold different record types, so the needed fields are copied into common
        // locals and the column choice below is written once.
        uint32_t playerId = 0;
        bool bounty = false;
        bool pro = false;
        CStringUtf8 country;
        if (playersGrid)
        {
            const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
            playerId = p.m_id;
            bounty = p.m_bounty;
            pro = p.m_pro;
            country = p.m_playerCountry;
        }
        else
        {
            const utils::CTablePlayerInfoEx& p = m_tablePlayers[size_t(row)];
            playerId = p.m_playerId;
            bounty = p.m_bounty;
            pro = p.m_pro;
            country = p.m_playerCountry;
        }
        if (columnId == "player")
            return lobbytabs::playerIcons(*this, storeRecord(), playerId, bounty, pro);
        if (columnId == "country-flag")
            return {lobbytabs::countryIcon(country)};
        return {};
    }
    if (grid == m_lstSatellites.get() && columnId == "money")
    {
        // The displayed row is first translated through m_satelliteOrder. The money type is
        // compared as a character code: 'f' gives money-02, 'R' gives money-01, and other types
        // get no icon.
        const int32_t moneyType = m_satellites[m_satelliteOrder[size_t(row)]].m_moneyType;
        if (moneyType == 'f' || moneyType == 'R')
        {
            scl::CGridIconInfo icon;
            icon.id = moneyType == 'f' ? "money-02" : "money-01";
            return {icon};
        }
    }
    return {};
}

void CTournamentLobby::gridBeginUpdate(scl::CGrid* grid)
{
    // Row count, cell text and row height all read m_infoTable, so it has to be prepared before
    // the grid asks for them.
    if (grid == m_lstInfo.get())
        m_infoTable.prepareData();
}

void CTournamentLobby::gridEndUpdate(scl::CGrid* grid)
{
    // The tips are placed last because their position comes from the cell rectangles of the
    // updated rows.
    if (grid == m_lstInfo.get())
        placeInformationTips();
}

int CTournamentLobby::gridRowHeight(scl::CGrid* grid, int row, int defaultHeight)
{
    // A result of -1 means that no height is chosen here; it is also returned for an empty table,
    // which keeps the divisions below from dividing by zero.
    if (grid != m_lstInfo.get())
        return -1;
    const int rows = m_infoTable.rowCount();
    if (rows <= 0)
        return -1;
    // Rows that do not fit at their height share the grid's height, the first ones a pixel more.
    const int height = grid->clientRect().height;
    if (height / rows >= defaultHeight)
        return defaultHeight;
    // The remainder goes out one pixel at a time from the top. With a height of 100, 7 rows and a
    // default of 20, the first two rows get 15 and the other five 14, which fills exactly 100.
    return height / rows + (row < height % rows ? 1 : 0);
}

CStringUtf8 CTournamentLobby::gridRowColToolTip(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    if (grid == m_lstInfo.get())
    {
        // The name column repeats its own cell text as the tooltip. In the value column only the
        // three properties tested below do so, and the rest show no tooltip.
        if (columnId != "value")
            return gridRowColData(grid, row, columnId);
        const int property = m_infoTable.rowProperty(row);
        return property == kPropertyRebuyAddon || property == kPropertyBountyPool ||
                       property == kPropertyProgressiveKnockout
                   ? gridRowColData(grid, row, columnId)
                   : CStringUtf8();
    }
    const bool playersGrid = isPlayersGrid(grid);
    // The flag column shows an icon, so its tooltip supplies the country as text.
    if (columnId == "country-flag" && (playersGrid || grid == m_lstDetails.get()))
        return playersGrid ? m_players[size_t(row)].m_playerCountry
                           : m_tablePlayers[size_t(row)].m_playerCountry;
    // The bounty breakdown is only for players still in; a player who is out falls through to the
    // plain cell text at the end.
    if (grid == m_lstPrizeBounty.get() && columnId == "bounty" && m_players[size_t(row)].m_outLevel == -1)
    {
        const Poker::CPlayerInTournamentInfo& p = m_players[size_t(row)];
        const Poker::CTournamentInfoEx info = storeRecord();
        // The total starts from the player's knockout reward and adds the fixed bounties that
        // apply. Both can apply at once: a reward of 500 with a bounty of 200 and a pro bounty of
        // 300 gives 1000.
        int64_t total = p.m_bntyKnockoutReward;
        if (info.m_bnty_useBounty && p.m_bounty)
            total += info.m_bnty_bountyValue;
        if (info.m_bnty_useBountyPro && p.m_pro)
            total += info.m_bnty_bountyProValue;
        return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.bounty-column-tooltip"),
                                  money(total, info.m_bnty_MoneyType),
                                  money(p.m_bntyPrize, info.m_bnty_MoneyType));
    }
    return gridRowColData(grid, row, columnId);
}

// --- grid images and tips ----------------------------------------------------------------------

void CTournamentLobby::loadGridImages()
{
    std::vector<scl::CGrid*> grids;
    // Grids without a window are left out. All four pointers must be set, because isWindow is
    // called through them.
    for (scl::CGrid* g : {m_lstPlayers.get(), m_lstDetails.get(), m_lstPrize.get(), m_lstPrizeBounty.get()})
        if (g->isWindow())
            grids.push_back(g);
    lobbytabs::addPlayerLabelEntries(*this, grids);
    lobbytabs::addCountryFlagEntries(*this, skinPath(), grids);
}

void CTournamentLobby::placeTipImage(scl::CGrid& grid, int row, const CStringUtf8& columnId,
                                     scl::IStatic& tip)
{
    scl::IControl* control = scl::CTRL(&tip);
    if (!control || row < 0)
        return;
    // Converts the font size from points to pixels at 96 per inch: 9 points give 12 pixels. This
    // size also serves as the estimated width of one character.
    const int px = static_cast<int>(grid.font().size() * 96 / 72);
    const scl::CPosition cell = grid.cellTextRect(row, columnId);
    const scl::CPosition area = grid.windowRect();
    // Starting from the control's present position keeps its size and alignment; only x and y are
    // replaced.
    scl::CPosition pos = control->position();
    const int gridRight = area.left() + area.width;
    if (grid.columnAlign(columnId) != 0)
    {
        // For a column with non-zero alignment the text width is estimated back from the grid's
        // right edge. Five characters at 12 pixels put x at 60 + 8 pixels left of it. Counting
        // after the conversion from UTF-8 avoids counting the bytes of an accented letter
        // separately.
        const int chars = QString::fromUtf8(gridRowColData(&grid, row, columnId).c_str()).size();
        pos.x = gridRight - chars * px - px * 2 / 3;
    }
    else
    {
        const int left = cell.right() + px * 2 / 3;
        // The x of a position is an anchor that depends on hAlign: the left edge for 0, the centre
        // for 1, otherwise the right edge. For an image 16 wide whose left edge belongs at 100, x
        // becomes 100, 108 or 116.
        pos.x = left + (pos.hAlign == 1 ? scl::half(pos.width) : pos.hAlign == 0 ? 0 : pos.width);
        if (pos.x + pos.width > gridRight)
            pos.x = gridRight - pos.width;
    }
    // Centres the image on the cell's height, then turns that top edge into the anchor vAlign
    // calls for. A 16 pixel image in a 20 pixel cell starts 2 pixels down.
    const int top = cell.top() + (cell.height - pos.height) / 2;
    pos.y = top + (pos.vAlign == 1 ? scl::half(pos.height) : pos.vAlign == 0 ? 0 : pos.height);
    control->setPosition(pos);
}

void CTournamentLobby::placeInformationTips()
{
    // The tips read the record held by m_infoTable, so they draw on the same object as the
    // information grid.
    const Poker::CTournamentInfoEx& info = m_infoTable.record();
    auto chips = [this](int64_t amount)
    {
        return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-chips"),
                                  money(amount, 'T'));
    };
    auto tipValue = [this](const CStringUtf8& text)
    { return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-val"), text); };
    // Shows or hides the tip; a shown tip gets its text and its place beside the row's value.
    auto show = [this](const char* path, int row, bool visible, const CStringUtf8& tooltip)
    {
        scl::IStatic* tip = label(path);
        // A label that cannot be found is skipped, which leaves the other tips working.
        if (!tip)
            return;
        // Visibility is set first and a hidden tip stops here, so a row that was not found never
        // reaches the placement.
        setVisible(scl::WIN(tip), visible);
        if (!visible)
            return;
        scl::CTRL(tip)->setToolTip(tooltip);
        placeTipImage(*m_lstInfo, row, "value", *tip);
    };
    // Used twice: alone as the tip of the stacks row, and as the opening of the rebuy tip.
    const CStringUtf8 startingStack = formatPlaceholders(
        gui::CSkinLS::getText("dlg.tournament-lobby.lbl-starting-stack-tip-row"), chips(info.m_startFunds));

    const int rebuyRow = m_infoTable.findRow(kPropertyRebuyAddon);
    const bool rebuy = info.hasFlag(Poker::CTournamentInfo::flagRebuy);
    const bool addon = info.hasFlag(Poker::CTournamentInfo::flagAddon);
    CStringUtf8 rebuyTip = startingStack;
    if (rebuy)
    {
        // Zero allowed rebuys means unlimited, not none; whether rebuys exist at all is told by
        // flagRebuy.
        const uint32_t allowed = info.m_numRebuyAllowed;
        const CStringUtf8 count =
            allowed == 0 ? gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-unlimited") : decimal(allowed);
        // The general text is the fallback when a more specific one is absent. A count of 1
        // prefers the "one" text, then the "mul" text; 3 looks only for "mul", and 0 only for
        // "unl".
        const char* key = "dlg.tournament-lobby.lbl-rebuy-tip-row";
        if (allowed == 1 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-one"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-one";
        else if (allowed != 0 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-mul"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-mul";
        else if (allowed == 0 && hasText("dlg.tournament-lobby.lbl-rebuy-tip-row-new-unl"))
            key = "dlg.tournament-lobby.lbl-rebuy-tip-row-new-unl";
        // The price shown includes the fee. With a cost of 1000 and a fee of 100 the text shows
        // 1100 and then names the 100 separately, provided the fee is not zero and the skin has
        // the text for it.
        auto price = [&](int64_t cost, int64_t fee)
        {
            CStringUtf8 text = money(cost + fee, info.m_moneyType);
            if (fee != 0 && hasText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"))
                text = formatPlaceholders(
                    gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"), text,
                    money(fee, info.m_moneyType));
            return text;
        };
        // Whichever key was chosen receives the same four arguments in this order: time limit,
        // count, chips, price. Every variant of the text has to fit that order.
        rebuyTip += formatPlaceholders(
            gui::CSkinLS::getText(key),
            utils::formatTimePeriod(*this, static_cast<int>(info.m_rebuyTimeLimit), true), count,
            chips(info.m_rebuyChipsAmount), price(info.m_rebuyChipsCost, info.m_rebuyFee));
        if (info.hasFlag(Poker::CTournamentInfo::flagRebuy2))
            rebuyTip += gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy2x-allowed-tip-row");
        rebuyTip += addon
                        ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-addon-tip-row"),
                                             chips(info.m_addonChipsAmount),
                                             price(info.m_addonChipsCost, info.m_addonFee))
                        : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-addon-disallowed-tip-row");
    }
    // The tip needs both a row to stand beside and a rebuy or add-on to describe.
    show("/lblrebuystipimg", rebuyRow, rebuyRow >= 0 && (rebuy || addon), tipValue(rebuyTip));

    const int stacksRow = m_infoTable.findRow(kPropertyStacks);
    show("/lblstackstipimg", stacksRow, stacksRow >= 0 && info.m_startFunds >= 1, tipValue(startingStack));

    const int knockoutRow = m_infoTable.findRow(kPropertyProgressiveKnockout);
    // The knockout part is a fraction shown as a percentage, so 0.25 appears as 25. The 'g' format
    // drops trailing zeros, and 13 digits hide small floating-point remainders.
    show("/lblprogressknockimg", knockoutRow, knockoutRow >= 0 && info.m_bnty_useProgressiveKnockout,
         formatPlaceholders(
             gui::CSkinLS::getText("dlg.tournament-lobby.lbl-progressive-knockout-tooltip"),
             money(info.m_bnty_knockoutValue, info.m_bnty_MoneyType),
             CStringUtf8(QString::number(info.m_bnty_progressiveKnockoutPart * 100, 'g', 13).toStdString())));
}

bool CTournamentLobby::gridIsSortable(scl::CGrid* grid)
{
    // The information rows keep the order m_infoTable gives them, and the tip images are placed by
    // that order.
    return grid != m_lstInfo.get();
}

void CTournamentLobby::sortPlayers(scl::CGrid* grid)
{
    // The stable sort lets players who compare equal keep their earlier order. Column and
    // direction are read from the grid, so this can also run outside a sort event.
    std::stable_sort(
        m_players.begin(), m_players.end(),
        utils::CTournamentPlayersComparator(storeRecord(), grid->sortColumnId(), grid->sortAscending()));
}

void CTournamentLobby::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    // Sorts a vector by the text its cells show. The order is worked out on indices first, and the
    // items are rearranged only at the end.
    auto textOrder = [&](auto& items, auto cellText)
    {
        std::vector<size_t> order(items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // The texts must be collected before anything moves, because cellText reads the member
        // vector by row number.
        std::vector<CStringUtf8> texts;
        for (size_t i = 0; i < items.size(); ++i)
            texts.push_back(cellText(static_cast<int>(i)));
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b)
                         {
                             bool aNum = false, bNum = false;
                             // Two cells that both parse as numbers are compared by value after
                             // their commas are removed, so "900" sorts before "1,200", which
                             // plain text order would reverse. Otherwise the texts are compared.
                             const double x = QString::fromUtf8(texts[a].c_str()).remove(',').toDouble(&aNum);
                             const double y = QString::fromUtf8(texts[b].c_str()).remove(',').toDouble(&bNum);
                             const bool less =
                                 aNum && bNum ? x < y : texts[a].toStdString() < texts[b].toStdString();
                             // Descending order uses the swapped comparison and not the negation
                             // of less: for equal cells both must be false, or the sort's ordering
                             // rule would be broken.
                             const bool more =
                                 aNum && bNum ? y < x : texts[b].toStdString() < texts[a].toStdString();
                             return ascending ? less : more;
                         });
        // The indices refer to the old positions, so the result is built in a new container and
        // only then replaces the old one.
        std::remove_reference_t<decltype(items)> sorted;
        for (size_t i : order)
            sorted.push_back(items[i]);
        items = std::move(sorted);
    };
    if (grid == m_lstPlayers.get() || grid == m_lstPrize.get() || grid == m_lstPrizeBounty.get())
        sortPlayers(grid);
    else if (grid == m_lstPrizeDistribution.get())
        std::stable_sort(
            m_prizes.begin(), m_prizes.end(),
            [&](const Poker::CTournamentPrizeDistribution& a, const Poker::CTournamentPrizeDistribution& b)
            { return utils::comparePrizeLines(a, b, columnId, ascending); });
    else if (grid == m_lstTables.get())
    {
        textOrder(m_tables, [this, &columnId](int row) { return tableCellText(row, columnId); });
        // The selected table may now be at another row, so it is selected again by its id.
        selectTableRow(m_selectedTableId);
    }
    else if (grid == m_lstDetails.get())
        textOrder(m_tablePlayers, [this, &columnId](int row) { return tablePlayerCellText(row, columnId); });
}

void CTournamentLobby::gridSelChanged(scl::CGrid* grid, int row, int /*previousRow*/)
{
    if (grid == m_lstTables.get())
    {
        // An id of 0 stands for no selection.
        const uint32_t id =
            row >= 0 && row < static_cast<int>(m_tables.size()) ? m_tables[size_t(row)].m_tableId : 0;
        // A refresh that selects the same table again changes nothing. Outside a refresh,
        // selecting the same table still reloads its players.
        if (id == m_selectedTableId && m_refreshing)
            return;
        m_selectedTableId = id;
        // During a refresh the new id is recorded and the timer started, but the player list and
        // the controls are not updated from here.
        if (!m_refreshing)
        {
            refreshTablePlayers();
            EnableControls();
        }
        setTimer(timerTableState, 500, true);
        return;
    }
    // Only the visible player grid counts, since the player grids share their data and one
    // selected key.
    if (grid == visiblePlayersGrid())
    {
        const uint32_t key =
            row >= 0 && row < static_cast<int>(m_players.size()) ? m_players[size_t(row)].m_recordId : 0;
        // The key belongs to the record and not to the row, so a player who merely moved to
        // another row does not start the timer again.
        if (key == m_selectedPlayerKey)
            return;
        m_selectedPlayerKey = key;
        if (key != 0)
            setTimer(timerPlayerTables, 500, true);
    }
}

void CTournamentLobby::gridRowDblClicked(scl::CGrid* grid, int row, int /*col*/)
{
    if (grid == m_lstTables.get())
    {
        onGoToClicked();
        return;
    }
    // The row is checked before it is used as an index below, and events from a player grid that
    // is not showing are ignored.
    if (grid != visiblePlayersGrid() || row < 0 || row >= static_cast<int>(m_players.size()))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isTournamentServerConnected(m_tournamentId))
        return;
    // Stops the timer that selecting the row started, because the request is sent at once below.
    // This happens only after the connection check, so without a connection the timer keeps
    // running.
    killTimer(timerPlayerTables);
    m_playerTablesPlayerId = m_players[size_t(row)].m_id;
    m_playerTablesEntryIdx = m_players[size_t(row)].m_plEntryIdx;
    // The player, the entry and this flag are set before the request goes out, so they are in
    // place however soon the answer comes.
    m_openFoundTable = true;
    m_playerTablesRequestId = services.requestPlayerTables(m_tournamentId, m_playerTablesPlayerId, this);
}

} // namespace Poker::forms
