/*
 * Turns the player's wishes about limits into server requests or session-limit changes, and lists
 * the saved table layouts. The amount limits and the self-exclusion are compared with the kept
 * record and requested only when they differ and the player is authorized. The setters leave that
 * record alone: it follows through applyPlayerLimitChange or setPlayerLimits. The session-duration
 * limit goes through m_session instead, where a stricter value applies at once and a looser one
 * has to wait.
 */
#include "clientcore/appmanager/cappplayerlimits.h"

#include "clientcore/settings/cappsettings.h"

#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"

#include <QFile>

#include <algorithm>
#include <exception>

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_appPlayerLimitsLogger("CC.PlayerLimits");

// applyPlayerLimitChange switches on these same codes written as plain numbers, so both places
// must change together.
enum ELimitOperation
{
    loSelfExclusion = 1,
    loCashTable = 3,
    loMttBuyIn = 4,
    loSngBuyIn = 5,
    loWeeklyDeposit = 6,
};

} // namespace

CAppPlayerLimits::CAppPlayerLimits(IPlayerLimitsModel& model, const void* ownRequester)
    : m_model(model), m_ownRequester(ownRequester)
{
}

bool CAppPlayerLimits::setAmountLimit(int operation, bool keptActive, int64_t keptAmount, bool active,
                                      int64_t amount, const void* requester)
{
    // The amount counts only while the limit is on. With 500 kept active, asking for active 500
    // sends nothing, and asking for inactive sends a request whatever the amount.
    if (active == keptActive && (!active || amount == keptAmount))
        return false;
    if (!m_model.isAuthorized())
        return false;
    m_model.requestChangePlayerLimit(operation, active, amount, kMoneyType,
                                     requester ? requester : m_ownRequester);
    return true;
}

bool CAppPlayerLimits::setCashTableLimit(bool active, int64_t amount, const void* requester)
{
    // Only the NLPL pair is compared; a confirmed change writes the FL pair with the same values.
    return setAmountLimit(loCashTable, m_limits.m_lowBetLimitNLPLActive, m_limits.m_lowBetLimitNLPLAmount,
                          active, amount, requester);
}

bool CAppPlayerLimits::setMttBuyInLimit(bool active, int64_t amount, const void* requester)
{
    return setAmountLimit(loMttBuyIn, m_limits.m_mttBuyinLimitActive, m_limits.m_mttBuyinLimitAmount, active,
                          amount, requester);
}

bool CAppPlayerLimits::setSngBuyInLimit(bool active, int64_t amount, const void* requester)
{
    return setAmountLimit(loSngBuyIn, m_limits.m_sngBuyinLimitActive, m_limits.m_sngBuyinLimitAmount, active,
                          amount, requester);
}

bool CAppPlayerLimits::setWeeklyDepositLimit(bool active, int64_t amount, const void* requester)
{
    return setAmountLimit(loWeeklyDeposit, m_limits.m_weeklyDepositLimitActive,
                          m_limits.m_weeklyDepositLimitAmount, active, amount, requester);
}

bool CAppPlayerLimits::setSelfExclusion(bool active, int32_t seconds, const void* requester)
{
    const bool keptActive = m_limits.m_selfExcludeActive;
    int64_t keptPeriod = 0;
    if (keptActive)
    {
        try
        {
            // If the dates cannot be read the period stays 0, so an active wish with any other
            // length still counts as a change.
            keptPeriod = lum::base::timeDiff(m_limits.m_selfExcludeEndDate, m_limits.m_selfExcludeStartDate);
        }
        catch (const std::exception& e)
        {
            lum::base::CStringUtf8 line("Self-exclusion period of the limits record is unreadable: ");
            line += e.what();
            s_appPlayerLimitsLogger.log(lum::base::logging::LevelError, line);
        }
    }
    if (active == keptActive && (!active || seconds == keptPeriod))
        return false;
    if (!m_model.isAuthorized())
        return false;
    // Whole hours, rounded up: an exclusion is never shorter than asked.
    const int64_t hours = seconds > 0 ? (int64_t(seconds) + 3599) / 3600 : 0;
    // The value sent is in hours: 3600 seconds give 1, 3601 give 2.
    m_model.requestChangePlayerLimit(loSelfExclusion, active, hours, kMoneyType,
                                     requester ? requester : m_ownRequester);
    return true;
}

int64_t CAppPlayerLimits::getSessionDurationLimit() const
{
    return m_session ? m_session->limit() : -1;
}

bool CAppPlayerLimits::hasSessionDurationLimit() const
{
    return m_session && m_session->limit() > 0;
}

int CAppPlayerLimits::setSessionDurationLimit(int64_t seconds)
{
    if (!m_session || !m_model.isAuthorized())
        return 0;
    const int64_t current = m_session->limit();
    if (seconds == current)
        return 0;
    // Removing an existing limit (0 or less) is a loosening and does not enter here.
    if (current <= 0 || (seconds > 0 && seconds <= current))
    {
        // A first or a stricter limit applies at once.
        const int64_t value = seconds <= 0 ? -1 : std::max(seconds, kMinSessionSeconds);
        // commitLimit makes a scheduled limit current, so the new value has to replace the
        // scheduled one or it would be overridden.
        if (m_session->hasScheduledLimit())
            m_session->setScheduledMaxSessionSeconds(value);
        else
            m_session->setMaxSessionSeconds(value);
        m_session->commitLimit();
        return 0;
    }
    const std::optional<int64_t> since = m_session->secondsSinceLimitChange();
    // With 600000 seconds since the last change the result is 600000 - 604800 = -4800, the wait
    // still left. No known change time means no wait.
    if (since && *since < kChangeWaitSeconds)
        return int(*since - kChangeWaitSeconds);
    // Gives 3276700 + 86400 = 3363100, which callers tell apart from a plain delay by its size.
    if (m_session->hasScheduledLimit())
        return kAlreadyScheduledBase + kScheduleDelaySeconds;
    m_session->scheduleLimit(seconds);
    return kScheduleDelaySeconds;
}

QStringList CAppPlayerLimits::getTablesLayoutNames() const
{
    QStringList names;
    if (!m_model.isAuthorized())
        return names;
    const CAppSettings settings;
    const QString player = QString::number(m_model.playerId());
    for (const QString& key : settings.allKeys())
    {
        // Empty parts are kept so that the positions hold: for player 42,
        // "PlayerSpecificOptions/42/TablesLayouts/Evening/0" gives "Evening". Several keys of one
        // layout add its name once.
        const QStringList parts = key.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        if (parts.size() >= 4 && parts[0] == QLatin1String("PlayerSpecificOptions") && parts[1] == player &&
            parts[2] == QLatin1String("TablesLayouts") && parts[3] != QLatin1String("CurrentLayout") &&
            !names.contains(parts[3]))
            names.append(parts[3]);
    }
    return names;
}

lum::base::CStringUtf8 CAppPlayerLimits::readTextFile(const lum::base::CStringUtf8& path)
{
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lum::base::CStringUtf8();
    // An empty file and an unreadable one give the same empty text.
    const QByteArray bytes = file.readAll();
    return lum::base::CStringUtf8(bytes.constData(), size_t(bytes.size()));
}

} // namespace Poker::cc
