// Endpoint groups, URL composition, endpoint selection and the jittered update intervals.
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <thread>

using lum::base::CStringUtf8;
using Poker::CMiniConfig;
using Poker::cdm::IRandomSource;
using Poker::test::CFixedRandomSource;
using Poker::test::loadMini;
using Poker::test::LogCapture;
using Poker::test::minimalBody;
using Poker::test::str;

namespace
{

// Flattens each group to its type, a colon and its endpoint values, so that one vector comparison
// checks the order of groups and of endpoints together. A group t with endpoints C and D becomes
// "t: C D". Pings do not appear in the text.
std::vector<std::string> groupTexts(const CMiniConfig& config)
{
    std::vector<std::string> texts;
    for (const CMiniConfig::EndpointGroup& group : config.getEndpointGroups())
    {
        std::string text = str(group.type) + ":";
        for (const CMiniConfig::Endpoint& endpoint : group.endpoints)
        {
            text += " " + str(endpoint.value);
        }
        texts.push_back(text);
    }
    return texts;
}

// The endpoints text is placed inside a reserved-endpoints element, and groups holds the result in
// the form groupTexts() produces. An empty groups vector means that no group may survive the load.
struct GroupCase
{
    const char* name;
    std::string endpoints;
    std::vector<std::string> groups;
};

class EndpointGroupsTest : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(EndpointGroupsTest, PlatformGroupsComeFirstAndReplaceTheirType)
{
    CMiniConfig config;
    loadMini(config, minimalBody() + "<reserved-endpoints>" + GetParam().endpoints + "</reserved-endpoints>");
    EXPECT_EQ(groupTexts(config), GetParam().groups);
}

// The expectations take macosx as the running platform. A group for it beats one for any platform
// even when it stands first, as B does over A; among groups for any platform the later one
// replaces the earlier whole. A group left without endpoints, or with an empty type, disappears.
// The result lists platform groups first, then the others sorted by type in byte order, which puts
// B before a and b and keeps B and b apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndpointGroupsTest,
    ::testing::Values(
        GroupCase{"PlatformReplacesAny",
                  "<endpoints type='t' platform='macosx'><endpoint value='B'/></endpoints>"
                  "<endpoints type='t'><endpoint value='A'/></endpoints>",
                  {"t: B"}},
        GroupCase{"OtherPlatformIgnored",
                  "<endpoints type='t'><endpoint value='A'/></endpoints>"
                  "<endpoints type='t' platform='win'><endpoint value='B'/></endpoints>",
                  {"t: A"}},
        GroupCase{"PlatformNameIsCaseSensitive",
                  "<endpoints type='t' platform='MacOSX'><endpoint value='B'/></endpoints>",
                  {}},
        GroupCase{"LaterAnyReplacesEarlier",
                  "<endpoints type='t'><endpoint value='A'/></endpoints>"
                  "<endpoints type='t' platform='any'><endpoint value='C'/><endpoint value='D'/></endpoints>",
                  {"t: C D"}},
        GroupCase{"EmptyValuesDropped",
                  "<endpoints type='t'><endpoint value=''/><endpoint value='A' ping='/p'/></endpoints>"
                  "<endpoints type='u'><endpoint value=''/></endpoints>"
                  "<endpoints type=''><endpoint value='E'/></endpoints>",
                  {"t: A"}},
        GroupCase{"OrderPlatformThenAnyByType",
                  "<endpoints type='b'><endpoint value='1'/></endpoints>"
                  "<endpoints type='a'><endpoint value='2'/></endpoints>"
                  "<endpoints type='c' platform='macosx'><endpoint value='3'/></endpoints>"
                  "<endpoints type='B'><endpoint value='4'/></endpoints>",
                  {"c: 3", "B: 4", "a: 2", "b: 1"}},
        GroupCase{"ReservedEndpointsAreNoGroup", "<endpoint value='R'/>", {}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(EndpointGroups, GroupWithoutTypeDropsAllGroupsWithAWarningAndTheLoadGoesOn)
{
    CMiniConfig config;
    LogCapture log("Poker.MiniConfig");
    loadMini(config, minimalBody() + "<property-uint name='MaxNameLength' value='9'/>"
                                     "<reserved-endpoints><endpoint value='https://r/'/>"
                                     "<endpoints type='a'><endpoint value='A'/></endpoints>"
                                     "<endpoints><endpoint value='B'/></endpoints></reserved-endpoints>");
    // The third element has no type, and that discards even group a, which was complete. The
    // reserved list is read from the same parent but does not share this fate, and the unsigned
    // key keeps its loaded 9.
    EXPECT_TRUE(config.getEndpointGroups().empty());
    EXPECT_EQ(config.maxNameLength(), 9u);
    EXPECT_EQ(config.reservedEndpoints(), std::vector<CStringUtf8>{"https://r/"});
    int warnings = 0;
    for (const std::string& line : log.lines())
    {
        // rfind() with position 0 can match at the start of the line only, so this is a prefix
        // test; the rest of the message stays unchecked. The bool adds 0 or 1 to the count.
        warnings +=
            line.rfind("WARN CMiniConfig::loadHttpEndpoints CXmlElem: Attribute type not found in", 0) == 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(EndpointGroups, ReservedListPrefersThePlatformElementAndSorts)
{
    CMiniConfig config;
    loadMini(config, minimalBody() + "<reserved-endpoints><endpoint value='z'/></reserved-endpoints>");
    EXPECT_EQ(config.reservedEndpoints(), std::vector<CStringUtf8>{"z"});
    loadMini(config,
             minimalBody() +
                 "<reserved-endpoints-macosx><endpoint value='b'/><endpoint value='B'/><other value='x'/>"
                 "<endpoint value='a'/><endpoint value='b'/></reserved-endpoints-macosx>"
                 "<reserved-endpoints><endpoint value='z'/></reserved-endpoints>");
    // With the platform element present, z from the plain element is ignored rather than merged.
    // Elements other than endpoint are skipped, the order is by bytes, so B precedes a, and the
    // repeated b is kept.
    EXPECT_EQ(config.reservedEndpoints(), (std::vector<CStringUtf8>{"B", "a", "b", "b"}));
}

struct ComposeCase
{
    const char* name;
    const char* base;
    const char* path;
    const char* url;
};

class ComposeUrlTest : public ::testing::TestWithParam<ComposeCase>
{
};

TEST_P(ComposeUrlTest, JoinsBaseAndPath)
{
    EXPECT_EQ(str(CMiniConfig::composeUrl(GetParam().base, GetParam().path)), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeUrlTest,
    ::testing::Values(
        ComposeCase{"SlashOnBothSides", "https://h/base/", "/page", "https://h/base/page"},
        ComposeCase{"SlashOnNeitherSide", "https://h/base", "page", "https://h/base/page"},
        ComposeCase{"SlashOnBaseOnly", "https://h/base/", "page", "https://h/base/page"},
        ComposeCase{"SlashOnPathOnly", "https://h/base", "/page", "https://h/base/page"},
        ComposeCase{"PathIsCompleteUrl", "https://h/base", "http://other/x", "http://other/x"},
        ComposeCase{"PathWithDigitSchemeIsRelative", "https://h", "h2://x", "https://h/h2://x"},
        ComposeCase{"EmptyBase", "", "page", ""},
        ComposeCase{"EmptyPathEndsInSlash", "https://h/base", "", "https://h/base/"},
        ComposeCase{"SlashPathAddsNothing", "https://h/base", "/", "https://h/base"},
        ComposeCase{"TokenReplaced", "https://h/pre/%option-path%/post", "deposit",
                    "https://h/pre/deposit/post"},
        ComposeCase{"TokenWithSlashedPath", "https://h/pre/%option-path%/post", "/a/b",
                    "https://h/pre/a/b/post"},
        ComposeCase{"TokenAtTheEnd", "https://h/pre/%option-path%", "x", "https://h/pre/x"},
        ComposeCase{"TokenWithSlashPath", "https://h/pre/%option-path%/post", "/", "https://h/pre/post"},
        ComposeCase{"BaseWithoutSchemeGetsHttps", "h.example/base", "page", "https://h.example/base/page"},
        ComposeCase{"HostOnlyWithoutScheme", "h.example", "/", "https://h.example"},
        ComposeCase{"OtherSchemeKept", "ftp://h/base", "f", "ftp://h/base/f"}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

// The scheme must start the text and consist of at least one letter directly followed by "://". A
// hyphen, a slash in front or a missing second slash each break the match, and upper case is
// accepted.
TEST(UrlScheme, LettersFollowedBySchemeSeparator)
{
    EXPECT_TRUE(CMiniConfig::hasUrlScheme("https://h"));
    EXPECT_TRUE(CMiniConfig::hasUrlScheme("X://"));
    EXPECT_FALSE(CMiniConfig::hasUrlScheme("://h"));
    EXPECT_FALSE(CMiniConfig::hasUrlScheme("a-b://h"));
    EXPECT_FALSE(CMiniConfig::hasUrlScheme("path/https://h"));
    EXPECT_FALSE(CMiniConfig::hasUrlScheme("https:/h"));
    EXPECT_FALSE(CMiniConfig::hasUrlScheme(""));
}

class OptionUrlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The options cover each way to resolve: a complete URL, a relative value without a group,
        // one naming an unknown group, and two relative values in real groups. In each group only
        // one or both endpoints carry a ping, which the tests on pairs and on reloads depend on.
        loadMini(config, R"(<rate-table/><spin-prize-table/>
            <property-str name="AvatarUrl" value="https://legacy/avatars"/>
            <custom-options>
              <option name="Full" value="https://full/page" endpoint="site"/>
              <option name="Relative" value="page"/>
              <option name="Unknown" value="page" endpoint="nowhere"/>
              <option name="Site" value="/page" endpoint="site"/>
              <option name="Update" value="files.xml" endpoint="update"/>
            </custom-options>
            <reserved-endpoints>
              <endpoints type="site"><endpoint value="https://one/" ping="/ping"/><endpoint value="https://two/"/></endpoints>
              <endpoints type="update"><endpoint value="https://u1/up" ping="p.txt"/><endpoint value="https://u2/up"/></endpoints>
            </reserved-endpoints>)");
    }
    CMiniConfig config;
};

TEST_F(OptionUrlsTest, OptionsResolveThroughTheirGroup)
{
    EXPECT_EQ(str(config.getEndpointUrl("Full")), "https://full/page");
    EXPECT_EQ(str(config.getEndpointUrl("Relative")), "");
    EXPECT_EQ(str(config.getEndpointUrl("Unknown")), "");
    EXPECT_EQ(str(config.getEndpointUrl("Missing")), "");
    EXPECT_EQ(str(config.getEndpointUrl("Site")), "https://one/page");
    // A complete URL bypasses the endpoints of its group, so it yields a single pair, and there is
    // no ping to go with it.
    EXPECT_EQ(config.getEndpointUrls("Full"), (std::vector<CMiniConfig::UrlPair>{{"https://full/page", ""}}));
    EXPECT_EQ(config.getEndpointUrls("Unknown"), std::vector<CMiniConfig::UrlPair>{});
    EXPECT_EQ(config.getEndpointUrls("Update"),
              (std::vector<CMiniConfig::UrlPair>{{"https://u1/up/files.xml", "https://u1/up/p.txt"},
                                                 {"https://u2/up/files.xml", "https://u2/up/"}}));
    EXPECT_EQ(str(config.getEndpointGroupForOption("Update").type), "update");
    EXPECT_EQ(str(config.getEndpointGroup("nowhere").type), "");
    EXPECT_EQ(str(config.getAvatarUrl()), "https://legacy/avatars/");
}

TEST_F(OptionUrlsTest, SelectionFollowsTheProbeStates)
{
    struct Case
    {
        bool probedOne, reachableOne, probedTwo, reachableTwo;
        const char* selected;
        const char* reachableUrl;
    };
    // The rows follow one rule: the first reachable endpoint wins, otherwise the first one not yet
    // probed, otherwise none. In the fourth row the second endpoint is reachable and so beats the
    // unprobed first. The last column is filled only when the selected endpoint is known to be
    // reachable.
    const std::vector<Case> cases = {
        {false, false, false, false, "https://one/", ""},
        {true, false, false, false, "https://two/", ""},
        {true, false, true, true, "https://two/", "https://two/page"},
        {false, false, true, true, "https://two/", "https://two/page"},
        {true, true, false, false, "https://one/", "https://one/page"},
        {true, false, true, false, "", ""},
    };
    for (const Case& c : cases)
    {
        // States persist in the configuration between rounds, so both endpoints are set every
        // time; otherwise a row would inherit results from the one before.
        config.setEndpointState("site", "https://one/", c.probedOne, c.reachableOne);
        config.setEndpointState("site", "https://two/", c.probedTwo, c.reachableTwo);
        EXPECT_EQ(str(config.selectEndpoint("site").value), c.selected)
            << c.probedOne << c.reachableOne << c.probedTwo << c.reachableTwo;
        EXPECT_EQ(str(config.selectEndpointForOption("Site").value), c.selected);
        EXPECT_EQ(str(config.getEndpointUrl("Site", true)), c.reachableUrl);
        // Without the second argument the first endpoint is used whatever the probes found, even
        // in the row where nothing is reachable.
        EXPECT_EQ(str(config.getEndpointUrl("Site")), "https://one/page");
    }
    EXPECT_EQ(str(config.selectEndpoint("nowhere").value), "");
}

TEST_F(OptionUrlsTest, ReloadKeepsTheStateOfUnchangedEndpointsOnly)
{
    config.setEndpointState("site", "https://one/", true, true);
    config.setEndpointState("site", "https://two/", true, true);
    config.setEndpointState("update", "https://u1/up", true, false);
    loadMini(config, minimalBody() + R"(<reserved-endpoints>
          <endpoints type="site"><endpoint value="https://two/"/><endpoint value="https://one/" ping="/other"/></endpoints>
          <endpoints type="update2"><endpoint value="https://u1/up" ping="p.txt"/></endpoints>
        </reserved-endpoints>)");
    const auto groups = config.getEndpointGroups();
    ASSERT_EQ(groups.size(), 2u);
    const auto& site = groups[0].endpoints;
    EXPECT_TRUE(site[0].probed && site[0].reachable) << "same type, value and ping";
    EXPECT_FALSE(site[1].probed || site[1].reachable) << "changed ping";
    EXPECT_FALSE(groups[1].endpoints[0].probed) << "another type";
}

// The last three fields are the expected intervals when the random source returns zero, its
// maximum and half its maximum.
struct JitterCase
{
    const char* name;
    const char* option;
    const char* value; // nullptr: no such option
    int32_t defaultValue;
    int32_t atLowEnd;
    int32_t atHighEnd;
    int32_t atMiddle;
};

class UpdateIntervalTest : public ::testing::TestWithParam<JitterCase>
{
};

TEST_P(UpdateIntervalTest, JitterStaysWithinItsBounds)
{
    const JitterCase& c = GetParam();
    CMiniConfig config;
    CFixedRandomSource random;
    config.setRandomSource(&random);
    std::string options = "<custom-options>";
    if (c.value != nullptr)
    {
        // The same value is written to the tick attribute, so one set of expectations serves both
        // the value and the attribute reader. Without the option both fall back to the default.
        options +=
            std::string("<option name='") + c.option + "' value='" + c.value + "' tick='" + c.value + "'/>";
    }
    loadMini(config, "<rate-table/><spin-prize-table/>" + options + "</custom-options>");

    random.set(0);
    EXPECT_EQ(config.getUpdateInterval(c.option, c.defaultValue), c.atLowEnd);
    EXPECT_EQ(config.getUpdateIntervalAttribute(c.option, "tick", c.defaultValue), c.atLowEnd);
    random.set(IRandomSource::kMaxValue);
    EXPECT_EQ(config.getUpdateInterval(c.option, c.defaultValue), c.atHighEnd);
    EXPECT_EQ(config.getUpdateIntervalAttribute(c.option, "tick", c.defaultValue), c.atHighEnd);
    random.set(IRandomSource::kMaxValue / 2);
    EXPECT_EQ(config.getUpdateInterval(c.option, c.defaultValue), c.atMiddle);
}

// The jitter only adds time, up to a quarter of the interval or 5, whichever is larger, and the
// result is rounded. For 10 the range is 10 to 15, for 100 it is 100 to 125, and 30 reaches 37.5,
// which gives 38. For 21 the middle is about 23.6, hence 24. The largest int32_t stays where it is
// instead of overflowing. Other options return their value unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateIntervalTest,
    ::testing::Values(
        JitterCase{"TablesDefault", "TablesListUpdateInterval", nullptr, 30, 30, 38, 34},
        JitterCase{"TablesTen", "TablesListUpdateInterval", "10", 30, 10, 15, 12},
        JitterCase{"TablesZero", "TablesListUpdateInterval", "0", 30, 0, 5, 2},
        JitterCase{"TournamentsTwenty", "TournamentsListUpdateInterval", "20", 30, 20, 25, 22},
        JitterCase{"TournamentTablesTwentyOne", "TournamentTablesUpdateInterval", "21", 30, 21, 26, 24},
        JitterCase{"LobbyStatsHundred", "LobbyStatsUpdateInterval", "100", 30, 100, 125, 112},
        JitterCase{"TablesNegative", "TablesListUpdateInterval", "-10", 30, -10, -5, -8},
        JitterCase{"TablesLargest", "TablesListUpdateInterval", "2147483647", 30, 2147483647, 2147483647,
                   2147483647},
        JitterCase{"ClubMembersNotJittered", "ClubMembersListUpdateInterval", "30", 5, 30, 30, 30},
        JitterCase{"ChestsDefault", "ChestsRequestInterval", nullptr, 300, 300, 300, 300},
        JitterCase{"MaxTableDialogs", "MaxTableDialogsNumber", nullptr, 2147483647, 2147483647, 2147483647,
                   2147483647}),
    [](const ::testing::TestParamInfo<JitterCase>& info) { return std::string(info.param.name); });

TEST(UpdateInterval, OnlyTheFourListIntervalsDrawFromTheSource)
{
    CMiniConfig config;
    CFixedRandomSource random;
    config.setRandomSource(&random);
    config.getUpdateInterval("ChestsRequestInterval", 300);
    config.getUpdateInterval(CMiniConfig::kClubMembersListUpdateInterval, 30);
    // No draw may happen for intervals outside the jittered set; ClubMembersListUpdateInterval is
    // one of them despite its similar name. Nothing was loaded here, so the calls work on
    // defaults.
    EXPECT_EQ(random.draws(), 0);
    config.getUpdateInterval(CMiniConfig::kTablesListUpdateInterval, 30);
    EXPECT_EQ(random.draws(), 1);
}

TEST(UpdateInterval, ValueThatIsNoNumberThrowsAndReleasesTheLock)
{
    CMiniConfig config;
    loadMini(config, "<rate-table/><spin-prize-table/><custom-options>"
                     "<option name='TablesListUpdateInterval' value='ten'/></custom-options>");
    EXPECT_THROW(config.getUpdateInterval("TablesListUpdateInterval", 30), lum::base::EConversionException);
    // The second call runs on another thread because a re-entrant mutex would admit the throwing
    // thread again even with the lock still held. A lock left behind shows as a hang in join(),
    // not as a failed expectation.
    std::thread other([&] { EXPECT_EQ(config.getUpdateInterval("ChestsRequestInterval", 300), 300); });
    other.join();
}

TEST(RandomInRange, EndsOfTheSourceGiveTheEndsOfTheRange)
{
    CFixedRandomSource random(0);
    EXPECT_DOUBLE_EQ(Poker::cdm::randomInRange(2.0, 4.0, random), 2.0);
    random.set(IRandomSource::kMaxValue);
    EXPECT_DOUBLE_EQ(Poker::cdm::randomInRange(2.0, 4.0, random), 4.0);
    // A negative draw is treated as the low end instead of producing a value below the range.
    random.set(-7);
    EXPECT_DOUBLE_EQ(Poker::cdm::randomInRange(2.0, 4.0, random), 2.0);
    EXPECT_DOUBLE_EQ(Poker::cdm::randomInRange(5.0, 5.0, random), 5.0);
    EXPECT_DOUBLE_EQ(Poker::cdm::randomInRange(6.0, 5.0, random), 5.0);
    // Only the first three calls drew. An empty range (5 to 5) and a reversed one (6 to 5) return
    // the upper bound without touching the source.
    EXPECT_EQ(random.draws(), 3);
    // The source still returns -7 here, so nothing is added. At the maximum below, 10 plus 2.5
    // gives 12.5, which rounds up to 13.
    EXPECT_EQ(CMiniConfig::randomizeInterval(10, 2.5, random), 10);
    random.set(IRandomSource::kMaxValue);
    EXPECT_EQ(CMiniConfig::randomizeInterval(10, 2.5, random), 13);
    // The overload without a source cannot be steered, so only its bounds can be checked.
    const double drawn = Poker::cdm::randomInRange(1.0, 3.0);
    EXPECT_GE(drawn, 1.0);
    EXPECT_LE(drawn, 3.0);
}

} // namespace
