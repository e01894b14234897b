#include "records/cfinanciallimitsinfo.h"

#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CFinancialLimitsInfo;

// The limits are amounts in the record's money type.
constexpr std::tuple kFields{
    field<I8, Key<moneyTypeKey>>("mt", &C::m_mt),
    field<P64, FundsIn<&C::m_mt>>("lcsh", &C::m_lcsh),
    field<P64, FundsIn<&C::m_mt>>("lsng", &C::m_lsng),
    field<P64, FundsIn<&C::m_mt>>("lmtt", &C::m_lmtt),
    field<P64, FundsIn<&C::m_mt>>("lp2p", &C::m_lp2p),
    field<P64, FundsIn<&C::m_mt>>("lwd", &C::m_lwd),
    field<P64, FundsIn<&C::m_mt>>("la", &C::m_la),
    field<P64, FundsIn<&C::m_mt>>("tranml", &C::m_tranml),
    field<P64, FundsIn<&C::m_mt>>("tournml", &C::m_tournml),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CFinancialLimitsInfo, kFields, "finLimInfo( ", ", ", " )")

} // namespace Poker
