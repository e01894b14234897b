#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>

namespace Poker::scl
{

class CPosition;
class CFont;
class CColor;
class ITouchedListView;

// The rows of a Quick touched list: only their number, the cells in rows of the
// listener's column count.
class QtQuickListViewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit QtQuickListViewModel(ITouchedListView* view) : m_view(view) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& /*index*/, int /*role*/) const override { return QVariant(); }

    int cellsCount() const { return m_cellsCount; }
    void setCellsCount(int n) { m_cellsCount = n; }
    void reset(const std::function<void()>& inside);

private:
    ITouchedListView* m_view;
    int m_cellsCount = -1;
};

// The Quick-side object of a touched list: a ListView whose rows hold the cells the
// listener describes. A press selects its cell after kPressSelectMs unless the pointer
// moves; a click selects at once and is reported kClickReportMs later.
class QtQuickListView : public QtQuickControl
{
    Q_OBJECT
public:
    static constexpr int kPressSelectMs = 200;
    static constexpr int kClickReportMs = 20;
    static constexpr int kDelayedClearMs = 500;

    enum ETimerAction
    {
        kClearSelection = 1,
        kSelectPressed = 2,
        kReportClick = 3
    };

    explicit QtQuickListView(ITouchedListView* owner);
    ~QtQuickListView() override;

    void updateItem() override { refreshVisibleCells(); }
    void updateRows(int row);
    void refreshVisibleCells();
    void scrollToTop();
    void reloadBackground();
    void unloadBackground();
    QQuickItem* listItem() const;
    QTimer& timer() { return m_timer; }
    int columns() const;
    // "<name>-<row>-<sub-cell>".
    static lum::base::CStringUtf8 cellImageKey(const char* name, int row, int subCell);

    Q_INVOKABLE int selectedIndex() const { return m_selectedIndex; }
    Q_INVOKABLE void setSelectedIndex(int index);
    Q_INVOKABLE void clearSelection() { setSelectedIndex(-1); }
    Q_INVOKABLE void clearSelectionAnimated(int indexAfter = -1);
    Q_INVOKABLE void clearSelectionDelayed();
    Q_INVOKABLE QObject* model();
    Q_INVOKABLE int rowSubCellsCount(int row) const;
    Q_INVOKABLE int colSubCellsCount(int row) const;
    Q_INVOKABLE QString prepareCell(QObject* cell, int row, int subCell);
    Q_INVOKABLE void onCellPressed(QObject* cell, double x, double y, int row, int subCell);
    Q_INVOKABLE void onCellClicked(QObject* cell, double x, double y, int row, int subCell);
    Q_INVOKABLE bool onCellTapAndHold(QObject* cell, double x, double y, int row, int subCell);
    Q_INVOKABLE void onScrollingStarted();
    Q_INVOKABLE void onScrollingEnded();

public slots:
    void onTimerFired();

protected:
    bool prepareItem() override;
    void itemAttached() override;

private:
    int cellsInRow(int row) const;
    void startTimer(int type, int ms);
    // Ends a running clear fade at once, with its end handler.
    void finishFade();
    void setCellImage(const char* name, int row, int subCell, const CImage& image, const CPosition& pos,
                      QObject* imageItem);
    static void setQuickTextElement(QObject* item, const lum::base::CStringUtf8& text, const CFont& font,
                                    const CColor& colour, const CPosition& pos);

    ITouchedListView* m_list;
    std::unique_ptr<QtQuickListViewModel> m_model;
    int m_selectedIndex = -1;
    QTimer m_timer;
    QPointer<QObject> m_fade;
    // Rows being reloaded: a selection is stored, the view not touched.
    bool m_reloading = false;
};

} // namespace Poker::scl
