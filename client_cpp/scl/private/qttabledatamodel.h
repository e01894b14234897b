#pragma once

#include <QAbstractTableModel>
#include <QItemSelection>

namespace Poker::scl
{

class CGrid;

// The grid's model: holds no data, asks the grid's listener for every cell.
class QtTableDataModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int IconsAlignRole = Qt::UserRole;
    static constexpr int IconsRole = Qt::UserRole + 1;

    explicit QtTableDataModel(CGrid* grid);
    ~QtTableDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // After QTableView::setModel: selection, click and double-click reach the listener.
    void connectView();
    void refresh();
    void refreshRow(int row);
    // Around adding a column to the grid: the views learn of it at once, so its width holds
    // before the model's first reset.
    void beginColumnInsert(int index);
    void endColumnInsert(int index);
    void columnInserted(int index);
    void columnChanged(int index);

public slots:
    void onSortIndicatorChanged(int column, Qt::SortOrder order);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onDoubleClicked(const QModelIndex& index);
    void onClicked(const QModelIndex& index);

private:
    CGrid* m_grid;
    bool m_columnsSized = false;
};

} // namespace Poker::scl
