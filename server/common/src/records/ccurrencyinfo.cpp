#include "records/ccurrencyinfo.h"

#include "logic/fundsformat.h"
#include "records/recordtext.h"
#include "serializer/casserializer.h"
#include "serializer/cserializer.h"

#include "lum/base/conversions.h"

namespace Poker
{

namespace
{

using CString = lum::base::CStringUtf8;

const CSerializer<unsigned int>& uint32Wire = sharedSerializer<CSerializer<unsigned int>>;
const CSerializer<int>& int32Wire = sharedSerializer<CSerializer<int>>;
const CSerializer<CString>& stringWire = sharedSerializer<CSerializer<CString>>;
const CAsSerializer<int, char>& int8Wire = sharedSerializer<CAsSerializer<int, char>>;

const uint32_t kPowersOfTen[10] = {1u,      10u,      100u,      1000u,      10000u,
                                   100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
const char* const kZeroRuns[10] = {"",      "0",      "00",      "000",      "0000",
                                   "00000", "000000", "0000000", "00000000", "000000000"};

// Labels of the flag bits 1 to 16, in bit order.
const char* const kFlagLabels[16] = {
    ", allw-tbl-crtn=", ", allw-trn-crtn=",   ", allw-deposit=", ", allw-p2p=",
    ", use-rake=",      ", use-ratepoint=",   ", use-casino=",   ", act-afflt=",
    ", real-mt=",       ", allowed-mt=",      ", play-mt=",      ", custom-mt=",
    ", allw-cnv-pref=", ", allw-pl-rej-lim=", ", scnd-prz-mt=",  ", use-sys-locale="};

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
    return kPowersOfTen[clampPrecision(index)];
}

int CCurrencyInfo::precisionOfPowerOfTen(uint32_t value)
{
    for (int i = 0; i < 10; ++i)
    {
        if (kPowersOfTen[i] == value)
        {
            return i;
        }
    }
    return 10;
}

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
        return fraction / power(-difference);
    }
    return fraction;
}

const char* CCurrencyInfo::fractionLeadingZeros(int64_t fraction) const
{
    const int shown = clampPrecision(m_precShow);
    const uint64_t magnitude =
        fraction < 0 ? 0 - static_cast<uint64_t>(fraction) : static_cast<uint64_t>(fraction);
    const int digits = static_cast<int>(decimalDigits(magnitude));
    // A shown precision out of range leaves fewer places than digits: no zeros then.
    return digits >= shown ? kZeroRuns[0] : kZeroRuns[shown - digits];
}

CString CCurrencyInfo::formatAmount(int64_t amount, bool applyFormat, bool showZeroInteger,
                                    bool showZeroFraction) const
{
    CString text(64);
    const int precision = clampPrecision(m_prec);
    // The magnitude is taken unsigned, so the most negative amount has its exact digits.
    uint64_t magnitude = static_cast<uint64_t>(amount);
    if (amount < 0)
    {
        text += "-";
        magnitude = 0 - magnitude;
    }
    const uint64_t unit = kPowersOfTen[precision];
    const uint64_t whole = magnitude / unit;
    const int64_t fraction = toShownPrecision(static_cast<int64_t>(magnitude % unit));
    const int shown = clampPrecision(m_precShow);

    if (fraction != 0)
    {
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
        appendDecimal(text, static_cast<unsigned long long>(whole));
        if (showZeroFraction)
        {
            text += m_decimalSep;
            text += kZeroRuns[shown];
        }
    }

    text = groupDigits(text, m_digitGroupSep, m_digitGroupType);
    if (applyFormat)
    {
        return lum::base::formatPlaceholders(m_format, text);
    }
    return text;
}

void CCurrencyInfo::write(std::ostream& os) const
{
    uint32Wire.write(os, m_id);
    stringWire.write(os, m_alias);
    int8Wire.write(os, m_mt);
    stringWire.write(os, m_name);
    stringWire.write(os, m_isoCode);
    uint32Wire.write(os, m_flags);
    stringWire.write(os, m_activateDate);
    int32Wire.write(os, m_prec);
    int32Wire.write(os, m_precShow);
    int32Wire.write(os, m_round);
    stringWire.write(os, m_fullName);
    stringWire.write(os, m_format);
    stringWire.write(os, m_decimalSep);
    stringWire.write(os, m_digitGroupSep);
    int8Wire.write(os, m_digitGroupType);
}

void CCurrencyInfo::read(std::istream& is)
{
    CCurrencyInfo r;
    uint32Wire.read(is, r.m_id);
    stringWire.read(is, r.m_alias);
    int8Wire.read(is, r.m_mt);
    stringWire.read(is, r.m_name);
    stringWire.read(is, r.m_isoCode);
    uint32Wire.read(is, r.m_flags);
    stringWire.read(is, r.m_activateDate);
    int32Wire.read(is, r.m_prec);
    int32Wire.read(is, r.m_precShow);
    int32Wire.read(is, r.m_round);
    stringWire.read(is, r.m_fullName);
    stringWire.read(is, r.m_format);
    stringWire.read(is, r.m_decimalSep);
    stringWire.read(is, r.m_digitGroupSep);
    int8Wire.read(is, r.m_digitGroupType);
    *this = r;
}

std::uint64_t CCurrencyInfo::size() const
{
    return uint32Wire.size(m_id) + stringWire.size(m_alias) + int8Wire.size(m_mt) + stringWire.size(m_name) +
           stringWire.size(m_isoCode) + uint32Wire.size(m_flags) + stringWire.size(m_activateDate) +
           int32Wire.size(m_prec) + int32Wire.size(m_precShow) + int32Wire.size(m_round) +
           stringWire.size(m_fullName) + stringWire.size(m_format) + stringWire.size(m_decimalSep) +
           stringWire.size(m_digitGroupSep) + int8Wire.size(m_digitGroupType);
}

CString CCurrencyInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CurrencyInfo( id=";
    appendDecimal(text, m_id);
    text += ", alias=";
    text += m_alias;
    text += ", mt=";
    appendCodeChar(text, m_mt);
    text += ", name=";
    text += m_name;
    text += ", fullName=";
    text += m_fullName;
    text += ", iso-code=";
    text += m_isoCode;
    text += ", format=";
    text += m_format;
    text += ", active-flag=";
    text += hasFlag(flagActive) ? "1" : "0";
    text += ", default=";
    text += hasFlag(flagDefault) ? "1" : "0";
    text += ", activate-date=";
    text += m_activateDate;
    text += ", prec=";
    appendDecimal(text, m_prec);
    text += ", prec-show=";
    appendDecimal(text, m_precShow);
    text += ", round=";
    appendDecimal(text, m_round);
    for (unsigned bit = 1; bit <= 16; ++bit)
    {
        text += kFlagLabels[bit - 1];
        text += hasFlag(1u << bit) ? "1" : "0";
    }
    text += ", decimal-sep=";
    text += m_decimalSep;
    text += ", digit-group-sep=";
    text += m_digitGroupSep;
    text += ", digit-group-type=";
    appendCodeChar(text, m_digitGroupType);
    text += " )";
    return text;
}

bool CCurrencyInfo::operator==(const CCurrencyInfo& o) const
{
    return m_id == o.m_id && m_alias == o.m_alias && m_mt == o.m_mt && m_name == o.m_name &&
           m_isoCode == o.m_isoCode && m_flags == o.m_flags && m_activateDate == o.m_activateDate &&
           m_prec == o.m_prec && m_precShow == o.m_precShow && m_round == o.m_round &&
           m_fullName == o.m_fullName && m_format == o.m_format && m_decimalSep == o.m_decimalSep &&
           m_digitGroupSep == o.m_digitGroupSep && m_digitGroupType == o.m_digitGroupType;
}

} // namespace Poker
