#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <initializer_list>

namespace Poker::utils
{

// Fills a printf-style pattern that may hold only integer conversions: "%d", "%i", "%u"
// with optional '-' or '0' flags, a width up to 64 and length letters "h", "l", "ll";
// "%%" writes '%'. Each conversion takes the next value (64-bit). False, with out
// untouched, for any other conversion or more conversions than values.
bool formatIntegerPattern(const lum::base::CStringUtf8& pattern, std::initializer_list<int64_t> values,
                          lum::base::CStringUtf8& out);

// The pattern with the values; a refused pattern is logged and replaced by the fallback.
lum::base::CStringUtf8 formatIntegerPatternOr(const lum::base::CStringUtf8& pattern,
                                              const lum::base::CStringUtf8& fallback,
                                              std::initializer_list<int64_t> values);

} // namespace Poker::utils
