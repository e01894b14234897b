#include "serializer/crawdistiler.h"

#include "serializer/cbytecursor.h"
#include "serializer/cprotocol.h"

#include "lum/Net/cbigbufferspool.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <algorithm>
#include <cstring>

namespace Poker
{

namespace
{

lum::base::logging::CLogger& distilerLogger()
{
    static lum::base::logging::CLogger logger("Poker.Commonserver.Distiler");
    return logger;
}

// The body length a frame header announces; fails on a length no frame may have.
std::uint32_t frameLength(const char* header)
{
    std::uint32_t length;
    std::memcpy(&length, header, 4);
    if (length == 0)
        throw lum::base::ELogicError("read: Binary message size is zero");
    if (length > CRawDistiler::kMaxFrameBody)
        throw lum::base::ELogicError("read: Binary message is too long");
    return length;
}

// Largest receive buffer kept after the frame it grew for.
constexpr std::size_t kKeptReadBuffer = 4 * CRawDistiler::kReadAhead;

} // namespace

CRawDistiler::CRawDistiler(CProtocol& protocol, EReadMode mode) : m_protocol(protocol), m_readMode(mode) {}

CRawDistiler::CRawDistiler() : CRawDistiler(CProtocol::instance()) {}

std::string_view CRawDistiler::readFrameSlow(lum::base::net::ISocket& socket)
{
    if (m_readMode != rmReadAhead)
    {
        if (m_readState == rsFrame)
            dropFrame();
        return readFrameExact(socket);
    }
    if (m_readState == rsFrame)
    {
        m_aheadBegin += 4 + static_cast<std::size_t>(m_expectedLength);
        m_readState = rsLength;
        m_expectedLength = 0;
    }
    if (m_aheadEnd == m_aheadBegin)
    {
        m_aheadBegin = 0;
        m_aheadEnd = 0;
    }
    return readFrameAhead(socket);
}

std::string_view CRawDistiler::readFrameAhead(lum::base::net::ISocket& socket)
{
    for (;;)
    {
        const std::size_t held = m_aheadEnd - m_aheadBegin;
        if (m_readState == rsLength && held >= 4)
        {
            // A bad length stays where it is: the stream has lost its framing until resetRead.
            m_expectedLength = frameLength(m_ahead.get() + m_aheadBegin);
            m_readState = rsBody;
        }
        const std::size_t needed = m_readState == rsBody ? 4 + static_cast<std::size_t>(m_expectedLength) : 4;
        if (held >= needed)
        {
            m_readState = rsFrame;
            return std::string_view(m_ahead.get() + m_aheadBegin + 4, m_expectedLength);
        }
        prepareAhead(needed);
        // Short counts are not taken as "drained": a TLS layer hands out one record per call.
        const std::size_t received = socket.recv(m_ahead.get() + m_aheadEnd, m_aheadCapacity - m_aheadEnd);
        if (received == 0)
            return {};
        m_aheadEnd += received;
    }
}

void CRawDistiler::prepareAhead(std::size_t needed)
{
    const std::size_t held = m_aheadEnd - m_aheadBegin;
    // A buffer grown for a large frame is given back once that frame is done; one grown a
    // little is kept, so a run of frames just over kReadAhead does not reallocate each time.
    if (m_aheadCapacity == 0 || (m_aheadCapacity > kKeptReadBuffer && needed <= kReadAhead))
    {
        resizeAhead(kReadAhead);
        return;
    }
    // Only the start of one frame is held here: moving it is cheap and leaves the most room.
    if (m_aheadBegin != 0)
    {
        if (held != 0)
            std::memmove(m_ahead.get(), m_ahead.get() + m_aheadBegin, held);
        m_aheadBegin = 0;
        m_aheadEnd = held;
    }
    // A frame larger than the buffer: room doubles as its bytes fill it, never past the frame.
    if (m_aheadEnd == m_aheadCapacity)
        resizeAhead(std::min(std::max(needed, kReadAhead), 2 * m_aheadCapacity));
}

void CRawDistiler::resizeAhead(std::size_t capacity)
{
    const std::size_t held = m_aheadEnd - m_aheadBegin;
    if (capacity == m_aheadCapacity && m_aheadBegin == 0)
        return;
    std::unique_ptr<char[]> buffer(new char[capacity]);
    if (held != 0)
        std::memcpy(buffer.get(), m_ahead.get() + m_aheadBegin, held);
    m_ahead = std::move(buffer);
    m_aheadCapacity = capacity;
    m_aheadBegin = 0;
    m_aheadEnd = held;
}

std::string_view CRawDistiler::readFrameExact(lum::base::net::ISocket& socket)
{
    if (m_readState == rsLength)
    {
        m_readBuffer.commit(socket.recv(m_readBuffer.writePtr(), 4 - m_readBuffer.unread()));
        if (m_readBuffer.unread() < 4)
            return {};
        char header[4];
        std::memcpy(header, m_readBuffer.readPtr(), 4);
        emptyPooledBuffer(m_readBuffer);
        const std::uint32_t length = frameLength(header);
        if (m_readBuffer.freeSpace() < length)
            m_readBuffer.grow();
        m_expectedLength = length;
        m_readState = rsBody;
    }

    m_readBuffer.commit(socket.recv(m_readBuffer.writePtr(), m_expectedLength - m_readBuffer.unread()));
    if (m_readBuffer.unread() < m_expectedLength)
        return {};
    m_readState = rsFrame;
    return std::string_view(m_readBuffer.readPtr(), m_expectedLength);
}

std::unique_ptr<CMessage> CRawDistiler::read(lum::base::net::ISocket& socket, IMessageSession* session)
{
    const std::string_view frame = readFrame(socket);
    if (frame.empty())
        return nullptr;

    const char* body = frame.data();
    std::unique_ptr<CMessage> message;
    try
    {
        message = m_protocol.readMessage(session, body, frame.size());
    }
    catch (...)
    {
        const unsigned lo = static_cast<unsigned char>(body[0]);
        const unsigned hi = frame.size() > 1 ? static_cast<unsigned char>(body[1]) : 0;
        dropFrame();
        lum::base::CStringUtf8 text("Error creating a message with type: (Lo: ");
        text += lum::base::CStringUtf8::fromUInt32(lo);
        text += ", hi: ";
        text += lum::base::CStringUtf8::fromUInt32(hi);
        text += ")";
        LUM_LOG_ERROR(distilerLogger(), text);
        throw;
    }
    dropFrame();
    return message;
}

void CRawDistiler::resetRead()
{
    dropFrame();
    m_ahead.reset();
    m_aheadCapacity = 0;
    m_aheadBegin = 0;
    m_aheadEnd = 0;
}

void CRawDistiler::dropFrame()
{
    if (m_readMode == rmReadAhead)
    {
        if (m_readState == rsFrame)
            m_aheadBegin += 4 + static_cast<std::size_t>(m_expectedLength);
        if (m_aheadBegin == m_aheadEnd)
        {
            m_aheadBegin = 0;
            m_aheadEnd = 0;
        }
    }
    else
    {
        emptyPooledBuffer(m_readBuffer);
    }
    m_readState = rsLength;
    m_expectedLength = 0;
}

char* CRawDistiler::reserveFrame(std::uint64_t length, bool wasEmpty, bool mayRefuse)
{
    auto room = [this] { return static_cast<std::uint64_t>(m_writeBuffer.freeSpace()); };
    if (room() < length + 4)
    {
        m_writeBuffer.grow();
        if (room() < length + 4)
        {
            if (mayRefuse && !wasEmpty && length + 4 <= lum::base::net::CBigBuffersPool::bufferSize)
                return nullptr;
            if (wasEmpty)
                emptyPooledBuffer(m_writeBuffer);
            throw lum::base::ELogicError("write: Binary message is too long");
        }
    }
    char* frame = m_writeBuffer.writePtr();
    const std::uint32_t length32 = static_cast<std::uint32_t>(length);
    std::memcpy(frame, &length32, 4);
    return frame;
}

void CRawDistiler::serializeFrameSlow(const char* body, std::size_t length)
{
    // The reader refuses a frame without a body.
    if (length == 0)
        throw lum::base::ELogicError("write: Binary message size is zero");
    const bool wasEmpty = m_writeBuffer.end() == 0 && m_writeBuffer.begin() == 0;
    char* frame = reserveFrame(length, wasEmpty);
    std::memcpy(frame + 4, body, length);
    m_writeBuffer.commit(length + 4);
}

bool CRawDistiler::serializeInPlace(const CMessage& message)
{
    // Written straight into the free space and measured by what was written; a message that does
    // not fit (or fails) takes the measured way, which gives the same bytes or the same failure.
    const std::size_t room = m_writeBuffer.freeSpace();
    if (room <= 4)
        return false;
    char* frame = m_writeBuffer.writePtr();
    std::size_t length = 0;
    try
    {
        CByteWriter out(frame + 4, room - 4);
        message.writeBytes(out);
        length = out.written();
    }
    catch (...)
    {
        return false;
    }
    const std::uint32_t length32 = static_cast<std::uint32_t>(length);
    std::memcpy(frame, &length32, 4);
    m_writeBuffer.commit(length + 4);
    return true;
}

void CRawDistiler::serialize(const CMessage& message)
{
    serializeMessage(message, false);
}

bool CRawDistiler::append(const CMessage& message)
{
    return serializeMessage(message, true);
}

bool CRawDistiler::append(const CMessage& message, std::uint64_t size)
{
    return serializeMessage(message, true, &size);
}

bool CRawDistiler::serializeMessage(const CMessage& message, bool mayRefuse, const std::uint64_t* knownSize)
{
    if (message.type().writesItsSize() && serializeInPlace(message))
        return true;
    const std::uint64_t length = knownSize != nullptr ? *knownSize : message.size();
    const bool wasEmpty = m_writeBuffer.end() == 0 && m_writeBuffer.begin() == 0;
    // The body goes straight behind its length; nothing is committed unless it has exactly the
    // announced size, so a failed frame leaves the buffer as it was.
    char* frame = reserveFrame(length, wasEmpty, mayRefuse);
    if (frame == nullptr)
        return false;
    CByteWriter out(frame + 4, static_cast<std::size_t>(length));
    try
    {
        message.writeBytes(out);
    }
    catch (...)
    {
        if (wasEmpty)
            emptyPooledBuffer(m_writeBuffer);
        if (!out.overflowed())
            throw;
    }
    if (out.overflowed() || out.written() != length)
    {
        if (wasEmpty)
            emptyPooledBuffer(m_writeBuffer);
        throw lum::base::ELogicError("write: serialized size not equal calculated msg size");
    }
    m_writeBuffer.commit(static_cast<std::size_t>(length) + 4);
    return true;
}

} // namespace Poker
