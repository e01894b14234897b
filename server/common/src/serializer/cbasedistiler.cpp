/*
 * Serializes one message into a write buffer and sends it through a socket. Whatever the socket
 * doesn't take stays buffered for a later flush().
 */
#include "serializer/cbasedistiler.h"

#include "lum/base/eexception.h"

namespace Poker
{

bool CBaseDistiler::hasPendingWrite() const
{
    return m_writeBuffer.begin() != m_writeBuffer.end();
}

void CBaseDistiler::flush(lum::base::net::ISocket& socket)
{
    const std::size_t pending = m_writeBuffer.unread();
    if (pending == 0)
        return;
    const std::size_t sent = socket.send(m_writeBuffer.readPtr(), pending);
    m_writeBuffer.consume(sent);
    if (m_writeBuffer.begin() == m_writeBuffer.end())
        emptyPooledBuffer(m_writeBuffer);
}

void CBaseDistiler::write(lum::base::net::ISocket& socket, const CMessage& message)
{
    // Bytes left over from an earlier message make this throw, so drain them with flush() or drop
    // them with resetWrite() first.
    if (m_writeBuffer.begin() != 0 || m_writeBuffer.end() != 0)
        throw lum::base::ELogicError("Wrong state of writeBuffer");
    serialize(message);
    flush(socket);
}

void CBaseDistiler::resetWrite()
{
    emptyPooledBuffer(m_writeBuffer);
}

} // namespace Poker
