/*
 * Holds the client's settings as read from XML and answers questions derived from them: allowed
 * values, endpoint choice, composed URLs and randomized polling intervals. A load fills a fresh
 * set of values, carries over some lists and the probe states from the live set, then replaces it
 * in one step. Accessors return copies under m_mutex. Several methods call others while holding
 * that mutex, so it must allow the same thread to lock it again. Fields, reads and getters are
 * expanded from the same key lists, which keeps them in step.
 */
#include "cdm/config/cminiconfig.h"

#include "cdm/config/randomsource.h"
#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"
#include "logic/cgameparameters.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/exmlexception.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;
using lum::base::xml::CXmlElem;

namespace Poker
{

namespace
{

lum::base::logging::CLogger s_miniConfigLogger("Poker.MiniConfig");

// Turns a parenthesised default from the key lists into a braced one: KAV_LIST (1, 2) gives {1,
// 2}. The parentheses keep the commas from splitting the macro argument.
#define KAV_LIST(...)                                                                                        \
    {                                                                                                        \
        __VA_ARGS__                                                                                          \
    }

// Copies probed and reachable of the endpoint into the first endpoint with the same
// value and ping of the first group of the type.
void copyState(std::vector<CMiniConfig::EndpointGroup>& groups, const CStringUtf8& type,
               const CMiniConfig::Endpoint& endpoint)
{
    for (CMiniConfig::EndpointGroup& target : groups)
    {
        if (target.type != type)
        {
            continue;
        }
        for (CMiniConfig::Endpoint& candidate : target.endpoints)
        {
            // The ping must match too: an endpoint whose ping has changed counts as a new one and
            // keeps its own state.
            if (candidate.value == endpoint.value && candidate.ping == endpoint.ping)
            {
                candidate.probed = endpoint.probed;
                candidate.reachable = endpoint.reachable;
                return;
            }
        }
        // Stops at the first group of the type even without a match, just as the endpoint lookups
        // read only the first group.
        return;
    }
}

} // namespace

// Everything the XML carries; a load builds a fresh one aside.
struct CMiniConfig::Values
{
    CStringUtf8 avatarUrl;
// Each row of a key list becomes a field with the row's default. A single value keeps that default
// when its key is missing from the XML. A list does not, because loadVector empties it first; load
// then restores some of the lists.
#define KAV_FIELD(key, name, def) uint32_t name = def;
    KAV_MINI_CONFIG_UINT_KEYS(KAV_FIELD)
#undef KAV_FIELD
#define KAV_FIELD(key, name, def) bool name = def;
    KAV_MINI_CONFIG_RULE_FLAGS(KAV_FIELD)
    KAV_MINI_CONFIG_PLAY_FLAGS(KAV_FIELD)
#undef KAV_FIELD
#define KAV_FIELD(key, name, def) std::vector<uint32_t> name = std::vector<uint32_t> KAV_LIST def;
    KAV_MINI_CONFIG_UINT_LISTS(KAV_FIELD)
#undef KAV_FIELD
#define KAV_FIELD(key, name, def) std::vector<int64_t> name = std::vector<int64_t> KAV_LIST def;
    KAV_MINI_CONFIG_MONEY_LISTS(KAV_FIELD)
#undef KAV_FIELD
    double p2pTransferFeePart = 0.0;
    int64_t p2pTransferFeeMaxFunds = 0;
    // Enumerated settings are stored as character codes in integers, so 'R' is held as 82.
    int32_t jackpotMoneyType = 'R';
    int32_t prizeDistribution = 'T';
    int32_t chineseOpenFaceScoringMethod = 'O';
    uint32_t antibotPromptSeconds = 60;
    uint32_t antibotPromptsPerSession = 0;
    std::vector<double> clubTournamentAllowedAddonMultiplier{1.0, 2.0, 3.0, 0.0};
    std::vector<int32_t> allowedChineseScoringMethods{'O', 'T', 'W'};
    std::vector<RateItem> rateTable;
    std::vector<SpinPrizeItem> spinPrizeTable;

    CClientAddMoneyLimistConfig addMoneyLimits;
    // Unlike the other nested configurations here, this one needs its element: a load without
    // "custom-options" fails.
    CCustomOptionsConfig customOptions;
    CTableCashTableConfig tableCashTable;
    CChineseTableCashTableConfig chineseTableCashTable;
    CMixedGamesConfig mixedGames;
    CCreateClubMoneyTableConfig createClubMoneyTable;
    CClubTableAutoResumeConfig clubTableAutoResume;
    CFixedRakeConfig fixedRake;
    CInsuranceOdds insuranceOdds;

    // Endpoints are kept in two forms: a flat sorted list of values, and groups by type that also
    // carry the ping and the probe state.
    std::vector<CStringUtf8> reservedEndpoints;
    std::vector<EndpointGroup> endpointGroups;
};

const CStringUtf8 CMiniConfig::kTablesListUpdateInterval("TablesListUpdateInterval");
const CStringUtf8 CMiniConfig::kTournamentsListUpdateInterval("TournamentsListUpdateInterval");
const CStringUtf8 CMiniConfig::kTournamentTablesUpdateInterval("TournamentTablesUpdateInterval");
const CStringUtf8 CMiniConfig::kLobbyStatsUpdateInterval("LobbyStatsUpdateInterval");
// jitter does not vary this interval, so getUpdateInterval returns it exactly as configured.
const CStringUtf8 CMiniConfig::kClubMembersListUpdateInterval("ClubMembersListUpdateInterval");
// Endpoint groups marked with this platform take precedence over the general ones in
// loadHttpEndpoints.
const CStringUtf8 CMiniConfig::kPlatform("macosx");

// m_values is set from the start and replaced only by a finished set, so methods use it without a
// null check. The random source is not owned.
CMiniConfig::CMiniConfig()
    : m_values(std::make_unique<Values>()), m_productTitle("Kav Poker"),
      m_random(&cdm::cLibraryRandomSource())
{
}

// Defined here because Values is complete only in this source, and the unique_ptr needs the
// complete type to delete it.
CMiniConfig::~CMiniConfig() = default;

// --- readers ------------------------------------------------------------------------------

namespace
{

// The first child of the root with the element name whose "name" is the key; a
// missing one is logged as a warning by the reader named and yields a null handle.
CXmlElem findKeyElement(const CXmlElem& root, const char* elementName, const char* key, const char* reader)
{
    try
    {
        // Only a missing element is turned into a null handle. Any other exception passes through
        // to the caller.
        return root.child(elementName, "name", key);
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger, CStringUtf8(reader) + " " + e.message());
        return CXmlElem();
    }
}

} // namespace

// Leaves the target as it was when the key is missing, so the field's default survives. The uint,
// bool, float and funds loaders below follow the same rule.
void CMiniConfig::loadStrValue(const CXmlElem& root, const char* key, CStringUtf8& target)
{
    const CXmlElem element = findKeyElement(root, "property-str", key, "CMiniConfig::loadStrValue");
    if (!element.isNull())
    {
        target = config::textAttribute(element, "value");
    }
}

void CMiniConfig::loadUIntValue(const CXmlElem& root, const char* key, uint32_t& target)
{
    const CXmlElem element = findKeyElement(root, "property-uint", key, "CMiniConfig::loadUIntValue");
    if (!element.isNull())
    {
        target = config::uintAttribute(element, "value");
    }
}

void CMiniConfig::loadBoolValue(const CXmlElem& root, const char* key, bool& target)
{
    const CXmlElem element = findKeyElement(root, "property-bool", key, "CMiniConfig::loadBoolValue");
    if (!element.isNull())
    {
        target = config::boolAttribute(element, "value");
    }
}

void CMiniConfig::loadFloatValue(const CXmlElem& root, const char* key, double& target)
{
    const CXmlElem element = findKeyElement(root, "property-float", key, "CMiniConfig::loadFloatValue");
    if (!element.isNull())
    {
        target = config::doubleAttribute(element, "value");
    }
}

void CMiniConfig::loadFundsValue(const CXmlElem& root, const char* key, int64_t& target)
{
    // Shares the "property-uint" element with loadUIntValue but reads 64 bits, so amounts above
    // 4294967295 fit.
    const CXmlElem element = findKeyElement(root, "property-uint", key, "CMiniConfig::loadFundsValue");
    if (!element.isNull())
    {
        target = config::int64Attribute(element, "value");
    }
}

// Catches the library's base exception and answers with the default without logging, unlike the
// loaders above, which warn about a missing key.
int32_t CMiniConfig::loadEnumValue(const CXmlElem& root, const char* key,
                                   const CValueTextConverter& converter, int32_t defaultValue)
{
    try
    {
        const CXmlElem element = root.child("property-enum", "name", key);
        return converter.findByKey(config::textAttribute(element, "value")).value;
    }
    catch (const lum::base::EException&)
    {
        return defaultValue;
    }
}

void CMiniConfig::loadEnumListValue(const CXmlElem& root, const char* key,
                                    const CValueTextConverter& converter, std::vector<int32_t>& target)
{
    const CXmlElem element =
        findKeyElement(root, "property-enum-list", key, "CMiniConfig::loadEnumListValue");
    if (element.isNull())
    {
        return;
    }
    // Values are gathered aside and swapped in at the end, so a throw in an item leaves the target
    // whole. An element that is present but has no items does empty it.
    std::vector<int32_t> values;
    for (const CXmlElem& item : config::childElements(element, "item"))
    {
        values.push_back(converter.findByKey(config::textAttribute(item, "value")).value);
    }
    target.swap(values);
}

bool CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* attributeName,
                             const char* key, std::vector<uint32_t>& target, bool sort)
{
    // The target is emptied before the search, so a missing key gives an empty list and false, not
    // the field's default. load puts back the lists that must not become empty.
    target.clear();
    CXmlElem element;
    try
    {
        element = root.child(elementName, attributeName, key);
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger, "CMiniConfig::loadVector " + e.message());
        return false;
    }
    for (const CXmlElem& item : config::childElements(element, "item"))
    {
        target.push_back(config::uintAttribute(item, "value"));
    }
    if (sort)
    {
        std::sort(target.begin(), target.end());
    }
    return true;
}

bool CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* attributeName,
                             const char* key, std::vector<int64_t>& target)
{
    target.clear();
    CXmlElem element;
    try
    {
        element = root.child(elementName, attributeName, key);
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger, "CMiniConfig::loadVector " + e.message());
        return false;
    }
    for (const CXmlElem& item : config::childElements(element, "item"))
    {
        target.push_back(config::int64Attribute(item, "value"));
    }
    // Money lists are sorted unconditionally; this overload has no switch for it.
    std::sort(target.begin(), target.end());
    return true;
}

bool CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* attributeName,
                             const char* key, std::vector<double>& target, bool sort)
{
    target.clear();
    CXmlElem element;
    try
    {
        element = root.child(elementName, attributeName, key);
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger, "CMiniConfig::loadVector " + e.message());
        return false;
    }
    for (const CXmlElem& item : config::childElements(element, "item"))
    {
        target.push_back(config::doubleAttribute(item, "value"));
    }
    if (sort)
    {
        std::sort(target.begin(), target.end());
    }
    return true;
}

// Finds the element by its name alone and reads children of the given name. The false result for a
// missing element lets the caller try another one, as readValues does for the endpoints.
bool CMiniConfig::loadVector(const CXmlElem& root, const char* elementName, const char* childName,
                             std::vector<CStringUtf8>& target)
{
    target.clear();
    CXmlElem element;
    try
    {
        element = root.child(elementName);
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger, "CMiniConfig::loadVector " + e.message());
        return false;
    }
    for (const CXmlElem& item : config::childElements(element, childName))
    {
        target.push_back(config::textAttribute(item, "value"));
    }
    // Sorting means that the order in the XML carries no preference in this list.
    std::sort(target.begin(), target.end());
    return true;
}

// Collects groups by type in two maps, one for this platform and one for "any". If both hold a
// type "web", the platform's group is used and the general one is dropped whole; their endpoints
// are not mixed. The result lists the platform's groups first, then the remaining general ones,
// each part ascending by type.
bool CMiniConfig::loadHttpEndpoints(const CXmlElem& root, std::vector<EndpointGroup>& groups)
{
    groups.clear();
    std::map<CStringUtf8, EndpointGroup> platformGroups;
    std::map<CStringUtf8, EndpointGroup> anyGroups;
    try
    {
        const CXmlElem container = root.child("reserved-endpoints");
        for (const CXmlElem& endpoints : config::childElements(container, "endpoints"))
        {
            const lum::base::xml::CXmlAttribute platform = endpoints.findAttribute("platform");
            std::map<CStringUtf8, EndpointGroup>* target = nullptr;
            if (platform.isNull() || platform.value() == "any")
            {
                target = &anyGroups;
            }
            else if (platform.value() == kPlatform)
            {
                target = &platformGroups;
            }
            else
            {
                // Groups meant for another platform are ignored.
                continue;
            }
            EndpointGroup group;
            group.type = config::textAttribute(endpoints, "type");
            for (const CXmlElem& endpoint : config::childElements(endpoints, "endpoint"))
            {
                Endpoint entry;
                entry.value = config::textAttribute(endpoint, "value");
                const lum::base::xml::CXmlAttribute ping = endpoint.findAttribute("ping");
                if (!ping.isNull())
                {
                    entry.ping = ping.value();
                }
                // An endpoint without a value is dropped, while a missing ping is kept as empty
                // text.
                if (!entry.value.empty())
                {
                    group.endpoints.push_back(std::move(entry));
                }
            }
            // Groups without a type or without endpoints are not stored, so looking up an empty
            // type finds nothing. A later group of the same type and map replaces the earlier one.
            if (!group.type.empty() && !group.endpoints.empty())
            {
                (*target)[group.type] = std::move(group);
            }
        }
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        // What was gathered before the error is given up, and since groups was cleared at the
        // start the caller gets none.
        LUM_LOG_WARN(s_miniConfigLogger, "CMiniConfig::loadHttpEndpoints " + e.message());
        return false;
    }
    for (auto& group : platformGroups)
    {
        groups.push_back(group.second);
    }
    for (auto& group : anyGroups)
    {
        if (platformGroups.count(group.first) == 0)
        {
            groups.push_back(group.second);
        }
    }
    return true;
}

namespace
{

// An optional rule configuration: an absent element is skipped; a broken one is
// logged, and the configuration keeps what its own reader left.
template <typename Config>
void configureOptional(const CXmlElem& root, const char* elementName, Config& config)
{
    try
    {
        // findChild reports an absent element with a null handle, so no exception or warning
        // arises for it. Exceptions other than XML ones leave this function and stop the load,
        // while the live values are still in place.
        const CXmlElem element = root.findChild(elementName);
        if (element.isNull())
        {
            return;
        }
        config.configure(element);
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        LUM_LOG_WARN(s_miniConfigLogger,
                     CStringUtf8("CMiniConfig::load ") + elementName + ": " + e.message());
    }
}

} // namespace

// Fills a set of values that is not yet live, so it may throw at any step. Missing properties keep
// their defaults or give empty lists, but "custom-options", "rate-table" and "spin-prize-table"
// are required and their absence ends the load.
void CMiniConfig::readValues(const CXmlElem& root, Values& values)
{
    if (root.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    loadStrValue(root, "AvatarUrl", values.avatarUrl);
    // Read by itself here; the loop over the uint keys below skips the same key so that it is not
    // read, or warned about, twice.
    loadUIntValue(root, "ClientAutoLogoutTimeout", values.clientAutoLogoutTimeout);
    configureOptional(root, "client-add-money-limits", values.addMoneyLimits);

    CStringUtf8 jackpotMoneyType;
    loadStrValue(root, "JackpotMoneyType", jackpotMoneyType);
    // Reading into a local text first lets a missing or empty property keep the default 'R'.
    if (!jackpotMoneyType.empty())
    {
        values.jackpotMoneyType = moneyTypeConverter().findByKey(jackpotMoneyType).value;
    }

#define KAV_READ(key, name, def) loadBoolValue(root, key, values.name);
    KAV_MINI_CONFIG_RULE_FLAGS(KAV_READ)
#undef KAV_READ
#define KAV_READ(key, name, def)                                                                             \
    if (std::strcmp(key, "ClientAutoLogoutTimeout") != 0)                                                    \
    {                                                                                                        \
        loadUIntValue(root, key, values.name);                                                               \
    }
    KAV_MINI_CONFIG_UINT_KEYS(KAV_READ)
#undef KAV_READ
    for (const auto& [key, target] :
         {std::pair<const char*, uint32_t*>{"AntibotPromptSeconds", &values.antibotPromptSeconds},
          {"AntibotPromptsPerSession", &values.antibotPromptsPerSession}})
    {
        // These two are optional without a warning: findChild yields a null handle, and the
        // defaults of 60 and 0 stay.
        const CXmlElem element = root.findChild("property-uint", "name", key);
        if (!element.isNull())
        {
            *target = config::uintAttribute(element, "value");
        }
    }
    loadFloatValue(root, "P2PTransferFeePart", values.p2pTransferFeePart);
    loadFundsValue(root, "P2PTransferFeeMaxFunds", values.p2pTransferFeeMaxFunds);
    values.prizeDistribution = loadEnumValue(root, "PrizeDistribution", prizeDistributionConverter(), 'T');

// The rebuy times keep the order of the XML, while the other lists are sorted ascending.
// nearestAllowedValue depends on such sorted lists.
#define KAV_READ(key, name, def)                                                                             \
    loadVector(root, "property-uint-list", "name", key, values.name,                                         \
               std::strcmp(key, "ClubTournamentAllowedRebuyTimes") != 0);
    KAV_MINI_CONFIG_UINT_LISTS(KAV_READ)
#undef KAV_READ
#define KAV_READ(key, name, def) loadVector(root, "property-uint-list", "name", key, values.name);
    KAV_MINI_CONFIG_MONEY_LISTS(KAV_READ)
#undef KAV_READ
    loadVector(root, "property-float-list", "name", "ClubTournamentAllowedAddonMultiplier",
               values.clubTournamentAllowedAddonMultiplier, true);

    // child throws when the element is missing, and nothing here catches it, so a load without
    // custom options is refused.
    values.customOptions.configure(root.child("custom-options"));
    configureOptional(root, "table-cash-table", values.tableCashTable);
    configureOptional(root, "chinese-table-cash-table", values.chineseTableCashTable);

#define KAV_READ(key, name, def) loadBoolValue(root, key, values.name);
    KAV_MINI_CONFIG_PLAY_FLAGS(KAV_READ)
#undef KAV_READ

    try
    {
        // Both reads share one try. A missing list only logs and the method is still read, but an
        // XML exception inside the list skips the method as well, which then keeps 'O'.
        loadEnumListValue(root, "AllowedChineseScoringMethods", potTypeConverter(),
                          values.allowedChineseScoringMethods);
        const CXmlElem element = root.child("property-enum", "name", "ChineseOpenFaceScoringMethod");
        values.chineseOpenFaceScoringMethod =
            potTypeConverter().findByKey(config::textAttribute(element, "value")).value;
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }

    // This table and the next keep their rows in XML order. An attribute reader that throws on a
    // row ends the whole load, not just that row.
    for (const CXmlElem& item : config::childElements(root.child("rate-table"), "rate-item"))
    {
        RateItem rate;
        rate.level = config::uintAttribute(item, "level");
        rate.amountFrom = config::int64Attribute(item, "amount-from");
        rate.name = config::textAttribute(item, "name");
        values.rateTable.push_back(rate);
    }
    for (const CXmlElem& item : config::childElements(root.child("spin-prize-table"), "spin-prize-item"))
    {
        SpinPrizeItem prize;
        prize.buyIn = config::int64Attribute(item, "buyin");
        prize.entryFee = config::int64Attribute(item, "entryfee");
        prize.maxMultiplier = config::uintAttribute(item, "max-multiplier");
        values.spinPrizeTable.push_back(prize);
    }

    // Ensures that the address ends in a slash: "img" becomes "img/". Empty text stays empty, so
    // that it still means there is no address.
    if (!values.avatarUrl.empty() && !values.avatarUrl.endsWith("/"))
    {
        values.avatarUrl += "/";
    }

    // The platform's own element is tried first. If it exists but holds no items, the result is
    // still true and the general element is not read.
    if (!loadVector(root, "reserved-endpoints-macosx", "endpoint", values.reservedEndpoints))
    {
        loadVector(root, "reserved-endpoints", "endpoint", values.reservedEndpoints);
    }
    // The result is ignored on purpose of control flow: after a failure the groups are simply
    // empty and the load continues.
    loadHttpEndpoints(root, values.endpointGroups);

    configureOptional(root, "mixed-games", values.mixedGames);
    configureOptional(root, "create-club-money-table", values.createClubMoneyTable);
    configureOptional(root, "club-table-auto-resume-num-players", values.clubTableAutoResume);
    configureOptional(root, "fixed-rake", values.fixedRake);
    configureOptional(root, "insurance-odds", values.insuranceOdds);
}

// Holds the lock from parsing to replacement, so another thread sees either the old set or the new
// one. If reading throws, the live values stay as they were.
void CMiniConfig::load(const CXmlElem& root)
{
    CMutexGuard guard(m_mutex);
    auto fresh = std::make_unique<Values>();
    readValues(root, *fresh);

    // Lists that an empty loaded list does not replace.
    auto keepUnlessLoaded = [](auto& loaded, const auto& live)
    {
        if (loaded.empty())
        {
            loaded = live;
        }
    };
    // A missing or empty list takes over the live one: with {10, 20} live and no items loaded,
    // {10, 20} stays. Lists not named here, such as tableAllowedSeats, do become empty in that
    // case.
    keepUnlessLoaded(fresh->tableAllowedBuyInsInBB, m_values->tableAllowedBuyInsInBB);
    keepUnlessLoaded(fresh->tableAllowedPlayTimeSeconds, m_values->tableAllowedPlayTimeSeconds);
    keepUnlessLoaded(fresh->tournamentAllowedBuyIns, m_values->tournamentAllowedBuyIns);
    keepUnlessLoaded(fresh->tournamentAllowedStartingChips, m_values->tournamentAllowedStartingChips);
    keepUnlessLoaded(fresh->tournamentAllowedMaxPlayers, m_values->tournamentAllowedMaxPlayers);
    keepUnlessLoaded(fresh->tournamentAllowedLevelTimeSeconds, m_values->tournamentAllowedLevelTimeSeconds);
    keepUnlessLoaded(fresh->clubTournamentAllowedRebuyTimes, m_values->clubTournamentAllowedRebuyTimes);
    keepUnlessLoaded(fresh->clubTournamentAllowedAddonMultiplier,
                     m_values->clubTournamentAllowedAddonMultiplier);

    // Probe states of unchanged endpoints (same type, value and ping) survive the load.
    for (const EndpointGroup& group : m_values->endpointGroups)
    {
        for (const Endpoint& endpoint : group.endpoints)
        {
            copyState(fresh->endpointGroups, group.type, endpoint);
        }
    }
    // This comes last because the old set is the source of both the kept lists and the probe
    // states. The old set is destroyed here, which the accessors allow for by returning copies.
    m_values = std::move(fresh);
}

// --- accessors ----------------------------------------------------------------------------

#define KAV_DEFINE_GETTER(type, name)                                                                        \
    type CMiniConfig::name() const                                                                           \
    {                                                                                                        \
        CMutexGuard guard(m_mutex);                                                                          \
        return m_values->name;                                                                               \
    }
// Generated getters copy the field while the lock is held, so the result outlives a later load.
// Two separate calls may still see values from different loads.
#define KAV_GETTER(key, name, def) KAV_DEFINE_GETTER(uint32_t, name)
KAV_MINI_CONFIG_UINT_KEYS(KAV_GETTER)
#undef KAV_GETTER
#define KAV_GETTER(key, name, def) KAV_DEFINE_GETTER(bool, name)
KAV_MINI_CONFIG_RULE_FLAGS(KAV_GETTER)
KAV_MINI_CONFIG_PLAY_FLAGS(KAV_GETTER)
#undef KAV_GETTER
#define KAV_GETTER(key, name, def) KAV_DEFINE_GETTER(std::vector<uint32_t>, name)
KAV_MINI_CONFIG_UINT_LISTS(KAV_GETTER)
#undef KAV_GETTER
#define KAV_GETTER(key, name, def) KAV_DEFINE_GETTER(std::vector<int64_t>, name)
KAV_MINI_CONFIG_MONEY_LISTS(KAV_GETTER)
#undef KAV_GETTER

KAV_DEFINE_GETTER(double, p2pTransferFeePart)
KAV_DEFINE_GETTER(int64_t, p2pTransferFeeMaxFunds)
KAV_DEFINE_GETTER(int32_t, jackpotMoneyType)
KAV_DEFINE_GETTER(int32_t, prizeDistribution)
KAV_DEFINE_GETTER(int32_t, chineseOpenFaceScoringMethod)
KAV_DEFINE_GETTER(uint32_t, antibotPromptSeconds)
KAV_DEFINE_GETTER(uint32_t, antibotPromptsPerSession)
KAV_DEFINE_GETTER(std::vector<double>, clubTournamentAllowedAddonMultiplier)
KAV_DEFINE_GETTER(std::vector<int32_t>, allowedChineseScoringMethods)
KAV_DEFINE_GETTER(std::vector<CMiniConfig::RateItem>, rateTable)
KAV_DEFINE_GETTER(std::vector<CMiniConfig::SpinPrizeItem>, spinPrizeTable)
KAV_DEFINE_GETTER(CCustomOptionsConfig, customOptions)
KAV_DEFINE_GETTER(CTableCashTableConfig, tableCashTable)
KAV_DEFINE_GETTER(CChineseTableCashTableConfig, chineseTableCashTable)
KAV_DEFINE_GETTER(CMixedGamesConfig, mixedGames)
KAV_DEFINE_GETTER(CCreateClubMoneyTableConfig, createClubMoneyTable)
KAV_DEFINE_GETTER(CClubTableAutoResumeConfig, clubTableAutoResume)
KAV_DEFINE_GETTER(CFixedRakeConfig, fixedRake)
KAV_DEFINE_GETTER(CInsuranceOdds, insuranceOdds)
KAV_DEFINE_GETTER(CClientAddMoneyLimistConfig, addMoneyLimits)
KAV_DEFINE_GETTER(std::vector<CStringUtf8>, reservedEndpoints)
#undef KAV_DEFINE_GETTER

CStringUtf8 CMiniConfig::avatarUrlKey() const
{
    // Returns the plain property; getAvatarUrl first looks for an address among the options.
    CMutexGuard guard(m_mutex);
    return m_values->avatarUrl;
}

// The title, the authorization text and the prize and level configurations are stored outside
// Values, so a load does not change them.
CStringUtf8 CMiniConfig::productTitle() const
{
    CMutexGuard guard(m_mutex);
    return m_productTitle;
}

void CMiniConfig::setProductTitle(const CStringUtf8& title)
{
    CMutexGuard guard(m_mutex);
    m_productTitle = title;
}

CStringUtf8 CMiniConfig::authText() const
{
    CMutexGuard guard(m_mutex);
    return m_authText;
}

void CMiniConfig::setAuthText(const CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    m_authText = text;
}

CPrizeConfig CMiniConfig::prizeConfig() const
{
    CMutexGuard guard(m_mutex);
    return m_prizeConfig;
}

void CMiniConfig::setPrizeConfig(const CPrizeConfig& config)
{
    CMutexGuard guard(m_mutex);
    m_prizeConfig = config;
}

CLevelsConfig CMiniConfig::levelsConfig() const
{
    CMutexGuard guard(m_mutex);
    return m_levelsConfig;
}

void CMiniConfig::setLevelsConfig(const CLevelsConfig& config)
{
    CMutexGuard guard(m_mutex);
    m_levelsConfig = config;
}

// --- derived answers ----------------------------------------------------------------------

std::vector<uint32_t> CMiniConfig::getAllowedSeatsForGameType(int32_t gameType) const
{
    CMutexGuard guard(m_mutex);
    // Without a specific game type, which 0 and '#' stand for here, the list is returned
    // unfiltered.
    if (gameType == 0 || gameType == '#')
    {
        return m_values->tableAllowedSeats;
    }
    CGameParameters parameters('H');
    // The parameters object serves only to learn the seat maximum of the game type; the other
    // arguments are the same for each type. With allowed seats 2, 6, 9 and a maximum of 8 the
    // answer is 2, 6.
    parameters.initBy(gameType, 'F', 100, 200, 0);
    const uint64_t maxSeats = parameters.maxPlayers();
    std::vector<uint32_t> seats;
    for (uint32_t count : m_values->tableAllowedSeats)
    {
        if (count <= maxSeats)
        {
            seats.push_back(count);
        }
    }
    return seats;
}

bool CMiniConfig::isChineseScoringMethodAllowed(int32_t potType) const
{
    CMutexGuard guard(m_mutex);
    const auto& methods = m_values->allowedChineseScoringMethods;
    return std::find(methods.begin(), methods.end(), potType) != methods.end();
}

int64_t CMiniConfig::addMoneyFrom(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const auto& limits = m_values->addMoneyLimits;
    // hasItem is asked before getItem, and a money type without limits gives 0. The limit and the
    // step below work alike.
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountFrom : 0;
}

int64_t CMiniConfig::addMoneyLimit(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const auto& limits = m_values->addMoneyLimits;
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountLimit : 0;
}

int64_t CMiniConfig::addMoneyStep(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const auto& limits = m_values->addMoneyLimits;
    return limits.hasItem(moneyType) ? limits.getItem(moneyType).amountStep : 0;
}

// Returns the first allowed value not below the wanted one, so the list must be ascending. With
// {10, 20, 50}, 15 gives 20 and 60 gives 50, the largest. An empty list allows the value itself.
uint32_t CMiniConfig::nearestAllowedValue(uint32_t value, const std::vector<uint32_t>& sortedValues)
{
    for (uint32_t allowed : sortedValues)
    {
        if (allowed >= value)
        {
            return allowed;
        }
    }
    return sortedValues.empty() ? value : sortedValues.back();
}

// --- endpoints and options ----------------------------------------------------------------

namespace
{
const CStringUtf8 kOptionPathToken("%option-path%");
} // namespace

// Accepts only letters before the first "://". Text that starts with the separator fails, and so
// does a relative path with a full address in its query, because of the characters in front.
bool CMiniConfig::hasUrlScheme(const CStringUtf8& text)
{
    const char* separator = text.find(CStringUtf8("://"));
    if (separator == text.end() || separator == text.begin())
    {
        return false;
    }
    for (const char* p = text.begin(); p != separator; ++p)
    {
        const char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
        {
            return false;
        }
    }
    return true;
}

// Joins with exactly one slash at the seam: "a/" and "/b" give "a/b", as do "a" and "b". A part of
// just "/" adds nothing, while an empty part adds a closing slash if there is none.
void CMiniConfig::appendUrlPath(CStringUtf8& url, const CStringUtf8& part)
{
    if (part == "/")
    {
        return;
    }
    if (part.startsWith("/"))
    {
        if (url.endsWith("/"))
        {
            url = CStringUtf8(url.begin(), url.end() - 1);
        }
    }
    else if (!url.endsWith("/"))
    {
        url += "/";
    }
    url += part;
}

// A path that is a full address wins over the base. Otherwise the path replaces the token in the
// base, or goes to its end when there is no token. Base "host/%option-path%/x" with path "a" gives
// "host/a/x", and the scheme is then put in front.
CStringUtf8 CMiniConfig::composeUrl(const CStringUtf8& base, const CStringUtf8& path)
{
    if (hasUrlScheme(path))
    {
        return path;
    }
    // A relative path has nothing to stand on without a base; callers take the empty text as no
    // address.
    if (base.empty())
    {
        return CStringUtf8();
    }
    CStringUtf8 result = base;
    CStringUtf8 suffix;
    const char* token = base.find(kOptionPathToken);
    if (token != base.end())
    {
        result = CStringUtf8(base.begin(), token);
        suffix = CStringUtf8(token + kOptionPathToken.size(), base.end());
    }
    appendUrlPath(result, path);
    // An empty suffix must be skipped, because appendUrlPath would add a slash for it.
    if (!suffix.empty())
    {
        appendUrlPath(result, suffix);
    }
    // Pages reached through these URLs carry the account and the cashier: never in clear.
    if (!hasUrlScheme(result))
    {
        result = "https://" + result;
    }
    return result;
}

// Draws between value and value + spread and rounds to the nearest whole number, halves away from
// zero: 12.5 becomes 13. Results outside int32 are clamped to its limits.
int32_t CMiniConfig::randomizeInterval(int32_t value, double spread, cdm::IRandomSource& source)
{
    const double drawn = cdm::randomInRange(value, value + spread, source);
    const double rounded = std::round(drawn);
    // Written as a negated comparison so that NaN also ends here and does not reach the cast.
    if (!(rounded >= static_cast<double>(INT32_MIN)))
    {
        return INT32_MIN;
    }
    if (rounded >= static_cast<double>(INT32_MAX))
    {
        return INT32_MAX;
    }
    return static_cast<int32_t>(rounded);
}

int32_t CMiniConfig::randomizeInterval(int32_t value, double spread)
{
    // Uses the C library source directly, regardless of what setRandomSource has installed.
    return randomizeInterval(value, spread, cdm::cLibraryRandomSource());
}

void CMiniConfig::setRandomSource(cdm::IRandomSource* source)
{
    CMutexGuard guard(m_mutex);
    // Null brings back the default source. Only the pointer is kept, so a source passed in must
    // live as long as it is installed.
    m_random = source != nullptr ? source : &cdm::cLibraryRandomSource();
}

// Varies just the four intervals named below and returns others unchanged. Reads m_random without
// locking, so the caller must hold m_mutex.
int32_t CMiniConfig::jitter(const CStringUtf8& option, int32_t value) const
{
    if (option != kTablesListUpdateInterval && option != kTournamentsListUpdateInterval &&
        option != kTournamentTablesUpdateInterval && option != kLobbyStatsUpdateInterval)
    {
        return value;
    }
    const double low = value;
    // Intervals only grow: 60 gives 60 to 75, and 10 gives 10 to 15. At 20 both rules give a
    // spread of 5, so there is no jump between them.
    const double spread = value > 20 ? 0.25 * low : 5.0;
    return randomizeInterval(value, spread, *m_random);
}

int32_t CMiniConfig::getUpdateInterval(const CStringUtf8& option, int32_t defaultValue) const
{
    CMutexGuard guard(m_mutex);
    // The default passes through jitter as well, so a missing option is still randomized.
    return jitter(option, m_values->customOptions.getIntValue(option, defaultValue));
}

int32_t CMiniConfig::getUpdateIntervalAttribute(const CStringUtf8& option, const CStringUtf8& attribute,
                                                int32_t defaultValue) const
{
    CMutexGuard guard(m_mutex);
    return jitter(option, m_values->customOptions.getIntAttribute(option, attribute, defaultValue));
}

// An option with an empty name means that none was found, because loading stores no nameless
// options.
CCustomOptionsConfig::Option CMiniConfig::findCustomOption(const CStringUtf8& name) const
{
    CMutexGuard guard(m_mutex);
    for (const CCustomOptionsConfig::Option& option : m_values->customOptions.options())
    {
        if (option.name == name)
        {
            return option;
        }
    }
    return CCustomOptionsConfig::Option();
}

CStringUtf8 CMiniConfig::getOptionValue(const CStringUtf8& option) const
{
    CMutexGuard guard(m_mutex);
    return m_values->customOptions.getValue(option);
}

std::vector<CMiniConfig::EndpointGroup> CMiniConfig::getEndpointGroups() const
{
    CMutexGuard guard(m_mutex);
    // The caller gets a copy, so changes to its probe states reach the live groups only through
    // the copyEndpointStates methods.
    return m_values->endpointGroups;
}

CMiniConfig::EndpointGroup CMiniConfig::getEndpointGroup(const CStringUtf8& type) const
{
    CMutexGuard guard(m_mutex);
    for (const EndpointGroup& group : m_values->endpointGroups)
    {
        if (group.type == type)
        {
            return group;
        }
    }
    return EndpointGroup();
}

CMiniConfig::EndpointGroup CMiniConfig::getEndpointGroupForOption(const CStringUtf8& option) const
{
    CMutexGuard guard(m_mutex);
    // The option's "endpoint" attribute names the group type. A missing option or attribute gives
    // an empty type and so an empty group. The called method locks m_mutex again on the same
    // thread.
    return getEndpointGroup(m_values->customOptions.getAttribute(option, "endpoint"));
}

// Prefers the first endpoint probed as reachable, then the first one not yet probed. If A failed,
// B is unprobed and C is reachable, C is chosen, and without C it is B. When all were probed and
// failed, the result is an empty endpoint.
CMiniConfig::Endpoint CMiniConfig::selectEndpoint(const CStringUtf8& type) const
{
    CMutexGuard guard(m_mutex);
    for (const EndpointGroup& group : m_values->endpointGroups)
    {
        if (group.type != type)
        {
            continue;
        }
        for (const Endpoint& endpoint : group.endpoints)
        {
            if (endpoint.probed && endpoint.reachable)
            {
                return endpoint;
            }
        }
        for (const Endpoint& endpoint : group.endpoints)
        {
            if (!endpoint.probed)
            {
                return endpoint;
            }
        }
        break;
    }
    return Endpoint();
}

CMiniConfig::Endpoint CMiniConfig::selectEndpointForOption(const CStringUtf8& option) const
{
    CMutexGuard guard(m_mutex);
    return selectEndpoint(m_values->customOptions.getAttribute(option, "endpoint"));
}

CStringUtf8 CMiniConfig::getEndpointGroupUrl(const CStringUtf8& type, bool requireReachable) const
{
    CMutexGuard guard(m_mutex);
    for (const EndpointGroup& group : m_values->endpointGroups)
    {
        if (group.type != type)
        {
            continue;
        }
        for (const Endpoint& endpoint : group.endpoints)
        {
            // Looks only at the reachable flag, not at probed. Without requireReachable the first
            // endpoint is taken whatever its state.
            if (!requireReachable || endpoint.reachable)
            {
                return endpoint.value;
            }
        }
        break;
    }
    return CStringUtf8();
}

std::vector<CMiniConfig::UrlPair> CMiniConfig::getEndpoints(const CStringUtf8& type) const
{
    CMutexGuard guard(m_mutex);
    std::vector<UrlPair> pairs;
    for (const EndpointGroup& group : m_values->endpointGroups)
    {
        if (group.type != type)
        {
            continue;
        }
        // Lists endpoints in their configured order without regard to probe states; the second
        // text of a pair is empty when no ping was set.
        for (const Endpoint& endpoint : group.endpoints)
        {
            pairs.emplace_back(endpoint.value, endpoint.ping);
        }
        break;
    }
    return pairs;
}

CStringUtf8 CMiniConfig::getEndpointUrl(const CStringUtf8& option, bool requireReachable) const
{
    CMutexGuard guard(m_mutex);
    const CStringUtf8 value = m_values->customOptions.getValue(option);
    // A full address in the option needs no endpoint group, so requireReachable has no effect on
    // it.
    if (hasUrlScheme(value))
    {
        return value;
    }
    const CStringUtf8 type = m_values->customOptions.getAttribute(option, "endpoint");
    // If no endpoint qualifies, the base is empty and composeUrl passes that on as an empty
    // result.
    return composeUrl(getEndpointGroupUrl(type, requireReachable), value);
}

std::vector<CMiniConfig::UrlPair> CMiniConfig::getEndpointUrls(const CStringUtf8& option) const
{
    CMutexGuard guard(m_mutex);
    const CStringUtf8 value = m_values->customOptions.getValue(option);
    if (hasUrlScheme(value))
    {
        // A full address forms the only pair, with no ping to go with it.
        return {UrlPair(value, CStringUtf8())};
    }
    std::vector<UrlPair> urls;
    for (const UrlPair& endpoint : getEndpoints(m_values->customOptions.getAttribute(option, "endpoint")))
    {
        CStringUtf8 url = composeUrl(endpoint.first, value);
        if (!url.empty())
        {
            // The ping is composed on the same base as the address. An empty ping therefore yields
            // the base itself, closed by a slash.
            urls.emplace_back(std::move(url), composeUrl(endpoint.first, endpoint.second));
        }
    }
    return urls;
}

CStringUtf8 CMiniConfig::getAvatarUrl() const
{
    CMutexGuard guard(m_mutex);
    // The "AvatarURL" option comes first, without asking for a reachable endpoint; the property
    // read at load is the fallback.
    const CStringUtf8 url = getEndpointUrl("AvatarURL", false);
    return url.empty() ? m_values->avatarUrl : url;
}

void CMiniConfig::copyEndpointState(const EndpointGroup& group, const Endpoint& endpoint)
{
    CMutexGuard guard(m_mutex);
    // Of the group only the type is used; the state comes from the endpoint passed beside it.
    copyState(m_values->endpointGroups, group.type, endpoint);
}

void CMiniConfig::copyEndpointStates(const EndpointGroup& group)
{
    // Holding the lock around the loop keeps other threads from seeing a group with half of its
    // states updated.
    CMutexGuard guard(m_mutex);
    for (const Endpoint& endpoint : group.endpoints)
    {
        copyEndpointState(group, endpoint);
    }
}

void CMiniConfig::copyEndpointStates(const std::vector<EndpointGroup>& groups)
{
    // Extends the same lock over all groups, so the states from one round of probing appear
    // together.
    CMutexGuard guard(m_mutex);
    for (const EndpointGroup& group : groups)
    {
        copyEndpointStates(group);
    }
}

void CMiniConfig::setEndpointState(const CStringUtf8& type, const CStringUtf8& value, bool probed,
                                   bool reachable)
{
    CMutexGuard guard(m_mutex);
    for (EndpointGroup& group : m_values->endpointGroups)
    {
        if (group.type != type)
        {
            continue;
        }
        for (Endpoint& endpoint : group.endpoints)
        {
            // Matches by type and value but not by ping, and goes on after a hit, so duplicates
            // are updated too. copyState, in contrast, needs the same ping and stops at its first
            // match.
            if (endpoint.value == value)
            {
                endpoint.probed = probed;
                endpoint.reachable = reachable;
            }
        }
    }
}

} // namespace Poker
