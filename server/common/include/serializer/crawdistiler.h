#pragma once

#include "serializer/cbasedistiler.h"

#include <cstdint>
#include <string_view>

class CProtocol;

namespace Poker
{

// Frames of a 4-byte little-endian length (1 to 2,097,152) and a message body.
class CRawDistiler : public CBaseDistiler
{
public:
    // Largest body a frame may announce.
    static constexpr std::uint32_t kMaxFrameBody = 0x200000;

    explicit CRawDistiler(CProtocol& protocol);
    CRawDistiler();

    std::unique_ptr<CMessage> read(lum::base::net::ISocket& socket, IMessageSession* session) override;
    void resetRead() override;
    void serialize(const CMessage& message) override;

    // The body of the next complete frame, left undecoded; empty while no whole frame is there.
    // The view stays valid until the next readFrame, read or resetRead. Fails on a bad length as
    // read does; no more bytes are taken from the socket than the frame needs.
    std::string_view readFrame(lum::base::net::ISocket& socket);
    // Appends a frame around an already encoded body to the send buffer without sending; fails
    // as serialize does when the body is too long, and on an empty body, adding nothing.
    void serializeFrame(const char* body, std::size_t length);

private:
    enum EReadState
    {
        rsLength = 0,
        rsBody = 1,
        rsFrame = 2 // a whole body is held until the next read
    };

    void dropFrame();
    // Frames a message whose size is what it writes without measuring it; false, adding
    // nothing, when it does not fit the free space.
    bool serializeInPlace(const CMessage& message);
    // Room for a frame of the body length at the end of the send buffer; fails when too long.
    char* reserveFrame(std::uint64_t length, bool wasEmpty);

    CProtocol& m_protocol;
    EReadState m_readState = rsLength;
    std::uint32_t m_expectedLength = 0;
    lum::base::net::CPooledBuffer m_readBuffer;
};

} // namespace Poker
