// A scheduled tournament run by the room: it starts when the room's tournament clock (a control-file
// knob) passes its start, bots fill its table, late registration lasts until its time is up, and a
// player who is out enters again.
#include "roomtestsupport.h"

#include "gamestate/cclientgamestate.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>

using namespace roomtest;

namespace scheduledtournaments
{

const AccountSpec kAlice{"alice", "al1cepw", "", ""};
const AccountSpec kBob{"bob", "b0bpass", "", ""};
const AccountSpec kCarol{"carol", "car0lpw", "", ""};

constexpr std::uint32_t kTournament = 401;
constexpr std::int64_t kLateSeconds = 1800;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <tournament id="401" name="Late Starter" type="S" game="H" pot="U" money="R" buyin="100" fee="10"
              start="2027-01-03 18:00:00" maxPlayers="100" tableSize="6" lateReg="1800" reentries="1"/>
</room>
)";

std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

bool isState(const Poker::CMessage& m, std::uint32_t tableId)
{
    return m.type().name() == "GameState" && m.get<Poker::CClientGameState>("gameState").m_tableId == tableId;
}

// The tournament's start less the time now: the clock knob that starts it.
std::int64_t secondsToStart()
{
    std::tm start{};
    start.tm_year = 2027 - 1900;
    start.tm_mon = 0;
    start.tm_mday = 3;
    start.tm_hour = 18;
    return static_cast<std::int64_t>(timegm(&start)) - static_cast<std::int64_t>(std::time(nullptr));
}

class ScheduledTournament : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string file = m_dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        m_control = m_dir.file("control");
        nettest::writeFile(m_control, "# nothing yet\n");
        // The bots check, else call; the first hand is stacked so that Alice, on the button, goes
        // all in with nothing and the tens of the blinds split the pot: she and two bots are out.
        // The bots take a moment per move, so that their hands do not flood the watchers.
        m_room = std::make_unique<Room>(
            std::vector<std::string>{"--room", file, "--control", m_control, "--bot-delay-ms", "10",
                                     "--hand-pause-ms", "0", "--move-seconds", "600", "--hands-per-level",
                                     "1000", "--fixed-chance", "20", "--fault",
                                     // Dealt from the small blind: seats 1 to 4, then the button.
                                     "stack-deck@401:Tc,Td,5c,7c,7h,3h,4h,6d,8d,2h,As,Ks,Qs,Js,2d"},
            std::vector<AccountSpec>{kAlice, kBob, kCarol});
    }

    void knobs(const std::string& lines, const std::string& logged)
    {
        nettest::writeFile(m_control, lines);
        ASSERT_TRUE(m_room->waitForConversation(logged)) << logged;
    }

    static Message ask(Client& c, const char* type, const std::function<void(Poker::CMessage&)>& fill = {})
    {
        auto m = c.make(type);
        m->set<unsigned int>("tournamentId", kTournament);
        if (fill)
            fill(*m);
        return c.waitForReply(c.send(m));
    }

    static Poker::CTournamentInfoEx info(Client& lobby)
    {
        const Message m = ask(lobby, "GetLobbyTournamentInfo");
        if (!m || std::string(m->type().name().c_str()) != "LobbyTournamentInfo")
            throw std::runtime_error("no tournament info");
        return m->get<Poker::CTournamentInfoEx>("info");
    }

    nettest::TempDir m_dir;
    std::string m_control;
    std::unique_ptr<Room> m_room;
};

TEST_F(ScheduledTournament, RunsFromItsStartWithLateRegistrationAndReEntryUntilLrEnds)
{
    auto aliceLobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kAlice);
    auto aliceGame = loggedInClient(*m_room, m_room->gamePort(), false, kAlice);
    const Message registered = ask(*aliceLobby, "RegisterInTournament");
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->get<int>("resultCode"), 0) << text(registered);
    const Poker::CTournamentInfoEx before = info(*aliceLobby);
    EXPECT_EQ(before.m_state, 'G');
    EXPECT_EQ(before.m_lateRegistrationTimeLimit, static_cast<std::uint32_t>(kLateSeconds));
    EXPECT_TRUE(before.hasFlag(Poker::CTournamentInfo::flagReEntry));
    EXPECT_EQ(before.m_maxEntries, 2u);

    // The clock passes the start: Alice is seated with bots, one seat kept for late entries.
    const std::int64_t offset = secondsToStart() + 5;
    knobs("clock@" + std::to_string(offset) + "\n", "401: started with 1 entries");
    const Message seated = aliceGame->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(seated);
    const std::uint32_t tableId = seated->get<Poker::CTableInfo>("info").m_tableId;
    const Poker::CTournamentInfoEx running = info(*aliceLobby);
    EXPECT_EQ(running.m_state, 'R');
    EXPECT_TRUE(running.hasFlag(Poker::CTournamentInfo::flagLateRegistration));
    // Every seat taken is an entry, the four bots' too; the start stays the scheduled one.
    EXPECT_EQ(running.m_numPlayersRegistered, 5u);
    EXPECT_EQ(running.m_numPlayersLeft, 5u);
    EXPECT_EQ(running.m_start, lum::base::CStringUtf8("2027-01-03 18:00:00"));
    const Message noUnregister = ask(*aliceLobby, "UnregisterInTournament");
    ASSERT_TRUE(noUnregister);
    EXPECT_NE(noUnregister->get<int>("resultCode"), 0);

    // Alice goes all in on the stacked hand and is out; she keeps watching the table.
    auto select = aliceGame->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    aliceGame->send(select);
    bool busted = false;
    for (int states = 0;; ++states)
    {
        ASSERT_LT(states, 2000) << "Alice never left the table";
        Message m = aliceGame->waitFor([tableId](const Poker::CMessage& x) { return isState(x, tableId); });
        ASSERT_TRUE(m);
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        const std::size_t me = s.m_clientIdx;
        if (me >= s.m_seats.size())
        {
            ASSERT_TRUE(busted) << "Alice lost the seat before the hand ended";
            int withChips = 0;
            for (const auto& seat : s.m_seats)
                withChips += seat.isOccupied() && seat.m_cash + seat.m_bet > 0;
            EXPECT_EQ(withChips, 2);
            break;
        }
        ASSERT_EQ(me, 0u) << "Alice sits where the stacked deck does not expect";
        busted = s.m_seats[me].m_cash == 0 && s.m_seats[me].m_bet == 0 && s.m_tableState == 3;
        if (s.m_activeIdx == me && !s.m_availableActions.empty())
        {
            ASSERT_TRUE(s.m_availableActions.count(28));
            auto play = aliceGame->make("PlayEx");
            play->set<unsigned int>("tableId", tableId);
            play->set<int>("action", 28);
            play->set<long long>("funds", 0);
            aliceGame->send(play);
        }
    }

    // Within late registration: her re-entry adds an entry, Bob registers late; both are seated.
    const Message status = ask(*aliceGame, "PlayerInTournamentStatusRequest");
    ASSERT_TRUE(status);
    EXPECT_GT(status->get<int>("secondsToLateRegistrationPeriodEnd"), 0);
    EXPECT_TRUE(status->get<bool>("reEntryAllowedPersonal"));
    const Message reEntry = ask(*aliceLobby, "RegisterInTournament");
    ASSERT_TRUE(reEntry);
    ASSERT_EQ(reEntry->get<int>("resultCode"), 0) << text(reEntry);
    const Message reSeated = aliceGame->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(reSeated);
    EXPECT_EQ(reSeated->get<unsigned int>("playerEntryIdx"), 1u);
    EXPECT_EQ(info(*aliceLobby).m_numPlayersRegistered, 6u);

    auto bobLobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kBob);
    auto bobGame = loggedInClient(*m_room, m_room->gamePort(), false, kBob);
    const Message late = ask(*bobLobby, "RegisterInTournament");
    ASSERT_TRUE(late);
    ASSERT_EQ(late->get<int>("resultCode"), 0) << text(late);
    const Message bobSeated = bobGame->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(bobSeated);
    EXPECT_EQ(bobSeated->get<Poker::CTableInfo>("info").m_tableId, tableId);
    EXPECT_EQ(info(*bobLobby).m_numPlayersRegistered, 7u);

    // Seated again, Alice has no entry left to take.
    const Message third = ask(*aliceLobby, "RegisterInTournament");
    ASSERT_TRUE(third);
    EXPECT_NE(third->get<int>("resultCode"), 0);
    EXPECT_FALSE(text(third).empty());

    // The clock passes the end of late registration: "Lr" goes and Carol is refused.
    knobs("clock@" + std::to_string(offset + kLateSeconds) + "\n", "401: late registration over");
    auto carolLobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kCarol);
    const Message tooLate = ask(*carolLobby, "RegisterInTournament");
    ASSERT_TRUE(tooLate);
    EXPECT_NE(tooLate->get<int>("resultCode"), 0);
    EXPECT_EQ(text(tooLate), "late registration is over");
    EXPECT_FALSE(info(*carolLobby).hasFlag(Poker::CTournamentInfo::flagLateRegistration));
    const Message over = ask(*bobGame, "PlayerInTournamentStatusRequest");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get<int>("secondsToLateRegistrationPeriodEnd"), 0);
}

} // namespace scheduledtournaments
