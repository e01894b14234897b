#pragma once
// What a skinned grid cannot show whole, for the screen tests of forms with lists.

#include "scl/ui/widgets/cgrid.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <string>
#include <vector>

namespace formstest
{

// The grid's titles and cells that do not show whole: a title with no room for itself and the
// sort arrow beside it, a cell text wider than its column's room or wrapped into more lines than
// its row holds, a column past the grid's right edge.
inline std::vector<std::string> cutGridTexts(Poker::scl::CGrid& grid)
{
    std::vector<std::string> cut;
    QTableView* view = grid.tableView();
    if (view == nullptr || view->model() == nullptr)
        return {"no grid"};
    QHeaderView* header = view->horizontalHeader();
    QAbstractItemModel* model = view->model();
    // The item painter keeps the focus frame's margin and a pixel beside the grid's padding.
    const int inset =
        view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 + grid.cellTextPadding();
    const int arrow = grid.m_headerSortImages.isEmpty() ? 0 : grid.m_headerSortImages.cell(0, 0).width();
    const QFontMetrics titleMetrics(header->font());
    for (int c = 0; c < model->columnCount(); ++c)
    {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int width = header->sectionSize(c);
        const int titleNeeds =
            titleMetrics.horizontalAdvance(title + ' ') + 2 * arrow + 2 * grid.headerTextPadding();
        if (titleNeeds > width)
            cut.push_back("title " + title.toStdString() + " needs " + std::to_string(titleNeeds) + " of " +
                          std::to_string(width) + " px");
        if (header->sectionViewportPosition(c) + width > view->viewport()->width())
            cut.push_back("column past the edge " + title.toStdString());
        for (int r = 0; r < model->rowCount(); ++r)
        {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect room(0, 0, width - 2 * inset, 1 << 20);
            const QFontMetrics metrics(index.data(Qt::FontRole).value<QFont>());
            const QRect used = metrics.boundingRect(room, Qt::TextWordWrap, text);
            if (used.width() > room.width() || used.height() > view->rowHeight(r))
                cut.push_back(text.toStdString() + " needs " +
                              std::to_string(metrics.horizontalAdvance(text) + 2 * inset) + " of " +
                              std::to_string(width) + " px");
        }
    }
    return cut;
}

} // namespace formstest
