// Buy-in rules of cash tables and their named tables.
#include "cdm/config/ctablecashconfig.h"
#include "cdm/config/ctablecashtableconfig.h"
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlwriter.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

using Poker::CTableCashConfig;
using Poker::CTableCashTableConfig;
using Poker::test::LogCapture;
using Poker::test::str;
using Poker::test::XmlDocument;
using Rates = std::pair<double, double>;

namespace
{

// Checks how a stake selects buy-in rates and how named rule sets are found. A rule set has
// default rates and a list of ranges; a lookup takes the first range that contains the stake, logs
// a warning if another one fits too, and otherwise returns the defaults. The table classes hold
// several rule sets by name and fall back to the one called Default, which a loaded table must
// therefore contain. A failed load leaves the previous rules in force.
class TableCashTest : public ::testing::Test
{
protected:
    // Pot types are given as keys in the documents and as codes in the lookups, so the converters
    // must be ready before any load.
    void SetUp() override { Poker::setDefaultConverters(); }
};

// The first two ranges overlap from 50 to 100. The third runs from 300 down to 200 and can match
// nothing, and the last one covers negative blinds only.
const char* kCash = R"(<table-cash-item default-min-rate="20" default-max-rate="100">
  <cash-entry pot-type="pt.pot-limit" bb-from="1" bb-to="100" min-rate="30" max-rate="80"/>
  <cash-entry pot-type="pt.pot-limit" bb-from="50" bb-to="200" min-rate="40" max-rate="90"/>
  <cash-entry pot-type="pt.unlimited" bb-from="300" bb-to="200" min-rate="1" max-rate="2"/>
  <cash-entry pot-type="pt.pot-limit" bb-from="-10" bb-to="-1" min-rate="5" max-rate="-1"/>
  <note pot-type="pt.fixed"/>
</table-cash-item>)";

TEST_F(TableCashTest, FirstMatchingEntryWinsAndEveryFurtherMatchIsWarned)
{
    CTableCashConfig cash;
    XmlDocument document(kCash);
    cash.configure(document.root());
    // The document has no name attribute, so the rule set gets this name.
    EXPECT_EQ(str(cash.name()), "Default");

    struct Case
    {
        int32_t potType;
        int64_t bigBlind;
        Rates rates;
        int warnings;
    };
    // Both ends of a range count. A blind of 50 or 100 fits two pot-limit ranges, so the first
    // gives 30-80 with one warning, while 150 fits only the second. 201 is past the end, 250 falls
    // in the reversed range and 0 lies between -1 and 1, so all three get the defaults 20-100.
    const std::vector<Case> cases = {
        {'P', 50, {30, 80}, 1},  {'P', 100, {30, 80}, 1},  {'P', 1, {30, 80}, 0},    {'P', 150, {40, 90}, 0},
        {'P', 200, {40, 90}, 0}, {'P', 201, {20, 100}, 0}, {'U', 250, {20, 100}, 0}, {'F', 50, {20, 100}, 0},
        {'P', -5, {5, -1}, 0},   {'P', 0, {20, 100}, 0},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps warnings of earlier cases out of the count.
        LogCapture log("Poker.Config.Tablecash");
        EXPECT_EQ(cash.findRateForStakes(c.potType, c.bigBlind), c.rates) << c.potType << " " << c.bigBlind;
        EXPECT_EQ(static_cast<int>(log.lines().size()), c.warnings) << c.bigBlind;
    }
    LogCapture log("Poker.Config.Tablecash");
    cash.findRateForStakes('P', 75);
    // The message names the pot type by its key, not by its code, and gives the blind that was
    // asked for.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{
                  "WARN More than one TableCash entry can be applied to params: pt.pot-limit  BB=75"});
}

TEST_F(TableCashTest, OtherKindsMatchTheirOwnWay)
{
    Poker::CAllinOrFoldTableCashConfig allin;
    // This kind has one rate instead of a pair, and 10 applies before any load.
    EXPECT_EQ(allin.findRateForStakes('P', 10), 10.0);
    XmlDocument allinDocument(R"(<x default-rate="15">
        <cash-entry pot-type="pt.fixed" bb-from="1" bb-to="10" rate="25"/>
        <cash-entry pot-type="pt.fixed" bb-from="5" bb-to="10" rate="35"/></x>)");
    allin.configure(allinDocument.root());
    // A blind of 5 fits both ranges and the first one wins again; 11 fits neither and gets the
    // default 15.
    EXPECT_EQ(allin.findRateForStakes('F', 5), 25.0);
    EXPECT_EQ(allin.findRateForStakes('F', 11), 15.0);

    // These two kinds read the same format and differ in their built-in minimum, 100 against 80.
    Poker::CChineseTableCashConfig chinese;
    Poker::CRummyTableCashConfig rummy;
    EXPECT_EQ(chinese.findRateForUnitCost(1), (Rates{100, -1}));
    EXPECT_EQ(rummy.findRateForUnitCost(1), (Rates{80, -1}));
    XmlDocument units(R"(<x name="P" default-min-units="150" default-max-units="600">
        <cash-entry unit-cost-from="1" unit-cost-to="100" min-units="200" max-units="1000"/>
        <cash-entry unit-cost-from="100" unit-cost-to="500" min-units="100" max-units="500"/></x>)");
    chinese.configure(units.root());
    rummy.configure(units.root());
    LogCapture log("Poker.Config.Tablecash");
    // 100 ends the first range and begins the second, so it belongs to both. The first is used,
    // and each kind logs its own warning; 501 matches nothing and adds none.
    EXPECT_EQ(chinese.findRateForUnitCost(100), (Rates{200, 1000}));
    EXPECT_EQ(rummy.findRateForUnitCost(100), (Rates{200, 1000}));
    EXPECT_EQ(chinese.findRateForUnitCost(501), (Rates{150, 600}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "WARN More than one chinese TableCash entry can be applied to params:  UnitCost=100",
                  "WARN More than one rummy TableCash entry can be applied to params:  UnitCost=100"}));
    // The defaults also drop the loaded ranges: 100 no longer finds 200-1000.
    chinese.setDefaults();
    rummy.setDefaults();
    EXPECT_EQ(chinese.findRateForUnitCost(100), (Rates{100, -1}));
    EXPECT_EQ(rummy.findRateForUnitCost(100), (Rates{80, -1}));
}

TEST_F(TableCashTest, FailedConfigureKeepsThePreviousRules)
{
    CTableCashConfig cash;
    XmlDocument good(kCash);
    cash.configure(good.root());
    // The texts fail at different depths: a missing default, a default that is no number, an entry
    // without an upper bound, and an upper bound with a fraction. The last two have valid
    // defaults, so the error comes after part of the document has been read.
    for (const char* text : {"<x default-min-rate='1'/>", "<x default-min-rate='1' default-max-rate='y'/>",
                             "<x default-min-rate='1' default-max-rate='2'><cash-entry pot-type='pt.fixed' "
                             "bb-from='1' min-rate='1' "
                             "max-rate='1'/></x>",
                             "<x default-min-rate='1' default-max-rate='2'><cash-entry pot-type='pt.fixed' "
                             "bb-from='1' bb-to='1.5' "
                             "min-rate='1' max-rate='1'/></x>"})
    {
        XmlDocument bad(text);
        EXPECT_THROW(cash.configure(bad.root()), lum::base::EException) << text;
        // 150 is answered by the second old range, which shows that the ranges and not just the
        // defaults were kept.
        EXPECT_EQ(cash.findRateForStakes('P', 150), (Rates{40, 90})) << text;
        EXPECT_EQ(cash.entries().size(), 4u);
    }
}

TEST_F(TableCashTest, SaveWritesWhatConfigureReads)
{
    CTableCashConfig cash;
    // The upper bound does not fit in 32 bits, and the pot type is an unknown key.
    XmlDocument document(R"(<x name="N" default-min-rate="0.5" default-max-rate="-1">
        <cash-entry pot-type="pt.nope" bb-from="-3" bb-to="9000000000" min-rate="1.25" max-rate="3"/></x>)");
    cash.configure(document.root());
    lum::base::xml::CXmlWriter writer;
    writer.setFormat(false, ' ', 0);
    // The name and default rates are attributes of the enclosing element, so it must be open
    // before save is called.
    writer.writeStartElement("x");
    cash.save(writer);
    writer.writeEndElement();
    // The large bound comes back unchanged, but the unknown pot type is written as pt.none.
    EXPECT_EQ(str(writer.text()), "<x name=\"N\" default-min-rate=\"0.5\" default-max-rate=\"-1\">"
                                  "<cash-entry pot-type=\"pt.none\" bb-from=\"-3\" bb-to=\"9000000000\" "
                                  "min-rate=\"1.25\" max-rate=\"3\"/></x>");
}

// Holds a repeated name, an item of the other kind, an item with an empty name, and Default in the
// middle of the list.
const char* kTable = R"(<table-cash-table>
  <table-cash-item name="A" default-min-rate="1" default-max-rate="2"/>
  <chinese-table-cash-item name="C" default-min-units="1" default-max-units="2"/>
  <table-cash-item name="Default" default-min-rate="3" default-max-rate="4"/>
  <table-cash-item name="A" default-min-rate="5" default-max-rate="6"/>
  <table-cash-item name="" default-min-rate="7" default-max-rate="8"/>
</table-cash-table>)";

TEST_F(TableCashTest, NamedTableKeepsTheFirstOfANameAndNeedsADefault)
{
    CTableCashTableConfig table;
    EXPECT_EQ(table.findByName("").findRateForStakes('F', 1), (Rates{10, -1}))
        << "the fallback before any load";
    XmlDocument document(kTable);
    LogCapture log("Poker.Config.TableCashTable");
    table.configure(document.root());
    // A repeated name is no error: the load goes on and reports it at info level.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"INFO Duplicate cashTableItem found. Name=A"});
    // The three are A, Default and the one with the empty name. The second A is dropped and the
    // Chinese item is ignored.
    ASSERT_EQ(table.items().size(), 3u);
    // 1 is the rate of the first A; the dropped one had 5.
    EXPECT_EQ(table.findByName("A").defaultMinRate(), 1.0);
    EXPECT_EQ(table.findByName("a").defaultMinRate(), 3.0) << "names are case-sensitive";
    EXPECT_EQ(table.findByName("").defaultMinRate(), 7.0) << "an item named with the empty name";
    // C exists only as a Chinese item, so this lookup ends at Default, and hasItem tells that
    // apart from a real match.
    EXPECT_EQ(table.findByName("C").defaultMinRate(), 3.0);
    EXPECT_TRUE(table.hasItem("A"));
    EXPECT_FALSE(table.hasItem("C"));
    // This helper turns an empty name into the default name, although the lookup above prefers an
    // item whose name really is empty.
    EXPECT_EQ(str(CTableCashTableConfig::itemNameOrDefault("")), "Default");

    // The first two texts parse well but contain no Default, and in the third the Default item
    // itself lacks a rate.
    for (const char* text :
         {"<table-cash-table/>",
          "<table-cash-table><table-cash-item name='A' default-min-rate='1' default-max-rate='2'/>"
          "<table-cash-item name='B' default-min-rate='1' default-max-rate='2'/></table-cash-table>",
          "<table-cash-table><table-cash-item name='Default' default-min-rate='1'/></table-cash-table>"})
    {
        XmlDocument bad(text);
        EXPECT_THROW(table.configure(bad.root()), lum::base::EException) << text;
        EXPECT_EQ(table.items().size(), 3u) << text;
    }
    // Repeats the empty table to check the message, which the loop above doesn't look at.
    try
    {
        XmlDocument bad("<table-cash-table/>");
        table.configure(bad.root());
        FAIL();
    }
    catch (const Poker::OperationFailedException& e)
    {
        EXPECT_STREQ(e.what(), "Table cash item config: No default item has been found.");
    }
    // Loaded names are gone after this, so A falls back to the built-in rules with 10.
    table.setDefaults();
    EXPECT_EQ(table.findByName("A").defaultMinRate(), 10.0);
}

TEST_F(TableCashTest, ChineseTableReadsItsOwnItems)
{
    Poker::CChineseTableCashTableConfig table;
    EXPECT_EQ(table.findByName("").findRateForUnitCost(1), (Rates{100, -1}));
    // The plain table has a Default, but its only Chinese item is C, so for this class the default
    // is missing.
    XmlDocument wrongItems(kTable);
    try
    {
        table.configure(wrongItems.root());
        FAIL();
    }
    catch (const Poker::OperationFailedException& e)
    {
        EXPECT_STREQ(e.what(), "Chinese table cash item config: No default item has been found.");
    }
    // The plain item named Default comes first and must not be taken. The first Chinese one gives
    // 300-900, and the second is reported as a duplicate.
    XmlDocument document(R"(<chinese-table-cash-table>
        <table-cash-item name="Default" default-min-rate="1" default-max-rate="2"/>
        <chinese-table-cash-item name="Default" default-min-units="300" default-max-units="900"/>
        <chinese-table-cash-item name="Default" default-min-units="1" default-max-units="1"/>
      </chinese-table-cash-table>)");
    LogCapture log("Poker.Config.TableCashTable");
    table.configure(document.root());
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"INFO Duplicate chinese cashTableItem found. Name=Default"});
    // An unknown name ends at Default here as well.
    EXPECT_EQ(table.findByName("x").findRateForUnitCost(1), (Rates{300, 900}));
    // Only the item that was kept is written; the skipped plain item and the duplicate don't come
    // back.
    EXPECT_EQ(str(table.toXmlText()), "<chinese-table-cash-table>\n"
                                      "  <chinese-table-cash-item name=\"Default\" default-min-units=\"300\" "
                                      "default-max-units=\"900\"/>\n"
                                      "</chinese-table-cash-table>");
}

} // namespace
