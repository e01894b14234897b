#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QEvent;
class QMouseEvent;
class QPoint;
class QWidget;

namespace Poker::utils
{

// Whether the player holds a list still: the pointer over its rows (or a control in a row), or a
// press on its rows not yet released. A list re-sorted meanwhile keeps the rows where they are
// and notes it with defer(); once the hold ends, resume runs on a later turn of the event loop.
class CListPointerHold : public QObject
{
public:
    explicit CListPointerHold(std::function<void()> resume);
    ~CListPointerHold() override;

    // Watches the view's rows (none: nothing holds); watching the same view again changes nothing.
    // Any scrolled area holds as its viewport: a list drawn on a graphics view as well.
    void watch(QAbstractScrollArea* view);
    bool watches(const QAbstractScrollArea* view) const;
    bool held() const;
    // An order change waits for the end of the hold.
    void defer() { m_deferred = true; }
    bool deferred() const { return m_deferred; }
    // With a picker (the id of the row at a point of the rows, 0 for none) a double click is
    // reported with the row its first press met, wherever the rows moved or went between the two
    // presses (a list update does not wait for a press that has been released).
    void pickRows(std::function<uint64_t(const QPoint&)> rowAt, std::function<void(uint64_t)> doubleClicked);
    // Whether the double click being delivered now was reported: the list's own double click,
    // which takes the row under the second press, has nothing left to do.
    bool doubleClickReported() const { return m_doubleClickReported; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pointerOver() const;
    void checkEnd();

    // A press on the rows: its time and the row it met.
    struct CPress
    {
        bool made = false;
        unsigned long time = 0;
        uint64_t row = 0;
    };
    void notePress(const QMouseEvent& event);
    void noteDoubleClick(const QMouseEvent& event);

    QPointer<QWidget> m_viewport;
    bool m_pressed = false;
    bool m_doubleClickReported = false;
    // The last two presses, the later one second.
    CPress m_presses[2];
    std::function<uint64_t(const QPoint&)> m_rowAt;
    std::function<void(uint64_t)> m_doubleClicked;
    bool m_deferred = false;
    bool m_checkPosted = false;
    std::function<void()> m_resume;
};

} // namespace Poker::utils
