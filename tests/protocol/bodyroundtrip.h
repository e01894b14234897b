#pragma once
// The fuzzers' check of one message body: it reads into a message or fails with an exception of
// the lum family; what was read writes back to a body of the announced size, never longer than
// what it was read from when `neverLonger` (records that read unknown words as their defaults may
// write more), that reads again to the same bytes (not always the input's bytes: bool bytes and
// over-long compact forms are normalised).

#include "lum/base/eexception.h"
#include "serializer/cmemorystream.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace ptest
{

inline void checkBodyRoundTrip(CProtocol& protocol, const char* bytes, std::size_t size, bool neverLonger)
{
    std::unique_ptr<Poker::CMessage> message;
    std::size_t used = 0;
    try
    {
        Poker::CMemoryInStream is(bytes, size);
        message = protocol.readMessage(nullptr, is);
        used = size - is.remaining();
    }
    catch (const lum::base::EException&)
    {
        return;
    }
    std::string out;
    {
        Poker::CStringOutStream os(out);
        message->write(os);
    }
    if (out.size() != message->size() || (neverLonger && out.size() > used))
        std::abort();
    Poker::CMemoryInStream again(out);
    auto copy = protocol.readMessage(nullptr, again);
    std::string out2;
    {
        Poker::CStringOutStream os(out2);
        copy->write(os);
    }
    if (out2 != out || again.remaining() != 0)
        std::abort();
    (void)message->toString();
    (void)message->toShortString();
}

} // namespace ptest
