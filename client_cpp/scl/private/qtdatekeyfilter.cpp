#include "scl/private/qtdatekeyfilter.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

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

bool QtDateKeyFilter::isNotSet() const
{
    return !m_edit->specialValueText().isEmpty() && m_edit->date() == m_edit->minimumDate();
}

void QtDateKeyFilter::setNotSet()
{
    m_parts.clear();
    m_movedOn = false;
    const bool wasNotSet = isNotSet();
    m_edit->setDateTime(QDateTime(m_edit->minimumDate(), QTime(0, 0)));
    // The value did not change, so the edit keeps the half typed text unless told.
    QLineEdit* line = lineEditOf(m_edit);
    if (wasNotSet && line != nullptr)
        line->setText(m_edit->specialValueText());
}

QVector<QtDateKeyFilter::Section> QtDateKeyFilter::sections() const
{
    QVector<Section> out;
    const QString format = m_edit->displayFormat();
    bool quoted = false;
    for (int i = 0; i < format.size();)
    {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
        {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (!quoted && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')))
        {
            int run = 0;
            while (i < format.size() && format.at(i) == c)
                ++i, ++run;
            out.push_back(Section{c == QLatin1Char('y') && run >= 4 ? 4 : 2, QString()});
            continue;
        }
        if (!out.isEmpty())
            out.back().separator += c;
        ++i;
    }
    return out;
}

void QtDateKeyFilter::showComposed()
{
    const QVector<Section> layout = sections();
    QString text;
    int cursor = 0;
    for (int i = 0; i < layout.size(); ++i)
    {
        if (i < m_parts.size())
            text += m_parts.at(i);
        if (i + 1 == m_parts.size())
            cursor = text.size();
        if (i + 1 < layout.size())
            text += layout.at(i).separator;
    }
    if (m_parts.size() == layout.size() && m_parts.back().size() == layout.back().size)
    {
        // A section ended by its separator may hold fewer digits than it shows.
        QString full;
        for (int i = 0; i < layout.size(); ++i)
        {
            full += m_parts.at(i).rightJustified(layout.at(i).size, QLatin1Char('0'));
            if (i + 1 < layout.size())
                full += layout.at(i).separator;
        }
        const QDate date = QDate::fromString(full, m_edit->displayFormat());
        if (date.isValid() && date > m_edit->minimumDate() && date <= m_edit->maximumDate())
        {
            m_parts.clear();
            m_movedOn = false;
            m_lastSectionTyped = true;
            m_edit->setDate(date);
            // Typing goes on (or erases) at the end, as it would have in the typed text.
            if (QLineEdit* line = lineEditOf(m_edit))
                line->setCursorPosition(line->text().size());
            return;
        }
    }
    QLineEdit* line = lineEditOf(m_edit);
    if (line == nullptr)
        return;
    // Unseen by the edit and its validator, which would pad a half typed section with zeros.
    const QSignalBlocker quiet(line);
    const QValidator* validator = line->validator();
    line->setValidator(nullptr);
    line->setText(text);
    line->setCursorPosition(cursor);
    line->setValidator(validator);
    m_shown = text;
}

bool QtDateKeyFilter::onComposingKey(QKeyEvent* event)
{
    const QVector<Section> layout = sections();
    switch (event->key())
    {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Delete:
        setNotSet();
        m_typingFromNotSet = false;
        return true;
    case Qt::Key_Backspace:
        m_movedOn = false;
        if (m_parts.back().isEmpty() && m_parts.size() > 1)
            m_parts.removeLast();
        m_parts.back().chop(1);
        if (m_parts.size() == 1 && m_parts.back().isEmpty())
        {
            setNotSet();
            m_typingFromNotSet = false;
        }
        else
            showComposed();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return true;
    const QChar typed = text.at(0);
    if (typed.isDigit())
    {
        m_movedOn = false;
        m_parts.back() += typed;
        if (m_parts.back().size() >= layout.at(m_parts.size() - 1).size && m_parts.size() < layout.size())
        {
            m_parts.append(QString());
            m_movedOn = true;
        }
        showComposed();
        return true;
    }
    // A separator ends the section typed into, unless the section moved on by itself.
    if (!typed.isLetterOrNumber() && !typed.isSpace() && !m_movedOn && !m_parts.back().isEmpty() &&
        m_parts.size() < layout.size())
    {
        m_parts.append(QString());
        showComposed();
    }
    m_movedOn = false;
    return true;
}

void QtDateKeyFilter::retype(const QString& typed)
{
    setNotSet();
    m_typingFromNotSet = false;
    m_lastSectionTyped = false;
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
        // A date picked from the calendar is whole; a half typed one is dropped.
        if (!m_parts.isEmpty())
            setNotSet();
        m_typingFromNotSet = false;
        break;
    case QEvent::FocusOut:
        // A date left half typed is no date, not the one the untouched sections make up.
        if (!m_edit->specialValueText().isEmpty() && (!m_parts.isEmpty() || !m_edit->hasAcceptableInput() ||
                                                      (m_typingFromNotSet && !m_lastSectionTyped)))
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
    // The edit showed its value again (Return, a new skin): the half typed digits are gone.
    if (!m_parts.isEmpty() && (line == nullptr || line->text() != m_shown))
    {
        m_parts.clear();
        m_movedOn = false;
    }
    if (!m_parts.isEmpty())
        return onComposingKey(event);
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
            // A date typed from the not-set text, erased from its end, is typed again without
            // its last character: half typed, it is no date and shows only what is left.
            bool typedAfter = false;
            for (int i = line->cursorPosition(); i < shown.size(); ++i)
                typedAfter = typedAfter || shown.at(i).isDigit();
            if (m_typingFromNotSet && at > 0 && !typedAfter)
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
        // The typed digit begins the first section; the others stay empty until typed.
        m_typingFromNotSet = true;
        m_lastSectionTyped = false;
        m_parts = QStringList{QString()};
        return onComposingKey(event);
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
