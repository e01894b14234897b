/*
 * Builds animation events, one factory per kind, and turns them into bytes and text. The factories
 * fill the same few slots, so what m_funds and m_action mean depends on m_type. One field table
 * describes the byte form and two text tables feed toString, with the same type tests guarding the
 * optional parts. m_highCMnemoU doubles as a place for marks, which isUncalledBetReturn and
 * isTimeoutAction read back.
 */
#include "gamestate/canimationevent.h"

#include "../records/base/recordfields.h"
#include "config/valueconverters.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// Funds and action are zero unless given, and the four texts and the message stay as the
// constructor leaves them; a factory that needs them fills them in afterwards.
CAnimationEvent eventFor(int32_t type, uint64_t seatIdx, long long funds = 0, int32_t action = 0)
{
    CAnimationEvent event(type);
    event.m_seatIdx = seatIdx;
    event.m_funds = funds;
    event.m_action = action;
    return event;
}

// A free function, so that the member test can serve as the condition in both the field table and
// the text table; the printed texts then match the ones sent.
bool combinationTexts(const CAnimationEvent& r)
{
    return r.hasCombinationTexts();
}
bool tableMessage(const CAnimationEvent& r)
{
    return r.m_type == atTableMessage;
}

// The message object's text goes out; what comes in is kept as the plain message.
void writeTableMessage(std::ostream& os, const CAnimationEvent& r)
{
    // m_tableMessage is not what goes out: an event without a message object sends an empty text.
    Str::write(os, r.tableMessageObjectText());
}
void readTableMessage(std::istream& is, CAnimationEvent& r)
{
    Str::read(is, r.m_tableMessage);
}
std::uint64_t tableMessageSize(const CAnimationEvent& r)
{
    // Has to measure the very text that writeTableMessage sends, or the size and the bytes would
    // disagree.
    return Str::size(r.tableMessageObjectText());
}

// m_type comes first because both conditions below test it, and a reader can only decide on the
// optional parts once it knows the type. Moving, adding or removing a wire entry changes the byte
// form for both ends.
constexpr std::tuple kAnimationEventFields{
    wire<I8>(&CAnimationEvent::m_type),
    wire<I8>(&CAnimationEvent::m_action),
    wire<P64>(&CAnimationEvent::m_funds),
    wire<U8>(&CAnimationEvent::m_seatIdx),
    when(combinationTexts,
         std::tuple{
             wire<Str>(&CAnimationEvent::m_highCMnemoU),
             wire<Str>(&CAnimationEvent::m_lowCMnemoU),
             wire<Str>(&CAnimationEvent::m_highCMnemoL),
             wire<Str>(&CAnimationEvent::m_lowCMnemoL),
         }),
    when(tableMessage,
         std::tuple{custom<CAnimationEvent>(writeTableMessage, readTableMessage, tableMessageSize)}),
    wire<Kept>(&CAnimationEvent::m_args),
    wire<Kept>(&CAnimationEvent::m_tableMessage),
    wire<Kept>(&CAnimationEvent::m_tableMessageExtra),
    wire<Kept>(&CAnimationEvent::m_tableMessageObject),
};

constexpr std::tuple kHeadText{
    textItem<CAnimationEvent>("type", [](CString& t, const CAnimationEvent& r)
                              { t += animationTypeConverter().findByValue(r.m_type).key; }),
    textOnly<Dec>("action", &CAnimationEvent::m_action),
    textOnly<Dec>("funds", &CAnimationEvent::m_funds),
    textOnly<Dec>("seatIdx", &CAnimationEvent::m_seatIdx),
};

// Separated by spaces.
constexpr std::tuple kTailText{
    when(combinationTexts,
         std::tuple{
             textOnly<Text>("highCMnemoU", &CAnimationEvent::m_highCMnemoU),
             textOnly<Text>("lowCMnemoU", &CAnimationEvent::m_lowCMnemoU),
             textOnly<Text>("highCMnemoL", &CAnimationEvent::m_highCMnemoL),
             textOnly<Text>("lowCMnemoL", &CAnimationEvent::m_lowCMnemoL),
         }),
    unless(combinationTexts,
           std::tuple{textItem<CAnimationEvent>("highCMnemo", [](CString&, const CAnimationEvent&) {}),
                      textItem<CAnimationEvent>("lowCMnemo", [](CString&, const CAnimationEvent&) {})}),
    textItem<CAnimationEvent>("tableMessage",
                              [](CString& t, const CAnimationEvent& r)
                              {
                                  if (tableMessage(r))
                                  {
                                      // An object text of hello and a plain message of hi print as
                                      // hello/hi; without an object nothing stands before the
                                      // slash.
                                      t += r.tableMessageObjectText();
                                      t += "/";
                                      t += r.m_tableMessage;
                                  }
                              }),
};

} // namespace

// Decides which types carry the four texts. atPlayerAction and the two pot types belong here since
// m_highCMnemoU can hold a mark for them; a type taken out would lose its mark or texts on the
// wire, and both ends must agree on the set to read the bytes that follow.
bool CAnimationEvent::hasCombinationTexts(int32_t type)
{
    return type == atPotToPlayer || type == atPlayerAction || type == atPlayerWin || type == atPotToCash;
}

// The type is tested along with the mark because atPlayerWin puts a real combination text in the
// same slot.
bool CAnimationEvent::isUncalledBetReturn() const
{
    return (m_type == atPotToPlayer || m_type == atPotToCash) && m_highCMnemoU == kUncalledBetMark;
}

bool CAnimationEvent::isTimeoutAction() const
{
    return m_type == atPlayerAction && m_highCMnemoU == kTimeoutMark;
}

// A null object gives an empty text, so writing, sizing and printing need no check of their own.
CString CAnimationEvent::tableMessageObjectText() const
{
    return m_tableMessageObject ? m_tableMessageObject->toString() : CString();
}

KAV_RECORD_BYTES_FROM_FIELDS(CAnimationEvent, kAnimationEventFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CAnimationEvent, kAnimationEventFields)

CString CAnimationEvent::toString() const
{
    CString out = text("CAnimationEvent( ", *this, kHeadText, "");
    appendItems(out, *this, kTailText, {" "}, false);
    out += " )";
    return out;
}

CAnimationEvent CAnimationEvent::cardToPlayer(uint64_t seatIdx)
{
    return eventFor(atCardToPlayer, seatIdx);
}

// The board goes into m_action, cut to its low byte: 1 stays 1, 256 becomes 0 and -1 becomes 255.
// The event names no seat.
CAnimationEvent CAnimationEvent::cardToTable(int board)
{
    return eventFor(atCardToTable, kNoSeat, 0, board & 0xFF);
}

// Shares its type with cardToTable; the real seat index in place of kNoSeat is what sets it apart,
// and m_action is 0.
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

// The pot number travels in m_action. potToPlayer(3, 500, 1, true) gives seat 3, funds 500, action
// 1 and the mark that makes isUncalledBetReturn true.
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

// m_action holds the player's action here, and a timeout is told only through the mark in
// m_highCMnemoU.
CAnimationEvent CAnimationEvent::playerAction(uint64_t seatIdx, int32_t action, long long funds, bool timeout)
{
    auto event = eventFor(atPlayerAction, seatIdx, funds, action);
    if (timeout)
    {
        event.m_highCMnemoU = kTimeoutMark;
    }
    return event;
}

// Sets no texts, yet the type is one that carries them, so all four still go out as they stand.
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

// Works like potToPlayer under another type; isUncalledBetReturn accepts both.
CAnimationEvent CAnimationEvent::potToCash(uint64_t seatIdx, long long funds, int32_t pot, bool uncalledBet)
{
    auto event = eventFor(atPotToCash, seatIdx, funds, pot);
    if (uncalledBet)
    {
        event.m_highCMnemoU = kUncalledBetMark;
    }
    return event;
}

// Shares ownership of the object and keeps no text of it. tableMessageObjectText asks the object
// each time, so a change made to it after this call shows in the bytes and in toString.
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

// toSeat goes into m_action, so the argument order differs from that of eventFor: betToWinner(2,
// 5, 300) gives seat 2, funds 300 and action 5.
CAnimationEvent CAnimationEvent::betToWinner(uint64_t seatIdx, int32_t toSeat, long long funds)
{
    return eventFor(atBetToWinner, seatIdx, funds, toSeat);
}

// Just the low byte of mark is kept, so 257 and 1 give the same event.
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

// The seconds ride in m_funds, not in m_action: 30 seconds become funds 30, and the wider type
// holds any 32-bit value.
CAnimationEvent CAnimationEvent::extraTimeBank(uint64_t seatIdx, uint32_t seconds)
{
    return eventFor(atExtraTimeBank, seatIdx, static_cast<long long>(seconds));
}

} // namespace Poker
