#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

class QDateTimeEdit;
class QKeyEvent;

namespace Poker::scl
{

// Keyboard entry for a date edit whose minimum shows a special "not set" text: a digit typed on
// that text starts a date at its first section, a separator typed right after a section that
// moved on by itself is not taken twice, Backspace after a separator erases the last character of
// the section before it (a date typed anew is typed again without it),
// Delete or Backspace over the whole text gives the not-set state back, and so does leaving a date
// typed from it before its last section. A date typed from the not-set text shows only the typed
// digits, the sections not typed yet empty, and is set once its last section is typed.
class QtDateKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit QtDateKeyFilter(QDateTimeEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isNotSet() const;
    void setNotSet();
    bool onKeyPress(QKeyEvent* event);
    // Gives the not-set state back and types the text again, key by key.
    void retype(const QString& typed);
    // Keys while a date is typed from the not-set text; true when the key was taken.
    bool onComposingKey(QKeyEvent* event);
    // Shows the typed sections, sets the date once every section is typed.
    void showComposed();

    struct Section
    {
        int size;
        QString separator; // shown after the section
    };
    // The numeric sections of the display format.
    QVector<Section> sections() const;

    QDateTimeEdit* m_edit;
    // Typing began on the not-set text; the last section got a digit since.
    bool m_typingFromNotSet = false;
    bool m_lastSectionTyped = false;
    // The digits typed into each section while no date is set yet; empty when not typing so.
    QStringList m_parts;
    // The last section was left by itself when full: a separator typed now is already passed.
    bool m_movedOn = false;
    // The text shown for the typed digits.
    QString m_shown;
};

} // namespace Poker::scl
