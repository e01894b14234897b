// libFuzzer target: any body read through the message catalogue, handed to the data model's
// lobby or game dispatcher, alone or as the reply of a pending request. A handler may refuse a
// message (the dispatcher logs what it throws); nothing may crash, hang or leak.
//
// Input: byte 0 bit 0 picks the game dispatcher, bit 1 makes the message a reply; for a reply
// bytes 1 and 2 (little endian) pick the request type among those with a reply handler; the
// rest is the message (type and body, as written on the wire).
//
// With KAV_FUZZ_WRITE_SEEDS=<folder> the program writes its seeds there and ends: one message
// of each handled type per dispatcher and one "Result" reply per request type with a handler.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cmessagedispatcher.h"

#include "lum/base/eexception.h"
#include "serializer/cmemorystream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kResult = 1;

Poker::cdm::CDataModelSeams quietSeams()
{
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    return seams;
}

std::string wireBytes(const Poker::CMessage& message)
{
    std::string out;
    Poker::CStringOutStream os(out);
    message.write(os);
    return out;
}

void writeSeed(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeSeeds(const std::string& folder)
{
    Poker::cdm::CClientDataModel model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), quietSeams());
    Poker::cdm::CMessageDispatcher* dispatchers[] = {&model.lobbyDispatcher(), &model.gameDispatcher()};
    for (int which = 0; which < 2; ++which)
    {
        for (int type : dispatchers[which]->handledTypes())
            writeSeed(folder, (which == 0 ? "lobby_" : "game_") + std::to_string(type),
                      std::string(1, char(which)) + std::string(2, char(0)) +
                          wireBytes(*cdmtest::newMessage(type)));
        const std::vector<int> requests = dispatchers[which]->repliedRequestTypes();
        for (size_t i = 0; i < requests.size(); ++i)
        {
            std::string bytes(1, char(2 | which));
            bytes += char(i & 0xFF);
            bytes += char(i >> 8);
            writeSeed(folder, (which == 0 ? "lobby_reply_" : "game_reply_") + std::to_string(requests[i]),
                      bytes + wireBytes(*cdmtest::newMessage(kResult)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    cdmtest::newMessage(kResult);
    if (const char* folder = std::getenv("KAV_FUZZ_WRITE_SEEDS"))
    {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool game = (data[0] & 1) != 0;
    const bool reply = (data[0] & 2) != 0;
    const size_t requestIndex = size_t(data[1]) | (size_t(data[2]) << 8);
    const char* body = reinterpret_cast<const char*>(data + 3);
    const size_t bodySize = size - 3;

    std::unique_ptr<Poker::CMessage> message;
    try
    {
        Poker::CMemoryInStream is(body, bodySize);
        message = CProtocol::instance().readMessage(nullptr, is);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }

    Poker::cdm::CClientDataModel model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), quietSeams());
    Poker::cdm::CMessageDispatcher& dispatcher = game ? model.gameDispatcher() : model.lobbyDispatcher();
    if (reply)
    {
        const std::vector<int> requests = dispatcher.repliedRequestTypes();
        if (requests.empty())
            return 0;
        auto request = cdmtest::newMessage(requests[requestIndex % requests.size()]);
        dispatcher.sendRequest(model.lobbyServer(), *request, nullptr);
        try
        {
            message->set<unsigned int>("srcMsgId", request->messageId());
        }
        catch (const lum::base::EException&)
        {
            // A type without "srcMsgId" goes to its own handler only.
        }
    }
    dispatcher.dispatch(model.lobbyServer(), *message);
    dispatcher.clearPendingRequests();
    return 0;
}
