// Lobby services against the room: the lobby's figures and jackpots, the messages its knobs send,
// private tables, finding players and their tables, transfers with the ledger, and styled records.
#include "catalogue/transferrefusals.h"
#include "roomtestsupport.h"

#include "records/game/cpersonaljackpot.h"
#include "records/money/ccashinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/player/cplayerinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/room/clobbystatdetail.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace lobbyservices
{

// These accounts are handed to each room this file starts, and the first field is the nick that
// transfers and look-ups use. No test logs in as bobby: that account is there for the search by
// part of a nick, which has to find it and leave the bots out.
const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kOther{"other", "an0ther", "", ""};
const AccountSpec kBobby{"bobby", "b0bby", "", ""};

// The tests below count on these figures. Tables 1, 3 and 4 have players and table 2 has none,
// table 1 and tournament 101 are the targets of links, and only table 1 and the tournament carry a
// style. A change here shifts the expected lobby figures, Bot1's list of tables and the buy-in
// test, which takes seat 0 of the empty table.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3" style="gold"/>
  <table id="2" name="Empty" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="0"/>
  <table id="3" name="Omaha" game="O" pot="P" money="P" sb="10" bb="20" seats="6" players="2"/>
  <table id="4" name="Stud" game="S" pot="F" money="R" sb="10" bb="20" seats="8" players="4"/>
  <tournament id="101" name="Sunday" type="S" game="H" pot="U" money="R" buyin="1000" fee="100"
              start="2027-01-03 18:00:00" maxPlayers="100" tableSize="9" style="featured"/>
  <jackpots badBeat="2500000" monteCarloBoard="120000" smart="45000"/>
</room>
)";

// Gives an empty string both when no reply came and when the reply has no text field, so it can be
// streamed into a failure message without a check first.
std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<CStringUtf8>("text").c_str() : std::string();
}

// Gives -1 when no reply came or when it is not a Result, so a comparison with 0 fails in both
// cases instead of reading a field the message lacks.
int code(const Message& m)
{
    return m && m->type().name() == CStringUtf8("Result") ? m->get<int>("resultCode") : -1;
}

// Waits for the answer to this very request, by the id that send returns, so messages the room
// sends on its own are not mistaken for it. The result tests false when no answer came, and
// callers check that before they use it.
Message ask(Client& client, Message request)
{
    return client.waitForReply(client.send(request));
}

// Throws when the reply is missing or of another type. An ASSERT macro cannot be used in a
// function that returns a value, and gtest reports the exception as a failure of the running test.
long long balance(Client& lobby, int moneyType)
{
    auto m = lobby.make("GetPlayerBalanceWithTableStacks");
    m->set<int>("moneyType", moneyType);
    const Message reply = ask(lobby, std::move(m));
    if (!reply || reply->type().name() != CStringUtf8("PlayerBalanceWithTableStacks"))
        throw std::runtime_error("no balance");
    return reply->get<long long>("balance");
}

// The rows come in the ledger's order, oldest first: callers take the newest from the back and the
// opening balance from the front. With no money types the request carries an empty list, and rows
// such as the 'f' one of a received transfer are still returned.
std::vector<Poker::CTransHistoryRec> transactions(Client& lobby, std::vector<int> moneyTypes)
{
    auto m = lobby.make("GetTransactions");
    for (int t : moneyTypes)
        m->append<int>("moneyTypes", t);
    const Message reply = ask(lobby, std::move(m));
    if (!reply || reply->type().name() != CStringUtf8("Transactions"))
        throw std::runtime_error("no transactions");
    std::vector<Poker::CTransHistoryRec> recs;
    const auto& list = reply->elements<Poker::CTransHistoryRec>("recs");
    for (std::size_t i = 0; i < list.count(); ++i)
        recs.push_back(list.at(i));
    return recs;
}

// Copies the records out of the reply, so the vector stays valid after the message is gone and can
// be looped over directly. The request sends 0 as the game type instead of a game's letter, and
// callers pick their table by its id.
std::vector<Poker::CTableInfo> tables(Client& client)
{
    auto m = client.make("GetTablesList");
    m->set<int>("gameType", 0);
    const Message reply = ask(client, std::move(m));
    if (!reply || reply->type().name() != CStringUtf8("TablesList"))
        throw std::runtime_error("no tables list");
    std::vector<Poker::CTableInfo> result;
    const auto& list = reply->elements<Poker::CTableInfo>("tables");
    for (std::size_t i = 0; i < list.count(); ++i)
        result.push_back(list.at(i));
    return result;
}

// Returns the whole message, as callers read both the jackpot fields and the list of details from
// it. The type is checked here, so they can read those without a check of their own.
Message lobbyState(Client& client)
{
    Message reply = client.waitForReply(client.send("GetLobbyState"));
    if (!reply || reply->type().name() != CStringUtf8("LobbyState"))
        throw std::runtime_error("no lobby state");
    return reply;
}

// Gives each test a room process of its own, with a fresh ledger and a control file that starts
// without knobs. A test logs its clients in, writes knobs to the control file, waits until the
// room's conversation log shows them, and then looks at what the clients received. Clients have to
// be connected before the knob is set when the test expects a message that the knob sends.
class LobbyServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string file = m_dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        m_control = m_dir.file("control");
        // The control file exists before the room starts, and its one line is a comment, so no
        // knob is in force until a test calls knobs().
        nettest::writeFile(m_control, "# nothing yet\n");
        m_room =
            std::make_unique<Room>(std::vector<std::string>{"--room", file, "--control", m_control,
                                                            "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
                                   std::vector<AccountSpec>{kPlayer, kOther, kBobby});
    }

    // Sets the control file's knobs and waits until the room has read them.
    void knobs(const std::string& lines, const std::string& logged)
    {
        // A test that adds a knob later passes the earlier lines again along with the new one, as
        // in the chat and jackpot award tests.
        nettest::writeFile(m_control, lines);
        // The text waited for has to be one that only the new knob logs; text already in the log
        // could end the wait before the room has read the new lines. With several knobs in one
        // call, the tests wait for the last one. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(m_room->waitForConversation(logged)) << logged;
    }

    // The flag is true together with the lobby port. Tests that need a connection to a table call
    // loggedInClient themselves, with the game port and false.
    std::unique_ptr<Client> lobby(const AccountSpec& account)
    {
        return loggedInClient(*m_room, m_room->lobbyPort(), true, account);
    }

    // Members are destroyed in reverse order, so the room, declared last, goes before the
    // directory that holds its room file and control file. Keep this order.
    nettest::TempDir m_dir;
    std::string m_control;
    std::unique_ptr<Room> m_room;
};

TEST_F(LobbyServices, TheLobbyStateCarriesTheFiguresAndJackpotsAndAKnobChangesAJackpot)
{
    auto client = lobby(kPlayer);
    Message state = lobbyState(*client);
    EXPECT_EQ(state->get<long long>("badBeatJackpot"), 2500000);
    EXPECT_EQ(state->get<long long>("monteCarloBoardJackpot"), 120000);
    EXPECT_EQ(state->get<long long>("smartJackpot"), 45000);
    // Per game family and money type: tables, players and their countries.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> figures;
    const auto& details = state->elements<Poker::CLobbyStatDetail>("lobbyStatDetails");
    for (std::size_t i = 0; i < details.count(); ++i)
    {
        const Poker::CLobbyStatDetail& d = details.at(i);
        // The key is the game family with the money type, so the two real-money hold'em tables
        // share one entry.
        figures[{d.m_dt, d.m_mt}] = {d.m_n_tables, d.m_n_players, d.m_n_countries};
    }
    // Worked out from the room file: {1, 'R'} is tables 1 and 2, with 3 + 0 players; {2, 'P'} is
    // table 3 with its 2 players; {4, 'R'} is table 4 with its 4. The number of countries equals
    // the number of players in each entry, so no two players counted together share a country.
    const std::map<std::pair<int, int>, std::vector<std::uint32_t>> expected = {
        {{1, 'R'}, {2, 3, 3}}, {{2, 'P'}, {1, 2, 2}}, {{4, 'R'}, {1, 4, 4}}};
    EXPECT_EQ(figures, expected);

    // Two of the three jackpots are changed in one write. The third has no knob here and must keep
    // the 120000 of the room file.
    knobs("jackpot@badbeat:999\njackpot@smart:7\n", "jackpot@smart:7");
    state = lobbyState(*client);
    EXPECT_EQ(state->get<long long>("badBeatJackpot"), 999);
    EXPECT_EQ(state->get<long long>("monteCarloBoardJackpot"), 120000);
    EXPECT_EQ(state->get<long long>("smartJackpot"), 7);
}

TEST_F(LobbyServices, LobbyCustomTextsOfBothTypesCarryTheirLinks)
{
    auto client = lobby(kPlayer);
    knobs("lobby-text@1911\nlobby-text@1912\n", "lobby-text@1912");
    // The two messages may arrive in either order, so their types are collected in a set. The same
    // type twice would leave one element and fail the comparison at the end.
    std::set<int> types;
    for (int i = 0; i < 2; ++i)
    {
        const Message m = client->waitForType("LobbyCustomTextMessage");
        ASSERT_TRUE(m);
        types.insert(m->get<int>("type"));
        const std::string xml = m->get<CStringUtf8>("message").c_str();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the text begins with the element.
        EXPECT_EQ(xml.rfind("<text ", 0), 0u) << xml;
        // The words inside the links are the names from the room file, which shows that the room
        // looks the ids up and does not send a fixed text.
        EXPECT_NE(xml.find("<link type=\"tournament\" id=\"101\">Sunday</link>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<link type=\"table\" id=\"1\">Holdem</link>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<link type=\"cashier\">"), std::string::npos) << xml;
    }
    EXPECT_EQ(types, (std::set<int>{1911, 1912}));
}

TEST_F(LobbyServices, ACustomTextLinksATournamentATableTheCashierAndAWebPage)
{
    auto client = lobby(kPlayer);
    knobs("custom-text\n", "custom-text");
    const Message m = client->waitForType("CustomTextMessage");
    ASSERT_TRUE(m);
    // Table id 0 means that the text belongs to no table; the gold hand's messages, which use the
    // same message type, carry their table's id.
    EXPECT_EQ(m->get<unsigned int>("tableId"), 0u);
    const std::string html = m->get<CStringUtf8>("message").c_str();
    for (const char* link :
         {"poker://tournament/101/", "poker://table/1/", "poker://cashier/", "href=\"https://"})
        EXPECT_NE(html.find(link), std::string::npos) << link << " in " << html;
}

// The client has to watch the table before the knob is set, as the messages go to the table's
// watchers. Hence the wait for GoToTable first.
TEST_F(LobbyServices, TheGoldHandReachesTheTablesWatchersWithItsWinText)
{
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", 1);
    ASSERT_EQ(ask(*game, std::move(select))->type().name(), CStringUtf8("GoToTable"));
    knobs("gold-hand@1\n", "gold-hand@1");
    const Message scenario = game->waitForType("CustomTextMessage");
    ASSERT_TRUE(scenario);
    EXPECT_EQ(scenario->get<int>("type"), 1601);
    EXPECT_EQ(scenario->get<unsigned int>("tableId"), 1u);
    EXPECT_FALSE(scenario->get<CStringUtf8>("message").empty());
    // Each wait takes its message out of those received, so this second wait for the same type
    // gives the next one. The order is part of the check: 1601 has to come first and 1610 after
    // it.
    const Message won = game->waitForType("CustomTextMessage");
    ASSERT_TRUE(won);
    EXPECT_EQ(won->get<int>("type"), 1610);
    EXPECT_EQ(won->get<unsigned int>("tableId"), 1u);
    EXPECT_NE(std::string(won->get<CStringUtf8>("message").c_str()).find("Holdem"), std::string::npos);
}

TEST_F(LobbyServices, AJackpotAwardReachesTheTablesWatchers)
{
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", 1);
    ASSERT_EQ(ask(*game, std::move(select))->type().name(), CStringUtf8("GoToTable"));
    knobs("jackpot-won@1\n", "jackpot-won@1");
    const Message won = game->waitForType("JackpotAwarded");
    ASSERT_TRUE(won);
    EXPECT_EQ(won->get<unsigned int>("tableId"), 1u);
    // The text names the table, and "Holdem" is the name of table 1 in the room file.
    EXPECT_NE(std::string(won->get<CStringUtf8>("message").c_str()).find("Holdem"), std::string::npos);
    const auto& shares = won->elements<Poker::CPersonalJackpot>("jackpot");
    ASSERT_EQ(shares.count(), 1u);
    EXPECT_GT(shares.at(0).m_amount, 0);
    // A table the room does not have gets nothing and the room says so.
    knobs("jackpot-won@1\njackpot-won@999\n", "jackpot-won@999: no such open table");
}

// Takes the next Chat message and gives its first line. Since the message is used up, two calls in
// a row give two different chats, in the order they arrived.
Poker::CChatMessageInfo chatLine(Client& client)
{
    const Message m = client.waitForType("Chat");
    if (!m)
        throw std::runtime_error("no chat");
    return m->elements<Poker::CChatMessageInfo>("chatMessage").at(0);
}

TEST_F(LobbyServices, ABotsLineAndARoomMessageWithItsLinksReachTheLobbyChat)
{
    auto client = lobby(kPlayer);
    knobs("bot-chat\n", "bot-chat");
    const Poker::CChatMessageInfo bot = chatLine(*client);
    EXPECT_EQ(std::string(bot.m_author.c_str()).rfind("Bot", 0), 0u) << bot.m_author.c_str();
    EXPECT_NE(bot.m_authorId, 0u);
    EXPECT_FALSE(bot.m_message.empty());

    // The bot's line stays in the file while the second knob is added. The next chat must have
    // author id 0, which is the room's own, so the test would also fail if the bot's line were
    // sent a second time first.
    knobs("bot-chat\nroom-message\n", "room-message");
    const Poker::CChatMessageInfo room = chatLine(*client);
    EXPECT_EQ(room.m_authorId, 0u);
    const std::string message = room.m_message.c_str();
    EXPECT_NE(message.find("<customlink type=\"table\" id=\"1\">"), std::string::npos) << message;
    EXPECT_NE(message.find("<customlink type=\"tournament\" id=\"101\">"), std::string::npos) << message;
}

TEST_F(LobbyServices, TheServerDownKnobTellsTheLobbysClientsOnce)
{
    auto client = lobby(kPlayer);
    knobs("server-down\n", "server-down");
    EXPECT_TRUE(client->waitForType("ServerDown"));
    // The room goes on serving its lobby.
    EXPECT_FALSE(tables(*client).empty());
}

// Creates a real-money hold'em table with blinds of 10 and 20 and six seats. The password travels
// beside the record, not in it, and an empty one makes an open table. A buy-in range of 0 to 0
// leaves the choice to the room. On success the Result has code 0 and its text is the new table's
// id.
Message createTable(Client& client, const std::string& name, const std::string& password,
                    long long minBuyIn = 0, long long maxBuyIn = 0)
{
    auto m = client.make("CreateTable");
    Poker::CTableInfo info;
    info.m_name = CStringUtf8(name);
    info.m_gameType = 'H';
    info.m_potType = 'U';
    info.m_moneyType = 'R';
    info.m_smallBlind = 10;
    info.m_bigBlind = 20;
    info.m_seats = 6;
    info.m_minBuyinAmount = minBuyIn;
    info.m_maxBuyinAmount = maxBuyIn;
    m->set("info", info);
    m->set("password", CStringUtf8(password));
    return ask(client, std::move(m));
}

TEST_F(LobbyServices, APrivateTableIsListedForOthersAndItsPasswordIsCheckedAtSelectTable)
{
    auto creator = lobby(kPlayer);
    const Message made = createTable(*creator, "Our table", "table-pw-7");
    ASSERT_EQ(code(made), 0) << text(made);
    // The text is a number only when the table was made; for a refusal it would be words and stoul
    // would throw. The code is therefore asserted first.
    const auto id = static_cast<std::uint32_t>(std::stoul(text(made)));

    // The list is read by another account than the creator's, so it shows what others see: the
    // table with its private flag and a creator, not a table hidden from them.
    auto other = lobby(kOther);
    bool listed = false;
    for (const Poker::CTableInfo& t : tables(*other))
    {
        if (t.m_tableId != id)
            continue;
        listed = true;
        EXPECT_EQ(t.m_name, CStringUtf8("Our table"));
        EXPECT_TRUE(t.hasFlag(Poker::CTableInfo::flagPrivate));
        EXPECT_NE(t.m_creatorId, 0u);
    }
    EXPECT_TRUE(listed);

    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kOther);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", id);
    select->set("password", "guess");
    const Message refused = ask(*game, std::move(select));
    EXPECT_EQ(code(refused), 1);
    EXPECT_EQ(text(refused), "wrong password for this table");
    // A refused attempt does not spoil the connection: the same client asks again with the right
    // password and is let in.
    select = game->make("SelectTable");
    select->set<unsigned int>("tableId", id);
    select->set("password", "table-pw-7");
    const Message opened = ask(*game, std::move(select));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->type().name(), CStringUtf8("GoToTable"));
    // The password has crossed the wire twice by now, in CreateTable and in SelectTable, and the
    // conversation log must hold neither.
    EXPECT_EQ(m_room->conversation().find("table-pw-7"), std::string::npos);

    // An open table needs no password; a table needs a name.
    EXPECT_EQ(code(createTable(*creator, "Open table", "")), 0);
    EXPECT_EQ(code(createTable(*creator, "", "")), 1);
}

// Joining the wait list of a protected table takes its password too; leaving needs none.
TEST_F(LobbyServices, APrivateTablesWaitListTakesOnlyItsPassword)
{
    auto creator = lobby(kPlayer);
    const Message made = createTable(*creator, "Quiet table", "wait-pw-3");
    ASSERT_EQ(code(made), 0) << text(made);
    const auto id = static_cast<std::uint32_t>(std::stoul(text(made)));
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kOther);
    // Sends one join or leave request on the game connection and gives the answer. Both directions
    // use the same message, told apart by the join flag.
    const auto waitList = [&](bool join, const char* password)
    {
        auto m = game->make("JoinWaitList");
        m->set<unsigned int>("tableId", id);
        m->set<bool>("join", join);
        m->set("password", CStringUtf8(password));
        return ask(*game, std::move(m));
    };
    // An empty password is refused in the same words as a wrong one, so leaving the field blank is
    // no way onto the list.
    for (const char* wrong : {"", "guess"})
    {
        const Message refused = waitList(true, wrong);
        EXPECT_EQ(code(refused), 1) << wrong;
        EXPECT_EQ(text(refused), "wrong password for this table") << wrong;
    }
    EXPECT_EQ(code(waitList(true, "wait-pw-3")), 0);
    // This comes after the successful join, so there is a place on the list to give up.
    EXPECT_EQ(code(waitList(false, "")), 0);
}

// A created table keeps a valid buy-in range of its own, an invalid one becomes 40 to 100 big
// blinds; either way the list's cash figures show the range.
TEST_F(LobbyServices, ACreatedTableListsItsBuyInRange)
{
    struct Case
    {
        long long min, max, listedMin, listedMax;
    };
    // The big blind is 20, so the range the room chooses is 40 * 20 = 800 to 100 * 20 = 2000. No
    // range at all (0 and 0) gets it, and so does 900 to 500, where the minimum is above the
    // maximum. The range of 600 to 1600 is in order and is kept, though 600 is only 30 big blinds.
    const Case cases[] = {{0, 0, 800, 2000}, {600, 1600, 600, 1600}, {900, 500, 800, 2000}};
    auto client = lobby(kPlayer);
    for (const Case& c : cases)
    {
        // All three tables get the same name and each must be accepted, which is why the list is
        // searched by id and not by name.
        const Message made = createTable(*client, "Range table", "", c.min, c.max);
        ASSERT_EQ(code(made), 0) << text(made);
        const auto id = static_cast<std::uint32_t>(std::stoul(text(made)));
        bool listed = false;
        for (const Poker::CTableInfo& t : tables(*client))
        {
            if (t.m_tableId != id)
                continue;
            listed = true;
            EXPECT_EQ(t.m_minBuyinAmount, c.listedMin) << c.min << ".." << c.max;
            EXPECT_EQ(t.m_maxBuyinAmount, c.listedMax) << c.min << ".." << c.max;
            EXPECT_EQ(t.m_minCash, c.listedMin) << c.min << ".." << c.max;
            EXPECT_EQ(t.m_maxCash, c.listedMax) << c.min << ".." << c.max;
        }
        EXPECT_TRUE(listed) << id;
    }
}

// The number after the @ comes back as the result code in place of 0. The same request without the
// knob would succeed, so the unchanged number of tables shows that the refusal comes before a
// table is made.
TEST_F(LobbyServices, TheCreateTableKnobGivesItsCodeAndMakesNoTable)
{
    auto client = lobby(kPlayer);
    const std::size_t before = tables(*client).size();
    knobs("create-table-code@7\n", "create-table-code@7");
    EXPECT_EQ(code(createTable(*client, "Refused", "")), 7);
    EXPECT_EQ(tables(*client).size(), before);
}

TEST_F(LobbyServices, LookUpsFindABotsTablesNoneForAnUnknownNickAndNicksByPart)
{
    auto client = lobby(kPlayer);
    auto byNick = client->make("GetPlayerTablesByNick");
    byNick->set("nick", "Bot1");
    Message found = ask(*client, std::move(byNick));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->type().name(), CStringUtf8("PlayerTables"));
    EXPECT_NE(found->get<unsigned int>("playerId"), 0u);
    std::set<std::uint32_t> ids;
    const auto& list = found->elements<Poker::CTableInfo>("tables");
    for (std::size_t i = 0; i < list.count(); ++i)
        ids.insert(list.at(i).m_tableId);
    // Bot1 sits at every table with bots (the room deals them all).
    EXPECT_EQ(ids, (std::set<std::uint32_t>{1, 3, 4}));
    // One entry index goes with each table in the reply, hence three for the three tables.
    EXPECT_EQ(found->elements<unsigned int>("playerEntryIdxs").count(), 3u);

    // An unknown nick still gets a reply, with player id 0 and an empty list, so a client can tell
    // "not found" from no answer.
    byNick = client->make("GetPlayerTablesByNick");
    byNick->set("nick", "nobody");
    found = ask(*client, std::move(byNick));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->get<unsigned int>("playerId"), 0u);
    EXPECT_EQ(found->elements<Poker::CTableInfo>("tables").count(), 0u);

    auto byPart = client->make("GetPlayersByPartOfNick");
    // The pattern is the start of "bobby" and, if case is ignored, of Bot1 and the other bots too.
    // The exact comparison below therefore also checks that no bot is listed.
    byPart->set("pattern", "bo");
    const Message players = ask(*client, std::move(byPart));
    ASSERT_TRUE(players);
    ASSERT_EQ(players->type().name(), CStringUtf8("PlayerInfoLightList"));
    std::set<std::string> nicks;
    const auto& light = players->elements<Poker::CPlayerInfoLight>("players");
    for (std::size_t i = 0; i < light.count(); ++i)
    {
        nicks.insert(light.at(i).m_nick.c_str());
        EXPECT_NE(light.at(i).m_id, 0u);
    }
    // Accounts only: a transfer to a bot is refused, so the completion never offers one.
    EXPECT_EQ(nicks, (std::set<std::string>{"bobby"}));
}

// The amount is in hundredths, so 1234 is 12.34. The note is the same for each transfer, and the
// ledger test expects it after the other party's nick.
Message transfer(Client& client, const std::string& nick, long long amount, int moneyType)
{
    auto m = client.make("RequestMoneyTransferToPlayer");
    m->set("playerNick", CStringUtf8(nick));
    m->set<long long>("amount", amount);
    m->set<int>("moneyType", moneyType);
    m->set("notes", "for the taxi");
    return ask(client, std::move(m));
}

TEST_F(LobbyServices, ATransferMovesTheAmountAndBothLedgersShowIt)
{
    auto payer = lobby(kPlayer);
    auto payee = lobby(kOther);
    // Both real currencies.
    const long long payerEuro = balance(*payer, 'f');
    const long long payeeEuro = balance(*payee, 'f');
    EXPECT_GT(payerEuro, 0);
    EXPECT_GT(balance(*payer, 'R'), 0);

    ASSERT_EQ(code(transfer(*payer, "other", 1234, 'f')), 0);
    // Real money pays the configured fee on top: 2.5 % of 12.34, rounded.
    const long long fee = 31;
    // The receiver is told at once.
    const Message told = payee->waitForType("UserDetails");
    ASSERT_TRUE(told);
    long long toldEuro = 0;
    const auto& cash = told->elements<Poker::CCashInfo>("cashInfoList");
    // Keeps the value found so far for entries of other currencies. Without an 'f' entry the sum
    // stays 0 and the comparison below fails.
    for (std::size_t i = 0; i < cash.count(); ++i)
        toldEuro = cash.at(i).m_mt == 'f' ? cash.at(i).m_ma : toldEuro;
    EXPECT_EQ(toldEuro, payeeEuro + 1234);
    EXPECT_EQ(balance(*payer, 'f'), payerEuro - 1234 - fee);
    EXPECT_EQ(balance(*payee, 'f'), payeeEuro + 1234);

    // The sender's rows: the transfer naming the receiver, then its fee.
    const auto sent = transactions(*payer, {'f'});
    // Asserted and not just expected, as size() - 2 on an unsigned size would wrap to a huge index
    // with fewer than two rows.
    ASSERT_GE(sent.size(), 2u);
    const Poker::CTransHistoryRec& moved = sent[sent.size() - 2];
    EXPECT_EQ(moved.m_type, 'M');
    EXPECT_EQ(moved.m_amount, -1234);
    EXPECT_EQ(moved.m_moneyType, 'f');
    // Each row holds the balance before (m_bb) and after (m_ba). The rows form a chain: the
    // transfer ends at the opening figure less 1234, and the fee row that follows ends 31 lower.
    EXPECT_EQ(moved.m_bb, payerEuro);
    EXPECT_EQ(moved.m_ba, payerEuro - 1234);
    EXPECT_EQ(std::string(moved.m_notes.c_str()), "other: for the taxi");
    EXPECT_EQ(sent.back().m_type, 612);
    EXPECT_EQ(sent.back().m_amount, -fee);
    EXPECT_EQ(sent.back().m_ba, payerEuro - 1234 - fee);
    EXPECT_EQ(std::string(sent.back().m_notes.c_str()), "other");
    // The request named only 'f', so a row in another currency would mean that the filter was
    // ignored.
    for (const auto& rec : sent)
        EXPECT_EQ(rec.m_moneyType, 'f');
    const auto received = transactions(*payee, {});
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().m_type, 'O');
    EXPECT_EQ(received.back().m_amount, 1234);
    EXPECT_EQ(std::string(received.back().m_notes.c_str()), "player: for the taxi");
    // The payer's row and the payee's row are two entries with ids of their own, not one entry
    // shown to both.
    EXPECT_NE(received.back().m_transactionId, moved.m_transactionId);

    // Play money moves without a fee.
    const long long payerChips = balance(*payer, 'P');
    ASSERT_EQ(code(transfer(*payer, "other", 500, 'P')), 0);
    // At the real-money rate, 500 would cost a fee of about 12, so a fee charged by mistake would
    // show in this figure.
    EXPECT_EQ(balance(*payer, 'P'), payerChips - 500);
}

TEST_F(LobbyServices, RefusedTransfersMoveNothing)
{
    auto payer = lobby(kPlayer);
    auto payee = lobby(kOther);
    const long long payerReal = balance(*payer, 'R');
    const long long payeeReal = balance(*payee, 'R');
    // The rows are counted as well as the balances, because a refused transfer that left a row of
    // 0, or a pair that cancels out, would not change a balance.
    const std::size_t entries = transactions(*payer, {}).size();
    // Each refusal with the code the client words it by.
    struct Refused
    {
        const char* nick;
        long long amount;
        int code;
    };
    // The amounts cover zero, a negative one, and one unit more than the payer has. The other two
    // cases ask for a sum the payer can afford, so only the nick can be the reason for the
    // refusal.
    for (const Refused& r :
         {Refused{"other", 0, Poker::trBadAmount}, Refused{"other", -5, Poker::trBadAmount},
          Refused{"other", payerReal + 1, Poker::trNotEnoughMoney},
          Refused{"nobody", 10, Poker::trUnknownNick}, Refused{"player", 10, Poker::trSelf}})
    {
        const Message reply = transfer(*payer, r.nick, r.amount, 'R');
        EXPECT_EQ(code(reply), r.code) << r.nick << " " << r.amount;
        EXPECT_FALSE(text(reply).empty());
    }
    // Set after the other cases, as this knob refuses a transfer that would otherwise pass: 10 to
    // a known nick, well covered. Set earlier, it could hide the codes checked above.
    knobs("refuse-transfer\n", "refuse-transfer");
    EXPECT_EQ(code(transfer(*payer, "other", 10, 'R')), Poker::trClosed);
    // Checked once at the end, so these figures cover all six refusals together.
    EXPECT_EQ(balance(*payer, 'R'), payerReal);
    EXPECT_EQ(balance(*payee, 'R'), payeeReal);
    EXPECT_EQ(transactions(*payer, {}).size(), entries);
}

TEST_F(LobbyServices, ABuyInAtATableReachesTheLedger)
{
    // The same account is connected twice: the lobby connection reads the balance and the ledger,
    // and the game connection sits down at the table.
    auto lobbyClient = lobby(kPlayer);
    auto game = loggedInClient(*m_room, m_room->gamePort(), false, kPlayer);
    const long long before = balance(*lobbyClient, 'R');
    auto select = game->make("SelectTable");
    // Table 2 has no players in the room file, so seat 0 is free.
    select->set<unsigned int>("tableId", 2);
    ASSERT_TRUE(ask(*game, std::move(select)));
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", 2);
    sit->set<int>("seatIdx", 0);
    sit->set<long long>("cash", 500);
    ASSERT_EQ(code(ask(*game, std::move(sit))), 0);
    const auto recs = transactions(*lobbyClient, {'R'});
    ASSERT_FALSE(recs.empty());
    // Money that leaves the account for the table is a negative amount, and the row starts from
    // the balance read before sitting down.
    EXPECT_EQ(recs.back().m_amount, -500);
    EXPECT_EQ(recs.back().m_bb, before);
    // Typed as a buy-in, naming the table.
    EXPECT_EQ(recs.back().m_type, 'T');
    EXPECT_EQ(std::string(recs.back().m_notes.c_str()), "Empty");
    // The opening balance comes first.
    EXPECT_EQ(recs.front().m_ba, before);
}

TEST_F(LobbyServices, StyledRecordsCarryTheirStyleInTheLists)
{
    auto client = lobby(kPlayer);
    std::map<std::uint32_t, std::string> styles;
    for (const Poker::CTableInfo& t : tables(*client))
        styles[t.m_tableId] = t.m_style.c_str();
    // Table 1 has a style in the room file and table 2 has none, which arrives as an empty string.
    EXPECT_EQ(styles[1], "gold");
    EXPECT_EQ(styles[2], "");
    auto m = client->make("GetTournamentsList");
    m->set<int>("tournamentType", 0);
    const Message list = ask(*client, std::move(m));
    ASSERT_TRUE(list);
    const auto& tournaments = list->elements<Poker::CTournamentInfo>("tournaments");
    ASSERT_EQ(tournaments.count(), 1u);
    EXPECT_EQ(tournaments.at(0).m_style, CStringUtf8("featured"));
}

// Starts a room without a room file, so it checks the content the room has by default and not
// kRoomXml. It is a plain TEST because the fixture would start a room with that file.
TEST(DefaultRoom, TheShippedRoomStylesTwoTablesAndATournamentAndCarriesJackpots)
{
    Room room({}, {kPlayer});
    auto client = loggedInClient(room, room.lobbyPort(), true, kPlayer);
    int styledTables = 0;
    for (const Poker::CTableInfo& t : tables(*client))
        styledTables += t.m_style.empty() ? 0 : 1;
    // An exact count: adding or removing a styled table in the default room means changing this
    // number.
    EXPECT_EQ(styledTables, 2);
    auto m = client->make("GetTournamentsList");
    m->set<int>("tournamentType", 0);
    const Message list = ask(*client, std::move(m));
    ASSERT_TRUE(list);
    int styledTournaments = 0;
    const auto& tournaments = list->elements<Poker::CTournamentInfo>("tournaments");
    for (std::size_t i = 0; i < tournaments.count(); ++i)
        styledTournaments += tournaments.at(i).m_style.empty() ? 0 : 1;
    EXPECT_EQ(styledTournaments, 1);
    const Message state = lobbyState(*client);
    // Only the presence of the jackpots is checked, so their default amounts can change without
    // touching this test.
    EXPECT_GT(state->get<long long>("badBeatJackpot"), 0);
    EXPECT_GT(state->get<long long>("monteCarloBoardJackpot"), 0);
    EXPECT_GT(state->get<long long>("smartJackpot"), 0);
    EXPECT_GT(state->elements<Poker::CLobbyStatDetail>("lobbyStatDetails").count(), 0u);
}

} // namespace lobbyservices
