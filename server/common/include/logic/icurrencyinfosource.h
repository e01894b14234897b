#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

class CCurrencyInfo;

// Where the money functions find the currency record of a money type. The
// implementation must be safe to call from any thread.
class ICurrencyInfoSource
{
public:
    virtual ~ICurrencyInfoSource() = default;

    // Fills out for the money type; true when the money type is known.
    virtual bool getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8& first,
                                 const lum::base::CStringUtf8& second) = 0;
};

} // namespace Poker
