// configureTexts, configure and configureConverters with converters documents.
#include "config/valueconverters.h"
#include "configtestsupport.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace converterxmltest
{

using lum::base::CStringUtf8;
using Poker::CValueTextConverter;
using Poker::CValueTextItem;
using Poker::test::LogCapture;
using Poker::test::XmlDocument;

namespace
{

const CValueTextItem kDefault(0, "default", "unknown", "%1");

const std::set<std::string> kTextConfigured = {"MoneyTransactionType",
                                               "PlayerAction",
                                               "GameType",
                                               "GameSpeed",
                                               "TicketScheme",
                                               "TournamentState",
                                               "TournamentType",
                                               "TournamentPrizeDistribution",
                                               "PotType",
                                               "ConfigFileType",
                                               "ChineseHandTypeConverter",
                                               "ChineseNaturalType",
                                               "SharedPrizeType"};

const char* kPlayerRate = R"(  <converter name="PlayerRate">
    <item key="vip.bronze" text="Bronze" value="1"/>
    <ignored key="vip.none" text="None" value="0"/>
    <item key="vip.silver" text="Silver" value="2" format="S %1"/>
  </converter>
)";

// A converters document with an element for every converter that has a built-in
// table; each item's text is the tag followed by the key. Converters or keys named
// in skip are left out, and extra is appended inside the root.
std::string buildDocument(const std::string& tag, const std::set<std::string>& skipConverters = {},
                          const std::set<std::string>& skipKeys = {}, const std::string& extra = kPlayerRate)
{
    std::string xml = "<converters>\n";
    for (CValueTextConverter* converter : Poker::allConverters())
    {
        const std::string name = converter->name().c_str();
        if (skipConverters.count(name) != 0 || Poker::builtinItems(converter->name()).empty())
        {
            continue;
        }
        xml += "  <converter name=\"" + name + "\">\n";
        for (const CValueTextItem& item : Poker::builtinItems(converter->name()))
        {
            const std::string key = item.key.c_str();
            if (skipKeys.count(key) == 0)
            {
                xml += "    <item key=\"" + key + "\" value=\"9999\" text=\"" + tag + key + "\"/>\n";
            }
        }
        xml += "  </converter>\n";
    }
    xml += extra;
    xml += "</converters>\n";
    return xml;
}

class ConverterXmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        Poker::playerRateConverter().clear();
    }
    void TearDown() override { Poker::playerRateConverter().clear(); }

    static CValueTextConverter& byName(const std::string& name)
    {
        for (CValueTextConverter* c : Poker::allConverters())
        {
            if (name == c->name().c_str())
            {
                return *c;
            }
        }
        throw std::runtime_error("no converter " + name);
    }

    // Every item of the converter (by its keys) has the text the check expects.
    static void expectTexts(const std::string& converter,
                            const std::function<std::string(const CValueTextItem& builtin)>& expected)
    {
        CValueTextConverter& c = byName(converter);
        for (const CValueTextItem& builtin : Poker::builtinItems(converter.c_str()))
        {
            EXPECT_EQ(std::string(c.findByKey(builtin.key).text.c_str()), expected(builtin))
                << converter << " " << builtin.key.c_str();
        }
    }
    static std::string builtinText(const CValueTextItem& item) { return item.text.c_str(); }
};

TEST_F(ConverterXmlTest, FullDocumentRewritesTheTextConfiguredConverters)
{
    LogCapture log("Poker.Config.CValueTextConverter");
    XmlDocument doc(buildDocument("srv:"));
    Poker::configureConverters(doc.root());

    for (CValueTextConverter* converter : Poker::allConverters())
    {
        const std::string name = converter->name().c_str();
        if (name == "PlayerRate")
        {
            continue;
        }
        if (kTextConfigured.count(name) != 0)
        {
            expectTexts(name, [](const CValueTextItem& b) { return std::string("srv:") + b.key.c_str(); });
        }
        else
        {
            // Never read from the converters document, even when it has their element.
            expectTexts(name, builtinText);
        }
    }
    // Values and formats stay; the "value" attribute of text-configured items is ignored.
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(72),
              CValueTextItem(72, "gt.holdem", "srv:gt.holdem", "%1"));
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(9999), kDefault);

    // "PlayerRate" takes the whole table; elements other than "item" are skipped.
    CValueTextConverter& rate = Poker::playerRateConverter();
    EXPECT_EQ(rate.size(), 2u);
    EXPECT_EQ(rate.findByValue(1), CValueTextItem(1, "vip.bronze", "Bronze", "%1"));
    EXPECT_EQ(rate.findByKey("vip.silver"), CValueTextItem(2, "vip.silver", "Silver", "S %1"));
    EXPECT_EQ(rate.findByKey("vip.none"), kDefault);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ConverterXmlTest, MissingItemShowsItsKeyAndLogsAnError)
{
    LogCapture log("Poker.Config.CValueTextConverter");
    XmlDocument doc(buildDocument("srv:", {}, {"gt.razz"}));
    Poker::configureConverters(doc.root());
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(82), CValueTextItem(82, "gt.razz", "gt.razz", "%1"));
    EXPECT_EQ(Poker::gameTypeConverter().findByKey("gt.razz").text, "gt.razz");
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(72).text, "srv:gt.holdem");
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "ERROR ValueTextConverter configure error. Item=gt.razz not configured."});
}

TEST_F(ConverterXmlTest, MissingConverterElementEndsTheSequence)
{
    XmlDocument doc(buildDocument("srv:", {"TournamentState"}));
    try
    {
        Poker::configureConverters(doc.root());
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(),
                     "CXmlElem: Child node converter[name='TournamentState'] not found in /converters");
    }
    const auto fresh = [](const CValueTextItem& b) { return std::string("srv:") + b.key.c_str(); };
    for (const char* name : {"MoneyTransactionType", "PlayerAction", "GameType", "GameSpeed", "TicketScheme"})
    {
        expectTexts(name, fresh);
    }
    for (const char* name :
         {"TournamentState", "TournamentType", "TournamentPrizeDistribution", "PotType", "ConfigFileType",
          "ChineseHandTypeConverter", "ChineseNaturalType", "SharedPrizeType"})
    {
        expectTexts(name, builtinText);
    }
    EXPECT_EQ(Poker::playerRateConverter().size(), 0u);
}

TEST_F(ConverterXmlTest, MissingPlayerRateElementIsSkipped)
{
    XmlDocument doc(buildDocument("srv:", {}, {}, ""));
    Poker::configureConverters(doc.root());
    EXPECT_EQ(Poker::playerRateConverter().size(), 0u);
    expectTexts("SharedPrizeType",
                [](const CValueTextItem& b) { return std::string("srv:") + b.key.c_str(); });
}

struct BadPlayerRate
{
    const char* name;
    const char* item;
    const char* message;
};

class BadPlayerRateTest : public ConverterXmlTest, public ::testing::WithParamInterface<BadPlayerRate>
{
};

TEST_P(BadPlayerRateTest, LeavesPlayerRateEmptyAndLaterConvertersUntouched)
{
    // A first document fills "PlayerRate" and every text.
    XmlDocument first(buildDocument("one:"));
    Poker::configureConverters(first.root());
    ASSERT_EQ(Poker::playerRateConverter().size(), 2u);

    const std::string playerRate = std::string("<converter name=\"PlayerRate\">\n") +
                                   "<item key=\"vip.ok\" text=\"Ok\" value=\"1\"/>\n" + GetParam().item +
                                   "\n</converter>\n";
    XmlDocument second(buildDocument("two:", {}, {}, playerRate));
    try
    {
        Poker::configureConverters(second.root());
        FAIL() << "no exception";
    }
    catch (const lum::base::EException& e)
    {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(Poker::playerRateConverter().size(), 0u);
    EXPECT_EQ(Poker::playerRateConverter().findByKey("vip.ok"), kDefault);
    const auto second2 = [](const CValueTextItem& b) { return std::string("two:") + b.key.c_str(); };
    const auto first1 = [](const CValueTextItem& b) { return std::string("one:") + b.key.c_str(); };
    expectTexts("ConfigFileType", second2);
    expectTexts("ChineseHandTypeConverter", first1);
    expectTexts("ChineseNaturalType", first1);
    expectTexts("SharedPrizeType", first1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPlayerRateTest,
    ::testing::Values(
        BadPlayerRate{"ValueNotANumber", R"(<item key="vip.x" text="X" value="12a"/>)",
                      "CStringUtf8 conversion to int32: '12a' has bad format"},
        BadPlayerRate{"ValueEmpty", R"(<item key="vip.x" text="X" value=""/>)",
                      "CStringUtf8 conversion to int32: '' has bad format"},
        BadPlayerRate{"ValueOverflow", R"(<item key="vip.x" text="X" value="2147483648"/>)",
                      "CStringUtf8 conversion to int32: '2147483648' overflow"},
        BadPlayerRate{"NoKey", R"(<item text="X" value="3"/>)",
                      "CXmlElem: Attribute key not found in /converters/converter[19/19]/item[2/2]"},
        BadPlayerRate{"NoText", R"(<item key="vip.x" value="3"/>)",
                      "CXmlElem: Attribute text not found in /converters/converter[19/19]/item[2/2]"},
        BadPlayerRate{"NoValue", R"(<item key="vip.x" text="X"/>)",
                      "CXmlElem: Attribute value not found in /converters/converter[19/19]/item[2/2]"}),
    [](const ::testing::TestParamInfo<BadPlayerRate>& info) { return std::string(info.param.name); });

TEST_F(ConverterXmlTest, SecondDocumentWorksOnTheTextsTheFirstLeft)
{
    XmlDocument first(
        buildDocument("one:", {}, {},
                      std::string(kPlayerRate) +
                          "<converter name=\"GameType\"><item key=\"ignored\" text=\"x\"/></converter>"));
    Poker::configureConverters(first.root());
    ASSERT_EQ(Poker::playerRateConverter().size(), 2u);

    // The second document lacks "gs.fast" and has no "PlayerRate" element.
    XmlDocument second(buildDocument("two:", {}, {"gs.fast"}, ""));
    LogCapture log("Poker.Config.CValueTextConverter");
    Poker::configureConverters(second.root());
    EXPECT_EQ(Poker::gameSpeedConverter().findByValue(3).text, "gs.fast"); // its key, not "Fast"
    EXPECT_EQ(Poker::gameSpeedConverter().findByValue(5).text, "two:gs.normal");
    EXPECT_EQ(Poker::playerRateConverter().size(), 0u);
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "ERROR ValueTextConverter configure error. Item=gs.fast not configured."});

    // A third document that has the item again restores a text.
    XmlDocument third(buildDocument("three:"));
    Poker::configureConverters(third.root());
    EXPECT_EQ(Poker::gameSpeedConverter().findByValue(3).text, "three:gs.fast");
}

TEST_F(ConverterXmlTest, SharedKeyUpdatesOnlyTheValueOfItsKeyItem)
{
    XmlDocument doc(R"(<c><converter name="MoneyTransactionType">
        <item key="mtt.deposit" text="Cash In"/>
      </converter></c>)");
    Poker::transactionTypeConverter().configureTexts(doc.root());
    CValueTextConverter& mtt = Poker::transactionTypeConverter();
    EXPECT_EQ(mtt.findByKey("mtt.deposit"), CValueTextItem(605, "mtt.deposit", "Cash In", "%1"));
    EXPECT_EQ(mtt.findByValue(605).text, "Cash In");
    EXPECT_EQ(mtt.findByValue(68), CValueTextItem(68, "mtt.deposit", "Deposit", "%1"));
    // Every other item shows its key.
    EXPECT_EQ(mtt.findByValue('T').text, "mtt.to-table");
}

TEST_F(ConverterXmlTest, FormatIsTakenWhenGivenAndKeptOtherwise)
{
    CValueTextConverter& pot = Poker::potTypeConverter();
    XmlDocument first(R"xml(<c><converter name="PotType">
        <item key="pt.none" text="-"/><item key="pt.fixed" text="Fixed" format="F(%1)"/>
        <item key="pt.pot-limit" text="PL"/><item key="pt.unlimited" text="NL" format=""/>
        <item key="pt.scoring-1-6" text="1-6"/><item key="pt.scoring-2-4" text="2-4"/>
        <item key="pt.scoring-2-6" text="2-6"/>
      </converter></c>)xml");
    pot.configureTexts(first.root());
    EXPECT_EQ(pot.findByValue('F'), CValueTextItem('F', "pt.fixed", "Fixed", "F(%1)"));
    EXPECT_EQ(pot.findByKey("pt.unlimited").format, "");
    EXPECT_EQ(pot.findByKey("pt.pot-limit").format, "%1");

    XmlDocument second(R"(<c><converter name="PotType"><item key="pt.fixed" text="Fix"/></converter></c>)");
    pot.configureTexts(second.root());
    EXPECT_EQ(pot.findByValue('F'), CValueTextItem('F', "pt.fixed", "Fix", "F(%1)"));
}

TEST_F(ConverterXmlTest, MissingTextAttributeStopsInTableOrder)
{
    CValueTextConverter& speed = Poker::gameSpeedConverter();
    XmlDocument doc(R"(<c><converter name="GameSpeed">
        <item key="gs.very-slow" text="VS"/><item key="gs.slow" text="S"/>
        <item key="gs.normal"/><item key="gs.fast" text="F"/><item key="gs.very-fast" text="VF"/>
      </converter></c>)");
    EXPECT_THROW(speed.configureTexts(doc.root()), lum::base::xml::EAttributeNotFound);
    // Items are walked in table order: very-fast and fast come before normal.
    EXPECT_EQ(speed.findByValue(2).text, "VF");
    EXPECT_EQ(speed.findByValue(3).text, "F");
    EXPECT_EQ(speed.findByValue(5).text, "Normal");
    EXPECT_EQ(speed.findByValue(8).text, "Slow");
    EXPECT_EQ(speed.findByKey("gs.very-slow").text, "Very Slow");
}

TEST_F(ConverterXmlTest, FirstMatchingElementsCountAndNamesAreCaseSensitive)
{
    CValueTextConverter& state = Poker::tournamentStateConverter();
    XmlDocument doc(R"(<c>
        <converter name="tournamentstate"><item key="ts.announced" text="lower"/></converter>
        <Converter name="TournamentState"><item key="ts.announced" text="upper"/></Converter>
        <converter name="TournamentState">
          <item key="ts.announced" text="first"/><item key="ts.announced" text="second"/>
          <Item key="ts.done" text="wrong case"/>
        </converter>
        <converter name="TournamentState"><item key="ts.running" text="later element"/></converter>
      </c>)");
    state.configureTexts(doc.root());
    EXPECT_EQ(state.findByValue('A').text, "first");
    EXPECT_EQ(state.findByValue('D').text, "ts.done");
    EXPECT_EQ(state.findByValue('R').text, "ts.running");
}

TEST_F(ConverterXmlTest, ConfigureWithRepeatedKeysAndValues)
{
    CValueTextConverter& rate = Poker::playerRateConverter();
    XmlDocument doc(R"(<c><converter name="PlayerRate">
        <item key="a" text="A1" value="1"/><item key="b" text="B" value="1"/>
        <item key="a" text="A2" value=" 2"/>
      </converter></c>)");
    rate.configure(doc.root());
    EXPECT_EQ(rate.findByKey("a"), CValueTextItem(2, "a", "A2", "%1"));
    EXPECT_EQ(rate.findByValue(1), CValueTextItem(1, "a", "A1", "%1"));
    EXPECT_EQ(rate.findByKey("b").value, 1);

    XmlDocument none(R"(<c/>)");
    EXPECT_THROW(rate.configure(none.root()), lum::base::xml::EElementNotFound);
    EXPECT_EQ(rate.size(), 0u);
}

TEST_F(ConverterXmlTest, InvalidUtf8InAnAttributeThrows)
{
    XmlDocument doc(std::string("<c><converter name=\"GameSpeed\"><item key=\"gs.very-fast\" text=\"ok\"/>"
                                "<item key=\"gs.fast\" text=\"bad\xC3(\"/></converter></c>"));
    CValueTextConverter& speed = Poker::gameSpeedConverter();
    EXPECT_THROW(speed.configureTexts(doc.root()), lum::base::EUtf8EncodingException);
    EXPECT_EQ(speed.findByValue(2).text, "ok");
    EXPECT_EQ(speed.findByValue(3).text, "Fast");
}

} // namespace

} // namespace converterxmltest
