// Incoming "GameState" messages through the game dispatcher, the games and tables stores and the
// notification queue, as the data model's thread handles them: one hand repeated, and the whole
// way from a socket (frames cut and decoded by the catalogue, dispatched, stored, notified and
// stepped through by a table's game position) over 200 different hands; and the time from a
// request to its response notification against the local room.
#include "../../tests/net/nettestsupport.h"

#include "cdm/cclientdatamodel.h"

#include "cdm/stores/cgameposition.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/iserverconnection.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientgamestate.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csimplesocket.h"
#include "lum/system/cmutexguard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include <csignal>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace
{

using lum::base::CStringUtf8;

void registerCatalogueOnce()
{
    static const bool registered = []
    {
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return true;
    }();
    (void)registered;
}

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
    registerCatalogueOnce();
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

// 200 different hands of 20 states on one table: six seats from a pool of 40 players, stacks that
// move with every bet, the phases a hand walks (waiting, dealing, showdown, results) and, as the
// room writes them, only the seats that changed since the state before written in full.
std::vector<std::string> differentHands(uint32_t firstGameId)
{
    std::mt19937 random(141);
    std::vector<std::string> bodies;
    std::vector<Poker::CClientSeat> previous;
    for (uint32_t hand = 0; hand < 200; ++hand)
    {
        std::vector<uint32_t> pool(40);
        for (uint32_t i = 0; i < pool.size(); ++i)
            pool[i] = 1000 + i;
        std::shuffle(pool.begin(), pool.end(), random);
        // Newcomers are players not seated in the hand before.
        pool.erase(std::remove_if(pool.begin(), pool.end(),
                                  [&](uint32_t id)
                                  {
                                      return std::any_of(previous.begin(), previous.end(),
                                                         [id](const Poker::CClientSeat& s)
                                                         { return s.m_playerId == id; });
                                  }),
                   pool.end());
        std::vector<Poker::CClientSeat> seats(6);
        for (size_t i = 0; i < seats.size(); ++i)
        {
            // Most seats keep their player from the hand before.
            const bool stays = !previous.empty() && random() % 4 != 0;
            seats[i] = stays ? previous[i] : Poker::CClientSeat();
            if (!stays)
            {
                seats[i].m_playerId = pool[i];
                seats[i].m_nick = CStringUtf8("player") + CStringUtf8(std::to_string(pool[i]));
                seats[i].m_entryCnt = 1;
            }
            seats[i].m_cash = 500 + static_cast<long long>(random() % 2000);
        }
        for (int step = 0; step < 20; ++step)
        {
            Poker::CClientGameState state;
            state.m_tableId = 1;
            state.m_gameId = firstGameId + hand;
            state.m_tableState = step == 0 ? 0 : step < 18 ? 1 : step == 18 ? 2 : 3;
            state.m_clientIdx = 0;
            const size_t actor = static_cast<size_t>(step) % seats.size();
            for (size_t i = 0; i < seats.size(); ++i)
            {
                Poker::CClientSeat& seat = seats[i];
                const bool changes = step == 0 || i == actor || step == 1 || step >= 18;
                seat.m_stateFlags = state.m_tableState == 0 ? 0 : Poker::CBaseSeat::kDealt;
                if (i == actor && step > 1 && step < 18)
                    seat.m_cash -= static_cast<long long>(random() % 40);
                if (changes)
                    seat.m_stateFlags |= Poker::CBaseSeat::kChanged;
                state.m_seats.push_back(seat);
            }
            auto m = CProtocol::instance().createMessage(nullptr, 22);
            m->set("gameState", state);
            bodies.emplace_back();
            m->writeTo(bodies.back());
        }
        previous = seats;
    }
    return bodies;
}

// A game server's connection over one end of a socketpair: frames cut from the read-ahead
// buffer and decoded by the catalogue, handed to the model as its TLS connection hands them.
class CSocketPairConnection : public Poker::cdm::IServerConnection
{
public:
    explicit CSocketPairConnection(lum::base::net::ISocket& in)
        : m_in(in), m_reader(CProtocol::instance(), Poker::CRawDistiler::rmReadAhead)
    {
    }
    void process() override {}
    bool isConnected() const override { return true; }
    void send(std::unique_ptr<Poker::CMessage>) override {}
    std::unique_ptr<Poker::CMessage> popIncoming() override
    {
        std::unique_ptr<Poker::CMessage> message = m_reader.read(m_in, nullptr);
        m_popped += message ? 1 : 0;
        return message;
    }
    void disconnect() override {}
    void reconnect() override {}
    void setGameTypes(const std::vector<int32_t>&) override {}
    bool isOpened() const override { return true; }
    void setOpened(bool) override {}
    bool isLoginPending() const override { return false; }
    void setLoginPending(bool) override {}
    bool isLoggedIn() const override { return true; }
    void setLoggedIn(bool) override {}
    CStringUtf8 toString() const override { return "socketpair"; }
    int64_t popped() const { return m_popped; }

private:
    lum::base::net::ISocket& m_in;
    Poker::CRawDistiler m_reader;
    int64_t m_popped = 0;
};

// The data model with its game servers' connections on the socketpair.
class CSocketPairModel : public Poker::cdm::CClientDataModel
{
public:
    CSocketPairModel(lum::base::net::ISocket& in, const Poker::cdm::CDataModelSeams& seams)
        : CClientDataModel(CStringUtf8(), CStringUtf8(), seams), m_in(in)
    {
    }
    std::unique_ptr<Poker::cdm::IServerConnection> createConnection(const CStringUtf8&,
                                                                    const Poker::cdm::CServerAddress&,
                                                                    const std::vector<int32_t>&,
                                                                    bool) override
    {
        auto connection = std::make_unique<CSocketPairConnection>(m_in);
        m_connection = connection.get();
        return connection;
    }
    int64_t popped() const { return m_connection != nullptr ? m_connection->popped() : 0; }

private:
    lum::base::net::ISocket& m_in;
    CSocketPairConnection* m_connection = nullptr;
};

// The whole way: the states' frames sent over an AF_UNIX socketpair a hand at a time, cut from the
// read-ahead buffer and decoded by the catalogue, dispatched into the stores and the notification
// queue, and each game notification of the table taken as a table window's handler takes it:
// its game position steps through the games store to the newest state (without drawing).
// The frames reach the model through its own step (processMessages): a game server's
// connection hands them on, and every message is posted as it arrived (ntMessage, with its
// copy) before its handler runs. "notifications/state" counts every notification per state
// (with those the game position posts as the handler steps through a hand), "messages/state"
// the arrivals (ntMessage), "gameUpdates/state" and "tableUpdates/state" the table's own,
// "steps/state" the frames the handler built. Argument 0: the queue's taker wants every kind (as
// the program's pump does); 1: it names the one kind it handles, the game updates, and nothing else
// is built or posted.
void BM_GameStatesFromSocketToTableHandler(benchmark::State& st)
{
    registerCatalogueOnce();
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
    {
        st.SkipWithError("socketpair failed");
        return;
    }
    sockaddr_in none{};
    none.sin_family = AF_INET;
    lum::base::net::CSimpleSocket out(false, fds[0], reinterpret_cast<sockaddr*>(&none));
    lum::base::net::CSimpleSocket in(false, fds[1], reinterpret_cast<sockaddr*>(&none));
    out.setNonBlockMode(true);
    in.setNonBlockMode(true);

    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    CSocketPairModel model(in, seams);
    auto server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    server->connect({"127.0.0.1", 9}, false);
    Poker::CTableInfo table;
    table.m_tableId = 1;
    table.m_gameServerId = 1;
    model.applyTables({table}, 'H', false);
    if (st.range(0) == 1)
        model.notificationQueue().setWantedKinds({Poker::cdm::CNotification::ntGameUpdated});

    Poker::CRawDistiler writer(CProtocol::instance());
    Poker::cdm::CGamePosition position;
    Poker::cdm::CAnimationFrame frame;
    uint32_t nextGameId = 1;
    int64_t states = 0;
    size_t notifications = 0;
    size_t messages = 0;
    size_t gameUpdates = 0;
    size_t steps = 0;
    size_t tableUpdates = 0;
    // The table's handler: to the newest state of the game the table lists now.
    auto takeGameUpdate = [&]
    {
        const uint32_t listed = model.tablesStore()->getGameIdForEntry(1, 0);
        if (listed != position.m_gameId)
            position = Poker::cdm::CGamePosition(listed);
        while (model.games().buildStateAtPosition(position, frame, false) && frame.m_event.m_type != 14)
            ++steps;
    };
    auto playHands = [&](const std::vector<std::string>& bodies)
    {
        for (size_t first = 0; first < bodies.size(); first += 20)
        {
            for (size_t i = first; i < first + 20; ++i)
                writer.serializeFrame(bodies[i].data(), bodies[i].size());
            const int64_t until = model.popped() + 20;
            while (model.popped() < until)
            {
                writer.flush(out);
                model.processMessages();
                while (auto n = model.notificationQueue().takeFront())
                {
                    ++notifications;
                    if (n->kind() == Poker::cdm::CNotification::ntMessage)
                        ++messages;
                    if (n->kind() == Poker::cdm::CNotification::ntTableUpdated)
                        ++tableUpdates;
                    if (n->kind() == Poker::cdm::CNotification::ntGameUpdated && n->getObjectId() == 1)
                    {
                        ++gameUpdates;
                        takeGameUpdate();
                    }
                }
            }
            states = model.popped();
        }
    };
    // 200 hands per run, new game ids each run so that every hand is new to the stores.
    std::vector<std::vector<std::string>> runs;
    for (int r = 0; r < 8; ++r, nextGameId += 200)
        runs.push_back(differentHands(nextGameId));
    playHands(runs[0]);
    if (states != 4000 || model.games().find(200) == nullptr || steps == 0)
    {
        st.SkipWithError("the states did not reach the store and the table's handler");
        return;
    }
    const int64_t warmUp = model.popped();
    notifications = 0;
    messages = 0;
    gameUpdates = 0;
    steps = 0;
    tableUpdates = 0;
    size_t run = 1;
    for (auto _ : st)
    {
        if (run == runs.size())
        {
            // More runs made outside the timing, with game ids still new to the stores.
            st.PauseTiming();
            runs.push_back(differentHands(nextGameId));
            nextGameId += 200;
            st.ResumeTiming();
        }
        playHands(runs[run++]);
    }
    states -= warmUp;
    st.SetItemsProcessed(states);
    st.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    st.counters["notifications/state"] =
        benchmark::Counter(static_cast<double>(notifications) / static_cast<double>(states));
    st.counters["messages/state"] =
        benchmark::Counter(static_cast<double>(messages) / static_cast<double>(states));
    st.counters["gameUpdates/state"] =
        benchmark::Counter(static_cast<double>(gameUpdates) / static_cast<double>(states));
    st.counters["tableUpdates/state"] =
        benchmark::Counter(static_cast<double>(tableUpdates) / static_cast<double>(states));
    st.counters["steps/state"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(states));
}
BENCHMARK(BM_GameStatesFromSocketToTableHandler)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
