// The table scene over the base table skin in a plain 1920 x 1080 window under Xvfb:
// "scene-6-preflop.png", "scene-9-showdown.png" (combination bars, winner pop-ups),
// "scene-2-headsup.png", "scene-10-full.png", "scene-states.png" (folded, sitting out,
// disconnected, balloons, chat pop-ups) and "scene-deal-midway.png" (a deal held at half time);
// the @2x run writes each with its suffix.
#include "scenefixture.h"

#include "gamestate/canimationevent.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace scene_screen
{

using namespace scenetest;

QString shotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // mkpath() creates missing parents and accepts a directory that already exists. Its result is
    // not read here; a directory that could not be made shows up as the failed save in save().
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// A test loads and prepares its data, calls shown() to open it in a window, then save() to capture
// that window. save() takes the last window opened, so shown() has to come first.
class SceneScreen : public SceneTest
{
protected:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    // The scene in its own window, stretched to it; the texts of a table window set.
    CTestScene& shown(Poker::gui::CGameDataHelper& h, Poker::gui::CTableGraphicsData& data)
    {
        data.setTableNameText("Fixture table");
        data.setTableStakesText(h.formatFunds(5) + " / " + h.formatFunds(10));
        data.setTableInfoText("No-limit Hold'em");
        // Face-up cards at full strength: fading them is the poker scene's choice, not this one's.
        data.m_cardsParams.combinationAlpha = 255;
        m_windows.push_back(std::make_unique<QWidget>());
        QWidget& window = *m_windows.back();
        window.setWindowTitle("Kav Poker");
        window.setFixedSize(kWidth, kHeight);
        window.setStyleSheet("background: black;");
        m_scenes.push_back(std::make_unique<CTestScene>(data, &m_skinTexts, &m_listener));
        CTestScene& s = *m_scenes.back();
        s.initialize(&window);
        s.updateTableTexts();
        s.view()->resize(kWidth, kHeight);
        window.show();
        s.view()->show();
        // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        s.resizeToView();
        return s;
    }

    void save(const char* name)
    {
        // Lets queued layout and paint events run before the window is captured.
        QApplication::processEvents();
        QWidget& window = *m_windows.back();
        const QPixmap shot = window.grab();
        ASSERT_FALSE(shot.isNull());
        // The grabbed pixmap is measured in device pixels: at a ratio of 2 the 1920 wide window
        // gives 3840.
        EXPECT_EQ(shot.width(), static_cast<int>(kWidth * shot.devicePixelRatio()));
        ASSERT_TRUE(shot.save(shotPath(name)));
    }

    // The scenes were initialized on the windows and hold pointers to the fixture's texts and
    // listener, so they go first, then the windows, then the base fixture.
    void TearDown() override
    {
        m_scenes.clear();
        m_windows.clear();
        SceneTest::TearDown();
    }

    std::vector<std::unique_ptr<QWidget>> m_windows;
};

TEST_F(SceneScreen, SixSeatsPreflop)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_seats[2].m_bet = 30;
    // The bet comes out of the stack, so the seat's total stays the same.
    st.m_seats[2].m_cash -= 30;
    prepare(h, data, st);
    data.setActionText(0, 6, "Small blind");
    data.setActionText(1, 7, "Big blind");
    data.setActionText(2, 9, "Raise");
    // The blinds of 5 and 10 plus the raise of 30.
    data.setPotValue(45);
    shown(h, data);
    save("scene-6-preflop");
}

TEST_F(SceneScreen, NineSeatsShowdown)
{
    auto& h = helper(9);
    auto& data = load(h);
    CClientGameState st = holdem(9);
    st.m_tableState = 3;
    // Outside the nine seats' indexes 0 to 8, so no seat is to act.
    st.m_activeIdx = 255;
    st.m_desk.m_board = {card(12, 0), card(9, 1), card(5, 2), card(5, 3), card(1, 0)};
    for (size_t i = 0; i < 9; ++i)
        st.m_seats[i].m_bet = 0;
    // Leaves seats 0, 2, 5 and 7 in the hand, the four that get a combination text below. The
    // flags are assigned, not added, so earlier ones are dropped.
    for (const size_t folded : {1, 3, 4, 6, 8})
    {
        st.m_seats[folded].m_stateFlags = CBaseSeat::kDealt | CBaseSeat::kFolded;
        st.m_seats[folded].m_cards.setCards({});
    }
    // Rank 12 is the ace and 5 the seven: with the board's ace and two sevens this pair makes aces
    // full.
    st.m_seats[2].m_cards.setCards({card(12, 1), card(12, 2)});
    st.m_seats[5].m_cards.setCards({card(9, 0), card(9, 3)});
    st.m_seats[7].m_cards.setCards({card(11, 1), card(10, 1)});
    prepare(h, data, st);
    data.setShowCombinations(true);
    data.setCombinationKind(1);
    data.setCombinationText(0, "Two pair, Aces and Sevens");
    data.setCombinationText(2, "Full house, Aces full");
    data.setCombinationText(5, "Two pair, Jacks and Sevens");
    data.setCombinationText(7, "Ace high");
    data.setCombinationHighlight(2, true);
    data.setPotValue(1840);
    CTestScene& s = shown(h, data);
    *h.detachAnimationFromState() = st;
    *h.detachAnimationToState() = st;
    *h.detachAnimationResultState() = st;
    Poker::CAnimationEvent win(7);
    win.m_seatIdx = 2;
    // These 1500 and the 340 among the arguments add up to the pot of 1840.
    win.m_funds = 1500;
    win.m_action = 0;
    win.m_args = {5, 340, data.m_potPositions.size() > 1 ? 1u : 0u, 0};
    s.animateEvent(win);
    // Ends the animation before the capture, so the picture does not depend on how far it had run.
    s.finish();
    save("scene-9-showdown");
}

TEST_F(SceneScreen, HeadsUpOnTheFlop)
{
    auto& h = helper(2);
    auto& data = load(h);
    CClientGameState st = holdem(2);
    st.m_dealerIdx = 0;
    st.m_activeIdx = 1;
    st.m_desk.m_board = {card(7, 0), card(8, 0), card(2, 3)};
    st.m_seats[0].m_bet = 40;
    st.m_seats[1].m_bet = 0;
    prepare(h, data, st);
    data.setActionText(0, 9, "Bet");
    data.setPotValue(60);
    shown(h, data);
    save("scene-2-headsup");
}

TEST_F(SceneScreen, TenSeatsFull)
{
    auto& h = helper(10);
    auto& data = load(h);
    CClientGameState st = holdem(10);
    st.m_activeIdx = 6;
    st.m_dealerIdx = 4;
    st.m_desk.m_board = {card(3, 1), card(10, 2), card(0, 0), card(6, 3)};
    // The bets repeat by threes: seats 0, 3, 6 and 9 have 80, seats 1, 4 and 7 nothing, seats 2, 5
    // and 8 have 160. That is 800 of the 1240 set as the pot.
    for (size_t i = 0; i < 10; ++i)
        st.m_seats[i].m_bet = (i % 3 == 0) ? 80 : (i % 3 == 1 ? 0 : 160);
    // Added to the flags already there; the seat's cards and its bet of 80 are left in place.
    st.m_seats[9].m_stateFlags |= CBaseSeat::kFolded;
    prepare(h, data, st);
    data.setPotValue(1240);
    shown(h, data);
    save("scene-10-full");
}

TEST_F(SceneScreen, SeatStates)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_activeIdx = 5;
    st.m_seats[1].m_stateFlags = CBaseSeat::kDealt | CBaseSeat::kFolded;
    st.m_seats[1].m_cards.setCards({});
    st.m_seats[2].m_stateFlags = CBaseSeat::kSittingOut;
    st.m_seats[2].m_cards.setCards({});
    st.m_seats[3].m_stateFlags |= CBaseSeat::kDisconnected | CBaseSeat::kMarkI;
    st.m_seats[4].m_bet = 120;
    prepare(h, data, st);
    data.setStatusText(2, "Sitting out");
    data.setActionText(1, 1, "Fold");
    data.setActionText(4, 9, "Raise");
    data.setActionText(5, 3, "Call");
    // Chat texts are stored by the mapped place, not the seat index used for the action texts,
    // hence mapSeatIndex(). The loop below goes over places as well.
    data.setChatPopupText(size_t(data.mapSeatIndex(4)), "nice hand!");
    data.setChatPopupText(size_t(data.mapSeatIndex(1)),
                          "I should have stayed in with that one, the river was mine");
    data.setDealerChatPopupText("Blinds go up to 10/20 next hand");
    data.setPotValue(150);
    CTestScene& s = shown(h, data);
    for (int p = 0; p < 6; ++p)
        s.updateSeatChatPopup(p);
    save("scene-states");
}

TEST_F(SceneScreen, DealHeldAtHalfTime)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    // The deal starts from a table without bets or cards; hands left in the state would be there
    // before being dealt.
    for (size_t i = 0; i < 6; ++i)
    {
        st.m_seats[i].m_bet = 0;
        st.m_seats[i].m_cards.setCards({});
    }
    prepare(h, data, st);
    CTestScene& s = shown(h, data);
    *h.detachAnimationFromState() = st;
    *h.detachAnimationToState() = st;
    *h.detachAnimationResultState() = st;
    Poker::CAnimationEvent deal(1);
    deal.m_seatIdx = 1;
    deal.m_args = {2, 3, 4, 5, 0};
    s.animateEvent(deal);
    s.holdAt(150);
    save("scene-deal-midway");
    // Stopped only after the capture, since the held frame is the one to be saved.
    s.stopAnimation();
}

} // namespace scene_screen
