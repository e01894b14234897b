/*
 * Represents one server to the rest of the client: it owns the connection, a queue of messages
 * that can't go out yet and the list of references held on it. post queues until the connection is
 * open and no login is pending, flushQueue and flushQueueThrough later empty the queue through
 * send, and send drops and reports whatever finds no connection. The opened, login and logged-in
 * states live in the connection and vanish with it. Methods lock m_mutex and call each other while
 * holding it, but let go of it before reporting a dropped message, which leads to the dispatcher's
 * lock.
 */
#include "cdm/stores/cservercb.h"

#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/iserverconnection.h"
#include "cdm/stores/iservercontext.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <cstdio>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_serverCBLogger("CDM.ServerCB");

CStringUtf8 pointerText(const void* p)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%p", p);
    return CStringUtf8(buffer);
}

} // namespace

// The idle time counts from creation, so a server that nobody ever refers to also becomes idle.
// The owner is used at once and must not be null.
CServerCB::CServerCB(IServerContext* owner, const CStringUtf8& tag)
    : m_owner(owner), m_tag(tag), m_idleSince(owner->monotonicClock().nowMicroseconds())
{
    LUM_LOG_INFO(s_serverCBLogger, "ServerCB created this=" + pointerText(this) + " tag=" + m_tag);
}

CServerCB::~CServerCB()
{
    discardQueue();
    LUM_LOG_INFO(s_serverCBLogger, "ServerCB destroyed this=" + pointerText(this) + " tag=" + m_tag);
    m_connection.reset();
}

int64_t CServerCB::nowMicros() const
{
    return m_owner->monotonicClock().nowMicroseconds();
}

// Reads m_address without locking; addRef and releaseRef call it with m_mutex held.
CStringUtf8 CServerCB::describe() const
{
    return " this=" + pointerText(this) + " tag=" + m_tag + " address = " + m_address.toString();
}

void CServerCB::process()
{
    CMutexGuard guard(m_mutex);
    if (m_connection)
        m_connection->process();
}

void CServerCB::connect(const CServerAddress& address, bool delayFirstAttempt)
{
    CMutexGuard guard(m_mutex);
    // An existing connection to the same address is kept, even if it is not connected at the
    // moment. A different address replaces the connection, and with it the opened and login
    // states.
    if (m_connection && address == m_address)
        return;
    m_address = address;
    m_connection = m_owner->createConnection(m_tag, address, m_gameTypes, delayFirstAttempt);
    if (m_connection)
    {
        // Needed before the connection's first attempt, which is why the wake-up comes after it.
        m_connection->attachServer(this);
        // Its first attempt is the cycle's to make.
        m_owner->wakeUp();
    }
}

void CServerCB::disconnect()
{
    CMutexGuard guard(m_mutex);
    if (!m_connection)
        return;
    // The connection is closed before it is released. Clearing the address marks the server as
    // gone for good, which collectPendingIdsForAddress checks. Queued messages are left in
    // m_outgoing.
    m_connection->disconnect();
    m_connection.reset();
    m_address = CServerAddress();
}

bool CServerCB::isConnected() const
{
    CMutexGuard guard(m_mutex);
    return m_connection && m_connection->isConnected();
}

bool CServerCB::needsKeepAlive(int64_t seconds) const
{
    CMutexGuard guard(m_mutex);
    // With messages waiting in the queue no keep-alive is asked for, however long the connection
    // has been silent.
    return m_connection && m_outgoing.empty() && m_connection->isIdleFor(seconds);
}

int64_t CServerCB::msUntilKeepAlive(int64_t seconds) const
{
    CMutexGuard guard(m_mutex);
    // The largest value stands for no deadline, in the same cases in which needsKeepAlive is false
    // whatever the idle time.
    if (!m_connection || !m_outgoing.empty())
        return INT64_MAX;
    return m_connection->msUntilIdleFor(seconds);
}

bool CServerCB::isAtRest() const
{
    CMutexGuard guard(m_mutex);
    // Without a connection there is nothing to wait for, so the server counts as at rest.
    return !m_connection || m_connection->isAtRest();
}

int CServerCB::pollHandle() const
{
    CMutexGuard guard(m_mutex);
    // -1 means there is no handle to poll.
    return m_connection ? m_connection->pollHandle() : -1;
}

void CServerCB::reconnect()
{
    CMutexGuard guard(m_mutex);
    if (m_connection)
        m_connection->reconnect();
}

std::unique_ptr<Poker::CMessage> CServerCB::popIncomingMessage()
{
    CMutexGuard guard(m_mutex);
    return m_connection ? m_connection->popIncoming() : nullptr;
}

void CServerCB::send(std::unique_ptr<Poker::CMessage> message)
{
    if (!message)
        return;
    uint32_t droppedId = 0;
    {
        CMutexGuard guard(m_mutex);
        // Being connected is enough here; opened and login states are not checked, so a login can
        // go out before the server is opened.
        if (m_connection && m_connection->isConnected())
        {
            m_connection->send(std::move(message));
            return;
        }
        LUM_LOG_WARN(s_serverCBLogger, "Trying to send to not connected server: " + message->toString());
        // Saved under the lock, for the report made after the lock is released.
        droppedId = message->messageId();
    }
    // Outside the server's lock: failing the request takes the dispatcher's lock.
    m_owner->onMessageDropped(*this, droppedId);
}

void CServerCB::post(std::unique_ptr<Poker::CMessage> message)
{
    if (!message)
        return;
    CMutexGuard guard(m_mutex);
    // All conditions must hold for direct sending; otherwise the message waits for a flush. Unlike
    // send, this never drops a message for lack of a connection.
    if (m_connection && m_connection->isConnected() && m_connection->isOpened() &&
        !m_connection->isLoginPending())
        m_connection->send(std::move(message));
    else
        m_outgoing.push_back(std::move(message));
}

void CServerCB::flushQueue()
{
    for (;;)
    {
        // Takes one message at a time under the lock and sends it outside, because send may have
        // to report a drop. Messages queued during the flush go out too, as the loop runs until
        // the queue is empty. Without a connection each message is dropped, not put back.
        std::unique_ptr<Poker::CMessage> message;
        {
            CMutexGuard guard(m_mutex);
            if (m_outgoing.empty())
                return;
            message = std::move(m_outgoing.front());
            m_outgoing.pop_front();
        }
        send(std::move(message));
    }
}

bool CServerCB::flushQueueThrough(int typeId)
{
    std::vector<std::unique_ptr<Poker::CMessage>> head;
    {
        CMutexGuard guard(m_mutex);
        // Sends the queue up to and including the first message of the type. With queued types 7,
        // 4, 9 and typeId 4, messages 7 and 4 go out in that order and 9 stays. If the type is not
        // queued, nothing is sent.
        auto it = std::find_if(m_outgoing.begin(), m_outgoing.end(),
                               [typeId](const std::unique_ptr<Poker::CMessage>& m)
                               { return m->typeId() == typeId; });
        if (it == m_outgoing.end())
            return false;
        ++it;
        for (auto m = m_outgoing.begin(); m != it; ++m)
            head.push_back(std::move(*m));
        m_outgoing.erase(m_outgoing.begin(), it);
    }
    for (auto& message : head)
        send(std::move(message));
    return true;
}

std::vector<uint32_t> CServerCB::discardQueue()
{
    CMutexGuard guard(m_mutex);
    // The ids are returned so that the caller can end the requests registered for these messages;
    // nothing is reported from here.
    std::vector<uint32_t> ids;
    ids.reserve(m_outgoing.size());
    for (const auto& message : m_outgoing)
        ids.push_back(message->messageId());
    m_outgoing.clear();
    return ids;
}

size_t CServerCB::queuedCount() const
{
    CMutexGuard guard(m_mutex);
    return m_outgoing.size();
}

void CServerCB::addRef(CServerRef* ref)
{
    CMutexGuard guard(m_mutex);
    // A reference is listed once even if added again, so a single releaseRef is enough to remove
    // it.
    if (std::find(m_refs.begin(), m_refs.end(), ref) == m_refs.end())
        m_refs.push_back(ref);
    LUM_LOG_DEBUG(s_serverCBLogger,
                  "ServerCB addRef = " + CStringUtf8::fromUInt64(m_refs.size()) + describe());
}

void CServerCB::releaseRef(CServerRef* ref)
{
    CMutexGuard guard(m_mutex);
    auto it = std::find(m_refs.begin(), m_refs.end(), ref);
    if (it != m_refs.end())
        m_refs.erase(it);
    // The idle time starts again when the last reference goes.
    if (m_refs.empty())
        m_idleSince = nowMicros();
    LUM_LOG_DEBUG(s_serverCBLogger,
                  "ServerCB releaseRef = " + CStringUtf8::fromUInt64(m_refs.size()) + describe());
}

size_t CServerCB::refCount() const
{
    CMutexGuard guard(m_mutex);
    return m_refs.size();
}

bool CServerCB::isIdle() const
{
    CMutexGuard guard(m_mutex);
    if (!m_refs.empty())
        return false;
    // Whole seconds, as the stamp's resolution was.
    const int64_t seconds = (nowMicros() - m_idleSince) / 1000000;
    // The division cuts off the fraction and the comparison is strict, so the server becomes idle
    // one full second after kIdleSeconds: 5999999 microseconds still count as 5 seconds.
    return seconds > kIdleSeconds;
}

void CServerCB::keepAliveFor(int64_t seconds)
{
    CMutexGuard guard(m_mutex);
    // Puts the stamp in the future: after keepAliveFor(30) the difference stays negative for 30
    // seconds, and the usual idle time follows. Releasing the last reference later sets the stamp
    // back to the current time.
    m_idleSince = nowMicros() + seconds * 1000000;
}

void CServerCB::mergeReference(CServerCB& other)
{
    // Merging with itself would move messages and references from the lists back into the same
    // lists, so the loops below might never end.
    if (&other == this)
        return;
    // The references' mutex comes first, as m_server of each reference is changed below; then both
    // servers are locked, so that nobody sees a reference in neither list.
    CMutexGuard refsGuard(CServerRef::mutex());
    CMutexGuard guard(m_mutex);
    CMutexGuard otherGuard(other.m_mutex);
    // Must precede the move of the messages: post reads the login state to choose between sending
    // and queueing.
    if (other.m_connection && other.m_connection->isOpened() && m_connection && m_connection->isConnected())
        m_connection->setLoginPending(other.m_connection->isLoginPending());
    while (!other.m_outgoing.empty())
    {
        std::unique_ptr<Poker::CMessage> message = std::move(other.m_outgoing.front());
        other.m_outgoing.pop_front();
        // Keeps the order of the other queue; each message is sent or queued by the state of this
        // server's connection.
        post(std::move(message));
    }
    std::shared_ptr<CServerCB> self = shared_from_this();
    bool moved = false;
    while (!other.m_refs.empty())
    {
        CServerRef* ref = other.m_refs.front();
        LUM_LOG_INFO(s_serverCBLogger, "ServerCB Merging reference");
        // Takes the reference out of the other list, which is what makes the loop end. When the
        // last one leaves, the other server's idle time starts.
        other.releaseRef(ref);
        // The holder keeps its reference object and finds this server in it from now on; pending
        // requests move over this way.
        ref->m_server = self;
        addRef(ref);
        moved = true;
    }
    if (moved && m_connection)
        m_connection->setGameTypes(m_gameTypes);
}

bool CServerCB::isOpened() const
{
    CMutexGuard guard(m_mutex);
    return m_connection && m_connection->isOpened();
}

bool CServerCB::isLoginPending() const
{
    CMutexGuard guard(m_mutex);
    return m_connection && m_connection->isLoginPending();
}

bool CServerCB::isLoggedIn() const
{
    CMutexGuard guard(m_mutex);
    return m_connection && m_connection->isLoggedIn();
}

void CServerCB::setOpened(bool value)
{
    CMutexGuard guard(m_mutex);
    // The state is stored in the connection, so without a live one the call has no effect. The two
    // setters below work alike.
    if (m_connection && m_connection->isConnected())
        m_connection->setOpened(value);
}

void CServerCB::setLoginPending(bool value)
{
    CMutexGuard guard(m_mutex);
    if (m_connection && m_connection->isConnected())
        m_connection->setLoginPending(value);
}

void CServerCB::setLoggedIn(bool value)
{
    CMutexGuard guard(m_mutex);
    if (m_connection && m_connection->isConnected())
        m_connection->setLoggedIn(value);
}

std::vector<int32_t> CServerCB::gameTypes() const
{
    CMutexGuard guard(m_mutex);
    return m_gameTypes;
}

void CServerCB::setGameTypes(const std::vector<int32_t>& gameTypes)
{
    CMutexGuard guard(m_mutex);
    // Used by the next connect; an existing connection is not told.
    m_gameTypes = gameTypes;
}

bool CServerCB::isAppServer() const
{
    CMutexGuard guard(m_mutex);
    return m_isAppServer;
}

void CServerCB::setAppServer(bool value)
{
    CMutexGuard guard(m_mutex);
    m_isAppServer = value;
}

uint32_t CServerCB::tournamentId() const
{
    CMutexGuard guard(m_mutex);
    return m_tournamentId;
}

void CServerCB::setTournamentId(uint32_t id)
{
    CMutexGuard guard(m_mutex);
    m_tournamentId = id;
}

uint32_t CServerCB::pendingTableId() const
{
    CMutexGuard guard(m_mutex);
    return m_pendingTableId;
}

void CServerCB::setPendingTableId(uint32_t id)
{
    CMutexGuard guard(m_mutex);
    m_pendingTableId = id;
}

CStringUtf8 CServerCB::loginRefusal() const
{
    CMutexGuard guard(m_mutex);
    return m_loginRefusal;
}

void CServerCB::setLoginRefusal(const CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    m_loginRefusal = text;
}

CServerAddress CServerCB::address() const
{
    CMutexGuard guard(m_mutex);
    return m_address;
}

void CServerCB::setAddress(const CServerAddress& address)
{
    CMutexGuard guard(m_mutex);
    // Changes the stored address alone. A connection already made stays as it is, and connect
    // compares against this value.
    m_address = address;
}

void CServerCB::login(CMessageDispatcher& dispatcher, const CStringUtf8& login, const CStringUtf8& password,
                      const CStringUtf8& tfaAuth, int32_t tfaType, const CStringUtf8& oldAuth,
                      const void* context, bool sendNow)
{
    std::unique_ptr<Poker::CMessage> message = m_owner->protocol().createMessage(nullptr, 4);
    message->set("login", login);
    message->set("password", password);
    message->set("oldAuth", oldAuth);
    message->set("tfaAuth", tfaAuth);
    message->set("tfaType", static_cast<int>(tfaType));
    // Registered before it is sent or queued, so that a quick answer, or a drop reported by send,
    // finds the request pending.
    dispatcher.sendRequest(*this, *message, context);
    // send goes out at once on a connected server, while post would hold the login back until the
    // server is opened and no login is pending.
    if (sendNow)
        send(std::move(message));
    else
        post(std::move(message));
}

void CServerCB::logout(CMessageDispatcher& dispatcher, const void* context)
{
    std::unique_ptr<Poker::CMessage> message = m_owner->protocol().createMessage(nullptr, 5);
    dispatcher.sendRequest(*this, *message, context);
    // Goes through post, so a logout asked for too early waits in the queue behind earlier
    // messages.
    post(std::move(message));
}

CStringUtf8 CServerCB::toString() const
{
    CMutexGuard guard(m_mutex);
    CStringUtf8 text("CServerCB[");
    if (m_connection)
        text += m_connection->toString();
    text += "]";
    return text;
}

} // namespace Poker::cdm
