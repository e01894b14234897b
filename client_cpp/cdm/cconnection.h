#pragma once

#include "cdm/stores/cserveraddress.h"
#include "cdm/stores/iserverconnection.h"

#include "serializer/cmessagequeue.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lum::base::net
{
class CSSLContext;
class CSSLSocket;
} // namespace lum::base::net

namespace Poker
{
class CRawDistiler;
}

namespace Poker::cdm
{

class CConnectionIndicator;
class IRandomSource;

// A change of a connection that its owner acts on outside the server's lock: the state
// for the active-servers list and, when not debounced, the notification to post.
struct CConnectionEvent
{
    CServerAddress address;
    lum::base::CStringUtf8 tag;
    std::vector<int32_t> objectIds;
    int32_t state = 0;           // 3 connecting, 4 connected, 6 disconnected
    int kind = 0;                // notification kind; 0 = none (debounced)
    bool first = false;          // first loss since the last connect
    uint32_t referenceCount = 0; // references to the owning game server at the time
    bool badCertificate = false;
};

// What a connection needs of the data model that owns it.
class IConnectionOwner
{
public:
    virtual ~IConnectionOwner() = default;

    // A monotonic clock for every time limit of the connection.
    virtual const lum::base::IClock& monotonicClock() = 0;
    virtual IRandomSource& randomSource() = 0;
    // PEM texts; empty: no client certificate, or no trusted authority (nothing verifies).
    virtual const lum::base::CStringUtf8& clientCertificate() = 0;
    virtual const lum::base::CStringUtf8& caCertificate() = 0;
    // Seconds of silence after which the data model pings.
    virtual int keepAliveInterval() = 0;
    virtual CConnectionIndicator& connectionIndicator() = 0;
    // Called on the data-model thread while the server's lock is held: the owner records
    // the event and handles it after the step.
    virtual void onConnectionEvent(CConnectionEvent event) = 0;
    // A message that cannot be framed (too long) was dropped; nothing of it was written.
    virtual void onMessageNotWritten(uint32_t messageId) = 0;
    // Ends the data-model thread's wait for work (any thread): a message was queued or the
    // connection starts anew.
    virtual void wakeUp() {}
};

// One TLS connection to one server, stepped by the data-model thread: connects (with a
// time-out), reads and writes framed messages, notices a loss and reconnects in its
// rhythm, alternating the address family when the host has both. Other threads only queue
// outgoing messages. A malformed frame or a failed write drops the connection, which then
// reconnects like after any loss.
class CConnection : public IServerConnection
{
public:
    static constexpr int64_t kConnectTimeoutMs = 20000;
    static constexpr int64_t kDebounceMs = 5000;

    CConnection(IConnectionOwner& owner, const lum::base::CStringUtf8& tag, const CServerAddress& address,
                const std::vector<int32_t>& objectIds, bool delayFirstAttempt);
    ~CConnection() override;
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    void process() override;
    bool isConnected() const override;
    void send(std::unique_ptr<Poker::CMessage> message) override;
    std::unique_ptr<Poker::CMessage> popIncoming() override;
    void disconnect() override;
    void reconnect() override;
    void setGameTypes(const std::vector<int32_t>& gameTypes) override;
    bool isOpened() const override;
    void setOpened(bool opened) override;
    bool isLoginPending() const override;
    void setLoginPending(bool pending) override;
    bool isLoggedIn() const override;
    void setLoggedIn(bool loggedIn) override;
    bool isIdleFor(int64_t seconds) const override;
    bool isAtRest() const override;
    int pollHandle() const override;
    int64_t msUntilIdleFor(int64_t seconds) const override;
    void attachServer(CServerCB* server) override { m_server = server; }
    lum::base::CStringUtf8 toString() const override;

    int reconnectInterval() const { return m_reconnectInterval; }
    int failureCount() const { return m_failureCount; }
    bool usesIPv6() const { return m_useIPv6; }
    bool hasObjectId(int32_t id) const;

private:
    int64_t nowMs() const;
    bool isSet(int64_t stampMs) const { return stampMs != kUnset; }
    void newSocket();
    void closeSocket();
    void startAttempt();
    void checkAttempt();
    void handleClosed();
    void onConnected();
    void onDisconnected(bool first);
    void loseNow();
    void receiveAll();
    // The message of one whole frame; null, logged, when its body cannot be read.
    std::unique_ptr<Poker::CMessage> readBody(std::string_view frame) const;
    void sendAll();
    void clearFlags();
    void post(int kind, int32_t state, bool first, bool badCertificate = false);
    lum::base::CStringUtf8 where() const;
    lum::base::CStringUtf8 socketId() const;
    void logMessage(const char* prefix, const Poker::CMessage& message) const;

    static constexpr int64_t kUnset = INT64_MIN;

    IConnectionOwner& m_owner;
    CServerCB* m_server = nullptr;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    int m_reconnectInterval = 5;
    CMessageQueue m_outgoing;
    CMessageQueue m_incoming;
    std::unique_ptr<lum::base::net::CSSLContext> m_sslContext;
    CServerAddress m_address;
    bool m_hostHasIPv4 = false;
    bool m_hostHasIPv6 = false;
    bool m_useIPv6 = false;
    std::unique_ptr<lum::base::net::CSSLSocket> m_socket;
    std::unique_ptr<Poker::CRawDistiler> m_distiler;
    lum::base::CStringUtf8 m_tag;
    std::vector<int32_t> m_objectIds;
    bool m_disconnected = false;
    int64_t m_lastConnectAttempt = kUnset;
    int64_t m_disconnectTime = kUnset;
    int64_t m_lastSendTime = kUnset;
    int64_t m_lastReceiveTime = kUnset;
    bool m_loginHold = false;
    bool m_ready = false;
    bool m_loggedIn = false;
    int m_failureCount = 0;
    int m_lastPostedKind = 0;
    int64_t m_lastPostTime = kUnset;
};

} // namespace Poker::cdm
