/*
 * Builds the text lists behind seven tumblers, gives them to the QML item as models, and turns
 * tumbler indexes back into a date or time for the picker. Lists are built on first need and kept
 * until refreshTumblers() clears them, so a changed format or locale reaches them only after that
 * call. The current value lives in the item's "date" property, not here. Opening the popup runs
 * preparePopup(), which sizes the tumblers and selects the value; the user's choice returns
 * through updateSelectedDate() and updateSelectedTime(), which set the picker first and then raise
 * its events.
 */
#include "scl/private/Quick/qtquickdatetimepicker.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickbutton.h"
#include "scl/ui/idatetimepicker.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// A run of `count` copies of a letter.
QString letterRun(QChar letter, int count)
{
    // At least one letter comes back, so a format that lacks the letter still gives a usable
    // pattern: a count of 0 for "d" gives "d".
    return QString(std::max(count, 1), letter);
}

// The order is a contract: the arrays in refreshTumblers() and preparePopup() follow it, and
// selectCurrentValues() addresses tumblers by number, from 0 for the day to 6 for am/pm.
const char* const kTumblers[] = {"dayTumbler",  "monthTumbler", "yearTumbler", "dateTumbler",
                                 "hourTumbler", "minsTumbler",  "amPmTumbler"};

// The locale's date format the lists follow: the short one unless it spells months out.
QString localeDateFormat()
{
    const QLocale locale;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // "dd/MM/yyyy" has two M and is used as it is; "d MMM yyyy" has three and gives way to the
    // long format.
    return shortFormat.count(QLatin1Char('M')) < 3 ? shortFormat : locale.dateFormat(QLocale::LongFormat);
}

} // namespace

// The base keeps the owner as an IControl, this class as an IDateTimePicker. The pointer is plain
// and is not deleted here, so the picker must stay alive while these methods run.
QtQuickDateTimePicker::QtQuickDateTimePicker(IDateTimePicker* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_picker(owner)
{
}

QtQuickDateTimePicker::~QtQuickDateTimePicker() = default;

QDateTime QtQuickDateTimePicker::now() const
{
    // The clock counts microseconds and Qt takes milliseconds: 1,500,000 becomes 1500. The result
    // is in local time, so "today" in the lists is the local day.
    return QDateTime::fromMSecsSinceEpoch(m_picker->clock().nowMicroseconds() / 1000);
}

QQuickItem* QtQuickDateTimePicker::contentItem() const
{
    return m_item ? qvariant_cast<QQuickItem*>(m_item->property("contentItem")) : nullptr;
}

QDateTime QtQuickDateTimePicker::value() const
{
    return m_item ? m_item->property("date").toDateTime() : QDateTime();
}

// Without an item the value is dropped; nothing is kept to be applied later.
void QtQuickDateTimePicker::setValue(const QDateTime& value)
{
    if (m_item)
        m_item->setProperty("date", value);
}

bool QtQuickDateTimePicker::isDayVisible() const
{
    return m_picker->mode() == IDateTimePicker::kDate;
}

bool QtQuickDateTimePicker::isDateVisible() const
{
    return m_picker->mode() == IDateTimePicker::kDateTime;
}

bool QtQuickDateTimePicker::isHourVisible() const
{
    return m_picker->mode() == IDateTimePicker::kTime || m_picker->mode() == IDateTimePicker::kDateTime;
}

bool QtQuickDateTimePicker::isAmPmVisible()
{
    if (!isHourVisible())
        return false;
    // The hours must exist before they are counted, since an empty list would also pass as fewer
    // than 13. A 12-hour format gives 12 entries and shows the tumbler; a 24-hour one gives 24 and
    // hides it.
    buildHours();
    return m_hours.size() < 13;
}

// Makes an entry for each day of the month of the item's value, or of the clock's month while
// there is no item; index 0 is day 1. An invalid value gives an empty list, because its month has
// 0 days.
void QtQuickDateTimePicker::buildDays()
{
    if (!m_days.isEmpty())
        return;
    QString format = localeDateFormat();
    // The longer weekday pattern goes first: taking "ddd" out of "dddd" would leave a stray "d"
    // that the count below would add to the day number. "dd.MM.yyyy" gives "01", "dddd, d MMMM
    // yyyy" gives "1".
    format.remove(QStringLiteral("dddd"));
    format.remove(QStringLiteral("ddd"));
    const QString dayFormat = letterRun(QLatin1Char('d'), format.count(QLatin1Char('d')));
    const QDateTime current = m_item ? value() : now();
    const QDate first(current.date().year(), current.date().month(), 1);
    for (int d = 1; d <= first.daysInMonth(); ++d)
        m_days << QDate(first.year(), first.month(), d).toString(dayFormat);
}

void QtQuickDateTimePicker::buildMonths()
{
    if (!m_months.isEmpty())
        return;
    QString format = QLocale().dateFormat(QLocale::LongFormat);
    const int count = format.count(QLatin1Char('M'));
    if (count != 4 && count > 0)
        format.replace(letterRun(QLatin1Char('M'), count), QStringLiteral("MMMM"));
    // The count is raised to at least four here and cut to four below, so the pattern is always
    // "MMMM", the full month name.
    const QString monthFormat =
        letterRun(QLatin1Char('M'), std::max(4, static_cast<int>(format.count(QLatin1Char('M')))));
    const int year = now().date().year();
    for (int m = 1; m <= 12; ++m)
        m_months << QDate(year, m, 1).toString(monthFormat.left(4));
}

void QtQuickDateTimePicker::buildYears()
{
    if (!m_years.isEmpty())
        return;
    const QString locale = localeDateFormat();
    const int letters = std::max(2, static_cast<int>(locale.count(QLatin1Char('y'))));
    // Years have two or four digits: "y" and "yy" lead to "yy", three letters or more to "yyyy".
    const QString yearFormat = letterRun(QLatin1Char('y'), letters >= 3 ? 4 : letters);
    const QDate today = now().date();
    const bool dates = m_picker->mode() == IDateTimePicker::kDate;
    // Date mode runs from 200 years back to 199 ahead, which puts this year at index 200. Other
    // modes hold 20 years, with this year at index 0.
    const int first = dates ? -200 : 0;
    const int count = dates ? 400 : 20;
    for (int i = 0; i < count; ++i)
    {
        const QDate d = today.addYears(first + i);
        m_years << d.toString(yearFormat);
        // The numbers run parallel to the texts. With "yy" both 1925 and 2025 read "25", and only
        // this vector tells them apart.
        m_yearValues.push_back(d.year());
    }
}

void QtQuickDateTimePicker::buildDates()
{
    if (!m_dates.isEmpty())
        return;
    const QDate today = now().date();
    // Index i stands for today plus i days. Dates before today or past the last entry have no
    // index, and selectCurrentValues() then leaves the tumbler where it is.
    for (int i = 0; i < 365; ++i)
    {
        const QDate d = today.addDays(i);
        m_dates << QLocale().toString(d, QStringLiteral("ddd d MMM"));
        m_dateValues.push_back(d);
    }
}

void QtQuickDateTimePicker::buildHours()
{
    if (!m_hours.isEmpty())
        return;
    const QString format = toQString(m_picker->timeFormat());
    const bool twelve = format.contains(QStringLiteral("ap"), Qt::CaseInsensitive);
    const QString hourFormat =
        letterRun(QLatin1Char('h'), format.count(QLatin1Char('h'), Qt::CaseInsensitive));
    const QTime base = now().time();
    // A 12-hour list holds 1 to 12, so index 0 is hour 1 and index 11 is hour 12. A 24-hour list
    // holds 0 to 23, so the index is the hour. Both selection methods rely on this and tell the
    // two apart by the list's size.
    for (int h = twelve ? 1 : 0; h <= (twelve ? 12 : 23); ++h)
        m_hours << QTime(h, base.minute(), base.second()).toString(hourFormat);
}

void QtQuickDateTimePicker::buildMins()
{
    if (!m_mins.isEmpty())
        return;
    const QString minuteFormat =
        letterRun(QLatin1Char('m'), toQString(m_picker->timeFormat()).count(QLatin1Char('m')));
    // The hour only completes a valid time; the pattern prints minutes alone, and the index is the
    // minute.
    const QTime base = now().time();
    for (int m = 0; m < 60; ++m)
        m_mins << QTime(base.hour(), m).toString(minuteFormat);
}

void QtQuickDateTimePicker::buildAmPm()
{
    if (!m_amPm.isEmpty())
        return;
    const QString format = toQString(m_picker->timeFormat()).contains(QStringLiteral("AP"))
                               ? QStringLiteral("AP")
                               : QStringLiteral("ap");
    // One sample time before noon and one after give the two texts in the locale-independent order
    // the indexes need: 0 for am, 1 for pm.
    m_amPm << QTime(1, 0).toString(format) << QTime(13, 0).toString(format);
}

QVariant QtQuickDateTimePicker::daysList()
{
    buildDays();
    return m_days;
}

QVariant QtQuickDateTimePicker::monthsList()
{
    buildMonths();
    return m_months;
}

QVariant QtQuickDateTimePicker::yearsList()
{
    buildYears();
    return m_years;
}

QVariant QtQuickDateTimePicker::datesList()
{
    buildDates();
    return m_dates;
}

QVariant QtQuickDateTimePicker::hoursList()
{
    buildHours();
    return m_hours;
}

QVariant QtQuickDateTimePicker::minsList()
{
    buildMins();
    return m_mins;
}

QVariant QtQuickDateTimePicker::amPmList()
{
    buildAmPm();
    return m_amPm;
}

// The build methods return at once on a filled list, so clearing is what makes them run again. The
// value vectors must be cleared together with their texts, or old entries would stay in front and
// the indexes would no longer match.
void QtQuickDateTimePicker::refreshTumblers()
{
    m_days.clear();
    m_months.clear();
    m_years.clear();
    m_yearValues.clear();
    m_dates.clear();
    m_dateValues.clear();
    m_hours.clear();
    m_mins.clear();
    m_amPm.clear();
    if (isHourVisible())
        buildHours();
    if (!m_item)
        return;
    // The lists are built for hidden tumblers too; visibility decides below whether a tumbler gets
    // its list or an empty model.
    const QVariant lists[] = {daysList(),  monthsList(), yearsList(), datesList(),
                              hoursList(), minsList(),   amPmList()};
    const bool visible[] = {isDayVisible(),  isMonthVisible(), isYearVisible(), isDateVisible(),
                            isHourVisible(), isMinsVisible(),  isAmPmVisible()};
    for (int i = 0; i < 7; ++i)
        if (QObject* tumbler = findNamed(m_item, kTumblers[i]))
        {
            tumbler->setProperty("model", visible[i] ? lists[i] : QVariant(QStringList()));
            tumbler->setProperty("visible", visible[i]);
        }
}

void QtQuickDateTimePicker::updateItem()
{
    QQuickItem* background = backgroundItem();
    if (m_control->isDefaultDrawing() || !background)
        return;
    // Emptied first, so a state whose row the image matrix lacks leaves the background blank
    // instead of showing the previous picture.
    background->setProperty("source", QUrl());
    const unsigned flags = m_control->style();
    const unsigned state = m_control->getDrawState();
    int row = 0;
    double opacity = 1.0;
    if (state & kDrawDisabled)
    {
        // The disabled row moves with the hot one: 3 when the style has hot images, else 2.
        // Without a disabled image, row 0 stays and the whole item is dimmed.
        if (flags & kStyleDisabledImage)
            row = (flags & kStyleHotImage) ? 3 : 2;
        else
            opacity = QtQuickButton::kDisabledOpacity;
    }
    else if ((state & kDrawHover) && (flags & kStyleHotImage))
        row = 2;
    m_item->setOpacity(opacity);
    const CImageMatrix& images = m_picker->images();
    if (row < images.rows())
        publishImage(background, CStringUtf8(std::to_string(row).c_str()), images.cell(0, row));
}

// Measures the visible lists as they stand, so they must have been built before; an empty list
// gives its tumbler size 0.
void QtQuickDateTimePicker::preparePopup(QObject* popup)
{
    if (!m_item)
        return;
    const bool visible[] = {isDayVisible(),  isMonthVisible(), isYearVisible(), isDateVisible(),
                            isHourVisible(), isMinsVisible(),  isAmPmVisible()};
    const QStringList* lists[] = {&m_days, &m_months, &m_years, &m_dates, &m_hours, &m_mins, &m_amPm};
    const CControlText* text = sclCast<IWindow>(m_control);
    for (int i = 0; i < 7; ++i)
    {
        QObject* tumbler = findNamed(m_item, kTumblers[i]);
        if (!visible[i] || !tumbler)
            continue;
        int w = 0;
        int h = 0;
        for (const QString& entry : *lists[i])
        {
            const CSize size = text->calcTextSize(fromQString(entry), 0);
            w = std::max(w, size.width);
            h = std::max(h, size.height);
        }
        // With a widest entry of 30, a tallest of 16 and 5 visible items, the tumbler asks for 62
        // by 160.
        tumbler->setProperty("implicitWidth", w + 2 * h);
        tumbler->setProperty("implicitHeight", 2 * h * tumbler->property("visibleItemCount").toInt());
    }
    if (QObject* row = findNamed(m_item, "row"))
        QMetaObject::invokeMethod(row, "forceLayout", Qt::DirectConnection);
    // The popup's size is read only after the row is laid out and pending events have run, since
    // both can still change it.
    QCoreApplication::processEvents();
    if (popup)
    {
        const IWindow* self = sclCast<IWindow>(m_control);
        const CPosition r = self->windowRect();
        const int popupWidth = popup->property("width").toInt();
        const int popupHeight = popup->property("height").toInt();
        // The popup is never narrower than the button. For a button of 100 by 30, a popup of 160
        // by 200 goes to x -30, y -85; one 80 wide is widened to 100 at x 0.
        const int width = std::max(r.width, popupWidth);
        // Centred on the button, which is the popup's parent.
        popup->setProperty("x", (r.width - width) / 2);
        popup->setProperty("y", (r.height - popupHeight) / 2);
        popup->setProperty("width", width);
    }
    selectCurrentValues();
}

void QtQuickDateTimePicker::selectCurrentValues()
{
    const QDateTime v = value();
    auto select = [this](int tumbler, int index)
    {
        if (QObject* t = findNamed(m_item, kTumblers[tumbler]))
            t->setProperty("currentIndex", index);
    };
    const int mode = m_picker->mode();
    if (mode == IDateTimePicker::kDate)
    {
        select(0, v.date().day() - 1);
        select(1, v.date().month() - 1);
        // The year is found by number, not by text; a year outside the list leaves the tumbler
        // alone.
        const auto it = std::find(m_yearValues.begin(), m_yearValues.end(), v.date().year());
        if (it != m_yearValues.end())
            select(2, static_cast<int>(it - m_yearValues.begin()));
    }
    if (mode == IDateTimePicker::kDateTime)
    {
        const auto it = std::find(m_dateValues.begin(), m_dateValues.end(), v.date());
        if (it != m_dateValues.end())
            select(3, static_cast<int>(it - m_dateValues.begin()));
    }
    if (mode == IDateTimePicker::kTime || mode == IDateTimePicker::kDateTime)
    {
        const int hour = v.time().hour();
        select(5, v.time().minute());
        if (m_hours.size() > 12)
            select(4, hour);
        else
        {
            // Midnight and noon both sit at index 11, the entry 12, and differ only in am/pm. Hour
            // 9 gives index 8 with am, hour 15 gives index 2 with pm.
            select(4, hour == 0 ? 11 : hour <= 12 ? hour - 1 : hour - 13);
            select(6, hour > 11 ? 1 : 0);
        }
    }
}

// Takes tumbler indexes, not calendar numbers. A year index outside the list falls back to the
// value's own year, and a date index outside its list changes nothing.
void QtQuickDateTimePicker::updateSelectedDate(int day, int month, int year, int date)
{
    if (!m_item)
        return;
    const int mode = m_picker->mode();
    const QDateTime current = value();
    QDate chosen;
    if (mode == IDateTimePicker::kDate)
    {
        const int y = year >= 0 && year < static_cast<int>(m_yearValues.size()) ? m_yearValues[year]
                                                                                : current.date().year();
        const int m = std::clamp(month + 1, 1, 12);
        // The day is kept inside the chosen month: 31 January to February gives its last day.
        const int last = QDate(y, m, 1).daysInMonth();
        chosen = QDate(y, m, std::clamp(day + 1, 1, last));
    }
    else if (mode == IDateTimePicker::kDateTime && date >= 0 && date < static_cast<int>(m_dateValues.size()))
        chosen = m_dateValues[date];
    // In time-only mode the date stays invalid and ends here. An unchanged date ends here too, so
    // no event is raised for it.
    if (!chosen.isValid() || chosen == current.date())
        return;
    if (mode == IDateTimePicker::kDate)
        m_picker->setDate(chosen);
    else
        m_picker->setDateTime(QDateTime(chosen, current.time()));
    // The events come after the picker is set; date-time mode raises the general event after the
    // specific one.
    if (IDateTimePickerEvents* events = m_picker->eventProcessor())
    {
        events->dateChanged(m_picker);
        if (mode == IDateTimePicker::kDateTime)
            events->dateTimeChanged(m_picker);
    }
}

void QtQuickDateTimePicker::updateSelectedTime(int hour, int minute, int amPm)
{
    const int mode = m_picker->mode();
    if (!m_item || (mode != IDateTimePicker::kTime && mode != IDateTimePicker::kDateTime) || minute < 0 ||
        hour < 0)
        return;
    int h = hour;
    // Reverses the mapping in selectCurrentValues(): index 2 with pm gives 15, index 11 gives 0
    // with am and 12 with pm. In a 24-hour list the index is already the hour.
    if (m_hours.size() <= 12)
        h = hour == 11 ? (amPm != 0 ? 12 : 0) : hour + 1 + (amPm > 0 ? 12 : 0);
    const QDateTime current = value();
    // The seconds of the value are kept, and the test below compares hour and minute only, so
    // confirming the same minute raises no event.
    const QTime chosen(h, minute, current.time().second());
    if (!chosen.isValid() ||
        (chosen.hour() == current.time().hour() && chosen.minute() == current.time().minute()))
        return;
    if (mode == IDateTimePicker::kTime)
        m_picker->setTime(chosen);
    else
        m_picker->setDateTime(QDateTime(current.date(), chosen));
    if (IDateTimePickerEvents* events = m_picker->eventProcessor())
    {
        events->timeChanged(m_picker);
        if (mode == IDateTimePicker::kDateTime)
            events->dateTimeChanged(m_picker);
    }
}

// Hover is not passed on: updateItem() reads the draw state again and picks the row from it.
void QtQuickDateTimePicker::onMouseEnter()
{
    if (m_item)
        updateItem();
}

void QtQuickDateTimePicker::onMouseLeave()
{
    if (m_item)
        updateItem();
}

} // namespace Poker::scl
