#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The responsible-gaming limits of one player. Every limit has an active flag, an amount (minor units)
// and the date-time from which it applies; "0000-00-00 00:00:00" means no date.
class CPlayerLimitsInfo : public ISerializable
{
public:
    CPlayerLimitsInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // Every field but the money type.
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_playerId = 0;
    bool m_weeklyDepositLimitActive = false;
    long long m_weeklyDepositLimitAmount = 0;
    lum::base::CStringUtf8 m_weeklyDepositLimitStartDate = noDate();
    bool m_selfExcludeActive = false;
    lum::base::CStringUtf8 m_selfExcludeStartDate = noDate();
    lum::base::CStringUtf8 m_selfExcludeEndDate = noDate();
    bool m_lowBetLimitFLActive = false;
    long long m_lowBetLimitFLAmount = 0;
    lum::base::CStringUtf8 m_lowBetLimitFLStartDate = noDate();
    bool m_lowBetLimitNLPLActive = false;
    long long m_lowBetLimitNLPLAmount = 0;
    lum::base::CStringUtf8 m_lowBetLimitNLPLStartDate = noDate();
    bool m_mttBuyinLimitActive = false;
    long long m_mttBuyinLimitAmount = 0;
    lum::base::CStringUtf8 m_mttBuyinLimitStartDate = noDate();
    bool m_sngBuyinLimitActive = false;
    long long m_sngBuyinLimitAmount = 0;
    lum::base::CStringUtf8 m_sngBuyinLimitStartDate = noDate();
    int32_t m_moneyType = 'P';

private:
    static lum::base::CStringUtf8 noDate() { return lum::base::CStringUtf8("0000-00-00 00:00:00"); }
};

} // namespace Poker
