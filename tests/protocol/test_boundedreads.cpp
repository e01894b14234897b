// Reading a frame never allocates more than its bytes justify: a count or a string length that
// the frame cannot back fails cleanly before sizing anything. An allocation hook in this program
// measures the peak of live heap bytes while a frame is read.

#include "allocationhook.h"
#include "testutil.h"

#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"
#include "serializer/cserializer.h"
#include "serializer/streamio.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace
{

using namespace Poker;
using ptest::bytes;

constexpr long long kPeakLimit = 64 * 1024;

CProtocol& catalogueProtocol()
{
    static CProtocol* protocol = []
    {
        auto* p = new CProtocol();
        catalogue::registerCatalogue(*p);
        return p;
    }();
    return *protocol;
}

struct ReadOutcome
{
    std::string error;
    long long peak = 0;
};

// Reads the body of a frame (its 4-byte length prefix checked and dropped) as a message.
ReadOutcome readFrame(const std::string& frame)
{
    std::uint32_t length = 0;
    std::memcpy(&length, frame.data(), 4);
    EXPECT_EQ(length + 4, frame.size());
    CProtocol& protocol = catalogueProtocol();
    ReadOutcome outcome;
    const long long before = g_live.load();
    g_peak.store(before);
    try
    {
        CMemoryInStream is(frame.data() + 4, frame.size() - 4);
        protocol.readMessage(nullptr, is);
    }
    catch (const lum::base::EException& e)
    {
        outcome.error = e.what();
    }
    outcome.peak = g_peak.load() - before;
    return outcome;
}

std::string le16(unsigned v)
{
    return bytes({static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF)});
}

std::string le32(std::uint32_t v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}

std::string frameOf(int typeId, const std::string& fields)
{
    const std::string body = le16(static_cast<unsigned>(typeId)) + le32(1) + fields;
    return le32(static_cast<std::uint32_t>(body.size())) + body;
}

int typeIdOf(const char* name)
{
    const CMessageType* type = catalogueProtocol().messageType(name);
    return type != nullptr ? type->id() : -1;
}

TEST(BoundedReads, ShortFramesAnnouncingLargeContentFailBeforeAllocating)
{
    // A string length word pair announcing 2,000,000 bytes (the most a reader accepts).
    const std::string longText = bytes({0x80, 0x84, 0x3D, 0x00});
    struct
    {
        const char* name;
        std::string frame;
        std::string error;
    } cases[] = {
        // srcMsgId, then 10,000 tables announced and none there: 16 bytes in all.
        {"tables", frameOf(typeIdOf("TablesList"), le32(7) + le16(10000)), kErrorEndOfData},
        {"tables with one byte", frameOf(typeIdOf("TablesList"), le32(7) + le16(10000) + "x"),
         kErrorEndOfData},
        // clientMsgId, clientSessionId, then the channel text.
        {"text", frameOf(typeIdOf("VerifyLogin"), le32(1) + le32(2) + longText + "abc"), kErrorEndOfData},
        {"text over the limit",
         frameOf(typeIdOf("VerifyLogin"), le32(1) + le32(2) + bytes({0x81, 0x84, 0x3D, 0}) + "a"),
         kErrorStringTooLong},
    };
    ASSERT_EQ(cases[0].frame.size(), 16u);
    for (const auto& c : cases)
    {
        const ReadOutcome outcome = readFrame(c.frame);
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_LT(outcome.peak, kPeakLimit) << c.name;
    }
}

TEST(BoundedReads, EveryTypeReadsShortFramesWithinTheLimit)
{
    // Filler that makes every count read 10,000 and every text length 10,000 or 2,000,000.
    const std::string fillers[] = {
        bytes({0x10, 0x27}),
        bytes({0x10, 0x27, 0x00, 0x00}),
        bytes({0x80, 0x84, 0x3D, 0x00}),
        bytes({0xFF}),
    };
    CProtocol& protocol = catalogueProtocol();
    int types = 0;
    for (int id = 0; id <= CProtocol::kMaxTypeId; ++id)
    {
        if (protocol.messageType(id) == nullptr)
            continue;
        ++types;
        for (const auto& filler : fillers)
            for (std::size_t fieldBytes : {2, 6, 10})
            {
                std::string fields;
                while (fields.size() < fieldBytes)
                    fields += filler;
                fields.resize(fieldBytes);
                const ReadOutcome outcome = readFrame(frameOf(id, fields));
                EXPECT_LT(outcome.peak, kPeakLimit)
                    << protocol.messageType(id)->name() << " " << ptest::hex(fields) << " " << outcome.error;
            }
    }
    EXPECT_GT(types, 100);
}

TEST(BoundedReads, FramesThatHoldTheirContentStillRead)
{
    const std::string text(40000, 'q');
    // The channel text in the two-word form, then the four other texts empty.
    const std::string channel = le16((40000 & 0x7FFF) | 0x8000) + le16(40000 >> 15) + text;
    const std::string frame =
        frameOf(typeIdOf("VerifyLogin"), le32(1) + le32(2) + channel + le16(0) + le16(0) + le16(0) + le16(0));
    CProtocol& protocol = catalogueProtocol();
    CMemoryInStream is(frame.data() + 4, frame.size() - 4);
    const auto message = protocol.readMessage(nullptr, is);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->get<lum::base::CStringUtf8>("clientChannel").size(), text.size());
    EXPECT_EQ(is.remaining(), 0u);
}

} // namespace
