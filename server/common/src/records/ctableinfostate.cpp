#include "records/ctableinfostate.h"

#include "lobbywire.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"

#include <cstring>

namespace Poker
{

using namespace lobbywire;

void CTableInfoState::writeStateFields(std::ostream& os) const
{
    writeU8(os, m_plrs);
    writeP64(os, m_minCash);
    writeP64(os, m_maxCash);
    writeP64(os, m_avgCash);
    writeBool(os, m_chDisabled);
    writeBool(os, m_paused);
    writeBool(os, m_adminPaused);
    writeU8(os, m_hhr);
    writeP64(os, m_avgPot);
    writeU32(os, m_numAwaitingPlrs);
    writeU32(os, m_gameServerId);
    writeBool(os, m_clubDoneAutoResumeByNumPlayers);
    writeBool(os, m_clubDoneManualResume);
    writeStr(os, m_clubResumeStamp);
    writeP64(os, m_rummyPrizePool);
}

void CTableInfoState::readStateFields(std::istream& is)
{
    m_plrs = readU8(is);
    m_minCash = readP64(is);
    m_maxCash = readP64(is);
    m_avgCash = readP64(is);
    m_chDisabled = readBool(is);
    m_paused = readBool(is);
    m_adminPaused = readBool(is);
    m_hhr = readU8(is);
    m_avgPot = readP64(is);
    m_numAwaitingPlrs = readU32(is);
    m_gameServerId = readU32(is);
    m_clubDoneAutoResumeByNumPlayers = readBool(is);
    m_clubDoneManualResume = readBool(is);
    readStr(is, m_clubResumeStamp);
    m_rummyPrizePool = readP64(is);
}

std::uint64_t CTableInfoState::stateFieldsSize() const
{
    // plrs 1, three flags 3, hhr 1, two ids 8, two club flags 2.
    return 15 + sizeP64(m_minCash) + sizeP64(m_maxCash) + sizeP64(m_avgCash) + sizeP64(m_avgPot) +
           sizeStr(m_clubResumeStamp) + sizeP64(m_rummyPrizePool);
}

void CTableInfoState::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeStateFields(os);
}

void CTableInfoState::read(std::istream& is)
{
    CTableInfoState r(*this);
    r.m_tableId = readU32(is);
    r.readStateFields(is);
    *this = std::move(r);
}

std::uint64_t CTableInfoState::size() const
{
    return 4 + stateFieldsSize();
}

void CTableInfoState::appendStateItems(CString& text) const
{
    text += ", plrs=";
    appendDecimal(text, static_cast<unsigned long long>(m_plrs));
    text += ", cash=";
    text += formatFundsWithCurrency(m_minCash, kMoneyTypeNone, true, true, false);
    text += "-";
    text += formatFundsWithCurrency(m_maxCash, kMoneyTypeNone, true, true, false);
    text += "-";
    text += formatFundsWithCurrency(m_avgCash, kMoneyTypeNone, true, true, false);
    text += ", chDisabled=";
    text += m_chDisabled ? "true" : "false";
    text += ", paused=";
    text += m_paused ? "true" : "false";
    text += ", adminPaused=";
    text += m_adminPaused ? "true" : "false";
    text += ", H/hr=";
    appendDecimal(text, m_hhr);
    text += ", avgPot=";
    text += formatFundsWithCurrency(m_avgPot, kMoneyTypeNone, true, true, false);
    text += ", numAwaitingPlrs=";
    appendDecimal(text, m_numAwaitingPlrs);
    text += ", gameServerId=";
    appendDecimal(text, m_gameServerId);
    text += ", clubDoneAutoResumeByNumPlayers=";
    text += m_clubDoneAutoResumeByNumPlayers ? "1" : "0";
    text += ", clubDoneManualResume=";
    text += m_clubDoneManualResume ? "1" : "0";
    text += ", clubResumeStamp=";
    text += m_clubResumeStamp;
    text += ", rummyPrizePool=";
    appendDecimal(text, m_rummyPrizePool);
}

CString CTableInfoState::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    appendStateItems(text);
    return text;
}

bool CTableInfoState::stateFieldsEqual(const CTableInfoState& o) const
{
    return m_plrs == o.m_plrs && m_minCash == o.m_minCash && m_maxCash == o.m_maxCash &&
           m_avgCash == o.m_avgCash && m_chDisabled == o.m_chDisabled && m_paused == o.m_paused &&
           m_adminPaused == o.m_adminPaused && m_hhr == o.m_hhr && m_avgPot == o.m_avgPot &&
           m_numAwaitingPlrs == o.m_numAwaitingPlrs && m_gameServerId == o.m_gameServerId &&
           m_clubDoneAutoResumeByNumPlayers == o.m_clubDoneAutoResumeByNumPlayers &&
           m_clubDoneManualResume == o.m_clubDoneManualResume &&
           std::strcmp(m_clubResumeStamp.c_str(), o.m_clubResumeStamp.c_str()) == 0 &&
           m_rummyPrizePool == o.m_rummyPrizePool;
}

bool CTableInfoState::operator==(const CTableInfoState& other) const
{
    return m_tableId == other.m_tableId && stateFieldsEqual(other);
}

} // namespace Poker
