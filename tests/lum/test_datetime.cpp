#include "lum/base/datetime.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

using namespace lum::base;

namespace
{

class CFixedClock : public IClock
{
public:
    explicit CFixedClock(int64_t micros) : m_micros(micros) {}
    int64_t nowMicroseconds() const override { return m_micros; }

private:
    int64_t m_micros;
};

struct ParseCase
{
    const char* text;
    bool accepted;
    int year, month, day, hour, minute, second; // as stored in the structure
};

std::ostream& operator<<(std::ostream& o, const ParseCase& c)
{
    return o << "\"" << c.text << "\"";
}

ParseCase refused(const char* text)
{
    return ParseCase{text, false, 0, 0, 0, 0, 0, 0};
}

class ParseDateTime : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseDateTime, FieldsOrExactError)
{
    const ParseCase& c = GetParam();
    if (!c.accepted)
    {
        try
        {
            parseDateTime(c.text);
            FAIL();
        }
        catch (const ELogicError& e)
        {
            EXPECT_EQ(e.message(), CStringUtf8("Wrong date time format: ") + c.text);
        }
        return;
    }
    const std::tm t = parseDateTime(c.text);
    EXPECT_EQ(t.tm_year, c.year);
    EXPECT_EQ(t.tm_mon, c.month);
    EXPECT_EQ(t.tm_mday, c.day);
    EXPECT_EQ(t.tm_hour, c.hour);
    EXPECT_EQ(t.tm_min, c.minute);
    EXPECT_EQ(t.tm_sec, c.second);
    EXPECT_EQ(t.tm_wday, 0);
    EXPECT_EQ(t.tm_isdst, c.year == 0 && c.day == 0 ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseDateTime,
                         ::testing::Values(ParseCase{"2019-07-04 18:30:00", true, 119, 6, 4, 18, 30, 0},
                                           ParseCase{"2020-02-29 00:00:00", true, 120, 1, 29, 0, 0, 0},
                                           ParseCase{"2000-02-29 23:59:59", true, 100, 1, 29, 23, 59, 59},
                                           ParseCase{"1901-01-01 00:00:00", true, 1, 0, 1, 0, 0, 0},
                                           ParseCase{"2020-01-01T10:20:30", true, 120, 0, 1, 10, 20, 30},
                                           ParseCase{"2020-12-31 99:99:99", true, 120, 11, 31, 99, 99, 99},
                                           ParseCase{"0000-00-00 00:00:00", true, 0, 0, 0, 0, 0, 0},
                                           refused("2019-02-29 00:00:00"), refused("1900-02-28 00:00:00"),
                                           refused("1900-01-01 00:00:00"), refused("1800-01-01 00:00:00"),
                                           refused("2100-02-29 00:00:00"), refused("2020-01-01 1:20:30"),
                                           refused("2020-13-01 00:00:00"), refused("2020-04-31 00:00:00"),
                                           refused("2020-00-10 00:00:00"), refused("2020-01-00 00:00:00"),
                                           refused("2020/01/01 00:00:00"), refused("2020-01-01 0a:00:00"),
                                           refused(""), refused("2020-01-01 00:00:000")));

TEST(FormatDateTime, PadsFieldsButNotTheYear)
{
    std::tm t{};
    t.tm_year = 999 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 3;
    t.tm_min = 4;
    t.tm_sec = 5;
    EXPECT_EQ(formatDateTime(t), "999-01-02 03:04:05");
    t.tm_year = 119;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 10;
    EXPECT_EQ(formatDateTime(t), "2019-12-31 23:59:10");
    EXPECT_EQ(formatDateTime(std::tm{}), "0000-00-00 00:00:00");
    EXPECT_EQ(formatDateTime(parseDateTime("2019-07-04 18:30:00")), "2019-07-04 18:30:00");
}

struct AddCase
{
    const char* text;
    int64_t seconds;
    const char* expected;
};

std::ostream& operator<<(std::ostream& o, const AddCase& c)
{
    return o << "\"" << c.text << "\" + " << c.seconds;
}

class AddSeconds : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(AddSeconds, MovesTheText)
{
    EXPECT_EQ(addSecondsToDateTime(GetParam().text, GetParam().seconds), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddSeconds,
                         ::testing::Values(AddCase{"2019-12-31 12:00:00", 86400, "2020-01-01 12:00:00"},
                                           AddCase{"2020-02-28 23:59:59", 1, "2020-02-29 00:00:00"},
                                           AddCase{"2019-02-28 23:59:59", 1, "2019-03-01 00:00:00"},
                                           AddCase{"2020-03-01 00:00:00", -1, "2020-02-29 23:59:59"},
                                           AddCase{"1970-01-01 00:00:00", -1, "1969-12-31 23:59:59"},
                                           AddCase{"1901-01-01 00:00:00", -1, "1900-12-31 23:59:59"},
                                           AddCase{"1901-12-13 20:45:52", -1,
                                                   "1901-12-13 20:45:51"}, // below the 32-bit limit
                                           AddCase{"2038-01-19 03:14:07", 1, "2038-01-19 03:14:08"},
                                           AddCase{"2020-01-01 99:00:00", 0, "2020-01-05 03:00:00"},
                                           AddCase{"0000-00-00 00:00:00", 12345, "0000-00-00 00:00:00"},
                                           AddCase{"2020-01-01 00:00:00", LLONG_MAX, "0000-00-00 00:00:00"},
                                           AddCase{"2020-01-01 00:00:00", LLONG_MIN, "0000-00-00 00:00:00"}));

TEST(AddSeconds, MalformedTextRaises)
{
    EXPECT_THROW(addSecondsToDateTime("2019-02-29 00:00:00", 1), ELogicError);
    EXPECT_THROW(addHoursToDateTime("garbage", 1), ELogicError);
    EXPECT_THROW(addHoursToDateTime("garbage", LLONG_MAX), ELogicError);
}

TEST(AddSeconds, HoursAndMilliseconds)
{
    EXPECT_EQ(addHoursToDateTime("2020-01-01 00:00:00", 25), "2020-01-02 01:00:00");
    EXPECT_EQ(addHoursToDateTime("2020-01-01 00:00:00", -24), "2019-12-31 00:00:00");
    EXPECT_EQ(addHoursToDateTime("0000-00-00 00:00:00", LLONG_MAX), "0000-00-00 00:00:00");

    CStringUtf8 t("2020-01-01 00:00:10");
    subtractMillisecondsFromDateTime(t, 1999);
    EXPECT_EQ(t, "2020-01-01 00:00:09");
    addMillisecondsToDateTime(t, 2999);
    EXPECT_EQ(t, "2020-01-01 00:00:11");
    addMillisecondsToDateTime(t, -1500);
    EXPECT_EQ(t, "2020-01-01 00:00:10");
    // Beyond the 32-bit range of seconds: still exact.
    addMillisecondsToDateTime(t, int64_t{3000000000} * 1000);
    EXPECT_EQ(t, "2115-01-25 05:20:10");
    CStringUtf8 null = nullDateTime();
    addMillisecondsToDateTime(null, 5000);
    EXPECT_EQ(null, "0000-00-00 00:00:00");
}

TEST(TimeDiff, SecondsAndMilliseconds)
{
    EXPECT_EQ(timeDiff("2019-01-01 00:01:00", "2019-01-01 00:00:00"), 60);
    EXPECT_EQ(timeDiffMs("2019-01-01 00:01:00", "2019-01-01 00:00:00"), 60000);
    EXPECT_EQ(timeDiff("2019-01-01 00:00:00", "2019-01-01 00:01:00"), -60);
    EXPECT_EQ(timeDiff("2021-01-01 00:00:00", "2020-01-01 00:00:00"), 366 * 86400);
    EXPECT_EQ(timeDiff("1970-01-01 00:00:00", "1969-12-31 23:59:59"), 1);
    EXPECT_THROW(timeDiff("2019-01-01", "2019-01-01 00:00:00"), ELogicError);
}

TEST(TimeDiff, NullDateTimeDoesNotOverflow)
{
    // The null date-time reads as 1899-12-31 00:00:00, far beyond 32 bits from today.
    const int64_t d = timeDiff("2019-01-01 00:00:00", "0000-00-00 00:00:00");
    EXPECT_EQ(d, int64_t{43465} * 86400);
    EXPECT_GT(d, INT32_MAX);
    EXPECT_EQ(timeDiffMs("0000-00-00 00:00:00", "2019-01-01 00:00:00"), -d * 1000);
    EXPECT_EQ(timeDiff("0000-00-00 00:00:00", "0000-00-00 00:00:00"), 0);
}

TEST(CalendarHelpers, LeapYearsAndDates)
{
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2019));
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    EXPECT_FALSE(isValidDate(2023, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 1, 1));
    EXPECT_FALSE(isValidDate(2020, 12, 32));
    EXPECT_EQ(parseDecimalDigits("0042", 4), 42u);
    EXPECT_EQ(parseDecimalDigits("4a", 2), 0xFFFFFFFFu);
    EXPECT_EQ(parseDecimalDigits("", 0), 0u);
}

TEST(CalendarHelpers, SecondsAndMinutesTexts)
{
    const std::tm t = secondsToTime(3725);
    EXPECT_EQ(t.tm_hour, 1);
    EXPECT_EQ(t.tm_min, 2);
    EXPECT_EQ(t.tm_sec, 5);
    EXPECT_EQ(t.tm_mday, 0);
    EXPECT_EQ(timeToSeconds(t), 3725);
    EXPECT_EQ(secondsToMinutesText(75), "1:15");
    EXPECT_EQ(secondsToMinutesText(5), "0:05");
    EXPECT_EQ(secondsToMinutesText(600), "10:00");
    EXPECT_EQ(secondsToMinutesText(-75), "-1:-15");
}

TEST(Clock, NowComesFromTheClock)
{
    EXPECT_EQ(utcNowAsString(CFixedClock(1562265000LL * 1000000 + 999999)), "2019-07-04 18:30:00");
    EXPECT_EQ(utcNowString(CFixedClock(0)), "1970-01-01 00:00:00");
    EXPECT_EQ(utcNowString(CFixedClock(-1)), "1969-12-31 23:59:59");
    // Even the last microsecond of the 64-bit clock converts.
    EXPECT_TRUE(utcNowAsString(CFixedClock(LLONG_MAX)).startsWith(CStringUtf8("294247-01-10 04:00:54")));
    EXPECT_EQ(ticksPerSecond(), 1000000);
    EXPECT_GT(currentTimeMicroseconds(), int64_t{1600000000} * 1000000);
    EXPECT_EQ(utcNowAsString().size(), 19u);
}

TEST(Clock, NullDateTimeIsShared)
{
    EXPECT_EQ(&emptyDateTime(), &emptyDateTime());
    EXPECT_EQ(emptyDateTime(), "0000-00-00 00:00:00");
    EXPECT_EQ(nullDateTime(), emptyDateTime());
    EXPECT_TRUE(isNullDateTime(nullDateTime()));
}

TEST(Clock, TimeZoneFollowsTheEnvironment)
{
    const char* old = getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(timezoneOffset(), 0);
    EXPECT_FALSE(isDaylightSaving());
    setenv("TZ", "EST5EDT", 1);
    EXPECT_EQ(timezoneOffset(), 5 * 3600);
    EXPECT_TRUE(isDaylightSaving());
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
