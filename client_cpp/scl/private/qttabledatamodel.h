#pragma once

#include <QAbstractTableModel>
#include <QItemSelection>

#include <cstddef>
#include <cstdint>
#include <vector>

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
    // The id of the row the view shows at the place; false when the rows have no ids.
    bool shownRowId(int row, uint64_t& id) const;
    // The view's row of the id; -1 when not shown.
    int shownRowOf(uint64_t id) const;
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
    // The listener's ids of all rows; false when one has none or two share one.
    bool listenerIds(std::vector<uint64_t>& ids) const;
    size_t rowPrint(int row) const;
    void resetRows(const std::vector<uint64_t>& ids, bool byId);
    // Removes, moves and inserts rows until the view's rows are ids; true when the rows' set or
    // order changed.
    bool updateRows(const std::vector<uint64_t>& ids);
    void reportChangedRows(const std::vector<size_t>& before, const std::vector<uint64_t>& idsBefore);

    CGrid* m_grid;
    bool m_columnsSized = false;
    // Rows by id: the ids and prints of the rows as the view has them.
    bool m_byId = false;
    std::vector<uint64_t> m_ids;
    std::vector<size_t> m_prints;
};

} // namespace Poker::scl
