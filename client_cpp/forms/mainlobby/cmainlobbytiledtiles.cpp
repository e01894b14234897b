// The tiled lobby's tiles: how many a list holds and per line, what each shows (seat picture, texts,
// tint and label of the record's style) and what a tap opens.

#include "forms/mainlobby/cmainlobbytiledbase.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/ctablesarrangement.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledtiles
{

lum::base::logging::CLogger s_logger("Forms.TiledLobby");

// One bit of CTableInfo::m_flags, so it is tested with a mask: 0x1100 contains it, 0x0200 does
// not.
constexpr uint32_t kFastFoldFlag = 0x100;

bool exists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

// A colour counts as set when its alpha byte is not 0.
bool isSet(uint32_t colour)
{
    // The comparison looks at the top byte alone: 0xFF102030 is set, 0x00102030 is not, whatever
    // its other bytes say.
    return colour > 0x00FFFFFFu;
}

// The style's colours are stored as the control layer's (alpha in the highest byte).
scl::CColor toColor(uint32_t value)
{
    return scl::CColor(value);
}

// Replaces each occurrence of the marker and leaves other markers for later calls: "%1/%2" with
// "6" for "%1" gives "6/%2".
CStringUtf8 arg(CStringUtf8 text, const char* marker, const CStringUtf8& value)
{
    const std::string m(marker);
    std::string s = text.c_str();
    // The search resumes behind the inserted value. A value that contains the marker itself would
    // otherwise be replaced without end.
    for (size_t at = s.find(m); at != std::string::npos; at = s.find(m, at + value.size()))
        s.replace(at, m.size(), value.c_str());
    return CStringUtf8(s.c_str());
}

// The list is drawn by the widgets' own list view: a sideways list there lays every cell on one
// line. A Quick list (hosted by the widget list or of the Quick back end) wraps lines by its size.
bool onWidgetList(const scl::ITouchedListView* list)
{
    const auto* widget = dynamic_cast<const scl::CWidgetTouchedListView*>(list);
    // A list of another class fails the cast and counts as not drawn by the widgets.
    return widget && !widget->useQuickListView();
}

void store(CMainLobbyTiledBase::ImageCache& cache, const CStringUtf8& key, const scl::CImage& image)
{
    // A full cache is emptied as a whole instead of dropping single entries; pictures still needed
    // are tinted again on their next use.
    if (cache.size() >= CMainLobbyTiledBase::kTintCacheLimit)
        cache.clear();
    // An existing key would keep its old picture, so callers store only after a failed lookup.
    cache.emplace(key, image);
}

} // namespace tiledtiles
} // namespace

// Counts the records that pass the filter, not the lines they fill; listViewColumnCount() says how
// many share a line.
int CMainLobbyTiledBase::listViewRowCount(scl::ITouchedListView* list)
{
    if (!tiledtiles::exists(dynamic_cast<scl::IWindow*>(list)))
        return 0;
    if (isTableList(list))
        return static_cast<int>(m_tables.FltCount());
    if (isTournamentList(list))
        return static_cast<int>(m_tournaments.FltCount());
    return 0;
}

// Gives the number of cells per line, which itemIndex() needs to turn a line and position into a
// record. A wrapping list always gets at least 1.
int CMainLobbyTiledBase::listViewColumnCount(scl::ITouchedListView* list)
{
    auto* window = dynamic_cast<scl::IWindow*>(list);
    if (!tiledtiles::exists(window))
        return 1;
    const bool horizontal = list->horizontal() != 0;
    // A sideways list of this kind has one line that holds each record, so the record count is the
    // cell count; it is 0 for an empty list.
    if (horizontal && tiledtiles::onWidgetList(list))
        return listViewRowCount(list);
    const scl::CSize cell = list->defaultCellDesc().size;
    const scl::CPosition rect = window->clientRect();
    // A wrapping list that scrolls sideways stacks its cells downwards, so a line is filled by
    // height there and by width otherwise.
    const int step = horizontal ? cell.height : cell.width;
    if (step <= 0)
    {
        // Logged once per lobby: itemIndex() comes through here for each cell it maps and would
        // flood the log.
        if (!m_zeroCellLogged)
            LUM_LOG_WARN(tiledtiles::s_logger, "A tiled list's cell has no size: one cell per line");
        m_zeroCellLogged = true;
        return 1;
    }
    // A width of 1000 with cells of 300 gives 3. A width of 200 would give 0, which the lower
    // bound turns into 1.
    return std::max(1, (horizontal ? rect.height : rect.width) / step);
}

int CMainLobbyTiledBase::itemIndex(scl::ITouchedListView* list, int line, int position)
{
    // With everything on one line the position already is the record's index.
    if (list->horizontal() != 0 && tiledtiles::onWidgetList(list))
        return position;
    return line * listViewColumnCount(list) + position;
}

CStringUtf8 CMainLobbyTiledBase::listViewCellDescName(scl::ITouchedListView*, int, int)
{
    return {};
}

void CMainLobbyTiledBase::listViewCellData(scl::ITouchedListView* list, int line, int position, bool selected,
                                           scl::CTouchedListViewCellData& cell)
{
    const int index = itemIndex(list, line, position);
    const scl::CTouchedListViewCellDesc& desc = list->cellDesc(listViewCellDescName(list, line, position));
    if (index < 0)
        return;
    const auto at = static_cast<size_t>(index);
    if (isTableList(list) && at < m_tables.FltCount())
    {
        const CTableInfo& table = m_tables.FltAt(at);
        const utils::CRecordStyle* style = m_tables.styleOf(table.m_tableId);
        // A record without a style of its own gets a default one, so the callee need not test for
        // null.
        prepareTableCell(table, style ? *style : utils::CRecordStyle(), cell, desc, selected);
    }
    else if (isTournamentList(list) && at < m_tournaments.FltCount())
    {
        const CTournamentInfo& tournament = m_tournaments.FltAt(at);
        const utils::CRecordStyle* style = m_tournaments.styleOf(tournament.m_id);
        prepareTournamentCell(tournament, style ? *style : utils::CRecordStyle(), cell, desc, selected);
    }
}

// Works in two stages: first what each table shows, then the record's style. The style comes last
// because it may replace the text colour and background chosen before.
void CMainLobbyTiledBase::prepareTableCell(const CTableInfo& table, const utils::CRecordStyle& style,
                                           scl::CTouchedListViewCellData& cell,
                                           const scl::CTouchedListViewCellDesc& desc, bool selected)
{
    // Seat counts 2 to 10 have a picture; others show none.
    const auto seats = static_cast<int64_t>(table.m_seats);
    // The pictures start at 2 seats, so 6 seats take row 4. The row count is checked as well,
    // since a skin may hold fewer pictures.
    if (!m_tableThumbs.isEmpty() && seats >= 2 && seats - 2 < m_tableThumbs.rows())
        cell.leftImage = m_tableThumbs.cell(0, static_cast<int>(seats - 2));
    cell.leftText = table.m_name;
    const scl::CImageMatrix& background = desc.background;
    // In the background matrix row 1 is the selected look and column 1 the marked one; a skin with
    // a single row or column falls back to 0.
    const int row = selected && background.rows() > 1 ? 1 : 0;
    int column = 0;
    IMainLobbyManager* manager = mainLobbyManager();
    // Marks tables whose window is already open. An unset colour switches off the whole mark,
    // background included.
    if (!isMyTournamentsView() && tiledtiles::isSet(m_activatedItemColor) && manager &&
        manager->hasTableWindow(table.m_tableId, (table.m_flags & tiledtiles::kFastFoldFlag) != 0, 0))
    {
        cell.leftTextColor = m_activatedItemColor;
        if (background.cols() > 1)
        {
            // Remembered for applyItemStyle(), which must tint the same picture that was chosen
            // here.
            column = 1;
            cell.backgroundImage = background.cell(1, row);
        }
    }
    IMainLobbyModel* model = lobbyModel();
    CTableBuyInRange range;
    // Without a store the range keeps its default values.
    if (model && model->tablesStore())
        range = model->tablesStore()->getBuyInRange(table.m_tableId);
    cell.leftSubText = utils::tiledTableStakesBuyInText(table, range.min, range.max, *this);
    CStringUtf8 players = gui::CSkinLS::getText("dlg.mainlobby.tiled-game-tables-list.cell.players");
    players = tiledtiles::arg(players, "%1", CStringUtf8(std::to_string(table.m_plrs).c_str()));
    // The two markers are filled one after the other: "%1/%2" with 4 players and 6 seats gives
    // "4/6".
    cell.rightText = tiledtiles::arg(players, "%2", CStringUtf8(std::to_string(table.m_seats).c_str()));
    if (!style.valid)
        return;
    // A selected tile keeps its own text colours. On others the style's colour also replaces the
    // one set for an open table.
    if (!selected && tiledtiles::isSet(style.textColor))
    {
        const scl::CColor text = tiledtiles::toColor(style.textColor);
        cell.leftTextColor = cell.leftSubTextColor = cell.rightTextColor = cell.rightSubTextColor = text;
    }
    // Tables and tournaments use separate caches, because the keys name a colour and a background
    // cell but not the list they belong to.
    applyItemStyle(m_tableLabel, style, cell.rightImage, cell, m_tablesItemBaseColor, background, column, row,
                   m_tableLabelCache, m_tableBackgroundCache);
}

CStringUtf8 CMainLobbyTiledBase::buyInTypeText(const CTournamentInfoEx& t)
{
    // The first match wins, so the order of the tests is the order of importance: a timed
    // tournament with a bounty is shown as timed.
    if (t.m_timedTournamentDuration != 0)
        return tiledtiles::arg(
            gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.buy-in-type.timed"), "%1",
            utils::formatTimePeriod(*this, static_cast<int>(t.m_timedTournamentDuration), true));
    if (t.m_bnty_useBounty || t.m_bnty_useBountyPro || t.m_bnty_useKnockout ||
        t.m_bnty_useProgressiveKnockout)
        return gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.buy-in-type.bounty");
    if (t.hasFlag(CTournamentInfo::flagRebuy))
        return gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.buy-in-type.rebuy");
    // The first rebuy flag is already ruled out, so a tournament with neither of these two flags
    // has no rebuy or add-on at all.
    if (!t.hasFlag(CTournamentInfo::flagRebuy2) && !t.hasFlag(CTournamentInfo::flagAddon))
        return gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.buy-in-type.freeze-out");
    if (t.hasFlag(CTournamentInfo::flagRebuy2))
        return gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.buy-in-type.rebuy");
    // Left for a tournament that has the add-on flag but no rebuy flag: it gets no type name.
    return {};
}

// Follows the same order as prepareTableCell(): content and marks first, the record's style last.
void CMainLobbyTiledBase::prepareTournamentCell(const CTournamentInfo& tournament,
                                                const utils::CRecordStyle& style,
                                                scl::CTouchedListViewCellData& cell,
                                                const scl::CTouchedListViewCellDesc& desc, bool selected)
{
    if (!m_tournamentThumb.isEmpty())
        cell.leftImage = m_tournamentThumb;
    cell.leftText = tournament.m_name;
    IMainLobbyManager* manager = mainLobbyManager();
    // An open tournament lobby is looked up by the id written as text, so tournament 42 is asked
    // for as "42".
    if (tiledtiles::isSet(m_activatedItemColor) && manager &&
        manager->hasDialog(CStringUtf8(std::to_string(tournament.m_id).c_str())))
        cell.leftTextColor = m_activatedItemColor;
    const scl::CImageMatrix& background = desc.background;
    const int row = selected && background.rows() > 1 ? 1 : 0;
    int column = 0;
    IMainLobbyModel* model = lobbyModel();
    // Marks tournaments the player is registered in; the player's own list leaves them unmarked.
    if (!isMyTournamentsView() && model && model->isLoggedIn() && tournament.m_playerRegistered &&
        background.cols() > 1)
    {
        cell.backgroundImage = background.cell(1, row);
        column = 1;
    }
    // Asks the shared list presentation for a column's text. The parameter hides the outer column
    // number inside this lambda.
    const auto field = [&](const char* column) -> CStringUtf8
    {
        const CStringUtf8 name(column);
        return utils::TournamentsListPresentationManagerItemField(&tournament, &name, this,
                                                                  &m_tournamentsById, false);
    };
    // Fills only "%1" of the named skin text; a "%2" in it, as in the players text, stays for the
    // caller.
    const auto text = [&](const char* id, const CStringUtf8& value)
    {
        return tiledtiles::arg(
            gui::CSkinLS::getText(CStringUtf8("dlg.mainlobby.tiled-tournaments-list.cell.") + id), "%1",
            value);
    };
    CStringUtf8 prize;
    CStringUtf8 type;
    // This type shows its buy-in alone: prize and type stay empty and no status line is set.
    if (tournament.m_tournamentType == 'G')
    {
        cell.rightSubText =
            gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.prize-buy-in-type-fmt");
    }
    else
    {
        cell.leftSubText = text("status", utils::tournamentTimeStatusText(tournament, *this));
        // The store's record; one the store does not know yet: the list's.
        CTournamentInfoEx extended;
        if (model && model->tournamentsStore())
            extended = model->tournamentsStore()->getTournamentInfo(tournament.m_id);
        // Only the CTournamentInfo part is assigned. The fields the extended record adds keep the
        // values they had, and buyInTypeText() reads the record in that state.
        if (extended.m_id != tournament.m_id)
            static_cast<CTournamentInfo&>(extended) = tournament;
        prize = text("prize", field("prize"));
        type = text("buy-in-type", buyInTypeText(extended));
        cell.rightSubText =
            gui::CSkinLS::getText("dlg.mainlobby.tiled-tournaments-list.cell.prize-buy-in-type-fmt");
    }
    cell.rightSubText = tiledtiles::arg(cell.rightSubText, "%2", text("buy-in", field("buy-in")));
    cell.rightSubText = tiledtiles::arg(cell.rightSubText, "%1", prize);
    cell.rightSubText = tiledtiles::arg(cell.rightSubText, "%3", type);
    // The shared players text also takes the most players (none: left out).
    cell.rightText = tiledtiles::arg(
        text("players", field("players")), "%2",
        tournament.m_maxPl ? CStringUtf8(std::to_string(tournament.m_maxPl).c_str()) : CStringUtf8("-"));
    // Parts left empty (a sit-and-go's prize and type) leave no stray separators.
    QStringList parts = QString::fromUtf8(cell.rightSubText.c_str()).split(QString::fromUtf8(" \u00b7 "));
    // An empty part shows up as an empty string between separators: " · $10 · " splits into "",
    // "$10" and "", and joining what is left gives "$10".
    parts.removeAll(QString());
    cell.rightSubText = CStringUtf8(parts.join(QString::fromUtf8(" \u00b7 ")).trimmed().toUtf8().constData());
    if (!style.valid)
        return;
    // As with tables, a selected tile keeps its own text colours.
    if (!selected && tiledtiles::isSet(style.textColor))
    {
        const scl::CColor colour = tiledtiles::toColor(style.textColor);
        cell.leftTextColor = cell.leftSubTextColor = cell.rightTextColor = cell.rightSubTextColor = colour;
    }
    applyItemStyle(m_tournamentLabel, style, cell.rightImage, cell, m_tournamentsItemBaseColor, background,
                   column, row, m_tournamentLabelCache, m_tournamentBackgroundCache);
}

// Does two independent things: draws the record's label into the right picture and tints the
// tile's background. Column and row must name the background picture the caller chose, or the tile
// would lose its marked or selected look.
void CMainLobbyTiledBase::applyItemStyle(const CellLabelStyle& label, const utils::CRecordStyle& style,
                                         scl::CImage& rightImage, scl::CTouchedListViewCellData& cell,
                                         scl::CColor baseColor, const scl::CImageMatrix& background,
                                         int column, int row, ImageCache& labelCache,
                                         ImageCache& backgroundCache)
{
    const bool coloured = tiledtiles::isSet(style.backgroundColor);
    const scl::CColor colour = tiledtiles::toColor(style.backgroundColor);
    // Stays empty without a colour; neither cache is used in that case.
    const CStringUtf8 colourKey = coloured ? scl::CColor::toHexString(colour, true) : CStringUtf8();
    if (!style.label.empty() && !label.image.isEmpty())
    {
        // A colour equal to the label picture's own needs no tinting, so the picture is used as it
        // is.
        if (coloured && colour != label.baseColor)
        {
            const auto hit = labelCache.find(colourKey);
            if (hit != labelCache.end())
                rightImage = hit->second;
            else
            {
                scl::CImage source = label.image;
                rightImage = scl::CImage::tinted(source, label.baseColor, colour, false);
                // Stored before the text is drawn, which is why the colour alone is a sufficient
                // key: labels with different texts share one tinted picture.
                tiledtiles::store(labelCache, colourKey, rightImage);
            }
        }
        else
        {
            rightImage = label.image;
        }
        // The text goes on a copy, centred in the label's text place: the cached picture never
        // carries it.
        scl::CImage drawn = rightImage;
        QPixmap& pixmap = drawn.qPixmap();
        // A null pixmap cannot be painted on, so the label then stays without text.
        if (!pixmap.isNull())
        {
            // Copies of a QPixmap share their pixels; detaching gives this copy its own before it
            // is painted on.
            pixmap.detach();
            QPainter painter(&pixmap);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.setPen(label.font.color().toQColor());
            painter.setFont(label.font.qFont());
            const scl::CPosition& r = label.textRect;
            // A label without a usable text place has its text centred over the whole picture.
            const QRect place = r.width > 0 && r.height > 0 ? QRect(r.x, r.y, r.width, r.height)
                                                            : QRect(0, 0, drawn.width(), drawn.height());
            painter.drawText(place, Qt::AlignCenter, QString::fromUtf8(style.label.c_str()));
        }
        // The painter ended with the block above, so the finished picture can be copied here.
        rightImage = drawn;
    }
    // Leaves the background the caller set when there is no colour, when it already has that
    // colour, or when the matrix has no such cell.
    if (!coloured || background.isEmpty() || baseColor == colour || column >= background.cols() ||
        row >= background.rows())
        return;
    // Column 1 and row 0 give "1_0_" followed by the colour. The base colour is not part of the
    // key, so one cache must serve a single base colour and background matrix.
    const CStringUtf8 key =
        CStringUtf8((std::to_string(column) + "_" + std::to_string(row) + "_").c_str()) + colourKey;
    const auto hit = backgroundCache.find(key);
    if (hit != backgroundCache.end())
    {
        cell.backgroundImage = hit->second;
        return;
    }
    scl::CImage source = background.cell(column, row);
    cell.backgroundImage = scl::CImage::tinted(source, baseColor, colour, false);
    tiledtiles::store(backgroundCache, key, cell.backgroundImage);
}

// --- taps

void CMainLobbyTiledBase::listViewCellPressed(scl::ITouchedListView* list, int line, int position)
{
    // A non-null list marks the stored press as valid. It is cleared first, so a press beside the
    // records does not leave an older one in force.
    m_pressedList = nullptr;
    if (recordAt(itemIndex(list, line, position), m_pressedTournament, m_pressedId))
        m_pressedList = list;
}

void CMainLobbyTiledBase::listViewCellClicked(scl::ITouchedListView* list, int line, int position,
                                              const scl::CPoint&)
{
    list->clearSelectionAnimated();
    // The record the press fell on: tiles re-sorted between the press and the release (or before
    // the posted call runs) still open the table the player pressed.
    bool tournament = m_pressedTournament;
    uint32_t id = m_pressedId;
    // A press on a different list does not count; the record is then looked up from the click's
    // own position.
    const bool pressed = m_pressedList == list;
    // A press serves one click only. A later click without a press of its own must not open the
    // old record.
    m_pressedList = nullptr;
    if (!pressed && !recordAt(itemIndex(list, line, position), tournament, id))
        return;
    // The kind and id are captured by value, so a new press before the call runs cannot change
    // what it opens.
    postCall([this, tournament, id] { goToListedRecord(tournament, id); }, true);
}

// Turns a position into a record of the current view. The id is written only on success, but the
// tournament flag may have changed even when the result is false.
bool CMainLobbyTiledBase::recordAt(int position, bool& tournament, uint32_t& id) const
{
    if (position < 0)
        return false;
    auto at = static_cast<size_t>(position);
    tournament = isTournamentsView();
    if (tournament)
    {
        if (at < m_tournaments.FltCount())
        {
            id = m_tournaments.FltAt(at).m_id;
            return true;
        }
        if (!isMyTournamentsView())
            return false;
        // In the player's own view the tables follow the tournaments: with 5 tournaments, position
        // 7 is table 2. Other tournament views end at the last tournament.
        at -= m_tournaments.FltCount();
        tournament = false;
    }
    if (at >= m_tables.FltCount())
        return false;
    id = m_tables.FltAt(at).m_tableId;
    return true;
}

void CMainLobbyTiledBase::goToTableOrTournament(int position)
{
    bool tournament = false;
    uint32_t id = 0;
    if (recordAt(position, tournament, id))
        goToListedRecord(tournament, id);
}

// Takes an id, not a position, and looks the record up again, so one that has left the list by now
// opens nothing.
void CMainLobbyTiledBase::goToListedRecord(bool tournament, uint32_t id)
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return;
    if (tournament)
    {
        if (m_tournaments.GetIdxById(id) >= 0)
            manager->openTournamentLobby(id);
        return;
    }
    const int at = m_tables.GetIdxById(id);
    if (at < 0)
        return;
    const CTableInfo& table = m_tables.FltAt(static_cast<size_t>(at));
    IMainLobbyModel* model = lobbyModel();
    const bool loggedIn = model && model->isLoggedIn();
    // Only tables with the fast-fold flag need a login first; others open for a logged-out player
    // too.
    if ((table.m_flags & tiledtiles::kFastFoldFlag) == 0 || loggedIn)
    {
        manager->openTable(table.m_tableId);
        return;
    }
    // Keeps the id and not the table reference, since the list may change before the action runs.
    // The repeated call then searches the list and checks the login afresh.
    if (manager->askLogin(*this))
        setDeferredAction([this, id] { goToListedRecord(false, id); });
}

} // namespace Poker::forms
