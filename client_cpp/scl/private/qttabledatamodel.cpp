#include "scl/private/qttabledatamodel.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomheaderview.h"
#include "scl/ui/widgets/cgrid.h"

#include <QBrush>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTableView>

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
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QtTableDataModel::onSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &QtTableDataModel::onDoubleClicked);
    connect(view, &QAbstractItemView::clicked, this, &QtTableDataModel::onClicked);
}

int QtTableDataModel::rowCount(const QModelIndex&) const
{
    IGridEvents* ev = m_grid->eventProcessor();
    return ev ? std::max(0, ev->gridRowCount(m_grid)) : 0;
}

int QtTableDataModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(m_grid->columns().size());
}

QVariant QtTableDataModel::data(const QModelIndex& index, int role) const
{
    IGridEvents* ev = m_grid->eventProcessor();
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
        return QSize(column.width, 2 * m_grid->headerFont().pixelSize());
    default:
        return {};
    }
}

void QtTableDataModel::sort(int, Qt::SortOrder)
{
    // A grid its listener calls unsortable only re-reads.
    if (IGridEvents* ev = m_grid->eventProcessor(); ev && ev->gridIsSortable(m_grid))
        ev->gridSortChanged(m_grid, m_grid->sortColumnId(), m_grid->sortAscending());
    refresh();
}

void QtTableDataModel::refresh()
{
    IGridEvents* ev = m_grid->eventProcessor();
    if (!ev)
        return;
    ev->gridBeginUpdate(m_grid);
    const int previous = m_grid->selectedRow();
    beginResetModel();
    endResetModel();
    QTableView* view = m_grid->tableView();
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
    const int select = previous < n ? previous : n - 1;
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
    ev->gridBeginUpdate(m_grid);
    QItemSelectionModel* sel = view->selectionModel();
    const QSignalBlocker blocker(sel);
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
    beginInsertColumns(QModelIndex(), index, index);
}

void QtTableDataModel::endColumnInsert(int index)
{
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
                const QSignalBlocker blocker(header);
                header->setSortIndicator(sorted,
                                         m_grid->sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
            }
        return;
    }
    m_grid->storeSortColumn(info.id, order == Qt::AscendingOrder);
    m_grid->clearSelection();
    sort(column, order);
}

void QtTableDataModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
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
