#pragma once

#include <QGestureRecognizer>
#include <QPoint>
#include <QSwipeGesture>

#include <functional>

namespace Poker::scl
{

// A swipe tracked from left-button drags.
class QtSwipeGesture : public QSwipeGesture
{
    Q_OBJECT
public:
    explicit QtSwipeGesture(QObject* parent = nullptr) : QSwipeGesture(parent) {}

    SwipeDirection horizontalDirection() const { return m_horizontal; }
    SwipeDirection verticalDirection() const { return m_vertical; }

    bool m_active = false;
    SwipeDirection m_horizontal = NoDirection;
    SwipeDirection m_vertical = NoDirection;
    QPoint m_startPos;
    QPoint m_lastPos;
    // Milliseconds on the recogniser's clock when tracking began or the last step counted; -1: none.
    qint64 m_stepStart = -1;
};

// Recognises a swipe: counted steps of at least 51 px on some axis, less than 500 ms
// apart, never reversing on an axis by 7 px or more.
class QtGestureRecognizer : public QGestureRecognizer
{
public:
    // The clock gives monotonic milliseconds; the default is the process's steady clock.
    explicit QtGestureRecognizer(std::function<qint64()> clock = {});
    ~QtGestureRecognizer() override;

    QGesture* create(QObject* target) override;
    Result recognize(QGesture* gesture, QObject* watched, QEvent* event) override;
    // The same with the gesture's state given, as the gesture framework would hold it.
    Result recognize(QtSwipeGesture* gesture, QEvent* event, Qt::GestureState state);

    // The gesture type of the process-wide recogniser, registered on first use.
    static Qt::GestureType registeredType();
    static bool isRegistered();

private:
    std::function<qint64()> m_clock;
};

// Direction bit sets (Left 1, Right 2, Up 4, Down 8) of a finished swipe: the end sides are
// the directions seen, the start sides their opposites. False when no direction was seen.
bool swipeSides(QSwipeGesture::SwipeDirection horizontal, QSwipeGesture::SwipeDirection vertical,
                int& startSides, int& endSides);

} // namespace Poker::scl
