/*
 * Draws one item of an endlessly scrolling strip. Qt's interpolated position passes through
 * updateCurrentValue, which wraps its y and leaves its x alone, and updateState cleans up when a
 * run ends.
 */
#include "forms/lobbygames/ccustompropertyanimation.h"

#include <QPoint>
#include <QWidget>

namespace Poker::forms
{

CCustomPropertyAnimation::CCustomPropertyAnimation(int itemHeight, int stripHeight, int viewHeight,
                                                   std::function<void()> finished, QObject* target,
                                                   const QByteArray& propertyName, QObject* parent)
    : QPropertyAnimation(target, propertyName, parent), m_itemHeight(itemHeight), m_stripHeight(stripHeight),
      m_viewHeight(viewHeight), m_finished(std::move(finished))
{
}

int CCustomPropertyAnimation::wrap(int y, int itemHeight, int stripHeight, int viewHeight)
{
    // An empty strip has nothing to wrap round.
    if (stripHeight <= 0)
        return y;
    // With item 50, strip 300 and view 100, y 280 gives -20, an item cut by the top edge, while
    // 120 gives -180 and then, through the second test, 120 again.
    if (y > viewHeight)
        y = (y % stripHeight) - stripHeight;
    if (y + itemHeight < 0)
        y = stripHeight + ((y + itemHeight) % stripHeight) - itemHeight;
    return y;
}

void CCustomPropertyAnimation::updateCurrentValue(const QVariant& value)
{
    const QPoint point = value.toPoint();
    QObject* object = targetObject();
    if (object == nullptr)
        return;
    // The base version is not called, as it would write the unwrapped position.
    object->setProperty(propertyName().constData(),
                        QPoint(point.x(), wrap(point.y(), m_itemHeight, m_stripHeight, m_viewHeight)));
}

void CCustomPropertyAnimation::updateState(QAbstractAnimation::State newState,
                                           QAbstractAnimation::State oldState)
{
    QPropertyAnimation::updateState(newState, oldState);
    // Only a change from Running counts; stopping a paused animation calls nothing.
    if (newState != QAbstractAnimation::Stopped || oldState != QAbstractAnimation::Running)
        return;
    // Passing null makes Qt delete the installed effect.
    if (auto* widget = qobject_cast<QWidget*>(targetObject()))
        widget->setGraphicsEffect(nullptr);
    if (m_finished)
        m_finished();
}

} // namespace Poker::forms
