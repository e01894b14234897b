/*
 * Writes, reads, sizes, compares and prints a table record by walking tuples of member pointers.
 * One tuple, kFields, drives the byte form, its length and equality together, so these stay in
 * step when a field is added; two further tuples drive the text, which has an order and formats of
 * its own. The methods named after the permanent fields leave the table id out, while write, read,
 * size and operator== put it in front. Reading fills a copy and assigns it at the end.
 */
#include "records/ctableinfopermanent.h"

#include "logic/fundsformat.h"
#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;
using namespace lobbywire;

// Acts only when a mixed game name is present, and then overwrites both codes whatever they held.
// With an empty name they stay as they are. Calling it twice changes nothing more, but clearing
// the name later doesn't bring the earlier codes back.
void CTableInfoPermanent::markAsMixedGame()
{
    if (!m_mixedGameTypeName.empty())
    {
        m_gameType = '#';
        m_potType = 'F';
    }
}

namespace
{

// The order of entries is the order of bytes on the stream, so moving, adding or removing one
// changes the format, and writer and reader must change together. The tag in angle brackets picks
// the encoding. A member missing here is neither sent nor compared by operator==. m_tableId is
// absent because write, read and operator== handle it themselves.
constexpr std::tuple kFields{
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

// Both amounts use the record's own money type and form one text item, small blind first, with a
// slash between them.
void appendBlinds(CString& text, const CTableInfoPermanent& r)
{
    text += formatFundsWithCurrency(r.m_smallBlind, r.m_moneyType, true, true, false);
    text += "/";
    text += formatFundsWithCurrency(r.m_bigBlind, r.m_moneyType, true, true, false);
}

void appendBalancedMode(CString& text, const CTableInfoPermanent& r)
{
    // The mask turns a negative code into its unsigned byte value: a stored -1 is passed on as
    // 255.
    appendCodeChar(text, r.m_balancedMode & 0xFF);
}

// Each test has a fixed place, and one that fails leaves an underscore, so a letter can be told by
// its position. When only the private and fast-fold tests succeed the result is [P___F__]. The
// last place is two letters wide when set, so the length isn't constant.
void appendFlags(CString& text, const CTableInfoPermanent& r)
{
    text += "[";
    text += r.hasFlag(CTableInfoPermanent::flagPrivate) ? "P" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagM) ? "M" : "_";
    text += r.hasFlag(CTableInfoPermanent::kJackpotFlags) ? "J" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagStraddle) ? "S" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagFastFold) ? "F" : "_";
    text += r.hasFlag(CTableInfoPermanent::flagAnteOnly) ? "A" : "_";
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

// This order is independent of kFields: decks follows ante here but comes after rakeTN on the
// stream, so rearranging the text leaves the bytes alone. A new field needs an entry in kFields to
// be sent and one in either text tuple to be printed. Ante, buy-in limits and rake cap print as
// plain stored numbers, while the blinds go through the currency formatter.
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
    textItem<CTableInfoPermanent>("", appendFlags),
};

} // namespace

void CTableInfoPermanent::writePermanentFields(std::ostream& os) const
{
    // The recordfields:: prefix is required. Inside a member function the bare name write finds
    // the class's own write(std::ostream&) and the search stops there, so the three-argument
    // helper would not be considered.
    recordfields::write(os, *this, kFields);
}

// Fills this object directly, so if the stream throws midway the fields before that point are
// already replaced. read avoids this by calling it on a copy.
void CTableInfoPermanent::readPermanentFields(std::istream& is)
{
    readInto(is, *this, kFields);
}

// Has to be asked again after a field changes, since strings and amounts take a varying number of
// bytes. The prefix is needed for the same reason as in writePermanentFields, as the class has its
// own size().
std::uint64_t CTableInfoPermanent::permanentFieldsSize() const
{
    return recordfields::size(*this, kFields);
}

void CTableInfoPermanent::write(std::ostream& os) const
{
    // The id precedes the field list, and read takes it back in the same place.
    writeU32(os, m_tableId);
    writePermanentFields(os);
}

void CTableInfoPermanent::read(std::istream& is)
{
    // Starting from a copy of this object has two effects: members that aren't read keep their
    // present values, and an exception during reading leaves this object untouched, as the
    // assignment is the last step.
    CTableInfoPermanent r(*this);
    r.m_tableId = readU32(is);
    r.readPermanentFields(is);
    *this = std::move(r);
}

std::uint64_t CTableInfoPermanent::size() const
{
    // The 4 is the width of the U32 table id: fields of 60 bytes give a record of 64.
    return 4 + permanentFieldsSize();
}

// Only appends, so the caller must have put the head into the text first, as toString does.
void CTableInfoPermanent::appendPermanentItems(CString& text) const
{
    appendItems(text, *this, kLeadingTextItems, {", "}, false);
    appendItems(text, *this, kTrailingTextItems, {" "}, false);
}

CString CTableInfoPermanent::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    appendPermanentItems(text);
    return text;
}

// Ignores the table id, so two different tables with the same settings are equal here. Use
// operator== when the identity matters.
bool CTableInfoPermanent::permanentFieldsEqual(const CTableInfoPermanent& o) const
{
    return equal(*this, o, kFields);
}

bool CTableInfoPermanent::operator==(const CTableInfoPermanent& other) const
{
    // The id is tested first, so records of different tables are told apart without walking the
    // field tuple.
    return m_tableId == other.m_tableId && permanentFieldsEqual(other);
}

} // namespace Poker
