/*
 * Runs a date-time picker on a Qt editor that itself holds the value, so getters and setters go
 * straight to the widget and need create to have succeeded. The text getters differ only in the
 * format they apply: a stored one or ISO. The empty state has no flag of its own. It is the
 * editor's minimum date together with a non-empty special text: setEmptyText prepares it, clear
 * enters it and isEmpty tests for it.
 */
#include "scl/ui/widgets/cwidgetdatetimepicker.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomdatetimepicker.h"

#include <QCalendarWidget>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetDateTimePicker::CWidgetDateTimePicker(IDateTimePickerEvents* events, int mode)
    : CDateTimePickerImpl<CWidgetControl>(events, mode)
{
}

CWidgetDateTimePicker::~CWidgetDateTimePicker()
{
    // Destroyed while this object is still whole: from a base destructor, virtual calls would no
    // longer reach the overrides here.
    if (isWindow())
        destroyWindow();
}

QDateTimeEdit* CWidgetDateTimePicker::editor() const
{
    // Null when there is no widget or it is not a date-time editor.
    return qobject_cast<QDateTimeEdit*>(qWidget());
}

void CWidgetDateTimePicker::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                   int ctrlId)
{
    // Taken once, at creation: images given later leave the flag as it was.
    m_hasSkinImages = m_images.cellCount() > 0;
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* edit = new QtCustomDateTimePicker(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(edit, ctrlId, saved);
    if (!isWindow())
        return;
    edit->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    IDateTimePicker::create(parent, pos, font, style, ctrlId);
}

CStringUtf8 CWidgetDateTimePicker::date() const
{
    return fromQString(editor()->date().toString(toQString(m_dateFormat)));
}

CStringUtf8 CWidgetDateTimePicker::dateIso() const
{
    return fromQString(editor()->date().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::time() const
{
    return fromQString(editor()->time().toString(toQString(m_timeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::timeIso() const
{
    return fromQString(editor()->time().toString(Qt::ISODate));
}

CStringUtf8 CWidgetDateTimePicker::dateTime() const
{
    return fromQString(editor()->dateTime().toString(toQString(m_dateTimeFormat)));
}

CStringUtf8 CWidgetDateTimePicker::dateTimeIso() const
{
    // ISO text such as 2024-03-05T14:07:09 becomes 2024-03-05 14:07:09.
    return fromQString(
        editor()->dateTime().toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

CStringUtf8 CWidgetDateTimePicker::dateTimeUtc() const
{
    QDateTime dt = editor()->dateTime();
    // Marks the clock reading as local time without shifting it, so that toUTC does the
    // conversion: two hours ahead of UTC, 14:30:00 comes out as 12:30:00. The Z that ISO adds for
    // UTC is removed below.
    dt.setTimeSpec(Qt::LocalTime);
    return fromQString(dt.toUTC()
                           .toString(Qt::ISODate)
                           .replace(QLatin1Char('T'), QLatin1Char(' '))
                           .remove(QLatin1Char('Z')));
}

void CWidgetDateTimePicker::setDate(const QDate& date)
{
    editor()->setDate(date);
}

void CWidgetDateTimePicker::setTime(const QTime& time)
{
    editor()->setTime(time);
}

void CWidgetDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    editor()->setDateTime(dateTime);
}

void CWidgetDateTimePicker::setDisplayFormat(bool calendarPopup, const CStringUtf8& format)
{
    QDateTimeEdit* e = editor();
    // The value must not follow the sections the format shows.
    const QDateTime value = e->dateTime();
    e->setCalendarPopup(calendarPopup);
    e->setDisplayFormat(toQString(format));
    if (e->dateTime() != value)
        e->setDateTime(value);
}

// With earliestDate() at 1 January 1901 the minimum becomes 31 December 1900. An empty text
// switches the empty state off, since clear and isEmpty both look at the special text.
void CWidgetDateTimePicker::setEmptyText(const CStringUtf8& text)
{
    QDateTimeEdit* e = editor();
    if (e == nullptr)
        return;
    // Qt shows the special text for the minimum: that day is kept for the empty state.
    const QDate empty = earliestDate().addDays(-1);
    const QDateTime value = e->dateTime();
    e->setMinimumDate(empty);
    e->setSpecialValueText(toQString(text));
    // An older value than the new minimum is not put back, as it would be out of range.
    if (e->dateTime() != value && value.date() >= empty)
        e->setDateTime(value);
}

void CWidgetDateTimePicker::clear()
{
    QDateTimeEdit* e = editor();
    // Without a special text there is no empty state to enter, so the value stays.
    if (e != nullptr && !e->specialValueText().isEmpty())
        e->setDateTime(QDateTime(e->minimumDate(), QTime(0, 0)));
}

bool CWidgetDateTimePicker::isEmpty() const
{
    const QDateTimeEdit* e = editor();
    // Only the day is compared: any time on the minimum date counts as empty.
    return e != nullptr && !e->specialValueText().isEmpty() && e->date() == e->minimumDate();
}

void CWidgetDateTimePicker::setFont(const CFont& f)
{
    CDateTimePickerImpl<CWidgetControl>::setFont(f);
    QDateTimeEdit* e = editor();
    // The popup calendar is a widget of its own and is given the font separately.
    if (e && e->calendarPopup() && e->calendarWidget())
        e->calendarWidget()->setFont(font().qFont());
}

CStringUtf8 CWidgetDateTimePicker::buildStyleSheet() const
{
    // The base text leaves its rule open; the brace here closes it.
    return CWidgetWindow::buildStyleSheet() + "background-color: transparent; }";
}

} // namespace Poker::scl
