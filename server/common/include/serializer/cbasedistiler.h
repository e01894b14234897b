#pragma once

#include "serializer/idistiler.h"

#include "lum/Net/cpooledbuffer.h"

namespace Poker
{

// The sending side of a distiler: one frame at a time in a pooled buffer (its inline area for
// small frames, a borrowed 2 MiB buffer for large ones).
class CBaseDistiler : public IDistiler
{
public:
    bool hasPendingWrite() const override;
    // Bytes framed and not yet taken by the socket.
    std::size_t pendingWriteBytes() const { return m_writeBuffer.unread(); }
    void flush(lum::base::net::ISocket& socket) override;
    void write(lum::base::net::ISocket& socket, const CMessage& message) override;
    void resetWrite() override;
    std::size_t bufferedMessageCount() const override { return 0; }

protected:
    CBaseDistiler() = default;

    lum::base::net::CPooledBuffer m_writeBuffer;
};

// Empties a buffer: begin and end back to 0, a pooled buffer given back.
inline void emptyPooledBuffer(lum::base::net::CPooledBuffer& buffer)
{
    // Consuming everything and compacting sets begin and end to 0 and gives a pooled buffer back.
    buffer.consume(buffer.unread());
    buffer.compact();
}

} // namespace Poker
