/*
 * Formats money amounts and percentages and converts between major and minor currency units. The
 * formatters and converters look up the currency record by money type on each call and work on a
 * local copy; tournament amounts are the exception and are converted unscaled without a lookup.
 * groupDigits, roundHalfUp and percentText depend on their arguments alone.
 */
#include "logic/fundsformat.h"

#include "logic/ccurrencyinfosourceholder.h"
#include "records/base/recordtext.h"
#include "records/money/ccurrencyinfo.h"

#include <cmath>
#include <limits>

namespace Poker
{

using CString = lum::base::CStringUtf8;

CCurrencyInfo lookupCurrencyInfo(int32_t moneyType)
{
    CCurrencyInfo info;
    const CString first;
    const CString second;
    // A source that knows nothing leaves the default record.
    CCurrencyInfoSourceHolder::getCurrencyInfo(info, moneyType, first, second);
    return info;
}

CString formatFundsWithCurrency(int64_t amount, int32_t moneyType, bool applyFormat, bool showZeroInteger,
                                bool showZeroFraction)
{
    return lookupCurrencyInfo(moneyType).formatAmount(amount, applyFormat, showZeroInteger, showZeroFraction);
}

CString formatFundsPlain(int64_t amount, int32_t moneyType)
{
    CCurrencyInfo info = lookupCurrencyInfo(moneyType);
    info.m_digitGroupType = '_';
    return info.formatAmount(amount, false, true, true);
}

CString formatFundsPadded(int64_t amount, int32_t moneyType, size_t width)
{
    const CString text = formatFundsWithCurrency(amount, moneyType, true, true, false);
    const size_t length = text.length();
    // The width is a minimum: longer text is returned uncut. A text of length 5 in width 8 gets
    // three spaces in front.
    if (length >= width)
    {
        return text;
    }
    CString padded(width - length + text.size() + 1);
    for (size_t i = length; i < width; ++i)
    {
        padded += " ";
    }
    padded += text;
    return padded;
}

CString groupDigits(const CString& text, const CString& separator, int32_t rule)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* begin = text.begin();
    const char* end = text.end();
    // Digits are single bytes, and no byte of a longer UTF-8 sequence is one,
    // so the run is found bytewise.
    const char* runBegin = begin;
    while (runBegin != end && !isDigit(*runBegin))
    {
        ++runBegin;
    }
    const char* runEnd = runBegin;
    while (runEnd != end && isDigit(*runEnd))
    {
        ++runEnd;
    }
    const size_t runLength = static_cast<size_t>(runEnd - runBegin);
    // Without digits, a known rule or a separator the text comes back unchanged.
    if (runLength == 0 || (rule != 'A' && rule != 'B' && rule != 'C') || separator.empty())
    {
        return text;
    }

    CString result(text.size() + runLength * separator.size() + 1);
    result.appendRange(begin, runBegin);
    for (const char* p = runBegin; p != runEnd; ++p)
    {
        const char digit[2] = {*p, '\0'};
        result += digit;
        // The number of digits still to come in the run decides the grouping. With a comma, rule
        // 'A' turns 1234567 into 1,234,567, 'B' into 1234,567 and 'C' into 12,34,567. Anything
        // behind the first run, such as a fraction, is copied as it is.
        const size_t after = static_cast<size_t>(runEnd - p - 1);
        bool insert = false;
        switch (rule)
        {
        case 'A':
            insert = after >= 3 && after % 3 == 0;
            break;
        case 'B':
            insert = runLength >= 4 && after == 3;
            break;
        default: // 'C'
            insert = (runLength >= 4 && after == 3) || (after >= 4 && after % 2 == 1);
            break;
        }
        if (insert)
        {
            result += separator;
        }
    }
    result.appendRange(runEnd, end);
    return result;
}

double toMinorUnits(int32_t moneyType, double amount)
{
    if (moneyType == kMoneyTypeTournament)
    {
        return amount;
    }
    return amount * static_cast<double>(lookupCurrencyInfo(moneyType).multiplier());
}

double fromMinorUnits(int32_t moneyType, double amount)
{
    if (moneyType == kMoneyTypeTournament)
    {
        return amount;
    }
    return amount / static_cast<double>(lookupCurrencyInfo(moneyType).multiplier());
}

int64_t roundHalfUp(long double value)
{
    const double x = static_cast<double>(value);
    if (std::isnan(x))
    {
        return 0;
    }
    // 2^63 as a double; every double below it converts exactly.
    const double limit = 9223372036854775808.0;
    // The bounds are tested before the cast because converting an out-of-range double to int64_t
    // is undefined. -2^63 itself fits, hence the strict comparison for the lower bound.
    if (x >= limit)
    {
        return std::numeric_limits<int64_t>::max();
    }
    if (x < -limit)
    {
        return std::numeric_limits<int64_t>::min();
    }
    double whole = 0.0;
    // modf keeps the sign on the fraction, so 2.5 becomes 3 and -2.5 becomes -3. Adding 0.5 and
    // truncating instead would lift a value just under a half, such as 0.49999999999999994, to 1.
    const double fraction = std::modf(x, &whole);
    // Halves go away from zero, for negative values too.
    if (fraction >= 0.5)
    {
        whole += 1.0;
    }
    else if (fraction <= -0.5)
    {
        whole -= 1.0;
    }
    if (whole >= limit)
    {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(whole);
}

CString percentText(double fraction)
{
    // Truncates to tenths of a percent: 0.12345 gives 123 and the text 12.3. A small negative such
    // as -0.0004 gives 0 and so prints no minus sign.
    const double scaled = std::trunc(fraction * 1000.0);
    int64_t tenths = 0;
    // NaN fails both range comparisons and would reach the cast, so it is caught first.
    if (std::isnan(scaled))
    {
        tenths = 0;
    }
    else if (scaled > static_cast<double>(std::numeric_limits<int32_t>::max()))
    {
        tenths = std::numeric_limits<int32_t>::max();
    }
    else if (scaled < static_cast<double>(std::numeric_limits<int32_t>::min()))
    {
        tenths = std::numeric_limits<int32_t>::min();
    }
    else
    {
        tenths = static_cast<int64_t>(scaled);
    }
    CString text;
    if (tenths < 0)
    {
        text += "-";
        // tenths is 64 bits wide, so negating the int32_t minimum can't overflow.
        tenths = -tenths;
    }
    appendDecimal(text, static_cast<long long>(tenths / 10));
    text += ".";
    appendDecimal(text, static_cast<long long>(tenths % 10));
    return text;
}

CString ratioPercentText(uint64_t part, uint64_t whole)
{
    if (whole == 0)
    {
        return CString("0.0");
    }
    // Above 2^53 the conversion to double may round the counts. For 2 of 3 the text is 66.6.
    return percentText(static_cast<double>(part) / static_cast<double>(whole));
}

CTooltipCurrencyRates& tooltipCurrencyRates()
{
    // Created on the first call and shared by all callers for the rest of the run.
    static CTooltipCurrencyRates rates;
    return rates;
}

} // namespace Poker
