#pragma once

#include "serializer/cmessage.h"
#include "serializer/imessagesession.h"

#include "lum/Net/isocket.h"

#include <cstddef>
#include <memory>

namespace Poker
{

// Frames messages on a connection: a 4-byte little-endian body length, then the body.
// Driven from the connection's thread only. Would-block is never an error: read returns null and
// flush leaves bytes pending until the socket takes them.
class IDistiler
{
public:
    virtual ~IDistiler() = default;

    // The next complete message (owned by the caller), or null while no whole frame is there.
    // After it has thrown, call resetRead before reading again.
    virtual std::unique_ptr<CMessage> read(lum::base::net::ISocket& socket, IMessageSession* session) = 0;
    virtual bool hasPendingWrite() const = 0;
    // Sends as much of the pending frame as the socket takes now.
    virtual void flush(lum::base::net::ISocket& socket) = 0;
    // Frames the message and starts sending it; only when nothing is pending.
    virtual void write(lum::base::net::ISocket& socket, const CMessage& message) = 0;
    // Drops a partly received frame.
    virtual void resetRead() = 0;
    // Drops all unsent bytes.
    virtual void resetWrite() = 0;
    // Always 0: a distiler never holds a finished message.
    virtual std::size_t bufferedMessageCount() const = 0;
    // Appends the message's frame to the send buffer without sending.
    virtual void serialize(const CMessage& message) = 0;
};

} // namespace Poker
