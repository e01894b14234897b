#pragma once

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <map>
#include <set>

class CProtocol;

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{

class CGameServers;
class CMessageDispatcher;

// The objects (windows, compared by address only) subscribed to each tournament; a
// tournament is present only while it has a subscriber. Guarded by its own mutex: the
// requesting thread and the reply handler both touch it.
class CTournamentSubscriptions
{
public:
    bool isSubscribed(uint32_t tournamentId) const;
    void addSubscriber(uint32_t tournamentId, const void* subscriber);
    // True when the subscriber was the tournament's last one (the tournament left the map).
    bool removeSubscriber(uint32_t tournamentId, const void* subscriber);
    size_t subscriberCount(uint32_t tournamentId) const;

    // The data model's use of the map. subscribe: a tournament already subscribed only gains
    // the subscriber (unless forced); otherwise "SubscribeTournament" goes as a pending request
    // to the tournament's server, when there is one. True when a request went out.
    bool subscribe(uint32_t tournamentId, const void* subscriber, bool force, CGameServers& registry,
                   CMessageDispatcher& dispatcher, CProtocol& protocol);
    // The reply of "SubscribeTournament": a successful "Result" adds the requester.
    void onSubscribeReply(const Poker::CMessage& request, const Poker::CMessage& reply, const void* context);
    // Removes the subscriber; the last one leaving sends "UnsubscribeTournament" when the
    // tournament's server is connected. True when a request went out.
    bool unsubscribe(uint32_t tournamentId, const void* subscriber, CGameServers& registry,
                     CMessageDispatcher& dispatcher, CProtocol& protocol);

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::map<uint32_t, std::set<const void*>> m_subscribers;
};

} // namespace Poker::cdm
