/*
 * Connects a QML ListView to a listener that supplies the cell count, the cell descriptions and
 * the cell contents. updateRows asks for the count and either resets the model or refills the
 * cells in place; prepareCell, which QML can also call, fills one cell from its description and
 * the listener's data. The model holds no cell data, just a count from which rows are worked out.
 * Presses, clicks and delayed clears share one single-shot timer, so starting one action cancels
 * the one pending. Selection is a flat index, row * columns + sub-cell, and -1 means none.
 */
#include "scl/private/Quick/qtquicklistview.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickimageprovider.h"
#include "scl/ui/itouchedlistview.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

QObject* named(QObject* root, const char* name)
{
    return QtQuickControl::findNamed(root, name);
}

// The item a repeater made at an index, or null.
QQuickItem* repeaterItem(QObject* repeater, int index)
{
    QQuickItem* item = nullptr;
    if (!repeater ||
        !QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index)))
        return nullptr;
    return item;
}

// 0 is left and 2 is right; other values centre the text.
int mappedHAlign(int align)
{
    return align == 0 ? Qt::AlignLeft : align == 2 ? Qt::AlignRight : Qt::AlignHCenter;
}

int mappedVAlign(int align)
{
    return align == 0 ? Qt::AlignTop : align == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
}

} // namespace

// ---- model ----

int QtQuickListViewModel::rowCount(const QModelIndex& parent) const
{
    // The count starts at -1, so a model that has not been filled reports no rows. A valid parent
    // has none either, as the list is flat.
    if (parent.isValid() || m_cellsCount <= 0)
        return 0;
    const int columns = columnCount();
    // Rounds up, so that a partly filled last row counts: 7 cells in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    return (m_cellsCount + columns - 1) / columns;
}

int QtQuickListViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    ITouchedListViewEvents* events = m_view->eventProcessor();
    // At least one column is reported, even if the listener returns 0, because rowCount divides by
    // this value.
    return events ? std::max(1, events->listViewColumnCount(m_view)) : 1;
}

void QtQuickListViewModel::reset(const std::function<void()>& inside)
{
    // The callback runs between the begin and end signals, so a change to the view made in it
    // falls within the reset and not before or after it.
    beginResetModel();
    if (inside)
        inside();
    endResetModel();
}

// ---- list ----

QtQuickListView::QtQuickListView(ITouchedListView* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_list(owner)
{
    // Single shot, so that each start leads to at most one run of onTimerFired.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtQuickListView::onTimerFired);
}

QtQuickListView::~QtQuickListView()
{
    if (m_timer.isActive())
        m_timer.stop();
    // The item binds to the model: it goes first.
    if (m_item)
        delete m_item.data();
}

CStringUtf8 QtQuickListView::cellImageKey(const char* name, int row, int subCell)
{
    return fromQString(QStringLiteral("%1-%2-%3").arg(QLatin1String(name)).arg(row).arg(subCell));
}

int QtQuickListView::columns() const
{
    ITouchedListViewEvents* events = m_list->eventProcessor();
    return events ? std::max(1, events->listViewColumnCount(m_list)) : 1;
}

QQuickItem* QtQuickListView::listItem() const
{
    return m_item ? qobject_cast<QQuickItem*>(named(m_item, "listView")) : nullptr;
}

bool QtQuickListView::prepareItem()
{
    return listItem() != nullptr;
}

void QtQuickListView::itemAttached()
{
    reloadBackground();
    QQuickItem* list = listItem();
    list->setClip(true);
    // The argument is wrapped in a QVariant because functions written in QML take their untyped
    // parameters that way.
    QMetaObject::invokeMethod(list, "updateScrollBarsInteractivity", Q_ARG(QVariant, true));
    const QVariant velocity = list->property("maximumFlickVelocity");
    const QVariant factor = list->property("sclVelocityFactor");
    // Scales the value the list has now, so running this twice on the same list would apply the
    // factor twice: 2500 with a factor of 2 becomes 5000, then 10000.
    if (velocity.isValid() && factor.isValid())
        list->setProperty("maximumFlickVelocity", velocity.toDouble() * factor.toDouble());
}

QObject* QtQuickListView::model()
{
    if (!m_model)
    {
        m_model = std::make_unique<QtQuickListViewModel>(m_list);
        // The unique_ptr owns the model. Without this mark the QML engine could take ownership of
        // a parentless object returned by an invokable method, and its garbage collector could
        // delete it.
        QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
    }
    return m_model.get();
}

int QtQuickListView::cellsInRow(int row) const
{
    const int cols = columns();
    const int cells = m_model ? m_model->cellsCount() : 0;
    // The last row may be short: with 7 cells in 3 columns, row 2 has min(3, 7 - 6) = 1 cell. A
    // row past the end gives a negative difference, raised to 0.
    return std::max(0, std::min(cols, cells - row * cols));
}

int QtQuickListView::rowSubCellsCount(int row) const
{
    // The cells of a row lie side by side in a vertical list and one above the other in a
    // horizontal one. One of the two counts is therefore 1, while the other is the number of cells
    // in the row.
    return m_list->horizontal() ? 1 : cellsInRow(row);
}

int QtQuickListView::colSubCellsCount(int row) const
{
    return m_list->horizontal() ? cellsInRow(row) : 1;
}

void QtQuickListView::setCellImage(const char* name, int row, int subCell, const CImage& image,
                                   const CPosition& pos, QObject* imageItem)
{
    const CStringUtf8 key = cellImageKey(name, row, subCell);
    auto* item = qobject_cast<QQuickItem*>(imageItem);
    if (item && !image.isEmpty() && m_imageProvider)
    {
        // Works on a copy that takes the image's own size before left() and top() are read, so the
        // caller's position is not changed.
        CPosition at = pos;
        at.width = image.width();
        at.height = image.height();
        item->setPosition(QPointF(at.left(), at.top()));
        item->setSize(QSizeF(image.width(), image.height()));
        publishImage(item, key, image);
        item->setVisible(true);
        return;
    }
    // With nothing to show, the item is hidden and its source cleared, and the key is removed
    // below so that an image stored earlier but never requested does not stay in the provider.
    if (item)
    {
        item->setVisible(false);
        item->setProperty("source", QVariant());
    }
    if (m_imageProvider)
        m_imageProvider->setImage(key, CImage());
}

void QtQuickListView::setQuickTextElement(QObject* item, const CStringUtf8& text, const CFont& font,
                                          const CColor& colour, const CPosition& pos)
{
    if (!item)
        return;
    item->setProperty("font", font.qFont());
    item->setProperty("color", colour.toQColor());
    // An empty text leaves the geometry and alignment as they were, but it is still set below, so
    // that the old text does not remain in a reused cell.
    if (!text.empty())
    {
        auto* quickItem = qobject_cast<QQuickItem*>(item);
        if (quickItem)
        {
            quickItem->setPosition(QPointF(pos.left(), pos.top()));
            quickItem->setSize(QSizeF(pos.width, pos.height));
        }
        item->setProperty("horizontalAlignment", mappedHAlign(pos.hAlign));
        item->setProperty("verticalAlignment", mappedVAlign(pos.vAlign));
    }
    setQuickItemText(item, text);
}

QString QtQuickListView::prepareCell(QObject* cell, int row, int subCell)
{
    const int cols = columns();
    // In 3 columns, row 2 and sub-cell 1 give index 7. The check against the cell count below also
    // rejects the empty places of a short last row.
    const int index = row * cols + subCell;
    auto* cellItem = qobject_cast<QQuickItem*>(cell);
    ITouchedListViewEvents* events = m_list->eventProcessor();
    // QML objects with another name are left alone, since the code below looks for the named
    // children of a "cell".
    if (row < 0 || subCell < 0 || !m_model || index >= m_model->cellsCount() || !cellItem ||
        cellItem->objectName() != QLatin1String("cell") || !events)
        return QString();
    const CTouchedListViewCellDesc& desc =
        m_list->cellDesc(events->listViewCellDescName(m_list, row, subCell));
    const bool selected = index == m_selectedIndex;
    cellItem->setSize(QSizeF(desc.size.width, desc.size.height));
    // The colours are first filled from the description, in its selected or normal set. The
    // listener then gets the data by reference and can replace any of them, so these act as
    // defaults.
    CTouchedListViewCellData data;
    if (selected)
    {
        data.backgroundColor = desc.selectedColor;
        data.leftTextColor = data.leftSubTextColor = data.rightTextColor = data.rightSubTextColor =
            desc.selectedTextColor;
    }
    else
    {
        data.backgroundColor = desc.normalColor;
        data.leftTextColor = desc.leftText.font.color();
        data.leftSubTextColor = desc.leftSubText.font.color();
        data.rightTextColor = desc.rightText.font.color();
        data.rightSubTextColor = desc.rightSubText.font.color();
    }
    events->listViewCellData(m_list, row, subCell, selected, data);
    // Remembers where the background came from. The selection image belongs to the description's
    // background, so it is not laid over an image the listener supplied.
    bool fromDesc = false;
    if (data.backgroundImage.isEmpty() && !desc.background.isEmpty())
    {
        data.backgroundImage = desc.background.cell(0, 0);
        fromDesc = true;
    }
    if (QObject* fill = named(cellItem, "bg-fill"))
    {
        fill->setProperty("color", data.backgroundColor.toQColor());
        // The plain colour shows just when there is no background image.
        fill->setProperty("visible", data.backgroundImage.isEmpty());
    }
    setCellImage("cell-bg", row, 0, data.backgroundImage, CPosition(), named(cellItem, "bg"));
    // The overlay is cell(0, 1) of the description's background, so the image needs at least two
    // rows. Otherwise an empty image is passed on, which hides the "bg-sel" item.
    const CImage selection =
        selected && fromDesc && desc.background.rows() >= 2 ? desc.background.cell(0, 1) : CImage();
    setCellImage("cell-bg-sel", row, 0, selection, CPosition(), named(cellItem, "bg-sel"));
    setCellImage("cell-li", row, subCell, data.leftImage, desc.leftImage.position, named(cellItem, "li"));
    setCellImage("cell-ri", row, subCell, data.rightImage, desc.rightImage.position, named(cellItem, "ri"));
    auto upper = [](const CStringUtf8& t, bool on) { return on ? fromQString(toQString(t).toUpper()) : t; };
    setQuickTextElement(named(cellItem, "lt"), upper(data.leftText, desc.capitalizeLeftText),
                        desc.leftText.font, data.leftTextColor, desc.leftText.position);
    setQuickTextElement(named(cellItem, "lst"), data.leftSubText, desc.leftSubText.font,
                        data.leftSubTextColor, desc.leftSubText.position);
    setQuickTextElement(named(cellItem, "rt"), upper(data.rightText, desc.capitalizeRightText),
                        desc.rightText.font, data.rightTextColor, desc.rightText.position);
    setQuickTextElement(named(cellItem, "rst"), data.rightSubText, desc.rightSubText.font,
                        data.rightSubTextColor, desc.rightSubText.position);
    // The string is always empty; the work is done on the cell item itself.
    return QString();
}

void QtQuickListView::refreshVisibleCells()
{
    QQuickItem* list = listItem();
    if (!list || !m_model)
        return;
    const int rows = m_model->rowCount();
    // Probes the view one unit inside the first visible row, so that a point lying exactly on the
    // border between two rows does not decide the result.
    double x = list->property("contentX").toDouble() + 1;
    double y = list->property("contentY").toDouble() + 1;
    for (;;)
    {
        // Walks from row to row by position. The loop ends at the first point where the list has
        // no item, so rows without a created item are not touched; the view asks for their
        // contents when it creates them.
        QQuickItem* rowItem = nullptr;
        if (!QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, rowItem), Q_ARG(qreal, x),
                                       Q_ARG(qreal, y)) ||
            !rowItem)
            return;
        int index = -1;
        if (!QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, x),
                                       Q_ARG(qreal, y)) ||
            index < 0)
            return;
        QObject* colRepeater = named(rowItem, "colRepeater");
        if (!colRepeater)
            return;
        for (int i = 0; i < colRepeater->property("count").toInt(); ++i)
        {
            QQuickItem* column = repeaterItem(colRepeater, i);
            QObject* rowRepeater = column ? named(column, "rowRepeater") : nullptr;
            if (!rowRepeater)
                break;
            for (int j = 0; j < rowRepeater->property("count").toInt(); ++j)
            {
                QQuickItem* cell = repeaterItem(rowRepeater, j);
                if (!cell)
                    break;
                // One of the repeaters has a single entry, so the larger index is the sub-cell:
                // the third cell is i = 2, j = 0 in a vertical list and i = 0, j = 2 in a
                // horizontal one.
                if (cell->objectName() == QLatin1String("cell"))
                    prepareCell(cell, index, std::max(i, j));
            }
        }
        if (index + 1 >= rows)
            return;
        // Moving on by the size of this row keeps the probe at the same small offset inside the
        // next one.
        if (m_list->horizontal())
            x += rowItem->width();
        else
            y += rowItem->height();
    }
}

void QtQuickListView::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    // While updateRows is reloading, the list is treated as absent: the index is stored and a
    // clear is still reported, but the view is not touched until the model has been reset.
    QQuickItem* list = m_reloading ? nullptr : listItem();
    // The view knows rows, not cells: index 7 in 3 columns makes row 2 current.
    if (list)
        list->setProperty("currentIndex", index < 0 ? -1 : index / columns());
    // Reports a cleared selection and nothing else; onCellClicked reports a newly chosen cell
    // itself, so a click is not reported twice.
    if (m_selectedIndex < 0)
        if (ITouchedListViewEvents* events = m_list->eventProcessor())
            events->listViewSelectionChanged(m_list, -1, -1);
    if (list)
        refreshVisibleCells();
}

void QtQuickListView::clearSelectionAnimated(int indexAfter)
{
    QQuickItem* list = listItem();
    // The current item is the delegate of the selected row, because setSelectedIndex keeps
    // currentIndex in step with the selection.
    QQuickItem* current = list ? qvariant_cast<QQuickItem*>(list->property("currentItem")) : nullptr;
    if (current && m_selectedIndex >= 0)
    {
        const int cols = columns();
        const int row = m_selectedIndex / cols;
        // Splits the flat index again: 7 in 3 columns is row 2, sub-cell 7 - 6 = 1. That sub-cell
        // picks the column in a vertical list and the place within the only column in a horizontal
        // one.
        const int sub = m_selectedIndex - row * cols;
        const bool horizontal = m_list->horizontal() != 0;
        QQuickItem* column = repeaterItem(named(current, "colRepeater"), horizontal ? 0 : sub);
        QQuickItem* cell =
            column ? repeaterItem(named(column, "rowRepeater"), horizontal ? sub : 0) : nullptr;
        if (cell)
        {
            if (cell->objectName() != QLatin1String("cell"))
            {
                setSelectedIndex(indexAfter);
                return;
            }
            if (QObject* animator = named(cell, "opacityAnimator"))
            {
                // An earlier fade has to end before the new index is written. It may be the same
                // animator, whose end handler would otherwise pick up the new index.
                finishFade();
                animator->setProperty("sclPostAniSelectedIndex", indexAfter);
                animator->setProperty("running", true);
                m_fade = animator;
                return;
            }
        }
    }
    // Reached when there is no cell or animator to fade, for example with nothing selected; the
    // index is then set at once.
    setSelectedIndex(indexAfter);
}

void QtQuickListView::finishFade()
{
    // The member is cleared before the animator is stopped, because its end handler can call back
    // into this class and must not find the same fade again. The guarded pointer is null if the
    // cell has been deleted meanwhile.
    QPointer<QObject> fade = m_fade;
    m_fade.clear();
    // Stopping runs the animator's end handler: the cell's opacity back, the index after selected.
    if (fade && fade->property("running").toBool())
        fade->setProperty("running", false);
}

void QtQuickListView::startTimer(int type, int ms)
{
    if (m_timer.isActive())
        m_timer.stop();
    // The action travels as a property of the timer, along with the arguments its callers set, and
    // onTimerFired reads them back.
    m_timer.setProperty("sclType", type);
    m_timer.setInterval(ms);
    m_timer.start();
}

void QtQuickListView::clearSelectionDelayed()
{
    startTimer(kClearSelection, kDelayedClearMs);
}

void QtQuickListView::onCellPressed(QObject* /*cell*/, double /*x*/, double /*y*/, int row, int subCell)
{
    if (row < 0 || subCell < 0)
        return;
    m_timer.setProperty("cellIndex", row * columns() + subCell);
    startTimer(kSelectPressed, kPressSelectMs);
}

void QtQuickListView::onCellClicked(QObject* /*cell*/, double x, double y, int row, int subCell)
{
    if (row < 0 || subCell < 0)
        return;
    // Cancels the selection still waiting from the press, as the cell is selected right here.
    if (m_timer.isActive())
        m_timer.stop();
    const int index = row * columns() + subCell;
    if (index != m_selectedIndex)
    {
        setSelectedIndex(index);
        if (ITouchedListViewEvents* events = m_list->eventProcessor())
            events->listViewSelectionChanged(m_list, row, subCell);
    }
    // The click is kept on the timer and reported from onTimerFired, after control has returned to
    // the event loop.
    m_timer.setProperty("row", row);
    m_timer.setProperty("col", subCell);
    m_timer.setProperty("x", x);
    m_timer.setProperty("y", y);
    startTimer(kReportClick, kClickReportMs);
}

bool QtQuickListView::onCellTapAndHold(QObject* /*cell*/, double x, double y, int row, int subCell)
{
    ITouchedListViewEvents* events = m_list->eventProcessor();
    return events && events->listViewCellTapAndHold(m_list, row, subCell,
                                                    CPoint(static_cast<int>(x), static_cast<int>(y)));
}

void QtQuickListView::onScrollingStarted()
{
    // A drag that begins within the press delay selects nothing. A click report or delayed clear
    // still waiting is dropped as well.
    if (m_timer.isActive())
        m_timer.stop();
    setSelectedIndex(-1);
}

void QtQuickListView::onScrollingEnded()
{
    setSelectedIndex(-1);
}

void QtQuickListView::onTimerFired()
{
    switch (m_timer.property("sclType").toInt())
    {
    case kReportClick:
        if (ITouchedListViewEvents* events = m_list->eventProcessor())
            events->listViewCellClicked(m_list, m_timer.property("row").toInt(),
                                        m_timer.property("col").toInt(),
                                        CPoint(static_cast<int>(m_timer.property("x").toDouble()),
                                               static_cast<int>(m_timer.property("y").toDouble())));
        break;
    case kSelectPressed:
        setSelectedIndex(m_timer.property("cellIndex").toInt());
        break;
    case kClearSelection:
        setSelectedIndex(-1);
        break;
    default:
        break;
    }
}

void QtQuickListView::updateRows(int /*row*/)
{
    QQuickItem* list = listItem();
    ITouchedListViewEvents* events = m_list->eventProcessor();
    if (!list || !events)
        return;
    // Creates the model if QML has not asked for it yet, since m_model is used below without a
    // check.
    model();
    events->listViewWillUpdate(m_list);
    // The returned number is used as a count of cells, not of rows: 7 with 3 columns makes 3 rows.
    const int n = events->listViewRowCount(m_list);
    const bool horizontal = m_list->horizontal() != 0;
    // These are Qt::Horizontal and Qt::Vertical, the values of the list's orientation property.
    const int wanted = horizontal ? 1 : 2;
    const QVariant orientation = list->property("orientation");
    const bool turned = !orientation.isValid() || orientation.toInt() != wanted;
    if (n != m_model->cellsCount() || turned)
    {
        // A fade still running when its cell is released crashes the view's reset. Its end
        // handler runs now, while the rows shown are the old ones and the listener's the new:
        // the selection is only taken, the view follows after the reset.
        m_reloading = true;
        finishFade();
        // A selection past the new end is dropped while m_reloading is set, so the listener hears
        // of it but the view does not.
        if (m_selectedIndex >= n)
            setSelectedIndex(-1);
        m_reloading = false;
        m_model->setCellsCount(n);
        // The scroll offset is read before the reset, which can move the content.
        const double oldX = list->property("contentX").toDouble();
        const double oldY = list->property("contentY").toDouble();
        m_model->reset(
            [&]
            {
                // Turned inside the reset, so the list does not lay out the old rows in the new
                // direction.
                if (turned)
                    list->setProperty("orientation", wanted);
            });
        list->setProperty("currentIndex", m_selectedIndex < 0 ? -1 : m_selectedIndex / columns());
        // After a turn the old offset belongs to the other axis, so it is not restored.
        if (!turned)
        {
            const double width = list->width();
            const double height = list->height();
            // Limits the old offset to the new content. Vertically, an offset of 900 with content
            // of 1000 in a view of 400 becomes 600; content shorter than the view gives 400 - 400
            // = 0.
            const double x =
                std::min(oldX, std::max(width, list->property("contentWidth").toDouble()) - width);
            const double y =
                std::min(oldY, std::max(height, list->property("contentHeight").toDouble()) - height);
            if (x != list->property("contentX").toDouble())
                list->setProperty("contentX", x);
            if (y != list->property("contentY").toDouble())
                list->setProperty("contentY", y);
        }
    }
    else
        refreshVisibleCells();
    // Measured after the reload, so that it describes the new rows.
    const bool overflow = horizontal ? list->property("contentWidth").toDouble() > list->width()
                                     : list->property("contentHeight").toDouble() > list->height();
    QMetaObject::invokeMethod(list, "updateScrollBarsPolicy", Q_ARG(QVariant, overflow));
    const int mode = m_list->boundsMode();
    // 0 stops the list at its bounds and 3 lets it be dragged and flicked beyond them. Mode 0
    // allows that just when the content overflows, mode 1 never does, and other modes always do.
    list->setProperty("boundsBehavior", mode == 0 ? (overflow ? 3 : 0) : mode == 1 ? 0 : 3);
    events->listViewDidUpdate(m_list);
}

void QtQuickListView::scrollToTop()
{
    if (QQuickItem* list = listItem())
    {
        list->setProperty("contentX", 0.0);
        list->setProperty("contentY", 0.0);
    }
}

void QtQuickListView::reloadBackground()
{
    if (!m_item)
        return;
    // Cleared first, so that a missing or empty image leaves no old background behind.
    m_item->setProperty("source", QUrl());
    const CImage* cell = m_list->backgroundCell();
    if (!cell || cell->isEmpty())
        return;
    const CImage fitted = fitImageToClient(*cell);
    if (!fitted.isEmpty())
        publishImage(m_item, "bg", fitted);
}

void QtQuickListView::unloadBackground()
{
    if (m_item)
        m_item->setProperty("source", QUrl());
}

} // namespace Poker::scl
