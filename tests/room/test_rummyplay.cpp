// A scripted client at the room's rummy tables: it sits at a points table among bots, draws and
// discards for several deals, and at a pool and a deals table confirms taking part (player command
// 14) and is dealt in after the pause; every "RummyGameState" replays from the one before with the client's
// own game-state code.
#include "roomtestsupport.h"

#include "creplaycheck.h"
#include "crummydealer.h"
#include "crummyrules.h"

#include "gamestate/crummyclientgamestate.h"
#include "records/table/ctableinfo.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace roomtest;

namespace
{

const AccountSpec kRummyPlayer{"rummy", "rumm1es", "", ""};
const AccountSpec kRummyLeaver{"leaver", "le4ver", "", ""};
const AccountSpec kRummyBuyer{"rebuyer", "reb4yer", "", ""};
constexpr int kRummyLoggedIn = 2;

const char* const kRummyRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Points" game="A" pot="F" money="P" sb="1" bb="2" seats="6" players="3"/>
  <table id="2" name="Pool" game="W" pot="F" money="P" sb="100" bb="100" seats="6" players="2"/>
  <table id="3" name="Deals" game="V" pot="F" money="P" sb="100" bb="100" seats="4" players="2"/>
</room>
)";

class RummyPlay : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        std::ofstream(file) << kRummyRoomXml;
        s_room = new Room({"--room", file, "--seed", "11", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                           "--move-seconds", "600"},
                          {kRummyPlayer, kRummyLeaver, kRummyBuyer});
    }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    static std::unique_ptr<Client> loggedIn()
    {
        auto client = std::make_unique<Client>(s_room->caPem(), s_room->gamePort());
        if (!client->waitConnected())
            throw std::runtime_error("no TLS connection: " + client->closeError());
        const std::uint32_t version = client->sendVersion();
        if (!client->waitForReply(version) || !client->waitForType("ConfigureClient"))
            throw std::runtime_error("no opening");
        const Message reply =
            client->waitForReply(sendLogin(*client, kRummyPlayer.login, kRummyPlayer.password));
        if (!reply || reply->get<int>("resultCode") != kRummyLoggedIn)
            throw std::runtime_error("login failed");
        return client;
    }

    // Selects the table and sits down with the cash; "" or what failed.
    static std::string sitDown(Client& client, std::uint32_t tableId, long long cash)
    {
        auto select = client.make("SelectTable");
        select->set<unsigned int>("tableId", tableId);
        const Message goTo = client.waitForReply(client.send(select));
        if (!goTo || std::string(goTo->type().name().c_str()) != "GoToTable")
            return "no GoToTable";
        auto sit = client.make("SitDown");
        sit->set<unsigned int>("tableId", tableId);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", cash);
        const std::uint32_t sitId = client.send(sit);
        const Message result = client.waitFor(
            [sitId](const Poker::CMessage& m)
            { return m.type().name() == "Result" && m.get<unsigned int>("srcMsgId") == sitId; });
        if (!result)
            return "no answer to SitDown";
        if (result->get<int>("resultCode") != 0)
            return result->get<lum::base::CStringUtf8>("text").c_str();
        return std::string();
    }

    static nettest::TempDir* s_dir;
    static Room* s_room;
};

nettest::TempDir* RummyPlay::s_dir = nullptr;
Room* RummyPlay::s_room = nullptr;

struct RummyPlayAccess : RummyPlay
{
    using RummyPlay::sitDown;
};

// The states of one table, each replayed from the one before.
class CRummyFollower
{
public:
    explicit CRummyFollower(std::uint32_t tableId) : m_tableId(tableId) {}

    // The message's state when it is one of this table (checked), else null.
    const Poker::CRummyClientGameState* take(const Poker::CMessage& m)
    {
        if (m.type().name() != "RummyGameState")
            return nullptr;
        const auto& state = m.get<Poker::CRummyClientGameState>("gameState");
        if (state.m_tableId != m_tableId)
            return nullptr;
        std::vector<Poker::CAnimationEvent> events;
        const auto& list = m.elements<Poker::CAnimationEvent>("events");
        for (std::size_t i = 0; i < list.count(); ++i)
            events.push_back(list.at(i));
        const std::string mismatch = localroom::rummyReplayMismatch(m_last.get(), state, events);
        EXPECT_EQ(mismatch, "") << "game " << state.m_gameId;
        failures += mismatch.empty() ? 0 : 1;
        m_last = std::make_unique<Poker::CRummyClientGameState>(state);
        return m_last.get();
    }
    int failures = 0;

private:
    std::uint32_t m_tableId;
    std::unique_ptr<Poker::CRummyClientGameState> m_last;
};

void play(Client& client, std::uint32_t tableId, int action, const std::vector<int>& cards = {})
{
    auto m = client.make("PlayEx");
    m->set<unsigned int>("tableId", tableId);
    m->set<int>("action", action);
    m->set<long long>("funds", 0);
    for (int c : cards)
        m->append<int>("cardIndexes", c);
    client.send(m);
}

} // namespace

TEST_F(RummyPlay, APointsTableDealsAndThePlayerDrawsAndDiscardsThroughSeveralDeals)
{
    auto client = loggedIn();
    CRummyFollower follower(1);
    ASSERT_EQ(sitDown(*client, 1, 200), "");
    // Deals seen, and those the player was dealt in (a player who lost the least buy-in sits out).
    std::set<std::uint32_t> deals;
    std::set<std::uint32_t> dealsPlayed;
    int moves = 0;
    bool paused = false;
    for (int guard = 0; deals.size() < 3 && guard < 200000; ++guard)
    {
        const Message m = client->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the room went quiet after " << deals.size() << " deals";
        const Poker::CRummyClientGameState* s = follower.take(*m);
        ASSERT_EQ(follower.failures, 0);
        if (s == nullptr || s->m_clientIdx >= s->m_seats.size())
            continue;
        paused = paused || (s->m_rummyTableState == localroom::rpPaused && s->m_pausedSec > 0);
        if (s->m_rummyTableState == localroom::rpPlaying)
            deals.insert(s->m_gameId);
        if (s->m_rummyTableState == localroom::rpPlaying &&
            s->m_seats[s->m_clientIdx].m_cards.cardsCount() >= 13)
            dealsPlayed.insert(s->m_gameId);
        if (s->m_activeIdx != s->m_clientIdx || s->m_availableActions.empty())
            continue;
        const std::size_t held = s->m_seats[s->m_clientIdx].m_cards.cardsCount();
        if (s->m_availableActions.count(localroom::raDrawClosed))
            play(*client, 1, localroom::raDrawClosed);
        else if (s->m_availableActions.count(localroom::raDiscard))
            play(*client, 1, localroom::raDiscard, {static_cast<int>(held) - 1});
        else if (s->m_availableActions.count(localroom::raDeclare))
        {
            std::vector<int> all;
            for (std::size_t i = 0; i < held; ++i)
                all.push_back(static_cast<int>(i));
            play(*client, 1, localroom::raDeclare, all);
        }
        ++moves;
    }
    EXPECT_EQ(deals.size(), 3u);
    EXPECT_GE(dealsPlayed.size(), 1u);
    EXPECT_TRUE(paused) << "a pause came before a deal";
    EXPECT_GT(moves, 0);
    const std::string log = s_room->conversation();
    const std::size_t at = log.find("replay-mismatch");
    EXPECT_EQ(at, std::string::npos) << log.substr(at == std::string::npos ? 0 : at, 400);
}

// Sits at the table, confirms taking part when asked and waits to be dealt in; the state dealt.
void confirmAndBeDealtIn(Client& client, std::uint32_t tableId, Poker::CRummyClientGameState& dealtState)
{
    CRummyFollower follower(tableId);
    ASSERT_EQ(RummyPlayAccess::sitDown(client, tableId, 5000), "");
    bool asked = false;
    bool dealt = false;
    std::uint32_t commandId = 0;
    while (!dealt)
    {
        const Message m = client.waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the room went quiet";
        if (m->type().name() == "Result" && commandId != 0 && m->get<unsigned int>("srcMsgId") == commandId)
        {
            EXPECT_EQ(m->get<int>("resultCode"), 0);
        }
        const Poker::CRummyClientGameState* s = follower.take(*m);
        ASSERT_EQ(follower.failures, 0);
        if (s == nullptr || s->m_clientIdx >= s->m_seats.size())
            continue;
        const std::uint32_t flags = s->m_seats[s->m_clientIdx].m_stateFlags;
        if (s->m_rummyTableState == localroom::rpConfirming &&
            (flags & localroom::CRummyDealer::kSeatConfirm) != 0 && !asked)
        {
            asked = true;
            auto command = client.make("PlayerCommand");
            command->set<unsigned int>("tableId", tableId);
            command->set<int>("command", 14);
            commandId = client.send(command);
        }
        if (s->m_rummyTableState == localroom::rpPlaying &&
            s->m_seats[s->m_clientIdx].m_cards.cardsCount() == 13)
        {
            dealt = true;
            // The entry is the table's least buy-in, forty big blinds.
            EXPECT_EQ(s->m_seats[s->m_clientIdx].m_cash, 5000 - 40 * 100) << "the entry was paid";
            EXPECT_NE(s->m_wildJoker, -1);
            dealtState = *s;
        }
    }
    EXPECT_TRUE(asked);
}

TEST_F(RummyPlay, APoolAsksThePlayerWhoConfirmsWithCommandFourteenAndIsDealtIn)
{
    auto client = loggedIn();
    Poker::CRummyClientGameState dealt;
    confirmAndBeDealtIn(*client, 2, dealt);
    EXPECT_EQ(dealt.m_gameType, 'W');
}

TEST_F(RummyPlay, ADealsTableAsksLikeAPoolAndCountsItsDeals)
{
    auto client = loggedIn();
    Poker::CRummyClientGameState dealt;
    confirmAndBeDealtIn(*client, 3, dealt);
    EXPECT_EQ(dealt.m_gameType, 'V');
    EXPECT_EQ(dealt.m_batchNumber, 1u) << "the match's first deal";
    EXPECT_EQ(dealt.m_batchCount, 2u);
}

// The tables the room names for a nick or a player id: a rummy table's seats count like a poker
// table's, so finding a player who sits at one lists it.
TEST_F(RummyPlay, FindingAPlayerListsTheRummyTablesTheySitAt)
{
    auto client = loggedInClient(*s_room, s_room->lobbyPort(), true, kRummyPlayer);
    const auto tableIds = [](const Message& m)
    {
        std::set<std::uint32_t> ids;
        const auto& list = m->elements<Poker::CTableInfo>("tables");
        for (std::size_t i = 0; i < list.count(); ++i)
            ids.insert(list.at(i).m_tableId);
        return ids;
    };
    const struct
    {
        const char* nick;
        std::set<std::uint32_t> tables;
    } cases[] = {
        {"Bot1", {1, 2, 3}},
        {"Bot3", {1}},
        {"nobody", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nick);
        auto byNick = client->make("GetPlayerTablesByNick");
        byNick->set("nick", c.nick);
        const Message found = client->waitForReply(client->send(byNick));
        ASSERT_TRUE(found);
        ASSERT_EQ(std::string(found->type().name().c_str()), "PlayerTables");
        EXPECT_EQ(tableIds(found), c.tables);
        EXPECT_EQ(found->get<unsigned int>("playerId") != 0, !c.tables.empty());
        EXPECT_EQ(found->elements<unsigned int>("playerEntryIdxs").count(), c.tables.size());
        if (c.tables.empty())
            continue;
        // The same tables asked for by the id the first answer gave.
        auto byId = client->make("GetPlayerTablesByPlayerId");
        byId->set<unsigned int>("playerId", found->get<unsigned int>("playerId"));
        const Message again = client->waitForReply(client->send(byId));
        ASSERT_TRUE(again);
        EXPECT_EQ(tableIds(again), c.tables);
    }
}

namespace
{

// The player's play money in his purse, without what lies on tables.
long long playMoney(Client& lobby)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", 'P');
    const Message reply = lobby.waitForReply(lobby.send(m));
    if (!reply || reply->type().name() != lum::base::CStringUtf8("PlayerBalanceWithTableStacks"))
        throw std::runtime_error("no balance");
    return reply->get<long long>("balance");
}

} // namespace

namespace
{

// Whether the table's players, as the lobby asks for them beside its list, name the login.
bool listsPlayer(Client& game, std::uint32_t tableId, const std::string& login)
{
    auto ask = game.make("GetTableState");
    ask->set<unsigned int>("tableId", tableId);
    const Message state = game.waitForReply(game.send(ask));
    if (!state || state->type().name() != lum::base::CStringUtf8("TableState"))
        throw std::runtime_error("no table state");
    const auto& seats = state->elements<Poker::CTablePlayerInfo>("seats");
    for (std::size_t i = 0; i < seats.count(); ++i)
        if (seats.at(i).m_playerNick.c_str() == login)
            return true;
    return false;
}

} // namespace

// A player who leaves the points table in the middle of a deal drops out of it: the chips beyond
// what the drop costs are back in his purse at once, and nothing more comes when the deal is scored.
// The table's players beside the lobby's list lose him at once too.
TEST_F(RummyPlay, ALeaveMidDealPaysBackAllButTheDropAtOnce)
{
    constexpr std::uint32_t kTable = 1;
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kRummyLeaver);
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kRummyLeaver);
    const long long before = playMoney(*lobby);
    CRummyFollower follower(kTable);
    ASSERT_EQ(sitDown(*game, kTable, 200), "");
    std::uint32_t dealt = 0;
    while (dealt == 0)
    {
        const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the room went quiet before the player was dealt in";
        const Poker::CRummyClientGameState* s = follower.take(*m);
        if (s != nullptr && s->m_clientIdx < s->m_seats.size() &&
            s->m_rummyTableState == localroom::rpPlaying &&
            s->m_seats[s->m_clientIdx].m_cards.cardsCount() >= 13)
            dealt = s->m_gameId;
    }
    EXPECT_TRUE(listsPlayer(*game, kTable, kRummyLeaver.login)) << "seated and dealt in";
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    const Message left = game->waitForReply(game->send(leave));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get<int>("resultCode"), 0);
    EXPECT_FALSE(listsPlayer(*game, kTable, kRummyLeaver.login)) << "gone at once, the deal still played";
    const long long lost = before - playMoney(*lobby);
    EXPECT_TRUE(lost == 2 * localroom::rummyrules::kFirstDropPoints ||
                lost == 2 * localroom::rummyrules::kMiddleDropPoints)
        << "the purse lacks " << lost << " after the leave";
    // The deal goes on without him, is scored, and the next one is dealt: he watches it.
    auto watch = game->make("SelectTable");
    watch->set<unsigned int>("tableId", kTable);
    game->send(watch);
    std::uint32_t next = 0;
    for (int guard = 0; next == 0 && guard < 200000; ++guard)
    {
        const Message m = game->waitFor([](const Poker::CMessage& message)
                                        { return message.type().name() == "RummyGameState"; });
        if (!m)
            break;
        const auto& s = m->get<Poker::CRummyClientGameState>("gameState");
        if (s.m_tableId == kTable && s.m_rummyTableState == localroom::rpPlaying && s.m_gameId != dealt)
            next = s.m_gameId;
    }
    EXPECT_NE(next, 0u) << "no later deal seen";
    EXPECT_EQ(before - playMoney(*lobby), lost) << "nothing more came back, nothing more was taken";
}

namespace
{

// The player's seat's chips in the state (-1: not seated).
long long ownChips(const Poker::CRummyClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() ? s.m_seats[s.m_clientIdx].m_cash : -1;
}

// Sends a seated player's SitDown for more chips; the Result's code and text.
std::pair<int, std::string> addChips(Client& game, std::uint32_t tableId, long long cash)
{
    auto sit = game.make("SitDown");
    sit->set<unsigned int>("tableId", tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", cash);
    const std::uint32_t sitId = game.send(sit);
    const Message result =
        game.waitFor([sitId](const Poker::CMessage& m)
                     { return m.type().name() == "Result" && m.get<unsigned int>("srcMsgId") == sitId; });
    if (!result)
        return {-1, "no answer"};
    return {result->get<int>("resultCode"), result->get<lum::base::CStringUtf8>("text").c_str()};
}

} // namespace

// A player who dropped below the points table's minimum (160: a full loss of 80 points at 2) adds
// chips from the purse: what passes the table's maximum is refused in words, the rest lies on the
// seat at once and the player is dealt in at the next deal.
TEST_F(RummyPlay, ARebuyBelowTheMinimumAddsTheChipsAndDealsThePlayerInAgain)
{
    constexpr std::uint32_t kTable = 1;
    constexpr long long kMinimum = 2 * localroom::rummyrules::kMaxPoints;
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kRummyBuyer);
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kRummyBuyer);
    CRummyFollower follower(kTable);
    ASSERT_EQ(sitDown(*game, kTable, kMinimum), "");
    // The first turn drops; the deal's end leaves the seat below the minimum.
    bool dropped = false;
    long long chips = -1;
    std::uint32_t droppedDeal = 0;
    for (int guard = 0; guard < 200000; ++guard)
    {
        const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the room went quiet; dropped " << dropped;
        const Poker::CRummyClientGameState* s = follower.take(*m);
        if (s == nullptr || s->m_clientIdx >= s->m_seats.size())
            continue;
        const bool playing =
            s->m_rummyTableState == localroom::rpPlaying || s->m_rummyTableState == localroom::rpDeclaring;
        if (!dropped && playing && s->m_activeIdx == s->m_clientIdx &&
            s->m_availableActions.count(localroom::raDrop) != 0)
        {
            play(*game, kTable, localroom::raDrop);
            dropped = true;
            droppedDeal = s->m_gameId;
        }
        if (dropped && !playing && ownChips(*s) < kMinimum)
        {
            chips = ownChips(*s);
            break;
        }
    }
    ASSERT_TRUE(dropped);
    ASSERT_EQ(chips, kMinimum - 2 * localroom::rummyrules::kFirstDropPoints);
    const long long purse = playMoney(*lobby);
    auto range = game->make("TableSitDownBuyInRangeRequest");
    range->set<unsigned int>("tableId", kTable);
    const Message listed = game->waitForReply(game->send(range));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->get<long long>("minAmount"), kMinimum);
    const long long maximum = listed->get<long long>("maxAmount");
    const std::string maximumWords = "the table's maximum is " + std::to_string(maximum);
    struct CCase
    {
        long long cash;
        int code;
        std::string words;
    };
    const CCase cases[] = {
        {0, 1, "at most"},
        {maximum - chips + 1, 1, maximumWords},
        {kMinimum - chips, 0, "OK"},
    };
    for (const CCase& c : cases)
    {
        const auto [code, text] = addChips(*game, kTable, c.cash);
        EXPECT_EQ(code, c.code) << c.cash << ": " << text;
        EXPECT_NE(text.find(c.words), std::string::npos) << c.cash << ": " << text;
    }
    EXPECT_EQ(purse - playMoney(*lobby), kMinimum - chips) << "the chips added came from the purse";
    // The next deal deals the player in with them.
    long long dealtWith = -1;
    std::uint32_t dealtIn = 0;
    for (int guard = 0; dealtIn == 0 && guard < 200000; ++guard)
    {
        const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the room went quiet before the player was dealt in again";
        const Poker::CRummyClientGameState* s = follower.take(*m);
        if (s == nullptr || s->m_clientIdx >= s->m_seats.size())
            continue;
        if (s->m_rummyTableState == localroom::rpPlaying && s->m_gameId != droppedDeal &&
            s->m_seats[s->m_clientIdx].m_cards.cardsCount() >= 13)
        {
            dealtIn = s->m_gameId;
            dealtWith = ownChips(*s);
        }
    }
    EXPECT_NE(dealtIn, 0u) << "dealt in after the rebuy";
    EXPECT_EQ(dealtWith, kMinimum) << "the seat's chips in the deal after the rebuy";
    EXPECT_EQ(follower.failures, 0);
}

namespace
{

const AccountSpec kRummyLister{"lister", "l1ster", "", ""};

// Each kind at a table of its own: a points table among two bots, a pool and a deals table face to
// face with one bot, so that a match is settled within a few deals.
const char* const kRummyListRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Points" game="A" pot="F" money="P" sb="1" bb="2" seats="6" players="2"/>
  <table id="2" name="Pool" game="W" pot="F" money="P" sb="100" bb="100" seats="2" players="1"/>
  <table id="3" name="Deals" game="V" pot="F" money="P" sb="100" bb="100" seats="2" players="1"/>
</room>
)";

class RummyList : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        std::ofstream(file) << kRummyListRoomXml;
        s_room = new Room({"--room", file, "--seed", "5", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                           "--move-seconds", "600"},
                          {kRummyLister});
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

nettest::TempDir* RummyList::s_dir = nullptr;
Room* RummyList::s_room = nullptr;

std::map<std::uint32_t, long long> listedSeatChips(const Poker::CMessage& tableState)
{
    std::map<std::uint32_t, long long> chips;
    const auto& seats = tableState.elements<Poker::CTablePlayerInfo>("seats");
    for (std::size_t i = 0; i < seats.count(); ++i)
        chips[seats.at(i).m_playerId] = seats.at(i).m_cash;
    return chips;
}

std::map<std::uint32_t, long long> rummySeatChips(const Poker::CRummyClientGameState& state)
{
    std::map<std::uint32_t, long long> chips;
    for (const auto& seat : state.m_seats)
        if (seat.m_playerId != 0)
            chips[seat.m_playerId] = seat.m_cash;
    return chips;
}

// Some seat holds more chips than in the state before: a deal or a match was paid out.
bool paidOut(const std::map<std::uint32_t, long long>& before, const std::map<std::uint32_t, long long>& now)
{
    for (const auto& [player, chips] : now)
    {
        const auto was = before.find(player);
        if (was != before.end() && chips > was->second)
            return true;
    }
    return false;
}

} // namespace

// The lobby's list of a rummy table's players asks the table's game server once and then hears of
// the seats again, at every kind of rummy: the player's buy-in before his first state at the table,
// a pool's or a deals match's entry, each payout before the state that shows it, and the leave.
TEST_F(RummyList, TheTablesPlayersListFollowsTheSeatsAtEveryKind)
{
    const struct
    {
        const char* name;
        std::uint32_t tableId;
        int payouts; // points pay every deal, a pool or deals match once at its end
    } cases[] = {
        {"points", 1, 2},
        {"pool", 2, 1},
        {"deals", 3, 1},
    };
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kRummyLister);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto ask = game->make("GetTableState");
        ask->set<unsigned int>("tableId", c.tableId);
        const Message first = game->waitForReply(game->send(ask));
        ASSERT_TRUE(first);
        ASSERT_EQ(std::string(first->type().name().c_str()), "TableState");
        std::map<std::uint32_t, long long> listed = listedSeatChips(*first);

        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", c.tableId);
        game->send(select);
        // The most the table takes: a pool's or a deals match's entry leaves chips on the seat.
        auto range = game->make("TableSitDownBuyInRangeRequest");
        range->set<unsigned int>("tableId", c.tableId);
        const Message ranged = game->waitForReply(game->send(range));
        ASSERT_TRUE(ranged);
        const long long buyIn = ranged->get<long long>("maxAmount");
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", c.tableId);
        sit->set<int>("seatIdx", -1);
        sit->set<long long>("cash", buyIn);
        const Message sat = game->waitForReply(game->send(sit));
        ASSERT_TRUE(sat);
        ASSERT_EQ(sat->get<int>("resultCode"), 0) << sat->get<lum::base::CStringUtf8>("text").c_str();
        CRummyFollower follower(c.tableId);
        std::uint32_t me = 0;
        std::map<std::uint32_t, long long> listedWhenSeated;
        std::map<std::uint32_t, long long> shown;
        bool confirmSent = false;
        bool chipsMoved = false;
        int payouts = 0;
        std::vector<std::string> behind;
        for (int guard = 0; payouts < c.payouts && guard < 200000; ++guard)
        {
            const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
            ASSERT_TRUE(m) << "the room went quiet after " << payouts << " payouts";
            if (m->type().name() == "TableState" && m->get<unsigned int>("tableId") == c.tableId)
            {
                listed = listedSeatChips(*m);
                continue;
            }
            const Poker::CRummyClientGameState* s = follower.take(*m);
            ASSERT_EQ(follower.failures, 0);
            if (s == nullptr)
                continue;
            const std::map<std::uint32_t, long long> seats = rummySeatChips(*s);
            if (listed != seats && behind.size() < 5)
                behind.push_back("state of game " + std::to_string(s->m_gameId) + " in phase " +
                                 std::to_string(s->m_rummyTableState) + " lists " +
                                 ::testing::PrintToString(listed) + ", its seats hold " +
                                 ::testing::PrintToString(seats));
            if (s->m_clientIdx >= s->m_seats.size())
                continue;
            payouts += !shown.empty() && paidOut(shown, seats) ? 1 : 0;
            shown = seats;
            if (me == 0)
            {
                me = s->m_seats[s->m_clientIdx].m_playerId;
                listedWhenSeated = listed;
            }
            chipsMoved = chipsMoved || s->m_seats[s->m_clientIdx].m_cash < buyIn;
            // Takes part in every match it is asked to, and plays each turn without a thought.
            const bool asked =
                s->m_rummyTableState == localroom::rpConfirming &&
                (s->m_seats[s->m_clientIdx].m_stateFlags & localroom::CRummyDealer::kSeatConfirm) != 0;
            if (asked && !confirmSent)
            {
                auto command = game->make("PlayerCommand");
                command->set<unsigned int>("tableId", c.tableId);
                command->set<int>("command", 14);
                game->send(command);
            }
            confirmSent = asked;
            if (s->m_activeIdx != s->m_clientIdx || s->m_availableActions.empty())
                continue;
            const std::size_t held = s->m_seats[s->m_clientIdx].m_cards.cardsCount();
            if (s->m_availableActions.count(localroom::raDrawClosed))
                play(*game, c.tableId, localroom::raDrawClosed);
            else if (s->m_availableActions.count(localroom::raDiscard))
                play(*game, c.tableId, localroom::raDiscard, {static_cast<int>(held) - 1});
            else if (s->m_availableActions.count(localroom::raDeclare))
            {
                std::vector<int> all;
                for (std::size_t i = 0; i < held; ++i)
                    all.push_back(static_cast<int>(i));
                play(*game, c.tableId, localroom::raDeclare, all);
            }
        }
        EXPECT_EQ(payouts, c.payouts);
        ASSERT_NE(me, 0u);
        EXPECT_EQ(listedWhenSeated.count(me), 1u) << ::testing::PrintToString(listedWhenSeated);
        EXPECT_EQ(listedWhenSeated[me], buyIn);
        EXPECT_TRUE(chipsMoved) << "the seat's chips never changed";
        EXPECT_TRUE(behind.empty()) << ::testing::PrintToString(behind);

        auto leave = game->make("LeaveTable");
        leave->set<unsigned int>("tableId", c.tableId);
        const Message left = game->waitForReply(game->send(leave));
        ASSERT_TRUE(left);
        EXPECT_EQ(left->get<int>("resultCode"), 0);
        const std::uint32_t tableId = c.tableId;
        const Message gone = game->waitFor(
            [me, tableId](const Poker::CMessage& m)
            {
                return m.type().name() == "TableState" && m.get<unsigned int>("tableId") == tableId &&
                       listedSeatChips(m).count(me) == 0;
            });
        EXPECT_TRUE(gone) << "no list without the player after he left";
    }
}
