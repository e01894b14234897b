#pragma once

#include <QItemDelegate>
#include <QListWidget>

namespace Poker::scl
{

class CListBox;

// The list widget under a list box: swaps item backgrounds with the current row and
// reports selection and clicks to the list box's listener.
class QtCustomListBox : public QListWidget
{
    Q_OBJECT
public:
    QtCustomListBox(CListBox* listBox, QWidget* parent);
    ~QtCustomListBox() override;
    void setOwner(CListBox* listBox) { m_listBox = listBox; }
    // Without an item-background image the current row is marked with the palette's highlight.
    bool highlightsCurrentRow() const;

public slots:
    void onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onRowClicked(QListWidgetItem* item);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    CListBox* m_listBox;
};

// Paints list-box items without Qt's focus decoration, and without its selection decoration
// unless the list box has no item background to show the current row.
class QtCustomListBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace Poker::scl
