// Room page addresses: query pairs, the client's keys, banner pages, page commands and the
// answers of the manager's own web requests.
#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/cappweburls.h"
#include "clientcore/web/cwebservicesdataitem.h"

#include "scl/base/sclimage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace weburls_test
{

using lum::base::CStringUtf8;
using namespace Poker::cc;
using Log = std::vector<std::string>;

// A banner that does nothing. The pages under test act through IAppWebPagesUi, so only the
// banner's data fields matter here.
class CFakeBanner : public Poker::scl::IBanner
{
public:
    void setHtml(const CStringUtf8&, const CStringUtf8&) override {}
    CStringUtf8 evaluateJavaScript(const CStringUtf8&) override { return CStringUtf8(); }
    void loadUrl(const CStringUtf8&) override {}
    void grabSnapshot(Poker::scl::CImage&) override {}
};

// Supplies the values that go into an address. Its fields are open so that a test can change them
// between two calls.
class CFakeContext : public IAppWebContext
{
public:
    // Contains an "@", so the tests see that the token is encoded: it appears in addresses as
    // tok%401.
    CStringUtf8 sessionAuth() const override { return "tok@1"; }
    CStringUtf8 endpointUrl(const CStringUtf8& key) const override
    {
        // An endpoint that is not in the map reads as empty, which stands for not configured.
        const auto it = m_endpoints.find(key.c_str());
        return it == m_endpoints.end() ? CStringUtf8() : CStringUtf8(it->second.c_str());
    }
    std::vector<CStringUtf8> roomHosts() const override { return m_hosts; }
    int utcOffsetMinutes() const override { return m_tz; }
    // Empty unless a test sets it; the addresses then carry locale=en.
    CStringUtf8 language() const override { return m_language; }
    CStringUtf8 platformKind() const override { return "desktop"; }
    CStringUtf8 tooltipCurrency() const override { return "BTC"; }

    std::map<std::string, std::string> m_endpoints;
    // The hosts that get the token. localhost is among them because an empty address is built on
    // it.
    std::vector<CStringUtf8> m_hosts = {"room.test", "localhost"};
    // Minutes from UTC, written into the address as tz=120; negative values keep their sign.
    int m_tz = 120;
    CStringUtf8 m_language;
};

// Writes each action into one log as text, so comparing the log checks the order of the actions as
// well as their content. The questions about windows, forms and pages are answered from the fields
// below and leave no entry.
class CFakePagesUi : public IAppWebPagesUi
{
public:
    void openExternalUrl(const CStringUtf8& url) override
    {
        m_log.push_back(std::string("browser ") + url.c_str());
    }
    bool bannerWindowExists(Poker::scl::IBanner*) const override { return m_bannerExists; }
    void navigateBanner(Poker::scl::IBanner* banner) override
    {
        // Logs the address stored in the banner, so it has to be set before this call.
        m_log.push_back(std::string("navigate ") + banner->m_currentUrl.c_str());
    }
    void loadBannerLocalPage(Poker::scl::IBanner*) override { m_log.push_back("local page"); }
    CStringUtf8 bannerPageUrl(Poker::scl::IBanner*) const override { return m_page; }
    bool hasClosableBanneredForm(Poker::scl::IBanner*) const override { return m_banneredForm; }
    void closeBanneredForm(Poker::scl::IBanner*) override { m_log.push_back("close form"); }
    void closeBanneredFormParent(Poker::scl::IBanner*) override { m_log.push_back("close parent 0"); }
    void openLuckySpin(Poker::scl::IBanner*, bool light) override
    {
        m_log.push_back(light ? "lucky spin light" : "lucky spin");
    }
    void runSupportDialog(Poker::scl::IBanner*) override { m_log.push_back("support"); }
    void quitApplication() override { m_log.push_back("quit"); }
    // The ending "(form)" or "(owner)" makes the ownership flag visible in the log.
    void openBanneredDialog(Poker::scl::IBanner*, const CStringUtf8& skinNode, const CStringUtf8& url,
                            bool ownedByBanneredForm) override
    {
        m_log.push_back(std::string("bannered ") + skinNode.c_str() + " " + url.c_str() +
                        (ownedByBanneredForm ? " (form)" : " (owner)"));
    }
    void openTicketsDialog(Poker::scl::IBanner*) override { m_log.push_back("tickets"); }
    bool openTournamentLobby(uint32_t tournamentId) override
    {
        m_log.push_back("tournament lobby " + std::to_string(tournamentId));
        // Logged before answering, so the attempt is visible whatever m_lobbyOpens says.
        return m_lobbyOpens;
    }
    bool showAlert(Poker::scl::IBanner*, AlertKind kind, const CStringUtf8& text,
                   const CStringUtf8& caption) override
    {
        // Indexed by the alert kind, so the names must stay in the order of the AlertKind values.
        static const char* const kinds[] = {"info", "warning", "error", "question"};
        m_log.push_back(std::string(kinds[kind]) + " '" + text.c_str() + "' '" + caption.c_str() + "'");
        // The answer to a question alert, which is passed on to the page by script.
        return m_answerYes;
    }
    void runBannerScript(Poker::scl::IBanner*, const CStringUtf8& script) override
    {
        m_log.push_back(std::string("script ") + script.c_str());
    }
    void showReleaseNotes(const CStringUtf8& html) override
    {
        m_log.push_back(std::string("release notes ") + html.c_str());
    }

    bool m_bannerExists = true;
    bool m_banneredForm = true;
    bool m_answerYes = true;
    bool m_lobbyOpens = true;
    // A page on a room host, from which commands are accepted. Tests put other addresses here to
    // see commands refused.
    CStringUtf8 m_page = "https://room.test/promo";
    Log m_log;
};

// The keys every address gets after the token, for the fake context.
const std::string kKeys =
    "channel=clients&tz=120&locale=en&client=desktop&design=desktop&tooltipCurrency=BTC";

// One address, the pair to set in it and the address that must result.
struct AppendCase
{
    // Also serves as the suffix of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* url;
    const char* key;
    const char* value;
    const char* expected;
};

class AppendUrlQueryTest : public ::testing::TestWithParam<AppendCase>
{
};

TEST_P(AppendUrlQueryTest, AddsOrReplacesWholeKeys)
{
    const AppendCase& c = GetParam();
    // Compared as C strings, so a failure prints both addresses.
    EXPECT_STREQ(appendUrlQueryPair(c.url, c.key, c.value).c_str(), c.expected);
    // Applying the same pair again changes nothing.
    EXPECT_STREQ(appendUrlQueryPair(c.expected, c.key, c.value).c_str(), c.expected);
}

// A key matches only as a whole: setting client leaves clientId=7 alone, and auth does not match
// author. A replaced value keeps its place among the other pairs, and a new pair goes to the end
// of the query but before a "#". The value is compared whole as well, so tz=120 set to 12 becomes
// tz=12 and is not taken as already present.
INSTANTIATE_TEST_SUITE_P(
    Web, AppendUrlQueryTest,
    ::testing::Values(
        AppendCase{"NoQuery", "https://room.test/p", "lang", "en", "https://room.test/p?lang=en"},
        AppendCase{"ReplaceKeepsLater", "https://room.test/p?lang=de&x=1", "lang", "en",
                   "https://room.test/p?lang=en&x=1"},
        AppendCase{"ReplaceAfterOthers", "https://room.test/p?a=1&lang=de&x=1", "lang", "en",
                   "https://room.test/p?a=1&lang=en&x=1"},
        AppendCase{"OtherQuery", "https://room.test/p?x=1", "lang", "en", "https://room.test/p?x=1&lang=en"},
        AppendCase{"Present", "https://room.test/p?lang=en", "lang", "en", "https://room.test/p?lang=en"},
        AppendCase{"ValuePrefix", "https://room.test/p?tz=120", "tz", "12", "https://room.test/p?tz=12"},
        AppendCase{"KeyPrefixOfLongerKey", "https://room.test/p?clientId=7", "client", "desktop",
                   "https://room.test/p?clientId=7&client=desktop"},
        AppendCase{"AuthInAuthor", "https://room.test/p?author=bob", "auth", "x",
                   "https://room.test/p?author=bob&auth=x"},
        AppendCase{"BeforeFragment", "https://room.test/p#top", "lang", "en",
                   "https://room.test/p?lang=en#top"},
        AppendCase{"EmptyQuery", "https://room.test/p?", "lang", "en", "https://room.test/p?lang=en"},
        AppendCase{"EmptyValue", "https://room.test/p?auth=old", "auth", "", "https://room.test/p?auth="}),
    [](const ::testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

// The pages object between a fake context and a fake ui: tests change the one, and read the
// returned address or the other's log.
class WebPagesTest : public ::testing::Test
{
protected:
    CFakeContext m_context;
    CFakePagesUi m_ui;
    // Takes pointers to the two members above, so it has to be declared after them: it is then
    // built after and destroyed before them.
    CAppWebPages m_pages{&m_context, &m_ui};
    CFakeBanner m_banner;
};

TEST_F(WebPagesTest, EmptyAddressIsTheLocalHostWithEveryKey)
{
    EXPECT_EQ(std::string(m_pages.buildWebUrl(CStringUtf8(), CUrlParams()).c_str()),
              "http://localhost?auth=tok%401&" + kKeys);
    m_context.m_language = "de";
    // The context is asked again for every address, so a changed language or offset shows in the
    // next one.
    m_context.m_tz = -330;
    EXPECT_EQ(std::string(m_pages.getWebUrl("https://room.test/cashier").c_str()),
              "https://room.test/cashier?auth=tok%401&channel=clients&tz=-330&locale=de&client=desktop&"
              "design=desktop&tooltipCurrency=BTC");
}

// The token is tied to the host, while the other keys go to every address.
TEST_F(WebPagesTest, TheTokenGoesToRoomHostsOnly)
{
    struct Case
    {
        const char* address;
        bool withToken;
    };
    // The host is compared as a whole and without regard to case, and a port does not matter.
    // "room.test.evil" only starts like a room host, and in the last row the name stands in the
    // query, so neither gets the token. The ftp address has the right host but the wrong scheme.
    const Case cases[] = {
        {"https://room.test/a", true},       {"https://ROOM.test/a", true},
        {"http://room.test:8080/a", true},   {"https://evil.test/a", false},
        {"https://room.test.evil/a", false}, {"ftp://room.test/a", false},
        {"file:///opt/page.html", false},    {"https://evil.test/?room.test", false},
    };
    for (const Case& c : cases)
    {
        const std::string url = m_pages.getWebUrl(c.address).c_str();
        EXPECT_EQ(url.find("auth=") != std::string::npos, c.withToken) << url;
        EXPECT_NE(url.find("channel=clients"), std::string::npos) << url;
    }
}

TEST_F(WebPagesTest, ValuesAreEncodedAndEmptyPairsSkipped)
{
    // The pairs with an empty name or an empty value are left out, so only q and next reach the
    // address.
    const CUrlParams params = {{"q", "a b&c=d"}, {"", "x"}, {"k", ""}, {"next", "https://room.test/x?y=1"}};
    // The client's own keys come before the caller's pairs. The values are encoded completely,
    // even ":" and "/", so a whole address can travel as the value of next.
    EXPECT_EQ(std::string(m_pages.buildWebUrl("https://evil.test/p", params).c_str()),
              "https://evil.test/p?" + kKeys + "&q=a%20b%26c%3Dd&next=https%3A%2F%2Froom.test%2Fx%3Fy%3D1");
    // An "@" anywhere comes out encoded.
    EXPECT_EQ(std::string(m_pages.getWebUrl("https://evil.test/a@b").c_str()),
              "https://evil.test/a%40b?" + kKeys);
}

TEST_F(WebPagesTest, EndpointKeysOnlyWhenConfigured)
{
    // The widgetType pair would call for the web API address, but with no endpoint configured
    // nothing is added.
    EXPECT_EQ(std::string(m_pages.getWebUrl("https://evil.test/w?widgetType=1").c_str()),
              "https://evil.test/w?widgetType=1&" + kKeys);
    EXPECT_EQ(std::string(m_pages.getWebUrl("file:///opt/page.html").c_str()),
              "file:///opt/page.html?" + kKeys);
    m_context.m_endpoints["webApiUrl"] = "https://api.room.test/v1";
    m_context.m_endpoints["ServicesURL"] = "https://svc.room.test";
    // Both endpoints are configured now, yet each address gets only its own: webApiUrl for the one
    // with widgetType, services-url for the local file. The new key stands between client and
    // design, not at the end.
    EXPECT_EQ(std::string(m_pages.getWebUrl("https://evil.test/w?widgetType=1").c_str()),
              "https://evil.test/w?widgetType=1&channel=clients&tz=120&locale=en&client=desktop&"
              "webApiUrl=https%3A%2F%2Fapi.room.test%2Fv1&design=desktop&tooltipCurrency=BTC");
    EXPECT_EQ(std::string(m_pages.getWebUrl("file:///opt/page.html").c_str()),
              "file:///opt/page.html?channel=clients&tz=120&locale=en&client=desktop&"
              "services-url=https%3A%2F%2Fsvc.room.test&design=desktop&tooltipCurrency=BTC");
}

// A command sent by a page, with the value the handler returns and the complete log it leaves.
struct CommandCase
{
    const char* name;
    // The parts are separated by "/" and decoded after splitting, so a slash inside a part has to
    // be written as %2F: "alert/Left%2FRight" has one part, "Left/Right".
    const char* command;
    // Whether the banner sits in a form that can be closed. Commands that close it afterwards
    // leave out that step when this is false.
    bool banneredForm;
    // Not a sign that something was done: open-tickets opens its dialog and still returns false.
    bool result;
    Log log;
};

// Takes its parameter through WithParamInterface because WebPagesTest is already a Test;
// TestWithParam would bring in that base a second time.
class PageCommandTest : public WebPagesTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(PageCommandTest, EffectAndResult)
{
    const CommandCase& c = GetParam();
    // Addresses for the two commands that open a configured page. Both are on room.test, so they
    // carry the token.
    m_context.m_endpoints["SuperProBattleURL"] = "https://room.test/spb";
    m_context.m_endpoints["WithdrawalURL"] = "https://room.test/out";
    m_ui.m_banneredForm = c.banneredForm;
    // Makes the question row answer false; a later test covers the answer true.
    m_ui.m_answerYes = false;
    EXPECT_EQ(m_pages.webViewCustomCommandIssued(&m_banner, c.command), c.result);
    // The whole log is compared, so an additional action fails the row too.
    EXPECT_EQ(m_ui.m_log, c.log);
}

// The complete query of an address on a room host. It is built from kKeys, which has to stand
// above it, since globals of one file are initialized in order.
const std::string kRoomKeys = "?auth=tok%401&" + kKeys;

// A tournament id must be a whole number from 1 to 4294967295: empty, "10a", 0 and 4294967296 do
// nothing. open-in-browser needs exactly two parts; the first says with 1 that the form is closed
// afterwards, and file and javascript addresses are refused. In open_confirmation the value "a%26b
// c" comes out as "a%26b%20c", not encoded twice, "x" becomes "x=" and the pair without a name is
// dropped. Commands must match as a whole, so "open-luckyspin-extra" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Web, PageCommandTest,
    ::testing::Values(
        CommandCase{"LuckySpin", "open-luckyspin", true, true, {"lucky spin", "close form"}},
        CommandCase{"LuckySpinLite", "open-luckyspin-lite", false, true, {"lucky spin light"}},
        CommandCase{"Support", "open-client-support", true, true, {"support"}},
        CommandCase{"CloseApp", "close-app", true, true, {"quit"}},
        CommandCase{
            "SuperProBattle",
            "open-superprobattle",
            true,
            false,
            {"bannered /super-pro-battle https://room.test/spb" + kRoomKeys + " (owner)", "close form"}},
        CommandCase{"Tickets", "open-tickets", true, false, {"tickets", "close form"}},
        CommandCase{
            "TournamentLobby", "opentournament/101", true, true, {"tournament lobby 101", "close form"}},
        CommandCase{"TournamentLobbyOverTheMain", "opentournament/7", false, true, {"tournament lobby 7"}},
        CommandCase{"TournamentWithoutId", "opentournament/", true, false, {}},
        CommandCase{"TournamentIdNotANumber", "opentournament/10a", true, false, {}},
        CommandCase{"TournamentIdZero", "opentournament/0", true, false, {}},
        CommandCase{"TournamentIdTooLarge", "opentournament/4294967296", true, false, {}},
        CommandCase{"Confirmation",
                    "open_confirmation?amount=10&note=a%26b c&x&=y",
                    true,
                    false,
                    {"bannered /cash-out-confirmation https://room.test/out" + kRoomKeys +
                     "&amount=10&note=a%26b%20c&x= (form)"}},
        CommandCase{"CloseParent", "close_parent", true, false, {"close parent 0"}},
        CommandCase{"CloseParentOfMain", "close_parent", false, false, {}},
        CommandCase{"BrowserAndClose",
                    "open-in-browser/1/https%3A%2F%2Fexample.org%2Fx%3Fa%3D1",
                    true,
                    false,
                    {"browser https://example.org/x?a=1&" + kKeys, "close form"}},
        CommandCase{"BrowserRoomPage",
                    "open-in-browser/0/https%3A%2F%2Froom.test%2Fvip",
                    true,
                    false,
                    {"browser https://room.test/vip" + kRoomKeys}},
        CommandCase{"BrowserTooFewParts", "open-in-browser/1", true, false, {}},
        CommandCase{"BrowserTooManyParts", "open-in-browser/1/https:/x/y", true, false, {}},
        CommandCase{"BrowserFileScheme", "open-in-browser/1/file%3A%2F%2F%2Fetc%2Fpasswd", true, false, {}},
        CommandCase{"BrowserScript", "open-in-browser/1/javascript%3Aalert(1)", true, false, {}},
        CommandCase{"AlertOnePart", "alert/Left%2FRight", true, true, {"info 'Left/Right' 'Kav Poker'"}},
        CommandCase{"AlertCaption", "alert/Text/Cap%2Ftion", true, true, {"info 'Text' 'Cap/tion'"}},
        CommandCase{"AlertWarning", "alert/Text/Cap/warning", true, true, {"warning 'Text' 'Cap'"}},
        CommandCase{"AlertError", "alert/Text/Cap/error", true, true, {"error 'Text' 'Cap'"}},
        CommandCase{"AlertQuestion",
                    "alert/Sure/Cap/question",
                    true,
                    true,
                    {"question 'Sure' 'Cap'", "script window.processYesNoAlertResult( false );"}},
        CommandCase{"AlertOtherKind", "alert/Text/Cap/other", true, true, {"info 'Text' 'Cap'"}},
        CommandCase{"AlertWithoutText", "alert", true, true, {}},
        CommandCase{"Unknown", "delete-everything", true, false, {}},
        CommandCase{"PrefixOfACommand", "open-luckyspin-extra", true, false, {}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST_F(WebPagesTest, ErrorAlertsAreReportedAndQuestionsAnswered)
{
    Log reports;
    // Captures the local reports, so it is of use only within this test. A fatal report would
    // carry the ending " fatal".
    m_pages.m_reportException = [&reports](const CStringUtf8& text, bool fatal)
    { reports.push_back(std::string(text.c_str()) + (fatal ? " fatal" : "")); };
    m_pages.webViewCustomCommandIssued(&m_banner, "alert/Broken/Cap/error");
    m_pages.webViewCustomCommandIssued(&m_banner, "alert/Sure/Cap/question");
    // Only the error alert is reported, as not fatal; the question is not.
    EXPECT_EQ(reports, (Log{"Broken"}));
    // The answer goes back to the page as a script after the alert, which makes it the last entry
    // of the log.
    EXPECT_EQ(m_ui.m_log.back(), "script window.processYesNoAlertResult( true );");
}

// A command is judged by the page the banner shows, before its content counts. close-app and alert
// both return true from a room page, so false here comes from the page alone.
TEST_F(WebPagesTest, CommandsFromForeignPagesAreRefused)
{
    // Another host, a host that only starts like a room host, a page without a host and no page
    // address at all.
    const char* pages[] = {"https://evil.test/promo", "http://room.test.evil/", "data:text/html,hi", ""};
    for (const char* page : pages)
    {
        m_ui.m_page = page;
        EXPECT_FALSE(m_pages.webViewCustomCommandIssued(&m_banner, "close-app")) << page;
        EXPECT_FALSE(m_pages.webViewCustomCommandIssued(&m_banner, "alert/x")) << page;
    }
    // Refused commands do not reach the ui, not even to show an alert.
    EXPECT_TRUE(m_ui.m_log.empty());
    // The program's own local pages may send commands.
    m_ui.m_page = "file:///opt/kav/banner.html";
    EXPECT_TRUE(m_pages.webViewCustomCommandIssued(&m_banner, "close-app"));
}

TEST_F(WebPagesTest, BannerPageAddress)
{
    m_context.m_endpoints["BannerPlaceURL"] = "https://banners.room.test/place/";
    m_context.m_endpoints["PromoURL"] = "https://promo.room.test";
    // Makes the banner host a room host. promo.room.test is left out, and its row gets no token:
    // room.test in the list does not cover names below it.
    m_context.m_hosts.push_back("banners.room.test");
    struct Case
    {
        const char* url;
        const char* baseUrl;
        const char* key;
        // The single log entry expected, which holds the final address or the local page.
        std::string loaded;
    };
    // A full address is used as it is, and a relative one is joined to the banner's base or,
    // without a base, to BannerPlaceURL. The key leads to a configured endpoint. When it names one
    // that is not configured, the local page is loaded although a url is given: the last row does
    // not fall back to BannerPlaceURL.
    const Case cases[] = {
        {"https://evil.test/full", "", "", "navigate https://evil.test/full?" + kKeys + "&slot=3"},
        {"/side.html", "https://room.test/b", "",
         "navigate https://room.test/b/side.html" + kRoomKeys + "&slot=3"},
        {"side.html", "", "", "navigate https://banners.room.test/place/side.html" + kRoomKeys + "&slot=3"},
        {"", "", "PromoURL", "navigate https://promo.room.test?" + kKeys + "&slot=3"},
        {"", "", "", "local page"},
        {"side.html", "", "MissingURL", "local page"},
    };
    for (const Case& c : cases)
    {
        CFakeBanner banner;
        banner.m_url = c.url;
        banner.m_baseUrl = c.baseUrl;
        banner.m_urlOptionsKey = c.key;
        // The banner's own pairs follow the client's keys, and the empty one is skipped, so the
        // addresses end with slot=3.
        banner.m_params = {{"slot", "3"}, {"empty", ""}};
        m_ui.m_log.clear();
        m_pages.loadBannerPage(&banner);
        EXPECT_EQ(m_ui.m_log, (Log{c.loaded})) << c.url << " " << c.key;
    }
    // No window: nothing.
    m_ui.m_log.clear();
    // With the window gone not even the local page is loaded.
    m_ui.m_bannerExists = false;
    m_pages.loadBannerPage(&m_banner);
    EXPECT_TRUE(m_ui.m_log.empty());
}

TEST_F(WebPagesTest, ReleaseNotesAndTooltipRates)
{
    CWebServicesDataItem notes;
    // The entries of a JSON array are kept as items under their index, so the first one is "0".
    notes.items["data"].items["notes"].items["0"].items["html"] = CWebServicesDataItem("<p>New</p>");
    // Only the first entry counts.
    notes.items["data"].items["notes"].items["1"].items["html"] = CWebServicesDataItem("<p>Old</p>");
    // The settings outlive a test, so the mark is removed here to start from a known state, and
    // again after the checks.
    Poker::cc::CAppSettings().remove(Poker::cc::kReleaseNotesShownKey);
    // Three answers that must show nothing: a failed one, one without notes, and one with notes
    // but of another type.
    m_pages.webServiceRequestComplete(CAppWebPages::kRequestReleaseNotes, false, notes);
    m_pages.webServiceRequestComplete(CAppWebPages::kRequestReleaseNotes, true, CWebServicesDataItem());
    m_pages.webServiceRequestComplete(27, true, notes);
    EXPECT_TRUE(m_ui.m_log.empty());
    // Notes not shown leave the version unmarked: the next login asks again.
    EXPECT_EQ(Poker::cc::CAppSettings().getString(Poker::cc::kReleaseNotesShownKey), "");
    m_pages.webServiceRequestComplete(CAppWebPages::kRequestReleaseNotes, true, notes);
    EXPECT_EQ(m_ui.m_log, (Log{"release notes <p>New</p>"}));
    // The version is stored once the notes have been shown.
    EXPECT_EQ(Poker::cc::CAppSettings().getString(Poker::cc::kReleaseNotesShownKey),
              Poker::cc::getClientVersion());
    Poker::cc::CAppSettings().remove(Poker::cc::kReleaseNotesShownKey);

    // The rates belong to the class and not to m_pages, so values from elsewhere may be present
    // and are cleared first.
    auto& rates = CAppWebPages::tooltipRates();
    rates.clear();
    rates["EUR"] = 1.1;
    rates["BTC"] = 1.0;
    CWebServicesDataItem reply;
    reply.items["data"].items["rates"].items["BTC"] = CWebServicesDataItem("42000.5");
    reply.items["data"].items["rates"].items["XYZ"] = CWebServicesDataItem("abc");
    // A failed answer leaves the table alone, even though it carries rates.
    m_pages.webServiceRequestComplete(CAppWebPages::kRequestTooltipRates, false, reply);
    EXPECT_DOUBLE_EQ(rates["BTC"], 1.0);
    // The answer is merged into the table: BTC is replaced, XYZ is added as 0 because "abc" is no
    // number, and EUR, which the answer does not mention, keeps 1.1.
    m_pages.webServiceRequestComplete(CAppWebPages::kRequestTooltipRates, true, reply);
    EXPECT_DOUBLE_EQ(rates["BTC"], 42000.5);
    EXPECT_DOUBLE_EQ(rates["XYZ"], 0.0);
    EXPECT_DOUBLE_EQ(rates["EUR"], 1.1);
}

// Other requestors may send the same type of request, so an answer is used only when its requestor
// was registered as one of the manager's own.
TEST_F(WebPagesTest, OnlyTheOwnRequestorsAnswersAreUsed)
{
    CWebServicesDataItem notes;
    notes.items["data"].items["notes"].items["0"].items["html"] = CWebServicesDataItem("<p>New</p>");
    // Only the first entry counts.
    notes.items["data"].items["notes"].items["1"].items["html"] = CWebServicesDataItem("<p>Old</p>");
    int own = 0;
    int other = 0;
    // The two pointers are only distinct addresses with no requestor behind them. The test depends
    // on the pages comparing them and never calling through them.
    auto* ownRequestor = reinterpret_cast<CWebServicesRequestor*>(&own);
    auto* otherRequestor = reinterpret_cast<CWebServicesRequestor*>(&other);
    m_pages.addOwnRequestor(ownRequestor);
    // The interface's form of the call names the requestor and the request id; the shorter form
    // used in the test above has neither.
    IWebServicesRequestorEvents& events = m_pages;
    // Type, flag and data are the same as in the second call, so the requestor alone makes the
    // difference.
    events.webServiceRequestComplete(otherRequestor, CAppWebPages::kRequestReleaseNotes, 1, true, notes);
    EXPECT_TRUE(m_ui.m_log.empty());
    events.webServiceRequestComplete(ownRequestor, CAppWebPages::kRequestReleaseNotes, 2, true, notes);
    EXPECT_EQ(m_ui.m_log, (Log{"release notes <p>New</p>"}));
}

TEST(WebHelpers, SlashesJoinsAndHosts)
{
    // Only the upper-case %2F is decoded; the lower-case %2f stays as it is.
    EXPECT_STREQ(decodeSlashes("a%2Fb%2F%2Fc%2f").c_str(), "a/b//c%2f");
    // The slash at the end of the base and the one at the start of the path become one.
    EXPECT_STREQ(joinUrl("https://x/a/", "/b").c_str(), "https://x/a/b");
    EXPECT_STREQ(joinUrl("", "b").c_str(), "b");
    // A bare query joins the base's query.
    EXPECT_STREQ(joinUrl("https://x/c/main/?embedded=1", "?w=c").c_str(), "https://x/c/main/?embedded=1&w=c");
    // Without a query in the base the "?" stays; in the case above it turns into "&".
    EXPECT_STREQ(joinUrl("https://x/c/main/", "?w=c").c_str(), "https://x/c/main/?w=c");
    // The host is compared without regard to case.
    EXPECT_TRUE(isRoomAddress("https://Room.Test/", {"room.test"}));
    EXPECT_FALSE(isRoomAddress("https://user@evil.test/", {"room.test"}));
    // The host is what follows the "@". The text before it is user information, even when it reads
    // like a room host.
    EXPECT_FALSE(isRoomAddress("https://room.test@evil.test/", {"room.test"}));
}

} // namespace weburls_test
