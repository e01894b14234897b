/*
 * Describes CFinancialLimitsInfo in one tuple for bytes and text. The money type comes first, as
 * an I8 that prints as a key, and the eight limits follow as P64. Each limit names m_mt in its
 * FundsIn, which ties its printed form to that money type; a limit added without it would print
 * differently from its neighbours.
 */
#include "records/player/cfinanciallimitsinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// The limits are amounts in the record's money type.
constexpr std::tuple kFinancialLimitsInfoFields{
    field<I8, Key<moneyTypeKey>>("mt", &CFinancialLimitsInfo::m_mt),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("lcsh", &CFinancialLimitsInfo::m_lcsh),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("lsng", &CFinancialLimitsInfo::m_lsng),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("lmtt", &CFinancialLimitsInfo::m_lmtt),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("lp2p", &CFinancialLimitsInfo::m_lp2p),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("lwd", &CFinancialLimitsInfo::m_lwd),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("la", &CFinancialLimitsInfo::m_la),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("tranml", &CFinancialLimitsInfo::m_tranml),
    field<P64, FundsIn<&CFinancialLimitsInfo::m_mt>>("tournml", &CFinancialLimitsInfo::m_tournml),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CFinancialLimitsInfo, kFinancialLimitsInfoFields, "finLimInfo( ", ", ", " )")

} // namespace Poker
