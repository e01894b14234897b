#include "lum/base/datetime.h"

#include "lum/base/eexception.h"

#include <cstdio>
#include <sys/time.h>

namespace lum::base
{

namespace
{

constexpr const char kNullDateTime[] = "0000-00-00 00:00:00";
constexpr int64_t kSecondsPerDay = 86400;

[[noreturn]] void throwWrongFormat(const CStringUtf8& text)
{
    throw ELogicError("Wrong date time format: " + text);
}

// Days from 1970-01-01 to the first of the given month of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int64_t month)
{
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The broken-down time read as UTC, normalising out-of-range fields as timegm does.
int64_t utcSeconds(const std::tm& t)
{
    int64_t year = static_cast<int64_t>(t.tm_year) + 1900;
    int64_t month = t.tm_mon; // 0-11 after normalising
    year += month / 12;
    month %= 12;
    if (month < 0)
    {
        month += 12;
        --year;
    }
    const int64_t days = daysFromCivil(year, month + 1) + (static_cast<int64_t>(t.tm_mday) - 1);
    return days * kSecondsPerDay + static_cast<int64_t>(t.tm_hour) * 3600 +
           static_cast<int64_t>(t.tm_min) * 60 + t.tm_sec;
}

bool isAllZero(const std::tm& t)
{
    return t.tm_sec == 0 && t.tm_min == 0 && t.tm_hour == 0 && t.tm_mday == 0 && t.tm_mon == 0 &&
           t.tm_year == 0 && t.tm_wday == 0 && t.tm_yday == 0 && t.tm_isdst == 0;
}

void appendTwoDigits(CStringUtf8& out, int value)
{
    if (value <= 9)
        out.appendAsciiChar('0');
    out += CStringUtf8::fromInt32(value);
}

} // namespace

int64_t CSystemClock::nowMicroseconds() const
{
    return currentTimeMicroseconds();
}

const IClock& systemClock()
{
    static const CSystemClock clock;
    return clock;
}

CStringUtf8 utcNowAsString(const IClock& clock)
{
    const int64_t micros = clock.nowMicroseconds();
    // Whole seconds, rounded down also before 1970.
    const int64_t seconds = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    const time_t now = static_cast<time_t>(seconds);
    std::tm t{};
    if (!gmtime_r(&now, &t))
        throw ELogicError("The call to gmtime_r in utcNowAsString() has failed.");
    return formatDateTime(t);
}

CStringUtf8 utcNowString(const IClock& clock)
{
    return utcNowAsString(clock);
}

CStringUtf8 utcStringFromSeconds(int64_t secondsSince1970)
{
    const time_t value = static_cast<time_t>(secondsSince1970);
    std::tm t{};
    if (!gmtime_r(&value, &t))
        return nullDateTime();
    return formatDateTime(t);
}

const CStringUtf8& emptyDateTime()
{
    static const CStringUtf8 nullText(kNullDateTime);
    return nullText;
}

CStringUtf8 nullDateTime()
{
    return CStringUtf8(kNullDateTime);
}

bool isNullDateTime(const CStringUtf8& text)
{
    return text == kNullDateTime;
}

bool isLeapYear(uint16_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isValidDate(uint16_t year, uint16_t month, uint16_t day)
{
    static constexpr uint16_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1901 || month == 0 || month > 12 || day == 0)
        return false;
    const uint16_t length = (month == 2 && isLeapYear(year)) ? 29 : kMonthDays[month - 1];
    return day <= length;
}

uint32_t parseDecimalDigits(const char* digits, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const char c = digits[i];
        if (c < '0' || c > '9')
            return 0xFFFFFFFFu;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

std::tm parseDateTime(const CStringUtf8& text)
{
    std::tm t{};
    if (text == kNullDateTime)
        return t;
    const char* p = text.c_str();
    if (text.size() != 19 || p[4] != '-' || p[7] != '-')
        throwWrongFormat(text);
    const uint32_t year = parseDecimalDigits(p, 4);
    const uint32_t month = parseDecimalDigits(p + 5, 2);
    const uint32_t day = parseDecimalDigits(p + 8, 2);
    const uint32_t hour = parseDecimalDigits(p + 11, 2);
    const uint32_t minute = parseDecimalDigits(p + 14, 2);
    const uint32_t second = parseDecimalDigits(p + 17, 2);
    constexpr uint32_t kInvalid = 0xFFFFFFFFu;
    if (year == kInvalid || month == kInvalid || day == kInvalid || hour == kInvalid || minute == kInvalid ||
        second == kInvalid)
        throwWrongFormat(text);
    if (!isValidDate(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day)))
        throwWrongFormat(text);
    t.tm_year = static_cast<int>(year) - 1900;
    t.tm_mon = static_cast<int>(month) - 1;
    t.tm_mday = static_cast<int>(day);
    t.tm_hour = static_cast<int>(hour);
    t.tm_min = static_cast<int>(minute);
    t.tm_sec = static_cast<int>(second);
    t.tm_wday = 0;
    t.tm_yday = 0;
    t.tm_isdst = -1;
    return t;
}

CStringUtf8 formatDateTime(const std::tm& t)
{
    if (isAllZero(t))
        return nullDateTime();
    CStringUtf8 out(static_cast<size_t>(20));
    out += CStringUtf8::fromInt64(static_cast<int64_t>(t.tm_year) + 1900);
    out.appendAsciiChar('-');
    appendTwoDigits(out, t.tm_mon + 1);
    out.appendAsciiChar('-');
    appendTwoDigits(out, t.tm_mday);
    out.appendAsciiChar(' ');
    appendTwoDigits(out, t.tm_hour);
    out.appendAsciiChar(':');
    appendTwoDigits(out, t.tm_min);
    out.appendAsciiChar(':');
    appendTwoDigits(out, t.tm_sec);
    return out;
}

CStringUtf8 addSecondsToDateTime(const CStringUtf8& text, int64_t seconds)
{
    if (text == kNullDateTime)
        return nullDateTime();
    const std::tm parsed = parseDateTime(text);
    int64_t moved = 0;
    if (__builtin_add_overflow(utcSeconds(parsed), seconds, &moved))
        return nullDateTime();
    return utcStringFromSeconds(moved);
}

CStringUtf8 addHoursToDateTime(const CStringUtf8& text, int64_t hours)
{
    int64_t seconds = 0;
    if (!__builtin_mul_overflow(hours, int64_t{3600}, &seconds))
        return addSecondsToDateTime(text, seconds);
    // Out of any representable range: a malformed text still raises its error.
    if (text != kNullDateTime)
        parseDateTime(text);
    return nullDateTime();
}

void addMillisecondsToDateTime(CStringUtf8& text, int64_t milliseconds)
{
    text = addSecondsToDateTime(text, milliseconds / 1000);
}

void subtractMillisecondsFromDateTime(CStringUtf8& text, int64_t milliseconds)
{
    text = addSecondsToDateTime(text, -(milliseconds / 1000));
}

int64_t timeDiff(const CStringUtf8& a, const CStringUtf8& b)
{
    // The UTC reading of a parsed text cannot fail here, so "timeDiff wrong argument" is never needed.
    return utcSeconds(parseDateTime(a)) - utcSeconds(parseDateTime(b));
}

int64_t timeDiffMs(const CStringUtf8& a, const CStringUtf8& b)
{
    return timeDiff(a, b) * 1000;
}

std::tm secondsToTime(int32_t seconds)
{
    std::tm t{};
    t.tm_hour = seconds / 3600;
    t.tm_min = (seconds % 3600) / 60;
    t.tm_sec = seconds % 60;
    return t;
}

int32_t timeToSeconds(const std::tm& t)
{
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

CStringUtf8 secondsToMinutesText(int32_t seconds)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d:%.2d", seconds / 60, seconds % 60);
    return CStringUtf8(buffer);
}

int64_t timezoneOffset()
{
    tzset();
    return static_cast<int64_t>(timezone);
}

bool isDaylightSaving()
{
    tzset();
    return daylight != 0;
}

int64_t currentTimeMicroseconds()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int32_t ticksPerSecond()
{
    return 1000000;
}

} // namespace lum::base
