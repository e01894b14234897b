#include "records/chandhistoryrec.h"

#include "historywire.h"
#include "logic/cardutils.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

namespace
{

void readCardCodes(std::istream& is, CCardsSet& set)
{
    std::vector<int> cards = set.cards();
    readCardList(is, cards, -1);
    if (set.cardsInGroupsTotalCount() > cards.size())
    {
        set.setCards(cards);
        return;
    }
    const std::vector<uint64_t> groups = set.groups();
    const int kind = set.groupsKind();
    set.setCards(cards);
    set.setGroups(groups);
    set.setGroupsKind(kind);
}

} // namespace

void CHandHistoryRec::write(std::ostream& os) const
{
    checkCardListSize(m_tableCards.cardsCount());
    checkCardListSize(m_handCards.cardsCount());
    writeU32(os, m_gameId);
    writeU32(os, m_tableId);
    writeStr(os, m_tableName);
    writeStr(os, m_gameEnd);
    writeStr(os, m_result);
    writeStr(os, m_gameStart);
    writeP64(os, m_gamePot);
    writeBool(os, m_replayReady);
    writeCardList(os, m_tableCards.cards());
    writeCardList(os, m_handCards.cards());
}

void CHandHistoryRec::read(std::istream& is)
{
    CHandHistoryRec r(*this);
    r.m_gameId = readU32(is);
    r.m_tableId = readU32(is);
    readStr(is, r.m_tableName);
    readStr(is, r.m_gameEnd);
    readStr(is, r.m_result);
    readStr(is, r.m_gameStart);
    r.m_gamePot = readP64(is);
    r.m_replayReady = readBool(is);
    readCardCodes(is, r.m_tableCards);
    readCardCodes(is, r.m_handCards);
    *this = std::move(r);
}

std::uint64_t CHandHistoryRec::size() const
{
    return 8 + sizeStr(m_tableName) + sizeStr(m_gameEnd) + sizeStr(m_result) + sizeStr(m_gameStart) +
           sizeP64(m_gamePot) + 1 + sizeCardList(m_tableCards.cards()) + sizeCardList(m_handCards.cards());
}

CString CHandHistoryRec::toString() const
{
    CString text(kRecordTextReserve);
    text += "CHandHistoryRec( gameId=";
    appendDecimal(text, m_gameId);
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += ", tableName=";
    text += m_tableName;
    text += ", gameStart=";
    text += m_gameStart;
    text += ", gameEnd=";
    text += m_gameEnd;
    text += ", gamePot=";
    appendDecimal(text, m_gamePot);
    text += ", tableCards=";
    text += cardsSetAsStringNoNLS(m_tableCards);
    text += ", handCards=";
    text += cardsSetAsStringNoNLS(m_handCards);
    text += ", replayReady=";
    text += boolWord(m_replayReady);
    text += ", result=";
    text += m_result;
    text += ")";
    return text;
}

} // namespace Poker
