#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace Poker::scl
{

class IDateTimePicker;

// The Quick-side object of a date-time picker: a button showing the value that opens a
// popup of tumblers for day, month and year (dates), a date list (date and time), hours,
// minutes and am/pm (times). The lists are built from the picker's formats and its clock.
class QtQuickDateTimePicker : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickDateTimePicker(IDateTimePicker* owner);
    ~QtQuickDateTimePicker() override;

    void updateItem() override;
    void refreshTumblers();
    QQuickItem* contentItem() const;
    // The value the item holds.
    QDateTime value() const;
    void setValue(const QDateTime& value);
    const std::vector<int>& yearValues() const { return m_yearValues; }

    Q_INVOKABLE bool isDayVisible() const;
    Q_INVOKABLE bool isMonthVisible() const { return isDayVisible(); }
    Q_INVOKABLE bool isYearVisible() const { return isDayVisible(); }
    Q_INVOKABLE bool isDateVisible() const;
    Q_INVOKABLE bool isHourVisible() const;
    Q_INVOKABLE bool isMinsVisible() const { return isHourVisible(); }
    Q_INVOKABLE bool isAmPmVisible();
    Q_INVOKABLE QVariant daysList();
    Q_INVOKABLE QVariant monthsList();
    Q_INVOKABLE QVariant yearsList();
    Q_INVOKABLE QVariant datesList();
    Q_INVOKABLE QVariant hoursList();
    Q_INVOKABLE QVariant minsList();
    Q_INVOKABLE QVariant amPmList();
    Q_INVOKABLE void preparePopup(QObject* popup);
    Q_INVOKABLE void updateSelectedDate(int day, int month, int year, int date);
    Q_INVOKABLE void updateSelectedTime(int hour, int minute, int amPm);
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

protected:
    void itemAttached() override { refreshTumblers(); }

private:
    QDateTime now() const;
    void buildDays();
    void buildMonths();
    void buildYears();
    void buildDates();
    void buildHours();
    void buildMins();
    void buildAmPm();
    void selectCurrentValues();

    IDateTimePicker* m_picker;
    QStringList m_days;
    QStringList m_months;
    QStringList m_years;
    std::vector<int> m_yearValues;
    QStringList m_dates;
    std::vector<QDate> m_dateValues;
    QStringList m_hours;
    QStringList m_mins;
    QStringList m_amPm;
};

} // namespace Poker::scl
