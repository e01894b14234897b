#include "records/cgamedonecallbackparticipation.h"

#include "historywire.h"
#include "logic/cardutils.h"
#include "records/cparticipationinfo.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CGameDoneCallbackParticipation::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeP64(os, m_bet);
    writeP64(os, m_pot);
    writeP64(os, m_rake);
    writeBool(os, m_isOut);
    writeU8(os, m_outRound);
    writeBool(os, m_isWin);
    m_highComb.write(os);
    writeBool(os, m_isAway);
    writeBool(os, m_isSB);
    writeBool(os, m_isBB);
}

void CGameDoneCallbackParticipation::read(std::istream& is)
{
    CGameDoneCallbackParticipation r(*this);
    r.m_playerId = readU32(is);
    r.m_bet = readP64(is);
    r.m_pot = readP64(is);
    r.m_rake = readP64(is);
    r.m_isOut = readBool(is);
    r.m_outRound = readU8(is);
    r.m_isWin = readBool(is);
    r.m_highComb.read(is);
    r.m_isAway = readBool(is);
    r.m_isSB = readBool(is);
    r.m_isBB = readBool(is);
    *this = std::move(r);
}

std::uint64_t CGameDoneCallbackParticipation::size() const
{
    return 4 + sizeP64(m_bet) + sizeP64(m_pot) + sizeP64(m_rake) + 3 + m_highComb.size() + 3;
}

CString CGameDoneCallbackParticipation::toString() const
{
    CString text(kRecordTextReserve);
    text += "playerId=";
    appendDecimal(text, m_playerId);
    text += ", bet=";
    appendDecimal(text, m_bet);
    text += ", pot=";
    appendDecimal(text, m_pot);
    text += ", rake=";
    appendDecimal(text, m_rake);
    text += ", isOut=";
    text += boolWord(m_isOut);
    text += ", outRound=";
    appendDecimal(text, static_cast<unsigned long long>(m_outRound));
    text += ", isWin=";
    text += boolWord(m_isWin);
    text += ", isAway=";
    text += boolWord(m_isAway);
    text += ", isSB=";
    text += boolWord(m_isSB);
    text += ", isBB=";
    text += boolWord(m_isBB);
    text += ", highComb=";
    text += cardsSetToDbString(m_highComb);
    return text;
}

void CGameDoneCallbackParticipation::copyFromParticipation(const CParticipationInfo& participation)
{
    m_playerId = participation.m_plId;
    m_bet = participation.m_bet;
    m_pot = participation.m_pot;
    m_rake = participation.m_rake;
    m_isOut = participation.m_isOut;
    m_outRound = participation.m_outRnd;
    m_isWin = participation.m_isWin;
    m_isAway = participation.m_isAway;
    m_isSB = participation.m_isSB;
    m_isBB = participation.m_isBB;
}

} // namespace Poker
