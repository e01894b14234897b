// Statistics rows, count-of-total texts and card texts.
#include "config/clocalizedstringbundle.h"
#include "logic/cardsset.h"
#include "utils/pokerformatter.h"
#include "utilsfixture.h"

namespace
{

using namespace Poker::utils;
using utilstest::str;

// Builds the rows of the statistics panels from counters and skin patterns and compares them as
// plain strings. The fixture loads one pattern for each row; a test fills a counters or values
// structure, passes it with a row vector to one of the row functions, and flattens the result with
// texts(). The same vector is handed to several calls in a row, which works because each call
// replaces its contents. The later tests turn to count patterns and card names, which use the same
// fixture but no rows.
class StatisticsRows : public utilstest::UtilsTest
{
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        // In the flop patterns %1 is the count, %2 the total and %3 the finished percentage text.
        // That text begins with a space of its own, which is why "BB %1/%2 %3" comes out with two
        // spaces before the bracket.
        skin.texts({
            "dlg.table.stat.holdem-family.subcaption:=Flops",
            "dlg.table.stat.holdem-family.flops.big-blind:=BB %1/%2 %3",
            "dlg.table.stat.holdem-family.flops.small-blind:=SB %1/%2 %3",
            "dlg.table.stat.holdem-family.flops.other:=other %1/%2 %3",
            "dlg.table.stat.holdem-family.flops.total:=total %1/%2 %3",
            "dlg.table.stat.stud-family.subcaption:=Streets",
            "dlg.table.stat.stud-family.street.forth:=4th %1",
            "dlg.table.stat.stud-family.street.fifth:=5th %1",
            "dlg.table.stat.stud-family.street.sixth:=6th %1",
            "dlg.table.stat.stud-family.street.other:=river %1",
            "dlg.table.stat.won-pots.subcaption:=Pots",
            "dlg.table.stat.won-pots.shown-cards:=shown %3",
            "dlg.table.stat.won-pots.hidden-cards:=hidden %3",
            "dlg.table.stat.won-pots.total:=won %1/%2",
            "dlg.table.stat.percent:= (%1%%)",
            "common-string.none-value:=-",
            "dlg.tournament.stat.player-place:=place %1 of %2",
            "dlg.tournament.stat.num-players:=players %1 of %2",
            "dlg.tournament.stat.places-paid:=paid %1",
            "dlg.tournament.stat.blinds:=blinds %1/%2",
            "dlg.tournament.stat.ante:=ante %1",
            "dlg.tournament.stat.next-level.blinds:=next %1 level %2",
            "dlg.tournament.stat.next-level.ante:=next ante %1 level %2",
            "dlg.tournament.stat.next-level.starts:=next in %1",
            "dlg.tournament.stat.max-stack:=max %1",
            "dlg.tournament.stat.min-stack:=min %1",
            "dlg.tournament.stat.avg-stack:=avg %1",
            "common-format.date-time-period-no-hours-only-mins:=%d min",
        });
    }
    // An emphasised row gets " *" at its end, so text, order and emphasis are all checked in one
    // comparison of strings.
    static std::vector<std::string> texts(const std::vector<StatRow>& rows)
    {
        std::vector<std::string> out;
        for (const StatRow& row : rows)
            out.push_back(str(row.text) + (row.emphasised ? " *" : ""));
        return out;
    }
};

TEST_F(StatisticsRows, HoldemAndStudTables)
{
    // Counters not set here stay at zero. The shares are 2/8 and 3/12, each 25.0%, and the total
    // adds them up to 5/20.
    CTableStatisticsCounters c;
    c.handsBigBlind = 8;
    c.flopsBigBlind = 2;
    c.handsSmallBlind = 12;
    c.flopsSmallBlind = 3;
    c.fourthStreets = 4;
    // The old row must be gone after the call; if the function only appended, "stale" would lead
    // the list.
    std::vector<StatRow> rows{{"stale", false}};
    tableStatisticsRows(skin, rows, true, false, c);
    // A share of no hands has no percentage.
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Flops *", "BB 2/8  (25.0%)", "SB 3/12  (25.0%)",
                                                     "other 0/0 ", "total 5/20  (25.0%) *"}));
    // The second flag reduces the hold'em table to its caption and total; the total still counts
    // both blinds.
    tableStatisticsRows(skin, rows, true, true, c);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Flops *", "total 5/20  (25.0%) *"}));
    // With the first flag off the stud streets are shown, as plain counts without totals or
    // percentages.
    tableStatisticsRows(skin, rows, false, false, c);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Streets *", "4th 4", "5th 0", "6th 0", "river 0"}));

    // With no pots won there is no share to compute, so %3 becomes empty and only the pattern's
    // own trailing space is left after "shown".
    wonPotsStatisticsRows(skin, rows, CTableStatisticsCounters());
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"Pots *", "shown ", "hidden ", "won 0/0 *"}));
    // One of three pots was won at showdown. The shares are cut after one decimal, not rounded:
    // two thirds give 66.6 and not 66.7, so the two rows add up to 99.9. The 20 in the last row is
    // the 8 + 12 hands set above.
    c.potsWon = 3;
    c.potsWonAtShowdown = 1;
    wonPotsStatisticsRows(skin, rows, c);
    EXPECT_EQ(texts(rows),
              (std::vector<std::string>{"Pots *", "shown  (33.3%)", "hidden  (66.6%)", "won 3/20 *"}));

    // The pattern has no space before %3, yet one appears in the result, so the built-in
    // percentage text brings its own just as the skin's does.
    utilstest::CTestSkin noPercentText;
    noPercentText.texts({"dlg.table.stat.won-pots.shown-cards:=shown%3"});
    wonPotsStatisticsRows(noPercentText, rows, c);
    EXPECT_EQ(str(rows[1].text), "shown (33.3%)") << "a skin without the percent text still shows it";
}

TEST_F(StatisticsRows, TournamentLayouts)
{
    CTournamentStatisticsValues st;
    st.blindsGame = true;
    st.playersLeft = 40;
    st.entries = 50;
    std::vector<StatRow> rows;
    // The tournament isn't running yet, so the first row compares players left with entries, and
    // the unset number of paid places shows as the none-value text.
    tournamentStatisticsRows(skin, rows, st, 'T');
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"players 40 of 50", "paid -"}))
        << "registering: two rows";

    // Once it is running with the player in, the first row turns from the player count to the rank
    // among the 40 left, and the blind, level and stack rows appear.
    st.running = true;
    st.playerIn = true;
    st.rank = 7;
    st.paidPlaces = 9;
    // The level counts from 0 while the text counts from 1, and the rows speak of the level after
    // the current one: 0 is shown as level 2.
    st.level = 0;
    st.smallBlind = 10;
    st.bigBlind = 20;
    st.nextSmallBlind = 15;
    st.nextAnte = 2;
    // A negative time stands for an unknown one and shows the none-value text; zero stacks, by
    // contrast, are printed as 0.
    st.secondsToNextLevel = -1;
    st.largestStack = 900;
    tournamentStatisticsRows(skin, rows, st, 'T');
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"place 7 of 40", "paid 9", "blinds 10/20", "ante 0",
                                                     "next 15 level 2", "next ante 2 level 2", "next in -",
                                                     "max 900", "min 0", "avg 0"}));
    // Index 6 is the row with the time to the next level, after place, paid, blinds, ante and the
    // two rows for the next level's stakes.
    st.secondsToNextLevel = 120;
    tournamentStatisticsRows(skin, rows, st, 'T');
    EXPECT_EQ(str(rows[6].text), "next in 2 min");

    // This skin has none of the blind and level texts, and the result is a layout of its own, not
    // the long one with gaps: average, minimum and maximum come in the opposite order, and the
    // player count returns as the last row.
    utilstest::CTestSkin shortSkin;
    shortSkin.texts({"dlg.tournament.stat.player-place:=rank %1", "common-string.none-value:=-",
                     "dlg.tournament.stat.num-players:=left %1", "dlg.tournament.stat.avg-stack:=avg %1",
                     "dlg.tournament.stat.min-stack:=min %1", "dlg.tournament.stat.max-stack:=max %1"});
    tournamentStatisticsRows(shortSkin, rows, st, 'T');
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"rank 7", "avg 0", "min 0", "max 900", "left 40"}));
    // A rank of -1 means there is none yet; the row stays in place and shows the none-value text.
    st.rank = -1;
    tournamentStatisticsRows(shortSkin, rows, st, 'T');
    EXPECT_EQ(str(rows[0].text), "rank -") << "no rank shows the none-value text";
}

TEST_F(StatisticsRows, PercentageWithTheLanguagesDecimalPoint)
{
    CTableStatisticsCounters c;
    c.potsWon = 3;
    c.potsWonAtShowdown = 1;
    std::vector<StatRow> rows;
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    wonPotsStatisticsRows(skin, rows, c);
    // The language suffix is shared by the whole process, so it is put back before any check: a
    // failing ASSERT leaves the test at once and would skip a reset placed after it.
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    // The rows are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(str(rows[1].text), "shown  (33,3%)");
}

TEST_F(StatisticsRows, CountOfTotalPattern)
{
    // The '%' after %3 stands before a bracket, so it is dropped and the result has no percent
    // sign; the pattern would need "%%" to show one.
    EXPECT_EQ(str(formatCountOfTotal("%1 of %2 (%3%)", 5, 20, "25.0")), "5 of 20 (25.0)");
    // Read from the left: "%9" loses its '%', "%%" becomes a single '%', and the 1 left over is
    // plain text, not the first placeholder.
    EXPECT_EQ(str(formatCountOfTotal("%9%%1", 1, 2, "x")), "9%1")
        << "'%' before another character is dropped";
}

TEST_F(StatisticsRows, CardTexts)
{
    globalTexts({"card.value.A:=A", "card.value.K:=K", "card.value.10:=T", "card.suit.spades:=s",
                 "card.suit.hearts:=h", "card.suit.clubs:=c"});
    // A card number is value * 4 + suit: 12 * 4 + 3 = 51 is the ace of spades. A negative number
    // stands for a hidden card and shows as "##", and the text already in the string is kept.
    lum::base::CStringUtf8 text = "x:";
    appendCardsText(text, {12 * 4 + 3, -1, 11 * 4 + 2});
    EXPECT_EQ(str(text), "x:As##Kh");

    Poker::CCardsSet set;
    // 8 * 4 is value 8, the ten, in suit 0, clubs. The cards keep the order in which they were
    // given.
    set.setCards({12 * 4 + 3, 8 * 4, 11 * 4 + 2});
    EXPECT_EQ(str(cardsSetText(set)), "AsTcKh");
    // The numbers are positions in the set, and -1 ends a group, which the text shows as " | ".
    set.regroupByIndexes({0, 1, -1, 2});
    EXPECT_EQ(str(cardsSetText(set)), "AsTc | Kh");
}

} // namespace
