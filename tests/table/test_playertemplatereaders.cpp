// A player template's info balloons and time bars: keys, the base template, bar kinds, the
// pictures and rectangles of every seat of the template and the description's errors.
#include "descriptionfixture.h"
#include "drawingfixture.h"

#include "table/ctablegraphicsdata.h"
#include "table/playertemplatereaders.h"

#include "config/valueconverters.h"
#include "lum/base/eexception.h"

namespace playertemplatereaders_test
{

using namespace tabletest;
using Poker::gui::CBalloonContext;
using Poker::gui::CBalloonMap;
using Poker::gui::CDescriptionContext;
using Poker::gui::CGameDataHelper;
using Poker::gui::CPlayerTemplate;
using Poker::gui::CRoundedTimeBar;
using Poker::gui::CTableGraphicsData;
using Poker::gui::CTimeBar;
using Poker::scl::CPosition;

// The converter table has to be filled by setDefaultConverters() before this is called, so the
// balloon tests begin with that call.
int actionValue(const char* key)
{
    return Poker::playerActionConverter().findByKey(key).value;
}

// In template 1 the x values 1 to 5 number the balloons in reading order, so a checked x tells
// which one won its key. Template 1 also has a single own balloon, template 2 a single balloon
// without the list, and template 3 nothing.
const char* const kBalloons =
    "<skin><tg>"
    "<player id='1'><infoballoons>"
    "<balloon type='pa.check' x='1' y='1' w='10' h='5'/><balloon type='pa.fold' x='2' y='1' w='10' h='5'/>"
    "<balloon type='pa.check' x='3' y='1' w='10' h='5'/><balloon x='4' y='1' w='10' h='5'/>"
    "<balloon type='pa.nonsense' x='5' y='1' w='10' h='5'/></infoballoons>"
    "<owninfoballoon x='6' y='7' w='8' h='9'/></player>"
    "<player id='2'><infoballoon x='7' y='8' w='9' h='10'/></player>"
    "<player id='3'/>"
    "</tg></skin>";

// The rectangle starts as -1, -1 with no size, a value that no balloon here has. Finding it after
// the load means that nothing was written.
struct BalloonRun
{
    CBalloonMap map;
    CPosition rect{-1, -1, 0, 0};
};

// The context refers to the run's map and rectangle, so the load fills the object that is
// returned. A null base stands for a template without a base.
BalloonRun balloons(const CDescriptionContext& context, const char* path, const char* base, const char* many,
                    const char* single)
{
    BalloonRun run;
    // The entry under 99 is left-over data. It has to be gone after the load, which shows that the
    // map is emptied even if no balloon follows.
    run.map[99] = CPosition();
    CBalloonContext balloonContext{context, path, base != nullptr, base ? base : "", run.rect, run.map};
    Poker::gui::loadInfoBalloons(balloonContext, many, single);
    return run;
}

TEST(InfoBalloons, KeysOfThePlayerActionsLaterOnesWin)
{
    Poker::setDefaultConverters();
    CDescriptionSkin skin;
    skin.load(kBalloons);
    const CDescriptionContext context(skin.loader(), 'H');
    const BalloonRun run = balloons(context, "/tg/player[id=1]", nullptr, "infoballoons", "infoballoon");
    // Five balloons make three keys: the second check balloon replaces the first, and the last two
    // share key 0, where x 5 replaces x 4.
    ASSERT_EQ(run.map.size(), 3u) << "check, fold and 0; the map was emptied first";
    EXPECT_EQ(run.map.at(actionValue("pa.check")).x, 3) << "the second check balloon";
    EXPECT_EQ(run.map.at(actionValue("pa.fold")).x, 2);
    EXPECT_EQ(run.map.at(0).x, 5) << "no type and an unknown type both land under 0";
    EXPECT_EQ(run.rect.x, 5) << "the last balloon read";
}

// The order of the sources is checked: the template's own list or single balloon, then those of
// the base template, and with neither an empty map.
TEST(InfoBalloons, SingleBalloonAndBaseTemplate)
{
    Poker::setDefaultConverters();
    CDescriptionSkin skin;
    skin.load(kBalloons);
    const CDescriptionContext context(skin.loader(), 'H');
    BalloonRun run = balloons(context, "/tg/player[id=2]", nullptr, "infoballoons", "infoballoon");
    ASSERT_EQ(run.map.size(), 1u);
    EXPECT_EQ(run.map.at(0), CPosition(7, 8, 9, 10));
    EXPECT_EQ(run.rect, CPosition(7, 8, 9, 10));

    run = balloons(context, "/tg/player[id=3]", "/tg/player[id=1]", "infoballoons", "infoballoon");
    EXPECT_EQ(run.map.size(), 3u) << "the base template's balloons";
    // The element names are parameters, so the same function reads the balloons of the own look.
    // Here template 3 has none and the single one of its base is taken.
    run = balloons(context, "/tg/player[id=3]", "/tg/player[id=1]", "owninfoballoons", "owninfoballoon");
    ASSERT_EQ(run.map.size(), 1u);
    EXPECT_EQ(run.map.at(0), CPosition(6, 7, 8, 9));
    run = balloons(context, "/tg/player[id=3]", nullptr, "infoballoons", "infoballoon");
    EXPECT_TRUE(run.map.empty()) << "nothing at all: an empty map";
    EXPECT_EQ(run.rect, CPosition(-1, -1, 0, 0));
}

// Template 1 describes round bars with pictures twice as high as their cells: 40 by 80 makes two
// cells of 40 by 40, and 20 by 40 two of 20 by 20. It has no own background. Template 2 has just
// its props and one bar, so whatever else it shows must come from the base.
const char* const kTimeBars =
    "<skin><tg>"
    "<player id='1'>"
    "<loadbar-props type='round' range='180' angleStart='-90' angleProgress='10' top-on-seat='false'/>"
    "<loadbar_bg><img w='40' h='40' color='#333333'/><pos x='1' y='2' w='40' h='40'/></loadbar_bg>"
    "<loadbar><img w='40' h='80' color='#00ff00'/><pos x='3' y='4' w='40' h='40'/></loadbar>"
    "<loadbar_disconnected w='40' h='80' color='#888888'/>"
    "<loadbar_time><pos x='5' y='6' w='30' h='10'/><font face='DejaVu Sans' size='9'/></loadbar_time>"
    "<own_loadbar><img w='20' h='40' color='#0000ff'/><pos x='7' y='8' w='20' h='20'/></own_loadbar>"
    "<own_loadbar_disconnected w='20' h='40' color='#444444'/>"
    "<own_loadbar_time><pos x='9' y='10' w='30' h='10'/><font face='DejaVu Sans' "
    "size='11'/></own_loadbar_time>"
    "</player>"
    "<player id='2'><loadbar-props type='bar'/>"
    "<loadbar><img w='50' h='8' color='#00ff00'/><pos x='0' y='0' w='50' h='8'/></loadbar></player>"
    "</tg></skin>";

// The fixture reads time bars into the seats of a three-seat table. The bars end up in the seats
// that carry the template's id, and the pictures and fonts also in the template itself.
class TimeBars : public TableModelTest
{
protected:
    // Seats 0 and 1 belong to template 1 and seat 2 to template 5. The info images are the anchors
    // and all differ: (100, 10), (200, 10) and (300, 10) for the common look, x 1000 with y 20, 40
    // and 60 for the own look. A bar moved by the wrong seat or look is seen at once.
    void SetUp() override
    {
        TableModelTest::SetUp();
        m_helper =
            std::make_unique<CGameDataHelper>(m_fixtures.addCashTable(31, 'H', 'U', 5, 10, 3), 0, false);
        m_data = std::make_unique<CTableGraphicsData>(*m_helper, false);
        // The loop below indexes three seats, so a table of another size has to end the set-up
        // here.
        ASSERT_EQ(m_data->m_seats.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
        {
            m_data->m_seats[i].m_playerId = i == 2 ? 5 : 1;
            m_data->m_seats[i].m_look.m_infoImgPos = CPosition(100 * int(i + 1), 10, 80, 60);
            m_data->m_seats[i].m_ownLook.m_infoImgPos = CPosition(1000, 20 * int(i + 1), 80, 60);
        }
        // The bar given to seat 2 is a marker. Comparing the pointer later shows whether the load
        // left the seats of other templates alone.
        m_other = std::make_shared<CTimeBar>();
        m_data->m_seats[2].m_look.m_playerTimeBar = m_other;
    }
    // The template id picks both the element to read and the seats to fill, so a test sets the
    // seats' player ids before it calls this. A base id of 0 is passed where no base template is
    // meant. The template and the table keep their contents between two reads.
    void read(const char* xml, int id, int baseId = 0)
    {
        m_skin.load(xml);
        m_template.m_id = id;
        const CDescriptionContext context(m_skin.loader(), 'H');
        Poker::gui::loadPlayerTimeBars(context, *m_data, "/tg/player", baseId, m_template);
    }

    CDescriptionSkin m_skin;
    std::unique_ptr<CGameDataHelper> m_helper;
    std::unique_ptr<CTableGraphicsData> m_data;
    std::shared_ptr<CTimeBar> m_other;
    CPlayerTemplate m_template;
};

// Both looks of both seats are checked, so that each rectangle is seen to move by the anchor of
// its own seat and look.
TEST_F(TimeBars, RoundBarsOfTheTemplatesSeatsMovedByTheirAnchors)
{
    read(kTimeBars, 1);
    for (size_t i = 0; i < 2; ++i)
    {
        const Poker::gui::CSeatLook& look = m_data->m_seats[i].m_look;
        const Poker::gui::CSeatLook& own = m_data->m_seats[i].m_ownLook;
        const int dx = 100 * int(i + 1);
        // One props element decides the kind of all four bars of a seat, including the
        // disconnected ones and those of the own look.
        for (const auto& bar : {look.m_playerTimeBar, look.m_disconnectedTimeBar, own.m_playerTimeBar,
                                own.m_disconnectedTimeBar})
        {
            const auto* round = dynamic_cast<const CRoundedTimeBar*>(bar.get());
            ASSERT_NE(round, nullptr) << "seat " << i;
            EXPECT_DOUBLE_EQ(round->m_range, 180.0);
            EXPECT_DOUBLE_EQ(round->m_angleStart, -90.0);
            EXPECT_EQ(round->m_lowTimeDivisor, 6);
        }
        // The anchor is added to the described place: for seat 0, 100 + 3 and 10 + 4 give (103,
        // 14).
        EXPECT_EQ(look.m_playerTimeBar->m_barPos, CPosition(dx + 3, 14, 40, 40));
        // The disconnected bar's element has a picture but no place, so it takes the place of the
        // normal bar, and the background and the seconds with it.
        EXPECT_EQ(look.m_disconnectedTimeBar->m_barPos, CPosition(dx + 3, 14, 40, 40));
        EXPECT_EQ(look.m_playerTimeBar->m_backgroundPos, CPosition(dx + 1, 12, 40, 40));
        EXPECT_EQ(look.m_disconnectedTimeBar->m_background.width(), 40);
        EXPECT_EQ(look.m_playerTimeBar->m_barImages.rows(), 2) << "rounded bars: one column, two rows";
        EXPECT_EQ(look.m_playerTimeBar->m_barImages.cellHeight(), 40);
        EXPECT_EQ(look.m_disconnectedTimeBar->m_barImages.rows(), 2);
        for (const auto& bar : {look.m_playerTimeBar, look.m_disconnectedTimeBar})
        {
            EXPECT_TRUE(bar->m_showTime);
            EXPECT_EQ(bar->m_timePos, CPosition(dx + 5, 16, 30, 10));
            EXPECT_DOUBLE_EQ(bar->m_timeFont.size(), 9.0);
        }
        const int oy = 20 * int(i + 1);
        // The own look moves by its own anchor: for seat 0, 1000 + 7 and 20 + 8 give (1007, 28).
        EXPECT_EQ(own.m_playerTimeBar->m_barPos, CPosition(1007, oy + 8, 20, 20));
        EXPECT_EQ(own.m_disconnectedTimeBar->m_barImages.cellWidth(), 20);
        // The common look's background is not borrowed for the own look; without its own element
        // the picture stays empty.
        EXPECT_TRUE(own.m_playerTimeBar->m_background.isEmpty()) << "no own background";
        EXPECT_EQ(own.m_disconnectedTimeBar->m_timePos, CPosition(1009, oy + 10, 30, 10));
        EXPECT_DOUBLE_EQ(own.m_playerTimeBar->m_timeFont.size(), 11.0);
    }
    EXPECT_EQ(m_data->m_seats[2].m_look.m_playerTimeBar, m_other)
        << "a seat of another template keeps its bars";
    EXPECT_FALSE(m_template.m_look.m_timeBarTopOnSeat);
    EXPECT_FALSE(m_template.m_ownLook.m_timeBarTopOnSeat);
    // The template keeps the cut pictures, the font and the flag for both looks, besides what the
    // seats receive.
    EXPECT_EQ(m_template.m_look.m_loadBarImages.rows(), 2);
    EXPECT_EQ(m_template.m_ownLook.m_loadBarDisconnectedImages.cellWidth(), 20);
    EXPECT_DOUBLE_EQ(m_template.m_ownLook.m_loadBarTimeFont.size(), 11.0);
}

// The base fills in whole elements that the template lacks. An element that the template does have
// is used as it stands, and its missing attributes are not looked up in the base.
TEST_F(TimeBars, PlainBarsAndTheBaseTemplate)
{
    // Seat 0 changes to template 2 so that the read has a seat to fill; none of the seats has that
    // id after the set-up.
    m_data->m_seats[0].m_playerId = 2;
    read(kTimeBars, 2, 1);
    const Poker::gui::CSeatLook& look = m_data->m_seats[0].m_look;
    ASSERT_NE(look.m_playerTimeBar, nullptr);
    EXPECT_EQ(dynamic_cast<const CRoundedTimeBar*>(look.m_playerTimeBar.get()), nullptr)
        << "the template's own bar";
    EXPECT_EQ(look.m_playerTimeBar->m_lowTimeDivisor, 0);
    EXPECT_EQ(look.m_playerTimeBar->m_barImages.rows(), 1);
    EXPECT_EQ(look.m_playerTimeBar->m_barPos, CPosition(100, 10, 50, 8)) << "its own bar, not the base's";
    EXPECT_EQ(m_template.m_ownLook.m_loadBarDisconnectedImages.cellWidth(), 20)
        << "the base supplies own_loadbar_disconnected";
    // The picture comes from the base, but the kind of bar comes from the template's own props.
    // The same 20 by 40 picture that makes two rows for a round bar stays one row here.
    EXPECT_EQ(m_template.m_ownLook.m_loadBarDisconnectedImages.rows(), 1) << "cut for a plain bar";
    // The base says false, yet the flag is true: the template's own props replace those of the
    // base as a whole, and true is the value without the attribute.
    EXPECT_TRUE(m_template.m_look.m_timeBarTopOnSeat) << "the template's own props have no top-on-seat";
    EXPECT_TRUE(look.m_playerTimeBar->m_showTime) << "the base's loadbar_time";

    // Without any props: plain bars with empty pictures.
    m_data->m_seats[1].m_playerId = 1;
    read("<skin><tg><player id='1'/></tg></skin>", 1);
    // Bars are made for both looks even when the description has none, so code that uses the seat
    // finds an object with empty pictures and no null pointer.
    ASSERT_NE(m_data->m_seats[1].m_ownLook.m_disconnectedTimeBar, nullptr);
    EXPECT_EQ(dynamic_cast<const CRoundedTimeBar*>(m_data->m_seats[1].m_ownLook.m_disconnectedTimeBar.get()),
              nullptr);
    EXPECT_TRUE(m_data->m_seats[1].m_look.m_playerTimeBar->m_barImages.isEmpty());
}

// A seat that gives its own box of the seconds has them in that box's middle, sized by it, with the
// player's centred alignment and font; the other seats keep the player's place by their anchor.
TEST_F(TimeBars, ASeatsOwnBoxPlacesTheSecondsInItsMiddle)
{
    // The seat's box and the flag that says it is there are set by hand, before the read, because
    // placing the seconds depends on both.
    Poker::gui::CSeatLook& look = m_data->m_seats[0].m_look;
    look.m_turnSecondsPos = CPosition(40, 90, 32, 12);
    look.m_hasTurnSecondsPos = true;
    read("<skin><tg><player id='1'>"
         "<loadbar_time><pos x='30' y='50' w='56' h='16' align='center' valign='middle'/>"
         "<font face='DejaVu Sans' size='8'/></loadbar_time>"
         "</player></tg></skin>",
         1);
    for (const auto& bar : {look.m_playerTimeBar, look.m_disconnectedTimeBar})
    {
        ASSERT_NE(bar, nullptr);
        // The middle of the box is 40 + 32 / 2 = 56 and 90 + 12 / 2 = 96. The seat's anchor of
        // (100, 10) is not added, since the box already belongs to this one seat.
        EXPECT_EQ(bar->m_timePos.center(), Poker::scl::CPoint(56, 96));
        EXPECT_EQ(bar->m_timePos.size(), Poker::scl::CSize(32, 12));
        // The alignment and the font still come from the template's element; the seat's box
        // replaces the place and the size.
        EXPECT_EQ(bar->m_timePos.hAlign, 1);
        EXPECT_DOUBLE_EQ(bar->m_timeFont.size(), 8.0);
    }
    // With centred alignment the described x and y are the middle of the text, not its corner, so
    // the anchor (200, 10) is added to (30, 50).
    EXPECT_EQ(m_data->m_seats[1].m_look.m_playerTimeBar->m_timePos.center(),
              Poker::scl::CPoint(200 + 30, 10 + 50))
        << "a seat without its own box";
}

TEST_F(TimeBars, AScaledSkinScalesRectanglesBeforeTheAnchorMovesThem)
{
    // From 200 by 100 to 300 by 150 is a factor of 1.5. It is set before the read because the
    // rectangles are scaled while the description is read.
    m_skin.loader().setScaling(Poker::scl::CSize(200, 100), Poker::scl::CSize(300, 150));
    read("<skin><tg><player id='1'><resize x='K' y='K' w='K' h='K'/>"
         "<loadbar><img w='40' h='20' color='#00ff00'/><pos x='4' y='6' w='40' h='20'/></loadbar>"
         "<loadbar_time><pos x='2' y='8' w='30' h='10'/><font face='DejaVu Sans' size='8'/></loadbar_time>"
         "</player></tg></skin>",
         1);
    m_skin.loader().resetScaling();
    const Poker::gui::CSeatLook& look = m_data->m_seats[1].m_look;
    // The described numbers grow and the anchor does not: 4 and 6 become 6 and 9, the size 40 by
    // 20 becomes 60 by 30, and then (200, 10) is added as it is. Scaling after the move would give
    // x 306 instead of 206.
    EXPECT_EQ(look.m_playerTimeBar->m_barPos, CPosition(200 + 6, 10 + 9, 60, 30));
    EXPECT_EQ(look.m_playerTimeBar->m_timePos, CPosition(200 + 3, 10 + 12, 45, 15));
}

// A range above 360, of zero or below zero becomes the full circle of 360; 180 and 360 are kept as
// written.
TEST_F(TimeBars, RangeOfRoundBars)
{
    const struct
    {
        const char* range;
        double expected;
    } cases[] = {{"400", 360.0}, {"0", 360.0}, {"180", 180.0}, {"-5", 360.0}, {"360", 360.0}};
    for (const auto& c : cases)
    {
        const std::string xml = std::string("<skin><tg><player><loadbar-props type='round' range='") +
                                c.range + "' angleStart='0' angleProgress='5'/></player></tg></skin>";
        // The player element in this description has no id, which goes with template 0, so the
        // seat needs player id 0 to receive the bar.
        m_data->m_seats[0].m_playerId = 0;
        read(xml.c_str(), 0);
        const auto* round =
            dynamic_cast<const CRoundedTimeBar*>(m_data->m_seats[0].m_look.m_playerTimeBar.get());
        ASSERT_NE(round, nullptr) << "template 0 reads directly under the template path";
        EXPECT_DOUBLE_EQ(round->m_range, c.expected) << c.range;
    }
}

TEST_F(TimeBars, BadPropsFailTheDescription)
{
    m_data->m_seats[0].m_playerId = 0;
    // The exception is caught by hand because its text matters too: it has to quote the unknown
    // type. If nothing is thrown, FAIL() reports it.
    try
    {
        read("<skin><tg><player><loadbar-props type='oval'/></player></tg></skin>", 0);
        FAIL() << "no throw";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_NE(std::string(e.what()).find("Unknown time bar type: 'oval'"), std::string::npos) << e.what();
    }
    // In turn: no type, a round bar without a range, a range that is no number, an empty start
    // angle, and a number with text after it. The last shows that a value has to be numeric to its
    // end.
    const char* const broken[] = {
        "<loadbar-props/>",
        "<loadbar-props type='round' angleStart='0' angleProgress='1'/>",
        "<loadbar-props type='round' range='x' angleStart='0' angleProgress='1'/>",
        "<loadbar-props type='round' range='10' angleStart='' angleProgress='1'/>",
        "<loadbar-props type='round' range='10' angleStart='0' angleProgress='1.5deg'/>",
    };
    for (const char* props : broken)
    {
        const std::string xml = std::string("<skin><tg><player>") + props + "</player></tg></skin>";
        // The failures may come from different places with different exception types, so just
        // their common base class is asked for.
        EXPECT_THROW(read(xml.c_str(), 0), lum::base::EException) << props;
    }
}

} // namespace playertemplatereaders_test
