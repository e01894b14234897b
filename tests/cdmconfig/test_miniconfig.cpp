// Loading the mini configuration: defaults, the readers of each kind, what a load
// keeps and replaces, and the failures that refuse a load whole.
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using lum::base::CStringUtf8;
using Poker::CMiniConfig;
using Poker::test::loadMini;
using Poker::test::LogCapture;
using Poker::test::minimalBody;
using Poker::test::str;

namespace
{

class MiniConfigTest : public ::testing::Test
{
protected:
    // The enumeration keys used in these tests, such as mt.money-18, turn into numbers through the
    // converters, so they are set before any test body loads a document.
    void SetUp() override { Poker::setDefaultConverters(); }
    CMiniConfig config;
};

TEST_F(MiniConfigTest, DefaultsBeforeAnyLoad)
{
    EXPECT_EQ(config.clientAutoLogoutTimeout(), 900u);
    EXPECT_EQ(config.maxChatStringLength(), 127u);
    EXPECT_EQ(config.tableChatHistoryLastSeconds(), 1800u);
    EXPECT_TRUE(config.antibotEnabled());
    EXPECT_TRUE(config.waitBBActionEnabled());
    EXPECT_FALSE(config.autoStradle());
    EXPECT_EQ(config.jackpotMoneyType(), 82);
    EXPECT_EQ(config.prizeDistribution(), 84);
    EXPECT_EQ(config.chineseOpenFaceScoringMethod(), 79);
    // This value holds only until the first load: a document without the key leaves the list
    // empty, as the next test shows, whereas the tournament list in the line below survives such a
    // load.
    EXPECT_EQ(config.tableAllowedSeats(), std::vector<uint32_t>{6});
    EXPECT_EQ(config.tournamentAllowedMaxPlayers(), (std::vector<uint32_t>{2, 4, 6, 9, 12, 18, 27, 45, 90}));
    EXPECT_EQ(config.clubTournamentAllowedRebuyTimes(), (std::vector<uint32_t>{1, 2, 3, 0}));
    EXPECT_EQ(config.clubTournamentAllowedAddonMultiplier(), (std::vector<double>{1.0, 2.0, 3.0, 0.0}));
    EXPECT_EQ(config.allowedChineseScoringMethods(), (std::vector<int32_t>{79, 84, 87}));
    EXPECT_EQ(str(config.productTitle()), "Kav Poker");
    EXPECT_EQ(config.addMoneyFrom('P'), 50000);
    EXPECT_TRUE(config.getEndpointGroups().empty());
}

TEST_F(MiniConfigTest, RootWithTheMandatoryChildrenOnlyLoadsDefaultsAndWarnsPerKey)
{
    // The first load moves two values away from their defaults. Without it the second load could
    // not show that the number returns to 127 while the list keeps 7.
    loadMini(
        config,
        "<property-uint name='MaxChatStringLength' value='300'/>" + minimalBody() +
            "<property-uint-list name='TournamentAllowedMaxPlayers'><item value='7'/></property-uint-list>");
    ASSERT_EQ(config.maxChatStringLength(), 300u);
    ASSERT_EQ(config.tournamentAllowedMaxPlayers(), std::vector<uint32_t>{7});

    LogCapture log("Poker.MiniConfig");
    loadMini(config, minimalBody());
    EXPECT_EQ(config.maxChatStringLength(), 127u);
    // Unlike the tournament list further down, the table lists are overwritten even by an absent
    // key, so the initial seat list of 6 is gone too.
    EXPECT_EQ(config.tableAllowedSeats(), std::vector<uint32_t>{});
    EXPECT_EQ(config.tableAllowedSpeeds(), std::vector<uint32_t>{});
    EXPECT_EQ(config.tableAllowedLowBets(), std::vector<int64_t>{});
    // An empty loaded list does not replace these.
    EXPECT_EQ(config.tournamentAllowedMaxPlayers(), std::vector<uint32_t>{7});
    EXPECT_EQ(config.allowedChineseScoringMethods(), (std::vector<int32_t>{79, 84, 87}));

    const std::vector<std::string> lines = log.lines();
    // 15 unsigned keys, 46 flags, AvatarUrl, JackpotMoneyType, the fee part and
    // funds, 12 lists and the missing "reserved-endpoints" (list and groups).
    EXPECT_EQ(lines.size(), 15u + 46u + 4u + 12u + 3u);
    // Only the first line is pinned to a position; the others are searched for, so the order in
    // which the remaining keys are read is free to change.
    EXPECT_EQ(lines.front(),
              "WARN CMiniConfig::loadStrValue CXmlElem: Child node property-str[name='AvatarUrl'] "
              "not found in /mini-config");
    const auto contains = [&](const std::string& line)
    { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(contains("WARN CMiniConfig::loadBoolValue CXmlElem: Child node "
                         "property-bool[name='AutoStradle'] not found in /mini-config"));
    EXPECT_TRUE(
        contains("WARN CMiniConfig::loadEnumListValue CXmlElem: Child node "
                 "property-enum-list[name='AllowedChineseScoringMethods'] not found in /mini-config"));
    EXPECT_TRUE(
        contains("WARN CMiniConfig::loadHttpEndpoints CXmlElem: Child node reserved-endpoints not found "
                 "in /mini-config"));
}

TEST_F(MiniConfigTest, TheAntiBotPaceIsOptionalAndReadQuietly)
{
    // Absent pace keys take their defaults of 60 and 0 without a warning. That is why they have no
    // share in the line count of the previous test, and the loop makes sure that no line mentions
    // them.
    LogCapture log("Poker.MiniConfig");
    loadMini(config, minimalBody());
    EXPECT_EQ(config.antibotPromptSeconds(), 60u);
    EXPECT_EQ(config.antibotPromptsPerSession(), 0u);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("AntibotPrompt"), std::string::npos) << line;

    loadMini(config, minimalBody() + R"(
        <property-uint name="AntibotPromptSeconds" value="300"/>
        <property-uint name="AntibotPromptsPerSession" value="1"/>)");
    EXPECT_EQ(config.antibotPromptSeconds(), 300u);
    EXPECT_EQ(config.antibotPromptsPerSession(), 1u);
}

TEST_F(MiniConfigTest, ReadersOfEachKind)
{
    loadMini(config, minimalBody() + R"(
        <property-uint name="MaxChatStringLength" value="200"/>
        <property-uint name="MaxChatStringLength" value="300"/>
        <property-str name="MaxPasswordLength" value="99"/>
        <property-bool name="UseClubsUnions" value="True"/>
        <property-bool name="AutoPostAnte" value="1"/>
        <property-bool name="AcceptStraddleIsDefaultAutoAct" value="true"/>
        <property-bool name="Sounds" value="false"/>
        <property-enum name="ChineseOpenFaceScoringMethod" value="pt.scoring-2-6"/>
        <property-float name="P2PTransferFeePart" value="0.5"/>
        <property-uint name="P2PTransferFeeMaxFunds" value="-20"/>
        <property-str name="AvatarUrl" value="https://a.example/img"/>
        <property-uint-list name="TableAllowedSeats"><item value="9"/><item value="2"/><note/><item value="6"/><item value="2"/></property-uint-list>
        <property-uint-list name="ClubTournamentAllowedRebuyTimes"><item value="3"/><item value="1"/><item value="0"/></property-uint-list>
        <property-float-list name="ClubTournamentAllowedAddonMultiplier"><item value="2.5"/><item value="0.5"/></property-float-list>
        <property-uint-list name="TableAllowedLowBets"><item value="-5"/><item value="3"/></property-uint-list>
        <property-enum-list name="AllowedChineseScoringMethods"><item value="pt.scoring-2-6"/><item value="pt.nope"/></property-enum-list>
    )");
    // The first of two elements with the same key counts, so 200 holds and 300 is ignored.
    EXPECT_EQ(config.maxChatStringLength(), 200u);
    EXPECT_EQ(config.maxPasswordLength(), 20u) << "a key under another kind's element is missing";
    // Only the exact text true switches a flag on. True and 1 read as false and are not refused,
    // unlike a malformed number.
    EXPECT_FALSE(config.useClubsUnions());
    EXPECT_FALSE(config.autoPostAnte());
    EXPECT_TRUE(config.acceptStraddleIsDefaultAutoAct());
    EXPECT_FALSE(config.sounds());
    EXPECT_EQ(config.chineseOpenFaceScoringMethod(), 87);
    EXPECT_DOUBLE_EQ(config.p2pTransferFeePart(), 0.5);
    EXPECT_EQ(config.p2pTransferFeeMaxFunds(), -20);
    // A missing closing slash is added to the address during the load.
    EXPECT_EQ(str(config.avatarUrlKey()), "https://a.example/img/");
    // Number lists are sorted, keep duplicates and skip children other than item: 9, 2, 6, 2
    // becomes 2, 2, 6, 9. The rebuy times are the exception and stay in document order, 3, 1, 0,
    // while the multipliers are sorted again.
    EXPECT_EQ(config.tableAllowedSeats(), (std::vector<uint32_t>{2, 2, 6, 9}));
    EXPECT_EQ(config.clubTournamentAllowedRebuyTimes(), (std::vector<uint32_t>{3, 1, 0}));
    EXPECT_EQ(config.clubTournamentAllowedAddonMultiplier(), (std::vector<double>{0.5, 2.5}));
    // The element is named for unsigned values, yet the low bets are read as signed 64-bit
    // numbers, so -5 is accepted here.
    EXPECT_EQ(config.tableAllowedLowBets(), (std::vector<int64_t>{-5, 3}));
    // An unknown key in the list becomes 0 and keeps its place instead of refusing the load. The
    // loaded list replaces the default one entirely, so 79 is no longer allowed.
    EXPECT_EQ(config.allowedChineseScoringMethods(), (std::vector<int32_t>{87, 0}));
    EXPECT_TRUE(config.isChineseScoringMethodAllowed(87));
    EXPECT_FALSE(config.isChineseScoringMethodAllowed(79));
}

struct EnumCase
{
    const char* name;
    std::string body;
    int32_t jackpot;
    int32_t prizeDistribution;
};

// Deriving from MiniConfigTest brings the converters and a fresh configuration for each parameter.
class EnumKeysTest : public MiniConfigTest, public ::testing::WithParamInterface<EnumCase>
{
};

TEST_P(EnumKeysTest, KeysBecomeConverterValues)
{
    loadMini(config, minimalBody() + GetParam().body);
    EXPECT_EQ(config.jackpotMoneyType(), GetParam().jackpot);
    EXPECT_EQ(config.prizeDistribution(), GetParam().prizeDistribution);
}

// The two keys differ on an empty value: JackpotMoneyType keeps its default 82, while
// PrizeDistribution becomes 0. An unknown key gives 0 for both. An enumeration element without a
// value attribute leaves the default and lets the load continue, where a flag without one refuses
// it. The character literals compare as their codes, 65 for A and 70 for F.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnumKeysTest,
    ::testing::Values(EnumCase{"Absent", "", 82, 84},
                      EnumCase{"Known",
                               "<property-str name='JackpotMoneyType' value='mt.money-18'/>"
                               "<property-enum name='PrizeDistribution' value='td.fifty-fifty'/>",
                               'A', 'F'},
                      EnumCase{"Empty",
                               "<property-str name='JackpotMoneyType' value=''/>"
                               "<property-enum name='PrizeDistribution' value=''/>",
                               82, 0},
                      EnumCase{"UnknownKeys",
                               "<property-str name='JackpotMoneyType' value='mt.nope'/>"
                               "<property-enum name='PrizeDistribution' value='td.nope'/>",
                               0, 0},
                      EnumCase{"WithoutValue", "<property-enum name='PrizeDistribution'/>", 82, 84}),
    [](const ::testing::TestParamInfo<EnumCase>& info) { return std::string(info.param.name); });

TEST_F(MiniConfigTest, ChineseItemWithoutValueLeavesBothChineseKeysAtDefault)
{
    // The scoring method itself is valid and would load as 87, but the faulty item in the list
    // takes both keys down together. The load still succeeds, whereas the same fault in a float
    // list refuses it.
    loadMini(config,
             minimalBody() +
                 "<property-enum-list name='AllowedChineseScoringMethods'><item/></property-enum-list>"
                 "<property-enum name='ChineseOpenFaceScoringMethod' value='pt.scoring-2-6'/>");
    EXPECT_EQ(config.allowedChineseScoringMethods(), (std::vector<int32_t>{79, 84, 87}));
    EXPECT_EQ(config.chineseOpenFaceScoringMethod(), 79);
}

TEST_F(MiniConfigTest, SecondLoadStartsFromTheDefaults)
{
    loadMini(config, minimalBody() + "<property-bool name='UseClubsUnions' value='true'/>"
                                     "<mixed-games><mixed-game name='HO'/></mixed-games>");
    // These asserts make sure the first load took effect; otherwise the checks after the second
    // load would pass without proving a reset.
    ASSERT_TRUE(config.useClubsUnions());
    ASSERT_EQ(config.mixedGames().mixedGames().size(), 1u);
    loadMini(config, minimalBody());
    EXPECT_FALSE(config.useClubsUnions());
    EXPECT_TRUE(config.mixedGames().mixedGames().empty());
}

TEST_F(MiniConfigTest, MembersTheXmlNeverSetsSurviveLoads)
{
    // Both values are set before the load, because a load resets the configuration to its defaults
    // and these two must be exempt from that.
    config.setAuthText("token-1");
    config.setProductTitle("Room");
    loadMini(config, minimalBody());
    EXPECT_EQ(str(config.authText()), "token-1");
    EXPECT_EQ(str(config.productTitle()), "Room");
}

TEST_F(MiniConfigTest, BrokenOptionalConfigurationIsLoggedAndTheLoadGoesOn)
{
    LogCapture log("Poker.MiniConfig");
    // Three sections are broken: a mixed game without a name, a rake entry and an add-money item
    // that are incomplete. Each is reported once and ends the reading of its own section only, so
    // the unsigned key still arrives as 33.
    loadMini(config, minimalBody() + R"(
        <property-uint name="MaxNameLength" value="33"/>
        <mixed-games>
          <mixed-game name="A"><game type="gt.holdem" pot-type="pt.fixed"/></mixed-game>
          <mixed-game name="B"/>
          <mixed-game/>
          <mixed-game name="D"/>
        </mixed-games>
        <fixed-rake default-rake-part="0.2"><rake-entry players-min="2" players-max="3" rake-part="0.1"/></fixed-rake>
        <client-add-money-limits><item money-type="mt.money-18" amount-from="1"/></client-add-money-limits>)");
    EXPECT_EQ(config.maxNameLength(), 33u);
    std::vector<std::string> names;
    // The copy in a named local outlives the loop that walks its games.
    const Poker::CMixedGamesConfig mixed = config.mixedGames();
    for (const auto& game : mixed.mixedGames())
    {
        names.push_back(str(game.name));
    }
    // Reading stops at the nameless third game but keeps what came before it, so A and B stay and
    // D is never reached.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
    // Neither the 0.2 nor the 0.1 of the document arrives, so a rake section that fails
    // contributes nothing, unlike the mixed games. The add-money limits behave the same way: P
    // keeps 50000 and A has no entry.
    EXPECT_EQ(config.fixedRake().getRakeParts(2), std::vector<double>{0.01});
    EXPECT_EQ(config.addMoneyFrom('P'), 50000);
    EXPECT_EQ(config.addMoneyFrom('A'), 0);
    int warnings = 0;
    for (const std::string& line : log.lines())
    {
        // The space after load matters: it leaves out the lines of loadStrValue, loadBoolValue and
        // the other readers, which report absent keys during this load as well.
        warnings += line.rfind("WARN CMiniConfig::load ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(warnings, 3);
}

// A load that fails leaves every value of the previous load in place.
struct RefusedLoadCase
{
    const char* name;
    std::string body;
    // Compared with the text from exceptionKind(): a bare type name, or for ELogicError the name
    // followed by its message, so a changed wording breaks the case.
    const char* exception;
};

class RefusedLoadTest : public MiniConfigTest, public ::testing::WithParamInterface<RefusedLoadCase>
{
};

// Runs the action and names what it threw, or returns "none". Handlers are tried from top to
// bottom, so the specific types must stay above std::exception; a derived type listed below it
// would come back as "other:".
std::string exceptionKind(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const lum::base::xml::EAttributeNotFound&)
    {
        return "EAttributeNotFound";
    }
    catch (const lum::base::xml::EElementNotFound&)
    {
        return "EElementNotFound";
    }
    catch (const lum::base::EConversionException&)
    {
        return "EConversionException";
    }
    catch (const Poker::OperationFailedException&)
    {
        return "OperationFailedException";
    }
    catch (const lum::base::ELogicError& e)
    {
        return std::string("ELogicError: ") + e.what();
    }
    catch (const std::exception& e)
    {
        return std::string("other: ") + e.what();
    }
    return "none";
}

TEST_P(RefusedLoadTest, LeavesThePreviousConfigurationWhole)
{
    // Sets one value of many kinds away from its default, so that both a partial overwrite and a
    // reset to defaults during the refused load would show up in the snapshot.
    const std::string good = R"(
        <property-uint name="MaxPasswordLength" value="31"/>
        <property-bool name="UseClubsUnions" value="true"/>
        <property-uint-list name="TableAllowedSeats"><item value="4"/></property-uint-list>
        <rate-table><rate-item level="1" amount-from="5" name="One"/></rate-table>
        <spin-prize-table/>
        <custom-options><option name="TablesListUpdateInterval" value="40"/></custom-options>
        <reserved-endpoints><endpoint value="https://r/"/>
          <endpoints type="web"><endpoint value="https://w/"/></endpoints></reserved-endpoints>
        <insurance-odds><odds game-type="gt.holdem"><item outs="4" odds="8"/></odds></insurance-odds>)";
    loadMini(config, good);
    // Reads the configuration anew on each call. Taken once before and once after the refused
    // load, the two tuples must be equal; a setting that is not in the tuple is not covered.
    const auto snapshot = [this]
    {
        return std::make_tuple(config.maxPasswordLength(), config.useClubsUnions(),
                               config.tableAllowedSeats(), config.rateTable(),
                               str(config.getOptionValue("TablesListUpdateInterval")),
                               config.reservedEndpoints(), config.getEndpointGroups().size(),
                               config.insuranceOdds().getOdds('H', 4));
    };
    const auto before = snapshot();

    // The thrown type is checked before the values, so a case whose document unexpectedly loads
    // reports "none" here as well as any changed values below.
    EXPECT_EQ(exceptionKind([&] { loadMini(config, GetParam().body); }), GetParam().exception);
    EXPECT_EQ(snapshot(), before);
}

// The three children a root must have; leaving out any one refuses the load, while a missing
// reserved-endpoints is merely logged. Being a std::string, it can be joined to the literals with
// the plus operator.
const std::string kMandatory = "<custom-options/><rate-table/><spin-prize-table/>";

// Most bodies start with the mandatory children, so the fault under test is the only reason for
// the refusal. 4294967296 is one more than a uint32_t can hold, 0,5 fails on its comma, and 12x on
// the trailing letter. In the insurance case the first odds element is accepted and the second
// still refuses everything. A bad number in the add-money or fixed-rake section refuses the load,
// although the earlier test shows that incomplete entries there are just logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLoadTest,
    ::testing::Values(
        RefusedLoadCase{"NoChildren", "", "EElementNotFound"},
        RefusedLoadCase{"NoCustomOptions", "<rate-table/><spin-prize-table/>", "EElementNotFound"},
        RefusedLoadCase{"NoRateTable", "<custom-options/><spin-prize-table/>", "EElementNotFound"},
        RefusedLoadCase{"NoSpinPrizeTable", "<custom-options/><rate-table/>", "EElementNotFound"},
        RefusedLoadCase{"UnsignedNegative",
                        kMandatory + "<property-uint name='MaxPasswordLength' value='-1'/>",
                        "EConversionException"},
        RefusedLoadCase{"UnsignedLetters",
                        kMandatory + "<property-uint name='MaxPasswordLength' value='ab'/>",
                        "EConversionException"},
        RefusedLoadCase{"UnsignedEmpty", kMandatory + "<property-uint name='MaxPasswordLength' value=''/>",
                        "EConversionException"},
        RefusedLoadCase{"UnsignedTrailing",
                        kMandatory + "<property-uint name='MaxChatStringLength' value='12x'/>",
                        "EConversionException"},
        RefusedLoadCase{"UnsignedOverflow",
                        kMandatory + "<property-uint name='MaxChatStringLength' value='4294967296'/>",
                        "EConversionException"},
        RefusedLoadCase{"RealBad", kMandatory + "<property-float name='P2PTransferFeePart' value='0,5'/>",
                        "EConversionException"},
        RefusedLoadCase{"KeyWithoutValue", kMandatory + "<property-bool name='Sounds'/>",
                        "EAttributeNotFound"},
        RefusedLoadCase{"ListItemBadNumber",
                        kMandatory + "<property-uint-list name='TableAllowedSpeeds'><item value='x'/>"
                                     "</property-uint-list>",
                        "EConversionException"},
        RefusedLoadCase{"ListItemWithoutValue",
                        kMandatory +
                            "<property-float-list name='ClubTournamentAllowedAddonMultiplier'><item/>"
                            "</property-float-list>",
                        "EAttributeNotFound"},
        RefusedLoadCase{"RateItemWithoutName",
                        "<custom-options/><rate-table><rate-item level='1' amount-from='2'/></rate-table>"
                        "<spin-prize-table/>",
                        "EAttributeNotFound"},
        RefusedLoadCase{"SpinPrizeBadNumber",
                        "<custom-options/><rate-table/><spin-prize-table>"
                        "<spin-prize-item buyin='1' entryfee='x' max-multiplier='2'/></spin-prize-table>",
                        "EConversionException"},
        RefusedLoadCase{"ReservedEndpointWithoutValue",
                        kMandatory + "<reserved-endpoints><endpoint/></reserved-endpoints>",
                        "EAttributeNotFound"},
        RefusedLoadCase{"UnknownGameTypeKey",
                        kMandatory +
                            "<insurance-odds><odds game-type='gt.holdem'/><odds game-type='gt.nope'/>"
                            "</insurance-odds>",
                        "ELogicError: Unknown game type 'gt.nope' in odds"},
        RefusedLoadCase{"RepeatedMoneyType",
                        kMandatory + "<create-club-money-table>"
                                     "<create-club-money-entry money-type='mt.money-17' money-amount='1'/>"
                                     "<create-club-money-entry money-type='mt.money-17' money-amount='2' "
                                     "club-money-type='cmt.chips'/></create-club-money-table>",
                        "ELogicError: money types can not repeated"},
        RefusedLoadCase{"RepeatedClubMoneyType",
                        kMandatory + "<create-club-money-table>"
                                     "<create-club-money-entry money-type='mt.money-17' money-amount='1' "
                                     "club-money-type='cmt.chips'/>"
                                     "<create-club-money-entry money-type='mt.money-18' money-amount='2' "
                                     "club-money-type='cmt.chips'/></create-club-money-table>",
                        "ELogicError: club money types can not repeated"},
        RefusedLoadCase{"PlayersFromBelowTwo",
                        kMandatory + "<club-table-auto-resume-num-players><players from='1' to='3'/>"
                                     "</club-table-auto-resume-num-players>",
                        "ELogicError: From value must be greater or equal than 2"},
        RefusedLoadCase{"PlayersToBelowFrom",
                        kMandatory + "<club-table-auto-resume-num-players><players from='5' to='4'/>"
                                     "</club-table-auto-resume-num-players>",
                        "ELogicError: From value must be less or equal than to value"},
        RefusedLoadCase{"CashTableWithoutDefault",
                        kMandatory + "<table-cash-table><table-cash-item name='A' default-min-rate='1' "
                                     "default-max-rate='2'/></table-cash-table>",
                        "OperationFailedException"},
        RefusedLoadCase{"AddMoneyBadAmount",
                        kMandatory +
                            "<client-add-money-limits><item money-type='mt.money-17' amount-from='1' "
                            "amount-limit='x' amount-step='1' use-time-limitation='true'/>"
                            "</client-add-money-limits>",
                        "EConversionException"},
        RefusedLoadCase{"FixedRakeBadPart",
                        kMandatory + "<fixed-rake default-rake-part='0.1' default-cap-part='much'/>",
                        "EConversionException"}),
    [](const ::testing::TestParamInfo<RefusedLoadCase>& info) { return std::string(info.param.name); });

TEST_F(MiniConfigTest, AllowedSeatsForGameType)
{
    loadMini(config, minimalBody() + "<property-uint-list name='TableAllowedSeats'>"
                                     "<item value='10'/><item value='2'/><item value='9'/><item value='6'/>"
                                     "</property-uint-list>");
    using U = std::vector<uint32_t>;
    // The loaded seats 10, 2, 9, 6 come back sorted and are then cut by game type. The types 0, #
    // and H keep all four, B and S lose 9 and 10, and F keeps only 2. The filter selects from the
    // loaded list and adds nothing to it. An unknown type throws instead of returning an empty
    // list.
    EXPECT_EQ(config.getAllowedSeatsForGameType(0), (U{2, 6, 9, 10}));
    EXPECT_EQ(config.getAllowedSeatsForGameType('#'), (U{2, 6, 9, 10}));
    EXPECT_EQ(config.getAllowedSeatsForGameType('B'), (U{2, 6}));
    EXPECT_EQ(config.getAllowedSeatsForGameType('S'), (U{2, 6}));
    EXPECT_EQ(config.getAllowedSeatsForGameType('F'), (U{2}));
    EXPECT_EQ(config.getAllowedSeatsForGameType('H'), (U{2, 6, 9, 10}));
    EXPECT_THROW(config.getAllowedSeatsForGameType('Z'), lum::base::ELogicError);
    // The lock was released on the way out.
    EXPECT_EQ(config.getAllowedSeatsForGameType(0).size(), 4u);
}

TEST(MiniConfigStatics, NearestAllowedValue)
{
    const std::vector<uint32_t> values = {2, 6, 9};
    // Nearest means the first value that is not smaller, so 7 gives 9 although 6 is closer. Beyond
    // the end the last value is used, 12 gives 9, and an empty list returns the asked value
    // unchanged.
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(7, values), 9u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(6, values), 6u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(1, values), 2u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(12, values), 9u);
    EXPECT_EQ(CMiniConfig::nearestAllowedValue(7, {}), 7u);
}

} // namespace

namespace
{

// A reader that holds the configuration's lock sees one document or the other,
// never a mixture, while loads run on another thread.
TEST(MiniConfigThreads, ReaderUnderTheLockSeesWholeDocuments)
{
    // This test has no fixture, so it sets the converters itself, and does so before the second
    // thread starts.
    Poker::setDefaultConverters();
    CMiniConfig config;
    const auto document = [](int n)
    {
        const std::string value = std::to_string(n);
        return "<property-uint name='MaxPasswordLength' value='" + value +
               "'/><rate-table/><spin-prize-table/>" + "<custom-options><option name='Page' value='p" +
               value + "' endpoint='web'/></custom-options>" +
               "<reserved-endpoints><endpoints type='web'><endpoint value='https://h" + value +
               "/'/></endpoints></reserved-endpoints>";
    };
    // Loaded before the thread starts, so the reader never meets the defaults, which would count
    // as a mixture.
    loadMini(config, document(1));
    // Written by the loader and read by the loop below, which would be a data race with a plain
    // bool.
    std::atomic<bool> done{false};
    std::thread loader(
        [&]
        {
            for (int i = 0; i < 200; ++i)
            {
                // Alternates between documents 1 and 2, so every load changes all the values the
                // reader compares.
                loadMini(config, document(1 + i % 2));
            }
            done = true;
        });
    int mixtures = 0;
    int reads = 0;
    // At least ten reads take place even if the loader finishes before the loop begins.
    while (!done || reads < 10)
    {
        // Held across both reads; without it a load could fall between them and pair the old
        // length with the new URL. It is released at the end of each round, which lets the loader
        // in.
        lum::base::system::CMutexGuard guard(config.mutex());
        const std::string n = std::to_string(config.maxPasswordLength());
        // The strings are joined first, then compared, and the conditional turns the outcome into
        // 1 or 0 for the sum. Only this thread touches the two counters, so they need no
        // protection.
        mixtures += str(config.getEndpointUrl("Page")) != "https://h" + n + "/p" + n ? 1 : 0;
        ++reads;
    }
    // A std::thread that is still joinable when destroyed ends the program, so the join comes
    // before the test can leave.
    loader.join();
    EXPECT_EQ(mixtures, 0);
}

} // namespace
