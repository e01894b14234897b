#pragma once

#include "clientcore/notify/itimerdriver.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <memory>

namespace Poker::cc
{

class IPlayerOptionsRequests;

// What the session limit needs of the application manager and its main dialog.
class ISessionDurationUi
{
public:
    virtual ~ISessionDurationUi() = default;
    // The main dialog (the requester of limit changes and of the logout), or null.
    virtual const void* mainDialog() = 0;
    // The logged-in player's display name, or the login name when that is empty.
    virtual lum::base::CStringUtf8 playerName() = 0;
    // A number of seconds as a time period with the main dialog's skin strings.
    virtual lum::base::CStringUtf8 formatTimePeriod(int32_t seconds) = 0;
    // An information box on the main dialog, captioned "Kav Poker", not waited for.
    virtual void showInformation(const lum::base::CStringUtf8& text) = 0;
};

// Counts the seconds the player is logged in during a UTC day against the self-imposed daily limit,
// keeps count and limit on the server as custom player options, and logs the player out when the
// count reaches the limit. GUI thread only.
class CSessionDurationManager
{
public:
    static constexpr int kTickMs = 15000;
    static constexpr int64_t kSaveIntervalSeconds = 600;
    static constexpr int kMinimumLimitSeconds = 300;

    CSessionDurationManager(IPlayerOptionsRequests& requests, ISessionDurationUi& ui,
                            const lum::base::IClock& clock = lum::base::systemClock(),
                            std::unique_ptr<ITimerDriver> timer = nullptr);
    ~CSessionDurationManager();
    CSessionDurationManager(const CSessionDurationManager&) = delete;
    CSessionDurationManager& operator=(const CSessionDurationManager&) = delete;

    // 0 or less: no limit (-1); 1 to 299: 300.
    void setMaxSessionSeconds(int32_t seconds);
    void setScheduledMaxSessionSeconds(int32_t seconds) { m_scheduledMaxSessionSeconds = seconds; }
    void setScheduledMaxSessionSecondsChangeTime(const lum::base::CStringUtf8& time)
    {
        m_scheduledChangeTime = time;
    }
    void setMaxSessionSecondsChangeTime(const lum::base::CStringUtf8& time)
    {
        m_maxSessionSecondsChangeTime = time;
    }
    void setSessionSeconds(int32_t seconds) { m_sessionSeconds = seconds; }
    void setSessionStartingTime(const lum::base::CStringUtf8& time) { m_sessionStartingTime = time; }

    int32_t maxSessionSeconds() const { return m_maxSessionSeconds; }
    int32_t scheduledMaxSessionSeconds() const { return m_scheduledMaxSessionSeconds; }
    const lum::base::CStringUtf8& scheduledChangeTime() const { return m_scheduledChangeTime; }
    int32_t sessionSeconds() const { return m_sessionSeconds; }
    const lum::base::CStringUtf8& sessionStartingTime() const { return m_sessionStartingTime; }
    const lum::base::CStringUtf8& maxSessionSecondsChangeTime() const
    {
        return m_maxSessionSecondsChangeTime;
    }
    bool isCounting() const { return m_counting; }

    bool hasScheduledChange() const;
    // 4294967295 when the limit never changed.
    uint32_t secondsSinceMaxSessionChange() const;
    bool isSaveDue() const;
    bool isLimitReached() const;

    void start();
    void stop();
    void reset();
    // The tick of the counting timer.
    void onTimerFired();
    void scheduleMaxSessionSeconds(int32_t seconds);
    void applyMaxSessionSeconds();
    void saveSessionSeconds();

private:
    lum::base::CStringUtf8 now() const { return lum::base::utcNowAsString(m_clock); }

    IPlayerOptionsRequests& m_requests;
    ISessionDurationUi& m_ui;
    const lum::base::IClock& m_clock;
    int32_t m_maxSessionSeconds = -1;
    int32_t m_scheduledMaxSessionSeconds = -1;
    lum::base::CStringUtf8 m_scheduledChangeTime = lum::base::nullDateTime();
    int32_t m_sessionSeconds = 0;
    lum::base::CStringUtf8 m_sessionStartingTime = lum::base::nullDateTime();
    lum::base::CStringUtf8 m_maxSessionSecondsChangeTime = lum::base::nullDateTime();
    std::unique_ptr<ITimerDriver> m_timer;
    bool m_counting = false;
    int64_t m_baseSeconds = 0; // the count when the running count began
    lum::base::CStringUtf8 m_countingStartTime = lum::base::nullDateTime();
    lum::base::CStringUtf8 m_lastSaveTime = lum::base::nullDateTime();
};

} // namespace Poker::cc
