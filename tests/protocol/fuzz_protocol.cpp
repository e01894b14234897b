// libFuzzer target over message reading and framing. The first byte picks the mode:
// even - the rest is one message body: it must make a message that writes back consistently, or
//        fail with an exception of the lum family;
// odd  - the rest is a byte stream fed to a distiler in chunks of varying size: every call must
//        return a message, nothing or a lum exception, and the stream must be used up.
#include "bodyroundtrip.h"
#include "cmemorysocket.h"
#include "testrecord.h"

#include "serializer/crawdistiler.h"

#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

CProtocol& fuzzProtocol()
{
    static CProtocol* protocol = []
    {
        using namespace Poker;
        using lum::base::CStringUtf8;
        auto* p = new CProtocol();
        p->addMessageTypes({
            {1, "Result", {uintField("srcMsgId"), intAsCharField("resultCode"), stringField("text")}},
            {2, "Empty", {}},
            {3,
             "AllKinds",
             {uintField("u"), intField("i"), fundsField("funds"), doubleField("d"), stringField("s"),
              boolAsCharField("b"), intAsCharField("c"), passwordField("password"),
              listField<unsigned int>("ul"), listField<int>("il"), listField<long long>("fl"),
              listField<CStringUtf8>("sl"), recordListField<ptest::CTestRecord>("rl", "CTestRecordList"),
              vectorField<ptest::CTestRecord>("rv", "CTestRecords"),
              objectField<ptest::CTestRecord>("obj", "CTestRecord")}},
            {4, "Funds", {fundsField("a"), fundsField("b"), listField<long long>("c")}},
        });
        return p;
    }();
    return *protocol;
}

void fuzzDistiler(const char* bytes, std::size_t size, unsigned chunkSeed)
{
    ptest::CMemorySocket socket;
    socket.feed(std::string(bytes, size));
    Poker::CRawDistiler distiler(fuzzProtocol());
    // Chunks of 1 to 64 bytes, varying with the seed; every call takes at least one byte or
    // finishes a frame, so the loop ends.
    for (std::size_t calls = 0; socket.unread() > 0; ++calls)
    {
        if (calls > 4 * size + 16)
            std::abort();
        socket.chunk = 1 + ((chunkSeed += 0x9E3779B9u) >> 26);
        try
        {
            while (auto message = distiler.read(socket, nullptr))
                (void)message->toShortString();
        }
        catch (const lum::base::EException&)
        {
            distiler.resetRead();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
    {
        fuzzDistiler(reinterpret_cast<const char*>(data + 1), size - 1, data[0]);
        return 0;
    }
    ptest::checkBodyRoundTrip(fuzzProtocol(), reinterpret_cast<const char*>(data + 1), size - 1, true);
    return 0;
}
