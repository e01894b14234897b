// Analytics hits, their queue and their batches, collected by the room.
#include "webapiroom.h"

#include "../config/configtestsupport.h"

#include "clientcore/web/canalyticsclient.h"
#include "clientcore/web/cwebservicesrequestor.h"

#include "cdm/config/cminiconfig.h"

#include <gtest/gtest.h>

namespace Poker::cc::test
{
namespace analytics_test
{

using lum::base::CStringUtf8;

// Only the language varies; the other values are fixed so that the tests can spell out whole hits.
// Version and system meet in one pair: "1.4.2" and "debian 12" come out as "1.4.2 (debian 12)",
// percent-encoded.
CAnalyticsEnvironment environment(const char* language)
{
    CAnalyticsEnvironment e;
    e.platformVersion = "1.4.2";
    e.system = "debian 12";
    e.screenSize = "1920x1080";
    e.language = language;
    return e;
}

class AnalyticsTest : public ::testing::Test
{
protected:
    // The client owns its CManualTimer, but that timer works on the state shared with the fixture,
    // so a test can read and fire it from outside.
    std::unique_ptr<CAnalyticsClient> analytics(const char* trackingId = "UA-7", const char* language = "")
    {
        return std::make_unique<CAnalyticsClient>(&room.client(), trackingId,
                                                  CStringUtf8(room.base("analytics")), environment(language),
                                                  std::make_unique<CManualTimer>(timer));
    }
    // Copies the queue without draining it, so a test may look at it more than once.
    std::vector<std::string> hits(const CAnalyticsClient& a)
    {
        std::vector<std::string> texts;
        for (const CStringUtf8& hit : a.queuedHits())
            texts.push_back(hit.toStdString());
        return texts;
    }

    // The clients are locals of the test bodies, so they are gone before the room whose web client
    // they point to.
    CWebApiRoom room;
    // Held here as well as by the timer, so it can still be read after the client is destroyed.
    std::shared_ptr<CManualTimer::CState> timer = std::make_shared<CManualTimer::CState>();
};

TEST_F(AnalyticsTest, HitsCarryTheCommonPairsThenTheirOwnEncoded)
{
    auto a = analytics("UA-7", "");
    // No report has been made yet: construction alone starts the timer.
    EXPECT_EQ(CAnalyticsClient::kSendIntervalMs, timer->intervalMs);
    EXPECT_TRUE(timer->active);
    a->reportLogin("zed");
    // The question mark is dropped from the text, while the slash, ampersand, equals and hash
    // signs are percent-encoded. The false becomes "exf=0".
    a->reportException("zed", "Why? Lobby/Game server disconnected & gone=#1", false);
    a->reportScreenView("zed", ""); // the empty name is left out
    a->reportCashierClick("");      // the common pairs stay, empty
    const std::string common = "v=1&t=event&tid=UA-7&uid=zed&av=1.4.2%20%28debian%2012%29&an=ZudUzivo";
    // Compares whole strings, so the order of the pairs counts too. Screen size, language and
    // system follow only the login and the exception, and the empty language is sent as "en-us".
    EXPECT_EQ(
        hits(*a),
        (std::vector<std::string>{
            common + "&ec=Authentication&ea=Login&sr=1920x1080&ul=en-us&ua=debian%2012",
            "v=1&t=exception&tid=UA-7&uid=zed&av=1.4.2%20%28debian%2012%29&an=ZudUzivo"
            "&exd=Why%20Lobby%2FGame%20server%20disconnected%20%26%20gone%3D%231&exf=0&sr=1920x1080&ul=en-us"
            "&ua=debian%2012",
            "v=1&t=screenview&tid=UA-7&uid=zed&av=1.4.2%20%28debian%2012%29&an=ZudUzivo",
            "v=1&t=event&tid=UA-7&uid=&av=1.4.2%20%28debian%2012%29&an=ZudUzivo&ec=cashier&ea=click",
        }));
    auto german = analytics("UA-7", "de");
    german->reportLogin("zed");
    EXPECT_NE(std::string::npos, hits(*german)[0].find("&ul=de&"));
}

TEST_F(AnalyticsTest, OneChatEventPerSession)
{
    auto a = analytics();
    a->reportChatSent("zed");
    a->reportChatSent("zed");
    // The end of the session rearms the chat event, so the five calls leave three hits: chat, end,
    // chat.
    a->reportSessionEnd("zed");
    a->reportChatSent("zed");
    a->reportChatSent("zed");
    const std::vector<std::string> queued = hits(*a);
    ASSERT_EQ(3u, queued.size());
    EXPECT_NE(std::string::npos, queued[0].find("&ec=chat&ea=sent"));
    EXPECT_NE(std::string::npos, queued[1].find("&sc=end"));
    EXPECT_NE(std::string::npos, queued[2].find("&ec=chat&ea=sent"));
}

TEST_F(AnalyticsTest, TheQueueKeepsTheNewest101)
{
    auto a = analytics();
    // One hit more than the queue holds: the 102nd pushes out "dlg_1", which leaves "dlg_2" at the
    // front.
    for (int i = 1; i <= 102; ++i)
        a->reportScreenView("zed", CStringUtf8("dlg_" + std::to_string(i)));
    const std::vector<std::string> queued = hits(*a);
    ASSERT_EQ(101u, queued.size());
    EXPECT_NE(std::string::npos, queued.front().find("cd=dlg_2"));
    EXPECT_NE(std::string::npos, queued.back().find("cd=dlg_102"));
}

TEST_F(AnalyticsTest, The30SecondTickPostsBatchesOf20ThatTheRoomRecords)
{
    auto a = analytics();
    // 45 hits stay below the queue's limit of 101, so none is lost, and they split into 20, 20 and
    // 5.
    for (int i = 0; i < 45; ++i)
        a->reportScreenView("zed", CStringUtf8("s" + std::to_string(i)));
    CManualTimer::fire(*timer);
    // The queue is emptied by the tick itself, before any batch has been answered.
    EXPECT_TRUE(a->queuedHits().empty());
    ASSERT_TRUE(waitUntil([&] { return room.api().batches().size() == 3; }));
    std::vector<std::string> batches = room.api().batches();
    // The batches may arrive in any order. Sorting by line breaks, most first, puts the short one
    // last.
    std::sort(batches.begin(), batches.end(),
              [](const std::string& x, const std::string& y)
              { return std::count(x.begin(), x.end(), '\n') > std::count(y.begin(), y.end(), '\n'); });
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // A full batch ends each of its 20 hits with a line break. The last batch only separates its 5
    // hits, which gives 4 breaks and none at the end.
    EXPECT_EQ(20, lines(batches[0]));
    EXPECT_EQ(20, lines(batches[1]));
    EXPECT_EQ(4, lines(batches[2]));
    EXPECT_EQ('\n', batches[0].back());
    EXPECT_NE('\n', batches[2].back());
    EXPECT_EQ(0u, batches[2].find("v=1&t=screenview"));
    // Nothing queued: a tick sends nothing.
    CManualTimer::fire(*timer);
    // Gives a request that should not exist the chance to go out before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(3u, room.api().batches().size());
}

TEST_F(AnalyticsTest, NoTrackingIdOrAnUnsafeAddressRecordsNothing)
{
    auto untracked = analytics("");
    untracked->reportLogin("zed");
    EXPECT_TRUE(untracked->queuedHits().empty());

    struct Case
    {
        const char* address;
        bool usable;
    };
    // An https address is accepted with a remote host, plain http only with the two loopback
    // hosts. Another scheme, an empty text or a bare word turns recording off.
    for (const Case& c : {Case{"https://stats.example/collect", true}, Case{"http://127.0.0.1:8080/c", true},
                          Case{"http://localhost/c/", true}, Case{"http://stats.example/collect", false},
                          Case{"ftp://127.0.0.1/c", false}, Case{"", false}, Case{"stats", false}})
    {
        // No web client is needed, since the hits are only queued here and never sent.
        CAnalyticsClient a(nullptr, "UA-7", c.address, environment("en"),
                           std::make_unique<CManualTimer>(timer));
        a.reportSignUp("zed");
        EXPECT_EQ(c.usable, a.isRecording()) << c.address;
        EXPECT_EQ(c.usable ? 1u : 0u, a.queuedHits().size()) << c.address;
    }
    // The slash at the end of the address is not doubled.
    EXPECT_EQ("http://localhost/c/batch", CAnalyticsClient::batchUrlOf("http://localhost/c/").toStdString());
}

TEST_F(AnalyticsTest, TheConfigurationNamesTheEndpointsAndTheTrackingId)
{
    // An option's value is joined to the endpoint its attribute names: "/analytics" on "api" gives
    // the room's address plus "analytics", and the client adds "/batch".
    Poker::test::XmlDocument document("<mini-config><custom-options>"
                                      "<option name=\"GoogleAnalyticsTID\" value=\"UA-31\"/>"
                                      "<option name=\"AnalyticsURL\" value=\"/analytics\" endpoint=\"api\"/>"
                                      "<option name=\"webApiUrl\" value=\"/v1\" endpoint=\"api\"/>"
                                      "</custom-options><rate-table/><spin-prize-table/>"
                                      "<reserved-endpoints><endpoints type=\"api\"><endpoint value=\"" +
                                      room.base("") + "\"/></endpoints></reserved-endpoints></mini-config>");
    Poker::CMiniConfig config;
    config.load(document.root());
    CAnalyticsClient a(&room.client(), config, environment("en"), std::make_unique<CManualTimer>(timer));
    EXPECT_EQ(room.base("analytics/batch"), a.batchUrl().toStdString());
    a.reportSignUp("zed");
    EXPECT_NE(std::string::npos, hits(a).at(0).find("&tid=UA-31&"));

    CWebServicesRequestor requestor(nullptr, nullptr, &room.client(), nullptr, "webApiUrl", config);
    EXPECT_EQ(room.base("v1/"), requestor.baseUrl().toStdString());
    // The document has no option of this name, so the base address stays empty.
    CWebServicesRequestor services(nullptr, nullptr, &room.client(), nullptr, "ServicesURL", config);
    EXPECT_TRUE(services.baseUrl().empty());
}

TEST_F(AnalyticsTest, FreedWithABatchInFlight)
{
    auto a = analytics();
    // Holds the answer back, so the batch is still under way when the client is destroyed.
    room.side().setKnob("*", localroom::CHttpKnob::stalled());
    a->reportSignUp("zed");
    a->sendHits();
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    a.reset();
    // Destroying the client has to stop the timer, or a later tick would reach a freed object.
    EXPECT_FALSE(timer->active);
    room.side().clearKnobs();
    // The shared web client outlives the analytics client and must not keep its request.
    EXPECT_EQ(0, room.client().inFlightCount());
}

} // namespace analytics_test
} // namespace Poker::cc::test
