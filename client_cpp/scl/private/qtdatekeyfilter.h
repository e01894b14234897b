#pragma once

#include <QObject>

class QDateTimeEdit;
class QKeyEvent;

namespace Poker::scl
{

// Keyboard entry for a date edit whose minimum shows a special "not set" text: a digit typed on
// that text starts a date at its first section, a separator typed right after a section that
// moved on by itself is not taken twice, Backspace after a separator erases the last character of
// the section before it (a date typed anew is typed again without it),
// Delete or Backspace over the whole text gives the not-set state back, and so does leaving a date
// typed from it before its last section.
class QtDateKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit QtDateKeyFilter(QDateTimeEdit* edit);

    // The date the edit starts from when typing leaves the not-set state.
    static QDate typingStartDate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isNotSet() const;
    void setNotSet();
    bool onKeyPress(QKeyEvent* event);
    // Gives the not-set state back and types the text again, key by key.
    void retype(const QString& typed);

    QDateTimeEdit* m_edit;
    // Typing began on the not-set text; the last section got a digit since.
    bool m_typingFromNotSet = false;
    bool m_lastSectionTyped = false;
};

} // namespace Poker::scl
