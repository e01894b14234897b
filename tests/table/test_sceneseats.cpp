// The table scene's seats and cards over the base table skin: disconnected players on cash and
// tournament tables, actions over status, avatar shading, combination bars, empty seats, seat
// time bars, opacity by state, pop-ups of shifted seats; hidden and shown cards, rotation,
// selection, the stud ledge and two boards.
#include "scenefixture.h"

#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomtextitem.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace sceneseats_test
{

using namespace scenetest;
using Poker::scl::CColor;
using Poker::scl::CImageWithPoint;
using Poker::scl::CPosition;
using Poker::testsupport::solidImage;

// Both bits go on a seat together. The tests that use this OR it into the seat's flags, so what
// the state has already set there stays.
constexpr uint32_t kDisconnected = CBaseSeat::kDisconnected | CBaseSeat::kMarkI;

// Gives an empty string for a key that is not in the map and also for an item of another class, so
// a match with a non-empty text proves that the text item exists as well.
std::string textOf(const CTableGraphicsSceneBase::ItemMap& map, uint64_t key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return std::string();
    const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(it->second);
    return text == nullptr ? std::string() : text->graphicsText().rawText().toStdString();
}

// Reads the number kept in the item's data slot 0, which the tests compare with the cache key of a
// QPixmap: the same number means the same picture. A missing item gives 0, so a check that two
// keys differ says little unless the item is known to be there.
qint64 keyOf(const CTableGraphicsSceneBase::ItemMap& map, uint64_t key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second->data(0).toLongLong();
}

// The badges by each plate (the status rating, the notes icon, the pro and share-prize marks) of
// a full 6-, 9- and 10-seat table where every player has them all, as painted: none lies on a
// seat's cards, its nick, its stack, its turn's seconds or the badge of its last move.
TEST_F(SceneTest, BadgesByThePlatesLieOnNoCardsAndNoNames)
{
    // Failures are gathered here and checked once at the end, so one run names every bad seat at
    // every table size instead of ending at the first.
    std::string found;
    for (const size_t seats : {6u, 9u, 10u})
    {
        auto& h = helper(seats);
        auto& data = load(h);
        CClientGameState st = holdem(seats);
        withAllBadges(st);
        prepare(h, data, st);
        constexpr int kCheck = 2;
        for (size_t i = 0; i < seats; ++i)
            data.setActionText(uint64_t(data.mapSeatIndex(int(i))), kCheck, "Check");
        CTestScene& s = scene(data);
        // Notes go by player id, not by seat. They are added when the scene already exists, so the
        // refresh has to come after this loop for the notes icons to be drawn.
        for (const Poker::CClientSeat& seat : st.m_seats)
            s.notes[seat.m_playerId] = "calls light";
        s.refresh(true);
        for (const std::string& line : badgeOverlaps(s))
            found += "\n  " + std::to_string(seats) + " seats: " + line;
    }
    EXPECT_TRUE(found.empty()) << found;
}

// The seconds of a turn, counted down by the plate of the seat to act, lie wholly clear of that
// seat's avatar and its name and stack plate and inside the table, at every seat of the 2-, 6-, 9-
// and 10-seat tables, the client's own seat among them.
TEST_F(SceneTest, TheTurnsSecondsLieClearOfTheAvatarAndThePlateAtEverySeat)
{
    std::string found;
    for (const size_t seats : {2u, 6u, 9u, 10u})
    {
        auto& h = helper(seats);
        auto& data = load(h);
        CClientGameState st = holdem(seats);
        prepare(h, data, st);
        CTestScene& s = scene(data);
        const QRectF area = s.scene()->sceneRect();
        // The same scene serves every seat to act. The state is changed, prepared into the data
        // and only then refreshed; without both steps the seconds would still be those of the seat
        // before.
        for (size_t active = 0; active < seats; ++active)
        {
            st.m_activeIdx = active;
            prepare(h, data, st);
            s.refresh(true);
            const std::string where =
                "\n  " + std::to_string(seats) + " seats, seat " + std::to_string(active);
            // A seat without an item in the map gives a null rectangle, which counts as empty. The
            // checks below use that to tell "not drawn" from "drawn in the wrong place".
            const auto drawnOf = [&](const CTableGraphicsSceneBase::ItemMap& map)
            {
                const auto it = map.find(active);
                return it == map.end() ? QRect() : drawnRect(it->second, area);
            };
            const QRect clock = drawnOf(s.m_timeBarTexts);
            // An empty rectangle intersects nothing, so seconds that were never drawn would pass
            // the overlap checks below. That case is reported on its own and the seat is left.
            if (clock.isEmpty())
            {
                found += where + ": no seconds drawn";
                continue;
            }
            if (!area.toRect().contains(clock))
                found += where + ": the seconds leave the table";
            // The frame round the avatar where the seat has one.
            for (const auto& [what, map, needed] : {std::tuple{"avatar", &s.m_avatarPictures, true},
                                                    std::tuple{"avatar frame", &s.m_avatarFrames, false},
                                                    std::tuple{"plate", &s.m_statePictures, true}})
            {
                const QRect under = drawnOf(*map);
                if (under.isEmpty() && needed)
                    found += where + ": no " + what + " drawn";
                else if (clock.intersects(under))
                    found += where + ": the seconds at " + std::to_string(clock.x()) + "," +
                             std::to_string(clock.y()) + " " + std::to_string(clock.width()) + "x" +
                             std::to_string(clock.height()) + " on the " + what + " at " +
                             std::to_string(under.x()) + "," + std::to_string(under.y()) + " " +
                             std::to_string(under.width()) + "x" + std::to_string(under.height());
            }
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// Every seat's bet in front of it, as painted (chips and amount), lies on no seat's cards and no
// seat's plate or avatar at the 2- to 10-seat tables, with the client seated and with a watcher, for
// a blind, a raise of two columns of chips and a bet of 250 big blinds.
TEST_F(SceneTest, EverySeatsBetLiesClearOfEverySeatsCardsAndPlate)
{
    // One big blind is 10 here, so the third bet is 250 x 10 = 2500. The three amounts give piles
    // of different sizes, and a place that is clear for a small pile need not be clear for a large
    // one.
    const struct
    {
        const char* what;
        long long amount;
    } bets[] = {{"a blind", 10}, {"a raise", 275}, {"a bet of 250 big blinds", 2500}};
    std::string found;
    // Nine table sizes, two kinds of client and three bets make 54 tables, each loaded and
    // prepared afresh so that no bet or hand is left over from the one before.
    for (size_t seats = 2; seats <= 10; ++seats)
        for (const uint64_t client : {uint64_t(0), uint64_t(CTableGraphicsSceneBase::kAnySeat)})
            for (const auto& bet : bets)
            {
                auto& h = helper(seats);
                auto& data = load(h);
                CClientGameState st = holdem(seats);
                st.m_clientIdx = client;
                for (Poker::CClientSeat& seat : st.m_seats)
                    seat.m_bet = bet.amount;
                // A watcher has no hand of his own, so seat 0 gets two backs (-1 is a card not
                // known) in place of open cards.
                if (client != 0)
                    st.m_seats[0].m_cards.setCards({-1, -1});
                prepare(h, data, st);
                CTestScene& s = scene(data);
                s.refresh(true);
                const QRectF area = s.scene()->sceneRect();
                // Paints one item with its children on a clear picture as large as the table. The
                // shift puts the corner of the scene's rectangle at pixel 0,0. All these pictures
                // have one size, so the same x and y can be read in any two of them without
                // leaving either.
                const auto inked = [&](QGraphicsItem* item)
                {
                    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
                    // A new QImage holds undefined pixels. Without the fill, leftovers could count
                    // as ink and report overlaps that are not there.
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    painter.translate(-area.topLeft());
                    paintTree(painter, item);
                    return image;
                };
                // Everything a bet must not touch, painted once per table and then compared with
                // each seat's bet. Hidden items are left out, because a player would not see a bet
                // lying on them.
                std::vector<std::pair<std::string, QImage>> under;
                for (const auto& [what, map] :
                     {std::pair{"plate", &s.m_statePictures}, std::pair{"avatar", &s.m_avatarPictures}})
                    for (const auto& [seat, item] : *map)
                        if (item != nullptr && item->isVisible())
                            under.push_back({std::string("the ") + what + " of seat " + std::to_string(seat),
                                             inked(item)});
                // A hand may lie in any of these three maps, so all of them are searched.
                for (const auto* cards : {&s.m_hiddenCards, &s.m_shownCards, &s.m_allCards})
                    for (const auto& [seat, list] : *cards)
                        for (const auto& card : list)
                            if (card.item != nullptr && card.item->isVisible())
                                under.push_back({"a card of seat " + std::to_string(seat), inked(card.item)});
                const std::string where = "\n  " + std::to_string(seats) + " seats, " +
                                          (client == 0 ? "seated" : "watching") + ", " + bet.what;
                for (size_t i = 0; i < seats; ++i)
                {
                    // A bet that was not drawn would overlap nothing and pass, so it is reported
                    // as a failure.
                    const auto it = s.m_betChips.find(i);
                    if (it == s.m_betChips.end() || it->second == nullptr || !it->second->isVisible())
                    {
                        found += where + ": no bet drawn at seat " + std::to_string(i);
                        continue;
                    }
                    const QImage chips = inked(it->second);
                    for (const auto& [what, ink] : under)
                    {
                        int shared = 0;
                        for (int y = 0; y < chips.height(); ++y)
                        {
                            // The premultiplied format has 32 bits a pixel with the alpha on top,
                            // so a scan line can be read as QRgb values.
                            const auto* a = reinterpret_cast<const QRgb*>(chips.constScanLine(y));
                            const auto* b = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
                            // A pixel is shared only where both pictures have an alpha of at least
                            // 64 of 255. Faint edges and soft shadows therefore do not count: 63
                            // against 255 adds nothing, 64 against 64 adds one.
                            for (int x = 0; x < chips.width(); ++x)
                                shared += qAlpha(a[x]) >= 64 && qAlpha(b[x]) >= 64 ? 1 : 0;
                        }
                        if (shared > 0)
                            found += where + ": the bet of seat " + std::to_string(i) + " on " + what + " (" +
                                     std::to_string(shared) + " px)";
                    }
                }
            }
    EXPECT_TRUE(found.empty()) << found;
}

// The cards of a seat that folded are drawn at the skin's folded opacity until the next deal: the
// client's own hand, a hand shown and then folded and a folded seat's backs; a seat still in the
// hand keeps its cards whole.
TEST_F(SceneTest, AFoldedSeatsCardsAreDimmedUntilTheNextDeal)
{
    auto& h = helper(6);
    auto& data = load(h);
    // With an opacity of 1 a dimmed card could not be told from a whole one, and the checks below
    // would prove nothing.
    ASSERT_LT(data.m_foldedOpacity, 1.0) << "the skin dims what a folded seat draws";
    struct Case
    {
        uint64_t seat;
        std::vector<int> cards;
        const char* what;
    };
    const Case folded[] = {{0, {card(12, 3), card(11, 3)}, "the client's own hand"},
                           {1, {card(8, 0), card(8, 1)}, "a hand shown, then folded"},
                           {3, {-1, -1}, "two backs"}};
    CClientGameState st = holdem(6);
    // Seats 0, 1 and 3 fold below, so the turn is given to seat 4, which is still in the hand.
    // Seat 2 also stays in and is the one compared with the folded seats.
    st.m_activeIdx = 4;
    for (const Case& c : folded)
    {
        st.m_seats[c.seat].m_cards.setCards(c.cards);
        st.m_seats[c.seat].m_stateFlags |= CBaseSeat::kFolded;
    }
    prepare(h, data, st);
    CTestScene& s = scene(data);
    // Collects the opacity of each visible card of a seat from all three maps. The number of
    // values is also the number of cards drawn, which the callers check first: a loop over an
    // empty list would pass without testing anything.
    const auto opacities = [&](uint64_t seat)
    {
        std::vector<double> out;
        for (const auto* cards : {&s.m_hiddenCards, &s.m_shownCards, &s.m_allCards})
            if (const auto it = cards->find(seat); it != cards->end())
                for (const auto& each : it->second)
                    if (each.item != nullptr && each.item->isVisible())
                        out.push_back(each.item->opacity());
        return out;
    };
    for (const Case& c : folded)
    {
        SCOPED_TRACE(c.what);
        const std::vector<double> seen = opacities(c.seat);
        ASSERT_EQ(seen.size(), c.cards.size());
        for (const double opacity : seen)
            EXPECT_DOUBLE_EQ(opacity, data.m_foldedOpacity);
    }
    for (const double opacity : opacities(2))
        EXPECT_DOUBLE_EQ(opacity, 1.0) << "a seat in the hand";

    // The next deal: every seat in the hand again.
    st = holdem(6);
    // The new state has no folded flags, but the cards drawn before are still dim until the
    // refresh, so this covers the way back from dimmed to whole in a scene that is already there.
    prepare(h, data, st);
    s.refresh(true);
    for (const Case& c : folded)
    {
        SCOPED_TRACE(std::string("dealt again: ") + c.what);
        const std::vector<double> seen = opacities(c.seat);
        ASSERT_EQ(seen.size(), 2u);
        for (const double opacity : seen)
            EXPECT_DOUBLE_EQ(opacity, 1.0);
    }
}

// The same flags give two different looks. A cash table shows the disconnected picture and text
// and drops the avatar; a tournament table, here any id but 0, shows the absent picture and text
// and keeps it.
TEST_F(SceneTest, DisconnectedOnCashAndTournamentTables)
{
    for (const uint32_t tournament : {0u, 77u})
    {
        SCOPED_TRACE(tournament);
        auto& h = helper(6, tournament);
        auto& data = load(h);
        CClientGameState st = holdem(6);
        st.m_seats[4].m_stateFlags |= kDisconnected;
        prepare(h, data, st);
        CTestScene& s = scene(data);
        // The look belongs to the player, so it is found in two steps: the seat's index in the
        // state gives its place on the screen, and the player id kept at that place gives the
        // look.
        const auto& look =
            data.playerSeatDesc(data.m_seats.at(size_t(data.mapSeatIndex(4))).m_playerId).m_look;
        const Poker::scl::CImage& state = tournament ? look.m_absentImage : look.m_disconnectedImage;
        // A null QPixmap has the cache key 0, and keyOf gives 0 for a missing item, so an empty
        // picture could match a plate that was never drawn.
        ASSERT_FALSE(state.isEmpty());
        EXPECT_EQ(keyOf(s.m_statePictures, 4), state.qPixmap().cacheKey());
        EXPECT_EQ(s.m_avatarPictures.count(4), tournament ? 1u : 0u)
            << "the avatar stays on tournament tables";
        EXPECT_EQ(textOf(s.m_disconnectedTexts, 4),
                  (tournament ? look.m_absentSeatText : look.m_disconnectedSeatText).rawText().toStdString());
        EXPECT_FALSE(s.m_turnMarks.count(4));

        data.setActionText(4, 1, "Fold");
        s.updateSeat(4, false);
        EXPECT_FALSE(s.m_disconnectedTexts.count(4)) << "an action hides the disconnected text";
    }
}

TEST_F(SceneTest, ActionHidesStatusAndShadesTheAvatar)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    prepare(h, data, st);
    data.setStatusText(3, "Sitting out");
    CTestScene& s = scene(data);
    EXPECT_EQ(QString::fromStdString(textOf(s.m_statusTexts, 3)).toLower(), "sitting out");
    // Taken before any action is set, as the key of the unshaded picture. Shading has to yield
    // another picture, and so another key.
    const qint64 plain = keyOf(s.m_avatarPictures, 3);

    data.m_actionAvatarShadowOpacity = 0.5;
    data.setActionText(3, 2, "Call");
    s.updateSeatAction(3, false);
    EXPECT_FALSE(s.m_statusTexts.count(3));
    // The bubble says the action in the action line's place; the line itself is left out.
    EXPECT_TRUE(s.m_actionBalloons.count(3));
    EXPECT_FALSE(s.m_actionTexts.count(3));
    EXPECT_NE(keyOf(s.m_avatarPictures, 3), plain) << "shaded below 1";
    // An action without a bubble picture is written on the line.
    data.setActionText(3, 99, "Call");
    s.updateSeatAction(3, false);
    EXPECT_FALSE(s.m_actionBalloons.count(3));
    EXPECT_EQ(QString::fromStdString(textOf(s.m_actionTexts, 3)).toLower(), "call");
    // The bubble is brought back before the action is cleared, so that clearing has a bubble to
    // remove and not just a line of text.
    data.setActionText(3, 2, "Call");
    s.updateSeatAction(3, false);

    data.setActionText(3, 0, "");
    data.setStatusText(3, "Sitting out");
    s.updateSeatAction(3, false);
    EXPECT_EQ(QString::fromStdString(textOf(s.m_statusTexts, 3)).toLower(), "sitting out");
    EXPECT_FALSE(s.m_actionBalloons.count(3));
    EXPECT_FALSE(s.m_actionTexts.count(3));
}

TEST_F(SceneTest, CombinationBarsByKindAndAMissingBarClearsItsText)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    // A reference into the data, not a copy: the scene sees the pictures set here, and also the
    // one taken away further down once it is refreshed.
    auto& desc = data.m_playerSeats.at(data.m_seats.at(size_t(data.mapSeatIndex(2))).m_playerId);
    // The two bars differ in height so that the height of the drawn item tells which was chosen:
    // 28 is the bar for two, 14 would be the bar for one.
    desc.m_combinationOneBarImage = solidImage(90, 14, CColor(10, 10, 10));
    desc.m_combinationTwoBarImage = solidImage(90, 28, CColor(20, 20, 20));
    data.setShowCombinations(true);
    data.setCombinationKind(3);
    data.setCombinationText(2, "Two pair");
    CTestScene& s = scene(data);
    ASSERT_TRUE(s.m_combinationBars.count(2));
    EXPECT_EQ(CTableGraphicsSceneBase::itemPixmapSize(s.m_combinationBars.at(2)).height, 28)
        << "kind 3: two bar";
    EXPECT_EQ(s.m_combinationBars.at(2)->zValue(), 7110);
    EXPECT_EQ(textOf(s.m_combinationTexts, 2), "Two pair");
    // The text has to stand above its bar, 7113 over 7110, or the bar would cover it.
    EXPECT_EQ(s.m_combinationTexts.at(2)->zValue(), 7113);

    desc.m_combinationTwoBarImage = Poker::scl::CImage();
    s.refresh(false);
    EXPECT_FALSE(s.m_combinationBars.count(2));
    EXPECT_FALSE(s.m_combinationTexts.count(2));
    // The refresh changes the data too. The entry for seat 2 stays in place but its text is
    // emptied, not merely left undrawn.
    EXPECT_TRUE(data.m_combinationTexts.at(2).empty());
}

// What a free cash seat reads depends on the client. With the client seated it is "Seat free", to
// a watcher it is "Sit here", and a button that takes a random seat turns it back to "Seat free"
// even for the watcher.
TEST_F(SceneTest, EmptySeatTexts)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    // A default-made seat has no player, which is how these tests empty a seat.
    st.m_seats[4] = Poker::CClientSeat();
    prepare(h, data, st);
    CTestScene& s = scene(data);
    EXPECT_EQ(textOf(s.m_emptySeatTexts, 4), "Seat free") << "the client is seated";
    EXPECT_EQ(s.m_emptySeatTexts.at(4)->zValue(), 7099);
    EXPECT_FALSE(s.m_nickTexts.count(4));
    EXPECT_FALSE(s.m_hiddenCards.count(4));

    // No seat of the table has this index, so the client is now a watcher.
    st.m_clientIdx = 255;
    prepare(h, data, st);
    s.refresh(false);
    EXPECT_EQ(textOf(s.m_emptySeatTexts, 4), "Sit here");
    data.m_hasTakeRandomSeatButton = true;
    s.refresh(false);
    EXPECT_EQ(textOf(s.m_emptySeatTexts, 4), "Seat free");
}

// A free seat drawn again as it was keeps its avatar frame: the scene gets no new item to draw.
TEST_F(SceneTest, AFreeSeatDrawnAgainKeepsItsAvatarFrame)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_seats[4] = Poker::CClientSeat();
    st.m_clientIdx = 255;
    prepare(h, data, st);
    data.setAvatarFrameColor(4, CColor(200, 40, 40, 255));
    CTestScene& s = scene(data);
    s.refresh(false);
    ASSERT_TRUE(s.m_avatarFrames.count(4)) << "the free seat has an avatar background and a frame colour";
    QGraphicsItem* frame = s.m_avatarFrames.at(4);
    const qint64 picture = keyOf(s.m_avatarFrames, 4);
    // The whole list of items is kept, in stacking order. Comparing it after the refresh also
    // catches an item added, removed or moved in the order anywhere else in the scene, not just at
    // this seat.
    const QList<QGraphicsItem*> before = frame->scene()->items();
    s.refresh(false);
    ASSERT_TRUE(s.m_avatarFrames.count(4));
    EXPECT_EQ(s.m_avatarFrames.at(4), frame);
    EXPECT_EQ(keyOf(s.m_avatarFrames, 4), picture);
    EXPECT_EQ(frame->zValue(), 7100);
    EXPECT_EQ(frame->scene()->items(), before);

    // Its colour taken back, the same frame shows the default picture.
    data.setAvatarFrameColor(4, CColor());
    s.refresh(false);
    ASSERT_TRUE(s.m_avatarFrames.count(4));
    EXPECT_EQ(s.m_avatarFrames.at(4), frame);
    EXPECT_NE(keyOf(s.m_avatarFrames, 4), picture);
}

TEST_F(SceneTest, ATournamentTablesFreeSeatOffersNoSeatToAWatcher)
{
    // Apart from the tournament id this is the watcher's case of EmptySeatTexts, where a cash
    // table reads "Sit here".
    auto& h = helper(6, 201);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_seats[4] = Poker::CClientSeat();
    st.m_clientIdx = 255;
    prepare(h, data, st);
    CTestScene& s = scene(data);
    EXPECT_EQ(textOf(s.m_emptySeatTexts, 4), "Seat free");
}

// A tournament's player who goes out leaves his seat: it reads that he has no chips, never that it
// is free, and keeps reading so in a scene made anew (a new skin). A cash seat left reads free.
TEST_F(SceneTest, ATournamentSeatItsPlayerLeftReadsNoChips)
{
    for (const uint32_t tournament : {201u, 0u})
    {
        auto& h = helper(6, tournament);
        auto& data = load(h);
        CClientGameState st = holdem(6);
        prepare(h, data, st);
        // The player is drawn in his seat before he leaves it. That matters: at the same
        // tournament a seat that was empty from the start reads "Seat free", as the test above
        // shows.
        scene(data).refresh(false);
        st.m_seats[4] = Poker::CClientSeat();
        prepare(h, data, st);
        CTestScene& s = scene(data);
        s.refresh(false);
        const std::string expected = tournament != 0 ? "No chips" : "Seat free";
        EXPECT_EQ(textOf(s.m_emptySeatTexts, 4), expected) << tournament;
        CTestScene& again = scene(data);
        again.refresh(false);
        EXPECT_EQ(textOf(again.m_emptySeatTexts, 4), expected) << tournament;
    }
}

TEST_F(SceneTest, SeatTimeBarOnlyForTheSeatToActAndNeverInGameN)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    prepare(h, data, st);
    CTestScene& s = scene(data);
    EXPECT_TRUE(s.m_seatTimeBars.count(2)) << "seat 2 acts";
    EXPECT_FALSE(s.m_seatTimeBars.count(3));

    st.m_gameType = 'N';
    prepare(h, data, st);
    s.m_seatTimeBars.size();
    // Seat 2 had its bar before the game type changed, and a refresh under type N does not take it
    // down. Seat 3 had none, and the direct call below does not give it one.
    s.refresh(false);
    EXPECT_TRUE(s.m_seatTimeBars.count(2)) << "game type N leaves seat bars alone";
    s.updateSeatTimeBar(3);
    EXPECT_FALSE(s.m_seatTimeBars.count(3));
}

TEST_F(SceneTest, RebuyWaitShowsABarOnASeatNotToAct)
{
    const Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
    // The fixture's list owns the helper, so the reference taken from it stays good for the whole
    // test.
    m_helpers.push_back(std::make_unique<Poker::gui::CGameDataHelper>(table, 0, false));
    auto& h = *m_helpers.back();
    auto& data = load(h);
    CClientGameState st = m_fixtures.tournamentState();
    prepare(h, data, st);
    CTestScene& s = scene(data);
    // Both conditions are needed for the last check to mean anything: a rebuy wait is running for
    // seat 1, and the turn is elsewhere, so a bar there can only come from the wait.
    ASSERT_GE(h.rebuyWaitLeftMs(1), 0);
    ASSERT_NE(st.m_activeIdx, 1u);
    EXPECT_TRUE(s.m_seatTimeBars.count(1));
}

// When several states hold for one seat, the first that applies wins: the client's own seat stays
// whole, then come disconnected, sitting out and folded. Seat 1 is both disconnected and sitting
// out and gets 0.3, not 0.5; seat 0 sits out just as seat 2 does, yet stays at 1.
TEST_F(SceneTest, OpacityRowsInOrder)
{
    auto& h = helper(6, 77);
    auto& data = load(h);
    // Each state has its own pair of values, one for the plate and nick and one for the avatar, so
    // a wrong number in a failure shows which state was picked.
    data.m_disconnectedOpacity = 0.3;
    data.m_disconnectedAvatarOpacity = 0.35;
    data.m_sittingOutOpacity = 0.5;
    data.m_sittingOutAvatarOpacity = 0.55;
    data.m_foldedOpacity = 0.7;
    data.m_foldedAvatarOpacity = 0.75;
    data.m_emptyTournamentOpacity = 0.9;
    CClientGameState st = holdem(6);
    st.m_seats[0].m_stateFlags |= CBaseSeat::kSittingOut;                 // the client: 1
    st.m_seats[1].m_stateFlags |= kDisconnected | CBaseSeat::kSittingOut; // disconnected first
    st.m_seats[2].m_stateFlags |= CBaseSeat::kSittingOut;                 // sitting out
    st.m_seats[3].m_stateFlags = CBaseSeat::kFolded;                      // folded
    st.m_seats[5] = Poker::CClientSeat();                                 // empty, tournament
    prepare(h, data, st);
    CTestScene& s = scene(data);
    struct Row
    {
        uint64_t seat;
        double opacity, avatar;
    };
    for (const Row& row :
         {Row{0, 1, 1}, Row{1, 0.3, 0.35}, Row{2, 0.5, 0.55}, Row{3, 0.7, 0.75}, Row{4, 1, 1}})
    {
        SCOPED_TRACE(row.seat);
        EXPECT_DOUBLE_EQ(s.m_nickTexts.at(row.seat)->opacity(), row.opacity);
        EXPECT_DOUBLE_EQ(s.m_statePictures.at(row.seat)->opacity(), row.opacity);
        EXPECT_DOUBLE_EQ(s.m_avatarBackgrounds.at(row.seat)->opacity(), row.avatar);
    }
    // The empty seat is checked apart from the rows, since it has no nick to look up and at()
    // would throw.
    EXPECT_DOUBLE_EQ(s.m_emptySeatTexts.at(5)->opacity(), 0.9);
}

TEST_F(SceneTest, PopupOfAShiftedSeatIsRemovedAtItsScreenPosition)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_clientIdx = 2;
    // Turns the table so that seat 2 takes the client's place on the screen. A seat's index and
    // its place then differ, and the assertion below makes sure of it for seat 4; otherwise mixing
    // the two up would go unseen.
    data.m_seatShift = data.m_clientSeatIndex - 2;
    prepare(h, data, st);
    CTestScene& s = scene(data);
    const int position = data.mapSeatIndex(4);
    ASSERT_NE(position, 4);
    data.setChatPopupText(size_t(position), "nice hand");
    // Pop-ups are kept by screen place, while updatePlayerOpacity and updateSeatPlayer take the
    // seat's index. Both have to map 4 to that place, or the pop-up would neither fade nor go away
    // with its player.
    s.updateSeatChatPopup(position);
    ASSERT_TRUE(s.m_chatPopupTexts.count(uint64_t(position)));

    data.m_foldedOpacity = 0.4;
    st.m_seats[4].m_stateFlags = CBaseSeat::kFolded;
    prepare(h, data, st);
    s.updatePlayerOpacity(4);
    EXPECT_DOUBLE_EQ(s.m_chatPopupTexts.at(uint64_t(position))->opacity(), 0.4)
        << "faded at its screen position";

    st.m_seats[4] = Poker::CClientSeat();
    prepare(h, data, st);
    s.updateSeatPlayer(4, false);
    EXPECT_FALSE(s.m_chatPopupTexts.count(uint64_t(position)));
    EXPECT_FALSE(s.m_chatPopupPictures.count(uint64_t(position)));
}

// --- cards ---

TEST_F(SceneTest, TwoBacksFormARowAndTurnByTheSeatAngle)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    data.m_cardsParams.downCardSpace = 8;
    data.m_cardsParams.downCardAngleBetween = 0;
    Poker::gui::CSeatGraphicsData& seat = data.m_seats.at(size_t(data.mapSeatIndex(3)));
    seat.m_downCardAngle = -90;
    CTestScene& s = scene(data);
    const Poker::scl::CImage& back = data.cardBackImage();
    // Read again after the refresh below, so the scene has to keep this seat's list and update it
    // in place.
    const auto& cards = s.m_hiddenCards.at(3);
    ASSERT_EQ(cards.size(), 2u);
    CPosition row = seat.m_look.m_hiddenCardsPos;
    // The second card starts 8 to the right of the first, so the row is 8 plus the width of one
    // back. The size is set before the top left corner is read.
    row.width = 8 + back.width();
    row.height = back.height();
    EXPECT_EQ(cards[0].item->pos(), QPointF(row.topLeft().x, row.topLeft().y));
    EXPECT_EQ(cards[1].item->pos().x() - cards[0].item->pos().x(), 8);
    EXPECT_TRUE(cards[0].item->transform().isIdentity()) << "-90 + 90: no turn";

    seat.m_downCardAngle = -60;
    s.refresh(false);
    const QTransform t = cards[0].item->transform();
    EXPECT_FALSE(t.isIdentity());
    // The turn is the seat's angle plus 90: -90 gives none and -60 gives 30 degrees. This point
    // has to map onto itself, as the centre of the turn.
    const QPointF pivot(back.width() / 2.0, back.height());
    EXPECT_NEAR(t.map(pivot).x(), pivot.x(), 1e-6) << "turned about the middle of the lower edge";
    EXPECT_NEAR(t.map(pivot).y(), pivot.y(), 1e-6);
    EXPECT_NEAR(std::atan2(t.m12(), t.m11()) * 180 / M_PI, 30, 1e-6);
}

TEST_F(SceneTest, SelectedOwnCardIsRaised)
{
    auto& h = helper(6);
    auto& data = load(h);
    prepare(h, data, holdem(6));
    data.m_cardsParams.selectedCardsLedge = 10;
    data.m_cardsParams.drawFullHeight = false;
    CTestScene& s = scene(data);
    const auto& cards = s.m_shownCards.at(0);
    ASSERT_EQ(cards.size(), 2u);
    const qreal y = cards[0].item->pos().y();
    const int h0 = CTableGraphicsSceneBase::itemPixmapSize(cards[0].item).height;
    data.selectCard(card(12, 3));
    s.updateSeatCards(0, false);
    EXPECT_EQ(cards[0].item->pos().y(), y - 10);
    // The card rises by 10 and its picture grows by 10, so its lower edge stays put: (y - 10) +
    // (h0 + 10) = y + h0. More of the card shows, and no gap opens beneath it.
    EXPECT_EQ(CTableGraphicsSceneBase::itemPixmapSize(cards[0].item).height, h0 + 10);
    EXPECT_EQ(cards[1].item->pos().y(), y);
}

TEST_F(SceneTest, NoRotationWhenMoreCardsThanTheLimit)
{
    auto& h = helper(6, 0, 0, '4');
    ASSERT_EQ(h.gameParams().m_handCards, 5u);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_gameType = '4';
    st.m_seats[2].m_cards.setCards({card(1, 0), card(2, 1), card(3, 2), card(4, 3), card(5, 0)});
    prepare(h, data, st);
    data.m_cardsParams.upCardAngleBetween = 10;
    // Five cards are over a limit of 4, so none is turned although an angle is set. With the limit
    // at 5 the same hand is turned, which shows that the limit itself is still allowed.
    data.m_cardsParams.upCardsMaxForRotation = 4;
    CTestScene& s = scene(data);
    const auto& cards = s.m_shownCards.at(2);
    ASSERT_EQ(cards.size(), 5u);
    for (const auto& c : cards)
        EXPECT_TRUE(c.item->transform().isIdentity());
    data.m_cardsParams.upCardsMaxForRotation = 5;
    s.refresh(false);
    EXPECT_FALSE(cards[0].item->transform().isIdentity());
}

TEST_F(SceneTest, TwoBoardsShareTheirEqualCards)
{
    auto& h = helper(6);
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_desk.m_board = {card(0, 0), card(5, 1), card(9, 2), card(11, 3), card(2, 0)};
    st.m_desk.m_secondBoard = {card(0, 0), card(5, 1), card(9, 2), card(7, 1), card(3, 3)};
    prepare(h, data, st);
    CTestScene& s = scene(data);
    ASSERT_EQ(s.m_boardCards.size(), 5u);
    ASSERT_EQ(s.m_secondBoardCards.size(), 5u);
    // The step from one board's row to the other's. The three equal cards lie half a step below
    // the first board's own cards, midway between the rows. With a card height of 60 and a space
    // of 5, the second row would be 65 lower and the shared cards 32, as the half is cut to a
    // whole number.
    const int e = data.faceCardHeight() + data.m_cardsParams.tableCardSpaceV;
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(s.m_boardCards[i].item->pos(), s.m_secondBoardCards[i].item->pos()) << i;
    EXPECT_EQ(s.m_secondBoardCards[3].item->pos().y() - s.m_boardCards[3].item->pos().y(), e);
    EXPECT_EQ(s.m_boardCards[0].item->pos().y() - s.m_boardCards[3].item->pos().y(), e / 2);
    EXPECT_EQ(s.m_boardCards[4].item->zValue(), 4004);
}

TEST_F(SceneTest, StudCardsDealtFaceUpAreLifted)
{
    auto& h = helper(6, 0, 0, 'S');
    auto& data = load(h);
    CClientGameState st = holdem(6);
    st.m_gameType = 'S';
    st.m_seats[3].m_cards.setCards({-1, -1, card(4, 1), card(8, 2)});
    prepare(h, data, st);
    // Keeps the closed and the open cards together in one list, in the order dealt: 0 and 1 are
    // backs, 2 and 3 face up.
    data.setDivideHidden(false);
    data.m_cardsParams.cardsLedge = 10;
    CTestScene& s = scene(data);
    const auto& cards = s.m_allCards.at(3);
    ASSERT_EQ(cards.size(), 4u);
    // y grows downwards, so a card lifted by 10 has the smaller y. Both open cards are lifted by
    // the same amount.
    EXPECT_EQ(cards[0].item->pos().y() - cards[2].item->pos().y(), 10);
    EXPECT_EQ(cards[2].item->pos().y(), cards[3].item->pos().y());
}

} // namespace sceneseats_test
