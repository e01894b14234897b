#pragma once

// Money texts and conversions between minor units (the integer unit of every
// amount) and display units, through the currency record of the money type that
// the installed currency source gives (CCurrencyInfoSourceHolder). A money type
// the source does not know formats with a default record: the plain count of
// minor units. Also the percent texts and the rounding used beside money.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker
{

class CCurrencyInfo;

constexpr int32_t kMoneyTypeNone = -1;
constexpr int32_t kMoneyTypeTournament = 'T';
constexpr int32_t kMoneyTypeUnknown = '_';

// The currency record of a money type: a default record changed by the source, if any.
CCurrencyInfo lookupCurrencyInfo(int32_t moneyType);

lum::base::CStringUtf8 formatFundsWithCurrency(int64_t amount, int32_t moneyType, bool applyFormat,
                                               bool showZeroInteger, bool showZeroFraction);
// The bare number: no format, no grouping, the zero integer and zero fraction shown.
lum::base::CStringUtf8 formatFundsPlain(int64_t amount, int32_t moneyType);
// formatFundsWithCurrency(amount, moneyType, true, true, false) padded in front
// with spaces to width characters.
lum::base::CStringUtf8 formatFundsPadded(int64_t amount, int32_t moneyType, size_t width);

// Separators in the first run of decimal digits of the text: rule 'A' every
// three digits, 'B' once before the last three, 'C' before the last three and
// then every two; any other rule none.
lum::base::CStringUtf8 groupDigits(const lum::base::CStringUtf8& text,
                                   const lum::base::CStringUtf8& separator, int32_t rule);

// Display units to minor units and back; the tournament money type is never scaled.
double toMinorUnits(int32_t moneyType, double amount);
double fromMinorUnits(int32_t moneyType, double amount);

// The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3);
// values beyond the 64-bit range saturate, NaN gives 0.
int64_t roundHalfUp(long double value);
// A fraction as a percentage with one decimal, truncated: 0.1234 gives "12.3".
lum::base::CStringUtf8 percentText(double fraction);
// percentText(part / whole), "0.0" when whole is 0.
lum::base::CStringUtf8 ratioPercentText(uint64_t part, uint64_t whole);

// Exchange rates for the amounts shown in lobby tooltips; filled by the
// application manager from a web-service answer.
struct CTooltipCurrencyRates
{
    struct CRate
    {
        double rate = 0.0;
    };

    bool enabled = false;
    double factor = 2.0;
    std::map<lum::base::CStringUtf8, CRate> rates;
    lum::base::CStringUtf8 chosenCode;
    lum::base::CStringUtf8 extra;
};

// The process-wide tooltip rates (created on first use).
CTooltipCurrencyRates& tooltipCurrencyRates();

} // namespace Poker
