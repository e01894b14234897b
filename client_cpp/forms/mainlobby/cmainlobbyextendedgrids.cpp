// The extended lobby's grids: rows, cell texts, colours, fonts, tool tips and icons, sorting, the
// selection with its details and the selected table's players.

#include "forms/mainlobby/cmainlobbyextended.h"

#include "cdm/stores/ctablesstore.h"
#include "clientcore/media/ccountrieslist.h"
#include "config/valueconverters.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "logic/fundsformat.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "scl/base/scltimer.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Bit tested in a table's m_flags. It is passed to hasTableWindow as a yes or no, and it decides
// whether rebuildTablePlayers drops repeated players.
constexpr uint32_t kExgFastFold = 0x100;

// The kind of list behind a grid. The grid callbacks below switch on it, so one set of callbacks
// serves several grids that differ only in control id.
enum class EExgFamily
{
    none,
    tables,
    tournaments,
    players
};

// Maps a grid to its list by control id, for example 10939 to tournaments and 10936 to players. An
// id that is not listed gives none, for which the callbacks return their defaults.
EExgFamily exgFamily(const scl::CGrid* grid)
{
    // A null grid or one without a window becomes id 0 and so ends in none. That is why callers
    // may use the grid pointer once the family is something else.
    switch (grid && grid->isWindow() ? grid->ctrlID() : 0)
    {
    case 10933:
    case 10934:
    case 10935:
    case 10990:
        return EExgFamily::tables;
    case 10937:
    case 10939:
    case 10940:
    case 10941:
    case 10955:
        return EExgFamily::tournaments;
    case 10936:
    case 10991:
        return EExgFamily::players;
    default:
        return EExgFamily::none;
    }
}

// The colour and font callbacks get a column index while the rules are written against column ids.
// An index outside the columns gives an empty id, which matches none of the names compared.
CStringUtf8 exgColumnAt(const scl::CGrid* grid, int col)
{
    return col >= 0 && static_cast<size_t>(col) < grid->columns().size()
               ? grid->columns()[static_cast<size_t>(col)].id
               : CStringUtf8();
}

// A colour counts as set only when its top byte is not zero: 0xFF000000 (opaque black) is set,
// while 0x00102030 and 0 are not, and the caller then keeps the grid's default.
bool exgColorSet(uint32_t color)
{
    return color > 0xFFFFFFu;
}

// Works on a copy of the base font and only adds bold or italic. A style without them does not
// take them away from a base font that already has them.
scl::CFont exgStyled(const scl::CFont& base, const utils::CRecordStyle* style)
{
    scl::CFont font = base;
    if (style && style->valid)
    {
        if (style->bold)
            font.setBold(true);
        if (style->italic)
            font.setItalic(true);
    }
    return font;
}

scl::CGridIconInfo exgIcon(const char* name, const CStringUtf8& tip = CStringUtf8())
{
    scl::CGridIconInfo info;
    info.id = name;
    info.toolTip = tip;
    return info;
}

// The sort of a filtered list's order by the records it points to; with no shown rows the records
// themselves.
template <typename T, typename Sort> void exgSortOrder(utils::TTContainer<T>& list, Sort sort)
{
    // m_vOrder holds indexes into m_vInfo, one for each shown row. While it is empty there are no
    // indexes to rearrange, so the records themselves are put in the new order.
    if (list.m_vOrder.empty())
    {
        std::vector<const T*> records;
        for (const T& record : list.m_vInfo)
            records.push_back(&record);
        sort(records);
        // The sorted pointers still point into m_vInfo, so the records are copied out in the new
        // order first and swapped in afterwards. Moving them in place would change what the
        // remaining pointers refer to.
        std::vector<T> sorted;
        sorted.reserve(records.size());
        for (const T* record : records)
            sorted.push_back(*record);
        list.refill([&sorted](std::vector<T>& info) { info.swap(sorted); });
        return;
    }
    // Sorting pointers leaves the records where they are, so indexes held elsewhere stay right.
    // m_vInfo must not grow or shrink until the loop below has turned the pointers back into
    // indexes.
    std::vector<const T*> records;
    records.reserve(list.m_vOrder.size());
    for (size_t i : list.m_vOrder)
        records.push_back(&list.m_vInfo[i]);
    sort(records);
    // The distance from the start of m_vInfo is the record's index. With an order of 0, 2, 5 and a
    // sort that reverses the three records, the order becomes 5, 2, 0.
    for (size_t p = 0; p < records.size(); ++p)
        list.m_vOrder[p] = static_cast<size_t>(records[p] - list.m_vInfo.data());
}

} // namespace

// --- rows and texts

int CMainLobbyExtended::gridRowCount(scl::CGrid* grid)
{
    // Counts the rows that passed the filter, not all the records held. The other callbacks check
    // their row against this number before they call FltAt or index m_tablePlayers.
    switch (exgFamily(grid))
    {
    case EExgFamily::tables:
        return static_cast<int>(m_tables.FltCount());
    case EExgFamily::tournaments:
        return static_cast<int>(m_tournaments.FltCount());
    case EExgFamily::players:
        return static_cast<int>(m_tablePlayers.size());
    default:
        return 0;
    }
}

// Table and tournament cells come from the presentation managers; player cells are worked out
// here. The same text also serves as the tool tip through gridRowColToolTip.
CStringUtf8 CMainLobbyExtended::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& column)
{
    // Rows outside the list give an empty text. After this check the cast to size_t cannot turn a
    // negative row into a huge index.
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    const size_t r = static_cast<size_t>(row);
    switch (exgFamily(grid))
    {
    case EExgFamily::tables:
        return utils::TablesListPresentationManagerItemField(&m_tables.FltAt(r), &column, this);
    case EExgFamily::tournaments:
        return utils::TournamentsListPresentationManagerItemField(&m_tournaments.FltAt(r), &column, this,
                                                                  &m_tournamentsById, true);
    case EExgFamily::players:
        break;
    default:
        return CStringUtf8();
    }
    const utils::CTablePlayerInfoEx& player = m_tablePlayers[r];
    if (column == "player")
        return utils::pickTranslatedName(player.m_playerNick, player.m_displayName);
    if (column == "country")
        return player.m_playerCountry;
    if (column == "city")
        return player.m_playerCity;
    if (column == "num-entries")
        return CStringUtf8::fromUInt64(player.m_entryCnt, 10);
    // Cash is shown only for rowKind 0, the seated players. The separator (1), the waiting list's
    // title (2) and the waiting players (3 and up) leave the cell blank, as does an unknown
    // column.
    if (column != "cash" || player.rowKind != 0)
        return CStringUtf8();
    // The money type of the table the players sit at.
    int32_t moneyType = 'P';
    // The selected row of the tables list is asked first, then the store's record for
    // m_selectedId. When neither can be used, the 'P' set above stays.
    scl::CGrid* tables = currentGrid();
    const int selected = tables->isWindow() ? tables->selectedRow() : -1;
    if (!isTournamentsView() && selected >= 0 && static_cast<size_t>(selected) < m_tables.FltCount())
        moneyType = m_tables.FltAt(static_cast<size_t>(selected)).m_moneyType;
    else if (IMainLobbyModel* model = lobbyModel(); model && model->tablesStore())
        moneyType = model->tablesStore()->getTableInfo(static_cast<uint32_t>(m_selectedId)).m_moneyType;
    return utils::formatFunds(player.m_cash, moneyType, true, true);
}

// --- colours, fonts and tool tips

scl::CColor CMainLobbyExtended::gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def)
{
    // The rules run from the most to the least specific, and the first that applies wins. The
    // row's style comes last, and def is returned when that style sets no colour.
    if (row < 0 || row >= gridRowCount(grid))
        return def;
    const size_t r = static_cast<size_t>(row);
    switch (exgFamily(grid))
    {
    case EExgFamily::tournaments:
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        const CStringUtf8 column = exgColumnAt(grid, col);
        // Only the state cell of a tournament the logged-in player is registered in gets this
        // colour. The row's other cells go on to the colour mark and the style below.
        if (column == "state" && model && model->isLoggedIn() && t.m_playerRegistered)
            return m_activatedItemColors[colorUserTournament];
        if (!t.m_colorMark.empty() && column == "tournament")
            return colorMarkColor(t.m_colorMark, def);
        const utils::CRecordStyle* style = m_tournaments.styleOf(t.m_id);
        return style && style->valid && exgColorSet(style->textColor) ? scl::CColor(style->textColor) : def;
    }
    case EExgFamily::tables:
    {
        const CTableInfo& table = m_tables.FltAt(r);
        IMainLobbyManager* manager = mainLobbyManager();
        // A table that already has a window open takes the activated colour in all its cells,
        // ahead of any style. The fast-fold bit is part of the question, since the id alone is not
        // all that hasTableWindow asks for.
        if (manager && manager->hasTableWindow(table.m_tableId, (table.m_flags & kExgFastFold) != 0, 0))
            return m_activatedItemColors[colorTables];
        const utils::CRecordStyle* style = m_tables.styleOf(table.m_tableId);
        return style && style->valid && exgColorSet(style->textColor) ? scl::CColor(style->textColor) : def;
    }
    case EExgFamily::players:
        // The colour stored with the player goes through bgrToArgb before it can be used as a
        // CColor. Rows without m_pro keep the default.
        return m_tablePlayers[r].m_pro
                   ? scl::CColor(bgrToArgb(static_cast<uint32_t>(m_tablePlayers[r].m_proColor)))
                   : def;
    default:
        return def;
    }
}

// Uses the same row conditions as the text colour, so the two must change together. Player grids
// keep their default background.
scl::CColor CMainLobbyExtended::gridRowColBkColor(scl::CGrid* grid, int row, int /*col*/, scl::CColor def)
{
    if (row < 0 || row >= gridRowCount(grid))
        return def;
    const size_t r = static_cast<size_t>(row);
    const utils::CRecordStyle* style = nullptr;
    switch (exgFamily(grid))
    {
    case EExgFamily::tournaments:
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        // A registered tournament keeps the default background across the whole row, although only
        // its state cell has a special text colour. This keeps that colour from landing on a
        // style's background.
        if (model && model->isLoggedIn() && t.m_playerRegistered)
            return def;
        style = m_tournaments.styleOf(t.m_id);
        break;
    }
    case EExgFamily::tables:
    {
        const CTableInfo& table = m_tables.FltAt(r);
        IMainLobbyManager* manager = mainLobbyManager();
        // A row with the activated text colour skips the style's background, for the same reason
        // as a registered tournament above.
        if (manager && manager->hasTableWindow(table.m_tableId, (table.m_flags & kExgFastFold) != 0, 0))
            return def;
        style = m_tables.styleOf(table.m_tableId);
        break;
    }
    default:
        return def;
    }
    return style && style->valid && exgColorSet(style->backgroundColor) ? scl::CColor(style->backgroundColor)
                                                                        : def;
}

// Follows the order of the text colour rules for tournaments, so a cell's font and colour come
// from the same rule. For tables an open window changes the colour but not the font.
scl::CFont CMainLobbyExtended::gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def)
{
    if (row < 0 || row >= gridRowCount(grid))
        return def;
    const size_t r = static_cast<size_t>(row);
    switch (exgFamily(grid))
    {
    case EExgFamily::tournaments:
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        const CStringUtf8 column = exgColumnAt(grid, col);
        if (column == "state" && model && model->isLoggedIn() && t.m_playerRegistered)
        {
            scl::CFont font = def;
            font.setBold(true);
            return font;
        }
        if (!t.m_colorMark.empty() && column == "tournament")
            return colorMarkFont(t.m_colorMark, def);
        return exgStyled(def, m_tournaments.styleOf(t.m_id));
    }
    case EExgFamily::tables:
        return exgStyled(def, m_tables.styleOf(m_tables.FltAt(r).m_tableId));
    case EExgFamily::players:
    {
        scl::CFont font = def;
        // The waiting list's title is the only bold row among the players.
        if (m_tablePlayers[r].rowKind == 2)
            font.setBold(true);
        return font;
    }
    default:
        return def;
    }
}

CStringUtf8 CMainLobbyExtended::gridRowColToolTip(scl::CGrid* grid, int row, const CStringUtf8& column)
{
    // The flag cell holds only an icon, so its tip names the country. The family is tested first
    // because that test also covers a null grid, and only then is ctrlID() read.
    if (exgFamily(grid) == EExgFamily::players && grid->ctrlID() == 10936 && column == "country-flag" &&
        row >= 0 && static_cast<size_t>(row) < m_tablePlayers.size())
        return m_tablePlayers[static_cast<size_t>(row)].m_playerCountry;
    return gridRowColData(grid, row, column);
}

// Sorts the data behind the grid, not the grid itself. Tables and tournaments are sorted through
// their order of shown rows, players directly in m_tablePlayers.
void CMainLobbyExtended::gridSortChanged(scl::CGrid* grid, const CStringUtf8& column, bool ascending)
{
    switch (exgFamily(grid))
    {
    case EExgFamily::tournaments:
        exgSortOrder(m_tournaments,
                     [&](std::vector<const CTournamentInfo*>& records)
                     {
                         utils::TournamentsListPresentationManager::sort(records, column, ascending, *this,
                                                                         false, &m_tournamentsById);
                     });
        // Must follow the sort: it may put the order the player is looking at back over the one
        // just made, and leave the new one for later.
        holdShownOrder(grid);
        break;
    case EExgFamily::tables:
        exgSortOrder(m_tables, [&](std::vector<const CTableInfo*>& records)
                     { utils::TablesListPresentationManager::sort(records, column, ascending, *this); });
        holdShownOrder(grid);
        break;
    case EExgFamily::players:
        // comparePlayers has to be a strict weak ordering in both directions, as std::sort
        // requires. std::sort promises no particular order for players that compare equal.
        std::sort(m_tablePlayers.begin(), m_tablePlayers.end(),
                  [&column, ascending](const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b)
                  { return CMainLobby::comparePlayers(a, b, column, ascending); });
        break;
    default:
        break;
    }
}

// --- selection

void CMainLobbyExtended::gridSelChanged(scl::CGrid* grid, int row, int /*previousRow*/)
{
    // Another player row only changes which controls are enabled. The rest of the method deals
    // with a newly selected table or tournament and keeps m_selectedId in step with it.
    const EExgFamily family = exgFamily(grid);
    if (family == EExgFamily::players)
    {
        EnableControls();
        return;
    }
    if (family == EExgFamily::none)
        return;
    // Grid 10990 lists tables too but is left out here. It falls through to the tournament check
    // further down and returns there, so its selection changes nothing.
    if (family == EExgFamily::tables && grid->ctrlID() != 10990)
    {
        // A row of -1 stands for no selection, and a row past the filtered list is treated in the
        // same way.
        const bool valid = row >= 0 && static_cast<size_t>(row) < m_tables.FltCount();
        // The same table can be reported again, for instance at another row after a sort.
        // Returning here leaves its labels and a running timer alone: with m_selectedId 77 and
        // table 77 in the row, nothing restarts.
        if (valid && m_selectedId != 0 &&
            m_tables.FltAt(static_cast<size_t>(row)).m_tableId == static_cast<uint32_t>(m_selectedId))
            return;
        if (!valid && m_selectedId == 0)
            return;
        // Stops the timer of the previous selection. Together with the 500 ms start below, moving
        // quickly over ten rows lets the timer fire for the last one, not for each row passed.
        killTimer(m_selectionTimerId);
        if (valid)
        {
            const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(row));
            m_selectedId = static_cast<int>(table.m_tableId);
            // The label would take a single ampersand as a shortcut mark, so a name such as "A &
            // B" is escaped to be shown in full.
            if (scl::IWindow* w = scl::WIN(m_lblTableName.get()); w && w->isWindow())
                w->setText(utils::escapeAmpersands(table.m_name));
            const auto funds = [&table](int64_t amount)
            { return utils::formatFunds(amount, table.m_moneyType, true, true); };
            const CStringUtf8 pot = potTypeConverter().findByValue(table.m_potType).text;
            const int32_t game = table.m_gameType;
            // These games are described by one amount, taken from m_smallBlind, instead of a pair
            // of blinds. As a lambda it runs only in the two branches that need it.
            const auto chineseStakes = [&]
            {
                return lum::base::formatPlaceholders(
                    gui::CSkinLS::getText("common-string.table-stakes-chinese-fmt-ext"),
                    funds(table.m_smallBlind));
            };
            CStringUtf8 info;
            // Chooses the text by what the game has to show: 'N' gives the single stake and the
            // pot type, the five open-face types the stake alone, '#' both blinds without a pot
            // type, and other games both blinds and the pot type.
            if (table.m_gameType == 'N')
                info = lum::base::formatPlaceholders(
                    gui::CSkinLS::getText("dlg.mainlobby.selected-chinese-table-info-text"), chineseStakes(),
                    pot);
            else if (game == 'F' || game == 'I' || game == 'L' || game == 'M' || game == 'U')
                info = lum::base::formatPlaceholders(
                    gui::CSkinLS::getText("dlg.mainlobby.selected-chinese-of-table-info-text"),
                    chineseStakes());
            else if (table.m_gameType == '#')
                info = lum::base::formatPlaceholders(
                    gui::CSkinLS::getText("dlg.mainlobby.selected-mixed-table-info-text"),
                    funds(table.m_smallBlind), funds(table.m_bigBlind));
            else
                info = lum::base::formatPlaceholders(
                    gui::CSkinLS::getText("dlg.mainlobby.selected-table-info-text"),
                    funds(table.m_smallBlind), funds(table.m_bigBlind), pot);
            if (scl::IWindow* w = scl::WIN(m_lblTableInfo.get()); w && w->isWindow())
                w->setText(info);
            setTimer(m_selectionTimerId, 500, false);
        }
        else
        {
            // Zero means nothing is selected, and the early returns above rely on it. The labels
            // are emptied so that the last table's name does not stay on screen.
            m_selectedId = 0;
            for (scl::IStatic* s : {m_lblTableName.get(), m_lblTableInfo.get()})
                if (scl::WIN(s)->isWindow())
                    scl::WIN(s)->setText(CStringUtf8());
        }
        // Reads the grid's own selected row, not the row passed in here, so the grid must already
        // have made its selection when this method is called.
        rebuildTablePlayers();
        EnableControls();
        return;
    }
    if (family != EExgFamily::tournaments)
        return;
    // From here on the tournaments follow the same pattern as the tables: ignore a repeated
    // selection, stop the timer, then fill in or empty the labels.
    const bool valid = row >= 0 && static_cast<size_t>(row) < m_tournaments.FltCount();
    if (valid && m_selectedId != 0 &&
        m_tournaments.FltAt(static_cast<size_t>(row)).m_id == static_cast<uint32_t>(m_selectedId))
        return;
    if (!valid && m_selectedId == 0)
        return;
    killTimer(m_selectionTimerId);
    // The comment belongs to the tournament selected before. It is filled again in
    // updateTournament once the new one's record is there.
    if (scl::WIN(m_stComment.get())->isWindow())
        scl::WIN(m_stComment.get())->setText(CStringUtf8());
    if (valid)
    {
        const CTournamentInfo& t = m_tournaments.FltAt(static_cast<size_t>(row));
        // The id is kept as an int and cast back to uint32_t for comparing, so a large id that
        // turns negative here still equals the record's id.
        m_selectedId = static_cast<int>(t.m_id);
        if (scl::IWindow* w = scl::WIN(m_lblTableName.get()); w && w->isWindow())
            w->setText(utils::escapeAmpersands(t.m_name));
        const CStringUtf8 potText = potTypeConverter().findByValue(t.m_potType).text;
        CStringUtf8 pot;
        const bool openFace = t.m_gameType == 'F' || t.m_gameType == 'I' || t.m_gameType == 'L' ||
                              t.m_gameType == 'M' || t.m_gameType == 'U';
        // 'N' has its own pot wording. For the open-face types and '#' the pot text stays empty,
        // and its placeholder in the info text is filled with nothing.
        if (t.m_gameType == 'N')
            pot = lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.mainlobby.selected-tourn-pot-text-chinese"), potText);
        else if (!openFace && t.m_gameType != '#')
            pot = lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.mainlobby.selected-tourn-pot-text"), potText);
        CStringUtf8 bounty;
        // The bounty is added to the fee's text and formatted in its own money type, which may
        // differ from that of the buy-in.
        if (t.m_bnty_useKnockout)
            bounty = " + " + utils::formatFunds(t.m_bnty_knockoutValue, t.m_bnty_MoneyType, true, true);
        // A negative fee is shown as zero: m_fee of -1 gives the text for 0. The bounty shares the
        // fee's placeholder, so the skin text needs no extra one.
        const CStringUtf8 info = lum::base::formatPlaceholders(
            gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info-text"),
            utils::formatFunds(t.m_buyIn, t.m_moneyType, true, true),
            utils::formatFunds(std::max<int64_t>(t.m_fee, 0), t.m_moneyType, true, true) + bounty, pot);
        if (scl::IWindow* w = scl::WIN(m_lblTableInfo.get()); w && w->isWindow())
            w->setText(info);
        setTimer(m_selectionTimerId, 500, false);
    }
    else
    {
        m_selectedId = 0;
        for (scl::IStatic* s : {m_lblTableName.get(), m_lblTableInfo.get()})
            if (scl::WIN(s)->isWindow())
                scl::WIN(s)->setText(CStringUtf8());
    }
    // The details and prizes arrive later in their own answers. An empty record with id 0 makes
    // updateSelectedTournamentInfo leave the values blank meanwhile, so the old tournament's
    // figures never stand under the new name.
    m_selectedTournament = CTournamentInfoEx();
    m_selectedTournamentPrizes.clear();
    updateSelectedTournamentInfo();
    EnableControls();
}

// Gives a row an identity that outlives sorting and filtering. On false the id is left as the
// caller set it, so the return value has to be checked first.
bool CMainLobbyExtended::gridRowId(scl::CGrid* grid, int row, uint64_t& id)
{
    if (row < 0 || row >= gridRowCount(grid))
        return false;
    const size_t r = static_cast<size_t>(row);
    switch (exgFamily(grid))
    {
    case EExgFamily::tables:
        id = m_tables.FltAt(r).m_tableId;
        return true;
    case EExgFamily::tournaments:
        id = m_tournaments.FltAt(r).m_id;
        return true;
    case EExgFamily::players:
        id = lobbyPlayerRowId(m_tablePlayers[r]);
        return true;
    default:
        return false;
    }
}

// Records which order is on screen after the grid has been refreshed, so that holdShownOrder can
// restore it if a sort comes while the player points at the list.
void CMainLobbyExtended::gridEndUpdate(scl::CGrid* grid)
{
    const EExgFamily family = exgFamily(grid);
    // Only the current tables or tournaments grid counts. Player grids and lists that are not in
    // front must not overwrite the remembered order.
    if (grid != currentGrid() || !grid->isWindow() ||
        (family != EExgFamily::tables && family != EExgFamily::tournaments))
        return;
    // The order the player sees now is what a hold keeps.
    if (!m_listHold)
        m_listHold = std::make_unique<utils::CListPointerHold>(
            [this]
            {
                scl::CGrid* shown = currentGrid();
                if (shown->isWindow())
                    shown->applySortIndicator();
            });
    m_listHold->watch(grid->tableView());
    m_shownGrid = grid;
    // The ids are stored in row order. Ids still point to the right records after a sort has moved
    // the rows, which row numbers would not.
    m_shownIds = family == EExgFamily::tournaments ? m_tournaments.FltIds() : m_tables.FltIds();
}

void CMainLobbyExtended::holdShownOrder(scl::CGrid* grid)
{
    // The remembered ids are useful only for the grid they were taken from, while its view is the
    // one being watched and a hold is on. In other cases the fresh sort stands.
    if (grid != m_shownGrid || m_shownIds.empty() || !m_listHold || !m_listHold->watches(grid->tableView()) ||
        !m_listHold->held())
        return;
    // The rows stay where the player points; the sort's order waits for the end of the hold.
    const bool tournaments = exgFamily(grid) == EExgFamily::tournaments;
    // The deferred refresh is requested only when the list reports true for the held order. On
    // false nothing is left to catch up on.
    if (tournaments ? m_tournaments.HoldOrderOverSort(m_shownIds) : m_tables.HoldOrderOverSort(m_shownIds))
        m_listHold->defer();
}

// Builds the rows in a fixed order: the seated players with rowKind 0 and then, if anyone waits, a
// separator 1, a title 2 and the waiting players from 3 up.
void CMainLobbyExtended::rebuildTablePlayers()
{
    m_tablePlayers.clear();
    scl::CGrid* grid = currentGrid();
    // In the tournaments view, or without a window, the row stays -1. The list then remains empty
    // and no table is asked for.
    const int row = grid->isWindow() && !isTournamentsView() ? grid->selectedRow() : -1;
    IMainLobbyModel* model = lobbyModel();
    if (row >= 0 && static_cast<size_t>(row) < m_tables.FltCount() && model && model->tablesStore())
    {
        const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(row));
        const bool fastFold = (table.m_flags & kExgFastFold) != 0;
        std::set<uint32_t> listed;
        for (const CTablePlayerInfo& player : model->tablesStore()->getSeatedPlayers(table.m_tableId))
        {
            // At a fast-fold table the same player may come up several times among the seated, and
            // insert reports false from the second time on. Other tables list each record as it
            // comes.
            if (fastFold && !listed.insert(player.m_playerId).second)
                continue;
            m_tablePlayers.emplace_back(player, 0);
        }
        const std::vector<CTablePlayerInfo> waiting = model->tablesStore()->getWaitList(table.m_tableId);
        if (!waiting.empty())
        {
            // The separator and the title are records without a real player, and they are added
            // only when someone is waiting. Code that reads m_tablePlayers has to look at rowKind
            // before it treats a row as a player.
            m_tablePlayers.emplace_back(CTablePlayerInfo(), 1);
            CTablePlayerInfo title;
            title.m_playerNick = gui::CSkinLS::getText("dlg.mainlobby.wait-list.title");
            m_tablePlayers.emplace_back(title, 2);
            // The kind carries the place in the queue: three waiting players get 3, 4 and 5. The
            // place can therefore still be told after the rows have been sorted.
            int32_t kind = 3;
            for (const CTablePlayerInfo& player : waiting)
                m_tablePlayers.emplace_back(player, kind++);
        }
    }
    // Also runs when no player was added, so the grid follows the emptied list and does not keep
    // the previous table's rows.
    if (m_grids[gridTableInfo]->isWindow())
        m_grids[gridTableInfo]->applySortIndicator();
}

void CMainLobbyExtended::gridRowDblClicked(scl::CGrid* grid, int row, int /*col*/)
{
    const EExgFamily family = exgFamily(grid);
    if (family != EExgFamily::tables && family != EExgFamily::tournaments)
        return;
    // The record of the row clicked, by its id: the go-to acts on it wherever the list has moved
    // it by then.
    const bool tournaments = family == EExgFamily::tournaments;
    // For a negative row this cast gives a huge number, but the conditions below test row >= 0
    // before using it.
    const size_t at = static_cast<size_t>(row);
    uint32_t id = 0;
    if (row >= 0 && tournaments && at < m_tournaments.FltCount())
        id = m_tournaments.FltAt(at).m_id;
    else if (row >= 0 && !tournaments && at < m_tables.FltCount())
        id = m_tables.FltAt(at).m_tableId;
    // Zero means that no record was found under the click, so there is nothing to go to.
    if (id == 0)
        return;
    // The go-to button acts on that row, selected, once the grid's own handling is done.
    postCall(
        [this, grid, id, tournaments]
        {
            // By the time this runs the section may have changed, or the record may have been
            // filtered out. The row is therefore looked up again by id, and the click is dropped
            // if its grid is no longer the current one.
            scl::CGrid* shown = currentGrid();
            const int now = tournaments ? m_tournaments.GetIdxById(id) : m_tables.GetIdxById(id);
            if (shown != grid || now < 0 || !shown->isWindow())
                return;
            // Selects only when needed. The call below then works on the selected row, exactly as
            // a press of the go-to button does.
            if (shown->selectedRow() != now)
                shown->selectRow(now);
            buttonClicked(m_btnGoto.get());
        },
        true);
}

// --- icons

std::vector<scl::CGridIconInfo> CMainLobbyExtended::gridRowColIcons(scl::CGrid* grid, int row,
                                                                    const CStringUtf8& column)
{
    std::vector<scl::CGridIconInfo> icons;
    if (row < 0 || row >= gridRowCount(grid))
        return icons;
    const size_t r = static_cast<size_t>(row);
    const int id = grid->ctrlID();
    // Of the two player grids only this one shows flags; 10991 is turned away by the next id check
    // and gets no icons.
    if (id == 10936)
    {
        // The separator and the waiting list's title are no players: no flag.
        if (column != "country-flag" || m_tablePlayers[r].rowKind == 1 || m_tablePlayers[r].rowKind == 2)
            return icons;
        IMainLobbyManager* manager = mainLobbyManager();
        const cc::CCountriesList* countries = manager ? manager->countries() : nullptr;
        const CStringUtf8 flag =
            countries ? countries->lookupText(m_tablePlayers[r].m_playerCountry) : CStringUtf8();
        icons.push_back(exgIcon(flag.empty() ? "??" : flag.c_str()));
        return icons;
    }
    // This must come before the tournament is read: the row was checked against this grid's own
    // list, and a table row of 50 may not exist among the tournaments. Grid 10941 shows
    // tournaments but gets no icons.
    if (id != 10937 && id != 10939 && id != 10940 && id != 10955)
        return icons;
    const CTournamentInfo& t = m_tournaments.FltAt(r);
    // Bounty amounts use the bounty's own money type, not that of the buy-in.
    const auto funds = [&t](int64_t amount)
    { return utils::formatFunds(amount, t.m_bnty_MoneyType, true, true, false); };
    if (column == "tournament")
    {
        if (t.hasFlag(0x400))
            icons.push_back(exgIcon("shootout"));
        // Free means no buy-in, no knockout value and a fee of zero or less, so a negative fee
        // does not keep the icon away.
        if (t.m_buyIn == 0 && t.m_fee <= 0 && t.m_bnty_knockoutValue == 0)
            icons.push_back(exgIcon("freeroll"));
        // Either bit is enough, and having both still gives a single icon.
        if (t.hasFlag(0x1000) || t.hasFlag(0x2000))
            icons.push_back(exgIcon("rebuy"));
        // Knockout, bounty and pro bounty share one icon. Its tip starts with a header and gains a
        // piece for each kind that is on, so one tournament may show up to three amounts.
        if (t.m_bnty_useKnockout || t.m_bnty_useBounty || t.m_bnty_useBountyPro)
        {
            CStringUtf8 tip = gui::CSkinLS::getText("icon-tooltip-knockout-header");
            if (t.m_bnty_useKnockout)
            {
                if (t.m_bnty_useProgressiveKnockout)
                {
                    // A progressive knockout is shown as two shares, each cut down to a whole
                    // unit: 1000 with a part of 0.25 gives 250 and 750. For 1001 with 0.5 both are
                    // 500, so the two may add up to one unit less than the total.
                    const double part = t.m_bnty_progressiveKnockoutPart;
                    const auto value = static_cast<double>(t.m_bnty_knockoutValue);
                    tip += lum::base::formatPlaceholders(
                        gui::CSkinLS::getText("icon-tooltip-knockout-prog-info"),
                        funds(static_cast<int64_t>(std::trunc(value * part))),
                        funds(static_cast<int64_t>(std::trunc((1.0 - part) * value))));
                }
                else
                    tip += lum::base::formatPlaceholders(gui::CSkinLS::getText("icon-tooltip-knockout-info"),
                                                         funds(t.m_bnty_knockoutValue));
            }
            if (t.m_bnty_useBounty)
                tip += lum::base::formatPlaceholders(gui::CSkinLS::getText("icon-tooltip-bounty-info"),
                                                     funds(t.m_bnty_bountyValue));
            if (t.m_bnty_useBountyPro)
                tip += lum::base::formatPlaceholders(gui::CSkinLS::getText("icon-tooltip-bounty-pro-info"),
                                                     funds(t.m_bnty_bountyProValue));
            icons.push_back(exgIcon("knockout", tip));
        }
    }
    else if (column == "game-type")
    {
        const bool reEntry = t.hasFlag(0x200000);
        if (t.hasFlag(0x100000))
            icons.push_back(exgIcon("rapid"));
        // Re-entry rules out the multi-entry icon, so a cell never has both. A limit of one entry
        // is nothing special and gets no icon.
        if (t.m_maxEntries > 1 && !reEntry)
            icons.push_back(exgIcon("multi-entry", lum::base::formatPlaceholders(
                                                       gui::CSkinLS::getText("icon-tooltip-multi-entry"),
                                                       CStringUtf8::fromUInt32(t.m_maxEntries, 10))));
        // The first entry is not a re-entry, so one is taken off: a maximum of 3 entries gives the
        // number 2 in the tip.
        if (reEntry)
            icons.push_back(exgIcon(
                "re-entry", lum::base::formatPlaceholders(gui::CSkinLS::getText("icon-tooltip-re-entry"),
                                                          CStringUtf8::fromUInt32(t.m_maxEntries - 1, 10))));
    }
    return icons;
}

} // namespace Poker::forms
