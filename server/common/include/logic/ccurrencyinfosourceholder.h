#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

class CCurrencyInfo;
class ICurrencyInfoSource;

// The process-wide holder of the installed currency source, guarded by its own
// mutex, which is held for the length of one source call.
class CCurrencyInfoSourceHolder
{
public:
    // Installs the source when none is installed; otherwise the call is ignored.
    static void install(ICurrencyInfoSource* source);
    // Afterwards no source is installed. Waits for a source call in progress.
    static void remove();
    // The source's answer; false when no source is installed.
    static bool getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8& first,
                                const lum::base::CStringUtf8& second);

    CCurrencyInfoSourceHolder() = delete;
};

} // namespace Poker
