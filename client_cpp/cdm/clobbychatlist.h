#pragma once

#include "records/room/cchatmessageinfo.h"

#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Poker::cdm
{

// The lobby chat: its messages in arrival order, the count of unread ones and the
// throttle of the player's own messages (four within 8 seconds block for 900 seconds).
class CLobbyChatList
{
public:
    static constexpr size_t kBurstCount = 4;
    static constexpr int64_t kBurstMicros = 8LL * 1000000;
    static constexpr double kBlockSeconds = 900.0;

    // playerId: the logged-in player's id (0 when none); the player's own messages are
    // never unread.
    CLobbyChatList(std::function<uint32_t()> playerId,
                   const lum::base::IClock& clock = lum::base::systemClock());
    CLobbyChatList(const CLobbyChatList&) = delete;
    CLobbyChatList& operator=(const CLobbyChatList&) = delete;

    void addMessage(const Poker::CChatMessageInfo& message);
    Poker::CChatMessageInfo message(size_t index) const;
    std::vector<Poker::CChatMessageInfo> messagesFrom(size_t index) const;
    size_t count() const;
    uint32_t unreadCount() const;
    void resetUnread();

    void noteMessageSent();
    bool canSendMessage() const;
    double blockSecondsLeft() const;

private:
    std::function<uint32_t()> m_playerId;
    const lum::base::IClock& m_clock;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::vector<Poker::CChatMessageInfo> m_messages;
    uint32_t m_unread = 0;
    std::deque<int64_t> m_sendStamps;
};

} // namespace Poker::cdm
