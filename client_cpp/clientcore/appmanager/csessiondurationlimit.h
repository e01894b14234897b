#pragma once

#include "clientcore/appmanager/cappplayerlimits.h"

namespace Poker::cc
{

class CSessionDurationManager;

// The session-duration manager as the player limits see it.
class CSessionDurationLimit : public ISessionDurationLimit
{
public:
    explicit CSessionDurationLimit(CSessionDurationManager& manager) : m_manager(manager) {}

    int64_t limit() override;
    bool hasScheduledLimit() override;
    // Seconds beyond the 32-bit range are clamped to it.
    void setScheduledMaxSessionSeconds(int64_t seconds) override;
    void setMaxSessionSeconds(int64_t seconds) override;
    void commitLimit() override;
    std::optional<int64_t> secondsSinceLimitChange() override;
    void scheduleLimit(int64_t seconds) override;

private:
    CSessionDurationManager& m_manager;
};

} // namespace Poker::cc
