// Sort orders of the tables and tournaments lists: every column in both directions is a
// strict weak order on random records, the key-once sort agrees with the comparison, and
// the orders the lobby relies on.
#include "listsfixture.h"
#include "strictweakorder.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <random>

namespace test_listsorts
{

using utilstest::brokenRule;

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CTableInfo;
using Poker::CTournamentInfo;
using Poker::CTournamentInfoEx;

// Entries are a key and its text joined by ":=". Both property tests load the same set before they
// build their comparison.
const char* const kSortSkin[] = {
    "common-string.none-value:=-",
    "gt-mixed.potType:=mixed",
    "common-string.table-sub-type-straddle:=straddle",
    "common-string.table-sub-type-private:=private",
    "common-string.table-sub-type-anonymous:=anonymous",
    "pokerformatter.tournament-state.late-registration:=late",
    "pokerformatter.tournament-state.ts.running:=Run %1",
};

// One parameter of the property tests. The tables test does not read grouped; only the tournaments
// test passes it on.
struct SortCase
{
    const char* column;
    bool ascending;
    bool grouped;
};

// GoogleTest wants unique names made of letters, digits and underscores, so other characters are
// replaced: "unit-cost" ascending becomes "unit_cost_asc". Two columns that differ only in
// punctuation would clash.
std::string caseName(const ::testing::TestParamInfo<SortCase>& info)
{
    std::string name;
    for (const char* p = info.param.column; *p != 0; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name + (info.param.grouped ? "_grouped" : "") + (info.param.ascending ? "_asc" : "_desc");
}

// Crosses the columns with both directions, so n columns give 2n ungrouped cases.
std::vector<SortCase> bothWays(std::initializer_list<const char*> columns)
{
    std::vector<SortCase> cases;
    for (const char* column : columns)
        for (bool ascending : {true, false})
            cases.push_back({column, ascending, false});
    return cases;
}

// --- tables ------------------------------------------------------------------------------

std::vector<CTableInfo> randomTables(utilstest::CTestLobbySources& sources, size_t count)
{
    // The fixed seed yields the same records on every run, so a failing column can be reproduced.
    std::mt19937 random(20261215);
    // Picks one of the listed values after converting them to their common type. Listing a value
    // twice doubles its chance. The lists are short on purpose of the test: ties are frequent, and
    // ties are where an ordering most easily contradicts itself.
    auto pick = [&random](auto... values)
    {
        const std::array<std::common_type_t<decltype(values)...>, sizeof...(values)> all{values...};
        return all[random() % all.size()];
    };
    std::vector<CTableInfo> tables;
    for (size_t i = 0; i < count; ++i)
    {
        CTableInfo t;
        // Every fifth record takes the id of the one two places before it: i = 2 gives 3 and i = 4
        // gives 3 again. Comparisons that fall back to the id therefore meet ties as well.
        t.m_tableId = static_cast<uint32_t>(i % 5 == 4 ? i - 1 : i + 1); // some ids repeat
        t.m_name = pick("Alpha", "Beta", "Gamma");
        t.m_gameType = pick('H', 'O', '#', 'F', 'N', 'A', 'K');
        // Only mixed games, type '#', may carry a mixed name, and even they sometimes have none.
        t.m_mixedGameTypeName = t.m_gameType == '#' ? CStringUtf8(pick("", "HORSE")) : CStringUtf8();
        t.m_potType = pick('F', 'P', 'U');
        t.m_moneyType = pick('R', 'P');
        t.m_speed = pick(2, 5);
        t.m_smallBlind = pick(0LL, 50LL, 100LL);
        t.m_bigBlind = t.m_smallBlind * 2;
        t.m_seats = pick(2ULL, 6ULL, 9ULL);
        // Zero is listed twice, so about half the tables are empty and reach the special order for
        // empty tables.
        t.m_plrs = pick(0ULL, 0ULL, 1ULL, 2ULL);
        t.m_flags = pick(0u, 0x100u, 0x21u, 0x40u);
        t.m_hhr = pick(0u, 60u);
        t.m_avgPot = pick(0LL, 700LL);
        t.m_minCash = pick(0LL, 300LL);
        t.m_maxCash = pick(0LL, 900LL);
        t.m_avgCash = pick(0LL, 500LL);
        t.m_numAwaitingPlrs = pick(0u, 2u);
        t.m_playTimeLimit = pick(0ULL, 1800ULL, 7200ULL);
        t.m_clubDoneManualResume = pick(false, true);
        // Drawn independently of the resume flag, so resumed tables with an all-zero stamp and
        // tables never resumed but with a real stamp both occur.
        t.m_clubResumeStamp = pick("0000-00-00 00:00:00", "2026-03-05 11:30:00", "2026-03-05 10:00:00");
        // Besides labelled styles there is an empty one and "[1]", which is valid JSON but has no
        // label.
        t.m_style = pick("", "{\"label\":\"hot\"}", "{\"label\":\"new\"}", "[1]");
        t.m_tour = pick(0u, 0u, 9u);
        tables.push_back(t);
        sources.tables.applyTableInfo(t);
        // The buy-in range is registered under the table's id and not set on the record, so the
        // sources must be filled before anything is compared.
        sources.tables.setBuyInRange(t.m_tableId, pick(0LL, 1000LL), pick(2000LL, 5000LL));
    }
    return tables;
}

class TableSortProperty : public utilstest::ListsTest, public ::testing::WithParamInterface<SortCase>
{
};

// Compares all 36 records with one another, themselves included, and lets brokenRule look for a
// contradiction in the resulting matrix; an empty answer means none was found. Standard sorting
// has undefined behaviour when its comparison is not a strict weak order. The list's own sort is
// then checked against the same comparison.
TEST_P(TableSortProperty, IsAStrictWeakOrderAndTheSortAgrees)
{
    skin.texts(std::vector<CStringUtf8>(std::begin(kSortSkin), std::end(kSortSkin)));
    const std::vector<CTableInfo> tables = randomTables(sources, 36);
    const CStringUtf8 column(GetParam().column);
    const TablesListPresentationManagerItemField field(&column, GetParam().ascending, &skin);
    // less[i][j] is true when record i goes before record j. A true value on the diagonal would
    // mean that a record goes before itself.
    std::vector<std::vector<bool>> less(tables.size(), std::vector<bool>(tables.size()));
    for (size_t i = 0; i < tables.size(); ++i)
        for (size_t j = 0; j < tables.size(); ++j)
            less[i][j] = field(tables[i], tables[j]);
    EXPECT_EQ(brokenRule(less), "");

    // Pointers are sorted, not records, so the tables vector must stay alive and unchanged while
    // they are in use.
    std::vector<const CTableInfo*> sorted;
    for (const CTableInfo& t : tables)
        sorted.push_back(&t);
    TablesListPresentationManager::sort(sorted, column, GetParam().ascending, skin);
    // Neighbours may be equal but never reversed. Given a strict weak order, checking neighbours
    // is enough for the whole list.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_FALSE(field(*sorted[i], *sorted[i - 1])) << "out of order at " << i;

    // Holds in both directions: a resumed table may not follow one that was not resumed. The
    // random records set only the manual flag, so that one is enough to tell.
    if (column == "start")
        for (size_t i = 1; i < sorted.size(); ++i)
        {
            const bool resumedBefore = sorted[i - 1]->m_clubDoneManualResume;
            EXPECT_TRUE(resumedBefore || !sorted[i]->m_clubDoneManualResume) << "resumed tables first";
        }
}

// 24 columns in two directions make 48 cases. "no-such-column" makes sure an unknown column still
// yields a consistent order.
INSTANTIATE_TEST_SUITE_P(
    Columns, TableSortProperty,
    ::testing::ValuesIn(bothWays({"id",          "name",       "stakes",        "unit-cost",     "money",
                                  "players",     "pot",        "scoringMethod", "speed",         "hhr",
                                  "avg-pot",     "min_cash",   "max_cash",      "avg_cash",      "game",
                                  "waiting",     "unit-limit", "buy-in",        "game-pot",      "start",
                                  "time-to-end", "sub-type",   "style",         "no-such-column"})),
    caseName);

class TableSorts : public utilstest::ListsTest
{
protected:
    // The big blind is always twice the small one, so the small blind alone sets the stakes of a
    // test table.
    static CTableInfo table(uint32_t id, const char* name, int64_t smallBlind, uint64_t players,
                            uint64_t seats)
    {
        CTableInfo t;
        t.m_tableId = id;
        t.m_name = name;
        t.m_smallBlind = smallBlind;
        t.m_bigBlind = 2 * smallBlind;
        t.m_plrs = players;
        t.m_seats = seats;
        t.m_flags = 0;
        return t;
    }
    // Sorts pointers into the caller's vector and returns the ids in the resulting order, so an
    // expectation reads as a plain list.
    std::vector<uint32_t> sortedIds(const std::vector<CTableInfo>& tables, const char* column, bool ascending)
    {
        std::vector<const CTableInfo*> list;
        for (const CTableInfo& t : tables)
            list.push_back(&t);
        TablesListPresentationManager::sort(list, column, ascending, skin);
        std::vector<uint32_t> ids;
        for (const CTableInfo* t : list)
            ids.push_back(t->m_tableId);
        return ids;
    }
};

// Direction moves only table 3, the one with the lower blinds. Among the equal stakes the order
// stays 4, 2, 1: five players go before two, and of the two tables with five players the one with
// nine seats goes before the one with six.
TEST_F(TableSorts, EqualStakesPutTheFullerTableFirstBothWays)
{
    const std::vector<CTableInfo> tables{table(1, "a", 100, 2, 6), table(2, "b", 100, 5, 6),
                                         table(3, "c", 50, 1, 6), table(4, "d", 100, 5, 9)};
    EXPECT_EQ(sortedIds(tables, "stakes", true), (std::vector<uint32_t>{3, 4, 2, 1}));
    EXPECT_EQ(sortedIds(tables, "stakes", false), (std::vector<uint32_t>{4, 2, 1, 3}));
}

// Ascending starts with the empty tables at small blinds 200, 50 and 10, then the two with three
// players, six seats before nine. Descending is the exact reverse, so there the empty tables run
// from low stakes to high.
TEST_F(TableSorts, PlayersOrdersEmptyTablesByHigherStakesFirst)
{
    CTableInfo fastFold = table(5, "e", 10, 0, 6);
    fastFold.m_flags = 0x100;
    const std::vector<CTableInfo> tables{table(1, "a", 50, 0, 6), table(2, "b", 200, 0, 6),
                                         table(3, "c", 100, 3, 6), table(4, "d", 100, 3, 9), fastFold};
    EXPECT_EQ(sortedIds(tables, "players", true), (std::vector<uint32_t>{2, 1, 5, 3, 4}));
    EXPECT_EQ(sortedIds(tables, "players", false), (std::vector<uint32_t>{4, 3, 5, 1, 2}));
}

// Either resume flag, manual or automatic, puts a table in the leading group, which runs by stamp,
// 09:00 before 11:00, in both directions. Only the other tables turn round with the direction:
// names "a", "b" ascending and "b", "a" descending.
TEST_F(TableSorts, StartListsResumedTablesFirstEvenDescending)
{
    CTableInfo early = table(1, "z", 10, 0, 6);
    early.m_clubDoneManualResume = true;
    early.m_clubResumeStamp = "2026-03-05 09:00:00";
    CTableInfo late = table(2, "y", 10, 0, 6);
    late.m_clubDoneAutoResumeByNumPlayers = true;
    late.m_clubResumeStamp = "2026-03-05 11:00:00";
    const std::vector<CTableInfo> tables{table(3, "a", 10, 0, 6), late, table(4, "b", 10, 0, 6), early};
    EXPECT_EQ(sortedIds(tables, "start", false), (std::vector<uint32_t>{1, 2, 4, 3}));
    EXPECT_EQ(sortedIds(tables, "start", true), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST_F(TableSorts, TimeToEndSmallerFirstAndStyleByLabel)
{
    // The remaining time of a resumed table depends on the current time, so the clock is fixed
    // before sorting.
    clock.set("2026-03-05 12:00:00");
    CTableInfo resumed = table(1, "a", 10, 0, 6);
    resumed.m_playTimeLimit = 7200;
    resumed.m_clubDoneManualResume = true;
    // The limit of 7200 seconds counted from 10:30 ends at 12:30, leaving 1800 seconds at noon.
    resumed.m_clubResumeStamp = "2026-03-05 10:30:00"; // 30 min left
    CTableInfo fresh = table(2, "b", 10, 0, 6);
    // Never resumed, so nothing has been used up and the full 3600 seconds count. That is more
    // than 1800, so table 1 leads in both directions.
    fresh.m_playTimeLimit = 3600;
    EXPECT_EQ(sortedIds({fresh, resumed}, "time-to-end", true), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(sortedIds({fresh, resumed}, "time-to-end", false), (std::vector<uint32_t>{1, 2}));

    CTableInfo hot = table(3, "c", 10, 0, 6);
    // Only the label counts for the style column: no label sorts before "cold", and "cold" before
    // "hot". Unlike the time to end, this order is reversed when descending.
    hot.m_style = "{\"label\":\"hot\"}";
    CTableInfo cold = table(4, "d", 10, 0, 6);
    cold.m_style = "{\"label\":\"cold\", \"is-bold\": true}";
    CTableInfo plain = table(5, "a", 10, 0, 6);
    EXPECT_EQ(sortedIds({hot, plain, cold}, "style", true), (std::vector<uint32_t>{5, 4, 3}));
    EXPECT_EQ(sortedIds({hot, plain, cold}, "style", false), (std::vector<uint32_t>{3, 4, 5}));
}

// The result says whether the first record goes before the second. With equal names the ids 2 and
// 1 decide, so ascending is false and descending true. Once the names differ the ids no longer
// matter: "Alpha" goes before "Beta" ascending in spite of its higher id.
TEST(ListComparatorBase, NameThenIdByDirection)
{
    CTableInfo a;
    a.m_name = "Alpha";
    a.m_tableId = 2;
    CTableInfo b = a;
    b.m_tableId = 1;
    EXPECT_FALSE(TablesListPresentationManagerItemComparator(true, a, b).compareByNameThenId());
    EXPECT_TRUE(TablesListPresentationManagerItemComparator(false, a, b).compareByNameThenId());
    b.m_name = "Beta";
    EXPECT_TRUE(TablesListPresentationManagerItemComparator(true, a, b).compareByNameThenId());
    EXPECT_FALSE(TablesListPresentationManagerItemComparator(false, a, b).compareByNameThenId());
}

// --- tournaments -------------------------------------------------------------------------

std::vector<CTournamentInfo> randomTournaments(size_t count)
{
    // A fixed seed again, so the same tournaments come up on each run.
    std::mt19937 random(1512);
    auto pick = [&random](auto... values)
    {
        const std::array<std::common_type_t<decltype(values)...>, sizeof...(values)> all{values...};
        return all[random() % all.size()];
    };
    std::vector<CTournamentInfo> list;
    for (size_t i = 0; i < count; ++i)
    {
        CTournamentInfo u;
        // Every sixth record repeats the id of the one two places before it: i = 3 and i = 5 both
        // give 4.
        u.m_id = static_cast<uint32_t>(i % 6 == 5 ? i - 1 : i + 1);
        u.m_name = pick("Cup", "Daily", "Main");
        // Includes 'D' and 'C', the completed and cancelled states, so the rule that finished
        // tournaments go last is put to work in the random lists.
        u.m_state = pick('A', 'G', 'S', 'R', 'D', 'C');
        u.m_tournamentType = pick('S', 'G', 'M');
        u.m_club = pick(0u, 0u, 5u);
        // Some tournaments have no start time, which the start column has to order consistently
        // too.
        u.m_start = pick("", "2026-03-05 12:00:00", "2026-03-06 08:00:00");
        u.m_gameType = pick('H', 'O', '#', 'F');
        u.m_potType = pick('F', 'U');
        u.m_moneyType = pick('R', 'P');
        u.m_bnty_MoneyType = pick('R', 'P');
        u.m_buyIn = pick(0LL, 100LL, 200LL);
        u.m_fee = pick(0LL, 10LL);
        u.m_bnty_knockoutValue = pick(0LL, 100LL);
        u.m_numPlayersRegistered = pick(0u, 3u, 6u);
        u.m_maxPl = pick(6u, 9u);
        u.m_lvlTime = pick(300u, 600u);
        u.m_flags = pick(0u, 0x200u);
        u.m_guaranteedPrizePool = pick(0LL, 5000LL);
        u.m_style = pick("", "{\"label\":\"vip\"}", "{\"label\":\"new\"}");
        list.push_back(u);
    }
    return list;
}

class TournamentSortProperty : public utilstest::ListsTest, public ::testing::WithParamInterface<SortCase>
{
};

// Runs the same check as for tables, a full comparison matrix and then the list's own sort, and
// adds the rule that finished tournaments stay at the end.
TEST_P(TournamentSortProperty, IsAStrictWeakOrderAndTheSortAgrees)
{
    skin.texts(std::vector<CStringUtf8>(std::begin(kSortSkin), std::end(kSortSkin)));
    const std::vector<CTournamentInfo> list = randomTournaments(36);
    // Extra details are found by tournament id. Here only id 4 has them, with a prize pool far
    // above the 5000 the random guarantees reach; since the record at index 5 shares that id, the
    // entry matches two records.
    TournamentInfoExMap extended;
    CTournamentInfoEx ex(list[3]);
    ex.m_virtualPrizePool = 99999;
    extended.emplace(list[3].m_id, ex);
    const CStringUtf8 column(GetParam().column);
    const TournamentsListPresentationManagerItemField field(&column, GetParam().ascending, &skin,
                                                            GetParam().grouped, &extended);
    std::vector<std::vector<bool>> less(list.size(), std::vector<bool>(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < list.size(); ++j)
            less[i][j] = field(list[i], list[j]);
    EXPECT_EQ(brokenRule(less), "");

    std::vector<const CTournamentInfo*> sorted;
    for (const CTournamentInfo& u : list)
        sorted.push_back(&u);
    // Has to get the same direction, grouping and map as the comparison above, or the order check
    // below would compare two different rules.
    TournamentsListPresentationManager::sort(sorted, column, GetParam().ascending, skin, GetParam().grouped,
                                             &extended);
    for (size_t i = 1; i < sorted.size(); ++i)
    {
        EXPECT_FALSE(field(*sorted[i], *sorted[i - 1])) << "out of order at " << i;
        // Whatever the column or direction, a completed or cancelled tournament may not stand
        // before a live one. The state column is left out because it orders by the state itself,
        // and the unknown column because the rule does not apply to it.
        if (column != "state" && column != "no-such-column")
        {
            EXPECT_LE(compareTournamentStates(*sorted[i - 1], *sorted[i]), 0) << "finished last at " << i;
        }
    }
}

// 12 columns in two directions plus the grouped start column in both make 26 cases.
std::vector<SortCase> tournamentCases()
{
    std::vector<SortCase> cases =
        bothWays({"tournamentId", "tournament", "state", "game-type", "speed", "prize", "money", "players",
                  "buy-in", "start", "style", "no-such-column"});
    cases.push_back({"start", true, true});
    cases.push_back({"start", false, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Columns, TournamentSortProperty, ::testing::ValuesIn(tournamentCases()), caseName);

class TournamentSorts : public utilstest::ListsTest
{
protected:
    // Name and start are the same unless a test sets them, so records differ only in what the test
    // is about.
    static CTournamentInfo tournament(uint32_t id, int32_t state, const char* start = "2026-03-05 12:00:00")
    {
        CTournamentInfo u;
        u.m_id = id;
        u.m_name = "Cup";
        u.m_state = state;
        u.m_start = start;
        return u;
    }
    // Works like the helper for tables. No extended map is passed, so sort falls back on its
    // default for it.
    std::vector<uint32_t> sortedIds(const std::vector<CTournamentInfo>& list, const char* column,
                                    bool ascending, bool grouped = false)
    {
        std::vector<const CTournamentInfo*> pointers;
        for (const CTournamentInfo& u : list)
            pointers.push_back(&u);
        TournamentsListPresentationManager::sort(pointers, column, ascending, skin, grouped);
        std::vector<uint32_t> ids;
        for (const CTournamentInfo* u : pointers)
            ids.push_back(u->m_id);
        return ids;
    }
};

// Only the live tournaments follow the direction: 100 then 200 ascending, 200 then 100 descending.
// Completed and cancelled keep their places at the end both times, completed first.
TEST_F(TournamentSorts, PrizePutsCompletedThenCancelledLast)
{
    std::vector<CTournamentInfo> list{tournament(1, 'C'), tournament(2, 'D'), tournament(3, 'R'),
                                      tournament(4, 'G')};
    // The finished tournaments get the highest prizes, so a sort by prize alone would put them
    // first when descending and the test would notice.
    list[0].m_guaranteedPrizePool = 900;
    list[1].m_guaranteedPrizePool = 800;
    list[2].m_guaranteedPrizePool = 100;
    list[3].m_guaranteedPrizePool = 200;
    EXPECT_EQ(sortedIds(list, "prize", true), (std::vector<uint32_t>{3, 4, 2, 1}));
    EXPECT_EQ(sortedIds(list, "prize", false), (std::vector<uint32_t>{4, 3, 2, 1}));
    // The state comparison is three-way: -1 puts completed before cancelled, 1 puts cancelled
    // after running, and 0 treats running and registering alike, leaving them to the column.
    EXPECT_EQ(compareTournamentStates(list[1], list[0]), -1);
    EXPECT_EQ(compareTournamentStates(list[0], list[2]), 1);
    EXPECT_EQ(compareTournamentStates(list[2], list[3]), 0);
}

// The cancelled tournament lands in the middle, which it could not do if finished ones were moved
// to the end here as well.
TEST_F(TournamentSorts, StateSortIgnoresTheFinishedOrder)
{
    const std::vector<CTournamentInfo> list{tournament(1, 'R'), tournament(2, 'C'), tournament(3, 'A')};
    // "Announced" < "Canceled" < "Running"
    EXPECT_EQ(sortedIds(list, "state", true), (std::vector<uint32_t>{3, 2, 1}));
}

// Grouped, the running ones come first by start, 10:00 then 11:00. Announced and registering then
// form one group, 13:00 before 14:00, followed by state 'S' although it starts at 09:00.
// Ungrouped, the start time alone orders the live ones. The completed one is last both times,
// though its 08:00 is the earliest.
TEST_F(TournamentSorts, GroupedStartRunsFirstThenAnnouncedAndRegistering)
{
    const std::vector<CTournamentInfo> list{
        tournament(1, 'S', "2026-03-05 09:00:00"), tournament(2, 'G', "2026-03-05 14:00:00"),
        tournament(3, 'R', "2026-03-05 11:00:00"), tournament(4, 'A', "2026-03-05 13:00:00"),
        tournament(5, 'R', "2026-03-05 10:00:00"), tournament(6, 'D', "2026-03-05 08:00:00")};
    EXPECT_EQ(sortedIds(list, "start", true, true), (std::vector<uint32_t>{5, 3, 4, 2, 1, 6}));
    EXPECT_EQ(sortedIds(list, "start", true, false), (std::vector<uint32_t>{1, 5, 3, 4, 2, 6}));
}

TEST_F(TournamentSorts, UngroupedStartPutsClubScheduledBeforeUnscheduled)
{
    std::vector<CTournamentInfo> list{tournament(1, 'G', "2026-03-05 09:00:00"),
                                      tournament(2, 'G', "2026-03-05 14:00:00")};
    // Both belong to club 3 and differ in type and start. Tournament 1 starts five hours earlier
    // yet comes second when ascending, so for this pair the type 'M' outweighs the start time.
    // Descending turns the pair round.
    list[0].m_club = 3;
    list[0].m_tournamentType = 'M';
    list[1].m_club = 3;
    EXPECT_EQ(sortedIds(list, "start", true), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(sortedIds(list, "start", false), (std::vector<uint32_t>{1, 2}));
}

// The missing style of tournament 2 sorts before "new", and "new" before "vip". The second half
// then gives all three the same number of players, so that only the maximum can separate them.
TEST_F(TournamentSorts, StyleByLabelAndPlayersOfSitAndGo)
{
    std::vector<CTournamentInfo> list{tournament(1, 'G'), tournament(2, 'G'), tournament(3, 'G')};
    list[0].m_style = "{\"label\":\"vip\"}";
    list[2].m_style = "{\"label\":\"new\"}";
    EXPECT_EQ(sortedIds(list, "style", true), (std::vector<uint32_t>{2, 3, 1}));
    for (CTournamentInfo& u : list)
    {
        u.m_tournamentType = 'G';
        u.m_numPlayersRegistered = 3;
    }
    // With three players each, the sit-and-go for six goes before the one for nine. Tournament 3
    // still comes first; if its maximum of 100 counted, it would be last.
    list[0].m_maxPl = 9;
    list[1].m_maxPl = 6;
    list[2].m_tournamentType = 'S';
    list[2].m_maxPl = 100; // not a sit-and-go: its maximum does not count
    EXPECT_EQ(sortedIds(list, "players", true), (std::vector<uint32_t>{3, 2, 1}));
}

} // namespace test_listsorts
