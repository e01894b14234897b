// libFuzzer target: any bytes read as a message of the real catalogue (type and body, as written
// on the wire) must fail with an exception of the lum family or write back consistently.
//
// With KAV_FUZZ_WRITE_SEEDS=<folder> the program writes its seeds there and ends: one message of
// each catalogue type with its fields at their defaults.
#include "bodyroundtrip.h"

#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CProtocol& protocol = CProtocol::instance();
    Poker::catalogue::registerCatalogue(protocol);
    if (const char* folder = std::getenv("KAV_FUZZ_WRITE_SEEDS"))
    {
        for (int type = 0; type < 1000; ++type)
        {
            if (protocol.messageType(type) == nullptr)
                continue;
            std::string bytes;
            {
                Poker::CStringOutStream os(bytes);
                protocol.createMessage(nullptr, type)->write(os);
            }
            std::ofstream file(std::string(folder) + "/type_" + std::to_string(type), std::ios::binary);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Records that read unknown words as their defaults (a listener's socket type) may write more
    // than they read.
    ptest::checkBodyRoundTrip(CProtocol::instance(), reinterpret_cast<const char*>(data), size, false);
    return 0;
}
