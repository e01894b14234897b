#pragma once

#include <QGraphicsObject>
#include <QGraphicsView>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScroller>

#include "scl/private/qttouchedlistviewcell.h"

#include <utility>
#include <vector>

class QGraphicsPixmapItem;

namespace Poker::scl
{

class ITouchedListView;
class ITouchedListViewEvents;
class QtTouchedListView;
class QtTouchedListViewCell;
class QtTouchedListViewHeaderCell;
class QtTouchedListScrollBar;

// The parent item of all data cells; scrolling moves it, never the cells.
class QtTouchedListViewPort : public QGraphicsObject
{
    Q_OBJECT
public:
    QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent);
    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QtTouchedListView* m_view;
};

// The clipping frame of the list: holds the port, runs the scroller and the press logic.
class QtTouchedListObject : public QGraphicsObject
{
    Q_OBJECT
public:
    QtTouchedListObject(QtTouchedListView* view, bool touch);
    ~QtTouchedListObject() override;

    QRectF boundingRect() const override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    bool event(QEvent* e) override;

    QtTouchedListViewPort* port() const { return m_port; }
    void geometryWillChange() { prepareGeometryChange(); }
    QtTouchedListViewCell* pressedCell() const { return m_pressedCell.data(); }
    // Whether the scroller takes presses (set up at the window's activation, released when hidden).
    bool isScrollerSetUp() const { return m_scrollerConnected; }
    // Brings the cells in line with the view's rows; row >= 0 animates what changed below it.
    void updateCells(int row);
    // The data cells of the port in index order.
    std::vector<QtTouchedListViewCell*> cells() const;
    // Moves the port, keeping it inside the content.
    void wheelBy(int delta);
    // Long lists hold cells only for the rows in view and a page around them.
    bool isVirtual() const { return m_virtual; }
    void portMoved();

    // The press protocol on scene points; the scroller's states lead here.
    void pressAt(const QPointF& scenePos);
    void dragTo(const QPointF& scenePos);
    void scrollEnded();
    // A tap-and-hold at a scene point: true when the form consumed it.
    bool tapAndHoldAt(const QPointF& scenePos);
    void showScrollBars(bool vertical, bool horizontal);
    QPropertyAnimation* fadeAnimation(bool vertical) const { return vertical ? m_vFade : m_hFade; }

public slots:
    void scrollerStateChanged(QScroller::State state);
    void setupScroller();
    void releaseScroller();
    void onScrollBarFadeAnimationFinished();

protected:
    bool sceneEvent(QEvent* e) override;

private:
    QPropertyAnimation* fadeScrollBar(QtTouchedListScrollBar* bar);
    void forgetPress(bool deselect);
    bool anyCellMoving() const;
    void refreshCell(QtTouchedListViewCell* c, int index);
    // The first and last index that should have cells (last < first: none).
    std::pair<int, int> wantedRange() const;
    // Makes the cells of the wanted range and drops the others.
    void syncCells(bool refreshKept);

    QtTouchedListView* m_view;
    QtTouchedListViewPort* m_port;
    bool m_touch;
    // Guarded: an update may delete the pressed cell.
    QPointer<QtTouchedListViewCell> m_pressedCell;
    QPointF m_pressPoint;
    QPointer<QPropertyAnimation> m_vFade;
    QPointer<QPropertyAnimation> m_hFade;
    bool m_scrollerConnected = false;
    bool m_virtual = false;
    bool m_updating = false;
};

// The graphics view of a touched list: rows from the owner's listener, cells from its
// cell descriptions, kinetic scrolling, selection and overlay bars.
class QtTouchedListView : public QGraphicsView
{
    Q_OBJECT
public:
    QtTouchedListView(ITouchedListView* owner, QWidget* parent);
    ~QtTouchedListView() override;

    void updateRows(int row);
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    void clearSelection();
    void clearSelectionAnimated(int postSelectedIndex);
    void clearSelectionDelayed();
    void scrollToTop();
    void createBackground();
    void removeBackground();
    void updateBackground();
    void invalidateScene();
    void updateScene();
    void restoreSelection();
    void updateNativeScrollBars();

    ITouchedListView* owner() const { return m_owner; }
    ITouchedListViewEvents* events() const;
    int contentWidth() const { return m_contentWidth; }
    int contentHeight() const { return m_contentHeight; }
    int itemCount() const { return m_itemCount; }
    int columns() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int rowTop(int row) const;
    // The row at a content y, clamped to the rows.
    int rowAt(int y) const;
    int rowHeight(int row) const;
    bool hasHeader() const;
    int headerHeight() const;
    // The control's width less a native vertical bar that is always on.
    int availableWidth() const;
    int controlHAlign() const;
    QtTouchedListObject* listObject() const { return m_listObject; }
    QtTouchedListScrollBar* verticalBar() const { return m_vBar; }
    QtTouchedListScrollBar* horizontalBar() const { return m_hBar; }
    QGraphicsPixmapItem* backgroundItem() const { return m_background; }
    bool isNative() const;
    bool isHorizontal() const;

public slots:
    void clearCellsSelection();

protected:
    void resizeEvent(QResizeEvent* e) override;
    // A list shown in a window that is already active hears no activation: its scroller (the
    // mouse's press and tap) is set up here.
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    ITouchedListView* m_owner;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    std::vector<std::pair<int, int>> m_rows;
    int m_itemCount = 0;
    int m_columns = 1;
    int m_selectedIndex = -1;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_background = nullptr;
    QtTouchedListObject* m_listObject = nullptr;
    QtTouchedListScrollBar* m_vBar = nullptr;
    QtTouchedListScrollBar* m_hBar = nullptr;
    std::vector<QtTouchedListViewHeaderCell*> m_headerCells;
};

} // namespace Poker::scl
