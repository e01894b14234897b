// The main menu's filter pages (offscreen): the ring-table page and its value pages, the
// tournament and sit-and-go summaries and their value pages, each pushed on a navigation controller
// in the host; the filter operations they share: saving, announcing, value lists, currencies and
// the stake statistics.
#include "mainmenufilterfixture.h"

#include "forms_mobile/cmainmenupanelimpl.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "utils/pokerformatter.h"

namespace formstest
{
namespace
{

using Poker::forms::IMainMenuPanel;
namespace utils = Poker::utils;

// --- shared operations ---------------------------------------------------------------------------

TEST_P(MainMenuFilters, AnnouncingSetsTheActiveFlagSavesAndPostsOnceAndNoChangeIsSilent)
{
    // The table speed page is opened because its rows mirror the timeouts set below, so the check
    // on row 3 can prove that the rows refresh without a click.
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesTableSpeed);
    ASSERT_NE(menu, nullptr);
    utils::TTFilterTables& filter = utils::tablesFilter();
    // Clears the trace of earlier saves, so saved() tells only of writes made after this point. It
    // does not empty the list of posted numbers; reading posted() does that.
    unmark(filter);
    // Any on an empty set, "_" with the flag off, stakes unchanged: nothing saved, nothing posted.
    menu->toggleRingTablesBaseTimeout(0);
    menu->toggleRingTablesPotType(0);
    menu->setRingTablesMoneyType('_');
    // The false flag makes the call a no-op even though 100 differs from the stored stake of 0, so
    // m_baseStake must still be 0 afterwards.
    menu->setRingTablesStakes(100, false);
    EXPECT_FALSE(saved(filter));
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(filter.m_baseStake, 0);

    // Adding the timeout 8 leaves a set that is not empty, which turns m_useAdvancedOptions on.
    // The later toggle with 0 empties the set, turns the flag off and posts once more.
    menu->toggleRingTablesBaseTimeout(8);
    EXPECT_TRUE(filter.m_useAdvancedOptions);
    EXPECT_TRUE(saved(filter));
    EXPECT_EQ(posted(), std::vector<int>{63});
    EXPECT_TRUE(checked(menu, 3)) << "the rows refreshed";
    menu->toggleRingTablesBaseTimeout(0);
    EXPECT_FALSE(filter.m_useAdvancedOptions);
    EXPECT_EQ(posted(), std::vector<int>{63});
}

TEST_P(MainMenuFilters, CurrenciesListPlayMoneyWithoutItsFlagAndNeverChipsOrNone)
{
    // Being active and real money is not enough: '_' stands for no choice at all in the money type
    // filter, so listing it would double the first row.
    sources.currencyList.push_back(currency('_', kActive | kRealMoney, "None"));
    sources.currencyList.push_back(currency('A', kRealMoney, "Inactive"));
    // Tables may be created in it (flag value 2), but it is no real-money type (0x200): not listed.
    sources.currencyList.push_back(
        currency('f', kActive | Poker::CCurrencyInfo::flagAllowTableCreation, "Tables"));
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesMT);
    ASSERT_NE(menu, nullptr);
    // The page puts its "any" row ahead of this list, so two currencies give three rows and
    // currency i sits on row i + 1.
    EXPECT_EQ(menu->currencies(), (std::vector<int32_t>{'P', 'R'}));
    EXPECT_EQ(titles(menu),
              (std::vector<std::string>{text("common-string.any-value"), "Play chips", "Dollar"}));
    EXPECT_EQ(checks(menu), (std::vector<bool>{true, false, false}));
}

TEST_P(MainMenuFilters, StakeStatisticsCountSeatsInOrderThenTheActionTables)
{
    const int64_t s = 50;
    sources.lowBets = {25, s};
    // The two 'H' tables with 6 seats at stake 50 add up to 3 + 4 = 7 players. The 'P' table with
    // 5 players must stay out, otherwise the sum would be 12. The table at 25 has no players but
    // still yields an entry with a count of 0.
    sources.tables = {cashTable('H', s, 6, 3), cashTable('H', s, 9, 2), cashTable('H', s, 6, 4),
                      cashTable('H', s, 6, 5, 'P'), cashTable('H', 25, 6, 0)};
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesBetsNumPlayers);
    ASSERT_NE(menu, nullptr);
    using Stat = IMainMenuPanel::StakesStatistics;
    // Entries are stake, seats, players and the action flag. They run by stake first and by seats
    // within a stake, whatever the order of the tables.
    EXPECT_EQ(menu->stakesStatistics(),
              (std::vector<Stat>{{25, 6, 0, false}, {s, 6, 7, false}, {s, 9, 2, false}}));

    // A big blind of 200 at rate 5.0 (the second rate of its entry) makes an action table.
    configureFrom(sources.cash, R"(<table-cash-table>
        <table-cash-item name="Default" default-min-rate="20" default-max-rate="100">
          <cash-entry pot-type="pt.unlimited" bb-from="200" bb-to="200" min-rate="1" max-rate="5"/>
        </table-cash-item></table-cash-table>)");
    // The configured entry is for unlimited games and is looked up by the filter's pot type, so
    // without 'U' here the table added next would not count as an action table.
    utils::tablesFilter().m_potTypes = {'U'};
    sources.tables.push_back(cashTable('H', 100, 6, 4));
    // Dropping 25 from the low bets removes its entry from the statistics although its table is
    // still in the source list.
    sources.lowBets = {s, 100};
    // Changing the sources sends no notification, so the statistics have to be collected again by
    // hand.
    menu->collectStakesStatistics();
    // Action tables are gathered without regard to seats, so their entry carries 0 seats: stake
    // 100, 4 players, flag true. It stands after the entries that are split by seats.
    EXPECT_EQ(menu->stakesStatistics(),
              (std::vector<Stat>{{s, 6, 7, false}, {s, 9, 2, false}, {100, 0, 4, true}}));
}

// --- the tournament and sit-and-go pages ---------------------------------------------------------

TEST_P(MainMenuFilters, TheTournamentSummaryShowsTheFilterAndLeadsToItsPages)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpTournaments);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 4);
    const std::string any = text("common-string.any-value");
    EXPECT_EQ(right(menu, 0), any);
    EXPECT_EQ(right(menu, 1), any);
    EXPECT_EQ(right(menu, 2), text("dlg.table-blinds-panel.chk-all"));
    EXPECT_FALSE(checked(menu, 3));
    EXPECT_EQ(cellText(menu, 1), text("dlg.main-menu-panel.home-games-cashgames.limits"));

    utils::TTFilterTournaments& filter = utils::tournamentsFilter();
    // The values are given out of order on purpose. The filter keeps them in sorted sets, so the
    // summary follows the character codes: 'H' (72) before 'O' (79), and below 'F' before 'U',
    // giving "F, NL".
    filter.m_gameTypes = {'O', 'H'};
    filter.m_potTypes = {'U', 'F'};
    // Stake type 2 is the high class and 4 the low one, so the sorted set puts "high" before "low"
    // in the summary, the reverse of the order on the value page.
    filter.m_stakeTypes = {4, 2};
    // The filter was changed directly and no notification was sent, so the row texts must come
    // from the filter's present state and not from a copy made when the page opened.
    EXPECT_EQ(right(menu, 0), text("dlg.main-menu-panel.home-games-cashgames.game-type.gt.holdem") + "\n" +
                                  text("dlg.main-menu-panel.home-games-cashgames.game-type.gt.omaha"));
    EXPECT_EQ(right(menu, 1), "F, NL");
    EXPECT_EQ(right(menu, 2),
              text("dlg.table-blinds-panel.chk-high") + ", " + text("dlg.table-blinds-panel.chk-low"));
    // With these two game types the limits are scoring methods, so the row takes another title
    // while its place and the page it leads to stay the same.
    filter.m_gameTypes = {'F', 'N'};
    EXPECT_EQ(cellText(menu, 1), text("dlg.main-menu-panel.home-games-cashgames.scoring-method"));
    // The scoring title's page is still titled limits.
    click(menu, 1);
    ASSERT_TRUE(idle(menu));
    ASSERT_EQ(top()->page(), IMainMenuPanel::mpTournamentsPT);
    EXPECT_EQ(str(stack()->topInfo()->m_title), text("dlg.main-menu-panel.home-games-cashgames.limits"));
}

TEST_P(MainMenuFilters, ShowOnlyRegisteringTwiceSavesTwiceAndTheTwoFiltersStayApart)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpSitAndGo);
    ASSERT_NE(menu, nullptr);
    utils::TTFilterSitAngGoTournaments& sitAndGo = utils::sitAndGoTournamentsFilter();
    for (bool expected : {true, false})
    {
        // Done again in both rounds, so the save that switches the flag off is proved on its own
        // and not by what the first round left behind.
        unmark(sitAndGo);
        click(menu, 3);
        EXPECT_EQ(sitAndGo.m_showReg, expected);
        EXPECT_TRUE(saved(sitAndGo));
        EXPECT_EQ(posted(), std::vector<int>{64});
        EXPECT_EQ(checked(menu, 3), expected);
        // Both summaries have a row for this flag, and a click on the sit-and-go page must not
        // reach the tournament filter.
        EXPECT_FALSE(utils::tournamentsFilter().m_showReg);
    }
    EXPECT_EQ(cellText(menu, 2), text("dlg.mainlobby.sitandgo-grid.hdr.buy-in"));
    sitAndGo.m_gameTypes = {'H'};
    // Opening the tournament summary on top of the sit-and-go one shows the separation in the
    // other direction: 'H' was set for sit-and-go, yet the first row here still reads "any".
    ASSERT_NE(top()->openPanel(IMainMenuPanel::mpTournaments, "T", "", false), nullptr);
    EXPECT_EQ(right(top(), 0), text("common-string.any-value"));
}

TEST_P(MainMenuFilters, TournamentValuePagesOfferTheirValuesAndEachChangeSavesAndPostsOnce)
{
    utils::TTFilterTournaments& filter = utils::tournamentsFilter();
    IMainMenuPanel* games = openRing(IMainMenuPanel::mpTournamentsGT);
    ASSERT_NE(games, nullptr);
    // One "any" row and 25 game types. The clicks below rely on 'H' being row 1 and 'O' row 2.
    ASSERT_EQ(rows(games), 26);
    EXPECT_EQ(cellText(games, 0), text("common-string.any-value"));
    EXPECT_EQ(cellText(games, 2), text("dlg.main-menu-panel.home-games-cashgames.game-type.gt.omaha"));
    EXPECT_EQ(cellText(games, 3), "Omaha H/L") << "the converter's text without a skin text";
    click(games, 1);
    click(games, 2);
    EXPECT_EQ(filter.m_gameTypes, (std::set<int32_t>{'H', 'O'}));
    EXPECT_EQ(checks(games)[0], false);
    // The "any" row empties the whole set in one step, so three clicks give three posts. Clicking
    // it again on an empty set is no change and must neither save nor post.
    click(games, 0);
    EXPECT_TRUE(filter.m_gameTypes.empty());
    EXPECT_EQ(posted(), (std::vector<int>{64, 64, 64}));
    unmark(filter);
    click(games, 0);
    EXPECT_FALSE(saved(filter));
    EXPECT_TRUE(posted().empty());

    ASSERT_NE(games->openPanel(IMainMenuPanel::mpTournamentsPT, "Limits", "", false), nullptr);
    IMainMenuPanel* limits = top();
    EXPECT_EQ(titles(limits),
              (std::vector<std::string>{text("common-string.any-value"), "Fixed", "Pot Limit", "No Limit"}));
    for (int row : {1, 2, 3})
        click(limits, row);
    EXPECT_EQ(filter.m_potTypes, (std::set<int32_t>{'F', 'P', 'U'}));
    filter.m_potTypes.clear();
    // The open limits page is reused: once the game type is 'F' the same three rows offer scoring
    // methods and store 'O', 'T' and 'W' instead of 'F', 'P' and 'U'.
    filter.m_gameTypes = {'F'};
    EXPECT_EQ(titles(limits),
              (std::vector<std::string>{text("common-string.any-value"), "1-6", "2-4", "2-6"}));
    for (int row : {1, 2, 3})
        click(limits, row);
    EXPECT_EQ(filter.m_potTypes, (std::set<int32_t>{'O', 'T', 'W'}));
    // Two rounds of three clicks make six posts. Clearing and setting the filter's sets directly
    // in between adds none.
    EXPECT_EQ(posted().size(), 6u);

    ASSERT_NE(limits->openPanel(IMainMenuPanel::mpTournamentsBuyIn, "Buy-in", "", false), nullptr);
    IMainMenuPanel* buyIn = top();
    EXPECT_EQ(titles(buyIn), (std::vector<std::string>{text("dlg.table-blinds-panel.chk-all"),
                                                       text("dlg.table-blinds-panel.chk-low"),
                                                       text("dlg.table-blinds-panel.chk-medium"),
                                                       text("dlg.table-blinds-panel.chk-high"),
                                                       text("dlg.table-blinds-panel.chk-ultra")}));
    click(buyIn, 1);
    // The first row below "all" is the low class, which is stored as 4, so a row number must not
    // be taken for the stored value.
    EXPECT_EQ(filter.m_stakeTypes, std::set<int32_t>{4});
    EXPECT_EQ(posted(), std::vector<int>{64});

    ASSERT_NE(buyIn->openPanel(IMainMenuPanel::mpTournamentsMT, "Currency", "", false), nullptr);
    IMainMenuPanel* money = top();
    ASSERT_EQ(rows(money), 3);
    click(money, 2);
    EXPECT_TRUE(filter.m_useMoneyType);
    EXPECT_EQ(filter.m_moneyType, 'R');
    EXPECT_EQ(checks(money), (std::vector<bool>{false, false, true}));
    unmark(filter);
    // A currency is a single choice, not a toggle: clicking the chosen one again keeps it and
    // writes nothing. Only the "any" row takes it back.
    click(money, 2);
    EXPECT_FALSE(saved(filter)) << "the chosen currency again";
    click(money, 0);
    EXPECT_FALSE(filter.m_useMoneyType);
    EXPECT_EQ(filter.m_moneyType, '_');
    // The default passed here is 0, so reading '_' proves that the reset was written to the
    // settings and not just made in memory.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/Tournaments/MoneyType", 0), '_');
    // Three clicks but two posts, one for choosing 'R' and one for going back to "any". The
    // repeated click in the middle is silent.
    EXPECT_EQ(posted(), (std::vector<int>{64, 64}));
}

TEST_P(MainMenuFilters, SitAndGoPlayersAndSpeedPages)
{
    utils::TTFilterSitAngGoTournaments& filter = utils::sitAndGoTournamentsFilter();
    IMainMenuPanel* players = openRing(IMainMenuPanel::mpSitAndGoNumPlayers);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(titles(players), (std::vector<std::string>{text("common-string.any-value"), "2", "6", "9"}));
    click(players, 2);
    EXPECT_EQ(filter.m_maxPlayers, std::set<uint64_t>{6});
    // Seat counts exist in both tournament filters, so this makes sure the click on row 2, which
    // stores 6, went to the sit-and-go one alone.
    EXPECT_EQ(utils::tournamentsFilter().m_maxPlayers.size(), 0u);
    ASSERT_NE(players->openPanel(IMainMenuPanel::mpSitAndGoSpeed, "Speed", "", false), nullptr);
    IMainMenuPanel* speed = top();
    EXPECT_EQ(titles(speed),
              (std::vector<std::string>{text("common-string.any-value"), "Fast", "Normal", "Slow"}));
    click(speed, 3);
    // Rows show words while the filter stores timeouts: the slow row, number 3, stands for 8.
    EXPECT_EQ(filter.m_baseTimeouts, std::set<uint32_t>{8});
    EXPECT_EQ(posted(), (std::vector<int>{64, 64}));
}

// --- the ring-table page -------------------------------------------------------------------------

TEST_P(MainMenuFilters, TheRingPageSumsUpTheFilterForTheCurrentGameType)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTables);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 6);
    EXPECT_EQ(right(menu, 0), text("dlg.mainlobby.btn-gt-all"));
    utils::TTFilterTables& filter = utils::tablesFilter();
    filter.m_gameTypes = {79, 72};
    // Here each game name ends with a line break, the last one included. The tournament summary
    // puts breaks only between the names, so the two expected texts differ.
    EXPECT_EQ(right(menu, 0), text("dlg.main-menu-panel.home-games-cashgames.game-type.gt.holdem") + "\n" +
                                  text("dlg.main-menu-panel.home-games-cashgames.game-type.gt.omaha") + "\n");
    filter.m_potTypes = {70, 85};
    filter.m_maxPlayers = {6, 2};
    EXPECT_EQ(right(menu, 1), "F, NL");
    EXPECT_EQ(right(menu, 3), "2, 6");

    // Chinese poker: scoring titles; the open-face family and mixed games have no limits row.
    struct Case
    {
        // The current game type as its character code: 78 is 'N', 72 'H', 70 'F' and 35 '#'. A
        // null limitsTitle means that the page has no limits row for that type.
        int32_t gameType;
        int rowCount;
        const char* limitsTitle;
        const char* betsTitle;
    };
    for (const Case& c : {Case{78, 6, "scoring-method", "unit-cost"}, Case{72, 6, "limits", "bets"},
                          Case{70, 5, nullptr, "unit-cost"}, Case{35, 5, nullptr, "bets"}})
    {
        utils::tablesGameType() = c.gameType;
        // Assigning the game type through the reference tells nobody, and the number of rows
        // depends on it, so the page needs this notification to rebuild them.
        notify(menu, Poker::cdm::CNotification::ntListFiltersChanged);
        ASSERT_EQ(rows(menu), c.rowCount) << c.gameType;
        const std::string prefix = "dlg.main-menu-panel.home-games-cashgames.";
        if (c.limitsTitle != nullptr)
        {
            EXPECT_EQ(cellText(menu, 1), text((prefix + c.limitsTitle).c_str())) << c.gameType;
        }
        // The bets row is found from the end because the missing limits row moves it up: 6 - 4 = 2
        // with limits, 5 - 4 = 1 without.
        EXPECT_EQ(cellText(menu, c.rowCount - 4), text((prefix + c.betsTitle).c_str())) << c.gameType;
    }
}

TEST_P(MainMenuFilters, HideFullTwiceLeavesTheFilterButWritesAndPostsTwice)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTables);
    ASSERT_NE(menu, nullptr);
    utils::TTFilterTables& filter = utils::tablesFilter();
    for (bool expected : {true, false})
    {
        unmark(filter);
        click(menu, 4);
        EXPECT_EQ(filter.m_hideFull, expected);
        // The default is the opposite of the expected value, so a setting that was never written
        // fails the check in both rounds.
        EXPECT_EQ(Poker::cc::CAppSettings().getBool("Filters/Tables/HideFull", !expected), expected);
        EXPECT_TRUE(saved(filter));
        EXPECT_EQ(posted(), std::vector<int>{63});
    }
    EXPECT_FALSE(filter.m_useAdvancedOptions);
}

// --- game types and limits -----------------------------------------------------------------------

TEST_P(MainMenuFilters, TheGameTypeFollowsASingleChoiceAndChineseMovesToItsFilter)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesGT);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 26);
    EXPECT_TRUE(checked(menu, 0));
    // One chosen game type also becomes the current one. That posts 65 ahead of the 63 for the
    // filter itself.
    click(menu, 1);
    EXPECT_EQ(utils::tablesGameType(), 72);
    EXPECT_TRUE(checked(menu, 1));
    EXPECT_FALSE(checked(menu, 0));
    EXPECT_EQ(posted(), (std::vector<int>{65, 63}));
    click(menu, 1);
    EXPECT_EQ(utils::tablesGameType(), 0);
    // The default of -1 tells a stored 0 from a missing setting.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/TablesGameType", -1), 0);
    EXPECT_TRUE(checked(menu, 0));
    click(menu, 1);
    // A second choice makes the current game type 0 again, since no single type describes the
    // filter, while the set keeps both 72 and 79.
    click(menu, 2);
    EXPECT_EQ(utils::tablesGameType(), 0);
    EXPECT_EQ(utils::tablesFilter().m_gameTypes, (std::set<int32_t>{72, 79}));
    click(menu, 0);
    EXPECT_TRUE(utils::tablesFilter().m_gameTypes.empty());
    // Reading the posts discards them, so the list checked after the next three clicks starts
    // empty.
    posted();

    // Chinese poker alone (row 18): its own filter holds it, "Tables" none.
    click(menu, 2);
    // The three clicks go from {79} to {78, 79} and then to {78}. Chinese poker is on its own only
    // after the last one, and that is when the choice moves to the other filter and leaves the
    // "Tables" set empty.
    click(menu, 18);
    click(menu, 2);
    EXPECT_EQ(utils::tablesGameType(), 78);
    EXPECT_EQ(utils::chineseTablesFilter().m_gameTypes, std::set<int32_t>{78});
    EXPECT_TRUE(utils::tablesFilter().m_gameTypes.empty());
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/TablesGameType", 0), 78);
    // The current game type changes with every click, 79, then 0, then 78, so each click posts the
    // pair 65 and 63.
    EXPECT_EQ(posted(), (std::vector<int>{65, 63, 65, 63, 65, 63}));

    ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesPT, "Limits", "", false), nullptr);
    EXPECT_EQ(titles(top()),
              (std::vector<std::string>{text("common-string.any-value"), "1-6", "2-4", "2-6"}));
    // While 78 is the current game type the limits page works on the Chinese filter too, so row 2,
    // "2-4", is stored there as 84 ('T').
    click(top(), 2);
    EXPECT_EQ(utils::chineseTablesFilter().m_potTypes, std::set<int32_t>{84});
}

TEST_P(MainMenuFilters, LimitsAddPotTypesAndTheCheckedPairSavesNothing)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesPT);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(titles(menu),
              (std::vector<std::string>{text("common-string.any-value"), "Fixed", "Pot Limit", "No Limit"}));
    // Index 4 lies past the last limits row, 3, and falls back to the "any" text. The game type is
    // an argument, so the call below gets the scoring text while the current type is still 0.
    EXPECT_EQ(str(menu->potTypeRowText(4, 72)), text("common-string.any-value"));
    EXPECT_EQ(str(menu->potTypeRowText(2, 78)), "2-4");
    utils::TTFilterTables& filter = utils::tablesFilter();
    unmark(filter);
    click(menu, 0);
    EXPECT_FALSE(saved(filter));
    click(menu, 2);
    EXPECT_EQ(filter.m_potTypes, std::set<int32_t>{80});
    EXPECT_EQ(posted(), std::vector<int>{63});

    utils::tablesGameType() = 72;
    ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesGTPT, "Games", "", false), nullptr);
    IMainMenuPanel* pairs = top();
    EXPECT_EQ(titles(pairs), (std::vector<std::string>{"Hold'em No Limit", "Pineapple Hold'em No Limit",
                                                       "Six Plus Hold'em No Limit"}));
    // A pair counts as checked when both halves match: the game type 72 set above and the pot type
    // 85 ('U') set here. Clicking it then changes neither half, so nothing is saved or posted.
    filter.m_potTypes = {85};
    EXPECT_TRUE(checked(pairs, 0));
    unmark(filter);
    click(pairs, 0);
    EXPECT_FALSE(saved(filter));
    EXPECT_TRUE(posted().empty());
    click(pairs, 1);
    EXPECT_EQ(utils::tablesGameType(), 74);
    // The second pair has the same pot type as the first and differs in the game type alone, so 65
    // is posted without a 63.
    EXPECT_EQ(posted(), std::vector<int>{65});
}

TEST_P(MainMenuFilters, MixedGameAndRunItTwiceChoicesChangeNothing)
{
    configureFrom(sources.mixed,
                  R"(<mixed-games><mixed-game name="HORSE"/><mixed-game name="8-Game"/></mixed-games>)");
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesMixedGameType);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(titles(menu), (std::vector<std::string>{text("common-string.any-value"), "HORSE", "8-Game"}));
    // A copy taken before the clicks, so that the game types can be compared with their earlier
    // state at the end.
    const utils::TTFilterTables before = utils::tablesFilter();
    unmark(before);
    for (int row = 0; row < 3; ++row)
        click(menu, row);
    ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesRunItTwiceMode, "Twice", "", false), nullptr);
    EXPECT_EQ(rows(top()), 3);
    EXPECT_EQ(cellText(top(), 0), text("common-string.run-it-twice-mode.off"));
    EXPECT_EQ(checks(top()), (std::vector<bool>{true, false, false}));
    // Every row is clicked, the checked first one included, because none of them may write a
    // setting or post.
    for (int row = 0; row < 3; ++row)
        click(top(), row);
    EXPECT_FALSE(saved(before));
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(utils::tablesFilter().m_gameTypes, before.m_gameTypes);
}

// --- stakes and seats ----------------------------------------------------------------------------

TEST_P(MainMenuFilters, StakeClassesAndSeatCounts)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTables);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesStakes, "Bets", "", false), nullptr);
    IMainMenuPanel* stakes = top();
    EXPECT_EQ(checks(stakes), (std::vector<bool>{true, false, false, false, false}));
    click(stakes, 1);
    // Rows 1 and 3 are the low and high classes, stored as 4 and 2. The summary page underneath
    // lists them by stored value, so high comes first.
    click(stakes, 3);
    EXPECT_EQ(utils::tablesFilter().m_stakeTypes, (std::set<int32_t>{2, 4}));
    EXPECT_EQ(right(menu, 2),
              text("dlg.table-blinds-panel.chk-high") + ", " + text("dlg.table-blinds-panel.chk-low"));
    unmark(utils::tablesFilter());
    click(stakes, 0);
    click(stakes, 0);
    EXPECT_TRUE(utils::tablesFilter().m_stakeTypes.empty());
    // Four clicks but three posts: two choices and the first click on "all". The second click on
    // "all" finds the set empty already.
    EXPECT_EQ(posted(), (std::vector<int>{63, 63, 63}));

    struct Case
    {
        int32_t gameType;
        // The expected titles with the "any" row first. The seat counts offered depend on the game
        // type, since some games allow fewer players at a table.
        std::vector<std::string> rows;
    };
    const std::string any = text("common-string.any-value");
    for (const Case& c : {Case{73, {any, "2", "3"}}, Case{77, {any, "2", "3"}}, Case{78, {any, "2", "4"}},
                          Case{0, {any, "2", "6", "9"}}, Case{72, {any, "2", "6", "9"}}})
    {
        utils::tablesGameType() = c.gameType;
        ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesNumPlayers, "Players", "", false), nullptr);
        // The rows are built again after the game type is set, so the titles compared belong to
        // this case.
        top()->reinitPanelItemHandlers();
        EXPECT_EQ(titles(top()), c.rows) << c.gameType;
    }
    utils::tablesGameType() = 0;
    // The page on top was built for game type 72, the last case, so it is rebuilt before its rows
    // are clicked.
    top()->reinitPanelItemHandlers();
    click(top(), 2);
    // Seat counts are toggles: the second click on "6" takes it out again, and both clicks are
    // changes that post.
    click(top(), 2);
    EXPECT_TRUE(utils::tablesFilter().m_maxPlayers.empty());
    EXPECT_EQ(posted(), (std::vector<int>{63, 63}));
}

TEST_P(MainMenuFilters, BetsPickOneSmallBlind)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesBets);
    ASSERT_NE(menu, nullptr);
    utils::TTFilterTables& filter = utils::tablesFilter();
    const std::string fifty = str(utils::formatFunds(50, 'R', true, true, false));
    const std::string hundred = str(utils::formatFunds(100, 'R', true, true, false));
    // A row shows the small and the big blind, here 50/100, while the filter stores the small
    // blind only.
    EXPECT_EQ(cellText(menu, 1), fifty + "/" + hundred);
    EXPECT_TRUE(checked(menu, 0));
    click(menu, 1);
    EXPECT_EQ(filter.m_baseStake, 50);
    EXPECT_TRUE(checked(menu, 1));
    unmark(filter);
    // Stakes are a single choice, so clicking the checked row keeps it and writes nothing. The
    // first row sets the stake back to 0, which means any.
    click(menu, 1);
    EXPECT_FALSE(saved(filter));
    click(menu, 0);
    EXPECT_EQ(filter.m_baseStake, 0);
    EXPECT_EQ(posted(), (std::vector<int>{63, 63}));
}

TEST_P(MainMenuFilters, BetsAndSeatsRowsPickAStakeWithItsSeatsAndFollowTheTablesList)
{
    sources.lowBets = {50};
    sources.tables = {cashTable('H', 50, 6, 3), cashTable('H', 50, 9, 2)};
    configureFrom(sources.cash, R"(<table-cash-table>
        <table-cash-item name="Default" default-min-rate="20" default-max-rate="100">
          <cash-entry pot-type="pt.none" bb-from="0" bb-to="1000" min-rate="1" max-rate="5"/>
        </table-cash-item></table-cash-table>)");
    // Added after the configuration and given its big blind explicitly. The three tables then hold
    // 3 + 2 + 4 = 9 players, the number in the row's text.
    sources.tables.push_back(cashTable('H', 50, 6, 4));
    sources.tables.back().m_bigBlind = 100;
    // All three are action tables at rate 5 with the filter's pot type none: one action row.
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesBetsNumPlayers);
    ASSERT_NE(menu, nullptr);
    const std::string stakes = str(utils::formatFunds(50, 'R', true, true, false)) + "/" +
                               str(utils::formatFunds(100, 'R', true, true, false));
    ASSERT_EQ(rows(menu), 1);
    EXPECT_EQ(cellText(menu, 0), stakes + " · action tables · 9 playing");
    utils::TTFilterTables& filter = utils::tablesFilter();
    // A seat count is set first to show that the action row clears it. That row covers tables of
    // every size, so a seat filter left in place would hide some of the tables it counts.
    filter.m_maxPlayers = {6};
    click(menu, 0);
    EXPECT_EQ(filter.m_baseStake, 50);
    EXPECT_TRUE(filter.m_maxPlayers.empty());
    EXPECT_TRUE(checked(menu, 0));
    unmark(filter);
    click(menu, 0);
    EXPECT_FALSE(saved(filter));
    EXPECT_EQ(posted(), std::vector<int>{63});

    // Without the action rate the seats count apart; the list follows the tables list unless a
    // list request is still pending.
    sources.cash = Poker::CTableCashTableConfig();
    sources.pending = true;
    notify(menu, Poker::cdm::CNotification::ntTablesListUpdated);
    // The tables no longer qualify as action tables, but with a request pending the notification
    // is ignored and the old single row stays.
    EXPECT_EQ(rows(menu), 1);
    sources.pending = false;
    notify(menu, Poker::cdm::CNotification::ntTablesListUpdated);
    // The same tables now split by seats: 3 + 4 = 7 players at 6 seats and 2 at 9 seats.
    ASSERT_EQ(rows(menu), 2);
    EXPECT_EQ(cellText(menu, 0), stakes + " · 6 seats · 7 playing");
    EXPECT_EQ(cellText(menu, 1), stakes + " · 9 seats · 2 playing");
    click(menu, 1);
    // A row with seats stores its seat count along with the stake, so this click sets 9 where the
    // action row had left the set empty.
    EXPECT_EQ(filter.m_maxPlayers, std::set<uint64_t>{9});
}

// --- option pages --------------------------------------------------------------------------------

TEST_P(MainMenuFilters, GroupActivitySpeedsAndGameDurations)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesGroupActivity);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 5);
    EXPECT_EQ(cellText(menu, 3), text("dlg.mainlobby.btn-group-activity-3"));
    utils::TTFilterTables& filter = utils::tablesFilter();
    unmark(filter);
    click(menu, 0);
    EXPECT_FALSE(saved(filter));
    click(menu, 3);
    // On this page the stored value equals the row number, unlike the speeds below, where rows 1
    // and 3 stand for 3 and 8.
    EXPECT_EQ(filter.m_groupActivity, 3u);
    EXPECT_EQ(posted(), std::vector<int>{63});

    ASSERT_NE(menu->openPanel(IMainMenuPanel::mpRingTablesTableSpeed, "Speed", "", false), nullptr);
    IMainMenuPanel* speed = top();
    click(speed, 1);
    click(speed, 3);
    EXPECT_EQ(filter.m_baseTimeouts, (std::set<uint32_t>{3, 8}));
    EXPECT_FALSE(checked(speed, 0));
    click(speed, 0);
    EXPECT_TRUE(filter.m_baseTimeouts.empty());
    EXPECT_EQ(posted(), (std::vector<int>{63, 63, 63}));

    ASSERT_NE(speed->openPanel(IMainMenuPanel::mpRingTablesGameDuration, "Duration", "", false), nullptr);
    IMainMenuPanel* duration = top();
    ASSERT_EQ(rows(duration), 2);
    EXPECT_EQ(cellText(duration, 0), str(utils::formatSeconds(0, host->dialog())));
    // The check above compares the row with the formatter. This one pins the text itself, so a
    // change in the formatter is noticed as well.
    EXPECT_EQ(cellText(duration, 0), "0 s");
    click(duration, 1);
    // Choosing a duration does not announce anything, so the list stays empty after the click.
    EXPECT_TRUE(posted().empty());
}

TEST_P(MainMenuFilters, TheMoneyTypePageFollowsTheCurrencyList)
{
    IMainMenuPanel* menu = openRing(IMainMenuPanel::mpRingTablesMT);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 3);
    click(menu, 1);
    EXPECT_TRUE(utils::tablesFilter().m_useMoneyType);
    EXPECT_EQ(utils::tablesFilter().m_moneyType, 'P');
    sources.currencyList.push_back(currency('A', kActive | kRealMoney, "Gold"));
    notify(menu, Poker::cdm::CNotification::ntCurrenciesUpdate);
    EXPECT_EQ(rows(menu), 4);
    // The new currency is added last to the source but listed first, because the rows follow the
    // currency codes: 'A', 'P', 'R'. The check mark must move with 'P' from row 1 to row 2.
    EXPECT_EQ(checks(menu), (std::vector<bool>{false, false, true, false}));
}

// The buy-in hooks record what they are handed.
template <typename T> class CHookedMenu : public Poker::forms::CMainMenuPanelImpl<T>
{
public:
    using Poker::forms::CMainMenuPanelImpl<T>::CMainMenuPanelImpl;
    // Replaces the base behaviour without calling it, so the test sees exactly what a click on a
    // row hands over.
    void setRingTablesMinBuyIn(int64_t amount, bool changed) override
    {
        minBuyIns.emplace_back(amount, changed);
    }
    std::vector<std::pair<int64_t, bool>> minBuyIns;
};

TEST_P(MainMenuFilters, AMinimumBuyInHandsItsAmountToTheHookAndChangesNothing)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the hook is the pages' shared logic";
    // Kept with its full type because the recorded amounts cannot be reached through
    // IMainMenuPanel. The lambda fills it in while the host receives just the panel.
    CHookedMenu<Poker::gui::CWidgetPokerPanel>* menu = nullptr;
    host->addPanel(
        [&]
        {
            menu = new CHookedMenu<Poker::gui::CWidgetPokerPanel>(
                &session, &pump, IMainMenuPanel::mpRingTablesMinBuyIn, nullptr, "");
            return menu->menuPanel();
        });
    ASSERT_NE(menu, nullptr);
    // This page is made by hand and not through openRing, so its rows are set up here before they
    // are read.
    menu->reinitPanelItemHandlers();
    utils::TTFilterTables& filter = utils::tablesFilter();
    filter.m_baseStake = 50;
    EXPECT_EQ(titles(menu), (std::vector<std::string>{"40 big blinds", "100 big blinds"}));
    const utils::TTFilterTables before = filter;
    unmark(filter);
    click(menu, 1);
    // A stake of 50 means a big blind of 100, so the row for 100 big blinds hands over 100 * 100 =
    // 10000.
    EXPECT_EQ(menu->minBuyIns, (std::vector<std::pair<int64_t, bool>>{{10000, true}}));
    EXPECT_FALSE(saved(filter));
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(filter.m_minBuyInTypes, before.m_minBuyInTypes);
}

// Runs every test above twice, once with 0 and once with 1, so an expectation changed for one back
// end has to hold for the other as well.
INSTANTIATE_TEST_SUITE_P(BackEnds, MainMenuFilters, ::testing::Values(0, 1), backEndName);

} // namespace
} // namespace formstest
