// The room's pages: every address the configuration gives the client answers a page of the room
// with no stand-in text or test control; the content pages come from the room's state in English
// and German; the casino's rounds are drawn by the room and booked in the player's purse; the
// casino games pay by their rules.
#include "roomtestsupport.h"

#include "ccasinogames.h"
#include "croompages.h"

#include "records/money/ccashinfo.h"
#include "records/money/ctranshistoryrec.h"

#include <httplib.h>
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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

    struct Row
    {
        int type;
        long long amount;
        std::string notes;
        std::string stamp;
    };
    // The player's history of the money type as a lobby session in the language gets it.
    std::vector<Row> history(const char* locale, int moneyType)
    {
        roomtest::Client session(room->caPem(), room->lobbyPort());
        EXPECT_TRUE(session.waitConnected());
        roomtest::Message version = session.make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", locale);
        session.waitForReply(session.send(version));
        const roomtest::Message login =
            session.waitForReply(roomtest::sendLogin(session, kAlice.login, kAlice.password));
        EXPECT_TRUE(login && login->get<int>("resultCode") == 2);
        auto ask = session.make("GetTransactions");
        ask->append("moneyTypes", moneyType);
        const roomtest::Message answer = session.waitForReply(session.send(ask));
        std::vector<Row> rows;
        if (answer)
            for (std::size_t i = 0; i < answer->elements<Poker::CTransHistoryRec>("recs").count(); ++i)
            {
                const auto& r = answer->elements<Poker::CTransHistoryRec>("recs").at(i);
                rows.push_back({r.m_type, r.m_amount, r.m_notes.c_str(), r.m_stamp.c_str()});
            }
        return rows;
    }

    // The rows of casino rounds (stakes, payouts, returns), oldest first.
    std::vector<Row> casinoRows(const char* locale, int moneyType)
    {
        std::vector<Row> rows;
        for (const Row& row : history(locale, moneyType))
            if (row.type == 607 || row.type == 608 || row.type == 615)
                rows.push_back(row);
        return rows;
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

// Each tournament the Offers page advertises tells where the lobby lists it: the play-money
// freeroll while play money is chosen, the real-money ones as they are; the room's promotion is
// among them.
TEST_F(RoomPages, TheOffersPageTellsWhereTheLobbyListsEachTournamentItAdvertises)
{
    start();
    for (const char* language : {"en", "de"})
    {
        SCOPED_TRACE(language);
        const auto offers = get("/site-mac/promotions/offers?auth=" + auth + "&locale=" + language, language);
        ASSERT_TRUE(offers);
        const auto section = [&](const std::string& id)
        {
            const size_t at = offers->body.find("id=\"offer-tournament-" + id + "\"");
            return at == std::string::npos
                       ? std::string()
                       : offers->body.substr(at, offers->body.find("</section>", at) - at);
        };
        const bool german = std::string(language) == "de";
        const std::string freeroll = section("103");
        EXPECT_NE(freeroll.find("Play Chip Freeroll"), std::string::npos) << offers->body;
        EXPECT_NE(freeroll.find(german ? "wenn Spielgeld gewählt ist." : "with play money chosen."),
                  std::string::npos)
            << freeroll;
        const std::string proDuel = section("104");
        EXPECT_NE(proDuel.find("Pro Duel Freeroll"), std::string::npos) << offers->body;
        EXPECT_EQ(proDuel.find(german ? "Spielgeld" : "play money"), std::string::npos) << proDuel;
        const std::string sunday = section("101");
        EXPECT_NE(sunday.find("Sunday Starter"), std::string::npos) << offers->body;
        EXPECT_EQ(sunday.find(german ? "Spielgeld" : "play money"), std::string::npos) << sunday;
    }
}

// The account page writes a row's time as the program's lists do, at the client's UTC offset
// ("tz"): "29.12.26 13:19" in German, "12/29/26 8:19 AM" in English; never the ledger's stamp.
TEST_F(RoomPages, TheAccountPageWritesTheHistorysTimesInTheSessionsDateFormat)
{
    start({"--fixed-chance", "17"});
    const auto played =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(played);
    ASSERT_EQ(200, played->status) << played->body;
    const auto rows = casinoRows("en", 'P');
    ASSERT_FALSE(rows.empty());
    const std::string stamp = rows.front().stamp;
    std::tm t{};
    ASSERT_EQ(6, std::sscanf(stamp.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday,
                             &t.tm_hour, &t.tm_min, &t.tm_sec))
        << stamp;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    const std::time_t utc = timegm(&t);
    const auto expected = [&](int offsetMinutes, bool german)
    {
        const std::time_t at = utc + offsetMinutes * 60;
        std::tm local{};
        gmtime_r(&at, &local);
        char text[32];
        if (german)
            std::snprintf(text, sizeof(text), "%02d.%02d.%02d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                          local.tm_year % 100, local.tm_hour, local.tm_min);
        else
            std::snprintf(text, sizeof(text), "%d/%d/%02d %d:%02d %s", local.tm_mon + 1, local.tm_mday,
                          local.tm_year % 100, local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12,
                          local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
        return std::string("<tr><td>") + text + "</td>";
    };
    struct Case
    {
        const char* query;
        int offset;
        bool german;
    };
    for (const Case& c : std::vector<Case>{{"locale=de&tz=60", 60, true},
                                           {"locale=en&tz=-300", -300, false},
                                           {"locale=de", 0, true},
                                           {"locale=en&tz=not-a-number", 0, false}})
    {
        const auto account = get(std::string("/site/account/user/view?") + c.query + "&auth=" + auth);
        ASSERT_TRUE(account);
        EXPECT_NE(std::string::npos, account->body.find(expected(c.offset, c.german))) << c.query << "\n"
                                                                                       << account->body;
        EXPECT_EQ(std::string::npos, account->body.find(stamp.substr(0, 10))) << c.query;
    }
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
    EXPECT_NE(std::string::npos, account->body.find("Roulette round #")) << account->body;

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

    // Blackjack: every draw of chance at 17 leaves the shoe's first cards in deck order (A, 2, 3,
    // ... of spades). The stake is booked at the deal, the double's at the double: A+3 doubles to
    // 19 with the five; the dealer's 2+4 draws the six and the seven to 19, and the doubled stake
    // comes back.
    const long long beforeHand = balance('P');
    const auto dealt = post("/site/casino/game/play",
                            {{"auth", auth}, {"game", "blackjack"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(dealt);
    ASSERT_NE(std::string::npos, dealt->body.find("\"finished\":false")) << dealt->body;
    EXPECT_NE(std::string::npos, dealt->body.find("\"player\":[\"AS\",\"3S\"]")) << dealt->body;
    EXPECT_NE(std::string::npos, dealt->body.find("\"moves\":[\"hit\",\"stand\",\"double\"]")) << dealt->body;
    EXPECT_EQ(beforeHand - 100, balance('P'));
    const auto roundAt = dealt->body.find("\"round\":");
    ASSERT_NE(std::string::npos, roundAt);
    const std::string roundId = std::to_string(std::atoll(dealt->body.c_str() + roundAt + 8));
    const auto doubled =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "blackjack"}, {"round", roundId}, {"move", "double"}, {"money", "R"}});
    ASSERT_TRUE(doubled);
    EXPECT_NE(std::string::npos, doubled->body.find("\"outcome\":\"push\"")) << doubled->body;
    EXPECT_NE(std::string::npos, doubled->body.find("\"bankerTotal\":19")) << doubled->body;
    EXPECT_NE(std::string::npos, doubled->body.find("\"stake\":200")) << doubled->body;
    // The move stays in the hand's play money, whatever the page's choice says.
    EXPECT_EQ(beforeHand, balance('P'));
    // In German the cards keep their suit signs and take German ranks: 8+10 stands against the
    // dealer's 9 and jack (Bube).
    const auto german =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "blackjack"}, {"stake", "100"}, {"money", "P"}, {"locale", "de"}});
    ASSERT_TRUE(german);
    EXPECT_NE(std::string::npos, german->body.find("Sie 8\u2660 10\u2660 (18), Croupier 9\u2660 ? (9)"))
        << german->body;
    const auto stoodDe =
        post("/site/casino/game/play", {{"auth", auth},
                                        {"game", "blackjack"},
                                        {"round", std::to_string(std::atoll(roundId.c_str()) + 1)},
                                        {"move", "stand"},
                                        {"money", "P"},
                                        {"locale", "de"}});
    ASSERT_TRUE(stoodDe);
    EXPECT_NE(std::string::npos, stoodDe->body.find("Croupier 9\u2660 B\u2660 (19). Sie verlieren 100 Chips"))
        << stoodDe->body;
    // The German page writes the balance as the German lobby does ("9.900 Chips").
    EXPECT_NE(std::string::npos,
              stoodDe->body.find("\"balanceText\":\"" +
                                 localroom::CRoomPages::money(beforeHand - 100, 'P', false, "de") + "\""))
        << stoodDe->body;
    const long long afterHand = beforeHand - 100;
    EXPECT_EQ(afterHand, balance('P'));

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

// The code the room mailed last for the login's second factor; empty when none.
std::string twoStepCode(const roomtest::Room& room, const std::string& login)
{
    std::istringstream lines(roomtest::readFile(room.dir() + "/activation-codes.txt"));
    const std::string key = "two-step:" + login + "\t";
    std::string code;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0)
            code = line.substr(key.size());
    return code;
}

// The player's two-step page switches the second factor on: the code goes to the room's mail box
// (its owner-only code file, never its output), the page then says it is on, and every later
// login asks for a code, mailed fresh for that login, also after a restart.
TEST_F(RoomPages, TheTwoStepPageSwitchesTheSecondFactorOnAndTheNextLoginsNeedTheMailedCode)
{
    start();
    const std::map<std::string, std::string> addresses = configuredAddresses(miniConfig);
    ASSERT_EQ(1u, addresses.count("TwoStepSettingsURL"));
    const std::string page = target(addresses.at("TwoStepSettingsURL"));
    ASSERT_EQ("/site/account/two-step/view", page);
    const auto withoutSession = get(page + "?locale=en");
    ASSERT_TRUE(withoutSession);
    EXPECT_NE(std::string::npos, withoutSession->body.find("id=\"log-in-first\"")) << withoutSession->body;
    EXPECT_EQ(std::string::npos, withoutSession->body.find("two-step-switch-on"));
    struct Language
    {
        const char* locale;
        const char* button;
    };
    for (const Language& language : {Language{"en", ">Switch on<"}, Language{"de", ">Einschalten<"}})
    {
        const auto off = get(page + "?auth=" + auth + "&locale=" + language.locale);
        ASSERT_TRUE(off);
        EXPECT_EQ(200, off->status);
        EXPECT_NE(std::string::npos, off->body.find("id=\"two-step-off\"")) << off->body;
        EXPECT_NE(std::string::npos, off->body.find(language.button)) << off->body;
    }
    EXPECT_EQ(403, post("/site/account/two-step/on", {{"auth", "nobody"}})->status);

    const auto on = post("/site/account/two-step/on", {{"auth", auth}, {"locale", "en"}});
    ASSERT_TRUE(on);
    EXPECT_EQ(200, on->status) << on->body;
    EXPECT_NE(std::string::npos, on->body.find("\"ok\":true")) << on->body;
    std::string code;
    {
        std::istringstream lines(roomtest::readFile(room->dir() + "/activation-codes.txt"));
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind("two-step:alice\t", 0) == 0)
                code = line.substr(std::strlen("two-step:alice\t"));
    }
    ASSERT_EQ(6u, code.size());
    EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) << code;
    EXPECT_EQ(std::string::npos, on->body.find(code));
    const auto shown = get(page + "?auth=" + auth + "&locale=en");
    ASSERT_TRUE(shown);
    EXPECT_NE(std::string::npos, shown->body.find("id=\"two-step-on\"")) << shown->body;
    EXPECT_EQ(std::string::npos, shown->body.find("two-step-switch-on"));
    const auto again = post("/site/account/two-step/on", {{"auth", auth}});
    ASSERT_TRUE(again);
    EXPECT_EQ(422, again->status);
    EXPECT_NE(std::string::npos, again->body.find("already-on")) << again->body;

    const std::string wrong = code == "000000" ? "111111" : "000000";
    std::vector<std::string> mailedCodes{code};
    const auto logins = [&](const std::string& phase)
    {
        SCOPED_TRACE(phase);
        struct Attempt
        {
            std::string code;
            int result;
        };
        // The code of the login before: the fresh code of this login's ask takes its place.
        const std::string older = mailedCodes.back();
        const std::string fresh = "the code mailed for this login";
        for (Attempt attempt : {Attempt{"", 10}, Attempt{wrong, 10}, Attempt{older, 10}, Attempt{fresh, 2}})
        {
            if (attempt.code == fresh)
            {
                attempt.code = twoStepCode(*room, kAlice.login);
                EXPECT_NE(older, attempt.code);
                mailedCodes.push_back(attempt.code);
            }
            roomtest::Client session(room->caPem(), room->lobbyPort());
            ASSERT_TRUE(session.waitConnected());
            ASSERT_TRUE(session.waitForReply(session.sendVersion()));
            const roomtest::Message answer = session.waitForReply(
                roomtest::sendLogin(session, kAlice.login, kAlice.password, attempt.code));
            ASSERT_TRUE(answer);
            EXPECT_EQ(attempt.result, answer->get<int>("resultCode")) << attempt.code;
            if (attempt.code.empty())
            {
                bool mailed = false;
                for (const auto& m : session.unclaimed())
                    if (m->type().name() == CStringUtf8("TFALoginDetailsMD"))
                        mailed = m->get<int>("tfaType") == 'E';
                EXPECT_TRUE(mailed) << "the room says the code goes by mail";
            }
        }
    };
    logins("switched on");
    room->killAndRestart();
    logins("after a restart");
    // The room's output tells what was done, never a code.
    std::istringstream output(room->output());
    for (std::string line; std::getline(output, line);)
        if (line.find("two-step") != std::string::npos)
            for (const std::string& mailed : mailedCodes)
                if (mailed.size() == 6)
                    EXPECT_EQ(std::string::npos, line.find(mailed)) << line;
}

// The two-step page switches the second factor off again with the password or the latest mailed
// code, nothing else; each state of the page has its Close.
TEST_F(RoomPages, TheTwoStepPageSwitchesTheSecondFactorOffWithThePasswordOrTheLatestCode)
{
    start();
    const std::string page = "/site/account/two-step/view";
    const auto loginResult = [&](const std::string& code)
    {
        roomtest::Client session(room->caPem(), room->lobbyPort());
        EXPECT_TRUE(session.waitConnected());
        EXPECT_TRUE(session.waitForReply(session.sendVersion()));
        const roomtest::Message answer =
            session.waitForReply(roomtest::sendLogin(session, kAlice.login, kAlice.password, code));
        return answer ? answer->get<int>("resultCode") : -1;
    };
    const auto switchOff = [&](const std::string& secret) {
        return post("/site/account/two-step/off", {{"auth", auth}, {"locale", "en"}, {"secret", secret}});
    };
    struct Closing
    {
        const char* locale;
        const char* link;
    };
    for (const Closing& c : {Closing{"en", ">Close</a>"}, Closing{"de", ">Schließen</a>"}})
        for (const std::string& query : {std::string("?locale="), "?auth=" + auth + "&locale="})
        {
            const auto shown = get(page + query + c.locale);
            ASSERT_TRUE(shown);
            EXPECT_NE(std::string::npos, shown->body.find("href=\"poker://on-close\"" + std::string(c.link)))
                << shown->body;
        }
    const auto offAlready = switchOff(kAlice.password);
    ASSERT_TRUE(offAlready);
    EXPECT_EQ(422, offAlready->status) << offAlready->body;

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "by the password" : "by the latest code");
        const auto on = post("/site/account/two-step/on", {{"auth", auth}, {"locale", "en"}});
        ASSERT_TRUE(on);
        ASSERT_EQ(200, on->status) << on->body;
        const std::string first = twoStepCode(*room, kAlice.login);
        const auto shownOn = get(page + "?auth=" + auth + "&locale=de");
        ASSERT_TRUE(shownOn);
        EXPECT_NE(std::string::npos, shownOn->body.find(">Ausschalten<")) << shownOn->body;
        EXPECT_NE(std::string::npos, shownOn->body.find(">Schließen</a>")) << shownOn->body;
        // A login asks for a code: the first one mailed is old now.
        EXPECT_EQ(10, loginResult(""));
        const std::string latest = twoStepCode(*room, kAlice.login);
        ASSERT_EQ(6u, latest.size());
        for (const std::string& wrong :
             {std::string(), std::string("not-the-password"), first, kAlice.password + "x"})
        {
            if (wrong == latest)
                continue;
            const auto refused = switchOff(wrong);
            ASSERT_TRUE(refused);
            EXPECT_EQ(422, refused->status) << wrong;
            EXPECT_NE(std::string::npos, refused->body.find("wrong-secret")) << refused->body;
        }
        EXPECT_EQ(10, loginResult("")) << "still on";
        const std::string secret = round == 0 ? kAlice.password : twoStepCode(*room, kAlice.login);
        const auto off = switchOff(secret);
        ASSERT_TRUE(off);
        EXPECT_EQ(200, off->status) << off->body;
        EXPECT_NE(std::string::npos, off->body.find("verification is off")) << off->body;
        const auto shownOff = get(page + "?auth=" + auth + "&locale=en");
        ASSERT_TRUE(shownOff);
        EXPECT_NE(std::string::npos, shownOff->body.find("id=\"two-step-switch-on\"")) << shownOff->body;
        EXPECT_EQ(2, loginResult("")) << "the password alone logs in";
    }
    const auto stranger =
        post("/site/account/two-step/off", {{"auth", "nobody"}, {"secret", kAlice.password}});
    ASSERT_TRUE(stranger);
    EXPECT_EQ(403, stranger->status);
    room->killAndRestart();
    EXPECT_EQ(2, loginResult("")) << "off after a restart";
    std::istringstream output(room->output());
    for (std::string line; std::getline(output, line);)
        EXPECT_EQ(std::string::npos, line.find(kAlice.password)) << line;
}

TEST_F(RoomPages, ABlackjackRoundTheRoomCouldNotKeepIsGoneAndOneLeftOpenAtARestartIsRepaid)
{
    const std::string control = docs.file("control.txt");
    nettest::writeFile(control, "# nothing yet\n");
    // Every draw at 17: the shoe deals A, 2, 3, 4 ... of spades; no deal ends at once.
    start({"--control", control, "--fixed-chance", "17"});
    const long long before = balance('P');
    const httplib::Params deal{{"auth", auth}, {"game", "blackjack"}, {"stake", "100"}, {"money", "P"}};
    // A round lost (A 3 draws the five and the six to 15, the dealer's 2 4 the seven and the
    // eight to 21): settled, it pays nothing and books nothing but its stake.
    const auto lost = post("/site/casino/game/play", deal);
    ASSERT_TRUE(lost);
    ASSERT_NE(std::string::npos, lost->body.find("\"round\":1,")) << lost->body;
    std::string lastMove;
    for (const char* move : {"hit", "hit", "stand"})
    {
        const auto moved =
            post("/site/casino/game/play",
                 {{"auth", auth}, {"game", "blackjack"}, {"round", "1"}, {"move", move}, {"money", "P"}});
        ASSERT_TRUE(moved);
        lastMove = moved->body;
    }
    ASSERT_NE(std::string::npos, lastMove.find("\"outcome\":\"lose\"")) << lastMove;
    EXPECT_EQ(before - 100, balance('P'));

    nettest::writeFile(control, "fail-commits\n");
    ASSERT_TRUE(room->waitForConversation("fail-commits"));
    const auto refused = post("/site/casino/game/play", deal);
    ASSERT_TRUE(refused);
    EXPECT_NE(std::string::npos, refused->body.find("not-saved")) << refused->body;
    EXPECT_EQ(before - 100, balance('P'));
    // The round whose stake was not kept is gone: it cannot be stood for a return.
    const auto knobsRead = [&]
    {
        const std::string log = room->conversation();
        std::size_t count = 0;
        for (auto at = log.find("\"event\":\"faults\""); at != std::string::npos;
             at = log.find("\"event\":\"faults\"", at + 1))
            ++count;
        return count;
    };
    const std::size_t read = knobsRead();
    nettest::writeFile(control, "# commits work again\n");
    nettest::pumpUntil([&] { return knobsRead() != read; }, {}, roomtest::kLimit);
    ASSERT_GT(knobsRead(), read) << "the control file was not read again";
    const auto stood =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "blackjack"}, {"round", "2"}, {"move", "stand"}, {"money", "P"}});
    ASSERT_TRUE(stood);
    EXPECT_NE(std::string::npos, stood->body.find("\"error\":\"no-round\"")) << stood->body;
    EXPECT_EQ(before - 100, balance('P'));

    // A round dealt and kept, then the room stops before it is settled.
    const auto dealt = post("/site/casino/game/play", deal);
    ASSERT_TRUE(dealt);
    ASSERT_NE(std::string::npos, dealt->body.find("\"finished\":false")) << dealt->body;
    EXPECT_EQ(before - 200, balance('P'));
    room->killAndRestart();
    lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    // Only the open round's stake comes back: the lost one stays lost.
    EXPECT_EQ(before - 100, balance('P')) << room->output();
    EXPECT_NE(std::string::npos, room->output().find("round 3 left open: its stake returned"))
        << room->output();
    EXPECT_EQ(std::string::npos, room->output().find("round 2 left open")) << room->output();
    // Stakes as staked, the return of its own type; no row for what a lost round paid.
    struct Expected
    {
        int type;
        long long amount;
        const char* en;
        const char* de;
    };
    const std::vector<Expected> expected{
        {608, -100, "Blackjack round #1: stake", "Blackjack-Runde #1: Einsatz"},
        {608, -100, "Blackjack round #3: stake", "Blackjack-Runde #3: Einsatz"},
        {615, 100, "Blackjack round #3: stake returned, the room restarted",
         "Blackjack-Runde #3: Einsatz zurück, der Raum wurde neu gestartet"}};
    const auto english = casinoRows("en", 'P');
    const auto german = casinoRows("de", 'P');
    ASSERT_EQ(expected.size(), english.size());
    ASSERT_EQ(expected.size(), german.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i].type, english[i].type) << english[i].notes;
        EXPECT_EQ(expected[i].amount, english[i].amount) << english[i].notes;
        EXPECT_EQ(expected[i].en, english[i].notes);
        EXPECT_EQ(expected[i].de, german[i].notes);
    }
    // A second restart gives nothing back again.
    room->killAndRestart();
    lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    EXPECT_EQ(before - 100, balance('P')) << room->output();
    EXPECT_EQ(expected.size(), casinoRows("en", 'P').size());
    // The next round's id is above the one repaid, and its history row names the return.
    for (const auto& m : lobby->unclaimed())
        if (m->type().name() == CStringUtf8("AuthState"))
            auth = m->get<CStringUtf8>("auth").toStdString();
    const auto https = room->output().rfind("localroom: https 127.0.0.1:");
    ASSERT_NE(std::string::npos, https);
    httpsPort = std::atoi(room->output().c_str() + https + 27);
    const auto account = get("/site/account/user/view?auth=" + auth);
    ASSERT_TRUE(account);
    // Named as the cashier's history names it.
    EXPECT_NE(std::string::npos, account->body.find("Casino stake returned at the room's restart"))
        << account->body;
    EXPECT_NE(std::string::npos, account->body.find("stake returned, the room restarted")) << account->body;
    const auto accountDe = get("/site/account/user/view?locale=de&auth=" + auth);
    ASSERT_TRUE(accountDe);
    EXPECT_NE(std::string::npos, accountDe->body.find("Casino-Einsatz beim Neustart des Raums zurück"))
        << accountDe->body;
    EXPECT_NE(std::string::npos,
              accountDe->body.find("Blackjack-Runde #3: Einsatz zurück, der Raum wurde neu gestartet"))
        << accountDe->body;
    const auto next = post("/site/casino/game/play",
                           {{"auth", auth}, {"game", "blackjack"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(next);
    EXPECT_NE(std::string::npos, next->body.find("\"round\":4,")) << next->body;
}

TEST_F(RoomPages, ADemoGameOffersPlayMoneyOnlyAndTheLimitsBarARealStakeInTheRoomsWords)
{
    start();
    const auto demo =
        get("/site/casino/game/view?casinoGameId=roulette&casinoMoneyType=82&casinoIsDemoGame=true");
    ASSERT_TRUE(demo);
    EXPECT_NE(std::string::npos, demo->body.find("<option value=\"P\"")) << demo->body;
    EXPECT_EQ(std::string::npos, demo->body.find("<option value=\"R\"")) << demo->body;
    EXPECT_NE(std::string::npos, demo->body.find("Demo: play money only.")) << demo->body;
    const auto real =
        get("/site/casino/game/view?casinoGameId=roulette&casinoMoneyType=82&casinoIsDemoGame=false");
    ASSERT_TRUE(real);
    EXPECT_NE(std::string::npos, real->body.find("<option value=\"R\"")) << real->body;
    EXPECT_EQ(std::string::npos, real->body.find("id=\"demo\"")) << real->body;
    // The rules of each card game are on its page.
    const auto blackjack = get("/site/casino/game/view?casinoGameId=blackjack&casinoIsDemoGame=false");
    ASSERT_TRUE(blackjack);
    for (const char* rule : {"six decks", "split once", "insurance", "soft 17"})
        EXPECT_NE(std::string::npos, blackjack->body.find(rule)) << rule;

    // A cash-table limit of a $0.05 small blind caps real-money casino stakes at $0.05.
    auto change = lobby->make("ClientChangePlayerLimits");
    change->set<int>("operation", 3);
    change->set<bool>("active", true);
    change->set<long long>("value", 5);
    change->set<int>("moneyType", 'R');
    const roomtest::Message changed = lobby->waitForReply(lobby->send(change));
    ASSERT_TRUE(changed);
    ASSERT_EQ(0, changed->get<int>("resultCode"));
    const long long realBefore = balance('R');
    const auto barred =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "100"}, {"money", "R"}});
    ASSERT_TRUE(barred);
    EXPECT_EQ(422, barred->status);
    EXPECT_NE(std::string::npos, barred->body.find("\"error\":\"limit\"")) << barred->body;
    EXPECT_NE(std::string::npos, barred->body.find("casino stakes up to $0.05")) << barred->body;
    EXPECT_EQ(realBefore, balance('R'));
    // A German page says it in German, with German amounts.
    const auto barredDe = post("/site/casino/game/play", {{"auth", auth},
                                                          {"game", "roulette"},
                                                          {"bet", "red"},
                                                          {"stake", "100"},
                                                          {"money", "R"},
                                                          {"locale", "de"}});
    ASSERT_TRUE(barredDe);
    EXPECT_EQ(422, barredDe->status);
    EXPECT_NE(std::string::npos,
              barredDe->body.find("\"text\":\"Ihr Einsatzlimit erlaubt Casino-Eins\u00e4tze bis $0,05.\""))
        << barredDe->body;
    EXPECT_NE(std::string::npos,
              barredDe->body.find("\"balanceText\":\"" +
                                  localroom::CRoomPages::money(realBefore, 'R', false, "de") + "\""))
        << barredDe->body;
    EXPECT_EQ(realBefore, balance('R'));
    const auto allowed =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "5"}, {"money", "R"}});
    ASSERT_TRUE(allowed);
    EXPECT_EQ(200, allowed->status) << allowed->body;
    // Play money knows no such limit.
    const auto chips =
        post("/site/casino/game/play",
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "100"}, {"money", "P"}});
    ASSERT_TRUE(chips);
    EXPECT_EQ(200, chips->status) << chips->body;

    // A day's self-restriction bars even a stake within the stake limit, in the room's words.
    auto restrict = lobby->make("ClientChangePlayerLimits");
    restrict->set<int>("operation", 1);
    restrict->set<bool>("active", true);
    restrict->set<long long>("value", 24);
    restrict->set<int>("moneyType", 'R');
    const roomtest::Message restricted = lobby->waitForReply(lobby->send(restrict));
    ASSERT_TRUE(restricted);
    ASSERT_EQ(0, restricted->get<int>("resultCode"));
    const long long realRestricted = balance('R');
    for (const httplib::Params& fields : std::vector<httplib::Params>{
             {{"auth", auth}, {"game", "roulette"}, {"bet", "red"}, {"stake", "5"}, {"money", "R"}},
             {{"auth", auth}, {"game", "blackjack"}, {"stake", "5"}, {"money", "R"}}})
    {
        const auto refused = post("/site/casino/game/play", fields);
        ASSERT_TRUE(refused);
        EXPECT_EQ(422, refused->status) << refused->body;
        EXPECT_NE(std::string::npos, refused->body.find("\"error\":\"limit\"")) << refused->body;
        EXPECT_NE(std::string::npos, refused->body.find("You have restricted your play until"))
            << refused->body;
    }
    EXPECT_EQ(realRestricted, balance('R'));
}

// Every game books the same way: each stake when it is staked ("stake on red"), what a round
// pays back in a row of its own only when it pays something; a lost round books nothing more.
// The rows read in the session's language, in the lobby's history and on the account page.
TEST_F(RoomPages, EveryCasinoGameBooksItsStakesAsStakedAndAPayoutOnlyWhenItPaysBack)
{
    // Every draw at 17: roulette shows 17 (black), the dice 6 and 6, the shoes deal in deck order.
    start({"--fixed-chance", "17"});
    const auto play = [&](const httplib::Params& fields, long long& round, long long& returned)
    {
        httplib::Params all = fields;
        all.emplace("auth", auth);
        all.emplace("money", "P");
        const auto answer = post("/site/casino/game/play", all);
        EXPECT_TRUE(answer);
        if (!answer)
            return std::string();
        EXPECT_EQ(200, answer->status) << answer->body;
        const auto at = [&](const char* key)
        {
            const auto found = answer->body.find(std::string("\"") + key + "\":");
            return found == std::string::npos
                       ? -1LL
                       : std::atoll(answer->body.c_str() + found + std::strlen(key) + 3);
        };
        round = at("round");
        returned = at("returned");
        return answer->body;
    };
    long long redRound = 0, straightRound = 0, diceRound = 0, baccaratRound = 0, pushRound = 0, lostRound = 0;
    long long returned = 0, baccaratReturned = 0;
    play({{"game", "roulette"}, {"bet", "red"}, {"stake", "100"}}, redRound, returned);
    EXPECT_EQ(0, returned);
    play({{"game", "roulette"}, {"bet", "17"}, {"stake", "10"}}, straightRound, returned);
    EXPECT_EQ(360, returned);
    play({{"game", "dice"}, {"bet", "under"}, {"stake", "50"}}, diceRound, returned);
    EXPECT_EQ(0, returned);
    const std::string baccarat =
        play({{"game", "baccarat"}, {"bet", "player"}, {"stake", "40"}}, baccaratRound, baccaratReturned);
    // Blackjack: A 3 doubles to 19 against the dealer's 2 4 6 7 and the doubled stake comes back;
    // then 8 10 stands against 9 J and loses.
    play({{"game", "blackjack"}, {"stake", "100"}}, pushRound, returned);
    play({{"game", "blackjack"}, {"round", std::to_string(pushRound)}, {"move", "double"}}, pushRound,
         returned);
    EXPECT_EQ(200, returned);
    play({{"game", "blackjack"}, {"stake", "100"}}, lostRound, returned);
    play({{"game", "blackjack"}, {"round", std::to_string(lostRound)}, {"move", "stand"}}, lostRound,
         returned);
    EXPECT_EQ(0, returned);

    const auto id = [](long long round) { return std::to_string(round); };
    struct Expected
    {
        int type;
        long long amount;
        std::string en;
        std::string de;
    };
    std::vector<Expected> expected{{608, -100, "Roulette round #" + id(redRound) + ": stake on red",
                                    "Roulette-Runde #" + id(redRound) + ": Einsatz auf Rot"},
                                   {608, -10, "Roulette round #" + id(straightRound) + ": stake on 17",
                                    "Roulette-Runde #" + id(straightRound) + ": Einsatz auf 17"},
                                   {607, 360, "Roulette round #" + id(straightRound) + ": paid, 17",
                                    "Roulette-Runde #" + id(straightRound) + ": ausgezahlt, 17"},
                                   {608, -50, "Dice round #" + id(diceRound) + ": stake on under 7",
                                    "W\u00fcrfel-Runde #" + id(diceRound) + ": Einsatz auf unter 7"},
                                   {608, -40, "Baccarat round #" + id(baccaratRound) + ": stake on player",
                                    "Baccarat-Runde #" + id(baccaratRound) + ": Einsatz auf Spieler"}};
    if (baccaratReturned > 0)
        expected.push_back({607, baccaratReturned, "Baccarat round #" + id(baccaratRound) + ": paid, ",
                            "Baccarat-Runde #" + id(baccaratRound) + ": ausgezahlt, "});
    for (const Expected& e : std::vector<Expected>{
             {608, -100, "Blackjack round #" + id(pushRound) + ": stake",
              "Blackjack-Runde #" + id(pushRound) + ": Einsatz"},
             {608, -100, "Blackjack round #" + id(pushRound) + ": double",
              "Blackjack-Runde #" + id(pushRound) + ": Verdopplung"},
             {607, 200,
              "Blackjack round #" + id(pushRound) +
                  ": paid, A\u2660 3\u2660 5\u2660 / 2\u2660 4\u2660 6\u2660 7\u2660",
              "Blackjack-Runde #" + id(pushRound) +
                  ": ausgezahlt, A\u2660 3\u2660 5\u2660 / 2\u2660 4\u2660 6\u2660 7\u2660"},
             {608, -100, "Blackjack round #" + id(lostRound) + ": stake",
              "Blackjack-Runde #" + id(lostRound) + ": Einsatz"}})
        expected.push_back(e);
    const auto english = casinoRows("en", 'P');
    const auto german = casinoRows("de", 'P');
    ASSERT_EQ(expected.size(), english.size()) << baccarat;
    ASSERT_EQ(expected.size(), german.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i].type, english[i].type) << english[i].notes;
        EXPECT_EQ(expected[i].amount, english[i].amount) << english[i].notes;
        EXPECT_NE(0, english[i].amount) << english[i].notes;
        // The baccarat payout's cards depend on the shoe: its head is enough.
        EXPECT_EQ(0u, english[i].notes.rfind(expected[i].en, 0)) << english[i].notes;
        EXPECT_EQ(0u, german[i].notes.rfind(expected[i].de, 0)) << german[i].notes;
        if (expected[i].en.back() != ' ')
        {
            EXPECT_EQ(expected[i].en, english[i].notes);
            EXPECT_EQ(expected[i].de, german[i].notes);
        }
    }
    // The account page names the rows in the page's language and writes German amounts.
    const auto account = get("/site/account/user/view?locale=de&auth=" + auth);
    ASSERT_TRUE(account);
    for (const char* shown : {"Casino-Einsatz", "Casino-Auszahlung", "Roulette-Runde", "Einsatz auf Rot",
                              "-100 Chips", "Blackjack-Runde"})
        EXPECT_NE(std::string::npos, account->body.find(shown)) << shown;
    for (const char* english : {"Casino win", "round #", "stake on", " chips<"})
        EXPECT_EQ(std::string::npos, account->body.find(english)) << english;
}

// The lobby's casino list in the page's language: every game under "Table games" that is one
// (blackjack and baccarat under "Live casino" too), each with its Play and its Demo.
TEST_F(RoomPages, TheCasinoListSpeaksThePagesLanguageListsTheTableGamesAndOffersEachGameAsDemo)
{
    start();
    // The mini games beside a table speak the page's language too.
    const auto miniGames = get("/site/casino/mini-games/view/?locale=de");
    ASSERT_TRUE(miniGames);
    EXPECT_NE(std::string::npos, miniGames->body.find(">Mini-Spiele<")) << miniGames->body;
    struct Page
    {
        const char* query;
        const char* close;
        const char* play;
        const char* table;
    };
    for (const Page& c : std::vector<Page>{{"", ">Close<", ">Play<", "Table games"},
                                           {"?locale=de", ">Schlie\u00dfen<", ">Spielen<", "Tischspiele"}})
    {
        const auto page = get(std::string("/site/casino/view/") + c.query);
        ASSERT_TRUE(page);
        ASSERT_EQ(200, page->status);
        const std::string& body = page->body;
        for (const char* text : {c.close, c.play, c.table})
            EXPECT_NE(std::string::npos, body.find(text)) << c.query << ": " << text;
        if (std::string(c.query).empty())
            EXPECT_EQ(std::string::npos, body.find("Schlie\u00dfen"));
        else
            EXPECT_EQ(std::string::npos, body.find(">Close<"));
        struct Game
        {
            const char* id;
            bool live;
        };
        for (const Game& game :
             {Game{"roulette", false}, Game{"blackjack", true}, Game{"baccarat", true}, Game{"dice", false}})
        {
            const std::string id = game.id;
            const auto play = body.find("id=\"" + id + "\"");
            ASSERT_NE(std::string::npos, play) << id;
            // The categories of the game's entry.
            const auto item = body.rfind("<li data-category=\"", play);
            ASSERT_NE(std::string::npos, item) << id;
            const auto from = item + 19;
            const std::string categories = " " + body.substr(from, body.find('"', from) - from) + " ";
            EXPECT_NE(std::string::npos, categories.find(" table ")) << id << categories;
            EXPECT_EQ(game.live, categories.find(" live ") != std::string::npos) << id << categories;
            const auto end = body.find("</li>", play);
            const std::string entry = body.substr(item, end - item);
            EXPECT_NE(std::string::npos,
                      entry.find("href=\"poker://on-casino-game-selected?id=" + id + "&amp;"))
                << entry;
            EXPECT_NE(std::string::npos, entry.find("&amp;isDemo=false\">")) << entry;
            EXPECT_NE(std::string::npos, entry.find("id=\"" + id + "-demo\"")) << entry;
            EXPECT_NE(std::string::npos, entry.find("&amp;isDemo=true\">Demo</a>")) << entry;
        }
    }
}

// Draws the values given, in order, and 0 once they are drawn.
class CScriptedRandom : public localroom::IRandomSource
{
public:
    explicit CScriptedRandom(std::deque<std::uint32_t> values = {}) : m_values(std::move(values)) {}
    void script(std::deque<std::uint32_t> values) { m_values = std::move(values); }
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

// Cards by rank (0 ace .. 12 king) of spades; hearts are 13 above.
constexpr int kAce = 0, kTwo = 1, kThree = 2, kFour = 3, kFive = 4, kSix = 5, kSeven = 6, kEight = 7,
              kNine = 8, kTen = 9, kQueen = 11, kKing = 12, kHearts = 13;

// A casino whose shoes deal the cards given first: blackjack's to the player, the dealer, the
// player, the dealer, then as drawn; baccarat's to the player, the banker, the player, the banker,
// then the third cards.
struct StackedCasino
{
    explicit StackedCasino(const std::vector<int>& cards)
    {
        casino.blackjackShoe().stack(cards);
        casino.baccaratShoe().stack(cards);
    }
    localroom::CSeededRandom random{20261229};
    localroom::CCasinoGames casino{random};
};

TEST(CasinoGames, RouletteAndDicePayByTheirRules)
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
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScriptedRandom random;
        localroom::CCasinoGames casino(random);
        // The shoes were shuffled when the casino was made: the round's draws come after.
        random.script(c.draws);
        const localroom::CCasinoRound round = casino.play(7, c.game, c.bet, 100);
        ASSERT_TRUE(round.ok) << round.error;
        EXPECT_TRUE(round.finished);
        EXPECT_EQ(100, round.stake);
        EXPECT_EQ(c.returned, round.returned);
    }
}

TEST(CasinoGames, RedAndBlackPayByTheWheelsColours)
{
    // From 1 to 10 and from 19 to 28 the odd numbers are red, from 11 to 18 and from 29 to 36 the
    // even ones; the others are black, and zero is neither.
    for (std::uint32_t number = 0; number <= 36; ++number)
    {
        const bool oddRed = number <= 10 || (number >= 19 && number <= 28);
        const bool red = number != 0 && (number % 2 == 1) == oddRed;
        for (const char* bet : {"red", "black"})
        {
            CScriptedRandom random;
            localroom::CCasinoGames casino(random);
            random.script({number});
            const localroom::CCasinoRound round = casino.play(7, "roulette", bet, 100);
            ASSERT_TRUE(round.ok) << round.error;
            const bool wins = number != 0 && red == (std::string(bet) == "red");
            EXPECT_EQ(wins ? 200 : 0, round.returned) << bet << " on " << number;
        }
    }
}

TEST(CasinoGames, BaccaratDrawsByTheThirdCardRule)
{
    struct Case
    {
        const char* name;
        const char* bet;
        std::vector<int> cards; // player, banker, player, banker, then the third cards
        long long returned;     // for a stake of 100
        std::size_t bankerCards;
    };
    const std::vector<Case> cases = {
        // Player A+5=6, banker 10+7=7: both stand, the banker wins 19 to 20.
        {"both stand, banker 7 over 6", "banker", {kAce, kTen, kFive, kSeven}, 195, 2},
        // 9 against 9: a tie pays 8 to 1 and returns the player's bet.
        {"tie on naturals", "tie", {kNine, kNine, kKing, kKing}, 900, 2},
        {"player bet on a tie", "player", {kNine, kNine, kKing, kKing}, 100, 2},
        // Player A+4=5 draws an 8 (3); the banker's 3 stands against an 8: a tie at 3. Drawing
        // the five would make the banker's 8.
        {"banker 3 stands on an eight", "tie", {kAce, kTen, kFour, kThree, kEight, kFive}, 900, 2},
        // The same 3 draws against a 9: the five makes 8 over the player's 4.
        {"banker 3 draws on a nine", "banker", {kAce, kTen, kFour, kThree, kNine, kFive}, 195, 3},
        // Player 10+K=0 draws an ace (1); the banker's 4 stands against an ace and wins. Drawing
        // the seven would make a tie at 1.
        {"banker 4 stands on an ace", "banker", {kTen, kQueen, kKing, kFour, kAce, kSeven}, 195, 2},
        // Against a 2 the banker's 4 draws: the seven makes 1 under the player's 2.
        {"banker 4 draws on a two", "banker", {kTen, kQueen, kKing, kFour, kTwo, kSeven}, 0, 3},
        // The banker's 5 stands against a 3 and wins; drawing the eight would tie at 3.
        {"banker 5 stands on a three", "banker", {kTen, kQueen, kKing, kFive, kThree, kEight}, 195, 2},
        // Against a 4 the banker's 5 draws: the nine ties at 4.
        {"banker 5 draws on a four", "banker", {kTen, kQueen, kKing, kFive, kFour, kNine}, 100, 3},
        // The banker's 6 draws against a 7: the two makes 8 over the player's 7; standing would
        // lose.
        {"banker 6 draws on a seven", "banker", {kTen, kQueen, kKing, kSix, kSeven, kTwo}, 195, 3},
        // Against a 5 the banker's 6 stands and wins; drawing the nine would tie at 5.
        {"banker 6 stands on a five", "banker", {kTen, kQueen, kKing, kSix, kFive, kNine}, 195, 2},
        // The banker's 2 draws whatever the player's third card, an 8 too: the seven makes 9 over
        // the player's 8; standing would lose.
        {"banker 2 draws on an eight", "banker", {kTen, kQueen, kKing, kTwo, kEight, kSeven}, 195, 3},
        // The banker's 7 stands against a 7: a tie at 7. Drawing the two would make 9.
        {"banker 7 stands on a seven", "tie", {kTen, kQueen, kKing, kSeven, kSeven, kTwo}, 900, 2},
        // The banker's natural 8 ends the round before the player's 5 draws: drawing the three
        // would tie at 8.
        {"a natural stops the draws", "banker", {kAce, kTen, kFour, kEight, kThree}, 195, 2},
        // The player stands on 7: the banker draws on 5 (the three makes 8) ...
        {"banker 5 draws when the player stands", "banker", {kTen, kQueen, kSeven, kFive, kThree}, 195, 3},
        // ... and stands on 6, losing to the 7.
        {"banker 6 stands when the player stands", "player", {kTen, kQueen, kSeven, kSix, kTwo}, 200, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StackedCasino stacked(c.cards);
        const localroom::CCasinoRound round = stacked.casino.play(7, "baccarat", c.bet, 100);
        ASSERT_TRUE(round.ok) << round.error;
        EXPECT_EQ(c.returned, round.returned);
        EXPECT_EQ(c.bankerCards, round.bankerCards.size());
    }
}

// Plays the moves one after another; the last answer.
localroom::CCasinoRound playBlackjack(localroom::CCasinoGames& casino, const std::vector<std::string>& moves)
{
    localroom::CCasinoRound round = casino.play(7, "blackjack", "hand", 100);
    for (const std::string& move : moves)
    {
        EXPECT_FALSE(round.finished) << "finished before " << move;
        EXPECT_NE(round.moves.end(), std::find(round.moves.begin(), round.moves.end(), move)) << move;
        round = casino.move(7, round.roundId, move);
        EXPECT_TRUE(round.ok) << move << ": " << round.error;
    }
    return round;
}

TEST(CasinoGames, BlackjackPaysByItsRules)
{
    struct Case
    {
        const char* name;
        std::vector<int> cards; // player, dealer, player, dealer, then as drawn
        std::vector<std::string> moves;
        long long staked;
        long long returned;
        int dealerTotal;
    };
    const std::vector<Case> cases = {
        // A+K for the player is a blackjack: 3 to 2.
        {"blackjack", {kAce, kNine, kKing, kSeven}, {}, 100, 250, 16},
        // Both have blackjack (the dealer's ten up, his ace under): a push.
        {"both blackjack", {kAce, kKing, kKing, kAce}, {}, 100, 100, 21},
        // The dealer's soft 17 (6 up, ace under) stands: 18 wins. Drawing the four would make 21.
        {"dealer stands on a soft 17", {kTen, kSix, kEight, kAce, kFour}, {"stand"}, 100, 200, 17},
        // The dealer's 16 draws: the five makes 21 over the player's 18.
        {"dealer draws on 16", {kTen, kTen, kEight, kSix, kFive}, {"stand"}, 100, 0, 21},
        // The dealer's 2+3 draws until he has 17 or more: 7 with the two, then 17 with the king,
        // over the player's 16 (standing on 7 would lose to it).
        {"dealer draws below 17", {kTen, kTwo, kSix, kThree, kTwo, kKing}, {"stand"}, 100, 0, 17},
        // A bust loses whatever the dealer holds; he does not draw.
        {"bust", {kTen, kTen, kSix, kSix, kKing, kFive}, {"hit"}, 100, 0, 16},
        // 10+2 doubles and draws a 9 (21) for twice the stake; the dealer stands on 10+7.
        {"double", {kTen, kTen, kTwo, kSeven, kNine}, {"double"}, 200, 400, 17},
        // A pair of eights against the dealer's 10+7: split; the first hand's 8+3 doubles with a 9
        // (20), the second's 8+K stands (18): both win.
        {"split",
         {kEight, kTen, kEight + kHearts, kSeven, kThree, kKing, kNine},
         {"split", "double", "stand"},
         300,
         600,
         17},
        // Split aces take one card each: A+K is 21 but no blackjack (1 to 1), A+5 loses to 17.
        {"split aces", {kAce, kTen, kAce + kHearts, kSeven, kKing, kFive}, {"split"}, 200, 200, 17},
        // The dealer shows an ace with a king under: insurance (half the stake) pays 2 to 1 and
        // the hand loses to the blackjack.
        {"insurance on a dealer blackjack", {kTen, kAce, kNine, kKing}, {"insurance"}, 150, 150, 21},
        // Insurance declined, no dealer blackjack: play goes on; 19 beats the soft 18.
        {"insurance declined", {kTen, kAce, kNine, kSeven}, {"no-insurance", "stand"}, 100, 200, 18},
        // Insurance taken, no dealer blackjack: it is lost and play goes on.
        {"insurance lost", {kTen, kAce, kNine, kSix}, {"insurance", "stand"}, 150, 200, 17},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StackedCasino stacked(c.cards);
        const localroom::CCasinoRound round = playBlackjack(stacked.casino, c.moves);
        ASSERT_TRUE(round.ok) << round.error;
        EXPECT_TRUE(round.finished);
        EXPECT_EQ(c.staked, round.stake);
        EXPECT_EQ(c.returned, round.returned);
        EXPECT_EQ(c.dealerTotal, round.bankerTotal);
        EXPECT_EQ(0u, stacked.casino.openRound(7));
    }
}

TEST(CasinoGames, BlackjackOffersOnlyTheMovesItsRulesAllow)
{
    // A pair of eights splits once: an eight drawn to a split hand makes no second split.
    StackedCasino stacked({kEight, kTen, kEight + kHearts, kSeven, kEight, kThree});
    localroom::CCasinoGames& casino = stacked.casino;
    const localroom::CCasinoRound dealt = casino.play(7, "blackjack", "hand", 100);
    ASSERT_TRUE(dealt.ok);
    EXPECT_FALSE(dealt.finished);
    EXPECT_EQ((std::vector<std::string>{"KS", "?"}).size(), dealt.bankerCards.size());
    EXPECT_EQ("?", dealt.bankerCards[1]);
    EXPECT_EQ((std::vector<std::string>{"hit", "stand", "double", "split"}), dealt.moves);
    EXPECT_EQ("round-open", casino.play(7, "blackjack", "hand", 100).error);
    EXPECT_EQ("no-round", casino.move(8, dealt.roundId, "hit").error);
    EXPECT_EQ("bad-move", casino.move(7, dealt.roundId, "insurance").error);
    EXPECT_EQ(100, casino.moveCost(7, "split"));
    const localroom::CCasinoRound split = casino.move(7, dealt.roundId, "split");
    ASSERT_TRUE(split.ok);
    ASSERT_EQ(2u, split.hands.size());
    EXPECT_EQ((std::vector<std::string>{"8S", "8S"}), split.hands[0].cards);
    EXPECT_EQ((std::vector<std::string>{"hit", "stand", "double"}), split.moves);
    EXPECT_EQ("bad-move", casino.move(7, dealt.roundId, "split").error);
    EXPECT_EQ(200, casino.openStake(7));
    // Standing the first hand moves on to the second; standing that ends the round.
    const localroom::CCasinoRound second = casino.move(7, dealt.roundId, "stand");
    EXPECT_FALSE(second.finished);
    EXPECT_EQ(1u, second.activeHand);
    const localroom::CCasinoRound done = casino.move(7, dealt.roundId, "stand");
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(0u, casino.openRound(7));
    EXPECT_EQ("bad-bet", casino.play(7, "roulette", "purple", 100).error);
    EXPECT_EQ("unknown-game", casino.play(7, "snap", "", 100).error);

    // An ace up asks for insurance before anything else.
    StackedCasino ace({kTen, kAce, kNine, kSeven});
    const localroom::CCasinoRound offered = ace.casino.play(7, "blackjack", "hand", 100);
    EXPECT_FALSE(offered.finished);
    EXPECT_EQ((std::vector<std::string>{"insurance", "no-insurance"}), offered.moves);
    EXPECT_EQ(50, ace.casino.moveCost(7, "insurance"));
    EXPECT_EQ("bad-move", ace.casino.move(7, offered.roundId, "hit").error);
}

TEST(CasinoGames, AShoeDealsNoCardMoreOftenThanItsDecksHold)
{
    localroom::CSecureRandom random;
    localroom::CCasinoGames casino(random);
    localroom::CCardShoe& shoe = casino.blackjackShoe();
    ASSERT_EQ(312u, shoe.size());
    ASSERT_EQ(1u, shoe.shuffles());
    // Rounds stood at once until the shoe is shuffled anew: every card of them came from one shoe.
    std::map<std::string, int> seen;
    std::size_t dealt = 0;
    while (shoe.shuffles() == 1)
    {
        const std::size_t before = shoe.left();
        localroom::CCasinoRound round = casino.play(7, "blackjack", "hand", 100);
        if (!round.finished)
            round = casino.standAll(7);
        ASSERT_TRUE(round.finished);
        if (shoe.shuffles() != 1)
            break;
        dealt += before - shoe.left();
        for (const localroom::CCasinoHand& hand : round.hands)
            for (const std::string& card : hand.cards)
                ++seen[card];
        for (const std::string& card : round.bankerCards)
            ++seen[card];
        ASSERT_GT(shoe.left() * 4, shoe.size() / 2) << "the shoe ran on past its last quarter";
    }
    // The shoe was shuffled anew with no more than a quarter left.
    EXPECT_GE(dealt, 312u * 3 / 4);
    std::size_t counted = 0;
    for (const auto& [card, count] : seen)
    {
        EXPECT_LE(count, 6) << card;
        counted += static_cast<std::size_t>(count);
    }
    EXPECT_EQ(dealt, counted);

    // Shuffled at the start of the round once the last quarter is reached, not before.
    localroom::CCardShoe own(random, 6);
    for (int i = 0; i < 233; ++i)
        own.draw();
    own.prepareRound();
    EXPECT_EQ(1u, own.shuffles());
    own.draw();
    own.prepareRound();
    EXPECT_EQ(2u, own.shuffles());
    EXPECT_EQ(312u, own.left());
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
                                             {1000000, 'P', false, "1.000.000 Chips"},
                                             {0, 'R', false, "$0,00"}})
        EXPECT_EQ(c.text, localroom::CRoomPages::money(c.amount, c.moneyType, c.euro, "de")) << c.amount;
}

// The avatar page's routes: the player's picture and the room's gallery; only a gallery picture
// can be chosen, and a refused choice leaves the avatar as it was.
TEST_F(RoomPages, TheAvatarRoutesShowThePictureAndTakeOnlyAGalleryPictureFromASession)
{
    start();
    EXPECT_EQ(403, get("/site/account/avatar/current?auth=nobody")->status);
    const auto before = get("/site/account/avatar/current?auth=" + auth);
    ASSERT_TRUE(before);
    ASSERT_EQ(200, before->status) << before->body;
    // Each picture lies in the folder of its id modulo 1000.
    for (const char* picture : {"{\"id\":1001,\"picture\":\"/avatars/1/1001.png\"}",
                                "{\"id\":1002,\"picture\":\"/avatars/2/1002.png\"}",
                                "{\"id\":1003,\"picture\":\"/avatars/3/1003.png\"}",
                                "{\"id\":1004,\"picture\":\"/avatars/4/1004.png\"}"})
        EXPECT_NE(std::string::npos, before->body.find(picture)) << before->body;
    const std::string avatarBefore = before->body.substr(0, before->body.find(",\"gallery\""));
    struct Refused
    {
        httplib::Params fields;
        int status;
        const char* error;
    };
    const Refused refused[] = {
        {{{"auth", "nobody"}, {"avatar", "1002"}}, 403, "no-session"},
        {{{"auth", auth}}, 422, "not-in-gallery"},
        {{{"auth", auth}, {"avatar", ""}}, 422, "not-in-gallery"},
        {{{"auth", auth}, {"avatar", "1005"}}, 422, "not-in-gallery"},
        {{{"auth", auth}, {"avatar", "100001"}}, 422, "not-in-gallery"},
        {{{"auth", auth}, {"avatar", "1002x"}}, 422, "not-in-gallery"},
        {{{"auth", auth}, {"avatar", "-1002"}}, 422, "not-in-gallery"},
    };
    for (const Refused& r : refused)
    {
        const auto answer = post("/site/account/avatar/choose", r.fields);
        ASSERT_TRUE(answer);
        EXPECT_EQ(r.status, answer->status) << answer->body;
        EXPECT_NE(std::string::npos, answer->body.find(std::string("\"error\":\"") + r.error + "\""))
            << answer->body;
        const auto now = get("/site/account/avatar/current?auth=" + auth);
        EXPECT_EQ(avatarBefore, now->body.substr(0, now->body.find(",\"gallery\"")));
    }
    const std::string wanted = avatarBefore.find("\"avatar\":1003") != std::string::npos ? "1004" : "1003";
    const auto chosen = post("/site/account/avatar/choose", {{"auth", auth}, {"avatar", wanted}});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(200, chosen->status) << chosen->body;
    const auto after = get("/site/account/avatar/current?auth=" + auth);
    EXPECT_EQ(0u, after->body.find("{\"ok\":true,\"avatar\":" + wanted + ",\"picture\":\"/avatars/" +
                                   wanted.substr(3) + "/" + wanted + ".png\""))
        << after->body;
}

} // namespace pages_test
