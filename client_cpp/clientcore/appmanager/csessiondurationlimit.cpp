/*
 * Adapts the session-duration manager to the limit interface, which works in 64-bit seconds while
 * the manager keeps 32-bit ones. Calls go straight through to the manager, and values passed in
 * are narrowed by clamped() first.
 */
#include "clientcore/appmanager/csessiondurationlimit.h"

#include "clientcore/appmanager/csessiondurationmanager.h"

#include <algorithm>
#include <limits>

namespace Poker::cc
{

namespace
{
// A plain cast could wrap 3000000000 to -1294967296, which the manager would take as no limit;
// here it becomes 2147483647.
int32_t clamped(int64_t seconds)
{
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
} // namespace

int64_t CSessionDurationLimit::limit()
{
    return m_manager.maxSessionSeconds();
}

bool CSessionDurationLimit::hasScheduledLimit()
{
    return m_manager.hasScheduledChange();
}

void CSessionDurationLimit::setScheduledMaxSessionSeconds(int64_t seconds)
{
    m_manager.setScheduledMaxSessionSeconds(clamped(seconds));
}

void CSessionDurationLimit::setMaxSessionSeconds(int64_t seconds)
{
    m_manager.setMaxSessionSeconds(clamped(seconds));
}

void CSessionDurationLimit::commitLimit()
{
    m_manager.applyMaxSessionSeconds();
}

std::optional<int64_t> CSessionDurationLimit::secondsSinceLimitChange()
{
    const uint32_t since = m_manager.secondsSinceMaxSessionChange();
    // The manager's marker for a limit without a change time becomes an empty optional.
    if (since == 4294967295u)
        return std::nullopt;
    return static_cast<int64_t>(since);
}

void CSessionDurationLimit::scheduleLimit(int64_t seconds)
{
    m_manager.scheduleMaxSessionSeconds(clamped(seconds));
}

} // namespace Poker::cc
