#pragma once

#include "cdm/stores/cserveraddress.h"
#include "cdm/stores/cserverref.h"

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{

class CMessageDispatcher;
class IServerConnection;
class IServerContext;

// The client's handle on one server: its connection, the messages held back until the
// connection is ready, the references that keep it wanted and the time it went idle.
class CServerCB : public std::enable_shared_from_this<CServerCB>
{
public:
    // Seconds without references after which a server counts as idle (more than this).
    static constexpr int64_t kIdleSeconds = 15;

    CServerCB(IServerContext* owner, const lum::base::CStringUtf8& tag);
    ~CServerCB();
    CServerCB(const CServerCB&) = delete;
    CServerCB& operator=(const CServerCB&) = delete;

    const lum::base::CStringUtf8& tag() const { return m_tag; }

    void process();
    // A new connection when there is none or the address differs; otherwise nothing.
    void connect(const CServerAddress& address, bool delayFirstAttempt);
    void disconnect();
    bool isConnected() const;
    // Connected with nothing held or waiting to be written, and silent for the seconds.
    bool needsKeepAlive(int64_t seconds) const;
    // Milliseconds until needsKeepAlive(seconds) holds as time passes (0: now); INT64_MAX when
    // only a change can make it hold.
    int64_t msUntilKeepAlive(int64_t seconds) const;
    // No connection, or one at rest (see IServerConnection::isAtRest).
    bool isAtRest() const;
    // The descriptor of the connection's socket while connected, or -1.
    int pollHandle() const;
    // Forces the connection, when there is one, to reconnect.
    void reconnect();
    std::unique_ptr<Poker::CMessage> popIncomingMessage();

    // Writes the message when connected; otherwise logs it (masked), drops it and tells
    // the owner so the request it carried fails.
    void send(std::unique_ptr<Poker::CMessage> message);
    // Writes at once when connected, opened and not waiting for a login; else holds it.
    void post(std::unique_ptr<Poker::CMessage> message);
    void flushQueue();
    // Writes the queued messages in order up to and including the first of the type; the
    // rest stay queued. False (nothing written) when none of the type is queued.
    bool flushQueueThrough(int typeId);
    std::vector<uint32_t> discardQueue();
    size_t queuedCount() const;

    void addRef(CServerRef* ref);
    void releaseRef(CServerRef* ref);
    size_t refCount() const;
    bool isIdle() const;
    void keepAliveFor(int64_t seconds);
    // Takes over the other server's queue and references; announces the connection as
    // opened once, not once per moved reference.
    void mergeReference(CServerCB& other);

    bool isOpened() const;
    bool isLoginPending() const;
    bool isLoggedIn() const;
    void setOpened(bool value);
    void setLoginPending(bool value);
    void setLoggedIn(bool value);

    std::vector<int32_t> gameTypes() const;
    void setGameTypes(const std::vector<int32_t>& gameTypes);
    bool isAppServer() const;
    void setAppServer(bool value);
    uint32_t tournamentId() const;
    void setTournamentId(uint32_t id);
    // The table a provisional server was set up for (0 = none).
    uint32_t pendingTableId() const;
    void setPendingTableId(uint32_t id);
    // The server's words for the last login it refused, empty once a login went out again or took.
    lum::base::CStringUtf8 loginRefusal() const;
    void setLoginRefusal(const lum::base::CStringUtf8& text);
    CServerAddress address() const;
    void setAddress(const CServerAddress& address);

    // Builds "Login", registers it on the dispatcher and sends (sendNow) or posts it.
    void login(CMessageDispatcher& dispatcher, const lum::base::CStringUtf8& login,
               const lum::base::CStringUtf8& password, const lum::base::CStringUtf8& tfaAuth, int32_t tfaType,
               const lum::base::CStringUtf8& oldAuth, const void* context, bool sendNow);
    void logout(CMessageDispatcher& dispatcher, const void* context);

    lum::base::CStringUtf8 toString() const;

private:
    lum::base::CStringUtf8 describe() const;
    int64_t nowMicros() const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    IServerContext* m_owner;
    const lum::base::CStringUtf8 m_tag;
    std::vector<CServerRef*> m_refs;
    int64_t m_idleSince;
    std::vector<int32_t> m_gameTypes;
    bool m_isAppServer = false;
    uint32_t m_tournamentId = 0;
    uint32_t m_pendingTableId = 0;
    lum::base::CStringUtf8 m_loginRefusal;
    CServerAddress m_address;
    std::unique_ptr<IServerConnection> m_connection;
    std::deque<std::unique_ptr<Poker::CMessage>> m_outgoing;
};

} // namespace Poker::cdm
