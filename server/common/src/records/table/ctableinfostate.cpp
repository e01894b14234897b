/*
 * Gives CTableInfoState its byte form, its equality and its text. Bytes and equality come from one
 * list, the table id followed by the shared kStateFields, so a member added there changes both.
 * The text has its own list here, in which the three cash figures share one item. toString writes
 * the head first and then lets appendStateItems add the rest.
 */
#include "records/table/ctableinfostate.h"

#include "logic/fundsformat.h"
#include "tablefields.h"

namespace Poker
{

using namespace tablefields;
using namespace lobbywire;

namespace
{

// Joins minimum, maximum and average cash, in that order, under the one label "cash"; a reader of
// the text must split them by position.
void appendCash(CString& text, const CTableInfoState& r)
{
    Funds::append(text, r.m_minCash);
    text += "-";
    Funds::append(text, r.m_maxCash);
    text += "-";
    Funds::append(text, r.m_avgCash);
}

constexpr std::tuple kTableInfoStateTextItems{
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

constexpr auto kTableInfoStateWire = afterTableId<CTableInfoState>(kStateFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTableInfoState, kTableInfoStateWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTableInfoState, kTableInfoStateWire)

void CTableInfoState::appendStateItems(CString& text) const
{
    // Appends to text that already holds the head and adds no closing mark of its own.
    appendItems(text, *this, kTableInfoStateTextItems, {", "}, false);
}

CString CTableInfoState::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    appendStateItems(text);
    return text;
}

} // namespace Poker
