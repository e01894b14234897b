// The room's custom options and their per-skin overrides.
#include "cdm/config/ccustomoptionsconfig.h"
#include "cdmconfigtestsupport.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlwriter.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

using lum::base::CStringUtf8;
using Poker::CCustomOptionsConfig;
using Poker::test::LogCapture;
using Poker::test::str;
using Poker::test::XmlDocument;

namespace
{

// Of the six top-level options four survive: the one without a name and the one with an empty
// value are dropped, while both x entries stay. The expected counts, texts and log lines below all
// depend on these entries.
const char* kOptions = R"(<custom-options>
  <option name="x" value="top-x" use-in-client="true" endpoint="web" extra=""/>
  <option value="no-name"/>
  <option name="empty" value=""/>
  <option name="x" value="second-x"/>
  <option name="y" value="top-y" use-in-client="True"/>
  <option name="n" value="42" use-in-client="1" limit="7"/>
  <skin name="Dark">
    <option name="y" value="dark-y" use-in-client="true"/>
    <option name="z" value="dark-z"/>
    <skin name="Nested"><option name="q" value="q"/></skin>
  </skin>
  <skin name=" Dark "><option name="y" value="second-dark"/></skin>
  <skin name="  "><option name="y" value="blank"/></skin>
  <skin><option name="y" value="unnamed"/></skin>
  <group/>
  text between
  <!-- a comment -->
</custom-options>)";

class CustomOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        XmlDocument document(kOptions);
        LogCapture capture("Poker.CustomOptionsConfig");
        // The capture must exist before configure() runs, or its warnings are missed. Document and
        // capture both end with SetUp, so the lines are copied into a member and the tests query
        // the options after the XML is gone.
        options.configure(document.root());
        log = capture.lines();
    }
    CCustomOptionsConfig options;
    std::vector<std::string> log;
};

TEST_F(CustomOptionsTest, OptionsNeedNameAndValueAndTheFirstOfANameWins)
{
    EXPECT_EQ(str(options.getValue("x")), "top-x");
    EXPECT_EQ(str(options.getValue("empty")), "");
    EXPECT_EQ(str(options.getValue("X")), "");
    // Index 2 is y and index 3 is n, because the second x keeps its place at index 1 although
    // getValue() finds the first.
    ASSERT_EQ(options.options().size(), 4u);
    EXPECT_TRUE(options.options()[0].useInClient);
    EXPECT_FALSE(options.options()[2].useInClient) << "'True' is not \"true\"";
    EXPECT_FALSE(options.options()[3].useInClient) << "'1' is not \"true\"";
    EXPECT_EQ(str(options.getAttribute("x", "endpoint")), "web");
    EXPECT_EQ(str(options.getAttribute("x", "extra")), "") << "empty attributes are not kept";
    EXPECT_EQ(str(options.getAttribute("y", "endpoint")), "");
    EXPECT_EQ(options.getIntValue("n", 5), 42);
    EXPECT_EQ(options.getIntValue("missing", 5), 5);
    EXPECT_EQ(options.getIntAttribute("n", "limit", 1), 7);
    EXPECT_EQ(options.getIntAttribute("n", "none", 1), 1);
    // The default stands in for a missing option only; a present value that is no number, here
    // top-x, throws.
    EXPECT_THROW(options.getIntValue("x", 5), lum::base::EConversionException);
}

TEST_F(CustomOptionsTest, SkinNamesHaveOneNormalForm)
{
    std::set<CStringUtf8> names;
    options.skinNames(names);
    // Five skin elements leave one name: both spellings of Dark trim and fold to dark, and the
    // nested, blank and unnamed ones add none. The lookups below give dark-y, not second-dark, so
    // the first of two equal skins wins.
    EXPECT_EQ(names, std::set<CStringUtf8>{"dark"});
    for (const char* asked : {"dark", "DARK", " Dark ", "\tdark\n"})
    {
        EXPECT_EQ(str(options.getValueForSkin("y", asked)), "dark-y") << asked;
    }
    EXPECT_EQ(str(options.getValueForSkin("z", "dark")), "dark-z");
    EXPECT_EQ(str(options.getValueForSkin("x", "dark")), "top-x") << "top-level option appended to the skin";
    EXPECT_EQ(str(options.getValueForSkin("q", "dark")), "") << "a nested skin is unknown";
    for (const char* asked : {"", "Default", "light"})
    {
        EXPECT_EQ(str(options.getValueForSkin("y", asked)), "top-y") << asked;
    }
    EXPECT_EQ(str(options.getValueForSkin("z", "light")), "");
}

TEST_F(CustomOptionsTest, UnknownNodesAreWarnedOnce)
{
    // The skin reported is the one nested in Dark. Dropped options, the repeated, blank and
    // unnamed skins, text and the XML comment log nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"WARN CCustomOptionsConfig::configure.Unknown node:skin",
                                             "WARN CCustomOptionsConfig::configure.Unknown node:group"}));
}

TEST_F(CustomOptionsTest, SaveWritesEveryOptionAndSaveForClientTheChosenLevel)
{
    lum::base::xml::CXmlWriter writer;
    writer.setFormat(false, ' ', 0);
    // save() writes bare option elements, so the test supplies a parent; saveForClient() writes
    // custom-options itself.
    writer.writeStartElement("all");
    options.save(writer);
    writer.writeEndElement();
    EXPECT_EQ(str(writer.text()),
              "<all><option name=\"x\" value=\"top-x\" endpoint=\"web\" use-in-client=\"true\"/>"
              "<option name=\"x\" value=\"second-x\" use-in-client=\"false\"/>"
              "<option name=\"y\" value=\"top-y\" use-in-client=\"false\"/>"
              "<option name=\"n\" value=\"42\" limit=\"7\" use-in-client=\"false\"/></all>");

    lum::base::xml::CXmlWriter client;
    client.setFormat(false, ' ', 0);
    options.saveForClient(client, " DARK");
    // The skin's own options come first, then the top-level ones it lacks. Only options marked for
    // the client are written, so z is left out.
    EXPECT_EQ(str(client.text()), "<custom-options><option name=\"y\" value=\"dark-y\"/>"
                                  "<option name=\"x\" value=\"top-x\" endpoint=\"web\"/></custom-options>");
}

TEST_F(CustomOptionsTest, SetDefaultsEmptiesTheTopLevelOnly)
{
    options.setDefaults();
    EXPECT_EQ(str(options.getValue("x")), "");
    // The skin got its own entry for x during configure(), so clearing the top level does not
    // reach it.
    EXPECT_EQ(str(options.getValueForSkin("x", "dark")), "top-x");
}

TEST_F(CustomOptionsTest, FailedConfigureKeepsTheOptions)
{
    EXPECT_THROW(options.configure(lum::base::xml::CXmlElem()), lum::base::xml::EXmlNullNode);
    // The byte C3 opens a two-byte UTF-8 sequence that the parenthesis cannot finish. The fault
    // sits behind the valid option a, so an empty a and an unchanged x show that a partly read
    // document replaces nothing.
    XmlDocument broken("<custom-options><option name='a' value='1'/><skin name='b'>"
                       "<option name='c' value='\xC3('/></skin></custom-options>");
    EXPECT_THROW(options.configure(broken.root()), lum::base::EUtf8EncodingException);
    EXPECT_EQ(str(options.getValue("x")), "top-x");
    EXPECT_EQ(str(options.getValue("a")), "");
}

} // namespace
