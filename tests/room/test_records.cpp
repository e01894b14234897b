// The room's records in its database: moves the room confirmed outlive a kill at any moment, the
// money file of earlier versions is imported once, a damaged database stops the start, limits and
// tournament runs outlive a restart.
#include "roomtestsupport.h"

#include "gamestate/cclientgamestate.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <httplib.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sys/file.h>
#include <thread>
#include <tuple>

namespace
{

using roomtest::AccountSpec;
using roomtest::Client;
using roomtest::kLimit;
using roomtest::Message;
using roomtest::readFile;
using roomtest::Room;

int portIn(const std::string& output, const std::string& prefix)
{
    // The last start's line: a restarted room prints its ports again.
    const auto at = output.rfind(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

// A read-only look at the room's database from the test (WAL lets it read while the room runs).
class Records
{
public:
    explicit Records(const std::string& file)
    {
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file);
        sqlite3_busy_timeout(m_db, 10000);
    }
    ~Records() { sqlite3_close(m_db); }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Every row of the query, each column as text.
    std::vector<std::vector<std::string>> query(const std::string& sql,
                                                const std::vector<long long>& values = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_int64(statement, static_cast<int>(i + 1), values[i]);
        std::vector<std::vector<std::string>> rows;
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
            {
                const unsigned char* text = sqlite3_column_text(statement, c);
                row.push_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        if (status != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        return rows;
    }
    long long number(const std::string& sql, const std::vector<long long>& values = {})
    {
        const auto rows = query(sql, values);
        return rows.empty() || rows[0].empty() ? 0 : std::atoll(rows[0][0].c_str());
    }

private:
    sqlite3* m_db = nullptr;
};

// The accounts of the folder's database in the file rooms before the database kept them.
void writeAccountsFile(const std::string& dir)
{
    Records records(dir + "/room.db");
    std::string accounts = "# localroom accounts 1\n";
    for (const auto& r : records.query("SELECT login, player_id, flags, password_hash FROM accounts"))
        accounts += r[0] + "\t" + r[1] + "\t" + r[2] + "\t" + r[3] + "\t-\n";
    nettest::writeFile(dir + "/accounts.txt", accounts);
}

std::string stampOf(Records& records, long long transactionId)
{
    const auto rows = records.query("SELECT stamp FROM history WHERE transaction_id = ?", {transactionId});
    return rows.empty() ? std::string() : rows[0][0];
}

// Every player's history, per money type, chains from one row's balance after to the next one's
// balance before and ends at the purse: no money moved without its row, no row without its move.
void expectHistoryChains(Records& records, const std::string& when)
{
    // One snapshot: a commit of the running room between the two reads would show a purse whose
    // rows were read before they were written.
    struct CSnapshot
    {
        Records& records;
        explicit CSnapshot(Records& r) : records(r) { records.query("BEGIN"); }
        ~CSnapshot() { records.query("COMMIT"); }
    } snapshot(records);
    const auto rows = records.query("SELECT player_id, money_type, amount, balance_before, balance_after"
                                    " FROM history ORDER BY transaction_id");
    std::map<std::pair<std::string, std::string>, long long> last;
    for (const auto& r : rows)
    {
        const long long amount = std::atoll(r[2].c_str());
        const long long before = std::atoll(r[3].c_str());
        const long long after = std::atoll(r[4].c_str());
        EXPECT_EQ(after - before, amount) << when;
        const auto key = std::make_pair(r[0], r[1]);
        const auto seen = last.find(key);
        if (seen != last.end())
        {
            EXPECT_EQ(seen->second, before) << when << ": player " << r[0] << " money " << r[1];
        }
        last[key] = after;
    }
    for (const auto& p : records.query("SELECT player_id, money_type, balance FROM purses"))
    {
        const auto seen = last.find({p[0], p[1]});
        ASSERT_NE(seen, last.end()) << when << ": a purse without history, player " << p[0] << " money "
                                    << p[1] << " balance " << p[2];
        EXPECT_EQ(seen->second, std::atoll(p[2].c_str())) << when << ": player " << p[0] << " money " << p[1];
    }
}

const char* const kCrashRoom = R"(<room>
  <table id="1" name="Busy" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <tournament id="201" name="Turbo Six" type="G" game="H" pot="U" money="R" buyin="300" fee="30"
              maxPlayers="6" tableSize="6"/>
</room>
)";

// The room is killed at 50 moments while clients stream moves: deposits through the cashier page,
// and over the lobby transfers, registrations of new accounts and e-mail changes, after a second
// player's buy-in at the cash table; between kills the player registers in a sit-and-go and sits at
// the cash table. After every kill each move the room confirmed is in the records exactly once
// (none twice), every history chains to its purse, and the sit-and-go the kill cut off is cancelled
// at the next start with its entry given back.
TEST(RoomRecords, EveryConfirmedMoveOutlivesFiftyKillsAndACutOffSitAndGoIsRefunded)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), kCrashRoom);
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"player", "pa55word", "", ""};
    const AccountSpec other{"other", "0therpass", "", ""};
    Room room({"--room", docs.file("room.xml"), "--http-root", docs.file("www"), "--bot-delay-ms", "0",
               "--hand-pause-ms", "0", "--move-seconds", "1", "--quick-bots"},
              {player, other});
    const std::string db = room.dir() + "/room.db";
    // The lobby moves confirmed and tried: transfers by amount, registrations by nick, buy-ins by
    // their chips; the e-mail changes in order.
    std::set<long long> transfers;
    std::set<long long> transfersTried;
    std::set<std::string> registrations;
    std::set<std::string> registrationsTried;
    std::set<long long> buyIns;
    std::vector<std::string> mailsConfirmed;
    std::vector<std::string> mailsTried;
    std::mt19937 random(20261228);
    long long nextAmount = 1001; // every deposit's amount is its own
    std::set<long long> confirmed;
    std::set<long long> tried;
    std::set<std::string> runs;
    constexpr int kKills = 50;
    for (int kill = 0; kill < kKills; ++kill)
    {
        const std::string when = "kill " + std::to_string(kill);
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        const Message auth = lobby->waitForType("AuthState");
        ASSERT_TRUE(auth) << when;
        const std::string token = auth->get<lum::base::CStringUtf8>("auth").c_str();

        // A seat at the cash table (its hands end while the deposits stream) and, every fifth
        // time, the sit-and-go's open run, which its bots start at once.
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", 1);
        game->send(select);
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", 1);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 1000);
        const Message seated = game->waitForReply(game->send(sit));
        ASSERT_TRUE(seated) << when;
        ASSERT_EQ(seated->get<int>("resultCode"), 0)
            << when << ": " << seated->get<lum::base::CStringUtf8>("text").c_str();
        std::string run;
        if (kill % 5 == 0)
        {
            auto info = lobby->make("GetLobbyTournamentInfo");
            info->set<unsigned int>("tournamentId", 201);
            const Message listed = lobby->waitForReply(lobby->send(info));
            ASSERT_TRUE(listed) << when;
            const std::uint32_t runId = listed->get<Poker::CTournamentInfoEx>("info").m_id;
            run = std::to_string(runId);
            EXPECT_EQ(runs.count(run), 0u) << when << ": run id " << run << " again";
            auto enter = lobby->make("RegisterInTournament");
            enter->set<unsigned int>("tournamentId", runId);
            const Message entered = lobby->waitForReply(lobby->send(enter));
            ASSERT_TRUE(entered) << when;
            ASSERT_EQ(entered->get<int>("resultCode"), 0)
                << when << ": " << entered->get<lum::base::CStringUtf8>("text").c_str();
            runs.insert(run);
        }

        std::string chips;
        long long lastBefore = 0;
        // Deposits stream from a thread of their own; the room dies once a random number of them
        // was confirmed, mostly with the next one on its way.
        const int target = 1 + static_cast<int>(random() % 6);
        std::atomic<int> answered{0};
        std::atomic<bool> stop{false};
        std::mutex mutex;
        const std::string ca = room.caPem();
        const int lobbyPort = room.lobbyPort();
        const int gamePort = room.gamePort();
        std::thread depositor(
            [&]
            {
                httplib::SSLClient cashier("127.0.0.1", portIn(room.output(), "localroom: https 127.0.0.1:"));
                cashier.enable_server_certificate_verification(false);
                cashier.set_keep_alive(true);
                cashier.set_read_timeout(10, 0);
                const auto loggedIn = [&ca](int port, const AccountSpec& account)
                {
                    auto client = std::make_unique<Client>(ca, port);
                    if (!client->waitConnected() || !client->waitForReply(client->sendVersion()))
                        return std::unique_ptr<Client>();
                    const Message login =
                        client->waitForReply(roomtest::sendLogin(*client, account.login, account.password));
                    return login && login->get<int>("resultCode") == 2 ? std::move(client)
                                                                       : std::unique_ptr<Client>();
                };
                const auto ok = [](const Message& reply)
                { return reply && reply->get<int>("resultCode") == 0; };
                // The second player buys in at the cash table first: its chips are this round's own.
                if (auto seat = loggedIn(gamePort, other))
                {
                    auto select = seat->make("SelectTable");
                    select->set<unsigned int>("tableId", 1);
                    seat->send(select);
                    const long long chips = 500 + kill;
                    auto sit = seat->make("SitDown");
                    sit->set<unsigned int>("tableId", 1);
                    sit->set<int>("seatIdx", -1);
                    sit->set<long long>("cash", chips);
                    if (ok(seat->waitForReply(seat->send(sit))))
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        buyIns.insert(chips);
                    }
                }
                auto side = loggedIn(lobbyPort, player);
                // Bounded: the room is killed long before.
                for (int i = 0; i < 200 && !stop; ++i)
                {
                    const std::string tag = std::to_string(kill) + "x" + std::to_string(i);
                    if (side && i % 4 == 1)
                    {
                        long long amount = 0;
                        {
                            std::lock_guard<std::mutex> lock(mutex);
                            amount = nextAmount++;
                            transfersTried.insert(amount);
                        }
                        auto m = side->make("RequestMoneyTransferToPlayer");
                        m->set("playerNick", lum::base::CStringUtf8("other"));
                        m->set<long long>("amount", amount);
                        m->set<int>("moneyType", 'R');
                        m->set("notes", "");
                        const Message reply = side->waitForReply(side->send(m));
                        if (!reply)
                            return;
                        std::lock_guard<std::mutex> lock(mutex);
                        if (ok(reply))
                            transfers.insert(amount);
                        continue;
                    }
                    if (side && i % 4 == 2)
                    {
                        const std::string nick = "reg" + tag;
                        {
                            std::lock_guard<std::mutex> lock(mutex);
                            registrationsTried.insert(nick);
                        }
                        auto m = side->make("Register");
                        m->set("nickName", lum::base::CStringUtf8(nick));
                        m->set("password", lum::base::CStringUtf8("pa55" + tag));
                        const Message reply = side->waitForReply(side->send(m));
                        if (!reply)
                            return;
                        std::lock_guard<std::mutex> lock(mutex);
                        if (ok(reply))
                            registrations.insert(nick);
                        continue;
                    }
                    if (side && i % 4 == 3)
                    {
                        const std::string mail = "m" + tag + "@example.com";
                        {
                            std::lock_guard<std::mutex> lock(mutex);
                            mailsTried.push_back(mail);
                        }
                        auto m = side->make("ChangeEMail");
                        m->set("eMail", lum::base::CStringUtf8(mail));
                        const Message reply = side->waitForReply(side->send(m));
                        if (!reply)
                            return;
                        std::lock_guard<std::mutex> lock(mutex);
                        if (ok(reply))
                            mailsConfirmed.push_back(mail);
                        continue;
                    }
                    long long amount = 0;
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        amount = nextAmount++;
                        tried.insert(amount);
                    }
                    const auto answer =
                        cashier.Post("/cashier/deposit/credit",
                                     "auth=" + token + "&moneyType=R&amount=" + std::to_string(amount),
                                     "application/x-www-form-urlencoded");
                    if (!answer)
                        return;
                    if (answer->status == 200 && answer->body == "{\"ok\":true}")
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        confirmed.insert(amount);
                    }
                    ++answered;
                }
            });
        ASSERT_TRUE(nettest::pumpUntil([&] { return answered >= target; }, {}, kLimit)) << when;
        room.process().killNow();
        stop = true;
        depositor.join();

        {
            Records records(db);
            std::lock_guard<std::mutex> lock(mutex);
            for (const long long amount : tried)
            {
                const long long rows = records.number(
                    "SELECT count(*) FROM history WHERE type = 68 AND notes = 'deposit' AND amount = ?",
                    {amount});
                if (confirmed.count(amount) != 0)
                {
                    EXPECT_EQ(rows, 1) << when << ": confirmed deposit " << amount;
                }
                else
                {
                    EXPECT_LE(rows, 1) << when << ": deposit " << amount;
                }
            }
            for (const long long amount : transfersTried)
            {
                const long long rows = records.number(
                    "SELECT count(*) FROM history WHERE player_id = 1002 AND type = 79 AND amount = ?",
                    {amount});
                if (transfers.count(amount) != 0)
                {
                    EXPECT_EQ(rows, 1) << when << ": confirmed transfer " << amount;
                }
                else
                {
                    EXPECT_LE(rows, 1) << when << ": transfer " << amount;
                }
                EXPECT_EQ(records.number("SELECT count(*) FROM history WHERE player_id = 1001 AND type = 77"
                                         " AND amount = ?",
                                         {-amount}),
                          rows)
                    << when << ": transfer " << amount << " on one side only";
            }
            for (const std::string& nick : registrationsTried)
            {
                const auto found =
                    records.query("SELECT player_id FROM accounts WHERE login = '" + nick + "'");
                if (registrations.count(nick) != 0)
                {
                    EXPECT_EQ(found.size(), 1u) << when << ": confirmed registration " << nick;
                }
            }
            for (const long long chips : buyIns)
            {
                EXPECT_EQ(records.number("SELECT count(*) FROM history WHERE player_id = 1002 AND type = 84"
                                         " AND amount = ?",
                                         {-chips}),
                          1)
                    << when << ": confirmed buy-in " << chips;
            }
            if (!mailsConfirmed.empty())
            {
                // The last change confirmed, or one tried after it whose answer the kill cut off.
                const std::string mail =
                    records.query("SELECT e_mail FROM profiles WHERE player_id = 1001").at(0).at(0);
                const auto last = std::find(mailsTried.begin(), mailsTried.end(), mailsConfirmed.back());
                EXPECT_NE(std::find(last, mailsTried.end(), mail), mailsTried.end())
                    << when << ": e-mail " << mail;
            }
            expectHistoryChains(records, when);
            lastBefore = records.number("SELECT max(transaction_id) FROM history");
            // The seat's chips as of its last hand's end.
            const auto seat = records.query("SELECT chips FROM seat_chips WHERE player_id = 1001");
            ASSERT_EQ(seat.size(), 1u) << when;
            chips = seat[0][0];
            if (!run.empty())
            {
                EXPECT_EQ(records.number("SELECT count(*) FROM running_entries WHERE run_id = ?",
                                         {std::stoll(run)}),
                          1)
                    << when << ": the sit-and-go's entry is not kept";
            }
        }
        room.killAndRestart();
        Records records(db);
        EXPECT_EQ(records.number("SELECT count(*) FROM running_entries"), 0) << when;
        EXPECT_EQ(records.number("SELECT count(*) FROM seat_chips"), 0) << when;
        const auto returned = records.query("SELECT amount FROM history WHERE player_id = 1001 AND"
                                            " transaction_id > ? AND type = 611 AND"
                                            " notes = 'cash table chips returned at the room''s restart'",
                                            {lastBefore});
        EXPECT_EQ(returned, (std::vector<std::vector<std::string>>{{chips}})) << when;
        if (!run.empty())
        {
            std::vector<std::string> refunds;
            for (const auto& r : records.query("SELECT amount, notes FROM history WHERE type = 613"))
            {
                if (r[1] == "Turbo Six (#" + run + ") cancelled at the room's restart: entry returned")
                    refunds.push_back(r[0]);
            }
            EXPECT_EQ(refunds, std::vector<std::string>{"330"}) << when;
        }
        expectHistoryChains(records, when + " restarted");
    }
    EXPECT_GE(confirmed.size(), static_cast<std::size_t>(kKills));
    EXPECT_GE(transfers.size(), static_cast<std::size_t>(kKills / 2));
    EXPECT_GE(registrations.size(), static_cast<std::size_t>(kKills / 2));
    EXPECT_GE(mailsConfirmed.size(), static_cast<std::size_t>(kKills / 2));
    EXPECT_GE(buyIns.size(), static_cast<std::size_t>(kKills / 2));
    roomtest::stopRoom(room.process());
}

// A start reads every account's history (the casino looks for rounds left open) but opens no
// purse: an account that never had one still has none, and holds no opening rows, after the room's
// next commit. (The start opened them all, for the commit after "ready" to write: a look at the
// records between two of that commit's tables found purses without their rows.)
TEST(RoomRecords, AStartOpensNoPurseOfAnAccountThatNeverHadOne)
{
    // The room's pages (and their casino) are served.
    nettest::TempDir docs;
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--http-root", docs.file("www")}, {player});
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto m = lobby->make("Register");
        m->set("nickName", lum::base::CStringUtf8("newcomer"));
        m->set("password", lum::base::CStringUtf8("n3wcomer"));
        const Message reply = lobby->waitForReply(lobby->send(m));
        ASSERT_TRUE(reply && reply->get<int>("resultCode") == 0);
    }
    room.killAndRestart();
    {
        // A move of the player commits whatever the start left to commit.
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto transfer = lobby->make("RequestMoneyTransferToPlayer");
        transfer->set("playerNick", lum::base::CStringUtf8("nobody"));
        transfer->set<long long>("amount", 100);
        transfer->set<int>("moneyType", 'R');
        transfer->set("notes", "");
        ASSERT_TRUE(lobby->waitForReply(lobby->send(transfer)));
        auto mail = lobby->make("ChangeEMail");
        mail->set("eMail", lum::base::CStringUtf8("player.after@example.com"));
        const Message changed = lobby->waitForReply(lobby->send(mail));
        ASSERT_TRUE(changed && changed->get<int>("resultCode") == 0);
    }
    Records records(room.dir() + "/room.db");
    const long long newcomer = records.number("SELECT player_id FROM accounts WHERE login = 'newcomer'");
    ASSERT_GT(newcomer, 0);
    EXPECT_EQ(records.number("SELECT count(*) FROM purses WHERE player_id = ?", {newcomer}), 0);
    EXPECT_EQ(records.number("SELECT count(*) FROM history WHERE player_id = ?", {newcomer}), 0);
    expectHistoryChains(records, "restarted");
    roomtest::stopRoom(room.process());
}

// A money file of the earlier versions is imported with every balance, history row and ticket,
// once: it is renamed, and a second start reads the database alone.
TEST(RoomRecords, AMoneyFileOfEarlierVersionsIsImportedOnce)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <tournament id="202" name="Six" type="G" game="H" pot="U" money="R" buyin="500" fee="50"
              maxPlayers="6" tableSize="6" bots="0"/>
  <ticket tournament="202" name="Six ticket" amount="550" status="A"/>
</room>
)");
    const AccountSpec player{"player", "pa55word", "", ""};
    Room setup({"--room", docs.file("room.xml")}, {player});
    roomtest::stopRoom(setup.process());
    const std::string dir = setup.dir();
    // A folder of the rooms before the database: the accounts in their file, no database and no
    // mark of its commits.
    writeAccountsFile(dir);
    for (const char* file : {"/room.db", "/room.db-wal", "/room.db-shm", "/room.db-mark"})
        std::filesystem::remove(dir + file);
    // Player 1001 as an earlier version wrote him: a purse, two history rows (one with escapes),
    // a purse no row leads to (bridged by a row of the import), a used ticket, the sit-and-go's
    // registration it paid.
    nettest::writeFile(dir + "/money.txt",
                       "# localroom money 1\n"
                       "next\t40\n"
                       "purse\t1001\t82\t123456\n"
                       "purse\t1001\t80\t777\n"
                       "rec\t1001\t7\t68\t0\t82\t100000\t0\t100000\t2026-12-01 10:00:00\topening\n"
                       "rec\t1001\t9\t67\t3\t82\t23456\t100000\t123456\t2026-12-02 "
                       "11:00:00\twon\\tat\\\\table\n"
                       "tickets\t1001\n"
                       "ticket\t1001\t5\t202\t85\t550\t82\t1\t2027-12-31 23:59:59\tSix ticket\n"
                       "paidby\t202\t1001\t5\n"
                       "sng\t202\t1001\t82\t0\n");
    nettest::writeFile(dir + "/gameids.txt", "5000000\n");
    for (int start = 0; start < 2; ++start)
    {
        const std::string when = "start " + std::to_string(start);
        std::string out;
        nettest::PeerProcess room({LOCALROOM_EXECUTABLE, "--dir", dir, "--room", docs.file("room.xml"),
                                   "--stop-on-eof", "--antibot-prompts", "0"});
        ASSERT_FALSE(room.waitForLine("localroom: ready", kLimit).empty()) << room.output();
        EXPECT_EQ(room.output().find("imported from") != std::string::npos, start == 0) << room.output();
        EXPECT_FALSE(std::filesystem::exists(dir + "/money.txt")) << when;
        EXPECT_TRUE(std::filesystem::exists(dir + "/money.txt.imported")) << when;
        EXPECT_FALSE(std::filesystem::exists(dir + "/accounts.txt")) << when;
        EXPECT_TRUE(std::filesystem::exists(dir + "/accounts.txt.imported")) << when;
        EXPECT_EQ(std::filesystem::status(dir + "/room.db").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        {
            Records records(dir + "/room.db");
            EXPECT_EQ(records.query("SELECT transaction_id, stamp, type, sub_type, amount, notes, money_type,"
                                    " balance_before, balance_after FROM history WHERE player_id = 1001"
                                    " ORDER BY transaction_id"),
                      (std::vector<std::vector<std::string>>{
                          {"7", "2026-12-01 10:00:00", "68", "0", "100000", "opening", "82", "0", "100000"},
                          {"9", "2026-12-02 11:00:00", "67", "3", "23456", "won\tat\\table", "82", "100000",
                           "123456"},
                          {"40", stampOf(records, 40), "550", "0", "777", "balance as imported", "80", "0",
                           "777"}}))
                << when;
            // The game ids go on from the old file's block.
            EXPECT_EQ(records.number("SELECT value FROM counters WHERE name = 'game_ids'"),
                      6000000 + start * 1000000);
        }
        const int lobbyPort = portIn(room.output(), "localroom: lobby 127.0.0.1:");
        Client lobby(readFile(dir + "/ca.pem"), lobbyPort);
        ASSERT_TRUE(lobby.waitConnected());
        lobby.waitForReply(lobby.sendVersion());
        const Message login = lobby.waitForReply(roomtest::sendLogin(lobby, player.login, player.password));
        ASSERT_TRUE(login);
        ASSERT_EQ(login->get<int>("resultCode"), 2);
        auto balance = lobby.make("GetPlayerBalanceWithTableStacks");
        balance->set<int>("moneyType", 'R');
        const Message purse = lobby.waitForReply(lobby.send(balance));
        ASSERT_TRUE(purse);
        EXPECT_EQ(purse->get<long long>("balance"), 123456) << when;
        const Message tickets = lobby.waitForReply(lobby.send("GrantTicketListRequest"));
        ASSERT_TRUE(tickets);
        const auto& items = tickets->elements<Poker::CGrantTicketInfo>("items");
        ASSERT_EQ(items.count(), 1u) << when;
        EXPECT_EQ(items.at(0).m_id, 5u);
        EXPECT_EQ(items.at(0).m_status, 'U');
        EXPECT_TRUE(items.at(0).m_isConvertible);
        auto info = lobby.make("GetLobbyTournamentInfo");
        info->set<unsigned int>("tournamentId", 202);
        const Message six = lobby.waitForReply(lobby.send(info));
        ASSERT_TRUE(six);
        EXPECT_TRUE(six->get<Poker::CTournamentInfoEx>("info").m_playerRegistered) << when;
        roomtest::stopRoom(room);
    }
}

void overwrite(const std::string& file, std::size_t at, const std::string& bytes)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Flips every bit of the byte.
void flip(const std::string& file, std::size_t at)
{
    const std::string content = readFile(file);
    ASSERT_LT(at, content.size()) << file;
    overwrite(file, at, std::string(1, static_cast<char>(~content[at])));
}

// Changes the file the way a program of the operator's would (its own connection, its WAL
// written back when it closes).
void sql(const std::string& file, const std::string& statement)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << statement << ": " << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void setVersion(const std::string& file, int version)
{
    sql(file, "PRAGMA user_version=" + std::to_string(version));
}

// One kind of damage to the room's folder after two starts (the second one's moves only in the
// WAL when the room was killed). message: the cause a refused start names; nullptr: the room
// starts with the money it confirmed.
struct Damage
{
    const char* name;
    bool killed;
    std::function<void(const std::string& dir)> damage;
    const char* message;
};

class RoomRecordsDamage : public ::testing::TestWithParam<Damage>
{
};

// Each damage stops the start with a message naming the file and the cause, the files left as they
// were, or the room starts with the money it confirmed; never with other money.
TEST_P(RoomRecordsDamage, StopsTheStartOrKeepsTheMoney)
{
    const Damage& d = GetParam();
    if (std::string(d.name) == "Unreadable" && geteuid() == 0)
        GTEST_SKIP() << "the owner's permissions do not bind root";
    const AccountSpec player{"player", "pa55word", "", ""};
    const AccountSpec other{"other", "0therpass", "", ""};
    Room room({}, {player, other});
    const auto transfer = [](Client& lobby, long long amount)
    {
        auto m = lobby.make("RequestMoneyTransferToPlayer");
        m->set("playerNick", lum::base::CStringUtf8("other"));
        m->set<long long>("amount", amount);
        m->set<int>("moneyType", 'R');
        m->set("notes", "");
        const Message reply = lobby.waitForReply(lobby.send(m));
        EXPECT_TRUE(reply && reply->get<int>("resultCode") == 0);
    };
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        transfer(*lobby, 1000);
    }
    roomtest::stopRoom(room.process());
    room.killAndRestart();
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        for (long long amount : {111, 222, 333})
            transfer(*lobby, amount);
    }
    if (d.killed)
        room.kill();
    else
        roomtest::stopRoom(room.process());
    const std::string dir = room.dir();
    const std::string file = dir + "/room.db";
    // Both players' money as confirmed: $2,500 each, then $16.66 moved and $0.42 of fees paid.
    const std::vector<std::vector<std::string>> money{{"1001", "82", "248292"}, {"1002", "82", "251666"}};
    d.damage(dir);
    const std::string before = readFile(file) + "|" + readFile(file + "-wal");
    std::string out;
    const int status = Room::runToEnd({LOCALROOM_EXECUTABLE, "--dir", dir, "--stop-on-eof"}, "", out);
    if (d.message == nullptr)
    {
        ASSERT_EQ(status, 0) << out;
        Records records(file);
        EXPECT_EQ(records.query("SELECT player_id, money_type, balance FROM purses WHERE money_type = 82"
                                " ORDER BY player_id"),
                  money);
        return;
    }
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find(file), std::string::npos) << out;
    EXPECT_NE(out.find(d.message), std::string::npos) << out;
    EXPECT_EQ(out.find("localroom: ready"), std::string::npos) << out;
    EXPECT_EQ(readFile(file) + "|" + readFile(file + "-wal"), before);
}

const std::size_t kWalHeader = 32;
const std::size_t kFrameHeader = 24;

INSTANTIATE_TEST_SUITE_P(
    RoomRecords, RoomRecordsDamage,
    ::testing::Values(
        Damage{"NotADatabase", false,
               [](const std::string& d) { overwrite(d + "/room.db", 0, "this is no database at all"); },
               "not a database"},
        Damage{"HeaderPageSize", false,
               [](const std::string& d) { overwrite(d + "/room.db", 16, "\x03\x01"); }, "not a database"},
        Damage{"PagesDamaged", false,
               [](const std::string& d)
               {
                   // Every page after the first gets garbage in its middle.
                   const std::string f = d + "/room.db";
                   const auto size = std::filesystem::file_size(f);
                   for (std::size_t page = 4096; page + 4096 <= size; page += 4096)
                       overwrite(f, page + 8, std::string(1000, '\x5a'));
               },
               "damaged"},
        Damage{"CutInHalf", false,
               [](const std::string& d)
               {
                   const std::string f = d + "/room.db";
                   std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2 / 4096 * 4096);
               },
               "malformed"},
        Damage{"LastPageCut", false,
               [](const std::string& d)
               {
                   const std::string f = d + "/room.db";
                   std::filesystem::resize_file(f, std::filesystem::file_size(f) - 4096);
               },
               "malformed"},
        Damage{"NewerSchema", false, [](const std::string& d) { setVersion(d + "/room.db", 99); },
               "schema version 99"},
        Damage{"NoSchema", false, [](const std::string& d) { setVersion(d + "/room.db", 0); },
               "schema version 0"},
        Damage{"Emptied", false,
               [](const std::string& d) { std::filesystem::resize_file(d + "/room.db", 0); },
               "the database file is empty, though"},
        Damage{"Removed", false, [](const std::string& d) { std::filesystem::remove(d + "/room.db"); },
               "the database file is missing, though"},
        Damage{"Folder", false,
               [](const std::string& d)
               {
                   std::filesystem::remove(d + "/room.db");
                   std::filesystem::create_directory(d + "/room.db");
               },
               "a folder is where the database file should be"},
        Damage{"Unreadable", false,
               [](const std::string& d)
               { std::filesystem::permissions(d + "/room.db", std::filesystem::perms::none); },
               "may not read"},
        Damage{"RowAmount", false,
               [](const std::string& d)
               { sql(d + "/room.db", "UPDATE history SET amount = amount + 1 WHERE transaction_id = 5"); },
               "history row 5: balance before"},
        Damage{"RowShifted", false,
               [](const std::string& d)
               {
                   sql(d + "/room.db", "UPDATE history SET balance_before = balance_before + 900,"
                                       " balance_after = balance_after + 900 WHERE transaction_id = 5");
               },
               "history row 5: it begins at"},
        Damage{"PursesRaised", false,
               [](const std::string& d) { sql(d + "/room.db", "UPDATE purses SET balance = balance + 900"); },
               "the purse holds"},
        Damage{
            "LastRowDeleted", false,
            [](const std::string& d)
            {
                sql(d + "/room.db",
                    "DELETE FROM history WHERE transaction_id = (SELECT max(transaction_id) FROM history)");
            },
            "the purse holds"},
        Damage{"FirstRowDeleted", false,
               [](const std::string& d)
               {
                   sql(d + "/room.db",
                       "DELETE FROM history WHERE transaction_id = (SELECT min(transaction_id) FROM history"
                       " WHERE player_id = 1001 AND money_type = 82)");
               },
               "no row came before it"},
        Damage{"WalFirstFrame", true,
               [](const std::string& d) { flip(d + "/room.db-wal", kWalHeader + kFrameHeader + 100); },
               "committed moves are missing"},
        Damage{"WalLastFrame", true,
               [](const std::string& d)
               {
                   const std::string f = d + "/room.db-wal";
                   flip(f, std::filesystem::file_size(f) - 100);
               },
               "committed moves are missing"},
        Damage{"WalRemoved", true, [](const std::string& d) { std::filesystem::remove(d + "/room.db-wal"); },
               "committed moves are missing"},
        Damage{"WalCut", true,
               [](const std::string& d)
               {
                   const std::string f = d + "/room.db-wal";
                   std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
               },
               "committed moves are missing"},
        Damage{"EmptiedBesideItsWal", true,
               [](const std::string& d) { std::filesystem::resize_file(d + "/room.db", 0); },
               "the database file is empty, though"},
        // What the room keeps only to read faster or to notice losses: it starts with the money.
        Damage{"KilledUntouched", true, [](const std::string&) {}, nullptr},
        Damage{"ShmRemoved", true, [](const std::string& d) { std::filesystem::remove(d + "/room.db-shm"); },
               nullptr},
        Damage{"MarkRemoved", false,
               [](const std::string& d) { std::filesystem::remove(d + "/room.db-mark"); }, nullptr}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// What the account forms change is kept with the account: after a kill the player logs in by the
// e-mail he gave and finds his address and notification settings; an account added by
// --add-account while the room runs is known to it at once (a transfer reaches it) and outlives
// the restart with the money it got.
TEST(RoomRecords, ProfilesAndAccountsAddedWhileTheRoomRunsOutliveARestart)
{
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({}, {player});
    const auto textOf = [](const Message& m)
    { return m ? std::string(m->get<lum::base::CStringUtf8>("text").c_str()) : std::string("(no reply)"); };
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto mail = lobby->make("ChangeEMail");
        mail->set("eMail", lum::base::CStringUtf8("Ada.New@example.com"));
        Message reply = lobby->waitForReply(lobby->send(mail));
        ASSERT_TRUE(reply && reply->get<int>("resultCode") == 0) << textOf(reply);
        auto address = lobby->make("ChangeMailingAddress");
        for (const auto& [field, value] :
             std::vector<std::pair<const char*, const char*>>{{"firstName", "Ada"},
                                                              {"lastName", "Lovelace"},
                                                              {"country", "DE"},
                                                              {"state", "BE"},
                                                              {"zipCode", "10115"},
                                                              {"city", "Berlin"},
                                                              {"address", "Unter den Linden 1"},
                                                              {"phoneNumber", "+49 30 1234"}})
            address->set(field, lum::base::CStringUtf8(value));
        reply = lobby->waitForReply(lobby->send(address));
        ASSERT_TRUE(reply && reply->get<int>("resultCode") == 0) << textOf(reply);
        auto notify = lobby->make("ChangeNotificationDetails");
        notify->set("notificationLang", lum::base::CStringUtf8("de"));
        notify->set<bool>("sendInfoNotifications", false);
        notify->set<bool>("sendSystemNotifications", true);
        reply = lobby->waitForReply(lobby->send(notify));
        ASSERT_TRUE(reply && reply->get<int>("resultCode") == 0) << textOf(reply);

        std::string out;
        ASSERT_EQ(Room::runToEnd({LOCALROOM_EXECUTABLE, "--dir", room.dir(), "--add-account", "friend"},
                                 "fr1endpass\n", out),
                  0)
            << out;
        auto transfer = lobby->make("RequestMoneyTransferToPlayer");
        transfer->set("playerNick", lum::base::CStringUtf8("friend"));
        transfer->set<long long>("amount", 4321);
        transfer->set<int>("moneyType", 'R');
        transfer->set("notes", "welcome");
        reply = lobby->waitForReply(lobby->send(transfer));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get<int>("resultCode"), 0) << textOf(reply);
    }
    room.killAndRestart();
    Client lobby(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(lobby.waitConnected());
    lobby.waitForReply(lobby.sendVersion());
    const Message login =
        lobby.waitForReply(roomtest::sendLogin(lobby, "ada.new@example.com", player.password));
    ASSERT_TRUE(login);
    ASSERT_EQ(login->get<int>("resultCode"), 2) << textOf(login);
    const Message details = lobby.waitForType("UserDetails");
    ASSERT_TRUE(details);
    const auto field = [&](const char* name)
    { return std::string(details->get<lum::base::CStringUtf8>(name).c_str()); };
    EXPECT_EQ(field("eMail"), "Ada.New@example.com");
    EXPECT_EQ(field("firstName"), "Ada");
    EXPECT_EQ(field("familyName"), "Lovelace");
    EXPECT_EQ(field("city"), "Berlin");
    EXPECT_EQ(field("address"), "Unter den Linden 1");
    EXPECT_EQ(field("phoneNumber"), "+49 30 1234");
    EXPECT_EQ(field("notificationLang"), "de");
    EXPECT_FALSE(details->get<bool>("sendInfoNotifications"));
    auto friendLobby =
        roomtest::loggedInClient(room, room.lobbyPort(), true, {"friend", "fr1endpass", "", ""});
    auto balance = friendLobby->make("GetPlayerBalanceWithTableStacks");
    balance->set<int>("moneyType", 'R');
    const Message purse = friendLobby->waitForReply(friendLobby->send(balance));
    ASSERT_TRUE(purse && purse->type().hasField("balance"));
    EXPECT_EQ(purse->get<long long>("balance"), 250000 + 4321);
}

// The account's dollar transactions as the room lists them to a new lobby session in the locale
// (none when the room does not answer).
std::vector<Poker::CTransHistoryRec> dollarHistory(Room& room, const AccountSpec& player, const char* locale)
{
    Client lobby(room.caPem(), room.lobbyPort());
    EXPECT_TRUE(lobby.waitConnected());
    Message version = lobby.make("ClientVersion");
    version->set("clientVersion", "ZudUzivo");
    version->set<unsigned int>("protocolVersion", 135);
    version->set("locale", locale);
    lobby.waitForReply(lobby.send(version));
    const Message login = lobby.waitForReply(roomtest::sendLogin(lobby, player.login, player.password));
    EXPECT_TRUE(login && login->get<int>("resultCode") == 2);
    auto ask = lobby.make("GetTransactions");
    ask->append("moneyTypes", static_cast<int>('R'));
    const Message answer = lobby.waitForReply(lobby.send(ask));
    std::vector<Poker::CTransHistoryRec> records;
    if (answer)
        for (std::size_t i = 0; i < answer->elements<Poker::CTransHistoryRec>("recs").count(); ++i)
            records.push_back(answer->elements<Poker::CTransHistoryRec>("recs").at(i));
    return records;
}

// What a restart gives back is booked under its own type with its own note, German in a German
// session; a new account's opening balance is no deposit, so a weekly deposit limit below it
// still lets the account deposit.
TEST(RoomRecords, ReturnsAreNamedForWhatTheyAreAndTheOpeningBalanceIsNoDeposit)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), kCrashRoom);
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--http-root", docs.file("www"), "--bot-delay-ms", "0",
               "--move-seconds", "600"},
              {player});
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        auto limit = lobby->make("ClientChangePlayerLimits");
        limit->set<int>("operation", 6);
        limit->set<bool>("active", true);
        limit->set<long long>("value", 10000);
        limit->set<int>("moneyType", 'R');
        const Message limited = lobby->waitForReply(lobby->send(limit));
        ASSERT_TRUE(limited && limited->get<int>("resultCode") == 0);
        const Message auth = lobby->waitForType("AuthState");
        ASSERT_TRUE(auth);
        httplib::SSLClient cashier("127.0.0.1", portIn(room.output(), "localroom: https 127.0.0.1:"));
        cashier.enable_server_certificate_verification(false);
        const auto answer =
            cashier.Post("/cashier/deposit/credit",
                         "auth=" + std::string(auth->get<lum::base::CStringUtf8>("auth").c_str()) +
                             "&moneyType=R&amount=5000",
                         "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, "{\"ok\":true}") << "$50 under a weekly limit of $100";
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", 1);
        game->send(select);
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", 1);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 1000);
        const Message seated = game->waitForReply(game->send(sit));
        ASSERT_TRUE(seated && seated->get<int>("resultCode") == 0);
    }
    room.killAndRestart();
    const auto history = [&](const char* locale)
    {
        std::vector<std::pair<int, std::string>> rows;
        for (const Poker::CTransHistoryRec& r : dollarHistory(room, player, locale))
            rows.emplace_back(r.m_type, r.m_notes.c_str());
        return rows;
    };
    const auto english = history("en");
    const auto german = history("de");
    ASSERT_GE(english.size(), 4u);
    ASSERT_EQ(german.size(), english.size());
    EXPECT_EQ(english.front(), (std::pair<int, std::string>{614, "opening balance"}));
    EXPECT_EQ(german.front(), (std::pair<int, std::string>{614, "Anfangsguthaben"}));
    EXPECT_EQ(english.back(),
              (std::pair<int, std::string>{611, "cash table chips returned at the room's restart"}));
    EXPECT_EQ(german.back(), (std::pair<int, std::string>{
                                 611, "Chips vom Cash-Tisch beim Neustart des Raums zurückgegeben"}));
}

// A Spin & Go under way when the room stops gives its entry back at the next start under the
// cancelled tournament's type, naming the spin as its registration did ("Spin & Go (#id)"), in
// the session's language; nothing reads as the player's own unregistration.
TEST(RoomRecords, ASpinCutOffByTheRoomsStopGivesItsEntryBackNamedAsItsRegistration)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Busy" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <spin id="600" name="Spin &amp; Go" game="H" pot="U" money="R"/>
</room>
)");
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"spinner", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--http-root", docs.file("www"), "--bot-delay-ms", "0",
               "--move-seconds", "600"},
              {player});
    std::uint32_t spin = 0;
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto enter = lobby->make("RegisterInSpinTournamentsRequest");
        enter->set<int>("moneyType", 'R');
        enter->set<long long>("buyInFrom", 100);
        enter->set<long long>("buyInTo", 100);
        enter->set<unsigned int>("numberOfTournaments", 1);
        const Message entered = lobby->waitForReply(lobby->send(enter));
        ASSERT_TRUE(entered && entered->get<bool>("success"));
        ASSERT_EQ(entered->elements<unsigned int>("tournamentIdxs").count(), 1u);
        spin = entered->elements<unsigned int>("tournamentIdxs").at(0);
    }
    room.killAndRestart();
    const auto history = [&](const char* locale)
    {
        std::vector<std::tuple<int, long long, std::string>> rows;
        for (const Poker::CTransHistoryRec& r : dollarHistory(room, player, locale))
            if (r.m_type != 614)
                rows.emplace_back(r.m_type, r.m_amount, r.m_notes.c_str());
        return rows;
    };
    const std::string named = "Spin & Go (#" + std::to_string(spin) + ")";
    using Row = std::tuple<int, long long, std::string>;
    EXPECT_EQ(history("en"),
              (std::vector<Row>{{'B', -107, named},
                                {613, 107, named + " cancelled at the room's restart: entry returned"}}));
    EXPECT_EQ(history("de"),
              (std::vector<Row>{{'B', -107, named},
                                {613, 107, named + " beim Neustart des Raums abgesagt: Startgeld zurück"}}));
}

// A sit-and-go entry the room cannot keep at its start (the sit-and-go is gone from its description)
// comes back as a cancelled tournament's entry naming its id, not as an unregistration the player
// never made.
TEST(RoomRecords, ASitAndGoEntryGoneWithItsSitAndGoAtARestartIsReturnedAsCancelled)
{
    nettest::TempDir docs;
    // A sit-and-go that waits for players: no bot fills it.
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <tournament id="202" name="Sit&amp;Go Six" type="G" game="H" pot="U" money="R" buyin="500" fee="50"
              registered="0" maxPlayers="6" tableSize="6" bots="0"/>
</room>
)");
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--http-root", docs.file("www"), "--bot-delay-ms", "0"},
              {player});
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto enter = lobby->make("RegisterInTournament");
        enter->set<unsigned int>("tournamentId", 202);
        enter->set<unsigned int>("grantTicketId", 0);
        const Message entered = lobby->waitForReply(lobby->send(enter));
        ASSERT_TRUE(entered && entered->get<int>("resultCode") == 0);
    }
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Busy" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)");
    room.killAndRestart();
    Client lobby(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(lobby.waitConnected());
    lobby.waitForReply(lobby.sendVersion());
    const Message login = lobby.waitForReply(roomtest::sendLogin(lobby, player.login, player.password));
    ASSERT_TRUE(login && login->get<int>("resultCode") == 2);
    auto ask = lobby.make("GetTransactions");
    ask->append("moneyTypes", static_cast<int>('R'));
    const Message answer = lobby.waitForReply(lobby.send(ask));
    ASSERT_TRUE(answer);
    std::vector<std::tuple<int, long long, std::string>> rows;
    for (std::size_t i = 0; i < answer->elements<Poker::CTransHistoryRec>("recs").count(); ++i)
    {
        const auto& r = answer->elements<Poker::CTransHistoryRec>("recs").at(i);
        if (r.m_type != 614)
            rows.emplace_back(r.m_type, r.m_amount, r.m_notes.c_str());
    }
    using Row = std::tuple<int, long long, std::string>;
    EXPECT_EQ(rows, (std::vector<Row>{
                        {'B', -550, "Sit&Go Six (#202)"},
                        {613, 550, "Sit & Go (#202) cancelled at the room's restart: entry returned"}}));
}

// A weekly deposit limit counts the deposits of the last seven days, read from the running sum of
// deposits a database of the schema before it gets at its migration: of a deposit eight days ago
// and one two days ago, only the second counts.
TEST(RoomRecords, TheWeeklyDepositLimitCountsTheLastSevenDaysOfAMigratedHistory)
{
    nettest::TempDir docs;
    std::filesystem::create_directories(docs.file("www"));
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--http-root", docs.file("www")}, {player});
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto limit = lobby->make("ClientChangePlayerLimits");
        limit->set<int>("operation", 6);
        limit->set<bool>("active", true);
        limit->set<long long>("value", 50000);
        limit->set<int>("moneyType", 'R');
        const Message limited = lobby->waitForReply(lobby->send(limit));
        ASSERT_TRUE(limited && limited->get<int>("resultCode") == 0);
    }
    room.kill();
    const std::string file = room.dir() + "/room.db";
    const auto daysAgo = [](int days)
    {
        const std::time_t when = std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 3600;
        std::tm parts{};
        gmtime_r(&when, &parts);
        char text[32];
        std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
        return std::string(text);
    };
    {
        // The dollars' chain goes on from the opening balance: $1,000 eight days ago, $300 two.
        long long last = 0;
        long long balance = 0;
        {
            Records records(file);
            last = records.number("SELECT max(transaction_id) FROM history");
            balance = records.number("SELECT balance FROM purses WHERE player_id = 1001 AND money_type = 82");
        }
        ASSERT_EQ(balance, 250000);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string row =
            "INSERT INTO history(transaction_id, player_id, stamp, type, sub_type, amount,"
            " notes, money_type, balance_before, balance_after) VALUES(";
        const std::string sql =
            "DROP TABLE deposit_sums; DROP TABLE hand_rows; ALTER TABLE hand_views DROP COLUMN report_de;"
            " PRAGMA user_version=4;" +
            row + std::to_string(last + 1) + ", 1001, '" + daysAgo(8) +
            "', 68, 0, 100000, 'deposit', 82, 250000, 350000);" + row + std::to_string(last + 2) +
            ", 1001, '" + daysAgo(2) +
            "', 68, 0, 30000, 'deposit', 82, 350000, 380000);"
            " UPDATE purses SET balance = 380000 WHERE player_id = 1001 AND money_type = 82;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    room.restart();
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
    const Message auth = lobby->waitForType("AuthState");
    ASSERT_TRUE(auth);
    httplib::SSLClient cashier("127.0.0.1", portIn(room.output(), "localroom: https 127.0.0.1:"));
    cashier.enable_server_certificate_verification(false);
    const auto deposit = [&](long long amount)
    {
        const auto answer =
            cashier.Post("/cashier/deposit/credit",
                         "auth=" + std::string(auth->get<lum::base::CStringUtf8>("auth").c_str()) +
                             "&moneyType=R&amount=" + std::to_string(amount),
                         "application/x-www-form-urlencoded");
        return answer ? answer->body : std::string("(no answer)");
    };
    EXPECT_EQ(deposit(15000), "{\"ok\":true}") << "$300 and $150 of this week under $500";
    EXPECT_NE(deposit(10000).find("deposit-limit"), std::string::npos) << "$450 and $100 are over $500";
    EXPECT_EQ(deposit(5000), "{\"ok\":true}") << "$450 and $50 are $500";
    Records records(file);
    EXPECT_EQ(records.number("PRAGMA user_version"), 7);
    EXPECT_EQ(records.query("SELECT total FROM deposit_sums WHERE player_id = 1001 ORDER BY transaction_id"),
              (std::vector<std::vector<std::string>>{{"100000"}, {"130000"}, {"145000"}, {"150000"}}));
    expectHistoryChains(records, "after the deposits");
}

// The limits the player set hold after the room restarted: the higher table, the deposit beyond the
// weekly limit and, once restricted, every seat are refused with the room's text.
TEST(RoomRecords, LimitsHoldAfterARestart)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Micro" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="1"/>
  <table id="2" name="High" game="H" pot="U" money="R" sb="10" bb="20" seats="6" players="1"/>
</room>
)");
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--bot-delay-ms", "0", "--move-seconds", "600"}, {player});
    const auto limit = [](Client& lobby, int operation, bool active, long long value)
    {
        auto m = lobby.make("ClientChangePlayerLimits");
        m->set<int>("operation", operation);
        m->set<bool>("active", active);
        m->set<long long>("value", value);
        m->set<int>("moneyType", 'R');
        const Message reply = lobby.waitForReply(lobby.send(m));
        return reply ? reply->get<int>("resultCode") : -1;
    };
    const auto sit = [](Client& game, std::uint32_t tableId)
    {
        auto select = game.make("SelectTable");
        select->set<unsigned int>("tableId", tableId);
        game.waitForReply(game.send(select));
        auto m = game.make("SitDown");
        m->set<unsigned int>("tableId", tableId);
        m->set<int>("seatIdx", -1);
        m->set<long long>("cash", 1000);
        return game.waitForReply(game.send(m));
    };
    const auto textOf = [](const Message& m)
    { return std::string(m->get<lum::base::CStringUtf8>("text").c_str()); };
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        ASSERT_EQ(limit(*lobby, 3, true, 5), 0) << "the cash table limit: small blind $0.05";
    }
    room.killAndRestart();
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        const Message high = sit(*game, 2);
        ASSERT_TRUE(high);
        EXPECT_EQ(high->get<int>("resultCode"), 1);
        EXPECT_NE(textOf(high).find("small blind of $0.05"), std::string::npos) << textOf(high);
        ASSERT_EQ(limit(*lobby, 1, true, 24), 0) << "a day's self-restriction";
    }
    room.killAndRestart();
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
    const Message micro = sit(*game, 1);
    ASSERT_TRUE(micro);
    EXPECT_EQ(micro->get<int>("resultCode"), 1);
    EXPECT_NE(textOf(micro).find("restricted your play"), std::string::npos) << textOf(micro);
}

} // namespace

namespace
{

// While the room's commits fail (as on a full disk), a transfer and a limit are refused with the
// room's text and leave nothing behind, and what needs no write is still answered.
TEST(RoomRecords, AFailedCommitRefusesTheMoveAndUndoesIt)
{
    nettest::TempDir docs;
    const std::string control = docs.file("control");
    nettest::writeFile(control, "# nothing yet\n");
    const AccountSpec player{"player", "pa55word", "", ""};
    const AccountSpec other{"other", "0therpass", "", ""};
    std::filesystem::create_directories(docs.file("www"));
    Room room({"--control", control, "--http-root", docs.file("www")}, {player, other});
    const auto balance = [](Client& lobby)
    {
        auto m = lobby.make("GetPlayerBalanceWithTableStacks");
        m->set<int>("moneyType", 'R');
        const Message reply = lobby.waitForReply(lobby.send(m));
        if (reply && !reply->type().hasField("balance"))
            ADD_FAILURE() << "no balance: " << reply->get<lum::base::CStringUtf8>("text").c_str();
        return reply && reply->type().hasField("balance") ? reply->get<long long>("balance") : -1;
    };
    const auto transfer = [](Client& lobby)
    {
        auto m = lobby.make("RequestMoneyTransferToPlayer");
        m->set("playerNick", lum::base::CStringUtf8("other"));
        m->set<long long>("amount", 1234);
        m->set<int>("moneyType", 'R');
        m->set("notes", "for the taxi");
        return lobby.waitForReply(lobby.send(m));
    };
    const auto limit = [](Client& lobby)
    {
        auto m = lobby.make("ClientChangePlayerLimits");
        m->set<int>("operation", 3);
        m->set<bool>("active", true);
        m->set<long long>("value", 5);
        m->set<int>("moneyType", 'R');
        return lobby.waitForReply(lobby.send(m));
    };
    const auto textOf = [](const Message& m)
    { return std::string(m->get<lum::base::CStringUtf8>("text").c_str()); };
    long long payer = 0;
    long long payee = 0;
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto second = roomtest::loggedInClient(room, room.lobbyPort(), true, other);
        payer = balance(*lobby);
        payee = balance(*second);
        nettest::writeFile(control, "fail-commits\n");
        ASSERT_TRUE(room.waitForConversation("fail-commits"));
        second->drainWithFence();
        const Message sent = transfer(*lobby);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->get<int>("resultCode"), 1);
        EXPECT_NE(textOf(sent).find("could not save this move"), std::string::npos) << textOf(sent);
        // The receiver is told nothing of the money the undone transfer would have brought.
        for (const Message& told : second->drainWithFence())
            EXPECT_NE(std::string(told->type().name().c_str()), "UserDetails");
        const Message limited = limit(*lobby);
        ASSERT_TRUE(limited);
        EXPECT_EQ(limited->get<int>("resultCode"), 1);
        // The cashier page's deposit is refused the same way.
        const Message auth = lobby->waitForType("AuthState");
        ASSERT_TRUE(auth);
        httplib::SSLClient cashier("127.0.0.1", portIn(room.output(), "localroom: https 127.0.0.1:"));
        cashier.enable_server_certificate_verification(false);
        const auto answer =
            cashier.Post("/cashier/deposit/credit",
                         "auth=" + std::string(auth->get<lum::base::CStringUtf8>("auth").c_str()) +
                             "&moneyType=R&amount=500",
                         "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 422);
        EXPECT_EQ(answer->body, "{\"ok\":false,\"error\":\"not-saved\"}");
        // So is a casino round: the page shows no round the room could not keep.
        const auto round =
            cashier.Post("/site/casino/game/play",
                         "auth=" + std::string(auth->get<lum::base::CStringUtf8>("auth").c_str()) +
                             "&game=roulette&bet=red&stake=100&money=R",
                         "application/x-www-form-urlencoded");
        ASSERT_TRUE(round);
        EXPECT_NE(round->body.find("not-saved"), std::string::npos) << round->body;
        EXPECT_EQ(balance(*lobby), payer);
        EXPECT_EQ(balance(*second), payee);
        EXPECT_TRUE(room.waitForConversation("records-not-saved"));
        nettest::writeFile(control, "# commits work again\n");
    }
    room.killAndRestart();
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
    auto second = roomtest::loggedInClient(room, room.lobbyPort(), true, other);
    EXPECT_EQ(balance(*lobby), payer);
    EXPECT_EQ(balance(*second), payee);
    const Message limits = lobby->waitForReply(lobby->send("GetPlayerLimits"));
    ASSERT_TRUE(limits);
    EXPECT_FALSE(limits->get<Poker::CPlayerLimitsInfo>("playerLimits").m_lowBetLimitNLPLActive);
    const Message sent = transfer(*lobby);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->get<int>("resultCode"), 0) << textOf(sent);
    // The transfer takes its fee (2.5 % of $12.34, rounded to the cent) on top.
    EXPECT_EQ(balance(*lobby), payer - 1234 - 31);
}

} // namespace

namespace
{

// A hand the player was dealt is kept with its end: killed the moment the table showed the hand's
// end, the room started again still finds it by its number, its report and its replay.
TEST(RoomRecords, AHandIsFoundByItsNumberAfterARestart)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Kept Hands" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)");
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--bot-delay-ms", "0", "--hand-pause-ms", "0",
               "--move-seconds", "600"},
              {player});
    std::uint32_t gameId = 0;
    {
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", 1);
        game->send(select);
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", 1);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 1000);
        const Message sat = game->waitForReply(game->send(sit));
        ASSERT_TRUE(sat);
        ASSERT_EQ(sat->get<int>("resultCode"), 0);
        // Checks and calls until a hand dealt to the player is over, then the room dies at once.
        for (int states = 0; states < 10000 && gameId == 0; ++states)
        {
            const Message m = game->waitForType("GameState");
            ASSERT_TRUE(m) << "the table went quiet";
            const auto& s = m->get<Poker::CClientGameState>("gameState");
            const std::size_t me = s.m_clientIdx;
            if (s.m_tableState == 3 && me < s.m_seats.size() && s.m_seats[me].isDealt())
                gameId = s.m_gameId;
            else if (me < s.m_seats.size() && s.m_activeIdx == me && !s.m_availableActions.empty())
            {
                const auto& can = s.m_availableActions;
                auto play = game->make("PlayEx");
                play->set<unsigned int>("tableId", 1);
                play->set<int>("action", can.count(6)   ? 6
                                         : can.count(7) ? 7
                                         : can.count(2) ? 2
                                         : can.count(3) ? 3
                                                        : 1);
                play->set<long long>("funds", 0);
                game->send(play);
            }
        }
        ASSERT_NE(gameId, 0u) << "no hand dealt to the player ended";
        room.process().killNow();
    }
    room.killAndRestart();
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
    auto report = lobby->make("GetGameReport");
    report->set<unsigned int>("gameId", gameId);
    const Message page = lobby->waitForReply(lobby->send(report));
    ASSERT_TRUE(page);
    ASSERT_EQ(std::string(page->type().name().c_str()), "GameReport");
    const std::string html = page->get<lum::base::CStringUtf8>("html").c_str();
    EXPECT_NE(html.find("Kept Hands, game " + std::to_string(gameId)), std::string::npos) << html;
    auto replay = lobby->make("GetGameReplay");
    replay->set<unsigned int>("gameId", gameId);
    const Message shown = lobby->waitForReply(lobby->send(replay));
    ASSERT_TRUE(shown);
    ASSERT_EQ(std::string(shown->type().name().c_str()), "GameReplay");
    EXPECT_EQ(shown->get<Poker::CGameReplayInfo>("replay").m_gameId, gameId);
}

std::uint32_t playOnUntilAHandEnds(Client& game, std::uint32_t tableId, std::uint32_t after);

// Sits the player down at the table and checks and calls until a hand dealt to him is over;
// that hand's number (0 when none ended).
std::uint32_t playOneHand(Client& game, std::uint32_t tableId)
{
    auto select = game.make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    game.send(select);
    auto sit = game.make("SitDown");
    sit->set<unsigned int>("tableId", tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const Message sat = game.waitForReply(game.send(sit));
    if (!sat || sat->get<int>("resultCode") != 0)
        return 0;
    return playOnUntilAHandEnds(game, tableId, 0);
}

// Checks and calls at the table the player sits at until a hand dealt to him other than the one
// numbered after is over; that hand's number (0 when none ended).
std::uint32_t playOnUntilAHandEnds(Client& game, std::uint32_t tableId, std::uint32_t after)
{
    for (int states = 0; states < 10000; ++states)
    {
        const Message m = game.waitForType("GameState");
        if (!m)
            return 0;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        const std::size_t me = s.m_clientIdx;
        if (s.m_tableState == 3 && me < s.m_seats.size() && s.m_seats[me].isDealt() && s.m_gameId != after)
            return s.m_gameId;
        if (me < s.m_seats.size() && s.m_activeIdx == me && !s.m_availableActions.empty())
        {
            const auto& can = s.m_availableActions;
            auto play = game.make("PlayEx");
            play->set<unsigned int>("tableId", tableId);
            play->set<int>("action", can.count(6)   ? 6
                                     : can.count(7) ? 7
                                     : can.count(2) ? 2
                                     : can.count(3) ? 3
                                                    : 1);
            play->set<long long>("funds", 0);
            game.send(play);
        }
    }
    return 0;
}

// The player's hand list as the room answers it: each row's text, in the answer's order.
std::vector<std::string> handList(Client& lobby, std::uint32_t tableId)
{
    auto history = lobby.make("GetHandsHistory");
    history->set<unsigned int>("tableId", tableId);
    const Message hands = lobby.waitForReply(lobby.send(history));
    std::vector<std::string> rows;
    if (!hands || std::string(hands->type().name().c_str()) != "HandsHistory")
    {
        rows.push_back("(no HandsHistory answer)");
        return rows;
    }
    const auto& recs = hands->elements<Poker::CHandHistoryRec>("recs");
    for (std::size_t i = 0; i < recs.count(); ++i)
        rows.push_back(recs.at(i).toString().c_str());
    return rows;
}

// Whether the list ends with the rows of the tail (a hand the bots end before the player acts can
// join the list between a look and a kill).
bool endsWith(const std::vector<std::string>& list, const std::vector<std::string>& tail)
{
    return list.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), list.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

// The hand list is the player's, not the run's: after the room is killed and started again over
// the same folder, the hands of the earlier runs are still listed, row for row as they were, the
// new run's hands before them and none twice.
TEST(RoomRecords, TheHandListKeepsTheHandsOfEarlierRunsOfTheRoom)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Kept Hands" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)");
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--bot-delay-ms", "0", "--hand-pause-ms", "0",
               "--move-seconds", "600"},
              {player});
    std::vector<std::string> first;
    {
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        const std::uint32_t gameId = playOneHand(*game, 1);
        ASSERT_NE(gameId, 0u) << "no hand dealt to the player ended";
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        first = handList(*lobby, 0);
        ASSERT_FALSE(first.empty());
        ASSERT_NE(first.front().find(std::to_string(gameId)), std::string::npos) << first.front();
        room.process().killNow();
    }
    room.killAndRestart();
    std::vector<std::string> kept;
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        kept = handList(*lobby, 0);
        EXPECT_TRUE(endsWith(kept, first)) << "the earlier run's hands after a restart: " << kept.size();
        EXPECT_EQ(handList(*lobby, 1), kept) << "the table's hands after a restart";
        EXPECT_TRUE(handList(*lobby, 2).empty()) << "a table the player never sat at";
    }
    std::vector<std::string> both;
    {
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        const std::uint32_t gameId = playOneHand(*game, 1);
        ASSERT_NE(gameId, 0u) << "no hand dealt to the player ended after the restart";
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        both = handList(*lobby, 0);
        ASSERT_GT(both.size(), kept.size());
        EXPECT_NE(both.front().find(std::to_string(gameId)), std::string::npos) << both.front();
        EXPECT_TRUE(endsWith(both, kept)) << "the earlier run's rows follow this run's";
        EXPECT_EQ(std::set<std::string>(both.begin(), both.end()).size(), both.size())
            << "a hand listed twice";
        room.process().killNow();
    }
    room.killAndRestart();
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        EXPECT_TRUE(endsWith(handList(*lobby, 0), both)) << "both runs' hands after the second restart";
        both = handList(*lobby, 0);
    }
    // Rows the room cannot read are left out of the list (and logged); the others still show.
    room.kill();
    const std::string file = room.dir() + "/room.db";
    // Copies of a kept row under new numbers, one column replaced by what the room cannot read.
    const auto copy = [&](const char* offset, const char* pot, const char* board, const char* cards)
    {
        sql(file, std::string("INSERT INTO hand_rows SELECT game_id + ") + offset +
                      ", player_id, table_id, tournament_id, money_type, table_name, game_start, game_end, " +
                      pot + ", net, " + board + ", " + cards + " FROM hand_rows ORDER BY game_id LIMIT 1");
    };
    copy("1000000000", "pot", "'12,x'", "cards");
    copy("1100000000", "pot", "board", "'52,53,99'");
    copy("1200000000", "pot", "board", "'1,'");
    copy("1300000000", "'lots'", "board", "cards");
    room.restart();
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
    EXPECT_EQ(handList(*lobby, 0), both) << "only the rows that read";
    EXPECT_TRUE(room.waitForConversation("hand-row-unreadable"));
}

// A lobby connection that announced the language and logged the player in.
std::unique_ptr<Client> lobbyIn(Room& room, const AccountSpec& player, const char* locale)
{
    auto lobby = std::make_unique<Client>(room.caPem(), room.lobbyPort());
    EXPECT_TRUE(lobby->waitConnected());
    Message version = lobby->make("ClientVersion");
    version->set("clientVersion", "ZudUzivo");
    version->set<unsigned int>("protocolVersion", 135);
    version->set("locale", locale);
    lobby->waitForReply(lobby->send(version));
    const Message login = lobby->waitForReply(roomtest::sendLogin(*lobby, player.login, player.password));
    EXPECT_TRUE(login && login->get<int>("resultCode") == 2);
    return lobby;
}

// The hand's report as the room answers a session of the language.
std::string reportIn(Room& room, const AccountSpec& player, std::uint32_t gameId, const char* locale)
{
    auto lobby = lobbyIn(room, player, locale);
    auto report = lobby->make("GetGameReport");
    report->set<unsigned int>("gameId", gameId);
    const Message page = lobby->waitForReply(lobby->send(report));
    if (!page || std::string(page->type().name().c_str()) != "GameReport")
        return "(no GameReport answer)";
    return page->get<lum::base::CStringUtf8>("html").c_str();
}

// A hand's report reads in the language of the session that asks for it, in the run that dealt the
// hand and after a restart, whatever language the player's lobby had when the hand ended.
TEST(RoomRecords, AHandReportReadsInTheLanguageOfTheAskingSessionAlsoAfterARestart)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), R"(<room>
  <table id="1" name="Kept Hands" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
</room>
)");
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--bot-delay-ms", "0", "--hand-pause-ms", "0",
               "--move-seconds", "600"},
              {player});
    struct CLanguage
    {
        const char* locale;
        std::string heading;  // before the game's number
        std::string bigBlind; // the big blind's move with its amount
        std::string foreign;  // what the other language's report says
    };
    const CLanguage kLanguages[] = {
        {"de", "Kept Hands, Spiel ", "setzt den Big Blind $0,10", "posts the big blind"},
        {"en", "Kept Hands, game ", "posts the big blind $0.10", "setzt den Big Blind"},
    };
    const auto check = [&](std::uint32_t gameId, const char* when)
    {
        for (const CLanguage& language : kLanguages)
        {
            const std::string html = reportIn(room, player, gameId, language.locale);
            EXPECT_NE(html.find(language.heading + std::to_string(gameId)), std::string::npos)
                << when << ", " << language.locale << ": " << html;
            EXPECT_NE(html.find(language.bigBlind), std::string::npos)
                << when << ", " << language.locale << ": " << html;
            EXPECT_EQ(html.find(language.foreign), std::string::npos)
                << when << ", " << language.locale << ": " << html;
        }
    };
    // One hand ends while the player's lobby reads German, one while it reads English.
    std::vector<std::uint32_t> hands;
    {
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        for (const CLanguage& language : kLanguages)
        {
            auto lobby = lobbyIn(room, player, language.locale);
            const std::uint32_t gameId =
                hands.empty() ? playOneHand(*game, 1) : playOnUntilAHandEnds(*game, 1, hands.back());
            ASSERT_NE(gameId, 0u) << "no hand dealt to the player ended";
            hands.push_back(gameId);
        }
        for (const std::uint32_t gameId : hands)
            check(gameId, "in the run that dealt it");
        room.process().killNow();
    }
    room.killAndRestart();
    for (const std::uint32_t gameId : hands)
        check(gameId, "after a restart");
    // A row kept in the older form, with the one report of the lobby's language, reads in that.
    room.kill();
    const std::string file = room.dir() + "/room.db";
    sql(file, "UPDATE hand_views SET report = report_de WHERE game_id = " + std::to_string(hands.front()) +
                  "; ALTER TABLE hand_views DROP COLUMN report_de; PRAGMA user_version=6");
    room.restart();
    for (std::size_t i = 0; i < hands.size(); ++i)
        for (const CLanguage& asking : kLanguages)
        {
            const std::string html = reportIn(room, player, hands[i], asking.locale);
            EXPECT_NE(html.find(kLanguages[i].heading + std::to_string(hands[i])), std::string::npos)
                << "an older row asked in " << asking.locale << ": " << html;
        }
    EXPECT_EQ(Records(file).number("PRAGMA user_version"), 7);
}

} // namespace

namespace
{

// A database of the first schema version is brought forward at start, its records kept.
TEST(RoomRecords, ADatabaseOfTheFirstSchemaIsMigrated)
{
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({}, {player});
    long long before = 0;
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        before = Records(room.dir() + "/room.db").number("SELECT count(*) FROM history");
    }
    roomtest::stopRoom(room.process());
    const std::string file = room.dir() + "/room.db";
    // The accounts of the first schema's rooms lived in their file.
    writeAccountsFile(room.dir());
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        ASSERT_EQ(
            sqlite3_exec(
                db,
                "DROP TABLE hand_views; DROP TABLE web_records; DROP TABLE accounts;"
                " DROP TABLE profiles; DROP TABLE deposit_sums; DROP TABLE hand_rows; PRAGMA user_version=1",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    nettest::PeerProcess again(
        {LOCALROOM_EXECUTABLE, "--dir", room.dir(), "--stop-on-eof", "--antibot-prompts", "0"});
    ASSERT_FALSE(again.waitForLine("localroom: ready", kLimit).empty()) << again.output();
    {
        Records records(file);
        EXPECT_EQ(records.number("PRAGMA user_version"), 7);
        EXPECT_EQ(records.number("SELECT count(*) FROM hand_views"), 0);
        EXPECT_EQ(records.number("SELECT count(*) FROM hand_rows"), 0);
        EXPECT_EQ(records.number("SELECT count(*) FROM accounts WHERE login = 'player'"), 1);
        EXPECT_EQ(records.number("SELECT count(*) FROM history"), before);
        EXPECT_EQ(records.number("SELECT count(*) FROM deposit_sums"), 0);
    }
    roomtest::stopRoom(again);
}

// A room restarts on the ports it first had: they lie below the kernel's ephemeral range, where no
// outgoing connection or server bound to port 0 can take one while the room is down.
TEST(RoomRestart, TheRoomsPortsLieBelowTheEphemeralRangeAndAreKeptByARestart)
{
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int ephemeralLow = 0;
    ASSERT_TRUE(range >> ephemeralLow);
    Room room;
    const int ports[] = {room.lobbyPort(), room.appPort(), room.gamePort()};
    for (int port : ports)
    {
        EXPECT_GE(port, 1024);
        EXPECT_LT(port, ephemeralLow);
    }
    room.killAndRestart();
    EXPECT_EQ(room.lobbyPort(), ports[0]);
    EXPECT_EQ(room.appPort(), ports[1]);
    EXPECT_EQ(room.gamePort(), ports[2]);
}

// While a killed room is down its ports stay leased, so rooms of other test processes pick other
// ones and its restart finds them free; once the room is gone they are free to lease.
TEST(RoomRestart, AKilledRoomsPortsStayLeasedUntilTheRoomIsGone)
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kav-test-ports";
    const auto leasable = [&](int port)
    {
        const int fd =
            ::open((folder + "/" + std::to_string(port)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return true;
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    };
    std::vector<int> ports;
    {
        Room room;
        ports = {room.lobbyPort(), room.appPort(), room.gamePort()};
        room.kill();
        for (int port : ports)
            EXPECT_FALSE(leasable(port)) << port;
        room.restart();
        EXPECT_EQ(room.lobbyPort(), ports[0]);
    }
    for (int port : ports)
        EXPECT_TRUE(leasable(port)) << port;
}

} // namespace

namespace
{

const char* const kRummyRoom = R"(<room>
  <table id="1" name="Points" game="A" pot="F" money="P" sb="1" bb="2" seats="6" players="2"/>
</room>
)";

long long playMoney(Client& lobby)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", 'P');
    const Message reply = lobby.waitForReply(lobby.send(m));
    return reply && reply->type().hasField("balance") ? reply->get<long long>("balance") : -1;
}

} // namespace

// Chips on a rummy seat, those bought before the deal and those added to them, are the player's
// when the room is killed: the next start gives them back as a cash seat's.
TEST(RoomRecords, ARummySeatsChipsComeBackAfterTheRoomIsKilled)
{
    nettest::TempDir docs;
    nettest::writeFile(docs.file("room.xml"), kRummyRoom);
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", docs.file("room.xml"), "--bot-delay-ms", "0", "--move-seconds", "600"}, {player});
    long long before = 0;
    {
        auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
        auto game = roomtest::loggedInClient(room, room.gamePort(), false, player);
        before = playMoney(*lobby);
        ASSERT_GT(before, 200);
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", 1);
        game->send(select);
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", 1);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", 180);
        const Message seated = game->waitForReply(game->send(sit));
        ASSERT_TRUE(seated && seated->get<int>("resultCode") == 0)
            << (seated ? seated->get<lum::base::CStringUtf8>("text").c_str() : "no answer");
        EXPECT_EQ(playMoney(*lobby), before - 180);
    }
    room.killAndRestart();
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, player);
    EXPECT_EQ(playMoney(*lobby), before) << "the seat's chips are back after the restart";
}
