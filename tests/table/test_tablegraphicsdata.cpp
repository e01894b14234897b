// The drawing data of a table: seat rotation, chip stacks kept until their inputs change,
// antes (separate, merged, partly merged), seat texts, tinted avatar frames, side pots, cards in
// combinations and the cards seen during a hand.
#include "drawingfixture.h"

#include "table/ctablegraphicsdata.h"

#include "gamestate/cclientgamestate.h"
#include "logic/cardutils.h"

#include <climits>

namespace tablegraphicsdata_test
{

using namespace tabletest;
using Poker::CBaseSeat;
using Poker::CClientGameState;
using Poker::CTableInfoPermanent;
using Poker::gui::CChipGraphicsData;
using Poker::gui::CGameDataHelper;
using Poker::gui::CPlayerSeatDesc;
using Poker::gui::CTableGraphicsData;
using Poker::gui::CTableGraphicsDataBase;
using Poker::scl::CColor;
using Poker::scl::CImage;
using Poker::scl::CPosition;
using Poker::testsupport::CTableFixtures;

// These tests run the drawing data of a table without a window. A test builds a helper from a six-
// or four-seat table, constructs CTableGraphicsData on that helper, and where game values matter
// passes a client state to the helper with draw. The data object reads table and state through the
// helper, so a changed state shows up after another draw followed by recreateChipsImages or
// collectSeenCards. Chip tests also set the chip look before the first rebuild. Whether a stack
// was kept or rebuilt is judged by comparing pointers, and kept images by their pixmap keys.
class DrawingDataTest : public TableModelTest
{
protected:
    CTableInfoPermanent table(int32_t gameType = 'H', uint32_t tournament = 0)
    {
        CTableInfoPermanent t =
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, gameType, 'U', 5, 10, 6);
        // The tournament id is written into the returned copy after the fixture call; the default
        // 0 gives a table outside any tournament.
        t.m_tour = tournament;
        return t;
    }
    static void lookOf(CTableGraphicsData& data, const CChipLook& look)
    {
        data.m_chipsInfo = look.info;
        // Bets, antes, pots and rake have separate creation settings, so the font and spacing have
        // to go into all four before stacks with texts are built.
        for (auto* info : {&data.m_betChipsCreationInfo, &data.m_anteChipsCreationInfo,
                           &data.m_potChipsCreationInfo, &data.m_rakeChipsCreationInfo})
        {
            info->textFont = look.creation.textFont;
            info->textSpacing = 2;
        }
    }
    // Six seats with bets 10, 20, ... and antes 1, the client at seat 0, rake 3.
    static CClientGameState betting()
    {
        CClientGameState s(6);
        s.m_gameType = 'H';
        s.m_tableState = 1;
        s.m_clientIdx = 0;
        s.m_desk.m_rake = 3;
        for (size_t i = 0; i < 6; ++i)
        {
            // Ids count up from the client's own, which puts the client's player at seat 0, in
            // line with m_clientIdx.
            s.m_seats[i].m_playerId = CTableFixtures::kClientPlayerId + uint32_t(i);
            s.m_seats[i].m_stateFlags = CBaseSeat::kDealt;
            // Each seat gets a different bet, from 10 at seat 0 to 60 at seat 5, so a stack built
            // for the wrong seat shows in its funds.
            s.m_seats[i].m_bet = 10 * (long long)(i + 1);
            s.m_seats[i].m_ante = 1;
        }
        return s;
    }
};

TEST_F(DrawingDataTest, ServerSeatsTurnAroundTheClientsSeat)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    ASSERT_EQ(data.m_seats.size(), 6u);
    // Before the client's seat is known the shift is 0; this is the baseline for the rotation
    // below.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data.mapSeatIndex(i), i) << "no shift: every seat maps to itself";
    data.m_clientSeatIndex = 3;
    // The shift is the wanted screen seat minus the server seat: 3 - 5 = -2.
    data.m_seatShift = data.m_clientSeatIndex - 5; // the dialog's rule, client at server seat 5
    EXPECT_EQ(data.m_seatShift, -2);
    EXPECT_EQ(data.mapSeatIndex(5), 3);
    // This is the wrapping case: 1 - 2 = -1, which comes round the six seats to 5.
    EXPECT_EQ(data.mapSeatIndex(1), 5);
    EXPECT_EQ(data.unmapSeatIndex(3), 5);
    // The two mappings must be inverses for all six seats, including seats 0 and 1, whose shifted
    // index is negative.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data.unmapSeatIndex(data.mapSeatIndex(i)), i);

    CTableGraphicsData next(helper, false);
    // A freshly built data object starts without the rotation, so the shift has to be carried over
    // from the old one.
    next.copyStateFrom(&data);
    EXPECT_EQ(next.m_seatShift, -2);
}

TEST_F(DrawingDataTest, ChipStacksAreRebuiltOnlyWhenTheirInputsChange)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    CChipLook look;
    lookOf(data, look);
    CClientGameState s = betting();
    // The state must reach the helper before the rebuild, which takes bets, antes and rake from
    // there.
    draw(helper, s);
    data.recreateChipsImages(false);
    ASSERT_EQ(data.m_betsChips.size(), 6u);
    ASSERT_NE(data.m_rakeChips, nullptr);
    EXPECT_EQ(data.m_rakeChips->funds(), 3);
    EXPECT_EQ(data.m_betsChips[2]->funds(), 30);
    EXPECT_EQ(data.m_betsChips[2]->tag(), 5u) << "the small blind";
    EXPECT_EQ(str(data.m_betsChips[2]->text()), str(helper.formatFunds(30)));

    // These are copies of the pointers, kept to tell a reused stack from a new one with equal
    // funds.
    const std::vector<CChipGraphicsData*> before = data.m_betsChips;
    const std::vector<CChipGraphicsData*> antesBefore = data.m_anteChips;
    const CChipGraphicsData* rake = data.m_rakeChips;
    data.recreateChipsImages(false);
    EXPECT_EQ(data.m_betsChips, before) << "an unchanged state builds no stack";
    EXPECT_EQ(data.m_anteChips, antesBefore);
    EXPECT_EQ(data.m_rakeChips, rake);

    // Seat 4 goes from 50 to 75, and the state is drawn again so that the rebuild sees the new
    // bet.
    s.m_seats[4].m_bet = 75;
    draw(helper, s);
    data.recreateChipsImages(false);
    // Equality is expected for every seat but 4. The old pointers are compared as addresses and
    // not dereferenced, because a replaced stack may no longer exist.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(data.m_betsChips[i] == before[i], i != 4) << i;

    const std::vector<CChipGraphicsData*> kept = data.m_betsChips;
    // Showing amounts is an input of every stack too, so all bets and the rake are replaced
    // although no funds changed.
    data.setShowChipsAmounts(false);
    data.recreateChipsImages(false);
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_NE(data.m_betsChips[i], kept[i]) << i;
        EXPECT_FALSE(data.m_betsChips[i]->showText());
    }
    EXPECT_NE(data.m_rakeChips, rake);
}

TEST_F(DrawingDataTest, AntesStandApartOnlyForAnteGamesOutsideTournaments)
{
    CChipLook look;
    {
        CGameDataHelper helper(table('H'), 0, false);
        CTableGraphicsData data(helper, false);
        lookOf(data, look);
        draw(helper, betting());
        data.recreateChipsImages(false);
        ASSERT_EQ(data.m_anteChips.size(), 6u);
        EXPECT_EQ(data.m_anteChips[3]->funds(), 1);
        EXPECT_EQ(data.m_betsChips[3]->funds(), 40);
    }
    // Each pair breaks one condition: the first has another game type outside a tournament, the
    // second the ante game inside one. Either is enough to drop the ante list.
    for (auto kind : {std::pair<int32_t, uint32_t>{'S', 0}, {'H', CTableFixtures::kTournamentId}})
    {
        CGameDataHelper helper(table(kind.first, kind.second), 0, false);
        CTableGraphicsData data(helper, false);
        lookOf(data, look);
        CClientGameState s = betting();
        // The state's game type is kept equal to the table's, so that both sources name the same
        // game.
        s.m_gameType = kind.first;
        draw(helper, s);
        data.recreateChipsImages(false);
        EXPECT_TRUE(data.m_anteChips.empty()) << char(kind.first) << kind.second;
        // Every seat still carries an ante of 1 in the state, yet the bet stays 40 and does not
        // become 41.
        EXPECT_EQ(data.m_betsChips[3]->funds(), 40) << "no ante in the bet either";
    }
}

TEST_F(DrawingDataTest, AMergedAnteGoesIntoTheBetAndLeavesAnEmptyAnteStack)
{
    CChipLook look;
    CGameDataHelper helper(table('H'), 0, false);
    CTableGraphicsData data(helper, false);
    lookOf(data, look);
    draw(helper, betting());
    // INT_MIN in both coordinates is no real place; as an ante position it marks the ante as
    // merged into the bet.
    const CPosition merge(INT_MIN, INT_MIN, 0, 0);

    // Seat 2 (screen position 2, another player) alone: the list stays full.
    data.m_seats[2].m_look.m_anteChipsPos = merge;
    // No new draw is needed here: the state is the same and the changed look alone must cause the
    // rebuild.
    data.recreateChipsImages(false);
    // One merged seat must not shorten the list, since the stacks are looked up by seat index.
    ASSERT_EQ(data.m_anteChips.size(), 6u);
    // The bet of 30 plus the ante of 1.
    EXPECT_EQ(data.m_betsChips[2]->funds(), 31);
    EXPECT_TRUE(data.m_anteChips[2]->isEmpty());
    EXPECT_EQ(data.m_anteChips[3]->funds(), 1);
    EXPECT_EQ(data.m_betsChips[3]->funds(), 40);

    // Every seat, the client's through its own look: no ante list at all.
    for (auto& seat : data.m_seats)
    {
        // The client's seat is drawn with m_ownLook and the others with m_look; setting one alone
        // would leave some ante apart and the list in place.
        seat.m_look.m_anteChipsPos = merge;
        seat.m_ownLook.m_anteChipsPos = merge;
    }
    data.recreateChipsImages(false);
    EXPECT_TRUE(data.m_anteChips.empty());
    // Seat 0 takes its position from the own look: 10 + 1 = 11. Seat 5 uses the ordinary one: 60 +
    // 1 = 61.
    EXPECT_EQ(data.m_betsChips[0]->funds(), 11);
    EXPECT_EQ(data.m_betsChips[5]->funds(), 61);
}

TEST_F(DrawingDataTest, SeatTextsAndRangeChecks)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    data.setStatusText(1, "Sitting out");
    // Status and action displace each other, but an action without text has nothing to show and so
    // must not wipe the status.
    data.setActionText(1, 4, "");
    EXPECT_EQ(str(data.m_statusTexts[1]), "Sitting out") << "an empty action text leaves the status";
    data.setActionText(1, 4, "Call");
    EXPECT_TRUE(data.m_statusTexts[1].empty());
    EXPECT_EQ(data.actionText(1).action, 4);
    EXPECT_EQ(str(data.actionText(1).text), "Call");
    // Index 6 is the first one past the six seats; the setters throw instead of writing outside
    // their lists.
    EXPECT_THROW(data.setNickText(6, "x"), std::out_of_range);
    EXPECT_THROW(data.setCombinationHighlight(6, true), std::out_of_range);
    // A highlight and a kind are set first, so that switching combinations off has something to
    // reset.
    data.setCombinationHighlight(2, true);
    data.setCombinationKind(3);
    data.setShowCombinations(false);
    EXPECT_FALSE(data.isCombinationHighlighted(2));
    EXPECT_EQ(data.m_combinationKind, 0);

    EXPECT_EQ(data.m_allInTextColor, CColor(0xC3, 0, 0, 0xFF));
    CTestSkinTexts skin({"dlg.table.tablegraphics.player.allintext:=All-in"});
    EXPECT_EQ(str(data.allInText(skin)), "All-in");
}

TEST_F(DrawingDataTest, AvatarFramesAreTintedOnceAndShadowedOnTop)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    CPlayerSeatDesc desc;
    desc.m_id = 4;
    desc.m_frameDefaultImage = Poker::testsupport::solidImage(20, 20, CColor(90, 90, 90));
    // A ring: opaque border, transparent inside.
    desc.m_frameColoredImage =
        Poker::testsupport::paintedImage(20, 20,
                                         [](QPainter& p)
                                         {
                                             // A pen 4 wide centred on the edge at 2 covers about
                                             // columns 0 to 3, so pixel (1, 10) lies on the ring
                                             // and (10, 10) in the hole.
                                             p.setPen(QPen(Qt::white, 4));
                                             // Smoothed edges would mix colours, and the exact
                                             // pixel comparisons below would fail.
                                             p.setRenderHint(QPainter::Antialiasing, false);
                                             p.drawRect(QRect(2, 2, 16, 16));
                                         });
    // The shadow darkens the top rows only.
    desc.m_frameShadowImage = Poker::testsupport::paintedImage(
        20, 20, [](QPainter& p) { p.fillRect(QRect(0, 0, 20, 3), QColor(0, 0, 0)); });
    data.m_playerSeats[4] = desc;
    data.m_playerSeats[9] = CPlayerSeatDesc();
    // The seats refer to description 4 by this id, which is how seat 1 finds the frame to tint.
    for (auto& seat : data.m_seats)
        seat.m_playerId = 4;

    data.setAvatarFrameColor(1, CColor(255, 0, 0));
    const QImage px = Poker::testsupport::pixelsOf(data.m_avatarFrameImages[1]);
    EXPECT_EQ(QColor(px.pixel(1, 10)), QColor(255, 0, 0)) << "the ring takes the colour";
    EXPECT_EQ(qAlpha(px.pixel(10, 10)), 0) << "and keeps its shape";
    // Pixel (10, 1) belongs to both the ring's top edge and the shadow, so black there proves the
    // shadow is painted after the tint.
    EXPECT_EQ(QColor(px.pixel(10, 1)), QColor(0, 0, 0)) << "the shadow lies on top";
    // All six seats share this description, so tinting has to work on a copy or one seat's colour
    // would spread to the rest.
    EXPECT_EQ(QColor(Poker::testsupport::pixelsOf(data.playerSeatDesc(4).m_frameColoredImage).pixel(1, 10)),
              QColor(Qt::white))
        << "the description's frame stays white";

    // Qt gives a changed or newly painted pixmap another cache key, so an equal key means the
    // image was left alone.
    const qint64 key = data.m_avatarFrameImages[1].qPixmap().cacheKey();
    data.setAvatarFrameColor(1, CColor(255, 0, 0));
    EXPECT_EQ(data.m_avatarFrameImages[1].qPixmap().cacheKey(), key)
        << "the same colour twice repaints nothing";
    data.setAvatarFrameColor(1, CColor(0, 0, 255));
    EXPECT_EQ(QColor(Poker::testsupport::pixelsOf(data.m_avatarFrameImages[1]).pixel(1, 10)),
              QColor(0, 0, 255));
    // A default-constructed colour means no tint: the seat returns to the default image itself,
    // seen by the shared cache key.
    data.setAvatarFrameColor(1, CColor());
    EXPECT_EQ(data.m_avatarFrameImages[1].qPixmap().cacheKey(),
              desc.m_frameDefaultImage.qPixmap().cacheKey());
    EXPECT_EQ(data.m_avatarFrameColors[1], CColor());
}

TEST_F(DrawingDataTest, PlayerDescriptionsFallBackToTheLowestId)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    EXPECT_EQ(data.playerSeatDesc(3).m_id, 0) << "an empty map gives a default description";
    // The ids are inserted out of order, so the fallback cannot pass by taking the first one
    // added.
    for (int id : {12, 5, 30})
    {
        CPlayerSeatDesc desc;
        desc.m_id = id;
        data.m_playerSeats[id] = desc;
    }
    EXPECT_EQ(data.playerSeatDesc(30).m_id, 30);
    // Id 7 is missing, and the smallest of 5, 12 and 30 is used, not the next higher 12.
    EXPECT_EQ(data.playerSeatDesc(7).m_id, 5);
    // No Chinese description was added, so the result is a default one with its green for positive
    // points.
    EXPECT_EQ(data.playerChineseSeatDesc(7).m_info.m_positivePointsColor, CColor(0, 255, 0));
}

TEST_F(DrawingDataTest, SidePotsFollowThePotsInBothDisplays)
{
    CChipLook look;
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    lookOf(data, look);
    data.m_hasMultiPot = true;
    // There is a single pot place, with text placement 2, while the state has two pots; the second
    // must do without a place.
    data.addPotPosition(CPosition(100, 100, 0, 0), 2);
    CClientGameState s = betting();
    s.m_pots = {300, 120};
    draw(helper, s);
    data.recreateChipsImages(false);
    ASSERT_EQ(data.m_potsChips.size(), 2u);
    EXPECT_EQ(data.m_potsChips[0]->textPlacement(), 2);
    EXPECT_EQ(data.m_potsChips[1]->textPlacement(), 1) << "beyond the pot places: below";
    ASSERT_EQ(data.m_multiPotChips.size(), 2u);
    const CChipGraphicsData* first = data.m_potsChips[0];
    const CChipGraphicsData* firstMulti = data.m_multiPotChips.chipsAt(0);

    // The side pot goes away while the main pot stays at 300, so its stack must survive as the
    // same object in both displays.
    s.m_pots = {300};
    draw(helper, s);
    data.recreateChipsImages(false);
    ASSERT_EQ(data.m_potsChips.size(), 1u);
    EXPECT_EQ(data.m_potsChips[0], first);
    ASSERT_EQ(data.m_multiPotChips.size(), 1u);
    EXPECT_EQ(data.m_multiPotChips.chipsAt(0), firstMulti);

    // From here on the pointers saved above must not be used.
    data.deleteChipsImages();
    EXPECT_TRUE(data.m_potsChips.empty() && data.m_betsChips.empty() && data.m_anteChips.empty());
    EXPECT_EQ(data.m_rakeChips, nullptr);
    EXPECT_EQ(data.m_multiPotChips.size(), 0u);
}

TEST_F(DrawingDataTest, CardsInCombinationFollowTheRunItTwiceModeAndTheLowGames)
{
    CClientGameState s = CTableFixtures::omahaHighLowTwoBoards(4);
    // The mode is part of the table info given to the helper, so both helper and data are built
    // anew for each mode.
    for (char mode : {'_', 'Y'})
    {
        CTableInfoPermanent t = m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'P', 'P', 5, 10, 4);
        t.m_runItTwiceMode = mode;
        CGameDataHelper helper(t, 0, false);
        draw(helper, s);
        CTableGraphicsData data(helper, false);
        int secondBoardOnly = 0;
        int lowOnly = 0;
        for (int card = 0; card < 52; ++card)
        {
            const bool high0 = helper.isCardInHighCombination(0, card, 255);
            const bool high1 = helper.isCardInHighCombination(1, card, 255);
            const bool low0 = helper.isCardInLowCombination(0, card, 255);
            const bool low1 = helper.isCardInLowCombination(1, card, 255);
            // Such a card counts when the mode is not '_' and is ignored otherwise, because the
            // second board is then left out.
            if (!high0 && high1 && !low0)
            {
                ++secondBoardOnly;
                EXPECT_EQ(data.isCardInCombination(card, 255), mode != '_') << card << mode;
            }
            // The first board's low hand counts in both modes, so the expectation does not depend
            // on the mode.
            if (!high0 && low0)
            {
                ++lowOnly;
                EXPECT_TRUE(data.isCardInCombination(card, 255)) << card;
            }
            // Cards in the first board's high hand, or in nothing but the second board's low hand,
            // pass through all three branches unchecked.
            if (!high0 && !high1 && !low0 && !low1)
            {
                EXPECT_FALSE(data.isCardInCombination(card, 255)) << card;
            }
        }
        // Without these counts the loop would also pass if no card ever reached the mode-dependent
        // checks.
        EXPECT_GT(secondBoardOnly, 0) << "the fixture has cards of the second board's hands only";
        EXPECT_GT(lowOnly, 0) << "and cards of low hands only";
    }
}

TEST_F(DrawingDataTest, SeenCardsAreCollectedOncePerHand)
{
    CGameDataHelper helper(table(), 0, false);
    CTableGraphicsData data(helper, false);
    CClientGameState s = betting();
    s.m_desk.m_board = {Poker::makeCard(12, 0), Poker::makeCard(11, 0)};
    // The hand holds one new card, an unknown card as -1 and a repeat of a board card; just the
    // first may be added.
    s.m_seats[0].m_cards =
        Poker::CCardsSet(std::vector<int>{Poker::makeCard(0, 1), -1, Poker::makeCard(12, 0)});
    draw(helper, s);
    EXPECT_TRUE(data.collectSeenCards(1));
    // Board cards come first, then the seat's: five entries leave three after dropping -1 and the
    // duplicate.
    EXPECT_EQ(data.m_seenCards,
              (std::vector<int>{Poker::makeCard(12, 0), Poker::makeCard(11, 0), Poker::makeCard(0, 1)}));
    EXPECT_FALSE(data.collectSeenCards(1)) << "nothing new the second time";
    EXPECT_TRUE(data.isCardSeen(Poker::makeCard(0, 1)));
    EXPECT_FALSE(data.isCardSeen(-1));
    // The argument identifies the hand. With a new one the list is emptied first, so the same
    // cards count as new again.
    EXPECT_TRUE(data.collectSeenCards(2)) << "a new hand starts over";
    // The result tells whether there was anything to clear, hence true and then false.
    EXPECT_TRUE(data.clearSeenCards());
    EXPECT_FALSE(data.clearSeenCards());

    data.m_unplacedCards = {4, 9, 17};
    data.recordDiscards();
    EXPECT_EQ(data.m_discardedCards, (std::vector<int>{4, 9, 17}));
    // The hand is still 2, and clearing the seen cards in between does not make it a new one, so
    // the discards stay.
    data.collectSeenCards(2);
    EXPECT_EQ(data.m_discardedCards.size(), 3u) << "kept through the hand";
    data.collectSeenCards(3);
    EXPECT_TRUE(data.m_discardedCards.empty()) << "the next hand shows none of the last one's discards";
}

} // namespace tablegraphicsdata_test
