/*
 * Counts playing time against a daily limit and ends the session when the count reaches it. While
 * counting runs, each timer tick recomputes the count from the clock, saves it when due, puts a
 * due scheduled limit into force and then checks the limit. The stored count, limit and times have
 * to be set before start(), which takes the count as its base and ticks at once. Times are held as
 * date strings, with the null date standing for not set.
 */
#include "clientcore/appmanager/csessiondurationmanager.h"

#include "clientcore/appmanager/iplayeroptionsrequests.h"

#include "config/clocalizedstringbundle.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_sessionDurationManagerLogger("CC.SessionDuration");

bool isSet(const CStringUtf8& time)
{
    return !lum::base::isNullDateTime(time);
}

CStringUtf8 durationDecimal(int64_t value)
{
    return CStringUtf8(std::to_string(value));
}

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
CStringUtf8 replaced(const CStringUtf8& text, const char* placeholder, const CStringUtf8& value)
{
    std::string s = text.toStdString();
    const auto at = s.find(placeholder);
    if (at != std::string::npos)
        s.replace(at, std::char_traits<char>::length(placeholder), value.toStdString());
    return CStringUtf8(s);
}

} // namespace

CSessionDurationManager::CSessionDurationManager(IPlayerOptionsRequests& requests, ISessionDurationUi& ui,
                                                 const lum::base::IClock& clock,
                                                 std::unique_ptr<ITimerDriver> timer)
    : m_requests(requests), m_ui(ui), m_clock(clock), m_timer(timerDriverOr(std::move(timer)))
{
}

// The timer callback holds a plain this pointer, so a running timer must be stopped before the
// object goes.
CSessionDurationManager::~CSessionDurationManager()
{
    stop();
}

void CSessionDurationManager::setMaxSessionSeconds(int32_t seconds)
{
    if (seconds <= 0)
        m_maxSessionSeconds = -1;
    else
        m_maxSessionSeconds = std::max(seconds, kMinimumLimitSeconds);
}

bool CSessionDurationManager::hasScheduledChange() const
{
    return isSet(m_scheduledChangeTime);
}

uint32_t CSessionDurationManager::secondsSinceMaxSessionChange() const
{
    // Without a change time there is nothing to measure from, so the largest value serves as the
    // marker.
    if (!isSet(m_maxSessionSecondsChangeTime))
        return 4294967295u;
    const int64_t seconds = lum::base::timeDiff(now(), m_maxSessionSecondsChangeTime);
    // A change time ahead of the clock gives 0 instead of wrapping to a huge unsigned number.
    return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, 4294967295LL));
}

bool CSessionDurationManager::isSaveDue() const
{
    // start() sets the last save time, so the first periodic save comes 600 seconds after counting
    // begins. stop() clears it, after which no save is due.
    return isSet(m_lastSaveTime) && lum::base::timeDiff(now(), m_lastSaveTime) >= kSaveIntervalSeconds;
}

bool CSessionDurationManager::isLimitReached() const
{
    // The test for a positive limit keeps -1, no limit, from counting as reached at once.
    return m_maxSessionSeconds > 0 && m_sessionSeconds >= m_maxSessionSeconds;
}

void CSessionDurationManager::start()
{
    // A second start must not take a new base and start time in the middle of a count.
    if (m_counting)
        return;
    m_countingStartTime = now();
    m_lastSaveTime = m_countingStartTime;
    // A starting time loaded beforehand is kept, since saveSessionSeconds() compares its date with
    // today's to notice a new day.
    if (!isSet(m_sessionStartingTime))
        m_sessionStartingTime = m_countingStartTime;
    // Earlier seconds of the day go into the base: with 1200 stored, a tick 15 seconds after the
    // start gives 1215.
    m_baseSeconds = static_cast<uint32_t>(m_sessionSeconds);
    m_counting = true;
    m_timer->start(kTickMs, [this] { onTimerFired(); });
    // The first check runs now, so a player already at the limit does not get another 15 seconds.
    onTimerFired();
}

// Sends nothing to the server. A caller that wants the latest count kept has to call
// saveSessionSeconds() first, because that returns at once when counting is off.
void CSessionDurationManager::stop()
{
    if (m_counting)
        m_timer->stop();
    m_counting = false;
    m_countingStartTime = lum::base::nullDateTime();
    m_lastSaveTime = lum::base::nullDateTime();
}

void CSessionDurationManager::reset()
{
    m_maxSessionSeconds = -1;
    m_scheduledMaxSessionSeconds = -1;
    m_scheduledChangeTime = lum::base::nullDateTime();
    m_sessionSeconds = 0;
    m_sessionStartingTime = lum::base::nullDateTime();
    m_maxSessionSecondsChangeTime = lum::base::nullDateTime();
    stop();
}

void CSessionDurationManager::onTimerFired()
{
    if (!m_counting)
        return;
    const CStringUtf8 current = now();
    // Computed from the start time instead of adding 15 per tick, so late or missed ticks lose no
    // time.
    m_sessionSeconds =
        static_cast<int32_t>(m_baseSeconds + lum::base::timeDiff(current, m_countingStartTime));
    // Saving comes before the limit check below because it also notices a new day. If yesterday's
    // count had reached the limit, the save sets it to 0 and the player is not logged out.
    if (isSaveDue() || isLimitReached())
        saveSessionSeconds();
    // A change that is due takes effect before the check below, so this same tick already uses the
    // new limit.
    if (isSet(m_scheduledChangeTime) && !(current < m_scheduledChangeTime))
        applyMaxSessionSeconds();
    if (!isLimitReached())
        return;
    const void* dialog = m_ui.mainDialog();
    if (dialog != nullptr)
    {
        const CStringUtf8 text =
            replaced(replaced(Poker::CLocalizedStringBundle::instanceGetText(
                                  "dlg.responsible-gaming.session-duration-limit.auto-logged-out"),
                              "%1", m_ui.playerName()),
                     "%2", m_ui.formatTimePeriod(m_maxSessionSeconds));
        m_ui.showInformation(text);
    }
    LUM_LOG_INFO(s_sessionDurationManagerLogger, "Daily playing time limit reached: logging out.");
    // The logout is requested even without a main dialog; only the message depends on one.
    m_requests.logout(dialog);
}

void CSessionDurationManager::saveSessionSeconds()
{
    if (!m_counting || !isSet(m_sessionStartingTime))
        return;
    const CStringUtf8 current = now();
    bool newDay = false;
    // An unreadable time is logged and leaves newDay false, so the count is still saved as part of
    // the same day.
    try
    {
        const std::tm started = lum::base::parseDateTime(m_sessionStartingTime);
        const std::tm today = lum::base::parseDateTime(current);
        // Year, month and day are compared in that order, so 1 February is later than 31 January.
        // A clock set back does not start a new day.
        newDay = std::tie(today.tm_year, today.tm_mon, today.tm_mday) >
                 std::tie(started.tm_year, started.tm_mon, started.tm_mday);
    }
    catch (const lum::base::ELogicError& error)
    {
        LUM_LOG_ERROR(s_sessionDurationManagerLogger,
                      CStringUtf8("Session starting time not usable: ") + error.what());
    }
    if (newDay)
    {
        // The new day counts from its midnight (or from a later start of counting).
        m_sessionStartingTime = current;
        m_sessionSeconds = 0;
        m_baseSeconds = 0;
        const CStringUtf8 midnight = current.mid(0, 10) + " 00:00:00";
        // If counting began at 22:00 and this save runs at 00:07:00, the start moves to 00:00:00
        // and the tick at 00:07:15 gives 435 seconds. If counting began after midnight, its own
        // start stays.
        m_countingStartTime = std::max(m_countingStartTime, midnight);
        m_requests.setPlayerOptions({{"SessionStartingTime", current}, {"SessionSeconds", "0"}}, nullptr);
    }
    else
        m_requests.setPlayerOption("SessionSeconds", durationDecimal(static_cast<uint32_t>(m_sessionSeconds)),
                                   nullptr);
    m_lastSaveTime = current;
}

void CSessionDurationManager::scheduleMaxSessionSeconds(int32_t seconds)
{
    m_scheduledMaxSessionSeconds = seconds;
    // The change takes effect one day from now, and scheduling again replaces the waiting value
    // and restarts the wait.
    m_scheduledChangeTime = lum::base::addSecondsToDateTime(now(), 86400);
    m_requests.setPlayerOptions({{"ScheduledMaxSessionSeconds", durationDecimal(seconds)},
                                 {"ScheduledMaxSessionSecondsChangeTime", m_scheduledChangeTime}},
                                m_ui.mainDialog());
}

void CSessionDurationManager::applyMaxSessionSeconds()
{
    if (hasScheduledChange())
    {
        m_maxSessionSeconds = m_scheduledMaxSessionSeconds;
        // The change is dated from when it was due, not from the tick that noticed it.
        m_maxSessionSecondsChangeTime = m_scheduledChangeTime;
        m_scheduledMaxSessionSeconds = -1;
        // Clearing the time marks the change as done; otherwise the next tick would apply it
        // again.
        m_scheduledChangeTime = lum::base::nullDateTime();
        m_requests.removePlayerOptions({"ScheduledMaxSessionSeconds", "ScheduledMaxSessionSecondsChangeTime"},
                                       nullptr);
    }
    else
        m_maxSessionSecondsChangeTime = now();
    m_requests.setPlayerOptions({{"MaxSessionSeconds", durationDecimal(m_maxSessionSeconds)},
                                 {"MaxSessionSecondsChangeTime", m_maxSessionSecondsChangeTime}},
                                m_ui.mainDialog());
}

} // namespace Poker::cc
