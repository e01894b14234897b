/*
 * Turns table records into the cell texts of the lobby's tables list and orders those records by a
 * chosen column. A column id is first mapped to a Column value, which then selects the cell text,
 * the sort key and the comparison rule. A field object built with a record converts to the text of
 * one cell, while one built with a direction works as a less-than test on two records. The
 * whole-list sort computes one key per table up front and reuses the same comparison, so both
 * routes give the same order. The shared searched nick supplies the text of the nick column.
 */
#include "utils/tableslistpresentationmanager.h"

#include "cdm/stores/ctablesstore.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <algorithm>
#include <array>

namespace Poker::utils
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace lobbylist;

// Shared by all fields: the nick cell shows this text instead of anything from the table record,
// so it reads the same in every row.
lum::base::CStringUtf8 TablesListPresentationManager::searchedNick;

// Strict less-than test: two items with equal names and equal ids give false both ways, as the
// standard sorts require. The id is consulted only on equal names and follows the same direction
// as the name.
bool ListPresentationManagerItemComparatorBase::compareByNameThenId() const
{
    const CStringUtf8 nameA = itemName(true);
    const CStringUtf8 nameB = itemName(false);
    if (nameA != nameB)
        return m_ascending ? nameA < nameB : nameB < nameA;
    const uint64_t idA = itemId(true);
    const uint64_t idB = itemId(false);
    return m_ascending ? idA < idB : idB < idA;
}

// The flag picks the side of the comparison, true for m_a and false for m_b; itemId uses it the
// same way.
CStringUtf8 TablesListPresentationManagerItemComparator::itemName(bool first) const
{
    return getStringMember(first ? m_a : m_b);
}

uint64_t TablesListPresentationManagerItemComparator::itemId(bool first) const
{
    return (first ? m_a : m_b).m_tableId;
}

namespace
{

lum::base::logging::CLogger s_tablesListLogger("Utils.Lists");

// Each flag is a separate bit of m_flags, so one table can carry several and each has to be tested
// with a bitwise and, not by equality.
constexpr uint32_t kTableFlagPrivate = 0x1;
constexpr uint32_t kTableFlagStraddle = 0x20;
constexpr uint32_t kTableFlagAnonymous = 0x40;
constexpr uint32_t kTableFlagFastFold = 0x100;
constexpr uint32_t kTableFlagAllInOrFold = 0x400;

// A new column needs its id in columnOf, a text in cellText and, to be sortable, a key in makeKey
// and a rule in compareKeys. Without the rule, compareKeys takes its default branch and the rows
// keep their order.
enum class Column
{
    Control,
    Nick,
    Id,
    Name,
    Stakes,
    UnitCost,
    Money,
    Players,
    Pot,
    Speed,
    Hhr,
    AvgPot,
    MinCash,
    MaxCash,
    AvgCash,
    Game,
    Waiting,
    UnitLimit,
    BuyIn,
    GamePot,
    Start,
    TimeToEnd,
    SubType,
    Style,
    Cards,
    Deals,
    Fee,
    PrizePool,
    GameLink,
    Unknown
};

// Looks the id up by a linear scan and gives Unknown for an id that is not in the table. Two ids
// may share a column: "pot" and "scoringMethod" both lead to Pot and so show and sort alike.
Column columnOf(const CStringUtf8& id)
{
    // The array size has to match the number of entries: too small does not compile, and too large
    // leaves trailing pairs with a null id that the scan would compare against.
    static const std::array<std::pair<const char*, Column>, 31> kColumns{{
        {"control", Column::Control},
        {"nick", Column::Nick},
        {"id", Column::Id},
        {"name", Column::Name},
        {"stakes", Column::Stakes},
        {"unit-cost", Column::UnitCost},
        {"money", Column::Money},
        {"players", Column::Players},
        {"pot", Column::Pot},
        {"scoringMethod", Column::Pot},
        {"speed", Column::Speed},
        {"hhr", Column::Hhr},
        {"avg-pot", Column::AvgPot},
        {"min_cash", Column::MinCash},
        {"max_cash", Column::MaxCash},
        {"avg_cash", Column::AvgCash},
        {"game", Column::Game},
        {"waiting", Column::Waiting},
        {"unit-limit", Column::UnitLimit},
        {"buy-in", Column::BuyIn},
        {"game-pot", Column::GamePot},
        {"start", Column::Start},
        {"time-to-end", Column::TimeToEnd},
        {"sub-type", Column::SubType},
        {"style", Column::Style},
        {"cards", Column::Cards},
        {"deals", Column::Deals},
        {"fee", Column::Fee},
        {"prizepool", Column::PrizePool},
        {"game-link", Column::GameLink},
        {"", Column::Unknown},
    }};
    for (const auto& entry : kColumns)
        if (id == entry.first)
            return entry.second;
    return Column::Unknown;
}

// Either way of resuming counts, automatic by player count or manual.
bool isResumed(const CTableInfo& t)
{
    return t.m_clubDoneAutoResumeByNumPlayers || t.m_clubDoneManualResume;
}

// Expects a normalised game type; the callers here pass the result of normalisedGameType.
bool isRummy(int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

// The range comes from the tables store by table id, not from the record. Without data sources or
// a store the result is a default-constructed range, so callers need no null check.
Poker::CTableBuyInRange buyInRange(const CTableInfo& t)
{
    const ILobbyDataSources* sources = lobbyDataSources();
    const cdm::CTablesStore* store = sources != nullptr ? sources->tablesStore() : nullptr;
    return store != nullptr ? store->getBuyInRange(t.m_tableId) : Poker::CTableBuyInRange();
}

// Minimum buy-in over the small stake as a 32-bit quotient; false for a stake of 0.
bool unitLimit(const CTableInfo& t, int64_t minBuyIn, int32_t& out)
{
    // Guards the division below. With a least buy-in of 2000 and a small blind of 50 the result is
    // 40; the division drops any remainder.
    if (t.m_smallBlind == 0)
        return false;
    out = static_cast<int32_t>(minBuyIn / t.m_smallBlind);
    return true;
}

// Seconds of play left (before rounding); false when the table has no limit left to show.
bool timeLeft(const CTableInfo& t, const CStringUtf8& serverNow, int64_t& left)
{
    // The limit is unsigned 64-bit, so it is capped before the cast; a larger value would
    // otherwise turn negative and read as no limit.
    left = static_cast<int64_t>(std::min<uint64_t>(t.m_playTimeLimit, INT64_MAX));
    if (left <= 0)
        return false;
    // Time is deducted only for a resumed table with a set stamp; any other table keeps its full
    // limit. With a limit of 3600 and a difference of 600 the result is 3000.
    if (isResumed(t) && tournamentinfo::isSetDateTime(t.m_clubResumeStamp))
    {
        try
        {
            left -= lum::base::timeDiff(serverNow, t.m_clubResumeStamp);
        }
        catch (const std::exception&)
        {
            LUM_LOG_WARN(s_tablesListLogger, "Unreadable resume stamp of table " +
                                                 CStringUtf8::fromUInt32(t.m_tableId) + ": " +
                                                 t.m_clubResumeStamp);
            // makeKey uses this value even when the function returns false, so an unreadable stamp
            // sorts like a table without a limit.
            left = 0;
            return false;
        }
    }
    // Exactly 0 still counts as time to show. A negative value is reported as false but stays in
    // the output, where the sort key picks it up.
    return left >= 0;
}

// What a rummy table plays for, as its buy-in dialog names it: a points table a point's worth (the
// big stake), a pool or deals table its entry (the least buy-in).
int64_t rummyStake(const CTableInfo& t)
{
    return normalisedGameType(t.m_gameType) == 'A' ? t.m_bigBlind : buyInRange(t).min;
}

CStringUtf8 gameText(const CTableInfo& t, const gui::CSkinLS& skin)
{
    // A mixed table with its own name shows that name as it stands; one without a name goes on to
    // the general text for its type.
    if (t.m_gameType == '#' && !t.m_mixedGameTypeName.empty())
        return t.m_mixedGameTypeName;
    const int32_t type = normalisedGameType(t.m_gameType);
    return skinTextOr(skin, "common-string.table-game." + gameTypeKey(type), gameTypeText(type));
}

CStringUtf8 gamePotText(const CTableInfo& t, const gui::CSkinLS& skin)
{
    // The same rule as in gameText, needed here because the combined game and pot key below knows
    // nothing of a table's own mixed name.
    if (t.m_gameType == '#' && !t.m_mixedGameTypeName.empty())
        return t.m_mixedGameTypeName;
    const int32_t type = normalisedGameType(t.m_gameType);
    // These types show the game alone, without a pot type.
    if (type == '#' || isOpenFaceChinese(type))
        return gameText(t, skin);
    const CStringUtf8 key =
        "common-string.table-game-pot." + gameTypeKey(type) + "." + potTypeKey(t.m_potType);
    // A skin text for the exact game and pot pair wins; only when the skin lacks it is the text
    // assembled from the two separate names, with the skin's format or "%1 %2".
    if (skin.hasText(key))
        return skin.getText(key);
    return formatPlaceholders(skinTextOr(skin, "common-string.table-game-pot-fmt", "%1 %2"),
                              gameTypeText(type), potTypeText(t.m_potType));
}

CStringUtf8 subTypeText(const CTableInfo& t, const gui::CSkinLS& skin)
{
    CStringUtf8 text;
    // Appends one part if its condition holds and the skin has a non-empty text for it. The
    // separator goes in only when something is already there, so a skipped part leaves no stray
    // comma: with anonymous and private set, the result is the two texts joined by one ", ".
    auto add = [&](bool condition, const char* key)
    {
        if (!condition || !skin.hasText(key))
            return;
        const CStringUtf8 part = skin.getText(key);
        if (part.empty())
            return;
        if (!text.empty())
            text += ", ";
        text += part;
    };
    add((t.m_flags & kTableFlagAnonymous) != 0, "common-string.table-sub-type-anonymous");
    // '_' is the mode value that adds no part.
    add(t.m_runItTwiceMode != '_', "common-string.table-sub-type-rit");
    add((t.m_flags & kTableFlagStraddle) != 0, "common-string.table-sub-type-straddle");
    add((t.m_flags & kTableFlagAllInOrFold) != 0, "common-string.table-sub-type-all-in-or-fold");
    add((t.m_flags & kTableFlagPrivate) != 0, "common-string.table-sub-type-private");
    return text;
}

// Shows a start only for a resumed table whose stamp is set; both conditions are needed, since the
// flags alone do not give a time to format.
CStringUtf8 startText(const CTableInfo& t, const gui::CSkinLS& skin)
{
    if (isResumed(t) && tournamentinfo::isSetDateTime(t.m_clubResumeStamp))
        return skin.formatDateTimeSpecial(t.m_clubResumeStamp);
    return lobbylist::noneValue(skin);
}

// Expects a real table and a known column; the conversion operator deals with the control and nick
// columns, a zero table id and unknown ids before calling this.
CStringUtf8 cellText(const CTableInfo& t, Column column, const gui::CSkinLS& skin)
{
    const int32_t type = normalisedGameType(t.m_gameType);
    const int32_t mt = t.m_moneyType;
    switch (column)
    {
    case Column::Name:
        return t.m_name;
    case Column::Stakes:
        // The special cases come before the general small/big pair because they show a single
        // amount. A rummy table shows its point value or entry, as chosen by rummyStake, and the
        // format key follows the same split on 'A'.
        if (isRummy(type))
            return formatPlaceholders(skinTextOr(skin,
                                                 type == 'A' ? "common-string.table-stakes-rummy-point-fmt"
                                                             : "common-string.table-stakes-rummy-entry-fmt",
                                                 "%1"),
                                      amount(rummyStake(t), mt));
        if (isChinesePoker(type))
            return formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt-ext"),
                                      amount(t.m_smallBlind, mt));
        // This test reads the record's raw game type, unlike the two above, which use the
        // normalised one.
        if (t.m_gameType == 'K')
            return formatPlaceholders(skin.getText("common-string.table-stakes-ante-only-fmt"),
                                      amount(t.m_smallBlind, mt));
        return formatPlaceholders(skin.getText("common-string.table-stakes-fmt"), amount(t.m_smallBlind, mt),
                                  amount(t.m_bigBlind, mt));
    case Column::Players:
        // Fast-fold tables and tables with a non-zero m_tour show just the player count; the
        // others show players and seats.
        if ((t.m_flags & kTableFlagFastFold) != 0 || t.m_tour != 0)
            return CStringUtf8::fromUInt64(t.m_plrs);
        return formatPlaceholders(skin.getText("common-string.table-players-fmt"),
                                  CStringUtf8::fromUInt64(t.m_plrs), CStringUtf8::fromUInt64(t.m_seats));
    case Column::Pot:
        // A skin may give Chinese and mixed games their own pot wording. Without it, mixed and
        // open-face games show the none text, while other Chinese games fall through to the
        // ordinary pot type.
        if (isChinesePoker(type) && skin.hasText("gt-chinese.potType"))
            return skin.getText("gt-chinese.potType");
        if (type == '#' && skin.hasText("gt-mixed.potType"))
            return skin.getText("gt-mixed.potType");
        if (type == '#' || isOpenFaceChinese(type))
            return lobbylist::noneValue(skin);
        return potTypeText(t.m_potType);
    case Column::Speed:
        return speedText(t.m_speed);
    case Column::Hhr:
        return CStringUtf8::fromUInt32(t.m_hhr);
    case Column::AvgPot:
        return amount(t.m_avgPot, mt);
    case Column::MinCash:
        return amount(t.m_minCash, mt);
    case Column::MaxCash:
        return amount(t.m_maxCash, mt);
    case Column::AvgCash:
        return amount(t.m_avgCash, mt);
    case Column::Game:
        return gameText(t, skin);
    case Column::Waiting:
        // An empty waiting list leaves the cell blank rather than showing 0.
        return t.m_numAwaitingPlrs == 0 ? CStringUtf8() : CStringUtf8::fromUInt32(t.m_numAwaitingPlrs);
    case Column::UnitCost:
        return formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt"),
                                  amount(t.m_smallBlind, mt));
    case Column::UnitLimit:
    {
        int32_t limit = 0;
        // A small blind of 0 has no quotient, so the none text stands in for it.
        if (!unitLimit(t, buyInRange(t).min, limit))
            return lobbylist::noneValue(skin);
        return CStringUtf8::fromInt32(limit);
    }
    case Column::BuyIn:
    {
        const Poker::CTableBuyInRange range = buyInRange(t);
        return formatPlaceholders(skinTextOr(skin, "common-string.table-buy-in-fmt", "%1/%2"),
                                  amount(range.min, mt), amount(range.max, mt));
    }
    case Column::GamePot:
        return gamePotText(t, skin);
    case Column::Start:
        return startText(t, skin);
    case Column::TimeToEnd:
    {
        int64_t left = 0;
        if (!timeLeft(t, serverNowAsString(), left))
            return lobbylist::noneValue(skin);
        // Capped before narrowing to int, so a very long limit shows as the largest int instead of
        // wrapping to a wrong or negative number.
        const int seconds = static_cast<int>(std::min<int64_t>(left, INT32_MAX));
        return formatTimePeriod(skin, roundPeriodForDisplay(seconds), false);
    }
    case Column::SubType:
        return subTypeText(t, skin);
    case Column::Cards:
        return isRummy(type) ? CStringUtf8::fromUInt64(t.m_rummyCardsOnHand) : CStringUtf8("0");
    case Column::Deals:
        return isRummy(type) ? CStringUtf8::fromUInt64(t.m_rummyNumDeals) : CStringUtf8("0");
    case Column::Fee:
        // The fee is the least buy-in, the same amount that rummyStake gives for a rummy table
        // whose type is not 'A'.
        return amount(buyInRange(t).min, mt);
    case Column::PrizePool:
        return amount(t.m_rummyPrizePool, mt);
    case Column::Money:
    case Column::Style:
    case Column::GameLink:
    case Column::Control:
        return CStringUtf8();
    case Column::Nick:
    case Column::Id:
    case Column::Unknown:
        break;
    }
    return CStringUtf8();
}

// The sort keys of one table for one column, computed once.
struct CTableKey
{
    // Points at the caller's record, which has to outlive the key; compareKeys also reads names,
    // ids, players and seats through it.
    const CTableInfo* table = nullptr;
    // The meaning of the number and text slots depends on the column: compareKeys reads just the
    // slots that makeKey fills for that same column. Unfilled slots keep their defaults.
    int64_t n0 = 0;
    int64_t n1 = 0;
    CStringUtf8 s0;
    CStringUtf8 s1;
    CStringUtf8 s2;
};

// Collects what is costly to look up or format, such as skin texts and buy-in ranges. Id, Name and
// Players need no slot because compareKeys takes them straight from the record. The server time is
// passed in so that all keys of one sort are measured from the same moment.
CTableKey makeKey(const CTableInfo& t, Column column, const gui::CSkinLS& skin, const CStringUtf8& serverNow)
{
    CTableKey key;
    key.table = &t;
    switch (column)
    {
    case Column::Money:
        key.s0 = moneyTypeText(t.m_moneyType);
        break;
    case Column::Pot:
        key.s0 = normalisedGameType(t.m_gameType) == '#'
                     ? (skin.hasText("gt-mixed.potType") ? skin.getText("gt-mixed.potType") : CStringUtf8())
                     : potTypeText(t.m_potType);
        break;
    case Column::Speed:
        key.s0 = speedText(t.m_speed);
        break;
    case Column::Hhr:
        key.n0 = t.m_hhr;
        break;
    case Column::AvgPot:
        key.n0 = t.m_avgPot;
        break;
    case Column::MinCash:
        key.n0 = t.m_minCash;
        break;
    case Column::MaxCash:
        key.n0 = t.m_maxCash;
        break;
    case Column::AvgCash:
        key.n0 = t.m_avgCash;
        break;
    case Column::Game:
        key.s0 = gameTypeText(normalisedGameType(t.m_gameType));
        break;
    case Column::Waiting:
        key.n0 = t.m_numAwaitingPlrs;
        break;
    case Column::Stakes:
    case Column::UnitCost:
        // Only the Stakes column swaps in the rummy stake; UnitCost uses the small blind for every
        // game.
        key.n0 = isRummy(normalisedGameType(t.m_gameType)) && column == Column::Stakes ? rummyStake(t)
                                                                                       : t.m_smallBlind;
        break;
    case Column::UnitLimit:
    {
        int32_t limit = 0;
        // A table without a quotient gets 0 and so ties with tables whose quotient is 0.
        key.n0 = unitLimit(t, buyInRange(t).min, limit) ? limit : 0;
        break;
    }
    case Column::BuyIn:
    {
        const Poker::CTableBuyInRange range = buyInRange(t);
        // The least buy-in decides and the greatest breaks ties: 100/500 comes before 100/1000
        // when ascending.
        key.n0 = range.min;
        key.n1 = range.max;
        break;
    }
    case Column::GamePot:
        key.s0 = gameTypeText(normalisedGameType(t.m_gameType));
        key.s1 = potTypeText(t.m_potType);
        // The shown text is the last resort, which separates mixed tables with the same type and
        // pot but different names of their own.
        key.s2 = gamePotText(t, skin);
        break;
    case Column::Start:
        // The "start" cell of a table that is not resumed is always the none text: those tie.
        key.n0 = isResumed(t) ? 0 : 1;
        key.s0 = key.n0 == 0 ? t.m_clubResumeStamp : CStringUtf8();
        break;
    case Column::TimeToEnd:
        // The return value is not needed: the number left behind is the key. Tables without a
        // limit get 0 and those past their limit a negative number, so both come ahead of tables
        // with time remaining.
        timeLeft(t, serverNow, key.n0);
        break;
    case Column::SubType:
        key.s0 = subTypeText(t, skin);
        break;
    case Column::Style:
        key.s0 = styleLabel(t.m_style);
        break;
    default:
        break;
    }
    return key;
}

// Common tie-breaker: table ids settle equal names, and the given direction applies to both.
int compareNameThenId(const CTableInfo& a, const CTableInfo& b, bool ascending)
{
    const int c = compareByDirection(a.m_name, b.m_name, ascending);
    return c != 0 ? c : compareByDirection(a.m_tableId, b.m_tableId, ascending);
}

// -1 when a sorts first, 1 when b does, 0 for rows the column leaves equal.
int compareKeys(Column column, bool asc, const CTableKey& ka, const CTableKey& kb)
{
    const CTableInfo& a = *ka.table;
    const CTableInfo& b = *kb.table;
    int c = 0;
    switch (column)
    {
    case Column::Id:
        return compareByDirection(a.m_tableId, b.m_tableId, asc);
    case Column::Name:
        // Nothing to compare here; the shared name and id comparison at the end does the whole
        // job.
        break;
    case Column::Stakes:
    case Column::UnitCost:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) != 0)
            return c;
        // Within equal stakes, fuller and then larger tables come first whichever direction is
        // chosen, because these two comparisons have a fixed direction.
        if ((c = compareByDirection(a.m_plrs, b.m_plrs, false)) != 0)
            return c;
        if ((c = compareByDirection(a.m_seats, b.m_seats, false)) != 0)
            return c;
        break;
    case Column::Players:
        if ((c = compareByDirection(a.m_plrs, b.m_plrs, asc)) != 0)
            return c;
        // The player counts are equal at this point, so testing one side covers both. Empty tables
        // are split by small blind first and seats second, occupied ones the other way round. The
        // small blind runs against the chosen direction: when ascending, an empty table with a
        // blind of 100 precedes an empty one with 50.
        if (a.m_plrs == 0)
        {
            if ((c = compareByDirection(a.m_smallBlind, b.m_smallBlind, !asc)) != 0)
                return c;
            if ((c = compareByDirection(a.m_seats, b.m_seats, asc)) != 0)
                return c;
        }
        else
        {
            if ((c = compareByDirection(a.m_seats, b.m_seats, asc)) != 0)
                return c;
            if ((c = compareByDirection(a.m_smallBlind, b.m_smallBlind, !asc)) != 0)
                return c;
        }
        break;
    case Column::Money:
    case Column::Pot:
    case Column::Speed:
    case Column::Game:
    case Column::SubType:
    case Column::Style:
        if ((c = compareByDirection(ka.s0, kb.s0, asc)) != 0)
            return c;
        break;
    case Column::Hhr:
    case Column::AvgPot:
    case Column::MinCash:
    case Column::MaxCash:
    case Column::AvgCash:
    case Column::Waiting:
    case Column::UnitLimit:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) != 0)
            return c;
        break;
    case Column::BuyIn:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) != 0 ||
            (c = compareByDirection(ka.n1, kb.n1, asc)) != 0)
            return c;
        break;
    case Column::GamePot:
        if ((c = compareByDirection(ka.s0, kb.s0, asc)) != 0 ||
            (c = compareByDirection(ka.s1, kb.s1, asc)) != 0 ||
            (c = compareByDirection(ka.s2, kb.s2, asc)) != 0)
            return c;
        break;
    case Column::Start:
        // Resumed tables, with a key of 0, precede the rest in either direction, and their stamps
        // then compare as text. The chosen direction reaches only the name and id tie-breaker.
        if ((c = compareAscending(ka.n0, kb.n0)) != 0)
            return c;
        if ((c = compareAscending(ka.s0, kb.s0)) != 0)
            return c;
        break;
    case Column::TimeToEnd:
        // Returns without the name and id tie-breaker, so equal times stay equal and a stable sort
        // keeps their previous order. The direction plays no part.
        return compareAscending(ka.n0, kb.n0);
    default:
        // Columns without a rule, such as Cards, Deals, Fee and PrizePool, make all rows equal, so
        // a stable sort leaves the list as it was.
        return 0;
    }
    return compareNameThenId(a, b, asc);
}

} // namespace

// Builds the cell form, meant for conversion to text. Record, column and skin are kept as pointers
// and have to stay alive until the conversion.
TablesListPresentationManagerItemField::TablesListPresentationManagerItemField(const CTableInfo* table,
                                                                               const CStringUtf8* column,
                                                                               const gui::CSkinLS* skin)
    : m_ti(table), m_column(column), m_flag(true), m_skin(skin)
{
}

// Builds the comparator form: there is no record, and the flag holds the direction. The server
// time is read once here, so that time keys do not shift between comparisons of one sort, which
// would break the consistent order a sort relies on.
TablesListPresentationManagerItemField::TablesListPresentationManagerItemField(const CStringUtf8* column,
                                                                               bool ascending,
                                                                               const gui::CSkinLS* skin)
    : m_ti(nullptr), m_column(column), m_flag(ascending), m_skin(skin), m_serverNow(serverNowAsString())
{
}

TablesListPresentationManagerItemField::operator CStringUtf8() const
{
    // The comparator form has no record, so converting it to text ends here with a log entry and
    // an empty text.
    if (m_ti == nullptr || m_column == nullptr || m_skin == nullptr)
    {
        LUM_LOG_ERROR(s_tablesListLogger, "A tables list cell without a record, column or skin");
        return CStringUtf8();
    }
    const Column column = columnOf(*m_column);
    if (column == Column::Control)
        return CStringUtf8();
    // Handled before the table id check because the nick does not depend on the table: a row with
    // id 0 still shows it. The marker "#no_nick#" is replaced by the skin's not-found message.
    if (column == Column::Nick)
        return TablesListPresentationManager::searchedNick == "#no_nick#"
                   ? m_skin->getText("dlg.player-search.not-found")
                   : TablesListPresentationManager::searchedNick;
    // A row with table id 0 shows the none text in the remaining columns, even for an unknown
    // column id, as this test comes first.
    if (m_ti->m_tableId == 0)
        return lobbylist::noneValue(*m_skin);
    if (column == Column::Unknown || column == Column::Id)
    {
        // Keyed by column id, so that the warning is tied to the column and not to each cell
        // drawn.
        if (firstReportOf("tables:" + *m_column))
            LUM_LOG_WARN(s_tablesListLogger, "No cell text for the tables list column \"" + *m_column + "\"");
        return CStringUtf8();
    }
    return cellText(*m_ti, column, *m_skin);
}

// Builds both keys anew for each call, which is costly for long lists; the static sort builds each
// key once instead. With a missing column or skin every pair counts as equal.
bool TablesListPresentationManagerItemField::operator()(const CTableInfo& a, const CTableInfo& b) const
{
    if (m_column == nullptr || m_skin == nullptr)
        return false;
    const Column column = columnOf(*m_column);
    const CTableKey ka = makeKey(a, column, *m_skin, m_serverNow);
    const CTableKey kb = makeKey(b, column, *m_skin, m_serverNow);
    return compareKeys(column, m_flag, ka, kb) < 0;
}

// Reorders the pointers in place and leaves the records untouched. Each pointer has to be
// non-null, since its record is dereferenced for the key.
void TablesListPresentationManager::sort(std::vector<const CTableInfo*>& tables, const CStringUtf8& columnId,
                                         bool ascending, const gui::CSkinLS& skin)
{
    const Column column = columnOf(columnId);
    // These columns have no order, so the list is left alone before any key is computed.
    if (column == Column::Unknown || column == Column::Control || column == Column::Nick)
        return;
    const CStringUtf8 serverNow = serverNowAsString();
    std::vector<CTableKey> keys;
    keys.reserve(tables.size());
    for (const CTableInfo* t : tables)
        keys.push_back(makeKey(*t, column, skin, serverNow));
    // Stability matters because compareKeys can return 0 for different tables; such rows keep
    // their relative order.
    std::stable_sort(keys.begin(), keys.end(),
                     [column, ascending](const CTableKey& a, const CTableKey& b)
                     { return compareKeys(column, ascending, a, b) < 0; });
    // Writing back is safe to do in one pass, because the keys hold their own copies of the
    // pointers and there is exactly one key per entry.
    for (size_t i = 0; i < keys.size(); ++i)
        tables[i] = keys[i].table;
}

} // namespace Poker::utils
