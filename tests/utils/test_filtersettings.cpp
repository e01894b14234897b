// Saved filter choices: keys, list forms, older keys, defaults and the money type rules.
#include "clientcore/appmanager/cappmanager.h"
#include "config/valueconverters.h"
#include "utils/clobbyfilteradapter.h"
#include "utils/ttfiltertournaments.h"
#include "utilsfixture.h"

namespace
{

using namespace Poker::utils;
using Poker::cc::CAppSettings;
using utilstest::str;
using utilstest::UtilsTest;

class FilterSettings : public UtilsTest
{
protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand. The
    // converters come before any filter exists because saved lists use names such as "gt.holdem"
    // in place of codes.
    void SetUp() override
    {
        UtilsTest::SetUp();
        Poker::setDefaultConverters();
    }
    // Each helper makes its own short-lived CAppSettings; they all work on the same stored values.
    std::string stored(const char* key) const { return str(CAppSettings().getString(key)); }
    bool has(const char* key) const { return CAppSettings().contains(key); }
    void store(const char* key, const char* value) { CAppSettings().setString(key, value); }
};

TEST_F(FilterSettings, KeysAndListForms)
{
    {
        TTFilterTables filter("Tables", false, '_', false, false, false);
        filter.m_hideFull = true;
        filter.addGameType('O');
        filter.addGameType('H');
        filter.addStakesType(3);
        filter.addStakesType(1);
        filter.addMaxPlayers(9);
        filter.addMinBuyInType(2);
        // Larger than 32 bits can hold, so the round trip fails if the stake is narrowed on its
        // way to or from the settings.
        filter.m_baseStake = 5000000000LL;
        filter.save();
    }
    EXPECT_TRUE(CAppSettings().getBool("Filters/Tables/HideFull", false));
    // Lists are written in the order of the set, not of adding: 'H' before 'O' and 1 before 3,
    // with a semicolon after each piece, the last included.
    EXPECT_EQ(stored("Filters/Tables/GameTypes"), "gt.holdem;gt.omaha;");
    EXPECT_EQ(stored("Filters/Tables/StakeTypes"), "1;3;");
    EXPECT_EQ(stored("Filters/Tables/MaxPlayersSet"), "9;");
    EXPECT_EQ(stored("Filters/Tables/MinBuyInTypes"), "2;");
    EXPECT_FALSE(has("Filters/Tables/PotTypes")) << "an empty set writes no list";

    // The constructor has already read the saved choices, so no load call is needed for these
    // keys.
    TTFilterTables again("Tables", false, '_', false, false, false);
    EXPECT_TRUE(again.m_hideFull);
    EXPECT_EQ(again.m_gameTypes, (std::set<int32_t>{'H', 'O'}));
    EXPECT_EQ(again.m_stakeTypes, (std::set<int32_t>{1, 3}));
    EXPECT_EQ(again.m_maxPlayers, (std::set<uint64_t>{9}));
    EXPECT_EQ(again.m_baseStake, 5000000000LL);
}

TEST_F(FilterSettings, OlderStakesKeyIsReadAndReplaced)
{
    // The older form holds a single value. Loading turns it into a set of one, and saving writes
    // the list and removes the older key, so the two cannot disagree later.
    CAppSettings().setInt("Filters/Tables/StakesType", 2);
    TTFilterTables filter("Tables", false, '_', false, false, false);
    EXPECT_EQ(filter.m_stakeTypes, (std::set<int32_t>{2}));
    filter.save();
    EXPECT_EQ(stored("Filters/Tables/StakeTypes"), "2;");
    EXPECT_FALSE(has("Filters/Tables/StakesType"));

    // The two tournament filters each had their own name for the older key.
    CAppSettings().setInt("Filters/SitAndGoTournaments/SngStakesType", 3);
    CAppSettings().setInt("Filters/Tournaments/ScheduledStakesType", 1);
    EXPECT_EQ(sitAndGoTournamentsFilter().m_stakeTypes, (std::set<int32_t>{3}));
    EXPECT_EQ(tournamentsFilter().m_stakeTypes, (std::set<int32_t>{1}));
}

TEST_F(FilterSettings, BadPiecesAreSkipped)
{
    // 82 is the code of 'R' and the only piece kept. 97 is 'a', which is refused as a state, and 0
    // and "x" are no usable codes. One bad piece does not cost the rest of the list.
    store("Filters/Tournaments/TournamentStatesEx", "97;82;0;x");
    store("Filters/Tournaments/GameTypes", "gt.holdem;gt.nonsense;;default;");
    CAppSettings().setInt("Filters/Tournaments/PotTypeAdvancedOption", -1);
    TTFilterTournaments filter("Tournaments", false, '_', false, false);
    EXPECT_EQ(filter.m_tournamentStates, (std::set<int32_t>{'R'}));
    EXPECT_EQ(filter.m_gameTypes, (std::set<int32_t>{'H'}));

    // A negative option is read as 0, meaning no pot type chosen.
    CAppSettings().setInt("Filters/Tables/PotTypeAdvancedOption", -1);
    TTFilterTables tables("Tables", false, '_', false, false, false);
    EXPECT_EQ(tables.m_potTypeAdvancedOption, 0);

    CAppSettings().setInt("Filters/Tournaments/TournamentStateEx", 'a');
    // With the list gone, only the older single key is left to load from, and it follows the same
    // rule about 'a'.
    CAppSettings().remove("Filters/Tournaments/TournamentStatesEx");
    TTFilterTournaments older("Tournaments", false, '_', false, false);
    EXPECT_TRUE(older.m_tournamentStates.empty()) << "'a' is never stored";
}

TEST_F(FilterSettings, EmptySetRemovesBothKeys)
{
    CAppSettings().setUInt("Filters/Tables/GameType", 'H');
    store("Filters/Tables/GameTypes", "gt.omaha;");
    TTFilterTables filter("Tables", false, '_', false, false, false);
    EXPECT_EQ(filter.m_gameTypes, (std::set<int32_t>{'O'})) << "the list wins over the older key";
    // An emptied set must remove the older key too. Otherwise the next load would find no list,
    // fall back to that key and bring 'H' back.
    filter.m_gameTypes.clear();
    filter.save();
    EXPECT_FALSE(has("Filters/Tables/GameTypes"));
    EXPECT_FALSE(has("Filters/Tables/GameType"));
}

TEST_F(FilterSettings, FirstRunTakesTheDefaultMoneyType)
{
    // Set before the filter is built, because the constructor takes the money type from the model
    // when nothing is saved. It overrides the arguments, which ask for none.
    model.m_moneyType = 'R';
    TTFilterTables tables("Tables", false, '_', false, false, false);
    EXPECT_TRUE(tables.m_useMoneyType);
    EXPECT_EQ(tables.m_moneyType, 'R');
    EXPECT_TRUE(tables.m_gameTypes.empty());
    EXPECT_FALSE(tables.m_useAdvancedOptions);
    EXPECT_FALSE(tables.m_hideFull);
    EXPECT_EQ(tables.m_groupActivity, 0u);

    // The same rule the other way round: the arguments ask for 'E', but the model's '_' wins and
    // switches the money type off.
    model.m_moneyType = '_';
    TTFilterTournaments tournaments("Tournaments", true, 'E', false, false);
    EXPECT_FALSE(tournaments.m_useMoneyType);
    EXPECT_EQ(tournaments.m_moneyType, '_');
}

TEST_F(FilterSettings, HandHistoryKeepsItsMoneyTypeTablesDoNot)
{
    // Differs from the 'R' saved below, so each check shows whether a filter used its saved type
    // or the model's.
    model.m_moneyType = 'E';
    {
        TTFilter history("HandHistory", true, 'R', false);
        history.save();
        TTFilterTables tables("Tables", true, 'R', false, false, false);
        tables.m_useMoneyType = true;
        tables.m_moneyType = 'R';
        tables.save();
    }
    TTFilter history("HandHistory", false, '_', false);
    history.load();
    EXPECT_TRUE(history.m_useMoneyType);
    EXPECT_EQ(history.m_moneyType, 'R');
    TTFilterTables tables("Tables", false, '_', false, false, false);
    // The saved 'R' is ignored in favour of the model's current type.
    EXPECT_EQ(tables.m_moneyType, 'E');

    {
        // Nothing is saved under this name yet, so the first value comes from the model. There is
        // no save call in this block; the destructor stores the 'R' at its end.
        TTFilterPlayerTournaments player("PlayerTournaments", false, '_', false, false);
        EXPECT_EQ(player.m_moneyType, 'E');
        player.m_useMoneyType = true;
        player.m_moneyType = 'R';
    }
    TTFilterPlayerTournaments reread("PlayerTournaments", false, '_', false, false);
    reread.load();
    EXPECT_EQ(reread.m_moneyType, 'R') << "the player's tournaments keep the saved money type";
}

TEST_F(FilterSettings, LoadingTwiceAddsNothing)
{
    store("Filters/HandHistory/StakeTypes", "1;2;");
    TTFilter filter("HandHistory", false, '_', false);
    filter.load();
    CAppSettings().remove("Filters/HandHistory/StakeTypes");
    store("Filters/HandHistory/StakeTypes", "2;");
    // Loading adds to the set and does not clear it first: 1 stays although the new list has only
    // 2, and 2 is not doubled.
    filter.load();
    EXPECT_EQ(filter.m_stakeTypes, (std::set<int32_t>{1, 2}));

    TTFilter unnamed("", false, '_', false);
    unnamed.addStakesType(4);
    unnamed.save();
    EXPECT_FALSE(has("Filters//StakeTypes"));
}

TEST_F(FilterSettings, ChineseOpenFaceDropsAndSavesPotTypes)
{
    store("Filters/ChineseOFTables/PotTypes", "pt.fixed;pt.pot-limit;");
    CAppSettings().setInt("Filters/ChineseOFTables/PotTypeAdvancedOption", 'P');
    TTFilterTables filter("ChineseOFTables", false, '_', false, false, false);
    EXPECT_EQ(filter.m_potTypes.size(), 2u);
    // The adjustment goes by the filter's name and, for this one, also saves at once. That is why
    // the stored keys change without a save call here.
    adjustNewTablesFilter(filter);
    EXPECT_TRUE(filter.m_potTypes.empty());
    EXPECT_EQ(filter.m_potTypeAdvancedOption, 0);
    EXPECT_FALSE(has("Filters/ChineseOFTables/PotTypes"));
    // The fallback of -5 proves that 0 was really written and the key not just removed.
    EXPECT_EQ(CAppSettings().getInt("Filters/ChineseOFTables/PotTypeAdvancedOption", -5), 0);
}

TEST_F(FilterSettings, PrivateAndPlayerTablesNeverHideEmpty)
{
    CAppSettings().setBool("Filters/TablesPrivate/HideEmpty", true);
    CAppSettings().setBool("Filters/TablesPrivate/UseAdvancedOptions", true);
    CAppSettings().setBool("Filters/MyTables/HideEmpty", true);
    TTFilterTables privateTables("TablesPrivate", false, '_', false, false, false);
    // Confirms that the saved flag was loaded, so the change below is the work of the adjustment.
    ASSERT_TRUE(privateTables.m_hideEmpty);
    adjustNewTablesFilter(privateTables);
    EXPECT_FALSE(privateTables.m_hideEmpty);
    // Hiding empty tables was the only active option, so the advanced switch goes off with it,
    // even though it was saved as on.
    EXPECT_FALSE(privateTables.m_useAdvancedOptions);
    TTFilterPlayerTables mine("MyTables", false, '_', false, false, false);
    adjustNewTablesFilter(mine);
    EXPECT_FALSE(mine.m_hideEmpty);
    TTFilterTables plain("Tables", false, '_', false, false, false);
    plain.m_hideEmpty = true;
    // Other tables keep the choice; the rule is tied to the private and the player's tables.
    adjustNewTablesFilter(plain);
    EXPECT_TRUE(plain.m_hideEmpty);
    // The adjustment changes only the object in memory. This check must run while privateTables is
    // alive, since its destructor saves.
    EXPECT_TRUE(CAppSettings().getBool("Filters/TablesPrivate/HideEmpty", false)) << "not saved";
    // The getter's own filter reads the still stored true and has to be adjusted as well.
    EXPECT_FALSE(privateTablesFilter().m_hideEmpty) << "the getter adjusts";
}

TEST_F(FilterSettings, SitAndGoTypeIsSaved)
{
    {
        TTFilterSitAngGoTournaments filter("SitAndGoTournaments", false, '_', false, false);
        filter.m_sngType = 3;
        filter.addScheduledType(3);
    }
    EXPECT_EQ(CAppSettings().getInt("Filters/SitAndGoTournaments/SngType", 0), 3) << "the destructor saves";
    EXPECT_EQ(stored("Filters/SitAndGoTournaments/ScheduledTypes"), "3;");
    TTFilterSitAngGoTournaments reread("SitAndGoTournaments", false, '_', false, false);
    // The type is among the keys that need an explicit load call after construction; until then it
    // has its default of 0.
    EXPECT_EQ(reread.m_sngType, 0) << "the constructor loads the tournament keys only";
    reread.load();
    EXPECT_EQ(reread.m_sngType, 3);
    EXPECT_EQ(reread.m_scheduledTypes, (std::set<int32_t>{3}));
}

} // namespace

namespace
{

// The lobby's filters registered with the manager read their saved choices first: a money-type
// change from the manager keeps them, and the lobby lists filter by the new money type.
TEST_F(FilterSettings, RegisteredFiltersKeepTheirSavedChoices)
{
    // Declared before the registration so that it is destroyed after it, as the registration
    // refers to it.
    Poker::cc::CAppManager manager(nullptr);
    store("Filters/Tables/HideFull", "true");
    {
        CLobbyFilterRegistration registration(manager);
        ASSERT_EQ(registration.tableFilters().size(), 3u);
        ASSERT_EQ(registration.tournamentFilters().size(), 4u);
        // The adapters expose the base type, hence the casts. Equal addresses show that they wrap
        // the lobby's shared filters, so a change through an adapter reaches the lists.
        EXPECT_EQ(&registration.tableFilters()[0]->filter(), static_cast<TTFilter*>(&tablesFilter()));
        EXPECT_EQ(&registration.tournamentFilters()[0]->filter(),
                  static_cast<TTFilter*>(&tournamentsFilter()));
        EXPECT_TRUE(tablesFilter().m_hideFull) << "read before any change";
        // From here on the test uses only the interface that the manager sees.
        Poker::cc::IAppLobbyFilter& tables = *registration.tableFilters()[0];
        tables.setMoneyType('E');
        tables.setUsesMoneyType(true);
        // Saving writes all of the filter's choices. Had the stored ones not been read first, the
        // default for HideFull would now overwrite the saved true.
        tables.save();
    }
    EXPECT_EQ(stored("Filters/Tables/HideFull"), "true");
    EXPECT_EQ(CAppSettings().getInt("Filters/Tables/MoneyType", 0), 'E');
    // The registration is gone by now, yet the shared filter keeps the money type that was set
    // through it.
    EXPECT_TRUE(tablesFilter().matchMoneyType('E'));
    EXPECT_FALSE(tablesFilter().matchMoneyType('R'));
}

} // namespace
