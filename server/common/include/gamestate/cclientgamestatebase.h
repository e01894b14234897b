#pragma once

#include "gamestate/cclientseat.h"
#include "logic/cdesk.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Poker
{

class CAnimationEvent;

// The state of one game at one table as the client sees it: seats, desk, whose
// turn it is, the button, the client's available actions, the move timer and the
// table's ids. The poker and rummy forms derive from it.
//
// Lists travel with one-byte counts; write refuses (lum::base::ELogicError) a list
// longer than 255. read replaces the state only when the whole state was read, and
// stamps m_receivedTime.
class CClientGameStateBase : public ISerializable
{
public:
    static constexpr uint64_t kNoSeat = 255;

    // Bits of m_flags.
    static constexpr uint32_t kTwoBoards = 0x1;      // T
    static constexpr uint32_t kShowCardsOffer = 0x2; // L
    static constexpr uint32_t kFlagA = 0x4;          // A
    static constexpr uint32_t kShowNames = 0x8;      // F

    CClientGameStateBase() = default;
    // n blank seats and game type 0.
    explicit CClientGameStateBase(size_t seatCount);
    CClientGameStateBase(const CClientGameStateBase&) = default;
    CClientGameStateBase(CClientGameStateBase&&) = default;
    CClientGameStateBase& operator=(const CClientGameStateBase&) = default;
    CClientGameStateBase& operator=(CClientGameStateBase&&) = default;
    ~CClientGameStateBase() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // A new heap copy of the same class; the caller owns it.
    virtual std::unique_ptr<CClientGameStateBase> clone() const;
    // The two halves of applying one animation event; target is the state the
    // events lead to.
    virtual void applyAnimationEventPre(const CAnimationEvent& event, const CClientGameStateBase& target,
                                        bool removeRakeFromPot);
    virtual void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target);
    // The desk's pot := 0.
    virtual void clearPots();

    // Throws std::out_of_range when m_clientIdx is not a seat index.
    CClientSeat& ClientSeat();
    const CClientSeat& ClientSeat() const;

    size_t countSeatsMatching() const;
    long long maxSeatCash() const;
    long long minSeatCash() const;
    bool allFlaggedSeatsHaveOneCard() const;
    size_t countAllInSeats() const;
    size_t minCardsInHand() const;
    // kNoSeat when no seat holds the player.
    uint64_t findSeatByPlayerId(uint32_t playerId) const;
    size_t countSeatsWithFlag() const;
    long long seatRake(uint64_t seatIdx) const;
    long long seatRakeOf(const CClientSeat& seat) const;

    void clearActiveSeat();
    void clearClientSeat();
    void clearSeatCards();
    void resetTableState();
    void startTimeBank();

    // Replaces every seat read as unchanged by the seat with the same index of the
    // previous state of the game, when that state belongs to a game (gameId != 0).
    // A marked seat whose index the previous state lacks stays as read. Returns the
    // number of seats replaced.
    size_t mergeUnchangedSeats(const CClientGameStateBase& previous);

    // m_receivedTime is not compared.
    bool operator==(const CClientGameStateBase& other) const;
    bool operator!=(const CClientGameStateBase& other) const { return !(*this == other); }

    // Clock of the m_receivedTime stamps of every state; tests inject their own.
    // Passing nullptr restores the system clock.
    static void setReceivedTimeClock(const lum::base::IClock* clock);

    uint32_t m_flags = 0;
    int32_t m_tableState = 0;
    int32_t m_gameType = 'H';
    int32_t m_potType = 'F';
    std::vector<CClientSeat> m_seats;
    CDesk m_desk;
    std::set<int32_t> m_availableActions;
    uint64_t m_dealerIdx = kNoSeat;
    uint64_t m_activeIdx = kNoSeat;
    uint64_t m_clientIdx = kNoSeat;
    uint64_t m_playerEntryIdx = 0;
    uint32_t m_gameId = 0;
    uint32_t m_tableId = 0;
    uint32_t m_tournId = 0;
    uint32_t m_tournLevel = 0;
    uint32_t m_roundN = 0;
    int32_t m_tablePauseType = 'N';
    int32_t m_pausedSec = -1;
    uint32_t m_secPerMove = 0;
    uint32_t m_secRemains = 0;
    uint32_t m_secTimeBank = 0;
    std::vector<long long> m_seatRakes;

    // Not on the wire.
    long long m_collectedFunds = 0;
    lum::base::CStringUtf8 m_tableMessage;
    lum::base::CStringUtf8 m_receivedTime;

protected:
    // m_receivedTime := the current UTC time.
    void stampReceivedTime();
};

// The empty game state handed out for a game that has no stored state yet.
const std::shared_ptr<const CClientGameStateBase>& emptyGameState();

} // namespace Poker
