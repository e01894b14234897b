/*
 * Turns tournament records into the cell texts and the row order of a sortable list. A column id
 * is first mapped to an enum value, which then selects either the text to show or the sort key to
 * build. Comparing a single pair and sorting a whole list share the same key builder and key
 * comparison, so both give the same order. Texts come from the skin, in several places with a
 * built-in fallback, and an optional map of extended records supplies better prize data.
 */
#include "utils/tournamentslistpresentationmanager.h"

#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/tournament/ctournamentinfoex.h"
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

CStringUtf8 TournamentsListPresentationManagerItemComparator::itemName(bool first) const
{
    return getStringMember(first ? m_a : m_b, m_nameFlag);
}

uint64_t TournamentsListPresentationManagerItemComparator::itemId(bool first) const
{
    return (first ? m_a : m_b).m_id;
}

namespace
{

lum::base::logging::CLogger s_tournamentsListLogger("Utils.Lists");

enum class TournamentColumn
{
    Control,
    Money,
    TournamentId,
    Tournament,
    State,
    GameType,
    Speed,
    Prize,
    Players,
    BuyIn,
    Start,
    Style,
    Unknown
};

TournamentColumn tournamentColumnOf(const CStringUtf8& id)
{
    // The array size is written out, so a new column has to raise it together with its entry; a
    // size larger than the list would leave trailing entries with a null name.
    static const std::array<std::pair<const char*, TournamentColumn>, 12> kColumns{{
        {"control", TournamentColumn::Control},
        {"money", TournamentColumn::Money},
        {"tournamentId", TournamentColumn::TournamentId},
        {"tournament", TournamentColumn::Tournament},
        {"state", TournamentColumn::State},
        {"game-type", TournamentColumn::GameType},
        {"speed", TournamentColumn::Speed},
        {"prize", TournamentColumn::Prize},
        {"players", TournamentColumn::Players},
        {"buy-in", TournamentColumn::BuyIn},
        {"start", TournamentColumn::Start},
        {"style", TournamentColumn::Style},
    }};
    for (const auto& entry : kColumns)
        if (id == entry.first)
            return entry.second;
    return TournamentColumn::Unknown;
}

// A record that is itself extended wins over the map entry with its id. The result points into the
// record or the map, so it is valid only as long as they are, and it is null when neither has
// extended data.
const CTournamentInfoEx* extendedOf(const CTournamentInfo& u, const TournamentInfoExMap* extended)
{
    if (const auto* ex = dynamic_cast<const CTournamentInfoEx*>(&u))
        return ex;
    if (extended == nullptr)
        return nullptr;
    const auto it = extended->find(u.m_id);
    return it != extended->end() ? &it->second : nullptr;
}

// The "prize" pool and its money type.
std::pair<int64_t, int32_t> prizeOf(const CTournamentInfo& u, const TournamentInfoExMap* extended)
{
    // Pool and money type are taken from the same record, so an amount is not paired with the
    // money type of the other one.
    if (const CTournamentInfoEx* ex = extendedOf(u, extended))
        return {ex->prizePool(), ex->m_moneyType};
    return {u.prizePool(), u.m_moneyType};
}

// Buy-in, fee and bounty that share the tournament's money type, summed; the amounts of
// another type are kept apart.
struct CBuyInParts
{
    int64_t sameType = 0;
    int64_t otherFee = 0;
    int64_t otherBounty = 0;
};

// Without the buy-in, sameType holds just the fee and bounty, for texts that show the buy-in
// separately. With buy-in 1000, fee 100 and bounty 200 of one type it is 1300, or 300 without the
// buy-in. If the bounty has another type, it is 1100 and otherBounty is 200.
CBuyInParts buyInParts(const CTournamentInfo& u, bool withBuyIn)
{
    CBuyInParts parts;
    parts.sameType = withBuyIn ? u.m_buyIn : 0;
    if (entryFeeMoneyType(u) == u.m_moneyType)
        parts.sameType += u.m_fee;
    else
        parts.otherFee = u.m_fee;
    if (u.m_bnty_MoneyType == u.m_moneyType)
        parts.sameType += u.m_bnty_knockoutValue;
    else
        parts.otherBounty = u.m_bnty_knockoutValue;
    return parts;
}

CStringUtf8 partsText(const CTournamentInfo& u, const CBuyInParts& parts)
{
    // The first part is written even when it is 0, so the text cannot begin with a plus sign; the
    // parts of other money types appear only when they are not 0.
    CStringUtf8 text = amount(parts.sameType, u.m_moneyType);
    if (parts.otherFee != 0)
        text += " + " + amount(parts.otherFee, entryFeeMoneyType(u));
    if (parts.otherBounty != 0)
        text += " + " + amount(parts.otherBounty, u.m_bnty_MoneyType);
    return text;
}

CStringUtf8 gameTypeCell(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    // A mix with its own name shows that name; one without falls through to the general text for
    // '#'.
    if (u.m_gameType == '#' && !u.m_mixedGameTypeName.empty())
        return u.m_mixedGameTypeName;
    const int32_t type = normalisedGameType(u.m_gameType);
    // These games are shown without a pot type, so they use a separate group of skin keys that has
    // no pot part.
    if (type == '#' || isOpenFaceChinese(type))
        return skinTextOr(skin, "common-string.tournament-game." + gameTypeKey(type), gameTypeText(type));
    const CStringUtf8 key =
        "common-string.tournament-game-pot." + gameTypeKey(type) + "." + potTypeKey(u.m_potType);
    if (skin.hasText(key))
        return skin.getText(key);
    return gameTypeText(type) + " " + potTypeText(u.m_potType);
}

CStringUtf8 startCell(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    // The order of the tests matters: a cancelled 'G' tournament still shows its type text, while
    // a cancelled 'M' one shows the none value instead of the manual start text.
    if (u.m_tournamentType == 'G')
        return tournamentTypeConverter().findByValue('G').text;
    if (u.m_state == 'C')
        return noneValue(skin);
    if (u.m_tournamentType == 'M')
        return skin.getText("dlg.tournament-lobby.manual-start");
    return skin.formatDateTimeSpecial(u.m_start);
}

int finishedRank(int32_t state)
{
    return state == 'C' ? 2 : state == 'D' ? 1 : 0;
}

// Sort values of one tournament, whose meaning depends on the column. Fields that a column does
// not fill keep their defaults and so compare equal. The tournament pointer is not owned; the
// record must outlive the key.
struct CTournamentKey
{
    const CTournamentInfo* tournament = nullptr;
    int64_t n0 = 0;
    int64_t n1 = 0;
    int64_t n2 = 0;
    int64_t n3 = 0;
    CStringUtf8 s0;
    CStringUtf8 s1;
};

// Must stay in step with compareTournamentKeys, which reads the fields set here for the same
// column. The id and name columns set none, because the comparison takes those straight from the
// record.
CTournamentKey makeTournamentKey(const CTournamentInfo& u, TournamentColumn column, const gui::CSkinLS& skin,
                                 const TournamentInfoExMap* extended, bool groupByState)
{
    CTournamentKey key;
    key.tournament = &u;
    switch (column)
    {
    case TournamentColumn::State:
        // Built from the text the cell shows, so the order of states follows the skin's wording,
        // not the state letters.
        key.s0 = TournamentsListPresentationManager::stateText(u, skin, "pokerformatter.tournament-state.");
        break;
    case TournamentColumn::GameType:
    {
        const int32_t type = normalisedGameType(u.m_gameType);
        key.s0 = gameTypeText(type);
        if (type != '#' && !isOpenFaceChinese(type))
            key.s1 = potTypeText(u.m_potType);
        break;
    }
    case TournamentColumn::Speed:
        key.n0 = u.m_lvlTime;
        break;
    case TournamentColumn::Prize:
        key.n0 = prizeOf(u, extended).first;
        break;
    case TournamentColumn::Money:
        key.s0 = moneyTypeText(u.m_moneyType);
        break;
    case TournamentColumn::Players:
        key.n0 = u.m_numPlayersRegistered;
        // The maximum counts only for type 'G', the one type whose cell shows it; for the others a
        // difference in it must not affect the order.
        key.n1 = u.m_tournamentType == 'G' ? u.m_maxPl : 0;
        break;
    case TournamentColumn::BuyIn:
    {
        const CBuyInParts parts = buyInParts(u, true);
        // The money type comes first, so amounts are compared with each other only within one
        // type.
        key.n0 = u.m_moneyType;
        key.n1 = parts.sameType;
        key.n2 = parts.otherFee;
        key.n3 = parts.otherBounty;
        break;
    }
    case TournamentColumn::Start:
        // Starts are compared as text. Cancelled tournaments other than type 'G' share the none
        // value their cells show, so their stored start does not order them.
        key.s0 = u.m_tournamentType == 'G' ? CStringUtf8() : u.m_state == 'C' ? noneValue(skin) : u.m_start;
        // Ascending order puts state 'R' first, then 'A' and 'G', then the rest. As part of the
        // key, these groups reverse when the direction does.
        if (groupByState)
            key.n0 = u.m_state == 'R' ? 0 : (u.m_state == 'A' || u.m_state == 'G') ? 1 : 2;
        else
            key.n0 = u.m_club != 0 && u.m_tournamentType != 'S' ? 1 : 0;
        break;
    case TournamentColumn::Style:
        key.s0 = styleLabel(u.m_style);
        break;
    default:
        break;
    }
    return key;
}

// Negative when a goes first, positive when b does. Both keys must have been built for the column
// passed here.
int compareTournamentKeys(TournamentColumn column, bool asc, const CTournamentKey& ka,
                          const CTournamentKey& kb)
{
    const CTournamentInfo& a = *ka.tournament;
    const CTournamentInfo& b = *kb.tournament;
    if (column == TournamentColumn::Unknown || column == TournamentColumn::Control)
        return 0;
    int c = 0;
    // Finished tournaments stay at the end in either direction: with prizes descending, a
    // cancelled tournament of 5000 still follows an open one of 100. The state column is exempt
    // because there the direction has to apply to the states themselves.
    if (column != TournamentColumn::State &&
        (c = compareAscending(finishedRank(a.m_state), finishedRank(b.m_state))) != 0)
        return c;
    switch (column)
    {
    case TournamentColumn::TournamentId:
        return compareByDirection(a.m_id, b.m_id, asc);
    case TournamentColumn::Tournament:
        // Goes straight to the name comparison below.
        break;
    case TournamentColumn::State:
    case TournamentColumn::Money:
    case TournamentColumn::Style:
        c = compareByDirection(ka.s0, kb.s0, asc);
        break;
    case TournamentColumn::GameType:
        if ((c = compareByDirection(ka.s0, kb.s0, asc)) == 0)
            c = compareByDirection(ka.s1, kb.s1, asc);
        break;
    case TournamentColumn::Speed:
    case TournamentColumn::Prize:
        c = compareByDirection(ka.n0, kb.n0, asc);
        break;
    case TournamentColumn::Players:
    case TournamentColumn::BuyIn:
        // Each later field decides only when the earlier ones are equal. For players n2 and n3 are
        // both 0, so the count and the maximum settle it.
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) == 0 &&
            (c = compareByDirection(ka.n1, kb.n1, asc)) == 0 &&
            (c = compareByDirection(ka.n2, kb.n2, asc)) == 0)
            c = compareByDirection(ka.n3, kb.n3, asc);
        break;
    case TournamentColumn::Start:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) == 0)
            c = compareByDirection(ka.s0, kb.s0, asc);
        break;
    default:
        return 0;
    }
    if (c != 0)
        return c;
    // Rows equal in the column are ordered by name and then by id, in the chosen direction, so
    // tournaments with different ids do not tie.
    if ((c = compareByDirection(a.m_name, b.m_name, asc)) != 0)
        return c;
    return compareByDirection(a.m_id, b.m_id, asc);
}

} // namespace

int compareTournamentStates(const CTournamentInfo& a, const CTournamentInfo& b)
{
    return compareAscending(finishedRank(a.m_state), finishedRank(b.m_state));
}

// The cell form. Record, column, skin and map are kept as pointers and not copied, so they must
// outlive this object; the address of a temporary column string would dangle.
TournamentsListPresentationManagerItemField::TournamentsListPresentationManagerItemField(
    const CTournamentInfo* tournament, const CStringUtf8* column, const gui::CSkinLS* skin,
    const TournamentInfoExMap* extended, bool nameFlag)
    : m_ti(tournament), m_extended(extended), m_column(column), m_flag(true), m_skin(skin),
      m_groupByState(false), m_nameFlag(nameFlag)
{
}

// The sort form. It has no record, so converting it to text logs an error and gives an empty
// string.
TournamentsListPresentationManagerItemField::TournamentsListPresentationManagerItemField(
    const CStringUtf8* column, bool ascending, const gui::CSkinLS* skin, bool groupByState,
    const TournamentInfoExMap* extended)
    : m_ti(nullptr), m_extended(extended), m_column(column), m_flag(ascending), m_skin(skin),
      m_groupByState(groupByState), m_nameFlag(false)
{
}

CStringUtf8 TournamentsListPresentationManager::stateText(const CTournamentInfo& u, const gui::CSkinLS& skin,
                                                          const CStringUtf8& prefix)
{
    // Late registration is not a state of its own but state 'R' with a flag, so it has to be
    // caught before the converter looks up the plain state text.
    if (u.m_state == 'R' && u.hasFlag(tournamentinfo::kFlagLateRegistration))
        return skinTextOr(skin, prefix + "late-registration",
                          skin.getText("pokerformatter.late-registration"));
    const CValueTextItem item = tournamentStateConverter().findByValue(u.m_state);
    const CStringUtf8 key = prefix + item.key;
    // The built-in text is passed as a placeholder value, so a skin's pattern can include it in
    // its own wording.
    if (skin.hasText(key))
        return formatPlaceholders(skin.getText(key), item.text);
    return item.text;
}

bool TournamentsListPresentationManager::buyInWithFeeText(
    const TournamentsListPresentationManagerItemField& field, const CTournamentInfo& u,
    const CStringUtf8& patternKey, CStringUtf8& text)
{
    // The pattern is only checked for a '+'; the layout itself is fixed below. On false, text is
    // left untouched and the caller has to build its own.
    if (u.m_fee == 0 || field.m_skin == nullptr || !field.m_skin->getText(patternKey).contains("+"))
        return false;
    // With buy-in 1000, fee 100 and bounty 200 of one money type, this joins the amounts for 1000
    // and 300.
    text = amount(u.m_buyIn, u.m_moneyType) + " + " + partsText(u, buyInParts(u, false));
    return true;
}

TournamentsListPresentationManagerItemField::operator CStringUtf8() const
{
    if (m_ti == nullptr || m_column == nullptr || m_skin == nullptr)
    {
        LUM_LOG_ERROR(s_tournamentsListLogger, "A tournaments list cell without a record, column or skin");
        return CStringUtf8();
    }
    const CTournamentInfo& u = *m_ti;
    const gui::CSkinLS& skin = *m_skin;
    switch (tournamentColumnOf(*m_column))
    {
    // Known columns without text return here, so they do not reach the warning for unknown columns
    // at the end.
    case TournamentColumn::Control:
    case TournamentColumn::Money:
    case TournamentColumn::Style:
        return CStringUtf8();
    case TournamentColumn::TournamentId:
        return CStringUtf8::fromUInt32(u.m_id);
    case TournamentColumn::Tournament:
        return getStringMember(u, m_nameFlag);
    case TournamentColumn::State:
        return TournamentsListPresentationManager::stateText(u, skin, "pokerformatter.tournament-state.");
    case TournamentColumn::GameType:
        return gameTypeCell(u, skin);
    case TournamentColumn::Speed:
        return noneValueDefaultText();
    case TournamentColumn::Prize:
    {
        const auto prize = prizeOf(u, m_extended);
        return amount(prize.first, prize.second);
    }
    case TournamentColumn::Players:
        if (u.m_tournamentType != 'G')
            return CStringUtf8::fromUInt32(u.m_numPlayersRegistered);
        return formatPlaceholders(skin.getText("common-string.table-players-fmt"),
                                  CStringUtf8::fromUInt32(u.m_numPlayersRegistered),
                                  CStringUtf8::fromUInt32(u.m_maxPl));
    case TournamentColumn::BuyIn:
    {
        // An entry by ticket takes precedence over the free entry test, so a ticket tournament
        // with zero amounts still shows the ticket text if the skin has one.
        if (u.m_entryMethod == 'T' && skin.hasText("dlg.tournament-lobby.buy-in-ticket"))
            return skin.getText("dlg.tournament-lobby.buy-in-ticket");
        if (u.m_buyIn == 0 && u.m_fee == 0 && skin.hasText("common-string.freeroll-for-tournament-lobby"))
            return skin.getText("common-string.freeroll-for-tournament-lobby");
        CStringUtf8 text;
        const char* patternKey = nullptr;
        // The list's own pattern is preferred. A skin lacking both it and the ticket text uses the
        // lobby pattern; one with only the ticket text leaves patternKey null and gets its text
        // from buyInText.
        if (skin.hasText("dlg.main-lobby.tournaments-list.buy-in-entry-fee"))
            patternKey = "dlg.main-lobby.tournaments-list.buy-in-entry-fee";
        else if (!skin.hasText("dlg.tournament-lobby.buy-in-ticket"))
            patternKey = "dlg.tournament-lobby.info-tourn-buy-in-entry-fee";
        if (patternKey == nullptr)
            return buyInText(u, skin, "dlg.tournament-lobby.");
        if (TournamentsListPresentationManager::buyInWithFeeText(*this, u, patternKey, text))
            return text;
        // Reached when there is no fee or the pattern has no '+': buy-in 1000, fee 100 and bounty
        // 200 of one type then show as a single 1300.
        return partsText(u, buyInParts(u, true));
    }
    case TournamentColumn::Start:
        return startCell(u, skin);
    case TournamentColumn::Unknown:
        break;
    }
    // Conversion runs for every cell shown, so firstReportOf guards the log; the prefix marks the
    // key as belonging to this list.
    if (firstReportOf("tournaments:" + *m_column))
        LUM_LOG_WARN(s_tournamentsListLogger,
                     "No cell text for the tournaments list column \"" + *m_column + "\"");
    return CStringUtf8();
}

bool TournamentsListPresentationManagerItemField::operator()(const CTournamentInfo& a,
                                                             const CTournamentInfo& b) const
{
    // Without a column or skin no record sorts before another, so a sort treats them all as equal.
    if (m_column == nullptr || m_skin == nullptr)
        return false;
    const TournamentColumn column = tournamentColumnOf(*m_column);
    // Both keys are built anew on each call, including any skin lookups, which makes sort() the
    // cheaper way to order a whole list.
    const CTournamentKey ka = makeTournamentKey(a, column, *m_skin, m_extended, m_groupByState);
    const CTournamentKey kb = makeTournamentKey(b, column, *m_skin, m_extended, m_groupByState);
    return compareTournamentKeys(column, m_flag, ka, kb) < 0;
}

void TournamentsListPresentationManager::sort(std::vector<const CTournamentInfo*>& tournaments,
                                              const CStringUtf8& columnId, bool ascending,
                                              const gui::CSkinLS& skin, bool groupByState,
                                              const TournamentInfoExMap* extended)
{
    const TournamentColumn column = tournamentColumnOf(columnId);
    // These columns define no order, so the list is left as it is and no keys are built.
    if (column == TournamentColumn::Unknown || column == TournamentColumn::Control)
        return;
    std::vector<CTournamentKey> keys;
    keys.reserve(tournaments.size());
    // Each pointer is dereferenced here, so the list must not contain null.
    for (const CTournamentInfo* u : tournaments)
        keys.push_back(makeTournamentKey(*u, column, skin, extended, groupByState));
    // Being stable, the sort keeps entries that compare equal in their incoming order, as when the
    // same id occurs twice.
    std::stable_sort(keys.begin(), keys.end(),
                     [column, ascending](const CTournamentKey& a, const CTournamentKey& b)
                     { return compareTournamentKeys(column, ascending, a, b) < 0; });
    // The keys hold the same pointers in sorted order, one for each entry, so writing them back
    // only rearranges the list.
    for (size_t i = 0; i < keys.size(); ++i)
        tournaments[i] = keys[i].tournament;
}

} // namespace Poker::utils
