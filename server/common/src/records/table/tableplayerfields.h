/*
 * Holds the field lists for table player records: one for the bytes, one for the text and one for
 * the extended record's extra field. The byte and text lists are kept apart because their order
 * differs, while both name the same members. A new member therefore has to be added to both, or it
 * will travel without being printed, or be printed without travelling.
 */
#pragma once

// The field lists of the table player records, shared by the plain, the extended and the club
// record.

#include "../base/recordfields.h"
#include "records/table/ctableplayerinfo.h"

namespace Poker::tableplayerfields
{

using namespace recordfields;

// The order here is the byte layout. The extended record puts its own fields after the last entry,
// so anything appended here moves them further back.
inline constexpr std::tuple kTablePlayerFields{
    wire<U32>(&CTablePlayerInfo::m_playerId),
    wire<Str>(&CTablePlayerInfo::m_playerNick),
    wire<Str>(&CTablePlayerInfo::m_playerCity),
    wire<P64>(&CTablePlayerInfo::m_cash),
    wire<U32>(&CTablePlayerInfo::m_playerRate),
    wire<VU32>(&CTablePlayerInfo::m_playerAvatar),
    wire<VU32>(&CTablePlayerInfo::m_playerLevel),
    wire<Bool>(&CTablePlayerInfo::m_pro),
    wire<I32>(&CTablePlayerInfo::m_proColor),
    wire<Str>(&CTablePlayerInfo::m_displayName),
    wire<Str>(&CTablePlayerInfo::m_playerCountry),
    wire<U8>(&CTablePlayerInfo::m_entryCnt),
    wire<U8>(&CTablePlayerInfo::m_extraEntryIdx),
    wire<Bool>(&CTablePlayerInfo::m_bounty),
    wire<P64>(&CTablePlayerInfo::m_bntyKnockoutReward),

    wire<U8>(&CTablePlayerInfo::m_playerEntryIdx),
    wire<I8>(&CTablePlayerInfo::m_entryState),
    wire<U8>(&CTablePlayerInfo::m_leavedEntriesMask),
    wire<U8>(&CTablePlayerInfo::m_seatIdx),
    wire<Bool>(&CTablePlayerInfo::m_isSeatReserved),
    wire<Str>(&CTablePlayerInfo::m_playerName),
    wire<Str>(&CTablePlayerInfo::m_playerFamilyName),
    wire<Str>(&CTablePlayerInfo::m_tag2),
    wire<Str>(&CTablePlayerInfo::m_lastPlayerActivity),
    wire<Bool>(&CTablePlayerInfo::m_isRabbitHuntingPurchased),
};

// entryCnt and extraEntryIdx are printed after leavedEntriesMask, although they travel before
// bounty. Cash and knockout reward use Dec and not Funds, so they appear as plain stored numbers.
// The last flag differs from the other booleans twice: it has a hyphenated label and prints as
// Digit instead of Word. Anything that parses this text depends on these details.
inline constexpr std::tuple kTablePlayerTextItems{
    textOnly<Dec>("playerId", &CTablePlayerInfo::m_playerId),
    textOnly<Text>("playerNick", &CTablePlayerInfo::m_playerNick),
    textOnly<Text>("playerCity", &CTablePlayerInfo::m_playerCity),
    textOnly<Dec>("cash", &CTablePlayerInfo::m_cash),
    textOnly<Dec>("playerRate", &CTablePlayerInfo::m_playerRate),
    textOnly<Dec>("playerAvatar", &CTablePlayerInfo::m_playerAvatar),
    textOnly<Dec>("playerLevel", &CTablePlayerInfo::m_playerLevel),
    textOnly<Word>("pro", &CTablePlayerInfo::m_pro),
    textOnly<Dec>("proColor", &CTablePlayerInfo::m_proColor),
    textOnly<Text>("displayName", &CTablePlayerInfo::m_displayName),
    textOnly<Text>("playerCountry", &CTablePlayerInfo::m_playerCountry),
    textOnly<Word>("bounty", &CTablePlayerInfo::m_bounty),
    textOnly<Dec>("bntyKnockoutReward", &CTablePlayerInfo::m_bntyKnockoutReward),
    textOnly<Dec>("playerEntryIdx", &CTablePlayerInfo::m_playerEntryIdx),
    textOnly<Dec>("entryState", &CTablePlayerInfo::m_entryState),
    textOnly<Dec>("leavedEntriesMask", &CTablePlayerInfo::m_leavedEntriesMask),
    textOnly<Dec>("entryCnt", &CTablePlayerInfo::m_entryCnt),
    textOnly<Dec>("extraEntryIdx", &CTablePlayerInfo::m_extraEntryIdx),
    textOnly<Dec>("seatIdx", &CTablePlayerInfo::m_seatIdx),
    textOnly<Word>("isSeatReserved", &CTablePlayerInfo::m_isSeatReserved),
    textOnly<Text>("playerName", &CTablePlayerInfo::m_playerName),
    textOnly<Text>("playerFamilyName", &CTablePlayerInfo::m_playerFamilyName),
    textOnly<Text>("tag2", &CTablePlayerInfo::m_tag2),
    textOnly<Text>("lastPlayerActivity", &CTablePlayerInfo::m_lastPlayerActivity),
    textOnly<Digit>("is-rabbit-hunting-purchased", &CTablePlayerInfo::m_isRabbitHuntingPurchased),
};

// This entry has both a wire type and a text form, so the same list can be joined to the byte list
// and to the text list of the plain record.
inline constexpr std::tuple kTablePlayerExFields{
    field<Bool, Word>("chatDisabled", &CTablePlayerInfoEx::m_chatDisabled),
};

} // namespace Poker::tableplayerfields
