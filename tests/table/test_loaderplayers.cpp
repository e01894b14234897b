// The players section of the table-graphics description: layouts, ids and templates, settings,
// pictures with their fallbacks, seat texts and balloons placed on the seats, marks, statistics
// and the Chinese-poker texts.
#include "loaderfixture.h"

#include "config/valueconverters.h"

namespace loaderplayers_test
{

using namespace tabletest;
using Poker::gui::CPlayerSeatDesc;
using Poker::scl::CPosition;

// Balloon places on the seats are keyed by this number, the same way as the balloon pictures.
int action(const char* key)
{
    return Poker::playerActionConverter().findByKey(key).value;
}

// The first two of six seats, of player 1: info images at x 100 and 300, own info images at x 200 and 400.
std::string seatsOfPlayer(int32_t /*game*/ = 'H')
{
    std::string layouts;
    for (int id = 1; id <= 2; ++id)
    {
        // The offsets differ for each seat and look, so a sum reveals which anchor was used: seat
        // 1 gives 100 and 200, seat 2 gives 300 and 400. The seat's own x is 1000 times its id,
        // far from both.
        const std::string x = std::to_string(id * 200 - 100);
        const std::string ownX = std::to_string(id * 200);
        // The same geometry is written for the plain and the Chinese seats, so tests that switch
        // the game can keep their offsets. The empty-seat image has no size and its alternative
        // only a width of 0, which the picture test relies on.
        for (const char* name : {"seat", "seat_chinese"})
            layouts += std::string("<") + name + " id='" + std::to_string(id) + "' playerId='1'><pos x='" +
                       std::to_string(id * 1000) + "' y='7'/><infoimg x='" + x + "' y='10'/><owninfoimg x='" +
                       ownX +
                       "' y='20'/><emptyseatimg x='1' y='1'/><emptyseatimgalt x='1' y='1' w='0'/>"
                       "<down-card-angle>0</down-card-angle></" +
                       name + ">";
    }
    return "<tables><table seats='6'><seats><seat id='1'/><seat id='2'/></seats></table>"
           "<table_chinese seats='6'><seats><seat id='1'/><seat id='2'/></seats></table_chinese></tables>"
           "<seats>" +
           layouts + "</seats>";
}

// The extra elements stand between the seats and the players, which lets a test add table-level
// parts such as balloon pictures.
std::string withPlayers(const std::string& players, const std::string& extra = "")
{
    return cardsSection() + chipsSection() + seatsOfPlayer() + extra + players;
}

const std::string kFont = "<font face='DejaVu Sans' size='9'/>";

TEST_F(LoaderTest, LayoutsIdsAndTemplates)
{
    struct Case
    {
        std::string description;
        std::string error;
        std::vector<int> ids;
        // Full opacity is expected wherever a case gives no opacity element.
        double folded = 1.0;
    };
    // A player without an id gets 0, and so does a sibling of any other name. A repeated id leaves
    // one entry, so ids 1, none and 1 give 0 and 1. A template must be an earlier player: naming a
    // later one, or the player itself, ends the load.
    const Case cases[] = {
        {cardsSection() + chipsSection() + "<players/>", "CXmlElem: Child node player not found in", {}},
        {cardsSection() + chipsSection(), "CXmlElem: Child node player not found in", {}},
        // Plain layout: the settings under the first player, every later sibling a player.
        {cardsSection() + chipsSection() + "<player id='1'><opacity folded='0.5'/></player><player id='2'/>",
         "",
         {1, 2},
         0.5},
        {"<players><player id='1'/><player/><player id='1'/></players>" + cardsSection() + chipsSection(),
         "",
         {0, 1}},
        {"<players><player id='1' templateId='2'/><player id='2'/></players>" + cardsSection() +
             chipsSection(),
         "No player template 2",
         {}},
        {"<players><player id='3' templateId='3'/></players>" + cardsSection() + chipsSection(),
         "No player template 3",
         {}},
        {"<players><player id='1'/><other/></players>" + cardsSection() + chipsSection(), "", {0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        writeSkin(c.description);
        auto data = newData();
        const std::string error = loadError(*data);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        // A failed load leaves no complete set of players to compare.
        if (!c.error.empty())
            continue;
        std::vector<int> ids;
        for (const auto& entry : data->m_playerSeats)
            ids.push_back(entry.first);
        // Sorting makes the comparison independent of the order in which the container hands out
        // its entries.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids);
        // Each player must have a Chinese entry as well, even though no Chinese element is
        // described here.
        EXPECT_EQ(data->m_playerChineseSeats.size(), ids.size());
        EXPECT_DOUBLE_EQ(data->m_foldedOpacity, c.folded);
    }
}

TEST_F(LoaderTest, SectionSettings)
{
    writeSkin(withPlayers("<players><allintext text='my.allin' textcolor='#102030'/><opacity folded='0.5' "
                          "sitting-out='0.25' sitting-out-avatar='0.75'/><player id='1'/></players>"));
    auto data = newData();
    load(*data);
    EXPECT_EQ(str(data->m_allInTextKey), "my.allin");
    EXPECT_EQ(data->m_allInTextColor, Poker::scl::CColor(0x10, 0x20, 0x30, 255));
    // No text for the no-cash case is given, so the built-in key must remain.
    EXPECT_EQ(str(data->m_noCashTextKey), "dlg.table.tablegraphics.player.nocashtext");
    EXPECT_DOUBLE_EQ(data->m_foldedOpacity, 0.5);
    // The folded avatar has no value of its own and follows the folded 0.5, whereas the
    // sitting-out avatar has its own 0.75 and does not take the 0.25 beside it. The disconnected
    // avatar is not mentioned and stays fully opaque.
    EXPECT_DOUBLE_EQ(data->m_foldedAvatarOpacity, 0.5);
    EXPECT_DOUBLE_EQ(data->m_sittingOutAvatarOpacity, 0.75);
    EXPECT_DOUBLE_EQ(data->m_disconnectedAvatarOpacity, 1.0);

    writeSkin(withPlayers("<players><opacity folded='half'/><player id='1'/></players>"));
    // A fresh object keeps the values of the first load from hiding what the second one does.
    auto broken = newData();
    EXPECT_NE(loadError(*broken), "") << "an opacity that is no number ends the load";
}

TEST_F(LoaderTest, PicturesWithTheirFallbacksAndTemplates)
{
    // Each picture has a width of its own, from 11 to 18, so a width found in any slot names the
    // element it came from.
    const std::string first = "<player id='1'><active_avatar_bg " + solid(11, 5) + "/><own_folded " +
                              solid(12, 5) + "/><empty-seat " + solid(13, 6) +
                              "/><player-combination-one-bar " + solid(14, 5) +
                              "/><win-player-combination-one-bar " + solid(15, 5) + "/><active " +
                              solid(16, 5) + "/><active game='F' " + solid(17, 5) + "/></player>";
    // Player 2 describes only its folded picture. Whatever else it shows must come from player 1
    // through the template.
    const std::string second = "<player id='2' templateId='1'><folded " + solid(18, 5) + "/></player>";
    writeSkin(withPlayers("<players>" + first + second + "</players>"));
    struct Case
    {
        int32_t game;
        int active;
    };
    // An active element with a matching game replaces the general one, so 'F' gets 17. For 'H' no
    // special element exists and the general 16 is used.
    for (const Case& c : {Case{'H', 16}, Case{'F', 17}})
    {
        auto data = newData(c.game);
        load(*data);
        const CPlayerSeatDesc& one = data->m_playerSeats.at(1);
        EXPECT_EQ(one.m_look.m_activeImage.width(), c.active);
        for (const auto* image :
             {&one.m_look.m_foldedAvatarBgImage, &one.m_look.m_absentAvatarBgImage,
              &one.m_look.m_activeHighlightedAvatarBgImage, &one.m_ownLook.m_absentAvatarBgImage,
              &one.m_ownLook.m_activeHighlightedAvatarBgImage})
            EXPECT_EQ(image->width(), 11) << "the fallback chain from active_avatar_bg";
        // The alternative empty seat is not described and takes the ordinary empty-seat picture,
        // and likewise the four-bar combination takes the plain one bar.
        EXPECT_EQ(one.m_emptySeatAltImage.width(), 13);
        EXPECT_EQ(one.m_combinationFourBarImage.width(), 14);
        EXPECT_EQ(one.m_winCombinationTwoBarImage.width(), 15) << "the winning one bar, not the plain one";
        const CPlayerSeatDesc& two = data->m_playerSeats.at(2);
        // The template must not bring its id along, or the copy would call itself player 1.
        EXPECT_EQ(two.m_id, 2);
        EXPECT_EQ(two.m_look.m_foldedImage.width(), 18);
        // Player 1 gave an own folded picture of 12, which came over with the template. The new
        // folded picture of 18 therefore changes the general look only.
        EXPECT_EQ(two.m_ownLook.m_foldedImage.width(), 12) << "the template's own folded picture stays";
        EXPECT_EQ(two.m_emptySeatAltImage.width(), 13);
        // Empty seats without a given size take the picture's; a given width 0 stays.
        const auto& seat = data->m_seats[0];
        // The seat position gives no size, so both sides come from the 13 by 6 picture. For the
        // alternative only the height is filled in, because its width was given as 0, and a given
        // 0 differs from a missing value.
        EXPECT_EQ(seat.m_emptySeatPos.width, 13);
        EXPECT_EQ(seat.m_emptySeatPos.height, 6);
        EXPECT_EQ(seat.m_emptySeatAltPos.width, 0);
        EXPECT_EQ(seat.m_emptySeatAltPos.height, 6);
    }
}

TEST_F(LoaderTest, SeatTextsPlacedOnTheSeats)
{
    // The nick text is centred in a width of 80 from x 10, so its anchor is 10 + 80 / 2 = 50. The
    // own nick text has its own element, while money and action texts have none for the own look
    // and must be derived.
    const std::string player =
        "<player id='1'><nicktext capitalize='true' adjust-font='true'><pos x='10' y='1' w='80' "
        "align='center'/>" +
        kFont + "</nicktext><ownnicktext capitalize='false'><pos x='2' y='2'/>" + kFont +
        "</ownnicktext><moneytext><pos x='3' y='3'/><font face='DejaVu Sans' size='11'/></moneytext>"
        "<chinese-moneytext><pos x='4' y='4'/>" +
        kFont +
        "</chinese-moneytext>"
        "<actiontext capitalize='true'><pos x='5' y='5'/>" +
        kFont + "</actiontext></player>";
    writeSkin(withPlayers("<players>" + player + "</players>"));
    struct Case
    {
        int32_t game;
        int moneyX;
    };
    // For 'F' the Chinese money text at x 4 takes the place of the plain one at 3.
    for (const Case& c : {Case{'H', 3}, Case{'F', 4}})
    {
        auto data = newData(c.game);
        load(*data);
        const CPlayerSeatDesc& desc = data->m_playerSeats.at(1);
        // Index 1 is the second seat, with info images at 300 and 400. Its offsets differ from
        // those of the first seat, so a mix-up of seats would show.
        const auto& second = data->m_seats[1];
        EXPECT_EQ(second.m_look.m_nickTextPos.x, 50 + 300) << "centred anchor plus the info image";
        EXPECT_EQ(second.m_ownLook.m_nickTextPos.x, 2 + 400);
        // The general element says true and the own one false, and the own value, taken last, must
        // hold for both looks. Font adjustment is kept apart: it is set only on the general
        // element and stays off for the own look.
        EXPECT_FALSE(desc.m_look.m_nickCapitalize) << "the own element's capitalize for both";
        EXPECT_TRUE(desc.m_look.m_nickAdjustFont);
        EXPECT_FALSE(desc.m_ownLook.m_nickAdjustFont);
        EXPECT_EQ(second.m_look.m_moneyTextPos.x, c.moneyX + 300);
        // The own look has no money element, so it uses the same x but adds the own info image's
        // 400 in place of 300.
        EXPECT_EQ(second.m_ownLook.m_moneyTextPos.x, c.moneyX + 400);
        EXPECT_NE(desc.m_ownLook.m_moneyFont.size(), desc.m_look.m_moneyFont.size())
            << "the money font is not copied";
        // The own money font keeps the size of a default-constructed font, although the position
        // was taken over. The action text below does pass on its font and capitalize setting.
        EXPECT_EQ(desc.m_ownLook.m_moneyFont.size(), Poker::scl::CFont().size());
        EXPECT_EQ(desc.m_ownLook.m_actionFont.size(), desc.m_look.m_actionFont.size());
        EXPECT_TRUE(desc.m_ownLook.m_actionCapitalize);
    }
}

TEST_F(LoaderTest, BalloonPlacesAndTheirCheck)
{
    // A picture for pa.check exists at table level, so each player must offer a place for that
    // action.
    const std::string pictures =
        "<infoballoons><balloon type='pa.check' " + solid(5, 5) + "/></infoballoons>";
    struct Case
    {
        std::string balloons;
        std::string error;
        size_t places;
        int key;
        int x;
    };
    // A place under key 0, from the single element or an unknown type, satisfies the check for any
    // action. A place for another action, such as pa.fold, does not. A surplus place without a
    // picture is allowed, as the second case shows.
    const Case cases[] = {
        {"<infoballoon x='1' y='2'/>", "", 1, 0, 1},
        {"<infoballoons><balloon type='pa.check' x='1' y='2'/><balloon type='pa.fold' x='3' "
         "y='2'/></infoballoons>",
         "", 2, action("pa.check"), 1},
        {"<infoballoons/>", "Action ballooon position absent for 'pa.check'", 0, 0, 0},
        {"<infoballoons><balloon type='pa.fold' x='3' y='2'/></infoballoons>",
         "Action ballooon position absent for 'pa.check'", 0, 0, 0},
        {"<infoballoons><balloon type='pa.unknown' x='3' y='2'/></infoballoons>", "", 1, 0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.balloons);
        writeSkin(withPlayers("<players><player id='1'>" + c.balloons + "</player></players>", pictures));
        auto data = newData();
        const std::string error = loadError(*data);
        if (!c.error.empty())
        {
            EXPECT_EQ(error, loaderError(c.error));
            // The seats are not compared after a failed load, since the positions may be
            // incomplete.
            continue;
        }
        ASSERT_EQ(error, "");
        const auto& seat = data->m_seats[1];
        EXPECT_EQ(seat.m_look.m_infoBalloonPositions.size(), c.places);
        EXPECT_EQ(seat.m_ownLook.m_infoBalloonPositions.size(), c.places);
        // The same described x is placed once from each info image, so x 1 becomes 301 for the
        // general look and 401 for the own look on the second seat.
        EXPECT_EQ(seat.m_look.m_infoBalloonPositions.at(c.key).x, c.x + 300);
        EXPECT_EQ(seat.m_ownLook.m_infoBalloonPositions.at(c.key).x, c.x + 400);
    }
}

TEST_F(LoaderTest, MarksStatisticsAndAvatarOrder)
{
    std::string stats;
    // Six statistics differ in two spots: stat2 alone adjusts its font and stat3 alone lacks a
    // pos. Each x equals the number of its statistic.
    for (int k = 1; k <= 6; ++k)
        stats += "<stat" + std::to_string(k) + (k == 2 ? " adjust-font='true'>" : ">") +
                 (k == 3 ? "" : "<pos x='" + std::to_string(k) + "' y='0'/>") + kFont + "</stat" +
                 std::to_string(k) + ">";
    struct Case
    {
        std::string avatars;
        bool look;
        bool own;
    };
    // The own look follows the general avatar when it has no element of its own. Only the
    // lower-case 'true' counts here: 'yes' and 'TRUE' both leave the flag off.
    const Case cases[] = {
        {"", false, false},
        {"<avatar top-on-seat='true'/>", true, true},
        {"<avatar top-on-seat='yes'/><own-avatar top-on-seat='TRUE'/>", false, false},
        {"<avatar top-on-seat='yes'/><own-avatar top-on-seat='true'/>", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.avatars);
        writeSkin(withPlayers("<players><player id='1'><ratings><pos x='5' y='5'/><imgm cols='4' rows='1' " +
                              solid(40, 5) + "/></ratings><share-prize><pos x='6' y='6'/><img " +
                              solid(7, 7) + "/></share-prize><own-share-prize><pos x='8' y='8'/><img " +
                              solid(9, 9) + "/></own-share-prize><pro-player><pos x='1' y='1'/><img " +
                              solid(3, 3) + "/></pro-player><statistics_short><pos x='20' y='0'/><img " +
                              solid(3, 3) + "/></statistics_short>" + stats + c.avatars +
                              "</player></players>"));
        auto data = newData();
        load(*data);
        const CPlayerSeatDesc& desc = data->m_playerSeats.at(1);
        const auto& seat = data->m_seats[1];
        EXPECT_EQ(desc.m_look.m_avatarTopOnSeat, c.look);
        EXPECT_EQ(desc.m_ownLook.m_avatarTopOnSeat, c.own);
        // There is no own rating element, so the own look gets the finished place 305, not 5 + 400
        // worked out afresh.
        EXPECT_EQ(seat.m_ownLook.m_ratingPos.x, 5 + 300) << "placed from the info image, copied";
        // An own share-prize element is described, so both its place and its picture of 9 are used
        // instead of the general ones.
        EXPECT_EQ(seat.m_ownLook.m_sharePrizePos.x, 8 + 400);
        EXPECT_EQ(desc.m_ownLook.m_sharePrizeImage.width(), 9);
        EXPECT_EQ(seat.m_ownLook.m_proPlayerPos.x, 1 + 2000) << "from the seat's position on both looks";
        EXPECT_EQ(seat.m_statisticsShortPos.x, 20 + 300);
        // Statistic texts are placed relative to the short statistics panel, not to the info image
        // directly: the panel is at 20 + 300 = 320, so stat2 lands at 322.
        EXPECT_EQ(seat.m_statTextPositions[1].x, 2 + 320);
        EXPECT_EQ(seat.m_statTextPositions[2], CPosition()) << "stat3 without pos keeps its entry";
        EXPECT_TRUE(desc.m_statTextStyles[1].m_adjustFont);
        // Without a pos the font of stat3 is not taken either, although the element contains one.
        EXPECT_EQ(desc.m_statTextStyles[2].m_font.size(), Poker::scl::CFont().size());
        // The gap at stat3 does not end the reading, so stat4 still gets the described font.
        EXPECT_EQ(desc.m_statTextStyles[3].m_font.size(), desc.m_statTextStyles[1].m_font.size());
        EXPECT_NE(desc.m_statTextStyles[3].m_font.size(), Poker::scl::CFont().size());
    }

    writeSkin(withPlayers(
        "<players><player id='1'><share-prize><pos x='6' y='6'/></share-prize></player></players>"));
    auto broken = newData();
    // The prefix is exactly 30 characters long, so a change to the expected text needs the count
    // changed with it.
    EXPECT_EQ(loadError(*broken).substr(0, 30), "CXmlElem: Child node img not f");
    // Seat places are written before the picture is read. A load that fails on the picture
    // therefore leaves the data partly filled, and a caller must not take it for the state before
    // the load.
    EXPECT_EQ(broken->m_seats[1].m_look.m_sharePrizePos.x, 6 + 300) << "the seats were written before";
}

TEST_F(LoaderTest, ChinesePointsTexts)
{
    // One complete item with picture, font and pos is used for the hand points. The bonus gets
    // only a picture, to bring out the fallback for a missing pos.
    const std::string item = "<img " + solid(4, 4) + "/>" + kFont + "<pos x='9' y='9'/>";
    const std::string player = "<player id='1'><chinese-points-text><positive-points "
                               "color='#112233'/><negative-points color='nonsense'/>"
                               "</chinese-points-text><chinese-hand-points-info><positive><hand>" +
                               item + "</hand><bonus><img " + solid(5, 5) +
                               "/></bonus></positive></chinese-hand-points-info></player>";
    writeSkin(withPlayers("<players>" + player + "</players>"));
    struct Case
    {
        int32_t game;
        bool read;
    };
    // The description is the same for both games, and only 'F' may read these elements. For 'H'
    // everything must look as constructed.
    for (const Case& c : {Case{'F', true}, Case{'H', false}})
    {
        auto data = newData(c.game);
        load(*data);
        const auto& chinese = data->m_playerChineseSeats.at(1);
        EXPECT_EQ(chinese.m_info.m_positivePointsColor == Poker::scl::CColor(0x11, 0x22, 0x33, 255), c.read);
        // The colours are described once and must reach both looks.
        EXPECT_EQ(chinese.m_ownInfo.m_positivePointsColor == Poker::scl::CColor(0x11, 0x22, 0x33, 255),
                  c.read);
        // An unreadable colour becomes CColor(0u). For 'H' the comparison must fail, which shows
        // that the constructed colour is a different one and that the element was really read for
        // 'F'.
        EXPECT_EQ(chinese.m_info.m_negativePointsColor == Poker::scl::CColor(0u), c.read);
        EXPECT_EQ(data->m_seats[0].m_look.m_chinesePointsTextPos, CPosition()) << "no pos: no place";
        EXPECT_EQ(chinese.m_ownInfo.m_positiveHandPoints.m_image.width(), c.read ? 4 : 0)
            << "own items copied";
        // The item's place stays at the described 9, with no seat or info image offset added.
        EXPECT_EQ(chinese.m_ownInfo.m_positiveHandPoints.m_pos.x, c.read ? 9 : 0);
        // A bonus without a pos gets a box of 100 by 20 at the origin, while an element that was
        // not read at all keeps an empty position.
        EXPECT_EQ(chinese.m_info.m_positiveBonusPoints.m_pos,
                  c.read ? CPosition(0, 0, 100, 20) : CPosition());
    }
}

} // namespace loaderplayers_test
