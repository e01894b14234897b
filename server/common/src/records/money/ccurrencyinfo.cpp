/*
 * Formats amounts for a currency and gives its record bytes and text. An amount is an integer
 * counted in units of 10 to the power of -m_prec; formatAmount splits it into whole part and
 * fraction, rescales the fraction to m_precShow places, pads it with zeros, then groups digits,
 * applies the format and adds the sign, in that order. The bytes and the text use two separate
 * tuples, as the text has another order and spells out the flag bits.
 */
#include "records/money/ccurrencyinfo.h"

#include "../base/recordfields.h"
#include "logic/fundsformat.h"

#include "lum/base/conversions.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// Ends at 10^9, the largest power of ten a uint32_t can hold.
const uint32_t kPowersOfTen[10] = {1u,      10u,      100u,      1000u,      10000u,
                                   100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
// Entry n holds n zeros, so an index must stay within 0 to 9.
const char* const kZeroRuns[10] = {"",      "0",      "00",      "000",      "0000",
                                   "00000", "000000", "0000000", "00000000", "000000000"};

// Labels of the flag bits 1 to 16, in bit order.
const char* const kFlagLabels[16] = {"allw-tbl-crtn", "allw-trn-crtn",   "allw-deposit", "allw-p2p",
                                     "use-rake",      "use-ratepoint",   "use-casino",   "act-afflt",
                                     "real-mt",       "allowed-mt",      "play-mt",      "custom-mt",
                                     "allw-cnv-pref", "allw-pl-rej-lim", "scnd-prz-mt",  "use-sys-locale"};

// Zero counts as one digit, which matches how it prints; 105 gives 3.
unsigned decimalDigits(uint64_t value)
{
    unsigned digits = 1;
    while (value >= 10)
    {
        value /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

uint32_t CCurrencyInfo::powerOfTen(int index)
{
    // The clamp keeps the index within the ten entries.
    return kPowersOfTen[clampPrecision(index)];
}

// Inverse of powerOfTen for exact powers: 1000 gives 3.
int CCurrencyInfo::precisionOfPowerOfTen(uint32_t value)
{
    for (int i = 0; i < 10; ++i)
    {
        if (kPowersOfTen[i] == value)
        {
            return i;
        }
    }
    // 10 lies outside the valid exponents 0 to 9 and marks a value that is no power of ten in the
    // table, such as 500.
    return 10;
}

// Rescales a fraction from m_prec to m_precShow places. From 2 to 4 places, 25 becomes 2500; from
// 4 to 2 places, 1299 becomes 12.
int64_t CCurrencyInfo::toShownPrecision(int64_t fraction) const
{
    // An exponent outside 0 to 9 counts as 0; the product wraps rather than overflows.
    const int64_t difference = static_cast<int64_t>(m_precShow) - static_cast<int64_t>(m_prec);
    auto power = [](int64_t exponent) -> int64_t
    { return exponent >= 0 && exponent <= 9 ? kPowersOfTen[exponent] : 1; };
    if (difference > 0)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(fraction) *
                                    static_cast<uint64_t>(power(difference)));
    }
    if (difference < 0)
    {
        // Integer division drops the surplus digits toward zero and does not round: 1299 gives 12
        // and -1299 gives -12.
        return fraction / power(-difference);
    }
    return fraction;
}

// Gives the zeros that belong between the separator and the fraction's digits. With two shown
// places, 5 has one digit and gets "0", so it prints as 05; 45 gets none.
const char* CCurrencyInfo::fractionLeadingZeros(int64_t fraction) const
{
    const int shown = clampPrecision(m_precShow);
    // Negating as unsigned keeps the smallest int64_t defined, where a signed negation would
    // overflow.
    const uint64_t magnitude =
        fraction < 0 ? 0 - static_cast<uint64_t>(fraction) : static_cast<uint64_t>(fraction);
    const int digits = static_cast<int>(decimalDigits(magnitude));
    // A shown precision out of range leaves fewer places than digits: no zeros then.
    return digits >= shown ? kZeroRuns[0] : kZeroRuns[shown - digits];
}

// With both precisions 2 and "." as separator, 12345 splits into whole 123 and fraction 45 and
// gives "123.45" before grouping and format.
CString CCurrencyInfo::formatAmount(int64_t amount, bool applyFormat, bool showZeroInteger,
                                    bool showZeroFraction) const
{
    CString text(64);
    const int precision = clampPrecision(m_prec);
    // The magnitude is taken unsigned, so the most negative amount has its exact digits. The sign
    // stands before the currency's symbol ("-$1.20", not "$-1.20").
    uint64_t magnitude = static_cast<uint64_t>(amount);
    if (amount < 0)
        magnitude = 0 - magnitude;
    const uint64_t unit = kPowersOfTen[precision];
    const uint64_t whole = magnitude / unit;
    const int64_t fraction = toShownPrecision(static_cast<int64_t>(magnitude % unit));
    const int shown = clampPrecision(m_precShow);

    // Tests the fraction after rescaling. Amount 5 with precision 3 and two shown places is 5 / 10
    // = 0, so it takes the other branch and prints as a whole number.
    if (fraction != 0)
    {
        // Without showZeroInteger, amount 50 at precision 2 prints as ".50".
        if (whole != 0 || showZeroInteger)
        {
            appendDecimal(text, static_cast<unsigned long long>(whole));
        }
        text += m_decimalSep;
        text += fractionLeadingZeros(fraction);
        appendDecimal(text, static_cast<long long>(fraction));
    }
    else
    {
        // The whole part is printed here even when it is zero, as the text would otherwise have no
        // digits.
        appendDecimal(text, static_cast<unsigned long long>(whole));
        if (showZeroFraction)
        {
            text += m_decimalSep;
            text += kZeroRuns[shown];
        }
    }

    // Grouping comes before the format, so it sees only the number and not the characters that
    // m_format adds.
    text = groupDigits(text, m_digitGroupSep, m_digitGroupType);
    if (applyFormat)
        text = lum::base::formatPlaceholders(m_format, text);
    if (amount < 0)
        return CString("-") + text;
    return text;
}

namespace
{

constexpr std::tuple kCurrencyInfoFields{
    wire<U32>(&CCurrencyInfo::m_id),
    wire<Str>(&CCurrencyInfo::m_alias),
    wire<I8>(&CCurrencyInfo::m_mt),
    wire<Str>(&CCurrencyInfo::m_name),
    wire<Str>(&CCurrencyInfo::m_isoCode),
    wire<U32>(&CCurrencyInfo::m_flags),
    wire<Str>(&CCurrencyInfo::m_activateDate),
    wire<I32>(&CCurrencyInfo::m_prec),
    wire<I32>(&CCurrencyInfo::m_precShow),
    wire<I32>(&CCurrencyInfo::m_round),
    wire<Str>(&CCurrencyInfo::m_fullName),
    wire<Str>(&CCurrencyInfo::m_format),
    wire<Str>(&CCurrencyInfo::m_decimalSep),
    wire<Str>(&CCurrencyInfo::m_digitGroupSep),
    wire<I8>(&CCurrencyInfo::m_digitGroupType),
};

// The flag is a template argument, so each instance has the plain signature that textItem expects.
template <uint32_t Flag> void appendFlag(CString& text, const CCurrencyInfo& r)
{
    text += r.hasFlag(Flag) ? "1" : "0";
}

// The flag bits 1 to 16, each "label=digit".
void appendCurrencyFlags(CString& text, const CCurrencyInfo& r)
{
    for (unsigned bit = 1; bit <= 16; ++bit)
    {
        // No separator before the first flag, because the text list already puts one between its
        // items.
        text += bit == 1 ? "" : ", ";
        // Bit 1 is mask 2 and takes label 0; bit 16 is mask 65536 and takes label 15. Bit 0 is
        // left out of this loop.
        text += kFlagLabels[bit - 1];
        text += r.hasFlag(1u << bit) ? "=1" : "=0";
    }
}

// Order and labels here affect only the text and can change without touching the bytes.
constexpr std::tuple kCurrencyInfoTextItems{
    textOnly<Dec>("id", &CCurrencyInfo::m_id),
    textOnly<Text>("alias", &CCurrencyInfo::m_alias),
    textOnly<Code>("mt", &CCurrencyInfo::m_mt),
    textOnly<Text>("name", &CCurrencyInfo::m_name),
    textOnly<Text>("fullName", &CCurrencyInfo::m_fullName),
    textOnly<Text>("iso-code", &CCurrencyInfo::m_isoCode),
    textOnly<Text>("format", &CCurrencyInfo::m_format),
    textItem<CCurrencyInfo>("active-flag", appendFlag<CCurrencyInfo::flagActive>),
    textItem<CCurrencyInfo>("default", appendFlag<CCurrencyInfo::flagDefault>),
    textOnly<Text>("activate-date", &CCurrencyInfo::m_activateDate),
    textOnly<Dec>("prec", &CCurrencyInfo::m_prec),
    textOnly<Dec>("prec-show", &CCurrencyInfo::m_precShow),
    textOnly<Dec>("round", &CCurrencyInfo::m_round),
    textItem<CCurrencyInfo>("", appendCurrencyFlags),
    textOnly<Text>("decimal-sep", &CCurrencyInfo::m_decimalSep),
    textOnly<Text>("digit-group-sep", &CCurrencyInfo::m_digitGroupSep),
    textOnly<Code>("digit-group-type", &CCurrencyInfo::m_digitGroupType),
};

} // namespace

KAV_RECORD_WITH_TEXT_ITEMS(CCurrencyInfo, kCurrencyInfoFields, "CurrencyInfo( ", kCurrencyInfoTextItems, ", ",
                           " )")

} // namespace Poker
