// The cost of one money move in the room's records: a deposit (booked and committed, as the web
// cashier's is) with 1,000 and with 100,000 rows of history in the database, and with 1,000 and
// 100,000 accounts, each with three purses (and the history rows that opened them), a ticket and a
// played run. A move writes and looks at only what it changed, so the two of each stay close; all
// include the commit's sync to the disk.
#include "croom.h"

#include "catalogue/catalogue.h"
#include "serializer/cprotocol.h"

#include "lum/config/csslinitializer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unistd.h>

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
CRecordsRoom& roomWith(std::size_t historyRows, std::size_t accounts)
{
    // One room at a time: the one of the other size is gone before the next is measured.
    static std::pair<std::size_t, std::size_t> madeFor;
    static std::unique_ptr<CRecordsRoom> made;
    if (made && madeFor == std::make_pair(historyRows, accounts))
        return *made;
    made.reset();
    madeFor = {historyRows, accounts};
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
        for (std::size_t i = 0; i < historyRows; ++i)
        {
            Poker::CTransHistoryRec r;
            r.m_transactionId = static_cast<std::uint32_t>(1000 + i);
            r.m_stamp = lum::base::CStringUtf8("2026-12-01 10:00:00");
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
    made->room = std::make_unique<localroom::CRoom>(settings);
    made->playerId = 1001;
    return *made;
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

} // namespace

BENCHMARK(deposit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(depositAmongAccounts)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
