#pragma once
// Answers the message boxes and modal dialogs a test's code opens: each one shown is recorded
// (its text, or the window title of another dialog) and closed on the next turn of the event
// loop with the answer set (Yes/OK when accepting, No/Cancel otherwise).

#include <QObject>
#include <QString>
#include <QStringList>

namespace Poker::testsupport
{

class CMessageBoxResponder : public QObject
{
public:
    // Installed on the application until the responder goes.
    explicit CMessageBoxResponder(bool accept = true);
    ~CMessageBoxResponder() override;

    void setAccept(bool accept) { m_accept = accept; }
    // The box's check box (a "don't ask again" choice) ticked before the answer.
    void setTickCheckBox(bool tick) { m_tickCheckBox = tick; }
    // The texts of the boxes answered so far, in order.
    const QStringList& texts() const { return m_texts; }
    int count() const { return static_cast<int>(m_texts.size()); }
    void clear() { m_texts.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_accept;
    bool m_tickCheckBox = false;
    QStringList m_texts;
};

} // namespace Poker::testsupport
