#include "scl/ui/quick/cquickdatetimepicker.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickdatetimepicker.h"

#include <QQuickItem>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickDateTimePicker::CQuickDateTimePicker(IDateTimePickerEvents* events, int mode)
    : CDateTimePickerImpl(events, mode)
{
}

CQuickDateTimePicker::~CQuickDateTimePicker() = default;

QtQuickDateTimePicker* CQuickDateTimePicker::quickPicker() const
{
    return isWindow() ? static_cast<QtQuickDateTimePicker*>(m_qtControl.get()) : nullptr;
}

void CQuickDateTimePicker::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                  int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    if (!createQuickItem(std::make_unique<QtQuickDateTimePicker>(this), parent, style, ctrlId))
        return;
    IDateTimePicker::create(parent, pos, font, style, ctrlId);
    applyStyleSheet();
}

QDateTime CQuickDateTimePicker::current() const
{
    QtQuickDateTimePicker* p = quickPicker();
    return p ? p->value() : QDateTime();
}

void CQuickDateTimePicker::show(const QDateTime& value, const QString& text)
{
    QtQuickDateTimePicker* p = quickPicker();
    if (!p)
        return;
    p->setValue(value);
    QtQuickControl::setQuickItemText(p->contentItem(), fromQString(text));
}

CStringUtf8 CQuickDateTimePicker::date() const
{
    return fromQString(current().date().toString(toQString(m_dateFormat)));
}

CStringUtf8 CQuickDateTimePicker::dateIso() const
{
    return fromQString(current().date().toString(Qt::ISODate));
}

CStringUtf8 CQuickDateTimePicker::time() const
{
    return fromQString(current().time().toString(toQString(m_timeFormat)));
}

CStringUtf8 CQuickDateTimePicker::timeIso() const
{
    return fromQString(current().time().toString(Qt::ISODate));
}

CStringUtf8 CQuickDateTimePicker::dateTime() const
{
    return fromQString(current().toString(toQString(m_dateTimeFormat)));
}

CStringUtf8 CQuickDateTimePicker::dateTimeIso() const
{
    QDateTime dt = current();
    dt.setTimeSpec(Qt::LocalTime);
    return fromQString(dt.toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

CStringUtf8 CQuickDateTimePicker::dateTimeUtc() const
{
    QDateTime dt = current();
    dt.setTimeSpec(Qt::LocalTime);
    return fromQString(dt.toUTC()
                           .toString(Qt::ISODate)
                           .replace(QLatin1Char('T'), QLatin1Char(' '))
                           .remove(QLatin1Char('Z')));
}

// The item keeps one date and time: setting a date keeps the time and the reverse.
void CQuickDateTimePicker::setDate(const QDate& date)
{
    const QDateTime now = current();
    show(QDateTime(date, now.isValid() ? now.time() : QTime(0, 0)), date.toString(toQString(m_dateFormat)));
}

void CQuickDateTimePicker::setTime(const QTime& time)
{
    const QDateTime now = current();
    show(QDateTime(now.isValid() ? now.date() : QDate::currentDate(), time),
         time.toString(toQString(m_timeFormat)));
}

void CQuickDateTimePicker::setDateTime(const QDateTime& dateTime)
{
    show(dateTime, dateTime.toString(toQString(m_dateTimeFormat)));
}

void CQuickDateTimePicker::setDisplayFormat(bool /*calendarPopup*/, const CStringUtf8& /*format*/)
{
    if (QtQuickDateTimePicker* p = quickPicker())
        p->refreshTumblers();
}

void CQuickDateTimePicker::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    QtQuickDateTimePicker* p = quickPicker();
    if (!p)
        return;
    QObject* item = qObject();
    const CTextMargins& m = textMargins();
    item->setProperty("leftPadding", static_cast<qreal>(std::max(m.left, clientRect().height / 4)));
    item->setProperty("topPadding", static_cast<qreal>(m.top));
    item->setProperty("rightPadding", static_cast<qreal>(m.right));
    item->setProperty("bottomPadding", static_cast<qreal>(m.bottom));
    p->updateItem();
    if (QQuickItem* label = p->contentItem())
        label->setProperty("color", item->property("color"));
}

} // namespace Poker::scl
