// The poker scene over the base table skin in a plain 1200 x 900 window under Xvfb:
// "poker-two-boards.png" (a hand run twice, the combination marked), "poker-multipot-insurance.png"
// (composed side pots and an insurance offer), "chinese-arranging.png" (rows, the unplaced line,
// the selector on the new cards and a card mid-drag), "chinese-showdown.png" (names, points and
// pairwise panels), "chinese-remaining.png" (the grid of cards still to come) and the classic
// table of four ("chinese-classic-arranging.png", "chinese-classic-showdown.png",
// "chinese-classic-pot-won.png").
#include "pokerscenefixture.h"

#include "hostwindow.h"

#include "gamestate/canimationevent.h"
#include "table/cqtcustomanimationgroup.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace pokerscene_screen
{

using namespace pokerscenetest;

class PokerSceneScreen : public PokerSceneTest
{
protected:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 900;

    // The scene of the data in its own window, stretched to it, with a table window's texts.
    CPokerTestScene& shown(CTableGraphicsData& data, const char* info)
    {
        data.setTableNameText("Fixture table");
        data.setTableStakesText(m_h->formatFunds(5) + " / " + m_h->formatFunds(10));
        data.setTableInfoText(info);
        m_windows.push_back(std::make_unique<QWidget>());
        QWidget& window = *m_windows.back();
        window.setWindowTitle("Kav Poker");
        window.setFixedSize(kWidth, kHeight);
        window.setStyleSheet("background: black;");
        m_pokerScenes.push_back(std::make_unique<CPokerTestScene>(data, &m_skinTexts, &m_listener));
        CPokerTestScene& s = *m_pokerScenes.back();
        s.initialize(&window);
        s.view()->resize(kWidth, kHeight);
        window.show();
        s.view()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        s.resizeToView();
        s.refresh(true);
        s.updateTableTexts();
        return s;
    }

    void save(const char* name)
    {
        QApplication::processEvents();
        const QPixmap shot = m_windows.back()->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path =
            kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
    }

    void TearDown() override
    {
        m_pokerScenes.clear();
        m_windows.clear();
        PokerSceneTest::TearDown();
    }

    std::vector<std::unique_ptr<QWidget>> m_windows;
};

TEST_F(PokerSceneScreen, TwoBoards)
{
    CClientGameState s = CTableFixtures::holdemRunTwice();
    s.m_pots = {840};
    CTableGraphicsData& data = table(s);
    data.m_hasMultiPot = false;
    data.recreateChipsImages(true);
    data.setPotValue(840);
    CPokerTestScene& scene = shown(data, "No-limit Hold'em, run twice");
    EXPECT_EQ(scene.m_secondBoardCards.size(), 5u);
    EXPECT_EQ(scene.m_runItTwiceItems.size(), 1u);
    save("poker-two-boards");
}

TEST_F(PokerSceneScreen, MultiPotAndInsurance)
{
    CClientGameState s = CTableFixtures::insuranceOffer();
    s.m_gameType = 'O';
    s.m_pots = {900, 450};
    CTableGraphicsData& data = table(s);
    data.setPotValue(1350);
    ASSERT_TRUE(data.m_hasMultiPot);
    data.setTableInsuranceText("All-in: insurance offered to " + s.m_seats[0].m_nick);
    data.m_insuranceLabelText.setText("Insured:");
    CPokerTestScene& scene = shown(data, "Pot-limit Omaha, all-in insurance");
    EXPECT_EQ(scene.m_potChips.size(), 1u);
    EXPECT_NE(scene.m_insuranceValueItem, nullptr);
    EXPECT_NE(scene.m_tableInsuranceTextItem, nullptr);
    save("poker-multipot-insurance");
}

TEST_F(PokerSceneScreen, ChineseArranging)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    s.m_activeIdx = 0;
    s.m_availableActions = {21}; // the Chinese play, so that the client is to act
    s.m_seats[0].m_cards = rows(
        {card(12, 0), card(9, 0), card(9, 1), card(4, 1), card(4, 2), card(7, 2), card(2, 3), card(11, 1)}, 1,
        2, 2);
    CTableGraphicsData& data = table(s);
    data.m_hideLeavedCardsOnFourSeats = false;
    data.setLeavedCardsDisplayOption(0);
    data.onClientCardsChanged();
    ASSERT_TRUE(data.placeCard(card(7, 2), 1));
    data.selectCard(card(11, 1));
    data.startCardDrag(card(2, 3), Poker::scl::CPoint(20, 30));
    CPokerTestScene& scene = shown(data, "Open-face Chinese poker");
    scene.mouse = Poker::scl::CPoint(470, 330);
    scene.updateOwnChineseCards();
    EXPECT_EQ(scene.m_allCards.at(0).size(), 8u);
    save("chinese-arranging");
}

TEST_F(PokerSceneScreen, ChineseShowdown)
{
    const CClientGameState s = CTableFixtures::pineappleShowdown();
    CTableGraphicsData& data = table(s);
    const int totals[] = {7, -9, 2};
    for (size_t i = 0; i < 3; ++i)
    {
        // The points take the place of the stack on a Chinese table.
        data.setStackText(i, "");
        data.setChinesePointsText(i, (totals[i] > 0 ? "+" : "") + CStringUtf8::fromInt32(totals[i]));
        const auto& info =
            data.playerChineseSeatDesc(data.m_seats.at(size_t(data.mapSeatIndex(int(i)))).m_playerId);
        const auto& side = i == 0 ? info.m_ownInfo : info.m_info;
        data.setChinesePointsTextColor(i, totals[i] < 0 ? side.m_negativePointsColor
                                                        : side.m_positivePointsColor);
    }
    data.m_discardedCards = CTableFixtures::pineappleDiscards();
    CPokerTestScene& scene = shown(data, "Pineapple Chinese poker");
    EXPECT_EQ(scene.m_p2pResultItems.size(), 3u);
    save("chinese-showdown");
}

// Both hands of a 2-7 table fouled by their middle rows: each row of both reads "Foul" and the
// client's panel "Both fouled" ("chinese-27-both-fouled.png").
TEST_F(PokerSceneScreen, Chinese27BothFouled)
{
    CTableGraphicsData& data = table(CTableFixtures::lowPineappleBothFouled());
    CPokerTestScene& scene = shown(data, "2-7 Pineapple Chinese poker");
    ASSERT_EQ(scene.m_combinationTextItems.count(0), 1u);
    ASSERT_EQ(scene.m_combinationTextItems.count(1), 1u);
    for (uint64_t seat : {0u, 1u})
        for (const auto& entry : scene.m_combinationTextItems.at(seat))
            EXPECT_EQ(itemText(entry.item), "Foul") << "seat " << seat << " row " << entry.slot;
    EXPECT_EQ(scene.m_p2pResultItems.count(0), 1u);
    save("chinese-27-both-fouled");
}

// Classic Chinese at four seats: the client arranges its thirteen cards between the others' rows
// ("chinese-classic-arranging.png"), and every seat's rows, points and results panel at the
// showdown ("chinese-classic-showdown.png").
TEST_F(PokerSceneScreen, ChineseClassicAtFourSeats)
{
    CClientGameState s = CTableFixtures::classicChineseHand(4, 1);
    s.m_availableActions = {21};
    CTableGraphicsData& arranging = table(s);
    arranging.onClientCardsChanged();
    CPokerTestScene& dealt = shown(arranging, "Classic Chinese poker");
    dealt.updateOwnChineseCards();
    EXPECT_EQ(dealt.m_allCards.at(0).size(), 13u);
    save("chinese-classic-arranging");

    CTableGraphicsData& scored = table(CTableFixtures::classicChineseHand(4, 3));
    CPokerTestScene& shownDown = shown(scored, "Classic Chinese poker");
    EXPECT_EQ(shownDown.m_p2pResultItems.size(), 4u);
    save("chinese-classic-showdown");
}

// The pot of a classic table of four won by the seat on the left: its chips a moment before they
// land and the winner's plate over its plate, both beside its rows ("chinese-classic-pot-won.png").
TEST_F(PokerSceneScreen, ChineseClassicPotWon)
{
    CTableGraphicsData& data = table(CTableFixtures::classicChineseHand(4, 3));
    CPokerTestScene& scene = shown(data, "Classic Chinese poker");
    Poker::CAnimationEvent win(7);
    win.m_seatIdx = 1;
    win.m_funds = 4750;
    scene.animateEvent(win);
    ASSERT_NE(scene.animationGroup(), nullptr);
    scene.holdAt(scene.animationGroup()->totalDuration() - 1);
    EXPECT_EQ(scene.temporaryItems().size(), 1u);
    EXPECT_EQ(scene.m_winnerPopups.count(1), 1u);
    save("chinese-classic-pot-won");
}

TEST_F(PokerSceneScreen, ChineseRemainingCards)
{
    CClientGameState s = CTableFixtures::fourSeatOpenFace();
    s.m_seats.pop_back();
    CTableGraphicsData& data = table(s);
    data.setLeavedCardsDisplayOption(1);
    data.collectSeenCards(s.m_gameId);
    CPokerTestScene& scene = shown(data, "Open-face Chinese poker");
    EXPECT_EQ(scene.m_leavedCardItems.size(), 52u - data.m_seenCards.size());
    save("chinese-remaining");
}

} // namespace pokerscene_screen
