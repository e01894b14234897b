#pragma once

// The program's money texts: the room's currency record (symbol, precision, grouping rule) written
// with the number separators of the session's language, so that every window of one session
// writes its figures one way ("$2,500.00" in English, "$2.500,00" in German). Only what is shown
// changes: amounts sent to the room and edit values read back keep their own forms.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker
{
class CCurrencyInfo;
}

namespace Poker::utils
{

struct CNumberSeparators
{
    lum::base::CStringUtf8 decimal;
    lum::base::CStringUtf8 group;
};

// German (and its regional forms) writes "," before the decimals and "." between thousands;
// every other language "." and ",". An empty language has none (the room's record holds).
CNumberSeparators numberSeparators(const lum::base::CStringUtf8& language);

// The language of the session's texts ("de", "en"); empty before one is set.
lum::base::CStringUtf8 sessionLanguage();

// The record's separators replaced by the language's where the record has one (a record without
// digit grouping keeps none); precision, format and grouping rule stay the room's.
void applyLanguageSeparators(Poker::CCurrencyInfo& info, const lum::base::CStringUtf8& language);

// The currency record of a money type as the language writes it.
Poker::CCurrencyInfo displayCurrencyInfo(int32_t moneyType, const lum::base::CStringUtf8& language);

// An amount in minor units as the language writes it.
lum::base::CStringUtf8 formatMoney(const lum::base::CStringUtf8& language, int64_t amount, int32_t moneyType,
                                   bool applyCurrencyFormat = true, bool showZeroInteger = true,
                                   bool showZeroDecimals = false);

// Amounts of several money types in the session's language, joined by ", " (the balance line).
lum::base::CStringUtf8 formatBalances(const std::vector<std::pair<int64_t, int32_t>>& balances);

} // namespace Poker::utils
