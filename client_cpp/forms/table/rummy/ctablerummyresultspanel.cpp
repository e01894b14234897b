/*
 * Shows the results of the last finished hand as a sorted grid, one row per seat, and shrinks the
 * whole panel to the room it is given. fillResults turns the drawing state into m_rows, and the
 * grid then reads texts and row heights back through the grid callbacks. LoadSkin records the
 * skin's unscaled geometry, which fitInto scales from, so it has to run first. During a grid
 * update gridBeginUpdate computes the column widths, gridRowHeight wraps the rows against them and
 * gridEndUpdate applies them, so all three must work from the same m_columnWidths.
 */
#include "forms/table/rummy/ctablerummyresultspanel.h"

#include "gamestate/crummyclientgamestate.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "lum/base/conversions.h"
#include "table/cgamedatahelperrummy.h"
#include "utils/pokerformatter.h"

#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kLinesMargin = 4;

// Throws ELogicError instead of returning null, so the panel's resources and strings can be asked
// for only while a skin is loaded for the table.
gui::CTableSkinsManager& rummyTableSkins(uint32_t tableId)
{
    gui::CTableSkinsManager* skins = gui::CClientTableSkinsManager::instance().getManager(tableId);
    if (skins == nullptr)
        throw lum::base::ELogicError("No table skin is loaded");
    return *skins;
}

// A card's rank is its code divided by 4, so 13 covers codes 52 to 55, just past the 52 codes of
// ranks 0 to 12.
constexpr int kPrintedJokerRank = 13;

// One card as the results write it: a wild card (the deal's wild rank, aces when a printed joker
// was cut) with the skin's mark; a printed joker names itself.
CStringUtf8 cardText(int card, int wildJoker, const CStringUtf8& wildMark)
{
    const CStringUtf8 text = utils::cardsSetText(CCardsSet(std::vector<int>{card}));
    // The printed joker is tested first, so it stays unmarked whatever isWildCard says of it.
    if (card / 4 == kPrintedJokerRank || !CRummyClientGameState::isWildCard(card, wildJoker))
        return text;
    return lum::base::formatPlaceholders(wildMark, text);
}

// The cards of a hand as the results write them: each card apart by a space, groups apart by a
// bar (cards in no group, a hand laid open as held or the rest after the groups, after a bar
// too), so that every card reads alone and the lines break between cards only.
CStringUtf8 handText(const CCardsSet& hand, int wildJoker, const CStringUtf8& wildMark)
{
    const std::vector<int>& cards = hand.cards();
    CStringUtf8 text;
    // Counts the cards already written with their groups; the rest of the hand starts at that
    // index. This relies on cards() listing grouped cards first. With groups of 3 and 4 in a hand
    // of 13, the second loop starts at index 7.
    size_t grouped = 0;
    for (size_t g = 0; g < hand.groupsCount(); ++g)
    {
        if (g > 0)
            text += " | ";
        const std::vector<int> group = hand.groupCards(g);
        for (size_t i = 0; i < group.size(); ++i)
        {
            if (i > 0)
                text += " ";
            text += cardText(group[i], wildJoker, wildMark);
        }
        grouped += hand.groupSize(g);
    }
    for (size_t i = grouped; i < cards.size(); ++i)
    {
        // With no groups the loop starts at 0 and the first card gets no separator, so the text
        // never opens with a bar.
        if (i > 0)
            text += i == grouped ? " | " : " ";
        text += cardText(cards[i], wildJoker, wildMark);
    }
    return text;
}

} // namespace

CTableRummyResultsPanel::CTableRummyResultsPanel(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump,
                                                 const gui::CGameDataHelperRummy& gameData)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_gameDataHelper(gameData),
      m_grid(std::make_unique<scl::CGrid>(this)), m_closeButton(scl::IButton::createInstance(0, this))
{
    // Closing must not delete the panel: the close button only hides it, and showWindow fills and
    // shows the same object again.
    m_deleteOnClose = false;
}

CTableRummyResultsPanel::~CTableRummyResultsPanel()
{
    // The window goes down here while the grid and the button still exist; as members they are
    // destroyed only after this body ends.
    destroyWindow();
}

gui::CResLoader& CTableRummyResultsPanel::resLoader() const
{
    return rummyTableSkins(m_gameDataHelper.tableInfo().m_tableId).m_resLoader;
}

CLocalizedStringBundle& CTableRummyResultsPanel::stringBundle() const
{
    return rummyTableSkins(m_gameDataHelper.tableInfo().m_tableId).m_strings;
}

void CTableRummyResultsPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    fillResults();
}

void CTableRummyResultsPanel::showWindow(bool show)
{
    // Filled before the base shows the window, so it does not appear with the rows of an earlier
    // hand. Hiding leaves the rows alone.
    if (show)
        fillResults();
    gui::CWidgetPokerPanel::showWindow(show);
}

void CTableRummyResultsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadGrid(this, -1, skinPath() + "/list-view", 0, *m_grid);
    m_grid->setWordWrap(true);
    setGridColumnTitles(*m_grid, "dlg.table-rummy-results.list-view.hdr.");
    // A points deal has no running total: its column's room goes to the cards, whose grouped
    // lines are the longest.
    if (m_gameDataHelper.tableInfo().m_gameType == 'A')
        if (const int total = m_grid->findColumn("total"); total >= 0)
        {
            // The total's width is read before it is set to 0 below, which keeps the sum of the
            // design widths. With cards at 300 and total at 80, cards becomes 380.
            m_grid->setDesignColumnWidth("cards", m_grid->designColumnWidth("cards") +
                                                      m_grid->designColumnWidth(total));
            m_grid->setDesignColumnWidth("total", 0);
            if (QTableView* view = m_grid->tableView())
                view->setColumnHidden(total, true);
        }
    loader.loadButton(this, kCloseId, skinPath() + "/button-close", 0, getText("common-string.button.close"),
                      *m_closeButton);
    // An empty design box makes the next fitInto measure the box and fonts again, so a new skin is
    // not scaled from the old one's sizes.
    m_designBox = scl::CPosition();
    m_scale = 1.0;
    m_designRows = m_grid->windowRect();
    m_designClose = scl::WIN(m_closeButton.get())->windowRect();
}

void CTableRummyResultsPanel::fitInto(const scl::CSize& room)
{
    auto* box = dynamic_cast<scl::IWindow*>(this);
    scl::IWindow* close = scl::WIN(m_closeButton.get());
    if (box == nullptr || !box->isWindow() || !m_grid->isWindow() || close == nullptr || !close->isWindow())
        return;
    // Measured once per skin, before anything is scaled. Later calls start from these stored
    // sizes; measuring again would shrink an already shrunk panel further.
    if (m_designBox.width <= 0 || m_designBox.height <= 0)
    {
        m_designBox = box->windowRect();
        m_designFont = m_grid->font();
        m_designHeaderFont = m_grid->headerFont();
        m_designHeaderHeight = m_grid->headerHeight();
        m_designCloseFont = close->font();
    }
    if (m_designBox.width <= 0 || m_designBox.height <= 0 || room.width <= 0 || room.height <= 0)
        return;
    // One factor for both directions keeps the proportions, and the cap of 1.0 means the panel is
    // never enlarged. A 600 x 400 design in a room of 450 x 400 gives min(1, 0.75, 1) = 0.75.
    const double scale =
        std::min({1.0, double(room.width) / m_designBox.width, double(room.height) / m_designBox.height});
    // The floor of 1 keeps a small size from rounding away: 1 at scale 0.4 rounds to 0 and becomes
    // 1.
    const auto scaled = [scale](int v) { return std::max(1, int(std::lround(v * scale))); };
    const auto scaledRect = [&](const scl::CPosition& r)
    { return scl::CPosition(scaled(r.x), scaled(r.y), scaled(r.width), scaled(r.height)); };
    const auto scaledFont = [scale](const scl::CFont& design)
    {
        scl::CFont f = design;
        f.setSize(design.size() * scale);
        return f;
    };
    // Fonts and header height change only with the scale. m_scale must be stored before the grid
    // is refreshed below, since fittedWidths multiplies the design column widths by it.
    if (std::abs(scale - m_scale) > 1e-6)
    {
        m_scale = scale;
        m_grid->setFont(scaledFont(m_designFont));
        m_grid->setHeaderFont(scaledFont(m_designHeaderFont));
        if (m_designHeaderHeight > 0)
            m_grid->applyHeaderHeight(scaled(m_designHeaderHeight));
        close->setFont(scaledFont(m_designCloseFont));
    }
    const scl::CPosition at = box->windowRect();
    // Only the size is changed; the panel keeps its current position.
    if (at.width != scaled(m_designBox.width) || at.height != scaled(m_designBox.height))
        box->setWindowRect(scl::CPosition(at.x, at.y, scaled(m_designBox.width), scaled(m_designBox.height)));
    if (m_grid->windowRect() != scaledRect(m_designRows))
        m_grid->setWindowRect(scaledRect(m_designRows));
    if (close->windowRect() != scaledRect(m_designClose))
        close->setWindowRect(scaledRect(m_designClose));
    m_grid->applySortIndicator();
    // The scroll bars follow the new columns at once, not at the view's next layout.
    if (QTableView* view = m_grid->tableView())
        view->doItemsLayout();
}

void CTableRummyResultsPanel::fillResults()
{
    m_rows.clear();
    const CRummyClientGameState& state = m_gameDataHelper.drawingState();
    // Remembers which hand the rows belong to, or -1 for none, so that a refused declaration is
    // matched to its own hand.
    m_rowsHand = state.m_handResults.empty() ? -1 : int64_t(state.m_handResults.back().m_handNumber);
    if (!state.m_handResults.empty())
        for (const auto& [seat, result] : state.m_handResults.back().m_seats)
        {
            // A result for a seat the state does not list has no row.
            if (seat >= state.m_seats.size())
                continue;
            const CClientSeat& s = state.m_seats[size_t(seat)];
            m_rows.push_back(CRummyResultRow{s.m_nick, s.m_cards, s.m_points, seat, result.m_score,
                                             result.m_won, int64_t(result.m_funds), result.m_type,
                                             state.m_wildJoker});
        }
    // Orders by result type, then by lower score: (1, 40), (0, 0), (1, 12) as type and score
    // become (0, 0), (1, 12), (1, 40). Rows equal in both may come in either order.
    std::sort(m_rows.begin(), m_rows.end(),
              [](const CRummyResultRow& a, const CRummyResultRow& b)
              { return a.type != b.type ? a.type < b.type : a.score < b.score; });
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
}

// Stores only the seat and hand; gridRowColData compares them when a cell is read. The call may
// therefore come before or after the rows of that hand are filled.
void CTableRummyResultsPanel::markRefusedDeclaration(uint64_t seat, int64_t hand)
{
    m_refusedSeat = seat;
    m_refusedHand = hand;
    if (m_grid->isWindow())
        m_grid->applySortIndicator();
}

CStringUtf8 CTableRummyResultsPanel::money(int64_t amount) const
{
    return utils::formatFunds(amount, m_gameDataHelper.tableInfo().m_moneyType, true, true, false);
}

int CTableRummyResultsPanel::gridRowCount(scl::CGrid*)
{
    return int(m_rows.size());
}

CStringUtf8 CTableRummyResultsPanel::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    // Another grid, or a row outside the current results, gets an empty text instead of reading
    // past m_rows.
    if (grid != m_grid.get() || row < 0 || size_t(row) >= m_rows.size())
        return CStringUtf8();
    const CRummyResultRow& r = m_rows[size_t(row)];
    const CRummyClientGameState& state = m_gameDataHelper.drawingState();
    const int32_t gameType = m_gameDataHelper.tableInfo().m_gameType;
    if (columnId == "username")
        return r.name;
    if (columnId == "result")
    {
        // Indexed by the result type, so the order must follow its values 0 to 3; the range check
        // below gives any other type an empty text.
        static const char* const ids[] = {
            "dlg.table-rummy-results.player-win", "dlg.table-rummy-results.player-lost",
            "dlg.table-rummy-results.player-drop", "dlg.table-rummy-results.player-play"};
        // The hand must match as well as the seat, otherwise the mark would return when the same
        // player loses a later hand. The test for -1 keeps rows without a hand from matching.
        if (r.type == CRummySeatResult::Lost && m_rowsHand >= 0 && m_rowsHand == m_refusedHand &&
            r.seat == m_refusedSeat)
            return getText("dlg.table-rummy-results.player-invalid-declaration");
        return r.type >= 0 && r.type <= 3 ? getText(ids[r.type]) : CStringUtf8();
    }
    if (columnId == "cards")
        return handText(r.cards, r.wildJoker, getText("dlg.table-rummy-results.wild-card"));
    if (columnId == "points")
        return CStringUtf8::fromInt32(r.score);
    if (columnId == "funds")
        return gameType == 'A' ? money(r.funds) : CStringUtf8::fromInt32(r.won);
    if (columnId == "total")
    {
        if (gameType == 'A')
            return CStringUtf8();
        // The money is shown only in the last batch, such as 2 of 2; in batch 1 of 2 the cell
        // holds the running total. The batch numbers are read from the drawing state at the time
        // of the call, not from the row.
        return state.m_batchNumber == state.m_batchCount ? money(r.funds) : CStringUtf8::fromInt32(r.total);
    }
    return CStringUtf8();
}

// Every visible column except the cards grows to its longest text, and the cards take what is left
// and wrap within it. The result is empty when there is no view or no cards column, and the
// callbacks then leave widths and heights alone.
std::vector<int> CTableRummyResultsPanel::fittedWidths()
{
    QTableView* view = m_grid->tableView();
    const int cards = m_grid->findColumn("cards");
    const int n = int(m_grid->columns().size());
    if (view == nullptr || cards < 0)
        return {};
    std::vector<int> widths(size_t(n), 0);
    int room = 0;
    int least = 0;
    for (int c = 0; c < n; ++c)
    {
        const int design = int(std::lround(m_grid->designColumnWidth(c) * m_scale));
        room += design;
        if (view->isColumnHidden(c))
            continue;
        int& width = widths[size_t(c)];
        width = design;
        for (int r = 0; r < int(m_rows.size()); ++r)
        {
            const QString text = m_grid->shownText(r, c);
            const QFont font = m_grid->shownFont(r, c);
            if (c != cards)
                width = std::max(width, m_grid->cellWidthFor(text, font));
            else
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least = std::max(least, m_grid->cellWidthFor(word, font));
        }
    }
    // Rows narrower than the skin draws them (a small window) give up the room from the cards.
    if (const int across = view->width() - 2 * view->frameWidth(); across > 0)
        room = std::min(room, across);
    // A copy of the text widths, because share may run twice and must start from the same values
    // each time.
    const std::vector<int> texts = widths;
    const auto share = [&](int across)
    {
        std::vector<int> shared = texts;
        int others = 0;
        for (int c = 0; c < n; ++c)
            if (c != cards)
                others += texts[size_t(c)];
        // With 600 across, 250 for the other columns and a widest word of 60, the cards get
        // max(60, 350) = 350.
        shared[size_t(cards)] = std::max(least, across - others);
        if (others + shared[size_t(cards)] <= across || others <= 0)
            return shared;
        // Too narrow even for that: the cards keep the header's least width, every other column
        // its part of the rest.
        const int floor = view->horizontalHeader()->minimumSectionSize();
        const int rest = std::max(0, across - floor);
        int left = across;
        for (int c = 0; c < n; ++c)
            if (c != cards && shared[size_t(c)] > 0)
            {
                // Each column shrinks in proportion, but not below the header's minimum. With 300
                // across, a floor of 40 and two other columns of 200, rest is 260 and each gets
                // 200 * 260 / 400 = 130, leaving 40 for the cards. The 64-bit product avoids
                // overflow before the division.
                shared[size_t(c)] = std::max(floor, int(int64_t(shared[size_t(c)]) * rest / others));
                left -= shared[size_t(c)];
            }
        shared[size_t(cards)] = std::max(floor, left);
        return shared;
    };
    widths = share(room);
    int height = 0;
    const int def = view->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < int(m_rows.size()); ++r)
        height += shownRowHeight(r, widths, def);
    // Whether a scroll bar is needed depends on the row heights, and those on the widths, so the
    // widths are first worked out without one. If the rows are too tall, its extent is taken off
    // and the room shared again: 600 with a bar of 16 becomes 584.
    if (height > view->viewport()->height() && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    {
        const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        widths = share(room - bar);
    }
    return widths;
}

void CTableRummyResultsPanel::gridBeginUpdate(scl::CGrid* grid)
{
    if (grid == m_grid.get())
        m_columnWidths = fittedWidths();
}

void CTableRummyResultsPanel::gridEndUpdate(scl::CGrid* grid)
{
    if (grid != m_grid.get())
        return;
    // A width of 0 belongs to a hidden column and is skipped. Columns already at their width are
    // not set again.
    for (size_t c = 0; c < m_columnWidths.size(); ++c)
        if (m_columnWidths[c] > 0 && grid->columnWidth(int(c)) != m_columnWidths[c])
            grid->setColumnWidth(int(c), m_columnWidths[c]);
}

int CTableRummyResultsPanel::gridRowHeight(scl::CGrid* grid, int row, int defaultHeight)
{
    // Without fitted widths there is nothing to wrap the text against, so -1 is returned instead
    // of a height.
    if (grid != m_grid.get() || m_columnWidths.empty())
        return -1;
    return shownRowHeight(row, m_columnWidths, defaultHeight);
}

int CTableRummyResultsPanel::shownRowHeight(int row, const std::vector<int>& widths, int defaultHeight)
{
    // A row of more lines keeps a little room from its neighbours.
    const int height = m_grid->fittedRowHeight(row, widths, defaultHeight);
    // With a default of 24, a fitted height of 24 stays as it is and one of 48 becomes 52.
    // fittedWidths adds up these same heights, so its scroll bar decision includes the margin.
    return height > defaultHeight ? height + kLinesMargin : height;
}

void CTableRummyResultsPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() == kCloseId)
        showWindow(false);
}

void CTableRummyResultsPanel::queueNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
