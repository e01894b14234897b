// The poker scene over the base table skin: pot stacks and the multi-pot picture, two boards and
// the run-it-twice lift, board cards of a deal taken from the stored state, the run-it-twice
// mark, insurance, the quick deal, combination marking and the rake of Chinese tables.
#include "pokerscenefixture.h"

#include "gamestate/canimationevent.h"

#include <numeric>

namespace pokerscene_test
{

using namespace pokerscenetest;

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class PokerSceneItemsTest : public PokerSceneTest
{
};

TEST_F(PokerSceneItemsTest, ChineseTableDrawsNoPotTextsOrChips)
{
    CClientGameState s = CTableFixtures::pineappleShowdown();
    // Two pots are set on purpose: the missing chips and texts must follow from the game being
    // Chinese poker, not from there being nothing to show.
    s.m_pots = {120, 40};
    CPokerTestScene& scene = drawn(s);
    EXPECT_TRUE(scene.m_potChips.empty());
    EXPECT_EQ(scene.m_potLabelItem, nullptr);
    EXPECT_EQ(scene.m_potValueItem, nullptr);
}

TEST_F(PokerSceneItemsTest, PotStacksOneItemPerSidePotAndAMismatchRemovesThem)
{
    CClientGameState s = CTableFixtures::holdemRunTwice();
    CTableGraphicsData& data = table(s);
    // Composing is switched off before the pictures are rebuilt, so the two pots become two
    // separate stacks. Changing the flag alone would leave the pictures made earlier.
    data.m_hasMultiPot = false;
    data.recreateChipsImages(true);
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_EQ(scene.m_potChips.size(), 2u);
    EXPECT_EQ(scene.m_potChips.at(0)->zValue(), 5000);
    // The expected place is computed from the skin's first pot position and the size of the
    // stack's picture, so the check does not depend on the skin's actual numbers.
    const auto first = CPokerTestScene::sizedToImage(data.m_potPositions[0], data.m_potsChips[0]->image());
    EXPECT_EQ(scene.m_potChips.at(0)->pos(), QPointF(first.left(), first.top()));

    // Drops what was logged so far, so the message looked for below must come from the mismatch.
    tabletest::takeLog();
    s.m_pots = {600, 240, 90};
    draw(*m_h, s); // no new stacks: three side pots against two stacks
    scene.updatePot();
    EXPECT_TRUE(scene.m_potChips.empty());
    EXPECT_NE(tabletest::takeLog().find("pot chips removed"), std::string::npos);
}

TEST_F(PokerSceneItemsTest, MultiPotIsOneItemAtTheFirstPotPlaceGoneWithTheLastPot)
{
    // The skin composes the pots of its Omaha tables ("chips[game=O]").
    CClientGameState s = CTableFixtures::holdemRunTwice();
    s.m_gameType = 'O';
    // Even a single pot is drawn through the composed picture when the skin asks for it, and a
    // second pot changes the picture but not the number of items.
    s.m_pots = {300};
    CTableGraphicsData& data = table(s);
    ASSERT_TRUE(data.m_hasMultiPot);
    CPokerTestScene& scene = pokerScene(data);
    scene.refresh(true);
    ASSERT_EQ(scene.m_potChips.size(), 1u);
    const Poker::scl::CImage& picture = data.m_multiPotChips.composedImage();
    // The position is taken from the first pot place but its size from the composed picture,
    // because left() and top() are read only after width and height are replaced.
    Poker::scl::CPosition at = data.m_potPositions[0];
    at.width = picture.width();
    at.height = picture.height();
    EXPECT_EQ(scene.m_potChips.at(0)->pos(), QPointF(at.left(), at.top()));
    EXPECT_EQ(scene.m_potChips.at(0)->zValue(), 5000);

    s.m_pots = {300, 120};
    redraw(scene, s);
    EXPECT_EQ(scene.m_potChips.size(), 1u) << "still one picture";

    s.m_pots.clear();
    data.recreateChipsImages(false);
    redraw(scene, s);
    EXPECT_TRUE(scene.m_potChips.empty());
}

TEST_F(PokerSceneItemsTest, TwoBoardsShareTheCommonCardsOnTheMiddleLine)
{
    CPokerTestScene& scene = pokerScene(table(CTableFixtures::holdemRunTwice()));
    // Marking raises the cards of the winning combination, which would shift some of them off the
    // lines measured here.
    m_d->m_cardsParams.markCombination = false;
    scene.refresh(true);
    const auto first = positions(scene.m_boardCards);
    const auto second = positions(scene.m_secondBoardCards);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    // One card height plus the vertical gap is the distance between the two boards. The first goes
    // up by e / 2 and the second down by e - e / 2, so an odd e loses nothing: for 101 that is 50
    // up and 51 down.
    const int e = m_d->faceCardHeight() + m_d->m_cardsParams.tableCardSpaceV;
    const double middle = m_d->m_cardsPos.y;
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(first[i], second[i]) << i;
        EXPECT_EQ(first[i].y(), middle) << i;
    }
    for (size_t i = 3; i < 5; ++i)
    {
        EXPECT_EQ(first[i].y(), middle - e / 2) << i;
        EXPECT_EQ(second[i].y(), middle + (e - e / 2)) << i;
        EXPECT_EQ(first[i].x(), second[i].x()) << i;
    }
}

// The flag alone makes room for the second board. While that board is still empty, all five cards
// of the first one are lifted by e / 2, including the three that will be shared; without the flag
// they stay on the middle line.
TEST_F(PokerSceneItemsTest, RunItTwiceFlagLiftsTheFirstBoardBeforeTheSecondIsDealt)
{
    const struct
    {
        bool flag;
        int lift;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::holdemRunTwice();
        s.m_desk.m_secondBoard.clear();
        if (!c.flag)
            s.m_flags &= ~Poker::CClientGameStateBase::kTwoBoards;
        CPokerTestScene& scene = pokerScene(table(s));
        m_d->m_cardsParams.markCombination = false;
        scene.refresh(true);
        const int e = m_d->faceCardHeight() + m_d->m_cardsParams.tableCardSpaceV;
        const auto first = positions(scene.m_boardCards);
        ASSERT_EQ(first.size(), 5u);
        for (const QPointF& at : first)
            EXPECT_EQ(at.y(), m_d->m_cardsPos.y - c.lift * (e / 2)) << c.flag;
        EXPECT_TRUE(scene.m_secondBoardCards.empty());
    }
}

TEST_F(PokerSceneItemsTest, AHiddenDealtBoardCardIsTakenFromTheStoredState)
{
    CClientGameState before = holdem(6);
    before.m_desk.m_board = {card(1, 1), card(2, 2), card(3, 3)};
    CClientGameState after = before;
    // The fourth card is -1 in the state being animated, while the stored state of the same game
    // knows it. The face shown during the deal can come only from there.
    after.m_desk.m_board.push_back(-1);
    CClientGameState stored = before;
    stored.m_desk.m_board.push_back(card(12, 0));
    m_model.m_games.addGameState({}, stored);

    m_h = &storedHelper(6, 'H');
    m_d = &load(*m_h);
    // The animation's start and target states hold three cards and its result holds four, so the
    // hidden card is the one being dealt. All of this is set before the scene is built and the
    // event is played.
    prepare(*m_h, *m_d, before);
    *m_h->detachAnimationFromGameState() = before;
    *m_h->detachAnimationToGameState() = before;
    *m_h->detachAnimationResultGameState() = after;
    CPokerTestScene& scene = pokerScene(*m_d);
    Poker::CAnimationEvent deal(2);
    // Seat 255 is no player's seat, so the card goes to the board.
    deal.m_seatIdx = 255;
    scene.animateEvent(deal);
    ASSERT_TRUE(scene.isAnimating());
    EXPECT_EQ(scene.temporaryItems().size(), 2u) << "the back and the stored state's face";
    scene.finish();
}

TEST_F(PokerSceneItemsTest, RunItTwiceMarkWithItsToolTipThenGone)
{
    CClientGameState s = CTableFixtures::holdemRunTwice();
    CPokerTestScene& scene = drawn(s);
    // The marks are kept by seat number: only seat 1 has one, and it goes when that seat's flag is
    // cleared and the scene redrawn.
    ASSERT_EQ(scene.m_runItTwiceItems.count(1), 1u);
    QGraphicsItem* mark = scene.m_runItTwiceItems.at(1);
    EXPECT_EQ(mark->zValue(), 7109);
    EXPECT_EQ(mark->toolTip().toStdString(),
              m_skinTexts.getString("dlg.table.tablegraphics.run-it-twice-info").toStdString());
    // Needed next to the comparison above, since two empty strings would be equal as well.
    EXPECT_FALSE(mark->toolTip().isEmpty());
    EXPECT_EQ(scene.m_runItTwiceItems.size(), 1u);

    s.m_seats[1].m_extraFlags &= ~Poker::CBaseSeat::kExtraRunItTwice;
    redraw(scene, s);
    EXPECT_TRUE(scene.m_runItTwiceItems.empty());
}

TEST_F(PokerSceneItemsTest, InsuranceItemsFollowTheSumAndTheSkin)
{
    const struct
    {
        std::vector<long long> amounts;
        bool background;
        bool label;
        bool valueShown;
    } cases[] = {
        {{150, 75}, true, true, true},
        {{0}, true, true, false},
        {{150}, false, true, true},
        {{150}, false, false, false},
    };
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::insuranceOffer();
        s.m_insurances = c.amounts;
        CTableGraphicsData& data = table(s);
        if (!c.background)
            data.m_insuranceBackground = Poker::scl::CImageWithPoint();
        data.m_insuranceLabelText.setText(c.label ? "Insured" : "");
        CPokerTestScene& scene = pokerScene(data);
        scene.refresh(true);
        const bool any = c.amounts.front() != 0;
        EXPECT_EQ(scene.m_insuranceBackgroundItem != nullptr, any && c.background);
        EXPECT_EQ(scene.m_insuranceLabelItem != nullptr, any && c.label);
        // An assertion that stops the test, because the lines below use the item's pointer when a
        // value is expected.
        ASSERT_EQ(scene.m_insuranceValueItem != nullptr, c.valueShown);
        if (c.valueShown)
        {
            // The start value 0LL makes the sum a long long; a plain 0 would add up in int.
            const long long sum = std::accumulate(c.amounts.begin(), c.amounts.end(), 0LL);
            EXPECT_EQ(itemText(scene.m_insuranceValueItem), m_h->formatFunds(sum).toStdString());
            EXPECT_EQ(scene.m_insuranceValueItem->zValue(), 2002);
        }
        if (scene.m_insuranceBackgroundItem != nullptr)
        {
            EXPECT_EQ(scene.m_insuranceBackgroundItem->zValue(), 1998);
        }
    }
    // The sum falling to 0 removes all three.
    CClientGameState s = CTableFixtures::insuranceOffer();
    CPokerTestScene& scene = drawn(s);
    ASSERT_NE(scene.m_insuranceValueItem, nullptr);
    // An empty list counts as a sum of 0, so the items of the previous drawing must be removed and
    // not merely left unchanged.
    s.m_insurances.clear();
    redraw(scene, s);
    EXPECT_EQ(scene.m_insuranceBackgroundItem, nullptr);
    EXPECT_EQ(scene.m_insuranceLabelItem, nullptr);
    EXPECT_EQ(scene.m_insuranceValueItem, nullptr);
}

TEST_F(PokerSceneItemsTest, QuickDealOnlyForClassicChinesePoker)
{
    for (const char type : {'N', 'F', 'I', 'L', 'M', 'U', 'H'})
    {
        // The state is the same for all letters and only the game type changes, so nothing else in
        // the deal can turn the quick deal on.
        CClientGameState s = CTableFixtures::classicChineseDeal();
        s.m_gameType = type;
        CPokerTestScene& scene = pokerScene(table(s));
        EXPECT_EQ(scene.isQuickDeal(), type == 'N') << type;
    }
}

TEST_F(PokerSceneItemsTest, AlphaAndRaiseWithAndWithoutMarking)
{
    // Aces full on the board: the board's combination holds the three aces and the two kings.
    CClientGameState s = CTableFixtures::holdemRunTwice();
    s.m_flags &= ~Poker::CClientGameStateBase::kTwoBoards;
    s.m_desk.m_secondBoard.clear();
    s.m_desk.m_board = {card(12, 0), card(12, 1), card(12, 2), card(11, 0), card(11, 1)};
    CTableGraphicsData& data = table(s);
    CPokerTestScene& scene = pokerScene(data);
    // The dimmed alpha is read from the skin's parameters, so the expectations hold for other
    // values too.
    const uint8_t dim = data.m_cardsParams.combinationAlpha;
    const int ace = card(12, 0);
    // Here 255 stands for the board's best hand instead of a seat's. Both checks confirm the
    // setup: the ace is in the combination and the deuce is not, which the table of cases relies
    // on.
    ASSERT_TRUE(data.isCardInCombination(ace, 255));
    const int outside = card(0, 0);
    ASSERT_FALSE(data.isCardInCombination(outside, 255));

    // Marking off makes every card opaque and level. Marking on splits them: cards of the
    // combination are opaque and raised, the others dimmed and level.
    const struct
    {
        bool marking;
        int card;
        uint8_t alpha;
        bool raised;
    } cases[] = {{true, ace, 255, true},
                 {true, outside, dim, false},
                 {false, ace, 255, false},
                 {false, outside, 255, false}};
    for (const auto& c : cases)
    {
        data.m_cardsParams.markCombination = c.marking;
        EXPECT_EQ(scene.cardAlpha(1, c.card), c.alpha) << c.marking << " " << c.card;
        EXPECT_EQ(scene.isCardRaised(1, c.card), c.raised) << c.marking << " " << c.card;
    }

    // Marked board: the combination raised and opaque, the rest dimmed on the line.
    data.m_cardsParams.markCombination = true;
    scene.refresh(true);
    const auto board = positions(scene.m_boardCards);
    ASSERT_EQ(board.size(), 5u);
    EXPECT_EQ(board[0].y(), data.m_cardsPos.y - data.m_cardsParams.winningCombinationCardsLedge);

    // The client's stored cards are drawn dimmed either way.
    m_h->m_showOwnCards = true;
    s.m_seats[0].m_cards.clear();
    s.m_seats[0].m_stateFlags &= ~Poker::CBaseSeat::kDealt;
    draw(*m_h, s);
    for (const bool marking : {true, false})
    {
        data.m_cardsParams.markCombination = marking;
        EXPECT_EQ(scene.cardAlpha(0, ace), dim) << marking;
    }
    // Folded as well, the stored cards are dimmed once, by their alpha; another folded seat's cards
    // by the skin's folded opacity.
    s.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kFolded;
    s.m_seats[1].m_stateFlags |= Poker::CBaseSeat::kFolded;
    draw(*m_h, s);
    EXPECT_DOUBLE_EQ(scene.seatCardsOpacity(0), 1.0);
    // Makes sure that the skin's folded opacity really dims. At 1.0 the two seats would look alike
    // and the comparison would prove nothing.
    EXPECT_LT(data.m_foldedOpacity, 1.0);
    EXPECT_DOUBLE_EQ(scene.seatCardsOpacity(1), data.m_foldedOpacity);
}

TEST_F(PokerSceneItemsTest, RakeOfChineseTablesOnlyAfterTheBatchWithARake)
{
    // The first two rows show the rake, in table states 3 and 2. The others each change one thing
    // that hides it: a tournament id, batch hand 2 of 4, table state 1, or a rake of 0.
    const struct
    {
        const char* name;
        uint32_t tournament;
        uint64_t batchIdx;
        int32_t tableState;
        long long rake;
        bool visible;
    } cases[] = {
        {"rake after the hand", 0, 4, 3, 20, true}, {"showdown", 0, 4, 2, 20, true},
        {"tournament", 77, 4, 3, 20, false},        {"batch running", 0, 2, 3, 20, false},
        {"hand running", 0, 4, 1, 20, false},       {"no rake", 0, 4, 3, 0, false},
    };
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::pineappleShowdown();
        // With a batch size of 4, index 4 is the last hand, after which the rake may be shown.
        s.m_chineseBatchSize = 4;
        s.m_chineseBatchIdx = c.batchIdx;
        s.m_tableState = c.tableState;
        s.m_desk.m_rake = c.rake;
        CPokerTestScene& scene = pokerScene(table(s, c.tournament));
        EXPECT_EQ(scene.isRakeInfoVisible(), c.visible) << c.name;
    }
    // The limits above hold for Chinese tables only: a hold'em table shows its rake information
    // even with the tournament id 77 that hid it there.
    CPokerTestScene& holdemScene = pokerScene(table(CTableFixtures::holdemRunTwice(), 77));
    EXPECT_TRUE(holdemScene.isRakeInfoVisible());
}

} // namespace pokerscene_test
