// Login outcomes against the account file, and what follows a successful login.
#include "roomtestsupport.h"

#include "records/money/ccashinfo.h"
#include "records/player/cplayerlevelinfo.h"

#include <gtest/gtest.h>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace
{

const std::vector<AccountSpec>& accounts()
{
    static const std::vector<AccountSpec> list = {
        {"plain", "open-sesame", "", ""},
        {"inactive", "not-yet", "activation", ""},
        {"twofactor", "second-step", "tfa", "482913"},
        {"resetme", "expired-one", "reset", ""},
    };
    return list;
}

// The client's version message with the language it announces; whether the room answered.
bool announceVersion(Client& client, const char* locale)
{
    Message version = client.make("ClientVersion");
    version->set("clientVersion", "ZudUzivo");
    version->set<unsigned int>("protocolVersion", 135);
    version->set("locale", locale);
    return bool(client.waitForReply(client.send(version)));
}

class Login : public ::testing::Test
{
protected:
    // The cases share one room and one address: their wrong logins are not throttled.
    static void SetUpTestSuite() { s_room = new Room({"--login-free-tries", "0"}, accounts()); }
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
    }
    // The two-step account's login at a game server with its password, no code and that session
    // token; the room's answer, null when none came.
    static Message gameLogin(const std::string& oldAuth)
    {
        Client game(s_room->caPem(), s_room->gamePort());
        if (!game.waitConnected() || !game.waitForReply(game.sendVersion()))
            return nullptr;
        Message login = game.make("Login");
        login->set("login", CStringUtf8("twofactor"));
        login->set("password", CStringUtf8("second-step"));
        login->set("oldAuth", CStringUtf8(oldAuth));
        login->set<int>("tfaType", '_');
        return game.waitForReply(game.send(login));
    }
    static Room* s_room;
};

Room* Login::s_room = nullptr;

struct Attempt
{
    const char* name;
    const char* login;
    const char* password;
    const char* code;
    int expected;
};

// Keeps the test names short and stable.
void PrintTo(const Attempt& c, std::ostream* os)
{
    *os << c.name;
}

class LoginOutcome : public Login, public ::testing::WithParamInterface<Attempt>
{
};

TEST_P(LoginOutcome, AnswersWithTheResultCodeOfTheAccount)
{
    const Attempt& a = GetParam();
    auto client = openLobby(*s_room);
    const std::uint32_t id = sendLogin(*client, a.login, a.password, a.code);
    const Message reply = client->waitForReply(id);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->type().name(), CStringUtf8("Result"));
    EXPECT_EQ(reply->get<int>("resultCode"), a.expected);
    if (a.expected != 2)
    {
        // A refused login gets nothing more (a second factor's delivery came before the answer),
        // and its session stays anonymous.
        std::vector<Message> after = client->drainWithFence();
        if (a.expected == 10 && a.code[0] == '\0')
        {
            ASSERT_EQ(after.size(), 1u);
            EXPECT_EQ(after[0]->type().name(), CStringUtf8("TFALoginDetailsMD"));
            after.clear();
        }
        EXPECT_TRUE(after.empty());
        auto balance = client->make("GetPlayerBalanceWithTableStacks");
        balance->set<int>("moneyType", 'R');
        const Message refused = client->waitForReply(client->send(balance));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->type().name(), CStringUtf8("Result"));
        EXPECT_EQ(refused->get<int>("resultCode"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, LoginOutcome,
    ::testing::Values(Attempt{"Plain", "plain", "open-sesame", "", 2},
                      Attempt{"WrongPassword", "plain", "open-sesamE", "", 3},
                      Attempt{"EmptyPassword", "plain", "", "", 3},
                      Attempt{"UnknownUser", "nobody", "open-sesame", "", 3},
                      Attempt{"LoginIsCaseSensitive", "Plain", "open-sesame", "", 3},
                      Attempt{"Activation", "inactive", "not-yet", "", 7},
                      Attempt{"ActivationNeedsThePasswordFirst", "inactive", "wrong", "", 3},
                      Attempt{"TwoFactorWithoutCode", "twofactor", "second-step", "", 10},
                      Attempt{"TwoFactorWrongCode", "twofactor", "second-step", "482914", 10},
                      Attempt{"TwoFactorRightCode", "twofactor", "second-step", "482913", 2},
                      Attempt{"PasswordReset", "resetme", "expired-one", "", 14}),
    [](const ::testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

TEST_F(Login, SuccessCarriesTheSessionTokenThenThePlayerIdAndUserDetails)
{
    auto client = openLobby(*s_room);
    const std::uint32_t id = sendLogin(*client, "plain", "open-sesame");
    std::vector<Message> answer = client->drainWithFence();
    ASSERT_EQ(answer.size(), 4u);
    ASSERT_EQ(answer[0]->type().name(), CStringUtf8("AuthState"));
    EXPECT_GE(answer[0]->get<CStringUtf8>("auth").size(), 16u);

    EXPECT_EQ(answer[1]->type().name(), CStringUtf8("Result"));
    EXPECT_EQ(answer[1]->get<unsigned int>("srcMsgId"), id);
    EXPECT_EQ(answer[1]->get<int>("resultCode"), 2);
    const std::string playerId = answer[1]->get<CStringUtf8>("text").c_str();
    ASSERT_FALSE(playerId.empty());
    EXPECT_EQ(playerId.find_first_not_of("0123456789"), std::string::npos) << playerId;

    // The room's player levels, which name the level of the details that follow.
    ASSERT_EQ(answer[2]->type().name(), CStringUtf8("PlayerLevels"));
    EXPECT_EQ(answer[2]->elements<Poker::CPlayerLevelInfo>("levels").count(), 2u);
    answer.erase(answer.begin() + 2);
    ASSERT_EQ(answer[2]->type().name(), CStringUtf8("UserDetails"));
    EXPECT_EQ(answer[2]->get<CStringUtf8>("nickName"), CStringUtf8("plain"));
    const auto& cash = answer[2]->elements<Poker::CCashInfo>("cashInfoList");
    ASSERT_GE(cash.count(), 1u);

    // The balance of the first money type, as the client asks for it after the details.
    auto balance = client->make("GetPlayerBalanceWithTableStacks");
    balance->set<int>("moneyType", cash.at(0).m_mt);
    const Message reply = client->waitForReply(client->send(balance));
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->type().name(), CStringUtf8("PlayerBalanceWithTableStacks"));
    EXPECT_EQ(reply->get<long long>("balance"), cash.at(0).m_ma);
    EXPECT_EQ(reply->get<long long>("tableStacks"), 0);
}

TEST_F(Login, TheAppServerLogsInWithoutLobbyMessages)
{
    Client app(s_room->caPem(), s_room->appPort());
    ASSERT_TRUE(app.waitConnected());
    ASSERT_TRUE(app.waitForReply(app.sendVersion()));
    ASSERT_TRUE(app.waitForType("ConfigureClient"));
    const std::uint32_t id = sendLogin(app, "plain", "open-sesame");
    const std::vector<Message> answer = app.drainWithFence();
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0]->get<unsigned int>("srcMsgId"), id);
    EXPECT_EQ(answer[0]->get<int>("resultCode"), 2);
}

// A two-step account logged in at the lobby with its code logs in at a game server on that
// session, with no code; a game server's login with another session or none is asked for the
// code. A wrong code is told as wrong, in words.
TEST_F(Login, AGameServerTakesTheLobbysTwoStepSessionInPlaceOfTheCode)
{
    auto lobby = openLobby(*s_room);
    const Message wrongCode = lobby->waitForReply(sendLogin(*lobby, "twofactor", "second-step", "111111"));
    ASSERT_TRUE(wrongCode);
    EXPECT_EQ(wrongCode->get<int>("resultCode"), 10);
    EXPECT_EQ(std::string(wrongCode->get<CStringUtf8>("text").c_str()),
              "The code of the second factor is wrong.");
    ASSERT_EQ(
        lobby->waitForReply(sendLogin(*lobby, "twofactor", "second-step", "482913"))->get<int>("resultCode"),
        2);
    const Message auth = lobby->waitForType("AuthState");
    ASSERT_TRUE(auth);
    const std::string token = auth->get<CStringUtf8>("auth").c_str();
    const std::pair<std::string, int> cases[] = {{token, 2}, {"", 10}, {std::string(token.size(), '0'), 10}};
    for (const auto& [oldAuth, expected] : cases)
    {
        SCOPED_TRACE(oldAuth.empty() ? "no session" : oldAuth == token ? "the lobby's session" : "another");
        const Message reply = gameLogin(oldAuth);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get<int>("resultCode"), expected);
        if (expected == 10)
            EXPECT_EQ(std::string(reply->get<CStringUtf8>("text").c_str()),
                      "Enter the code of the second factor.");
    }
    // A session that ended holds nothing.
    ASSERT_EQ(lobby->waitForReply(lobby->send("Logout"))->get<int>("resultCode"), 0);
    const Message reply = gameLogin(token);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->get<int>("resultCode"), 10);
}

// The client logs in the app server and the game servers it has open as soon as it reads the
// lobby's answer, with the session token it holds at that moment: a two-step account's token
// comes before that answer, and both kinds of server take it in place of the code.
TEST_F(Login, ServersOpenBeforeATwoStepLoginTakeTheTokenHeldAtTheLobbysAnswer)
{
    auto lobby = openLobby(*s_room);
    struct SServer
    {
        const char* name;
        int port;
    };
    const SServer servers[] = {{"app", s_room->appPort()}, {"game", s_room->gamePort()}};
    std::vector<std::unique_ptr<Client>> open;
    for (const SServer& server : servers)
    {
        open.push_back(std::make_unique<Client>(s_room->caPem(), server.port));
        ASSERT_TRUE(open.back()->waitConnected()) << server.name;
        ASSERT_TRUE(open.back()->waitForReply(open.back()->sendVersion())) << server.name;
    }
    const std::uint32_t id = sendLogin(*lobby, "twofactor", "second-step", "482913");
    std::string held;
    bool answered = false;
    for (const Message& m : lobby->drainWithFence())
    {
        if (answered)
            break;
        if (m->type().name() == CStringUtf8("AuthState"))
            held = m->get<CStringUtf8>("auth").c_str();
        else if (m->type().name() == CStringUtf8("Result") && m->get<unsigned int>("srcMsgId") == id)
        {
            EXPECT_EQ(m->get<int>("resultCode"), 2);
            answered = true;
        }
    }
    ASSERT_TRUE(answered);
    EXPECT_FALSE(held.empty()) << "no session token before the login's answer";
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        SCOPED_TRACE(servers[i].name);
        Message login = open[i]->make("Login");
        login->set("login", CStringUtf8("twofactor"));
        login->set("password", CStringUtf8("second-step"));
        login->set("oldAuth", CStringUtf8(held));
        login->set<int>("tfaType", '_');
        const Message reply = open[i]->waitForReply(open[i]->send(login));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->get<int>("resultCode"), 2) << reply->get<CStringUtf8>("text").c_str();
    }
    EXPECT_EQ(lobby->waitForReply(lobby->send("Logout"))->get<int>("resultCode"), 0);
}

TEST_F(Login, LogoutEndsTheSession)
{
    auto client = openLobby(*s_room);
    ASSERT_TRUE(client->waitForReply(sendLogin(*client, "plain", "open-sesame")));
    const Message out = client->waitForReply(client->send("Logout"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->get<int>("resultCode"), 0);
    const Message again = client->waitForReply(client->send("Logout"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->get<int>("resultCode"), 1);
}

TEST_F(Login, SecretsNeverReachTheConversationLogOrTheAccountFile)
{
    auto client = openLobby(*s_room);
    ASSERT_TRUE(client->waitForReply(sendLogin(*client, "twofactor", "second-step", "482913")));
    const Message auth = client->waitForType("AuthState");
    ASSERT_TRUE(auth);
    const std::string token = auth->get<CStringUtf8>("auth").c_str();
    ASSERT_TRUE(s_room->waitForConversation("\"type\":\"UserDetails\""));
    const std::string log = s_room->conversation();
    const std::string file = readFile(s_room->dir() + "/room.db") + readFile(s_room->dir() + "/room.db-wal");
    for (const std::string& secret :
         {std::string("second-step"), std::string("482913"), token, std::string("open-sesame")})
    {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(log.find("\"type\":\"Login\""), std::string::npos);
    // Not even a first character or the length.
    EXPECT_NE(log.find("password=******\\n"), std::string::npos);
    EXPECT_NE(log.find("tfaAuth=******\\n"), std::string::npos);
    EXPECT_NE(log.find("auth=******\""), std::string::npos);
}

} // namespace

// An unknown name and a known one with a wrong password get the same answer, in each language, so
// a refusal does not tell which names have accounts.
TEST_F(Login, AnUnknownNameAndAWrongPasswordGetTheSameRefusal)
{
    const std::pair<const char*, const char*> languages[] = {
        {"", "wrong nick or password"}, {"de", "Falscher Spielername oder falsches Passwort."}};
    for (const auto& [locale, expected] : languages)
    {
        SCOPED_TRACE(locale);
        std::vector<std::pair<int, std::string>> answers;
        for (const char* login : {"nobody", "plain", "Plain"})
        {
            Client client(s_room->caPem(), s_room->lobbyPort());
            ASSERT_TRUE(client.waitConnected());
            ASSERT_TRUE(announceVersion(client, locale));
            client.drainWithFence(); // the opening messages
            const Message reply = client.waitForReply(sendLogin(client, login, "open-sesamE"));
            ASSERT_TRUE(reply);
            ASSERT_EQ(reply->type().name(), CStringUtf8("Result"));
            answers.emplace_back(reply->get<int>("resultCode"), reply->get<CStringUtf8>("text").c_str());
            // Nothing else comes with either refusal.
            EXPECT_TRUE(client.drainWithFence().empty()) << login;
        }
        for (const auto& answer : answers)
        {
            EXPECT_EQ(answer.first, 3);
            EXPECT_EQ(answer.second, expected);
        }
    }
}

// The room's refusals come in the language the client announced in "ClientVersion" ("de"), in
// English for English, any other or a malformed language.
TEST_F(Login, ARefusalComesInTheLanguageTheClientAnnounced)
{
    const std::pair<const char*, const char*> cases[] = {{"de", "Nicht angemeldet."},
                                                         {"en", "not logged in"},
                                                         {"", "not logged in"},
                                                         {"fr", "not logged in"},
                                                         {"../de", "not logged in"}};
    for (const auto& [locale, text] : cases)
    {
        SCOPED_TRACE(locale);
        Client client(s_room->caPem(), s_room->lobbyPort());
        ASSERT_TRUE(client.waitConnected());
        ASSERT_TRUE(announceVersion(client, locale));
        auto balance = client.make("GetPlayerBalanceWithTableStacks");
        balance->set<int>("moneyType", 'R');
        const Message refused = client.waitForReply(client.send(balance));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->get<int>("resultCode"), 1);
        EXPECT_EQ(std::string(refused->get<CStringUtf8>("text").c_str()), text);
    }
}
