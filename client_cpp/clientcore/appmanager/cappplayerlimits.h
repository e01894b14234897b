#pragma once

#include "records/player/cplayerlimitsinfo.h"

#include "lum/base/cstringutf8.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace Poker::cc
{

// What the limits need of the data model.
class IPlayerLimitsModel
{
public:
    virtual ~IPlayerLimitsModel() = default;
    virtual bool isAuthorized() = 0;
    virtual uint32_t playerId() = 0;
    // "ClientChangePlayerLimits".
    virtual void requestChangePlayerLimit(int operation, bool active, int64_t value, int moneyType,
                                          const void* requester) = 0;
};

// The session-duration limit as the limits see it.
class ISessionDurationLimit
{
public:
    virtual ~ISessionDurationLimit() = default;
    // Seconds; 0 or less: no limit.
    virtual int64_t limit() = 0;
    virtual bool hasScheduledLimit() = 0;
    virtual void setScheduledMaxSessionSeconds(int64_t seconds) = 0;
    virtual void setMaxSessionSeconds(int64_t seconds) = 0;
    // Applies the change (a scheduled limit becomes current) and sends "MaxSessionSeconds" and
    // "MaxSessionSecondsChangeTime".
    virtual void commitLimit() = 0;
    // None when no change time is held.
    virtual std::optional<int64_t> secondsSinceLimitChange() = 0;
    // Holds the limit for a day from now and sends the scheduled keys.
    virtual void scheduleLimit(int64_t seconds) = 0;
};

// The player's responsible-gaming limits, the session-duration limit, and the list of saved
// table layouts.
class CAppPlayerLimits
{
public:
    static constexpr int kMoneyType = 82;
    static constexpr int64_t kMinSessionSeconds = 300;
    static constexpr int64_t kChangeWaitSeconds = 604800;
    static constexpr int kScheduleDelaySeconds = 86400;
    static constexpr int kAlreadyScheduledBase = 3276700;

    // The requester used when a caller gives none.
    CAppPlayerLimits(IPlayerLimitsModel& model, const void* ownRequester);

    // The record of the server's last "GetPlayerLimits" answer.
    void setPlayerLimits(const CPlayerLimitsInfo& limits) { m_limits = limits; }
    const CPlayerLimitsInfo& playerLimits() const { return m_limits; }
    // A change the server confirmed ("ClientChangePlayerLimits" answered with 0) is applied to the
    // kept record: the flag, the amount and its start time now; for self-exclusion (value in
    // hours) the period from now. An unknown operation changes nothing.
    void applyPlayerLimitChange(int operation, bool active, int64_t value, const lum::base::CStringUtf8& now);
    void setSessionDuration(ISessionDurationLimit* session) { m_session = session; }

    // True when a change was requested.
    bool setCashTableLimit(bool active, int64_t amount, const void* requester = nullptr);
    bool setMttBuyInLimit(bool active, int64_t amount, const void* requester = nullptr);
    bool setSngBuyInLimit(bool active, int64_t amount, const void* requester = nullptr);
    bool setWeeklyDepositLimit(bool active, int64_t amount, const void* requester = nullptr);
    bool setSelfExclusion(bool active, int32_t seconds, const void* requester = nullptr);

    // -1 without a session-duration limit.
    int64_t getSessionDurationLimit() const;
    bool hasSessionDurationLimit() const;
    // 0 done or nothing to do; negative: refused, minus the seconds still to wait; above
    // kAlreadyScheduledBase: a change is already scheduled (the rest is its delay); otherwise the
    // change is scheduled after that many seconds.
    int setSessionDurationLimit(int64_t seconds);

    // The logged-in player's saved layouts, in order of first appearance among the store's keys.
    QStringList getTablesLayoutNames() const;
    // The whole file (also a resource path) as text; empty when it cannot be read.
    static lum::base::CStringUtf8 readTextFile(const lum::base::CStringUtf8& path);

private:
    bool setAmountLimit(int operation, bool keptActive, int64_t keptAmount, bool active, int64_t amount,
                        const void* requester);

    IPlayerLimitsModel& m_model;
    const void* m_ownRequester;
    CPlayerLimitsInfo m_limits;
    ISessionDurationLimit* m_session = nullptr;
};

} // namespace Poker::cc
