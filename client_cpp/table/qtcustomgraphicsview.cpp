/*
 * A graphics view that leaves the Back key unhandled and lets outside code clear its viewport
 * margins.
 */
#include "table/qtcustomgraphicsview.h"

#include <QEvent>
#include <QKeyEvent>

namespace Poker::gui
{

QtCustomGraphicsView::QtCustomGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
}

QtCustomGraphicsView::~QtCustomGraphicsView() = default;

void QtCustomGraphicsView::resetViewportMargins()
{
    // The Qt setter is protected, so callers need this public method.
    setViewportMargins(0, 0, 0, 0);
}

bool QtCustomGraphicsView::event(QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Back)
        return false;
    return QGraphicsView::event(event);
}

} // namespace Poker::gui
