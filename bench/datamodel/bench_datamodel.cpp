// Incoming "GameState" messages through the game dispatcher, the games and tables stores and the
// notification queue, as the data model's thread handles them; and the time from a request to
// its response notification against the local room.
#include "../../tests/net/nettestsupport.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientgamestate.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <benchmark/benchmark.h>

#include <functional>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace
{

using lum::base::CStringUtf8;

std::unique_ptr<Poker::CMessage> gameState(uint32_t gameId, int32_t phase, long long pot)
{
    Poker::CClientGameState state;
    state.m_tableId = 1;
    state.m_gameId = gameId;
    state.m_tableState = phase;
    state.m_clientIdx = 0;
    for (uint32_t i = 0; i < 6; ++i)
    {
        Poker::CClientSeat seat;
        seat.m_playerId = 100 + i;
        seat.m_nick = CStringUtf8("player") + CStringUtf8(std::to_string(i));
        seat.m_cash = 1000 - pot / 6;
        seat.m_entryCnt = 1;
        seat.m_stateFlags = 0x2;
        state.m_seats.push_back(seat);
    }
    auto m = CProtocol::instance().createMessage(nullptr, 22);
    m->set("gameState", state);
    return m;
}

void BM_GameStateThroughDispatchStoresAndQueue(benchmark::State& st)
{
    static const bool registered = []
    {
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return true;
    }();
    (void)registered;
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams);
    auto server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    Poker::CTableInfo table;
    table.m_tableId = 1;
    table.m_gameServerId = 1;
    model.applyTables({table}, 'H', false);

    // Hands of 20 states each.
    std::vector<std::unique_ptr<Poker::CMessage>> hand;
    for (int i = 0; i < 20; ++i)
        hand.push_back(gameState(0, i == 0 || i == 19 ? 3 : 2, i * 30));
    uint32_t gameId = 1;
    size_t notifications = 0;
    int64_t states = 0;
    auto playHand = [&]
    {
        for (auto& m : hand)
        {
            auto state = m->get<Poker::CClientGameState>("gameState");
            state.m_gameId = gameId;
            m->set("gameState", state);
            model.gameDispatcher().dispatch(*server, *m);
            while (auto n = model.notificationQueue().takeFront())
                ++notifications;
        }
        ++gameId;
        states += static_cast<int64_t>(hand.size());
    };
    // Checked once: the hand reached the games store and the queue.
    playHand();
    if (model.games().find(gameId - 1) == nullptr || notifications == 0)
    {
        st.SkipWithError("the states did not reach the store and the queue");
        return;
    }
    notifications = 0;
    states = 0;
    for (auto _ : st)
        playHand();
    st.SetItemsProcessed(states);
    st.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    st.counters["notifications/state"] =
        benchmark::Counter(static_cast<double>(notifications) / static_cast<double>(states));
}
BENCHMARK(BM_GameStateThroughDispatchStoresAndQueue)->Unit(benchmark::kMicrosecond);

// A local room in a folder of its own with one account, stopped at the end.
class CBenchRoom
{
public:
    CBenchRoom()
    {
        nettest::PeerProcess add({LOCALROOM_EXECUTABLE, "--dir", m_dir.path(), "--add-account", "player"});
        add.writeInput("pa55word\n");
        add.closeInput();
        if (!add.waitForExit(std::chrono::seconds(60)))
            throw std::runtime_error("the account was not added: " + add.output());
        m_room = std::make_unique<nettest::PeerProcess>(std::vector<std::string>{
            LOCALROOM_EXECUTABLE, "--dir", m_dir.path(), "--stop-on-eof", "--bot-delay-ms", "0"});
        const std::string line = m_room->waitForLine("localroom: lobby 127.0.0.1:", std::chrono::seconds(60));
        if (line.empty() || m_room->waitForLine("localroom: ready", std::chrono::seconds(60)).empty())
            throw std::runtime_error("the room did not start: " + m_room->output());
        m_lobbyPort = std::stoi(line.substr(line.rfind(':') + 1));
        std::ifstream in(m_dir.file("ca.pem"));
        std::stringstream ca;
        ca << in.rdbuf();
        m_caPem = ca.str();
    }
    ~CBenchRoom()
    {
        m_room->closeInput();
        m_room->waitForExit(std::chrono::seconds(30));
        m_room->stop();
    }
    int lobbyPort() const { return m_lobbyPort; }
    const std::string& caPem() const { return m_caPem; }

private:
    nettest::TempDir m_dir;
    std::unique_ptr<nettest::PeerProcess> m_room;
    int m_lobbyPort = 0;
    std::string m_caPem;
};

constexpr int kGetPlayerBalanceWithTableStacks = 282;
constexpr int kGetPlayerClubsList = 490;

// Until the test holds; each turn runs one cycle when the model has no thread of its own.
bool runUntil(Poker::cdm::CClientDataModel& model, bool stepped, const std::function<bool()>& test)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!test())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (stepped)
            model.runCycle();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

// range(0): the request (0 the balance, 1 the player's club list); range(1): the pause between
// two cycles of the model's own thread in ms, 0 for a model stepped without pause by the caller.
void BM_RequestToResponseAtTheRoom(benchmark::State& st)
{
    const int request = static_cast<int>(st.range(0));
    const int pauseMs = static_cast<int>(st.range(1));
    CBenchRoom room;
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = pauseMs > 0;
    seams.cycleSleep = std::chrono::milliseconds(pauseMs);
    Poker::cdm::CClientDataModel model({"127.0.0.1", static_cast<uint32_t>(room.lobbyPort())}, CStringUtf8(),
                                       CStringUtf8(room.caPem()), seams);
    const bool stepped = pauseMs == 0;
    auto drain = [&model](int typeId)
    {
        bool answered = false;
        while (auto n = model.notificationQueue().takeFront())
        {
            const Poker::CMessage* sent = n->secondMessage();
            answered = answered || (n->kind() == Poker::cdm::CNotification::ntResponse && sent != nullptr &&
                                    sent->typeId() == typeId);
        }
        return answered;
    };
    model.login("player", "pa55word", CStringUtf8(), '_', nullptr);
    if (!runUntil(model, stepped,
                  [&] { return drain(0), model.isAuthorized() && !model.hasPendingRequests(0); }))
    {
        st.SkipWithError("no login at the room");
        return;
    }
    const int typeId = request == 0 ? kGetPlayerBalanceWithTableStacks : kGetPlayerClubsList;
    for (auto _ : st)
    {
        if (request == 0)
            model.requestBalanceWithTableStacks('R', nullptr);
        else
            model.requestPlayerClubsList(true, nullptr);
        if (!runUntil(model, stepped, [&] { return drain(typeId); }))
        {
            st.SkipWithError("no response");
            return;
        }
    }
    st.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestToResponseAtTheRoom)
    ->ArgNames({"request", "cyclePauseMs"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 20})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
