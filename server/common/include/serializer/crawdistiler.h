#pragma once

#include "serializer/cbasedistiler.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

class CProtocol;

namespace Poker
{

// Frames of a 4-byte little-endian length (1 to 2,097,152) and a message body.
//
// Two ways to read: rmExact asks the socket for exactly the missing part of the length, then of
// the body, and never takes a byte of the next frame (for a stream that may change hands after a
// frame); rmReadAhead, for connections, fills a receive buffer of at least kReadAhead bytes with
// as few recv calls as the socket allows and cuts every whole frame out of it, keeping a partial
// frame for the next read. The buffer grows beyond kReadAhead only for a frame that does not fit
// it, and only as fast as its bytes arrive; grown past four times kReadAhead, it shrinks back
// once that frame is done.
class CRawDistiler : public CBaseDistiler
{
public:
    enum EReadMode
    {
        rmExact = 0,
        rmReadAhead = 1
    };

    // Largest body a frame may announce.
    static constexpr std::uint32_t kMaxFrameBody = 0x200000;
    // Size of the read-ahead buffer.
    static constexpr std::size_t kReadAhead = 0x10000;

    explicit CRawDistiler(CProtocol& protocol, EReadMode mode = rmExact);
    CRawDistiler();

    std::unique_ptr<CMessage> read(lum::base::net::ISocket& socket, IMessageSession* session) override;
    void resetRead() override;
    void serialize(const CMessage& message) override;

    EReadMode readMode() const { return m_readMode; }

    // The body of the next complete frame, left undecoded; empty while no whole frame is there.
    // The view stays valid until the next readFrame, read or resetRead. Fails on a bad length as
    // read does. In rmExact no more bytes are taken from the socket than the frame needs; in
    // rmReadAhead the socket is read until a frame is whole or it has nothing more now, so an
    // empty result means the socket (and a TLS layer's buffer) had nothing left.
    std::string_view readFrame(lum::base::net::ISocket& socket)
    {
        // A whole frame already held with a good length is cut out here, inline; anything else (a
        // partial frame, a bad length, an empty buffer, the other mode) takes the full way, which
        // reads and fails as needed.
        if (m_readMode == rmReadAhead)
        {
            std::size_t begin = m_aheadBegin;
            if (m_readState == rsFrame)
                begin += 4 + static_cast<std::size_t>(m_expectedLength);
            if (m_aheadEnd - begin >= 4)
            {
                const char* header = m_ahead.get() + begin;
                std::uint32_t length;
                std::memcpy(&length, header, 4);
                if (length - 1u < kMaxFrameBody && m_aheadEnd - begin - 4 >= length)
                {
                    m_aheadBegin = begin;
                    m_expectedLength = length;
                    m_readState = rsFrame;
                    return std::string_view(header + 4, length);
                }
            }
        }
        return readFrameSlow(socket);
    }
    // Bytes received and not yet handed out as frames (rmReadAhead; 0 in rmExact).
    std::size_t bufferedReadBytes() const { return m_aheadEnd - m_aheadBegin; }
    // Size of the receive buffer held now (rmReadAhead; 0 before the first read).
    std::size_t readBufferCapacity() const { return m_aheadCapacity; }

    // Appends a frame around an already encoded body to the send buffer without sending; fails
    // as serialize does when the body is too long, and on an empty body, adding nothing.
    void serializeFrame(const char* body, std::size_t length)
    {
        if (length - 1u < m_writeBuffer.freeSpace() - 4u && m_writeBuffer.freeSpace() >= 4)
        {
            char* frame = m_writeBuffer.writePtr();
            const std::uint32_t length32 = static_cast<std::uint32_t>(length);
            std::memcpy(frame, &length32, 4);
            std::memcpy(frame + 4, body, length);
            m_writeBuffer.commitUnchecked(length + 4);
            return;
        }
        serializeFrameSlow(body, length);
    }
    // Appends the message's frame behind the frames already pending, for one send of them all.
    // False, adding nothing, when the pending frames leave too little room for it: flush them
    // and append again. Fails as serialize does otherwise.
    bool append(const CMessage& message);
    // The same with the message's size() taken already (a long list is walked once less); a
    // size the message does not write fails as a wrong measure does.
    bool append(const CMessage& message, std::uint64_t size);

private:
    enum EReadState
    {
        rsLength = 0,
        rsBody = 1,
        rsFrame = 2 // a whole body is held until the next read
    };

    std::string_view readFrameSlow(lum::base::net::ISocket& socket);
    void serializeFrameSlow(const char* body, std::size_t length);
    std::string_view readFrameExact(lum::base::net::ISocket& socket);
    std::string_view readFrameAhead(lum::base::net::ISocket& socket);
    // Room for `needed` unread bytes at the start of the receive buffer, after a compaction, a
    // doubling (bounded by `needed`) or a shrink back to kReadAhead.
    void prepareAhead(std::size_t needed);
    void resizeAhead(std::size_t capacity);
    void dropFrame();
    // Frames a message whose size is what it writes without measuring it; false, adding
    // nothing, when it does not fit the free space.
    bool serializeInPlace(const CMessage& message);
    // Room for a frame of the body length at the end of the send buffer; fails when too long.
    // Null, adding nothing, when mayRefuse and only the pending frames keep it from fitting.
    char* reserveFrame(std::uint64_t length, bool wasEmpty, bool mayRefuse = false);
    bool serializeMessage(const CMessage& message, bool mayRefuse, const std::uint64_t* knownSize = nullptr);

    CProtocol& m_protocol;
    EReadMode m_readMode;
    EReadState m_readState = rsLength;
    std::uint32_t m_expectedLength = 0;
    // rmExact: the frame being collected.
    lum::base::net::CPooledBuffer m_readBuffer;
    // rmReadAhead: received bytes in [m_aheadBegin, m_aheadEnd).
    std::unique_ptr<char[]> m_ahead;
    std::size_t m_aheadCapacity = 0;
    std::size_t m_aheadBegin = 0;
    std::size_t m_aheadEnd = 0;
};

} // namespace Poker
