// Scripted clients at the room's game server, for what the table window asks beyond seating and
// play: the buy-in range, giving up a reservation, offers that lapse, blinds offered as moves,
// bet amounts, and rebuys and the add-on of a sit-and-go.
#include "roomtestsupport.h"

#include "gamestate/cclientgamestate.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace roomtest;

namespace tableextras
{

const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kOther{"other", "an0ther", "", ""};
const AccountSpec kFirstWaiter{"waiter1", "wa1ting", "", ""};
const AccountSpec kSecondWaiter{"waiter2", "wa2ting", "", ""};

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="2" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="0"/>
  <tournament id="301" name="Rebuy" type="G" game="H" pot="U" money="R" buyin="100" fee="10"
              maxPlayers="4" tableSize="4" rebuys="3" addon="1"/>
  <tournament id="302" name="Rebuy from zero" type="G" game="H" pot="U" money="R" buyin="100" fee="10"
              maxPlayers="6" tableSize="6" rebuys="3"/>
</room>
)";

std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

class TableExtras : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        std::ofstream(file) << kRoomXml;
        // Offers lapse after a second; the blinds stay at the first level for the rebuy test.
        s_room = new Room({"--room", file, "--seed", "5", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                           "--move-seconds", "600", "--offer-seconds", "1", "--hands-per-level", "1000"},
                          {kPlayer, kOther, kFirstWaiter, kSecondWaiter});
    }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    static std::unique_ptr<Client> game(const AccountSpec& account = kPlayer)
    {
        return loggedInClient(*s_room, s_room->gamePort(), false, account);
    }

    static Message request(Client& c, const char* type, std::uint32_t tableId,
                           const std::function<void(Poker::CMessage&)>& fill = {})
    {
        auto m = c.make(type);
        m->set<unsigned int>("tableId", tableId);
        if (fill)
            fill(*m);
        return c.waitForReply(c.send(m));
    }

    static nettest::TempDir* s_dir;
    static Room* s_room;
};

nettest::TempDir* TableExtras::s_dir = nullptr;
Room* TableExtras::s_room = nullptr;

bool isState(const Poker::CMessage& m, std::uint32_t tableId)
{
    return m.type().name() == "GameState" && m.get<Poker::CClientGameState>("gameState").m_tableId == tableId;
}

TEST_F(TableExtras, TheBuyInRangeIsTheTablesOwn)
{
    auto c = game();
    const Message range = request(*c, "TableSitDownBuyInRangeRequest", 1);
    ASSERT_TRUE(range);
    ASSERT_EQ(std::string(range->type().name().c_str()), "SitDownBuyInRangeResponse");
    EXPECT_EQ(range->get<long long>("minAmount"), 400);
    EXPECT_EQ(range->get<long long>("maxAmount"), 1000);
    EXPECT_EQ(range->get<unsigned int>("secondsRangeValid"), 60u);
    // Outside the range the seat is refused.
    const Message below = request(*c, "SitDown", 1,
                                  [](Poker::CMessage& m)
                                  {
                                      m.set<int>("seatIdx", -1);
                                      m.set<long long>("cash", 399);
                                  });
    ASSERT_TRUE(below);
    EXPECT_EQ(below->get<int>("resultCode"), 1);
    const Message unknown = request(*c, "TableSitDownBuyInRangeRequest", 999);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(std::string(unknown->type().name().c_str()), "Result");
    EXPECT_EQ(unknown->get<int>("resultCode"), 1);
    EXPECT_FALSE(text(unknown).empty());
}

TEST_F(TableExtras, AnUnreservedSeatGoesToTheWaiterAndAnOfferThatLapsesPassesOn)
{
    constexpr std::uint32_t kTable = 2;
    auto holder = game(kPlayer);
    auto seated = game(kOther);
    auto first = game(kFirstWaiter);
    auto second = game(kSecondWaiter);
    const Message reserved =
        request(*holder, "ReserveSeat", kTable, [](Poker::CMessage& m) { m.set<int>("seatIdx", 0); });
    ASSERT_TRUE(reserved);
    ASSERT_EQ(reserved->get<int>("resultCode"), 0) << text(reserved);
    const Message sat = request(*seated, "SitDown", kTable,
                                [](Poker::CMessage& m)
                                {
                                    m.set<int>("seatIdx", 1);
                                    m.set<long long>("cash", 500);
                                });
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << text(sat);
    for (Client* w : {first.get(), second.get()})
    {
        const Message joined =
            request(*w, "JoinWaitList", kTable, [](Poker::CMessage& m) { m.set<bool>("join", true); });
        ASSERT_TRUE(joined);
        ASSERT_EQ(joined->get<int>("resultCode"), 0) << text(joined);
    }
    // Nothing is free: nobody is offered a seat yet.
    for (const Message& m : first->drainWithFence())
        EXPECT_NE(std::string(m->type().name().c_str()), "SeatReserved");

    const Message unreserved = request(*holder, "UnreserveSeat", kTable);
    ASSERT_TRUE(unreserved);
    EXPECT_EQ(unreserved->get<int>("resultCode"), 0) << text(unreserved);
    const Message offer = first->waitForType("SeatReserved");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->get<unsigned int>("tableId"), kTable);
    EXPECT_EQ(offer->get<int>("seatIdx"), 0);
    EXPECT_EQ(offer->get<int>("timeout"), 1);
    // A second unreserve has nothing to give up.
    const Message again = request(*holder, "UnreserveSeat", kTable);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get<int>("resultCode"), 1);

    // The first waiter lets the offer lapse: the second gets the seat.
    const Message passed = second->waitForType("SeatReserved");
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->get<int>("seatIdx"), 0);
    const Message late = request(*first, "SitDown", kTable,
                                 [](Poker::CMessage& m)
                                 {
                                     m.set<int>("seatIdx", 0);
                                     m.set<long long>("cash", 500);
                                 });
    ASSERT_TRUE(late);
    EXPECT_EQ(late->get<int>("resultCode"), 1);
    const Message taken = request(*second, "SitDown", kTable,
                                  [](Poker::CMessage& m)
                                  {
                                      m.set<int>("seatIdx", 0);
                                      m.set<long long>("cash", 500);
                                  });
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->get<int>("resultCode"), 0) << text(taken);
    for (Client* c : {seated.get(), second.get()})
        ASSERT_TRUE(request(*c, "LeaveTable", kTable));
}

// The player posts the blinds when asked and, once the turn comes back to a seat with a bet of its
// own, raises by an amount: the seat's bet grows by exactly that amount.
TEST_F(TableExtras, BlindsAreMovesAndARaiseAddsItsFunds)
{
    constexpr std::uint32_t kTable = 1;
    auto c = game();
    ASSERT_TRUE(request(*c, "SelectTable", kTable));
    const Message sat = request(*c, "SitDown", kTable,
                                [](Poker::CMessage& m)
                                {
                                    m.set<int>("seatIdx", -1);
                                    m.set<long long>("cash", 1000);
                                });
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << text(sat);

    std::set<int> blinds;
    bool raised = false;
    long long expectedBet = -1;
    std::uint32_t raisedIn = 0;
    int hands = 0;
    std::uint32_t lastGame = 0;
    while ((blinds.size() < 2 || !raised) && hands < 80)
    {
        Message m = c->waitFor([](const Poker::CMessage& x)
                               { return isState(x, kTable) || x.type().name() == "Result"; });
        ASSERT_TRUE(m);
        if (m->type().name() == "Result")
        {
            ASSERT_EQ(m->get<int>("resultCode"), 0) << text(m);
            continue;
        }
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        if (s.m_gameId != lastGame)
        {
            lastGame = s.m_gameId;
            ++hands;
        }
        const std::size_t me = s.m_clientIdx;
        if (me >= s.m_seats.size())
            continue;
        if (expectedBet >= 0 && s.m_gameId == raisedIn && s.m_seats[me].m_bet != 0)
        {
            // The first state after the raise shows the seat's new bet.
            EXPECT_EQ(s.m_seats[me].m_bet, expectedBet);
            raised = true;
            expectedBet = -1;
        }
        if (s.m_activeIdx != me || s.m_availableActions.empty())
            continue;
        const auto& can = s.m_availableActions;
        auto play = c->make("PlayEx");
        play->set<unsigned int>("tableId", kTable);
        play->set<long long>("funds", 0);
        if (can.count(6) || can.count(7))
        {
            const int blind = can.count(6) ? 6 : 7;
            // Offered before the cards, alone.
            EXPECT_EQ(can.size(), 1u);
            EXPECT_TRUE(s.m_seats[me].m_cards.cards().empty());
            blinds.insert(blind);
            play->set<int>("action", blind);
        }
        else if (!raised && expectedBet < 0 && s.m_seats[me].m_bet > 0 && can.count(9) &&
                 s.m_minRaiseFunds + 7 <= s.m_maxRaiseFunds)
        {
            const long long funds = s.m_minRaiseFunds + 7;
            play->set<int>("action", 9);
            play->set<long long>("funds", funds);
            expectedBet = s.m_seats[me].m_bet + funds;
            raisedIn = s.m_gameId;
        }
        else
            play->set<int>("action", can.count(2) ? 2 : (can.count(3) ? 3 : 1));
        c->send(play);
    }
    EXPECT_EQ(blinds, (std::set<int>{6, 7}));
    EXPECT_TRUE(raised) << "no raise over an own bet in " << hands << " hands";
    ASSERT_TRUE(request(*c, "LeaveTable", kTable));
}

long long tableChips(const Poker::CClientGameState& s)
{
    long long total = s.m_desk.m_pot + s.m_desk.m_rake;
    for (const auto& seat : s.m_seats)
        total += seat.isOccupied() ? seat.m_cash + seat.m_bet + seat.m_ante : 0;
    return total;
}

TEST_F(TableExtras, RebuyDoubleRebuyAndAddOnAddChipsAndKeepThemOnTheTable)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kPlayer);
    auto c = game();
    auto reg = lobby->make("RegisterInTournament");
    reg->set<unsigned int>("tournamentId", 301);
    const Message registered = lobby->waitForReply(lobby->send(reg));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->get<int>("resultCode"), 0) << text(registered);
    const Message seated = c->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(seated);
    const std::uint32_t tableId = seated->get<Poker::CTableInfo>("info").m_tableId;

    auto rebuy = [&](int type)
    {
        auto m = c->make("RebuyRequest");
        m->set<unsigned int>("tournamentId", 301);
        m->set<int>("type", type);
        return c->waitForReply(c->send(m));
    };
    for (int type : {'R', '2', 'A'})
    {
        const Message r = rebuy(type);
        ASSERT_TRUE(r);
        ASSERT_EQ(std::string(r->type().name().c_str()), "RebuyNotification");
        EXPECT_TRUE(r->get<bool>("success")) << static_cast<char>(type) << ": " << text(r);
        EXPECT_EQ(r->get<int>("type"), type);
    }
    // One add-on only; an unknown type and an unknown tournament are refused with a text.
    const Message secondAddOn = rebuy('A');
    ASSERT_TRUE(secondAddOn);
    EXPECT_FALSE(secondAddOn->get<bool>("success"));
    EXPECT_FALSE(text(secondAddOn).empty());
    EXPECT_FALSE(rebuy('X')->get<bool>("success"));
    auto unknown = c->make("RebuyRequest");
    unknown->set<unsigned int>("tournamentId", 999);
    unknown->set<int>("type", 'R');
    const Message refused = c->waitForReply(c->send(unknown));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->get<bool>("success"));

    // The chips land before the next hand: four starting stacks plus 1 + 2 + 1 more, and the
    // table keeps exactly that from then on.
    constexpr long long kChips = 4 * 1500 + 4 * 1500;
    auto select = c->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    c->send(select);
    bool landed = false;
    int statesAfter = 0;
    while (statesAfter < 40)
    {
        Message m = c->waitFor([tableId](const Poker::CMessage& x) { return isState(x, tableId); });
        ASSERT_TRUE(m);
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        const long long chips = tableChips(s);
        if (!landed)
        {
            ASSERT_LE(chips, kChips);
            landed = chips == kChips;
        }
        else
        {
            EXPECT_EQ(chips, kChips) << "game " << s.m_gameId;
            ++statesAfter;
        }
        const std::size_t me = s.m_clientIdx;
        if (me < s.m_seats.size() && s.m_activeIdx == me && !s.m_availableActions.empty())
        {
            auto play = c->make("PlayEx");
            play->set<unsigned int>("tableId", tableId);
            play->set<int>("action", s.m_availableActions.count(2) ? 2 : 1);
            play->set<long long>("funds", 0);
            c->send(play);
        }
    }
}

// A player who loses every chip in the rebuy period keeps the seat at zero, is not dealt in, and
// rebuys from there: the chips land and he plays again. The room's chance is fixed (the bots check,
// else call) and the first hand's deck is stacked: the player, on the button, goes all in with
// nothing; every bot calls; the board's broadway splits the pot between the blinds' tens and the
// three other bots are out, so two stacks are left to play against. The bots take a moment per
// move, so that their heads-up hands do not flood the player who waits for the rebuy's answer.
class RebuyFromZero : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string file = m_dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        m_room = std::make_unique<Room>(
            std::vector<std::string>{"--room", file, "--bot-delay-ms", "10", "--hand-pause-ms", "0",
                                     "--move-seconds", "600", "--hands-per-level", "1000", "--fixed-chance",
                                     "20", "--fault",
                                     // Dealt from the small blind: seats 1 to 5, then the button
                                     // (the player); twice; then the board.
                                     "stack-deck@302:Tc,Td,5c,7c,9c,7h,3h,4h,6d,8d,3c,2h,As,Ks,Qs,Js,2d"},
            std::vector<AccountSpec>{kOther});
    }

    nettest::TempDir m_dir;
    std::unique_ptr<Room> m_room;
};

TEST_F(RebuyFromZero, ABustedPlayerRebuysFromZeroChips)
{
    auto lobby = loggedInClient(*m_room, m_room->lobbyPort(), true, kOther);
    auto c = loggedInClient(*m_room, m_room->gamePort(), false, kOther);
    auto reg = lobby->make("RegisterInTournament");
    reg->set<unsigned int>("tournamentId", 302);
    const Message registered = lobby->waitForReply(lobby->send(reg));
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->get<int>("resultCode"), 0) << text(registered);
    const Message seated = c->waitForType("TournamentSeatedDown");
    ASSERT_TRUE(seated);
    const std::uint32_t tableId = seated->get<Poker::CTableInfo>("info").m_tableId;
    auto select = c->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    c->send(select);

    // All in at every turn until the stack is gone.
    enum
    {
        Busting,
        Rebought,
        Playing
    } stage = Busting;
    std::uint32_t bustedIn = 0;
    for (int states = 0; stage != Playing; ++states)
    {
        ASSERT_LT(states, 20000) << "never busted or never dealt in again";
        Message m = c->waitFor([tableId](const Poker::CMessage& x) { return isState(x, tableId); });
        ASSERT_TRUE(m);
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        const std::size_t me = s.m_clientIdx;
        ASSERT_EQ(me, 0u) << "the player lost the seat or sits where the stacked deck does not expect";
        const auto& seat = s.m_seats[me];
        if (stage == Busting && seat.m_cash == 0 && seat.m_bet == 0 && s.m_tableState == 3 /* finished */)
        {
            bustedIn = s.m_gameId;
            // The tens split the pot; the other bots are out with the player.
            int withChips = 0;
            for (std::size_t i = 0; i < s.m_seats.size(); ++i)
                withChips += s.m_seats[i].isOccupied() && s.m_seats[i].m_cash > 0;
            EXPECT_EQ(withChips, 2);
            auto rebuy = c->make("RebuyRequest");
            rebuy->set<unsigned int>("tournamentId", 302);
            rebuy->set<int>("type", 'R');
            const Message r = c->waitForReply(c->send(rebuy));
            ASSERT_TRUE(r);
            ASSERT_TRUE(r->get<bool>("success")) << text(r);
            stage = Rebought;
            continue;
        }
        if (stage == Rebought && s.m_gameId > bustedIn && seat.isDealt())
        {
            EXPECT_GT(seat.m_cash + seat.m_bet, 0);
            stage = Playing;
        }
        if (stage == Rebought && seat.m_cash == 0 && s.m_tableState == 1 /* playing */ &&
            s.m_gameId > bustedIn)
        {
            EXPECT_FALSE(seat.isDealt()) << "dealt in without chips";
        }
        if (s.m_activeIdx == me && !s.m_availableActions.empty())
        {
            // All in only while two others hold chips, so that busting leaves a game to rebuy into.
            int others = 0;
            for (std::size_t i = 0; i < s.m_seats.size(); ++i)
                others +=
                    i != me && s.m_seats[i].isOccupied() && s.m_seats[i].m_cash + s.m_seats[i].m_bet > 0;
            const auto& can = s.m_availableActions;
            const bool allIn = can.count(28) != 0 && others >= 2 && stage == Busting;
            const int action = can.count(6) ? 6 : can.count(7) ? 7 : allIn ? 28 : can.count(2) ? 2 : 1;
            auto play = c->make("PlayEx");
            play->set<unsigned int>("tableId", tableId);
            play->set<int>("action", action);
            play->set<long long>("funds", 0);
            c->send(play);
        }
    }
}

} // namespace tableextras

namespace tableextras
{

// Whether the account sits at the table, as the table's state tells a watcher.
bool seatedAt(Client& watcher, std::uint32_t tableId, const AccountSpec& account)
{
    auto ask = watcher.make("GetTableState");
    ask->set<unsigned int>("tableId", tableId);
    const Message state = watcher.waitForReply(watcher.send(ask));
    if (!state || state->type().name() != lum::base::CStringUtf8("TableState"))
        throw std::runtime_error("no table state");
    const auto& seats = state->elements<Poker::CTablePlayerInfo>("seats");
    for (std::size_t i = 0; i < seats.count(); ++i)
        if (std::string(seats.at(i).m_playerNick.c_str()) == account.login)
            return true;
    return false;
}

long long balance(Client& lobby)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", 'R');
    const Message reply = lobby.waitForReply(lobby.send(m));
    if (!reply || reply->type().name() != lum::base::CStringUtf8("PlayerBalanceWithTableStacks"))
        throw std::runtime_error("no balance");
    return reply->get<long long>("balance");
}

// A player seated at a cash table (no hand running) ends his game connection: a logout stands him
// up with his chips back; a lost connection keeps his seat and chips on it for his return.
struct SessionEndCase
{
    const char* name;
    bool logout;
};

void PrintTo(const SessionEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class SessionEnd : public TableExtras, public ::testing::WithParamInterface<SessionEndCase>
{
};

TEST_P(SessionEnd, ALogoutStandsThePlayerUpALostConnectionKeepsTheSeat)
{
    constexpr std::uint32_t kTable = 2;
    static constexpr long long kBuyIn = 500;
    auto c = game();
    // No seat left over from an earlier case.
    ASSERT_TRUE(request(*c, "LeaveTable", kTable));
    auto player = loggedInClient(*s_room, s_room->lobbyPort(), true, kPlayer);
    const long long before = balance(*player);
    const Message sat = request(*c, "SitDown", kTable,
                                [](Poker::CMessage& m)
                                {
                                    m.set<int>("seatIdx", 0);
                                    m.set<long long>("cash", kBuyIn);
                                });
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << text(sat);
    ASSERT_EQ(balance(*player), before - kBuyIn);
    auto watcher = game(kOther);
    ASSERT_TRUE(seatedAt(*watcher, kTable, kPlayer));

    if (GetParam().logout)
    {
        const Message out = c->waitForReply(c->send("Logout"));
        ASSERT_TRUE(out);
        ASSERT_EQ(out->get<int>("resultCode"), 0);
    }
    else
    {
        c.reset();
    }
    const bool seatedAfter = seatedAt(*watcher, kTable, kPlayer);
    const long long balanceAfter = balance(*player);
    if (GetParam().logout)
    {
        EXPECT_FALSE(seatedAfter);
        EXPECT_EQ(balanceAfter, before);
        // Logged in again, he finds no seat held.
        auto again = game();
        EXPECT_FALSE(seatedAt(*again, kTable, kPlayer));
    }
    else
    {
        EXPECT_TRUE(seatedAfter);
        EXPECT_EQ(balanceAfter, before - kBuyIn);
        auto again = game();
        ASSERT_TRUE(request(*again, "LeaveTable", kTable));
        EXPECT_EQ(balance(*player), before);
    }
}

INSTANTIATE_TEST_SUITE_P(TableExtras, SessionEnd,
                         ::testing::Values(SessionEndCase{"logout", true},
                                           SessionEndCase{"lostConnection", false}),
                         [](const ::testing::TestParamInfo<SessionEndCase>& info)
                         { return info.param.name; });

} // namespace tableextras
