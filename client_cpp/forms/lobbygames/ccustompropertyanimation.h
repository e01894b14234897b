#pragma once
// A position animation of one amount of the slot machine's strip: the amount moves up with the
// animation and wraps round the strip (below the view it reappears above the strip's top, above
// the top it comes back from below). When it stops after running, its blur effect goes and the
// finished callback runs.

#include <QPropertyAnimation>

#include <functional>

namespace Poker::forms
{

class CCustomPropertyAnimation : public QPropertyAnimation
{
public:
    CCustomPropertyAnimation(int itemHeight, int stripHeight, int viewHeight, std::function<void()> finished,
                             QObject* target, const QByteArray& propertyName, QObject* parent);

    // The drawn y of an interpolated y (remainders truncate toward zero).
    static int wrap(int y, int itemHeight, int stripHeight, int viewHeight);

protected:
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;
    void updateCurrentValue(const QVariant& value) override;

private:
    int m_itemHeight;
    int m_stripHeight;
    int m_viewHeight;
    std::function<void()> m_finished;
};

} // namespace Poker::forms
