/*
 * Connects a QCalendarWidget to a CCalendar control: page, selection and click signals are passed
 * on to the control's event processor, and dropped when there is no control or processor. The look
 * is changed separately, by emptying the navigation bar and installing one proxy style shared by
 * the calendars.
 */
#include "scl/private/qtcustomcalendar.h"

#include "scl/ui/widgets/ccalendar.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace Poker::scl
{

QtCustomCalendar::QtCustomCalendar(CCalendar* control, QWidget* parent)
    : QCalendarWidget(parent), m_control(control)
{
    connect(this, &QCalendarWidget::currentPageChanged, this, &QtCustomCalendar::onPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QtCustomCalendar::onSelectionChanged);
    connect(this, &QCalendarWidget::clicked, this, &QtCustomCalendar::onClicked);
}

QtCustomCalendar::~QtCustomCalendar()
{
    // Cuts the object's connections to itself, so a signal sent while the base class is torn down
    // cannot reach these slots.
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomCalendar::onPageChanged(int year, int month)
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->calendarPageChanged(m_control, year, month);
}

void QtCustomCalendar::onSelectionChanged()
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->calendarSelectionChanged(m_control, m_control->text());
}

void QtCustomCalendar::onClicked(const QDate&)
{
    if (m_control && m_control->eventProcessor())
        m_control->eventProcessor()->calendarClicked(m_control);
}

QWidget* QtCustomCalendar::navigationBar(QCalendarWidget* calendar)
{
    // Finds the bar by the object name Qt gives it inside the calendar. If there is none the
    // result is null, and both callers then skip their work on the bar.
    for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->objectName() == QLatin1String("qt_calendar_navigationbar"))
            return child;
    return nullptr;
}

void QtCustomCalendar::applyCustomLook(QCalendarWidget* calendar)
{
    // Only the bar's children are hidden; the bar itself stays and keeps its space, so a minimum
    // height still has an effect.
    if (QWidget* bar = navigationBar(calendar))
        for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
    // QWidget::setStyle does not take ownership, which is why one instance can serve several
    // calendars.
    calendar->setStyle(QtCustomCalendarProxyStyle::instance());
}

void QtCustomCalendar::setNavigationBarMinimumHeight(QCalendarWidget* calendar, int height)
{
    if (QWidget* bar = navigationBar(calendar))
        bar->setMinimumHeight(height);
}

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle() : QProxyStyle(nullptr) {}

QtCustomCalendarProxyStyle* QtCustomCalendarProxyStyle::instance()
{
    // The application object owns the style. The QPointer turns null when the style is deleted
    // with it, so a later call creates a new one instead of using a dead pointer.
    static QPointer<QtCustomCalendarProxyStyle> style;
    if (!style)
    {
        style = new QtCustomCalendarProxyStyle;
        style->setParent(qApp);
    }
    return style;
}

void QtCustomCalendarProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_FrameFocusRect)
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A selected cell gets no focus mark at all. Others get a faint grey fill one pixel inside
    // each edge, so a cell of 40 by 30 is filled over 38 by 28.
    if (option->state & QStyle::State_Selected)
        return;
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QColor(127, 127, 127, 15));
}

} // namespace Poker::scl
