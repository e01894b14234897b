#pragma once

#include <QTimer>

namespace Poker::scl
{

class CTimer;

// The Qt timer of one CTimer. It calls the CTimer back when it times out and ends
// itself through destroy().
class QtCustomTimer : public QTimer
{
    Q_OBJECT

public:
    explicit QtCustomTimer(CTimer* timer);
    ~QtCustomTimer() override;

    // Stops, disconnects, reports the end to the CTimer and deletes itself later.
    void destroy();
    bool isEnded() const { return m_ended; }

public slots:
    void onFired();

private:
    void end();

    CTimer* m_timer;
    bool m_ended = false;
    bool m_destroyCalled = false;
};

} // namespace Poker::scl
