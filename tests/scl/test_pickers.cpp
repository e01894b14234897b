// Date-time pickers, calendars and the selection area: zones, formats, field changes,
// re-creation, navigation bars, square frames, drags and keys.
#include "uitestutil.h"

#include "scl/private/qtselectionarea.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cselectionarea.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace pickerstest
{

// Pins the local zone for one test and restores it.
class CZone
{
public:
    // In a POSIX TZ text the sign is reversed: UTC-3 means three hours ahead of UTC. The variable
    // belongs to the whole process, so two of these must not overlap in different threads.
    explicit CZone(const char* tz)
    {
        // The text behind this pointer may change with the next setenv, so it is copied before the
        // variable is overwritten.
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; changing the variable alone need not change the zone
        // in use.
        tzset();
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the zone
    // does not leak into later tests.
    ~CZone()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Tells a variable that was not set from one that was set to an empty text; the first has to
    // be removed again, not set.
    bool m_had = false;
    std::string m_old;
};

// Stands still at the value given, so a test can foresee what a picker shows as now. The unit is
// microseconds.
class CFixedClock : public lum::base::IClock
{
public:
    int64_t value = 0;
    int64_t nowMicroseconds() const override { return value; }
};

class CPickerListener : public IDateTimePickerEvents
{
public:
    int dates = 0;
    int times = 0;
    int any = 0;
    void dateChanged(IDateTimePicker*) override { ++dates; }
    void timeChanged(IDateTimePicker*) override { ++times; }
    void dateTimeChanged(IDateTimePicker*) override { ++any; }
};

class Picker : public ::testing::Test
{
protected:
    // Date and time formats come from the default locale, so it is fixed before any picker is
    // made.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        form = scltest::makeForm(400, 300);
    }
    void TearDown() override
    {
        // The picker was created inside the form, so it goes first.
        picker.reset();
        form.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Replaces the picker of an earlier call, so pointers taken from that one, its editor
    // included, are no longer valid.
    CWidgetDateTimePicker* make(int mode)
    {
        picker = std::make_unique<CWidgetDateTimePicker>(&listener, mode);
        picker->create(form.get(), CPosition(10, 10, 180, 24), scltest::testFont(), 0, 7);
        return picker.get();
    }

    std::unique_ptr<scltest::CTestWindow> form;
    std::unique_ptr<CWidgetDateTimePicker> picker;
    // Declared last and therefore destroyed first, while the picker knows its address. This works
    // because TearDown has already deleted the picker.
    CPickerListener listener;
};

TEST_F(Picker, UtcLateEveningShowsTheNextDayInAZoneAhead)
{
    // Three hours ahead: 23:30 UTC on 10 March is 02:30 on 11 March local time, so the date shown
    // differs from the one in the text.
    CZone zone("UTC-3");
    make(IDateTimePicker::kDate);
    ASSERT_TRUE(picker->setDateTimeUtc("2024-03-10 23:30:00"));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-03-11"));
    // A text that does not parse changes nothing.
    EXPECT_FALSE(picker->setDateTimeUtc("10/03/2024"));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-03-11"));
    EXPECT_GT(listener.dates, 0);
}

TEST_F(Picker, UtcOfALocalNoonTwoHoursAhead)
{
    CZone zone("UTC-2");
    make(IDateTimePicker::kDateTime);
    // A QDateTime built from a date and a time alone is local time; two hours ahead, noon is 10:00
    // UTC.
    picker->setDateTime(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    EXPECT_EQ(picker->dateTimeUtc(), CStringUtf8("2024-06-01 10:00:00"));
    EXPECT_EQ(picker->dateTimeIso(), CStringUtf8("2024-06-01 12:00:00"));
    // The time mode takes only the time of a UTC text.
    make(IDateTimePicker::kTime);
    ASSERT_TRUE(picker->setDateTimeUtc("2001-01-01T08:15:00"));
    // 08:15 UTC plus two hours. The text above also shows that a T between date and time is
    // accepted.
    EXPECT_EQ(picker->timeIso(), CStringUtf8("10:15:00"));
}

TEST_F(Picker, FieldReplacementsFollowTheCalendarAndTheMode)
{
    make(IDateTimePicker::kDate);
    picker->setDate(QDate(2024, 4, 10));
    // Replacing one field refuses a date that does not exist and leaves the value as it was.
    // Setting day, month and year together shortens the day instead, so 31 April becomes 30 April.
    EXPECT_FALSE(picker->replaceDay(31));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-04-10"));
    EXPECT_TRUE(picker->setDayMonthYear(31, 4, 2024));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-04-30"));
    // Only the day is shortened; a month of 13 is refused.
    EXPECT_FALSE(picker->setDayMonthYear(1, 13, 2024));
    // The picker is in date mode, so it has no hour to replace.
    EXPECT_FALSE(picker->replaceHour(5));
    EXPECT_FALSE(picker->replaceMonth("x"));
    // 30 February does not exist; 29 February only in a leap year.
    EXPECT_FALSE(picker->replaceMonth("2"));
    // The order matters: the day has to be 29 before the month can become February, since 30
    // February was refused just above.
    EXPECT_TRUE(picker->replaceDay("29"));
    EXPECT_TRUE(picker->replaceMonth(2));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-02-29"));
    // 2023 has no 29 February, so the year is refused and the day is not shortened.
    EXPECT_FALSE(picker->replaceYear(2023));
    EXPECT_EQ(picker->dateIso(), CStringUtf8("2024-02-29"));
}

TEST_F(Picker, TimeFieldsZeroTheMillisecondsAndDateTimeKeepsItsTime)
{
    make(IDateTimePicker::kDateTime);
    // Set through the Qt editor directly, to start with 500 milliseconds that the next replacement
    // must clear.
    picker->editor()->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 500)));
    EXPECT_TRUE(picker->replaceSecond(7));
    EXPECT_EQ(picker->editor()->dateTime().time(), QTime(10, 20, 7, 0));
    EXPECT_FALSE(picker->replaceHour(24));
    EXPECT_TRUE(picker->setDayMonthYear(31, 2, 2023));
    // February 2023 has 28 days, so 31 becomes 28, and the time 10:20:07 is carried over
    // untouched.
    EXPECT_EQ(picker->dateTimeIso(), CStringUtf8("2023-02-28 10:20:07"));
}

struct CFormatCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* pattern;
    const char* shortFormat;
    const char* longFormat;
    const char* expected;
};

class PickerFormat : public ::testing::TestWithParam<CFormatCase>
{
};

TEST_P(PickerFormat, LocaleFormatTakesThePatternsLengths)
{
    // The function is static and is given both locale formats, so these cases need neither a
    // widget nor a fixed default locale.
    const CFormatCase& c = GetParam();
    EXPECT_EQ(IDateTimePicker::adaptedDateFormat(c.pattern, c.shortFormat, c.longFormat),
              CStringUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickerFormat,
    ::testing::Values(CFormatCase{"DottedOnSlashed", "dd.MM.yyyy", "dd/MM/yy", "d MMMM yyyy", "dd/MM/yyyy"},
                      CFormatCase{"UsShort", "MM/dd/yyyy", "M/d/yy", "MMMM d, yyyy", "MM/d/yyyy"},
                      CFormatCase{"EmptyKeepsShort", "", "M/d/yy", "MMMM d, yyyy", "M/d/yy"},
                      CFormatCase{"LongMonthTakesLong", "d MMMM yyyy", "M/d/yy", "MMMM d, yyyy",
                                  "MMMM d, yyyy"}),
    [](const ::testing::TestParamInfo<CFormatCase>& info) { return std::string(info.param.name); });

TEST_F(Picker, AdaptsTheCurrentLocalesFormats)
{
    make(IDateTimePicker::kDateTime);
    picker->adaptDateFormat("MM/dd/yyyy");
    EXPECT_EQ(picker->dateFormat(), CStringUtf8("MM/d/yyyy"));
    // Unlike the date, the time does not take over the pattern: the result is the locale's short
    // format. The expected text is read from Qt because its locale data decides it.
    picker->adaptTimeFormat("HH:mm");
    EXPECT_EQ(picker->timeFormat(),
              CStringUtf8(QLocale().timeFormat(QLocale::ShortFormat).toUtf8().constData()));
    EXPECT_EQ(picker->dateTimeFormat(), picker->dateFormat() + " " + picker->timeFormat());
    EXPECT_EQ(picker->editor()->displayFormat().toStdString(), picker->dateTimeFormat().c_str());
}

TEST_F(Picker, FirstCreationShowsNowAndTheValueSurvivesRecreation)
{
    CZone zone("UTC");
    CFixedClock clock;
    // The cast comes before the multiplication because the product does not fit into 32 bits.
    clock.value = int64_t(1718000000) * 1000000; // 2024-06-10 06:13:20 UTC
    picker = std::make_unique<CWidgetDateTimePicker>(&listener, IDateTimePicker::kDateTime);
    // The clock has to be in place before create(), which reads it for the first value. That is
    // why make(), which creates at once, is not used here.
    picker->setClock(&clock);
    picker->create(form.get(), CPosition(10, 10, 180, 24), scltest::testFont(), 0, 7);
    EXPECT_EQ(picker->dateTimeUtc(), CStringUtf8("2024-06-10 06:13:20"));
    ASSERT_TRUE(picker->setDateTimeUtc("1990-07-15 18:45:00"));
    // Kept for comparison only; it must not be followed after the second create().
    QDateTimeEdit* first = picker->editor();
    picker->create(form.get(), CPosition(10, 10, 180, 24), scltest::testFont(), 0, 7);
    EXPECT_NE(picker->editor(), nullptr);
    EXPECT_NE(picker->editor(), first);
    // The clock still says 2024, so getting 1990 back shows that re-creation restores the old
    // value and does not ask for the time again.
    EXPECT_EQ(picker->dateTimeUtc(), CStringUtf8("1990-07-15 18:45:00"));
}

TEST_F(Picker, PopupCalendarTakesThePickersFont)
{
    make(IDateTimePicker::kDate);
    ASSERT_TRUE(picker->editor()->calendarPopup());
    QCalendarWidget* popup = picker->editor()->calendarWidget();
    // Qt gives a calendar widget only while the pop-up is switched on, hence the check before it.
    ASSERT_NE(popup, nullptr);
    picker->setFont(scltest::testFont(17));
    EXPECT_EQ(popup->font().pointSizeF(), picker->font().qFont().pointSizeF());
    EXPECT_EQ(IDateTimePicker::createInstance(3, &listener, 1), nullptr);
}

// One counter serves all three events, so a count of 0 rules out every kind of report at once.
class CCalendarListener : public ICalendarEvents
{
public:
    int calls = 0;
    void calendarPageChanged(CCalendar*, int, int) override { ++calls; }
    void calendarSelectionChanged(CCalendar*, const CStringUtf8&) override { ++calls; }
    void calendarClicked(CCalendar*) override { ++calls; }
};

TEST(Calendar, TextSelectionAndRecreationStaySilent)
{
    auto form = scltest::makeForm(400, 300);
    CCalendarListener listener;
    CCalendar calendar(&listener, false);
    // A calendar not yet created already answers, with this fixed date.
    EXPECT_EQ(calendar.text(), CStringUtf8("1900-01-01 00:00:00"));
    calendar.create(form.get(), CPosition(10, 10, 250, 200), scltest::testFont(), 0, 4);
    calendar.setText("2023-11-05 14:00:00");
    // A calendar holds a date alone, so the 14:00 is dropped and midnight comes back.
    EXPECT_EQ(calendar.text(), CStringUtf8("2023-11-05 00:00:00"));
    EXPECT_EQ(calendar.monthShown(), 11);
    calendar.setText("");
    EXPECT_EQ(calendar.calendar()->selectedDate(), QDate::currentDate());
    calendar.setText("2022-02-02");
    calendar.create(form.get(), CPosition(10, 10, 250, 200), scltest::testFont(), 0, 4);
    EXPECT_EQ(calendar.text(), CStringUtf8("2022-02-02 00:00:00"));
    // The flag decides whether the page change is reported: silent here, and exactly one call for
    // the true below.
    calendar.showNextMonth(false);
    EXPECT_EQ(listener.calls, 0);
    calendar.showNextMonth(true);
    EXPECT_EQ(listener.calls, 1);
}

TEST(Calendar, NavigationBarHeightAndColour)
{
    auto form = scltest::makeForm(400, 300);
    CCalendar calendar(nullptr, false);
    calendar.create(form.get(), CPosition(10, 10, 250, 200), scltest::testFont(), 0, 4);
    // A height of 0 hides the bar and -1 brings it back; a positive height shows it and acts as a
    // minimum.
    calendar.setNavigationBarHeight(0);
    EXPECT_FALSE(calendar.calendar()->isNavigationBarVisible());
    calendar.setNavigationBarHeight(-1);
    EXPECT_TRUE(calendar.calendar()->isNavigationBarVisible());
    calendar.setNavigationBarHeight(30);
    EXPECT_TRUE(calendar.calendar()->isNavigationBarVisible());
    // Found by the object name Qt gives this inner widget; the colour rule below selects it by the
    // same name.
    QWidget* bar = calendar.calendar()->findChild<QWidget*>("qt_calendar_navigationbar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(bar->minimumHeight(), 30);

    EXPECT_EQ(std::string(calendar.styleSheet().c_str()).find("qt_calendar_navigationbar"),
              std::string::npos);
    calendar.setNavigationBarColor(CColor(10, 20, 30));
    const std::string sheet = calendar.styleSheet().c_str();
    const size_t rule =
        sheet.find(" QWidget#qt_calendar_navigationbar { background-color: rgba( 10, 20, 30, 1 ); }");
    ASSERT_NE(rule, std::string::npos);
    // The text searched for begins with a blank, so this is the character before that blank: the
    // new rule must follow a finished one and not land inside it.
    EXPECT_EQ(sheet[rule - 1], '}');
}

class CAreaListener : public ISelectionAreaEvents
{
public:
    int changes = 0;
    void selectionAreaChanged(CSelectionArea*) override { ++changes; }
};

class Selection : public ::testing::Test
{
protected:
    void SetUp() override { form = scltest::makeForm(400, 300); }
    void TearDown() override
    {
        // The area was built on the target and both stand in the form, so they go in the reverse
        // order of their making.
        area.reset();
        target.reset();
        form.reset();
    }
    // The target is created at its place before the area is built on it, since the area takes its
    // frame from the target's rectangle.
    void make(int w, int h)
    {
        target.reset(IStatic::createInstance(0, nullptr));
        CPosition pos(50, 50, w, h);
        pos.fixedWidth = pos.fixedHeight = true;
        target->create(form.get(), pos, "", scltest::testFont(), 0, 2);
        area = std::make_unique<CSelectionArea>(CTRL(target.get()), &listener);
        area->create(form.get(), "", scltest::testFont(), 0, 3);
    }

    std::unique_ptr<scltest::CTestWindow> form;
    std::unique_ptr<IStatic> target;
    std::unique_ptr<CSelectionArea> area;
    CAreaListener listener;
};

TEST_F(Selection, SquarePictureGivesTheWholePicture)
{
    make(100, 100);
    // The frame reaches 2 pixels beyond the picture on each side: 50 - 2 = 48 and 100 + 4 = 104.
    // The selection is given in the frame's own coordinates, so the picture starts at 2, 2.
    EXPECT_EQ(area->windowRect(), CPosition(48, 48, 104, 104));
    EXPECT_EQ(area->selection(), CPosition(2, 2, 100, 100));
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(Selection, OutlineCrawlsOneStepPerTimerTickAndWraps)
{
    make(100, 100);
    QtSelectionArea* label = area->label();
    double total = 0;
    for (qreal v : label->pen().dashPattern())
        total += v;
    // The pattern has to be longer than one step, or the first tick could already wrap and the
    // next check would fail.
    ASSERT_GT(total, 1.0);
    const double before = label->pen().dashOffset();
    // Calls the slot by name and at once, so the test does not wait for the real timer.
    ASSERT_TRUE(QMetaObject::invokeMethod(label, "onTimerFired"));
    EXPECT_DOUBLE_EQ(label->pen().dashOffset(), before + 1);
    // Together with the tick above this makes more steps than the pattern is long, so an offset
    // that only grew would end beyond the total.
    for (int i = 0; i < static_cast<int>(total); ++i)
        QMetaObject::invokeMethod(label, "onTimerFired");
    EXPECT_LT(label->pen().dashOffset(), total);
}

TEST_F(Selection, WidePictureWithASquareMinimumGivesACentredSquare)
{
    make(200, 100);
    area->setMinimumSelectionSize(CSize(40, 40));
    area->resetSelection();
    // The height limits the square to 100; centred in 200 that leaves 50 on the left, plus the 2
    // pixels of margin.
    EXPECT_EQ(area->selection(), CPosition(52, 2, 100, 100));
}

TEST_F(Selection, DraggingTheRightEdgeKeepsItSquare)
{
    make(200, 100);
    area->setMinimumSelectionSize(CSize(40, 40));
    area->resetSelection();
    QtSelectionArea* label = area->label();
    // Frame (50, 0)-(153, 103): the right edge band at its middle.
    EXPECT_EQ(label->hitTest(QPoint(152, 52)), 3);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(152, 52));
    // Built by hand so that it names the left button as held. The pointer goes 20 to the left, so
    // the width falls from 100 to 80 and the height follows.
    QMouseEvent move(QEvent::MouseMove, QPointF(132, 52), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(132, 52));
    EXPECT_EQ(area->selection().width, 80);
    EXPECT_EQ(area->selection().height, 80);
    EXPECT_GT(listener.changes, 0);
    // Not narrower than the minimum, however far the edge goes.
    label->dragStep(3, -500, 0);
    // A step of -500 stops at the minimum of 40, and the height stays equal to the width.
    EXPECT_EQ(area->selection().width, 40);
    EXPECT_EQ(area->selection().height, 40);
    // A right-button press starts no drag.
    QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, QPoint(60, 20));
    EXPECT_FALSE(label->isDragging());
}

// A key press and the top left corner the selection should have after it.
struct CKeyCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int x;
    int y;
};

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class SelectionKeys : public Selection, public ::testing::WithParamInterface<CKeyCase>
{
};

TEST_P(SelectionKeys, KeysMoveTheFrameWithinThePicture)
{
    const CKeyCase& c = GetParam();
    make(200, 100);
    area->setMinimumSelectionSize(CSize(40, 40));
    area->resetSelection();
    QTest::keyClick(area->label(), c.key, c.modifiers);
    EXPECT_EQ(area->selection().topLeft(), CPoint(c.x, c.y));
    // Keys move the frame and never resize it.
    EXPECT_EQ(area->selection().size(), CSize(100, 100));
}

// The frame starts at 52 and may run from 2 to 102, which is 2 + 200 - 100. Right moves it by 1 to
// 53, Ctrl+Left by 10 to 42. It fills the full height, so y stays at 2 and Ctrl+Home and Ctrl+End
// end where Home and End do.
INSTANTIATE_TEST_SUITE_P(Cases, SelectionKeys,
                         ::testing::Values(CKeyCase{"Home", Qt::Key_Home, Qt::NoModifier, 2, 2},
                                           CKeyCase{"End", Qt::Key_End, Qt::NoModifier, 102, 2},
                                           CKeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 102, 2},
                                           CKeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 2, 2},
                                           CKeyCase{"CtrlLeft", Qt::Key_Left, Qt::ControlModifier, 42, 2},
                                           CKeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 53, 2}),
                         [](const ::testing::TestParamInfo<CKeyCase>& info)
                         { return std::string(info.param.name); });

} // namespace pickerstest
