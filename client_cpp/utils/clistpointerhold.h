#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QEvent;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pointerOver() const;
    void checkEnd();

    QPointer<QWidget> m_viewport;
    bool m_pressed = false;
    bool m_deferred = false;
    bool m_checkPosted = false;
    std::function<void()> m_resume;
};

} // namespace Poker::utils
