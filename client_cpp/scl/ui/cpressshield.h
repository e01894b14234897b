#pragma once
// Keeps a press meant for a panel the program closes by itself (its moment passed) from reaching
// what lies beneath: the panel's place takes every press, with its moves and release, while the
// panel goes and for 300 ms after it is hidden, as a hand reaching for it lands there then. A
// shield goes at once when its panel shows again or is deleted, and at the latest two seconds
// after it came. GUI thread only.

#include <QPointer>
#include <QWidget>

namespace Poker::scl
{

class CPressShield : public QWidget
{
public:
    static constexpr int kAfterHiddenMs = 300;
    // A panel that has not gone by then no longer holds its place.
    static constexpr int kLongestMs = 2000;

    // How long shields last (a seam for time: a test whose press may come late under load
    // stretches it). Shields already up keep theirs. Returns the previous lengths.
    struct STiming
    {
        int afterHiddenMs = kAfterHiddenMs;
        int longestMs = kLongestMs;
    };
    static STiming setTiming(const STiming& timing);

    // Covers the shown panel where it is and at its place of rest (in its parent's coordinates;
    // a panel sliding in is not there yet); a shield it had is renewed. Null when the panel has no
    // shown widget or no parent.
    static CPressShield* cover(QWidget* panel, const QRect& restingPlace);
    // The panel's shield (null: none).
    static CPressShield* of(const QWidget* panel);
    // Ends the panel's shield at once: the panel is asked for again.
    static void lift(const QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CPressShield(QWidget* panel, const QRect& place);
    void panelHidden();

    QPointer<QWidget> m_panel;
    bool m_ending = false;
};

} // namespace Poker::scl
