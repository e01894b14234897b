#pragma once

#include "gamestate/cclientgamestatebase.h"
#include "records/game/crummyhandresults.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Poker
{

// The game state of a rummy table: the base state plus the wild joker, the open deck, the
// finish slot, the deal counters, the results of the hands played and the shared prizes.
// Animation events apply through the base's halves.
//
// The open deck, the hand results and the shared prizes travel with one-byte counts: write
// refuses (lum::base::ELogicError) a longer list. read replaces the state only when the whole
// state was read, and stamps m_receivedTime.
class CRummyClientGameState : public CClientGameStateBase
{
public:
    static constexpr int kNoCard = -1;

    // One card of the open deck and the seat it came from.
    using COpenDeckEntry = std::pair<int, uint64_t>;

    CRummyClientGameState() = default;
    explicit CRummyClientGameState(size_t seatCount) : CClientGameStateBase(seatCount) {}
    CRummyClientGameState(const CRummyClientGameState&) = default;
    CRummyClientGameState(CRummyClientGameState&&) = default;
    CRummyClientGameState& operator=(const CRummyClientGameState&) = default;
    CRummyClientGameState& operator=(CRummyClientGameState&&) = default;
    ~CRummyClientGameState() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;
    std::unique_ptr<CClientGameStateBase> clone() const override;

    // False without a wild joker (-1, or any negative code) and for a hidden card; true for a
    // card of the joker's rank, and for an ace when the wild joker is a joker.
    static bool isWildCard(int card, int wildJoker);

    bool operator==(const CRummyClientGameState& other) const;
    bool operator!=(const CRummyClientGameState& other) const { return !(*this == other); }

    int32_t m_rummyTableState = 0;
    int32_t m_wildJoker = kNoCard;
    int32_t m_finishSlot = kNoCard;
    uint64_t m_finishSeat = kNoSeat;
    std::deque<COpenDeckEntry> m_openDeck;
    uint64_t m_batchNumber = 0;
    uint64_t m_batchCount = 0;
    std::vector<CRummyHandResults> m_handResults;
    std::vector<long long> m_sharedPrizes;
};

} // namespace Poker
