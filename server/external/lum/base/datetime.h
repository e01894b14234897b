#pragma once

// Date-time texts "YYYY-MM-DD HH:MM:SS" in UTC, the null date-time
// "0000-00-00 00:00:00", and a microsecond clock.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <ctime>

namespace lum::base
{

// Source of the current time; tests inject their own.
class IClock
{
public:
    virtual ~IClock() = default;
    // Microseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t nowMicroseconds() const = 0;
};

// The system's time of day.
class CSystemClock : public IClock
{
public:
    int64_t nowMicroseconds() const override;
};

// The process-wide system clock.
const IClock& systemClock();

// The current UTC time in whole seconds as a date-time text.
CStringUtf8 utcNowAsString(const IClock& clock = systemClock());
CStringUtf8 utcNowString(const IClock& clock = systemClock());
// The date-time text of a count of seconds since 1970 (UTC).
CStringUtf8 utcStringFromSeconds(int64_t secondsSince1970);

// The shared null date-time, and a new string holding it.
const CStringUtf8& emptyDateTime();
CStringUtf8 nullDateTime();
bool isNullDateTime(const CStringUtf8& text);

// Parses a date-time text; the null date-time gives a structure of zeros.
// Throws ELogicError "Wrong date time format: <text>".
std::tm parseDateTime(const CStringUtf8& text);
// The text of a broken-down time; all fields zero give the null date-time.
CStringUtf8 formatDateTime(const std::tm& time);

// The text moved by a number of seconds; the null date-time stays null.
CStringUtf8 addSecondsToDateTime(const CStringUtf8& text, int64_t seconds);
CStringUtf8 addHoursToDateTime(const CStringUtf8& text, int64_t hours);
// Whole seconds of the milliseconds (truncated towards zero), in place.
void addMillisecondsToDateTime(CStringUtf8& text, int64_t milliseconds);
void subtractMillisecondsFromDateTime(CStringUtf8& text, int64_t milliseconds);

// Seconds a - b (64-bit: the null date-time lies far before any real date).
int64_t timeDiff(const CStringUtf8& a, const CStringUtf8& b);
// timeDiff(a, b) * 1000.
int64_t timeDiffMs(const CStringUtf8& a, const CStringUtf8& b);

bool isLeapYear(uint16_t year);
bool isValidDate(uint16_t year, uint16_t month, uint16_t day);
// The value of count decimal digits, or 0xFFFFFFFF when a byte is not a digit.
uint32_t parseDecimalDigits(const char* digits, size_t count);

// Hours, minutes and seconds of a count of seconds (other fields 0), and back.
std::tm secondsToTime(int32_t seconds);
int32_t timeToSeconds(const std::tm& time);
// "M:SS", e.g. 75 gives "1:15".
CStringUtf8 secondsToMinutesText(int32_t seconds);

// Seconds west of UTC of the local zone, and whether it has daylight-saving time.
int64_t timezoneOffset();
bool isDaylightSaving();

// Microseconds since 1970 from the system's time of day.
int64_t currentTimeMicroseconds();
// The unit of currentTimeMicroseconds per second (1000000).
int32_t ticksPerSecond();

} // namespace lum::base
