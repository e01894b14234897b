/*
 * Wraps a skin control's widget in a margin-free container and sets it as the index widget of one
 * grid cell, once the view, model, cell and widget are known to exist.
 */
#include "forms/tournamentregistration/gridcells.h"

#include "scl/ui/widgets/cgrid.h"

#include <QGridLayout>
#include <QTableView>
#include <QWidget>

namespace Poker::forms
{

QWidget* placeInGridCell(scl::CGrid& grid, int row, const lum::base::CStringUtf8& columnId,
                         scl::IWindow& control)
{
    QTableView* view = grid.tableView();
    const int column = grid.findColumn(columnId);
    auto* widget = qobject_cast<QWidget*>(control.qObject());
    if (!view || !view->model() || column < 0 || row < 0 || row >= view->model()->rowCount() || !widget)
        return nullptr;
    // The control keeps its skin size; the layout would shrink it to its hint.
    widget->setFixedSize(widget->size());
    auto* container = new QWidget;
    auto* layout = new QGridLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 0, 0, Qt::AlignCenter);
    container->setMinimumSize(widget->size());
    // Qt deletes the widget a cell held before, so a second call for the same cell ends the
    // earlier container together with the control's widget inside it.
    view->setIndexWidget(view->model()->index(row, column), container);
    return container;
}

} // namespace Poker::forms
