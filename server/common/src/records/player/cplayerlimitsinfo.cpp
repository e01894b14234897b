/*
 * Carries a player's limits in bytes and text from a single table. A betting, buy-in or deposit
 * limit is a group of an active flag, an amount and a start date, while self-exclusion has a start
 * and an end date and no amount. Dates are plain strings here and are not parsed.
 */
#include "records/player/cplayerlimitsinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// The order of the entries is the order of the bytes, so both ends must agree on it, and a row
// added in the middle shifts what follows. The flags do not steer the layout: an inactive limit
// still sends its amount and date.
constexpr std::tuple kPlayerLimitsInfoFields{
    field<U32>("playerId", &CPlayerLimitsInfo::m_playerId),
    field<Bool>("weeklyDepositLimitActive", &CPlayerLimitsInfo::m_weeklyDepositLimitActive),
    field<P64>("weeklyDepositLimitAmount", &CPlayerLimitsInfo::m_weeklyDepositLimitAmount),
    field<Str>("weeklyDepositLimitStartDate", &CPlayerLimitsInfo::m_weeklyDepositLimitStartDate),
    field<Bool>("selfExcludeActive", &CPlayerLimitsInfo::m_selfExcludeActive),
    field<Str>("selfExcludeStartDate", &CPlayerLimitsInfo::m_selfExcludeStartDate),
    field<Str>("selfExcludeEndDate", &CPlayerLimitsInfo::m_selfExcludeEndDate),
    field<Bool>("lowBetLimitFLActive", &CPlayerLimitsInfo::m_lowBetLimitFLActive),
    field<P64>("lowBetLimitFLAmount", &CPlayerLimitsInfo::m_lowBetLimitFLAmount),
    field<Str>("lowBetLimitFLStartDate", &CPlayerLimitsInfo::m_lowBetLimitFLStartDate),
    field<Bool>("lowBetLimitNLPLActive", &CPlayerLimitsInfo::m_lowBetLimitNLPLActive),
    field<P64>("lowBetLimitNLPLAmount", &CPlayerLimitsInfo::m_lowBetLimitNLPLAmount),
    field<Str>("lowBetLimitNLPLStartDate", &CPlayerLimitsInfo::m_lowBetLimitNLPLStartDate),
    field<Bool>("mttBuyinLimitActive", &CPlayerLimitsInfo::m_mttBuyinLimitActive),
    field<P64>("mttBuyinLimitAmount", &CPlayerLimitsInfo::m_mttBuyinLimitAmount),
    field<Str>("mttBuyinLimitStartDate", &CPlayerLimitsInfo::m_mttBuyinLimitStartDate),
    field<Bool>("sngBuyinLimitActive", &CPlayerLimitsInfo::m_sngBuyinLimitActive),
    field<P64>("sngBuyinLimitAmount", &CPlayerLimitsInfo::m_sngBuyinLimitAmount),
    field<Str>("sngBuyinLimitStartDate", &CPlayerLimitsInfo::m_sngBuyinLimitStartDate),
    field<I8>(nullptr, &CPlayerLimitsInfo::m_moneyType),
};

} // namespace

// Every item is followed by a comma, the last one too.
KAV_RECORD_WIRE_FROM_FIELDS(CPlayerLimitsInfo, kPlayerLimitsInfoFields, "CPlayerLimitsInfo(", ",", ",)")

} // namespace Poker
