// The table scene over the base table skin: stacking, split order, scaling to the view, the
// composed background, coloured frames, the table items (rake, pot background, dealer pop-up and
// button), seat texts, tool tips and chat pop-ups.
#include "scenefixture.h"

#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomtextitem.h"

#include <QGraphicsView>

#include <cmath>

namespace scenebase_test
{

using namespace scenetest;
using Poker::scl::CColor;
using Poker::scl::CImageWithPoint;
using Poker::scl::CPosition;
using Poker::testsupport::solidImage;

// The coordinates are in the item's own units and are scaled by the pixmap's device pixel ratio:
// at a ratio of 2, point (10, 10) is read at pixel (20, 20). A null item or one without a pixmap
// gives an invalid colour.
QColor pixelOf(const QGraphicsItem* item, int x, int y)
{
    const auto* pixmapItem = dynamic_cast<const Poker::gui::CQtGraphicsCustomPixmapItem*>(item);
    if (pixmapItem == nullptr)
        return QColor();
    const QPixmap p = pixmapItem->pixmap();
    const double r = p.devicePixelRatio();
    return p.toImage().pixelColor(int(x * r), int(y * r));
}

int pixmapWidth(const QGraphicsItem* item)
{
    return CTableGraphicsSceneBase::itemPixmapSize(item).width;
}

// Returns null both for a missing key and for an item of another class, so callers assert on the
// result before using it.
const Poker::gui::CQtGraphicsCustomTextItem* textItem(const CTableGraphicsSceneBase::ItemMap& map,
                                                      uint64_t key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(it->second);
}

// Null and items that hold no text give an empty string, since dynamic_cast passes null through.
std::string textOf(const QGraphicsItem* item)
{
    const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(item);
    return text == nullptr ? std::string() : text->graphicsText().rawText().toStdString();
}

// The first n / 2 seats, rounded down, go upward and the rest downward from the last. For 5 that
// is 0, 1 and then 4, 3, 2; for 1 the first part is empty and only seat 0 is left.
TEST(SceneOrder, SplitOrderOfSeats)
{
    using V = std::vector<uint64_t>;
    EXPECT_EQ(CTableGraphicsSceneBase::splitOrder(5), (V{0, 1, 4, 3, 2}));
    EXPECT_EQ(CTableGraphicsSceneBase::splitOrder(6), (V{0, 1, 2, 5, 4, 3}));
    EXPECT_EQ(CTableGraphicsSceneBase::splitOrder(1), (V{0}));
    EXPECT_EQ(CTableGraphicsSceneBase::splitOrder(0), V{});
}

TEST_F(SceneTest, CardsZFollowsTheLayoutFlags)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    CTestScene& s = scene(data);
    struct Row
    {
        bool top, shownTop, divide;
        qreal z;
    };
    // top alone is enough for 7110. Otherwise divide decides: with shownTop it gives 7110 and
    // without it 5510, and when divide is off the result is 6510 whatever shownTop says.
    for (const Row& row :
         {Row{true, false, false, 7110}, Row{true, true, true, 7110}, Row{false, true, true, 7110},
          Row{false, true, false, 6510}, Row{false, false, true, 5510}, Row{false, false, false, 6510}})
    {
        // The flags change under a scene that already exists, so cardsZ() must read them at each
        // call and not keep a value from construction.
        data.m_cardsParams.topOnSeat = row.top;
        data.m_cardsParams.shownTopOnSeat = row.shownTop;
        data.m_cardsParams.divideHidden = row.divide;
        EXPECT_EQ(s.cardsZ(), row.z) << row.top << row.shownTop << row.divide;
    }
}

TEST_F(SceneTest, ItemKindsStackInTheirOrder)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    prepare(h, data, st);
    // Seats 3 and 4 are given different actions so that both forms are drawn: this one as a
    // balloon, the next as text. Both are set before scene(), which draws them.
    data.setActionText(3, 2, "Call");
    // An action without a bubble picture is written on the plate's action line.
    data.setActionText(4, 99, "Waits");
    CTestScene& s = scene(data);
    const qreal cards = s.cardsZ();
    const bool onTop = data.playerSeatDesc(data.m_seats.at(1).m_playerId).m_look.m_avatarTopOnSeat;
    // Avatar parts have two sets of heights, fixed ones when the avatar lies on top of the seat
    // and ones relative to the cards otherwise. With cards at 6510 the background, picture and
    // frame come to 6399, 6400 and 6402, the same order and spacing as 7098, 7099 and 7101.
    const auto lookZ = [&](qreal top, qreal delta) { return onTop ? top : cards + delta; };
    ASSERT_NE(s.m_backgroundItem, nullptr);
    EXPECT_EQ(s.m_backgroundItem->zValue(), 0);
    ASSERT_NE(s.m_dealerButtonItem, nullptr);
    // This is 1500 below 2147483647, so the button lies over the seats and cards but under the
    // chat pop-ups.
    EXPECT_EQ(s.m_dealerButtonItem->zValue(), 2147482147.0);
    ASSERT_TRUE(s.m_potLabelItem);
    EXPECT_EQ(s.m_potLabelItem->zValue(), 5000);
    struct Row
    {
        const char* kind;
        const CTableGraphicsSceneBase::ItemMap& map;
        uint64_t seat;
        qreal z;
    };
    const Row rows[] = {
        {"state picture", s.m_statePictures, 1, 6999},
        {"avatar background", s.m_avatarBackgrounds, 1, lookZ(7098, -111)},
        {"avatar picture", s.m_avatarPictures, 1, lookZ(7099, -110)},
        {"avatar frame", s.m_avatarFrames, 1, lookZ(7101, -108)},
        {"turn mark", s.m_turnMarks, 2, lookZ(7099, -110)},
        {"nick", s.m_nickTexts, 1, 7003},
        {"stack", s.m_stackTexts, 1, 7003},
        {"bet chips", s.m_betChips, 1, 6000},
        {"action text", s.m_actionTexts, 4, 7102},
        {"action balloon", s.m_actionBalloons, 3, 7000},
    };
    for (const Row& row : rows)
    {
        // The lookup is asserted before it is dereferenced, so a kind that was not drawn is named
        // in the failure instead of crashing the test.
        const auto it = row.map.find(row.seat);
        ASSERT_NE(it, row.map.end()) << row.kind;
        EXPECT_EQ(it->second->zValue(), row.z) << row.kind;
    }
    // Face-down cards of a divided hand, face-up cards at cards z + slot.
    ASSERT_EQ(s.m_hiddenCards.at(1).size(), 2u);
    // Slot 1 of a face-down hand has a height of its own here, not one counted from cardsZ() as
    // for the face-up cards below.
    EXPECT_EQ(s.m_hiddenCards.at(1)[1].item->zValue(), 5501);
    ASSERT_EQ(s.m_shownCards.at(0).size(), 2u);
    EXPECT_EQ(s.m_shownCards.at(0)[1].item->zValue(), cards + 1);
}

TEST_F(SceneTest, ResizeToViewScalesXAndYApartAndRepeatsTheSameScale)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    CTestScene& s = scene(data);
    auto* view = static_cast<QGraphicsView*>(s.view());
    ASSERT_NE(view, nullptr);
    // A view as large as the table gives a scale of exactly 1 in both directions and serves as the
    // starting point.
    view->resize(data.width(), data.height());
    s.resizeToView();
    EXPECT_TRUE(view->transform().isIdentity()) << "a view of the table's size is not scaled";
    view->resize(1600, 900);
    // Repeating the call shows that the scale is set afresh. If each call multiplied the transform
    // it found, the second pass would already give the square of the factor.
    for (int i = 0; i < 3; ++i)
    {
        s.resizeToView();
        // The factors for x and y are independent, so the table fills the view and its proportions
        // are not kept.
        EXPECT_NEAR(view->transform().m11(), 1600.0 / data.width(), 1e-9);
        EXPECT_NEAR(view->transform().m22(), 900.0 / data.height(), 1e-9);
    }
}

TEST_F(SceneTest, BackgroundIsComposedOnceAndItsSourcesUnloaded)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    // The logo has to be in the data before scene() composes the background. It covers (0, 0) to
    // (40, 40), so pixel (10, 10) tells whether it was painted.
    data.m_jackpotLogo = CImageWithPoint(Poker::scl::CPoint(0, 0), solidImage(40, 40, CColor(255, 0, 0)));
    CTestScene& s = scene(data);
    ASSERT_NE(s.m_backgroundItem, nullptr);
    // The background is recognised by its height of 0, so a count of one shows that neither
    // building nor reloading leaves a second one behind.
    int backgrounds = 0;
    for (QGraphicsItem* item : s.scene()->items())
        backgrounds += item->zValue() == 0 ? 1 : 0;
    EXPECT_EQ(backgrounds, 1);
    // The sources are let go once the composed picture exists. Code that needs them again must
    // load them first.
    EXPECT_TRUE(data.isUnloaded());
    EXPECT_TRUE(data.m_feltImage.isUnloaded());
    EXPECT_TRUE(data.m_tableImage.isUnloaded());
    EXPECT_NE(pixelOf(s.m_backgroundItem, 10, 10), QColor(255, 0, 0)) << "no jackpot bit: no jackpot logo";
    // Kept as a reference: after reloadImages() the background is composed anew and must show the
    // same colour at the centre.
    const QColor centre = pixelOf(s.m_backgroundItem, data.width() / 2, data.height() / 2);

    s.reloadImages();
    ASSERT_NE(s.m_backgroundItem, nullptr);
    EXPECT_EQ(pixelOf(s.m_backgroundItem, data.width() / 2, data.height() / 2), centre);
    backgrounds = 0;
    for (QGraphicsItem* item : s.scene()->items())
        backgrounds += item->zValue() == 0 ? 1 : 0;
    EXPECT_EQ(backgrounds, 1);

    // The same logo on a table created with the flag 0x800 is painted, so the flag decides and not
    // the presence of the picture.
    auto& jackpotHelper = helper(6, 0, 0x800);
    auto& jackpot = load(jackpotHelper);
    prepare(jackpotHelper, jackpot, holdem(6));
    jackpot.m_jackpotLogo = CImageWithPoint(Poker::scl::CPoint(0, 0), solidImage(40, 40, CColor(255, 0, 0)));
    CTestScene& withLogo = scene(jackpot);
    EXPECT_EQ(pixelOf(withLogo.m_backgroundItem, 10, 10), QColor(255, 0, 0));
}

TEST_F(SceneTest, ColouredFramesOnOffAndTheSameColourTwice)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    // The frame is a plain dark picture, so the colour read back below can only come from
    // setColoredFrameColor(). It must be in place before the colour is set, because the frames are
    // made from these pictures.
    data.m_coloredFrameImages = {
        CImageWithPoint(Poker::scl::CPoint(20, 30), solidImage(30, 20, CColor(9, 9, 9)))};
    CTestScene& s = scene(data);
    s.setColoredFrameColor(CColor(0, 200, 0));
    ASSERT_EQ(s.m_coloredFrames.size(), 1u);
    QGraphicsItem* frame = s.m_coloredFrames[0].first;
    EXPECT_EQ(frame->zValue(), 1);
    EXPECT_EQ(frame->pos(), QPointF(20, 30));
    // The colour replaces that of the picture completely; a blend with (9, 9, 9) would not give
    // exactly (0, 200, 0).
    EXPECT_EQ(pixelOf(frame, 5, 5), QColor(0, 200, 0));
    s.setColoredFrameColor(CColor(0, 200, 0));
    ASSERT_EQ(s.m_coloredFrames.size(), 1u);
    // Comparing the pointer shows that the item was kept, which equal colours alone would not.
    EXPECT_EQ(s.m_coloredFrames[0].first, frame) << "the same colour again changes nothing";
    // A default colour means no frame, and the items are removed rather than hidden.
    s.setColoredFrameColor(CColor());
    EXPECT_TRUE(s.m_coloredFrames.empty());
}

TEST_F(SceneTest, RakeOfZeroShowsTheLabelOnly)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    prepare(h, data, st);
    // The info picture is set by the test before the scene is built, so the checks on its item do
    // not depend on the skin having one.
    data.m_rakeInfoImage =
        CImageWithPoint(Poker::scl::CPoint(600, 20), solidImage(20, 20, CColor(200, 200, 200)));
    CTestScene& s = scene(data);
    ASSERT_NE(s.m_rakeLabelItem, nullptr);
    EXPECT_EQ(s.m_rakeValueItem, nullptr);
    ASSERT_NE(s.m_rakeInfoItem, nullptr);
    EXPECT_EQ(s.m_rakeInfoItem->zValue(), 1999);
    // With no rake the info picture is still drawn but has nothing to tell, so its tool tip is
    // empty.
    EXPECT_TRUE(s.m_rakeInfoItem->toolTip().isEmpty());

    st.m_desk.m_rake = 3;
    // Changing st alone does not reach the scene: prepare() hands the state over and refresh()
    // draws from it.
    prepare(h, data, st);
    s.refresh(false);
    ASSERT_NE(s.m_rakeValueItem, nullptr);
    EXPECT_EQ(textOf(s.m_rakeValueItem), h.formatFunds(3).toStdString());
    EXPECT_EQ(s.m_rakeInfoItem->toolTip().toStdString(), "Rake: " + h.formatFunds(3).toStdString());
}

TEST_F(SceneTest, PotBackgroundStretchesOverSideBySideTexts)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    // At 4 pixels high the background is lower than two lines of text, which marks it as one that
    // may be stretched.
    data.m_potBackground = CImageWithPoint(Poker::scl::CPoint(100, 100), solidImage(40, 4, CColor(0, 0, 0)));
    data.m_potLabelText.setPosition(CPosition(110, 100, 40, 16));
    data.m_potValueText.setPosition(CPosition(200, 100, 60, 16));
    const CPosition label = data.m_potLabelText.position();
    const CPosition value = data.m_potValueText.position();
    // The expected width below is worked out from the text's own edges, so the value must not have
    // a fixed width.
    ASSERT_FALSE(value.fixedWidth);
    // With the leftmost text at 110 and the background at 100 the margin is 10. It is added on
    // both sides, so the width is right - left + 20 instead of the picture's 40.
    const int left = std::min(label.left(), value.left());
    const int right = std::max(label.right(), value.right());
    CTestScene& s = scene(data);
    ASSERT_NE(s.m_potBackgroundItem, nullptr);
    EXPECT_EQ(s.m_potBackgroundItem->zValue(), 1998);
    EXPECT_EQ(pixmapWidth(s.m_potBackgroundItem), right - left + 2 * (left - 100))
        << "both texts covered with the same margin on each side";
    EXPECT_GT(pixmapWidth(s.m_potBackgroundItem), 40);

    data.m_potBackground =
        CImageWithPoint(Poker::scl::CPoint(100, 100), solidImage(40, 200, CColor(0, 0, 0)));
    // A new scene is built on the same data, so the background item is made afresh from the taller
    // picture.
    auto& stacked = scene(data);
    EXPECT_EQ(pixmapWidth(stacked.m_potBackgroundItem), 40) << "a background taller than two lines stays";
}

TEST_F(SceneTest, DealerPopupFitsItsLines)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    data.m_dealerChatPopupFont = Poker::scl::CFont("DejaVu Sans", 10, false, false, false,
                                                   Poker::scl::CFont::Antialiased, CColor(20, 20, 20));
    data.m_dealerChatPopupImages.clear();
    data.m_dealerChatPopupTextPositions.clear();
    for (int lines = 1; lines <= 3; ++lines)
    {
        // The pictures are 20, 40 and 60 pixels high for one, two and three lines, so the height
        // of the item shows which one was chosen.
        data.m_dealerChatPopupImages.emplace_back(Poker::scl::CPoint(300, 200),
                                                  solidImage(200, 20 * lines, CColor(250, 250, 250)));
        data.m_dealerChatPopupTextPositions.emplace_back(300, 200, 200, 0);
    }
    data.setDealerChatPopupText("Blinds go up next hand\nTable closes in 5 minutes\nGood luck");
    CTestScene& s = scene(data);
    ASSERT_NE(s.m_dealerPopupItem, nullptr);
    // Three lines take the third picture, at index 2.
    EXPECT_EQ(CTableGraphicsSceneBase::itemPixmapSize(s.m_dealerPopupItem).height, 60);
    EXPECT_EQ(s.m_dealerPopupItem->zValue(), 7001);
    ASSERT_NE(s.m_dealerPopupTextItem, nullptr);
    EXPECT_EQ(s.m_dealerPopupTextItem->zValue(), 7002);

    // Three lines are left with two pictures. The choice stops at the last one, index 1 and 40
    // pixels high, instead of running past the end.
    data.m_dealerChatPopupImages.pop_back();
    s.updateDealerChatPopup();
    EXPECT_EQ(CTableGraphicsSceneBase::itemPixmapSize(s.m_dealerPopupItem).height, 40)
        << "two pop-ups: the second";

    data.setDealerChatPopupText("");
    // An empty text removes both items and sets their pointers to null, so the picture does not
    // stay behind without its text.
    s.updateDealerChatPopup();
    EXPECT_EQ(s.m_dealerPopupItem, nullptr);
    EXPECT_EQ(s.m_dealerPopupTextItem, nullptr);
}

TEST_F(SceneTest, SeatChatPopupCentresOneLineAndShrinksLongText)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    CTestScene& s = scene(data);
    // Chat pop-ups are keyed by the position on screen, unlike nicks and bets, which are keyed by
    // the seat of the game state. Mixing the two would look at another player's pop-up whenever
    // the table is turned.
    const int position = data.mapSeatIndex(2);
    const Poker::gui::CSeatGraphicsData& seat = data.m_seats.at(size_t(position));
    const auto& desc = data.playerSeatDesc(seat.m_playerId);
    ASSERT_FALSE(desc.m_chatPopupImages.empty()) << "the skin has chat pop-ups";
    const CPosition first = seat.chatPopupTextPos(0);

    data.setChatPopupText(size_t(position), "gg");
    s.updateSeatChatPopup(position);
    const auto* text = textItem(s.m_chatPopupTexts, uint64_t(position));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->zValue(), 2147483647.0);
    // The allowance of 5 pixels keeps a tiny shift from passing as centring; a text as short as
    // this one must move clearly to the right.
    EXPECT_GT(text->graphicsText().position().x, first.x + 5) << "a short line is centred";
    ASSERT_TRUE(s.m_chatPopupPictures.count(uint64_t(position)));
    EXPECT_EQ(s.m_chatPopupPictures.at(uint64_t(position))->zValue(), 2147483646.0);

    data.setChatPopupText(size_t(position), "gg\nwp");
    s.updateSeatChatPopup(position);
    // The item is looked up again after every update, since the old pointer may no longer be
    // valid.
    text = textItem(s.m_chatPopupTexts, uint64_t(position));
    ASSERT_NE(text, nullptr);
    // The text position depends on the number of lines: one line uses index 0, two lines index 1.
    EXPECT_EQ(text->graphicsText().position().x, seat.chatPopupTextPos(1).x) << "two lines are not centred";

    const double size = desc.m_chatPopupFont.size();
    data.setChatPopupText(size_t(position),
                          "This is a very long chat message that goes on and on about the last "
                          "hand, the river card and the bad beat it brought to the whole table");
    s.updateSeatChatPopup(position);
    text = textItem(s.m_chatPopupTexts, uint64_t(position));
    ASSERT_NE(text, nullptr);
    const double shrunk = text->graphicsText().font().size();
    EXPECT_LT(shrunk, size);
    // Quarters are exact in binary, so the remainder can be compared with zero. Going from 10 to
    // 8.5, for example, leaves fmod(1.5, 0.25) = 0.
    EXPECT_DOUBLE_EQ(std::fmod(size - shrunk, 0.25), 0.0) << "shrunk in steps of 0.25";

    // The pop-up from the step before is still showing, so the update has to take it away and not
    // merely skip drawing a new one.
    s.popupsOff = true;
    s.updateSeatChatPopup(position);
    EXPECT_FALSE(s.m_chatPopupTexts.count(uint64_t(position)));
    EXPECT_FALSE(s.m_chatPopupPictures.count(uint64_t(position)));
}

TEST_F(SceneTest, ToolTipsEscapeTheNickAndAddLevelAndNote)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_seats[1].m_nick = "<b>x</b>";
    // The seat's own level is 0, so the level in the tool tip can only come from the player
    // record, which is matched by player id.
    st.m_seats[1].m_level = 0;
    prepare(h, data, st);
    CTestScene& s = scene(data);
    Poker::CTablePlayerInfo record;
    record.m_playerId = st.m_seats[1].m_playerId;
    record.m_playerLevel = 4;
    s.players = {record};
    s.levelNames[4] = "Gold & more";
    s.notes[st.m_seats[1].m_playerId] = "bluffs <often>";
    // The scene was drawn before the players, level names and notes were set, so it takes a
    // refresh to bring them into the tool tips.
    s.refresh(false);
    const QString tip = s.m_statePictures.at(1)->toolTip();
    // The tool tip is rich text: the nick, the level name and the note are escaped one by one,
    // while the line breaks between them stay as markup.
    EXPECT_EQ(tip.toStdString(), "Player: &lt;b&gt;x&lt;/b&gt; (Gold &amp; more)<br>Stack: " +
                                     h.formatFunds(st.m_seats[1].m_cash).toStdString() +
                                     "<br><br>bluffs &lt;often&gt;");
    EXPECT_EQ(s.m_avatarBackgrounds.at(1)->toolTip(), tip);
    EXPECT_EQ(textOf(s.m_nickTexts.at(1)), "<b>x</b>") << "the nick is shown as text";
    // Notes belong to a player id, so seat 0 must not show the one written for seat 1.
    EXPECT_EQ(s.m_statePictures.at(0)->toolTip().toStdString().find("bluffs"), std::string::npos);

    // A table created with the flag 0x40 shows neither nick, level nor note in the tool tip; only
    // the stack is left.
    auto& anonymousHelper = helper(6, 0, 0x40);
    auto& anonymous = load(anonymousHelper);
    prepare(anonymousHelper, anonymous, st);
    CTestScene& a = scene(anonymous);
    // The notes are copied over so that their absence is due to the flag and not to an empty list.
    a.notes = s.notes;
    a.refresh(false);
    EXPECT_EQ(a.m_statePictures.at(1)->toolTip().toStdString(),
              "Stack: " + h.formatFunds(st.m_seats[1].m_cash).toStdString());
}

TEST_F(SceneTest, DealerButtonAtItsSeatAndNoneWithoutDealer)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_dealerIdx = 3;
    prepare(h, data, st);
    CTestScene& s = scene(data);
    ASSERT_NE(s.m_dealerButtonItem, nullptr);
    const Poker::gui::CSeatGraphicsData& seat = data.m_seats.at(size_t(data.mapSeatIndex(3)));
    // Seat 3 is taken, so the button goes to the seat's place for an active dealer.
    EXPECT_EQ(s.m_dealerButtonItem->pos(),
              QPointF(seat.m_look.m_activeDealerButtonPos.x, seat.m_look.m_activeDealerButtonPos.y));

    // A default seat is blank while the dealer index still points to it, so the button must stay
    // and only change its place.
    st.m_seats[3] = Poker::CClientSeat();
    prepare(h, data, st);
    s.refresh(false);
    EXPECT_EQ(s.m_dealerButtonItem->pos(),
              QPointF(seat.m_look.m_dealerButtonPos.x, seat.m_look.m_dealerButtonPos.y))
        << "a blank dealer seat: the plain place";

    // 255 means that there is no dealer, and the button item is removed.
    st.m_dealerIdx = 255;
    prepare(h, data, st);
    s.refresh(false);
    EXPECT_EQ(s.m_dealerButtonItem, nullptr);
}

TEST_F(SceneTest, StacksThatDisagreeWithTheSeatsAreNotDrawn)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    CTestScene& s = scene(data);
    ASSERT_TRUE(s.m_betChips.count(1));
    // The helper now has a four-seat state while the graphics data still has six seats, which is
    // the mismatch updateBets() must notice.
    draw(h, holdem(4));
    tabletest::takeLog();
    s.updateBets();
    EXPECT_NE(tabletest::takeLog().find("updateBets"), std::string::npos);
    // updateBets() gives up before it touches any item, so the stacks drawn earlier stay in place.
    EXPECT_TRUE(s.m_betChips.count(1)) << "nothing changed, nothing stopped";
    draw(h, holdem(6));
}

} // namespace scenebase_test

namespace scenebase_test
{

TEST_F(SceneTest, AnUnchangedRedrawGivesNoNewPixmaps)
{
    auto& h = helper(10);
    auto& data = load(h);
    CClientGameState st = holdem(10);
    // Board cards and an open hand at seat 4 are added so that face-up cards are compared too, not
    // just backs and texts.
    st.m_desk.m_board = {card(3, 1), card(10, 2), card(0, 0)};
    st.m_seats[4].m_cards.setCards({card(5, 1), card(6, 2)});
    prepare(h, data, st);
    CTestScene& s = scene(data);
    // Each item is recorded with its address and the number in its data slot 0. The address
    // catches an item that was replaced, and the number a change within an item that was kept.
    const auto keys = [&s]()
    {
        std::vector<std::pair<QGraphicsItem*, qint64>> out;
        for (QGraphicsItem* item : s.scene()->items())
            out.emplace_back(item, item->data(0).toLongLong());
        return out;
    };
    const auto before = keys();
    s.refresh(false);
    // The second refresh starts from what the first one left, so a change that shows only on a
    // repeated redraw is caught as well.
    s.refresh(false);
    // scene()->items() lists the items in stacking order, so this also fails if two of them have
    // changed places.
    EXPECT_EQ(keys(), before);
}

} // namespace scenebase_test
