#pragma once

// Keys of the value-text converters through which the lobby records print their
// codes ("gt.holdem", "pt.pot-limit" ...); "default" for a value the converter
// does not hold.

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

lum::base::CStringUtf8 gameTypeKey(int32_t code);
lum::base::CStringUtf8 potTypeKey(int32_t code);
lum::base::CStringUtf8 moneyTypeKey(int32_t code);
lum::base::CStringUtf8 gameSpeedKey(int32_t code);
lum::base::CStringUtf8 tournamentTypeKey(int32_t code);
lum::base::CStringUtf8 transactionTypeKey(int32_t code);

} // namespace Poker
