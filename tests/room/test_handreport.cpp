// The room's hand report: each pot names the player who won it and what it paid, also when the
// side pot's winner lost more than the side pot paid back.
#include "cdealer.h"
#include "chandstore.h"

#include <gtest/gtest.h>

using namespace localroom;

namespace
{

// Amounts are in cents, so a net of 100 reads as $1.00. The cards stay empty unless a test fills
// them in.
CHandRecord::CPlayer player(std::uint32_t id, const char* nick, std::size_t seat, long long net)
{
    CHandRecord::CPlayer p;
    p.playerId = id;
    p.nick = nick;
    p.seat = seat;
    p.net = net;
    return p;
}

// Three all in: short (50) wins the main pot of 150, middle (200) the side pot of 300 against
// deep, whose uncalled 300 went back.
CHandRecord twoPotHand()
{
    // The bets are 50, 200 and 500, which makes the pot of 750 with the uncalled 300 included. The
    // main pot is 3 x 50 = 150, the side pot 2 x 150 = 300. The nets follow: short 150 - 50 = 100,
    // middle 300 - 200 = 100, deep 500 - 300 lost = -200, and they add up to zero.
    CHandRecord h;
    h.gameId = 77;
    h.tableId = 1;
    h.tableName = "Holdem";
    h.pot = 750;
    h.players = {player(1, "short", 0, 100), player(2, "middle", 1, 100), player(3, "deep", 2, -200)};
    // Each award is the pot's index, the winner's nick and the cents paid. Index 0 is the main
    // pot, index 1 reads as "side pot 1".
    h.awards = {{0, "short", 150}, {1, "middle", 300}};
    return h;
}

// Uses EXPECT because an ASSERT cannot stand in a function that returns a value; on failure the
// page stays empty and the callers' searches fail as well.
std::string reportOf(const CHandRecord& hand, std::uint32_t viewer)
{
    CHandStore store;
    store.add(hand);
    std::string html;
    EXPECT_TRUE(store.report(hand.gameId, viewer, html));
    return html;
}

} // namespace

TEST(HandReport, EachPotNamesItsWinnerAndAmount)
{
    const struct
    {
        const char* name;
        CHandRecord hand;
        // Each of these must occur somewhere in the page, in whatever order.
        std::vector<std::string> lines;
        // None of these may occur anywhere in the page.
        std::vector<std::string> absent;
    } cases[] = {
        {"two pots, two winners",
         twoPotHand(),
         {"short wins the main pot $1.50", "middle wins side pot 1 $3.00", "Winner: short", "Winner: middle"},
         {"Winner: deep"}},
        // The side pot's winner lost on the hand: still its winner.
        {"side pot winner behind on the hand",
         []
         {
             // Only the net changes, not the awards. A report that took its winners from a
             // positive net would miss middle here.
             CHandRecord h = twoPotHand();
             h.players[1].net = -50;
             return h;
         }(),
         {"short wins the main pot $1.50", "middle wins side pot 1 $3.00", "Winner: middle"},
         {}},
        {"three pots",
         []
         {
             // A third pot, won by the player with a net of -200: index 2 becomes "side pot 2" and
             // 40 cents $0.40.
             CHandRecord h = twoPotHand();
             h.awards.push_back({2, "deep", 40});
             return h;
         }(),
         {"short wins the main pot $1.50", "middle wins side pot 1 $3.00", "deep wins side pot 2 $0.40"},
         {}},
        {"one pot",
         []
         {
             CHandRecord h = twoPotHand();
             // With a single pot the wording drops "main". Middle keeps a net of +100 but has no
             // award, so he must not be named a winner.
             h.awards = {{0, "short", 750}};
             return h;
         }(),
         {"short wins the pot $7.50", "Winner: short"},
         {"main pot", "side pot", "Winner: middle"}},
        // A shared pot names each player with the share it paid.
        {"split main pot",
         []
         {
             CHandRecord h = twoPotHand();
             // Two awards with the same index share that pot: each pays 75 of the 150. Middle then
             // appears twice, once for each pot he won from.
             h.awards = {{0, "short", 75}, {0, "middle", 75}, {1, "middle", 300}};
             return h;
         }(),
         {"short wins the main pot $0.75", "middle wins the main pot $0.75", "middle wins side pot 1 $3.00"},
         {}},
    };
    for (const auto& c : cases)
    {
        const std::string html = reportOf(c.hand, 1);
        for (const std::string& line : c.lines)
            EXPECT_NE(html.find(line), std::string::npos) << c.name << ": " << line << "\n" << html;
        for (const std::string& line : c.absent)
            EXPECT_EQ(html.find(line), std::string::npos) << c.name << ": " << line << "\n" << html;
    }
}

TEST(HandReport, AWinnersNickIsEscaped)
{
    CHandRecord h = twoPotHand();
    // The record holds the nick both in the player and in the award, so both copies are changed to
    // keep them matching.
    h.players[0].nick = "<b>x";
    h.awards[0].nick = "<b>x";
    const std::string html = reportOf(h, 1);
    EXPECT_NE(html.find("&lt;b&gt;x wins the main pot"), std::string::npos) << html;
    // The raw nick must be missing from the whole page, not just from the line about the pot.
    EXPECT_EQ(html.find("<b>x"), std::string::npos) << html;
}

// The history list's result column in the asking player's language.
TEST(HandHistoryList, TheResultReadsInThePlayersLanguage)
{
    // Money type 'R' reads as dollars with two decimals, 'P' as whole chips without a sign. So
    // 123450 is $1.234,50 in German, while -1490 in chips is 1.490. The sign of the net goes into
    // the word, never into the figure.
    const struct
    {
        long long net;
        char moneyType;
        const char* locale;
        const char* result;
    } cases[] = {
        {150, 'R', "en", "won $1.50"},
        {-10, 'R', "en", "lost $0.10"},
        {0, 'R', "en", "even"},
        {123450, 'R', "de", "Plus $1.234,50"},
        {-10, 'R', "de", "Minus $0,10"},
        {0, 'R', "de", "ausgeglichen"},
        {-1490, 'P', "de", "Minus 1.490"},
        {1490, 'P', "", "won 1,490"},
    };
    for (const auto& c : cases)
    {
        CHandRecord h = twoPotHand();
        h.moneyType = c.moneyType;
        // Player 1 asks for the list below, and this is that player's net, which the result column
        // must show.
        h.players[0].net = c.net;
        CHandStore store;
        store.add(h);
        const std::vector<Poker::CHandHistoryRec> rows = store.history(1, 0, c.locale);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::string(rows[0].m_result.c_str()), c.result) << c.locale << " " << c.net;
    }
}

// A German session reads the whole report in German: headings, moves, rounds, pots and amounts.
TEST(HandReport, AGermanSessionReadsItInGerman)
{
    CHandRecord h = twoPotHand();
    h.gameType = 'S';
    // Large enough to need both separators, which German swaps: $1,234.50 against $1.234,50.
    h.pot = 123450;
    h.players[0].cards = {0, 1};
    // A move's first number is an index into this list, so the moves with 0 appear under "Third
    // street" and those with 2 under "Flop".
    h.roundNames = {"Third street", "After draw 2", "Flop"};
    // Round, nick, action and cents. Folds and checks carry 0 and are written without an amount;
    // the last bet of 150000 reads $1,500.00.
    h.moves = {{0, "short", paBringIn, 10}, {0, "middle", paCall, 10}, {1, "short", paRaise, 200},
               {1, "middle", paFold, 0},    {2, "deep", paCheck, 0},   {2, "short", paSmallBlind, 5},
               {2, "deep", paBet, 150000}};
    const std::string english = reportOf(h, 1);
    std::string german;
    {
        CHandStore store;
        store.add(h);
        // The same hand and viewer as in the English page, so only the language argument can make
        // the two differ.
        ASSERT_TRUE(store.report(h.gameId, 1, german, "de"));
    }
    const struct
    {
        const char* en;
        const char* de;
    } words[] = {
        {"Holdem, game 77", "Holdem, Spiel 77"},
        {"<th>Seat</th><th>Player</th><th>Cards</th><th>Result</th>",
         "<th>Platz</th><th>Spieler</th><th>Karten</th><th>Ergebnis</th>"},
        {">hidden<", ">verdeckt<"},
        {"<b>Third street:</b> short brings in $0.10, middle calls $0.10",
         "<b>Dritte Straße:</b> short bringt ein mit $0,10, middle geht mit $0,10"},
        {"<b>After draw 2:</b> short raises with $2.00, middle folds",
         "<b>Nach Tausch 2:</b> short erhöht mit $2,00, middle passt"},
        {"<b>Flop:</b> deep checks, short posts the small blind $0.05, deep bets $1,500.00",
         "<b>Flop:</b> deep checkt, short setzt den Small Blind $0,05, deep setzt $1.500,00"},
        {"Pot: $1,234.50, rake: $0.00", "Pot: $1.234,50, Rake: $0,00"},
        {"short wins the main pot $1.50", "short gewinnt den Hauptpot $1,50"},
        {"middle wins side pot 1 $3.00", "middle gewinnt den Nebenpot 1 $3,00"},
        {"Winner: short", "Gewinner: short"},
        {"<td>-$2.00</td>", "<td>-$2,00</td>"},
    };
    for (const auto& w : words)
    {
        // This check gives the third one its worth: a mistyped English phrase would be missing
        // from the German page too, and pass there for the wrong reason.
        EXPECT_NE(english.find(w.en), std::string::npos) << w.en << "\n" << english;
        EXPECT_NE(german.find(w.de), std::string::npos) << w.de << "\n" << german;
        EXPECT_EQ(german.find(w.en), std::string::npos) << w.en << "\n" << german;
    }
    EXPECT_NE(german.find("<html lang=\"de\">"), std::string::npos) << german;
    // The German words hold letters outside ASCII, as in "Straße" and "erhöht", which a browser
    // shows correctly only if it knows the encoding.
    EXPECT_NE(german.find("charset=\"utf-8\""), std::string::npos) << german;
}
