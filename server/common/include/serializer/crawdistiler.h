#pragma once

#include "serializer/cbasedistiler.h"

#include <cstdint>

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

private:
    enum EReadState
    {
        rsLength = 0,
        rsBody = 1
    };

    CProtocol& m_protocol;
    EReadState m_readState = rsLength;
    std::uint32_t m_expectedLength = 0;
    lum::base::net::CPooledBuffer m_readBuffer;
};

} // namespace Poker
