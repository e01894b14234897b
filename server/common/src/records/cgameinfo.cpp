#include "records/cgameinfo.h"

#include "historywire.h"
#include "logic/cardutils.h"
#include "logic/fundsformat.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CGameInfo::write(std::ostream& os) const
{
    checkCardListSize(m_firstCards.size());
    checkCardListSize(m_secondCards.size());
    checkCardListSize(m_thirdCards.size());
    writeU32(os, m_id);
    writeU32(os, m_tabId);
    writeU32(os, m_ffRealTabId);
    writeStr(os, m_startedStamp);
    writeStr(os, m_endedStamp);
    writeP64(os, m_rake);
    writeCardList(os, m_firstCards);
    writeCardList(os, m_secondCards);
    writeCardList(os, m_thirdCards);
    writeI8(os, m_gameType);
    writeI8(os, m_potType);
}

void CGameInfo::read(std::istream& is)
{
    CGameInfo r(*this);
    r.m_id = readU32(is);
    r.m_tabId = readU32(is);
    r.m_ffRealTabId = readU32(is);
    readStr(is, r.m_startedStamp);
    readStr(is, r.m_endedStamp);
    r.m_rake = readP64(is);
    readCardList(is, r.m_firstCards, 0);
    readCardList(is, r.m_secondCards, 0);
    readCardList(is, r.m_thirdCards, 0);
    r.m_gameType = readI8(is);
    r.m_potType = readI8(is);
    *this = std::move(r);
}

std::uint64_t CGameInfo::size() const
{
    return 12 + sizeStr(m_startedStamp) + sizeStr(m_endedStamp) + sizeP64(m_rake) +
           sizeCardList(m_firstCards) + sizeCardList(m_secondCards) + sizeCardList(m_thirdCards) + 2;
}

CString CGameInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CGameInfo( id=";
    appendDecimal(text, m_id);
    text += ", tabId=";
    appendDecimal(text, m_tabId);
    text += ", ffRealTabId=";
    appendDecimal(text, m_ffRealTabId);
    text += ", gameType=";
    text += gameTypeKey(m_gameType);
    text += ", potType=";
    text += potTypeKey(m_potType);
    text += ", rake=";
    text += formatFundsWithCurrency(m_rake, kMoneyTypeNone, true, true, false);
    text += ", ";
    text += cardsAsStringNoNLS(m_firstCards);
    text += ", ";
    text += cardsAsStringNoNLS(m_secondCards);
    text += ", ";
    text += cardsAsStringNoNLS(m_thirdCards);
    text += ", [";
    text += m_startedStamp;
    text += " - ";
    text += m_endedStamp;
    text += "] )";
    return text;
}

bool CGameInfo::operator==(const CGameInfo& other) const
{
    return m_id == other.m_id && m_tabId == other.m_tabId && m_ffRealTabId == other.m_ffRealTabId &&
           m_startedStamp == other.m_startedStamp && m_endedStamp == other.m_endedStamp &&
           m_rake == other.m_rake && m_firstCards == other.m_firstCards &&
           m_secondCards == other.m_secondCards && m_thirdCards == other.m_thirdCards &&
           m_gameType == other.m_gameType && m_potType == other.m_potType;
}

} // namespace Poker
