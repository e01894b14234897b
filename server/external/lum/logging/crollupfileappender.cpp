/*
 * Writes records to a file whose name carries a UTC timestamp, and changes to a new file at each
 * period boundary. configure() sets the period and the name template and opens the first file;
 * after that write() compares the clock with m_nextRollSeconds, removes expired files if asked to,
 * rolls, and then writes the record. Boundaries are kept in seconds, periods in milliseconds.
 * write() calls cleanup() and roll() with m_lock held and both take it again, so the lock must
 * allow re-entry.
 */
#include "lum/logging/crollupfileappender.h"

#include "lum/base/conversions.h"
#include "lum/logging/eloggingexception.h"
#include "lum/logging/logclock.h"
#include "lum/system/cdirectoryiterator.h"
#include "lum/system/cmutexguard.h"
#include "lum/system/paths.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace lum::base::logging
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{
bool readDigits(const char* p, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (p[i] < '0' || p[i] > '9')
            return false;
        value = value * 10 + (p[i] - '0');
    }
    return true;
}

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Seconds since 1970 of a "YYYY-MM-DD?HH?MM?SS" text (any separators at 10,
// 13 and 16); false for a text that is no valid date after 1900.
bool toEpochSeconds(const char* text, size_t size, int64_t& seconds)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year, month, day, hour, minute, second;
    // The size is tested first, since the fixed positions that follow may be read only in a text
    // of 19 bytes.
    if (size != 19 || text[4] != '-' || text[7] != '-' || !readDigits(text, 4, year) ||
        !readDigits(text + 5, 2, month) || !readDigits(text + 8, 2, day) || !readDigits(text + 11, 2, hour) ||
        !readDigits(text + 14, 2, minute) || !readDigits(text + 17, 2, second))
        return false;
    if (year <= 1900 || month < 1 || month > 12 || day < 1)
        return false;
    // February has 29 days in 2024 and 2000 but 28 in 2100, which is divisible by 100 and not by
    // 400.
    const int monthDays = days[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
    if (day > monthDays)
        return false;
    struct tm broken = {};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    // timegm() reads the fields as UTC and so reverses fromEpochSeconds(); mktime() would shift
    // the result by the local time zone.
    seconds = static_cast<int64_t>(timegm(&broken));
    return true;
}

CStringUtf8 fromEpochSeconds(int64_t seconds)
{
    const time_t value = static_cast<time_t>(seconds);
    struct tm broken;
    if (gmtime_r(&value, &broken) == nullptr)
        return CStringUtf8("0000-00-00 00:00:00");
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", broken.tm_year + 1900,
                  broken.tm_mon + 1, broken.tm_mday, broken.tm_hour, broken.tm_min, broken.tm_sec);
    return CStringUtf8(text);
}

int64_t nowSeconds()
{
    const int64_t micros = clock().nowMicroseconds();
    // Rounds down for times before 1970 too: -1 microsecond gives -1, where plain division would
    // give 0.
    return micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
}

// Reads "<number><d|h|m>" as milliseconds; throws the given error text otherwise.
int64_t readPeriod(const CStringUtf8& text, const char* what)
{
    const CStringUtf8 trimmed = text.trimmed();
    CStringUtf8 message("CRollupFileAppender: '");
    message += text;
    message += "' is invalid ";
    message += what;
    message += " param";
    if (trimmed.empty() || !trimmed.isAscii())
        throw ELoggingException(message);
    // The text is known to be ASCII here, so its last byte is a whole character. "2h" splits into
    // the number 2 and the unit 3600000, giving 7200000.
    const char unit = trimmed.c_str()[trimmed.size() - 1];
    int64_t unitMs = 0;
    if (unit == 'd')
        unitMs = 86400000;
    else if (unit == 'h')
        unitMs = 3600000;
    else if (unit == 'm')
        unitMs = 60000;
    else
        throw ELoggingException(message);
    const CStringUtf8 digits(trimmed.c_str(), trimmed.c_str() + trimmed.size() - 1);
    const auto number = static_cast<int32_t>(digits.toUInt32(10));
    // The product is formed in 64 bits, where an int32_t number of days cannot overflow.
    const int64_t period = static_cast<int64_t>(number) * unitMs;
    // One minute is the minimum. This rejects "0d" and also keeps the divisor in setPeriod() from
    // being zero.
    if (period < 60000)
        throw ELoggingException(message);
    return period;
}
} // namespace

CRollupFileAppender::CRollupFileAppender(const CStringUtf8& name, int level, const CStringUtf8& baseDirectory)
    : CFileAppender(name, level, baseDirectory), m_nextRollTime("0000-00-00 00:00:00")
{
}

void CRollupFileAppender::setPeriod(const CStringUtf8& text)
{
    const int64_t period = readPeriod(text, "every");
    const int64_t now = nowSeconds();
    const int64_t p = period / 1000;
    // Gives the first multiple of the period after now, counted from 1970. With p = 86400 and now
    // = 100000 the result is 172800, so daily files change at midnight UTC; a now exactly on a
    // boundary yields the following one.
    const int64_t next = (now / p + 1) * p;
    CMutexGuard guard(m_lock);
    m_period = period;
    m_nextRollSeconds = next;
    m_nextRollTime = fromEpochSeconds(next);
    m_periodText = text.trimmed();
}

void CRollupFileAppender::setCleanupPeriod(const CStringUtf8& text)
{
    const int64_t period = readPeriod(text, "logsCleanupPeriod");
    CMutexGuard guard(m_lock);
    m_cleanupPeriod = period;
    m_cleanupText = text.trimmed();
}

void CRollupFileAppender::configure(const lum::base::xml::CXmlElem& element)
{
    readCommonAttributes(element);
    setPeriod(element.attribute("every").value());
    if (element.hasAttribute("logs-cleanup-period"))
    {
        setCleanupPeriod(element.attribute("logs-cleanup-period").value());
        m_cleanupOn = true;
    }
    else
    {
        m_cleanupOn = false;
    }
    splitFileName(element.attribute("file-name").value(), m_directory, m_fileName);
    // Without the placeholder every period would have the same file name, and cleanup() could not
    // recognise the files.
    if (std::strstr(m_fileName.c_str(), "%1") == nullptr)
        throw ELoggingException("Rollup file name must contains template part '%1' for timestamp.");
    // The first file is stamped with the current time; later ones get the boundary at which they
    // were due.
    openStamped(utcNow());
}

void CRollupFileAppender::setDefaults()
{
    CFileAppender::setDefaults();
    setPeriod("1d");
    m_cleanupOn = false;
}

void CRollupFileAppender::save(lum::base::xml::CXmlWriter& writer)
{
    saveCommonAttributes(writer);
    writer.writeAttribute("every", m_periodText);
    if (m_cleanupOn)
        writer.writeAttribute("logs-cleanup-period", m_cleanupText);
}

CStringUtf8 CRollupFileAppender::directoryPrefix() const
{
    CStringUtf8 prefix = m_directory;
    if (!prefix.empty())
        prefix += "/";
    return prefix;
}

CStringUtf8 CRollupFileAppender::stampedName(const CStringUtf8& timeText) const
{
    // Turns "2024-03-05 14:00:00" into "2024-03-05_14-00-00", the form that matchStamped()
    // expects. A change here has to be made there as well.
    CStringUtf8 stamp = timeText.replaced(' ', '_').replaced(':', '-');
    return lum::base::formatPlaceholders(m_fileName, stamp);
}

void CRollupFileAppender::openStamped(const CStringUtf8& timeText)
{
    const CStringUtf8 name = stampedName(timeText);
    CStringUtf8 path = directoryPrefix();
    path += name;
    open(path);
    // Set only after open() has returned, so cleanup() does not protect a file that failed to
    // open.
    m_currentName = name;
}

void CRollupFileAppender::roll()
{
    CMutexGuard guard(m_lock);
    openStamped(m_nextRollTime);
    // The boundary moves on after the file is open; if opening throws, it stays due and the next
    // write() tries again.
    m_nextRollSeconds += m_period / 1000;
    m_nextRollTime = fromEpochSeconds(m_nextRollSeconds);
}

// Walks template and file name together and accepts only a complete match. For "app-%1.log" the
// name "app-2024-03-05_14-00-00.log" yields the 19 characters of the stamp.
bool CRollupFileAppender::matchStamped(const CStringUtf8& fileName, CStringUtf8& stamp) const
{
    const char* t = m_fileName.c_str();
    const char* n = fileName.c_str();
    bool sawStamp = false;
    while (*t != '\0')
    {
        if (t[0] == '%' && t[1] == '1')
        {
            // NNNN-NN-NN_NN-NN-NN
            static const char form[] = "0000-00-00_00-00-00";
            for (int i = 0; i < 19; ++i)
            {
                const bool digitWanted = form[i] == '0';
                const char c = n[i];
                // A name that ends early fails here at its terminating zero, so nothing beyond it
                // is read.
                if (digitWanted ? (c < '0' || c > '9') : c != form[i])
                    return false;
            }
            stamp = CStringUtf8(n, n + 19);
            n += 19;
            t += 2;
            sawStamp = true;
            continue;
        }
        if (*t != *n)
            return false;
        ++t;
        ++n;
    }
    return sawStamp && *n == '\0';
}

CStringUtf8 CRollupFileAppender::resolvedDirectory() const
{
    CStringUtf8 directory = m_directory;
    // Only a relative directory is placed under the base: "logs" with base "/srv/app" becomes
    // "/srv/app/logs".
    if (!directory.empty() && directory.c_str()[0] != '/' && !baseDirectory().empty())
    {
        directory = baseDirectory();
        directory += "/";
        directory += m_directory;
    }
    if (directory.empty())
        return CStringUtf8(".");
    if (directory.c_str()[0] == '.')
        return lum::base::system::absolutePath(directory);
    return directory;
}

void CRollupFileAppender::cleanup()
{
    CMutexGuard guard(m_lock);
    const int64_t now = nowSeconds();
    const CStringUtf8 directory = resolvedDirectory();
    for (lum::base::system::CDirectoryIterator it(directory); !it.atEnd(); it.next())
    {
        CStringUtf8 stamp;
        if (!matchStamped(it.name(), stamp))
            continue;
        // The file being written is never removed.
        if (it.name() == m_currentName)
            continue;
        int64_t stampSeconds = 0;
        if (!toEpochSeconds(stamp.c_str(), stamp.size(), stampSeconds))
            continue; // not a date: not one of ours
        // Age counts from the stamp in the name, not from the last write. With a period of one
        // day, a stamp 90000 seconds old gives 90000000, which is over 86400000, and the file is
        // removed.
        if ((now - stampSeconds) * 1000 >= m_cleanupPeriod)
            lum::base::system::removeFile(directory, it.name());
    }
}

void CRollupFileAppender::write(const char* text, size_t length, int level)
{
    (void)level;
    CMutexGuard guard(m_lock);
    try
    {
        const int64_t now = nowSeconds();
        const int64_t p = m_period / 1000;
        if (p > 0 && now >= m_nextRollSeconds + static_cast<int64_t>(MaxMissedPeriods) * p)
        {
            // Far behind (clock jump, long sleep): go straight to the current period.
            m_nextRollSeconds = (now / p) * p;
            m_nextRollTime = fromEpochSeconds(m_nextRollSeconds);
        }
        // Rolls once for each boundary passed. A period of zero skips this, as the boundary could
        // never move beyond now.
        while (p > 0 && now >= m_nextRollSeconds)
        {
            if (m_cleanupOn)
                cleanup();
            roll();
        }
    }
    catch (const lum::base::EOSError& e)
    {
        // A system error while rolling does not lose the record: it is copied to stderr and still
        // goes on to writeToFile().
        std::fprintf(stderr, "%s\n", e.what());
        std::fwrite(text, 1, length, stderr);
        std::fputc('\n', stderr);
    }
    writeToFile(text, length);
}

} // namespace lum::base::logging
