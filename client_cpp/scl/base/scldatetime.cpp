/*
 * Parses the server's UTC timestamp and converts it to local time.
 */
#include "scl/base/scldatetime.h"

#include "scl/base/sclqstring.h"

namespace Poker::scl
{

QDateTime serverTimeToLocal(const lum::base::CStringUtf8& serverTime)
{
    QString text = toQString(serverTime);
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    if (!value.isValid())
        return value;
    // Marks the parsed clock time as UTC without shifting it, so toLocalTime applies the offset.
    value.setTimeSpec(Qt::UTC);
    return value.toLocalTime();
}

} // namespace Poker::scl
