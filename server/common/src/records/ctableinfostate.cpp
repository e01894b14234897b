/*
 * Writes, reads, sizes, compares and prints the running figures of a table, such as player counts,
 * cash amounts and pause flags. A single field tuple governs bytes, length and equality, and a
 * second one governs the text. The methods named after the state fields work without the table id,
 * which write, read, size and operator== add.
 */
#include "records/ctableinfostate.h"

#include "logic/fundsformat.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;
using namespace lobbywire;

namespace
{

// Position in this tuple is the stream format. m_plrs and m_hhr travel as U8, so a value above 255
// would not survive the trip.
constexpr std::tuple kFields{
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

// Prints minimum, maximum and average in that order. The separator is also the minus sign, so a
// negative amount shows up as a double dash.
void appendCash(CString& text, const CTableInfoState& r)
{
    Funds::append(text, r.m_minCash);
    text += "-";
    Funds::append(text, r.m_maxCash);
    text += "-";
    Funds::append(text, r.m_avgCash);
}

constexpr std::tuple kTextItems{
    textOnly<Dec>("plrs", &CTableInfoState::m_plrs),
    textItem<CTableInfoState>("cash", appendCash),
    textOnly<Word>("chDisabled", &CTableInfoState::m_chDisabled),
    textOnly<Word>("paused", &CTableInfoState::m_paused),
    textOnly<Word>("adminPaused", &CTableInfoState::m_adminPaused),
    textOnly<Dec>("H/hr", &CTableInfoState::m_hhr),
    textOnly<Funds>("avgPot", &CTableInfoState::m_avgPot),
    textOnly<Dec>("numAwaitingPlrs", &CTableInfoState::m_numAwaitingPlrs),
    textOnly<Dec>("gameServerId", &CTableInfoState::m_gameServerId),
    textOnly<Digit>("clubDoneAutoResumeByNumPlayers", &CTableInfoState::m_clubDoneAutoResumeByNumPlayers),
    textOnly<Digit>("clubDoneManualResume", &CTableInfoState::m_clubDoneManualResume),
    textOnly<Text>("clubResumeStamp", &CTableInfoState::m_clubResumeStamp),
    textOnly<Dec>("rummyPrizePool", &CTableInfoState::m_rummyPrizePool),
};

} // namespace

void CTableInfoState::writeStateFields(std::ostream& os) const
{
    recordfields::write(os, *this, kFields);
}

// Overwrites the fields in place; read guards against a partial result by calling it on a copy.
void CTableInfoState::readStateFields(std::istream& is)
{
    readInto(is, *this, kFields);
}

std::uint64_t CTableInfoState::stateFieldsSize() const
{
    return recordfields::size(*this, kFields);
}

void CTableInfoState::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeStateFields(os);
}

void CTableInfoState::read(std::istream& is)
{
    // The copy keeps members that aren't read, and this object changes only once everything has
    // arrived.
    CTableInfoState r(*this);
    r.m_tableId = readU32(is);
    r.readStateFields(is);
    *this = std::move(r);
}

std::uint64_t CTableInfoState::size() const
{
    // 4 bytes for the U32 table id.
    return 4 + stateFieldsSize();
}

void CTableInfoState::appendStateItems(CString& text) const
{
    appendItems(text, *this, kTextItems, {", "}, false);
}

CString CTableInfoState::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    appendStateItems(text);
    return text;
}

// Tells whether the state is the same whatever table it belongs to.
bool CTableInfoState::stateFieldsEqual(const CTableInfoState& o) const
{
    return equal(*this, o, kFields);
}

bool CTableInfoState::operator==(const CTableInfoState& other) const
{
    return m_tableId == other.m_tableId && stateFieldsEqual(other);
}

} // namespace Poker
