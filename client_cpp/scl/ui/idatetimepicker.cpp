#include "scl/ui/idatetimepicker.h"

#include "lum/base/eexception.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/quick/cquickdatetimepicker.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"
#include <algorithm>

#include <QLocale>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

QDateTime parseIsoDateTime(const CStringUtf8& text)
{
    QString s = toQString(text).trimmed();
    if (s.size() > 10 && s[10] == QLatin1Char(' '))
        s[10] = QLatin1Char('T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    return dt;
}

bool toNumber(const CStringUtf8& text, int& out)
{
    try
    {
        out = text.toInt32();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// The run of `count` letters `c`.
QString run(QChar c, int count)
{
    return QString(count, c);
}

} // namespace

IDateTimePicker::IDateTimePicker(IDateTimePickerEvents* events, int mode)
    : m_mode(mode), m_eventProcessor(events)
{
    const QLocale locale;
    m_dateFormat = fromQString(locale.dateFormat(QLocale::ShortFormat));
    m_timeFormat = fromQString(locale.timeFormat(QLocale::LongFormat));
    rebuildDateTimeFormat();
    SCL_ASSERT(m_eventProcessor != NULL);
}

IDateTimePicker* IDateTimePicker::createInstance(int subsystem, IDateTimePickerEvents* events, int mode)
{
    if (subsystem == 0)
        return new CWidgetDateTimePicker(events, mode);
    if (subsystem == 1)
        return new CQuickDateTimePicker(events, mode);
    return nullptr;
}

void IDateTimePicker::create(IWindow* /*parent*/, const CPosition& pos, const CFont& font, unsigned /*style*/,
                             int /*ctrlId*/)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    applyDisplayFormat();
    w->setFont(font);
    CTRL(this)->setPosition(pos);
}

void IDateTimePicker::applyDisplayFormat()
{
    if (!WIN(this)->isWindow())
        return;
    switch (m_mode)
    {
    case kDateTime:
        setDisplayFormat(true, m_dateTimeFormat);
        break;
    case kDate:
        setDisplayFormat(true, m_dateFormat);
        break;
    case kTime:
        setDisplayFormat(false, m_timeFormat);
        break;
    default:
        setDisplayFormat(true, CStringUtf8());
        break;
    }
}

void IDateTimePicker::setMode(int mode)
{
    m_mode = mode;
    applyDisplayFormat();
}

bool IDateTimePicker::setDateTimeUtc(const CStringUtf8& text)
{
    QDateTime dt = parseIsoDateTime(text);
    if (!dt.isValid())
        return false;
    dt.setTimeSpec(Qt::UTC);
    const QDateTime local = dt.toLocalTime();
    if (m_mode == kTime)
        setTime(local.time());
    else if (m_mode == kDate)
        setDate(local.date());
    else
        setDateTime(local);
    return true;
}

bool IDateTimePicker::setDateUtc(const CStringUtf8& text)
{
    QDateTime dt = parseIsoDateTime(text);
    if (!dt.isValid())
        return false;
    dt.setTimeSpec(Qt::UTC);
    setDate(dt.toLocalTime().date());
    return true;
}

bool IDateTimePicker::setTimeUtc(const CStringUtf8& text)
{
    QDateTime dt = parseIsoDateTime(text);
    if (!dt.isValid())
        return false;
    dt.setTimeSpec(Qt::UTC);
    setTime(dt.toLocalTime().time());
    return true;
}

bool IDateTimePicker::replaceDateField(int field, int n)
{
    auto with = [field, n](const QDate& d)
    { return QDate(field == 0 ? n : d.year(), field == 1 ? n : d.month(), field == 2 ? n : d.day()); };
    if (m_mode == kDateTime)
    {
        const QDateTime dt = parseIsoDateTime(dateTimeIso());
        if (!dt.isValid())
            return false;
        const QDate d = with(dt.date());
        if (!d.isValid())
            return false;
        setDateTime(QDateTime(d, dt.time()));
        return true;
    }
    if (m_mode == kDate)
    {
        const QDate current = QDate::fromString(toQString(dateIso()), Qt::ISODate);
        if (!current.isValid())
            return false;
        const QDate d = with(current);
        if (!d.isValid())
            return false;
        setDate(d);
        return true;
    }
    return false;
}

bool IDateTimePicker::replaceTimeField(int field, int n)
{
    auto with = [field, n](const QTime& t)
    { return QTime(field == 0 ? n : t.hour(), field == 1 ? n : t.minute(), field == 2 ? n : t.second(), 0); };
    if (m_mode == kDateTime)
    {
        const QDateTime dt = parseIsoDateTime(dateTimeIso());
        if (!dt.isValid())
            return false;
        const QTime t = with(dt.time());
        if (!t.isValid())
            return false;
        setDateTime(QDateTime(dt.date(), t));
        return true;
    }
    if (m_mode == kTime)
    {
        const QTime current = QTime::fromString(toQString(timeIso()), Qt::ISODate);
        if (!current.isValid())
            return false;
        const QTime t = with(current);
        if (!t.isValid())
            return false;
        setTime(t);
        return true;
    }
    return false;
}

bool IDateTimePicker::replaceYear(int n)
{
    return replaceDateField(0, n);
}
bool IDateTimePicker::replaceMonth(int n)
{
    return replaceDateField(1, n);
}
bool IDateTimePicker::replaceDay(int n)
{
    return replaceDateField(2, n);
}
bool IDateTimePicker::replaceHour(int n)
{
    return replaceTimeField(0, n);
}
bool IDateTimePicker::replaceMinute(int n)
{
    return replaceTimeField(1, n);
}
bool IDateTimePicker::replaceSecond(int n)
{
    return replaceTimeField(2, n);
}

#define SCL_REPLACE_FROM_TEXT(name)                                                                          \
    bool IDateTimePicker::name(const CStringUtf8& text)                                                      \
    {                                                                                                        \
        int n = 0;                                                                                           \
        return toNumber(text, n) && name(n);                                                                 \
    }
SCL_REPLACE_FROM_TEXT(replaceYear)
SCL_REPLACE_FROM_TEXT(replaceMonth)
SCL_REPLACE_FROM_TEXT(replaceDay)
SCL_REPLACE_FROM_TEXT(replaceHour)
SCL_REPLACE_FROM_TEXT(replaceMinute)
SCL_REPLACE_FROM_TEXT(replaceSecond)
#undef SCL_REPLACE_FROM_TEXT

bool IDateTimePicker::setDayMonthYear(int day, int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return false;
    const QDate d(year, month, std::clamp(day, 1, first.daysInMonth()));
    if (m_mode == kDate)
    {
        setDate(d);
        return true;
    }
    if (m_mode == kDateTime)
    {
        const QDateTime dt = parseIsoDateTime(dateTimeIso());
        setDateTime(QDateTime(d, dt.isValid() ? dt.time() : QTime(0, 0)));
        return true;
    }
    return false;
}

CStringUtf8 IDateTimePicker::adaptedDateFormat(const CStringUtf8& pattern, const CStringUtf8& shortFormat,
                                               const CStringUtf8& longFormat)
{
    const QString p = toQString(pattern);
    const int patternMonths = p.count(QLatin1Char('M'));
    QString f = toQString(patternMonths < 3 ? shortFormat : longFormat);
    const int patternYears = p.count(QLatin1Char('y'));
    const int formatYears = f.count(QLatin1Char('y'));
    if (!p.isEmpty() && patternYears > 3 && formatYears <= 3 && formatYears > 0)
    {
        f.replace(run(QLatin1Char('y'), formatYears), run(QLatin1Char('y'), patternYears));
        f.replace(QLatin1String("yyyyy"), QLatin1String("yyyy"));
    }
    const int formatMonths = f.count(QLatin1Char('M'));
    if (!p.isEmpty() && patternMonths != formatMonths && formatMonths > 0)
        f.replace(run(QLatin1Char('M'), formatMonths), run(QLatin1Char('M'), patternMonths));
    return fromQString(f);
}

void IDateTimePicker::adaptDateFormat(const CStringUtf8& pattern)
{
    const QLocale locale;
    m_dateFormat = adaptedDateFormat(pattern, fromQString(locale.dateFormat(QLocale::ShortFormat)),
                                     fromQString(locale.dateFormat(QLocale::LongFormat)));
    rebuildDateTimeFormat();
    applyDisplayFormat();
}

void IDateTimePicker::adaptTimeFormat(const CStringUtf8& pattern)
{
    const QLocale locale;
    const bool useShort = !pattern.empty() && !toQString(pattern).contains(QLatin1String("ss"));
    m_timeFormat = fromQString(locale.timeFormat(useShort ? QLocale::ShortFormat : QLocale::LongFormat));
    rebuildDateTimeFormat();
    applyDisplayFormat();
}

} // namespace Poker::scl
