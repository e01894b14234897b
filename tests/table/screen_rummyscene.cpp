// The rummy scene over the base table skin in a plain 1200 x 900 window under Xvfb:
// "rummy-scene-hand.png" (the client's hand in four groups, a wild seven masked, a card dragged
// over the new-group slot, the decks, the empty finish slot with its label and the wild joker) and
// "rummy-scene-finish.png" (a card in the finish slot, a printed joker as the wild joker) and
// "rummy-scene-split-14.png" (fourteen cards in six groups, closed up inside the hand's area) and
// "rummy-hand-14.png" (fourteen cards in four groups with every ten: each index reads whole) and
// "rummy-scene-pool-plates.png" (a pool's plates: each seat's chips with its points after them, as the
// window writes the lines) and "rummy-scene-new-group-*.png" (the new-group slot's label under the
// slot while the hand's last card is held over it, hands of 13 and 14, English and German).
#include "rummyscenefixture.h"

#include "hostwindow.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QTest>
#include <QWidget>

namespace rummyscene_screen
{

using namespace rummyscenetest;

class RummySceneScreen : public RummySceneTest
{
protected:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 900;

    CTableGraphicsSceneRummy& shown(const CRummyClientGameState& s)
    {
        show(s);
        m_d->setTableNameText("Orkney");
        m_d->setTableStakesText("Points rummy");
        m_windows.push_back(std::make_unique<QWidget>());
        QWidget& window = *m_windows.back();
        window.setWindowTitle("Kav Poker");
        window.setFixedSize(kWidth, kHeight);
        window.setStyleSheet("background: black;");
        m_rummyScenes.push_back(std::make_unique<CTableGraphicsSceneRummy>(*m_d, &m_skinTexts, &m_listener));
        CTableGraphicsSceneRummy& scene = *m_rummyScenes.back();
        scene.initialize(&window);
        scene.view()->resize(kWidth, kHeight);
        window.show();
        scene.view()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        scene.resizeToView();
        scene.refresh(true);
        scene.updateTableTexts();
        return scene;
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
        m_rummyScenes.clear();
        m_windows.clear();
        RummySceneTest::TearDown();
    }

    std::vector<std::unique_ptr<QWidget>> m_windows;
};

TEST_F(RummySceneScreen, HandWithADraggedCard)
{
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    const std::vector<int> cards{card(0, 3), card(1, 3), card(2, 3),  card(5, 0),  card(5, 2),
                                 card(5, 3), card(9, 1), card(10, 1), card(11, 1), card(12, 0),
                                 card(3, 2), kJoker,     card(7, 0)};
    CRummyClientGameState s = state(4, cards);
    CCardsSet grouped(cards);
    grouped.setGroups({3, 3, 3, 4});
    s.m_seats[0].m_cards = grouped;
    CTableGraphicsSceneRummy& scene = shown(s);
    auto* view = dynamic_cast<QGraphicsView*>(scene.view());
    ASSERT_NE(view, nullptr);
    // The last card is grabbed and held over the new-group slot.
    m_d->startClientCardDrag(12, Poker::scl::CPoint(10, 10));
    m_d->layoutClientCards();
    const Poker::scl::CPosition& slot = m_d->m_newGroupSlotPos;
    const QPoint over = view->mapFromScene(QPointF(slot.left() + 14, slot.top() + 18));
    QTest::mouseMove(view->viewport(), over);
    scene.updateHandCards();
    ASSERT_NE(scene.m_newGroupSlotItem, nullptr);
    save("rummy-scene-hand");
}

// The new-group slot's label while the hand's last card is held over the slot, for each hand the
// deal can give (thirteen dealt, fourteen after the draw, in few and in many groups) and in both
// languages: the label lies clear of every card of the hand, the held one among them, and of
// every plate, inside the table, its word whole ("rummy-scene-new-group-*.png").
struct CNewGroupCase
{
    const char* name;
    int cards;
    std::vector<uint64_t> groups;
    bool german;
};

void PrintTo(const CNewGroupCase& c, std::ostream* out)
{
    *out << c.name << (c.german ? " German" : " English");
}

class RummySceneNewGroupScreen : public RummySceneScreen, public ::testing::WithParamInterface<CNewGroupCase>
{
};

TEST_P(RummySceneNewGroupScreen, TheNewGroupLabelStaysClearOfTheHandAndTheHeldCard)
{
    const CNewGroupCase& c = GetParam();
    m_table.m_strings.setSuffix(c.german ? "de" : "");
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    const std::vector<int> cards = handOf(c.cards);
    CRummyClientGameState s = state(4, cards);
    CCardsSet grouped(cards);
    grouped.setGroups(c.groups);
    s.m_seats[0].m_cards = grouped;
    CTableGraphicsSceneRummy& scene = shown(s);
    auto* view = dynamic_cast<QGraphicsView*>(scene.view());
    ASSERT_NE(view, nullptr);
    const size_t last = size_t(c.cards - 1);
    m_d->startClientCardDrag(last, Poker::scl::CPoint(10, 10));
    m_d->layoutClientCards();
    const Poker::scl::CPosition& slot = m_d->m_newGroupSlotPos;
    QTest::mouseMove(view->viewport(), view->mapFromScene(QPointF(slot.left() + 14, slot.top() + 18)));
    scene.updateHandCards();
    m_table.m_strings.setSuffix("");
    auto* label = dynamic_cast<Poker::gui::CQtGraphicsCustomTextItem*>(scene.m_newGroupSlotLabelItem);
    ASSERT_NE(label, nullptr);
    const QRectF at = label->sceneBoundingRect();
    std::string meets;
    for (const auto& entry : hand(scene))
        if (entry.item != nullptr && entry.item->isVisible() &&
            entry.item->sceneBoundingRect().intersects(at))
            meets += "card " + std::to_string(entry.slot) + "; ";
    for (const Poker::gui::CSeatGraphicsData& seat : m_d->m_seats)
        for (const Poker::scl::CPosition& plate : {seat.m_look.m_infoImgPos, seat.m_ownLook.m_infoImgPos})
            if (plate.width > 0 && QRectF(plate.x, plate.y, plate.width, plate.height).intersects(at))
                meets += "a plate; ";
    EXPECT_EQ(meets, "") << "the label at " << at.x() << "," << at.y();
    EXPECT_TRUE(QRectF(0, 0, m_d->width(), m_d->height()).contains(at));
    const Poker::scl::CGraphicsText& text = m_d->m_newGroupSlotLabel;
    const QString word = QString::fromUtf8(text.rawText().c_str());
    EXPECT_EQ(word, c.german ? "Neue Gruppe" : "New group");
    EXPECT_LE(QFontMetrics(text.font().qFont()).horizontalAdvance(word), at.width()) << word.toStdString();
    save((std::string("rummy-scene-new-group-") + c.name + (c.german ? "-de" : "")).c_str());
}

INSTANTIATE_TEST_SUITE_P(Hands, RummySceneNewGroupScreen,
                         ::testing::Values(CNewGroupCase{"13", 13, {3, 3, 3, 4}, false},
                                           CNewGroupCase{"13", 13, {3, 3, 3, 4}, true},
                                           CNewGroupCase{"14", 14, {4, 3, 3, 4}, false},
                                           CNewGroupCase{"14", 14, {4, 3, 3, 4}, true},
                                           CNewGroupCase{"14-five-groups", 14, {3, 3, 3, 3, 2}, false}),
                         [](const ::testing::TestParamInfo<CNewGroupCase>& info)
                         {
                             std::string name =
                                 std::string(info.param.name) + (info.param.german ? "German" : "English");
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return "Cards" + name;
                         });

TEST_F(RummySceneScreen, FinishSlotAndAPrintedJokerAsWildJoker)
{
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    CRummyClientGameState s = state(4, handOf(13));
    s.m_wildJoker = kJoker + 1;
    s.m_finishSlot = card(8, 2);
    s.m_openDeck.push_back({card(12, 1), 2});
    CTableGraphicsSceneRummy& scene = shown(s);
    EXPECT_EQ(scene.m_finishSlotLabelItem, nullptr);
    save("rummy-scene-finish");
}

TEST_F(RummySceneScreen, FourteenCardsInSixGroupsStayInsideTheHandsArea)
{
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    const std::vector<int> cards = handOf(14);
    CRummyClientGameState s = state(4, cards);
    CCardsSet grouped(cards);
    grouped.setGroups({3, 3, 3, 3, 1, 1});
    s.m_seats[0].m_cards = grouped;
    CTableGraphicsSceneRummy& scene = shown(s);
    scene.updateHandCards();
    const Poker::scl::CPosition& area = m_d->m_cardsExpandPos;
    ASSERT_EQ(m_d->m_clientCards.size(), 14u);
    EXPECT_GE(m_d->m_clientCards.front().position.left(), area.left());
    EXPECT_LE(m_d->m_clientCards.back().position.right(), area.right());
    save("rummy-scene-split-14");
}

// A full hand of fourteen in four groups, the four tens among them: the hand closes up to its area
// and every card still shows its whole index column before the next one ("10" read as "1" was the
// fault); the tens' index is drawn one digit wide.
TEST_F(RummySceneScreen, FourteenCardsWithTheTensShowEveryIndex)
{
    table(4, CTableGraphicsSceneRummy::kJokersFlag);
    const std::vector<int> cards{card(8, 0), card(8, 1),  card(8, 2), card(8, 3), card(7, 0),
                                 card(9, 0), card(10, 0), card(6, 1), card(7, 1), card(9, 1),
                                 card(0, 2), card(1, 2),  card(2, 2), card(3, 2)};
    CRummyClientGameState s = state(4, cards);
    CCardsSet grouped(cards);
    grouped.setGroups({4, 3, 3, 4});
    s.m_seats[0].m_cards = grouped;
    CTableGraphicsSceneRummy& scene = shown(s);
    scene.updateHandCards();
    const Poker::scl::CPosition& area = m_d->m_cardsExpandPos;
    ASSERT_EQ(m_d->m_clientCards.size(), 14u);
    EXPECT_GE(m_d->m_clientCards.front().position.left(), area.left());
    EXPECT_LE(m_d->m_clientCards.back().position.right(), area.right());
    // The index column: the margin and one digit of the corner's bold font (a quarter of the
    // card's height), as the card pictures draw it.
    const int w = m_d->m_clientCards.front().position.width;
    const int h = m_d->m_clientCards.front().position.height;
    const int index = int(0.08 * w + 0.26 * h * 0.75);
    for (size_t i = 0; i + 1 < m_d->m_clientCards.size(); ++i)
        EXPECT_GE(m_d->m_clientCards[i + 1].position.left() - m_d->m_clientCards[i].position.left(), index)
            << "card " << i;
    save("rummy-hand-14");
}

TEST_F(RummySceneScreen, APoolsPlatesShowTheChipsAndThePoints)
{
    table(4, 0, 'W');
    CRummyClientGameState s = state(4, handOf(13));
    s.m_gameType = 'W';
    const int64_t chips[] = {1000000, 90000, 600, 0};
    const int points[] = {45, 102, -3, 0};
    for (size_t i = 0; i < 4; ++i)
    {
        s.m_seats[i].m_cash = chips[i];
        s.m_seats[i].m_points = points[i];
    }
    CTableGraphicsSceneRummy& scene = shown(s);
    // The money lines as the window writes them.
    for (size_t i = 0; i < 4; ++i)
        m_d->setStackText(i,
                          lum::base::CStringUtf8(std::string(m_h->formatFunds(chips[i]).c_str()) +
                                                 (points[i] != 0 ? " · " + std::to_string(points[i]) : "")));
    scene.updateAllSeats();
    EXPECT_EQ(scene.m_stackTexts.size(), 4u);
    save("rummy-scene-pool-plates");
}

} // namespace rummyscene_screen
