/*
 * Drives a tables store through its public calls and reads the outcome back through its queries;
 * the store is new for each test and posts into a capturing queue, so notifications can be
 * counted. Small builders make table records and seats with known values, which go in as lists,
 * single records or replay data. Most tests first store a table, because updates for an unknown id
 * are dropped. Two parameterised suites cover the game and entry pairs kept per table: one how
 * they are inserted, the other how they are walked.
 */
#include "cdm/stores/ctablesstore.h"

#include "capturingqueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <tuple>

namespace tablesstoretest
{

namespace
{

using Poker::CTableInfo;
using Poker::CTablePlayerInfo;
using Poker::cdm::CNotification;
using Poker::cdm::CTableGameRef;
using Poker::cdm::CTablesStore;
using Poker::cdm::test::CCapturingQueue;

// Non-zero cash amounts let a test tell whether the store took them over: the buy-in range of a
// cash table must read 100 to 900, while the live state must still read zeros. The name follows
// from the id, so table(1) is "T1", and any club other than 0 makes it a club table.
CTableInfo table(uint32_t id, int32_t gameType = 'H', uint32_t tour = 0, uint32_t club = 0)
{
    CTableInfo info;
    info.m_tableId = id;
    info.m_gameType = gameType;
    info.m_tour = tour;
    info.m_club = club;
    info.m_isClubTable = club != 0;
    info.m_name = "T" + lum::base::CStringUtf8::fromUInt32(id);
    info.m_gameServerId = 3;
    info.m_minCash = 100;
    info.m_maxCash = 900;
    info.m_avgCash = 400;
    return info;
}

// A list record that carries nothing but its id and the unchanged mark. Its other fields keep
// their defaults, so a store that copied it over a known table would lose that table's name.
CTableInfo unchanged(uint32_t id)
{
    CTableInfo info;
    info.m_tableId = id;
    info.m_changeState = CTableInfo::kUnchanged;
    return info;
}

// Player id and entry index together identify a seat: seat(1, 0, ...) and seat(1, 1, ...) are two
// entries of one player. The entry count is one above the index, so the second of these claims two
// entries.
CTablePlayerInfo seat(uint32_t playerId, uint64_t entry, const char* nick, long long cash = 0)
{
    CTablePlayerInfo p;
    p.m_playerId = playerId;
    p.m_playerEntryIdx = entry;
    p.m_entryCnt = entry + 1;
    p.m_playerNick = nick;
    p.m_cash = cash;
    return p;
}

// Reduces a list to its ids, so a comparison does not depend on the order in which the store
// returns its tables.
std::set<uint32_t> ids(const std::vector<CTableInfo>& tables)
{
    std::set<uint32_t> result;
    for (const CTableInfo& t : tables)
        result.insert(t.m_tableId);
    return result;
}

class TablesStoreTest : public ::testing::Test
{
protected:
    CCapturingQueue m_queue;
    // The queue has to be declared before the store: members are built in order and destroyed in
    // reverse, so the pointer handed over here stays valid for the store's whole life.
    CTablesStore m_store{&m_queue};
};

// A cash list replaces the visible cash tables of one game type. Of five stored tables only table
// 1 meets all conditions (type 'H', no tournament, not hidden, absent from the new list) and is
// removed.
TEST_F(TablesStoreTest, CashListRemovesVanishedVisibleTablesOfItsGameTypeOnly)
{
    m_store.applyTables({table(1), table(2), table(3, 'O')}, 0, false);
    m_store.applyTables({table(10, 'H', 55)}, 0, true);
    // The flag stores the table as hidden: hasTable finds it, but getTables leaves it out.
    m_store.applyTableInfoHidden(table(11), true);

    m_store.applyTables({table(2)}, 'H', false);

    EXPECT_FALSE(m_store.hasTable(1));
    EXPECT_TRUE(m_store.hasTable(2));
    EXPECT_TRUE(m_store.hasTable(3));  // other game type
    EXPECT_TRUE(m_store.hasTable(10)); // tournament table
    EXPECT_TRUE(m_store.hasTable(11)); // hidden
    EXPECT_EQ(ids(m_store.getTables('H')), (std::set<uint32_t>{2}));
    // Game type 0 selects all game types. Tables 10 and 11 are still stored but missing here, one
    // being a tournament table and the other hidden.
    EXPECT_EQ(ids(m_store.getTables(0)), (std::set<uint32_t>{2, 3}));

    // A tournament list never removes anything.
    m_store.applyTables({}, 0, true);
    // Tables 2, 3, 10 and 11 are left, so the ids include hidden and tournament tables. The queue
    // check shows that applying lists posts nothing.
    EXPECT_EQ(m_store.getAllTableIds().size(), 4u);
    EXPECT_EQ(m_queue.size(), 0u);
}

// An unchanged record refers to data the store should already have. For table 5 it clears the
// hidden flag and leaves the replay's name alone; for table 6 there is nothing to refer to, so no
// table is created.
TEST_F(TablesStoreTest, UnchangedListRecordKeepsTheRecordButShowsTheTable)
{
    CTableInfo replayed = table(5);
    replayed.m_name = "from replay";
    m_store.storeReplayTable(900, replayed);
    EXPECT_TRUE(m_store.isHidden(5));
    EXPECT_TRUE(m_store.getTables(0).empty());

    m_store.applyTables({unchanged(5), unchanged(6)}, 'H', false);
    EXPECT_FALSE(m_store.isHidden(5));
    EXPECT_EQ(m_store.getTableInfo(5).m_name, "from replay");
    EXPECT_FALSE(m_store.hasTable(6));
}

// A list filled again into the records of an earlier one (fewer, as many, more) holds what a new
// list holds, every record marked changed.
TEST_F(TablesStoreTest, TablesIntoKeptRecordsMatchANewList)
{
    // Table 4 has another game type and must be filtered out, which leaves three expected records.
    m_store.applyTables({table(1), table(2), table(3), table(4, 'O')}, 0, false);
    std::vector<CTableInfo> expected = m_store.getTables('H');
    ASSERT_EQ(expected.size(), 3u);
    std::sort(expected.begin(), expected.end(),
              [](const CTableInfo& a, const CTableInfo& b) { return a.m_tableId < b.m_tableId; });
    // Three tables match, so these sizes cover an empty vector, one that must grow, one that fits
    // and one that must shrink from six to three.
    for (size_t kept : {size_t{0}, size_t{1}, size_t{3}, size_t{6}})
    {
        SCOPED_TRACE(kept);
        std::vector<CTableInfo> records(kept, unchanged(77));
        // Every kept record starts with a wrong id, name, activities and change mark. A field that
        // getTables failed to overwrite would show up in the comparison below.
        for (CTableInfo& record : records)
        {
            record.m_name = "A stale record with a name on the heap";
            record.m_gactivities = {4, 5};
        }
        m_store.getTables('H', records);
        // Both lists are sorted by id so that they can be compared index by index.
        std::sort(records.begin(), records.end(),
                  [](const CTableInfo& a, const CTableInfo& b) { return a.m_tableId < b.m_tableId; });
        // Has to be an ASSERT: the loop indexes expected with the size of records.
        ASSERT_EQ(records.size(), expected.size());
        for (size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_TRUE(records[i] == expected[i]) << records[i].m_tableId;
            EXPECT_FALSE(records[i].isUnchanged());
        }
    }
}

// The amounts in the live state have a single writer. Applying table(1), which carries 100, 900
// and 400, leaves them at zero.
TEST_F(TablesStoreTest, OnlySetTableCashChangesTheCashAmounts)
{
    m_store.applyTableInfo(table(1));
    auto stored = m_store.getTableInfoState(1);
    EXPECT_EQ(stored.m_gameServerId, 3u);
    EXPECT_EQ(std::make_tuple(stored.m_minCash, stored.m_maxCash, stored.m_avgCash),
              std::make_tuple(0LL, 0LL, 0LL));

    // After this call both other ways in are tried with different amounts, a state update with 1,
    // 2, 3 and the table record again. The values 7, 8, 9 must survive both.
    m_store.setTableCash(1, 7, 8, 9);
    Poker::CTableInfoState state;
    state.m_tableId = 1;
    state.m_plrs = 4;
    state.m_minCash = 1;
    state.m_maxCash = 2;
    state.m_avgCash = 3;
    m_store.setTableInfoState(state);
    m_store.applyTableInfo(table(1));
    stored = m_store.getTableInfoState(1);
    EXPECT_EQ(std::make_tuple(stored.m_minCash, stored.m_maxCash, stored.m_avgCash),
              std::make_tuple(7LL, 8LL, 9LL));
    m_store.setTableCash(2, 1, 1, 1); // unknown table: nothing
    EXPECT_FALSE(m_store.hasTable(2));
}

// The source of the range depends on the table: a club table uses its buy-in amounts (1000 to
// 5000), a cash table its minimum and maximum cash (100 to 900). A tournament table and an unknown
// id both give a maximum of 0.
TEST_F(TablesStoreTest, BuyInRangeByKindOfTable)
{
    CTableInfo club = table(1, 'O', 0, 40);
    club.m_minBuyinAmount = 1000;
    club.m_maxBuyinAmount = 5000;
    m_store.applyClubTables({club}, 0, 40, false);
    m_store.applyTables({table(2)}, 'H', false);
    m_store.applyTables({table(3, 'H', 9)}, 0, true);

    EXPECT_EQ(m_store.getBuyInRange(1).min, 1000);
    EXPECT_EQ(m_store.getBuyInRange(1).max, 5000);
    EXPECT_EQ(m_store.getBuyInRange(2).min, 100);
    EXPECT_EQ(m_store.getBuyInRange(2).max, 900);
    EXPECT_EQ(m_store.getBuyInRange(3).max, 0);
    EXPECT_EQ(m_store.getBuyInRange(99).max, 0);

    // Writes into the permanent record of the table, so the record and the range derived from it
    // agree on 20 afterwards.
    m_store.setBuyInRange(1, 10, 20);
    EXPECT_EQ(m_store.getTableInfoPermanent(1).m_maxBuyinAmount, 20);
    EXPECT_EQ(m_store.getBuyInRange(1).max, 20);
}

// The second list for club 40 no longer has table 1, which is removed. Table 3 is missing from
// that list too, but belongs to club 41 and stays.
TEST_F(TablesStoreTest, ClubListRemovesOnlyItsClubsVisibleTables)
{
    m_store.applyClubTables({table(1, 'H', 0, 40), table(2, 'H', 0, 40)}, 0, 40, false);
    m_store.applyClubTables({table(3, 'H', 0, 41)}, 0, 41, false);
    m_store.applyClubTables({table(2, 'H', 0, 40)}, 0, 40, false);
    EXPECT_EQ(ids(m_store.getClubTables(40, 0)), (std::set<uint32_t>{2}));
    EXPECT_EQ(ids(m_store.getClubTables(41, 0)), (std::set<uint32_t>{3}));
}

// The pairs in braces are written game id first, then entry index, while addTableGame takes the
// entry before the game. Swapping them in a new case would still compile.
struct AddGameCase
{
    const char* name;
    std::vector<CTableGameRef> before;
    uint32_t gameId;
    uint32_t entry;
    std::vector<CTableGameRef> after;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const AddGameCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture supplies the store and the interface supplies GetParam; TEST_P needs both.
class AddTableGame : public TablesStoreTest, public ::testing::WithParamInterface<AddGameCase>
{
};

TEST_P(AddTableGame, KeepsPairsSortedAndUnique)
{
    // Without a stored table the pairs would be dropped and each case would end with an empty
    // list.
    m_store.applyTableInfo(table(1));
    for (const CTableGameRef& ref : GetParam().before)
        m_store.addTableGame(1, ref.playerEntryIdx, ref.gameId);
    m_store.addTableGame(1, GetParam().entry, GetParam().gameId);
    EXPECT_EQ(m_store.getTableGames(1), GetParam().after);
}

// Pairs are ordered by game id first and entry second: {100, 1} lands between {90, 0} and {100,
// 2}, and {80, 5} goes before {90, 0} despite its higher entry. A pair already present is not
// added twice, and game id 0 is ignored.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AddTableGame,
    ::testing::Values(
        AddGameCase{"BetweenEntries", {{90, 0}, {100, 2}}, 100, 1, {{90, 0}, {100, 1}, {100, 2}}},
        AddGameCase{"Duplicate", {{90, 0}, {100, 2}}, 100, 2, {{90, 0}, {100, 2}}},
        AddGameCase{"GameZero", {{90, 0}}, 0, 1, {{90, 0}}},
        AddGameCase{"First", {{90, 0}}, 80, 5, {{80, 5}, {90, 0}}},
        AddGameCase{"Last", {{90, 0}}, 95, 0, {{90, 0}, {95, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The query is a plain function pointer, so the lambdas in the cases must not capture anything.
struct QueryCase
{
    const char* name;
    uint32_t (*query)(const CTablesStore&);
    uint32_t expected;
};

void PrintTo(const QueryCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameQueries : public TablesStoreTest, public ::testing::WithParamInterface<QueryCase>
{
};

// Entry 1 has games 90 and 95, entry 2 has game 99. The newest game of the table therefore belongs
// to the other entry and must not be returned for entry 1.
TEST_P(GameQueries, WalkTheEntrysGames)
{
    m_store.applyTableInfo(table(1));
    m_store.addTableGame(1, 1, 90);
    m_store.addTableGame(1, 1, 95);
    m_store.addTableGame(1, 2, 99);
    EXPECT_EQ(GetParam().query(m_store), GetParam().expected);
}

// Zero means that there is no such game: after the last, before the first, or on an unknown table.
// Next needs a starting game that is in the list, so asking from 91 gives 0 although 95 is higher.
INSTANTIATE_TEST_SUITE_P(
    Queries, GameQueries,
    ::testing::Values(
        QueryCase{"Last", [](const CTablesStore& s) { return s.getGameIdForEntry(1, 1); }, 95},
        QueryCase{"LastOfOther", [](const CTablesStore& s) { return s.getGameIdForEntry(1, 2); }, 99},
        QueryCase{"First", [](const CTablesStore& s) { return s.getFirstGameIdForEntry(1, 1); }, 90},
        QueryCase{"NextAfter90", [](const CTablesStore& s) { return s.getNextGameIdForEntry(1, 1, 90); }, 95},
        QueryCase{"NextAfter95", [](const CTablesStore& s) { return s.getNextGameIdForEntry(1, 1, 95); }, 0},
        QueryCase{"NextOfMissing", [](const CTablesStore& s) { return s.getNextGameIdForEntry(1, 1, 91); },
                  0},
        QueryCase{"PreviousBefore95",
                  [](const CTablesStore& s) { return s.getPreviousGameIdForEntry(1, 1, 95); }, 90},
        QueryCase{"PreviousBefore90",
                  [](const CTablesStore& s) { return s.getPreviousGameIdForEntry(1, 1, 90); }, 0},
        QueryCase{"UnknownTable", [](const CTablesStore& s) { return s.getGameIdForEntry(7, 1); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the last argument true, a query passes over games that the installed test rejects. The
// search for the latest game runs from the newest back, asking about 97, 95 and 90 in turn.
TEST_F(TablesStoreTest, ReadyOnlyQueriesAskTheGameTestWithoutTheLock)
{
    m_store.applyTableInfo(table(1));
    m_store.addTableGame(1, 1, 90);
    m_store.addTableGame(1, 1, 95);
    m_store.addTableGame(1, 1, 97);
    std::vector<uint32_t> asked;
    m_store.setGameReadyTest(
        [&](uint32_t gameId)
        {
            asked.push_back(gameId);
            // The store must not hold its lock here: a reader from another thread gets through.
            std::thread reader([&] { (void)m_store.getTableGames(1); });
            // If the store kept readers out during the callback, this join would never return and
            // the test would hang rather than fail.
            reader.join();
            return gameId == 90;
        });
    EXPECT_EQ(m_store.getGameIdForEntry(1, 1, true), 90u);
    EXPECT_EQ(asked, (std::vector<uint32_t>{97, 95, 90}));
    EXPECT_EQ(m_store.getGameIdForEntry(1, 1, false), 97u);
    // Games 95 and 97 follow 90 but neither is ready, hence 0. Going back from 97, the search
    // skips 95 and reaches 90.
    EXPECT_EQ(m_store.getNextGameIdForEntry(1, 1, 90, true), 0u);
    EXPECT_EQ(m_store.getPreviousGameIdForEntry(1, 1, 97, true), 90u);
    EXPECT_EQ(m_store.getGameIdsForEntry(1, 1), (std::vector<uint32_t>{90, 95, 97}));
}

// Game 90 is stored, but a ready-only query finds nothing until a test has been installed.
TEST_F(TablesStoreTest, WithoutAGameTestNoGameIsReady)
{
    m_store.applyTableInfo(table(1));
    m_store.addTableGame(1, 0, 90);
    EXPECT_EQ(m_store.getGameIdForEntry(1, 0, true), 0u);
}

// The player id is the key. The second add for player 7 is ignored as a whole, so the nick,
// display name and city of the first one stay.
TEST_F(TablesStoreTest, WaitListAddsOncePerPlayerAndRemovesFirst)
{
    m_store.applyTableInfo(table(1));
    m_store.addToWaitList(1, 7, "nick", "Display", "City");
    m_store.addToWaitList(1, 7, "other", "", "");
    const auto list = m_store.getWaitList(1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_playerNick, "nick");
    EXPECT_EQ(list[0].m_displayName, "Display");
    EXPECT_EQ(list[0].m_playerCity, "City");
    EXPECT_TRUE(m_store.isPlayerInWaitList(1, 7));
    m_store.removeFromWaitList(1, 7);
    EXPECT_FALSE(m_store.isPlayerInWaitList(1, 7));
}

// Each call uses an id of its own, from 5 to 13, so a table created by mistake would be found in
// the list of ids. That list is checked as well as getTables because it also holds hidden tables.
TEST_F(TablesStoreTest, StrayMessagesAboutUnknownTablesCreateNoTable)
{
    m_store.addToWaitList(5, 7, "nick", "", "");
    m_store.removeFromWaitList(6, 7);
    m_store.setSeatedPlayers(7, {seat(1, 0, "a")});
    m_store.mergeSeatedPlayers(8, {seat(1, 0, "a")});
    m_store.setWaitList(9, {seat(1, 0, "a")});
    m_store.setTablePassword(10, "secret");
    m_store.addTableGame(11, 0, 900);
    m_store.setBuyInRange(12, 1, 2);
    Poker::CTableInfoState state;
    state.m_tableId = 13;
    m_store.setTableInfoState(state);
    EXPECT_TRUE(m_store.getAllTableIds().empty());
    EXPECT_TRUE(m_store.getTables(0).empty());
}

TEST_F(TablesStoreTest, MergeSeatsUpdatesMatchedEntriesAndAppendsNewOnes)
{
    m_store.applyTableInfo(table(1));
    m_store.mergeSeatedPlayers(1, {seat(1, 0, "a", 500)});
    // Cash and seat index both differ from what is stored, so the checks below can tell that a
    // merge takes the nick but leaves these two alone.
    CTablePlayerInfo renamed = seat(1, 0, "a2", 0);
    renamed.m_seatIdx = 4;
    // Same player, other entry index: this matches no stored seat and is appended.
    CTablePlayerInfo otherEntry = seat(1, 1, "a-entry2", 50);
    m_store.mergeSeatedPlayers(1, {renamed, otherEntry});
    const auto seats = m_store.getSeatedPlayers(1);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].m_playerNick, "a2");
    EXPECT_EQ(seats[0].m_cash, 500);                             // kept
    EXPECT_EQ(seats[0].m_seatIdx, CTablePlayerInfo().m_seatIdx); // kept
    EXPECT_EQ(seats[1].m_playerNick, "a-entry2");
    EXPECT_TRUE(m_store.isPlayerSeated(1, 1));
}

// With no tables there is nothing to clear and nothing is posted. Otherwise seats, waiting list
// and live amounts go, one list update is posted, and the table's ids and name remain.
TEST_F(TablesStoreTest, ClearPlayersResetsLiveDataAndPostsWhenNotEmpty)
{
    m_store.clearPlayers();
    EXPECT_EQ(m_queue.size(), 0u);

    m_store.applyTableInfo(table(1));
    m_store.setSeatedPlayers(1, {seat(1, 0, "a")});
    m_store.addToWaitList(1, 2, "b", "", "");
    m_store.clearPlayers();
    EXPECT_TRUE(m_store.getSeatedPlayers(1).empty());
    EXPECT_TRUE(m_store.getWaitList(1).empty());
    const auto state = m_store.getTableInfoState(1);
    EXPECT_EQ(state.m_gameServerId, 3u);
    EXPECT_EQ(state.m_tableId, 1u);
    EXPECT_EQ(state.m_maxCash, 0);
    EXPECT_EQ(m_store.getTableInfo(1).m_name, "T1");
    EXPECT_EQ(m_queue.kinds(),
              (std::vector<std::pair<int, uint32_t>>{{CNotification::ntTablesListUpdated, 0}}));
}

// A replay must not overwrite or hide a table that came from a list. The name stays "T1", and the
// replay only adds game 500 under entry 0.
TEST_F(TablesStoreTest, ReplayOfAListedTableKeepsItVisibleAndAddsTheGame)
{
    m_store.applyTables({table(1)}, 'H', false);
    CTableInfo replayRecord = table(1);
    replayRecord.m_name = "replay name";
    m_store.storeReplayTable(500, replayRecord);
    EXPECT_FALSE(m_store.isHidden(1));
    EXPECT_EQ(m_store.getTableInfo(1).m_name, "T1");
    EXPECT_EQ(m_store.getTableGames(1), (std::vector<CTableGameRef>{{500, 0}}));

    // An unchanged replay record for an unknown table stores nothing.
    m_store.storeReplayTable(501, unchanged(2));
    EXPECT_FALSE(m_store.hasTable(2));
}

// When nothing is stored for a table, the getter leaves its output arguments as they were, so 11,
// 22 and 33 come back unchanged.
TEST_F(TablesStoreTest, SitDownCurrencyLivesUntilTableRemovalOrLogout)
{
    bool use = false;
    uint32_t currency = 11;
    int64_t rate = 22;
    uint32_t precision = 33;
    m_store.getSitDownCurrency(1, use, currency, rate, precision);
    EXPECT_EQ(std::make_tuple(use, currency, rate, precision), std::make_tuple(false, 11u, int64_t(22), 33u));

    m_store.applyTableInfo(table(1));
    m_store.setSitDownCurrency(1, true, 5, 1234, 4);
    // Table 2 is never stored. Unlike most setters here, this one keeps its value without a table,
    // which is why logout has to clear it.
    m_store.setSitDownCurrency(2, true, 6, 99, 2);
    m_store.setTablePassword(1, "pw");
    m_store.getSitDownCurrency(1, use, currency, rate, precision);
    EXPECT_EQ(std::make_tuple(use, currency, rate, precision), std::make_tuple(true, 5u, int64_t(1234), 4u));

    m_store.removeTable(1);
    // Reset first, because a lookup that finds nothing would leave the earlier true in place.
    use = false;
    m_store.getSitDownCurrency(1, use, currency, rate, precision);
    EXPECT_FALSE(use);

    m_store.clearAccountData();
    currency = 0;
    m_store.getSitDownCurrency(2, use, currency, rate, precision);
    EXPECT_EQ(currency, 0u);
}

// getText is the reading side of setTablePassword. The table has to be stored first, as a password
// for an unknown id is dropped.
TEST_F(TablesStoreTest, PasswordIsClearedAtLogout)
{
    m_store.applyTableInfo(table(1));
    m_store.setTablePassword(1, "pw");
    EXPECT_EQ(m_store.getText(1), "pw");
    m_store.clearAccountData();
    EXPECT_EQ(m_store.getText(1), "");
}

} // namespace

} // namespace tablesstoretest
