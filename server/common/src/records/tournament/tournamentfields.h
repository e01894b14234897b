/*
 * Describes the tournament record as data, so that the records sharing these members also share
 * one wire order, one comparison and one text form. One tuple ties members to wire types, a second
 * names the items of the text, and small append functions write the items that are more than one
 * plain member. changedForm and changedText put the id in front of such a tuple and leave the body
 * out when isUnchanged says so. The order of the entries matters, as it sets the order of the
 * output.
 */
#pragma once

// The field lists of the tournament records, shared by the plain, the extended and the cache
// record.

#include "../base/recordfields.h"
#include "records/tournament/ctournamentinfo.h"

namespace Poker::tournamentfields
{

using namespace recordfields;

// One flag with its mark in the text form. letters points to a string literal, so the table owns
// nothing and the pointer stays valid for the whole run.
struct CFlagPlace
{
    uint32_t bit;
    const char* letters;
};

// The order here is the order of the marks in the text, so a flag added in the middle shifts the
// marks after it. A flag without an entry does not show in the text at all.
inline const CFlagPlace kFlagPlaces[] = {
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
inline constexpr std::tuple kTournamentFields{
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

inline void appendPlayers(CString& text, const CTournamentInfo& r)
{
    // Players left come first, then players registered: 5 left of 20 gives "5/20".
    appendDecimal(text, r.m_numPlayersLeft);
    text += "/";
    appendDecimal(text, r.m_numPlayersRegistered);
}

inline void appendGroupActivities(CString& text, const CTournamentInfo& r)
{
    bool first = true;
    for (uint32_t activity : r.m_groupActivities)
    {
        // The comma goes in front of each number but the first, so 3 and 7 give "3,7" with no
        // comma at the end, and an empty set adds nothing.
        if (!first)
        {
            text += ",";
        }
        first = false;
        appendDecimal(text, activity);
    }
}

inline void appendFlags(CString& text, const CTournamentInfo& r)
{
    text += "[";
    for (const CFlagPlace& place : kFlagPlaces)
    {
        // A set flag prints its two letters and a clear one a single underscore, so the width
        // varies and a mark has no fixed column. With only flagSatellite and flagRebuy set the
        // result is "[______Sa__Rb____]".
        text += r.hasFlag(place.bit) ? place.letters : "_";
    }
    text += "]";
}

// The text has an order of its own, apart from the wire order: gameServerId comes fourth here but
// far down in kTournamentFields. Some members of that list, such as m_buyIn, m_fee and m_speed,
// have no item here, so two records that differ only there print the same text although they
// compare unequal. The flags come last with an empty label, set off by their brackets.
inline constexpr std::tuple kTournamentTextItems{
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

// Stands in for the whole list of items, so it reads nothing from the record. The unnamed
// parameter gives it the same shape as the other functions passed to textItem.
inline void appendUnchanged(CString& text, const CTournamentInfo&)
{
    text += "[UNCHANGED]";
}

// The id and the change state travel in every form, the body only in a record that has
// changed; equality passes over the change state.
template <class... F> constexpr auto changedForm(std::tuple<F...> body)
{
    // The id and the change state have to be read before isUnchanged can tell whether a body
    // follows, so they must stay in front. Uncompared takes only the change state out of the
    // comparison; the id still counts. The body is a parameter, so a record can pass a longer list
    // than kTournamentFields.
    return std::tuple{wire<U32>(&CTournamentInfo::m_id),
                      wire<Uncompared<I8>>(&CTournamentInfo::m_changeState),
                      unless(&CTournamentInfo::isUnchanged, body)};
}

// "id=", then the items of a record that has changed or "[UNCHANGED]", separated by spaces.
template <class... F> constexpr auto changedText(std::tuple<F...> items)
{
    // The two conditions are opposites, so just one of the two tuples follows the id. A record
    // with id 7 that has not changed prints "id=7 [UNCHANGED]", even if its other members still
    // hold values.
    return std::tuple{
        textOnly<Dec>("id", &CTournamentInfo::m_id),
        when(&CTournamentInfo::isUnchanged, std::tuple{textItem<CTournamentInfo>("", appendUnchanged)}),
        unless(&CTournamentInfo::isUnchanged, items),
    };
}

// The separator between the items of the text form. Being inline, it is one object for all the
// sources that include this header.
inline constexpr TextStyle kTextStyle{" "};

} // namespace Poker::tournamentfields
