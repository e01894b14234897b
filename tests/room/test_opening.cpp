// The start of a connection: version, statistics, configuration, the app server, reconnects.
#include "roomtestsupport.h"

#include "records/money/ccurrencyinfo.h"
#include "records/room/ccountryinfo.h"
#include "records/room/clobbystatdetail.h"
#include "records/room/cserverinfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace
{

// Copies a string field into a std::string, so that it can be compared with a file's contents and
// searched with find.
std::string text(const Poker::CMessage& m, const char* field)
{
    return m.get<CStringUtf8>(field).c_str();
}

// All tests of this suite talk to one room, so each opens its own connections and must leave the
// room as the next expects it. The conversation log is shared too and holds the lines of earlier
// tests.
class Opening : public ::testing::Test
{
protected:
    // The room's own anti-bot pace (the harness switches the prompt off otherwise), so that the
    // configuration it sends is the reference file.
    static void SetUpTestSuite() { s_room = new Room({"--antibot-prompts", "1"}); }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
    }
    // Static because gtest makes a new fixture object for each test, while SetUpTestSuite and
    // TearDownTestSuite run once, without one.
    static Room* s_room;
};

Room* Opening::s_room = nullptr;

TEST_F(Opening, LobbyAnswersTheVersionThenSendsStateAndTheReferenceConfiguration)
{
    Client client(s_room->caPem(), s_room->lobbyPort());
    ASSERT_TRUE(client.waitConnected()) << client.closeError();
    // The ids returned by the sends are kept because an answer names its request in srcMsgId.
    const std::uint32_t version = client.sendVersion();
    // The client's own start requests follow at once, before any answer.
    const std::uint32_t currencies = client.send("GetCurrencyList");
    const std::uint32_t rates = client.send("GetCurrencyExchangeRateList");
    auto label = client.make("SetDeviceLabel");
    label->set("deviceLabel", "{\"device_id\":\"test\"}");
    const std::uint32_t labelId = client.send(label);
    const std::uint32_t countries = client.send("GetCountries");

    // The fence is a request of its own, sent after the others; once it is answered, everything
    // the room sent before that answer is here. The fence's answer is not part of the list.
    const std::vector<Message> opening = client.drainWithFence();
    std::vector<std::string> types;
    for (const auto& m : opening)
        types.push_back(m->type().name().c_str());
    const std::vector<std::string> expected = {
        "Result", "LobbyState", "ConfigureClient", "CurrencyList", "CurrencyExchangeRateList",
        "Result", "Countries"};
    // An ASSERT, since the checks below index up to opening[6] and would read past the end of a
    // shorter list.
    ASSERT_EQ(types, expected);

    EXPECT_EQ(opening[0]->get<unsigned int>("srcMsgId"), version);
    EXPECT_EQ(opening[0]->get<int>("resultCode"), 0);
    // The fixture passes neither --tables nor --tournaments, so these two numbers have to follow
    // any change of what the room opens without them.
    EXPECT_EQ(opening[1]->get<int>("activeTables"), 24);
    EXPECT_EQ(opening[1]->get<int>("activeTournaments"), 9);

    const Poker::CMessage& configure = *opening[2];
    // Both texts are compared whole with the files in the source tree: an edit of the data needs
    // no change here, but a single byte altered on the way to the client fails.
    EXPECT_EQ(text(configure, "convertersXML"),
              readFile(sourceFile("localroom/data/configureclient/converters.xml")));
    EXPECT_EQ(text(configure, "miniConfigXML"),
              readFile(sourceFile("localroom/data/configureclient/miniconfig.xml")));
    // The time differs from run to run, so just its length is checked.
    EXPECT_EQ(text(configure, "serverUTCTime").size(), 19u);

    // The four requests are answered in the order they were sent, each with its own id, although
    // none waited for the one before.
    EXPECT_EQ(opening[3]->get<unsigned int>("srcMsgId"), currencies);
    EXPECT_EQ(opening[4]->get<unsigned int>("srcMsgId"), rates);
    EXPECT_EQ(opening[5]->get<unsigned int>("srcMsgId"), labelId);
    EXPECT_EQ(opening[6]->get<unsigned int>("srcMsgId"), countries);
    EXPECT_GE(opening[3]->elements<Poker::CCurrencyInfo>("currencies").count(), 2u);
    EXPECT_GE(opening[6]->elements<Poker::CCountryInfo>("countries").count(), 2u);
}

// The currencies' names in the language the connection announced, asked again after a change of
// language; their keys, codes and formats stay the same.
TEST_F(Opening, TheCurrencyNamesComeInTheLanguageTheClientAnnounced)
{
    struct Case
    {
        const char* locale;
        std::map<std::string, std::string> names; // ISO code to name
    };
    // The order of the rows matters: German comes between two English rows, so the last row proves
    // that the connection can change back. An empty locale gives the English names.
    const Case cases[] = {
        {"",
         {{"USD", "US Dollar"},
          {"EUR", "Euro"},
          {"PLAY", "Play chips"},
          {"DIA", "Diamonds"},
          {"CHP", "Chips"},
          {"CCH", "Club chips"}}},
        {"de",
         {{"USD", "US-Dollar"},
          {"EUR", "Euro"},
          {"PLAY", "Spielchips"},
          {"DIA", "Diamanten"},
          {"CHP", "Chips"},
          {"CCH", "Clubchips"}}},
        {"en",
         {{"USD", "US Dollar"},
          {"EUR", "Euro"},
          {"PLAY", "Play chips"},
          {"DIA", "Diamonds"},
          {"CHP", "Chips"},
          {"CCH", "Club chips"}}},
    };
    // One connection serves all rows, since it is the change of language on a live connection that
    // is tested.
    Client client(s_room->caPem(), s_room->lobbyPort());
    ASSERT_TRUE(client.waitConnected()) << client.closeError();
    // The aliases as the first row got them; later rows must repeat them.
    std::string alias;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        // The version message is built by hand here to carry the locale, with 135, the protocol
        // version the room accepts.
        auto version = client.make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", c.locale);
        // The answer is awaited before the list is asked for, so the room has dealt with the new
        // language by then.
        ASSERT_TRUE(client.waitForReply(client.send(version)));
        const Message list = client.waitForReply(client.send("GetCurrencyList"));
        ASSERT_TRUE(list);
        const auto& currencies = list->elements<Poker::CCurrencyInfo>("currencies");
        std::map<std::string, std::string> names;
        std::string aliases;
        for (std::size_t i = 0; i < currencies.count(); ++i)
        {
            names[currencies.at(i).m_isoCode.c_str()] = currencies.at(i).m_name.c_str();
            // The comma keeps neighbours apart: "a" and "bc" would otherwise read the same as "ab"
            // and "c". It also makes the string non-empty as soon as one currency is listed, so
            // alias is filled in the first row.
            aliases += std::string(currencies.at(i).m_alias.c_str()) + ",";
        }
        // Whole maps are compared, so a currency too many fails as well as a missing or misnamed
        // one.
        EXPECT_EQ(names, c.names);
        if (alias.empty())
            alias = aliases;
        EXPECT_EQ(aliases, alias);
    }
}

// The country names in the language the connection announced (or the request asks for), asked
// again after a change of language; codes and order stay the same.
TEST_F(Opening, TheCountryNamesComeInTheLanguageTheClientAnnounced)
{
    // announced goes into ClientVersion and asked into GetCountries; the other two are the names
    // expected for DE and AT.
    struct Case
    {
        const char* announced;
        const char* asked;
        const char* germany;
        const char* austria;
    };
    // The last row sets the two against each other: English announced, German asked, and the
    // request wins. In the other rows the request's locale is empty and the announced language
    // counts.
    const Case cases[] = {
        {"", "", "Germany", "Austria"},
        {"de", "", "Deutschland", "Österreich"},
        {"en", "", "Germany", "Austria"},
        {"en", "de", "Deutschland", "Österreich"},
    };
    Client client(s_room->caPem(), s_room->lobbyPort());
    ASSERT_TRUE(client.waitConnected()) << client.closeError();
    std::string codes;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.announced) + "/" + c.asked);
        auto version = client.make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", c.announced);
        ASSERT_TRUE(client.waitForReply(client.send(version)));
        auto ask = client.make("GetCountries");
        ask->set("locale", c.asked);
        const Message list = client.waitForReply(client.send(ask));
        ASSERT_TRUE(list);
        const auto& countries = list->elements<Poker::CCountryInfo>("countries");
        std::map<std::string, std::string> names;
        std::string order;
        for (std::size_t i = 0; i < countries.count(); ++i)
        {
            names[countries.at(i).m_isoCode.c_str()] = countries.at(i).m_name.c_str();
            order += std::string(countries.at(i).m_isoCode.c_str()) + ",";
        }
        // operator[] adds an empty name for a code that was not sent, so a missing country shows
        // as a failed comparison.
        EXPECT_EQ(names["DE"], c.germany);
        EXPECT_EQ(names["AT"], c.austria);
        if (codes.empty())
            codes = order;
        // The codes must keep their places in every language; a list that moved Austria because it
        // is now called Österreich would fail.
        EXPECT_EQ(order, codes);
    }
}

TEST_F(Opening, WrongProtocolVersionIsRefusedWithCode9AndNothingElse)
{
    Client client(s_room->caPem(), s_room->lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    // 134 is one below the version the room speaks.
    const std::uint32_t version = client.sendVersion(134);
    const std::vector<Message> before = client.drainWithFence();
    // Exactly one message: neither LobbyState nor ConfigureClient may follow the refusal.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]->get<unsigned int>("srcMsgId"), version);
    EXPECT_EQ(before[0]->get<int>("resultCode"), 9);
    // The refusal's text has to name the version that would be accepted.
    EXPECT_NE(text(*before[0], "text").find("135"), std::string::npos);
}

TEST_F(Opening, LobbyNamesTheAppServerWhichConfiguresTheClientToo)
{
    auto lobby = openLobby(*s_room);
    auto ask = lobby->make("GetGameServer");
    ask->set<int>("gameType", 0);
    const Message reply = lobby->waitForReply(lobby->send(ask));
    ASSERT_TRUE(reply);
    // The type is settled before the info field is read, as a refusal would be a message of
    // another type.
    ASSERT_EQ(reply->type().name(), CStringUtf8("GameServer"));
    const auto& info = reply->get<Poker::CServerInfo>("info");
    EXPECT_TRUE(info.m_isAppServer);
    EXPECT_EQ(info.m_host, CStringUtf8("127.0.0.1"));
    EXPECT_EQ(static_cast<int>(info.m_port), s_room->appPort());
    EXPECT_TRUE(info.servesGameType('H'));
    EXPECT_TRUE(info.servesGameType('O'));

    // The port comes from the reply, so the second connection goes where a client would be sent.
    Client app(s_room->caPem(), static_cast<int>(info.m_port));
    ASSERT_TRUE(app.waitConnected()) << app.closeError();
    const std::uint32_t version = app.sendVersion();
    const std::vector<Message> opening = app.drainWithFence();
    // Two messages, not the lobby's three: the app server sends no LobbyState after accepting the
    // version.
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0]->get<unsigned int>("srcMsgId"), version);
    EXPECT_EQ(opening[1]->type().name(), CStringUtf8("ConfigureClient"));
}

TEST_F(Opening, EveryReconnectGetsStateAndConfigurationAgain)
{
    for (int round = 0; round < 3; ++round)
    {
        // The client lives for one round, so its connection is gone before the next round opens
        // another.
        Client client(s_room->caPem(), s_room->lobbyPort());
        ASSERT_TRUE(client.waitConnected());
        client.sendVersion();
        ASSERT_TRUE(client.waitForType("LobbyState")) << "round " << round;
        ASSERT_TRUE(client.waitForType("ConfigureClient")) << "round " << round;
    }
}

TEST_F(Opening, AClientThatTrustsAnotherAuthorityIsRefused)
{
    // An authority of the test's own, not the one whose certificate s_room->caPem() returns.
    const nettest::TestPki& pki = nettest::TestPki::instance();
    Client stranger(pki.ca.certPem, s_room->lobbyPort());
    EXPECT_FALSE(stranger.waitConnected());
    // The reason is checked too; otherwise a room that was not listening at all would pass this
    // test.
    EXPECT_NE(stranger.closeError().find("certificate"), std::string::npos) << stranger.closeError();
}

TEST_F(Opening, ABadFrameFromAClientDropsOnlyThatConnection)
{
    Client bad(s_room->caPem(), s_room->lobbyPort());
    ASSERT_TRUE(bad.waitConnected());
    // Four zero bytes, which the room reads as a message size of zero, as the log line awaited
    // below says.
    bad.sendRaw(std::string(4, '\0'));
    EXPECT_TRUE(bad.waitClosed());
    EXPECT_TRUE(s_room->waitForConversation("read: Binary message size is zero"));

    // A new connection after the bad one must still log in to the lobby and get its ping answered,
    // which shows that the room itself kept running.
    auto good = openLobby(*s_room);
    EXPECT_TRUE(good->waitForReply(good->send("ClientPing")));
}

} // namespace

namespace
{

// The conversation log: one line for every message in and out, in the order they passed.
TEST(Conversation, LogsEveryMessageInAndOutInOrder)
{
    // A room of its own, not the suite's: the pattern below wants connection 1, and the log may
    // hold no other test's messages.
    Room room;
    Client client(room.caPem(), room.lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    client.sendVersion();
    client.send("GetCountries");
    client.drainWithFence();
    // The log is waited for, since a message may reach the client before its line can be read.
    ASSERT_TRUE(room.waitForConversation("\"dir\":\"out\",\"type\":\"Countries\""));
    ASSERT_TRUE(room.waitForConversation("\"dir\":\"in\",\"type\":\"ClientPing\""));
    // The fence's answer is the last line written for this connection.
    ASSERT_TRUE(nettest::pumpUntil(
        [&]
        {
            const std::string log = room.conversation();
            // The version's Result is in the log early, so finding one is not enough: the last
            // Result must come after the last ping.
            return log.rfind("\"type\":\"Result\"") > log.rfind("\"type\":\"ClientPing\"");
        },
        {}, kLimit));

    std::vector<std::string> passed;
    std::istringstream lines(room.conversation());
    std::string line;
    // The pattern relies on these fields standing side by side in this order; lines that do not
    // match are left out of passed but must still look like an object.
    const std::regex message("\"conn\":1,\"role\":\"lobby\",\"dir\":\"(in|out)\",\"type\":\"([A-Za-z]+)\"");
    while (std::getline(lines, line))
    {
        std::smatch m;
        if (std::regex_search(line, m, message))
            passed.push_back(m[1].str() + " " + m[2].str());
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
    }
    // How reads and writes interleave depends on timing; each direction keeps its order, and every
    // answer follows its request.
    std::vector<std::string> in;
    std::vector<std::string> out;
    // rfind with position 0 tests whether the entry starts with "in "; the conditional then picks
    // the list to append to.
    for (const std::string& p : passed)
        (p.rfind("in ", 0) == 0 ? in : out).push_back(p);
    EXPECT_EQ(in, (std::vector<std::string>{"in ClientVersion", "in GetCountries", "in ClientPing"}));
    EXPECT_EQ(out, (std::vector<std::string>{"out Result", "out LobbyState", "out ConfigureClient",
                                             "out Countries", "out Result"}));
    // The place of an entry's first occurrence, or passed.size() when it is absent. For "out
    // Result" that is the version's answer.
    const auto at = [&](const std::string& entry)
    { return std::find(passed.begin(), passed.end(), entry) - passed.begin(); };
    EXPECT_LT(at("in ClientVersion"), at("out Result"));
    EXPECT_LT(at("in GetCountries"), at("out Countries"));
    // The last entry is the ping's own Result. With eight entries its index is 7, so the ping must
    // be at 6 or before; an absent ping would give 8 and fail.
    EXPECT_LT(at("in ClientPing"), static_cast<long>(passed.size()) - 1);
}

} // namespace

// A room too large to walk its tables for every session's opening still states them all: the
// lines of the lobby's statistics count every table, and its seated players, from the first
// session on and again when asked later.
TEST(LobbyStatistics, ABigRoomCountsEveryTableFromTheFirstSessionOn)
{
    // The fixed seed gives the room the same tables in each run.
    Room room({"--tables", "30000", "--tournaments", "0", "--seed", "7"});
    auto lobby = openLobby(room);
    for (int ask = 0; ask < 2; ++ask)
    {
        const Message state = lobby->waitForReply(lobby->send("GetLobbyState"));
        ASSERT_TRUE(state);
        ASSERT_TRUE(state->type().hasField("lobbyStatDetails"));
        EXPECT_EQ(state->get<int>("activeTables"), 30000);
        const auto& details = state->elements<Poker::CLobbyStatDetail>("lobbyStatDetails");
        // At least two lines, so that the comparison of neighbours below has something to compare.
        ASSERT_GT(details.count(), 1u);
        std::uint64_t tables = 0;
        for (std::size_t i = 0; i < details.count(); ++i)
        {
            tables += details.at(i).m_n_tables;
            if (i > 0)
            {
                // Pairs compare by m_dt first, then by m_mt. Being strict, the check also refuses
                // two lines for the same pair: (1, 2) may be followed by (1, 3) but not by (1, 2).
                EXPECT_LT(std::make_pair(details.at(i - 1).m_dt, details.at(i - 1).m_mt),
                          std::make_pair(details.at(i).m_dt, details.at(i).m_mt))
                    << "lines in order of family and money type";
            }
        }
        // The lines add up to activeTables, so no table is left out and none is counted under two
        // lines.
        EXPECT_EQ(tables, 30000u);
        EXPECT_GT(state->get<int>("playingPlayersEffective"), 0);
        EXPECT_GT(state->get<int>("tablesNonEmpty"), 0);
    }
}
