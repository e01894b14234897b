#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcombobox.h"

#include <functional>

namespace Poker::forms
{

// A pop-up date picker: a month calendar with page buttons for months and years, a month list
// and a year list (1900 to this year) that follow the calendar's page, and an optional close
// button. Each date the player selects goes to the callback ("YYYY-MM-DD 00:00:00"); a click on
// a day, the close button or the panel outside the calendar closes it with 7.
class CCalendarPanel : public gui::CWidgetPokerPanel,
                       public scl::IButtonEvents,
                       public scl::IComboBoxEvents,
                       public scl::ICalendarEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kPrevMonthId = 10001;
    static constexpr int kNextMonthId = 10002;
    static constexpr int kPrevYearId = 10003;
    static constexpr int kNextYearId = 10004;
    static constexpr int kMonthListId = 10005;
    static constexpr int kYearListId = 10006;
    static constexpr int kCalendarId = 10007;
    static constexpr int kCloseResult = 7;
    static constexpr int kFirstYear = 1900;

    using CDateSelected = std::function<void(const lum::base::CStringUtf8& date)>;

    // An empty date or the null date-time starts on today (UTC).
    CCalendarPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                   gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& skinPath,
                   const lum::base::CStringUtf8& date, CDateSelected onDateSelected);
    ~CCalendarPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;

    void buttonClicked(scl::IButton* button) override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void calendarPageChanged(scl::CCalendar* calendar, int year, int month) override;
    void calendarSelectionChanged(scl::CCalendar* calendar, const lum::base::CStringUtf8& date) override;
    void calendarClicked(scl::CCalendar* calendar) override;

    const lum::base::CStringUtf8& date() const { return m_date; }
    scl::CCalendar& calendar() { return m_calendar; }
    scl::CWidgetComboBox& monthList() { return m_cmbMonth; }
    scl::CWidgetComboBox& yearList() { return m_cmbYear; }
    scl::CWidgetButton& button(int id);
    // The panel's result once it closed; -1 while it has not.
    int closeResult() const { return m_closeResult; }
    void ClosePanel(int result) override;

private:
    void fillLists();
    void followDate(const lum::base::CStringUtf8& date);
    static void selectData(scl::IComboBox& list, int64_t data);

    lum::base::CStringUtf8 m_skinPath;
    lum::base::CStringUtf8 m_date;
    CDateSelected m_onDateSelected;
    scl::CCalendar m_calendar;
    scl::CWidgetButton m_btnPrevMonth;
    scl::CWidgetButton m_btnNextMonth;
    scl::CWidgetButton m_btnPrevYear;
    scl::CWidgetButton m_btnNextYear;
    scl::CWidgetComboBox m_cmbMonth;
    scl::CWidgetComboBox m_cmbYear;
    scl::CWidgetButton m_btnClose;
    int m_closeResult = -1;
};

} // namespace Poker::forms
