#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker
{

// The kinds of animation event; the values travel as one signed byte.
enum EAnimationType : int32_t
{
    atNone = 0,
    atCardToPlayer = 1,
    atCardToTable = 2,
    atBetsToPot = 3,
    atChangeBet = 4,
    atChangeDealer = 5,
    atChangeActive = 6,
    atPotToPlayer = 7,
    atPotToRake = 8,
    atPlayerAction = 9,
    atPlayerWin = 10,
    atSingleBetToPot = 11,
    atPotToCash = 12,
    atEndState = 13,
    atEndData = 14,
    atTableMessage = 15,
    atCardToWidow = 16,
    atDealerSelected = 17,
    atPause = 18,
    atBetToWinner = 19,
    atHighlightSeat = 20,
    atMarkSeat = 21,
    atBetToRake = 22,
    atAnteToPot = 23,
    atChangeAnte = 24,
    atPlayerShowCards = 25,
    atRummyCardToWildJoker = 26,
    atRummyCardToOpenDeck = 27,
    atRummyCardFromOpenDeck = 28,
    atRummyCardToFinishSlot = 29,
    atRummyDiscardFinishSlot = 30,
    atPotToWinningBet = 31,
    atWinningBetToCash = 32,
    atExtraTimeBank = 33
};

// The message object a table-message event shows. The client has no text of its own for it.
class CTableMessageObject
{
public:
    virtual ~CTableMessageObject() = default;
    virtual lum::base::CStringUtf8 toString() const { return {}; }
};

// One step of a hand as the game server reports it: a card dealt, a bet changed, a pot paid,
// a message shown. The game states apply events one by one to draw every step.
//
// Wire form: int8 type, int8 action, packed64 funds, uint8 seat; the four combination texts
// for the types that carry them; a table-message text for type 15 (written from the message
// object, which has no text in the client). m_args, m_tableMessageExtra and
// m_tableMessageObject do not travel, and reading keeps every member it does not read.
class CAnimationEvent : public ISerializable
{
public:
    static constexpr uint64_t kNoSeat = 255;
    static constexpr const char* kUncalledBetMark = "UB";
    static constexpr const char* kTimeoutMark = "TO";

    CAnimationEvent() = default;
    explicit CAnimationEvent(int32_t type) : m_type(type) {}
    CAnimationEvent(const CAnimationEvent&) = default;
    CAnimationEvent& operator=(const CAnimationEvent&) = default;
    CAnimationEvent(CAnimationEvent&&) = default;
    CAnimationEvent& operator=(CAnimationEvent&&) = default;
    ~CAnimationEvent() override = default;

    void write(std::ostream& os) const override;
    // On failure the event keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Types 7 and 12 whose money is a returned uncalled bet.
    bool isUncalledBetReturn() const;
    // Type 9 taken on time-out.
    bool isTimeoutAction() const;
    bool isTimeOut() const { return isTimeoutAction(); }
    // Types 7, 9, 10 and 12: the four combination texts travel.
    bool hasCombinationTexts() const { return hasCombinationTexts(m_type); }
    static bool hasCombinationTexts(int32_t type);

    void setTableMessageExtra(const lum::base::CStringUtf8& text) { m_tableMessageExtra = text; }
    // The text the message object gives; empty without an object.
    lum::base::CStringUtf8 tableMessageObjectText() const;

    // Factories, one per event kind; members they do not name keep their defaults.
    static CAnimationEvent cardToPlayer(uint64_t seatIdx = kNoSeat);
    static CAnimationEvent cardToTable(int board);
    static CAnimationEvent cardToTableForSeat(uint64_t seatIdx);
    static CAnimationEvent betsToPot();
    static CAnimationEvent changeBet(uint64_t seatIdx, long long funds);
    static CAnimationEvent changeDealer(uint64_t seatIdx);
    static CAnimationEvent changeActive(uint64_t seatIdx);
    static CAnimationEvent potToPlayer(uint64_t seatIdx, long long funds, int32_t pot,
                                       bool uncalledBet = false);
    static CAnimationEvent potToRake(long long funds, int32_t pot);
    static CAnimationEvent playerAction(uint64_t seatIdx, int32_t action, long long funds,
                                        bool timeout = false);
    static CAnimationEvent playerWin(uint64_t seatIdx, long long funds);
    static CAnimationEvent playerWin(uint64_t seatIdx, long long funds,
                                     const lum::base::CStringUtf8& highCMnemoU,
                                     const lum::base::CStringUtf8& lowCMnemoU,
                                     const lum::base::CStringUtf8& highCMnemoL,
                                     const lum::base::CStringUtf8& lowCMnemoL);
    static CAnimationEvent singleBetToPot(uint64_t seatIdx);
    static CAnimationEvent potToCash(uint64_t seatIdx, long long funds, int32_t pot,
                                     bool uncalledBet = false);
    static CAnimationEvent tableMessageEvent(uint64_t seatIdx, std::shared_ptr<CTableMessageObject> object);
    static CAnimationEvent cardToWidow(uint64_t seatIdx, int32_t position);
    static CAnimationEvent dealerSelected(uint64_t seatIdx);
    static CAnimationEvent pause(long long funds);
    static CAnimationEvent betToWinner(uint64_t seatIdx, int32_t toSeat, long long funds);
    static CAnimationEvent highlightSeat(uint64_t seatIdx, int32_t mark);
    static CAnimationEvent markSeat(uint64_t seatIdx, int32_t mark);
    static CAnimationEvent betToRake(uint64_t seatIdx, long long funds);
    static CAnimationEvent anteToPot();
    static CAnimationEvent changeAnte(uint64_t seatIdx, long long funds);
    static CAnimationEvent playerShowCards(uint64_t seatIdx);
    static CAnimationEvent rummyCardToWildJoker();
    static CAnimationEvent rummyCardToOpenDeck(uint64_t seatIdx);
    static CAnimationEvent rummyCardFromOpenDeck(uint64_t seatIdx);
    static CAnimationEvent rummyCardToFinishSlot(uint64_t seatIdx);
    static CAnimationEvent rummyDiscardFinishSlot(uint64_t seatIdx);
    static CAnimationEvent potToWinningBet(uint64_t seatIdx, long long funds, int32_t pot);
    static CAnimationEvent winningBetToCash(uint64_t seatIdx, long long funds);
    static CAnimationEvent extraTimeBank(uint64_t seatIdx, uint32_t seconds);

    // Every member; the message objects compare by identity.
    bool operator==(const CAnimationEvent& other) const;
    bool operator!=(const CAnimationEvent& other) const { return !(*this == other); }

    int32_t m_type = atNone;
    uint64_t m_seatIdx = kNoSeat;
    int32_t m_action = 0;
    long long m_funds = 0;
    lum::base::CStringUtf8 m_highCMnemoU;
    lum::base::CStringUtf8 m_lowCMnemoU;
    lum::base::CStringUtf8 m_highCMnemoL;
    lum::base::CStringUtf8 m_lowCMnemoL;
    std::vector<uint64_t> m_args;
    lum::base::CStringUtf8 m_tableMessage;
    lum::base::CStringUtf8 m_tableMessageExtra;
    std::shared_ptr<CTableMessageObject> m_tableMessageObject;
};

} // namespace Poker
