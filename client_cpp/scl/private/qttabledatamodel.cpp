/*
 * Feeds a table view from a grid whose cells live with the grid's listener: data asks the listener
 * for a cell on demand and stores no text. What is kept is m_ids, the ids of the shown rows, and
 * m_prints, one hash per row in the same order, both filled only when the listener gives every row
 * a distinct id. A refresh then turns the difference between old and new ids into removals, moves
 * and insertions and reports rows whose hash changed; without ids it resets the whole model.
 * Sorting is left to the listener and ends in the same refresh.
 */
#include "scl/private/qttabledatamodel.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomheaderview.h"
#include "scl/ui/widgets/cgrid.h"

#include <QBrush>
#include <QFont>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// Line feeds become single blanks between the pieces.
QString joinLines(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    for (const QString& piece : text.split(QLatin1Char('\n')))
    {
        // Leading line feeds add nothing, because out is still empty, but an empty line in the
        // middle keeps its blank: "a\n\nb" becomes a and b with two blanks between them.
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += piece;
    }
    return out;
}

QString trimmedBlanks(const CStringUtf8& text)
{
    return toQString(text).trimmed();
}
} // namespace

QtTableDataModel::QtTableDataModel(CGrid* grid) : m_grid(grid)
{
    if (QtCustomHeaderView* header = grid->header())
        connect(header, &QHeaderView::sortIndicatorChanged, this, &QtTableDataModel::onSortIndicatorChanged);
}

QtTableDataModel::~QtTableDataModel()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtTableDataModel::connectView()
{
    QTableView* view = m_grid->tableView();
    if (!view)
        return;
    // The view must already have this model when this runs: setting a model gives a view a new
    // selection model, and a connection to the earlier one would report nothing.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QtTableDataModel::onSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &QtTableDataModel::onDoubleClicked);
    connect(view, &QAbstractItemView::clicked, this, &QtTableDataModel::onClicked);
}

int QtTableDataModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a cell has no child rows.
    if (parent.isValid())
        return 0;
    // With ids the count is the one of the last refresh and changes only between the model's begin
    // and end calls, as Qt demands. Without them it is what the listener says at this moment, a
    // negative count being taken as 0.
    if (m_byId)
        return static_cast<int>(m_ids.size());
    IGridEvents* ev = m_grid->eventProcessor();
    return ev ? std::max(0, ev->gridRowCount(m_grid)) : 0;
}

bool QtTableDataModel::shownRowId(int row, uint64_t& id) const
{
    if (!m_byId || row < 0 || static_cast<size_t>(row) >= m_ids.size())
        return false;
    id = m_ids[static_cast<size_t>(row)];
    return true;
}

int QtTableDataModel::shownRowOf(uint64_t id) const
{
    // The result -1 stands both for an id that is not shown and for rows known by position only.
    if (!m_byId)
        return -1;
    const auto it = std::find(m_ids.begin(), m_ids.end(), id);
    return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
}

int QtTableDataModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(m_grid->columns().size());
}

QVariant QtTableDataModel::data(const QModelIndex& index, int role) const
{
    IGridEvents* ev = m_grid->eventProcessor();
    // The row is checked against the listener's present count, not rowCount: with ids, m_ids may
    // still list rows that the listener has dropped since the last refresh, and it must not be
    // asked for those.
    if (!ev || !index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 ||
        index.column() >= columnCount() || index.row() >= ev->gridRowCount(m_grid))
        return {};
    const int row = index.row();
    const int col = index.column();
    const CGridColumnInfo& column = m_grid->columns()[static_cast<size_t>(col)];
    switch (role)
    {
    case Qt::DisplayRole:
        return joinLines(toQString(ev->gridRowColData(m_grid, row, column.id)));
    case Qt::ToolTipRole:
        return trimmedBlanks(ev->gridRowColToolTip(m_grid, row, column.id));
    case Qt::FontRole:
    {
        // The column decides on bold over the grid's font, and the listener gets the result as its
        // starting point. Fonts and colours are asked for by column position, but texts, tool tips
        // and icons by column id. rowPrint builds the font the same way and must stay in step.
        CFont font = m_grid->font();
        if (font.isBold() != column.bold)
            font.setBold(column.bold);
        return ev->gridRowColFont(m_grid, row, col, font).qFont();
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(qtHorizontalAlignment(column.align) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    {
        const CColor c = ev->gridRowColBkColor(m_grid, row, col, CColor());
        // An empty value lets the view paint its own background; a brush would override it.
        if (c.alpha() == 0)
            return {};
        return QBrush(c.toQColor());
    }
    case Qt::ForegroundRole:
        return QBrush(ev->gridRowColTextColor(m_grid, row, col, column.textColor).toQColor());
    case IconsAlignRole:
        return column.iconsAlign;
    case IconsRole:
    {
        QVariantList list;
        // Each icon becomes a pair of id and tool tip. The pair is wrapped in a QVariant so that
        // append adds it as one element; a bare list would be merged into the outer one.
        for (const CGridIconInfo& icon : ev->gridRowColIcons(m_grid, row, column.id))
            list.append(QVariant(QVariantList{toQString(icon.id), toQString(icon.toolTip)}));
        return list;
    }
    default:
        return {};
    }
}

QVariant QtTableDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const CGridColumnInfo& column = m_grid->columns()[static_cast<size_t>(section)];
    switch (role)
    {
    case Qt::DisplayRole:
        return toQString(column.title);
    case Qt::ToolTipRole:
        return m_grid->eventProcessor()
                   ? trimmedBlanks(m_grid->eventProcessor()->gridColumnToolTip(m_grid, column.id))
                   : QVariant();
    case Qt::TextAlignmentRole:
        return static_cast<int>(qtHorizontalAlignment(column.headAlign) | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return QBrush(m_grid->headerFont().color().toQColor());
    case Qt::SizeHintRole:
        // The height hint is twice the header font's pixel size, so 12 gives 24.
        return QSize(column.width, 2 * m_grid->headerFont().pixelSize());
    default:
        return {};
    }
}

// Both arguments are ignored: column and direction come from the grid, so they must be stored
// there before the call.
void QtTableDataModel::sort(int, Qt::SortOrder)
{
    // A grid its listener calls unsortable only re-reads.
    if (IGridEvents* ev = m_grid->eventProcessor(); ev && ev->gridIsSortable(m_grid))
        ev->gridSortChanged(m_grid, m_grid->sortColumnId(), m_grid->sortAscending());
    refresh();
}

// Succeeds only if every row has an id and no id comes twice, since rows are later found by id
// alone. On failure ids may be partly filled: for 5, 7, 5 it returns false with 5 and 7 in the
// list, so callers must go by the result.
bool QtTableDataModel::listenerIds(std::vector<uint64_t>& ids) const
{
    IGridEvents* ev = m_grid->eventProcessor();
    const int n = ev ? std::max(0, ev->gridRowCount(m_grid)) : 0;
    ids.clear();
    ids.reserve(static_cast<size_t>(n));
    std::unordered_set<uint64_t> seen;
    seen.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
    {
        uint64_t id = 0;
        if (!ev->gridRowId(m_grid, r, id) || !seen.insert(id).second)
            return false;
        ids.push_back(id);
    }
    // An empty list names no ids: a listener without them would be taken for one with, and rows it
    // then lists before the next refresh would not be shown.
    return ev != nullptr && n > 0;
}

// Hashes what the compared columns show: text, colours, font and icons. Each value is mixed into
// the running hash, so the order counts and two cells swapping texts normally change it. A cell's
// own tool tip is not part of it, nor is a column for which gridColumnCompared is false. The
// caller must make sure that there is a listener.
size_t QtTableDataModel::rowPrint(int row) const
{
    IGridEvents* ev = m_grid->eventProcessor();
    size_t print = 0;
    const auto mix = [&print](size_t value)
    { print ^= value + 0x9e3779b97f4a7c15ULL + (print << 6) + (print >> 2); };
    const std::hash<std::string> text;
    const std::vector<CGridColumnInfo>& columns = m_grid->columns();
    for (size_t c = 0; c < columns.size(); ++c)
    {
        const CGridColumnInfo& column = columns[c];
        if (!ev->gridColumnCompared(m_grid, column.id))
            continue;
        const int col = static_cast<int>(c);
        mix(text(ev->gridRowColData(m_grid, row, column.id).c_str()));
        mix(ev->gridRowColTextColor(m_grid, row, col, column.textColor).toQColor().rgba());
        mix(ev->gridRowColBkColor(m_grid, row, col, CColor()).toQColor().rgba());
        CFont font = m_grid->font();
        if (font.isBold() != column.bold)
            font.setBold(column.bold);
        mix(text(ev->gridRowColFont(m_grid, row, col, font).qFont().key().toStdString()));
        for (const CGridIconInfo& icon : ev->gridRowColIcons(m_grid, row, column.id))
        {
            mix(text(icon.id.c_str()));
            mix(text(icon.toolTip.c_str()));
        }
    }
    return print;
}

void QtTableDataModel::resetRows(const std::vector<uint64_t>& ids, bool byId)
{
    // The listener hears of the reset while the old rows are still in place.
    if (IGridEvents* ev = m_grid->eventProcessor())
        ev->gridResetting(m_grid);
    beginResetModel();
    // Both members change between begin and end because rowCount depends on them. Without ids the
    // list is emptied, as the one passed in may be partial.
    m_byId = byId;
    m_ids = byId ? ids : std::vector<uint64_t>();
    endResetModel();
}

// Turns m_ids into ids in three steps, so that the view can keep its state for the rows that stay.
// From 1 2 3 4 5 to 1 5 4 6, rows 1 to 2 are removed, leaving 1 4 5; a layout change gives 1 5 4;
// then 6 is inserted at row 3. The ids must be distinct, which listenerIds ensures.
bool QtTableDataModel::updateRows(const std::vector<uint64_t>& ids)
{
    bool changed = false;
    const std::unordered_set<uint64_t> wanted(ids.begin(), ids.end());
    // Rows that went, from the bottom up, a run at a time.
    for (int r = static_cast<int>(m_ids.size()) - 1; r >= 0;)
    {
        if (wanted.count(m_ids[static_cast<size_t>(r)]) != 0)
        {
            --r;
            continue;
        }
        int first = r;
        while (first > 0 && wanted.count(m_ids[static_cast<size_t>(first - 1)]) == 0)
            --first;
        beginRemoveRows(QModelIndex(), first, r);
        m_ids.erase(m_ids.begin() + first, m_ids.begin() + r + 1);
        endRemoveRows();
        changed = true;
        // Going upwards, a removal does not shift the rows still to be looked at.
        r = first - 1;
    }
    // The rows that stay, in their new order.
    const std::unordered_set<uint64_t> kept(m_ids.begin(), m_ids.end());
    std::vector<uint64_t> order;
    order.reserve(m_ids.size());
    for (uint64_t id : ids)
        if (kept.count(id) != 0)
            order.push_back(id);
    if (order != m_ids)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::unordered_map<uint64_t, int> place;
        place.reserve(order.size());
        for (size_t p = 0; p < order.size(); ++p)
            place.emplace(order[p], static_cast<int>(p));
        // Qt's views and selection model hold on to rows through persistent indexes, so these are
        // mapped to the new places. They are read after the layoutAboutToBeChanged signal because
        // its receivers may create more of them. The lookup in place always succeeds, as order
        // holds the same ids as m_ids.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& index : from)
        {
            const bool valid = index.isValid() && static_cast<size_t>(index.row()) < m_ids.size();
            to.append(valid ? createIndex(place.at(m_ids[static_cast<size_t>(index.row())]), index.column())
                            : QModelIndex());
        }
        m_ids = order;
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        changed = true;
    }
    // Rows that came, a run at a time.
    for (size_t p = 0; p < ids.size();)
    {
        if (p < m_ids.size() && m_ids[p] == ids[p])
        {
            ++p;
            continue;
        }
        // The kept rows already stand in the order of ids, so a mismatch at p means that ids[p] is
        // new. The run therefore has at least one row, and the loop moves on.
        size_t end = p;
        while (end < ids.size() && kept.count(ids[end]) == 0)
            ++end;
        beginInsertRows(QModelIndex(), static_cast<int>(p), static_cast<int>(end) - 1);
        m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(p),
                     ids.begin() + static_cast<std::ptrdiff_t>(p),
                     ids.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        changed = true;
        p = end;
    }
    return changed;
}

// Compares hashes by id, not by position, so a row that only moved is not reported. Rows new to
// the list are skipped, as their insertion has announced them. Neighbouring changed rows share one
// signal: changes in rows 2, 3 and 4 give one from 2 to 4. m_prints must already match the present
// m_ids.
void QtTableDataModel::reportChangedRows(const std::vector<size_t>& before,
                                         const std::vector<uint64_t>& idsBefore)
{
    std::unordered_map<uint64_t, size_t> printOf;
    printOf.reserve(idsBefore.size());
    for (size_t i = 0; i < idsBefore.size() && i < before.size(); ++i)
        printOf.emplace(idsBefore[i], before[i]);
    const int lastColumn = columnCount() - 1;
    const int n = static_cast<int>(m_ids.size());
    for (int r = 0; r < n;)
    {
        const auto it = printOf.find(m_ids[static_cast<size_t>(r)]);
        if (it == printOf.end() || it->second == m_prints[static_cast<size_t>(r)])
        {
            ++r;
            continue;
        }
        int last = r;
        while (last + 1 < n)
        {
            const auto next = printOf.find(m_ids[static_cast<size_t>(last + 1)]);
            if (next == printOf.end() || next->second == m_prints[static_cast<size_t>(last + 1)])
                break;
            ++last;
        }
        if (lastColumn >= 0)
            emit dataChanged(index(r, 0), index(last, lastColumn));
        r = last + 1;
    }
}

void QtTableDataModel::refresh()
{
    IGridEvents* ev = m_grid->eventProcessor();
    if (!ev)
        return;
    ev->gridBeginUpdate(m_grid);
    QTableView* view = m_grid->tableView();
    std::vector<uint64_t> ids;
    const bool byId = listenerIds(ids);
    // Updating in place needs ids both now and from the last refresh, otherwise there is nothing
    // to compare. The first refresh and a switch between ids and positions therefore go through
    // the reset below.
    if (byId && m_byId && view)
    {
        uint64_t selectedId = 0;
        // The id has to be read before updateRows, after which the row number may belong to
        // another row.
        const bool selected = shownRowId(m_grid->selectedRow(), selectedId);
        const std::vector<uint64_t> idsBefore = m_ids;
        const std::vector<size_t> printsBefore = m_prints;
        {
            // The selection follows its row through the moves; it is reported once below.
            const QSignalBlocker blocker(view->selectionModel());
            updateRows(ids);
        }
        // Runs after updateRows, since the hashes follow the new row order, and before
        // reportChangedRows, which reads them.
        m_prints.clear();
        m_prints.reserve(m_ids.size());
        for (int r = 0; r < static_cast<int>(m_ids.size()); ++r)
            m_prints.push_back(rowPrint(r));
        reportChangedRows(printsBefore, idsBefore);
        const int n = rowCount();
        if (ev->gridHasRowHeights(m_grid))
        {
            QHeaderView* vh = view->verticalHeader();
            const int def = vh->defaultSectionSize();
            for (int r = 0; r < n; ++r)
            {
                const int h = ev->gridRowHeight(m_grid, r, def);
                // Rows that stayed still have their earlier heights, so one whose height is now
                // negative, meaning the default, has to be set back explicitly.
                if (vh->sectionSize(r) != (h >= 0 ? h : def))
                    vh->resizeSection(r, h >= 0 ? h : def);
            }
        }
        // A selected row that has gone gives -1 and the selection is cleared; no neighbour takes
        // its place.
        const int row = selected ? shownRowOf(selectedId) : -1;
        if (row < 0)
            m_grid->clearSelection();
        else if (row != m_grid->selectedRow())
            m_grid->selectRow(row);
        ev->gridSelChanged(m_grid, row, -1);
        // Each way out after gridBeginUpdate needs its own gridEndUpdate.
        ev->gridEndUpdate(m_grid);
        return;
    }
    const int previous = m_grid->selectedRow();
    uint64_t previousId = 0;
    const bool previousById = byId && shownRowId(previous, previousId);
    resetRows(ids, byId);
    m_prints.clear();
    if (byId)
        for (int r = 0; r < static_cast<int>(m_ids.size()); ++r)
            m_prints.push_back(rowPrint(r));
    // The widths are applied only by the first reset that has a view, so widths changed afterwards
    // survive later refreshes.
    if (!m_columnsSized && view)
    {
        m_columnsSized = true;
        for (int i = 0; i < columnCount(); ++i)
            view->horizontalHeader()->resizeSection(i, m_grid->columns()[static_cast<size_t>(i)].width);
    }
    const int n = rowCount();
    if (view && ev->gridHasRowHeights(m_grid))
    {
        QHeaderView* vh = view->verticalHeader();
        const int def = vh->defaultSectionSize();
        // Without updates the header does not place each resized section in its
        // viewport, which would make a reload quadratic in the rows.
        const bool updates = vh->updatesEnabled();
        vh->setUpdatesEnabled(false);
        for (int r = 0; r < n; ++r)
        {
            const int h = ev->gridRowHeight(m_grid, r, def);
            if (h >= 0 && h != def)
                vh->resizeSection(r, h);
        }
        vh->setUpdatesEnabled(updates);
        view->viewport()->update();
    }
    // Without an id the selection stays at its position, cut to the last row: row 7 becomes 4 when
    // five rows are left. If nothing was selected or no rows remain, the result is -1 and nothing
    // is selected.
    const int select = previousById ? shownRowOf(previousId) : previous < n ? previous : n - 1;
    if (select >= 0)
        m_grid->selectRow(select);
    ev->gridSelChanged(m_grid, select >= 0 ? select : -1, -1);
    ev->gridEndUpdate(m_grid);
}

void QtTableDataModel::refreshRow(int row)
{
    IGridEvents* ev = m_grid->eventProcessor();
    QTableView* view = m_grid->tableView();
    if (!ev || !view || row < 0 || row >= rowCount())
        return;
    if (m_byId)
    {
        // The stored hash is renewed along with the signal, or the next refresh would report the
        // same change again.
        m_prints[static_cast<size_t>(row)] = rowPrint(row);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    ev->gridBeginUpdate(m_grid);
    QItemSelectionModel* sel = view->selectionModel();
    const QSignalBlocker blocker(sel);
    // The insertion and removal below cancel out, so the row count stays the same while the view
    // has to deal with the row again. The selection is noted first and restored afterwards, with
    // its signals blocked so that the listener hears of no change.
    const QModelIndexList rows = sel->selectedRows();
    beginInsertRows(QModelIndex(), row, row);
    endInsertRows();
    beginRemoveRows(QModelIndex(), row, row);
    endRemoveRows();
    if (ev->gridHasRowHeights(m_grid))
    {
        const int h = ev->gridRowHeight(m_grid, row, view->verticalHeader()->defaultSectionSize());
        if (h >= 0)
            view->verticalHeader()->resizeSection(row, h);
    }
    if (!rows.isEmpty())
        view->selectRow(rows.first().row());
    ev->gridEndUpdate(m_grid);
}

void QtTableDataModel::beginColumnInsert(int index)
{
    // The column has to be added to the grid between this call and endColumnInsert, because
    // columnCount reads the grid's list directly.
    beginInsertColumns(QModelIndex(), index, index);
}

void QtTableDataModel::endColumnInsert(int index)
{
    // Must come before the width is set, as the header has no section for the new column until the
    // insertion has ended.
    endInsertColumns();
    columnInserted(index);
}

void QtTableDataModel::columnInserted(int index)
{
    QTableView* view = m_grid->tableView();
    if (view && index >= 0 && index < columnCount())
        view->horizontalHeader()->resizeSection(index, m_grid->columns()[static_cast<size_t>(index)].width);
}

void QtTableDataModel::columnChanged(int index)
{
    // Only the width is applied again; a bad index is ignored.
    columnInserted(index);
}

void QtTableDataModel::onSortIndicatorChanged(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    const CGridColumnInfo& info = m_grid->columns()[static_cast<size_t>(column)];
    if (info.title.empty())
    {
        // An untitled column cannot be sorted: the indicator goes back.
        const int sorted = m_grid->findColumn(m_grid->sortColumnId());
        if (sorted >= 0)
            if (QtCustomHeaderView* header = m_grid->header())
            {
                // Blocked because setting the indicator would otherwise send the signal that leads
                // back into this method.
                const QSignalBlocker blocker(header);
                header->setSortIndicator(sorted,
                                         m_grid->sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
            }
        return;
    }
    // Stored before sort runs, which reads the column and direction from the grid.
    m_grid->storeSortColumn(info.id, order == Qt::AscendingOrder);
    // A grid that knows its rows by id keeps the selected row through the re-sort; one that knows
    // them by position only would keep a position that now shows another row.
    if (!m_byId)
        m_grid->clearSelection();
    sort(column, order);
}

void QtTableDataModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Only the top row of the first range counts, with -1 for none: going from row 2 to row 4
    // reports 4 and 2. A change within the same row is not reported.
    const int now = selected.isEmpty() ? -1 : selected.first().top();
    const int before = deselected.isEmpty() ? -1 : deselected.first().top();
    if (now != before)
        if (IGridEvents* ev = m_grid->eventProcessor())
            ev->gridSelChanged(m_grid, now, before);
}

void QtTableDataModel::onDoubleClicked(const QModelIndex& index)
{
    if (IGridEvents* ev = m_grid->eventProcessor())
        ev->gridRowDblClicked(m_grid, index.row(), index.column());
}

void QtTableDataModel::onClicked(const QModelIndex& index)
{
    if (IGridEvents* ev = m_grid->eventProcessor())
        ev->gridRowClicked(m_grid, index.row(), index.column());
}

} // namespace Poker::scl
