#include "utils/tournamentslistpresentationmanager.h"

#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/ctournamentinfoex.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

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

lum::base::logging::CLogger s_logger("Utils.Lists");

constexpr uint32_t kFlagLateRegistration = 0x200;

enum class Column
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

Column columnOf(const CStringUtf8& id)
{
    static const std::array<std::pair<const char*, Column>, 12> kColumns{{
        {"control", Column::Control},
        {"money", Column::Money},
        {"tournamentId", Column::TournamentId},
        {"tournament", Column::Tournament},
        {"state", Column::State},
        {"game-type", Column::GameType},
        {"speed", Column::Speed},
        {"prize", Column::Prize},
        {"players", Column::Players},
        {"buy-in", Column::BuyIn},
        {"start", Column::Start},
        {"style", Column::Style},
    }};
    for (const auto& entry : kColumns)
        if (id == entry.first)
            return entry.second;
    return Column::Unknown;
}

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
    CStringUtf8 text = amount(parts.sameType, u.m_moneyType);
    if (parts.otherFee != 0)
        text += " + " + amount(parts.otherFee, entryFeeMoneyType(u));
    if (parts.otherBounty != 0)
        text += " + " + amount(parts.otherBounty, u.m_bnty_MoneyType);
    return text;
}

CStringUtf8 gameTypeCell(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    if (u.m_gameType == '#' && !u.m_mixedGameTypeName.empty())
        return u.m_mixedGameTypeName;
    const int32_t type = normalisedGameType(u.m_gameType);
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

CTournamentKey makeKey(const CTournamentInfo& u, Column column, const gui::CSkinLS& skin,
                       const TournamentInfoExMap* extended, bool groupByState)
{
    CTournamentKey key;
    key.tournament = &u;
    switch (column)
    {
    case Column::State:
        key.s0 = TournamentsListPresentationManager::stateText(u, skin, "pokerformatter.tournament-state.");
        break;
    case Column::GameType:
    {
        const int32_t type = normalisedGameType(u.m_gameType);
        key.s0 = gameTypeText(type);
        if (type != '#' && !isOpenFaceChinese(type))
            key.s1 = potTypeText(u.m_potType);
        break;
    }
    case Column::Speed:
        key.n0 = u.m_lvlTime;
        break;
    case Column::Prize:
        key.n0 = prizeOf(u, extended).first;
        break;
    case Column::Money:
        key.s0 = moneyTypeText(u.m_moneyType);
        break;
    case Column::Players:
        key.n0 = u.m_numPlayersRegistered;
        key.n1 = u.m_tournamentType == 'G' ? u.m_maxPl : 0;
        break;
    case Column::BuyIn:
    {
        const CBuyInParts parts = buyInParts(u, true);
        key.n0 = u.m_moneyType;
        key.n1 = parts.sameType;
        key.n2 = parts.otherFee;
        key.n3 = parts.otherBounty;
        break;
    }
    case Column::Start:
        key.s0 = u.m_tournamentType == 'G' ? CStringUtf8() : u.m_state == 'C' ? noneValue(skin) : u.m_start;
        if (groupByState)
            key.n0 = u.m_state == 'R' ? 0 : (u.m_state == 'A' || u.m_state == 'G') ? 1 : 2;
        else
            key.n0 = u.m_club != 0 && u.m_tournamentType != 'S' ? 1 : 0;
        break;
    case Column::Style:
        key.s0 = styleLabel(u.m_style);
        break;
    default:
        break;
    }
    return key;
}

int compareKeys(Column column, bool asc, const CTournamentKey& ka, const CTournamentKey& kb)
{
    const CTournamentInfo& a = *ka.tournament;
    const CTournamentInfo& b = *kb.tournament;
    if (column == Column::Unknown || column == Column::Control)
        return 0;
    int c = 0;
    if (column != Column::State &&
        (c = compareAscending(finishedRank(a.m_state), finishedRank(b.m_state))) != 0)
        return c;
    switch (column)
    {
    case Column::TournamentId:
        return compareByDirection(a.m_id, b.m_id, asc);
    case Column::Tournament:
        break;
    case Column::State:
    case Column::Money:
    case Column::Style:
        c = compareByDirection(ka.s0, kb.s0, asc);
        break;
    case Column::GameType:
        if ((c = compareByDirection(ka.s0, kb.s0, asc)) == 0)
            c = compareByDirection(ka.s1, kb.s1, asc);
        break;
    case Column::Speed:
    case Column::Prize:
        c = compareByDirection(ka.n0, kb.n0, asc);
        break;
    case Column::Players:
    case Column::BuyIn:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) == 0 &&
            (c = compareByDirection(ka.n1, kb.n1, asc)) == 0 &&
            (c = compareByDirection(ka.n2, kb.n2, asc)) == 0)
            c = compareByDirection(ka.n3, kb.n3, asc);
        break;
    case Column::Start:
        if ((c = compareByDirection(ka.n0, kb.n0, asc)) == 0)
            c = compareByDirection(ka.s0, kb.s0, asc);
        break;
    default:
        return 0;
    }
    if (c != 0)
        return c;
    if ((c = compareByDirection(a.m_name, b.m_name, asc)) != 0)
        return c;
    return compareByDirection(a.m_id, b.m_id, asc);
}

} // namespace

int compareTournamentStates(const CTournamentInfo& a, const CTournamentInfo& b)
{
    return compareAscending(finishedRank(a.m_state), finishedRank(b.m_state));
}

TournamentsListPresentationManagerItemField::TournamentsListPresentationManagerItemField(
    const CTournamentInfo* tournament, const CStringUtf8* column, const gui::CSkinLS* skin,
    const TournamentInfoExMap* extended, bool nameFlag)
    : m_ti(tournament), m_extended(extended), m_column(column), m_flag(true), m_skin(skin),
      m_groupByState(false), m_nameFlag(nameFlag)
{
}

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
    if (u.m_state == 'R' && u.hasFlag(kFlagLateRegistration))
        return skinTextOr(skin, prefix + "late-registration",
                          skin.getText("pokerformatter.late-registration"));
    const CValueTextItem item = tournamentStateConverter().findByValue(u.m_state);
    const CStringUtf8 key = prefix + item.key;
    if (skin.hasText(key))
        return formatPlaceholders(skin.getText(key), item.text);
    return item.text;
}

bool TournamentsListPresentationManager::buyInWithFeeText(
    const TournamentsListPresentationManagerItemField& field, const CTournamentInfo& u,
    const CStringUtf8& patternKey, CStringUtf8& text)
{
    if (u.m_fee == 0 || field.m_skin == nullptr || !field.m_skin->getText(patternKey).contains("+"))
        return false;
    text = amount(u.m_buyIn, u.m_moneyType) + " + " + partsText(u, buyInParts(u, false));
    return true;
}

TournamentsListPresentationManagerItemField::operator CStringUtf8() const
{
    if (m_ti == nullptr || m_column == nullptr || m_skin == nullptr)
    {
        LUM_LOG_ERROR(s_logger, "A tournaments list cell without a record, column or skin");
        return CStringUtf8();
    }
    const CTournamentInfo& u = *m_ti;
    const gui::CSkinLS& skin = *m_skin;
    switch (columnOf(*m_column))
    {
    case Column::Control:
    case Column::Money:
    case Column::Style:
        return CStringUtf8();
    case Column::TournamentId:
        return CStringUtf8::fromUInt32(u.m_id);
    case Column::Tournament:
        return getStringMember(u, m_nameFlag);
    case Column::State:
        return TournamentsListPresentationManager::stateText(u, skin, "pokerformatter.tournament-state.");
    case Column::GameType:
        return gameTypeCell(u, skin);
    case Column::Speed:
        return noneValueDefaultText();
    case Column::Prize:
    {
        const auto prize = prizeOf(u, m_extended);
        return amount(prize.first, prize.second);
    }
    case Column::Players:
        if (u.m_tournamentType != 'G')
            return CStringUtf8::fromUInt32(u.m_numPlayersRegistered);
        return formatPlaceholders(skin.getText("common-string.table-players-fmt"),
                                  CStringUtf8::fromUInt32(u.m_numPlayersRegistered),
                                  CStringUtf8::fromUInt32(u.m_maxPl));
    case Column::BuyIn:
    {
        if (u.m_entryMethod == 'T' && skin.hasText("dlg.tournament-lobby.buy-in-ticket"))
            return skin.getText("dlg.tournament-lobby.buy-in-ticket");
        if (u.m_buyIn == 0 && u.m_fee == 0 && skin.hasText("common-string.freeroll-for-tournament-lobby"))
            return skin.getText("common-string.freeroll-for-tournament-lobby");
        CStringUtf8 text;
        const char* patternKey = nullptr;
        if (skin.hasText("dlg.main-lobby.tournaments-list.buy-in-entry-fee"))
            patternKey = "dlg.main-lobby.tournaments-list.buy-in-entry-fee";
        else if (!skin.hasText("dlg.tournament-lobby.buy-in-ticket"))
            patternKey = "dlg.tournament-lobby.info-tourn-buy-in-entry-fee";
        if (patternKey == nullptr)
            return buyInText(u, skin, "dlg.tournament-lobby.");
        if (TournamentsListPresentationManager::buyInWithFeeText(*this, u, patternKey, text))
            return text;
        return partsText(u, buyInParts(u, true));
    }
    case Column::Start:
        return startCell(u, skin);
    case Column::Unknown:
        break;
    }
    if (firstReportOf("tournaments:" + *m_column))
        LUM_LOG_WARN(s_logger, "No cell text for the tournaments list column \"" + *m_column + "\"");
    return CStringUtf8();
}

bool TournamentsListPresentationManagerItemField::operator()(const CTournamentInfo& a,
                                                             const CTournamentInfo& b) const
{
    if (m_column == nullptr || m_skin == nullptr)
        return false;
    const Column column = columnOf(*m_column);
    const CTournamentKey ka = makeKey(a, column, *m_skin, m_extended, m_groupByState);
    const CTournamentKey kb = makeKey(b, column, *m_skin, m_extended, m_groupByState);
    return compareKeys(column, m_flag, ka, kb) < 0;
}

void TournamentsListPresentationManager::sort(std::vector<const CTournamentInfo*>& tournaments,
                                              const CStringUtf8& columnId, bool ascending,
                                              const gui::CSkinLS& skin, bool groupByState,
                                              const TournamentInfoExMap* extended)
{
    const Column column = columnOf(columnId);
    if (column == Column::Unknown || column == Column::Control)
        return;
    std::vector<CTournamentKey> keys;
    keys.reserve(tournaments.size());
    for (const CTournamentInfo* u : tournaments)
        keys.push_back(makeKey(*u, column, skin, extended, groupByState));
    std::stable_sort(keys.begin(), keys.end(),
                     [column, ascending](const CTournamentKey& a, const CTournamentKey& b)
                     { return compareKeys(column, ascending, a, b) < 0; });
    for (size_t i = 0; i < keys.size(); ++i)
        tournaments[i] = keys[i].tournament;
}

} // namespace Poker::utils
