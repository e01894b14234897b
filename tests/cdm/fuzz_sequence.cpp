// libFuzzer target: sequences of catalogue messages handed to one data model, which lives on
// across inputs (a new one after kInputsPerModel), so that its stores fill up to their caps and
// later messages meet what earlier ones left. The model's table, tournament and club stores are
// held to kCap entries, so that lists and records reach the caps and are refused; a store never
// holds more than its cap. Nothing may crash, hang or leak.
//
// Input: records of byte 0 (bit 0 the game dispatcher, bit 1 a reply), bytes 1 and 2 (little
// endian: for a reply, the request type among those with a reply handler), bytes 3 and 4 (little
// endian: the length n of the message) and n bytes of message (type and body, as written on the
// wire). A record that does not read as a message is skipped.
//
// With KAV_FUZZ_WRITE_SEEDS=<folder> the program writes its seeds there and ends: each handled
// type of each dispatcher in sequences of eight, and the replies to every request type.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"

#include "lum/base/eexception.h"
#include "serializer/cmemorystream.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kResult = 1;
constexpr unsigned kInputsPerModel = 512;
// The stores' caps in the fuzzed model, far below the program's.
constexpr std::size_t kCap = 12;

Poker::cdm::CDataModelSeams quietSeams()
{
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    return seams;
}

std::unique_ptr<Poker::cdm::CClientDataModel> newModel()
{
    auto model = std::make_unique<Poker::cdm::CClientDataModel>(lum::base::CStringUtf8(),
                                                                lum::base::CStringUtf8(), quietSeams());
    model->tablesStore()->setCapacity(kCap);
    model->tournamentsStore()->setCapacity(kCap);
    model->clubsStore().setCapacity(kCap);
    return model;
}

// The position of the request type among the dispatcher's replied ones (0 when absent).
std::size_t requestIndex(Poker::cdm::CMessageDispatcher& dispatcher, const char* typeName)
{
    const int type = CProtocol::instance().messageType(typeName)->id();
    const std::vector<int> requests = dispatcher.repliedRequestTypes();
    for (std::size_t i = 0; i < requests.size(); ++i)
    {
        if (requests[i] == type)
            return i;
    }
    return 0;
}

std::string record(int flags, std::size_t requestIndex, const Poker::CMessage& message)
{
    std::string body;
    Poker::CStringOutStream os(body);
    message.write(os);
    std::string out;
    out += char(flags);
    out += char(requestIndex & 0xFF);
    out += char((requestIndex >> 8) & 0xFF);
    out += char(body.size() & 0xFF);
    out += char((body.size() >> 8) & 0xFF);
    return out + body.substr(0, 0xFFFF);
}

void writeSeeds(const std::string& folder)
{
    auto model = newModel();
    Poker::cdm::CMessageDispatcher* dispatchers[] = {&model->lobbyDispatcher(), &model->gameDispatcher()};
    int seed = 0;
    const auto write = [&](const std::string& bytes)
    {
        std::ofstream file(folder + "/seq_" + std::to_string(seed++), std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    // Lists longer than the caps: each store fills and refuses the rest.
    {
        auto tables = cdmtest::newMessage(CProtocol::instance().messageType("TablesList")->id());
        auto tournaments = cdmtest::newMessage(CProtocol::instance().messageType("TournamentsList")->id());
        for (std::uint32_t id = 1; id <= 2 * kCap; ++id)
        {
            Poker::CTableInfo table;
            table.m_tableId = id;
            table.m_gameType = 'H';
            table.m_gameServerId = 1; // a record without its server is not stored
            tables->append("tables", table);
            Poker::CTournamentInfo tournament;
            tournament.m_id = id;
            tournament.m_tournamentType = 'S';
            tournaments->append("tournaments", tournament);
        }
        std::ofstream file(folder + "/caps", std::ios::binary);
        // The tables list answers the game server's request, the tournaments list the lobby's.
        const std::string bytes =
            record(2 | 1, requestIndex(model->gameDispatcher(), "GetTablesList"), *tables) +
            record(2, requestIndex(model->lobbyDispatcher(), "GetTournamentsList"), *tournaments);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    for (int which = 0; which < 2; ++which)
    {
        std::string bytes;
        int count = 0;
        for (int type : dispatchers[which]->handledTypes())
        {
            bytes += record(which, 0, *cdmtest::newMessage(type));
            if (++count % 8 == 0)
            {
                write(bytes);
                bytes.clear();
            }
        }
        const std::vector<int> requests = dispatchers[which]->repliedRequestTypes();
        for (std::size_t i = 0; i < requests.size(); ++i)
        {
            bytes += record(2 | which, i, *cdmtest::newMessage(kResult));
            if (++count % 8 == 0)
            {
                write(bytes);
                bytes.clear();
            }
        }
        if (!bytes.empty())
            write(bytes);
    }
}

// Not destroyed at exit: the statics the model's end uses are gone by then. It stays reachable.
Poker::cdm::CClientDataModel* g_model = nullptr;
unsigned g_inputs = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    cdmtest::newMessage(kResult);
    if (const char* folder = std::getenv("KAV_FUZZ_WRITE_SEEDS"))
    {
        writeSeeds(folder);
        std::exit(0);
    }
    g_model = newModel().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (++g_inputs % kInputsPerModel == 0)
    {
        delete g_model;
        g_model = newModel().release();
    }
    Poker::cdm::CClientDataModel& model = *g_model;
    std::size_t at = 0;
    while (size - at >= 5)
    {
        const bool game = (data[at] & 1) != 0;
        const bool reply = (data[at] & 2) != 0;
        const std::size_t requestIndex = std::size_t(data[at + 1]) | (std::size_t(data[at + 2]) << 8);
        const std::size_t length =
            std::min(std::size_t(data[at + 3]) | (std::size_t(data[at + 4]) << 8), size - at - 5);
        const char* body = reinterpret_cast<const char*>(data + at + 5);
        at += 5 + length;

        std::unique_ptr<Poker::CMessage> message;
        try
        {
            Poker::CMemoryInStream is(body, length);
            message = CProtocol::instance().readMessage(nullptr, is);
        }
        catch (const lum::base::EException&)
        {
            continue;
        }
        Poker::cdm::CMessageDispatcher& dispatcher = game ? model.gameDispatcher() : model.lobbyDispatcher();
        if (reply)
        {
            const std::vector<int> requests = dispatcher.repliedRequestTypes();
            if (requests.empty())
                continue;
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
    }
    // Requests the input left unanswered do not pile up over the model's life.
    model.lobbyDispatcher().clearPendingRequests();
    model.gameDispatcher().clearPendingRequests();
    // What the caps refused stayed out.
    if (model.tablesStore()->getAllTableIds().size() > kCap ||
        model.tournamentsStore()->getTournamentIds().size() > kCap)
        std::abort();
    return 0;
}
