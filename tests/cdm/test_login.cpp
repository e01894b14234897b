// Logging in against the local room: the answers its account settings give, the account the
// client keeps, the game servers' logins and the hold that keeps requests behind a login.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include "config/valueconverters.h"
#include "logic/fundsformat.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/datetime.h"
#include "lum/logging/cloggingmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cdmtest;
using lum::base::CStringUtf8;

namespace
{

constexpr int tLogin = 4;
constexpr int tConfigureClient = 7;
constexpr int tGetBalance = 282;
constexpr int tNotifyFromServer = 32;

const char* const kPassword = "pw-Secret-91";

std::vector<roomtest::AccountSpec> accounts()
{
    return {{"alice", kPassword, "", ""},
            {"newbie", kPassword, "activation", ""},
            {"guarded", kPassword, "tfa", "424242"},
            {"stale", kPassword, "reset", ""}};
}

const Seen* loginAnswer(const Harness& h, size_t from)
{
    for (size_t i = from; i < h.seen().size(); ++i)
    {
        const Seen& s = h.seen()[i];
        if (s.kind == CNotification::ntResponse && s.secondMessageType == tLogin && s.param("tag") == "lobby")
            return &s;
    }
    return nullptr;
}

size_t received(const roomtest::Room& room, const std::string& role, const std::string& type)
{
    size_t n = 0;
    for (const ConversationLine& l : parseConversation(room.conversation()))
        n += (l.role == role && l.dir == "in" && l.type == type) ? 1 : 0;
    return n;
}

std::shared_ptr<Poker::cdm::CServerCB> appServer(Harness& h)
{
    return h.model().gameServers().findAppServer();
}

struct RefusalCase
{
    const char* name;
    const char* login;
    const char* password;
    int code;
    std::vector<std::string> roomArgs = {};
};

class LoginRefused : public ::testing::TestWithParam<RefusalCase>
{
};

// A refused login leaves the player logged out with the stored login kept; the request queued
// behind the login never goes out and fails at once.
TEST_P(LoginRefused, LeavesThePlayerLoggedOutAndDropsWhatWaited)
{
    roomtest::Room room(GetParam().roomArgs, accounts());
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));

    const size_t from = h.mark();
    h.model().login(GetParam().login, GetParam().password, CStringUtf8(), '_', nullptr);
    h.model().requestBalanceWithTableStacks('R', nullptr);
    ASSERT_TRUE(h.until([&] { return loginAnswer(h, from) != nullptr && !h.model().hasPendingRequests(0); }));
    EXPECT_EQ(loginAnswer(h, from)->resultCode, GetParam().code);

    EXPECT_FALSE(h.model().isAuthorized());
    EXPECT_FALSE(h.model().lobbyServer().isLoginPending());
    EXPECT_FALSE(h.model().lobbyServer().isLoggedIn());
    EXPECT_EQ(h.model().account().playerId(), 0u);
    EXPECT_EQ(h.model().getLogin(), CStringUtf8(GetParam().login));
    EXPECT_EQ(h.count(CNotification::ntAuthorizationStateUpdated, from), 0u);
    EXPECT_EQ(received(room, "lobby", "GetPlayerBalanceWithTableStacks"), 0u);
    EXPECT_EQ(received(room, "app", "Login"), 0u);
    // The next request is not held.
    h.model().requestGameServer(0, nullptr);
    ASSERT_TRUE(h.until([&] { return received(room, "lobby", "GetGameServer") == 2; }));

    // A configuration that comes after the refusal (the app server's, once it connects) does not
    // send the refused credentials again: the player would see the refusal twice.
    const size_t configured = h.mark();
    auto configure = CProtocol::instance().createMessage(nullptr, tConfigureClient);
    const std::string documents = std::string(KAV_TEST_SOURCE_DIR) + "/localroom/data/configureclient/";
    configure->set<CStringUtf8>("convertersXML",
                                CStringUtf8(roomtest::readFile(documents + "converters.xml")));
    configure->set<CStringUtf8>("miniConfigXML",
                                CStringUtf8(roomtest::readFile(documents + "miniconfig.xml")));
    configure->set<CStringUtf8>("serverUTCTime", lum::base::utcNowAsString());
    h.model().lobbyDispatcher().dispatch(h.model().lobbyServer(), *configure);
    ASSERT_TRUE(h.until([&] { return h.count(CNotification::ntReady, configured) > 0; }));
    h.model().requestGameServer(0, nullptr);
    ASSERT_TRUE(h.until([&] { return received(room, "lobby", "GetGameServer") == 3; }));
    EXPECT_EQ(received(room, "lobby", "Login"), 1u);

    // Logging in anew sends the credentials again.
    h.model().login(GetParam().login, GetParam().password, CStringUtf8(), '_', nullptr);
    ASSERT_TRUE(h.until([&] { return received(room, "lobby", "Login") == 2; }));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoginRefused,
    ::testing::Values(RefusalCase{"WrongPassword3", "alice", "nope", 3},
                      RefusalCase{"Activation7", "newbie", kPassword, 7},
                      RefusalCase{"TwoFactor10", "guarded", kPassword, 10},
                      RefusalCase{"UnknownUserAsWrongPassword3", "nobody", kPassword, 3},
                      RefusalCase{"PasswordReset14", "stale", kPassword, 14},
                      // The first wrong password begins the throttle's wait.
                      RefusalCase{"Throttled12", "alice", "nope", 12, {"--login-free-tries", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LoggedIn : public ::testing::Test
{
protected:
    void logIn()
    {
        h.create(room.lobbyPort(), room.caPem());
        lum::base::logging::CLoggingManager::instance().startupBuffer().clear();
        ASSERT_TRUE(h.until([&] { return startedUp(h); }))
            << lum::base::logging::CLoggingManager::instance().startupBuffer().text().c_str();
        from = h.mark();
        h.model().login("alice", kPassword, CStringUtf8(), '_', nullptr);
        h.model().requestBalanceWithTableStacks('R', nullptr);
        ASSERT_TRUE(h.until(
            [&]
            {
                return h.waitFor(CNotification::ntAccountUpdated, from,
                                 [](const Seen& s) { return s.param("tag") == "tableStacks"; }) &&
                       appServer(h) && appServer(h)->isLoggedIn() && !h.model().hasPendingRequests(0);
            }));
    }

    // Feeds the lobby dispatcher a message as if the lobby had sent it.
    void fromLobby(int typeId, int code)
    {
        auto m = CProtocol::instance().createMessage(nullptr, typeId);
        m->set<int>("resultCode", code);
        h.model().lobbyDispatcher().dispatch(h.model().lobbyServer(), *m);
    }

    roomtest::Room room{{}, accounts()};
    Harness h;
    size_t from = 0;
};

TEST_F(LoggedIn, KeepsTheAccountTheTokenAndTheBalances)
{
    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    log.clear();
    logIn();
    const Seen* answer = loginAnswer(h, from);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->resultCode, 2);
    EXPECT_TRUE(h.model().isAuthorized());
    EXPECT_TRUE(h.model().lobbyServer().isLoggedIn());
    EXPECT_FALSE(h.model().lobbyServer().isLoginPending());
    EXPECT_EQ(std::to_string(h.model().account().playerId()), answer->resultText);
    EXPECT_EQ(h.count(CNotification::ntAuthorizationStateUpdated, from), 1u);

    // "UserDetails": the first after the login says so.
    const Poker::cdm::CAccountInfo info = h.model().account().info();
    EXPECT_EQ(info.nickName, "alice");
    EXPECT_EQ(info.eMail, "alice@localroom.invalid");
    EXPECT_EQ(info.preferedCurrencyId, 1u);
    EXPECT_EQ(h.model().loggedInNick(), "alice");
    // The room's configuration logs in with the e-mail address from now on.
    EXPECT_EQ(h.model().getLogin(), "alice@localroom.invalid");
    EXPECT_EQ(h.model().getPassword(), kPassword);
    const Seen* details = nullptr;
    for (size_t i = from; i < h.seen().size() && details == nullptr; ++i)
    {
        if (h.seen()[i].kind == CNotification::ntAccountUpdated && h.seen()[i].param("tag").empty())
            details = &h.seen()[i];
    }
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->param("intParam"), "1");

    // "AuthState" is kept for the next login.
    const CStringUtf8 token = h.model().miniConfig().authText();
    EXPECT_FALSE(token.empty());

    // Balances: every money type of the details; the first total recorded once.
    const auto money = h.model().account().moneyEntries();
    ASSERT_FALSE(money.empty());
    for (int32_t type : {money.front().moneyType, int32_t('R')})
    {
        EXPECT_TRUE(h.model().credentials().hasStartingBalance(type)) << type;
        EXPECT_EQ(h.model().credentials().startingBalance(type),
                  h.model().account().money(type) + h.model().account().tableStacks(type));
    }

    // The request made behind the login went out after it.
    const auto lines = parseConversation(room.conversation());
    std::vector<std::string> lobbyIn;
    for (const ConversationLine& l : lines)
    {
        if (l.role == "lobby" && l.dir == "in" &&
            (l.type == "Login" || l.type == "GetPlayerBalanceWithTableStacks"))
            lobbyIn.push_back(l.type);
    }
    ASSERT_GE(lobbyIn.size(), 2u);
    EXPECT_EQ(lobbyIn[0], "Login");
    EXPECT_EQ(lobbyIn[1], "GetPlayerBalanceWithTableStacks");
    // One login per server: the lobby's and the application server's after it.
    EXPECT_EQ(received(room, "lobby", "Login"), 1u);
    EXPECT_EQ(received(room, "app", "Login"), 1u);

    // No secret in the client's log, which did take the model's records.
    const std::string text = log.text().c_str();
    EXPECT_NE(text.find("[CDM"), std::string::npos);
    EXPECT_EQ(text.find(kPassword), std::string::npos);
    EXPECT_EQ(text.find(token.c_str()), std::string::npos);
}

TEST_F(LoggedIn, GameServerLogsInAgainAfterAReconnect)
{
    logIn();
    const size_t before = h.mark();
    appServer(h)->reconnect();
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected, before));
    h.clock().advanceSeconds(10);
    ASSERT_TRUE(h.until([&] { return received(room, "app", "Login") == 2 && appServer(h)->isLoggedIn(); }));
    EXPECT_TRUE(h.model().isAuthorized());
    EXPECT_EQ(h.count(CNotification::ntAuthorizationStateUpdated, before), 0u);
}

// A game server's refused login is kept on the server with the room's words, for the tables that
// open or learn their server after the answer; the next login that goes out or takes forgets it.
TEST_F(LoggedIn, AGameServersRefusedLoginIsKeptUntilTheNextLogin)
{
    logIn();
    auto server = appServer(h);
    const auto answer = [&](int code, const char* text)
    {
        auto m =
            CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType("Result")->id());
        m->set<int>("resultCode", code);
        m->set("text", CStringUtf8(text));
        h.model().gameDispatcher().dispatch(*server, *m);
    };
    server->setLoggedIn(false);
    server->setLoginPending(true);
    answer(11, "The game server takes no logins now.");
    EXPECT_FALSE(server->isLoginPending());
    EXPECT_FALSE(server->isLoggedIn());
    EXPECT_EQ(std::string(server->loginRefusal().c_str()), "The game server takes no logins now.");
    // Not waiting for a login: a stray refusal is not the server's.
    server->setLoginRefusal(CStringUtf8());
    answer(11, "stray");
    EXPECT_TRUE(server->loginRefusal().empty());
    // A login that goes out again forgets the refusal; one that takes, too.
    server->setLoginRefusal(CStringUtf8("kept"));
    h.model().gameServers().loginAll("alice", kPassword, nullptr);
    EXPECT_TRUE(server->loginRefusal().empty());
    server->setLoginRefusal(CStringUtf8("kept"));
    answer(2, "");
    EXPECT_TRUE(server->loginRefusal().empty());
    EXPECT_TRUE(h.until([&] { return server->isLoggedIn(); }));
}

TEST_F(LoggedIn, LobbyReconnectLogsInAgainAfterTheConfiguration)
{
    logIn();
    const size_t before = h.mark();
    h.model().lobbyServer().reconnect();
    ASSERT_TRUE(h.waitFor(CNotification::ntAuthorizationStateUpdated, before));
    EXPECT_FALSE(h.model().isAuthorized());
    EXPECT_EQ(h.model().account().playerId(), 0u);
    EXPECT_FALSE(h.model().credentials().isConfigured());
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected, before));
    h.clock().advanceSeconds(10);
    ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); }));
    // The stored login went out once on the new connection, after the version.
    const auto lines = parseConversation(room.conversation());
    const auto lobby = connections(lines, "lobby");
    ASSERT_EQ(lobby.size(), 2u);
    const auto types = typesIn(lines, lobby[1]);
    EXPECT_EQ(std::count(types.begin(), types.end(), "Login"), 1);
    EXPECT_EQ(types.front(), "ClientVersion");
    EXPECT_TRUE(h.model().credentials().isConfigured());
}

struct EndCase
{
    const char* name;
    int typeId;
    int code;
    bool forgetsLogin;
};

class SessionEnd : public LoggedIn, public ::testing::WithParamInterface<EndCase>
{
};

// Answers that end the session: the authorization goes, the token is kept for the next login,
// and 4, 5 and the server's notice also forget the login and password.
TEST_P(SessionEnd, ForgetsTheAuthorization)
{
    logIn();
    const CStringUtf8 token = h.model().miniConfig().authText();
    const size_t before = h.mark();
    fromLobby(GetParam().typeId, GetParam().code);
    h.cycles(1);
    EXPECT_FALSE(h.model().isAuthorized());
    EXPECT_EQ(h.model().account().playerId(), 0u);
    EXPECT_TRUE(h.model().account().moneyEntries().empty());
    EXPECT_EQ(h.count(CNotification::ntAuthorizationStateUpdated, before), 1u);
    EXPECT_EQ(h.model().lastSessionAuth(), token);
    EXPECT_TRUE(lum::base::isNullDateTime(h.model().credentials().loginTime()));
    EXPECT_EQ(h.model().getLogin().empty(), GetParam().forgetsLogin);
    EXPECT_EQ(h.model().getPassword().empty(), GetParam().forgetsLogin);
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionEnd,
                         ::testing::Values(EndCase{"Result3", 1, 3, false}, EndCase{"Result4", 1, 4, true},
                                           EndCase{"Result5", 1, 5, true}, EndCase{"Result7", 1, 7, false},
                                           EndCase{"Result10", 1, 10, false},
                                           EndCase{"Result11", 1, 11, false},
                                           EndCase{"Result14", 1, 14, false},
                                           EndCase{"Notify4", tNotifyFromServer, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A login answer without a player id fails the login cleanly instead of leaving it half done.
TEST_F(LoggedIn, AnswerWithoutAPlayerIdFailsTheLogin)
{
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    h.model().login("alice", kPassword, CStringUtf8(), '_', nullptr);
    h.cycles(1);
    auto m = CProtocol::instance().createMessage(nullptr, 1);
    m->set<int>("resultCode", 2);
    m->set("text", "not-a-number");
    h.model().lobbyDispatcher().dispatch(h.model().lobbyServer(), *m);
    EXPECT_FALSE(h.model().isAuthorized());
    EXPECT_FALSE(h.model().lobbyServer().isLoggedIn());
    EXPECT_FALSE(h.model().lobbyServer().isLoginPending());
    EXPECT_EQ(h.model().account().playerId(), 0u);
}

// A login made before the lobby is open goes out once it is, and the configuration that
// follows sends no second one.
TEST(DataModelLogin, EarlyLoginIsSentOnce)
{
    roomtest::Room room({}, accounts());
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    h.model().login("alice", kPassword, CStringUtf8(), '_', nullptr);
    ASSERT_TRUE(h.until([&] { return startedUp(h) && h.model().isAuthorized(); }));
    h.cycles(20);
    EXPECT_EQ(received(room, "lobby", "Login"), 1u);
    const auto types = typesIn(parseConversation(room.conversation()), 1);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), "ClientVersion");
}

} // namespace

// The room's currency list and rates drive the money texts, the converter and conversions.
TEST_F(LoggedIn, MoneyFollowsTheRoomsCurrenciesAndRates)
{
    logIn();
    EXPECT_GE(h.count(CNotification::ntCurrenciesUpdate), 1u);
    EXPECT_GE(h.count(CNotification::ntCurrencyExchangeRatesUpdate), 1u);
    Poker::cdm::CClientDataModel& m = h.model();
    EXPECT_EQ(m.currencies().getDefaultMoneyType(), 'R');
    EXPECT_EQ(m.currencies().getCurrencyIdByIsoCode("eur"), 2u);
    EXPECT_EQ(m.currencies().moneyTypes(), (std::set<int32_t>{'A', 'B', 'C', 'P', 'R', 'f'}));
    Poker::cdm::CCurrencyExchangeRateInfoEx rate;
    ASSERT_TRUE(m.exchangeRates().getRate(1, 2, rate));
    EXPECT_EQ(Poker::cdm::formatExchangeRate(rate), "0.92");

    // The room opens every purse with dollars and euros.
    EXPECT_EQ(m.getRealMoneyBalanceAsStr(), "$2,500, €2,000");
    EXPECT_EQ(m.getRealMoneyTypeGroupName(false, true, "", "Real"), "US Dollar");
    int64_t euros = 0;
    ASSERT_TRUE(m.convertAmountByMoneyType(250000, 'R', 'f', euros));
    EXPECT_EQ(euros, 230000);
    // Play now in euros offers the euro purse and the dollars converted (200000 + 230000).
    EXPECT_NE(std::string(m.getPlayNowDescription('f', 0, 0, 'U', 6, -1, -1, 0, {}, "").c_str())
                  .find("PlayerCash=430000;"),
              std::string::npos)
        << m.getPlayNowDescription('f', 0, 0, 'U', 6, -1, -1, 0, {}, "").c_str();

    const Poker::CValueTextItem euro = Poker::moneyTypeConverter().findByValue('f');
    EXPECT_EQ(euro.key, "mt.money-02");
    EXPECT_EQ(euro.text, "Euro");
    EXPECT_EQ(Poker::moneyTypeConverter().findByValue('T').key, "mt.tour");
    EXPECT_EQ(Poker::formatFundsWithCurrency(123, 'f', true, true, false), "\xE2\x82\xAC"
                                                                           "1.23");
}
