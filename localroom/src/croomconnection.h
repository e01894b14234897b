#pragma once

#include "serializer/cmessage.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/isocket.h"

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
                    CConversationLog& log, std::int64_t nowMs);
    ~CRoomConnection();
    CRoomConnection(const CRoomConnection&) = delete;
    CRoomConnection& operator=(const CRoomConnection&) = delete;

    int id() const { return m_id; }
    ERole role() const { return m_role; }
    EState state() const { return m_state; }
    int descriptor() const;
    bool wantsWrite() const;
    CSession& session() { return m_session; }
    const CSession& session() const { return m_session; }

    // One step: handshake, then every complete message read into incoming, then as much writing as
    // the socket takes. A bad frame or a failed socket finishes the connection (logged).
    void pump(std::vector<std::unique_ptr<Poker::CMessage>>& incoming, std::int64_t nowMs);

    void send(std::unique_ptr<Poker::CMessage> message);
    void sendAt(std::unique_ptr<Poker::CMessage> message, std::int64_t dueMs);
    // Bytes written as they are, after what is already queued (the fault frames).
    void sendRaw(const std::string& bytes);
    // Once everything queued so far is written: cut the connection without a TLS close, or end
    // the TLS session with close-notify.
    void closeAbruptAfterFlush();
    void closeNotifyAfterFlush();
    // Now, with close-notify where the session is open.
    void close(const std::string& reason);

private:
    struct COutgoing
    {
        std::unique_ptr<Poker::CMessage> message; // or, when null, raw bytes
        std::string raw;
    };
    struct CDelayed
    {
        std::int64_t dueMs;
        std::unique_ptr<Poker::CMessage> message;
    };
    enum ECloseAfter
    {
        caNone,
        caAbrupt,
        caNotify,
    };

    void readAll(std::vector<std::unique_ptr<Poker::CMessage>>& incoming);
    void writeAll();
    void releaseDue(std::int64_t nowMs);
    void finish(const std::string& reason);
    void cutAbruptly();

    int m_id;
    ERole m_role;
    std::shared_ptr<lum::base::net::ISocket> m_socket;
    bool m_tls;
    CConversationLog& m_log;
    std::int64_t m_acceptedMs;
    EState m_state = csHandshake;
    Poker::CRawDistiler m_distiler;
    std::deque<COutgoing> m_outgoing;
    std::vector<CDelayed> m_delayed;
    std::string m_raw; // raw bytes being written
    std::size_t m_rawDone = 0;
    ECloseAfter m_closeAfter = caNone;
    CSession m_session;
};

} // namespace localroom
