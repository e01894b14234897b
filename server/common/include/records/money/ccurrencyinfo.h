#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A currency of the room and the rules for printing its amounts. Amounts are
// signed 64-bit counts of minor units; one unit is 10^m_prec minor units.
class CCurrencyInfo : public ISerializable
{
public:
    // Bits of m_flags.
    enum Flag : uint32_t
    {
        flagActive = 1u << 0,
        flagAllowTableCreation = 1u << 1,
        flagAllowTournamentCreation = 1u << 2,
        flagAllowDeposit = 1u << 3,
        flagAllowP2p = 1u << 4,
        flagUseRake = 1u << 5,
        flagUseRatepoint = 1u << 6,
        flagUseCasino = 1u << 7,
        flagActAffiliate = 1u << 8,
        flagRealMoneyType = 1u << 9,
        flagAllowedMoneyType = 1u << 10,
        flagPlayMoneyType = 1u << 11,
        flagCustomMoneyType = 1u << 12,
        flagAllowConversionPreference = 1u << 13,
        flagAllowPlayerRejectLimits = 1u << 14,
        flagSecondPrizeMoneyType = 1u << 15,
        flagUseSystemLocale = 1u << 16,
        flagDefault = 1u << 17,
    };
    static constexpr uint32_t kDefaultFlags = 0x13E;

    CCurrencyInfo() = default;
    CCurrencyInfo(const CCurrencyInfo&) = default;
    CCurrencyInfo& operator=(const CCurrencyInfo&) = default;
    ~CCurrencyInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CCurrencyInfo& other) const;
    bool operator!=(const CCurrencyInfo& other) const { return !(*this == other); }

    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }

    // 10^m_prec for a precision of 0 to 9, else 1.
    uint32_t multiplier() const { return powerOfTen(m_prec); }
    // The shown text of an amount in minor units.
    lum::base::CStringUtf8 formatAmount(int64_t amount, bool applyFormat, bool showZeroInteger,
                                        bool showZeroFraction) const;
    // A fraction in minor units rescaled from m_prec to m_precShow digits, truncated.
    int64_t toShownPrecision(int64_t fraction) const;
    // The zeros between the decimal separator and the digits of a fraction at m_precShow digits.
    const char* fractionLeadingZeros(int64_t fraction) const;

    static int clampPrecision(int precision) { return precision >= 0 && precision <= 9 ? precision : 0; }
    static uint32_t powerOfTen(int index);
    // The exponent 0 to 9 of a power of ten; 10 when the value is none.
    static int precisionOfPowerOfTen(uint32_t value);

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_alias;
    int32_t m_mt = '_';
    lum::base::CStringUtf8 m_name;
    lum::base::CStringUtf8 m_isoCode;
    uint32_t m_flags = kDefaultFlags;
    lum::base::CStringUtf8 m_activateDate;
    int32_t m_prec = 0;
    int32_t m_precShow = 0;
    int32_t m_round = 0;
    lum::base::CStringUtf8 m_fullName;
    lum::base::CStringUtf8 m_format = "%1";
    lum::base::CStringUtf8 m_decimalSep = ".";
    lum::base::CStringUtf8 m_digitGroupSep;
    int32_t m_digitGroupType = '_';
};

// The same record in the servers' currency-cache messages.
class CInterserverCurrencyCacheCurrencyInfo : public CCurrencyInfo
{
public:
    CInterserverCurrencyCacheCurrencyInfo() = default;
    explicit CInterserverCurrencyCacheCurrencyInfo(const CCurrencyInfo& info) : CCurrencyInfo(info) {}
};

} // namespace Poker
