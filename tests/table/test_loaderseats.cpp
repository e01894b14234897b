// The tables-and-seats section of the table-graphics description: the table set of the seat
// count, the client's seat, the seat layouts with their fallbacks and their errors.
#include "loaderfixture.h"

#include "records/table/ctableinfopermanent.h"

namespace loaderseats_test
{

using namespace tabletest;
using Poker::CTableInfoPermanent;
using Poker::scl::CPosition;

// A seat layout with the angle it needs.
std::string layout(const char* name, int id, const std::string& inner, bool angle = true)
{
    // With angle false the layout lacks its down-card angle, and reading such a seat fails; layout
    // 8 of the error test is built that way. Otherwise the angle is a fixed 15, which the tests
    // look for later.
    return "<" + std::string(name) + " id='" + std::to_string(id) + "'>" + inner +
           (angle ? "<down-card-angle>15</down-card-angle>" : "") + "</" + name + ">";
}

// The ids run upwards from firstId without gaps, so with the default of 1 the element at index i
// has id i + 1. A client seat id of 3 therefore stands at index 2.
std::string seatList(int count, int firstId = 1)
{
    std::string seats;
    for (int i = 0; i < count; ++i)
        seats += "<seat id='" + std::to_string(firstId + i) + "'/>";
    return seats;
}

// Cards, chips and player parts are the fixture's ready-made ones, so a test varies just the
// tables and the seat layouts. An error that comes out of the load then points to one of those
// two.
std::string withTables(const std::string& tables, const std::string& layouts)
{
    return cardsSection() + chipsSection() + "<tables>" + tables + "</tables><seats>" + layouts + "</seats>" +
           kPlayer;
}

// Two choices are checked together: which table element serves a game, seat count and flags, and
// which of its seat elements becomes the client's seat index.
TEST_F(LoaderTest, TheTableSetOfTheSeatCountAndTheClientSeat)
{
    std::string layouts;
    // The x of each layout tells what was read: id times 10 for an ordinary layout, id times 100
    // for a Chinese one. Seat id 2 thus gives 20 or 200. The ids begin at -1 because the two-seat
    // table names a seat with that id.
    for (int id = -1; id <= 9; ++id)
        layouts += layout("seat", id, "<pos x='" + std::to_string(id * 10) + "' y='5'/>") +
                   layout("seat_chinese", id, "<pos x='" + std::to_string(id * 100) + "' y='5'/>");
    // The six-seat table has a client seat id of its own for fast-fold play, the nine-seat table
    // has the common one alone, and the two-seat table has neither. The Chinese table repeats the
    // count of 6, so the seat count by itself cannot pick the right element.
    const std::string tables = "<table seats='6' client-seat-id='3' rapid-client-seat-id='5'>"
                               "<seats>" +
                               seatList(6) +
                               "</seats></table>"
                               "<table seats='9' client-seat-id='2'><seats>" +
                               seatList(9) +
                               "</seats></table>"
                               "<table seats='2'><seats><seat id='-1'/><seat/><seat id='1'/></seats></table>"
                               "<table_chinese seats='6' client-seat-id='1'><seats>" +
                               seatList(6) + "</seats></table_chinese>";
    writeSkin(withTables(tables, layouts));
    struct Case
    {
        int32_t game;
        uint64_t seats;
        uint32_t flags;
        int clientIndex;
        int secondX;
    };
    // The expected client index is the place of the id in the table's seat list. Six seats give id
    // 3 and index 2, with the fast-fold flag id 5 and index 4. Nine seats with that flag have no
    // fast-fold id and fall back to id 2, index 1. Game F reads the Chinese table, where id 1 is
    // index 0.
    const Case cases[] = {
        {'H', 6, 0, 2, 20},
        {'H', 6, CTableInfoPermanent::flagFastFold, 4, 20},
        {'H', 9, CTableInfoPermanent::flagFastFold, 1, 20},
        {'F', 6, 0, 0, 200},
        // No client seat id: the seat whose id is -1; a seat without id keeps its record.
        {'H', 2, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.seats) + char(c.game));
        auto data = newData(c.game, c.seats, c.flags);
        load(*data);
        EXPECT_EQ(data->m_clientSeatIndex, c.clientIndex);
        EXPECT_EQ(data->m_seats[1].x, c.secondX);
        // No layout here gives an up-card angle, so -90 is the value without one. It also holds
        // for the seat without id, whose record no layout touches.
        EXPECT_EQ(data->m_seats[1].m_look.m_upCardAngle, -90);
        // Seat 0 has an id in each of these tables, even if it is -1, so its layout's angle of 15
        // must arrive.
        EXPECT_EQ(data->m_seats[0].m_downCardAngle, 15);
    }
    // The loop's data is gone after each pass, so the two-seat table is loaded once more to look
    // at the ids themselves.
    auto two = newData('H', 2);
    load(*two);
    EXPECT_EQ(two->m_seats[1].m_id, 0) << "the seat without id stays as constructed";
    EXPECT_EQ(two->m_seats[0].m_id, -1);
}

// Seat 1 gives many of the optional places, seat 2 just the position and the two info images. Each
// value expected of seat 2 beyond these is therefore a fallback.
TEST_F(LoaderTest, SeatPlacesAndTheirFallbacks)
{
    const std::string tables =
        "<table seats='2' client-seat-id='1'><seats>" + seatList(2) + "</seats></table>";
    const std::string avatars = "<avatars><avatar-min-size w='40' h='30'/></avatars>";
    // The avatar has a width but no height, the second pop-up text comes without a first, and of
    // the combination bars just the first is given. Each gap has its check below.
    const std::string first = layout(
        "seat", 1,
        "<pos x='100' y='50'/><infoimg x='1' y='2'/><owninfoimg x='3' y='4'/><avatar x='5' y='6' w='25'/>"
        "<winner-popup x='7' y='8'/><chat-msg-popup-text-2 x='9' y='9'/><chat-msg-popup-img-1 x='1' y='1'/>"
        "<player-combination-one-bar x='11' y='12' w='13' h='14'/><chips x='1' y='1' text-placement='LEFT'/>"
        "<up-card-angle>10</up-card-angle>");
    // The two info images differ in x, 1 and 3, so the winner pop-up check can tell which of them
    // a look fell back to.
    const std::string second =
        layout("seat", 2, "<pos x='200' y='60'/><infoimg x='1' y='2'/><owninfoimg x='3' y='4'/>");
    writeSkin(avatars + withTables(tables, first + second));
    auto data = newData('H', 2);
    load(*data);
    const auto& one = data->m_seats[0];
    const auto& two = data->m_seats[1];
    EXPECT_EQ(one.m_look.m_avatarBgPos.size(), Poker::scl::CSize(25, 30)) << "w given, h from the minimum";
    EXPECT_EQ(one.m_ownLook.m_avatarBgPos.size(), Poker::scl::CSize(25, 30));
    EXPECT_EQ(one.m_emptySeatPos.x, 100) << "the seat's position";
    EXPECT_EQ(one.m_combinationFourBarPos.width, 13) << "the one bar";
    // A bar or bar text that the seat leaves out, with nothing to borrow from, lands at -10000
    // with no size, far outside the picture.
    EXPECT_EQ(two.m_combinationOneBarPos, CPosition(-10000, -10000, 0, 0));
    EXPECT_EQ(two.m_combinationFourBarSeatTextPos, CPosition(-10000, -10000, 0, 0));
    EXPECT_EQ(one.m_look.m_chipsTextPlacement, 0);
    EXPECT_EQ(one.m_look.m_anteChipsTextPlacement, 0) << "the ante takes the chips placement";
    // Winner pop-up: both looks share "winner-popup"; without it each look's info image.
    EXPECT_EQ(one.m_ownLook.m_winnerPopupPos.x, 7);
    EXPECT_EQ(two.m_look.m_winnerPopupPos.x, 1);
    EXPECT_EQ(two.m_ownLook.m_winnerPopupPos.x, 3);
    // The number in the element's name is not an index into the list. Places that are found are
    // appended, so the second text becomes element 0 and the missing first one leaves no hole.
    ASSERT_EQ(one.m_chatPopupTextPositions.size(), 1u) << "text 2 without text 1";
    EXPECT_EQ(one.m_chatPopupTextPositions[0].x, 9);
    EXPECT_EQ(one.m_chatPopupImagePositions.size(), 1u);
    EXPECT_EQ(one.m_look.m_upCardAngle, 10);
    EXPECT_EQ(one.m_ownLook.m_upCardAngle, 10);
    EXPECT_EQ(two.m_ownLook.m_upCardAngle, -90);
}

TEST_F(LoaderTest, SeatSectionErrorsAndSurplusSeats)
{
    // Layouts 1 to 6; layout 8 without its angle; no layout 7 or 9.
    std::string layouts = layout("seat", 8, "", false);
    for (int id = 1; id <= 6; ++id)
        layouts += layout("seat", id, "");
    struct Case
    {
        uint64_t seats;
        std::string tables;
        std::string error;
    };
    // Layout 8 exists but lacks its angle, layout 9 does not exist, and both end in the same
    // message. A table without a seat list is an error, but having no table for the seat count is
    // none: the fourth case loads two seats from a skin that describes six.
    const Case cases[] = {
        {2, "<table seats='2'><seats><seat id='1'/><seat id='8'/></seats></table>",
         "Access to Null Xml Node"},
        {2, "<table seats='2'><seats><seat id='1'/><seat id='9'/></seats></table>",
         "Access to Null Xml Node"},
        {2, "<table seats='2'></table>", "CXmlElem: Child node seats not found in"},
        {2, "<table seats='6'/>", ""},
        // The seventh element of a six-seat table is not read.
        {6, "<table seats='6'><seats>" + seatList(7) + "</seats></table>", ""},
    };
    for (const Case& c : cases)
    {
        writeSkin(withTables(c.tables, layouts));
        auto data = newData('H', c.seats);
        const std::string error = loadError(*data);
        // The message is compared by its beginning because the rest depends on the document. With
        // an empty expectation this compares nothing with nothing and passes on any error, so the
        // check below must demand an empty message.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.tables;
        if (c.error.empty())
        {
            EXPECT_EQ(error, "") << c.tables;
        }
    }
    // The surplus seventh seat does not fail the load and shows up in the log alone. The last case
    // is the one that has such a seat.
    EXPECT_NE(takeLog().find("Seat elements beyond the 6 seats"), std::string::npos);
}

} // namespace loaderseats_test
