// The room's pages: every address the configuration gives the client answers a page of the room
// with no stand-in text or test control; the content pages come from the room's state in English
// and German; the casino's rounds are drawn by the room and booked in the player's purse; the
// casino games pay by their rules.
#include "roomtestsupport.h"

#include "ccasinogames.h"
#include "croompages.h"

#include "records/ccashinfo.h"

#include <httplib.h>
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pages_test
{

using lum::base::CStringUtf8;

const roomtest::AccountSpec kAlice{"alice", "pw-Alice-59", "", ""};

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The addresses the mini configuration gives the client: each option with an endpoint joined to the
// base the client takes for it (its platform's group first), the options that are addresses of
// their own, and the endpoints of the groups.
std::map<std::string, std::string> configuredAddresses(const std::string& miniConfig)
{
    TiXmlDocument document;
    document.Parse(miniConfig.c_str());
    std::map<std::string, std::string> bases;
    std::map<std::string, std::string> addresses;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return addresses;
    if (const TiXmlElement* reserved = root->FirstChildElement("reserved-endpoints"))
        for (const TiXmlElement* group = reserved->FirstChildElement("endpoints"); group != nullptr;
             group = group->NextSiblingElement("endpoints"))
        {
            const std::string type = group->Attribute("type") ? group->Attribute("type") : "";
            const std::string platform = group->Attribute("platform") ? group->Attribute("platform") : "";
            if (platform != "" && platform != "macosx" && platform != "any")
                continue;
            const TiXmlElement* first = group->FirstChildElement("endpoint");
            if (first == nullptr || first->Attribute("value") == nullptr)
                continue;
            if (platform == "macosx" || bases.count(type) == 0)
                bases[type] = first->Attribute("value");
            for (const TiXmlElement* e = first; e != nullptr; e = e->NextSiblingElement("endpoint"))
                addresses["endpoint " + type + " " + e->Attribute("value")] = e->Attribute("value");
        }
    const auto join = [](std::string base, std::string path)
    {
        const auto token = base.find("%option-path%");
        if (token != std::string::npos)
            return base.replace(token, 13, path);
        while (!base.empty() && base.back() == '/')
            base.pop_back();
        while (!path.empty() && path.front() == '/')
            path.erase(0, 1);
        return base + "/" + path;
    };
    const std::function<void(const TiXmlElement*, const std::string&)> options =
        [&](const TiXmlElement* parent, const std::string& prefix)
    {
        for (const TiXmlElement* option = parent->FirstChildElement(); option != nullptr;
             option = option->NextSiblingElement())
        {
            if (option->ValueStr() == "skin")
            {
                options(option, prefix + option->Attribute("name") + ":");
                continue;
            }
            const char* name = option->Attribute("name");
            const char* value = option->Attribute("value");
            if (name == nullptr || value == nullptr)
                continue;
            const char* endpoint = option->Attribute("endpoint");
            if (endpoint != nullptr && bases.count(endpoint) != 0)
                addresses[prefix + name] = join(bases[endpoint], value);
            else if (std::string(value).rfind("https://", 0) == 0)
                addresses[prefix + name] = value;
        }
    };
    if (const TiXmlElement* custom = root->FirstChildElement("custom-options"))
        options(custom, "");
    return addresses;
}

class RoomPages : public ::testing::Test
{
protected:
    nettest::TempDir docs;
    std::unique_ptr<roomtest::Room> room;
    std::unique_ptr<roomtest::Client> lobby;
    std::string auth;
    std::string miniConfig;
    int httpsPort = 0;

    void start(const std::vector<std::string>& extra = {})
    {
        const std::filesystem::path www =
            std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www";
        std::filesystem::copy(www, docs.path(), std::filesystem::copy_options::recursive);
        std::vector<std::string> args{"--http-root", docs.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        room = std::make_unique<roomtest::Room>(args, std::vector<roomtest::AccountSpec>{kAlice});
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        ASSERT_GT(httpsPort, 0) << room->output();
        lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
        for (const auto& m : lobby->unclaimed())
            if (m->type().name() == CStringUtf8("AuthState"))
                auth = m->get<CStringUtf8>("auth").toStdString();
        // The configuration as the client gets it.
        roomtest::Client opening(room->caPem(), room->lobbyPort());
        ASSERT_TRUE(opening.waitConnected());
        ASSERT_TRUE(opening.waitForReply(opening.sendVersion()));
        const roomtest::Message configuration = opening.waitForType("ConfigureClient");
        ASSERT_TRUE(configuration);
        miniConfig = configuration->get<CStringUtf8>("miniConfigXML").toStdString();
        ASSERT_FALSE(auth.empty());
        ASSERT_FALSE(miniConfig.empty());
    }

    std::unique_ptr<httplib::SSLClient> client() const
    {
        auto c = std::make_unique<httplib::SSLClient>("127.0.0.1", httpsPort);
        c->set_ca_cert_path((room->dir() + "/ca.pem").c_str());
        c->enable_server_certificate_verification(true);
        c->set_read_timeout(30, 0);
        return c;
    }

    // The path and query of a room address ("https://127.0.0.1:port/site/x?y" -> "/site/x?y").
    std::string target(const std::string& address) const
    {
        const std::string prefix = "https://127.0.0.1:" + std::to_string(httpsPort);
        return address.rfind(prefix, 0) == 0 ? address.substr(prefix.size()) : std::string();
    }

    httplib::Result get(const std::string& path, const std::string& language = "en")
    {
        return client()->Get(path.c_str(), {{"Accept-Language", language}});
    }

    httplib::Result post(const std::string& path, const httplib::Params& fields)
    {
        return client()->Post(path.c_str(), fields);
    }

    long long balance(int moneyType)
    {
        const roomtest::Message details = lobby->waitForReply(lobby->send("GetBalance"));
        if (!details || details->type().name() != CStringUtf8("UserDetails"))
            return -1;
        const auto& cash = details->elements<Poker::CCashInfo>("cashInfoList");
        for (std::size_t i = 0; i < cash.count(); ++i)
            if (cash.at(i).m_mt == moneyType)
                return cash.at(i).m_ma;
        return -1;
    }
};

TEST_F(RoomPages, EveryConfiguredAddressAnswersARoomPageWithoutStandInOrTestControls)
{
    start();
    std::map<std::string, std::string> addresses = configuredAddresses(miniConfig);
    ASSERT_GT(addresses.size(), 40u);
    // The support dialog's links reach the room's pages under "PublicSiteURL".
    ASSERT_EQ(1u, addresses.count("PublicSiteURL"));
    for (const char* link : {"help", "faq", "forum", "terms", "de/help", "de/faq", "de/forum", "de/terms"})
        addresses[std::string("support link ") + link] = addresses["PublicSiteURL"] + "/" + link;
    // The pages the program opens with the player's session.
    const std::string query = "?auth=" + auth + "&channel=clients&locale=en&client=mac&design=desktop";
    std::set<std::string> found;
    for (const auto& [key, address] : addresses)
    {
        SCOPED_TRACE(key + " " + address);
        const std::string path = target(address);
        ASSERT_FALSE(path.empty()) << "not an address of the room";
        if (key.rfind("endpoint ", 0) == 0 || path.rfind("/api", 0) == 0 || path.rfind("/avatars", 0) == 0 ||
            path.rfind("/update", 0) == 0 || path.rfind("/reserve", 0) == 0 || path.rfind("/links", 0) == 0)
            continue;
        const auto answer = get(path + (path.find('?') == std::string::npos ? query : "&" + query.substr(1)));
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        const std::string body = lower(answer->body);
        EXPECT_EQ(std::string::npos, body.find("stand-in")) << answer->body;
        EXPECT_EQ(std::string::npos, body.find("test-control")) << answer->body;
        if (answer->status == 200)
            found.insert(key);
        else
            EXPECT_NE(std::string::npos, body.find("page not found"))
                << answer->status << " " << answer->body;
        EXPECT_TRUE(answer->status == 200 || answer->status == 404) << answer->status;
    }
    // The player's buttons reach real pages.
    for (const char* key :
         {"RulesURL", "PromotionsURL", "HelpURL", "OffersURL", "UserAccountURL", "AccountURL",
          "CasinoGamesURL", "CasinoGameURL", "LicenseAgreementURL", "support link help", "support link faq",
          "support link forum", "support link de/help"})
        EXPECT_EQ(1u, found.count(key)) << key;
    // The transfer confirmation's check gets its plain answer: no first-deposit bonus ends.
    const auto firstDeposit = get(target(addresses["FirstDepositBonusURL"]) + query);
    ASSERT_TRUE(firstDeposit);
    EXPECT_EQ(200, firstDeposit->status);
    EXPECT_EQ("0", firstDeposit->body);
}

TEST_F(RoomPages, TestPagesBringTheStandInBackForUnknownAddresses)
{
    start({"--test-pages"});
    const auto standIn = get("/site-mac/lucky-spin/view");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(200, standIn->status);
    EXPECT_NE(std::string::npos, standIn->body.find("test-control"));
    const auto rules = get("/site-mac/help/rules.html");
    ASSERT_TRUE(rules);
    EXPECT_EQ(std::string::npos, rules->body.find("test-control"));
}

TEST_F(RoomPages, ContentPagesShowTheRoomsStateInTheRequestsLanguage)
{
    start();
    const auto rules = get("/site-mac/help/rules.html?locale=en");
    ASSERT_TRUE(rules);
    ASSERT_EQ(200, rules->status);
    for (const char* link :
         {"rules/holdem.html", "rules/omaha.html", "rules/badugi.html", "rules/rummy-pool.html"})
        EXPECT_NE(std::string::npos, rules->body.find(link)) << link;
    const auto omaha = get("/site-mac/help/rules/omaha.html");
    ASSERT_TRUE(omaha);
    EXPECT_NE(std::string::npos, omaha->body.find("exactly two of the player&#39;s four cards"));
    // German by the address's locale, else by Accept-Language; English otherwise.
    const auto german = get("/site-mac/help/rules/omaha.html?locale=de_DE");
    ASSERT_TRUE(german);
    EXPECT_NE(std::string::npos, german->body.find("genau zwei der vier eigenen Karten"));
    const auto byHeader = get("/site-mac/help/index.html", "de-DE,de;q=0.9,en;q=0.5");
    ASSERT_TRUE(byHeader);
    EXPECT_NE(std::string::npos, byHeader->body.find("<html lang=\"de\""));
    EXPECT_NE(std::string::npos, get("/site-mac/help/index.html", "fr")->body.find("<html lang=\"en\""));
    EXPECT_EQ(404, get("/site-mac/help/rules/snap.html")->status);

    // The lobby's jackpot amounts in the configuration's jackpot money (play chips), the
    // tournaments with their start times.
    const auto promotions = get("/site-mac/promotions/index.html");
    ASSERT_TRUE(promotions);
    EXPECT_NE(std::string::npos, promotions->body.find("2,500,000 chips"));
    EXPECT_NE(std::string::npos, promotions->body.find("Play Chip Freeroll"));
    EXPECT_NE(std::string::npos, promotions->body.find("3 Jan 2027, 18:00"));

    // The account page: nothing without a session, the player's own figures with one.
    const auto anonymous = get("/site/account/user/view?auth=not-a-session");
    ASSERT_TRUE(anonymous);
    EXPECT_NE(std::string::npos, anonymous->body.find("log-in-first"));
    EXPECT_EQ(std::string::npos, anonymous->body.find("alice"));
    const auto account = get("/site/account/user/view?auth=" + auth);
    ASSERT_TRUE(account);
    EXPECT_NE(std::string::npos, account->body.find("<td id=\"nick\">alice</td>"));
    const long long real = balance('R');
    ASSERT_GT(real, 0);
    EXPECT_NE(std::string::npos, account->body.find(localroom::CRoomPages::money(real, 'R', false)));
}

TEST_F(RoomPages, ACasinoRoundIsDrawnByTheRoomAndBookedInThePurse)
{
    // Every draw of the room's chance gives 17: roulette shows 17 (black).
    start({"--fixed-chance", "17"});
    const long long before = balance('P');
    ASSERT_GT(before, 1000);
    const auto page = get("/site/casino/game/view?casinoGameId=roulette&casinoMoneyType=R&auth=" + auth);
    ASSERT_TRUE(page);
    EXPECT_NE(std::string::npos, page->body.find("35 to 1"));
    const auto lost =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(lost);
    ASSERT_EQ(200, lost->status) << lost->body;
    EXPECT_NE(std::string::npos, lost->body.find("\"numbers\":[17]")) << lost->body;
    EXPECT_NE(std::string::npos, lost->body.find("\"net\":-100")) << lost->body;
    EXPECT_EQ(before - 100, balance('P'));
    const auto won =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "17"}, {"stake", "10"}, {"money", "P"}});
    ASSERT_TRUE(won);
    EXPECT_NE(std::string::npos, won->body.find("\"net\":350")) << won->body;
    EXPECT_EQ(before - 100 + 350, balance('P'));
    // Each settled round is a row of the player's history.
    const auto account = get("/site/account/user/view?auth=" + auth);
    ASSERT_TRUE(account);
    EXPECT_NE(std::string::npos, account->body.find("Roulette #")) << account->body;

    struct Refused
    {
        httplib::Params fields;
        int status;
        const char* error;
    };
    for (const Refused& c : std::vector<Refused>{
             {{{"auth", "nobody"}, {"game", "roulette"}, {"bet", "red"}, {"stake", "1"}, {"money", "P"}},
              403,
              "no-session"},
             {{{"auth", auth}, {"game", "poker"}, {"bet", "red"}, {"stake", "1"}, {"money", "P"}},
              422,
              "bad-request"},
             {{{"auth", auth}, {"game", "roulette"}, {"bet", "37"}, {"stake", "1"}, {"money", "P"}},
              422,
              "bad-bet"},
             {{{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "-5"}, {"money", "P"}},
              422,
              "bad-bet"},
             {{{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "99999999"}, {"money", "P"}},
              422,
              "no-money"},
             {{{"auth", auth}, {"game", "blackjack"}, {"round", "9"}, {"move", "hit"}, {"money", "P"}},
              422,
              "no-round"}})
    {
        const auto answer = post("/site/casino/game/play", c.fields);
        ASSERT_TRUE(answer);
        EXPECT_EQ(c.status, answer->status) << answer->body;
        EXPECT_NE(std::string::npos, answer->body.find(std::string("\"error\":\"") + c.error + "\""))
            << answer->body;
    }
    EXPECT_EQ(before - 100 + 350, balance('P'));

    // Blackjack (every card a five): the stake is booked at the deal, the double's at the double;
    // 5+5+5 loses to the dealer's 5+5+5+5, and the hand returns nothing.
    const long long beforeHand = balance('P');
    const auto dealt = post("/site/casino/game/play",
                            {{"auth", auth}, {"game", "blackjack"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(dealt);
    ASSERT_NE(std::string::npos, dealt->body.find("\"finished\":false")) << dealt->body;
    EXPECT_EQ(beforeHand - 100, balance('P'));
    const auto roundAt = dealt->body.find("\"round\":");
    ASSERT_NE(std::string::npos, roundAt);
    const std::string roundId = std::to_string(std::atoll(dealt->body.c_str() + roundAt + 8));
    const auto doubled =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "blackjack"}, {"round", roundId}, {"move", "double"}, {"money", "R"}});
    ASSERT_TRUE(doubled);
    EXPECT_NE(std::string::npos, doubled->body.find("\"outcome\":\"lose\"")) << doubled->body;
    EXPECT_NE(std::string::npos, doubled->body.find("\"bankerTotal\":20")) << doubled->body;
    // The move stays in the hand's play money, whatever the page's choice says.
    EXPECT_EQ(beforeHand - 200, balance('P'));
    const long long afterHand = beforeHand - 200;

    // The offers page's play-money refill: refused while the player has 1,000 chips or more, taken
    // below that, up to 10,000 chips.
    const auto notNeeded = post("/site/promotions/offers/take", {{"auth", auth}, {"offer", "refill"}});
    ASSERT_TRUE(notNeeded);
    EXPECT_NE(std::string::npos, notNeeded->body.find("not-needed")) << notNeeded->body;
    const long long stake = afterHand - 500;
    ASSERT_TRUE(post("/site/casino/game/play", {{"auth", auth},
                                                {"game", "roulette"},
                                                {"bet", "red"},
                                                {"stake", std::to_string(stake)},
                                                {"money", "P"}}));
    ASSERT_EQ(500, balance('P'));
    const auto offers = get("/site-mac/promotions/offers?auth=" + auth);
    ASSERT_TRUE(offers);
    EXPECT_NE(std::string::npos, offers->body.find("id=\"take-refill\""));
    const auto taken = post("/site/promotions/offers/take", {{"auth", auth}, {"offer", "refill"}});
    ASSERT_TRUE(taken);
    EXPECT_NE(std::string::npos, taken->body.find("\"ok\":true")) << taken->body;
    EXPECT_EQ(10000, balance('P'));
    EXPECT_EQ(403, post("/site/promotions/offers/take", {{"auth", "nobody"}, {"offer", "refill"}})->status);
}

// Draws the values given, in order.
class CScriptedRandom : public localroom::IRandomSource
{
public:
    explicit CScriptedRandom(std::deque<std::uint32_t> values) : m_values(std::move(values)) {}
    std::uint32_t below(std::uint32_t bound) override
    {
        if (m_values.empty())
            return 0;
        const std::uint32_t value = m_values.front();
        m_values.pop_front();
        return value % bound;
    }

private:
    std::deque<std::uint32_t> m_values;
};

// Cards by rank (0 ace .. 12 king) of spades.
constexpr std::uint32_t kAce = 0, kTwo = 1, kThree = 2, kFive = 4, kSix = 5, kSeven = 6, kNine = 8, kTen = 9,
                        kKing = 12;

TEST(CasinoGames, RoundsPayByTheGamesRules)
{
    struct Case
    {
        const char* name;
        const char* game;
        const char* bet;
        std::deque<std::uint32_t> draws;
        long long returned; // for a stake of 100
    };
    const std::vector<Case> cases = {
        {"red on 1", "roulette", "red", {1}, 200},
        {"red on zero", "roulette", "red", {0}, 0},
        {"black on 1", "roulette", "black", {1}, 0},
        {"straight 17", "roulette", "17", {17}, 3600},
        {"zero on zero", "roulette", "0", {0}, 3600},
        {"third dozen on 36", "roulette", "dozen3", {36}, 300},
        {"even on zero", "roulette", "even", {0}, 0},
        {"dice seven", "dice", "seven", {2, 3}, 500},
        {"dice under on 7", "dice", "under", {2, 3}, 0},
        {"dice over on 12", "dice", "over", {5, 5}, 200},
        // Player A+5=6, banker 10+7=7: both stand, the banker wins 19 to 20.
        {"banker 7 over 6", "baccarat", "banker", {kAce, kTen, kFive, kSeven}, 195},
        // Player 2+3=5 draws a 9 (4); banker 5+K=5 draws on a third card of 4..7 only: stands at 5.
        {"banker stands on 5 against a 9", "baccarat", "banker", {kTwo, kFive, kThree, kKing, kNine}, 195},
        // The same draw with a 6 as the player's third card: 2+3+6=1, the banker draws a 2 to 7.
        {"banker draws on 5 against a 6", "baccarat", "player", {kTwo, kFive, kThree, kKing, kSix, kTwo}, 0},
        // 9 against 9: a tie returns the player's bet and pays the tie 8 to 1.
        {"tie on naturals", "baccarat", "tie", {kNine, kNine, kKing, kKing}, 900},
        {"player bet on a tie", "baccarat", "player", {kNine, kNine, kKing, kKing}, 100},
        // A+K for the player is a blackjack: 3 to 2.
        {"blackjack", "blackjack", "hand", {kAce, kNine, kKing, kSeven}, 250},
        // Both have blackjack: a push.
        {"both blackjack", "blackjack", "hand", {kAce, kAce, kKing, kKing}, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScriptedRandom random(c.draws);
        localroom::CCasinoGames casino(random);
        const localroom::CCasinoRound round = casino.play(7, c.game, c.bet, 100);
        ASSERT_TRUE(round.ok) << round.error;
        EXPECT_TRUE(round.finished);
        EXPECT_EQ(100, round.stake);
        EXPECT_EQ(c.returned, round.returned);
    }
}

TEST(CasinoGames, BlackjackPlaysOnThroughThePlayersMoves)
{
    // Player 10+6, dealer 9+7 (16): the player hits a 5 (21, stands by itself); the dealer draws a
    // king and busts.
    CScriptedRandom random({kTen, kNine, kSix, kSeven, kFive, kKing});
    localroom::CCasinoGames casino(random);
    const localroom::CCasinoRound dealt = casino.play(7, "blackjack", "hand", 100);
    ASSERT_TRUE(dealt.ok);
    EXPECT_FALSE(dealt.finished);
    EXPECT_EQ((std::vector<std::string>{"9S", "?"}), dealt.bankerCards);
    EXPECT_EQ("round-open", casino.play(7, "blackjack", "hand", 100).error);
    EXPECT_EQ("no-round", casino.move(8, dealt.roundId, "hit").error);
    const localroom::CCasinoRound hit = casino.move(7, dealt.roundId, "hit");
    ASSERT_TRUE(hit.ok);
    EXPECT_TRUE(hit.finished);
    EXPECT_EQ(21, hit.playerTotal);
    EXPECT_EQ(26, hit.bankerTotal);
    EXPECT_EQ("win", hit.outcome);
    EXPECT_EQ(200, hit.returned);
    EXPECT_EQ(0u, casino.openRound(7));

    // Player 10+2 doubles and draws a 9 (21) for twice the stake; the dealer stands on 10+7.
    CScriptedRandom second({kTen, kTen, kTwo, kSeven, kNine});
    localroom::CCasinoGames doubled(second);
    const localroom::CCasinoRound hand = doubled.play(7, "blackjack", "hand", 100);
    const localroom::CCasinoRound done = doubled.move(7, hand.roundId, "double");
    ASSERT_TRUE(done.ok);
    EXPECT_EQ(200, done.stake);
    EXPECT_EQ(17, done.bankerTotal);
    EXPECT_EQ(400, done.returned);
    EXPECT_EQ("bad-bet", doubled.play(7, "roulette", "purple", 100).error);
    EXPECT_EQ("unknown-game", doubled.play(7, "snap", "", 100).error);
}

} // namespace pages_test

namespace pages_test
{

TEST(RoomPageTexts, LanguageAndMoneyAsTheLobbyWritesThem)
{
    struct Language
    {
        const char* query;
        const char* acceptLanguage;
        const char* language;
    };
    for (const Language& c : std::vector<Language>{{"locale=de_DE", "", "de"},
                                                   {"", "de-AT,de;q=0.9,en;q=0.5", "de"},
                                                   {"locale=en", "de", "en"},
                                                   {"lang=DE", "", "de"},
                                                   {"", "fr-FR,fr", "en"},
                                                   {"", "", "en"},
                                                   {"locale=d", "", "en"}})
        EXPECT_EQ(c.language, localroom::CRoomPages::language(c.query, c.acceptLanguage))
            << c.query << " | " << c.acceptLanguage;
    struct Money
    {
        long long amount;
        std::int32_t moneyType;
        bool euro;
        const char* text;
    };
    for (const Money& c : std::vector<Money>{{250000, 'R', false, "$2,500.00"},
                                             {-150, 'R', false, "-$1.50"},
                                             {100, 'R', true, "€1.00"},
                                             {5, 'f', false, "€0.05"},
                                             {1500, 'P', false, "1,500 chips"},
                                             {1000000, 'P', false, "1,000,000 chips"},
                                             {7, 'A', false, "7"},
                                             {0, 'R', false, "$0.00"}})
        EXPECT_EQ(c.text, localroom::CRoomPages::money(c.amount, c.moneyType, c.euro)) << c.amount;
    // German pages: "." between thousands, "," before the cents.
    for (const Money& c : std::vector<Money>{{250000, 'R', false, "$2.500,00"},
                                             {-150, 'R', false, "-$1,50"},
                                             {100000, 'R', true, "€1.000,00"},
                                             {1000000, 'P', false, "1.000.000 chips"},
                                             {0, 'R', false, "$0,00"}})
        EXPECT_EQ(c.text, localroom::CRoomPages::money(c.amount, c.moneyType, c.euro, "de")) << c.amount;
}

} // namespace pages_test
