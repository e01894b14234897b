/*
 * Holds the ordered field lists for the settings, the live state and the group activity of a
 * table. Each entry ties a member to its wire type, and the position in the list is its position
 * in the bytes, so inserting, moving or retyping an entry changes the format for both writer and
 * reader. The settings and state lists leave out the table id, and afterTableId puts it in front
 * for a part that travels alone. They also carry no text labels, so a record's printed form needs
 * a separate list.
 */
#pragma once

// The field lists of the table records' parts, shared by each part and the whole record.

#include "../base/recordfields.h"
#include "records/table/ctableinfo.h"

namespace Poker::tablefields
{

using namespace recordfields;

// The settings after the table id.
inline constexpr std::tuple kPermanentFields{
    wire<U32>(&CTableInfoPermanent::m_tour),
    wire<I8>(&CTableInfoPermanent::m_gameType),
    wire<Str>(&CTableInfoPermanent::m_name),
    wire<P64>(&CTableInfoPermanent::m_smallBlind),
    wire<P64>(&CTableInfoPermanent::m_bigBlind),
    wire<P64>(&CTableInfoPermanent::m_ante),
    wire<I8>(&CTableInfoPermanent::m_potType),
    wire<I8>(&CTableInfoPermanent::m_moneyType),
    wire<U8>(&CTableInfoPermanent::m_speed),
    wire<U8>(&CTableInfoPermanent::m_seats),
    wire<U32>(&CTableInfoPermanent::m_flags),
    wire<Str>(&CTableInfoPermanent::m_tag),
    wire<Bool>(&CTableInfoPermanent::m_requirePlayerTag),
    wire<U32>(&CTableInfoPermanent::m_templateTableId),
    wire<U32>(&CTableInfoPermanent::m_numRestraddleAllowed),
    wire<U32>(&CTableInfoPermanent::m_creatorId),
    wire<Str>(&CTableInfoPermanent::m_rakeTN),
    wire<U8>(&CTableInfoPermanent::m_decks),
    wire<U8>(&CTableInfoPermanent::m_ffMaxEntries),
    wire<U8>(&CTableInfoPermanent::m_ffOccupancy),
    wire<U32>(&CTableInfoPermanent::m_ffMinPlayers),
    wire<Bool>(&CTableInfoPermanent::m_useGroupActivityFilter),
    wire<Str>(&CTableInfoPermanent::m_style),
    wire<Bool>(&CTableInfoPermanent::m_isClubTable),
    wire<Bool>(&CTableInfoPermanent::m_needClubOwnerConfirm),
    wire<U32>(&CTableInfoPermanent::m_club),
    wire<U32>(&CTableInfoPermanent::m_playTimeLimit),
    wire<P64>(&CTableInfoPermanent::m_minBuyinAmount),
    wire<P64>(&CTableInfoPermanent::m_maxBuyinAmount),
    wire<Str>(&CTableInfoPermanent::m_mixedGameTypeName),
    wire<Str>(&CTableInfoPermanent::m_cashTableName),
    wire<I8>(&CTableInfoPermanent::m_ipRestrictionMode),
    wire<I8>(&CTableInfoPermanent::m_gpsRestrictionMode),
    wire<Bool>(&CTableInfoPermanent::m_useFixedRake),
    wire<F64>(&CTableInfoPermanent::m_fixedRakePart),
    wire<P64>(&CTableInfoPermanent::m_fixedRakeCap),
    wire<I8>(&CTableInfoPermanent::m_chineseContinuousPlay),
    wire<Str>(&CTableInfoPermanent::m_expectingStopStamp),
    wire<Bool>(&CTableInfoPermanent::m_clubIsAutoResumedByNumPlayers),
    wire<U8>(&CTableInfoPermanent::m_clubAutoResumedNumPlayers),
    wire<I8>(&CTableInfoPermanent::m_runItTwiceMode),
    wire<I8>(&CTableInfoPermanent::m_balancedMode),
    wire<VU32>(&CTableInfoPermanent::m_rummyCardsOnHand),
    wire<VU32>(&CTableInfoPermanent::m_rummyNumDeals),
    wire<P64>(&CTableInfoPermanent::m_rabbitHuntingPrice),
    wire<I8>(&CTableInfoPermanent::m_rummyPoolType),
};

// The live figures after the table id.
inline constexpr std::tuple kStateFields{
    wire<U8>(&CTableInfoState::m_plrs),
    wire<P64>(&CTableInfoState::m_minCash),
    wire<P64>(&CTableInfoState::m_maxCash),
    wire<P64>(&CTableInfoState::m_avgCash),
    wire<Bool>(&CTableInfoState::m_chDisabled),
    wire<Bool>(&CTableInfoState::m_paused),
    wire<Bool>(&CTableInfoState::m_adminPaused),
    wire<U8>(&CTableInfoState::m_hhr),
    wire<P64>(&CTableInfoState::m_avgPot),
    wire<U32>(&CTableInfoState::m_numAwaitingPlrs),
    wire<U32>(&CTableInfoState::m_gameServerId),
    wire<Bool>(&CTableInfoState::m_clubDoneAutoResumeByNumPlayers),
    wire<Bool>(&CTableInfoState::m_clubDoneManualResume),
    wire<Str>(&CTableInfoState::m_clubResumeStamp),
    wire<P64>(&CTableInfoState::m_rummyPrizePool),
};

// Unlike the two lists above, these entries carry labels and so serve bytes and text at once. The
// activity set is named twice: the first entry carries it under a label and prints through
// EntryCount, the attached one formats the members themselves through Lines<Dec>.
inline constexpr std::tuple kGroupActivityFields{
    field<U32>("gaFlags", &CTableInfoGroupActivity::m_gaFlags),
    field<U32Set, EntryCount>("gactivities", &CTableInfoGroupActivity::m_gactivities),
    attached<Lines<Dec>>(&CTableInfoGroupActivity::m_gactivities),
};

// P is the record type whose m_tableId goes first; it can't be deduced from the argument, so the
// caller must name it. The field types are deduced from the list.
template <class P, class... F> constexpr auto afterTableId(std::tuple<F...> fields)
{
    // The result is one entry longer than the input: the 15 entries of kStateFields become 16,
    // with the id at index 0 and the others in unchanged order.
    return std::tuple_cat(std::tuple{wire<U32>(&P::m_tableId)}, fields);
}

} // namespace Poker::tablefields
