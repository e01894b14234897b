// A scripted client at the room's game server: it opens a table, sits down among bots and plays
// hands of each dealt game; every game state must replay from the one before with the client's
// own game-state code, and the chips of a hand must stay on the table. A sit-and-go with bots
// runs to its finish.
#include "roomtestsupport.h"

#include "creplaycheck.h"

#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestate.h"
#include "logic/cgameparameters.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace roomtest;

namespace
{

const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kOther{"other", "an0ther", "", ""};
constexpr int kLoggedIn = 2;
constexpr int kHands = 50;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="2" name="HoldemFixed" game="H" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="3" name="Omaha" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="4" name="OmahaHiLo" game="P" pot="P" money="P" sb="5" bb="10" seats="6" players="5"/>
  <table id="5" name="OmahaFive" game="X" pot="P" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="6" name="SixPlus" game="6" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="7" name="Stud" game="S" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="8" name="Razz" game="R" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="9" name="TripleDraw" game="D" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="10" name="Badugi" game="B" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="11" name="OpenFace" game="F" pot="O" money="P" sb="10" bb="10" seats="3" players="2"/>
  <table id="12" name="Pineapple" game="I" pot="O" money="P" sb="10" bb="10" seats="3" players="2"/>
  <table id="13" name="Classic" game="N" pot="O" money="P" sb="10" bb="10" seats="3" players="2"/>
  <tournament id="201" name="Sit and Go" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="4" tableSize="4"/>
</room>
)";

// The player's purse in the money given, without what lies on tables.
long long purse(Client& lobby, int money)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", money);
    const Message reply = lobby.waitForReply(lobby.send(m));
    if (!reply || reply->type().name() != lum::base::CStringUtf8("PlayerBalanceWithTableStacks"))
        throw std::runtime_error("no balance");
    return reply->get<long long>("balance");
}

std::vector<std::string> roomArgs(const std::string& roomFile)
{
    return {"--room", roomFile, "--seed", "7", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
            "--scoring-pause-ms", "0", "--hands-per-level", "2",
            // The scripted player answers every turn; on a loaded machine its answer may take long, and a
            // fold by the room's timer would change the hand under the test.
            "--move-seconds", "600"};
}

class Play : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        std::ofstream(file) << kRoomXml;
        s_room = new Room(roomArgs(file), {kPlayer, kOther});
    }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    // A logged-in connection to a port of the room.
    static std::unique_ptr<Client> loggedIn(int port, bool lobby, const AccountSpec& account = kPlayer)
    {
        auto client = std::make_unique<Client>(s_room->caPem(), port);
        if (!client->waitConnected())
            throw std::runtime_error("no TLS connection: " + client->closeError());
        const std::uint32_t version = client->sendVersion();
        if (!client->waitForReply(version) || (lobby && !client->waitForType("LobbyState")) ||
            !client->waitForType("ConfigureClient"))
            throw std::runtime_error("no opening");
        const Message reply = client->waitForReply(sendLogin(*client, account.login, account.password));
        if (!reply || reply->get<int>("resultCode") != kLoggedIn)
            throw std::runtime_error("login failed");
        if (lobby && !client->waitForType("UserDetails"))
            throw std::runtime_error("no user details");
        return client;
    }

    static nettest::TempDir* s_dir;
    static Room* s_room;
};

nettest::TempDir* Play::s_dir = nullptr;
Room* Play::s_room = nullptr;

// Follows one table: checks each state against the one before and answers when it is the
// player's turn.
class TableFollower
{
public:
    TableFollower(Client& client, std::uint32_t tableId, std::uint32_t seed)
        : m_client(client), m_tableId(tableId), m_policy(seed)
    {
    }

    // Handles one message; false when it is not about this table's game.
    bool take(const Poker::CMessage& m)
    {
        if (m.type().name() != "GameState")
            return false;
        const auto& state = m.get<Poker::CClientGameState>("gameState");
        if (state.m_tableId != m_tableId)
            return false;
        std::vector<Poker::CAnimationEvent> events;
        const auto& list = m.elements<Poker::CAnimationEvent>("events");
        for (std::size_t i = 0; i < list.count(); ++i)
            events.push_back(list.at(i));
        const std::string mismatch = localroom::replayMismatch(m_last.get(), state, events);
        EXPECT_EQ(mismatch, "") << "game " << state.m_gameId;
        if (!mismatch.empty())
            ++m_failures;
        checkChips(state);
        m_last = std::make_unique<Poker::CClientGameState>(state);
        ++m_states;
        const std::uint64_t me = state.m_clientIdx;
        if (me < state.m_seats.size())
        {
            const auto& seat = state.m_seats[me];
            if (state.m_tableState == 3 && seat.isDealt() && m_handsSeen.insert(state.m_gameId).second)
            {
                ++m_hands;
                m_lastPoints = state.chineseP2PTotalAt(me).m_points;
                // An open-face hand pays its points at the point value, at most the stack.
                const auto start = m_handStartCash.find(state.m_gameId);
                if (m_pointValue > 0 && start != m_handStartCash.end() &&
                    start->second + m_lastPoints * m_pointValue >= 0)
                {
                    EXPECT_EQ(seat.m_cash - start->second, m_lastPoints * m_pointValue)
                        << "game " << state.m_gameId;
                    ++m_handsPaid;
                }
            }
            if (state.m_tableState == 1 && seat.isDealt())
                m_handStartCash.emplace(state.m_gameId, seat.m_cash);
            if (seat.m_cash == 0 && !seat.isDealt() && state.m_tablePauseType == 'N' && !m_toppingUp &&
                !m_tournament)
            {
                auto sit = m_client.make("SitDown");
                sit->set<unsigned int>("tableId", m_tableId);
                sit->set<int>("seatIdx", static_cast<int>(me));
                sit->set<long long>("cash", 500);
                m_client.send(sit);
                m_toppingUp = true;
            }
            if (seat.m_cash > 0)
                m_toppingUp = false;
        }
        if (state.m_activeIdx == me && me < state.m_seats.size() && !state.m_availableActions.empty())
            act(state);
        if (state.m_dealerIdx == 255 && state.m_tableState == 1)
            ++m_statesWithoutButton;
        return true;
    }

    void act(const Poker::CClientGameState& state)
    {
        const auto& can = state.m_availableActions;
        const unsigned roll = m_policy() % 100;
        int action = 1; // fold
        std::vector<int> discards;
        if (can.count(21))
        {
            // Chinese: the cards dealt go to the back, the middle and the front, in that order; a
            // Pineapple turn after the first leaves its discard, a fantasy hand what the rows
            // cannot hold.
            const Poker::CClientSeat& own = state.m_seats[state.m_clientIdx];
            const Poker::CCardsSet& set = own.m_cards;
            std::size_t p = set.chineseHandCardsTotalCnt();
            const bool fantasy = (own.m_stateFlags & Poker::CBaseSeat::kLevelMask) != 0;
            const std::size_t discard =
                p > 0 && !fantasy ? Poker::CGameParameters(state.m_gameType).m_discardCards : 0;
            const std::size_t end = set.cardsCount() - std::min<std::size_t>(discard, set.cardsCount());
            const std::size_t sizes[3] = {3, 5, 5};
            std::vector<int> rows[3];
            for (int r = 2; r >= 0; --r)
                for (std::size_t k = set.chineseHandSize(r); k < sizes[r] && p < end; ++k)
                    rows[r].push_back(static_cast<int>(p++));
            for (int r = 0; r < 3; ++r)
            {
                discards.insert(discards.end(), rows[r].begin(), rows[r].end());
                if (r < 2)
                    discards.push_back(-1);
            }
            action = 21;
            ++m_placements;
            m_fantasyPlacements += fantasy ? 1 : 0;
        }
        else if (can.count(18))
        {
            // A draw: the player changes his cards of ten or more.
            const auto& cards = state.m_seats[state.m_clientIdx].m_cards.cards();
            for (std::size_t p = 0; p < cards.size(); ++p)
            {
                if (cards[p] >> 2 >= 8)
                    discards.push_back(static_cast<int>(p));
            }
            action = discards.empty() ? 19 : 18;
            ++m_draws;
        }
        else if (can.count(6) || can.count(7))
        {
            // The blinds are offered as moves: post them.
            action = can.count(6) ? 6 : 7;
            ++m_blindsPosted;
        }
        else if (roll < 12 && (can.count(8) || can.count(9)))
            action = can.count(8) ? 8 : 9;
        else if (can.count(2))
            action = 2;
        else if (can.count(3) && roll < 90)
            action = 3;
        auto play = m_client.make("PlayEx");
        play->set<unsigned int>("tableId", m_tableId);
        play->set<int>("action", action);
        play->set<long long>("funds", 0);
        for (int p : discards)
            play->append<int>("cardIndexes", p);
        m_client.send(play);
        ++m_moves;
    }

    void checkChips(const Poker::CClientGameState& state)
    {
        // The chips of the players dealt in, their bets, the pot and the rake stay the same
        // through a hand.
        long long total = state.m_desk.m_pot + state.m_desk.m_rake;
        for (const auto& seat : state.m_seats)
        {
            if (seat.isOccupied() && seat.isDealt())
                total += seat.m_cash + seat.m_bet + seat.m_ante;
        }
        if (state.m_gameId == 0 || state.m_tableState == 0)
            return;
        const auto known = m_chips.find(state.m_gameId);
        if (known == m_chips.end())
            m_chips[state.m_gameId] = total;
        else
            EXPECT_EQ(total, known->second) << "game " << state.m_gameId;
    }

    void setTournament() { m_tournament = true; }
    int hands() const { return m_hands; }
    int moves() const { return m_moves; }
    int blindsPosted() const { return m_blindsPosted; }
    int draws() const { return m_draws; }
    int placements() const { return m_placements; }
    int fantasyPlacements() const { return m_fantasyPlacements; }
    void setPointValue(long long value) { m_pointValue = value; }
    int handsPaid() const { return m_handsPaid; }
    // The points of the player's last scored hand.
    int lastPoints() const { return m_lastPoints; }
    int statesWithoutButton() const { return m_statesWithoutButton; }
    int failures() const { return m_failures; }
    std::size_t states() const { return m_states; }
    const Poker::CClientGameState* last() const { return m_last.get(); }

private:
    Client& m_client;
    std::uint32_t m_tableId;
    std::mt19937 m_policy;
    std::unique_ptr<Poker::CClientGameState> m_last;
    std::map<std::uint32_t, long long> m_chips;
    std::set<std::uint32_t> m_handsSeen;
    int m_hands = 0;
    int m_moves = 0;
    int m_blindsPosted = 0;
    int m_draws = 0;
    int m_placements = 0;
    int m_fantasyPlacements = 0;
    int m_lastPoints = 0;
    int m_handsPaid = 0;
    long long m_pointValue = 0;
    std::map<std::uint32_t, long long> m_handStartCash;
    int m_statesWithoutButton = 0;
    int m_failures = 0;
    std::size_t m_states = 0;
    bool m_toppingUp = false;
    bool m_tournament = false;
};

Message next(Client& client)
{
    return client.waitFor([](const Poker::CMessage&) { return true; });
}

struct TableCase
{
    const char* name;
    std::uint32_t tableId;
    char family = 'b'; // 'b' blinds and a board, 's' stud, 'd' draws, 'c' open-face Chinese
    int money = 'R';   // the table's money: 'R' real, 'P' play
    std::size_t bots = 5;
    int gameType = 0; // a Chinese table's game
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayTable : public Play, public ::testing::WithParamInterface<TableCase>
{
};

TEST_P(PlayTable, FiftyHandsAgainstBotsReplayStateByState)
{
    const TableCase& c = GetParam();
    auto game = loggedIn(s_room->gamePort(), false);

    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", c.tableId);
    const std::uint32_t selectId = game->send(select);
    const Message goTo = game->waitForReply(selectId);
    ASSERT_TRUE(goTo);
    ASSERT_EQ(std::string(goTo->type().name().c_str()), "GoToTable");
    EXPECT_EQ(goTo->get<Poker::CTableInfo>("info").m_tableId, c.tableId);
    EXPECT_EQ(goTo->get<int>("seatIdx"), 255) << "no seat of his own";
    const Message tableState = game->waitForType("TableState");
    ASSERT_TRUE(tableState);
    EXPECT_EQ(tableState->elements<Poker::CTablePlayerInfo>("seats").count(), c.bots);

    TableFollower follower(*game, c.tableId, c.tableId * 31u);
    if (c.family == 'c')
        follower.setPointValue(10);
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", c.tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const std::uint32_t sitId = game->send(sit);
    // "Result" first, then a state with the player seated.
    bool sitAnswered = false;
    bool seatedSeen = false;
    while (!seatedSeen)
    {
        Message m = next(*game);
        ASSERT_TRUE(m) << "no answer to SitDown";
        if (m->type().name() == "Result" && m->get<unsigned int>("srcMsgId") == sitId)
        {
            ASSERT_EQ(m->get<int>("resultCode"), 0) << m->get<lum::base::CStringUtf8>("text").c_str();
            sitAnswered = true;
            continue;
        }
        if (follower.take(*m) && follower.last()->m_clientIdx != 255)
        {
            EXPECT_TRUE(sitAnswered) << "seated before the Result";
            seatedSeen = true;
        }
    }

    while (follower.hands() < kHands)
    {
        Message m = next(*game);
        ASSERT_TRUE(m) << "the room went quiet after " << follower.hands() << " hands";
        if (m->type().name() == "Result")
            ASSERT_EQ(m->get<int>("resultCode"), 0) << m->get<lum::base::CStringUtf8>("text").c_str();
        else
            follower.take(*m);
        ASSERT_EQ(follower.failures(), 0);
    }
    // A classic Chinese hand is one move; the placements are counted below.
    if (c.family != 'c')
        EXPECT_GT(follower.moves(), kHands);
    if (c.family == 'c')
    {
        // Chinese: no blinds; a placement each turn of the game (open face nine, Pineapple five,
        // classic one), a fantasy hand placed in one.
        const int turns = static_cast<int>(Poker::CGameParameters(c.gameType).m_showdownRound);
        EXPECT_EQ(follower.blindsPosted(), 0);
        EXPECT_GE(follower.placements() - follower.fantasyPlacements(),
                  turns * (kHands - 1 - follower.fantasyPlacements()));
        EXPECT_GE(follower.handsPaid(), kHands / 2);
    }
    else if (c.family == 's')
    {
        // Stud: antes and a bring-in, no button and no blinds.
        EXPECT_EQ(follower.blindsPosted(), 0);
        EXPECT_GT(follower.statesWithoutButton(), kHands);
    }
    else
    {
        // Over fifty hands at six seats the player's blinds came round several times.
        EXPECT_GE(follower.blindsPosted(), 10);
    }
    if (c.family == 'd')
    {
        EXPECT_GT(follower.draws(), kHands / 2);
    }

    // He leaves: his seat is free once his hand is over, and what it held is back in his purse.
    const auto& lastState = *follower.last();
    const long long stackAtLeave = lastState.m_clientIdx < lastState.m_seats.size()
                                       ? lastState.m_seats[lastState.m_clientIdx].m_cash
                                       : 0;
    auto lobby = loggedIn(s_room->lobbyPort(), true);
    const long long purseAtLeave = purse(*lobby, c.money);
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", c.tableId);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    // Another player watches the table: the seat is free once a state of the table lacks him.
    auto watcher = loggedIn(s_room->gamePort(), false, kOther);
    auto look = watcher->make("SelectTable");
    look->set<unsigned int>("tableId", c.tableId);
    watcher->send(look);
    const bool seatFreed = watcher->waitFor(
                               [&](const Poker::CMessage& m)
                               {
                                   if (m.type().name() == "TableState")
                                   {
                                       const auto& seats = m.elements<Poker::CTablePlayerInfo>("seats");
                                       for (std::size_t i = 0; i < seats.count(); ++i)
                                           if (std::string(seats.at(i).m_playerNick.c_str()) == kPlayer.login)
                                               return false;
                                       return true;
                                   }
                                   if (m.type().name() != "GameState")
                                       return false;
                                   const auto& state = m.get<Poker::CClientGameState>("gameState");
                                   if (state.m_tableId != c.tableId)
                                       return false;
                                   for (const auto& seat : state.m_seats)
                                       if (std::string(seat.m_nick.c_str()) == kPlayer.login)
                                           return false;
                                   return true;
                               }) != nullptr;
    EXPECT_TRUE(seatFreed) << "the player's seat is still held after he left";
    // A blind posted after the last state he read is the most his stack can have shrunk since.
    if (stackAtLeave > 20)
        EXPECT_GE(purse(*lobby, c.money) - purseAtLeave, stackAtLeave - 20) << "stack " << stackAtLeave;
    const std::string log = s_room->conversation();
    const std::size_t at = log.find("replay-mismatch");
    EXPECT_EQ(at, std::string::npos) << log.substr(at == std::string::npos ? 0 : at, 400);
}

const TableCase kTables[] = {
    {"HoldemNoLimit", 1},
    {"HoldemFixedLimit", 2},
    {"OmahaPotLimit", 3},
    {"OmahaHiLoPotLimit", 4, 'b', 'P'},
    {"OmahaFivePotLimit", 5},
    {"SixPlusNoLimit", 6},
    {"StudFixedLimit", 7, 's'},
    {"RazzFixedLimit", 8, 's'},
    {"TripleDrawFixedLimit", 9, 'd'},
    {"BadugiFixedLimit", 10, 'd'},
    {"OpenFaceChinese", 11, 'c', 'P', 2, 'F'},
    {"PineappleChinese", 12, 'c', 'P', 2, 'I'},
    {"ClassicChinese", 13, 'c', 'P', 2, 'N'},
};

INSTANTIATE_TEST_SUITE_P(Games, PlayTable, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

TEST_F(Play, AWaitingPlayerIsToldOfTheSeatReservedAndSitsThere)
{
    auto game = loggedIn(s_room->gamePort(), false);
    // Table 2 has a free seat: the reservation comes at once.
    auto join = game->make("JoinWaitList");
    join->set<unsigned int>("tableId", 2);
    join->set<bool>("join", true);
    const Message joined = game->waitForReply(game->send(join));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->get<int>("resultCode"), 0);
    const Message reserved = game->waitForType("SeatReserved");
    ASSERT_TRUE(reserved);
    EXPECT_EQ(reserved->get<unsigned int>("tableId"), 2u);
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", 2);
    sit->set<int>("seatIdx", reserved->get<int>("seatIdx"));
    sit->set<long long>("cash", 500);
    const Message sat = game->waitForReply(game->send(sit));
    ASSERT_TRUE(sat);
    EXPECT_EQ(sat->get<int>("resultCode"), 0) << sat->get<lum::base::CStringUtf8>("text").c_str();
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", 2);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
}

// A table watched on a game connection before its login is dealt from the player's seat once he
// logged in there and sat down.
TEST_F(Play, ATableWatchedBeforeTheLoginShowsThePlayerInHisSeatAfterIt)
{
    constexpr std::uint32_t kTable = 2;
    Client game(s_room->caPem(), s_room->gamePort());
    ASSERT_TRUE(game.waitConnected());
    ASSERT_TRUE(game.waitForReply(game.sendVersion()));
    auto select = game.make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    ASSERT_TRUE(game.waitForReply(game.send(select)));
    const Message login = game.waitForReply(sendLogin(game, kOther.login, kOther.password));
    ASSERT_TRUE(login);
    ASSERT_EQ(login->get<int>("resultCode"), kLoggedIn);
    auto sit = game.make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 500);
    const Message sat = game.waitForReply(game.send(sit));
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << sat->get<lum::base::CStringUtf8>("text").c_str();
    const Message seated = game.waitFor(
        [](const Poker::CMessage& m)
        {
            if (m.type().name() != "GameState")
                return false;
            const auto& state = m.get<Poker::CClientGameState>("gameState");
            return state.m_tableId == kTable && state.m_clientIdx < state.m_seats.size();
        });
    EXPECT_TRUE(seated) << "no state of the table from the player's seat";
    auto leave = game.make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    EXPECT_TRUE(game.waitForReply(game.send(leave)));
}

TEST_F(Play, AReservedSeatIsKeptForThePlayerWhoReservedIt)
{
    auto game = loggedIn(s_room->gamePort(), false);
    auto other = loggedIn(s_room->gamePort(), false, kOther);
    constexpr std::uint32_t kTable = 4;
    // The table's bots leave seat 5 free.
    auto reserve = game->make("ReserveSeat");
    reserve->set<unsigned int>("tableId", kTable);
    reserve->set<int>("seatIdx", 5);
    const Message reserved = game->waitForReply(game->send(reserve));
    ASSERT_TRUE(reserved);
    ASSERT_EQ(reserved->get<int>("resultCode"), 0) << reserved->get<lum::base::CStringUtf8>("text").c_str();

    auto sitAt = [kTable](Client& c, int seat)
    {
        auto sit = c.make("SitDown");
        sit->set<unsigned int>("tableId", kTable);
        sit->set<int>("seatIdx", seat);
        sit->set<long long>("cash", 500);
        return c.waitForReply(c.send(sit));
    };
    const Message refused = sitAt(*other, 5);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get<int>("resultCode"), 1);
    const Message sat = sitAt(*game, 5);
    ASSERT_TRUE(sat);
    EXPECT_EQ(sat->get<int>("resultCode"), 0) << sat->get<lum::base::CStringUtf8>("text").c_str();

    auto state = game->make("GetTableState");
    state->set<unsigned int>("tableId", kTable);
    const Message table = game->waitForReply(game->send(state));
    ASSERT_TRUE(table);
    ASSERT_EQ(std::string(table->type().name().c_str()), "TableState");
    bool seated = false;
    const auto& seats = table->elements<Poker::CTablePlayerInfo>("seats");
    for (std::size_t i = 0; i < seats.count(); ++i)
        seated = seated ||
                 (std::string(seats.at(i).m_playerNick.c_str()) == "player" && seats.at(i).m_seatIdx == 5);
    EXPECT_TRUE(seated);

    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    ASSERT_TRUE(game->waitForReply(game->send(leave)));
}

// Each seat's chips by player, as a "TableState" lists them or a game state shows them (occupied
// seats only).
std::map<std::uint32_t, long long> listedChips(const Poker::CMessage& tableState)
{
    std::map<std::uint32_t, long long> chips;
    const auto& seats = tableState.elements<Poker::CTablePlayerInfo>("seats");
    for (std::size_t i = 0; i < seats.count(); ++i)
        chips[seats.at(i).m_playerId] = seats.at(i).m_cash;
    return chips;
}

std::map<std::uint32_t, long long> seatChips(const Poker::CClientGameState& state)
{
    std::map<std::uint32_t, long long> chips;
    for (const auto& seat : state.m_seats)
        if (seat.isOccupied())
            chips[seat.m_playerId] = seat.m_cash;
    return chips;
}

// The lobby's list of a table's players asks the table's game server once, where the player sits,
// and then hears of the seats again: the player's buy-in before his first state at the table, each
// seat's chips as a hand left them before the state that ends it, and the player's leave. Asked in
// the middle of a hand, it lists the chips the seats held when the hand began.
TEST_F(Play, TheTablesPlayersListHearsTheBuyInEachHandsChipsAndTheLeave)
{
    constexpr std::uint32_t kTable = 2;
    auto game = loggedIn(s_room->gamePort(), false);
    auto ask = game->make("GetTableState");
    ask->set<unsigned int>("tableId", kTable);
    const Message first = game->waitForReply(game->send(ask));
    ASSERT_TRUE(first);
    ASSERT_EQ(std::string(first->type().name().c_str()), "TableState");
    std::map<std::uint32_t, long long> listed = listedChips(*first);

    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    game->send(select);
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    game->send(sit);
    TableFollower follower(*game, kTable, 17);
    std::uint32_t me = 0;
    std::map<std::uint32_t, long long> listedWhenSeated;
    std::set<std::uint32_t> ended;
    std::vector<std::string> behind;
    // The chips of each hand's first state, before anything is posted, and the one answer asked
    // for in the middle of a hand.
    std::map<std::uint32_t, std::map<std::uint32_t, long long>> handStart;
    std::uint32_t midHandAsk = 0;
    std::uint32_t midHandGame = 0;
    std::map<std::uint32_t, long long> midHandListed;
    while (ended.size() < 3)
    {
        Message m = next(*game);
        ASSERT_TRUE(m) << "the room went quiet after " << ended.size() << " hands";
        if (m->type().name() == "TableState")
        {
            listed = listedChips(*m);
            if (midHandAsk != 0 && m->get<unsigned int>("srcMsgId") == midHandAsk)
                midHandListed = listed;
            continue;
        }
        if (m->type().name() == "GameState")
        {
            // The player's turn with bets on the table: the room waits for him, so an answer asked
            // for now is about this very moment.
            const auto& now = m->get<Poker::CClientGameState>("gameState");
            bool bets = false;
            for (const auto& seat : now.m_seats)
                bets = bets || (seat.isOccupied() && seat.m_bet > 0);
            if (now.m_tableId == kTable && midHandAsk == 0 && now.m_tableState == 1 && bets &&
                now.m_clientIdx < now.m_seats.size() && now.m_activeIdx == now.m_clientIdx &&
                handStart.count(now.m_gameId) != 0)
            {
                auto again = game->make("GetTableState");
                again->set<unsigned int>("tableId", kTable);
                midHandAsk = game->send(again);
                midHandGame = now.m_gameId;
            }
        }
        if (!follower.take(*m))
            continue;
        const Poker::CClientGameState& state = *follower.last();
        if (state.m_gameId != 0 && state.m_tableState == 1)
            handStart.emplace(state.m_gameId, seatChips(state));
        if (me == 0 && state.m_clientIdx < state.m_seats.size())
        {
            me = state.m_seats[state.m_clientIdx].m_playerId;
            listedWhenSeated = listed;
        }
        // The first state of a hand's end.
        if (me != 0 && state.m_tableState == 3 && state.m_gameId != 0 &&
            ended.insert(state.m_gameId).second && listed != seatChips(state))
            behind.push_back("game " + std::to_string(state.m_gameId) + " lists " +
                             ::testing::PrintToString(listed) + ", its seats hold " +
                             ::testing::PrintToString(seatChips(state)));
        ASSERT_EQ(follower.failures(), 0);
    }
    ASSERT_NE(me, 0u);
    EXPECT_EQ(listedWhenSeated.count(me), 1u) << ::testing::PrintToString(listedWhenSeated);
    EXPECT_EQ(listedWhenSeated[me], 1000);
    EXPECT_TRUE(behind.empty()) << ::testing::PrintToString(behind);
    // In the middle of a hand the list holds each seat's chips as the hand began: they change when
    // it ends, not with every bet.
    ASSERT_NE(midHandAsk, 0u) << "no turn of the player with bets on the table";
    EXPECT_EQ(midHandListed, handStart[midHandGame]) << "game " << midHandGame;

    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    // Whatever is still under way, the list hears that he is gone once his seat is free.
    const Message gone =
        game->waitFor([me](const Poker::CMessage& m)
                      { return m.type().name() == "TableState" && listedChips(m).count(me) == 0; });
    EXPECT_TRUE(gone) << "no list without the player after he left";
}

TEST_F(Play, RequestsForAnUnknownTableFailWithAResult)
{
    auto game = loggedIn(s_room->gamePort(), false);
    for (const char* type : {"SelectTable", "SitDown", "PlayEx", "JoinWaitList", "LeaveTable"})
    {
        auto m = game->make(type);
        m->set<unsigned int>("tableId", 999);
        const Message reply = game->waitForReply(game->send(m));
        ASSERT_TRUE(reply) << type;
        EXPECT_EQ(std::string(reply->type().name().c_str()), "Result") << type;
        EXPECT_EQ(reply->get<int>("resultCode"), 1) << type;
    }
}

TEST_F(Play, ASitAndGoWithBotsRunsToItsFinish)
{
    auto lobby = loggedIn(s_room->lobbyPort(), true);
    auto game = loggedIn(s_room->gamePort(), false);
    auto reg = lobby->make("RegisterInTournament");
    reg->set<unsigned int>("tournamentId", 201);
    const Message registered = lobby->waitForReply(lobby->send(reg));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->get<int>("resultCode"), 0)
        << registered->get<lum::base::CStringUtf8>("text").c_str();
    const Message started = lobby->waitForType("TournamentStarted");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->get<Poker::CTournamentInfoEx>("info").m_id, 201u);
    EXPECT_EQ(started->get<unsigned int>("port"), static_cast<unsigned>(s_room->gamePort()));

    const Message seated = game->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(seated);
    const Poker::CTableInfo table = seated->get<Poker::CTableInfo>("info");
    EXPECT_EQ(table.m_tour, 201u);
    // A game connection that logs in once the tournament runs is told the seat too.
    auto late = loggedIn(s_room->gamePort(), false);
    const Message lateSeated = late->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(lateSeated);
    EXPECT_EQ(lateSeated->get<unsigned int>("tournamentId"), 201u);
    EXPECT_EQ(lateSeated->get<Poker::CTableInfo>("info").m_tableId, table.m_tableId);
    // Another player's connection is not.
    auto stranger = loggedIn(s_room->gamePort(), false, kOther);
    for (const Message& m : stranger->drainWithFence())
        EXPECT_NE(std::string(m->type().name().c_str()), "TournamentSeatedDown");
    late.reset();
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", table.m_tableId);
    game->send(select);
    // A second connection of the player in German watches the same table.
    auto german = loggedIn(s_room->gamePort(), false);
    {
        auto version = german->make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", "de");
        ASSERT_TRUE(german->waitForReply(german->send(version)));
        auto watch = german->make("SelectTable");
        watch->set<unsigned int>("tableId", table.m_tableId);
        german->send(watch);
    }

    // The tournament's details list the player and the bots with the chips at its table, all in.
    auto details = lobby->make("GetLobbyTournamentInfo");
    details->set<unsigned int>("tournamentId", 201);
    const Message listed = lobby->waitForReply(lobby->send(details));
    ASSERT_TRUE(listed);
    const auto& players = listed->elements<Poker::CPlayerInTournamentInfo>("players");
    ASSERT_GE(players.count(), 2u);
    for (std::size_t i = 0; i < players.count(); ++i)
    {
        EXPECT_GT(players.at(i).m_cash, 0) << i;
        EXPECT_EQ(players.at(i).m_place, -1) << i;
    }

    TableFollower follower(*game, table.m_tableId, 99);
    follower.setTournament();
    int highestLevel = 0;
    int firstLevel = -1;
    long long firstBlind = 0;
    bool finished = false;
    bool closed = false;
    std::vector<Poker::CTableEvent> finishEvents;
    while (!finished || !closed)
    {
        Message m = next(*game);
        ASSERT_TRUE(m) << "the tournament stalled after " << follower.states() << " states";
        const std::string type = m->type().name().c_str();
        if (type == "TournamentState")
        {
            if (firstLevel < 0)
            {
                firstLevel = m->get<int>("level");
                firstBlind = m->get<long long>("currentBlind");
            }
            highestLevel = std::max(highestLevel, m->get<int>("level"));
        }
        else if (type == "TournamentStateChanged")
            finished = m->get<int>("state") == 'D';
        else if (type == "TableEvent")
        {
            const Poker::CTableEvent event = m->get<Poker::CTableEvent>("event");
            // The table closes after the player heard his finish.
            closed = event.m_eventType == 1;
            if (closed)
                EXPECT_FALSE(finishEvents.empty());
            else
                finishEvents.push_back(event);
        }
        else
            follower.take(*m);
        ASSERT_EQ(follower.failures(), 0);
    }
    // Selecting the table tells the first level and its blinds before any level change.
    EXPECT_EQ(firstLevel, 0);
    EXPECT_GT(firstBlind, 0);
    EXPECT_GE(highestLevel, 1);
    EXPECT_TRUE(lobby->waitForType("TournamentClosed"));
    EXPECT_TRUE(s_room->waitForConversation("201: finished"));
    // The player's tournament history has the finish: what was paid, the place, and the whole pool
    // of four buy-ins for a winner.
    const Message history = lobby->waitForReply(lobby->send("HistoryPlayerInTournamentReqest"));
    ASSERT_TRUE(history);
    const auto& items = history->elements<Poker::CHistoryPlayerInTournamentRec>("items");
    ASSERT_EQ(items.count(), 1u);
    EXPECT_EQ(items.at(0).m_tournamentId, 201u);
    EXPECT_EQ(items.at(0).m_totalBuyIn, 220);
    EXPECT_EQ(items.at(0).m_placeFrom, items.at(0).m_placeTo);
    // Places count from 0, the winner.
    EXPECT_GE(items.at(0).m_placeFrom, 0);
    EXPECT_LE(items.at(0).m_placeFrom, 3);
    EXPECT_EQ(items.at(0).m_mainPrizeAmount, items.at(0).m_placeFrom == 0 ? 800 : 0);
    // The player heard his place and prize at the table: the winner in the end-with-prize event, a
    // player out without prize in a server notice, then the end without prize.
    const std::string place = "place " + std::to_string(items.at(0).m_placeFrom + 1) + " of 4.";
    const std::vector<int> kinds =
        items.at(0).m_placeFrom == 0 ? std::vector<int>{5} : std::vector<int>{8, 6};
    ASSERT_EQ(finishEvents.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const std::string text = finishEvents[i].m_text.c_str();
        EXPECT_EQ(finishEvents[i].m_eventType, kinds[i]);
        EXPECT_EQ(finishEvents[i].m_tableId, table.m_tableId);
        EXPECT_NE(text.find("Sit and Go: you finished in " + place), std::string::npos) << text;
        EXPECT_EQ(text.find("Your prize: ") != std::string::npos, items.at(0).m_placeFrom == 0) << text;
        if (items.at(0).m_placeFrom == 0)
            EXPECT_NE(text.find("Your prize: $8.00."), std::string::npos) << text;
    }
    // The German connection hears the same finish in German, amounts written the German way.
    std::vector<Poker::CTableEvent> germanEvents;
    for (bool closedThere = false; !closedThere;)
    {
        const Message m =
            german->waitFor([](const Poker::CMessage& x) { return x.type().name() == "TableEvent"; });
        ASSERT_TRUE(m) << "the German connection's table did not close";
        const Poker::CTableEvent event = m->get<Poker::CTableEvent>("event");
        closedThere = event.m_eventType == 1;
        if (!closedThere)
            germanEvents.push_back(event);
    }
    ASSERT_EQ(germanEvents.size(), kinds.size());
    const std::string platz =
        "Sit and Go: Sie haben Platz " + std::to_string(items.at(0).m_placeFrom + 1) + " von 4 belegt.";
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        const std::string text = germanEvents[i].m_text.c_str();
        EXPECT_EQ(germanEvents[i].m_eventType, kinds[i]);
        EXPECT_NE(text.find(platz), std::string::npos) << text;
        EXPECT_EQ(text.find("Ihr Preis: $8,00.") != std::string::npos, items.at(0).m_placeFrom == 0) << text;
        EXPECT_EQ(text.find("you finished"), std::string::npos) << text;
    }
    // The finished run keeps its id and results; the next run is listed under an id of its own.
    const Message after = lobby->waitForReply(lobby->send(details));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->get<Poker::CTournamentInfoEx>("info").m_state, 'D');
    const auto& places = after->elements<Poker::CPlayerInTournamentInfo>("players");
    std::size_t placed = 0;
    for (std::size_t i = 0; i < places.count(); ++i)
    {
        placed += places.at(i).m_place >= 0 ? 1 : 0;
        // Each place with its prize: the winner takes the pool.
        EXPECT_EQ(places.at(i).m_mainPrizeAmount, places.at(i).m_place == 0 ? 800 : 0)
            << places.at(i).m_place;
    }
    EXPECT_EQ(placed, 4u);
    auto list = lobby->make("GetTournamentsList");
    list->set<int>("tournamentType", 'G');
    const Message listedAfter = lobby->waitForReply(lobby->send(list));
    ASSERT_TRUE(listedAfter);
    const auto& runs = listedAfter->elements<Poker::CTournamentInfo>("tournaments");
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < runs.count(); ++i)
        if (std::string(runs.at(i).m_name.c_str()) == "Sit and Go")
        {
            next = runs.at(i).m_id;
            // The next run starts with its own counts: nobody registered, nobody playing.
            EXPECT_EQ(runs.at(i).m_numPlayersRegistered, 0u);
            EXPECT_EQ(runs.at(i).m_numPlayersLeft, 0u);
            EXPECT_EQ(runs.at(i).m_state, 'G');
        }
    EXPECT_NE(next, 0u);
    EXPECT_NE(next, 201u);
    // Every seat of the last state but one is empty or has no chips: one winner.
    ASSERT_NE(follower.last(), nullptr);
    int withChips = 0;
    for (const auto& seat : follower.last()->m_seats)
        withChips += seat.isOccupied() && seat.m_cash > 0 ? 1 : 0;
    EXPECT_EQ(withChips, 1);
}

} // namespace

namespace
{

TEST_F(Play, TableChatReachesWatchersAndAwayTakesThePlayerOutOfTheDeal)
{
    auto player = loggedIn(s_room->gamePort(), false);
    auto watcher = loggedIn(s_room->gamePort(), false);
    constexpr std::uint32_t kTable = 3;
    for (Client* c : {player.get(), watcher.get()})
    {
        auto select = c->make("SelectTable");
        select->set<unsigned int>("tableId", kTable);
        ASSERT_TRUE(c->waitForReply(c->send(select)));
    }

    auto chat = player->make("Chat");
    chat->set<unsigned int>("tableId", kTable);
    Poker::CChatMessageInfo line;
    line.m_message = "good luck";
    chat->append("chatMessage", line);
    const Message posted = player->waitForReply(player->send(chat));
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->get<int>("resultCode"), 0);
    const Message heard =
        watcher->waitFor([](const Poker::CMessage& m)
                         { return m.type().name() == "Chat" && m.get<unsigned int>("tableId") == kTable; });
    ASSERT_TRUE(heard);
    const auto& lines = heard->elements<Poker::CChatMessageInfo>("chatMessage");
    ASSERT_EQ(lines.count(), 1u);
    EXPECT_EQ(std::string(lines.at(0).m_message.c_str()), "good luck");
    EXPECT_EQ(std::string(lines.at(0).m_author.c_str()), "player");

    auto sit = player->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 500);
    const Message sat = player->waitForReply(player->send(sit));
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << sat->get<lum::base::CStringUtf8>("text").c_str();

    // Away: the seat shows the sitting-out mark; back: the mark goes.
    auto seatFlags = [](const Poker::CMessage& m, std::uint32_t& flags)
    {
        if (m.type().name() != "GameState")
            return false;
        const auto& state = m.get<Poker::CClientGameState>("gameState");
        if (state.m_tableId != kTable || state.m_clientIdx >= state.m_seats.size())
            return false;
        flags = state.m_seats[state.m_clientIdx].m_stateFlags;
        return true;
    };
    for (const char* type : {"GoToAway", "ReturnFromAway"})
    {
        auto m = player->make(type);
        m->set<unsigned int>("tableId", kTable);
        const std::uint32_t id = player->send(m);
        bool answered = false;
        std::uint32_t flags = 0;
        const bool away = std::string(type) == "GoToAway";
        const Message state = player->waitFor(
            [&](const Poker::CMessage& msg)
            {
                if (msg.type().name() == "Result" && msg.get<unsigned int>("srcMsgId") == id)
                {
                    answered = msg.get<int>("resultCode") == 0;
                    return false;
                }
                return answered && seatFlags(msg, flags) &&
                       ((flags & Poker::CBaseSeat::kSittingOut) != 0) == away;
            });
        ASSERT_TRUE(state) << type;
    }

    auto leave = player->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    ASSERT_TRUE(player->waitForReply(player->send(leave)));
}

} // namespace

namespace
{

// A heads-up table whose bot thinks for minutes: the player's leave meets the hand just dealt,
// with the bot to act.
class PlayLeave : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="HeadsUp" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)";
        s_room = new Room({"--room", file, "--seed", "7", "--bot-delay-ms", "600000", "--hand-pause-ms", "0",
                           "--move-seconds", "600"},
                          {kPlayer});
    }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    static nettest::TempDir* s_dir;
    static Room* s_room;
};

nettest::TempDir* PlayLeave::s_dir = nullptr;
Room* PlayLeave::s_room = nullptr;

// He leaves out of his turn as the hand starts: his fold ends it, the bot wins what he put in
// beyond its own blind, the finished hand reaches him in states that replay, and the rest of his
// chips are back in his purse as the leave is answered.
TEST_F(PlayLeave, ALeaveAsTheHandIsDealtEndsItInStatesThatReplayAndReturnsTheChipsOnce)
{
    constexpr std::uint32_t kTable = 1;
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kPlayer);
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kPlayer);
    const long long before = purse(*lobby, 'R');

    // Every state of the table replays from the one before with the client's code.
    std::unique_ptr<Poker::CClientGameState> last;
    auto take = [&](const Poker::CMessage& m)
    {
        if (m.type().name() != "GameState")
            return false;
        const auto& state = m.get<Poker::CClientGameState>("gameState");
        std::vector<Poker::CAnimationEvent> events;
        const auto& list = m.elements<Poker::CAnimationEvent>("events");
        for (std::size_t i = 0; i < list.count(); ++i)
            events.push_back(list.at(i));
        EXPECT_EQ(localroom::replayMismatch(last.get(), state, events), "") << "game " << state.m_gameId;
        last = std::make_unique<Poker::CClientGameState>(state);
        return true;
    };
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    game->send(select);
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    game->send(sit);
    // He posts the big blind he is asked for; then the bot, on the button, has the turn.
    std::uint64_t me = 255;
    for (bool dealt = false; !dealt;)
    {
        const Message m = next(*game);
        ASSERT_TRUE(m) << "no hand dealt with the bot to act";
        if (m->type().name() == "Result")
            ASSERT_EQ(m->get<int>("resultCode"), 0) << m->get<lum::base::CStringUtf8>("text").c_str();
        if (!take(*m))
            continue;
        me = last->m_clientIdx;
        if (last->m_tableState != 1 || me >= last->m_seats.size())
            continue;
        if (last->m_activeIdx == me && last->m_availableActions.count(7) != 0)
        {
            auto post = game->make("PlayEx");
            post->set<unsigned int>("tableId", kTable);
            post->set<int>("action", 7);
            post->set<long long>("funds", 0);
            game->send(post);
        }
        dealt = last->m_seats[me].m_bet == 10 && last->m_activeIdx != me && last->m_activeIdx < 2;
    }
    const std::uint32_t gameId = last->m_gameId;

    auto leave = game->make("LeaveTableWithoutUnsubsribe");
    leave->set<unsigned int>("tableId", kTable);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    // The bot matched 5 of his 10: that much is lost, the rest is back at once.
    EXPECT_EQ(purse(*lobby, 'R'), before - 5);
    for (const Message& m : game->drainWithFence())
        take(*m);
    EXPECT_EQ(last->m_gameId, gameId);
    EXPECT_EQ(last->m_tableState, 3) << "the hand he left is not seen to end";
    EXPECT_EQ(last->m_activeIdx, 255u);
    EXPECT_EQ(last->m_seats[me].m_playerId, 0u) << "his seat is still held";
    const std::string log = s_room->conversation();
    const std::size_t at = log.find("replay-mismatch");
    EXPECT_EQ(at, std::string::npos) << log.substr(at == std::string::npos ? 0 : at, 400);
    // Nothing comes back a second time.
    EXPECT_EQ(purse(*lobby, 'R'), before - 5);
}

} // namespace

namespace
{

// Three seats, two bots that think for minutes: a hand the player leaves goes on without him.
const char* const kThreeHandedXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="ThreeHanded" game="H" pot="U" money="R" sb="5" bb="10" seats="3" players="2"/>
</room>
)";

// He leaves a hand he has not folded while it goes on between the bots: his stack less what he
// put in is in his purse as the leave is answered, the others' states replay and show his seat
// empty, and a kill of the room before the hand ends gives back what he put in, once: the cut
// hand counts as not dealt, as it does for every seat.
TEST(PlayLeaveMidHand, TheStackLessWhatWentInComesBackAtOnceAndAKillBeforeTheHandEndsReturnsTheRest)
{
    constexpr std::uint32_t kTable = 1;
    constexpr long long kBuyIn = 1000;
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    std::ofstream(file) << kThreeHandedXml;
    Room room({"--room", file, "--seed", "7", "--bot-delay-ms", "600000", "--hand-pause-ms", "0",
               "--move-seconds", "600"},
              {kPlayer, kOther});
    auto lobby = loggedInClient(room, room.lobbyPort(), true, kPlayer);
    auto game = loggedInClient(room, room.gamePort(), false, kPlayer);
    auto watcher = loggedInClient(room, room.gamePort(), false, kOther);
    const long long before = purse(*lobby, 'R');

    // Every state of the table replays from the one before with the client's code.
    struct CFollowed
    {
        std::unique_ptr<Poker::CClientGameState> last;
    };
    auto take = [](CFollowed& f, const Poker::CMessage& m)
    {
        if (m.type().name() != "GameState")
            return false;
        const auto& state = m.get<Poker::CClientGameState>("gameState");
        std::vector<Poker::CAnimationEvent> events;
        const auto& list = m.elements<Poker::CAnimationEvent>("events");
        for (std::size_t i = 0; i < list.count(); ++i)
            events.push_back(list.at(i));
        EXPECT_EQ(localroom::replayMismatch(f.last.get(), state, events), "") << "game " << state.m_gameId;
        f.last = std::make_unique<Poker::CClientGameState>(state);
        return true;
    };
    CFollowed mine;
    CFollowed watched;
    // Seated before anyone watches, so that the bots' first hand deals him in.
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", kBuyIn);
    game->send(sit);
    for (Client* c : {game.get(), watcher.get()})
    {
        auto select = c->make("SelectTable");
        select->set<unsigned int>("tableId", kTable);
        c->send(select);
    }
    // He posts a blind he is asked for, until his cards are dealt.
    std::uint64_t me = 255;
    for (bool dealt = false; !dealt;)
    {
        const Message m = next(*game);
        ASSERT_TRUE(m) << "no hand dealt to him";
        if (m->type().name() == "Result")
            ASSERT_EQ(m->get<int>("resultCode"), 0) << m->get<lum::base::CStringUtf8>("text").c_str();
        if (!take(mine, *m))
            continue;
        const Poker::CClientGameState& s = *mine.last;
        me = s.m_clientIdx;
        if (s.m_tableState != 1 || me >= s.m_seats.size())
            continue;
        for (const int blind : {6, 7})
        {
            if (s.m_activeIdx == me && s.m_availableActions.count(blind) != 0)
            {
                auto post = game->make("PlayEx");
                post->set<unsigned int>("tableId", kTable);
                post->set<int>("action", blind);
                post->set<long long>("funds", 0);
                game->send(post);
            }
        }
        dealt = s.m_seats[me].m_cards.cards().size() == 2;
    }
    const std::uint32_t gameId = mine.last->m_gameId;
    const long long putIn = mine.last->m_seats[me].m_bet;
    ASSERT_EQ(mine.last->m_seats[me].m_cash + putIn, kBuyIn);
    for (const Message& m : watcher->drainWithFence())
        take(watched, *m);

    auto leave = game->make("LeaveTableWithoutUnsubsribe");
    leave->set<unsigned int>("tableId", kTable);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    EXPECT_EQ(purse(*lobby, 'R'), before - putIn) << "his stack is not back as he leaves";
    for (const Message& m : watcher->drainWithFence())
        take(watched, *m);
    ASSERT_TRUE(watched.last);
    EXPECT_EQ(watched.last->m_gameId, gameId);
    EXPECT_EQ(watched.last->m_tableState, 1) << "the hand goes on between the bots";
    EXPECT_EQ(watched.last->m_seats[me].m_playerId, 0u) << "his seat still shows him";
    EXPECT_EQ(watched.last->m_seats[me].m_cash, 0);
    for (const Message& m : game->drainWithFence())
        take(mine, *m);
    EXPECT_EQ(mine.last->m_clientIdx, 255u) << "he watches from no seat";
    const std::string log = room.conversation();
    const std::size_t at = log.find("replay-mismatch");
    EXPECT_EQ(at, std::string::npos) << log.substr(at == std::string::npos ? 0 : at, 400);

    // The room dies with the hand unfinished: what he put in comes back at the start, once.
    lobby.reset();
    game.reset();
    watcher.reset();
    room.killAndRestart();
    auto again = loggedInClient(room, room.lobbyPort(), true, kPlayer);
    EXPECT_EQ(purse(*again, 'R'), before);
}

} // namespace
