#include "records/cparticipationinfo.h"

#include "historywire.h"
#include "logic/cardutils.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CParticipationInfo::write(std::ostream& os) const
{
    writeU32(os, m_plId);
    writeU8(os, m_plEntryIdx);
    writeP64(os, m_bet);
    writeP64(os, m_pot);
    writeBool(os, m_isOut);
    writeBool(os, m_isWin);
    writeU8(os, m_outRnd);
    writeP64(os, m_rake);
    writeP64(os, m_ratePoints);
    m_cards.write(os);
    writeP64(os, m_lastCashAmount);
    writeBool(os, m_lastCashValid);
    writeBool(os, m_cardsShown);
    writeBool(os, m_isAway);
    writeBool(os, m_isSB);
    writeBool(os, m_isBB);
    writeP64(os, m_insuranceCommission);
    writeP64(os, m_insurancePayment);
    writeVS32(os, m_scorePoints);
    writeVS32(os, m_wonPoints);
    writeVS32(os, m_totalPoints);
}

void CParticipationInfo::read(std::istream& is)
{
    CParticipationInfo r(*this);
    r.m_plId = readU32(is);
    r.m_plEntryIdx = readU8(is);
    r.m_bet = readP64(is);
    r.m_pot = readP64(is);
    r.m_isOut = readBool(is);
    r.m_isWin = readBool(is);
    r.m_outRnd = readU8(is);
    r.m_rake = readP64(is);
    r.m_ratePoints = readP64(is);
    r.m_cards.read(is);
    r.m_lastCashAmount = readP64(is);
    r.m_lastCashValid = readBool(is);
    r.m_cardsShown = readBool(is);
    r.m_isAway = readBool(is);
    r.m_isSB = readBool(is);
    r.m_isBB = readBool(is);
    r.m_insuranceCommission = readP64(is);
    r.m_insurancePayment = readP64(is);
    r.m_scorePoints = readVS32(is);
    r.m_wonPoints = readVS32(is);
    r.m_totalPoints = readVS32(is);
    *this = std::move(r);
}

std::uint64_t CParticipationInfo::size() const
{
    return 4 + 1 + sizeP64(m_bet) + sizeP64(m_pot) + 2 + 1 + sizeP64(m_rake) + sizeP64(m_ratePoints) +
           m_cards.size() + sizeP64(m_lastCashAmount) + 5 + sizeP64(m_insuranceCommission) +
           sizeP64(m_insurancePayment) + sizeVS32(m_scorePoints) + sizeVS32(m_wonPoints) +
           sizeVS32(m_totalPoints);
}

CString CParticipationInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CParticipationInfo( plId=";
    appendDecimal(text, m_plId);
    text += ", plEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_plEntryIdx));
    text += ", bet=";
    appendDecimal(text, m_bet);
    text += ", pot=";
    appendDecimal(text, m_pot);
    text += ", isOut=";
    text += boolWord(m_isOut);
    text += ", outRnd=";
    appendDecimal(text, static_cast<unsigned long long>(m_outRnd));
    text += ", rake=";
    appendThousandths(text, m_rake);
    text += ", ratePoints=";
    appendThousandths(text, m_ratePoints);
    text += ", lastCashAmount=";
    appendDecimal(text, m_lastCashAmount);
    text += ", lastCashValid=";
    appendDigit(text, m_lastCashValid);
    text += ", isWin=";
    text += boolWord(m_isWin);
    text += ", cardsShown=";
    text += boolWord(m_cardsShown);
    text += ", isAway=";
    text += boolWord(m_isAway);
    text += ", isSB=";
    text += boolWord(m_isSB);
    text += ", isBB=";
    text += boolWord(m_isBB);
    text += ", insuranceCommission=";
    appendDecimal(text, m_insuranceCommission);
    text += ", insurancePayment=";
    appendDecimal(text, m_insurancePayment);
    text += ", scorePoints=";
    appendDecimal(text, m_scorePoints);
    text += ", wonPoints=";
    appendDecimal(text, m_wonPoints);
    text += ", totalPoints=";
    appendDecimal(text, m_totalPoints);
    text += ", ";
    text += cardsSetAsStringNoNLS(m_cards);
    text += " )";
    return text;
}

} // namespace Poker
