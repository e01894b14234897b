#pragma once

#include "gamestate/cclientgamestatebase.h"
#include "logic/ccombination.h"
#include "records/game/cchinesehandresults.h"
#include "records/game/cchinesep2presult.h"
#include "records/game/cchineseplayerhandresults.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker
{

class CByteReader;

// The game state of a poker table (every game type but rummy): the base state
// plus pots, blinds, the client's call and raise amounts, combination names,
// Chinese-poker results and series counters, insurances and the lower card.
//
// The four combination texts hold one line per seat ("\n"-separated), a line of
// three "\t"-separated parts for a three-row hand; a text whose line count is not
// the seat count is one text for the whole table.
class CClientGameState : public CClientGameStateBase
{
public:
    CClientGameState() = default;
    // The base's seat-count form, with one pot of 0.
    explicit CClientGameState(size_t seatCount);
    CClientGameState(const CClientGameState&) = default;
    CClientGameState(CClientGameState&&) = default;
    CClientGameState& operator=(const CClientGameState&) = default;
    CClientGameState& operator=(CClientGameState&&) = default;
    ~CClientGameState() override = default;

    void write(std::ostream& os) const override;
    // Replaces the state only when the whole state was read; stamps m_receivedTime.
    void read(std::istream& is) override;
    // The same bytes and failures as read, from a byte cursor and in place (a message's state
    // field reads it so): on failure the state is left partly read.
    void readBytes(CByteReader& in);
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    std::unique_ptr<CClientGameStateBase> clone() const override;
    void applyAnimationEventPre(const CAnimationEvent& event, const CClientGameStateBase& target,
                                bool removeRakeFromPot) override;
    void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target) override;
    // The desk's pot and every entry of m_pots := 0; the number of pots stays.
    void clearPots() override;

    void clearBets();
    // Nothing for an index at or beyond the number of pots.
    void setPot(size_t index, long long amount);
    long long maxSeatAmount() const;
    long long activeSeatCallTotal() const;

    // A part other than 0 to 2 of a three-part line gives the whole line.
    lum::base::CStringUtf8 highCombinationName(uint64_t seatIdx, int part) const;
    lum::base::CStringUtf8 clientHighCombinationName(int part) const;
    lum::base::CStringUtf8 highCombinationNameOf(const CClientSeat& seat, int part) const;
    // An empty 'H' combination when the text has no line for the seat.
    CCombination highCombination(uint64_t seatIdx, int part) const;
    CCombination clientHighCombination(int part) const;
    CCombination highCombinationOf(const CClientSeat& seat, int part) const;

    CChineseP2PResult chineseP2PResult(const CClientSeat& seatA, const CClientSeat& seatB) const;
    // The ...At forms throw std::out_of_range for an index that is not a seat index.
    CChineseP2PResult chineseP2PResultAt(uint64_t seatIdxA, uint64_t seatIdxB) const;
    CChineseP2PResult chineseP2PTotal(const CClientSeat& seat) const;
    CChineseP2PResult chineseP2PTotalAt(uint64_t seatIdx) const;
    CChinesePlayerHandResults chinesePlayerHandResultsOf(const CClientSeat& seat) const;
    CChinesePlayerHandResults chinesePlayerHandResultsAt(uint64_t seatIdx) const;
    // A negative hand number sums every hand of the series.
    CChineseHandResults chineseHandResultsFor(int32_t handNumber) const;
    uint64_t chineseBatchPosition() const;

    bool operator==(const CClientGameState& other) const;
    bool operator!=(const CClientGameState& other) const { return !(*this == other); }

    std::vector<long long> m_pots;
    uint64_t m_SBIdx = kNoSeat;
    uint64_t m_BBIdx = kNoSeat;
    long long m_callFunds = 0;
    long long m_minRaiseFunds = 0;
    long long m_maxRaiseFunds = 0;
    long long m_stepFunds = 0;
    long long m_maxBet = 0;
    lum::base::CStringUtf8 m_highCName;
    lum::base::CStringUtf8 m_lowCName;
    lum::base::CStringUtf8 m_highCMnemo;
    lum::base::CStringUtf8 m_lowCMnemo;
    std::vector<CChineseP2PResult> m_chineseP2PResults;
    std::vector<CChinesePlayerHandResults> m_chinesePlayerHandResults;
    std::vector<CChineseHandResults> m_chineseHandResults;
    uint64_t m_chineseBatchSize = 0;
    uint64_t m_chineseBatchIdx = 0;
    uint64_t m_mixedBatchSize = 0;
    uint64_t m_mixedBatchIdx = 0;
    std::vector<long long> m_insurances;
    int32_t m_lowerCard = 0;
};

} // namespace Poker
