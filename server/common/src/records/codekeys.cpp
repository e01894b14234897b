#include "records/codekeys.h"

#if __has_include("config/valueconverters.h")
#include "config/valueconverters.h"
#define KAV_HAVE_VALUE_CONVERTERS 1
#endif

namespace Poker
{

#ifdef KAV_HAVE_VALUE_CONVERTERS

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

#else

// Until the converters are part of the build every lookup misses, as it does on an
// empty converter.
lum::base::CStringUtf8 gameTypeKey(int32_t)
{
    return "default";
}

lum::base::CStringUtf8 potTypeKey(int32_t)
{
    return "default";
}

lum::base::CStringUtf8 moneyTypeKey(int32_t)
{
    return "default";
}

lum::base::CStringUtf8 gameSpeedKey(int32_t)
{
    return "default";
}

lum::base::CStringUtf8 tournamentTypeKey(int32_t)
{
    return "default";
}

lum::base::CStringUtf8 transactionTypeKey(int32_t)
{
    return "default";
}

#endif

} // namespace Poker
