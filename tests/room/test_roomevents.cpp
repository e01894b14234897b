// Room-event knobs set through the control file while clients are connected: a table closes under
// its players, every connection of one role is cut at once and reconnecting is served, and one
// tournament entry is refused.
#include "roomtestsupport.h"

#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace roomtest;

namespace roomevents
{

const AccountSpec kPlayer{"player", "pa55word", "", ""};

// A small room whose numbers the tests rely on. Table 2 starts without players, so the only chips
// at stake there are the test player's. Tournament 201 has four places at one table and costs 200
// plus a fee of 20, that is 220 for an entry.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="2" name="Empty" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="0"/>
  <tournament id="201" name="Sit and Go" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="4" tableSize="4"/>
</room>
)";

// Made to be streamed into failure messages, where the reply may be null or of a type without a
// text. Both give an empty string, so a failing check does not cause a second error.
std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

// Every test gets its own room, folder and control file. The knobs close tables, cut connections
// and spend themselves, which would disturb other tests if they shared a room.
class RoomEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string file = m_dir.file("room.xml");
        // The stream is a temporary and closes at the end of the statement, so the whole
        // description is on disk before the room is started with it.
        std::ofstream(file) << kRoomXml;
        m_control = m_dir.file("control");
        // The room starts with a control file that sets no knob. Tests overwrite it later, so the
        // room has to notice the change while it is running.
        nettest::writeFile(m_control, "# nothing yet\n");
        // Both delays are zero so that bots and the gaps between hands add no waiting time to the
        // tests.
        m_room =
            std::make_unique<Room>(std::vector<std::string>{"--room", file, "--control", m_control,
                                                            "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
                                   std::vector<AccountSpec>{kPlayer});
    }

    // Asks the room anew on each call, so a test can compare the value before and after an event.
    // It throws because an ASSERT cannot be used in a function that returns a value, and it checks
    // the reply's name since a refusal would carry no balance.
    long long balance(Client& lobby)
    {
        auto ask = lobby.make("GetPlayerBalanceWithTableStacks");
        ask->set<int>("moneyType", 'R');
        const Message reply = lobby.waitForReply(lobby.send(ask));
        if (!reply || reply->type().name() != "PlayerBalanceWithTableStacks")
            throw std::runtime_error("no balance");
        return reply->get<long long>("balance");
    }

    // Declared before the room because members are destroyed in reverse order. The room is gone
    // before the folder that holds its files is.
    nettest::TempDir m_dir;
    std::string m_control;
    std::unique_ptr<Room> m_room;
};

// Follows 500 chips through the closing. The balance drops by 500 when the player sits down and
// must be back at its first value once the table has closed, with no request from the player to
// leave.
TEST_F(RoomEvents, AClosedTableSendsTableEventOneThenTableClosedAndGivesTheChipsBack)
{
    // The same account is connected twice, because the news arrives in two places: TableEvent on
    // the game connection and TableClosed on the lobby connection.
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlayer);
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    const long long before = balance(*lobby);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", 2);
    ASSERT_TRUE(game->waitForReply(game->send(select)));
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", 2);
    sit->set<int>("seatIdx", 0);
    sit->set<long long>("cash", 500);
    const Message sat = game->waitForReply(game->send(sit));
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << text(sat);
    // Although the request's name speaks of table stacks, the field read here leaves them out:
    // chips taken to the table are missing from it while the player sits there.
    EXPECT_EQ(balance(*lobby), before - 500);

    // Written only after the player is seated, so the table closes under a player with chips on
    // it.
    nettest::writeFile(m_control, "close-table@2\n");
    const Message event = game->waitForType("TableEvent");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->get<Poker::CTableEvent>("event").m_eventType, 1);
    EXPECT_EQ(event->get<Poker::CTableEvent>("event").m_tableId, 2u);
    const Message closed = lobby->waitForType("TableClosed");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->get<unsigned int>("tableId"), 2u);
    EXPECT_EQ(balance(*lobby), before);
    // The table is gone for later requests; the knob does not fire again.
    auto again = game->make("SelectTable");
    again->set<unsigned int>("tableId", 2);
    const Message refused = game->waitForReply(game->send(again));
    ASSERT_TRUE(refused);
    EXPECT_EQ(std::string(refused->type().name().c_str()), "Result");
    EXPECT_NE(refused->get<int>("resultCode"), 0);
    EXPECT_TRUE(m_room->waitForConversation("close-table@2"));
    // The lobby's lists list it no more: it would come back in the next list answer.
    for (int gameType : {0, int('H')})
    {
        auto ask = lobby->make("GetTablesList");
        ask->set<int>("gameType", gameType);
        const Message list = lobby->waitForReply(lobby->send(ask));
        ASSERT_TRUE(list && list->type().name() == "TablesList") << gameType;
        std::vector<unsigned> ids;
        const auto& tables = list->elements<Poker::CTableInfo>("tables");
        for (std::size_t i = 0; i < tables.count(); ++i)
            ids.push_back(tables.at(i).m_tableId);
        // Comparing the whole vector demands that table 1 is there exactly once and that nothing
        // else is. A check for the absence of 2 alone would also pass on an empty list.
        EXPECT_EQ(ids, std::vector<unsigned>{1}) << "game type " << gameType;
    }
}

TEST_F(RoomEvents, CuttingTheGameConnectionsDropsThemAllOnceAndReconnectingIsServed)
{
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlayer);
    auto first = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    // A second game connection shows that the knob drops every connection of that role and not
    // just one. The lobby connection is the counterpart that must survive.
    auto second = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    nettest::writeFile(m_control, "cut@game\n");
    EXPECT_TRUE(first->waitClosed());
    EXPECT_TRUE(second->waitClosed());
    // The lobby stays.
    EXPECT_TRUE(lobby->waitForReply(lobby->send("ClientPing")));

    // The control file still holds the cut when this client connects. That it can log in, open a
    // table and stay connected shows that the knob acted once and does not hit later connections.
    auto back = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    auto select = back->make("SelectTable");
    select->set<unsigned int>("tableId", 1);
    const Message goTo = back->waitForReply(back->send(select));
    ASSERT_TRUE(goTo);
    EXPECT_EQ(std::string(goTo->type().name().c_str()), "GoToTable");
    EXPECT_TRUE(back->connected());
}

TEST_F(RoomEvents, ARefusedEntryCostsNothingAndTheNextOneIsTaken)
{
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlayer);
    const long long before = balance(*lobby);
    nettest::writeFile(m_control, "refuse-entry@201\n");
    // The entry must not be sent before the room has taken the knob in. Otherwise the first
    // registration could still go through, and the refusal would hit the second.
    ASSERT_TRUE(m_room->waitForConversation("refuse-entry@201"));
    // Both attempts send the same request, so a different outcome can only come from the knob
    // having been used up by the first.
    auto enter = [&lobby]
    {
        auto reg = lobby->make("RegisterInTournament");
        reg->set<unsigned int>("tournamentId", 201);
        return lobby->waitForReply(lobby->send(reg));
    };
    const Message refused = enter();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->get<int>("resultCode"), 0);
    EXPECT_FALSE(text(refused).empty());
    EXPECT_EQ(balance(*lobby), before);
    const Message taken = enter();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->get<int>("resultCode"), 0) << text(taken);
    // The second entry pays the buy-in of 200 and the fee of 20 in one go. Measured from the
    // balance before both attempts, the difference also shows that the refused one took nothing.
    EXPECT_EQ(balance(*lobby), before - 220);
}

// The bust knob takes one bot of a running sit-and-go out before its table's next hand: its seat
// empties, the tournament lists it with the last place and goes on with the others.
TEST_F(RoomEvents, TheBustKnobTakesOneBotOutOfARunningSitAndGoWithItsPlace)
{
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlayer);
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    // Knobs for other tournaments, or for a sit-and-go not running, take nobody out.
    nettest::writeFile(m_control, "bust@999\nbust@201\n");
    // Makes sure the knob is read while the sit-and-go has not started. It must then wait for its
    // tournament, since the file is not written again after this point.
    ASSERT_TRUE(m_room->waitForConversation("bust@201"));
    auto reg = lobby->make("RegisterInTournament");
    reg->set<unsigned int>("tournamentId", 201);
    const Message registered = lobby->waitForReply(lobby->send(reg));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->get<int>("resultCode"), 0) << text(registered);
    // The single registration is enough to start this tournament of four places, so the seat is
    // announced without any further step from the test.
    const Message seated = game->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(seated);
    // The tournament's table is not in the room description, so its id has to be taken from this
    // message.
    const uint32_t tableId = seated->get<Poker::CTableInfo>("info").m_tableId;
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    game->send(select);
    // The player folds each turn; the bot goes out before the second hand at the latest.
    ASSERT_TRUE(m_room->waitForConversation("bust@201: seat"));
    auto details = lobby->make("GetLobbyTournamentInfo");
    details->set<unsigned int>("tournamentId", 201);
    const Message listed = lobby->waitForReply(lobby->send(details));
    ASSERT_TRUE(listed);
    const auto& players = listed->elements<Poker::CPlayerInTournamentInfo>("players");
    // The player who went out stays in the list along with the other three, which is what makes
    // the place readable at all.
    ASSERT_EQ(players.count(), 4u);
    int out = 0;
    for (std::size_t i = 0; i < players.count(); ++i)
        if (players.at(i).m_place != -1)
        {
            ++out;
            // Places count from 0 on the wire: 3 is the last of four.
            EXPECT_EQ(players.at(i).m_place, 3) << i;
            EXPECT_EQ(players.at(i).m_cash, 0) << i;
            EXPECT_GE(players.at(i).m_id, 900000000u) << "a bot, not the player";
        }
    EXPECT_EQ(out, 1);
    // Once: the knob is spent.
    const std::string log = m_room->conversation();
    // The second search begins one character after the first hit, so finding nothing means the
    // line was logged once. The wait above has already shown that there is a first one.
    EXPECT_EQ(log.find("bust@201: seat", log.find("bust@201: seat") + 1), std::string::npos);
}

} // namespace roomevents
