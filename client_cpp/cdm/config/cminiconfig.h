#pragma once

#include "cdm/config/cclientaddmoneylimistconfig.h"
#include "cdm/config/cclubtableautoresumeconfig.h"
#include "cdm/config/ccreateclubmoneytableconfig.h"
#include "cdm/config/ccustomoptionsconfig.h"
#include "cdm/config/cfixedrakeconfig.h"
#include "cdm/config/cinsuranceodds.h"
#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/config/ctablecashtableconfig.h"
#include "config/cvaluetextconverter.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/cprizeconfig.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lum::base::xml
{
class CXmlElem;
}

namespace Poker
{

namespace cdm
{
class IRandomSource;
}

// Unsigned keys ("property-uint"): (key, accessor, default).
#define KAV_MINI_CONFIG_UINT_KEYS(X)                                                                         \
    X("ClientAutoLogoutTimeout", clientAutoLogoutTimeout, 900)                                               \
    X("TmpDisconnectTimeout", tmpDisconnectTimeout, 30)                                                      \
    X("SynchronizedBreakInSeconds", synchronizedBreakInSeconds, 0)                                           \
    X("MinimalClubLevelForPurchaseTablePlayTime", minimalClubLevelForPurchaseTablePlayTime, 3)               \
    X("MaxPasswordLength", maxPasswordLength, 20)                                                            \
    X("MinPasswordLength", minPasswordLength, 5)                                                             \
    X("MaxChatStringLength", maxChatStringLength, 127)                                                       \
    X("MaxNicknameLength", maxNicknameLength, 16)                                                            \
    X("MinNicknameLength", minNicknameLength, 4)                                                             \
    X("MaxPlayersInList", maxPlayersInList, 5000)                                                            \
    X("MaxDbLongStrLength", maxDbLongStrLength, 4095)                                                        \
    X("MaxBonusCodeLength", maxBonusCodeLength, 100)                                                         \
    X("MaxNameLength", maxNameLength, 60)                                                                    \
    X("MinNameLength", minNameLength, 6)                                                                     \
    X("TableChatHistoryLastSeconds", tableChatHistoryLastSeconds, 1800)

// Flags ("property-bool") read among the room's rules: (key, accessor, default).
#define KAV_MINI_CONFIG_RULE_FLAGS(X)                                                                        \
    X("RegistrationRequireMinimumFields", registrationRequireMinimumFields, false)                           \
    X("RegistrationRequireEmail", registrationRequireEmail, false)                                           \
    X("AntibotEnabled", antibotEnabled, true)                                                                \
    X("UseNickAsLoginAtAuthentication", useNickAsLoginAtAuthentication, true)                                \
    X("AllowOnlyAlphanumericCharactersInPlayerName", allowOnlyAlphanumericCharactersInPlayerName, true)      \
    X("UseTournamentDigitGroupSeparator", useTournamentDigitGroupSeparator, false)                           \
    X("P2PMoneyTransferOnlyForVerifiedPlayer", p2pMoneyTransferOnlyForVerifiedPlayer, true)                  \
    X("P2PMoneyTranferRecipientBalanceChangeImmediately", p2pMoneyTranferRecipientBalanceChangeImmediately,  \
      false)                                                                                                 \
    X("UseBalancePartitioningBetweenClubs", useBalancePartitioningBetweenClubs, false)                       \
    X("UseClubsUnions", useClubsUnions, false)                                                               \
    X("UseClubsLevels", useClubsLevels, false)                                                               \
    X("UseClubsChipsPurchaseWindowInsteadShop", useClubsChipsPurchaseWindowInsteadShop, false)               \
    X("UsePrivateGamesInUnion", usePrivateGamesInUnion, false)                                               \
    X("AllowClubPurchaseChipsInUnion", allowClubPurchaseChipsInUnion, false)                                 \
    X("ResetBalanceForUnionMemberClubs", resetBalanceForUnionMemberClubs, false)                             \
    X("HideRakeAtTable", hideRakeAtTable, false)                                                             \
    X("UseClubPurchaseTablePlayTime", useClubPurchaseTablePlayTime, false)                                   \
    X("AllowClubPurchaseTablePlayTimeInUnion", allowClubPurchaseTablePlayTimeInUnion, false)

// Flags ("property-bool") of play, chat and the player's table options.
#define KAV_MINI_CONFIG_PLAY_FLAGS(X)                                                                        \
    X("AutoplayForLastNotAllinPlayer", autoplayForLastNotAllinPlayer, false)                                 \
    X("AutoplayForAllinPlayers", autoplayForAllinPlayers, false)                                             \
    X("EnableRunningTournamentCancelling", enableRunningTournamentCancelling, false)                         \
    X("RequireAccountActivation", requireAccountActivation, false)                                           \
    X("AllowPlayersToChatAtTableTheyLeftTournamentAt", allowPlayersToChatAtTableTheyLeftTournamentAt, false) \
    X("AllowPlayersNotRegisteredInTournamentToChatAtAnyTable",                                               \
      allowPlayersNotRegisteredInTournamentToChatAtAnyTable, false)                                          \
    X("EnableXMLExtensionInChat", enableXMLExtensionInChat, false)                                           \
    X("UseDisplayNameInsteadOfNickInClient", useDisplayNameInsteadOfNickInClient, false)                     \
    X("UseEmailAsLoginAtAuthentication", useEmailAsLoginAtAuthentication, false)                             \
    X("UsePhoneAsLoginAtAuthentication", usePhoneAsLoginAtAuthentication, false)                             \
    X("P2PTransferFeeEnabled", p2pTransferFeeEnabled, false)                                                 \
    X("AcceptStraddleIsDefaultAutoAct", acceptStraddleIsDefaultAutoAct, false)                               \
    X("DisableStatistics", disableStatistics, false)                                                         \
    X("DontOpenTournLobbyOnStart", dontOpenTournLobbyOnStart, false)                                         \
    X("Animation", animation, true)                                                                          \
    X("Sounds", sounds, true)                                                                                \
    X("DisplayBetAmounts", displayBetAmounts, true)                                                          \
    X("ShowTableOnYourTurn", showTableOnYourTurn, true)                                                      \
    X("BetRaiseUsingEnterKey", betRaiseUsingEnterKey, true)                                                  \
    X("WaitBBActionEnabled", waitBBActionEnabled, true)                                                      \
    X("AutoMuckCards", autoMuckCards, false)                                                                 \
    X("AutoPostBlinds", autoPostBlinds, false)                                                               \
    X("AutoPostAnte", autoPostAnte, false)                                                                   \
    X("RunItTwice", runItTwice, false)                                                                       \
    X("BankUp", bankUp, false)                                                                               \
    X("HideOtherPlayersBankUp", hideOtherPlayersBankUp, false)                                               \
    X("DisablePopUpChatMessages", disablePopUpChatMessages, false)                                           \
    X("AutoStradle", autoStradle, false)

// Numeric lists: (key, accessor, default list). Every list but
// "ClubTournamentAllowedRebuyTimes" is sorted ascending after a load.
#define KAV_MINI_CONFIG_UINT_LISTS(X)                                                                        \
    X("TableAllowedSeats", tableAllowedSeats, (6))                                                           \
    X("TableAllowedSpeeds", tableAllowedSpeeds, (5))                                                         \
    X("TableAllowedBuyInsInBB", tableAllowedBuyInsInBB, (50, 100, 150, 200))                                 \
    X("TableAllowedPlayTimeSeconds", tableAllowedPlayTimeSeconds, (3600, 7200, 10800, 14400))                \
    X("TournamentAllowedMaxPlayers", tournamentAllowedMaxPlayers, (2, 4, 6, 9, 12, 18, 27, 45, 90))          \
    X("TournamentAllowedLevelTimeSeconds", tournamentAllowedLevelTimeSeconds, (180, 300, 480, 600))          \
    X("ClubTournamentAllowedRebuyTimes", clubTournamentAllowedRebuyTimes, (1, 2, 3, 0))
#define KAV_MINI_CONFIG_MONEY_LISTS(X)                                                                       \
    X("TableAllowedLowBets", tableAllowedLowBets, (10000))                                                   \
    X("TournamentAllowedBuyIns", tournamentAllowedBuyIns, (100, 200, 500))                                   \
    X("TournamentAllowedStartingChips", tournamentAllowedStartingChips, (1000, 2000, 5000))

// The configuration the lobby server sends at connect time ("miniConfigXML" of
// "ConfigureClient"): limits, feature switches, table-option defaults, the values
// offered when tables and tournaments are created, the rate and spin prize tables,
// the HTTP endpoints and the rule configurations. Built with every default; each
// load starts from the defaults again and replaces the configuration as a whole,
// or (on an exception) not at all. Every accessor locks and returns a copy.
class CMiniConfig
{
public:
    struct RateItem
    {
        uint32_t level = 0;
        int64_t amountFrom = 0;
        lum::base::CStringUtf8 name;

        bool operator==(const RateItem& o) const
        {
            return level == o.level && amountFrom == o.amountFrom && name == o.name;
        }
    };

    struct SpinPrizeItem
    {
        int64_t buyIn = 0;
        int64_t entryFee = 0;
        uint32_t maxMultiplier = 0;

        bool operator==(const SpinPrizeItem& o) const
        {
            return buyIn == o.buyIn && entryFee == o.entryFee && maxMultiplier == o.maxMultiplier;
        }
    };

    struct Endpoint
    {
        bool probed = false;
        bool reachable = false;
        lum::base::CStringUtf8 value;
        lum::base::CStringUtf8 ping;
    };

    struct EndpointGroup
    {
        lum::base::CStringUtf8 type;
        std::vector<Endpoint> endpoints;
    };

    // (URL, ping URL) or (value, ping) pairs.
    using UrlPair = std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>;

    // The option names of the list-update intervals; the first four are jittered.
    static const lum::base::CStringUtf8 kTablesListUpdateInterval;
    static const lum::base::CStringUtf8 kTournamentsListUpdateInterval;
    static const lum::base::CStringUtf8 kTournamentTablesUpdateInterval;
    static const lum::base::CStringUtf8 kLobbyStatsUpdateInterval;
    static const lum::base::CStringUtf8 kClubMembersListUpdateInterval;
    // The platform whose elements the server marks "macosx" is the one this client reads.
    static const lum::base::CStringUtf8 kPlatform;

    CMiniConfig();
    ~CMiniConfig();
    CMiniConfig(const CMiniConfig&) = delete;
    CMiniConfig& operator=(const CMiniConfig&) = delete;

    // Replaces the configuration by the document whose root element is given. An
    // exception leaves the configuration unchanged.
    void load(const lum::base::xml::CXmlElem& root);

    // --- keys ------------------------------------------------------------------------
#define KAV_DECLARE_GETTER(key, name, def) uint32_t name() const;
    KAV_MINI_CONFIG_UINT_KEYS(KAV_DECLARE_GETTER)
#undef KAV_DECLARE_GETTER
#define KAV_DECLARE_GETTER(key, name, def) bool name() const;
    KAV_MINI_CONFIG_RULE_FLAGS(KAV_DECLARE_GETTER)
    KAV_MINI_CONFIG_PLAY_FLAGS(KAV_DECLARE_GETTER)
#undef KAV_DECLARE_GETTER
#define KAV_DECLARE_GETTER(key, name, def) std::vector<uint32_t> name() const;
    KAV_MINI_CONFIG_UINT_LISTS(KAV_DECLARE_GETTER)
#undef KAV_DECLARE_GETTER
#define KAV_DECLARE_GETTER(key, name, def) std::vector<int64_t> name() const;
    KAV_MINI_CONFIG_MONEY_LISTS(KAV_DECLARE_GETTER)
#undef KAV_DECLARE_GETTER

    // "AvatarUrl": empty, or ending in "/".
    lum::base::CStringUtf8 avatarUrlKey() const;
    double p2pTransferFeePart() const;
    int64_t p2pTransferFeeMaxFunds() const;
    int32_t jackpotMoneyType() const;
    int32_t prizeDistribution() const;
    int32_t chineseOpenFaceScoringMethod() const;
    // The room's pace of the anti-bot prompt, both optional and read without a warning:
    // "AntibotPromptSeconds", the seconds in play before a table asks (60 when absent), and
    // "AntibotPromptsPerSession", the prompts a run of the client shows at most (0 = no cap).
    uint32_t antibotPromptSeconds() const;
    uint32_t antibotPromptsPerSession() const;
    std::vector<double> clubTournamentAllowedAddonMultiplier() const;
    std::vector<int32_t> allowedChineseScoringMethods() const;
    std::vector<RateItem> rateTable() const;
    std::vector<SpinPrizeItem> spinPrizeTable() const;

    // --- rule configurations (copies) ------------------------------------------------
    CCustomOptionsConfig customOptions() const;
    CTableCashTableConfig tableCashTable() const;
    CChineseTableCashTableConfig chineseTableCashTable() const;
    CMixedGamesConfig mixedGames() const;
    CCreateClubMoneyTableConfig createClubMoneyTable() const;
    CClubTableAutoResumeConfig clubTableAutoResume() const;
    CFixedRakeConfig fixedRake() const;
    CInsuranceOdds insuranceOdds() const;
    CClientAddMoneyLimistConfig addMoneyLimits() const;

    // The same readers under the names the forms and services use.
    std::vector<int64_t> getTableAllowedLowBets() const
    {
        return tableAllowedLowBets();
    }
    CTableCashTableConfig getTableCashTableConfig() const
    {
        return tableCashTable();
    }
    CChineseTableCashTableConfig getChineseTableCashTableConfig() const
    {
        return chineseTableCashTable();
    }
    CMixedGamesConfig mixedGamesConfig() const
    {
        return mixedGames();
    }
    lum::base::CStringUtf8 getCustomOption(const lum::base::CStringUtf8& name) const
    {
        return getOptionValue(name);
    }
    // The first top-level custom option of the name; an empty one when there is none.
    CCustomOptionsConfig::Option findCustomOption(const lum::base::CStringUtf8& name) const;

    // --- members the XML never sets ---------------------------------------------------
    lum::base::CStringUtf8 productTitle() const;
    void setProductTitle(const lum::base::CStringUtf8& title);
    // The session token of the last "AuthState".
    lum::base::CStringUtf8 authText() const;
    void setAuthText(const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 getSessionAuth() const
    {
        return authText();
    }
    CPrizeConfig prizeConfig() const;
    void setPrizeConfig(const CPrizeConfig& config);
    CLevelsConfig levelsConfig() const;
    void setLevelsConfig(const CLevelsConfig& config);

    // --- derived answers ---------------------------------------------------------------
    // "TableAllowedSeats" for game type 0 or '#'; otherwise the seat counts not above
    // the game type's maximum (ELogicError for a game type the rules do not know).
    std::vector<uint32_t> getAllowedSeatsForGameType(int32_t gameType) const;
    bool isChineseScoringMethodAllowed(int32_t potType) const;
    int64_t addMoneyFrom(int32_t moneyType) const;
    int64_t addMoneyLimit(int32_t moneyType) const;
    int64_t addMoneyStep(int32_t moneyType) const;
    // The first value >= value, else the last one; the value itself for an empty list.
    static uint32_t nearestAllowedValue(uint32_t value, const std::vector<uint32_t>& sortedValues);

    // --- endpoints and options -----------------------------------------------------------
    std::vector<lum::base::CStringUtf8> reservedEndpoints() const;
    std::vector<EndpointGroup> getEndpointGroups() const;
    // The group of the type, or a group with an empty type and no endpoints.
    EndpointGroup getEndpointGroup(const lum::base::CStringUtf8& type) const;
    EndpointGroup getEndpointGroupForOption(const lum::base::CStringUtf8& option) const;
    // The first probed and reachable endpoint, else the first not probed, else an empty one.
    Endpoint selectEndpoint(const lum::base::CStringUtf8& type) const;
    Endpoint selectEndpointForOption(const lum::base::CStringUtf8& option) const;
    lum::base::CStringUtf8 getEndpointGroupUrl(const lum::base::CStringUtf8& type,
                                               bool requireReachable) const;
    std::vector<UrlPair> getEndpoints(const lum::base::CStringUtf8& type) const;
    // The option's value when it is a complete URL, else the value joined to the base
    // of the group its "endpoint" attribute names; empty when there is no such group.
    lum::base::CStringUtf8 getEndpointUrl(const lum::base::CStringUtf8& option,
                                          bool requireReachable = false) const;
    std::vector<UrlPair> getEndpointUrls(const lum::base::CStringUtf8& option) const;
    lum::base::CStringUtf8 getAvatarUrl() const;
    lum::base::CStringUtf8 getOptionValue(const lum::base::CStringUtf8& option) const;
    // The option as a decimal int32 (the default when absent); the four list-update
    // intervals are jittered upwards (see randomizeInterval).
    int32_t getUpdateInterval(const lum::base::CStringUtf8& option, int32_t defaultValue) const;
    int32_t getUpdateIntervalAttribute(const lum::base::CStringUtf8& option,
                                       const lum::base::CStringUtf8& attribute, int32_t defaultValue) const;
    // Copies the probe state of the endpoint (same type, value and ping) into this configuration.
    void copyEndpointState(const EndpointGroup& group, const Endpoint& endpoint);
    void copyEndpointStates(const EndpointGroup& group);
    void copyEndpointStates(const std::vector<EndpointGroup>& groups);
    // Records a probe's outcome on every endpoint of the group with that value.
    void setEndpointState(const lum::base::CStringUtf8& type, const lum::base::CStringUtf8& value,
                          bool probed, bool reachable);

    // The path joined to the base (a "%option-path%" token in the base marks where);
    // the path alone when it is a complete URL; empty for an empty base. A result
    // without a scheme gets "https://".
    static lum::base::CStringUtf8 composeUrl(const lum::base::CStringUtf8& base,
                                             const lum::base::CStringUtf8& path);
    // Joins with exactly one "/"; the part "/" changes nothing.
    static void appendUrlPath(lum::base::CStringUtf8& url, const lum::base::CStringUtf8& part);
    // Letters followed by "://" at the start of the text.
    static bool hasUrlScheme(const lum::base::CStringUtf8& text);
    // A value drawn from [value, value + spread], rounded half away from zero.
    static int32_t randomizeInterval(int32_t value, double spread);
    static int32_t randomizeInterval(int32_t value, double spread, cdm::IRandomSource& source);

    // The source of the jitter; the C library generator by default. Not owned.
    void setRandomSource(cdm::IRandomSource* source);

    lum::base::system::CRecursiveMutex& mutex() const
    {
        return m_mutex;
    }

private:
    struct Values;

    static void loadStrValue(const lum::base::xml::CXmlElem& root, const char* key,
                             lum::base::CStringUtf8& target);
    static void loadUIntValue(const lum::base::xml::CXmlElem& root, const char* key, uint32_t& target);
    static void loadBoolValue(const lum::base::xml::CXmlElem& root, const char* key, bool& target);
    static void loadFloatValue(const lum::base::xml::CXmlElem& root, const char* key, double& target);
    static void loadFundsValue(const lum::base::xml::CXmlElem& root, const char* key, int64_t& target);
    static int32_t loadEnumValue(const lum::base::xml::CXmlElem& root, const char* key,
                                 const CValueTextConverter& converter, int32_t defaultValue);
    static void loadEnumListValue(const lum::base::xml::CXmlElem& root, const char* key,
                                  const CValueTextConverter& converter, std::vector<int32_t>& target);
    static bool loadVector(const lum::base::xml::CXmlElem& root, const char* elementName,
                           const char* attributeName, const char* key, std::vector<uint32_t>& target,
                           bool sort);
    static bool loadVector(const lum::base::xml::CXmlElem& root, const char* elementName,
                           const char* attributeName, const char* key, std::vector<int64_t>& target);
    static bool loadVector(const lum::base::xml::CXmlElem& root, const char* elementName,
                           const char* attributeName, const char* key, std::vector<double>& target,
                           bool sort);
    static bool loadVector(const lum::base::xml::CXmlElem& root, const char* elementName,
                           const char* childName, std::vector<lum::base::CStringUtf8>& target);
    static bool loadHttpEndpoints(const lum::base::xml::CXmlElem& root, std::vector<EndpointGroup>& groups);
    static void readValues(const lum::base::xml::CXmlElem& root, Values& values);

    int32_t jitter(const lum::base::CStringUtf8& option, int32_t value) const;
    lum::base::CStringUtf8 getEndpointUrlLocked(const lum::base::CStringUtf8& option,
                                                bool requireReachable) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::unique_ptr<Values> m_values;
    lum::base::CStringUtf8 m_productTitle;
    lum::base::CStringUtf8 m_authText;
    CPrizeConfig m_prizeConfig;
    CLevelsConfig m_levelsConfig;
    cdm::IRandomSource* m_random;
};

} // namespace Poker
