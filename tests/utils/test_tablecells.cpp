// Cell texts of the tables lists, every column id over one table and its variants.
#include "../config/configtestsupport.h"
#include "listsfixture.h"
#include "utils/tableslistpresentationmanager.h"

#include <functional>

namespace test_tablecells
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CTableInfo;
using utilstest::str;

// Checks the text each column of the tables list shows for a table, and how the stakes column
// sorts. A test takes the record from baseTable(), changes it if needed, puts it with a buy-in
// range into the tables store, and asks cell() for one column. Some columns read only the record,
// while the buy-in range comes from the store by table id, so store() has to run first where it
// matters. The nick column reads the static searchedNick, which is shared between tests and
// therefore cleared before and after each.
class TableCells : public utilstest::ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // Only some texts are given on purpose: 'O' has its own game and game-pot texts here,
        // while hold'em falls back to the built-in "Hold'em" and "Hold'em NL". One sub-type text
        // is empty, for the case that leaves it out of the joined list.
        skin.texts({
            "common-string.none-value:=-",
            "dlg.player-search.not-found:=nobody found",
            "common-string.table-stakes-fmt:=%1/%2",
            "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
            "common-string.table-stakes-chinese-fmt:=%1/pt",
            "common-string.table-stakes-ante-only-fmt:=ante %1",
            "common-string.table-stakes-rummy-point-fmt:=point %1",
            "common-string.table-stakes-rummy-entry-fmt:=entry %1",
            "common-string.table-players-fmt:=%1 of %2",
            "common-string.table-sub-type-straddle:=straddle",
            "common-string.table-sub-type-private:=private",
            "common-string.table-sub-type-rit:=",
            "common-string.table-game.gt.omaha:=Omaha (game)",
            "common-string.table-game-pot.gt.omaha.pt.pot-limit:=PLO",
            "common-format.date-time-period-no-days-no-secs:=%d h %d min",
        });
        // The play-time cases count from this moment: a resume at 11:30:00 is 30 minutes old.
        clock.set("2026-03-05 12:00:00");
        TablesListPresentationManager::searchedNick = CStringUtf8();
    }
    void TearDown() override
    {
        TablesListPresentationManager::searchedNick = CStringUtf8();
        ListsTest::TearDown();
    }

    // A six-seat hold'em table with four players, in the tables store with its buy-in range.
    static CTableInfo baseTable()
    {
        CTableInfo t;
        // The id must not be 0, because a record with id 0 shows the none-value text in almost
        // every column.
        t.m_tableId = 7;
        t.m_name = "Deep & Wide";
        t.m_gameType = 'H';
        // Amounts are in hundredths, so 100 and 200 read as "$1/$2".
        t.m_smallBlind = 100;
        t.m_bigBlind = 200;
        t.m_potType = 'U';
        t.m_moneyType = 'R';
        t.m_speed = 5;
        t.m_seats = 6;
        t.m_flags = 0;
        t.m_plrs = 4;
        t.m_hhr = 55;
        t.m_avgPot = 1250;
        t.m_minCash = 500;
        t.m_maxCash = 9000;
        t.m_avgCash = 3000;
        return t;
    }
    // The buy-in range isn't part of the record; it is set separately under the table's id, and
    // 4000 and 20000 read as "$40/$200".
    void store(const CTableInfo& t)
    {
        sources.tables.applyTableInfo(t);
        sources.tables.setBuyInRange(t.m_tableId, 4000, 20000);
    }
    std::string cell(const CTableInfo& t, const char* column)
    {
        // The column id is passed by address, so it needs a named variable that lasts through the
        // call.
        const CStringUtf8 id(column);
        return str(TablesListPresentationManagerItemField(&t, &id, &skin));
    }
};

TEST_F(TableCells, EveryColumnOfOneTable)
{
    const CTableInfo t = baseTable();
    store(t);
    // Some cells are derived: the unit limit is the least buy-in divided by the small stake, 4000
    // / 100 = 40, and the fee shows the least buy-in. Whole amounts lose their decimals, so 500 is
    // "$5" but 1250 is "$12.50". An id that isn't known gives an empty text, not the none-value
    // text.
    const std::vector<std::pair<const char*, const char*>> expected{
        {"control", ""},
        {"name", "Deep & Wide"},
        {"stakes", "$1/$2"},
        {"money", ""},
        {"players", "4 of 6"},
        {"pot", "NL"},
        {"scoringMethod", "NL"},
        {"speed", "Normal"},
        {"hhr", "55"},
        {"avg-pot", "$12.50"},
        {"min_cash", "$5"},
        {"max_cash", "$90"},
        {"avg_cash", "$30"},
        {"game", "Hold'em"},
        {"waiting", ""},
        {"unit-cost", "$1/pt"},
        {"unit-limit", "40"},
        {"buy-in", "$40/$200"},
        {"game-pot", "Hold'em NL"},
        {"start", "-"},
        {"time-to-end", "-"},
        {"sub-type", ""},
        {"style", ""},
        {"cards", "0"},
        {"deals", "0"},
        {"fee", "$40"},
        {"prizepool", "$0"},
        {"game-link", ""},
        {"no-such-column", ""},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(cell(t, column), text) << column;
}

TEST_F(TableCells, VariantsOfTheTable)
{
    struct Case
    {
        const char* what;
        const char* column;
        std::function<void(CTableInfo&)> change;
        const char* text;
    };
    // Each case changes only what its name says, so a failure points at one field. The text is
    // that of a single column; the others aren't looked at.
    const std::vector<Case> cases{
        {"fast fold shows the count", "players", [](CTableInfo& t) { t.m_flags |= 0x100; }, "4"},
        {"tournament table shows the count", "players", [](CTableInfo& t) { t.m_tour = 12; }, "4"},
        {"chinese poker stakes", "stakes", [](CTableInfo& t) { t.m_gameType = 'N'; }, "$1 a point"},
        {"ante-only stakes", "stakes", [](CTableInfo& t) { t.m_gameType = 'K'; }, "ante $1"},
        {"private straddle", "sub-type", [](CTableInfo& t) { t.m_flags |= 0x20 | 0x1; }, "straddle, private"},
        {"an empty sub-type text is left out", "sub-type",
         [](CTableInfo& t)
         {
             // The mode adds a sub-type whose skin text is empty. It must not leave a stray comma
             // before "private".
             t.m_runItTwiceMode = 'T';
             t.m_flags |= 0x1;
         },
         "private"},
        {"waiting list", "waiting", [](CTableInfo& t) { t.m_numAwaitingPlrs = 3; }, "3"},
        {"stake 0 has no unit-limit", "unit-limit", [](CTableInfo& t) { t.m_smallBlind = 0; }, "-"},
        {"game text of the skin", "game", [](CTableInfo& t) { t.m_gameType = 'O'; }, "Omaha (game)"},
        {"game-pot text of the skin", "game-pot",
         [](CTableInfo& t)
         {
             t.m_gameType = 'O';
             t.m_potType = 'P';
         },
         "PLO"},
        {"mixed game name", "game",
         [](CTableInfo& t)
         {
             // For a mixed game the name in the record is shown in place of a text for the game
             // type.
             t.m_gameType = '#';
             t.m_mixedGameTypeName = "HORSE";
         },
         "HORSE"},
        {"open-face pot", "pot", [](CTableInfo& t) { t.m_gameType = 'F'; }, "-"},
        {"rummy cards", "cards",
         [](CTableInfo& t)
         {
             t.m_gameType = 'A';
             t.m_rummyCardsOnHand = 13;
         },
         "13"},
        {"limit without resume", "time-to-end", [](CTableInfo& t) { t.m_playTimeLimit = 7200; }, "2 h 0 min"},
        {"2 h resumed 30 min ago", "time-to-end",
         [](CTableInfo& t)
         {
             // 7200 seconds of play less the 1800 since the resume leave 5400, or 1 h 30 min.
             // Without a resume the full limit is shown, as in the case before.
             t.m_playTimeLimit = 7200;
             t.m_clubDoneManualResume = true;
             t.m_clubResumeStamp = "2026-03-05 11:30:00";
         },
         "1 h 30 min"},
        {"limit used up", "time-to-end",
         [](CTableInfo& t)
         {
             // 600 seconds of play were over at 11:40, so the none-value text is shown instead of
             // a negative time. An automatic resume counts just like a manual one.
             t.m_playTimeLimit = 600;
             t.m_clubDoneAutoResumeByNumPlayers = true;
             t.m_clubResumeStamp = "2026-03-05 11:30:00";
         },
         "-"},
        {"unreadable resume stamp", "time-to-end",
         [](CTableInfo& t)
         {
             // The stamp can't be read, so no time left can be worked out; the cell doesn't fall
             // back to the full limit.
             t.m_playTimeLimit = 600;
             t.m_clubDoneManualResume = true;
             t.m_clubResumeStamp = "yesterday";
         },
         "-"},
        {"resumed without a stamp", "start", [](CTableInfo& t) { t.m_clubDoneManualResume = true; }, "-"},
    };
    for (const Case& c : cases)
    {
        // Every case starts from a new record, so changes don't pile up, and the change is made
        // before storing so that the store and the record agree.
        CTableInfo t = baseTable();
        c.change(t);
        store(t);
        EXPECT_EQ(cell(t, c.column), c.text) << c.what;
    }
}

// A rummy table plays for points or an entry, not blinds: a points table names a point's worth
// (the big stake), a pool or deals table its entry (the least buy-in); the column sorts them by
// the amount it shows.
TEST_F(TableCells, RummyStakesNameThePointValueOrTheEntry)
{
    struct Case
    {
        int32_t gameType;
        const char* text;
    };
    // With stakes of 100 and 200 and a least buy-in of 4000, the points table names the big stake,
    // $2, and the other two types name the buy-in, $40.
    for (const Case& c : {Case{'A', "point $2"}, Case{'W', "entry $40"}, Case{'V', "entry $40"}})
    {
        CTableInfo t = baseTable();
        t.m_gameType = c.gameType;
        store(t);
        EXPECT_EQ(cell(t, "stakes"), c.text) << char(c.gameType);
    }
    // The numbers are chosen so that the shown amounts and the stakes disagree: the pool table has
    // the larger stakes, 5000 against 1000 and 3000, but the smaller shown amount, $20 against
    // $30. Sorting by stakes would turn the order round.
    CTableInfo points = baseTable();
    points.m_tableId = 8;
    points.m_gameType = 'A';
    points.m_smallBlind = 1000;
    points.m_bigBlind = 3000;
    sources.tables.applyTableInfo(points);
    CTableInfo pool = baseTable();
    pool.m_tableId = 9;
    pool.m_gameType = 'W';
    pool.m_smallBlind = 5000;
    pool.m_bigBlind = 5000;
    sources.tables.applyTableInfo(pool);
    sources.tables.setBuyInRange(pool.m_tableId, 2000, 2000);
    const CStringUtf8 column("stakes");
    const TablesListPresentationManagerItemField ascending(&column, true, &skin);
    // Both directions are checked, because a comparison used for sorting must not answer true both
    // ways.
    EXPECT_TRUE(ascending(pool, points)) << "an entry of $20 before a point of $30";
    EXPECT_FALSE(ascending(points, pool));
}

TEST_F(TableCells, ResumedStartShowsTheStamp)
{
    CTableInfo t = baseTable();
    t.m_clubDoneManualResume = true;
    t.m_clubResumeStamp = "2026-03-05 11:30:00";
    // The expected text comes from the skin's own formatter, so the date format isn't fixed here.
    // The second check makes sure that it isn't just the none-value text on both sides.
    EXPECT_EQ(cell(t, "start"), str(skin.formatDateTimeSpecial("2026-03-05 11:30:00")));
    EXPECT_NE(cell(t, "start"), "-");
}

TEST_F(TableCells, IdZeroShowsNoneButNickAndControl)
{
    // The other fields stay filled in, so it is the id alone that blanks the row.
    CTableInfo t = baseTable();
    t.m_tableId = 0;
    for (const char* column :
         {"name", "stakes", "players", "buy-in", "money", "style", "time-to-end", "game"})
        EXPECT_EQ(cell(t, column), "-") << column;
    EXPECT_EQ(cell(t, "control"), "");
    // The nick column shows the name that was searched for, taken from the static member and not
    // from the record; the special value "#no_nick#" is replaced by the skin's not-found text.
    TablesListPresentationManager::searchedNick = "Bob";
    EXPECT_EQ(cell(t, "nick"), "Bob");
    TablesListPresentationManager::searchedNick = "#no_nick#";
    EXPECT_EQ(cell(t, "nick"), "nobody found");
}

// The lists paint their rows over and over: a column without a cell text is logged once, not at
// every paint.
TEST_F(TableCells, AColumnWithoutTextIsLoggedOnceHoweverOftenItIsPainted)
{
    Poker::test::LogCapture capture("Utils.Lists");
    const CTableInfo t = baseTable();
    // Fifty rounds over two columns make 100 calls, and two log lines are expected: one for each
    // column, not one for all of them together.
    for (int paint = 0; paint < 50; ++paint)
    {
        EXPECT_EQ(cell(t, "wait"), "");
        EXPECT_EQ(cell(t, "id"), "");
    }
    size_t reported = 0;
    // Only lines with this message are counted, so other output in the same log category doesn't
    // disturb the result.
    for (const std::string& line : capture.lines())
        reported += line.find("No cell text for the tables list column") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reported, 2u);
}

TEST_F(TableCells, WithoutRecordOrStoreNothingBreaks)
{
    // A null record gives an empty text, not the none-value text shown for a record with id 0.
    const CStringUtf8 column("name");
    EXPECT_EQ(str(TablesListPresentationManagerItemField(nullptr, &column, &skin)), "");
    // Without a store the buy-in range can't be looked up, and both ends read as zero, while the
    // record itself is still usable.
    Poker::utils::setLobbyDataSources(nullptr);
    const CTableInfo t = baseTable();
    EXPECT_EQ(cell(t, "buy-in"), "$0/$0") << "no store: no known range";
}

} // namespace test_tablecells
