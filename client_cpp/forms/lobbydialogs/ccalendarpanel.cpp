/*
 * Shows a calendar with month and year lists and step buttons, and hands the chosen date to a
 * callback. The calendar control holds the shown page and the selection: buttons and lists only
 * tell it where to go, and its events then bring the lists into line. Selecting a date reports it
 * but leaves the panel open; a click in the calendar, a press outside it or the close button ends
 * it. Controls get their windows in LoadSkin(), so the handlers that drive the calendar first
 * check that it has one.
 */
#include "forms/lobbydialogs/ccalendarpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "utils/imodelservices.h"

#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"

#include <ctime>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_calendarLogger("Forms.Calendar");
constexpr unsigned kCalendarButtonFlags = 1;

CStringUtf8 calendarTwoDigits(int value)
{
    // Pads values below ten: 3 becomes "03", 12 stays "12". For March 2000 calendarMidMonth() then
    // builds "2000-03-15 12:00:00".
    return CStringUtf8(value < 10 ? "0" : "") + CStringUtf8::fromInt64(value);
}

// A mid-month noon: its month and year read the same in every time zone.
CStringUtf8 calendarMidMonth(int year, int month)
{
    return CStringUtf8::fromInt64(year) + "-" + calendarTwoDigits(month) + "-15 12:00:00";
}

} // namespace

// An empty date, or the library's empty date-time, is replaced by the current UTC time from the
// model's clock, so m_date starts with something to show. The controls are only constructed here,
// with this panel as parent.
CCalendarPanel::CCalendarPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                               gui::CPokerDialogsHolder* holder, const CStringUtf8& skinPath,
                               const CStringUtf8& date, CDateSelected onDateSelected)
    : gui::CWidgetPokerPanel(session, pump, holder, true), m_skinPath(skinPath),
      m_date(date.empty() || date == lum::base::emptyDateTime() ? lum::base::utcNowAsString(utils::clock())
                                                                : date),
      m_onDateSelected(std::move(onDateSelected)), m_calendar(this, false),
      m_btnPrevMonth(this, false, false), m_btnNextMonth(this, false, false),
      m_btnPrevYear(this, false, false), m_btnNextYear(this, false, false), m_cmbMonth(this), m_cmbYear(this),
      m_btnClose(this, false, false)
{
}

CCalendarPanel::~CCalendarPanel()
{
    // Run while the member controls still exist. The class is named because virtual dispatch in a
    // destructor goes no further than this class anyway.
    CCalendarPanel::destroyWindow();
}

CStringUtf8 CCalendarPanel::skinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/calendar_panel") : m_skinPath;
}

gui::CResLoader& CCalendarPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCalendarPanel::stringBundle() const
{
    return clientStrings();
}

scl::CWidgetButton& CCalendarPanel::button(int id)
{
    switch (id)
    {
    case kPrevMonthId:
        return m_btnPrevMonth;
    case kNextMonthId:
        return m_btnNextMonth;
    case kPrevYearId:
        return m_btnPrevYear;
    case kNextYearId:
        return m_btnNextYear;
    default:
        return m_btnClose;
    }
}

void CCalendarPanel::destroyWindow()
{
    // Child windows go before the panel's own. The isWindow() test covers controls the skin never
    // made, such as the optional close button, and a second call from the destructor after the
    // window was already destroyed.
    for (scl::IWindow* control :
         std::initializer_list<scl::IWindow*>{&m_calendar, &m_btnPrevMonth, &m_btnNextMonth, &m_btnPrevYear,
                                              &m_btnNextYear, &m_cmbMonth, &m_cmbYear, &m_btnClose})
        if (control->isWindow())
            control->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CCalendarPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    if (!m_calendar.isWindow())
        return;
    m_calendar.setText(m_date);
    m_calendar.setFocus();
}

void CCalendarPanel::LoadSkin()
{
    // The handlers here do not write a picked date back to m_date, so on a skin reload the
    // calendar's own text is read before the controls are loaded again. Without this the reload
    // would jump back to the opening date. On the first load there is no calendar window yet and
    // m_date is used.
    CStringUtf8 current = m_date;
    if (m_calendar.isWindow())
        m_calendar.getText(current);
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadCalendar(this, kCalendarId, path + "/calendar", 0, m_calendar);
    const struct
    {
        int id;
        const char* node;
        const char* text;
    } buttons[] = {{kPrevMonthId, "/btn-prev-month", "dlg.calendar.btn-prev-month"},
                   {kNextMonthId, "/btn-next-month", "dlg.calendar.btn-next-month"},
                   {kPrevYearId, "/btn-prev-year", "dlg.calendar.btn-prev-year"},
                   {kNextYearId, "/btn-next-year", "dlg.calendar.btn-next-year"}};
    for (const auto& b : buttons)
        loader.loadButton(this, b.id, path + b.node, kCalendarButtonFlags, CStringUtf8(), button(b.id),
                          getText(b.text));
    loader.loadComboBox(this, kMonthListId, path + "/month", 0, m_cmbMonth);
    loader.loadComboBox(this, kYearListId, path + "/year", 0, m_cmbYear);
    // The close button is optional in the skin. Its control id is kCloseResult, the same constant
    // that buttonClicked() matches and passes on as the panel's result.
    if (checkControlNode("/btn-close", &m_btnClose))
        loader.loadButton(this, kCloseResult, path + "/btn-close", kCalendarButtonFlags, CStringUtf8(),
                          m_btnClose, getText("common-string.button.close"));
    // The lists must be filled before followDate(), which can only select items that exist. They
    // are cleared first, so a reload does not double the entries.
    fillLists();
    if (m_calendar.isWindow())
        m_calendar.setText(current);
    followDate(current);
}

void CCalendarPanel::fillLists()
{
    m_cmbMonth.clear();
    // The item data is the month number from 1 to 12, while the text is the formatted month name.
    // The year 2000 does not show, because only the month is formatted.
    for (int month = 1; month <= 12; ++month)
        m_cmbMonth.addItem(formatDate(calendarMidMonth(2000, month), "MMMM"), month);
    m_cmbYear.clear();
    const int thisYear = lum::base::parseDateTime(lum::base::utcNowAsString(utils::clock())).tm_year + 1900;
    // The list ends with the current UTC year, inclusive. A date outside this range has no item,
    // so selectData() leaves the year list as it was.
    for (int year = kFirstYear; year <= thisYear; ++year)
        m_cmbYear.addItem(CStringUtf8::fromInt64(year), year);
}

void CCalendarPanel::selectData(scl::IComboBox& list, int64_t data)
{
    // Leaves a list alone when it already shows the value, which keeps the calendar and the lists
    // from setting each other in circles. The search goes by item data, not position: month 3 sits
    // at index 2.
    const int current = list.currentIndex();
    if (current >= 0 && list.itemData(current) == data)
        return;
    for (int i = 0; i < list.count(); ++i)
        if (list.itemData(i) == data)
        {
            list.setCurrentIndex(i);
            return;
        }
}

void CCalendarPanel::followDate(const CStringUtf8& date)
{
    try
    {
        // std::tm counts months from 0 and years from 1900, so March 2024 parses to 2 and 124 and
        // is selected as 3 and 2024. Parsing comes before both selections, so a date that throws
        // leaves both lists unchanged.
        const std::tm parsed = lum::base::parseDateTime(date);
        selectData(m_cmbMonth, parsed.tm_mon + 1);
        selectData(m_cmbYear, parsed.tm_year + 1900);
    }
    catch (const std::exception& e)
    {
        // The calendar itself shows today for a date it cannot read.
        s_calendarLogger.log(lum::base::logging::LevelWarn,
                             CStringUtf8("Calendar date not read: ") + e.what());
    }
}

void CCalendarPanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    // Either mouse button closes the panel, and so does a press on the panel's own area around the
    // calendar.
    if (m_calendar.isWindow() && !m_calendar.windowRect().contains(pos))
        ClosePanel(kCloseResult);
}

void CCalendarPanel::ClosePanel(int result)
{
    // The first result is kept: a negative value means none is recorded yet, and later calls do
    // not overwrite it, though the base still receives theirs.
    if (m_closeResult < 0)
        m_closeResult = result;
    gui::CWidgetPokerPanel::ClosePanel(result);
}

void CCalendarPanel::buttonClicked(scl::IButton* pressed)
{
    if (pressed == nullptr || !m_calendar.isWindow())
        return;
    switch (scl::WIN(pressed)->ctrlID())
    {
    case kCloseResult:
        ClosePanel(kCloseResult);
        return;
    case kPrevMonthId:
        // The step buttons move only the calendar; the lists are brought up to date by
        // calendarPageChanged().
        m_calendar.showPreviousMonth(true);
        return;
    case kNextMonthId:
        m_calendar.showNextMonth(true);
        return;
    case kPrevYearId:
        m_calendar.showPreviousYear(true);
        return;
    case kNextYearId:
        m_calendar.showNextYear(true);
        return;
    default:
    {
        CStringUtf8 caption;
        scl::WIN(pressed)->getText(caption);
        showInformation("Not implemented yet!", caption);
        return;
    }
    }
}

void CCalendarPanel::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    // A negative index means no item is selected, so there is no item data to read.
    if (index < 0 || sender == nullptr || !m_calendar.isWindow())
        return;
    // The value comes from the item data because the index differs from it: index 0 of the year
    // list stands for kFirstYear.
    if (sender == &m_cmbMonth)
        m_calendar.setMonthShown(int(m_cmbMonth.itemData(index)));
    else if (sender == &m_cmbYear)
        m_calendar.setYearShown(int(m_cmbYear.itemData(index)));
}

void CCalendarPanel::calendarPageChanged(scl::CCalendar* calendar, int year, int month)
{
    if (calendar != &m_calendar)
        return;
    selectData(m_cmbMonth, month);
    selectData(m_cmbYear, year);
}

void CCalendarPanel::calendarSelectionChanged(scl::CCalendar* calendar, const CStringUtf8& date)
{
    if (calendar != &m_calendar)
        return;
    // The lists are updated first and the callback runs last, so nothing of the panel is used
    // after it returns. Closing is left to calendarClicked().
    followDate(date);
    // A panel made without a callback reports nothing.
    if (m_onDateSelected)
        m_onDateSelected(date);
}

void CCalendarPanel::calendarClicked(scl::CCalendar* calendar)
{
    if (calendar == &m_calendar)
        ClosePanel(kCloseResult);
}

} // namespace Poker::forms
