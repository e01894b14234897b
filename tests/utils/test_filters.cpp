// Table filters: stake classes, set rules, the basic and advanced criteria, names,
// minimum-buy-in classes and the player's own tables.
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "utils/ttfilter.h"
#include "utilsfixture.h"

#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

namespace
{

using namespace Poker::utils;
using Poker::CTableInfo;
using Poker::CTournamentInfo;
using utilstest::UtilsTest;

// The defaults keep a table clear of the hide rules: 3 of 6 seats is neither full nor empty. A
// test then changes just the field it is about.
CTableInfo filterTable(uint32_t id, const char* name, int64_t smallBlind, int32_t moneyType = 'R')
{
    CTableInfo t;
    t.m_tableId = id;
    t.m_name = name;
    t.m_smallBlind = smallBlind;
    t.m_bigBlind = smallBlind * 2;
    t.m_moneyType = moneyType;
    t.m_potType = 'U';
    t.m_gameType = 'H';
    t.m_seats = 6;
    t.m_plrs = 3;
    return t;
}

// A lower class number means higher stakes. For 'R' the classes start at 10000, 1000 and 100,
// anything positive below that is class 4, and 0 is class 5. Money type 'f' has higher bounds, so
// 10000 is only class 3 there.
TEST(LobbyStakes, TableAndTournamentClasses)
{
    EXPECT_EQ(tableStakesType(100, 'R'), 3);
    EXPECT_EQ(tableStakesType(100, 'f'), 4);
    EXPECT_EQ(tableStakesType(10000, 'f'), 3);
    EXPECT_EQ(tableStakesType(0, 'R'), 5);
    EXPECT_EQ(tableStakesType(10000, 'R'), 1);
    EXPECT_EQ(tableStakesType(1000, 'R'), 2);
    EXPECT_EQ(tableStakesType(99, 'R'), 4);

    // Tournament classes begin at 1000000, 250000 and 1, with zero and negative sums in class 5.
    // No sum lands in class 4. The pairs on either side of a bound, such as 249999 and 250000, pin
    // down that the bound belongs to the higher stakes.
    const struct
    {
        int64_t sum;
        int32_t stakes;
    } cases[] = {{250000, 2}, {249999, 3}, {0, 5}, {-1, 5}, {1000000, 1}, {999999, 2}, {1, 3}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(sitAndGoStakesType(c.sum), c.stakes) << c.sum;
        EXPECT_EQ(scheduledStakesType(c.sum), c.stakes) << c.sum;
    }
}

TEST(LobbyStakes, ClassFourPassesNoTournament)
{
    TTFilter filter("", false, '_', false);
    // No sum is given this class, so choosing it shuts out every tournament tried, including a
    // free one.
    filter.setStakesType(stLow);
    CTournamentInfo u;
    for (int64_t sum : {0, 1, 100, 249999, 250000, 999999, 1000000, 5000000})
    {
        u.m_buyIn = sum;
        u.m_fee = 0;
        EXPECT_FALSE(filter.matchTournament(u)) << sum;
    }
    // Buy-in and fee are judged together: 200000 + 50000 reaches the 250000 bound, though the
    // buy-in alone would be class 3.
    u.m_buyIn = 200000;
    u.m_fee = 50000;
    filter.setStakesType(stHigh);
    EXPECT_TRUE(filter.matchTournament(u));
}

TEST(LobbyCriteria, ZeroStandsForAny)
{
    TTFilter filter("", false, '_', false);
    // An empty set means no restriction. It reports 0 as its first and selected type, and it
    // accepts any type without listing it as selected.
    EXPECT_EQ(filter.firstGameType(), 0);
    EXPECT_TRUE(filter.isGameTypeSelected(0));
    EXPECT_FALSE(filter.isGameTypeSelected('H'));
    EXPECT_TRUE(filter.acceptsGameType('O'));

    filter.addGameType('O');
    // The set sorts by code and ignores the repeated 'H', so the first type is 'H' although 'O'
    // was added before it.
    filter.addGameType('H');
    filter.addGameType('H');
    EXPECT_EQ(filter.m_gameTypes.size(), 2u);
    EXPECT_EQ(filter.firstGameType(), 'H');
    EXPECT_FALSE(filter.isGameTypeSelected(0));
    EXPECT_FALSE(filter.acceptsGameType('S'));
    filter.removeGameType(0);
    EXPECT_EQ(filter.m_gameTypes.size(), 2u) << "removing 0 does nothing";
    filter.removeGameType('O');
    EXPECT_EQ(filter.m_gameTypes, (std::set<int32_t>{'H'}));
    filter.addGameType(0);
    EXPECT_TRUE(filter.m_gameTypes.empty()) << "adding 0 empties the set";

    // The set methods replace the whole choice, the add methods extend it; 0 clears it either way.
    filter.setMaxPlayers(9);
    EXPECT_EQ(filter.m_maxPlayers, (std::set<uint64_t>{9}));
    filter.setMaxPlayers(0);
    EXPECT_TRUE(filter.m_maxPlayers.empty());
}

TEST_F(UtilsTest, AnEmptyFilterPassesEverything)
{
    TTFilter plain("", false, '_', false);
    TTFilterTables tables("", false, '_', false, false, false);
    for (const CTableInfo& t : {filterTable(1, "a", 0, 'P'), filterTable(2, "b", 50000, 'f')})
    {
        EXPECT_TRUE(plain.matchTable(t));
        EXPECT_TRUE(tables.matchTable(t));
    }
    CTournamentInfo u;
    EXPECT_TRUE(plain.matchTournament(u));
}

// Hide flags, base stake, pot-type option, game types, seats and speeds count only with
// the advanced options on; pot types, stakes, group activity and the name always count.
TEST_F(UtilsTest, AdvancedOffIgnoresHideFlagsButNotNameOrGroup)
{
    // Each criterion below is one that the table fails, such as base stake 7 against 100 or 9
    // seats against 6. Passing therefore shows that none of them was consulted.
    TTFilterTables filter("", false, '_', true, true, true);
    filter.m_baseStake = 7;
    filter.m_potTypeAdvancedOption = 'F';
    filter.setGameType('O');
    filter.setMaxPlayers(9);
    filter.setBaseTimeout(1);
    CTableInfo full = filterTable(1, "Main", 100, 'P');
    full.m_plrs = full.m_seats;
    EXPECT_TRUE(filter.matchTable(full));

    filter.m_useAdvancedOptions = true;
    EXPECT_FALSE(filter.matchTable(full));

    // Switched off again so that the checks that follow can fail only through the criterion they
    // name.
    filter.m_useAdvancedOptions = false;
    filter.m_nameFilter = "other";
    EXPECT_FALSE(filter.matchTable(full)) << "the name counts without advanced options";
    filter.m_nameFilter.clear();

    // The group number selects one bit of the flags and is not itself a mask: 3 wants the third
    // bit, 0x4. As a mask it would have accepted 0x1.
    filter.m_groupActivity = 3;
    full.m_useGroupActivityFilter = true;
    full.m_gaFlags = 0x1;
    EXPECT_FALSE(filter.matchTable(full)) << "group activity counts without advanced options";
    full.m_gaFlags = 0x4;
    EXPECT_TRUE(filter.matchTable(full));
    full.m_useGroupActivityFilter = false;
    full.m_gaFlags = 0;
    EXPECT_TRUE(filter.matchTable(full)) << "a table without the switch is not judged by group";

    filter.setPotType('F');
    EXPECT_FALSE(filter.matchTable(full)) << "pot types count without advanced options";
}

TEST_F(UtilsTest, AdvancedTableCriteria)
{
    // The second of the three hide flags is the one for full tables.
    TTFilterTables filter("", false, '_', false, true, false);
    filter.m_useAdvancedOptions = true;
    CTableInfo t = filterTable(1, "Main", 100);
    t.m_plrs = 6;
    EXPECT_FALSE(filter.matchTable(t)) << "all seats taken";
    t.m_plrs = 5;
    EXPECT_TRUE(filter.matchTable(t)) << "one seat free";

    // The two flags trade places, so a table with no players can be refused only for being empty.
    filter.m_hideFull = false;
    filter.m_hideEmpty = true;
    t.m_plrs = 0;
    EXPECT_FALSE(filter.matchTable(t));
    t.m_plrs = 1;
    EXPECT_TRUE(filter.matchTable(t));

    // The base stake must equal the small blind, 100 here; neither a lower stake nor the big blind
    // of 200 would do.
    filter.m_baseStake = 50;
    EXPECT_FALSE(filter.matchTable(t));
    filter.m_baseStake = 100;
    EXPECT_TRUE(filter.matchTable(t));

    filter.m_potTypeAdvancedOption = 'P';
    EXPECT_FALSE(filter.matchTable(t));
    t.m_potType = 'P';
    EXPECT_TRUE(filter.matchTable(t));

    // The table has passed all other criteria by now, so the refusal comes from the play money
    // flag alone.
    filter.m_hidePlayMoney = true;
    t.m_moneyType = 'P';
    EXPECT_FALSE(filter.matchTable(t));
}

TEST_F(UtilsTest, MoneyTypeAndActiveOptions)
{
    TTFilterTables filter("", true, 'R', false, false, false);
    EXPECT_TRUE(filter.matchTable(filterTable(1, "a", 100, 'R')));
    EXPECT_FALSE(filter.matchTable(filterTable(1, "a", 100, 'E')));

    // Filtering by money type alone does not count as an active option either.
    EXPECT_FALSE(filter.hasActiveOptions());
    filter.setPotType('F');
    filter.setStakesType(2);
    filter.setMinBuyInType(2);
    filter.m_groupActivity = 2;
    filter.m_nameFilter = "x";
    EXPECT_FALSE(filter.hasActiveOptions()) << "these do not make a table filter active";
    filter.m_baseStake = 1;
    EXPECT_TRUE(filter.hasActiveOptions());

    filter.m_hideFull = true;
    // Clears the selections but spares the name and the hide flags. The advanced switch follows
    // from what is left, so m_hideFull keeps it on.
    filter.reset();
    EXPECT_EQ(filter.m_baseStake, 0);
    EXPECT_TRUE(filter.m_potTypes.empty());
    EXPECT_TRUE(filter.m_minBuyInTypes.empty());
    EXPECT_EQ(filter.m_nameFilter, "x");
    EXPECT_TRUE(filter.m_useAdvancedOptions) << "the hide flag stays, so the filter stays active";
}

TEST_F(UtilsTest, NamesMatchIgnoringCase)
{
    const struct
    {
        const char* name;
        const char* text;
        bool found;
    } cases[] = {
        {"Big hold'em table", "HOLD", true},
        {"Soirée d'été", "ÉTÉ", true},
        {"ÉTÉ", "été", true},
        {"Plain", "plain", true},
        {"Omaha", "hold", false},
        {"anything", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameContains(c.name, c.text), c.found) << c.name << " / " << c.text;

    TTFilterTables filter("", false, '_', false, false, false);
    filter.m_nameFilter = "HOLD";
    EXPECT_TRUE(filter.matchTable(filterTable(1, "Big hold'em table", 100)));
    EXPECT_FALSE(filter.matchTable(filterTable(2, "Omaha", 100)));
}

// When no rate is positive, the minimum buy-in is the big blind and the class bounds are
// the plain big-blind bounds.
TEST_F(UtilsTest, MinimumBuyInClassesWithoutRates)
{
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(
        document, "<table-cash-table><table-cash-item name=\"Default\" default-min-rate=\"0\" "
                  "default-max-rate=\"-1\"/></table-cash-table>");
    // The rates must be in place before initDefaults, which works out the ranges from them.
    model.m_cash.configure(lum::base::xml::CXmlElem::root(document));

    TTFilterTables filter("", false, '_', false, false, false);
    // Class 2 for 'P' runs from 2000 up to, but not including, 20000. With no positive rate the
    // big blind is compared with these bounds directly, so 2000 passes while 1999 and 20000 fall
    // into the neighbouring classes.
    filter.setMinBuyInType(2);
    // Needed after each change to the chosen classes: matching uses the ranges prepared here, not
    // the configuration itself.
    filter.initDefaults();
    CTableInfo potLimit = filterTable(1, "a", 1000);
    potLimit.m_potType = 'P';
    potLimit.m_bigBlind = 2000;
    EXPECT_TRUE(filter.matchTable(potLimit));
    potLimit.m_bigBlind = 20000;
    EXPECT_FALSE(filter.matchTable(potLimit)) << "class 1";
    potLimit.m_bigBlind = 1999;
    EXPECT_FALSE(filter.matchTable(potLimit)) << "class 3";
    CTableInfo scoring = potLimit;
    scoring.m_potType = 'O';
    scoring.m_bigBlind = 2000;
    // A pot type without ranges is refused, not let through, as long as a class is chosen.
    EXPECT_FALSE(filter.matchTable(scoring)) << "no ranges for pot type 'O'";

    filter.setMinBuyInType(7);
    filter.initDefaults();
    potLimit.m_bigBlind = 2000;
    EXPECT_FALSE(filter.matchTable(potLimit)) << "a class outside 1 to 4 matches nothing";

    // Without a chosen class there is nothing to prepare, and the ranges of the earlier choice are
    // dropped.
    filter.m_minBuyInTypes.clear();
    filter.initDefaults();
    EXPECT_TRUE(filter.m_minBuyInRanges.empty());
}

// With the configuration's default rate of 10 big blinds, every bound and the table's own
// minimum buy-in are scaled alike.
TEST_F(UtilsTest, MinimumBuyInClassesWithRates)
{
    TTFilterTables filter("", false, '_', false, false, false);
    // Class 4 ends where the second range begins, at 2000. A big blind of 100 gives a minimum
    // buy-in of 100 × 10 = 1000 and passes; 200 gives 2000, which already belongs to the next
    // class.
    filter.setMinBuyInType(4);
    filter.initDefaults();
    // Asserted first because the at() call below would throw if the pot type had no ranges.
    ASSERT_EQ(filter.m_minBuyInRanges.count('U'), 1u);
    EXPECT_EQ(filter.m_minBuyInRanges.at('U')[1], (TTFilterTables::Range{2000, 20000}));
    CTableInfo t = filterTable(1, "a", 50);
    t.m_bigBlind = 100;
    EXPECT_TRUE(filter.matchTable(t));
    t.m_bigBlind = 200;
    EXPECT_FALSE(filter.matchTable(t));
}

TEST_F(UtilsTest, PlayerTablesNeedTheirIds)
{
    TTFilterPlayerTables filter("", false, '_', false, false, false);
    const CTableInfo t = filterTable(7, "a", 100);
    // Unlike the criteria sets, where empty means any, an empty id set means that the player has
    // no tables.
    EXPECT_FALSE(filter.matchTable(t)) << "an empty id set passes nothing";
    filter.setTableIds({3, 7});
    EXPECT_TRUE(filter.matchTable(t));
    // Replaces the earlier ids, so 7 no longer passes.
    filter.setTableIds({3});
    EXPECT_FALSE(filter.matchTable(t));
}

TEST_F(UtilsTest, GameTypeChoosesTheTableFilter)
{
    // Addresses are compared because the choice must yield the shared filter object itself, not an
    // equal copy.
    EXPECT_EQ(&tablesFilterForGameType(0), &tablesFilter());
    EXPECT_EQ(&tablesFilterForGameType('H'), &tablesFilter());
    EXPECT_EQ(&tablesFilterForGameType('N'), &chineseTablesFilter());
    for (int32_t gameType : {'F', 'I', 'L', 'M', 'U'})
        EXPECT_EQ(&tablesFilterForGameType(gameType), &chineseOFTablesFilter()) << char(gameType);
    EXPECT_EQ(allTablesFilters().size(), 3u);
    EXPECT_EQ(stakesTypeChoices(true), (std::vector<int32_t>{0, 4, 3, 2, 1}));

    // The getter returns a reference, so the assignment changes the live choice; storing it takes
    // the separate save call.
    tablesGameType() = 'N';
    saveTablesGameType();
    EXPECT_EQ(&currentTablesFilter(), &chineseTablesFilter());
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/TablesGameType", 0), 'N');
    // "All games" is saved too, and stays the choice.
    tablesGameType() = 0;
    saveTablesGameType();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/TablesGameType", -1), 0);
    EXPECT_EQ(tablesGameType(), 0);
    EXPECT_EQ(&currentTablesFilter(), &tablesFilter());
}

} // namespace
