#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace Poker::cc
{

// A repeating timer that services run on: Qt's on the GUI thread, a double in tests.
class ITimerDriver
{
public:
    virtual ~ITimerDriver() = default;
    // Starts (or restarts) calling tick every interval.
    virtual void start(int intervalMs, std::function<void()> tick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class CQtTimerDriver : public ITimerDriver
{
public:
    CQtTimerDriver();
    ~CQtTimerDriver() override;
    void start(int intervalMs, std::function<void()> tick) override;
    void stop() override;
    bool isActive() const override;

private:
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_tick;
};

// The given driver, or a Qt one when it is null.
std::unique_ptr<ITimerDriver> timerDriverOr(std::unique_ptr<ITimerDriver> driver);

} // namespace Poker::cc
