// The kept limits record follows the changes the server confirmed.
#include "clientcore/appmanager/cappplayerlimits.h"

#include "lum/base/datetime.h"

using lum::base::CStringUtf8;

namespace Poker::cc
{

// Mirrors the codes the setters request with. Nothing is sent from here, so it must be called only
// after the server accepted the change.
void CAppPlayerLimits::applyPlayerLimitChange(int operation, bool active, int64_t value,
                                              const CStringUtf8& now)
{
    CPlayerLimitsInfo& l = m_limits;
    const auto amountLimit = [&](bool& flag, long long& amount, CStringUtf8& start)
    {
        flag = active;
        // Switching a limit off clears only its flag; the old amount and start time stay in the
        // record and mean nothing while the flag is off.
        if (active)
        {
            amount = value;
            start = now;
        }
    };
    switch (operation)
    {
    case 1:
        l.m_selfExcludeActive = active;
        if (active)
        {
            l.m_selfExcludeStartDate = now;
            // The value is in hours, as setSelfExclusion sent it: 24 puts the end 86400 seconds
            // after now. Those two dates later give the period that setSelfExclusion compares
            // with.
            l.m_selfExcludeEndDate = lum::base::addSecondsToDateTime(now, value * 3600);
        }
        break;
    case 3:
        // One stake limit for every cash table: the fixed-limit tables check their own group.
        amountLimit(l.m_lowBetLimitNLPLActive, l.m_lowBetLimitNLPLAmount, l.m_lowBetLimitNLPLStartDate);
        amountLimit(l.m_lowBetLimitFLActive, l.m_lowBetLimitFLAmount, l.m_lowBetLimitFLStartDate);
        break;
    case 4:
        amountLimit(l.m_mttBuyinLimitActive, l.m_mttBuyinLimitAmount, l.m_mttBuyinLimitStartDate);
        break;
    case 5:
        amountLimit(l.m_sngBuyinLimitActive, l.m_sngBuyinLimitAmount, l.m_sngBuyinLimitStartDate);
        break;
    case 6:
        amountLimit(l.m_weeklyDepositLimitActive, l.m_weeklyDepositLimitAmount,
                    l.m_weeklyDepositLimitStartDate);
        break;
    default:
        break;
    }
}

} // namespace Poker::cc
