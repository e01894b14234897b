#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{

class CServerCB;

// One connection to a server address: connects and reconnects on its own process steps,
// queues received messages and writes sent ones. Keeps the opened, login-pending and
// logged-in flags, which it clears when it closes.
class IServerConnection
{
public:
    virtual ~IServerConnection() = default;

    virtual void process() = 0;
    virtual bool isConnected() const = 0;
    // Queues the message for writing on the next step.
    virtual void send(std::unique_ptr<Poker::CMessage> message) = 0;
    // The oldest received message, or null.
    virtual std::unique_ptr<Poker::CMessage> popIncoming() = 0;
    virtual void disconnect() = 0;
    // Disconnects and starts connecting anew at once.
    virtual void reconnect() = 0;
    // Takes the game types; announces the connection as opened again when it is connected.
    virtual void setGameTypes(const std::vector<int32_t>& gameTypes) = 0;

    virtual bool isOpened() const = 0;
    virtual void setOpened(bool opened) = 0;
    virtual bool isLoginPending() const = 0;
    virtual void setLoginPending(bool pending) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void setLoggedIn(bool loggedIn) = 0;

    // The server object that owns the connection; its lock is held whenever the connection
    // is stepped or changed.
    virtual void attachServer(CServerCB* server) { (void)server; }

    // Connected, nothing waiting to be written, and nothing written for the seconds (or
    // never anything): a keep-alive is due.
    virtual bool isIdleFor(int64_t seconds) const
    {
        (void)seconds;
        return false;
    }

    // Connected with nothing left to read, write or hand over: only news on its socket (or a
    // queued message) gives the connection work.
    virtual bool isAtRest() const { return false; }
    // The descriptor that turns readable with news, or -1.
    virtual int pollHandle() const { return -1; }
    // Milliseconds until isIdleFor(seconds) holds (0: it does now); INT64_MAX when it cannot
    // without a change.
    virtual int64_t msUntilIdleFor(int64_t seconds) const { return isIdleFor(seconds) ? 0 : INT64_MAX; }

    virtual lum::base::CStringUtf8 toString() const = 0;
};

} // namespace Poker::cdm
