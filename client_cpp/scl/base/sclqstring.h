/*
 * Converts text between CStringUtf8 and QString through UTF-8, passing the byte length explicitly
 * in both directions instead of searching for a terminating zero.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <QByteArray>
#include <QString>

namespace Poker::scl
{

inline QString toQString(const lum::base::CStringUtf8& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

inline lum::base::CStringUtf8 fromQString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return lum::base::CStringUtf8(utf8.constData(), static_cast<size_t>(utf8.size()));
}

} // namespace Poker::scl
