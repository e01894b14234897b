// The cost of one money move in the room's records: a deposit (booked and committed, as the web
// cashier's is) with 1,000 and with 100,000 rows of history in the database, and with 1,000 and
// 100,000 accounts, each with three purses (and the history rows that opened them), a ticket and a
// played run. A move writes and looks at only what it changed, so the two of each stay close; all
// include the commit's sync to the disk. A deposit under a weekly deposit limit with 1,000 and
// 1,000,000 deposits of this week (the limit reads a running sum, not the week's rows), and the
// room's memory at start with 1,000,000 rows (the room process's peak resident memory once it is
// ready, with and without its pages).
#include "croom.h"

#include "records/player/cplayerlimitsinfo.h"

#include "catalogue/catalogue.h"
#include "serializer/cprotocol.h"

#include "lum/config/csslinitializer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

struct CRecordsRoom
{
    std::string dir;
    std::unique_ptr<localroom::CRoom> room;
    std::uint32_t playerId = 0;

    ~CRecordsRoom()
    {
        room.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// A room whose database holds the rows of history (one player's) and the accounts beside the test
// account (each with its purse, a ticket and a played run), made once per size.
// thisWeek: the rows are deposits of now (else of a day long past); start: the room is started
// in-process on them.
CRecordsRoom& roomWith(std::size_t historyRows, std::size_t accounts, bool thisWeek = false,
                       bool start = true)
{
    // One room at a time: the one of the other size is gone before the next is measured.
    static std::tuple<std::size_t, std::size_t, bool, bool> madeFor;
    static std::unique_ptr<CRecordsRoom> made;
    if (made && madeFor == std::make_tuple(historyRows, accounts, thisWeek, start))
        return *made;
    made.reset();
    madeFor = {historyRows, accounts, thisWeek, start};
    static lum::base::config::CSSLInitializer ssl;
    static const bool once = []
    {
        ssl.initialize();
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return true;
    }();
    (void)once;
    made = std::make_unique<CRecordsRoom>();
    char pattern[] = "/tmp/bench-roomrecords-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        throw std::runtime_error("no temporary folder");
    made->dir = pattern;
    localroom::CRoomSettings settings;
    settings.dir = made->dir;
    settings.dataDir = KAV_ROOM_DATA;
    settings.logConversation = false;
    {
        // The first start makes the test account (player 1001) and the database.
        localroom::CRoom first(settings);
    }
    {
        using DB = localroom::CRoomDatabase;
        DB db(made->dir + "/room.db");
        db.open();
        long long balance = 0;
        const lum::base::CStringUtf8 stamp =
            thisWeek ? lum::base::utcNowString() : lum::base::CStringUtf8("2026-12-01 10:00:00");
        for (std::size_t i = 0; i < historyRows; ++i)
        {
            Poker::CTransHistoryRec r;
            r.m_transactionId = static_cast<std::uint32_t>(1000 + i);
            r.m_stamp = stamp;
            r.m_type = 'D';
            r.m_amount = 100;
            r.m_notes = lum::base::CStringUtf8("deposit");
            r.m_moneyType = 'R';
            r.m_bb = balance;
            r.m_ba = balance + 100;
            balance += 100;
            db.addHistory(1001, r);
        }
        db.upsert(DB::tPurses, {1001LL, static_cast<long long>('R'), balance});
        // The accounts as the room keeps them, each the test account's with its own login and
        // player id (the password hash is shared: nobody logs in).
        localroom::CAccount tester;
        if (accounts > 0 && !db.account("tester", tester))
            throw std::runtime_error("the first start made no test account");
        for (std::size_t i = 0; i < accounts; ++i)
        {
            localroom::CAccount account = tester;
            account.login = "bench" + std::to_string(i);
            account.playerId = static_cast<std::uint32_t>(2000 + i);
            db.upsert(DB::tAccounts, DB::accountRow(account));
        }
        for (std::size_t i = 0; i < accounts; ++i)
        {
            const auto player = static_cast<long long>(2000 + i);
            for (const char moneyType : {'R', 'f', 'P'})
            {
                // Each purse with the history row that opened it, as the room's ledger check wants.
                Poker::CTransHistoryRec r;
                r.m_transactionId = static_cast<std::uint32_t>(1000 + historyRows + 3 * i +
                                                               (moneyType == 'R'   ? 0
                                                                : moneyType == 'f' ? 1
                                                                                   : 2));
                r.m_stamp = lum::base::CStringUtf8("2026-12-01 10:00:00");
                r.m_type = 'D';
                r.m_amount = 100000;
                r.m_notes = lum::base::CStringUtf8("deposit");
                r.m_moneyType = moneyType;
                r.m_bb = 0;
                r.m_ba = 100000;
                db.addHistory(static_cast<std::uint32_t>(player), r);
                db.upsert(DB::tPurses, {player, static_cast<long long>(moneyType), 100000LL});
            }
            db.upsert(DB::tTicketHolders, {player});
            db.upsert(DB::tTickets, {static_cast<long long>(900000 + i), player, 0LL,
                                     static_cast<long long>('A'), 1000LL, static_cast<long long>('P'), 0LL,
                                     std::string("2027-12-31 23:59:59"), std::string("Bench ticket")});
            db.upsert(DB::tUsedRuns, {static_cast<long long>(400000 + i)});
        }
        db.commit();
    }
    if (start)
        made->room = std::make_unique<localroom::CRoom>(settings);
    made->playerId = 1001;
    return *made;
}

// A line of the process's status ("VmHWM:  1234 kB") in kB; 0 when there is none.
long long statusKb(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::atoll(line.c_str() + field.size() + 1);
    return 0;
}

// Starts the room's program on the folder, waits until it is ready and reads its peak resident
// memory; the program is stopped (its input closed) before this returns.
long long peakKbAtStart(const std::string& dir, bool pages)
{
    int output[2];
    int input[2];
    if (::pipe(output) != 0 || ::pipe(input) != 0)
        throw std::runtime_error("no pipe");
    const std::string www = dir + "/www";
    std::filesystem::create_directories(www);
    std::vector<std::string> args = {LOCALROOM_EXECUTABLE, "--dir", dir, "--stop-on-eof"};
    if (pages)
        args.insert(args.end(), {"--http-root", www});
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::dup2(output[1], 1);
        ::dup2(input[0], 0);
        ::close(output[0]);
        ::close(input[1]);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ::close(input[0]);
    std::string seen;
    char buffer[4096];
    long long peak = 0;
    for (;;)
    {
        const ssize_t n = ::read(output[0], buffer, sizeof(buffer));
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("localroom: ready") != std::string::npos)
        {
            peak = statusKb(pid, "VmHWM");
            break;
        }
    }
    ::close(input[1]);
    while (::read(output[0], buffer, sizeof(buffer)) > 0)
    {
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (peak == 0)
        throw std::runtime_error("the room did not start: " + seen);
    return peak;
}

void depositIn(benchmark::State& state, CRecordsRoom& r)
{
    for (auto _ : state)
    {
        r.room->book(r.playerId, 'R', 100, 'D', "deposit");
        if (!r.room->commitMoney("page deposit"))
            state.SkipWithError("the commit failed");
    }
    state.counters["historyRows"] = static_cast<double>(r.room->database().historyCount());
    state.counters["accounts"] = static_cast<double>(r.room->accounts().size());
}

void deposit(benchmark::State& state)
{
    depositIn(state, roomWith(static_cast<std::size_t>(state.range(0)), 0));
}

void depositAmongAccounts(benchmark::State& state)
{
    depositIn(state, roomWith(1000, static_cast<std::size_t>(state.range(0))));
}

void depositWithWeeklyLimit(benchmark::State& state)
{
    CRecordsRoom& r = roomWith(static_cast<std::size_t>(state.range(0)), 0, true);
    Poker::CPlayerLimitsInfo& limits = r.room->limits(r.playerId);
    limits.m_weeklyDepositLimitActive = true;
    limits.m_weeklyDepositLimitAmount = 1000000000000LL;
    for (auto _ : state)
    {
        if (!r.room->limitRefusal(r.playerId, localroom::CRoom::ELimitedMove::Deposit, 100).empty())
            state.SkipWithError("the limit refused the deposit");
        r.room->book(r.playerId, 'R', 100, 'D', "deposit");
        if (!r.room->commitMoney("page deposit"))
            state.SkipWithError("the commit failed");
    }
    state.counters["historyRows"] = static_cast<double>(r.room->database().historyCount());
}

// The room's program started on a folder of 1,000,000 history rows (one player's): its peak
// resident memory once ready, without (0) and with (1) its pages (whose casino looks for rounds
// left open at start).
void memoryAtStart(benchmark::State& state)
{
    CRecordsRoom& r = roomWith(static_cast<std::size_t>(state.range(0)), 0, false, false);
    long long peak = 0;
    for (auto _ : state)
        peak = peakKbAtStart(r.dir, state.range(1) != 0);
    state.counters["peakMB"] = static_cast<double>(peak) / 1024.0;
}

} // namespace

BENCHMARK(depositWithWeeklyLimit)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(memoryAtStart)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(deposit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(depositAmongAccounts)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
