#include "scl/private/qtdatekeyfilter.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace Poker::scl
{

namespace
{

// The line edit of a date edit (protected in Qt, reached as its only child line edit).
QLineEdit* lineEditOf(QDateTimeEdit* edit)
{
    return edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QtDateKeyFilter::QtDateKeyFilter(QDateTimeEdit* edit) : QObject(edit), m_edit(edit)
{
    edit->installEventFilter(this);
}

QDate QtDateKeyFilter::typingStartDate()
{
    return QDate(2000, 1, 1);
}

bool QtDateKeyFilter::isNotSet() const
{
    return !m_edit->specialValueText().isEmpty() && m_edit->date() == m_edit->minimumDate();
}

void QtDateKeyFilter::setNotSet()
{
    m_edit->setDateTime(QDateTime(m_edit->minimumDate(), QTime(0, 0)));
}

void QtDateKeyFilter::retype(const QString& typed)
{
    setNotSet();
    m_typingFromNotSet = false;
    for (const QChar c : typed)
    {
        QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : 0, Qt::NoModifier,
                        QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_edit, &press);
        QCoreApplication::sendEvent(m_edit, &release);
    }
}

bool QtDateKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // While the edit is destroyed (its focus leaves it then) it is no date edit any more.
    if (watched != m_edit || qobject_cast<QDateTimeEdit*>(watched) == nullptr)
        return false;
    switch (event->type())
    {
    case QEvent::KeyPress:
        return onKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        // A date picked from the calendar is whole.
        m_typingFromNotSet = false;
        break;
    case QEvent::FocusOut:
        // A date left half typed is no date, not the one the untouched sections make up.
        if (!m_edit->specialValueText().isEmpty() &&
            (!m_edit->hasAcceptableInput() || (m_typingFromNotSet && !m_lastSectionTyped)))
            setNotSet();
        m_typingFromNotSet = false;
        break;
    default:
        break;
    }
    return false;
}

bool QtDateKeyFilter::onKeyPress(QKeyEvent* event)
{
    if (m_edit->isReadOnly() || m_edit->specialValueText().isEmpty() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        return false;
    QLineEdit* line = lineEditOf(m_edit);
    const QString text = event->text();
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
    {
        const bool wholeText =
            line != nullptr && line->hasSelectedText() && line->selectedText() == line->text();
        if (isNotSet() || wholeText)
        {
            setNotSet();
            m_typingFromNotSet = false;
            return true;
        }
        // The edit erases nothing over a separator: Backspace right after one erases the last
        // character of the section before it.
        if (event->key() == Qt::Key_Backspace && line != nullptr && !line->hasSelectedText())
        {
            const QString shown = line->text();
            int at = line->cursorPosition();
            while (at > 0 && !shown.at(at - 1).isLetterOrNumber())
                --at;
            // A date being typed anew is typed again without its last character: moving the
            // cursor back would make the edit fill the emptied section with its old value, and
            // its first character erased leaves no date.
            if (m_typingFromNotSet && at > 0 && (at < line->cursorPosition() || at == 1))
            {
                retype(shown.left(at - 1));
                return true;
            }
            if (at > 0 && at < line->cursorPosition())
                line->setCursorPosition(at);
        }
        return false;
    }
    if (text.isEmpty() || line == nullptr)
        return false;
    const QChar typed = text.at(0);
    if (isNotSet())
    {
        // Only a digit begins a date.
        if (!typed.isDigit())
            return true;
        // The typed digit goes into the first section of a date the sections then replace.
        m_edit->setDate(typingStartDate());
        m_edit->setCurrentSectionIndex(0);
        m_edit->setSelectedSection(m_edit->sectionAt(0));
        m_typingFromNotSet = true;
        m_lastSectionTyped = false;
    }
    if (typed.isDigit())
    {
        if (m_edit->currentSectionIndex() == m_edit->sectionCount() - 1)
            m_lastSectionTyped = true;
        return false;
    }
    // A full section moves on by itself: the separator typed after it is already passed.
    const int cursor = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    if (!typed.isLetterOrNumber() && !typed.isSpace() && cursor > 0)
    {
        const QChar before = line->text().at(cursor - 1);
        if (before == typed)
            return true;
    }
    return false;
}

} // namespace Poker::scl
