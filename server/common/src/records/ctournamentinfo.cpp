/*
 * Writes, reads, sizes, compares and prints the base tournament record, and derives its prize pool
 * and fee amounts. The stream begins with the id and a change state, and the field list follows
 * only if the record isn't marked unchanged; read, size and the text follow the same rule. One
 * tuple drives bytes, length and equality, another the text. The field methods are separate from
 * write and read, so the extended record can place its own fields behind them.
 */
#include "records/ctournamentinfo.h"

#include "prizemath.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;
using namespace lobbywire;

namespace
{

// Ties a flag to the letters printed for it. The letters point to string literals, so nothing has
// to be freed.
struct CFlagPlace
{
    uint32_t bit;
    const char* letters;
};

// Array order is print order and has no bearing on the bytes, where the flags travel as one
// number.
const CFlagPlace kFlagPlaces[] = {
    {CTournamentInfo::flagPasswordProtected, "Pr"},
    {CTournamentInfo::flagBr, "Br"},
    {CTournamentInfo::flagBa, "Ba"},
    {CTournamentInfo::flagRe, "Re"},
    {CTournamentInfo::flagAc, "Ac"},
    {CTournamentInfo::flagAp, "Ap"},
    {CTournamentInfo::flagSatellite, "Sa"},
    {CTournamentInfo::flagPa, "Pa"},
    {CTournamentInfo::flagShootout, "So"},
    {CTournamentInfo::flagRebuy, "Rb"},
    {CTournamentInfo::flagRebuy2, "R2"},
    {CTournamentInfo::flagAddon, "Ad"},
    {CTournamentInfo::flagLateRegistration, "Lr"},
    {CTournamentInfo::flagAh, "Ah"},
};

// Fields 3 to 56, after the id and the change state; equality compares the id and these.
constexpr std::tuple kFields{
    wire<Str>(&CTournamentInfo::m_name),
    wire<I8>(&CTournamentInfo::m_state),
    wire<Str>(&CTournamentInfo::m_start),
    wire<P64>(&CTournamentInfo::m_buyIn),
    wire<P64>(&CTournamentInfo::m_fee),
    wire<U32>(&CTournamentInfo::m_numPlayersRegistered),
    wire<U32>(&CTournamentInfo::m_numPlayersLeft),
    wire<I8>(&CTournamentInfo::m_gameType),
    wire<I8>(&CTournamentInfo::m_moneyType),
    wire<U8>(&CTournamentInfo::m_speed),
    wire<I8>(&CTournamentInfo::m_potType),
    wire<I8>(&CTournamentInfo::m_tournamentType),
    wire<U32>(&CTournamentInfo::m_maxPl),
    wire<U32>(&CTournamentInfo::m_flags),
    wire<P64>(&CTournamentInfo::m_guaranteedPrizePool),
    wire<U32>(&CTournamentInfo::m_tblSize),
    wire<U32>(&CTournamentInfo::m_numPlayersWithTickets),
    wire<U32>(&CTournamentInfo::m_numPlayersNotParticipated),
    wire<U32>(&CTournamentInfo::m_numPlayersKicked),
    wire<I8>(&CTournamentInfo::m_prizeDistribution),
    wire<I8>(&CTournamentInfo::m_auxType),
    wire<U32>(&CTournamentInfo::m_feeSharePercent),
    wire<Bool>(&CTournamentInfo::m_playerRegistered),
    wire<Bool>(&CTournamentInfo::m_playerReEntryPossible),
    wire<Str>(&CTournamentInfo::m_grantTicketTName),
    wire<I8>(&CTournamentInfo::m_entryMethod),
    wire<Str>(&CTournamentInfo::m_colorMark),
    wire<U32>(&CTournamentInfo::m_grantTicketTId),
    wire<U32>(&CTournamentInfo::m_lvlTime),
    wire<Str>(&CTournamentInfo::m_style),
    wire<Bool>(&CTournamentInfo::m_bnty_useKnockout),
    wire<P64>(&CTournamentInfo::m_bnty_knockoutValue),
    wire<Bool>(&CTournamentInfo::m_bnty_useProgressiveKnockout),
    wire<F64>(&CTournamentInfo::m_bnty_progressiveKnockoutPart),
    wire<Bool>(&CTournamentInfo::m_bnty_useBounty),
    wire<P64>(&CTournamentInfo::m_bnty_bountyValue),
    wire<Bool>(&CTournamentInfo::m_bnty_useBountyPro),
    wire<P64>(&CTournamentInfo::m_bnty_bountyProValue),
    wire<I8>(&CTournamentInfo::m_bnty_MoneyType),
    wire<U32>(&CTournamentInfo::m_maxEntries),
    wire<U32>(&CTournamentInfo::m_entryUnionNumPlayers),
    wire<U32>(&CTournamentInfo::m_fastFoldOccupancy),
    wire<U32>(&CTournamentInfo::m_fastFoldMinPlayers),
    wire<U32>(&CTournamentInfo::m_fastFoldFinalStageNumPlayers),
    wire<U32>(&CTournamentInfo::m_reEntryTimeLimit),
    wire<U32>(&CTournamentInfo::m_gameServerId),
    wire<VU32Set>(&CTournamentInfo::m_groupActivities),
    wire<Str>(&CTournamentInfo::m_mixedGameTypeName),
    wire<I8>(&CTournamentInfo::m_ipRestrictionMode),
    wire<I8>(&CTournamentInfo::m_gpsRestrictionMode),
    wire<I8>(&CTournamentInfo::m_chineseContinuousPlay),
    wire<Bool>(&CTournamentInfo::m_needClubOwnerConfirm),
    wire<U32>(&CTournamentInfo::m_club),
    wire<P64>(&CTournamentInfo::m_clubBuyinCommission),
};

// Players left come before players registered: 12 left out of 90 prints 12/90.
void appendPlayers(CString& text, const CTournamentInfo& r)
{
    appendDecimal(text, r.m_numPlayersLeft);
    text += "/";
    appendDecimal(text, r.m_numPlayersRegistered);
}

// The ids come out in ascending order because they are held in a std::set: 7 and 3 print as 3,7.
// An empty set appends nothing.
void appendGroupActivities(CString& text, const CTournamentInfo& r)
{
    bool first = true;
    for (uint32_t activity : r.m_groupActivities)
    {
        if (!first)
        {
            text += ",";
        }
        first = false;
        appendDecimal(text, activity);
    }
}

// A flag that isn't set takes one underscore, a set one two letters. With flagRebuy alone the text
// is nine underscores, Rb and four underscores, in brackets.
void appendFlags(CString& text, const CTournamentInfo& r)
{
    text += "[";
    for (const CFlagPlace& place : kFlagPlaces)
    {
        text += r.hasFlag(place.bit) ? place.letters : "_";
    }
    text += "]";
}

// Not all sent fields are printed: the buy-in, the fee and the guaranteed pool are left out, so
// records that differ may print alike. The prize distribution goes out as a number, so 'P' appears
// as 80.
constexpr std::tuple kTextItems{
    textOnly<Text>("name", &CTournamentInfo::m_name),
    textOnly<Code>("state", &CTournamentInfo::m_state),
    textItem<CTournamentInfo>("plrs", appendPlayers),
    textOnly<Dec>("gameServerId", &CTournamentInfo::m_gameServerId),
    textOnly<Dec>("numPlayersWithTickets", &CTournamentInfo::m_numPlayersWithTickets),
    textOnly<Dec>("numPlayersNotParticipated", &CTournamentInfo::m_numPlayersNotParticipated),
    textOnly<Dec>("numPlayersKicked", &CTournamentInfo::m_numPlayersKicked),
    textOnly<Code>("TT", &CTournamentInfo::m_tournamentType),
    textOnly<Code>("GT", &CTournamentInfo::m_gameType),
    textOnly<Code>("PT", &CTournamentInfo::m_potType),
    textOnly<Code>("MT", &CTournamentInfo::m_moneyType),
    textOnly<Dec>("maxPl", &CTournamentInfo::m_maxPl),
    textOnly<Text>("start", &CTournamentInfo::m_start),
    textOnly<Dec>("tblSize", &CTournamentInfo::m_tblSize),
    textOnly<Dec>("prizeDistribution", &CTournamentInfo::m_prizeDistribution),
    textOnly<Digit>("playerRegistered", &CTournamentInfo::m_playerRegistered),
    textOnly<Digit>("playerReEntryPossible", &CTournamentInfo::m_playerReEntryPossible),
    textOnly<Text>("grantTicketTName", &CTournamentInfo::m_grantTicketTName),
    textOnly<Dec>("entryMethod", &CTournamentInfo::m_entryMethod),
    textOnly<Text>("colorMark", &CTournamentInfo::m_colorMark),
    textOnly<Dec>("grantTicketTId", &CTournamentInfo::m_grantTicketTId),
    textOnly<Dec>("lvlTime", &CTournamentInfo::m_lvlTime),
    textOnly<Text>("style", &CTournamentInfo::m_style),
    textOnly<Digit>("bnty_useKnockout", &CTournamentInfo::m_bnty_useKnockout),
    textOnly<Dec>("bnty_knockoutValue", &CTournamentInfo::m_bnty_knockoutValue),
    textOnly<Digit>("bnty_useProgressiveKnockout", &CTournamentInfo::m_bnty_useProgressiveKnockout),
    textOnly<Double>("bnty_progressiveKnockoutPart", &CTournamentInfo::m_bnty_progressiveKnockoutPart),
    textOnly<Digit>("bnty_useBounty", &CTournamentInfo::m_bnty_useBounty),
    textOnly<Dec>("bnty_bountyValue", &CTournamentInfo::m_bnty_bountyValue),
    textOnly<Digit>("bnty_useBountyPro", &CTournamentInfo::m_bnty_useBountyPro),
    textOnly<Dec>("bnty_bountyProValue", &CTournamentInfo::m_bnty_bountyProValue),
    textOnly<Code>("bnty_MoneyType", &CTournamentInfo::m_bnty_MoneyType),
    textOnly<Dec>("maxEntries", &CTournamentInfo::m_maxEntries),
    textOnly<Dec>("entryUnionNumPlayers", &CTournamentInfo::m_entryUnionNumPlayers),
    textOnly<Dec>("fastFoldOccupancy", &CTournamentInfo::m_fastFoldOccupancy),
    textOnly<Dec>("fastFoldMinPlayers", &CTournamentInfo::m_fastFoldMinPlayers),
    textOnly<Dec>("fastFoldFinalStageNumPlayers", &CTournamentInfo::m_fastFoldFinalStageNumPlayers),
    textOnly<Dec>("reEntryTimeLimit", &CTournamentInfo::m_reEntryTimeLimit),
    textOnly<Text>("mixedGameTypeName", &CTournamentInfo::m_mixedGameTypeName),
    textOnly<Code>("ipRestrictionMode", &CTournamentInfo::m_ipRestrictionMode),
    textOnly<Code>("gpsRestrictionMode", &CTournamentInfo::m_gpsRestrictionMode),
    textOnly<Code>("chineseContinuousPlay", &CTournamentInfo::m_chineseContinuousPlay),
    textOnly<Digit>("needClubOwnerConfirm", &CTournamentInfo::m_needClubOwnerConfirm),
    textOnly<Dec>("club", &CTournamentInfo::m_club),
    textOnly<Dec>("clubBuyinCommission", &CTournamentInfo::m_clubBuyinCommission),
    textItem<CTournamentInfo>("groupActivities", appendGroupActivities),
    textItem<CTournamentInfo>("", appendFlags),
};

} // namespace

// Takes the group activities out of other before the copy, so the copy meets an empty set and no
// ids are duplicated, then swaps them into this object. Afterwards other still has its strings and
// numbers but no activities. Moving an object onto itself does nothing.
CTournamentInfo& CTournamentInfo::operator=(CTournamentInfo&& other)
{
    if (this != &other)
    {
        std::set<uint32_t> activities;
        activities.swap(other.m_groupActivities);
        // The strings are copied, as a copy assignment does; only the set moves.
        *this = static_cast<const CTournamentInfo&>(other);
        m_groupActivities.swap(activities);
    }
    return *this;
}

void CTournamentInfo::writeFields(std::ostream& os) const
{
    recordfields::write(os, *this, kFields);
}

// Replaces the fields of this object one after another, so callers run it on a copy.
void CTournamentInfo::readFields(std::istream& is)
{
    readInto(is, *this, kFields);
}

std::uint64_t CTournamentInfo::fieldsSize() const
{
    return recordfields::size(*this, kFields);
}

void CTournamentInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeI8(os, m_changeState);
    // An unchanged record ends after the id and the state. The receiver learns from the state
    // whether more bytes follow, so the state has to come before the fields.
    if (!isUnchanged())
    {
        writeFields(os);
    }
}

void CTournamentInfo::read(std::istream& is)
{
    // The copy matters for unchanged records too: they bring only an id and a state, and the field
    // values this object already had are kept.
    CTournamentInfo r(*this);
    r.m_id = readU32(is);
    r.m_changeState = readI8(is);
    // The state just read decides, not the one this object had before.
    if (!r.isUnchanged())
    {
        r.readFields(is);
    }
    *this = static_cast<const CTournamentInfo&>(r);
}

std::uint64_t CTournamentInfo::size() const
{
    // 4 bytes of id and 1 of change state, which is the whole record when it is unchanged.
    return isUnchanged() ? 5 : 5 + fieldsSize();
}

CString CTournamentInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += className();
    text += "( ";
    text += toStringFields();
    text += " )";
    return text;
}

// CTournamentInfoEx has its own version that begins with this text and adds to it.
CString CTournamentInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "id=";
    appendDecimal(text, m_id);
    // The fields of an unchanged record don't travel with it, so a marker is printed in their
    // place.
    if (isUnchanged())
    {
        text += " [UNCHANGED]";
        return text;
    }
    appendFields(text);
    return text;
}

void CTournamentInfo::appendFields(CString& text) const
{
    appendItems(text, *this, kTextItems, {" "}, false);
}

// The change state takes no part: a record marked unchanged equals one marked otherwise if the id
// and the fields agree.
bool CTournamentInfo::operator==(const CTournamentInfo& o) const
{
    return m_id == o.m_id && equal(*this, o, kFields);
}

// The larger of the money collected and the guarantee. 80 entrants at 500 collect 40000, so a
// guarantee of 50000 wins; 120 entrants collect 60000 and exceed it. Distribution 'P' gives 0
// here, since the total it pays is held in CTournamentInfoEx, which has its own prizePool.
long long CTournamentInfo::prizePool() const
{
    if (m_prizeDistribution == 'P')
    {
        return 0;
    }
    const long long collected = prizemath::mul(entrants(), m_buyIn);
    return collected > m_guaranteedPrizePool ? collected : m_guaranteedPrizePool;
}

// The product is formed in 128 bits, so it can't overflow before the division. Fractions are cut:
// 15 percent of 333 is 49.95 and gives 49.
long long CTournamentInfo::feeShare() const
{
    return prizemath::clampToInt64(static_cast<__int128>(m_feeSharePercent) * m_fee / 100);
}

// Subtracts the share after it has been cut to a whole number, so both parts add up to the fee:
// 333 less 49 is 284. Cutting 85 percent of 333 on its own would give 283 and lose a unit. A
// percentage above 100 makes the result negative for a positive fee.
long long CTournamentInfo::feeWithoutShare() const
{
    return prizemath::clampToInt64(static_cast<__int128>(m_fee) -
                                   static_cast<__int128>(m_fee) * m_feeSharePercent / 100);
}

// Counts the maximum number of players, not those registered: 9 places at 200 give 1800 even while
// seats are still free.
long long CTournamentInfo::sitAndGoKnockoutPool() const
{
    if (m_bnty_useKnockout && m_tournamentType == 'G')
    {
        return prizemath::mul(m_maxPl, m_bnty_knockoutValue);
    }
    return 0;
}

// Places count from 0, so this holds only for a span made of the first place alone. A span of 0 to
// 1 fails even if the flag is set.
bool CTournamentInfo::hasSpecialPrize(uint32_t firstPlace, uint32_t lastPlace) const
{
    return firstPlace == 0 && lastPlace == 0 && hasFlag(flagSpecialPrize);
}

} // namespace Poker
