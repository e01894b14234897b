/*
 * Times how long the servers take to answer selected requests, and counts dropped connections.
 * Sending a request stores its time under the message id, and a reply naming that id in srcMsgId
 * turns the entry into a round trip. The readers average the entries of the last 300 seconds into
 * a level from 0 to 4. A drop forces level 4 until some message with a srcMsgId field arrives.
 */
#include "cdm/cconnectionindicator.h"

#include "serializer/cmessage.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

CConnectionIndicator::CConnectionIndicator(const lum::base::IClock& clock) : m_clock(clock) {}

bool CConnectionIndicator::isTrackedType(int typeId)
{
    switch (typeId)
    {
    case 277: // ClientPing
    case 6:   // ClientVersion
    case 42:  // GetLobbyState
    case 35:  // GetGameServer
    case 15:  // GetTablesList
    case 44:  // GetTournamentsList
    case 13:  // Play
    case 307: // PlayEx
    case 161: // PlayerCommand
    case 11:  // SitDown
    case 0:   // Chat
        return true;
    default:
        return false;
    }
}

void CConnectionIndicator::onMessageSent(const Poker::CMessage& message)
{
    if (!isTrackedType(message.typeId()))
        return;
    CMutexGuard guard(m_mutex);
    m_roundTrips.push_back(CRoundTrip{m_clock.nowMicroseconds(), -1.0, message.messageId()});
}

void CConnectionIndicator::onMessageReceived(const Poker::CMessage& message)
{
    if (!message.type().hasField("srcMsgId"))
        return;
    const uint32_t answered = message.get<unsigned int>("srcMsgId");
    CMutexGuard guard(m_mutex);
    // Cleared before the search, so even an answer to an untracked request ends the forced worst
    // level.
    m_noReply = false;
    const int64_t now = m_clock.nowMicroseconds();
    for (auto it = m_roundTrips.begin(); it != m_roundTrips.end();)
    {
        // Entries lie in sending order, so the expired ones are met and erased before the match
        // ends the loop.
        const int64_t age = now - it->sentAt;
        if (age >= kWindowMicros)
        {
            it = m_roundTrips.erase(it);
            continue;
        }
        if (it->messageId == answered)
        {
            it->roundTrip = static_cast<double>(age) / 1000000.0;
            break;
        }
        ++it;
    }
}

void CConnectionIndicator::onDisconnected()
{
    CMutexGuard guard(m_mutex);
    m_noReply = true;
    const int64_t now = m_clock.nowMicroseconds();
    m_disconnects.push_back(now);
    while (!m_disconnects.empty() && now - m_disconnects.front() >= kWindowMicros)
        m_disconnects.pop_front();
}

uint32_t CConnectionIndicator::averageRoundTripMs() const
{
    CMutexGuard guard(m_mutex);
    const int64_t now = m_clock.nowMicroseconds();
    double sum = 0;
    size_t count = 0;
    for (const CRoundTrip& record : m_roundTrips)
    {
        const int64_t age = now - record.sentAt;
        if (age >= kWindowMicros)
            continue;
        // A request still waiting counts with its age so far, so silence worsens the average: one
        // answer after 0.1 s and one request waiting 3 s give 1550 ms, level 3.
        sum += record.roundTrip > 0 ? record.roundTrip : static_cast<double>(age) / 1000000.0;
        ++count;
    }
    if (count == 0)
        return kNoMeasureMs;
    return static_cast<uint32_t>(sum * 1000.0 / static_cast<double>(count));
}

uint32_t CConnectionIndicator::qualityLevel() const
{
    CMutexGuard guard(m_mutex);
    if (m_noReply)
        return 4;
    // Takes m_mutex a second time on this thread, which works because the mutex is recursive.
    const uint32_t average = averageRoundTripMs();
    if (average <= 150)
        return 0;
    if (average <= 350)
        return 1;
    if (average <= 1500)
        return 2;
    if (average <= 2000)
        return 3;
    return 4;
}

uint32_t CConnectionIndicator::recentDisconnects() const
{
    CMutexGuard guard(m_mutex);
    const int64_t now = m_clock.nowMicroseconds();
    // A const reader cannot drop expired entries, so it skips them at the front.
    size_t skipped = 0;
    while (skipped < m_disconnects.size() && now - m_disconnects[skipped] >= kWindowMicros)
        ++skipped;
    return static_cast<uint32_t>(m_disconnects.size() - skipped);
}

bool CConnectionIndicator::isUnstable() const
{
    return recentDisconnects() > 1;
}

} // namespace Poker::cdm
