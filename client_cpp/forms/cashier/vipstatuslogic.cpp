/*
 * Works out which text and amount a VIP level line shows, finds the last day of a month by
 * stepping through it, and maps suit images to their radio buttons.
 */
#include "forms/cashier/vipstatuslogic.h"

#include "lum/base/datetime.h"

#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

const char* CVipLevelLine::textId() const
{
    switch (kind)
    {
    case pointsNeeded:
        return "dlg.vip-status.st-vip-status-info";
    case levelReached:
        return "dlg.vip-status.st-prev-vip-status-info";
    default:
        return "dlg.vip-status.st-initial-vip-status-info";
    }
}

CVipLevelLine vipLevelLine(const CVipLevel& level, int32_t status, int64_t points, int64_t multiplier)
{
    CVipLevelLine line;
    if (level.amountFrom < 1)
        return line;
    // With multiplier 100, amountFrom 50 and 1200 points, the threshold is 5000 and 3800 are still
    // needed.
    const int64_t threshold = level.amountFrom * multiplier;
    if (int64_t(status) < int64_t(level.level))
    {
        line.kind = CVipLevelLine::pointsNeeded;
        line.amount = threshold - points;
    }
    else
    {
        line.kind = CVipLevelLine::levelReached;
        line.amount = threshold;
    }
    return line;
}

CStringUtf8 vipMonthEnd(const CStringUtf8& utcNow)
{
    const auto month = [](const CStringUtf8& text)
    { return text.size() >= 7 ? std::string(text.c_str() + 5, 2) : std::string(); };
    CStringUtf8 current = utcNow;
    // From the first of a 31-day month, 30 steps reach the last day and the 31st pass sees the
    // month change. An empty result from addSecondsToDateTime also ends the walk.
    for (int i = 0; i < 31; ++i)
    {
        const CStringUtf8 next = lum::base::addSecondsToDateTime(current, 86400);
        if (next.empty() || month(next) != month(current))
            return current;
        current = next;
    }
    return current;
}

int CVipSuitChoice::radioForImage(int imageId)
{
    return imageId >= kFirstImageId && imageId < kFirstImageId + kSuits
               ? imageId - kFirstImageId + kFirstRadioId
               : 0;
}

} // namespace Poker::forms
