/*
 * Describes a player's limits in one field table, from which the macro at the end makes the byte
 * form and the text. The entries come in groups of three, a flag, an amount and a start date,
 * except for self-exclusion, which has a start and an end date and no amount.
 */
#include "records/cplayerlimitsinfo.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CPlayerLimitsInfo;

// Reordering entries changes the byte form, so both ends of the stream need the same table. Dates
// travel as strings and amounts as P64. Flag, amount and date are separate fields, and nothing in
// the table ties an amount to its flag. The money type comes last and has no name.
constexpr std::tuple kFields{
    field<U32>("playerId", &C::m_playerId),
    field<Bool>("weeklyDepositLimitActive", &C::m_weeklyDepositLimitActive),
    field<P64>("weeklyDepositLimitAmount", &C::m_weeklyDepositLimitAmount),
    field<Str>("weeklyDepositLimitStartDate", &C::m_weeklyDepositLimitStartDate),
    field<Bool>("selfExcludeActive", &C::m_selfExcludeActive),
    field<Str>("selfExcludeStartDate", &C::m_selfExcludeStartDate),
    field<Str>("selfExcludeEndDate", &C::m_selfExcludeEndDate),
    field<Bool>("lowBetLimitFLActive", &C::m_lowBetLimitFLActive),
    field<P64>("lowBetLimitFLAmount", &C::m_lowBetLimitFLAmount),
    field<Str>("lowBetLimitFLStartDate", &C::m_lowBetLimitFLStartDate),
    field<Bool>("lowBetLimitNLPLActive", &C::m_lowBetLimitNLPLActive),
    field<P64>("lowBetLimitNLPLAmount", &C::m_lowBetLimitNLPLAmount),
    field<Str>("lowBetLimitNLPLStartDate", &C::m_lowBetLimitNLPLStartDate),
    field<Bool>("mttBuyinLimitActive", &C::m_mttBuyinLimitActive),
    field<P64>("mttBuyinLimitAmount", &C::m_mttBuyinLimitAmount),
    field<Str>("mttBuyinLimitStartDate", &C::m_mttBuyinLimitStartDate),
    field<Bool>("sngBuyinLimitActive", &C::m_sngBuyinLimitActive),
    field<P64>("sngBuyinLimitAmount", &C::m_sngBuyinLimitAmount),
    field<Str>("sngBuyinLimitStartDate", &C::m_sngBuyinLimitStartDate),
    field<I8>(nullptr, &C::m_moneyType),
};

} // namespace

// Every item is followed by a comma, the last one too.
KAV_RECORD_WIRE_FROM_FIELDS(CPlayerLimitsInfo, kFields, "CPlayerLimitsInfo(", ",", ",)")

} // namespace Poker
