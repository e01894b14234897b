// The web API requestor against the room's web API: URLs, methods, form parts, reply reading.
#include "fakedatamodel.h"
#include "webapiroom.h"

#include "clientcore/appmanager/ccanchangenickinfo.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "config/cstringbundle.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace Poker::cc::test
{
namespace webservices_test
{

using lum::base::CStringUtf8;

// Fixture for the requestor tests. A test fills the endpoints map, builds a requestor with
// requestor(), sends through sendAndWait() and then compares what the room's API recorded with
// what the listener heard. The requestor takes its base address from the map when it is built and
// again on ntReady, so an entry added later has no effect until ready() is called.
class WebServicesTest : public ::testing::Test
{
protected:
    // Loaded once for the suite, because the error texts the tests compare are looked up in the
    // string bundle.
    static void SetUpTestSuite() { loadClientcoreStrings("en"); }

    // A requestor on the endpoint whose URLs the map holds.
    std::unique_ptr<CWebServicesRequestor> requestor(const char* endpoint)
    {
        // The two null arguments are the data model and the pump. Without them no notification
        // arrives by itself, and the tests deliver ntReady by hand through ready().
        auto r = std::make_unique<CWebServicesRequestor>(
            nullptr, nullptr, &room.client(), &urls, endpoint,
            [this](const CStringUtf8& option)
            {
                // The lambda looks into the fixture's map at call time, so it sees entries added
                // after the requestor was built. An unknown option gives an empty address, which
                // the requestor treats as not configured.
                const auto it = endpoints.find(option.toStdString());
                return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second);
            });
        // The requestor holds a plain pointer to the fixture's listener. The listener outlives it,
        // since the returned object lives in the test body and the fixture is destroyed after
        // that.
        r->addListener(&listener);
        return r;
    }
    // Sends and waits for the completion; the id.
    int sendAndWait(CWebServicesRequestor& r, int type, const CWebServicesRequestParams& params = {},
                    int clubId = 0, int productId = 0)
    {
        // The listener gathers completions over the whole test, so the wait is for growth beyond
        // this count and not for a first entry. The count is taken before sending, so that even an
        // immediate completion would be noticed.
        const size_t before = listener.completions.size();
        const CWebServicesRequestResult sent = r.executeRequest(type, params, clubId, productId);
        // Id 0 means the request was refused. A fatal ASSERT cannot stand in a function that
        // returns a value, so a refused request is recorded as a failure and the helper still goes
        // on to the wait.
        EXPECT_NE(0, sent.requestId) << sent.error.toStdString();
        EXPECT_TRUE(waitUntil([&] { return listener.completions.size() > before; }));
        return sent.requestId;
    }
    // Hands ntReady straight to the requestor. The base address is reloaded before the call
    // returns: the first test reads baseUrl() right after it without waiting.
    void ready(CWebServicesRequestor& r)
    {
        cdm::CNotification notification(cdm::CNotification::ntReady);
        r.queueNotification(&notification);
    }

    // Declared first and so destroyed last among the members; the requestors send through this
    // room's client.
    CWebApiRoom room;
    CFixedPageUrls urls;
    CRecordingRequestorListener listener;
    // Option name to base URL, for example "webApiUrl" to the room's v1 address. A test that wants
    // the address from the start fills it before calling requestor().
    std::map<std::string, std::string> endpoints;
};

TEST_F(WebServicesTest, BaseUrlArrivesWithReadyAndOnlyTheWebApiSendsClientId)
{
    auto services = requestor("ServicesURL");
    // With no address the request is refused at once: the id is 0, the error names the missing
    // option and nothing reaches the room.
    const CWebServicesRequestResult early = services->executeSimpleRequest(5, 0, 0);
    EXPECT_EQ(0, early.requestId);
    EXPECT_NE(std::string::npos, early.error.toStdString().find("ServicesURL"));
    EXPECT_TRUE(room.api().calls().empty());

    endpoints["ServicesURL"] = room.base("services"); // without the trailing "/"
    endpoints["webApiUrl"] = room.base("v1") + "/";   // with it
    // Filling the map is not enough, as the requestor still holds the empty address it read when
    // it was built.
    ready(*services);
    EXPECT_EQ(room.base("services") + "/", services->baseUrl().toStdString());
    // The refused request above did not use up an id, so the first one really sent gets 1.
    EXPECT_EQ(1, sendAndWait(*services, 5));
    ASSERT_EQ(1u, room.api().calls().size());
    EXPECT_EQ("treasure-chests/info/open-chests", room.api().calls()[0].path);
    // The page parameters for ServicesURL end with the channel; the requestor on webApiUrl below
    // adds clientId after them.
    EXPECT_EQ("locale=en&channel=7", room.api().calls()[0].query);
    ASSERT_EQ(1u, listener.started.size());
    // The listener also hears the start of a request, as a pair of type and id.
    EXPECT_EQ(std::make_pair(5, 1), listener.started[0]);

    // The map already holds this address, so it is there after construction and no ntReady is
    // needed.
    auto webApi = requestor("webApiUrl");
    EXPECT_EQ(room.base("v1") + "/", webApi->baseUrl().toStdString());
    CWebServicesRequestParams location;
    location.fields["lon"] = "13.4";
    // The "&" and "=" in the value come out as %26 and %3D; left bare they would start a separate
    // pair x=1. The fields are sent sorted by name, so lat comes before lon although it was added
    // second.
    location.fields["lat"] = "52.5 N&x=1"; // encoded, so it stays one value
    sendAndWait(*webApi, 12, location);
    EXPECT_EQ("users/check-lat-long-location", room.api().calls().back().path);
    EXPECT_EQ("locale=en&channel=7&clientId=zuduzivo&lat=52.5%20N%26x%3D1&lon=13.4",
              room.api().calls().back().query);
}

// Covers the route that requestor() leaves out: from the data model through the pump to the
// requestor.
TEST_F(WebServicesTest, ReadyReachesTheRequestorThroughThePump)
{
    CFakeDataModel dataModel;
    // The model and the pump are declared before the requestor, so they are still alive when it is
    // destroyed.
    CNotificationPump pump(&dataModel, false);
    pump.resume();
    CWebServicesRequestor r(&dataModel, &pump, &room.client(), &urls, "ServicesURL",
                            [this](const CStringUtf8& option)
                            {
                                const auto it = endpoints.find(option.toStdString());
                                return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second);
                            });
    EXPECT_TRUE(r.baseUrl().empty());
    endpoints["ServicesURL"] = room.base("services/");
    dataModel.push(cdm::CNotification::ntConfigUpdated);
    dataModel.slot.runCycle();
    // Gives a delivery the chance to happen, since the check that follows expects no change and
    // would pass trivially if nothing had been delivered yet.
    processEvents();
    EXPECT_TRUE(r.baseUrl().empty()) << "only ntReady reloads the address";
    dataModel.push(cdm::CNotification::ntReady);
    dataModel.slot.runCycle();
    // Delivery through the pump may need turns of the event loop, so the test waits here and does
    // not read the address directly.
    EXPECT_TRUE(waitUntil([&] { return !r.baseUrl().empty(); }));
    // This address already ends with a slash, and no second one is added.
    EXPECT_EQ(room.base("services/"), r.baseUrl().toStdString());
}

TEST_F(WebServicesTest, RequestIdsCountFromOneAndSkipZeroAfterTheWrap)
{
    endpoints["webApiUrl"] = room.base("v1");
    auto r = requestor("webApiUrl");
    EXPECT_EQ(1, sendAndWait(*r, 29));
    EXPECT_EQ(2, sendAndWait(*r, 23));
    // The next value after -1 would be 0, which is reserved for refused requests, so the counter
    // steps over it to 1.
    r->setLastRequestId(-1); // the counter has wrapped to the top
    EXPECT_EQ(1, sendAndWait(*r, 29));
    r->setLastRequestId(INT_MAX);
    // The value after INT_MAX is INT_MIN. Ids can therefore be negative, and callers have to test
    // for 0 and not for a positive number.
    EXPECT_EQ(INT_MIN, sendAndWait(*r, 29));

    // The known types run from 1 to 29; 0 and 30 lie just outside, and -4 stands for negative
    // input.
    for (int type : {0, 30, -4})
    {
        const CWebServicesRequestResult refused = r->executeSimpleRequest(type, 0, 0);
        EXPECT_EQ(0, refused.requestId);
        EXPECT_FALSE(refused.error.empty());
    }
    // The club id of 18 and 22 comes from the field "clubId": without it nothing goes to "clubs//...".
    for (int type : {18, 22})
        EXPECT_EQ(0, r->executeSimpleRequest(type, 7, 0).requestId);
    // These are the four requests of types 29, 23, 29 and 29 sent above. The five refused ones
    // added nothing, and the club id 7 passed as an argument for types 18 and 22 did not stand in
    // for the missing field.
    EXPECT_EQ(4u, room.api().calls().size());
}

// One row of the request table: first the input for executeRequest(), then the method, path, parts
// and query the room must have recorded.
struct CSentCase
{
    // Shown by SCOPED_TRACE when a check fails, so that the row can be found.
    const char* name;
    int type;
    // May be listed in any order, since they are copied into params.fields, which puts them in its
    // own order. Type 11 lists "10" before "9" and expects part "9" first.
    std::vector<std::pair<const char*, const char*>> fields;
    // Becomes the part "nick" for types 2 and 3 and stays empty in the other rows.
    const char* text;
    // Selects the path for types 16, 17 and 21, and is written into it for types 17 and 27, as in
    // "clubs/42/...".
    int clubId;
    // Sent as the part "productId" ahead of the sorted fields, by types 17, 25 and 27.
    int productId;
    const char* method;
    const char* path;
    // Compared as a sequence, so a changed order fails as well as a changed value. GET rows leave
    // it empty.
    std::vector<std::pair<std::string, std::string>> parts;
    // Ends with its own "&", for example "include=i&", because the test simply joins the three
    // pieces of the query.
    const char* queryBeforePage; // query pairs of the path, before the page parameters
    // Starts with its own "&", for the same reason; only type 12 has such pairs.
    const char* queryAfterPage;  // pairs after them
};

// One requestor sends all the rows, one after the other, and each row is completed before the next
// is sent.
TEST_F(WebServicesTest, EveryTypeReachesItsPathWithItsMethodPartsAndQuery)
{
    endpoints["webApiUrl"] = room.base("v1");
    auto r = requestor("webApiUrl");
    // Fields given to a GET type are dropped unless the type puts them into its query: type 1
    // ignores x, while types 12, 16, 24 and 26 send theirs. Types 24 to 27 have a fixed path where
    // 16 and 17 choose by club id: 24 with club 8 keeps the plain path that 16 leaves for club 5,
    // and 27 with club 0 still asks for "clubs/0/...", where 17 falls back to the plain path.
    const std::vector<CSentCase> cases = {
        {"1", 1, {{"x", "1"}}, "", 0, 0, "GET", "clientapi/users/can-change-nick", {}, "", ""},
        {"2",
         2,
         {{"x", "1"}},
         "Zed",
         0,
         0,
         "POST",
         "clientapi/users/nickname-availability-check",
         {{"nick", "Zed"}},
         "",
         ""},
        {"3", 3, {}, "Zed 2", 0, 0, "POST", "clientapi/users/change-nick", {{"nick", "Zed 2"}}, "", ""},
        {"4", 4, {}, "", 0, 0, "GET", "clientapi/friends/count", {}, "", ""},
        {"5", 5, {}, "", 0, 0, "GET", "treasure-chests/info/open-chests", {}, "", ""},
        {"6",
         6,
         {{"sound", "off"}},
         "",
         0,
         0,
         "POST",
         "regulars/game-environment/settings",
         {{"sound", "off"}},
         "",
         ""},
        {"7", 7, {}, "", 0, 0, "GET", "clientapi/player/account-data", {}, "", ""},
        {"8",
         8,
         {{"value", "+49 30"}, {"name", "phoneNumber"}},
         "",
         0,
         0,
         "POST",
         "clientapi/player/set-data",
         {{"name", "phoneNumber"}, {"value", "+49 30"}},
         "",
         ""},
        {"9", 9, {}, "", 0, 0, "GET", "clientapi/player/resend-phone-number-confirmation-code", {}, "", ""},
        {"10",
         10,
         {{"code", "1234"}},
         "",
         0,
         0,
         "POST",
         "clientapi/player/confirm-phone-number",
         {{"code", "1234"}},
         "",
         ""},
        {"11",
         11,
         {{"10", "b"}, {"9", "a"}},
         "",
         0,
         0,
         "POST",
         "calculate/chance",
         {{"9", "a"}, {"10", "b"}},
         "",
         ""},
        {"12",
         12,
         {{"lon", "2"}, {"lat", "1"}},
         "",
         0,
         0,
         "GET",
         "users/check-lat-long-location",
         {},
         "",
         "&lat=1&lon=2"},
        {"13", 13, {}, "", 0, 0, "GET", "in-app-purchase/app-store/products", {}, "", ""},
        {"14",
         14,
         {{"receiptData", "{}"}, {"productId", "p1"}},
         "",
         0,
         0,
         "POST",
         "in-app-purchase/app-store/transaction/verify",
         {{"productId", "p1"}, {"receiptData", "{}"}},
         "",
         ""},
        {"15_fields_not_sent",
         15,
         {{"include", "included-products"}},
         "",
         0,
         0,
         "GET",
         "clubs/in-app-purchase/app-store/products",
         {},
         "",
         ""},
        {"16_include",
         16,
         {{"include", "included-products"}},
         "",
         0,
         0,
         "GET",
         "in-app-purchase/internal/products",
         {},
         "include=included-products&",
         ""},
        {"16_club",
         16,
         {{"filter", "{\"a\":1}"}},
         "",
         5,
         0,
         "GET",
         "clubs/in-app-purchase/internal/products",
         {},
         "filter=%7B%22a%22%3A1%7D&",
         ""},
        {"17_club_0",
         17,
         {{"quantity", "2"}, {"extraData", "x"}},
         "",
         0,
         21,
         "POST",
         "in-app-purchase/internal/product/purchase",
         {{"productId", "21"}, {"extraData", "x"}, {"quantity", "2"}},
         "",
         ""},
        {"17_club_42",
         17,
         {},
         "",
         42,
         21,
         "POST",
         "clubs/42/in-app-purchase/internal/product/purchase",
         {{"productId", "21"}},
         "",
         ""},
        {"18_club_12",
         18,
         {{"clubId", "12"}, {"productId", "p"}},
         "",
         0,
         0,
         "POST",
         "clubs/12/in-app-purchase/app-store/transaction/verify",
         {{"clubId", "12"}, {"productId", "p"}},
         "",
         ""},
        {"19", 19, {}, "", 0, 0, "GET", "users/get-user-balance", {}, "", ""},
        {"20", 20, {}, "", 0, 0, "GET", "users/me/in-app-purchase/purchases", {}, "", ""},
        {"21_club_0",
         21,
         {{"device", "d"}},
         "",
         0,
         0,
         "POST",
         "notifications/onesignal/device",
         {{"device", "d"}},
         "",
         ""},
        {"21_bind_user",
         21,
         {{"device", "d"}},
         "",
         3,
         0,
         "POST",
         "notifications/onesignal/device/bind-user",
         {{"device", "d"}},
         "",
         ""},
        {"22", 22, {{"clubId", "9"}}, "", 0, 0, "POST", "clubs/9/export/results", {{"clubId", "9"}}, "", ""},
        {"23", 23, {}, "", 0, 0, "GET", "users/me/features", {}, "", ""},
        {"24",
         24,
         {{"filter", "f"}},
         "",
         8,
         0,
         "GET",
         "in-app-purchase/internal/products",
         {},
         "filter=f&",
         ""},
        {"25",
         25,
         {{"quantity", "1"}},
         "",
         4,
         5,
         "POST",
         "in-app-purchase/internal/product/purchase",
         {{"productId", "5"}, {"quantity", "1"}},
         "",
         ""},
        {"26",
         26,
         {{"include", "i"}},
         "",
         0,
         0,
         "GET",
         "clubs/in-app-purchase/internal/products",
         {},
         "include=i&",
         ""},
        {"27_club_0",
         27,
         {},
         "",
         0,
         6,
         "POST",
         "clubs/0/in-app-purchase/internal/product/purchase",
         {{"productId", "6"}},
         "",
         ""},
        {"28",
         28,
         {{"version", "1.2"}, {"client", "mac"}},
         "",
         0,
         0,
         "POST",
         "users/me/release-notes",
         {{"client", "mac"}, {"version", "1.2"}},
         "",
         ""},
        {"29", 29, {}, "", 0, 0, "GET", "money/tooltip/rates", {}, "", ""},
    };
    for (const CSentCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebServicesRequestParams params;
        params.text = c.text;
        for (const auto& field : c.fields)
            params.fields[field.first] = field.second;
        sendAndWait(*r, c.type, params, c.clubId, c.productId);
        // The last call belongs to this row, since sendAndWait() has returned and nothing else is
        // sending.
        const localroom::CWebApiCall call = room.api().calls().back();
        EXPECT_EQ(c.method, call.method);
        EXPECT_EQ(c.path, call.path);
        EXPECT_EQ(c.parts, call.parts);
        // For type 12 this gives "locale=en&channel=7&clientId=zuduzivo&lat=1&lon=2", and for type
        // 26 the same middle part with "include=i&" in front.
        EXPECT_EQ(std::string(c.queryBeforePage) + "locale=en&channel=7&clientId=zuduzivo" + c.queryAfterPage,
                  call.query);
    }
}

// One row of the reply table: the status and body the room answers with, and what the listener
// must then be given.
struct CReplyCase
{
    const char* name;
    int type;
    int status; // 0: 200
    const char* body;
    // The success flag of the completion. It is separate from the code: type_10_not_match has code
    // 0 and still fails.
    bool ok;
    // Paths go down through the item tree, with array entries under their index, as in "data/0/p".
    // An empty expected value is checked too: that item has to read as empty text.
    std::vector<std::pair<const char*, const char*>> values; // item path -> value; "*" in a value: any text
};

// Takes the expected text from the same bundle the requestor uses, so a changed wording does not
// break the test.
std::string bundle(const char* key)
{
    return CLocalizedStringBundle::instanceGetText(key).toStdString();
}

TEST_F(WebServicesTest, RepliesAreReadIntoTheResultByType)
{
    endpoints["webApiUrl"] = room.base("v1");
    auto r = requestor("webApiUrl");
    // This string and the next must stay alive and unchanged as long as the table, which keeps
    // only their c_str() pointers.
    const std::string failed = bundle("error-message.operation-failed");
    const std::string html = "<html><body>Maintenance</body></html>";
    // Code -1 marks a reply that could not be used: a status such as 500 or 201, a body that is no
    // JSON, or a missing code where the type needs one. The error then holds the status or the
    // body itself. Code 0 with a failed result means that the reply was readable but reported
    // errors or had the wrong shape. Several error details are joined by line breaks, and entries
    // without a detail are left out. Type 12 succeeds even when its attributes say success false;
    // only canLogin tells the outcome.
    const std::vector<CReplyCase> cases = {
        {"code_5_with_error",
         7,
         0,
         R"({"code":5,"error":"Not now"})",
         false,
         {{"code", "5"}, {"error", "Not now"}}},
        {"code_5_without_error", 7, 0, R"({"code":5})", false, {{"code", "5"}, {"error", failed.c_str()}}},
        {"code_not_whole", 7, 0, R"({"code":1.5,"data":{"a":1}})", true, {{"code", "0"}, {"data/a", "1"}}},
        {"type_1_with_code",
         1,
         0,
         R"({"code":0,"data":{"canChange":true,"requiredPoints":10}})",
         true,
         {{"code", "0"},
          {"data/canChange", "true"},
          {"data/requiredPoints", "10"},
          {"data/receivedPoints", ""}}},
        {"type_1_without_code",
         1,
         0,
         R"({"data":{"canChange":true}})",
         false,
         {{"code", "-1"}, {"error", R"({"data":{"canChange":true}})"}, {"data/code", "-1"}}},
        {"html_with_200", 5, 0, html.c_str(), false, {{"code", "-1"}, {"error", html.c_str()}}},
        {"get_status_500", 5, 500, "{}", false, {{"code", "-1"}, {"error", "*Internal Server Error"}}},
        {"post_status_201", 8, 201, "{}", false, {{"code", "-1"}, {"error", "HTTP 201"}}},
        {"post_422_errors",
         14,
         422,
         R"({"errors":[{"detail":"Bad receipt"}]})",
         false,
         {{"code", "0"}, {"data/error", "Bad receipt"}}},
        {"type_2_available",
         2,
         0,
         R"({"code":0,"data":{"available":true}})",
         true,
         {{"data/available", "true"}, {"data/validationCode", ""}}},
        {"type_4_count", 4, 0, R"({"code":0,"data":7})", true, {{"data", "7"}}},
        {"type_4_object", 4, 0, R"({"code":0,"data":{"n":7}})", false, {{"code", "0"}, {"error", ""}}},
        {"type_5_without_count", 5, 0, R"({"other":1})", true, {{"code", "0"}, {"data", ""}}},
        {"type_6_ok", 6, 0, "OK:0:Success", true, {{"code", ""}}},
        {"type_6_json", 6, 0, R"({"code":0})", false, {{"code", "-1"}, {"error", R"({"code":0})"}}},
        {"type_9_timeout",
         9,
         0,
         R"({"success":true,"messages":{"timeout":30}})",
         true,
         {{"data/timeout", "30"}}},
        {"type_10_not_match",
         10,
         0,
         R"({"success":false,"messages":{"not_match":"x"}})",
         false,
         {{"code", "0"}, {"data/not_match", "x"}}},
        {"type_11_message_id",
         11,
         0,
         R"({"messageId":42,"data":[{"p":0.25}]})",
         true,
         {{"messageId", "42"}, {"data/0/p", "0.25"}, {"data/messageId", ""}}},
        {"type_12_errors",
         12,
         0,
         R"({"errors":[{"detail":"Outside"}]})",
         false,
         {{"data/canLogin", "false"}, {"data/error", "Outside"}}},
        {"type_12_attributes",
         12,
         0,
         R"({"data":{"attributes":{"success":false,"region":"R","message":"m"}}})",
         true,
         {{"data/canLogin", "false"}, {"data/region", "R"}, {"data/error", "m"}}},
        {"type_13_empty", 13, 0, R"({"data":[]})", true, {{"data/products", ""}}},
        {"type_13_errors",
         13,
         0,
         R"({"errors":[{"detail":"first"},{"title":"no detail"},{"detail":"second"}]})",
         false,
         {{"code", "0"}, {"data/error", "first\nsecond"}}},
        {"type_17_attributes",
         17,
         0,
         R"({"data":{"attributes":{"success":true,"product-id":21}}})",
         true,
         {{"data/success", "true"}, {"data/productId", "21"}}},
        {"type_19_not_array", 19, 0, R"({"data":{}})", false, {{"code", "0"}, {"data", ""}}},
        {"type_28_without_code", 28, 0, R"({"data":[{"html":"x"}]})", false, {{"code", "-1"}}},
        {"type_29_rates", 29, 0, R"({"data":{"rates":{"USD":1.08}}})", true, {{"data/rates/USD", "1.08"}}},
        {"type_29_without_data", 29, 0, R"({"rates":{}})", false, {{"code", "-1"}, {"error", "*29"}}},
    };
    for (const CReplyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new knob for each row, so no status or body is carried over from the row before.
        localroom::CHttpKnob knob;
        knob.status = c.status;
        knob.hasBody = true;
        knob.body = c.body;
        // Registered for every path, which lets one loop serve all types. It has to be in place
        // before the request is sent.
        room.side().setKnob("*", knob);
        CWebServicesRequestParams params;
        // One field serves all rows. Types 18 and 22 would be refused with it, as they need the
        // field clubId, and they have no row here.
        params.fields["x"] = "1";
        sendAndWait(*r, c.type, params, 0, 0);
        const auto& done = listener.completions.back();
        EXPECT_EQ(c.type, done.type);
        EXPECT_EQ(c.ok, done.ok);
        for (const auto& value : c.values)
        {
            const std::string expected = value.second;
            const std::string actual = itemAt(done.result, value.first);
            // Only a leading "*" is special: the rest may then stand anywhere in the actual text,
            // so "*29" accepts a message that mentions type 29. An empty expected value goes to
            // the exact comparison.
            if (!expected.empty() && expected[0] == '*')
                EXPECT_NE(std::string::npos, actual.find(expected.substr(1)))
                    << value.first << ": " << actual;
            else
                EXPECT_EQ(expected, actual) << value.first;
        }
    }
    // Index 13 is the row type_6_ok, counted from 0, with one completion per row. A row added or
    // removed above it shifts this number.
    EXPECT_TRUE(listener.completions[std::size_t(13)].result.isEmpty()) << "a successful type 6 has no code";
}

// Leaves the listener list from inside its own callback, so the list changes while the requestor
// is walking through it.
class CSelfRemovingListener : public CRecordingRequestorListener
{
public:
    // Set by the test before the first request and not owned.
    CWebServicesRequestor* from = nullptr;
    void webServiceRequestComplete(CWebServicesRequestor* r, int type, int id, bool ok,
                                   const CWebServicesDataItem& result) override
    {
        // Recorded before leaving, so the delivery that triggers the removal is counted too.
        CRecordingRequestorListener::webServiceRequestComplete(r, type, id, ok, result);
        from->removeListener(this);
    }
};

TEST_F(WebServicesTest, ListenersHearEveryRequestAndMayLeaveDuringADelivery)
{
    endpoints["webApiUrl"] = room.base("v1");
    auto r = requestor("webApiUrl");
    CSelfRemovingListener leaving;
    leaving.from = r.get();
    CRecordingRequestorListener last;
    // requestor() has already added the fixture's listener. It is taken out here so that it can be
    // added again behind the leaving one; a listener skipped because the list shrank would then
    // show up.
    r->removeListener(&listener);
    r->addListener(&leaving);
    r->addListener(&listener);
    r->addListener(&last);
    // A second registration has to be ignored, otherwise this listener would count two completions
    // below.
    r->addListener(&listener); // once only

    // Two identical GETs while the first is in flight share one id and one completion.
    room.side().setKnob(CWebApiRoom::v1("users/me/features"), localroom::CHttpKnob::stalled());
    const int first = r->executeSimpleRequest(23, 0, 0).requestId;
    // The first request must have reached the room and hang there before the second is made, or
    // there would be nothing in flight to share.
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    EXPECT_EQ(first, r->executeSimpleRequest(23, 0, 0).requestId);
    // Lets the held request finish.
    room.side().clearKnobs();
    // Waits for the listener registered last, behind the one that removes itself.
    ASSERT_TRUE(waitUntil([&] { return last.completions.size() == 1; }));
    EXPECT_EQ(1u, leaving.completions.size());
    EXPECT_EQ(1u, listener.completions.size());
    EXPECT_EQ(first, last.completions[0].requestId);
    // The shared request leaves no entry behind for its second caller.
    EXPECT_EQ(0u, r->pendingCount());

    // A new request shows that the removal lasts: the leaving listener stays at 1 while the last
    // one goes to 2.
    sendAndWait(*r, 29);
    EXPECT_EQ(1u, leaving.completions.size());
    EXPECT_EQ(2u, last.completions.size());
}

// Destroys the requestor while a GET and a POST are held at the room, then lets both finish and
// checks that no listener is called.
TEST_F(WebServicesTest, RequestorFreedWithRequestsInFlightCallsNobody)
{
    endpoints["webApiUrl"] = room.base("v1");
    auto r = requestor("webApiUrl");
    room.side().setKnob("*", localroom::CHttpKnob::stalled());
    EXPECT_NE(0, r->executeSimpleRequest(29, 0, 0).requestId);
    EXPECT_NE(0, r->executeSimpleRequest(17, 0, 3).requestId);
    ASSERT_TRUE(waitForStalled(room.side(), 2));
    // The client belongs to the room and lives on, so the two requests continue without their
    // requestor.
    r.reset();
    room.side().clearKnobs();
    // Both requests must have ended in the client first; before that, an empty completion list
    // would prove nothing.
    EXPECT_TRUE(waitUntil([&] { return room.client().inFlightCount() == 0; }));
    // Up to 20 turns of at most 10 ms each, to let deliveries that are still queued run before
    // their absence is checked.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(listener.completions.empty());
}

// A required count that is zero, negative or empty becomes 100, and the remaining count is then
// held between 0 and the required one. With "-3" and "700" the required count becomes 100 first
// and the remaining 700 is cut to it. The limit has to be settled before it is applied, or 700
// would be measured against -3.
TEST(CanChangeNickInfoTest, CountsAreReadAndClamped)
{
    struct Case
    {
        const char* required;
        const char* remaining;
        int wantRequired;
        int wantRemaining;
    };
    // Text that is not a number, such as "x", gives 0 remaining, the same as a negative count.
    for (const Case& c : {Case{"500", "120", 500, 120}, Case{"0", "50", 100, 50}, Case{"-3", "700", 100, 100},
                          Case{"20", "-5", 20, 0}, Case{"20", "x", 20, 0}, Case{"", "30", 100, 30}})
    {
        CWebServicesDataItem result;
        // Refers to the entry that items["data"] creates; readFrom() is given the whole result and
        // looks below "data" itself.
        CWebServicesDataItem& data = result.items["data"];
        data.items["canChange"] = CWebServicesDataItem("true");
        data.items["requiredPoints"] = CWebServicesDataItem(c.required);
        data.items["remainingPoints"] = CWebServicesDataItem(c.remaining);
        data.items["receivedPoints"] = CWebServicesDataItem("7");
        CCanChangeNickInfo info;
        info.readFrom(result);
        EXPECT_TRUE(info.canChange);
        EXPECT_EQ(c.wantRequired, info.requiredPoints) << c.required;
        EXPECT_EQ(c.wantRemaining, info.remainingPoints) << c.remaining;
        // Taken over as it stands in every row.
        EXPECT_EQ(7, info.receivedPoints);
    }
}

// Checks the string files themselves and not the bundle loaded for the suite. A translation that
// loses a placeholder would drop the value meant for it.
TEST(WebServicesStrings, EveryLanguageHasTheTextsWithTheirPlaceholders)
{
    // Each key with the number of its placeholders: 2 means that both %1 and %2 must occur, 0 that
    // the text only has to exist.
    const std::vector<std::pair<const char*, int>> ids = {
        {"error-message.url-not-configured", 1},
        {"error-message.web-service.unknown-request-type", 1},
        {"error-message.web-service.club-id-missing", 1},
        {"error-message.operation-failed", 0},
        {"dlg.responsible-gaming.session-duration-limit.auto-logged-out", 2},
        {"common-string.in-app-store.error-requesting-products", 1},
        {"common-string.in-app-store.product-purchased", 1},
        {"common-string.in-app-store.error-purchasing-product", 2},
        {"common-string.in-app-transaction.failure-reason.error-occurred", 0},
    };
    for (const char* language : {"en", "de"})
    {
        // A new bundle per language, so a text found in English cannot hide one missing in German.
        Poker::CStringBundle strings;
        strings.loadFile(CStringUtf8(std::string(KAV_TEST_SOURCE_DIR) + "/client_cpp/clientcore/strings/" +
                                     language + ".txt"));
        for (const auto& id : ids)
        {
            // The empty default makes a missing key show up as empty text.
            const std::string text = strings.findText(id.first, "").toStdString();
            EXPECT_FALSE(text.empty()) << language << " " << id.first;
            for (int n = 1; n <= id.second; ++n)
                EXPECT_NE(std::string::npos, text.find("%" + std::to_string(n)))
                    << language << " " << id.first;
        }
    }
}

// When both texts are numbers that fit into 32 bits they compare by value, otherwise byte by byte.
// By bytes "10" would come before "2", as '1' is less than '2'. "10" against "abc" falls back to
// bytes, and so does an empty text, which comes before "0".
TEST(NumericAwareLessTest, DigitsCompareAsNumbersOtherTextsByBytes)
{
    EXPECT_TRUE(numericAwareLess("2", "10"));
    EXPECT_FALSE(numericAwareLess("10", "2"));
    EXPECT_TRUE(numericAwareLess("10", "abc"));
    EXPECT_TRUE(numericAwareLess("", "0"));
    // Too large for 32 bits: byte order.
    EXPECT_TRUE(numericAwareLess("10000000000", "9"));
}

} // namespace webservices_test
} // namespace Poker::cc::test
