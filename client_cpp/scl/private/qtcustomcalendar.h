#pragma once

#include <QCalendarWidget>
#include <QProxyStyle>

namespace Poker::scl
{

class CCalendar;

// The calendar widget behind CCalendar: relays page, selection and click signals.
class QtCustomCalendar : public QCalendarWidget
{
    Q_OBJECT
public:
    QtCustomCalendar(CCalendar* control, QWidget* parent);
    ~QtCustomCalendar() override;

    // Hides the navigation bar's own buttons and sets the shared focus style.
    static void applyCustomLook(QCalendarWidget* calendar);
    static void setNavigationBarMinimumHeight(QCalendarWidget* calendar, int height);
    static QWidget* navigationBar(QCalendarWidget* calendar);

private slots:
    void onPageChanged(int year, int month);
    void onSelectionChanged();
    void onClicked(const QDate& date);

private:
    CCalendar* m_control;
};

// One style for every calendar: a faint grey fill instead of a focus frame.
class QtCustomCalendarProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static QtCustomCalendarProxyStyle* instance();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    QtCustomCalendarProxyStyle();
};

} // namespace Poker::scl
