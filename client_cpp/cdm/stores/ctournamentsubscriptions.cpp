/*
 * Tracks which subscribers follow which tournament and turns the first and last of them into
 * server requests. subscribe sends a request with the subscriber as its context; onSubscribeReply
 * adds that context to the map once the server accepts. unsubscribe removes the subscriber at once
 * and sends a request only when it was the last one. The map methods each take the mutex for their
 * own step, so it is not held by this class while a server is looked up or a message is sent.
 */
#include "cdm/stores/ctournamentsubscriptions.h"

#include "cdm/stores/cgameservers.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/cservercb.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/system/cmutexguard.h"

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

bool CTournamentSubscriptions::isSubscribed(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    return m_subscribers.count(tournamentId) != 0;
}

void CTournamentSubscriptions::addSubscriber(uint32_t tournamentId, const void* subscriber)
{
    CMutexGuard guard(m_mutex);
    // operator[] creates the set for a tournament's first subscriber; adding the same pointer
    // again changes nothing, so one removal is enough to undo it.
    m_subscribers[tournamentId].insert(subscriber);
}

bool CTournamentSubscriptions::removeSubscriber(uint32_t tournamentId, const void* subscriber)
{
    CMutexGuard guard(m_mutex);
    auto it = m_subscribers.find(tournamentId);
    // An unknown tournament and a pointer that was not in the set both give false, so neither can
    // trigger an unsubscribe request.
    if (it == m_subscribers.end() || it->second.erase(subscriber) == 0)
        return false;
    if (!it->second.empty())
        return false;
    // Dropping the emptied set is what makes isSubscribed false again, since that test only looks
    // for the key.
    m_subscribers.erase(it);
    return true;
}

size_t CTournamentSubscriptions::subscriberCount(uint32_t tournamentId) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_subscribers.find(tournamentId);
    return it == m_subscribers.end() ? 0 : it->second.size();
}

namespace
{

constexpr int kTournamentSubscriptionsResult = 1;
constexpr int kTournamentSubscriptionsSubscribeTournament = 184;
constexpr int kTournamentSubscriptionsUnsubscribeTournament = 185;

bool sendTournamentRequest(int typeId, uint32_t tournamentId, const void* context,
                           const std::shared_ptr<CServerCB>& server, CMessageDispatcher& dispatcher,
                           CProtocol& protocol)
{
    std::unique_ptr<Poker::CMessage> message = protocol.createMessage(nullptr, typeId);
    message->set("tournamentId", static_cast<unsigned int>(tournamentId));
    // The dispatcher must see the message before post takes it: after the move the pointer is null
    // and can't be dereferenced.
    dispatcher.sendRequest(*server, *message, context);
    server->post(std::move(message));
    return true;
}

} // namespace

bool CTournamentSubscriptions::subscribe(uint32_t tournamentId, const void* subscriber, bool force,
                                         CGameServers& registry, CMessageDispatcher& dispatcher,
                                         CProtocol& protocol)
{
    if (isSubscribed(tournamentId) && !force)
    {
        addSubscriber(tournamentId, subscriber);
        return false;
    }
    std::shared_ptr<CServerCB> server = registry.findServerForTournament(tournamentId);
    if (!server)
        return false;
    return sendTournamentRequest(kTournamentSubscriptionsSubscribeTournament, tournamentId, subscriber,
                                 server, dispatcher, protocol);
}

void CTournamentSubscriptions::onSubscribeReply(const Poker::CMessage& request, const Poker::CMessage& reply,
                                                const void* context)
{
    // A reply of another type or with a nonzero code leaves the map as it was, so a later
    // subscribe sends a new request.
    if (reply.typeId() != kTournamentSubscriptionsResult || reply.get<int>("resultCode") != 0)
        return;
    addSubscriber(request.get<unsigned int>("tournamentId"), context);
}

bool CTournamentSubscriptions::unsubscribe(uint32_t tournamentId, const void* subscriber,
                                           CGameServers& registry, CMessageDispatcher& dispatcher,
                                           CProtocol& protocol)
{
    if (!removeSubscriber(tournamentId, subscriber))
        return false;
    std::shared_ptr<CServerCB> server = registry.findServerForTournament(tournamentId);
    if (!server || !server->isConnected())
        return false;
    return sendTournamentRequest(kTournamentSubscriptionsUnsubscribeTournament, tournamentId, subscriber,
                                 server, dispatcher, protocol);
}

} // namespace Poker::cdm
