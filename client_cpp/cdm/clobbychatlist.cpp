/*
 * Keeps the lobby chat's messages in order of creation time, counts the unread ones and limits how
 * fast the player may send. Incoming messages pass a filter for late and repeated ones before they
 * are stored. Sending is tracked apart from that: the caller reports each message through
 * noteMessageSent, and the block is worked out from those time stamps when asked. One mutex guards
 * the messages, the unread count and the stamps.
 */
#include "cdm/clobbychatlist.h"

#include "lum/system/cmutexguard.h"

#include <cmath>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{

bool sameMessage(const Poker::CChatMessageInfo& a, const Poker::CChatMessageInfo& b)
{
    return a.m_level == b.m_level && a.m_authorId == b.m_authorId && a.m_author == b.m_author &&
           a.m_creationTime == b.m_creationTime && a.m_message == b.m_message && a.m_mColor == b.m_mColor &&
           a.m_messageType == b.m_messageType;
}

} // namespace

CLobbyChatList::CLobbyChatList(std::function<uint32_t()> playerId, const lum::base::IClock& clock)
    : m_playerId(std::move(playerId)), m_clock(clock)
{
}

void CLobbyChatList::addMessage(const Poker::CChatMessageInfo& message)
{
    // Fetched before locking, so the callback does not run under m_mutex. Without a callback the
    // id is 0.
    const uint32_t self = m_playerId ? m_playerId() : 0;
    CMutexGuard guard(m_mutex);
    if (!m_messages.empty())
    {
        const Poker::CChatMessageInfo& last = m_messages.back();
        // Only the newest message is compared; an equal time with different content is still
        // accepted.
        if (message.m_creationTime < last.m_creationTime || sameMessage(last, message))
            return;
    }
    m_messages.push_back(message);
    if (message.m_authorId != self)
        ++m_unread;
}

Poker::CChatMessageInfo CLobbyChatList::message(size_t index) const
{
    CMutexGuard guard(m_mutex);
    return index < m_messages.size() ? m_messages[index] : Poker::CChatMessageInfo();
}

std::vector<Poker::CChatMessageInfo> CLobbyChatList::messagesFrom(size_t index) const
{
    CMutexGuard guard(m_mutex);
    // Index 0 is let through on an empty list, where the range below is simply empty.
    if (index >= m_messages.size() && index != 0)
        return {};
    return std::vector<Poker::CChatMessageInfo>(m_messages.begin() + static_cast<std::ptrdiff_t>(index),
                                                m_messages.end());
}

size_t CLobbyChatList::count() const
{
    CMutexGuard guard(m_mutex);
    return m_messages.size();
}

uint32_t CLobbyChatList::unreadCount() const
{
    CMutexGuard guard(m_mutex);
    return m_unread;
}

void CLobbyChatList::resetUnread()
{
    CMutexGuard guard(m_mutex);
    m_unread = 0;
}

void CLobbyChatList::noteMessageSent()
{
    CMutexGuard guard(m_mutex);
    m_sendStamps.push_back(m_clock.nowMicroseconds());
    // Only the last kBurstCount stamps are kept, so front and back span exactly one burst.
    while (m_sendStamps.size() > kBurstCount)
        m_sendStamps.pop_front();
}

double CLobbyChatList::blockSecondsLeft() const
{
    CMutexGuard guard(m_mutex);
    if (m_sendStamps.size() < kBurstCount || m_sendStamps.back() - m_sendStamps.front() > kBurstMicros)
        return 0.0;
    // Counted from the last send, not from the start of the burst.
    const double since = static_cast<double>(m_clock.nowMicroseconds() - m_sendStamps.back()) / 1000000.0;
    const double left = kBlockSeconds - since;
    return left < 0 ? 0.0 : left;
}

bool CLobbyChatList::canSendMessage() const
{
    // Less than one full second left already counts as free: 0.9 floors to 0, 1.2 to 1.
    return std::floor(blockSecondsLeft()) == 0.0;
}

} // namespace Poker::cdm
