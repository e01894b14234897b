/*
 * Relays the editor's date, time and combined changes to the control's event processor, and draws
 * a cell of the control's image matrix in place of the standard look. Painting gets its matrix row
 * from imageRow and stretches that cell over the whole widget; without skin images the stock
 * editor paints itself. A mouse press also moves an empty picker's popup calendar to the current
 * month.
 */
#include "scl/private/qtcustomdatetimepicker.h"

#include "scl/private/qtdatekeyfilter.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"

#include <QCalendarWidget>
#include <QPainter>

namespace Poker::scl
{

QtCustomDateTimePicker::QtCustomDateTimePicker(CWidgetDateTimePicker* control, QWidget* parent)
    : QDateTimeEdit(parent), m_control(control)
{
    connect(this, &QDateTimeEdit::dateChanged, this, &QtCustomDateTimePicker::onDateChanged);
    connect(this, &QDateTimeEdit::timeChanged, this, &QtCustomDateTimePicker::onTimeChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &QtCustomDateTimePicker::onDateTimeChanged);
    new QtDateKeyFilter(this);
}

QtCustomDateTimePicker::~QtCustomDateTimePicker()
{
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomDateTimePicker::onDateChanged(QDate)
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->dateChanged(m_control);
}

void QtCustomDateTimePicker::onTimeChanged(QTime)
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->timeChanged(m_control);
}

void QtCustomDateTimePicker::onDateTimeChanged(QDateTime)
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->dateTimeChanged(m_control);
}

void QtCustomDateTimePicker::mousePressEvent(QMouseEvent* event)
{
    // The base handler opens the popup, so it has to run first for the visibility test below to
    // see it.
    QDateTimeEdit::mousePressEvent(event);
    // An empty picker's calendar opens at the clock's month, not at the empty state's day.
    QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
    if (m_control == nullptr || !m_control->isEmpty() || calendar == nullptr || !calendar->isVisible())
        return;
    // The first ten characters are read as an ISO date: "2024-03-09" opens March 2024, and text
    // that does not parse leaves the page alone.
    const QDate today = QDate::fromString(
        QString::fromUtf8(lum::base::utcNowAsString(m_control->clock()).c_str()).left(10), Qt::ISODate);
    if (today.isValid())
        calendar->setCurrentPage(today.year(), today.month());
}

int QtCustomDateTimePicker::imageRow(unsigned drawState, unsigned style, bool* faded)
{
    // Disabled outranks pressed, which outranks hover. With a disabled image the row is 3 when the
    // hot style is set, because hover then takes row 2, and 2 otherwise; without one, row 0 is
    // drawn faded.
    const bool hot = (style & kStyleHotImage) != 0;
    const bool disabledCell = (style & kStyleDisabledImage) != 0;
    *faded = false;
    if (drawState & kDrawDisabled)
    {
        if (disabledCell)
            return hot ? 3 : 2;
        *faded = true;
        return 0;
    }
    if (drawState & kDrawPressed)
        return 1;
    if ((drawState & kDrawHover) && hot)
        return 2;
    return 0;
}

void QtCustomDateTimePicker::paintEvent(QPaintEvent* event)
{
    if (!m_control || !m_control->hasSkinImages() || m_control->images().cellCount() == 0)
    {
        QDateTimeEdit::paintEvent(event);
        return;
    }
    bool faded = false;
    int row = imageRow(m_control->getDrawState(), m_control->style(), &faded);
    if (row >= m_control->images().rows())
        row = 0;
    QPainter p(this);
    if (faded)
        p.setOpacity(p.opacity() * 144.0 / 255.0);
    m_control->images().cell(0, row).draw(&p, CPosition(0, 0, width(), height()));
    p.end();
    // Calls QWidget's handler and not QDateTimeEdit's, which would paint the standard editor over
    // the image.
    QWidget::paintEvent(event);
}

} // namespace Poker::scl
