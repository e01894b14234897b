#include "records/cfinanciallimitsinfo.h"

#include "config/valueconverters.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CFinancialLimitsInfo;

// An amount in the record's money type.
template <long long C::*Limit> void appendLimit(CString& text, const C& r)
{
    text += formatFundsWithCurrency(r.*Limit, r.m_mt, true, true, false);
}

constexpr std::tuple kFields{
    wire<I8>(&C::m_mt),    wire<P64>(&C::m_lcsh),   wire<P64>(&C::m_lsng),
    wire<P64>(&C::m_lmtt), wire<P64>(&C::m_lp2p),   wire<P64>(&C::m_lwd),
    wire<P64>(&C::m_la),   wire<P64>(&C::m_tranml), wire<P64>(&C::m_tournml),
};

constexpr std::tuple kTextItems{
    textItem<C>("mt", [](CString& t, const C& r) { t += moneyTypeConverter().findByValue(r.m_mt).key; }),
    textItem<C>("lcsh", appendLimit<&C::m_lcsh>),
    textItem<C>("lsng", appendLimit<&C::m_lsng>),
    textItem<C>("lmtt", appendLimit<&C::m_lmtt>),
    textItem<C>("lp2p", appendLimit<&C::m_lp2p>),
    textItem<C>("lwd", appendLimit<&C::m_lwd>),
    textItem<C>("la", appendLimit<&C::m_la>),
    textItem<C>("tranml", appendLimit<&C::m_tranml>),
    textItem<C>("tournml", appendLimit<&C::m_tournml>),
};

} // namespace

KAV_RECORD_WITH_TEXT_ITEMS(CFinancialLimitsInfo, kFields, "finLimInfo( ", kTextItems, ", ", " )")

} // namespace Poker
