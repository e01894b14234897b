// Room-event knobs set through the control file while clients are connected: a table closes under
// its players, every connection of one role is cut at once and reconnecting is served, and one
// tournament entry is refused.
#include "roomtestsupport.h"

#include "records/ctableevent.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace roomtest;

namespace roomevents
{

const AccountSpec kPlayer{"player", "pa55word", "", ""};

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="2" name="Empty" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="0"/>
  <tournament id="201" name="Sit and Go" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="4" tableSize="4"/>
</room>
)";

std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

class RoomEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string file = m_dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        m_control = m_dir.file("control");
        nettest::writeFile(m_control, "# nothing yet\n");
        m_room =
            std::make_unique<Room>(std::vector<std::string>{"--room", file, "--control", m_control,
                                                            "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
                                   std::vector<AccountSpec>{kPlayer});
    }

    long long balance(Client& lobby)
    {
        auto ask = lobby.make("GetPlayerBalanceWithTableStacks");
        ask->set<int>("moneyType", 'R');
        const Message reply = lobby.waitForReply(lobby.send(ask));
        if (!reply || reply->type().name() != "PlayerBalanceWithTableStacks")
            throw std::runtime_error("no balance");
        return reply->get<long long>("balance");
    }

    nettest::TempDir m_dir;
    std::string m_control;
    std::unique_ptr<Room> m_room;
};

TEST_F(RoomEvents, AClosedTableSendsTableEventOneThenTableClosedAndGivesTheChipsBack)
{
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
    EXPECT_EQ(balance(*lobby), before - 500);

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
}

TEST_F(RoomEvents, CuttingTheGameConnectionsDropsThemAllOnceAndReconnectingIsServed)
{
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlayer);
    auto first = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    auto second = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    nettest::writeFile(m_control, "cut@game\n");
    EXPECT_TRUE(first->waitClosed());
    EXPECT_TRUE(second->waitClosed());
    // The lobby stays.
    EXPECT_TRUE(lobby->waitForReply(lobby->send("ClientPing")));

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
    ASSERT_TRUE(m_room->waitForConversation("refuse-entry@201"));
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
    EXPECT_EQ(balance(*lobby), before - 220);
}

} // namespace roomevents
