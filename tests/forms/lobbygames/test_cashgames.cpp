// The cash-games panels: the simple panel's one-button request per family, the full panel's
// stakes from the live tables, its buy-in bounds and counters, the main panel's statistics and
// the swap of its two seat panels; the spin-and-go page's tabs and watch rows.
#include "cashgamesfixture.h"

#include "forms/lobbygames/ccashgamesfullpanel.h"
#include "forms/lobbygames/ccashgamesmainpanel.h"
#include "forms/lobbygames/ccashgamessimplepanel.h"
#include "forms/lobbygames/cspinandgomainpanel.h"
#include "utils/qtpokerutils.h"

namespace spintest
{

using Poker::forms::CCashGamesFullPanel;
using Poker::forms::CCashGamesMainPanel;
using Poker::forms::CCashGamesSimplePanel;
using Poker::forms::CSpinAndGoMainPanel;
using Poker::forms::CSpinAndGoWatchPanel;

// Adds to the fixture ways to open each seat panel, to read its controls and to deliver a
// notification. The toggles counter stands in for the page that would swap the panels.
class CashGamesTest : public CashGamesFixture
{
protected:
    // The caller names the panel type, since it cannot be deduced from a lambda. The result is
    // null when the host returns a panel of another type, which is why each test asserts it first.
    // The factory is captured by reference, so it has to run before addPanel returns.
    template <class TPanel> TPanel* open(const std::function<TPanel*()>& make)
    {
        return dynamic_cast<TPanel*>(host->addPanel([&make] { return make(); }));
    }
    CCashGamesSimplePanel* openSimple()
    {
        return open<CCashGamesSimplePanel>(
            [this] { return new CCashGamesSimplePanel(&session, &pump, [this] { ++toggles; }); });
    }
    CCashGamesFullPanel* openFull()
    {
        return open<CCashGamesFullPanel>(
            [this] { return new CCashGamesFullPanel(&session, &pump, [this] { ++toggles; }); });
    }
    static bool enabled(Poker::scl::IButton& button) { return Poker::scl::WIN(&button)->isEnabled(); }
    static std::string comboText(Poker::scl::IComboBox& combo, int index)
    {
        return formstest::str(combo.itemText(index));
    }
    // The panel has to be a notification sink as well, because the cast from one interface to the
    // other is not checked. The notification is a local object that lives until settle has
    // returned. Without a tag none is set, which differs from setting an empty one.
    void notify(Poker::gui::IPokerPanel* panel, int kind, const char* tag = nullptr, int intParam = 0)
    {
        Poker::cdm::CNotification n(kind);
        if (tag != nullptr)
            n.setTag(tag);
        n.setIntParam(intParam);
        dynamic_cast<Poker::cc::IQueuedNotificationSink*>(panel)->queueNotification(&n);
        settle();
    }

    // Grows by one for each settings request that a seat panel passes to its callback.
    int toggles = 0;
};

TEST_F(CashGamesTest, TheSimplePanelAsksForAnyTableOfTheFamily)
{
    CCashGamesSimplePanel* panel = openSimple();
    ASSERT_NE(panel, nullptr);
    // Family and money type are set before the click, since the request is made from the panel's
    // state at that moment.
    panel->setCashGamesType('H');
    panel->setMoneyType('R');
    host->show();
    click(Poker::scl::WIN(&panel->playButton()));
    settle();
    ASSERT_EQ(cash.strategies.size(), 1u);
    // One press leads to three records: the strategy, the table lists and the play request, each
    // checked below.
    const CCashServices::CStrategy& s = cash.strategies[0];
    EXPECT_EQ(s.moneyType, 'R');
    // Nothing can be narrowed down on this panel, so stake and buy-in go out as 0 and seats and
    // players as -1. The full panel puts real values such as 5 and 6 into the same fields.
    EXPECT_EQ(s.fixedBuyIn, 0);
    EXPECT_EQ(s.baseStakes, 0);
    EXPECT_EQ(s.potType, 'U');
    EXPECT_EQ(s.allowedSeats, -1);
    EXPECT_EQ(s.minPlayers, -1);
    EXPECT_EQ(s.numberOfTables, 1);
    EXPECT_EQ(s.multiplier, 40);
    // The list of games opens with a 0 that is not a game to list tables for: only 'H' appears in
    // tableLists.
    EXPECT_EQ(s.gameTypes, (std::vector<int32_t>{0, 'H'}));
    EXPECT_EQ(s.sortBy, "seated4-bankroll");
    EXPECT_EQ(cash.tableLists, (std::vector<int32_t>{'H'}));
    ASSERT_EQ(cash.playNows.size(), 1u);
    EXPECT_EQ(cash.playNows[0].gameType, 'H');
    // The panel is set to 'R', yet the request itself carries '_'; the real money type travels
    // only in the strategy.
    EXPECT_EQ(cash.playNows[0].moneyType, '_');
    EXPECT_EQ(cash.playNows[0].strategy, "strategy 1");
}

TEST_F(CashGamesTest, EachFamilyNamesItsGamesPotAndBuyIn)
{
    // One row per family: the letter, the games expected in the strategy, the pot type and the
    // multiplier. 'I' is the one family with 100 instead of 40, and 'I' and 'S' send a pot type of
    // 0.
    const struct
    {
        int type;
        std::vector<int32_t> games;
        int32_t pot;
        int32_t multiplier;
    } cases[] = {{'H', {0, 'H'}, 'U', 40},
                 {'O', {0, 'O', 'P', 'X', 'Y'}, 'P', 40},
                 {'I', {0, 'N', 'F', 'I', 'M', 'L'}, 0, 100},
                 {'S', {}, 0, 40}};
    CCashGamesSimplePanel* panel = openSimple();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases)
    {
        // One panel serves all four families, so the records are emptied each time; otherwise the
        // size checks would fail from the second family on.
        cash.strategies.clear();
        cash.tableLists.clear();
        cash.playNows.clear();
        panel->setCashGamesType(c.type);
        // Calling the handler directly needs no visible window, so the host is never shown here.
        panel->playButtonClicked();
        ASSERT_EQ(cash.strategies.size(), 1u) << char(c.type);
        EXPECT_EQ(cash.strategies[0].gameTypes, c.games) << char(c.type);
        EXPECT_EQ(cash.strategies[0].potType, c.pot) << char(c.type);
        EXPECT_EQ(cash.strategies[0].multiplier, c.multiplier) << char(c.type);
        // A list per game type after the leading 0; 'S' asks for none.
        EXPECT_EQ(cash.tableLists, c.games.empty() ? std::vector<int32_t>{}
                                                   : std::vector<int32_t>(c.games.begin() + 1, c.games.end()))
            << char(c.type);
        // 'S' has no games and asks for no table list, yet it still sends its play request.
        ASSERT_EQ(cash.playNows.size(), 1u);
        EXPECT_EQ(cash.playNows[0].gameType, c.type);
    }
}

TEST_F(CashGamesTest, PlayWaitsForTheAnswerAndAFreeTableWindow)
{
    CCashGamesSimplePanel* panel = openSimple();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('H');
    EXPECT_TRUE(enabled(panel->playButton()));
    // Changing the recorded answers does not reach the buttons by itself; the panel has to be
    // told, here through EnableControls and below through a notification.
    cash.pending.insert(CCashGamesSimplePanel::kPlayNowRequest);
    panel->EnableControls();
    EXPECT_FALSE(enabled(panel->playButton()));
    cash.pending.clear();
    // Exactly at the limit Play is off, and with one window fewer it is on again, so the two
    // checks pin both sides of the boundary.
    cash.openTables = cash.maxTables;
    notify(panel, 67);
    EXPECT_FALSE(enabled(panel->playButton()));
    cash.openTables = cash.maxTables - 1;
    notify(panel, 67);
    EXPECT_TRUE(enabled(panel->playButton()));
    // Without the application server only the settings button stays.
    cash.appServer = false;
    // One window is still free and nothing is pending, so the lost server alone accounts for the
    // disabled buttons.
    panel->EnableControls();
    EXPECT_FALSE(enabled(panel->playButton()));
    EXPECT_FALSE(enabled(panel->watchButton()));
    EXPECT_TRUE(enabled(panel->settingsButton()));
}

TEST_F(CashGamesTest, PlayLoggedOutLogsInFirstThenAsks)
{
    // Set before the press: the panel asks for the login state when Play is pressed, and the
    // request is put off instead of sent.
    cash.loggedIn = false;
    CCashGamesSimplePanel* panel = openSimple();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('O');
    panel->playButtonClicked();
    EXPECT_EQ(app.logins, 1);
    EXPECT_TRUE(cash.playNows.empty());
    // Both steps are done by hand in place of a finished login: first the state changes, then the
    // deferred action runs. In the other order the action would meet a player who is still logged
    // out.
    cash.loggedIn = true;
    panel->runDeferredAction();
    ASSERT_EQ(cash.playNows.size(), 1u);
    // The family chosen before the login is still the one asked for afterwards.
    EXPECT_EQ(cash.playNows[0].gameType, 'O');
}

TEST_F(CashGamesTest, WatchIsComingSoonAndSettingsToggle)
{
    CCashGamesSimplePanel* panel = openSimple();
    ASSERT_NE(panel, nullptr);
    host->show();
    click(Poker::scl::WIN(&panel->watchButton()));
    settle();
    // All box texts are joined, so this one comparison also proves that there was exactly one box.
    EXPECT_EQ(boxes.texts().join("|").toStdString(), "Watching cash games is coming soon.");
    click(Poker::scl::WIN(&panel->settingsButton()));
    settle();
    // The click on Watch must not have reached the callback either, or the count would be 2.
    EXPECT_EQ(toggles, 1);
}

// Full-panel tests over a fixed set of eight tables. The arguments of table are the id, game, pot
// type, money type, stake, seats and players, so table 1 is a 'U' table of 'H' with stake 5, six
// seats and 3 players.
class CashFullPanelTest : public CashGamesTest
{
protected:
    void SetUp() override
    {
        CashGamesTest::SetUp();
        // Deliberately unsorted, so the order by size seen in the combo box has to come from the
        // panel.
        cash.lowBets = {100, 5, 10, 50};
        cash.tables = {
            CCashServices::table(1, 'H', 'U', 'R', 5, 6, 3), CCashServices::table(2, 'H', 'U', 'R', 5, 6, 2),
            CCashServices::table(3, 'H', 'U', 'R', 5, 9, 7), CCashServices::table(4, 'H', 'U', 'R', 10, 6, 1),
            // An action table of stake 10 (maximum rate 5).
            CCashServices::table(5, 'H', 'U', 'R', 10, 2, 2),
            CCashServices::table(6, 'H', 'U', 'P', 50, 6, 4),
            CCashServices::table(7, 'H', 'F', 'R', 50, 6, 4),
            CCashServices::table(8, 'O', 'P', 'R', 100, 6, 5)};
        // Rates are looked up by pot type and big blind, which is twice the stake: key 10 serves
        // stake 5, key 20 stake 10 and key 40 stake 20. The pair holds the smallest and largest
        // buy-in in big blinds, and -1 as the largest means no limit.
        cash.rates[{'U', 10}] = {40, 100};
        cash.rates[{'U', 20}] = {20, 5.0};
        cash.rates[{'U', 40}] = {20, -1};
    }
    std::vector<std::string> limitTexts(CCashGamesFullPanel& panel)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < panel.limitsCombo().count(); ++i)
            texts.push_back(comboText(panel.limitsCombo(), i));
        return texts;
    }
    // Builds the expected label from the stake and its double: stake 5 gives the formatted 5, a
    // slash and the formatted 10. It uses the program's own formatter, so the tests do not depend
    // on how money is written.
    static std::string stake(int64_t s, int32_t money = 'R')
    {
        return formstest::str(Poker::utils::formatFunds(s, money, false)) + "/" +
               formstest::str(Poker::utils::formatFunds(2 * s, money, false));
    }
    // The player's choice in a combo box.
    static void choose(CCashGamesFullPanel& panel, Poker::scl::IComboBox& combo, int index)
    {
        // The index changes first, so the combo box already stands at the new entry when the
        // panel's handler runs.
        combo.setCurrentIndex(index);
        panel.comboBoxSelectionChanged(&combo, index);
        settle();
    }
};

TEST_F(CashFullPanelTest, StakesWithLiveTablesAreListedBySizeAndActionTablesApart)
{
    CCashGamesFullPanel* panel = openFull();
    ASSERT_NE(panel, nullptr);
    // Of the eight tables, five match 'H', 'U' and 'R'. Tables 1 and 2 join into one entry with 3
    // + 2 = 5 players, table 3 stands alone with 7, and tables 4 and 5 join with 1 + 2 = 3.
    panel->setCashGamesType('H');
    panel->setMoneyType('R');
    ASSERT_EQ(panel->gameTypeCombo().count(), 2);
    EXPECT_EQ(comboText(panel->gameTypeCombo(), 0), "Hold'em No Limit");
    EXPECT_EQ(comboText(panel->gameTypeCombo(), 1), "Hold'em Fixed Limit");
    // No-limit tables in real money: stake 5 at six and nine seats, stake 10 only at action
    // tables (its buy-in goes up to five big blinds); stakes 100 and 50 have none (50 is
    // fixed-limit or play money).
    EXPECT_EQ(limitTexts(*panel),
              (std::vector<std::string>{stake(5) + ", 6 seats: 5 playing", stake(5) + ", 9 seats: 7 playing",
                                        stake(10) + ", action table: 3 playing"}));
    ASSERT_EQ(panel->limits().size(), 3u);
    EXPECT_EQ(panel->limits()[2].stake, 10);
    // Zero seats marks an action entry: tables with six and two seats are counted together there,
    // so no single number would fit.
    EXPECT_EQ(panel->limits()[2].seats, 0u);
    // Filling the list selects nothing; the player has to choose a stake.
    EXPECT_EQ(panel->limitsCombo().currentIndex(), -1);
    // Fixed limit: only the stake-50 table.
    choose(*panel, panel->gameTypeCombo(), 1);
    EXPECT_EQ(limitTexts(*panel), (std::vector<std::string>{stake(50) + ", 6 seats: 4 playing"}));
}

TEST_F(CashFullPanelTest, TheChoiceStaysAcrossAMoneyTypeChangeWhileItExists)
{
    // Gives play money a table with the same stake and seats as the entry chosen below, so the
    // choice can survive the change.
    cash.tables.push_back(CCashServices::table(9, 'H', 'U', 'P', 5, 9, 1));
    CCashGamesFullPanel* panel = openFull();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('H');
    panel->setMoneyType('R');
    choose(*panel, panel->limitsCombo(), 1); // stake 5, nine seats
    panel->setMoneyType('P');
    EXPECT_EQ(limitTexts(*panel), (std::vector<std::string>{stake(5, 'P') + ", 9 seats: 1 playing",
                                                            stake(50, 'P') + ", 6 seats: 4 playing"}));
    // The entry is found again by its stake and seats, not by its index: play money has no
    // six-seat table of stake 5, so the nine-seat entry moves from place 1 to place 0.
    EXPECT_EQ(panel->limitsCombo().currentIndex(), 0);
    // Real money again: the entry is there, now at its old place.
    panel->setMoneyType('R');
    EXPECT_EQ(panel->limitsCombo().currentIndex(), 1);
}

TEST_F(CashFullPanelTest, TheBuyInStaysWithinTheStakesBounds)
{
    CCashGamesFullPanel* panel = openFull();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('H');
    panel->setMoneyType('R');
    choose(*panel, panel->limitsCombo(), 0); // stake 5: big blind 10, 40 to 100 big blinds
    // The rate for big blind 10 is 40 to 100, so the bounds are 40 * 10 = 400 and 100 * 10 = 1000
    // cents.
    EXPECT_EQ(panel->minBuyIn(), 400);
    EXPECT_EQ(panel->maxBuyIn(), 1000);
    Poker::scl::IWindow* edit = Poker::scl::WIN(&panel->buyInEdit());
    EXPECT_EQ(text(edit), formstest::str(Poker::utils::formatDecimal(400, 'R')));
    EXPECT_EQ(text(Poker::scl::WIN(&panel->buyInRange())), "from 40 BB to 100 BB");
    // The edit is read in whole money units: 1000 means 100000 cents, far above the bound, and is
    // cut down to 1000 cents.
    edit->setText("1000");
    panel->playButtonClicked();
    ASSERT_EQ(cash.strategies.size(), 1u);
    EXPECT_EQ(cash.strategies[0].fixedBuyIn, 1000);
    // With a stake chosen the strategy names it along with its seats and a fixed buy-in, while the
    // multiplier becomes 0 and the list of games stays empty. This is the reverse of what the
    // simple panel sends.
    EXPECT_EQ(cash.strategies[0].baseStakes, 5);
    EXPECT_EQ(cash.strategies[0].potType, 'U');
    EXPECT_EQ(cash.strategies[0].allowedSeats, 6);
    EXPECT_EQ(cash.strategies[0].multiplier, 0);
    EXPECT_TRUE(cash.strategies[0].gameTypes.empty());
    EXPECT_EQ(cash.playNows[0].gameType, 'H');
    // One unit is 100 cents, below the minimum, and is raised to 400.
    edit->setText("1");
    panel->playButtonClicked();
    EXPECT_EQ(cash.strategies[1].fixedBuyIn, 400);
    // The amount in cents, rounded (4.01 is 400.99999... cents as a double).
    edit->setText("4.01");
    panel->playButtonClicked();
    // An amount within the bounds is left in the edit as it was typed.
    EXPECT_EQ(text(edit), "4.01");
    EXPECT_EQ(cash.strategies[2].fixedBuyIn, 401);
    // A stake without an upper bound.
    choose(*panel, panel->limitsCombo(), -1);
    // Stake 20 is added both as a table and as a low bet before the panel is told to read the
    // configuration again.
    cash.tables.push_back(CCashServices::table(10, 'H', 'U', 'R', 20, 6, 1));
    cash.lowBets.push_back(20);
    notify(panel, Poker::cdm::CNotification::ntReady);
    // The list now holds two entries for stake 5, one for 10 and one for 20; sorted by size, the
    // new one is last, at index 3.
    choose(*panel, panel->limitsCombo(), panel->limitsCombo().count() - 1);
    // Big blind 40 has the rate 20 and -1. The -1 is turned into kUnlimited and is not multiplied,
    // which would give a negative bound.
    EXPECT_EQ(panel->maxBuyIn(), CCashGamesFullPanel::kUnlimited);
    EXPECT_EQ(text(Poker::scl::WIN(&panel->buyInRange())), "from 20 BB to no limit");
}

TEST_F(CashFullPanelTest, TheCountersStepWithinTheirRangeAndPlayNeedsAFreeWindow)
{
    CCashGamesFullPanel* panel = openFull();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('H');
    // Three windows allowed and one open leave two, so the number of tables may run from 1 to 2.
    cash.maxTables = 3;
    cash.openTables = 1;
    notify(panel, 67);
    Poker::scl::IWindow* tables = Poker::scl::WIN(&panel->tablesEdit());
    EXPECT_EQ(text(tables), "1");
    EXPECT_FALSE(enabled(panel->button(CCashGamesFullPanel::kDecrementTablesId)));
    // Pressed twice although one step reaches the end. The handler is called directly, past the
    // disabled button, so the second call shows that the handler keeps the range itself.
    panel->buttonClicked(&panel->button(CCashGamesFullPanel::kIncrementTablesId));
    panel->buttonClicked(&panel->button(CCashGamesFullPanel::kIncrementTablesId));
    EXPECT_EQ(text(tables), "2");
    EXPECT_FALSE(enabled(panel->button(CCashGamesFullPanel::kIncrementTablesId)));
    Poker::scl::IWindow* players = Poker::scl::WIN(&panel->minPlayersEdit());
    EXPECT_EQ(text(players), "0");
    // Twelve steps from 0 run past the end on purpose; the counter stops at 9.
    for (int i = 0; i < 12; ++i)
        panel->buttonClicked(&panel->button(CCashGamesFullPanel::kIncrementPlayersId));
    EXPECT_EQ(text(players), "9");
    EXPECT_FALSE(enabled(panel->button(CCashGamesFullPanel::kIncrementPlayersId)));
    // Every allowed window open: no table left to ask for.
    cash.openTables = 3;
    // The counter falls from 2 to 0 by itself when no window is left, so its lower end is 1 only
    // while something is free.
    notify(panel, 66);
    EXPECT_EQ(text(tables), "0");
    EXPECT_FALSE(enabled(panel->button(CCashGamesFullPanel::kPlayId)));
    cash.openTables = 2;
    notify(panel, 67);
    // No stake has been chosen in this test, and Play still comes back with the free window.
    EXPECT_TRUE(enabled(panel->button(CCashGamesFullPanel::kPlayId)));
}

TEST_F(CashFullPanelTest, TheSoloFamilyHasNoListsAndNoStake)
{
    CCashGamesFullPanel* panel = openFull();
    ASSERT_NE(panel, nullptr);
    // The service still holds eight tables; for 'S' none of them is listed, and without a stake
    // both buy-in bounds are 0.
    panel->setCashGamesType('S');
    EXPECT_EQ(panel->gameTypeCombo().count(), 0);
    EXPECT_EQ(panel->limitsCombo().count(), 0);
    EXPECT_EQ(panel->minBuyIn(), 0);
    EXPECT_EQ(panel->maxBuyIn(), 0);
}

class CashMainPanelTest : public CashGamesTest
{
protected:
    CCashGamesMainPanel* openMain()
    {
        return open<CCashGamesMainPanel>([this] { return new CCashGamesMainPanel(&session, &pump); });
    }
    // The fixed order is tables, players, countries, the same as the last three numbers given to
    // detail.
    static std::vector<std::string> values(CCashGamesMainPanel& panel)
    {
        return {text(Poker::scl::WIN(&panel.tablesValue())), text(Poker::scl::WIN(&panel.playersValue())),
                text(Poker::scl::WIN(&panel.countriesValue()))};
    }
};

TEST_F(CashMainPanelTest, TheStatisticsFollowTheFamilyAndMoneyType)
{
    // Each row is a game number, a money type and the three figures. The real-money row of game 1
    // occurs twice, and the second, 6, 21 and 7, is the one shown. Game 5 belongs to none of the
    // four families, so a 99 in any label would reveal a wrong match.
    cash.details = {CCashServices::detail(1, 'R', 3, 14, 5),  CCashServices::detail(2, 'R', 2, 9, 3),
                    CCashServices::detail(3, 'R', 1, 2, 1),   CCashServices::detail(4, 'R', 4, 4, 2),
                    CCashServices::detail(1, 'P', 8, 40, 9),  CCashServices::detail(1, 'R', 6, 21, 7),
                    CCashServices::detail(5, 'R', 99, 99, 99)};
    CCashGamesMainPanel* panel = openMain();
    ASSERT_NE(panel, nullptr);
    // The figures are already available, but the labels stay empty until a family and a money type
    // have been set.
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"", "", ""}));
    panel->setMoneyType('R');
    const struct
    {
        int type;
        std::vector<std::string> shown;
    } cases[] = {
        {'H', {"6", "21", "7"}}, {'O', {"2", "9", "3"}}, {'I', {"1", "2", "1"}}, {'S', {"4", "4", "2"}}};
    for (const auto& c : cases)
    {
        panel->setCashGamesType(c.type);
        EXPECT_EQ(values(*panel), c.shown) << char(c.type);
    }
    panel->setCashGamesType('H');
    // Changing the money type alone is enough to refresh the labels; the family does not have to
    // be set again.
    panel->setMoneyType('P');
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"8", "40", "9"}));
    // A game server's disconnection leaves them; the lobby's clears them.
    notify(panel, Poker::cdm::CNotification::ntDisconnected, "game");
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"8", "40", "9"}));
    notify(panel, Poker::cdm::CNotification::ntDisconnected, "lobby");
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"", "", ""}));
    // The service kept its rows during the disconnection, so the same figures return on the next
    // lobby update.
    notify(panel, Poker::cdm::CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"8", "40", "9"}));
    // Before the configuration nothing shows.
    cash.ready = false;
    notify(panel, Poker::cdm::CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(values(*panel), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CashMainPanelTest, TheSettingsButtonsSwapTheSeatPanels)
{
    CCashGamesMainPanel* panel = openMain();
    ASSERT_NE(panel, nullptr);
    panel->setCashGamesType('H');
    host->show();
    // Both panels exist from the start and only their visibility changes, so these pointers stay
    // good through both swaps.
    Poker::scl::IWindow* simple = Poker::scl::WIN(&panel->simplePanel());
    Poker::scl::IWindow* full = Poker::scl::WIN(&panel->fullPanel());
    EXPECT_FALSE(simple->isHidden());
    EXPECT_TRUE(full->isHidden());
    click(Poker::scl::WIN(&panel->simplePanel().settingsButton()));
    settle();
    EXPECT_TRUE(simple->isHidden());
    EXPECT_FALSE(full->isHidden());
    // The way back is a different control: the full panel has its own button for hiding the
    // settings, as the simple panel is hidden by now.
    click(Poker::scl::WIN(&panel->fullPanel().button(CCashGamesFullPanel::kHideSettingsId)));
    settle();
    EXPECT_FALSE(simple->isHidden());
    EXPECT_TRUE(full->isHidden());
}

// Built on the cash-games fixture for its open helper; the spin-and-go levels still come from
// services.
class SpinMainPanelTest : public CashGamesTest
{
};

TEST_F(SpinMainPanelTest, ThePlayTabShowsFirstAndTheWatchTabSwaps)
{
    // Two levels also decide which skin nodes are used, those whose names end in 2.
    services.levels = {CSpinServices::level(100, 7, 1000), CSpinServices::level(500, 35, 1000)};
    auto* panel = open<CSpinAndGoMainPanel>([this] { return new CSpinAndGoMainPanel(&session, &pump); });
    ASSERT_NE(panel, nullptr);
    host->show();
    Poker::scl::IWindow* play = Poker::scl::WIN(&panel->buyInPanel());
    Poker::scl::IWindow* watch = Poker::scl::WIN(&panel->watchPanel());
    // The checked button and the visible panel are tested as a pair after each switch, so neither
    // can change without the other.
    EXPECT_TRUE(panel->playButton().isChecked());
    EXPECT_FALSE(panel->watchButton().isChecked());
    EXPECT_FALSE(play->isHidden());
    EXPECT_TRUE(watch->isHidden());
    click(Poker::scl::WIN(&panel->watchButton()));
    settle();
    EXPECT_FALSE(panel->playButton().isChecked());
    EXPECT_TRUE(panel->watchButton().isChecked());
    EXPECT_TRUE(play->isHidden());
    EXPECT_FALSE(watch->isHidden());
    // Two levels: watch buttons 10001 and 10002 at the places of rows 1 and 2 of 2.
    const auto& rows = panel->watchPanel().rows();
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        // Rows count from 0 while control ids and skin nodes count from 1: row 0 has the id 10001
        // and the node btn_watch_1_out_of_2.
        Poker::scl::IWindow* button = Poker::scl::WIN(rows[static_cast<size_t>(i)]->watch.get());
        EXPECT_EQ(button->ctrlID(), 10001 + i);
        Poker::scl::CPosition expected;
        // The expected place is read from the skin, so moving the buttons there does not break the
        // test. Only the horizontal position is compared.
        ASSERT_TRUE(panel->watchPanel().resLoader().getPosition(
            "/spin_and_go_watch_panel/btn_watch_" + lum::base::CStringUtf8::fromInt64(i + 1) + "_out_of_2",
            expected, "pos"));
        EXPECT_EQ(button->windowRect().x, expected.left()) << i;
    }
    // The second level is worth (500 + 35) * 1000 = 535000: the fee counts towards the prize
    // shown.
    EXPECT_EQ(text(Poker::scl::WIN(rows[1]->prize.get())),
              formstest::str(Poker::utils::formatFunds(535000, 'R', true, true, false)));
    click(Poker::scl::WIN(rows[1]->watch.get()));
    settle();
    EXPECT_EQ(boxes.texts().join("|").toStdString(), "Watching Spin & Go games is coming soon.");
    // The notice leaves the page on the watch tab.
    EXPECT_FALSE(watch->isHidden());
    click(Poker::scl::WIN(&panel->playButton()));
    settle();
    EXPECT_FALSE(play->isHidden());
    EXPECT_TRUE(watch->isHidden());
}

} // namespace spintest
