/*
 * Expands integer patterns that come from texts rather than from code, parsing them by hand so
 * that an unexpected conversion is refused instead of reaching printf. The parser walks the
 * pattern once and builds the result aside; the second function wraps it with a log entry and a
 * built-in pattern for refusals.
 */
#include "utils/periodformat.h"

#include "lum/logging/clogger.h"

#include <string>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_periodFormatLogger("Utils.Texts");
constexpr size_t kMaxWidth = 64;
} // namespace

bool formatIntegerPattern(const CStringUtf8& pattern, std::initializer_list<int64_t> values, CStringUtf8& out)
{
    const std::string text = pattern.toStdString();
    std::string result;
    auto next = values.begin();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            result += text[i];
            continue;
        }
        if (++i >= text.size())
            return false;
        if (text[i] == '%')
        {
            result += '%';
            continue;
        }
        bool leftAlign = false;
        bool zeroPad = false;
        // Leading zeros are taken as flags here, so "%05d" sets zeroPad and leaves 5 as the width.
        for (; i < text.size() && (text[i] == '-' || text[i] == '0'); ++i)
            (text[i] == '-' ? leftAlign : zeroPad) = true;
        size_t width = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        {
            width = width * 10 + static_cast<size_t>(text[i] - '0');
            // Tested after each digit, so width is at most 64 before the next multiplication and a
            // long run of digits cannot overflow it.
            if (width > kMaxWidth)
                return false;
        }
        size_t lengthLetters = 0;
        for (; i < text.size() && (text[i] == 'h' || text[i] == 'l'); ++i)
        {
            if (++lengthLetters > 2)
                return false;
        }
        if (i >= text.size())
            return false;
        const char conversion = text[i];
        if (conversion != 'd' && conversion != 'i' && conversion != 'u')
            return false;
        if (next == values.end())
            return false;
        const int64_t value = *next++;
        // 'u' reads the same 64 bits as unsigned, so -1 is written as 18446744073709551615.
        std::string digits =
            conversion == 'u' ? std::to_string(static_cast<uint64_t>(value)) : std::to_string(value);
        if (digits.size() < width)
        {
            const size_t pad = width - digits.size();
            if (leftAlign)
                digits.append(pad, ' ');
            else if (zeroPad)
            {
                // Zeros go in after a minus sign: -42 with width 5 becomes "-0042".
                const size_t signLength = (!digits.empty() && digits[0] == '-') ? 1 : 0;
                digits.insert(signLength, pad, '0');
            }
            else
                digits.insert(0, pad, ' ');
        }
        result += digits;
    }
    // Values that no conversion took are ignored.
    out = CStringUtf8(result);
    return true;
}

CStringUtf8 formatIntegerPatternOr(const CStringUtf8& pattern, const CStringUtf8& fallback,
                                   std::initializer_list<int64_t> values)
{
    CStringUtf8 out;
    if (formatIntegerPattern(pattern, values, out))
        return out;
    LUM_LOG_WARN(s_periodFormatLogger, "Period pattern refused, the built-in one is used: " + pattern);
    // The result is not checked: a fallback refused as well leaves the text empty, so it must fit
    // the same values.
    formatIntegerPattern(fallback, values, out);
    return out;
}

} // namespace Poker::utils
