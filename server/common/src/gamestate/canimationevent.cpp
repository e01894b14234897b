#include "gamestate/canimationevent.h"

#include "../records/lobbywire.h"
#include "config/valueconverters.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

namespace
{

CAnimationEvent eventFor(int32_t type, uint64_t seatIdx, long long funds = 0, int32_t action = 0)
{
    CAnimationEvent event(type);
    event.m_seatIdx = seatIdx;
    event.m_funds = funds;
    event.m_action = action;
    return event;
}

} // namespace

bool CAnimationEvent::hasCombinationTexts(int32_t type)
{
    return type == atPotToPlayer || type == atPlayerAction || type == atPlayerWin || type == atPotToCash;
}

bool CAnimationEvent::isUncalledBetReturn() const
{
    return (m_type == atPotToPlayer || m_type == atPotToCash) && m_highCMnemoU == kUncalledBetMark;
}

bool CAnimationEvent::isTimeoutAction() const
{
    return m_type == atPlayerAction && m_highCMnemoU == kTimeoutMark;
}

CString CAnimationEvent::tableMessageObjectText() const
{
    return m_tableMessageObject ? m_tableMessageObject->toString() : CString();
}

void CAnimationEvent::write(std::ostream& os) const
{
    writeI8(os, m_type);
    writeI8(os, m_action);
    writeP64(os, m_funds);
    writeU8(os, m_seatIdx);
    if (hasCombinationTexts())
    {
        writeStr(os, m_highCMnemoU);
        writeStr(os, m_lowCMnemoU);
        writeStr(os, m_highCMnemoL);
        writeStr(os, m_lowCMnemoL);
    }
    if (m_type == atTableMessage)
    {
        writeStr(os, tableMessageObjectText());
    }
}

void CAnimationEvent::read(std::istream& is)
{
    CAnimationEvent r(*this);
    r.m_type = readI8(is);
    r.m_action = readI8(is);
    r.m_funds = readP64(is);
    r.m_seatIdx = readU8(is);
    if (r.hasCombinationTexts())
    {
        readStr(is, r.m_highCMnemoU);
        readStr(is, r.m_lowCMnemoU);
        readStr(is, r.m_highCMnemoL);
        readStr(is, r.m_lowCMnemoL);
    }
    if (r.m_type == atTableMessage)
    {
        readStr(is, r.m_tableMessage);
    }
    *this = std::move(r);
}

std::uint64_t CAnimationEvent::size() const
{
    std::uint64_t total = 3 + sizeP64(m_funds);
    if (hasCombinationTexts())
    {
        total +=
            sizeStr(m_highCMnemoU) + sizeStr(m_lowCMnemoU) + sizeStr(m_highCMnemoL) + sizeStr(m_lowCMnemoL);
    }
    if (m_type == atTableMessage)
    {
        total += sizeStr(tableMessageObjectText());
    }
    return total;
}

CString CAnimationEvent::toString() const
{
    CString text(kRecordTextReserve);
    text += "CAnimationEvent( type=";
    text += animationTypeConverter().findByValue(m_type).key;
    text += ", action=";
    appendDecimal(text, m_action);
    text += ", funds=";
    appendDecimal(text, m_funds);
    text += ", seatIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_seatIdx));
    if (hasCombinationTexts())
    {
        text += " highCMnemoU=";
        text += m_highCMnemoU;
        text += " lowCMnemoU=";
        text += m_lowCMnemoU;
        text += " highCMnemoL=";
        text += m_highCMnemoL;
        text += " lowCMnemoL=";
        text += m_lowCMnemoL;
    }
    else
    {
        text += " highCMnemo= lowCMnemo=";
    }
    text += " tableMessage=";
    if (m_type == atTableMessage)
    {
        text += tableMessageObjectText();
        text += "/";
        text += m_tableMessage;
    }
    text += " )";
    return text;
}

bool CAnimationEvent::operator==(const CAnimationEvent& other) const
{
    return m_type == other.m_type && m_seatIdx == other.m_seatIdx && m_action == other.m_action &&
           m_funds == other.m_funds && m_highCMnemoU == other.m_highCMnemoU &&
           m_lowCMnemoU == other.m_lowCMnemoU && m_highCMnemoL == other.m_highCMnemoL &&
           m_lowCMnemoL == other.m_lowCMnemoL && m_args == other.m_args &&
           m_tableMessage == other.m_tableMessage && m_tableMessageExtra == other.m_tableMessageExtra &&
           m_tableMessageObject == other.m_tableMessageObject;
}

CAnimationEvent CAnimationEvent::cardToPlayer(uint64_t seatIdx)
{
    return eventFor(atCardToPlayer, seatIdx);
}

CAnimationEvent CAnimationEvent::cardToTable(int board)
{
    return eventFor(atCardToTable, kNoSeat, 0, board & 0xFF);
}

CAnimationEvent CAnimationEvent::cardToTableForSeat(uint64_t seatIdx)
{
    return eventFor(atCardToTable, seatIdx);
}

CAnimationEvent CAnimationEvent::betsToPot()
{
    return CAnimationEvent(atBetsToPot);
}

CAnimationEvent CAnimationEvent::changeBet(uint64_t seatIdx, long long funds)
{
    return eventFor(atChangeBet, seatIdx, funds);
}

CAnimationEvent CAnimationEvent::changeDealer(uint64_t seatIdx)
{
    return eventFor(atChangeDealer, seatIdx);
}

CAnimationEvent CAnimationEvent::changeActive(uint64_t seatIdx)
{
    return eventFor(atChangeActive, seatIdx);
}

CAnimationEvent CAnimationEvent::potToPlayer(uint64_t seatIdx, long long funds, int32_t pot, bool uncalledBet)
{
    auto event = eventFor(atPotToPlayer, seatIdx, funds, pot);
    if (uncalledBet)
    {
        event.m_highCMnemoU = kUncalledBetMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::potToRake(long long funds, int32_t pot)
{
    return eventFor(atPotToRake, kNoSeat, funds, pot);
}

CAnimationEvent CAnimationEvent::playerAction(uint64_t seatIdx, int32_t action, long long funds, bool timeout)
{
    auto event = eventFor(atPlayerAction, seatIdx, funds, action);
    if (timeout)
    {
        event.m_highCMnemoU = kTimeoutMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::playerWin(uint64_t seatIdx, long long funds)
{
    return eventFor(atPlayerWin, seatIdx, funds);
}

CAnimationEvent CAnimationEvent::playerWin(uint64_t seatIdx, long long funds, const CString& highCMnemoU,
                                           const CString& lowCMnemoU, const CString& highCMnemoL,
                                           const CString& lowCMnemoL)
{
    auto event = eventFor(atPlayerWin, seatIdx, funds);
    event.m_highCMnemoU = highCMnemoU;
    event.m_lowCMnemoU = lowCMnemoU;
    event.m_highCMnemoL = highCMnemoL;
    event.m_lowCMnemoL = lowCMnemoL;
    return event;
}

CAnimationEvent CAnimationEvent::singleBetToPot(uint64_t seatIdx)
{
    return eventFor(atSingleBetToPot, seatIdx);
}

CAnimationEvent CAnimationEvent::potToCash(uint64_t seatIdx, long long funds, int32_t pot, bool uncalledBet)
{
    auto event = eventFor(atPotToCash, seatIdx, funds, pot);
    if (uncalledBet)
    {
        event.m_highCMnemoU = kUncalledBetMark;
    }
    return event;
}

CAnimationEvent CAnimationEvent::tableMessageEvent(uint64_t seatIdx,
                                                   std::shared_ptr<CTableMessageObject> object)
{
    auto event = eventFor(atTableMessage, seatIdx);
    event.m_tableMessageObject = std::move(object);
    return event;
}

CAnimationEvent CAnimationEvent::cardToWidow(uint64_t seatIdx, int32_t position)
{
    return eventFor(atCardToWidow, seatIdx, 0, position);
}

CAnimationEvent CAnimationEvent::dealerSelected(uint64_t seatIdx)
{
    return eventFor(atDealerSelected, seatIdx);
}

CAnimationEvent CAnimationEvent::pause(long long funds)
{
    return eventFor(atPause, kNoSeat, funds);
}

CAnimationEvent CAnimationEvent::betToWinner(uint64_t seatIdx, int32_t toSeat, long long funds)
{
    return eventFor(atBetToWinner, seatIdx, funds, toSeat);
}

CAnimationEvent CAnimationEvent::highlightSeat(uint64_t seatIdx, int32_t mark)
{
    return eventFor(atHighlightSeat, seatIdx, 0, mark & 0xFF);
}

CAnimationEvent CAnimationEvent::markSeat(uint64_t seatIdx, int32_t mark)
{
    return eventFor(atMarkSeat, seatIdx, 0, mark & 0xFF);
}

CAnimationEvent CAnimationEvent::betToRake(uint64_t seatIdx, long long funds)
{
    return eventFor(atBetToRake, seatIdx, funds);
}

CAnimationEvent CAnimationEvent::anteToPot()
{
    return CAnimationEvent(atAnteToPot);
}

CAnimationEvent CAnimationEvent::changeAnte(uint64_t seatIdx, long long funds)
{
    return eventFor(atChangeAnte, seatIdx, funds);
}

CAnimationEvent CAnimationEvent::playerShowCards(uint64_t seatIdx)
{
    return eventFor(atPlayerShowCards, seatIdx);
}

CAnimationEvent CAnimationEvent::rummyCardToWildJoker()
{
    return CAnimationEvent(atRummyCardToWildJoker);
}

CAnimationEvent CAnimationEvent::rummyCardToOpenDeck(uint64_t seatIdx)
{
    return eventFor(atRummyCardToOpenDeck, seatIdx);
}

CAnimationEvent CAnimationEvent::rummyCardFromOpenDeck(uint64_t seatIdx)
{
    return eventFor(atRummyCardFromOpenDeck, seatIdx);
}

CAnimationEvent CAnimationEvent::rummyCardToFinishSlot(uint64_t seatIdx)
{
    return eventFor(atRummyCardToFinishSlot, seatIdx);
}

CAnimationEvent CAnimationEvent::rummyDiscardFinishSlot(uint64_t seatIdx)
{
    return eventFor(atRummyDiscardFinishSlot, seatIdx);
}

CAnimationEvent CAnimationEvent::potToWinningBet(uint64_t seatIdx, long long funds, int32_t pot)
{
    return eventFor(atPotToWinningBet, seatIdx, funds, pot);
}

CAnimationEvent CAnimationEvent::winningBetToCash(uint64_t seatIdx, long long funds)
{
    return eventFor(atWinningBetToCash, seatIdx, funds);
}

CAnimationEvent CAnimationEvent::extraTimeBank(uint64_t seatIdx, uint32_t seconds)
{
    return eventFor(atExtraTimeBank, seatIdx, static_cast<long long>(seconds));
}

} // namespace Poker
