// The poker game data helper: hand combinations on one or two boards, ties and better hands,
// the client's lines, Chinese stakes and batches, the mixed table's caption and game, draws left
// and the client's remembered cards.
#include "tablefixture.h"

#include "config/valueconverters.h"
#include "logic/cardutils.h"

#include "lum/xml/cxmlelem.h"

#include <tinyxml.h>

namespace pokerhelper_test
{

using namespace tabletest;
using Poker::CBaseSeat;
using Poker::CCardsSet;
using Poker::CClientGameState;
using Poker::CTableInfoPermanent;
using Poker::makeCard;
using Poker::gui::CGameDataHelper;
using Poker::gui::CGameDataHelperBase;
using Poker::testsupport::CTableFixtures;

// Suit numbers are makeCard's second argument. Its first is a rank counted from 0 for the deuce to
// 12 for the ace, so makeCard(10, kClubs) is the queen of clubs and makeCard(9, kHearts) the jack
// of hearts.
constexpr int kClubs = 0;
constexpr int kDiamonds = 1;
constexpr int kHearts = 2;
constexpr int kSpades = 3;
// Passed as the seat, this asks about the best hands of the whole board instead of one seat's own
// hand. In the own-cards test the same value stands for no seat at all.
constexpr uint64_t kAny = CGameDataHelperBase::kNoSeat;

// Hold'em at six seats, three of them in the hand: the board A K Q Q 2, seats 0 and 1 with the
// same straight, seat 2 with the given pocket.
CClientGameState holdemShowdown(int pocket1, int pocket2)
{
    // Six seats are created but the loop below fills only the first three. The others keep no
    // cards and no dealt flag, which is what lets tests expect empty entries for seats 3 to 5.
    CClientGameState s(6);
    s.m_gameType = 'H';
    s.m_potType = 'U';
    s.m_tableState = 3;
    s.m_tableId = CTableFixtures::kCashTableId;
    s.m_gameId = 700;
    s.m_clientIdx = 0;
    s.m_desk.m_board = {makeCard(12, kSpades), makeCard(11, kDiamonds), makeCard(10, kClubs),
                        makeCard(10, kHearts), makeCard(0, kDiamonds)};
    // With the board's A K Q, the jack and ten of seats 0 and 1 both make the ace-high straight.
    // They use different suits, so the tied hands can be told apart by their cards.
    const std::vector<std::vector<int>> pockets = {{makeCard(9, kHearts), makeCard(8, kHearts)},
                                                   {makeCard(9, kDiamonds), makeCard(8, kClubs)},
                                                   {pocket1, pocket2}};
    for (size_t i = 0; i < pockets.size(); ++i)
    {
        // Seat 0 gets the client's own player id, in line with m_clientIdx being 0 above; seats 1
        // and 2 get the ids that follow it.
        s.m_seats[i].m_playerId = CTableFixtures::kClientPlayerId + uint32_t(i);
        s.m_seats[i].m_stateFlags = CBaseSeat::kDealt;
        s.m_seats[i].m_cards = CCardsSet(pockets[i]);
    }
    return s;
}

class PokerHelperTest : public TableModelTest
{
protected:
    // Registers the table with the fixtures under the same id that holdemShowdown() puts into its
    // states, so record and state describe one six-seat no-limit table.
    CTableInfoPermanent holdemTable()
    {
        return m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    }
};

// The rows fall into four groups: two different low lines, a single low line, a high line with a
// low one, and a high line alone. An empty expected string means that the game has no such line.
TEST_F(PokerHelperTest, LineIdsPerGameType)
{
    const std::string high = "dlg.table.tablegraphics.high-combination";
    const std::string low = "dlg.table.tablegraphics.low-combination";
    const struct
    {
        int32_t gameType;
        std::string first;
        std::string second;
    } cases[] = {
        {'C', low + "-badugi", low + "-razz"},
        {'E', low + "-badugi", low + "-27tripledraw"},
        {'1', low, ""},
        {'B', low, ""},
        {'D', low, ""},
        {'R', low, ""},
        {'3', high, low},
        {'4', high, low},
        {'G', high, low},
        {'P', high, low},
        {'T', high, low},
        {'H', high, ""},
        {'O', high, ""},
        {'S', high, ""},
    };
    for (const auto& c : cases)
    {
        // Both pointers start as null, and a null afterwards is compared as an empty string. The
        // check for null below is needed because a std::string must not be built from a null
        // pointer.
        const char* first = nullptr;
        const char* second = nullptr;
        CGameDataHelper::combinationLineIds(c.gameType, first, second);
        EXPECT_EQ(first ? std::string(first) : "", c.first) << char(c.gameType);
        EXPECT_EQ(second ? std::string(second) : "", c.second) << char(c.gameType);
    }
}

TEST_F(PokerHelperTest, BestHandsKeepTiesUntilABetterHandComes)
{
    CGameDataHelper helper(holdemTable(), 0, false);
    // The pocket is the 3 and 4 of clubs. Against A K Q Q 2 seat 2 has only the board's queens, so
    // it loses to both straights.
    draw(helper, holdemShowdown(makeCard(1, kClubs), makeCard(2, kClubs)));
    ASSERT_EQ(helper.bestHighCombinations(0).size(), 2u) << "the two straights tie";
    // Both jacks count although they belong to different seats: with kAny a card matches if it is
    // in one of the tied best hands.
    EXPECT_TRUE(helper.isCardInHighCombination(0, makeCard(9, kHearts), kAny));
    EXPECT_TRUE(helper.isCardInHighCombination(0, makeCard(9, kDiamonds), kAny));
    EXPECT_FALSE(helper.isCardInHighCombination(0, makeCard(2, kClubs), kAny));
    // Asked for one seat, the same card gives another answer, because the seat's own best five are
    // searched. They are Q Q A K 4, so the 4 is in and the 3 is left out.
    EXPECT_TRUE(helper.isCardInHighCombination(0, makeCard(2, kClubs), 2))
        << "seat 2's pair of queens, 4 kicker";
    EXPECT_FALSE(helper.isCardInHighCombination(0, makeCard(1, kClubs), 2));
    // Invalid input is answered with false: -1 is a card that is not known, and seat 9 lies beyond
    // the six entries of the list.
    EXPECT_FALSE(helper.isCardInHighCombination(0, -1, kAny));
    EXPECT_FALSE(helper.isCardInHighCombination(0, makeCard(9, kHearts), 9)) << "outside the list";

    // One entry per seat, empty for the seats out of the hand; nothing on a second board.
    for (int board : {0, 1})
    {
        ASSERT_EQ(helper.seatHighCombinations(board).size(), 6u);
        ASSERT_EQ(helper.seatLowCombinations(board).size(), 6u);
    }
    for (size_t seat = 3; seat < 6; ++seat)
        EXPECT_TRUE(helper.seatHighCombinations(0)[seat].isEmpty()) << seat;
    // A board without cards still yields one best entry, an empty one. The list is therefore not
    // empty here and front() can be called on it.
    EXPECT_EQ(helper.bestHighCombinations(1).size(), 1u);
    EXPECT_TRUE(helper.bestHighCombinations(1).front().isEmpty());
    EXPECT_TRUE(helper.seatHighCombinations(1)[0].isEmpty());
    EXPECT_FALSE(helper.isCardInHighCombination(1, makeCard(9, kHearts), kAny));

    // Seat 2 makes a full house: it alone is the best.
    draw(helper, holdemShowdown(makeCard(10, kDiamonds), makeCard(12, kDiamonds)));
    ASSERT_EQ(helper.bestHighCombinations(0).size(), 1u);
    EXPECT_TRUE(helper.isCardInHighCombination(0, makeCard(10, kDiamonds), kAny));
    EXPECT_FALSE(helper.isCardInHighCombination(0, makeCard(9, kHearts), kAny));
    EXPECT_TRUE(helper.isCardInHighCombination(0, makeCard(9, kHearts), 0)) << "seat 0 keeps its straight";

    // A folded seat takes no part.
    CClientGameState folded = holdemShowdown(makeCard(10, kDiamonds), makeCard(12, kDiamonds));
    // The folded flag is added to the dealt one, not put in its place. The full house then drops
    // out and the two straights tie again, which gives two best hands.
    folded.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
    draw(helper, folded);
    EXPECT_EQ(helper.bestHighCombinations(0).size(), 2u);
    EXPECT_TRUE(helper.seatHighCombinations(0)[2].isEmpty());
}

// All nine seats must get a high hand on each board, so the two boards are evaluated independently
// and their results are kept apart by the board index.
TEST_F(PokerHelperTest, TwoBoardsOfOmahaHighLow)
{
    CGameDataHelper helper(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'P', 'P', 5, 10, 9), 0,
                           false);
    const CClientGameState s = CTableFixtures::omahaHighLowTwoBoards(9);
    draw(helper, s);
    for (int board : {0, 1})
    {
        ASSERT_FALSE(helper.bestHighCombinations(board).empty());
        EXPECT_FALSE(helper.bestHighCombinations(board).front().isEmpty()) << board;
        EXPECT_EQ(helper.seatHighCombinations(board).size(), 9u);
        EXPECT_EQ(helper.seatLowCombinations(board).size(), 9u);
        for (size_t seat = 0; seat < 9; ++seat)
            EXPECT_FALSE(helper.seatHighCombinations(board)[seat].isEmpty()) << board << "/" << seat;
    }
    // The boards differ, so do their best hands.
    EXPECT_FALSE(helper.bestHighCombinations(0).front() == helper.bestHighCombinations(1).front());
    // A card taken from the second board must not show up in the first board's best hand, which
    // would happen if the cards of both boards were evaluated together.
    const int secondBoardCard = s.m_desk.m_secondBoard.front();
    EXPECT_FALSE(helper.isCardInHighCombination(0, secondBoardCard, kAny));
}

// One seat's bad cards must not spoil the rest: the state is still taken over, the other seats are
// evaluated, and the failure is written to the log.
TEST_F(PokerHelperTest, UnevaluableCardsLeaveThatSeatEmpty)
{
    CGameDataHelper helper(holdemTable(), 0, false);
    CClientGameState s = holdemShowdown(makeCard(10, kDiamonds), makeCard(12, kDiamonds));
    // Twenty cards, codes 0 to 19, are far more than a hold'em pocket, so seat 1 cannot be
    // evaluated. Its straight is gone, but seat 2's full house would have beaten it anyway.
    std::vector<int> many;
    for (int code = 0; code < 20; ++code)
        many.push_back(code);
    s.m_seats[1].m_cards = CCardsSet(many);
    draw(helper, s);
    EXPECT_EQ(helper.drawingState().m_gameId, 700u) << "the state is set";
    EXPECT_TRUE(helper.seatHighCombinations(0)[1].isEmpty());
    EXPECT_FALSE(helper.seatHighCombinations(0)[0].isEmpty());
    EXPECT_EQ(helper.bestHighCombinations(0).size(), 1u) << "seat 2's full house";
    EXPECT_NE(takeLog().find("Invalid cards sets for evaluate."), std::string::npos);
}

TEST_F(PokerHelperTest, ClientLinesAndOwnCombination)
{
    CGameDataHelper helper(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'P', 'P', 5, 10, 9), 0,
                           false);
    CClientGameState s = CTableFixtures::omahaHighLowTwoBoards(9);
    // The texts of the two lines come from these names, while the cards come from the mnemonic.
    // That is why card 51 is found in the own high hand, and why the own low hand can be empty
    // although the low line has a text.
    s.m_highCName = "Two pair";
    s.m_lowCName = "8-7 low";
    s.m_highCMnemo = "I.51,49,20,14,3.P.H";
    draw(helper, s);
    CStringUtf8 first;
    CStringUtf8 second;
    helper.combinationText(first, second);
    EXPECT_EQ(str(first), "High: Two pair");
    EXPECT_EQ(str(second), "Low: 8-7 low");
    EXPECT_TRUE(helper.ownHighCombination().containsCard(51));
    EXPECT_TRUE(helper.ownLowCombination().isEmpty());

    // A line whose combination the room did not name stays empty, not a bare "High:".
    s.m_lowCName = "";
    // Each change to s is drawn again before the texts are read, since the helper answers from the
    // state last drawn.
    draw(helper, s);
    helper.combinationText(first, second);
    EXPECT_EQ(str(first), "High: Two pair");
    EXPECT_EQ(str(second), "");
    // With only the low name left, its text stays in the second line and does not move up into the
    // empty first one.
    s.m_highCName = "";
    s.m_lowCName = "8-7 low";
    draw(helper, s);
    helper.combinationText(first, second);
    EXPECT_EQ(str(first), "");
    EXPECT_EQ(str(second), "Low: 8-7 low");
    // The high name is put back and the low one is still set, so the empty lines expected below
    // are due to the missing seat or cards and not to missing names.
    s.m_highCName = "Two pair";

    s.m_clientIdx = CGameDataHelperBase::kNoSeat;
    draw(helper, s);
    helper.combinationText(first, second);
    EXPECT_EQ(str(first) + str(second), "") << "no client seat";
    EXPECT_TRUE(helper.ownHighCombination().isEmpty());

    s.m_clientIdx = 0;
    // A client seat alone is not enough. Seat 0 is the client's again, but without cards both
    // lines are empty.
    s.m_seats[0].m_cards = CCardsSet();
    draw(helper, s);
    helper.combinationText(first, second);
    EXPECT_EQ(str(first) + str(second), "") << "the client holds no cards";
}

// Only table states 2 and 3 can be post-flop. Hold'em also needs cards on the board: state 2 gives
// false with none and true with three. The rows for 'S', 'D' and 'K' give true in these states
// with an empty board.
TEST_F(PokerHelperTest, PostFlopByGameAndBoard)
{
    const struct
    {
        int32_t gameType;
        int tableState;
        size_t boardCards;
        bool postFlop;
    } cases[] = {
        {'H', 2, 0, false}, {'H', 2, 3, true}, {'H', 1, 3, false}, {'H', 4, 3, false}, {'H', 3, 5, true},
        {'O', 0, 0, false}, {'S', 2, 0, true}, {'D', 2, 0, true},  {'K', 3, 0, true},  {'S', 1, 0, false},
    };
    for (const auto& c : cases)
    {
        // The game type goes into both the table record and the drawn state, so the two agree
        // whichever of them the helper reads.
        CGameDataHelper helper(
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, c.gameType, 'F', 5, 10, 6), 0, false);
        CClientGameState s(6);
        s.m_gameType = c.gameType;
        s.m_tableState = c.tableState;
        // The codes 40, 41 and so on are just distinct cards; the expected results depend on how
        // many there are.
        for (size_t i = 0; i < c.boardCards; ++i)
            s.m_desk.m_board.push_back(int(40 + i));
        draw(helper, s);
        EXPECT_EQ(helper.isPostFlop(), c.postFlop) << char(c.gameType) << " state " << c.tableState;
    }
}

// The rows fit three draws, in rounds 2, 4 and 6. A draw counts as used once its round is past or
// the client has acted in it. Round 4 after acting: the draw of round 2 and this one are gone, 3 -
// 2 = 1 left. In round 3 the flag takes nothing more off, so 2 stay.
TEST_F(PokerHelperTest, DrawsLeftCountTheClientsDrawOfThisRound)
{
    CGameDataHelper helper(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'D', 'F', 5, 10, 6), 0,
                           false);
    const struct
    {
        uint32_t round;
        bool drew;
        int left;
    } cases[] = {{0, false, 3}, {2, false, 3}, {2, true, 2}, {3, true, 2},
                 {4, true, 1},  {6, true, 0},  {7, false, 0}};
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::studState();
        s.m_gameType = 'D';
        s.m_roundN = c.round;
        // The flag kHasBet is what tells the helper that the client has already drawn in a draw
        // round.
        s.m_seats[0].m_stateFlags = CBaseSeat::kDealt | (c.drew ? CBaseSeat::kHasBet : 0);
        draw(helper, s);
        EXPECT_EQ(helper.remainingDraws(), c.left) << "round " << c.round << (c.drew ? ", drawn" : "");
    }
    CClientGameState s = CTableFixtures::studState();
    // The pot after a call adds up the pot, the bets in front of the seats and the client's own
    // call: 100 + 10 + 20 + 20 = 150.
    s.m_desk.m_pot = 100;
    s.m_seats[1].m_bet = 10;
    s.m_seats[2].m_bet = 20;
    s.m_callFunds = 20;
    draw(helper, s);
    EXPECT_EQ(helper.potAfterCall(), 150);
}

TEST_F(PokerHelperTest, ChineseStakesAndBatch)
{
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'I', 'F', 10, 20, 3);
    // The range is set after the table record was fetched, yet the text shows a limit based on it.
    // Amounts are in cents: a point of 10 reads $0.10, and 2000 / 10 gives the 200 points.
    m_model.m_tables.setBuyInRange(CTableFixtures::kCashTableId, 2000, 4000);
    CGameDataHelper helper(table, 0, false);
    EXPECT_EQ(str(helper.stakesText(m_skin)), "$0.10 per point, limit 200 points");

    // The second table has its own id, so its stakes of 0 leave the first record alone. It gets
    // the same buy-in range, which means the limit is left out because of the point value and not
    // for want of a range.
    CGameDataHelper pointless(m_fixtures.addCashTable(CTableFixtures::kCashTableId + 1, 'I', 'F', 0, 0, 3), 0,
                              false);
    m_model.m_tables.setBuyInRange(CTableFixtures::kCashTableId + 1, 2000, 4000);
    EXPECT_EQ(str(pointless.stakesText(m_skin)), "$0 per point") << "no division by a point of 0";
    EXPECT_NE(takeLog().find("point value of 0"), std::string::npos);

    CClientGameState s = CTableFixtures::chinesePineappleState();
    draw(helper, s);
    EXPECT_EQ(str(helper.handValueText(m_skin)), "Hand #9301 (2/4)");
    // A batch index of 0 means that no batch is running, so the "(2/4)" part is dropped from the
    // hand's text.
    s.m_chineseBatchIdx = 0;
    draw(helper, s);
    EXPECT_EQ(str(helper.handValueText(m_skin)), "Hand #9301");
    // The strings start out filled so that the check proves combinationText() clears them. With
    // empty ones, a call that changed nothing would pass too.
    CStringUtf8 first("x");
    CStringUtf8 second("y");
    helper.combinationText(first, second);
    EXPECT_EQ(str(first) + str(second), "") << "no lines for Chinese poker";
    // The rows' back hand is evaluated, not the whole set.
    EXPECT_EQ(helper.bestHighCombinations(0).size(), 1u);
}

TEST_F(PokerHelperTest, ChineseLayoutPaths)
{
    CGameDataHelper helper(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'I', 'F', 10, 20, 3), 0,
                           false);
    // The skin has a plain table and two Chinese ones but no plain vertical table. Without the
    // Chinese layout the search for a vertical table must therefore fall back to "/table".
    const CLayout layout(
        "<skin><table/><table_chinese/><table_vertical_chinese><tablegraphics><tables>"
        "<table_chinese seats=\"3\"/></tables></tablegraphics></table_vertical_chinese></skin>");
    // The flag carries a result back: it goes in as true and comes out false when the path found
    // is not a vertical one. The pointer may be left out, as the call with layout 2 shows.
    bool vertical = true;
    EXPECT_EQ(str(helper.tableGraphicsPath(layout.loader(), 1, &vertical)), "/table");
    EXPECT_FALSE(vertical) << "without the Chinese layout the plain vertical one is looked for";
    EXPECT_FALSE(helper.hasChineseLayoutNode(1, layout.loader(), "/table"));
    // The same skin now gives other paths, so the choice depends on this member as well as on
    // which nodes exist.
    helper.m_isChineseLayout = true;
    EXPECT_EQ(str(helper.tableGraphicsPath(layout.loader(), 1, &vertical)), "/table_vertical_chinese");
    EXPECT_TRUE(vertical);
    EXPECT_EQ(str(helper.tableGraphicsPath(layout.loader(), 2)), "/table_chinese");
    EXPECT_TRUE(helper.hasChineseLayoutNode(1, layout.loader(), "/table"));
    EXPECT_TRUE(helper.hasChineseLayoutNode(2, layout.loader(), "/table"));
    EXPECT_FALSE(helper.hasChineseLayoutNode(3, layout.loader(), "/table"));
}

TEST_F(PokerHelperTest, MixedTableFollowsTheGameShown)
{
    const CTableInfoPermanent table = m_fixtures.addMixedTable(51);
    CGameDataHelper helper(table, 0, false);
    EXPECT_EQ(helper.gameParams().m_gameType, '#');

    CClientGameState omaha = CTableFixtures::mixedTableState(51);
    // The order matters: the state must be stored before the helper is positioned at its game, and
    // advancing the animation makes it the state that syncGameTypeFromState() reads. The result
    // tells whether the parameters changed.
    m_model.m_games.addGameState({}, omaha);
    helper.positionAtGame(omaha.m_gameId);
    ASSERT_TRUE(helper.advanceAnimation());
    EXPECT_TRUE(helper.syncGameTypeFromState());
    EXPECT_EQ(helper.gameParams().m_gameType, 'O');
    EXPECT_EQ(helper.gameParams().m_potType, 'P');
    EXPECT_EQ(helper.tableInfo().m_gameType, 'O');
    EXPECT_FALSE(helper.syncGameTypeFromState()) << "nothing changed";
    // The record passed here still carries '#'. Copying it over unchanged would lose the 'O' taken
    // from the state.
    helper.updateTableInfo(table);
    EXPECT_EQ(helper.tableInfo().m_gameType, 'O') << "a record update keeps the game being played";

    helper.beginAnimationStep();
    EXPECT_EQ(str(helper.windowCaption(m_skin, "Table")), "Table $0.10/$0.20 (3/6)");

    CClientGameState between = omaha;
    // A new game id makes this a separate game in the store, so the helper can be moved on to it.
    // Its '#' names no particular game, hence 'O' must stay.
    between.m_gameId = omaha.m_gameId + 1;
    between.m_gameType = '#';
    m_model.m_games.addGameState({}, between);
    helper.positionAtGame(between.m_gameId);
    ASSERT_TRUE(helper.advanceAnimation());
    EXPECT_FALSE(helper.syncGameTypeFromState()) << "a '#' state keeps the parameters";
    EXPECT_EQ(helper.gameParams().m_gameType, 'O');
}

// The caption of a mixed table names the game dealt next at the last hand of a run only.
TEST_F(PokerHelperTest, MixedCaptionNamesTheNextGameAtTheLastHandOfARun)
{
    // The converters are installed before the configurations below are read, as those give games
    // and limits as text such as "gt.omaha-hl" and "pt.fixed".
    Poker::setDefaultConverters();
    const CTableInfoPermanent table = m_fixtures.addMixedTable(52);
    const char* const hos =
        R"(<mixed-games><mixed-game name="Mix"><game type="gt.holdem" pot-type="pt.fixed"/>
        <game type="gt.omaha-hl" pot-type="pt.fixed"/><game type="gt.stud" pot-type="pt.fixed"/></mixed-game>
        </mixed-games>)";
    const char* const single =
        R"(<mixed-games><mixed-game name="Mix"><game type="gt.holdem" pot-type="pt.fixed"/></mixed-game></mixed-games>)";
    const char* const limits =
        R"(<mixed-games><mixed-game name="Mix"><game type="gt.holdem" pot-type="pt.unlimited"/>
        <game type="gt.holdem" pot-type="pt.fixed"/></mixed-game></mixed-games>)";
    // The next game is looked up by game type and limit together. After 'H' comes Omaha H/L, and
    // after the last entry the mix starts over with Hold'em. Nothing is announced before the last
    // hand, for a game not in the mix, or when the mix has one game. If only the limit changes,
    // its letter is added, as in "Hold'em F".
    const struct
    {
        const char* name;
        const char* config;
        int32_t gameType;
        int32_t potType;
        uint32_t idx;
        uint32_t size;
        const char* expected;
    } cases[] = {
        {"last hand of the first game", hos, 'H', 'F', 3, 3, "Table $0.10/$0.20 (3/3, next: Omaha H/L)"},
        {"last hand of the last game", hos, 'S', 'F', 3, 3, "Table $0.10/$0.20 (3/3, next: Hold'em)"},
        {"middle of a run", hos, 'P', 'F', 2, 3, "Table $0.10/$0.20 (2/3)"},
        {"first hand of a run", hos, 'P', 'F', 1, 3, "Table $0.10/$0.20 (1/3)"},
        {"a game the mix lacks", hos, 'O', 'P', 3, 3, "Table $0.10/$0.20 (3/3)"},
        {"a one-game mix", single, 'H', 'F', 3, 3, "Table $0.10/$0.20 (3/3)"},
        {"the same game at another limit", limits, 'H', 'U', 2, 2,
         "Table $0.10/$0.20 (2/2, next: Hold'em F)"},
    };
    for (const auto& c : cases)
    {
        TiXmlDocument xml;
        xml.Parse(c.config, nullptr, TIXML_ENCODING_UTF8);
        // The model outlives the loop's rows, so each row configures its own mix before a new
        // helper is made and drawn.
        m_model.m_mixedGames.configure(lum::base::xml::CXmlElem::root(xml));
        CGameDataHelper helper(table, 0, false);
        CClientGameState s = CTableFixtures::mixedTableState(52);
        s.m_gameType = c.gameType;
        s.m_potType = c.potType;
        s.m_mixedBatchIdx = c.idx;
        s.m_mixedBatchSize = c.size;
        draw(helper, s);
        EXPECT_EQ(str(helper.windowCaption(m_skin, "Table")), c.expected) << c.name;
    }
}

TEST_F(PokerHelperTest, OwnCardsShownOnlyToTheClientBetweenHands)
{
    const CTableInfoPermanent table = holdemTable();
    // The first row meets all the conditions and each later row changes one setting, so a wrong
    // result points to the condition that failed.
    const struct
    {
        const char* name;
        int32_t gameType;
        bool showOwn;
        uint64_t seat;
        bool holdsCards;
        bool dealt;
        bool expected;
    } cases[] = {
        {"between hands", 'H', true, 0, false, false, true},
        {"in the hand", 'H', true, 0, false, true, false},
        {"holding cards", 'H', true, 0, true, false, false},
        {"not asked", 'H', false, 0, false, false, false},
        {"another seat", 'H', true, 1, false, false, false},
        {"no seat", 'H', true, kAny, false, false, false},
        {"Chinese poker", 'I', true, 0, false, false, false},
    };
    for (const auto& c : cases)
    {
        CGameDataHelper helper(
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, c.gameType, 'F', 5, 10, 6), 0, false);
        CClientGameState s = holdemShowdown(makeCard(1, kClubs), makeCard(2, kClubs));
        s.m_gameType = c.gameType;
        s.m_seats[0].m_stateFlags = c.dealt ? CBaseSeat::kDealt : 0;
        // holdemShowdown() always gives seat 0 a pocket, so it has to be taken away for the rows
        // in which the client holds nothing.
        if (!c.holdsCards)
            s.m_seats[0].m_cards = CCardsSet();
        draw(helper, s);
        helper.m_showOwnCards = c.showOwn;
        EXPECT_EQ(helper.canShowOwnCards(c.seat), c.expected) << c.name;
    }
    (void)table;
}

TEST_F(PokerHelperTest, RemembersTheClientsCardsOfTheRecordedHand)
{
    const auto messages = m_fixtures.recordHoldemHand();
    const CTableInfoPermanent table = m_model.m_tables.getTableInfoPermanent(CTableFixtures::kCashTableId);
    CGameDataHelper helper(table, 0, false);
    // The last recorded state with the client's cards removed: the helper can then get them only
    // from what was stored of the hand.
    CClientGameState hidden = messages.back().state;
    hidden.m_seats[0].m_cards = CCardsSet();
    draw(helper, hidden);
    EXPECT_FALSE(helper.hasHiddenOwnCards(0)) << "another game is remembered";
    // Remembered cards are valid for one game only. Until this id matches the drawn game nothing
    // is reported as hidden, and even then only for the client's seat.
    helper.m_ownCardsGameId = CTableFixtures::kHoldemGameId;
    EXPECT_TRUE(helper.hasHiddenOwnCards(0));
    EXPECT_FALSE(helper.hasHiddenOwnCards(1));
    const CCardsSet cards = helper.lastKnownClientCards();
    EXPECT_EQ(cards.knownCards().size(), 2u);
    // The remembered pair must equal what seat 0 held in at least one recorded message, so two
    // cards of another seat would not pass.
    bool dealt = false;
    for (const auto& message : messages)
        dealt = dealt || message.state.m_seats[0].m_cards == cards;
    EXPECT_TRUE(dealt) << "the cards the client was dealt";
}

} // namespace pokerhelper_test

namespace pokerhelper_test
{

TEST_F(PokerHelperTest, ClientInHandAndToAct)
{
    CGameDataHelper helper(holdemTable(), 0, false);
    // The strict form differs from the loose one in a single row: a folded client still counts as
    // in the hand unless strictness is asked for. Sitting out or an idle table rules the client
    // out in both forms.
    const struct
    {
        const char* name;
        int tableState;
        uint32_t flags;
        bool inHand;
        bool inHandStrict;
    } cases[] = {
        {"dealt", 2, CBaseSeat::kDealt, true, true},
        {"folded", 2, CBaseSeat::kDealt | CBaseSeat::kFolded, true, false},
        {"sitting out", 2, CBaseSeat::kDealt | CBaseSeat::kSittingOut, false, false},
        {"not dealt", 2, 0, false, false},
        {"no hand", 0, CBaseSeat::kDealt, false, false},
        {"hand over", 3, CBaseSeat::kDealt, true, true},
    };
    for (const auto& c : cases)
    {
        CClientGameState s = holdemShowdown(makeCard(1, kClubs), makeCard(2, kClubs));
        s.m_tableState = c.tableState;
        s.m_seats[0].m_stateFlags = c.flags;
        draw(helper, s);
        EXPECT_EQ(helper.isClientInHand(false), c.inHand) << c.name;
        EXPECT_EQ(helper.isClientInHand(true), c.inHandStrict) << c.name;
    }

    CClientGameState s = holdemShowdown(makeCard(1, kClubs), makeCard(2, kClubs));
    s.m_tableState = 2;
    // The client is to act only when several things hold at once: the active seat is the client's,
    // there are actions to choose from, and turn time is left. The steps below take them away in
    // turn.
    s.m_activeIdx = 0;
    s.m_availableActions = {1, 2};
    draw(helper, s);
    helper.m_turnTimeLeftMs = 5000;
    EXPECT_TRUE(helper.isClientToAct());
    helper.m_turnTimeLeftMs = 0;
    EXPECT_FALSE(helper.isClientToAct()) << "the turn time is up";
    // The time is restored first, so that the next false can come only from the empty list of
    // actions.
    helper.m_turnTimeLeftMs = 5000;
    s.m_availableActions.clear();
    draw(helper, s);
    EXPECT_FALSE(helper.isClientToAct()) << "nothing to choose";
    s.m_clientIdx = CGameDataHelperBase::kNoSeat;
    draw(helper, s);
    EXPECT_FALSE(helper.isClientToAct());
    // The state's client index is kNoSeat at this point, so a bare comparison of the two numbers
    // would say yes. The value has to be ruled out before comparing.
    EXPECT_FALSE(helper.isClientSeat(CGameDataHelperBase::kNoSeat)) << "255 is no seat";
}

} // namespace pokerhelper_test
