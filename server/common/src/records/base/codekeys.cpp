/*
 * Turns numeric codes into text keys: each function looks its code up by value in the matching
 * converter and returns the key of the entry found, so the result for an unknown code is decided
 * by findByValue.
 */
#include "records/base/codekeys.h"

#include "config/valueconverters.h"

namespace Poker
{

lum::base::CStringUtf8 gameTypeKey(int32_t code)
{
    return gameTypeConverter().findByValue(code).key;
}

lum::base::CStringUtf8 potTypeKey(int32_t code)
{
    return potTypeConverter().findByValue(code).key;
}

lum::base::CStringUtf8 moneyTypeKey(int32_t code)
{
    return moneyTypeConverter().findByValue(code).key;
}

lum::base::CStringUtf8 gameSpeedKey(int32_t code)
{
    return gameSpeedConverter().findByValue(code).key;
}

lum::base::CStringUtf8 tournamentTypeKey(int32_t code)
{
    return tournamentTypeConverter().findByValue(code).key;
}

lum::base::CStringUtf8 transactionTypeKey(int32_t code)
{
    return transactionTypeConverter().findByValue(code).key;
}

} // namespace Poker
