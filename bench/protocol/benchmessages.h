// Messages the protocol benchmarks and the anchors share.
#pragma once

#include "../../tests/protocol/cmemorysocket.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace kavbench
{

// Two message types of their own: kSmall "Login" (five fields, about 50 bytes written) and
// kLarge "Large" (60 fields).
constexpr int kSmall = 4;
constexpr int kLarge = 60;
CProtocol& benchProtocol();

// A protocol with the whole catalogue registered.
CProtocol& catalogueProtocol();

// A "Login" (or a message with its fields) set by name as a client sets it.
void fillSmall(Poker::CMessage& m);

// A "TablesList" as the lobby sends it: names of 21 bytes and more, live figures, group
// activities on a quarter of the tables, and one table in ten marked unchanged (only its id
// travels).
std::unique_ptr<Poker::CMessage> realisticTablesList(int count);

// A loopback socket for the frame benches: send appends to one buffer kept from iteration to
// iteration, recv hands those bytes back at most `chunk` at a time. Nothing is recorded, so the
// socket costs a copy per call and no allocation.
class CLoopbackSocket : public ptest::CMemorySocket
{
public:
    explicit CLoopbackSocket(std::size_t capacity) { m_wire.reserve(capacity); }

    void rewind()
    {
        m_wire.clear();
        m_readPos = 0;
    }
    // Reads the same bytes again.
    void rewindRead() { m_readPos = 0; }
    std::size_t written() const { return m_wire.size(); }
    std::size_t pending() const { return m_wire.size() - m_readPos; }

    std::size_t send(const void* buf, std::size_t length) override
    {
        m_wire.append(static_cast<const char*>(buf), length);
        return length;
    }
    std::size_t recv(void* buf, std::size_t capacity) override
    {
        const std::size_t n = std::min({capacity, pending(), chunk});
        std::memcpy(buf, m_wire.data() + m_readPos, n);
        m_readPos += n;
        return n;
    }

private:
    std::string m_wire;
    std::size_t m_readPos = 0;
};

} // namespace kavbench
