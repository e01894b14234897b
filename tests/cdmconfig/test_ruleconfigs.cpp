// Mixed games, fixed rake, insurance odds, club table rules and add-money limits.
#include "cdm/config/cclientaddmoneylimistconfig.h"
#include "cdm/config/cclubtableautoresumeconfig.h"
#include "cdm/config/ccreateclubmoneytableconfig.h"
#include "cdm/config/cfixedrakeconfig.h"
#include "cdm/config/cinsuranceodds.h"
#include "cdm/config/cmixedgamesconfig.h"
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlwriter.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

using lum::base::CStringUtf8;
using Poker::test::LogCapture;
using Poker::test::str;
using Poker::test::XmlDocument;

namespace
{

// Feeds small XML documents to rule configurations and checks their lookups, the text they write
// back and what is left after a failed load. A test parses a document, hands its root to
// configure, and in several cases parses the output of toXmlText again to compare a second object
// with the first. Expected values are one-character codes that the installed converters derive
// from keys such as gt.holdem. The classes differ in how they fail: some keep their old contents,
// others keep what they read before the bad element, and the tests fix which is which.
class RuleConfigTest : public ::testing::Test
{
protected:
    // Runs before each fixture test, because configure turns keys into codes and save turns them
    // back. The splitRake test needs no keys and therefore uses a plain TEST.
    void SetUp() override { Poker::setDefaultConverters(); }

    // Returns what save writes inside an element "x". The element has to be open first, since save
    // may put attributes on it, as the rake defaults show, and has to be closed before the text is
    // taken.
    template <typename Config> static std::string saved(Config& config, bool indent = false)
    {
        lum::base::xml::CXmlWriter writer;
        writer.setFormat(indent, ' ', indent ? 2 : 0);
        writer.writeStartElement("x");
        config.save(writer);
        writer.writeEndElement();
        return str(writer.text());
    }
};

// --- mixed games -----------------------------------------------------------------------

TEST_F(RuleConfigTest, MixedGamesRoundTrip)
{
    using Game = Poker::CMixedGamesConfig::Game;
    // The note carries a valid type and must still be skipped, because only game children count.
    // HO appears twice and Empty has no games.
    XmlDocument document(R"(<mixed-games>
        <mixed-game name="HORSE">
          <game type="gt.holdem" pot-type="pt.fixed"/>
          <game type="gt.omaha-hl" pot-type="pt.fixed"/>
          <note type="gt.razz"/>
          <game type="gt.stud-hl" pot-type="pt.fixed"/>
        </mixed-game>
        <other name="x"/>
        <mixed-game name="HO"><game type="gt.holdem" pot-type="pt.unlimited"/><game type="gt.omaha" pot-type="pt.pot-limit"/></mixed-game>
        <mixed-game name="HO"><game type="gt.razz" pot-type="pt.fixed"/></mixed-game>
        <mixed-game name="Empty"/>
      </mixed-games>)");
    Poker::CMixedGamesConfig mixed;
    mixed.configure(document.root());
    // Games keep document order, and the razz note leaves no trace between 'P' and 'T'.
    EXPECT_EQ(mixed.getGames("HORSE"), (std::vector<Game>{{'H', 'F'}, {'P', 'F'}, {'T', 'F'}}));
    // Both HO entries are stored, but a lookup by name returns the games of the first.
    EXPECT_EQ(mixed.getGames("HO"), (std::vector<Game>{{'H', 'U'}, {'O', 'P'}}));
    // Names are case-sensitive. An unknown name and a known entry without games both give an empty
    // list, so a caller can't tell them apart from the result.
    EXPECT_EQ(mixed.getGames("ho"), std::vector<Game>{});
    EXPECT_EQ(mixed.getGames("Empty"), std::vector<Game>{});
    // Four entries: HORSE, HO, HO and Empty. The element named other is not counted, and the
    // duplicate name is not dropped.
    ASSERT_EQ(mixed.mixedGames().size(), 4u);

    Poker::CMixedGamesConfig copy;
    XmlDocument again(str(mixed.toXmlText()));
    copy.configure(again.root());
    EXPECT_EQ(copy.mixedGames(), mixed.mixedGames());
    // Assigning through this reference is self-assignment, which must leave the list as it was.
    const Poker::CMixedGamesConfig& same = copy;
    copy = same;
    EXPECT_EQ(copy.mixedGames(), mixed.mixedGames());
    // There are no built-in mixed games, so the defaults are an empty list.
    copy.setDefaults();
    EXPECT_TRUE(copy.mixedGames().empty());
}

TEST_F(RuleConfigTest, MixedGamesUnknownKeysAndPartialReads)
{
    XmlDocument unknown(
        R"(<mixed-games><mixed-game name="U"><game type="gt.nope" pot-type="pt.nope"/></mixed-game></mixed-games>)");
    Poker::CMixedGamesConfig mixed;
    mixed.configure(unknown.root());
    // Unknown keys don't stop the load. Both codes become 0, and saving writes 0 as "default" and
    // "pt.none", so the original key text does not survive a round trip.
    EXPECT_EQ(mixed.getGames("U"), (std::vector<Poker::CMixedGamesConfig::Game>{{0, 0}}));
    EXPECT_EQ(saved(mixed),
              "<x><mixed-game name=\"U\"><game type=\"default\" pot-type=\"pt.none\"/></mixed-game></x>");

    // The third element has no name, which ends the load there.
    XmlDocument third(R"(<mixed-games><mixed-game name="1"/><mixed-game name="2"/><mixed-game/>
        <mixed-game name="4"/><mixed-game name="5"/></mixed-games>)");
    EXPECT_THROW(mixed.configure(third.root()), lum::base::xml::EAttributeNotFound);
    // This load is not all or nothing: "1" and "2" stay, "4" and "5" are never reached, and "U"
    // from the earlier load is gone. The assertion stops the test before the index below could run
    // past the end.
    ASSERT_EQ(mixed.mixedGames().size(), 2u);
    EXPECT_EQ(str(mixed.mixedGames()[1].name), "2");
}

// --- fixed rake ------------------------------------------------------------------------

TEST_F(RuleConfigTest, RakeAndCapParts)
{
    Poker::CFixedRakeConfig rake;
    // Without a load or a matching entry, a lookup gives a list holding just the default part.
    EXPECT_EQ(rake.getRakeParts(4), std::vector<double>{0.01});
    EXPECT_EQ(rake.getCapParts(4), std::vector<double>{1.0});
    // Rake and cap entries are mixed on purpose, and one cap range is wholly negative, so signed
    // bounds have to work.
    XmlDocument document(R"(<fixed-rake default-rake-part="0.02" default-cap-part="1.5">
        <cap-entry low-bet-min="-100" low-bet-max="-10" cap-part="4"/>
        <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
        <rake-entry players-min="2" players-max="9" rake-part="0.03"/>
        <cap-entry low-bet-min="0" low-bet-max="100" cap-part="2"/>
      </fixed-rake>)");
    rake.configure(document.root());
    // Four players fall in both 2-6 and 2-9, so both parts are returned. 0.03 comes first although
    // the document lists 0.05 first, so callers can't rely on document order.
    EXPECT_EQ(rake.getRakeParts(4), (std::vector<double>{0.03, 0.05}));
    // The upper bound belongs to the range: 9 still matches 2-9, while 10 matches nothing and gets
    // the default 0.02.
    EXPECT_EQ(rake.getRakeParts(9), (std::vector<double>{0.03}));
    EXPECT_EQ(rake.getRakeParts(10), (std::vector<double>{0.02}));
    // Both ends of a cap range count, -100 here and 100 below. A bet of -5 lies in the gap between
    // -10 and 0 and gets the default 1.5.
    EXPECT_EQ(rake.getCapParts(-100), (std::vector<double>{4}));
    EXPECT_EQ(rake.getCapParts(-5), (std::vector<double>{1.5}));
    EXPECT_EQ(rake.getCapParts(100), (std::vector<double>{2}));
    // Saving writes all rake entries before the cap entries, whatever their mix in the source, and
    // keeps document order within each group.
    EXPECT_EQ(saved(rake), "<x default-rake-part=\"0.02\" default-cap-part=\"1.5\">"
                           "<rake-entry players-min=\"2\" players-max=\"6\" rake-part=\"0.05\"/>"
                           "<rake-entry players-min=\"2\" players-max=\"9\" rake-part=\"0.03\"/>"
                           "<cap-entry low-bet-min=\"-100\" low-bet-max=\"-10\" cap-part=\"4\"/>"
                           "<cap-entry low-bet-min=\"0\" low-bet-max=\"100\" cap-part=\"2\"/></x>");

    // The first text lacks the default cap part, and the second has a negative player count. The
    // second has valid defaults, so it fails only once its entry is read.
    for (const char* text : {"<fixed-rake default-rake-part='0.1'/>",
                             "<fixed-rake default-rake-part='0.1' default-cap-part='1'>"
                             "<rake-entry players-min='-2' players-max='3' rake-part='0.1'/></fixed-rake>"})
    {
        XmlDocument bad(text);
        EXPECT_THROW(rake.configure(bad.root()), lum::base::EException) << text;
        // Neither failure may leave a half-loaded state: the old entries still answer, and the
        // default cap is still 1.5 rather than the 1 from the second text.
        EXPECT_EQ(rake.getRakeParts(4), (std::vector<double>{0.03, 0.05})) << text;
        EXPECT_EQ(rake.defaultCapPart(), 1.5);
    }
}

// The two parts are added and applied to the amount, the result is cut to a whole number and
// limited by the cap, and the second part's portion of that rake comes back through the last
// argument.
TEST(FixedRake, SplitRake)
{
    struct Case
    {
        int64_t amount, cap;
        double rakePart, secondPart;
        int64_t rake, share;
    };
    // Shares are a hundred times finer than the rake. For 1000 at 0.04 + 0.01 the rake is 50, cut
    // to 30 by the cap; a fifth of it is 6, expected as 600. For 333 at 0.03 the product 9.99
    // becomes 9, and a third of that is 300. A part of 2.0 on 10 gives 10, because the rake can't
    // exceed the amount. Two zero parts must give 0 without dividing by their sum, and 1e300 must
    // not overflow the integers.
    const std::vector<Case> cases = {
        {1000, 30, 0.04, 0.01, 30, 600}, {1000, 100, 0.04, 0.01, 50, 1000},
        {1000, 30, 0, 0, 0, 0},          {10, 100, 2.0, 0, 10, 0},
        {999, 1000, 0.05, 0, 49, 0},     {0, 100, 0.05, 0.05, 0, 0},
        {333, 1000, 0.02, 0.01, 9, 300}, {1000, 1000, 0.1, 1e300, 1000, 100000},
    };
    for (const Case& c : cases)
    {
        // No case expects -1, so a call that leaves the share unwritten fails even where the
        // expected share is 0.
        int64_t share = -1;
        EXPECT_EQ(Poker::CFixedRakeConfig::splitRake(c.amount, c.cap, c.rakePart, c.secondPart, share),
                  c.rake)
            << c.amount << " " << c.rakePart << " " << c.secondPart;
        EXPECT_EQ(share, c.share) << c.amount << " " << c.rakePart << " " << c.secondPart;
    }
}

// --- insurance odds --------------------------------------------------------------------

TEST_F(RuleConfigTest, InsuranceOddsLookupAndSaveText)
{
    // Two kinds of duplicate are covered: outs 9 twice within one table, and gt.omaha with two
    // tables.
    XmlDocument document(R"(<insurance-odds>
        <odds game-type="gt.omaha"><item outs="8" odds="2.5"/></odds>
        <odds game-type="gt.holdem"><item outs="9" odds="3"/><item outs="1" odds="1.1"/><item outs="9" odds="4"/></odds>
        <other/>
        <odds game-type="gt.omaha"><item outs="3" odds="9"/></odds>
      </insurance-odds>)");
    Poker::CInsuranceOdds odds;
    odds.configure(document.root());
    // Within one table the later item wins, so 9 outs give 4 and not 3.
    EXPECT_EQ(odds.getOdds('H', 9), 4.0f);
    EXPECT_EQ(odds.getOdds('H', 1), 1.1f);
    // -1 means that no odds exist. It is returned for outs missing from a known table and also for
    // a game type without a table, such as 'S' below.
    EXPECT_EQ(odds.getOdds('H', 2), -1.0f) << "no interpolation";
    EXPECT_EQ(odds.getOdds('O', 8), -1.0f) << "the second table of a game type replaces the first";
    EXPECT_EQ(odds.getOdds('O', 3), 9.0f);
    EXPECT_EQ(odds.getOdds('S', 3), -1.0f);
    // The output is ordered by outs and by game type, not by the document. Odds are held as float,
    // so 1.1 is written with the digits of its nearest float value.
    EXPECT_EQ(str(odds.toXmlText()), "<insurance-odds>\n"
                                     "  <odds game-type=\"gt.holdem\">\n"
                                     "    <item outs=\"1\" odds=\"1.100000023842\"/>\n"
                                     "    <item outs=\"9\" odds=\"4\"/>\n"
                                     "  </odds>\n"
                                     "  <odds game-type=\"gt.omaha\">\n"
                                     "    <item outs=\"3\" odds=\"9\"/>\n"
                                     "  </odds>\n"
                                     "</insurance-odds>");

    // The middle table has a game type that is no known key, with a valid table on each side of
    // it.
    XmlDocument bad(R"(<insurance-odds><odds game-type="gt.razz"><item outs="1" odds="2"/></odds>
        <odds game-type="Hold'em"/><odds game-type="gt.stud"/></insurance-odds>)");
    try
    {
        odds.configure(bad.root());
        // Reached only if configure does not throw, so a missing exception can't pass unnoticed.
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Unknown game type 'Hold'em' in odds");
    }
    // The table read before the error stays, the one after it was never read, and the hold'em
    // table of the earlier load is gone. A failed load therefore leaves a shortened set, not the
    // old one.
    EXPECT_TRUE(odds.hasGameType('R'));
    EXPECT_FALSE(odds.hasGameType('H'));
    EXPECT_FALSE(odds.hasGameType('S'));
    // Tables can also be set directly, without a document.
    odds.setOdds('S', {{2, 7.5f}});
    EXPECT_EQ(odds.getOdds('S', 2), 7.5f);
    XmlDocument empty("<insurance-odds/>");
    // Loading an empty document clears everything, including the table given to setOdds.
    odds.configure(empty.root());
    EXPECT_TRUE(odds.odds().empty());
}

// --- club tables -------------------------------------------------------------------------

TEST_F(RuleConfigTest, ClubMoneyTableBuiltIns)
{
    Poker::CCreateClubMoneyTableConfig club;
    // The built-in table can be read both ways, from club money type to money type and back.
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('X'), 'B');
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('C'), 'A');
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('P'), 'D');
    // '_' is the answer for a type without a partner. An unknown entry likewise comes back with
    // '_' in both types and amount 0 instead of an exception.
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('Q'), '_');
    EXPECT_EQ(club.getEntry('A').moneyAmount, 8400);
    EXPECT_EQ(club.getEntry('Z'), (Poker::CCreateClubMoneyTableConfig::Entry{'_', '_', 0}));
}

TEST_F(RuleConfigTest, ClubMoneyTableLoadReplacesEntriesAndPairsTogether)
{
    Poker::CCreateClubMoneyTableConfig club;
    XmlDocument one(R"(<create-club-money-table>
        <create-club-money-entry money-type="mt.money-17" money-amount="500" club-money-type="cmt.club-chips"/>
      </create-club-money-table>)");
    club.configure(one.root());
    // One loaded entry replaces the four built-in ones; nothing is merged.
    EXPECT_EQ(club.entries(), (std::vector<Poker::CCreateClubMoneyTableConfig::Entry>{{'P', 'X', 500}}));
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('X'), 'P');
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('P'), 'X');
    // No pair outlives the entries it came from.
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('D'), '_');
    // 'A' and 'B' had the built-in partners 'C' and 'X'. Both lookup directions must be cleared
    // with the entries, or one would still give an old partner.
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('A'), '_');
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('B'), '_');
    // Restoring the defaults has to undo both directions too: 'P' goes back from 'X' to 'D'.
    club.setDefaults();
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('X'), 'B');
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('P'), 'D');
}

TEST_F(RuleConfigTest, ClubMoneyEntryWithoutClubMoneyTypeIsKeptAndReported)
{
    Poker::CCreateClubMoneyTableConfig club;
    // The second entry has no club money type, and the third has the largest unsigned 32-bit
    // amount.
    XmlDocument document(R"(<create-club-money-table>
        <create-club-money-entry money-type="mt.money-17" money-amount="1" club-money-type="cmt.diamonds"/>
        <create-club-money-entry money-type="mt.money-18" money-amount="2"/>
        <create-club-money-entry money-type="mt.money-19" money-amount="4294967295" club-money-type="cmt.chips"/>
      </create-club-money-table>)");
    // The capture has to exist before configure runs, since the warning is logged during the load.
    LogCapture log("Poker.Config.ClubTables");
    club.configure(document.root());
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"WARN create-club-money-entry of money type mt.money-18 has no "
                                       "club-money-type: kept without a club money type"});
    // The incomplete entry keeps its place with '_' as club type, and 4294967295 is stored without
    // wrapping to a negative number.
    EXPECT_EQ(club.entries(), (std::vector<Poker::CCreateClubMoneyTableConfig::Entry>{
                                  {'P', 'D', 1}, {'A', '_', 2}, {'B', 'C', 4294967295}}));
    // A single entry without a club money type is enough to make this false, although the other
    // two have one.
    EXPECT_FALSE(club.useClubMoneyTypes());
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('C'), 'B');
    // The incomplete entry forms no pair, yet it can still be found by its money type with its
    // amount.
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('A'), '_');
    EXPECT_EQ(club.getEntry('A').moneyAmount, 2);
    // A missing club money type is left out of the text instead of being written as a key.
    EXPECT_EQ(saved(club), "<x><create-club-money-entry money-type=\"mt.money-17\" money-amount=\"1\" "
                           "club-money-type=\"cmt.diamonds\"/>"
                           "<create-club-money-entry money-type=\"mt.money-18\" money-amount=\"2\"/>"
                           "<create-club-money-entry money-type=\"mt.money-19\" money-amount=\"4294967295\" "
                           "club-money-type=\"cmt.chips\"/></x>");
    // What save wrote reads back to the same entries.
    Poker::CCreateClubMoneyTableConfig copy;
    XmlDocument again(str(club.toXmlText()));
    copy.configure(again.root());
    EXPECT_EQ(copy.entries(), club.entries());
}

TEST_F(RuleConfigTest, ClubMoneyTableFailuresKeepThePreviousTable)
{
    Poker::CCreateClubMoneyTableConfig club;
    // The texts cover a repeated money type, unknown money types, a negative amount and a missing
    // amount. The first entry of the first text lacks only a club type, which is allowed, so it is
    // the repetition that makes that text fail.
    for (const char* text :
         {"<t><create-club-money-entry money-type='mt.money-17' money-amount='1'/>"
          "<create-club-money-entry money-type='mt.money-17' money-amount='2' "
          "club-money-type='cmt.chips'/></t>",
          "<t><create-club-money-entry money-type='mt.nope' money-amount='1' club-money-type='cmt.chips'/>"
          "<create-club-money-entry money-type='mt.other' money-amount='2' "
          "club-money-type='cmt.diamonds'/></t>",
          "<t><create-club-money-entry money-type='mt.money-17' money-amount='-1' "
          "club-money-type='cmt.chips'/></t>",
          "<t><create-club-money-entry money-type='mt.money-17' club-money-type='cmt.chips'/></t>"})
    {
        XmlDocument bad(text);
        EXPECT_THROW(club.configure(bad.root()), lum::base::EException) << text;
        // Entries and pairs are checked separately, because both must still be the built-in ones
        // after each failure.
        EXPECT_EQ(club.entries().size(), 4u) << text;
        EXPECT_EQ(club.getMoneyTypeByClubMoneyType('X'), 'B') << text;
    }
}

TEST_F(RuleConfigTest, AutoResumeRanges)
{
    using Map = Poker::CClubTableAutoResumeConfig::ResumeMap;
    Poker::CClubTableAutoResumeConfig resume;
    // The key is the from-to pair of player counts, and the value holds the resume numbers for
    // that range.
    EXPECT_EQ(resume.resumeByPlayers(),
              (Map{{{2, 2}, {2}}, {{3, 3}, {2, 3}}, {{4, 6}, {2, 3, 4, 5}}, {{7, 10}, {2, 3, 4, 5, 6}}}));
    XmlDocument document(R"(<club-table-auto-resume-num-players>
        <players from="5" to="9"><resume value="3"/><resume value="3"/><other value="1"/></players>
        <players from="3" to="3"/>
        <players from="3" to="8"><resume value="20"/></players>
        <players from="5" to="9"><resume value="4"/></players>
      </club-table-auto-resume-num-players>)");
    resume.configure(document.root());
    // Ranges may overlap, as 3-3 and 3-8 do. A repeated range is replaced, not merged: 5-9 first
    // gets 3 and ends with just 4. A range without resume children stays with an empty value.
    EXPECT_EQ(resume.resumeByPlayers(), (Map{{{3, 3}, {}}, {{3, 8}, {20}}, {{5, 9}, {4}}}));
    lum::base::xml::CXmlWriter writer;
    writer.setFormat(false, ' ', 0);
    // Unlike save, this call writes the enclosing element itself, so none is opened here.
    resume.saveWithElement(writer);
    EXPECT_EQ(str(writer.text()), "<club-table-auto-resume-num-players><players from=\"3\" to=\"3\"/>"
                                  "<players from=\"3\" to=\"8\"><resume value=\"20\"/></players>"
                                  "<players from=\"5\" to=\"9\"><resume value=\"4\"/></players>"
                                  "</club-table-auto-resume-num-players>");
    resume.setDefaults();
    // Three loaded and four built-in ranges make six, not seven, because 3-3 is in both sets. Code
    // that wants only the built-in ranges can't get them from setDefaults after a load.
    EXPECT_EQ(resume.resumeByPlayers().size(), 6u) << "built-in ranges come back beside the loaded ones";
    XmlDocument empty("<club-table-auto-resume-num-players/>");
    // A load does start from nothing, so an empty document removes the built-in ranges as well.
    resume.configure(empty.root());
    EXPECT_TRUE(resume.resumeByPlayers().empty());
}

TEST_F(RuleConfigTest, AutoResumeBounds)
{
    struct Case
    {
        const char* players;
        // An empty text means that the load must succeed.
        const char* error;
    };
    // The lowest allowed start is 2, a range may be a single number, and the end may be as high as
    // 4294967295. The pair 0-0 is in order and fails on the lower bound alone.
    const std::vector<Case> cases = {
        {"<players from='1' to='3'/>", "From value must be greater or equal than 2"},
        {"<players from='0' to='0'/>", "From value must be greater or equal than 2"},
        {"<players from='5' to='4'/>", "From value must be less or equal than to value"},
        {"<players from='3' to='3'/>", ""},
        {"<players from='2' to='4294967295'/>", ""},
    };
    for (const Case& c : cases)
    {
        Poker::CClubTableAutoResumeConfig resume;
        // A valid 2-2 range comes before the tested one, so a failure happens with something
        // already read. The root name "r" is accepted, as the cases without an error show.
        XmlDocument document(std::string("<r><players from='2' to='2'/>") + c.players + "</r>");
        std::string error;
        try
        {
            resume.configure(document.root());
        }
        catch (const lum::base::ELogicError& e)
        {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.players;
        EXPECT_EQ(resume.resumeByPlayers().count({2, 2}), 1u) << "ranges read before a failure stay";
    }
}

// --- add-money limits --------------------------------------------------------------------

TEST_F(RuleConfigTest, AddMoneyLimits)
{
    using Limit = Poker::CClientAddMoneyLimistConfig::AddMoneyLimit;
    Poker::CClientAddMoneyLimistConfig limits;
    EXPECT_TRUE(limits.hasItem('P'));
    EXPECT_FALSE(limits.hasItem('A'));
    // The numbers are amount from, amount limit and amount step, followed by the time limitation
    // flag.
    EXPECT_EQ(limits.getItem('P'), (Limit{'P', 50000, 200000, 200000, false}));
    try
    {
        // A missing money type throws instead of giving an empty limit, so callers that are unsure
        // ask hasItem first.
        limits.getItem('A');
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "deposit item not found");
    }

    // The item with the unknown money type has no amounts at all, and money type mt.money-18
    // appears twice with different values.
    XmlDocument document(R"(<client-add-money-limits>
        <item money-type="mt.money-18" amount-from="-5" amount-limit="10" amount-step="1" use-time-limitation="TRUE"/>
        <item money-type="mt.nope"/>
        <other/>
        <item money-type="mt.money-18" amount-from="7" amount-limit="8" amount-step="9" use-time-limitation="true"/>
      </client-add-money-limits>)");
    LogCapture log("Poker.CClientAddMoneyLimistConfig");
    limits.configure(document.root());
    // The unknown item is skipped with this one warning. Its missing amounts raise no error.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"WARN Unknown money type mt.nope"});
    // Both items of the same money type are kept. "TRUE" reads as false, since only the lower-case
    // spelling counts as true here.
    EXPECT_EQ(limits.items(), (std::vector<Limit>{{'A', -5, 10, 1, false}, {'A', 7, 8, 9, true}}));
    // With duplicates, the lookup returns the first item, the one starting at -5.
    EXPECT_EQ(limits.getItem('A').amountFrom, -5);
    std::vector<int64_t> steps;
    // Items are visited in document order, duplicates included.
    limits.forEachItem([&](const Limit& limit) { steps.push_back(limit.amountStep); });
    EXPECT_EQ(steps, (std::vector<int64_t>{1, 9}));
    // nullptr becomes an empty std::function, and calling that for the first item throws.
    EXPECT_THROW(limits.forEachItem(nullptr), std::bad_function_call);
    EXPECT_EQ(str(limits.toXmlText()),
              "<client-add-money-limits>\n"
              "  <item money-type=\"mt.money-18\" amount-from=\"-5\" amount-limit=\"10\" amount-step=\"1\" "
              "use-time-limitation=\"false\"/>\n"
              "  <item money-type=\"mt.money-18\" amount-from=\"7\" amount-limit=\"8\" amount-step=\"9\" "
              "use-time-limitation=\"true\"/>\n"
              "</client-add-money-limits>");

    // Here the money type is known, so the missing step is an error and not a reason to skip the
    // item.
    XmlDocument missingStep(
        R"(<l><item money-type="mt.money-17" amount-from="1" amount-limit="2" use-time-limitation="true"/></l>)");
    EXPECT_THROW(limits.configure(missingStep.root()), lum::base::xml::EAttributeNotFound);
    // The two items of the last good load survive the failure.
    EXPECT_EQ(limits.items().size(), 2u);
    XmlDocument empty("<client-add-money-limits/>");
    limits.configure(empty.root());
    // An empty document is a valid load that leaves no limits, not even the built-in 'P', until
    // setDefaults brings it back.
    EXPECT_TRUE(limits.items().empty());
    limits.setDefaults();
    EXPECT_TRUE(limits.hasItem('P'));
}

} // namespace
