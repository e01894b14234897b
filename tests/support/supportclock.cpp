/*
 * Parses a date-time text and moves the test clock to it.
 */
#include "supportclock.h"

#include <QDateTime>
#include <QString>

namespace Poker::testsupport
{

bool CSupportClock::setUtc(const lum::base::CStringUtf8& text)
{
    QDateTime value =
        QDateTime::fromString(QString::fromUtf8(text.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!value.isValid())
        return false;
    // Relabels the parsed local time as UTC with its digits kept, so the machine's time zone does
    // not shift the result.
    value.setTimeSpec(Qt::UTC);
    m_now = value.toMSecsSinceEpoch() * 1000;
    return true;
}

} // namespace Poker::testsupport
