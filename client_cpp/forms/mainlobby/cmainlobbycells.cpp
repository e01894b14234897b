// The lobby grids' cells: colours, fonts, icons, tooltips, tinted labels, the row panels and clicks.

#include "forms/mainlobby/cmainlobby.h"

#include "cdm/stores/ctablesstore.h"
#include "clientcore/media/ccountrieslist.h"
#include "config/valueconverters.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/fundsformat.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/base/sclgraphicstext.h"
#include "utils/moneyformat.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Tested against a table's m_flags in three places here: the search for an open window, the icons
// of the "name" column, and the choice whether play also takes a seat.
constexpr uint32_t kCellFastFold = 0x100;

// A colour with alpha bits counts as set.
bool colorSet(uint32_t color)
{
    // 0xFF203040 is set, while 0x00203040 is not and leaves the caller on its default. Plain white
    // without alpha, 0x00FFFFFF, counts as unset too.
    return color > 0xFFFFFFu;
}

// Tells whether a grid shows record styles in a "style" column of their own. Where it does, the
// colour and font methods below leave the rest of the row unstyled.
bool hasColumn(const scl::CGrid* grid, const char* id)
{
    return grid->findColumn(id) >= 0;
}

// An index outside the columns, -1 included, gives an empty id, so a comparison with a column name
// simply fails.
CStringUtf8 columnIdAt(const scl::CGrid* grid, int col)
{
    return col >= 0 && static_cast<size_t>(col) < grid->columns().size()
               ? grid->columns()[static_cast<size_t>(col)].id
               : CStringUtf8();
}

scl::CGridIconInfo icon(const char* name, const CStringUtf8& tip = CStringUtf8())
{
    scl::CGridIconInfo info;
    info.id = name;
    info.toolTip = tip;
    return info;
}

} // namespace

// --- rows and records ------------------------------------------------------------------------

bool CMainLobby::hasOwnTableWindow(const CTableInfo& table) const
{
    // A table counts as open when any of its entries has a window. The entry count comes from the
    // tables store, so without a model or store just entry 0 is asked about.
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return false;
    const bool fastFold = (table.m_flags & kCellFastFold) != 0;
    IMainLobbyModel* model = lobbyModel();
    const uint64_t entries = model && model->tablesStore()
                                 ? model->tablesStore()->getTableInfo(table.m_tableId).m_ffMaxEntries
                                 : 1;
    // A stored count of 0 is raised to 1, so entry 0 is looked up for tables without several
    // entries as well.
    for (uint64_t entry = 0; entry < std::max<uint64_t>(entries, 1); ++entry)
        if (manager->hasTableWindow(table.m_tableId, fastFold, static_cast<uint32_t>(entry)))
            return true;
    return false;
}

// The rate is scaled by a million: with 1250000 the factor is 1.25, and an amount of 2000 becomes
// 2500 before formatting. The product is cut, not rounded, to a whole number. A rate of 0 gives an
// empty text.
CStringUtf8 CMainLobby::convertedMoneyText(const CStringUtf8& currency, double rate, int64_t amount)
{
    // Bitcoin skips the rate. The amount is taken as it is, with eight decimals and the separators
    // of the session language.
    if (currency == "BTC")
    {
        CCurrencyInfo bitcoin;
        bitcoin.m_prec = 8;
        bitcoin.m_precShow = 8;
        utils::applyLanguageSeparators(bitcoin, utils::sessionLanguage());
        return bitcoin.formatAmount(amount, false, true, true) + " BTC";
    }
    const double x = rate / 1000000.0;
    if (x == 0.0)
        return CStringUtf8();
    return utils::formatFunds(static_cast<int64_t>(x * static_cast<double>(amount)), 'R', false, true,
                              false) +
           " " + currency;
}

// Takes the currency and rate from the manager and passes them to the overload above; without a
// manager the text is empty.
CStringUtf8 CMainLobby::convertedMoneyText(int64_t amount) const
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return CStringUtf8();
    const auto [currency, rate] = manager->tooltipCurrency();
    return convertedMoneyText(currency, rate, amount);
}

// --- colours and fonts -----------------------------------------------------------------------

scl::CColor CMainLobby::gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def)
{
    if (row < 0 || row >= gridRowCount(grid))
        return def;
    const size_t r = static_cast<size_t>(row);
    if (isPlayersGrid(grid))
    {
        const utils::CTablePlayerInfoEx& player = m_selectedTablePlayers[r];
        // The player's colour is stored in BGR order and must be converted before it becomes a
        // CColor.
        return player.m_pro ? scl::CColor(bgrToArgb(static_cast<uint32_t>(player.m_proColor))) : def;
    }
    if (isTableGrid(grid))
    {
        const CTableInfo& table = m_tables.FltAt(r);
        if (hasOwnTableWindow(table))
            return m_gridColors[0];
        // styleOf may give null and a style may be invalid, so both are tested before a colour is
        // read. A colour without alpha leaves the default in place.
        const utils::CRecordStyle* style = m_tables.styleOf(table.m_tableId);
        if (!hasColumn(grid, "style") && style && style->valid && colorSet(style->textColor))
            return scl::CColor(style->textColor);
        return def;
    }
    if (isTournamentGrid(grid))
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        // Grid 10954 is left out here and in gridRowColFont, so its registered rows go on to the
        // colour mark and the style.
        if (grid->ctrlID() != 10954 && model && model->isLoggedIn() && t.m_playerRegistered)
            return m_userTournamentItemColor;
        // The mark tints one cell, the "tournament" column. The other cells of the same row fall
        // through to the record's style.
        if (!t.m_colorMark.empty() && columnIdAt(grid, col) == "tournament")
            return colorMarkColor(t.m_colorMark, def);
        const utils::CRecordStyle* style = m_tournaments.styleOf(t.m_id);
        if (!hasColumn(grid, "style") && style && style->valid && colorSet(style->textColor))
            return scl::CColor(style->textColor);
    }
    return def;
}

scl::CColor CMainLobby::gridRowColBkColor(scl::CGrid* grid, int row, int /*col*/, scl::CColor def)
{
    // A grid with a "style" column shows the record's background as a tinted label instead, so its
    // rows keep the default.
    if (row < 0 || row >= gridRowCount(grid) || hasColumn(grid, "style"))
        return def;
    const size_t r = static_cast<size_t>(row);
    const int id = grid->ctrlID();
    // Tables are picked by control id here, not through isTableGrid as in the text colour. A new
    // table grid gets style backgrounds once its id joins this list.
    if (id == 10933 || id == 10934 || id == 10935 || id == 10989 || id == 10987)
    {
        const CTableInfo& table = m_tables.FltAt(r);
        // Rows with an own window, like the registered tournaments further down, keep the default
        // background, so the special text colour isn't laid over a style's background.
        if (hasOwnTableWindow(table))
            return def;
        const utils::CRecordStyle* style = m_tables.styleOf(table.m_tableId);
        return style && style->valid && colorSet(style->backgroundColor) ? scl::CColor(style->backgroundColor)
                                                                         : def;
    }
    if (isTournamentGrid(grid))
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        if (model && model->isLoggedIn() && t.m_playerRegistered)
            return def;
        const utils::CRecordStyle* style = m_tournaments.styleOf(t.m_id);
        return style && style->valid && colorSet(style->backgroundColor) ? scl::CColor(style->backgroundColor)
                                                                         : def;
    }
    return def;
}

scl::CFont CMainLobby::gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def)
{
    if (row < 0 || row >= gridRowCount(grid))
        return def;
    const size_t r = static_cast<size_t>(row);
    // Works on a copy of the default font and just adds bold or italic; a style without them never
    // removes what the default already has.
    const auto styled = [&def](const utils::CRecordStyle* style)
    {
        scl::CFont font = def;
        if (style && style->valid && (style->bold || style->italic))
        {
            if (style->bold)
                font.setBold(true);
            if (style->italic)
                font.setItalic(true);
        }
        return font;
    };
    if (isPlayersGrid(grid))
    {
        scl::CFont font = def;
        if (m_selectedTablePlayers[r].rowKind == 2)
            font.setBold(true);
        return font;
    }
    if (isTableGrid(grid))
        return hasColumn(grid, "style") ? def : styled(m_tables.styleOf(m_tables.FltAt(r).m_tableId));
    if (isTournamentGrid(grid))
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        IMainLobbyModel* model = lobbyModel();
        // Has to stay ahead of the colour mark and the style, in the same order as
        // gridRowColTextColor, so that a cell's font and colour come from the same source.
        if (grid->ctrlID() != 10954 && model && model->isLoggedIn() && t.m_playerRegistered)
            return def;
        if (!t.m_colorMark.empty() && columnIdAt(grid, col) == "tournament")
            return colorMarkFont(t.m_colorMark, def);
        return hasColumn(grid, "style") ? def : styled(m_tournaments.styleOf(t.m_id));
    }
    return def;
}

// --- tooltips and icons ----------------------------------------------------------------------

CStringUtf8 CMainLobby::gridRowColToolTip(scl::CGrid* grid, int row, const CStringUtf8& column)
{
    if (row >= 0 && row < gridRowCount(grid))
    {
        const size_t r = static_cast<size_t>(row);
        if (isPlayersGrid(grid) && column == "country-flag")
            return m_selectedTablePlayers[r].m_playerCountry;
        if (isTableGrid(grid) && column == "stakes")
        {
            const CTableInfo& table = m_tables.FltAt(r);
            return convertedMoneyText(table.m_smallBlind) + "/" + convertedMoneyText(table.m_bigBlind);
        }
        if (isTournamentGrid(grid) && column == "buy-in")
        {
            const CTournamentInfo& t = m_tournaments.FltAt(r);
            // The knockout value is part of what a player pays: a buy-in of 1000, a fee of 100 and
            // a knockout of 500 are converted as one amount of 1600.
            return convertedMoneyText(t.m_buyIn + t.m_fee + t.m_bnty_knockoutValue);
        }
        if (isTournamentGrid(grid) && column == "prize")
            return convertedMoneyText(m_tournaments.FltAt(r).prizePool());
    }
    return gridRowColData(grid, row, column);
}

// Returns icon names in the order they are shown. An empty list means a cell without icons, also
// for a row out of range. The "label" icon is just a placeholder name here; gridRowColIconInfo
// supplies its picture.
std::vector<scl::CGridIconInfo> CMainLobby::gridRowColIcons(scl::CGrid* grid, int row,
                                                            const CStringUtf8& column)
{
    std::vector<scl::CGridIconInfo> icons;
    if (row < 0 || row >= gridRowCount(grid))
        return icons;
    const size_t r = static_cast<size_t>(row);
    if (isPlayersGrid(grid))
    {
        if (column != "country-flag")
            return icons;
        IMainLobbyManager* manager = mainLobbyManager();
        const cc::CCountriesList* countries = manager ? manager->countries() : nullptr;
        const CStringUtf8 flag =
            countries ? countries->lookupText(m_selectedTablePlayers[r].m_playerCountry) : CStringUtf8();
        icons.push_back(icon(flag.empty() ? "??" : flag.c_str()));
        return icons;
    }
    // Money types other than 'R' and 'f' add no icon.
    const auto money = [&icons](int32_t type)
    {
        if (type == 'R')
            icons.push_back(icon("money-01"));
        else if (type == 'f')
            icons.push_back(icon("money-02"));
    };
    if (isTournamentGrid(grid))
    {
        const CTournamentInfo& t = m_tournaments.FltAt(r);
        if (column == "money")
            money(t.m_moneyType);
        else if (column == "style")
        {
            const utils::CRecordStyle* style = m_tournaments.styleOf(t.m_id);
            // Needs a loaded label image as well as a valid style, since the picture is drawn on
            // that image later.
            if (style && style->valid && !m_tournamentLabelStyle.image.isEmpty())
                icons.push_back(icon("label"));
        }
        else if (column == "tournament")
            for (scl::CGridIconInfo& i : tournamentIcons(t))
                icons.push_back(std::move(i));
        return icons;
    }
    if (!isTableGrid(grid))
        return icons;
    const CTableInfo& table = m_tables.FltAt(r);
    if (column == "name")
    {
        // The order of this array is the order of the icons in the cell. "jackpot" is set by any
        // one of three flag bits, and '_' is the run-it-twice mode that shows nothing.
        const std::pair<bool, const char*> flags[] = {
            {table.hasFlag(0x400), "allin"},     {table.hasFlag(kCellFastFold), "fastfold"},
            {table.hasFlag(0x1), "protect"},     {(table.m_flags & (0x8 | 0x800 | 0x1000)) != 0, "jackpot"},
            {table.hasFlag(0x40), "anonymous"},  {table.m_runItTwiceMode != '_', "run-it-twice"},
            {table.hasFlag(0x10), "rake-free"},  {table.m_ante > 0, "ante"},
            {table.hasFlag(0x2000), "ante-only"}};
        for (const auto& [on, name] : flags)
            if (on)
                icons.push_back(icon(name));
    }
    else if (column == "money")
        money(table.m_moneyType);
    else if (column == "style")
    {
        const utils::CRecordStyle* style = m_tables.styleOf(table.m_tableId);
        if (style && style->valid && !m_tableLabelStyle.image.isEmpty())
            icons.push_back(icon("label"));
    }
    else if (column == "game-link")
        icons.push_back(icon("game-link", gameLinkOf(table.m_gameType)));
    return icons;
}

// Builds the icons in a fixed order, from the tournament record and, where one is loaded, its
// extended record. Several can apply at once, but the two knockout icons exclude each other, and
// so do multi-entry and re-entry.
std::vector<scl::CGridIconInfo> CMainLobby::tournamentIcons(const CTournamentInfo& t) const
{
    std::vector<scl::CGridIconInfo> icons;
    // Amounts in the tooltips are written in the bounty's money type, which is a field apart from
    // the tournament's own m_moneyType.
    const auto funds = [&t](int64_t amount)
    { return utils::formatFunds(amount, t.m_bnty_MoneyType, true, true, false); };
    // A header and its line read as two sentences.
    const auto header = [this](const char* id)
    {
        const CStringUtf8 h = gui::CSkinLS::getText(id);
        // Adds the separating space unless the translated text already ends in one. An empty
        // header stays empty, and the test for it must come first because the last character is
        // read next.
        return h.empty() || h.c_str()[h.size() - 1] == ' ' ? h : h + " ";
    };
    const auto text = [this](const char* id, const CStringUtf8& value)
    { return lum::base::formatPlaceholders(gui::CSkinLS::getText(id), value); };
    const auto it = m_tournamentsEx.find(t.m_id);
    // Null until the extended record is in the map; the time limit and prize distribution icons
    // are left out then.
    const CTournamentInfoEx* ex = it != m_tournamentsEx.end() ? &it->second : nullptr;
    if (t.hasFlag(0x400))
        icons.push_back(icon("shootout"));
    // Free means all three parts are zero. A tournament with no buy-in but a knockout value isn't
    // a freeroll.
    if (t.m_buyIn == 0 && t.m_fee == 0 && t.m_bnty_knockoutValue == 0)
        icons.push_back(icon("freeroll"));
    if (t.hasFlag(0x1000) || t.hasFlag(0x2000))
        icons.push_back(icon("rebuy"));
    if (t.m_bnty_useKnockout && t.m_bnty_useProgressiveKnockout)
    {
        // Splits the knockout in two: with a value of 1000 and a part of 0.25 the tooltip names
        // 250 and 750.
        const double part = t.m_bnty_progressiveKnockoutPart;
        const auto value = static_cast<double>(t.m_bnty_knockoutValue);
        icons.push_back(
            icon("knockout-prog",
                 header("icon-tooltip-knockout-header") +
                     lum::base::formatPlaceholders(gui::CSkinLS::getText("icon-tooltip-knockout-prog-info"),
                                                   funds(static_cast<int64_t>(value * part)),
                                                   funds(static_cast<int64_t>(value * (1.0 - part))))));
    }
    else if (t.m_bnty_useKnockout)
        icons.push_back(
            icon("knockout", header("icon-tooltip-knockout-header") +
                                 text("icon-tooltip-knockout-info", funds(t.m_bnty_knockoutValue))));
    if (t.m_bnty_useBounty)
        icons.push_back(icon("bounty", header("icon-tooltip-bounty-header") +
                                           text("icon-tooltip-bounty-info", funds(t.m_bnty_bountyValue))));
    if (t.m_bnty_useBountyPro)
        icons.push_back(
            icon("pro-bounty", header("icon-tooltip-pro-bounty-header") +
                                   text("icon-tooltip-bounty-pro-info", funds(t.m_bnty_bountyProValue))));
    if (t.hasFlag(0x2))
        icons.push_back(icon("private"));
    if (ex && ex->m_timedTournamentDuration != 0)
        icons.push_back(icon(
            "time-limit",
            text("icon-tooltip-time-limit",
                 utils::formatTimePeriod(*this, static_cast<int>(ex->m_timedTournamentDuration), false))));
    if (ex && ex->m_prizeDistribution == 'F')
        icons.push_back(icon("fifty-fifty"));
    if (ex && ex->m_prizeDistribution == 'D')
        icons.push_back(icon("double-or-nothing"));
    if (t.hasFlag(0x100000))
        icons.push_back(icon("rapid"));
    // The flag 0x200000 changes how m_maxEntries is told. With 3 entries the tooltip here says 3;
    // with the flag, the re-entry icon below says 2, as the first entry isn't a re-entry. A limit
    // of 0 is kept at 0 there rather than going below it.
    if (t.m_maxEntries >= 2 && !t.hasFlag(0x200000))
        icons.push_back(icon("multi-entry",
                             text("icon-tooltip-multi-entry", CStringUtf8::fromUInt32(t.m_maxEntries, 10))));
    if (t.hasFlag(0x200000))
        icons.push_back(
            icon("re-entry", text("icon-tooltip-re-entry",
                                  CStringUtf8::fromUInt32(t.m_maxEntries > 0 ? t.m_maxEntries - 1 : 0, 10))));
    return icons;
}

// The game type's key from the converter completes the option name, "game-link-" plus the key. An
// empty result means no link, and openGameLink then does nothing.
CStringUtf8 CMainLobby::gameLinkOf(int32_t gameType) const
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return CStringUtf8();
    const CStringUtf8 key = gameTypeConverter().findByValue(gameType).key;
    return manager->customOption("game-link-" + key);
}

// Second step for the "label" icon from gridRowColIcons: draws the picture for this row. If the
// style, the label image or the label text is missing, info is left as it came.
void CMainLobby::gridRowColIconInfo(scl::CGrid* grid, int row, const CStringUtf8& column,
                                    scl::CGridIconInfo& info)
{
    if (column != "style" || info.id != "label" || row < 0 || row >= gridRowCount(grid))
        return;
    const size_t r = static_cast<size_t>(row);
    const bool tournaments = isTournamentGrid(grid);
    const utils::CRecordStyle* style = tournaments ? m_tournaments.styleOf(m_tournaments.FltAt(r).m_id)
                                                   : m_tables.styleOf(m_tables.FltAt(r).m_tableId);
    const CLabelStyle& label = tournaments ? m_tournamentLabelStyle : m_tableLabelStyle;
    if (!style || !style->valid || label.image.isEmpty())
        return;
    auto picture = std::make_shared<scl::CImage>();
    // Tables and tournaments need separate caches. The key is the background colour alone, so a
    // shared cache would hand one list a label tinted from the other's image.
    if (renderStyleLabel(label, *style, *picture, tournaments ? m_imageCache2 : m_imageCache1))
        info.image = picture;
}

// Puts the record's text on the label image, tinted to the record's background where that is set
// and differs from the base colour. Cached pictures are not checked against the style again, so a
// change of image or base colour calls for an emptied cache.
bool CMainLobby::renderStyleLabel(const CLabelStyle& style, const utils::CRecordStyle& record,
                                  scl::CImage& out,
                                  std::map<std::string, std::shared_ptr<scl::CImage>>& cache)
{
    if (record.label.empty() || style.image.isEmpty())
        return false;
    if (colorSet(record.backgroundColor) && record.backgroundColor != style.baseColor.value)
    {
        const std::string key = scl::CColor::toHexString(scl::CColor(record.backgroundColor), true).c_str();
        // The lookup creates an empty entry on a miss. Should tinting throw, the entry stays null
        // and the next call tries again.
        std::shared_ptr<scl::CImage>& tinted = cache[key];
        if (!tinted)
        {
            scl::CImage source = style.image;
            tinted = std::make_shared<scl::CImage>(
                scl::CImage::tinted(source, style.baseColor, scl::CColor(record.backgroundColor), true));
        }
        out = *tinted;
    }
    else
    {
        out = style.image;
    }
    // The text comes after the cache, because records with the same colour share a tinted picture
    // but have labels of their own.
    scl::CGraphicsText text(record.label, style.position);
    text.setFont(style.font);
    text.drawText(out);
    return true;
}

// --- the row panels --------------------------------------------------------------------------

gui::IPokerPanel* CMainLobby::tableItemPanel(uint32_t tableId)
{
    const auto found = m_tableItemPanels.find(tableId);
    if (found != m_tableItemPanels.end())
        return found->second;
    gui::IPokerPanel* panel = nullptr;
    try
    {
        panel = createPanel(
            this,
            [this, tableId]() -> gui::IPokerPanel*
            {
                // The panel reports the id and the pressed control; the click reaches
                // tableItemAction through postCall, not by a direct call from the panel.
                return new CTablesListItemBuiltInPanel(
                    lobbySession(), lobbyPump(), this, skinPath() + "/tables_list_builtin_panel", tableId,
                    [this](uint32_t id, int ctrlId)
                    { postCall([this, id, ctrlId] { tableItemAction(id, ctrlId); }, true); });
            },
            true, false);
    }
    catch (const std::exception&)
    {
        panel = nullptr;
    }
    if (panel)
        m_tableItemPanels[tableId] = panel;
    return panel;
}

// Puts the table's panel into the row's "control" cell. Grids without that column are left alone,
// before any panel is created for them.
void CMainLobby::placeTableItemPanel(scl::CGrid* grid, int row, const CTableInfo& table)
{
    const int col = grid->findColumn("control");
    QTableView* view = grid->tableView();
    if (col < 0 || !view || !view->model())
        return;
    gui::IPokerPanel* panel = tableItemPanel(table.m_tableId);
    scl::IWindow* window = panel ? scl::WIN(panel) : nullptr;
    auto* widget = window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    if (!widget)
        return;
    const QModelIndex index = view->model()->index(row, col);
    // Setting the same widget again would make the view drop the one it holds, which is the very
    // panel being placed.
    if (view->indexWidget(index) == widget)
        return;
    view->setIndexWidget(index, widget);
    // The view would keep the cell's widget until the event loop; it lets go of it at once.
    m_tableItemCells[table.m_tableId] = [view = QPointer<QTableView>(view),
                                         cell = QPersistentModelIndex(index),
                                         panel = QPointer<QWidget>(widget)]
    {
        if (view && cell.isValid() && panel && view->indexWidget(cell) == panel)
            view->setIndexWidget(cell, nullptr);
    };
}

void CMainLobby::gridBeginUpdate(scl::CGrid* grid)
{
    // The panels of tables that left the list go before their rows (the view would delete a
    // removed row's cell widget).
    if (isTableGrid(grid) && hasColumn(grid, "control") && !m_tableItemPanels.empty())
    {
        // When this grid isn't the visible one of a tables tab, m_tables doesn't describe its
        // rows, so every panel is closed.
        const bool listed = grid == visibleGrid(m_activeTabIndex) && isTablesTab(m_activeTabIndex);
        // The ids are gathered first because closeTableItemPanel erases from the map being walked.
        std::vector<uint32_t> gone;
        for (const auto& [id, panel] : m_tableItemPanels)
            if (!listed || m_tables.GetIdxById(id) < 0)
                gone.push_back(id);
        for (uint32_t id : gone)
            closeTableItemPanel(id);
    }
}

void CMainLobby::gridResetting(scl::CGrid* grid)
{
    // A reset drops every cell widget.
    if (isTableGrid(grid) && hasColumn(grid, "control"))
        closeTableItemPanels();
}

// Gives a row its stable id. Out of range it returns false and leaves id untouched. For grids
// other than the players' one, the active tab decides which list is read.
bool CMainLobby::gridRowId(scl::CGrid* grid, int row, uint64_t& id)
{
    if (row < 0 || row >= gridRowCount(grid))
        return false;
    const size_t r = static_cast<size_t>(row);
    if (isPlayersGrid(grid))
    {
        id = lobbyPlayerRowId(m_selectedTablePlayers[r]);
        return true;
    }
    id = isTournamentsTab(m_activeTabIndex) ? m_tournaments.FltAt(r).m_id : m_tables.FltAt(r).m_tableId;
    return true;
}

// The cell is released before the panel is destroyed, so the view no longer holds a widget about
// to go. Without a cell or a panel the matching step is skipped, so a repeated call does no harm.
void CMainLobby::closeTableItemPanel(uint32_t tableId)
{
    if (const auto cell = m_tableItemCells.find(tableId); cell != m_tableItemCells.end())
    {
        // Moved out first, since erasing the entry would destroy the function before it could run.
        // The entry is also gone by the time the release calls into the view.
        const std::function<void()> release = std::move(cell->second);
        m_tableItemCells.erase(cell);
        release();
    }
    if (const auto it = m_tableItemPanels.find(tableId); it != m_tableItemPanels.end())
    {
        gui::IPokerPanel* panel = it->second;
        m_tableItemPanels.erase(it);
        destroyPanel(panel);
    }
}

// The "control" column holds a panel rather than data, so it is the one column left out of the
// comparison.
bool CMainLobby::gridColumnCompared(scl::CGrid* /*grid*/, const CStringUtf8& column)
{
    return column != "control";
}

void CMainLobby::gridEndUpdate(scl::CGrid* grid)
{
    if (!isGridVisible() || grid != visibleGrid(m_activeTabIndex) || isPlayersGrid(grid))
        return;
    // Remembers which grid is shown and the ids of its filtered rows, in order, as they stand
    // after the update. Updates of hidden grids and of the players grid don't touch this.
    m_shownGrid = grid;
    m_shownIds = isTournamentsTab(m_activeTabIndex) ? m_tournaments.FltIds() : m_tables.FltIds();
}

// Does nothing if the table isn't in the filtered list or its row is already selected, so the
// selection handler isn't run again for the same row.
void CMainLobby::selectTableRowById(uint32_t tableId)
{
    if (!isGridVisible() || !isTablesTab(m_activeTabIndex))
        return;
    scl::CGrid* grid = visibleGrid(m_activeTabIndex);
    const int row = m_tables.GetIdxById(tableId);
    if (!grid || !grid->isWindow() || row < 0 || row == grid->selectedRow())
        return;
    grid->selectRow(row);
    gridSelChanged(grid, row, -1);
}

// Runs a click from a row's panel. Watching works without a login; the other actions wait for one.
// The ids are looked up again on each run, so the deferred call works with the table as it is
// after the login.
void CMainLobby::tableItemAction(uint32_t tableId, int ctrlId)
{
    IMainLobbyManager* manager = mainLobbyManager();
    IMainLobbyModel* model = lobbyModel();
    if (!manager || !model || !model->tablesStore())
        return;
    if (ctrlId != CTablesListItemBuiltInPanel::kWatch && !model->isLoggedIn())
    {
        // After the login the action runs once.
        setDeferredAction([this, tableId, ctrlId] { tableItemAction(tableId, ctrlId); });
        manager->showLoginDialog(*this);
        return;
    }
    const CTableInfo table = model->tablesStore()->getTableInfo(tableId);
    // A table the store no longer has doesn't come back with the requested id, and the action ends
    // here.
    if (table.m_tableId != tableId)
        return;
    selectTableRowById(tableId);
    switch (ctrlId)
    {
    case CTablesListItemBuiltInPanel::kWatch:
        manager->openTable(tableId);
        break;
    case CTablesListItemBuiltInPanel::kPlay:
        manager->openTable(tableId);
        // At a fast-fold table play only opens the table.
        if ((table.m_flags & kCellFastFold) == 0)
            manager->takeSeat(tableId);
        break;
    case CTablesListItemBuiltInPanel::kJoinWaitList:
    case CTablesListItemBuiltInPanel::kLeaveWaitList:
        // With flag 0x1 the change waits for the password dialog, and nothing is sent if that is
        // cancelled.
        if (table.hasFlag(0x1))
            manager->askTablePassword(tableId, this,
                                      [this, tableId](bool ok, const CStringUtf8& password)
                                      {
                                          if (ok)
                                              toggleWaitList(tableId, password);
                                      });
        else
            toggleWaitList(tableId, CStringUtf8());
        break;
    default:
        break;
    }
}

// Join and leave share this method. The store's wait list decides which request goes out, not the
// button pressed, so a button that is out of date still gets the toggle right. The password goes
// along with a join alone.
void CMainLobby::toggleWaitList(uint32_t tableId, const CStringUtf8& password)
{
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->tablesStore())
        return;
    // The cast fixes which base address identifies this window. With several base classes a plain
    // this could be a different pointer, so code that compares the requester must use the same
    // cast.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    if (model->tablesStore()->isPlayerInWaitList(tableId, model->playerId()))
        model->requestLeaveWaitList(tableId, requester);
    else
        model->requestJoinWaitList(tableId, password, requester);
}

// --- clicks ----------------------------------------------------------------------------------

void CMainLobby::gridRowClicked(scl::CGrid* grid, int /*row*/, int col)
{
    // The column is given by position, not by id, so this depends on the column order of grid
    // 10989. The clicked row isn't passed on; openGameLink reads the selected one.
    if (grid && grid->ctrlID() == 10989 && col == 3)
        openGameLink();
}

void CMainLobby::openGameLink()
{
    if (!isTablesTab(m_activeTabIndex) || !isGridVisible())
        return;
    scl::CGrid* grid = visibleGrid(m_activeTabIndex);
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    // The selection may be missing or lie beyond the filtered list, so it is checked against the
    // list before the record is read.
    if (row < 0 || static_cast<size_t>(row) >= m_tables.FltCount())
        return;
    const CStringUtf8 url = gameLinkOf(m_tables.FltAt(static_cast<size_t>(row)).m_gameType);
    if (!url.empty())
        if (IMainLobbyManager* manager = mainLobbyManager())
            manager->openUrl(url);
}

} // namespace Poker::forms
