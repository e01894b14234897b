#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/itouchedlistview.h"

#include <QGraphicsObject>
#include <QGraphicsOpacityEffect>
#include <QGraphicsProxyWidget>
#include <QPixmapCache>
#include <QPointer>

class QAbstractAnimation;
class QAnimationGroup;

namespace Poker::scl
{

class QtTouchedListView;

// One data cell of a touched list: painted from its description and the listener's data.
class QtTouchedListViewCell : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double selectionOpacity READ selectionOpacity WRITE setSelectionOpacity)
public:
    enum
    {
        Type = UserType + 0x5411
    };

    QtTouchedListViewCell(const lum::base::CStringUtf8& descName, int index, QGraphicsItem* parent,
                          QtTouchedListView* view);
    ~QtTouchedListViewCell() override;

    int type() const override { return Type; }
    virtual void updatePosition();
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The size may change: the scene drops what it knew of the old one.
    void geometryWillChange() { prepareGeometryChange(); }

    int cellWidth(int column) const;
    void press();
    void unpress(bool deselect);
    void click(const QPointF& point);
    void fillCellData(CTouchedListViewCellData& data);
    void setEmbeddedWindow(IWindow* window);
    void releaseEmbeddedWindow();
    // Fills the cell's data from the listener and places its embedded control.
    void refresh();

    double selectionOpacity() const { return m_selectionOpacity; }
    void setSelectionOpacity(double value);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int row() const;
    int column() const;
    const lum::base::CStringUtf8& descName() const { return m_descName; }
    void setDescName(const lum::base::CStringUtf8& name) { m_descName = name; }
    bool isTouched() const { return m_touched; }
    bool isRemoving() const { return m_removing; }
    void setRemoving(bool on) { m_removing = on; }
    bool isMoving() const { return m_moving; }
    void setMoving(bool on) { m_moving = on; }
    QGraphicsProxyWidget* proxy() const { return m_proxy.data(); }

public slots:
    void kill();
    void animationFinished();
    void makeTouched();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override {}
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override {}
    const CTouchedListViewCellDesc& desc() const;

    QtTouchedListView* m_view;
    lum::base::CStringUtf8 m_descName;
    int m_index;
    bool m_touched = false;
    double m_selectionOpacity = 1.0;
    CTouchedListViewCellData m_cached;
    QPointer<QGraphicsProxyWidget> m_proxy;
    bool m_removing = false;
    bool m_moving = false;
};

// A header cell: one per column above the rows; never scrolls.
class QtTouchedListViewHeaderCell : public QtTouchedListViewCell
{
    Q_OBJECT
public:
    enum
    {
        Type = UserType + 0x5412
    };

    QtTouchedListViewHeaderCell(int column, QtTouchedListView* view);
    int type() const override { return Type; }
    void updatePosition() override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// The thin overlay bar that shows the scroll position while the list moves.
class QtTouchedListScrollBar : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double barOpacity READ barOpacity WRITE setBarOpacity)
public:
    static constexpr int kThickness = 7;

    QtTouchedListScrollBar(QtTouchedListView* view, bool vertical);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    double barOpacity() const { return m_barOpacity; }
    void setBarOpacity(double value);
    bool isVertical() const { return m_vertical; }
    // The thumb's start and length along the bar; length 0 when none is drawn.
    std::pair<int, int> thumb() const;

private:
    double m_barOpacity = 0.0;
    QtTouchedListView* m_view;
    bool m_vertical;
};

// An opacity effect with a short fade, for views that slide in and out.
class QtCustomGraphicsOpacityEffect : public QGraphicsOpacityEffect
{
    Q_OBJECT
public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;
    ~QtCustomGraphicsOpacityEffect() override;

    static QtCustomGraphicsOpacityEffect* fadeOpacityEffect(QAnimationGroup* group, double endOpacity,
                                                            double startOpacity);

    QPixmapCache::Key m_cacheKey;
    int m_tag = 0;
};

} // namespace Poker::scl
