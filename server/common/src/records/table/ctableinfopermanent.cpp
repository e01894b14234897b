/*
 * Carries a table's permanent settings in bytes and text. The bytes follow the shared field list
 * behind the table id, while the text has two tables of its own, one for the game and stakes and
 * one for the rest. Small functions print the items that need several members or a special form.
 * markAsMixedGame() stands apart and works from a mixed game name that has already been set.
 */
#include "records/table/ctableinfopermanent.h"

#include "logic/fundsformat.h"
#include "records/base/codekeys.h"
#include "tablefields.h"

namespace Poker
{

using namespace tablefields;
using namespace lobbywire;

// m_mixedGameTypeName must be set before the call, because with an empty name nothing happens.
void CTableInfoPermanent::markAsMixedGame()
{
    if (!m_mixedGameTypeName.empty())
    {
        // The earlier game and pot types are overwritten, and clearing the name later does not
        // bring them back.
        m_gameType = '#';
        m_potType = 'F';
    }
}

namespace
{

void appendBlinds(CString& text, const CTableInfoPermanent& r)
{
    // Small blind first, then the big one. Both use the table's money type, so each amount is
    // shown with its currency.
    text += formatFundsWithCurrency(r.m_smallBlind, r.m_moneyType, true, true, false);
    text += "/";
    text += formatFundsWithCurrency(r.m_bigBlind, r.m_moneyType, true, true, false);
}

void appendBalancedMode(CString& text, const CTableInfoPermanent& r)
{
    // The mask passes on the lowest byte as 0 to 255, so a stored -1 arrives as 255 and not as a
    // negative number.
    appendCodeChar(text, r.m_balancedMode & 0xFF);
}

// Gives each flag a fixed place and fills it with "_" when the flag is not set, so texts of
// different tables line up. A private table with a straddle and no other flag prints as [P__S___].
void appendTableFlags(CString& text, const CTableInfoPermanent& r)
{
    text += "[";
    text += r.hasFlag(CTableInfoPermanent::flagPrivate) ? "P" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagM) ? "M" : "_";
    text += r.hasFlag(CTableInfoPermanent::kJackpotFlags) ? "J" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagStraddle) ? "S" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagFastFold) ? "F" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagAnteOnly) ? "A" : "_";
    // The only mark of two letters comes last, where its extra width does not shift the others.
    text += r.hasFlag(CTableInfoPermanent::flagWildJokersMarked) ? "Rj" : "_";
    text += "]";
}

// The text prints the game and stakes first, separated by ", ", then the rest separated by " ".
constexpr std::tuple kLeadingTextItems{
    textOnly<Dec>("tour", &CTableInfoPermanent::m_tour),
    textOnly<Text>("name", &CTableInfoPermanent::m_name),
    textOnly<Key<gameTypeKey>>("GT", &CTableInfoPermanent::m_gameType),
    textOnly<Key<potTypeKey>>("PType", &CTableInfoPermanent::m_potType),
    textOnly<Key<moneyTypeKey>>("MT", &CTableInfoPermanent::m_moneyType),
    textItem<CTableInfoPermanent>("blinds", appendBlinds),
    textOnly<Key<gameSpeedKey>>("speed", &CTableInfoPermanent::m_speed),
    textOnly<Dec>("seats", &CTableInfoPermanent::m_seats),
};

// This order concerns the text alone and can change without touching the bytes. The flags go last
// and have no name, since their brackets set them apart.
constexpr std::tuple kTrailingTextItems{
    textOnly<Dec>("ante", &CTableInfoPermanent::m_ante),
    textOnly<Dec>("decks", &CTableInfoPermanent::m_decks),
    textOnly<Text>("tag", &CTableInfoPermanent::m_tag),
    textOnly<Digit>("requirePlayerTag", &CTableInfoPermanent::m_requirePlayerTag),
    textOnly<Dec>("templateTableId", &CTableInfoPermanent::m_templateTableId),
    textOnly<Dec>("numRestraddleAllowed", &CTableInfoPermanent::m_numRestraddleAllowed),
    textOnly<Dec>("creatorId", &CTableInfoPermanent::m_creatorId),
    textOnly<Text>("rakeTN", &CTableInfoPermanent::m_rakeTN),
    textOnly<Dec>("ffMaxEntries", &CTableInfoPermanent::m_ffMaxEntries),
    textOnly<Dec>("ffOccupancy", &CTableInfoPermanent::m_ffOccupancy),
    textOnly<Dec>("ffMinPlayers", &CTableInfoPermanent::m_ffMinPlayers),
    textOnly<Digit>("useGroupActivityFilter", &CTableInfoPermanent::m_useGroupActivityFilter),
    textOnly<Text>("style", &CTableInfoPermanent::m_style),
    textOnly<Digit>("isClubTable", &CTableInfoPermanent::m_isClubTable),
    textOnly<Digit>("needClubOwnerConfirm", &CTableInfoPermanent::m_needClubOwnerConfirm),
    textOnly<Dec>("club", &CTableInfoPermanent::m_club),
    textOnly<Dec>("playTimeLimit", &CTableInfoPermanent::m_playTimeLimit),
    textOnly<Dec>("minBuyinAmount", &CTableInfoPermanent::m_minBuyinAmount),
    textOnly<Dec>("maxBuyinAmount", &CTableInfoPermanent::m_maxBuyinAmount),
    textOnly<Text>("mixedGameTypeName", &CTableInfoPermanent::m_mixedGameTypeName),
    textOnly<Text>("cashTableName", &CTableInfoPermanent::m_cashTableName),
    textOnly<Code>("ipRestrictionMode", &CTableInfoPermanent::m_ipRestrictionMode),
    textOnly<Code>("gpsRestrictionMode", &CTableInfoPermanent::m_gpsRestrictionMode),
    textOnly<Code>("chineseContinuousPlay", &CTableInfoPermanent::m_chineseContinuousPlay),
    textOnly<Digit>("useFixedRake", &CTableInfoPermanent::m_useFixedRake),
    textOnly<Double>("fixedRakePart", &CTableInfoPermanent::m_fixedRakePart),
    textOnly<Dec>("fixedRakeCap", &CTableInfoPermanent::m_fixedRakeCap),
    textOnly<Text>("expectingStopStamp", &CTableInfoPermanent::m_expectingStopStamp),
    textOnly<Digit>("clubIsAutoResumedByNumPlayers", &CTableInfoPermanent::m_clubIsAutoResumedByNumPlayers),
    textOnly<Dec>("clubAutoResumedNumPlayers", &CTableInfoPermanent::m_clubAutoResumedNumPlayers),
    textOnly<Code>("runItTwiceMode", &CTableInfoPermanent::m_runItTwiceMode),
    textItem<CTableInfoPermanent>("balancedMode", appendBalancedMode),
    textOnly<Dec>("rummyCardsOnHand", &CTableInfoPermanent::m_rummyCardsOnHand),
    textOnly<Dec>("rummyNumDeals", &CTableInfoPermanent::m_rummyNumDeals),
    textOnly<Dec>("rummyPoolType", &CTableInfoPermanent::m_rummyPoolType),
    textOnly<Dec>("rabbitHuntingPrice", &CTableInfoPermanent::m_rabbitHuntingPrice),
    textItem<CTableInfoPermanent>("", appendTableFlags),
};

// The shared list does not hold the table id, so it is put in front here. CTableInfo uses the bare
// list instead, because it sends the id itself with the change state behind it, and the id would
// otherwise go out twice.
constexpr auto kTableInfoPermanentWire = afterTableId<CTableInfoPermanent>(kPermanentFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTableInfoPermanent, kTableInfoPermanentWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTableInfoPermanent, kTableInfoPermanentWire)

void CTableInfoPermanent::appendPermanentItems(CString& text) const
{
    // Two calls are needed because the leading items are separated by a comma and the trailing
    // ones by a space.
    appendItems(text, *this, kLeadingTextItems, {", "}, false);
    appendItems(text, *this, kTrailingTextItems, {" "}, false);
}

CString CTableInfoPermanent::toString() const
{
    CString text(kRecordTextReserve);
    // The head is added here and not in appendPermanentItems(), because CTableInfo::toString()
    // calls that method after writing a head of its own.
    appendHead(text);
    appendPermanentItems(text);
    return text;
}

} // namespace Poker
