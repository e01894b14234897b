// libFuzzer target: message bodies from arbitrary bytes. Every input must either make a message
// that writes back to the bytes it used, or fail with an exception of the lum family.
#include "testrecord.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CProtocol& protocol = fuzzProtocol();
    const char* bytes = reinterpret_cast<const char*>(data);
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
        return 0;
    }

    // What was read writes back to a body of the announced size that reads again to the same bytes
    // (not always the input's bytes: bool bytes and over-long compact forms are normalised).
    std::string out;
    {
        Poker::CStringOutStream os(out);
        message->write(os);
    }
    // Normalised forms are never longer than what they were read from.
    if (out.size() != message->size() || out.size() > used)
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
    return 0;
}
