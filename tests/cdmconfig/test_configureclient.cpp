// Applying the two documents of "ConfigureClient": both or neither.
#include "cdm/config/configureclient.h"
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

using lum::base::CStringUtf8;
using Poker::CMiniConfig;
using Poker::test::LogCapture;
using Poker::test::str;

namespace
{

// Changes the first occurrence only. It throws when the text is absent, so a case cannot pass by
// testing an unaltered document after the reference file has changed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at == std::string::npos)
    {
        throw std::runtime_error("not in the document: " + from);
    }
    return text.replace(at, from.size(), to);
}

// The converters are reached through free functions and outlive a test, unlike `config`. `SetUp`
// therefore puts them back to their defaults and empties the player rates before each test.
class ConfigureClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        Poker::playerRateConverter().clear();
        converters = Poker::test::referenceConverters();
        mini = Poker::test::referenceMiniConfig();
    }

    // The state that a refused pair must leave alone.
    std::tuple<std::string, std::string, size_t, uint32_t, size_t> state() const
    {
        // Samples both sides of the pair: two converter texts and the number of player rates for
        // the converters, the password length and the number of endpoint groups for the mini
        // configuration.
        return std::make_tuple(str(Poker::gameTypeConverter().findByValue('H').text),
                               str(Poker::playerActionConverter().findByKey("pa.fold").text),
                               Poker::playerRateConverter().size(), config.maxPasswordLength(),
                               config.getEndpointGroups().size());
    }

    std::string converters;
    std::string mini;
    CMiniConfig config;
};

TEST_F(ConfigureClientTest, BothDocumentsTakeEffect)
{
    Poker::cdm::applyConfigureClient(CStringUtf8(converters), CStringUtf8(mini), config);
    EXPECT_EQ(str(Poker::gameTypeConverter().findByValue('H').text), "Texas Hold'em");
    EXPECT_EQ(config.maxPasswordLength(), 32u);
}

// One edit that spoils one of the two documents; the other stays as in the reference.
struct BrokenCase
{
    const char* name;
    const char* document; // "converters" or "mini"
    const char* from;
    const char* to;
};

class BrokenPairTest : public ConfigureClientTest, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenPairTest, LeavesConvertersAndMiniConfigurationAsTheyWere)
{
    const BrokenCase& c = GetParam();
    // A first, good pair, then one whose only fault is the case's.
    Poker::cdm::applyConfigureClient(CStringUtf8(replaced(converters, "Texas Hold'em", "Hold'em v1")),
                                     CStringUtf8(mini), config);
    // "Hold'em v1" is in the first pair only, while the broken pair has "Texas Hold'em" again. If
    // the converters of a refused pair were applied, the first element of the state would show it.
    const auto before = state();
    ASSERT_EQ(std::get<0>(before), "Hold'em v1");

    // Both start as good copies, and the conditional expression below selects the one to overwrite
    // with the edited text.
    std::string brokenConverters = converters;
    std::string brokenMini = mini;
    (std::string(c.document) == "converters" ? brokenConverters : brokenMini) =
        replaced(std::string(c.document) == "converters" ? converters : mini, c.from, c.to);
    // Has to exist before the refused call, so that the line written during that call is captured.
    LogCapture log("Poker.Config.ConfigureClient");
    EXPECT_THROW(
        Poker::cdm::applyConfigureClient(CStringUtf8(brokenConverters), CStringUtf8(brokenMini), config),
        std::exception);
    EXPECT_EQ(state(), before);
    const std::vector<std::string> lines = log.lines();
    // Exactly one line is expected for a refusal. Searching with `rfind` at position 0 tests that
    // the line begins with this text, so the reason behind the colon may differ from case to case.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("ERROR ConfigureClient refused, the previous configuration stays: ", 0), 0u)
        << lines[0];
}

// The cases with a bad mini document matter most for the order of work: their converters are good,
// so they pass only if nothing is applied before both documents have been accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPairTest,
    ::testing::Values(BrokenCase{"ConvertersNotXml", "converters", "<converters>", "<converters"},
                      BrokenCase{"ConverterElementMissing", "converters",
                                 "<converter name=\"SharedPrizeType\">", "<converter name=\"SharedPrize\">"},
                      BrokenCase{"ItemWithoutText", "converters", "key=\"spt.icm\" value=\"73\" text=\"ICM\"",
                                 "key=\"spt.icm\" value=\"73\""},
                      BrokenCase{"PlayerRateBadValue", "converters", "key=\"vip.gold\" value=\"3\"",
                                 "key=\"vip.gold\" value=\"3x\""},
                      BrokenCase{"PlayerRateItemWithoutKey", "converters", "<item key=\"vip.silver\"",
                                 "<item"},
                      BrokenCase{"MiniNotXml", "mini", "</mini-config>", "</mini>"},
                      BrokenCase{"MiniBadNumber", "mini", "name=\"MaxPasswordLength\" value=\"32\"",
                                 "name=\"MaxPasswordLength\" value=\"-1\""},
                      BrokenCase{"MiniUnknownGameType", "mini", "<odds game-type=\"gt.omaha\">",
                                 "<odds game-type=\"gt.omaha9\">"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Marks where the check is lenient, next to the refused cases above. "PlayerRate" may be missing
// although "SharedPrizeType" may not, and a missing text is refused for `spt.icm` but not for the
// unknown key `spt.new`.
TEST_F(ConfigureClientTest, ConvertersCheckMatchesTheirApplication)
{
    // A document without "PlayerRate" is no failure: the table is emptied.
    Poker::test::XmlDocument withoutRate(
        replaced(converters, "<converter name=\"PlayerRate\">", "<converter name=\"Other\">"));
    EXPECT_NO_THROW(Poker::cdm::checkConvertersDocument(withoutRate.root()));
    // An item element that a converter lacks a key for needs no text.
    Poker::test::XmlDocument extraItem(
        replaced(converters, "<item key=\"spt.icm\"", "<item key=\"spt.new\"/><item key=\"spt.icm\""));
    EXPECT_NO_THROW(Poker::cdm::checkConvertersDocument(extraItem.root()));
    // Renaming the key leaves the converter without an item for `spt.icm`. That is accepted too: a
    // known key may be absent, but when present it needs its text.
    Poker::test::XmlDocument missingKey(replaced(converters, "key=\"spt.icm\"", "key=\"spt.icm2\""));
    EXPECT_NO_THROW(Poker::cdm::checkConvertersDocument(missingKey.root()));
}

} // namespace
