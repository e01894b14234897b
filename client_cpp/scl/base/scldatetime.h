#pragma once

#include "lum/base/cstringutf8.h"

#include <QDateTime>

namespace Poker::scl
{

// The server's UTC ISO text ("2026-12-30 05:47:00" or with "T") in local time; invalid when it
// does not parse.
QDateTime serverTimeToLocal(const lum::base::CStringUtf8& serverTime);

} // namespace Poker::scl
