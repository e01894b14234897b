// Money, stakes, prize and buy-in texts.
#include "cdm/stores/ctournamententrystatus.h"
#include "config/valueconverters.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/pokerformatter.h"
#include "utilsfixture.h"

namespace
{

using namespace Poker::utils;
using Poker::CPlayerInTournamentInfo;
using Poker::CTableInfo;
using Poker::CTournamentInfo;
using Poker::CTournamentInfoEx;
using utilstest::str;

// Texts that show their placeholders, so that the tests see which pattern was used.
class MoneyTexts : public utilstest::UtilsTest
{
protected:
    // Each entry is a key and a pattern separated by ":=". The patterns carry marks such as
    // units[...] or ante-only, so an expected text tells both the values and the pattern chosen
    // for them.
    void SetUp() override
    {
        UtilsTest::SetUp();
        Poker::setDefaultConverters();
        skin.texts({
            "dlg.mainlobby.tiled-game-tables-list.cell.unit-cost:=units[%1]",
            "dlg.mainlobby.tiled-game-tables-list.cell.stakes:=stakes[%1]",
            "dlg.mainlobby.tiled-game-tables-list.cell.buy-in:=buy-in[%1-%2]",
            "dlg.mainlobby.tiled-game-tables-list.cell.buy-in-stakes-fmt:=%1 %2",
            "common-string.table-stakes-chinese-fmt-ext:=unit %1",
            "common-string.table-stakes-fmt:=%1/%2",
            "common-string.table-stakes-ante-only-fmt:=ante-only %1/%2",
            "common-string.tournament.blinds-no-ante-fmt:=blinds %1/%2",
            "common-string.tournament.blinds-fmt:=blinds %1/%2 ante %3",
            "common-string.tournament.stakes-ante-only-no-ante-fmt:=ante-only %1",
            "common-string.tournament.stakes-ante-only-fmt:=ante-only %1 ante %2",
            "common-string.tournament.unit-cost-ante-fmt:=%1 ante %2",
            "common-string.none-value:=n/a",
            "t.buy-in-ticket:=by ticket",
            "t.freeroll:=free",
            "t.buy-in:=Buy-in: %1",
            "dlg.tournament-lobby.info-tourn-buy-in-entry-fee:=%1+%2",
            "common-string.play-money-shortcut:= (PM)",
            "common-string.freeroll-for-tournament-lobby:=Freeroll",
            "dlg.tournament-lobby.info-tourn-game.rapid:= rapid",
            "dlg.tournament-lobby.info-tourn-game.re-entry:= re-entry x%1",
            "dlg.tournament-lobby.info-tourn-game.multi-entry:= multi x%1",
            "common-string.guaranteed-for-tournament-lobby:=%1 GTD",
            "dlg.tournament-lobby.info-tourn-knockout-any-reward:=KO %1",
            "dlg.tournament-lobby.info-tourn-knockout-bounty-reward:=bounty %1",
        });
        // These patterns go into the global texts rather than the skin, for functions such as
        // askRegisterText that are called without a skin.
        globalTexts({
            "pokerformatter.ticket:=Ticket (%1)",
            "pokerformatter.special-prize:=Special prize",
            "pokerformatter.spin-and-go-prize-pool-undefined:=Not drawn yet",
            "pokerformatter.ask-tournament-buy-in:=%1",
            "pokerformatter.ask-tournament-buy-in-entry-fee:=%1 + %2",
            "pokerformatter.ask-tournament-register:=Register in %1 (#%2) for %3?",
            "pokerformatter.ask-tournament-register-private:=Private %1 (#%2) for %3, %4 entry?",
            "pokerformatter.ask-tournament-register-multi-entry:=Register %4 entries in %1?",
        });
    }

    // A dollar tournament that the tests vary field by field. Amounts are in cents, so a buy-in of
    // 1000 and a fee of 100 read as $10 and $1.
    static CTournamentInfoEx tournament(int64_t buyIn, int64_t fee)
    {
        CTournamentInfoEx u;
        u.m_id = 42;
        u.m_name = "Sunday";
        u.m_moneyType = 'R';
        u.m_buyIn = buyIn;
        u.m_fee = fee;
        u.m_gameType = 'H';
        u.m_potType = 'U';
        return u;
    }
};

TEST_F(MoneyTexts, FundsAndCurrencyNames)
{
    EXPECT_EQ(str(formatFunds(50, 'R')), "$0.50") << "half a unit keeps its zero";
    EXPECT_EQ(str(formatFunds(1200, 'R')), "$12") << "whole units without decimals";
    EXPECT_EQ(str(formatFunds(1250, 'R')), "$12.50");
    EXPECT_EQ(str(currencyFullName('E')), "Euro");
    Poker::CCurrencyInfoSourceHolder::remove();
    // Without a currency source the name is empty; the lookup doesn't fail.
    EXPECT_EQ(str(currencyFullName('E')), "");
}

TEST_F(MoneyTexts, TiledTableCell)
{
    CTableInfo t;
    t.m_moneyType = 'R';
    t.m_smallBlind = 100;
    t.m_bigBlind = 200;
    t.m_gameType = 'F';
    // Game type 'F' writes a single unit cost, taken from the small blind (100 gives $1), and
    // leaves the big blind out.
    EXPECT_EQ(str(tiledTableStakesBuyInText(t, 1000, 5000, skin)), "units[unit $1] buy-in[$10-$50]");
    t.m_gameType = 'K';
    // Game type 'K' gets the ante-only pattern by its type alone, with no table flag set.
    EXPECT_EQ(str(tiledTableStakesBuyInText(t, 1000, 5000, skin)), "stakes[ante-only $1/$2] buy-in[$10-$50]");
    t.m_gameType = 'H';
    EXPECT_EQ(str(tiledTableStakesBuyInText(t, 1000, 5000, skin)), "stakes[$1/$2] buy-in[$10-$50]");
    // The same pattern can come from the table: with flag 0x2000 an 'H' table changes from "$1/$2"
    // to "ante-only $1/$2".
    t.m_flags |= 0x2000;
    EXPECT_EQ(str(tiledTableStakesBuyInText(t, 1000, 5000, skin)), "stakes[ante-only $1/$2] buy-in[$10-$50]");
}

TEST_F(MoneyTexts, LevelStakes)
{
    // The current level has no ante and the next one has an ante of 5, so the two functions reach
    // both the pattern with an ante and the one without. Level values are written as plain
    // numbers: 10 is "10", not an amount in cents.
    Poker::cdm::CTournamentLevelInfo level;
    level.currentBlind = 10;
    level.currentBigBlind = 20;
    level.nextBlind = 20;
    level.nextBigBlind = 40;
    level.nextAnte = 5;
    EXPECT_EQ(str(levelStakesText(level, false, false, skin)), "blinds 10/20");
    EXPECT_EQ(str(nextLevelStakesText(level, false, false, skin)), "blinds 20/40 ante 5");
    // The first flag selects the unit cost and the second ante-only. With both set the unit cost
    // wins, and either way only the small blind of 20 is written, not the big blind of 40.
    EXPECT_EQ(str(nextLevelStakesText(level, true, true, skin)), "unit 20 ante 5")
        << "unit cost before ante-only";
    EXPECT_EQ(str(nextLevelStakesText(level, false, true, skin)), "ante-only 20 ante 5");
    EXPECT_EQ(str(levelStakesText(level, false, true, skin)), "ante-only 10");
}

TEST_F(MoneyTexts, PlayerPrizes)
{
    CTournamentInfoEx u = tournament(1000, 100);
    // The ticket price is used only while the ticket has no name: 500 gives "Ticket ($5)", and
    // once m_grantTicketTName is set the name replaces that text.
    u.m_ticketPrice = 500;
    CPlayerInTournamentInfo player;
    player.m_place = 3;
    EXPECT_EQ(str(playerPrizeText(u, player)), "");
    player.m_wonGrantTicket = true;
    EXPECT_EQ(str(playerPrizeText(u, player)), "Ticket ($5)") << "a lone ticket has no separator";
    u.m_grantTicketTName = "Main event seat";
    EXPECT_EQ(str(playerPrizeText(u, player)), "Main event seat");

    player.m_wonGrantTicket = false;
    // Flag 0x100 adds a special prize for the winner only. Places count from zero, so place 0 gets
    // "$25 + Special prize" and place 1 just "$25".
    u.m_flags |= 0x100;
    player.m_mainPrizeAmount = 2500;
    player.m_place = 0;
    EXPECT_EQ(str(playerPrizeText(u, player)), "$25 + Special prize");
    player.m_place = 1;
    EXPECT_EQ(str(playerPrizeText(u, player)), "$25");
    player.m_secondPrizeAmount = 300;
    // The second prize has a money type of its own: 300 in play money is 300 whole units, whereas
    // 2500 in dollars is $25.
    u.m_secondPrizeMoneyType = 'P';
    EXPECT_EQ(str(playerPrizeText(u, player)), "$25 + 300 PM");
}

TEST_F(MoneyTexts, PlacePrizes)
{
    Poker::CPrizeConfig config;
    Poker::CPrizeTable table;
    // Places are zero-based and both ends are included: {0, 0} is the winner and {1, 2} the next
    // two. The size range ending in -1 has no upper limit, so ten players fall into it. Shares
    // hold one row per size range and one value per place range.
    table.m_placeRanges = {{0, 0}, {1, 2}};
    table.m_sizeRanges = {{0, -1}};
    table.m_shares = {{0.5, 0.25}};
    config.setPrizeTable("Default", table);
    CTournamentInfoEx u = tournament(1000, 100);
    u.m_numPlayersRegistered = 10;
    u.m_flags |= 0x100;
    // Ten players at a buy-in of 1000 make 10000; the fee of 100 is not part of the pool. The sums
    // below depend on this value, hence the assertion that stops the test.
    ASSERT_EQ(static_cast<const CTournamentInfo&>(u).prizePool(), 10000);

    // The winner's share is 0.5 of 10000, which is 5000 or $50. Places 1 and 2 get 0.25 each,
    // which is 2500 or $25.
    EXPECT_EQ(str(placePrizeText(config, u, 0, 0)), "$50 + Special prize");
    EXPECT_EQ(str(placePrizeTextWithPercents(config, u, 0, 0)), "$50(50.0%) + Special prize");
    EXPECT_EQ(str(placePrizeText(config, u, 1, 2)), "$25") << "each place of the range, no special prize";
    EXPECT_EQ(str(placePrizeTextWithPercents(config, u, 1, 2)), "$25(25.0%)");

    // With no players the pool is zero. The plain text then becomes empty, while the one with
    // percents still shows the share beside $0.
    u.m_numPlayersRegistered = 0;
    EXPECT_EQ(str(placePrizeText(config, u, 1, 2)), "");
    EXPECT_EQ(str(placePrizeTextWithPercents(config, u, 1, 2)), "$0(25.0%)")
        << "the main prize is always written";
}

TEST_F(MoneyTexts, SpinAndGoPools)
{
    CTournamentInfoEx spin = tournament(0, 0);
    // An empty pool alone does not mean that the draw is still to come. The distribution 'P' and
    // type 'G' set here lead to "Not drawn yet"; the plain tournament further down has the same
    // zero pool and gets "0" or an empty text.
    spin.m_prizeDistribution = 'P';
    spin.m_tournamentType = 'G';
    ASSERT_EQ(spin.prizePool(), 0);
    EXPECT_EQ(str(spinAndGoPrizePoolText(spin)), "Not drawn yet");
    EXPECT_EQ(str(spinAndGoPrizeText(spin)), "Not drawn yet");

    CTournamentInfoEx nothing = tournament(0, 0);
    EXPECT_EQ(str(spinAndGoPrizePoolText(nothing)), "0");
    EXPECT_EQ(str(spinAndGoPrizeText(nothing)), "");

    // The pools are kept in separate money types, so they are listed side by side and not summed:
    // 700 play money and 900 cents give "700 PM + $9".
    nothing.m_secondPrizePool = 700;
    nothing.m_secondPrizeMoneyType = 'P';
    nothing.m_bountyPrizePool = 900;
    nothing.m_bnty_MoneyType = 'R';
    EXPECT_EQ(str(spinAndGoPrizePoolText(nothing)), "700 PM") << "bounties only with knockout on";
    nothing.m_bnty_useKnockout = true;
    EXPECT_EQ(str(spinAndGoPrizePoolText(nothing)), "700 PM + $9");
    // The prize text leaves the bounty pool out even with knockout on, unlike the prize pool text.
    EXPECT_EQ(str(spinAndGoPrizeText(nothing)), "700 PM");
}

TEST_F(MoneyTexts, SharesAndPaidPlaces)
{
    // A second share of zero is dropped together with its plus sign, and percents are written
    // without trailing zeros.
    EXPECT_EQ(str(percentsText(50, 0)), "50%");
    EXPECT_EQ(str(percentsText(12.5, 2.25)), "12.5% + 2.25%");

    // The rows have places but no amounts at first, and places without a prize don't count as
    // paid.
    std::vector<Poker::CTournamentPrizeDistribution> rows(2);
    rows[0].m_placeFrom = 0;
    rows[0].m_placeTo = 2;
    rows[1].m_placeFrom = 1;
    rows[1].m_placeTo = 4;
    EXPECT_EQ(str(noneValueText(rows, skin)), "n/a") << "rows that pay nothing";
    rows[0].m_mainPrizeAmount = 100;
    rows[1].m_secondPrizeAmount = 10;
    // The highest paid place is 4, counted from zero, which makes five paid places. The second row
    // counts although it pays only a second prize.
    EXPECT_EQ(str(noneValueText(rows, skin)), "5");
}

TEST_F(MoneyTexts, BuyInTexts)
{
    CTournamentInfoEx u = tournament(1000, 100);
    u.m_entryMethod = 'T';
    EXPECT_EQ(str(buyInText(u, skin, "t.")), "by ticket") << "ticket-only even with a buy-in";
    // The buy-in and fee are joined first, and the result is then put into the %1 of "Buy-in: %1".
    u.m_entryMethod = 'M';
    EXPECT_EQ(str(buyInText(u, skin, "t.")), "Buy-in: $10 + $1") << "the fallback fee pattern has a '+'";

    skin.texts({"t.buy-in:=Buy-in: %1", "t.buy-in-entry-fee:=%1", "t.freeroll:=free"});
    // Here 1000 and 100 become one amount, 1100, written as $11.
    EXPECT_EQ(str(buyInText(u, skin, "t.")), "Buy-in: $11") << "a pattern without '+' sums";

    CTournamentInfoEx free = tournament(0, 0);
    // The freeroll text needs both the buy-in and the fee to be zero; a fee alone still gives a
    // buy-in text with $0 in front.
    EXPECT_EQ(str(buyInText(free, skin, "t.")), "free");
    CTournamentInfoEx feeOnly = tournament(0, 100);
    EXPECT_EQ(str(buyInText(feeOnly, skin, "t.")), "Buy-in: $0 + $1");
    // A negative fee with no buy-in is neither free nor payable, so the text is empty.
    feeOnly.m_fee = -1;
    EXPECT_EQ(str(buyInText(feeOnly, skin, "t.")), "");

    CTournamentInfoEx knockout = tournament(1000, 100);
    // The knockout value is a third part with its own money type: 500 in 'E' is written as "5 EUR"
    // after the dollar amounts.
    knockout.m_bnty_useKnockout = true;
    knockout.m_bnty_knockoutValue = 500;
    knockout.m_bnty_MoneyType = 'E';
    EXPECT_EQ(str(buyInText(knockout, skin, "t.")), "Buy-in: $10 + $1 + 5 EUR");

    CTournamentInfoEx buyInOnly = tournament(1000, 0);
    // A zero fee is left out together with its plus sign.
    EXPECT_EQ(str(buyInText(buyInOnly, skin, "t.")), "Buy-in: $10");
}

TEST_F(MoneyTexts, InfoLineAndGameText)
{
    CTournamentInfoEx u = tournament(1000, 100);
    u.m_moneyType = 'P';
    u.m_maxEntries = 3;
    // Flag 0x200000 turns further entries into re-entries, and these are counted without the first
    // one: three entries at most give "x2".
    u.m_flags = 0x200000;
    const std::string line = str(tournamentInfoLineText(u, skin));
    // Calling rfind with position 0 tests for a prefix. Only the start of the line is compared,
    // because the game's own text follows it.
    EXPECT_EQ(line.rfind("Sunday (PM): 1000 PM + 100 PM ", 0), 0u) << line;
    EXPECT_NE(line.find(" re-entry x2"), std::string::npos) << line;

    u.m_flags = 0;
    u.m_maxEntries = 1;
    const std::string single = str(tournamentGameText(u, skin));
    EXPECT_EQ(single.find("multi"), std::string::npos) << single;
    EXPECT_EQ(single.find("re-entry"), std::string::npos) << single;
    // Without the re-entry flag the count includes the first entry: four entries give "x4". A
    // limit of one writes neither text.
    u.m_maxEntries = 4;
    EXPECT_NE(str(tournamentGameText(u, skin)).find(" multi x4"), std::string::npos);

    CTournamentInfoEx free = tournament(0, 0);
    free.m_guaranteedPrizePool = 100000;
    const std::string freeLine = str(tournamentInfoLineText(free, skin));
    EXPECT_EQ(freeLine.rfind("Sunday: Freeroll ", 0), 0u) << freeLine;
    // The guarantee follows after a comma, and its 100000 cents are written without grouping as
    // $1000.
    EXPECT_NE(freeLine.find(", $1000 GTD"), std::string::npos) << freeLine;
}

TEST_F(MoneyTexts, KnockoutRewards)
{
    CTournamentInfoEx u = tournament(1000, 100);
    // The line break is written even when there is no reward, so the result is never empty here.
    EXPECT_EQ(str(knockoutRewardsText(u, false, skin)), "\n");
    u.m_bnty_useBounty = true;
    u.m_bnty_bountyValue = 200;
    u.m_bnty_MoneyType = 'R';
    EXPECT_EQ(str(knockoutRewardsText(u, false, skin)), " bounty $2\n");
    u.m_bnty_useKnockout = true;
    u.m_bnty_knockoutValue = 100;
    // The knockout comes before the bounty whatever the order in which they were set, and both
    // amounts use the tournament's one bounty money type.
    EXPECT_EQ(str(knockoutRewardsText(u, false, skin)), " KO $1, bounty $2\n");
}

TEST_F(MoneyTexts, RegistrationQuestions)
{
    CTournamentInfoEx u = tournament(1000, 100);
    EXPECT_EQ(str(askRegisterText(u, 1)), "Register in Sunday (#42) for $10 + $1?");
    // Flag 0x2 selects the private question, which also names the number of entries through %4.
    u.m_flags = 0x2;
    EXPECT_EQ(str(askRegisterText(u, 1)), "Private Sunday (#42) for $10 + $1, 1 entry?");
    u.m_flags = 0;
    // More than one entry selects a third question. Its pattern uses %4 before %1 and skips %2 and
    // %3, so values go in by number and not by position.
    EXPECT_EQ(str(askRegisterText(u, 3)), "Register 3 entries in Sunday?");

    // Only %1 to %4 are replaced here. A percent sign before any other character is dropped and
    // the character kept, so "%x" gives "x", and a lone one at the end disappears, so "100%" gives
    // "100".
    EXPECT_EQ(str(formatRegistrationQuestion("%1|%2|%3|%4|%x|100%", "n", 7, "a", 2)), "n|7|a|2|x|100");
}

} // namespace
