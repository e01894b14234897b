#pragma once

#include "logic/cardsset.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The game part of one place at a table: state bits, money, points, move timer,
// level and cards. Every operation that changes an amount or a flag sets the
// changed bit, except reset and standUp (and sitDown, which sets it itself).
class CBaseSeat : public ISerializable
{
public:
    // Bits of m_stateFlags.
    static constexpr uint32_t kSittingOut = 0x1;           // A
    static constexpr uint32_t kDealt = 0x2;                // D
    static constexpr uint32_t kHasBet = 0x4;               // B
    static constexpr uint32_t kFolded = 0x8;               // F
    static constexpr uint32_t kNoWaitBigBlind = 0x10;      // P
    static constexpr uint32_t kMarkX = 0x20;               // X
    static constexpr uint32_t kFemale = 0x40;              // printed as the gender of a client seat
    static constexpr uint32_t kReserved = 0x80;            // R
    static constexpr uint32_t kDisconnected = 0x100;       // T
    static constexpr uint32_t kWaiting = 0x200;            // W
    static constexpr uint32_t kChanged = 0x8000;           // written in full
    static constexpr uint32_t kHandMarkY = 0x10000;        // Y
    static constexpr uint32_t kHandMarks = 0x3F0000;       // bits 16 to 21, cleared for a new hand
    static constexpr uint32_t kLevelMask = 0x1C00000;      // L, a 3-bit value
    static constexpr uint32_t kAskedReady = 0x2000000;     // S
    static constexpr uint32_t kConfirmedReady = 0x4000000; // C
    static constexpr uint32_t kSharePrize = 0x8000000;     // H
    static constexpr uint32_t kMarkO = 0x10000000;         // O
    static constexpr uint32_t kMarkI = 0x20000000;         // I
    static constexpr uint32_t kUsingTimeBank = 0x40000000; // U

    // Bits of m_extraFlags.
    static constexpr uint32_t kExtraZ = 0x1;
    static constexpr uint32_t kExtraRunItTwice = 0x4;
    static constexpr uint32_t kExtraPlaySittingOut = 0x8;
    static constexpr uint32_t kExtraHandBits = 0x18; // bits 3 and 4, cleared for a new hand
    static constexpr uint32_t kExtraWaiting = 0x40;

    // Stacks above this are never dealt in.
    static constexpr long long kMaxDealtCash = 99999999999999999LL;

    CBaseSeat() = default;
    CBaseSeat(const CBaseSeat&) = default;
    CBaseSeat(CBaseSeat&&) = default;
    CBaseSeat& operator=(const CBaseSeat&) = default;
    CBaseSeat& operator=(CBaseSeat&&) = default;
    ~CBaseSeat() override = default;

    // The nine fields in wire order. read replaces them only when all were read.
    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    virtual bool isOccupied() const = 0;
    virtual bool canPlay(bool allowSittingOut, long long minCash) const;

    bool hasBet() const { return (m_stateFlags & kHasBet) != 0; }
    bool isDealt() const { return (m_stateFlags & kDealt) != 0; }
    bool isChanged() const { return (m_stateFlags & kChanged) != 0; }
    // Not occupied, no state bit but the changed bit, no bet, no cash and no card.
    bool isBlank() const;
    // Dealt in, holding cards, none of them hidden.
    bool hasOpenCards() const;

    void reset();
    void standUp();
    void sitDown(long long cash, long long minCash, bool dealIn);
    void prepareForNewHand(bool dealSittingOut, long long minCash);
    void setWaiting(bool wait, bool extra);
    void clearHandMarks();

    void returnBet();
    // The clamped amounts return what was moved.
    long long placeBet(long long amount);
    long long postAnte(long long amount);
    long long takeBackBet(long long amount);
    // Unclamped: the amounts may go negative.
    void subtractCash(long long amount);
    void addBet(long long amount);
    void addAnte(long long amount);
    // A negative amount adds nothing.
    void addCash(long long amount);
    void clearBet();
    void clearAnte();
    void reduceBet(long long amount);

    bool operator==(const CBaseSeat& other) const;
    bool operator!=(const CBaseSeat& other) const { return !(*this == other); }

    uint32_t m_stateFlags = 0;
    uint32_t m_extraFlags = 0;
    long long m_cash = 0;
    long long m_bet = 0;
    long long m_ante = 0;
    int32_t m_points = 0;
    uint32_t m_secUsed = 0;
    uint32_t m_level = 0;
    CCardsSet m_cards;

protected:
    void markChanged() { m_stateFlags |= kChanged; }
};

} // namespace Poker
