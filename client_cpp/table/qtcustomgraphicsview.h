#pragma once
// The view of a table scene: Back key presses and releases go to its parent, and the scene
// resets its viewport margins when it attaches and resizes.

#include <QGraphicsView>

namespace Poker::gui
{

class QtCustomGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    QtCustomGraphicsView(QGraphicsScene* scene, QWidget* parent);
    ~QtCustomGraphicsView() override;

    void resetViewportMargins();
    bool event(QEvent* event) override;
};

} // namespace Poker::gui
