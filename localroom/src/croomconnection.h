#pragma once

#include "serializer/cmessage.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/isocket.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace localroom
{

class CConversationLog;

// The parts of the room that speak to clients; each listens on a port of its own.
enum class ERole
{
    Lobby,
    App,
    Game,
};

const char* roleName(ERole role);

// What the room knows of the client on one connection.
struct CSession
{
    bool versionAccepted = false;
    bool loggedIn = false;
    std::uint32_t playerId = 0;
    std::string login;
    std::string authToken;
    // The client's language ("ClientVersion" "locale": two or three letters, empty for English):
    // the room's own texts that it carries come in it.
    std::string locale;
};

// How much one connection may take of the room. A step of the room's loop reads a connection's
// requests one at a time while its budget lasts: each request costs its own bytes and the bytes of
// the replies it made, so one expensive request (a long list) uses up a step where many cheap ones
// fit. Reading stops while too many replies or bytes wait unsent, resumes once they have all gone
// out, and a connection that stays paused that long is closed. Beyond loggedPerSecond incoming
// messages a second, a summary a second is logged instead of each message.
//
// The room as a whole has a budget too. A step serves at most roomStepBytes of requests and
// replies over all connections, each connection earning its share of it per step and waiting
// while what it took before is not yet earned back; connections whose last request cost least are
// served first, so that expensive ones cannot spend the step before them; and the replies all
// connections hold unsent stay near roomUnsentBytes, each connection pausing over its share of it
// as over its own limit.
struct CFlowLimits
{
    std::size_t readFrames = 16;       // requests per step of the room's loop
    std::size_t readBytes = 64 * 1024; // their bytes and their replies' bytes per step
    std::size_t unsentLimit = 256;
    std::size_t unsentBytes = 2 * 1024 * 1024;
    std::int64_t backlogCloseMs = 10000; // paused, or replies unsent and not moving, this long: closed
    std::size_t loggedPerSecond = 200;
    int sendBuffer = 256 * 1024; // the socket's send buffer: replies beyond it wait in the room
    std::size_t roomStepBytes = 256 * 1024;
    std::size_t roomUnsentBytes = 8 * 1024 * 1024;
    std::size_t minShareBytes = 64 * 1024; // the least share of roomUnsentBytes a connection has
    std::size_t listPart = 1000;           // records of a long list made in one step
};

// One accepted client connection: TLS handshake, framed reads and writes without blocking,
// replies held back until a due time, raw bytes for fault frames, and the two ways of closing.
class CRoomConnection
{
public:
    enum EState
    {
        csHandshake, // TLS handshake in progress (or never started, for a plain socket)
        csOpen,      // messages flow
        csFinished,  // closed; the room drops the connection
    };

    CRoomConnection(int id, ERole role, std::shared_ptr<lum::base::net::ISocket> socket, bool tls,
                    CConversationLog& log, std::int64_t nowMs, const CFlowLimits& limits = CFlowLimits());
    ~CRoomConnection();
    CRoomConnection(const CRoomConnection&) = delete;
    CRoomConnection& operator=(const CRoomConnection&) = delete;

    int id() const { return m_id; }
    ERole role() const { return m_role; }
    EState state() const { return m_state; }
    int descriptor() const;
    bool wantsWrite() const;
    // False while too many replies wait unsent: the client's requests wait in its socket.
    bool wantsRead() const;
    // Input may wait in the TLS layer or was left by the read budget: poll must not sleep.
    bool hasBufferedInput() const { return m_moreToRead && wantsRead(); }
    // Replies queued and not yet written (due or held back).
    std::size_t unsent() const { return m_outgoing.size() + m_delayed.size() + m_gathered.size(); }
    // Bytes of those replies and of the frames handed to the socket only in part.
    std::size_t unsentBytes() const;
    // Where the queue of replies stands, and the replies queued since dropped unsent (a request
    // refused after its handler answered).
    struct CQueueMark
    {
        std::size_t outgoing = 0;
        std::size_t delayed = 0;
    };
    CQueueMark queueMark() const { return CQueueMark{m_outgoing.size(), m_delayed.size()}; }
    void dropQueuedSince(const CQueueMark& mark);
    // Bytes of every reply queued since the connection opened.
    std::uint64_t queuedTotal() const { return m_queuedTotal; }
    // Counts work done for the connection's request against the step's read budget and the
    // connection's share of the room's.
    void charge(std::size_t bytes)
    {
        m_stepBytes += bytes;
        m_credit -= static_cast<std::int64_t>(bytes);
    }
    // The connection's share of the room's step budget, earned once a step; unspent shares add
    // up to at most the connection's own step budget.
    void earn(std::size_t bytes)
    {
        const auto most = static_cast<std::int64_t>(m_limits.readBytes);
        m_credit =
            bytes == static_cast<std::size_t>(-1)
                ? most
                : std::min(m_credit + static_cast<std::int64_t>(std::min(bytes, m_limits.readBytes)), most);
    }
    // Whether the connection has earned back what it took: it may read this step.
    bool mayRead() const { return m_credit > 0; }
    // What the connection's last request cost, with its replies; before the first, its step's
    // budget (readBytes), so that clients with cheap requests go before new ones and new ones
    // before clients of long lists.
    void noteCost(std::size_t bytes) { m_lastCost = bytes; }
    std::size_t lastCost() const { return m_lastCost; }
    // The connection's share of the replies the room holds: above it, reading pauses as above the
    // connection's own limit.
    void setUnsentShare(std::size_t bytes) { m_unsentShare = bytes; }
    // Whether a connection paused past its limit may be closed in this step: the room closes a
    // few a step, as closing one frees all the replies it held.
    void allowBacklogClose(bool allowed) { m_mayCloseBacklog = allowed; }
    CSession& session() { return m_session; }
    const CSession& session() const { return m_session; }

    // Starts a step of the room's loop: the read budget is for a whole step, however many pumps.
    // The connection earns its share of the room's step budget (all of its own without one).
    void beginStep(std::size_t share = static_cast<std::size_t>(-1))
    {
        m_stepFrames = 0;
        m_stepBytes = 0;
        earn(share);
    }
    // Handshake, then the next complete message into incoming while the step's read budget lasts
    // (none while reading is paused), then as much writing as the socket takes. A bad frame or a
    // failed socket finishes the connection (logged).
    void pump(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs);
    // pump's first half: handshake and reading; false when the connection is not open (no reply
    // can be written).
    bool pumpRead(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs);
    // pump's second half: the due replies gathered and written, as far as the socket takes them.
    void pumpWrite(std::int64_t nowMs);

    void send(std::unique_ptr<Poker::CMessage> message);
    void sendAt(std::unique_ptr<Poker::CMessage> message, std::int64_t dueMs);
    // The same with the message's size() taken already: it is not walked again to be counted,
    // framed or logged.
    void send(std::unique_ptr<Poker::CMessage> message, std::uint64_t size);
    void sendAt(std::unique_ptr<Poker::CMessage> message, std::int64_t dueMs, std::uint64_t size);
    // Bytes written as they are, after what is already queued (the fault frames).
    void sendRaw(const std::string& bytes);
    // Once everything queued so far is written: cut the connection without a TLS close, or end
    // the TLS session with close-notify.
    void closeAbruptAfterFlush();
    void closeNotifyAfterFlush();
    // Now, with close-notify where the session is open.
    void close(const std::string& reason);
    // Open without a handshake on a socket that is never read or written: replies only queue up
    // (the handlers' fuzz target).
    void openDetached() { m_state = csOpen; }

private:
    struct COutgoing
    {
        std::unique_ptr<Poker::CMessage> message; // or, when null, raw bytes
        std::string raw;
        std::size_t bytes = 0; // on the wire
    };
    struct CDelayed
    {
        std::int64_t dueMs;
        std::unique_ptr<Poker::CMessage> message;
        std::size_t bytes = 0;
    };
    enum ECloseAfter
    {
        caNone,
        caAbrupt,
        caNotify,
    };

    void readSome(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs);
    void writeAll();
    // Pauses reading above the limits, resumes it once nothing waits unsent, closes a connection
    // paused for longer than its limit; false when the connection closed.
    bool checkBacklog(std::int64_t nowMs);
    // Closes a connection whose bytes in the kernel's send queue have not gone down for the
    // backlog's time; false when it closed.
    bool checkKernelQueue(std::int64_t nowMs);
    // Moves the log's count to the second of nowMs, writing the summary of the one that ended.
    void rollLogSecond(std::int64_t nowMs);
    void writeLogSummary();
    void releaseDue(std::int64_t nowMs);
    void finish(const std::string& reason);
    void cutAbruptly();
    // The peer has closed or reset the connection (for a connection still in its handshake).
    bool peerGone() const;
    void enqueue(std::unique_ptr<Poker::CMessage> message, std::string raw, std::size_t bytes);
    // Sends what the send buffer holds, as far as the socket takes it, and drops the replies
    // that went out in full from m_gathered.
    void flushGathered();

    int m_id;
    ERole m_role;
    std::shared_ptr<lum::base::net::ISocket> m_socket;
    bool m_tls;
    CConversationLog& m_log;
    std::int64_t m_acceptedMs;
    EState m_state = csHandshake;
    Poker::CRawDistiler m_distiler;
    std::deque<COutgoing> m_outgoing;
    // Frame sizes of the replies gathered in the send buffer and not yet sent in full, oldest
    // first; m_frontSent bytes of the oldest have gone.
    std::deque<std::size_t> m_gathered;
    std::size_t m_frontSent = 0;
    std::vector<CDelayed> m_delayed;
    std::string m_raw; // raw bytes being written
    std::size_t m_rawDone = 0;
    ECloseAfter m_closeAfter = caNone;
    CSession m_session;
    CFlowLimits m_limits;
    bool m_moreToRead = false;
    std::size_t m_stepFrames = 0;
    std::size_t m_stepBytes = 0;
    std::int64_t m_credit = 0; // of the room's step budget; read while positive
    std::size_t m_lastCost;    // a new connection counts as one whose request took its step's budget
    std::size_t m_unsentShare = static_cast<std::size_t>(-1);
    bool m_mayCloseBacklog = true;
    std::int64_t m_backlogSinceMs = -1; // reading paused since; -1: reading
    std::uint64_t m_sentTotal = 0;      // bytes handed to the socket so far
    std::uint64_t m_sentAtMove = 0;
    std::int64_t m_movedAtMs = -1; // when the unsent replies last moved (or there were none)
    // The bytes the kernel still holds for the peer, looked at once a second, and when they last
    // went down (or there were none): a reader that stops once everything reached the kernel.
    std::int64_t m_kernelCheckedMs = -1;
    std::int64_t m_kernelMovedAtMs = -1;
    int m_kernelBytes = 0;
    std::uint64_t m_kernelSentTotal = 0;
    std::size_t m_queuedBytes = 0; // of m_outgoing and m_delayed
    std::uint64_t m_queuedTotal = 0;
    std::int64_t m_logSecond = -1;
    std::size_t m_inThisSecond = 0;
    bool m_quiet = false; // messages are counted, not logged
    std::size_t m_quietIn = 0;
    std::size_t m_quietOut = 0;
};

} // namespace localroom
