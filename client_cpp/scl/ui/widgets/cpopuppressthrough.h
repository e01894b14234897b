#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace Poker::scl
{

// A press outside the pop-up closes it and also reaches the control under the pointer, as if the
// pop-up had not been there: the player's click on a button beside an open list (a completion
// list eats such a press) acts at once. Owned by the pop-up; attach() gives a pop-up one.
class CPopupPressThrough : public QObject
{
public:
    static void attach(QWidget* popup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CPopupPressThrough(QWidget* popup);
};

} // namespace Poker::scl
