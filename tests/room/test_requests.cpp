// The reply rule for every request the room serves, the lists, lobby chat and keep-alive.
#include "roomtestsupport.h"

#include "gamestate/cclientgamestate.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace
{

// The suite's room knows these two accounts. One player would do for most tests, but the lobby
// chat test needs a second one to prove that a line reaches somebody other than its speaker.
const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kOther{"other", "an0ther", "", ""};

// Starting a room is shared by the whole suite, while each test opens its own connections to it.
// What one test does to the room stays visible to the tests after it, so a new test must not count
// on an untouched room. ReplyRule inherits the static set-up too, and GoogleTest runs it once for
// that suite and once for this one.
class Requests : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_room = new Room({}, {kPlayer, kOther}); }
    static void TearDownTestSuite()
    {
        delete s_room;
        // The pointer is reset because the two suites use the same static member one after the
        // other. Nothing may find the deleted room through it between the tear-down of one and the
        // set-up of the next.
        s_room = nullptr;
    }
    // Returns a lobby client whose login has been accepted. It throws instead of asserting,
    // because GoogleTest's ASSERT macros return without a value and so cannot stand in a function
    // that returns one. GoogleTest reports the exception as a failure of the running test.
    static std::unique_ptr<Client> loggedIn(const AccountSpec& account)
    {
        auto client = openLobby(*s_room);
        const Message reply = client->waitForReply(sendLogin(*client, account.login, account.password));
        // A login counts as accepted with result code 2, not 0 as for chat or ping. The null check
        // comes first because a wait that ends without a reply leaves nothing to read the code
        // from.
        if (!reply || reply->get<int>("resultCode") != 2)
            throw std::runtime_error("login failed");
        // The details follow the login's own reply, so the login sequence is awaited up to this
        // message before a test sends its first request.
        client->waitForType("UserDetails");
        return client;
    }
    static Room* s_room;
};

Room* Requests::s_room = nullptr;

// One row of the reply table: the type to send, the type that must answer it, and a function that
// fills in the request's fields before it goes out.
struct RequestCase
{
    // Also serves as the test's name, so it must be unique in the table and made of characters
    // GoogleTest accepts in a name.
    const char* request;
    const char* reply;
    // Called for every case without a check, so a case with nothing to fill in passes none. An
    // empty std::function would throw when called.
    std::function<void(Poker::CMessage&)> fill;
};

// Keeps the test names short and stable.
void PrintTo(const RequestCase& c, std::ostream* os)
{
    *os << c.request;
}

void none(Poker::CMessage&) {}

// Requests already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in that base a second time and make it ambiguous.
class ReplyRule : public Requests, public ::testing::WithParamInterface<RequestCase>
{
};

// Each case logs in on a connection of its own. That is what lets Logout and AppWillBeClosed stand
// in the same table as the others: whatever they do to their connection, the next case starts with
// a new one.
TEST_P(ReplyRule, EveryRequestGetsExactlyOneReplyNamingIt)
{
    const RequestCase& c = GetParam();
    auto client = loggedIn(kPlayer);
    Message request = client->make(c.request);
    c.fill(*request);
    const std::uint32_t id = client->send(request);
    // The fence's own reply comes after every reply to the request.
    const std::vector<Message> before = client->drainWithFence();
    std::vector<std::string> replies;
    for (const auto& m : before)
    {
        // Replies are told from other traffic by srcMsgId, which repeats the id of the request
        // they answer. The field is looked up first because a message type without it has nothing
        // to read, and such messages are passed over.
        if (m->type().hasField("srcMsgId") && m->get<unsigned int>("srcMsgId") == id)
            replies.push_back(m->type().name().c_str());
    }
    // This has to be fatal, since the next line reads replies[0]. A count of 0 would mean a
    // request left without an answer, and 2 would mean a second answer to the same id.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], c.reply);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ReplyRule,
    ::testing::Values(
        RequestCase{"ClientVersion", "Result",
                    [](Poker::CMessage& m) { m.set<unsigned int>("protocolVersion", 135); }},
        RequestCase{"GetCurrencyList", "CurrencyList", none},
        RequestCase{"GetCurrencyExchangeRateList", "CurrencyExchangeRateList", none},
        RequestCase{"SetDeviceLabel", "Result", [](Poker::CMessage& m) { m.set("deviceLabel", "{}"); }},
        RequestCase{"GetCountries", "Countries", none},
        RequestCase{"GetGameServer", "GameServer", [](Poker::CMessage& m) { m.set<int>("gameType", 'O'); }},
        RequestCase{"GetActiveServers", "ActiveServersList", none}, RequestCase{"ClientPing", "Result", none},
        RequestCase{"GetLobbyState", "LobbyState", none},
        RequestCase{"GetPlayerBalanceWithTableStacks", "PlayerBalanceWithTableStacks",
                    [](Poker::CMessage& m) { m.set<int>("moneyType", 'R'); }},
        RequestCase{"GetTablesList", "TablesList", [](Poker::CMessage& m) { m.set<int>("gameType", 'H'); }},
        RequestCase{"GetTournamentsList", "TournamentsList",
                    [](Poker::CMessage& m) { m.set<int>("tournamentType", 'S'); }},
        RequestCase{"Chat", "Result",
                    [](Poker::CMessage& m)
                    {
                        // A Chat without lines is answered by a Result as well, with code 1, so
                        // the reply type alone would not show a refusal. The line makes this the
                        // form that gets accepted.
                        Poker::CChatMessageInfo line;
                        line.m_message = "hello room";
                        m.append("chatMessage", line);
                    }},
        RequestCase{"Login", "Result",
                    [](Poker::CMessage& m)
                    {
                        // The client is already logged in here, so this is a second login on the
                        // same connection. The case demands one Result for it and leaves its code
                        // open.
                        m.set("login", "player");
                        m.set("password", "pa55word");
                    }},
        RequestCase{"Logout", "Result", none},
        // The balance request is answered with the details that carry the balances.
        RequestCase{"GetBalance", "UserDetails", none}, RequestCase{"AppWillBeClosed", "Result", none},
        // What the room does not serve still fails at once instead of running into a time-out.
        RequestCase{"TableBroadcastChat", "Result", none}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.request); });

// The reply table checks the type of the answer but not its code. This test adds that the Result
// for an unserved request carries 1, which tells it from the 0 of a served one.
TEST_F(Requests, UnservedRequestsFailWithCode1)
{
    auto client = loggedIn(kPlayer);
    const Message reply = client->waitForReply(client->send("TableBroadcastChat"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->get<int>("resultCode"), 1);
}

TEST_F(Requests, TablesListsFollowTheRoomDescriptionByGameType)
{
    auto client = loggedIn(kPlayer);
    // Key 0 asks for all types. The letters listed add up to 14 tables (5 for 'H', 2 for 'O' and 1
    // for each of seven others), so 10 of the 24 belong to types not asked for here. 'U' and 'Z'
    // must still get a list, but an empty one.
    std::map<int, std::size_t> expected = {{0, 24},  {'H', 5}, {'O', 2}, {'S', 1}, {'#', 1}, {'F', 1},
                                           {'I', 1}, {'L', 1}, {'M', 1}, {'N', 1}, {'U', 0}, {'Z', 0}};
    // Gathered over all the lists and compared at the end, so the room must offer tables of both
    // money types and of no third.
    std::set<int> moneyTypes;
    for (const auto& [gameType, count] : expected)
    {
        auto ask = client->make("GetTablesList");
        ask->set<int>("gameType", gameType);
        const Message list = client->waitForReply(client->send(ask));
        ASSERT_TRUE(list);
        const auto& tables = list->elements<Poker::CTableInfo>("tables");
        EXPECT_EQ(tables.count(), count) << "game type " << gameType;
        for (std::size_t i = 0; i < tables.count(); ++i)
        {
            // The list for type 0 mixes the types, so there is no single value to compare its
            // tables with.
            if (gameType != 0)
            {
                EXPECT_EQ(tables.at(i).m_gameType, gameType);
            }
            moneyTypes.insert(tables.at(i).m_moneyType);
            EXPECT_GT(tables.at(i).m_tableId, 0u);
        }
    }
    EXPECT_EQ(moneyTypes, (std::set<int>{'R', 'P'}));
}

// The room's mixed table is listed under the mixed games with the name of its mix, and a watcher's
// states name the game dealt and the hand of its run.
TEST_F(Requests, TheMixedTableIsListedWithItsMixAndItsStatesNameTheGameDealt)
{
    auto client = loggedIn(kPlayer);
    auto ask = client->make("GetTablesList");
    ask->set<int>("gameType", '#');
    const Message list = client->waitForReply(client->send(ask));
    ASSERT_TRUE(list);
    const auto& tables = list->elements<Poker::CTableInfo>("tables");
    // Fatal, because the table is then taken with at(0), which needs one to be there.
    ASSERT_EQ(tables.count(), 1u);
    const Poker::CTableInfo mixed = tables.at(0);
    EXPECT_EQ(mixed.m_potType, 'F');
    EXPECT_EQ(std::string(mixed.m_mixedGameTypeName.c_str()), "HOS");
    // The client below only watches and does not sit down. The hands it waits for must come from
    // players already at the table, which takes two at least.
    EXPECT_GE(mixed.m_plrs, 2u);

    // Table states are read on a second connection, to the game port. The lobby connection above
    // served to find the table and its id.
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", mixed.m_tableId);
    game->send(select);
    Poker::CClientGameState dealt;
    // The predicate both tests and captures: it copies each GameState it looks at into dealt
    // before judging it. Once the wait succeeds, dealt is the state that was accepted, and the
    // checks below can use it directly.
    const Message state = game->waitFor(
        [&](const Poker::CMessage& m)
        {
            if (m.type().name() != "GameState")
                return false;
            dealt = m.get<Poker::CClientGameState>("gameState");
            // States that show no dealt hand yet are let go by: those of another table, those with
            // a game id of 0, and those that still name '#' instead of a game. Without this the
            // first state after SelectTable could end the wait too early.
            return dealt.m_tableId == mixed.m_tableId && dealt.m_gameId != 0 && dealt.m_gameType != '#';
        });
    ASSERT_TRUE(state) << "no state of the mixed table";
    // The states must name one of the games in the mix, and which one depends on the moment of
    // joining, so all three pass. The letters are not those of the name HOS, so the name cannot be
    // used to check them.
    EXPECT_TRUE(dealt.m_gameType == 'H' || dealt.m_gameType == 'P' || dealt.m_gameType == 'S')
        << dealt.m_gameType;
    EXPECT_EQ(dealt.m_potType, 'F');
    EXPECT_EQ(dealt.m_mixedBatchSize, 3u);
    // The position in the run counts from 1, so with a batch of 3 the values 1, 2 and 3 are valid.
    // The watcher joins at an unknown hand, hence a range and not a fixed value.
    EXPECT_GE(dealt.m_mixedBatchIdx, 1u);
    EXPECT_LE(dealt.m_mixedBatchIdx, 3u);
}

TEST_F(Requests, TournamentListsSeparateScheduledFromSitAndGo)
{
    auto client = loggedIn(kPlayer);
    // -1 is the client's "all types", as 0.
    const std::map<int, std::size_t> expected = {{-1, 9}, {0, 9}, {'S', 4}, {'G', 5}};
    // The counts also tie the lists together: 4 of type 'S' and 5 of type 'G' make the 9 of the
    // full list, so the room holds tournaments of no third type.
    for (const auto& [type, count] : expected)
    {
        auto ask = client->make("GetTournamentsList");
        ask->set<int>("tournamentType", type);
        const Message list = client->waitForReply(client->send(ask));
        ASSERT_TRUE(list);
        const auto& tournaments = list->elements<Poker::CTournamentInfo>("tournaments");
        EXPECT_EQ(tournaments.count(), count);
        // The condition on type keeps the loop from running for -1 and 0, where the entries have
        // no common type to compare with. For 'S' it runs 4 times and for 'G' 5 times.
        for (std::size_t i = 0; i < tournaments.count() && type > 0; ++i)
            EXPECT_EQ(tournaments.at(i).m_tournamentType, type);
    }
}

TEST_F(Requests, LobbyChatReachesEveryLoggedInPlayerWithItsAuthor)
{
    auto speaker = loggedIn(kPlayer);
    auto listener = loggedIn(kOther);
    // Connected but not logged in, and opened before the line is spoken. A connection made
    // afterwards would miss the line in any case and prove nothing.
    auto anonymous = openLobby(*s_room);

    auto chat = speaker->make("Chat");
    chat->set<unsigned int>("tableId", 0);
    Poker::CChatMessageInfo line;
    line.m_message = "good luck all";
    // The speaker sets text and color but neither author nor creation time. The author and time
    // found in the lines heard below are therefore the room's work.
    line.m_mColor = "#336699";
    chat->append("chatMessage", line);
    const Message result = speaker->waitForReply(speaker->send(chat));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get<int>("resultCode"), 0);

    // The speaker is in the list on purpose: the room sends the line back to its author as well,
    // apart from the Result that answers the request.
    for (Client* client : {speaker.get(), listener.get()})
    {
        const Message heard = client->waitForType("Chat");
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->get<unsigned int>("tableId"), 0u);
        const auto& lines = heard->elements<Poker::CChatMessageInfo>("chatMessage");
        ASSERT_EQ(lines.count(), 1u);
        EXPECT_EQ(lines.at(0).m_message, CStringUtf8("good luck all"));
        EXPECT_EQ(lines.at(0).m_author, CStringUtf8("player"));
        EXPECT_EQ(lines.at(0).m_mColor, CStringUtf8("#336699"));
        // The value changes with every run, so its length is checked and not its content. An
        // unfilled time would fail here.
        EXPECT_EQ(lines.at(0).m_creationTime.size(), 19u);
    }
    // The fence gives the absence check an end. It judges the messages that came in before the
    // fence's reply and does not have to wait for a time-out.
    for (const auto& m : anonymous->drainWithFence())
        EXPECT_NE(m->type().name(), CStringUtf8("Chat"));
}

// Each half breaks one condition and keeps the other. The first sends a proper line without a
// login, the second logs in and sends no line, so each refusal can have but one of the two causes.
TEST_F(Requests, ChatIsRefusedBeforeLoginAndForEmptyLines)
{
    auto anonymous = openLobby(*s_room);
    auto chat = anonymous->make("Chat");
    Poker::CChatMessageInfo line;
    line.m_message = "hi";
    chat->append("chatMessage", line);
    const Message refused = anonymous->waitForReply(anonymous->send(chat));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get<int>("resultCode"), 1);

    auto player = loggedIn(kPlayer);
    const Message empty = player->waitForReply(player->send("Chat"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->get<int>("resultCode"), 1);
}

// Pings need no login, since the client is merely connected. All five go out before the first
// reply is awaited, so the room has to answer each by its id even when several are under way.
TEST_F(Requests, EveryPingIsAnsweredWithResult0)
{
    auto client = openLobby(*s_room);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(client->send("ClientPing"));
    // Replies are fetched by id, so one ping answered twice and another not at all would fail
    // here, although the number of replies were right.
    for (std::uint32_t id : ids)
    {
        const Message reply = client->waitForReply(id);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->type().name(), CStringUtf8("Result"));
        EXPECT_EQ(reply->get<int>("resultCode"), 0);
    }
}

// A generated room loads the lobby as a large room does.
TEST(LargeRoom, GeneratedListsAreCompleteAndRepeatable)
{
    // Holds the table ids of each run in the order the lists gave them. The comparison after the
    // loop thus covers the order of the tables as well as their ids.
    std::vector<std::vector<std::uint32_t>> runs;
    for (int run = 0; run < 2; ++run)
    {
        // Made inside the loop, so the first room is gone before the second starts. The second
        // must then generate its lists again, with nothing but the seed in common.
        Room room({"--tables", "20000", "--tournaments", "2000", "--seed", "7"});
        auto client = openLobby(room);
        const Message state = client->waitForReply(client->send("GetLobbyState"));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->get<int>("activeTables"), 20000);
        EXPECT_EQ(state->get<int>("activeTournaments"), 2000);

        std::vector<std::uint32_t> ids;
        // Asking type by type splits the tables into lists small enough for one answer. These
        // twelve types have to cover every generated table, or the count of ids below falls short
        // of 20000.
        for (int gameType : {'H', 'O', 'P', 'X', 'G', 'S', 'T', 'R', 'D', 'B', 'J', '6'})
        {
            auto ask = client->make("GetTablesList");
            ask->set<int>("gameType", gameType);
            const Message list = client->waitForReply(client->send(ask));
            ASSERT_TRUE(list);
            // A list that is too large comes back as a Result, as shown below, and that type is
            // not one to read tables from. The name is therefore checked before the elements are.
            ASSERT_EQ(list->type().name(), CStringUtf8("TablesList"));
            const auto& tables = list->elements<Poker::CTableInfo>("tables");
            for (std::size_t i = 0; i < tables.count(); ++i)
                ids.push_back(tables.at(i).m_tableId);
        }
        // The set drops repeated ids, so reaching 20000 takes that many different tables. Two
        // tables sharing an id would leave it at 19999.
        EXPECT_EQ(std::set<std::uint32_t>(ids.begin(), ids.end()).size(), 20000u);

        // All 20000 at once do not fit one answer: the request fails at once rather than never.
        auto all = client->make("GetTablesList");
        all->set<int>("gameType", 0);
        const Message whole = client->waitForReply(client->send(all));
        ASSERT_TRUE(whole);
        ASSERT_EQ(whole->type().name(), CStringUtf8("Result"));
        EXPECT_EQ(whole->get<int>("resultCode"), 1);

        // The 2000 tournaments do fit one answer, so here type 0 may ask for all of them at once.
        auto ask = client->make("GetTournamentsList");
        ask->set<int>("tournamentType", 0);
        const Message tournaments = client->waitForReply(client->send(ask));
        ASSERT_TRUE(tournaments);
        ASSERT_EQ(tournaments->type().name(), CStringUtf8("TournamentsList"));
        EXPECT_EQ(tournaments->elements<Poker::CTournamentInfo>("tournaments").count(), 2000u);
        runs.push_back(ids);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A list of more records than one answer carries is refused by name, even when its bytes would
// fit a frame; the connection stays and serves the next request.
TEST(LargeRoom, AListOverTenThousandRecordsIsRefusedAndTheConnectionStays)
{
    // The 11000 tables lie just above the limit of 10000 records. This way the refusal comes from
    // the number of records and not from the size of the message.
    Room room({"--tables", "11000", "--tournaments", "10", "--seed", "3"});
    auto client = openLobby(room);
    auto all = client->make("GetTablesList");
    all->set<int>("gameType", 0);
    const Message whole = client->waitForReply(client->send(all));
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->type().name(), CStringUtf8("Result"));
    EXPECT_EQ(whole->get<int>("resultCode"), 1);
    // The text names the actual count beside the limit, so it changes with the --tables value
    // above.
    EXPECT_EQ(whole->get<CStringUtf8>("text"),
              CStringUtf8("the list holds 11000 tables, more than the 10000 records one answer carries"));

    // The same client asks again for one type only, which stays below the limit. Getting a list
    // here shows that the refusal did not end the connection.
    auto some = client->make("GetTablesList");
    some->set<int>("gameType", 'H');
    const Message list = client->waitForReply(client->send(some));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->type().name(), CStringUtf8("TablesList"));
    EXPECT_GT(list->elements<Poker::CTableInfo>("tables").count(), 0u);
}

} // namespace
