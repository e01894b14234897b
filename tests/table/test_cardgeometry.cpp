// Card geometry of the drawing data: face-down rows, board cards, fans, the client's card
// selection and the marks of acting seats.
#include "drawingfixture.h"

#include "table/ctablegraphicsdata.h"

#include "gamestate/cclientgamestate.h"

namespace cardgeometry_test
{

using namespace tabletest;
using Poker::CBaseSeat;
using Poker::CCardsSet;
using Poker::CClientGameState;
using Poker::gui::CGameDataHelper;
using Poker::gui::CPlayerSeatDesc;
using Poker::gui::CTableGraphicsData;
using Poker::scl::CColor;
using Poker::scl::CPoint;
using Poker::scl::CPosition;
using Poker::testsupport::CTableFixtures;

// Sets up a six-seat table whose pictures and places have round, known sizes, so each test can
// work out the expected pixels by hand. Tests change the drawing data directly, but a change to
// m_state counts only after another draw().
class CardGeometryTest : public TableModelTest
{
protected:
    void SetUp() override
    {
        // The base comes first: it installs the data model and the options source before the table
        // is added and the helper is made.
        TableModelTest::SetUp();
        m_helper = std::make_unique<CGameDataHelper>(
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6), 0, false);
        m_data = std::make_unique<CTableGraphicsData>(*m_helper, false);
        // The back is 60 by 80 and the faces are 50 by 71, so an expected figure shows which
        // picture was measured.
        m_data->m_cardBack = Poker::testsupport::solidImage(60, 80, CColor(60, 70, 160));
        m_data->m_cardSetImage = Poker::testsupport::cardMatrix(50, 71);
        m_data->m_secondSetImage = Poker::testsupport::cardMatrix(50, 71);
        m_data->m_ownSecondSetImage = Poker::testsupport::cardMatrix(50, 71);
        for (auto& seat : m_data->m_seats)
        {
            // Face-down rows are centred on 200, 100: the tests below expect half the width and
            // half the height taken off.
            seat.m_look.m_hiddenCardsPos = CPosition(200, 100, 0, 0, 1, 1);
            seat.m_look.m_shownCardsPos = CPosition(300, 300, 0, 0, 0, 0);
            seat.m_ownLook.m_shownCardsPos = CPosition(300, 300, 0, 0, 0, 0);
        }
    }
    // Starts from a fresh state with the client in seat 0 and the other cards in seat 1; a card of
    // -1 lies face down. Seats 2 to 5 stay without cards.
    void deal(const std::vector<int>& seat1, const std::vector<int>& own)
    {
        m_state = CClientGameState(6);
        m_state.m_tableState = 1;
        m_state.m_clientIdx = 0;
        m_state.m_seats[0].m_stateFlags = CBaseSeat::kDealt;
        m_state.m_seats[0].m_cards = CCardsSet(own);
        m_state.m_seats[1].m_stateFlags = CBaseSeat::kDealt;
        m_state.m_seats[1].m_cards = CCardsSet(seat1);
        // draw() hands the helper a clone, so later edits of m_state are not seen until it is
        // called again.
        draw(*m_helper, m_state);
    }
    // The middle of the visible strip of the client's card i.
    CPoint onCard(uint64_t i) const
    {
        // The cards of the fan start 23 apart, so a point 5 in from the left edge is on card i and
        // not yet under card i + 1.
        const CPosition r = m_data->clientCardRect(0, i);
        return CPoint(r.left() + 5, r.top() + 5);
    }

    std::unique_ptr<CGameDataHelper> m_helper;
    // Built over *m_helper and declared after it, so it is destroyed first.
    std::unique_ptr<CTableGraphicsData> m_data;
    CClientGameState m_state;
};

TEST_F(CardGeometryTest, AFaceDownRowIsSizedAsDrawn)
{
    deal({-1, -1}, {});
    m_data->m_cardsParams.downCardSpace = 8;
    // 8 for the first card and the last one's full 60: 68 wide, centred on 200.
    EXPECT_EQ(m_data->seatCardsOrigin(1, 0), CPoint(200 - 34, 100 - 40));
    // The second card starts one step on, at 174, and ends at 234, as far right of 200 as the
    // first card's 166 is left of it.
    EXPECT_EQ(m_data->seatCardsOrigin(1, 1), CPoint(200 - 34 + 8, 100 - 40));
    // No step of its own: 8.
    m_data->m_cardsParams.downCardSpace = 0;
    m_data->m_cardsParams.tableCardSpace = 0;
    EXPECT_EQ(m_data->seatCardsOrigin(1, 1).x - m_data->seatCardsOrigin(1, 0).x, 8);
    // The default step of 8 spreads the cards but is not counted in the centred width: the row
    // starts at 170, as for a single back 60 wide, not at 166.
    EXPECT_EQ(m_data->seatCardsOrigin(1, 0).x, 200 - 30);
    // No cards: the back's size.
    EXPECT_EQ(m_data->seatCardsOrigin(2, 0), CPoint(170, 60));
    // The state has six seats, so 6 is the first index out of range.
    EXPECT_THROW(m_data->seatCardsOrigin(6, 0), std::out_of_range);
}

TEST_F(CardGeometryTest, BoardCardsCentreAFullBoard)
{
    deal({}, {});
    m_data->m_cardsPos = CPoint(400, 200);
    // Five cards 50 wide at a step of 53 take 4 * 53 + 50 = 262, and half of that is 131. The
    // place is kept for five cards even while the board is empty.
    EXPECT_EQ(m_data->boardCardOrigin(0, false), CPoint(400 - 131, 200));
    m_state.m_desk.m_board = {1, 2, 3};
    draw(*m_helper, m_state);
    // The index counts from the cards already on the board: with three there, index 0 is the
    // fourth place, 3 * 53 = 159 further on.
    EXPECT_EQ(m_data->boardCardOrigin(0, false).x, 400 - 131 + 159);
    EXPECT_EQ(m_data->boardCardOrigin(1, true).x, 400 - 131 + 53) << "the second board is empty";
}

TEST_F(CardGeometryTest, FansAreHalfHighUnlessDrawnFull)
{
    deal({}, {8});
    CPosition size;
    m_data->seatCardsSize(CCardsSet(std::vector<int>{8}), 0, size);
    // Half of 71 in whole pixels.
    EXPECT_EQ(size.height, 35);
    EXPECT_EQ(size.width, 50);
    m_data->m_cardsParams.drawFullHeight = true;
    m_data->m_cardsParams.ownUpCardSpaceV = 10;
    m_data->seatCardsSize(CCardsSet(std::vector<int>{8, 9, 10}), 0, size);
    // Three cards have two steps between them: 2 * 23 + 50 = 96 wide and, with 10 down for each
    // step, 91 high.
    EXPECT_EQ(size.width, 2 * 23 + 50);
    EXPECT_EQ(size.height, 2 * 10 + 71);
}

TEST_F(CardGeometryTest, ClicksSelectTheUpperCardUpToTheLimit)
{
    deal({}, {8, 9, 10});
    // Where cards 0 and 1 overlap the later card is on top.
    const CPosition first = m_data->clientCardRect(0, 0);
    // Card 0 covers 0 to 50 from its left edge and card 1 starts at 23, so 30 is on both, and card
    // 1, which is 9, takes the click.
    EXPECT_TRUE(m_data->clickClientCard(CPoint(first.left() + 30, first.top() + 5), 2));
    EXPECT_TRUE(m_data->isCardSelected(9));
    EXPECT_FALSE(m_data->isCardSelected(8));
    EXPECT_TRUE(m_data->clickClientCard(onCard(0), 2));
    EXPECT_EQ(m_data->selectedCardsCount(), 2u);
    EXPECT_FALSE(m_data->clickClientCard(onCard(2), 2)) << "a third card is refused at 2";
    EXPECT_FALSE(m_data->isCardSelected(10));
    // The limit stops only new selections; with two cards selected, one of them can still be taken
    // back.
    EXPECT_TRUE(m_data->clickClientCard(onCard(0), 2)) << "a selected card unselects";
    EXPECT_FALSE(m_data->isCardSelected(8));
    EXPECT_FALSE(m_data->clickClientCard(CPoint(0, 0), 2));

    // A selected card stands out by the ledge and is one card high.
    m_data->m_cardsParams.drawFullHeight = true;
    m_data->m_cardsParams.ownUpCardSpaceV = 10;
    const CPosition plain = m_data->clientCardRect(0, 2);
    // Selects by the card's value, while clientCardRect takes its index: card 10 is at index 2.
    // The refused click above left it unselected, so the rectangle taken before this line is the
    // plain one.
    m_data->selectCard(10);
    const CPosition raised = m_data->clientCardRect(0, 2);
    EXPECT_EQ(raised.y, plain.y - 10);
    EXPECT_EQ(raised.height, 71);
    EXPECT_EQ(plain.height, 2 * 10 + 71);

    // An index beyond the six seats throws, even for a point that is on no card.
    m_state.m_clientIdx = 255;
    draw(*m_helper, m_state);
    EXPECT_THROW(m_data->clickClientCard(CPoint(0, 0), 2), std::out_of_range);
}

TEST_F(CardGeometryTest, TheOwnActingSeatIsMarkedOnlyWhenAsked)
{
    deal({-1, -1}, {8, 9});
    m_state.m_activeIdx = 0;
    draw(*m_helper, m_state);
    EXPECT_TRUE(m_data->isSeatToAct(m_state, 0));
    EXPECT_TRUE(m_data->isSeatActive(m_state, 0));
    // The option hides only the mark. It also wins over the running turn timer, as the highlighted
    // check below shows.
    m_data->m_highlightOwnTurn = false;
    EXPECT_FALSE(m_data->isSeatActive(m_state, 0));
    m_data->m_turnTimerActive = true;
    EXPECT_FALSE(m_data->isSeatActiveHighlighted(m_state, 0));
    m_data->m_highlightOwnTurn = true;
    EXPECT_TRUE(m_data->isSeatActiveHighlighted(m_state, 0));

    // Another seat: its marks, and the description's highlighted picture for the first one.
    EXPECT_FALSE(m_data->isSeatActive(m_state, 1));
    // This seat is not the acting one, so the mark alone makes it active.
    m_data->m_seats[1].m_secondMark = true;
    EXPECT_TRUE(m_data->isSeatActive(m_state, 1));
    m_data->m_seats[1].m_firstMark = true;
    EXPECT_FALSE(m_data->isSeatActiveHighlighted(m_state, 1)) << "no highlighted picture";
    CPlayerSeatDesc desc;
    desc.m_look.m_activeHighlightedImage = Poker::testsupport::solidImage(4, 4, CColor(1, 1, 1));
    // Stored under 0 and still found for seat 1, so the key is not the index of the seat.
    m_data->m_playerSeats[0] = desc;
    EXPECT_TRUE(m_data->isSeatActiveHighlighted(m_state, 1));
    // Marks on a seat don't count as a marked combination.
    EXPECT_FALSE(m_data->isCombinationMarked());
}

} // namespace cardgeometry_test
