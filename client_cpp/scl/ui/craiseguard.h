#pragma once
// Keeps a window the program raises by itself from taking what the player meant for another one.
// It watches the player's input (presses, keys, pointer moves) on the program's windows; a window
// that comes forward while the player was busy in another window (input there in the last second,
// or the pointer lying on it where the window comes) does not take
// the keyboard focus until the player's first input on it after its first 300 ms, and a press
// reaching it within those 300 ms goes on to the window the player was using (or nowhere) together
// with its moves and release. GUI thread only.

#include "lum/base/datetime.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>

class QMouseEvent;

namespace Poker::scl
{

class CRaiseGuard : public QObject
{
public:
    static constexpr int64_t kBusyMicros = 1000000;
    static constexpr int64_t kPressGuardMicros = 300000;

    // The application's guard, made and watching on first use.
    static CRaiseGuard& instance();

    void setClock(const lum::base::IClock* clock) { m_clock = clock; }
    // The visible window other than `window` that the player is busy in: the one he pressed, typed
    // or moved the pointer in within the last second, else the program's window the pointer lies
    // on where `window` is; null when there is none. Asked before `window` comes forward.
    QWindow* windowInUse(const QWindow* window) const;
    bool playerBusyElsewhere(const QWindow* window) const { return windowInUse(window) != nullptr; }
    // `window` came forward by the program's own doing while the player was busy in `inUse`, which
    // takes the presses held back from it.
    void cameForward(QWindow* window, QWindow* inUse);
    // The same for the window of the player's last input.
    void cameForward(QWindow* window) { cameForward(window, m_lastInput); }
    // Ends the guard of the window (of any with null): it takes the focus again.
    void release(const QWindow* window);
    // Forgets the player's input and any guarded window.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CRaiseGuard(QObject* parent);
    int64_t now() const { return (m_clock ? *m_clock : lum::base::systemClock()).nowMicroseconds(); }
    bool guardsPress(QWindow* window) const;
    void replay(QWindow* target, const QMouseEvent& event, QEvent::Type type);

    const lum::base::IClock* m_clock = nullptr;
    QPointer<QWindow> m_lastInput;
    int64_t m_lastInputAt = 0;
    QPointer<QWindow> m_guarded;
    QPointer<QWindow> m_guardedFor;
    int64_t m_guardedAt = 0;
    bool m_focusHeld = false;
    // A press taken from the guarded window: its moves and release follow it to `m_forwardTo`
    // (or are dropped when it is null).
    bool m_holding = false;
    QPointer<QWindow> m_forwardTo;
};

} // namespace Poker::scl
