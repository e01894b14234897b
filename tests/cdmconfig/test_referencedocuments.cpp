// The reference "ConfigureClient" documents that the local room serves load to
// exactly the values they state.
#include "cdm/config/configureclient.h"
#include "cdmconfigtestsupport.h"
#include "config/valueconverters.h"

#include <gtest/gtest.h>

#include <set>

using lum::base::CStringUtf8;
using Poker::CMiniConfig;
using Poker::test::str;

namespace
{

// Google Test builds a new fixture for each TEST_F, so both reference documents are loaded again
// into a fresh `config` before every test. The value converters are different: they are reached
// through free functions and outlive the fixture, which is why SetUp has to put them back to a
// known state itself.
class ReferenceDocumentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The converters are reset before the load because the document's texts go on top of them.
        // Clearing the player rates here means the size of 6 checked in ConverterTexts counts what
        // this load added, not entries left by an earlier test.
        Poker::setDefaultConverters();
        Poker::playerRateConverter().clear();
        // Installed before the load so that a choice between several endpoints is repeatable. The
        // cashier group has two, and the single-URL expectations below depend on getting the same
        // one on each run.
        config.setRandomSource(&random);
        // Opened after the converter reset and read straight after the load, so the captured lines
        // belong to applyConfigureClient alone. The capture is local to SetUp, hence the copy into
        // a member that the tests can still read.
        Poker::test::LogCapture capture("Poker.MiniConfig");
        Poker::cdm::applyConfigureClient(CStringUtf8(Poker::test::referenceConverters()),
                                         CStringUtf8(Poker::test::referenceMiniConfig()), config);
        miniConfigLog = capture.lines();
    }

    // Must stay declared before `config`, which is given its address: members are destroyed in
    // reverse order, so the source outlives the object that was handed the pointer.
    Poker::test::CFixedRandomSource random;
    CMiniConfig config;
    std::vector<std::string> miniConfigLog;
};

// Relies on the log taken in SetUp. Comparing with an empty vector rather than calling empty()
// makes a failure print the unexpected lines.
TEST_F(ReferenceDocumentsTest, EveryKeyIsPresentSoNothingIsWarned)
{
    EXPECT_EQ(miniConfigLog, std::vector<std::string>{});
}

TEST_F(ReferenceDocumentsTest, SingleValuedKeys)
{
    // Values are matched by position, so a getter added here needs its number at the same place in
    // the expected list; the fifth and sixth, for example, are the password limits 32 and 8. The
    // braces also reject narrowing, so a getter that returned a signed or wider type would not
    // compile.
    const std::vector<uint32_t> unsignedKeys = {config.clientAutoLogoutTimeout(),
                                                config.tmpDisconnectTimeout(),
                                                config.synchronizedBreakInSeconds(),
                                                config.minimalClubLevelForPurchaseTablePlayTime(),
                                                config.maxPasswordLength(),
                                                config.minPasswordLength(),
                                                config.maxChatStringLength(),
                                                config.maxNicknameLength(),
                                                config.minNicknameLength(),
                                                config.maxPlayersInList(),
                                                config.maxDbLongStrLength(),
                                                config.maxBonusCodeLength(),
                                                config.maxNameLength(),
                                                config.minNameLength(),
                                                config.tableChatHistoryLastSeconds()};
    EXPECT_EQ(unsignedKeys,
              (std::vector<uint32_t>{1200, 45, 300, 2, 32, 8, 200, 18, 3, 3000, 4000, 40, 50, 2, 3600}));
    EXPECT_EQ(str(config.avatarUrlKey()), "https://127.0.0.1:18443/avatars/");
    // 0.025 has no exact binary form, so this comparison allows a few units in the last place
    // instead of demanding identical bits.
    EXPECT_DOUBLE_EQ(config.p2pTransferFeePart(), 0.025);
    EXPECT_EQ(config.p2pTransferFeeMaxFunds(), 50000);
    EXPECT_EQ(config.jackpotMoneyType(), 'P');
    EXPECT_EQ(config.prizeDistribution(), 'S');
    EXPECT_EQ(config.chineseOpenFaceScoringMethod(), 'T');
}

TEST_F(ReferenceDocumentsTest, Flags)
{
    // Holds just the keys expected to be true; a flag whose key is absent is expected to be false.
    // With 25 names here and 46 flags checked, the other 21 must load as false.
    const std::set<std::string> setTrue = {"AntibotEnabled",
                                           "AllowOnlyAlphanumericCharactersInPlayerName",
                                           "P2PMoneyTransferOnlyForVerifiedPlayer",
                                           "Animation",
                                           "DisplayBetAmounts",
                                           "ShowTableOnYourTurn",
                                           "BetRaiseUsingEnterKey",
                                           "RegistrationRequireEmail",
                                           "UseTournamentDigitGroupSeparator",
                                           "EnableXMLExtensionInChat",
                                           "P2PMoneyTranferRecipientBalanceChangeImmediately",
                                           "UseBalancePartitioningBetweenClubs",
                                           "UseClubsUnions",
                                           "UseClubsLevels",
                                           "AllowClubPurchaseChipsInUnion",
                                           "AutoplayForAllinPlayers",
                                           "EnableRunningTournamentCancelling",
                                           "UseEmailAsLoginAtAuthentication",
                                           "UseNickAsLoginAtAuthentication",
                                           "P2PTransferFeeEnabled",
                                           "AcceptStraddleIsDefaultAutoAct",
                                           "AutoMuckCards",
                                           "AutoPostBlinds",
                                           "RunItTwice",
                                           "BankUp"};
    // Counts the expansions, so that a flag added to or dropped from either macro list fails the
    // test until the total of 46 and, if needed, the set above are updated.
    int count = 0;
// Applied by the list macros to their entries: `key` is the document's name for the flag, `name`
// the getter to call. `def` is ignored on purpose of the comparison, since the expected value
// comes from `setTrue` and not from the built-in default.
#define KAV_CHECK(key, name, def)                                                                            \
    EXPECT_EQ(config.name(), setTrue.count(key) != 0) << key;                                                \
    ++count;
    // No semicolon follows these two lines because the KAV_CHECK body already ends with one.
    KAV_MINI_CONFIG_RULE_FLAGS(KAV_CHECK)
    KAV_MINI_CONFIG_PLAY_FLAGS(KAV_CHECK)
#undef KAV_CHECK
    EXPECT_EQ(count, 46);
}

// Vector equality needs identical element types and the same order, so the aliases must follow the
// getters' return types: 32-bit for U, 64-bit signed for M.
TEST_F(ReferenceDocumentsTest, Lists)
{
    using U = std::vector<uint32_t>;
    using M = std::vector<int64_t>;
    EXPECT_EQ(config.tableAllowedSeats(), (U{2, 6, 8, 9, 10}));
    EXPECT_EQ(config.tableAllowedSpeeds(), (U{3, 5, 8}));
    EXPECT_EQ(config.tableAllowedLowBets(), (M{2, 5, 10, 25, 50, 100, 200, 500, 1000}));
    EXPECT_EQ(config.tableAllowedBuyInsInBB(), (U{40, 100, 200}));
    EXPECT_EQ(config.tableAllowedPlayTimeSeconds(), (U{1800, 3600, 7200}));
    // The leading 0 is an ordinary entry that must survive loading, not a sign of a missing value.
    EXPECT_EQ(config.tournamentAllowedBuyIns(), (M{0, 100, 500, 1000, 5000}));
    EXPECT_EQ(config.tournamentAllowedStartingChips(), (M{1500, 3000, 10000}));
    EXPECT_EQ(config.tournamentAllowedMaxPlayers(), (U{2, 6, 9, 18, 45, 180}));
    EXPECT_EQ(config.tournamentAllowedLevelTimeSeconds(), (U{120, 300, 600, 900}));
    // The 0 comes last, which shows that the list keeps its given order and is not sorted on load.
    EXPECT_EQ(config.clubTournamentAllowedRebuyTimes(), (U{1, 2, 3, 5, 0}));
    // Exact comparison works for these doubles because 0, 1, 1.5 and 2 are all exactly
    // representable in binary.
    EXPECT_EQ(config.clubTournamentAllowedAddonMultiplier(), (std::vector<double>{0.0, 1.0, 1.5, 2.0}));
    // The letters are held as 32-bit character codes, so the char literals are widened to match.
    EXPECT_EQ(config.allowedChineseScoringMethods(), (std::vector<int32_t>{'O', 'T'}));
}

TEST_F(ReferenceDocumentsTest, RateAndSpinPrizeTables)
{
    // The first number of a row is the rate value that playerRateConverter also uses: 3 is "Gold"
    // here and again in ConverterTexts, so the two expectations should change together.
    EXPECT_EQ(config.rateTable(), (std::vector<CMiniConfig::RateItem>{{0, 0, "Newcomer"},
                                                                      {1, 1000, "Bronze"},
                                                                      {2, 10000, "Silver"},
                                                                      {3, 50000, "Gold"},
                                                                      {4, 200000, "Platinum"},
                                                                      {5, 1000000, "Diamond"}}));
    // In these rows the second number is 7 percent of the first, for instance 35 for 500, while
    // the third follows no fixed ratio.
    EXPECT_EQ(config.spinPrizeTable(),
              (std::vector<CMiniConfig::SpinPrizeItem>{
                  {100, 7, 1000}, {500, 35, 1000}, {1000, 70, 2000}, {5000, 350, 5000}}));
}

TEST_F(ReferenceDocumentsTest, CustomOptionsAndSkins)
{
    const Poker::CCustomOptionsConfig options = config.customOptions();
    EXPECT_EQ(options.options().size(), 77u);
    EXPECT_EQ(str(options.getValueForSkin("TwoStepSettingsURL", "Classic")), "account/two-step");
    std::set<CStringUtf8> skins;
    options.skinNames(skins);
    // Names come back in lower case, yet the lookup below for "Dark" finds the dark banner, so the
    // skin lookup does not depend on the capital letter.
    EXPECT_EQ(skins, (std::set<CStringUtf8>{"classic", "dark"}));
    EXPECT_EQ(str(options.getValueForSkin("BannerPlaceURL", "Dark")), "banners/lobby-dark");
    EXPECT_EQ(str(options.getValueForSkin("BannerPlaceURL", "Classic")), "banners/lobby");
    // The skin's own value wins over the general one: "classic" gives 4 here, while the lookup
    // without a skin further down gives 8 for the same option.
    EXPECT_EQ(str(options.getValueForSkin("MaxTableDialogsNumber", "classic")), "4");
    EXPECT_EQ(str(options.getValueForSkin("ThemeColor", "dark")), "#202020");
    EXPECT_EQ(str(config.getOptionValue("GoogleAnalyticsTID")), "UA-0000000-1");
    const Poker::CCustomOptionsConfig::Option update = config.findCustomOption("UpdateURL");
    EXPECT_EQ(str(update.value), "files.xml");
    EXPECT_TRUE(update.useInClient);
    // Attributes are kept as name and value pairs. This one names the "update" endpoint group,
    // whose address is joined with "files.xml" in the next test's UpdateURL check.
    EXPECT_EQ(update.attributes, (std::vector<std::pair<CStringUtf8, CStringUtf8>>{{"endpoint", "update"}}));
    EXPECT_EQ(str(config.findCustomOption("ChangeAvatarURL").value), "change-avatar");
    // An unknown name yields a default-constructed option, so callers get an empty value and not
    // an error.
    EXPECT_EQ(config.findCustomOption("NoSuchOption"), Poker::CCustomOptionsConfig::Option());
    // The second argument is the fallback for an absent option. It differs from the expected
    // result here, 300 against 600, so falling back would fail the check.
    EXPECT_EQ(config.getUpdateInterval("ChestsRequestInterval", 300), 600);
    EXPECT_EQ(config.getUpdateInterval("CanChangeNickRequestInterval", 300), 900);
    EXPECT_EQ(config.getUpdateInterval("InPlayMoneyUpdateInterval", 30), 45);
    EXPECT_EQ(config.getUpdateInterval("MaxTableDialogsNumber", 2147483647), 8);
    EXPECT_EQ(config.getUpdateInterval(CMiniConfig::kClubMembersListUpdateInterval, 30), 30);
    EXPECT_EQ(config.getUpdateInterval(CMiniConfig::kTablesListUpdateInterval, 30), 10);
    EXPECT_EQ(config.getUpdateInterval(CMiniConfig::kTournamentsListUpdateInterval, 30), 15);
    EXPECT_EQ(config.getUpdateInterval(CMiniConfig::kTournamentTablesUpdateInterval, 30), 20);
    EXPECT_EQ(config.getUpdateInterval(CMiniConfig::kLobbyStatsUpdateInterval, 30), 60);
    // Reads an attribute of the option instead of its value: the same lobby option gives 60 above
    // and 180 for "idle".
    EXPECT_EQ(config.getUpdateIntervalAttribute(CMiniConfig::kLobbyStatsUpdateInterval, "idle", 30), 180);
}

TEST_F(ReferenceDocumentsTest, EndpointGroupsReservedEndpointsAndUrls)
{
    // Each group is flattened to its type followed by "value|ping" for each endpoint, so one
    // comparison covers group order, endpoint order and both fields. An endpoint without a ping
    // leaves nothing after the bar.
    std::vector<std::string> groups;
    for (const CMiniConfig::EndpointGroup& group : config.getEndpointGroups())
    {
        std::string text = str(group.type);
        for (const CMiniConfig::Endpoint& endpoint : group.endpoints)
        {
            text += " " + str(endpoint.value) + "|" + str(endpoint.ping);
        }
        groups.push_back(text);
    }
    // The two cashier literals have no comma between them, so they join into a single string: one
    // group with two endpoints. A comma there would turn it into two elements.
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "update https://127.0.0.1:18443/update/mac/|ping.txt",
                          "web https://127.0.0.1:18443/site-mac/|/ping",
                          "account https://127.0.0.1:18443/site/%option-path%/view|/ping",
                          "api https://127.0.0.1:18443/api|/ping",
                          "avatars https://127.0.0.1:18443/avatars/|",
                          "cashier https://127.0.0.1:18443/cashier/%option-path%/?embedded=1|/ping"
                          " https://127.0.0.1:18444/cashier/%option-path%/?embedded=1|/ping",
                          "game-link-1 https://127.0.0.1:18443/links/1|",
                      }));
    EXPECT_EQ(config.reservedEndpoints(), (std::vector<CStringUtf8>{"https://127.0.0.1:18443/reserve/mac/",
                                                                    "https://127.0.0.1:18444/reserve/mac/"}));

    // Where the endpoint contains %option-path%, the option's path replaces it: "account" in
    // "site/%option-path%/view" gives "site/account/view". Otherwise the path is appended, as
    // "banners/lobby" is to "site-mac/". An unknown name gives an empty string.
    const std::vector<std::pair<const char*, const char*>> urls = {
        {"DepositURL", "https://127.0.0.1:18443/cashier/deposit/?embedded=1"},
        {"AccountURL", "https://127.0.0.1:18443/site/account/view"},
        {"webApiUrl", "https://127.0.0.1:18443/api/v1"},
        {"ServicesURL", "https://127.0.0.1:18443/api/services"},
        {"AnalyticsURL", "https://127.0.0.1:18443/api/analytics"},
        {"BannerPlaceURL", "https://127.0.0.1:18443/site-mac/banners/lobby"},
        {"LicenseAgreementURL", "https://127.0.0.1:18443/site/legal/license.html"},
        {"AvatarURL", "https://127.0.0.1:18443/avatars/"},
        {"NoSuchURL", ""},
    };
    for (const auto& url : urls)
    {
        EXPECT_EQ(str(config.getEndpointUrl(url.first)), url.second) << url.first;
    }
    EXPECT_EQ(str(config.getAvatarUrl()), "https://127.0.0.1:18443/avatars/");
    // A pair holds the option's address and the ping address, both built on the same endpoint.
    EXPECT_EQ(config.getEndpointUrls("UpdateURL"),
              (std::vector<CMiniConfig::UrlPair>{{"https://127.0.0.1:18443/update/mac/files.xml",
                                                  "https://127.0.0.1:18443/update/mac/ping.txt"}}));
    // Unlike getEndpointUrl, this returns a pair for each endpoint of the group, in document
    // order. The ping goes through the same placeholder, and its leading slash is not doubled:
    // "/ping" becomes "cashier/ping/?embedded=1".
    EXPECT_EQ(config.getEndpointUrls("WithdrawalURL"),
              (std::vector<CMiniConfig::UrlPair>{{"https://127.0.0.1:18443/cashier/withdrawal/?embedded=1",
                                                  "https://127.0.0.1:18443/cashier/ping/?embedded=1"},
                                                 {"https://127.0.0.1:18444/cashier/withdrawal/?embedded=1",
                                                  "https://127.0.0.1:18444/cashier/ping/?embedded=1"}}));
    EXPECT_EQ(str(config.selectEndpoint("game-link-1").value), "https://127.0.0.1:18443/links/1");
}

TEST_F(ReferenceDocumentsTest, RuleConfigurations)
{
    const auto limits = config.addMoneyLimits();
    EXPECT_EQ(limits.items(), (std::vector<Poker::CClientAddMoneyLimistConfig::AddMoneyLimit>{
                                  {'P', 50000, 200000, 50000, false}, {'A', 10000, 500000, 10000, true}}));
    EXPECT_EQ(config.addMoneyStep('P'), 50000);
    EXPECT_EQ(config.addMoneyLimit('A'), 500000);
    // There is no 'B' entry in the limits, and the lookup answers 0 for it.
    EXPECT_EQ(config.addMoneyFrom('B'), 0);

    const auto cash = config.tableCashTable();
    // ASSERT stops the test on a wrong size, because the next line indexes element 1 and would
    // otherwise read past the end of a shorter list.
    ASSERT_EQ(cash.items().size(), 3u);
    EXPECT_EQ(str(cash.items()[1].name()), "Deep");
    using Rates = std::pair<double, double>;
    EXPECT_EQ(cash.findByName("").findRateForStakes('U', 500), (Rates{40, 100}));
    EXPECT_EQ(cash.findByName("Default").findRateForStakes('U', 5000), (Rates{50, 200}));
    // A negative second number is a valid result, so code using these pairs must not treat it as
    // an ordinary amount.
    EXPECT_EQ(cash.findByName("").findRateForStakes('F', 100), (Rates{10, -1}));
    EXPECT_EQ(cash.findByName("Deep").findRateForStakes('U', 100), (Rates{100, 300}));
    EXPECT_EQ(cash.findByName("Short").findRateForStakes('U', 100), (Rates{20, 50}));
    const auto chinese = config.chineseTableCashTable();
    EXPECT_EQ(chinese.findByName("").findRateForUnitCost(50), (Rates{200, 1000}));
    EXPECT_EQ(chinese.findByName("").findRateForUnitCost(500), (Rates{100, 500}));
    EXPECT_EQ(chinese.findByName("Pineapple").findRateForUnitCost(500), (Rates{150, 600}));

    using Game = Poker::CMixedGamesConfig::Game;
    const auto mixed = config.mixedGames();
    ASSERT_EQ(mixed.mixedGames().size(), 4u);
    EXPECT_EQ(mixed.getGames("HORSE"),
              (std::vector<Game>{{'H', 'F'}, {'P', 'F'}, {'R', 'F'}, {'S', 'F'}, {'T', 'F'}}));
    // Names must match whole: "HO" returns its own two games although "HORSE" and "HOS" start with
    // the same letters. The second letter belongs to the entry in the mix, since 'H' is paired
    // with 'U' here and with 'F' in "HORSE".
    EXPECT_EQ(mixed.getGames("HO"), (std::vector<Game>{{'H', 'U'}, {'O', 'P'}}));
    EXPECT_EQ(mixed.getGames("8-Game").size(), 8u);
    EXPECT_EQ(mixed.getGames("HOS"), (std::vector<Game>{{'H', 'F'}, {'P', 'F'}, {'S', 'F'}}));

    const auto club = config.createClubMoneyTable();
    EXPECT_EQ(club.entries(), (std::vector<Poker::CCreateClubMoneyTableConfig::Entry>{
                                  {'P', 'D', 7000}, {'A', 'C', 9000}, {'B', 'X', 0}, {'C', 'A', 0}}));
    // 'X' occurs only in the second column and 'B' only in the first, so this check pins down the
    // direction of the lookup.
    EXPECT_EQ(club.getMoneyTypeByClubMoneyType('X'), 'B');
    EXPECT_EQ(club.getClubMoneyTypeByMoneyType('A'), 'C');

    using Resume = Poker::CClubTableAutoResumeConfig::ResumeMap;
    // The keys read as inclusive player ranges that run from 2 to 10 without a gap or overlap; 5
    // players fall under {4, 6}, which carries 2, 3 and 4.
    EXPECT_EQ(config.clubTableAutoResume().resumeByPlayers(),
              (Resume{{{2, 2}, {2}}, {{3, 3}, {2, 3}}, {{4, 6}, {2, 3, 4}}, {{7, 10}, {2, 4, 6}}}));

    const auto rake = config.fixedRake();
    // Results are vectors even when there is one part. The doubles are compared exactly, so the
    // loaded text must parse to the same double as the literal.
    EXPECT_EQ(rake.getRakeParts(5), (std::vector<double>{0.04}));
    EXPECT_EQ(rake.getRakeParts(11), (std::vector<double>{0.05}));
    EXPECT_EQ(rake.getCapParts(50), (std::vector<double>{1}));
    EXPECT_EQ(rake.getCapParts(0), (std::vector<double>{3}));

    const auto odds = config.insuranceOdds();
    EXPECT_EQ(odds.getOdds('H', 1), 30.0f);
    // The f suffix matters: 1.1 as a double differs from 1.1f widened to double, so the comparison
    // would fail without it.
    EXPECT_EQ(odds.getOdds('H', 17), 1.1f);
    EXPECT_EQ(odds.getOdds('O', 8), 2.8f);
    // 'O' is a known game type, as the line above shows, so -1 here means there are no odds for
    // this count.
    EXPECT_EQ(odds.getOdds('O', 2), -1.0f);
    EXPECT_FALSE(odds.hasGameType('X'));
}

TEST_F(ReferenceDocumentsTest, ConverterTexts)
{
    EXPECT_EQ(str(Poker::gameTypeConverter().findByValue('H').text), "Texas Hold'em");
    EXPECT_EQ(str(Poker::gameTypeConverter().findByValue('O').text), "Omaha");
    EXPECT_EQ(str(Poker::potTypeConverter().findByKey("pt.fixed").text), "FL");
    EXPECT_EQ(str(Poker::tournamentStateConverter().findByValue('C').text), "Cancelled");
    EXPECT_EQ(Poker::playerRateConverter().size(), 6u);
    // The star is outside ASCII, so this file must stay in UTF-8 for the literal to match the
    // loaded text. "%1" is kept as a plain placeholder at this stage.
    EXPECT_EQ(Poker::playerRateConverter().findByValue(3),
              Poker::CValueTextItem(3, "vip.gold", "Gold", "%1 ★"));
    // Every built-in key of the text-configured converters has its element.
    Poker::test::LogCapture capture("Poker.Config.CValueTextConverter");
    // The converters are configured a second time because SetUp captured a different log channel.
    // The document is a named local so that it is still alive while configureConverters works on
    // its root.
    Poker::test::XmlDocument converters(Poker::test::referenceConverters());
    Poker::configureConverters(converters.root());
    EXPECT_EQ(capture.lines(), std::vector<std::string>{});
}

} // namespace
