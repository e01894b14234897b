// The cost of one money move in the room's records: a deposit (booked and committed, as the web
// cashier's is) with 1,000 and with 100,000 rows of history in the database. A move writes only its
// own rows, so the two stay close; both include the commit's sync to the disk.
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

// A room whose database holds the rows of history (one player's), made once per row count.
CRecordsRoom& roomWith(std::size_t historyRows)
{
    // One room at a time: the one of the other size is gone before the next is measured.
    static std::size_t madeFor = 0;
    static std::unique_ptr<CRecordsRoom> made;
    if (made && madeFor == historyRows)
        return *made;
    made.reset();
    madeFor = historyRows;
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
        localroom::CRoomDatabase db(made->dir + "/room.db");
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
        db.upsert(localroom::CRoomDatabase::tPurses, {1001LL, static_cast<long long>('R'), balance});
        db.commit();
    }
    made->room = std::make_unique<localroom::CRoom>(settings);
    made->playerId = 1001;
    return *made;
}

void deposit(benchmark::State& state)
{
    CRecordsRoom& r = roomWith(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
    {
        r.room->book(r.playerId, 'R', 100, 'D', "deposit");
        if (!r.room->commitRecords("deposit"))
            state.SkipWithError("the commit failed");
    }
    state.counters["historyRows"] = static_cast<double>(r.room->database().historyCount());
}

} // namespace

BENCHMARK(deposit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
