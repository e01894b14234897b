// The rummy results panel and score board over a table window of the table host: the rows of the
// last deal and their order, the money and score columns by rummy kind, the board's rows and seat
// columns.
#include "rummypanelsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "utils/pokerformatter.h"

#include <map>

namespace replaytest
{

// With no deal at all, and with a deal that holds no results, the panel has no rows: they come
// from the results inside the last deal.
TEST_F(RummyPanelsTest, BeforeTheFirstDealTheResultsAreEmpty)
{
    EXPECT_EQ(results().gridRowCount(nullptr), 0);
    addDeal(1, {});
    EXPECT_EQ(results().gridRowCount(nullptr), 0);
}

TEST_F(RummyPanelsTest, RowsComeWinnerFirstThenLostDroppedPlayingByPointsAndStrangeSeatsAreSkipped)
{
    // A result reads as seat, points, score, money and result type, where type 0 is won, 1 lost, 2
    // dropped and 3 still playing. Seats 0 to 3 have the types 3, 1, 0, 2, so the rows come as
    // seats 2, 1, 3, 0. Seat 9 is not at the table and gets no row.
    addDeal(1,
            {{0, 40, -40, 0, 3}, {1, 80, -80, 0, 1}, {2, 0, 120, 0, 0}, {3, 20, -20, 0, 2}, {9, 1, 1, 1, 0}});
    m_state.m_seats[3].m_nick = "Di";
    CTableRummyResultsPanel& panel = results();
    std::vector<std::string> names;
    for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
        names.push_back(cell(panel, r, "username"));
    EXPECT_EQ(names, (std::vector<std::string>{"Cy", "Bo", "Di", "Ann"}));
    EXPECT_EQ(cell(panel, 0, "result"), "Won");
    EXPECT_EQ(cell(panel, 3, "result"), "Playing");
    EXPECT_EQ(cell(panel, 1, "points"), "80");
    EXPECT_EQ(cell(panel, 3, "cards"), "2♣ 3♣ 4♣");
    EXPECT_EQ(cell(panel, 0, "no-such-column"), "");
    EXPECT_EQ(cell(panel, 4, "username"), "");
}

// Cards in no group stand apart, a space between each, as the groups stand apart: a hand laid open
// as held, and the loose cards after the groups of a hand grouped in part.
TEST_F(RummyPanelsTest, CardsInNoGroupAreWrittenApart)
{
    // The groups are sizes, taken from the front of the cards: {3} melds the first three and
    // leaves two loose, while {3, 2} groups those two as well. Both read the same, as the bar also
    // stands before loose cards. card() takes a rank from 0, the deuce, and a suit, so card(3, 2)
    // is the five of hearts.
    const struct
    {
        std::vector<int> cards;
        std::vector<uint64_t> groups;
        const char* text;
    } cases[] = {
        {{card(3, 2), kJoker, card(0, 1), card(8, 1)}, {}, "5♥ Joker 2♦ 10♦"},
        {{kJoker, kJoker + 1}, {}, "Joker Joker"},
        {{card(0, 0), card(1, 0), card(2, 0), kJoker, card(8, 3)}, {3}, "2♣ 3♣ 4♣ | Joker 10♠"},
        {{card(0, 0), card(1, 0), card(2, 0), kJoker, card(8, 3)}, {3, 2}, "2♣ 3♣ 4♣ | Joker 10♠"},
        {{card(12, 1)}, {}, "A♦"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.text);
        const Poker::CCardsSet hand = grouped(item.cards, item.groups);
        m_state.m_seats[0].m_cards = hand;
        // The cases share one state, so the results of the former case are dropped before deal 1
        // is added again.
        m_state.m_handResults.clear();
        addDeal(1, {{0, 20, -20, 0, 1}});
        EXPECT_EQ(cell(results(), 0, "cards"), item.text);
    }
}

// The cards of a meld stand apart, a space between each, so that each reads alone; a wild card
// (the deal's wild rank, the aces when a printed joker was cut) carries the skin's mark in the
// player's language, and a printed joker is named as one.
TEST_F(RummyPanelsTest, TheCardsOfAMeldStandApartAndAWildCardIsMarked)
{
    constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3, kSeven = 5, kAce = 12;
    const struct
    {
        const char* name;
        std::vector<int> cards;
        std::vector<uint64_t> groups;
        // The card that was cut. Its rank makes cards wild: the seven of spades marks the seven of
        // diamonds. The cut printed joker, kJoker + 2, makes the aces wild, and kNoCard leaves the
        // sevens unmarked.
        int wildJoker;
        const char* language;
        const char* text;
    } cases[] = {
        {"a set with a printed joker",
         {card(2, kHearts), card(2, kClubs), card(2, kDiamonds), kJoker},
         {4},
         card(kSeven, kSpades),
         "",
         "4♥ 4♣ 4♦ Joker"},
        {"a sequence with a wild seven",
         {card(3, kClubs), card(4, kClubs), card(kSeven, kDiamonds), card(8, kHearts), card(9, kHearts),
          card(10, kHearts)},
         {3, 3},
         card(kSeven, kSpades),
         "",
         "5♣ 6♣ 7♦(W) | 10♥ J♥ Q♥"},
        {"the same in German",
         {card(3, kClubs), card(4, kClubs), card(kSeven, kDiamonds), card(8, kHearts), card(9, kHearts),
          card(10, kHearts)},
         {3, 3},
         card(kSeven, kSpades),
         "de",
         "5♣ 6♣ 7♦(J) | 10♥ J♥ Q♥"},
        {"aces wild under a cut printed joker",
         {card(11, kSpades), card(kAce, kSpades), kJoker + 1, card(0, kDiamonds)},
         {3},
         kJoker + 2,
         "",
         "K♠ A♠(W) Joker | 2♦"},
        {"no wild joker known",
         {card(kSeven, kClubs), card(kSeven, kDiamonds), card(kSeven, kHearts)},
         {3},
         Poker::CRummyClientGameState::kNoCard,
         "",
         "7♣ 7♦ 7♥"},
    };
    // This bundle belongs to the shared skins manager and not to the test, so the suffix set by a
    // case would outlive it. The empty suffix is put back after the loop, and a failed case does
    // not skip that step, as EXPECT does not leave the test.
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.name);
        skin.setSuffix(item.language);
        m_state.m_seats[0].m_cards = grouped(item.cards, item.groups);
        m_state.m_wildJoker = item.wildJoker;
        m_state.m_handResults.clear();
        addDeal(1, {{0, 20, -20, 0, 1}});
        EXPECT_EQ(cell(results(), 0, "cards"), item.text);
    }
    skin.setSuffix("");
}

TEST_F(RummyPanelsTest, AnUnknownResultTypeGivesAnEmptyResultCell)
{
    // Type 7 is outside the result types 0 to 3. The row still appears, and negative points keep
    // their sign.
    addDeal(1, {{0, -5, 0, 0, 7}});
    EXPECT_EQ(cell(results(), 0, "result"), "");
    EXPECT_EQ(cell(results(), 0, "points"), "-5");
}

TEST_F(RummyPanelsTest, PointsTablesShowMoneyDealsAndPoolTheScoreUntilTheBatchEnds)
{
    // One deal with a score of 25 and 250 in money is read under two kinds. 'A' shows the money
    // and leaves the total empty; 'W' shows the score and the total 10 that the seat holds.
    addDeal(1, {{0, 10, 25, 250, 0}});
    setKind('A');
    CTableRummyResultsPanel& points = results();
    EXPECT_EQ(cell(points, 0, "funds"), Poker::utils::formatFunds(250, 'R', true, true, false).toStdString());
    EXPECT_EQ(cell(points, 0, "total"), "");
    setKind('W');
    CTableRummyResultsPanel& pool = results();
    EXPECT_EQ(cell(pool, 0, "funds"), "25");
    EXPECT_EQ(cell(pool, 0, "total"), "10");
    // The same panel gets a copy of the state with a batch number set: its total cell turns from
    // 10 to the 250 in money, while the deal is unchanged.
    m_state.m_batchNumber = 3;
    m_helper->setDrawingState(std::make_shared<Poker::CRummyClientGameState>(m_state));
    EXPECT_EQ(cell(pool, 0, "total"), Poker::utils::formatFunds(250, 'R', true, true, false).toStdString());
}

TEST_F(RummyPanelsTest, TheRefusedDeclarationsSeatReadsSoInItsDealOnly)
{
    addDeal(4, {{0, 0, 80, 160, 0}, {1, 80, 0, -160, 1}, {2, 80, 0, -160, 1}});
    CTableRummyResultsPanel& panel = results();
    panel.markRefusedDeclaration(2, 4);
    std::map<std::string, std::string> shown;
    for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
        shown[cell(panel, r, "username")] = cell(panel, r, "result");
    // The other loser of the deal lost; the mark of another deal says nothing.
    EXPECT_EQ(shown, (std::map<std::string, std::string>{
                         {m_state.m_seats[0].m_nick.c_str(), "Won"},
                         {m_state.m_seats[1].m_nick.c_str(), "Lost"},
                         {m_state.m_seats[2].m_nick.c_str(), "Invalid declaration"}}));
    // A new mark takes the place of the former one. The panel shows deal 4, so a mark for deal 3
    // matches no row, and seat 2 loses its wording too.
    panel.markRefusedDeclaration(2, 3);
    for (int r = 0; r < panel.gridRowCount(nullptr); ++r)
        EXPECT_NE(cell(panel, r, "result"), "Invalid declaration");
}

TEST_F(RummyPanelsTest, ShowingRefillsAndTheCloseButtonHidesKeepingTheRows)
{
    CTableRummyResultsPanel& panel = results();
    EXPECT_EQ(panel.gridRowCount(nullptr), 0);
    addDeal(1, {{0, 10, 25, 250, 0}});
    // The drawing state is a copy, so a deal added to m_state reaches the panel only when a new
    // copy is handed over; showing the panel then refills the rows.
    m_helper->setDrawingState(std::make_shared<Poker::CRummyClientGameState>(m_state));
    panel.showWindow(true);
    EXPECT_EQ(panel.gridRowCount(nullptr), 1);
    panel.buttonClicked(panel.closeButton());
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(panel.gridRowCount(nullptr), 1);
}

TEST_F(RummyPanelsTest, TheBoardHasAStartRowBeforeAnyDealWithTheTotals)
{
    CTableRummyScoreBoardPanel& panel = board();
    ASSERT_EQ(panel.gridRowCount(nullptr), 1);
    EXPECT_EQ(cell(panel, 0, "deal"), "Start");
    EXPECT_EQ(cell(panel, 0, "seat"), "10");
}

TEST_F(RummyPanelsTest, TheBoardSplitsTheSeatColumnAmongTheSeatedPlayers)
{
    // Deal 1 becomes the row called Start, deal 2 the row called 2, and Total comes last. Seat 0
    // uses the column "seat", seats 1 and 2 the added columns "3" and "4", so the 30 of seat 2 in
    // deal 1 is found at row 0, column "4".
    addDeal(1, {{0, 5, -5, 0, 1}, {2, 0, 30, 0, 0}});
    addDeal(2, {{1, 5, 12, 0, 0}});
    CTableRummyScoreBoardPanel& panel = board();
    EXPECT_EQ(panel.seatIndexes(), (std::vector<uint64_t>{0, 1, 2}));
    ASSERT_EQ(panel.grid().columns().size(), 4u);
    EXPECT_EQ(panel.grid().designColumnWidth("seat"), 330 / 3);
    EXPECT_EQ(panel.grid().designColumnWidth("4"), 330 / 3);
    EXPECT_EQ(panel.grid().columns()[1].title, "Ann");
    EXPECT_EQ(panel.grid().columns()[3].title, "Cy");
    ASSERT_EQ(panel.gridRowCount(nullptr), 3);
    EXPECT_EQ(cell(panel, 0, "deal"), "Start");
    EXPECT_EQ(cell(panel, 1, "deal"), "2");
    EXPECT_EQ(cell(panel, 2, "deal"), "Total");
    EXPECT_EQ(cell(panel, 0, "4"), "30");
    EXPECT_EQ(cell(panel, 1, "seat"), "0") << "a seat without a result in the deal";
    // 20 is the total kept in the seat's state; adding up the deals on the board would give 12 for
    // seat 1.
    EXPECT_EQ(cell(panel, 2, "3"), "20") << "the running total the seat holds";
    EXPECT_EQ(cell(panel, 2, "deal"), "Total");
}

TEST_F(RummyPanelsTest, OneSeatedPlayerAddsNoColumn)
{
    // A player id of 0 makes a seat empty. Seat 0 alone is left and takes the full width of 330.
    for (size_t i = 1; i < 4; ++i)
        m_state.m_seats[i].m_playerId = 0;
    addDeal(1, {{0, 5, 7, 0, 0}});
    CTableRummyScoreBoardPanel& panel = board();
    EXPECT_EQ(panel.grid().columns().size(), 2u);
    EXPECT_EQ(panel.grid().designColumnWidth("seat"), 330);
    EXPECT_EQ(cell(panel, 0, "seat"), "7");
    EXPECT_EQ(cell(panel, 1, "seat"), "10");
}

} // namespace replaytest
