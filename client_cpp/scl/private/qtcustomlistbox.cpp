/*
 * Turns the list widget's own current-item and click signals into background swaps and calls on
 * the owner's listener. The constructor wires both signals to slots of the same object, and the
 * slots do nothing while the owner is null or has no window. The delegate reaches the widget as
 * its parent and asks it whether the current row needs a selected look.
 */
#include "scl/private/qtcustomlistbox.h"

#include "scl/ui/widgets/clistbox.h"

namespace Poker::scl
{

QtCustomListBox::QtCustomListBox(CListBox* listBox, QWidget* parent) : QListWidget(parent), m_listBox(listBox)
{
    connect(this, &QListWidget::currentItemChanged, this, &QtCustomListBox::onCurrentItemChanged);
    connect(this, &QListWidget::itemClicked, this, &QtCustomListBox::onRowClicked);
}

QtCustomListBox::~QtCustomListBox()
{
    // Cut before the base destructor runs, so an item change during teardown can't reach a slot of
    // this class.
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomListBox::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (!m_listBox || !m_listBox->isWindow())
        return;
    // The listener gets -1 when no item is current.
    int currentRow = -1;
    if (current)
    {
        currentRow = row(current);
        current->setData(Qt::BackgroundRole, QBrush(m_listBox->backgroundPixmap(true)));
    }
    if (previous)
        previous->setData(Qt::BackgroundRole, QBrush(m_listBox->backgroundPixmap(false)));
    if (IListBoxEvents* ev = m_listBox->eventProcessor())
        ev->listBoxSelChanged(m_listBox, currentRow);
}

bool QtCustomListBox::highlightsCurrentRow() const
{
    return m_listBox && m_listBox->itemBackground().isEmpty();
}

void QtCustomListBox::onRowClicked(QListWidgetItem* item)
{
    if (!m_listBox || !m_listBox->isWindow())
        return;
    if (IListBoxEvents* ev = m_listBox->eventProcessor())
        ev->listBoxRowClicked(m_listBox, row(item));
}

void QtCustomListBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e)
        QListView::mouseReleaseEvent(e);
}

void QtCustomListBox::mouseMoveEvent(QMouseEvent* e)
{
    if (e)
        QListView::mouseMoveEvent(e);
}

void QtCustomListBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const auto* view = qobject_cast<const QtCustomListBox*>(parent());
    // Only the current row gets the selected look back; State_Active keeps the active highlight
    // colour in an inactive window.
    if (view && view->highlightsCurrentRow() && index.isValid() && view->currentIndex() == index)
        o.state |= QStyle::State_Selected | QStyle::State_Active;
    QItemDelegate::paint(painter, o, index);
}

} // namespace Poker::scl
